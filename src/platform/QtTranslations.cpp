#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallaTraduzioniQt(QCoreApplication& app) {
    auto* traduttore = new QTranslator(&app);
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!traduttore->load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_", cartella)) {
        delete traduttore;
        return false;
    }
    return QCoreApplication::installTranslator(traduttore);
}

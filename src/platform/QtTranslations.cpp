/*
 * Loads Qt's base Italian translation from Qt's translations folder and installs it on the
 * application, its parent; on either failure it is deleted and null returned.
 */
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* InstallaTraduzioniQt(QCoreApplication& app) {
    auto* traduttore = new QTranslator(&app);
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!traduttore->load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_", cartella) ||
        !QCoreApplication::installTranslator(traduttore)) {
        delete traduttore;
        return nullptr;
    }
    return traduttore;
}

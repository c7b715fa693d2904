/*
 * Installs Qt's Italian translations on the running application and checks that two of Qt's own
 * strings come out in Italian.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "platform/QtTranslations.h"

TEST(QtTranslationsTest, QtsOwnDialogsSpeakItalian) {
    QTranslator* t = InstallaTraduzioniQt(*QCoreApplication::instance());
    ASSERT_NE(t, nullptr) << "qtbase_it.qm missing: scripts/setup installs qt6-translations-l10n";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annulla");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), "&Nome del file:");
    // Uninstalled before deletion, so no later test in the process sees it.
    QCoreApplication::removeTranslator(t);
    delete t;
}

#pragma once
// Qt's own texts (the buttons and labels of the file, print, font and colour
// dialogs, the context menus of the edits) in Italian, as the program is.
class QCoreApplication;
class QTranslator;

// Installs Qt's Italian translations on the application (which owns them);
// null when they are not installed on this machine (the dialogs then keep
// Qt's English).
QTranslator* InstallaTraduzioniQt(QCoreApplication& app);

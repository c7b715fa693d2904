#pragma once
// Qt's own texts (the buttons and labels of the file, print, font and colour
// dialogs, the context menus of the edits) in Italian, as the program is.
class QCoreApplication;

// Installs Qt's Italian translations on the application; false when they are
// not installed on this machine (the dialogs then keep Qt's English).
bool InstallaTraduzioniQt(QCoreApplication& app);

#pragma once
// Title bars that show what they say. A window manager cuts a caption that
// is wider than its window, and it cuts in the middle of the program's name
// as readily as anywhere else; these helpers make room for the caption or
// shorten only the part that can be shortened (a project's path).
#include <QString>

class QApplication;

// The width in pixels a window needs for its title bar to show `titolo`
// whole (the caption's text, the window icon and the frame's buttons).
int LarghezzaPerTitolo(const QString& titolo);

// The caption "programma - [percorso]" for a window `larghezza` pixels wide:
// the path is shortened in its middle ("/home/…/lavori/prova.zrq") until the
// caption fits; the program's name and the file name stay whole.
QString TitoloConPercorso(const QString& programma, const QString& percorso, int larghezza);

// From now on every dialog or window that opens narrower than its caption is
// widened so that the caption shows (windows of a fixed size keep their size).
void InstallaLarghezzaTitoli(QApplication& app);

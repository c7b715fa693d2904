#pragma once
// Where the program's windows open. The graphics window fills the main
// window's client area, below its menu and tool bar; a dialog or a result
// window opens centred on the window it belongs to, kept on the screen.
#include <QMargins>
#include <QRect>

class QWidget;

// The frame rectangle of size `frame` centred on `genitore` and moved, as
// little as needed, inside `schermo` (its top-left corner wins when the
// frame is larger than the screen).
QRect RettangoloCentrato(QSize frame, const QRect& genitore, const QRect& schermo);

// Centres the top-level `finestra`, frame included, on the window of its
// parent, or on the child window of the main window's area that holds its
// parent (on the screen when it has none), kept inside the screen's
// available area.
void CentraSuGenitore(QWidget* finestra);
// The same on the window `riferimento` (null or hidden: the screen), for a
// window that has no parent.
void CentraSu(QWidget* finestra, const QWidget* riferimento);

// The point where a window whose frame has the size opens: `desiderato`,
// moved as little as needed for the whole frame to lie in the available area
// of the screen that holds `desiderato` (else of the screen of `riferimento`,
// or the primary screen).
QPoint PosizioneSulloSchermo(QPoint desiderato, QSize dimensione, QPoint riferimento);
// Moves the top-level `finestra` to `desiderato` kept whole on the screen,
// its frame counted in (before it shows, the frame drawn around the window
// it belongs to or around `vicina`).
void MuoviSulloSchermo(QWidget* finestra, QPoint desiderato, const QWidget* vicina);

// From now on every top-level window or dialog with a parent that shows for
// the first time without a position set by the program is centred on it
// (dialogs already are, by Qt, except those of a child window of the main
// window's area, centred here on that child window at every show).
// Installed once at start-up.
void InstallaPosizionamentoFinestre();

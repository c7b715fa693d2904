#pragma once
// Where the program's windows open. The graphics window fills the main
// window's client area, below its menu and tool bar; a dialog or a result
// window opens centred on the window it belongs to, kept on the screen. A
// window is whole on the screen with the frame the window manager draws
// around it, which the manager tells before the window shows (where it
// cannot, the frame of the window it belongs to stands for it), and once
// more as it comes on the screen, with the frame the manager drew: what the
// manager told before may leave out a border.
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
// available area (placed before it shows: kept so as it shows).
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
// its frame counted in (placed before it shows: kept so as it shows, with the
// frame the window manager draws; until then the frame drawn around the
// window it belongs to or around `vicina` stands for it).
void MuoviSulloSchermo(QWidget* finestra, QPoint desiderato, const QWidget* vicina);

// From now on every top-level window with a parent that shows for the first
// time without a position set by the program is centred on it (a dialog of a
// child window of the main window's area on that child window); every one of
// them opens whole on the screen, the frame the window manager draws
// included. Placed once, as it first appears: shown again by the program or
// restored from minimised, it stays where the user left it. Installed once at
// start-up.
void InstallaPosizionamentoFinestre();

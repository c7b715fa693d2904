#pragma once
// Where the small side windows of the graphics window open: centred on the
// graphics window, as every window it owns, but beside the side windows
// already open rather than over them, and wide enough for their caption.
#include <QRect>
#include <vector>

class QWidget;

// The frame rectangle of size `frame` centred on `base` when it overlaps none
// of `occupati`; otherwise the first place beside one of them, `spazio`
// pixels apart (to its right, left, below, above, in the order they are
// given), that overlaps none and stays inside `schermo` (an empty screen
// takes any place). When the screen has room for none, the place beside
// that, brought onto the screen, covers the least of them (centred when
// none covers less).
QRect RettangoloAccanto(QSize frame, const QRect& base, const std::vector<QRect>& occupati, const QRect& schermo,
                        int spazio = 8);

// Before its first show: `finestra`, a tool window owned by the graphics
// window, gets the width its caption needs, is centred on its owner and is
// moved clear of the owner's other tool windows that are showing. It keeps
// the place so given.
void PosizionaFinestraLaterale(QWidget* finestra);

// Widens `finestra` (never narrows it) so that its title bar shows its
// caption whole.
void AllargaPerTitolo(QWidget* finestra);

#pragma once
// What the program tells the window manager about its windows beyond what Qt
// says, and what it asks of it: which window a window belongs to, also while
// it is on the screen, and the frame the manager will draw around a window
// before it shows. On an X11 desktop both go to the window manager; elsewhere (the
// offscreen platform of the tests) the tie is only Qt's and the frame is
// unknown.
#include <QMargins>
#include <optional>

class QWindow;
class QWidget;

// Ties `finestra` to `a`: the window the manager keeps it above, minimises it
// with and gives the keyboard back to when it goes (null: none of them).
// Also while `finestra` is on the screen, where Qt tells the manager only as
// the window shows.
void LegaA(QWindow* finestra, QWindow* a);

// The frame the window manager will draw around the top-level `finestra`,
// asked of it before the window shows (its kind, its resizing and its title
// bar decide it); none when the manager cannot tell.
std::optional<QMargins> CorniceDelGestore(const QWidget* finestra);

#pragma once
// What the program tells the window manager about its windows beyond what Qt
// says, and what it asks of it: which window a window belongs to, also while
// it is on the screen, and the frame the manager will draw around a window
// before it shows. On an X11 desktop both go to the window manager; elsewhere (the
// offscreen platform of the tests) the tie is only Qt's and the frame is
// unknown.
#include <QMargins>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

class QWindow;
class QWidget;

// Ties `finestra` to `a`: the window the manager keeps it above, minimises it
// with and gives the keyboard back to when it goes (null: none of them).
// Also while `finestra` is on the screen, where Qt tells the manager only as
// the window shows.
void LegaA(QWindow* finestra, QWindow* a);

// Ties `finestra`, about to show (its native window made, not yet on the
// screen), to `a` (null: the program), so that the window manager reads the
// tie as it maps the window, as it reads a dialog's: a tie given to a window
// already on the screen is followed by some managers only sometimes. Qt
// tells the manager the tie of a dialog or a tool window only; an ordinary
// window is a dialog to Qt from here on, so that Qt tells it, while the
// manager is told it is an ordinary window still (its title bar, its
// buttons, its place).
void LegaPrimaDellaMappa(QWindow* finestra, QWindow* a);

// The frame the window manager will draw around the top-level `finestra`,
// asked of it before the window shows (its kind, its resizing and its title
// bar decide it); none when the manager cannot tell.
std::optional<QMargins> CorniceDelGestore(const QWidget* finestra);

// The frame the window manager drew around the top-level `finestra` on the
// screen, as the X server has it now (not as Qt last read it); none when it
// cannot be told (not on an X11 desktop, a window not on the screen).
std::optional<QRect> CorniceDisegnata(const QWidget* finestra);

// The places of the frames of `finestre` in the desktop's stacking now, from
// the bottom (-1 for a window not on the screen), read once for all of them;
// none when it cannot be told (not on an X11 desktop).
std::optional<std::vector<int>> PostiNellaPila(const std::vector<const QWindow*>& finestre);

// From now on `avviso` is called, from the event loop, once the window
// manager has changed the stacking of the program's own windows (one of
// their frames raised or lowered, shown or gone: another program's windows
// going up or down, or moving, change nothing in the order of the program's
// own) or given the keyboard to another window; changes that come together
// call it once. While `interessa` says no, nobody looks: the changes are
// read and dropped at once. Only on an X11 desktop; once per program, later
// calls do nothing. At rest nothing is called and nothing is polled.
void InstallaCambioPila(std::function<void()> avviso, std::function<bool()> interessa = {});
// How many times the watcher InstallaCambioPila installed has called its
// `avviso` so far: what wakes the program.
long AvvisiCambioPila();

// Whether the window manager says the window with the keyboard is one of the
// program's (as the X server has it now, not as Qt last heard it); none when
// it cannot be told (not on an X11 desktop).
std::optional<bool> TastieraAlProgramma();

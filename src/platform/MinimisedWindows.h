#pragma once
// Minimising is the user's: what the program does when the window manager
// minimises one of its windows.
//
// A question, a modal dialog or a tool window minimised alone comes back by
// itself: the program never waits for an answer from a window out of sight,
// nor is taken out of sight with a small window of its own. Minimised with
// the program (its main window went down too), it stays down with it. The
// program's main window minimised takes every window of the program down
// with it, the modal windows that run among them, and brought back brings
// them back. A window of the program opened from another one belongs to it
// for the window manager too (Qt says so only for tool windows and dialogs),
// so the manager takes it down and brings it back with that window.
class QWidget;

// Installs the rules above. Once per program; later calls do nothing.
void InstallaRitornoDaMinimizzata();

// Whether `w` is down together with the program: the window it belongs to in
// the end (the main window, through the windows it was opened over) is
// minimised too. A window manager that minimises a tool window with the
// window it belongs to cannot be told from the user minimising the program;
// then the program's minimise wins.
bool MinimizzataConIlProgramma(const QWidget* w);

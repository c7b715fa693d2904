#pragma once
// The place of a modal window of the program (a dialog, a question, a file,
// colour, font or print dialog) on the desktop, from the moment it shows to
// the moment it goes.
//
// A modal window belongs to the window it was opened over, as a plain Qt
// dialog does under any window manager: tied to that window and to nothing
// else (the window manager keeps it above that window, takes it down and
// brings it back with it), never in a layer above other programs, and
// nothing about it changes when the user activates another program or comes
// back. The window it was opened over is the modal window that runs as it
// shows (a dialog of a dialog, a question from a dialog), unless it comes
// from a window of that one; otherwise the window of its parent. It opens
// above its program's windows, the windows kept on top included
// (platform/OnTopWindows.h), with the keyboard.
//
// A window it blocks that the user activates (a click on it, the task bar)
// hands it the keyboard, and the window manager brings it to the front (Qt
// does so for every modal window). Whatever brings a window it blocks above
// it while the user is in the program, the modal windows that run come
// forward again, the outermost first.
//
// When it goes, a window shown again without a modal run is tied to the one
// it belongs to, and, when the user answered it in the program, the keyboard
// and the front go back to the window it was opened over.

// Installs the rules above for every modal window the program shows from now
// on. Once per program; later calls do nothing.
void InstallaSollevamentoModali();

#pragma once
// What the desktop tests and the programs they start beside them share.
#include <QRect>
#include <string>

// The longest a test waits for the desktop to answer, and for a program of
// the desktop (the X server, the window manager, the other programs) to
// start: generous, for a machine busy with other work. A wait ends as soon
// as what it waits for is there.
inline constexpr int kLimiteScrivaniaMs = 30000;
inline constexpr int kAvvioMs = 60000;

// The other program beside ours, where no window of ours lies.
inline constexpr const char* kTitoloAltro = "Altro programma";
inline const QRect kAltro(900, 100, 500, 400);

// The control: a plain Qt program with the program's windows (a main
// window, a window and a tool window kept on top over it, tied to it as the
// window manager is told of the program's) and the same chain of modal
// windows, without any rule of ours (DesktopMain.cpp).
inline constexpr const char* kTitoloSemplice = "Programma semplice";
inline constexpr const char* kTitoloSopraSemplice = "Risultati semplice";
inline constexpr const char* kTitoloStrumentoSemplice = "Strumento semplice";
// Its dialogs are "Dialogo semplice 1", "Dialogo semplice 2" ... from the
// outermost; its question and its file dialog have these titles.
inline constexpr const char* kTitoloDialogoSemplice = "Dialogo semplice";
inline constexpr const char* kTitoloDomandaSemplice = "Domanda semplice";
inline constexpr const char* kTitoloFileSemplice = "Apri semplice";
// Where the main window, the window kept on top and the tool window of ours
// and of the control's stand (the main window not maximised).
inline const QRect kPrincipale(0, 0, 760, 640);
inline const QRect kSempreSopra(400, 400, 340, 240);
inline const QRect kStrumento(20, 560, 200, 100);
// Where the tool window stands over the maximised main window.
inline const QPoint kStrumentoInBasso(20, 760);

// Empty when the tests' desktop is there; otherwise what is missing.
std::string& ScrivaniaMancante();

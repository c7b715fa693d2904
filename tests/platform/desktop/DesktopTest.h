#pragma once
// What the desktop tests and the programs they start beside them share.
#include <QRect>
#include <string>

// The other program beside ours, where no window of ours lies.
inline constexpr const char* kTitoloAltro = "Altro programma";
inline const QRect kAltro(900, 100, 500, 400);

// The control: a plain Qt program with a plain modal dialog.
inline constexpr const char* kTitoloSemplice = "Programma semplice";
inline constexpr const char* kTitoloDialogoSemplice = "Dialogo semplice";
// The control of the windows kept on top: a plain Qt program, its main
// window maximised, with a plain tool window opened over it once it is on
// the screen, where ours open.
inline constexpr const char* kTitoloStrumentoSemplice = "Strumento semplice";
inline const QRect kSempreSopra(400, 400, 340, 240);

// Empty when the tests' desktop is there; otherwise what is missing.
std::string& ScrivaniaMancante();

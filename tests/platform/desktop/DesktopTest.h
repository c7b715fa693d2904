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

// Empty when the tests' desktop is there; otherwise what is missing.
std::string& ScrivaniaMancante();

#pragma once
// The place of a modal window of the program (a dialog, a question, a file,
// colour, font or print dialog) on the desktop, from the moment it shows to
// the moment it goes.
//
// While the program is the one the user works in, a modal window stays above
// every window of the program, the windows kept on top included, and belongs
// to the program as a whole: a click on any window it blocks leaves it above
// and hands it the keyboard, and switching windows (Alt+Tab) passes over the
// windows it blocks. One opened while another runs (a dialog of a dialog, a
// question from a dialog) belongs to that one and stays above it.
//
// When the user activates another program, the modal window belongs to the
// window it was opened over and goes behind that program with it (one opened
// over a window kept on top stays on top with that window). Back in the
// program, it is above every window of the program again.
//
// When it goes, a window shown again without a modal run is an ordinary
// window of the one it belongs to, and, when the user answered it in the
// program, the keyboard and the front go back to the window it was opened
// over.
#include <vector>

class QWidget;

// Installs the rules above for every modal window the program shows from now
// on. Once per program; later calls do nothing.
void InstallaSollevamentoModali();

// The modal windows that run under the rules above, the first opened first.
std::vector<QWidget*> ModaliInCorso();

#pragma once
// The windows the program keeps on top of the other windows (the result
// windows, the tool windows, the read-outs: made with
// Qt::WindowStaysOnTopHint) stay on top of their own program, as a desktop
// program keeps a palette or a results window at hand: tied to the window
// they belong to, which the window manager keeps them above, and in no layer
// above other programs. They go behind another program the user activates
// and come back with their program; a dialog opened over one stands above
// it. The window keeps the hint (the program asks it of the window); only
// the window manager is not told.

// Installs the rule above for every window the program shows from now on.
// Once per program; later calls do nothing.
void InstallaFinestreSopraIlProgramma();

#pragma once
// The commands of the libraries above the controls, registered into the
// command table at start-up, before the main window is shown.
void RegistraComandi();

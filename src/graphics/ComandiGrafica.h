#pragma once
// The commands of the graphics library in the program's command table:
// "Grafica" opens (or brings forward) the graphics window on the current
// project; the window's reset after a data change is installed for the main
// window while it is open.
void RegistraComandiGrafica();

#pragma once
// The model and result drawings join the graphics window here: their
// painters go into the dispatcher's table (graphics/PittoriGrafica.h) and
// the commands they own into the program's command table.
void RegistraComandiDisegni();

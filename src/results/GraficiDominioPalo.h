#pragma once
// The M-N domain of a pile section (and its moment-curvature diagram) in the
// chart windows, asked for by the pile sheet with "Dominio rottura" down.
#include "drawings/DominioFoglioPalo.h"

// Fills frmChartD (created when absent, else emptied) with the closed
// domain, the unconfined one when there is one and the acting point, and with
// the moment-curvature points frmChartMC; both shown.
void MostraGraficiDominioPalo(QWidget* owner, const DOMINIO_FOGLIO_PALO& d);
// Installs it as the pile sheet's hook.
void RegistraGraficiDominioPalo();

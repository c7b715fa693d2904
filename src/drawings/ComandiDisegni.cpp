/*
 * A single entry point that calls each drawing family's registration function in turn, in the
 * order written below.
 */
#include "drawings/ComandiDisegni.h"

#include "drawings/PileSheet.h"
#include "drawings/PileViews.h"
#include "drawings/PlanFoundations.h"
#include "drawings/SettlementDrawings.h"
#include "drawings/StressViews.h"
#include "drawings/StressBulb.h"
#include "drawings/FrmPuntiTensione.h"
#include "drawings/StressOptions.h"

void RegistraComandiDisegni() {
    // One line per drawing family, as each joins the program.
    RegistraPianteFondazioni();
    RegistraDisegniCedimenti();
    RegistraVisteTensioni();
    RegistraFoglioPalo();
    RegistraBulbo();
    RegistraPuntiTensione();
    RegistraOpzioniTensioni();
    RegistraVistePalo();
}

#include "drawings/ComandiDisegni.h"

#include "drawings/PileSheet.h"
#include "drawings/PlanFoundations.h"
#include "drawings/SettlementDrawings.h"
#include "drawings/StressViews.h"
#include "drawings/StressBulb.h"

void RegistraComandiDisegni() {
    // One line per drawing family, as each joins the program.
    RegistraPianteFondazioni();
    RegistraDisegniCedimenti();
    RegistraVisteTensioni();
    RegistraFoglioPalo();
    RegistraBulbo();
}

#include "drawings/ComandiDisegni.h"

#include "drawings/PlanFoundations.h"
#include "drawings/SettlementDrawings.h"

void RegistraComandiDisegni() {
    // One line per drawing family, as each joins the program.
    RegistraPianteFondazioni();
    RegistraDisegniCedimenti();
}

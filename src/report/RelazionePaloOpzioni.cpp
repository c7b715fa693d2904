// Calculation options of the pile report.
#include "model/Project.h"
#include "report/RelazionePalo.h"

void RelazionePaloZORQ::WriteOpzioniCalcolo() {
    // To be written: for now the chapter's first heading only.
    WriteHeading("Opzioni di calcolo", 1);
}

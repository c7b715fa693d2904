// Calculation options of the shallow report.
#include "model/Project.h"
#include "report/RelazioneSup.h"

void RelazioneZORQ::WriteOpzioniCalcolo() {
    // To be written: for now the chapter's first heading only.
    WriteHeading("Opzioni di calcolo", 1);
}

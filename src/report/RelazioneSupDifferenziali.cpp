// Differential settlements of the shallow report.
#include "model/Project.h"
#include "report/RelazioneSup.h"

void RelazioneZORQ::WriteCedimentiDifferenziali() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Different settlements" : "Cedimenti differenziali", 2);
}

// Design-chart tables of the shallow report.
#include "model/Project.h"
#include "report/RelazioneSup.h"

void RelazioneZORQ::WriteAbachi() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Parametric Graphics" : "Abachi", 1);
}

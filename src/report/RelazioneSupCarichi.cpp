// Load conditions and load combinations of the shallow report.
#include "model/Project.h"
#include "report/RelazioneSup.h"

void RelazioneZORQ::WriteCondizioni() {
    // To be written: for now the chapter's first heading only.
    if (progetto.condizioni.Count() == 0) return;
    WriteHeading(english ? "Load conditions" : "Condizioni di carico", 1);
}

void RelazioneZORQ::WriteCombinazioni() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Load combination description" : "Descrizione combinazioni di carico", 1);
}

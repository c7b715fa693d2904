// Load conditions and load combinations of the pile report.
#include "model/Project.h"
#include "report/RelazionePalo.h"

void RelazionePaloZORQ::WriteCondizioni() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Load conditions" : "Condizioni di carico", 1);
}

void RelazionePaloZORQ::WriteCombinazioni() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Load combinations description" : "Descrizione combinazioni di carico", 1);
}

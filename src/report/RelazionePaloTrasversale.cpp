// Transverse bearing capacity and pile-top settlements of the pile report.
#include "model/Project.h"
#include "report/RelazionePalo.h"

void RelazionePaloZORQ::WritePortanzaTrasversale() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Transversal bearing capacity verification" : "Verifica della portanza trasversale", 1);
}

void RelazionePaloZORQ::WriteCedimentiTesta() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Vertical settlement at the pile top" : "Cedimento verticale in testa ai pali", 1);
}

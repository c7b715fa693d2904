// Axial bearing capacity results of the pile report.
#include "model/Project.h"
#include "report/RelazionePalo.h"

void RelazionePaloZORQ::WritePortanzaVerticale() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Axial bearing capacity verification" : "Verifica della portanza assiale", 1);
}

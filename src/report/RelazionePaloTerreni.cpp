// The soils of the pile report.
#include "model/Project.h"
#include "report/RelazionePalo.h"

void RelazionePaloZORQ::WriteTerreni() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Soil and water description" : "Descrizione terreni e falda", 1);
}

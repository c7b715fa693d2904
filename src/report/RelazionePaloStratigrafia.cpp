// Water table, stratigraphy and CPT test of the pile report.
#include "model/Project.h"
#include "report/RelazionePalo.h"

void RelazionePaloZORQ::WriteStratigrafia() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Stratigraphy description" : "Descrizione stratigrafia", 1);
}

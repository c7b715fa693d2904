// Load-settlement curves of the pile report.
#include "model/Project.h"
#include "report/RelazionePalo.h"

void RelazionePaloZORQ::WriteCurveCaricoCedimento() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Load-vertical settlement diagram" : "Diagramma Carico-Cedimento verticale", 1);
}

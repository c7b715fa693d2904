// Soils, deformability, in-situ tests and stratigraphy of the shallow report.
#include "model/Project.h"
#include "report/RelazioneSup.h"

void RelazioneZORQ::WriteTerreni() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Soil description" : "Descrizione terreni e falda", 1);
}

void RelazioneZORQ::WriteStratigrafia() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Stratigraphy description" : "Descrizione stratigrafia", 1);
}

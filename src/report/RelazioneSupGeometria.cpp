// Geometry of the foundations, or of the embankment, in the shallow report.
#include "model/Project.h"
#include "report/RelazioneSup.h"

void RelazioneZORQ::WriteGeometriaFondazioni() {
    // To be written: for now the chapter's first heading only.
    if (progetto.datiProgetto.modoFondazione == MODO_RILEVATO) {
        WriteGeometriaRilevato();
        return;
    }
    WriteHeading(english ? "Foundation geometry" : "Geometria della fondazione", 1);
}

void RelazioneZORQ::WriteGeometriaRilevato() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Levee geometry" : "Geometria del rilevato", 1);
}

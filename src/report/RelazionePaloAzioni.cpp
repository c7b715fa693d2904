// Displacements, soil pressures and actions along the pile.
#include "model/Project.h"
#include "report/RelazionePalo.h"

void RelazionePaloZORQ::WriteSpostamentiPressioni() {
    // To be written: for now the chapter's first heading only.
    const auto& opz = progetto.relPalo.opzioniRisultati;
    if (opz[6] != 0)
        WriteHeading(english ? "Displacements and pressure" : "Spostamenti e pressioni in esercizio", 1);
    else if (opz[7] != 0)
        WriteHeading(english ? "Limit displacements and pressure" : "Spostamenti e pressioni limiti", 1);
}

void RelazionePaloZORQ::WriteSollecitazioni() {
    // To be written: for now the chapter's first heading only.
    const auto& opz = progetto.relPalo.opzioniRisultati;
    if (opz[2] != 0)
        WriteHeading(english ? "Acting stresses" : "Sollecitazioni in esercizio", 1);
    else if (opz[3] != 0)
        WriteHeading(english ? "Limit stresses" : "Sollecitazioni limiti", 1);
}

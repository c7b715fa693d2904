// Sliding, settlement and induced-stress recalls of the shallow report.
#include "model/Project.h"
#include "report/RelazioneSup.h"

void RelazioneZORQ::WriteTeoriaScorrimento() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Sliding verification" : "Verifica allo scorrimento", 1);
}

void RelazioneZORQ::WriteTeoriaCedimenti() {
    // To be written: for now the chapter's first heading only.
    if (progetto.datiProgetto.modoFondazione == MODO_SUPERFICIALI)
        WriteHeading(english ? "Foundation settlements" : "Cedimenti della fondazione", 1);
    else
        WriteHeading(english ? "Levee settlements" : "Cedimenti del rilevato", 1);
}

void RelazioneZORQ::WriteTeoriaTensioni() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Stress increase calculation" : "Calcolo delle tensioni indotte", 1);
}

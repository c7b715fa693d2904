// Schmertmann and Burland-Burbidge settlement results of the shallow report.
#include "model/Project.h"
#include "report/RelazioneSup.h"

void RelazioneZORQ::WriteCedimentiSchmertmann() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Single layer settlements details" : "Dettagli sui cedimenti dei singoli strati", 2);
}

void RelazioneZORQ::WriteCedimentiBurland() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Single layer settlements details" : "Dettagli sui cedimenti dei singoli strati", 2);
}

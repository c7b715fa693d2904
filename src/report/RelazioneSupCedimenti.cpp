// Settlement result tables of the shallow report for the layered methods and
// for methods set per stratum: total settlement (part 0), single-layer
// settlements (part 1), layer details (part 2).
#include "model/Project.h"
#include "report/RelazioneSup.h"

void RelazioneZORQ::WriteCedimentoComplessivoMetodiStrato() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Total settlements" : "Cedimento complessivo", 2);
}

void RelazioneZORQ::WriteCedimentoComplessivoEdometrico() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Total settlements" : "Cedimento complessivo", 2);
}

void RelazioneZORQ::WriteCedimentoComplessivoEdometricoCurva() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Global settlement" : "Cedimento complessivo", 2);
}

void RelazioneZORQ::WriteCedimentoComplessivoElastico() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Global settlement" : "Cedimento complessivo", 2);
}

void RelazioneZORQ::WriteCedimentoComplessivoSkempton() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Global settlement" : "Cedimento complessivo", 2);
}

void RelazioneZORQ::WriteCedimentiStratiMetodiStrato() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Single layer settlements" : "Cedimento dei singoli strati", 2);
}

void RelazioneZORQ::WriteCedimentiStratiEdometrico() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Single layer settlements" : "Cedimento dei singoli strati", 2);
}

void RelazioneZORQ::WriteCedimentiStratiEdometricoCurva() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Single layer settlements" : "Cedimento dei singoli strati", 2);
}

void RelazioneZORQ::WriteCedimentiStratiElastico() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Single layer settlements" : "Cedimento dei singoli strati", 2);
}

void RelazioneZORQ::WriteCedimentiStratiSkempton() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Single layer settlements" : "Cedimento dei singoli strati", 2);
}

void RelazioneZORQ::WriteDettagliStratiEdometrico() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Single layer settlements details" : "Dettagli sui cedimenti dei singoli strati", 2);
}

void RelazioneZORQ::WriteDettagliStratiEdometricoCurva() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Single layer settlements details" : "Dettagli sui cedimenti dei singoli strati", 2);
}

void RelazioneZORQ::WriteDettagliStratiElastico() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Single layer settlements details" : "Dettagli sui cedimenti dei singoli strati", 2);
}

void RelazioneZORQ::WriteDettagliStratiSkempton() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Single layer settlements details" : "Dettagli sui cedimenti dei singoli strati", 2);
}

// With methods set per stratum the layer details have no table.
void RelazioneZORQ::WriteDettagliStratiMetodiStrato() {}

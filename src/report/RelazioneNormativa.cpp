// The design code and its partial factors, in the data group of both reports.
#include "model/Project.h"
#include "report/RelazionePalo.h"
#include "report/RelazioneSup.h"

void RelazionePaloZORQ::WriteNormativa() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Laws" : "Normativa", 1, false);
}

void RelazioneZORQ::WriteNormativa() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Laws" : "Normativa", 1, false);
}

// Bearing capacity, seismic settings and sliding results of the shallow report.
#include "model/Project.h"
#include "report/RelazioneSup.h"

void RelazioneZORQ::WriteImpostazioniSisma() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Seismic analysis settings" : "Impostazioni analisi sismica", 1);
}

void RelazioneZORQ::WritePortanza() {
    // To be written: for now the chapter's first heading only.
    const cRelFond& rel = progetto.relFond;
    if (rel.flag[cRelFond::risultatiPortanza] == 0 || progetto.opzPortanza.calcoloPortanza == 0 ||
        !GateSLU(progetto, rel.flag[cRelFond::soloCombSLUSLE]))
        return;
    WriteHeading(english ? "Vertical loads bearing capacity verification" : "Verifica della portanza per carichi verticali", 1);
}

void RelazioneZORQ::WriteScorrimento() {
    // To be written: for now the chapter's first heading only.
    const cRelFond& rel = progetto.relFond;
    if (rel.flag[cRelFond::risultatiScorrimento] == 0 || progetto.opzPortanza.calcoloPortanza == 0 ||
        !GateSLU(progetto, rel.flag[cRelFond::soloCombSLUSLE]))
        return;
    WriteHeading(english ? "Sliding verification" : "Verifica allo scorrimento", 1);
}

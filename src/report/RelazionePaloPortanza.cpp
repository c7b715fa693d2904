// Axial bearing capacity results of the pile report.
#include "model/Project.h"
#include "report/RelazionePalo.h"

void RelazionePaloZORQ::WritePortanzaVerticale() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Axial bearing capacity verification" : "Verifica della portanza assiale", 1);
}

void RelazionePaloZORQ::WriteIntestazioneCombinazione(int indice, int conTipo) {
    if (indice < 0) {
        Write(english ? "\\par {\\ul Envelope}\\par " : "\\par {\\ul Inviluppo}\\par ");
        Write("\\par ");
        return;
    }
    std::string suffisso = " ";
    const auto& comb = progetto.combinazioniCalcolo;
    if (conTipo != 0 && indice < static_cast<int>(comb.size()))
        suffisso = "- " + comb[static_cast<size_t>(indice)].GetNomeTipo(progetto.datiProgetto, false);
    Printf(english ? "\\par {\\ul Combination n° %d %s}\\par " : "\\par {\\ul Combinazione n° %d %s}\\par ",
           indice + 1, EscapeRtf(suffisso).c_str());
    Write("\\par ");
}

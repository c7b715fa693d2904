#include "model/AnalysisResults.h"

#include "model/ErrorList.h"
#include "model/Project.h"

void RisultatiAnalisi::AllocaSup(int n, int portanza, int cedimenti, int metodo) {
    sup.clear();
    sup.resize(static_cast<size_t>(n > 0 ? n : 0));
    nSlot = n > 0 ? n : 0;
    portanzaLetta = portanza;
    cedimentiLetti = cedimenti;
    metodoLetto = metodo;
}

void RisultatiAnalisi::Clear() {
    // The method records refer to the base records: they go first.
    for (RISULTATI_SUP& r : sup) {
        r.SvuotaCedimenti();
        r.portanza.clear();
    }
    std::vector<RISULTATI_SUP>().swap(sup);
    abachi.Clear();
    std::vector<std::shared_ptr<cWorkPalo>>().swap(pali);
    nSlot = 0;
    portanzaLetta = 0;
    cedimentiLetti = 0;
    metodoLetto = -1;
    nPaliLetti = 0;
}

void AzzeraAnalisi(Progetto& p) {
    if (p.datiProgetto.analisiEseguita == 0) return;
    ClearErrori();
    p.datiProgetto.nErrori = 0;
    if (p.datiProgetto.modoFondazione != 1) p.tensione.reset();
    // Whatever the mode has become since reading, everything read goes.
    p.risultati.Clear();
    p.metodoCedimentiLetto = -1;
    p.datiProgetto.analisiEseguita = 0;
}

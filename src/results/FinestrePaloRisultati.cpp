#include "results/FinestrePaloRisultati.h"

#include "drawings/DisegnoPalo.h"
#include "drawings/FinestreFoglioPalo.h"
#include "results/TfrmDiaPalo.h"
#include "results/TfrmInfoPalo.h"
#include "results/TfrmTabVerifiche.h"

void InstallaFinestrePaloFoglio() {
    FinestreFoglioPalo& f = FinestrePaloFoglio();
    f.modificaArmature = [](QWidget* owner, std::shared_ptr<cWorkPalo> palo) {
        return ModificaArmaturePalo(owner, palo.get());
    };
    f.sceltaDiagrammi = [](QWidget* owner) { MostraFinestraDiaPalo(owner); };
    f.tabelleVerifiche = [](QWidget* owner, int op, std::shared_ptr<cWorkPalo> palo, int combinazione,
                            const std::vector<VERIFICA_NODO>& righe) {
        MostraTabVerifiche(owner, op, std::move(palo), combinazione, righe);
    };
    f.chiudi = [] {
        ChiudiDiaPalo();
        ChiudiTabVerifiche();
    };
    // The sheet closes its diagram choice when it goes.
    DisegnoPalo::ChiusuraFinestraDiagrammi() = [] { ChiudiDiaPalo(); };
}

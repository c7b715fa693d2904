#include "results/FinestrePaloRisultati.h"

#include "drawings/DisegnoPalo.h"
#include "drawings/FinestreFoglioPalo.h"
#include "graphics/FrmGrafica.h"
#include "results/TfrmDiaPalo.h"
#include "results/TfrmInfoPalo.h"
#include "results/TfrmTabVerifiche.h"

void InstallaFinestrePaloFoglio() {
    FinestreFoglioPalo& f = FinestrePaloFoglio();
    f.modificaArmature = [](QWidget* owner, std::shared_ptr<cWorkPalo> palo) {
        return ModificaArmaturePalo(owner, palo.get());
    };
    f.sceltaDiagrammi = [](QWidget* owner) { MostraFinestraDiaPalo(owner); };
    // Opened by the table button; re-targeted by the sheet after every new
    // check table of its own.
    f.tabelleVerifiche = [](QWidget* owner, int op, std::shared_ptr<cWorkPalo> palo, int combinazione,
                            const std::vector<VERIFICA_NODO>& righe) {
        MostraTabVerifiche(owner, op, std::move(palo), combinazione, righe);
    };
    f.chiudi = [] {
        ChiudiDiaPalo();
        ChiudiTabVerifiche();
    };
    // The sheet closes the windows that show it when it goes.
    DisegnoPalo::ChiusuraFinestreFoglio() = [] {
        ChiudiDiaPalo();
        ChiudiTabVerifiche();
    };
    // The check tables are side windows of the graphics window: they close
    // with the others (the pile views, leaving the sheet, a reset).
    RegistraFinestraCollegata([] { ChiudiTabVerifiche(); });
}

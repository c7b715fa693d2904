// Transverse bearing capacity and pile-top settlements of the pile report.
#include "core/DisplayNumber.h"
#include "model/Project.h"
#include "report/RelazionePalo.h"
#include "report/RelazionePaloRisultati.h"
#include "report/Table.h"

using namespace relazione_palo;

namespace {

// The factor that divides the transverse capacity of combination c: the
// safety factor of the allowable-stress codes; under the N.T.C. codes gammaT
// of the resistance set of the combination (R1 for A1, R2 for A2, R3 for
// A1-M1-R3), 1.0 for the other types.
double FattoreTrasversale(const Progetto& p, int c) {
    if (p.datiProgetto.normativa < NORMATIVA_NTC08_A1) return p.opzPalo.fsTrasversale;
    switch (p.combinazioniCalcolo[static_cast<size_t>(c)].tipo) {
    case COMB_A1: return p.coeffResistenzaPali.GammaT(0);
    case COMB_A2: return p.coeffResistenzaPali.GammaT(1);
    case COMB_A1M1R3: return p.coeffResistenzaPali.GammaT(2);
    default: return 1.0;
    }
}

}  // namespace

void RelazionePaloZORQ::WritePortanzaTrasversale() {
    WriteHeading(english ? "Transversal bearing capacity verification" : "Verifica della portanza trasversale", 1);

    const std::string f = UnitLabel(FORZA1);
    const char* fu = f.c_str();
    BeginLegend(!english);
    Write("\\par");
    if (english) {
        LegendLine("cmb", "Combination identification number");
        Printf("\\par Td\\tab Design shear force at the pile top, in %s", fu);
        Printf("\\par T\\tab Shear action at the pile top, in %s", fu);
        LegendLine("{\\f1 h}=Td/T", "Horizontal load safety coefficient");
    } else {
        LegendLine("cmb", "Identificativo della combinazione");
        Printf("\\par Td\\tab Taglio resistente di progetto in testa al palo, espresso in %s", fu);
        Printf("\\par T\\tab Taglio agente in testa al palo, espresso in %s", fu);
        LegendLine("{\\f1 h}=Td/T", "Coeff. di sicurezza per carichi orizzontali");
    }
    EndLegend();
    Write("\\par");
    // Without a pile or a calculation combination there is nothing to list.
    if (!RisultatiPresenti(progetto)) return;

    TABLE t;
    t.SetColumns(4, "CCCC", "CRRR");
    t.SetWidths({10, 15, 15, 15});
    t.WriteHeaderRow(*this, "cmb#Td#T#{\\f1 h}");
    t.WriteUnitsRow(*this, FormatC(" #%s#%s# ", fu, fu));

    const bool soloSLU = FiltroSoloSLU(progetto);
    const auto pali = PaliLetti(progetto);
    const int nc = NumeroCombinazioni(progetto);
    for (int i = 0; i < nc; ++i) {
        if (!CombinazioneStampata(progetto, i, soloSLU)) continue;
        const double fattore = FattoreTrasversale(progetto, i);
        for (const cWorkPalo* palo : pali) {
            const RISULTATO_PALO* r = Risultato(*palo, i);
            const RISULTATO_PALO_TERRENO* rt = RisultatoTerreno(*palo, i);
            if (!r || !rt) continue;
            const double azione = r->RisultanteOrizzontale();
            // A check not done shows both values as not applicable.
            const VERIFICA_TRASVERSALE v = EsitoTrasversale(portanzaTrasversale(*rt), fattore, azione);
            const std::string td = v.fatta ? FormatValue(v.resistenza, FORZA1, 0) : std::string("--");
            // No horizontal action: the ratio is written as 100; an action
            // that cannot be shown (a damaged result) has no ratio ("--").
            const bool senzaAzione = NumeroMostrabile(azione) && !(azione > 0);
            const std::string eta = !v.fatta     ? std::string("--")
                                    : senzaAzione ? std::string("100.0")
                                                  : FormatValue(v.rapporto, UDIM, 3);
            t.WriteRow(*this, FormatC("%d#%s#%s#%s", i + 1, td.c_str(), FormatValue(azione, FORZA1, 0).c_str(),
                                      eta.c_str()));
        }
    }
    t.WriteEnd(*this);
}

void RelazionePaloZORQ::WriteCedimentiTesta() {
    WriteHeading(english ? "Vertical settlement at the pile top" : "Cedimento verticale in testa ai pali", 1);

    const std::string l = UnitLabel(LUNG2);
    const char* lu = l.c_str();
    BeginLegend(!english);
    if (english) {
        LegendLine("cmb", "Combination identification number");
        Printf("\\par w\\tab Vertical settlement at the pile top, in %s", lu);
        Printf("\\par u\\tab Horizontal settlement at the pile top, in %s", lu);
    } else {
        LegendLine("cmb", "Identificativo della combinazione");
        Printf("\\par w\\tab Cedimento in testa al palo, espresso in %s", lu);
        Printf("\\par u\\tab Spostamento orizzontale in testa al palo, espresso in %s", lu);
    }
    EndLegend();
    Write("\\par");
    // Without a pile or a calculation combination there is nothing to list.
    if (!RisultatiPresenti(progetto)) return;

    TABLE t;
    t.SetColumns(3, "CCC", "CRR");
    t.SetWidths({10, 15, 15});
    t.WriteHeaderRow(*this, "cmb#w#u");
    t.WriteUnitsRow(*this, FormatC(" #%s#%s", lu, lu));

    // Every combination marked for printing, ultimate and serviceability alike.
    const auto pali = PaliLetti(progetto);
    const int nc = NumeroCombinazioni(progetto);
    for (int i = 0; i < nc; ++i) {
        if (!CombinazioneStampata(progetto, i, false)) continue;
        for (const cWorkPalo* palo : pali) {
            const RISULTATO_PALO* r = Risultato(*palo, i);
            if (!r) continue;
            // u: the displacement of the head, node 0 of direction 0.
            t.WriteRow(*this, FormatC("%d#%s#%s", i + 1, FormatValue(cedimentoTesta(*r), LUNG2, 4).c_str(),
                                      ValoreNodo(r->nodi, NODI_SPOSTAMENTO, 0, LUNG2, 4).c_str()));
        }
    }
    t.WriteEnd(*this);
}

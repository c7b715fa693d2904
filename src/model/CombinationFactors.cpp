/*
 * Links the load combinations to the project's loads, soils and foundations. Load lists are
 * visited by foundation mode, so a condition counts as loaded only through the loads of the
 * current mode. Deleting a condition removes its loads, renumbers the higher ones and drops its
 * combination terms. Calculation combinations give per-load factors, resistance factors and design
 * soil values, and the embankment is presented as a strip foundation so that shallow-foundation
 * code can handle both modes.
 */
#include "model/CombinationFactors.h"

#include <algorithm>
#include <cmath>

#include "core/Sinks.h"
#include "core/Utility.h"
#include "model/CombinationGenerator.h"
#include "model/Project.h"

const char* const MsgCondizioniVuote = "Esistono delle condizioni di carico vuote\n Vuoi eliminarle ?";
const char* const MsgCondizioniVuoteRisultati =
    "Esistono delle condizioni di carico vuote.\nEliminandole si cancellano i risultati dell'analisi.\n"
    "Vuoi eliminarle ?";

namespace {

constexpr double Rad = 0.017453292519943295;

template <typename F>
void PerOgniListaCarichi(const Progetto& p, F f) {
    switch (p.datiProgetto.modoFondazione) {
    case MODO_SUPERFICIALI:
        for (const cGeometriaSup& g : p.fondazioni) f(g.carichi);
        break;
    case MODO_PALO: f(p.palo.carichi); break;
    case MODO_RILEVATO: f(p.rilevato.carichi); break;
    default: break;
    }
}

void TogliCarichi(Lista<cCarico>& carichi, int32_t k) {
    // Deletes from the end, so removing a load does not shift the indexes still to be visited; the
    // loads of later conditions then move down by one, matching the shortened condition list.
    for (int i = carichi.Count() - 1; i >= 0; --i)
        if (carichi[i].condizione == k) carichi.Delete(i);
    for (cCarico& c : carichi)
        if (c.condizione > k) --c.condizione;
}

double DaGradi(double angolo, double gamma) { return std::atan(std::tan(angolo * Rad) / gamma) / Rad; }

}  // namespace

int CondizioneConCarichi(const Progetto& p, int32_t k) {
    double somma = 0;
    bool carica = false;
    PerOgniListaCarichi(p, [&](const Lista<cCarico>& carichi) {
        for (const cCarico& c : carichi) {
            // Once the running sum exceeds 1.0 the remaining loads are skipped. The sum runs
            // across every list, so small loads in several foundations can together make a
            // condition count as loaded.
            if (carica || c.condizione != k) continue;
            somma += std::fabs(c.NP) + std::fabs(c.MxP) + std::fabs(c.MyP) + std::fabs(c.T);
            if (somma > 1.0) carica = true;
        }
    });
    return carica ? 1 : 0;
}

int ContaCondizioniConCarichi(const Progetto& p, std::vector<int>& lista, int& trailing) {
    const int n = p.condizioni.Count();
    lista.assign(static_cast<size_t>(n), -1);
    trailing = 1;
    int conta = 0;
    bool vuotaPrima = false;
    for (int k = 0; k < n; ++k) {
        if (CondizioneConCarichi(p, k)) {
            lista[static_cast<size_t>(conta++)] = k;
            // trailing turns 0 as soon as a loaded condition follows an empty one; e.g. loads in
            // conditions 0 and 2 but not 1 give lista {0, 2, -1}, a return of 2 and trailing 0.
            if (vuotaPrima) trailing = 0;
        } else {
            vuotaPrima = true;
        }
    }
    return conta;
}

int EliminaCondizioniVuote(Progetto& p) {
    std::vector<int> lista;
    int trailing = 1;
    const int conCarichi = ContaCondizioniConCarichi(p, lista, trailing);
    if (conCarichi == p.condizioni.Count()) return 0;
    if (p.datiProgetto.analisiEseguita) {
        // The results come from outside the program and go with the deleted
        // conditions: never without the user's word, and No keeps everything.
        if (MessageBoxAppNo(MsgCondizioniVuoteRisultati, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
    } else if (!trailing && MessageBoxAppNo(MsgCondizioniVuote, MB_YESNO, "Attenzione") != IDYES) {
        return 0;
    }
    int eliminate = 0;
    // Walks from the highest index down, because EliminaCondizione renumbers every higher
    // condition.
    for (int k = p.condizioni.Count() - 1; k >= 0; --k)
        if (!CondizioneConCarichi(p, k)) {
            EliminaCondizione(p, k);
            ++eliminate;
        }
    return eliminate;
}

void EliminaCondizione(Progetto& p, int32_t k) {
    EliminaCondizioneDaCombinazioni(p, k);
    p.condizioni.Delete(k);
    if (p.datiProgetto.modoFondazione == MODO_SUPERFICIALI)
        for (cGeometriaSup& g : p.fondazioni) TogliCarichi(g.carichi, k);
    if (p.datiProgetto.modoFondazione == MODO_RILEVATO) TogliCarichi(p.rilevato.carichi, k);
    // Pile loads are cleaned in every mode, while shallow and embankment loads are cleaned only in
    // their own mode.
    TogliCarichi(p.palo.carichi, k);
}

int FattoriCombinazione(const Lista<cCarico>& carichi, const Progetto& p, int c, std::vector<TPoint>& coppie) {
    coppie.clear();
    if (c < 0 || c >= static_cast<int>(p.combinazioniCalcolo.size())) return 0;
    const COMBINAZIONE& comb = p.combinazioniCalcolo[static_cast<size_t>(c)];
    for (int i = 0; i < comb.Termini(); ++i) {
        double gG = 1.0, gQ = 1.0;
        comb.GetCoeffParziali(i, p.coeffStatici, p.coeffSismici, gG, gQ);
        const int32_t k = comb.termini[i].x;
        double f = comb.coefficienti[i];
        // The coefficient is multiplied by the partial factor of the condition's kind; other kinds
        // and unknown conditions keep the bare coefficient. E.g. coefficient 1.0 and gammaQ 1.5 on
        // a variable condition give 15000 for each of its loads.
        if (const CONDIZIONE* cond = p.condizioni.Get(k)) {
            if (cond->tipo == CONDIZIONE_PERMANENTE) f *= gG;
            else if (cond->tipo == CONDIZIONE_VARIABILE) f *= gQ;
        }
        for (int j = 0; j < carichi.Count(); ++j)
            if (carichi[j].condizione == k) coppie.push_back(TPoint{j, RoundToInt(f * 10000.0)});
    }
    return static_cast<int>(coppie.size());
}

void CoefficientiCombinazione(const Progetto& p, int c, double& portanza, double& scorrimento) {
    portanza = scorrimento = 1.0;
    const int32_t normativa = p.datiProgetto.normativa;
    // Under allowable-stress and SLU96 codes, the global safety factors of the bearing options
    // apply to every combination, whatever c is.
    if (normativa == NORMATIVA_TA || normativa == NORMATIVA_SLU96) {
        portanza = p.opzPortanza.fsPortanza;
        scorrimento = p.opzPortanza.fsScorrimento;
        return;
    }
    if (c < 0 || c >= static_cast<int>(p.combinazioniCalcolo.size())) return;
    const COMBINAZIONE& comb = p.combinazioniCalcolo[static_cast<size_t>(c)];
    const COEFFRESISTENZA& r = p.coeffResistenza;
    switch (comb.tipo) {
    case COMB_A1: portanza = r.portanzaR1; scorrimento = r.scorrimentoR1; break;
    case COMB_A2: portanza = r.portanzaR2; scorrimento = r.scorrimentoR2; break;
    case COMB_A1M1R3:
        portanza = r.portanzaR3;
        scorrimento = r.scorrimentoR3;
        // The seismic R3 bearing factor replaces the static one only for a seismic NTC18
        // combination with a nonzero horizontal coefficient and a bearing method of 7 or above.
        if (normativa == NORMATIVA_NTC18 && comb.sismica &&
            CoeffSismicoOrizzontale(p.sisma, p.datiProgetto) != 0.0 && p.opzPortanza.metodo >= 7)
            portanza = r.portanzaSismicaR3;
        break;
    default: break;
    }
}

void TerrenoDiProgetto(const Progetto& p, TERRENOBASE& terreno, int s, int c) {
    double gPhi = 1.0, gC = 1.0, gCu = 1.0, gW = 1.0;
    if (const COMBINAZIONE* comb =
            (c >= 0 && c < static_cast<int>(p.combinazioniCalcolo.size())) ? &p.combinazioniCalcolo[static_cast<size_t>(c)]
                                                                              : nullptr) {
        // A type outside 0..7 shows a message and leaves every material factor at 1.
        if (comb->tipo < 0 || comb->tipo > 7) ShowMessage("Tipocomb!!");
        else comb->GetCoeffMateriali(p.coeffStatici, p.coeffSismici, gPhi, gC, gCu, gW);
    }
    TERRENOBASE t;
    t.nome.Set("");
    if (const TERRENOBASE* o = p.terreni.Get(s)) {
        // Unit weights, cohesion, adhesion and undrained values are divided by their factors, and
        // angles are reduced through the tangent; minimums, colour and fill are copied unfactored.
        // A missing soil s leaves the default record.
        t.peso = o->peso / gW;
        t.pesoSaturo = o->pesoSaturo / gW;
        t.phi = DaGradi(o->phi, gPhi);
        t.delta = DaGradi(o->delta, gPhi);
        t.phiU = DaGradi(o->phiU, gPhi);
        t.deltaU = DaGradi(o->deltaU, gPhi);
        t.coesione = o->coesione / gC;
        t.adesione = o->adesione / gC;
        t.cu = o->cu / gCu;
        t.au = o->au / gCu;
        t.phiMin = o->phiMin;
        t.deltaMin = o->deltaMin;
        t.coesioneMin = o->coesioneMin;
        t.adesioneMin = o->adesioneMin;
        t.parametro456 = o->parametro456;
        t.colore = o->colore;
        t.riempimento = o->riempimento;
    }
    terreno = t;
}

cGeometriaSup GeometriaSupVuota() {
    cGeometriaSup g;
    g.nome.Set("");
    g.posizione = cPointR();
    g.forma = FORMA_NASTRIFORME;
    g.B = g.L = g.D = g.alpha = g.omega = g.altezza = g.spessoreAnima = g.spessoreAla = 0;
    g.carichi.Clear();
    g.ClearElementi();
    return g;
}

cGeometriaSup GeometriaFondazione(const Progetto& p, int i) {
    if (p.datiProgetto.modoFondazione == MODO_SUPERFICIALI) {
        if (i >= 0 && i < static_cast<int>(p.fondazioni.size())) return p.fondazioni[static_cast<size_t>(i)];
        return GeometriaSupVuota();
    }
    // Any mode other than shallow, pile included, maps the embankment: base and length are taken
    // over, bearing depth becomes D and height becomes altezza, along with its loads.
    const cGeometriaRilevato& r = p.rilevato;
    cGeometriaSup g = GeometriaSupVuota();
    g.nome = r.nome;
    g.posizione = r.posizione;
    g.forma = FORMA_NASTRIFORME;
    g.B = r.B;
    g.L = r.L;
    g.D = r.pianoPosa;
    g.altezza = r.H;
    g.carichi = r.carichi;
    return g;
}

int FondazioniTenute(const Progetto& p) {
    int tenute = 0;
    if (p.datiProgetto.modoFondazione == MODO_SUPERFICIALI) tenute = static_cast<int>(p.fondazioni.size());
    else if (p.datiProgetto.modoFondazione == MODO_RILEVATO) tenute = 1;
    // E.g. a stored count of 7 with 3 footings gives 3, a negative count gives 0, and pile mode
    // gives 0.
    return std::clamp(p.datiProgetto.nFondazioni, 0, tenute);
}

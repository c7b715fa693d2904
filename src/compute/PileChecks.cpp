/*
 * Runs the structural checks of one pile at each node along its length, for one combination or for
 * the envelope of all of them, and returns one VERIFICA_NODO row per node. CheckSezioni drives the
 * work: it builds the resistance domains and a shared AnalisiSezione, then for each node and
 * combination reads M, T and N and sends service combinations to the stress and crack checks and
 * the others to the capacity and shear checks. Each row keeps running extremes across
 * combinations, and the "governing" actions are stored beside them. The members csGoverno_,
 * taglioFlessione_ and armaturaSezione_ carry per-node and per-stretch state between these calls,
 * so each node must be processed from start to end before the next one. Failures go to the error
 * list through AddErrore; a material the checks cannot use yields NAN capacities and 1e10 ratios,
 * never zeros.
 */
#include "compute/PileChecks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "compute/CircularBars.h"
#include "compute/PileDepth.h"
#include "compute/PileShear.h"
#include "core/DisplayNumber.h"
#include "core/Sinks.h"
#include "model/Combination.h"
#include "model/ErrorList.h"
#include "model/Materials.h"
#include "model/PileOptions.h"
#include "model/SectionCheckOptions.h"

namespace {

// Ratio a / b where a zero or negative resistance counts as a failure, never
// as a division by zero.
// A limit that is not known (NAN) fails whatever it is compared with.
double Rapporto(double a, double b) {
    if (std::isnan(b)) return 1e10;
    if (b > 0) return a / b;
    // Zero over a zero or negative limit is no demand and gives 0: Rapporto(0, 0) is 0,
    // Rapporto(3, -2) is 1e10, Rapporto(6, 2) is 3.
    return a == 0 ? 0.0 : 1e10;
}

// Both keep the sign of the value they pick, and on equal magnitudes they pick a:
// MaggioreInModulo(-7, 5) is -7, MinoreInModulo(-3, 3) is -3.
double MaggioreInModulo(double a, double b) { return std::fabs(a) >= std::fabs(b) ? a : b; }
double MinoreInModulo(double a, double b) { return std::fabs(a) <= std::fabs(b) ? a : b; }

// The service types form the contiguous code range COMB_SLEQ..COMB_SLER, which the filters in
// CheckSezioni also test one by one.
bool TipoEsercizio(int tipo) { return tipo >= COMB_SLEQ && tipo <= COMB_SLER; }

// The codes of the serviceability options the crack width is computed by.
bool OpzioniFessureValide(const OPZIONI_SLE& o) {
    // Both bounds are inclusive, so a class of 2 or a flag of 1 is accepted.
    auto entro = [](int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; };
    return RegolaFessureValida(o.metodoFessure) && entro(o.classeAmbiente, 0, 2) && entro(o.sensibilita, 0, 1) &&
           entro(o.momentoFessurazione, 0, 1) && entro(o.resistenzaTrazione, 0, 1);
}

} // namespace

// Each of these predicates first requires the row to have been reached (verificato), so a row left
// by a stopped check never reports a passed or computed check.
bool TensioniVerificate(const VERIFICA_NODO& v) { return v.verificato != 0 && v.tensioniVerificate != 0; }
bool CapacitaVerificata(const VERIFICA_NODO& v) { return v.verificato != 0 && v.capacitaVerificata != 0; }
bool TaglioVerificato(const VERIFICA_NODO& v) { return v.verificato != 0 && v.taglioVerificato != 0; }
bool CotTetaCalcolata(const VERIFICA_NODO& v) { return TaglioVerificato(v) && v.conCotTeta != 0; }
bool NodoVerificato(const VERIFICA_NODO& v) {
    return Raggiunge(1, v.rapportoFlessione) && Raggiunge(1, v.rapportoTensioni);
}
// A utilisation of 0.25 gives a factor of 4; a zero utilisation (no shear checked) gives the fixed
// 100.
double CoeffTaglio(const VERIFICA_NODO& v) { return v.rapportoTaglio != 0 ? 1.0 / v.rapportoTaglio : 100.0; }
bool AperturaFallita(const VERIFICA_NODO& v) { return v.verificato != 0 && v.aperturaFessure.fallita != 0; }

// The order of the tests matters: an unreached row comes first, then a failed width or a limit
// that is negative, NAN or infinite, then the not-computed sentinel, then a non-finite width. A
// failed row keeps apertura -1, which is why failure is tested before the sentinel.
EsitoApertura EsitoAperturaFessure(int32_t verificato, const APERTURA_FESSURE& a, double wlim) {
    if (verificato == 0) return EsitoApertura::NonRaggiunta;
    if (a.fallita != 0 || !(wlim >= 0) || !std::isfinite(wlim)) return EsitoApertura::NonEseguita;
    if (a.apertura == AperturaNonCalcolata) return EsitoApertura::NonRaggiunta;
    if (!std::isfinite(a.apertura)) return EsitoApertura::NonEseguita;
    // The comparison is strict: with wlim 0.3, a width of 0.3 passes and 0.31 fails.
    return a.apertura > wlim ? EsitoApertura::NonVerificata : EsitoApertura::Verificata;
}

// Returns at the first combination whose limit-state flag is 0; a pile without combinations gives
// 0.
int EsisteCombinazioneEsercizio(const cWorkPalo& p) {
    for (int c = 0; c < p.nCombinazioni; ++c)
        if (p.Descrittore(c).statoLimite == 0) return 1;
    return 0;
}

// tauC0 is read only when the pile has a material and otherwise stays 0. materialeOk_ records
// whether the section material could be built; the later checks test it to produce failing NAN
// limits instead of calling the section code.
cArmaturaPalo::cArmaturaPalo(const cWorkPalo& pile, int m, double fs, OPZIONI_VERIFICA_PALO opzioni)
    : modo(m), fsRichiesto(OPZSLU::SicurezzaRichiesta(fs)), pile_(pile), opzioni_(opzioni) {
    // The limit shear stresses of the allowable-stress method are the
    // material's tau_c0 (5.33) and tau_c1 (15) values.
    if (pile.materiale) tauC0 = pile.materiale->riservato1;
    rastremato = pile.Rastremato() ? 1 : 0;
    materialeOk_ = MaterialeSezionePalo(pile, materiale_);
}

cArmaturaPalo::~cArmaturaPalo() = default;

// z is the depth in cm; TrattoInferiore divides it by 100 before asking the reinforcement which
// stretch holds it, and all four values come from that one stretch.
void cArmaturaPalo::ArmaturaAQuota(double z, double& diametroFerri, int& nFerri, double& diametroStaffe,
                                   double& passoStaffe) const {
    const ARMATURA_PALO& a = pile_.armatura;
    bool inf = TrattoInferiore(z);
    diametroFerri = inf ? a.diametroFerriInf : a.diametroFerriSup;
    nFerri = inf ? a.nFerriInf : a.nFerriSup;
    diametroStaffe = inf ? a.diametroStaffeInf : a.diametroStaffeSup;
    passoStaffe = inf ? a.passoStaffeInf : a.passoStaffeSup;
}

double cArmaturaPalo::DiametroSezione(double z) const { return pile_.DiametroAQuota(z); }

// The diameter is passed on only for a tapered pile, so a prismatic pile gets its confinement from
// the pile data alone; the stirrup spacing used is written into w.passo.
WORK_STAFFE cArmaturaPalo::DatiConfinamento(bool inferiore, const double* diametro) const {
    const ARMATURA_PALO& a = pile_.armatura;
    WORK_STAFFE w;
    double dst = inferiore ? a.diametroStaffeInf : a.diametroStaffeSup;
    double passo = inferiore ? a.passoStaffeInf : a.passoStaffeSup;
    w.rapportoVolumetrico = RapportoVolumetricoStaffe(pile_, dst, passo, rastremato ? diametro : nullptr, &w.passo);
    return w;
}

// Both outputs are cleared first, so a missing upper section leaves two empty domains, which
// VerificaUltimaCA treats as no domain.
void cArmaturaPalo::DominiTratti(AnalisiSezione* sup, AnalisiSezione* inf, std::array<std::vector<cPointR>, 2>& out,
                                 const MATERIALE_SEZIONE& m) {
    const ARMATURA_PALO& a = pile_.armatura;
    out[0].clear();
    out[1].clear();
    if (!sup) return;
    // A tube has no separate stretches: its bars are removed, the tube wall is set, and only
    // out[0] is filled.
    if (pile_.tipoSezione == SEZIONE_TUBO) {
        sup->EliminaFerri();
        sup->SetTubolare(a.diametroTubo, a.spessoreTubo);
        out[0] = sup->ContornoDominio(16);
        return;
    }
    // Under ntc2018 with an infinitely elastic pile the elastic domain built from fcd and fyd
    // replaces the contour domain, for both stretches.
    bool elastico = pile_.ntc2018 && pile_.InfinitamenteElastico();
    auto dominio = [&](AnalisiSezione& s) {
        return elastico ? s.DominioElastico(m.fcd, m.fyd, 0) : s.ContornoDominio(16);
    };
    sup->SetFerriCirconferenza(a.nFerriSup, a.diametroFerriSup, a.diametroStaffeSup,
                               a.diametroStaffeSup / 10.0 + a.copriferro);
    out[0] = dominio(*sup);
    // The lower stretch gets a domain only when DominiMateriale created its section; otherwise
    // out[1] stays empty and callers fall back to out[0].
    if (inf) {
        inf->SetFerriCirconferenza(a.nFerriInf, a.diametroFerriInf, a.diametroStaffeInf,
                                   a.diametroStaffeInf / 10.0 + a.copriferro);
        out[1] = dominio(*inf);
    }
}

// legge -1 keeps the material's own stress-strain law; any other value overrides it for these
// domains only.
void cArmaturaPalo::CostruisciDomini(int legge, const double* diametro) {
    if (!materialeOk_) return;
    MATERIALE_SEZIONE m = materiale_;
    if (legge != -1) m.codiceLegge = legge;
    DominiMateriale(m, diametro, domini);
    // The capacity domains are rebuilt only for an RC pile at the head diameter, not when a
    // diameter is given.
    if (pile_.tipoSezione == SEZIONE_CA && !diametro) DominiCapacita(legge, diametro);
}

// The capacity domains use the material with both partial factors set to 1, and the confidence
// factor only for an existing pile.
void cArmaturaPalo::DominiCapacita(int legge, const double* diametro) {
    if (!pile_.materiale) return;
    MATERIALE unitario = *pile_.materiale;
    unitario.gammaC = 1.0;
    unitario.gammaS = 1.0;
    MATERIALE_SEZIONE m;
    double fc = pile_.fattoreConfidenza;
    ImpostaMaterialeSezione(m, unitario, SEZIONE_CALCESTRUZZO, pile_.esistente ? &fc : nullptr, true);
    if (legge != -1) m.codiceLegge = legge;
    DominiMateriale(m, diametro, dominiCapacita);
}

// Without a diameter the head diameter is used, and the confinement of both stretches is computed
// at that same D. The two AnalisiSezione objects are local and are freed when the domains have
// been extracted.
void cArmaturaPalo::DominiMateriale(const MATERIALE_SEZIONE& m, const double* diametro,
                                    std::array<std::vector<cPointR>, 2>& out) {
    double D = diametro ? *diametro : pile_.diametroTesta;
    WORK_STAFFE ws = DatiConfinamento(false, &D);
    auto sup = std::make_unique<AnalisiSezione>(D, m, &ws);
    std::unique_ptr<AnalisiSezione> inf;
    // A lower section exists only when the reinforcement changes at a positive depth.
    if (pile_.armatura.profonditaCambio > 0) {
        WORK_STAFFE wi = DatiConfinamento(true, &D);
        inf = std::make_unique<AnalisiSezione>(D, m, &wi);
    }
    DominiTratti(sup.get(), inf.get(), out, m);
}

// The domains are cleared before the material test, so an unusable material leaves no domain of an
// earlier diameter behind.
void cArmaturaPalo::CostruisciDominiDiametro(double d) {
    domini[0].clear();
    domini[1].clear();
    if (!materialeOk_) return;
    DominiMateriale(materiale_, &d, domini);
}

std::vector<cPointR> cArmaturaPalo::DominioMN(cPointR quota, std::vector<cPointR>* nonConfinato) {
    double z = quota.y;
    // A tapered pile rebuilds the domains at the diameter of |z|; otherwise the domains are
    // rebuilt at the head diameter with the material's own law.
    if (rastremato) CostruisciDominiDiametro(DiametroSezione(std::fabs(z)));
    else CostruisciDomini(-1, nullptr);
    bool inf = TrattoInferiore(z);
    std::vector<cPointR> out = (inf && !domini[1].empty()) ? domini[1] : domini[0];
    if (nonConfinato) {
        nonConfinato->clear();
        // The unconfined domain is built only for a Kent and Park concrete of a pile that is not
        // infinitely elastic; otherwise nonConfinato stays empty.
        if (pile_.materiale && pile_.materiale->LeggeKentPark() && !pile_.InfinitamenteElastico()) {
            // The design domains are saved and restored so that the member keeps the confined
            // domains after the parabola-rectangle ones are computed.
            auto salvati = domini;
            CostruisciDomini(LEGGE_PARABOLA_RETTANGOLO, nullptr);
            *nonConfinato = (inf && !domini[1].empty()) ? domini[1] : domini[0];
            domini = salvati;
        }
    }
    return out;
}

// Each row is fully reset, and its crack width starts at the sentinel AperturaNonCalcolata, below
// any real width, so the first computed width always replaces it in VerificaFessurazione.
void cArmaturaPalo::InizializzaVerifiche(std::vector<VERIFICA_NODO>& righe) const {
    for (VERIFICA_NODO& v : righe) {
        v = VERIFICA_NODO{};
        InizializzaFessurazione(v.fessurazione);
        v.aperturaFessure = APERTURA_FESSURE{};
        v.aperturaFessure.apertura = AperturaNonCalcolata;
        // In modo 1 the factor, capacities and first-limit moment start very high because the
        // envelope keeps minima of them; in modo 0 they start at 0.
        if (modo == 1) {
            v.cs = 1000;
            v.mu = v.nu = v.vrd = 1e10;
            v.momentoPrimoLimite = 1e10;
        }
    }
}

// A node outside the result table gives zero actions instead of reading past it.
void cArmaturaPalo::AzioniNodo(const RISULTATO_PALO& r, int nodo, double& M, double& T) const {
    const NODI_PALO& n = r.nodi;
    if (nodo < 0 || nodo >= n.nNodi) {
        M = T = 0;
        return;
    }
    // With two directions the resultants are used: mx 3 and my 4 give M 5. Otherwise the
    // magnitudes of the first direction are used, so M and T are never negative.
    if (pile_.dueDirezioni == 1 && n.nDir >= 2) {
        double mx = n.Valore(0, 0, nodo), my = n.Valore(0, 1, nodo);
        double tx = n.Valore(1, 0, nodo), ty = n.Valore(1, 1, nodo);
        M = std::sqrt(mx * mx + my * my);
        T = std::sqrt(tx * tx + ty * ty);
    } else {
        M = std::fabs(n.Valore(0, 0, nodo));
        T = std::fabs(n.Valore(1, 0, nodo));
    }
}

void cArmaturaPalo::ErroreSezione() const {
    // The error carries the pile number plus 1.
    AddErrore(ERR_SEZIONE_PALO, TIPO_ERRORE_VERIFICA, 0, pile_.numero + 1);
}

void cArmaturaPalo::ArmaturaServizio(AnalisiSezione& s, double z) {
    const ARMATURA_PALO& a = pile_.armatura;
    const bool tubo = pile_.tipoSezione == SEZIONE_TUBO;
    bool inf = TrattoInferiore(z);
    // The key names the bar set needed at this depth: 2 for a tube, 1 for the lower stretch, 0 for
    // the upper one.
    const int chiave = tubo ? 2 : inf ? 1 : 0;
    const bool propria = &s == sezione_.get();
    // The checks only read the stresses of the bars after setting them, so
    // the bars of the stretch already in place serve the next node.
    if (propria && chiave == armaturaSezione_) return;
    // A section other than sezione_ is always reloaded and never touches the cache; only sezione_
    // records the key it now holds.
    s.EliminaFerri();
    if (tubo) s.SetTubolare(a.diametroTubo, a.spessoreTubo);
    else if (inf) s.SetFerriCirconferenza(a.nFerriInf, a.diametroFerriInf, a.diametroStaffeInf, a.copriferro);
    else s.SetFerriCirconferenza(a.nFerriSup, a.diametroFerriSup, a.diametroStaffeSup, a.copriferro);
    if (propria) armaturaSezione_ = chiave;
}

// The row keeps running maxima, while the return value is the utilisation of this combination
// alone. For example, sc 8 against limC 10 gives 0.8 and ss 180 against limS 200 gives 0.9, so
// normale is 0.9.
double cArmaturaPalo::RapportiTensione(VERIFICA_NODO& v, double sc, double tau, double ss, double sst, double limC,
                                       double limS) const {
    const double normale = std::max(Rapporto(sc, limC), Rapporto(ss, limS));
    double taglio = 0;
    v.rapportoTensioni = std::max(v.rapportoTensioni, normale);
    // In modo 1 the shear-stress ratio and tau are reset to 0 on each call.
    if (modo == 1) {
        v.rapportoTaglioTensioni = 0;
        v.tau = 0;
    } else {
        // In modo 0 the shear stress is compared with the material's riservato2 and the stirrup
        // stress with its allowable stress; a missing material gives limits of 0, which Rapporto
        // turns into 1e10 for any non-zero stress.
        double tauC1 = pile_.materiale ? pile_.materiale->riservato2 : 0;
        double sAmm = pile_.materiale ? pile_.materiale->tensioneAmmissibile : 0;
        taglio = std::max(Rapporto(tau, tauC1), Rapporto(sst, sAmm));
        v.rapportoTaglioTensioni = std::max(v.rapportoTaglioTensioni, taglio);
        v.tau = std::max(v.tau, std::fabs(tau));
    }
    v.sigmaC = std::max(v.sigmaC, sc);
    v.sigmaS = std::max(v.sigmaS, ss);
    return std::max(normale, taglio);
}

// Marks the node as failing with a 1e10 utilisation and NAN stresses; shear values are touched
// only in modo 0.
double cArmaturaPalo::TensioniNonCalcolabili(VERIFICA_NODO& v) const {
    ErroreSezione();
    const double nessuna = std::numeric_limits<double>::quiet_NaN();
    v.rapportoTensioni = std::max(v.rapportoTensioni, 1e10);
    v.sigmaC = v.sigmaS = nessuna;
    if (modo == 0) {
        v.rapportoTaglioTensioni = std::max(v.rapportoTaglioTensioni, 1e10);
        v.tau = v.sigmaStaffe = nessuna;
    }
    // A crack failure already on the row keeps its data; otherwise the width is set to failed with
    // apertura -1.
    if (!v.aperturaFessure.fallita) {
        InizializzaFessurazione(v.fessurazione);
        v.aperturaFessure = APERTURA_FESSURE{};
        v.aperturaFessure.fallita = 1;
        v.aperturaFessure.apertura = -1;
    }
    return 1e10;
}

void cArmaturaPalo::VerificaFessurazione(VERIFICA_NODO& v, const RISULTATO_ELASTICO& el, double M, double N) {
    // Without a section, service options or a material the row keeps the sentinel width, so
    // EsitoAperturaFessure reports the check as not reached.
    if (!sezione_ || !pile_.opzSle || !pile_.materiale) return;
    const OPZIONI_SLE& sle = *pile_.opzSle;
    if (!OpzioniFessureValide(sle)) {
        // A rule or a choice the options do not know: the width cannot be
        // computed, a failed check (never a width of 0).
        ErroreSezione();
        // The error is recorded each time, but the failed width is written only once per row.
        if (v.aperturaFessure.fallita) return;
        InizializzaFessurazione(v.fessurazione);
        v.aperturaFessure = APERTURA_FESSURE{};
        v.aperturaFessure.fallita = 1;
        v.aperturaFessure.apertura = -1;
        return;
    }
    cPoint3D P(0, M, N);
    RISULTATO_FESSURAZIONE fess;
    InizializzaFessurazione(fess);
    // The section is switched to a tension factor of 1 for the crack computation and reset to 0
    // before the function leaves, for the stress checks that follow on the same section.
    sezione_->ImpostaFattoreTrazione(1.0);
    MATERIALE_SEZIONE m = materiale_;
    double fc = pile_.fattoreConfidenza;
    int g = pile_.gruppoNormativa;
    ResistenzaTrazioneCls(m, (g == 2 || g == 3) ? 1 : 0, pile_.esistente ? &fc : nullptr);
    double fct = m.fctm;
    // The tensile strength is reduced when the cracking-moment option is 0, or for sensibilita 0
    // with environment class 2: by 0.7 for group 1, otherwise divided by 1.2. A resistenzaTrazione
    // of 0 then multiplies by 1.2. For example, fctm 2.6 with group 2 and both options 0 gives 2.6
    // / 1.2 × 1.2 = 2.6; with group 1 it gives 2.6 × 0.7 × 1.2 = 2.184.
    if (sle.momentoFessurazione == 0 || (sle.sensibilita == 0 && sle.classeAmbiente == 2))
        fct = g == 1 ? 0.7 * fct : fct / 1.2;
    if (sle.resistenzaTrazione == 0) fct *= 1.2;
    fess = sezione_->CaricoFessurazione(P, sle.metodoFessure, 1, fct);
    APERTURA_FESSURE ap =
        sezione_->AperturaFessure(el.sigmaFMin, el.sigmaCMax, sle.metodoFessure, sle.aderenzaMigliorata, P, fess);
    if (ap.fallita) {
        // No cracking plane. Where the acting forces leave the uncracked
        // section's least concrete stress above -fct (pure compression, or a
        // tension below the cracking stress) the section does not crack: a
        // width of 0, a pass. Where it does crack, a plane the search could
        // not find is a failed check, never a width of 0.
        sezione_->SospendiZone(1, false);
        const RISULTATO_ELASTICO intera = sezione_->StatoElastico(P);
        sezione_->SospendiZone(1, true);
        if (intera.ok == 1 && intera.sigmaCMin > -fct) {
            InizializzaFessurazione(fess);
            ap = APERTURA_FESSURE{};
        }
    }
    sezione_->ImpostaFattoreTrazione(0.0);
    if (ap.fallita) ErroreSezione();
    // A failure stays on the row: a later width does not hide it.
    if (v.aperturaFessure.fallita) return;
    // The row keeps the largest width over the combinations, and a failure replaces whatever width
    // was stored.
    if (ap.apertura > v.aperturaFessure.apertura || ap.fallita) {
        v.fessurazione = fess;
        v.aperturaFessure = ap;
    }
}

double cArmaturaPalo::VerificheEsercizio(VERIFICA_NODO& v, int c, int i, double z, double M, double N, double T) {
    const MATERIALE* mat = pile_.materiale;
    // With no material nothing is checked and -1 is returned, so CheckSezioni does not mark the
    // stresses as checked.
    if (!mat) return -1;
    double limC = materiale_.sigmaCAmm;
    double limS = mat->tensioneAmmissibile;
    int tipo = pile_.Descrittore(c).tipo;
    // In modo 1 a service combination gets its allowable limits from the pile for combination c,
    // overriding the material limits.
    if (modo == 1 && TipoEsercizio(tipo)) pile_.TensioniAmmissibiliSLE(c, limC, limS);
    int g = pile_.gruppoNormativa;

    if (pile_.tipoSezione == SEZIONE_CA) {
        // An RC section with an unusable material fails the stress and crack checks instead of
        // being analysed.
        if (!materialeOk_) return TensioniNonCalcolabili(v);
        if (!sezione_) return -1;
        RISULTATO_ELASTICO el = sezione_->TensioniElastiche(cPoint3D(0, M, N), cPointR(0, T));
        if (!el.ok) {
            // No strain plane: the node fails, it does not pass with zero stresses.
            ErroreSezione();
            v.rapportoTensioni = std::max(v.rapportoTensioni, 1e10);
            return 1e10;
        }
        DATI_TAGLIO_PALO dt;
        dt.materiale = mat;
        dt.normativa = g;
        dt.indicePalo = pile_.numero;
        dt.diametroTesta = pile_.diametroTesta;
        dt.diametroBase = pile_.diametroBase;
        dt.rastremato = rastremato;
        dt.copriferro = pile_.armatura.copriferro;
        double dFerri = 0, dSt = 0, passo = 0;
        int nF = 0;
        ArmaturaAQuota(z, dFerri, nF, dSt, passo);
        dt.diametroStaffe = dSt;
        dt.passoStaffe = passo;
        dt.esistente = pile_.esistente;
        dt.FC = pile_.fattoreConfidenza;
        dt.tauC0 = tauC0;
        // The stirrup stress uses the stirrup diameter and spacing of the stretch holding z.
        v.sigmaStaffe = TensioneStaffe(dt, std::fabs(el.tau), el.larghezzaTaglio);
        // The bar stress with the larger magnitude governs, compared by its absolute value.
        double ss = MaggioreInModulo(el.sigmaFMin, el.sigmaFMax);
        const double impegno = RapportiTensione(v, el.sigmaCMax, el.tau, std::fabs(ss), v.sigmaStaffe, limC, limS);
        VerificaFessurazione(v, el, M, N);
        return impegno;
    }

    double sigma = 0, tau = 0, sigmaId = 0;
    double fyk = materiale_.fyk;
    // Design codes 2 and 3 check steel sections against fyk and 0.57735 × fyk; the others check
    // against the allowable stress.
    double sLim = (g == 2 || g == 3) ? fyk : limS;
    double tLim = (g == 2 || g == 3) ? 0.57735 * fyk : 0.57735 * mat->tensioneAmmissibile;
    // A material the checks cannot be made on gives no limit: a failed check.
    if (!materialeOk_) sLim = tLim = std::numeric_limits<double>::quiet_NaN();
    if (pile_.tipoSezione == SEZIONE_TUBO) {
        TensioniTubo(pile_.armatura.diametroTubo / 10.0, pile_.armatura.spessoreTubo / 10.0, M, N, T, fyk, sigma, tau,
                     sigmaId);
    } else {
        double A = 0, J = 0;
        pile_.AreaInerzia(i, A, J);
        double W = pile_.moduloResistenza;
        // For a generic section, sigma is N/A ± 100·M/W, keeping the larger magnitude. For
        // example, N 100 and A 50 give a = 2; M 3 and W 100 give b = 3; a + b = 5 and a - b = -1,
        // so sigma is 5. The ideal stress then combines sigma and tau as sqrt(sigma² + 3·tau²).
        double a = Rapporto(N, A), b = Rapporto(100.0 * M, W);
        sigma = MaggioreInModulo(a + b, a - b);
        tau = Rapporto(T, A);
        sigmaId = std::sqrt(sigma * sigma + 3 * tau * tau);
    }
    const double normale = std::max(Rapporto(sigmaId, sLim), Rapporto(std::fabs(sigma), sLim));
    double taglio = Rapporto(std::fabs(tau), tLim);
    v.rapportoTensioni = std::max(v.rapportoTensioni, normale);
    v.rapportoTaglioTensioni = std::max(v.rapportoTaglioTensioni, taglio);
    // A tube under design codes 2 and 3 reports no shear-stress ratio: both the row value and this
    // combination's share are set to 0.
    if (pile_.tipoSezione == SEZIONE_TUBO && (g == 2 || g == 3)) v.rapportoTaglioTensioni = taglio = 0;
    v.sigmaC = std::max(v.sigmaC, sigmaId);
    v.sigmaS = std::max(v.sigmaS, sigma);
    v.tau = std::max(v.tau, tau);
    return std::max(normale, taglio);
}

void cArmaturaPalo::RegistraTaglio(VERIFICA_NODO& v, bool inviluppo, double T, double rapporto, double vrd,
                                   double vrd2, double vrcd, double vrsd, const double* cotTeta) const {
    // The envelope keeps the resistances and the shear of the combination
    // whose utilisation is the largest (the first of equal ones), so that T,
    // VRd and the factor of a row belong together.
    if (!inviluppo || !v.taglioVerificato || rapporto > v.rapportoTaglio) {
        v.vrd = vrd;
        v.vrd2 = vrd2;
        v.vrcd = vrcd;
        v.vrsd = vrsd;
        v.cotTeta = cotTeta ? *cotTeta : 0.0;
        v.conCotTeta = cotTeta ? 1 : 0;
        v.taglioAgente = T;
    }
    // The row is marked as shear-checked and its utilisation kept as a maximum, whether or not
    // this combination's resistances were stored. Without a cot theta the stored value is 0 and
    // its flag is 0.
    v.taglioVerificato = 1;
    v.rapportoTaglio = std::max(v.rapportoTaglio, rapporto);
}

void cArmaturaPalo::MomentoPrimoLimite(VERIFICA_NODO& v, double N, bool inviluppo) {
    if (!sezione_) return;
    const ARMATURA_PALO& a = pile_.armatura;
    // The upper-stretch bars are placed whatever the depth, and the cache is invalidated so the
    // next ArmaturaServizio reloads the bars of its own stretch.
    armaturaSezione_ = -1;
    sezione_->EliminaFerri();
    if (pile_.tipoSezione == SEZIONE_TUBO) sezione_->SetTubolare(a.diametroTubo, a.spessoreTubo);
    else
        sezione_->SetFerriCirconferenza(a.nFerriSup, a.diametroFerriSup, a.diametroStaffeSup,
                                        a.diametroStaffeSup / 10.0 + a.copriferro);
    auto punti = sezione_->PrimoStatoLimite(cPoint3D(0, 0, N), cPoint3D(1, 0, 0));
    // With no first-limit point the row keeps its previous value (1e10 in modo 1).
    if (punti.empty()) return;
    double m = punti.front().forze.x;
    // The envelope keeps the smallest first-limit moment; a single combination overwrites it.
    if (!inviluppo || m < v.momentoPrimoLimite) v.momentoPrimoLimite = m;
}

void cArmaturaPalo::VerificaUltimaCA(VERIFICA_NODO& v, int c, double z, double M, double N, double T,
                                     bool inviluppo) {
    const ARMATURA_PALO& a = pile_.armatura;
    bool inf = TrattoInferiore(z);
    int tipo = pile_.Descrittore(c).tipo;
    // A combination of type 10 on an RC pile is checked against the capacity domains built with
    // unit partial factors; every other combination uses the design domains.
    const auto& scelti = (tipo == 10 && pile_.tipoSezione == SEZIONE_CA) ? dominiCapacita : domini;
    const std::vector<cPointR>& dom = (inf && !scelti[1].empty()) ? scelti[1] : scelti[0];
    bool ntcElastico = pile_.ntc2018 && pile_.InfinitamenteElastico();

    // No domain (a material the checks cannot take): the node fails and its
    // capacities are no values, never a moment or a force of 0.
    double CS = 0.01, Mu = std::numeric_limits<double>::quiet_NaN(), Nu = Mu;
    if (dom.size() < 2) {
        ErroreSezione();
    } else {
        // A constant axial force, the elastic NTC domain or the pile's own option 1 switches the
        // safety-factor search to mode 1.
        int modoFs = (ntcElastico || opzioni_.sforzoNormaleCostante || pile_.opzione == 1) ? 1 : 0;
        CS = FattoreSicurezzaDominio(dom.data(), static_cast<int>(dom.size()), M, N, Mu, Nu, nullptr, nullptr, modoFs);
    }
    if (pile_.tipoSezione == SEZIONE_CA && a.gerarchia) MomentoPrimoLimite(v, N, inviluppo);
    // In the elastic NTC case the factor is capped at 1.5|Mu|/|M| when the moment reaches 1.5
    // times the capacity. For example, Mu 100 and M 200 give a cap of 0.75, and an error is
    // recorded.
    if (ntcElastico && CS > 0 && std::fabs(M) > 0.001 && std::fabs(M) >= 1.5 * std::fabs(Mu)) {
        AddErrore(ERR_MRD_ELASTICO, TIPO_ERRORE_VERIFICA, 0, pile_.numero + 1);
        CS = std::min(CS, std::fabs(1.5 * Mu) / std::fabs(M));
    }
    // The floor of 0.01 also catches a NAN factor, since the comparison fails for NAN.
    if (!(CS >= 0.01)) CS = 0.01;
    v.capacitaVerificata = 1;
    // The bending utilisation is the required factor over the obtained one: fsRichiesto 1 with CS
    // 0.8 gives 1.25.
    v.rapportoFlessione = std::max(v.rapportoFlessione, fsRichiesto / CS);
    if (inviluppo) {
        // With <=, a later combination with the same factor replaces an earlier one, so Mu, Nu, M,
        // N and T always come from one combination.
        if (CS <= csGoverno_) {
            csGoverno_ = CS;
            v.mu = Mu;
            v.nu = Nu;
            v.sforzoNormale = N;
            v.momentoAgente = M;
            taglioFlessione_ = T;
        }
    } else {
        v.mu = MinoreInModulo(v.mu, Mu);
        v.nu = MinoreInModulo(v.nu, Nu);
        v.sforzoNormale = N;
        v.momentoAgente = M;
        taglioFlessione_ = T;
    }
    v.cs = std::min(v.cs, CS);

    // Shear.
    DATI_TAGLIO_PALO dt;
    dt.materiale = pile_.materiale;
    dt.normativa = pile_.gruppoNormativa;
    dt.indicePalo = pile_.numero;
    dt.diametroTesta = pile_.diametroTesta;
    dt.diametroBase = pile_.diametroBase;
    dt.rastremato = rastremato;
    dt.copriferro = a.copriferro;
    // dt carries the upper-stretch stirrups; the stirrups of the stretch holding z are passed
    // separately to the RC shear rules below.
    dt.diametroStaffe = a.diametroStaffeSup;
    dt.passoStaffe = a.passoStaffeSup;
    dt.cotTeta = a.cotTeta;
    dt.cotTetaCalcolata = a.cotTetaCalcolata;
    dt.diametroTubo = a.diametroTubo;
    dt.spessoreTubo = a.spessoreTubo;
    dt.esistente = pile_.esistente;
    dt.FC = pile_.fattoreConfidenza;
    dt.tauC0 = tauC0;
    // A material the checks cannot be made on gives no shear resistance.
    const double nessuna = std::numeric_limits<double>::quiet_NaN();
    if (pile_.tipoSezione == SEZIONE_TUBO) {
        const double vrd = materialeOk_ ? TaglioResistenteTubo(dt) : nessuna;
        RegistraTaglio(v, inviluppo, T, std::fabs(Rapporto(T, vrd)), vrd, 0, 0, 0, nullptr);
        return;
    }
    // Without a positive upper stirrup spacing or with stirrup shear disabled, the row gets no
    // shear check, and CheckSezioni then shows the bending combination's T.
    if (!(a.passoStaffeSup > 0) || !a.taglioStaffe) return;
    if (!materialeOk_) {
        RegistraTaglio(v, inviluppo, T, 1e10, nessuna, nessuna, nessuna, nessuna, nullptr);
        return;
    }
    double dFerri = 0, dSt = 0, passo = 0;
    int nF = 0;
    ArmaturaAQuota(z, dFerri, nF, dSt, passo);
    // A stretch without stirrup spacing has no stirrup contribution: the rules
    // take a spacing <= 0 as no stirrups.
    if (!(passo > 0)) passo = 0;
    double vrd = 0, vrd2 = 0, vrcd = 0, vrsd = 0, cot = 0;
    // Design codes from 2 up use the rule that also returns cot theta; the others return vrd2 and
    // no cot theta.
    const bool ntc = pile_.gruppoNormativa >= 2;
    if (ntc) vrd = TaglioResistenteNTC(dt, N, dSt, passo, &vrcd, &vrsd, &cot);
    else vrd = TaglioResistente(dt, dSt, passo, 0, &vrd2, &vrcd, &vrsd);
    // A resistance that cannot be computed is no value, and the check fails.
    if (!std::isfinite(vrd)) {
        RegistraTaglio(v, inviluppo, T, 1e10, nessuna, vrd2, vrcd, vrsd, ntc ? &cot : nullptr);
        return;
    }
    // In the elastic NTC case the acting shear is raised by 1.3, and the resistance is floored at
    // 0.001 so a zero VRd gives a huge utilisation instead of a division by zero.
    double k = ntcElastico ? 1.3 : 1.0;
    RegistraTaglio(v, inviluppo, T, std::fabs(T * k / std::max(vrd, 0.001)), vrd, vrd2, vrcd, vrsd,
                   ntc ? &cot : nullptr);
}

void cArmaturaPalo::VerificaUltimaGenerica(VERIFICA_NODO& v, int i, double M, double N, double T,
                                           bool inviluppo) {
    double A = 0, J = 0;
    pile_.AreaInerzia(i, A, J);
    double W = pile_.moduloResistenza, As = pile_.areaTaglio, Mr = pile_.momentoResistente;
    double a = Rapporto(N, A), b = Rapporto(100.0 * M, W);
    double sigma = MaggioreInModulo(a + b, a - b);
    double tau = Rapporto(T, As);
    double sigmaId = std::sqrt(sigma * sigma + 3 * tau * tau);
    // With Mr 50 and |M| 20 the factor is 2.5; a zero moment gives the fixed 100.
    double CS = std::fabs(M) > 0 ? Mr / std::fabs(M) : 100.0;
    // The factor falls as |M| grows: the governing combination is the one
    // with the largest moment, and its N and T go with it.
    if (!inviluppo || CS <= csGoverno_) {
        csGoverno_ = CS;
        v.momentoAgente = M;
        v.sforzoNormale = N;
        taglioFlessione_ = T;
    }
    v.capacitaVerificata = 1;
    v.cs = std::min(v.cs, CS);
    // A material the checks cannot be made on gives no strength and no shear
    // resistance: failed checks.
    const double nessuna = std::numeric_limits<double>::quiet_NaN();
    double fyd = materialeOk_ ? materiale_.fyd : nessuna;
    // A NAN fyd makes both ratios 1e10 through Rapporto.
    v.rapportoFlessione = std::max({v.rapportoFlessione, Rapporto(sigmaId, fyd), Rapporto(std::fabs(sigma), fyd)});
    // The capacity shown is the section's resisting moment, with no axial capacity.
    v.mu = Mr;
    v.nu = 0;
    DATI_TAGLIO_PALO dt;
    dt.materiale = pile_.materiale;
    dt.normativa = pile_.gruppoNormativa;
    dt.indicePalo = pile_.numero;
    dt.areaTaglio = As;
    dt.esistente = pile_.esistente;
    dt.FC = pile_.fattoreConfidenza;
    const double vrd = materialeOk_ ? TaglioResistenteGenerico(dt) : nessuna;
    RegistraTaglio(v, inviluppo, T, std::fabs(Rapporto(T, vrd)), vrd, 0, 0, 0, nullptr);
}

std::vector<VERIFICA_NODO> cArmaturaPalo::CheckSezioni(int combinazione, int filtro, int* flessioneOk,
                                                       int* taglioOk) {
    const cWorkPalo& p = pile_;
    int n = p.Nodi();
    // Nodes are evenly spaced in cm: a length of 10 with 20 nodes gives 50 cm, so node 3 lies at z
    // = 150.
    double passoNodi = n > 0 ? p.lunghezza * 100.0 / n : 0.0;
    bool inviluppo = combinazione < 0;
    bool ca = p.tipoSezione == SEZIONE_CA, tubo = p.tipoSezione == SEZIONE_TUBO;
    bool generica = p.tipoSezione == SEZIONE_GENERICA;

    // In modo 1 the domains are built once here; a tapered pile rebuilds them again at each node.
    if (modo == 1 && (ca || tubo)) CostruisciDomini(-1, nullptr);
    // There are n + 1 rows, one for each node from the head to the base.
    std::vector<VERIFICA_NODO> righe(static_cast<size_t>(n + 1));
    InizializzaVerifiche(righe);
    if (!generica && materialeOk_) {
        WORK_STAFFE ws = DatiConfinamento(false, nullptr);
        // The shared section starts at the head diameter with the upper-stretch confinement; a
        // generic section or an unusable material leaves it unset.
        sezione_ = std::make_unique<AnalisiSezione>(p.diametroTesta, materiale_, &ws);
    }
    armaturaSezione_ = -1;
    bool esercizio = EsisteCombinazioneEsercizio(p) != 0;
    bool ntcElastico = p.ntc2018 && p.InfinitamenteElastico();
    const int nc = static_cast<int>(p.risultati.size());

    Progress().Show(n + 1);
    for (int i = 0; i <= n; ++i) {
        Progress().Step(i + 1);
        if (Stopper().Poll()) break;  // the rows not reached stay unchecked
        VERIFICA_NODO& v = righe[static_cast<size_t>(i)];
        double z = i * passoNodi;
        if (modo == 1 && rastremato && (ca || tubo)) CostruisciDominiDiametro(DiametroSezione(z));
        // A tapered pile with service combinations gets a new unconfined section at the node
        // diameter, and the bar cache is reset because the new section holds no bars.
        if (rastremato && esercizio && !generica && materialeOk_) {
            sezione_ = std::make_unique<AnalisiSezione>(DiametroSezione(z), materiale_, nullptr);
            armaturaSezione_ = -1;
        }
        // In modo 0 the bars are placed once per node; in modo 1 they are placed before each
        // service combination, since MomentoPrimoLimite may have replaced them in between.
        if (modo == 0 && sezione_) ArmaturaServizio(*sezione_, z);

        // Utilisation of the stress-check combination that governs the node.
        double impegnoTensioni = -1;
        taglioFlessione_ = 0;
        // The per-node governing state restarts at each node, so no combination of an earlier node
        // can govern this one.
        csGoverno_ = std::numeric_limits<double>::infinity();
        for (int c = 0; c < nc; ++c) {
            if (!inviluppo && c != combinazione) continue;
            const RISULTATO_PALO& r = p.risultati[static_cast<size_t>(c)];
            DESCRITTORE_COMBINAZIONE d = p.Descrittore(c);
            bool escluso = false;
            if (TipoEsercizio(d.tipo) && p.opzSle) {
                // Offset 68 of the serviceability options: seismic combinations
                // are checked; offset 100: service checks of existing piles.
                if (d.sismica) escluso = p.opzSle->riservato68 == 0;
                else escluso = p.opzSle->riservato100 == 0 && p.esistente;
            }
            // Filters -3, -2 and -1 keep a single service type, 1 drops all service types, and any
            // non-zero filter drops excluded combinations.
            if (filtro == -3 && d.tipo != COMB_SLER) continue;
            if (filtro == -2 && d.tipo != COMB_SLEF) continue;
            if (filtro == -1 && d.tipo != COMB_SLEQ) continue;
            if (filtro == 1 && TipoEsercizio(d.tipo)) continue;
            if (filtro != 0 && escluso) continue;
            // Types 8 and 9 are never checked, and COMB_A2 is skipped under design code group 3.
            if (d.tipo == 8 || d.tipo == 9) continue;
            if (d.tipo == COMB_A2 && p.gruppoNormativa == 3) continue;
            // An excluded combination was not checked: it governs no row of
            // the envelope.
            if (inviluppo && escluso) continue;

            double M = 0, T = 0;
            AzioniNodo(r, i, M, T);
            double N = (i < r.nodi.nNodi) ? r.nodi.Valore(2, 0, i) : 0.0;
            // For an RC pile in the elastic NTC case, a compressive mean stress N/area above 0.45
            // fcd records an error but does not stop the check.
            if (ca && ntcElastico && N > 0 && std::fabs(Rapporto(N, p.area)) > 0.45 * materiale_.fcd)
                AddErrore(ERR_TENSIONE_MEDIA_NTC18, TIPO_ERRORE_VERIFICA, 0, p.numero + 1);

            if (d.statoLimite == 0) {
                if (modo == 1 && sezione_) ArmaturaServizio(*sezione_, z);
                // A combination that is excluded but still reached (a single combination with
                // filter 0) is not checked and gives -1, which leaves tensioniVerificate at 0.
                const double impegno = escluso ? -1 : VerificheEsercizio(v, c, i, z, M, N, T);
                if (impegno >= 0) v.tensioniVerificate = 1;
                // Later combinations of equal utilisation replace earlier ones,
                // as for the bending factor.
                if (!inviluppo || impegno >= impegnoTensioni) {
                    impegnoTensioni = impegno;
                    v.momentoTensioni = M;
                    v.taglioTensioni = T;
                    v.sforzoNormaleTensioni = N;
                }
            } else {
                if (generica) VerificaUltimaGenerica(v, i, M, N, T, inviluppo);
                else VerificaUltimaCA(v, c, z, M, N, T, inviluppo);
            }
        }
        // A node without a capacity check shows the stress-check actions; a node with bending but
        // no shear check shows the T of its governing bending combination.
        if (!v.capacitaVerificata) {
            v.momentoAgente = v.momentoTensioni;
            v.taglioAgente = v.taglioTensioni;
            v.sforzoNormale = v.sforzoNormaleTensioni;
        } else if (!v.taglioVerificato) {
            v.taglioAgente = taglioFlessione_;
        }
        v.verificato = 1;
    }
    Progress().Hide();
    // The section and domains are released after the loop; the next call builds them again.
    sezione_.reset();
    domini[0].clear();
    domini[1].clear();
    dominiCapacita[0].clear();

    int okF = 1, okT = 1;
    for (const VERIFICA_NODO& v : righe) {
        if (!v.verificato) continue;
        // Only reached rows count. Shear passes when both shear ratios are below 1, and flexure
        // passes when either the factor reaches the required one or the stress ratio is below 1.
        if (!(v.rapportoTaglio < 1 && v.rapportoTaglioTensioni < 1)) okT = 0;
        if (!(v.cs >= fsRichiesto || v.rapportoTensioni < 1)) okF = 0;
    }
    if (!okT) AddErrore(ERR_TAGLIO_PALO, TIPO_ERRORE_VERIFICA, 0, p.numero + 1);
    if (flessioneOk) *flessioneOk = okF;
    if (taglioOk) *taglioOk = okT;
    return righe;
}

std::vector<VERIFICA_NODO> VerificaSezioni(std::shared_ptr<cWorkPalo> pile, int combinazione, int modo,
                                           double fsRichiesto, OPZIONI_VERIFICA_PALO opzioni) {
    if (!pile) return {};
    pile->combinazioneCorrente = combinazione;
    // The envelope is always run in modo 1, whatever modo the caller passed; no filter is applied.
    cArmaturaPalo a(*pile, combinazione < 0 ? 1 : modo, fsRichiesto, opzioni);
    return a.CheckSezioni(combinazione, 0, nullptr, nullptr);
}

std::vector<cPointR> DominioSezione(const cWorkPalo& pile, double quota, std::vector<cPointR>* nonConfinato) {
    // The domain is computed in modo 1 with a required factor of 1 and default options; the depth
    // travels as the y of the point.
    cArmaturaPalo a(pile, 1, 1.0);
    return a.DominioMN(cPointR(0, quota), nonConfinato);
}

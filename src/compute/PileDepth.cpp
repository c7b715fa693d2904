/*
 * Derives the section-dependent results of a pile record from its material and reinforcement.
 * SezioneTratto builds a circular section for the upper or lower stretch, or the tube, but only
 * when MaterialeSezionePalo accepts the material. CalcolaCapacita uses those sections to store the
 * ultimate moments of both stretches, and InstallaCalcoliPalo exposes it through the record's
 * hooks. CercaCerniera compares each node's moment with MomentoUltimo at that node's axial force,
 * and VerificaCernieraPlastica turns the result into a recorded error. Ricalcola updates the
 * change depth and recomputes the capacity; its loop sets combinazioneCorrente, which
 * DominioSezionePalo later reads.
 */
#include "compute/PileDepth.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "compute/CircularBars.h"
#include "compute/PileChecks.h"
#include "core/DisplayNumber.h"
#include "core/Sinks.h"
#include "model/Combination.h"
#include "model/DesignFactors.h"
#include "model/ErrorList.h"
#include "model/Materials.h"
#include "model/PileOptions.h"
#include "model/SectionCheckOptions.h"

namespace {
constexpr double Pi = 3.14159265358979323846;

// Ricalcola shows this at most once per run, on the first active combination.
const char* const TestoAnalisiNonDisponibile =
    "L'analisi del palo per combinazione non è disponibile in questo programma: "
    "i risultati letti dal file dati restano invariati.";
} // namespace

bool MaterialePaloVerificabile(const cWorkPalo& p) {
    if (!p.materiale) return false;
    const MATERIALE& m = *p.materiale;
    auto finiti = [](std::initializer_list<double> v) {
        return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
    };
    // These checks apply to every section kind: gammaS must lie in the ultimate-check range, and
    // the yield and allowable stresses must be finite.
    bool ok = OPZSLU::Gamma.Contiene(m.gammaS) && finiti({m.tensioneSnervamento, m.tensioneAmmissibile});
    // An existing pile also needs a finite mean steel stress.
    if (p.esistente) ok = ok && finiti({m.tensioneMediaAcciaio});
    switch (p.tipoSezione) {
    case SEZIONE_GENERICA:
        return ok && limiti_materiale::EGenerico.limiti.Contiene(m.moduloElastico) &&
               limiti_materiale::TensioneSnervamento.limiti.Contiene(m.tensioneSnervamento) &&
               limiti_materiale::TensioneAmmissibile.limiti.Contiene(m.tensioneAmmissibile);
    case SEZIONE_TUBO:
        // The steel-section factor of design codes 2 and 3: 0 gives no resistance.
        return ok && (m.coeffFormaVecchia == 0 || OPZSLU::Gamma.Contiene(m.coeffFormaVecchia));
    // Every kind other than generic and tube is treated as concrete, so the concrete properties
    // are range-checked as well.
    default:
        ok = ok && limiti_materiale::RckAmmesso.Contiene(m.rck) &&
             limiti_materiale::E.limiti.Contiene(m.moduloElastico) &&
             limiti_materiale::CoeffOmogeneizzazione.limiti.Contiene(m.coeffOmogeneizzazione) &&
             OPZSLU::Gamma.Contiene(m.gammaC) && OPZSLU::Riduzione.Contiene(m.rapportoCubCil) &&
             OPZSLU::Riduzione.Contiene(m.alphaCC) && finiti({m.riservato1, m.riservato2});
        // An existing pile additionally needs its mean strength and the matching modulus in range.
        if (p.esistente)
            ok = ok && limiti_materiale::Fcm.limiti.Contiene(m.fcm) &&
                 limiti_materiale::Efcm.limiti.Contiene(m.moduloElasticoFcm);
        return ok;
    }
}

// The material is filled in before the check, so `out` is set even when the function returns
// false.
bool MaterialeSezionePalo(const cWorkPalo& p, MATERIALE_SEZIONE& out) {
    if (!p.materiale) return false;
    double fc = p.fattoreConfidenza;
    // The confidence factor is passed only for an existing pile; a new pile gets nullptr.
    ImpostaMaterialeSezione(out, *p.materiale, SEZIONE_CALCESTRUZZO, p.esistente ? &fc : nullptr, true);
    return MaterialePaloVerificabile(p);
}

// Worked example: D 60, stirrups 10 mm, cover 4, spacing 10 gives a = 29.964 − 5 = 24.964, a
// perimeter of about 156.98 and an area of about 1959.4. The ratio is 156.98 × 0.7854 / 19594 ≈
// 0.0063.
double RapportoVolumetricoStaffe(const cWorkPalo& p, double diametroStaffe, double passoStaffe,
                                 const double* diametro, double* passo) {
    if (passo) *passo = passoStaffe;
    double D = diametro ? *diametro : p.diametroTesta;
    // A regular 64-gon of circumradius D/2 offset inwards: its apothem shrinks
    // by the offset.
    const double t = std::tan(Pi / 64.0);
    // The stirrup diameter is converted from mm to cm before it is added to the cover.
    double a = D / 2.0 * std::cos(Pi / 64.0) - (diametroStaffe / 10.0 + p.armatura.copriferro);
    // A core offset that swallows the whole section, or a NaN, gives no confinement.
    if (!(a > 0)) return 0.0;
    // For a regular n-gon with apothem a, the perimeter is 2·n·a·tan(π/n) and the area is
    // n·a²·tan(π/n).
    double perimetro = 2.0 * 64.0 * a * t;
    double area = 64.0 * a * a * t;
    double denominatore = passoStaffe * area;
    if (!(denominatore > 0)) return 0.0;
    double ds = diametroStaffe / 10.0;
    return perimetro * Pi * ds * ds / 4.0 / denominatore;
}

std::unique_ptr<AnalisiSezione> SezioneTratto(const cWorkPalo& p, double D, bool inferiore,
                                              const WORK_STAFFE* staffe) {
    MATERIALE_SEZIONE m;
    // A diameter that is zero, negative or NaN also gives no section.
    if (!MaterialeSezionePalo(p, m) || !(D > 0)) return nullptr;
    auto s = std::make_unique<AnalisiSezione>(D, m, staffe);
    const ARMATURA_PALO& a = p.armatura;
    // A tube ignores the bar layout entirely; the other kinds take the bars and stirrups of the
    // chosen stretch.
    if (p.tipoSezione == SEZIONE_TUBO) {
        s->SetTubolare(a.diametroTubo, a.spessoreTubo);
    } else if (inferiore) {
        s->SetFerriCirconferenza(a.nFerriInf, a.diametroFerriInf, a.diametroStaffeInf, a.copriferro);
    } else {
        s->SetFerriCirconferenza(a.nFerriSup, a.diametroFerriSup, a.diametroStaffeSup, a.copriferro);
    }
    return s;
}

double MomentoUltimo(AnalisiSezione& s, double N) {
    // This traces the limit-state curve along x at constant axial force N. The x force of the last
    // point is taken as the moment.
    auto punti = s.CurvaStatiLimite(cPoint3D(0, 0, N), cPoint3D(1, 0, 0), false);
    if (punti.empty()) return 0.0;
    return std::fabs(punti.back().forze.x);
}

void CalcolaCapacita(cWorkPalo& p) {
    ARMATURA_PALO& a = p.armatura;
    // Example: with 20 mm bars and a maximum spacing of 25, the spacing becomes min(25, 16) = 16.
    if (p.tipoSezione != SEZIONE_TUBO && a.minimiNTC && !a.passoImposto)
        a.passoStaffeSup = std::min(a.passoMaxStaffe, 8.0 * a.diametroFerriSup / 10.0);
    // For a tube, ws keeps its defaults because no confinement is computed.
    WORK_STAFFE ws;
    if (p.tipoSezione != SEZIONE_TUBO)
        ws.rapportoVolumetrico = RapportoVolumetricoStaffe(p, a.diametroStaffeSup, a.passoStaffeSup, nullptr, &ws.passo);
    auto sup = SezioneTratto(p, p.diametroTesta, false, &ws);
    // Without a section, momentoSup and momentoInf keep their previous values.
    if (!sup) return;
    auto primoMomento = [](AnalisiSezione& s) {
        // Without axis positions the contour holds just the two pure-bending
        // points; the first is the stretch's ultimate moment.
        auto contorno = s.ContornoDominio(0);
        return contorno.empty() ? 0.0 : contorno.front().y;
    };
    p.momentoSup = primoMomento(*sup);
    if (a.profonditaCambio > 0) {
        // The lower stretch uses the base diameter only on a tapered pile. It reuses ws, which
        // holds the upper stirrups' ratio.
        double D = p.Rastremato() ? p.diametroBase : p.diametroTesta;
        auto inf = SezioneTratto(p, D, true, &ws);
        // If the lower section cannot be built, it takes the upper moment.
        p.momentoInf = inf ? primoMomento(*inf) : p.momentoSup;
    } else {
        p.momentoInf = p.momentoSup;
    }
}

void InstallaCalcoliPalo() {
    HookCapacitaPalo() = [](cWorkPalo& p) { CalcolaCapacita(p); };
    HookFerriMassimi() = [](const cWorkPalo& p, bool inferiore) {
        // On the larger end of a tapered pile, with the plain cover: the most
        // any section of the stretch could hold.
        const ARMATURA_PALO& a = p.armatura;
        const double D = std::max(p.diametroTesta, p.diametroBase);
        return inferiore ? FerriSullaCirconferenza(D, a.diametroFerriInf, a.diametroStaffeInf, a.copriferro)
                         : FerriSullaCirconferenza(D, a.diametroFerriSup, a.diametroStaffeSup, a.copriferro);
    };
}

std::vector<cPointR> DominioSezionePalo(const cWorkPalo& p, double quota, int nodo, MATERIALE_SEZIONE* materiale,
                                        std::vector<PUNTO_STATO_LIMITE>* curvatura) {
    cArmaturaPalo arm(p, 1, 1.0);
    std::vector<cPointR> dominio = arm.DominioMN(cPointR(0, quota), nullptr);
    if (materiale) MaterialeSezionePalo(p, *materiale);
    if (!curvatura || p.InfinitamenteElastico()) return dominio;
    // With no valid current combination (for example −1), only the domain is returned.
    const RISULTATO_PALO* r = (p.combinazioneCorrente >= 0 &&
                               static_cast<size_t>(p.combinazioneCorrente) < p.risultati.size())
                                  ? &p.risultati[static_cast<size_t>(p.combinazioneCorrente)]
                                  : nullptr;
    if (!r || nodo < 0 || nodo >= r->nodi.nNodi) return dominio;
    // The axial force is component 2 of direction 0 at the node.
    double N = r->nodi.Valore(2, 0, nodo);
    // quota is in cm and the change depth is scaled by 100. Example: a change at 6 with quota 650
    // selects the lower stretch; quota 600 still selects the upper.
    bool inf = p.armatura.profonditaCambio > 0 && p.armatura.profonditaCambio * 100.0 < quota;
    auto s = SezioneTratto(p, p.DiametroAQuota(quota), inf);
    if (!s) return dominio;
    auto punti = s->CurvaStatiLimite(cPoint3D(0, 0, N), cPoint3D(1, 0, 0), false);
    // The points are appended, so whatever the caller already put in `curvatura` is kept.
    curvatura->insert(curvatura->end(), punti.begin(), punti.end());
    return dominio;
}

void CercaCerniera(const cWorkPalo& p, int& combinazione, int& nodo) {
    combinazione = -1;
    nodo = -1;
    // One section, the upper stretch at the head diameter with no stirrups, is used for every
    // node.
    auto s = SezioneTratto(p, p.diametroTesta, false);
    if (!s) return;
    int n = p.Nodi();
    for (size_t c = 0; c < p.risultati.size(); ++c) {
        if (combinazione >= 0 && static_cast<int>(c) != combinazione) continue;
        const RISULTATO_PALO& r = p.risultati[c];
        if (!r.attiva) continue;
        int tipo = p.Descrittore(static_cast<int>(c)).tipo;
        // Every type from COMB_SLEQ to COMB_SLER inclusive is skipped.
        if (tipo >= COMB_SLEQ && tipo <= COMB_SLER) continue;
        for (int d = 0; d < r.nodi.nDir; ++d) {
            // Nodes are scanned up to Nodi(), inclusive, but never beyond the nodes the result
            // holds.
            for (int i = 0; i <= n && i < r.nodi.nNodi; ++i) {
                double M = std::fabs(r.nodi.Valore(0, d, i));
                double Mu = MomentoUltimo(*s, r.nodi.Valore(2, d, i));
                // A moment or a capacity that cannot be shown (a damaged
                // result) is no node that holds: a hinge.
                if (!Raggiunge(Mu, M)) {
                    combinazione = static_cast<int>(c);
                    // The maximum is taken across both directions, so the deepest exceeding node
                    // is kept.
                    nodo = std::max(nodo, i);
                }
            }
        }
    }
}

int VerificaCernieraPlastica(const cWorkPalo& p) {
    if (p.InfinitamenteElastico() || p.tipoSezione != SEZIONE_CA) return 1;
    // The old error is removed first, so a passing pile is left with none recorded.
    RemoveErrore(ERR_CERNIERA_PLASTICA, TIPO_ERRORE_VERIFICA, 0, p.numero + 1);
    int c = -1, i = -1;
    // A material the checks cannot take gives no capacity: a hinge cannot be
    // ruled out, the check fails.
    if (MaterialePaloVerificabile(p)) CercaCerniera(p, c, i);
    else c = 0;
    if (c < 0) return 1;
    AddErrore(ERR_CERNIERA_PLASTICA, TIPO_ERRORE_VERIFICA, 0, p.numero + 1);
    return 0;
}

int AnalisiCombinazione(cWorkPalo& p, int combinazione) {
    // This only stores the index; DominioSezionePalo reads it to pick the axial forces.
    p.combinazioneCorrente = combinazione;
    return 0;
}

int Ricalcola(cWorkPalo& p, double zc, int modo, const COEFFRESISTENZAPALI& coeff) {
    // A zc outside the open range (0, length), including NaN, removes the change depth. A negative
    // zc also makes the reinforcement uniform.
    if (!(zc > 0 && zc < p.lunghezza)) {
        if (zc < 0) p.UniformaArmatura();
        p.armatura.profonditaCambio = 0;
    } else {
        p.armatura.profonditaCambio = zc;
        // On a tapered pile the diameter at the change depth can fit fewer bars than the head. The
        // upper bars are cut down to fit that diameter.
        if (p.Rastremato()) {
            ARMATURA_PALO& a = p.armatura;
            int nMax = NumeroMassimoFerri(p.DiametroAQuota(zc * 100.0), a.diametroFerriSup, a.diametroStaffeSup,
                                          a.copriferro);
            if (a.nFerriSup > nMax) {
                ShowMessage("Il numero massimo di ferri longitudinali nel tratto superiore non può superare le " +
                            std::to_string(nMax) + " unità.\nI ferri in più verranno eliminati.");
                a.nFerriSup = nMax;
            }
        }
    }
    // Mode 2 stops once the change depth is updated; nothing is recomputed.
    if (modo == 2) return 1;
    if (p.InfinitamenteElastico()) return 1;

    int nc = static_cast<int>(p.risultati.size());
    Progress().Show(nc);
    Stopper().Show("Ricalcolo palo");
    // The capacity is recomputed once, before the loop, from the edited reinforcement.
    CalcolaCapacita(p);
    bool detto = false;
    for (int c = 0; c < nc; ++c) {
        Progress().Step(c + 1);
        if (!p.risultati[static_cast<size_t>(c)].attiva) continue;
        Stopper().SetCaption("Ricalcolo palo " + std::to_string(p.numero + 1) + " (comb. " + std::to_string(c + 1) +
                             ")");
        AnalisiCombinazione(p, c);
        if (!detto) {
            ShowMessage(TestoAnalisiNonDisponibile);
            detto = true;
        }
        // A stop request ends the loop. combinazioneCorrente then stays at the last visited
        // combination.
        if (Stopper().Poll()) break;
    }
    // The progress and stop windows are closed on both paths.
    Progress().Hide();
    Stopper().Close();

    bool ok = true;
    if (p.gruppoNormativa > 1) {
        // Once one combination fails, && skips the checks of the rest.
        for (int c = 0; c < nc; ++c) ok = ok && p.VerificaTrasversale(c, coeff);
    } else {
        double richiesto = p.opzPalo ? p.opzPalo->fsTrasversale : 1.0;
        // If MinFattoreSicurezzaTrasversale leaves this unchanged, the second factor passes any
        // requirement up to 10000.
        double secondo = 10000;
        double primo = p.MinFattoreSicurezzaTrasversale(secondo);
        ok = Raggiunge(primo, richiesto) && Raggiunge(secondo, richiesto);
    }
    p.verificaTrasversale = ok ? 1 : 0;
    if (!ok) ShowMessage("Attenzione !!  Portanza trasversale del palo non verificata");
    // The result is always 1; a failed check shows only in verificaTrasversale and the message.
    return 1;
}

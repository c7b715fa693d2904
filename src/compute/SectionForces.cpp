// Strain plane for imposed forces (Newton iteration on the tangent stiffness)
// and the ordered ultimate-state points of a section under an axial force.
#include <algorithm>
#include <cmath>

#include "compute/AnalisiSezione.h"

// Scans every polygon vertex with Deformazione and returns the largest strain. Through vertice and
// poligono it gives the first vertex that reaches that strain, since the test is strict. Through
// minimo it gives the smallest strain, and perPoligono receives one (max, min) pair per polygon,
// appended without clearing. With estremiFerri it also finds the bar strain extremes and, as a
// side effect, writes each bar's linear stress when the set's polygon index is valid.
double AnalisiSezione::EstremiDeformazione(double* ferroMin, double* ferroMax, double* minimo, int* vertice,
                                           int* poligono, std::vector<cPointR>* perPoligono, bool estremiFerri) {
    // With no polygons the result stays -1e300 and both indices stay -1.
    double emax = -1e300, emin = 1e300;
    int vMax = -1, pMax = -1;
    for (int i = 0; i < NumeroPoligoni(); ++i) {
        const cPoligonoSezione& p = poligoni[static_cast<size_t>(i)];
        double pm = -1e300, pn = 1e300;
        for (size_t k = 0; k < p.vertici.size(); ++k) {
            const double e = Deformazione(p.vertici[k].x, p.vertici[k].y);
            if (e > emax) {
                emax = e;
                vMax = static_cast<int>(k);
                pMax = i;
            }
            emin = std::min(emin, e);
            pm = std::max(pm, e);
            pn = std::min(pn, e);
        }
        // A polygon without vertices appends (-1e300, 1e300).
        if (perPoligono) perPoligono->emplace_back(pm, pn);
    }
    double fMin = 0, fMax = 0;
    if (estremiFerri && NumeroFerri() > 0) {
        fMin = 1e300;
        fMax = -1e300;
        for (cFerriSezione& set : ferri) {
            const cPoligonoSezione* p =
                set.poligono >= 0 && set.poligono < NumeroPoligoni() ? &poligoni[static_cast<size_t>(set.poligono)]
                                                                     : nullptr;
            for (FERRO& f : set.ferri) {
                // Bars with area below 0.0001 take no part in the extremes and keep their stress.
                if (f.area < 0.0001) continue;
                const double e = Deformazione(f.posizione.x, f.posizione.y);
                if (p != nullptr)
                    f.tensione = nonLineare == 0 ? p->materiale.n * p->Legge().E * e : p->Legge().Es * e;
                fMin = std::min(fMin, e);
                fMax = std::max(fMax, e);
            }
        }
        // If every bar was skipped, fMin is 1e300 and fMax is -1e300, so both fall back to 0.
        if (fMin > fMax) fMin = fMax = 0;
    }
    if (ferroMin) *ferroMin = fMin;
    if (ferroMax) *ferroMax = fMax;
    if (minimo) *minimo = emin;
    if (vertice) *vertice = vMax;
    if (poligono) *poligono = pMax;
    return emax;
}

// The residual is taken as (N, x moment, y moment) and multiplied by accumulatori, which
// ForzeInterne leaves holding the inverted tangent stiffness. The rows give the constant part
// first and then the two gradients, so they are returned reordered as (x, y, constant) to match
// the layout of deformazione. dimensione is |R·d|, or |R| when no stiffness was accumulated.
cPoint3D AnalisiSezione::CorrezionePiano(cPoint3D R, double& dimensione) const {
    const double* K = accumulatori;
    const double r0 = R.z, r1 = R.x, r2 = R.y;  // (N, first moment, second moment)
    const double dc = K[0] * r0 + K[1] * r1 + K[2] * r2;
    const double da = K[3] * r0 + K[4] * r1 + K[5] * r2;
    const double db = K[6] * r0 + K[7] * r1 + K[8] * r2;
    dimensione = accumulatoriVuoti == 1 ? R.Length() : std::fabs(r0 * dc + r1 * da + r2 * db);
    return cPoint3D(da, db, dc);
}

// Newton loop: internal forces on the current plane, residual, correction, repeat. It converges
// when |R| < 1e-5|F| or when dimensione drops below the threshold set at step 0. Any break other
// than convergence returns false, with deformazione left at its last step.
bool AnalisiSezione::PianoPerForze(cPoint3D F, int* iterazioni) {
    constexpr int kMassimo = 1500;
    const double tolR = 1e-5 * F.Length();
    double soglia = 0;
    bool convergente = false;
    int k = 0;
    for (; k < kMassimo; ++k) {
        const cPoint3D interne = ForzeInterne();
        const cPoint3D R = F - interne;
        double dimensione = 0;
        const cPoint3D d = CorrezionePiano(R, dimensione);
        // A residual that no correction can reduce (a section without
        // stiffness) is a failure, never a converged plane.
        const bool bloccato = d.x == 0.0 && d.y == 0.0 && d.z == 0.0 && R.Length() > tolR;
        if (k == 0) {
            // The threshold is relative to the first step, e.g. a first dimensione of 1e3 gives
            // 1e-12; the floor 1e-16 covers a zero first measure.
            soglia = std::max(1e-15 * dimensione, 1e-16);
            if (bloccato) break;
        } else if (bloccato) {
            break;
        } else if (dimensione < soglia || R.Length() < tolR) {
            convergente = true;
            break;
        }
        // After four steps, a growing measure is taken as divergence.
        if (k > 3 && dimensione > 1e12) break;
        deformazione += d;
        if (nonLineare == 1) {
            double ferroMin = 0, minimo = 0;
            int pol = -1;
            const double massimo = EstremiDeformazione(&ferroMin, nullptr, &minimo, nullptr, &pol, nullptr, true);
            const cCaratteristiche* l = Legge(pol);
            const MATERIALE_SEZIONE* m = Materiale(pol);
            if (l != nullptr && m != nullptr) {
                const double trazione = m->tipo == SEZIONE_CALCESTRUZZO ? ferroMin : minimo;
                // The strain limits are those of the polygon holding the peak vertex strain. For
                // concrete the tension side is judged by the bars' smallest strain, otherwise by
                // the smallest vertex strain.
                if (massimo > l->eps_2 || trazione < l->eps_4) break;
            }
        }
    }
    // A failed search reports kMassimo, not the step where it stopped.
    if (iterazioni) *iterazioni = convergente ? k : kMassimo;
    return convergente;
}

// For each polygon that is not a hole, and each code in the order 2, 1, 3 (code 2 only when some
// polygon is concrete), PianoLimite seeks the limit plane at the axial force forze.z. Points are
// accepted in the order PianoLimite finds them.
std::vector<PUNTO_STATO_LIMITE> AnalisiSezione::PuntiStatoLimite(int indice, int o, cPoint3D forze, bool primo) {
    std::vector<PUNTO_STATO_LIMITE> punti;
    yLim.emplace();
    // The points of a path differ in the bending component: the other force
    // component is held at 0 by the search.
    const int j = indice == 0 ? 1 : 0;
    cPoint3D ultimo;
    bool calcestruzzo = false;
    for (const cPoligonoSezione& p : poligoni) calcestruzzo |= p.materiale.tipo == SEZIONE_CALCESTRUZZO;
    for (int ip = 0; ip < NumeroPoligoni(); ++ip) {
        if (poligoni[static_cast<size_t>(ip)].IsForo()) continue;
        yLim->filtro = ip;
        for (int codice : {2, 1, 3}) {
            if (codice == 2 && !calcestruzzo) continue;
            yLim->codice = codice;
            int ok = 0;
            const PUNTO_DOMINIO d = PianoLimite(forze.z, 0.0, indice, ok, o);
            // Only the previously accepted point is compared here; earlier ones are checked by the
            // duplicate test below.
            if (!ok || (d.forze - ultimo).Length() < 1.0) continue;
            PUNTO_STATO_LIMITE s;
            s.forze = d.forze;
            s.deformazione = d.deformazione;
            s.asse1 = d.asse1;
            s.asse2 = d.asse2;
            s.distanzaMassima = d.dmax;
            s.deformazioneMassima = d.deformazioneMassima;
            s.deformazioneFerri = d.deformazioneFerri;
            bool doppio = false;
            for (const PUNTO_STATO_LIMITE& q : punti)
                if (std::fabs(q.forze[j] - s.forze[j]) < 0.001 &&
                    std::fabs(q.deformazione[j] - s.deformazione[j]) < 1e-5)
                    doppio = true;
            if (doppio) continue;
            s.codice = static_cast<int16_t>(codice);
            punti.push_back(s);
            // The vector is re-sorted after each insertion, keeping it ordered by
            // |deformazione[j]| with ties in insertion order.
            std::stable_sort(punti.begin(), punti.end(), [j](const PUNTO_STATO_LIMITE& a, const PUNTO_STATO_LIMITE& b) {
                return std::fabs(a.deformazione[j]) < std::fabs(b.deformazione[j]);
            });
            ultimo = d.forze;
            if (primo) break;
        }
    }
    // The filter and code are cleared so that later PianoLimite calls are not restricted.
    yLim.reset();
    // The point with the largest |deformazione[j]| gets code 5 in place of its own.
    if (!punti.empty()) punti.back().codice = 5;
    return punti;
}

namespace {
// Takes the first nonzero component: (0, -2, 5) gives indice 1 and o -1, while an all-zero
// direction gives 0 and 1.
void AsseDaDirezione(cPoint3D direzione, int& indice, int& o) {
    indice = 0;
    o = 1;
    for (int k = 0; k < 3; ++k) {
        if (direzione[k] != 0.0) {
            indice = k;
            o = direzione[k] > 0 ? 1 : -1;
            return;
        }
    }
}
}  // namespace

std::vector<PUNTO_STATO_LIMITE> AnalisiSezione::PercorsoStatiLimite(cPoint3D forze, cPoint3D direzione) {
    int i, o;
    AsseDaDirezione(direzione, i, o);
    return PuntiStatoLimite(i, o, forze, false);
}

std::vector<PUNTO_STATO_LIMITE> AnalisiSezione::PrimoStatoLimite(cPoint3D forze, cPoint3D direzione) {
    int i, o;
    AsseDaDirezione(direzione, i, o);
    SospendiZone(0, false);
    // Runs between SospendiZone(0, false) and SospendiZone(0, true), and keeps at most one point
    // per polygon.
    std::vector<PUNTO_STATO_LIMITE> punti = PuntiStatoLimite(i, o, forze, true);
    SospendiZone(0, true);
    return punti;
}

std::vector<PUNTO_STATO_LIMITE> AnalisiSezione::CurvaStatiLimite(cPoint3D forze, cPoint3D direzione, bool inverti) {
    std::vector<PUNTO_STATO_LIMITE> punti = PercorsoStatiLimite(forze, direzione);
    // Reversed, the order runs from the largest to the smallest |deformazione[j]|, so the code-5
    // point comes first.
    if (inverti && punti.size() >= 2) std::reverse(punti.begin(), punti.end());
    return punti;
}

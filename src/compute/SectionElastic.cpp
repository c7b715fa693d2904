// Elastic (homogenised) and cracked-section stresses: strain plane under the
// acting forces, neutral axis, extreme stresses, shear stress by the
// generalised Jourawski rule, principal stresses; stresses of a steel tube.
#include <algorithm>
#include <cmath>

#include "compute/AnalisiSezione.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// One clipping pass on the values f (kept where f >= 0 when sopra, <= 0
// otherwise), the values travelling with the vertices.
int TagliaValori(const std::vector<cPointR>& v, const std::vector<double>& f, bool sopra, std::vector<cPointR>& ov,
                 std::vector<double>& of, const std::vector<double>* g = nullptr, std::vector<double>* og = nullptr) {
    ov.clear();
    of.clear();
    if (og) og->clear();
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const double fi = std::fabs(f[i]) < 1e-12 ? 0.0 : f[i];
        const double fj = std::fabs(f[j]) < 1e-12 ? 0.0 : f[j];
        if (sopra ? fi >= 0 : fi <= 0) {
            ov.push_back(v[i]);
            of.push_back(fi);
            if (g) og->push_back((*g)[i]);
        }
        if (fi * fj < 0) {
            const double t = fi / (fi - fj);
            ov.push_back(v[i] + (v[j] - v[i]) * t);
            of.push_back(0.0);
            if (g) og->push_back((*g)[i] + ((*g)[j] - (*g)[i]) * t);
        }
    }
    return static_cast<int>(ov.size());
}

// Length of the stretch of the line P1 -> P2 inside polygon i (the first
// pair of crossings along the line whose midpoint lies inside); 0 for none.
double CordaNelPoligono(const AnalisiSezione& s, int i, cPointR P1, cPointR P2) {
    cPointR e1, e2;
    if (!s.CordaPoligono(i, P1, P2, e1, e2)) return 0;
    return (e2 - e1).Length();
}

}  // namespace

// The two moment components are multiplied by 100 before the strain plane is sought, while the
// axial force goes in as is. When PianoPerForze fails, r is returned as constructed, with no
// stresses filled in. On every return nonLineare is set to 1, not back to the value it had before
// the call.
RISULTATO_ELASTICO AnalisiSezione::StatoElastico(cPoint3D forze, bool leggiMateriale) {
    nonLineare = leggiMateriale ? 1 : 0;
    calcolaRigidezze = 1;
    deformazione = cPoint3D();
    const cPoint3D F(100 * forze.x, 100 * forze.y, forze.z);
    RISULTATO_ELASTICO r;
    if (PianoPerForze(F)) {
        r.ok = 1;
        r.deformazione = deformazione;
        r.profondita = AsseNeutro(r.asse1, r.asse2, r.parzializzata);
        TensioniSezione(r);
    }
    nonLineare = 1;
    return r;
}

// Works on the strains at the vertices of the first polygon only. Those vertices are taken
// relative to the centroid, so the two axis points are shifted back by baricentro at the end.
double AnalisiSezione::AsseNeutro(cPointR& a1, cPointR& a2, int& parzializzata) {
    const std::vector<cPointR>& v = poligoni.front().vertici;
    const size_t n = v.size();
    thread_local std::vector<double> e;
    e.resize(n);
    double emax = -1e300, emin = 1e300;
    size_t vMax = 0;
    for (size_t k = 0; k < n; ++k) {
        e[k] = Deformazione(v[k].x, v[k].y);
        if (e[k] > emax) {
            emax = e[k];
            vMax = k;
        }
        emin = std::min(emin, e[k]);
    }
    // With a spread of strain under 1e-7 there is no usable zero line. The axis is placed at y =
    // ±1e7, positive when no vertex strain is positive, and that same value is returned as the
    // depth.
    if (emax - emin < 1e-7) {
        const double s = emax <= 0 ? 1.0 : -1.0;
        a1 = cPointR(-100, s * 1e7);
        a2 = cPointR(100, s * 1e7);
        parzializzata = 0;
        return s * 1e7;
    }
    // The section counts as partialised only when the extreme vertex strains have opposite signs.
    parzializzata = emin * emax < 0 ? 1 : 0;
    thread_local std::vector<cPointR> punti;
    punti.clear();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const double e1 = e[i], e2 = e[j];
        // An edge with equal strain at both ends runs parallel to the zero line and gives no
        // crossing.
        if (std::fabs(e2 - e1) < 1e-7) continue;
        // A vertex already at zero strain is taken itself. An edge ending at zero strain adds
        // nothing here, because the next edge adds that vertex as its start.
        if (std::fabs(e1) < 1e-10) {
            punti.push_back(v[i]);
        } else if (std::fabs(e2) >= 1e-10 && (v[j] - v[i]).Length() >= 1e-6) {
            // On the zero-strain line, possibly beyond the edge.
            punti.push_back(v[i] + (v[j] - v[i]) * (-e1 / (e2 - e1)));
        }
    }
    // Fewer than two points more than 0.01 apart define no line, and the depth is 0.
    if (punti.size() < 2) return 0;
    size_t secondo = 0;
    for (size_t k = 1; k < punti.size() && secondo == 0; ++k)
        if ((punti[k] - punti[0]).Length() > 0.01) secondo = k;
    if (secondo == 0) return 0;
    // If the first two distinct points share their x, the line is vertical and the points are
    // sorted by y; otherwise by x. Either way, front and back are the two ends of the line.
    const bool perY = std::fabs(punti[secondo].x - punti[0].x) < 0.001;
    std::sort(punti.begin(), punti.end(), [perY](const cPointR& a, const cPointR& b) {
        return perY ? a.y < b.y : a.x < b.x;
    });
    cPointR p1 = punti.front(), p2 = punti.back();
    const cPointR u = (p2 - p1) / (p2 - p1).Length();
    // The cross product with the unit direction is the signed distance of the most strained vertex
    // from the line. Swapping the ends puts that vertex on the left, so the returned depth is
    // positive.
    double d = u.Cross(v[vMax] - p1);
    if (d <= 0) {
        std::swap(p1, p2);
        d = -d;
    }
    a1 = p1 + baricentro;
    a2 = p2 + baricentro;
    return d;
}

void AnalisiSezione::TensioniSezione(RISULTATO_ELASTICO& r) {
    double fMin = 0, fMax = 0, emin = 0;
    int pol = 0;
    std::vector<cPointR> perPoligono;
    const double emax = EstremiDeformazione(&fMin, &fMax, &emin, nullptr, &pol, &perPoligono, true);
    // A negative polygon index from EstremiDeformazione falls back to the first polygon.
    if (pol < 0) pol = 0;
    const cPoligonoSezione& p = poligoni[static_cast<size_t>(pol)];
    const double E = p.Legge().E;
    const bool cls = p.materiale.tipo == SEZIONE_CALCESTRUZZO;
    // For concrete, a negative strain gives E times the strain scaled by fattoreTrazione when
    // zones are set. Any other material uses Es.
    auto tensioneMinima = [](const cPoligonoSezione& q, double e) {
        if (q.materiale.tipo == SEZIONE_CALCESTRUZZO) {
            double s = q.Legge().E * e;
            if (e < 0 && q.materiale.zone != 0) s *= q.materiale.fattoreTrazione;
            return s;
        }
        return q.Legge().Es * e;
    };
    r.sigmaCMax = E * emax;
    r.sigmaCMin = tensioneMinima(p, emin);

    // Bar stresses are read when the governing polygon is concrete or, with different materials,
    // when any polygon has opzionePoligono 0.
    bool ferriValutati = cls;
    const bool diversi = MaterialiDiversi() == 1;
    if (diversi)
        for (const cPoligonoSezione& q : poligoni) ferriValutati |= q.opzionePoligono == 0;
    if (ferriValutati) {
        double mn = 1e300, mx = -1e300;
        for (const cFerriSezione& set : ferri)
            for (const FERRO& f : set.ferri) {
                if (f.escluso != 0) continue;
                mn = std::min(mn, f.tensione);
                mx = std::max(mx, f.tensione);
            }
        // With every bar excluded, mn stays above mx and both bar stresses are set to 0.
        r.sigmaFMin = mn <= mx ? mn : 0.0;
        r.sigmaFMax = mn <= mx ? mx : 0.0;
    }
    const cPoligonoSezione& p0 = poligoni.front();
    const double e0 = Deformazione(0, 0);
    // The stress at the origin, which is the centroid, uses the first polygon's E. The tension
    // factor applies at a strain of zero or below.
    r.sigmaBaricentro = p0.Legge().E * e0 * (e0 <= 0 ? p0.materiale.fattoreTrazione : 1.0);

    r.materiali.Clear();
    if (diversi) {
        for (size_t i = 0; i < poligoni.size() && i < perPoligono.size(); ++i) {
            const cPoligonoSezione& q = poligoni[i];
            RISULTATO_MATERIALE m;
            m.tipo = q.materiale.tipo;
            m.tensioneMassima = q.Legge().E * perPoligono[i].x;
            m.tensioneMinima = tensioneMinima(q, perPoligono[i].y);
            m.resistenza = q.materiale.tipo == SEZIONE_CALCESTRUZZO ? q.materiale.Rck : q.materiale.fyk;
            r.materiali.Add(m);
        }
    }
}

double AnalisiSezione::TensioneTangenziale(const cPoint3D* piano, cPointR P1, cPointR P2, cPointR V,
                                           double& larghezza) {
    // A given plane is loaded and ForzeInterne runs with nonLineare at 0 to refill the
    // accumulators. Afterwards nonLineare is restored, but deformazione keeps the new plane.
    if (piano != nullptr) {
        const int nl = nonLineare;
        deformazione = *piano;
        nonLineare = 0;
        calcolaRigidezze = 1;
        ForzeInterne();
        nonLineare = nl;
    }
    const double* K = accumulatori;
    // gc, ga and gb define a linear field gc + ga x + gb y. Si below is E times its integral over
    // the cut part, since A, S1 and S2 are the integrals of 1, x and y.
    const double gc = -(K[1] * V.x + K[2] * V.y);
    const double ga = -(K[4] * V.x + K[5] * V.y);
    const double gb = -(K[7] * V.x + K[8] * V.y);

    larghezza = 0;
    // The width starts as the chord of the line in polygon 0. With no chord there, both width and
    // stress are 0.
    double b = CordaNelPoligono(*this, 0, P1, P2);
    if (b <= 0) return 0;
    const cPointR d = P2 - P1;
    const cPointR u = d / d.Length();
    double S = 0;
    // Scratch outlines kept from call to call (no allocation per node).
    thread_local std::vector<double> dist, eps, of, oe, epsParte;
    thread_local std::vector<cPointR> parte, comp;
    for (size_t ip = 0; ip < poligoni.size(); ++ip) {
        const cPoligonoSezione& p = poligoni[ip];
        const size_t n = p.vertici.size();
        dist.resize(n);
        eps.resize(n);
        for (size_t k = 0; k < n; ++k) {
            // dist is the signed distance from the line, positive on its left. The strain of each
            // vertex is carried through the clipping so the cut part can be split by sign.
            dist[k] = u.Cross(p.vertici[k] - P1);
            eps[k] = Deformazione(p.vertici[k].x, p.vertici[k].y);
        }
        // The part beyond the chord: on its left.
        if (TagliaValori(p.vertici, dist, true, parte, of, &eps, &epsParte) < 3) {
            // A further polygon with nothing beyond the chord still narrows the width by its own
            // chord.
            if (ip > 0) b -= CordaNelPoligono(*this, static_cast<int>(ip), P1, P2);
            continue;
        }
        // Polygon 0 always counts as +1; the others take the sign of their area.
        const double orientamento = ip == 0 ? 1.0 : (p.Area() < 0 ? -1.0 : 1.0);
        double A = 0, S1 = 0, S2 = 0;
        auto somma = [&](const std::vector<cPointR>& q, double w) {
            const IntegraliArea I = IntegraArea(q.data(), static_cast<int>(q.size()));
            A += w * I.A;
            S1 += w * I.x;
            S2 += w * I.y;
        };
        if (p.materiale.tipo == SEZIONE_CALCESTRUZZO) {
            // The compressed part of concrete counts in full. The tensile part counts only with
            // zones set, and then weighted by fattoreTrazione.
            if (TagliaValori(parte, epsParte, true, comp, oe) >= 3) somma(comp, 1.0);
            if (p.materiale.zone != 0 && TagliaValori(parte, epsParte, false, comp, oe) >= 3)
                somma(comp, p.materiale.fattoreTrazione);
            // Bars of polygon 0 on the cut side are added with weight n, so the main polygon is
            // homogenised.
            if (ip == 0) {
                for (const cFerriSezione& set : ferri) {
                    if (set.poligono != 0) continue;
                    for (const FERRO& f : set.ferri) {
                        if (f.escluso != 0 || u.Cross(f.posizione - P1) < 0) continue;
                        A += p.materiale.n * f.area;
                        S1 += p.materiale.n * f.area * f.posizione.x;
                        S2 += p.materiale.n * f.area * f.posizione.y;
                    }
                }
            }
        } else {
            somma(parte, 1.0);
        }
        const double Si = orientamento * p.Legge().E * (A * gc + S1 * ga + S2 * gb);
        if (ip == 0) {
            S += Si;
        } else {
            // Every further polygon counts as a hole in the shear rule.
            S -= Si;
            b -= CordaNelPoligono(*this, static_cast<int>(ip), P1, P2);
        }
    }
    larghezza = b;
    return b != 0 ? S / b : 0.0;
}

RISULTATO_ELASTICO AnalisiSezione::TensioniElastiche(cPoint3D forze, cPointR taglio) {
    RISULTATO_ELASTICO r = StatoElastico(forze);
    // A shear whose squared length is under 1 leaves tau and the principal stresses as
    // StatoElastico returned them.
    if (!r.ok || taglio.SquaredLength() < 1) return r;
    cPointR dir = r.asse2 - r.asse1;
    const double lAsse = dir.Length();
    // Chords run parallel to the neutral axis; an axis shorter than 1e-4 falls back to the x
    // direction.
    const cPointR u = lAsse > 1e-4 ? dir / lAsse : cPointR(1, 0);
    std::vector<cPointR> origini;
    if (r.parzializzata == 1 && lAsse > 1e-4) origini.push_back(r.asse1 - baricentro);
    const std::vector<cPointR>& v = poligoni.front().vertici;
    std::vector<cPointR> compresso(2 * v.size() + 2);
    // Keeps the part of the first polygon with strain between 0 and 1e30, i.e. the compressed
    // part, whose centroid becomes one of the trial chord origins.
    const int nc = TagliaPerDeformazione(static_cast<int>(v.size()), v.data(), 0.0, 1e30, compresso.data(), nullptr);
    if (nc > 2) {
        const IntegraliArea I = IntegraArea(compresso.data(), nc);
        if (I.A != 0) origini.push_back(cPointR(I.x / I.A, I.y / I.A));
    }
    origini.push_back(cPointR(0, 0));
    double migliore = -1;
    // Each candidate chord (through the neutral axis when partialised, through the compressed
    // centroid, through the centroid) is tried. The one with the largest |tau| times width, i.e.
    // the largest shear flow, is kept.
    for (const cPointR& o : origini) {
        double b = 0;
        const double t = TensioneTangenziale(nullptr, o, o + u, taglio, b);
        if (std::fabs(t) * b > migliore) {
            migliore = std::fabs(t) * b;
            r.tau = t;
            r.larghezzaTaglio = b;
        }
    }
    const double s = r.sigmaBaricentro;
    // Principal stresses of sigma and tau. For example, s = -6 and tau = 4 give q = 10, hence
    // sigmaII = -8 and sigmaI = 2.
    const double q = std::sqrt(s * s + 4 * r.tau * r.tau);
    r.sigmaII = (s - q) / 2;
    r.sigmaI = (s + q) / 2;
    return r;
}

int TensioniTubo(double De, double t, double M, double N, double T, double fy, double& sigma, double& tau,
                 double& sigmaId) {
    // Annular tube of outer diameter De and wall t. For De = 100 and t = 5, Di = 90 and A = π·475
    // ≈ 1492.
    const double Di = De - 2 * t;
    const double A = kPi * (De * De - Di * Di) / 4;
    const double I = (De * De * De * De - Di * Di * Di * Di) * kPi / 64;
    // Bending stress at the outer fibre, with M multiplied by 100 as in StatoElastico. sigma takes
    // the larger magnitude of axial stress minus or plus it.
    const double m = 100 * M / I * De / 2;
    sigma = std::max(std::fabs(N / A - m), std::fabs(N / A + m));
    // (De − t)/2 is the mean radius, so tau is T over π·r·t, which is twice the mean shear over
    // the wall area.
    tau = T / ((De - t) / 2 * kPi * t);
    sigmaId = std::sqrt(sigma * sigma + 3 * tau * tau);
    // The check passes only when sigma and the von Mises stress stay below fy and tau stays within
    // 0.577 fy, about fy/√3.
    return (sigma < fy && tau <= 0.577 * fy && sigmaId < fy) ? 1 : 0;
}

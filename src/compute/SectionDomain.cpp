// The ultimate N-M resistance domain of a section: a neutral axis parallel to
// the top edge swept across the section, compressed side above and then
// below, each position at its ultimate limit configuration, with the
// pure-tension point, the points at the pure-compression limit and the
// pure-bending points; its closed contour; and the stress-limited domain
// from the elastic stresses.
#include <cmath>

#include "compute/Dominio.h"
#include "core/Sinks.h"

namespace {

// d.Length() < r (r > 0), with the square root taken only near r: away
// from it the squared length decides the same way.
inline bool PiuCorto(cPointR d, double r) {
    const double q = d.x * d.x + d.y * d.y, r2 = r * r;
    if (q < 0.99 * r2) return true;
    if (q > 1.01 * r2) return false;
    return d.Length() < r;
}

// d.Length() >= r in the same way (false for a length that is not a number,
// as the comparison is).
inline bool NonPiuCorto(cPointR d, double r) {
    const double q = d.x * d.x + d.y * d.y, r2 = r * r;
    if (q > 1.01 * r2) return true;
    if (q < 0.99 * r2) return false;
    return d.Length() >= r;
}

}  // namespace

int cDominio::Inserisci(const PUNTO_DOMINIO& p) {
    const cPointR P = NM(p);
    const int n = Count();
    if (n == 0) return 0;
    // Each point is compared with P once: the first as the start of the
    // first edge, every one as the end of an edge (the start of the next
    // edge has been compared as the end of the one before).
    cPointR fine = NM(punti.front());
    if (PiuCorto(P - fine, 10)) return 0;
    for (int i = 0; i < n; ++i) {
        const cPointR a = fine;
        const cPointR b = NM(punti[static_cast<size_t>(i + 1 < n ? i + 1 : 0)]);
        if (PiuCorto(P - b, 10)) return 0;
        fine = b;
        // Origin + t P = a + u (b - a), both within their segments.
        const cPointR e = b - a;
        const double det = P.Cross(e);
        if (det == 0) continue;
        // Most edges lie far from the segment: a quotient beyond 2 in size
        // rejects the edge as the rounded one would, without the divisions.
        const double nt = a.Cross(e), nu = a.Cross(P), limite = 2 * std::fabs(det);
        if (std::fabs(nt) > limite || std::fabs(nu) > limite) continue;
        const double t = nt / det;
        const double u = nu / det;
        if (t < -1e-12 || t > 1 + 1e-12 || u < -1e-12 || u > 1 + 1e-12) continue;
        if (t <= 0) continue;  // the crossing must lie on p's side of the origin
        const int pos = (i + 1) % n;
        punti.insert(punti.begin() + pos, p);
        return i + 1;
    }
    return 0;
}

void AnalisiSezione::LimitiAssiali(cPointR& m) {
    m = cPointR(0, 0);
    nMax = nMin = 0;
    if (NumeroPoligoni() == 1 && poligoni.front().materiale.tipo != SEZIONE_CALCESTRUZZO) {
        nMax = proprieta.area * -poligoni.front().Legge().f_yt;
        nMin = -nMax;
        return;
    }
    for (const cPoligonoSezione& p : poligoni) {
        const double A = p.Area();
        if (p.materiale.tipo == SEZIONE_CALCESTRUZZO) {
            nMax += 0.8 * A * p.Legge().f_c;
        } else {
            const double fyd = -p.Legge().f_yt;
            nMax += A * fyd;
            nMin -= A * fyd;
        }
    }
    for (size_t j = 0; j < ferri.size(); ++j) {
        const cFerriSezione& set = ferri[j];
        const cCaratteristiche* l = Legge(set.poligono);
        if (l == nullptr) continue;
        const double fyd = -l->f_yt;
        for (const FERRO& f : set.ferri) {
            if (f.escluso != 0) continue;
            const double F = -fyd * f.area;
            m += f.posizione * F;
            nMin += F;
        }
        nMax += fyd * AreaFerri(static_cast<int>(j));
    }
}

double AnalisiSezione::PassoDominio(const cCaratteristiche& legge, double altezza, double profondita,
                                    double& passo) const {
    passo = altezza / (nPassi > 1 ? nPassi - 1 : 1);
    if (profondita == 0) return 1e20;
    return profondita * legge.eps_2 / (legge.eps_2 + 0.01);
}

// The limit point of the axis A B moved by t, as a value the points of a
// domain can be built from.
struct AnalisiSezione::Spostato {
    AnalisiSezione& s;
    cPointR A, B;
    double t;
    int o;
    operator PUNTO_DOMINIO() const { return s.PuntoSpostato(A, B, t, o); }
};

void AnalisiSezione::CostruisciDominio(cDominio& dominio, double nAggiuntivo, bool puntoAggiuntivo) {
    const cPointR A(minimo.x, massimo.y), B(massimo.x, massimo.y);
    // The zones and the bars stay as they are until the domain is done.
    PreparaCostantiDominio();
    struct Rilascia {
        AnalisiSezione& sezione;
        ~Rilascia() { sezione.RilasciaCostantiDominio(); }
    } rilascia{*this};
    yLim.emplace();
    yLim->codice = 3;
    asse1 = A;
    asse2 = B;
    CalcolaYLim();
    const cCaratteristiche* legge = Legge(yLim->poligonoMax);
    if (legge == nullptr) legge = &poligoni.front().Legge();
    double passo = 0;
    const double xLim = PassoDominio(*legge, yLim->altezza, yLim->profondita, passo);
    int ok = 0;

    if (nPassi == 0) {
        for (int o : {1, -1}) {
            const PUNTO_DOMINIO p =
                varianteSnervamento == 1 ? CercaAsseSnervamento(0.0, A, B, o, ok) : CercaAsse(0.0, A, B, o, ok);
            if (ok) dominio.Aggiungi(p);
        }
        if (dominio.Count() == 1) ShowMessage("Errore dominio");
        yLim.reset();
        return;
    }

    // Two passes of nPassi + 4 axis positions, the two points at each end
    // and those inserted afterwards.
    dominio.punti.reserve(static_cast<size_t>(dominio.Count() + 2 * (nPassi + 4) + 8));
    cPointR m;
    LimitiAssiali(m);
    PUNTO_DOMINIO trazione;
    trazione.forze = cPoint3D(0.01 * m.x, 0.01 * m.y, nMin);
    trazione.dmax = -1000;
    trazione.deformazioneFerri = -0.01;
    trazione.nFerri = nMin;
    dominio.Aggiungi(trazione);

    const int32_t codice = varianteSnervamento == 1 ? 2 : 3;
    for (int o : {1, -1}) {
        double t = -3 * passo;
        bool inserito = false;
        for (int i = 0; i <= nPassi + 3; ++i) {
            t += passo;
            if (t > xLim && !inserito) {
                t = xLim;
                inserito = true;
            }
            yLim->codice = codice;
            // Built in its place at the end of the domain (the vector asks
            // Spostato for the point, which is PuntoSpostato's result
            // itself), and taken back when beyond the axial limit.
            const PUNTO_DOMINIO& p = dominio.punti.emplace_back(Spostato{*this, A, B, t, o});
            if (p.forze.z <= nMax) continue;
            dominio.punti.pop_back();
            if (o == 1) {
                for (int oo : {1, -1}) {
                    const PUNTO_DOMINIO q = CercaAsse(nMax, A, B, oo, ok);
                    if (ok) dominio.Aggiungi(q);
                }
                break;
            }
        }
    }

    for (int o : {1, -1}) {
        const PUNTO_DOMINIO p = CercaAsse(0.0, A, B, o, ok);
        if (ok) dominio.Inserisci(p);
    }
    if (puntoAggiuntivo) {
        for (int o : {1, -1}) {
            const PUNTO_DOMINIO p = CercaAsse(nAggiuntivo, A, B, o, ok);
            if (ok) dominio.Inserisci(p);
        }
    }
    yLim.reset();
}

std::vector<cPointR> AnalisiSezione::ContornoDominio(int passi, double nAggiuntivo, bool puntoAggiuntivo) {
    SospendiZone(0, false);
    nPassi = passi;
    cDominio dominio(0);
    CostruisciDominio(dominio, nAggiuntivo, puntoAggiuntivo);
    SospendiZone(0, true);

    std::vector<cPointR> contorno;
    contorno.reserve(dominio.punti.size());
    for (const PUNTO_DOMINIO& p : dominio.punti) {
        const cPointR P = cDominio::NM(p);
        if (contorno.empty() || NonPiuCorto(P - contorno.back(), 10)) contorno.push_back(P);
    }
    if (!contorno.empty() && PiuCorto(contorno.back() - contorno.front(), 1)) contorno.pop_back();
    return contorno;
}

std::vector<cPointR> AnalisiSezione::DominioElastico(double sigmaC, double sigmaS, int c) {
    std::vector<cPointR> punti;
    const double N0 = proprieta.areaFerri * sigmaS;
    double dN = 2 * N0 / 12 / (c + 1);
    double inizio = -N0;
    if (c != 0) {
        inizio = N0;
        dN = -dN;
    }
    const double h = massimo.y - minimo.y;
    for (int k = c; k <= 1; ++k) {
        const double segno = k == 0 ? -1.0 : 1.0;
        punti.emplace_back(inizio, 0.0);
        for (int j = 1; j <= 12 * (c + 1) - 1; ++j) {
            const double N = inizio + j * dN;
            double lo = 10 * segno, hi = 2 * segno * 0.01 * h * N0;
            bool convergente = false;
            double M = 0;
            for (int valutazioni = 0; valutazioni <= 5000; ++valutazioni) {
                M = (lo + hi) / 2;
                const RISULTATO_ELASTICO r = StatoElastico(cPoint3D(0, M, N));
                const double s = r.sigmaCMax, s1 = r.sigmaFMin, s2 = r.sigmaFMax;
                const bool dentro = s < sigmaC && std::fabs(s1) < sigmaS && std::fabs(s2) < sigmaS;
                if (dentro)
                    lo = M;
                else
                    hi = M;
                if (std::fabs(s - sigmaC) < 0.001 || std::fabs(std::fabs(s1) - sigmaS) < 0.01 ||
                    std::fabs(std::fabs(s2) - sigmaS) < 0.01) {
                    convergente = true;
                    break;
                }
            }
            if (convergente) punti.emplace_back(N, M);
        }
        dN = -dN;
        inizio = N0;
    }
    if (c != 0) punti.emplace_back(-N0, 0.0);
    return punti;
}

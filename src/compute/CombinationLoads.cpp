/*
 * Builds the resultant of one calculation combination on a shallow foundation or an embankment,
 * then spreads it as forces on the load elements. CaricoCombinazione sums each load scaled by its
 * combination factor, and Completa derives the eccentricities, the inclination and T.
 * CalcolaForzeElementi first brings the element grid in line with the options, then solves a
 * no-tension pressure solid and gives each element its area times the pressure. On an embankment
 * the forces accumulate: each section part adds its own factored self-weight over its x range, and
 * the top load then adds a spread over the diffusion limits.
 */
#include "compute/CombinationLoads.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "compute/PressureSolid.h"
#include "core/Polygon.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "model/SeismicData.h"

namespace {

constexpr double RadToDeg = 57.29577951308232;

void Completa(cCarico& r) {
    // N is clamped to at least 1, so a zero or negative N' does not divide by zero. For example,
    // N' 100 with My' 20 gives ex 0.2, and Mx' 30 gives ey -0.3.
    const double n = std::max(r.NP, 1.0);
    r.ex = r.MyP / n;
    r.ey = -r.MxP / n;
    r.inclinazione = r.Ty == 0 ? 90.0 : std::atan(r.Tx / r.Ty) * RadToDeg;
    r.T = std::sqrt(r.Tx * r.Tx + r.Ty * r.Ty);
}

cCarico Vuoto() {
    cCarico r;
    r.Init();
    r.inclinazione = 0;
    return r;
}

const COMBINAZIONE* Combinazione(const Progetto& p, int c) {
    if (c < 0 || c >= static_cast<int>(p.combinazioniCalcolo.size())) return nullptr;
    return &p.combinazioniCalcolo[static_cast<size_t>(c)];
}

// Adds dx dy p to the elements of [xa, xb] (the scan stops at the first
// element beyond xb), p from the plane at (x - xc, 0).
void Distribuisci(std::vector<ELEMENTO_FONDAZIONE>& el, const cSolidoPressione& s, double xa, double xb, double xc,
                  bool daSinistra, bool finoADestra) {
    for (ELEMENTO_FONDAZIONE& e : el) {
        const double x = e.centro.x;
        // The scan relies on the elements lying in ascending x, as ElementiStriscia builds them.
        // Elements before xa are skipped, while the first element beyond xb ends the scan.
        if (finoADestra && x > xb) break;
        if (daSinistra && x < xa) continue;
        const double pr = std::max(0.0, s.PressioneInPunto(cPointR(x - xc, 0)));
        e.forza += e.dx * e.dy * pr;
    }
}

cSolidoPressione Risolto(double w, double l, const cPoint3D& carichi) {
    const cPointR base[4] = {cPointR(0, 0), cPointR(w, 0), cPointR(w, l), cPointR(0, l)};
    cSolidoPressione s(base, 4, carichi);
    s.RisolviSolido();
    return s;
}

// A strip of width B cut across into nB elements of unit length, at depth z.
std::vector<ELEMENTO_FONDAZIONE> ElementiStriscia(double B, int nB, double z) {
    std::vector<ELEMENTO_FONDAZIONE> v(static_cast<size_t>(nB));
    // For example, B 2 and nB 4 give dx 0.5 and centres at -0.75, -0.25, 0.25 and 0.75.
    const double dx = B / nB;
    for (int i = 0; i < nB; ++i) {
        ELEMENTO_FONDAZIONE& e = v[static_cast<size_t>(i)];
        e.centro = cPoint3D(-B / 2 + (i + 0.5) * dx, 0, z);
        e.dx = dx;
        e.dy = 1.0;
    }
    return v;
}
}  // namespace

cCarico CaricoCombinazione(const Progetto& p, const cGeometriaSup& f, int c) {
    cCarico r = Vuoto();
    std::vector<TPoint> coppie;
    FattoriCombinazione(f.carichi, p, c, coppie);
    const COMBINAZIONE* comb = Combinazione(p, c);
    const bool rilevato = p.datiProgetto.modoFondazione == MODO_RILEVATO;
    for (const TPoint& cp : coppie) {
        const cCarico* k = f.carichi.Get(cp.x);
        if (!k) continue;
        // Factors are scaled by 10000, so a stored 13500 stands for 1.35.
        const double fa = cp.y / 10000.0;
        r.NP += fa * k->NP;
        r.MxP += fa * k->MxP;
        r.MyP += fa * k->MyP;
        if (!rilevato || k->condizione != 0) {
            r.Tx += fa * k->Tx;
            r.Ty += fa * k->Ty;
        } else {
            const CONDIZIONE* cond = p.condizioni.Get(0);
            if (cond && cond->inerziaRilevato && comb && comb->sismica)
                r.Tx += CoeffSismicoOrizzontale(p.sisma, p.datiProgetto) * k->N * fa * 0.01;
        }
    }
    Completa(r);
    return r;
}

cCarico CaricoCombinazione(const Progetto& p, const cGeometriaRilevato& g, int c) {
    cCarico r = Vuoto();
    std::vector<TPoint> coppie;
    FattoriCombinazione(g.carichi, p, c, coppie);
    for (const TPoint& cp : coppie) {
        const cCarico* k = g.carichi.Get(cp.x);
        // Generated loads are skipped because the self-weight enters through CaricoParte instead.
        if (!k || k->generato) continue;
        const double fa = cp.y / 10000.0;
        r.NP += fa * k->NP;
        r.MxP += fa * k->MxP;
        r.MyP += fa * k->MyP;
        r.Tx += fa * k->Tx;
        r.Ty += fa * k->Ty;
    }
    Completa(r);
    return r;
}

void BaseEquivalente(const cGeometriaSup& f, double& b, double& l) {
    b = f.B;
    l = f.L;
    // A strip carries its loads per metre of length: one metre of it, whatever L it holds.
    if (f.forma == FORMA_NASTRIFORME) l = 1.0;
    // For example, B 2 gives a side of √π ≈ 1.772, with the same area π as the circle.
    if (f.forma == FORMA_CIRCOLARE) b = l = std::sqrt(std::numbers::pi * (f.B / 2) * (f.B / 2));
}

void CalcolaForzeElementi(const Progetto& p, cGeometriaSup& f, int c) {
    AssicuraElementi(f, p.opzTensioni);
    const cCarico r = CaricoCombinazione(p, f, c);
    double b = 0, l = 0;
    BaseEquivalente(f, b, l);
    // The components are (N', N'·ey, N'·ex). When N' ≥ 1 these are N', -Mx' and My' again.
    const cSolidoPressione s = Risolto(b, l, cPoint3D(r.NP, r.NP * r.ey, r.NP * r.ex));
    for (ELEMENTO_FONDAZIONE& e : f.elementi)
        e.forza = e.dx * e.dy * std::max(0.0, s.PressioneInPunto(cPointR(e.centro.x, e.centro.y)));
}

double PesoParte(const Progetto& p, const cGeometriaRilevato& r, int parte, double w, cPointR* baricentro) {
    const double H = r.H, e = r.pianoPosa;
    cPointR v[4];
    switch (parte) {
    // Each part is a trapezoid of width w. Part 0 rises from e on the left to H, part 1 is a
    // rectangle of height H, and part 2 is the mirror of part 0.
    case 0: v[0] = {0, 0}; v[1] = {w, 0}; v[2] = {w, H}; v[3] = {0, e}; break;
    case 1: v[0] = {0, 0}; v[1] = {w, 0}; v[2] = {w, H}; v[3] = {0, H}; break;
    case 2: v[0] = {0, 0}; v[1] = {w, 0}; v[2] = {w, e}; v[3] = {0, H}; break;
    default:
        if (baricentro) *baricentro = cPointR();
        return 0;
    }
    cPointR g;
    const double area = cPoligono(v, 4).Area(&g);
    if (baricentro) *baricentro = g;
    const TERRENOBASE* t = r.Terreno(p.terreni);
    return t ? area * t->peso : 0.0;
}

double FattorePesoProprio(const Progetto& p, int c) {
    const COMBINAZIONE* comb = Combinazione(p, c);
    if (!comb) return 0;
    for (int i = 0; i < comb->Termini(); ++i) {
        // Only the term of condition 0, the self-weight, counts, and the first such term is the
        // one used.
        if (comb->termini[i].x != 0) continue;
        double gG = 1.0, gQ = 1.0;
        comb->GetCoeffParziali(i, p.coeffStatici, p.coeffSismici, gG, gQ);
        return comb->coefficienti[i] * gG;
    }
    return 0;
}

double CaricoParte(const Progetto& p, const cGeometriaRilevato& r, int parte, double w, int c, cPoint3D* carichi,
                   cPointR* base) {
    cPointR g;
    const double W = PesoParte(p, r, parte, w, &g) * FattorePesoProprio(p, c);
    if (base) {
        base[0] = {0, 0};
        base[1] = {w, 0};
        base[2] = {w, r.L};
        base[3] = {0, r.L};
    }
    // This is the vertical weight with its moment about the centre of the part's base. For
    // example, W 100, g.x 1.2 and w 3 give 100 × (1.2 - 1.5) = -30.
    if (carichi) *carichi = cPoint3D(W, 0, W * (g.x - w / 2));
    return g.x;
}

void LimitiDiffusione(const Progetto& p, const cGeometriaRilevato& r, double& xSinistra, double& xDestra) {
    double angolo = r.angoloDiffusione;
    if (r.modoDiffusione != 1) {
        const TERRENOBASE* t = r.Terreno(p.terreni);
        // Unless a spread angle is given (mode 1), the soil's φ is used; with no soil the angle is
        // 0 and there is no spread.
        angolo = t ? t->phi : 0.0;
    }
    const double t = std::tan(angolo / RadToDeg);
    // Each side widens by H·tan(angle) from the edge of the top. For example, B 10, slopes of 3, H
    // 2 and 30° give -2 - 1.155 = -3.155 and +3.155.
    xSinistra = (-r.B / 2 + r.baseSinistra) - t * r.H;
    xDestra = (r.B / 2 - r.baseDestra) + t * r.H;
    const double X = r.posizione.x;
    xSinistra = std::max(xSinistra, X - r.B / 2);
    xDestra = std::min(xDestra, X + r.B / 2);
}

void CalcolaForzeElementi(const Progetto& p, cGeometriaRilevato& r, int c) {
    AssicuraElementi(r, p.opzTensioni);
    // Forces are zeroed first because every part and the top load add to them rather than replace
    // them.
    for (ELEMENTO_FONDAZIONE& e : r.elementi) e.forza = 0;
    const double B = r.B, a = r.baseSinistra, b = r.baseDestra;
    for (int parte = 0; parte < 3; ++parte) {
        if ((parte == 0 && a == 0) || (parte == 2 && b == 0)) continue;
        double w = 0, x0 = 0;
        r.GetParte(parte, w, x0);
        cPoint3D carichi;
        cPointR base[4];
        CaricoParte(p, r, parte, w, c, &carichi, base);
        cSolidoPressione s(base, 4, carichi);
        s.RisolviSolido();
        // Part ranges: left slope x <= -B/2 + a, core between, right slope x >= B/2 - b.
        const double xa = parte == 2 ? B / 2 - b : -B / 2 + a;
        const double xb = parte == 0 ? -B / 2 + a : B / 2 - b;
        // The left slope is scanned from the first element up to xb and the right slope from xa to
        // the end; the core uses both bounds.
        Distribuisci(r.elementi, s, xa, xb, x0 + w / 2, parte != 0, parte != 2);
    }
    const cCarico R = CaricoCombinazione(p, r, c);
    const cPoint3D v(R.NP, R.NP * R.ey, R.NP * R.ex);
    if (v.x != 0 || v.y != 0 || v.z != 0) {
        double xl = 0, xr = 0;
        LimitiDiffusione(p, r, xl, xr);
        const double w = xr - xl;
        const cSolidoPressione s = Risolto(w, r.L, v);
        Distribuisci(r.elementi, s, xl, xr, xl + w / 2, true, true);
    }
}

std::vector<ELEMENTO_FONDAZIONE> GeneraElementi(const cGeometriaSup& f, int nB, int nL) {
    const bool striscia = f.forma == FORMA_NASTRIFORME;
    LimitaGrigliaCarico(nB, nL, striscia);
    if (striscia) return ElementiStriscia(f.B, nB, f.D);
    double b = 0, l = 0;
    BaseEquivalente(f, b, l);
    const double dx = b / nB, dy = l / nL;
    // Elements are stored by i first: element (i, j) sits at index i·nL + j, and the grid is
    // centred on the base centre.
    std::vector<ELEMENTO_FONDAZIONE> v(static_cast<size_t>(nB) * static_cast<size_t>(nL));
    for (int i = 0; i < nB; ++i)
        for (int j = 0; j < nL; ++j) {
            ELEMENTO_FONDAZIONE& e = v[static_cast<size_t>(i) * static_cast<size_t>(nL) + static_cast<size_t>(j)];
            e.centro = cPoint3D(-b / 2 + (i + 0.5) * dx, -l / 2 + (j + 0.5) * dy, f.D);
            e.dx = dx;
            e.dy = dy;
        }
    return v;
}

std::vector<ELEMENTO_FONDAZIONE> GeneraElementi(const cGeometriaRilevato& r, int nB) {
    return ElementiStriscia(r.B, std::clamp(nB, 1, MaxElementiGriglia), r.pianoPosa);
}

bool ElementiCorrispondono(const cGeometriaSup& f, const OPZTENSIONI& opz) {
    const bool striscia = f.forma == FORMA_NASTRIFORME;
    int32_t b = opz.nB, l = opz.nL;
    LimitaGrigliaCarico(b, l, striscia);
    const long long nB = b, nL = l;
    const long long atteso = striscia ? nB : nB * nL;
    return static_cast<long long>(f.elementi.size()) == atteso;
}

void AssicuraElementi(cGeometriaSup& f, const OPZTENSIONI& opz) {
    if (!ElementiCorrispondono(f, opz)) f.elementi = GeneraElementi(f, opz.nB, opz.nL);
}

void AssicuraElementi(cGeometriaRilevato& r, const OPZTENSIONI& opz) {
    // An existing embankment grid is kept even if the options now ask for a different nB.
    if (r.elementi.empty()) r.elementi = GeneraElementi(r, opz.nB);
}

#pragma once
// The part of a section polygon between two lines of one direction, for many
// positions of the lines: the searches of a limit plane try tens of planes of
// the same direction, and each trial clips the polygon to strips of strain
// and integrates the clipped outline. For a fixed direction most of that
// work is the same every time, so it is done once here.
//
// In the frame of the direction, w = n.p across the lines (n the unit
// normal) and s = t.p along them (t = (n.y, -n.x), so that (s, w) turns the
// plane without mirroring it), the polygon is cut at the levels of its
// vertices into bands. Inside a band the same edges cross every line, each
// with s varying linearly in w: the width of the polygon along a line, the
// sum of the crossings' s (plus for an edge going up, minus for one coming
// down, so that holes count negative), is linear in w, and the first moment
// of that width, the sum of s^2 / 2, quadratic. The integrals a strain plane
// of this direction needs, those of w^k (k up to 3) and of s w^k (k up to
// 2), are then integrals of polynomials in w: whole bands are summed once,
// from the highest level down, and a trial plane costs a band lookup and
// the closed form over the part of one band above each line, instead of two
// clips and the integration of the clipped outline. Summing from the top
// keeps a small compressed zone (the planes' strain grows with w) a sum of
// small terms rather than the difference of two large ones.
//
// The integrals of w^k and of s w^k (k up to 2) go through the very same
// operations, the first moment of the width where the integral of w^k has
// the width: they are kept side by side, as pairs one instruction of the
// machine works on at once, each value taking the operations it would take
// alone.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Point.h"

// Two doubles side by side (GCC and Clang vector extension): + - * work on
// both, a double is taken for the pair of it twice, [0] and [1] read them.
typedef double Coppia __attribute__((vector_size(16)));

class cStrisceDirezione {
public:
    // Integrals over a part of the polygon, in the frame of the direction:
    // int w^k dA side by side with int s w^k dA, k = 0..2 (ws[0][0]: the
    // signed area), and int w^3 dA.
    struct Momenti {
        Coppia ws[3];
        double w3;
        double W(int k) const { return k < 3 ? ws[k][0] : w3; }
        double S(int k) const { return ws[k][1]; }
        // The part between two lines: the integrals above the lower one less
        // those above the upper one (as Sopra gives them).
        void Differenza(const Momenti& sotto, const Momenti& sopra) {
            for (int k = 0; k < 3; ++k) ws[k] = sotto.ws[k] - sopra.ws[k];
            w3 = sotto.w3 - sopra.w3;
        }
    };
    static const Momenti kNulla;  // the integrals of nothing

    // Prepares the polygon (n vertices) for lines normal to the unit vector n.
    void Prepara(const cPointR* v, int n, cPointR normale);
    bool Preparata() const { return !livelli_.empty(); }
    // The lowest and highest vertex level n.p.
    double Minimo() const { return livelli_.front(); }
    double Massimo() const { return livelli_.back(); }
    // True when prepared for this normal, within rounding. (Two normals of
    // one direction computed from planes of different curvature differ in
    // the last bits only; a line moved by that much moves by far less than
    // the last digit any result keeps.)
    bool PerDirezione(cPointR normale) const {
        return std::fabs(normale.x - normale_[0]) < 1e-14 && std::fabs(normale.y - normale_[1]) < 1e-14;
    }
    // The normal the polygon was prepared for, and the tangent of its frame
    // (n.y, -n.x), as (x, y) pairs.
    Coppia Normale() const { return normale_; }
    Coppia Tangente() const { return tangente_; }

    // Integrals of the part where h1 <= w <= h2 (h1 <= h2). tagliaSotto false
    // when the whole polygon lies above h1, tagliaSopra false when it lies
    // below h2 (that side needs no cut).
    void Striscia(double h1, double h2, bool tagliaSotto, bool tagliaSopra, Momenti& out) const;

    // The integrals of the part where w >= h: computed into m, or those of
    // the whole polygon or of nothing for a line below or above it. traccia
    // (0 .. 2) tells which of a plane's lines this is: the same line of
    // successive planes mostly lies in the band it lay in before.
    const Momenti& Sopra(double h, int traccia, Momenti& m) const;
    // The integrals of the whole polygon.
    const Momenti& Tutto() const { return cumulate_.front(); }

private:
    // Per band, from level j to level j + 1, with d = level (j + 1) - w the
    // depth below its upper level: the width l0 + l1 d side by side with its
    // first moment m0 + m1 d + m2 d^2, as (l0, m0) + (l1, m1) d + (0, m2) d^2.
    struct Fascia {
        Coppia a = {}, b = {}, c = {};
    };
    // m = c + the integrals of band j from its upper level down to depth d.
    void AggiungiFascia(size_t j, double d, const Momenti& c, Momenti& m) const;
    // The band of a line strictly inside the levels (out of line: the lines
    // of a sweep mostly stay in the band they lay in before).
    size_t CercaFascia(double h) const;

    Coppia normale_ = {}, tangente_ = {};
    std::vector<double> livelli_;   // the vertex levels, ascending and distinct
    std::vector<Fascia> fasce_;     // one per pair of consecutive levels
    // The band at the start of each of equal cells of the levels' range
    // (scalaCaselle_ cells per unit of w), for a line that left the band it
    // lay in before.
    std::vector<size_t> caselle_;
    double scalaCaselle_ = 0;
    std::vector<Momenti> cumulate_;  // per level: the integrals of the part above it
    std::vector<double> s_, w_;      // scratch of the preparation
    std::vector<int> livello_;
    // The band each of a plane's lines lay in last.
    mutable size_t tracce_[3] = {};
};

// The work of every trial plane, inline (in full: the planes of a search
// call it a few times each, with values the caller keeps in registers).

inline __attribute__((always_inline)) void cStrisceDirezione::AggiungiFascia(size_t j, double d, const Momenti& c,
                                                                             Momenti& m) const {
    const Fascia& F = fasce_[j];
    // T_k = int_0^d t^k dt.
    const double d2 = d * d, d3 = d2 * d, d4 = d3 * d;
    const double T0 = d, T1 = 0.5 * d2, T2 = d3 * (1.0 / 3), T3 = 0.25 * d4, T4 = 0.2 * d4 * d;
    // Moments in the depth t below the band's upper level u: int t^k width
    // side by side with int t^k first moment. (The width's lane adds 0 T_k
    // to a value that is never -0, the band's coefficients being sums begun
    // at +0: it stays as it is, to the bit.)
    const Coppia Q0 = F.a * T0 + F.b * T1 + F.c * T2, Q1 = F.a * T1 + F.b * T2 + F.c * T3,
                 Q2 = F.a * T2 + F.b * T3 + F.c * T4;
    const double L0 = Q0[0], L1 = Q1[0], L2 = Q2[0], L3 = F.a[0] * T3 + F.b[0] * T4;
    // Moved to w = u - t: int (u - t)^k ... expanded.
    const double u = livelli_[j + 1];
    m.ws[0] = c.ws[0] + Q0;
    m.ws[1] = c.ws[1] + (u * Q0 - Q1);
    m.ws[2] = c.ws[2] + (u * (u * Q0 - 2 * Q1) + Q2);
    m.w3 = c.w3 + (u * (u * (u * L0 - 3 * L1) + 3 * L2) - L3);
}

inline __attribute__((always_inline)) const cStrisceDirezione::Momenti& cStrisceDirezione::Sopra(
    double h, int traccia, Momenti& m) const {
    // A line in the band it lay in before lies inside the polygon: on the
    // band's lower level it takes the very operations that summed the
    // integrals above that level, and gives them to the bit.
    size_t& j = tracce_[traccia];
    if (!(livelli_[j] <= h && h < livelli_[j + 1])) {
        if (!(h > livelli_.front())) return cumulate_.front();
        if (h >= livelli_.back()) return kNulla;
        j = CercaFascia(h);
    }
    AggiungiFascia(j, livelli_[j + 1] - h, cumulate_[j + 1], m);
    return m;
}

inline void cStrisceDirezione::Striscia(double h1, double h2, bool tagliaSotto, bool tagliaSopra, Momenti& out) const {
    Momenti a, b;
    out.Differenza(tagliaSotto ? Sopra(h1, 0, a) : Tutto(), tagliaSopra ? Sopra(h2, 1, b) : kNulla);
}

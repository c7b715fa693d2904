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
#include <algorithm>
#include <vector>

#include "core/Point.h"

class cStrisceDirezione {
public:
    // Integrals over a part of the polygon, in the frame of the direction.
    struct Momenti {
        double w[4] = {};  // int w^k dA, k = 0..3 (w[0]: the signed area)
        double s[3] = {};  // int s w^k dA, k = 0..2
        // The part between two lines: the integrals above the lower one less
        // those above the upper one (as Sopra gives them).
        void Differenza(const double* sotto, const double* sopra) {
            for (int k = 0; k < 4; ++k) w[k] = sotto[k] - sopra[k];
            for (int k = 0; k < 3; ++k) s[k] = sotto[4 + k] - sopra[4 + k];
        }
    };
    static constexpr int kTermini = 7;  // the integrals of Momenti, in its order
    static constexpr double kZeri[kTermini] = {};  // those of nothing

    // Prepares the polygon (n vertices) for lines normal to the unit vector n.
    void Prepara(const cPointR* v, int n, cPointR normale);
    bool Preparata() const { return !livelli_.empty(); }
    // The lowest and highest vertex level n.p.
    double Minimo() const { return livelli_.front(); }
    double Massimo() const { return livelli_.back(); }
    // True when prepared for this normal, within rounding.
    bool PerDirezione(cPointR normale) const;
    // The normal the polygon was prepared for, and the tangent of its frame.
    cPointR Normale() const { return normale_; }
    cPointR Tangente() const { return cPointR(normale_.y, -normale_.x); }

    // Integrals of the part where h1 <= w <= h2 (h1 <= h2). tagliaSotto false
    // when the whole polygon lies above h1, tagliaSopra false when it lies
    // below h2 (that side needs no cut).
    void Striscia(double h1, double h2, bool tagliaSotto, bool tagliaSopra, Momenti& out) const;

    // The integrals of the part where w >= h, in the order of Momenti:
    // computed into m, or those of the whole
    // polygon or of nothing for a line below or above it. traccia (0 .. 2)
    // tells which of a plane's lines this is: the same line of successive
    // planes mostly lies in the band it lay in before.
    const double* Sopra(double h, int traccia, double* m) const;
    // The integrals of the whole polygon.
    const double* Tutto() const { return cumulate_.data(); }

private:
    // Per band, from level j to level j + 1, with d = level (j + 1) - w the
    // depth below its upper level: the width l0 + l1 d and its first moment
    // m0 + m1 d + m2 d^2.
    struct Fascia {
        double l0 = 0, l1 = 0, m0 = 0, m1 = 0, m2 = 0;
    };
    // m = c + the integrals of band j from its upper level down to depth d.
    void AggiungiFascia(size_t j, double d, const double* c, double* m) const;
    // The band of a line strictly inside the levels (out of line: the lines
    // of a sweep mostly stay in the band they lay in before).
    size_t CercaFascia(double h) const;

    cPointR normale_{0, 0};
    std::vector<double> livelli_;   // the vertex levels, ascending and distinct
    std::vector<Fascia> fasce_;     // one per pair of consecutive levels
    // The band at the start of each of equal cells of the levels' range
    // (scalaCaselle_ cells per unit of w), for a line that left the band it
    // lay in before.
    std::vector<size_t> caselle_;
    double scalaCaselle_ = 0;
    std::vector<double> cumulate_;  // per level: the integrals of the part above it (kTermini each)
    std::vector<double> s_, w_;     // scratch of the preparation
    std::vector<int> livello_;
    // The band each of a plane's lines lay in last.
    mutable size_t tracce_[3] = {};
};

// The work of every trial plane, inline.

inline __attribute__((always_inline)) void cStrisceDirezione::AggiungiFascia(size_t j, double d, const double* c, double* m) const {
    const Fascia& F = fasce_[j];
    // T_k = int_0^d t^k dt.
    const double d2 = d * d, d3 = d2 * d, d4 = d3 * d;
    const double T0 = d, T1 = 0.5 * d2, T2 = d3 * (1.0 / 3), T3 = 0.25 * d4, T4 = 0.2 * d4 * d;
    // Moments in the depth t below the band's upper level u: int t^k width,
    // int t^k first moment.
    const double L0 = F.l0 * T0 + F.l1 * T1, L1 = F.l0 * T1 + F.l1 * T2, L2 = F.l0 * T2 + F.l1 * T3,
                 L3 = F.l0 * T3 + F.l1 * T4;
    const double M0 = F.m0 * T0 + F.m1 * T1 + F.m2 * T2, M1 = F.m0 * T1 + F.m1 * T2 + F.m2 * T3,
                 M2 = F.m0 * T2 + F.m1 * T3 + F.m2 * T4;
    // Moved to w = u - t: int (u - t)^k ... expanded.
    const double u = livelli_[j + 1];
    m[0] = c[0] + L0;
    m[1] = c[1] + (u * L0 - L1);
    m[2] = c[2] + (u * (u * L0 - 2 * L1) + L2);
    m[3] = c[3] + (u * (u * (u * L0 - 3 * L1) + 3 * L2) - L3);
    m[4] = c[4] + M0;
    m[5] = c[5] + (u * M0 - M1);
    m[6] = c[6] + (u * (u * M0 - 2 * M1) + M2);
}

inline __attribute__((always_inline)) const double* cStrisceDirezione::Sopra(double h, int traccia, double* m) const {
    if (!(h > livelli_.front())) return cumulate_.data();
    if (h >= livelli_.back()) return kZeri;
    size_t& j = tracce_[traccia];
    if (!(livelli_[j] <= h && h < livelli_[j + 1])) j = CercaFascia(h);
    AggiungiFascia(j, livelli_[j + 1] - h, &cumulate_[(j + 1) * kTermini], m);
    return m;
}

inline void cStrisceDirezione::Striscia(double h1, double h2, bool tagliaSotto, bool tagliaSopra, Momenti& out) const {
    double a[kTermini], b[kTermini];
    const double* sotto = tagliaSotto ? Sopra(h1, 0, a) : cumulate_.data();
    const double* sopra = tagliaSopra ? Sopra(h2, 1, b) : kZeri;
    out.Differenza(sotto, sopra);
}

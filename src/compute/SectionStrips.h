#pragma once
// The part of a section polygon between two lines of one direction, for many
// positions of the lines: the searches of a limit plane try tens of planes of
// the same direction, and each trial clips the polygon to strips of strain
// and integrates the clipped outline. For a fixed direction most of that
// work is the same every time, so it is done once here.
//
// The integrals of a polygon are a sum of one term per edge (the triangle of
// the edge and the origin). The part above a line w = h (w the projection on
// the unit normal n of the direction) is bounded by the edges wholly above
// the line, the pieces above it of the edges that cross it, and stretches of
// the line itself. The edges wholly above are those whose lower end is at
// least h: with the edges sorted by their lower end, their sum is a running
// total read at one index. A stretch of the line between a leaving and an
// entering crossing is split at the foot H of the line (any fixed point on
// it would do, the triangle of three collinear points being empty), so that
// each crossing edge brings its own share and no pairing of crossings is
// needed. A trial plane thus costs a binary search and a few edge terms
// instead of two clips and the integration of the clipped outline.
#include <vector>

#include "core/PlaneGeometry.h"
#include "core/Point.h"

class cStrisceDirezione {
public:
    // Prepares the polygon (n vertices) for lines normal to the unit vector n.
    void Prepara(const cPointR* v, int n, cPointR normale);
    bool Preparata() const { return !vertici_.empty(); }
    // The lowest and highest vertex level n.p.
    double Minimo() const { return livelli_.front(); }
    double Massimo() const { return livelli_.back(); }
    // True when prepared for this normal, within rounding.
    bool PerDirezione(cPointR normale) const;

    // Integrals of the part where h1 <= n.p <= h2 (h1 <= h2), as
    // PolygonMomentIntegrals gives them for the clipped outline: returns the
    // signed area. tagliaSotto false when the whole polygon lies above h1,
    // tagliaSopra false when it lies below h2 (that side needs no cut).
    double Striscia(double h1, double h2, bool tagliaSotto, bool tagliaSopra, IntegraliPoligono& out) const;

private:
    static constexpr int kTermini = 10;  // A, x, y, xx, yy, xy, xxx, yyy, xyy, xxy (unscaled)
    // Adds the integral terms of the edge V -> W to s.
    static void AggiungiLato(cPointR V, cPointR W, double* s);
    // Unscaled integrals of the part where n.p >= h.
    void Sopra(double h, double* s) const;

    std::vector<cPointR> vertici_;
    cPointR normale_{0, 0};
    std::vector<double> w_;          // projection of each vertex on the normal
    std::vector<int> livello_;       // per vertex: its index among the levels
    std::vector<int> ordine_, riempiti_;  // scratch of the preparation
    std::vector<double> cumulate_;   // running totals of the edge terms in that order (kTermini each)
    std::vector<double> intero_;     // the whole polygon (kTermini)
    // The vertex levels, ascending and distinct; a line strictly above level
    // j - 1 and not above level j crosses the edges attraversati_[primo_[j]
    // .. primo_[j + 1]) and no other.
    std::vector<double> livelli_;
    std::vector<int> primo_;
    std::vector<int> sopra_;         // per band: how many edges lie wholly above its lines
    std::vector<int> attraversati_;
    // The last line asked for: the strips of one plane share their levels.
    mutable double ultimaH_ = 0;
    mutable double ultima_[kTermini] = {};
    mutable bool ultimaNota_ = false;
};

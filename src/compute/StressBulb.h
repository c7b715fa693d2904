#pragma once
// The stress bulb of a vertical section: the induced vertical stress on a
// grid of the section (the main nodes and the centres of their cells), each
// cell split into four triangles, and the contour lines of equal stress
// interpolated linearly on the triangles.
//
// Section coordinates: abscissa s along the section (plan x for a section
// X-X, plan y for Y-Y), elevation 0 at the ground surface and negative below
// (depth t = -elevation); metres. Stresses in kg/m2.
#include <array>
#include <cstdint>
#include <vector>

#include "compute/SoilColumn.h"
#include "compute/StressProfiles.h"
#include "core/DrawDevice.h"
#include "core/Point.h"

struct Progetto;
struct OPZBULBO;

// Limits of the bulb settings (those of the options window).
inline constexpr int NclivMinimo = 2, NclivMassimo = 100;
inline constexpr int DivisioniBulboMinime = 1, DivisioniBulboMassime = 1000;

struct NodoBulbo {
    double s = 0;
    double quota = 0;     // elevation (negative below ground)
    double tensione = 0;  // induced vertical stress
};

// Three node indices.
using ElementoBulbo = std::array<int32_t, 3>;

// One contour segment, in metres, and the triangle it crosses.
struct SegmentoBulbo {
    cPointR a, b;
    int elemento = 0;
};

// The segments of one contour level, its pen colour and the point its label
// is written at (the lowest first point of its segments).
struct LivelloBulbo {
    double valore = 0;
    TColor colore = 0;
    std::vector<SegmentoBulbo> segmenti;
    cPointR etichetta{0, 1e10};
};

struct GrigliaBulbo {
    // 1 when the node and triangle tables are complete.
    int bulboPronto = 0;
    // Nodes per column (depth levels) and columns of the main grid.
    int righe = 0, colonne = 0;
    // Main nodes first, column by column from the start of the section and
    // from the top down, node (i, j) at j * righe + i; then the centres of
    // the cells, centre (i, j) at righe * colonne + j * (righe - 1) + i.
    int nNodiBulbo = 0;
    std::vector<NodoBulbo> nodiBulbo;
    // Four triangles per cell, cell by cell as the centres.
    int nElementiBulbo = 0;
    std::vector<ElementoBulbo> elementiBulbo;
    // Range of the contour levels: the lower bound never below 1.0.
    double tensioneMinBulbo = 1.0;
    double tensioneMaxBulbo = -1e10;
    // The view (15 X-X, 16 Y-Y) and the combination the grid was computed for.
    int vista = 0;
    int combinazione = 0;
    // The contour lines of `nclivContorni` levels (0: none computed yet).
    int nclivContorni = 0;
    std::vector<LivelloBulbo> contorni;

    // Back to an empty, unfinished grid.
    void Libera();
};

// The section of a bulb: the line through `punto` along x (asse 0, views 15)
// or along y (asse 1, view 16) from s0 to s1, from depth zt down to zb.
struct SezioneBulbo {
    int asse = 0;
    cPointR punto;
    double s0 = 0, s1 = 0;
    double zt = 0, zb = 0;
};

// Square cells: the divisions along the longer side follow from those along
// the shorter one (truncated), then both are held within 1..1000 and stored
// back. False, and nothing changed, when the section or the depth range has
// no extent (or is not finite).
bool DimensionaBulbo(const SezioneBulbo& sez, int32_t& nxb, int32_t& nyb);

// The stress at the main nodes and the cell centres of the section on
// nxb x nyb cells, each evaluated on `campo` with the Poisson ratio of
// `colonna` at its depth, on up to `fili` threads (0: one per core; the
// results do not depend on it). Shows the progress bar and the stop window,
// polled about every 40 ms and at the end of each stage; a stop leaves the
// grid empty and returns false. Builds the triangles too (ComputeElementiBulbo).
bool CalcolaGrigliaBulbo(const CampoTensioni& campo, const ColonnaStrati& colonna, const SezioneBulbo& sez,
                         int nxb, int nyb, GrigliaBulbo& g, int fili = 0);

// The triangle table of an R x C grid: four per cell in the order
// (n(i,j), n(i+1,j), c), (n(i+1,j), n(i+1,j+1), c), (n(i+1,j+1), n(i,j+1), c),
// (n(i,j+1), n(i,j), c), with c the cell's centre. 1 when complete, 0 when
// the user stopped it (the table then empty).
int ComputeElementiBulbo(GrigliaBulbo& g, int R, int C);

// The stress the footings still induce under the plan point at depth zb, the
// lower bound of the bulb: for combination c that of c; for -1 the smallest
// of `precedente` and that of every calculation combination. `campo` is the
// field of c when the caller has it (null: built here).
double TensioneLimiteBulbo(const Progetto& p, const cPointR& punto, double zb, int c, const ColonnaStrati& colonna,
                           double precedente, const CampoTensioni* campo = nullptr);

// Pen colour of level i of n: blue for the first, red for the last, in
// steps of 255 div (n - 1).
TColor ColoreLivelloBulbo(int i, int n);

// The contour lines of `ncliv` levels (held within 2..100) from
// tensioneMinBulbo up in steps of (max - min) / ncliv, the top value itself
// not drawn. An edge of a triangle crosses a level when its two stresses
// bracket it and both are at least 0.01; the second crossing of a triangle
// ends it, and two crossings make a segment.
std::vector<LivelloBulbo> ContorniBulbo(const GrigliaBulbo& g, int ncliv);

// The whole bulb of a project's section for combination c: sizing (nxb and
// nyb of `opz` adjusted and stored), one stress field for the combination,
// the grid, the triangles, the lower bound (`limite`, the running limit
// stress, updated) and the contour lines of opz.ncliv levels. `g` is freed
// first; returns bulboPronto.
int CalcolaBulbo(const Progetto& p, int c, const SezioneBulbo& sez, OPZBULBO& opz, double& limite, GrigliaBulbo& g,
                 int fili = 0);

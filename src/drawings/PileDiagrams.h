#pragma once
// The diagram columns of a pile's results in the graphics window: one column
// per quantity along the pile axis (frame, depth grid, extreme values, title)
// for the limit diagrams (view 20, optionally with the limit pressure), the
// service diagrams (view 21, optionally with the limit curves over them), the
// two vertical-pressure columns and the CPT column of view 25; and the scales
// and world limits of views 20 and 21. World units are centimetres: the pile
// head at y = 0, a depth of z metres at y = -100 z.
#include <array>
#include <vector>

#include "core/Lista.h"
#include "core/Point.h"
#include "graphics/IngombroDisegno.h"

class cWorkPalo;
class ModelloGrafica;
class QZ_Dxf;
struct INVILUPPO_PALI;
struct OPZDIAGRAMMIPALO;
struct PROVACPT;

// Column width over the range of a quantity and gap between two columns.
inline constexpr double LarghezzaColonnaPalo = 250.0;
inline constexpr double DistanzaColonnePalo = 150.0;

// The direction whose node arrays are shown: the option's, but 0 for a pile
// whose results hold one direction only.
int DirezioneDiagrammiPalo(const cWorkPalo& palo, const OPZDIAGRAMMIPALO& o);

// The four extremes of the ten quantities of the group envelope, in the
// order of the columns: limit M, T, N, p, u (0-4), service M, T, N, p, u
// (5-9). An extreme the envelope never set counts as 0.
struct EstremiColonne {
    std::array<double, 5> max{}, min{};
};
EstremiColonne EstremiLimite(const INVILUPPO_PALI& inv);
EstremiColonne EstremiEsercizio(const INVILUPPO_PALI& inv);
// The service extremes widened by the limit extremes (the limit curves drawn
// over the service columns fit their scale).
EstremiColonne EstremiEsercizioAllargati(const INVILUPPO_PALI& inv);

// One column. `punti` is the closed outline of the diagram (first and last
// point on the axis), `x` the axis, `sinistra` and `destra` the extents left
// and right of the axis, `tipo` the column kind (0 moment, 1 shear, 2 axial
// force, 3 pressures, 4 displacements, 5 and 6 vertical pressure at the tip
// and along the shaft, 7 limit pressure), `scala` logical units per internal
// unit, `cornice` nonzero when frame, grid, labels and titles were drawn by an
// earlier call for the same column, `tratteggio` nonzero to hatch the diagram
// whatever the combination. An outline of fewer than three points draws the
// frame and its grid only (no diagram, no extreme labels).
// `scritte`, when given, holds what the columns of the same row wrote so
// far: a title that would cover one of their titles moves down below it
// (else it stands one text line under the column); the depth values, which
// are the same for every column of the row, are left out where they would
// reach the ones the column before wrote (a narrow column leaves no room for
// its own: the row's depths are read there).
struct ScritteColonne {
    std::vector<RiquadroEtichetta> titoli;
    std::vector<RiquadroEtichetta> profondita;
};
void DrawColonnaDiagramma(cWorkPalo& palo, QZ_Dxf* dev, const cPointR* punti, int n, int x, double sinistra,
                          double destra, int tipo, double scala, int cornice, const OPZDIAGRAMMIPALO& o,
                          int tratteggio, ScritteColonne* scritte = nullptr);

// View 20: the five limit columns of `combinazione` (-1 every combination,
// the frames once and the outlines unfilled), then the limit pressure when
// asked, then the title. With `sovrapposti` the limit curves alone, in red,
// over the service columns of view 21.
void DrawDiagrammiLimite(cWorkPalo& palo, QZ_Dxf* dev, int combinazione, const OPZDIAGRAMMIPALO& o,
                         const INVILUPPO_PALI& inv, int sovrapposti, int conTitolo);
// View 21: the five service columns.
void DrawDiagrammiEsercizio(cWorkPalo& palo, QZ_Dxf* dev, int combinazione, const OPZDIAGRAMMIPALO& o,
                            const INVILUPPO_PALI& inv);
// View 25 with the qc method: the cone resistance of the CPT rows, its axis
// 1.5 widths right of x0, and "Prova CPT" over it. Without rows, or with no
// positive value, the frame and the heading alone.
void DrawDiagrammaCPT(cWorkPalo& palo, QZ_Dxf* dev, double x0, const OPZDIAGRAMMIPALO& o, double larghezza,
                      const Lista<PROVACPT>& cpt);
// View 25: the tip and shaft shares of the vertical pressure (points: shaft
// share, tip share, depth in metres), one scale for both, and "Diagrammi
// pressione verticale" over them. With no positive value the frames alone.
void DrawDiagrammiPressioneVerticale(cWorkPalo& palo, QZ_Dxf* dev, double x0, const Lista<cPoint3D>& punti,
                                     const OPZDIAGRAMMIPALO& o, double larghezza);

// The largest x, the largest y and the largest z of the points, each from
// -1e20.
cPoint3D MaxXYZ(const Lista<cPoint3D>& punti);

// The world limits of views 20 (limit extremes) and 21 (service extremes,
// widened when the limit curves are shown over them); no fit.
void ComputeScaleDiagrammiPalo(ModelloGrafica& m);

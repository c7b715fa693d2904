#pragma once
// The stress engine put to work for the whole project: the vertical stress
// that all foundations induce at a point for a calculation combination, the
// induced-stress and overburden profiles, the plan and depth extents of the
// stress views, the automatic depth of the stress bulb and the calculation
// points of a foundation. Lengths in m (depth positive downwards), stresses
// in kg/m2.
#include <array>
#include <memory>
#include <vector>

#include "compute/SoilColumn.h"
#include "compute/Tensione.h"
#include "core/Point.h"
#include "core/Polygon.h"
#include "model/StressView.h"

struct Progetto;

// The state of the stress views of the process-wide project.
StatoVisteTensioni& StatoTensioniCorrente();

// Number of footings the stress computations sum over: the shallow
// foundations, or the embankment (1) in the embankment mode; 0 for piles.
int NumeroFondazioniTensioni(const Progetto& p);

// The footings of a project prepared for one calculation combination: each
// element grid built once, then Tensione is a const (thread-safe) function
// of the point.
class CampoTensioni {
public:
    CampoTensioni(const Progetto& p, int combinazione);
    // Induced vertical stress at (x, y, depth z) with Poisson ratio nu.
    double Tensione(const cPoint3D& pt, double nu) const;
    // The stresses at n points into out[0 .. n - 1] (nu[k] for point k),
    // each what Tensione gives, the points taken eight at a time.
    void Tensioni(const cPoint3D* punti, const double* nu, int n, double* out) const;
    // True when every footing's resultant is zero (no induced stress anywhere).
    bool Scarico() const { return scarico_; }
    int Fondazioni() const { return static_cast<int>(tensioni_.size()); }

private:
    std::vector<std::unique_ptr<cTensione>> tensioni_;
    std::vector<bool> striscia_;
    bool scarico_ = true;
};

// Poisson ratio of the soil at depth z of a column (0 when there is no layer).
double PoissonInProfondita(const ColonnaStrati& colonna, double z);

// Induced vertical stress at p (depth z >= 0) for combination c, summed over
// the footings. Without a column one is built under `puntoSezione`.
double TensioneInPunto(const Progetto& p, const cPoint3D& pt, int c, const ColonnaStrati* colonna,
                       const cPointR& puntoSezione);

// The induced-stress profile along the line through pt parallel to x (asse
// 0), y (1) or the vertical (2): vertices (t, sigma), or (sigma, -t) for the
// vertical. Shows progress and the stop window; a stop keeps the points
// computed. A step <= 0, ends beyond 1000 km, or a range that would take more
// than 100000 points (a damaged file: no project the windows allow comes
// near) give an empty profile; the same holds for the two profiles below.
cPoligono DiagrammaTensioni(const Progetto& p, cPoint3D pt, int asse, double inizio, double fine, double passo,
                            int c, const cPointR& puntoSezione);
// The same profile on a field and a soil column already built, without a
// window of its own (the caller shows one): the stop window is polled
// between points, a stop keeps the points computed and sets `fermato`;
// `avanzamento` moves the progress bar per point.
cPoligono ProfiloTensioni(const CampoTensioni& campo, const ColonnaStrati& colonna, cPoint3D pt, int asse,
                          double inizio, double fine, double passo, bool avanzamento = false,
                          bool* fermato = nullptr);
// The overburden under a plan point from depth `cima` down to `fine`:
// vertices (sigma, -depth); total stresses in undrained analysis. `inizio`
// and the combination play no part. Polls the stop window.
cPoligono ProfiloGeostatico(const Progetto& p, const cPointR& punto, double cima, double inizio, double fine,
                            double passo, int c);

// The x and y ranges of the stress views.
void EstensionePianta(const Progetto& p, StatoVisteTensioni& s);
// All three ranges; in mode "Percentuale" the depth at which the induced
// stress falls below the ratio of the overburden (searched down to the bottom
// of the soil column, at most 100000 steps: beyond them the assigned extent
// is taken, as at the bottom). Returns false when stopped (the calculation
// ranges then left as they were).
bool LimitiTensione(const Progetto& p, StatoVisteTensioni& s);
// A depth range without a bottom (nothing stored, no search run yet) takes
// the range the search gives: its top, the largest foundation depth, unless
// `mantieniCima` keeps the top a pick has just set. False when stopped (the
// range then left as it was).
bool CompletaLimitiProfondita(const Progetto& p, StatoVisteTensioni& s, bool mantieniCima);

// The calculation points of footing i: (X + dx, Y + dy), then with the
// option "Baricentro fondazione e vertici" its vertices.
LPointR ContornoFondazione(const Progetto& p, int i, double dx, double dy);

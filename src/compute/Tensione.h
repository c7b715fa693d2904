#pragma once
// cTensione: the vertical stress that one footing (a shallow foundation, or
// the embankment as a strip) induces at a point of the soil for one
// calculation combination, by Boussinesq or Westergaard superposition of
// loaded elements (line loads for a strip) or by the imposed load spread.
// It also owns the contact-pressure plane of the pressure drawings.
//
// Lengths in m, forces in kg, stresses in kg/m2; a point is (plan x, plan y,
// depth z positive below ground).
//
// Evaluation is split in two: the element grid is built once for a footing
// and a combination (CostruisciGriglia), then Valuta is a const function of
// the grid and the point, so that any number of points may be evaluated
// from one grid, in any order or at the same time.
#include <memory>
#include <vector>

#include "compute/PressureSolid.h"
#include "compute/StressNodes.h"
#include "core/Point.h"
#include "model/Embankment.h"
#include "model/Project.h"
#include "model/ShallowFoundation.h"
#include "model/ShallowOptions.h"

struct ELEMENTO_TENSIONE {
    cPoint3D centro;        // x, y from the footing centre; z depth
    double dx = 0;
    double dy = 0;          // 1 m for the elements of a strip
    double area = 0;
    double forza = 0;
    double pressione = 0;   // forza / area
};

enum MetodoTensioni : int { METODO_BOUSSINESQ = 0, METODO_WESTERGAARD = 1, METODO_DIFFUSIONE = 2 };

class cTensione {
public:
    cGeometriaSup fondazione;
    cGeometriaRilevato rilevato;
    std::vector<ELEMENTO_TENSIONE> griglia;   // empty when not built
    std::unique_ptr<cSolidoPressione> solido;
    double poisson = 0;
    int nGriglia = 0;           // elements the sums read (see Valuta)
    int combinazione = 0;
    double caricoDiffusione = 0;
    double eccentricitaX = 0;
    double sigma = 0;

    cTensione();
    ~cTensione();
    cTensione(const cTensione&) = delete;
    cTensione& operator=(const cTensione&) = delete;

    // Copies the footing and/or the embankment; with the embankment the
    // footing becomes the strip of its base, length and foundation plane.
    // Either change frees the grid.
    void ImpostaGeometria(const cGeometriaSup* f, const cGeometriaRilevato* r);
    void ImpostaCarico(double carico, double ex);
    void ImpostaPoisson(double nu) { poisson = nu; }
    void LiberaGriglia();

    // The stress options and foundation mode used by the evaluations; taken
    // from the project by CalcolaTensione and CostruisciGriglia.
    void ImpostaOpzioni(const OPZTENSIONI& opz, int modoFondazione);

    // Builds the element grid for combination c (forces from the no-tension
    // contact pressure); the element arrays are generated when the footing
    // lacks them. Nothing to build for the spread method.
    void CostruisciGriglia(const Progetto& p, int c);
    // The stress at p from the built grid (or the spread), with Poisson
    // ratio nu for Westergaard. Pure: changes nothing.
    double Valuta(const cPoint3D& p, double nu) const;
    // The stresses at n points added to somma[0 .. n - 1] (nu[k] for point
    // k): for each point what Valuta gives, eight points at a time where
    // the grid allows it.
    void AggiungiValori(const cPoint3D* punti, const double* nu, int n, double* somma, LavoroBlocco& lavoro) const;

    // sigma at p for combination c: builds the grid when it is missing or
    // was built for another combination, then evaluates.
    void CalcolaTensione(const Progetto& p, const cPoint3D& pt, int c);

    // The contact-pressure plane of a B x L base loaded by N at (ex, ey),
    // centred on the rectangle.
    void CreaSolidoPressione(double B, double L, double N, double ex, double ey);
    // Pressure of that plane at (x, y) from the centre; negatives as 0, 0
    // without a plane.
    double PressioneInPunto(double x, double y) const;

    int MetodoTensioni() const { return opz_.metodo; }

private:
    OPZTENSIONI opz_;
    int modo_ = 0;
    // A rectangle's grid that tiles its base regularly (nB x nL elements,
    // element i nL + j at column i, row j): the corner values are then
    // shared by neighbouring elements and computed once per node.
    bool regolare_ = false;
    int nx_ = 0, ny_ = 0;
    std::vector<double> pressioni_;   // the elements' pressures in grid order
    double x0_ = 0, y0_ = 0, hx_ = 0, hy_ = 0;

    void RilevaGrigliaRegolare();
    double TensioniNodi(double rx, double ry, double rz, double nu) const;
    bool haRilevato_ = false;
    int combinazioneGriglia_ = -1;

    double TensioniRettangoli(const cPoint3D& p, double nu) const;
    int ElementiSommati() const;
    double TensioneDiffusione(double x, double y, double z) const;
};

// A new stress object owned as the project owns it.
TensionePtr CreaTensione();

// Kernels. A line load Q (per unit length along y) at p1 = (x1, z1): the
// vertical stress at p2 = (x2, z2).
double CaricoLineareVerticale(double Q, const cPointR& p1, const cPointR& p2);
// Position class of the offset (rx, ry) from the centre of an a x b rectangle:
// 0 inside, 1 beside in x, 2 beside in y, 3 diagonal.
int PosizioneRispettoRettangolo(double rx, double ry, double a, double b);
// The stress at depth z under the corner of an Lx x Ly rectangle loaded by q.
double TensioneSpigolo(double Lx, double Ly, double z, double q, int metodo, double nu);
// The four corner stresses for a point of the given class.
void TensioniSpigoli(int classe, double rx, double ry, double z, double q, double a, double b, int metodo,
                     double nu, double c[4]);
double CombinaSpigoli(int classe, const double c[4]);
// The stress at (rx, ry, z) from the centre of an a x b rectangle loaded by q.
double TensioneRettangolo(double rx, double ry, double z, double q, double a, double b, int metodo, double nu);
// The index of the first element whose rectangle (centred on origine +
// centro, its boundary included, up to the rounding of the coordinates)
// holds the point; -1 when none does.
int ElementoInPunto(const std::vector<ELEMENTO_TENSIONE>& griglia, int n, const cPointR& origine,
                    const cPointR& punto);

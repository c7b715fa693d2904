#pragma once
// The resultant of a calculation combination on a shallow foundation or on
// the embankment, and the force that the no-tension contact pressure gives
// every load element of the foundation. The element grids that the stress
// computation expects (nB elements across a strip, nB x nL on a rectangle or
// on the square of equal area of a circle) are generated here when a
// foundation does not hold them.
#include <vector>

#include "core/Point.h"
#include "model/Embankment.h"
#include "model/FoundationElement.h"
#include "model/Load.h"
#include "model/ShallowFoundation.h"
#include "model/ShallowOptions.h"

struct Progetto;

// Resultant of calculation combination c: Tx, Ty, Mx', My', N', ex, ey, the
// inclination and T; every other field 0. In the embankment mode the
// self-weight condition 0 gives no shear of its own but, when that condition
// asks for the embankment inertia and the combination is seismic, kh N f / 100.
cCarico CaricoCombinazione(const Progetto& p, const cGeometriaSup& f, int c);
// The embankment's loads, the generated self-weight left out.
cCarico CaricoCombinazione(const Progetto& p, const cGeometriaRilevato& r, int c);

// The sides of the base used for the contact pressure: B and L; a strip,
// whose loads are per metre of length, is one metre long; a circle is the
// square of equal area.
void BaseEquivalente(const cGeometriaSup& f, double& b, double& l);

// Sets the force of every element of the foundation for combination c; a
// missing or mismatched element grid is generated first.
void CalcolaForzeElementi(const Progetto& p, cGeometriaSup& f, int c);
// Sets the force of every element of the embankment for combination c.
void CalcolaForzeElementi(const Progetto& p, cGeometriaRilevato& r, int c);

// Weight per metre of length of section part `parte` (0 left slope, 1 core,
// 2 right slope) of width w, and the centroid of that section.
double PesoParte(const Progetto& p, const cGeometriaRilevato& r, int parte, double w, cPointR* baricentro);
// The factored load vector of one part and its base rectangle (4 vertices);
// returns the centroid abscissa of the part. The factor is that of the
// self-weight condition 0 in the combination (0 when the combination has no
// term of it).
double CaricoParte(const Progetto& p, const cGeometriaRilevato& r, int parte, double w, int c, cPoint3D* carichi,
                   cPointR* base);
// Self-weight factor of the embankment in calculation combination c.
double FattorePesoProprio(const Progetto& p, int c);
// The abscissae at the embankment base between which the top load spreads.
void LimitiDiffusione(const Progetto& p, const cGeometriaRilevato& r, double& xSinistra, double& xDestra);

// The regular element grid of a foundation: a strip nB elements of 1 m
// across B, a rectangle nB x nL, a circle nB x nL on the square of equal
// area; every element at the depth of the foundation plane. The counts are
// first brought within the bound of a load grid (LimitaGrigliaCarico; nB
// alone for a strip), so no pair of counts makes a grid of more than
// MaxElementiGriglia elements.
std::vector<ELEMENTO_FONDAZIONE> GeneraElementi(const cGeometriaSup& f, int nB, int nL);
// The embankment as nB strip elements of 1 m across its base, in ascending x
// (nB from 1 to MaxElementiGriglia).
std::vector<ELEMENTO_FONDAZIONE> GeneraElementi(const cGeometriaRilevato& r, int nB);
// True when the stored grid holds the elements the options imply (nB for a
// strip, nB x nL otherwise, the counts within the bound of a load grid).
bool ElementiCorrispondono(const cGeometriaSup& f, const OPZTENSIONI& opz);
// Replaces a missing or mismatched element grid by the generated one.
void AssicuraElementi(cGeometriaSup& f, const OPZTENSIONI& opz);
void AssicuraElementi(cGeometriaRilevato& r, const OPZTENSIONI& opz);

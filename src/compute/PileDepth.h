#pragma once
// Computations on a pile record that need the section analysis: the section
// material and sections of the two stretches, the stirrup confinement, the
// plastic-hinge search and check, and the recomputation after the
// reinforcement changed.
#include <memory>
#include <vector>

#include "compute/AnalisiSezione.h"
#include "compute/SectionMaterial.h"
#include "model/WorkPalo.h"

struct COEFFRESISTENZAPALI;

// Whether the checks of the pile can be made on its material: every number of
// the material that the checks of the pile's section kind depend on lies in
// the range of the window that edits it (the material window's strength,
// moduli and homogenisation coefficient; the partial factors of the
// ultimate-check window) and every other one they take is finite (the steel
// and shear stresses no window edits). A material that is not gives no
// section and no limit: every check of the pile is a failed one, never a pass.
bool MaterialePaloVerificabile(const cWorkPalo& p);

// The section material of the pile (concrete kind; mean strengths over the
// confidence factor for an existing pile). False without a pile material and
// for one the checks cannot be made on (MaterialePaloVerificabile); `out` is
// filled all the same when there is a material.
bool MaterialeSezionePalo(const cWorkPalo& p, MATERIALE_SEZIONE& out);

// Confinement ratio of the stirrups: the section circle (diameter given, else
// the head diameter) as a 64-gon offset inwards by stirrup diameter / 10 +
// cover; (core perimeter x pi (stirrup diameter / 10)^2 / 4) / (spacing x core
// area), 0 when the denominator is not positive (a spacing of 0 or less gives
// no confinement, never a division by zero). The spacing goes to `passo`.
double RapportoVolumetricoStaffe(const cWorkPalo& p, double diametroStaffe, double passoStaffe,
                                 const double* diametro, double* passo);

// Circular section of diameter `D` with the bars of the upper (inferiore
// false) or lower stretch, or the tube; null without a pile material.
std::unique_ptr<AnalisiSezione> SezioneTratto(const cWorkPalo& p, double D, bool inferiore,
                                              const WORK_STAFFE* staffe = nullptr);

// Ultimate moment (kg m, magnitude) of a section under axial force N: the
// first moment of the last ultimate-state point; 0 when there is none.
double MomentoUltimo(AnalisiSezione& s, double N);

// Ultimate moments of the two stretches (first point of the M-N domain
// contour of each stretch's section), stored in the pile; with the NTC
// minimum on and the spacing not kept as given, the upper stirrup spacing
// first becomes min(maximum spacing, 8 bar diameters).
void CalcolaCapacita(cWorkPalo& p);

// Installs CalcolaCapacita as the pile record's capacity hook and the bound
// on the bars of a stretch (program start).
void InstallaCalcoliPalo();

// The M-N domain of the section at depth `quota` (cm) and, when asked and
// the pile is not infinitely elastic, the ultimate-state points of the
// moment-curvature path at the axial force of the current combination at
// `nodo`; the section material when asked.
std::vector<cPointR> DominioSezionePalo(const cWorkPalo& p, double quota, int nodo, MATERIALE_SEZIONE* materiale,
                                        std::vector<PUNTO_STATO_LIMITE>* curvatura);

// The plastic hinge: scans the active combinations that are not of a
// serviceability type, direction 1 first, comparing |moment| with the
// ultimate moment at the node's axial force. The first combination with an
// exceeding node is the hinge combination; from then on only it is scanned.
// A moment or an ultimate moment that cannot be shown (a damaged result)
// exceeds. Outputs that combination and its deepest exceeding node, or -1
// and -1.
void CercaCerniera(const cWorkPalo& p, int& combinazione, int& nodo);

// 1 when the pile forms no plastic hinge (error 1184 removed), else 0 with
// error 1184 recorded for the pile. 1 at once for an infinitely elastic pile
// or a section other than circular reinforced concrete; 0 for a material the
// checks cannot take (MaterialePaloVerificabile), whose capacity is unknown.
int VerificaCernieraPlastica(const cWorkPalo& p);

// Recomputation after the reinforcement was edited (mode 2 unchanged, 1
// changed). The per-combination analysis belongs to the analysis engine,
// which this program does not hold: mode 1 says so and leaves the results as
// they are; what the program computes itself (the transverse check flag) is
// re-evaluated. Returns 1.
int Ricalcola(cWorkPalo& p, double zc, int modo, const COEFFRESISTENZAPALI& coeff);

// The per-combination analysis step: not available here. Tells the user once
// per call and changes nothing; returns 0.
int AnalisiCombinazione(cWorkPalo& p, int combinazione);

#pragma once
// Crack width of a reinforced-concrete section: the cracking record (load at
// which the concrete reaches its tensile strength, effective tension area
// around the tension bars), the crack-width record, the three rules of the
// serviceability options and the admissible width of a combination type.
//
// Rules: 0 "Circ. Min. 252 (15/10/96) - NTC 2008 I Formulazione",
// 1 "Eurocodice 2 (Ed. 2004) -  NTC 2008 II Formulazione",
// 2 "NTC 2018 - C4.1.2.2.4.5".
// Units: forces kg, moments kg m, stresses kg/cm2, areas cm2; bar diameter,
// cover, crack spacing and width mm; passoMedio cm.
#include <cstdint>

#include "core/Point.h"

struct OPZIONI_SLE;

struct RISULTATO_FESSURAZIONE {
    cPoint3D caricoFessurazione;   // (first moment, second moment, N)
    double sigmaFessurazione = 0;  // smallest bar stress at the cracking load
    double sigmaTrazione = 0;      // concrete stress at the least compressed vertex
    double areaEfficace = 0;       // Ac,eff, cm2
    double diametroMedio = 0;      // of the tension bars, mm
    double passoMedio = 0;         // mean distance of an effective bar from its nearest bar, cm
    double copriferroMedio = 0;    // mean clear cover of the effective bars, mm
    double areaFerriEfficace = 0;  // tension bars inside the effective area, cm2
    double areaFerriTesi = 0;      // all tension bars beyond the boundary, cm2
    cPointR limite1, limite2;      // boundary of the effective area, caller's coordinates
    // 1 when the strain plane at the cracking load was found. A record with 0
    // is all zeros and tells the caller that no crack width can be computed.
    // A load searched at an axial force is kept in the record also where no
    // effective area follows, so that an acting moment below it reads as not
    // cracked.
    int32_t pianoTrovato = 0;
};

struct APERTURA_FESSURE {
    double riservato = 0;
    int32_t calcolata = 0;    // 1 when a rule ran
    double passo = 0;         // crack spacing, mm (1000 when it cannot be computed)
    double deformazione = 0;  // mean strain
    double apertura = 0;      // crack width wk, mm
    // 1 when the cracking record had no strain plane: the width is unknown
    // (apertura is then -1, never a width of 0).
    int32_t fallita = 0;
};

void InizializzaFessurazione(RISULTATO_FESSURAZIONE& r);

// 1 for the three rules above; any other value is no rule, and a section
// computes no crack width by it (the cracking record stays zero, the
// crack-width record is a failed one).
bool RegolaFessureValida(int regola);

// Rule 0. sigmaS the service bar stress (magnitude), sigmaC the service
// concrete stress, rho = areaFerriEfficace / areaEfficace, Es of the bars.
void AperturaFessureCirc252(APERTURA_FESSURE& a, const RISULTATO_FESSURAZIONE& r, double sigmaS, double sigmaC,
                            double rho, double Es, int aderenzaMigliorata);
// Rules 1 and 2 (rule 2 stores the spacing divided by 1.7, same width).
// fctEff the mean tensile strength, Ec the concrete modulus.
void AperturaFessureEC2(APERTURA_FESSURE& a, const RISULTATO_FESSURAZIONE& r, int regola, double sigmaS,
                        double sigmaC, double rho, double Es, double Ec, double fctEff, int aderenzaMigliorata);

// The limit of a combination whose type, design code or serviceability
// options name no known case: the limit is unknown and the crack check of
// the combination cannot be made (it is neither a pass nor "no limit").
inline constexpr double LimiteAperturaIgnoto = -1.0;
// The limit that stands for no limit at all.
inline constexpr double NessunLimiteApertura = 100.0;

// Admissible crack width (mm) of a combination type (3 quasi-permanent,
// 4 frequent, 5 rare) by the design code and the serviceability options:
// 0 no crack admitted, 100 no limit (every other known type as well).
// LimiteAperturaIgnoto for a type, design code, environment class,
// sensitivity or rare-combination choice outside its codes, and for a width
// w1..w3 outside the range of the serviceability window.
double LimiteAperturaFessure(int tipoCombinazione, int32_t normativa, const OPZIONI_SLE& opzioni);

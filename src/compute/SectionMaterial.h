#pragma once
// The material of one polygon of a reinforced-concrete section, derived from
// a pile material of the project, and the transverse reinforcement record of
// a confined section. Units: kg/cm2 for stresses and moduli, kg/m3 for the
// unit weight.
#include <cstdint>

#include "core/Point.h"

struct MATERIALE;

enum TipoMaterialeSezione : int32_t { SEZIONE_CALCESTRUZZO = 0, SEZIONE_ACCIAIO = 1, SEZIONE_GENERICO = 2 };

// Law codes of the concrete: parabola-rectangle, linear-rectangle, Kent and
// Park, Mander.
enum CodiceLeggeCls : int32_t {
    LEGGE_PARABOLA_RETTANGOLO = 0,
    LEGGE_LINEARE_RETTANGOLO = 1,
    LEGGE_KENT_PARK = 3,
    LEGGE_MANDER = 4,
};

struct MATERIALE_SEZIONE {
    double pesoSpecifico = 0;
    int32_t tipo = SEZIONE_CALCESTRUZZO;
    int32_t zone = 0;              // integration zones beyond the first (0 = compression only)
    double E = 0;                  // modulus of the material (concrete: Ec)
    double Es = 0;                 // modulus of the bars
    double Rck = 0;
    double fcd = 0;
    double fck = 0;
    double fctm = 0;
    double fctk = 0;
    double fctd = 0;
    double sigmaCAmm = 0;          // allowable concrete stress
    double sigmaFAmm = 0;          // allowable steel stress
    double fyd = 0;
    double fyk = 0;
    double ftk = 0;
    double n = 0;                  // homogenisation coefficient of the bars
    double fattoreTrazione = 0;    // share of E carried by concrete in tension (linear stresses)
    int32_t codiceLegge = LEGGE_PARABOLA_RETTANGOLO;
    cPointR compressione[2];       // (strain, stress) points of a generic material in compression
    cPointR trazione[2];           // (strain, stress) points in tension (negative)
    double k = 0;                  // hardening ratio: failure stress fyd (1 + k)
    int32_t limite = 0;            // 1: ultimate compressive strain 0.0027
    double epsC2 = 0;              // overrides (0 = the default applies)
    double epsCu = 0;
    double epsUd = 0;
    double fcm = 0;
};

// Transverse reinforcement of a confined section.
struct WORK_STAFFE {
    double rapportoVolumetrico = 0;  // volumetric ratio of the stirrups
    double passo = 0;                // spacing, cm
};

// Fills the section material from a pile material. tipo -1 takes the kind of
// the pile material. With a confidence factor (existing piles) the strengths
// come from the mean values over FC, divided by the partial factors when
// valoriDiProgetto is set.
void ImpostaMaterialeSezione(MATERIALE_SEZIONE& out, const MATERIALE& m, int tipo, const double* fc,
                             bool valoriDiProgetto);

// Replaces fctm: regola 0 the older Italian rule 0.27 Rck^(2/3) (MPa),
// otherwise 0.30 fck^(2/3) below Rck 600 kg/cm2 and 2.12 ln(1 + fcm/10)
// above (MPa), all returned in kg/cm2.
void ResistenzaTrazioneCls(MATERIALE_SEZIONE& mat, int regola, const double* fc);

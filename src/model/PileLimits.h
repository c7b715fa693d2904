#pragma once
// The ranges of the pile's sizes and reinforcement: what the pile geometry
// window, the reinforcement options and the pile reinforcement window let the
// user enter, and what a data file may hold for a pile with results. One
// table, so that the windows and the reader never disagree.
#include <cmath>

#include "model/ValueRange.h"

namespace limiti_palo {

// Pile geometry window.
inline constexpr Intervallo Diametro{0, 1000};          // cm: "Diametro del fusto", head and base
inline constexpr Intervallo Lunghezza{0, 100};          // m
inline constexpr Intervallo Posizione{-100, 100};       // m: X and Y of the pile
inline constexpr CampoLimitato X{"Ascissa del palo nel piano (X)", LUNG1, Posizione};
inline constexpr CampoLimitato Y{"Ordinata del palo nel piano (Y)", LUNG1, Posizione};
inline constexpr CampoLimitato D{"Diametro del fusto (D)", LUNG2, Diametro};
inline constexpr CampoLimitato L{"Lunghezza (L)", LUNG1, Lunghezza};
inline constexpr CampoLimitato Dmax{"Diametro del fusto in testa (Dmax)", LUNG2, Diametro};
inline constexpr CampoLimitato Dmin{"Diametro del fusto di base (Dmin)", LUNG2, Diametro};
// The generic section.
inline constexpr CampoLimitato Area{"Area", AREA, {0.1, 1000000}};
inline constexpr CampoLimitato Inerzia{"Momento di Inerzia", INERZIA, {0.1, 1000000}};
inline constexpr CampoLimitato ModuloResistenza{"Modulo di resistenza", WRES, {0.1, 1000000}};
inline constexpr CampoLimitato MomentoUltimo{"Momento ultimo", MOMENTO, {0.1, 99999999}};
inline constexpr CampoLimitato AreaTaglio{"Area a taglio", AREA, {1, 99999999}};

// Pile reinforcement window (one stretch).
inline constexpr Intervallo QuotaCambio{0, 100};        // m: depth of the change of stretch
inline constexpr Intervallo NumeroFerri{6, 100};
inline constexpr Intervallo DiametroFerri{6, 100};      // mm
inline constexpr Intervallo PassoStaffe{1, 100};        // cm
inline constexpr Intervallo DiametroStaffe{6, 100};     // mm
inline constexpr CampoLimitato QuotaCambioTratto{"Quota", LUNG1, QuotaCambio};
inline constexpr CampoLimitato NumeroFerriTratto{"Numero ferri", UDIM, NumeroFerri};
inline constexpr CampoLimitato DiametroFerriTratto{"Diametro", LUNG3, DiametroFerri};
inline constexpr CampoLimitato PassoStaffeTratto{"Passo staffe", LUNG2, PassoStaffe};
inline constexpr CampoLimitato DiametroStaffeTratto{"Diametro staffe", LUNG3, DiametroStaffe};

// Reinforcement options (what the pile design starts from).
inline constexpr Intervallo DiametroFerriOpzioni{2, 100};   // mm
inline constexpr Intervallo DiametroStaffeOpzioni{2, 100};  // mm, stirrups or spiral
inline constexpr Intervallo Copriferro{0.1, 20};            // cm
inline constexpr Intervallo NumeroMinimoFerri{6, 100};
inline constexpr Intervallo PercentualeMinima{0, 100};
inline constexpr Intervallo PassoMaxStaffe{5, 50};          // cm
inline constexpr Intervallo DiametroTubo{1, 15000};         // mm
inline constexpr Intervallo SpessoreTubo{1, 1500};          // mm
inline constexpr Intervallo CotTheta{1, 2.5};               // given cot theta of the shear check
inline constexpr CampoLimitato DiametroFerriArmatura{"Diametro ferri", LUNG3, DiametroFerriOpzioni};
inline constexpr CampoLimitato CopriferroArmatura{"Copriferro", LUNG2, Copriferro};
inline constexpr CampoLimitato DiametroStaffeArmatura{"Diametro staffe", LUNG3, DiametroStaffeOpzioni};
inline constexpr CampoLimitato NumeroMinimoFerriArmatura{"Numero ferri minimo", UDIM, NumeroMinimoFerri};
inline constexpr CampoLimitato PercentualeMinimaArmatura{"Percentuale minima di armatura", UDIM, PercentualeMinima};
inline constexpr CampoLimitato PassoMaxStaffeArmatura{"Passo max staffe", LUNG2, PassoMaxStaffe};
inline constexpr CampoLimitato DiametroTuboArmatura{"Diametro esterno tubolare", LUNG3, DiametroTubo};
inline constexpr CampoLimitato SpessoreTuboArmatura{"Spessore tubolare", LUNG3, SpessoreTubo};
inline constexpr CampoLimitato CotThetaArmatura{"cotg(teta)", UDIM, CotTheta};

// The most bars a stretch can hold in any section these ranges allow: the
// bar circle of the largest section is shorter than pi x the largest
// diameter, and each bar takes at least its 2 cm of clear spacing on it.
inline constexpr int MaxFerri = static_cast<int>(3.14159265358979323846 * Diametro.massimo / 2.0) + 1;

}  // namespace limiti_palo

// The sizes of a pile with results that the data-file reader checks
// (MisureAmmesse, model/RangedFields.h) are walked there with these fields.

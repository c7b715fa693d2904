#pragma once
// MATERIALE: a pile material (reinforced concrete, steel or generic), with
// the defaults of a new project and the elastic modulus of the concrete.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/BinaryIO.h"
#include "model/ConcreteClasses.h"
#include "model/ValueRange.h"

struct DATIPROGETTO;
struct OPZSLU;
struct TabelleAcciai;
struct TIPOMETALLO;

// What the material window lets the user enter: on its "C.A." page the
// concrete of the pile (the first material), on its "Generico" page the
// generic material (the second).
namespace limiti_materiale {
inline constexpr CampoLimitato Rck{"Rck", PRESS1, {30, 1000}};
// The class list of the window sets Rck from the class: from C8/10 to
// C90/105, the last above the range of the edit.
inline constexpr Intervallo RckClassi = [] {
    Intervallo r{rckClassiCalcestruzzo[0], rckClassiCalcestruzzo[0]};
    for (double v : rckClassiCalcestruzzo) r = Unione(r, {v, v});
    return r;
}();
// fcm of 0 is a pile that is not an existing one (a new project).
inline constexpr CampoLimitato Fcm{"Resistenza caratteristica media (fcm)", PRESS1, {100, 9999}};
inline constexpr CampoLimitato PesoSpecifico{"Peso specifico", PESO, {0.1, 1e9}};
inline constexpr CampoLimitato E{"Modulo Elastico (E)", PRESS1, {1, 1e9}};
inline constexpr CampoLimitato Efcm{"Modulo Elastico E(fcm)", PRESS1, {0, 99999999}};
inline constexpr CampoLimitato CoeffOmogeneizzazione{"Coeff. omogeneizzazione", UDIM, {1, 100}};
inline constexpr CampoLimitato PesoSpecificoGenerico{"Peso specifico", PESO, {0.1, 1e9}};
inline constexpr CampoLimitato EGenerico{"Modulo elastico (E)", PRESS1, {1, 999999999}};
inline constexpr CampoLimitato TensioneSnervamento{"Tensione di snervamento", PRESS1, {1, 999999999}};
inline constexpr CampoLimitato TensioneAmmissibile{"Tensione ammissibile", PRESS1, {1, 999999999}};
}  // namespace limiti_materiale

enum TipoMateriale : int32_t { MATERIALE_CA = 0, MATERIALE_GENERICO = 2 };

struct MATERIALE {
    // Three int32, 17 doubles, then the five section factors as 40 raw bytes;
    // the alignment after the int32 is not in the file.
    static constexpr size_t FileSize = 188;

    int32_t tipo = 0;                  // 0 reinforced concrete, 2 generic
    int32_t diagrammaRottura = 0;      // failure diagram: 0 "Parabola-Rettangolo", else "Kent && Park"
    int32_t tipoAcciaio = 0;           // row of the steel tables
    double pesoSpecifico = 0;          // kg/m3
    double rck = 0;                    // cube strength, kg/cm2
    double parametroSezione1 = 0;      // taken by the section material (85)
    double riservato1 = 0;             // carried (5.33)
    double riservato2 = 0;             // carried (15)
    double tensioneAmmissibile = 0;    // allowable steel stress
    double tensioneSnervamento = 0;    // steel yield or ultimate stress
    double parametroSezione2 = 0;      // taken by the section material (3.0)
    double coeffOmogeneizzazione = 0;
    double moduloElastico = 0;         // E
    double riservato3 = 0;             // carried (0.2)
    std::array<double, 3> aggiuntivi{};  // carried; the third is taken by the section material
    double fcm = 0;                    // mean strength of existing piles
    double tensioneMediaAcciaio = 0;   // mean steel stress of an existing pile
    double moduloElasticoFcm = 0;      // E(fcm)
    double gammaC = 0;                 // partial factor of concrete
    double gammaS = 0;                 // partial factor of steel
    double rapportoCubCil = 0;         // fck = ratio x Rck
    double alphaCC = 0;                // long-term effects on the concrete strength
    double coeffFormaVecchia = 0;      // 1.05 after reading the older material form

    // Every field 0, except the four section factors, which get the factors
    // of a new project's section checks (see CompletaFattoriSezione).
    MATERIALE();

    // A section factor of 0 (or not a positive number) would make the design
    // strengths divide by zero: such a factor takes the value of the section
    // checks of a new project (gamma_c 1.5, gamma_s 1.15, ratio 0.83,
    // alpha_cc 0.85). Other values are kept.
    void CompletaFattoriSezione();

    // True when the concrete follows the "Kent && Park" failure diagram: the
    // material dialog stores it as 3, older data files hold 1 (and 2 may be
    // met); every positive code is read as it, 0 and anything else as
    // "Parabola-Rettangolo". The dialog, the section laws and the domains all
    // read the diagram through this.
    bool LeggeKentPark() const { return diagrammaRottura > 0; }
    // The code the material dialog stores for "Kent && Park".
    static constexpr int32_t DiagrammaKentPark = 3;

    // The steel row of this material; the material's default grade when the
    // stored index is out of range.
    const TIPOMETALLO& Acciaio(const TabelleAcciai& acciai, int tabella) const;

    void Write(BinaryWriter& w) const;
    // Reads the 188 bytes; missing section factors are completed.
    void Read(BinaryReader& r);

    bool operator==(const MATERIALE&) const = default;
};

// The two pile materials of a new project. fcm, the mean steel stress and
// E(fcm) keep their values; the section factors are completed when 0.
void InitMateriali(MATERIALE& primo, MATERIALE& secondo);

// Elastic modulus of the concrete of the first pile material, by design code:
// codes 2 to 4 E = 22000 ((c Rck 0.0980665 + 8) / 10)^0.3 x 10.197 and
// E(fcm) = 22000 (fcm 0.0980665 / 10)^0.3 x 10.197, c being the
// cube-to-cylinder factor of the first set of the section-check options;
// codes 0 and 1 E = 18000 sqrt(Rck), E(fcm) unchanged.
void ModuloElasticoCls(MATERIALE& materiale, const DATIPROGETTO& progetto, const OPZSLU& slu);

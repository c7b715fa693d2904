#pragma once
// OPZSLU: the options of the ultimate-state checks of pile sections. Stored as
// its 96-byte memory image, alignment bytes included.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/BinaryIO.h"
#include "model/ValueRange.h"

struct OPZSLU {
    static constexpr size_t FileSize = 96;

    // The factors of the section checks of a new project: the concrete, steel,
    // cube-to-cylinder and long-term factors.
    static constexpr double GammaCNuovo = 1.5;
    static constexpr double GammaSNuovo = 1.15;
    static constexpr double RapportoNuovo = 0.83;
    static constexpr double AlphaCCNuovo = 0.85;

    // What the ultimate-check window lets the user enter, what a data file
    // may hold and what the checks take: the concrete, steel and steel-section
    // factors; the cube-to-cylinder and long-term factors; the factor the
    // section must reach.
    static constexpr Intervallo Gamma{1, 100};
    static constexpr Intervallo Riduzione{0, 100};
    static constexpr Intervallo Sezione{0, 100};
    static constexpr CampoLimitato GammaCampo{"Coefficiente di sicurezza", UDIM, Gamma};
    static constexpr CampoLimitato RiduzioneCampo{"Fattore di riduzione", UDIM, Riduzione};
    static constexpr CampoLimitato SezioneCampo{"Coefficiente di sicurezza sezione", UDIM, Sezione};

    // The factor a section must reach: `fs` when within its range, else
    // +inf (no section reaches a factor that is not known).
    static double SicurezzaRichiesta(double fs) {
        return Sezione.Contiene(fs) ? fs : std::numeric_limits<double>::infinity();
    }

    int32_t flag = 0;                     // read by the pile views and the design-code command
    std::array<uint8_t, 4> pad1{};
    double sicurezzaProfilati = 0;        // safety factor of steel profiles
    double gammaC1 = 0;                   // first set: concrete factor
    double gammaS1 = 0;                   // first set: steel factor
    double rapporto1 = 0;                 // first set: cube-to-cylinder factor
    double alphaCC1 = 0;                  // first set: long-term load factor
    double sicurezzaSezione = 0;          // "Coefficiente di sicurezza sezione"
    int32_t dominio = 0;                  // 0 constant N/M ratio, 1 constant N
    std::array<uint8_t, 4> pad2{};
    double gammaC = 0;                    // "Coefficiente di sicurezza calcestruzzo"
    double gammaS = 0;                    // "Coefficiente di sicurezza acciaio"
    double rapporto = 0;                  // cube-to-cylinder strength factor
    double alphaCC = 0;                   // long-term load factor

    OPZSLU() { Init(); }
    // Program-start defaults: 1, 1.05, 1.6, 1.15, 0.83, 0.85, 1.0, 0, 1.6, 1.15, 0.83, 0.85.
    void Init();
    // A new project: Init, then the flag 1 and the section-check concrete factor 1.5.
    void InitNuovoProgetto();
    // The values the window's "Imposta valori" sets for a design code: Init,
    // with gamma_c 1.5 for the limit-state codes from NTC 2008 on (the
    // window leaves code 0 alone; its values are those of Init). The domain
    // construction stays.
    void ImpostaValori(int32_t normativa);

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const OPZSLU&) const = default;
};

#pragma once
// The numeric tables of the design code: partial factors of actions and soil
// parameters (static and seismic), resistance factors of shallow foundations
// and of piles, and the correlation factors of pile resistances. All are
// stored in the data file as their memory images.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/BinaryIO.h"
#include "model/ValueRange.h"

// What the design-code window lets the user enter, what a data file may hold
// and what the combinations and checks take: the partial factors of actions
// (those of the limit states of D.M. 1996 as well), and every other factor
// of the window (soil parameters, resistances, correlation, confidence, and
// the safety factors of the allowable-stress checks of shallow foundations
// and piles).
inline constexpr Intervallo FattoreAzioni{0, 100};
inline constexpr Intervallo FattoreSicurezza{1, 100};
inline constexpr CampoLimitato CoeffAzioni{"Coefficiente parziale delle azioni", UDIM, FattoreAzioni};
inline constexpr CampoLimitato CoeffSicurezza{"Coefficiente di sicurezza", UDIM, FattoreSicurezza};

// The correlation factors xi3 and xi4 for the index of the number of
// investigated verticals (0..6 for 1, 2, 3, 4, 5, 7, 10); index 0 outside.
void CoeffXi(int indice, double& xi3, double& xi4);
// The confidence factor of a knowledge level (0 LC1, 1 LC2, 2 LC3).
double FattoreConfidenzaLivello(int livello);

// Partial factors of actions (A1, A2), soil parameters (M1, M2) and the
// D.M. 1996 limit-state factors. 184 bytes.
struct COEFFPARZIALI {
    static constexpr size_t FileSize = 184;

    double permFavA1 = 0, permFavA2 = 0;     // permanent actions, favourable
    double permSfavA1 = 0, permSfavA2 = 0;   // permanent actions, unfavourable
    double varFavA1 = 0, varFavA2 = 0;       // variable actions, favourable
    double varSfavA1 = 0, varSfavA2 = 0;     // variable actions, unfavourable
    double tanPhiM1 = 0, tanPhiM2 = 0;       // tangent of the friction angle
    double coesioneM1 = 0, coesioneM2 = 0;   // effective cohesion
    double cuM1 = 0, cuM2 = 0;               // undrained strength
    double gammaM1 = 0, gammaM2 = 0;         // unit weight
    double quM1 = 0, quM2 = 0;               // unconfined compressive strength
    double slu96PermSfav = 0, slu96PermFav = 0, slu96Var = 0;
    double fattoreConfidenza = 0;            // FC of existing structures
    int32_t livelloConoscenza = 0;           // 0 LC1, 1 LC2, 2 LC3
    std::array<uint8_t, 4> riservato{};      // carried

    COEFFPARZIALI() { InitStatici(); }
    // The static and the seismic defaults; both leave the 4 carried bytes.
    void InitStatici();
    void InitSismici();

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const COEFFPARZIALI&) const = default;
};

// Resistance factors of shallow foundations (NTC 2008 and 2018). 96 bytes.
struct COEFFRESISTENZA {
    static constexpr size_t FileSize = 96;

    double portanzaR1 = 0, scorrimentoR1 = 0;
    double portanzaR2 = 0, scorrimentoR2 = 0;
    double portanzaR3 = 0, scorrimentoR3 = 0;
    double lateraleR3 = 0;         // resistance on the lateral surfaces
    double portanzaSismicaR3 = 0;  // "R3 sismico"
    std::array<double, 4> riservato{};  // carried

    COEFFRESISTENZA() { Init(); }
    void Init();

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const COEFFRESISTENZA&) const = default;
};

// Partial factors of the characteristic pile resistances. 45 doubles: value
// 9 r + 3 s + p for resistance r (0 base, 1 lateral in compression, 2 total
// in compression, 3 lateral in tension), set s (R1, R2, R3) and pile kind p
// (0 driven, 1 bored, 2 continuous flight auger); 36..38 the transverse-load
// factors gammaT of R1, R2, R3; 39..44 carried. 360 bytes.
struct COEFFRESISTENZAPALI {
    static constexpr size_t FileSize = 360;
    enum Resistenza { PUNTA = 0, LATERALE_COMPRESSIONE = 1, TOTALE_COMPRESSIONE = 2, LATERALE_TRAZIONE = 3 };

    std::array<double, 45> valori{};

    // Zero until Init (the new-project reset) copies the default table.
    void Init();
    static COEFFRESISTENZAPALI Default();

    // Factor of resistance r, set s, pile kind p; 1.0 for indexes out of range.
    double Gamma(int r, int s, int p) const;
    // Transverse-load factor of set s (0..2); 1.0 out of range.
    double GammaT(int s) const;
    // The three gammaT as the pile result window takes them (24 bytes).
    std::array<double, 3> GammaTrasversali() const { return {valori[36], valori[37], valori[38]}; }

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const COEFFRESISTENZAPALI&) const = default;
};

// Correlation factors of pile resistances. 40 bytes.
struct COEFFRIDUZIONEPALI {
    static constexpr size_t FileSize = 40;

    int32_t indiceVerticali = 0;          // 0..6 for 1, 2, 3, 4, 5, 7, 10 verticals
    std::array<uint8_t, 4> riservato{};   // carried
    double xi3 = 0;
    double xi4 = 0;
    std::array<double, 2> riservati{};    // carried

    // Zero until Init (the new-project reset) copies the default table.
    void Init();
    static COEFFRIDUZIONEPALI Default();

    // The index of the number of verticals, 0 when the stored one is outside 0..6.
    int32_t IndiceVerticaliValido() const {
        return (indiceVerticali >= 0 && indiceVerticali <= 6) ? indiceVerticali : 0;
    }

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const COEFFRIDUZIONEPALI&) const = default;
};

#pragma once
// The envelope of the pile group: the extremes over every pile, combination,
// direction and node of the pile results, stored in a 240-byte block of the
// data file (16 carried bytes, then INVILUPPO_PALI).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/BinaryIO.h"

class cWorkPalo;

struct INVILUPPO_PALI {
    static constexpr size_t FileSize = 224;

    double maxRisultanteOrizzontale = 0;
    double maxSforzoNormale = 0;
    double minSforzoNormale = 1e20;
    double somma216 = 0;             // sum of the pile doubles at offset 216
    double somma208 = 0;             // at offset 208
    double sommaCapacitaTrasversale = 0;  // direction 1, first combination of each pile
    // Largest and smallest of the quantities 3, 4, 5, 9, 8 (soil results).
    std::array<double, 5> maxTerreno{-1e20, -1e20, -1e20, -1e20, -1e20};
    std::array<double, 5> minTerreno{1e20, 1e20, 1e20, 1e20, 1e20};
    // Of the quantities 0, 1, 2, 7, 6 (pile results).
    std::array<double, 5> maxPalo{-1e20, -1e20, -1e20, -1e20, -1e20};
    std::array<double, 5> minPalo{1e20, 1e20, 1e20, 1e20, 1e20};
    double minValoreNodo = 1e10;
    double maxValoreNodo = 0;

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    bool operator==(const INVILUPPO_PALI&) const = default;
};

// The envelope block of the data file.
struct BLOCCO_INVILUPPO {
    static constexpr size_t FileSize = 240;
    std::array<uint8_t, 16> riservato{};  // carried
    INVILUPPO_PALI inviluppo;
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    bool operator==(const BLOCCO_INVILUPPO&) const = default;
};

class AnalisiPalificata {
public:
    AnalisiPalificata(int nPali, const std::vector<std::shared_ptr<cWorkPalo>>* pali) : nPali_(nPali), pali_(pali) {}
    void CalcolaInviluppo(INVILUPPO_PALI& inv) const;

private:
    int nPali_ = 0;
    const std::vector<std::shared_ptr<cWorkPalo>>* pali_ = nullptr;  // not owned
};

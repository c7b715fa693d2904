#pragma once
// The axial bearing verdict of a pile in one combination, by the signs of the
// design bearing Pd and of the axial load N (positive in compression): the
// cases the details window and the report must judge alike.
#include <limits>

struct CasoPortanzaPalo {
    const char* nome;
    double Pd, N;
    bool passa;
};

inline constexpr CasoPortanzaPalo CasiPortanzaPalo[] = {
    // A bearing of 0 or more: |Pd / N| against 1, under a compressive or a
    // tensile action.
    {"compressione, 2", 3000, 1500, true},
    {"compressione, 0.99", 1980, 2000, false},
    {"compressione, 1", 2000, 2000, true},
    {"compressione, 1.01", 2020, 2000, true},
    {"trazione su portanza positiva, 2", 3000, -1500, true},
    {"trazione su portanza positiva, 0.5", 750, -1500, false},
    {"trazione su portanza positiva, 0.99", 1980, -2000, false},
    {"trazione su portanza positiva, 1", 2000, -2000, true},
    {"trazione su portanza positiva, 1.01", 2020, -2000, true},
    {"portanza nulla", 0, 1500, false},
    {"portanza nulla in trazione", 0, -1500, false},
    // A negative design bearing is no capacity: failed under any action,
    // however large |Pd / N|.
    {"portanza negativa in compressione", -3000, 1500, false},
    {"portanza negativa in compressione, 0.5", -750, 1500, false},
    {"portanza negativa in trazione, 2", -3000, -1500, false},
    {"portanza negativa in trazione, 0.5", -750, -1500, false},
    // No action at two decimals passes on a bearing of 0 or more only.
    {"nessuna azione", 1980, 0.004, true},
    {"nessuna azione, N = 0", 1980, 0, true},
    {"nessuna azione, portanza nulla", 0, 0, true},
    {"nessuna azione, portanza negativa", -1980, 0.004, false},
    {"nessuna azione, N = 0, portanza negativa", -1980, 0, false},
    {"nessuna azione, portanza danneggiata", std::numeric_limits<double>::quiet_NaN(), 0, false},
};

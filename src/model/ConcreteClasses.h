#pragma once
// The names of the concrete classes a pile can be made of, indexed by
// DATIPROGETTO::classeCls.
#include <array>
#include <string_view>

#include "model/GeneralRecord.h"

inline constexpr std::array<std::string_view, NumClassiCls> classiCalcestruzzo = {
    "Rck 250", "C8/10",  "C12/15", "C16/20", "C20/25", "C25/30", "C28/35", "C32/40",  "C35/45",
    "C40/50",  "C45/55", "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105",
};

// The cube strength of each class, kg/cm2 (from C8/10 on, the cube strength
// in MPa times 10.197): what the class list of the material window sets.
inline constexpr std::array<double, NumClassiCls> rckClassiCalcestruzzo = {
    250,     101.97,  152.955, 203.94,  254.925, 305.91,  356.895, 407.88,   458.865,
    509.85,  560.835, 611.82,  683.199, 764.775, 866.745, 968.715, 1070.685,
};

// The name of class i; empty when i names no class.
inline std::string_view NomeClasseCalcestruzzo(int i) {
    return (i >= 0 && i < NumClassiCls) ? classiCalcestruzzo[static_cast<size_t>(i)] : std::string_view{};
}

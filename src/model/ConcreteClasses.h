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

// The name of class i; empty when i names no class.
inline std::string_view NomeClasseCalcestruzzo(int i) {
    return (i >= 0 && i < NumClassiCls) ? classiCalcestruzzo[static_cast<size_t>(i)] : std::string_view{};
}

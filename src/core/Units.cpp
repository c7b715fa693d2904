/*
 * Converts between internal and display values using the choices in DisplayUnitIndex. Every lookup
 * goes through Choice, so a corrupt index falls back to its start value. UnitFactor multiplies
 * base factors into composite ones, and FormatValue and UnitName build on it. The read, write and
 * sanitize functions keep the stored choices inside their name lists.
 */
#include "core/Units.h"

#include <climits>
#include <cmath>

#include "core/DisplayNumber.h"

DisplayUnitArray DisplayUnitIndex = DefaultDisplayUnits;

namespace {
constexpr double kPi = 3.141592653589793;

// Indexed by DisplayUnitPos: three length positions, two force, two pressure, then the angle.
constexpr UnitList kListOf[DU_COUNT] = {UL_LENGTHS, UL_LENGTHS,   UL_LENGTHS,   UL_FORCES,
                                        UL_FORCES,  UL_PRESSURES, UL_PRESSURES, UL_ANGLES};

int ListSize(UnitList list) { return static_cast<int>(UnitNames(list).size()); }

bool InRange(DisplayUnitPos pos, int32_t v) { return v >= 0 && v < ListSize(kListOf[pos]); }

// The current choice at a position; one outside its list counts as the start
// value, so that a stray index can never read past a table.
int Choice(DisplayUnitPos pos) {
    int32_t v = DisplayUnitIndex[pos];
    return InRange(pos, v) ? v : DefaultDisplayUnits[pos];
}

// The row is the internal unit of the kind: L1 uses row 0 (m), L2 row 1 (cm) and L3 row 2 (mm).
// Forces and pressures use row 0 for their first position and row 1 for the second.
double L(int row, DisplayUnitPos pos) { return LengthFactors[row][Choice(pos)]; }
double F(DisplayUnitPos pos) { return ForceFactors[pos == DU_F1 ? 0 : 1][Choice(pos)]; }
double P(DisplayUnitPos pos) { return PressureFactors[pos == DU_P1 ? 0 : 1][Choice(pos)]; }

std::string Name(DisplayUnitPos pos) { return std::string(UnitNames(kListOf[pos])[static_cast<size_t>(Choice(pos))]); }
} // namespace

std::span<const std::string_view> UnitNames(UnitList list) {
    switch (list) {
    case UL_ANGLES: return AngleUnitNames;
    case UL_LENGTHS: return LengthUnitNames;
    case UL_FORCES: return ForceUnitNames;
    case UL_PRESSURES: return PressureUnitNames;
    }
    return {};
}

UnitList DisplayUnitList(DisplayUnitPos pos) { return kListOf[pos]; }

void ConvertAngle(double& value, int toDisplay) {
    int ang = Choice(DU_ANG);
    // Choice 2 is the percent entry of the angle names, a slope: 45 degrees shows as 100, and atan
    // brings 100 back to 45.
    if (ang == 2) {
        if (toDisplay)
            value = 100.0 * std::tan(value * kPi / 180.0);
        else
            value = std::atan(value / 100.0) * 180.0 / kPi;
    } else {
        if (toDisplay)
            value *= AngleFactors[ang];
        else
            value /= AngleFactors[ang];
    }
}

double UnitFactor(TipoUnita kind, const int* decimalsIn, int* decimalsOut) {
    double f = 1;
    switch (kind) {
    case LUNG1: f = L(0, DU_L1); break;
    case LUNG2: f = L(1, DU_L2); break;
    case LUNG3: f = L(2, DU_L3); break;
    case FORZA1: f = F(DU_F1); break;
    case FORZA2: f = F(DU_F2); break;
    case PRESS1: f = P(DU_P1); break;
    case PRESS2: f = P(DU_P2); break;
    // Composite factors multiply the base ones. F1 in kN (101.97) and L1 in cm (0.01) give
    // QLINEARE 101.97 / 0.01 = 10197 kg/m per kN/cm.
    case QLINEARE: f = F(DU_F1) / L(0, DU_L1); break;
    case QAREA: f = F(DU_F1) / L(0, DU_L1) / L(0, DU_L1); break;
    case MOMENTO: f = L(0, DU_L1) * F(DU_F1); break;
    case PESO: f = F(DU_F1) / L(0, DU_L1) / L(0, DU_L1) / L(0, DU_L1); break;
    case AREA: f = L(1, DU_L2) * L(1, DU_L2); break;
    case VOLUME: f = L(0, DU_L1) * L(0, DU_L1) * L(0, DU_L1); break;
    case INERZIA: f = L(1, DU_L2) * L(1, DU_L2) * L(1, DU_L2) * L(1, DU_L2); break;
    case WRES: f = L(1, DU_L2) * L(1, DU_L2) * L(1, DU_L2); break;
    case RIG_ASS: f = F(DU_F1) / L(1, DU_L2); break;
    // Uses AngleFactors directly, so a percent angle choice contributes a factor of 1.
    case RIG_ROT: f = L(0, DU_L1) * F(DU_F1) * AngleFactors[Choice(DU_ANG)]; break;
    case WINKLER: f = P(DU_P1) / L(1, DU_L2); break;
    case AREA1: f = L(0, DU_L1) * L(0, DU_L1); break;
    default: f = 1; break;  // ANGOLI, UDIM and any other value
    }
    if (decimalsOut) {
        // The rounded logarithm shifts the decimals. A factor of 10197 gives 4, so 2 decimals
        // wanted become 6; a factor of 0.01 gives -2, so 2 become 0. The clamp keeps the sum
        // inside int.
        long long d = static_cast<long long>(std::floor(std::log10(f) + 0.5)) + (decimalsIn ? *decimalsIn : 0);
        *decimalsOut = d >= 1 ? static_cast<int>(d > INT_MAX ? INT_MAX : d) : 0;
    }
    return f;
}

std::string FormatValue(double value, TipoUnita kind, int decimals) {
    // Angles skip UnitFactor and keep the decimals they are given.
    if (kind == ANGOLI) {
        double v = value;
        ConvertAngle(v, 1);
        return FormatFixedDisplay(v, decimals);
    }
    int d = 0;
    double f = UnitFactor(kind, &decimals, &d);
    return FormatFixedDisplay(value / f, d);
}

std::string UnitName(TipoUnita kind) {
    switch (kind) {
    case LUNG1: return Name(DU_L1);
    case LUNG2: return Name(DU_L2);
    case LUNG3: return Name(DU_L3);
    case FORZA1: return Name(DU_F1);
    case FORZA2: return Name(DU_F2);
    case PRESS1: return Name(DU_P1);
    case PRESS2: return Name(DU_P2);
    case ANGOLI: return Name(DU_ANG);
    case QLINEARE: return Name(DU_F1) + "/" + Name(DU_L1);
    // Composite names join the base names: with F1 kN and L1 m, QAREA is "kN/mq" and MOMENTO is
    // "kNm".
    case QAREA: return Name(DU_F1) + "/" + Name(DU_L1) + "q";
    case MOMENTO: return Name(DU_F1) + Name(DU_L1);
    case PESO: return Name(DU_F1) + "/" + Name(DU_L1) + "c";
    case AREA: return Name(DU_L2) + "q";
    case VOLUME: return Name(DU_L1) + "c";
    case INERZIA: return Name(DU_L2) + "^4";
    case WRES: return Name(DU_L2) + "^3";
    case RIG_ASS: return Name(DU_F1) + "/" + Name(DU_L2);
    case RIG_ROT: return Name(DU_F1) + Name(DU_L1) + "/" + Name(DU_ANG);
    case WINKLER: return Name(DU_P1) + "/" + Name(DU_L2);
    case AREA1: return Name(DU_L1) + "q";
    default: return {};  // UDIM and any other value
    }
}

std::string UnitLabel(TipoUnita kind) {
    std::string n = UnitName(kind);
    // An empty name stays empty instead of becoming "[]".
    return n.empty() ? n : "[" + n + "]";
}

std::string FormatValueUnit(double value, TipoUnita kind, int decimals) {
    return FormatValue(value, kind, decimals) + " " + UnitName(kind);
}

bool DisplayUnitsValid(const DisplayUnitArray& units) {
    for (int p = 0; p < DU_COUNT; ++p)
        if (!InRange(static_cast<DisplayUnitPos>(p), units[static_cast<size_t>(p)])) return false;
    return true;
}

int SanitizeDisplayUnits(DisplayUnitArray& units) {
    int n = 0;
    for (int p = 0; p < DU_COUNT; ++p) {
        if (!InRange(static_cast<DisplayUnitPos>(p), units[static_cast<size_t>(p)])) {
            units[static_cast<size_t>(p)] = DefaultDisplayUnits[static_cast<size_t>(p)];
            ++n;
        }
    }
    return n;
}

int ReadDisplayUnits(BinaryReader& r, DisplayUnitArray& units) {
    r.Require(DisplayUnitsFileSize);
    // Reading into a local and assigning at the end means units change only after all eight values
    // are read and sanitized.
    DisplayUnitArray read{};
    for (auto& v : read) v = r.ReadInt32();
    int corrected = SanitizeDisplayUnits(read);
    units = read;
    return corrected;
}

void WriteDisplayUnits(BinaryWriter& w, const DisplayUnitArray& units) {
    // Writes the choices as they stand, without sanitizing them.
    for (int32_t v : units) w.WriteInt32(v);
}

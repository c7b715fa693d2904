#pragma once
// Units of measure. Every physical value is held in one fixed internal unit per
// kind of quantity; the user chooses a display unit for each of eight base
// quantities and the composite kinds derive theirs from those choices.
//   displayed value = internal value / factor,  internal = displayed x factor
// where the factor is the number of internal units in one display unit.
// Angles are the exception and go through ConvertAngle.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/BinaryIO.h"

// Kinds of quantity (the VUnita of bound controls and grid columns).
enum TipoUnita : int {
    LUNG1 = 0,     // length, internal m, choice L1
    LUNG2 = 1,     // length, internal cm, choice L2
    LUNG3 = 2,     // length, internal mm, choice L3
    FORZA1 = 3,    // force, internal kg, choice F1
    FORZA2 = 4,    // force, internal T, choice F2
    PRESS1 = 5,    // pressure, internal kg/cm2, choice P1
    PRESS2 = 6,    // pressure, internal kg/m2, choice P2
    ANGOLI = 7,    // angle, internal degrees, choice ANG
    UDIM = 8,      // dimensionless
    QLINEARE = 9,  // load per unit length, kg/m
    QAREA = 10,    // load per unit area, kg/m2
    MOMENTO = 11,  // moment, kg m
    PESO = 12,     // unit weight, kg/m3
    AREA = 13,     // area, cm2
    VOLUME = 14,   // volume, m3
    INERZIA = 15,  // second moment of area, cm4
    WRES = 16,     // section modulus, cm3
    RIG_ASS = 17,  // axial stiffness, kg/cm
    RIG_ROT = 18,  // rotational stiffness, kg m per degree
    WINKLER = 19,  // subgrade modulus, kg/cm2 per cm
    AREA1 = 20,    // area, m2
};

// Positions of the eight display-unit choices in DisplayUnitIndex (and in the
// 32-byte block of the data file and of the settings file).
enum DisplayUnitPos : int { DU_L1 = 0, DU_L2, DU_L3, DU_F1, DU_F2, DU_P1, DU_P2, DU_ANG, DU_COUNT };

using DisplayUnitArray = std::array<int32_t, DU_COUNT>;

// The start values: the internal units (m, cm, mm, kg, T, kg/cmq, kg/mq, degrees),
// so that values are shown unchanged until the user chooses otherwise.
inline constexpr DisplayUnitArray DefaultDisplayUnits = {0, 1, 2, 0, 1, 0, 1, 0};

// The current display-unit choices, each an index into the name list of its
// quantity. Written by the units dialog, the new-project dialog and the readers
// of the data file and of the settings file; read at every call below.
extern DisplayUnitArray DisplayUnitIndex;

// Name lists of the four base quantities (UTF-8; the degree sign is U+00B0 and
// becomes the single byte 0xB0 in Windows-1252 files).
enum UnitList : int { UL_ANGLES = 0, UL_LENGTHS, UL_FORCES, UL_PRESSURES };
inline constexpr std::array<std::string_view, 3> AngleUnitNames = {"\u00B0", "rad", "%"};
inline constexpr std::array<std::string_view, 6> LengthUnitNames = {"m", "cm", "mm", "Yrd", "ft", "inch"};
inline constexpr std::array<std::string_view, 7> ForceUnitNames = {"kg", "T", "kN", "N", "MN", "lb", "Kips"};
inline constexpr std::array<std::string_view, 10> PressureUnitNames = {
    "kg/cmq", "kg/mq", "T/mq", "N/cmq", "N/mmq", "Pa", "kPa", "MPa", "lb/inchq", "lb/ftq"};
std::span<const std::string_view> UnitNames(UnitList list);

// The name list that the choice at a position indexes.
UnitList DisplayUnitList(DisplayUnitPos pos);

// Factor tables: row = internal unit, column = display unit (order of the name
// list), value = internal units in one display unit.
inline constexpr double LengthFactors[3][6] = {
    {1, 0.01, 0.001, 0.9144, 0.3048, 0.0254},
    {100, 1, 0.1, 91.44, 30.48, 2.54},
    {1000, 10, 1, 914.4, 304.8, 25.4},
};
inline constexpr double ForceFactors[2][7] = {
    {1, 1000, 101.97, 0.10197, 101970, 0.45359243, 453.59243},
    {0.001, 1, 0.10197, 0.00010197, 101.97, 0.00045359243, 0.45359243},
};
inline constexpr double PressureFactors[2][10] = {
    {1, 0.0001, 0.1, 0.10197, 10.197, 1.0197e-5, 0.010197, 10.197, 0.070307, 0.000488243},
    {10000, 1, 1000, 1019.7, 101970, 0.10197, 101.97, 101970, 703.07, 4.88243},
};
// Display units in one degree (degrees, radians, percent). The percent entry is
// not used by ConvertAngle, which goes through the tangent.
inline constexpr double AngleFactors[3] = {1, 0.017453292519943295, 1};

// Converts an angle in place between degrees (internal) and the ANG display
// unit: toDisplay non-zero from internal to display, zero the other way.
void ConvertAngle(double& value, int toDisplay);

// The factor of a kind for the current choices. When decimalsOut is given it
// receives the decimals to show: decimalsIn (the decimals wanted in internal
// units, 0 when null) shifted by the rounded decimal logarithm of the factor,
// never below 0.
double UnitFactor(TipoUnita kind, const int* decimalsIn = nullptr, int* decimalsOut = nullptr);

// The internal value in the display unit of the kind, fixed notation with the
// display decimal separator, without unit.
std::string FormatValue(double value, TipoUnita kind, int decimals);
// The display unit of the kind in square brackets ("[kN/m]"); empty for UDIM.
std::string UnitLabel(TipoUnita kind);
// The display unit of the kind ("kN/m"); empty for UDIM.
std::string UnitName(TipoUnita kind);
// FormatValue, one blank, UnitName.
std::string FormatValueUnit(double value, TipoUnita kind, int decimals);

// Whether each choice is an index of its name list.
bool DisplayUnitsValid(const DisplayUnitArray& units);
// Puts every choice outside its name list back to its start value; returns the
// number of choices corrected.
int SanitizeDisplayUnits(DisplayUnitArray& units);

// File form of the choices: eight int32 in position order, 32 bytes. Reading
// puts any index outside its list back to its start value and returns how many
// were corrected; a short file is a ReadError and leaves units unchanged.
inline constexpr size_t DisplayUnitsFileSize = 32;
int ReadDisplayUnits(BinaryReader& r, DisplayUnitArray& units);
void WriteDisplayUnits(BinaryWriter& w, const DisplayUnitArray& units);

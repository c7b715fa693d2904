#pragma once
// TERRENOBASE: one soil of the project with its strength, stiffness and
// Bustamante-Doix parameters and its drawing colour. Stored in the data file
// as its 872-byte memory image, carried and unset bytes included.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/BinaryIO.h"
#include "core/FixedText.h"
#include "core/Lista.h"
#include "model/ValueRange.h"

// One group of Bustamante-Doix values: lateral expansion coefficient alpha,
// limit shear stress fs and two further values that travel with the soil.
struct GRUPPO_BD {
    double alpha = 1.0;
    double fs = 0;
    double valore2 = 0;
    double valore3 = 0;
    bool operator==(const GRUPPO_BD&) const = default;
};

// What the soil windows let the user enter: the soil of shallow
// foundations and embankments and the soil of piles, which edit their
// common fields with the same ranges; the settlement specifics and the
// Bustamante-Doix window, which edit some of the same fields with ranges of
// their own (each window keeps its own; the reader takes what any of them
// takes).
namespace limiti_terreno {
inline constexpr Intervallo Angolo{0, 80};            // degrees: friction angles
inline constexpr Intervallo AngoloContatto{-60, 80};  // degrees: soil-foundation friction angles
inline constexpr Intervallo Resistenza{0, 100};       // kg/cm2: cohesions and adhesions
inline constexpr Intervallo Modulo{0, 10000000};      // kg/cm2: Eu and Ed

inline constexpr CampoLimitato Peso{"Peso di volume", PESO, {0, 100000}};
inline constexpr CampoLimitato PesoSaturo{"Peso di volume saturo", PESO, {1000, 100000}};
// Effective and total strength, characteristic, minimum and mean values.
inline constexpr CampoLimitato Phi{"Angolo attrito interno efficace (°)", UDIM, Angolo};
inline constexpr CampoLimitato PhiMin{"Angolo attrito interno efficace minimo (°)", UDIM, Angolo};
inline constexpr CampoLimitato PhiMed{"Angolo attrito interno efficace medio (°)", UDIM, Angolo};
inline constexpr CampoLimitato Delta{"Angolo attrito terreno-fondazione efficace (°)", UDIM, AngoloContatto};
inline constexpr CampoLimitato DeltaMin{"Angolo attrito terreno-fondazione efficace minimo (°)", UDIM, AngoloContatto};
inline constexpr CampoLimitato DeltaMed{"Angolo attrito terreno-fondazione efficace medio (°)", UDIM, AngoloContatto};
inline constexpr CampoLimitato Coesione{"Coesione efficace", PRESS1, Resistenza};
inline constexpr CampoLimitato CoesioneMin{"Coesione efficace minima", PRESS1, Resistenza};
inline constexpr CampoLimitato CoesioneMed{"Coesione efficace media", PRESS1, Resistenza};
inline constexpr CampoLimitato Adesione{"Adesione efficace", PRESS1, Resistenza};
inline constexpr CampoLimitato AdesioneMin{"Adesione efficace minima", PRESS1, Resistenza};
inline constexpr CampoLimitato AdesioneMed{"Adesione efficace media", PRESS1, Resistenza};
inline constexpr CampoLimitato PhiU{"Angolo attrito interno totale (°)", UDIM, Angolo};
inline constexpr CampoLimitato PhiUMin{"Angolo attrito interno totale minimo (°)", UDIM, Angolo};
inline constexpr CampoLimitato PhiUMed{"Angolo attrito interno totale medio (°)", UDIM, Angolo};
inline constexpr CampoLimitato DeltaU{"Angolo attrito terreno-fondazione totale (°)", UDIM, AngoloContatto};
inline constexpr CampoLimitato DeltaUMin{"Angolo attrito terreno-fondazione totale minimo (°)", UDIM, AngoloContatto};
inline constexpr CampoLimitato DeltaUMed{"Angolo attrito terreno-fondazione totale medio (°)", UDIM, AngoloContatto};
inline constexpr CampoLimitato Cu{"Coesione totale", PRESS1, Resistenza};
inline constexpr CampoLimitato CuMin{"Coesione totale minima", PRESS1, Resistenza};
inline constexpr CampoLimitato CuMed{"Coesione totale media", PRESS1, Resistenza};
inline constexpr CampoLimitato Au{"Adesione totale", PRESS1, Resistenza};
inline constexpr CampoLimitato AuMin{"Adesione totale minima", PRESS1, Resistenza};
inline constexpr CampoLimitato AuMed{"Adesione totale media", PRESS1, Resistenza};
// Deformability. E of 0 is a soil whose modulus is not given (a new soil).
inline constexpr CampoLimitato E{"Modulo di Young (E)", PRESS1, {1, 10000000}};
inline constexpr CampoLimitato Poisson{"Coefficiente di Poisson", UDIM, {0, 2}};
inline constexpr CampoLimitato G{"Modulo di taglio (G)", PRESS1, {0, 1e20}};
inline constexpr CampoLimitato Vs{"Velocità onde di taglio [m/sec]", UDIM, {0, 100000000}};
inline constexpr CampoLimitato Eu{"Modulo elastico non drenato (Eu)", PRESS1, Modulo};
inline constexpr CampoLimitato A{"Parametro di Skempton (A)", UDIM, {0, 100000000}};
inline constexpr CampoLimitato Ed{"Modulo edometrico (Ed)", PRESS1, Modulo};
inline constexpr CampoLimitato RR{"Rapporto di ricompressione (RR)", UDIM, {0, 100}};
inline constexpr CampoLimitato CR{"Rapporto di compressione (CR)", UDIM, {0, 100}};
inline constexpr CampoLimitato OCR{"Grado di sovraconsolidazione (OCR)", UDIM, {1, 10000}};
// The tables of the settlement specifics, one column per field.
inline constexpr Intervallo ValoreTabelle{0, 999999999};
inline constexpr CampoLimitato EdTabella{"Modulo edometrico", PRESS1, ValoreTabelle};
inline constexpr CampoLimitato RRTabella{"Rapporto di ricompressione", UDIM, ValoreTabelle};
inline constexpr CampoLimitato CRTabella{"Rapporto di compressione", UDIM, ValoreTabelle};
inline constexpr CampoLimitato OCRTabella{"Grado di sovraconsolidazione", UDIM, ValoreTabelle};
inline constexpr CampoLimitato ETabella{"Modulo elastico", PRESS1, ValoreTabelle};
inline constexpr CampoLimitato ATabella{"Parametro pressioni interstiziali", UDIM, {0, 1}};
inline constexpr CampoLimitato EuTabella{"Modulo elastico non drenato", PRESS1, ValoreTabelle};
// Bustamante-Doix: alpha in the soil of piles, and in the calculator.
inline constexpr CampoLimitato Alpha{"Coeff. di espansione laterale", UDIM, {1, 100}};
inline constexpr CampoLimitato AlphaBD{"Coeff. di espansione laterale", UDIM, {0, 100}};
inline constexpr CampoLimitato FsBD{"Tensione tangenziale (fs)", PRESS1, {0, 100}};
inline constexpr CampoLimitato FsBDMin{"Tensione tangenziale (fs) minima", PRESS1, {0, 100}};
inline constexpr CampoLimitato FsBDMed{"Tensione tangenziale (fs) media", PRESS1, {0, 100}};
inline constexpr CampoLimitato Plim{"Plim", PRESS1, {0, 999999}};
inline constexpr CampoLimitato PlimMin{"Plim minima", PRESS1, {0, 999999}};
inline constexpr CampoLimitato PlimMed{"Plim media", PRESS1, {0, 999999}};
}  // namespace limiti_terreno

struct TERRENOBASE {
    static constexpr size_t FileSize = 872;
    static constexpr int32_t ColoreDefault = 0x008000;

    FixedText<64> nome;                 // "Descrizione"
    double peso = 0;                    // unit weight (kg/m3)
    double pesoSaturo = 0;              // saturated unit weight (kg/m3)
    double phi = 0;                     // effective friction angle, characteristic
    double delta = 0;                   // effective soil-foundation friction angle
    double coesione = 0;                // effective cohesion c'
    double adesione = 0;                // effective adhesion a'
    double phiMin = 0, deltaMin = 0;    // minimum values (NTC, piles)
    double phiMed = 0, deltaMed = 0;    // mean values
    double coesioneMin = 0, adesioneMin = 0;
    double coesioneMed = 0, adesioneMed = 0;
    double phiU = 0;                    // total (undrained) friction angle
    double deltaU = 0;
    double cu = 0;                      // undrained cohesion
    double au = 0;                      // total adhesion
    double phiUMin = 0, deltaUMin = 0;
    double phiUMed = 0, deltaUMed = 0;
    double cuMin = 0, auMin = 0;
    double cuMed = 0, auMed = 0;
    GRUPPO_BD bdCaratteristico;         // Bustamante-Doix, characteristic
    GRUPPO_BD bdMedio;                  // mean values
    GRUPPO_BD bdMinimo;                 // minimum values
    double riservato368 = 0;
    double E = 0;                       // Young's modulus ("Metodo Elastico")
    double Eu = 0;                      // undrained modulus ("Metodo Skempton")
    double G = 0;                       // shear modulus
    double poisson = 0;
    double vs = 0;                      // shear-wave velocity (m/s)
    double Ed = 0;                      // oedometric modulus ("Metodo Edometrico")
    double OCR = 1.0;
    double RR = 0;                      // recompression ratio
    double CR = 0;                      // compression ratio
    double A = 0;                       // Skempton's parameter A
    double parametro456 = 0;            // read by the design soil parameters
    int32_t riservato464 = 0;
    std::array<uint8_t, 4> nonUsati468{};
    std::array<double, 3> riservato472{};
    std::array<double, 7> riservato496{};
    std::array<double, 3> riservato552{};
    int32_t colore = ColoreDefault;     // 0x00BBGGRR
    uint8_t riempimento = 0;            // brush style of the fill
    std::array<uint8_t, 3> nonUsati581{};
    double fsBDCaratteristico = 0;      // Bustamante-Doix tool: fs from each Plim
    double fsBDMedio = 0;
    double fsBDMinimo = 0;
    std::array<uint8_t, 32> riservato608{};
    double plimCaratteristico = 0;      // Bustamante-Doix tool: "Plim"
    double plimMinimo = 0;
    double plimMedio = 0;
    std::array<uint8_t, 120> riservato664{};
    int32_t tipoIniezione = -1;         // -1 not chosen, 0 IRS, 1 IGU
    int32_t tipoTerrenoBD = -1;         // -1 not chosen, 0..12
    std::array<uint8_t, 80> riservato792{};

    TERRENOBASE() { SetDefault(); }
    // Every field to its default, name "Terreno".
    void SetDefault();

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const { Write(w); }
    void ReadFile(BinaryReader& r) { Read(r); }

    bool operator==(const TERRENOBASE&) const = default;
};

// The colour of a soil added after one of colour `precedente`: 100 less, kept
// a valid 24-bit colour (it wraps round within 0x000000..0xFFFFFF).
int32_t ColoreTerrenoSuccessivo(int32_t precedente);

// A new soil to add to `terreni`: a copy of the template named "Terreno n"
// (n = count + 1), coloured after the last soil when there is one.
TERRENOBASE NuovoTerreno(const Lista<TERRENOBASE>& terreni, const TERRENOBASE& modello);

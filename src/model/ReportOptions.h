#pragma once
// The report options saved with a project: cRelFond for shallow foundations
// and embankments, cRelPalo for piles. Both are written field by field; the
// lengths of their per-combination and per-foundation arrays come from the
// general record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/BinaryIO.h"
#include "core/FixedText.h"
#include "model/ValueRange.h"

struct DATIPROGETTO;

// What the report option windows let the user enter.
namespace limiti_relazione {
// "Risultati pali": one section every n.
inline constexpr CampoLimitato SezioneOgni{"Una sezione ogni", UDIM, {1, 100}};
// "Tensioni": the columns of the five stress tables. The window narrows the
// combination to those of the project and the depth of a line to below the
// foundations; the file holds any row the window kept (a row it adds has 0
// for its steps and counts).
inline constexpr const char* NomiTabelle[5] = {"Direzione X-X", "Direzione Y-Y", "Direzione verticale",
                                               "Piano X - Z", "Piano Y - Z"};
inline constexpr CampoLimitato Combinazione{"cmb", UDIM, {1, 2147483647}};
inline constexpr Intervallo Coordinata{-1000, 1000};
inline constexpr CampoLimitato X{"X", LUNG1, Coordinata};
inline constexpr CampoLimitato Y{"Y", LUNG1, Coordinata};
inline constexpr CampoLimitato Z{"Z", LUNG1, Coordinata};
inline constexpr CampoLimitato Xmin{"Xmin", LUNG1, Coordinata};
inline constexpr CampoLimitato Ymin{"Ymin", LUNG1, Coordinata};
inline constexpr Intervallo PassoTabella{0.01, 1000};
inline constexpr Intervallo PuntiTabella{1, 1000};
inline constexpr CampoLimitato DX{"dX", LUNG1, PassoTabella};
inline constexpr CampoLimitato DY{"dY", LUNG1, PassoTabella};
inline constexpr CampoLimitato DZ{"dZ", LUNG1, PassoTabella};
inline constexpr CampoLimitato NpX{"npX", UDIM, PuntiTabella};
inline constexpr CampoLimitato NpY{"npY", UDIM, PuntiTabella};
inline constexpr CampoLimitato NpZ{"npZ", UDIM, PuntiTabella};
// The field of each column of table k (cRelFond::ColonneTabella[k] of them).
inline constexpr const CampoLimitato* ColonneTabelle[5][7] = {
    {&Combinazione, &Y, &Z, &Xmin, &DX, &NpX, nullptr},
    {&Combinazione, &X, &Z, &Ymin, &DY, &NpY, nullptr},
    {&Combinazione, &X, &Y, &DZ, &NpZ, nullptr, nullptr},
    {&Combinazione, &Y, &Xmin, &DX, &NpX, &DZ, &NpZ},
    {&Combinazione, &X, &Ymin, &DY, &NpY, &DZ, &NpZ},
};
// Steps and counts: 0 in a row the window added and the user left.
constexpr bool ZeroNuovaRiga(const CampoLimitato* c) {
    return c == &DX || c == &DY || c == &DZ || c == &NpX || c == &NpY || c == &NpZ;
}
}  // namespace limiti_relazione

class cRelFond {
public:
    static constexpr int NumFlag = 30;
    static constexpr int NumTesti = 5;
    static constexpr int NumTabelle = 5;
    // Flags of the stress tables: table k is shown when flag FlagTabella(k) is
    // set and holds flag FlagTabella(k) + 1 rows.
    static constexpr int FlagTabella(int k) { return 16 + 2 * k; }
    // Doubles per row of the X-X, Y-Y, vertical, X-Z and Y-Z tables.
    static constexpr std::array<int, NumTabelle> ColonneTabella{6, 6, 5, 7, 7};

    // The switches of flag[], by name.
    enum Flag : size_t {
        datiGenerali = 0,
        normative,
        teoriaPortanza,
        teoriaScorrimento,
        teoriaCedimenti,
        teoriaTensioni,
        datiGeometria,
        datiTerreno,
        datiStratigrafia,
        condizioniCarico,
        combinazioniCarico,
        risultatiPortanza,
        risultatiScorrimento,
        risultatiCedimenti,
        risultatiTensioni,
        risultatiAbachi,
        tensioniXX,
        nTensioniXX,
        tensioniYY,
        nTensioniYY,
        tensioniVerticale,
        nTensioniVerticale,
        tensioniPianoXZ,
        nTensioniPianoXZ,
        tensioniPianoYZ,
        nTensioniPianoYZ,
        dichiarazioni,
        opzioniCalcolo,
        soloCombSLUSLE,
    };

    std::array<int32_t, NumFlag> flag{};
    std::array<FixedText<255>, NumTesti> testi{};   // 0: report file name
    std::optional<std::vector<int32_t>> combinazioni;  // "Elenco combinazioni"
    std::optional<std::vector<int32_t>> fondazioni;    // "Elenco fondazioni"
    std::optional<std::array<int32_t, 4>> opzioniCedimenti;
    std::optional<std::array<int32_t, 6>> opzioniAbachi;
    // The rows of the five stress tables (ColonneTabella doubles each).
    std::array<std::vector<std::vector<double>>, NumTabelle> tabelle{};

    // Defaults: chapter flags, file name "relfondazione", no arrays.
    cRelFond();

    // Drops the arrays and the stress tables; the row counts become 0.
    void Clear();
    // Gives the settlement options (four 1s) and the chart options (six 0s)
    // when they are missing.
    void InitOpzRelazione();

    int32_t RigheTabella(int k) const { return flag[static_cast<size_t>(FlagTabella(k) + 1)]; }
    // The row the "Tensioni" window adds to table k: the first combination,
    // every other value 0.
    static std::vector<double> NuovaRiga(int k);

    // The report file name as the user gave it.
    FixedText<255>& nomeFile() { return testi[0]; }
    const FixedText<255>& nomeFile() const { return testi[0]; }
    // Whether calculation combination i (foundation i) goes into the result
    // tables; an index the array does not reach, or no array, is printed.
    bool combinazioniStampa(int i) const { return Stampata(combinazioni, i); }
    bool fondazioniStampa(int i) const { return Stampata(fondazioni, i); }
    // Settlement part k (0 total, 1 single layers, 2 layer details, 3
    // differential settlements), 1 when it is written; 1 without the array.
    int32_t partiCedimenti(int k) const;
    // Design chart k (0 to 5), non-zero when printed; 0 without the array.
    int32_t abachiStampa(int k) const;

    // The file form: the 30 flags, the five texts, the combination array (a
    // flag, then one int32 per calculation combination), the foundation array
    // (a flag, then one int32 per foundation), the four settlement and six
    // chart options, then the rows of the five tables. Arrays shorter than
    // the project's counts are written padded with 0; a missing options array
    // is written with its defaults.
    void Write(BinaryWriter& w, const DATIPROGETTO& progetto) const;
    // Replaces the record with the one read; on a ReadError it is unchanged.
    void Read(BinaryReader& r, const DATIPROGETTO& progetto);

    bool operator==(const cRelFond&) const = default;

    static bool Stampata(const std::optional<std::vector<int32_t>>& a, int i) {
        return !a || i < 0 || static_cast<size_t>(i) >= a->size() || (*a)[static_cast<size_t>(i)] != 0;
    }
};

class cRelPalo {
public:
    static constexpr int NumFlag = 23;
    static constexpr int NumTesti = 5;
    static constexpr int NumOpzioniRisultati = 12;

    // The switches of flag[], by name (18 is carried).
    enum Flag : size_t {
        datiGenerali = 0,
        normative,
        teoriaPortanzaVerticale,
        teoriaPortanzaTrasversale,
        teoriaCedimenti,
        datiGeometria,
        datiTerreno,
        datiStratigrafia,
        condizioniCarico,
        combinazioniCarico,
        risultatiPortanzaVerticale,
        risultatiPortanzaTrasversale,
        risultatiCedimenti,
        risultatiSollecitazioni,
        risultatiSpostamentiPressioni,
        risultatiCaricoCedimenti,
        risultatiArmature,
        risultatiVerificheSezioni,
        dichiarazioni = 19,
        opzioniCalcolo,
        soloCombSLUSLE,
    };

    std::array<int32_t, NumFlag> flag{};
    std::array<FixedText<255>, NumTesti> testi{};    // 0: report file name
    // Three groups of four for "Sollecitazioni", "Spostamenti e pressioni"
    // and "Verifiche": sections (0 all, 1 one every n), n, two flags. 0 in a
    // new project; the report window sets OpzioniRisultatiIniziali each time
    // it opens (all sections, both kinds).
    std::array<int32_t, NumOpzioniRisultati> opzioniRisultati{};
    static constexpr std::array<int32_t, NumOpzioniRisultati> OpzioniRisultatiIniziali{0, 1, 1, 1, 0, 1,
                                                                                      1, 1, 0, 1, 1, 1};
    std::optional<std::vector<int32_t>> combinazioni;

    cRelPalo() { Init(); }
    // Defaults: flags 0..21 set, 22 clear, file name "relpalo.rtf", no
    // combination array.
    void Init();
    // Drops the per-combination array.
    void LiberaCombinazioni() { combinazioni.reset(); }

    FixedText<255>& nomeFile() { return testi[0]; }
    const FixedText<255>& nomeFile() const { return testi[0]; }
    // Whether calculation combination i goes into the result tables; an index
    // the array does not reach, or no array, is printed.
    bool combinazioniStampa(int i) const { return cRelFond::Stampata(combinazioni, i); }

    void Write(BinaryWriter& w, const DATIPROGETTO& progetto) const;
    void Read(BinaryReader& r, const DATIPROGETTO& progetto);

    bool operator==(const cRelPalo&) const = default;
};

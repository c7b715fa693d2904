#pragma once
// Blocks of the data file stored as memory images: the general-data texts,
// the stress-bulb options, the pile-diagram options, the fonts of the
// graphics views and the analysis condition of shallow foundations.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/BinaryIO.h"
#include "core/FixedText.h"
#include "core/LogFont.h"
#include "model/ValueRange.h"

// The six texts of the general-data window: "Progetto", "Ditta", "Comune",
// "Progettista", "Direttore dei Lavori", "Impresa esecutrice". 192 bytes.
struct DATIGENERALI {
    static constexpr size_t FileSize = 192;
    enum Testo { PROGETTO, DITTA, COMUNE, PROGETTISTA, DIRETTORE_LAVORI, IMPRESA };

    std::array<FixedText<32>, 6> testi{};

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const DATIGENERALI&) const = default;
};

// What the stress and bulb options window lets the user enter for the bulb.
namespace limiti_bulbo {
inline constexpr CampoLimitato Nxb{"nxb", UDIM, {1, 1000}};
inline constexpr CampoLimitato Nyb{"nyb", UDIM, {1, 1000}};
inline constexpr CampoLimitato Ncliv{"ncliv", UDIM, {2, 100}};
}  // namespace limiti_bulbo

// Grid of the stress bulb. Zero at program start; 10, 30, 30 in a new project.
struct OPZBULBO {
    static constexpr size_t FileSize = 12;

    int32_t ncliv = 0;   // contour levels
    int32_t nxb = 0;     // divisions across the section
    int32_t nyb = 0;     // divisions in depth

    void Init() { ncliv = 10; nxb = 30; nyb = 30; }

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    // The three settings brought within the limits of the options window
    // (limiti_bulbo), as after reading a file: a value beyond an edge takes
    // that edge.
    void Limita();

    bool operator==(const OPZBULBO&) const = default;
};

// Options of the pile diagrams. Diagram indexes: 0 "Momento", 1 "Taglio",
// 2 "Sforzo Normale", 3 "Pressioni", 4 "Spostamenti", 5 "Pressione V",
// 7 "Pressione Lim"; 6, 8 and 9 are carried. 112 bytes; zero at program start.
struct OPZDIAGRAMMIPALO {
    static constexpr size_t FileSize = 112;
    static constexpr int NumDiagrammi = 10;

    std::array<int32_t, NumDiagrammi> colori{};   // Windows colours 0x00BBGGRR
    std::array<int32_t, NumDiagrammi> sfondi{};
    int32_t quotaDiagrammi = 0;      // "Quota diagrammi"
    int32_t lineeDiagrammi = 0;      // "Linee diagrammi"
    int32_t descrizioni = 0;         // "Descizioni"
    int32_t scalaLogaritmica = 0;    // "Scala logaritmica"
    int32_t direzione = 0;           // direction whose pile results are shown
    int32_t limitiInEsercizio = 0;   // limit diagrams shown in the service diagrams
    int32_t pressioneLimite = 0;     // limit-pressure diagram shown
    int32_t riservato = 0;

    // A new project: the colours and flags of the defaults; background
    // entries 8 and 9, the direction and the two limit-diagram flags keep
    // their values.
    void InitNuovoProgetto();

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const OPZDIAGRAMMIPALO&) const = default;
};

// The fonts of the graphics views: 30 views x 10 entries, each two font
// records and their two colours (128 bytes). 38400 bytes.
struct FONTVISTE {
    static constexpr int NumViste = 30;
    static constexpr int NumVoci = 10;
    struct Voce {
        LogFont font1;
        LogFont font2;
        int32_t colore1 = 0;
        int32_t colore2 = 0;
        bool operator==(const Voce&) const = default;
    };
    static constexpr size_t FileSize = NumViste * NumVoci * 128;

    std::array<std::array<Voce, NumVoci>, NumViste> voci{};

    // Entry k of view v; null outside 0..29, 0..9.
    Voce* Get(int v, int k);
    const Voce* Get(int v, int k) const;

    // A new project: the height of both fonts of every entry becomes 0.
    void AzzeraFontViste();

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const FONTVISTE&) const = default;
};

// Analysis condition of shallow foundations. 12 bytes.
struct CONDIZIONEANALISI {
    static constexpr size_t FileSize = 12;
    enum Condizione { NESSUNA = -1, DRENATE = 0, NON_DRENATE = 1 };

    int32_t riservato1 = 0;
    int32_t riservato2 = 0;
    int32_t condizione = NESSUNA;   // "Tipo Analisi"

    // A new project: no condition chosen.
    void InitNuovoProgetto() { condizione = NESSUNA; }

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const CONDIZIONEANALISI&) const = default;
};

#pragma once
// The options of a pile foundation: pile analysis (OPZIONI_PALO), pile type
// (OPZIONI_TIPO_PALO), reinforcement design (OPZIONI_ARMATURA_PALO),
// serviceability checks (OPZIONI_SLE) and the limit-pressure row of each
// stratum (cPressioneLimitePalo). All are stored as their memory images,
// alignment bytes included.
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "core/BinaryIO.h"
#include "model/ValueRange.h"

struct cPressioneLimitePalo;

// What the pile options windows let the user enter (the vertical pressure,
// the single and the per-stratum limit pressure, the bearing, transverse and
// settlement pages).
namespace limiti_opzioni_palo {
inline constexpr Intervallo Moltiplicatore{0, 100};
inline constexpr CampoLimitato Zc{"Zc", LUNG1, {0.1, 100}};
inline constexpr CampoLimitato Pl{"pl", PRESS1, {0, 100}};
inline constexpr CampoLimitato PlA{"A", UDIM, Moltiplicatore};
inline constexpr CampoLimitato PlB{"B", UDIM, Moltiplicatore};
inline constexpr CampoLimitato PlN{"n", UDIM, Moltiplicatore};
inline constexpr CampoLimitato MoltiplicatorePassiva{"Moltiplicatore", UDIM, {0.01, 100}};
inline constexpr CampoLimitato MoltiplicatoreCu{"Moltiplicatore cu", UDIM, {1, 100}};
inline constexpr CampoLimitato PercentualePunta{"Portanza di punta come aliquota di quella laterale [%]", UDIM,
                                                {0, 100}};
inline constexpr CampoLimitato PressionePianoCampagna{"Pressione piano campagna", PRESS1, {0, 99999}};
inline constexpr CampoLimitato KhCostante{"Kh", UDIM, Moltiplicatore};
inline constexpr CampoLimitato KhA{"A", UDIM, Moltiplicatore};
inline constexpr CampoLimitato KhB{"B", UDIM, Moltiplicatore};
inline constexpr CampoLimitato KhN{"n", UDIM, Moltiplicatore};
inline constexpr CampoLimitato WLim{"wlim", LUNG2, {0, 100}};
inline constexpr CampoLimitato SpostLimLaterale{"Spostamento limite attrito laterale", LUNG2, {0.01, 100}};
inline constexpr CampoLimitato SpostLimPunta{"Spostamento limite punta", LUNG2, {0.01, 100}};
// A row of the limit pressure per stratum.
inline constexpr Intervallo ValoreStrato{0, 999999};
inline constexpr CampoLimitato PlStrato{"pl", PRESS1, ValoreStrato};
inline constexpr CampoLimitato AStrato{"A", PRESS1, ValoreStrato};
inline constexpr CampoLimitato BStrato{"B", UDIM, ValoreStrato};
inline constexpr CampoLimitato NStrato{"n", UDIM, ValoreStrato};
inline constexpr CampoLimitato MpStrato{"mp", UDIM, ValoreStrato};
inline constexpr CampoLimitato McuStrato{"mcu", UDIM, ValoreStrato};
}  // namespace limiti_opzioni_palo

// The most pile elements a file may give (the program uses 100): the results
// of a pile with more are not read.
inline constexpr int32_t MaxElementiPalo = 10000;

struct OPZIONI_PALO {
    static constexpr size_t FileSize = 232;

    int32_t nElementi = 0;                // pile elements (nodes - 1)
    int32_t metodoVerticale = 0;          // vertical bearing method, -1 none chosen
    int32_t leggePressione = 0;           // vertical-pressure law of the tip bearing (0..2)
    std::array<uint8_t, 4> pad1{};
    double zc = 0;                        // Zc of law 1
    int32_t leggeAncheLaterale = 0;       // the law limits the skin friction too
    int32_t winklerOrizzontale = 0;       // 0 "Strato", 1 "Costante", 2 "Binomia (Kh=A+B*z^n)"
    double khCostante = 0;
    double khA = 0, khB = 0, khN = 0;
    int32_t spostamentoLimite = 0;        // limit-displacement criterion on
    int32_t pressioneLimite = 0;          // 0 none, 1 one for all strata, 2 per stratum
    int32_t paloElastico = 0;             // infinitely elastic pile
    int32_t metodoPl = 0;                 // limit-pressure method of the single limit pressure
    double pl = 0, plA = 0, plB = 0, plN = 0;
    double moltiplicatorePassiva = 0;     // method 3
    double wLim = 0;                      // limit displacement
    double fsPunta = 0;                   // D.M. 1996 safety factors: tip,
    double fsLaterale = 0;                // skin friction,
    double fsTrasversale = 0;             // transverse
    int32_t correzioneAttrito = 0;        // friction-angle correction by pile type
    int32_t bloccaSpostamenti = 0;        // settlement method: 0 finite elements, else Meyerhof (the two
                                          // limit displacements below are then not edited)
    double spostLimLaterale = 0;          // limit displacement for skin friction
    double spostLimPunta = 0;             // limit displacement at the base
    double percentualePunta = 0;          // Bustamante-Doix base bearing, % of skin friction
    int32_t dueDirezioni = 0;             // analysis in two directions
    int32_t riservato188 = 0;             // carried
    int32_t riservato192 = 0;             // carried
    std::array<uint8_t, 4> pad2{};
    double moltiplicatoreCu = 0;          // method 4
    double pressionePianoCampagna = 0;
    int32_t riservato216 = 0;             // carried
    int32_t fattoreAzioniPesoProprio = 0; // partial factor of actions on self-weight and negative friction
    int32_t riservato224 = 0;             // carried
    int32_t fattoriCorrelazione = 0;      // apply xi3, xi4

    OPZIONI_PALO() { Init(); }
    void Init();

    // 1 when every field but the alignment bytes is equal (doubles exactly).
    static int Compare(const OPZIONI_PALO& a, const OPZIONI_PALO& b);

    // The limit-pressure row of a stratum made from the single limit pressure
    // held here: its method, pl, A, B, n, the passive multiplier and the cu
    // multiplier; the row's alignment bytes 0.
    cPressioneLimitePalo RigaPressioneLimite() const;

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const OPZIONI_PALO&) const = default;

private:
    template <typename S>
    static auto Valori(S& s) {
        return std::tie(s.nElementi, s.metodoVerticale, s.leggePressione, s.zc, s.leggeAncheLaterale,
                        s.winklerOrizzontale, s.khCostante, s.khA, s.khB, s.khN, s.spostamentoLimite,
                        s.pressioneLimite, s.paloElastico, s.metodoPl, s.pl, s.plA, s.plB, s.plN,
                        s.moltiplicatorePassiva, s.wLim, s.fsPunta, s.fsLaterale, s.fsTrasversale,
                        s.correzioneAttrito, s.bloccaSpostamenti, s.spostLimLaterale, s.spostLimPunta,
                        s.percentualePunta, s.dueDirezioni, s.riservato188, s.riservato192, s.moltiplicatoreCu,
                        s.pressionePianoCampagna, s.riservato216, s.fattoreAzioniPesoProprio, s.riservato224,
                        s.fattoriCorrelazione);
    }
    template <typename S>
    static auto CampiDi(S& s) {
        return std::tie(s.nElementi, s.metodoVerticale, s.leggePressione, s.pad1, s.zc, s.leggeAncheLaterale,
                        s.winklerOrizzontale, s.khCostante, s.khA, s.khB, s.khN, s.spostamentoLimite,
                        s.pressioneLimite, s.paloElastico, s.metodoPl, s.pl, s.plA, s.plB, s.plN,
                        s.moltiplicatorePassiva, s.wLim, s.fsPunta, s.fsLaterale, s.fsTrasversale,
                        s.correzioneAttrito, s.bloccaSpostamenti, s.spostLimLaterale, s.spostLimPunta,
                        s.percentualePunta, s.dueDirezioni, s.riservato188, s.riservato192, s.pad2,
                        s.moltiplicatoreCu, s.pressionePianoCampagna, s.riservato216, s.fattoreAzioniPesoProprio,
                        s.riservato224, s.fattoriCorrelazione);
    }
};

struct OPZIONI_TIPO_PALO {
    static constexpr size_t FileSize = 24;

    int32_t geometria = 0;        // 1 circular reinforced-concrete piles, 2 generic section
    int32_t vincoloTesta = 0;     // 1 "Cerniera", 2 "Incastro"
    int32_t portanza = 0;         // 1 lateral, 2 base, 3 both
    int32_t tipologia = 0;        // 0 bored, 1 driven
    int32_t armatura = 0;         // 1 bars + stirrups, 2 bars + spiral, 3 tube
    int32_t ulteriore = 0;        // read by the pile drawings and the pile report

    OPZIONI_TIPO_PALO() { Init(); }
    void Init();

    static int Compare(const OPZIONI_TIPO_PALO& a, const OPZIONI_TIPO_PALO& b) { return a == b ? 1 : 0; }

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const OPZIONI_TIPO_PALO&) const = default;
};

struct OPZIONI_ARMATURA_PALO {
    static constexpr size_t FileSize = 96;

    double diametroFerri = 0;       // mm
    double diametroStaffe = 0;      // mm
    double copriferro = 0;          // cm
    double diametroTubo = 0;        // mm
    double spessoreTubo = 0;        // mm
    int32_t nMinimoFerri = 0;
    std::array<uint8_t, 4> pad{};
    double percentualeMinima = 0;
    int32_t riservato56 = 0;        // carried
    int32_t riservato60 = 0;        // carried
    int32_t minimiNTC = 0;          // apply the NTC 2008 / 2018 minimums
    int32_t riservato68 = 0;        // carried
    double cotTheta = 0;            // of the shear check, when given
    int32_t cotThetaCalcolata = 0;  // 0 "Definita", 1 "Calcolata"
    int32_t gerarchia = 0;          // capacity design ("NTC cap. 7.2.5")
    double passoMaxStaffe = 0;      // cm

    OPZIONI_ARMATURA_PALO() { Init(); }
    void Init();
    // A new project: Init, then the stirrup spacing bar diameter x 8 x 0.1
    // and the NTC minimums on.
    void InitNuovoProgetto();

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const OPZIONI_ARMATURA_PALO&) const = default;

private:
    template <typename S>
    static auto CampiDi(S& s) {
        return std::tie(s.diametroFerri, s.diametroStaffe, s.copriferro, s.diametroTubo, s.spessoreTubo,
                        s.nMinimoFerri, s.pad, s.percentualeMinima, s.riservato56, s.riservato60, s.minimiNTC,
                        s.riservato68, s.cotTheta, s.cotThetaCalcolata, s.gerarchia, s.passoMaxStaffe);
    }
};

struct OPZIONI_SLE {
    static constexpr size_t FileSize = 112;

    int32_t classeAmbiente = 0;     // 0 slightly, 1 moderately, 2 very aggressive
    std::array<uint8_t, 4> pad{};
    double raraCls = 0;             // rare combination: concrete limit / fck
    double raraAcciaio = 0;         // rare combination: steel limit / fyk
    double qpCls = 0;               // quasi-permanent: concrete
    double qpAcciaio = 0;           // quasi-permanent: steel
    double frequenteCls = 0;
    double frequenteAcciaio = 0;
    int32_t sensibilita = 0;        // 0 "Sensibile", 1 "Poco sensibile"
    int32_t aderenzaMigliorata = 0;
    int32_t metodoFessure = 0;      // crack-width method 0..2
    int32_t riservato68 = 0;        // carried
    double w1 = 0, w2 = 0, w3 = 0;  // crack-width limits, mm
    int32_t limiteRara = 0;         // crack limit of the rare combination: 0 none, 1 w1, 2 w2, 3 w3
    int32_t riservato100 = 0;       // carried
    int32_t resistenzaTrazione = 0; // 0 "Flessione", 1 "Trazione"
    int32_t momentoFessurazione = 0;// 0 "Formazione", 1 "Apertura"

    // Groups of SetLimiti.
    enum Gruppo { GRUPPO_DM = 1, GRUPPO_NTC08 = 2, GRUPPO_NTC18 = 3 };

    // What the serviceability window lets the user enter, what a data file
    // may hold and what the checks take as a limit: the crack widths w1..w3
    // (mm) and the six stress coefficients (of fck for the concrete, of fyk
    // for the steel).
    static constexpr Intervallo AperturaLimite{0, 10};
    static constexpr Intervallo CoeffTensione{0.01, 1};
    static constexpr CampoLimitato W{"Valore limite dell'apertura fessure", LUNG3, AperturaLimite};
    static constexpr CampoLimitato K{"Coefficiente della tensione limite", UDIM, CoeffTensione};

    // The group whose limits the window's "Imposta coeff" sets for a design
    // code: NTC 2018 for code 4, else NTC 2008.
    static constexpr int GruppoFinestra(int32_t normativa) {
        return normativa == 4 ? GRUPPO_NTC18 : GRUPPO_NTC08;
    }

    OPZIONI_SLE() { Init(); }
    // The defaults; the crack widths stay 0 until SetLimiti.
    void Init();
    // A new project: Init, then SetLimiti with group 2 for design codes 2 and
    // above, else 1.
    void InitNuovoProgetto(int32_t normativa);
    // Resets the method, the stress limits and the crack widths of group g
    // (1 design codes 0 and 1, 2 NTC 2008, 3 NTC 2018).
    void SetLimiti(int g);

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const OPZIONI_SLE&) const = default;

private:
    template <typename S>
    static auto CampiDi(S& s) {
        return std::tie(s.classeAmbiente, s.pad, s.raraCls, s.raraAcciaio, s.qpCls, s.qpAcciaio, s.frequenteCls,
                        s.frequenteAcciaio, s.sensibilita, s.aderenzaMigliorata, s.metodoFessure, s.riservato68,
                        s.w1, s.w2, s.w3, s.limiteRara, s.riservato100, s.resistenzaTrazione,
                        s.momentoFessurazione);
    }
};

// The limit pressure of the pile-soil failure in one stratum.
struct cPressioneLimitePalo {
    static constexpr size_t FileSize = 56;

    // 0 constant, 1 binomial pl=A+B*z^n, 2 Brinch Hansen, 3 passive pressure,
    // 4 constant in the stratum (multiplier of cu).
    int32_t metodo = 0;
    std::array<uint8_t, 4> pad{};
    double pl = 0;      // method 0
    double a = 0;       // method 1
    double b = 0;
    double n = 0;
    double mp = 0;      // method 3
    double mcu = 0;     // method 4

    cPressioneLimitePalo() { Init(); }
    void Init();

    // 1 when the methods are equal and each value is equal to two decimals.
    static int Compare(const cPressioneLimitePalo& x, const cPressioneLimitePalo& y);

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const { Write(w); }
    void ReadFile(BinaryReader& r) { Read(r); }

    bool operator==(const cPressioneLimitePalo&) const = default;
};

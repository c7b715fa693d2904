#pragma once
// The analysis options of shallow foundations: bearing capacity
// (OPZPORTANZA), settlements (OPZCEDIMENTI) and stresses in the soil
// (OPZTENSIONI). Their file forms list the fields without alignment gaps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

#include "core/BinaryIO.h"
#include "model/ValueRange.h"

// What the option windows of shallow foundations let the user enter.
namespace limiti_opzioni_sup {
inline constexpr CampoLimitato SpintaPassiva{"Partecipazione Spinta Passiva (%)", UDIM, {0, 100}};
inline constexpr CampoLimitato HCuneo{"Altezza del cuneo di rottura", LUNG1, {0, 100}};
inline constexpr CampoLimitato RiduzioneVesic{"Riduzione angolo attrito (Vesic) (°)", UDIM, {0, 100}};
inline constexpr CampoLimitato CoeffSano{"Coeff. intensità sismica (Sano)", UDIM, {0, 100}};
inline constexpr CampoLimitato CoeffSismaSLU{"Coefficiente correttivo per l'effetto del sisma (SLU)", UDIM, {0, 1}};
inline constexpr CampoLimitato CoeffSismaSLE{"Coefficiente correttivo per l'effetto del sisma (SLE)", UDIM, {0, 1}};
inline constexpr CampoLimitato H{"Profondità massima h", LUNG1, {0.1, 100}};
inline constexpr CampoLimitato Percentuale{"Percentuale tensionale", UDIM, {0, 1}};
inline constexpr CampoLimitato NStrisce{"Numero di strisce", UDIM, {1, 10000000}};
inline constexpr CampoLimitato TempoBurland{"Tempo (Burland e Burbidge)", UDIM, {3, 100}};
inline constexpr CampoLimitato TempoSchmertmann{"Tempo (Schmertmann)", UDIM, {0.1, 100}};
inline constexpr CampoLimitato AngoloTensioni{"Angolo rispetto alla verticale", ANGOLI, {0, 90}};
inline constexpr CampoLimitato NB{"nB", UDIM, {1, 10000}};
inline constexpr CampoLimitato NL{"nL", UDIM, {1, 10000}};
// The stress and bulb options of the graphics window (the bulb's grid in
// model/RawBlocks.h limiti_bulbo).
inline constexpr CampoLimitato EstensioneZ{"Massimo ingombro in direzione Z (assegnato)", LUNG1, {0.1, 100}};
inline constexpr CampoLimitato PercentualeZ{"Massimo ingombro in direzione Z (percentuale)", UDIM, {0, 1}};
inline constexpr CampoLimitato EstensioneX{"Assegnata X", LUNG1, {0.1, 100}};
inline constexpr CampoLimitato EstensioneY{"Assegnata Y", LUNG1, {0.1, 100}};
inline constexpr CampoLimitato Passo{"Passo calcolo tensioni", LUNG1, {0.1, 10000}};
inline constexpr CampoLimitato Scala{"fscala", UDIM, {0.1, 1000000}};
}  // namespace limiti_opzioni_sup

struct OPZPORTANZA {
    static constexpr size_t FileSize = 104;

    int32_t altezzaCuneo = 0;          // 0 "Automatica", 1 "Assegnata   h"
    double hCuneo = 0;                 // the assigned height h
    int32_t stratoEquivalente = 0;     // 0 arithmetic mean, 1 weighted mean, 2 Meyerhof
    int32_t calcoloPortanza = 0;
    int32_t metodo = 0;                // 0 Terzaghi .. 9 Paolucci-Pecker
    int32_t riduzioneSismica = 0;      // 0 none, 1 Vesic, 2 Sano
    double riduzioneVesic = 0;         // degrees
    double coeffSano = 0;              // percent
    int32_t riduzioneEccentricita = 0; // 0 none, 1 Meyerhof, 2 Bowles
    int32_t riduzioneRotturaLocale = 0;// 0 none, 1 Terzaghi, 2 Vesic
    int32_t punzonamentoFalda = 0;
    int32_t comportamentoPiastra = 0;
    int32_t fattoriFormaInclinato = 0;
    double fsPortanza = 0;             // required safety factor, D.M. 1988 + 1996
    double spintaPassiva = 0;          // participation of the passive thrust, %
    double fsScorrimento = 0;          // required sliding factor, D.M. 1988 + 1996
    double coeffSismaSLU = 0;
    double coeffSismaSLE = 0;

    OPZPORTANZA() { Init(); }
    void Init();

    // 1 when every field of the file form is equal (doubles exactly).
    int IsEqual(const OPZPORTANZA& o) const;

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const OPZPORTANZA& o) const { return IsEqual(o) == 1; }

private:
    template <typename S>
    static auto CampiDi(S& s) {
        return std::tie(s.altezzaCuneo, s.hCuneo, s.stratoEquivalente, s.calcoloPortanza, s.metodo,
                        s.riduzioneSismica, s.riduzioneVesic, s.coeffSano, s.riduzioneEccentricita,
                        s.riduzioneRotturaLocale, s.punzonamentoFalda, s.comportamentoPiastra,
                        s.fattoriFormaInclinato, s.fsPortanza, s.spintaPassiva, s.fsScorrimento,
                        s.coeffSismaSLU, s.coeffSismaSLE);
    }
};

struct OPZCEDIMENTI {
    static constexpr size_t FileSize = 68;

    enum Azione { STATICI = 0, DINAMICI = 1 };

    int32_t calcoloCedimenti = 0;
    int32_t metodo = 0;                // 0, 1 oedometric, 2 elastic, 3 Skempton, 4 Schmertmann, 5 Burland
    int32_t profonditaMassima = 0;     // 0 assigned h, 1 stress percentage
    double h = 0;
    double percentuale = 0;
    double tempoBurland = 0;           // years
    double tempoSchmertmann = 0;       // years
    int32_t azioneCarichi = 0;         // Burland-Burbidge: 0 static, 1 dynamic loads
    int32_t nStrisce = 0;
    int32_t compensata = 0;
    int32_t puntiCalcolo = 0;          // 0 centroid, 1 centroid and corners
    int32_t metodoPerStrato = 0;       // method set per stratum
    int32_t riservato = 0;             // carried

    OPZCEDIMENTI() { Init(); }
    void Init();

    int IsEqual(const OPZCEDIMENTI& o) const;

    // The name of the method; empty when the method is set per stratum or
    // the value is not a method.
    std::string GetNomeMetodo() const;
    // Burland-Burbidge time factors: R3 0.7 and Rt 0.8 for dynamic loads,
    // else 0.3 and 0.2.
    double CoeffR3() const { return azioneCarichi == DINAMICI ? 0.7 : 0.3; }
    double CoeffRt() const { return azioneCarichi == DINAMICI ? 0.8 : 0.2; }

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const OPZCEDIMENTI& o) const { return IsEqual(o) == 1; }

private:
    template <typename S>
    static auto CampiDi(S& s) {
        return std::tie(s.calcoloCedimenti, s.metodo, s.profonditaMassima, s.h, s.percentuale,
                        s.tempoBurland, s.tempoSchmertmann, s.azioneCarichi, s.nStrisce,
                        s.compensata, s.puntiCalcolo, s.metodoPerStrato, s.riservato);
    }
};

// The most elements of a footing's load grid. A footing gets nB elements
// when it is a strip (the embankment is one) and nB x nL when it is a
// rectangle or a circle (the square of equal area, as it is built). At this
// size a stress view of one footing (profiles, bulb) is computed in well
// under a second; the grid itself then takes about a megabyte.
inline constexpr int32_t MaxElementiGriglia = 10000;

// nB and nL brought to 1 .. MaxElementiGriglia each. For grids that are not
// all strips (`soloStrisce` false) nB x nL is at most MaxElementiGriglia too:
// a pair beyond it is scaled down in proportion (10000 x 10000 becomes 100 x
// 100). A pair within the bound is left as it is. The generator applies it
// footing by footing, so the stored pair of a project holding strips and
// rectangles serves each at its own bound.
void LimitaGrigliaCarico(int32_t& nB, int32_t& nL, bool soloStrisce);

struct OPZTENSIONI {
    static constexpr size_t FileSize = 68;

    int32_t metodo = 0;                // 0 Boussinesq, 1 Westergaard, 2 imposed spread
    double angolo = 0;                 // spread angle from the vertical
    int32_t modoEstensioneZ = 0;       // 0 assigned, 1 percentage
    float estensioneZ = 0;             // assigned vertical extent (4 bytes in the file)
    double percentuale = 0;
    double estensioneX = 0;
    double estensioneY = 0;
    int32_t nB = 0;                    // load grid divisions across B
    int32_t nL = 0;                    // and along L
    double passo = 0;                  // step of the stress computation and bulb
    double scala = 0;                  // "fscala"

    OPZTENSIONI() { Init(); }
    void Init();

    int IsEqual(const OPZTENSIONI& o) const;

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    // The step, the percentage (limiti_opzioni_sup::Passo, PercentualeZ) and
    // the load grid counts (1 to MaxElementiGriglia each) brought within the
    // limits of the options window, as after reading a file: a value beyond
    // an edge takes that edge, one that is not a number the lower edge. The pair itself is kept as
    // stored: what a rectangle or a circle takes of it is decided footing by
    // footing where the grid is made (LimitaGrigliaCarico), so a project
    // computes after reading what it computed before saving, and no footing
    // gets more than MaxElementiGriglia elements whatever the file holds.
    void Limita();

    bool operator==(const OPZTENSIONI& o) const { return IsEqual(o) == 1; }

private:
    template <typename S>
    static auto CampiDi(S& s) {
        return std::tie(s.metodo, s.angolo, s.modoEstensioneZ, s.estensioneZ, s.percentuale,
                        s.estensioneX, s.estensioneY, s.nB, s.nL, s.passo, s.scala);
    }
};

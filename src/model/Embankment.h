#pragma once
// cGeometriaRilevato: the embankment, a trapezoidal section across its axis,
// with its loads (load 0 is the generated self-weight) and plan elements.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BinaryIO.h"
#include "core/FixedText.h"
#include "core/Lista.h"
#include "core/Point.h"
#include "model/DataHeader.h"
#include "model/FoundationElement.h"
#include "model/Load.h"
#include "model/ValueRange.h"

struct TERRENOBASE;
class DrawDevice;

// What the embankment window lets the user enter.
namespace limiti_rilevato {
inline constexpr CampoLimitato B{"Base totale", LUNG1, {0.01, 999999}};
inline constexpr CampoLimitato H{"Altezza", LUNG1, {0.01, 999999}};
inline constexpr CampoLimitato BaseSinistra{"Base lato inclinato sinistro", LUNG1, {0, 999999}};
inline constexpr CampoLimitato BaseDestra{"Base lato inclinato destro", LUNG1, {0, 999999}};
inline constexpr CampoLimitato PianoPosa{"Piano di posa", LUNG1, {0, 100}};
inline constexpr CampoLimitato AngoloDiffusione{"Angolo diffusione carico (°)", UDIM, {0, 90}};
// 0 "Angolo di attrito", 1 "Diffusione imposta".
inline constexpr CampoLimitato ModoDiffusione{"Angolo diffusione carico", UDIM, {0, 1}};
}  // namespace limiti_rilevato

// Why an embankment section cannot exist: a slope base that is negative (or
// not a number), or slope bases whose sum exceeds the base (the section
// would cross itself). The lengths come with it; the layer that shows it
// words it in the user's units.
struct ErroreRilevato {
    enum Tipo { NESSUNO = 0, BASE_NEGATIVA, BASI_OLTRE_BASE };
    Tipo tipo = NESSUNO;
    double baseSinistra = 0, baseDestra = 0, B = 0;
    explicit operator bool() const { return tipo != NESSUNO; }
};

// Files dated after this hold the height of the embankment.
inline constexpr int32_t DataAltezzaRilevato = 20100208;
// Files built after this hold the loads and the spread of the embankment.
inline constexpr int32_t DataCarichiRilevato = 20140525;

class cGeometriaRilevato {
public:
    FixedText<64> nome;               // "Descrizione"
    cPointR posizione;
    int32_t forma = 0;                // read as a foundation shape; stays 0 (strip)
    double B = 10.0;                  // "Base totale"
    double L = 1.0;                   // length along the axis
    double H = 3.0;                   // "Altezza"
    double baseSinistra = 2.0;        // "Base lato inclinato sinistro"
    double baseDestra = 2.0;          // "Base lato inclinato destro"
    double pianoPosa = 0;             // "Piano di posa"
    double angoloTensioni = 0;        // handed to the stress computation as the spread angle
    double riservato = 0;
    int32_t terreno = 0;              // index of the embankment soil
    Lista<cCarico> carichi;           // load 0: the generated self-weight
    int32_t modoDiffusione = 0;       // 0 soil friction angle, 1 imposed angle
    double angoloDiffusione = 0;      // imposed angle from the vertical
    std::vector<ELEMENTO_FONDAZIONE> elementi;

    cGeometriaRilevato();
    cGeometriaRilevato(const cGeometriaRilevato&) = default;
    cGeometriaRilevato& operator=(const cGeometriaRilevato&) = default;
    ~cGeometriaRilevato() = default;

    int NumeroElementi() const { return static_cast<int>(elementi.size()); }
    void Clear();
    void ClearElementi();
    // 1 when the geometry, soil and spread agree (name, position, loads and
    // elements are not compared).
    int IsEqual(const cGeometriaRilevato& o) const;
    cCarico* GetCarico(int32_t k);

    // The embankment soil, or null when the soil index
    // names no soil of the list.
    const TERRENOBASE* Terreno(const Lista<TERRENOBASE>& terreni) const;
    // Brings the soil index to a soil of the list: an index that names none
    // becomes 0, the first soil (also with an empty list, so that the first
    // soil added is the embankment's). True when the index changed.
    bool RiportaTerreno(const Lista<TERRENOBASE>& terreni);
    // Why the section cannot exist (ErroreRilevato::NESSUNO when it can).
    ErroreRilevato ErroreGeometria() const;
    // Fills load 0 (appended when there is none) with the weight per unit
    // length of the section and marks it generated; returns it. A soil index
    // outside the list gives a weight of 0.
    cCarico& AggiornaPesoProprio(const Lista<TERRENOBASE>& terreni);
    // Width and left abscissa (from the axis) of part k: 0 left slope,
    // 1 core, 2 right slope; false for any other k (outputs 0).
    bool GetParte(int k, double& larghezza, double& xSinistra) const;
    // Outline in a vertical section, with the device's pen and brush (drawn by the drawings library).
    void DisegnaSezione(DrawDevice& dev, double scala, int direzione, double semiLarghezza) const;

    void Write(BinaryWriter& w) const;
    // dataFile selects the height (files after 20100208), dataVersione the
    // loads and the spread (files built after 20140525; else the spread is 0).
    // Updates the self-weight load afterwards.
    void Read(BinaryReader& r, const Lista<TERRENOBASE>& terreni, int32_t dataFile,
              int32_t dataVersione = GetDataVersioneFile());
};

#pragma once
// OPZGRAFICA: the drawing options of the graphics views. Stored as its
// 120-byte memory image.
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "core/BinaryIO.h"

struct OPZGRAFICA {
    static constexpr size_t FileSize = 120;

    int32_t riservato0 = 0;               // carried
    int32_t nDidascalieVecchie = 0;       // captions following it in files before 20150228
    int32_t impostazioneDidascalie = 0;   // passed to the caption list of the graphics window
    int32_t quotaDiagrammi = 0;           // "Quota diagrammi"
    int32_t tensioneGeostatica = 0;       // "Disegna tensione geostatica"
    std::array<int32_t, 2> riservati1{};  // carried
    std::array<uint8_t, 4> pad{};
    std::array<double, 2> riservatiD1{};  // carried
    std::array<double, 2> offset{};       // drawing offsets of the graphics window
    std::array<double, 2> riservatiD2{};  // carried
    int32_t riservato80 = 0;              // carried
    int32_t valoriProfiloPalo = 0;        // 0 characteristic, 1 design values
    int32_t quotaPalo = 0;
    int32_t quotaStrati = 0;
    int32_t descrizioneTerreni = 0;
    int32_t coloreGeostatica = 0;         // Windows colour 0x00BBGGRR
    int32_t coloreTensione = 0;
    std::array<int32_t, 2> coloriRiservati{};  // carried
    int32_t coloreSfondo = 0;             // background of the diagrams

    OPZGRAFICA() { Init(); }
    void Init();

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const OPZGRAFICA&) const = default;

private:
    template <typename S>
    static auto CampiDi(S& s) {
        return std::tie(s.riservato0, s.nDidascalieVecchie, s.impostazioneDidascalie, s.quotaDiagrammi,
                        s.tensioneGeostatica, s.riservati1, s.pad, s.riservatiD1, s.offset, s.riservatiD2,
                        s.riservato80, s.valoriProfiloPalo, s.quotaPalo, s.quotaStrati, s.descrizioneTerreni,
                        s.coloreGeostatica, s.coloreTensione, s.coloriRiservati, s.coloreSfondo);
    }
};

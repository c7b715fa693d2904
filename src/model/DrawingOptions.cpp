/*
 * Sets the default drawing options and moves them as a 120-byte image. Write and Read both walk
 * the tuple from CampiDi, so they share one field order, padding bytes included, and Read first
 * Requires the whole 120 bytes.
 */
#include "model/DrawingOptions.h"

#include "model/FieldIO.h"

void OPZGRAFICA::Init() {
    riservato0 = 0;
    nDidascalieVecchie = 0;
    impostazioneDidascalie = 1;
    quotaDiagrammi = 1;
    tensioneGeostatica = 1;
    riservati1 = {0, 0};
    riservatiD1 = {1.0, 1.0};
    offset = {50.0, 50.0};
    riservatiD2 = {100.0, 100.0};
    riservato80 = 0;
    valoriProfiloPalo = 0;
    quotaPalo = 1;
    quotaStrati = 1;
    descrizioneTerreni = 1;
    coloreGeostatica = 0xECDCAE;
    coloreTensione = 0x00FFFF;
    coloriRiservati = {0xFFFFFF, 0xFFFFFF};
    coloreSfondo = 0xFFFFFF;
}

void OPZGRAFICA::Write(BinaryWriter& w) const { campi::ScriviCampi(w, CampiDi(*this)); }

void OPZGRAFICA::Read(BinaryReader& r) {
    r.Require(FileSize);
    campi::LeggiCampi(r, CampiDi(*this));
}

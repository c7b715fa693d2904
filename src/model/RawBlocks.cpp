#include "model/RawBlocks.h"

// --------------------------------------------------------------- DATIGENERALI

void DATIGENERALI::Write(BinaryWriter& w) const {
    for (const auto& t : testi) t.Write(w);
}

void DATIGENERALI::Read(BinaryReader& r) {
    r.Require(FileSize);
    for (auto& t : testi) t.Read(r);
}

// ------------------------------------------------------------------- OPZBULBO

void OPZBULBO::Write(BinaryWriter& w) const {
    w.WriteInt32(ncliv);
    w.WriteInt32(nxb);
    w.WriteInt32(nyb);
}

void OPZBULBO::Read(BinaryReader& r) {
    r.Require(FileSize);
    ncliv = r.ReadInt32();
    nxb = r.ReadInt32();
    nyb = r.ReadInt32();
}

void OPZBULBO::Limita() {
    auto entro = [](int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); };
    ncliv = entro(ncliv, 2, 100);
    nxb = entro(nxb, 1, 1000);
    nyb = entro(nyb, 1, 1000);
}

// ----------------------------------------------------------- OPZDIAGRAMMIPALO

void OPZDIAGRAMMIPALO::InitNuovoProgetto() {
    colori = {0, 0, 0, 0, 0, 0x80, 0x80, 0xC8, 0, 0};
    const int32_t sfondiNuovi[8] = {0xFFD7AE, 0xCEFFFF, 0xD9FFD9, 0xC5E2E2, 0xCADBFF, 0x80FFFF, 0x80FFFF, 0x0096FF};
    for (size_t i = 0; i < 8; ++i) sfondi[i] = sfondiNuovi[i];
    quotaDiagrammi = 1;
    lineeDiagrammi = 1;
    descrizioni = 1;
    scalaLogaritmica = 0;
    riservato = 1;
}

void OPZDIAGRAMMIPALO::Write(BinaryWriter& w) const {
    for (int32_t v : colori) w.WriteInt32(v);
    for (int32_t v : sfondi) w.WriteInt32(v);
    for (int32_t v : {quotaDiagrammi, lineeDiagrammi, descrizioni, scalaLogaritmica, direzione, limitiInEsercizio,
                      pressioneLimite, riservato})
        w.WriteInt32(v);
}

void OPZDIAGRAMMIPALO::Read(BinaryReader& r) {
    r.Require(FileSize);
    for (int32_t& v : colori) v = r.ReadInt32();
    for (int32_t& v : sfondi) v = r.ReadInt32();
    for (int32_t* p : {&quotaDiagrammi, &lineeDiagrammi, &descrizioni, &scalaLogaritmica, &direzione,
                       &limitiInEsercizio, &pressioneLimite, &riservato})
        *p = r.ReadInt32();
}

// ------------------------------------------------------------------ FONTVISTE

FONTVISTE::Voce* FONTVISTE::Get(int v, int k) {
    if (v < 0 || v >= NumViste || k < 0 || k >= NumVoci) return nullptr;
    return &voci[static_cast<size_t>(v)][static_cast<size_t>(k)];
}

const FONTVISTE::Voce* FONTVISTE::Get(int v, int k) const {
    return const_cast<FONTVISTE*>(this)->Get(v, k);
}

void FONTVISTE::AzzeraFontViste() {
    for (auto& vista : voci)
        for (Voce& e : vista) {
            e.font1.lfHeight = 0;
            e.font2.lfHeight = 0;
        }
}

void FONTVISTE::Write(BinaryWriter& w) const {
    for (const auto& vista : voci)
        for (const Voce& e : vista) {
            e.font1.WriteFile(w);
            e.font2.WriteFile(w);
            w.WriteInt32(e.colore1);
            w.WriteInt32(e.colore2);
        }
}

void FONTVISTE::Read(BinaryReader& r) {
    r.Require(FileSize);
    for (auto& vista : voci)
        for (Voce& e : vista) {
            e.font1.ReadFile(r);
            e.font2.ReadFile(r);
            e.colore1 = r.ReadInt32();
            e.colore2 = r.ReadInt32();
        }
}

// ---------------------------------------------------------- CONDIZIONEANALISI

void CONDIZIONEANALISI::Write(BinaryWriter& w) const {
    w.WriteInt32(riservato1);
    w.WriteInt32(riservato2);
    w.WriteInt32(condizione);
}

void CONDIZIONEANALISI::Read(BinaryReader& r) {
    r.Require(FileSize);
    riservato1 = r.ReadInt32();
    riservato2 = r.ReadInt32();
    condizione = r.ReadInt32();
}

/*
 * Sets the defaults of the ultimate-state check options and moves them to and from a binary stream
 * field by field. Init fills every field, and InitNuovoProgetto and ImpostaValori start from it
 * and change only gammaC. ImpostaValori also keeps dominio. Write and Read use the same order,
 * padding bytes included.
 */
#include "model/SectionCheckOptions.h"

void OPZSLU::Init() {
    flag = 1;
    sicurezzaProfilati = 1.05;
    gammaC1 = 1.6;
    gammaS1 = 1.15;
    rapporto1 = 0.83;
    alphaCC1 = 0.85;
    sicurezzaSezione = 1.0;
    dominio = 0;
    gammaC = 1.6;
    gammaS = 1.15;
    rapporto = 0.83;
    alphaCC = 0.85;
}

void OPZSLU::InitNuovoProgetto() {
    Init();
    flag = 1;
    gammaC = GammaCNuovo;
}

void OPZSLU::ImpostaValori(int32_t normativa) {
    // dominio is saved first because Init resets it to 0, and the chosen domain construction must
    // outlive that reset.
    const int32_t d = dominio;
    Init();
    dominio = d;
    // Example: normativa 2 gives gammaC 1.5, while 0 and 1 keep the 1.6 of Init.
    if (normativa >= 2) gammaC = GammaCNuovo;
}

void OPZSLU::Write(BinaryWriter& w) const {
    w.WriteInt32(flag);
    w.WriteBytes(pad1.data(), pad1.size());
    for (double v : {sicurezzaProfilati, gammaC1, gammaS1, rapporto1, alphaCC1, sicurezzaSezione}) w.WriteDouble(v);
    w.WriteInt32(dominio);
    w.WriteBytes(pad2.data(), pad2.size());
    for (double v : {gammaC, gammaS, rapporto, alphaCC}) w.WriteDouble(v);
}

void OPZSLU::Read(BinaryReader& r) {
    // The full 96-byte size is required before any field is overwritten.
    r.Require(FileSize);
    flag = r.ReadInt32();
    r.ReadBytes(pad1.data(), pad1.size());
    for (double* p : {&sicurezzaProfilati, &gammaC1, &gammaS1, &rapporto1, &alphaCC1, &sicurezzaSezione})
        *p = r.ReadDouble();
    dominio = r.ReadInt32();
    r.ReadBytes(pad2.data(), pad2.size());
    for (double* p : {&gammaC, &gammaS, &rapporto, &alphaCC}) *p = r.ReadDouble();
}

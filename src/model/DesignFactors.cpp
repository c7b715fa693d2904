/*
 * Fills the default design-code factor tables and moves each record as its fixed binary image.
 * Each Read first calls Require with the record's FileSize, then reads the fields in exactly the
 * order its Write puts them; that order is the file layout. The pile-resistance table is a flat
 * array, and its lookups return 1.0 for indexes out of range instead of reading outside it.
 */
#include "model/DesignFactors.h"

namespace {
const double Xi3[7] = {1.70, 1.65, 1.60, 1.55, 1.50, 1.45, 1.40};
const double Xi4[7] = {1.70, 1.55, 1.48, 1.42, 1.34, 1.28, 1.21};
} // namespace

void CoeffXi(int indice, double& xi3, double& xi4) {
    // An index outside 0..6 falls back to the first entry. CoeffXi(9, ...) gives xi3 = xi4 = 1.70,
    // the same as index 0; index 3 gives 1.55 and 1.42.
    if (indice < 0 || indice > 6) indice = 0;
    xi3 = Xi3[indice];
    xi4 = Xi4[indice];
}

double FattoreConfidenzaLivello(int livello) {
    switch (livello) {
    case 1: return 1.20;
    case 2: return 1.00;
    // Level 0 and any unknown level share the largest factor. Level 1 gives 1.20, level 2 gives
    // 1.00, and 0, -1 or 5 give 1.35.
    default: return 1.35;
    }
}

// ---------------------------------------------------------------- COEFFPARZIALI

void COEFFPARZIALI::InitStatici() {
    permFavA1 = 1.0; permFavA2 = 1.0;
    permSfavA1 = 1.3; permSfavA2 = 1.0;
    varFavA1 = 0.0; varFavA2 = 0.0;
    varSfavA1 = 1.5; varSfavA2 = 1.3;
    tanPhiM1 = 1.0; tanPhiM2 = 1.25;
    coesioneM1 = 1.0; coesioneM2 = 1.25;
    cuM1 = 1.0; cuM2 = 1.4;
    gammaM1 = 1.0; gammaM2 = 1.0;
    quM1 = 1.0; quM2 = 1.6;
    slu96PermSfav = 1.4; slu96PermFav = 1.0; slu96Var = 1.5;
    // Matches FattoreConfidenzaLivello(0), the level set on the next line.
    fattoreConfidenza = 1.35;
    livelloConoscenza = 0;
}

void COEFFPARZIALI::InitSismici() {
    InitStatici();
    // The seismic set is the static set with the unfavourable A1 permanent factor and both
    // unfavourable variable factors brought to 1.0.
    permSfavA1 = 1.0;
    varSfavA1 = 1.0;
    varSfavA2 = 1.0;
}

void COEFFPARZIALI::Write(BinaryWriter& w) const {
    // 22 doubles of 8 bytes, then the int32 level and the 4 carried bytes: 176 + 4 + 4 = 184
    // bytes, the FileSize.
    for (double v : {permFavA1, permFavA2, permSfavA1, permSfavA2, varFavA1, varFavA2, varSfavA1, varSfavA2,
                     tanPhiM1, tanPhiM2, coesioneM1, coesioneM2, cuM1, cuM2, gammaM1, gammaM2, quM1, quM2,
                     slu96PermSfav, slu96PermFav, slu96Var, fattoreConfidenza})
        w.WriteDouble(v);
    w.WriteInt32(livelloConoscenza);
    w.WriteBytes(riservato.data(), riservato.size());
}

void COEFFPARZIALI::Read(BinaryReader& r) {
    r.Require(FileSize);
    for (double* p : {&permFavA1, &permFavA2, &permSfavA1, &permSfavA2, &varFavA1, &varFavA2, &varSfavA1,
                      &varSfavA2, &tanPhiM1, &tanPhiM2, &coesioneM1, &coesioneM2, &cuM1, &cuM2, &gammaM1,
                      &gammaM2, &quM1, &quM2, &slu96PermSfav, &slu96PermFav, &slu96Var, &fattoreConfidenza})
        *p = r.ReadDouble();
    livelloConoscenza = r.ReadInt32();
    r.ReadBytes(riservato.data(), riservato.size());
}

// -------------------------------------------------------------- COEFFRESISTENZA

void COEFFRESISTENZA::Init() {
    portanzaR1 = 1.0; scorrimentoR1 = 1.0;
    portanzaR2 = 1.8; scorrimentoR2 = 1.1;
    portanzaR3 = 2.3; scorrimentoR3 = 1.1;
    lateraleR3 = 1.3;
    portanzaSismicaR3 = 1.8;
    riservato = {0, 0, 0, 0};
}

void COEFFRESISTENZA::Write(BinaryWriter& w) const {
    for (double v : {portanzaR1, scorrimentoR1, portanzaR2, scorrimentoR2, portanzaR3, scorrimentoR3, lateraleR3,
                     portanzaSismicaR3})
        w.WriteDouble(v);
    // 8 factors plus the 4 carried doubles: 12 × 8 = 96 bytes.
    for (double v : riservato) w.WriteDouble(v);
}

void COEFFRESISTENZA::Read(BinaryReader& r) {
    r.Require(FileSize);
    for (double* p : {&portanzaR1, &scorrimentoR1, &portanzaR2, &scorrimentoR2, &portanzaR3, &scorrimentoR3,
                      &lateraleR3, &portanzaSismicaR3})
        *p = r.ReadDouble();
    for (double& v : riservato) v = r.ReadDouble();
}

// ---------------------------------------------------------- COEFFRESISTENZAPALI

COEFFRESISTENZAPALI COEFFRESISTENZAPALI::Default() {
    COEFFRESISTENZAPALI c;
    // Rows: resistance; within a row R1, R2, R3, each for driven, bored, CFA piles.
    static constexpr double tabella[4][9] = {
        {1.0, 1.0, 1.0, 1.45, 1.7, 1.6, 1.15, 1.35, 1.3},     // base
        {1.0, 1.0, 1.0, 1.45, 1.45, 1.45, 1.15, 1.15, 1.15},  // lateral, compression
        {1.0, 1.0, 1.0, 1.45, 1.6, 1.55, 1.15, 1.3, 1.25},    // total, compression
        {1.0, 1.0, 1.0, 1.6, 1.6, 1.6, 1.25, 1.25, 1.25},     // lateral, tension
    };
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 9; ++k) c.valori[static_cast<size_t>(9 * r + k)] = tabella[r][k];
    // Transverse-load factors of R1, R2 and R3; entries 39..44 stay 0 from the value-initialised
    // array.
    c.valori[36] = 1.0;
    c.valori[37] = 1.6;
    c.valori[38] = 1.3;
    return c;
}

void COEFFRESISTENZAPALI::Init() { *this = Default(); }

double COEFFRESISTENZAPALI::Gamma(int r, int s, int p) const {
    if (r < 0 || r > 3 || s < 0 || s > 2 || p < 0 || p > 2) return 1.0;
    // For example, Gamma(3, 1, 0) reads entry 27 + 3 = 30, which is 1.6 in the default table.
    return valori[static_cast<size_t>(9 * r + 3 * s + p)];
}

double COEFFRESISTENZAPALI::GammaT(int s) const {
    if (s < 0 || s > 2) return 1.0;
    return valori[static_cast<size_t>(36 + s)];
}

void COEFFRESISTENZAPALI::Write(BinaryWriter& w) const {
    for (double v : valori) w.WriteDouble(v);
}

void COEFFRESISTENZAPALI::Read(BinaryReader& r) {
    r.Require(FileSize);
    for (double& v : valori) v = r.ReadDouble();
}

// ----------------------------------------------------------- COEFFRIDUZIONEPALI

COEFFRIDUZIONEPALI COEFFRIDUZIONEPALI::Default() {
    COEFFRIDUZIONEPALI c;
    c.indiceVerticali = 0;
    // 1.7 for both factors, the pair CoeffXi gives for index 0.
    c.xi3 = 1.7;
    c.xi4 = 1.7;
    return c;
}

void COEFFRIDUZIONEPALI::Init() { *this = Default(); }

void COEFFRIDUZIONEPALI::Write(BinaryWriter& w) const {
    // An int32 index, 4 carried bytes, xi3, xi4 and 2 carried doubles: 4 + 4 + 8 + 8 + 16 = 40
    // bytes.
    w.WriteInt32(indiceVerticali);
    w.WriteBytes(riservato.data(), riservato.size());
    w.WriteDouble(xi3);
    w.WriteDouble(xi4);
    for (double v : riservati) w.WriteDouble(v);
}

void COEFFRIDUZIONEPALI::Read(BinaryReader& r) {
    r.Require(FileSize);
    indiceVerticali = r.ReadInt32();
    r.ReadBytes(riservato.data(), riservato.size());
    xi3 = r.ReadDouble();
    xi4 = r.ReadDouble();
    for (double& v : riservati) v = r.ReadDouble();
}

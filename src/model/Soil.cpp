/*
 * Saves and loads a soil record as a flat run of doubles, int32s and raw bytes, in a fixed order
 * that Read must follow exactly as Write lays it down. The W/R helpers cover the Bustamante-Doix
 * groups and the fixed arrays. SetDefault fills a fresh record. NuovoTerreno copies a template,
 * numbers its name from the list size and steps its colour away from the last soil's colour
 * through ColoreTerrenoSuccessivo.
 */
#include "model/Soil.h"

#include <string>

namespace {
// A group goes out as four doubles, alpha first; R reads them back in this same order.
void W(BinaryWriter& w, const GRUPPO_BD& g) {
    w.WriteDouble(g.alpha);
    w.WriteDouble(g.fs);
    w.WriteDouble(g.valore2);
    w.WriteDouble(g.valore3);
}
void R(BinaryReader& r, GRUPPO_BD& g) {
    g.alpha = r.ReadDouble();
    g.fs = r.ReadDouble();
    g.valore2 = r.ReadDouble();
    g.valore3 = r.ReadDouble();
}
// Each double of the array goes out on its own, first element first.
template <size_t N>
void W(BinaryWriter& w, const std::array<double, N>& a) {
    for (double v : a) w.WriteDouble(v);
}
template <size_t N>
void R(BinaryReader& r, std::array<double, N>& a) {
    for (double& v : a) v = r.ReadDouble();
}
// Byte arrays go out as one raw block of N bytes, so reserved and padding bytes come back on
// reading exactly as they were.
template <size_t N>
void W(BinaryWriter& w, const std::array<uint8_t, N>& a) { w.WriteBytes(a.data(), N); }
template <size_t N>
void R(BinaryReader& r, std::array<uint8_t, N>& a) { r.ReadBytes(a.data(), N); }
} // namespace

void TERRENOBASE::SetDefault() {
    nome.Set("Terreno");
    peso = 1800;
    pesoSaturo = 2000;
    phi = 30;
    delta = 0;
    coesione = adesione = 0;
    phiMin = deltaMin = phiMed = deltaMed = 0;
    coesioneMin = adesioneMin = coesioneMed = adesioneMed = 0;
    phiU = deltaU = 0;
    cu = 0.4;
    au = 0;
    phiUMin = deltaUMin = phiUMed = deltaUMed = 0;
    cuMin = auMin = cuMed = auMed = 0;
    // GRUPPO_BD{} gives alpha 1.0 and every other value of the group 0.
    bdCaratteristico = bdMedio = bdMinimo = GRUPPO_BD{};
    riservato368 = 0;
    E = Eu = G = poisson = vs = Ed = 0;
    OCR = 1.0;
    RR = CR = A = 0;
    parametro456 = 0;
    riservato464 = 0;
    riservato472 = {0, 0, 0};
    riservato496 = {50, 17, 100, 0.7, 16.9, 960, 29};
    riservato552 = {0, 0, 0};
    colore = ColoreDefault;
    riempimento = 0;
    fsBDCaratteristico = fsBDMedio = fsBDMinimo = 0;
    riservato608.fill(0);
    plimCaratteristico = plimMinimo = plimMedio = 0;
    riservato664.fill(0);
    // A value of -1 means no injection type or soil type has been chosen yet.
    tipoIniezione = -1;
    tipoTerrenoBD = -1;
    riservato792.fill(0);
}

void TERRENOBASE::Write(BinaryWriter& w) const {
    nome.Write(w);
    // This list's order is the file layout: the pointer list in Read must name the same fields in
    // the same order.
    for (double v : {peso, pesoSaturo, phi, delta, coesione, adesione, phiMin, deltaMin, phiMed, deltaMed,
                     coesioneMin, adesioneMin, coesioneMed, adesioneMed, phiU, deltaU, cu, au, phiUMin, deltaUMin,
                     phiUMed, deltaUMed, cuMin, auMin, cuMed, auMed})
        w.WriteDouble(v);
    W(w, bdCaratteristico);
    W(w, bdMedio);
    W(w, bdMinimo);
    for (double v : {riservato368, E, Eu, G, poisson, vs, Ed, OCR, RR, CR, A, parametro456}) w.WriteDouble(v);
    w.WriteInt32(riservato464);
    W(w, nonUsati468);
    W(w, riservato472);
    W(w, riservato496);
    W(w, riservato552);
    w.WriteInt32(colore);
    w.WriteByte(riempimento);
    W(w, nonUsati581);
    w.WriteDouble(fsBDCaratteristico);
    w.WriteDouble(fsBDMedio);
    w.WriteDouble(fsBDMinimo);
    W(w, riservato608);
    w.WriteDouble(plimCaratteristico);
    w.WriteDouble(plimMinimo);
    w.WriteDouble(plimMedio);
    W(w, riservato664);
    w.WriteInt32(tipoIniezione);
    w.WriteInt32(tipoTerrenoBD);
    W(w, riservato792);
}

void TERRENOBASE::Read(BinaryReader& r) {
    // The whole record size is asked of the reader before any field is read.
    r.Require(FileSize);
    nome.Read(r);
    for (double* v : {&peso, &pesoSaturo, &phi, &delta, &coesione, &adesione, &phiMin, &deltaMin, &phiMed,
                      &deltaMed, &coesioneMin, &adesioneMin, &coesioneMed, &adesioneMed, &phiU, &deltaU, &cu, &au,
                      &phiUMin, &deltaUMin, &phiUMed, &deltaUMed, &cuMin, &auMin, &cuMed, &auMed})
        *v = r.ReadDouble();
    R(r, bdCaratteristico);
    R(r, bdMedio);
    R(r, bdMinimo);
    for (double* v : {&riservato368, &E, &Eu, &G, &poisson, &vs, &Ed, &OCR, &RR, &CR, &A, &parametro456})
        *v = r.ReadDouble();
    riservato464 = r.ReadInt32();
    R(r, nonUsati468);
    R(r, riservato472);
    R(r, riservato496);
    R(r, riservato552);
    colore = r.ReadInt32();
    riempimento = r.ReadByte();
    R(r, nonUsati581);
    fsBDCaratteristico = r.ReadDouble();
    fsBDMedio = r.ReadDouble();
    fsBDMinimo = r.ReadDouble();
    R(r, riservato608);
    plimCaratteristico = r.ReadDouble();
    plimMinimo = r.ReadDouble();
    plimMedio = r.ReadDouble();
    R(r, riservato664);
    tipoIniezione = r.ReadInt32();
    tipoTerrenoBD = r.ReadInt32();
    R(r, riservato792);
}

int32_t ColoreTerrenoSuccessivo(int32_t precedente) {
    constexpr int64_t kColori = 0x1000000;
    // The wider type keeps the subtraction from overflowing near INT32_MIN. Because % keeps the
    // sign of its left operand, 50 gives -50, which the next line turns into 0xFFFFCE. The default
    // 0x008000 gives 0x007F9C.
    int64_t c = (static_cast<int64_t>(precedente) - 100) % kColori;
    if (c < 0) c += kColori;
    return static_cast<int32_t>(c);
}

TERRENOBASE NuovoTerreno(const Lista<TERRENOBASE>& terreni, const TERRENOBASE& modello) {
    TERRENOBASE t = modello;
    // The number comes from the list size, so a list of three soils gives "Terreno 4".
    t.nome.Set("Terreno " + std::to_string(terreni.Count() + 1));
    // With an empty list the copy keeps the template's colour.
    if (const TERRENOBASE* ultimo = terreni.Last()) t.colore = ColoreTerrenoSuccessivo(ultimo->colore);
    return t;
}

/*
 * Holds the embankment section, its soil index, loads and plan elements, and derives from the
 * section the self-weight load and the widths of its three parts. Read depends on dates: the
 * height, and the loads with the spread, appear only in newer files. After reading, Read
 * recomputes load 0 from the soil list passed in.
 */
#include "model/Embankment.h"

#include <algorithm>
#include <cmath>

#include "model/Soil.h"

cGeometriaRilevato::cGeometriaRilevato() { nome.Set("Rilevato"); }

void cGeometriaRilevato::Clear() {
    carichi.Clear();
    ClearElementi();
}

// Swapping with an empty vector drops the capacity as well as the elements, which clear() would
// keep.
void cGeometriaRilevato::ClearElementi() { std::vector<ELEMENTO_FONDAZIONE>().swap(elementi); }

int cGeometriaRilevato::IsEqual(const cGeometriaRilevato& o) const {
    return B == o.B && L == o.L && H == o.H && baseSinistra == o.baseSinistra && baseDestra == o.baseDestra &&
           pianoPosa == o.pianoPosa && angoloTensioni == o.angoloTensioni && riservato == o.riservato &&
           terreno == o.terreno && modoDiffusione == o.modoDiffusione && angoloDiffusione == o.angoloDiffusione;
}

cCarico* cGeometriaRilevato::GetCarico(int32_t k) {
    for (cCarico& c : carichi)
        if (c.condizione == k) return &c;
    return nullptr;
}

const TERRENOBASE* cGeometriaRilevato::Terreno(const Lista<TERRENOBASE>& terreni) const {
    return terreni.Get(terreno);
}

bool cGeometriaRilevato::RiportaTerreno(const Lista<TERRENOBASE>& terreni) {
    // Index 0 is left alone even when the list is empty; false means nothing changed.
    if (terreno == 0 || Terreno(terreni)) return false;
    terreno = 0;
    return true;
}

ErroreRilevato cGeometriaRilevato::ErroreGeometria() const {
    ErroreRilevato e{ErroreRilevato::NESSUNO, baseSinistra, baseDestra, B};
    // Written as !(x >= 0) so that a NaN base is refused as well.
    if (!(baseSinistra >= 0) || !(baseDestra >= 0)) {
        e.tipo = ErroreRilevato::BASE_NEGATIVA;
        return e;
    }
    // A margin for the last digit of lengths typed in another unit.
    const double somma = baseSinistra + baseDestra;
    // The sum may exceed B by 1e-9·max(1, |B|), which for B = 10 is 1e-8. A NaN in any length
    // fails the test and is refused too.
    if (!(somma - B <= 1e-9 * std::max(1.0, std::abs(B)))) e.tipo = ErroreRilevato::BASI_OLTRE_BASE;
    return e;
}

cCarico& cGeometriaRilevato::AggiornaPesoProprio(const Lista<TERRENOBASE>& terreni) {
    if (carichi.IsEmpty()) carichi.Add(cCarico{});
    cCarico& c = carichi[0];
    const TERRENOBASE* t = Terreno(terreni);
    const double gamma = t ? t->peso : 0.0;
    // Trapezoid area with bottom B, top B - baseSinistra - baseDestra and height H. The defaults
    // 10, 2, 2 and 3 give (20 - 4)·3/2 = 24, times the soil unit weight.
    c.N = gamma * (2 * B - baseSinistra - baseDestra) * H / 2;
    c.CalcolaRisultanti();
    c.generato = 1;
    return c;
}

bool cGeometriaRilevato::GetParte(int k, double& larghezza, double& xSinistra) const {
    // With the defaults B = 10 and slope bases 2, the parts are width 2 from -5, width 6 from -3
    // and width 2 from 3.
    switch (k) {
    case 0:
        larghezza = baseSinistra;
        xSinistra = -B / 2;
        return true;
    case 1:
        larghezza = B - baseSinistra - baseDestra;
        xSinistra = -B / 2 + baseSinistra;
        return true;
    case 2:
        larghezza = baseDestra;
        xSinistra = B / 2 - baseDestra;
        return true;
    default:
        larghezza = xSinistra = 0;
        return false;
    }
}

void cGeometriaRilevato::Write(BinaryWriter& w) const {
    nome.Write(w);
    posizione.WriteFile(w);
    w.WriteInt32(forma);
    for (double v : {B, L, H, pianoPosa, angoloTensioni, riservato, baseSinistra, baseDestra}) w.WriteDouble(v);
    w.WriteInt32(terreno);
    carichi.Write(w);
    ScriviElementi(w, elementi);
    w.WriteInt32(modoDiffusione);
    w.WriteDouble(angoloDiffusione);
}

void cGeometriaRilevato::Read(BinaryReader& r, const Lista<TERRENOBASE>& terreni, int32_t dataFile,
                              int32_t dataVersione) {
    nome.Read(r);
    posizione.ReadFile(r);
    forma = r.ReadInt32();
    B = r.ReadDouble();
    L = r.ReadDouble();
    // In older files H is absent and keeps the value the object held before Read.
    if (dataFile > DataAltezzaRilevato) H = r.ReadDouble();
    for (double* v : {&pianoPosa, &angoloTensioni, &riservato, &baseSinistra, &baseDestra}) *v = r.ReadDouble();
    terreno = r.ReadInt32();
    const bool recente = dataVersione > DataCarichiRilevato;
    if (recente) carichi.Read(r, "numero di carichi");
    LeggiElementi(r, elementi);
    if (recente) {
        modoDiffusione = r.ReadInt32();
        angoloDiffusione = r.ReadDouble();
    } else {
        // For builds before the loads were stored, the spread is reset while the loads keep what
        // they held.
        modoDiffusione = 0;
        angoloDiffusione = 0;
    }
    AggiornaPesoProprio(terreni);
}

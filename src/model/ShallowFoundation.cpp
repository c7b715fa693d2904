/*
 * Handles one shallow foundation: its geometry check, its loads looked up by load condition, and
 * its binary form. Write and Read share one field order, and the load list is present only in
 * files dated after DataCarichiFondazione.
 */
#include "model/ShallowFoundation.h"

const char* const MsgFondazioneBLNulli = "Controllare che B o L siano diversi da zero";
const char* const MsgFondazioneBMaggioreL = "La lunghezza L non può essere minore della base B (L > B).";

ErroreFondazione ErroreGeometriaFondazione(int32_t forma, double B, double L) {
    // L is set to B for a circle and to 1 for a strip, so for those shapes only B decides.
    // Example: a rectangle with B 2 and L 1 gives FONDAZIONE_B_MAGGIORE_L.
    if (forma == FORMA_CIRCOLARE) L = B;
    if (forma == FORMA_NASTRIFORME) L = 1.0;
    if (B == 0 || L == 0) return FONDAZIONE_B_L_NULLI;
    if (forma == FORMA_RETTANGOLARE && B > L) return FONDAZIONE_B_MAGGIORE_L;
    return FONDAZIONE_VALIDA;
}

cGeometriaSup::cGeometriaSup() { nome.Set("Fondazione"); }

void cGeometriaSup::Clear() {
    carichi.Clear();
    ClearElementi();
}

// Swapping with an empty vector also frees the old capacity.
void cGeometriaSup::ClearElementi() { std::vector<ELEMENTO_FONDAZIONE>().swap(elementi); }

// This is a linear search; when two loads share a condition, the first one wins.
cCarico* cGeometriaSup::GetCarico(int32_t k) {
    for (cCarico& c : carichi)
        if (c.condizione == k) return &c;
    return nullptr;
}

const cCarico* cGeometriaSup::GetCarico(int32_t k) const {
    // The const overload reuses the non-const search, which only reads.
    return const_cast<cGeometriaSup*>(this)->GetCarico(k);
}

void cGeometriaSup::Write(BinaryWriter& w) const {
    nome.Write(w);
    posizione.WriteFile(w);
    w.WriteInt32(forma);
    for (double v : {B, L, D, alpha, omega, altezza, spessoreAnima, spessoreAla}) w.WriteDouble(v);
    carichi.Write(w);
    ScriviElementi(w, elementi);
}

void cGeometriaSup::Read(BinaryReader& r, int32_t dataVersione) {
    nome.Read(r);
    posizione.ReadFile(r);
    forma = r.ReadInt32();
    for (double* v : {&B, &L, &D, &alpha, &omega, &altezza, &spessoreAnima, &spessoreAla}) *v = r.ReadDouble();
    // For dataVersione up to 20140525 the list is absent and carichi keeps whatever it held.
    if (dataVersione > DataCarichiFondazione) carichi.Read(r, "numero di carichi");
    LeggiElementi(r, elementi);
}

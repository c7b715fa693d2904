/*
 * Resets, derives and serializes a single load. The record holds an int32, 4 padding bytes,
 * fourteen doubles, an int32 and 4 padding bytes (4 + 4 + 112 + 4 + 4 = 128).
 */
#include "model/Load.h"

#include <cmath>

void cCarico::Init() {
    condizione = 0;
    N = Mx = My = Tx = Ty = h = 0;
    MxP = MyP = pesoFondazione = NP = ex = ey = 0;
    inclinazione = 90;
    T = 0;
    generato = 0;
}

void cCarico::CalcolaRisultanti() {
    MxP = Mx - Ty * h;
    MyP = My + Tx * h;
    NP = N + pesoFondazione;
    // When N' is 0, ex and ey keep whatever values they already had.
    if (NP != 0) {
        ex = MyP / NP;
        ey = -MxP / NP;
    }
    // Converts radians to degrees (180/pi). Tx = Ty gives atan(1) = 45, and Ty = 0 gives 90
    // without dividing.
    inclinazione = Ty != 0 ? std::atan(Tx / Ty) * 57.29577951308232 : 90.0;
    T = std::sqrt(Tx * Tx + Ty * Ty);
}

void cCarico::Write(BinaryWriter& w) const {
    w.WriteInt32(condizione);
    w.WriteBytes(padding4.data(), padding4.size());
    for (double v : {N, Mx, My, Tx, Ty, h, MxP, MyP, pesoFondazione, NP, ex, ey, inclinazione, T})
        w.WriteDouble(v);
    w.WriteInt32(generato);
    w.WriteBytes(padding124.data(), padding124.size());
}

void cCarico::Read(BinaryReader& r) {
    r.Require(FileSize);
    condizione = r.ReadInt32();
    r.ReadBytes(padding4.data(), padding4.size());
    for (double* v : {&N, &Mx, &My, &Tx, &Ty, &h, &MxP, &MyP, &pesoFondazione, &NP, &ex, &ey, &inclinazione, &T})
        *v = r.ReadDouble();
    generato = r.ReadInt32();
    r.ReadBytes(padding124.data(), padding124.size());
}

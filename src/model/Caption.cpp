/*
 * Serialises a caption field by field in a fixed order; equality writes both captions to buffers
 * and compares the bytes, so it matches exactly what is stored.
 */
#include "model/Caption.h"

void DIDASCALIA::Write(BinaryWriter& w) const {
    testo.Write(w);
    font.WriteFile(w);
    w.WriteInt32(colore);
    box.WriteFile(w);
    w.WriteInt32(vista);
    w.WriteInt32(visibile);
    w.WriteInt32(angolo);
    w.WriteInt32(combinazione);
}

void DIDASCALIA::Read(BinaryReader& r) {
    r.Require(FileSize);
    testo.Read(r);
    font.ReadFile(r);
    colore = r.ReadInt32();
    box.ReadFile(r);
    vista = r.ReadInt32();
    visibile = r.ReadInt32();
    angolo = r.ReadInt32();
    combinazione = r.ReadInt32();
}

bool DIDASCALIA::operator==(const DIDASCALIA& o) const {
    BinaryWriter a, b;
    Write(a);
    o.Write(b);
    return a.Bytes() == b.Bytes();
}

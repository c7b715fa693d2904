/*
 * Serializes foundation plan elements as six doubles each: centre x, y, z, the two widths and the
 * force. Whole arrays are written as an int32 count followed by the elements.
 */
#include "model/FoundationElement.h"

void ELEMENTO_FONDAZIONE::Write(BinaryWriter& w) const {
    w.WriteDouble(centro.x);
    w.WriteDouble(centro.y);
    w.WriteDouble(centro.z);
    w.WriteDouble(dx);
    w.WriteDouble(dy);
    w.WriteDouble(forza);
}

void ELEMENTO_FONDAZIONE::Read(BinaryReader& r) {
    // Asks the reader for the record's 48 bytes before any field is read.
    r.Require(FileSize);
    centro.x = r.ReadDouble();
    centro.y = r.ReadDouble();
    centro.z = r.ReadDouble();
    dx = r.ReadDouble();
    dy = r.ReadDouble();
    forza = r.ReadDouble();
}

void ScriviElementi(BinaryWriter& w, const std::vector<ELEMENTO_FONDAZIONE>& v) {
    w.WriteInt32(static_cast<int32_t>(v.size()));
    for (const ELEMENTO_FONDAZIONE& e : v) e.Write(w);
}

void LeggiElementi(BinaryReader& r, std::vector<ELEMENTO_FONDAZIONE>& v) {
    // v is emptied first and filled only after every element has been read, so a failed count or
    // element leaves it empty.
    v.clear();
    const int32_t n = r.ReadCount(ELEMENTO_FONDAZIONE::FileSize, "numero di elementi in pianta");
    std::vector<ELEMENTO_FONDAZIONE> letti(static_cast<size_t>(n));
    for (ELEMENTO_FONDAZIONE& e : letti) e.Read(r);
    v = std::move(letti);
}

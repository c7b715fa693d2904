/*
 * Writes and reads the layer and water-table records field by field. Read must follow Write's
 * exact order, because nothing in the file names the fields. Each interface plane is serialized by
 * its own WriteFile and ReadFile, in the middle of the layer record and at the end of the
 * water-table record.
 */
#include "model/Stratum.h"

#include "model/Soil.h"

// Lista::Get resolves the stored index; it gives null when no soil has that index.
const TERRENOBASE* STRATO::Terreno(const Lista<TERRENOBASE>& terreni) const { return terreni.Get(terreno); }

void STRATO::Write(BinaryWriter& w) const {
    w.WriteInt32(terreno);
    // The 4 padding bytes are written back as they were read.
    w.WriteBytes(padding.data(), padding.size());
    w.WriteDouble(coeffSpinta);
    w.WriteDouble(winkler);
    w.WriteDouble(kh);
    piano.WriteFile(w);
    w.WriteInt32(nspt);
    w.WriteInt32(metodoCedimento);
    for (double v : {sbulbatura, kc, adesione, tauLimite}) w.WriteDouble(v);
    for (double v : riservatiD) w.WriteDouble(v);
    for (int32_t v : riservatiI) w.WriteInt32(v);
}

void STRATO::Read(BinaryReader& r) {
    // Checks for the full 296-byte record before the first field is read.
    r.Require(FileSize);
    terreno = r.ReadInt32();
    r.ReadBytes(padding.data(), padding.size());
    coeffSpinta = r.ReadDouble();
    winkler = r.ReadDouble();
    kh = r.ReadDouble();
    piano.ReadFile(r);
    nspt = r.ReadInt32();
    metodoCedimento = r.ReadInt32();
    // Pointers to the four fields keep the same order as the list in Write.
    for (double* v : {&sbulbatura, &kc, &adesione, &tauLimite}) *v = r.ReadDouble();
    for (double& v : riservatiD) v = r.ReadDouble();
    for (int32_t& v : riservatiI) v = r.ReadInt32();
}

void FALDA::Write(BinaryWriter& w) const {
    w.WriteDouble(profondita);
    piano.WriteFile(w);
}

void FALDA::Read(BinaryReader& r) {
    // Checks for the full 200-byte record before reading.
    r.Require(FileSize);
    profondita = r.ReadDouble();
    piano.ReadFile(r);
}

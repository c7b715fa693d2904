/*
 * Serializes SPT rows (a double depth, an int32 count and 4 padding bytes), CPT rows (four
 * doubles) and the test-site block (six int32s and six doubles, 24 + 48 = 72 bytes). It also
 * refreshes the block's copy of the last row depths.
 */
#include "model/InSituTests.h"

void PROVASPT::Write(BinaryWriter& w) const {
    w.WriteDouble(quota);
    w.WriteInt32(nspt);
    w.WriteBytes(padding.data(), padding.size());
}

void PROVASPT::Read(BinaryReader& r) {
    r.Require(FileSize);
    quota = r.ReadDouble();
    nspt = r.ReadInt32();
    r.ReadBytes(padding.data(), padding.size());
}

void PROVACPT::Write(BinaryWriter& w) const {
    w.WriteDouble(quota);
    w.WriteDouble(spessore);
    w.WriteDouble(qc);
    w.WriteDouble(fs);
}

void PROVACPT::Read(BinaryReader& r) {
    r.Require(FileSize);
    quota = r.ReadDouble();
    spessore = r.ReadDouble();
    qc = r.ReadDouble();
    fs = r.ReadDouble();
}

void DATIPROVE::AggiornaQuote(const Lista<PROVASPT>& spt, const Lista<PROVACPT>& cpt) {
    // Takes the depth of the row that is last in list order, not the largest depth. An empty list
    // gives 0.
    quotaUltimaSpt = spt.IsEmpty() ? 0.0 : spt.Last()->quota;
    quotaUltimaCpt = cpt.IsEmpty() ? 0.0 : cpt.Last()->quota;
}

void DATIPROVE::Write(BinaryWriter& w) const {
    for (int32_t v : riservati) w.WriteInt32(v);
    for (double v : {punto1.x, punto1.y, punto2.x, punto2.y, quotaUltimaSpt, quotaUltimaCpt}) w.WriteDouble(v);
}

void DATIPROVE::Read(BinaryReader& r) {
    r.Require(FileSize);
    for (int32_t& v : riservati) v = r.ReadInt32();
    for (double* v : {&punto1.x, &punto1.y, &punto2.x, &punto2.y, &quotaUltimaSpt, &quotaUltimaCpt})
        *v = r.ReadDouble();
}

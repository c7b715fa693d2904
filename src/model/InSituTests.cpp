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

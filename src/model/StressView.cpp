#include "model/StressView.h"

void VISTATENSIONI::Write(BinaryWriter& w) const {
    w.WriteDouble(scala);
    w.WriteDouble(profonditaBulbo);
    for (const cPointR* p : {&sezione1, &sezione2, &puntoSezione}) {
        w.WriteDouble(p->x);
        w.WriteDouble(p->y);
    }
}

void VISTATENSIONI::Read(BinaryReader& r) {
    r.Require(FileSize);
    scala = r.ReadDouble();
    profonditaBulbo = r.ReadDouble();
    for (cPointR* p : {&sezione1, &sezione2, &puntoSezione}) {
        p->x = r.ReadDouble();
        p->y = r.ReadDouble();
    }
}

bool VISTATENSIONI::operator==(const VISTATENSIONI& o) const {
    auto uguali = [](const cPointR& a, const cPointR& b) { return a.x == b.x && a.y == b.y; };
    return scala == o.scala && profonditaBulbo == o.profonditaBulbo && uguali(sezione1, o.sezione1) &&
           uguali(sezione2, o.sezione2) && uguali(puntoSezione, o.puntoSezione);
}

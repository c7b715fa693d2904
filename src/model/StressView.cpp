/*
 * Stores the stress record as eight doubles, 64 bytes: the reference stress, the bulb limit
 * stress, and then the x, y and depth ranges as pairs. CopiaInStato puts these values into the
 * stress views' state.
 */
#include "model/StressView.h"

void VISTATENSIONI::Write(BinaryWriter& w) const {
    w.WriteDouble(tensioneRiferimento);
    w.WriteDouble(tensioneLimiteBulbo);
    // The ranges go in the order X, Y, depth, each as x then y; Read uses the same order.
    for (const cPointR* p : {&LimitiCalcoloX, &LimitiCalcoloY, &LimitiProfondita}) {
        w.WriteDouble(p->x);
        w.WriteDouble(p->y);
    }
}

void VISTATENSIONI::Read(BinaryReader& r) {
    r.Require(FileSize);
    tensioneRiferimento = r.ReadDouble();
    tensioneLimiteBulbo = r.ReadDouble();
    for (cPointR* p : {&LimitiCalcoloX, &LimitiCalcoloY, &LimitiProfondita}) {
        p->x = r.ReadDouble();
        p->y = r.ReadDouble();
    }
}

void VISTATENSIONI::CopiaInStato(StatoVisteTensioni& s) const {
    s.tensioneRiferimento = tensioneRiferimento;
    // A zeroed record, as at program start, gives 0 here, not the 1e10 not-computed value.
    s.TensioneMinimaBulbo = tensioneLimiteBulbo;
    s.LimitiVistaTensioni = {LimitiCalcoloX, LimitiCalcoloY, LimitiProfondita};
    // The calculation ranges become a copy of the view ranges, as they are after a search.
    s.LimitiCalcoloTensioni = s.LimitiVistaTensioni;
}

bool VISTATENSIONI::operator==(const VISTATENSIONI& o) const {
    // Exact comparison with no tolerance: a NaN field makes a record unequal to itself, and -0.0
    // compares equal to 0.0.
    auto uguali = [](const cPointR& a, const cPointR& b) { return a.x == b.x && a.y == b.y; };
    return tensioneRiferimento == o.tensioneRiferimento && tensioneLimiteBulbo == o.tensioneLimiteBulbo &&
           uguali(LimitiCalcoloX, o.LimitiCalcoloX) && uguali(LimitiCalcoloY, o.LimitiCalcoloY) &&
           uguali(LimitiProfondita, o.LimitiProfondita);
}

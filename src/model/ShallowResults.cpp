/*
 * Reads, writes and queries the results of each calculation combination for shallow foundations:
 * the bearing record, the sub-layer base records, the record of each settlement method, and the
 * chart grids. AllocaCedimenti sizes the settlement slots of each combination and points each
 * record of methods 0 to 3 at the base record of the same foundation. LeggiCedimenti reads the
 * base records before the method records, because those records size their per-vertical arrays
 * from the base they point at. Writing follows the same slot order, so the allocation made before
 * loading must match the one in place when the data was saved. Settlement queries add up
 * per-sub-layer values, either over a whole vertical or over the sub-layers of one stratum.
 */
#include "model/ShallowResults.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/DisplayNumber.h"
#include "model/ChartOptions.h"
#include "model/FieldIO.h"
#include "model/InSituTests.h"
#include "model/ShallowOptions.h"
#include "model/Stratum.h"

namespace {

// A method counts as used only when its counter exists and is nonzero; a missing entry reads as
// unused instead of failing.
bool Usato(const Lista<int>& usati, int k) {
    const int* c = usati.Get(k);
    return c && *c != 0;
}

// Ties every stored field of the bearing record in file order, so one list drives both ScriviCampi
// and LeggiCampi; Rult3 is left out because only the longer record has it.
template <typename S>
auto CampiPortanza(S& s) {
    return std::tie(s.riservati0, s.Nc, s.Nq, s.Ngamma, s.sc, s.sq, s.sgamma, s.dc, s.dq, s.dgamma, s.ic, s.iq,
                    s.igamma, s.bc, s.bq, s.bgamma, s.gc, s.gq, s.ggamma, s.psic, s.psiq, s.psigamma, s.Ir,
                    s.IrCrit, s.riservato216, s.Rex, s.Rey, s.phiEquivalente, s.coesioneEquivalente,
                    s.pesoEquivalente, s.altezzaCuneo, s.moduloTaglio, s.Hgf, s.Hcf, s.Hqf, s.forzaOrizzontale,
                    s.B1, s.L1, s.A1, s.riservato336, s.V, s.forzaOrizzontaleVecchia, s.T, s.riservato368,
                    s.termineCoesione, s.termineSovraccarico, s.terminePeso, s.qu, s.Pu, s.qd, s.Pd,
                    s.fsPortanzaMemorizzato, s.Rult1, s.Rd, s.fsScorrimentoMemorizzato, s.Rult2, s.delta, s.ca,
                    s.punzonamentoFalda, s.riservato492);
}

// The tuple order is the file order: 17 doubles, which at 8 bytes each give the 136 of
// RISCED_BURLAND::FileSize.
template <typename S>
auto CampiBurland(S& s) {
    return std::tie(s.Wi, s.Wf, s.fs, s.fH, s.ft, s.sigmaIniziale, s.qp, s.B, s.L, s.Ic, s.zmin, s.zmax, s.zi,
                    s.Nav, s.anni, s.R3, s.R);
}

// A count read from a file: negative or more than the bytes left can hold
// (at `minimo` bytes each) is a broken file.
int32_t LeggiConteggio(BinaryReader& r, size_t minimo) {
    int32_t n = r.ReadInt32();
    // Dividing Remaining by minimo, instead of multiplying n, keeps the test from overflowing;
    // with 100 bytes left and minimo 16, any count above 6 is rejected. A minimo of 0 checks only
    // the sign.
    if (n < 0 || (minimo > 0 && static_cast<size_t>(n) > r.Remaining() / minimo))
        throw ReadError("Conteggio non valido nei risultati");
    return n;
}

void ScriviDoubles(BinaryWriter& w, const std::vector<double>& v) {
    for (double d : v) w.WriteDouble(d);
}
void LeggiDoubles(BinaryReader& r, std::vector<double>& v) {
    // Asks for 8 bytes per element of the whole array before reading any of it.
    r.Require(v.size() * 8);
    for (double& d : v) d = r.ReadDouble();
}

} // namespace

// ---- RISULTATO_PORTANZA ----

double RISULTATO_PORTANZA::FsPortanza() const { return V == 0 ? 100.0 : Pd / V; }

double RISULTATO_PORTANZA::FsScorrimento() const {
    // The force at 352 says whether there is a horizontal load at all; the
    // ratio is taken on the force at foundation level. A load that does not
    // reach the foundation level leaves nothing to slide: the capped ratio.
    if (forzaOrizzontaleVecchia == 0 || forzaOrizzontale == 0) return 100.0;
    // fabs makes the factor independent of the force's sign, so a load pointing either way gives
    // the same ratio.
    return Rd / std::fabs(forzaOrizzontale);
}

bool RISULTATO_PORTANZA::PortanzaVerificata(double richiesto) const {
    return Raggiunge(fsPortanzaMemorizzato, richiesto) && Raggiunge(FsPortanza(), 1.0);
}

bool RISULTATO_PORTANZA::ScorrimentoVerificato(double richiesto) const {
    return Raggiunge(fsScorrimentoMemorizzato, richiesto) && Raggiunge(FsScorrimento(), 1.0);
}

namespace {
constexpr double GradiRadianti = 0.017453292519943295;
// base^esponente when it has a real value (a negative base under a
// fractional power has none): NaN otherwise.
double Potenza(double base, double esponente) {
    // The finiteness test also turns an infinite or NaN base coming from earlier steps into NaN,
    // so the caller's isfinite check catches it.
    if (!std::isfinite(base) || base < 0) return std::nan("");
    return std::pow(base, esponente);
}
// 1 - kh / tan(phi): 1 without seismic load, NaN when tan(phi) is 0.
double UnoMenoKhSuTan(double kh, double t) {
    if (kh == 0) return 1.0;
    if (t == 0) return std::nan("");
    return 1.0 - kh / t;
}
} // namespace

bool CoeffSismiciCascone(const RISULTATO_PORTANZA& r, double khPercento, double& egk, double& egi) {
    // kh arrives in percent: 15 becomes 0.15.
    double kh = khPercento * 0.01;
    // A vertical load of 0 gives a ratio of 0 and egi 1, not a division by zero; for T/V 0.3, egi
    // = (1 - 0.21)^0.5 ≈ 0.89.
    double rapporto = r.V == 0 ? 0.0 : r.T / r.V;
    // With phi 30 degrees, tan ≈ 0.577 and kh 0.15, egk = (1 - 0.26)^0.45 ≈ 0.87.
    egk = Potenza(UnoMenoKhSuTan(kh, std::tan(r.phiEquivalente * GradiRadianti)), 0.45);
    egi = Potenza(1.0 - 0.7 * rapporto, 0.5);
    return std::isfinite(egk) && std::isfinite(egi);
}

bool CoeffSismiciPaolucciPecker(const RISULTATO_PORTANZA& r, double B, double khPercento, double& nuh, double& nue,
                                double& nui, double& Ngamma) {
    double t = std::tan(r.phiEquivalente * GradiRadianti);
    // Computed from the stored Nq instead of taken from the record: Nq 18.4 and phi 30 give 17.4 ×
    // 2 × 0.577 ≈ 20.1.
    Ngamma = (r.Nq - 1.0) * 2.0 * t;
    double kh = khPercento * 0.01;
    // The eccentricity comes from the effective width: B 2 and B1 1.6 give e 0.2, then nue = (1 -
    // 0.2/1)^1.8 ≈ 0.67.
    double e = (B - r.B1) / 2.0;
    nuh = 1.0;
    if (r.V != 0) {
        // Cubed directly instead of through Potenza, so a base below 0 yields a negative but
        // finite value; T/V 0.17 gives 0.8^3 = 0.512, and V 0 keeps nuh at 1.
        double b = 1.0 - r.T / (0.85 * r.V);
        nuh = b * b * b;
    }
    nue = B == 0 ? std::nan("") : Potenza(1.0 - e / (0.5 * B), 1.8);
    nui = Potenza(UnoMenoKhSuTan(kh, t), 0.35);
    return std::isfinite(nuh) && std::isfinite(nue) && std::isfinite(nui);
}

void RISULTATO_PORTANZA::Write(BinaryWriter& w) const {
    // Always writes the full 504-byte form, Rult3 included; the 496-byte form is only ever read.
    campi::ScriviCampi(w, CampiPortanza(*this));
    w.WriteDouble(Rult3);
}

void RISULTATO_PORTANZA::Read(BinaryReader& r, size_t size) {
    r.Require(size);
    *this = RISULTATO_PORTANZA{};
    campi::LeggiCampi(r, CampiPortanza(*this));
    // The short form ends before Rult3, which then keeps the 0 set by the reset above.
    if (size >= FileSize) Rult3 = r.ReadDouble();
}

// ---- RISCED_BASE ----

int RISCED_BASE::Strisce(int i) const {
    // Checks both nv and the vector size, so an index past either gives 0 sub-layers and the
    // callers' loops do nothing.
    return (i >= 0 && i < nv && static_cast<size_t>(i) < nStrisce.size()) ? nStrisce[static_cast<size_t>(i)] : 0;
}

// riga is not range-checked here: Strisce returns 0 for an invalid riga, so the loop never indexes
// strato or DH with it.
bool RISCED_BASE::SpessoreStrato(int k, double& spessore, int riga) const {
    spessore = 0;
    bool trovato = false;
    int ns = Strisce(riga);
    for (int j = 0; j < ns; ++j) {
        if (strato[static_cast<size_t>(riga)][static_cast<size_t>(j)] != k) continue;
        // Two sub-layers of stratum k with DH 50 and 70 give a thickness of 1.2.
        spessore += DH[static_cast<size_t>(riga)][static_cast<size_t>(j)] / 100.0;
        trovato = true;
    }
    return trovato;
}

void RISCED_BASE::Write(BinaryWriter& w) const {
    // With nv 0 only the count is written, which matches the early return in Read.
    w.WriteInt32(nv);
    if (nv <= 0) return;
    ScriviDoubles(w, hCompr);
    for (int32_t v : nStrati) w.WriteInt32(v);
    for (int32_t v : nStrisce) w.WriteInt32(v);
    // Per vertical, in this order: the sub-layer strata, then z, DH and Dsv, each with nStrisce[i]
    // entries.
    for (size_t i = 0; i < static_cast<size_t>(nv); ++i) {
        for (int32_t v : strato[i]) w.WriteInt32(v);
        ScriviDoubles(w, z[i]);
        ScriviDoubles(w, DH[i]);
        ScriviDoubles(w, Dsv[i]);
    }
}

void RISCED_BASE::Read(BinaryReader& r) {
    *this = RISCED_BASE{};
    // 16 bytes is the least one vertical takes (a double in hCompr plus two int32 counts: 8 + 4 +
    // 4), which bounds the count against the bytes left.
    int32_t n = LeggiConteggio(r, 16);
    if (n == 0) return;
    size_t un = static_cast<size_t>(n);
    hCompr.assign(un, 0.0);
    nStrati.assign(un, 0);
    nStrisce.assign(un, 0);
    LeggiDoubles(r, hCompr);
    for (auto& v : nStrati) v = r.ReadInt32();
    for (auto& v : nStrisce) {
        v = r.ReadInt32();
        // Each sub-layer takes 28 bytes (one int32 and three doubles), so a sub-layer count above
        // Remaining/28 cannot fit and is rejected before anything is allocated.
        if (v < 0 || static_cast<size_t>(v) > r.Remaining() / 28) throw ReadError("Conteggio non valido nei risultati");
    }
    strato.resize(un);
    z.resize(un);
    DH.resize(un);
    Dsv.resize(un);
    for (size_t i = 0; i < un; ++i) {
        size_t ns = static_cast<size_t>(nStrisce[i]);
        r.Require(ns * 28);
        strato[i].assign(ns, 0);
        for (auto& v : strato[i]) v = r.ReadInt32();
        z[i].assign(ns, 0.0);
        DH[i].assign(ns, 0.0);
        Dsv[i].assign(ns, 0.0);
        LeggiDoubles(r, z[i]);
        LeggiDoubles(r, DH[i]);
        LeggiDoubles(r, Dsv[i]);
    }
    // nv is set only at the end, so a throw midway leaves nv 0 and Strisce returning 0 for every
    // vertical.
    nv = n;
}

// ---- per-vertical arrays ----

void RigheVerticali::Alloca(const RISCED_BASE& b) {
    // Shapes the rows exactly like the base: one row per vertical holding Strisce(i) zeros; a
    // negative nv gives no rows.
    righe.assign(static_cast<size_t>(std::max(b.nv, 0)), {});
    for (int i = 0; i < b.nv; ++i) righe[static_cast<size_t>(i)].assign(static_cast<size_t>(b.Strisce(i)), 0.0);
}

double RigheVerticali::Somma(int riga) const {
    // An out-of-range riga sums to 0 instead of throwing, so asking about a vertical that does not
    // exist yields 0.
    if (riga < 0 || static_cast<size_t>(riga) >= righe.size()) return 0;
    double s = 0;
    for (double v : righe[static_cast<size_t>(riga)]) s += v;
    return s;
}

bool RigheVerticali::SommaStrato(const RISCED_BASE& b, int k, int riga, double& somma) const {
    somma = 0;
    if (riga < 0 || static_cast<size_t>(riga) >= righe.size()) return false;
    const auto& v = righe[static_cast<size_t>(riga)];
    // Only sub-layers present in both the base and this row are scanned, in case their lengths
    // differ.
    int ns = std::min(b.Strisce(riga), static_cast<int>(v.size()));
    bool trovato = false;
    for (int j = 0; j < ns; ++j) {
        if (b.strato[static_cast<size_t>(riga)][static_cast<size_t>(j)] != k) continue;
        somma += v[static_cast<size_t>(j)];
        trovato = true;
    }
    return trovato;
}

// No bounds check: riga must index an existing row; the method records call these only with riga
// from 0 up to below the base's nv.
void RigheVerticali::Write(BinaryWriter& w, int riga) const { ScriviDoubles(w, righe[static_cast<size_t>(riga)]); }
void RigheVerticali::Read(BinaryReader& r, int riga) { LeggiDoubles(r, righe[static_cast<size_t>(riga)]); }

namespace {
// A method record without a base writes nothing.
int Verticali(const RISCED_BASE* b) { return b ? b->nv : 0; }

// Reading needs the base to size the rows, so a missing link becomes a read error instead of a
// null dereference.
const RISCED_BASE& BaseRichiesta(const RISCED_BASE* b) {
    if (!b) throw ReadError("Risultati dei cedimenti senza suddivisione");
    return *b;
}
} // namespace

// ---- RISCED_EDOMETRICO ----

double RISCED_EDOMETRICO::CedimentoVerticale(int riga) const { return Dw.Somma(riga); }

bool RISCED_EDOMETRICO::CedimentoStrato(int k, double& w, double* spessore, int riga) const {
    if (!base) return false;
    // SpessoreStrato's result is not checked, since it scans the same strato entries that
    // SommaStrato has just matched.
    if (!Dw.SommaStrato(*base, k, riga, w)) return false;
    if (spessore) base->SpessoreStrato(k, *spessore, riga);
    return true;
}

void RISCED_EDOMETRICO::Write(BinaryWriter& w) const {
    for (int i = 0; i < Verticali(base); ++i) Dw.Write(w, i);
}

void RISCED_EDOMETRICO::Read(BinaryReader& r) {
    // Rows are sized from the base before reading, so the base records must be read first;
    // LeggiCedimenti does this.
    Dw.Alloca(BaseRichiesta(base));
    for (int i = 0; i < base->nv; ++i) Dw.Read(r, i);
}

// ---- RISCED_EDOCURVA ----

double RISCED_EDOCURVA::CedimentoVerticale(int riga) const { return Dw.Somma(riga); }

bool RISCED_EDOCURVA::CedimentoStrato(int k, double& w, double* spessore, int riga) const {
    if (!base) return false;
    if (!Dw.SommaStrato(*base, k, riga, w)) return false;
    if (spessore) base->SpessoreStrato(k, *spessore, riga);
    return true;
}

void RISCED_EDOCURVA::Write(BinaryWriter& w) const {
    for (int i = 0; i < Verticali(base); ++i) {
        // Per vertical: the ramo integers, then spv0, sp and Dw; Read follows the same
        // interleaving.
        for (int32_t v : ramo[static_cast<size_t>(i)]) w.WriteInt32(v);
        spv0.Write(w, i);
        sp.Write(w, i);
        Dw.Write(w, i);
    }
}

void RISCED_EDOCURVA::Read(BinaryReader& r) {
    const RISCED_BASE& b = BaseRichiesta(base);
    spv0.Alloca(b);
    sp.Alloca(b);
    Dw.Alloca(b);
    ramo.assign(static_cast<size_t>(b.nv), {});
    for (int i = 0; i < b.nv; ++i) {
        auto& rr = ramo[static_cast<size_t>(i)];
        rr.assign(static_cast<size_t>(b.Strisce(i)), 0);
        // 4 bytes per int32 entry of ramo.
        r.Require(rr.size() * 4);
        for (auto& v : rr) v = r.ReadInt32();
        spv0.Read(r, i);
        sp.Read(r, i);
        Dw.Read(r, i);
    }
}

// ---- RISCED_ELASTICO ----

double RISCED_ELASTICO::CedimentoVerticale(double& sommaImp, int riga) const {
    sommaImp = imp.Somma(riga);
    return Dw.Somma(riga);
}

bool RISCED_ELASTICO::CedimentoStrato(int k, double& w, double& sommaImp, double* spessore, int riga) const {
    if (!base) return false;
    if (!Dw.SommaStrato(*base, k, riga, w)) return false;
    // Uses the same stratum test as Dw, so its flag is not checked again.
    imp.SommaStrato(*base, k, riga, sommaImp);
    if (spessore) base->SpessoreStrato(k, *spessore, riga);
    return true;
}

void RISCED_ELASTICO::Write(BinaryWriter& w) const {
    for (int i = 0; i < Verticali(base); ++i) {
        Dw.Write(w, i);
        imp.Write(w, i);
    }
}

void RISCED_ELASTICO::Read(BinaryReader& r) {
    const RISCED_BASE& b = BaseRichiesta(base);
    Dw.Alloca(b);
    imp.Alloca(b);
    for (int i = 0; i < b.nv; ++i) {
        Dw.Read(r, i);
        imp.Read(r, i);
    }
}

// ---- RISCED_SKEMPTON ----

double RISCED_SKEMPTON::CedimentoVerticale(double& wi, double& wc, int riga) const {
    // Only the fourth, fifth and sixth arrays are summed; the first three are stored and read but
    // take no part in the settlement.
    wi = valori[3].Somma(riga);
    wc = valori[4].Somma(riga);
    return valori[5].Somma(riga);
}

bool RISCED_SKEMPTON::CedimentoStrato(int k, double& wf, double& wi, double& wc, double* spessore, int riga) const {
    if (!base) return false;
    if (!valori[5].SommaStrato(*base, k, riga, wf)) return false;
    valori[3].SommaStrato(*base, k, riga, wi);
    valori[4].SommaStrato(*base, k, riga, wc);
    if (spessore) base->SpessoreStrato(k, *spessore, riga);
    return true;
}

void RISCED_SKEMPTON::Write(BinaryWriter& w) const {
    // All six arrays of vertical i are written before those of vertical i+1, and Read expects the
    // same order.
    for (int i = 0; i < Verticali(base); ++i)
        for (const auto& v : valori) v.Write(w, i);
}

void RISCED_SKEMPTON::Read(BinaryReader& r) {
    const RISCED_BASE& b = BaseRichiesta(base);
    for (auto& v : valori) v.Alloca(b);
    for (int i = 0; i < b.nv; ++i)
        for (auto& v : valori) v.Read(r, i);
}

// ---- RISCED_SCHMERTMANN ----

void RISCED_SCHMERTMANN::Alloca(int nCpt) {
    // Each column gets one zero per CPT row; a negative count gives empty columns, and Read takes
    // n from this size.
    for (auto& c : colonne) c.assign(static_cast<size_t>(std::max(nCpt, 0)), 0.0);
}

void RISCED_SCHMERTMANN::Write(BinaryWriter& w) const {
    // The first 4 x n bytes of the first array, as they lie in memory.
    const auto& prima = colonne[0];
    // The first column is encoded into a scratch writer so that only its leading 4 × n bytes reach
    // the file: for n 10, that is 40 of its 80 bytes.
    BinaryWriter immagine;
    ScriviDoubles(immagine, prima);
    w.WriteBytes(immagine.Bytes().data(), 4 * prima.size());
    // The other five columns follow whole, 8 bytes per value.
    for (size_t k = 1; k < colonne.size(); ++k) ScriviDoubles(w, colonne[k]);
}

double RISCED_SCHMERTMANN::SommaCedimenti() const {
    double w = 0;
    for (double x : colonne[W]) w += x;
    return w;
}

double RISCED_SCHMERTMANN::CedimentoIniziale() const { return costantiNote ? costanti[WI] : SommaCedimenti(); }
double RISCED_SCHMERTMANN::CedimentoFinale() const { return costantiNote ? costanti[WF] : SommaCedimenti(); }

bool RISCED_SCHMERTMANN::Costante(IndiceCostante k, double& v) const {
    v = costantiNote ? costanti[k] : 0.0;
    return costantiNote;
}

bool RISCED_SCHMERTMANN::DeltaZ(int k, const Lista<PROVACPT>& cpt, double& v) const {
    v = 0;
    if (k < 0) return false;
    const size_t i = static_cast<size_t>(k);
    if (costantiNote) {
        // With known constants the DZ column is complete, so its own size bounds k.
        if (i >= colonne[DZ].size()) return false;
        v = colonne[DZ][i];
        return true;
    }
    // For a record read from a file, the W column size bounds k, and the CPT list must also have
    // row k.
    if (i >= colonne[W].size() || !cpt.Get(k)) return false;
    v = cpt.Get(k)->spessore;
    return true;
}

void RISCED_SCHMERTMANN::Read(BinaryReader& r) {
    // Cleared first, so after Read the constants count as unknown whatever the array holds.
    costantiNote = false;
    size_t n = colonne[0].size();
    // 4n bytes of the shortened first column plus five whole columns of 8n each: for n 10, 40 +
    // 400 = 440 bytes.
    r.Require(4 * n + 5 * 8 * n);
    // Zero-filled to the full 8n bytes, so decoding it as n doubles puts the stored bytes at the
    // start and zeros after them.
    std::vector<uint8_t> immagine(8 * n, 0);
    r.ReadBytes(immagine.data(), 4 * n);
    BinaryReader ri(immagine);
    LeggiDoubles(ri, colonne[0]);
    for (size_t k = 1; k < colonne.size(); ++k) LeggiDoubles(r, colonne[k]);
}

// ---- RISCED_BURLAND ----

void RISCED_BURLAND::Write(BinaryWriter& w) const { campi::ScriviCampi(w, CampiBurland(*this)); }
void RISCED_BURLAND::Read(BinaryReader& r) {
    r.Require(FileSize);
    campi::LeggiCampi(r, CampiBurland(*this));
}

// ---- RISULTATI_SUP ----

double RISULTATI_SUP::CedimentoFondazione(int f, int metodo, int riga) const {
    // A negative foundation index or an unallocated slot gives 0, the same as a method with no
    // settlement.
    if (f < 0) return 0;
    size_t i = static_cast<size_t>(f);
    // a and b receive the side results that the method-level calls require; they are discarded.
    double a = 0, b = 0;
    switch (metodo) {
    case CEDIMENTO_EDOMETRICO: return i < edometrico.size() ? edometrico[i].CedimentoVerticale(riga) : 0;
    case CEDIMENTO_EDOCURVA: return i < edocurva.size() ? edocurva[i].CedimentoVerticale(riga) : 0;
    case CEDIMENTO_ELASTICO: return i < elastico.size() ? elastico[i].CedimentoVerticale(a, riga) : 0;
    case CEDIMENTO_SKEMPTON: return i < skempton.size() ? skempton[i].CedimentoVerticale(a, b, riga) : 0;
    // Schmertmann and Burland ignore riga, since they hold one value per foundation.
    case CEDIMENTO_SCHMERTMANN: return i < schmertmann.size() ? schmertmann[i].CedimentoFinale() : 0;
    case CEDIMENTO_BURLAND: return i < burland.size() ? burland[i].Wf : 0;
    default: return 0;
    }
}

bool RISULTATI_SUP::CedimentoStrato(int f, int metodo, int k, double& w, double* spessore, int riga) const {
    // w is zeroed first, so an absent method or stratum reads 0 along with the false result.
    w = 0;
    if (f < 0) return false;
    size_t i = static_cast<size_t>(f);
    double a = 0, b = 0;
    switch (metodo) {
    case CEDIMENTO_EDOMETRICO: return i < edometrico.size() && edometrico[i].CedimentoStrato(k, w, spessore, riga);
    case CEDIMENTO_EDOCURVA: return i < edocurva.size() && edocurva[i].CedimentoStrato(k, w, spessore, riga);
    case CEDIMENTO_ELASTICO: return i < elastico.size() && elastico[i].CedimentoStrato(k, w, a, spessore, riga);
    case CEDIMENTO_SKEMPTON: return i < skempton.size() && skempton[i].CedimentoStrato(k, w, a, b, spessore, riga);
    // Methods 4 and 5 have no sub-layers, so they always report false here.
    default: return false;
    }
}

double RISULTATI_SUP::CedimentoFondazione(int f, const OPZCEDIMENTI& o, const Lista<STRATO>& strati) const {
    if (f < 0) return 0;
    size_t i = static_cast<size_t>(f);
    // The counters are rebuilt on every call from the options and the strata.
    const Lista<int> usati = MetodiCedimentoUsati(o, strati);
    auto usato = [&](int m) { return Usato(usati, m); };
    double w = 0, a = 0;
    // Each method in use adds its own total at vertical 0: an edometric 2.0 and an elastic 1.5
    // give 3.5.
    if (usato(CEDIMENTO_EDOMETRICO) && i < edometrico.size()) w += edometrico[i].CedimentoVerticale(0);
    if (usato(CEDIMENTO_EDOCURVA) && i < edocurva.size()) w += edocurva[i].CedimentoVerticale(0);
    if (usato(CEDIMENTO_ELASTICO) && i < elastico.size()) w += elastico[i].CedimentoVerticale(a, 0);
    if (usato(CEDIMENTO_SKEMPTON) && i < skempton.size()) {
        double wc = 0, wi = 0;
        double wf = skempton[i].CedimentoVerticale(wi, wc, 0);
        w += o.metodoPerStrato ? wi : wf;
    }
    if (usato(CEDIMENTO_SCHMERTMANN) && i < schmertmann.size()) w += schmertmann[i].CedimentoFinale();
    if (usato(CEDIMENTO_BURLAND) && i < burland.size()) w += burland[i].Wf;
    return w;
}

double RISULTATI_SUP::CedimentoStrato(int f, int k, const OPZCEDIMENTI& o, const Lista<STRATO>& strati) const {
    if (f < 0) return 0;
    size_t i = static_cast<size_t>(f);
    const Lista<int> usati = MetodiCedimentoUsati(o, strati);
    auto usato = [&](int m) { return Usato(usati, m); };
    double totale = 0;
    double w = 0, a = 0;
    // w is reused across methods, but each sum is added only when its CedimentoStrato found the
    // stratum, so a miss never adds the previous method's value again.
    if (usato(CEDIMENTO_EDOMETRICO) && i < edometrico.size() && edometrico[i].CedimentoStrato(k, w, nullptr, 0))
        totale += w;
    if (usato(CEDIMENTO_EDOCURVA) && i < edocurva.size() && edocurva[i].CedimentoStrato(k, w, nullptr, 0))
        totale += w;
    if (usato(CEDIMENTO_ELASTICO) && i < elastico.size() && elastico[i].CedimentoStrato(k, w, a, nullptr, 0))
        totale += w;
    double wf = 0, wi = 0, wc = 0;
    if (usato(CEDIMENTO_SKEMPTON) && i < skempton.size() && skempton[i].CedimentoStrato(k, wf, wi, wc, nullptr, 0))
        totale += o.metodoPerStrato ? wi : wf;
    return totale;
}

// ---- chart grids ----

namespace {
struct DimensioniGriglia {
    int righe, punti;
};
// Interval counts become value counts after clamping: 4 intervals give 5 values, and -3 clamps to
// 0, giving 1.
int Valori(int32_t intervalli) { return std::clamp(intervalli, 0, MaxIntervalliAbachi) + 1; }
std::array<DimensioniGriglia, 6> Dimensioni(const OPZABACHI& o) {
    int nB = Valori(o.intervalliB), nL = Valori(o.intervalliL);
    int nD = Valori(o.intervalliD), nLB = Valori(o.intervalliLSuB);
    int nN = Valori(o.intervalliN);
    // Each entry is rows by points; grid 0, for example, has nL rows of nB points.
    return {{{nL, nB}, {nD, nB}, {nLB, nD}, {nB, nN}, {nL, nN}, {nLB, nN}}};
}
// Grids 0 to 2 follow the bearing flag, 3 to 5 the settlement flag.
bool GrigliaInUso(int g, bool portanza, bool cedimenti) { return g < 3 ? portanza : cedimenti; }
} // namespace

bool IntervalliAbachiValidi(const OPZABACHI& o) {
    for (int32_t n : {o.intervalliB, o.intervalliL, o.intervalliD, o.intervalliLSuB, o.intervalliN})
        if (!limiti_abachi::Intervalli.Contiene(n)) return false;
    return true;
}

size_t GRIGLIE_ABACHI::FileSize(const OPZABACHI& o, bool portanza, bool cedimenti) {
    size_t n = 0;
    auto dim = Dimensioni(o);
    for (int g = 0; g < 6; ++g)
        if (GrigliaInUso(g, portanza, cedimenti))
            n += static_cast<size_t>(dim[static_cast<size_t>(g)].righe) *
                 static_cast<size_t>(dim[static_cast<size_t>(g)].punti) * 16;
    return n;
}

void GRIGLIE_ABACHI::Alloca(const OPZABACHI& o, bool portanza, bool cedimenti) {
    // Cleared first, so a grid no longer in use ends up empty instead of keeping its old shape.
    Clear();
    auto dim = Dimensioni(o);
    for (int g = 0; g < 6; ++g) {
        if (!GrigliaInUso(g, portanza, cedimenti)) continue;
        auto& gr = griglie[static_cast<size_t>(g)];
        gr.assign(static_cast<size_t>(dim[static_cast<size_t>(g)].righe),
                  std::vector<cPointR>(static_cast<size_t>(dim[static_cast<size_t>(g)].punti)));
    }
}

void GRIGLIE_ABACHI::Write(BinaryWriter& w, bool portanza, bool cedimenti) const {
    for (int g = 0; g < 6; ++g) {
        if (!GrigliaInUso(g, portanza, cedimenti)) continue;
        for (const auto& riga : griglie[static_cast<size_t>(g)])
            for (const cPointR& p : riga) {
                w.WriteDouble(p.x);
                w.WriteDouble(p.y);
            }
    }
}

void GRIGLIE_ABACHI::Read(BinaryReader& r, bool portanza, bool cedimenti) {
    for (int g = 0; g < 6; ++g) {
        if (!GrigliaInUso(g, portanza, cedimenti)) continue;
        for (auto& riga : griglie[static_cast<size_t>(g)]) {
            // Fills the shape that Alloca gave, without resizing, so the options and flags must
            // match those used for the allocation.
            r.Require(riga.size() * 16);
            for (cPointR& p : riga) {
                p.x = r.ReadDouble();
                p.y = r.ReadDouble();
            }
        }
    }
}

void GRIGLIE_ABACHI::Clear() {
    // Swapping with an empty vector releases the storage, not only the elements.
    for (auto& g : griglie) std::vector<std::vector<cPointR>>().swap(g);
}

// ---- allocation, reading and writing ----

Lista<int> MetodiCedimentoUsati(const OPZCEDIMENTI& o, const Lista<STRATO>& strati) {
    Lista<int> usati(NumMetodiCedimento);
    // Per stratum, each stratum adds one to its method's counter, so a counter tells how many
    // strata use that method; values outside 0 to 3 are skipped. Otherwise only the project's
    // single method is marked, with 1.
    if (o.metodoPerStrato) {
        for (const STRATO& s : strati)
            if (s.metodoCedimento >= 0 && s.metodoCedimento <= CEDIMENTO_SKEMPTON) ++usati[s.metodoCedimento];
    } else if (o.metodo >= 0 && o.metodo < NumMetodiCedimento) {
        usati[o.metodo] = 1;
    }
    return usati;
}

namespace {
// Schmertmann and Burland keep no sub-layer base records.
bool SenzaBase(int metodo) { return metodo == CEDIMENTO_SCHMERTMANN || metodo == CEDIMENTO_BURLAND; }

template <typename T>
void Collega(std::vector<T>& v, const std::vector<RISCED_BASE>& base) {
    // The pointers refer to elements of base, so base must not be resized afterwards; a record
    // without a matching base gets null.
    for (size_t f = 0; f < v.size(); ++f) v[f].base = f < base.size() ? &base[f] : nullptr;
}
} // namespace

void RISULTATI_SUP::SvuotaCedimenti() {
    edometrico.clear();
    edocurva.clear();
    elastico.clear();
    skempton.clear();
    schmertmann.clear();
    burland.clear();
    base.clear();
}

void AllocaCedimenti(std::vector<RISULTATI_SUP>& ris, int nFondazioni, int metodo, const Lista<int>& usati,
                     int nCpt) {
    size_t nf = static_cast<size_t>(std::max(nFondazioni, 0));
    for (RISULTATI_SUP& r : ris) {
        r.SvuotaCedimenti();
        // For methods 4 and 5 the base slot stays empty, so LeggiCedimenti reads no base records.
        if (!SenzaBase(metodo)) r.base.assign(nf, {});
        // Methods set per stratum go from 0 to 3; 4 and 5 only as the
        // project's single method.
        if (!SenzaBase(metodo)) {
            if (Usato(usati, CEDIMENTO_EDOMETRICO)) r.edometrico.assign(nf, {});
            if (Usato(usati, CEDIMENTO_EDOCURVA)) r.edocurva.assign(nf, {});
            if (Usato(usati, CEDIMENTO_ELASTICO)) r.elastico.assign(nf, {});
            if (Usato(usati, CEDIMENTO_SKEMPTON)) r.skempton.assign(nf, {});
        }
        if (metodo == CEDIMENTO_SCHMERTMANN) {
            r.schmertmann.assign(nf, {});
            // The column size set here is the row count n that Read and Write use.
            for (auto& s : r.schmertmann) s.Alloca(nCpt);
        }
        if (metodo == CEDIMENTO_BURLAND) r.burland.assign(nf, {});
        // Linking runs after every assign of this combination, so the pointers refer to the final
        // base vector.
        Collega(r.edometrico, r.base);
        Collega(r.edocurva, r.base);
        Collega(r.elastico, r.base);
        Collega(r.skempton, r.base);
    }
}

void ScriviPortanza(const std::vector<RISULTATO_PORTANZA>& p, BinaryWriter& w) {
    for (const auto& r : p) r.Write(w);
}

void LeggiPortanza(std::vector<RISULTATO_PORTANZA>& p, BinaryReader& r, int nFondazioni, int32_t dataFile) {
    // Files built before DataPortanzaRult3 hold the 496-byte record: a file dated 20150101 is read
    // at 496 bytes per foundation.
    size_t size = dataFile < DataPortanzaRult3 ? RISULTATO_PORTANZA::FileSizeVecchio : RISULTATO_PORTANZA::FileSize;
    size_t nf = static_cast<size_t>(std::max(nFondazioni, 0));
    r.Require(nf * size);
    p.assign(nf, {});
    for (auto& rec : p) {
        rec.Read(r, size);
        // Older files keep the horizontal force only in the other field, so it is copied to the
        // one FsScorrimento divides by.
        if (dataFile < DataForzaOrizzontaleNuova) rec.forzaOrizzontale = rec.forzaOrizzontaleVecchia;
    }
}

void ScriviCedimenti(const RISULTATI_SUP& ris, BinaryWriter& w) {
    // Empty slots write nothing, so the byte layout depends on the allocation; LeggiCedimenti
    // reads in the same order.
    for (const auto& b : ris.base) b.Write(w);
    for (const auto& m : ris.edometrico) m.Write(w);
    for (const auto& m : ris.edocurva) m.Write(w);
    for (const auto& m : ris.elastico) m.Write(w);
    for (const auto& m : ris.skempton) m.Write(w);
    for (const auto& m : ris.schmertmann) m.Write(w);
    for (const auto& m : ris.burland) m.Write(w);
}

void LeggiCedimenti(RISULTATI_SUP& ris, BinaryReader& r) {
    // Base records come first, because the method records' Read sizes its rows from them.
    for (auto& b : ris.base) b.Read(r);
    for (auto& m : ris.edometrico) m.Read(r);
    for (auto& m : ris.edocurva) m.Read(r);
    for (auto& m : ris.elastico) m.Read(r);
    for (auto& m : ris.skempton) m.Read(r);
    for (auto& m : ris.schmertmann) m.Read(r);
    // Burland records are a fixed 136 bytes each, so the whole slot is required at once.
    r.Require(ris.burland.size() * RISCED_BURLAND::FileSize);
    for (auto& m : ris.burland) m.Read(r);
}

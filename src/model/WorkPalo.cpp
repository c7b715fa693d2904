/*
 * Holds the working data of one pile between the analysis, the data file and the display: section
 * and reinforcement, combination descriptors, and per-combination action and soil results with
 * their node arrays. Read picks the older fixed image or the newer layout by the result and file
 * dates, and it checks counts against the bytes left and codes against their ranges before
 * allocating anything; Write always emits the newer layout. The accessors turn stored results into
 * safety factors and checks, keeping a NaN so that a damaged value fails instead of passing.
 * CalcolaStrati cuts the soil column at the pile into slices by stratum and water level, and
 * PressioneVerticale and DiagrammaPressioneVerticale integrate those slices. The module-level
 * hooks, tables and stress window pointer are set from outside and stay empty or null until then.
 */
#include "model/WorkPalo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/DisplayNumber.h"
#include "core/Sinks.h"
#include "core/Utility.h"
#include "model/Combination.h"
#include "model/DesignFactors.h"
#include "model/FieldIO.h"
#include "model/InSituTests.h"
#include "model/Materials.h"
#include "model/PileOptions.h"
#include "model/SectionCheckOptions.h"
#include "model/Soil.h"
#include "model/Stratum.h"

// Program kind, -1 until it is set from outside; the constructor only warns while it is still -1.
int TipoProgramma = -1;

// Function-local static, so the hook exists on first use; it stays empty until assigned, and every
// caller here tests it before calling.
std::function<void(cWorkPalo&)>& HookCapacitaPalo() {
    static std::function<void(cWorkPalo&)> hook;
    return hook;
}

// Gives, for a pile and a segment (true for the lower one), the largest bar count; it is empty
// until assigned.
std::function<int(const cWorkPalo&, bool)>& HookFerriMassimi() {
    static std::function<int(const cWorkPalo&, bool)> hook;
    return hook;
}

// Tube and generic sections have no bar count to limit, and without the hook nothing is limited.
// Otherwise each segment that has bars must not exceed the hook's maximum for it; a segment with 0
// bars is never refused, whatever the hook returns.
bool FerriAmmessi(const cWorkPalo& p) {
    if (p.tipoSezione == SEZIONE_TUBO || p.tipoSezione == SEZIONE_GENERICA || !HookFerriMassimi()) return true;
    for (bool inferiore : {false, true}) {
        const int32_t n = inferiore ? p.armatura.nFerriInf : p.armatura.nFerriSup;
        if (n > 0 && n > HookFerriMassimi()(p, inferiore)) return false;
    }
    return true;
}

namespace {
std::vector<PROVACPT> gDatiCPT;
COEFFRESISTENZAPALI gResistenzaPali;
COEFFRIDUZIONEPALI gRiduzionePali;
} // namespace

// A null array or a count of 0 or less leaves the list empty; otherwise count records are copied
// from records.
void SetDatiCPT(const PROVACPT* records, int count) {
    gDatiCPT.assign(records && count > 0 ? records : nullptr, records && count > 0 ? records + count : nullptr);
}
const std::vector<PROVACPT>& DatiCPT() { return gDatiCPT; }

// Both tables are copied here, and the getters below return references to these copies, so what
// they see changes with the next call.
void SetTabellePalo(const COEFFRESISTENZAPALI& resistenza, const COEFFRIDUZIONEPALI& riduzione) {
    gResistenzaPali = resistenza;
    gRiduzionePali = riduzione;
}
const COEFFRESISTENZAPALI& TabellaResistenzaPali() { return gResistenzaPali; }
const COEFFRIDUZIONEPALI& TabellaRiduzionePali() { return gRiduzionePali; }

// Reference to a static pointer that stays null until a window is stored in it; each caller tests
// it before use.
FinestraSollecitazioniPalo*& FinestraSollecitazioni() {
    static FinestraSollecitazioniPalo* finestra = nullptr;
    return finestra;
}

// Combination -1 means nothing is selected, so nothing is shown.
void cWorkPalo::ShowSollecitazioni(const LETTURA_SOLLECITAZIONI& lettura) const {
    if (lettura.combinazione == -1 || !FinestraSollecitazioni()) return;
    FinestraSollecitazioni()->Mostra(*this, lettura);
}

// Refreshes the window only while it is open, where ShowSollecitazioni asks any existing window to
// show itself.
void cWorkPalo::UpdateSollecitazioni(const LETTURA_SOLLECITAZIONI& lettura) const {
    FinestraSollecitazioniPalo* f = FinestraSollecitazioni();
    if (lettura.combinazione == -1 || !f || !f->Aperta()) return;
    f->SetData(*this, lettura);
}

void cWorkPalo::CloseSollecitazioni() {
    FinestraSollecitazioniPalo* f = FinestraSollecitazioni();
    if (f && f->Aperta()) f->Chiudi();
}

namespace {

constexpr double Pi = 3.14159265358979323846;

// Three doubles, 24 bytes, in x, y, z order; LeggiPunto reads the same order.
void ScriviPunto(BinaryWriter& w, const cPoint3D& p) {
    w.WriteDouble(p.x);
    w.WriteDouble(p.y);
    w.WriteDouble(p.z);
}
void LeggiPunto(BinaryReader& r, cPoint3D& p) {
    p.x = r.ReadDouble();
    p.y = r.ReadDouble();
    p.z = r.ReadDouble();
}

// Bounds a stored count before anything is allocated: a negative count fails, and with minimo
// bytes per item the count may not exceed what is left, e.g. 80 bytes left at 8 bytes each allow
// at most 10. With minimo 0 only the sign is checked.
int32_t Conteggio(BinaryReader& r, size_t minimo) {
    int32_t n = r.ReadInt32();
    if (n < 0 || (minimo > 0 && static_cast<size_t>(n) > r.Remaining() / minimo))
        throw ReadError("Conteggio non valido nei risultati del palo");
    return n;
}

} // namespace

// ---- ARMATURA_PALO ----

void ARMATURA_PALO::Write(BinaryWriter& w, size_t size) const {
    // The base block is 2 int32, 13 doubles and 2 int32, so 8 + 104 + 8 = 120 bytes; a size up to
    // 128 adds two int32 and any larger size two more (136), the same steps Read takes.
    w.WriteInt32(nFerriSup);
    w.WriteInt32(nFerriInf);
    for (double v : {diametroTubo, spessoreTubo, diametroFerriSup, passoStaffeSup, diametroStaffeSup,
                     diametroFerriInf, passoStaffeInf, diametroStaffeInf, profonditaCambio, copriferro,
                     riservato400, passoMaxStaffe, cotTeta})
        w.WriteDouble(v);
    w.WriteInt32(cotTetaCalcolata);
    w.WriteInt32(passoImposto);
    if (size <= 120) return;
    w.WriteInt32(minimiNTC);
    w.WriteInt32(taglioStaffe);
    if (size <= 128) return;
    w.WriteInt32(gerarchia);
    w.WriteInt32(riservato444);
}

void ARMATURA_PALO::Read(BinaryReader& r, size_t size) {
    // The whole block is required up front, so a short file fails before any field changes.
    r.Require(size);
    nFerriSup = r.ReadInt32();
    nFerriInf = r.ReadInt32();
    for (double* v : {&diametroTubo, &spessoreTubo, &diametroFerriSup, &passoStaffeSup, &diametroStaffeSup,
                      &diametroFerriInf, &passoStaffeInf, &diametroStaffeInf, &profonditaCambio, &copriferro,
                      &riservato400, &passoMaxStaffe, &cotTeta})
        *v = r.ReadDouble();
    cotTetaCalcolata = r.ReadInt32();
    passoImposto = r.ReadInt32();
    // Fields past a short block keep the values they had; cWorkPalo::Read resets the record first,
    // so there they start from defaults.
    if (size <= 120) {
        taglioStaffe = 1;  // files of that time had the stirrups carry shear
        return;
    }
    minimiNTC = r.ReadInt32();
    taglioStaffe = r.ReadInt32();
    if (size <= 128) return;
    gerarchia = r.ReadInt32();
    riservato444 = r.ReadInt32();
}

// ---- node arrays ----

void NODI_PALO::Alloca(int direzioni, int nodi) {
    // At least one direction and no negative node count; every slot gets nDir × nNodi zeros,
    // direction-major, so node i of direction d sits at d × nNodi + i.
    nDir = std::max(direzioni, 1);
    nNodi = std::max(nodi, 0);
    for (auto& s : slot) s.assign(static_cast<size_t>(nDir * nNodi), 0.0);
}

// File order is direction, then slot, then node; Read walks the same order, so the two must change
// together.
void NODI_PALO::Write(BinaryWriter& w) const {
    for (int d = 0; d < nDir; ++d)
        for (const auto& s : slot)
            for (int i = 0; i < nNodi; ++i) w.WriteDouble(s[static_cast<size_t>(d * nNodi + i)]);
}

void NODI_PALO::Read(BinaryReader& r) {
    // Five slots of 8-byte doubles per direction and node, e.g. 2 directions and 11 nodes need 2 ×
    // 5 × 11 × 8 = 880 bytes, checked before reading; the slots must already be sized by Alloca.
    r.Require(static_cast<size_t>(nDir) * 5 * static_cast<size_t>(nNodi) * 8);
    for (int d = 0; d < nDir; ++d)
        for (auto& s : slot)
            for (int i = 0; i < nNodi; ++i) s[static_cast<size_t>(d * nNodi + i)] = r.ReadDouble();
}

// ---- RISULTATO_PALO ----

double RISULTATO_PALO::RisultanteOrizzontale() const { return std::sqrt(T1.x * T1.x + T1.y * T1.y); }

// A factor that is not positive (NaN included) leaves the check not done. Otherwise resistance is
// capacity over factor and the ratio is resistance over action, 100 for no action and NaN for an
// action that cannot be shown; e.g. capacity 300, factor 1.5 and action 100 give resistance 200
// and ratio 2.
VERIFICA_TRASVERSALE EsitoTrasversale(double capacita, double fattore, double azione) {
    VERIFICA_TRASVERSALE v;
    if (!(fattore > 0)) return v;
    v.fatta = true;
    v.resistenza = capacita / fattore;
    if (!NumeroMostrabile(azione)) v.rapporto = std::numeric_limits<double>::quiet_NaN();
    else v.rapporto = azione > 0 ? v.resistenza / azione : 100.0;
    return v;
}

// Pair 3 holds two bearing values; a zero one counts as absent and the other is taken, e.g. 120
// and 0 give 120, while 120 and 100 give 100. Either one not showable gives NaN.
double RISULTATO_PALO::PortanzaProgetto() const {
    const double media = coppie[3][0], minima = coppie[3][1];
    if (minima == 0) return media;
    if (media == 0) return minima;
    if (!NumeroMostrabile(media) || !NumeroMostrabile(minima)) return std::numeric_limits<double>::quiet_NaN();
    return std::min(media, minima);
}

double RISULTATO_PALO::FattoreSicurezza() const {
    // No action is a pass only on a capacity there is: a damaged one is no
    // factor, whatever the action.
    const double portanza = PortanzaProgetto();
    if (!NumeroMostrabile(N) || !NumeroMostrabile(portanza)) return std::numeric_limits<double>::quiet_NaN();
    // When RoundToInt(N, 100) is 0 the action counts as none and the factor is 1000; otherwise
    // fabs drops the sign of the ratio.
    if (RoundToInt(N, 100.0) == 0) return 1000.0;
    return std::fabs(portanza / N);
}

// A NaN design bearing also fails the first test, since the comparison is false for it.
bool RISULTATO_PALO::PortanzaVerificata() const {
    // A negative design bearing is no capacity, however large |Pd / N|.
    if (!(PortanzaProgetto() >= 0)) return false;
    return Raggiunge(FattoreSicurezza(), 1.0);
}

// ---- cWorkPalo ----

cWorkPalo::cWorkPalo(int32_t normativa, const OPZIONI_SLE* sle, const OPZIONI_PALO* opz, const MATERIALE* mat,
                     const Lista<TERRENOBASE>* t, const Lista<STRATO>* s, const cColonnaStrati* c,
                     const FALDA* f)
    : opzSle(sle), terreni(t), strati(s), falda(f), colonne(c), materiale(mat), opzPalo(opz) {
    // Only warns; construction goes on with whatever program kind is set.
    if (TipoProgramma == -1) ShowMessage("Programma non defintio in work_palo.");
    // Design code 4 shares group 3; the checks below branch on the group, not on the code.
    gruppoNormativa = normativa == 4 ? 3 : normativa;
    // Without options the two-direction flag, the ground-level pressure and the element count keep
    // their defaults.
    if (opz) {
        dueDirezioni = opz->dueDirezioni;
        q0 = opz->pressionePianoCampagna;
        nElementi_ = opz->nElementi;
    }
}

cWorkPalo::~cWorkPalo() = default;

// Only the pointers are stored, not the lists, so the caller keeps them alive while CalcolaStrati
// and the checks read them.
void cWorkPalo::SetDatiProgetto(const Lista<TERRENOBASE>* t, const Lista<STRATO>* s, const cColonnaStrati* c,
                                const FALDA* f) {
    terreni = t;
    strati = s;
    colonne = c;
    falda = f;
}

// The flag and factor are stored first so the capacity hook sees them. Clearing the flag stops
// there; setting it runs the hook (when set) for a non-generic section of a pile that is not
// infinitely elastic, then takes valore160 from the material's modulus.
void cWorkPalo::SetPaloEsistente(int flag, double fc) {
    esistente = flag;
    fattoreConfidenza = fc;
    if (!flag) return;
    if (!InfinitamenteElastico() && tipoSezione != SEZIONE_GENERICA && HookCapacitaPalo()) HookCapacitaPalo()(*this);
    if (tipoSezione != SEZIONE_GENERICA && materiale) valore160 = materiale->moduloElasticoFcm;
}

// Element count, never negative; node loops run from 0 to Nodi() inclusive.
int cWorkPalo::Nodi() const { return std::max(nElementi_, 0); }

bool cWorkPalo::InfinitamenteElastico() const { return opzPalo && opzPalo->paloElastico != 0; }

// Flag 1 means two directions and anything else one. Both result arrays get one entry per
// combination, each with elements + 1 nodes, so nCombinazioni must be set first; earlier results
// are discarded.
void cWorkPalo::AllocaRisultati(int direzioni, int nElementi) {
    nElementi_ = std::max(nElementi, 0);
    int d = direzioni == 1 ? 2 : 1;
    size_t nc = static_cast<size_t>(std::max(nCombinazioni, 0));
    risultati.assign(nc, {});
    risultatiTerreno.assign(nc, {});
    for (auto& r : risultati) r.nodi.Alloca(d, nElementi_ + 1);
    for (auto& r : risultatiTerreno) r.nodi.Alloca(d, nElementi_ + 1);
}

void cWorkPalo::LeggiImmagine(BinaryReader& r) {
    // Offsets 0 to 479 of the record, as older files store them.
    r.Require(480);
    // Old layout: pad156 and areaTaglio sit inside the image here, while the newer layout skips
    // pad156 and stores areaTaglio last.
    campi::LeggiCampi(r, std::tie(riservato0, diametroTesta, diametroBase, riservato32, lunghezza, riservato48,
                                  area, inerzia, moduloResistenza, momentoResistente, areaTaglio));
    LeggiPunto(r, testa);
    LeggiPunto(r, punta);
    campi::LeggiCampi(r, std::tie(numero, pad156, valore160, riservato168, tipoSezione, riservato180, peso,
                                  riservato200, profonditaCritica, momentoSup, momentoInf, riservato248, nStrati,
                                  nStrisce, combinazioneCorrente, nCombinazioni, Nc, Nq, verificaTrasversale,
                                  riservato308));
    // Called without a size; the 32 bytes after the block fill blocco448.
    armatura.Read(r);
    r.ReadBytes(blocco448.data(), 32);
}

// Reads one result in the order Write emits it. Up to DataCoppieSingole each pair stores one
// value, used for both halves; before DataFlagAttiva there are no flags, and the result is active
// and not excluded.
void cWorkPalo::LeggiRisultatoVecchio(RISULTATO_PALO& rp, BinaryReader& r, int32_t data) {
    rp.N = r.ReadDouble();
    rp.T1.x = r.ReadDouble();
    rp.T1.y = r.ReadDouble();
    rp.T2.x = r.ReadDouble();
    rp.T2.y = r.ReadDouble();
    for (auto& c : rp.coppie) {
        c[0] = r.ReadDouble();
        c[1] = data <= DataCoppieSingole ? c[0] : r.ReadDouble();
    }
    rp.w = r.ReadDouble();
    if (data < DataFlagAttiva) {
        rp.attiva = 1;
        rp.esclusa = 0;
    } else {
        rp.attiva = r.ReadInt32();
        rp.esclusa = r.ReadInt32();
    }
    // The node slots must already be sized by AllocaRisultati.
    rp.nodi.Read(r);
}

void cWorkPalo::LeggiTerreno(RISULTATO_PALO_TERRENO& rt, BinaryReader& r) {
    rt.capacita1 = r.ReadDouble();
    rt.capacita2 = r.ReadDouble();
    int32_t p = r.ReadInt32();
    int32_t q = r.ReadInt32();
    // Both curve counts are bounded by the bytes left, 24 per 3D point and 16 per 2D point, before
    // anything is allocated.
    if (p < 0 || q < 0 || static_cast<size_t>(p) * 24 + static_cast<size_t>(q) * 16 > r.Remaining())
        throw ReadError("Curve del palo non valide");
    rt.curvaOrizzontale.assign(static_cast<size_t>(p), {});
    for (auto& pt : rt.curvaOrizzontale) LeggiPunto(r, pt);
    rt.curvaVerticale.assign(static_cast<size_t>(q), {});
    // The vertical curve stores only x and y; z keeps its default.
    for (auto& pt : rt.curvaVerticale) {
        pt.x = r.ReadDouble();
        pt.y = r.ReadDouble();
    }
    rt.nodi.Read(r);
}

// Mirror of LeggiTerreno: both counts come before both curves.
void cWorkPalo::ScriviTerreno(const RISULTATO_PALO_TERRENO& rt, BinaryWriter& w) const {
    w.WriteDouble(rt.capacita1);
    w.WriteDouble(rt.capacita2);
    w.WriteInt32(static_cast<int32_t>(rt.curvaOrizzontale.size()));
    w.WriteInt32(static_cast<int32_t>(rt.curvaVerticale.size()));
    for (const auto& p : rt.curvaOrizzontale) ScriviPunto(w, p);
    for (const auto& p : rt.curvaVerticale) {
        w.WriteDouble(p.x);
        w.WriteDouble(p.y);
    }
    rt.nodi.Write(w);
}

// Always writes the newer layout: no pad156, descriptors with their seismic flag, and areaTaglio
// last.
void cWorkPalo::Write(BinaryWriter& w) const {
    campi::ScriviCampi(w, std::tie(riservato0, diametroTesta, diametroBase, riservato32, lunghezza, riservato48,
                                   area, inerzia, moduloResistenza, momentoResistente));
    ScriviPunto(w, testa);
    ScriviPunto(w, punta);
    campi::ScriviCampi(w, std::tie(numero, valore160, riservato168, tipoSezione, riservato180, peso, riservato200,
                                   profonditaCritica, momentoSup, momentoInf, riservato248, nStrati, nStrisce,
                                   combinazioneCorrente, nCombinazioni, Nc, Nq, verificaTrasversale,
                                   riservato308));
    armatura.Write(w);
    w.WriteBytes(blocco448.data(), blocco448.size());
    w.WriteInt32(gruppoNormativa);
    // A descriptor goes out for every combination through Descrittore, so one that was never read
    // falls back to a derived or default one.
    for (int c = 0; c < nCombinazioni; ++c) {
        DESCRITTORE_COMBINAZIONE d = Descrittore(c);
        w.WriteInt32(d.tipo);
        w.WriteInt32(d.statoLimite);
        w.WriteInt32(d.sismica);
    }
    // Must match the option at read time, since Read takes these values and both lists only under
    // the same test. Values missing from valoriNodi are written as 0, so there are always Nodi() +
    // 1 of them.
    if (opzPalo && opzPalo->pressioneLimite != 0) {
        for (int i = 0; i <= Nodi(); ++i)
            w.WriteDouble(static_cast<size_t>(i) < valoriNodi.size() ? valoriNodi[static_cast<size_t>(i)] : 0.0);
        lista604.Write(w);
        lista616.Write(w);
    }
    w.WriteDouble(riservato512[0]);
    w.WriteDouble(riservato512[1]);
    // Writes only as many results as both arrays hold.
    for (size_t c = 0; c < risultati.size() && c < risultatiTerreno.size(); ++c) {
        const RISULTATO_PALO& rp = risultati[c];
        for (double v : {rp.N, rp.T1.x, rp.T1.y, rp.T2.x, rp.T2.y}) w.WriteDouble(v);
        for (const auto& cp : rp.coppie) {
            w.WriteDouble(cp[0]);
            w.WriteDouble(cp[1]);
        }
        w.WriteDouble(rp.w);
        w.WriteInt32(rp.attiva);
        w.WriteInt32(rp.esclusa);
        rp.nodi.Write(w);
        ScriviTerreno(risultatiTerreno[c], w);
    }
    w.WriteDouble(areaTaglio);
}

namespace {
// The bytes the node arrays of nc combinations take in the file (two records
// per combination, five slots of d x (elements + 1) doubles each); the
// element count is already bounded.
size_t BytesNodi(int32_t nc, int dueDir, int nElementi) {
    // E.g. 3 combinations, two directions and 10 elements give 3 × 2 × 5 × 2 × 11 × 8 = 5280
    // bytes.
    const size_t d = dueDir == 1 ? 2 : 1;
    return static_cast<size_t>(nc) * 2 * 5 * d * (static_cast<size_t>(nElementi) + 1) * 8;
}

// The codes the checks branch on: a section kind, a design-code group or a
// combination descriptor outside its codes would send a check down no rule
// (or the wrong one), so results holding one are no results.
void VerificaCodici(const cWorkPalo& p) {
    // Sections must lie from SEZIONE_CA to SEZIONE_TUBO and groups from 0 to 3; each descriptor
    // read needs a type from COMB_TAMM to COMB_A1M1R3 and a limit state of 0 or 1. The seismic
    // flag is not checked.
    if (p.tipoSezione < SEZIONE_CA || p.tipoSezione > SEZIONE_TUBO)
        throw ReadError("Tipo di sezione del palo non valido");
    if (p.gruppoNormativa < 0 || p.gruppoNormativa > 3) throw ReadError("Normativa del palo non valida");
    for (const DESCRITTORE_COMBINAZIONE& d : p.descrittori)
        if (d.tipo < COMB_TAMM || d.tipo > COMB_A1M1R3 || d.statoLimite < 0 || d.statoLimite > 1)
            throw ReadError("Combinazione del palo non valida");
}
} // namespace

void cWorkPalo::Read(BinaryReader& r, int32_t dataRisultati, int dueDir, int nElementi, int32_t dataFile) {
    // The element count is bounded before it sizes node arrays, and everything an earlier read
    // left is cleared, so a layout that lacks those parts leaves them empty.
    if (nElementi < 1 || nElementi > MaxElementiPalo) throw ReadError("Numero di elementi del palo non valido");
    descrittori.clear();
    valoriNodi.clear();
    lista604.Clear();
    lista616.Clear();
    // Results dated up to DataRisultatiPaliVecchia are the fixed image and carry no descriptors,
    // so Descrittore later falls back to derived or default ones.
    if (dataRisultati <= DataRisultatiPaliVecchia) {
        LeggiImmagine(r);
        // Runs with descrittori empty, so only the section and the group are checked in this
        // layout.
        VerificaCodici(*this);
        // The count times 16 bytes may not exceed what is left, which bounds it before allocation.
        if (nCombinazioni < 0 || static_cast<size_t>(nCombinazioni) > r.Remaining() / 16)
            throw ReadError("Numero di combinazioni del palo non valido");
        r.Require(BytesNodi(nCombinazioni, dueDir, nElementi));
        AllocaRisultati(dueDir, nElementi);
        for (size_t c = 0; c < risultati.size(); ++c) {
            LeggiRisultatoVecchio(risultati[c], r, dataRisultati);
            LeggiTerreno(risultatiTerreno[c], r);
        }
        formaCorrente = 0;
        return;
    }
    r.Require(480);
    campi::LeggiCampi(r, std::tie(riservato0, diametroTesta, diametroBase, riservato32, lunghezza, riservato48,
                                  area, inerzia, moduloResistenza, momentoResistente));
    LeggiPunto(r, testa);
    LeggiPunto(r, punta);
    campi::LeggiCampi(r, std::tie(numero, valore160, riservato168, tipoSezione, riservato180, peso, riservato200,
                                  profonditaCritica, momentoSup, momentoInf, riservato248, nStrati, nStrisce,
                                  combinazioneCorrente, nCombinazioni, Nc, Nq, verificaTrasversale,
                                  riservato308));
    // Reinforcement block by file date: 120 bytes up to DataArmatura120, 128 up to
    // DataArmatura128, 136 after.
    size_t blocco = dataFile <= DataArmatura120 ? 120 : (dataFile <= DataArmatura128 ? 128 : 136);
    // Reset so the fields a short block lacks take defaults instead of the previous pile's values.
    armatura = ARMATURA_PALO{};
    armatura.Read(r, blocco);
    r.ReadBytes(blocco448.data(), blocco448.size());
    gruppoNormativa = r.ReadInt32();
    // Descriptors gain a third int32, the seismic flag, from DataDescrittoriSismici on; older ones
    // set it to 0.
    size_t dimDescrittore = dataFile < DataDescrittoriSismici ? 8 : 12;
    // Each combination needs its descriptor plus 16 more bytes, e.g. 1200 bytes left with 12-byte
    // descriptors allow at most 42 combinations.
    if (nCombinazioni < 0 || static_cast<size_t>(nCombinazioni) > r.Remaining() / (dimDescrittore + 16))
        throw ReadError("Numero di combinazioni del palo non valido");
    descrittori.assign(static_cast<size_t>(nCombinazioni), {});
    for (auto& d : descrittori) {
        d.tipo = r.ReadInt32();
        d.statoLimite = r.ReadInt32();
        d.sismica = dimDescrittore == 12 ? r.ReadInt32() : 0;
    }
    // Runs after the descriptors exist, so all three kinds of code are checked here.
    VerificaCodici(*this);
    // Under this option the file holds elements + 1 node values, and the two lists follow only in
    // files after DataArmatura120.
    if (opzPalo && opzPalo->pressioneLimite != 0) {
        r.Require((static_cast<size_t>(nElementi) + 1) * 8);
        valoriNodi.assign(static_cast<size_t>(nElementi) + 1, 0.0);
        for (double& v : valoriNodi) v = r.ReadDouble();
        if (dataFile > DataArmatura120) {
            int32_t n = Conteggio(r, 8);
            for (int i = 0; i < n; ++i) lista604.Add(r.ReadDouble());
            n = Conteggio(r, 8);
            for (int i = 0; i < n; ++i) lista616.Add(r.ReadDouble());
        }
    }
    riservato512[0] = r.ReadDouble();
    riservato512[1] = r.ReadDouble();
    // Nothing is allocated for node arrays the file cannot hold.
    r.Require(BytesNodi(nCombinazioni, dueDir, nElementi));
    AllocaRisultati(dueDir, nElementi);
    for (size_t c = 0; c < risultati.size(); ++c) {
        LeggiRisultatoVecchio(risultati[c], r, dataRisultati);
        LeggiTerreno(risultatiTerreno[c], r);
    }
    // Files before DataValore96 end without areaTaglio, which then keeps its earlier value.
    if (dataFile >= DataValore96) areaTaglio = r.ReadDouble();
    // Marks the layout read: 0 for the fixed image, 1 for the newer one.
    formaCorrente = 1;
}

// Descriptors read from the file come first, then those derived from combinations, then a default:
// group 0 gives COMB_TAMM with state 0, any other group COMB_A1 with state 1.
DESCRITTORE_COMBINAZIONE cWorkPalo::Descrittore(int c) const {
    if (c >= 0 && static_cast<size_t>(c) < descrittori.size()) return descrittori[static_cast<size_t>(c)];
    if (c >= 0 && static_cast<size_t>(c) < derivati_.size()) return derivati_[static_cast<size_t>(c)];
    DESCRITTORE_COMBINAZIONE d;
    d.tipo = gruppoNormativa == 0 ? COMB_TAMM : COMB_A1;
    d.statoLimite = gruppoNormativa == 0 ? 0 : 1;
    return d;
}

// Replaces the derived list with one descriptor per combination in the same order; a combination
// that IsSLU gets limit state 1.
void cWorkPalo::DerivaDescrittori(const std::vector<COMBINAZIONE>& combinazioni) {
    derivati_.clear();
    for (const COMBINAZIONE& k : combinazioni) {
        DESCRITTORE_COMBINAZIONE d;
        d.tipo = k.tipo;
        d.statoLimite = k.IsSLU() ? 1 : 0;
        d.sismica = k.sismica;
        derivati_.push_back(d);
    }
}

// ---- accessors ----

void cWorkPalo::GetAzioni(int c, double& N, cPointR& T1, cPointR& T2) const {
    // An index out of range leaves the outputs unchanged.
    if (c < 0 || static_cast<size_t>(c) >= risultati.size()) return;
    const RISULTATO_PALO& r = risultati[static_cast<size_t>(c)];
    N = r.N;
    T1 = r.T1;
    T2 = r.T2;
}

double cWorkPalo::RisultanteOrizzontale(int c) const {
    if (c < 0 || static_cast<size_t>(c) >= risultati.size()) return 0;
    return risultati[static_cast<size_t>(c)].RisultanteOrizzontale();
}

// 10000 stands for no limit: no result, an inactive one, or an action of 0.001 or less. Otherwise
// the factor is capacity over the horizontal resultant, e.g. capacity 50 and T1 = (3, 4) give 50 /
// 5 = 10; the second direction is set only when Direzioni() is 2.
double cWorkPalo::FattoriSicurezzaTrasversali(int c, double& secondo) const {
    secondo = 10000;
    if (c < 0 || static_cast<size_t>(c) >= risultati.size() || static_cast<size_t>(c) >= risultatiTerreno.size())
        return 10000;
    const RISULTATO_PALO& r = risultati[static_cast<size_t>(c)];
    const RISULTATO_PALO_TERRENO& t = risultatiTerreno[static_cast<size_t>(c)];
    if (!r.attiva) return 10000;
    // An action that cannot be shown (a damaged result) gives no factor
    // (NAN, a failed check), never the 10000 of no action.
    constexpr double nessuno = std::numeric_limits<double>::quiet_NaN();
    if (Direzioni() == 2) {
        double t2 = std::sqrt(r.T2.x * r.T2.x + r.T2.y * r.T2.y);
        if (!NumeroMostrabile(t2)) secondo = nessuno;
        else if (t2 > 0.001) secondo = std::fabs(t.capacita2) / t2;
    }
    double t1 = r.RisultanteOrizzontale();
    if (!NumeroMostrabile(t1)) return nessuno;
    if (!(t1 > 0.001)) return 10000;
    return std::fabs(t.capacita1) / t1;
}

namespace {
// The smaller of two safety factors; one that is no number that can be shown
// (a damaged capacity) is kept, so that it fails the check instead of being
// passed over as std::min passes over a NAN.
double MinoreFattore(double a, double b) {
    if (!NumeroMostrabile(a)) return a;
    if (!NumeroMostrabile(b)) return b;
    return std::min(a, b);
}
} // namespace

// Inactive combinations are skipped; with none active both factors stay 10000.
double cWorkPalo::MinFattoreSicurezzaTrasversale(double& secondo) const {
    double minimo = 10000;
    secondo = 10000;
    for (size_t c = 0; c < risultati.size(); ++c) {
        if (!risultati[c].attiva) continue;
        double s2 = 10000;
        minimo = MinoreFattore(minimo, FattoriSicurezzaTrasversali(static_cast<int>(c), s2));
        secondo = MinoreFattore(secondo, s2);
    }
    return minimo;
}

// Below group 2 the required factor is the option's, or 1 without options. From group 2 it comes
// from the coefficients by type: GammaT(0) for A1, GammaT(1) for A2, GammaT(2) for seismic A2 and
// for A1M1R3, and 1 for the rest; A2 under group 3 passes outright. Both directions must reach it.
bool cWorkPalo::VerificaTrasversale(int c, const COEFFRESISTENZAPALI& coeff) const {
    double richiesto = opzPalo ? opzPalo->fsTrasversale : 1.0;
    if (gruppoNormativa >= 2) {
        DESCRITTORE_COMBINAZIONE d = Descrittore(c);
        if (d.tipo == COMB_A2 && gruppoNormativa == 3) return true;
        richiesto = 1.0;
        if (d.tipo == COMB_A1) richiesto = coeff.GammaT(0);
        else if (d.tipo == COMB_A2) richiesto = d.sismica ? coeff.GammaT(2) : coeff.GammaT(1);
        else if (d.tipo == COMB_A1M1R3) richiesto = coeff.GammaT(2);
    }
    double secondo = 10000;
    double primo = FattoriSicurezzaTrasversali(c, secondo);
    return Raggiunge(primo, richiesto) && Raggiunge(secondo, richiesto);
}

// ---- computations at depth ----

double cWorkPalo::DiametroAQuota(double z) const {
    // A pile without taper has one diameter throughout.
    if (!Rastremato()) return diametroTesta;
    // alfa is half the taper over the length times 100, so at z = lunghezza × 100 the diameter
    // equals diametroBase; e.g. 60 at the head, 40 at the base and length 10 give 50 at z = 500.
    double alfa = std::atan((diametroTesta - diametroBase) * 0.5 / (lunghezza * 100.0));
    return diametroTesta - 2.0 * z * std::tan(alfa);
}

// Node i lies i × lunghezza / Nodi() down, passed on as that depth times 100; area and inertia are
// those of a circle of the diameter there.
void cWorkPalo::AreaInerzia(int i, double& a, double& j) const {
    if (!Rastremato() || Nodi() <= 0) {
        a = area;
        j = inerzia;
        return;
    }
    double h = lunghezza / Nodi();
    double d = DiametroAQuota(i * h * 100.0);
    a = Pi * d * d / 4.0;
    j = Pi * d * d * d * d / 64.0;
}

// Deeper than the change depth by more than 1e-6 (sign ignored) the lower segment applies; a
// change depth of 0 or less means one segment throughout.
bool ARMATURA_PALO::TrattoInferiore(double profondita) const {
    return profonditaCambio > 0 && std::fabs(profondita) > profonditaCambio + 1e-6;
}

double cWorkPalo::AreaArmatura(double x) const { return AreaArmaturaTratto(armatura.TrattoInferiore(x)); }

// Generic sections return area; tubes return the wall area with diameter and thickness each
// divided by 10; bars give n × π × (d / 10)² / 4. E.g. 4 bars of 16 give about 8.04, and a tube of
// 200 with a wall of 10 gives 1 × π × 19 ≈ 59.7.
double cWorkPalo::AreaArmaturaTratto(bool inf) const {
    if (tipoSezione == SEZIONE_GENERICA) return area;
    if (tipoSezione == SEZIONE_TUBO) {
        double t = armatura.spessoreTubo, De = armatura.diametroTubo;
        return (t / 10.0) * Pi * (De - t) / 10.0;
    }
    double n = inf ? armatura.nFerriInf : armatura.nFerriSup;
    double d = inf ? armatura.diametroFerriInf : armatura.diametroFerriSup;
    return n * Pi * (d / 10.0) * (d / 10.0) / 4.0;
}

// Maps quantity q (0 to 9) to a slot and an owner: 0 to 2, 6 and 7 read the pile's result, 3 to 5,
// 8 and 9 the soil's; e.g. q = 7 reads slot 3 of the pile, q = 8 slot 4 of the soil. Null for q or
// c out of range.
const NODI_PALO* cWorkPalo::NodiGrandezza(int q, int c, int& slot) const {
    static constexpr int slotDi[10] = {0, 1, 2, 0, 1, 2, 4, 3, 4, 3};
    if (q < 0 || q > 9 || c < 0) return nullptr;
    slot = slotDi[q];
    bool palo = q <= 2 || q == 6 || q == 7;
    if (palo) return static_cast<size_t>(c) < risultati.size() ? &risultati[static_cast<size_t>(c)].nodi : nullptr;
    return static_cast<size_t>(c) < risultatiTerreno.size() ? &risultatiTerreno[static_cast<size_t>(c)].nodi
                                                            : nullptr;
}

// For q 0 or 1 with assoluto the values are taken absolute and the maximum starts at 0. Unless
// riparti is set, the minimum carries on from *minimo, so callers can gather it over several
// piles; with no values the maximum stays -1e20. Pile quantities skip inactive combinations, soil
// ones do not.
double cWorkPalo::EstremiGrandezza(int q, bool assoluto, double* minimo, bool riparti) const {
    bool abs01 = assoluto && (q == 0 || q == 1);
    double mx = abs01 ? 0.0 : -1e20;
    double mn = (riparti || !minimo) ? 1e20 : *minimo;
    bool soloAttive = q <= 2 || q == 6 || q == 7;
    for (size_t c = 0; c < risultati.size(); ++c) {
        if (soloAttive && !risultati[c].attiva) continue;
        int slot = 0;
        const NODI_PALO* nodi = NodiGrandezza(q, static_cast<int>(c), slot);
        if (!nodi) continue;
        for (double v : nodi->slot[static_cast<size_t>(slot)]) {
            if (abs01) v = std::fabs(v);
            mx = std::max(mx, v);
            mn = std::min(mn, v);
        }
    }
    if (minimo) *minimo = mn;
    return mx;
}

// Taken over every combination, active or not; 0 when there are none.
double cWorkPalo::MaxRisultanteOrizzontale() const {
    double mx = 0;
    for (const auto& r : risultati) mx = std::max(mx, r.RisultanteOrizzontale());
    return mx;
}

// Taken over every combination, active or not; with none the maximum is -1e20 and the minimum
// 1e20.
double cWorkPalo::EstremiSforzoNormale(double& minimo) const {
    double mx = -1e20;
    minimo = 1e20;
    for (const auto& r : risultati) {
        mx = std::max(mx, r.N);
        minimo = std::min(minimo, r.N);
    }
    return mx;
}

// Copies the lower segment's bars and stirrups onto the upper one.
void cWorkPalo::UniformaArmatura() {
    armatura.nFerriSup = armatura.nFerriInf;
    armatura.diametroFerriSup = armatura.diametroFerriInf;
    armatura.passoStaffeSup = armatura.passoStaffeInf;
    armatura.diametroStaffeSup = armatura.diametroStaffeInf;
}

// Without material or options, and for any type other than the three service combinations, the
// outputs are left unchanged.
void cWorkPalo::TensioniAmmissibiliSLE(int c, double& sigmaC, double& sigmaS) const {
    if (!materiale || !opzSle) return;
    // A strength the checks cannot take gives no limit: NAN, a check that
    // cannot be made, whatever the caller checked before. The concrete's
    // Rck and cube-to-cylinder factor outside the ranges of their windows;
    // a yield stress that is not a positive number that can be shown; the
    // confidence factor of an existing pile outside its range.
    constexpr double nessuna = std::numeric_limits<double>::quiet_NaN();
    const MATERIALE& m = *materiale;
    double fc = limiti_materiale::RckAmmesso.Contiene(m.rck) && OPZSLU::Riduzione.Contiene(m.rapportoCubCil)
                    ? m.rck * m.rapportoCubCil
                    : nessuna;
    double fy = NumeroMostrabile(m.tensioneSnervamento) && m.tensioneSnervamento > 0 ? m.tensioneSnervamento : nessuna;
    if (esistente) {
        const bool fcValido = FattoreSicurezza.Contiene(fattoreConfidenza);
        // An existing pile divides both strengths by its confidence factor, e.g. 249 over 1.2
        // gives 207.5; a factor out of range gives NaN for both.
        fc = fcValido ? fc / fattoreConfidenza : nessuna;
        fy = fcValido ? fy / fattoreConfidenza : nessuna;
    }
    // A coefficient outside the window's range (not finite included) gives
    // no limit either.
    auto limite = [](double resistenza, double k) {
        return OPZIONI_SLE::CoeffTensione.Contiene(k) ? resistenza * k : nessuna;
    };
    const OPZIONI_SLE& o = *opzSle;
    // Each service type takes its own pair of coefficients, e.g. a strength of 249 with a
    // coefficient of 0.45 gives 112.05.
    switch (Descrittore(c).tipo) {
    case COMB_SLEQ: sigmaC = limite(fc, o.qpCls); sigmaS = limite(fy, o.qpAcciaio); break;
    case COMB_SLEF: sigmaC = limite(fc, o.frequenteCls); sigmaS = limite(fy, o.frequenteAcciaio); break;
    case COMB_SLER: sigmaC = limite(fc, o.raraCls); sigmaS = limite(fy, o.raraAcciaio); break;
    default: break;
    }
}

// ---- slices and vertical pressure ----

namespace {
// Depths are compared after rounding at scales of 1000 and 100, so values that differ only by
// rounding noise compare equal.
int Millimetri(double z) { return RoundToInt(z, 1000.0); }
int Centimetri(double z) { return RoundToInt(z, 100.0); }
} // namespace

// Sums weight × thickness of the first n slices lying wholly above z, adds the part of the slice
// that holds z, then stops; the sum times 0.0001 is returned. E.g. slices 0 to -2 of weight 1800
// and -2 to -5 of weight 900 give, at z = -3, 3600 + 900 × 1 = 4500, so 0.45.
double PressioneVerticale(const std::vector<INTERVALLO_TERRENO>& strisce, int n, double z) {
    double s = 0;
    int m = std::min(n, static_cast<int>(strisce.size()));
    for (int k = 0; k < m; ++k) {
        const INTERVALLO_TERRENO& t = strisce[static_cast<size_t>(k)];
        if (Centimetri(t.inferiore.z) > Centimetri(z)) {
            s += t.peso * t.spessore;
        } else {
            if (Centimetri(t.superiore.z) > Centimetri(z)) s += t.peso * (t.superiore.z - z);
            break;
        }
    }
    return s * 0.0001;
}

// Strata are taken top down, and each one's plane height under the pile head closes its slice.
// Planes not below the current depth are skipped, and the first at or below the tip closes at the
// tip and ends the walk; e.g. head 0, tip -10 and planes -3 and -20 give slices 0 to -3 and -3 to
// -10.
int cWorkPalo::CalcolaStrati() {
    int ns = strati ? strati->Count() : 0;
    // Sized for strata + 1 but replaced at the end; only pressioniLimite keeps ns + 1 entries.
    strisce.assign(static_cast<size_t>(ns + 1), {});
    pressioniLimite.Clear();
    pressioniLimite.Resize(ns + 1);
    std::vector<INTERVALLO_TERRENO> out;
    auto aggiungi = [&](int k, double zTop, double zBot) {
        INTERVALLO_TERRENO t;
        t.strato = k;
        t.superiore = cPoint3D(testa.x, testa.y, zTop);
        t.inferiore = cPoint3D(testa.x, testa.y, zBot);
        out.push_back(t);
    };
    double corrente = testa.z;
    // A single stratum covers the whole pile, whatever its plane.
    if (ns == 1) {
        aggiungi(0, testa.z, punta.z);
    } else {
        for (int k = 0; k < ns; ++k) {
            double zk = (*strati)[k].piano.QuotaZ(testa.x, testa.y);
            if (Millimetri(zk) >= Millimetri(corrente)) continue;  // not below the current depth
            if (Millimetri(zk) <= Millimetri(punta.z)) {
                aggiungi(k, corrente, punta.z);
                corrente = punta.z;
                break;
            }
            aggiungi(k, corrente, zk);
            corrente = zk;
        }
        // With no plane below the head, the last stratum covers the whole pile.
        if (out.empty() && ns > 0) aggiungi(ns - 1, testa.z, punta.z);
    }
    // The last slice always ends at the tip, e.g. when the strata ran out above it.
    if (!out.empty() && Centimetri(out.back().inferiore.z) != Centimetri(punta.z)) out.back().inferiore.z = punta.z;
    for (auto& t : out) t.spessore = t.superiore.z - t.inferiore.z;

    // Soil values of each slice.
    for (auto& t : out) {
        const STRATO* st = strati ? strati->Get(t.strato) : nullptr;
        const TERRENOBASE* tb = (st && terreni) ? st->Terreno(*terreni) : nullptr;
        if (!tb) continue;
        t.peso = tb->peso;
        // Set 1 takes the Med fields, set 2 the Min fields and any other value the plain ones;
        // delta, adesione and au are set only by sets 1 and 2.
        switch (insiemeParametri) {
        case 1: t.phi = tb->phiMed; t.delta = tb->deltaMed; t.coesione = tb->coesioneMed; t.adesione = tb->adesioneMed;
                t.cu = tb->cuMed; t.au = tb->auMed; break;
        case 2: t.phi = tb->phiMin; t.delta = tb->deltaMin; t.coesione = tb->coesioneMin; t.adesione = tb->adesioneMin;
                t.cu = tb->cuMin; t.au = tb->auMin; break;
        default: t.phi = tb->phi; t.coesione = tb->coesione; t.cu = tb->cu; break;
        }
        // bustamante is set only for metodoVerticale 7.
        if (metodoVerticale == 7) t.bustamante = tb->bdCaratteristico.alpha;
    }

    // Water table: submerged unit weight below the water level.
    if (falda) {
        // Water level as a height below the head; a depth of 0 or less, or a head not above that
        // level, submerges every slice.
        double zw = testa.z - falda->profondita;
        auto sommerso = [&](INTERVALLO_TERRENO& t) {
            const STRATO* st = strati ? strati->Get(t.strato) : nullptr;
            const TERRENOBASE* tb = (st && terreni) ? st->Terreno(*terreni) : nullptr;
            if (tb) t.peso = tb->pesoSaturo - 1000.0;
        };
        if (falda->profondita <= 0 || Millimetri(testa.z) <= Millimetri(zw)) {
            for (auto& t : out) sommerso(t);
        } else {
            // Only the first slice spanning the water level is split in two at zw; then each slice
            // whose top is at or below zw takes the saturated weight less 1000.
            for (size_t k = 0; k < out.size(); ++k) {
                INTERVALLO_TERRENO& t = out[k];
                if (Millimetri(t.superiore.z) > Millimetri(zw) && Millimetri(t.inferiore.z) < Millimetri(zw)) {
                    INTERVALLO_TERRENO sotto = t;
                    t.inferiore.z = zw;
                    t.spessore = t.superiore.z - zw;
                    sotto.superiore.z = zw;
                    sotto.spessore = zw - sotto.inferiore.z;
                    out.insert(out.begin() + static_cast<long>(k) + 1, sotto);
                    break;
                }
            }
            for (auto& t : out)
                if (Millimetri(t.superiore.z) <= Millimetri(zw)) sommerso(t);
        }
    }
    // Rechains each top to the bottom above it and the first top to the head, so the split and the
    // forced tip leave no gaps.
    for (size_t k = 1; k < out.size(); ++k) out[k].superiore = out[k - 1].inferiore;
    if (!out.empty()) out[0].superiore = testa;
    // The split at the water level may add one slice beyond the strata + 1.
    strisce = std::move(out);
    // The split can make the count strata + 2, so nStrisce follows the real size.
    nStrisce = static_cast<int32_t>(strisce.size());
    return nStrisce;
}

// Recomputes the slices first, so it follows the current strata and water. Node i lies i × length
// / elements below the head; sigma is q0 plus the vertical pressure there, and the limited value
// stops at the critical depth, e.g. a critical depth of 5 caps a node at -8 to -5. Law 0 gives
// (sigma, sigma), a law with the lateral flag (limited, limited), any other (sigma, limited).
Lista<cPoint3D> cWorkPalo::DiagrammaPressioneVerticale() {
    Lista<cPoint3D> punti;
    int n = CalcolaStrati();
    int ne = Nodi();
    double h = ne > 0 ? lunghezza / ne : 0.0;
    int legge = opzPalo ? opzPalo->leggePressione : 0;
    int ancheLaterale = opzPalo ? opzPalo->leggeAncheLaterale : 0;
    for (int i = 0; i <= ne; ++i) {
        double z = -i * h;
        double sigma = q0 + PressioneVerticale(strisce, n, testa.z + z);
        double zLim = std::max(z, -profonditaCritica);
        double sigmaLim = q0 + PressioneVerticale(strisce, n, testa.z + zLim);
        if (legge == 0) punti.Add(cPoint3D(sigma, sigma, z));
        else if (ancheLaterale == 1) punti.Add(cPoint3D(sigmaLim, sigmaLim, z));
        else punti.Add(cPoint3D(sigma, sigmaLim, z));
    }
    return punti;
}

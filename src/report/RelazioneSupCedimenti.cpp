// Settlement result tables of the shallow report for the layered methods and
// for methods set per stratum: total settlement (part 0), single-layer
// settlements (part 1), layer details (part 2).
//
// The tables read the stored records only as far as they reach: the rows of
// a total table stop at the smaller of the stored verticals and the current
// calculation points, strata and strips are checked against the arrays that
// hold them, and a missing record gives "--".
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compute/CombinationLoads.h"
#include "compute/StressProfiles.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "model/SettlementStrata.h"
#include "report/CFormat.h"
#include "report/RelazioneSup.h"
#include "report/RelazioneSupRisultati.h"
#include "report/RtfText.h"
#include "report/Table.h"

namespace {

using Celle = std::vector<std::string>;

struct FormaTabella {
    int colonne;
    const char* testata;
    const char* corpo;
    std::vector<int> larghezze;  // mm
};

// Each table writer calls this on a fresh TABLE before its header row. The count, the two letter
// strings and the widths list must agree, one letter and one width per column; for example, 5 goes
// with "CCCCC" and five widths.
void Imposta(TABLE& t, const FormaTabella& f) {
    t.SetColumns(f.colonne, f.testata, f.corpo);
    t.SetWidths(f.larghezze);
}

// Units row: " " then the label of each kind ("#"-joined); UDIM an empty cell.
std::string RigaUnita(std::initializer_list<TipoUnita> kinds) {
    // The leading " " fills the first column, which has no unit, so each call passes one kind
    // fewer than the table has columns. For example, RigaUnita({UDIM, LUNG1, LUNG2}) gives " #
    // #<LUNG1 label>#<LUNG2 label>": four cells for the four columns of Strati4.
    std::string s = " ";
    for (TipoUnita k : kinds) s += "#" + (k == UDIM ? std::string(" ") : UnitLabel(k));
    return s;
}

// A value of the stored arrays, when they reach it.
template <typename T>
std::optional<T> In(const std::vector<std::vector<T>>& a, int v, int t) {
    // Rows may be ragged, so the column index is checked against the selected row rather than
    // against the first one. A negative index on either axis also yields nullopt instead of
    // indexing the vector.
    if (v < 0 || t < 0 || static_cast<size_t>(v) >= a.size()) return std::nullopt;
    const auto& riga = a[static_cast<size_t>(v)];
    if (static_cast<size_t>(t) >= riga.size()) return std::nullopt;
    return riga[static_cast<size_t>(t)];
}
// This single-index overload is used for per-vertical arrays such as hCompr, where the vertical is
// the only index.
template <typename T>
std::optional<T> In(const std::vector<T>& a, int i) {
    if (i < 0 || static_cast<size_t>(i) >= a.size()) return std::nullopt;
    return a[static_cast<size_t>(i)];
}

// This is the one place where an absent value turns into the "--" placeholder. For example,
// Cella(std::nullopt, LUNG1, 2) gives "--", while a present value is formatted with the given unit
// kind and decimals.
std::string Cella(std::optional<double> v, TipoUnita kind, int decimals) {
    return v ? Valore(*v, kind, decimals) : std::string("--");
}

// The returned pointer points into the vector itself, so it stays valid only while that vector is
// not resized. A negative or too-large index gives nullptr instead of throwing.
template <typename T>
const T* Elemento(const std::vector<T>& v, int i) {
    return (i >= 0 && static_cast<size_t>(i) < v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

// This is null both when the combination has no results and when foundation f lies beyond the base
// records.
const RISCED_BASE* Base(const RISULTATI_SUP* r, int f) { return r ? Elemento(r->base, f) : nullptr; }

// Strips of vertical 0 that every array of the base reaches.
int StrisceBase(const RISCED_BASE& b) {
    // Dettagli indexes strato[0], z[0] and DH[0] directly by strip, so the count is clipped to the
    // shortest of those rows and of Dsv[0]. For example, Strisce(0) = 8 with z[0] holding 6
    // entries gives 6 rows. An empty array or nv <= 0 gives no rows at all.
    if (b.nv <= 0 || b.strato.empty() || b.z.empty() || b.DH.empty() || b.Dsv.empty()) return 0;
    size_t n = static_cast<size_t>(std::max(b.Strisce(0), 0));
    n = std::min({n, b.strato[0].size(), b.z[0].size(), b.DH[0].size(), b.Dsv[0].size()});
    return static_cast<int>(n);
}

// The settlement columns of one member, at vertical k of foundation f in the
// results r; nullopt when the member's record is absent.
using Colonne = std::function<std::optional<Celle>(const RISULTATI_SUP& r, int f, int k)>;

// ---- legends ----

const RigaLegenda Lcmb{"\\par {\\i cmb}\\tab Combination identification number",
                       "\\par {\\i cmb}\\tab Identificativo della combinazione"};
// Each legend line holds the English text, the Italian text and, when the text carries a %s, the
// unit kind paired with it. Lines without a %s carry no unit kind.
const RigaLegenda Lwf0{"\\par {\\i w{\\sub f}}\\tab final settlements in %s",
                       "\\par {\\i w{\\sub f}}\\tab cedimento finale espresso in %s", LUNG2};
const RigaLegenda Lwf1{"\\par {\\i w{\\sub f}}\\tab final settlements espresso in %s",
                       "\\par {\\i w{\\sub f}}\\tab cedimento finale espresso in %s", LUNG2};
const RigaLegenda Lwi2{"\\par {\\i w{\\sub i}}\\tab Elastic settlement in %s",
                       "\\par {\\i w{\\sub i}}\\tab Cedimento elastico espresso in %s", LUNG2};
const RigaLegenda Lwimp{"\\par {\\i w{\\sub imp}}\\tab Elastic settlement with constrained lateral expansion in %s",
                        "\\par {\\i w{\\sub imp}}\\tab Cedimento elastico ad espansione laterale impedita espresso in %s",
                        LUNG2};
const RigaLegenda Lwi3{"\\par {\\i w{\\sub i}}\\tab Initial settlement in %s",
                       "\\par {\\i w{\\sub i}}\\tab Cedimento iniziale espresso in %s", LUNG2};
const RigaLegenda Lwc3{"\\par {\\i w{\\sub c}}\\tab Consolidation settlement in %s",
                       "\\par {\\i w{\\sub c}}\\tab Cedimento di consolidazione espresso in %s", LUNG2};
const RigaLegenda Lwf3{"\\par {\\i w{\\sub f}}\\tab Final settlement in %s",
                       "\\par {\\i w{\\sub f}}\\tab Cedimento finale espresso in %s", LUNG2};
// LH0, LH1 and LH2 differ only in the capitals of their texts. Each total table picks the one its
// legend list names.
const RigaLegenda LH0{"\\par {\\i H}\\tab compressible layer thickness in %s",
                      "\\par {\\i H}\\tab spessore strato compressibile espresso in %s", LUNG1};
const RigaLegenda LH1{"\\par {\\i H}\\tab Compressible layer thickness in %s",
                      "\\par {\\i H}\\tab spessore strato compressibile espresso in %s", LUNG1};
const RigaLegenda LH2{"\\par {\\i H}\\tab Compressible layer thickness in %s",
                      "\\par {\\i H}\\tab Spessore strato compressibile espresso in %s", LUNG1};
const RigaLegenda LX{"\\par {\\i X}\\tab X abscissa, settlement calculation point in %s",
                     "\\par {\\i X}\\tab coordinata X punto di calcolo cedimento espressa in %s", LUNG1};
const RigaLegenda LY{"\\par {\\i Y}\\tab Y ordinate, settlement calculation point in %s",
                     "\\par {\\i Y}\\tab coordinata Y punto di calcolo cedimento espressa in %s", LUNG1};
// The Skempton total table writes the Italian X and Y lines in both languages.
const RigaLegenda LXit{LX.it, LX.it, LUNG1};
const RigaLegenda LYit{LY.it, LY.it, LUNG1};

// These lines form the legend of the single-layer tables (part 1). Strato and Terreno name the
// first two columns, which carry no unit.
const RigaLegenda LStrato{"\\par {\\i Layer}\\tab Layer identification number",
                          "\\par {\\i Strato}\\tab Identificativo dello strato"};
const RigaLegenda LTerreno{"\\par {\\i Soil}\\tab Soil within the layer", "\\par {\\i Terreno}\\tab Terreno dello strato"};
const RigaLegenda LDH{"\\par {\\i {\\f1 D}H}\\tab Layer thickness in %s",
                      "\\par {\\i {\\f1 D}H}\\tab Spessore dello strato espresso in %s", LUNG1};
const RigaLegenda LDw{"\\par {\\i {\\f1 D}w}\\tab Layer settlements in %s",
                      "\\par {\\i {\\f1 D}w}\\tab Cedimento dello strato espresso in %s", LUNG2};
const RigaLegenda LDwi2{"\\par {\\i {\\f1 D}w{\\sub i}}\\tab Elastic settlement in %s",
                        "\\par {\\i {\\f1 D}w{\\sub i}}\\tab Cedimento elastico espresso in %s", LUNG2};
const RigaLegenda LDwimp{
    "\\par {\\i {\\f1 D}w{\\sub imp}}\\tab Elastic settlement with constrained lateral expansion in %s",
    "\\par {\\i {\\f1 D}w{\\sub imp}}\\tab Cedimento elastico ad espansione laterale impedita espresso in %s", LUNG2};
const RigaLegenda LDwi3{"\\par {\\i {\\f1 D}w{\\sub i}}\\tab Initial settlement in %s",
                        "\\par {\\i {\\f1 D}w{\\sub i}}\\tab Cedimento iniziale espresso in %s", LUNG2};
const RigaLegenda LDwc3{"\\par {\\i {\\f1 D}w{\\sub c}}\\tab Consolidation settlement in %s",
                        "\\par {\\i {\\f1 D}w{\\sub c}}\\tab Cedimento di consolidazione espresso in %s", LUNG2};
const RigaLegenda LDwf3{"\\par {\\i {\\f1 D}w{\\sub f}}\\tab Final settlement in %s",
                        "\\par {\\i {\\f1 D}w{\\sub f}}\\tab Cedimento finale espresso in %s", LUNG2};

// Part 2: methods 0 and 1 write their symbols plain, 2 and 3 in italics.
const RigaLegenda Dn01{"\\par n°\\tab i-th layer number", "\\par n°\\tab numero d'ordine dell'i-esimo strato"};
// The part 2 legend lines come in two sets: the n°, z and ΔH lines for methods 0 and 1, and the
// same lines in italics for methods 2 and 3.
const RigaLegenda Dn23{"\\par {\\i n°}\\tab i-th layer number", "\\par {\\i n°}\\tab numero d'ordine dell'i-esimo strato"};
const RigaLegenda Dz01{"\\par z\\tab i-th layer average depth in %s",
                       "\\par z\\tab quota media dell'i-esimo strato espresso in %s", LUNG1};
const RigaLegenda Dz23{"\\par {\\i z}\\tab i-th layer average depth in %s",
                       "\\par {\\i z}\\tab quota media dell'i-esimo strato espresso in %s", LUNG1};
const RigaLegenda DH01{"\\par {\\f1 D}H\\tab i-th layer thickness in %s",
                       "\\par {\\f1 D}H\\tab spessore dello strato i-esimo espresso in %s", LUNG1};
const RigaLegenda DH23{"\\par {\\i {\\f1 D}H}\\tab i-th layer thickness in %s",
                       "\\par {\\i {\\f1 D}H}\\tab spessore dello strato i-esimo espresso in %s", LUNG1};

// ---- shared loops ----

class Scrittore {
public:
    // The writer keeps references to the report and to its project, so it must not outlive the
    // report it was built on. Each public writer below builds one on the stack.
    explicit Scrittore(RelazioneZORQ& rel) : rel_(rel), p_(rel.progetto) {}

    // Every public writer calls this first, so the heading and legend come before any table. The
    // language flag selects between the English and Italian heading.
    void Intestazione(const char* en, const char* it, std::initializer_list<RigaLegenda> legenda) {
        rel_.WriteHeading(rel_.english ? en : it, 2, true);
        ScriviLegenda(rel_, legenda);
    }

    // Part 0: a table per printed foundation, a row per printed combination
    // and calculation point.
    void Complessivo(const FormaTabella& forma, const char* testata, const std::string& unita, bool titoloSpezzato,
                     int nSettlement, const Colonne& colonne) {
        // Foundations are walked by index. The index i is also the index into the per-foundation
        // records of each combination's results.
        const int nf = FondazioniRelazione(p_), nc = CombinazioniRelazione(p_);
        for (int i = 0; i < nf; ++i) {
            if (!FondazioneStampata(p_, i)) continue;
            const cGeometriaSup G = GeometriaFondazione(p_, i);
            const std::string nome = EscapeRtf(G.nome.Str());
            // Only the per-stratum total table passes true. It writes the bold name and the
            // paragraph break as two separate writes, while the other tables use one Printf that
            // ends with "\par ".
            if (titoloSpezzato) {
                rel_.Printf("\\par {\\b %s}", nome.c_str());
                rel_.Write("\\par");
            } else {
                rel_.Printf("\\par {\\b %s}\\par ", nome.c_str());
            }
            TABLE t;
            Imposta(t, forma);
            t.WriteHeaderRow(rel_, testata);
            t.WriteUnitsRow(rel_, unita);
            for (int j = 0; j < nc; ++j) {
                if (!CombinazioneStampataSLE(p_, j)) continue;
                // The load of combination j gives the eccentricities ex and ey, and the
                // calculation points are taken for that eccentricity. So the point set, and with
                // it the row count, can differ from one combination to the next.
                const cCarico q = CaricoCombinazione(p_, G, j);
                const LPointR P = ContornoFondazione(p_, i, q.ex, q.ey);
                const RISULTATI_SUP* R = RisultatiCombinazione(p_, j);
                const RISCED_BASE* b = Base(R, i);
                // With a base record, the rows stop at the fewer of the points and the stored
                // verticals; for example, 9 points and nv = 5 give 5 rows. Without a base record,
                // every point gets a row, and its H cell shows "--".
                const int n = b ? std::min(P.Count(), b->nv) : P.Count();
                for (int k = 0; k < n; ++k) {
                    // The first cell holds the combination number, counted from 1.
                    Celle riga{FormatC("%d", j + 1)};
                    std::optional<Celle> w = R ? colonne(*R, i, k) : std::nullopt;
                    // When the member record is missing, nSettlement placeholders keep the row at
                    // full width. So nSettlement must equal the number of cells the colonne
                    // callback returns; Skempton, for example, passes 3.
                    if (!w) w = Celle(static_cast<size_t>(nSettlement), "--");
                    riga.insert(riga.end(), w->begin(), w->end());
                    riga.push_back(Cella(b ? In(b->hCompr, k) : std::nullopt, LUNG1, 2));
                    // The X and Y columns come from the calculation point itself, not from the
                    // stored results. So they are filled even when every settlement cell is "--".
                    riga.push_back(Valore(P[k].x, LUNG1, 2));
                    riga.push_back(Valore(P[k].y, LUNG1, 2));
                    t.WriteRow(rel_, riga);
                }
            }
            // The table is closed before the stop check. Stopping then skips the remaining
            // foundations but never leaves a table unterminated.
            t.WriteEnd(rel_);
            if (RelazioneFermata()) return;
        }
    }

    // Parts 1 and 2: for each printed foundation and combination, the title
    // and the table the body writes.
    void PerCombinazione(const std::function<void(const cGeometriaSup& G, int i, int j)>& corpo) {
        // This walks the foundations in the same order as Complessivo. The body runs once per
        // printed combination of each printed foundation.
        const int nf = FondazioniRelazione(p_), nc = CombinazioniRelazione(p_);
        for (int i = 0; i < nf; ++i) {
            if (!FondazioneStampata(p_, i)) continue;
            const cGeometriaSup G = GeometriaFondazione(p_, i);
            const std::string nome = EscapeRtf(G.nome.Str());
            for (int j = 0; j < nc; ++j) {
                if (!CombinazioneStampataSLE(p_, j)) continue;
                // The title holds the combination number, then the foundation name and number,
                // both counted from 1. For example, the third combination of the first foundation
                // reads "Combinazione n° 3 (name n° 1)" in Italian.
                rel_.Printf("\\par {\\b %s n° %d} (%s n° %d)\\par ", rel_.english ? "Combination" : "Combinazione",
                            j + 1, nome.c_str(), i + 1);
                corpo(G, i, j);
            }
            // The stop request is checked only after all combinations of a foundation are written.
            // So every table of that foundation is already complete when the loop returns.
            if (RelazioneFermata()) return;
        }
    }

    // Part 1 table: one row per stratum crossed at vertical 0. `strato`
    // gives the stratum's thickness and settlements (nullopt when absent
    // there); `totale` the settlements of the total row (nullopt: "--").
    void Strati(const FormaTabella& forma, const char* testata, const std::string& unita, const RISCED_BASE* b,
                double D, bool spessoreDaiRighe,
                const std::function<std::optional<std::pair<double, std::vector<double>>>(int s)>& strato,
                const std::function<std::optional<std::vector<double>>()>& totale, int nSettlement) {
        // Each call builds its own TABLE, so one table is written per combination and foundation.
        TABLE t;
        Imposta(t, forma);
        t.WriteHeaderRow(rel_, testata);
        t.WriteUnitsRow(rel_, unita);
        double sommaSpessori = 0;
        // The strata crossed at vertical 0 that hold its sub-layers: as
        // many rows as the results hold, whatever count they store.
        for (int s : b ? StratiConStrisce(*b, 0) : std::vector<int>{}) {
            std::optional<std::pair<double, std::vector<double>>> v = strato(s);
            // A stratum with no value is skipped entirely. It adds no row and nothing to the
            // thickness sum.
            if (!v) continue;
            const TERRENOBASE* terreno = TerrenoStrato(p_, s);
            // The stratum number is shown counted from 1; a missing soil shows "--" in its place.
            Celle riga{FormatC("%lld", static_cast<long long>(s) + 1),
                       terreno ? EscapeRtf(terreno->nome.Str()) : std::string("--"), Valore(v->first, LUNG1, 2)};
            // Layer settlements get 4 decimals here, against 2 in the total tables.
            for (double w : v->second) riga.push_back(Valore(w, LUNG2, 4));
            t.WriteRow(rel_, riga);
            sommaSpessori += v->first;
        }
        // The bold group opens in the first cell and is closed by the brace appended to the last
        // cell at the end of the row.
        Celle tot{std::string("{\\b ") + (rel_.english ? "Total" : "Totale"), " "};
        std::optional<double> h;
        // With spessoreDaiRighe, the total thickness is the sum of the printed rows. Otherwise it
        // is hCompr at vertical 0 minus the foundation depth D; for example, 12.50 - 1.50 prints
        // 11.00.
        if (spessoreDaiRighe) h = sommaSpessori;
        else if (b) h = In(b->hCompr, 0);
        if (h && !spessoreDaiRighe) *h -= D;
        tot.push_back(Cella(h, LUNG1, 2));
        std::optional<std::vector<double>> w = totale();
        // When totale gives nullopt, or fewer values than nSettlement, the missing cells become
        // "--", so the total row keeps the table's width.
        for (int k = 0; k < nSettlement; ++k)
            tot.push_back(w && static_cast<size_t>(k) < w->size() ? Valore((*w)[static_cast<size_t>(k)], LUNG2, 4)
                                                                  : std::string("--"));
        // tot always holds at least three cells before this line, so back() is valid even when
        // nSettlement is 0.
        tot.back() += "}";
        t.WriteRow(rel_, tot);
        t.WriteEnd(rel_);
    }

    // Part 2 table: one row per strip of vertical 0, then the total row.
    // `striscia` gives the member's cells of strip t; `totale` the cells of
    // the total row after the thickness (its closing brace included).
    void Dettagli(const FormaTabella& forma, const char* testata, const std::string& unita, const RISCED_BASE* b,
                  double D, const std::function<std::optional<Celle>(int t, const TERRENOBASE* terreno)>& striscia,
                  const std::function<Celle()>& totale) {
        // Unlike Strati, the rows here follow the strips of vertical 0, not the strata.
        TABLE t;
        Imposta(t, forma);
        t.WriteHeaderRow(rel_, testata);
        t.WriteUnitsRow(rel_, unita);
        // With no base record, ns is 0 and no row is written. This is what lets the striscia
        // callbacks below dereference the base and the member record without checking them.
        const int ns = b ? StrisceBase(*b) : 0;
        for (int s = 0; s < ns; ++s) {
            // The soil is looked up through the stratum index stored for the strip. A nullopt from
            // striscia ends the table body at that strip, where Strati only skips the stratum.
            std::optional<Celle> c = striscia(s, TerrenoStrato(p_, b->strato[0][static_cast<size_t>(s)]));
            if (!c) break;
            Celle riga{FormatC("%d", s + 1), Valore(b->z[0][static_cast<size_t>(s)], LUNG1, 2),
                       Valore(b->DH[0][static_cast<size_t>(s)] / 100.0, LUNG1, 2)};
            riga.insert(riga.end(), c->begin(), c->end());
            t.WriteRow(rel_, riga);
        }
        Celle tot{std::string("{\\b ") + (rel_.english ? "Total" : "Totale"), " "};
        // There is no row-sum option here: the thickness is always hCompr at vertical 0 minus D.
        std::optional<double> h = b ? In(b->hCompr, 0) : std::nullopt;
        if (h) *h -= D;
        tot.push_back(Cella(h, LUNG1, 2));
        // totale supplies every remaining cell of the total row, including the closing brace.
        // Strati instead appends the brace itself.
        Celle resto = totale();
        tot.insert(tot.end(), resto.begin(), resto.end());
        t.WriteRow(rel_, tot);
        t.WriteEnd(rel_);
    }

private:
    // This is a reference to the report being written.
    RelazioneZORQ& rel_;
    // This is a reference to rel_.progetto, bound once in the constructor.
    const Progetto& p_;
};

// These are the Italian headings. The English heading is passed directly at each Intestazione
// call.
const char* const TitoloTotale = "Cedimento complessivo";
const char* const TitoloStrati = "Cedimento dei singoli strati";
const char* const TitoloDettagli = "Dettagli sui cedimenti dei singoli strati";

// The methods 0 to 3 in use when set per stratum.
std::vector<int> MetodiInUso(const Progetto& p) {
    // A method counts as in use when the list holds a nonzero entry at its index. The result is in
    // ascending order of method constant.
    Lista<int> usati = MetodiCedimentoUsati(p.opzCedimenti, p.strati);
    std::vector<int> m;
    for (int k = CEDIMENTO_EDOMETRICO; k <= CEDIMENTO_SKEMPTON; ++k) {
        const int* c = usati.Get(k);
        if (c && *c != 0) m.push_back(k);
    }
    return m;
}

// The settlement of foundation f at vertical k by method m as the per-stratum
// tables count it: Skempton with its initial settlement w_i, as the rows of
// the single-layer table, the differential settlements and the settlement
// window, so that every total is the sum of what it sums.
std::optional<double> CedimentoMetodo(const RISULTATI_SUP& r, int f, int m, int k) {
    // a and b only receive the out arguments of the record calls. Which of them becomes the result
    // depends on the method.
    double a = 0, b = 0;
    switch (m) {
    case CEDIMENTO_EDOMETRICO:
        // For the two edometric methods, the returned value of CedimentoVerticale is the result.
        if (auto* e = Elemento(r.edometrico, f)) return e->CedimentoVerticale(k);
        break;
    case CEDIMENTO_EDOCURVA:
        if (auto* e = Elemento(r.edocurva, f)) return e->CedimentoVerticale(k);
        break;
    case CEDIMENTO_ELASTICO:
        // For the elastic method, the returned value is the result; a takes the second value, the
        // one shown as w_imp elsewhere, and is dropped here.
        if (auto* e = Elemento(r.elastico, f)) return e->CedimentoVerticale(a, k);
        break;
    case CEDIMENTO_SKEMPTON:
        if (auto* e = Elemento(r.skempton, f)) {
            // For Skempton, the returned value is discarded and the first out argument is the
            // result. WriteCedimentoComplessivoSkempton prints that same argument as w_i.
            e->CedimentoVerticale(a, b, k);
            return a;
        }
        break;
    default: break;
    }
    // A missing record for foundation f, or an unknown method, gives nullopt. Callers turn that
    // into "--".
    return std::nullopt;
}

// The same for stratum s at vertical 0; the thickness with it. nullopt when
// the record is absent or the stratum has no strip there.
std::optional<std::pair<double, double>> CedimentoStratoMetodo(const RISULTATI_SUP& r, int f, int m, int s) {
    // The final 0 in every call selects vertical 0. c holds the call's success flag and stays
    // false when the record is absent.
    double w = 0, sp = 0, a = 0, b = 0;
    bool c = false;
    switch (m) {
    case CEDIMENTO_EDOMETRICO:
        if (auto* e = Elemento(r.edometrico, f)) c = e->CedimentoStrato(s, w, &sp, 0);
        break;
    case CEDIMENTO_EDOCURVA:
        if (auto* e = Elemento(r.edocurva, f)) c = e->CedimentoStrato(s, w, &sp, 0);
        break;
    case CEDIMENTO_ELASTICO:
        if (auto* e = Elemento(r.elastico, f)) c = e->CedimentoStrato(s, w, a, &sp, 0);
        break;
    case CEDIMENTO_SKEMPTON:
        // Here the arguments are passed as (s, b, w, a). Matched with the order (wf, wi, wc) used
        // in WriteCedimentiStratiSkempton, this puts w_i into w, in line with CedimentoMetodo.
        if (auto* e = Elemento(r.skempton, f)) c = e->CedimentoStrato(s, b, w, a, &sp, 0);
        break;
    default: break;
    }
    if (!c) return std::nullopt;
    // The pair is (settlement, thickness), the reverse of the (thickness, settlements) pair that
    // Strati's callback returns.
    return std::make_pair(w, sp);
}

// The member record of foundation f in combination j of the slot `slot`.
template <typename T>
const T* Record(const Progetto& p, std::vector<T> RISULTATI_SUP::*slot, int j, int f) {
    // slot picks the per-method vector of the results. The result is null when combination j has
    // no results or foundation f lies beyond that vector.
    const RISULTATI_SUP* r = RisultatiCombinazione(p, j);
    return r ? Elemento(r->*slot, f) : nullptr;
}

}  // namespace

// ---- part 0: total settlement ----

namespace {
// The one cell of a total table whose method gives a single settlement per vertical.
auto CedimentoUnico(int metodo) {
    // The method is captured by value, so the returned callback can outlive the argument. It gives
    // one cell with 2 decimals, or nullopt, which Complessivo replaces with "--".
    return [metodo](const RISULTATI_SUP& r, int f, int k) -> std::optional<Celle> {
        const std::optional<double> w = CedimentoMetodo(r, f, metodo, k);
        if (!w) return std::nullopt;
        return Celle{Valore(*w, LUNG2, 2)};
    };
}
}  // namespace

void RelazioneZORQ::WriteCedimentoComplessivoMetodiStrato() {
    Scrittore s(*this);
    s.Intestazione("Total settlements", TitoloTotale, {Lcmb, Lwf0, LH0, LX, LY});
    const std::vector<int> metodi = MetodiInUso(progetto);
    // This is the only total table that passes true for titoloSpezzato, and it uses a narrower
    // first column (10 mm) than the edometric tables (15 mm).
    s.Complessivo({5, "CCCCC", "RRRRR", {10, 15, 15, 15, 15}}, "cmb#w{\\sub f}#H#X#Y",
                  RigaUnita({LUNG2, LUNG1, LUNG1, LUNG1}), true, 1,
                  [&metodi](const RISULTATI_SUP& r, int f, int k) -> std::optional<Celle> {
                      // The settlement is the sum over every method in use, and a single missing
                      // record makes the whole cell "--". For example, edometric 1.20 plus
                      // Skempton w_i 0.35 prints 1.55; with no methods in use, the cell prints
                      // 0.00.
                      double w = 0;
                      for (int m : metodi) {
                          std::optional<double> v = CedimentoMetodo(r, f, m, k);
                          if (!v) return std::nullopt;
                          w += *v;
                      }
                      return Celle{Valore(w, LUNG2, 2)};
                  });
}

void RelazioneZORQ::WriteCedimentoComplessivoEdometrico() {
    Scrittore s(*this);
    s.Intestazione("Total settlements", TitoloTotale, {Lcmb, Lwf0, LH0, LX, LY});
    // The same shape and callback pattern serve the edocurva table below, with its own legend and
    // method.
    s.Complessivo({5, "CCCCC", "RRRRR", {15, 15, 15, 15, 15}}, "cmb# w{\\sub f}#H#X#Y",
                  RigaUnita({LUNG2, LUNG1, LUNG1, LUNG1}), false, 1,
                  CedimentoUnico(CEDIMENTO_EDOMETRICO));
}

void RelazioneZORQ::WriteCedimentoComplessivoEdometricoCurva() {
    Scrittore s(*this);
    s.Intestazione("Global settlement", TitoloTotale, {Lcmb, Lwf1, LH1, LX, LY});
    s.Complessivo({5, "CCCCC", "RRRRR", {15, 15, 15, 15, 15}}, "cmb#w{\\sub f}#H#X#Y",
                  RigaUnita({LUNG2, LUNG1, LUNG1, LUNG1}), false, 1,
                  CedimentoUnico(CEDIMENTO_EDOCURVA));
}

void RelazioneZORQ::WriteCedimentoComplessivoElastico() {
    Scrittore s(*this);
    s.Intestazione("Global settlement", TitoloTotale, {Lcmb, Lwi2, Lwimp, LH2, LX, LY});
    // In the undrained condition, the w_imp column prints "--" even when the record holds a value.
    // w_i is still printed.
    const bool nonDrenata = progetto.condizioneAnalisi.condizione == CONDIZIONEANALISI::NON_DRENATE;
    s.Complessivo({6, "CCCCCC", "RRRRRR", {10, 15, 15, 15, 15, 15}}, "cmb#w{\\sub i}#w{\\sub imp}#H#X#Y",
                  RigaUnita({LUNG2, LUNG2, LUNG1, LUNG1, LUNG1}), false, 2,
                  [nonDrenata](const RISULTATI_SUP& r, int f, int k) -> std::optional<Celle> {
                      const RISCED_ELASTICO* e = Elemento(r.elastico, f);
                      if (!e) return std::nullopt;
                      double imp = 0;
                      // The returned value is w_i, and imp receives w_imp, in the order of the
                      // header.
                      const double wi = e->CedimentoVerticale(imp, k);
                      return Celle{Valore(wi, LUNG2, 2), nonDrenata ? std::string("--") : Valore(imp, LUNG2, 2)};
                  });
}

void RelazioneZORQ::WriteCedimentoComplessivoSkempton() {
    Scrittore s(*this);
    // This table uses the LXit and LYit lines for X and Y, where the other total tables use LX and
    // LY.
    s.Intestazione("Global settlement", TitoloTotale, {Lcmb, Lwi3, Lwc3, Lwf3, LH2, LXit, LYit});
    s.Complessivo({7, "CCCCCCC", "RRRRRRR", {10, 15, 15, 15, 15, 15, 15}}, "cmb#w{\\sub i}#w{\\sub c}#w{\\sub f}#H#X#Y",
                  RigaUnita({LUNG2, LUNG2, LUNG2, LUNG1, LUNG1, LUNG1}), false, 3,
                  [](const RISULTATI_SUP& r, int f, int k) -> std::optional<Celle> {
                      const RISCED_SKEMPTON* e = Elemento(r.skempton, f);
                      if (!e) return std::nullopt;
                      double wi = 0, wc = 0;
                      // The returned value is w_f, and the out arguments give w_i and w_c. All
                      // three cells are filled, matching the nSettlement of 3.
                      const double wf = e->CedimentoVerticale(wi, wc, k);
                      return Celle{Valore(wi, LUNG2, 2), Valore(wc, LUNG2, 2), Valore(wf, LUNG2, 2)};
                  });
}

// ---- part 1: single-layer settlements ----

namespace {
// This is the four-column shape shared by the per-stratum and edometric single-layer tables: one
// settlement column after stratum, soil and thickness.
const FormaTabella Strati4{4, "CCCC", "RLRR", {10, 40, 15, 15}};
// This Italian header is also used in English, except by the edocurva table, which passes an
// English header of its own.
const char* const TestataStrati = "Strato#Terreno#{\\f1 D}H#{\\f1 D}w";
}  // namespace

void RelazioneZORQ::WriteCedimentiStratiMetodiStrato() {
    Scrittore s(*this);
    s.Intestazione("Single layer settlements", TitoloStrati, {LStrato, LTerreno, LDH, LDw});
    const std::vector<int> metodi = MetodiInUso(progetto);
    const Progetto& p = progetto;
    // Base(R, i) is taken from the combination's results, and spessoreDaiRighe is true. So the
    // total thickness is the sum of the thicknesses of the printed rows.
    s.PerCombinazione([&](const cGeometriaSup& G, int i, int j) {
        const RISULTATI_SUP* R = RisultatiCombinazione(p, j);
        s.Strati(
            Strati4, TestataStrati, RigaUnita({UDIM, LUNG1, LUNG2}), Base(R, i), G.D, true,
            [&](int st) -> std::optional<std::pair<double, std::vector<double>>> {
                if (!R) return std::nullopt;
                bool presente = false;
                double w = 0, spessore = 0;
                // A row sums only the methods that have a value for the stratum, while a missing
                // one is skipped. The thickness is the one given by the last such method; for
                // example, edometric 0.80 with no elastic value prints 0.80.
                for (int m : metodi) {
                    if (auto v = CedimentoStratoMetodo(*R, i, m, st)) {
                        presente = true;
                        w += v->first;
                        spessore = v->second;
                    }
                }
                if (!presente) return std::nullopt;
                return std::make_pair(spessore, std::vector<double>{w});
            },
            [&]() -> std::optional<std::vector<double>> {
                if (!R) return std::nullopt;
                double w = 0;
                // Unlike the rows, the total needs every method in use, at vertical 0. One missing
                // record gives "--".
                for (int m : metodi) {
                    std::optional<double> v = CedimentoMetodo(*R, i, m, 0);
                    if (!v) return std::nullopt;
                    w += *v;
                }
                return std::vector<double>{w};
            },
            1);
    });
}

namespace {
// Layers table of the edometric methods: one settlement per layer, read from the records of `slot`.
template <typename T>
void StratiEdometrici(Scrittore& s, const Progetto& p, std::vector<T> RISULTATI_SUP::*slot, const char* testata) {
    // T must provide base, CedimentoStrato(st, w, &sp, 0) and CedimentoVerticale(0). Both
    // edometric record types are used here.
    s.PerCombinazione([&](const cGeometriaSup& G, int i, int j) {
        const T* e = Record(p, slot, j, i);
        s.Strati(
            Strati4, testata, RigaUnita({UDIM, LUNG1, LUNG2}), e ? e->base : nullptr, G.D, false,
            [&](int st) -> std::optional<std::pair<double, std::vector<double>>> {
                double w = 0, sp = 0;
                // Without a record, or when the stratum has no value, Strati skips the row.
                if (!e || !e->CedimentoStrato(st, w, &sp, 0)) return std::nullopt;
                return std::make_pair(sp, std::vector<double>{w});
            },
            [&]() -> std::optional<std::vector<double>> {
                if (!e) return std::nullopt;
                // The total is the vertical settlement of vertical 0, not a sum of the printed
                // rows.
                return std::vector<double>{e->CedimentoVerticale(0)};
            },
            1);
    });
}
}  // namespace

void RelazioneZORQ::WriteCedimentiStratiEdometrico() {
    Scrittore s(*this);
    s.Intestazione("Single layer settlements", TitoloStrati, {LStrato, LTerreno, LDH, LDw});
    StratiEdometrici(s, progetto, &RISULTATI_SUP::edometrico, TestataStrati);
}

void RelazioneZORQ::WriteCedimentiStratiEdometricoCurva() {
    Scrittore s(*this);
    s.Intestazione("Single layer settlements", TitoloStrati, {LStrato, LTerreno, LDH, LDw});
    // Only this edometric variant switches to an English header when the report is in English.
    StratiEdometrici(s, progetto, &RISULTATI_SUP::edocurva, english ? "Layer#Soil#{\\f1 D}H#{\\f1 D}w" : TestataStrati);
}

void RelazioneZORQ::WriteCedimentiStratiElastico() {
    Scrittore s(*this);
    s.Intestazione("Single layer settlements", TitoloStrati, {LStrato, LTerreno, LDH, LDwi2, LDwimp});
    const Progetto& p = progetto;
    s.PerCombinazione([&](const cGeometriaSup& G, int i, int j) {
        const RISCED_ELASTICO* e = Record(p, &RISULTATI_SUP::elastico, j, i);
        s.Strati(
            {5, "CCCCC", "RLRRR", {10, 40, 15, 15, 15}}, "Strato#Terreno#{\\f1 D}H#{\\f1 D}w{\\sub i}#{\\f1 D}w{\\sub imp}",
            RigaUnita({UDIM, LUNG1, LUNG2, LUNG2}), e ? e->base : nullptr, G.D, false,
            [&](int st) -> std::optional<std::pair<double, std::vector<double>>> {
                double w = 0, imp = 0, sp = 0;
                if (!e || !e->CedimentoStrato(st, w, imp, &sp, 0)) return std::nullopt;
                // The row order is w, then w_imp, matching the two settlement columns of the
                // header.
                return std::make_pair(sp, std::vector<double>{w, imp});
            },
            [&]() -> std::optional<std::vector<double>> {
                if (!e) return std::nullopt;
                double imp = 0;
                // The total row takes both values from one call: the returned value is w_i, and
                // imp is w_imp.
                const double w = e->CedimentoVerticale(imp, 0);
                return std::vector<double>{w, imp};
            },
            2);
    });
}

void RelazioneZORQ::WriteCedimentiStratiSkempton() {
    Scrittore s(*this);
    s.Intestazione("Single layer settlements", TitoloStrati, {LStrato, LTerreno, LDH, LDwi3, LDwc3, LDwf3});
    const Progetto& p = progetto;
    s.PerCombinazione([&](const cGeometriaSup& G, int i, int j) {
        const RISCED_SKEMPTON* e = Record(p, &RISULTATI_SUP::skempton, j, i);
        s.Strati(
            {6, "CCCCCC", "RLRRRR", {10, 40, 15, 15, 15, 15}},
            "Strato#Terreno#{\\f1 D}H#{\\f1 D}w{\\sub i}#{\\f1 D}w{\\sub c}#{\\f1 D}w{\\sub f}",
            RigaUnita({UDIM, LUNG1, LUNG2, LUNG2, LUNG2}), e ? e->base : nullptr, G.D, false,
            [&](int st) -> std::optional<std::pair<double, std::vector<double>>> {
                double wf = 0, wi = 0, wc = 0, sp = 0;
                // CedimentoStrato gives w_f first. The values are reordered to w_i, w_c, w_f to
                // follow the header.
                if (!e || !e->CedimentoStrato(st, wf, wi, wc, &sp, 0)) return std::nullopt;
                return std::make_pair(sp, std::vector<double>{wi, wc, wf});
            },
            [&]() -> std::optional<std::vector<double>> {
                if (!e) return std::nullopt;
                double wi = 0, wc = 0;
                // The returned value is w_f, while w_i and w_c come back as out arguments.
                const double wf = e->CedimentoVerticale(wi, wc, 0);
                return std::vector<double>{wi, wc, wf};
            },
            3);
    });
}

// ---- part 2: layer details ----

namespace {
// campo picks the soil property to print, with 2 decimals. A missing soil gives "--".
std::string Terreno(const TERRENOBASE* t, double TERRENOBASE::*campo, TipoUnita kind) {
    return t ? Valore(t->*campo, kind, 2) : std::string("--");
}
// Settlements in the detail totals use 4 decimals, like the layer rows.
std::string Totale(std::optional<double> w) { return Cella(w, LUNG2, 4); }

// Closing cell of the edometric details: the vertical settlement of the foundation.
template <typename T>
std::string TotaleVerticale(const T* e) {
    // The closing brace is appended even when the cell is "--", so the bold group of the total row
    // is always closed.
    return Totale(e ? std::optional<double>(e->CedimentoVerticale(0)) : std::nullopt) + "}";
}

// Row of a layer: vertical stress increase, the soil's modulus `modulo` and the layer's settlement.
Celle CelleModulo(const RISCED_BASE* b, const RigheVerticali& Dw, int t, const TERRENOBASE* tb,
                  double TERRENOBASE::*modulo) {
    // b is dereferenced without a check. This holds because Dettagli calls for rows only when the
    // base exists, and the base comes from the same record whose Dw is read.
    return Celle{Cella(In(b->Dsv, 0, t), PRESS1, 2), Terreno(tb, modulo, PRESS1), Cella(In(Dw.righe, 0, t), LUNG2, 4)};
}
}  // namespace

void RelazioneZORQ::WriteDettagliStratiEdometrico() {
    Scrittore s(*this);
    s.Intestazione("Single layer settlements details", TitoloDettagli,
                   {Dn01, Dz01, DH01,
                    {"\\par {\\f1 Ds}{\\sub v}\\tab i-th layer vertical stress increase in %s",
                     "\\par {\\f1 Ds}{\\sub v}\\tab incremento di tensione verticale dell'i-esimo strato espresso in %s",
                     PRESS1},
                    {"\\par E{\\sub ed}\\tab i-th layer edometric modulus in %s",
                     "\\par E{\\sub ed}\\tab modulo edometrico dell'i-esimo strato espresso in %s", PRESS1},
                    {"\\par {\\f1 D}w\\tab i-th layer  settlements in %s",
                     "\\par {\\f1 D}w\\tab cedimento dell'i-esimo strato espresso in %s", LUNG2}});
    const Progetto& p = progetto;
    s.PerCombinazione([&](const cGeometriaSup& G, int i, int j) {
        const RISCED_EDOMETRICO* e = Record(p, &RISULTATI_SUP::edometrico, j, i);
        const RISCED_BASE* b = e ? e->base : nullptr;
        s.Dettagli(
            {6, "CCCCCC", "RRRRRR", {15, 15, 15, 15, 15, 15}}, "n°#z#{\\f1 D}H#{\\f1 Ds}{\\sub v}#E{\\sub ed}#{\\f1 D}w",
            RigaUnita({LUNG1, LUNG1, PRESS1, PRESS1, LUNG2}), b, G.D,
            [&](int t, const TERRENOBASE* tb) -> std::optional<Celle> {
                // e is dereferenced without a check: a row exists only when b, and so e, is
                // non-null.
                return CelleModulo(b, e->Dw, t, tb, &TERRENOBASE::Ed);
            },
            [&]() -> Celle {
                // Two blank cells cover the stress and modulus columns, so the total lands under
                // Δw in the six-column table.
                return {" ", " ", TotaleVerticale(e)};
            });
    });
}

void RelazioneZORQ::WriteDettagliStratiEdometricoCurva() {
    Scrittore s(*this);
    s.Intestazione(
        "Single layer settlements details", TitoloDettagli,
        {Dn01, Dz01, DH01,
         {"\\par {\\f1 s}'{\\sub V0}\\tab geostatic stress in %s",
          "\\par {\\f1 s}'{\\sub V0}\\tab tensione geostatica espresso in %s", PRESS1},
         {"\\par OCR\\tab i-th layer overconsolidation ratio",
          "\\par OCR\\tab grado di sovraconsolidazione dell'i-esimo strato"},
         {"\\par {\\f1 s}'\\tab preconsolidation stress in %s",
          "\\par {\\f1 s}'\\tab pressione di preconsolidazione espresso in %s", PRESS1},
         {"\\par RAMO\\tab current piece of the edometric", "\\par RAMO\\tab ramo della curva edometrica"},
         {"\\par {\\f1 Ds}{\\sub V}\\tab i-th layer vertical stress increase in %s",
          "\\par {\\f1 Ds}{\\sub V}\\tab incremento di tensione verticale dell'i-esimo strato espresso in %s", PRESS1},
         {"\\par {\\f1 D}w\\tab i-th layer settlement in %s",
          "\\par {\\f1 D}w\\tab cedimento dell'i-esimo strato espresso in %s", LUNG2}});
    const Progetto& p = progetto;
    s.PerCombinazione([&](const cGeometriaSup& G, int i, int j) {
        const RISCED_EDOCURVA* e = Record(p, &RISULTATI_SUP::edocurva, j, i);
        const RISCED_BASE* b = e ? e->base : nullptr;
        s.Dettagli(
            {9, "CCCCCCCCC", "RRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 15}},
            "n°#z#{\\f1 D}H#{\\f1 s}'{\\sub V0}#OCR#{\\f1 s}'#RAMO#{\\f1 Ds}{\\sub V}#{\\f1 D}w",
            RigaUnita({LUNG1, LUNG1, PRESS1, UDIM, PRESS1, UDIM, PRESS1, LUNG2}), b, G.D,
            [&](int t, const TERRENOBASE* tb) -> std::optional<Celle> {
                // ramo is read from the record's own array for strip t. When it is absent, the
                // cell shows "--" instead of a number.
                const std::optional<int32_t> ramo = In(e->ramo, 0, t);
                return Celle{Cella(In(e->spv0.righe, 0, t), PRESS1, 2), Terreno(tb, &TERRENOBASE::OCR, UDIM),
                             Cella(In(e->sp.righe, 0, t), PRESS1, 2), ramo ? FormatC("%d", *ramo) : std::string("--"),
                             Cella(In(b->Dsv, 0, t), PRESS1, 2), Cella(In(e->Dw.righe, 0, t), LUNG2, 4)};
            },
            [&]() -> Celle {
                // Five blanks cover the columns from σ'V0 to Δσ_V, so the total falls in the ninth
                // column.
                return {" ", " ", " ", " ", " ", TotaleVerticale(e)};
            });
    });
}

void RelazioneZORQ::WriteDettagliStratiElastico() {
    Scrittore s(*this);
    s.Intestazione(
        "Single layer settlements details", TitoloDettagli,
        {Dn23, Dz23, DH23,
         {"\\par {\\i {\\f1 Ds}{\\sub V}}\\tab i-th layer vertical stress increase in %s",
          "\\par {\\i {\\f1 Ds}{\\sub V}}\\tab incremento di tensione verticale dell'i-esimo strato espresso in %s",
          PRESS1},
         {"\\par {\\i E}\\tab i-th layer elastic modulus in %s",
          "\\par {\\i E}\\tab modulo elastico dell'i-esimo strato espresso in %s", PRESS1},
         {"\\par {\\i {\\f1 D}w}\\tab i-th layer settlement in %s",
          "\\par {\\i {\\f1 D}w}\\tab cedimento dell'i-esimo strato espresso in %s", LUNG2}});
    const Progetto& p = progetto;
    s.PerCombinazione([&](const cGeometriaSup& G, int i, int j) {
        const RISCED_ELASTICO* e = Record(p, &RISULTATI_SUP::elastico, j, i);
        const RISCED_BASE* b = e ? e->base : nullptr;
        s.Dettagli(
            {6, "CCCCCC", "RRRRRR", {10, 15, 15, 15, 15, 15}}, "n°#z#{\\f1 D}H#{\\f1 Ds}{\\sub V}#E#{\\f1 D}w",
            RigaUnita({LUNG1, LUNG1, PRESS1, PRESS1, LUNG2}), b, G.D,
            [&](int t, const TERRENOBASE* tb) -> std::optional<Celle> {
                return CelleModulo(b, e->Dw, t, tb, &TERRENOBASE::E);
            },
            [&]() -> Celle {
                // Both settlements share one cell, joined by " - ", so the total row keeps six
                // cells with or without the record.
                if (!e) return {" ", " ", "-- - --}"};
                double imp = 0;
                const double w = e->CedimentoVerticale(imp, 0);
                // The cell holds w_i and w_imp with 4 decimals each, followed by the brace that
                // closes the bold group.
                return {" ", " ", Valore(w, LUNG2, 4) + " - " + Valore(imp, LUNG2, 4) + "}"};
            });
    });
}

void RelazioneZORQ::WriteDettagliStratiSkempton() {
    Scrittore s(*this);
    s.Intestazione(
        "Single layer settlements details", TitoloDettagli,
        {Dn23, Dz23, DH23,
         {"\\par {\\i {\\f1 Ds}{\\sub V}}\\tab i-th layer vertical stress increase in %s",
          "\\par {\\i {\\f1 Ds}{\\sub V}}\\tab incremento di tensione verticale dell'i-esimo strato espresso in %s",
          PRESS1},
         {"\\par {\\i {\\f1 Ds}{\\sub O}}\\tab i-th layer horizontal stress increase in %s",
          "\\par {\\i {\\f1 Ds}{\\sub O}}\\tab incremento di tensione orizzontale dell'i-esimo strato espresso in %s",
          PRESS1},
         {"\\par {\\i E{\\sub ed}}\\tab i-th layer edometric modulus in %s",
          "\\par {\\i E{\\sub ed}}\\tab modulo edometrico dell'i-esimo strato espresso in %s", PRESS1},
         {"\\par {\\i E{\\sub u}}\\tab i-th layer undrained elastic modulus in %s",
          "\\par {\\i E{\\sub u}}\\tab modulo elastico non drenato dell'i-esimo strato espresso in %s", PRESS1},
         {"\\par {\\i A}\\tab i-th layer Skempton parameter", "\\par {\\i A}\\tab Parametro di Skempton dell'i-esimo strato"},
         {"\\par {\\i {\\f1 D}w{\\sub i}}\\tab i-th layer initial settlements in %s",
          "\\par {\\i {\\f1 D}w{\\sub i}}\\tab Cedimento iniziale dell'i-esimo strato espresso in %s", LUNG2},
         {"\\par {\\i {\\f1 D}w{\\sub c}}\\tab i-th layer consolidation settlements in %s",
          "\\par {\\i {\\f1 D}w{\\sub c}}\\tab Cedimento di consolidazione dell'i-esimo strato espresso in %s", LUNG2},
         {"\\par {\\i {\\f1 D}w{\\sub f}}\\tab i-th layer final settlements in %s",
          "\\par {\\i {\\f1 D}w{\\sub f}}\\tab Cedimento finale dell'i-esimo strato espresso in %s", LUNG2}});
    const Progetto& p = progetto;
    s.PerCombinazione([&](const cGeometriaSup& G, int i, int j) {
        const RISCED_SKEMPTON* e = Record(p, &RISULTATI_SUP::skempton, j, i);
        const RISCED_BASE* b = e ? e->base : nullptr;
        s.Dettagli(
            {11, "CCCCCCCCCCC", "RRRRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},
            "n°#z#{\\f1 D}H#{\\f1 Ds}{\\sub V}#{\\f1 Ds}{\\sub 0}#E{\\sub ed}#E{\\sub u}#A#{\\f1 D}wi#{\\f1 D}wc#{\\f1 D}wf",
            RigaUnita({LUNG1, LUNG1, PRESS1, PRESS1, PRESS1, PRESS1, UDIM, LUNG2, LUNG2, LUNG2}), b, G.D,
            [&](int t, const TERRENOBASE* tb) -> std::optional<Celle> {
                // The valori entries are read by fixed index in the order of the header: entry 2
                // under Δσ_0, and entries 3 to 5 under Δw_i, Δw_c and Δw_f.
                return Celle{Cella(In(b->Dsv, 0, t), PRESS1, 2),
                             Cella(In(e->valori[2].righe, 0, t), PRESS1, 2),
                             Terreno(tb, &TERRENOBASE::Ed, PRESS1),
                             Terreno(tb, &TERRENOBASE::Eu, PRESS1),
                             Terreno(tb, &TERRENOBASE::A, UDIM),
                             Cella(In(e->valori[3].righe, 0, t), LUNG2, 4),
                             Cella(In(e->valori[4].righe, 0, t), LUNG2, 4),
                             Cella(In(e->valori[5].righe, 0, t), LUNG2, 4)};
            },
            [&]() -> Celle {
                // Five blanks cover Δσ_V through A, leaving three settlement cells. The last one
                // carries the closing brace.
                if (!e) return {" ", " ", " ", " ", " ", "--", "--", "--}"};
                double wi = 0, wc = 0;
                const double wf = e->CedimentoVerticale(wi, wc, 0);
                // The total row takes w_i, w_c and w_f from one call at vertical 0, printed with 4
                // decimals.
                return {" ", " ", " ", " ", " ", Valore(wi, LUNG2, 4), Valore(wc, LUNG2, 4), Valore(wf, LUNG2, 4) + "}"};
            });
    });
}

// With methods set per stratum the layer details have no table.
void RelazioneZORQ::WriteDettagliStratiMetodiStrato() {}

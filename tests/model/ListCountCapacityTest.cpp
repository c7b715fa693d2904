// The count of each list of a data file against what the rest of the file
// can hold, at the edge: one item more than the bytes left hold is refused
// naming the list and the counts it may take; as many as they hold is not
// refused for the count. The least size of one item is the file form's,
// written here as a number, so that a reader that takes an item for fewer
// bytes than the form gives it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/DataFile.h"
#include "model/DataFileOlder.h"
#include "model/Project.h"
#include "support/DataFileState.h"
#include "support/FakeSinks.h"
#include "support/OlderDataFiles.h"
#include "support/Refusals.h"
#include "support/StoredCounts.h"

namespace {

using namespace file_vecchi;

constexpr size_t Niente = static_cast<size_t>(-1);

// Where `parte` stands in `b`; Niente, with the test failed, unless it
// stands there exactly once.
size_t Dove(const Bytes& b, const Bytes& parte) {
    const auto at = std::search(b.begin(), b.end(), parte.begin(), parte.end());
    if (at == b.end() || std::search(at + 1, b.end(), parte.begin(), parte.end()) != b.end()) {
        ADD_FAILURE() << "the bytes looked for are not in the file once";
        return Niente;
    }
    return static_cast<size_t>(at - b.begin());
}

// The bytes `scrivi` writes.
Bytes Scritto(const std::function<void(BinaryWriter&)>& scrivi) {
    BinaryWriter w;
    scrivi(w);
    return w.Take();
}

Bytes Unisci(std::initializer_list<Bytes> parti) {
    Bytes b;
    for (const Bytes& p : parti) Append(b, p);
    return b;
}

// One list of a data file as the reader sizes it.
struct Elenco {
    std::string campo;  // its count as a refusal names it, with its record
    Bytes dati;         // a file the reader opens
    size_t conteggio = Niente;  // where its count is stored
    // Where the reader checks the count: the bytes from here to the end of
    // the file are what the rest of the file holds.
    size_t inizio = Niente;
    size_t minimo = 0;  // the least bytes of one item
    size_t fisse = 0;   // bytes of the record between the check and the items
    // The count is one of the general record that sizes other records
    // before this list: the file is cut where its items would end instead.
    bool taglio = false;
};

// What a file does whose count is as many as the bytes left hold.
enum class Esito {
    Aperto,  // it opens
    // It is refused where a later read runs out of bytes: a cut, or a count
    // read there beyond what is left.
    Taglio,
    // It is refused for what an item read from the bytes that follow
    // holds (a number naming no record of the file).
    Valore,
};

struct Caso {
    const char* nome;
    std::function<Elenco()> crea;
    Esito capienza;
};

// ---- the current form ----

// Where the general record of the current form starts.
constexpr size_t Generale = 32 + 192 + 32;

// Three footings with results and every chapter of the report; the last
// footing with two plan elements, a base combination, and the lists of the
// report (its combinations and foundations, the pile report's
// combinations) holding numbers found nowhere else in the file.
std::unique_ptr<Progetto> ProgettoCorrente() {
    EXPECT_STREQ(ProgettiConteggi().front().nome, "plinti");
    std::unique_ptr<Progetto> p = ProgettiConteggi().front().crea();
    for (int i = 0; i < 2; ++i) {
        ELEMENTO_FONDAZIONE e;
        e.centro.x = 4.125 + i;
        e.centro.y = 3.375;
        e.dx = e.dy = 0.625;
        e.forza = 1717.5 + i;
        p->fondazioni.back().elementi.push_back(e);
    }
    COMBINAZIONE base;
    base.AddCondizione(0, 1.0);
    base.AddCondizione(1, 1.5);
    p->combinazioniBase = {base};
    p->datiProgetto.nCombinazioniBase = 1;
    auto numeri = [](int32_t n, int32_t primo) {
        std::vector<int32_t> v(static_cast<size_t>(n));
        for (int32_t& x : v) x = primo++;
        return v;
    };
    const DATIPROGETTO& dp = p->datiProgetto;
    p->relFond.combinazioni = numeri(dp.nCombinazioniCalcolo, 70001);
    p->relFond.fondazioni = numeri(dp.nFondazioni, 71001);
    p->relPalo.combinazioni = numeri(dp.nCombinazioniCalcolo, 72001);
    return p;
}

Bytes DatiCorrenti(Progetto& p) { return ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex); }

Bytes Interi(const std::vector<int32_t>& v) {
    return Scritto([&](BinaryWriter& w) {
        for (int32_t x : v) w.WriteInt32(x);
    });
}

// Where the base and the calculation combinations of p start in b, its
// data file.
void Combinazioni(const Progetto& p, const Bytes& b, size_t& base, size_t& calcolo) {
    const Bytes condizioni = Scritto([&](BinaryWriter& w) { p.condizioni.Write(w); });
    Bytes basi, calcoli;
    for (const COMBINAZIONE& c : p.combinazioniBase) Append(basi, Scritto([&](BinaryWriter& w) { c.Write(w); }));
    for (const COMBINAZIONE& c : p.combinazioniCalcolo) Append(calcoli, Scritto([&](BinaryWriter& w) { c.Write(w); }));
    base = Dove(b, Unisci({condizioni, basi, calcoli})) + condizioni.size();
    calcolo = base + basi.size();
}

// A list of the last calculation combination: its terms (a condition and
// its favourable flag) or its coefficients; 8 bytes an item.
Elenco ListaCombinazione(bool coefficienti) {
    auto p = ProgettoCorrente();
    const Bytes b = DatiCorrenti(*p);
    size_t base = 0, calcolo = 0;
    Combinazioni(*p, b, base, calcolo);
    size_t ultima = calcolo;
    for (size_t i = 0; i + 1 < p->combinazioniCalcolo.size(); ++i)
        ultima += Scritto([&](BinaryWriter& w) { p->combinazioniCalcolo[i].Write(w); }).size();
    const COMBINAZIONE& c = p->combinazioniCalcolo.back();
    EXPECT_GT(c.termini.Count(), 0);
    size_t conteggio = ultima + 7 * 4;
    if (coefficienti) conteggio += 4 + 8 * static_cast<size_t>(c.termini.Count());
    return {"Combinazione di calcolo " + std::to_string(p->combinazioniCalcolo.size()) +
                (coefficienti ? ": numero di coefficienti" : ": numero di termini"),
            b, conteggio, conteggio + 4, 8};
}

// The rows of stress table k of the report, whose count is a flag of the
// record; each row of 6, 6, 5, 7, 7 doubles.
Elenco TabellaTensioni(int k) {
    constexpr size_t Riga[cRelFond::NumTabelle] = {6 * 8, 6 * 8, 5 * 8, 7 * 8, 7 * 8};
    auto p = ProgettoCorrente();
    const Bytes b = DatiCorrenti(*p);
    const Bytes relazione = Scritto([&](BinaryWriter& w) { p->relFond.Write(w, p->datiProgetto); });
    const size_t at = Dove(b, relazione);
    // The rows of the tables close the record, table after table.
    size_t righe = 0;
    for (int j = k; j < cRelFond::NumTabelle; ++j)
        righe += static_cast<size_t>(p->relFond.RigheTabella(j)) * Riga[static_cast<size_t>(j)];
    EXPECT_GT(p->relFond.RigheTabella(k), 0);
    return {std::string("Relazione: tensioni ") + limiti_relazione::NomiTabelle[k] + ", numero di righe", b,
            at + 4 * static_cast<size_t>(cRelFond::FlagTabella(k) + 1), at + relazione.size() - righe,
            Riga[static_cast<size_t>(k)]};
}

std::vector<Caso> CasiCorrenti() {
    std::vector<Caso> v = {
        // An element: its centre, its two widths and its force.
        {"elementi in pianta",
         [] {
             auto p = ProgettoCorrente();
             const Bytes b = DatiCorrenti(*p);
             const size_t at =
                 Dove(b, Scritto([&](BinaryWriter& w) { ScriviElementi(w, p->fondazioni.back().elementi); }));
             return Elenco{"Fondazione 3: numero di elementi in pianta", b, at, at + 4, 6 * 8};
         },
         Esito::Taglio},
        // The lists of the report: an int32 for each calculation combination
        // or foundation the general record counts.
        {"relazione, elenco combinazioni",
         [] {
             auto p = ProgettoCorrente();
             const Bytes b = DatiCorrenti(*p);
             return Elenco{"Relazione: Elenco combinazioni, numero di combinazioni", b, Generale + 16,
                           Dove(b, Interi(*p->relFond.combinazioni)), 4, 0, true};
         },
         Esito::Taglio},
        {"relazione, elenco fondazioni",
         [] {
             auto p = ProgettoCorrente();
             const Bytes b = DatiCorrenti(*p);
             return Elenco{"Relazione: Elenco fondazioni, numero di fondazioni", b, Generale + 8,
                           Dove(b, Interi(*p->relFond.fondazioni)), 4, 0, true};
         },
         Esito::Taglio},
        // The last list of the sections: a file that ends right after it
        // opens, without its results.
        {"relazione palo, elenco combinazioni",
         [] {
             auto p = ProgettoCorrente();
             const Bytes b = DatiCorrenti(*p);
             return Elenco{"Relazione palo: Elenco combinazioni", b, Generale + 16,
                           Dove(b, Interi(*p->relPalo.combinazioni)), 4, 0, true};
         },
         Esito::Aperto},
        // A foundation: its name, position, shape, eight sizes and its
        // element count (the load count, which files before 2014 lack, left
        // out).
        {"fondazioni",
         [] {
             auto p = ProgettoCorrente();
             const Bytes b = DatiCorrenti(*p);
             Bytes fondazioni;
             for (const cGeometriaSup& f : p->fondazioni)
                 Append(fondazioni, Scritto([&](BinaryWriter& w) { f.Write(w); }));
             return Elenco{"Progetto: Numero di fondazioni", b, Generale + 8, Dove(b, fondazioni),
                           64 + 16 + 4 + 8 * 8 + 4};
         },
         Esito::Taglio},
        // A combination: seven int32 (the counts of its lists left out).
        {"combinazioni di base",
         [] {
             auto p = ProgettoCorrente();
             const Bytes b = DatiCorrenti(*p);
             size_t base = 0, calcolo = 0;
             Combinazioni(*p, b, base, calcolo);
             return Elenco{"Progetto: Numero di combinazioni di base", b, Generale + 65, base, 7 * 4};
         },
         Esito::Taglio},
        {"combinazioni di calcolo",
         [] {
             auto p = ProgettoCorrente();
             const Bytes b = DatiCorrenti(*p);
             size_t base = 0, calcolo = 0;
             Combinazioni(*p, b, base, calcolo);
             return Elenco{"Progetto: Numero di combinazioni di calcolo", b, Generale + 16, calcolo, 7 * 4};
         },
         Esito::Taglio},
        {"termini di una combinazione", [] { return ListaCombinazione(false); }, Esito::Taglio},
        {"coefficienti di una combinazione", [] { return ListaCombinazione(true); }, Esito::Taglio},
        // A point: two doubles.
        {"punti della stratigrafia",
         [] {
             auto p = ProgettoCorrente();
             const Bytes b = DatiCorrenti(*p);
             const Bytes strati = Scritto([&](BinaryWriter& w) { p->strati.Write(w); });
             const Bytes punti = Scritto([&](BinaryWriter& w) { p->puntiStrati.Write(w); });
             const size_t at = Dove(b, Unisci({strati, punti})) + strati.size();
             return Elenco{"Stratigrafia: numero di punti", b, at, at + 4, 2 * 8};
         },
         Esito::Taglio},
    };
    static const char* const Tabelle[cRelFond::NumTabelle] = {"tensioni, tabella 1", "tensioni, tabella 2",
                                                              "tensioni, tabella 3", "tensioni, tabella 4",
                                                              "tensioni, tabella 5"};
    for (int k = 0; k < cRelFond::NumTabelle; ++k)
        v.push_back({Tabelle[k], [k] { return TabellaTensioni(k); }, Esito::Taglio});
    return v;
}

// ---- the older forms ----

// Where the general record of a format-9 or format-10 file of 2009 starts
// (the format-12 files as the current form).
constexpr size_t Generale10 = 28 + 192 + 32;

// A format-10 file of 2009 with one old load, a base and a calculation
// combination.
FileVecchio Formato10(int modo) {
    FileVecchio f(10, 20090901, modo);
    f.carichi = {CaricoVecchio(0, 0, 5.0)};
    f.combBase = {CombinazioneVecchia(0, 1, 1, 0, {0, 1}, {1.3, 1.5})};
    f.combCalcolo = {CombinazioneVecchia(1, 2, 0, 0, {1, 0}, {1.125, 0.875})};
    return f;
}

// A list of a format-10 file of 2009 of mode `modo` whose count is at
// `conteggio` of its general record; `inizio` finds where the reader checks
// it, in the file's bytes.
Elenco Vecchio10(int modo, const char* campo, size_t conteggio, size_t minimo,
                 const std::function<size_t(const FileVecchio&, const Bytes&)>& inizio) {
    const FileVecchio f = Formato10(modo);
    const Bytes b = f.Scrivi();
    return {campo, b, Generale10 + conteggio, inizio(f, b), minimo};
}

std::vector<Caso> CasiVecchi() {
    const int S = MODO_SUPERFICIALI;
    return {
        // The counts of the general record of formats 9 and 10. An S.P.T.
        // row: 16 bytes; a C.P.T. row: 32; a soil of format 10: 872.
        {"formato 10, prove S.P.T.",
         [=] {
             return Vecchio10(S, "Progetto: Numero di righe della prova S.P.T.", 32, 16,
                              [](const FileVecchio& f, const Bytes& b) {
                                  return Dove(b, Unisci({f.spt[0], f.cpt[0]}));
                              });
         },
         Esito::Taglio},
        {"formato 10, prove C.P.T.",
         [=] {
             return Vecchio10(S, "Progetto: Numero di righe della prova C.P.T.", 36, 32,
                              [](const FileVecchio& f, const Bytes& b) {
                                  return Dove(b, Unisci({f.cpt[0], f.terreni[0]}));
                              });
         },
         Esito::Taglio},
        {"formato 10, terreni",
         [=] {
             return Vecchio10(S, "Progetto: Numero di terreni", 24, 872,
                              [](const FileVecchio& f, const Bytes& b) { return Dove(b, f.terreni[0]); });
         },
         Esito::Taglio},
        // A stratum: its depth on each of the three boreholes and its
        // 184-byte record; checked before the boreholes' positions.
        {"formato 10, strati",
         [=] {
             return Vecchio10(S, "Progetto: Numero di strati", 28, 3 * 8 + 184,
                              [](const FileVecchio& f, const Bytes& b) {
                                  return Dove(b, f.terreni.back()) + f.terreni.back().size();
                              });
         },
         Esito::Taglio},
        {"formato 10, carichi",
         [=] {
             return Vecchio10(S, "Progetto: Numero di carichi", 48, 120,
                              [](const FileVecchio& f, const Bytes& b) { return Dove(b, f.carichi[0]); });
         },
         Esito::Valore},
        // A foundation of 2009: no load list.
        {"formato 10, fondazioni",
         [=] {
             return Vecchio10(S, "Progetto: Numero di fondazioni", 8, 64 + 16 + 4 + 8 * 8 + 4,
                              [](const FileVecchio& f, const Bytes& b) { return Dove(b, f.fondazioni[0]); });
         },
         Esito::Taglio},
        {"formato 10, pali",
         [] {
             return Vecchio10(MODO_PALO, "Progetto: Numero di pali", 12, 184,
                              [](const FileVecchio& f, const Bytes& b) { return Dove(b, f.pali[0]); });
         },
         Esito::Taglio},
        {"formato 10, condizioni",
         [=] {
             return Vecchio10(S, "Progetto: Numero di condizioni di carico", 52, 72,
                              [](const FileVecchio& f, const Bytes& b) { return Dove(b, f.condizioni[0]); });
         },
         Esito::Taglio},
        // A combination of format 10: its term count and six int32.
        {"formato 10, combinazioni di base",
         [=] {
             return Vecchio10(S, "Progetto: Numero di combinazioni di base", 64, 7 * 4,
                              [](const FileVecchio& f, const Bytes& b) { return Dove(b, f.combBase[0]); });
         },
         Esito::Taglio},
        {"formato 10, combinazioni di calcolo",
         [=] {
             return Vecchio10(S, "Progetto: Numero di combinazioni di calcolo", 16, 7 * 4,
                              [](const FileVecchio& f, const Bytes& b) { return Dove(b, f.combCalcolo[0]); });
         },
         Esito::Taglio},
        // A term of an old combination: its condition and its coefficient,
        // after the six int32 of the combination.
        {"formato 10, termini di una combinazione",
         [] {
             const FileVecchio f = Formato10(MODO_SUPERFICIALI);
             const Bytes b = f.Scrivi();
             const size_t at = Dove(b, f.combCalcolo[0]);
             return Elenco{"Combinazione di calcolo 1: numero di termini", b, at, at + 4, 12, 6 * 4};
         },
         Esito::Valore},
        // The captions of the files before 2015, counted in the drawing
        // options.
        {"formato 10, didascalie",
         [] {
             const FileVecchio f = Formato10(MODO_SUPERFICIALI);
             const Bytes b = f.Scrivi();
             const size_t inizio = f.inizioFont - 280 * f.didascalie.size();
             return Elenco{"Didascalie: numero di didascalie", b, inizio - f.grafica.size() + 4, inizio, 280};
         },
         Esito::Taglio},
        // Format 9: the calculation combinations are skipped, each its term
        // count, two int32 and its terms.
        {"formato 9, combinazioni di calcolo",
         [] {
             FileVecchio f(9, 20090901, MODO_SUPERFICIALI);
             f.combinazioni9 = 1;
             const Bytes b = f.Scrivi();
             return Elenco{"Progetto: Numero di combinazioni di calcolo", b, Generale10 + 16,
                           Dove(b, Combinazione9(f.termini9)), 3 * 4};
         },
         Esito::Taglio},
        {"formato 9, termini di una combinazione",
         [] {
             FileVecchio f(9, 20090901, MODO_SUPERFICIALI);
             f.combinazioni9 = 1;
             const Bytes b = f.Scrivi();
             const size_t at = Dove(b, Combinazione9(f.termini9));
             return Elenco{"Combinazione di calcolo 1: numero di termini", b, at, at + 4, 12, 2 * 4};
         },
         Esito::Taglio},
        // Format 12 before the current layout.
        {"formato 12 del 2018, strati",
         [] {
             const FileVecchio f(12, 20180314, MODO_SUPERFICIALI);
             const Bytes b = f.Scrivi();
             const size_t at = Dove(b, f.strati[0]) - 4;
             return Elenco{"Stratigrafia: numero di strati", b, at, at + 4, 264};
         },
         Esito::Taglio},
        {"formato 12 del 2018, condizioni",
         [] {
             const FileVecchio f(12, 20180314, MODO_SUPERFICIALI);
             const Bytes b = f.Scrivi();
             const size_t at = Dove(b, f.condizioni[0]) - 4;
             return Elenco{"Condizioni di carico: numero di condizioni", b, at, at + 4, 112};
         },
         Esito::Taglio},
        {"formato 12 del 2018, combinazioni di base",
         [] {
             FileVecchio f(12, 20180314, MODO_SUPERFICIALI);
             COMBINAZIONE c;
             c.AddCondizione(0, 1.375);
             f.combBase = {BytesOf(c)};
             const Bytes b = f.Scrivi();
             return Elenco{"Progetto: Numero di combinazioni di base", b, Generale + 65, Dove(b, f.combBase[0]),
                           7 * 4};
         },
         Esito::Taglio},
        {"formato 12 del 2023, condizioni",
         [] {
             FileVecchio f(12, 20230703, MODO_SUPERFICIALI);
             CONDIZIONE c;
             c.nome.Set("Neve 2023");
             f.condizioni = {BytesOf(c)};
             const Bytes b = f.Scrivi();
             const size_t at = Dove(b, f.condizioni[0]) - 4;
             return Elenco{"Condizioni di carico: numero di condizioni", b, at, at + 4, 112};
         },
         Esito::Taglio},
    };
}

// What the reader says of the data file b: empty when it opens it.
std::string Apri(const Bytes& b) {
    ScriptedMessageSink msg;
    Progetto letto;
    if (LeggiDatiDaMemoria(letto, b.data(), b.size(), 0) == 1) return "";
    return msg.asked.size() == 1 ? msg.asked[0].text : "messaggi: " + msg.Texts();
}

}  // namespace

class ListCountCapacityTest : public DataFileStateTest {};

// Each list the reader sizes by a count, set to one more than the rest of
// the file holds (counted from where the reader checks it, with the least
// bytes of an item) and to just as many, with the bytes left a byte short
// of one more item: an item taken for a byte less, or fewer bytes of the
// record set aside before the items, would make room for it. A count stored
// with its list is changed, the file's tail cut to leave such a rest; a
// count of the general record that sizes other records first stays, and
// the file is cut where its items would end, a byte short or not.
TEST_F(ListCountCapacityTest, ACountOneBeyondWhatTheRestOfTheFileHoldsNamesItsList) {
    std::vector<Caso> casi = CasiCorrenti();
    for (const Caso& c : CasiVecchi()) casi.push_back(c);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Elenco e = c.crea();
        ASSERT_LE(e.conteggio + 4, e.dati.size());
        ASSERT_LE(e.inizio + e.fisse + e.minimo, e.dati.size());
        ASSERT_EQ(Apri(e.dati), "");
        const int32_t salvato = Int32At(e.dati, e.conteggio);
        ASSERT_GT(salvato, 0);
        for (int32_t oltre : {1, 0}) {
            Bytes b = e.dati;
            int32_t n = salvato;
            if (e.taglio) {
                const size_t fine = e.inizio + e.fisse + e.minimo * static_cast<size_t>(n);
                ASSERT_LE(fine, b.size());
                b.resize(fine - static_cast<size_t>(oltre));
            } else {
                b.resize(b.size() - (b.size() - e.inizio - e.fisse + 1) % e.minimo);
                n = static_cast<int32_t>((b.size() - e.inizio - e.fisse) / e.minimo) + oltre;
            }
            PutI32(b, e.conteggio, n);
            const int32_t capienza = static_cast<int32_t>((b.size() - e.inizio - e.fisse) / e.minimo);
            ASSERT_EQ(n, capienza + oltre);
            const std::string testo = Apri(b);
            const std::string conteggio = "File dati non valido!!\n" + e.campo + " = ";
            if (oltre) {
                ASSERT_EQ((b.size() - e.inizio - e.fisse) % e.minimo, e.minimo - 1);
                EXPECT_EQ(testo, conteggio + std::to_string(n) + " fuori dai limiti ammessi [0.." +
                                     std::to_string(capienza) + "], quanti ne può contenere il resto del file.");
            } else {
                EXPECT_NE(testo.rfind(conteggio, 0), 0u) << testo;
                if (c.capienza == Esito::Aperto)
                    EXPECT_EQ(testo, "");
                else if (c.capienza == Esito::Taglio)
                    EXPECT_TRUE(RifiutoDiUnTaglio(testo));
                else
                    EXPECT_TRUE(RifiutoConMotivo(testo) && !RifiutoDiUnTaglio(testo)) << testo;
            }
        }
    }
}

// The calculation combinations of a format-9 file, which the reader skips,
// take 12 bytes each when they have no terms: more of them than the rest of
// the file would hold at 16 bytes each are read.
TEST_F(ListCountCapacityTest, Format9CombinationsWithoutTermsAreSkippedWhateverTheirNumber) {
    FileVecchio f(9, 20090901, MODO_SUPERFICIALI);
    f.termini9 = 0;
    // The bytes that follow the combinations: the conditions come before.
    const Bytes senza = f.Scrivi();
    const size_t resto = senza.size() - Dove(senza, f.condizioni.back()) - f.condizioni.back().size();
    f.combinazioni9 = static_cast<int32_t>(resto / 4 + 1);
    const Bytes b = f.Scrivi();
    ASSERT_EQ(b.size(), senza.size() + 12 * static_cast<size_t>(f.combinazioni9));
    ASSERT_GT(16 * static_cast<size_t>(f.combinazioni9), 12 * static_cast<size_t>(f.combinazioni9) + resto);
    ScriptedMessageSink msg;
    Progetto letto;
    ASSERT_EQ(LeggiDatiDaMemoria(letto, b.data(), b.size(), 0), 1) << msg.Texts();
    EXPECT_TRUE(letto.combinazioniCalcolo.empty());
}

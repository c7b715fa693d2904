/*
 * Exercises the three text imports of a project: geometry with loads, loads of the existing
 * shallow foundations, and pile loads. Each text is a header (CONDIZIONI or COMBINAZIONI, counts,
 * a force and a length unit word) followed by whitespace-separated records. Every test builds its
 * project with ProgettoDiPartenza and captures messages with ScriptedMessageSink. A refusal must
 * return 0, ask one MB_OK message, and leave the Istantanea bytes unchanged. The cases cover unit
 * factors, conversions, malformed headers, range limits, files on disk and random mutations.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/Project.h"
#include "model/TextImport.h"
#include "support/FakeSinks.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The bytes of everything an import may change.
std::vector<uint8_t> Istantanea(const Progetto& p) {
    // Lists are written with their count first, so a change in length alone changes the bytes; a
    // field not written here is not covered by the comparisons.
    BinaryWriter w;
    p.datiProgetto.Write(w);
    w.WriteInt32(p.datiModificati);
    w.WriteInt32(static_cast<int32_t>(p.fondazioni.size()));
    for (const cGeometriaSup& g : p.fondazioni) g.Write(w);
    p.condizioni.Write(w);
    for (const auto* v : {&p.combinazioniBase, &p.combinazioniCalcolo}) {
        w.WriteInt32(static_cast<int32_t>(v->size()));
        for (const COMBINAZIONE& c : *v) c.Write(w);
    }
    p.palo.carichi.Write(w);
    return w.Take();
}

// A small project: two foundations with one load each, two conditions, one
// combination of each kind.
void ProgettoDiPartenza(Progetto& p, int32_t normativa = NORMATIVA_NTC18) {
    // The counts in datiProgetto are set to match the vectors, so a refusal that keeps the project
    // keeps them in step.
    p.datiProgetto.normativa = normativa;
    p.datiProgetto.modoFondazione = MODO_SUPERFICIALI;
    p.fondazioni.assign(2, cGeometriaSup());
    p.datiProgetto.nFondazioni = 2;
    cCarico c;
    c.N = 500;
    c.CalcolaRisultanti();
    p.fondazioni[0].carichi.Add(c);
    // The load is changed before the pile copy too, so the pile starts with one load on condition
    // index 1.
    c.condizione = 1;
    p.fondazioni[1].carichi.Add(c);
    CONDIZIONE k;
    k.nome.Set("Peso proprio");
    k.psi0 = 0.33;
    p.condizioni.Add(k);
    p.condizioni.Add(k);
    COMBINAZIONE comb;
    comb.AddCondizione(0, 1.0);
    p.combinazioniBase = {comb};
    p.combinazioniCalcolo = {comb};
    p.datiProgetto.nCombinazioniBase = p.datiProgetto.nCombinazioniCalcolo = 1;
    p.palo.carichi.Add(c);
}

// The layout is foundations and conditions, units, one line per foundation (shape word, X, Y, B,
// L, D), then load rows (foundation, condition, N, Tx, Ty, Mx, My, h), both numbers counted from
// 1.
const char* const GeometriaCondizioni =
    "condizioni\n"
    "2 2\n"
    "KN\tCM\n"
    "C 0 0 150 200 100\n"
    "x 300 -50.5 150 150 1e2\n"
    "1 1 100 0 0 100 0 0\n"
    "2 2 50 10 0 0 0 50\n"
    "1 2 +1.5 0 0 0 0 0\n";

// In combination mode each combination opens with a type word and a seismic flag, followed by one
// row per foundation; a strip's L of 10 is dropped.
const char* const GeometriaCombinazioni =
    "COMBINAZIONI 2 2 T M\n"
    "N 0 0 1 10 1.5\n"
    "R 5 0 2 2 1\n"
    "sleq 1\n"
    "1 1 10 0 0 0 0 0\n"
    "2 1 12 0 0 0 0 0\n"
    "SLUA1M1 0\n"
    "1 2 20 0 0 0 0 0\n"
    "2 2 22 0 0 0 0 0\n";

// Pile records carry four values, N, Tx, My and h, and line breaks are only separators, so "SLU96
// 1" may end its line.
const char* const CarichiPalo =
    "combinazioni 2 KIPS INCH\n"
    "SLER 0 100 10 50 12\n"
    "SLU96 1\n"
    "200 20 -50 0\n";

}  // namespace

TEST(TextImport, UnitWordsAndCombinationTypes) {
    // Unit words are matched in any case, and an unknown word gives 0.0, which the import treats
    // as a missing unit.
    EXPECT_EQ(FattoreUnitaForza("kn"), 101.97);
    EXPECT_EQ(FattoreUnitaForza("KIPS"), 453.59243);
    EXPECT_EQ(FattoreUnitaForza("kgf"), 0.0);
    EXPECT_EQ(FattoreUnitaLunghezza("Inch"), 0.0254);
    EXPECT_EQ(FattoreUnitaLunghezza("KM"), 0.0);
    EXPECT_EQ(FattoreUnitaPressione("kPa"), 0.010197);
    EXPECT_EQ(FattoreUnitaPressione("LB/FTQ"), 0.000488243);
    EXPECT_EQ(FattoreUnitaPressione("bar"), 0.0);

    EXPECT_EQ(TipoCombinazioneDaTesto("sleq"), COMB_SLEQ);
    EXPECT_EQ(TipoCombinazioneDaTesto("SLUDA2"), 7);
    // A word alone without its suffix is not a type and gives −1.
    EXPECT_EQ(TipoCombinazioneDaTesto("SLU"), -1);

    struct Caso {
        int32_t normativa, tipo, indice;
    };
    const Caso casi[] = {
        // Under allowable stresses the type itself, up to the last kind a
        // condition holds (a design code lists at most five).
        {0, 4, 4},  {0, 5, -1}, {0, 7, -1}, {0, -1, -1}, {1, 6, 0},  {1, 3, 1}, {1, 1, -1}, {2, 1, 0},
        {2, 2, 1},  {2, 5, 4},  {2, 7, -1}, {3, 7, 0},   {3, 1, 0},  {4, 3, 1}, {4, 2, -1}, {7, 1, -1},
    };
    // As a worked case, {2, 5, 4} maps type 5 under code 2 to index 4, while {2, 7, −1} is out of
    // that code's list.
    for (const Caso& c : casi)
        EXPECT_EQ(IndiceTipoCombinazione(c.tipo, c.normativa), c.indice) << c.normativa << " " << c.tipo;
}

TEST(TextImport, GeometryAndLoadsOfConditionsInKilonewtonAndCentimetres) {
    // Records each message the import asks for, with its text and flags, for the lifetime of this
    // object.
    ScriptedMessageSink sink;
    Progetto p;
    ProgettoDiPartenza(p);
    p.datiProgetto.condizioniComeCombinazioni = 0;
    static int eliminati = 0;
    static int finto = 0;
    // The deleter only counts its calls, so the pointer never reaches a real delete; static
    // storage lets the captureless lambda reach the counter.
    p.tensione = TensionePtr(reinterpret_cast<cTensione*>(&finto), EliminaTensione{[](cTensione*) { ++eliminati; }});
    EXPECT_GT(ImportaGeometriaECarichiTesto(p, GeometriaCondizioni), 0);
    EXPECT_EQ(eliminati, 1);  // the stress object of the old layout is gone
    EXPECT_EQ(p.tensione, nullptr);
    // The geometry import asks exactly one message on success, the confirmation.
    ASSERT_EQ(sink.asked.size(), 1u);
    EXPECT_EQ(sink.asked[0].text, "Importazione effettuata.");

    ASSERT_EQ(p.fondazioni.size(), 2u);
    EXPECT_EQ(p.datiProgetto.nFondazioni, 2);
    const cGeometriaSup& f0 = p.fondazioni[0];
    EXPECT_EQ(f0.nome.Str(), "Fondazione n° 1");
    EXPECT_EQ(f0.forma, FORMA_CIRCOLARE);
    // 150 cm times the CM factor 0.01 gives 1.5 m, so lengths are held in metres.
    EXPECT_DOUBLE_EQ(f0.B, 1.5);
    EXPECT_DOUBLE_EQ(f0.L, 2.0);
    EXPECT_DOUBLE_EQ(f0.D, 1.0);
    EXPECT_EQ(f0.altezza, cGeometriaSup().altezza);  // other fields from a new foundation
    const cGeometriaSup& f1 = p.fondazioni[1];
    EXPECT_EQ(f1.forma, FORMA_CIRCOLARE);  // "x" keeps the previous shape
    EXPECT_DOUBLE_EQ(f1.posizione.x, 3.0);
    // The sign and the decimals carry through: −50.5 cm becomes −0.505.
    EXPECT_DOUBLE_EQ(f1.posizione.y, -0.505);
    EXPECT_DOUBLE_EQ(f1.D, 1.0);

    ASSERT_EQ(f0.carichi.Count(), 2);
    // 100 kN times the kN factor 101.97 gives 10197.
    EXPECT_DOUBLE_EQ(f0.carichi[0].N, 10197);
    // A moment takes both factors: 100 kN·cm × 101.97 × 0.01 = 101.97.
    EXPECT_DOUBLE_EQ(f0.carichi[0].Mx, 101.97);
    // Condition numbers in the file start from 1 and are stored from 0.
    EXPECT_EQ(f0.carichi[0].condizione, 0);
    EXPECT_DOUBLE_EQ(f0.carichi[1].N, 1.5 * 101.97);
    EXPECT_EQ(f0.carichi[1].condizione, 1);
    ASSERT_EQ(f1.carichi.Count(), 2);  // the condition it has no load for gets a zero load
    EXPECT_EQ(f1.carichi[1].condizione, 0);
    EXPECT_EQ(f1.carichi[1].N, 0.0);
    EXPECT_EQ(f1.carichi[1].inclinazione, 90.0);
    // 10 kN gives 1019.7 and 50 cm gives 0.5, so the recomputed resultant MyP is Tx·h = 509.85.
    EXPECT_DOUBLE_EQ(f1.carichi[0].Tx, 1019.7);
    EXPECT_DOUBLE_EQ(f1.carichi[0].h, 0.5);
    EXPECT_DOUBLE_EQ(f1.carichi[0].MyP, 1019.7 * 0.5);  // resultants computed

    // Conditions are rebuilt with numbered names and default values, so the kept project's name
    // and psi0 of 0.33 do not survive.
    ASSERT_EQ(p.condizioni.Count(), 2);
    EXPECT_EQ(p.condizioni[0].nome.Str(), "Condizione n° 1");
    EXPECT_EQ(p.condizioni[1].nome.Str(), "Condizione n° 2");
    EXPECT_EQ(p.condizioni[1].tipo, CONDIZIONE_PERMANENTE);
    EXPECT_EQ(p.condizioni[1].psi0, CONDIZIONE().psi0);
    // A condition file clears both combination lists and their counts.
    EXPECT_TRUE(p.combinazioniBase.empty());
    EXPECT_TRUE(p.combinazioniCalcolo.empty());
    EXPECT_EQ(p.datiProgetto.nCombinazioniCalcolo, 0);
    EXPECT_EQ(p.datiProgetto.condizioniComeCombinazioni, 0);
    EXPECT_EQ(p.datiModificati, 1);
}

TEST(TextImport, GeometryAndLoadsOfCombinationsInTonnesAndMetres) {
    ScriptedMessageSink sink;
    Progetto p;
    ProgettoDiPartenza(p, NORMATIVA_NTC18);
    EXPECT_GT(ImportaGeometriaECarichiTesto(p, GeometriaCombinazioni), 0);
    ASSERT_EQ(p.fondazioni.size(), 2u);
    EXPECT_EQ(p.fondazioni[0].forma, FORMA_NASTRIFORME);
    EXPECT_EQ(p.fondazioni[1].forma, FORMA_RETTANGOLARE);
    EXPECT_DOUBLE_EQ(p.fondazioni[0].L, 1.0);  // a strip is one metre long, whatever the file says
    EXPECT_DOUBLE_EQ(p.fondazioni[1].L, 2.0);
    // 22 T gives 22000, a factor of 1000 per tonne, and foundation 2's second combination lands on
    // condition index 1.
    EXPECT_DOUBLE_EQ(p.fondazioni[1].carichi[1].N, 22000);
    EXPECT_EQ(p.fondazioni[1].carichi[1].condizione, 1);

    ASSERT_EQ(p.condizioni.Count(), 2);
    EXPECT_EQ(p.condizioni[0].nome.Str(), "Combinazione n° 1");
    EXPECT_EQ(p.condizioni[0].tipoCombinazione, 1);  // SLEQ under NTC 2018
    // The seismic flag of the combination's header line goes to its condition.
    EXPECT_EQ(p.condizioni[0].sisma, 1);
    EXPECT_EQ(p.condizioni[1].tipoCombinazione, 0);
    EXPECT_EQ(p.condizioni[1].sisma, 0);

    EXPECT_EQ(p.datiProgetto.condizioniComeCombinazioni, 1);
    ASSERT_EQ(p.datiProgetto.nCombinazioniBase, 2);
    ASSERT_EQ(p.datiProgetto.nCombinazioniCalcolo, 2);
    ASSERT_EQ(p.combinazioniCalcolo.size(), 2u);
    EXPECT_EQ(p.combinazioniCalcolo[0].tipo, COMB_SLEQ);
    EXPECT_EQ(p.combinazioniCalcolo[0].sismica, 1);
    EXPECT_EQ(p.combinazioniCalcolo[1].tipo, COMB_A1M1R3);
    // Each imported combination has its own condition as first term, so combination 2 points to
    // condition index 1.
    EXPECT_EQ(p.combinazioniCalcolo[1].termini[0].x, 1);
    EXPECT_EQ(p.combinazioniBase[1].condizioneComeCombinazione, 1);

    // a file that ends after the unit words: empty structures, still imported
    EXPECT_GT(ImportaGeometriaECarichiTesto(p, "Condizioni 3 2 kg m"), 0);
    // The header alone still resizes the foundation list to 3, and the new foundation stays zeroed
    // and unnamed.
    ASSERT_EQ(p.fondazioni.size(), 3u);
    EXPECT_EQ(p.fondazioni[2].B, 0.0);
    EXPECT_EQ(p.fondazioni[2].nome.Str(), "");
    EXPECT_EQ(p.condizioni.Count(), 2);
    EXPECT_TRUE(sink.Saw("Importazione effettuata."));
}

TEST(TextImport, LoadsOfTheExistingShallowFoundations) {
    ScriptedMessageSink sink;
    Progetto p;
    ProgettoDiPartenza(p, NORMATIVA_NTC08_A1);
    // keep the present loads; condition 3 is new and named, condition 2 is reset
    EXPECT_GT(ImportaCarichiSuperficialiTesto(p,
                                              "CONDIZIONI 2 3 LB FT\n"
                                              "1 3 1000 0 0 0 10 1\n"
                                              "2 2 2000 0 0 0 0 0\n",
                                              0),
              0);
    // Unlike the geometry import, the load imports ask no message when they succeed.
    EXPECT_TRUE(sink.asked.empty());  // no message on success
    ASSERT_EQ(p.condizioni.Count(), 3);
    EXPECT_EQ(p.condizioni[0].nome.Str(), "Peso proprio");
    EXPECT_EQ(p.condizioni[1].nome.Str(), "Condizione n° 2");
    EXPECT_EQ(p.condizioni[1].psi0, CONDIZIONE().psi0);
    EXPECT_EQ(p.condizioni[2].nome.Str(), "Condizione n° 3");
    ASSERT_EQ(p.fondazioni[0].carichi.Count(), 3);  // its load, the imported one, a zero load of condition 2
    // The appended zero load is for condition index 1, the condition this foundation got no row
    // for.
    EXPECT_EQ(p.fondazioni[0].carichi[2].condizione, 1);
    // 1000 LB × 0.00045359243 = 0.45359243 per pound times 1000, and the moment adds the FT
    // factor: 10 × 0.45359243 × 0.3048.
    EXPECT_DOUBLE_EQ(p.fondazioni[0].carichi[1].N, 453.59243);
    EXPECT_DOUBLE_EQ(p.fondazioni[0].carichi[1].My, 10 * 0.45359243 * 0.3048);
    // In condition mode the combinations are cleared even though the present loads are kept.
    EXPECT_TRUE(p.combinazioniCalcolo.empty());
    EXPECT_EQ(p.datiProgetto.nCombinazioniBase, 0);

    // deleting the present loads, in combination mode
    EXPECT_GT(ImportaCarichiSuperficialiTesto(p,
                                              "combinazioni 2 1 kg m\n"
                                              "SLUA2M2 1\n"
                                              "1 1 1 0 0 0 0 0\n"
                                              "2 1 2 0 0 0 0 0\n",
                                              1),
              0);
    // With deletion the condition list is rebuilt from the header alone, so one combination leaves
    // one condition.
    ASSERT_EQ(p.condizioni.Count(), 1);
    EXPECT_EQ(p.condizioni[0].nome.Str(), "Combinazione n° 1");
    EXPECT_EQ(p.condizioni[0].tipoCombinazione, 1);
    // Each foundation keeps only its imported load.
    EXPECT_EQ(p.fondazioni[0].carichi.Count(), 1);
    EXPECT_EQ(p.fondazioni[1].carichi.Count(), 1);
    ASSERT_EQ(p.combinazioniCalcolo.size(), 1u);
    // Under NTC08_A1 SLUA2M2 becomes COMB_A2, and its seismic flag is 1 from the header.
    EXPECT_EQ(p.combinazioniCalcolo[0].tipo, COMB_A2);
    EXPECT_EQ(p.combinazioniCalcolo[0].sismica, 1);
}

TEST(TextImport, LoadsOfThePile) {
    ScriptedMessageSink sink;
    Progetto p;
    ProgettoDiPartenza(p, NORMATIVA_SLU96);
    EXPECT_GT(ImportaCarichiPaliTesto(p, CarichiPalo, 1), 0);
    ASSERT_EQ(p.palo.carichi.Count(), 2);
    const cCarico& c = p.palo.carichi[0];
    // N and Tx take the KIPS factor, My takes KIPS × INCH, and h takes INCH: 12 × 0.0254 = 0.3048.
    EXPECT_DOUBLE_EQ(c.N, 100 * 453.59243);
    EXPECT_DOUBLE_EQ(c.Tx, 10 * 453.59243);
    EXPECT_DOUBLE_EQ(c.My, 50 * 453.59243 * 0.0254);
    EXPECT_DOUBLE_EQ(c.h, 12 * 0.0254);
    // A pile record has no Mx or Ty, so these stay zero.
    EXPECT_EQ(c.Mx, 0);
    EXPECT_EQ(c.Ty, 0);
    EXPECT_EQ(p.palo.carichi[1].condizione, 1);
    ASSERT_EQ(p.condizioni.Count(), 2);
    EXPECT_EQ(p.condizioni[0].tipoCombinazione, 3);  // SLER under code 1
    EXPECT_EQ(p.condizioni[1].tipoCombinazione, 0);  // SLU96
    EXPECT_EQ(p.condizioni[1].sisma, 1);
    ASSERT_EQ(p.combinazioniCalcolo.size(), 2u);
    EXPECT_EQ(p.combinazioniCalcolo[0].tipo, COMB_SLER);
    EXPECT_EQ(p.combinazioniCalcolo[1].tipo, COMB_SLU96);
    EXPECT_EQ(p.fondazioni[0].carichi.Count(), 1);  // the foundations untouched

    // Three conditions with only two complete records: the third condition gets a zero load
    // instead of a refusal.
    EXPECT_GT(ImportaCarichiPaliTesto(p, "CONDIZIONI 3 kN m 1 0 0 0 2 0 0 0", 0), 0);
    EXPECT_EQ(p.palo.carichi.Count(), 5);  // two kept, two imported, a zero load of condition 3
    EXPECT_EQ(p.palo.carichi[4].condizione, 2);
    EXPECT_EQ(p.condizioni.Count(), 3);
    // The condition names are reset to numbered ones even though the loads are kept.
    EXPECT_EQ(p.condizioni[0].nome.Str(), "Condizione n° 1");
}

namespace {
// Every load of the list on an existing condition, and each condition with a load.
void ExpectUnCaricoPerCondizione(const Lista<cCarico>& carichi, int nCondizioni, const std::string& caso) {
    std::vector<int> conta(static_cast<size_t>(nCondizioni), 0);
    for (const cCarico& c : carichi) {
        // The ASSERT guards the index used on the next line; on failure it returns from this
        // helper only.
        ASSERT_TRUE(c.condizione >= 0 && c.condizione < nCondizioni) << caso << " " << c.condizione;
        ++conta[static_cast<size_t>(c.condizione)];
    }
    for (int k = 0; k < nCondizioni; ++k) EXPECT_GE(conta[static_cast<size_t>(k)], 1) << caso << " " << k;
}
}  // namespace

TEST(TextImport, KeptLoadsFollowAShorterOrLongerConditionList) {
    struct Caso {
        bool palo;
        const char* testo;
        int condizioni;
    };
    // The project starts with two conditions and loads on both.
    const Caso casi[] = {
        {false, "CONDIZIONI 2 1 KN M 1 1 5 0 0 0 0 0", 1},
        {false, "CONDIZIONI 2 3 KN M 2 3 5 0 0 0 0 0", 3},
        {true, "CONDIZIONI 1 KN M 5 0 0 0", 1},
        {true, "CONDIZIONI 4 KN M 5 0 0 0", 4},
    };
    for (const Caso& c : casi) {
        ScriptedMessageSink sink;
        Progetto p;
        ProgettoDiPartenza(p);
        // The pile's load moves to condition index 1 and a default load is added, so both lists
        // start with two loads.
        p.palo.carichi[0].condizione = 1;
        p.palo.carichi.Add(cCarico{});
        // Mode 0 keeps the present loads, so the list of conditions must be shortened or
        // lengthened under them without leaving a load on a missing condition.
        ASSERT_GT(c.palo ? ImportaCarichiPaliTesto(p, c.testo, 0) : ImportaCarichiSuperficialiTesto(p, c.testo, 0), 0)
            << c.testo;
        ASSERT_EQ(p.condizioni.Count(), c.condizioni);
        if (c.palo) {
            ExpectUnCaricoPerCondizione(p.palo.carichi, c.condizioni, c.testo);
        } else {
            for (const cGeometriaSup& g : p.fondazioni) ExpectUnCaricoPerCondizione(g.carichi, c.condizioni, c.testo);
            // the kept load of the first foundation is still there
            EXPECT_DOUBLE_EQ(p.fondazioni[0].carichi[0].N, 500);
        }
    }
}

namespace {
// The three imports a text is given to.
enum TipoImport { GEOMETRIA, SUPERFICIALI, PALO };
// Both load imports are called with 1, so any present loads are deleted.
int Importa(Progetto& p, TipoImport tipo, const std::string& testo) {
    switch (tipo) {
    case GEOMETRIA: return ImportaGeometriaECarichiTesto(p, testo);
    case SUPERFICIALI: return ImportaCarichiSuperficialiTesto(p, testo, 1);
    case PALO: return ImportaCarichiPaliTesto(p, testo, 1);
    }
    // Only reached for a value outside the enum, where it returns 0 like a refusal.
    return 0;
}
}  // namespace

TEST(TextImport, MalformedFilesAreRefusedAndLeaveTheProjectAsItWas) {
    struct Caso {
        TipoImport tipo;
        const char* testo;
        const char* messaggio;
    };
    // A shape word of 24 characters stands where the shape letter belongs and must be refused as
    // bad geometry.
    const std::string lunga(24, 'R');
    const std::string conParolaLunga = "CONDIZIONI 1 1 KN M " + lunga + " 0 0 1 1 1";
    // Header counts must be whole positive numbers within bounds, units must be known words, and a
    // decimal comma, "nan" or "1e999" are refused. Foundation or condition numbers of 0 or past
    // the header's count are refused too, as is a shallow header whose foundation count differs
    // from the project's two.
    const Caso casi[] = {
        {GEOMETRIA, "", MsgImportIntestazione},
        {GEOMETRIA, "CONDIZIONI", MsgImportIntestazione},
        {GEOMETRIA, "CONDIZIONI -1 2 KN M", MsgImportIntestazione},
        {GEOMETRIA, "CONDIZIONI 1 -2 KN M", MsgImportIntestazione},
        {GEOMETRIA, "CONDIZIONI 1 999999999 KN M", MsgImportIntestazione},
        {GEOMETRIA, "CONDIZIONI 100000 100000 KN M", MsgImportIntestazione},
        {GEOMETRIA, "COMBINAZIONI 241 2200 KN CM", MsgImportIntestazione},
        {GEOMETRIA, "CONDIZIONI 1.5 2 KN M", MsgImportIntestazione},
        {GEOMETRIA, "COMBINAZIONI 0 2 KN M", MsgImportIntestazione},
        {GEOMETRIA, "CONDIZIONI 1 1 KGF M", MsgImportUnitaForze},
        {GEOMETRIA, "CONDIZIONI 1 1", MsgImportUnitaForze},
        {GEOMETRIA, "CONDIZIONI 1 1 KN", MsgImportUnitaLunghezze},
        {GEOMETRIA, "CONDIZIONI 1 1 KN KM", MsgImportUnitaLunghezze},
        {GEOMETRIA, "CONDIZIONI 1 1 KN M R 0 0 1,5 1 1", MsgImportGeometria},
        {GEOMETRIA, "CONDIZIONI 2 1 KN M R 0 0 1 1 1 R 0 0 1", MsgImportGeometria},
        {GEOMETRIA, conParolaLunga.c_str(), MsgImportGeometria},
        {GEOMETRIA, "CONDIZIONI 1 1 KN M R 0 0 1 1 1 2 1 1 0 0 0 0 0", MsgImportCarichi},
        {GEOMETRIA, "CONDIZIONI 1 1 KN M R 0 0 1 1 1 0 1 1 0 0 0 0 0", MsgImportCarichi},
        {GEOMETRIA, "CONDIZIONI 1 1 KN M R 0 0 1 1 1 1 2 1 0 0 0 0 0", MsgImportCarichi},
        {GEOMETRIA, "CONDIZIONI 1 1 KN M R 0 0 1 1 1 1 0 1 0 0 0 0 0", MsgImportCarichi},
        {GEOMETRIA, "CONDIZIONI 1 1 KN M R 0 0 1 1 1 1 1 1 0 0", MsgImportCarichi},
        {GEOMETRIA, "CONDIZIONI 1 1 KN M R 0 0 1 1 1 1 1 nan 0 0 0 0 0", MsgImportCarichi},
        {GEOMETRIA, "CONDIZIONI 1 1 KN M R 0 0 1 1 1 1 1 1e999 0 0 0 0 0", MsgImportCarichi},
        {GEOMETRIA, "COMBINAZIONI 1 1 KN M R 0 0 1 1 1 SLEQ", MsgImportTipoCombinazione},
        {GEOMETRIA, "COMBINAZIONI 1 1 KN M R 0 0 1 1 1 SLEQ x 1 1 0 0 0 0 0 0", MsgImportTipoCombinazione},
        {SUPERFICIALI, "CONDIZIONI 3 1 KN M", MsgImportNumeroFondazioni},
        {SUPERFICIALI, "CONDIZIONI 2 1 KN M 3 1 1 0 0 0 0 0", MsgImportCarichi},
        {SUPERFICIALI, "CONDIZIONI 2 1 KN M 1 1 1 0 0 0 0 0 2 2 1 0 0 0 0 0", MsgImportCarichi},
        {SUPERFICIALI, "COMBINAZIONI 2 -1 KN M", MsgImportIntestazione},
        {PALO, "CONDIZIONI 1 KN M 1 2 3 4 5 6 7 8", MsgImportCarichi},
        {PALO, "CONDIZIONI 0 KN M 1 2 3 4", MsgImportCarichi},
        {PALO, "CONDIZIONI 2 KN M 1 2 3", MsgImportCarichi},
        {PALO, "COMBINAZIONI 2 KN M SLEQ 0 1 2 3 4 SLEQ", MsgImportTipoCombinazione},
        {PALO, "COMBINAZIONI -2 KN M", MsgImportIntestazione},
        {PALO, "COMBINAZIONI 2 N YARD", MsgImportUnitaLunghezze},
    };
    // Each case starts from a fresh project so that one refusal cannot hide another's changes.
    for (const Caso& c : casi) {
        ScriptedMessageSink sink;
        Progetto p;
        ProgettoDiPartenza(p);
        const std::vector<uint8_t> prima = Istantanea(p);
        const int r = Importa(p, c.tipo, c.testo);
        EXPECT_EQ(r, 0) << c.testo;
        ASSERT_EQ(sink.asked.size(), 1u) << c.testo;
        EXPECT_EQ(sink.asked[0].text, c.messaggio) << c.testo;
        EXPECT_EQ(sink.asked[0].flags, MB_OK);
        // The byte comparison is what shows the refusal changed nothing, not even in part.
        EXPECT_EQ(Istantanea(p), prima) << c.testo;
    }
}

// A value that is finite in the text but not once converted to internal
// units (01e308 times a factor above 1), or a resultant of the load that
// then overflows, is refused with the message of its record, the project
// kept. A value that fits a double but not the range of the load window is
// refused too, with the record, the value and the range; what the window
// takes is taken. A moment's factor is the product of the two (T x MM is 1
// and KN x CM 1.0197: 01e308 fits a double).
TEST(TextImport, ValuesBeyondRangeOnceConvertedAreRefused) {
    // NON_FINITO and FUORI_LIMITI differ only in the message: the bare record message, or the
    // record message followed by the value and its range.
    enum Esito { ACCETTATO, NON_FINITO, FUORI_LIMITI };
    struct Caso {
        TipoImport tipo;
        const char *forza, *lunghezza;
        const char* valori;  // N Tx Ty Mx My h (pile: N Tx My h)
        Esito esito;
    };
    // For example, 01e308 in T grows past the largest double, while in KG, N or LB it stays finite
    // and fails the range check instead.
    const Caso casi[] = {
        // N in every force unit
        {GEOMETRIA, "KG", "M", "01e308 0 0 0 0 0", FUORI_LIMITI},
        {GEOMETRIA, "T", "M", "01e308 0 0 0 0 0", NON_FINITO},
        {GEOMETRIA, "KN", "M", "01e308 0 0 0 0 0", NON_FINITO},
        {GEOMETRIA, "N", "M", "01e308 0 0 0 0 0", FUORI_LIMITI},
        {GEOMETRIA, "MN", "M", "01e308 0 0 0 0 0", NON_FINITO},
        {GEOMETRIA, "LB", "M", "01e308 0 0 0 0 0", FUORI_LIMITI},
        {GEOMETRIA, "KIPS", "M", "01e308 0 0 0 0 0", NON_FINITO},
        {GEOMETRIA, "T", "M", "-01e308 0 0 0 0 0", NON_FINITO},
        // the horizontal forces
        {GEOMETRIA, "T", "CM", "0 01e308 0 0 0 0", NON_FINITO},
        {GEOMETRIA, "MN", "MM", "0 0 01e308 0 0 0", NON_FINITO},
        // the moments, in force x length
        {GEOMETRIA, "T", "MM", "0 0 0 01e308 0 0", FUORI_LIMITI},
        {GEOMETRIA, "T", "CM", "0 0 0 01e308 0 0", NON_FINITO},
        {GEOMETRIA, "KN", "CM", "0 0 0 0 01e308 0", FUORI_LIMITI},
        {GEOMETRIA, "KN", "M", "0 0 0 0 01e308 0", NON_FINITO},
        {GEOMETRIA, "N", "M", "0 0 0 0 01e308 0", FUORI_LIMITI},
        {GEOMETRIA, "LB", "FT", "0 0 0 01e308 0 0", FUORI_LIMITI},
        {GEOMETRIA, "KIPS", "INCH", "0 0 0 0 -01e308 0", NON_FINITO},
        {GEOMETRIA, "KG", "YRD", "0 0 0 0 01e308 0", FUORI_LIMITI},
        // h in every length unit (none above 1)
        {GEOMETRIA, "KG", "M", "0 0 0 0 0 01e308", FUORI_LIMITI},
        {GEOMETRIA, "KG", "YRD", "0 0 0 0 0 01e308", FUORI_LIMITI},
        // resultants: My + Tx h, Mx - Ty h, the horizontal force T
        {GEOMETRIA, "KG", "M", "0 1e150 0 0 0 1e160", NON_FINITO},
        {GEOMETRIA, "KG", "M", "0 0 -1e150 01e308 0 1e160", NON_FINITO},
        {GEOMETRIA, "KG", "M", "0 1e200 0 0 0 0", NON_FINITO},
        {SUPERFICIALI, "T", "M", "01e308 0 0 0 0 0", NON_FINITO},
        {SUPERFICIALI, "KN", "MM", "0 0 0 01e308 0 0", FUORI_LIMITI},
        {PALO, "T", "M", "01e308 0 0 0", NON_FINITO},
        {PALO, "KIPS", "M", "0 01e308 0 0", NON_FINITO},
        {PALO, "T", "MM", "0 0 01e308 0", FUORI_LIMITI},
        {PALO, "MN", "CM", "0 0 01e308 0", NON_FINITO},
        // the edges of the load window's ranges are taken
        {GEOMETRIA, "KG", "M", "1e20 0 0 0 0 0", ACCETTATO},
        {GEOMETRIA, "T", "MM", "0 0 0 -1e20 0 1e9", ACCETTATO},
        {SUPERFICIALI, "KG", "M", "0 -1e20 0 0 1e20 0", ACCETTATO},
        {PALO, "KG", "CM", "0 0 0 1e11", ACCETTATO},
        {PALO, "KG", "M", "-1e20 0 0 0", ACCETTATO},
    };
    for (const Caso& c : casi) {
        const std::string unita = std::string(c.forza) + " " + c.lunghezza + " ";
        std::string testo;
        switch (c.tipo) {
        // One rectangle of 1 m with a load on foundation 1, condition 1.
        case GEOMETRIA: testo = "CONDIZIONI 1 1 " + unita + "R 0 0 1 1 1 1 1 " + c.valori; break;
        // Loads on foundation 2 of the project's two foundations.
        case SUPERFICIALI: testo = "CONDIZIONI 2 1 " + unita + "2 1 " + c.valori; break;
        // One condition with a single four-value pile record.
        case PALO: testo = "CONDIZIONI 1 " + unita + c.valori; break;
        }
        SCOPED_TRACE(testo);
        ScriptedMessageSink sink;
        Progetto p;
        ProgettoDiPartenza(p);
        const std::vector<uint8_t> prima = Istantanea(p);
        const int r = Importa(p, c.tipo, testo);
        if (c.esito != ACCETTATO) {
            EXPECT_EQ(r, 0);
            ASSERT_EQ(sink.asked.size(), 1u);
            const std::string& msg = sink.asked[0].text;
            if (c.esito == NON_FINITO) {
                EXPECT_EQ(msg, MsgImportCarichi);
            } else {
                // rfind at position 0 tests that the message starts with the record message and a
                // line break.
                EXPECT_EQ(msg.rfind(std::string(MsgImportCarichi) + "\n", 0), 0u) << msg;
                EXPECT_NE(msg.find(MsgImportFuoriLimiti), std::string::npos) << msg;
            }
            EXPECT_EQ(Istantanea(p), prima);
            continue;
        }
        EXPECT_GT(r, 0);
        // Only the geometry import confirms success with a message.
        EXPECT_EQ(sink.asked.size(), c.tipo == GEOMETRIA ? 1u : 0u);  // "Importazione effettuata."
        // The imported load is at index 0 of its list: the load imports delete the present loads,
        // and the geometry import builds new foundations.
        const cCarico* letto = c.tipo == PALO           ? p.palo.carichi.Get(0)
                               : c.tipo == SUPERFICIALI ? p.fondazioni.at(1).carichi.Get(0)
                                                        : p.fondazioni.at(0).carichi.Get(0);
        ASSERT_NE(letto, nullptr);
        for (double v : {letto->N, letto->Mx, letto->My, letto->Tx, letto->Ty, letto->h, letto->MxP, letto->MyP,
                         letto->NP, letto->ex, letto->ey, letto->inclinazione, letto->T})
            EXPECT_TRUE(std::isfinite(v)) << v;
        // The value is there, converted.
        const double massimo = std::max({std::fabs(letto->N), std::fabs(letto->Tx), std::fabs(letto->Mx),
                                         std::fabs(letto->My), std::fabs(letto->h)});
        // Every accepted case carries a magnitude of at least 1e9 after conversion; for example, h
        // of 1e11 CM is 1e9 m.
        EXPECT_GE(massimo, 1e9);
    }
}

// A footing or a load no window would take is refused with its own message
// (the record, the value as the file writes it, the range in the file's
// unit) and the project is kept; the edges of each range are taken. So is
// what the windows refuse on "Accetta": a footing with B or L of 0, a
// rectangle whose B exceeds L, a seismic value other than 0 and 1.
TEST(TextImport, NumbersBeyondTheWindowsRangesAreRefusedWithTheirRecord) {
    struct Caso {
        TipoImport tipo;
        const char* testo;
        const char* messaggio;  // null: taken
    };
    const std::string geo = std::string(MsgImportGeometria) + "\n";
    const std::string car = std::string(MsgImportCarichi) + "\n";
    // The value is written as the file gives it, and the range in the file's unit.
    const std::string b1e308 = geo + "Fondazione n° 1: B = 1e+308 M fuori dai limiti ammessi [0..100 M].";
    const std::string d200 = geo + "Fondazione n° 2: D = 200 M fuori dai limiti ammessi [0..100 M].";
    // The range of ±10000 cm is ±100 m, the same limit as in metres.
    const std::string xCm = geo + "Fondazione n° 1: X = -10000.5 cm fuori dai limiti ammessi [-10000..10000 cm].";
    // 328.084 FT is the 100 m limit written in feet.
    const std::string yFt = geo + "Fondazione n° 1: Y = 400 FT fuori dai limiti ammessi [-328.084..328.084 FT].";
    const std::string lNeg = geo + "Fondazione n° 1: L = -0.5 M fuori dai limiti ammessi [0..100 M].";
    const std::string lCerchio = geo + "Fondazione n° 1: L = 101 M fuori dai limiti ammessi [0..100 M].";
    const std::string n = car + "Fondazione n° 1, condizione n° 1: N = 1e+21 KG fuori dai limiti ammessi "
                                "[-1e+20..1e+20 KG].";
    const std::string mx = car + "Fondazione n° 1, combinazione n° 1: Mx = 1e+18 T*M fuori dai limiti ammessi "
                                 "[-1e+17..1e+17 T*M].";
    const std::string hSup = car + "Fondazione n° 2, condizione n° 1: h = -1 M fuori dai limiti ammessi "
                                   "[0..1e+09 M].";
    // The pile's h is limited to 1e11 CM, that is 1e9 m.
    const std::string hPalo = car + "Palo, condizione n° 2: h = 1.5e+11 CM fuori dai limiti ammessi "
                                    "[0..1e+11 CM].";
    const std::string nulli = geo + "Fondazione n° 1: Controllare che B o L siano diversi da zero";
    const std::string bl = geo + "Fondazione n° 2: La lunghezza L non può essere minore della base B (L > B).";
    const std::string tipo = std::string(MsgImportTipoCombinazione) + "\n";
    const std::string sisma2 = tipo + "Tipo di combinazione n° 1: sisma = 2 fuori dai limiti ammessi [0..1].";
    const std::string sismaMeno = tipo + "Tipo di combinazione n° 2: sisma = -1 fuori dai limiti ammessi [0..1].";
    // A circle's L may be 0 but not 101, and a strip's L is not range-checked at all because the
    // strip is stored 1 m long.
    const Caso casi[] = {
        // the footing of B = L = 1e308 m, and each size and place out of its range
        {GEOMETRIA, "CONDIZIONI 1 1 KN M R 0 0 1e308 1e308 1 1 1 100 0 0 0 0 0", b1e308.c_str()},
        {GEOMETRIA, "CONDIZIONI 2 1 KN M R 0 0 1 1 1 C 0 0 1 1 200", d200.c_str()},
        {GEOMETRIA, "CONDIZIONI 1 1 KN cm R -10000.5 0 100 100 100", xCm.c_str()},
        {GEOMETRIA, "CONDIZIONI 1 1 KN FT R 0 400 1 1 1", yFt.c_str()},
        {GEOMETRIA, "CONDIZIONI 1 1 KN M R 0 0 1 -0.5 1", lNeg.c_str()},
        {GEOMETRIA, "CONDIZIONI 1 1 KN M C 0 0 1 101 1", lCerchio.c_str()},
        // the loads
        {GEOMETRIA, "CONDIZIONI 1 1 KG M R 0 0 1 1 1 1 1 1e21 0 0 0 0 0", n.c_str()},
        {GEOMETRIA, "COMBINAZIONI 1 1 T M R 0 0 1 1 1 SLEQ 0 1 1 0 0 0 1e18 0 0", mx.c_str()},
        {SUPERFICIALI, "CONDIZIONI 2 1 KN M 2 1 0 0 0 0 0 -1", hSup.c_str()},
        {PALO, "CONDIZIONI 2 KN CM 0 0 0 0 0 0 0 1.5e11", hPalo.c_str()},
        // what the windows refuse on "Accetta"
        {GEOMETRIA, "CONDIZIONI 1 1 KN cm C 10000 -10000 0 0 0", nulli.c_str()},
        {GEOMETRIA, "CONDIZIONI 1 1 KN M R 0 0 1 0 1", nulli.c_str()},
        {GEOMETRIA, "CONDIZIONI 1 1 KN M N 0 0 0 5 1", nulli.c_str()},
        {GEOMETRIA, "CONDIZIONI 2 1 KN M R 0 0 1 1 1 R 0 0 2 1.5 1", bl.c_str()},
        {GEOMETRIA, "COMBINAZIONI 1 1 KN M R 0 0 1 1 1 SLEQ 2 1 1 0 0 0 0 0 0", sisma2.c_str()},
        {PALO, "COMBINAZIONI 2 KN M SLEQ 0 1 0 0 0 SLER -1 1 0 0 0", sismaMeno.c_str()},
        // the edges, a circle's L and a strip's L, which are not kept, a seismic combination
        {GEOMETRIA, "CONDIZIONI 1 1 KN M R -100 100 100 100 100", nullptr},
        {GEOMETRIA, "CONDIZIONI 1 1 KN cm C 10000 -10000 1 0 0", nullptr},
        {GEOMETRIA, "COMBINAZIONI 1 1 KN M R 0 0 1 1 1 SLEQ 1 1 1 0 0 0 0 0 0", nullptr},
        {GEOMETRIA, "CONDIZIONI 1 1 KN M N 0 0 1 1e308 1", nullptr},
        {PALO, "CONDIZIONI 1 KG M 1e20 -1e20 1e20 1e9", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        ScriptedMessageSink sink;
        Progetto p;
        ProgettoDiPartenza(p);
        const std::vector<uint8_t> prima = Istantanea(p);
        const int r = Importa(p, c.tipo, c.testo);
        // A null message means the text must be taken, either silently or with the confirmation.
        if (!c.messaggio) {
            EXPECT_GT(r, 0);
            EXPECT_TRUE(sink.asked.empty() || sink.asked[0].text == MsgImportEffettuata);
            continue;
        }
        EXPECT_EQ(r, 0);
        ASSERT_EQ(sink.asked.size(), 1u);
        EXPECT_EQ(sink.asked[0].text, c.messaggio);
        EXPECT_EQ(sink.asked[0].flags, MB_OK);
        // A refusal keeps every byte of the project.
        EXPECT_EQ(Istantanea(p), prima);
    }
    // The edges are kept as read; the strip is 1 m long.
    ScriptedMessageSink sink;
    Progetto p;
    // Edge values are stored exactly as read, and the strip's L of 1e308 becomes 1.
    ASSERT_GT(ImportaGeometriaECarichiTesto(p, "CONDIZIONI 2 1 KN M R -100 100 100 100 100 N 0 0 1 1e308 1"), 0);
    EXPECT_EQ(p.fondazioni[0].posizione.x, -100);
    EXPECT_EQ(p.fondazioni[0].posizione.y, 100);
    EXPECT_EQ(p.fondazioni[0].B, 100);
    EXPECT_EQ(p.fondazioni[1].L, 1);
}

TEST(TextImport, ReadsAFileAndRefusesAMissingOne) {
    TempDir tmp("import");
    const fs::path& dir = tmp.Path();
    const fs::path file = dir / "geometria.txt";
    // The temporary stream is flushed and closed at the end of the statement, before the import
    // reads the file.
    std::ofstream(file) << GeometriaCondizioni;

    ScriptedMessageSink sink;
    Progetto p;
    ProgettoDiPartenza(p);
    EXPECT_GT(ImportaGeometriaECarichi(p, file.string()), 0);
    EXPECT_EQ(p.condizioni[0].nome.Str(), "Condizione n° 1");

    const std::vector<uint8_t> prima = Istantanea(p);
    // A missing file is refused with "File inesistente", and the project is kept.
    EXPECT_EQ(ImportaCarichiPali(p, (dir / "manca.txt").string(), 1), 0);
    EXPECT_EQ(sink.asked.back().text, "File inesistente");
    EXPECT_EQ(Istantanea(p), prima);
    // a folder named like the file: the same message, the program goes on
    fs::create_directory(dir / "x.txt");
    // Each of the three file imports treats a folder like a missing file.
    for (int tipo = 0; tipo < 3; ++tipo) {
        sink.asked.clear();
        const std::string cartella = (dir / "x.txt").string();
        const int r = tipo == 0   ? ImportaGeometriaECarichi(p, cartella)
                      : tipo == 1 ? ImportaCarichiSuperficiali(p, cartella, 0)
                                  : ImportaCarichiPali(p, cartella, 0);
        EXPECT_EQ(r, 0);
        ASSERT_EQ(sink.asked.size(), 1u);
        EXPECT_EQ(sink.asked[0].text, "File inesistente");
        EXPECT_EQ(Istantanea(p), prima);
    }
}

TEST(TextImport, MutatedFilesNeverCrashAndARefusalChangesNothing) {
    ScriptedMessageSink sink;
    // A fixed seed makes every run mutate the same texts.
    std::mt19937 rng(20261212);
    // each seed with its import: 0 geometry, 1 shallow loads, 2 pile loads
    const std::pair<std::string, int> semi[] = {{GeometriaCondizioni, 0},
                                                {GeometriaCombinazioni, 0},
                                                {CarichiPalo, 2},
                                                {"CONDIZIONI 2 2 KN M 1 1 1 0 0 0 0 0 2 2 1 0 0 0 0 0", 1},
                                                {"COMBINAZIONI 2 2 KN M SLER 0 1 1 1 0 0 0 0 0 2 2 1 0 0 0 0 0", 1}};
    // Mostly characters the formats use; sizeof − 1 below leaves out the terminating zero.
    const char alfabeto[] = "0123456789 \n\t.-+eE,RNCXKMTSLQ\xE8";
    int accettati = 0, rifiutati = 0;
    for (int iter = 0; iter < 3000; ++iter) {
        const auto& [seme, tipo] = semi[static_cast<size_t>(iter) % std::size(semi)];
        std::string t = seme;
        const int mutazioni = 1 + static_cast<int>(rng() % 4);
        // The empty check keeps rng() % t.size() from dividing by zero once a mutation has removed
        // everything.
        for (int m = 0; m < mutazioni && !t.empty(); ++m) {
            const size_t pos = rng() % t.size();
            switch (rng() % 4) {
            case 0: t.erase(pos, 1 + rng() % 6); break;
            case 1: t[pos] = alfabeto[rng() % (sizeof alfabeto - 1)]; break;
            // An insertion may add any byte value, zero included.
            case 2: t.insert(pos, 1, static_cast<char>(rng() % 256)); break;
            default: t.resize(pos); break;  // truncated
            }
        }
        Progetto p;
        ProgettoDiPartenza(p);
        const std::vector<uint8_t> prima = Istantanea(p);
        const int r = tipo == 0   ? ImportaGeometriaECarichiTesto(p, t)
                      : tipo == 1 ? ImportaCarichiSuperficialiTesto(p, t, iter & 1)
                                  : ImportaCarichiPaliTesto(p, t, iter & 1);
        (r == 0 ? rifiutati : accettati)++;
        // A refusal must leave the snapshot unchanged, and an acceptance must leave the loads,
        // conditions and counts consistent.
        if (r == 0) {
            EXPECT_EQ(Istantanea(p), prima) << t;
        } else {
            // every load names an existing condition, each condition has a load
            if (tipo == 2)
                ExpectUnCaricoPerCondizione(p.palo.carichi, p.condizioni.Count(), t);
            else
                for (const cGeometriaSup& g : p.fondazioni) ExpectUnCaricoPerCondizione(g.carichi, p.condizioni.Count(), t);
            for (const COMBINAZIONE& c : p.combinazioniCalcolo)
                EXPECT_NE(p.condizioni.Get(c.termini[0].x), nullptr) << t;
            // The stored count must follow the resized foundation list.
            EXPECT_EQ(p.datiProgetto.nFondazioni, static_cast<int32_t>(p.fondazioni.size()));
        }
        sink.asked.clear();
    }
    // the mutations reach both outcomes
    EXPECT_GT(accettati, 200);
    // The thresholds show the mutations reach both branches, so neither check is passed vacuously.
    EXPECT_GT(rifiutati, 300);
}

/*
 * Checks the shallow-foundation result records. It covers the 504-byte bearing record and its
 * 496-byte older form, and which settlement methods count as in use. It also checks which slots
 * AllocaCedimenti makes for those methods, and the round trip of a settlement section through
 * ScriviCedimenti and LeggiCedimenti along with the totals it reports. Last, it checks how
 * AzzeraAnalisi discards results. AllocaCedimenti runs before any read or query, because
 * LeggiCedimenti and the queries fill and use the slots it creates. Row tables are sized from a
 * base record by Alloca.
 */
#include <gtest/gtest.h>

#include "RoundTrip.h"
#include "model/AnalysisResults.h"
#include "model/ErrorList.h"
#include "model/Project.h"
#include "model/ShallowOptions.h"
#include "model/Stratum.h"

namespace {

// Builds a stratum list whose settlement methods are the given codes, in order.
Lista<STRATO> StratiConMetodi(std::initializer_list<int> metodi) {
    Lista<STRATO> s;
    for (int m : metodi) {
        STRATO st;
        st.metodoCedimento = m;
        s.Add(st);
    }
    return s;
}

// A base record with two verticals of 3 and 2 sub-layers in strata 0, 0, 1 / 1, 2.
RISCED_BASE BaseDiProva() {
    RISCED_BASE b;
    b.nv = 2;
    b.hCompr = {4.0, 5.0};
    b.nStrati = {2, 2};
    b.nStrisce = {3, 2};
    b.strato = {{0, 0, 1}, {1, 2}};
    b.z = {{0.5, 1.5, 2.5}, {0.5, 1.5}};
    b.DH = {{100, 100, 50}, {100, 200}};
    b.Dsv = {{0.9, 0.7, 0.5}, {0.8, 0.6}};
    return b;
}

} // namespace

// Traced offsets of the 504-byte record: V at 344, Pd at 424, punzonamentoFalda at 488, and Rult3
// at 496 as the last double.
TEST(ShallowResults, BearingRecordSizesAndOldForms) {
    RISULTATO_PORTANZA p;
    p.Pd = 300;
    p.V = 100;
    p.Rult3 = 7;
    p.punzonamentoFalda = 1;
    auto b = BytesOf(p);
    ASSERT_EQ(b.size(), 504u);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 424), 300);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 344), 100);
    EXPECT_EQ(Int32At(b, 488), 1);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 496), 7);
    EXPECT_EQ(BytesOf(ReadBack<RISULTATO_PORTANZA>(b)), b);
    EXPECT_DOUBLE_EQ(p.FsPortanza(), 3.0);
    p.V = 0;
    // With no vertical load and no horizontal force, both ratios are capped at 100.
    EXPECT_DOUBLE_EQ(p.FsPortanza(), 100.0);
    EXPECT_DOUBLE_EQ(p.FsScorrimento(), 100.0);

    // Two records of an old file: 496 bytes each, the horizontal force at 352.
    auto vecchio = Pattern(2 * 496, 5);
    std::vector<RISULTATO_PORTANZA> v;
    BinaryReader r(vecchio);
    // With this fourth argument each record takes 496 bytes, Rult3 stays 0 and forzaOrizzontale is
    // copied from the older field.
    LeggiPortanza(v, r, 2, 20080101);
    EXPECT_EQ(r.Position(), vecchio.size());
    ASSERT_EQ(v.size(), 2u);
    for (const auto& rec : v) {
        EXPECT_EQ(rec.Rult3, 0.0);
        EXPECT_EQ(rec.forzaOrizzontale, rec.forzaOrizzontaleVecchia);
    }
    BinaryReader r2(vecchio);
    // With the other argument a record still takes 496 bytes, but forzaOrizzontale is no longer
    // copied from the older field.
    LeggiPortanza(v, r2, 1, 20180314);
    EXPECT_EQ(r2.Position(), 496u);
    EXPECT_NE(v[0].forzaOrizzontale, v[0].forzaOrizzontaleVecchia);
}

TEST(ShallowResults, MethodsInUseAndAllocatedSlots) {
    OPZCEDIMENTI o;
    o.calcoloCedimenti = 1;
    o.metodoPerStrato = 1;
    auto strati = StratiConMetodi({0, 2, 0, 2, 5});
    auto usati = MetodiCedimentoUsati(o, strati);
    // Per-stratum codes 0 and 2 each count twice, while code 5 is not counted.
    ASSERT_EQ(usati.Count(), 6);
    EXPECT_EQ(usati[0], 2);
    EXPECT_EQ(usati[2], 2);
    EXPECT_EQ(usati[1] + usati[3] + usati[4] + usati[5], 0);  // 5 is never a per-stratum method

    std::vector<RISULTATI_SUP> ris(3);
    // base, edometrico and elastico get one slot per foundation and the other methods get none.
    // Each edometrico points at its own foundation's base record.
    AllocaCedimenti(ris, 2, o.metodo, usati, 0);
    for (const auto& r : ris) {
        EXPECT_EQ(r.base.size(), 2u);
        EXPECT_EQ(r.edometrico.size(), 2u);
        EXPECT_EQ(r.elastico.size(), 2u);
        EXPECT_TRUE(r.edocurva.empty());
        EXPECT_TRUE(r.skempton.empty());
        EXPECT_TRUE(r.schmertmann.empty());
        EXPECT_TRUE(r.burland.empty());
        EXPECT_EQ(r.edometrico[1].base, &r.base[1]);
    }

    // The test-based methods have no base record.
    o.metodoPerStrato = 0;
    for (int m : {4, 5}) {
        o.metodo = m;
        std::vector<RISULTATI_SUP> r2(1);
        AllocaCedimenti(r2, 2, m, MetodiCedimentoUsati(o, strati), 3);
        EXPECT_TRUE(r2[0].base.empty());
        EXPECT_EQ(r2[0].schmertmann.size(), m == 4 ? 2u : 0u);
        EXPECT_EQ(r2[0].burland.size(), m == 5 ? 2u : 0u);
        BinaryWriter w;
        ScriviCedimenti(r2[0], w);
        // With 3 test rows, a method-4 slot writes 3 int32 and five columns of 3 doubles; a
        // method-5 slot writes 136 bytes.
        EXPECT_EQ(w.Size(), m == 4 ? 2u * (4 * 3 + 5 * 8 * 3) : 2u * 136);
    }
    // Method 4 without CPT rows stores nothing.
    std::vector<RISULTATI_SUP> r3(1);
    AllocaCedimenti(r3, 2, 4, MetodiCedimentoUsati(o, strati), 0);
    BinaryWriter w;
    ScriviCedimenti(r3[0], w);
    EXPECT_EQ(w.Size(), 0u);
}

TEST(ShallowResults, SettlementSectionRoundTripsAndQueries) {
    OPZCEDIMENTI o;
    o.metodoPerStrato = 1;
    auto usati = MetodiCedimentoUsati(o, StratiConMetodi({0, 1, 2, 3}));
    std::vector<RISULTATI_SUP> ris(1);
    AllocaCedimenti(ris, 1, 0, usati, 0);
    RISULTATI_SUP& r = ris[0];
    r.base[0] = BaseDiProva();
    r.edometrico[0].Dw.Alloca(r.base[0]);
    r.edometrico[0].Dw.righe = {{1, 2, 4}, {8, 16}};
    std::vector<uint8_t> zeri(1000, 0);
    BinaryReader rz(zeri);
    r.edocurva[0].Read(rz);
    r.elastico[0].Dw.Alloca(r.base[0]);
    r.elastico[0].imp.Alloca(r.base[0]);
    r.elastico[0].imp.righe[0] = {0.1, 0.2, 0.3};
    for (auto& v : r.skempton[0].valori) v.Alloca(r.base[0]);
    r.skempton[0].valori[5].righe[1] = {3, 4};
    r.skempton[0].valori[3].righe[1] = {1, 1};

    // The foundation total sums vertical 0's oedometric rows: 1 + 2 + 4 = 7.
    EXPECT_DOUBLE_EQ(r.CedimentoFondazione(0, 0, 0), 7);
    double w = 0, sp = 0;
    ASSERT_TRUE(r.CedimentoStrato(0, 0, 0, w, &sp, 0));
    // Stratum 0 holds vertical 0's first two sub-layers, 1 + 2 = 3.
    EXPECT_DOUBLE_EQ(w, 3);
    EXPECT_DOUBLE_EQ(sp, 2.0);
    // Stratum 2 has no sub-layer in vertical 0.
    EXPECT_FALSE(r.CedimentoStrato(0, 0, 2, w, &sp, 0));
    EXPECT_FALSE(r.CedimentoStrato(0, 0, 0, w, &sp, 5));  // no such vertical
    double sImp = 0;
    EXPECT_DOUBLE_EQ(r.elastico[0].CedimentoVerticale(sImp, 0), 0);
    // The elastic immediate part sums 0.1 + 0.2 + 0.3, while the zero Dw rows give 0.
    EXPECT_NEAR(sImp, 0.6, 1e-12);
    double wi = 0, wc = 0, wf = 0;
    // Vertical 1's final Skempton values 3 + 4 = 7.
    EXPECT_DOUBLE_EQ(r.skempton[0].CedimentoVerticale(wi, wc, 1), 7);
    // Stratum 2 is vertical 1's second sub-layer: final 4, immediate 1.
    ASSERT_TRUE(r.skempton[0].CedimentoStrato(2, wf, wi, wc, &sp, 1));
    EXPECT_DOUBLE_EQ(wf, 4);
    EXPECT_DOUBLE_EQ(wi, 1);
    EXPECT_DOUBLE_EQ(sp, 2.0);

    BinaryWriter out;
    ScriviCedimenti(r, out);
    auto bytes = out.Take();
    std::vector<RISULTATI_SUP> letti(1);
    AllocaCedimenti(letti, 1, 0, usati, 0);
    BinaryReader in(bytes);
    LeggiCedimenti(letti[0], in);
    EXPECT_EQ(in.Position(), bytes.size());
    BinaryWriter again;
    ScriviCedimenti(letti[0], again);
    EXPECT_EQ(again.Bytes(), bytes);
    // The read section's vertical 1 total is 8 + 16 = 24.
    EXPECT_DOUBLE_EQ(letti[0].CedimentoFondazione(0, 0, 1), 24);

    // A truncated section is a read error, not a crash.
    std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    std::vector<RISULTATI_SUP> rotti(1);
    AllocaCedimenti(rotti, 1, 0, usati, 0);
    BinaryReader rc(corto);
    EXPECT_THROW(LeggiCedimenti(rotti[0], rc), ReadError);
}

TEST(ShallowResults, SchmertmannKeepsHalfOfItsFirstArray) {
    RISCED_SCHMERTMANN s;
    s.Alloca(2);
    s.colonne[0] = {1.5, 2.5};
    s.colonne[5] = {9, 10};
    s.costanti[0] = 3;
    BinaryWriter w;
    s.Write(w);
    // With 2 rows the first column keeps only 4 × 2 bytes, half its doubles, and five full double
    // columns follow.
    ASSERT_EQ(w.Size(), 4u * 2 + 5 * 8 * 2);
    RISCED_SCHMERTMANN l;
    l.Alloca(2);
    BinaryReader r(w.Bytes());
    l.Read(r);
    EXPECT_EQ(l.colonne[0][0], 1.5);  // the 8 bytes kept are the whole first value
    EXPECT_EQ(l.colonne[0][1], 0.0);
    EXPECT_EQ(l.colonne[5][1], 10.0);
    EXPECT_EQ(l.costanti[0], 0.0);
    EXPECT_EQ(BytesOf(RISCED_BURLAND{}).size(), 136u);
}

// Slots made under method 0 must still be freed after metodo becomes 5. The analysis flag, error
// count, error list and chart grids are cleared as well.
TEST(ShallowResults, AzzeraAnalisiFreesWhatWasReadWhateverTheOptionsBecame) {
    ClearErrori();
    Progetto p;
    p.datiProgetto.modoFondazione = 0;
    p.datiProgetto.nFondazioni = 2;
    p.opzCedimenti.metodo = 0;
    p.datiProgetto.analisiEseguita = 1;
    p.datiProgetto.nErrori = 1;
    ErroriAnalisi().AddErrore(1159, 1, 0, 1);
    p.risultati.AllocaSup(3, 1, 1, 0);
    for (auto& r : p.risultati.sup) r.portanza.resize(2);
    AllocaCedimenti(p.risultati.sup, 2, 0, MetodiCedimentoUsati(p.opzCedimenti, p.strati), 0);
    for (auto& r : p.risultati.sup) {
        r.base[0] = BaseDiProva();
        r.edometrico[0].Dw.Alloca(r.base[0]);
    }
    OPZABACHI ab;
    ab.intervalliB = 2;
    p.risultati.abachi.Alloca(ab, true, false);
    // Two B intervals give three grid points.
    EXPECT_EQ(p.risultati.abachi.griglie[0][0].size(), 3u);

    p.opzCedimenti.metodo = 5;  // changed after reading
    AzzeraAnalisi(p);
    EXPECT_EQ(p.datiProgetto.analisiEseguita, 0);
    EXPECT_EQ(p.datiProgetto.nErrori, 0);
    EXPECT_EQ(NumErrori(), 0);
    EXPECT_TRUE(p.risultati.sup.empty());
    EXPECT_TRUE(p.risultati.abachi.griglie[0].empty());
    AzzeraAnalisi(p);  // harmless
    EXPECT_TRUE(p.risultati.sup.empty());

    // Without the analysis-done byte nothing is touched.
    ErroriAnalisi().AddErrore(1159, 1, 0, 1);
    AzzeraAnalisi(p);
    EXPECT_EQ(NumErrori(), 1);
    ClearErrori();
}

// AzzeraAnalisi only empties the shared_ptr list, so a holder outside keeps the pile and its two
// combination results whole and writable.
TEST(ShallowResults, DiscardingPileResultsLeavesAPileInUseAlive) {
    ClearErrori();
    TipoProgramma = 1;
    Progetto p;
    p.datiProgetto.modoFondazione = 1;
    p.datiProgetto.analisiEseguita = 1;
    OPZIONI_PALO opz;
    auto palo = std::make_shared<cWorkPalo>(2, nullptr, &opz, nullptr, nullptr, nullptr, nullptr, nullptr);
    palo->nCombinazioni = 2;
    palo->AllocaRisultati(0, 4);
    p.risultati.pali.push_back(palo);
    p.risultati.nPaliLetti = 1;
    std::shared_ptr<cWorkPalo> inUso = p.risultati.pali[0];  // as a running check holds it
    palo.reset();
    AzzeraAnalisi(p);
    EXPECT_TRUE(p.risultati.pali.empty());
    EXPECT_EQ(p.datiProgetto.analisiEseguita, 0);
    ASSERT_EQ(inUso->risultati.size(), 2u);  // still whole
    inUso->risultati[1].N = 5;
    // After the reset and the emptied list, the outside holder is the last owner.
    EXPECT_EQ(inUso.use_count(), 1);
}

/*
 * Tests of the load, load-condition, psi-table and combination records. They cover how a load
 * derives its moved moments, eccentricities, resultant shear and inclination. They cover how
 * conditions and combinations label themselves for a design code and foundation mode, and how
 * service, partial and material coefficients are chosen. They also check that each record's file
 * form has a fixed byte layout: a record is written, read back and its fields are compared at
 * fixed offsets.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RoundTrip.h"
#include "core/Point.h"
#include "model/Combination.h"
#include "model/DesignFactors.h"
#include "model/GeneralRecord.h"
#include "model/Load.h"
#include "model/LoadCondition.h"
#include "model/PsiTable.h"

// MxP is Mx less Ty·h, 10 − 2·1 = 8. The eccentricity ey is −MxP/NP = −8/100 = −0.08, while ex
// stays 0 because My and Tx are 0. T is the length of (Tx, Ty), and the inclination in degrees is
// 0 when there is no Tx.
TEST(Load, ResultantsMomentsAndEccentricities) {
    cCarico c;
    c.N = 100;
    c.Mx = 10;
    c.Ty = 2;
    c.h = 1;
    c.CalcolaRisultanti();
    EXPECT_DOUBLE_EQ(c.MxP, 8);
    EXPECT_DOUBLE_EQ(c.ey, -0.08);
    EXPECT_DOUBLE_EQ(c.ex, 0);
    EXPECT_DOUBLE_EQ(c.NP, 100);
    EXPECT_DOUBLE_EQ(c.T, 2);
    EXPECT_DOUBLE_EQ(c.inclinazione, 0);

    // My' = My + Tx h, foundation weight added to N, inclination atan(Tx/Ty).
    cCarico d;
    // The vertical resultant is NP = N + pesoFondazione = 80 + 20 = 100, so ex = MyP/NP = (5 +
    // 3·2)/100 = 0.11. T is √(3² + 3²).
    d.N = 80;
    d.pesoFondazione = 20;
    d.My = 5;
    d.Tx = 3;
    d.Ty = 3;
    d.h = 2;
    d.CalcolaRisultanti();
    EXPECT_DOUBLE_EQ(d.MyP, 11);
    EXPECT_DOUBLE_EQ(d.ex, 0.11);
    EXPECT_NEAR(d.inclinazione, 45, 1e-12);
    EXPECT_DOUBLE_EQ(d.T, std::sqrt(18.0));
}

// A foundation weight of −50 cancels N, leaving a vertical resultant of 0. The eccentricities set
// beforehand are then left as they were rather than recomputed. Ty = 0 gives an inclination of 90,
// and T is Tx alone.
TEST(Load, ZeroVerticalKeepsEccentricitiesAndZeroTyGivesNinety) {
    cCarico c;
    c.ex = 0.3;
    c.ey = -0.2;
    c.N = 50;
    c.pesoFondazione = -50;
    c.Mx = 7;
    c.Tx = 4;
    c.CalcolaRisultanti();
    EXPECT_DOUBLE_EQ(c.ex, 0.3);
    EXPECT_DOUBLE_EQ(c.ey, -0.2);
    EXPECT_DOUBLE_EQ(c.inclinazione, 90);
    EXPECT_DOUBLE_EQ(c.T, 4);
}

// A default load starts with inclination 90. Its record is 128 bytes. A patterned buffer read back
// consumes all 128 bytes and writes back unchanged, which pins generato at 120, T at 112 and MxP
// at 56.
TEST(Load, FileFormKeepsEveryByte) {
    cCarico c;
    EXPECT_DOUBLE_EQ(c.inclinazione, 90);
    EXPECT_EQ(BytesOf(c).size(), cCarico::FileSize);
    EXPECT_EQ(cCarico::FileSize, 128u);
    auto bytes = Pattern(128);
    size_t used = 0;
    cCarico r = ReadBack<cCarico>(bytes, &used);
    EXPECT_EQ(used, 128u);
    EXPECT_EQ(BytesOf(r), bytes);
    EXPECT_EQ(r.generato, Int32At(bytes, 120));
    EXPECT_EQ(r.T, DoubleAt(bytes, 112));
    EXPECT_EQ(r.MxP, DoubleAt(bytes, 56));
}

// A default condition is named "Condizione" and is variable. Its 112-byte form holds 1.0 as a
// double at 68 and −1 as an int32 at 100. A patterned buffer read back keeps every byte.
TEST(LoadCondition, FileFormIs112BytesWithTheWholeName) {
    CONDIZIONE c;
    EXPECT_EQ(c.nome.Str(), "Condizione");
    EXPECT_EQ(c.tipo, CONDIZIONE_VARIABILE);
    c.nome.Set("Q");
    auto bytes = BytesOf(c);
    ASSERT_EQ(bytes.size(), 112u);
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, 68), 1.0);
    EXPECT_EQ(Int32At(bytes, 100), -1);
    auto pat = Pattern(112, 3);
    CONDIZIONE r = ReadBack<CONDIZIONE>(pat);
    EXPECT_EQ(BytesOf(r), pat);  // bytes after the name's NUL survive
}

// IsEqual ignores the name and riservato but compares the psi values, so changing psi2 alone makes
// two conditions differ.
TEST(LoadCondition, EqualityTypesAndLabels) {
    CONDIZIONE a, b;
    b.nome.Set("altro");
    b.riservato = 9;
    EXPECT_EQ(a.IsEqual(b), 1);
    b.psi2 = 0.3;
    EXPECT_EQ(a.IsEqual(b), 0);

    struct Case { int32_t codice, kind, tipo; };
    // Each case maps a design code and the condition's tipoCombinazione to the type
    // GetTipoCombinazione returns, with −1 where the pair has none. Negative kinds and the unknown
    // code 9 are included.
    for (Case c : {Case{0, 3, 0}, Case{0, -1, 0}, Case{1, 0, 6}, Case{1, 3, 5}, Case{1, 4, -1}, Case{2, 0, 1},
                   Case{2, 4, 5}, Case{2, 5, -1}, Case{3, 0, 7}, Case{4, 2, 4}, Case{4, -1, -1}, Case{9, 0, -1}}) {
        CONDIZIONE k;
        k.tipoCombinazione = c.kind;
        EXPECT_EQ(k.GetTipoCombinazione(c.codice), c.tipo) << c.codice << " " << c.kind;
    }

    // The labels read a design-data record, so it is initialised first.
    DATIPROGETTO dp;
    dp.Init();
    CONDIZIONE g;
    g.nome.Set("G1");
    g.SetTipo(CONDIZIONE_PERMANENTE);
    g.gruppo = 2;
    EXPECT_EQ(g.GetNomeTipo(dp, true), "PERMANENTE");
    // The description joins the name, the type's initial in brackets when asked for, and " - Ig"
    // with the group. Group 0 drops the group part.
    EXPECT_EQ(g.GetDescrizione(dp, true, true), "G1 (P) - Ig 2");
    EXPECT_EQ(g.GetDescrizione(dp, false, true), "G1 - Ig 2");
    g.gruppo = 0;
    EXPECT_EQ(g.GetDescrizione(dp, true, true), "G1 (P)");

    // With conditions used as combinations, the type label comes from the design code and
    // tipoCombinazione instead of permanent/variable. A seismic condition adds " - Sismica".
    dp.condizioniComeCombinazioni = 1;
    dp.normativa = NORMATIVA_SLU96;
    g.tipoCombinazione = 0;
    EXPECT_EQ(g.GetNomeTipo(dp, true), "SLU96");
    EXPECT_EQ(g.GetDescrizione(dp, true, true), "G1 [SLU96]");
    g.sisma = 1;
    EXPECT_EQ(g.GetNomeTipo(dp, true), "SLU96 - Sismica");
    g.sisma = 0;
    dp.normativa = NORMATIVA_NTC08_A1;
    g.tipoCombinazione = 1;
    EXPECT_EQ(g.GetNomeTipo(dp, true), "GEO - A2-M2-R2");
    // In pile mode the label with the second argument true reads M1. With false it drops the "GEO
    // - " prefix and reads M2.
    dp.modoFondazione = MODO_PALO;
    EXPECT_EQ(g.GetNomeTipo(dp, true), "GEO - A2-M1-R2");
    EXPECT_EQ(g.GetNomeTipo(dp, false), "A2-M2-R2");
    dp.normativa = NORMATIVA_NTC08_A2;
    g.tipoCombinazione = 0;
    EXPECT_EQ(g.GetNomeTipo(dp, true), "STR - A1-M1-R3");
    dp.normativa = NORMATIVA_NTC18;
    EXPECT_EQ(g.GetNomeTipo(dp, true), "A1-M1-R3");
    // A tipoCombinazione the code does not list gives the empty bracket "[ ]".
    g.tipoCombinazione = 7;
    EXPECT_EQ(g.GetNomeTipo(dp, true), "[ ]");
}

// The psi table has 16 rows, each an (x, y, z) triple. Index 15 is the user-defined category, and
// 16, past the end, gets an empty name. SetPsi fills the condition from a row: row 10 gives psi0
// 0.7 and psi2 0.2.
TEST(PsiTable, SixteenCategoriesInOrder) {
    Lista<cPoint3D> t;
    InitTabellaPsi(t);
    ASSERT_EQ(t.Count(), 16);
    EXPECT_DOUBLE_EQ(t[4].x, 1.0);
    EXPECT_DOUBLE_EQ(t[4].y, 0.9);
    EXPECT_DOUBLE_EQ(t[4].z, 0.8);
    EXPECT_DOUBLE_EQ(t[12].x, 0.75);
    EXPECT_DOUBLE_EQ(t[14].y, 0.75);
    EXPECT_EQ(NomeCategoriaPsi(15), "Definita da utente");
    EXPECT_EQ(NomeCategoriaPsi(16), "");
    CONDIZIONE c;
    c.SetPsi(t[10]);
    EXPECT_DOUBLE_EQ(c.psi0, 0.7);
    EXPECT_DOUBLE_EQ(c.psi2, 0.2);
}

namespace {
// Condition 0 is permanent; 1 and 2 are variable by default. The two variable conditions differ in
// psi0 and psi1 but share psi2, so each service type picks values that can be told apart.
Lista<CONDIZIONE> Condizioni() {
    Lista<CONDIZIONE> l;
    CONDIZIONE g;
    g.SetTipo(CONDIZIONE_PERMANENTE);
    CONDIZIONE q1;
    q1.psi0 = 0.7;
    q1.psi1 = 0.5;
    q1.psi2 = 0.3;
    CONDIZIONE q2;
    q2.psi0 = 0.6;
    q2.psi1 = 0.2;
    q2.psi2 = 0.3;
    l.Add(g);
    l.Add(q1);
    l.Add(q2);
    return l;
}
} // namespace

// ImpostaCoeffSLE leaves the permanent term's 1.3 and overwrites the variable terms from psi.
// Frequent gives the leading condition 1 its psi1 (0.5) and the other its psi2 (0.3). Rare gives
// the leader 1.0 and the other its psi0 (0.6). Quasi-permanent gives every variable its psi2. It
// returns 3 here, one for each term.
TEST(Combination, ServiceCoefficientsFromPsi) {
    const Lista<CONDIZIONE> cond = Condizioni();
    struct Case { int32_t tipo; double g, q1, q2; };
    for (Case c : {Case{COMB_SLEF, 1.3, 0.5, 0.3}, Case{COMB_SLER, 1.3, 1.0, 0.6}, Case{COMB_SLEQ, 1.3, 0.3, 0.3}}) {
        COMBINAZIONE k;
        k.tipo = c.tipo;
        k.condizionePrincipale = 1;
        k.AddCondizione(0, 1.3);
        k.AddCondizione(1, 9);
        k.AddCondizione(2, 9);
        EXPECT_EQ(k.ImpostaCoeffSLE(cond), 3);
        EXPECT_DOUBLE_EQ(k.coefficienti[0], c.g);
        EXPECT_DOUBLE_EQ(k.coefficienti[1], c.q1);
        EXPECT_DOUBLE_EQ(k.coefficienti[2], c.q2);
    }
}

// AddCondizione accepts indexes that name no condition. HasCondizione looks only at the terms,
// while HasVariabile looks at the conditions the terms name, so terms 7 and −3 count as neither.
TEST(Combination, TermsAndConditionIndexesOutOfRange) {
    const Lista<CONDIZIONE> cond = Condizioni();
    COMBINAZIONE k;
    k.tipo = COMB_SLEQ;
    k.AddCondizione(0, 1.0);
    k.AddCondizione(7, 2.0);   // names no condition
    k.AddCondizione(-3, 3.0);
    EXPECT_EQ(k.nTermini, 3);
    EXPECT_EQ(k.HasCondizione(7), 1);
    EXPECT_EQ(k.HasCondizione(1), 0);
    EXPECT_EQ(k.HasVariabile(cond), 0);
    k.ImpostaCoeffSLE(cond);   // the unknown conditions keep their coefficients
    EXPECT_DOUBLE_EQ(k.coefficienti[1], 2.0);
    EXPECT_DOUBLE_EQ(k.coefficienti[2], 3.0);
    // Deleting moves the later terms down. A delete that matches no term changes nothing.
    k.DeleteCondizione(0);
    EXPECT_EQ(k.nTermini, 2);
    EXPECT_EQ(k.termini[0].x, 7);
    k.DeleteCondizione(5);     // no such term
    EXPECT_EQ(k.nTermini, 2);
    k.AddCondizione(2, 1.0);
    EXPECT_EQ(k.HasVariabile(cond), 1);

    // A term count larger than the lists (a damaged file) is never used to index them.
    k.nTermini = 40;
    // Termini() bounds the stored count by the list sizes, so 40 gives 3. A term index of 30, past
    // the lists, gives unit partial factors. ImpostaCoeffSLE must also run on the damaged count
    // without reading past the lists.
    EXPECT_EQ(k.Termini(), 3);
    double gG = 0, gQ = 0;
    k.GetCoeffParziali(30, COEFFPARZIALI{}, COEFFPARZIALI{}, gG, gQ);
    EXPECT_DOUBLE_EQ(gG, 1.0);
    EXPECT_DOUBLE_EQ(gQ, 1.0);
    k.ImpostaCoeffSLE(cond);
}

// Term 0 is unfavourable by default, so a seismic A1 combination takes the seismic set's
// unfavourable A1 factors and its tanPhiM1. The unit-weight factor w still comes from the static
// gammaM1 (1.05), not the seismic 7.
TEST(Combination, PartialAndMaterialFactors) {
    COEFFPARZIALI st;
    st.InitStatici();
    COEFFPARZIALI si;
    si.InitSismici();
    si.permSfavA1 = 1.11;
    si.varSfavA1 = 1.22;
    si.tanPhiM1 = 1.33;
    si.gammaM1 = 7;
    st.gammaM1 = 1.05;

    COMBINAZIONE k;
    k.tipo = COMB_A1;
    k.sismica = 1;
    k.AddCondizione(0, 1.0);
    double gG, gQ;
    k.GetCoeffParziali(0, st, si, gG, gQ);
    EXPECT_DOUBLE_EQ(gG, 1.11);
    EXPECT_DOUBLE_EQ(gQ, 1.22);
    double t, c, cu, w;
    k.GetCoeffMateriali(st, si, t, c, cu, w);
    EXPECT_DOUBLE_EQ(t, 1.33);
    EXPECT_DOUBLE_EQ(w, 1.05);  // unit weight always from the static set

    // Marking the term favourable switches to the favourable factors of the chosen type: first A2,
    // then SLU96, where variables use slu96Var.
    k.termini[0].y = 1;  // favourable
    k.sismica = 0;
    k.tipo = COMB_A2;
    k.GetCoeffParziali(0, st, si, gG, gQ);
    EXPECT_DOUBLE_EQ(gG, st.permFavA2);
    EXPECT_DOUBLE_EQ(gQ, st.varFavA2);
    k.tipo = COMB_SLU96;
    k.GetCoeffParziali(0, st, si, gG, gQ);
    EXPECT_DOUBLE_EQ(gG, st.slu96PermFav);
    EXPECT_DOUBLE_EQ(gQ, st.slu96Var);
    // A condition used as a combination takes no partial factors, so both come back as 1.
    k.condizioneComeCombinazione = 1;
    k.GetCoeffParziali(0, st, si, gG, gQ);
    EXPECT_DOUBLE_EQ(gG, 1.0);
    EXPECT_DOUBLE_EQ(gQ, 1.0);
    // A service combination has no material factors: all four are 1, so their product is 1.
    k.tipo = COMB_SLER;
    k.GetCoeffMateriali(st, si, t, c, cu, w);
    EXPECT_DOUBLE_EQ(t * c * cu * w, 1.0);
    EXPECT_TRUE(k.IsEsercizio());
    EXPECT_FALSE(k.IsSLU());
}

// Each case gives type, seismic flag, foundation mode, design code and the expected short label;
// the long form wraps it as " [label]". For GEO, mode and seismic flag pick M1/M2 and R2/R3. The
// code adds or drops the "STR - " prefix, and the unknown type 9 gives an empty label.
TEST(Combination, TypeLabels) {
    DATIPROGETTO dp;
    dp.Init();
    struct Case { int32_t tipo, sismica, modo, codice; const char* label; };
    for (Case c : {Case{0, 0, 0, 4, "TAMM"}, Case{1, 0, 0, 4, "STR - A1-M1-R1"}, Case{2, 0, 1, 4, "GEO - A2-M1-R2"},
                   Case{2, 1, 1, 4, "GEO - A2-M1-R3"}, Case{2, 1, 0, 4, "GEO - A2-M2-R3"},
                   Case{2, 0, 2, 4, "GEO - A2-M2-R2"}, Case{6, 0, 0, 1, "SLU96"}, Case{7, 0, 0, 4, " A1-M1-R3"},
                   Case{7, 0, 0, 3, "STR - A1-M1-R3"}, Case{9, 0, 0, 4, ""}}) {
        COMBINAZIONE k;
        k.tipo = c.tipo;
        k.sismica = c.sismica;
        dp.modoFondazione = c.modo;
        dp.normativa = c.codice;
        EXPECT_EQ(k.GetNomeTipo(dp, false), c.label);
        EXPECT_EQ(k.GetNomeTipo(dp, true), std::string(" [") + c.label + "]");
    }
}

// The file form is a 28-byte head, with the type at 0 and the leading condition at 12. The term
// list follows: a count, then one condition/flag int32 pair per term. The coefficient list comes
// last: a count, then one double per term. Here that is 28 + 4 + 2·8 + 4 + 2·8 = 68 bytes.
TEST(Combination, FileFormCopyAndClear) {
    COMBINAZIONE k;
    k.tipo = COMB_SLEF;
    k.sismica = 1;
    k.condizionePrincipale = 2;
    k.indiceBase = 4;
    k.riservato = 5;
    k.condizioneComeCombinazione = 1;
    k.AddCondizione(3, 1.5);
    k.AddCondizione(1, 0.7);
    k.termini[1].y = 1;
    auto bytes = BytesOf(k);
    ASSERT_EQ(bytes.size(), 28u + 4 + 2 * 8 + 4 + 2 * 8);
    EXPECT_EQ(Int32At(bytes, 0), 2);
    EXPECT_EQ(Int32At(bytes, 12), 2);   // leading condition after the type
    EXPECT_EQ(Int32At(bytes, 28), 2);   // term count of the list
    EXPECT_EQ(Int32At(bytes, 32), 3);
    EXPECT_EQ(Int32At(bytes, 44), 1);   // favourable flag of term 1
    EXPECT_EQ(Int32At(bytes, 48), 2);
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, 52), 1.5);
    COMBINAZIONE r = ReadBack<COMBINAZIONE>(bytes);
    EXPECT_TRUE(r == k);
    EXPECT_EQ(BytesOf(r), bytes);

    // Copy construction copies the lists, so changing the copy leaves k's coefficient at 1.5.
    // Assigning a default record empties the lists, as Clear does on k.
    COMBINAZIONE copia(k);
    EXPECT_TRUE(copia == k);
    copia.coefficienti[0] = 9;  // deep copy
    EXPECT_DOUBLE_EQ(k.coefficienti[0], 1.5);
    copia = COMBINAZIONE{};
    EXPECT_EQ(copia.termini.Count(), 0);
    k.Clear();
    EXPECT_EQ(k.nTermini, 0);
    EXPECT_TRUE(k.termini.IsEmpty());
    EXPECT_TRUE(k.coefficienti.IsEmpty());

    // A truncated record is an error, never a crash.
    bytes.resize(40);
    // Forty bytes end partway through the term list, so ReadBack throws ReadError.
    EXPECT_THROW(ReadBack<COMBINAZIONE>(bytes), ReadError);
}

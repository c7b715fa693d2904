/*
 * Tests how base and calculation combinations are generated under each design code, plus the
 * helpers that compare, delete and renumber them. Descr flattens a combination into one string
 * (type, seismic flag, leading condition, base index, condition*coefficient terms), so whole lists
 * compare at once. ProgettoProva sets the code and the default coefficients, and GQQ adds one
 * permanent and two variable conditions with distinct psi values. CheckCounts confirms that the
 * stored counts match the vectors. Calculation combinations carry base indices, so each test
 * generates the base list first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/CombinationGenerator.h"
#include "model/Project.h"
#include "support/FakeSinks.h"

namespace {

// One line per combination: type, seismic flag, leading condition, base
// index, then condition:coefficient for each term in order.
std::string Descr(const COMBINAZIONE& c) {
    char buf[64];
    // %g prints the shortest form, so 1.0 appears as 1 and 0.6 as 0.6.
    std::snprintf(buf, sizeof buf, "t%d s%d L%d b%d:", c.tipo, c.sismica, c.condizionePrincipale, c.indiceBase);
    std::string s = buf;
    for (int i = 0; i < c.Termini(); ++i) {
        std::snprintf(buf, sizeof buf, " %d*%g", c.termini[i].x, c.coefficienti[i]);
        s += buf;
    }
    return s;
}

std::vector<std::string> Descr(const std::vector<COMBINAZIONE>& v) {
    std::vector<std::string> out;
    for (const COMBINAZIONE& c : v) out.push_back(Descr(c));
    return out;
}

// The defaults are psi 0.7, 0.5 and 0.3 and group 0, which the group test treats as common to
// every group.
CONDIZIONE Cond(int32_t tipo, double psi0 = 0.7, double psi1 = 0.5, double psi2 = 0.3, int32_t gruppo = 0) {
    CONDIZIONE c;
    c.tipo = tipo;
    c.psi0 = psi0;
    c.psi1 = psi1;
    c.psi2 = psi2;
    c.gruppo = gruppo;
    return c;
}

struct ProgettoProva : Progetto {
    explicit ProgettoProva(int32_t normativa) {
        datiProgetto.normativa = normativa;
        coeffStatici.InitStatici();
        coeffSismici.InitSismici();
    }
    // G, Q1 (psi 0.7 0.5 0.3), Q2 (psi 0.6 0.4 0.2)
    ProgettoProva& GQQ() {
        condizioni.Add(Cond(CONDIZIONE_PERMANENTE));
        condizioni.Add(Cond(CONDIZIONE_VARIABILE, 0.7, 0.5, 0.3));
        condizioni.Add(Cond(CONDIZIONE_VARIABILE, 0.6, 0.4, 0.2));
        return *this;
    }
    // A generator that resized a vector without its count, or the reverse, fails here.
    void CheckCounts() const {
        EXPECT_EQ(datiProgetto.nCombinazioniBase, static_cast<int32_t>(combinazioniBase.size()));
        EXPECT_EQ(datiProgetto.nCombinazioniCalcolo, static_cast<int32_t>(combinazioniCalcolo.size()));
    }
};

using V = std::vector<std::string>;

// The calculation combinations of GQQ under the NTC codes with serviceability
// from the conditions: the three ultimate ones, then SLEQ, two SLEF, two SLER.
V GqqEsercizioDaCondizioni() {
    // Ultimate rows put the leading Q at 1 and the other Q at psi0 (Q2 0.6, Q1 0.7). SLEQ puts
    // both at psi2 (0.3, 0.2). SLEF puts the leading Q at psi1 (Q1 0.5, Q2 0.4) and the other at
    // psi2. SLER puts the leading Q at 1 and the other at psi0. All serviceability rows carry L0
    // b0.
    return {
        "t7 s0 L0 b0: 0*1",
        "t7 s0 L1 b1: 0*1 1*1 2*0.6",
        "t7 s0 L2 b2: 0*1 1*0.7 2*1",
        "t3 s0 L0 b0: 0*1 1*0.3 2*0.2",
        "t4 s0 L0 b0: 0*1 1*0.5 2*0.2",
        "t4 s0 L0 b0: 0*1 2*0.4 1*0.3",
        "t5 s0 L0 b0: 0*1 1*1 2*0.6",
        "t5 s0 L0 b0: 0*1 2*1 1*0.7",
    };
}

}  // namespace

TEST(CombinationGenerator, AllowableStressesCombinatorialMethodMakesEverySubset) {
    ProgettoProva p(NORMATIVA_TA);
    p.GQQ();
    OPZGENERAZIONE o;
    // Method 0 builds every subset of the variables, each at the 0.8 coefficient. Two variables
    // give 2² = 4: the empty subset first, then both, then each alone.
    o.Metodo = 0;
    o.CoeffAccidentaliStatico = 0.8;
    EXPECT_EQ(GeneraCombinazioniBase(p, o), 4);
    EXPECT_EQ(Descr(p.combinazioniBase), (V{
                                             "t0 s0 L0 b0: 0*1",
                                             "t0 s0 L0 b1: 0*1 1*0.8 2*0.8",
                                             "t0 s0 L0 b2: 0*1 1*0.8",
                                             "t0 s0 L0 b3: 0*1 2*0.8",
                                         }));
    EXPECT_EQ(o.Metodo, 0);
    // Under this code the calculation combinations are plain copies of the base ones, named TAMM.
    EXPECT_EQ(GeneraCombinazioniCalcolo(p, o), 4);
    EXPECT_EQ(Descr(p.combinazioniCalcolo), Descr(p.combinazioniBase));
    p.CheckCounts();
    EXPECT_FALSE(HasCombinazioniSLE(p));
    EXPECT_TRUE(HasCombinazioniNonSLE(p));
    EXPECT_EQ(p.combinazioniCalcolo[1].GetNomeTipo(p.datiProgetto, false), "TAMM");
}

TEST(CombinationGenerator, AllowableStressesSeismicCopies) {
    ProgettoProva p(NORMATIVA_TA);
    p.GQQ();
    OPZGENERAZIONE o;
    o.CoeffAccidentaliStatico = 0.5;
    o.GeneraSismiche = 1;
    // The seismic copies follow all four statics, 4 + 4 = 8, and their base index continues from
    // 4.
    EXPECT_EQ(GeneraCombinazioniBase(p, o), 8);
    // copies behind the four; method 0 puts every variable term at 1.0
    EXPECT_EQ(Descr(p.combinazioniBase[4]), "t0 s1 L0 b4: 0*1");
    EXPECT_EQ(Descr(p.combinazioniBase[5]), "t0 s1 L0 b5: 0*1 1*1 2*1");
    EXPECT_EQ(Descr(p.combinazioniBase[7]), "t0 s1 L0 b7: 0*1 2*1");

    // method 1 under code 0 keeps the coefficients of the copies
    o.Metodo = 1;
    // Method 1 gives the permanents alone, then one combination per leading variable with the
    // others at psi0, then three seismic copies with the same coefficients: 6.
    EXPECT_EQ(GeneraCombinazioniBase(p, o), 6);
    EXPECT_EQ(Descr(p.combinazioniBase), (V{
                                             "t0 s0 L0 b0: 0*1",
                                             "t0 s0 L1 b1: 0*1 1*1 2*0.6",
                                             "t0 s0 L2 b2: 0*1 1*0.7 2*1",
                                             "t0 s1 L0 b3: 0*1",
                                             "t0 s1 L1 b4: 0*1 1*1 2*0.6",
                                             "t0 s1 L2 b5: 0*1 1*0.7 2*1",
                                         }));
}

TEST(CombinationGenerator, LimitStates1996WithServiceabilityFromUltimate) {
    ProgettoProva p(NORMATIVA_SLU96);
    p.GQQ();
    OPZGENERAZIONE o;  // method 0 asked, 1 forced
    // The code writes method 1 back into the options.
    EXPECT_EQ(GeneraCombinazioniBase(p, o), 3);
    EXPECT_EQ(o.Metodo, 1);
    // First come three SLU96 combinations. Each base led by a variable then adds SLER, SLEF and
    // SLEQ; base 0, led by the permanent, adds none: 3 + 2 × 3 = 9. In base 2's SLEF, Q2 is at
    // psi1 0.4 and Q1 at psi2 0.3.
    EXPECT_EQ(GeneraCombinazioniCalcolo(p, o), 9);
    EXPECT_EQ(Descr(p.combinazioniCalcolo), (V{
                                                "t6 s0 L0 b0: 0*1",
                                                "t6 s0 L1 b1: 0*1 1*1 2*0.6",
                                                "t6 s0 L2 b2: 0*1 1*0.7 2*1",
                                                // from base 1 (leading Q1): SLER, SLEF, SLEQ
                                                "t5 s0 L1 b1: 0*1 1*1 2*0.6",
                                                "t4 s0 L1 b1: 0*1 1*0.5 2*0.2",
                                                "t3 s0 L1 b1: 0*1 1*0.3 2*0.2",
                                                // from base 2 (leading Q2)
                                                "t5 s0 L2 b2: 0*1 1*0.7 2*1",
                                                "t4 s0 L2 b2: 0*1 1*0.3 2*0.4",
                                                "t3 s0 L2 b2: 0*1 1*0.3 2*0.2",
                                            }));
    p.CheckCounts();
    EXPECT_TRUE(HasCombinazioniSLE(p));
    EXPECT_EQ(p.combinazioniCalcolo[0].GetNomeTipo(p.datiProgetto, false), "SLU96");
    EXPECT_EQ(p.combinazioniCalcolo[3].GetNomeTipo(p.datiProgetto, false), "SLER");
    EXPECT_EQ(p.combinazioniCalcolo[4].GetNomeTipo(p.datiProgetto, false), "SLEF");
    EXPECT_EQ(p.combinazioniCalcolo[5].GetNomeTipo(p.datiProgetto, false), "SLEQ");
}

TEST(CombinationGenerator, Ntc2008Approach1EachA1FollowedByItsA2Copy) {
    ProgettoProva p(NORMATIVA_NTC08_A1);
    p.condizioni.Add(Cond(CONDIZIONE_PERMANENTE));
    p.condizioni.Add(Cond(CONDIZIONE_VARIABILE, 0.7, 0.5, 0.3));
    OPZGENERAZIONE o;
    o.GeneraSismiche = 1;
    o.GeneraSLE = 1;
    o.SLEdaSLU = 1;
    o.SismaEsercizio = 1;
    // Two static combinations and their two seismic copies.
    EXPECT_EQ(GeneraCombinazioniBase(p, o), 4);
    // codes 2 to 4 put the variable terms of the seismic copies at psi2
    EXPECT_EQ(Descr(p.combinazioniBase), (V{
                                             "t0 s0 L0 b0: 0*1",
                                             "t0 s0 L1 b1: 0*1 1*1",
                                             "t0 s1 L0 b2: 0*1",
                                             "t0 s1 L1 b3: 0*1 1*0.3",
                                         }));
    // Each base is followed at once by its A2 copy (t1, then t2), giving 8. Base 1 then adds SLER,
    // SLEF and SLEQ, and SismaEsercizio adds one seismic SLEQ: 8 + 3 + 1 = 12.
    EXPECT_EQ(GeneraCombinazioniCalcolo(p, o), 12);
    EXPECT_EQ(Descr(p.combinazioniCalcolo), (V{
                                                "t1 s0 L0 b0: 0*1",
                                                "t2 s0 L0 b0: 0*1",
                                                "t1 s0 L1 b1: 0*1 1*1",
                                                "t2 s0 L1 b1: 0*1 1*1",
                                                "t1 s1 L0 b2: 0*1",
                                                "t2 s1 L0 b2: 0*1",
                                                "t1 s1 L1 b3: 0*1 1*0.3",
                                                "t2 s1 L1 b3: 0*1 1*0.3",
                                                "t5 s0 L1 b1: 0*1 1*1",
                                                "t4 s0 L1 b1: 0*1 1*0.5",
                                                "t3 s0 L1 b1: 0*1 1*0.3",
                                                // seismic copy of the SLEQ, without leading condition
                                                "t3 s1 L-1 b1: 0*1 1*0.3",
                                            }));
    EXPECT_EQ(p.combinazioniCalcolo[0].GetNomeTipo(p.datiProgetto, false), "STR - A1-M1-R1");
    EXPECT_EQ(p.combinazioniCalcolo[1].GetNomeTipo(p.datiProgetto, false), "GEO - A2-M2-R2");
    p.CheckCounts();

    // without the A2M2 option no copies
    o.GeneraA2M2 = 0;
    o.GeneraSLE = 0;
    // The default options produced the A2 copies; with them and serviceability off, only the four
    // A1 combinations remain.
    EXPECT_EQ(GeneraCombinazioniCalcolo(p, o), 4);
}

TEST(CombinationGenerator, Ntc2008Approach2ServiceabilityFromConditionsWithSeismicCopies) {
    ProgettoProva p(NORMATIVA_NTC08_A2);
    p.GQQ();
    OPZGENERAZIONE o;
    o.SLEdaSLU = 0;
    o.SismaEsercizio = 1;
    GeneraCombinazioniBase(p, o);
    // The eight rows of GqqEsercizioDaCondizioni come first. SismaEsercizio then adds a seismic
    // copy of each of the five serviceability rows, every variable at psi2 and each row's term
    // order kept: 8 + 5 = 13.
    EXPECT_EQ(GeneraCombinazioniCalcolo(p, o), 13);
    V atteso = GqqEsercizioDaCondizioni();
    atteso.insert(atteso.end(), {
                                    "t3 s1 L0 b0: 0*1 1*0.3 2*0.2",
                                    "t4 s1 L0 b0: 0*1 1*0.3 2*0.2",
                                    "t4 s1 L0 b0: 0*1 2*0.2 1*0.3",
                                    "t5 s1 L0 b0: 0*1 1*0.3 2*0.2",
                                    "t5 s1 L0 b0: 0*1 2*0.2 1*0.3",
                                });
    EXPECT_EQ(Descr(p.combinazioniCalcolo), atteso);
    EXPECT_EQ(p.combinazioniCalcolo[0].GetNomeTipo(p.datiProgetto, false), "STR - A1-M1-R3");
}

TEST(CombinationGenerator, Ntc2018ServiceabilityFromConditions) {
    ProgettoProva p(NORMATIVA_NTC18);
    p.GQQ();
    OPZGENERAZIONE o;
    o.SLEdaSLU = 0;
    EXPECT_EQ(GeneraCombinazioniBase(p, o), 3);
    EXPECT_EQ(o.Metodo, 1);
    // Three ultimate combinations plus five serviceability ones built from the conditions.
    EXPECT_EQ(GeneraCombinazioniCalcolo(p, o), 8);
    EXPECT_EQ(Descr(p.combinazioniCalcolo), GqqEsercizioDaCondizioni());
    // Under NTC 2018 the name starts with a space and has no STR or GEO prefix.
    EXPECT_EQ(p.combinazioniCalcolo[0].GetNomeTipo(p.datiProgetto, false), " A1-M1-R3");

    // no variable condition: one SLEF and one SLER of the permanents
    ProgettoProva q(NORMATIVA_NTC18);
    q.condizioni.Add(Cond(CONDIZIONE_PERMANENTE));
    q.condizioni.Add(Cond(CONDIZIONE_PERMANENTE));
    EXPECT_EQ(GeneraCombinazioniBase(q, o), 1);
    // With no variable condition there is one base combination, and one each of SLEQ, SLEF and
    // SLER, all the permanents at 1: 1 + 3 = 4.
    EXPECT_EQ(GeneraCombinazioniCalcolo(q, o), 4);
    EXPECT_EQ(Descr(q.combinazioniCalcolo), (V{
                                                "t7 s0 L0 b0: 0*1 1*1",
                                                "t3 s0 L0 b0: 0*1 1*1",
                                                "t4 s0 L0 b0: 0*1 1*1",
                                                "t5 s0 L0 b0: 0*1 1*1",
                                            }));
}

TEST(CombinationGenerator, NullTermsAndEmptyCombinationsAreRemoved) {
    ProgettoProva p(NORMATIVA_NTC18);
    p.condizioni.Add(Cond(CONDIZIONE_VARIABILE, 0.0, 0.5, 0.0));
    p.condizioni.Add(Cond(CONDIZIONE_VARIABILE, 0.6, 0.4, 0.0));
    OPZGENERAZIONE o;  // serviceability from the ultimate combinations
    // There is no permanent condition. Q1 leads with Q2 at psi0 0.6; then Q2 leads, and Q1's psi0
    // of 0 drops its term.
    EXPECT_EQ(GeneraCombinazioniBase(p, o), 2);
    // Each base gives SLER and SLEF, and base 0's SLEF keeps only Q1 at psi1 0.5 because Q2's psi2
    // is 0. Every SLEQ term has psi2 0, so both empty SLEQ go: 2 + 2 × 2 = 6.
    EXPECT_EQ(GeneraCombinazioniCalcolo(p, o), 6);
    // Q1 leading: psi0 of Q2 stays, Q1 at psi0 = 0 goes; both SLEQ are empty
    EXPECT_EQ(Descr(p.combinazioniCalcolo), (V{
                                                "t7 s0 L0 b0: 0*1 1*0.6",
                                                "t7 s0 L1 b1: 1*1",
                                                "t5 s0 L0 b0: 0*1 1*0.6",
                                                "t4 s0 L0 b0: 0*0.5",
                                                "t5 s0 L1 b1: 1*1",
                                                "t4 s0 L1 b1: 1*0.4",
                                            }));
    p.CheckCounts();
}

TEST(CombinationGenerator, OnlyPermanentConditionsAndNoConditions) {
    ProgettoProva p(NORMATIVA_TA);
    p.condizioni.Add(Cond(CONDIZIONE_PERMANENTE));
    p.condizioni.Add(Cond(CONDIZIONE_PERMANENTE));
    p.condizioni.Add(Cond(5));  // neither permanent nor variable: skipped
    OPZGENERAZIONE o;
    o.GeneraSismiche = 1;
    // The type-5 condition gets no term; the two permanents give one combination and its seismic
    // copy.
    EXPECT_EQ(GeneraCombinazioniBase(p, o), 2);
    EXPECT_EQ(Descr(p.combinazioniBase), (V{"t0 s0 L0 b0: 0*1 1*1", "t0 s1 L0 b1: 0*1 1*1"}));

    ProgettoProva vuoto(NORMATIVA_NTC18);
    // With no conditions nothing is generated, and both counts stay 0.
    EXPECT_EQ(GeneraCombinazioniBase(vuoto, o), 0);
    EXPECT_EQ(GeneraCombinazioniCalcolo(vuoto, o), 0);
    vuoto.CheckCounts();
}

TEST(CombinationGenerator, GroupsCombineWithCommonConditionsAndDuplicatesGo) {
    ProgettoProva p(NORMATIVA_NTC18);
    p.condizioni.Add(Cond(CONDIZIONE_PERMANENTE, 1, 1, 1, 3));     // 0 G, common though grouped
    p.condizioni.Add(Cond(CONDIZIONE_VARIABILE, 0.7, 0.5, 0.3, 1));  // 1 group 1
    p.condizioni.Add(Cond(CONDIZIONE_VARIABILE, 0.6, 0.5, 0.3, 2));  // 2 group 2
    p.condizioni.Add(Cond(CONDIZIONE_VARIABILE, 0.5, 0.5, 0.3, 1));  // 3 group 1
    p.condizioni.Add(Cond(CONDIZIONE_VARIABILE, 0.4, 0.5, 0.2, 0));  // 4 common
    OPZGENERAZIONE o;
    o.SoloStessoGruppo = 1;
    o.GeneraSismiche = 1;
    // No combinations appear for group 3, which holds only the permanent. Group 1 keeps 6 once the
    // duplicate seismic copies go, and group 2 adds 3: 9.
    EXPECT_EQ(GeneraCombinazioniBase(p, o), 9);
    EXPECT_EQ(Descr(p.combinazioniBase), (V{
                                             // group 1 with G and Q4, then its seismic copies
                                             "t0 s0 L0 b0: 0*1",
                                             "t0 s0 L1 b1: 0*1 1*1 3*0.5 4*0.4",
                                             "t0 s0 L3 b2: 0*1 1*0.7 3*1 4*0.4",
                                             "t0 s0 L4 b3: 0*1 1*0.7 3*0.5 4*1",
                                             "t0 s1 L0 b4: 0*1",
                                             // with every variable at psi2 the three copies are
                                             // equal: the later two went
                                             "t0 s1 L1 b5: 0*1 1*0.3 3*0.3 4*0.2",
                                             // group 2: its [G], seismic [G] and second seismic
                                             // copy were equal to earlier ones
                                             "t0 s0 L2 b6: 0*1 2*1 4*0.4",
                                             "t0 s0 L4 b7: 0*1 2*0.6 4*1",
                                             "t0 s1 L2 b8: 0*1 2*0.3 4*0.2",
                                         }));
    std::vector<int> uguali;
    // After generation no two base combinations are equal.
    EXPECT_EQ(FindCombinazioniBaseUguali(p, uguali), 0);
}

TEST(CombinationGenerator, EqualityIgnoresTermOrderAndListsLaterMembersDescending) {
    COMBINAZIONE a, b, c;
    a.AddCondizione(0, 1.0);
    a.AddCondizione(1, 0.7);
    b.AddCondizione(1, 0.7 + 1e-10);
    b.AddCondizione(0, 1.0);
    c.AddCondizione(1, 0.7);
    c.AddCondizione(2, 1.0);
    // Terms match by condition in any order, and coefficients within a small tolerance: 0.7 equals
    // 0.7 + 1e-10.
    EXPECT_TRUE(CombinazioniBaseUguali(a, b));
    EXPECT_FALSE(CombinazioniBaseUguali(a, c));
    b.sismica = 1;
    // A different seismic flag alone makes two combinations unequal.
    EXPECT_FALSE(CombinazioniBaseUguali(a, b));
    b.sismica = 0;

    ProgettoProva p(NORMATIVA_NTC18);
    p.GQQ();
    p.combinazioniBase = {a, c, b, a, c};
    p.datiProgetto.nCombinazioniBase = 5;
    std::vector<int> uguali;
    // Indices 2 and 3 equal 0, and 4 equals 1. They come highest first, so deleting in that order
    // never shifts an index still to be deleted.
    EXPECT_EQ(FindCombinazioniBaseUguali(p, uguali), 3);
    EXPECT_EQ(uguali, (std::vector<int>{4, 3, 2}));
    // Each deletion also lowers the stored count: 5 → 2.
    for (int i : uguali) DeleteCombinazione(i, p.datiProgetto.nCombinazioniBase, p.combinazioniBase);
    EXPECT_EQ(p.datiProgetto.nCombinazioniBase, 2);

    // calculation combinations compare the coefficients times their factors:
    // 1.0 x gammaG 1.3 of A1 against 1.3 x 1.0 of a TAMM copy differ by type only
    COMBINAZIONE x, y;
    x.tipo = y.tipo = COMB_A1;
    x.AddCondizione(0, 1.0);
    y.AddCondizione(0, 1.0);
    EXPECT_TRUE(CombinazioniCalcoloUguali(p, x, y));
    y.tipo = COMB_A2;  // gammaG 1.0
    // Under A2 gammaG is 1.0, so 1.0 × 1.0 differs from A1's 1.0 × 1.3.
    EXPECT_FALSE(CombinazioniCalcoloUguali(p, x, y));
    y.tipo = COMB_A1;
    y.coefficienti[0] = 1.3;
    // 1.3 × 1.3 = 1.69 against 1.0 × 1.3: same type, different products.
    EXPECT_FALSE(CombinazioniCalcoloUguali(p, x, y));
    p.combinazioniCalcolo = {x, x, y};
    // Only the second x repeats an earlier entry; y differs from both.
    EXPECT_EQ(FindCombinazioniUguali(p, uguali), 1);
    EXPECT_EQ(uguali, (std::vector<int>{1}));
}

TEST(CombinationGenerator, ConditionsAsCombinations) {
    ProgettoProva p(NORMATIVA_NTC08_A1);
    p.GQQ();
    p.condizioni[0].tipoCombinazione = 1;  // SLUA2M2 under code 2
    p.condizioni[0].sisma = 1;
    p.condizioni[1].tipoCombinazione = 9;  // no type under code 2: the default
    OPZGENERAZIONE o;
    o.CondizioniComeCombinazioni = 1;

    // One combination per condition, each a single term at 1.
    EXPECT_EQ(GeneraCombinazioniBase(p, o), 3);
    EXPECT_EQ(GeneraCombinazioniCalcolo(p, o), 3);
    // the project flag off: every type the code's default, no seismic flag
    EXPECT_EQ(Descr(p.combinazioniCalcolo), (V{"t1 s0 L0 b0: 0*1", "t1 s0 L0 b0: 1*1", "t1 s0 L0 b0: 2*1"}));
    EXPECT_EQ(p.combinazioniCalcolo[2].condizioneComeCombinazione, 1);

    p.datiProgetto.condizioniComeCombinazioni = 1;
    EXPECT_EQ(GeneraCombinazioniCalcolo(p, o), 3);
    // With the project flag on, condition 0's own type and seismic flag apply (t2 s1). Condition
    // 1's type 9 is not valid for this code and falls back to the default t1.
    EXPECT_EQ(Descr(p.combinazioniCalcolo), (V{"t2 s1 L0 b0: 0*1", "t1 s0 L0 b0: 1*1", "t1 s0 L0 b0: 2*1"}));
    // The default generation options follow the project flag.
    EXPECT_EQ(OpzioniGenerazioneDefault(p.datiProgetto).CondizioniComeCombinazioni, 1);
    p.CheckCounts();
}

TEST(CombinationGenerator, CombinatorialMethodRefusesTooManyVariableConditions) {
    ScriptedMessageSink sink;
    ProgettoProva p(NORMATIVA_TA);
    p.condizioni.Add(Cond(CONDIZIONE_PERMANENTE));
    OPZGENERAZIONE o;
    EXPECT_EQ(GeneraCombinazioniBase(p, o), 1);
    for (int i = 0; i < 21; ++i) p.condizioni.Add(Cond(CONDIZIONE_VARIABILE));
    // 21 variables are refused by the combinatorial method: one message, and the count and list
    // stay at 1.
    EXPECT_EQ(GeneraCombinazioniBase(p, o), 1);  // refused, the old ones kept
    ASSERT_EQ(sink.asked.size(), 1u);
    EXPECT_TRUE(sink.Saw("Troppe condizioni variabili"));
    EXPECT_EQ(p.combinazioniBase.size(), 1u);

    // the probabilistic method has no such limit
    o.Metodo = 1;
    // The permanents alone plus one combination per leading variable: 1 + 21 = 22.
    EXPECT_EQ(GeneraCombinazioniBase(p, o), 22);
    // ten variables combinatorially: 1 + 1023
    ProgettoProva q(NORMATIVA_TA);
    q.condizioni.Add(Cond(CONDIZIONE_PERMANENTE));
    for (int i = 0; i < 10; ++i) q.condizioni.Add(Cond(CONDIZIONE_VARIABILE));
    o.Metodo = 0;
    // 2^10 = 1024 subsets, the empty one included, and no new message, so ten variables are within
    // the limit.
    EXPECT_EQ(GeneraCombinazioniBase(q, o), 1024);
    EXPECT_EQ(sink.asked.size(), 1u);
}

TEST(CombinationGenerator, RemovingAConditionRenumbersTheTerms) {
    ProgettoProva p(NORMATIVA_TA);
    p.GQQ();
    OPZGENERAZIONE o;
    GeneraCombinazioniBase(p, o);
    GeneraCombinazioniCalcolo(p, o);
    // Terms on condition 1 go and terms on condition 2 become 1. Every variable coefficient prints
    // as 1 under the default options.
    EliminaCondizioneDaCombinazioni(p, 1);
    EXPECT_EQ(Descr(p.combinazioniBase), (V{
                                             "t0 s0 L0 b0: 0*1",
                                             "t0 s0 L0 b1: 0*1 1*1",
                                             "t0 s0 L0 b2: 0*1",
                                             "t0 s0 L0 b3: 0*1 1*1",
                                         }));
    EXPECT_EQ(Descr(p.combinazioniCalcolo), Descr(p.combinazioniBase));
    // the last term of a combination
    EliminaCondizioneDaCombinazioni(p, 1);
    // Removing base 3's last variable term leaves one term, and the count and both arrays shrink
    // together.
    EXPECT_EQ(p.combinazioniBase[3].nTermini, 1);
    EXPECT_EQ(p.combinazioniBase[3].termini.Count(), 1);
    EXPECT_EQ(p.combinazioniBase[3].coefficienti.Count(), 1);
    EliminaCondizioneDaCombinazioni(p, 0);
    // Removing the only remaining term leaves an empty combination in place; the combination
    // itself is not deleted.
    EXPECT_EQ(p.combinazioniBase[0].nTermini, 0);
    EXPECT_TRUE(p.combinazioniBase[0].termini.IsEmpty());
}

TEST(CombinationGenerator, DeleteAndResizeKeepCountAndArrayTogether) {
    std::vector<COMBINAZIONE> v;
    int32_t n = 0;
    // Deleting from an empty list returns 0 and changes nothing.
    EXPECT_EQ(DeleteCombinazione(0, n, v), 0);
    ResizeCombinazioni(v, n, 3);
    n = 3;
    // New entries start with leading condition 0.
    EXPECT_EQ(v[2].condizionePrincipale, 0);
    v[1].AddCondizione(4, 1.0);
    // The return value is the index for a forward scan to resume from. It is i - 1 after removing
    // the last entry and i when entries follow (deleting 0 of two returns 0).
    EXPECT_EQ(DeleteCombinazione(2, n, v), 1);  // the last: continue from i - 1
    EXPECT_EQ(DeleteCombinazione(0, n, v), 0);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(v[0].termini[0].x, 4);
    // Removes term 0 of combination 0; the next call, with an index past the list, has no effect.
    DeleteCondizioneCombinazione(0, 0, v);
    DeleteCondizioneCombinazione(5, 0, v);  // no such combination
    EXPECT_EQ(v[0].nTermini, 0);
    // Deleting the only entry returns -1, empties the vector and sets the count to 0.
    EXPECT_EQ(DeleteCombinazione(0, n, v), -1);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(v.empty());
}

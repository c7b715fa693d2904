// The pile result details window: title and type suffix, the values of the
// design-code classes, the grey states of the factor and reinforcement groups,
// the combination buttons, and the opener that "Risultati palo" calls.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "controls/PileResultsOpener.h"
#include "core/DrawDevice.h"
#include "core/Units.h"
#include "model/Combination.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "results/ComandiRisultati.h"
#include "results/TfrmDettagliPalo.h"
#include "support/PileBearingCases.h"
#include "support/ResultFixtures.h"
#include "support/qt/RenderWindow.h"

namespace {

// Looks up a label by object name; a missing one fails the test without stopping it and reads as
// an empty string.
std::string Testo(const QWidget& w, const char* nome) {
    const QLabel* l = w.findChild<QLabel*>(nome);
    EXPECT_NE(l, nullptr) << nome;
    return l ? l->text().toStdString() : std::string();
}
// These helpers dereference findChild unchecked, so the named widget must exist; a missing
// "colore" property reads as 0 through toInt.
bool Nascosta(const QWidget& w, const char* nome) { return w.findChild<QWidget*>(nome)->isHidden(); }
int Colore(const QWidget& w, const char* nome) { return w.findChild<QWidget*>(nome)->property("colore").toInt(); }
int ColoreTitolo(const QWidget& w, const char* gruppo) {
    return w.findChild<QGroupBox*>(gruppo)->property("coloreTitolo").toInt();
}

// w is declared after p, so it is destroyed first, before the project holding the pile it was
// built on.
struct Finestra {
    std::unique_ptr<Progetto> p;
    std::unique_ptr<TfrmDettagliPalo> w;
    cWorkPalo& Palo() { return *p->risultati.pali[0]; }
};

// The change is applied to the first pile before the window is built, so the window starts from
// the changed values; the count passed is the pile's results at that moment, and gamma T is 1.3,
// 1.6, 1.3.
Finestra Apri(int classe, std::vector<int32_t> tipi, int metodo = 3,
              const std::function<void(cWorkPalo&)>& cambia = {}) {
    OpzioniFixture o;
    o.combinazioni = std::move(tipi);
    Finestra f;
    f.p = ProgettoPaloFixture(o);
    if (cambia) cambia(f.Palo());
    f.w = std::make_unique<TfrmDettagliPalo>(nullptr, 52, f.Palo(), metodo,
                                             static_cast<int>(f.Palo().risultati.size()),
                                             std::array<double, 3>{1.3, 1.6, 1.3}, classe);
    // With delete-on-close off a close cannot delete the window, so the unique_ptr stays its only
    // owner.
    f.w->setAttribute(Qt::WA_DeleteOnClose, false);
    return f;
}

// 12 bars of 16 mm on top and 8 of 14 mm below, changing at depth y (0: one reinforcement only).
std::function<void(cWorkPalo&)> DueArmature(double y) {
    return [y](cWorkPalo& p) {
        p.armatura.nFerriSup = 12;
        p.armatura.diametroFerriSup = 16;
        p.armatura.nFerriInf = 8;
        p.armatura.diametroFerriInf = 14;
        p.armatura.profonditaCambio = y;
    };
}

// A real mouse click through QTest on the tool button of that object name.
void Click(TfrmDettagliPalo& w, const char* bottone) {
    QTest::mouseClick(w.findChild<QToolButton*>(bottone), Qt::LeftButton);
}

}  // namespace

// After stepping to the second combination the title gains a suffix chosen by the code class and
// the combination's type; class 0 and COMB_TAMM get none, and the caption reads the 1-based
// number.
TEST(DettagliPalo, TitleCarriesTheCombinationAndItsTypeForTheNewerCodes) {
    struct Caso {
        int classe;
        int32_t tipo;
        const char* atteso;
    };
    const Caso casi[] = {
        {1, COMB_SLEF, "Dettagli risultati palo [comb 2] SLE - Frequente"},
        {2, COMB_A1M1R3, "Dettagli risultati palo [comb 2] SLU A1-M1-R3"},
        {1, COMB_A1M1R3, "Dettagli risultati palo [comb 2] SLU - Approccio 2"},
        {1, COMB_A2, "Dettagli risultati palo [comb 2] SLU - A2-M1"},
        {1, COMB_TAMM, "Dettagli risultati palo [comb 2]"},
        {0, COMB_SLEF, "Dettagli risultati palo [comb 2]"},
    };
    for (const Caso& c : casi) {
        // The first combination is always COMB_A1, so the opening title carries the A1 suffix
        // except under class 0.
        Finestra f = Apri(c.classe, {COMB_A1, c.tipo});
        EXPECT_EQ(f.w->windowTitle().toStdString(), c.classe == 0 ? "Dettagli risultati palo [comb 1]"
                                                                   : "Dettagli risultati palo [comb 1] SLU - A1-M1");
        Click(*f.w, "sbcombsucc");
        EXPECT_EQ(f.w->windowTitle().toStdString(), c.atteso);
        EXPECT_EQ(f.w->findChild<QLabel*>("pcombCaption")->text().toStdString(), "2");
    }
}

// Class 0 with allowable-stress combinations labels the values Pa, Pp and Pl and hides the min and
// mean rows.
TEST(DettagliPalo, AllowableStressCodesShowTheMeanValuesOnly) {
    Finestra f = Apri(0, {COMB_TAMM, COMB_TAMM});
    EXPECT_EQ(Testo(*f.w, "Label7"), "Pa =");
    EXPECT_EQ(Testo(*f.w, "Label1"), "Pp =");
    EXPECT_EQ(Testo(*f.w, "Label3"), "Pl =");
    EXPECT_EQ(Testo(*f.w, "Label32"), FormatValueUnit(60000, FORZA1, 0));
    EXPECT_EQ(Testo(*f.w, "Label33"), FormatValueUnit(90000, FORZA1, 0));
    EXPECT_EQ(Testo(*f.w, "Label38"), FormatValueUnit(150000, FORZA1, 0));
    EXPECT_EQ(Testo(*f.w, "Label35"), FormatValueUnit(130000, FORZA1, 0));
    for (const char* n : {"Label2", "Label4", "Label36", "Label37"}) EXPECT_TRUE(Nascosta(*f.w, n)) << n;
    EXPECT_FALSE(Nascosta(*f.w, "Label6"));
    // The transverse capacity is divided by the required safety factor of the options (2.0).
    EXPECT_EQ(Testo(*f.w, "Label46"), FormatValueUnit(20000, FORZA1, 0));
}

// Class 1 shows Pd with minimum and mean capacities, and hides the Label6 row and Label38.
TEST(DettagliPalo, LimitStateCodesShowMinimaAndMeans) {
    Finestra f = Apri(1, {COMB_A1, COMB_SLEF});
    EXPECT_EQ(Testo(*f.w, "Label7"), "Pd =");
    EXPECT_EQ(Testo(*f.w, "Label1"), "Pp min =");
    EXPECT_EQ(Testo(*f.w, "Label32"), FormatValueUnit(50000, FORZA1, 0));
    EXPECT_EQ(Testo(*f.w, "Label2"), "Pp med =");
    EXPECT_EQ(Testo(*f.w, "Label36"), FormatValueUnit(60000, FORZA1, 0));
    EXPECT_EQ(Testo(*f.w, "Label3"), "Pl min =");
    EXPECT_EQ(Testo(*f.w, "Label33"), FormatValueUnit(80000, FORZA1, 0));
    EXPECT_TRUE(Nascosta(*f.w, "Label6"));
    EXPECT_TRUE(Nascosta(*f.w, "Label38"));
    // Type A1 divides the transverse capacity by gamma T of R1.
    EXPECT_EQ(Testo(*f.w, "Label46"), FormatValueUnit(40000 / 1.3, FORZA1, 0));
    EXPECT_EQ(Testo(*f.w, "Label55"), FormatValueUnit(0, LUNG2, 3));
}

// Combination 1 fails both checks and is red; combination 2 has no load, reads 100 on both ratios
// and turns both black again.
TEST(DettagliPalo, RatiosTurnRedBelowTheLoadAndBlackAgainOnAPassingCombination) {
    Finestra f = Apri(1, {COMB_A1, COMB_A1}, 3, [](cWorkPalo& p) {
        p.risultati[0].N = 200000;          // above the design value 130000
        p.risultati[0].T1 = {50000, 0};     // above 40000 / 1.3
        p.risultati[1].N = 0;               // no load: ratio 100
        p.risultati[1].T1 = {0, 0};
    });
    EXPECT_EQ(Colore(*f.w, "Label41"), static_cast<int>(clRed));
    EXPECT_EQ(Colore(*f.w, "Label49"), static_cast<int>(clRed));
    // The bearing ratio is the design value over the axial load: 130000 / 200000 = 0.65, below 1.
    EXPECT_EQ(Testo(*f.w, "Label41"), FormatValue(130000.0 / 200000.0, UDIM, 2));
    Click(*f.w, "sbcombsucc");
    EXPECT_EQ(Colore(*f.w, "Label41"), static_cast<int>(clBlack));
    EXPECT_EQ(Colore(*f.w, "Label49"), static_cast<int>(clBlack));
    EXPECT_EQ(Testo(*f.w, "Label41"), FormatValue(100, UDIM, 2));
    EXPECT_EQ(Testo(*f.w, "Label49"), FormatValue(100, UDIM, 2));
}

// Methods 6, 7 and 8 read "--" for the four bearing factors with a grey group title; method 2
// shows the first value of Nc and a maroon title.
TEST(DettagliPalo, MethodsOnInSituTestsHaveNoBearingFactors) {
    for (int metodo : {6, 7, 8}) {
        Finestra f = Apri(1, {COMB_A1}, metodo);
        for (const char* n : {"Label42", "Label43", "Label44", "Label45"}) EXPECT_EQ(Testo(*f.w, n), "--");
        EXPECT_EQ(ColoreTitolo(*f.w, "GroupBox2"), static_cast<int>(clGray));
    }
    Finestra f = Apri(1, {COMB_A1}, 2, [](cWorkPalo& p) { p.Nc = {30.5, 12}; });
    EXPECT_EQ(Testo(*f.w, "Label42"), FormatValue(30.5, UDIM, 2));
    EXPECT_EQ(ColoreTitolo(*f.w, "GroupBox2"), static_cast<int>(clMaroon));
}

// One reinforcement leaves the second group grey and empty; a split at 6 fills it with 8 bars of
// 14 mm and a navy title carrying the depth; a tube section hides the bar labels and disables both
// groups.
TEST(DettagliPalo, ReinforcementGroupsFollowTheSplitAndTheSection) {
    Finestra unico = Apri(1, {COMB_A1}, 3, DueArmature(0));
    EXPECT_EQ(Testo(*unico.w, "Label23"), "12");
    EXPECT_EQ(Testo(*unico.w, "Label25"), "16");
    EXPECT_EQ(ColoreTitolo(*unico.w, "GroupBox6"), static_cast<int>(clGray));
    EXPECT_EQ(Colore(*unico.w, "Label20"), static_cast<int>(clGray));
    for (const char* n : {"Label19", "Label21", "Label52", "Label53"}) EXPECT_EQ(Testo(*unico.w, n), "") << n;

    Finestra due = Apri(1, {COMB_A1}, 3, DueArmature(6));
    EXPECT_EQ(Testo(*due.w, "Label19"), "8");
    EXPECT_EQ(Testo(*due.w, "Label21"), "14");
    EXPECT_EQ(due.w->findChild<QGroupBox*>("GroupBox6")->title().toStdString(),
              "Armatura palo (secondo tratto)  - y = " + FormatValue(6, LUNG1, 2) + " ");
    EXPECT_EQ(ColoreTitolo(*due.w, "GroupBox6"), static_cast<int>(clNavy));

    Finestra tubo = Apri(1, {COMB_A1}, 3, [](cWorkPalo& p) { p.tipoSezione = SEZIONE_TUBO; });
    for (const char* n : {"Label18", "Label23", "Label25", "Label50", "Label51", "Label52", "lb_area", "lb_MuSez"})
        EXPECT_TRUE(Nascosta(*tubo.w, n)) << n;
    for (const char* g : {"GroupBox5", "GroupBox6"}) {
        EXPECT_FALSE(tubo.w->findChild<QGroupBox*>(g)->isEnabled());
        EXPECT_EQ(ColoreTitolo(*tubo.w, g), static_cast<int>(clGray));
    }
}

// A base diameter of 40 against the fixture's 60 shows Dmax with both diameters and Label56;
// without it the label reads "D =" and Label56 is hidden.
TEST(DettagliPalo, TaperedPileShowsBothDiameters) {
    Finestra f = Apri(1, {COMB_A1}, 3, [](cWorkPalo& p) { p.diametroBase = 40; });
    EXPECT_EQ(Testo(*f.w, "Label12"), "Dmax = ");
    EXPECT_EQ(Testo(*f.w, "Label31"), FormatValueUnit(60, LUNG2, 2));
    EXPECT_EQ(Testo(*f.w, "Label57"), FormatValueUnit(40, LUNG2, 2));
    EXPECT_FALSE(Nascosta(*f.w, "Label56"));
    Finestra prisma = Apri(1, {COMB_A1});
    EXPECT_TRUE(Nascosta(*prisma.w, "Label56"));
    EXPECT_EQ(Testo(*prisma.w, "Label12"), "D =");
}

// Stepping back from the first of three combinations wraps to index 2 and stepping on from there
// wraps to 0; with one combination the buttons' panel is hidden.
TEST(DettagliPalo, CombinationButtonsWrapAndOneCombinationHidesThem) {
    Finestra f = Apri(1, {COMB_A1, COMB_SLEQ, COMB_SLER});
    EXPECT_FALSE(f.w->findChild<QWidget*>("pcomb")->isHidden());
    Click(*f.w, "sbcombprec");
    EXPECT_EQ(f.w->Combinazione(), 2);
    EXPECT_EQ(Testo(*f.w, "Label39"), FormatValueUnit(70000 * 2.0, FORZA1, 0));
    Click(*f.w, "sbcombsucc");
    EXPECT_EQ(f.w->Combinazione(), 0);
    EXPECT_EQ(f.w->windowTitle().toStdString(), "Dettagli risultati palo [comb 1] SLU - A1-M1");

    Finestra uno = Apri(1, {COMB_A1});
    EXPECT_TRUE(uno.w->findChild<QWidget*>("pcomb")->isHidden());
}

// The opener that RegistraComandiRisultati installs builds the window on the current project's
// pile named by the request, and returns null for a pile that does not exist.
TEST(DettagliPalo, TheInstalledOpenerShowsTheFirstPileOfTheProject) {
    RegistraComandiRisultati();
    ASSERT_TRUE(ApriDettagliPaloInstallato());
    auto fixture = ProgettoPaloFixture();
    // The current project's pile list is swapped for the fixture's and put back at the end.
    const auto salvati = ProgettoCorrente().risultati.pali;
    ProgettoCorrente().risultati.pali = fixture->risultati.pali;
    RichiestaDettagliPalo r;
    r.tipoRisultato = 2;
    r.nCombinazioni = 2;
    // Method 7, so the bearing factors read "--" as for the other in-situ methods.
    r.metodo = 7;
    std::unique_ptr<QWidget> w(ApriDettagliPaloInstallato()(nullptr, r));
    ASSERT_NE(w, nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(w->windowTitle().toStdString(), "Dettagli risultati palo [comb 1] SLU - A1-M1");
    EXPECT_EQ(Testo(*w, "Label42"), "--");
    RenderWindow(w.get(), "dettagli_palo.png");

    r.palo = 3;  // no such pile
    EXPECT_EQ(ApriDettagliPaloInstallato()(nullptr, r), nullptr);
    ProgettoCorrente().risultati.pali = salvati;
}

// The window was built counting three combinations; shrinking the records to two afterwards leaves
// the third without data, where each value reads "---".
TEST(DettagliPalo, ACombinationWithoutRecordsReadsDashes) {
    // The project counts three combinations, the pile holds results for two.
    Finestra f = Apri(1, {COMB_A1, COMB_SLER, COMB_SLEQ});
    f.Palo().risultati.resize(2);
    f.Palo().risultatiTerreno.resize(2);
    Click(*f.w, "sbcombprec");
    EXPECT_EQ(f.w->Combinazione(), 2);
    for (const char* n : {"Label32", "Label35", "Label39", "Label41", "Label46", "Label49", "Label54", "Label55"})
        EXPECT_EQ(Testo(*f.w, n), "---") << n;
    // Label30 keeps reading 12 on the combination without records.
    EXPECT_EQ(Testo(*f.w, "Label30"), FormatValueUnit(12, LUNG1, 2));
    Click(*f.w, "sbcombsucc");
    EXPECT_EQ(Testo(*f.w, "Label39"), FormatValueUnit(70000, FORZA1, 0));
}

// Under class 1 the design value is the smaller of mean and minimum, so 1180 over the load of 1190
// fails red either way round; class 0 uses the mean alone, and 1500 / 1190 passes black; NaN,
// infinity and 1e308 always fail.
TEST(DettagliPalo, TheDesignValueIsTheSmallerOneAndAFailingRatioIsRed) {
    struct Caso {
        int classe;
        int32_t tipo;
        double media, minima, Pd;
        int colore;
    };
    const Caso casi[] = {
        {1, COMB_A1, 1200, 1180, 1180, static_cast<int>(clRed)},
        {1, COMB_A1, 1180, 1200, 1180, static_cast<int>(clRed)},
        {0, COMB_TAMM, 1500, 0, 1500, static_cast<int>(clBlack)},  // only the mean value is filled
        // A damaged capacity is no value and no pass.
        {0, COMB_TAMM, std::numeric_limits<double>::quiet_NaN(), 0, std::numeric_limits<double>::quiet_NaN(),
         static_cast<int>(clRed)},
        {0, COMB_TAMM, std::numeric_limits<double>::infinity(), 0, std::numeric_limits<double>::infinity(),
         static_cast<int>(clRed)},
        {0, COMB_TAMM, 1e308, 0, 1e308, static_cast<int>(clRed)},
    };
    for (const Caso& c : casi) {
        Finestra f = Apri(c.classe, {c.tipo}, 3, [&](cWorkPalo& p) {
            // Pair 3 holds the mean and then the minimum capacity.
            p.risultati[0].coppie[3] = {c.media, c.minima};
            p.risultati[0].N = 1190;
        });
        EXPECT_EQ(Testo(*f.w, "Label35"), FormatValueUnit(c.Pd, FORZA1, 0)) << c.media;
        EXPECT_EQ(Testo(*f.w, "Label41"), FormatValue(c.Pd / 1190, UDIM, 2)) << c.media;
        EXPECT_EQ(Colore(*f.w, "Label41"), c.colore) << c.media;
    }
    // The area of each stretch's bars, whatever the split depth.
    Finestra due = Apri(1, {COMB_A1}, 3, DueArmature(6));
    // Bar area is n·π·d²/4 with the diameter in cm: 12·π·1.6²/4 is about 24.13, and 8·π·1.4²/4
    // about 12.32.
    EXPECT_EQ(Testo(*due.w, "Label50"), FormatValueUnit(12 * 3.14159265358979 * 1.6 * 1.6 / 4, AREA, 2));
    EXPECT_EQ(Testo(*due.w, "Label52"), FormatValueUnit(8 * 3.14159265358979 * 1.4 * 1.4 / 4, AREA, 2));
}

// The bearing ratio is judged as the report judges it, for every sign of
// the design value and of the axial load: red exactly on a failed check.
TEST(DettagliPalo, BearingRatioIsJudgedAsTheReportJudgesIt) {
    // Each shared case gives a design value, an axial load and whether the check passes; the shown
    // ratio is |Pd / N| whenever the load is not zero.
    for (const CasoPortanzaPalo& c : CasiPortanzaPalo) {
        SCOPED_TRACE(c.nome);
        Finestra f = Apri(1, {COMB_A1}, 3, [&](cWorkPalo& p) {
            p.risultati[0].coppie[3] = {c.Pd, c.Pd};
            p.risultati[0].N = c.N;
        });
        EXPECT_EQ(Colore(*f.w, "Label41"), static_cast<int>(c.passa ? clBlack : clRed));
        if (c.N != 0) {
            EXPECT_EQ(Testo(*f.w, "Label41"), FormatValue(std::fabs(c.Pd / c.N), UDIM, 2));
        }
    }
}

// A transverse factor of 0 (a damaged file under the allowable-stress code,
// gamma T of 0 under the newer codes) gives no design resistance: Td and the
// ratio read "--" in black (the check is not done), never an undivided or
// infinite capacity that would read as a pass; the next combination with a
// factor shows its values again.
TEST(DettagliPalo, AZeroTransverseFactorShowsDashesUnmarked) {
    // A transverse factor of 0 arrives either as fsTrasversale under class 0 or as the first gamma
    // T under class 1.
    struct Caso { int classe; int32_t tipo; double fs; std::array<double, 3> gammaT; };
    const Caso casi[] = {
        {0, COMB_TAMM, 0, {1.3, 1.6, 1.3}},
        {1, COMB_A1, 2, {0, 1.6, 1.3}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.classe);
        OpzioniFixture o;
        o.combinazioni = {c.tipo, COMB_A2};
        auto p = ProgettoPaloFixture(o);
        p->opzPalo.fsTrasversale = c.fs;
        cWorkPalo& palo = *p->risultati.pali[0];
        // The pile reads its options through this pointer, so pointing it at the changed options
        // is what brings the zero factor to the window.
        palo.opzPalo = &p->opzPalo;
        // A horizontal action of 50000, so the action still shows while Td and the ratio read
        // dashes.
        palo.risultati[0].T1 = {50000, 0};
        TfrmDettagliPalo w(nullptr, 52, palo, 3, static_cast<int>(palo.risultati.size()), c.gammaT, c.classe);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_EQ(Testo(w, "Label46"), "--");
        EXPECT_EQ(Testo(w, "Label49"), "--");
        EXPECT_EQ(Colore(w, "Label49"), static_cast<int>(clBlack));
        EXPECT_EQ(Testo(w, "Label48"), FormatValueUnit(50000, FORZA1, 0));
        RenderWindow(&w, c.classe == 0 ? "dettagli_palo_fattore_nullo.png" : "dettagli_palo_gammaT_nullo.png");
        if (c.classe == 1) {
            Click(w, "sbcombsucc");  // A2: gamma T of R2
            // The second gamma T applies: 40000 / 1.6 = 25000.
            EXPECT_EQ(Testo(w, "Label46"), FormatValueUnit(40000 / 1.6, FORZA1, 0));
        }
    }
}

// A damaged action is no pass: the bearing ratio of an axial force that
// cannot be shown and the transverse ratio of a horizontal one are red,
// never the ratio of no load; a damaged value from the minimum resistances
// is never passed over for the mean one.
TEST(DettagliPalo, DamagedActionsAndMinimaAreNeverAPass) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Each damaged value is tried both as the action and as the minimum resistance.
    for (double d : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e308}) {
        SCOPED_TRACE(d);
        Finestra f = Apri(1, {COMB_A1}, 3, [&](cWorkPalo& p) {
            // Valid capacities, 4000 mean and 3000 minimum, so only the damaged action can make
            // the checks fail.
            p.risultati[0].coppie[3] = {4000, 3000};
            p.risultati[0].N = d;
            p.risultati[0].T1 = {d, 0};
        });
        EXPECT_EQ(Colore(*f.w, "Label41"), static_cast<int>(clRed));
        EXPECT_EQ(Testo(*f.w, "Label49"), "--");
        EXPECT_EQ(Colore(*f.w, "Label49"), static_cast<int>(clRed));

        Finestra m = Apri(1, {COMB_A1}, 3, [&](cWorkPalo& p) {
            // The minimum is damaged: the design value shown is that damaged minimum, never the
            // valid mean of 4000.
            p.risultati[0].coppie[3] = {4000, d};
            p.risultati[0].N = 1000;
        });
        EXPECT_EQ(Testo(*m.w, "Label35"), FormatValueUnit(d, FORZA1, 0));  // "--"
        EXPECT_EQ(Colore(*m.w, "Label41"), static_cast<int>(clRed));
    }
}

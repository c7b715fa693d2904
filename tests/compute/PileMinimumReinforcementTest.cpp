// Minimum reinforcement rules of a pile: the boundary values, the design-code
// selector and the message of a breach.
#include <gtest/gtest.h>

#include "compute/PileMinimumReinforcement.h"
#include "model/GeneralRecord.h"
#include "model/WorkPalo.h"
#include "support/FakeSinks.h"

namespace {

// D 100 cm: 0.3 % is 0.003 pi 10000 / 4 = 23.56 cm2, exactly 30 bars of
// 10 mm; stirrups 8 mm at 8 bar diameters (8 cm).
ARMATURA_MINIMA_PALO AlLimite(int normativa) {
    ARMATURA_MINIMA_PALO p;
    p.tipoSezione = 1;
    p.normativa = normativa;
    p.diametro = 100;
    p.nFerri = 30;
    p.diametroFerri = 10;
    p.diametroStaffe = 8;
    p.passoStaffe = 8;
    return p;
}

}  // namespace

// Design codes 0, 2 and 3 all accept the exact boundary pile. All three flags come back as 0,
// overwriting the -1 they start with.
TEST(CheckArmaturaMinima, BoundaryValuesPass) {
    for (int codice : {0, 2, 3}) {
        int a = -1, b = -1, c = -1;
        EXPECT_EQ(CheckArmaturaMinima(AlLimite(codice), a, b, c), 0) << codice;
        EXPECT_EQ(a + b + c, 0);
    }
    // 16 mm bars at 12.8 cm.
    ARMATURA_MINIMA_PALO p = AlLimite(0);
    // 8 × 16 mm = 12.8 cm is exactly the spacing limit. Thirty bars of 16 mm are well above 0.3 %.
    p.diametroFerri = 16;
    p.passoStaffe = 12.8;
    int a, b, c;
    EXPECT_EQ(CheckArmaturaMinima(p, a, b, c), 0);
}

TEST(CheckArmaturaMinima, BreachesByDesignCode) {
    // Each value lies just past its limit. 29 bars of 10 mm give about 22.78 cm2, short of 23.56;
    // the stirrup is 7.9 mm, under 8; the spacing is 8.01 cm, over 8.
    ARMATURA_MINIMA_PALO p = AlLimite(0);
    p.nFerri = 29;
    p.diametroStaffe = 7.9;
    p.passoStaffe = 8.01;
    struct Caso {
        int normativa, tipo, n, a, b, c;
    } casi[] = {
        {0, 1, 3, 1, 1, 1}, {3, 1, 3, 1, 1, 1}, {2, 1, 1, 1, 0, 0},
        {1, 1, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0}, {3, 3, 0, 0, 0, 0},
    };
    for (const Caso& k : casi) {
        p.normativa = k.normativa;
        p.tipoSezione = k.tipo;
        int a = -1, b = -1, c = -1;
        EXPECT_EQ(CheckArmaturaMinima(p, a, b, c), k.n) << k.normativa << " " << k.tipo;
        EXPECT_EQ(a, k.a);
        EXPECT_EQ(b, k.b);
        EXPECT_EQ(c, k.c);
    }
}

TEST(ControllaArmaturePalo, ShowsTheBreachesThroughTheMessageSink) {
    ScriptedMessageSink messaggi;
    DATIPROGETTO progetto;
    progetto.Init();
    ARMATURA_MINIMA_PALO p = AlLimite(0);
    // Twenty bars of 10 mm give about 15.7 cm2, under 23.56, and a spacing of 20 exceeds 8 × 1 cm.
    // That makes two breaches in a single box.
    p.nFerri = 20;
    p.passoStaffe = 20;
    // No results yet: nothing checked.
    EXPECT_EQ(ControllaArmaturePalo(progetto, p), 0);
    EXPECT_TRUE(messaggi.asked.empty());
    // Checks run only once the project records an executed analysis.
    progetto.analisiEseguita = 1;
    EXPECT_EQ(ControllaArmaturePalo(progetto, p), 2);
    ASSERT_EQ(messaggi.asked.size(), 1u);
    EXPECT_EQ(messaggi.asked[0].caption, "Check palo");
    EXPECT_EQ(messaggi.asked[0].text,
              "Le armature del palo non soddisfano i minimi richiesti dalla normativa adottata:\n \n"
              "- percentuale di armatura inferiore allo 0.3%\n"
              "- passo delle staffe maggiore di 8 volte il diametro delle barre logitudinali");
    // A pile within the rules shows nothing.
    EXPECT_EQ(ControllaArmaturePalo(progetto, AlLimite(0)), 0);
    EXPECT_EQ(messaggi.asked.size(), 1u);
}

namespace {
// These globals capture what the installed findings window receives.
std::string rilieviCaption;
std::vector<std::string> rilieviRighe;
void RegistraRilievi(const std::string& caption, const std::vector<std::string>& righe) {
    rilieviCaption = caption;
    rilieviRighe = righe;
}
}  // namespace

TEST(ControllaArmaturePalo, InstalledWindowReceivesOneLinePerFinding) {
    ScriptedMessageSink messaggi;
    // While a window is installed, findings go to it instead of a message box. It is removed again
    // right after the call.
    SetMostraRilievi(&RegistraRilievi);
    DATIPROGETTO progetto;
    progetto.Init();
    progetto.analisiEseguita = 1;
    ARMATURA_MINIMA_PALO p = AlLimite(0);
    // Only the 6 mm stirrups breach here, so the window gets the heading, a blank line and one
    // finding.
    p.diametroStaffe = 6;
    EXPECT_EQ(ControllaArmaturePalo(progetto, p), 1);
    SetMostraRilievi(nullptr);
    EXPECT_TRUE(messaggi.asked.empty());  // no box besides the window
    EXPECT_EQ(rilieviCaption, "Check palo");
    EXPECT_EQ(rilieviRighe,
              (std::vector<std::string>{"Le armature del palo non soddisfano i minimi richiesti dalla normativa adottata:",
                                        " ", "- diametro delle staffe inferiore a 8 mm"}));
}

TEST(ControllaArmaturePalo, ReadsTheUpperStretchOfTheProjectsPile) {
    // The global program type is saved here and restored at the end.
    const int programma = TipoProgramma;
    TipoProgramma = 1;
    // Design code 4 is stored in the pile as 3: all three rules apply.
    cWorkPalo palo(4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    palo.tipoSezione = SEZIONE_CA;
    palo.diametroTesta = 100;
    palo.diametroBase = 100;
    palo.armatura.nFerriSup = 30;
    palo.armatura.diametroFerriSup = 10;
    palo.armatura.diametroStaffeSup = 6;   // below 8 mm
    palo.armatura.passoStaffeSup = 8;
    palo.armatura.nFerriInf = 0;           // the lower stretch is not looked at
    palo.armatura.diametroStaffeInf = 0;
    // Only the upper stretch is copied into the check.
    const ARMATURA_MINIMA_PALO a = ArmaturaMinima(palo);
    EXPECT_EQ(a.normativa, 3);
    EXPECT_EQ(a.nFerri, 30);
    ScriptedMessageSink messaggi;
    DATIPROGETTO progetto;
    progetto.Init();
    progetto.analisiEseguita = 1;
    EXPECT_EQ(ControllaArmaturePalo(progetto, &palo), 1);
    ASSERT_EQ(messaggi.asked.size(), 1u);
    EXPECT_NE(messaggi.asked[0].text.find("- diametro delle staffe inferiore a 8 mm"), std::string::npos);
    // Thirty bars of 10 mm meet 0.3 %, so there is no percentage line.
    EXPECT_EQ(messaggi.asked[0].text.find("percentuale"), std::string::npos);
    // A null pile checks nothing and returns 0.
    EXPECT_EQ(ControllaArmaturePalo(progetto, nullptr), 0);
    TipoProgramma = programma;
}

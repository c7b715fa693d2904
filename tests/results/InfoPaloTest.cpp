// The reinforcement editor of a pile and the section information of a tube or
// a generic section: area texts and their colour, the arrows bounded by the
// bars that fit, the trim on Accetta, the split switch, Annulla putting the
// block back, and the hook the pile sheet calls.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <limits>
#include <memory>
#include <string>

#include "compute/CircularBars.h"
#include "controls/QzCheck.h"
#include "dialogs/DialogTestSupport.h"
#include "drawings/FinestreFoglioPalo.h"
#include "model/PileLimits.h"
#include "model/RangedFields.h"
#include "model/WorkPalo.h"
#include "results/ComandiRisultati.h"
#include "results/TfrmInfoPalo.h"
#include "support/PileSheetFixtures.h"

namespace {

struct Editor : ::testing::Test {
    std::unique_ptr<Progetto> p = ProgettoFoglioPaloFixture();
    cWorkPalo& palo = PrimoPalo(*p);
    void SetUp() override { palo.armatura.riservato400 = 1.0; }  // minimum steel percentage
};

std::string Testo(const QLabel* l) { return l->text().toStdString(); }
int Colore(const QLabel* l) { return l->property("colore").toInt(); }
void Freccia(TfrmInfoPalo& f, int k, bool su) { QTest::mouseClick(f.UpDown[k][su ? 0 : 1], Qt::LeftButton); }

// The most bars of the fixture's section that fit.
int Limite(double D, const ARMATURA_PALO& a, bool inferiore = false) {
    return inferiore ? NumeroMassimoFerri(D, a.diametroFerriInf, a.diametroStaffeInf, a.copriferro)
                     : NumeroMassimoFerri(D, a.diametroFerriSup, a.diametroStaffeSup, a.copriferro);
}

}  // namespace

TEST_F(Editor, AreaTextIsRedUnderTheMinimumAndTurnsBlackAsBarsAreAdded) {
    TfrmInfoPalo f(nullptr, &palo);
    EXPECT_EQ(f.windowTitle().toStdString(), "Modifica armature palo [Palo nr. 1]");
    EXPECT_EQ(Testo(f.Label13), "Af(cmq)=37.70    Af/Acls(%)=0.75");
    EXPECT_EQ(Colore(f.Label13), static_cast<int>(clRed));
    // One stretch: no lower text, the lower edits and "Quota" are off.
    EXPECT_TRUE(f.Label15->text().isEmpty());
    EXPECT_FALSE(f.QzCheck1->isChecked());
    for (int k : {1, 6, 7, 8, 9}) EXPECT_FALSE(f.QzEdit[k]->isEnabled()) << k;
    EXPECT_FALSE(f.UpDown[5][0]->isEnabled());

    // 16 bars of 20 mm are 1.00 % of the 80 cm section: black.
    ASSERT_GE(Limite(80, palo.armatura), 16);
    for (int i = 0; i < 4; ++i) Freccia(f, 1, true);
    EXPECT_EQ(palo.armatura.nFerriSup, 16);
    EXPECT_EQ(f.QzEdit[2]->text().toStdString(), "16");
    EXPECT_EQ(Testo(f.Label13), "Af(cmq)=50.27    Af/Acls(%)=1.00");
    EXPECT_EQ(Colore(f.Label13), static_cast<int>(clBlack));
}

// A minimum percentage that is no percentage (damaged in the file) is no
// requirement a section can meet: the area text is red whatever the bars,
// never a pass; a minimum within 0 to 100 decides as before.
TEST_F(Editor, AMinimumPercentageThatIsNoPercentageIsNeverMet) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double minimo;
        TColor colore;
    } casi[] = {{1.0, clBlack},  {0.0, clBlack}, {1.01, clRed}, {-0.01, clRed}, {-1e308, clRed},
                {100.01, clRed}, {inf, clRed},   {-inf, clRed}, {std::numeric_limits<double>::quiet_NaN(), clRed}};
    palo.armatura.nFerriSup = 16;  // 1.00 % of the 80 cm section
    for (const auto& c : casi) {
        SCOPED_TRACE(c.minimo);
        palo.armatura.riservato400 = c.minimo;
        TfrmInfoPalo f(nullptr, &palo);
        EXPECT_EQ(Testo(f.Label13), "Af(cmq)=50.27    Af/Acls(%)=1.00");
        EXPECT_EQ(Colore(f.Label13), static_cast<int>(c.colore));
    }
}

TEST_F(Editor, ArrowsStopAtTheBarsThatFit) {
    TfrmInfoPalo f(nullptr, &palo);
    ARMATURA_PALO& a = palo.armatura;
    const int m = Limite(80, a);
    ASSERT_GT(m, 12);
    for (int i = 0; i < m + 5; ++i) Freccia(f, 1, true);
    EXPECT_EQ(a.nFerriSup, m);  // up arrow stops at the limit
    // A bar diameter or stirrup diameter step that would not leave room for m
    // bars is refused.
    ASSERT_LT(NumeroMassimoFerri(80, a.diametroFerriSup + 2, a.diametroStaffeSup, a.copriferro), m);
    Freccia(f, 3, true);
    EXPECT_EQ(a.diametroFerriSup, 20);
    Freccia(f, 4, true);
    EXPECT_EQ(a.diametroStaffeSup, 10);
    // Smaller bars leave room again; the diameter steps by 2 mm.
    Freccia(f, 3, false);
    EXPECT_EQ(a.diametroFerriSup, 18);
    EXPECT_EQ(f.QzEdit[3]->text().toStdString(), "18.00");
    Freccia(f, 1, true);
    EXPECT_GE(a.nFerriSup, m);

    // Down arrows: counts stop at 2, diameters and pitch at 6.
    a.nFerriSup = 3;
    a.passoStaffeSup = 7;
    a.diametroStaffeSup = 8;
    for (int i = 0; i < 3; ++i) {
        Freccia(f, 1, false);
        Freccia(f, 2, false);
        Freccia(f, 4, false);
    }
    EXPECT_EQ(a.nFerriSup, 2);
    EXPECT_EQ(a.passoStaffeSup, 6);
    EXPECT_EQ(a.diametroStaffeSup, 6);
    Freccia(f, 2, true);
    EXPECT_EQ(a.passoStaffeSup, 7);
}

// The up arrows keep to what the window and the reader take: a pitch, a bar
// or a stirrup diameter at its largest goes no further, however large the
// section, so the results saved with the pile open again.
TEST_F(Editor, UpArrowsStopAtTheLargestValueTheWindowTakes) {
    palo.diametroTesta = palo.diametroBase = 1000;  // room for any bar
    ARMATURA_PALO& a = palo.armatura;
    a.nFerriSup = 2;
    a.passoStaffeSup = 99;
    a.diametroFerriSup = 98;
    a.diametroStaffeSup = 98;
    TfrmInfoPalo f(nullptr, &palo);
    for (int i = 0; i < 3; ++i) {
        Freccia(f, 2, true);
        Freccia(f, 3, true);
        Freccia(f, 4, true);
    }
    EXPECT_EQ(a.passoStaffeSup, limiti_palo::PassoStaffe.massimo);
    EXPECT_EQ(a.diametroFerriSup, limiti_palo::DiametroFerri.massimo);
    EXPECT_EQ(a.diametroStaffeSup, limiti_palo::DiametroStaffe.massimo);
    EXPECT_TRUE(MisureAmmesse(palo));
}

TEST_F(Editor, TaperedPileBoundsTheLowerStretchByTheBaseDiameter) {
    palo.diametroBase = 50;
    palo.armatura.profonditaCambio = 5;
    palo.armatura.nFerriInf = 6;
    TfrmInfoPalo f(nullptr, &palo);
    EXPECT_TRUE(f.QzCheck1->isChecked());
    EXPECT_TRUE(f.QzEdit[6]->isEnabled());
    EXPECT_FALSE(f.Label15->text().isEmpty());
    EXPECT_NEAR(f.DiametroAQuota(500), 65, 1e-9);
    const int mInf = Limite(50, palo.armatura, true);
    for (int i = 0; i < 60; ++i) Freccia(f, 5, true);
    EXPECT_EQ(palo.armatura.nFerriInf, mInf);
    for (int i = 0; i < 60; ++i) Freccia(f, 1, true);
    EXPECT_EQ(palo.armatura.nFerriSup, Limite(65, palo.armatura));
    EXPECT_GT(palo.armatura.nFerriSup, mInf);
}

TEST_F(Editor, TooManyBarsOnAccettaAreTrimmedAndTheCloseIsRefusedOnce) {
    ScriptedMessageSink messaggi;
    palo.armatura.nFerriSup = 60;
    const int m = Limite(80, palo.armatura);
    int prima = -1, dopo = -1;
    bool trattenuto = false;
    dlgtest::ScriptModale script({[&](QDialog& d) {
        auto& f = static_cast<TfrmInfoPalo&>(d);
        prima = dlgtest::Accetta(d);
        trattenuto = f.Trattenuto();
        EXPECT_EQ(f.QzEdit[2]->text().toStdString(), std::to_string(m));
        dopo = dlgtest::Accetta(d);
        return dopo;
    }});
    EXPECT_EQ(ModificaArmaturePalo(nullptr, &palo), 1);
    EXPECT_TRUE(trattenuto);
    EXPECT_EQ(dopo, QDialog::Accepted);
    EXPECT_EQ(palo.armatura.nFerriSup, m);
    ASSERT_EQ(messaggi.asked.size(), 1u);
    EXPECT_EQ(messaggi.asked[0].text, "Il numero massimo di ferri longitudinali nel tratto non può superare le " +
                                          std::to_string(m) + " unità.\nI ferri in più verranno eliminati.");
}

TEST_F(Editor, TwoStretchesTrimTheLowerOneWithItsOwnMessage) {
    ScriptedMessageSink messaggi;
    palo.armatura.profonditaCambio = 4;
    palo.armatura.nFerriInf = 70;
    const int m = Limite(80, palo.armatura, true);
    dlgtest::ScriptModale script({[&](QDialog& d) {
        dlgtest::Accetta(d);
        return dlgtest::Accetta(d);
    }});
    EXPECT_EQ(ModificaArmaturePalo(nullptr, &palo), 1);
    EXPECT_EQ(palo.armatura.nFerriInf, m);
    ASSERT_EQ(messaggi.asked.size(), 1u);
    EXPECT_TRUE(messaggi.Saw("nel tratto inferiore non può superare le " + std::to_string(m) + " unità."));
    EXPECT_EQ(palo.armatura.profonditaCambio, 4);
}

TEST_F(Editor, SplitSwitchedOffGivesOneStretch) {
    palo.armatura.profonditaCambio = 4;
    dlgtest::ScriptModale script({[&](QDialog& d) {
        auto& f = static_cast<TfrmInfoPalo&>(d);
        f.QzCheck1->setChecked(false);
        EXPECT_FALSE(f.QzEdit[1]->isEnabled());
        EXPECT_TRUE(f.Label15->text().isEmpty());
        return dlgtest::Accetta(d);
    }});
    EXPECT_EQ(ModificaArmaturePalo(nullptr, &palo), 1);
    EXPECT_EQ(palo.armatura.profonditaCambio, 0);
}

TEST_F(Editor, AnnullaPutsTheBlockBackWithoutTheCloseCheck) {
    ScriptedMessageSink messaggi;
    palo.armatura.profonditaCambio = 4;
    palo.armatura.nFerriSup = 60;  // too many, but Annulla checks nothing
    const ARMATURA_PALO prima = palo.armatura;
    dlgtest::ScriptModale script({[&](QDialog& d) {
        auto& f = static_cast<TfrmInfoPalo&>(d);
        Freccia(f, 3, false);
        Freccia(f, 6, true);
        dlgtest::Retype(f.QzEdit[7], "24");
        f.QzCheck1->setChecked(false);
        dlgtest::TypeOnly(f.QzEdit[4], "12");  // still being typed when the dialog goes
        EXPECT_NE(palo.armatura, prima);
        static_cast<TDialogoModale&>(d).btAnnulla->click();
        return d.result();
    }});
    EXPECT_EQ(ModificaArmaturePalo(nullptr, &palo), 2);
    EXPECT_EQ(palo.armatura, prima);
    EXPECT_TRUE(messaggi.asked.empty());
}

TEST_F(Editor, SectionInformationOfATubeAndOfAGenericSection) {
    palo.tipoSezione = SEZIONE_TUBO;
    palo.armatura.diametroTubo = 600;
    palo.armatura.spessoreTubo = 12;
    const ARMATURA_PALO prima = palo.armatura;
    std::vector<std::string> righe;
    QString gruppo;
    dlgtest::ScriptModale script({[&](QDialog& d) {
        auto& f = static_cast<TfrmInfoPaloGen&>(d);
        righe.clear();
        for (int i = 1; i <= 4; ++i) righe.push_back(Testo(f.Label[i]));
        gruppo = f.findChild<QGroupBox*>("GroupBox1")->title();
        EXPECT_EQ(Colore(f.Label[2]), static_cast<int>(clMaroon));
        RenderWindow(&f, palo.tipoSezione == SEZIONE_TUBO ? "info_palo_tubo.png" : "info_palo_generico.png");
        f.findChild<QPushButton*>("btOk")->click();
        return d.result();
    }});
    EXPECT_EQ(ModificaArmaturePalo(nullptr, &palo), 1);
    ASSERT_FALSE(script.titoli.empty());
    EXPECT_EQ(script.titoli[0].toStdString(), "Informazioni palo");
    EXPECT_EQ(gruppo.toStdString(), "Armatura tubolare");
    EXPECT_EQ(righe, (std::vector<std::string>{"Diametro = 80.00 [cm]", "Diametro esterno tubolare = 600.00 [mm]",
                                               "Spessore tubolare = 12.00 [mm]", " "}));
    EXPECT_EQ(palo.armatura, prima);

    palo.tipoSezione = SEZIONE_GENERICA;
    palo.area = 150;
    palo.inerzia = 20000;
    palo.moduloResistenza = 3000;
    EXPECT_EQ(ModificaArmaturePalo(nullptr, &palo), 1);
    EXPECT_EQ(gruppo.toStdString(), "Sezione generica");
    EXPECT_EQ(righe[1], "Area = " + FormatValue(150, AREA, 2) + " " + UnitLabel(AREA));
    EXPECT_EQ(righe[2], "Inerzia = " + FormatValue(20000, INERZIA, 2) + " " + UnitLabel(INERZIA));
    EXPECT_EQ(righe[3], "Modulo di resistenza = " + FormatValue(3000, WRES, 2) + " " + UnitLabel(WRES));
}

TEST_F(Editor, TheSheetReachesTheEditorThroughItsHook) {
    RegistraComandiRisultati();
    ASSERT_TRUE(FinestrePaloFoglio().modificaArmature);
    auto condiviso = p->risultati.pali.front();
    DataChangedRecorder rec;
    dlgtest::ScriptModale script({[&](QDialog& d) {
        auto& f = static_cast<TfrmInfoPalo&>(d);
        RenderWindow(&f, "modifica_armature_palo.png");
        Freccia(f, 1, true);
        return dlgtest::Accetta(d);
    }});
    EXPECT_EQ(FinestrePaloFoglio().modificaArmature(nullptr, condiviso), 1);
    EXPECT_EQ(palo.armatura.nFerriSup, 13);
    EXPECT_EQ(script.aperture, 1);
    EXPECT_TRUE(rec.messages.empty());  // the sheet announces the change itself
}

TEST_F(Editor, ACountStillBeingTypedIsTakenBeforeTheArrowStepsIt) {
    TfrmInfoPalo f(nullptr, &palo);
    f.show();
    dlgtest::TypeOnly(f.QzEdit[2], "20");
    EXPECT_EQ(palo.armatura.nFerriSup, 12);
    Freccia(f, 1, true);
    EXPECT_EQ(palo.armatura.nFerriSup, 21);
    EXPECT_EQ(f.QzEdit[2]->text().toStdString(), "21");
    EXPECT_EQ(Testo(f.Label13), "Af(cmq)=" + FormatValue(21 * 3.14159265358979 * 4 / 4, UDIM, 2) +
                                    "    Af/Acls(%)=" + FormatValue(21 * 3.14159265358979 / 5026.54824574367 * 100,
                                                                    UDIM, 2));
}

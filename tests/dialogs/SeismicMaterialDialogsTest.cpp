/*
 * Drives the seismic-options and material dialogs through their widgets and checks what each one
 * leaves in the project model. SeismicTest starts every case under design code 4, and MaterialTest
 * starts each case from a new project. Both use the shared DialogTest helpers: Retype and Scegli
 * feed values in, ScriptModale answers nested modal windows in the order they open, Bytes()
 * snapshots the whole project, and Sent() and main.messages hold what the dialogs send out. Most
 * cases compare a value the dialog derives with the same arithmetic done by hand, and some render
 * a window to an image after the checks.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <fstream>

#include "DialogTestSupport.h"
#include "controls/QzCombo.h"
#include "controls/RadioG.h"
#include "dialogs/MaterialDialogs.h"
#include "dialogs/SeismicDialog.h"
#include "model/SeismicSite.h"
#include "support/TempDir.h"

using namespace dlgtest;

namespace {
// Sets the index and then emits activated by hand, because setCurrentIndex does not emit that
// user-only signal, so handlers connected to activated run as they would on a real pick.
void Scegli(TQzCombo* c, int i) {
    c->setCurrentIndex(i);
    emit c->activated(i);
}

class SeismicTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Every seismic case runs under code 4 unless it sets another; the betas case overrides it
        // in each iteration.
        p.datiProgetto.normativa = 4;
    }
};
class MaterialTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        NuovoProgetto(1);
    }
};
} // namespace

// For each category, the typed F0 and ag drive Ss, ag/g and both labels. For category C with F0
// 2.5 and ag 2, Ss is 1.7 − 0.6·2.5·2/9.81 = 1.7 − 0.3058 = 1.3942. For category B with 2.4 and
// 3.291, it is 1.40 − 0.40·2.4·3.291/9.81 ≈ 1.0779. D and A expect the fixed 0.90 and 1.0.
TEST_F(SeismicTest, StratigraphicAmplificationFromTheTypedValues) {
    struct Caso {
        int categoria;
        const char *f0, *ag;
        double ss;
    } casi[] = {{SUOLO_C, "2.5", "2", 1.7 - 0.6 * 2.5 * 2.0 / 9.81},
                {SUOLO_D, "2.5", "4", 0.90},
                {SUOLO_B, "2.4", "3.291", 1.40 - 0.40 * 2.4 * 3.291 / 9.81},
                {SUOLO_A, "2.5", "4", 1.0}};
    for (const Caso& c : casi) {
        // A fresh dialog for each case, so no earlier category or typed value carries over.
        TfrmOpzSisma f(nullptr, p, std::string());
        Scegli(f.QzCombo2, c.categoria);
        Retype(f.QzEdit31, c.f0);
        Retype(f.QzEdit26, c.ag);
        EXPECT_NEAR(p.sisma.ss, c.ss, 1e-9) << c.categoria;
        // agSuG is kept as a percentage: ag 2 gives 2/9.81·100 ≈ 20.387. The label shows the plain
        // ratio to three decimals, here 0.204.
        EXPECT_NEAR(p.sisma.agSuG, std::stod(c.ag) / 9.81 * 100, 1e-9);
        EXPECT_EQ(f.lbAg->text(), "ag/g = " + QString::number(std::stod(c.ag) / 9.81, 'f', 3));
        EXPECT_TRUE(f.lbKh->text().startsWith("Coeff. di intensità sismica orizzontale - Kh [%] = "));
    }
    // Pins the first row's expression to the rounded hand figure 1.394, so the table itself is
    // checked too.
    EXPECT_NEAR(1.7 - 0.6 * 2.5 * 2.0 / 9.81, 1.394, 5e-4);
}

// Category B with Tc* 0.3 gives Cc ≈ 1.3995, and Tc follows as Cc·Tc* = 1.3995·0.3 ≈ 0.4198.
// Switching to category C recomputes Cc from the same Tc* without retyping it.
TEST_F(SeismicTest, CcAndTcFollowTcStarAndTheCategory) {
    TfrmOpzSisma f(nullptr, p, std::string());
    Scegli(f.QzCombo2, SUOLO_B);
    Retype(f.edTcStar, "0.3");
    EXPECT_NEAR(p.sisma.cc, 1.3995, 5e-5);
    EXPECT_NEAR(p.sisma.tc, 0.4198, 5e-5);
    Scegli(f.QzCombo2, SUOLO_C);
    EXPECT_NEAR(p.sisma.cc, 1.05 * std::pow(0.3, -0.33), 1e-12);
    // Tc* = 0: no infinity stored.
    Retype(f.edTcStar, "0");
    EXPECT_EQ(p.sisma.cc, 1.0);
    EXPECT_EQ(p.sisma.tc, 0.0);
    // Picking index 3 in QzCombo1 sets St to 1.4 and writes it back into QzEdit30 with two
    // decimals.
    Scegli(f.QzCombo1, 3);
    EXPECT_DOUBLE_EQ(p.sisma.st, 1.4);
    EXPECT_EQ(f.QzEdit30->text(), "1.40");
}

TEST_F(SeismicTest, BetasFromTheTableAndTheCloseQuestion) {
    struct Caso {
        const char* ag;
        int categoria;
        double beta;
    } casi[] = {{"3.5", SUOLO_A, 0.30}, {"3.5", SUOLO_C, 0.28}, {"1", SUOLO_A, 0.27},
                {"1", SUOLO_B, 0.24},   {"0.8", SUOLO_A, 0.20}, {"4.5", SUOLO_E, 1.0}};
    // Button1 recomputes betaS from the table for the current ag and category. The rows sample
    // several ag bands and categories; category E at ag 4.5 gives 1.0.
    for (const Caso& c : casi) {
        TfrmOpzSisma f(nullptr, p, std::string());
        Scegli(f.QzCombo2, c.categoria);
        Retype(f.QzEdit26, c.ag);
        f.Button1->click();
        EXPECT_DOUBLE_EQ(p.sisma.betaS, c.beta) << c.ag << " " << c.categoria;
    }
    // Code 3, a beta_s off the table: asked; Yes sets the table value and
    // stays open, No closes with the typed value. Code 1 asks nothing.
    for (int codice : {3, 1}) {
        NuovoProgetto(0);
        p.datiProgetto.normativa = codice;
        messages.asked.clear();
        // Answers are queued in the order the questions will come: Yes for the first Accetta, No
        // for the second. Under code 1 they are never consumed and nothing may be asked.
        messages.Answer(IDYES);
        messages.Answer(IDNO);
        TfrmOpzSisma f(nullptr, p, std::string());
        // Written into the model after the dialog is built, so the check run by Accetta meets an
        // off-table 0.5.
        p.sisma.betaS = 0.5;
        Accetta(f);
        if (codice == 1) {
            EXPECT_TRUE(messages.asked.empty());
            EXPECT_FALSE(f.Trattenuto());
            continue;
        }
        EXPECT_TRUE(f.Trattenuto());
        EXPECT_TRUE(messages.Saw("Il valore di betas è diverso dalle indicazioni presenti in normativa.\nRicalcolarlo?"));
        // Yes replaced the value with the table's for the current ag and category, and kept the
        // dialog open.
        EXPECT_DOUBLE_EQ(p.sisma.betaS, BetasNormativa(p.sisma.ag, p.sisma.categoriaSuolo));
        // Typing 0.5 again makes the second Accetta ask again; the queued No lets the dialog close
        // and keep 0.5.
        Retype(f.QzEdit2, "0.5");
        Accetta(f);
        EXPECT_FALSE(f.Trattenuto());
        EXPECT_DOUBLE_EQ(p.sisma.betaS, 0.5);
    }
}

TEST_F(SeismicTest, CommandAnnullaRestoresAndATypedSsLastsOnlyWhileOpen) {
    // Snapshot of the whole project, compared after Annulla to show that every typed change was
    // undone.
    const auto before = Bytes();
    {
        ScriptModale s({[&](QDialog& d) {
            auto& f = static_cast<TfrmOpzSisma&>(d);
            Retype(f.QzEdit26, "2");
            Scegli(f.QzCombo2, SUOLO_C);
            return Annulla(d);
        }});
        ComandoSisma(nullptr, p);
    }
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(main.messages.empty());
    // Accetta with nothing changed: nothing sent.
    p.sisma.betaS = BetasNormativa(p.sisma.ag, p.sisma.categoriaSuolo);
    const auto same = Bytes();
    {
        ScriptModale s({[](QDialog& d) { return Accetta(d); }});
        ComandoSisma(nullptr, p);
    }
    EXPECT_EQ(Bytes(), same);
    EXPECT_TRUE(main.messages.empty());
    // A typed Ss shows in kh while open and is replaced on closing.
    {
        ScriptModale s({[&](QDialog& d) {
            auto& f = static_cast<TfrmOpzSisma&>(d);
            Retype(f.QzEdit3, "1.3");
            EXPECT_DOUBLE_EQ(p.sisma.ss, 1.3);
            // kh is checked as agSuG·betaS·St·Ss with the typed 1.3, formatted the way the label
            // formats it.
            EXPECT_TRUE(f.lbKh->text().endsWith(QString::fromStdString(
                FormatValue(p.sisma.agSuG * p.sisma.betaS * p.sisma.st * 1.3, UDIM, 2))));
            return Accetta(d);
        }});
        ComandoSisma(nullptr, p);
    }
    // After closing, Ss is 1.0 again rather than the typed 1.3, and the change sends nothing.
    EXPECT_DOUBLE_EQ(p.sisma.ss, 1.0);
    EXPECT_TRUE(main.messages.empty());
}

// Button2 reads Korbat.bin from the dialog's folder and takes the values of the third limit state,
// index 2.
TEST_F(SeismicTest, ImportTakesTheThirdStateOnlyFromAFileWithASite) {
    TempDir dir("sisma");
    const std::string cartella = dir.Path().string();
    cKorbata k;
    // Entries 2, 3 and 4 of that state become ag, F0 and Tc* below.
    k.statiLimite[2].valori = {0, 0, 2.0, 2.5, 0.3};
    ASSERT_TRUE(ScriviKorbat(cartella, k));  // no site
    TfrmOpzSisma f(nullptr, p, cartella);
    Scegli(f.QzCombo2, SUOLO_B);
    const DATISISMA prima = p.sisma;
    f.Button2->click();
    EXPECT_EQ(p.sisma, prima);
    EXPECT_FALSE(messages.Saw("File importato"));
    {  // a short file
        // The temporary stream is destroyed at the end of the block, so the file is flushed and
        // closed before the next click reads it.
        std::ofstream(dir / "Korbat.bin", std::ios::binary) << "short";
    }
    f.Button2->click();
    EXPECT_EQ(p.sisma, prima);
    EXPECT_FALSE(messages.Saw("File importato"));
    k.latitudine = 45.1;
    k.longitudine = 9.2;
    // Rewritten with latitude and longitude set, so this time the import succeeds.
    ASSERT_TRUE(ScriviKorbat(cartella, k));
    f.Button2->click();
    EXPECT_TRUE(messages.Saw("File importato"));
    EXPECT_DOUBLE_EQ(p.sisma.ag, 2.0);
    EXPECT_DOUBLE_EQ(p.sisma.f0, 2.5);
    EXPECT_DOUBLE_EQ(p.sisma.tcStar, 0.3);
    // Cc is recomputed for category B from the imported Tc* 0.3, giving the same 1.3995 as when
    // Tc* is typed.
    EXPECT_NEAR(p.sisma.cc, 1.3995, 5e-5);
    EXPECT_EQ(f.QzEdit26->text(), "2.000");
    EXPECT_EQ(f.edTcStar->text(), "0.300");
    f.resize(620, 520);
    Render(&f, "zorq_opzsisma.png");
}

// Choosing a class in QzCombo3 copies its rck from ClassiCalcestruzzo at the same index and sets
// the elastic modulus. The rck label reads "Rck" only under codes 2 and up.
TEST_F(MaterialTest, ConcreteClassSetsRckAndTheModuli) {
    struct Caso {
        int codice;
        const char* classe;
        double E;
    } casi[] = {{3, "C32/40", 343054}, {1, "C20/25", 287395}, {4, "C25/30", 320670}};
    for (const Caso& c : casi) {
        p.datiProgetto.normativa = c.codice;
        TfrmMateriale f(nullptr, p);
        // Found by its text rather than a fixed index; ASSERT stops the case if the class is not
        // listed.
        const int i = f.QzCombo3->findText(c.classe);
        ASSERT_GE(i, 0);
        Scegli(f.QzCombo3, i);
        EXPECT_DOUBLE_EQ(p.materiali[0].rck, ClassiCalcestruzzo[static_cast<size_t>(i)].rck);
        EXPECT_NEAR(p.materiali[0].moduloElastico, c.E, 5.0) << c.classe;  // kg/cm2, values to 5 figures
        EXPECT_EQ(f.lbRck->text().startsWith("Rck"), c.codice >= 2);
    }
    EXPECT_TRUE(main.messages.empty());
}

TEST_F(MaterialTest, SteelRowsThroughModifica) {
    // Structural steel S275 (row 14): the allowable stress follows the yield.
    p.datiProgetto.tipoMaterialePalo = 1;
    p.materiali[0].tipoAcciaio = 14;
    {
        ScriptModale s({[&](QDialog& d) {
                            auto& f = static_cast<TfrmMateriale&>(d);
                            // With pile material kind 1, the CA tab is hidden and RadioG1 stays
                            // enabled.
                            EXPECT_FALSE(f.PageControl1->isTabVisible(TfrmMateriale::CA));
                            EXPECT_TRUE(f.RadioG1->isEnabled());
                            // Button4 opens the steel-definition window, which the second script
                            // answers.
                            f.Button4->click();
                            EXPECT_TRUE(f.QzCombo1->currentText().startsWith("S275"));
                            EXPECT_TRUE(main.messages.empty());
                            return Accetta(d);
                        },
                        [&](QDialog& d) {
                            auto& a = static_cast<TfrmDefAcciaio&>(d);
                            // For this row the allowable field is disabled; after Accetta the
                            // allowable value equals the typed yield, 2800.
                            EXPECT_FALSE(a.edAmmissibile->isEnabled());
                            Retype(a.edSnervamento, "2800");
                            Retype(a.edMedia, "3000");
                            return Accetta(d);
                        }});
        ComandoMateriali(nullptr, p);
        // The titles show that both windows opened, the outer one first.
        EXPECT_EQ(s.titoli, (std::vector<QString>{"Materiale", "Definizione materiale acciaio"}));
    }
    const TIPOMETALLO& s275 = p.acciai.tabelle[1][14];
    EXPECT_DOUBLE_EQ(s275.resistenza2, 2800);
    EXPECT_DOUBLE_EQ(s275.resistenza1, 2800);
    EXPECT_DOUBLE_EQ(TensioneMedia(s275), 3000);
    EXPECT_EQ(Sent(), std::vector<int>{31});

    // Reinforcing steel FeB38K (row 3): the typed allowable stress stays; the
    // command's Annulla puts the table back.
    p.datiProgetto.tipoMaterialePalo = 0;
    p.materiali[0].tipoAcciaio = 3;
    // The same edits run twice. With the outer Accetta they stay. With the outer Annulla, the
    // table row edited and accepted in the inner window is rolled back too.
    for (bool accetta : {true, false}) {
        main.messages.clear();
        const auto before = Bytes();
        ScriptModale s({[&](QDialog& d) {
                            static_cast<TfrmMateriale&>(d).Button3->click();
                            return accetta ? Accetta(d) : Annulla(d);
                        },
                        [&](QDialog& d) {
                            auto& a = static_cast<TfrmDefAcciaio&>(d);
                            EXPECT_TRUE(a.edAmmissibile->isEnabled());
                            // Different allowable values in each run, so a leftover from the first
                            // run would show.
                            Retype(a.edAmmissibile, accetta ? "2100" : "2200");
                            Retype(a.edSnervamento, "3900");
                            return Accetta(d);
                        }});
        ComandoMateriali(nullptr, p);
        if (accetta) {
            EXPECT_DOUBLE_EQ(p.acciai.tabelle[0][3].resistenza1, 2100);
            EXPECT_DOUBLE_EQ(p.acciai.tabelle[0][3].resistenza2, 3900);
            EXPECT_EQ(Sent(), std::vector<int>{31});
        } else {
            // The inner Accetta is undone by the outer Annulla.
            EXPECT_EQ(Bytes(), before);
            EXPECT_TRUE(main.messages.empty());
        }
    }
}

// Out-of-range stored values: failure kind 4, concrete class 40 and steel row 99 show as item 1,
// Rck 250 and B450C.
TEST_F(MaterialTest, FailureDiagramKindAndOutOfRangeIndexes) {
    p.materiali[0].diagrammaRottura = 4;
    p.datiProgetto.classeCls = 40;
    p.materiali[0].tipoAcciaio = 99;
    {
        ScriptModale s({[&](QDialog& d) {
            auto& f = static_cast<TfrmMateriale&>(d);
            EXPECT_EQ(f.RadioG2->ItemIndex(), 1);
            // The double ampersand is Qt's escape for a literal & in button text.
            EXPECT_EQ(f.RadioG2->Button(1)->text(), "Kent && Park");
            EXPECT_FALSE(f.RadioG1->isEnabled());
            EXPECT_FALSE(f.PageControl1->isTabVisible(TfrmMateriale::ACCIAIO));
            EXPECT_EQ(f.QzCombo3->currentText(), "Rck 250");
            EXPECT_TRUE(f.QzCombo2->currentText().startsWith("B450C"));
            return Accetta(d);
        }});
        ComandoMateriali(nullptr, p);
    }
    // Accetta writes the shown choice back, so the stored 4 becomes 3, and sends code 7.
    EXPECT_EQ(p.materiali[0].diagrammaRottura, 3);
    EXPECT_EQ(Sent(), std::vector<int>{7});
    // Kind 2 shows the generic page; Accetta without change sends nothing.
    main.messages.clear();
    p.datiProgetto.tipoMaterialePalo = 2;
    {
        ScriptModale s({[&](QDialog& d) {
            auto& f = static_cast<TfrmMateriale&>(d);
            // Kind 2 opens on the GENERICO page with RadioG1 on item 1.
            EXPECT_EQ(f.PageControl1->currentIndex(), TfrmMateriale::GENERICO);
            EXPECT_EQ(f.RadioG1->ItemIndex(), 1);
            f.resize(520, 460);
            Render(&f, "zorq_materiale_generico.png");
            return Accetta(d);
        }});
        ComandoMateriali(nullptr, p);
    }
    EXPECT_TRUE(main.messages.empty());
    p.datiProgetto.tipoMaterialePalo = 0;
    TfrmMateriale f(nullptr, p);
    f.resize(520, 460);
    Render(&f, "zorq_materiale.png");
    // A copy of row 5, so the standalone window cannot alter the project's table.
    TIPOMETALLO riga = p.acciai.tabelle[0][5];
    TfrmDefAcciaio a(nullptr, &riga, 5);
    Render(&a, "zorq_defacciaio.png");
}

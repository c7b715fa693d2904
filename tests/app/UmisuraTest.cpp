// The units-of-measure dialog run by its command: a choice applies at once,
// Annulla puts back every choice, Accetta marks the project modified once and
// has the settings written; the project saved keeps the choice.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <filesystem>

#include "app/AppTestSupport.h"
#include "app/ComandiMain.h"
#include "app/TfrmUmisura.h"
#include "controls/Commands.h"
#include "controls/RadioG.h"
#include "model/DataFile.h"
#include "model/Project.h"
#include "model/StatusFile.h"
#include "support/FakeSinks.h"
#include "support/TempDir.h"
#include "support/qt/DataChangedRecorder.h"

namespace {
class Umisura : public ::testing::Test {
protected:
    // The unit choices are global, so they are saved here and reset to the defaults. Commands are
    // registered again on an emptied registry, and each settings write is counted through the
    // callback.
    void SetUp() override {
        salvate_ = DisplayUnitIndex;
        DisplayUnitIndex = DefaultDisplayUnits;
        Comandi().Svuota();
        RegistraComandiMain();
        SetAllaModificaImpostazioni([this] { ++salvataggi; });
    }
    // Undoes SetUp in reverse order: it clears the callback before the counter it captures goes
    // away, then puts back the units that the test found.
    void TearDown() override {
        SetAllaModificaImpostazioni({});
        Comandi().Svuota();
        DisplayUnitIndex = salvate_;
    }
    int salvataggi = 0;
    DisplayUnitArray salvate_{};
};
}  // namespace

TEST_F(Umisura, DialogShowsTheChoicesOnThreePages) {
    // Set before the dialog is built, so the P2 group must show index 6 on opening while L2 keeps
    // its default of 1.
    DisplayUnitIndex[DU_P2] = 6;  // kPa
    TfrmUmisura d;
    EXPECT_EQ(d.windowTitle(), "Unità di misura");
    ASSERT_EQ(d.PageControl1->count(), 3);
    EXPECT_EQ(d.PageControl1->tabText(1), "Forze ed Angoli");
    EXPECT_EQ(d.RgL1->title(), "Lunghezza 1");
    EXPECT_EQ(d.RgL1->Button(2)->text(), "MILLIMETRI[mm]");
    EXPECT_EQ(d.RgF2->Count(), 7);
    EXPECT_EQ(d.RgAng->Button(2)->text(), "Pendenze %");
    EXPECT_EQ(d.RgP2->Count(), 10);
    EXPECT_EQ(d.RgP2->ItemIndex(), 6);
    EXPECT_EQ(d.RgL2->ItemIndex(), 1);
    d.PageControl1->setCurrentIndex(2);
    SalvaImmagine(&d, "umisura");
}

TEST_F(Umisura, AnnullaPutsBackEveryChoiceAndSendsNothing) {
    DataChangedRecorder main;
    // The handler runs when the command opens the dialog modally. Clicks change the global at
    // once, as the check after the first click shows, and Button2 must undo all three.
    QuandoModale<TfrmUmisura>([](TfrmUmisura* d) {
        d->RgL1->Button(2)->click();  // "MILLIMETRI[mm]"
        EXPECT_EQ(DisplayUnitIndex[DU_L1], 2);  // at once
        d->RgF1->Button(2)->click();  // kN
        d->RgAng->Button(1)->click();
        d->Button2->click();
    });
    // Runs the dialog through its registered command name rather than building it directly.
    ASSERT_TRUE(EseguiComando("Unità di misura"));
    EXPECT_EQ(DisplayUnitIndex, DefaultDisplayUnits);
    EXPECT_TRUE(main.messages.empty());
    EXPECT_EQ(salvataggi, 0);
}

TEST_F(Umisura, AccettaSendsOneMessageAndTheSavedProjectKeepsTheChoice) {
    DataChangedRecorder main;
    // Accetta without a change: nothing to send or save.
    QuandoModale<TfrmUmisura>([](TfrmUmisura* d) { d->Button1->click(); });
    ASSERT_TRUE(EseguiComando("Unità di misura"));
    EXPECT_TRUE(main.messages.empty());
    EXPECT_EQ(salvataggi, 0);

    QuandoModale<TfrmUmisura>([](TfrmUmisura* d) {
        d->RgL1->Button(2)->click();
        d->RgP1->Button(6)->click();  // kPa
        d->Button1->click();
    });
    ASSERT_TRUE(EseguiComando("Unità di misura"));
    EXPECT_EQ(DisplayUnitIndex[DU_L1], 2);
    EXPECT_EQ(DisplayUnitIndex[DU_P1], 6);
    ASSERT_EQ(main.messages.size(), 1u);
    // Exactly one data-changed message, whose wParam is 3, and exactly one settings write, however
    // many choices changed.
    EXPECT_EQ(main.messages[0].wParam, 3);
    EXPECT_EQ(salvataggi, 1);

    // Saved with the project, read back after the choices were reset.
    TempDir dir("umisura");
    const std::string zrq = dir / "prova.zrq";
    // Prepares the project folder and the status file that WriteDati needs before the data can be
    // saved.
    StatusFile sf;
    sf.SetPath(zrq);
    std::filesystem::create_directories(sf.Cartella());
    sf.CreateSubDir(-1);
    ASSERT_TRUE(sf.Write(zrq));
    Progetto p;
    ASSERT_EQ(WriteDati(p, sf), 1);
    // Resets the units, so the values checked afterwards can only come from the saved project
    // file.
    DisplayUnitIndex = DefaultDisplayUnits;
    Progetto letto;
    StatusFile sf2;
    int32_t vecchio = 0;
    ASSERT_EQ(ReadDati(letto, sf2, zrq, vecchio), 1);
    EXPECT_EQ(DisplayUnitIndex[DU_L1], 2);
    EXPECT_EQ(DisplayUnitIndex[DU_P1], 6);
}

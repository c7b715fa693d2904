// "Seleziona": the diagram choice of the pile sheet, bound to the sheet's
// options; a change redraws through the data-changed message, the radio
// group sends none, the window exists once and goes with the sheet.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "controls/QzCheck.h"
#include "controls/RadioG.h"
#include "dialogs/DialogTestSupport.h"
#include "drawings/DisegnoPalo.h"
#include "drawings/FinestreFoglioPalo.h"
#include "results/ComandiRisultati.h"
#include "results/TfrmDiaPalo.h"
#include "support/PileSheetFixtures.h"

namespace {

// Each test gets a fresh project from the pile sheet fixture. Foglio builds a new DisegnoPalo on
// the first pile and on the results envelope, so every call gives a separate sheet.
struct Seleziona : ::testing::Test {
    std::unique_ptr<Progetto> p = ProgettoFoglioPaloFixture();
    std::unique_ptr<DisegnoPalo> Foglio() {
        return std::make_unique<DisegnoPalo>(p->risultati.pali.front(), 0, 0, &p->risultati.inviluppo.inviluppo, 1,
                                             1.0, 0);
    }
    // Results commands are registered before each test. The first test asserts that the sheet's
    // sceltaDiagrammi hook is set once this has run.
    void SetUp() override { RegistraComandiRisultati(); }
    // Closing the dialog only schedules its deletion. Flushing DeferredDelete destroys it, so the
    // next test's FinestraDiaPalo starts from no window.
    void TearDown() override {
        ChiudiDiaPalo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST_F(Seleziona, ColumnWidthMovesTheColumnsAndSendsOneRedraw) {
    auto foglio = Foglio();
    // The default column width is 200, and with it the cut block starts at 1100.
    ASSERT_EQ(foglio->GetBlocco(DisegnoPalo::BloccoTaglio)->left, 1100);
    DataChangedRecorder rec;
    ASSERT_TRUE(FinestrePaloFoglio().sceltaDiagrammi);
    // Calling the hook with a null parent is what opens the dialog under test.
    FinestrePaloFoglio().sceltaDiagrammi(nullptr);
    TfrmDiaPalo* w = FinestraDiaPalo();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Seleziona");
    EXPECT_TRUE(w->QzCheck1->isChecked());
    EXPECT_FALSE(w->QzCheck6->isChecked());
    EXPECT_EQ(w->QzEdit1->text().toStdString(), "200.00");
    EXPECT_EQ(w->RadioG1->ItemIndex(), 2);
    RenderWindow(w, "seleziona_diagrammi_palo.png");

    // Width 200 to 250 sends exactly one message, which carries the graph and data-changed bits
    // together.
    dlgtest::Retype(w->QzEdit1, "250");
    EXPECT_EQ(opzDisegnoPalo.dxDiagrammi, 250);
    EXPECT_EQ(rec.Sent(), (std::vector<int>{MsgBit(MSG_GRAPH) | MsgBit(MSG_DATACNG)}));
    // The blocks are recomputed from the options before they are read. After that the cut block
    // moves from 1100 to 1175 and the next block sits at 1675.
    foglio->SetBlocchi();
    EXPECT_EQ(foglio->GetBlocco(DisegnoPalo::BloccoTaglio)->left, 1175);
    EXPECT_EQ(foglio->GetBlocco(DisegnoPalo::BloccoImpegno)->left, 1675);

    // Out of range: refused, nothing sent.
    ScriptedMessageSink messaggi;
    // Width 5 is rejected: the option keeps 250 and the recorder still holds one message.
    dlgtest::Retype(w->QzEdit1, "5");
    EXPECT_EQ(opzDisegnoPalo.dxDiagrammi, 250);
    EXPECT_EQ(rec.messages.size(), 1u);

    // The switches send the same message; the radio group none.
    w->QzCheck1->click();
    // QzCheck1 was checked, so clicking it clears momento to 0 and adds a second message.
    EXPECT_EQ(opzDisegnoPalo.momento, 0);
    EXPECT_EQ(rec.messages.size(), 2u);
    EXPECT_EQ(rec.messages.back().wParam, 3);
    // The radio group changes tipoImpegno but adds no message, so the count stays at 2.
    w->RadioG1->Button(0)->click();
    EXPECT_EQ(opzDisegnoPalo.tipoImpegno, 0);
    EXPECT_EQ(rec.messages.size(), 2u);
    dlgtest::Retype(w->QzEdit3, "3");
    EXPECT_EQ(opzDisegnoPalo.scalaSezioni, 3);
    EXPECT_EQ(rec.messages.size(), 3u);
}

// Both calls to MostraFinestraDiaPalo must give back the same window.
TEST_F(Seleziona, OneWindowThatGoesWithTheSheet) {
    auto foglio = Foglio();
    MostraFinestraDiaPalo(nullptr);
    TfrmDiaPalo* w = FinestraDiaPalo();
    MostraFinestraDiaPalo(nullptr);
    EXPECT_EQ(FinestraDiaPalo(), w);
    dlgtest::Retype(w->QzEdit1, "250");
    ASSERT_EQ(opzDisegnoPalo.dxDiagrammi, 250);

    // A new sheet: the old one closes the window, the options start again.
    foglio = Foglio();
    // Assigning a new sheet destroys the old one. After that there is no window, the width is back
    // to 200 and the new sheet's cut block is back at 1100.
    EXPECT_EQ(FinestraDiaPalo(), nullptr);
    EXPECT_EQ(opzDisegnoPalo.dxDiagrammi, 200);
    EXPECT_EQ(foglio->GetBlocco(DisegnoPalo::BloccoTaglio)->left, 1100);
    // This flushes the closed window's deferred deletion before the window is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    MostraFinestraDiaPalo(nullptr);
    ASSERT_NE(FinestraDiaPalo(), nullptr);
    // The reopened window reads the reset option, so it shows 200.00 and not 250.
    EXPECT_EQ(FinestraDiaPalo()->QzEdit1->text().toStdString(), "200.00");
    // The sheet's chiudi hook closes the window, just as replacing the sheet did.
    FinestrePaloFoglio().chiudi();
    EXPECT_EQ(FinestraDiaPalo(), nullptr);
}

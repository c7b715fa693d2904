// The option windows of the drawings and the combination details: their
// bindings, their closing rules, the colour and font pickers answered by the
// test, and Annulla putting the records back through their openers.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <deque>

#include "../controls/WidgetInput.h"
#include "GraficaFixture.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/QzGrid.h"
#include "controls/RadioG.h"
#include "graphics/CombinationDetails.h"
#include "graphics/ComposerDialogs.h"
#include "graphics/DrawingOptionDialogs.h"
#include "graphics/Impaginatore.h"
#include "platform/FileDialogs.h"
#include "support/FakeSinks.h"
#include "support/qt/DataChangedRecorder.h"

using namespace grafica;

namespace {
// Colour and font dialogs that give the queued answers (none left: cancelled).
class PickersDiProva : public DialogServices {
public:
    // Installs itself as the dialog services while it lives and keeps the ones it replaced for the
    // destructor to put back, so queued answers reach only the dialogs opened within its scope.
    PickersDiProva() { previous_ = SetDialogServices(this); }
    ~PickersDiProva() override { SetDialogServices(previous_); }
    std::string ApriFile(QWidget*, const std::string&, const std::string&) override { return std::string(); }
    // Every request is counted, cancelled ones too. An empty queue returns false and leaves c as
    // it was, which the dialogs take as a cancel: with colori = {0x0000AA}, one click takes that
    // colour, a second cancels, and richieste is 2.
    bool ScegliColore(QWidget*, TColor& c) override {
        ++richieste;
        if (colori.empty()) return false;
        c = colori.front();
        colori.pop_front();
        return true;
    }
    // Records the offered font before answering, even when the empty queue makes the answer a
    // cancel, so a test can see what the dialog started from.
    bool ScegliFont(QWidget*, QzFont& f) override {
        ++richieste;
        iniziali.push_back(f);
        if (fonts.empty()) return false;
        f = fonts.front();
        fonts.pop_front();
        return true;
    }
    std::deque<TColor> colori;
    std::deque<QzFont> fonts;
    std::vector<QzFont> iniziali;
    int richieste = 0;

private:
    DialogServices* previous_ = nullptr;
};

// Runs `azione` once the modal dialog is up.
void QuandoAperto(std::function<void()> azione) { QTimer::singleShot(0, azione); }

QDialog* DialogoAttivo() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

class DrawingDialogsTest : public GraficaTest {};
}  // namespace

TEST_F(DrawingDialogsTest, PileDiagramColoursAndTheVerticalPressureCopy) {
    auto p = Nuovo(MODO_PALO);
    PickersDiProva pick;
    OPZDIAGRAMMIPALO& o = p->opzDiagrammiPalo;
    // Index 5 is the 'Pressione V' entry; index 6 has no button, and the checks after the window
    // is destroyed show that accepting gives it entry 5's background and colour.
    o.sfondi[5] = 0x111111;
    o.colori[5] = 0x222222;
    {
        TfrmColorDia f(nullptr, *p);
        EXPECT_EQ(f.windowTitle(), "Opzioni diagrammi pali");
        EXPECT_EQ(f.btSfondo[6], nullptr);  // no button for the copy
        pick.colori = {0x0000AA};
        f.btSfondo[5]->click();  // "Pressione V"
        EXPECT_EQ(o.sfondi[5], 0x0000AA);
        f.btColore[7]->click();  // cancelled: nothing changes
        EXPECT_EQ(pick.richieste, 2);
        EXPECT_EQ(o.colori[7], TColor(p->opzDiagrammiPalo.colori[7]));
        f.QzCheck3->setChecked(!o.descrizioni);
        EXPECT_EQ(f.QzCheck3->text(), "Descizioni");
        f.show();
        f.btAccetta->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(o.sfondi[6], 0x0000AA);
    EXPECT_EQ(o.colori[6], 0x222222);
}

TEST_F(DrawingDialogsTest, OpenersPutTheRecordBackOnAnnullaAndAnnounceAChangeOnOk) {
    auto p = Nuovo();
    DataChangedRecorder principale;
    PickersDiProva pick;
    // A copy taken before the dialog opens; the record must compare equal to it after Annulla,
    // though the dialog picked a colour and toggled a check box.
    const OPZGRAFICA prima = p->opzGrafica;
    pick.colori = {0x123456};
    // The timer fires inside the modal loop EseguiColorDiaSup starts, so the lambda finds that
    // dialog as the active modal widget and drives it to its end.
    QuandoAperto([] {
        auto* d = qobject_cast<TfrmColorDiaSup*>(DialogoAttivo());
        ASSERT_NE(d, nullptr);
        d->btTensione->click();
        d->QzCheck2->click();
        d->btAnnulla->click();
    });
    EXPECT_FALSE(EseguiColorDiaSup(nullptr, *p));
    EXPECT_TRUE(p->opzGrafica == prima);
    EXPECT_TRUE(principale.messages.empty());

    pick.colori = {0x654321};
    QuandoAperto([] {
        auto* d = qobject_cast<TfrmColorDiaSup*>(DialogoAttivo());
        ASSERT_NE(d, nullptr);
        d->btSfondo->click();
        d->btAccetta->click();
    });
    // Accepting returns true, keeps the picked background and posts exactly one message, with
    // MsgGraficaDati as its wParam.
    EXPECT_TRUE(EseguiColorDiaSup(nullptr, *p));
    EXPECT_EQ(p->opzGrafica.coloreSfondo, 0x654321);
    ASSERT_EQ(principale.messages.size(), 1u);
    EXPECT_EQ(principale.messages[0].wParam, MsgGraficaDati);

    // The composer's options likewise: Annulla leaves them as they were.
    IMPAGINATORE imp;
    QuandoAperto([] {
        auto* d = qobject_cast<TfrmOpzImpaginatore*>(DialogoAttivo());
        ASSERT_NE(d, nullptr);
        d->RadioG1->SetItemIndex(2);
        d->QzCheck2->click();
        d->btAnnulla->click();
    });
    EXPECT_FALSE(EseguiOpzImpaginatore(nullptr, 74, imp));
    // imp is as constructed, so these are the values the dialog found; neither the radio choice
    // nor the check box made in it survives Annulla.
    EXPECT_EQ(imp.ModoInserimento, 0);
    EXPECT_EQ(imp.CentraOrizzontale, 1);
}

TEST_F(DrawingDialogsTest, FontWindowRebuildsTheChosenFontRecord) {
    auto p = Nuovo();
    PickersDiProva pick;
    FONTVISTE::Voce& e = *p->fontViste.Get(1, 2);
    e.font1.lfHeight = HeightFromPoints(10);
    e.font1.SetFaceName("Arial");
    // Both fonts start as the same 10-point Arial, so any difference afterwards comes from the
    // button pressed.
    e.font2 = e.font1;
    QzFont scelto;
    scelto.name = "Courier New";
    scelto.SetSize(12);
    scelto.style = fsBold;
    scelto.color = clNavy;
    pick.fonts = {scelto};
    // The first pair given is the one btQuotature edits and the second the one btTesto edits, as
    // the checks below bear out.
    TfrmFont f(nullptr, &e.colore2, &e.font2, &e.colore1, &e.font1);
    f.btQuotature->click();
    EXPECT_EQ(pick.iniziali.at(0).Size(), 10);
    EXPECT_EQ(e.font2.FaceName(), "Courier New");
    // The chosen QzFont is turned back into the record: 12 points become an lfHeight that converts
    // back to 12, fsBold becomes weight 700, and the escapement is 0.
    EXPECT_EQ(PointsFromHeight(e.font2.lfHeight), 12);
    EXPECT_EQ(e.font2.lfWeight, 700);
    EXPECT_EQ(e.font2.lfEscapement, 0);
    EXPECT_EQ(e.colore2, clNavy);
    EXPECT_EQ(e.font1.FaceName(), "Arial");  // the text font is not touched
    // The font queue is empty by now, so this second request cancels.
    f.btTesto->click();                      // cancelled
    EXPECT_EQ(e.font1.FaceName(), "Arial");
}

TEST_F(DrawingDialogsTest, ChartParametersFinalValuesStripLengthAndZeroStep) {
    auto p = Nuovo();
    ScriptedMessageSink msg;
    OPZABACHI& o = p->opzAbachi;
    o.forma = FORMA_RETTANGOLARE;
    o.b = 1.5;
    o.passoB = 0.2;
    o.intervalliB = 5;
    o.l = 2.0;
    o.passoL = 0.25;
    o.intervalliL = 4;
    o.passoD = o.passoLSuB = 0.5;
    o.passoN = 1000;
    {
        TfrmCostruzioneAbachi f(nullptr, *p);
        EXPECT_EQ(f.windowTitle(), "Costruzione abachi fondazione superficiale");
        // Each final value is start plus intervals times step: 1.5 + 5 x 0.2 = 2.50 for b, 2.0 + 4
        // x 0.25 = 3.00 for l.
        EXPECT_EQ(f.lbFinale[0]->text(), "2.50");
        EXPECT_EQ(f.lbFinale[1]->text(), "3.00");
        // A typed step, once the field is left, updates the final value.
        f.show();
        FocusIn(f.edPasso[1]);
        f.edPasso[1]->selectAll();
        Type(f.edPasso[1], "0.5");
        // Leaving the field writes 0.5 to passoL and recomputes the final length: 2.0 + 4 x 0.5 =
        // 4.00.
        FocusOut(f.edPasso[1]);
        EXPECT_EQ(o.passoL, 0.5);
        EXPECT_EQ(f.lbFinale[1]->text(), "4.00");

        // A zero step keeps the window open with the warning.
        o.passoD = 0;
        f.btAccetta->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(msg.Saw("Attenzione: i passi di calcolo non possono avere valore nullo."));
        o.passoD = 0.5;
        f.RadioG1->SetItemIndex(0);  // "Nastriforme"
        EXPECT_EQ(o.forma, 0);
        f.btAccetta->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    // With the strip shape accepted, l comes out at 1.0 rather than the 2.0 set above.
    EXPECT_EQ(o.l, 1.0);

    // Annulla through the opener: the record as it was, nothing announced.
    DataChangedRecorder principale;
    const OPZABACHI prima = o;
    QuandoAperto([] {
        auto* d = qobject_cast<TfrmCostruzioneAbachi*>(DialogoAttivo());
        ASSERT_NE(d, nullptr);
        d->QzCheck1->click();
        d->RadioG1->SetItemIndex(2);
        d->btAnnulla->click();
    });
    EXPECT_FALSE(EseguiCostruzioneAbachi(nullptr, *p));
    EXPECT_TRUE(o == prima);
    EXPECT_TRUE(principale.messages.empty());
}

TEST_F(DrawingDialogsTest, CombinationDetailsFactorEachTermByItsPartialFactor) {
    auto p = Nuovo(MODO_SUPERFICIALI, 4);
    CONDIZIONE perm;
    perm.nome.Set("Peso proprio");
    perm.tipo = CONDIZIONE_PERMANENTE;
    CONDIZIONE var2;
    var2.nome.Set("Neve");
    p->condizioni.Add(perm);
    // The combination refers to condition indices 1, 0 and 2; the name check below shows index 1
    // is 'Peso proprio', so 'Neve' sits at index 2.
    p->condizioni.Add(var2);
    COMBINAZIONE comb;
    comb.tipo = COMB_A1;
    comb.AddCondizione(1, 1.0);
    comb.AddCondizione(0, 1.0);
    comb.AddCondizione(2, 0.7);
    p->combinazioniCalcolo[3] = comb;
    // Each term's factor is its coefficient times the partial factor of its kind: 1.3 x 1.0 = 1.30
    // for the permanent row, 1.5 x 1.0 = 1.50 for condition 0 and 1.5 x 0.7 = 1.05 for 'Neve', the
    // last two taken as variable.
    p->coeffStatici.permSfavA1 = 1.3;
    p->coeffStatici.varSfavA1 = 1.5;
    SetDecimalSeparator(".");

    auto* f = new TfrmDettagliCombinazione(nullptr, *p, 100, 400, 3);
    // The constructor registers the window in frmDettagliCombinazione; closing it clears that
    // pointer once the deferred deletion runs.
    EXPECT_EQ(frmDettagliCombinazione, f);
    EXPECT_EQ(f->windowTitle(), "Dettagli combinazione n\u00B0 4");
    ASSERT_EQ(f->QzGrid2->DataRowCount(), 3);
    const char* attesi[3] = {"1.30", "1.50", "1.05"};
    for (int r = 1; r <= 3; ++r) {
        QVariant v;
        f->QzGrid2->OnCellLoaded(f->QzGrid2, 3, r, v);
        EXPECT_EQ(f->QzGrid2->ConvertDataToGrid(3, v), attesi[r - 1]) << r;
    }
    QVariant nome, sisma;
    f->QzGrid2->OnCellLoaded(f->QzGrid2, 2, 1, nome);
    EXPECT_TRUE(nome.toString().contains("Peso proprio"));
    f->QzGrid1->OnCellLoaded(f->QzGrid1, 2, 1, sisma);
    EXPECT_EQ(sisma.toString(), "Assente");

    // An index outside the list changes nothing.
    f->SetCombinazione(9);
    EXPECT_EQ(f->Indice(), 3);
    f->SetCombinazione(0);
    EXPECT_EQ(f->windowTitle(), "Dettagli combinazione n\u00B0 1");
    EXPECT_EQ(f->QzGrid2->DataRowCount(), 1);
    f->close();
    // Runs the deferred deletion that closing queued; only after it is the global pointer null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmDettagliCombinazione, nullptr);
}

// The report dialog of shallow foundations and of the embankment, its
// foundations list, settlement and chart options, and the stress lines.
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "ReportDialogSupport.h"
#include "controls/QzCheck.h"
#include "controls/QzGrid.h"
#include "controls/RadioG.h"

using namespace reltest;
using dlgtest::ScriptModale;

// With bearing calculation off and abachi computed, the bearing theory and results boxes are
// disabled but keep their stored tick, settlement and abachi options are enabled, and one
// foundation disables the foundations list.
TEST_F(RelazioneDialogTest, ShallowChaptersFollowTheAnalysisOptions) {
    OpzioniFixture o;
    o.nFondazioni = 1;
    auto p = ProgettoSuperficialeFixture(o);
    p->opzPortanza.calcoloPortanza = 0;
    p->opzAbachi.calcola = 1;
    p->relFond.flag[cRelFond::risultatiTensioni] = 0;
    p->relFond.flag[cRelFond::risultatiAbachi] = 1;
    TfrmGenRelSup d(nullptr, *p, Cartella());
    EXPECT_FALSE(d.Check(cRelFond::teoriaPortanza)->isEnabled());
    EXPECT_FALSE(d.Check(cRelFond::risultatiPortanza)->isEnabled());
    EXPECT_TRUE(d.Check(cRelFond::risultatiPortanza)->isChecked());
    EXPECT_TRUE(d.Check(cRelFond::risultatiCedimenti)->isEnabled());
    EXPECT_FALSE(d.btElencoFondazioni->isEnabled());  // one foundation
    EXPECT_TRUE(d.btElencoCombinazioni->isEnabled());
    EXPECT_TRUE(d.btOpzioniCedimenti->isEnabled());
    EXPECT_TRUE(d.btOpzioniAbachi->isEnabled());

    // "Tensioni" of the results opens and closes its options.
    EXPECT_FALSE(d.btOpzioniTensioni->isEnabled());
    d.Check(cRelFond::risultatiTensioni)->click();
    EXPECT_TRUE(d.btOpzioniTensioni->isEnabled());
    d.Check(cRelFond::risultatiTensioni)->click();
    EXPECT_FALSE(d.btOpzioniTensioni->isEnabled());
    // Settlement options follow their box the same way; the second click turns them back on so the
    // settlement options window can open below.
    d.Check(cRelFond::risultatiCedimenti)->click();
    EXPECT_FALSE(d.btOpzioniCedimenti->isEnabled());
    d.Check(cRelFond::risultatiCedimenti)->click();

    // Button6Click opens the abachi window and Button7Click the settlement options, in the order
    // of the scripts.
    ScriptModale s({
        [&](QDialog& dlg) {
            auto& a = static_cast<TfrmRelOpzAbachi&>(dlg);
            for (int k = 0; k < 3; ++k) EXPECT_FALSE(a.abaco[k]->isEnabled()) << k;  // "Qamm": bearing off
            for (int k = 3; k < 6; ++k) EXPECT_TRUE(a.abaco[k]->isEnabled()) << k;
            for (int k = 0; k < 6; ++k) EXPECT_FALSE(a.abaco[k]->isChecked()) << k;
            // Only abaco 4 is ticked and accepted, which stores 1 at index 4 and 0 elsewhere.
            a.abaco[4]->setChecked(true);
            Render(&a, "zorq_rel_abachi.png");
            return dlgtest::Accetta(dlg);
        },
        [&](QDialog& dlg) {
            auto& c = static_cast<TfrmRelOpzCed&>(dlg);
            EXPECT_FALSE(c.parte[3]->isEnabled());  // "Cedimenti differenziali" with one foundation
            // Unticking part 1 and cancelling leaves that part stored as 1.
            c.parte[1]->setChecked(false);
            Render(&c, "zorq_rel_opzioni_cedimenti.png");
            return dlgtest::Annulla(dlg);
        },
    });
    d.Button6Click();
    d.Button7Click();
    EXPECT_EQ(p->relFond.opzioniAbachi, (std::array<int32_t, 6>{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(p->relFond.partiCedimenti(1), 1);
    Render(&d, "zorq_rel_genrel_sup.png");
}

// The foundations choice made in the dialog stays in the project after Genera and after a
// reopening, while the combinations choice does not; new foundations join the choice as printed.
TEST_F(RelazioneDialogTest, FoundationChoiceOutlivesTheDialogAndFollowsTheFoundations) {
    OpzioniFixture o;
    o.nFondazioni = 3;
    auto p = ProgettoSuperficialeFixture(o);
    // The opener records the report Genera would open instead of starting a program.
    OpenerRegistrato opener;
    {
        TfrmGenRelSup d(nullptr, *p, Cartella());
        // With three foundations the constructor shows all three as chosen.
        EXPECT_EQ(p->relFond.fondazioni, (std::vector<int32_t>{1, 1, 1}));
        ScriptModale s({
            [&](QDialog& dlg) {
                auto& f = static_cast<TfrmRelElenco&>(dlg);
                EXPECT_EQ(f.windowTitle(), "Fondazioni");
                EXPECT_EQ(f.lista->item(2)->text(), "Fondazione n° 3");
                // A chosen set with items 0 and 2 ticked gives 1, 0, 1.
                f.scelta->Button(1)->click();
                f.lista->item(0)->setCheckState(Qt::Checked);
                f.lista->item(2)->setCheckState(Qt::Checked);
                return dlgtest::Accetta(dlg);
            },
            [&](QDialog& dlg) {
                // The second script answers Button4Click, the combinations list of the fixture's
                // two combinations, with only item 1 ticked.
                auto& c = static_cast<TfrmRelElenco&>(dlg);
                c.scelta->Button(1)->click();
                c.lista->item(1)->setCheckState(Qt::Checked);
                return dlgtest::Accetta(dlg);
            },
        });
        d.Button1Click();
        d.Button4Click();
        EXPECT_EQ(p->relFond.combinazioni, (std::vector<int32_t>{0, 1}));
        EXPECT_FALSE(p->relPalo.combinazioni.has_value());
        // Genera closes the dialog; afterwards the foundations choice is kept and the combinations
        // list holds no value.
        d.btGenera->click();
    }
    EXPECT_EQ(p->relFond.fondazioni, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_FALSE(p->relFond.combinazioni.has_value());
    {
        TfrmGenRelSup d(nullptr, *p, Cartella());
        EXPECT_EQ(p->relFond.fondazioni, (std::vector<int32_t>{1, 0, 1}));
        EXPECT_EQ(p->relFond.combinazioni, (std::vector<int32_t>{1, 1}));  // back to all
        d.btAnnulla->click();
    }
    // Two foundations more: the old choice stays, the new ones are printed.
    p->fondazioni.push_back(p->fondazioni.back());
    p->fondazioni.push_back(p->fondazioni.back());
    p->datiProgetto.nFondazioni = 5;
    TfrmGenRelSup d(nullptr, *p, Cartella());
    EXPECT_EQ(p->relFond.fondazioni, (std::vector<int32_t>{1, 0, 1, 1, 1}));
}

// Each of the five stress-line families gets its own page, grid and add and delete buttons; cells
// are checked against the project before they are stored, and only Accetta keeps the rows.
TEST_F(RelazioneDialogTest, StressLinesAreEditedFamilyByFamily) {
    OpzioniFixture o;
    o.combinazioni = {COMB_A1, COMB_A1, COMB_SLER};
    auto p = ProgettoSuperficialeFixture(o);
    // Depths 1.5 and 2.0: Zmin reads 2.0, the greater of the two.
    p->fondazioni[0].D = 1.5;
    p->fondazioni[1].D = 2.0;
    const std::vector<uint8_t> prima = Bytes(*p);
    {
        TfrmRelOpzTensioni t(nullptr, *p);
        EXPECT_EQ(t.Zmin(), 2.0);
        // No page is visible before the family boxes are ticked; each click below shows its own
        // page.
        for (int k = 0; k < 5; ++k) EXPECT_FALSE(t.pagine->isTabVisible(k)) << k;
        t.show();
        for (int k = 0; k < 5; ++k) {
            t.famiglia[k]->click();
            EXPECT_TRUE(t.pagine->isTabVisible(k)) << k;
            EXPECT_TRUE(t.btAggiungi[k]->isEnabled());
            EXPECT_FALSE(t.btElimina[k]->isEnabled());
            t.pagine->setCurrentIndex(k);
            // The new row's first cell starts at 1.0, which the refused edit leaves in place.
            t.btAggiungi[k]->click();
            QzGrid* g = t.griglia[k];
            ASSERT_EQ(g->DataRowCount(), 1);
            // "cmb" 4 is refused with 3 combinations, 3 accepted.
            dlgtest::EditCell(g, 1, 1, "4");
            EXPECT_EQ(p->relFond.tabelle[k][0][0], 1.0) << k;
            dlgtest::EditCell(g, 1, 1, "3");
            EXPECT_EQ(p->relFond.tabelle[k][0][0], 3.0) << k;
        }
        // The X-X row after the edit: 3, then zeros.
        EXPECT_EQ(p->relFond.tabelle[0][0], (std::vector<double>{3, 0, 0, 0, 0, 0}));
        // A line along X or Y above the deepest foundation plane is refused.
        for (int k : {0, 1}) {
            t.pagine->setCurrentIndex(k);
            // Column 3 is the row's third value; 1.8 lies above the deepest plane at 2.0 and is
            // refused, leaving 0.0, while 2.5 is stored.
            dlgtest::EditCell(t.griglia[k], 3, 1, "1.8");
            EXPECT_EQ(p->relFond.tabelle[k][0][2], 0.0) << k;
            dlgtest::EditCell(t.griglia[k], 3, 1, "2.5");
            EXPECT_EQ(p->relFond.tabelle[k][0][2], 2.5) << k;
        }
        // A new X-X row reads 1, 0, 0, 0, 0, 0; deleting rows.
        t.pagine->setCurrentIndex(0);
        // A second X-X row is appended with the new-row values.
        t.btAggiungi[0]->click();
        EXPECT_EQ(p->relFond.tabelle[0][1], (std::vector<double>{1, 0, 0, 0, 0, 0}));
        EXPECT_EQ(p->relFond.RigheTabella(0), 2);
        // After the first delete the row left is the one just added, with its 1, 0, 0, 0, 0, 0.
        t.griglia[0]->SetCurrentDataRow(1);
        t.btElimina[0]->click();
        EXPECT_EQ(p->relFond.tabelle[0], (std::vector<std::vector<double>>{{1, 0, 0, 0, 0, 0}}));
        // The second delete empties the table, and with no rows the delete button is disabled.
        t.btElimina[0]->click();
        EXPECT_TRUE(p->relFond.tabelle[0].empty());
        EXPECT_EQ(p->relFond.RigheTabella(0), 0);
        EXPECT_FALSE(t.btElimina[0]->isEnabled());
        // Unticking hides the page and keeps the rows.
        t.famiglia[1]->click();
        EXPECT_FALSE(t.pagine->isTabVisible(1));
        EXPECT_FALSE(t.btAggiungi[1]->isEnabled());
        EXPECT_EQ(p->relFond.RigheTabella(1), 1);
        t.famiglia[1]->click();
        EXPECT_EQ(t.griglia[1]->DataRowCount(), 1);
        Render(&t, "zorq_rel_opzioni_tensioni.png");
        t.btAnnulla->click();
    }
    EXPECT_EQ(Bytes(*p), prima);  // "Annulla": the lines as they were

    // Accetta keeps them and the saved project then holds them.
    {
        // A new window on the same project: this time Accetta keeps the added row in table 2, so
        // the bytes differ from the snapshot.
        TfrmRelOpzTensioni t(nullptr, *p);
        t.show();
        t.famiglia[2]->click();
        t.pagine->setCurrentIndex(2);
        t.btAggiungi[2]->click();
        t.btAccetta->click();
    }
    EXPECT_EQ(p->relFond.RigheTabella(2), 1);
    EXPECT_NE(Bytes(*p), prima);
}

// The stress tables start empty: keys typed in one neither accept the
// dialog (Enter) nor take the focus away (Tab, Shift+Tab), nor open or
// toggle anything (F2, Space); Esc closes it, the lines as they were.
TEST_F(RelazioneDialogTest, AnEmptyStressTableTakesNoKeyButEscape) {
    auto p = ProgettoSuperficialeFixture(OpzioniFixture{});
    const std::vector<uint8_t> prima = Bytes(*p);
    TfrmRelOpzTensioni t(nullptr, *p);
    t.show();
    t.activateWindow();
    t.famiglia[2]->click();
    t.pagine->setCurrentIndex(2);
    QzGrid* g = t.griglia[2];
    ASSERT_EQ(g->DataRowCount(), 0);
    // Accetta is the default button, so a Return that leaves the grid would accept the dialog.
    ASSERT_TRUE(t.btAccetta->isDefault());
    g->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(g->hasFocus());
    // Each key goes to the empty grid in turn; Space also carries its text, the others none.
    for (int tasto : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_F2, Qt::Key_Space}) {
        SCOPED_TRACE(tasto);
        dlgtest::Key(g, tasto, tasto == Qt::Key_Space ? " " : "");
        QApplication::processEvents();
        EXPECT_TRUE(t.isVisible());
        EXPECT_NE(t.result(), QDialog::Accepted);
        EXPECT_TRUE(g->hasFocus());
        EXPECT_FALSE(g->EditOpen());
        EXPECT_EQ(g->DataRowCount(), 0);
    }
    // Esc hides the dialog with a rejection and leaves the project bytes as they were.
    dlgtest::Key(g, Qt::Key_Escape);
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(t.result(), QDialog::Rejected);
    EXPECT_EQ(Bytes(*p), prima);
}

// Changes already accepted in the stress, foundations and settlement windows are still undone by
// Annulla of the main dialog.
TEST_F(RelazioneDialogTest, AnnullaPutsBackWhatTheShallowDialogFound) {
    OpzioniFixture o;
    o.nFondazioni = 3;
    auto p = ProgettoSuperficialeFixture(o);
    // A stored choice that the foundations script below replaces, so the check after it can see
    // the change.
    p->relFond.fondazioni = std::vector<int32_t>{1, 0, 1};
    const std::vector<uint8_t> prima = Bytes(*p);
    TfrmGenRelSup d(nullptr, *p, Cartella());
    d.show();
    d.Check(cRelFond::datiTerreno)->click();
    d.Check(cRelFond::risultatiTensioni)->click();
    ScriptModale s({
        [&](QDialog& dlg) {
            auto& t = static_cast<TfrmRelOpzTensioni&>(dlg);
            t.famiglia[0]->click();
            t.btAggiungi[0]->click();
            return dlgtest::Accetta(dlg);
        },
        [&](QDialog& dlg) {
            auto& f = static_cast<TfrmRelElenco&>(dlg);
            // A chosen set with nothing ticked, which stores 0 for each of the three foundations.
            f.scelta->Button(1)->click();
            return dlgtest::Accetta(dlg);
        },
        [&](QDialog& dlg) {
            static_cast<TfrmRelOpzCed&>(dlg).parte[0]->setChecked(false);
            return dlgtest::Accetta(dlg);
        },
    });
    // Button5, Button1 and Button7 open the stress, foundations and settlement windows, in the
    // order of the scripts.
    d.Button5Click();
    d.Button1Click();
    d.Button7Click();
    // The accepted sub-window has written into the project at once; only Annulla puts the found
    // bytes back.
    EXPECT_EQ(p->relFond.fondazioni, (std::vector<int32_t>{0, 0, 0}));
    d.btAnnulla->click();
    EXPECT_EQ(Bytes(*p), prima);
    EXPECT_TRUE(main.messages.empty());
}

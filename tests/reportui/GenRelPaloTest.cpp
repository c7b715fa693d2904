// The pile report dialog: which chapters can be chosen, the result options,
// the combinations list, and what "Annulla" leaves behind.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ReportDialogSupport.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/RadioG.h"

using namespace reltest;
using dlgtest::ScriptModale;

namespace {
// The eight result chapters whose check boxes the first test expects disabled on a project without
// results and enabled on one with results; each loop prints the failing flag.
const cRelPalo::Flag Risultati[] = {
    cRelPalo::risultatiPortanzaVerticale, cRelPalo::risultatiPortanzaTrasversale, cRelPalo::risultatiCedimenti,
    cRelPalo::risultatiSollecitazioni,    cRelPalo::risultatiSpostamentiPressioni, cRelPalo::risultatiVerificheSezioni,
    cRelPalo::risultatiArmature,          cRelPalo::risultatiCaricoCedimenti,
};
}  // namespace

// Builds the pile dialog on two projects: first one without analysis, under normativa 0 and with
// no combinations, then the default fixture with results, so each enable state is seen both ways.
TEST_F(RelazioneDialogTest, PileChaptersAreOfferedByWhatTheProjectHolds) {
    // Without results, under D.M. 1988, without combinations.
    OpzioniFixture o;
    o.analisi = false;
    o.normativa = 0;
    o.combinazioni = {};
    auto p = ProgettoPaloFixture(o);
    // One stored flag on and one off, set before the dialog is built, so the checks below can tell
    // that disabling a box leaves its tick as the project stored it.
    p->relPalo.flag[cRelPalo::risultatiArmature] = 1;
    p->relPalo.flag[cRelPalo::risultatiCedimenti] = 0;
    {
        TfrmGenRelPalo d(nullptr, *p, Cartella());
        for (cRelPalo::Flag f : Risultati) EXPECT_FALSE(d.Check(f)->isEnabled()) << f;
        EXPECT_TRUE(d.Check(cRelPalo::risultatiArmature)->isChecked());  // disabled, still ticked
        EXPECT_FALSE(d.Check(cRelPalo::risultatiCedimenti)->isChecked());
        EXPECT_FALSE(d.btOpzioniRisultati->isEnabled());
        EXPECT_FALSE(d.Check(cRelPalo::dichiarazioni)->isEnabled());
        EXPECT_FALSE(d.Check(cRelPalo::combinazioniCarico)->isEnabled());
        EXPECT_FALSE(d.btElencoCombinazioni->isEnabled());
        EXPECT_TRUE(d.Check(cRelPalo::condizioniCarico)->isEnabled());
        EXPECT_TRUE(d.Check(cRelPalo::soloCombSLUSLE)->isEnabled());
        // The defaults on opening: language index 0, file name "relpalo.rtf", and a folder shown
        // as the project folder plus "/_relazione".
        EXPECT_EQ(d.lingua->ItemIndex(), 0);
        EXPECT_EQ(d.edNomeFile->text(), "relpalo.rtf");
        EXPECT_EQ(d.memoCartella->toPlainText().toStdString(), Cartella() + "/_relazione");
        // With no combinations the dialog still leaves the project's list present but empty, not
        // without a value.
        EXPECT_TRUE(p->relPalo.combinazioni && p->relPalo.combinazioni->empty());
    }
    // With results, N.T.C. 2018 and two combinations everything is offered.
    auto q = ProgettoPaloFixture();
    TfrmGenRelPalo d(nullptr, *q, Cartella());
    for (cRelPalo::Flag f : Risultati) EXPECT_TRUE(d.Check(f)->isEnabled()) << f;
    EXPECT_TRUE(d.btOpzioniRisultati->isEnabled());
    EXPECT_TRUE(d.Check(cRelPalo::dichiarazioni)->isEnabled());
    EXPECT_TRUE(d.btElencoCombinazioni->isEnabled());
    // Render writes an image of the dialog under the given file name.
    Render(&d, "zorq_rel_genrel_palo.png");
}

// Opening the dialog resets the result options in the project to a default; the options window
// then changes them only on Accetta, and a cancelled main dialog leaves the default for the next
// opening.
TEST_F(RelazioneDialogTest, PileResultOptionsAreAWorkingCopyResetAtEveryOpening) {
    auto p = ProgettoPaloFixture();
    {
        TfrmGenRelPalo d(nullptr, *p, Cartella());
        // The constructor has already written this twelve-value default into the project.
        EXPECT_EQ(p->relPalo.opzioniRisultati, (std::array<int32_t, 12>{0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1}));
        // One script per modal opening, taken in order: the first Button1Click gets the first, the
        // second gets the second.
        ScriptModale s({
            [&](QDialog& dlg) {
                auto& o = static_cast<TfrmRelOpzPali&>(dlg);
                Render(&o, "zorq_rel_risultati_pali.png");
                // N out of 1 to 100 is refused with the range message.
                for (const char* fuori : {"0", "101"}) {
                    // Each out-of-range value raises the range message once; the size check below
                    // shows that no other message was asked.
                    dlgtest::Retype(o.ogni[0], fuori);
                    EXPECT_TRUE(messages.Saw("Valore fuori dai limiti ammessi [1.0..100.0]")) << fuori;
                }
                EXPECT_EQ(messages.asked.size(), 2u);
                // Three edits that the first script cancels and the second accepts; once accepted
                // they show up as element 0 becoming 1, element 1 becoming 5 and element 11
                // becoming 0.
                o.sezioni[0]->Button(1)->click();
                dlgtest::Retype(o.ogni[0], "5");
                o.tipi[5]->setChecked(false);  // "Inviluppo"
                return dlgtest::Annulla(dlg);
            },
            [&](QDialog& dlg) {
                auto& o = static_cast<TfrmRelOpzPali&>(dlg);
                o.sezioni[0]->Button(1)->click();
                dlgtest::Retype(o.ogni[0], "5");
                o.tipi[5]->setChecked(false);
                return dlgtest::Accetta(dlg);
            },
        });
        // Button1Click opens the result options window and blocks until the script returns.
        d.Button1Click();
        EXPECT_EQ(p->relPalo.opzioniRisultati[1], 1);  // Annulla dropped the copy
        d.Button1Click();
        EXPECT_EQ(p->relPalo.opzioniRisultati, (std::array<int32_t, 12>{1, 5, 1, 1, 0, 1, 1, 1, 0, 1, 1, 0}));
        // Cancelling the main dialog here is what the reopening below must not remember.
        d.btAnnulla->click();
    }
    // Reopening shows all sections, N 1 again.
    TfrmGenRelPalo d(nullptr, *p, Cartella());
    EXPECT_EQ(p->relPalo.opzioniRisultati, (std::array<int32_t, 12>{0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1}));
}

// The combinations window writes one 0 or 1 per project combination into the pile report's list,
// and only on Accetta.
TEST_F(RelazioneDialogTest, CombinationListWritesTheSwitchesOfTheReportOfTheMode) {
    OpzioniFixture o;
    // Four combinations, so the list shows four items in the first script.
    o.combinazioni = {COMB_A1, COMB_A1, COMB_SLER, COMB_SLER};
    auto p = ProgettoPaloFixture(o);
    TfrmGenRelPalo d(nullptr, *p, Cartella());
    ScriptModale s({
        [&](QDialog& dlg) {
            auto& c = static_cast<TfrmRelElenco&>(dlg);
            EXPECT_EQ(c.windowTitle(), "Combinazioni");
            EXPECT_EQ(c.lista->count(), 4);
            EXPECT_EQ(c.lista->item(0)->text(), "Combinazione n° 1");
            EXPECT_FALSE(c.lista->isEnabled());  // "Tutte"
            for (int i = 0; i < 4; ++i) EXPECT_EQ(c.lista->item(i)->checkState(), Qt::Unchecked);
            // Button 1 of the choice group switches from all to a chosen set and enables the list;
            // ticking items 1 and 3 gives 0, 1, 0, 1.
            c.scelta->Button(1)->click();
            EXPECT_TRUE(c.lista->isEnabled());
            c.lista->item(1)->setCheckState(Qt::Checked);
            c.lista->item(3)->setCheckState(Qt::Checked);
            Render(&c, "zorq_rel_combinazioni.png");
            return dlgtest::Accetta(dlg);
        },
        [&](QDialog& dlg) {
            // Item 0 is ticked and then cancelled, so the stored list must stay as it was.
            static_cast<TfrmRelElenco&>(dlg).lista->item(0)->setCheckState(Qt::Checked);
            return dlgtest::Annulla(dlg);
        },
        dlgtest::Accetta,  // "Tutte"
    });
    d.Button4Click();
    EXPECT_EQ(p->relPalo.combinazioni, (std::vector<int32_t>{0, 1, 0, 1}));
    d.Button4Click();
    EXPECT_EQ(p->relPalo.combinazioni, (std::vector<int32_t>{0, 1, 0, 1}));
    // The third opening is accepted untouched and stores 1 for every combination, even though the
    // stored choice was 0, 1, 0, 1.
    d.Button4Click();
    EXPECT_EQ(p->relPalo.combinazioni, (std::vector<int32_t>{1, 1, 1, 1}));
    // The pile dialog never touches the shallow-foundation record's list.
    EXPECT_FALSE(p->relFond.combinazioni.has_value());
}

// Two ways of rejecting, the Annulla button and the window's close box, must each restore the
// project byte for byte after edits to chapters, file name and language.
TEST_F(RelazioneDialogTest, AnnullaAndTheCloseBoxPutBackWhatThePileDialogFound) {
    auto p = ProgettoPaloFixture();
    // Options that differ from the default the constructor writes, so the byte comparison catches
    // that reset if it outlives a rejection.
    p->relPalo.opzioniRisultati = {1, 7, 0, 1, 1, 3, 1, 0, 0, 1, 1, 1};
    // Bytes serializes the project's data-file sections; this snapshot is what each rejection must
    // give back.
    const std::vector<uint8_t> prima = Bytes(*p);
    for (bool chiusura : {false, true}) {
        TfrmGenRelPalo d(nullptr, *p, Cartella());
        d.show();
        d.Check(cRelPalo::datiTerreno)->setChecked(false);
        d.Check(cRelPalo::risultatiArmature)->setChecked(false);
        dlgtest::Retype(d.edNomeFile, "altro");
        d.lingua->Button(1)->click();
        if (chiusura)
            d.close();
        else
            d.btAnnulla->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(Bytes(*p), prima) << chiusura;
        // The combinations list is checked on its own: after rejecting it holds no value.
        EXPECT_FALSE(p->relPalo.combinazioni.has_value());
    }
    // No data-changed notice reached the main window and no message box was asked.
    EXPECT_TRUE(main.messages.empty());
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

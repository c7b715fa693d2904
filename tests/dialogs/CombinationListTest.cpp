/*
 * Tests the combination-list dialog TfrmElencoCombinazioni on a project built by Combinazioni: two
 * conditions, G and Q1, and any number of calculation combinations that start equal except for G's
 * favourable flag. Each test builds the dialog on that project and then works its grids and
 * buttons. It then checks the project, the rows shown, the questions and messages, and the notices
 * the recorder saw. Equal combinations are read through Uguali. In every case here it lists the
 * index of each combination that equals an earlier one.
 */
#include <QPushButton>
#include <QRadioButton>

#include "DialogTestSupport.h"
#include "dialogs/CombinationList.h"
#include "model/CombinationGenerator.h"

using namespace dlgtest;

namespace {
class ListTest : public DialogTest {
protected:
    // G (permanent) and Q1; calculation combinations of type `tipo`, each
    // [G, Q1] at 1.0 with G's favourable flag from `favorevoli`.
    void Combinazioni(int32_t codice, int32_t tipo, std::vector<int> favorevoli) {
        // The code is set before the dialog is built. The title and the hidden columns depend on
        // it: NTC08_A1 gives "APPROCCIO 1", while TA gives the plain title and hides columns 3 to
        // 5.
        p.datiProgetto.normativa = codice;
        // The list is cleared so that index 0 is always G and index 1 is always Q1, which the
        // AddCondizione calls below rely on.
        p.condizioni.Clear();
        for (int i = 0; i < 2; ++i) {
            CONDIZIONE c;
            c.nome.Set(i == 0 ? "G" : "Q1");
            c.SetTipo(i == 0 ? CONDIZIONE_PERMANENTE : CONDIZIONE_VARIABILE);
            p.condizioni.Add(c);
        }
        p.combinazioniCalcolo.clear();
        for (int fav : favorevoli) {
            COMBINAZIONE c;
            c.tipo = tipo;
            c.AddCondizione(0, 1.0);
            c.AddCondizione(1, 1.0);
            // termini[0].y is G's favourable flag. Picking "Fav" in column 3 of the first grid
            // sets it to 1.
            c.termini[0].y = fav;
            p.combinazioniCalcolo.push_back(c);
        }
        // The count is kept equal to the vector's size, because the tests read
        // nCombinazioniCalcolo after deleting combinations.
        p.datiProgetto.nCombinazioniCalcolo = static_cast<int32_t>(favorevoli.size());
    }
    // Asks the grid's OnCellLoaded for the value it would paint in a cell. It works before show(),
    // as the first checks of each test need.
    static QVariant Cella(QzGrid* g, int col, int row) {
        QVariant v;
        g->OnCellLoaded(g, col, row, v);
        return v;
    }
};
} // namespace

// The flags {0, 1} make the two combinations differ only in G. Making the first one favourable
// makes them equal, which enables Button2, the deletion of equal combinations.
TEST_F(ListTest, FavourableChoiceMakesCombinationsEqual) {
    Combinazioni(NORMATIVA_NTC08_A1, COMB_A1, {0, 1});
    TfrmElencoCombinazioni d(nullptr, p);
    EXPECT_EQ(d.windowTitle(), "Elenco Combinazioni APPROCCIO 1");
    EXPECT_EQ(d.QzGrid2->DataRowCount(), 2);
    EXPECT_EQ(Cella(d.QzGrid2, 2, 1).toString(), "STR - A1-M1-R1");
    EXPECT_EQ(Cella(d.QzGrid2, 3, 1).toString(), "Assente");
    EXPECT_EQ(d.QzGrid1->DataRowCount(), 2);
    EXPECT_DOUBLE_EQ(Cella(d.QzGrid1, 5, 1).toDouble(), 1.3);  // A1, permanent unfavourable
    EXPECT_EQ(Cella(d.QzGrid1, 2, 2).toString(), "Q1 (V)");
    EXPECT_FALSE(d.Button2->isEnabled());
    EXPECT_TRUE(d.Button4->isEnabled());
    d.show();
    // Item 1 of the choice list is "Fav". After it the pair is equal, so Uguali gives {1}: the
    // second combination repeats the first.
    PickCell(d.QzGrid1, 3, 1, 1);  // G "Fav" in the first
    EXPECT_EQ(p.combinazioniCalcolo[0].termini[0].y, 1);
    EXPECT_EQ(Sent(), std::vector<int>{31});
    EXPECT_EQ(d.Uguali(), std::vector<int>{1});
    EXPECT_TRUE(d.Button2->isEnabled());
    Render(&d, "zorq_elencocombinazioni.png");

    // Button2 deletes the one repeat: the count goes from 2 to 1, "Eliminate 1 combinazioni." is
    // shown and notice 31 is sent again.
    d.Button2->click();
    EXPECT_EQ(p.datiProgetto.nCombinazioniCalcolo, 1);
    ASSERT_EQ(p.combinazioniCalcolo.size(), 1u);
    EXPECT_TRUE(messages.Saw("Eliminate 1 combinazioni."));
    EXPECT_EQ(Sent().back(), 31);
    EXPECT_FALSE(d.Button2->isEnabled());
    EXPECT_EQ(d.QzGrid2->DataRowCount(), 1);

    // One term cannot be taken away.
    d.QzGrid1->SetCurrentDataRow(2);
    // Row 2 is Q1's term. Removing it leaves one term, so Button4 turns off, and a second click
    // leaves that term in place.
    d.Button4->click();
    EXPECT_EQ(p.combinazioniCalcolo[0].Termini(), 1);
    EXPECT_FALSE(d.Button4->isEnabled());
    d.Button4->click();
    EXPECT_EQ(p.combinazioniCalcolo[0].Termini(), 1);
}

TEST_F(ListTest, DuplicateAndTheQuestionOnClosing) {
    // IDNO runs first, then IDYES. Each round rebuilds the project and clears the recorded
    // messages and questions, so the counts start from zero.
    for (int risposta : {IDNO, IDYES}) {
        Combinazioni(NORMATIVA_NTC08_A1, COMB_A1, {0});
        main.messages.clear();
        messages.asked.clear();
        TfrmElencoCombinazioni d(nullptr, p);
        // Button3 copies the single combination. This gives two equal ones, enables Button2 and
        // sends notice 31 because the numbering of results moved.
        d.Button3->click();
        EXPECT_EQ(p.datiProgetto.nCombinazioniCalcolo, 2);
        EXPECT_EQ(Sent(), std::vector<int>{31});  // the numbering of the results changed
        EXPECT_TRUE(d.Button2->isEnabled());
        EXPECT_EQ(d.QzGrid2->DataRowCount(), 2);
        // The answer is queued before reject(), because the question about equal combinations is
        // asked while the dialog closes.
        messages.Answer(risposta);
        d.show();
        d.reject();
        ASSERT_EQ(messages.asked.size(), 1u);
        EXPECT_EQ(messages.asked[0].text, "Vi sono 1 combinazioni uguali.\nEliminarle?");
        EXPECT_EQ(messages.asked[0].caption, "Gestione combinazioni");
        // With IDYES the repeat is deleted and a second notice follows. With IDNO both stay and
        // nothing more is sent.
        EXPECT_EQ(p.datiProgetto.nCombinazioniCalcolo, risposta == IDYES ? 1 : 2);
        EXPECT_EQ(Sent().size(), risposta == IDYES ? 2u : 1u);
    }
}

TEST_F(ListTest, AllowableStressesShowOnlyTheFactor) {
    Combinazioni(NORMATIVA_TA, COMB_TAMM, {0, 0, 0});
    // Only combination 1 gets Q1 at 0.5. Combinations 0 and 2 stay equal, so Uguali reports {2}.
    p.combinazioniCalcolo[1].coefficienti[1] = 0.5;
    TfrmElencoCombinazioni d(nullptr, p);
    EXPECT_EQ(d.windowTitle(), "Elenco Combinazioni");
    // Under allowable stresses only the factor column shows: columns 3 to 5 are hidden, and column
    // 6 is headed "part" and cannot be edited.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(d.QzGrid1->isColumnHidden(n), n >= 3 && n <= 5) << n;
    EXPECT_EQ(d.QzGrid1->Column(6).header, "part");
    EXPECT_TRUE(d.QzGrid1->ReadOnly);
    EXPECT_EQ(d.Uguali(), (std::vector<int>{2}));
    // Deleting the current combination.
    d.SelezionaCombinazione(1);
    // Row 2 of the first grid lists combination 1's second term, so it shows its 0.5.
    EXPECT_DOUBLE_EQ(Cella(d.QzGrid1, 6, 2).toDouble(), 0.5);
    // Button1 deletes the current combination 1. The former combination 2 moves to index 1,
    // becomes current and is still the repeat, so Uguali reports {1}.
    d.Button1->click();
    EXPECT_EQ(p.datiProgetto.nCombinazioniCalcolo, 2);
    EXPECT_EQ(d.Corrente(), 1);
    EXPECT_EQ(d.Uguali(), (std::vector<int>{1}));
    Render(&d, "zorq_elencocombinazioni_tamm.png");

    // Without calculation combinations both tables are empty.
    Combinazioni(NORMATIVA_TA, COMB_TAMM, {});
    // With no combinations both grids are empty, and the delete buttons and the remove-term
    // buttons stay off.
    TfrmElencoCombinazioni e(nullptr, p);
    EXPECT_EQ(e.QzGrid2->DataRowCount(), 0);
    EXPECT_EQ(e.QzGrid1->DataRowCount(), 0);
    EXPECT_FALSE(e.Button1->isEnabled());
    EXPECT_FALSE(e.Button4->isEnabled());
}

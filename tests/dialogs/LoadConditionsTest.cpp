/*
 * Drives the load-condition list for shallow foundations and for the pile, the condition dialog,
 * the psi table and the two load dialogs. It checks what they write into p, the messages they ask
 * and the values Sent() records. Modal dialogs are answered by lambdas given to ScriptModale, and
 * each lambda ends with Accetta or Annulla. The titoli and aperture of ScriptModale show which
 * dialogs opened. Fondazioni and CombinazioniDiCalcolo build just the state a test needs, and
 * Cella reads one grid cell through the grid's load handler.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

#include "DialogTestSupport.h"
#include "controls/QzCheck.h"
#include "controls/RadioG.h"
#include "dialogs/LoadConditions.h"

using namespace dlgtest;

namespace {
class LoadTest : public DialogTest {
protected:
    // `n` foundations named F1.., `k` conditions, each foundation with a
    // zero load of every condition.
    void Fondazioni(int n, int k) {
        p.condizioni.Clear();
        for (int i = 0; i < k; ++i) {
            CONDIZIONE c;
            c.nome.Set("C" + std::to_string(i + 1));
            p.condizioni.Add(c);
        }
        // assign replaces every foundation with a default one, so earlier loads are gone.
        // nFondazioni is kept equal to the vector size.
        p.fondazioni.assign(static_cast<size_t>(n), cGeometriaSup());
        p.datiProgetto.nFondazioni = n;
        for (int i = 0; i < n; ++i) {
            cGeometriaSup& f = p.fondazioni[static_cast<size_t>(i)];
            f.nome.Set("F" + std::to_string(i + 1));
            for (int j = 0; j < k; ++j) {
                cCarico c;
                // Each load refers to its condition by index, one load per condition, in order.
                c.condizione = j;
                f.carichi.Add(c);
            }
        }
    }
    // Builds n identical combinations that use condition 0 with factor 1.0. Their presence is what
    // makes a condition change ask the combinations warning below.
    void CombinazioniDiCalcolo(int n) {
        COMBINAZIONE c;
        c.tipo = COMB_A1M1R3;
        c.AddCondizione(0, 1.0);
        p.combinazioniCalcolo.assign(static_cast<size_t>(n), c);
        p.datiProgetto.nCombinazioniCalcolo = n;
    }
    // Fills an empty QVariant through OnCellLoaded for the given column and data row.
    static QVariant Cella(QzGrid* g, int col, int row) {
        QVariant v;
        g->OnCellLoaded(g, col, row, v);
        return v;
    }
};
} // namespace

TEST_F(LoadTest, ConditionsAreCreatedAndWalkedThrough) {
    // No condition: the list makes the first one, variable.
    Fondazioni(1, 0);
    {
        TfrmElencoCondizioniSup w(nullptr, p);
        ASSERT_EQ(p.condizioni.Count(), 1);
        EXPECT_EQ(p.condizioni[0].nome.Str(), "Condizione n° 1");
        EXPECT_TRUE(p.condizioni[0].IsVariabile());
        EXPECT_EQ(w.Label1->text(), QString::fromUtf8("Condizione n° 1 (V)"));
    }

    // Two conditions, three foundations: ">>" moves, then on the last it
    // makes a third one, permanent, with a zero load on every foundation.
    Fondazioni(3, 2);
    TfrmElencoCondizioniSup w(nullptr, p);
    EXPECT_EQ(w.QzGrid1->DataRowCount(), 3);
    EXPECT_EQ(w.QzGrid1->Column(2).header, "N ");
    EXPECT_EQ(w.QzGrid1->Column(3).hint, "Momento con asse vettore l'asse X");
    // With two conditions, the first >> only moves from 0 to 1, and no condition is added.
    w.sbcsucc->click();
    EXPECT_EQ(w.Corrente(), 1);
    EXPECT_EQ(p.condizioni.Count(), 2);
    w.sbcsucc->click();
    ASSERT_EQ(p.condizioni.Count(), 3);
    EXPECT_EQ(w.Corrente(), 2);
    const CONDIZIONE& nuova = p.condizioni[2];
    EXPECT_EQ(nuova.nome.Str(), "Condizione n° 3");
    EXPECT_TRUE(nuova.IsPermanente());
    EXPECT_EQ(nuova.tipoCombinazione, -1);
    EXPECT_EQ(w.Label1->text(), QString::fromUtf8("Condizione n° 3 (P)"));
    // Every foundation gains a load for the new condition: index 2, N zero, inclination 90.
    for (const cGeometriaSup& f : p.fondazioni) {
        ASSERT_EQ(f.carichi.Count(), 3);
        const cCarico& c = f.carichi[2];
        EXPECT_EQ(c.condizione, 2);
        EXPECT_EQ(c.N, 0.0);
        EXPECT_EQ(c.inclinazione, 90.0);
    }
    // Column 1 of data row 2 is the second foundation's name.
    EXPECT_EQ(Cella(w.QzGrid1, 1, 2).toString(), "F2");
    EXPECT_TRUE(main.messages.empty());  // creating a condition announces nothing

    // "<<" on the first goes to the last.
    w.sbcprec->click();
    // Two clicks take condition 2 back to 0, and the third wraps to the last one.
    w.sbcprec->click();
    EXPECT_EQ(w.Corrente(), 0);
    w.sbcprec->click();
    EXPECT_EQ(w.Corrente(), 2);
    Render(&w, "zorq_elencocondizionisup.png");
}

TEST_F(LoadTest, EmbankmentSelfWeightConditionIsNotEditedHere) {
    NuovoProgetto(2);
    ASSERT_GE(p.condizioni.Count(), 1);
    TfrmElencoCondizioniSup w(nullptr, p);
    // The only data row shows the one foundation.
    EXPECT_EQ(w.QzGrid1->DataRowCount(), 1);
    // On this condition the load edit is disabled. Calling its handler directly still opens no
    // dialog, as aperture 0 shows.
    EXPECT_FALSE(w.btModifica->isEnabled());
    EXPECT_TRUE(w.btdett->isEnabled());
    {
        ScriptModale s({[](QDialog& d) { return Annulla(d); }});
        w.btModificaClick();
        EXPECT_EQ(s.aperture, 0);
    }
    // The condition dialog of the self weight: name and inertia only.
    {
        bool soloNome = false;
        ScriptModale s({[&](QDialog& d) {
            auto& c = static_cast<TfrmCondizione&>(d);
            soloNome = c.PanelInerzia->isVisibleTo(&d) && !c.PageControl1->isVisibleTo(&d);
            return Annulla(d);
        }});
        w.btdettClick();
        EXPECT_TRUE(soloNome);
    }
    // Walks to the last condition so that the next >> creates a new one.
    const int n = p.condizioni.Count();
    while (w.Corrente() < n - 1) w.sbcsuccClick();
    w.sbcsuccClick();  // a new condition with its zero load on the embankment
    EXPECT_EQ(p.condizioni.Count(), n + 1);
    EXPECT_NE(p.rilevato.GetCarico(n), nullptr);
    EXPECT_TRUE(w.btModifica->isEnabled());

    // The embankment load: only N can be entered.
    cCarico c;
    // With true and no foundation, only edit 0 is enabled, and its unit label reads per metre.
    TfrmCaricoSup d(nullptr, true, nullptr, &c);
    for (size_t i = 0; i < d.edits.size(); ++i) EXPECT_EQ(d.edits[i]->isEnabled(), i == 0) << i;
    EXPECT_TRUE(d.edits[0]->VLabelAss->text().endsWith(" /m"));
}

TEST_F(LoadTest, ConditionDialogMessagesAndAnnulla) {
    Fondazioni(1, 2);
    TfrmElencoCondizioniSup w(nullptr, p);
    // This snapshot proves that Annulla leaves the project exactly as it was.
    const auto prima = Bytes();

    // Annulla after typing and clicking leaves every byte.
    {
        ScriptModale s({[](QDialog& d) {
            auto& c = static_cast<TfrmCondizione&>(d);
            Retype(c.QzEdit1, "Neve");
            c.RadioG1->Button(0)->click();
            return Annulla(d);
        }});
        w.btdettClick();
        // The dialog is titled with the condition's name.
        EXPECT_EQ(s.titoli, std::vector<QString>{QString::fromUtf8("Condizione n° 1")});
    }
    EXPECT_EQ(Bytes(), prima);
    EXPECT_TRUE(main.messages.empty());

    // A new name alone marks the project modified, nothing more.
    {
        ScriptModale s({[](QDialog& d) {
            Retype(static_cast<TfrmCondizione&>(d).QzEdit1, "Neve");
            return Accetta(d);
        }});
        w.btdettClick();
    }
    EXPECT_EQ(p.condizioni[0].nome.Str(), "Neve");
    // A name change alone sends only 2.
    EXPECT_EQ(Sent(), std::vector<int>{2});
    EXPECT_EQ(w.Label1->text(), "Neve (V)");
    EXPECT_TRUE(messages.asked.empty());

    // A new type with calculation combinations: the warning and 31.
    CombinazioniDiCalcolo(1);
    {
        ScriptModale s({[](QDialog& d) {
            auto& c = static_cast<TfrmCondizione&>(d);
            EXPECT_TRUE(c.QzEdit2->isEnabled());
            c.RadioG1->Button(0)->click();
            EXPECT_FALSE(c.QzEdit2->isEnabled());
            EXPECT_FALSE(c.Button4->isEnabled());
            return Accetta(d);
        }});
        w.btdettClick();
    }
    EXPECT_TRUE(p.condizioni[0].IsPermanente());
    EXPECT_EQ(Sent(), (std::vector<int>{2, 31}));
    EXPECT_TRUE(messages.Saw("Controllare le combinazioni presenti."));
    EXPECT_EQ(w.Label1->text(), "Neve (P)");

    // Accetta with nothing changed: nothing.
    {
        ScriptModale s({[](QDialog& d) { return Accetta(d); }});
        w.btdettClick();
    }
    // Nothing changed, so Sent() still holds only its two earlier entries.
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(LoadTest, ConditionsAsCombinationsSwitch) {
    Fondazioni(1, 2);
    p.datiProgetto.normativa = NORMATIVA_NTC18;
    TfrmElencoCondizioniSup w(nullptr, p);
    // Without calculation combinations: no warning, but the project changed.
    w.QzCheck1->click();
    EXPECT_EQ(p.datiProgetto.condizioniComeCombinazioni, 1);
    EXPECT_EQ(Sent(), std::vector<int>{2});
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_TRUE(w.Label1->text().startsWith("C1 ["));
    w.QzCheck1->click();
    EXPECT_EQ(p.datiProgetto.condizioniComeCombinazioni, 0);

    // With them: 31, the warning, and every condition gets a kind.
    CombinazioniDiCalcolo(2);
    p.condizioni[1].tipoCombinazione = 2;
    w.QzCheck1->click();
    EXPECT_EQ(Sent().back(), 31);
    EXPECT_TRUE(messages.Saw("Controllare le combinazioni presenti."));
    EXPECT_EQ(p.condizioni[0].tipoCombinazione, 0);
    EXPECT_EQ(p.condizioni[1].tipoCombinazione, 2);

    // The condition dialog then shows the kinds of the design code.
    ScriptModale s({[](QDialog& d) {
        auto& c = static_cast<TfrmCondizione&>(d);
        EXPECT_TRUE(c.PaginaCombinazione->isVisibleTo(&d));
        EXPECT_EQ(c.RadioG2->Count(), 4);
        EXPECT_EQ(c.RadioG2->Button(0)->text(), "A1-M1");
        c.RadioG3->Button(1)->click();
        return Accetta(d);
    }});
    w.btdettClick();
    EXPECT_EQ(p.condizioni[0].sisma, 1);
}

TEST_F(LoadTest, LoadTotalsAndTheStrip) {
    // A rectangle: the totals of the convention.
    cGeometriaSup f;
    cCarico c;
    {
        TfrmCaricoSup d(nullptr, false, &f, &c);
        EXPECT_TRUE(d.edits[1]->isEnabled());
        // Empty strings leave their edit untouched. The total 60000 is 50000 from edit 0 plus
        // 10000 from edit 6.
        const char* testi[7] = {"50000", "", "2000", "1000", "", "0.5", "10000"};
        for (size_t i = 0; i < 7; ++i)
            if (*testi[i]) Retype(d.edits[i], testi[i]);
        EXPECT_EQ(d.totali[0]->text(), "60000.00");
        EXPECT_EQ(Accetta(d), QDialog::Accepted);
        Render(&d, "zorq_caricosup.png");
    }
    EXPECT_DOUBLE_EQ(c.NP, 60000);
    // 2500 matches 2000 + 1000 × 0.5, and ex is 2500 / 60000 ≈ 0.04167.
    EXPECT_DOUBLE_EQ(c.MyP, 2500);
    EXPECT_NEAR(c.ex, 0.04167, 1e-5);
    EXPECT_EQ(c.inclinazione, 90.0);
    EXPECT_DOUBLE_EQ(c.T, 1000);

    // A strip keeps no Mx and no Ty, whatever was stored before.
    f.forma = FORMA_NASTRIFORME;
    c.Mx = 300;
    c.Ty = 200;
    c.CalcolaRisultanti();
    {
        TfrmCaricoSup d(nullptr, false, &f, &c);
        EXPECT_FALSE(d.edits[1]->isEnabled());
        EXPECT_FALSE(d.edits[4]->isEnabled());
        EXPECT_EQ(d.PageControl1->tabText(0), "Nastriforme");
        EXPECT_EQ(d.PageControl1->count(), 1);
        Accetta(d);
    }
    EXPECT_EQ(c.Mx, 0.0);
    EXPECT_EQ(c.MxP, 0.0);
    EXPECT_EQ(c.Ty, 0.0);
    EXPECT_DOUBLE_EQ(c.T, 1000);  // the totals follow
    EXPECT_EQ(c.ey, 0.0);
}

TEST_F(LoadTest, EditingALoadFromTheList) {
    Fondazioni(2, 1);
    TfrmElencoCondizioniSup w(nullptr, p);
    // Data row 2 is the second foundation, and only its load may change.
    w.QzGrid1->SetCurrentDataRow(2);
    const auto prima = Bytes();
    {
        ScriptModale s({[](QDialog& d) {
            Retype(static_cast<TfrmCaricoSup&>(d).edits[0], "1234");
            return Annulla(d);
        }});
        w.btModificaClick();
        EXPECT_EQ(s.titoli, std::vector<QString>{"Carico fondazione superficiale"});
    }
    EXPECT_EQ(Bytes(), prima);
    {
        ScriptModale s({[](QDialog& d) { return Accetta(d); }});
        w.btModificaClick();
    }
    // Accetta with nothing typed sends nothing.
    EXPECT_TRUE(main.messages.empty());
    {
        ScriptModale s({[](QDialog& d) {
            Retype(static_cast<TfrmCaricoSup&>(d).edits[0], "1234");
            return Accetta(d);
        }});
        w.btModificaClick();
    }
    EXPECT_EQ(p.fondazioni[1].carichi[0].NP, 1234.0);
    EXPECT_EQ(p.fondazioni[0].carichi[0].NP, 0.0);
    EXPECT_EQ(Sent(), std::vector<int>{31});
    // Column 2 of data row 2 shows the new NP.
    EXPECT_EQ(Cella(w.QzGrid1, 2, 2).toDouble(), 1234.0);
}

TEST_F(LoadTest, PsiTableSetsTheConditionOnlyOnImposta) {
    Fondazioni(1, 1);
    CONDIZIONE& c = p.condizioni[0];
    c.psi0 = c.psi1 = c.psi2 = 1.0;
    // Row index 8 of the psi table. Grid data rows count from 1, so its grid row is vento + 1.
    const int vento = 8;
    TfrmCondizione d(nullptr, p, 0, &c);
    // Annulla keeps the condition's values; an edit in the table stays.
    {
        ScriptModale s({[&](QDialog& t) {
            auto& psi = static_cast<TfrmCoeffPsi&>(t);
            t.show();
            EXPECT_EQ(psi.QzGrid1->DataRowCount(), 16);
            // A table edit writes p.tabellaPsi at once. Annulla therefore keeps the edit but
            // leaves the condition's psi at 1.0.
            EditCell(psi.QzGrid1, 2, vento + 1, "0.65");
            psi.QzGrid1->SetCurrentDataRow(vento + 1);
            return Annulla(t);
        }});
        d.Button4Click();
        EXPECT_EQ(s.titoli, std::vector<QString>{"Coefficienti Psi"});
    }
    EXPECT_EQ(c.psi0, 1.0);
    EXPECT_DOUBLE_EQ(p.tabellaPsi[vento].x, 0.65);
    // Imposta takes the selected row.
    {
        ScriptModale s({[&](QDialog& t) {
            auto& psi = static_cast<TfrmCoeffPsi&>(t);
            psi.QzGrid1->SetCurrentDataRow(vento + 1);
            Render(&t, "zorq_coeffpsi.png");
            return Accetta(t);
        }});
        d.Button4Click();
    }
    // Imposta copies all three values of the row: 0.65 as edited, and 0.2 and 0.0 already there.
    // The dialog's edit shows the first.
    EXPECT_DOUBLE_EQ(c.psi0, 0.65);
    EXPECT_DOUBLE_EQ(c.psi1, 0.2);
    EXPECT_DOUBLE_EQ(c.psi2, 0.0);
    EXPECT_EQ(d.QzEdit45->text(), "0.65");
    Render(&d, "zorq_condizione.png");
}

TEST_F(LoadTest, PileConditionList) {
    NuovoProgetto(1);
    p.condizioni.Clear();
    // One load and no conditions, so the list creates the first condition, as it does for
    // foundations.
    p.palo.carichi.Clear();
    cCarico c;
    p.palo.carichi.Add(c);
    p.palo.nome.Set("Palo 1");
    TfrmElencoCondizioniPalo w(nullptr, p);
    EXPECT_EQ(w.windowTitle(), "Elenco Condizioni di Carico (palo)");
    // SpeedButton1 and btdett are the same widget.
    EXPECT_EQ(w.SpeedButton1, w.btdett);
    EXPECT_EQ(p.condizioni.Count(), 1);
    EXPECT_EQ(w.QzGrid1->ColumnCount(), 4);
    EXPECT_EQ(Cella(w.QzGrid1, 1, 1).toString(), "Palo 1");
    // A new condition adds load index 1, which refers to it.
    w.sbcsuccClick();
    ASSERT_EQ(p.palo.carichi.Count(), 2);
    EXPECT_EQ(p.palo.carichi[1].condizione, 1);
    const auto prima = Bytes();
    {
        ScriptModale s({[](QDialog& d) {
            auto& k = static_cast<TfrmCaricoPalo&>(d);
            Retype(k.QzEdit1, "500");
            Retype(k.QzEdit4, "20");
            Retype(k.QzEdit6, "2");
            return Annulla(d);
        }});
        w.btModificaClick();
        EXPECT_EQ(s.titoli, std::vector<QString>{"Carico fondazione profonda (palo)"});
    }
    EXPECT_EQ(Bytes(), prima);
    {
        ScriptModale s({[](QDialog& d) {
            auto& k = static_cast<TfrmCaricoPalo&>(d);
            Retype(k.QzEdit1, "500");
            Retype(k.QzEdit4, "20");
            Retype(k.QzEdit6, "2");
            Render(&d, "zorq_caricopalo.png");
            return Accetta(d);
        }});
        w.btModificaClick();
    }
    EXPECT_EQ(p.palo.carichi[1].N, 500.0);
    // MyP 40 is 20 × 2, from QzEdit4 and QzEdit6. N comes from QzEdit1, and grid column 3 of row 1
    // shows the 40.
    EXPECT_EQ(p.palo.carichi[1].MyP, 40.0);
    EXPECT_EQ(Sent(), std::vector<int>{31});
    EXPECT_EQ(Cella(w.QzGrid1, 3, 1).toDouble(), 40.0);
    Render(&w, "zorq_elencocondizionipalo.png");
}

/*
 * Tests the base combination editor TfrmCombinazioniUtente, its participation window, the
 * generation options dialog TfrmOpzGenerazione, and the full run started by ComandoCombinazioni.
 * The Condizioni helper rebuilds the conditions and the loads of the first foundation. The tests
 * then check the combination arrays, the counters in datiProgetto, the questions recorded by
 * messages and the messages returned by Sent(). Nested modal dialogs are answered by ScriptModale
 * lambdas in the order they open. Genera accepts a dialog and Chiudi cancels it.
 */
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "DialogTestSupport.h"
#include "controls/QzCheck.h"
#include "controls/RadioG.h"
#include "dialogs/ComandiCarichi.h"
#include "dialogs/CombinationEditors.h"
#include "dialogs/CombinationList.h"
#include "model/CombinationFactors.h"
#include "model/CombinationGenerator.h"

using namespace dlgtest;

namespace {
class CombinationTest : public DialogTest {
protected:
    // A permanent G and `nq` variable conditions Q1.., each with a load on
    // the one foundation; design code `codice`.
    void Condizioni(int nq, int32_t codice) {
        p.datiProgetto.normativa = codice;
        p.condizioni.Clear();
        ClearCombinazioniTutte(p);
        cGeometriaSup& f = p.fondazioni.at(0);
        f.carichi.Clear();
        for (int i = 0; i <= nq; ++i) {
            CONDIZIONE c;
            c.nome.Set(i == 0 ? std::string("G") : "Q" + std::to_string(i));
            c.SetTipo(i == 0 ? CONDIZIONE_PERMANENTE : CONDIZIONE_VARIABILE);
            c.psi0 = 0.7;
            p.condizioni.Add(c);
            cCarico k;
            k.condizione = i;
            k.N = 1000.0 * (i + 1);
            // Refreshes the load's resultants from N; the empty-condition test calls it again
            // after zeroing N.
            k.CalcolaRisultanti();
            f.carichi.Add(k);
        }
    }
    static int Base(const Progetto& p) { return static_cast<int>(p.combinazioniBase.size()); }
};

// The comma operator clicks the accept button before reading the result. The cast requires the
// dialog to be a TDialogoModale.
int Genera(QDialog& d) { return static_cast<TDialogoModale&>(d).btAccetta->click(), d.result(); }
int Chiudi(QDialog& d) { return Annulla(d); }
} // namespace

TEST_F(CombinationTest, BaseEditorBuildsCombinationsTermByTerm) {
    Condizioni(2, NORMATIVA_TA);
    TfrmCombinazioniUtente d(nullptr, p);
    EXPECT_EQ(d.windowTitle(), "Combinazioni di carico di base");
    EXPECT_EQ(d.Panel2->text(), QString::fromUtf8("Comb n° --"));
    // With no combination yet, navigation, term editing, seismic and generation controls are all
    // disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{d.Button3, d.Button4, d.btAggiungi, d.btRimuovi, d.btPartec,
                                                       d.ChSism, d.btGen})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(d.Cancellacombinazione1->isEnabled());
    ASSERT_EQ(d.Lcond->count(), 3);
    // The permanent condition is listed with a "(P)" suffix.
    EXPECT_EQ(d.Lcond->item(0)->text(), "G (P)");

    d.btAddComb->click();
    d.btAddComb->click();
    EXPECT_EQ(Base(p), 2);
    EXPECT_EQ(p.datiProgetto.nCombinazioniBase, 2);
    // indiceBase is zero-based, so the second combination has 1.
    EXPECT_EQ(p.combinazioniBase[1].indiceBase, 1);
    EXPECT_EQ(d.Panel2->text(), QString::fromUtf8("Comb n° 2 di 2"));
    EXPECT_TRUE(d.btGen->isEnabled());
    d.Button4->click();  // wraps to the first
    EXPECT_EQ(d.Panel2->text(), QString::fromUtf8("Comb n° 1 di 2"));
    d.Lcond->setCurrentRow(0);
    // Adds G with coefficient 1.0 and moves the selection to the next condition.
    d.btAggiungi->click();
    ASSERT_EQ(p.combinazioniBase[0].Termini(), 1);
    EXPECT_EQ(p.combinazioniBase[0].coefficienti[0], 1.0);
    EXPECT_EQ(d.Lcond->currentRow(), 1);
    const size_t inviati = Sent().size();
    d.Lcond->setCurrentRow(0);
    d.btAggiungi->click();  // G again: nothing
    EXPECT_EQ(p.combinazioniBase[0].Termini(), 1);
    EXPECT_EQ(Sent().size(), inviati);
    d.Lcond->setCurrentRow(2);
    // Adds Q2, giving two terms in the combination list.
    d.btAggiungi->click();
    EXPECT_EQ(d.Lcomb->count(), 2);
    d.ChSism->click();
    EXPECT_EQ(p.combinazioniBase[0].sismica, 1);
    d.Lcomb->setCurrentRow(0);
    // Removes G, the first term. The one left is Q2, whose x is its condition index, 2.
    d.btRimuovi->click();
    ASSERT_EQ(p.combinazioniBase[0].Termini(), 1);
    EXPECT_EQ(p.combinazioniBase[0].termini[0].x, 2);
    EXPECT_TRUE(d.Modificato());
    // Every edit above sent only message 31.
    for (int m : Sent()) EXPECT_EQ(m, 31);

    // The participation window follows the combination and goes with the last one.
    d.btPartec->click();
    TfrmPartecipazione* w = d.Partecipazione();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Coeff. partecipazione combinaz. 1");
    EXPECT_EQ(w->QzGrid1->DataRowCount(), 1);
    w->show();
    // Sets the first term's coefficient to 0.8 through the grid cell in column 3, row 1.
    EditCell(w->QzGrid1, 3, 1, "0.8");
    EXPECT_DOUBLE_EQ(p.combinazioniBase[0].coefficienti[0], 0.8);
    EXPECT_EQ(Sent().back(), 31);
    Render(w, "zorq_partecipazione.png");
    Render(&d, "zorq_combinazioniutente.png");
    d.Button4->click();
    EXPECT_EQ(w->windowTitle(), "Coeff. partecipazione combinaz. 2");
    // Deleting one of two combinations keeps the participation window. Deleting the last one
    // closes it, resets the counter to "--" and disables generation.
    d.Cancellacombinazione1->trigger();
    EXPECT_EQ(Base(p), 1);
    EXPECT_NE(d.Partecipazione(), nullptr);
    d.Cancellacombinazione1->trigger();
    EXPECT_EQ(Base(p), 0);
    EXPECT_EQ(d.Partecipazione(), nullptr);
    EXPECT_EQ(d.Panel2->text(), QString::fromUtf8("Comb n° --"));
    EXPECT_FALSE(d.btGen->isEnabled());
}

TEST_F(CombinationTest, CalculationGenerationAsksAndStops) {
    Condizioni(1, NORMATIVA_TA);
    TfrmCombinazioniUtente d(nullptr, p);
    d.btAddComb->click();
    d.Lcond->setCurrentRow(0);
    d.btAggiungi->click();
    d.btAddComb->click();  // the second stays empty

    // One question for the one empty combination; No stops, then closing
    // after the change asks whether to leave.
    messages.Answer(IDNO);
    // The first No refuses generation with an empty combination. The second refuses leaving after
    // the change, so the editor stays visible.
    messages.Answer(IDNO);
    {
        ScriptModale s({[](QDialog& dlg) { return Genera(dlg); }});
        d.show();
        d.btGen->click();
        EXPECT_EQ(s.aperture, 0);  // design code 0: no options
    }
    ASSERT_EQ(messages.asked.size(), 2u);
    EXPECT_EQ(messages.asked[0].text,
              "Sono state definite combinazioni di base vuote. Procedere con la generazione delle combinazioni di calcolo?");
    EXPECT_EQ(messages.asked[0].caption, "");  // the application title
    EXPECT_EQ(messages.asked[1].text, "Non sono state generate le combinazioni di calcolo. Uscire ?");
    EXPECT_EQ(messages.asked[1].caption, "Gestione combinazioni");
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(p.combinazioniCalcolo.empty());

    // Yes generates (no options under code 0) and closes.
    messages.asked.clear();
    // With no answer queued this time, the click goes on to generate the calculation combinations
    // and closes the editor.
    d.btGen->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(p.datiProgetto.nCombinazioniCalcolo, 2);  // code 0 keeps even the empty one
    EXPECT_TRUE(messages.Saw("Generate 2 combinazioni di calcolo."));
    // A successful generation clears the modified flag.
    EXPECT_FALSE(d.Modificato());
}

TEST_F(CombinationTest, ChangedBaseCombinationsAndTheCalculationOnes) {
    Condizioni(1, NORMATIVA_TA);
    OPZGENERAZIONE opz = OpzioniGenerazioneDefault(p.datiProgetto);
    // Generating both levels from the defaults first makes sure calculation combinations exist
    // before a base one is deleted.
    GeneraCombinazioniBase(p, opz);
    GeneraCombinazioniCalcolo(p, opz);
    ASSERT_GT(p.datiProgetto.nCombinazioniCalcolo, 0);
    {
        TfrmCombinazioniUtente d(nullptr, p);
        d.show();
        d.Cancellacombinazione1->trigger();
        messages.Answer(IDNO);
        // Closing after a deletion asks whether to regenerate. No empties the calculation
        // combinations and their counter.
        d.Button5->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(messages.Saw("Vuoi rigenerarle?"));
        EXPECT_EQ(p.datiProgetto.nCombinazioniCalcolo, 0);
        EXPECT_TRUE(p.combinazioniCalcolo.empty());
    }
    // Yes regenerates them from the base ones left.
    GeneraCombinazioniBase(p, opz);
    GeneraCombinazioniCalcolo(p, opz);
    TfrmCombinazioniUtente d(nullptr, p);
    d.show();
    d.Cancellacombinazione1->trigger();
    // Yes, given here through the Chiudi1 action, rebuilds one calculation combination per
    // remaining base combination under this code.
    messages.Answer(IDYES);
    d.Chiudi1->trigger();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(p.datiProgetto.nCombinazioniCalcolo, static_cast<int>(p.combinazioniBase.size()));
}

TEST_F(CombinationTest, BaseGenerationOptionsAndRefusal) {
    Condizioni(2, NORMATIVA_TA);
    {
        TfrmCombinazioniUtente d(nullptr, p);
        // "Chiudi" in the options: nothing changes.
        {
            ScriptModale s({[](QDialog& dlg) {
                auto& o = static_cast<TfrmOpzGenerazione&>(dlg);
                // While QzCheck2 is ticked, the method choice and QzCheck1 stay disabled. Clicking
                // it unticks it and enables them.
                EXPECT_TRUE(o.QzCheck2->isChecked());  // always ticked on opening
                EXPECT_FALSE(o.QzCheck1->isEnabled());
                EXPECT_FALSE(o.RadioG2->isEnabled());
                return Chiudi(dlg);
            }});
            d.Genera1->trigger();
            EXPECT_EQ(s.titoli, std::vector<QString>{"Opzioni Generazione"});
        }
        EXPECT_EQ(Base(p), 0);
        EXPECT_TRUE(Sent().empty());
        // Combinatorial method on G, Q1, Q2: 4 base combinations.
        {
            ScriptModale s({[](QDialog& dlg) {
                auto& o = static_cast<TfrmOpzGenerazione&>(dlg);
                o.QzCheck2->click();
                EXPECT_TRUE(o.QzCheck1->isEnabled());
                EXPECT_TRUE(o.RadioG2->isEnabled());
                EXPECT_TRUE(o.QzEdit1->isEnabled());
                o.RadioG2->Button(1)->click();
                // Method button 1 disables QzEdit1, and button 0 is chosen again before
                // generating.
                EXPECT_FALSE(o.QzEdit1->isEnabled());
                o.RadioG2->Button(0)->click();
                Render(&dlg, "zorq_opzgenerazione.png");
                return Genera(dlg);
            }});
            d.Button2->click();
        }
        EXPECT_EQ(Base(p), 4);
        EXPECT_TRUE(messages.Saw("Generate 4 combinazioni di base"));
        EXPECT_EQ(d.Panel2->text(), QString::fromUtf8("Comb n° 1 di 4"));
        EXPECT_EQ(Sent(), (std::vector<int>{31, 31}));  // emptied, then generated
    }

    // More variable conditions than the combinatorial method takes: refused,
    // both arrays as they were.
    Condizioni(MaxVariabiliCombinatorio + 1, NORMATIVA_TA);
    COMBINAZIONE a;
    a.AddCondizione(0, 1.0);
    p.combinazioniBase = {a};
    p.combinazioniCalcolo = {a, a};
    p.datiProgetto.nCombinazioniBase = 1;
    p.datiProgetto.nCombinazioniCalcolo = 2;
    const auto prima = Bytes();
    // Cleared so the check below sees only what the refused generation sends.
    main.messages.clear();
    TfrmCombinazioniUtente d(nullptr, p);
    {
        ScriptModale s({[](QDialog& dlg) {
            static_cast<TfrmOpzGenerazione&>(dlg).QzCheck2->click();
            return Genera(dlg);
        }});
        d.Button2->click();
    }
    EXPECT_TRUE(messages.Saw("Troppe condizioni variabili"));
    EXPECT_EQ(Bytes(), prima);
    EXPECT_TRUE(main.messages.empty());
}

TEST_F(CombinationTest, OptionsEnablingByDesignCode) {
    struct Caso {
        int32_t codice;
        bool sle, sleDaSlu, metodo, immagineA2;
    } casi[] = {{NORMATIVA_TA, false, false, true, false},
                {NORMATIVA_SLU96, true, true, false, false},
                {NORMATIVA_NTC08_A1, true, true, false, true},
                {NORMATIVA_NTC18, true, true, false, false}};
    for (const Caso& c : casi) {
        p.datiProgetto.normativa = c.codice;
        OPZGENERAZIONE opz = OpzioniGenerazioneDefault(p.datiProgetto);
        // The second constructor argument selects the base page, 0, or the calculation page, 1.
        TfrmOpzGenerazione base(nullptr, 0, opz, p.datiProgetto);
        EXPECT_EQ(base.RadioG2->isEnabled(), c.metodo) << c.codice;
        TfrmOpzGenerazione calc(nullptr, 1, opz, p.datiProgetto);
        EXPECT_EQ(calc.QzCheck3->isEnabled(), c.sle) << c.codice;
        EXPECT_EQ(calc.QzCheck4->isEnabled(), c.sleDaSlu) << c.codice;
        EXPECT_EQ(calc.ImmagineA2M2->isVisibleTo(&calc), c.immagineA2) << c.codice;
        if (c.codice == NORMATIVA_NTC08_A1) Render(&calc, "zorq_opzgenerazione_calcolo.png");
    }
}

TEST_F(CombinationTest, FullRunUnderApproach1EndsInTheList) {
    Condizioni(2, NORMATIVA_NTC08_A1);
    QString titoloElenco;
    // The lambdas answer, in this order: the editor, the options on page 0, the options on page 1,
    // and then the combination list. The first lambda's button clicks open the two options
    // dialogs, which the next two lambdas answer.
    ScriptModale s({
        [](QDialog& dlg) {
            auto& d = static_cast<TfrmCombinazioniUtente&>(dlg);
            d.show();
            d.Button2->click();  // options page 0 (next step), then the base ones
            EXPECT_GT(d.Panel2->text().size(), 0);
            d.btGen->click();  // options page 1, then the calculation ones
            return dlg.result();
        },
        [](QDialog& dlg) {
            static_cast<TfrmOpzGenerazione&>(dlg).QzCheck2->click();  // combine the conditions
            return Genera(dlg);
        },
        [](QDialog& dlg) {
            EXPECT_EQ(static_cast<TfrmOpzGenerazione&>(dlg).Pagina1->isVisibleTo(&dlg), true);
            return Genera(dlg);
        },
        [&](QDialog& dlg) {
            titoloElenco = dlg.windowTitle();
            dlg.reject();
            return dlg.result();
        },
    });
    ComandoCombinazioni(nullptr, p);
    EXPECT_EQ(s.aperture, 4);
    EXPECT_EQ(titoloElenco, "Elenco Combinazioni APPROCCIO 1");
    // The method forced to 1: G alone, Q1 leading, Q2 leading.
    EXPECT_EQ(p.datiProgetto.nCombinazioniBase, 3);
    EXPECT_GT(p.datiProgetto.nCombinazioniCalcolo, 3);
    EXPECT_TRUE(messages.Saw("Generate 3 combinazioni di base"));
}

TEST_F(CombinationTest, ConditionsAsCombinations) {
    Condizioni(2, NORMATIVA_NTC18);
    // With conditions used as combinations, manual editing and base generation are off. Generation
    // runs at once, with no options dialog, and gives one combination per condition: 3 of each for
    // G, Q1 and Q2.
    p.datiProgetto.condizioniComeCombinazioni = 1;
    TfrmCombinazioniUtente d(nullptr, p);
    EXPECT_TRUE(d.btGen->isEnabled());
    EXPECT_FALSE(d.Button2->isEnabled());
    EXPECT_TRUE(d.Genera1->isEnabled());
    EXPECT_FALSE(d.btAddComb->isEnabled());
    ScriptModale s({[](QDialog& dlg) { return Chiudi(dlg); }});
    d.show();
    d.btGen->click();
    EXPECT_EQ(s.aperture, 0);
    EXPECT_EQ(p.datiProgetto.nCombinazioniBase, 3);
    EXPECT_EQ(p.datiProgetto.nCombinazioniCalcolo, 3);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(CombinationTest, EmptyConditionsGoWhenTheEditorOpens) {
    Condizioni(2, NORMATIVA_TA);
    p.fondazioni[0].carichi[2].N = 0;  // Q2, the last: no question
    p.fondazioni[0].carichi[2].CalcolaRisultanti();
    // The editor removes the empty condition while it is built, before any interaction, and sends
    // a single message 31.
    TfrmCombinazioniUtente d(nullptr, p);
    EXPECT_EQ(p.condizioni.Count(), 2);
    EXPECT_EQ(d.Lcond->count(), 2);
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_EQ(Sent(), std::vector<int>{31});
}

TEST_F(CombinationTest, OpeningOnAProjectWithResultsDropsNothingWithoutAYes) {
    // G and Q1 loaded, then an empty condition at the end, and results that
    // only the analysis engine makes.
    Condizioni(1, NORMATIVA_TA);
    // The added condition gets no load, so it is empty; as it sits last, it is what the question
    // below is about.
    CONDIZIONE vuota;
    vuota.nome.Set("vuota");
    p.condizioni.Add(vuota);
    // The snapshot is taken before analisiEseguita is set, so the comparison below clears the flag
    // for a moment and then restores it for the Yes pass.
    const std::vector<uint8_t> prima = Bytes();
    p.datiProgetto.analisiEseguita = 1;  // (the fixture holds no result arrays to write)

    messages.Answer(IDNO);
    {
        TfrmCombinazioniUtente d(nullptr, p);
        EXPECT_EQ(d.Lcond->count(), 3);  // the empty condition is still offered
        d.Button5->click();  // "Chiudi"
    }
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, MsgCondizioniVuoteRisultati);
    // The question defaults to No, its second button.
    EXPECT_EQ(messages.asked[0].flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(p.datiProgetto.analisiEseguita, 1);
    p.datiProgetto.analisiEseguita = 0;
    EXPECT_EQ(Bytes(), prima);
    p.datiProgetto.analisiEseguita = 1;

    // Yes: the condition goes, and with it (through the message) the results.
    messages.Answer(IDYES);
    {
        TfrmCombinazioniUtente d(nullptr, p);
        EXPECT_EQ(d.Lcond->count(), 2);
        d.Button5->click();  // "Chiudi"
    }
    EXPECT_EQ(p.condizioni.Count(), 2);
    ASSERT_FALSE(Sent().empty());
    EXPECT_EQ(Sent().front(), MsgTutti);
}

/*
 * Tests TfrmNormativa, the dialog of partial and combination factors for the chosen code. Its
 * controls write straight into the project while it is open, and the test reads p in the middle of
 * a script. Main gets notices only after Accetta, and Annulla restores the saved bytes. The tests
 * cover the number of verticals and its xi factors, and the knowledge level and its confidence
 * factor. They also cover reset to the code's defaults, the question when a factor departs from
 * the code, and which pages and edits each code shows.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "DialogTestSupport.h"
#include "controls/QzCombo.h"
#include "controls/RadioG.h"
#include "dialogs/DesignCodeDialog.h"

using namespace dlgtest;

namespace {
// setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice. The
// signal is sent by hand so that the dialog reacts as if the user had chosen.
void Scegli(TQzCombo* c, int i) {
    c->setCurrentIndex(i);
    emit c->activated(i);
}

class DesignCodeTest : public DialogTest {};
} // namespace

TEST_F(DesignCodeTest, VerticalsSetTheCorrelationFactorsAndOnlyAccettaReportsThem) {
    p.opzSlu.flag = 0;
    p.datiProgetto.analisiEseguita = 1;
    // These are the data-file bytes before the dialog. After Annulla they must match exactly, even
    // though the controls changed p while it was open.
    const auto before = Bytes();
    for (bool accetta : {false, true}) {
        ScriptModale s({[&](QDialog& d) {
            auto& f = static_cast<TfrmNormativa&>(d);
            EXPECT_EQ(f.QzCombo1->currentText(), "1");
            // Index 4 is "5" verticals. In the dialog's table this gives xi3 1.50 and xi4 1.34,
            // which appear at once in p and in edXi3.
            Scegli(f.QzCombo1, 4);  // "5"
            EXPECT_EQ(f.QzCombo1->currentText(), "5");
            EXPECT_DOUBLE_EQ(p.coeffRiduzionePali.xi3, 1.50);
            EXPECT_DOUBLE_EQ(p.coeffRiduzionePali.xi4, 1.34);
            EXPECT_EQ(f.edXi3->text(), "1.50");
            EXPECT_TRUE(main.messages.empty());  // nothing while the dialog is open
            return accetta ? Accetta(d) : Annulla(d);
        }});
        const EsitoDialogo e = ComandoNormativa(nullptr, p);
        EXPECT_EQ(s.titoli, std::vector<QString>{"Coefficienti parziali e di combinazione"});
        if (!accetta) {
            EXPECT_FALSE(e.ok);
            EXPECT_TRUE(main.messages.empty());
            EXPECT_EQ(Bytes(), before);
        } else {
            // The chosen factors are the table's own, so closing asks nothing. Accetta turns on
            // opzSlu.flag, keeps the index 4 and sends notice 31.
            EXPECT_TRUE(messages.asked.empty()) << messages.Texts();  // the factors of the table
            EXPECT_EQ(Sent(), std::vector<int>{31});
            EXPECT_EQ(p.opzSlu.flag, 1);
            EXPECT_EQ(p.coeffRiduzionePali.indiceVerticali, 4);
        }
    }
}

TEST_F(DesignCodeTest, KnowledgeLevelSetsTheConfidenceFactorOnlyOnAChange) {
    TfrmNormativa f(nullptr, p);
    // Level 2 differs from the starting level, so it sets the factor to 1.00. Clicking level 2
    // again after typing 1.15 keeps 1.15, and only the move to level 1 gives 1.20.
    f.RadioG2->Button(2)->click();
    EXPECT_DOUBLE_EQ(p.coeffStatici.fattoreConfidenza, 1.00);
    EXPECT_EQ(f.edFC->text(), "1.00");
    Retype(f.edFC, "1.15");
    f.RadioG2->Button(2)->click();
    EXPECT_DOUBLE_EQ(p.coeffStatici.fattoreConfidenza, 1.15);
    f.RadioG2->Button(1)->click();
    EXPECT_DOUBLE_EQ(p.coeffStatici.fattoreConfidenza, 1.20);
    EXPECT_EQ(p.coeffStatici.livelloConoscenza, 1);
}

TEST_F(DesignCodeTest, ResetTakesTheDefaultsOfTheCode) {
    // Code 4 with "4" verticals: the number stays, its factors come back.
    {
        TfrmNormativa f(nullptr, p);
        // Index 3 is "4" verticals. The lines after it spoil one factor of each group so that the
        // reset can be seen restoring them.
        Scegli(f.QzCombo1, 3);
        Retype(f.edXi3, "1.9");
        p.coeffResistenza.portanzaR3 = 2.0;
        p.coeffResistenzaPali.valori[6] = 1.8;
        p.coeffStatici.permSfavA1 = 1.4;
        f.RadioG2->Button(1)->click();
        // The reset keeps the number of verticals and restores its factors to 1.55 and 1.42. It
        // also sets R3 to 2.3, the pile factors and permSfavA1 to their defaults, and the
        // knowledge level to 0 with a confidence factor of 1.35.
        f.SpeedButton1->click();
        EXPECT_EQ(p.coeffRiduzionePali.indiceVerticali, 3);
        EXPECT_EQ(f.QzCombo1->currentText(), "4");
        EXPECT_DOUBLE_EQ(p.coeffRiduzionePali.xi3, 1.55);
        EXPECT_DOUBLE_EQ(p.coeffRiduzionePali.xi4, 1.42);
        EXPECT_EQ(f.edXi3->text(), "1.55");
        EXPECT_DOUBLE_EQ(p.coeffResistenza.portanzaR3, 2.3);
        EXPECT_EQ(p.coeffResistenzaPali, COEFFRESISTENZAPALI::Default());
        EXPECT_DOUBLE_EQ(p.coeffStatici.permSfavA1, 1.3);
        EXPECT_EQ(p.coeffStatici.livelloConoscenza, 0);
        EXPECT_EQ(f.RadioG2->ItemIndex(), 0);
        EXPECT_DOUBLE_EQ(p.coeffStatici.fattoreConfidenza, 1.35);
    }
    // Code 1: only the partial factors.
    p.datiProgetto.normativa = 1;
    p.coeffResistenza.portanzaR3 = 2.0;
    p.coeffRiduzionePali.xi3 = 1.9;
    p.coeffStatici.slu96PermSfav = 1.7;
    p.coeffSismici.permSfavA1 = 1.2;
    TfrmNormativa f(nullptr, p);
    EXPECT_TRUE(f.PageControl1->isTabVisible(TfrmNormativa::AZIONI96));
    EXPECT_FALSE(f.PageControl1->isTabVisible(TfrmNormativa::PALI));
    // Under code 1 the reset restores only the partial factors, 1.4 and 1.0. portanzaR3 and xi3
    // keep the 2.0 and 1.9 set above.
    f.SpeedButton1->click();
    EXPECT_DOUBLE_EQ(p.coeffStatici.slu96PermSfav, 1.4);
    EXPECT_DOUBLE_EQ(p.coeffSismici.permSfavA1, 1.0);
    EXPECT_DOUBLE_EQ(p.coeffResistenza.portanzaR3, 2.0);
    EXPECT_DOUBLE_EQ(p.coeffRiduzionePali.xi3, 1.9);
    EXPECT_EQ(f.edAzioni96[1][0]->text(), "1.40");
}

TEST_F(DesignCodeTest, CloseCheckAsksWhenAFactorDepartsFromTheCode) {
    p.datiProgetto.normativa = 2;
    // The queued IDNO answers the question that Accetta raises, so the dialog is held open.
    messages.Answer(IDNO);
    ScriptModale s({[&](QDialog& d) {
        auto& f = static_cast<TfrmNormativa&>(d);
        // Index 6 is "10" verticals. Its factors match the table, so only the R2 value typed below
        // departs from the code.
        Scegli(f.QzCombo1, 6);  // "10": the factors of the table, no difference
        TQzEdit* r2 = f.edPali[3];  // tip, R2, driven piles
        EXPECT_TRUE(r2->isEnabled());
        Retype(r2, "1.5");
        Accetta(d);
        EXPECT_TRUE(f.Trattenuto());
        EXPECT_TRUE(f.isVisible() || f.result() == QDialog::Rejected);
        EXPECT_TRUE(messages.Saw("Attenzione! I coefficienti impostati non coincidono con quelli previsti dalla "
                                 "normativa prescelta.\nVuoi continuare ?"));
        EXPECT_EQ(messages.asked.back().caption, "Controllo dati");
        return Annulla(d);
    }});
    ComandoNormativa(nullptr, p);
    EXPECT_TRUE(main.messages.empty());
    // The references were local: a new project starts at one vertical.
    NuovoProgetto(0);
    EXPECT_EQ(p.coeffRiduzionePali.indiceVerticali, 0);
    EXPECT_DOUBLE_EQ(p.coeffRiduzionePali.xi3, 1.70);
    EXPECT_EQ(COEFFRIDUZIONEPALI::Default().indiceVerticali, 0);

    // Code 0 closes without a look at the factors; Yes keeps the typed value.
    for (int codice : {0, 3}) {
        NuovoProgetto(0);
        p.datiProgetto.normativa = codice;
        p.coeffStatici.tanPhiM2 = 1.3;
        messages.asked.clear();
        TfrmNormativa f(nullptr, p);
        Accetta(f);
        EXPECT_FALSE(f.Trattenuto());
        EXPECT_EQ(messages.asked.size(), codice == 0 ? 0u : 1u);
        EXPECT_DOUBLE_EQ(p.coeffStatici.tanPhiM2, 1.3);
    }
}

TEST_F(DesignCodeTest, ActionFactorsMayBeZeroOtherFactorsNot) {
    TfrmNormativa f(nullptr, p);
    // An action factor takes 0. A zero material factor goes back to 1.0, and a zero in pile cell 6
    // goes back to 1.15, each with a message, so at least two are asked.
    Retype(f.edAzioni[1][0], "0");
    EXPECT_DOUBLE_EQ(p.coeffStatici.permSfavA1, 0.0);
    Retype(f.edParametri[0][0], "0");
    EXPECT_DOUBLE_EQ(p.coeffStatici.tanPhiM1, 1.0);
    Retype(f.edPali[6], "0");
    EXPECT_DOUBLE_EQ(p.coeffResistenzaPali.valori[6], 1.15);
    EXPECT_GE(messages.asked.size(), 2u);
}

TEST_F(DesignCodeTest, PagesAndEditsFollowTheCode) {
    TfrmNormativa f(nullptr, p);
    struct Caso {
        int codice;
        bool azioni, azioni96, pali96, pali, r1, r3, sismico;
    } casi[] = {{0, false, false, true, false, false, false, false},
                {1, false, true, true, false, false, false, false},
                {2, true, false, false, true, true, false, false},
                {3, true, false, false, true, false, true, false},
                {4, true, false, false, true, false, true, true}};
    for (const Caso& c : casi) {
        // Each code button writes the code at once and shows or hides the pages: AZIONI for 2 to
        // 4, AZIONI96 only for 1, PALI96 for 0 and 1, and PALI for 2 to 4.
        f.RadioG1->Button(c.codice)->click();
        EXPECT_EQ(p.datiProgetto.normativa, c.codice);
        EXPECT_EQ(f.PageControl1->isTabVisible(TfrmNormativa::AZIONI), c.azioni) << c.codice;
        EXPECT_EQ(f.PageControl1->isTabVisible(TfrmNormativa::AZIONI96), c.azioni96) << c.codice;
        EXPECT_EQ(f.PageControl1->isTabVisible(TfrmNormativa::PALI96), c.pali96) << c.codice;
        EXPECT_EQ(f.PageControl1->isTabVisible(TfrmNormativa::PALI), c.pali) << c.codice;
        EXPECT_EQ(f.edPortanzaR1->isEnabled(), c.r1) << c.codice;
        EXPECT_EQ(f.edPortanzaR3->isEnabled(), c.r3) << c.codice;
        EXPECT_EQ(f.edPortanzaSismicaR3->isEnabled(), c.sismico) << c.codice;
        // The bearing safety factor is editable only for codes 0 and 1. Pile cell 36 follows R1,
        // which is on only for code 2.
        EXPECT_EQ(f.edFsPortanza->isEnabled(), c.codice <= 1) << c.codice;
        EXPECT_EQ(f.edPali[36]->isEnabled(), c.r1) << c.codice;
        EXPECT_FALSE(f.edPali[2]->isEnabled());  // continuous flight auger, never
    }
    // Changing codes from the dialog sends no notice by itself.
    EXPECT_TRUE(main.messages.empty());
    f.RadioG1->Button(4)->click();
    f.resize(760, 420);
    Render(&f, "zorq_normativa.png");
}

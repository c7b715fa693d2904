/*
 * Tests the pile reinforcement options, the serviceability and ultimate check dialogs, and the
 * commands that open the option dialogs. Each test sets the design code in
 * p.datiProgetto.normativa before it builds a dialog, because the labels, defaults and close
 * questions being checked depend on it. Modal dialogs are driven by ScriptModale lambdas that
 * cancel or accept them. The messages sink records each question and replays queued answers in
 * order. Bytes() and Sent() let a test compare the project and the outgoing messages before and
 * after an action.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "DialogTestSupport.h"
#include "controls/Commands.h"
#include "controls/QzCheck.h"
#include "controls/RadioG.h"
#include "dialogs/CheckOptionsDialogs.h"
#include "dialogs/ComandiDialoghi.h"

using namespace dlgtest;

namespace {
// Fixture that gives every test a new project, created only after the base DialogTest setup has
// run.
class CheckOptionsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        NuovoProgetto(1);
    }
};
} // namespace

TEST_F(CheckOptionsTest, ReinforcementMinimumsOnOpeningAndTheCloseQuestions) {
    // Code 3, minimums on: opening sets 0.3, Accetta asks nothing and reports.
    p.datiProgetto.normativa = 3;
    // These preconditions make the change on opening visible: with minimums on and 1.0 stored, a
    // code-3 opening has to rewrite the percentage to 0.3.
    ASSERT_EQ(p.opzArmaturaPalo.minimiNTC, 1);
    ASSERT_DOUBLE_EQ(p.opzArmaturaPalo.percentualeMinima, 1.0);
    const auto before = Bytes();
    {
        ScriptModale s({[](QDialog& d) { return Annulla(d); }});
        ComandoArmature(nullptr, p);
    }
    // Opening under code 3 changed the percentage, yet after Annulla the project bytes match the
    // snapshot, so cancelling undoes that change too.
    EXPECT_EQ(Bytes(), before);
    {
        ScriptModale s({[&](QDialog& d) {
            EXPECT_DOUBLE_EQ(p.opzArmaturaPalo.percentualeMinima, 0.3);
            EXPECT_EQ(static_cast<TfrmOpzArmPali&>(d).edPercentuale->text(), "0.30");
            return Accetta(d);
        }});
        ComandoArmature(nullptr, p);
    }
    EXPECT_TRUE(messages.asked.empty());
    // Accepting sends exactly one message, 31, and asks no question.
    EXPECT_EQ(Sent(), std::vector<int>{31});

    // Code 4, stirrups typed 6: the stirrup question; code 2 does not ask it.
    for (int codice : {4, 2}) {
        p.datiProgetto.normativa = codice;
        messages.asked.clear();
        // The queued No refuses the stirrup question if it comes, which keeps the dialog open
        // (Trattenuto) instead of closing it.
        messages.Answer(IDNO);
        TfrmOpzArmPali f(nullptr, p);
        Retype(f.edStaffe, "6");
        Accetta(f);
        if (codice == 4) {
            EXPECT_TRUE(f.Trattenuto());
            EXPECT_TRUE(messages.Saw("Diametro staffe inferiore al valore imposto dalle NTC 2018. Continuare ?"));
        } else {
            EXPECT_FALSE(f.Trattenuto());
            EXPECT_TRUE(messages.asked.empty());
        }
    }
    // A typed percentage asks its own question.
    messages.asked.clear();
    // The project still has code 2 from the loop's last pass, so only the percentage question can
    // come from this dialog.
    TfrmOpzArmPali f(nullptr, p);
    Retype(f.edPercentuale, "0.5");
    Accetta(f);
    EXPECT_TRUE(messages.Saw("Valore percentuale minimi armatura diverso dai minimi imposta dalle NTC. Continuare ?"));
}

TEST_F(CheckOptionsTest, ReinforcementEnablingByTypeAndShape) {
    p.datiProgetto.normativa = 4;
    TfrmOpzArmPali f(nullptr, p);
    EXPECT_EQ(f.lbStaffe->text(), "Diametro staffe [mm]");
    f.rgArmatura->Button(1)->click();
    EXPECT_EQ(f.lbStaffe->text(), "Diametro spirale [mm]");
    // Button index 2 stores armatura 3, one above the index.
    f.rgArmatura->Button(2)->click();  // a tube: only its edits
    EXPECT_EQ(p.opzTipoPalo.armatura, 3);
    for (TQzEdit* e : {f.edDiametroFerri, f.edCopriferro, f.edStaffe, f.edNFerri, f.edPercentuale, f.edPasso, f.edCotTheta})
        EXPECT_FALSE(e->isEnabled());
    EXPECT_TRUE(f.edDiametroTubo->isEnabled());
    EXPECT_TRUE(f.edSpessoreTubo->isEnabled());
    EXPECT_FALSE(f.chkMinimi->isEnabled());
    Retype(f.edDiametroTubo, "100");
    // With the minimums check disabled for a tube, accepting a typed tube diameter asks nothing.
    Accetta(f);
    EXPECT_FALSE(f.Trattenuto());
    EXPECT_TRUE(messages.asked.empty());
    // A tapered pile offers bars and stirrups only.
    p.opzTipoPalo.armatura = 1;
    // A tapered pile disables the spiral and tube choices, whatever armatura value is stored.
    p.palo.rastremato = 1;
    TfrmOpzArmPali g(nullptr, p);
    EXPECT_FALSE(g.rgArmatura->Button(1)->isEnabled());
    EXPECT_FALSE(g.rgArmatura->Button(2)->isEnabled());
    EXPECT_TRUE(g.edCotTheta->isEnabled());
    g.rgCotTheta->Button(1)->click();
    // Choosing the second cot theta option disables the typed value.
    EXPECT_FALSE(g.edCotTheta->isEnabled());
    Render(&g, "zorq_opzarmpali.png");
}

TEST_F(CheckOptionsTest, ServiceabilityLimitsAndQuestions) {
    p.datiProgetto.normativa = 3;
    {
        TfrmVerificaSLE f(nullptr, p);
        EXPECT_EQ(f.rgAmbiente->Button(0)->text(), "(a)  Ordinarie");
        // Non-standard values are set first so the test can see that Imposta overwrites them with
        // the code's values.
        p.opzSle.metodoFessure = 1;
        p.opzSle.w1 = 0.5;
        f.btImposta->click();
        EXPECT_EQ(p.opzSle.metodoFessure, 0);
        EXPECT_DOUBLE_EQ(p.opzSle.w1, 0.2);
        EXPECT_DOUBLE_EQ(p.opzSle.w2, 0.3);
        EXPECT_DOUBLE_EQ(p.opzSle.w3, 0.4);
        EXPECT_EQ(f.rgMetodo->ItemIndex(), 0);
        Accetta(f);
        EXPECT_TRUE(messages.asked.empty());
        // w2 = 0 alone: the zero-limit question, then the code question.
        TfrmVerificaSLE g(nullptr, p);
        Retype(g.edW2, "0");
        // Answers are used in the order the questions come: Yes lets the zero-limit question
        // through, then No on the code question holds the dialog.
        messages.Answer(IDYES);
        messages.Answer(IDNO);
        Accetta(g);
        EXPECT_TRUE(g.Trattenuto());
        ASSERT_EQ(messages.asked.size(), 2u);
        EXPECT_EQ(messages.asked[0].text,
                  "Attenzione! Ci sono alcuni valori limite delle aperture delle fessure nulli.\nVuoi continuare ?");
        EXPECT_EQ(messages.asked[1].text, "Attenzione! I coefficienti impostati non coincidono con quelli previsti "
                                          "dalla normativa prescelta.\nVuoi continuare ?");
        Render(&g, "zorq_verificasle.png");
    }
    // Code 4: group 3, the NTC 2018 crack method.
    p.datiProgetto.normativa = 4;
    TfrmVerificaSLE f(nullptr, p);
    // A new dialog is needed because the environment labels follow the code in force when the
    // dialog is built.
    EXPECT_EQ(f.rgAmbiente->Button(0)->text(), "(a)  Poco aggressive");
    f.btImposta->click();
    EXPECT_EQ(p.opzSle.metodoFessure, 2);
}

TEST_F(CheckOptionsTest, UltimateConcreteFactorQuestionByCode) {
    for (int codice : {3, 1}) {
        p.datiProgetto.normativa = codice;
        messages.asked.clear();
        // Under code 3 this No holds the dialog; under code 1 no question comes, so the answer is
        // never used.
        messages.Answer(IDNO);
        TfrmVerificaSLU f(nullptr, p);
        Retype(f.edGammaC, "1.6");
        Accetta(f);
        EXPECT_EQ(f.Trattenuto(), codice == 3);
        EXPECT_EQ(messages.Saw("Attenzione! I coefficienti impostati sui materiali non coincidono con quelli "
                               "previsti dalla normativa prescelta.\nVuoi continuare ?"),
                  codice == 3);
    }
    // "Imposta valori" keeps the domain choice and gives gamma_c 1.5 under NTC.
    p.datiProgetto.normativa = 3;
    p.opzSlu.dominio = 1;
    // The domain and a non-standard gamma_s are set first, to show that Imposta overwrites gamma_s
    // with 1.15 but leaves the domain alone.
    p.opzSlu.gammaS = 1.3;
    TfrmVerificaSLU f(nullptr, p);
    f.btImposta->click();
    EXPECT_DOUBLE_EQ(p.opzSlu.gammaC, 1.5);
    EXPECT_DOUBLE_EQ(p.opzSlu.gammaS, 1.15);
    EXPECT_EQ(p.opzSlu.dominio, 1);
    EXPECT_EQ(f.edGammaS->text(), "1.15");
    Render(&f, "zorq_verificaslu.png");
}

// Runs without the fixture, on the shared current project reset to mode 1. In that mode the
// shallow-foundation options command opens the pile options dialog.
TEST(ComandiOpzioni, RegisteredAndRunOnTheProject) {
    ScriptedMessageSink messages;
    DataChangedRecorder main;
    Progetto& p = ProgettoCorrente();
    ClearProgetto(p, 1);
    ResetProgetto(p, 1, 1);
    AggiornaPianiStrati(p);
    RegistraComandiDialoghi();
    struct Caso {
        const char* comando;
        const char* titolo;
    } casi[] = {{"NORMATIVA", "Coefficienti parziali e di combinazione"},
                {"Impostazione sisma", "Opzioni sisma"},
                {"Materiali fondazione profonda", "Materiale"},
                {"Opzioni fondazione superficiale", "Opzioni fondazioni profonde"},  // pile mode
                {"Opzioni fondazione profonda", "Opzioni fondazioni profonde"},
                {"Armature fondazione profonda", "Opzioni armature pali"},
                {"Opzioni verifiche SLE", "Verifiche Stati Limite Esercizio"},
                {"Opzioni verifiche SLU", "Opzioni verifiche SLU"}};
    for (const Caso& c : casi) {
        // Each command is cancelled, and its dialog title must be the only one recorded.
        ScriptModale s({[](QDialog& d) { return Annulla(d); }});
        ASSERT_TRUE(EseguiComando(c.comando)) << c.comando;
        EXPECT_EQ(s.titoli, std::vector<QString>{c.titolo}) << c.comando;
    }
    // A generic section has no reinforcement nor serviceability options.
    p.opzTipoPalo.geometria = 2;
    EXPECT_FALSE(Comandi().Abilitato("Armature fondazione profonda"));
    EXPECT_FALSE(Comandi().Abilitato("Opzioni verifiche SLE"));
    EXPECT_TRUE(Comandi().Abilitato("Opzioni verifiche SLU"));
    // Every dialog was cancelled, so no data-changed message reached the main recorder.
    EXPECT_TRUE(main.messages.empty());
    ClearProgetto(p, 1);
    // In mode 0 the same shallow options command opens the analysis options dialog instead.
    ResetProgetto(p, 0, 1);
    {
        ScriptModale s({[](QDialog& d) { return Annulla(d); }});
        EseguiComando("Opzioni fondazione superficiale");
        EXPECT_EQ(s.titoli, std::vector<QString>{"Opzioni Analisi"});
    }
    // Clears the shared current project so later tests do not start from this one's state.
    ClearProgetto(p, 1);
}

// The data-changed message and the enabling of the commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QMouseEvent>
#include <filesystem>
#include <QToolButton>

#include "AppFixture.h"
#include "support/FakeSinks.h"
#include "app/MainWindow.h"
#include "controls/OpenWindows.h"
#include "model/ErrorList.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "platform/DataChangedEvent.h"

namespace {

// Every item of the menus gets a command that does nothing.
void RegistraTutto(TfrmMain& main) {
    // Each non-separator item of every menu gets a do-nothing command under its own text, so that
    // in the tests below an item's enabling rests on mode and results, not on whether something is
    // registered.
    for (QMenu* m : main.Menu())
        for (QAction* a : m->actions())
            if (!a->isSeparator()) Comandi().Registra(a->text(), [](QWidget*) {});
}

// An empty widget registered as the open window of kind f, so message handling can be checked
// against open windows without building the real ones; WA_DeleteOnClose makes closing it free it.
QWidget* Finta(Finestra f) {
    auto* w = new QWidget();
    w->setAttribute(Qt::WA_DeleteOnClose);
    RegistraFinestra(f, w);
    return w;
}

// Looks the item up by its text, decoded as UTF-8 so texts with accented letters match.
bool On(TfrmMain& m, const char* c) { return m.Voce(QString::fromUtf8(c))->isEnabled(); }

}  // namespace

TEST(MessaggioDati, BitsActInTheirOrder) {
    AmbienteApp env("bits");
    ScriptedMessageSink sink;
    Progetto p;
    TfrmMain main(p);
    int reset = 0;
    // The hook counts each graphics reset the message asks for; it is cleared at the end because
    // it outlives this test.
    SetResetGrafica([&] { ++reset; });
    Finta(Finestra::Grafica);

    // 8 alone: nothing.
    p.datiProgetto.analisiEseguita = 1;
    // Results are present and analysis is flagged as run, so the later "nothing happens" checks
    // cannot pass merely for lack of results.
    p.risultati.AllocaSup(2, 1, 1, 0);
    Finta(Finestra::Errori);
    Finta(Finestra::RisPortSup);
    // Bit 8 alone leaves the modified flag at 0 and closes none of the open windows.
    SendDataChanged(8);
    EXPECT_EQ(p.datiModificati, 0);
    EXPECT_EQ(reset, 0);
    EXPECT_NE(FinestraAperta(Finestra::RisPortSup), nullptr);

    // 2: modified, nothing else.
    SendDataChanged(2);
    EXPECT_EQ(p.datiModificati, 1);
    EXPECT_EQ(p.datiProgetto.analisiEseguita, 1);
    EXPECT_NE(FinestraAperta(Finestra::Errori), nullptr);
    EXPECT_EQ(reset, 0);

    // 31 with results: windows closed, results gone, the graphics reset twice.
    p.datiModificati = 0;
    // An analysis error recorded beforehand, so the count of zero after message 31 shows the list
    // was emptied.
    ErroriAnalisi().AddErrore(1101, 2, 0, 4, 9);
    Finta(Finestra::RisCedSup);
    // 31 sets bits 1, 2, 4, 8 and 16 together: the result and error windows close and the results
    // go, while the graphics window stays open and is reset twice within the one message.
    SendDataChanged(31);
    EXPECT_EQ(p.datiModificati, 1);
    EXPECT_EQ(FinestraAperta(Finestra::Errori), nullptr);
    EXPECT_EQ(FinestraAperta(Finestra::RisPortSup), nullptr);
    EXPECT_EQ(FinestraAperta(Finestra::RisCedSup), nullptr);
    EXPECT_NE(FinestraAperta(Finestra::Grafica), nullptr);
    EXPECT_EQ(p.datiProgetto.analisiEseguita, 0);
    EXPECT_TRUE(p.risultati.sup.empty());
    EXPECT_EQ(ErroriAnalisi().Count(), 0);
    EXPECT_EQ(reset, 2);

    // Undoes the global registrations of this test so the following tests start without them.
    ChiudiFinestra(Finestra::Grafica);
    SetResetGrafica({});
}

TEST(MessaggioDati, EnvelopeRebuiltAloneInPileMode) {
    AmbienteApp env("env");
    ScriptedMessageSink sink;
    Progetto p;
    TfrmMain main(p);
    ClearProgetto(p, 1);
    // Pile mode is set through ResetProgetto before the results are built by hand.
    ResetProgetto(p, MODO_PALO, 1);
    p.datiProgetto.analisiEseguita = 1;
    p.datiProgetto.nPali = 1;
    auto palo = std::make_shared<cWorkPalo>(2, nullptr, &p.opzPalo, nullptr, nullptr, nullptr, nullptr, nullptr);
    palo->nCombinazioni = 1;
    // One combination, marked active with N = -250, so the rebuilt envelope's minimum normal force
    // must come out as exactly -250.
    palo->AllocaRisultati(0, 2);
    palo->risultati[0].attiva = 1;
    palo->risultati[0].N = -250;
    p.risultati.pali.push_back(palo);
    Finta(Finestra::DettagliPalo);

    // Bit 16 alone rebuilds the envelope but leaves the modified flag, the pile results and the
    // details window as they were.
    SendDataChanged(16);
    EXPECT_EQ(p.risultati.inviluppo.inviluppo.minSforzoNormale, -250);
    EXPECT_EQ(p.datiModificati, 0);
    EXPECT_EQ(p.risultati.pali.size(), 1u);
    EXPECT_NE(FinestraAperta(Finestra::DettagliPalo), nullptr);

    // Without pile results the step does nothing.
    p.risultati.inviluppo.inviluppo = INVILUPPO_PALI{};
    p.risultati.pali.clear();
    SendDataChanged(16);
    EXPECT_EQ(p.risultati.inviluppo.inviluppo, INVILUPPO_PALI{});
    ChiudiFinestra(Finestra::DettagliPalo);
}

TEST(Abilitazione, FollowsModeResultsAndRegistration) {
    AmbienteApp env("enable");
    ScriptedMessageSink sink;
    Progetto p;
    TfrmMain main(p);
    // Nothing registered: only the main window's own commands.
    EXPECT_TRUE(On(main, "Apri"));
    EXPECT_TRUE(On(main, "Tipologia"));
    EXPECT_FALSE(On(main, "Terreni"));
    EXPECT_FALSE(main.btTerreni->isEnabled());
    EXPECT_FALSE(main.Voce("Esempi di validazione")->isVisible());

    RegistraTutto(main);
    // Registration alone changes nothing on screen; bit 8 re-runs the enabling of items and
    // buttons.
    SendDataChanged(8);
    EXPECT_TRUE(On(main, "Terreni"));
    EXPECT_TRUE(main.btTerreni->isEnabled());
    EXPECT_TRUE(main.btFndSup->isChecked());
    EXPECT_FALSE(On(main, "Importa profilato"));
    EXPECT_TRUE(On(main, "Importa geometria e carichi file txt"));
    EXPECT_FALSE(On(main, "Azzera analisi"));
    EXPECT_FALSE(main.btAzzeraAna->isEnabled());
    EXPECT_FALSE(On(main, "Elenco combinazioni"));
    EXPECT_TRUE(On(main, "Prova C.P.T."));
    EXPECT_TRUE(main.btOpzAna->isEnabled());

    // Mode 1 with a generic section.
    p.datiProgetto.modoFondazione = MODO_PALO;
    // A generic pile section, under which the reinforcement item stays disabled while the geometry
    // item is on.
    p.opzTipoPalo.geometria = SEZIONE_GENERICA;
    p.datiProgetto.nCombinazioniCalcolo = 1;
    p.datiProgetto.analisiEseguita = 1;
    SendDataChanged(8);
    EXPECT_TRUE(main.btFndPro->isChecked());
    EXPECT_FALSE(main.btFndSup->isChecked());
    EXPECT_TRUE(On(main, "Geometria fondazione profonda"));
    EXPECT_TRUE(main.btGeomPalo->isEnabled());
    EXPECT_FALSE(On(main, "Armature fondazione profonda"));
    EXPECT_FALSE(On(main, "Opzioni verifiche SLE"));
    EXPECT_TRUE(On(main, "Opzioni verifiche SLU"));
    // "Opzioni analisi" runs the pile options here: enabled, while the menu
    // item of the shallow options is not.
    EXPECT_FALSE(On(main, "Opzioni fondazione superficiale"));
    EXPECT_TRUE(main.btOpzAna->isEnabled());
    EXPECT_TRUE(On(main, "Importa profilato"));
    EXPECT_FALSE(On(main, "Prova S.P.T."));
    EXPECT_FALSE(main.btGeomSup->isEnabled());
    EXPECT_TRUE(On(main, "Elenco combinazioni"));
    EXPECT_TRUE(On(main, "Risultati palo"));
    EXPECT_FALSE(On(main, "Risultati portanza fondazione superficiale"));
    EXPECT_TRUE(On(main, "Importa carichi file txt"));
    EXPECT_FALSE(On(main, "Importa geometria e carichi file txt"));
    EXPECT_TRUE(main.btAzzeraAna->isEnabled());

    // Mode 2 with both result flags.
    p.datiProgetto.modoFondazione = MODO_RILEVATO;
    p.opzPortanza.calcoloPortanza = 1;
    p.opzCedimenti.calcoloCedimenti = 0;
    // Calculation flags for bearing 1 and settlements 0 select which of the two shallow-result
    // items is enabled.
    SendDataChanged(8);
    EXPECT_TRUE(main.btRileva->isChecked());
    EXPECT_TRUE(On(main, "Risultati portanza fondazione superficiale"));
    EXPECT_FALSE(On(main, "Risultati cedimenti fondazione superficiale"));
    EXPECT_FALSE(On(main, "Importa carichi file txt"));
    EXPECT_FALSE(On(main, "Abachi fondazione superficiale"));
    EXPECT_TRUE(On(main, "Impostazione sisma"));

    // A command that refuses itself stays disabled.
    Comandi().Registra("Temi", Comando{[](QWidget*) {}, [] { return false; }});
    SendDataChanged(8);
    EXPECT_FALSE(On(main, "Temi"));
}

TEST(Abilitazione, ItemsRunTheirRegisteredCommandWithTheMainWindowAsOwner) {
    AmbienteApp env("dispatch");
    ScriptedMessageSink sink;
    Progetto p;
    TfrmMain main(p);
    QWidget* owner = nullptr;
    int norma = 0;
    Comandi().Registra("Terreni", [&](QWidget* o) { owner = o; });
    Comandi().Registra("NORMATIVA", [&](QWidget*) {
        ++norma;
        p.datiProgetto.normativa = 1;
    });
    // Abilita is called directly here, with no data-changed message, so the buttons reach their
    // commands.
    main.Abilita();
    main.btTerreni->click();
    EXPECT_EQ(owner, &main);
    main.btNorm->click();
    EXPECT_EQ(norma, 1);
    // Once the command has set code 1, the label shows that code's text.
    EXPECT_EQ(main.PanelNorm->text(), "DM 88 + DM 96 Stati Limite");
    // A code outside 0..4 leaves the label.
    p.datiProgetto.normativa = 9;
    // With code 9 the label keeps the text it had before.
    main.AggiornaNormativa();
    EXPECT_EQ(main.PanelNorm->text(), "DM 88 + DM 96 Stati Limite");
}

TEST(Colori, ShiftLeftClickRunsTheColourCommandAndSavesTheChange) {
    AmbienteApp env("colori");
    ScriptedMessageSink sink;
    Progetto p;
    TfrmMain main(p);
    main.resize(800, 600);
    int aperture = 0;
    GRADIENTE scelto{0x00FFFF, 0x000000, 1, 2, 1};
    bool annulla = true;
    Comandi().Registra("Colori finestra principale", [&](QWidget*) {
        ++aperture;
        if (!annulla) Gradiente = scelto;
    });
    // Sends only a press, straight to the viewport of the MDI area, where the background click is
    // handled.
    auto clic = [&](Qt::MouseButton b, Qt::KeyboardModifiers m) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), b, b, m);
        QApplication::sendEvent(main.Area->viewport(), &e);
    };
    // A plain left press and a Shift+right press do not run the command; only Shift+left does.
    clic(Qt::LeftButton, Qt::NoModifier);
    clic(Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(aperture, 0);
    clic(Qt::LeftButton, Qt::ShiftModifier);  // cancelled
    EXPECT_EQ(aperture, 1);
    EXPECT_EQ(Gradiente, GRADIENTE{});
    // When the choice is cancelled, the gradient stays at its default and no settings file is
    // written.
    EXPECT_FALSE(std::filesystem::exists(env.Config("zorqE16.ini")));
    annulla = false;
    clic(Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(Gradiente, scelto);
    // The toolbar takes the gradient (flag set) and the settings are written at once.
    const QColor alto = main.ToolBarMenu->grab().toImage().pixelColor(5, 0);
    EXPECT_GT(alto.red(), 240);
    EXPECT_GT(alto.green(), 240);
    EXPECT_LT(alto.blue(), 15);
    std::vector<uint8_t> ini;
    ASSERT_TRUE(ReadWholeFile(env.Config("zorqE16.ini"), ini));
    // The settings file on disk matches, byte for byte, the image of the current settings.
    EXPECT_EQ(ini, ImmagineImpostazioni());
}

// The program's own wiring: with the registrations the program makes at
// start-up, every item of the main window's menus and toolbar and every button
// and popup item of the graphics window leads somewhere (a registered command
// or an action of its own window), and only the items the enabling rules hold
// back are disabled.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "AppFixture.h"
#include "app/MainWindow.h"
#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "graphics/FrmGrafica.h"
#include "main/Registrazioni.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "support/FakeSinks.h"
#include "support/ResultProjects.h"

namespace {

// Whether anything listens to a signal of an object (the test reads the
// connections the window made without running the action behind them).
struct Ascolto : QObject {
    static bool Collegato(const QObject* o, const QMetaMethod& segnale) {
        return (o->*(&Ascolto::isSignalConnected))(segnale);
    }
};

bool BottoneCollegato(const QToolButton* b) {
    return b->menu() != nullptr || Ascolto::Collegato(b, QMetaMethod::fromSignal(&QAbstractButton::clicked)) ||
           Ascolto::Collegato(b, QMetaMethod::fromSignal(&QAbstractButton::toggled));
}

bool VoceCollegata(const QAction* a) {
    return Ascolto::Collegato(a, QMetaMethod::fromSignal(&QAction::triggered)) ||
           Ascolto::Collegato(a, QMetaMethod::fromSignal(&QAction::toggled));
}

// The commands the main window runs itself (project files, general data,
// foundation kind); every other item runs a registered command.
const QSet<QString> PropriMain = {"Nuovo", "Apri", "File recenti >>", "Salva", "Salva con nome ...",
                                  "Opzioni lettura file", "Esci", "Dati generali", "Tipologia"};

class Collegamenti : public ::testing::Test {
protected:
    void SetUp() override {
        Comandi().Svuota();
        RegistraComandi();
    }
    void TearDown() override {
        ChiudiFinestra(Finestra::Grafica);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Progetto& p = ProgettoCorrente();
        p = Progetto();
        ResetProgetto(p, MODO_SUPERFICIALI, 1);
    }
    AmbienteApp env{"collegamenti"};
    ScriptedMessageSink sink;
};

}  // namespace

TEST_F(Collegamenti, EveryMainWindowItemRunsAnOwnOrRegisteredCommand) {
    TfrmMain main(ProgettoCorrente());
    int voci = 0;
    for (QMenu* m : main.Menu())
        for (QAction* a : m->actions()) {
            if (a->isSeparator()) continue;
            ++voci;
            EXPECT_TRUE(PropriMain.contains(a->text()) || Comandi().Registrato(a->text()))
                << a->text().toStdString() << " of " << m->title().toStdString();
        }
    EXPECT_GT(voci, 0);
    const QSet<QString> modi = {"btFndSup", "btFndPro", "btRileva"};
    for (const TfrmMain::Bottone& b : main.Bottoni()) {
        const std::string nome = b.bottone->objectName().toStdString();
        if (b.comando.isEmpty()) {
            // The three foundation-kind buttons change the mode themselves.
            EXPECT_TRUE(modi.contains(b.bottone->objectName())) << nome;
            EXPECT_TRUE(BottoneCollegato(b.bottone)) << nome;
            continue;
        }
        EXPECT_TRUE(PropriMain.contains(b.comando) || Comandi().Registrato(b.comando))
            << nome << " -> " << b.comando.toStdString();
        // A button runs the command of a menu item of the same caption.
        EXPECT_NE(main.Voce(b.comando), nullptr) << nome << " -> " << b.comando.toStdString();
    }
}

// The enabling pass over every menu item and toolbar button, after the real
// registrations: exactly the items the rules hold back are disabled (by
// foundation mode, analysis flag, result flags, pile section kind and the
// number of calculation combinations).
TEST_F(Collegamenti, OnlyTheItemsTheRulesHoldBackAreDisabled) {
    const QStringList soloPalo = {"Geometria fondazione profonda", "btGeomPalo", "Materiali fondazione profonda",
                                  "btMateriali", "Importa profilato", "Opzioni fondazione profonda",
                                  "Opzioni verifiche SLU", "Armature fondazione profonda", "Opzioni verifiche SLE"};
    const QStringList soloSuperficiali = {"Prova S.P.T.", "Geometria fondazione superficiale", "btGeomSup",
                                          "Opzioni fondazione superficiale", "Impostazione sisma",
                                          "Importa Parametri Sismici", "Abachi fondazione superficiale",
                                          "Importa geometria e carichi file txt"};
    const QStringList risultati = {"Azzera analisi", "btAzzeraAna", "Visualizza risultati", "Chiudi tutto",
                                   "Risultati portanza fondazione superficiale",
                                   "Risultati cedimenti fondazione superficiale", "Risultati palo"};
    const struct {
        const char* caso;
        int modo, analisi, sezione, combinazioni, portanza, cedimenti;
        QStringList disabilitati;  // menu captions and button names
    } casi[] = {
        {"shallow foundations, not analysed", MODO_SUPERFICIALI, 0, SEZIONE_CA, 0, 1, 1,
         soloPalo + risultati + QStringList{"Elenco combinazioni"}},
        {"shallow foundations, analysed", MODO_SUPERFICIALI, 1, SEZIONE_CA, 2, 1, 1,
         soloPalo + QStringList{"Risultati palo"}},
        {"pile of generic section, analysed", MODO_PALO, 1, SEZIONE_GENERICA, 2, 1, 1,
         soloSuperficiali + QStringList{"Risultati portanza fondazione superficiale",
                                        "Risultati cedimenti fondazione superficiale",
                                        "Armature fondazione profonda", "Opzioni verifiche SLE"}},
        {"concrete pile, not analysed", MODO_PALO, 0, SEZIONE_CA, 0, 1, 1,
         soloSuperficiali + risultati + QStringList{"Elenco combinazioni"}},
        {"embankment, analysed, bearing capacity only", MODO_RILEVATO, 1, SEZIONE_CA, 1, 1, 0,
         soloPalo + QStringList{"Importa carichi file txt", "Importa geometria e carichi file txt",
                                "Abachi fondazione superficiale", "Risultati cedimenti fondazione superficiale",
                                "Risultati palo"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Progetto& p = ProgettoCorrente();
        TfrmMain main(p);  // starts a new shallow-foundation project
        ResetProgetto(p, c.modo, 1);
        p.datiProgetto.analisiEseguita = c.analisi;
        p.opzTipoPalo.geometria = c.sezione;
        p.datiProgetto.nCombinazioniCalcolo = c.combinazioni;
        p.opzPortanza.calcoloPortanza = c.portanza;
        p.opzCedimenti.calcoloCedimenti = c.cedimenti;
        main.Abilita();
        for (QMenu* m : main.Menu()) {
            for (QAction* a : m->actions()) {
                if (a->isSeparator()) continue;
                if (!a->isVisible()) {  // hidden at start-up
                    EXPECT_EQ(a->text(), "Esempi di validazione");
                    continue;
                }
                EXPECT_EQ(a->isEnabled(), !c.disabilitati.contains(a->text())) << a->text().toStdString();
            }
        }
        for (const TfrmMain::Bottone& b : main.Bottoni()) {
            if (b.comando.isEmpty()) continue;
            EXPECT_EQ(b.bottone->isEnabled(), !c.disabilitati.contains(b.bottone->objectName()))
                << b.bottone->objectName().toStdString();
        }
        EXPECT_TRUE(main.PanelNorm->isEnabled());
        // "Opzioni analisi" opens the options of the foundation kind in hand:
        // enabled in every mode.
        EXPECT_TRUE(main.btOpzAna->isEnabled());
    }
}

namespace {

struct StatoGrafica {
    const char* caso;
    std::function<std::unique_ptr<Progetto>()> progetto;
    QStringList disabilitati;  // among the buttons of the toolbars shown
};

// The toolbar buttons of the graphics window (the toolbars' own extension
// buttons left out).
std::vector<QToolButton*> BottoniGrafica(TfrmGrafica& w, bool soloMostrati) {
    std::vector<QToolButton*> out;
    for (QToolBar* bar : {w.TBRight, w.TBPalo, w.TBDown}) {
        if (soloMostrati && !bar->isVisibleTo(&w)) continue;
        for (QToolButton* b : bar->findChildren<QToolButton*>())
            if (!b->objectName().startsWith("qt_")) out.push_back(b);
    }
    return out;
}

}  // namespace

TEST_F(Collegamenti, EveryGraphicsWindowButtonAndPopupItemHasAnAction) {
    for (bool palo : {false, true}) {
        SCOPED_TRACE(palo ? "pile" : "shallow");
        auto p = palo ? ProgettoPaloRisultati(false) : ProgettoFondazioniRisultati(FondazioniTipo());
        TfrmGrafica w(*p);
        const std::vector<QToolButton*> bottoni = BottoniGrafica(w, false);
        EXPECT_FALSE(bottoni.empty());
        for (QToolButton* b : bottoni) EXPECT_TRUE(BottoneCollegato(b)) << b->objectName().toStdString();
        int voci = 0;
        for (QMenu* m : {w.PopupMenu1, w.PopupMenuZoom, w.PopupMenuMuovi})
            for (QAction* a : m->actions()) {
                if (a->isSeparator()) continue;
                ++voci;
                EXPECT_TRUE(VoceCollegata(a)) << a->text().toStdString();
            }
        EXPECT_GT(voci, 0);
    }
}

// The buttons and popup items that open a window of another library run it
// through the command table: each name is registered at start-up, and the
// item runs exactly that name with the graphics window as owner.
TEST_F(Collegamenti, GraphicsWindowCommandsAreRegisteredUnderTheNamesItRuns) {
    auto p = ProgettoPaloRisultati(false);
    TfrmGrafica w(*p);
    const struct {
        const char* elemento;  // a button or popup item, by object name
        const char* comando;
    } casi[] = {
        {"btpalicarced", "Diagramma carico-cedimento V"},
        {"btpaliarm", "Armatura palo"},
        {"sbinfo", "Info palo"},
        {"sbdiaarm", "Scelta diagrammi palo"},
        {"CopiaImmagine", "Copia immagine "},
        {"PressioneLimitePalo", "Pressione Limite Palo"},
        {"OpzioniDiagramma", "Opzioni diagramma"},
    };
    // Run from the pile table button in the value views and the pile sheet.
    for (const char* c : {"Valori diagrammi palo", "Tabella verifiche palo"})
        EXPECT_TRUE(Comandi().Registrato(c)) << c;
    for (const auto& c : casi) ASSERT_TRUE(Comandi().Registrato(c.comando)) << c.comando;

    // Stand-ins that record which name ran, and for whom.
    std::vector<std::pair<QString, QWidget*>> eseguiti;
    for (const auto& c : casi) {
        const QString nome = c.comando;
        Comandi().Registra(nome, [&eseguiti, nome](QWidget* o) { eseguiti.push_back({nome, o}); });
    }
    for (const auto& c : casi) {
        SCOPED_TRACE(c.elemento);
        eseguiti.clear();
        if (auto* b = w.findChild<QToolButton*>(c.elemento)) {
            b->setEnabled(true);
            b->click();
        } else if (auto* a = w.findChild<QAction*>(c.elemento)) {
            a->trigger();
        } else {
            ADD_FAILURE() << "no such item";
            continue;
        }
        const auto giusto = std::find_if(eseguiti.begin(), eseguiti.end(),
                                         [&](const auto& e) { return e.first == c.comando; });
        ASSERT_NE(giusto, eseguiti.end());
        EXPECT_EQ(giusto->second, &w);
    }
}

// The buttons the window's own rules disable, on the toolbars it shows.
TEST_F(Collegamenti, GraphicsWindowDisablesOnlyWhatItsRulesHoldBack) {
    const StatoGrafica casi[] = {
        {"shallow foundations without results",
         [] {
             auto p = std::make_unique<Progetto>();
             ResetProgetto(*p, MODO_SUPERFICIALI, 1);
             return p;
         },
         {"sbTensSezX", "sbTensTabella", "sbSolidoPress", "sbTensVert", "sbTensOriz", "sbBulbo", "sbCuneoRottura",
          "sbAbachi", "sbScorriAbachi", "sbCedimenti", "sbScorriCedim", "btprec", "btsucc", "btOpz2"}},
        {"shallow foundations with results, three combinations",
         [] {
             auto p = ProgettoFondazioniRisultati(FondazioniTipo());
             p->opzPortanza.calcoloPortanza = 1;
             p->opzCedimenti.calcoloCedimenti = 1;
             p->opzAbachi.calcola = 1;
             return p;
         },
         {"sbTensSezX", "sbTensTabella", "sbScorriAbachi", "sbScorriCedim", "btOpz2"}},
        {"shallow foundations with results, settlements not computed",
         [] {
             auto p = ProgettoFondazioniRisultati(FondazioniTipo(), 1);
             p->opzPortanza.calcoloPortanza = 1;
             p->opzCedimenti.calcoloCedimenti = 0;
             p->opzAbachi.calcola = 0;
             return p;
         },
         {"sbTensSezX", "sbTensTabella", "sbScorriAbachi", "sbScorriCedim", "btOpz2", "sbAbachi", "sbCedimenti",
          "btprec", "btsucc"}},
        {"pile with results, plan view",
         [] { return ProgettoPaloRisultati(false); },
         {"btpalicarced", "sbtaglia", "sbinfo", "sbdiaarm", "btDominio", "sbtab", "btInviluppo", "btOpz2"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        auto p = c.progetto();
        TfrmGrafica w(*p);
        w.M.Zoom.Vista = 0;  // the plan
        w.AggiornaPulsanti();
        for (const QString& n : c.disabilitati) EXPECT_NE(w.findChild<QToolButton*>(n), nullptr) << n.toStdString();
        for (QToolButton* b : BottoniGrafica(w, true)) {
            if (!b->isVisibleTo(&w)) continue;  // the sub-view buttons of view 1
            EXPECT_EQ(b->isEnabled(), !c.disabilitati.contains(b->objectName())) << b->objectName().toStdString();
        }
    }
}

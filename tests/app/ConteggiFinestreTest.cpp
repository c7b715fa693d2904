// The windows and the drawings of a project whose stored counts are at the
// ends of an int32: each count of the general record and of the results of
// a saved project of every foundation mode is set to INT_MAX and to -1 in
// the data file's bytes; when the file is still read, the graphics window
// goes through every view its mode offers (the section points picked where
// a view asks for one), "Genera relazione" writes the report from its
// dialog, and the result, error and combination windows open. The
// processor time of each case is guarded far above what the windows need: a
// loop that walks more than the project holds ends the test there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <climits>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "AppFixture.h"
#include "compute/PileDepth.h"
#include "compute/Tensione.h"
#include "controls/Commands.h"
#include "controls/RadioG.h"
#include "core/Units.h"
#include "graphics/FrmGrafica.h"
#include "graphics/Impaginatore.h"
#include "graphics/ModelloGrafica.h"
#include "main/Registrazioni.h"
#include "model/CombinationFactors.h"
#include "model/DataFile.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "reportui/DialoghiRelazione.h"
#include "support/FakeSinks.h"
#include "support/CpuGuard.h"
#include "support/qt/RecordingShell.h"
#include "support/StoredCounts.h"

namespace {

// While it lives, every modal window that opens is closed as its close box
// would close it.
class ChiudiModali {
public:
    ChiudiModali() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

void Assesta() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The graphics window through the views of its mode, each painted.
class Viste {
public:
    Viste(TfrmGrafica& w, cPointR punto) : w_(w), punto_(punto) {}

    void Superficiali() {
        for (const char* b : {"sbPiantaSup", "sbSezioneSup", "sbstrati"}) Premi(b);
        for (const char* b : {"sbsezy", "sbsezx"})
            if (Premi(b)) Scegli();
        if (Premi("sbAbachi"))
            for (int n = 0; n < 6 && Premi("sbScorriAbachi"); ++n) {}
        if (Premi("sbCuneoRottura")) Scegli();
        for (const char* b : {"sbSolidoPress", "sbTensVert", "sbTensOriz", "sbBulbo"}) {
            if (!Premi(b) || !Scegli()) continue;
            Premi("sbTensSezX");
        }
        if (Premi("sbCedimenti") && Scegli())
            for (int n = 0; n < 4 && Premi("sbScorriCedim"); ++n) {}
    }

    void Pali() {
        for (const char* b : {"sbStratigrafiaPali", "sbpuntispalo", "sbstratipalo"}) Premi(b);
        for (const char* b : {"sbsezxpalo", "sbsezypalo"})
            if (Premi(b)) Scegli();
        for (const char* b : {"sbSezionePali", "btpalilim", "btpalies", "btInviluppo", "btpaliarm", "btInviluppo",
                              "btpalipv"})
            Premi(b);
    }

private:
    // The button pressed and the view painted, when the window offers it.
    bool Premi(const char* bottone) {
        auto* b = w_.findChild<QToolButton*>(bottone);
        if (!b || !b->isVisibleTo(&w_) || !b->isEnabled()) return false;
        b->click();
        QApplication::processEvents();
        w_.repaint();
        return true;
    }
    // A left click on the pick point, then the view painted.
    bool Scegli() {
        const TPoint l{static_cast<int>(std::lround(punto_.x * 100)), static_cast<int>(std::lround(punto_.y * 100))};
        const TPoint d = w_.Dispositivo(l);
        QTest::mouseClick(&w_, Qt::LeftButton, Qt::NoModifier, QPoint(d.x, d.y));
        QApplication::processEvents();
        w_.repaint();
        return StatoVista().FaseSezione == 1;
    }

    TfrmGrafica& w_;
    cPointR punto_;
};

// The project held now, through its windows and drawings; true when the
// report was written.
bool Percorri(Progetto& p, const std::filesystem::path& cartella) {
    const bool pali = p.datiProgetto.modoFondazione == MODO_PALO;
    ResetStatoGrafica();
    Impaginatore().Clear();
    {
        QPointer<TfrmGrafica> w = new TfrmGrafica(p);
        w->show();
        QApplication::processEvents();
        Viste v(*w, pali ? p.palo.posizione : GeometriaFondazione(p, 0).posizione);
        if (pali) v.Pali();
        else v.Superficiali();
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete w.data();
    }
    bool scritta = false;
    {
        std::unique_ptr<TfrmGenRel> d;
        if (pali) d = std::make_unique<TfrmGenRelPalo>(nullptr, p, cartella.string());
        else d = std::make_unique<TfrmGenRelSup>(nullptr, p, cartella.string());
        d->btGenera->click();
        QApplication::processEvents();
        scritta = d->esito && d->esito->esito == EsitoRelazione::Scritta;
    }
    for (const char* comando : {"Visualizza risultati", "Risultati palo", "Risultati portanza fondazione superficiale",
                                "Risultati cedimenti fondazione superficiale", "Visualizza errori",
                                "Elenco combinazioni", "Elenco condizioni di carico superficiali",
                                "Elenco condizioni di carico palo"}) {
        EseguiComando(comando, nullptr);
        QApplication::processEvents();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    Assesta();
    return scritta;
}

}  // namespace

TEST(ConteggiFinestre, EveryStoredCountAtTheEndsOfAnInt32EndsItsWindowsAndDrawings) {
    AmbienteApp env("conteggi_finestre");
    SetCreaTensione(&CreaTensione);
    InstallaCalcoliPalo();
    ScriptedMessageSink messaggi;
    ScriptedStopSink stop;
    RecordingProgressSink progresso;
    RecordingShell shell;  // the written reports are not opened
    Comandi().Svuota();
    RegistraComandi();
    ChiudiModali modali;
    const TESTATA_DATI testata = TestataDati();
    const int formato = FormatoFileDati();

    for (const ProgettoConteggi& m : ProgettiConteggi()) {
        SCOPED_TRACE(m.nome);
        std::unique_ptr<Progetto> p = m.crea();
        ErroriAnalisi().ClearErrori();
        std::vector<ConteggioSalvato> conteggi = ConteggiGenerali(*p);
        for (ConteggioSalvato& c : ConteggiRisultati(*p)) conteggi.push_back(c);
        // The project as saved: the walk reaches its report.
        const std::vector<uint8_t> salvato = ScriviSezioni(*p, ErroriAnalisi(), DisplayUnitIndex);
        ASSERT_EQ(LeggiDatiDaMemoria(ProgettoCorrente(), salvato.data(), salvato.size(), 0), 1);
        EXPECT_TRUE(Percorri(ProgettoCorrente(), env.dir.Path() / "progetto"));
        int letti = 0;
        for (const ConteggioSalvato& c : conteggi) {
            for (int32_t v : {INT_MAX, -1}) {
                SCOPED_TRACE(c.nome + " = " + std::to_string(v));
                const std::vector<uint8_t> dati = DatiConConteggio(*p, c, v);
                if (dati.empty()) break;
                Progetto& corrente = ProgettoCorrente();
                DisplayUnitIndex = DefaultDisplayUnits;
                if (LeggiDatiDaMemoria(corrente, dati.data(), dati.size(), 0) != 1) continue;
                ++letti;
                GuardiaProcessore guardia(std::string(m.nome) + ", " + c.nome + " = " + std::to_string(v), 20);
                EXPECT_TRUE(Percorri(corrente, env.dir.Path() / "progetto"));
            }
        }
        EXPECT_GT(letti, 0);
    }

    ProgettoCorrente() = Progetto();
    ResetProgetto(ProgettoCorrente(), MODO_SUPERFICIALI, 1);
    StatoVista().FaseSezione = 0;
    TestataDati() = testata;
    FormatoFileDati() = formato;
    SetCreaTensione(nullptr);
}

#pragma once
// The real main window with a saved shallow-foundation project that holds
// results (three footings, three combinations), opened from the first
// screen with "Apri" as a user does; helpers to open it again, to reach the
// vertical-stress section and to click in the graphics window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <memory>

#include "AppFixture.h"
#include "MainWindowStart.h"
#include "app/MainWindow.h"
#include "app/ProjectWindows.h"
#include "controls/OpenWindows.h"
#include "graphics/FrmGrafica.h"
#include "graphics/ModelloGrafica.h"
#include "main/Registrazioni.h"
#include "model/Project.h"
#include "support/FakeSinks.h"
#include "support/ResultProjects.h"
#include "support/qt/ScriptedDialogs.h"

class ProgettoConRisultati : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path cartella = env.dir.Path() / "lavoro";
        std::filesystem::create_directories(cartella);
        auto salvato = ProgettoFondazioniRisultati(FondazioniTipo());
        ASSERT_TRUE(SalvaERileggi(*salvato, cartella.string()));
        zrq_ = (cartella / "prova.zrq").string();
        main_ = FinestraPrincipaleNuova();
        // The first screen: "Apri" and the saved project.
        dialoghi.files = {zrq_};
        ASSERT_TRUE(MostraEScegli(*main_, [](TfrmNuovo* d) { d->btApri->click(); }));
        Assesta();
        ASSERT_NE(Grafica(), nullptr);
        ASSERT_TRUE(Grafica()->M.HaRisultati());
    }
    void TearDown() override {
        if (main_) {
            sink.Answer(IDNO);  // no saving on the way out
            main_->close();
        }
        main_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgettoCorrente() = Progetto();
        ResetProgetto(ProgettoCorrente(), MODO_SUPERFICIALI, 1);
        StatoVista().FaseSezione = 0;
    }

    static void Attendi(const std::function<bool()>& fatto, int ms = 5000) {
        QElapsedTimer t;
        t.start();
        while (!fatto() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Pending events run and the windows that went are freed.
    static void Assesta() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    TfrmGrafica* Grafica() const { return qobject_cast<TfrmGrafica*>(FinestraAperta(Finestra::Grafica)); }

    // The tool bar's "Apri" on the saved project: a new graphics window
    // replaces the open one.
    TfrmGrafica* ApriDiNuovo() {
        TfrmGrafica* prima = Grafica();
        // Changes of the project in hand are not saved.
        if (ProgettoCorrente().datiModificati) sink.Answer(IDNO);
        dialoghi.files = {zrq_};
        main_->btApri->click();
        Assesta();
        TfrmGrafica* g = Grafica();
        EXPECT_NE(g, nullptr);
        EXPECT_NE(g, prima);
        return g;
    }
    // A left click at the logical point of the graphics window's drawing.
    static void Clic(TfrmGrafica* g, TPoint logico) {
        const TPoint d = g->Dispositivo(logico);
        QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, QPoint(d.x, d.y));
        QApplication::processEvents();
    }
    // "Tensioni verticali", "Sezione" (the Y-Y section, view 12) and the
    // point picked on the first footing, at (5, 4).
    static void SezioneTensioniY(TfrmGrafica* g) {
        g->sbTensVert->click();
        g->sbTensSezX->click();
        ASSERT_EQ(g->M.Vista(), 12);
        Clic(g, TPoint{500, 400});
        ASSERT_EQ(StatoVista().FaseSezione, 1);
    }

    AmbienteApp env{"progetto_risultati"};
    ScriptedMessageSink sink;
    ScriptedDialogs dialoghi;
    std::unique_ptr<TfrmMain> main_;

private:
    std::string zrq_;
};

#pragma once
// The graphics window on the 3 x 4 m rectangular footing project (read from
// its data file, as the program opens it), for the export, clipboard, page
// layout and printing tests. The plan's footing painter of the drawings
// library is stood in for by its rectangle: silver fill, black outline.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "GraficaFixture.h"
#include "core/DxfHeader.h"
#include "graphics/DrawUtility.h"
#include "graphics/FrmGrafica.h"
#include "graphics/Impaginatore.h"
#include "model/DataFile.h"
#include "model/StatusFile.h"
#include "support/ResultProjects.h"
#include "support/TempDir.h"

namespace output {

class OutputTest : public grafica::GraficaTest {
protected:
    void SetUp() override {
        GraficaTest::SetUp();
        saved_.emplace(std::move(ProgettoCorrente()));
        ProgettoCorrente().allaPulizia.clear();
        statusFile_ = StatusFileProgetto();
        Impaginatore().Clear();
        Predefinite(Impaginatore());
        SetDxfLayers();
        Pittori().fondazioniPianta = [](ModelloGrafica& m, QZ_Dxf* dev) {
            SetBrush(dev, clSilver, bsSolid, 1);
            SetPen(dev, clBlack, psSolid, 1, 1);
            for (const cGeometriaSup& f : m.P.fondazioni) {
                const cPointR c = f.posizione;
                dev->RectangleR(cPointR(c.x - f.B / 2, c.y - f.L / 2), cPointR(c.x + f.B / 2, c.y + f.L / 2),
                                ScalaGrafica);
            }
            RestoreBrushPen(dev, 1, 1);
        };
    }
    void TearDown() override {
        w_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Impaginatore().Clear();
        Predefinite(Impaginatore());
        StatusFileProgetto() = statusFile_;
        ProgettoCorrente() = std::move(*saved_);
        TestataDati() = testata_;
        FormatoFileDati() = formato_;
        GraficaTest::TearDown();
    }
    // The layout settings of a new session.
    static void Predefinite(IMPAGINATORE& imp) {
        const IMPAGINATORE nuovo;
        imp.Scala = nuovo.Scala;
        imp.ModoInserimento = nuovo.ModoInserimento;
        imp.CentraOrizzontale = nuovo.CentraOrizzontale;
        imp.CentraVerticale = nuovo.CentraVerticale;
        imp.Distanza = nuovo.Distanza;
        imp.PassoSnap = nuovo.PassoSnap;
        imp.SnapAttivo = nuovo.SnapAttivo;
        imp.Riposiziona = nuovo.Riposiziona;
    }
    // The footing project written and opened into the current project.
    void Apri() {
        TempDir d("output_progetto");
        auto p = ProgettoFondazioniRisultati({FondazioniTipo()[0]});
        ASSERT_NE(SalvaERileggi(*p, d.Path().string()), nullptr);
        CollegaMargineAlProgetto();
        StatusFile sf;
        int32_t vecchio = 0;
        ASSERT_EQ(ReadDati(ProgettoCorrente(), sf, (d.Path() / "prova.zrq").string(), vecchio), 1);
    }
    TfrmGrafica* Finestra() {
        w_ = std::make_unique<TfrmGrafica>(ProgettoCorrente());
        w_->resize(900, 600);
        w_->show();
        QApplication::processEvents();
        return w_.get();
    }
    // Device point of a logical point of the window.
    QPoint D(int x, int y) const {
        const TPoint d = w_->Dispositivo(TPoint{x, y});
        return QPoint(d.x, d.y);
    }
    // Runs `act` while every modal window that opens is handed to `answer`
    // (which must close it).
    static void ConModale(const std::function<void()>& act, const std::function<void(QWidget*)>& answer) {
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) answer(m);
        });
        timer.start();
        act();
        timer.stop();
    }

    std::unique_ptr<TfrmGrafica> w_;

private:
    std::optional<Progetto> saved_;
    StatusFile statusFile_;
    TESTATA_DATI testata_ = TestataDati();
    int formato_ = FormatoFileDati();
};

// Silver (192, 192, 192) within a tolerance (JPEG).
inline bool Argento(QRgb c, int tol = 6) {
    return std::abs(qRed(c) - 192) <= tol && std::abs(qGreen(c) - 192) <= tol && std::abs(qBlue(c) - 192) <= tol;
}

}  // namespace output

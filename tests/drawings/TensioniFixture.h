#pragma once
// The painters' tests of the stress views: the views' state kept and put
// back around each test, the calculation area set by hand; and the stress
// views in a graphics window on a project of the test, picked as the user
// picks them.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "compute/StressProfiles.h"
#include "drawings/StressViews.h"
#include "graphics/FrmGrafica.h"
#include "graphics/GraficaFixture.h"
#include "support/FakeSinks.h"
#include "support/TestImages.h"

namespace grafica {

class TensioniTest : public PittoriTest {
protected:
    void SetUp() override {
        PittoriTest::SetUp();
        limiti_ = StatoTensioniCorrente();
    }
    void TearDown() override {
        StatoTensioniCorrente() = limiti_;
        PittoriTest::TearDown();
    }
    // Calculation area x 0-12, y 0-8, depth zt-zb; section point (x, y, zt).
    static void AreaCalcolo(double zt, double zb, double x, double y) {
        IntervalliTensioni& l = StatoTensioniCorrente().LimitiVistaTensioni;
        l = {cPointR(0, 12), cPointR(0, 8), cPointR(zt, zb)};
        StatoVista().PuntoSezione3D = cPoint3D(x, y, zt);
    }
    // A model of view v on p over the calculation area's outline.
    std::unique_ptr<ModelloGrafica> VistaTensioni(Progetto& p, int v) {
        auto m = Modello(p);
        m->Zoom.Vista = v;
        m->ContornoCalcolo = cPoligono(cPointR(0, 0), cPointR(12, 8));
        return m;
    }
    const CanvasItem* Testo(const std::string& t) const {
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Text && i.text == t) return &i;
        return nullptr;
    }

private:
    StatoVisteTensioni limiti_;
};

// A graphics window with the stress views on the current project, which the
// test sets (Apri) and which is put back after it; the questions the window
// would ask go to scripted sinks.
class FinestraTensioniTest : public TensioniTest {
protected:
    void SetUp() override {
        TensioniTest::SetUp();
        RegistraVisteTensioni();
        prima_ = std::move(ProgettoCorrente());
    }
    void TearDown() override {
        Chiudi();
        ProgettoCorrente() = std::move(prima_);
        TensioniTest::TearDown();
    }
    // p becomes the current project, in a window of 1000 x 650: profiles
    // every 0.25 m, the diagram values written, the overburden stacked, no
    // captions, diagram scale factor `scala`.
    void Apri(std::unique_ptr<Progetto> p, double scala = 150) {
        Chiudi();
        ProgettoCorrente() = std::move(*p);
        Progetto& q = P();
        q.opzTensioni.passo = 0.25;
        q.opzTensioni.scala = scala;
        q.opzGrafica.quotaDiagrammi = 1;
        q.opzGrafica.tensioneGeostatica = 1;
        q.opzGrafica.impostazioneDidascalie = 0;
        w_ = std::make_unique<TfrmGrafica>(q);
        w_->resize(1000, 650);
        w_->show();
        QApplication::processEvents();
    }
    void Chiudi() {
        if (!w_) return;
        w_->close();
        w_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Progetto& P() { return ProgettoCorrente(); }
    QPoint D(double x, double y) const {
        const TPoint d = w_->Dispositivo(TPoint{static_cast<int>(std::lround(x * 100)),
                                                static_cast<int>(std::lround(y * 100))});
        return QPoint(d.x, d.y);
    }
    // The picked section point of the view (plan point in metres).
    void Scegli(double x, double y) {
        QTest::mouseClick(w_.get(), Qt::LeftButton, {}, D(x, y));
        ASSERT_TRUE(msg_.asked.empty()) << msg_.Texts();
        ASSERT_EQ(StatoVista().FaseSezione, 1);
        ASSERT_GT(w_->M.PoligonoTensioni.GetCount(), 3);
    }
    // The window as it shows, kept among the test pictures.
    void Salva(const std::string& nome) {
        QApplication::processEvents();
        const QImage img = w_->grab().toImage();
        EXPECT_TRUE(img.save(QString::fromStdString((std::filesystem::path(CartellaImmagini()) / nome).string())));
    }

    ScriptedMessageSink msg_;
    ScriptedStopSink stop_;
    RecordingProgressSink progress_;
    std::unique_ptr<TfrmGrafica> w_;

private:
    Progetto prima_;
};

}  // namespace grafica

// The stress read-out window: the values it reads off the profiles at the
// mouse, the bulb value computed at the point, its labels and captions, and
// its life beside the graphics window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <limits>

#include "compute/StressProfiles.h"
#include "core/Units.h"
#include "drawings/FrmVisValue.h"
#include "graphics/FrmGrafica.h"
#include "graphics/GraficaFixture.h"

using namespace grafica;

namespace {
// Vertical profile: stresses 40000 .. 10000 kg/m2 from -3.5 up to -0.5 m.
cPoligono Verticale(double s0, double passo) {
    cPoligono v;
    v.AddVertex(cPointR(0, -0.5));
    v.AddVertex(cPointR(0, -3.5));
    for (int i = 0; i < 4; ++i) v.AddVertex(cPointR(s0 - passo * i, -3.5 + i));
    return v;
}

class VisValueTest : public GraficaTest {
protected:
    void SetUp() override {
        GraficaTest::SetUp();
        p = Nuovo();
        TrePlinti(*p);
        StatoVista().PuntoSezione3D = cPoint3D(4.5, 7.25, 1.0);
        f = new TfrmVisValue(*p, 11, 0, Verticale(40000, 10000), Verticale(7000, 2000));
    }
    void TearDown() override {
        delete f;
        GraficaTest::TearDown();
    }
    static std::string T(const QLabel* l) { return l->text().toStdString(); }
    static std::string P(const char* v) { return std::string("= ") + v + " " + UnitName(PRESS1); }

    std::unique_ptr<Progetto> p;
    TfrmVisValue* f = nullptr;
};

TEST_F(VisValueTest, VerticalViewsInterpolateTheInducedAndTheGeostaticProfile) {
    EXPECT_EQ(f->windowTitle().toStdString(), "Tensioni verticali");  // its caption from the start
    EXPECT_TRUE(f->Label1->text().isEmpty());
    const cPoligono v = Verticale(40000, 10000), g = Verticale(7000, 2000);
    const struct {
        double y;
        const char *totale, *geo, *indotta;
    } casi[] = {
        {-2.0, "2.9000", "0.4000", "2.5000"},   // inside an interval
        {-2.5, "3.5000", "0.5000", "3.0000"},   // on a vertex: the interval starting there
        {0.5, "1.1000", "0.1000", "1.0000"},    // above ground: the end value
        {-5.0, "4.7000", "0.7000", "4.0000"},   // below the deepest vertex
    };
    for (const auto& k : casi) {
        f->SetSezione(11, 0, cPointR(4.5, k.y), v, g);
        EXPECT_EQ(T(f->Label6), P(k.totale)) << k.y;
        EXPECT_EQ(T(f->Label9), P(k.geo)) << k.y;
        EXPECT_EQ(T(f->Label12), P(k.indotta)) << k.y;
    }
    EXPECT_EQ(f->windowTitle().toStdString(), "Tensioni verticali");
    EXPECT_EQ(T(f->Label1), "X = 4.50 m");
    EXPECT_EQ(T(f->Label2), "Y = 7.25 m");
    EXPECT_EQ(T(f->Label3), "Z = -5.00 m");
    EXPECT_FALSE(f->Label12->isHidden());
    // Too short a profile: nothing to read, empty labels.
    cPoligono corto;
    corto.AddVertex(cPointR(0, 0));
    corto.AddVertex(cPointR(0, -1));
    f->SetSezione(12, 0, cPointR(4.5, -1), corto, corto);
    EXPECT_TRUE(f->Label1->text().isEmpty());
    EXPECT_TRUE(f->Label6->text().isEmpty());
    EXPECT_TRUE(f->Label12->text().isEmpty());  // not the last point's induced stress
    // Another view leaves the labels empty and the caption as it was.
    f->SetSezione(8, 0, cPointR(4.5, -1), v, g);
    EXPECT_EQ(f->windowTitle().toStdString(), "Tensioni verticali");
    EXPECT_TRUE(f->Label3->text().isEmpty());
}

TEST_F(VisValueTest, HorizontalViewsReadTheStressAlongTheLine) {
    cPoligono h;
    h.AddVertex(cPointR(0, 0));
    h.AddVertex(cPointR(0, 1000));
    h.AddVertex(cPointR(1, 3000));
    h.AddVertex(cPointR(2, 2000));
    h.AddVertex(cPointR(2, 0));
    const struct {
        int vista;
        double x;
        const char *valore, *l1, *l3;
    } casi[] = {
        {13, 0.5, "0.2000", "Y = 7.25 m", "X = 0.50 m"},
        {13, 1.0, "0.3000", "Y = 7.25 m", "X = 1.00 m"},
        {14, -1.0, "0.1000", "X = 4.50 m", "Y = -1.00 m"},
        {14, 3.0, "0.2000", "X = 4.50 m", "Y = 3.00 m"},
    };
    for (const auto& k : casi) {
        f->SetSezione(k.vista, 0, cPointR(k.x, -1), h, cPoligono());
        EXPECT_EQ(T(f->Label6), P(k.valore)) << k.x;
        EXPECT_EQ(T(f->Label1), k.l1);
        EXPECT_EQ(T(f->Label2), "Z = 1.00 m");
        EXPECT_EQ(T(f->Label3), k.l3);
    }
    EXPECT_EQ(f->windowTitle().toStdString(), "Tensioni orizzontali");
    EXPECT_TRUE(f->Label12->isHidden());
    EXPECT_TRUE(f->Label9->text().isEmpty());
}

TEST_F(VisValueTest, BulbViewsComputeTheStressAtThePointAndAboveGroundAtDepthZero) {
    f->SetSezione(15, 0, cPointR(4.0, 0.5), cPoligono(), cPoligono());
    EXPECT_EQ(f->windowTitle().toStdString(), "Bulbo tensioni");
    const double attesa = TensioneInPunto(*p, cPoint3D(4.0, 7.25, 0), 0, nullptr, cPointR(4.5, 7.25)) / 10000;
    EXPECT_DOUBLE_EQ(f->tensione, attesa);
    EXPECT_EQ(T(f->Label2), "Z = 0.50 m");
    EXPECT_EQ(T(f->Label1), "Y  7.25 m");
    f->SetSezione(16, 0, cPointR(7.0, -2.0), cPoligono(), cPoligono());
    EXPECT_DOUBLE_EQ(f->tensione,
                     TensioneInPunto(*p, cPoint3D(4.5, 7.0, 2.0), 0, nullptr, cPointR(4.5, 7.25)) / 10000);
    EXPECT_GT(f->tensione, 0);
    EXPECT_EQ(T(f->Label3), "Y = 7.00 m");
}

// A stress that is not finite in a profile reads "--", as every number
// shown: never NAN or INF; the values beside it keep their numbers.
TEST_F(VisValueTest, AStressThatIsNotFiniteReadsAsDashes) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    RegistraLetturaTensioni();
    auto* w = new TfrmGrafica(*p);
    w->resize(800, 600);
    w->M.Zoom.Vista = 11;
    // The induced stress at -2.5 m is not a number; the overburden is.
    w->M.PoligonoTensioni = Verticale(40000, 10000);
    w->M.PoligonoTensioni.GetVertex(3)->x = nan;
    w->M.PoligonoTensioni0 = Verticale(7000, 2000);
    StatoVista().FaseSezione = 1;
    Pittori().letturaTensioni(w->M, 1, cPointR(4.5, -3.0));
    TfrmVisValue* r = FinestraVisValue();
    ASSERT_TRUE(r);
    // What a move of the mouse to 3 m below ground sends it.
    r->SetSezione(11, 0, cPointR(4.5, -3.0), w->M.PoligonoTensioni, w->M.PoligonoTensioni0);
    EXPECT_EQ(T(r->Label6), P("--"));
    EXPECT_EQ(T(r->Label9), P("0.6000"));
    EXPECT_EQ(T(r->Label12), P("--"));
    EXPECT_EQ(T(r->Label3), "Z = -3.00 m");
    // A horizontal profile with an infinite stress, on either side.
    for (double v : {inf, -inf, nan}) {
        cPoligono h;
        h.AddVertex(cPointR(0, 0));
        h.AddVertex(cPointR(0, 1000));
        h.AddVertex(cPointR(1, v));
        h.AddVertex(cPointR(2, 0));
        r->SetSezione(13, 0, cPointR(0.5, -1), h, cPoligono());
        EXPECT_EQ(T(r->Label6), P("--")) << v;
        EXPECT_EQ(T(r->Label3), "X = 0.50 m");
    }
    for (QLabel* l : r->findChildren<QLabel*>()) {
        const std::string t = l->text().toUpper().toStdString();
        EXPECT_EQ(t.find("NAN"), std::string::npos) << t;
        EXPECT_EQ(t.find("INF"), std::string::npos) << t;
    }
    ChiudiFinestreCollegate();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete w;
}

TEST_F(VisValueTest, TheGraphicsWindowOpensRetargetsAndClosesTheOneReadOut) {
    RegistraLetturaTensioni();
    auto* w = new TfrmGrafica(*p);
    w->resize(800, 600);
    w->M.Zoom.Vista = 11;
    w->M.PoligonoTensioni = Verticale(40000, 10000);
    w->M.PoligonoTensioni0 = Verticale(7000, 2000);
    StatoVista().FaseSezione = 1;
    w->show();
    QApplication::processEvents();
    Pittori().letturaTensioni(w->M, 1, cPointR(4.5, -2));
    TfrmVisValue* r = FinestraVisValue();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isVisible());
    // A move of the mouse over the window re-targets it.
    QTest::mouseMove(w, QPoint(200, 200));
    QApplication::processEvents();
    EXPECT_EQ(r->windowTitle().toStdString(), "Tensioni verticali");
    EXPECT_EQ(T(r->Label1), "X = 4.50 m");
    EXPECT_FALSE(r->Label6->text().isEmpty());
    // A second click keeps the same window.
    Pittori().letturaTensioni(w->M, 1, cPointR(4.5, -2));
    EXPECT_EQ(FinestraVisValue(), r);
    // Closing the graphics window's side windows frees it.
    ChiudiFinestreCollegate();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FinestraVisValue(), nullptr);
    w->close();
    delete w;
}
}  // namespace

// The stress bulb of views 15 and 16: the grid computed through the graphics
// window's slot, the contour lines with their colours and labels on the
// recording canvas, the node and triangle overlays, a stop, the DXF read back
// and the window itself with a pick and the change of section.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "compute/StressBulb.h"
#include "compute/StressProfiles.h"
#include "core/DxfHeader.h"
#include "core/Utility.h"
#include "drawings/StressBulb.h"
#include "drawings/StressViews.h"
#include "graphics/FrmGrafica.h"
#include "graphics/GraficaFixture.h"
#include "drawings/TensioniFixture.h"
#include "graphics/DxfOutput.h"
#include "graphics/VisteGrafica.h"
#include "support/FakeSinks.h"
#include "support/FileContents.h"
#include "support/ResultProjects.h"
#include "support/Ezdxf.h"
#include "support/TempDir.h"
#include "support/TestImages.h"

using namespace grafica;

namespace {

class BulboTest : public TensioniTest {
protected:
    // Section point picked at (x, y).
    static void Area(double zt, double zb, double x = 4.5, double y = 2.0) {
        AreaCalcolo(zt, zb, x, y);
        StatoVista().FaseSezione = 1;
    }
    std::unique_ptr<ModelloGrafica> Vista(Progetto& p, int v) {
        auto m = VistaTensioni(p, v);
        m->Combinazione = 0;
        return m;
    }
    static std::unique_ptr<Progetto> Caricato() {
        auto p = Nuovo();
        TrePlinti(*p);
        for (auto& f : p->fondazioni) f.carichi[0] = Carico(200000, 0.1, 0.05);
        p->opzBulbo.Init();
        return p;
    }
    // The lines drawn in the colour of one of n contour levels.
    std::vector<const CanvasItem*> LineeColorate(int n) const {
        std::set<TColor> colori;
        for (int i = 0; i < n; ++i) colori.insert(ColoreLivelloBulbo(i, n));
        std::vector<const CanvasItem*> v;
        for (const CanvasItem* i : Di(CanvasItem::Line))
            if (colori.count(i->pen.color)) v.push_back(i);
        return v;
    }
};

// One triangle (0, 0) 100, (2, 0) 300, (0, 2) 500 with the levels 200 and 600.
std::shared_ptr<GrigliaBulbo> Triangolo(int vista = 15) {
    auto g = std::make_shared<GrigliaBulbo>();
    g->bulboPronto = 1;
    g->vista = vista;
    g->nodiBulbo = {{0, 0, 100}, {2, 0, 300}, {0, 2, 500}};
    g->nNodiBulbo = 3;
    g->elementiBulbo = {{0, 1, 2}};
    g->nElementiBulbo = 1;
    g->tensioneMinBulbo = 200;
    g->tensioneMaxBulbo = 1000;
    return g;
}

TEST_F(BulboTest, TheSlotComputesTheGridOfThePickedSectionAndKeepsTheDivisions) {
    RegistraBulbo();
    ASSERT_TRUE(Pittori().calcolaBulbo && Pittori().bulbo);
    auto p = Caricato();
    ScriptedStopSink stop;
    RecordingProgressSink progress;
    // 12 m wide, 8 m deep: nyb 30 kept, nxb 45.
    Area(1, 9);
    auto m = Vista(*p, 15);
    Pittori().calcolaBulbo(*m);
    ASSERT_TRUE(m->Bulbo);
    const GrigliaBulbo& g = *m->Bulbo;
    EXPECT_EQ(g.bulboPronto, 1);
    EXPECT_EQ(p->opzBulbo.nxb, 45);
    EXPECT_EQ(p->opzBulbo.nyb, 30);
    EXPECT_EQ(g.nNodiBulbo, 46 * 31 + 45 * 30);
    EXPECT_EQ(g.nElementiBulbo, 4 * 45 * 30);
    EXPECT_EQ(g.vista, 15);
    EXPECT_EQ(g.contorni.size(), 10u);
    // The section X-X runs along y = 2 through the calculation area.
    EXPECT_EQ(g.nodiBulbo.front().s, 0);
    EXPECT_EQ(g.nodiBulbo[46 * 31 - 1].s, 12);
    const double sotto = TensioneInPunto(*p, cPoint3D(4.5, 2, 9), 0, nullptr, cPointR(4.5, 2));
    EXPECT_NEAR(StatoTensioniCorrente().TensioneMinimaBulbo, sotto, 1e-9);
    EXPECT_NEAR(g.tensioneMinBulbo, std::max(1.0, sotto), 1e-9);

    // View 16, 8 m wide and deep: nyb follows nxb.
    m->Zoom.Vista = 16;
    Pittori().calcolaBulbo(*m);
    EXPECT_EQ(m->Bulbo->vista, 16);
    EXPECT_EQ(p->opzBulbo.nyb, 45);
    EXPECT_EQ(m->Bulbo->nNodiBulbo, 46 * 46 + 45 * 45);
    EXPECT_EQ(m->Bulbo->nodiBulbo[46 * 46 - 1].s, 8);

    // Nothing picked, or another view: no grid.
    StatoVista().FaseSezione = 0;
    Pittori().calcolaBulbo(*m);
    EXPECT_EQ(m->Bulbo->bulboPronto, 0);
    StatoVista().FaseSezione = 1;
    m->Zoom.Vista = 11;
    Pittori().calcolaBulbo(*m);
    EXPECT_EQ(m->Bulbo->bulboPronto, 0);
    // No depth: no bulb, the divisions untouched.
    m->Zoom.Vista = 15;
    p->opzBulbo.nxb = p->opzBulbo.nyb = 30;
    Area(3, 3);
    p->opzTensioni.modoEstensioneZ = 0;
    p->opzTensioni.estensioneZ = 0;
    Pittori().calcolaBulbo(*m);
    EXPECT_EQ(m->Bulbo->bulboPronto, 0);
    EXPECT_EQ(p->opzBulbo.nxb, 30);
    EXPECT_EQ(p->opzBulbo.nyb, 30);
}

TEST_F(BulboTest, ContourLinesAreInterpolatedColouredAndLabelledAtTheirLowestPoint) {
    auto p = Caricato();
    p->opzBulbo.ncliv = 2;
    Area(0, 4);
    auto m = Vista(*p, 15);
    m->FontQuote.color = clGreen;
    m->Bulbo = Triangolo();
    const QzPen penna = dev.GetPen();
    const QzBrush pennello = dev.GetBrush();
    DrawBulbo(*m, &dev);
    // Level 200 crosses (0,0)-(2,0) at (1, 0) and (0,2)-(0,0) at (0, 0.5); 600 nothing.
    const auto linee = Di(CanvasItem::Line);
    ASSERT_EQ(linee.size(), 1u);
    EXPECT_EQ(linee[0]->points[0], (TPoint{100, 0}));
    EXPECT_EQ(linee[0]->points[1], (TPoint{0, 50}));
    EXPECT_EQ(linee[0]->pen.color, 0xFF0000);  // the first of two levels: blue
    // Its label, in kg/cm2, at the segment's first point, in font2's colour.
    const auto testi = Di(CanvasItem::Text);
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0]->text, "0.02");
    EXPECT_EQ(testi[0]->points[0], (TPoint{100, 0}));
    EXPECT_EQ(testi[0]->font.color, clGreen);
    EXPECT_EQ(testi[0]->align, TA_LEFT | TA_TOP);
    EXPECT_EQ(dev.GetPen(), penna);
    EXPECT_EQ(dev.GetBrush(), pennello);

    // The grid of another view, or an unfinished one, draws nothing.
    c.items.clear();
    m->Bulbo = Triangolo(16);
    DrawBulbo(*m, &dev);
    m->Bulbo = Triangolo();
    m->Bulbo->bulboPronto = 0;
    DrawBulbo(*m, &dev);
    m->Bulbo.reset();
    DrawBulbo(*m, &dev);
    EXPECT_TRUE(c.items.empty());
}

TEST_F(BulboTest, OnTheProjectGridFiveLevelsRunFromBlueToRedEachLabelledOnce) {
    RegistraBulbo();
    auto p = Caricato();
    p->opzBulbo.ncliv = 5;
    ScriptedStopSink stop;
    Area(1, 9);
    auto m = Vista(*p, 15);
    ComputeGrigliaBulbo(*m);
    ASSERT_EQ(m->Bulbo->bulboPronto, 1);
    DrawBulbo(*m, &dev);
    // The colours in the order of the levels, each one's segments together.
    std::vector<TColor> colori;
    for (const CanvasItem* i : LineeColorate(5))
        if (colori.empty() || colori.back() != i->pen.color) colori.push_back(i->pen.color);
    const std::vector<TColor> attesi = {0xFC0000, 0xBD003F, 0x7E007E, 0x3F00BD, 0x0000FC};
    EXPECT_EQ(colori, attesi);
    // One label per level, at the lowest first point of its segments.
    const GrigliaBulbo& g = *m->Bulbo;
    ASSERT_EQ(Di(CanvasItem::Text).size(), 5u);
    for (size_t k = 0; k < g.contorni.size(); ++k) {
        const LivelloBulbo& L = g.contorni[k];
        double basso = 1e10;
        cPointR dove;
        for (const SegmentoBulbo& s : L.segmenti)
            if (s.a.y < basso) basso = s.a.y, dove = s.a;
        const auto* t = Testo(FormatValue(L.valore / 10000, PRESS1, 2));
        ASSERT_NE(t, nullptr) << k;
        EXPECT_EQ(t->points[0], (TPoint{RoundToInt(dove.x * 100), RoundToInt(dove.y * 100)})) << k;
    }
    // The lowest level starts at the stress under the point at the bottom.
    EXPECT_NEAR(g.contorni[0].valore, std::max(1.0, StatoTensioniCorrente().TensioneMinimaBulbo), 1e-9);

    // Another count of levels without a new grid: the lines follow it.
    p->opzBulbo.ncliv = 3;
    c.items.clear();
    DrawBulbo(*m, &dev);
    EXPECT_EQ(Di(CanvasItem::Text).size(), 3u);
    EXPECT_EQ(m->Bulbo->nclivContorni, 3);
}

TEST_F(BulboTest, NodeAndTriangleOverlaysNumberEveryItem) {
    auto p = Caricato();
    Area(0, 4);
    auto m = Vista(*p, 15);
    m->Bulbo = Triangolo();
    // Turned clockwise: drawn counter-clockwise all the same.
    m->Bulbo->elementiBulbo = {{0, 2, 1}};
    m->DisegnaNodo = 1;
    m->DisegnaElemento = 1;
    p->opzBulbo.ncliv = 2;
    DrawBulbo(*m, &dev);
    const auto punti = Di(CanvasItem::Ellipse);
    ASSERT_EQ(punti.size(), 3u);
    EXPECT_EQ(punti[1]->points[0], (TPoint{198, -2}));
    EXPECT_EQ(punti[1]->points[1], (TPoint{202, 2}));
    EXPECT_EQ(punti[1]->brush, (QzBrush{clBlack, bsSolid}));
    for (const char* t : {"1", "2", "3"}) EXPECT_NE(Testo(t), nullptr) << t;
    EXPECT_EQ(Testo("3")->points[0], (TPoint{0, 200}));
    const auto tri = Di(CanvasItem::Polygon);
    ASSERT_EQ(tri.size(), 1u);
    EXPECT_EQ(tri[0]->pen.color, clRed);
    EXPECT_EQ(tri[0]->brush.style, bsClear);
    const auto& q = tri[0]->points;
    ASSERT_EQ(q.size(), 3u);
    const long long area2 = static_cast<long long>(q[1].x - q[0].x) * (q[2].y - q[0].y) -
                            static_cast<long long>(q[2].x - q[0].x) * (q[1].y - q[0].y);
    EXPECT_GT(area2, 0);
    // The triangle's number at its centroid, truncated: (66.7, 66.7) -> (66, 66).
    int numeri = 0;
    for (const CanvasItem* t : Di(CanvasItem::Text))
        if (t->text == "1" && t->points[0] == (TPoint{66, 66})) {
            ++numeri;
            EXPECT_EQ(t->align, TA_CENTER | TA_TOP);
        }
    EXPECT_EQ(numeri, 1);
    // The contour still follows them.
    EXPECT_EQ(LineeColorate(2).size(), 1u);
}

TEST_F(BulboTest, AStoppedGridLeavesTheSectionWithoutContours) {
    RegistraVisteTensioni();
    RegistraBulbo();
    auto p = Caricato();
    Area(1, 9);
    auto m = Vista(*p, 15);
    m->ComputeViewExtents();
    {
        ScriptedStopSink stop;
        stop.stopAt = 1;
        RecordingProgressSink progress;
        Pittori().calcolaBulbo(*m);
        EXPECT_EQ(stop.polls, 1);
        EXPECT_TRUE(stop.closed);
        EXPECT_TRUE(progress.hidden);
    }
    ASSERT_TRUE(m->Bulbo);
    EXPECT_EQ(m->Bulbo->bulboPronto, 0);
    EXPECT_EQ(m->Bulbo->nNodiBulbo, 0);
    DrawVista(*m, &dev);
    // The soil layers are there, no contour line nor label.
    int strati = 0;
    for (const CanvasItem* i : Di(CanvasItem::Polygon))
        if (i->brush.color == 0x80C0FF || i->brush.color == 0xC0FFC0) ++strati;
    EXPECT_EQ(strati, 2);
    EXPECT_TRUE(LineeColorate(10).empty());
    EXPECT_EQ(Testo("0.02"), nullptr);
}

TEST_F(BulboTest, DxfHasALinePerSegmentAndTheLabels) {
    auto p = Caricato();
    p->opzBulbo.ncliv = 4;
    ScriptedStopSink stop;
    Area(1, 7);
    auto m = Vista(*p, 15);
    ComputeGrigliaBulbo(*m);
    const GrigliaBulbo& g = *m->Bulbo;
    ASSERT_EQ(g.bulboPronto, 1);
    size_t segmenti = 0;
    std::multiset<std::string> etichette;
    for (const LivelloBulbo& L : g.contorni) {
        segmenti += L.segmenti.size();
        if (!L.segmenti.empty()) etichette.insert(FormatValue(L.valore / 10000, PRESS1, 2));
    }
    ASSERT_GT(segmenti, 50u);
    TempDir d("bulbo_dxf");
    const std::string file = d / "bulbo.dxf";
    ASSERT_TRUE(DisegnaInDxf(&dev, file, [&] { DrawBulbo(*m, &dev); }));
    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    const std::string corpo = "doc, auditor = recover.readfile(sys.argv[1])\n"
                              "msp = doc.modelspace()\n"
                              "with open(sys.argv[2], 'w', encoding='utf-8') as f:\n"
                              "    f.write('lines %d\\n' % len(msp.query('LINE')))\n"
                              "    f.write('other %d\\n' % len(msp.query('POLYLINE LWPOLYLINE CIRCLE')))\n"
                              "    for e in msp.query('TEXT'):\n"
                              "        f.write('text %s\\n' % e.dxf.text)\n"
                              "    f.write('errors %d\\n' % len(auditor.errors))\n";
    std::string testo;
    ASSERT_TRUE(LeggiDxfConEzdxf(d, file, corpo, testo));
    EXPECT_NE(testo.find("lines " + std::to_string(segmenti) + "\n"), std::string::npos) << testo.substr(0, 200);
    EXPECT_NE(testo.find("other 0\n"), std::string::npos);
    for (const std::string& e : etichette) EXPECT_NE(testo.find("text " + e + "\n"), std::string::npos) << e;
    size_t n = 0;
    for (size_t k = testo.find("text "); k != std::string::npos; k = testo.find("text ", k + 1)) ++n;
    EXPECT_EQ(n, etichette.size());
    EXPECT_NE(testo.find("errors 0\n"), std::string::npos);
}

// The window: a pick in the plan of view 15 computes the bulb, "Sezione"
// turns it to view 16 and computes it again; both pictures saved for a look.
TEST_F(BulboTest, PickAndSectionChangeInTheWindowComputeTheBulb) {
    RegistraVisteTensioni();
    RegistraBulbo();
    auto p = ProgettoFondazioniRisultati(FondazioniTipo());
    p->opzBulbo.Init();
    p->opzGrafica.impostazioneDidascalie = 0;
    for (auto& f : p->fondazioni)
        for (auto& k : f.carichi) k.N *= 5, k.CalcolaRisultanti();
    ScriptedMessageSink msg;
    ScriptedStopSink stop;
    RecordingProgressSink progress;
    StatoVisteTensioni& st = StatoTensioniCorrente();
    ASSERT_TRUE(LimitiTensione(*p, st));
    namespace fs = std::filesystem;
    fs::path dir = CartellaImmagini();
    auto w = std::make_unique<TfrmGrafica>(*p);
    w->resize(1000, 650);
    w->show();
    QApplication::processEvents();
    w->sbBulbo->click();
    ASSERT_EQ(w->M.Vista(), 15);
    ASSERT_GT(w->M.ContornoCalcolo.GetCount(), 0);
    // A point between the two plinths.
    const TPoint d = w->Dispositivo(TPoint{850, 420});
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(d.x, d.y));
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    ASSERT_EQ(StatoVista().FaseSezione, 1);
    ASSERT_TRUE(w->M.Bulbo);
    EXPECT_EQ(w->M.Bulbo->bulboPronto, 1);
    EXPECT_EQ(w->M.Bulbo->vista, 15);
    EXPECT_GT(w->M.Bulbo->nNodiBulbo, 100);
    EXPECT_TRUE(std::any_of(stop.captions.begin(), stop.captions.end(), [](const std::string& t) {
        return t.rfind("Calcolo Griglia Principale Bulbo", 0) == 0;
    }));
    auto salva = [&](const std::string& nome) {
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        EXPECT_TRUE(img.save(QString::fromStdString((dir / nome).string())));
        // Some pixels in the contours' blues and reds.
        int colorati = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                const QColor q = img.pixelColor(x, y);
                if (q.green() < 40 && std::abs(q.red() - q.blue()) > 60) ++colorati;
            }
        EXPECT_GT(colorati, 30) << nome;
    };
    salva("bulbo_15.png");
    w->sbTensSezX->click();
    EXPECT_EQ(w->M.Vista(), 16);
    EXPECT_EQ(w->M.Bulbo->vista, 16);
    EXPECT_EQ(w->M.Bulbo->bulboPronto, 1);
    salva("bulbo_16.png");
    w->close();
    w.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// A project saved with its stress record and opened again: the first pick in
// view 15 computes the bulb on the stored depth range (1.0 .. 9.0) with the
// grid that range gives, and the section is framed on it whole.
TEST_F(BulboTest, AReopenedProjectComputesTheBulbOnTheStoredRangeAndFramesItWhole) {
    RegistraVisteTensioni();
    RegistraBulbo();
    auto p = PlintoConRecordTensioni();
    p->opzBulbo.Init();
    p->opzGrafica.impostazioneDidascalie = 0;
    TempDir dir("bulbo_riaperto");
    auto letto = SalvaERileggi(*p, dir.Path().string());
    ASSERT_TRUE(letto);
    // Opened as the program opens it: into the process-wide project.
    Progetto prima = std::move(ProgettoCorrente());
    ProgettoCorrente() = std::move(*letto);
    Progetto& q = ProgettoCorrente();
    struct Ripristina {
        Progetto& prima;
        ~Ripristina() { ProgettoCorrente() = std::move(prima); }
    } ripristina{prima};
    EXPECT_EQ(StatoTensioniCorrente().tensioneRiferimento, 12000);
    EXPECT_EQ(StatoTensioniCorrente().LimitiVistaTensioni[2].x, 1.0);
    EXPECT_EQ(StatoTensioniCorrente().LimitiVistaTensioni[2].y, 9.0);

    ScriptedMessageSink msg;
    ScriptedStopSink stop;
    RecordingProgressSink progress;
    OPZBULBO divisioni = q.opzBulbo;
    auto w = std::make_unique<TfrmGrafica>(q);
    w->resize(1000, 650);
    w->show();
    QApplication::processEvents();
    w->sbBulbo->click();
    ASSERT_EQ(w->M.Vista(), 15);
    // Pan left over from another view is not carried into this one.
    w->M.Zoom.PanX = 5000;
    const TPoint d = w->Dispositivo(TPoint{400, 600});  // the footing's centre
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(d.x, d.y));
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    ASSERT_EQ(StatoVista().FaseSezione, 1);
    ASSERT_TRUE(w->M.Bulbo);
    const GrigliaBulbo& g = *w->M.Bulbo;
    ASSERT_EQ(g.bulboPronto, 1);
    // The range searched from nothing: no stop window for a depth search.
    EXPECT_TRUE(std::none_of(stop.captions.begin(), stop.captions.end(),
                             [](const std::string& t) { return t == "Limiti tensione"; }));
    // The plan range of the calculation area (-3 .. 8.5 along x), the stored depths.
    SezioneBulbo sez;
    sez.s0 = -3;
    sez.s1 = 8.5;
    sez.zt = 1.0;
    sez.zb = 9.0;
    ASSERT_TRUE(DimensionaBulbo(sez, divisioni.nxb, divisioni.nyb));
    EXPECT_EQ(g.righe, divisioni.nyb + 1);
    EXPECT_EQ(g.colonne, divisioni.nxb + 1);
    double alto = -1e10, basso = 1e10, sinistra = 1e10, destra = -1e10;
    for (const NodoBulbo& n : g.nodiBulbo) {
        alto = std::max(alto, n.quota);
        basso = std::min(basso, n.quota);
        sinistra = std::min(sinistra, n.s);
        destra = std::max(destra, n.s);
    }
    EXPECT_DOUBLE_EQ(alto, -1.0);
    EXPECT_DOUBLE_EQ(basso, -9.0);
    // "Zoom tutto": the fitted limits hold the whole grid, centred.
    const DEFGRAFICA& z = w->M.Zoom;
    EXPECT_LE(z.LimiteMin.x, sinistra * 100);
    EXPECT_GE(z.LimiteMax.x, destra * 100);
    EXPECT_LE(z.LimiteMin.y, basso * 100);
    EXPECT_GE(z.LimiteMax.y, alto * 100);
    EXPECT_EQ(z.PanX, 0);
    EXPECT_EQ(z.PanY, 0);
    w->close();
    w.reset();
}

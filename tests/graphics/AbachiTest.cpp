// The design-chart views 2-7: the chart built for each view, its frame, the
// curve labels and the legend on the recording canvas, the dispatcher, the
// chart options window and its command, and each chart rendered to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <limits>
#include <optional>

#include "GraficaFixture.h"
#include "controls/Commands.h"
#include "core/LogFont.h"
#include "controls/OpenWindows.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "drawings/VistaSuImmagine.h"
#include "graphics/Abachi.h"
#include "graphics/ComandiGrafica.h"
#include "graphics/DiagrammaC.h"
#include "graphics/FrmGrafica.h"
#include "graphics/OpzDiagrammi.h"
#include "graphics/VisteGrafica.h"
#include "platform/FileDialogs.h"
#include "platform/QtCanvas.h"
#include "support/qt/DataChangedRecorder.h"
#include "support/TestImages.h"

namespace fs = std::filesystem;
using namespace grafica;

namespace {
// Charts of a rectangular footing. Variables: B 1.5 + 0.2 i (2 intervals),
// L 3.0 + 0.2 i (1), D 1.2 + 0.2 i (1), L/B 1.0 + 0.2 i (2), N 30000 + 10000 i
// (3). Bearing curve i: Qult = 2 + x + 0.5 i (x = B or D, kg/cm2);
// settlement curve i: w = 1 + N / 10000 (1 + 0.1 i) (cm).
void RiempiAbachi(Progetto& p) {
    OPZABACHI& o = p.opzAbachi;
    o.calcola = 1;
    o.forma = FORMA_RETTANGOLARE;
    o.b = 1.5;
    o.l = 3.0;
    o.d = 1.2;
    o.lSuB = 1.0;
    o.n = 30000;
    o.alfa = 5;
    o.omega = 12.5;
    o.ex = 10;
    o.ey = 5;
    o.tx = 1000;
    o.ty = 2000;
    o.passoB = o.passoL = o.passoD = o.passoLSuB = 0.2;
    o.passoN = 10000;
    o.intervalliB = 2;
    o.intervalliL = 1;
    o.intervalliD = 1;
    o.intervalliLSuB = 2;
    o.intervalliN = 3;
    p.opzPortanza.calcoloPortanza = 1;
    p.opzCedimenti.calcoloCedimenti = 1;
    GRIGLIE_ABACHI& a = p.risultati.abachi;
    a.Alloca(o, true, true);
    for (size_t g = 0; g < 6; ++g)
        for (size_t i = 0; i < a.griglie[g].size(); ++i)
            for (size_t j = 0; j < a.griglie[g][i].size(); ++j) {
                const double k = static_cast<double>(j);
                if (g < 3) {
                    const double x = g == 2 ? o.d + 0.2 * k : o.b + 0.2 * k;
                    a.griglie[g][i][j] = cPointR(x, 2 + x + 0.5 * static_cast<double>(i));
                } else {
                    const double n = o.n + 10000 * k;
                    a.griglie[g][i][j] = cPointR(n, 1 + n / 10000 * (1 + 0.1 * static_cast<double>(i)));
                }
            }
    p.datiProgetto.analisiEseguita = 1;
}

fs::path Uscita(const std::string& nome) {
    fs::path dir = CartellaImmagini();
    return dir / nome;
}

std::unique_ptr<Progetto> ProgettoAbachi() {
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(2, 2, 1.5, 3));
    RiempiAbachi(*p);
    return p;
}

class AbachiTest : public PittoriTest {
protected:
    std::unique_ptr<ModelloGrafica> Vista(Progetto& p, int v) {
        auto m = Modello(p);
        m->Zoom.Vista = v;
        CreaDiagrammaAbaco(*m);
        return m;
    }
    std::vector<std::string> TestiCheIniziano(const std::string& prefisso) const {
        std::vector<std::string> v;
        for (const CanvasItem* t : c.Texts())
            if (t->text.rfind(prefisso, 0) == 0) v.push_back(t->text);
        return v;
    }
    // Texts of the legend column (x of the anchor plus six widths of "M").
    std::vector<std::string> Legenda(const ModelloGrafica& m) const {
        const int x = static_cast<int>(m.Diagramma->posLegenda.x) + 6 * (-m.FontTesto.height / 2);
        std::vector<std::string> v;
        for (const CanvasItem* t : c.Texts())
            if (t->points[0].x == x) v.push_back(t->text);
        return v;
    }
    const CanvasItem* PrimoRettangolo() const {
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Rectangle) return &i;
        return nullptr;
    }
};
}  // namespace

TEST_F(AbachiTest, EveryChartIsTheSameSquareWithItsTitlesWhateverItsData) {
    auto p = ProgettoAbachi();
    const char* titoli[6] = {"Diagramma Qult-B (L)", "Diagramma Qult-B (D)", "Diagramma Qult-D (L/B)",
                             "Diagramma Ced-N (B)",  "Diagramma Ced-N (L)",  "Diagramma Ced-N (L/B)"};
    const char* assiX[6] = {"B [m]", "B [m]", "D [m]", "N [kg]", "N [kg]", "N [kg]"};
    const std::string qult = "Qult [" + UnitName(PRESS1) + "]";
    for (int v = 2; v <= 7; ++v) {
        SCOPED_TRACE(v);
        c.items.clear();
        auto m = Vista(*p, v);
        ASSERT_TRUE(m->Diagramma);
        const cDiagrammaC& d = *m->Diagramma;
        EXPECT_EQ(d.vista, v);
        EXPECT_EQ(d.titolo.Str(), titoli[v - 2]);
        EXPECT_EQ(d.titoloX.Str(), assiX[v - 2]);
        EXPECT_EQ(d.titoloY.Str(), v <= 4 ? qult : std::string("Ced [cm]"));
        EXPECT_EQ(d.tipoY, v <= 4 ? PRESS1 : LUNG2);
        EXPECT_EQ(d.decimaliX, 2);
        EXPECT_EQ(d.divisioniX, 10);
        // Title centred 25 units over the top; legend at the upper right
        // corner; the axes at the lower left one.
        EXPECT_NEAR(d.posTitolo.x, 0, 1e-9);
        EXPECT_NEAR(d.posTitolo.y, 25, 1e-9);
        EXPECT_NEAR(d.posLegenda.x, 125, 1e-9);
        EXPECT_NEAR(d.posLegenda.y, 0, 1e-9);
        EXPECT_NEAR(d.origineX, -125, 1e-9);
        EXPECT_NEAR(d.origineY, -250, 1e-9);
        // The chart factors of the view: y stretched to the width, 2.5 m wide.
        EXPECT_NEAR(m->FattoriAbachi[1] * (d.massimo.y - d.minimo.y), d.massimo.x - d.minimo.x, 1e-9);
        EXPECT_NEAR(m->FattoriAbachi[2] * (d.massimo.x - d.minimo.x), 2.5, 1e-12);
        DisegnaAbaco(*m, &dev);
        const CanvasItem* r = PrimoRettangolo();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->points, (std::vector<TPoint>{{125, 0}, {-125, -250}}));
        EXPECT_EQ(r->brush.color, 0x96FFFF);
        // The empty fonts of the view's style were completed and kept.
        EXPECT_FALSE(p->opzDiagrammi[static_cast<size_t>(v)].fontTitolo.Empty());
        EXPECT_EQ(PointsFromHeight(p->opzDiagrammi[static_cast<size_t>(v)].fontQuote.lfHeight), 5);
    }
    // Any other view drops the chart.
    auto m = Vista(*p, 3);
    m->Zoom.Vista = 0;
    CreaDiagrammaAbaco(*m);
    EXPECT_FALSE(m->Diagramma);
}

TEST_F(AbachiTest, CurveLabelsOnePerCurveAndPaintAfterPaint) {
    auto p = ProgettoAbachi();
    struct Caso {
        int vista;
        std::string prefisso;
        std::vector<std::string> etichette;
    } casi[] = {
        {2, "L=", {"L=3.00 m", "L=3.20 m"}},
        {3, "D=", {"D=1.20 m", "D=1.40 m"}},
        {4, "L/B=", {"L/B=1.00", "L/B=1.20", "L/B=1.40"}},
        {5, "B=", {"B=1.50 m", "B=1.70 m", "B=1.90 m"}},
        {6, "L=", {"L=3.00 m", "L=3.20 m"}},
        {7, "L/B=", {"L/B=1.00", "L/B=1.20", "L/B=1.40"}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.vista);
        auto m = Vista(*p, k.vista);
        for (int paint = 0; paint < 3; ++paint) {
            c.items.clear();
            DisegnaAbaco(*m, &dev);
            // No legend line of these views starts with the label's prefix.
            const std::vector<std::string> curve = TestiCheIniziano(k.prefisso);
            EXPECT_EQ(curve, k.etichette);
            EXPECT_TRUE(m->Diagramma->etichette.empty());
            EXPECT_TRUE(m->Diagramma->punti.empty());
        }
    }
    // The label of curve 1 of view 2 stands at its last point (B = 1.9,
    // Qult = 4.4 in a chart 1.5 .. 1.9 by 3.5 .. 4.4).
    auto m = Vista(*p, 2);
    c.items.clear();
    DisegnaAbaco(*m, &dev);
    for (const CanvasItem* t : c.Texts())
        if (t->text == "L=3.20 m") {
            EXPECT_EQ(t->points[0], (TPoint{125, 0}));
            EXPECT_EQ(t->align, TA_BOTTOM);
        }
}

TEST_F(AbachiTest, LabelsClearOfTheLegendAndEveryTextInsideTheFittedFrame) {
    // The chart of view 2 ends its upper curve at the corner the legend hangs
    // from; legends and labels measured as the screen and the printer do, in
    // the views' own fonts and in larger ones.
    for (int punti : {0, 14}) {
        for (int v = 2; v <= 7; ++v) {
            SCOPED_TRACE(v * 100 + punti);
            auto p = ProgettoAbachi();
            if (punti) {
                p->opzDiagrammi[static_cast<size_t>(v)].fontEtichette.lfHeight = HeightFromPoints(punti);
                p->opzDiagrammi[static_cast<size_t>(v)].fontTitolo.lfHeight = HeightFromPoints(punti + 6);
            }
            ModelloGrafica m(*p);
            m.Costruisci();
            if (punti) p->fontViste.Get(v, 0)->font1.lfHeight = HeightFromPoints(punti);
            m.Zoom.Vista = v;
            m.ComputeViewExtents();
            m.SelectFontsVista();
            CreaDiagrammaAbaco(m);
            MisuraQtCanvas q;
            QZ_Dxf d(&q);
            DrawVista(m, &d);
            EXPECT_EQ(TestiFuoriDai(q, DrawingLimits()), std::vector<std::string>{});
            const std::vector<std::string> righe = LegendaAbaco(*p, v);
            const std::string prefisso = v == 2 || v == 6 ? "L=" : v == 3 ? "D=" : v == 5 ? "B=" : "L/B=";
            std::vector<std::array<double, 4>> legenda, etichette;
            for (const CanvasItem* t : q.Texts()) {
                if (std::find(righe.begin(), righe.end(), t->text) != righe.end()) legenda.push_back(RiquadroTesto(*t));
                else if (t->text.rfind(prefisso, 0) == 0) etichette.push_back(RiquadroTesto(*t));
            }
            ASSERT_EQ(legenda.size(), righe.size());
            ASSERT_FALSE(etichette.empty());
            for (const auto& e : etichette)
                for (const auto& l : legenda)
                    EXPECT_FALSE(e[0] < l[2] && l[0] < e[2] && e[1] < l[3] && l[1] < e[3])
                        << "label (" << e[0] << ", " << e[1] << ") over the legend at (" << l[0] << ", " << l[1] << ")";
        }
    }
}

// The value scales of both axes of every chart, with few grid divisions or
// many, in the style's value font and in a larger one, measured as the
// screen and the printer draw them: each axis writes its first and its last
// value, the values between a regular sequence, and no value stands over
// another, of its axis or of the other where the two meet at the corner.
TEST_F(AbachiTest, EachAxisWritesItsEndsAndARegularSequenceBetween) {
    bool diviso = false, nonDiviso = false;
    for (int divisioni : {10, 11, 26, 60}) {
        for (int punti : {0, 12}) {
            for (int v = 2; v <= 7; ++v) {
                SCOPED_TRACE(std::to_string(v) + " divisions " + std::to_string(divisioni) + " font " +
                             std::to_string(punti));
                auto p = ProgettoAbachi();
                OPZDIAGRAMMA& st = p->opzDiagrammi[static_cast<size_t>(v)];
                st.npx = st.npy = divisioni;
                if (punti) st.fontQuote.lfHeight = HeightFromPoints(punti);
                ModelloGrafica m(*p);
                m.Costruisci();
                m.Zoom.Vista = v;
                m.ComputeViewExtents();
                m.SelectFontsVista();
                CreaDiagrammaAbaco(m);
                ASSERT_TRUE(m.Diagramma);
                MisuraQtCanvas q;
                {
                    QZ_Dxf d(&q);
                    DrawVista(m, &d);
                }
                // The frame, from its lower left corner: the grid positions
                // of each axis at its ends and evenly between.
                const CanvasItem* r = nullptr;
                for (const CanvasItem& i : q.items)
                    if (i.kind == CanvasItem::Rectangle && !r) r = &i;
                ASSERT_NE(r, nullptr);
                const TPoint a = r->points[0], b = r->points[1];
                const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
                const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
                std::vector<const CanvasItem*> lungoX, lungoY;
                for (const CanvasItem* t : q.Texts()) {
                    if (t->font.escapement == -900) lungoX.push_back(t);
                    else if (t->align == (TA_RIGHT | TA_BOTTOM) && t->points[0].x < x0 && t->points[0].y <= y1)
                        lungoY.push_back(t);
                }
                for (int asse = 0; asse < 2; ++asse) {
                    const bool x = asse == 0;
                    const double inizio = x ? x0 : y0, fine = x ? x1 : y1;
                    std::vector<double> griglia;
                    for (int i = 0; i < divisioni; ++i) griglia.push_back(inizio + i * (fine - inizio) / (divisioni - 1));
                    const std::vector<const CanvasItem*>& testi = x ? lungoX : lungoY;
                    const ScalaLetta s = LeggiScala(testi, x, griglia);
                    ControllaScala(x ? "x" : "y", s, griglia, testi, x);
                    const cDiagrammaC& ch = *m.Diagramma;
                    EXPECT_EQ(s.Primo(), FormatValue(x ? ch.minimo.x : ch.minimo.y, x ? ch.tipoX : ch.tipoY,
                                                     x ? ch.decimaliX : ch.decimaliY));
                    EXPECT_EQ(s.Ultimo(), FormatValue(x ? ch.massimo.x : ch.massimo.y, x ? ch.tipoX : ch.tipoY,
                                                      x ? ch.decimaliX : ch.decimaliY));
                    if (s.posizioni.size() >= 3) (s.UltimoPassoDiverso() ? nonDiviso : diviso) = true;
                }
                std::vector<const CanvasItem*> tutti = lungoX;
                tutti.insert(tutti.end(), lungoY.begin(), lungoY.end());
                EXPECT_EQ(TestiSovrapposti(tutti), std::vector<std::string>{});
                if (divisioni == 26 && punti == 12 && v == 2) {
                    QImage img(800, 800, QImage::Format_RGB32);
                    DisegnaSuImmagine(m, img);
                    img.save(QString::fromStdString(Uscita("abaco_scale_26_12pt.png").string()));
                }
            }
        }
    }
    EXPECT_TRUE(diviso);
    EXPECT_TRUE(nonDiviso);
}

TEST_F(AbachiTest, MissingCurvesAreSkippedAndKeepTheValuesOfTheOthers) {
    auto p = ProgettoAbachi();
    p->risultati.abachi.griglie[3][0].clear();  // view 5, B = 1.50
    auto m = Vista(*p, 5);
    DisegnaAbaco(*m, &dev);
    EXPECT_EQ(TestiCheIniziano("B=1."), (std::vector<std::string>{"B=1.70 m", "B=1.90 m"}));
    // Two curves of four points: three segments each, a dot at each but the first point.
    EXPECT_EQ(c.CountOf(CanvasItem::Ellipse), 6);
}

TEST_F(AbachiTest, LegendsOfNineAndFiveLinesInTheUnitsOfThePaint) {
    auto p = ProgettoAbachi();
    const std::vector<std::string> portanza = {"Rettangolare", "ex=10.00 cm", "ey=5.00 cm", "N=30000.00 kg",
                                               "Tx=1000.00 kg", "Ty=2000.00 kg", "Alfa=5.0 \u00B0",
                                               "Omega=12.5 \u00B0"};
    struct Caso {
        int vista;
        std::vector<std::string> righe;
    } casi[] = {
        {2, {}}, {3, {}}, {4, {}},
        {5, {"Rettangolare", "ex=10.00 cm", "ey=5.00 cm", "L=3.00 m", "D=1.20 m"}},
        {6, {"Rettangolare", "ex=10.00 cm", "ey=5.00 cm", "B=1.50 m", "D=1.20 m"}},
        {7, {"Rettangolare", "ex=10.00 cm", "ey=5.00 cm", "B=1.50 m", "D=1.20 m"}},
    };
    casi[0].righe = portanza;
    casi[0].righe.push_back("D=1.20 m");
    casi[1].righe = portanza;
    casi[1].righe.push_back("L=3.00 m");
    casi[2].righe = portanza;
    casi[2].righe.push_back("B=1.50 m");
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.vista);
        c.items.clear();
        auto m = Vista(*p, k.vista);
        DisegnaAbaco(*m, &dev);
        EXPECT_EQ(Legenda(*m), k.righe);
        EXPECT_EQ(LegendaAbaco(*p, k.vista), k.righe);
    }
    // Line k is one text height under the anchor; bottom-aligned, transparent.
    std::vector<const CanvasItem*> righe;
    for (const CanvasItem* t : c.Texts())
        if (t->points[0].x == 185) righe.push_back(t);
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[0]->points[0].y, 0);
    EXPECT_EQ(righe[4]->points[0].y, -80);
    EXPECT_EQ(righe[4]->align, TA_LEFT | TA_BOTTOM);
    EXPECT_EQ(righe[4]->bkMode, TRANSPARENT);

    // Other shapes.
    for (auto [forma, nome] : {std::pair{0, "Nastriforme"}, std::pair{2, "Circolare"}, std::pair{7, "Circolare"}}) {
        p->opzAbachi.forma = forma;
        EXPECT_EQ(LegendaAbaco(*p, 2).front(), nome);
    }

    // New display units: the legend and labels follow at the next paint, the
    // axis titles only when the chart is built again.
    p->opzAbachi.forma = FORMA_RETTANGOLARE;
    auto m = Vista(*p, 2);
    DisplayUnitIndex[DU_L1] = 1;  // cm
    c.items.clear();
    DisegnaAbaco(*m, &dev);
    // (two decimals of metres are none of centimetres)
    EXPECT_EQ(Legenda(*m).back(), "D=120 cm");
    EXPECT_EQ(TestiCheIniziano("L=3").front(), "L=300 cm");
    EXPECT_EQ(m->Diagramma->titoloX.Str(), "B [m]");
    CreaDiagrammaAbaco(*m);
    EXPECT_EQ(m->Diagramma->titoloX.Str(), "B [cm]");
}

TEST_F(AbachiTest, OnePointAndConstantChartsStayFiniteSquares) {
    auto p = ProgettoAbachi();
    auto& g = p->risultati.abachi.griglie;
    // View 5: every settlement the same (a zero height); view 6: curves of
    // one point each, all at one point (zero width and height).
    for (auto& curva : g[3])
        for (cPointR& q : curva) q.y = 2.0;
    for (auto& curva : g[4]) curva.assign(1, cPointR(30000, 1.5));
    for (int v : {5, 6}) {
        SCOPED_TRACE(v);
        c.items.clear();
        auto m = Vista(*p, v);
        const cDiagrammaC& d = *m->Diagramma;
        EXPECT_TRUE(std::isfinite(d.scalaX) && std::isfinite(d.scalaY));
        EXPECT_TRUE(std::isfinite(m->FattoriAbachi[1]) && std::isfinite(m->FattoriAbachi[2]));
        DisegnaAbaco(*m, &dev);
        const CanvasItem* r = PrimoRettangolo();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->points, (std::vector<TPoint>{{125, 0}, {-125, -250}}));
        for (const CanvasItem& i : c.items)
            for (const TPoint& q : i.points) {
                EXPECT_LT(std::abs(q.x), 10000);
                EXPECT_LT(std::abs(q.y), 10000);
            }
        // The constant curves run across the middle of the chart.
        const auto etichette = TestiCheIniziano(v == 5 ? "B=1." : "L=3.");
        EXPECT_EQ(etichette.size(), v == 5 ? 3u : 2u);
        if (v == 5) {
            for (const CanvasItem* t : c.Texts()) {
                if (t->text == "B=1.50 m") {
                    EXPECT_EQ(t->points[0].y, -125);
                }
            }
        }
    }
    // A value that is not a number (a damaged file) takes no room in the chart.
    g[5][1][2] = cPointR(std::nan(""), std::numeric_limits<double>::infinity());
    {
        auto m7 = Vista(*p, 7);
        EXPECT_EQ(m7->Diagramma->massimo.x, 60000);
        EXPECT_TRUE(std::isfinite(m7->Diagramma->scalaY));
    }
    // A view whose charts were never computed draws an empty unit chart.
    g[0].clear();
    auto m = Vista(*p, 2);
    c.items.clear();
    DisegnaAbaco(*m, &dev);
    EXPECT_EQ(PrimoRettangolo()->points, (std::vector<TPoint>{{125, 0}, {-125, -250}}));
    EXPECT_TRUE(TestiCheIniziano("L=3").empty());
}

TEST_F(AbachiTest, TheDispatcherPaintsTheChartOfTheViewOrTheRegisteredPainter) {
    auto p = ProgettoAbachi();
    auto m = Vista(*p, 4);
    DrawVista(*m, &dev);
    EXPECT_EQ(TestiCheIniziano("Diagramma").size(), 1u);
    EXPECT_EQ(TestiCheIniziano("L/B=1.40").size(), 1u);

    // A page preview sets another chart view before painting: that view's
    // chart is drawn and the window keeps its own.
    const cDiagrammaC* proprio = m->Diagramma.get();
    m->Zoom.Vista = 6;
    c.items.clear();
    DrawVista(*m, &dev);
    EXPECT_EQ(TestiCheIniziano("Diagramma"), (std::vector<std::string>{"Diagramma Ced-N (L)"}));
    EXPECT_EQ(m->Diagramma.get(), proprio);
    EXPECT_EQ(m->Diagramma->vista, 4);

    // A model without a chart gets the chart of its view at the first paint.
    m->Diagramma.reset();
    m->Zoom.Vista = 3;
    c.items.clear();
    DrawVista(*m, &dev);
    ASSERT_TRUE(m->Diagramma);
    EXPECT_EQ(m->Diagramma->vista, 3);
    EXPECT_EQ(TestiCheIniziano("D=1.40 m").size(), 1u);

    int chiamate = 0;
    Pittori().abachi = [&](ModelloGrafica&, QZ_Dxf*) { ++chiamate; };
    c.items.clear();
    DrawVista(*m, &dev);
    EXPECT_EQ(chiamate, 1);
    EXPECT_TRUE(c.items.empty());
}

TEST_F(AbachiTest, OptionsWindowBindsTheStyleAndAnnullaPutsItBack) {
    auto p = ProgettoAbachi();
    auto m = Vista(*p, 3);
    OPZDIAGRAMMA& stile = p->opzDiagrammi[3];
    {
        TfrmOpzDiagrammi f(nullptr, &stile);
        EXPECT_EQ(f.windowTitle(), "Opzioni Diagrammi");
        const std::vector<QString> testi = {"Disegna griglia",       "Colora griglia", "Quota tutti i punti",
                                            "Quota punti notevoli", "Scrivi titolo",  "Disegna tutti i punti",
                                            "Disegna Assi"};
        const std::vector<TQzCheck*> checks = {f.QzCheck1, f.QzCheck2, f.QzCheck3, f.QzCheck4,
                                               f.QzCheck5, f.QzCheck6, f.QzCheck7};
        for (size_t i = 0; i < checks.size(); ++i) {
            EXPECT_EQ(checks[i]->text(), testi[i]);
            EXPECT_TRUE(checks[i]->isChecked());
        }
        EXPECT_EQ(f.QzEdit1->text(), "10");
        f.QzCheck7->click();
        EXPECT_EQ(stile.disegnaAssi, 0);
    }
    stile.disegnaAssi = 1;

    // Annulla: every edit made in the window is undone.
    const OPZDIAGRAMMA prima = stile;
    DataChangedRecorder principale;
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TfrmOpzDiagrammi*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->QzCheck1->click();
        d->QzCheck5->click();
        d->btAnnulla->click();
    });
    EXPECT_FALSE(EseguiOpzioniDiagramma(nullptr, *p, 3, m->Diagramma.get()));
    EXPECT_TRUE(stile == prima);
    EXPECT_EQ(m->Diagramma->stile.disegnaGriglia, 1);

    // Accetta: the chart takes the whole record; nothing is announced (the
    // table is not saved with the project).
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TfrmOpzDiagrammi*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->QzCheck1->click();
        d->QzCheck5->click();
        d->btAccetta->click();
    });
    EXPECT_TRUE(EseguiOpzioniDiagramma(nullptr, *p, 3, m->Diagramma.get()));
    EXPECT_EQ(stile.disegnaGriglia, 0);
    EXPECT_EQ(m->Diagramma->stile.disegnaGriglia, 0);
    EXPECT_EQ(m->Diagramma->stile.scriviTitolo, 0);
    EXPECT_TRUE(principale.messages.empty());
    c.items.clear();
    DisegnaAbaco(*m, &dev);
    EXPECT_EQ(PrimoRettangolo(), nullptr);
    EXPECT_TRUE(TestiCheIniziano("Diagramma").empty());
}

namespace {
// Colour and font pickers that give the queued answers (none left: cancelled).
class ScelteDiProva : public DialogServices {
public:
    ScelteDiProva() { previous_ = SetDialogServices(this); }
    ~ScelteDiProva() override { SetDialogServices(previous_); }
    std::string ApriFile(QWidget*, const std::string&, const std::string&) override { return std::string(); }
    bool ScegliColore(QWidget*, TColor& c) override {
        if (colori.empty()) return false;
        c = colori.front();
        colori.pop_front();
        return true;
    }
    bool ScegliFont(QWidget*, QzFont& f) override {
        if (fonts.empty()) return false;
        f = fonts.front();
        fonts.pop_front();
        return true;
    }
    std::deque<TColor> colori;
    std::deque<QzFont> fonts;

private:
    DialogServices* previous_ = nullptr;
};
}  // namespace

TEST_F(AbachiTest, OptionsWindowPicksTheGridColourAndTheThreeFonts) {
    auto p = ProgettoAbachi();
    auto m = Vista(*p, 2);
    OPZDIAGRAMMA& stile = p->opzDiagrammi[2];
    ScelteDiProva scelte;
    QzFont titolo;
    titolo.name = "Courier New";
    titolo.SetSize(14);
    titolo.color = clNavy;
    QzFont quote = titolo;
    quote.SetSize(6);
    quote.color = clRed;
    scelte.colori = {0x80FF80};
    scelte.fonts = {titolo, quote};
    TfrmOpzDiagrammi f(nullptr, &stile);
    f.Shape1->click();
    EXPECT_EQ(stile.coloreGriglia, 0x80FF80);
    f.Shape1->click();  // cancelled
    EXPECT_EQ(stile.coloreGriglia, 0x80FF80);
    f.btTitolo->click();
    EXPECT_EQ(stile.fontTitolo.FaceName(), "Courier New");
    EXPECT_EQ(PointsFromHeight(stile.fontTitolo.lfHeight), 14);
    EXPECT_EQ(stile.coloreTitolo, clNavy);
    f.btQuotatura->click();
    EXPECT_EQ(PointsFromHeight(stile.fontQuote.lfHeight), 6);
    EXPECT_EQ(stile.coloreQuote, clRed);
    const LogFont etichette = stile.fontEtichette;
    f.btEtichette->click();  // cancelled
    EXPECT_TRUE(stile.fontEtichette == etichette);

    // The window, to look at.
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(QString::fromStdString(Uscita("opzioni_diagrammi.png").string())));
}

namespace {
class AbachiFinestraTest : public AbachiTest {
protected:
    void SetUp() override {
        AbachiTest::SetUp();
        saved_.emplace(std::move(ProgettoCorrente()));
        ProgettoCorrente() = std::move(*ProgettoAbachi());
    }
    void TearDown() override {
        ChiudiFinestra(Finestra::Grafica);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Comandi().Rimuovi("Grafica");
        Comandi().Rimuovi("Opzioni diagramma");
        ProgettoCorrente() = std::move(*saved_);
        AbachiTest::TearDown();
    }

private:
    std::optional<Progetto> saved_;
};

}  // namespace

TEST_F(AbachiFinestraTest, ChartOptionsCommandActsOnTheOpenWindowsChart) {
    RegistraComandiGrafica();
    EXPECT_FALSE(Comandi().Abilitato("Opzioni diagramma"));  // no graphics window
    ASSERT_TRUE(EseguiComando("Grafica"));
    auto* w = qobject_cast<TfrmGrafica*>(FinestraAperta(Finestra::Grafica));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Comandi().Abilitato("Opzioni diagramma"));  // the plan is shown
    w->M.Zoom.Vista = 5;
    CreaDiagrammaAbaco(w->M);
    EXPECT_TRUE(Comandi().Abilitato("Opzioni diagramma"));
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TfrmOpzDiagrammi*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->QzCheck6->click();  // "Disegna tutti i punti"
        d->btAccetta->click();
    });
    EXPECT_TRUE(EseguiComando("Opzioni diagramma"));
    EXPECT_EQ(ProgettoCorrente().opzDiagrammi[5].disegnaTuttiPunti, 0);
    EXPECT_EQ(w->M.Diagramma->stile.disegnaTuttiPunti, 0);
    EXPECT_EQ(ProgettoCorrente().opzDiagrammi[6].disegnaTuttiPunti, 1);  // other views keep theirs

    // "Abachi" on the window builds the chart of view 2; the window, to look at.
    w->sbAbachi->click();
    ASSERT_EQ(w->M.Vista(), 2);
    ASSERT_TRUE(w->M.Diagramma);
    EXPECT_EQ(w->M.Diagramma->vista, 2);
    w->resize(900, 700);
    w->show();
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QString::fromStdString(Uscita("grafica_abaco2.png").string())));
}

TEST_F(AbachiFinestraTest, EachChartRenderedToAnImage) {
    Progetto& p = ProgettoCorrente();
    ModelloGrafica m(p);
    m.Costruisci();
    for (int v = 2; v <= 7; ++v) {
        SCOPED_TRACE(v);
        m.Zoom.Vista = v;
        m.SelectFontsVista();
        // The frame the chart fits: its square with 20 % more on the right,
        // 10 % above and 5 % below, and whatever its texts need beyond.
        m.ComputeViewExtents();
        CreaDiagrammaAbaco(m);
        QImage img(900, 700, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter painter(&img);
            painter.setRenderHint(QPainter::Antialiasing, true);
            QtCanvas canvas(&painter);
            m.SetMapping(canvas, img.width(), img.height(), 0, 0);
            QZ_Dxf d(&canvas);
            DrawVista(m, &d);
            // Inside the chart, away from the grid lines: the grid colour.
            double x = 0, y = 0;
            canvas.LPtoDP(-118, -10, x, y);
            EXPECT_EQ(img.pixelColor(static_cast<int>(x), static_cast<int>(y)), QColor(255, 255, 150));
        }
        EXPECT_TRUE(img.save(QString::fromStdString(Uscita("abaco" + std::to_string(v) + ".png").string())));
    }
}

// The settlement drawings of view 17 on the recording canvas: the plan
// values at the computation points, the method diagrams of the section, the
// layer labels, the water table and the frame; a DXF read back and the two
// sub-modes rendered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "compute/CombinationLoads.h"
#include "core/DxfHeader.h"
#include "core/LogFont.h"
#include "graphics/VisteGrafica.h"
#include "model/DataHeader.h"
#include "dialogs/SoilList.h"
#include "drawings/ComandiDisegni.h"
#include "drawings/SettlementDrawings.h"
#include "drawings/VistaSuImmagine.h"
#include "graphics/GraficaFixture.h"
#include "graphics/IngombroDisegno.h"
#include "graphics/FrmGrafica.h"
#include "graphics/QzDxf.h"
#include "graphics/SectionPainters.h"
#include "platform/QtCanvas.h"
#include "platform/QtText.h"
#include "graphics/DxfOutput.h"
#include "support/FileContents.h"
#include "support/ResultProjects.h"
#include "support/ShallowResultFixtures.h"
#include "support/Ezdxf.h"
#include "support/TempDir.h"
#include "support/TestImages.h"

using namespace grafica;

namespace {

class CedimentiDisegniTest : public PittoriTest {
protected:
    std::unique_ptr<ModelloGrafica> Vista17(Progetto& p) {
        auto m = Modello(p);
        m->Zoom.Vista = 17;
        m->Combinazione = 0;
        return m;
    }
    // The section of foundation f as "Zoom tutto" frames it, in the view's
    // fonts.
    static std::unique_ptr<ModelloGrafica> SezioneInquadrata(Progetto& p, int f) {
        p.fondazioneSelezionata = f;
        StatoVista().FaseSezione = 1;
        auto m = std::make_unique<ModelloGrafica>(p);
        m->Costruisci();
        m->Zoom.Vista = 17;
        m->ComputeViewExtents();
        m->SelectFontsVista();
        return m;
    }
    std::vector<const CanvasItem*> Testi(const std::string& inizio) const {
        std::vector<const CanvasItem*> v;
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Text && i.text.rfind(inizio, 0) == 0) v.push_back(&i);
        return v;
    }
    const CanvasItem* Testo(const std::string& t) const {
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Text && i.text == t) return &i;
        return nullptr;
    }
    // Vertical lines at logical abscissa x.
    int Verticali(int x, TColor colore) const {
        int n = 0;
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Line && i.points[0].x == x && i.points[1].x == x && i.pen.color == colore) ++n;
        return n;
    }
};

TEST(AsseProva, MaximumCutToItsLeadingDigitsPlusTen) {
    const std::pair<double, double> casi[] = {{35, 40},  {40, 50},      {8, 18},       {0, 10},  {99, 100},
                                              {47, 50},  {250, 260},    {999.99, 1009.99}, {100, 110}, {-3, 10},
                                              {1234.5, 1244.5}};
    for (const auto& [v, a] : casi) EXPECT_NEAR(AsseMassimoProva(v), a, 1e-9) << v;
    EXPECT_EQ(AsseMassimoProva(250), 260.0);  // not 259.99
}

// ---- plan ----

TEST_F(CedimentiDisegniTest, PlanTextsAtEveryComputationPointAlignedByTheTable) {
    OpzioniCedimentiFixture o;
    o.nFondazioni = 1;
    o.verticali = 5;
    auto p = ProgettoCedimentiFixture(o);
    auto m = Vista17(*p);
    DrawCedimentiPianta(*m, &dev);
    const auto t = Testi(" wf = ");
    ASSERT_EQ(t.size(), 5u);
    const int allinea[5] = {TA_CENTER, TA_RIGHT, TA_LEFT, TA_LEFT, TA_RIGHT};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(t[k]->text, " wf = 0.406 cm ");
        EXPECT_EQ(t[k]->align, allinea[k] | TA_BOTTOM) << k;
    }
    // The loaded point's value hangs under the centre cross (0.1 B = 20
    // units across), a quarter of half a line below it: top -13, base -33.
    EXPECT_EQ(t[0]->points[0], (TPoint{0, -33}));
    EXPECT_EQ(t[1]->points[0], (TPoint{-100, -150}));
    EXPECT_EQ(t[3]->points[0], (TPoint{100, 150}));
}

TEST_F(CedimentiDisegniTest, PlanTextsByMethod) {
    struct Caso {
        int metodo;
        int condizione;
        std::vector<std::string> testi;
    };
    const Caso casi[] = {
        {CEDIMENTO_EDOCURVA, 0, {" wf = 0.406 cm "}},
        {CEDIMENTO_ELASTICO, CONDIZIONEANALISI::DRENATE, {" wi = 0.406 cm ", " wimp = 0.406 cm "}},
        {CEDIMENTO_ELASTICO, CONDIZIONEANALISI::NON_DRENATE, {" wi = 0.406 cm "}},
        {CEDIMENTO_SKEMPTON, 0, {" wi = 0.406 cm ", " wc = 0.406 cm ", " wf = 0.406 cm "}},
    };
    for (const Caso& k : casi) {
        OpzioniCedimentiFixture o;
        o.nFondazioni = 1;
        o.metodo = k.metodo;
        auto p = ProgettoCedimentiFixture(o);
        p->condizioneAnalisi.condizione = k.condizione;
        auto m = Vista17(*p);
        c.items.clear();
        DrawCedimentiPianta(*m, &dev);
        const auto testi = Testi(" w");
        ASSERT_EQ(testi.size(), k.testi.size()) << k.metodo;
        for (size_t i = 0; i < testi.size(); ++i) {
            EXPECT_EQ(testi[i]->text, k.testi[i]);
            // Under the centre cross, each one text height under the first.
            EXPECT_EQ(testi[i]->points[0], (TPoint{0, -33 - static_cast<int>(i) * 20})) << k.metodo << " " << i;
        }
    }
}

TEST_F(CedimentiDisegniTest, PlanOfTestMethodsOncePerFoundationCentred) {
    for (int metodo : {CEDIMENTO_SCHMERTMANN, CEDIMENTO_BURLAND}) {
        OpzioniCedimentiFixture o;
        o.nFondazioni = 2;
        o.metodo = metodo;
        o.verticali = 5;
        o.nCpt = 1;
        auto p = ProgettoCedimentiFixture(o);
        p->fondazioni[1].carichi[0].My = 50000 * 0.2;  // ex 0.2
        p->fondazioni[1].carichi[0].CalcolaRisultanti();
        auto m = Vista17(*p);
        c.items.clear();
        DrawCedimentiPianta(*m, &dev);
        const auto wi = Testi(" wi = "), wf = Testi(" wf = ");
        ASSERT_EQ(wi.size(), 2u);
        ASSERT_EQ(wf.size(), 2u);
        EXPECT_EQ(wi[0]->align, TA_CENTER | TA_BOTTOM);
        // Under the centre cross; the second footing's, wider than the room
        // right of its load, under the footing (its bottom edge at -150).
        EXPECT_EQ(wi[0]->points[0], (TPoint{20, -33}));
        EXPECT_EQ(wf[0]->points[0], (TPoint{20, -53}));
        EXPECT_EQ(wi[1]->points[0], (TPoint{640, -173}));
        EXPECT_EQ(wi[0]->text, metodo == 4 ? " wi = 0.800 cm " : " wi = 0.500 cm ");
        EXPECT_EQ(wf[1]->text, metodo == 4 ? " wf = 1.300 cm " : " wf = 1.000 cm ");
    }
}

TEST_F(CedimentiDisegniTest, PlanLabelsKeepTheirPlaceUnlessTheyWouldCoverANumberOrEachOther) {
    RegistraComandiDisegni();
    struct Caso {
        const char* nome;
        int vista;        // 17 settlements, 9 the loads of the stress plan
        int metodo;
        int verticali;    // 5: the corners too
        int punti;        // text font of the view's entry (0: the table's)
        double passo;     // distance of the footings along x (m)
        bool spostate;    // some label must leave its place
    };
    const Caso casi[] = {
        // Small texts: clear of the numbers, but not of the centre cross.
        {"etichette_schmertmann_piccole", 17, CEDIMENTO_SCHMERTMANN, 5, 6, 6, true},
        // The table's texts are taller than the tenth of the length between
        // the number and the loaded point.
        {"etichette_schmertmann", 17, CEDIMENTO_SCHMERTMANN, 5, 0, 6, true},
        {"etichette_schmertmann_grandi", 17, CEDIMENTO_SCHMERTMANN, 5, 40, 6, true},
        {"etichette_edometrico_angoli", 17, CEDIMENTO_EDOMETRICO, 5, 28, 2.5, true},
        {"etichette_carichi", 9, CEDIMENTO_EDOMETRICO, 1, 0, 6, false},
        {"etichette_carichi_piccole", 9, CEDIMENTO_EDOMETRICO, 1, 6, 6, false},
        {"etichette_carichi_vicini", 9, CEDIMENTO_EDOMETRICO, 1, 40, 2.2, true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        OpzioniCedimentiFixture o;
        o.metodo = k.metodo;
        o.verticali = k.verticali;
        o.nCpt = 1;
        auto p = ProgettoCedimentiFixture(o);
        p->opzGrafica.impostazioneDidascalie = 0;
        for (size_t f = 0; f < p->fondazioni.size(); ++f) p->fondazioni[f].posizione.x = k.passo * static_cast<double>(f);
        StatoVista().FaseSezione = 0;
        auto m = std::make_unique<ModelloGrafica>(*p);
        m->Costruisci();
        if (k.vista == 17) m->VistaCedimenti();
        else m->VistaCoppia(9);
        m->SelectFontsVista();
        if (k.punti) p->fontViste.Get(k.vista, m->IndiceFontVista)->font1.lfHeight = HeightFromPoints(k.punti);
        m->ComputeViewExtents();
        m->SelectFontsVista();
        MisuraQtCanvas q;
        {
            QZ_Dxf d(&q);
            DrawVista(*m, &d);
        }
        // The foundation numbers and the values written beside them.
        std::vector<const CanvasItem*> etichette;
        for (const CanvasItem& i : q.items) {
            if (i.kind != CanvasItem::Text || i.font.escapement != 0 || i.text.empty()) continue;
            const bool numero = i.text.find_first_not_of("0123456789") == std::string::npos;
            if (numero || i.text.rfind(" w", 0) == 0 || i.text.rfind("N=", 0) == 0 || i.text.rfind("ex=", 0) == 0 ||
                i.text.rfind("ey=", 0) == 0)
                etichette.push_back(&i);
        }
        ASSERT_GE(etichette.size(), 6u);
        for (size_t a = 0; a < etichette.size(); ++a)
            for (size_t b = a + 1; b < etichette.size(); ++b) {
                const std::array<double, 4> ra = RiquadroTesto(*etichette[a]), rb = RiquadroTesto(*etichette[b]);
                const bool coprono = ra[0] < rb[2] && rb[0] < ra[2] && ra[1] < rb[3] && rb[1] < ra[3];
                EXPECT_FALSE(coprono) << etichette[a]->text << " / " << etichette[b]->text;
            }
        // Where nothing is in the way the values stand where the layout puts
        // them: the first line of the loaded point at (X + ex + 0.1 B, Y + ey).
        int spostate = 0;
        for (size_t f = 0; f < p->fondazioni.size(); ++f) {
            const cGeometriaSup& g = p->fondazioni[f];
            const cCarico c = CaricoCombinazione(*p, g, m->Combinazione);
            const double x = k.vista == 17 && k.metodo != CEDIMENTO_SCHMERTMANN ? g.posizione.x + c.ex
                                                                                 : g.posizione.x + c.ex + 0.1 * g.B;
            const std::string inizio = k.vista == 9 ? "N=" : k.metodo == CEDIMENTO_SCHMERTMANN ? " wi" : " wf";
            const CanvasItem* primo = nullptr;
            for (const CanvasItem* e : etichette)
                if (e->text.rfind(inizio, 0) == 0 && std::abs(e->points[0].x - static_cast<int>(std::lround(100 * x))) <= 1) {
                    primo = e;
                    break;
                }
            ASSERT_NE(primo, nullptr) << f;
            spostate += std::abs(primo->points[0].y - static_cast<int>(std::lround(100 * (g.posizione.y + c.ey)))) > 1;
        }
        if (k.spostate) EXPECT_GT(spostate, 0);
        else EXPECT_EQ(spostate, 0);
        QImage img(1000, 650, QImage::Format_RGB32);
        DisegnaSuImmagine(*m, img);
        img.save(QString::fromStdString((CartellaImmagini() / (std::string(k.nome) + ".png")).string()));
    }
}

// The values of the loaded point stand clear of the centre cross and never
// straddle the outline of a rectangle or a circle (inside it or out of it
// whole), whatever the size of the text.
TEST_F(CedimentiDisegniTest, PlanValuesOfTheLoadedPointClearTheCrossAndTheOutline) {
    RegistraComandiDisegni();
    for (int punti : {0, 8, 20, 36}) {
        SCOPED_TRACE(punti);
        auto p = ProgettoFondazioniRisultati(FondazioniTipo(), 3, false);
        p->opzGrafica.impostazioneDidascalie = 0;
        StatoVista().FaseSezione = 0;
        auto m = std::make_unique<ModelloGrafica>(*p);
        m->Costruisci();
        m->VistaCedimenti();
        m->SelectFontsVista();
        if (punti) p->fontViste.Get(17, m->IndiceFontVista)->font1.lfHeight = HeightFromPoints(punti);
        m->ComputeViewExtents();
        m->SelectFontsVista();
        MisuraQtCanvas q;
        {
            QZ_Dxf d(&q);
            DrawVista(*m, &d);
        }
        for (size_t f = 0; f < p->fondazioni.size(); ++f) {
            const cGeometriaSup& g = p->fondazioni[f];
            const cCarico c = CaricoCombinazione(*p, g, m->Combinazione);
            const CanvasItem* testo = nullptr;
            for (const CanvasItem& i : q.items)
                if (i.kind == CanvasItem::Text && i.text.rfind(" wf", 0) == 0 && i.align == (TA_CENTER | TA_BOTTOM) &&
                    std::abs(i.points[0].x - static_cast<int>(std::lround(100 * (g.posizione.x + c.ex)))) <= 1)
                    testo = &i;
            ASSERT_NE(testo, nullptr) << f;
            const auto [x0, y0, x1, y1] = RiquadroTesto(*testo);
            const double X = 100 * g.posizione.x, Y = 100 * g.posizione.y, a = 5 * g.B;
            // The arms of the cross, 0.1 B long, through the open box.
            EXPECT_FALSE(x0 < X && X < x1 && y0 < Y + a && Y - a < y1) << f << " vertical arm";
            EXPECT_FALSE(y0 < Y && Y < y1 && x0 < X + a && X - a < x1) << f << " horizontal arm";
            if (g.forma == FORMA_RETTANGOLARE) {
                const double b = 50 * g.B, l = 50 * g.L;
                const bool dentro = X - b <= x0 && x1 <= X + b && Y - l <= y0 && y1 <= Y + l;
                const bool fuori = x1 <= X - b || X + b <= x0 || y1 <= Y - l || Y + l <= y0;
                EXPECT_TRUE(dentro || fuori) << f << ": " << x0 << "," << y0 << " " << x1 << "," << y1;
            } else if (g.forma == FORMA_CIRCOLARE) {
                const double r = 50 * g.B;
                double lontano = 0;
                for (double x : {x0, x1})
                    for (double y : {y0, y1}) lontano = std::max(lontano, std::hypot(x - X, y - Y));
                const double vicino = std::hypot(std::clamp(X, x0, x1) - X, std::clamp(Y, y0, y1) - Y);
                EXPECT_TRUE(lontano <= r || vicino >= r * 0.99) << f << ": " << x0 << "," << y0 << " " << x1 << ","
                                                                << y1;
            }
        }
        QImage img(1000, 650, QImage::Format_RGB32);
        DisegnaSuImmagine(*m, img);
        img.save(QString::fromStdString(
            (CartellaImmagini() / ("cedimenti_pianta_croce_" + std::to_string(punti) + ".png")).string()));
    }
}

// The footings of the plan of view 17 are painted whatever window stands
// over the graphics window: with the soil list open (a window of the main
// window, opened over the middle of the drawing) the rectangle and the
// circle are there, filled, as without it.
TEST_F(CedimentiDisegniTest, PlanFootingsPaintedWithTheSoilListOpen) {
    RegistraComandiDisegni();
    auto p = ProgettoFondazioniRisultati(FondazioniTipo(), 3, false);
    StatoVista().FaseSezione = 0;
    TfrmGrafica w(*p);
    w.resize(900, 600);
    w.show();
    w.sbCedimentiClick();
    QApplication::processEvents();
    auto* terreni = new TfrmTerreni(nullptr, *p);
    terreni->show();
    QApplication::processEvents();
    const QImage img = w.grab().toImage();
    // Inside the rectangle 3 x 4 at (5, 4) and the circle of diameter 2 at
    // (12, 4), away from their numbers, crosses and values.
    for (const cPointR q : {cPointR(3.8, 5.5), cPointR(11.4, 4.5)}) {
        const TPoint d = w.Dispositivo(TPoint{static_cast<int>(100 * q.x), static_cast<int>(100 * q.y)});
        EXPECT_EQ(img.pixelColor(d.x, d.y), QColor(192, 192, 192)) << q.x << "," << q.y;
    }
    terreni->close();
    w.ChiudiAvviso();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(CedimentiDisegniTest, PlanPerStratumShowsOnlyTheSum) {
    OpzioniCedimentiFixture o;
    o.nFondazioni = 1;
    o.perStrato = true;
    o.metodiStrati = {CEDIMENTO_EDOMETRICO, CEDIMENTO_SKEMPTON};
    auto p = ProgettoCedimentiFixture(o);
    auto m = Vista17(*p);
    DrawCedimentiPianta(*m, &dev);
    ASSERT_EQ(Testi(" w").size(), 1u);
    // Oedometric 0.406 plus Skempton's immediate 0.406.
    EXPECT_EQ(Testi(" w")[0]->text, " wf = 0.812 cm ");
}

// ---- section ----

TEST_F(CedimentiDisegniTest, BurlandAxisLinesAndMarkers) {
    OpzioniCedimentiFixture o;
    o.metodo = CEDIMENTO_BURLAND;
    auto p = ProgettoCedimentiFixture(o);
    for (int n : {12, 47, 30}) {
        PROVASPT s;
        s.quota = 1.0 + n / 10.0;
        s.nspt = n;
        p->spt.Add(s);
    }
    p->fondazioneSelezionata = 0;
    auto m = Vista17(*p);
    EXPECT_DOUBLE_EQ(ProfonditaDiagrammaCedimenti(*m, 0), 5.7);  // deepest SPT row over z_max 3
    DrawDiagrammaBurland(*m, &dev, -3, 3);
    // Axis 0-50, a grey line every 5 (s = 6 / 50 m per blow).
    for (int n = 0; n <= 50; n += 5) {
        EXPECT_EQ(Verticali(static_cast<int>(300 + n * 12), clGray), 1) << n;
        EXPECT_NE(Testo(std::to_string(n) + " "), nullptr) << n;
    }
    EXPECT_EQ(Testo("55 "), nullptr);
    EXPECT_EQ(c.CountOf(CanvasItem::Ellipse), 3);
    EXPECT_NE(Testo("Nspt=47 "), nullptr);
    const CanvasItem* box = nullptr;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Rectangle) box = &i;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->brush.color, RGB(255, 255, 180));
    EXPECT_NE(Testo("Fondazione n° 1 - Metodo di Burland & Burbridge (prova SPT)"), nullptr);
    EXPECT_NE(Testo("-5.5 "), nullptr);
    EXPECT_EQ(Testo("-6.0 "), nullptr);
}

TEST_F(CedimentiDisegniTest, BurlandWithoutSptRows) {
    OpzioniCedimentiFixture o;
    o.metodo = CEDIMENTO_BURLAND;
    auto p = ProgettoCedimentiFixture(o);
    auto m = Vista17(*p);
    EXPECT_DOUBLE_EQ(ProfonditaDiagrammaCedimenti(*m, 0), 3.0);  // z_max
    DrawDiagrammaBurland(*m, &dev, -3, 3);
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(Verticali(300 + n * 60, clGray), 1) << n;
    EXPECT_EQ(c.CountOf(CanvasItem::Ellipse), 0);
}

// A depth of the results that no soil column reaches (a damaged file) draws
// the diagram without its depth lines, at once.
TEST_F(CedimentiDisegniTest, BurlandOfADamagedDepthHasNoDepthLines) {
    OpzioniCedimentiFixture o;
    o.metodo = CEDIMENTO_BURLAND;
    auto p = ProgettoCedimentiFixture(o);
    for (double z : {1e300, 2e9, std::nan("")}) {
        p->risultati.sup[0].burland[0].zmax = z;
        auto m = Vista17(*p);
        c.items.clear();
        DrawDiagrammaBurland(*m, &dev, -3, 3);
        EXPECT_LT(c.items.size(), 200u) << z;
        EXPECT_EQ(Testo("-0.5 "), nullptr) << z;
    }
}

TEST_F(CedimentiDisegniTest, SchmertmannBarsStackFromTheBase) {
    OpzioniCedimentiFixture o;
    o.metodo = CEDIMENTO_SCHMERTMANN;
    o.nCpt = 2;  // dz 0.5, qc 20 and 30
    auto p = ProgettoCedimentiFixture(o);
    p->cpt[0].quota = 7;  // the typed depths play no part
    auto m = Vista17(*p);
    EXPECT_DOUBLE_EQ(ProfonditaDiagrammaCedimenti(*m, 0), 4.0);  // H over 1.0 + 2 x 0.5
    p->risultati.sup[0].schmertmann[0].costanti[12] = 1.5;
    EXPECT_DOUBLE_EQ(ProfonditaDiagrammaCedimenti(*m, 0), 2.0);
    DrawDiagrammaSchmertmann(*m, &dev, -3, 3);
    // Axis 40 (qc 30): s = 6 / 40; the bars' horizontal red edges.
    std::vector<int> quote;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Line && i.pen.color == clRed && i.points[0].y == i.points[1].y)
            quote.push_back(i.points[0].y);
    EXPECT_EQ(quote, (std::vector<int>{-100, -150, -150, -200}));
    EXPECT_EQ(Verticali(300 + 450, clRed), 1);  // x0 + 30 s
    EXPECT_NE(Testo("qc [kg/cmq ]"), nullptr);
    EXPECT_NE(Testo("Izmax=0.60 "), nullptr);
    EXPECT_NE(Testo("40.0 "), nullptr);  // the last line of the axis
    EXPECT_NE(Testo("Fondazione n° 1 - Metodo di Schmertmann (prova CPT)"), nullptr);
    // The influence diagram in blue, width 3: (0, 0.1) to (1, 0.6) below the base.
    bool diagramma = false;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Line && i.pen.color == clBlue && i.pen.width == 3 &&
            i.points[0] == TPoint{360, -100} && i.points[1] == TPoint{660, -200})
            diagramma = true;
    EXPECT_TRUE(diagramma);
}

// Opened from its data file, a Schmertmann project draws the settlement its
// stored rows give (their sum) and no influence diagram at 0, whose points
// the file does not hold.
TEST_F(CedimentiDisegniTest, SchmertmannReopenedDrawsTheSumOfItsRows) {
    OpzioniCedimentiFixture o;
    o.metodo = CEDIMENTO_SCHMERTMANN;
    o.nFondazioni = 1;
    o.nCpt = 3;
    auto p = ProgettoCedimentiFixture(o);
    for (RISULTATI_SUP& r : p->risultati.sup)
        for (RISCED_SCHMERTMANN& s : r.schmertmann) s.colonne[RISCED_SCHMERTMANN::W] = {0.125, 0.25, 0.5};
    const TESTATA_DATI testata = TestataDati();
    const int formato = FormatoFileDati();
    TempDir d("cedimenti_schmertmann");
    auto letto = SalvaERileggi(*p, d.Path().string());
    TestataDati() = testata;
    FormatoFileDati() = formato;
    ASSERT_TRUE(letto);
    letto->fondazioneSelezionata = 0;
    auto m = Vista17(*letto);
    DrawCedimentiPianta(*m, &dev);
    EXPECT_NE(Testo(" wi = 0.875 cm "), nullptr);
    EXPECT_NE(Testo(" wf = 0.875 cm "), nullptr);
    c.items.clear();
    // The depth: the CPT rows below the base (H is not held).
    EXPECT_DOUBLE_EQ(ProfonditaDiagrammaCedimenti(*m, 0), 1.0 + 3 * 0.5);
    DrawDiagrammaSchmertmann(*m, &dev, -3, 3);
    EXPECT_TRUE(Testi("Izmax=").empty());
    EXPECT_TRUE(Testi("Iz=").empty());
    EXPECT_NE(Testo("Fondazione n\u00B0 1 - Metodo di Schmertmann (prova CPT)"), nullptr);
}

TEST_F(CedimentiDisegniTest, FrameOfTheSection) {
    for (int metodo : {CEDIMENTO_EDOMETRICO, CEDIMENTO_SCHMERTMANN, CEDIMENTO_BURLAND}) {
        OpzioniCedimentiFixture o;
        o.metodo = metodo;
        o.nCpt = 1;
        auto p = ProgettoCedimentiFixture(o);
        p->fondazioneSelezionata = 1;  // X 6, B 2
        auto m = Vista17(*p);
        // At least X -+ 1.5 B (4.5 B to the right with a test diagram) from
        // the diagram's depth up to the drawing height; more where the
        // section and its texts reach beyond.
        const cPoligono f = IngombroSezioneCedimenti(*m);
        EXPECT_LE(f.MinCorner().x, 3.0);
        EXPECT_GE(f.MaxCorner().x, metodo == CEDIMENTO_EDOMETRICO ? 9.0 : 15.0) << metodo;
        EXPECT_GE(f.MaxCorner().y, 1.5);
        EXPECT_LE(f.MinCorner().y, -ProfonditaDiagrammaCedimenti(*m, 0));
    }
    // No foundation picked: the plan.
    auto p = ProgettoCedimentiFixture();
    p->fondazioneSelezionata = -1;
    auto m = Vista17(*p);
    EXPECT_FALSE(IngombroSezioneCedimenti(*m).IsEmpty());
    EXPECT_EQ(ProfonditaDiagrammaCedimenti(*m, 0), 0.0);
    DrawSezioneCedimenti(*m, &dev);
    EXPECT_TRUE(c.items.empty());
}

TEST_F(CedimentiDisegniTest, PerStratumDiagramSkipsAnAbsentStratum) {
    OpzioniCedimentiFixture o;
    o.nFondazioni = 1;
    o.metodiStrati = {0, 0, 0};
    auto p = ProgettoCedimentiFixture(o);
    // Stratum 1 has no strip at the first vertical.
    RISCED_BASE& b = p->risultati.sup[0].base[0];
    b.strato[0] = {0, 0, 2, 2, 2, 2};
    auto m = Vista17(*p);
    DrawCedimentiStrati(*m, &dev, -3, 3);
    // Two rows at the foundation axis, then the total and H at the left end.
    const auto righe = Testi("w=");
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0]->text, "w=0.201 cm");
    EXPECT_EQ(righe[1]->text, "w=0.414 cm");
    EXPECT_EQ(righe[2]->text, "w=0.615 cm");
    const CanvasItem* H = Testo("H=6.00 m");  // 2.00 + 4.00
    ASSERT_NE(H, nullptr);
    EXPECT_EQ(H->bkMode, TRANSPARENT);  // not boxed in the markers' red
    EXPECT_NE(Testo("Fondazione n° 1 - Metodo Edometrico"), nullptr);
    EXPECT_EQ(c.CountOf(CanvasItem::Ellipse), 2);
}

TEST_F(CedimentiDisegniTest, LayerLabelsFollowEachStratumsMethod) {
    OpzioniCedimentiFixture o;
    o.perStrato = true;
    o.metodiStrati = {CEDIMENTO_EDOMETRICO, CEDIMENTO_SKEMPTON};
    auto p = ProgettoCedimentiFixture(o);
    auto m = Vista17(*p);
    DrawParametriStratoCed(*m, &dev, 0, 0, 100, 0);
    EXPECT_NE(Testo("Sabbia"), nullptr);
    EXPECT_NE(Testo("Eed=80.00 kg/cmq"), nullptr);
    EXPECT_EQ(Testo("A=0.350"), nullptr);
    c.items.clear();
    DrawParametriStratoCed(*m, &dev, 1, 1, 100, 0);
    EXPECT_NE(Testo("Eu=150.00 kg/cmq"), nullptr);
    const CanvasItem* a = Testo("A=0.350");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->points[0].y, -5 * 20);
    // The title has no method name with methods per stratum.
    c.items.clear();
    DrawCedimentiStrati(*m, &dev, -3, 3);
    EXPECT_NE(Testo("Fondazione n° 1 "), nullptr);
    // Methods 4 and 5 draw no labels.
    p->opzCedimenti.metodo = CEDIMENTO_BURLAND;
    c.items.clear();
    DrawParametriStratoCed(*m, &dev, 0, 0, 100, 0);
    EXPECT_TRUE(c.items.empty());
}

TEST_F(CedimentiDisegniTest, WaterTableMarker) {
    auto p = ProgettoCedimentiFixture();
    p->falda.profondita = 2.0;
    auto m = Vista17(*p);
    DrawFaldaSezione(*m, &dev, cPointR(-3, 0), cPointR(5, 0), 4.0);
    const auto linee = Di(CanvasItem::Line);
    ASSERT_EQ(linee.size(), 4u);
    EXPECT_EQ(linee[0]->points[0], (TPoint{-305, -200}));
    EXPECT_EQ(linee[0]->points[1], (TPoint{505, -200}));
    EXPECT_EQ(linee[1]->points[0], (TPoint{370, -205}));
    EXPECT_EQ(linee[3]->points[1], (TPoint{410, -215}));
    const auto tri = Di(CanvasItem::Polygon);
    ASSERT_EQ(tri.size(), 1u);
    EXPECT_EQ(tri[0]->points[0], (TPoint{400, -200}));
    EXPECT_EQ(tri[0]->brush.color, clBlue);
    EXPECT_EQ(dev.GetPen().color, clBlack);  // put back
}

TEST_F(CedimentiDisegniTest, SectionThroughTheCentroidOfThePickedFoundation) {
    OpzioniCedimentiFixture o;
    auto p = ProgettoCedimentiFixture(o);
    p->datiProgetto.falda = 1;
    p->falda.profondita = 1.8;
    p->fondazioneSelezionata = 1;
    auto m = Vista17(*p);
    StatoVista().PuntoSezione = cPointR(99, 99);
    DrawSezioneCedimenti(*m, &dev);
    EXPECT_EQ(StatoVista().PuntoSezione.x, 6.0);
    EXPECT_EQ(StatoVista().PuntoSezione.y, 0.0);
    const double xe = m->EstremiSezione[1].x;
    EXPECT_GT(xe, 6.0);
    // The water-table marker at 0.8 xe, the last figure drawn.
    const auto tri = Di(CanvasItem::Polygon);
    ASSERT_FALSE(tri.empty());
    EXPECT_EQ(tri.back()->points[0], (TPoint{static_cast<int>(std::lround(80 * xe)), -180}));
    EXPECT_NE(Testo("Fondazione n° 2 - Metodo Edometrico"), nullptr);
    EXPECT_NE(Testo("2"), nullptr);  // the foundation in section
}

TEST_F(CedimentiDisegniTest, RegistrationFillsTheDispatcher) {
    RegistraComandiDisegni();
    const PittoriEsterni& e = Pittori();
    EXPECT_TRUE(e.cedimentiPianta && e.sezioneCedimenti && e.profonditaCedimenti && e.parametriStratoCed &&
                e.faldaSezione);
    EXPECT_NE(IngombroRegistrato(17), nullptr);
}

TEST_F(CedimentiDisegniTest, SectionDxfReadBack) {
    OpzioniCedimentiFixture o;
    o.metodo = CEDIMENTO_BURLAND;
    o.nSpt = 3;
    auto p = ProgettoCedimentiFixture(o);
    p->datiProgetto.falda = 1;
    p->opzGrafica.impostazioneDidascalie = 0;
    RegistraComandiDisegni();
    auto m = Vista17(*p);
    p->fondazioneSelezionata = 0;
    StatoVista().FaseSezione = 1;
    m->ComputeViewExtents();
    TempDir d("cedimenti_dxf");
    const std::string file = d / "cedimenti.dxf";
    ASSERT_TRUE(DisegnaInDxf(&dev, file, [&] { DrawVista(*m, &dev); }));
    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    const std::string corpo = "doc, auditor = recover.readfile(sys.argv[1])\n"
                              "msp = doc.modelspace()\n"
                              "with open(sys.argv[2], 'w', encoding='utf-8') as f:\n"
                              "    for e in msp.query('TEXT'):\n"
                              "        f.write(e.dxf.text + '\\n')\n"
                              "    f.write('errors %d\\n' % len(auditor.errors))\n";
    std::string testo;
    ASSERT_TRUE(LeggiDxfConEzdxf(d, file, corpo, testo));
    EXPECT_NE(testo.find("Fondazione n\u00B0 1 - Metodo di Burland & Burbridge (prova SPT)\n"), std::string::npos);
    EXPECT_NE(testo.find("Nspt=20 \n"), std::string::npos);
    EXPECT_NE(testo.find("Nspt\n"), std::string::npos);
    EXPECT_NE(testo.find("errors 0\n"), std::string::npos);
}

// The scales of the test diagrams (Schmertmann: depth, qc over the frame,
// Iz under it; Burland: depth and Nspt) read on their grid lines as the
// screen and the printer draw them: in a section narrow and wide, with few
// rows and many, in the view's font and in fonts two and four times as
// large, each scale writes its first and its last value, a regular sequence
// between, and no value stands over another or over an axis's caption, nor
// over the label of a test's row.
TEST_F(CedimentiDisegniTest, TheTestDiagramsScalesWriteBothEndsAndNothingOverlaps) {
    RegistraComandiDisegni();
    struct Scala {
        const char* nome;
        int allinea;
        const char* cifre;  // the characters of its values, a blank after
        bool orizzontale;
    };
    const Scala profondita{"depth", TA_RIGHT | TA_BOTTOM, "-.0123456789", false};
    const Scala qc{"qc", TA_LEFT | TA_BOTTOM, ".0123456789", true};
    const Scala iz{"Iz", TA_LEFT | TA_TOP, ".0123456789", true};
    const Scala nspt{"Nspt", TA_LEFT | TA_BOTTOM, "0123456789", true};
    bool diviso = false, nonDiviso = false, diradato = false;
    for (int metodo : {CEDIMENTO_SCHMERTMANN, CEDIMENTO_BURLAND})
        for (double B : {0.8, 3.0})
            for (int righe : {2, 7, 15})
                for (int volte : {1, 2, 4}) {
                    SCOPED_TRACE(testing::Message() << "method " << metodo << " B " << B << " rows " << righe
                                                    << " font x" << volte);
                    OpzioniCedimentiFixture o;
                    o.metodo = metodo;
                    o.nFondazioni = 1;
                    o.nCpt = righe;
                    o.nSpt = righe;
                    auto p = ProgettoCedimentiFixture(o);
                    p->opzGrafica.impostazioneDidascalie = 0;
                    p->fondazioni[0].B = B;
                    auto m = SezioneInquadrata(*p, 0);
                    m->FontQuote.height *= volte;
                    m->FontTesto.height *= volte;
                    MisuraQtCanvas q;
                    {
                        QZ_Dxf d(&q);
                        DrawVista(*m, &d);
                    }
                    // The grey lines of the diagram: depths across, the
                    // test's values up.
                    std::set<int> ys, xs;
                    for (const CanvasItem& i : q.items) {
                        if (i.kind != CanvasItem::Line || i.pen.color != clGray) continue;
                        const TPoint a = i.points[0], b = i.points[1];
                        if (a.y == b.y) ys.insert(a.y);
                        if (a.x == b.x) xs.insert(a.x);
                    }
                    const std::vector<double> orizzontali(ys.begin(), ys.end()), verticali(xs.begin(), xs.end());
                    const std::vector<const CanvasItem*> testi = q.Texts();
                    // The values of the scales and the captions of the axes.
                    std::vector<const CanvasItem*> scritti;
                    for (const CanvasItem* t : testi)
                        if (t->text == "Nspt" || t->text == "Iz" || t->text.rfind("qc [", 0) == 0 ||
                            t->text.rfind("qc=", 0) == 0 || t->text.rfind("Nspt=", 0) == 0)
                            scritti.push_back(t);
                    auto leggi = [&](const Scala& k) {
                        std::vector<const CanvasItem*> v;
                        for (const CanvasItem* t : testi)
                            if (t->align == k.allinea && t->text.size() > 1 && t->text.back() == ' ' &&
                                t->text.find_first_not_of(k.cifre) == t->text.size() - 1)
                                v.push_back(t);
                        scritti.insert(scritti.end(), v.begin(), v.end());
                        // Each value stands beside its line: its left end on
                        // it, or its foot.
                        auto scarto = [&](const CanvasItem& t) {
                            const TSize e = QtTextExtent(t.font, t.text);
                            return k.orizzontale ? -e.cx / 2.0 : -e.cy / 2.0;
                        };
                        const std::vector<double>& griglia = k.orizzontale ? verticali : orizzontali;
                        const ScalaLetta s = LeggiScala(v, k.orizzontale, griglia, scarto);
                        ControllaScala(k.nome, s, griglia, v, k.orizzontale, !k.orizzontale);
                        if (s.posizioni.size() < griglia.size()) diradato = true;
                        if (s.posizioni.size() >= 3) (s.UltimoPassoDiverso() ? nonDiviso : diviso) = true;
                    };
                    leggi(profondita);
                    if (metodo == CEDIMENTO_SCHMERTMANN) {
                        leggi(qc);
                        leggi(iz);
                    } else {
                        leggi(nspt);
                    }
                    EXPECT_EQ(TestiSovrapposti(scritti), std::vector<std::string>{});
                    if (righe >= 7 && volte == 2) {
                        QImage img(1000, 650, QImage::Format_RGB32);
                        DisegnaSuImmagine(*m, img);
                        img.save(QString::fromStdString(
                            (CartellaImmagini() / ("cedimenti_scale_" + std::to_string(metodo) + "_B" +
                                                   std::to_string(static_cast<int>(10 * B)) + "_righe" +
                                                   std::to_string(righe) + ".png"))
                                .string()));
                    }
                }
    // The table holds scales thinned, evenly and not.
    EXPECT_TRUE(diradato);
    EXPECT_TRUE(diviso);
    EXPECT_TRUE(nonDiviso);
}

// The labels of a test's rows stand apart, from each other, from the
// values of the scales over the frame and from those of the influence
// diagram (fifteen CPT rows 0.2 m thick with qc 50 to 64 on an axis to 70,
// whose labels stand under "56.0" and "70.0"; fifteen SPT rows 0.3 m apart,
// the first 0.05 m under the ground, under the Nspt scale). The first and
// the last row write theirs in every font, on their row or lower (in the
// view's font and in one twice as large by less than their height); the
// others, in the view's font and in one twice as large, on a regular
// sequence of rows from the deepest (those whose label would meet another
// text left out); in one four times as large no label over another text
// still.
TEST_F(CedimentiDisegniTest, TheRowsOfATestWriteTheirLabelsApart) {
    RegistraComandiDisegni();
    bool diradato = false;
    for (int metodo : {CEDIMENTO_SCHMERTMANN, CEDIMENTO_BURLAND})
        for (int volte : {1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << "method " << metodo << " font x" << volte);
            OpzioniCedimentiFixture o;
            o.metodo = metodo;
            o.nFondazioni = 1;
            o.nCpt = 15;
            o.nSpt = 15;
            auto p = ProgettoCedimentiFixture(o);
            p->opzGrafica.impostazioneDidascalie = 0;
            // The rows' depths in logical units (y up): the middle of each
            // CPT row stacked from the base, each SPT row at its own; and
            // the label of each.
            const double D = p->fondazioni[0].D;
            std::vector<double> righe;
            std::vector<std::string> testi;
            for (int i = 0; i < 15; ++i) {
                PROVACPT& c = p->cpt[static_cast<size_t>(i)];
                c.spessore = 0.2;
                c.qc = 50 + i;
                PROVASPT& t = p->spt[static_cast<size_t>(i)];
                t.quota = 0.05 + 0.3 * i;
                righe.push_back(100 * (metodo == CEDIMENTO_SCHMERTMANN ? -D - 0.2 * (i + 0.5) : -t.quota));
                testi.push_back(metodo == CEDIMENTO_SCHMERTMANN ? "qc=" + std::to_string(50 + i) + ".00 "
                                                                : "Nspt=" + std::to_string(t.nspt) + " ");
            }
            auto m = SezioneInquadrata(*p, 0);
            m->FontQuote.height *= volte;
            m->FontTesto.height *= volte;
            MisuraQtCanvas q;
            {
                QZ_Dxf d(&q);
                DrawVista(*m, &d);
            }
            QImage img(1000, 650, QImage::Format_RGB32);
            DisegnaSuImmagine(*m, img);
            img.save(QString::fromStdString((CartellaImmagini() / ("cedimenti_righe_" + std::to_string(metodo) +
                                                                   "_font" + std::to_string(volte) + ".png"))
                                                .string()));
            const std::string inizio = metodo == CEDIMENTO_SCHMERTMANN ? "qc=" : "Nspt=";
            std::vector<const CanvasItem*> etichette, tutti;
            for (const CanvasItem* t : q.Texts()) {
                const bool riga = t->text.rfind(inizio, 0) == 0;
                // The rows' labels, the scales' values beside them (digits
                // and a blank) and the influence diagram's values.
                if (riga) etichette.push_back(t);
                if (riga || t->text.rfind("Iz", 0) == 0 ||
                    (t->text.size() > 1 && t->text.back() == ' ' &&
                     t->text.find_first_not_of("-.0123456789") == t->text.size() - 1))
                    tutti.push_back(t);
            }
            if (metodo == CEDIMENTO_SCHMERTMANN) {
                EXPECT_NE(std::find_if(tutti.begin(), tutti.end(), [](auto* t) { return t->text == "70.0 "; }),
                          tutti.end());
            }
            // No row's label over another text.
            std::vector<std::string> sovrapposti;
            for (const std::string& coppia : TestiSovrapposti(tutti))
                if (coppia.find("'" + inizio) != std::string::npos) sovrapposti.push_back(coppia);
            EXPECT_EQ(sovrapposti, std::vector<std::string>{});
            // The first and the last row's labels: on their row (moved along
            // it, perhaps) or below it.
            for (size_t j : {size_t{0}, size_t{14}}) {
                auto e = std::find_if(etichette.begin(), etichette.end(),
                                      [&](const CanvasItem* t) { return t->text == testi[j]; });
                const bool scritta = e != etichette.end();
                ASSERT_TRUE(scritta) << testi[j];
                const double y = (*e)->points[0].y;
                EXPECT_LE(y, righe[j] + 1) << testi[j];
                if (volte < 4) {
                    EXPECT_GT(y, righe[j] - QtTextExtent((*e)->font, testi[j]).cy) << testi[j];
                }
                etichette.erase(e);
            }
            // Each other label stands on its row: the index of the row,
            // deepest first (the deepest, 0, always written).
            std::vector<long> indici{0};
            for (const CanvasItem* t : etichette) {
                auto distanza = [&](size_t j) { return std::fabs(righe[j] - t->points[0].y); };
                size_t k = 0;
                for (size_t j = 1; j < righe.size(); ++j)
                    if (distanza(j) < distanza(k)) k = j;
                EXPECT_LE(distanza(k), 1.0) << t->text;
                EXPECT_EQ(t->text, testi[k]);
                indici.push_back(14 - static_cast<long>(k));
            }
            std::sort(indici.begin(), indici.end());
            if (indici.size() < 14) diradato = true;
            // Four times the font: the labels, three rows high, may find
            // no room between the first and the last.
            if (volte == 4 || indici.size() < 2) continue;
            // Rows of a regular sequence from the deepest: every k-th, those
            // left out where another text stands in the way of their labels.
            long passo = indici[1] - indici[0];
            for (size_t j = 2; j < indici.size(); ++j) passo = std::min(passo, indici[j] - indici[j - 1]);
            ASSERT_GT(passo, 0) << testing::PrintToString(indici);
            for (long i : indici) EXPECT_EQ(i % passo, 0) << testing::PrintToString(indici);
        }
    EXPECT_TRUE(diradato);
}

// The first and the last row of a test write their value whatever stands in
// the way of their labels at their rows: a label moves just clear of it,
// along its row to the right or down, whichever is shorter, clear of every
// text of the section and within its frame, and the rows between give way
// to it. A test of one row writes it. No row's label comes within a quarter
// of its height of the title, which stands on the ground, reaching over the
// left of a narrow section's diagram, when the footing is drawn no higher
// than its depth.
TEST_F(CedimentiDisegniTest, TheFirstAndTheLastRowOfATestAlwaysWriteTheirValue) {
    struct Riga {
        double quota;  // an SPT row's depth; a CPT row's thickness
        double valore;
    };
    // Where a label stands from its row's marker: 'o' at its place, 'd'
    // along its row to the right, 'g' lower.
    struct Caso {
        const char* nome;
        int metodo;
        std::vector<Riga> righe;
        std::vector<std::string> scritte;  // the labels written, in the order of the rows
        char prima, ultima;
        // The footing's depth and drawing height (the title stands 1.2 times
        // as high over the ground as the footing rises above it; the flange
        // no thicker than the footing is high).
        double D = 1.0, altezza = 1.5;
        // The Schmertmann record holds the influence diagram (one read from
        // a data file has none).
        bool diagrammaInfluenza = true;
        // The first or the last row's label at its place would cover the
        // title.
        bool primaSottoIlTitolo = false, ultimaSottoIlTitolo = false;
    };
    RegistraComandiDisegni();
    const Caso casi[] = {
        // The top row's label (qc 20 of 80, 0.5 m thick) over "Iz=0.10",
        // which hangs under the base at a tenth of the width: along its row
        // just past it.
        {"CPT beside Iz",
         CEDIMENTO_SCHMERTMANN,
         {{0.5, 20}, {0.5, 30}, {0.5, 70}},
         {"qc=20.00 ", "qc=30.00 ", "qc=70.00 "},
         'd',
         'o'},
        // A thinner top row with qc 5 of 50: its label under "Iz=0.10" is
        // the shorter way, and the label of the next row, far to the right,
        // stays.
        {"CPT under Iz",
         CEDIMENTO_SCHMERTMANN,
         {{0.2, 5}, {0.5, 30}, {0.5, 40}},
         {"qc=5.00 ", "qc=30.00 ", "qc=40.00 "},
         'g',
         'o'},
        // Rows 0.1 m thick: the top row's label reaches the qc values over
        // the frame (qc 38 of 50, under "40.0") and goes just under them;
        // the last one's, three rows down, under that; the two between
        // give way.
        {"CPT under the qc values",
         CEDIMENTO_SCHMERTMANN,
         {{0.1, 38}, {0.1, 39}, {0.1, 40}, {0.1, 41}},
         {"qc=38.00 ", "qc=41.00 "},
         'g',
         'g'},
        {"one CPT row", CEDIMENTO_SCHMERTMANN, {{0.1, 38}}, {"qc=38.00 "}, 'g', 'g'},
        // A row at the ground, under the Nspt values.
        {"SPT under the Nspt values", CEDIMENTO_BURLAND, {{0.0, 20}, {1.0, 25}}, {"Nspt=20 ", "Nspt=25 "}, 'g', 'o'},
        {"one SPT row", CEDIMENTO_BURLAND, {{0.0, 20}}, {"Nspt=20 "}, 'g', 'g'},
        // Listed deepest first, the rows 5 cm apart: the upper (the last)
        // stays, the first goes under it, the one between gives way.
        {"SPT rows over each other",
         CEDIMENTO_BURLAND,
         {{2.05, 20}, {2.03, 22}, {2.0, 21}},
         {"Nspt=20 ", "Nspt=21 "},
         'g',
         'o'},
        // Nothing in the way.
        {"SPT rows apart", CEDIMENTO_BURLAND, {{1.0, 10}, {2.0, 20}}, {"Nspt=10 ", "Nspt=20 "}, 'o', 'o'},
        // A footing drawn as high as it is deep: the title stands on the
        // ground and reaches over the left of the diagram, a little lower
        // than the Nspt values. A row at the ground with 2 blows of 30, its
        // label under the title: it goes down clear of the title, not only
        // of the values.
        {.nome = "SPT first row under the title",
         .metodo = CEDIMENTO_BURLAND,
         .righe = {{0.0, 2}, {2.0, 20}},
         .scritte = {"Nspt=2 ", "Nspt=20 "},
         .prima = 'g',
         .ultima = 'o',
         .altezza = 1.0,
         .primaSottoIlTitolo = true},
        // Listed deepest first: the last row is the one at the ground.
        {.nome = "SPT last row under the title",
         .metodo = CEDIMENTO_BURLAND,
         .righe = {{2.0, 20}, {0.0, 2}},
         .scritte = {"Nspt=20 ", "Nspt=2 "},
         .prima = 'o',
         .ultima = 'g',
         .altezza = 1.0,
         .ultimaSottoIlTitolo = true},
        // A slab on the ground drawn with no height, of a project read from
        // its data file: the CPT diagram starts at the ground, the title on
        // it, lower than the qc values, and no influence diagram (whose
        // "Iz=0.10" at the base would keep the rows' labels away from the
        // title). The top row (qc 2 of 40) and a test of one row (qc 1 of
        // 11) under the title.
        {.nome = "CPT first row under the title",
         .metodo = CEDIMENTO_SCHMERTMANN,
         .righe = {{0.1, 2}, {1.0, 30}},
         .scritte = {"qc=2.00 ", "qc=30.00 "},
         .prima = 'g',
         .ultima = 'o',
         .D = 0.0,
         .altezza = 0.0,
         .diagrammaInfluenza = false,
         .primaSottoIlTitolo = true},
        {.nome = "one CPT row under the title",
         .metodo = CEDIMENTO_SCHMERTMANN,
         .righe = {{0.3, 1}},
         .scritte = {"qc=1.00 "},
         .prima = 'g',
         .ultima = 'g',
         .D = 0.0,
         .altezza = 0.0,
         .diagrammaInfluenza = false,
         .primaSottoIlTitolo = true,
         .ultimaSottoIlTitolo = true},
    };
    int n = 0;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        OpzioniCedimentiFixture o;
        o.metodo = k.metodo;
        o.nFondazioni = 1;
        auto p = ProgettoCedimentiFixture(o);
        p->opzGrafica.impostazioneDidascalie = 0;
        cGeometriaSup& g = p->fondazioni[0];
        g.D = k.D;
        g.altezza = k.altezza;
        g.spessoreAla = std::min(g.spessoreAla, k.altezza);
        for (RISULTATI_SUP& r : p->risultati.sup)
            for (RISCED_SCHMERTMANN& s : r.schmertmann) s.costantiNote = k.diagrammaInfluenza;
        const bool cpt = k.metodo == CEDIMENTO_SCHMERTMANN;
        for (const Riga& r : k.righe) {
            if (cpt) {
                PROVACPT t;
                t.spessore = r.quota;
                t.qc = r.valore;
                p->cpt.Add(t);
            } else {
                PROVASPT t;
                t.quota = r.quota;
                t.nspt = static_cast<int>(r.valore);
                p->spt.Add(t);
            }
        }
        auto m = SezioneInquadrata(*p, 0);
        MisuraQtCanvas q;
        {
            QZ_Dxf d(&q);
            DrawVista(*m, &d);
        }
        QImage img(1000, 650, QImage::Format_RGB32);
        DisegnaSuImmagine(*m, img);
        img.save(QString::fromStdString(
            (CartellaImmagini() / ("cedimenti_prima_ultima_" + std::to_string(n++) + ".png")).string()));
        const std::vector<const CanvasItem*> testi = q.Texts();
        const std::string inizio = cpt ? "qc=" : "Nspt=";
        std::vector<const CanvasItem*> etichette;
        for (const CanvasItem* t : testi)
            if (t->text.rfind(inizio, 0) == 0) etichette.push_back(t);
        std::vector<std::string> scritte;
        for (const CanvasItem* t : etichette) scritte.push_back(t->text);
        EXPECT_EQ(scritte, k.scritte);
        // The rows' markers, one each in their order, the last circles drawn.
        std::vector<TPoint> marcatori;
        for (const CanvasItem& i : q.items)
            if (i.kind == CanvasItem::Ellipse)
                marcatori.push_back({(i.points[0].x + i.points[1].x) / 2, (i.points[0].y + i.points[1].y) / 2});
        ASSERT_GE(marcatori.size(), k.righe.size());
        marcatori.erase(marcatori.begin(), marcatori.end() - static_cast<long>(k.righe.size()));
        // A CPT row's label stands the width of the section in metres right
        // of its marker.
        const int W = static_cast<int>(m->EstremiSezione[1].x - m->EstremiSezione[0].x);
        auto dove = [&](const CanvasItem* t, TPoint c) {
            const int dx = t->points[0].x - c.x - (cpt ? W : 0), dy = t->points[0].y - c.y;
            EXPECT_LE(std::abs(dy) <= 1 ? 0 : std::abs(dx), 1) << t->text << " moved both ways";
            EXPECT_GE(dx, -1) << t->text;
            EXPECT_LE(dy, 1) << t->text;
            return dy < -1 ? 'g' : dx > 1 ? 'd' : 'o';
        };
        ASSERT_FALSE(etichette.empty());
        EXPECT_EQ(dove(etichette.front(), marcatori.front()), k.prima) << etichette.front()->text;
        EXPECT_EQ(dove(etichette.back(), marcatori.back()), k.ultima) << etichette.back()->text;
        // No row's label within a quarter of its height of the title; the
        // first or the last row's at its place would have covered it.
        const CanvasItem* titolo = nullptr;
        for (const CanvasItem* t : testi)
            if (t->text.rfind("Fondazione n° ", 0) == 0) titolo = t;
        ASSERT_NE(titolo, nullptr);
        auto riquadro = [](const CanvasItem& t) {
            const std::array<double, 4> r = RiquadroTesto(t);
            return RiquadroEtichetta{r[0], r[1], r[2], r[3]};
        };
        const RiquadroEtichetta rt = riquadro(*titolo);
        for (const CanvasItem* t : etichette) {
            const RiquadroEtichetta r = riquadro(*t);
            EXPECT_FALSE(Vicini(r, rt, (r.y1 - r.y0) / 4, (r.y1 - r.y0) / 4))
                << t->text << " at " << t->points[0].x << ", " << t->points[0].y << " by the title";
        }
        auto alSuoPosto = [&](const CanvasItem* t, TPoint c) {
            CanvasItem e = *t;
            e.points[0] = {c.x + (cpt ? W : 0), c.y};
            return riquadro(e);
        };
        EXPECT_EQ(Vicini(alSuoPosto(etichette.front(), marcatori.front()), rt, 0, 0), k.primaSottoIlTitolo);
        EXPECT_EQ(Vicini(alSuoPosto(etichette.back(), marcatori.back()), rt, 0, 0), k.ultimaSottoIlTitolo);
        // No row's label over any text of the section.
        std::vector<std::string> sovrapposti;
        for (const std::string& coppia : TestiSovrapposti(testi))
            if (coppia.find("'" + inizio) != std::string::npos) sovrapposti.push_back(coppia);
        EXPECT_EQ(sovrapposti, std::vector<std::string>{});
        // Within the frame of the section.
        EXPECT_EQ(TestiFuoriDai(q, DrawingLimits()), std::vector<std::string>{});
    }
}

// The outputs' Schmertmann project (two footings, six CPT rows 0.5 m thick,
// qc 20 to 70, on an axis to 80) writes the value of its first row, whose
// label at its place met "Iz=0.10", on that row, and that of its last.
TEST_F(CedimentiDisegniTest, TheSchmertmannProjectWritesItsFirstAndLastRow) {
    RegistraComandiDisegni();
    auto p = ProgettoCedimentiFixture(
        {.nFondazioni = 2, .combinazioni = {COMB_A1}, .metodo = CEDIMENTO_SCHMERTMANN, .nCpt = 6});
    for (int f : {0, 1}) {
        SCOPED_TRACE(f);
        auto m = SezioneInquadrata(*p, f);
        MisuraQtCanvas q;
        {
            QZ_Dxf d(&q);
            DrawVista(*m, &d);
        }
        QImage img(1000, 650, QImage::Format_RGB32);
        DisegnaSuImmagine(*m, img);
        img.save(QString::fromStdString(
            (CartellaImmagini() / ("cedimenti_schmertmann_f" + std::to_string(f + 1) + ".png")).string()));
        std::vector<const CanvasItem*> righe;
        for (const CanvasItem* t : q.Texts())
            if (t->text.rfind("qc=", 0) == 0) righe.push_back(t);
        ASSERT_GE(righe.size(), 2u);
        EXPECT_EQ(righe.front()->text, "qc=20.00 ");
        EXPECT_EQ(righe.back()->text, "qc=70.00 ");
        // The first row's middle 0.25 m under the base, the last's 2.75 m.
        const double D = p->fondazioni[static_cast<size_t>(f)].D;
        EXPECT_NEAR(righe.front()->points[0].y, -100 * (D + 0.25), 1);
        EXPECT_NEAR(righe.back()->points[0].y, -100 * (D + 2.75), 1);
        std::vector<std::string> sovrapposti;
        for (const std::string& coppia : TestiSovrapposti(q.Texts()))
            if (coppia.find("'qc=") != std::string::npos) sovrapposti.push_back(coppia);
        EXPECT_EQ(sovrapposti, std::vector<std::string>{});
    }
}

// The box (logical units, y up) a text of the recording takes on screen.
void BoxTesto(const CanvasItem& t, double& x0, double& y0, double& x1, double& y1) {
    const TSize e = QtTextExtent(t.font, t.text);
    const double x = t.points[0].x, y = t.points[0].y;
    x0 = (t.align & TA_CENTER) == TA_CENTER ? x - e.cx / 2.0 : (t.align & TA_RIGHT) ? x - e.cx : x;
    x1 = x0 + e.cx;
    y0 = (t.align & TA_BOTTOM) ? y : y - e.cy;
    y1 = y0 + e.cy;
}

// The section of view 17 framed by "Zoom tutto" holds every text it draws,
// for every method, the three shapes and settlements in cm and in mm.
TEST_F(CedimentiDisegniTest, TheFittedSectionHoldsEveryText) {
    RegistraComandiDisegni();
    const auto nomi = UnitNames(UL_LENGTHS);
    const DisplayUnitArray unita = DisplayUnitIndex;
    struct Caso {
        int metodo;
        bool perStrato;
    };
    const Caso metodi[] = {{CEDIMENTO_EDOMETRICO, false}, {CEDIMENTO_EDOCURVA, false}, {CEDIMENTO_ELASTICO, false},
                           {CEDIMENTO_SKEMPTON, false},   {CEDIMENTO_SCHMERTMANN, false}, {CEDIMENTO_BURLAND, false},
                           {CEDIMENTO_EDOMETRICO, true}};
    for (const char* u : {"cm", "mm"})
        for (const Caso& k : metodi)
            for (int forma : {FORMA_NASTRIFORME, FORMA_RETTANGOLARE, FORMA_CIRCOLARE}) {
                SCOPED_TRACE(testing::Message() << u << " method " << k.metodo << " per stratum " << k.perStrato
                                                << " shape " << forma);
                for (size_t i = 0; i < nomi.size(); ++i)
                    if (nomi[i] == u) DisplayUnitIndex[DU_L2] = static_cast<int32_t>(i);
                OpzioniCedimentiFixture o;
                o.metodo = k.metodo;
                o.perStrato = k.perStrato;
                o.metodiStrati = {CEDIMENTO_EDOMETRICO, CEDIMENTO_SKEMPTON};
                o.nCpt = 4;
                o.nSpt = 4;
                auto p = ProgettoCedimentiFixture(o);
                p->datiProgetto.falda = 1;
                p->falda.profondita = 1.8;
                p->opzGrafica.impostazioneDidascalie = 0;
                cGeometriaSup& g = p->fondazioni[2];  // "Fondazione n° 3"
                g.forma = forma;
                if (forma == FORMA_NASTRIFORME) g.B = 0.8;
                auto m = SezioneInquadrata(*p, 2);
                c.items.clear();
                DrawVista(*m, &dev);
                const std::array<int32_t, 4> l = DrawingLimits();
                int testi = 0;
                for (const CanvasItem& t : c.items) {
                    if (t.kind != CanvasItem::Text || t.text.empty()) continue;
                    ++testi;
                    double x0, y0, x1, y1;
                    BoxTesto(t, x0, y0, x1, y1);
                    EXPECT_TRUE(x0 >= l[0] && x1 <= l[1] && y0 >= l[2] && y1 <= l[3])
                        << "\"" << t.text << "\" (" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1
                        << ") outside (" << l[0] << ", " << l[2] << ")-(" << l[1] << ", " << l[3] << ")";
                }
                EXPECT_GT(testi, 3);
                // The window fits the same limits.
                EXPECT_EQ(m->Zoom.LimiteMin.x, l[0]);
                EXPECT_EQ(m->Zoom.LimiteMax.y, l[3]);
            }
    DisplayUnitIndex = unita;
}

// Exported as DXF, the texts of the section stand within the drawing
// limits the file declares.
TEST_F(CedimentiDisegniTest, DxfTextsLieWithinItsLimits) {
    OpzioniCedimentiFixture o;
    o.metodo = CEDIMENTO_EDOMETRICO;
    auto p = ProgettoCedimentiFixture(o);
    p->datiProgetto.falda = 1;
    p->opzGrafica.impostazioneDidascalie = 0;
    p->fondazioni[2].forma = FORMA_NASTRIFORME;
    p->fondazioni[2].B = 0.8;
    RegistraComandiDisegni();
    auto m = SezioneInquadrata(*p, 2);
    TempDir d("cedimenti_dxf_limiti");
    const std::string file = d / "cedimenti.dxf";
    ASSERT_TRUE(DisegnaInDxf(&dev, file, [&] { DrawVista(*m, &dev); }));
    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    const std::string corpo = "doc, auditor = recover.readfile(sys.argv[1])\n"
                              "lo = doc.header['$LIMMIN']\n"
                              "hi = doc.header['$LIMMAX']\n"
                              "fuori = 0\n"
                              "n = 0\n"
                              "for e in doc.modelspace().query('TEXT'):\n"
                              "    n += 1\n"
                              "    q = e.dxf.align_point if e.dxf.halign else e.dxf.insert\n"
                              "    if not (lo[0] <= q[0] <= hi[0] and lo[1] <= q[1] <= hi[1]):\n"
                              "        fuori += 1\n"
                              "with open(sys.argv[2], 'w', encoding='utf-8') as f:\n"
                              "    f.write('texts %d outside %d\\n' % (n, fuori))\n";
    std::string testo;
    ASSERT_TRUE(LeggiDxfConEzdxf(d, file, corpo, testo));
    EXPECT_NE(testo.find(" outside 0\n"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("texts 0 "), std::string::npos) << testo;
}

// Both sub-modes painted on an image through the dispatcher (saved for a look
// when ZORQ_SCREENSHOTS names a folder).
TEST_F(CedimentiDisegniTest, SubModesRender) {
    const char* cartella = std::getenv("ZORQ_SCREENSHOTS");
    RegistraComandiDisegni();
    const struct {
        const char* nome;
        int metodo;
        bool perStrato;
        int fase;
    } casi[] = {{"cedimenti_pianta", CEDIMENTO_SKEMPTON, false, 0},
                {"cedimenti_edometrico", CEDIMENTO_EDOMETRICO, false, 1},
                {"cedimenti_perstrato", CEDIMENTO_EDOMETRICO, true, 1},
                {"cedimenti_schmertmann", CEDIMENTO_SCHMERTMANN, false, 1},
                {"cedimenti_burland", CEDIMENTO_BURLAND, false, 1}};
    for (const auto& k : casi) {
        OpzioniCedimentiFixture o;
        o.metodo = k.metodo;
        o.perStrato = k.perStrato;
        o.metodiStrati = {CEDIMENTO_EDOMETRICO, CEDIMENTO_SKEMPTON};
        o.verticali = k.fase == 0 ? 5 : 1;
        o.nCpt = 4;
        o.nSpt = 4;
        auto p = ProgettoCedimentiFixture(o);
        p->datiProgetto.falda = 1;
        p->falda.profondita = 1.8;
        p->opzGrafica.impostazioneDidascalie = 0;
        p->fondazioneSelezionata = 1;
        StatoVista().FaseSezione = k.fase;
        auto m = std::make_unique<ModelloGrafica>(*p);
        m->Costruisci();
        m->Zoom.Vista = 17;
        m->ComputeViewExtents();
        m->SelectFontsVista();
        QImage img(1000, 650, QImage::Format_RGB32);
        DisegnaSuImmagine(*m, img);
        int n = 0;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                if (img.pixelColor(x, y) != QColor(Qt::white)) ++n;
        EXPECT_GT(n, 200) << k.nome;
        if (cartella) img.save(QString("%1/%2.png").arg(cartella, k.nome));
    }
}

}  // namespace

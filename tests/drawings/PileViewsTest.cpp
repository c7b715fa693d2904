// The pile views on the recording canvas: the diagram columns of views 20
// and 21 (limits, envelope, overlay), the pile in section with its
// enlargements and shading, view 25 beside the section, the world limits and
// a DXF read back; the press and the move that feed the actions read-out;
// the pile toolbar of the window; one picture per view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "controls/Commands.h"
#include "controls/MessageWindows.h"
#include "core/DxfHeader.h"
#include "drawings/FrmVerifiche.h"
#include "drawings/PileDiagrams.h"
#include "drawings/PileSection.h"
#include "drawings/PileViews.h"
#include "drawings/VistaSuImmagine.h"
#include "graphics/FrmGrafica.h"
#include "graphics/GraficaFixture.h"
#include "graphics/VisteGrafica.h"
#include "model/PileEnvelope.h"
#include "support/FakeSinks.h"
#include "model/WorkPalo.h"
#include "graphics/DxfOutput.h"
#include "support/FileContents.h"
#include "support/ResultProjects.h"
#include "support/Ezdxf.h"
#include "support/TempDir.h"
#include "support/TestImages.h"

using namespace grafica;

namespace {

// The limit and service extremes of the group envelope the tests draw with.
void Inviluppo(Progetto& p, std::array<double, 5> max, std::array<double, 5> min) {
    INVILUPPO_PALI& inv = p.risultati.inviluppo.inviluppo;
    inv.maxTerreno = max;
    inv.minTerreno = min;
    for (size_t k = 0; k < 5; ++k) {
        inv.maxPalo[k] = 0.5 * max[k];
        inv.minPalo[k] = 0.5 * min[k];
    }
    inv.minValoreNodo = 0;
    inv.maxValoreNodo = 20;
}

// A 12 m pile of diameter 80 at the origin with `n` elements and three
// combinations; node j of combination c: limit values f (c + 1) (M 600 j - 2000
// rising to 8000 ... ), service values half of them; the group envelope of
// the acceptance (M 8000/-2000, T 1500/-500, N 0/-50000, p 4/-1, u 2/0).
std::unique_ptr<Progetto> ProgettoPalo(int n = 10, bool dueDirezioni = false) {
    auto p = ProgettoPaloRisultati(dueDirezioni);
    p->palo.posizione = cPointR(0, 0);
    p->palo.diametro = p->palo.diametroTesta = p->palo.diametroBase = 80;
    p->palo.lunghezza = 12;
    p->opzPalo.nElementi = n;
    p->opzPalo.metodoVerticale = 0;
    p->opzDiagrammiPalo.InitNuovoProgetto();
    cWorkPalo& palo = *p->risultati.pali[0];
    palo.numero = 0;
    palo.diametroTesta = palo.diametroBase = 80;
    palo.testa = cPoint3D(0, 0, 0);
    palo.punta = cPoint3D(0, 0, -12);
    palo.AllocaRisultati(dueDirezioni ? 1 : 0, n);
    const int nDir = dueDirezioni ? 2 : 1;
    for (size_t c = 0; c < palo.risultati.size(); ++c) {
        const double f = 0.6 + 0.2 * static_cast<double>(c);
        for (int d = 0; d < nDir; ++d)
            for (int j = 0; j <= n; ++j) {
                const double t = static_cast<double>(j) / n;
                const double lim[5] = {f * (8000 * t - 2000 * (1 - t)), f * (1500 - 2000 * t), -50000 * f * t,
                                       f * (4 - 5 * t), 2.0 * f * (1 - t)};
                for (int k = 0; k < 5; ++k) {
                    palo.risultatiTerreno[c].nodi.Valore(k, d, j) = lim[k];
                    palo.risultati[c].nodi.Valore(k, d, j) = 0.5 * lim[k];
                }
            }
    }
    palo.valoriNodi.assign(static_cast<size_t>(n) + 1, 0.0);
    for (int j = 0; j <= n; ++j) palo.valoriNodi[static_cast<size_t>(j)] = 20.0 * j / n;
    Inviluppo(*p, {8000, 1500, 0, 4, 2.0}, {-2000, -500, -50000, -1, 0});
    p->fondazioneSelezionata = 0;
    return p;
}

class VistePaloTest : public PittoriTest {
protected:
    void SetUp() override {
        PittoriTest::SetUp();
        modo_ = DrawOutputMode;
        DrawOutputMode = 0;
        RegistraVistePalo();
    }
    void TearDown() override {
        DrawOutputMode = modo_;
        PittoriTest::TearDown();
    }
    std::unique_ptr<ModelloGrafica> Vista(Progetto& p, int v, int combinazione = 0) {
        auto m = Modello(p);
        m->Zoom.Vista = v;
        m->Combinazione = combinazione;
        m->PaloSel = p.risultati.pali[0].get();
        ComputeViewExtentsPalo(*m);
        return m;
    }
    void Disegna(ModelloGrafica& m) {
        c.items.clear();
        DrawVistaPalo(m, &dev);
    }
    int Testi(const std::string& t) const {
        int n = 0;
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Text && i.text == t) ++n;
        return n;
    }
    std::vector<const CanvasItem*> Ruotati() const {
        std::vector<const CanvasItem*> v;
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Text && i.font.escapement == -900) v.push_back(&i);
        return v;
    }
    // Vertical silver lines (the extent lines of the columns).
    std::vector<const CanvasItem*> EstremiArgento() const {
        std::vector<const CanvasItem*> v;
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Line && i.pen.color == clSilver && i.points[0].x == i.points[1].x)
                v.push_back(&i);
        return v;
    }
    int modo_ = 0;
};

// ---- views 20 and 21 ----

TEST_F(VistePaloTest, View20LimitsFramesAndDepthLabels) {
    auto p = ProgettoPalo();
    auto m = Vista(*p, 20);
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-70, 1769, -1250, 150}));
    p->opzDiagrammiPalo.pressioneLimite = 1;
    ComputeViewExtentsPalo(*m);
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-70, 2169, -1250, 150}));
    // View 21 never has the limit pressure.
    m->Zoom.Vista = 21;
    ComputeViewExtentsPalo(*m);
    EXPECT_EQ(DrawingLimits()[1], 1769);  // half the values, twice the scales

    m->Zoom.Vista = 20;
    p->opzDiagrammiPalo.pressioneLimite = 0;
    ComputeViewExtentsPalo(*m);
    Disegna(*m);
    // Five frames, each in its kind's background, from the head to the tip.
    const auto rett = Di(CanvasItem::Rectangle);
    ASSERT_EQ(rett.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(rett[k]->brush.color, p->opzDiagrammiPalo.sfondi[k]);
        EXPECT_EQ(rett[k]->points[0].y, 0);
        EXPECT_EQ(rett[k]->points[1].y, -1200);
    }
    // The first frame: 20 beyond the moment's extremes (-2000 and 8000 over 250).
    EXPECT_EQ(rett[0]->points[0].x, -70);
    EXPECT_EQ(rett[0]->points[1].x, 220);
    for (const char* t : {"-1.20", "-2.40", "-6.00", "-12.00"}) EXPECT_EQ(Testi(t), 5) << t;
    for (const char* t : {"Momento", "Taglio", "Sforzo normale", "Pressioni", "Spostamenti"}) EXPECT_EQ(Testi(t), 1);
    EXPECT_EQ(Testi("Diagrammi limiti palo n\u00B0 1"), 1);
    // Extreme labels in the display units: -2000 kg m and 8000 kg m.
    EXPECT_EQ(Testi("-2000"), 1);
    EXPECT_EQ(Testi("8000"), 1);
    // One combination: the outlines hatched in the kinds' colours.
    const auto poli = Di(CanvasItem::Polygon);
    ASSERT_EQ(poli.size(), 5u);
    for (const CanvasItem* q : poli) EXPECT_EQ(q->brush.style, bsHorizontal);
    EXPECT_EQ(poli[0]->points.size(), 10u + 3u);
}

// The depth scale of every column (views 20 and 21, the vertical-pressure
// and the CPT columns of view 25) read as the screen and the printer draw
// it: ten lines under the head, the first labelled and the tip's depth
// written at the frame's end whatever the pile's length and the font (a
// 12 m pile writes -1.20 ... -12.00 on its lines, a 12.35 m pile -1.23 ...
// and -12.35 at the tip, 5 cm under its tenth line, which gives way to it),
// the values between a regular sequence, and no value over another, of its
// column or of the next or of the columns' extremes.
TEST_F(VistePaloTest, EveryColumnWritesTheDepthOfItsFirstLineAndOfTheTip) {
    const struct {
        double lunghezza;
        int punti;  // the labels' font (0: the view's own)
    } casi[] = {{12, 0}, {12, 24}, {12, 40}, {7.3, 0}, {7.3, 40}, {3.1, 24}, {12.35, 0}, {12.35, 24}, {12.35, 40}};
    bool diviso = false, nonDiviso = false;
    for (const auto& k : casi) {
        // View 25 with the vertical-pressure columns, and (26 here) with the
        // CPT column.
        for (int vista : {20, 21, 25, 26}) {
            const int v = std::min(vista, 25);
            const std::string caso = "palo_scala_" + std::to_string(vista) + "_L" +
                                     std::to_string(std::lround(100 * k.lunghezza)) + "_font" +
                                     std::to_string(k.punti);
            SCOPED_TRACE(caso);
            auto p = ProgettoPalo();
            if (vista == 26) p->opzPalo.metodoVerticale = 8;  // "Bustamante - Gianeselli (qc)"
            cWorkPalo& palo = *p->risultati.pali[0];
            p->palo.lunghezza = palo.lunghezza = k.lunghezza;
            palo.punta.z = -k.lunghezza;
            auto m = Modello(*p);
            m->Zoom.Vista = v;
            m->PaloSel = &palo;
            m->SelectFontsVista();
            if (k.punti)
                for (int f = 0; f < FONTVISTE::NumVoci; ++f)
                    p->fontViste.Get(v, f)->font2.lfHeight = HeightFromPoints(k.punti);
            ComputeViewExtentsPalo(*m);
            m->SelectFontsVista();
            MisuraQtCanvas q;
            {
                QZ_Dxf d(&q);
                DrawVistaPalo(*m, &d);
            }
            // The depth values of each column, right-aligned left of its
            // frame; the turned extremes at the columns' tops.
            std::map<int, std::vector<const CanvasItem*>> colonne;
            std::vector<const CanvasItem*> valori;
            for (const CanvasItem* t : q.Texts()) {
                if (t->font.escapement == -900) {
                    valori.push_back(t);
                } else if (t->align == (TA_RIGHT | TA_BOTTOM)) {
                    colonne[t->points[0].x].push_back(t);
                    valori.push_back(t);
                }
            }
            // Every column writes its depths; in a large font a column too
            // narrow for them leaves them to the one before.
            const size_t n = vista == 26 ? 1u : vista == 25 ? 2u : 5u;
            if (k.punti == 0) {
                EXPECT_EQ(colonne.size(), n);
            } else {
                EXPECT_LE(colonne.size(), n);
                EXPECT_GE(colonne.size(), 1u);
            }
            for (const auto& [x, testi] : colonne) {
                SCOPED_TRACE("column at " + std::to_string(x));
                // The column's frame, just right of its values: its ten
                // lines run from the first under the head to its bottom, a
                // tenth of it apart.
                const CanvasItem* cornice = nullptr;
                for (const CanvasItem& r : q.items) {
                    if (r.kind != CanvasItem::Rectangle) continue;
                    const int sinistra = std::min(r.points[0].x, r.points[1].x);
                    if (sinistra > x && (!cornice || sinistra < std::min(cornice->points[0].x, cornice->points[1].x)))
                        cornice = &r;
                }
                ASSERT_NE(cornice, nullptr);
                const int fondo = std::min(cornice->points[0].y, cornice->points[1].y);
                const int passo = fondo / 10;
                const bool cpt = vista == 26;
                EXPECT_EQ(fondo, cpt ? -600 : static_cast<int>(std::lround(-100 * k.lunghezza)));  // CPT rows to 6 m
                // The ten lines, then the tip where the tenth falls short.
                std::vector<double> griglia;
                if (fondo != 10 * passo) griglia.push_back(fondo);
                for (int i = 10; i >= 1; --i) griglia.push_back(i * passo);
                const int sinistra = std::min(cornice->points[0].x, cornice->points[1].x);
                int linee = 0;
                for (const CanvasItem& l : q.items)
                    if (l.kind == CanvasItem::Line && l.points[0].y == l.points[1].y &&
                        std::min(l.points[0].x, l.points[1].x) == sinistra)
                        ++linee;
                EXPECT_EQ(linee, 10);
                // Each value on the line of the depth it writes (the tip
                // and the tenth line, 5 cm apart, told by their values),
                // the line within its height.
                std::vector<std::pair<long, std::string>> letti;
                for (const CanvasItem* t : testi) {
                    const double y = std::stod(t->text) * 100;
                    long j = 0;
                    for (size_t g = 1; g < griglia.size(); ++g)
                        if (std::fabs(griglia[g] - y) < std::fabs(griglia[static_cast<size_t>(j)] - y))
                            j = static_cast<long>(g);
                    EXPECT_NEAR(griglia[static_cast<size_t>(j)], std::round(y), 0.5) << t->text;
                    const std::array<double, 4> r = RiquadroTesto(*t);
                    EXPECT_NEAR((r[1] + r[3]) / 2, griglia[static_cast<size_t>(j)], (r[3] - r[1]) / 2) << t->text;
                    letti.push_back({j, t->text});
                }
                std::sort(letti.begin(), letti.end());
                ScalaLetta s;
                for (const auto& [j, t] : letti) {
                    s.posizioni.push_back(j);
                    s.testi.push_back(t);
                }
                ControllaScala("depth", s, griglia, testi, false, true);
                // Along y the tip comes first.
                EXPECT_EQ(s.Primo(), FormatFixed(fondo * 0.01, 2));
                if (s.posizioni.size() >= 3) (s.UltimoPassoDiverso() ? nonDiviso : diviso) = true;
                if (!cpt) {
                    char punta[16];
                    std::snprintf(punta, sizeof punta, "%.2f", -k.lunghezza);
                    EXPECT_EQ(s.Primo(), punta);
                }
                if (k.lunghezza == 12 && !cpt) {
                    EXPECT_EQ(s.Ultimo(), "-1.20");
                }
                if (k.lunghezza == 12.35 && !cpt && k.punti == 0) {
                    EXPECT_EQ(s.Ultimo(), "-1.23");
                    EXPECT_EQ(std::count(s.testi.begin(), s.testi.end(), "-12.30"), 0);
                }
            }
            EXPECT_EQ(TestiSovrapposti(valori), std::vector<std::string>{});
            if (k.punti == 40) {
                QImage img(1000, 700, QImage::Format_RGB32);
                DisegnaSuImmagine(*m, img);
                img.save(QString::fromStdString((CartellaImmagini() / (caso + ".png")).string()));
            }
        }
    }
    EXPECT_TRUE(diviso);
    EXPECT_TRUE(nonDiviso);
}

TEST_F(VistePaloTest, ColumnTitlesMoveDownOnlyWhereTheyWouldCoverEachOtherAndStayInTheFit) {
    struct Caso {
        const char* nome;
        int vista;
        int punti;             // title font of the view's entry (0: the table's)
        bool pressioneLimite;  // the sixth column of view 20
        bool stretti;          // an envelope of zeros: columns 40 wide
    };
    const Caso casi[] = {
        {"palo_titoli_v20", 20, 0, false, false},  {"palo_titoli_v20_plim", 20, 0, true, false},
        {"palo_titoli_v21", 21, 0, false, false},  {"palo_titoli_v20_grandi", 20, 28, true, false},
        {"palo_titoli_v21_stretti", 21, 0, false, true}, {"palo_titoli_v21_stretti_grandi", 21, 28, false, true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        auto p = ProgettoPalo();
        p->opzDiagrammiPalo.pressioneLimite = k.pressioneLimite;
        if (k.stretti) {
            Inviluppo(*p, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
            p->risultati.inviluppo.inviluppo.maxValoreNodo = 0;
        }
        auto m = Modello(*p);
        m->Zoom.Vista = k.vista;
        m->PaloSel = p->risultati.pali[0].get();
        m->SelectFontsVista();
        if (k.punti) p->fontViste.Get(k.vista, m->IndiceFontVista)->font1.lfHeight = HeightFromPoints(k.punti);
        ComputeViewExtentsPalo(*m);
        m->SelectFontsVista();
        // The Part's frame at least.
        EXPECT_LE(DrawingLimits()[2], -1250);
        const std::array<int32_t, 4> l = DrawingLimits();
        MisuraQtCanvas q;
        {
            QZ_Dxf d(&q);
            DrawVistaPalo(*m, &d);
        }
        std::vector<const CanvasItem*> titoli;
        for (const CanvasItem& i : q.items)
            if (i.kind == CanvasItem::Text && i.font.escapement == 0 && !i.text.empty() && i.points[0].y < -1200 &&
                !(i.align & TA_RIGHT))  // not the depth labels
                titoli.push_back(&i);
        ASSERT_EQ(titoli.size(), k.pressioneLimite ? 6u : 5u);
        const int h = QtTextExtent(titoli[0]->font, "M").cy;
        // The first stands where the layout puts it: one line under its column.
        EXPECT_EQ(titoli[0]->points[0].y, LogicoTroncato(-1200.0 - h));
        for (size_t a = 0; a < titoli.size(); ++a) {
            const std::array<double, 4> ra = RiquadroTesto(*titoli[a]);
            // The fit shows each whole: inside the limits, the heading's top aside.
            EXPECT_GE(ra[1], l[2]) << titoli[a]->text;
            for (size_t b = a + 1; b < titoli.size(); ++b) {
                const std::array<double, 4> rb = RiquadroTesto(*titoli[b]);
                const bool coprono = ra[0] < rb[2] && rb[0] < ra[2] && ra[1] < rb[3] && rb[1] < ra[3];
                EXPECT_FALSE(coprono) << titoli[a]->text << " / " << titoli[b]->text;
            }
            // A title moved down only because the one before it was in the way.
            if (a > 0 && titoli[a]->points[0].y != titoli[0]->points[0].y) {
                const std::array<double, 4> prima = RiquadroTesto(*titoli[a - 1]);
                EXPECT_LT(ra[0], prima[2] + h) << titoli[a]->text;
            }
        }
        QImage img(1000, 700, QImage::Format_RGB32);
        DisegnaSuImmagine(*m, img);
        img.save(QString::fromStdString((CartellaImmagini() / (std::string(k.nome) + ".png")).string()));
    }
}

TEST_F(VistePaloTest, MomentWithoutNegativeValuesDropsOnlyTheFirstColumnsLeftSide) {
    auto p = ProgettoPalo();
    p->risultati.inviluppo.inviluppo.minTerreno[0] = 0;
    auto m = Vista(*p, 20);
    EXPECT_EQ(DrawingLimits()[0], -20);
    Disegna(*m);
    // Five columns, two extent lines and two labels each, but the first
    // column (axis 0, left 0) has neither on its left.
    EXPECT_EQ(EstremiArgento().size(), 9u);
    EXPECT_EQ(Ruotati().size(), 9u);
    for (const CanvasItem* l : EstremiArgento()) EXPECT_NE(l->points[0].x, 0);
    // The displacement column's left extent is 0 too, yet it keeps its line
    // and its "0.000" at its own axis.
    const auto poli = Di(CanvasItem::Polygon);
    ASSERT_EQ(poli.size(), 5u);
    const int asse4 = poli[4]->points[0].x;
    int lineeAsse4 = 0;
    for (const CanvasItem* l : EstremiArgento()) lineeAsse4 += l->points[0].x == asse4;
    EXPECT_EQ(lineeAsse4, 1);
    EXPECT_EQ(Testi("0.000"), 1);
}

TEST_F(VistePaloTest, EnvelopeDrawsOneFramePerColumnAndUnfilledOutlines) {
    auto p = ProgettoPalo();
    auto m = Vista(*p, 20, -1);
    Disegna(*m);
    EXPECT_EQ(Di(CanvasItem::Rectangle).size(), 5u);
    EXPECT_EQ(Testi("-1.20"), 5);
    EXPECT_EQ(Testi("Momento"), 1);
    EXPECT_EQ(Ruotati().size(), 10u);
    const auto poli = Di(CanvasItem::Polygon);
    ASSERT_EQ(poli.size(), 15u);
    for (size_t i = 0; i < poli.size(); ++i) {
        EXPECT_EQ(poli[i]->brush.style, bsClear);
        EXPECT_EQ(poli[i]->pen.color, p->opzDiagrammiPalo.colori[i % 5]);
    }
    // A single combination: hatched.
    m->Combinazione = 2;
    Disegna(*m);
    ASSERT_EQ(Di(CanvasItem::Polygon).size(), 5u);
    EXPECT_EQ(Di(CanvasItem::Polygon)[0]->brush.style, bsHorizontal);
    // An index outside the combinations draws no column, but the title.
    m->Combinazione = 7;
    Disegna(*m);
    EXPECT_EQ(Di(CanvasItem::Polygon).size(), 0u);
    EXPECT_EQ(Testi("Diagrammi limiti palo n\u00B0 1"), 1);
}

TEST_F(VistePaloTest, ZeroAxialForceFrameIsFortyWide) {
    auto p = ProgettoPalo();
    INVILUPPO_PALI& inv = p->risultati.inviluppo.inviluppo;
    inv.maxTerreno[2] = inv.minTerreno[2] = 0;
    for (auto& r : p->risultati.pali[0]->risultatiTerreno)
        for (double& v : r.nodi.slot[2]) v = 0;
    auto m = Vista(*p, 20);
    Disegna(*m);
    const auto rett = Di(CanvasItem::Rectangle);
    ASSERT_EQ(rett.size(), 5u);
    EXPECT_EQ(rett[2]->points[1].x - rett[2]->points[0].x, 40);
    const int asse2 = rett[2]->points[0].x + 20;
    // Both zero extremes carry their lines and labels at the axis.
    int linee = 0;
    for (const CanvasItem* l : EstremiArgento()) linee += l->points[0].x == asse2;
    EXPECT_EQ(linee, 2);
    // The next axis: 150 plus the pressure column's left extent (1 x 50).
    EXPECT_EQ(rett[3]->points[0].x + 20 + 50, asse2 + 150 + 50);
}

TEST_F(VistePaloTest, ColumnsWithoutEnvelopeExtremesShowFrameAndTitleOnly) {
    // The envelope of the quantities in `vuote` is 0 while the combination's
    // values are not: those columns have no scale.
    struct Caso {
        int vista;
        std::vector<size_t> vuote;
        bool sovrapposti;
    };
    const Caso casi[] = {
        {20, {0, 1, 2, 3, 4}, false},
        {21, {0, 1, 2, 3, 4}, true},
        {20, {1}, false},
        {21, {3}, true},
    };
    const char* titoli[5] = {"Momento", "Taglio", "Sforzo normale", "Pressioni", "Spostamenti"};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.vista * 100 + static_cast<int>(k.vuote.size()));
        auto p = ProgettoPalo();
        p->opzDiagrammiPalo.pressioneLimite = 1;
        p->opzDiagrammiPalo.limitiInEsercizio = k.sovrapposti;
        p->opzPalo.spostamentoLimite = 1;
        p->opzPalo.wLim = 1.0;
        INVILUPPO_PALI& inv = p->risultati.inviluppo.inviluppo;
        for (size_t q : k.vuote) inv.maxTerreno[q] = inv.minTerreno[q] = inv.maxPalo[q] = inv.minPalo[q] = 0;
        const bool tutte = k.vuote.size() == 5;
        if (tutte) inv.minValoreNodo = inv.maxValoreNodo = 0;
        auto m = Vista(*p, k.vista);
        Disegna(*m);
        // Every frame and title; a diagram only where the column has a scale
        // (the limit pressure of view 20 too), an overlay curve likewise.
        const size_t colonne = k.vista == 20 ? 6u : 5u;
        EXPECT_EQ(Di(CanvasItem::Rectangle).size(), colonne);
        for (const char* t : titoli) EXPECT_EQ(Testi(t), 1) << t;
        const size_t conScala = 5 - k.vuote.size();
        EXPECT_EQ(Di(CanvasItem::Polygon).size(), conScala + (k.vista == 20 && !tutte ? 1u : 0u));
        if (k.sovrapposti) {
            EXPECT_EQ(Di(CanvasItem::Polyline).size(), conScala);
        }
        // Every diagram drawn stays inside a column's frame.
        const auto cornici = Di(CanvasItem::Rectangle);
        for (const CanvasItem& i : c.items) {
            if (i.kind != CanvasItem::Polygon && i.kind != CanvasItem::Polyline) continue;
            for (const TPoint& q : i.points) {
                bool dentro = false;
                for (const CanvasItem* r : cornici)
                    dentro = dentro || (q.x >= r->points[0].x && q.x <= r->points[1].x);
                EXPECT_TRUE(dentro) << q.x;
            }
        }
    }
}

TEST_F(VistePaloTest, LimitDisplacementLineOnlyInView20AndOverlayOfView21) {
    auto p = ProgettoPalo();
    p->opzPalo.spostamentoLimite = 1;
    p->opzPalo.wLim = 1.0;
    auto m = Vista(*p, 20);
    Disegna(*m);
    auto rosse = [&](TColor colore, int larghezza) {
        int n = 0;
        for (const CanvasItem& i : c.items)
            if ((i.kind == CanvasItem::Line || i.kind == CanvasItem::Polyline) && i.pen.color == colore &&
                i.pen.width == larghezza)
                ++n;
        return n;
    };
    EXPECT_EQ(rosse(RGB(255, 0, 0), 2), 1);
    // Its abscissa: the displacement axis + 1 cm x 125.
    const auto poli = Di(CanvasItem::Polygon);
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Line && i.pen.color == RGB(255, 0, 0)) {
            EXPECT_EQ(i.points[0].x, poli[4]->points[0].x + 125);
            EXPECT_EQ(i.points[1].y, -1200);
        }

    p->opzDiagrammiPalo.limitiInEsercizio = 1;
    const INVILUPPO_PALI prima = p->risultati.inviluppo.inviluppo;
    m->Zoom.Vista = 21;
    ComputeViewExtentsPalo(*m);
    // The extents follow the widened (limit) extremes.
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-70, 1769, -1250, 150}));
    Disegna(*m);
    EXPECT_EQ(rosse(RGB(255, 0, 0), 2), 0);
    EXPECT_EQ(rosse(RGB(200, 0, 0), 2), 5);
    EXPECT_EQ(Testi("Diagrammi esercizio palo n\u00B0 1"), 1);
    EXPECT_EQ(p->risultati.inviluppo.inviluppo, prima);
    // The overlay curves run over the service columns: the moment curve
    // reaches the frame's right extent (8000 on the widened scale).
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Polyline && i.pen.color == RGB(200, 0, 0)) {
            EXPECT_EQ(i.points.size(), 11u);
            break;
        }
    // Without the overlay the service extents are the service extremes'.
    p->opzDiagrammiPalo.limitiInEsercizio = 0;
    ComputeViewExtentsPalo(*m);
    EXPECT_EQ(DrawingLimits()[0], -70);
    Disegna(*m);
    EXPECT_EQ(rosse(RGB(200, 0, 0), 2), 0);
}

TEST_F(VistePaloTest, LimitPressureColumnAndDirectionTitle) {
    auto p = ProgettoPalo(10, true);
    p->opzDiagrammiPalo.pressioneLimite = 1;
    p->opzDiagrammiPalo.direzione = 1;
    auto m = Vista(*p, 20);
    Disegna(*m);
    const auto rett = Di(CanvasItem::Rectangle);
    ASSERT_EQ(rett.size(), 6u);
    EXPECT_EQ(rett[5]->brush.color, RGB(255, 150, 0));
    EXPECT_EQ(Testi("Pressione limite"), 1);
    EXPECT_EQ(Testi("Diagrammi limiti palo n\u00B0 1  -  Direzione secondaria"), 1);
    // The title over the columns is written without a box, though the last
    // column left a solid brush.
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Text && i.text.rfind("Diagrammi limiti", 0) == 0) {
            EXPECT_EQ(i.bkMode, TRANSPARENT);
        }
    // One step (that between the fourth and fifth columns, 350) right of the
    // displacement axis.
    EXPECT_EQ(rett[5]->points[0].x + 20, rett[4]->points[0].x + 20 + 350);
}

TEST_F(VistePaloTest, SecondaryDirectionOfAOneDirectionPileReadsThePrincipal) {
    auto p = ProgettoPalo(10, false);
    p->opzDiagrammiPalo.direzione = 1;
    EXPECT_EQ(DirezioneDiagrammiPalo(*p->risultati.pali[0], p->opzDiagrammiPalo), 0);
    auto m = Vista(*p, 21);
    Disegna(*m);  // no read past the node arrays (checked under ASan)
    EXPECT_EQ(Testi("Diagrammi esercizio palo n\u00B0 1"), 1);
    auto q = ProgettoPalo(10, true);
    q->opzDiagrammiPalo.direzione = 1;
    EXPECT_EQ(DirezioneDiagrammiPalo(*q->risultati.pali[0], q->opzDiagrammiPalo), 1);
}

TEST_F(VistePaloTest, ShortNodeArraysReadNothingPastTheirEnd) {
    auto p = ProgettoPalo(10);
    p->opzDiagrammiPalo.pressioneLimite = 1;
    cWorkPalo& palo = *p->risultati.pali[0];
    palo.risultatiTerreno[0].nodi.slot[0].resize(3);
    palo.risultati[0].nodi.slot[4].clear();
    palo.valoriNodi.resize(2);
    auto m = Vista(*p, 20);
    Disegna(*m);  // checked under ASan
    const auto poli = Di(CanvasItem::Polygon);
    ASSERT_EQ(poli.size(), 6u);
    // The missing nodes lie on the axis.
    EXPECT_EQ(poli[0]->points[5].x, poli[0]->points[0].x);
    m->Zoom.Vista = 21;
    Disegna(*m);
    EXPECT_EQ(Di(CanvasItem::Polygon).size(), 5u);
}

// ---- the pile in section ----

class SezionePaloTest : public VistePaloTest {
protected:
    // Horizontal interfaces at the given depths (m) and coefficients.
    static void Strati(Progetto& p, const std::vector<double>& fondi, const std::vector<double>& coeff) {
        STRATO s = p.strati[0];
        p.strati.Clear();
        p.puntiStrati.Clear();
        for (size_t k = 0; k < fondi.size(); ++k) {
            s.sbulbatura = coeff[k];
            p.strati.Add(s);
            p.puntiStrati.Add(cPointR(1e10, 1e10));
        }
        for (auto& col : p.colonne) {
            col.quote.clear();
            for (double f : fondi) col.quote.push_back(-f);
        }
        AggiornaPianiStrati(p);
    }
    // Black lines drawn after the shaft polygon (the shading).
    std::vector<const CanvasItem*> Tratteggio() const {
        std::vector<const CanvasItem*> v;
        bool dopo = false;
        for (const CanvasItem& i : c.items) {
            if (i.kind == CanvasItem::Polygon && i.brush.color == RGB(20, 165, 210)) dopo = true;
            else if (dopo && i.kind == CanvasItem::Line) v.push_back(&i);
        }
        return v;
    }
};

TEST_F(SezionePaloTest, SoilLegendsOfThePileSectionStayInsideTheFrameEvenWhereDragged) {
    for (bool trascinata : {false, true}) {
        SCOPED_TRACE(trascinata);
        auto p = ProgettoPalo();
        Strati(*p, {4, 8, 30}, {1.3, 1.0, 1.15});
        p->opzGrafica.descrizioneTerreni = 1;
        // The second stratum's legend dragged far right and down.
        if (trascinata) *p->puntiStrati.Get(1) = cPointR(2500, -900);
        ModelloGrafica m(*p);
        m.Costruisci();
        ASSERT_EQ(m.Vista(), 1);
        m.SelectFontsVista();
        MisuraQtCanvas q;
        QZ_Dxf d(&q);
        DrawVista(m, &d);
        const int destra = static_cast<int>(100 * m.EstremiSezione[1].x);
        RecordingCanvas legende;
        for (const CanvasItem& i : q.items)
            if (i.kind == CanvasItem::Text && i.points[0].x > destra) legende.items.push_back(i);
        EXPECT_GE(legende.items.size(), 12u);
        EXPECT_EQ(TestiFuoriDai(legende, DrawingLimits()), std::vector<std::string>{});
        if (trascinata) {
            EXPECT_GT(DrawingLimits()[1], 2500);
        }
    }
}

TEST_F(SezionePaloTest, EnlargementProfile) {
    auto p = ProgettoPalo();
    p->palo.quotaTesta = 1;
    p->palo.lunghezza = 10;
    // One stratum: from the head to the tip.
    Strati(*p, {30}, {1.2});
    LPointR a = ProfiloSbulbaturaPalo(*p);
    ASSERT_EQ(a.Count(), 2);
    EXPECT_DOUBLE_EQ(a[0].y, -1);
    EXPECT_DOUBLE_EQ(a[1].y, -11);
    EXPECT_DOUBLE_EQ(a[1].x, 1.2);
    Strati(*p, {30}, {1.0});
    EXPECT_EQ(ProfiloSbulbaturaPalo(*p).Count(), 0);
    // Several: from the ground, the last interval ends at the tip.
    Strati(*p, {4, 20, 40}, {1.2, 1.5, 2.0});
    a = ProfiloSbulbaturaPalo(*p);
    ASSERT_EQ(a.Count(), 3);
    EXPECT_DOUBLE_EQ(a[0].y, 0);
    EXPECT_DOUBLE_EQ(a[1].y, -4);
    EXPECT_DOUBLE_EQ(a[2].y, -11);
    EXPECT_DOUBLE_EQ(a[2].x, 1.5);
    // Interfaces all above the tip: the last interval is stretched down.
    Strati(*p, {3, 6}, {1.1, 1.3});
    a = ProfiloSbulbaturaPalo(*p);
    ASSERT_EQ(a.Count(), 3);
    EXPECT_DOUBLE_EQ(a[2].y, -11);
    // Bustamante-Doix: the soils' expansion coefficient.
    p->opzPalo.metodoVerticale = 7;
    p->terreni[0].bdCaratteristico.alpha = 1.4;
    a = ProfiloSbulbaturaPalo(*p);
    EXPECT_DOUBLE_EQ(a[1].x, 1.4);
    EXPECT_DOUBLE_EQ(a[2].x, 1.4);
}

TEST_F(SezionePaloTest, WavedEnlargementAndCylinderShading) {
    auto p = ProgettoPalo();
    p->opzGrafica.quotaPalo = 0;
    Strati(*p, {4, 30}, {1.0, 1.0});
    auto m = Vista(*p, 1);
    DrawPaloSezione(*m, &dev, 1);
    // Coefficient 1.0: the shaft alone, with the cylinder shading.
    EXPECT_EQ(Di(CanvasItem::Polygon).size(), 1u);
    EXPECT_EQ(Tratteggio().size(), 16u);
    for (const CanvasItem* l : Tratteggio()) EXPECT_EQ(l->points[0].x, l->points[1].x);
    ASSERT_EQ(Di(CanvasItem::Ellipse).size(), 1u);
    EXPECT_EQ(Di(CanvasItem::Ellipse)[0]->points[0].y, -1192);

    Strati(*p, {4, 30}, {1.2, 1.0});
    c.items.clear();
    DrawPaloSezione(*m, &dev, 1);
    const auto poli = Di(CanvasItem::Polygon);
    ASSERT_EQ(poli.size(), 3u);
    // A 4 m stratum: 80 subdivisions, 79 wave points on each side.
    EXPECT_EQ(poli[0]->points.size(), 4u + 2 * 79);
    EXPECT_EQ(poli[0]->brush.color, clSilver);
    EXPECT_EQ(poli[1]->brush.style, bsDiagCross);
    EXPECT_EQ(poli[1]->brush.color, RGB(128, 128, 128));
    int xmin = 1 << 30, xmax = -(1 << 30), ymin = 1 << 30;
    for (const TPoint& q : poli[0]->points) {
        xmin = std::min(xmin, q.x);
        xmax = std::max(xmax, q.x);
        ymin = std::min(ymin, q.y);
    }
    EXPECT_EQ(ymin, -400);
    EXPECT_NEAR(xmax - xmin, 1.2 * 80, 11);  // 96 wide plus the waves
    // The corners are those of the rectangle 1.2 D wide.
    int angoli = 0;
    for (const TPoint& q : poli[0]->points) angoli += std::abs(q.x) == 48 && (q.y == 0 || q.y == -400);
    EXPECT_EQ(angoli, 4);
}

TEST_F(SezionePaloTest, TaperedShaftShading) {
    auto p = ProgettoPalo();
    p->opzGrafica.quotaPalo = 0;
    Strati(*p, {30}, {1.0});
    p->palo.rastremato = 1;
    p->palo.diametroTesta = 80;
    p->palo.diametroBase = 40;
    auto m = Vista(*p, 1);
    DrawPaloSezione(*m, &dev, 1);
    const auto t = Tratteggio();
    ASSERT_EQ(t.size(), 16u);
    // The first on the left side, the last on the right one.
    auto vicino = [](TPoint a, TPoint b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; };
    EXPECT_TRUE(vicino(t.front()->points[0], TPoint{-40, 0}) || vicino(t.front()->points[1], TPoint{-40, 0}));
    EXPECT_TRUE(vicino(t.front()->points[0], TPoint{-20, -1200}) || vicino(t.front()->points[1], TPoint{-20, -1200}));
    EXPECT_TRUE(vicino(t.back()->points[0], TPoint{40, 0}) || vicino(t.back()->points[1], TPoint{40, 0}));
    EXPECT_TRUE(vicino(t.back()->points[0], TPoint{20, -1200}) || vicino(t.back()->points[1], TPoint{20, -1200}));
    // Equal diameters, or a tip too thin for two lines: the cylinder shading.
    for (double base : {80.0, 3.0}) {
        p->palo.diametroBase = base;
        c.items.clear();
        DrawPaloSezione(*m, &dev, 1);
        ASSERT_FALSE(Tratteggio().empty()) << base;
        for (const CanvasItem* l : Tratteggio()) EXPECT_EQ(l->points[0].x, l->points[1].x) << base;
    }
}

TEST_F(SezionePaloTest, LengthDimensionFollowsTheOption) {
    auto p = ProgettoPalo();
    Strati(*p, {30}, {1.0});
    auto m = Vista(*p, 1);
    m->EstremiSezione = {cPointR(-3.6, 0), cPointR(3.6, 0)};
    p->opzGrafica.quotaPalo = 1;
    DrawPaloSezione(*m, &dev, 1);
    EXPECT_EQ(Testi("12.00"), 1);
    const size_t con = c.items.size();
    p->opzGrafica.quotaPalo = 0;
    c.items.clear();
    DrawPaloSezione(*m, &dev, 1);
    EXPECT_EQ(Testi("12.00"), 0);
    EXPECT_LT(c.items.size(), con);
}

TEST_F(SezionePaloTest, WavesOnTheListedEdgesOnly) {
    cPoligono r(cPointR(0, 0), cPointR(10, 100));
    const int lati[1] = {1};
    const cPoligono o = ContornoOndulato(r, 5.0, 0.25, lati, 1);
    EXPECT_EQ(o.GetCount(), 4 + 19);
    // Every edge without a list; an edge shorter than 1.5 a gains nothing.
    cPoligono largo(cPointR(0, 0), cPointR(40, 100));
    const cPoligono tutti = ContornoOndulato(largo, 5.0, 0.25, nullptr, 0);
    EXPECT_EQ(tutti.GetCount(), 4 + 19 + 19 + 7 + 7);
    // The points follow one another along each edge: the outline keeps its
    // area near the rectangle's.
    EXPECT_NEAR(std::fabs(tutti.Area()), 4000, 400);
    cPoligono corto(cPointR(0, 0), cPointR(7, 7));
    EXPECT_EQ(ContornoOndulato(corto, 5.0, 0.25, nullptr, 0).GetCount(), 4);
    // An edge of a damaged file, astronomically long or not a number, stays
    // straight: no billions of points, no message.
    ScriptedMessageSink msg;
    cPoligono enorme(cPointR(0, 0), cPointR(40, 1e12));
    EXPECT_EQ(ContornoOndulato(enorme, 5.0, 0.25, nullptr, 0).GetCount(), 4 + 7 + 7);
    cPoligono nan(cPointR(0, 0), cPointR(std::nan(""), 100));
    EXPECT_LE(ContornoOndulato(nan, 5.0, 0.25, nullptr, 0).GetCount(), 4 + 19 + 19);  // the sides 100 long
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
}

// A tapered pile whose base diameter no window allows (a damaged file) is
// shaded as a cylinder, with its few lines.
TEST_F(SezionePaloTest, TaperedShaftOfADamagedFileShadedAsACylinder) {
    auto p = ProgettoPalo();
    p->opzGrafica.quotaPalo = 0;
    Strati(*p, {30}, {1.0});
    p->palo.rastremato = 1;
    p->palo.diametroTesta = 80;
    for (double base : {1e12, 1.3e170, std::nan("")}) {
        p->palo.diametroBase = base;
        auto m = Vista(*p, 1);
        c.items.clear();
        DrawPaloSezione(*m, &dev, 1);
        EXPECT_LE(Tratteggio().size(), 16u) << base;
    }
}

// ---- view 25 ----

TEST_F(SezionePaloTest, View25PressureAndCptColumns) {
    auto p = ProgettoPalo();
    Strati(*p, {4, 30}, {1.2, 1.0});
    auto m = Vista(*p, 25);
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-360, 1360, -1250, 150}));
    for (int j = 0; j <= 10; ++j) m->PuntiPalo.Add(cPoint3D(0.5 * j, 2.0 * j, -1.2 * j));
    Disegna(*m);
    EXPECT_EQ(Testi("Diagrammi pressione verticale"), 1);
    EXPECT_EQ(Testi("[Portanza di punta]"), 1);
    EXPECT_EQ(Testi("[Portanza laterale]"), 1);
    EXPECT_EQ(Testi("Pressione verticale"), 2);
    // The pile (blue) and both columns, hatched.
    int fusto = 0, colonne = 0;
    for (const CanvasItem* q : Di(CanvasItem::Polygon)) {
        fusto += q->brush.color == RGB(20, 165, 210);
        colonne += q->brush.style == bsHorizontal;
    }
    EXPECT_EQ(fusto, 1);
    EXPECT_EQ(colonne, 2);

    // No positive value: the frames alone.
    m->PuntiPalo.Clear();
    m->PuntiPalo.Add(cPoint3D(0, 0, 0));
    Disegna(*m);
    colonne = 0;
    for (const CanvasItem* q : Di(CanvasItem::Polygon)) colonne += q->brush.style == bsHorizontal;
    EXPECT_EQ(colonne, 0);
    EXPECT_EQ(Testi("Diagrammi pressione verticale"), 1);

    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Text && i.text == "Diagrammi pressione verticale") {
            EXPECT_EQ(i.bkMode, TRANSPARENT);
        }
    // The qc method: the CPT column, without its title under it.
    p->opzPalo.metodoVerticale = 8;
    Disegna(*m);
    EXPECT_EQ(Testi("Prova CPT"), 1);
    EXPECT_EQ(Testi("Pressione verticale"), 0);
    colonne = 0;
    for (const CanvasItem* q : Di(CanvasItem::Polygon)) colonne += q->brush.style == bsHorizontal;
    EXPECT_EQ(colonne, 1);
    // Without rows: frame and heading, no diagram.
    p->cpt.Clear();
    Disegna(*m);
    EXPECT_EQ(Testi("Prova CPT"), 1);
    colonne = 0;
    for (const CanvasItem* q : Di(CanvasItem::Polygon)) colonne += q->brush.style == bsHorizontal;
    EXPECT_EQ(colonne, 0);
}

TEST_F(VistePaloTest, NoPilePickedPaintsThePlan) {
    auto p = ProgettoPalo();
    auto m = Vista(*p, 25);
    p->fondazioneSelezionata = -1;
    const auto limiti = DrawingLimits();
    c.items.clear();
    DrawPali(*m, &dev);
    EXPECT_GT(c.items.size(), 0u);
    EXPECT_EQ(Testi("Diagrammi pressione verticale"), 0);
    ComputeViewExtentsPalo(*m);
    EXPECT_EQ(DrawingLimits(), limiti);
}

// ---- DXF ----

TEST_F(VistePaloTest, DxfHeaderAndColumnsReadBack) {
    auto p = ProgettoPalo();
    auto m = Vista(*p, 20);
    TempDir d("viste_palo_dxf");
    const std::string file = d / "palo.dxf";
    ASSERT_TRUE(DisegnaInDxf(&dev, file, [&] { DrawVistaPalo(*m, &dev); }));
    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    const std::string corpo = "doc = ezdxf.readfile(sys.argv[1])\n"
                              "with open(sys.argv[2], 'w', encoding='utf-8') as f:\n"
                              "    f.write('min %d %d\\n' % tuple(int(v) for v in doc.header['$LIMMIN'][:2]))\n"
                              "    f.write('max %d %d\\n' % tuple(int(v) for v in doc.header['$LIMMAX'][:2]))\n"
                              "    for e in doc.modelspace():\n"
                              "        if e.dxftype() == 'TEXT':\n"
                              "            f.write('TEXT %s\\n' % e.dxf.text)\n"
                              "        else:\n"
                              "            f.write('%s\\n' % e.dxftype())\n";
    std::string t;
    ASSERT_TRUE(LeggiDxfConEzdxf(d, file, corpo, t));
    EXPECT_NE(t.find("min -70 -1250\n"), std::string::npos) << t;
    EXPECT_NE(t.find("max 1769 150\n"), std::string::npos) << t;
    EXPECT_NE(t.find("TEXT -12.00\n"), std::string::npos);
    EXPECT_NE(t.find("TEXT Spostamenti\n"), std::string::npos);
    std::istringstream righe(t);
    std::string r;
    int testiTitolo = 0;
    while (std::getline(righe, r)) testiTitolo += r.rfind("TEXT Diagrammi limiti palo n", 0) == 0;
    EXPECT_EQ(testiTitolo, 1);
}

// ---- the read-out at a press and a move ----

class FinestraFinta : public FinestraSollecitazioniPalo {
public:
    bool Aperta() const override { return aperta; }
    void Mostra(const cWorkPalo& p, const LETTURA_SOLLECITAZIONI& l) override {
        aperta = true;
        palo = &p;
        letture.push_back(l);
    }
    void SetData(const cWorkPalo&, const LETTURA_SOLLECITAZIONI& l) override { aggiornamenti.push_back(l); }
    void Chiudi() override { aperta = false; }
    bool aperta = false;
    const cWorkPalo* palo = nullptr;
    std::vector<LETTURA_SOLLECITAZIONI> letture, aggiornamenti;
};

class LetturaPaloTest : public VistePaloTest {
protected:
    void SetUp() override {
        VistePaloTest::SetUp();
        prima_ = FinestraSollecitazioni();
        FinestraSollecitazioni() = &finta;
    }
    void TearDown() override {
        FinestraSollecitazioni() = prima_;
        VistePaloTest::TearDown();
    }
    FinestraFinta finta;

private:
    FinestraSollecitazioniPalo* prima_ = nullptr;
};

TEST_F(LetturaPaloTest, PressesOfTheDiagramViewsOpenTheReadOut) {
    auto p = ProgettoPalo(100, true);
    p->opzDiagrammiPalo.direzione = 1;
    p->opzDiagrammiPalo.limitiInEsercizio = 1;
    auto m = Vista(*p, 20, 1);
    PaloMouseDown(*m, TPoint{300, -618}, 0);
    ASSERT_EQ(finta.letture.size(), 1u);
    const LETTURA_SOLLECITAZIONI& l = finta.letture[0];
    EXPECT_EQ(finta.palo, p->risultati.pali[0].get());
    EXPECT_EQ(l.modo, 0);
    EXPECT_EQ(l.punto.x, 300);
    EXPECT_EQ(l.punto.y, -618);
    EXPECT_EQ(l.combinazione, 1);
    EXPECT_EQ(l.direzione, 1);
    EXPECT_EQ(l.limiti, 1);
    EXPECT_EQ(l.pressioni, nullptr);
    // The mouse then moves the open read-out.
    PaloMouseMove(*m, TPoint{300, -700});
    ASSERT_EQ(finta.aggiornamenti.size(), 1u);
    EXPECT_EQ(finta.aggiornamenti[0].punto.y, -700);
    // View 21: mode 1; view 25: mode 5 with the pile's points.
    m->Zoom.Vista = 21;
    PaloMouseDown(*m, TPoint{0, -100}, 0);
    EXPECT_EQ(finta.letture.back().modo, 1);
    m->Zoom.Vista = 25;
    PaloMouseDown(*m, TPoint{0, -100}, 0);
    EXPECT_EQ(finta.letture.back().modo, 5);
    EXPECT_EQ(finta.letture.back().pressioni, &m->PuntiPalo);
    // The qc method: presses on view 25 do nothing.
    p->opzPalo.metodoVerticale = 8;
    const size_t n = finta.letture.size();
    PaloMouseDown(*m, TPoint{0, -100}, 0);
    EXPECT_EQ(finta.letture.size(), n);
    // The envelope has no read-out.
    m->Zoom.Vista = 20;
    m->Combinazione = -1;
    PaloMouseDown(*m, TPoint{0, -100}, 0);
    EXPECT_EQ(finta.letture.size(), n);
    // A pile the window no longer holds is not read.
    m->Combinazione = 0;
    m->PaloSel = reinterpret_cast<cWorkPalo*>(&finta);
    PaloMouseDown(*m, TPoint{0, -100}, 0);
    EXPECT_EQ(finta.letture.size(), n);
}

TEST_F(LetturaPaloTest, WithoutAPickedPileThePressPicksIt) {
    auto p = ProgettoPalo();
    auto m = Vista(*p, 20);
    p->fondazioneSelezionata = -1;
    m->PaloSel = nullptr;
    PaloMouseDown(*m, TPoint{500, 500}, 0);  // outside the pile
    EXPECT_EQ(p->fondazioneSelezionata, -1);
    PaloMouseDown(*m, TPoint{10, -20}, 0);
    EXPECT_EQ(p->fondazioneSelezionata, 0);
    EXPECT_EQ(m->PaloSel, p->risultati.pali[0].get());
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-70, 1769, -1250, 150}));
    EXPECT_TRUE(finta.letture.empty());  // the pick is not a read-out
}

TEST_F(LetturaPaloTest, TheSheetViewHandsThePressToTheSheet) {
    auto p = ProgettoPalo();
    auto m = Vista(*p, 24);
    int premute = 0, mosse = 0;
    Pittori().foglioMouseDown = [&](ModelloGrafica&, TPoint q, int shift) {
        EXPECT_EQ(q, (TPoint{5, -7}));
        EXPECT_EQ(shift, 1);
        ++premute;
        return true;
    };
    Pittori().foglioMouseMove = [&](ModelloGrafica&, TPoint) { ++mosse; return false; };
    PaloMouseDown(*m, TPoint{5, -7}, 1);
    PaloMouseMove(*m, TPoint{5, -9});
    EXPECT_EQ(premute, 1);
    EXPECT_EQ(mosse, 0);  // the sheet follows the moves through the window's own filter
    EXPECT_TRUE(finta.letture.empty());
    // View 19 takes no press.
    m->Zoom.Vista = 19;
    PaloMouseDown(*m, TPoint{5, -7}, 1);
    EXPECT_EQ(premute, 1);
}

// ---- the pile toolbar of the window ----

class BarraPaloTest : public VistePaloTest {
protected:
    void TearDown() override {
        if (frmMsg) delete frmMsg;
        Comandi().Rimuovi("Valori diagrammi palo");
        VistePaloTest::TearDown();
    }
    std::unique_ptr<TfrmGrafica> Finestra(Progetto& p) {
        std::unique_ptr<TfrmGrafica> w(new TfrmGrafica(p));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        return w;
    }
};

TEST_F(BarraPaloTest, DiagramButtonsSetTheViewsAndLeaveTheEnvelope) {
    auto p = ProgettoPalo();
    auto w = Finestra(*p);
    w->M.Combinazione = -1;
    w->btInviluppo->setChecked(true);
    w->btpalilim->click();
    EXPECT_EQ(w->M.Vista(), 20);
    EXPECT_EQ(w->windowTitle(), "Sollecitazioni limiti pali");
    EXPECT_EQ(w->M.Combinazione, 0);
    EXPECT_FALSE(w->btInviluppo->isChecked());
    EXPECT_EQ(w->PC->text(), "Comb. n\u00B0 1 / 3");
    EXPECT_EQ(w->M.PaloSel, p->risultati.pali[0].get());
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-70, 1769, -1250, 150}));
    EXPECT_TRUE(w->btpalilim->isChecked());
    EXPECT_FALSE(frmMsg && frmMsg->isVisible());

    // The service diagrams keep the envelope.
    w->M.Combinazione = -1;
    w->btpalies->click();
    EXPECT_EQ(w->M.Vista(), 21);
    EXPECT_EQ(w->windowTitle(), "Sollecitazioni esercizio pali");
    EXPECT_EQ(w->M.Combinazione, -1);
    EXPECT_FALSE(w->btpalilim->isChecked());

    // The value table of views 20 and 21.
    int tabelle = 0;
    Comandi().Registra("Valori diagrammi palo", [&](QWidget* owner) {
        EXPECT_EQ(owner, w.get());
        ++tabelle;
    });
    w->sbtab->click();
    EXPECT_EQ(tabelle, 1);

    // The vertical pressure: view 25 with the pile's points.
    w->btpalipv->click();
    EXPECT_EQ(w->M.Vista(), 25);
    EXPECT_EQ(w->windowTitle(), "Pressione verticale");
    EXPECT_EQ(w->M.PuntiPalo.Count(), 11);
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-360, 1360, -1250, 150}));
    w->sbtab->click();
    EXPECT_EQ(tabelle, 1);
}

TEST_F(BarraPaloTest, PileSectionAndChartButtonsLeaveTheReadOutsAndTheEnvelope) {
    auto p = ProgettoPalo();
    FinestraFinta finta;
    FinestraSollecitazioniPalo* prima = FinestraSollecitazioni();
    FinestraSollecitazioni() = &finta;
    auto w = Finestra(*p);
    w->btpalilim->click();
    w->M.Combinazione = 1;
    PaloMouseDown(w->M, TPoint{0, -300}, 0);
    EXPECT_TRUE(finta.aperta);
    // A new diagram view closes the read-out of the last one.
    w->btpalies->click();
    EXPECT_FALSE(finta.aperta);
    PaloMouseDown(w->M, TPoint{0, -300}, 0);
    EXPECT_TRUE(finta.aperta);
    // ... and so does the pile section, with the check panel of the sheet.
    TfrmVerifiche* verifiche = MostraFinestraVerifiche();
    ASSERT_TRUE(verifiche && verifiche->isVisible());
    w->sbSezionePali->click();
    EXPECT_FALSE(finta.aperta);
    EXPECT_FALSE(FinestraVerifiche() && FinestraVerifiche()->isVisible());
    EXPECT_EQ(w->M.Vista(), 1);
    EXPECT_EQ(StatoVista().SezionePaloAttiva, 1);
    // The load-settlement chart shows one combination: the envelope button
    // and the panel follow.
    Comandi().Registra("Diagramma carico-cedimento V", [&](QWidget*) { w->M.Combinazione = 0; });
    w->M.Combinazione = -1;
    w->btInviluppo->setChecked(true);
    w->PC->setText("INV");
    w->M.Zoom.Vista = 20;
    w->AggiornaPulsanti();
    ASSERT_TRUE(w->btpalicarced->isEnabled());
    w->btpalicarced->click();
    EXPECT_FALSE(w->btInviluppo->isChecked());
    EXPECT_EQ(w->PC->text(), "Comb. n\u00B0 1 / 3");
    Comandi().Rimuovi("Diagramma carico-cedimento V");
    FinestraSollecitazioni() = prima;
}

TEST_F(BarraPaloTest, NoPileToPickAsksForOne) {
    auto p = ProgettoPalo();
    p->risultati.pali.clear();
    auto w = Finestra(*p);
    w->btpalilim->click();
    EXPECT_EQ(p->fondazioneSelezionata, -1);
    ASSERT_NE(frmMsg, nullptr);
    EXPECT_EQ(frmMsg->Label1->text().trimmed(), "Cliccare con il mouse il palo di fondazione desiderato");
    EXPECT_EQ(w->M.PaloSel, nullptr);
    // Painting the view without a pile paints the plan.
    QImage img(400, 300, QImage::Format_RGB32);
    DisegnaSuImmagine(w->M, img);
}

// ---- pictures ----

TEST_F(SezionePaloTest, ViewsRender) {
    const char* cartella = std::getenv("ZORQ_SCREENSHOTS");
    struct Caso {
        const char* nome;
        int vista, combinazione;
        bool limite, sovrapposti, cpt, rastremato;
        bool inviluppoZero = false;
    };
    const Caso casi[] = {
        {"palo_vista20", 20, 0, false, false, false, false},
        {"palo_vista20_inviluppo_plim", 20, -1, true, false, false, false},
        {"palo_vista21_limiti", 21, 1, false, true, false, false},
        {"palo_vista25", 25, 0, false, false, false, false},
        {"palo_vista25_cpt", 25, 0, false, false, true, false},
        {"palo_sezione_rastremato", 1, 0, false, false, false, true},
        // A group envelope of zeros: the columns' frames and titles alone.
        {"palo_vista20_inviluppo_zero", 20, 0, true, false, false, false, true},
        {"palo_vista21_inviluppo_zero", 21, 0, false, true, false, false, true},
    };
    for (const Caso& k : casi) {
        auto p = ProgettoPalo();
        Strati(*p, {4, 8, 30}, {1.3, 1.0, 1.15});
        p->opzDiagrammiPalo.pressioneLimite = k.limite;
        p->opzDiagrammiPalo.limitiInEsercizio = k.sovrapposti;
        if (k.cpt) p->opzPalo.metodoVerticale = 8;
        if (k.inviluppoZero) {
            Inviluppo(*p, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
            p->risultati.inviluppo.inviluppo.maxValoreNodo = 0;
        }
        if (k.rastremato) {
            p->palo.rastremato = 1;
            p->palo.diametroTesta = 100;
            p->palo.diametroBase = 50;
        }
        auto m = Modello(*p);
        m->FontTesto.height = -14;
        m->FontQuote.height = -11;
        m->Combinazione = k.combinazione;
        m->PaloSel = p->risultati.pali[0].get();
        if (k.vista == 1) {
            m->VistaSezionePalo();
        } else {
            m->Zoom.Vista = k.vista;
        }
        if (k.vista == 25) m->PuntiPalo = p->risultati.pali[0]->DiagrammaPressioneVerticale();
        ComputeViewExtentsPalo(*m);
        QImage img(1000, 700, QImage::Format_RGB32);
        DisegnaSuImmagine(*m, img);
        int colorati = 0;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                if (img.pixel(x, y) != qRgb(255, 255, 255)) ++colorati;
        EXPECT_GT(colorati, 1000) << k.nome;
        if (cartella) img.save(QString("%1/%2.png").arg(cartella, k.nome));
    }
}

}  // namespace

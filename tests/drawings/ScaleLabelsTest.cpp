// The scales of the stress sections (views 11-14: the diagram's two grids
// and the position ruler) and of the pile diagrams read as the user draws
// them, in the graphics window on the test projects: whatever their length,
// the diagram scale and the font, each writes its first and its last value,
// the values between them a regular sequence, and no value of one scale or
// of another stands over another. Measured in the fonts the screen and the
// printer draw with; the DXF export writes the same values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "compute/StressProfiles.h"
#include "drawings/PileViews.h"
#include "drawings/StressViews.h"
#include "drawings/TensioniFixture.h"
#include "drawings/VistaSuImmagine.h"
#include "graphics/FrmGrafica.h"
#include "graphics/GraficaFixture.h"
#include "graphics/QzDxf.h"
#include "graphics/VisteGrafica.h"
#include "support/Ezdxf.h"
#include "support/FakeSinks.h"
#include "support/ResultProjects.h"
#include "support/TempDir.h"
#include "support/TestImages.h"

using namespace grafica;

namespace {

// The grid positions of a scale read from the lines it draws: the
// coordinate (x of the vertical lines, y of the horizontal ones) of the
// lines `scelta` accepts, without repeats, in order.
std::vector<double> Griglia(const RecordingCanvas& c, bool verticali,
                            const std::function<bool(const CanvasItem&)>& scelta = {}) {
    std::set<int> q;
    for (const CanvasItem& i : c.items) {
        if (i.kind != CanvasItem::Line || (scelta && !scelta(i))) continue;
        const TPoint a = i.points[0], b = i.points[1];
        if (verticali && a.x == b.x && a.y != b.y) q.insert(a.x);
        if (!verticali && a.y == b.y && a.x != b.x) q.insert(a.y);
    }
    return std::vector<double>(q.begin(), q.end());
}

// The written values of a scale mapped on its grid: the index of the grid
// line nearest to the centre of each (along x or along y), moved by `scarto`.
ScalaLetta SullaGriglia(const std::vector<const CanvasItem*>& testi, bool lungoX, const std::vector<double>& g,
                        const std::function<double(const CanvasItem&)>& scarto = {}) {
    ScalaLetta s;
    std::vector<std::pair<long, std::string>> v;
    for (const CanvasItem* t : testi) {
        const std::array<double, 4> r = RiquadroTesto(*t);
        const double centro = (lungoX ? (r[0] + r[2]) / 2 : (r[1] + r[3]) / 2) + (scarto ? scarto(*t) : 0.0);
        long k = 0;
        for (size_t j = 1; j < g.size(); ++j)
            if (std::fabs(g[j] - centro) < std::fabs(g[static_cast<size_t>(k)] - centro)) k = static_cast<long>(j);
        v.push_back({k, t->text});
    }
    std::sort(v.begin(), v.end());
    for (const auto& [k, t] : v) {
        s.posizioni.push_back(k);
        s.testi.push_back(t);
    }
    return s;
}

// A scale of n grid positions reads: both ends written, a regular sequence
// between them, one value a position. A scale too short to hold its two end
// values apart writes the last alone: the lowest of one that runs down
// (`scende`), else the rightmost or highest.
void ControllaScala(const std::string& nome, const ScalaLetta& s, const std::vector<double>& griglia,
                    const std::vector<const CanvasItem*>& testi, bool lungoX, bool scende = false) {
    SCOPED_TRACE(nome + ": " + s.Elenco());
    const size_t n = griglia.size();
    ASSERT_GT(n, 0u);
    ASSERT_FALSE(s.posizioni.empty());
    EXPECT_EQ(scende ? s.posizioni.front() : s.posizioni.back(), scende ? 0 : static_cast<long>(n) - 1);
    if (s.posizioni.size() == 1 && n > 1) {
        const std::array<double, 4> r = RiquadroTesto(*testi[0]);
        const double lungo = lungoX ? r[2] - r[0] : r[3] - r[1];
        const double alto = std::min(r[2] - r[0], r[3] - r[1]);
        EXPECT_LT(std::fabs(griglia.back() - griglia.front()), lungo + alto / 4);
        return;
    }
    EXPECT_EQ(scende ? s.posizioni.back() : s.posizioni.front(), scende ? static_cast<long>(n) - 1 : 0);
    EXPECT_TRUE(s.Regolare());
    for (size_t j = 1; j < s.posizioni.size(); ++j) EXPECT_LT(s.posizioni[j - 1], s.posizioni[j]);
}

class ScaleTensioniTest : public TensioniTest {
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
    void Chiudi() {
        if (!w_) return;
        w_->close();
        w_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The project in the window, its stress diagrams at scale factor `scala`.
    void Apri(std::unique_ptr<Progetto> p, double scala) {
        Chiudi();
        ProgettoCorrente() = std::move(*p);
        Progetto& q = ProgettoCorrente();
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
    QPoint D(double x, double y) const {
        const TPoint d = w_->Dispositivo(TPoint{static_cast<int>(std::lround(x * 100)),
                                                static_cast<int>(std::lround(y * 100))});
        return QPoint(d.x, d.y);
    }
    // View v (11-14) picked at the plan point (x, y), as the user does.
    void Vista(int v, double x, double y) {
        (v <= 12 ? w_->sbTensVert : w_->sbTensOriz)->click();
        QTest::mouseClick(w_.get(), Qt::LeftButton, {}, D(x, y));
        ASSERT_TRUE(msg_.asked.empty()) << msg_.Texts();
        if (v % 2 == 0) w_->sbTensSezX->click();
        ASSERT_EQ(w_->M.Vista(), v);
        ASSERT_GT(w_->M.PoligonoTensioni.GetCount(), 3);
        w_->Zoomt->trigger();
    }
    // The values of the view's labels in a font `volte` times the view's own.
    void Ingrandisci(double volte) {
        if (volte == 1) return;
        const int v = w_->M.Vista();
        for (int k = 0; k < FONTVISTE::NumVoci; ++k) {
            LogFont& f = w_->M.P.fontViste.Get(v, k)->font2;
            f.lfHeight = static_cast<int32_t>(std::lround(f.lfHeight * volte));
        }
        w_->M.SelectFontsVista();
    }
    void Salva(const std::string& nome) {
        QApplication::processEvents();
        w_->update();
        QApplication::processEvents();
        EXPECT_TRUE(w_->grab().toImage().save(QString::fromStdString((CartellaImmagini() / nome).string())));
    }

    ScriptedMessageSink msg_;
    ScriptedStopSink stop_;
    RecordingProgressSink progress_;
    std::unique_ptr<TfrmGrafica> w_;

private:
    Progetto prima_;
};

// The three scales of each stress section, for the footings (a section
// 26 m long, a calculation depth from 1.5 to 8 m) and the embankment, at the
// default diagram scale and at a small one, in the view's own font and in
// one twice as large: the stress scale divides into few or many written
// steps, evenly or not. The values of the DXF export are the same.
TEST_F(ScaleTensioniTest, EveryScaleOfTheStressSectionsWritesBothEndsAndNothingOverlaps) {
    TempDir dxf("scale_tensioni_dxf");
    struct Scritti {
        std::string file;
        std::vector<std::string> estremi;
    };
    std::vector<Scritti> esportati;
    bool diviso = false, nonDiviso = false;
    const struct {
        const char* progetto;
        double x, y;
    } progetti[] = {{"plinti", 5.0, 4.2}, {"rilevato", 0, 0}};
    for (const auto& pr : progetti) {
        for (double scala : {150.0, 60.0}) {
            for (int v : {11, 12, 13, 14}) {
                for (double volte : {1.0, 2.0, 4.0}) {
                    const std::string caso = std::string(pr.progetto) + "_" + std::to_string(v) + "_scala" +
                                             std::to_string(static_cast<int>(scala)) + "_font" +
                                             std::to_string(static_cast<int>(volte));
                    SCOPED_TRACE(caso);
                    const bool rilevato = std::string(pr.progetto) == "rilevato";
                    Apri(rilevato ? ProgettoRilevatoRisultati() : ProgettoFondazioniRisultati(FondazioniTipo()), scala);
                    const cPointR punto = rilevato ? w_->M.P.rilevato.posizione : cPointR(pr.x, pr.y);
                    Vista(v, punto.x, punto.y);
                    if (HasFailure()) return;
                    Ingrandisci(volte);
                    // The diagram and the ruler as the window paints them.
                    MisuraQtCanvas diagramma, righello;
                    {
                        QZ_Dxf d1(&diagramma), d2(&righello);
                        DrawDiagrammaTensioni(w_->M, &d1);
                        DrawValoriTensioni(w_->M, &d2);
                    }
                    const bool verticale = v <= 12;
                    std::vector<const CanvasItem*> dritti, girati;
                    for (const CanvasItem* t : diagramma.Texts()) (t->font.escapement ? girati : dritti).push_back(t);
                    // Views 11, 12: depth along y (upright values), stress
                    // along x (turned); 13, 14: stress along y, position
                    // along x.
                    const std::vector<double> orizzontali = Griglia(diagramma, false);
                    const std::vector<double> verticali = Griglia(diagramma, true);
                    const ScalaLetta lungoY = SullaGriglia(dritti, false, orizzontali);
                    // The positions of views 13 and 14 stand half the width
                    // of "M" right of their lines, not centred on them.
                    auto scarto = [&](const CanvasItem& t) {
                        return verticale ? 0.0
                                         : (QtTextExtent(t.font, "M").cy - QtTextExtent(t.font, "M").cx) / 2.0;
                    };
                    const ScalaLetta lungoX = SullaGriglia(girati, true, verticali, scarto);
                    ControllaScala(verticale ? "depth" : "stress", lungoY, orizzontali, dritti, false, true);
                    ControllaScala(verticale ? "stress" : "position", lungoX, verticali, girati, true);
                    // The ruler: its long ticks carry the values.
                    const std::vector<const CanvasItem*> valori = righello.Texts();
                    auto lunghe = [&](const CanvasItem& i) {
                        const TPoint a = i.points[0], b = i.points[1];
                        const int l = std::abs(a.x - b.x) + std::abs(a.y - b.y);
                        const double d = w_->M.DimCursore * 100;
                        return l > 0.3 * d;
                    };
                    const std::vector<double> tacche = Griglia(righello, verticale, lunghe);
                    const ScalaLetta ruler = SullaGriglia(valori, verticale, tacche);
                    EXPECT_EQ(tacche.size(), 11u);
                    ControllaScala("ruler", ruler, tacche, valori, verticale, !verticale);
                    for (const ScalaLetta* s : {&lungoY, &lungoX, &ruler}) {
                        if (s->posizioni.size() >= 3) (s->UltimoPassoDiverso() ? nonDiviso : diviso) = true;
                    }
                    // No value over another, of the same scale or of two.
                    std::vector<const CanvasItem*> tutti = diagramma.Texts();
                    for (const CanvasItem* t : valori) tutti.push_back(t);
                    EXPECT_EQ(TestiSovrapposti(tutti), std::vector<std::string>{});
                    if (volte == 1 && scala == 60) Salva("scale_" + caso + ".png");
                    // The same pass exported as the user does.
                    const std::string file = dxf / (caso + ".dxf");
                    ASSERT_TRUE(w_->EsportaDisegno(file));
                    if (volte == 1)
                        esportati.push_back({file, {lungoY.Primo(), lungoY.Ultimo(), lungoX.Primo(), lungoX.Ultimo(),
                                                    ruler.Primo(), ruler.Ultimo()}});
                }
            }
        }
    }
    // The table holds scales whose written step divides them and scales
    // where it does not.
    EXPECT_TRUE(diviso);
    EXPECT_TRUE(nonDiviso);

    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    // Every file read back at once: the texts of each, one line each.
    const std::string corpo = "import glob, os\n"
                              "with open(sys.argv[2], 'w', encoding='utf-8') as f:\n"
                              "    cartella = os.path.dirname(sys.argv[1])\n"
                              "    for nome in sorted(glob.glob(os.path.join(cartella, '*.dxf'))):\n"
                              "        doc, auditor = recover.readfile(nome)\n"
                              "        f.write('FILE %s %d\\n' % (os.path.basename(nome), len(auditor.errors)))\n"
                              "        for e in doc.modelspace().query('TEXT'):\n"
                              "            f.write(e.dxf.text + '\\n')\n";
    std::string testo;
    ASSERT_FALSE(esportati.empty());
    ASSERT_TRUE(LeggiDxfConEzdxf(dxf, esportati[0].file, corpo, testo));
    std::map<std::string, std::multiset<std::string>> letti;
    std::string corrente;
    size_t a = 0;
    while (a < testo.size()) {
        size_t b = testo.find('\n', a);
        if (b == std::string::npos) b = testo.size();
        const std::string riga = testo.substr(a, b - a);
        a = b + 1;
        if (riga.rfind("FILE ", 0) == 0) {
            corrente = riga.substr(5, riga.rfind(' ') - 5);
            EXPECT_EQ(riga.substr(riga.rfind(' ') + 1), "0") << riga;
            continue;
        }
        letti[corrente].insert(riga);
    }
    EXPECT_EQ(letti.size(), esportati.size() * 3);  // three fonts a case
    for (const Scritti& s : esportati) {
        const std::string nome = std::filesystem::path(s.file).filename().string();
        for (const std::string& e : s.estremi) EXPECT_EQ(letti[nome].count(e) > 0, true) << nome << ": " << e;
    }
}

// The depth scale of every pile diagram column (views 20 and 21, the
// vertical-pressure and CPT columns of view 25): ten lines under the head,
// the first and the last labelled whatever the font, the tip's included: a
// 12 m pile writes -1.20 ... -12.00, and no label stands over another or
// over a column's extreme values.
class ScalePaloTest : public PittoriTest {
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

private:
    int modo_ = 0;
};

TEST_F(ScalePaloTest, EveryColumnWritesTheDepthOfItsFirstLineAndOfTheTip) {
    const struct {
        double lunghezza;
        int punti;  // the labels' font (0: the view's own)
    } casi[] = {{12, 0}, {12, 24}, {12, 40}, {7.3, 0}, {7.3, 40}, {3.1, 24}};
    bool diviso = false, nonDiviso = false;
    for (const auto& k : casi) {
        // View 25 with the vertical-pressure columns, and (26 here) with the
        // CPT column.
        for (int vista : {20, 21, 25, 26}) {
            const int v = std::min(vista, 25);
            const std::string caso = "palo_" + std::to_string(vista) + "_L" + std::to_string(k.lunghezza).substr(0, 4) +
                                     "_font" + std::to_string(k.punti);
            SCOPED_TRACE(caso);
            auto p = ProgettoPaloRisultati(false);
            if (vista == 26) p->opzPalo.metodoVerticale = 8;  // "Bustamante - Gianeselli (qc)"
            p->palo.lunghezza = k.lunghezza;
            p->risultati.pali[0]->lunghezza = k.lunghezza;
            auto m = Modello(*p);
            m->Zoom.Vista = v;
            m->PaloSel = p->risultati.pali[0].get();
            m->SelectFontsVista();
            if (k.punti) {
                for (int f = 0; f < FONTVISTE::NumVoci; ++f)
                    p->fontViste.Get(v, f)->font2.lfHeight = HeightFromPoints(k.punti);
            }
            ComputeViewExtentsPalo(*m);
            m->SelectFontsVista();
            MisuraQtCanvas q;
            {
                QZ_Dxf d(&q);
                DrawVistaPalo(*m, &d);
            }
            // The depth labels of each column, right-aligned left of its
            // frame; the turned extremes at the columns' tops.
            std::map<int, std::vector<const CanvasItem*>> colonne;
            std::vector<const CanvasItem*> valori;
            for (const CanvasItem* t : q.Texts()) {
                if (t->font.escapement == -900) valori.push_back(t);
                else if (t->align == (TA_RIGHT | TA_BOTTOM)) colonne[t->points[0].x].push_back(t);
                else continue;
                if (t->font.escapement == 0) valori.push_back(t);
            }
            // Every column writes its depths; in a large font a column
            // too narrow for them leaves them to the one before.
            const size_t n = vista == 26 ? 1u : vista == 25 ? 2u : 5u;
            if (k.punti == 0) {
                EXPECT_EQ(colonne.size(), n);
            } else {
                EXPECT_LE(colonne.size(), n);
                EXPECT_GE(colonne.size(), 1u);
            }
            for (const auto& [x, testi] : colonne) {
                SCOPED_TRACE("column at " + std::to_string(x));
                // The column's frame, just right of its labels: its ten
                // lines run from the first under the head to its bottom,
                // one tenth of it apart.
                const CanvasItem* cornice = nullptr;
                for (const CanvasItem& r : q.items) {
                    if (r.kind != CanvasItem::Rectangle) continue;
                    const int sinistra = std::min(r.points[0].x, r.points[1].x);
                    if (sinistra > x && (!cornice || sinistra < std::min(cornice->points[0].x, cornice->points[1].x)))
                        cornice = &r;
                }
                ASSERT_NE(cornice, nullptr);
                const int passo = std::min(cornice->points[0].y, cornice->points[1].y) / 10;
                const bool cpt = passo != static_cast<int>(-100 * k.lunghezza) / 10;
                std::vector<double> griglia;
                for (int i = 1; i <= 10; ++i) griglia.push_back(i * passo);
                std::reverse(griglia.begin(), griglia.end());
                const ScalaLetta s = SullaGriglia(testi, false, griglia);
                // Along y the tip comes first.
                EXPECT_EQ(s.Primo(), FormatFixed(10 * passo * 0.01, 2));
                EXPECT_EQ(s.Ultimo(), FormatFixed(passo * 0.01, 2));
                ControllaScala("depth", s, griglia, testi, false, true);
                if (s.posizioni.size() >= 3) (s.UltimoPassoDiverso() ? nonDiviso : diviso) = true;
                if (k.lunghezza == 12 && !cpt) {
                    EXPECT_EQ(s.Primo(), "-12.00");
                    EXPECT_EQ(s.Ultimo(), "-1.20");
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

}  // namespace

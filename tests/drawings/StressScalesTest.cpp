// The scales of the stress sections (views 11-14: the diagram's two grids
// and the position ruler) read as the user draws them, in the graphics
// window on the test projects: whatever their length, the diagram scale and
// the font, each writes its first and its last value, the values between
// them a regular sequence, and no value of one scale or of another stands
// over another. Measured in the fonts the screen and the printer draw with;
// the DXF export writes the same values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "compute/StressProfiles.h"
#include "drawings/StressViews.h"
#include "drawings/TensioniFixture.h"
#include "graphics/FrmGrafica.h"
#include "graphics/GraficaFixture.h"
#include "graphics/QzDxf.h"
#include "graphics/VisteGrafica.h"
#include "model/CombinationFactors.h"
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

class ScaleTensioniTest : public FinestraTensioniTest {
protected:
    // View v (11-14) picked at the plan point (x, y), as the user does.
    void Vista(int v, double x, double y) {
        (v <= 12 ? w_->sbTensVert : w_->sbTensOriz)->click();
        Scegli(x, y);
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
};

// The three scales of each stress section, for the footings (a section
// 26 m long, a calculation depth from 1.5 to 8 m) and the embankment, at the
// default diagram scale, at a small one and at one whose fifths of the
// footings' frame add up past its depth, in the view's own font and in one
// twice as large: the stress scale divides into few or many written steps,
// evenly or not, and ends on the frame. The values of the DXF export are
// the same.
TEST_F(ScaleTensioniTest, EveryScaleOfTheStressSectionsWritesBothEndsAndNothingOverlaps) {
    TempDir dxf("scale_tensioni_dxf");
    struct Scritti {
        std::string file;
        std::vector<std::string> estremi;
    };
    std::vector<Scritti> esportati;
    bool diviso = false, nonDiviso = false;
    // Footing numbers that rose clear of the diagram's values.
    int rialzati = 0;
    // Where the rulers of views 11-12 and 13-14 wrote their values.
    bool accanto[2] = {}, lontano[2] = {};
    const struct {
        const char* progetto;
        double x, y;
    } progetti[] = {{"plinti", 5.0, 4.2}, {"rilevato", 0, 0}};
    for (const auto& pr : progetti) {
        for (double scala : {150.0, 60.0, 195.0}) {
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
                    // The section, the diagram and the ruler as the window
                    // paints them.
                    MisuraQtCanvas sezione, diagramma, righello;
                    {
                        QZ_Dxf d0(&sezione), d1(&diagramma), d2(&righello);
                        w_->M.EtichettePianta.clear();
                        DrawSezioneTensioni(w_->M, &d0);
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
                    const ScalaLetta lungoY = LeggiScala(dritti, false, orizzontali);
                    // The positions of views 13 and 14 stand half the width
                    // of "M" right of their lines, not centred on them.
                    auto scarto = [&](const CanvasItem& t) {
                        return verticale ? 0.0
                                         : (QtTextExtent(t.font, "M").cy - QtTextExtent(t.font, "M").cx) / 2.0;
                    };
                    const ScalaLetta lungoX = LeggiScala(girati, true, verticali, scarto);
                    ControllaScala(verticale ? "depth" : "stress", lungoY, orizzontali, dritti, false, true);
                    ControllaScala(verticale ? "stress" : "position", lungoX, verticali, girati, true);
                    // The stress grid ends on the frame's far edge (its
                    // right side over views 11 and 12, its bottom under
                    // views 13 and 14), where its last value is written.
                    const CanvasItem* cornice = nullptr;
                    for (const CanvasItem& i : diagramma.items)
                        if (!cornice && i.kind == CanvasItem::Polygon) cornice = &i;
                    ASSERT_NE(cornice, nullptr);
                    int bordo = verticale ? INT_MIN : INT_MAX;
                    for (TPoint q : cornice->points)
                        bordo = verticale ? std::max(bordo, q.x) : std::min(bordo, q.y);
                    ASSERT_FALSE(verticali.empty() || orizzontali.empty());
                    EXPECT_NEAR(verticale ? verticali.back() : orizzontali.front(), bordo, 1);
                    // The ruler: its long ticks carry the values.
                    const std::vector<const CanvasItem*> valori = righello.Texts();
                    auto lunghe = [&](const CanvasItem& i) {
                        const TPoint a = i.points[0], b = i.points[1];
                        const int l = std::abs(a.x - b.x) + std::abs(a.y - b.y);
                        const double d = w_->M.DimCursore * 100;
                        return l > 0.3 * d;
                    };
                    const std::vector<double> tacche = Griglia(righello, verticale, lunghe);
                    const ScalaLetta ruler = LeggiScala(valori, verticale, tacche);
                    EXPECT_EQ(tacche.size(), 11u);
                    ControllaScala("ruler", ruler, tacche, valori, verticale, !verticale);
                    // Beside the section as the layout puts them, or on the
                    // band's far side where they would meet the diagram's.
                    if (!valori.empty()) {
                        const int a = valori.front()->align;
                        const bool vicino = verticale ? (a & TA_BOTTOM) != 0 : (a & TA_RIGHT) == TA_RIGHT;
                        (vicino ? accanto : lontano)[verticale ? 0 : 1] = true;
                    }
                    for (const ScalaLetta* s : {&lungoY, &lungoX, &ruler}) {
                        if (s->posizioni.size() >= 3) (s->UltimoPassoDiverso() ? nonDiviso : diviso) = true;
                    }
                    // No value over another, of the same scale or of two,
                    // nor over the number of a footing the section cuts; a
                    // number stays on its footing's axis.
                    std::vector<const CanvasItem*> tutti = diagramma.Texts();
                    for (const CanvasItem* t : valori) tutti.push_back(t);
                    for (const CanvasItem* t : sezione.Texts()) {
                        tutti.push_back(t);
                        const cGeometriaSup g = GeometriaFondazione(w_->M.P, std::stoi(t->text) - 1);
                        const double asse = v % 2 == 1 ? g.posizione.x : g.posizione.y;
                        EXPECT_EQ(t->points[0].x, static_cast<int>(100 * asse)) << t->text;
                        if (t->points[0].y != static_cast<int>(-100 * g.D)) ++rialzati;
                    }
                    EXPECT_EQ(TestiSovrapposti(tutti), std::vector<std::string>{});
                    if (volte == 1 && scala == 60) {
                        w_->update();
                        Salva("scale_" + caso + ".png");
                    }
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
    EXPECT_GT(rialzati, 0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(accanto[k]) << k;
        EXPECT_TRUE(lontano[k]) << k;
    }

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

}  // namespace

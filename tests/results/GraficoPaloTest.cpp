// The chart window of the pile charts and the load-settlement curves: the
// three configurations, the curves taken out of the result records, the
// working point, the direction switch, the read-out and the PDF export.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>

#include "controls/Commands.h"
#include "controls/QzGrid.h"
#include "graphics/FrmGrafica.h"
#include "core/Units.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "platform/PrintDialogs.h"
#include "results/CaricoCedimento.h"
#include "results/ComandiRisultati.h"
#include "results/TfrmChart.h"
#include "results/TfrmValoriPalo.h"
#include "support/TestImages.h"
#include "support/ResultProjects.h"
#include "support/TempDir.h"
#include "support/qt/RenderWindow.h"
#include "support/qt/GridCells.h"
#include "support/Readers.h"

namespace {

// Copies a chart series into a vector so that EXPECT_EQ can compare it and print every point.
std::vector<QPointF> Punti(const TfrmChart& w, int serie) {
    std::vector<QPointF> v;
    for (int i = 0; i < w.NumeroPunti(serie); ++i) v.push_back(w.Punto(serie, i));
    return v;
}
// Converts a curve list to the same vector form, so results of the curve functions compare
// directly with literals.
std::vector<QPointF> Punti(const LPointR& l) {
    std::vector<QPointF> v;
    for (const cPointR& p : l) v.emplace_back(p.x, p.y);
    return v;
}

// Closes and forgets the three instances after each test.
class GraficoPalo : public ::testing::Test {
protected:
    // Deleting a null slot does nothing, so tests that never open a given chart still tear down
    // cleanly.
    void TearDown() override {
        for (TfrmChart** p : {&frmChartD(), &frmChartMC(), &frmChartCC()}) delete *p;
    }
};

// A pile in two directions whose combination 1 holds the curves of the
// acceptance example and distinct head values in each direction.
std::unique_ptr<Progetto> ProgettoCurve() {
    auto p = ProgettoPaloRisultati(true);
    cWorkPalo& palo = *p->risultati.pali[0];
    RISULTATO_PALO_TERRENO& t = palo.risultatiTerreno[1];
    // Each horizontal record is a triple. The curve test turns {-1000, 7, -0.2} into the point
    // (0.2, 1000), with load and displacement negated. The repeated -1000 record collapses into
    // one point.
    t.curvaOrizzontale = {{-1000, 7, -0.2}, {-1000, 8, -0.2}, {-2000, 9, -0.5}};
    // Vertical records become (0.1, 50000) and so on, and the repeat is kept.
    t.curvaVerticale = {{0.1, -50000}, {0.1, -50000}, {0.3, -90000}};
    RISULTATO_PALO& r = palo.risultati[1];
    r.w = 0.25;
    // Node value 1 gives the head shear T = 1500, value 2 gives the axial force N = 80000 and
    // value 4 gives the displacement u = 0.01234. The working point texts are built from these.
    r.nodi.Valore(1, 0, 0) = -1500;
    r.nodi.Valore(2, 0, 0) = 80000;
    r.nodi.Valore(4, 0, 0) = -0.01234;
    // The second direction gets values that differ from direction 0. A text showing 999 or 0.5
    // would therefore show that the wrong direction was read.
    if (r.nodi.nDir > 1) {
        r.nodi.Valore(1, 1, 0) = 999;
        r.nodi.Valore(4, 1, 0) = 0.5;
    }
    return p;
}

// The print dialog answered at once: print into `pdf`, or cancel.
class RispostaStampa : public PrintServices {
public:
    // Installs itself as the program's print services and keeps the previous ones. Its lifetime
    // must therefore cover the print call, and the tests bound it with a block.
    explicit RispostaStampa(std::string pdf) : pdf_(std::move(pdf)) { prima_ = SetPrintServices(this); }
    ~RispostaStampa() override {
        // The program's printer goes back to the platform's own output.
        StampanteApplicazione().setOutputFileName(QString());
        // Puts back the services that were active before this object.
        SetPrintServices(prima_);
    }
    // Records every page range the dialog was asked for. When cancelled it returns false and
    // leaves the printer untouched; otherwise it sends the output to the PDF path.
    bool Stampa(QWidget*, QPrinter& printer, int minPage, int maxPage) override {
        chiesto.push_back({minPage, maxPage});
        if (annulla) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf_));
        return true;
    }
    // Printer setup is always declined; no test here needs it.
    bool ImpostaStampante(QWidget*, QPrinter&) override { return false; }

    bool annulla = false;
    std::vector<std::pair<int, int>> chiesto;

private:
    std::string pdf_;
    PrintServices* prima_ = nullptr;
};

// Runs a program and returns its standard output. When the program cannot start it returns an
// empty string, and avviato lets the caller tell a missing tool from empty output.
std::string Esegui(const QString& programma, const QStringList& argomenti, bool* avviato = nullptr) {
    QProcess p;
    p.start(programma, argomenti);
    const bool ok = p.waitForStarted();
    if (avviato) *avviato = ok;
    if (!ok) return {};
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
}

}  // namespace

// Before Imposta no instance shows its panel. Imposta then sets up each window by the global slot
// it occupies.
TEST_F(GraficoPalo, EachInstanceTakesItsOwnConfiguration) {
    frmChartD() = new TfrmChart(nullptr);
    frmChartMC() = new TfrmChart(nullptr);
    frmChartCC() = new TfrmChart(nullptr);
    for (TfrmChart* w : {frmChartD(), frmChartMC(), frmChartCC()}) {
        EXPECT_FALSE(w->PannelloVisibile());
        w->Imposta();
    }
    TfrmChart& d = *frmChartD();
    EXPECT_EQ(d.TitoloGrafico(), "Dominio M-N");
    EXPECT_EQ(d.TitoloAsse(false), "N");
    EXPECT_EQ(d.TitoloAsse(true), "M");
    EXPECT_EQ(d.TitoloSerie(2), "Dominio non confinato");
    EXPECT_TRUE(d.SerieAttiva(1));
    EXPECT_TRUE(d.Azione("Evidenzia punti")->isVisible());
    // On the domain chart this click switches series 1 off and keeps the title.
    d.Evidenziapunti1Click();
    EXPECT_FALSE(d.SerieAttiva(1));
    EXPECT_EQ(d.TitoloGrafico(), "Dominio M-N");

    TfrmChart& mc = *frmChartMC();
    EXPECT_EQ(mc.TitoloGrafico(), "Diagramma momento-curvatura");
    EXPECT_EQ(mc.TitoloAsse(false), "Curvatura");
    EXPECT_EQ(mc.TitoloSerie(4), "Rottura cls");
    EXPECT_FALSE(mc.SerieAttiva(2));
    EXPECT_TRUE(mc.SerieAttiva(3));
    EXPECT_FALSE(mc.PannelloVisibile());

    TfrmChart& cc = *frmChartCC();
    EXPECT_EQ(cc.TitoloGrafico(), "Diagramma carico-cedimento");
    EXPECT_EQ(cc.TitoloAsse(false), "cedimento [cm]");
    EXPECT_EQ(cc.TitoloAsse(true), "Carico  [kg]");
    EXPECT_EQ(cc.TitoloSerie(0), "Punti diagramma");
    EXPECT_TRUE(cc.PannelloVisibile());
    EXPECT_TRUE(cc.Azione("Valori numerici")->isVisible());
    EXPECT_TRUE(cc.EtichettePunti(0));
    // On the load-settlement chart the same click turns off the point labels, and the title reads
    // as horizontal.
    cc.Evidenziapunti1Click();
    EXPECT_FALSE(cc.EtichettePunti(0));
    EXPECT_EQ(cc.TitoloGrafico(), "Diagramma carico-cedimento orizzontale");
}

TEST_F(GraficoPalo, CurvesComeFromTheRecordsWithRepeatsDroppedOnlyInTheHorizontalOne) {
    auto p = ProgettoCurve();
    const cWorkPalo& palo = *p->risultati.pali[0];
    LPointR o, v;
    // Three horizontal records give the origin plus two points: (0,0), (0.2,1000), (0.5,2000).
    CurvaCaricoCedimentoOrizzontale(palo, 1, o);
    EXPECT_EQ(Punti(o), (std::vector<QPointF>{{0, 0}, {0.2, 1000}, {0.5, 2000}}));
    // The vertical curve also starts with the origin, and its repeated (0.1, 50000) stays.
    CurvaCaricoCedimentoVerticale(palo, 1, v);
    EXPECT_EQ(Punti(v), (std::vector<QPointF>{{0, 0}, {0.1, 50000}, {0.1, 50000}, {0.3, 90000}}));

    // No records, or the envelope: the lists stay untouched.
    LPointR vuota;
    // Combination 0 is emptied, so both functions find no records there.
    p->risultati.pali[0]->risultatiTerreno[0].curvaOrizzontale.clear();
    p->risultati.pali[0]->risultatiTerreno[0].curvaVerticale.clear();
    CurvaCaricoCedimentoOrizzontale(palo, 0, vuota);
    CurvaCaricoCedimentoVerticale(palo, 0, vuota);
    CurvaCaricoCedimentoVerticale(palo, -1, vuota);
    // An empty combination or the envelope (-1) adds nothing, not even the origin.
    EXPECT_TRUE(vuota.IsEmpty());
}

TEST_F(GraficoPalo, LoadSettlementWindowShowsTheWorkingPointOfThePrincipalDirection) {
    auto p = ProgettoCurve();
    // The function returns true when it filled and showed the window.
    ASSERT_TRUE(ShowDiagrammaCaricoCedimento(*p, 1, nullptr));
    TfrmChart* w = frmChartCC();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Diagramma palo");
    EXPECT_EQ(w->TitoloGrafico(), "Diagramma carico-cedimento orizzontale");
    EXPECT_EQ(w->PuntoLavoro().toStdString(),
              "T = " + FormatValue(1500, FORZA1, 2) + " " + UnitLabel(FORZA1) + "       u = " +
                  FormatValue(0.01234, LUNG2, 5) + " " + UnitLabel(LUNG2));
    // Series 0 by descending load, the working point, the working lines.
    EXPECT_EQ(Punti(*w, 0), (std::vector<QPointF>{{0.5, 2000}, {0.2, 1000}, {0, 0}}));
    // The working point is plotted as (u, T).
    EXPECT_EQ(Punti(*w, 1), (std::vector<QPointF>{{0.01234, 1500}}));
    // The working lines run from (u, 0) up to the point and then across to the load axis at x = 0.
    EXPECT_EQ(Punti(*w, 2), (std::vector<QPointF>{{0.01234, 0}, {0.01234, 1500}, {0, 1500}}));
    RenderWindow(w, "carico_cedimento.png");

    // Switching to vertical changes the title and the text to N and w. Series 0 then has four
    // points, because the vertical repeat is kept.
    w->RadioGroup1Click(1);
    EXPECT_EQ(w->TitoloGrafico(), "Diagramma carico-cedimento verticale");
    EXPECT_EQ(w->PuntoLavoro().toStdString(),
              "N = " + FormatValue(80000, FORZA1, 2) + " " + UnitLabel(FORZA1) + "       w = " +
                  FormatValue(0.25, LUNG2, 5) + " " + UnitLabel(LUNG2));
    EXPECT_EQ(w->NumeroPunti(0), 4);
    EXPECT_EQ(Punti(*w, 1), (std::vector<QPointF>{{0.25, 80000}}));

    // A second call refills the same window.
    p->risultati.pali[0]->risultati[1].w = 0.5;
    // The second call refills the same window, and the point moves to w = 0.5.
    ASSERT_TRUE(ShowDiagrammaCaricoCedimento(*p, 1, nullptr));
    EXPECT_EQ(frmChartCC(), w);
    EXPECT_EQ(Punti(*w, 1), (std::vector<QPointF>{{0.5, 80000}}));
    EXPECT_FALSE(w->ScalaLogaritmica());
    // The project option is read again at each show, so the refill turns the logarithmic axis on.
    p->opzDiagrammiPalo.scalaLogaritmica = 1;
    ASSERT_TRUE(ShowDiagrammaCaricoCedimento(*p, 1, nullptr));
    EXPECT_TRUE(w->ScalaLogaritmica());

    // A pile or combination that does not exist opens nothing.
    p->fondazioneSelezionata = 4;
    // There is no pile at index 4, so nothing opens and the call returns false.
    EXPECT_FALSE(ShowDiagrammaCaricoCedimento(*p, 1, nullptr));
}

TEST_F(GraficoPalo, ScalaLogaritmicaOfTheGraphicsWindowRedrawsTheOpenChart) {
    RegistraComandiRisultati();
    auto p = ProgettoCurve();
    p->opzDiagrammiPalo.scalaLogaritmica = 0;
    auto g = std::make_unique<TfrmGrafica>(*p);
    // Without a chart open the flag alone changes.
    g->ScalaLogaritmica->trigger();
    // With no chart open, the action only flips the project flag.
    EXPECT_EQ(p->opzDiagrammiPalo.scalaLogaritmica, 1);
    EXPECT_EQ(frmChartCC(), nullptr);
    // Flipping the flag back to 0 before opening makes the chart start on a linear axis.
    g->ScalaLogaritmica->trigger();
    ASSERT_TRUE(ShowDiagrammaCaricoCedimento(*p, 1, nullptr));
    TfrmChart* w = frmChartCC();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->ScalaLogaritmica());
    // With a chart open, each trigger flips the flag and redraws the chart to match.
    g->ScalaLogaritmica->trigger();
    EXPECT_EQ(p->opzDiagrammiPalo.scalaLogaritmica, 1);
    EXPECT_TRUE(w->ScalaLogaritmica());
    g->ScalaLogaritmica->trigger();
    EXPECT_EQ(p->opzDiagrammiPalo.scalaLogaritmica, 0);
    EXPECT_FALSE(w->ScalaLogaritmica());
    g.reset();
    // This flushes the deferred deletions started when the graphics window is destroyed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Collects the messages Qt writes to the program log while it lives.
class RegistroMessaggi {
public:
    // The handler is a capture-less lambda, as qInstallMessageHandler needs a plain function
    // pointer. That is why messages go to a static store, which is cleared here.
    RegistroMessaggi() {
        Messaggi().clear();
        prima_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            Messaggi().push_back(m);
        });
    }
    // Puts back the handler that was active before this object.
    ~RegistroMessaggi() { qInstallMessageHandler(prima_); }
    static std::vector<QString>& Messaggi() {
        static std::vector<QString> v;
        return v;
    }
    // The warnings of logarithms of loads the axis cannot draw.
    std::vector<QString> Logaritmi() const {
        std::vector<QString> v;
        for (const QString& m : Messaggi())
            if (m.contains("Logarithms", Qt::CaseInsensitive)) v.push_back(m);
        return v;
    }

private:
    QtMessageHandler prima_ = nullptr;
};

TEST_F(GraficoPalo, LogarithmicLoadAxisLeavesOutOnlyTheLoadsItCannotDraw) {
    struct Caso {
        const char* nome;
        int verticale;
        double N0;  // axial force at the head (vertical working lines)
        std::vector<QPointF> curva, punto, linee;
        double inizio;  // bottom of the logarithmic load axis
    };
    const Caso casi[] = {
        // Every curve starts at load 0; the working lines end on the axis.
        {"orizzontale", 0, 80000, {{0.5, 2000}, {0.2, 1000}}, {{0.01234, 1500}}, {{0.01234, 1500}, {0, 1500}}, 1000},
        {"verticale", 1, 80000, {{0.3, 90000}, {0.1, 50000}, {0.1, 50000}}, {{0.25, 80000}}, {{0.25, 80000}, {0, 80000}},
         10000},
        // A pile in tension: its working point has no place on the axis,
        // the curve keeps its own.
        {"trazione", 1, -80000, {{0.3, 90000}, {0.1, 50000}, {0.1, 50000}}, {}, {}, 10000},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        auto p = ProgettoCurve();
        // The head axial force is set per case; it is negative for the pile in tension.
        p->risultati.pali[0]->risultati[1].nodi.Valore(2, 0, 0) = k.N0;
        ASSERT_TRUE(ShowDiagrammaCaricoCedimento(*p, 1, nullptr));
        TfrmChart* w = frmChartCC();
        w->RadioGroup1Click(k.verticale);
        // The linear series are saved first, so that the return to linear can be checked against
        // them.
        const std::vector<QPointF> curva = Punti(*w, 0), punto = Punti(*w, 1), linee = Punti(*w, 2);
        // The log is started after the linear fill, so only warnings from drawing the logarithmic
        // axis count.
        RegistroMessaggi registro;
        w->SetScalaLogaritmica(true);
        EXPECT_EQ(Punti(*w, 0), k.curva);
        EXPECT_EQ(Punti(*w, 1), k.punto);
        EXPECT_EQ(Punti(*w, 2), k.linee);
        EXPECT_DOUBLE_EQ(w->LimitiAsseCarichi().first, k.inizio);
        // ... to the decade at or above the largest load.
        EXPECT_DOUBLE_EQ(w->LimitiAsseCarichi().second, k.inizio * 10);
        RenderWindow(w, QString("carico_cedimento_log_%1.png").arg(k.nome));
        // The direction switched on the logarithmic axis keeps the rule.
        w->RadioGroup1Click(1 - k.verticale);
        // Switching away and back refills series 0 with the log axis still on.
        w->RadioGroup1Click(k.verticale);
        EXPECT_EQ(Punti(*w, 0), k.curva);
        RenderWindow(w, QString("carico_cedimento_log_%1.png").arg(k.nome));
        EXPECT_EQ(registro.Logaritmi(), std::vector<QString>{});
        // Back on the linear axis every point is there again.
        w->SetScalaLogaritmica(false);
        EXPECT_EQ(Punti(*w, 0), curva);
        EXPECT_EQ(Punti(*w, 1), punto);
        EXPECT_EQ(Punti(*w, 2), linee);
        // On the linear axis the load range extends below zero, and below N0 when the pile is in
        // tension, as with -80000.
        EXPECT_LT(w->LimitiAsseCarichi().first, 0.0 + (k.N0 < 0 ? k.N0 : 0));
        // Each case deletes its window, so the next case's show opens a new one.
        delete frmChartCC();
    }
}

TEST_F(GraficoPalo, LogarithmicAxisOpenedWithTheOptionSetAndPointsOfOneColourEach) {
    // The chart opened with the option already set draws without a warning.
    RegistroMessaggi registro;
    auto p = ProgettoCurve();
    p->opzDiagrammiPalo.scalaLogaritmica = 1;
    ASSERT_TRUE(ShowDiagrammaCaricoCedimento(*p, 1, nullptr));
    TfrmChart* w = frmChartCC();
    EXPECT_TRUE(w->ScalaLogaritmica());
    // With the option set before opening, the first fill already leaves out the origin.
    EXPECT_EQ(Punti(*w, 0), (std::vector<QPointF>{{0.5, 2000}, {0.2, 1000}}));
    RenderWindow(w, "carico_cedimento_log_aperto.png");
    EXPECT_EQ(registro.Logaritmi(), std::vector<QString>{});
    // A series with no drawable load at all leaves the axis a decade wide.
    w->Svuota();
    // A point at load 0 cannot go on the log axis. The series stays empty and the axis falls back
    // to 1 to 10.
    w->AddPunto(3, nullptr, 1, 0);
    EXPECT_EQ(w->NumeroPunti(3), 0);
    EXPECT_EQ(w->LimitiAsseCarichi(), (std::pair<double, double>{1, 10}));
    // A point added in its own colour keeps it when points before it come
    // back on the linear axis.
    const TColor rosso = clRed;
    w->AddPunto(3, &rosso, 2, 5);
    ASSERT_EQ(w->NumeroPunti(3), 1);
    // Back on linear, the hidden (1, 0) returns ahead of the red point. The colour checks below
    // show that the colour stays with its point and not with the index.
    w->SetScalaLogaritmica(false);
    ASSERT_EQ(Punti(*w, 3), (std::vector<QPointF>{{1, 0}, {2, 5}}));
    EXPECT_EQ(w->ColorePunto(3, 1), QColor(Qt::red));
    EXPECT_NE(w->ColorePunto(3, 0), QColor(Qt::red));
    RenderWindow(w, "carico_cedimento_lineare_colori.png");
    EXPECT_EQ(registro.Logaritmi(), std::vector<QString>{});
}

TEST_F(GraficoPalo, WorkingListsUnderTwoPointsLeaveTheWorkingPointOut) {
    frmChartCC() = new TfrmChart(nullptr);
    TfrmChart& w = *frmChartCC();
    w.Imposta();
    LPointR curva, uno;
    curva.AddXY(0, 0);
    curva.AddXY(1, 100);
    uno.AddXY(1, 50);
    // Both working lists hold one point, and that is fewer than two.
    w.SetCurve(curva, curva, uno, uno);
    for (int s = 0; s < 3; ++s) w.RiempiSerie(s);
    // The point series stays empty and there is no text, while series 2 still takes the single
    // stored point.
    EXPECT_EQ(w.NumeroPunti(1), 0);
    EXPECT_EQ(w.NumeroPunti(2), 1);
    EXPECT_TRUE(w.PuntoLavoro().isEmpty());
    // A working point shown before does not stay once the lists fall short.
    LPointR tre;
    tre.AddXY(1, 0);
    tre.AddXY(1, 50);
    tre.AddXY(0, 50);
    // Three-point working lists are enough for the working point text.
    w.SetCurve(curva, curva, tre, tre);
    EXPECT_FALSE(w.PuntoLavoro().isEmpty());
    // The vertical working list is then emptied. Switching to vertical must clear the text and
    // both working series.
    w.SetCurve(curva, curva, uno, LPointR());
    w.RadioGroup1Click(1);
    EXPECT_TRUE(w.PuntoLavoro().isEmpty());
    EXPECT_EQ(w.NumeroPunti(1), 0);
    EXPECT_EQ(w.NumeroPunti(2), 0);
}

TEST_F(GraficoPalo, ReadOutAppearsOnlyWhileQueryIsTicked) {
    frmChartD() = new TfrmChart(nullptr);
    TfrmChart& w = *frmChartD();
    w.Imposta();
    // Query is not yet ticked, so this click shows no read-out.
    w.Chart1ClickSeries(QPointF(12.4, 3000.6), QPoint(40, 50));
    EXPECT_FALSE(w.LetturaVisibile());
    w.Azione("Interroga")->trigger();
    w.Chart1ClickSeries(QPointF(12.4, 3000.6), QPoint(40, 50));
    EXPECT_TRUE(w.LetturaVisibile());
    // Both coordinates are formatted with 0 decimals, so 12.4 and 3000.6 appear rounded.
    EXPECT_EQ(w.Lettura().toStdString(),
              "  X: " + FormatValue(12.4, UDIM, 0) + "   Y: " + FormatValue(3000.6, UDIM, 0));
}

TEST_F(GraficoPalo, PrintGoesThroughThePrintDialogOntoOnePageAndTheCommandIsRegistered) {
    auto p = ProgettoCurve();
    ASSERT_TRUE(ShowDiagrammaCaricoCedimento(*p, 1, nullptr));
    TfrmChart* w = frmChartCC();
    ASSERT_NE(w->Azione("Esporta pdf diagramma"), nullptr);
    TempDir dir("grafico_palo");
    {
        // Cancelled: nothing printed.
        const std::string annullato = (dir.Path() / "annullato.pdf").string();
        // Cancelled: Stampa1Click returns false after asking for pages 1 to 1, and no file is
        // written.
        RispostaStampa risposta(annullato);
        risposta.annulla = true;
        EXPECT_FALSE(w->Stampa1Click());
        EXPECT_EQ(risposta.chiesto, (std::vector<std::pair<int, int>>{{1, 1}}));
        EXPECT_FALSE(QFile::exists(QString::fromStdString(annullato)));
    }
    const std::string percorso = (dir.Path() / "diagramma.pdf").string();
    {
        // The menu item asks the print dialog for one page and prints there.
        RispostaStampa risposta(percorso);
        // The menu action goes through the same dialog. When the block closes, the services and
        // the printer's output name are restored before the file is read.
        w->Azione("Esporta pdf diagramma")->trigger();
        EXPECT_EQ(risposta.chiesto, (std::vector<std::pair<int, int>>{{1, 1}}));
    }
    QFile f(QString::fromStdString(percorso));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file starts with the PDF signature.
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    bool avviato = false;
    // pdfinfo may be missing; avviato tells that apart from empty output.
    const std::string info = Esegui("pdfinfo", {QString::fromStdString(percorso)}, &avviato);
    if (avviato) {
        EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
        // Requires exactly one page.
        EXPECT_TRUE(QString::fromStdString(info).contains(QRegularExpression("Pages:\\s+1\\n"))) << info;
        // The chart itself is on the sheet: its title as text.
        const std::string testo = Esegui("pdftotext", {QString::fromStdString(percorso), "-"});
        EXPECT_NE(testo.find("Diagramma carico-cedimento"), std::string::npos) << testo;
        // Drawn inside the page's margins: paper white all round them.
        const std::string base = (dir.Path() / "foglio").string();
        // Rasterises the page at 40 dpi; -singlefile writes base plus ".png".
        Esegui("pdftoppm", {"-png", "-r", "40", "-singlefile", QString::fromStdString(percorso),
                            QString::fromStdString(base)});
        const QImage foglio(QString::fromStdString(base + ".png"));
        ASSERT_FALSE(foglio.isNull());
        foglio.save(QString::fromStdString((CartellaImmagini() / "grafico_stampa.png").string()));
        int dentro = 0, fuori = 0;
        for (int y = 0; y < foglio.height(); ++y)
            for (int x = 0; x < foglio.width(); ++x) {
                // A grey level above 250 counts as paper white.
                const bool bianco = qGray(foglio.pixel(x, y)) > 250;
                // The margins are the outer 13% on each side and 18% at top and bottom. Some
                // drawing (over 500 pixels) must be inside, and none in the margins.
                const bool margine = x < foglio.width() * 13 / 100 || x > foglio.width() * 87 / 100 ||
                                     y < foglio.height() * 18 / 100 || y > foglio.height() * 82 / 100;
                if (!bianco) ++(margine ? fuori : dentro);
            }
        EXPECT_GT(dentro, 500);
        EXPECT_EQ(fuori, 0);
    } else {
        // A missing tool fails the test rather than skipping it.
        ADD_FAILURE() << "pdfinfo (poppler-utils) non installato";
    }

    RegistraComandiRisultati();
    // Registration adds the command by this exact name, which the graphics window test runs.
    EXPECT_TRUE(Comandi().Registrato("Diagramma carico-cedimento V"));
}

namespace {
// Asks the grid's cell-load callback for the raw value, so numbers compare without the display
// formatting.
double Valore(QzGrid* g, int col, int row) {
    QVariant v;
    g->OnCellLoaded(g, col, row, v);
    return v.toDouble();
}
}  // namespace

TEST_F(GraficoPalo, NumericValuesShowTheCurveOfTheDirectionShownAndKeepIt) {
    auto p = ProgettoCurve();
    ASSERT_TRUE(ShowDiagrammaCaricoCedimento(*p, 1, nullptr));
    TfrmChart* w = frmChartCC();
    w->show();
    // "Verticale" pressed on the radio group.
    QRadioButton* v = nullptr;
    for (QRadioButton* r : w->findChildren<QRadioButton*>())
        if (r->text() == "Verticale") v = r;
    ASSERT_NE(v, nullptr);
    // A real click on the radio button switches the chart to vertical.
    QTest::mouseClick(v, Qt::LeftButton);
    EXPECT_EQ(w->Verticale(), 1);
    EXPECT_EQ(w->TitoloGrafico(), "Diagramma carico-cedimento verticale");

    QPushButton* b = nullptr;
    for (QPushButton* q : w->findChildren<QPushButton*>())
        if (q->text() == "Valori numerici >> ") b = q;
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
    TfrmValueDiaCedPalo* t = frmValueDiaCedPalo();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), "Diagramma carico-cedimento verticale");
    QzGrid* g = t->QzGrid1;
    // The rows follow the vertical curve: (0,0), (0.1,50000), (0.1,50000), (0.3,90000). Row 2
    // column 3 is 0.1 and row 4 column 2 is 90000.
    ASSERT_EQ(g->DataRowCount(), 4);  // (0, 0) and the three stored points, repeats kept
    EXPECT_EQ(g->Column(1).header, "N");
    EXPECT_EQ(g->Column(3).decimals, 5);
    EXPECT_EQ(g->Column(2).headerFont.size, 9);
    EXPECT_EQ(g->Column(2).textFont.size, 8);
    EXPECT_EQ(Cella(g, 1, 2), "2");
    EXPECT_DOUBLE_EQ(Valore(g, 2, 4), 90000);
    EXPECT_DOUBLE_EQ(Valore(g, 3, 2), 0.1);
    RenderWindow(t, "valori_carico_cedimento.png");

    // Back to the horizontal curve: the open table keeps its curve, the menu item only shows it.
    w->RadioGroup1Click(0);
    // The horizontal curve would have three rows, so four here shows the table kept its vertical
    // data.
    w->Azione("Valori numerici")->trigger();
    EXPECT_EQ(frmValueDiaCedPalo(), t);
    EXPECT_EQ(g->DataRowCount(), 4);

    // Closing the chart closes its table.
    w->close();
    // The chart and its table go once their deferred deletions run, and both slots read null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmValueDiaCedPalo(), nullptr);
    EXPECT_EQ(frmChartCC(), nullptr);
}

TEST_F(GraficoPalo, TheGraphicsWindowButtonLeavesTheEnvelopeAndRefillsTheOneChart) {
    RegistraComandiRisultati();
    auto p = ProgettoCurve();
    // Combination 0 gets one horizontal record, which becomes (0.3, 3000) after the origin.
    p->risultati.pali[0]->risultatiTerreno[0].curvaOrizzontale = {{-3000, 0, -0.3}};
    auto* g = new TfrmGrafica(*p);
    g->M.Zoom.Vista = 21;
    g->btInviluppo->setChecked(true);
    g->M.Inviluppo = 1;
    g->M.Combinazione = -1;
    // Running the command leaves the envelope: combination 0, Inviluppo cleared, the button
    // unchecked and the combination label updated.
    ASSERT_TRUE(EseguiComando("Diagramma carico-cedimento V", g));
    EXPECT_EQ(g->M.Combinazione, 0);
    EXPECT_EQ(g->M.Inviluppo, 0);
    EXPECT_FALSE(g->btInviluppo->isChecked());
    EXPECT_EQ(g->PC->text().toStdString(), g->M.TestoCombinazione());
    TfrmChart* w = frmChartCC();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Punti(*w, 0), (std::vector<QPointF>{{0.3, 3000}, {0, 0}}));

    g->M.Combinazione = 1;
    // A second run with combination 1 refills the same chart with that curve.
    ASSERT_TRUE(EseguiComando("Diagramma carico-cedimento V", g));
    EXPECT_EQ(frmChartCC(), w);
    EXPECT_EQ(Punti(*w, 0), (std::vector<QPointF>{{0.5, 2000}, {0.2, 1000}, {0, 0}}));
    delete g;
    EXPECT_EQ(frmChartCC(), nullptr);  // owned by the graphics window
}

TEST_F(GraficoPalo, ExportedPdfHasOnePageForPdfinfo) {
    auto p = ProgettoCurve();
    ASSERT_TRUE(ShowDiagrammaCaricoCedimento(*p, 1, nullptr));
    TempDir dir("grafico_palo_info");
    const std::string percorso = (dir.Path() / "carico.pdf").string();
    // Exports directly to a file, with no print dialog.
    ASSERT_TRUE(frmChartCC()->EsportaPdf(percorso));
    RICHIEDI_LETTORE(MotivoSenzaPoppler());
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(percorso)});
    ASSERT_TRUE(info.waitForStarted());
    ASSERT_TRUE(info.waitForFinished());
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_EQ(info.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression("Pages:\\s+1\\n"))) << out.toStdString();
}

TEST_F(GraficoPalo, WorkingPointTextsWhileTheDiagramsShowTheSecondDirection) {
    auto p = ProgettoCurve();
    // The diagrams show direction 1, but the texts below still give 1500 and 0.01234 from
    // direction 0, not 999 or 0.5.
    p->opzDiagrammiPalo.direzione = 1;
    ASSERT_TRUE(ShowDiagrammaCaricoCedimento(*p, 1, nullptr));
    TfrmChart* w = frmChartCC();
    EXPECT_EQ(w->PuntoLavoro().toStdString(), "T = 1500.00 [kg]       u = 0.01234 [cm]");
    // The vertical working lines keep the sign of the axial force.
    p->risultati.pali[0]->risultati[1].nodi.Valore(2, 0, 0) = -80000;
    ASSERT_TRUE(ShowDiagrammaCaricoCedimento(*p, 1, nullptr));
    w->RadioGroup1Click(1);
    EXPECT_EQ(w->PuntoLavoro().toStdString(), "N = -80000.00 [kg]       w = 0.25000 [cm]");
    // With N = -80000 the lines go down to -80000 instead of up.
    EXPECT_EQ(Punti(*w, 2), (std::vector<QPointF>{{0.25, 0}, {0.25, -80000}, {0, -80000}}));
    EXPECT_EQ(Punti(*w, 0).front(), QPointF(0.3, 90000));  // the curve itself in absolute values
}

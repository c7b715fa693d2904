// Repainting the graphics window: DrawVista of a fitted view onto a
// 1600 x 1000 image through the Qt canvas and the drawing device, as the
// window's paint does. The plan of 200 footings (a 20 x 10 grid), the
// section across 40 strata, a design chart (the view says so when no
// chart painter drew anything), and the stress bulb of view 15.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "compute/StressProfiles.h"
#include "drawings/StressBulb.h"
#include "drawings/StressViews.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/QzDxf.h"
#include "graphics/VisteGrafica.h"
#include "model/Project.h"
#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"

#include "TensioniBench.h"

namespace {

constexpr int Larghezza = 1600, Altezza = 1000;

std::unique_ptr<Progetto> Base(int strati) {
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, MODO_SUPERFICIALI, 1);
    // strati layers 0.5 m thick under every column.
    STRATO s = p->strati[0];
    p->strati.Clear();
    p->puntiStrati.Clear();
    for (auto& c : p->colonne) c.quote.clear();
    for (int k = 0; k < strati; ++k) {
        p->strati.Add(s);
        // One point per stratum, keeping the two lists in step.
        p->puntiStrati.Add(cPointR(1e10, 1e10));
        for (auto& c : p->colonne) c.quote.push_back(-0.5 * (k + 1));
    }
    // Recomputed after the levels change; the footings are then emptied so callers add their own.
    AggiornaPianiStrati(*p);
    p->fondazioni.clear();
    return p;
}

// A grid of nx by ny footings, 4 m apart in x and 5 m in y. Where (i + j) % 3 == 0 the footing is
// circular with L = B = 2. Names count from 1 row by row: j = 1, i = 2, nx = 20 gives "Plinto 23".
void AggiungiPlinti(Progetto& p, int nx, int ny) {
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            cGeometriaSup f;
            f.forma = (i + j) % 3 == 0 ? FORMA_CIRCOLARE : FORMA_RETTANGOLARE;
            f.posizione = cPointR(4.0 * i, 5.0 * j);
            f.B = 2.0;
            f.L = f.forma == FORMA_CIRCOLARE ? 2.0 : 2.5;
            f.D = 1.0;
            f.nome.Set("Plinto " + std::to_string(j * nx + i + 1));
            p.fondazioni.push_back(f);
        }
    // Keeps the stored count equal to the vector's size.
    p.datiProgetto.nFondazioni = static_cast<int32_t>(p.fondazioni.size());
}

// Each iteration repaints from a white image with a new painter, canvas, mapping and device, so
// setup is timed along with DrawVista. painter.end() comes before the image bits are touched.
void Ridisegna(benchmark::State& state, ModelloGrafica& m) {
    QImage img(Larghezza, Altezza, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter painter(&img);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QtCanvas canvas(&painter);
        m.SetMapping(canvas, Larghezza, Altezza, 0, 0);
        QZ_Dxf dev(&canvas);
        DrawVista(m, &dev);
        painter.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}

void BM_PiantaDuecentoPlinti(benchmark::State& state) {
    auto p = Base(1);
    AggiungiPlinti(*p, 20, 10);
    // Global graphics state is reset and the views registered before the model is built; every
    // benchmark below keeps this order.
    ResetStatoGrafica();
    RegistraVisteGrafica();
    ModelloGrafica m(*p);
    m.Costruisci();
    m.VistaPianta();
    Ridisegna(state, m);
    state.counters["plinti"] = static_cast<double>(p->fondazioni.size());
}
BENCHMARK(BM_PiantaDuecentoPlinti)->Unit(benchmark::kMillisecond);

void BM_SezioneQuarantaStrati(benchmark::State& state) {
    auto p = Base(40);
    AggiungiPlinti(*p, 5, 1);
    ResetStatoGrafica();
    RegistraVisteGrafica();
    ModelloGrafica m(*p);
    m.Costruisci();
    m.SottoVista(3);
    // The section point and phase are set on the view state before ComputeViewExtents, so the
    // extents include the section.
    StatoVista().PuntoSezione = cPointR(8, 0);
    StatoVista().FaseSezione = 1;
    m.ComputeViewExtents();
    Ridisegna(state, m);
    state.counters["strati"] = p->strati.Count();
}
BENCHMARK(BM_SezioneQuarantaStrati)->Unit(benchmark::kMillisecond);

void BM_Abaco(benchmark::State& state) {
    auto p = Base(1);
    AggiungiPlinti(*p, 1, 1);
    p->datiProgetto.analisiEseguita = 1;
    p->opzPortanza.calcoloPortanza = 1;
    OPZABACHI& a = p->opzAbachi;
    a.calcola = 1;
    // Ten intervals on every axis of the chart.
    a.intervalliB = a.intervalliL = a.intervalliD = a.intervalliLSuB = a.intervalliN = 10;
    p->risultati.abachi.Alloca(a, true, false);
    for (size_t j = 0; j < p->risultati.abachi.griglie[0].size(); ++j)
        for (size_t i = 0; i < p->risultati.abachi.griglie[0][j].size(); ++i)
            p->risultati.abachi.griglie[0][j][i] = cPointR(1.0 + 0.2 * i, 2.0 + 0.5 * j + 0.3 * i);
    ResetStatoGrafica();
    RegistraVisteGrafica();
    ModelloGrafica m(*p);
    m.Costruisci();
    m.Abachi();
    // The chart painter may be unset; then the view has nothing to draw.
    if (Pittori().creaAbaco) Pittori().creaAbaco(m);
    Ridisegna(state, m);
    // Whether a chart painter drew anything at all.
    RecordingCanvas prova;
    QZ_Dxf dev(&prova);
    DrawVista(m, &dev);
    state.counters["primitive"] = static_cast<double>(prova.items.size());
    if (prova.items.empty()) state.SetLabel("no chart painter: empty view");
}
BENCHMARK(BM_Abaco)->Unit(benchmark::kMillisecond);

// View 15: the soil section X-X across ten loaded footings with the contour
// lines of the stress bulb at its default size (computed once, replayed by
// every paint).
void BM_BulboSezione(benchmark::State& state) {
    // Three strata and ten footings (5 x 2), each with a vertical load of 80,000 in the single
    // combination.
    auto p = Base(3);
    AggiungiPlinti(*p, 5, 2);
    CombinazioneUnicaBench(*p);
    for (auto& f : p->fondazioni) {
        cCarico k;
        k.Init();
        k.N = 80000;
        k.CalcolaRisultanti();
        f.carichi.Add(k);
    }
    p->opzBulbo.Init();
    ResetStatoGrafica();
    RegistraVisteGrafica();
    // The stress views and the bulb need registering as well, after the base graphics views.
    RegistraVisteTensioni();
    RegistraBulbo();
    ModelloGrafica m(*p);
    m.Costruisci();
    m.VistaCoppia(15);
    StatoVisteTensioni& st = StatoTensioniCorrente();
    // Fills the view ranges; the section point takes its depth from entry 2, the same value
    // SezioneBulboBench uses for zt.
    LimitiTensione(*p, st);
    StatoVista().PuntoSezione3D = cPoint3D(8, 5, st.LimitiVistaTensioni[2].x);
    StatoVista().FaseSezione = 1;
    m.ComputeViewExtents();
    // The bulb grid is computed once here, outside the timed loop, so each paint only draws what
    // it holds.
    ComputeGrigliaBulbo(m);
    Ridisegna(state, m);
    RecordingCanvas prova;
    QZ_Dxf dev(&prova);
    DrawVista(m, &dev);
    state.counters["primitive"] = static_cast<double>(prova.items.size());
}
BENCHMARK(BM_BulboSezione)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is constructed, since the application picks its platform then.
    // This lets QImage and QPainter run with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

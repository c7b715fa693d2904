// What another program's windows cost the program: the processor time the
// program spends while a window of another program is moved and raised
// 1,000 times on a real desktop (a virtual X server and a window manager of
// the benchmark's own, as the desktop tests start them), with the program's
// main window, a window and a tool window kept on top on the screen, and a
// dialog of a dialog running over the main window, or no modal window; the
// same with the window rules not installed (no stacking watcher), as a
// baseline. Each figure is the program's processor time per 1,000 changes
// (the other program's own time left out).
//
//   build/bench/bench_platform_stacking [--gestore=openbox|xfwm4|icewm|fluxbox|metacity]
//
// The benchmarks without the rules run first: once installed, the rules stay
// for the program's life.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

#include "DesktopTest.h"
#include "Scrivania.h"
#include "platform/ActiveWindow.h"
#include "platform/WindowPlacement.h"

std::string& ScrivaniaMancante() {
    static std::string motivo;
    return motivo;
}

namespace {

constexpr int kCambi = 1000;

double Secondi(clockid_t orologio) {
    timespec t{};
    clock_gettime(orologio, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Another program: a window of its own on a connection of its own, moved to
// and fro and raised, one change at a time as a hand dragging it makes them.
// Its processor time is its own, told apart from the program's.
class AltroProgramma {
public:
    AltroProgramma() {
        c_ = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* schermo = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        w_ = xcb_generate_id(c_);
        const uint32_t sfondo = schermo->white_pixel;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w_, schermo->root, kAltro.x(), kAltro.y(),
                          static_cast<uint16_t>(kAltro.width()), static_cast<uint16_t>(kAltro.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, schermo->root_visual, XCB_CW_BACK_PIXEL, &sfondo);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(std::strlen(kTitoloAltro)), kTitoloAltro);
        xcb_map_window(c_, w_);
        xcb_flush(c_);
    }
    ~AltroProgramma() { xcb_disconnect(c_); }
    IdFinestra Id() const { return w_; }
    // The changes, each once the server has done the one before, a
    // millisecond apart; the processor time they took here.
    double Muovi(int quante) {
        double tempo = 0;
        std::thread t([&] {
            clockid_t proprio;
            pthread_getcpuclockid(pthread_self(), &proprio);
            const double inizio = Secondi(proprio);
            for (int i = 0; i < quante; ++i) {
                const uint32_t x = static_cast<uint32_t>(kAltro.x() + (i % 50) * 2);
                if (i % 2 == 0) {
                    xcb_configure_window(c_, w_, XCB_CONFIG_WINDOW_X, &x);
                } else {
                    const uint32_t sopra = XCB_STACK_MODE_ABOVE;
                    xcb_configure_window(c_, w_, XCB_CONFIG_WINDOW_STACK_MODE, &sopra);
                }
                free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            tempo = Secondi(proprio) - inizio;
            fine_ = true;
        });
        // The program answers meanwhile, as it does for the user.
        (void)QTest::qWaitFor([&] { return fine_.load(); }, 600000);
        t.join();
        fine_ = false;
        return tempo;
    }

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t w_ = 0;
    std::atomic<bool> fine_{false};
};

// The program's windows: the main window, a window and a tool window kept on
// top over it, and, with `modali`, a dialog of a dialog over the main window.
struct Finestre {
    explicit Finestre(bool modali) {
        principale.setWindowTitle("Quarn Sistemi * ZORQ 16.0");
        principale.move(kPrincipale.topLeft());
        principale.resize(kPrincipale.size());
        auto* sopra = new QWidget(&principale, Qt::Window | Qt::WindowStaysOnTopHint);
        sopra->setWindowTitle("Risultati portanza");
        sopra->move(kSempreSopra.topLeft());
        sopra->resize(kSempreSopra.size());
        auto* strumento = new QWidget(&principale, Qt::Tool | Qt::WindowStaysOnTopHint);
        strumento->setWindowTitle("Dettagli combinazione");
        strumento->move(kStrumento.topLeft());
        strumento->resize(kStrumento.size());
        principale.show();
        sopra->show();
        strumento->show();
        if (modali) {
            QWidget* sotto = &principale;
            for (const char* titolo : {"Opzioni Analisi", "Opzioni calcolo portanza"}) {
                auto* d = new QDialog(sotto);
                d->setWindowTitle(titolo);
                d->resize(320, 160);
                d->setWindowModality(Qt::ApplicationModal);
                d->show();
                sotto = d;
            }
        }
    }
    QWidget principale;
};

void Cambi(benchmark::State& state, bool regole, bool modali) {
    if (!ScrivaniaMancante().empty()) {
        state.SkipWithError(ScrivaniaMancante().c_str());
        return;
    }
    static bool installate = false;
    if (!regole && installate) {
        state.SkipWithError("the window rules are installed already: run this one first or alone");
        return;
    }
    if (regole && !installate) {
        InstallaPosizionamentoFinestre();
        InstallaFuocoNuoveFinestre();
        InstallaModaliSopraOgniFinestra();
        installate = true;
    }
    Scrivania s;
    AltroProgramma altro;
    auto finestre = std::make_unique<Finestre>(modali);
    if (!QTest::qWaitFor(
            [&] {
                return s.Posto(altro.Id()) >= 0 &&
                       s.Posto(static_cast<IdFinestra>(finestre->principale.windowHandle()->winId())) >= 0;
            },
            kAvvioMs)) {
        state.SkipWithError("the windows did not come on the screen");
        return;
    }
    s.Quieta();
    if (modali && !QApplication::activeModalWidget()) {
        state.SkipWithError("the dialogs did not open");
        return;
    }
    for (auto _ : state) {
        const double prima = Secondi(CLOCK_PROCESS_CPUTIME_ID);
        const double suo = altro.Muovi(kCambi);
        // What the last changes brought is answered too (the program at
        // rest meanwhile: no reading of the desktop's here).
        QTest::qWait(500);
        state.SetIterationTime(Secondi(CLOCK_PROCESS_CPUTIME_ID) - prima - suo);
    }
    state.counters["cambi"] = kCambi;
    finestre.reset();
    s.Quieta();
}

void SenzaRegoleSenzaModali(benchmark::State& state) { Cambi(state, false, false); }
void SenzaRegoleConModali(benchmark::State& state) { Cambi(state, false, true); }
void ConRegoleSenzaModali(benchmark::State& state) { Cambi(state, true, false); }
void ConRegoleConModali(benchmark::State& state) { Cambi(state, true, true); }

}  // namespace

// Registered in this order: without the rules first.
BENCHMARK(SenzaRegoleSenzaModali)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(SenzaRegoleConModali)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ConRegoleSenzaModali)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ConRegoleConModali)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    std::string gestore = "openbox";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gestore=", 10) == 0) gestore = argv[i] + 10;
    ScrivaniaMancante() = AvviaScrivania(gestore);
    if (!ScrivaniaMancante().empty()) std::cerr << "no desktop: " << ScrivaniaMancante() << "\n";
    qputenv("QT_QPA_PLATFORM", ScrivaniaMancante().empty() ? "xcb" : "offscreen");
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    FermaScrivania();
    return 0;
}

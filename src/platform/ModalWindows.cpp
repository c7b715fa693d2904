#include "platform/ModalWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/WindowManagerHints.h"
#include "platform/WindowRelations.h"

namespace {

bool ProgrammaAttivo() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

// The window the modal window `w`, about to show, is opened over: the modal
// window that runs (the innermost), unless `w` comes from a window of that
// one; otherwise the window of its parent (null: none).
QWidget* ApertaSopra(const QWidget* w) {
    QWidget* sotto = FinestraSotto(w);
    QWidget* modale = QApplication::activeModalWidget();
    if (modale && modale != w && modale->isVisible() && !(sotto && DentroModale(sotto, modale))) return modale;
    return sotto;
}

// Every modal window the program shows is tied to the window it was opened
// over, goes above it and takes the keyboard.
class Sollevamento : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // Shown by the program, not back from minimised: its native window
        // exists, not yet on the screen, so the window manager reads the tie
        // as it maps it.
        QWidget* w = FinestraDelProgramma(o, e, QEvent::Show);
        if (!w || !Modale(w) || !Decorata(w) || w->testAttribute(Qt::WA_DontShowOnScreen)) return false;
        const QWidget* sotto = ApertaSopra(w);
        LegaPrimaDellaMappa(w->windowHandle(), sotto ? sotto->windowHandle() : nullptr);
        w->raise();
        w->activateWindow();
        return false;
    }
};

// The keyboard and the front back to the window a modal window was opened
// over, when the user answered it in the program (not when it closes while
// the user works elsewhere). Given once the window manager has seen the
// modal window go and handed the keyboard on itself (to the window at the
// top of the program, or to the one used last, another program too): asked
// earlier, it would be undone by the manager's own choice. That is the first
// time the keyboard goes to a window other than the one that went (which may
// still get it on its way out), or a moment without one.
class RestituzioneTastiera : public QObject {
public:
    explicit RestituzioneTastiera(const QWidget* andata)
        : QObject(qApp), andata_(andata->windowHandle()), aperta_(FinestraSotto(andata)) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* ora) {
            if (!ora || ora != andata_) Restituisci();
        }, Qt::QueuedConnection);
        QTimer::singleShot(kAttesaMs, this, &RestituzioneTastiera::Restituisci);
    }

private:
    static constexpr int kAttesaMs = 150;
    void Restituisci() {
        if (fatta_) return;
        fatta_ = true;
        deleteLater();
        QWidget* modale = QApplication::activeModalWidget();
        QWidget* dove = aperta_ && aperta_->isVisible() && !aperta_->isMinimized() ? aperta_.data() : modale;
        // Still blocked by a modal window: that one has it.
        if (dove && modale && !DentroModale(dove, modale)) dove = modale;
        if (!dove) return;
        dove->raise();
        dove->activateWindow();
    }
    QPointer<QWindow> andata_;
    QPointer<QWidget> aperta_;
    bool fatta_ = false;
};

void RestituisciTastiera(const QWidget* w) {
    if (!ProgrammaAttivo() || w->testAttribute(Qt::WA_ShowWithoutActivating)) return;
    new RestituzioneTastiera(w);
}

// A modal window that goes: shown again without a modal run, it is tied to
// the window it belongs to; and the keyboard goes back.
class AllaChiusura : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // Hidden by the program, not minimised.
        QWidget* w = FinestraDelProgramma(o, e, QEvent::Hide);
        if (!w || !Modale(w) || !Decorata(w) || w->testAttribute(Qt::WA_DontShowOnScreen)) return false;
        const QWidget* sua = FinestraSotto(w);
        LegaA(w->windowHandle(), sua ? sua->windowHandle() : nullptr);
        RestituisciTastiera(w);
        return false;
    }
};

// The top-level window of the program whose native window is `w`, or null.
QWidget* DiFinestra(const QWindow* w) {
    for (QWidget* x : QApplication::topLevelWidgets())
        if (x->windowHandle() == w) return x;
    return nullptr;
}

// A window a modal window blocks that stands above it (a click on it raised
// by the window manager, Alt+Tab or the task bar picking it, the manager's
// own focus history, a manager that raises a window with the window it
// belongs to and that one's other windows): the modal windows that run come
// forward, the outermost first, once the stacking says so. Only while the
// user is in the program: another program the user picks stays in front.
// A manager that puts the blocked window back above them every time is
// given up on for a while after a few tries in a row, rather than raised
// against without end.
class ModaliDavanti : public QObject {
public:
    using QObject::QObject;
    // Looks at the stacking now.
    void Guarda() {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || !modale->isVisible() || modale->isMinimized() || !Modale(modale)) return;
        // The modal windows that run, from the outermost.
        std::vector<QWidget*> catena;
        for (QWidget* m = modale; m && Modale(m) && m->isVisible();
             m = m->windowHandle() ? DiFinestra(m->windowHandle()->transientParent()) : nullptr)
            catena.insert(catena.begin(), m);
        if (!Coperta(catena, modale)) {
            // In front: the manager kept what was asked of it.
            volte_ = 0;
            return;
        }
        if (TastieraAlProgramma() == false || volte_ >= kVolteAlPiu) return;
        // Nor more than a user's actions could ask for in a while, whatever
        // the manager shows in between.
        if (!periodo_.isValid() || periodo_.elapsed() > kPausaMs) {
            periodo_.start();
            nelPeriodo_ = 0;
        }
        if (nelPeriodo_ >= kNelPeriodoAlPiu) return;
        ++nelPeriodo_;
        if (++volte_ == kVolteAlPiu) QTimer::singleShot(kPausaMs, this, [this] { volte_ = 0; });
        for (QWidget* m : catena) m->raise();
    }

private:
    static constexpr int kVolteAlPiu = 4;
    static constexpr int kNelPeriodoAlPiu = 12;
    static constexpr int kPausaMs = 2000;
    // Whether a window of the program on the screen that `modale` blocks,
    // other than the modal windows of `catena`, stands above it, the modal
    // window with the keyboard (the stacking read once for all of them). (A
    // manager that raises a window with the window it belongs to and all of
    // that one's windows may leave one of them above an outer dialog of the
    // chain, as it does a plain Qt program's; the one the user answers stays
    // in front.)
    static bool Coperta(const std::vector<QWidget*>& catena, QWidget* modale) {
        std::vector<const QWindow*> finestre{modale->windowHandle()};
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->isMinimized() || !Decorata(w) || !w->windowHandle() ||
                DentroModale(w, modale) || std::find(catena.begin(), catena.end(), w) != catena.end())
                continue;
            finestre.push_back(w->windowHandle());
        }
        if (finestre.size() < 2) return false;
        const std::optional<std::vector<int>> posti = PostiNellaPila(finestre);
        if (!posti || posti->front() < 0) return false;
        return std::any_of(posti->begin() + 1, posti->end(), [&](int p) { return p > posti->front(); });
    }
    int volte_ = 0;  // tries in a row the manager undid
    QElapsedTimer periodo_;
    int nelPeriodo_ = 0;
};

}  // namespace

void InstallaSollevamentoModali() {
    InstallaUnaVolta<Sollevamento, AllaChiusura>();
    static QPointer<ModaliDavanti> davanti;
    if (davanti || !QCoreApplication::instance()) return;
    davanti = new ModaliDavanti(QCoreApplication::instance());
    // Every change of the stacking of the program's windows or of the window
    // with the keyboard (a click on a blocked window that the manager raises
    // among them), while a modal window runs.
    auto guarda = [] {
        if (davanti) davanti->Guarda();
    };
    InstallaCambioPila(guarda, [] { return QApplication::activeModalWidget() != nullptr; });
}

#include "platform/ModalWindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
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

// A click on a window a modal window blocks, which the window manager may
// raise: the modal window must stand above it. Where the manager raised it
// above the modal window (one that raises a window with the window it
// belongs to and that one's other windows, the clicked one last, puts a
// window kept on top above the dialog of a dialog), the modal windows that
// run come forward, the outermost first; otherwise nothing moves.
void AvantiIModali(QWindow* cliccata) {
    QWidget* modale = QApplication::activeModalWidget();
    QWidget* w = DiFinestra(cliccata);
    if (!modale || !w || DentroModale(w, modale) || SopraDi(cliccata, modale->windowHandle()) != true) return;
    std::vector<QWidget*> catena;
    for (QWidget* m = modale; m && Modale(m) && m->isVisible();
         m = m->windowHandle() ? DiFinestra(m->windowHandle()->transientParent()) : nullptr)
        catena.insert(catena.begin(), m);
    for (QWidget* m : catena) m->raise();
}

}  // namespace

void InstallaSollevamentoModali() {
    InstallaUnaVolta<Sollevamento, AllaChiusura>();
    InstallaClicDellUtente(AvantiIModali);
}

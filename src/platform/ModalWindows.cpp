#include "platform/ModalWindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/WindowManagerHints.h"
#include "platform/WindowRelations.h"

namespace {

// On a modal window while it runs: whether the flag that keeps it on top
// was added for the run (false: the window is kept on top of its own).
constexpr const char* kSopraAggiunto = "zorqSopraPerModale";
// Whether it is the first of its run (no other modal window ran when it
// showed): that one belongs to the program as a whole while the program is
// active, the others to the one before them.
constexpr const char* kPrima = "zorqPrimaModale";
// Whether its run started over a window kept on top: then it stays on top
// also while the user works in another program.
constexpr const char* kSuFinestraSopra = "zorqModaleSuFinestraSopra";

std::vector<QPointer<QWidget>>& InCorso() {
    static std::vector<QPointer<QWidget>> finestre;
    return finestre;
}

// Off the list of the running ones (and any gone meanwhile).
void Togli(const QWidget* w) {
    auto& v = InCorso();
    v.erase(std::remove_if(v.begin(), v.end(), [w](const QPointer<QWidget>& x) { return !x || x == w; }), v.end());
}

// The last modal window still running, other than `tranne`.
QWidget* UltimaInCorso(const QWidget* tranne) {
    auto& v = InCorso();
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if (*it && *it != tranne && (*it)->isVisible()) return it->data();
    return nullptr;
}

bool ProgrammaAttivo() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

// Kept on top by the window manager, or not. Flags changed on the widget
// would make its native window anew in the middle of showing it: the native
// window takes the flag, the widget is told.
void TieniSopra(QWidget* w, bool sopra) {
    QWindow* nativa = w->windowHandle();
    if (!nativa || nativa->flags().testFlag(Qt::WindowStaysOnTopHint) == sopra) return;
    w->overrideWindowFlags(sopra ? w->windowFlags() | Qt::WindowStaysOnTopHint
                                 : w->windowFlags() & ~Qt::WindowStaysOnTopHint);
    nativa->setFlags(sopra ? nativa->flags() | Qt::WindowStaysOnTopHint
                           : nativa->flags() & ~Qt::WindowStaysOnTopHint);
}

// Whether `w` is a window kept on top of its own (not for a modal run).
bool SempreSopra(const QWidget* w) {
    return w && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !w->property(kSopraAggiunto).toBool();
}

// The place of a running modal window while the program is active or not.
// Active: above every window and tied to the program (the first of the run)
// or to the one before it. Not active: the first of the run tied to the
// window it was opened over and, unless that is kept on top, no longer on
// top, so it goes behind the program the user works in; the others follow
// the first. The tie goes first when it leaves the top, last when it comes
// on top: the manager restacks it once, where it belongs. The manager
// forgets the tie of a window to one whose own tie changed: the others of
// the run are told theirs again.
void Colloca(QWidget* w, bool attivo) {
    QWindow* nativa = w->windowHandle();
    if (!nativa) return;
    const bool prima = w->property(kPrima).toBool();
    const bool sopra = attivo || w->property(kSuFinestraSopra).toBool() || !w->property(kSopraAggiunto).toBool();
    if (!prima) {
        TieniSopra(w, sopra);
        LegaA(nativa, nativa->transientParent());
    } else if (attivo) {
        TieniSopra(w, true);
        LegaAlProgramma(nativa);
    } else {
        QWidget* aperta = FinestraSotto(w);
        LegaA(nativa, aperta && aperta->isVisible() ? aperta->windowHandle() : nullptr);
        TieniSopra(w, sopra);
    }
}

// ---- lifting: a modal window as it shows, and while it runs ----------------

// Every modal window the program shows goes above every window of the program
// and takes the focus; the running ones follow the program as it is
// activated or left.
class Sollevamento : public QObject {
public:
    explicit Sollevamento(QObject* parent) : QObject(parent) {
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState stato) {
            const bool attivo = stato == Qt::ApplicationActive;
            const std::vector<QWidget*> modali = ModaliInCorso();
            for (QWidget* w : modali) Colloca(w, attivo);
            // Back in the program: above every window of it again, whichever
            // the manager raised on the way (once tied to the program, the
            // manager raises the window itself, not the one it was opened
            // over).
            if (attivo && !modali.empty()) modali.back()->raise();
        });
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // Shown by the program, not back from minimised.
        QWidget* w = FinestraDelProgramma(o, e, QEvent::Show);
        if (w && Modale(w) && Decorata(w) && !w->testAttribute(Qt::WA_DontShowOnScreen)) Solleva(w);
        return false;
    }

private:
    // Called as it shows: its native window exists, not yet on the screen,
    // so the window manager reads the flag and the tie as it maps it.
    static void Solleva(QWidget* w) {
        QWidget* prima = UltimaInCorso(w);
        if (!w->property(kSopraAggiunto).isValid())
            w->setProperty(kSopraAggiunto, !w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        w->setProperty(kPrima, prima == nullptr);
        w->setProperty(kSuFinestraSopra,
                       prima ? prima->property(kSuFinestraSopra).toBool() : SempreSopra(FinestraSotto(w)));
        Togli(w);
        InCorso().push_back(w);
        // Above the modal window it was opened from (a question from a
        // dialog may belong to the main window, never to be buried by the
        // dialog).
        if (prima) LegaA(w->windowHandle(), prima->windowHandle());
        Colloca(w, ProgrammaAttivo());
        w->raise();
        w->activateWindow();
    }
};

// ---- when it goes ----------------------------------------------------------

// The keyboard and the front back to the window `w` was opened over, when the
// user answered it in the program (not when it closes while the user works
// elsewhere). Once the window manager has seen it go, which may hand the
// keyboard to the window used last, another program too.
void RestituisciTastiera(const QWidget* w) {
    if (!ProgrammaAttivo() || w->testAttribute(Qt::WA_ShowWithoutActivating)) return;
    QPointer<QWidget> aperta = FinestraSotto(w);
    QTimer::singleShot(0, qApp, [aperta] {
        QWidget* modale = QApplication::activeModalWidget();
        QWidget* dove = aperta && aperta->isVisible() && !aperta->isMinimized() ? aperta.data() : modale;
        // Still blocked by a modal window: that one has it.
        if (dove && modale && !DentroModale(dove, modale)) dove = modale;
        if (!dove) return;
        dove->raise();
        dove->activateWindow();
    });
}

// A modal window that goes: shown again without a modal run, it is an
// ordinary window of the one it belongs to; and the keyboard goes back.
class AllaChiusura : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // Hidden by the program, not minimised.
        QWidget* w = FinestraDelProgramma(o, e, QEvent::Hide);
        if (!w || !w->property(kSopraAggiunto).isValid()) return false;
        const bool aggiunto = w->property(kSopraAggiunto).toBool();
        for (const char* p : {kSopraAggiunto, kPrima, kSuFinestraSopra}) w->setProperty(p, QVariant());
        Togli(w);
        if (aggiunto) TieniSopra(w, false);
        QWidget* aperta = FinestraSotto(w);
        LegaA(w->windowHandle(), aperta ? aperta->windowHandle() : nullptr);
        RestituisciTastiera(w);
        return false;
    }
};

}  // namespace

void InstallaSollevamentoModali() { InstallaUnaVolta<Sollevamento, AllaChiusura>(); }

std::vector<QWidget*> ModaliInCorso() {
    std::vector<QWidget*> v;
    for (const QPointer<QWidget>& w : InCorso())
        if (w && w->isVisible()) v.push_back(w.data());
    return v;
}

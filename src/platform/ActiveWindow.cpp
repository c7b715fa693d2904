#include "platform/ActiveWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace {
QPointer<QWidget>& Scope() {
    static QPointer<QWidget> controllo;
    return controllo;
}

// True when `finestra` is `modale` or a window opened from it (a modeless
// window owned by the dialog keeps answering while the dialog runs).
bool DentroModale(const QWidget* finestra, const QWidget* modale) {
    for (const QWidget* w = finestra; w; w = w->parentWidget())
        if (w == modale) return true;
    return false;
}
// Back from minimised, maximised still when it was.
void Ripristina(QWidget* w) {
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

// Marks a window put above every window while it runs modal: true when
// the flag that keeps it on top was added for that.
constexpr const char* kSopraPerModale = "zorqSopraPerModale";

bool Modale(const QWidget* w) { return w->isWindow() && w->windowModality() != Qt::NonModal; }

// The window a modal window is kept above by the window manager: the modal
// dialog it was opened from (the nearest one above it), so a click on that
// dialog never buries it; none otherwise: then it belongs to the program as a
// whole, not to one window, and whichever window of the program is raised (a
// click on a window it blocks raises that window), it stays above it.
QWindow* SopraA(const QWidget* w) {
    for (const QWidget* x = w->parentWidget(); x; x = x->parentWidget()) {
        x = x->window();
        if (x->isVisible() && Modale(x)) return x->windowHandle();
    }
    return nullptr;
}

// Puts a window that is showing above every window of the program and gives
// it the focus. Called as it shows: its native window exists, not yet on the
// screen, so the window manager reads the flag and the owner when it maps it.
void Alza(QWidget* w) {
    if (QWindow* nativa = w->windowHandle()) {
        const bool aggiunto = !nativa->flags().testFlag(Qt::WindowStaysOnTopHint);
        if (aggiunto) {
            // Flags changed on the widget would make its native window anew
            // in the middle of showing it: the native window takes the flag,
            // the widget is told. It lasts while the window is shown.
            w->overrideWindowFlags(w->windowFlags() | Qt::WindowStaysOnTopHint);
            nativa->setFlags(nativa->flags() | Qt::WindowStaysOnTopHint);
        }
        if (!w->property(kSopraPerModale).isValid()) w->setProperty(kSopraPerModale, aggiunto);
        nativa->setTransientParent(SopraA(w));
    }
    w->raise();
    w->activateWindow();
}

// Back from minimised by itself, once the window system has finished
// minimising it.
void RiportaIndietro(QWidget* w, bool attiva) {
    QTimer::singleShot(0, w, [w, attiva] {
        if (!w->isVisible() || !w->isMinimized()) return;
        Ripristina(w);
        w->raise();
        if (attiva) w->activateWindow();
    });
}

// A box that goes on top and takes the focus each time it shows.
class AlzaAllaComparsa : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) Alza(static_cast<QWidget*>(o));
        return false;
    }
};

// Every modal window the program shows goes above every window and takes the
// focus. A modal window or a tool window that the window manager minimises
// (the program itself never does) comes back: the program is never left
// waiting for an answer from a window out of sight, nor taken out of sight
// with a small window of its own.
class ModaliSopra : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        switch (e->type()) {
        case QEvent::WindowActivate:
            if (w->isWindow()) ultimaAttiva_ = w;
            break;
        case QEvent::Show:
            if (Modale(w) && Tipo(w) && !w->testAttribute(Qt::WA_DontShowOnScreen)) Alza(w);
            break;
        case QEvent::Hide:
            // A dialog shown again without a modal run is an ordinary window
            // of the one it belongs to.
            if (w->isWindow() && w->property(kSopraPerModale).isValid()) {
                const bool aggiunto = w->property(kSopraPerModale).toBool();
                w->setProperty(kSopraPerModale, QVariant());
                if (aggiunto) w->overrideWindowFlags(w->windowFlags() & ~Qt::WindowStaysOnTopHint);
                if (QWindow* nativa = w->windowHandle()) {
                    if (aggiunto) nativa->setFlags(nativa->flags() & ~Qt::WindowStaysOnTopHint);
                    QWidget* genitore = w->parentWidget() ? w->parentWidget()->window() : nullptr;
                    nativa->setTransientParent(genitore ? genitore->windowHandle() : nullptr);
                }
            }
            break;
        case QEvent::WindowStateChange:
            if (e->spontaneous() && w->isWindow() && w->isMinimized() && Tipo(w)) Minimizzata(w);
            break;
        default: break;
        }
        return false;
    }

private:
    static bool Tipo(const QWidget* w) {
        const Qt::WindowType tipo = w->windowType();
        return tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Tool;
    }
    void Minimizzata(QWidget* w) {
        const bool attiva = !w->testAttribute(Qt::WA_ShowWithoutActivating);
        if (Modale(w)) {
            RiportaIndietro(w, true);
            return;
        }
        if (w->windowType() != Qt::Tool) return;
        // Some window managers minimise a tool window together with the
        // window it belongs to, as they do when that window is minimised:
        // then it stays down with it, unless it was the tool window the user
        // was working in (its own minimise button gives it the focus first).
        QWidget* proprietario = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        const bool conProprietario = proprietario && proprietario->isMinimized();
        if (conProprietario && ultimaAttiva_ != w) return;
        if (conProprietario) {
            for (QWidget* x = proprietario; x; x = x->parentWidget() ? x->parentWidget()->window() : nullptr)
                RiportaIndietro(x, false);
        }
        RiportaIndietro(w, attiva);
    }
    QPointer<QWidget> ultimaAttiva_;
};

// A window the program shows takes the focus, unless a modal dialog that is
// not its own blocks it (the dialog keeps the focus then).
class FuocoAlleNuoveFinestre : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || e->spontaneous() || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || w->testAttribute(Qt::WA_ShowWithoutActivating) ||
            w->testAttribute(Qt::WA_DontShowOnScreen) || (w->windowFlags() & Qt::WindowDoesNotAcceptFocus))
            return false;
        const Qt::WindowType tipo = w->windowType();
        if (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::Tool) return false;
        if (QWidget* modale = QApplication::activeModalWidget(); modale && !DentroModale(w, modale)) return false;
        w->raise();
        w->activateWindow();
        return false;
    }
};
} // namespace

QWidget* FinestraProprietaria(QWidget* preferita) {
    QWidget* finestra = preferita ? preferita->window() : nullptr;
    if (finestra && !finestra->isVisible()) finestra = nullptr;
    if (QWidget* modale = QApplication::activeModalWidget()) {
        if (finestra && DentroModale(finestra, modale)) return finestra;
        return modale;
    }
    if (finestra) return finestra;
    if (QWidget* attiva = QApplication::activeWindow()) return attiva;
    return preferita;
}

ProprietarioMessaggi::ProprietarioMessaggi(QWidget* controllo) : precedente_(Scope().data()) { Scope() = controllo; }

ProprietarioMessaggi::~ProprietarioMessaggi() { Scope() = precedente_; }

QWidget* ProprietarioMessaggi::Corrente() { return Scope().data(); }

void PortaAvanti(QWidget* finestra) {
    if (!finestra) return;
    QWidget* w = finestra->window();
    // The windows it belongs to, outermost first: a window manager minimises
    // a window together with the window it belongs to.
    std::vector<QWidget*> proprietari;
    for (QWidget* x = w->parentWidget(); x; x = x->parentWidget()) {
        x = x->window();
        proprietari.insert(proprietari.begin(), x);
    }
    for (QWidget* x : proprietari)
        if (x->isVisible()) Ripristina(x);
    w->show();
    Ripristina(w);
    // Its own windows minimised with it come back with it.
    for (QObject* o : w->children()) {
        auto* figlia = qobject_cast<QWidget*>(o);
        if (figlia && figlia->isWindow() && figlia->isVisible() && figlia->isMinimized()) {
            Ripristina(figlia);
            figlia->raise();
        }
    }
    w->raise();
    w->activateWindow();
}

void SopraOgniFinestra(QWidget* box) {
    if (!box) return;
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Explicitly enabled: a window that belongs to a disabled one would be
    // disabled with it, and refuse every click.
    box->setEnabled(true);
    box->installEventFilter(new AlzaAllaComparsa(box));
}

void InstallaFuocoNuoveFinestre() {
    static FuocoAlleNuoveFinestre* filtro = nullptr;
    if (filtro || !qApp) return;
    filtro = new FuocoAlleNuoveFinestre(qApp);
    qApp->installEventFilter(filtro);
}

void InstallaModaliSopraOgniFinestra() {
    static ModaliSopra* filtro = nullptr;
    if (filtro || !qApp) return;
    filtro = new ModaliSopra(qApp);
    qApp->installEventFilter(filtro);
}

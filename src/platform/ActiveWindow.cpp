#include "platform/ActiveWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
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

// A box that goes on top and takes the focus each time it shows. To the
// window manager it belongs to the program as a whole, not to one window:
// whichever window of the program is raised (a click on a window the box
// blocks raises it), the box stays above it.
class AlzaAllaComparsa : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (QWindow* nativa = w->windowHandle()) nativa->setTransientParent(nullptr);
            w->raise();
            w->activateWindow();
        }
        return false;
    }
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

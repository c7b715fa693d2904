#include "platform/ActiveWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/MinimisedWindows.h"
#include "platform/ModalWindows.h"
#include "platform/OnTopWindows.h"
#include "platform/WindowRelations.h"

namespace {
QPointer<QWidget>& Scope() {
    static QPointer<QWidget> controllo;
    return controllo;
}

// A window the program shows takes the focus, unless a modal dialog that is
// not its own blocks it (the dialog keeps the focus then).
class FuocoAlleNuoveFinestre : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        QWidget* w = FinestraDelProgramma(o, e, QEvent::Show);
        if (!w || w->testAttribute(Qt::WA_ShowWithoutActivating) ||
            w->testAttribute(Qt::WA_DontShowOnScreen) || (w->windowFlags() & Qt::WindowDoesNotAcceptFocus))
            return false;
        if (!Decorata(w)) return false;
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
    // Explicitly enabled: a window that belongs to a disabled one would be
    // disabled with it, and refuse every click.
    box->setEnabled(true);
    // Placed as every modal window is, once, as it shows.
    InstallaModaliSopraOgniFinestra();
}

void InstallaFuocoNuoveFinestre() { InstallaUnaVolta<FuocoAlleNuoveFinestre>(); }

void InstallaModaliSopraOgniFinestra() {
    InstallaFinestreSopraIlProgramma();
    InstallaSollevamentoModali();
    InstallaRitornoDaMinimizzata();
}

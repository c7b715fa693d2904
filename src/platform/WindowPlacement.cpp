#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The frame a window manager puts around `w`: its own once it is shown,
// before that the one of the window it belongs to, or of the window of
// `vicina` (the same manager draws them all), none without any.
QMargins Cornice(const QWidget* w, const QWidget* vicina) {
    const QWidget* candidati[] = {w, w->parentWidget() ? w->parentWidget()->window() : nullptr,
                                  vicina ? vicina->window() : nullptr};
    for (const QWidget* x : candidati) {
        if (!x || !x->isVisible()) continue;
        const QRect g = x->geometry(), f = x->frameGeometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    }
    return QMargins();
}

// The window `w` belongs to: the nearest window above it, or the child
// window of the main window's area that holds its parent (the graphics
// window), whose own frame is what the user sees.
const QWidget* Proprietario(const QWidget* w) {
    for (const QWidget* x = w->parentWidget(); x; x = x->parentWidget())
        if (x->isWindow() || qobject_cast<const QMdiSubWindow*>(x)) return x;
    return nullptr;
}

// The rectangle of `x` on the screen, frame included.
QRect RettangoloSulloSchermo(const QWidget* x) {
    if (x->isWindow()) return x->frameGeometry();
    return QRect(x->mapToGlobal(QPoint(0, 0)), x->size());
}

QRect Schermo(const QWidget* w, const QRect& vicino) {
    QScreen* s = QGuiApplication::screenAt(vicino.center());
    if (!s && w) s = w->screen();
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

class PosizionaAllaPrimaApertura : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || !w->parentWidget()) return false;
        const Qt::WindowType tipo = w->windowType();
        if (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::Tool) return false;
        if (qobject_cast<QDialog*>(w)) {
            // Qt centres a dialog on the top-level window above its parent at
            // every show, unless it was moved: for a child window of the main
            // window's area (the graphics window) that is the main window, so
            // it is centred on the child window instead, at every show too. A
            // dialog the program placed keeps its place.
            const bool centrata = w->property("zorqCentrataSuFiglia").toBool();
            if ((w->testAttribute(Qt::WA_Moved) && !centrata) ||
                !qobject_cast<const QMdiSubWindow*>(Proprietario(w)))
                return false;
            CentraSuGenitore(w);
            w->setProperty("zorqCentrataSuFiglia", true);
            return false;
        }
        if (w->property("zorqPosizionata").toBool()) return false;
        w->setProperty("zorqPosizionata", true);
        // A window the program placed keeps its place.
        if (w->testAttribute(Qt::WA_Moved)) return false;
        CentraSuGenitore(w);
        return false;
    }
};

// `r` moved as little as needed to lie inside `schermo` (none: as it is);
// its top-left corner wins when it is larger than the screen.
QRect DentroSchermo(QRect r, const QRect& schermo) {
    if (schermo.isEmpty()) return r;
    r.moveRight(std::min(r.right(), schermo.right()));
    r.moveBottom(std::min(r.bottom(), schermo.bottom()));
    r.moveLeft(std::max(r.left(), schermo.left()));
    r.moveTop(std::max(r.top(), schermo.top()));
    return r;
}

}  // namespace

QRect RettangoloCentrato(QSize frame, const QRect& genitore, const QRect& schermo) {
    QRect r(QPoint(0, 0), frame);
    r.moveCenter(genitore.center());
    return DentroSchermo(r, schermo);
}

void CentraSuGenitore(QWidget* finestra) {
    if (finestra) CentraSu(finestra, Proprietario(finestra));
}

void CentraSu(QWidget* finestra, const QWidget* genitore) {
    if (!finestra) return;
    const QMargins m = Cornice(finestra, genitore);
    const QSize frame = finestra->size().grownBy(m);
    QRect base;
    if (genitore && genitore->isVisible()) base = RettangoloSulloSchermo(genitore);
    const QRect schermo = Schermo(genitore ? genitore : finestra, base.isEmpty() ? finestra->frameGeometry() : base);
    if (base.isEmpty()) base = schermo;
    // The position of a window is that of its frame.
    finestra->move(RettangoloCentrato(frame, base, schermo).topLeft());
}

void InstallaPosizionamentoFinestre() {
    static PosizionaAllaPrimaApertura* filtro = nullptr;
    if (filtro || !qApp) return;
    filtro = new PosizionaAllaPrimaApertura(qApp);
    qApp->installEventFilter(filtro);
}

QPoint PosizioneSulloSchermo(QPoint desiderato, QSize dimensione, QPoint riferimento) {
    QScreen* s = QGuiApplication::screenAt(desiderato);
    if (!s) s = QGuiApplication::screenAt(riferimento);
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return desiderato;
    return DentroSchermo(QRect(desiderato, dimensione), s->availableGeometry()).topLeft();
}

void MuoviSulloSchermo(QWidget* finestra, QPoint desiderato, const QWidget* vicina) {
    if (!finestra) return;
    finestra->move(PosizioneSulloSchermo(desiderato, finestra->size().grownBy(Cornice(finestra, vicina)),
                                         vicina ? vicina->window()->pos() : QPoint()));
}

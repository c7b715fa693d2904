#include "platform/WindowPlacement.h"

#include "platform/WindowManagerHints.h"
#include "platform/WindowRelations.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMoveEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The frame the window manager puts around `w`: its own once the manager has
// framed it; before that the one the manager says it will draw; without its
// word, the one drawn around the window it belongs to or around the window
// of `vicina` (the same manager draws them all); none without any, nor for a
// window without a frame.
QMargins Cornice(const QWidget* w, const QWidget* vicina) {
    // A window without a frame has none.
    if (w->windowFlags().testFlag(Qt::FramelessWindowHint)) return QMargins();
    auto propria = [](const QWidget* x) {
        const QRect g = x->geometry(), f = x->frameGeometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    if (w->isVisible() && w->testAttribute(Qt::WA_Mapped)) return propria(w);
    if (w->testAttribute(Qt::WA_WState_Created))
        if (const std::optional<QMargins> m = CorniceDelGestore(w)) return *m;
    const QWidget* candidati[] = {w, w->parentWidget() ? w->parentWidget()->window() : nullptr,
                                  vicina ? vicina->window() : nullptr};
    for (const QWidget* x : candidati)
        if (x && x->isVisible()) return propria(x);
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

// Its whole frame on the screen, moved as little as needed: the frame the
// window manager drew, once the window is on the screen; before, the one it
// will draw, once it can tell it.
void TieniIntera(QWidget* w) {
    if (w->isVisible() && w->testAttribute(Qt::WA_Mapped)) {
        if (const std::optional<QRect> disegnata = CorniceDisegnata(w)) {
            // Only a frame that lies outside the screen. Qt may not have
            // heard yet where the manager put the window nor how wide the
            // frame is (its position and its frame read as they were before
            // the window showed): the frame drawn is asked for where it must
            // be, the manager keeping the window inside it.
            const QRect dentro = DentroSchermo(*disegnata, Schermo(w, *disegnata));
            if (dentro.topLeft() != disegnata->topLeft())
                if (QWindow* nativa = w->windowHandle()) nativa->setFramePosition(dentro.topLeft());
            return;
        }
    }
    const QRect frame(w->pos(), w->size().grownBy(Cornice(w, nullptr)));
    const QRect dentro = DentroSchermo(frame, Schermo(w, frame));
    // Moved by as much as its frame must be.
    if (dentro.topLeft() != frame.topLeft()) w->move(w->pos() + (dentro.topLeft() - frame.topLeft()));
}

// A window placed before it shows is kept whole on the screen as it shows,
// with the frame the window manager says it will draw, and once more when it
// is on the screen with the frame the manager drew: a manager may tell the
// frame only in part before (a border it leaves out), or not at all.
constexpr const char* kInteraAllaComparsa = "zorqInteraAllaComparsa";

class InteraAllaComparsa : public QObject {
public:
    explicit InteraAllaComparsa(QWidget* w) : QObject(w) {
        w->setProperty(kInteraAllaComparsa, true);
        // Placed as it shows (its native window made, not yet on the screen),
        // or before.
        if (w->isVisible())
            AllaMappa(w);
        else
            w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = static_cast<QWidget*>(parent());
        if (o == w && e->type() == QEvent::Show) {
            w->removeEventFilter(this);
            TieniIntera(w);
            AllaMappa(w);
        } else if (o == nativa_ && e->type() == QEvent::Expose && nativa_->isExposed()) {
            nativa_->removeEventFilter(this);
            Fine(w);
            // Once Qt has read the frame the manager drew.
            QTimer::singleShot(0, w, [w] {
                if (w->isVisible() && !w->isMinimized()) TieniIntera(w);
            });
        }
        return false;
    }

private:
    // Once more when the window is on the screen.
    void AllaMappa(QWidget* w) {
        nativa_ = w->windowHandle();
        if (nativa_ && !nativa_->isExposed())
            nativa_->installEventFilter(this);
        else
            Fine(w);
    }
    void Fine(QWidget* w) {
        w->setProperty(kInteraAllaComparsa, QVariant());
        deleteLater();
    }
    QPointer<QWindow> nativa_;
};

void InteraQuandoSiMostra(QWidget* w) {
    if (!w->property(kInteraAllaComparsa).toBool()) new InteraAllaComparsa(w);
}

class PosizionaAllaPrimaApertura : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Move && e->spontaneous() && o->isWidgetType()) {
            TieniPostoDaNascosta(static_cast<QWidget*>(o), static_cast<const QMoveEvent*>(e)->oldPos());
            return false;
        }
        // Only a show the program asks for: the one of a window restored from
        // minimised comes from the window system, and leaves it where it was.
        if (e->type() != QEvent::Show || e->spontaneous() || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || !w->parentWidget()) return false;
        const Qt::WindowType tipo = w->windowType();
        if (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::Tool) return false;
        // Placed once, as it first appears: from then on its place is the
        // user's, also when the program hides it and shows it again.
        if (w->property("zorqPosizionata").toBool()) return false;
        w->setProperty("zorqPosizionata", true);
        // A window the program placed keeps its place, whole on the screen.
        // Any other, a dialog Qt centred on its parent too, is centred on the
        // window it belongs to: a dialog of the graphics window on the child
        // window of the main window's area, not on the main window, and with
        // the frame the window manager draws.
        if (w->testAttribute(Qt::WA_Moved)) {
            TieniIntera(w);
            InteraQuandoSiMostra(w);
        } else {
            CentraSuGenitore(w);
        }
        return false;
    }

private:
    // A window the program hid is let go by the window manager, and some
    // managers (metacity) put it then where its frame stood and tell it so:
    // shown again, it would come there, off by its frame from where the user
    // left it. Nobody moves a hidden window: a placed window the program hid
    // keeps the place it had (`prima`), which Qt gives the X server as the
    // window shows again, before the manager maps it.
    static void TieniPostoDaNascosta(QWidget* w, QPoint prima) {
        if (!w->isWindow() || !w->isHidden() || !w->property("zorqPosizionata").toBool()) return;
        if (prima != w->geometry().topLeft()) w->setGeometry(QRect(prima, w->size()));
    }
};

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
    InteraQuandoSiMostra(finestra);
}

void InstallaPosizionamentoFinestre() { InstallaUnaVolta<PosizionaAllaPrimaApertura>(); }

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
    InteraQuandoSiMostra(finestra);
}

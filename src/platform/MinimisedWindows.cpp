#include "platform/MinimisedWindows.h"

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

// The window `w` belongs to in the end: itself when it belongs to none.
const QWidget* Capo(const QWidget* w) {
    while (const QWidget* a = FinestraSotto(w)) w = a;
    return w;
}

// Back by itself when it went down alone, once the window system has finished
// minimising (the window it belongs to too, when it takes both down).
void RiportaSeSola(QWidget* w, bool attiva) {
    QTimer::singleShot(0, w, [w, attiva] {
        if (!w->isVisible() || !w->isMinimized() || MinimizzataConIlProgramma(w)) return;
        Ripristina(w);
        w->raise();
        if (attiva) w->activateWindow();
    });
}

// On a window taken down with the program, to bring it back with it.
constexpr const char* kGiuColProgramma = "zorqGiuColProgramma";

// The program's main window went down: every window of the program goes with
// it, the modal windows that run among them (a window manager leaves up a
// window it does not know belongs to the main window, and not every manager
// takes down the windows tied to it). The others first: left on the screen
// while a modal window goes, one of them would get the keyboard and hand it
// to the modal window, which would bring the program back.
void GiuConIlProgramma(const QWidget* capo) {
    std::vector<QWidget*> altre, modali;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == capo || !w->isVisible() || w->isMinimized() || !Decorata(w) || Capo(w) != capo) continue;
        (Modale(w) ? modali : altre).push_back(w);
    }
    altre.insert(altre.end(), modali.begin(), modali.end());
    for (QWidget* w : altre) {
        w->setProperty(kGiuColProgramma, true);
        w->setWindowState(w->windowState() | Qt::WindowMinimized);
    }
}

// The program's main window came back: so do the windows that went down with
// it, the last modal window that runs with the keyboard.
void SuConIlProgramma(QWidget* capo) {
    QPointer<QWidget> guardia = capo;
    QTimer::singleShot(0, capo, [guardia] {
        if (!guardia || guardia->isMinimized()) return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->property(kGiuColProgramma).toBool() || Capo(w) != guardia) continue;
            w->setProperty(kGiuColProgramma, QVariant());
            Ripristina(w);
        }
        for (QWidget* m : QApplication::topLevelWidgets()) {
            if (!m->isVisible() || !Modale(m) || !Decorata(m) || Capo(m) != guardia) continue;
            Ripristina(m);
            m->raise();
        }
        QWidget* ultima = QApplication::activeModalWidget();
        if (ultima && Capo(ultima) == guardia) {
            ultima->raise();
            ultima->activateWindow();
        }
    });
}

class RitornoDaMinimizzata : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::WindowStateChange || !e->spontaneous() || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || !Decorata(w)) return false;
        if (w->isMinimized()) {
            if (Modale(w) || w->windowType() == Qt::Tool)
                RiportaSeSola(w, Modale(w) || !w->testAttribute(Qt::WA_ShowWithoutActivating));
            if (!FinestraSotto(w)) GiuConIlProgramma(w);
        } else if (!FinestraSotto(w)) {
            SuConIlProgramma(w);
        }
        return false;
    }
};

// A window of the program opened from another one belongs to it for the
// window manager too, which then minimises it and brings it back with it, as
// a tool window or a dialog: Qt tells the manager only for those. Told as it
// shows, before the manager maps it.
class LegataAllaSua : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        QWidget* w = FinestraDelProgramma(o, e, QEvent::Show);
        if (!w || w->windowType() != Qt::Window || Modale(w) || !FinestraSotto(w)) return false;
        if (QWindow* nativa = w->windowHandle(); nativa && FinestraSotto(w)->windowHandle())
            LegaPrimaDellaMappa(nativa, FinestraSotto(w)->windowHandle());
        return false;
    }
};

}  // namespace

bool MinimizzataConIlProgramma(const QWidget* w) {
    if (!w) return false;
    const QWidget* capo = Capo(w);
    return capo != w && capo->isVisible() && capo->isMinimized();
}

void InstallaRitornoDaMinimizzata() { InstallaUnaVolta<RitornoDaMinimizzata, LegataAllaSua>(); }

#pragma once
// Small facts about the program's top-level windows that the window rules of
// the platform share: which are modal, which have a frame of their own, which
// window one was opened over, and bringing one back from minimised; and
// installing the event filters that carry those rules.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// The top-level window `o` when `e` is an event of the kind `tipo` that the
// program itself sent it (shown or hidden by the program, not by the window
// manager minimising it or bringing it back); null otherwise.
inline QWidget* FinestraDelProgramma(QObject* o, const QEvent* e, QEvent::Type tipo) {
    if (e->type() != tipo || e->spontaneous() || !o->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(o);
    return w->isWindow() ? w : nullptr;
}

// A top-level window that runs modal.
inline bool Modale(const QWidget* w) { return w->isWindow() && w->windowModality() != Qt::NonModal; }

// A window the window manager frames and lists (not a pop-up or a tool tip).
inline bool Decorata(const QWidget* w) {
    const Qt::WindowType tipo = w->windowType();
    return tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Tool;
}

// The window `w` was opened over (the window of its parent), or null.
inline QWidget* FinestraSotto(const QWidget* w) { return w->parentWidget() ? w->parentWidget()->window() : nullptr; }

// True when `finestra` is `modale` or a window opened from it (a modeless
// window owned by the dialog keeps answering while the dialog runs).
inline bool DentroModale(const QWidget* finestra, const QWidget* modale) {
    for (const QWidget* w = finestra; w; w = w->parentWidget())
        if (w == modale) return true;
    return false;
}

// Back from minimised, maximised still when it was.
inline void Ripristina(QWidget* w) {
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

// Installs the event filters `Filtri` (each made with the application as its
// parent) on the application, in that order, once per program: later calls
// do nothing, nor does a call before the application exists.
template <class... Filtri>
void InstallaUnaVolta() {
    static bool installato = false;
    QCoreApplication* app = QCoreApplication::instance();
    if (installato || !app) return;
    installato = true;
    (app->installEventFilter(new Filtri(app)), ...);
}

#include "platform/ActiveWindow.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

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

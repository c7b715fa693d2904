#include "controls/OpenWindows.h"

#include <QPointer>
#include <array>

namespace {
std::array<QPointer<QWidget>, static_cast<size_t>(Finestra::Numero)>& Finestre() {
    static std::array<QPointer<QWidget>, static_cast<size_t>(Finestra::Numero)> finestre;
    return finestre;
}
std::function<void()>& ResetGrafica() {
    static std::function<void()> reset;
    return reset;
}
}  // namespace

void RegistraFinestra(Finestra kind, QWidget* window) { Finestre()[static_cast<size_t>(kind)] = window; }

QWidget* FinestraAperta(Finestra kind) { return Finestre()[static_cast<size_t>(kind)].data(); }

void ChiudiFinestra(Finestra kind) {
    if (QWidget* w = FinestraAperta(kind)) {
        w->close();
        Finestre()[static_cast<size_t>(kind)] = nullptr;
    }
}

QWidget* MostraFinestra(Finestra kind, const std::function<QWidget*()>& make) {
    QWidget* w = FinestraAperta(kind);
    if (!w) {
        w = make();
        if (!w) return nullptr;
        RegistraFinestra(kind, w);
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void SetResetGrafica(std::function<void()> reset) { ResetGrafica() = std::move(reset); }

void ResetGraficaSeAperta() {
    if (FinestraAperta(Finestra::Grafica) && ResetGrafica()) ResetGrafica()();
}

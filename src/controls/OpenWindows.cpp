#include "controls/OpenWindows.h"

#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <array>

#include "platform/ActiveWindow.h"

namespace {
std::array<QPointer<QWidget>, static_cast<size_t>(Finestra::Numero)>& Finestre() {
    static std::array<QPointer<QWidget>, static_cast<size_t>(Finestra::Numero)> finestre;
    return finestre;
}
struct ResetInstallato {
    std::function<void()> reset;
    const QObject* proprietario = nullptr;
};
ResetInstallato& ResetGrafica() {
    static ResetInstallato installato;
    return installato;
}
struct OsservatoreInstallato {
    std::function<void()> osserva;
    const QObject* proprietario = nullptr;
};
OsservatoreInstallato& Osservatore() {
    static OsservatoreInstallato o;
    return o;
}
QPointer<QMdiArea>& Area() {
    static QPointer<QMdiArea> area;
    return area;
}
void Avvisa() {
    const std::function<void()> osserva = Osservatore().osserva;
    if (osserva) osserva();
}
// Shows a window and brings it forward: a child of the main window's area
// becomes its active child (restored when it was minimised), any other
// window comes back from minimised, with the windows it belongs to, and is
// raised and activated.
void Porta(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        if (sub->window()->isMinimized()) PortaAvanti(sub->window());
        w->show();
        if (sub->isMinimized()) {
            const bool ingrandita = sub->property("ingranditaPrima").toBool();
            sub->showNormal();
            if (ingrandita) sub->showMaximized();
        } else {
            sub->show();
        }
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        sub->raise();
        w->setFocus();
        return;
    }
    PortaAvanti(w);
}
}  // namespace

void RegistraFinestra(Finestra kind, QWidget* window) {
    Finestre()[static_cast<size_t>(kind)] = window;
    if (window) {
        // Told once the window is gone (the registry then reads it as closed).
        QObject::connect(window, &QObject::destroyed, [] { Avvisa(); });
    }
    Avvisa();
}

QWidget* FinestraAperta(Finestra kind) { return Finestre()[static_cast<size_t>(kind)].data(); }

void ChiudiFinestra(Finestra kind) {
    if (QWidget* w = FinestraAperta(kind)) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            sub->close();
        else
            w->close();
        Finestre()[static_cast<size_t>(kind)] = nullptr;
        Avvisa();
    }
}

QWidget* MostraFinestra(Finestra kind, const std::function<QWidget*()>& make) {
    QWidget* w = FinestraAperta(kind);
    if (!w) {
        w = make();
        if (!w) return nullptr;
        RegistraFinestra(kind, w);
    }
    Porta(w);
    return w;
}

void SetResetGrafica(std::function<void()> reset, const QObject* proprietario) {
    ResetGrafica() = ResetInstallato{std::move(reset), proprietario};
}

void TogliResetGrafica(const QObject* proprietario) {
    if (ResetGrafica().proprietario == proprietario) ResetGrafica() = ResetInstallato{};
}

void ResetGraficaSeAperta() {
    // A copy: the reset may replace itself while it runs.
    const std::function<void()> reset = ResetGrafica().reset;
    if (FinestraAperta(Finestra::Grafica) && reset) reset();
}

void ChiudiRisultati(int modo) {
    ChiudiFinestra(Finestra::Errori);
    if (modo == 1) {
        ChiudiFinestra(Finestra::DettagliPalo);
    } else {
        ChiudiFinestra(Finestra::RisPortSup);
        ChiudiFinestra(Finestra::RisCedSup);
    }
}

void ChiudiFinestre(int modo) {
    if (QMdiArea* area = Area().data()) {
        const QList<QMdiSubWindow*> figli = area->subWindowList(QMdiArea::CreationOrder);
        for (auto it = figli.rbegin(); it != figli.rend(); ++it) {
            QMdiSubWindow* sub = *it;
            if (!sub) continue;
            sub->close();
            // A registered window it held is closed now (freed a moment
            // later): it is not closed a second time below.
            for (QPointer<QWidget>& w : Finestre())
                if (w && sub->isAncestorOf(w) && !sub->isVisible()) w = nullptr;
        }
        Avvisa();
    }
    for (Finestra f : {Finestra::DatiGen, Finestra::Grafica, Finestra::ElencoGeometriaSup, Finestra::Stratigrafia,
                       Finestra::ElencoCondizioniSup, Finestra::ElencoCondizioniPalo, Finestra::Terreni,
                       Finestra::DatiSPT, Finestra::DatiCPT})
        ChiudiFinestra(f);
    ChiudiRisultati(modo);
}

void SetAreaFigli(QMdiArea* area) { Area() = area; }
QMdiArea* AreaFigli() { return Area().data(); }

QWidget* MostraComeFiglia(QWidget* window, bool ingrandita) {
    if (!window) return nullptr;
    QMdiArea* area = Area().data();
    if (area && !window->parentWidget()) {
        QMdiSubWindow* sub = area->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // No toolkit logo in its corner of the menu bar when maximised.
        QPixmap vuota(16, 16);
        vuota.fill(Qt::transparent);
        sub->setWindowIcon(QIcon(vuota));
        // Minimised from maximised, it comes back maximised.
        QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub,
                         [sub](Qt::WindowStates prima, Qt::WindowStates ora) {
                             if (ora & Qt::WindowMinimized)
                                 sub->setProperty("ingranditaPrima", bool(prima & Qt::WindowMaximized));
                         });
        // The frame goes with the window it holds.
        QObject::connect(window, &QObject::destroyed, sub,
                         [sub] { QMetaObject::invokeMethod(sub, [sub] { sub->close(); }, Qt::QueuedConnection); });
        if (ingrandita) {
            // Restored, it fills the area as the area stands (with its own
            // frame and caption), never shrinks to its caption alone.
            QSize normale = area->viewport()->size();
            if (normale.width() < 320 || normale.height() < 240) normale = QSize(800, 600);
            sub->setGeometry(QRect(QPoint(0, 0), normale));
            sub->showMaximized();
        } else {
            sub->show();
        }
    }
    Porta(window);
    return window;
}

void SetOsservatoreFinestre(std::function<void()> osservatore, const QObject* proprietario) {
    Osservatore() = OsservatoreInstallato{std::move(osservatore), proprietario};
}

void TogliOsservatoreFinestre(const QObject* proprietario) {
    if (Osservatore().proprietario == proprietario) Osservatore() = OsservatoreInstallato{};
}

#include "graphics/ComandiGrafica.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "controls/CommandConvention.h"
#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "graphics/Abachi.h"
#include "graphics/DrawingOptionDialogs.h"
#include "graphics/FrmGrafica.h"
#include "graphics/Impaginatore.h"
#include "graphics/OpzDiagrammi.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/VisteGrafica.h"
#include "model/Project.h"

void RegistraComandiGrafica() {
    RegistraVisteGrafica();
    Pittori().creaAbaco = CreaDiagrammaAbaco;
    CollegaImpaginatoreAlProgetto();
    CollegaMargineAlProgetto();
    Comandi().Registra("Grafica", [](QWidget* owner) {
        CollegaImpaginatoreAlProgetto();
        CollegaMargineAlProgetto();
        MostraFinestra(Finestra::Grafica, [owner]() -> QWidget* {
            // A child window of the main window's client area, maximised
            // within it (without that area, a window of its own).
            auto* w = new TfrmGrafica(ProgettoCorrente(), AreaFigli() ? nullptr : owner);
            MostraComeFiglia(w, true);
            // Maximised, its menu button left of "File" shows the program's
            // icon (when the program has one).
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
                sub && !QApplication::windowIcon().isNull())
                sub->setWindowIcon(QApplication::windowIcon());
            return w;
        });
    });
    // The picture of the graphics window to the clipboard (its popup menu
    // and Ctrl+Insert).
    Comandi().Registra("Copia immagine ", [](QWidget* owner) {
        auto* w = qobject_cast<TfrmGrafica*>(owner);
        if (!w) w = qobject_cast<TfrmGrafica*>(FinestraAperta(Finestra::Grafica));
        if (w) w->CopyToClipboard();
    });
    // The chart-building options from the main menu: the main window's
    // convention (old values while the message is handled, then the new ones).
    Comandi().Registra("Abachi fondazione superficiale", [](QWidget* owner) {
        Progetto& p = ProgettoCorrente();
        TfrmCostruzioneAbachi d(owner, p);
        EseguiDialogoPrincipale("Abachi fondazione superficiale", p, [&d] { return d.exec(); });
    });
    // The chart options of the graphics window's chart view (its popup
    // menu, and "Opzioni visualizzazione" in views 2-7).
    Comandi().Registra("Opzioni diagramma", Comando{[](QWidget*) {
        auto* w = qobject_cast<TfrmGrafica*>(FinestraAperta(Finestra::Grafica));
        if (!w || w->M.Vista() < 2 || w->M.Vista() > 7) return;
        if (EseguiOpzioniDiagramma(w, w->M.P, w->M.Vista(), w->M.Diagramma.get())) w->update();
    }, [] {
        auto* w = qobject_cast<TfrmGrafica*>(FinestraAperta(Finestra::Grafica));
        return w && w->M.Vista() >= 2 && w->M.Vista() <= 7;
    }});
}

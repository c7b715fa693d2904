#include "graphics/ComandiGrafica.h"

#include <QPointer>

#include "controls/CommandConvention.h"
#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "graphics/DrawingOptionDialogs.h"
#include "graphics/FrmGrafica.h"
#include "graphics/Impaginatore.h"
#include "model/Project.h"

void RegistraComandiGrafica() {
    CollegaImpaginatoreAlProgetto();
    CollegaMargineAlProgetto();
    Comandi().Registra("Grafica", [](QWidget* owner) {
        CollegaImpaginatoreAlProgetto();
        CollegaMargineAlProgetto();
        MostraFinestra(Finestra::Grafica, [owner]() -> QWidget* {
            auto* w = new TfrmGrafica(ProgettoCorrente(), owner);
            QPointer<TfrmGrafica> guardia(w);
            SetResetGrafica([guardia] {
                if (guardia) guardia->ResetAfterDataChange();
            });
            return w;
        });
    });
    // The chart-building options from the main menu: the main window's
    // convention (old values while the message is handled, then the new ones).
    Comandi().Registra("Abachi fondazione superficiale", [](QWidget* owner) {
        Progetto& p = ProgettoCorrente();
        TfrmCostruzioneAbachi d(owner, p);
        EseguiDialogoPrincipale("Abachi fondazione superficiale", p, [&d] { return d.exec(); });
    });
}

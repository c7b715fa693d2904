#include "graphics/ComandiGrafica.h"

#include <QPointer>

#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "graphics/FrmGrafica.h"
#include "graphics/Impaginatore.h"
#include "model/Project.h"

void RegistraComandiGrafica() {
    CollegaImpaginatoreAlProgetto();
    Comandi().Registra("Grafica", [](QWidget* owner) {
        CollegaImpaginatoreAlProgetto();
        MostraFinestra(Finestra::Grafica, [owner]() -> QWidget* {
            auto* w = new TfrmGrafica(ProgettoCorrente(), owner);
            QPointer<TfrmGrafica> guardia(w);
            SetResetGrafica([guardia] {
                if (guardia) guardia->ResetAfterDataChange();
            });
            return w;
        });
    });
}

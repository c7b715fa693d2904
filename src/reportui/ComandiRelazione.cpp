/*
 * Registers the two report commands. "Genera relazione" fetches the current project and its folder
 * each time it runs, not when registered.
 */
#include "reportui/ComandiRelazione.h"

#include "controls/Commands.h"
#include "model/Project.h"
#include "model/StatusFile.h"
#include "reportui/DialoghiRelazione.h"

void RegistraComandiRelazione() {
    TabellaComandi& c = Comandi();
    c.Registra("Genera relazione", [](QWidget* owner) {
        ComandoGeneraRelazione(owner, ProgettoCorrente(), StatusFileProgetto().Cartella());
    });
    c.Registra("Formato relazione", [](QWidget* owner) { ComandoFormatoRelazione(owner); });
}

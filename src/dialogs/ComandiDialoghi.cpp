/*
 * Registers the soil, stratigraphy, in-situ test and water-table commands, then the load and
 * option commands, all in the same command table. Each window factory calls ProgettoCorrente only
 * when MostraFinestra invokes it, not at registration.
 */
#include "dialogs/ComandiDialoghi.h"

#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "dialogs/ComandiCarichi.h"
#include "dialogs/ComandiOpzioni.h"
#include "dialogs/InSituTables.h"
#include "dialogs/SoilList.h"
#include "dialogs/Stratigraphy.h"
#include "model/Project.h"

void RegistraComandiDialoghi() {
    TabellaComandi& c = Comandi();
    c.Registra("Terreni", [](QWidget* owner) {
        MostraFinestra(Finestra::Terreni, [owner] { return new TfrmTerreni(owner, ProgettoCorrente()); });
    });
    c.Registra("Stratigrafia", [](QWidget* owner) {
        MostraFinestra(Finestra::Stratigrafia, [owner] { return new TfrmStratigrafia(owner, ProgettoCorrente()); });
    });
    c.Registra("Prova S.P.T.", [](QWidget* owner) {
        MostraFinestra(Finestra::DatiSPT, [owner] { return new TfrmDatiSPT(owner, ProgettoCorrente()); });
    });
    c.Registra("Prova C.P.T.", [](QWidget* owner) {
        MostraFinestra(Finestra::DatiCPT, [owner] { return new TfrmDatiCPT(owner, ProgettoCorrente()); });
    });
    c.Registra("Falda", [](QWidget* owner) { ComandoFalda(owner, ProgettoCorrente()); });
    // The load and option commands go into the same table through their own registration
    // functions.
    RegistraComandiDialoghiCarichi();
    RegistraComandiDialoghiOpzioni();
}

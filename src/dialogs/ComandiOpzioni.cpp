/*
 * Registers the design-code, seismic, material, foundation-option and check-option commands of the
 * main window, each acting on the current project when run. Only the reinforcement and
 * serviceability commands carry an enable predicate; the ultimate-check command and the rest are
 * always available.
 */
#include "dialogs/ComandiOpzioni.h"

#include "controls/Commands.h"
#include "dialogs/CheckOptionsDialogs.h"
#include "dialogs/DesignCodeDialog.h"
#include "dialogs/MaterialDialogs.h"
#include "dialogs/PileOptionsDialogs.h"
#include "dialogs/SeismicDialog.h"
#include "dialogs/ShallowOptionsDialogs.h"
#include "model/Project.h"

namespace {
// The reinforcement and serviceability options concern reinforced-concrete
// sections only.
bool SezioneNonGenerica() { return ProgettoCorrente().opzTipoPalo.geometria != 2; }
} // namespace

void RegistraComandiDialoghiOpzioni() {
    TabellaComandi& c = Comandi();
    c.Registra("NORMATIVA", [](QWidget* owner) { ComandoNormativa(owner, ProgettoCorrente()); });
    c.Registra("Impostazione sisma", [](QWidget* owner) { ComandoSisma(owner, ProgettoCorrente()); });
    c.Registra("Materiali fondazione profonda", [](QWidget* owner) { ComandoMateriali(owner, ProgettoCorrente()); });
    c.Registra("Opzioni fondazione superficiale",
               [](QWidget* owner) { ComandoOpzioniSuperficiali(owner, ProgettoCorrente()); });
    c.Registra("Opzioni fondazione profonda", [](QWidget* owner) { ComandoOpzioniPalo(owner, ProgettoCorrente()); });
    // Enabled whenever the pile geometry is not 2, checked through SezioneNonGenerica. The same
    // predicate gates the serviceability options.
    c.Registra("Armature fondazione profonda",
               Comando{[](QWidget* owner) { ComandoArmature(owner, ProgettoCorrente()); }, SezioneNonGenerica});
    c.Registra("Opzioni verifiche SLE",
               Comando{[](QWidget* owner) { ComandoVerificheSLE(owner, ProgettoCorrente()); }, SezioneNonGenerica});
    // With no predicate, the ultimate-check options stay available for every geometry.
    c.Registra("Opzioni verifiche SLU", [](QWidget* owner) { ComandoVerificheSLU(owner, ProgettoCorrente()); });
}

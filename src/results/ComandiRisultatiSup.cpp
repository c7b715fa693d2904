/*
 * Adds the two shallow-foundation result commands to the command table. Each is enabled only when
 * the current project is not in pile mode and its analysis has run.
 */
#include "results/ComandiRisultatiSup.h"

#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "model/Project.h"
#include "results/RisCedSup.h"
#include "results/RisPortSup.h"

namespace {
bool ModoConRisultati() {
    const Progetto& p = ProgettoCorrente();
    return p.datiProgetto.modoFondazione != MODO_PALO && p.datiProgetto.analisiEseguita != 0;
}
}  // namespace

void RegistraComandiRisultatiSup() {
    TabellaComandi& t = Comandi();
    t.Registra("Risultati portanza fondazione superficiale",
               Comando{[](QWidget* owner) {
                           // The same test guards the action itself, so the window does not open
                           // even if the command is invoked while disabled.
                           if (!ModoConRisultati()) return;
                           MostraFinestra(Finestra::RisPortSup,
                                          [owner] { return new TfrmRisPortSup(owner, ProgettoCorrente()); });
                       },
                       ModoConRisultati});
    t.Registra("Risultati cedimenti fondazione superficiale",
               Comando{[](QWidget* owner) {
                           if (!ModoConRisultati()) return;
                           MostraFinestra(Finestra::RisCedSup,
                                          [owner] { return new TfrmRisCedSup(owner, ProgettoCorrente()); });
                       },
                       ModoConRisultati});
}

/*
 * Registers the main-window commands for foundation geometry, load conditions and load
 * combinations, and runs the combination editor followed by the combination list. The geometry
 * commands branch on the foundation mode of the current project. The list windows open through
 * MostraFinestra with a factory, while the others run modal dialogs.
 */
#include "dialogs/ComandiCarichi.h"

#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "dialogs/CombinationEditors.h"
#include "dialogs/CombinationList.h"
#include "dialogs/FoundationGeometry.h"
#include "dialogs/LoadConditions.h"
#include "model/Project.h"
#include "model/StatusFile.h"

void ComandoCombinazioni(QWidget* owner, Progetto& p) {
    // In embankment mode, the self-weight load is refreshed from the soils before the editor
    // opens.
    if (p.datiProgetto.modoFondazione == MODO_RILEVATO) p.rilevato.AggiornaPesoProprio(p.terreni);
    {
        TfrmCombinazioniUtente dlg(owner, p);
        EseguiModale(dlg);
    }
    // Checked after the editor closes, so combinations created there open the list; a count of
    // zero skips it.
    if (p.datiProgetto.nCombinazioniCalcolo > 0) ComandoElencoCombinazioni(owner, p);
}

void ComandoElencoCombinazioni(QWidget* owner, Progetto& p) {
    TfrmElencoCombinazioni dlg(owner, p);
    EseguiModale(dlg);
}

void RegistraComandiDialoghiCarichi() {
    TabellaComandi& c = Comandi();
    // Shallow mode opens the list window and embankment mode the geometry dialog; any other mode
    // does nothing.
    c.Registra("Geometria fondazione superficiale", [](QWidget* owner) {
        Progetto& p = ProgettoCorrente();
        if (p.datiProgetto.modoFondazione == MODO_SUPERFICIALI)
            MostraFinestra(Finestra::ElencoGeometriaSup, [owner, &p] { return new TfrmElencoGeometriaSup(owner, p); });
        else if (p.datiProgetto.modoFondazione == MODO_RILEVATO)
            ComandoGeometriaRilevato(owner, p);
    });
    c.Registra("Geometria fondazione profonda", [](QWidget* owner) {
        Progetto& p = ProgettoCorrente();
        // Acts only in pile mode and passes the project folder taken from the status file.
        if (p.datiProgetto.modoFondazione == MODO_PALO) ComandoGeometriaPalo(owner, p, StatusFileProgetto().Cartella());
    });
    c.Registra("Combinazioni di carico", [](QWidget* owner) { ComandoCombinazioni(owner, ProgettoCorrente()); });
    // The second callable is the enable predicate, so the command is available only while there
    // are calculation combinations.
    c.Registra("Elenco combinazioni",
               Comando{[](QWidget* owner) { ComandoElencoCombinazioni(owner, ProgettoCorrente()); },
                       [] { return ProgettoCorrente().datiProgetto.nCombinazioniCalcolo > 0; }});
    c.Registra("Elenco condizioni di carico superficiali", [](QWidget* owner) {
        Progetto& p = ProgettoCorrente();
        MostraFinestra(Finestra::ElencoCondizioniSup, [owner, &p] { return new TfrmElencoCondizioniSup(owner, p); });
    });
    c.Registra("Elenco condizioni di carico palo", [](QWidget* owner) {
        Progetto& p = ProgettoCorrente();
        MostraFinestra(Finestra::ElencoCondizioniPalo, [owner, &p] { return new TfrmElencoCondizioniPalo(owner, p); });
    });
}

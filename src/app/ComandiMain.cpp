/*
 * Holds the handlers of the main window's menu commands and registers them by name in the command
 * table. Most handlers read the current project, check its foundation mode or whether results are
 * loaded, then open dialogs or windows, or run other commands by name through EseguiComando.
 * Commands that need results get ConRisultati as their enabling test. Settings changes go through
 * ImpostazioniModificate, which a hook set by SetAllaModificaImpostazioni can replace. The outside
 * seismic and profile tools are started with the project folder, rewritten by
 * ParametroApplicativo, as their argument.
 */
#include "app/ComandiMain.h"

#include <algorithm>
#include <QWidget>

#include "app/Settings.h"
#include "app/TfrmAbout.h"
#include "app/TfrmChangeTheme.h"
#include "app/TfrmColorForm.h"
#include "app/TfrmConversione.h"
#include "app/TfrmErrori.h"
#include "app/TfrmLocalitaSisma.h"
#include "app/TfrmUmisura.h"
#include "controls/Commands.h"
#include "controls/DialogConvention.h"
#include "controls/OpenWindows.h"
#include "core/Sinks.h"
#include "model/ErrorList.h"
#include "model/Project.h"
#include "model/SeismicSite.h"
#include "model/StatusFile.h"
#include "model/TextImport.h"
#include "platform/ActiveWindow.h"
#include "platform/FileDialogs.h"
#include "platform/DataChangedEvent.h"
#include "platform/PathHelpers.h"
#include "platform/Shell.h"

namespace {

// A function-local static, so it exists on first use; it stays empty until
// SetAllaModificaImpostazioni installs a hook.
std::function<void()>& HookImpostazioni() {
    static std::function<void()> salva;
    return salva;
}
// When a hook is set it runs instead of SalvaImpostazioniSeCambiate, not in addition to it.
void ImpostazioniModificate() {
    if (HookImpostazioni())
        HookImpostazioni()();
    else
        SalvaImpostazioniSeCambiate();
}

const char* const kTitoloImport = "Importazione file formato testo";
const char* const kMsgSalvare = "Salvare il lavoro prima di avviare l'applicativo.";
const char* const kMsgNoMotore =
    "Il progetto non contiene i risultati dell'analisi.\n"
    "Il motore di analisi non fa parte del programma: i risultati si leggono dai progetti che li contengono.";

int Modo() { return ProgettoCorrente().datiProgetto.modoFondazione; }
bool ConRisultati() { return ProgettoCorrente().datiProgetto.analisiEseguita != 0; }

void UnitaMisura(QWidget* owner) {
    // The unit dialog runs under EseguiConConvenzione with a copy of DisplayUnitIndex compared by
    // ==; settings are saved only when the outcome reports inviato.
    const EsitoDialogo esito = EseguiConConvenzione(
        [owner] {
            TfrmUmisura dlg(owner);
            return dlg.exec();
        },
        {Copia(DisplayUnitIndex, [](const DisplayUnitArray& a, const DisplayUnitArray& b) { return a == b; })},
        MsgGraficaDati);
    if (esito.inviato) ImpostazioniModificate();
}

void ColoriFinestra(QWidget* owner) {
    GRADIENTE& g = Gradiente;
    // The dialog edits the global gradient in place, so this copy is what restores it on cancel.
    const GRADIENTE copia = g;
    int result;
    {
        TfrmColorForm dlg(owner, &g);
        result = dlg.exec();
    }
    if (result == QDialog::Rejected) {
        g = copia;
        return;
    }
    // The owner is repainted to show the new gradient; settings are saved only when it really
    // changed.
    if (owner) owner->update();
    if (!(g == copia)) ImpostazioniModificate();
}

void VisualizzaErrori(QWidget* owner) {
    // With no errors no window opens.
    if (NumErrori() == 0) return;
    MostraFinestra(Finestra::Errori, [owner] { return new TfrmErrori(owner, -1, 1, ErroriAnalisi()); });
}

void RisultatiPalo(QWidget* owner) {
    Progetto& p = ProgettoCorrente();
    if (p.datiProgetto.modoFondazione != MODO_PALO) return;
    // The details window opens only when at least one pile has results and an opener is installed;
    // an already open one is brought forward instead. The error list runs in every pile case.
    if (p.datiProgetto.nPali > 0 && !p.risultati.pali.empty()) {
        if (QWidget* w = FinestraAperta(Finestra::DettagliPalo)) {
            PortaAvanti(w);
        } else if (const ApriDettagliPaloFn& apri = ApriDettagliPaloInstallato()) {
            const RichiestaDettagliPalo richiesta = RichiestaRisultatiPalo(p);
            MostraFinestra(Finestra::DettagliPalo, [&] { return apri(owner, richiesta); });
        }
    }
    EseguiComando("Visualizza errori", owner);
}

// Pile mode hands over to "Risultati palo", which shows the errors itself; other modes open the
// settlement and bearing windows only for the calculations switched on in the options.
void VisualizzaRisultati(QWidget* owner) {
    Progetto& p = ProgettoCorrente();
    if (p.datiProgetto.modoFondazione == MODO_PALO) {
        EseguiComando("Risultati palo", owner);
        return;
    }
    if (p.opzCedimenti.calcoloCedimenti) EseguiComando("Risultati cedimenti fondazione superficiale", owner);
    if (p.opzPortanza.calcoloPortanza) EseguiComando("Risultati portanza fondazione superficiale", owner);
    EseguiComando("Visualizza errori", owner);
}

// The error list, then the result windows of the mode.
void ChiudiTutto(QWidget*) {
    ChiudiFinestra(Finestra::Errori);
    if (Modo() == MODO_PALO) {
        ChiudiFinestra(Finestra::DettagliPalo);
    } else {
        ChiudiFinestra(Finestra::RisPortSup);
        ChiudiFinestra(Finestra::RisCedSup);
    }
}

void AvviaAnalisi(QWidget* owner) {
    // There is no analysis engine: without results only a message explains where results come
    // from; with them, the results and errors are shown.
    if (!ConRisultati()) {
        MessageBoxAppOk(kMsgNoMotore);
        return;
    }
    EseguiComando("Visualizza risultati", owner);
    EseguiComando("Visualizza errori", owner);
}

void AzzeraAnalisiComando(QWidget*) {
    if (MessageBoxAppNo("Azzerare l'analisi?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // After a Yes, this handler only sends a data-changed message for MsgTutti.
    SendDataChanged(MsgTutti, 0);
}

void CondizioniCarico(QWidget* owner) {
    Progetto& p = ProgettoCorrente();
    // Every foundation or the pile gets a default load first, so the condition list never opens on
    // an empty load list; the embankment mode instead updates its self-weight from the soils.
    PreparaCondizioniCarico(p);
    EseguiComando(p.datiProgetto.modoFondazione == MODO_PALO ? ComandoElencoCondizioniPalo
                                                             : ComandoElencoCondizioniSup,
                  owner);
}

void ImportaCarichi(QWidget* owner) {
    Progetto& p = ProgettoCorrente();
    const int modo = p.datiProgetto.modoFondazione;
    if (modo != MODO_SUPERFICIALI && modo != MODO_PALO) return;
    const std::string file = Dialoghi().ApriFile(owner, kTitoloImport, "File testo|*.txt");
    if (file.empty()) return;
    // Cancel stops the import; Yes clears the present loads, No keeps them.
    const int risposta = MessageBoxAppNo("Cancellare i carichi presenti ?", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (risposta == IDCANCEL) return;
    const int cancella = risposta == IDYES ? 1 : 0;
    const int letti = modo == MODO_SUPERFICIALI ? ImportaCarichiSuperficiali(p, file, cancella)
                                                : ImportaCarichiPali(p, file, cancella);
    // The data-changed message is sent only when the import returns a non-zero count.
    if (letti != 0) SendDataChanged(MsgTutti, 0);
}

void ImportaGeometria(QWidget* owner) {
    Progetto& p = ProgettoCorrente();
    if (p.datiProgetto.modoFondazione != MODO_SUPERFICIALI) return;
    if (MessageBoxAppNo("Tutti i dati presenti sarranno cancellati. Continuare ?", MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    const std::string file = Dialoghi().ApriFile(owner, kTitoloImport, "*.txt");
    if (file.empty()) return;
    if (ImportaGeometriaECarichi(p, file) != 0) SendDataChanged(MsgTutti, 0);
}

void ParametriSismici(QWidget*) {
    const int modo = Modo();
    if (modo != MODO_SUPERFICIALI && modo != MODO_RILEVATO) return;
    AvviaParametriSismici(PercorsoKorbat(), StatusFileProgetto().Cartella());
}

void Profilato(QWidget*) {
    if (Modo() != MODO_PALO) return;
    AvviaProfilato(PercorsoTrelvo(), StatusFileProgetto().Cartella());
}

void Conversioni(QWidget* owner) {
    auto* w = new TfrmConversione(owner);
    RegistraFinestra(Finestra::Conversione, w);
    w->show();
}

void Informazioni(QWidget* owner) {
    TfrmAbout dlg(owner);
    dlg.exec();
}

void Temi(QWidget* owner) {
    TfrmChangeTheme dlg(owner);
    dlg.exec();
}

void DettagliSisma(QWidget* owner) {
    if (!frmLocalitaSisma) new TfrmLocalitaSisma(owner, Korbata());
    PortaAvanti(frmLocalitaSisma);
}

}  // namespace

void SetAllaModificaImpostazioni(std::function<void()> salva) { HookImpostazioni() = std::move(salva); }

std::string ParametroApplicativo(const std::string& cartellaProgetto) {
    std::string cartella = cartellaProgetto;
    // A separator is added when the folder is empty or lacks a trailing '/' or '\\', so an empty
    // folder becomes the separator alone.
    if (cartella.empty() || (cartella.back() != '/' && cartella.back() != '\\')) cartella += PathSeparator;
    // One byte for each blank; the rest as the file system holds it.
    std::replace(cartella.begin(), cartella.end(), ' ', ByteSpazioApplicativo);
    return cartella;
}

bool AvviaParametriSismici(const std::string& tool, const std::string& cartellaProgetto) {
    // Nothing starts when the tool is absent or the project is unsaved (empty folder); the seismic
    // tool first reminds the user to import its file in Opzioni Sisma.
    if (!ApplicativoPresente(tool)) return false;
    if (cartellaProgetto.empty()) {
        MessageBoxAppOk(kMsgSalvare);
        return false;
    }
    MessageBoxAppOk("Il file creato va poi importato nella finestra <Opzioni Sisma>.");
    return AvviaApplicativo(tool, {ParametroApplicativo(cartellaProgetto)});
}

bool AvviaProfilato(const std::string& tool, const std::string& cartellaProgetto) {
    if (!ApplicativoPresente(tool)) return false;
    if (cartellaProgetto.empty()) {
        MessageBoxAppOk(kMsgSalvare);
        return false;
    }
    // The profile tool gets the same argument with "P" added after the trailing separator.
    return AvviaApplicativo(tool, {ParametroApplicativo(cartellaProgetto) + "P"});
}

std::string PercorsoDocumento(const std::string& nome) {
    return CartellaProgramma(false) + PathSeparator + "doc" + PathSeparator + nome;
}

RichiestaDettagliPalo RichiestaRisultatiPalo(const Progetto& p) {
    RichiestaDettagliPalo r;
    // Result type 0 for TA and SLU96, 1 for NTC08 A1 and A2, 2 for any other standard
    // NormativaValida returns.
    switch (p.datiProgetto.NormativaValida()) {
    case NORMATIVA_TA:
    case NORMATIVA_SLU96: r.tipoRisultato = 0; break;
    case NORMATIVA_NTC08_A1:
    case NORMATIVA_NTC08_A2: r.tipoRisultato = 1; break;
    default: r.tipoRisultato = 2; break;
    }
    // A negative count gives zero; each combination is selected, so three combinations give {1, 1,
    // 1}.
    const int n = std::max(0, p.datiProgetto.nCombinazioniCalcolo);
    r.selezione.assign(static_cast<size_t>(n), 1);
    r.gammaT = p.coeffResistenzaPali.GammaTrasversali();
    r.inizio = -1;
    r.nCombinazioni = n;
    r.metodo = p.opzPalo.metodoVerticale;
    r.help = 52;
    r.palo = 0;
    return r;
}

void PreparaCondizioniCarico(Progetto& p) {
    auto caricoDefault = [] {
        cCarico c;
        c.Init();
        return c;
    };
    switch (p.datiProgetto.modoFondazione) {
    case MODO_PALO:
        if (p.palo.carichi.IsEmpty()) p.palo.carichi.Add(caricoDefault());
        break;
    // No load is added in this mode.
    case MODO_RILEVATO: p.rilevato.AggiornaPesoProprio(p.terreni); break;
    default:
        for (cGeometriaSup& f : p.fondazioni)
            if (f.carichi.IsEmpty()) f.carichi.Add(caricoDefault());
        break;
    }
}

// These names are the keys EseguiComando looks up, as RisultatiPalo does with "Visualizza errori",
// so renaming one here breaks every call by that name.
void RegistraComandiMain() {
    TabellaComandi& t = Comandi();
    t.Registra("Unità di misura", UnitaMisura);
    t.Registra("Conversioni unità di misura", Conversioni);
    t.Registra("Informazioni", Informazioni);
    t.Registra("Temi", Temi);
    t.Registra(ComandoColori, ColoriFinestra);
    t.Registra("Indice", [](QWidget*) { ShowContextHelp(9); });
    t.Registra("Messaggi di Errore", [](QWidget*) { ShowContextHelp(93); });
    t.Registra("Manuale PDF", [](QWidget*) { ApriDocumento(PercorsoDocumento("ManualeZORQ.pdf")); });
    t.Registra("Esempi di validazione",
               [](QWidget*) { ApriDocumento(PercorsoDocumento("EsempiValidazioneZORQ.pdf")); });
    t.Registra("Importa Parametri Sismici", ParametriSismici);
    t.Registra("Importa profilato", Profilato);
    t.Registra("Importa carichi file txt", ImportaCarichi);
    t.Registra("Importa geometria e carichi file txt", ImportaGeometria);
    t.Registra("Condizioni di carico", CondizioniCarico);
    t.Registra("Avvia analisi", AvviaAnalisi);
    // These four are enabled only while the project holds results.
    t.Registra("Azzera analisi", Comando{AzzeraAnalisiComando, ConRisultati});
    t.Registra("Visualizza risultati", Comando{VisualizzaRisultati, ConRisultati});
    t.Registra("Risultati palo", Comando{RisultatiPalo, ConRisultati});
    t.Registra("Visualizza errori", VisualizzaErrori);
    t.Registra("Chiudi tutto", Comando{ChiudiTutto, ConRisultati});
    t.Registra(ComandoDettagliSisma, DettagliSisma);
}

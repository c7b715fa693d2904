// The last chapter of both reports under the N.T.C. codes: the designer's
// declarations on the use of the calculation program (N.T.C. point 10.2).
// Italian in both languages.
#include <string>

#include "model/Project.h"
#include "report/RelazioneProgetto.h"
#include "report/RtfText.h"

// Emits the whole chapter as RTF through Write, section by section. Each section opens with a bold
// run-in title and ends with a bare \par that leaves an empty line. The pile twin and the shallow
// twin differ only in the heading and in the analysis section.
void RelazioneProgetto::ScriviDichiarazioni() {
    const int32_t normativa = progetto.datiProgetto.normativa;
    // Relies on the order of the code constants: every code below NORMATIVA_NTC08_A1 gets no
    // chapter at all.
    if (normativa < NORMATIVA_NTC08_A1) return;
    const bool palo = gemello == Gemello::Palo;
    // Both names are escaped because they are spliced into raw RTF strings. Without escaping, a
    // brace or backslash in project or company text would break the document's groups.
    const std::string progettista = EscapeRtf(progetto.datiGenerali.testi[DATIGENERALI::PROGETTISTA].Str());
    const std::string ditta = EscapeRtf(NomeDitta());

    // Under N.T.C. 2018 only the pile heading cites point 10.2; under N.T.C. 2008 both twins cite
    // it.
    if (normativa == NORMATIVA_NTC18)
        WriteHeading(palo ? "Dichiarazioni secondo N.T.C. 2018 (punto 10.2)" : "Dichiarazioni secondo N.T.C. 2018", 0,
                     true);
    else
        WriteHeading("Dichiarazioni secondo N.T.C. 2008 (punto 10.2)", 0, true);

    Write("\\par {\\b Analisi e verifiche svolte con l'ausilio di codici di calcolo} ");
    Write("\\par Il sottoscritto " + progettista +
          ", in qualità di calcolatore delle opere in progetto, dichiara quanto segue.");
    Write("\\par");

    Write("\\par {\\b Tipo di analisi svolta} ");
    if (palo) {
        Write("\\par L'analisi strutturale e le verifiche sono condotte con l'ausilio di un codice di calcolo "
              "automatico. La verifica della sicurezza degli elementi strutturali è stata valutata con i metodi della "
              "scienza delle costruzioni.");
        Write("\\par Il calcolo del palo viene eseguito secondo le seguenti fasi:");
        Write("\\par - Calcolo delle sollecitazioni, dovute al carico applicato;");
        Write("\\par - Verifica a portanza verticale;");
        Write("\\par - Verifica a portanza trasversale;");
        Write("\\par - Calcolo dei cedimenti;");
        Write("\\par - Progetto e verifica delle armature del palo.");
        Write("\\par La verifica delle sezioni degli elementi strutturali è eseguita con il metodo degli Stati Limite. "
              "Le combinazioni di carico adottate sono esaustive relativamente agli scenari di carico più gravosi cui "
              "l'opera sarà soggetta.");
    } else {
        Write("\\par L'analisi e le verifiche sono condotte con l'ausilio di un codice di calcolo automatico.");
        // Each list of phases appears only when its calculation is switched on in the project
        // options. With both switched off, the section keeps only the opening sentence and the
        // closing one on load combinations.
        if (progetto.opzPortanza.calcoloPortanza) {
            Write("\\par La verifica a carico limite viene eseguita secondo le seguenti fasi:");
            Write("\\par - Calcolo delle caratteristiche del terreno equivalente di progetto;");
            Write("\\par - Calcolo della fondazione di progetto;");
            Write("\\par - Calcolo del carico limite.");
        }
        if (progetto.opzCedimenti.calcoloCedimenti) {
            Write("\\par Il calcolo dei cedimenti viene eseguita secondo le seguenti fasi:");
            Write("\\par - Calcolo della distribuzione dei carichi al piano di posa;");
            Write("\\par - Calcolo delle pressioni indotte nel terreno dal carico applicato;");
            Write("\\par - Calcolo dei cedimenti.");
        }
        Write("\\par Le combinazioni di carico adottate sono esaustive relativamente agli scenari di carico più gravosi "
              "cui l'opera sarà soggetta.");
    }
    Write("\\par");

    Write("\\par {\\b Origine e caratteristiche dei codici di calcolo} ");
    // Tab stop 30 lines the three values up in one column after their labels. The stops are ended
    // before the running text that follows.
    BeginTabStops(0, {30});
    Write("\\par Titolo\\tab ZORQ");
    Write("\\par Versione\\tab 16.0");
    Write("\\par Produttore\\tab " + ditta);
    EndTabStops();

    Write("{\\b Affidabilità dei codici di calcolo} ");
    Write("Un attento esame preliminare della documentazione a corredo del programma ha consentito di valutarne "
          "l'affidabilità. La documentazione descrive in modo esauriente le basi teoriche, gli algoritmi impiegati e "
          "i campi d'impiego del programma; la società produttrice, " +
          ditta +
          ", ha verificato il programma su un numero significativo di casi prova, confrontandone i risultati con "
          "soluzioni teoriche.");
    Write("\\par");

    Write("\\par {\\b Modalità di presentazione dei risultati} ");
    Write("La relazione di calcolo presenta i dati in modo da garantirne la leggibilità, la corretta interpretazione e "
          "la riproducibilità; i dati di ingresso e i risultati del calcolo sono riportati in forma di tabelle.");
    Write("\\par");

    Write("\\par {\\b Informazioni generali sull'elaborazione} ");
    Write("Il programma esegue controlli automatici che segnalano errori di modellazione, il mancato rispetto di "
          "limitazioni geometriche e di armatura e la presenza di elementi non verificati; i dati del modello sono "
          "inoltre rappresentati in grafici e tabelle che ne consentono il controllo.");
    Write("\\par");

    Write("\\par {\\b Giudizio motivato di accettabilità dei risultati} ");
    Write("Il progettista ha confrontato i risultati delle elaborazioni con quelli di semplici calcoli di tipo "
          "tradizionale e ha giudicato la correttezza delle scelte di modellazione sulla base degli stati tensionali "
          "e deformativi ottenuti.");
    // The closing statement ends with its own \par, and the two bare \par after it push the
    // signature block further down.
    Write("\\par In base a quanto sopra, il sottoscritto dichiara che l'elaborazione è corretta e che i risultati "
          "ottenuti sono validi e accettabili.\\par");
    Write("\\par");
    Write("\\par");

    // There are two separate tab settings: place and date at stop 30, then the designer's name and
    // signature line at stop 120. Each is ended before the next begins.
    BeginTabStops(1, {30});
    Write("\\par\\tab Luogo e data\\par");
    Write("\\par\\tab ________________________");
    EndTabStops();

    BeginTabStops(1, {120});
    Write("\\par\\tab Il progettista");
    // The same escaped name is repeated here, in parentheses under the signature caption.
    Write("\\par\\tab ( " + progettista + " )\\par");
    Write("\\par\\tab _____________________________________");
    EndTabStops();
}

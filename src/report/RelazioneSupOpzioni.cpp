// Calculation options of the shallow report: prose lines in one tab-stop
// group, the bearing-capacity and sliding options, then the settlement ones.
#include <string>

#include "model/Project.h"
#include "model/ShallowResults.h"
#include "report/RelazioneSup.h"
#include "report/RelazioneSupDati.h"

using namespace relsup;

namespace {

// Read by index opzPortanza.metodo through Nome, so the order must stay as it is. WritePortanza
// also tests metodo 8 and 9 for the Cascone and Paolucci-Pecker factor rows, which are the
// positions of those names here.
const char* const MetodiPortanza[] = {"Terzaghi",       "Meyerhof",       "Hansen",         "Vesic",
                                      "Brinch-Hansen",  "EC7 - Ed. 1997", "EC7 - Ed. 2007", "Maugeri-Novità",
                                      "Cascone",        "Paolucci-Pecker"};
// Read by opzPortanza.stratoEquivalente. The English table below must keep the same order, entry
// by entry.
const char* const CriteriMacrostrato[] = {"MEDIA ARITMETICA", "MEDIA PESATA", "CRITERIO DI MEYERHOF"};
const char* const CriteriMacrostratoEn[] = {"ARITHMETIC AVERAGE", "WEIGHTED AVERAGE", "MEYERHOF CRITERION"};
// Index 0 is "none" in the three reductions.
const char* const RiduzioniEccentricita[] = {nullptr, "MEYERHOF", "BOWLES"};
// Read by riduzioneRotturaLocale. Through Nome, both the "none" entry and an index outside the
// table give null.
const char* const RiduzioniPunzonamento[] = {nullptr, "TERZAGHI", "VESIC"};

// Values of opzPortanza.riduzioneSismica. Any value that is none of these writes the Italian label
// with nothing after it. The English label is always written and likewise stays empty.
enum RiduzioneSismica { NESSUNA = 0, VESIC = 1, SANO = 2 };

// "" for a value outside the table: the label is written with no value.
const char* NomeONiente(const char* nome) { return nome ? nome : ""; }

}  // namespace

// The chapter heading is Italian in both languages. Everything between BeginTabStops and
// EndTabStops falls inside one tab-stop group, including the lines written by WriteOpzioniPortanza
// and WriteOpzioniCedimenti. That is why every "\tab" value in the chapter lines up at the same
// stop.
void RelazioneZORQ::WriteOpzioniCalcolo() {
    WriteHeading("Opzioni di calcolo", 1);
    if (progetto.condizioneAnalisi.condizione == CONDIZIONEANALISI::NON_DRENATE)
        Write(english ? "\\par {\\b Undrained conditions}\\par " : "\\par {\\b Analisi in condizioni non drenate}\\par ");
    else
        Write(english ? "\\par {\\b Drained conditions}\\par " : "\\par {\\b Analisi in condizioni drenate}\\par ");

    const cRelFond& rel = progetto.relFond;
    BeginTabStops(0, {100});
    Write("\\par ");
    // Both the bearing-capacity options and the sliding line need the bearing calculation to be
    // on. Each also needs its own report flag.
    if (progetto.opzPortanza.calcoloPortanza) {
        if (rel.flag[cRelFond::risultatiPortanza]) WriteOpzioniPortanza();
        if (rel.flag[cRelFond::risultatiScorrimento]) {
            WriteHeading(english ? "Sliding verification" : "Verifica allo scorrimento", 2);
            // "%%" comes out as a literal percent sign after formatting.
            Printf(english ? "\\par Passive thrust participation:\\tab %.2f (%%)"
                           : "\\par Partecipazione spinta passiva terreno di rinfianco:\\tab %.2f (%%)",
                   progetto.opzPortanza.spintaPassiva);
            Write("\\par ");
        }
    }
    // The settlement options need both the report flag and the settlement calculation to be on.
    if (rel.flag[cRelFond::risultatiCedimenti] && progetto.opzCedimenti.calcoloCedimenti) WriteOpzioniCedimenti();
    EndTabStops();
}

// Formats the shared values once for both languages. The Italian branch returns early. The English
// text then follows with its own rules: no method name, and the reduction labels written always.
void RelazioneZORQ::WriteOpzioniPortanza() {
    const OPZPORTANZA& o = progetto.opzPortanza;
    const std::string m = UnitLabel(LUNG1);
    const std::string cuneo = Valore(o.hCuneo, LUNG1, 2);
    const std::string ngSlu = Valore(o.coeffSismaSLU, UDIM, 2), ngSle = Valore(o.coeffSismaSLE, UDIM, 2);
    // Nome returns null both for index 0, the "none" entry, and for an index outside the table.
    // Callers therefore tell the two apart only by the raw value.
    const char* eccentricita = Nome(RiduzioniEccentricita, o.riduzioneEccentricita);
    const char* punzonamento = Nome(RiduzioniPunzonamento, o.riduzioneRotturaLocale);

    if (!english) {
        WriteHeading("Verifica al carico limite", 2);
        // NomeONiente turns a missing name into "", so Printf is never handed a null for %s.
        Printf("\\par Metodo di calcolo della portanza:\\tab %s", NomeONiente(Nome(MetodiPortanza, o.metodo)));
        // altezzaCuneo is the switch: 0 means automatic and any other value means fixed. The fixed
        // height itself comes from hCuneo.
        if (o.altezzaCuneo == 0) Write("\\par Altezza del cuneo di rottura:\\tab AUTOMATICA");
        else Printf("\\par Altezza del cuneo di rottura:\\tab ASSEGNATA (%s %s)", cuneo.c_str(), m.c_str());
        Printf("\\par Criterio per il calcolo del macrostrato equivalente:\\tab %s",
               NomeONiente(Nome(CriteriMacrostrato, o.stratoEquivalente)));
        Write("\\par Nel calcolo della portanza sono state richieste le seguenti opzioni:");
        // Here the Italian line is written only when some reduction is set. A value that is
        // neither VESIC nor SANO still writes the label, with an empty value.
        if (o.riduzioneSismica != NESSUNA) {
            Write("\\par Riduzione sismica:\\tab ");
            // The Italian text formats the Vesic value and the Sano coefficient through Valore
            // with UDIM. The English branch prints the raw numbers with %.2f.
            if (o.riduzioneSismica == VESIC) Printf("VESIC [%s°]", Valore(o.riduzioneVesic, UDIM, 2).c_str());
            else if (o.riduzioneSismica == SANO) Printf("SANO [%s(%%)]", Valore(o.coeffSano, UDIM, 2).c_str());
        }
        Write("\\par");
        Printf("\\par Coefficiente correttivo su N{\\f1 g} per effetti cinematici (combinazioni sismiche SLU): %s",
               ngSlu.c_str());
        Printf("\\par Coefficiente correttivo su N{\\f1 g} per effetti cinematici (combinazioni sismiche SLE): %s",
               ngSle.c_str());
        Write("\\par");
        // Tested on the raw index, not on the looked-up name. So an index past the table writes
        // the label with an empty name.
        if (o.riduzioneEccentricita != 0)
            Printf("\\par Riduzione per carico eccentrico:\\tab %s", NomeONiente(eccentricita));
        if (o.riduzioneRotturaLocale != 0)
            Printf("\\par Riduzione per rottura locale o punzonamento del terreno:\\tab %s", NomeONiente(punzonamento));
        if (o.fattoriFormaInclinato == 1)
            Write("\\par In presenza dei fattori di inclinazione del carico, ovvero quando è presente un carico "
                  "orizzontale agente sulla fondazione, non verranno presi in considerazione gli eventuali fattori di "
                  "forma.");
        // In Italian this line also needs datiProgetto.falda. The English branch checks only
        // punzonamentoFalda.
        if (o.punzonamentoFalda == 1 && progetto.datiProgetto.falda)
            Write("\\par Meccanismo di punzonamento in presenza di falda.");
        if (o.comportamentoPiastra == 1) Write("\\par Riduzione per comportamento a piastra.\\par ");
        return;
    }

    // The English options never name the method, and always write the
    // reduction lines. A value right after "\tab" is kept apart from the
    // control word by a blank, or a reader would take it for part of it.
    WriteHeading("Bearing capacity verification", 2);
    // This first English line follows the heading with no leading "\par".
    if (o.altezzaCuneo == 0) Write("Critical wedge height:\\tab AUTOMATIC");
    else Printf("Critical wedge height:\\tab FIXED (%s %s)", cuneo.c_str(), m.c_str());
    Printf("\\par The criterion used for equivalent macrolayer calculation was:\\tab %s",
           NomeONiente(Nome(CriteriMacrostratoEn, o.stratoEquivalente)));
    Write("\\par In the bearing capacity calculation the following options were required:");
    Write("\\par Seismic reduction:\\tab");
    if (o.riduzioneSismica == VESIC) Printf(" VESIC [%.2f°]", o.riduzioneVesic);
    else if (o.riduzioneSismica == SANO) Printf(" SANO [%.2f(%%)]", o.coeffSano);
    Write("\\par");
    Printf("\\par N{\\f1 g} reduction factor for cynematic interaction (seismic combinations - ultimate limit state): "
           "%s",
           ngSlu.c_str());
    Printf("\\par N{\\f1 g} reduction factor for cynematic interaction (seismic combinations - service limit state): "
           "%s",
           ngSle.c_str());
    Write("\\par");
    Write("\\par Load eccentricity reduction:\\tab");
    // A null name, for "none" or an index outside the table, leaves the label with nothing after
    // its tab.
    if (eccentricita) Printf(" %s", eccentricita);
    Write("\\par Reduction for local soil fracture or punching:\\tab");
    if (punzonamento) Printf(" %s", punzonamento);
    if (o.fattoriFormaInclinato == 1)
        Write("\\par In the presence of load slope factors, or rather when a horizontal load acting on the foundation "
              "is present, shape factors will not be considered.");
    if (o.punzonamentoFalda == 1) Write("\\par Punching mechanism in the presence of ground-water.");
    if (o.comportamentoPiastra == 1) Write("\\par Reduction for slab behaviour.\\par ");
    Write("\\par");
}

// Has two modes. With metodoPerStrato it lists every method that at least one layer uses.
// Otherwise it writes one sentence for o.metodo. Either mode is followed by the
// compressible-thickness setting and the compensated-foundation line.
void RelazioneZORQ::WriteOpzioniCedimenti() {
    const OPZCEDIMENTI& o = progetto.opzCedimenti;
    WriteHeading(english ? "Settlements" : "Cedimenti", 2);

    if (o.metodoPerStrato) {
        Write(english ? "\\par Settlements calculation was carried out with the methods:\\par "
                      : "\\par Il calcolo dei cedimenti è stato eseguito con i seguenti metodi:");
        // Rows are read with the method code itself as the index, so their order follows the codes
        // from CEDIMENTO_EDOMETRICO to CEDIMENTO_SKEMPTON. Column 0 is Italian and column 1 is
        // English.
        static const char* const Metodi[][2] = {
            {"\\par - {\\b metodo Edometrico} utilizzando il modulo edometrico\\par ",
             "\\par - {\\b Edometric method} using the edometric modulus\\par "},
            {"\\par - {\\b metodo Edometrico} utilizzando i dati della curva edometrica\\par ",
             "\\par - {\\b Edometric method} using the edometric curve\\par "},
            {"\\par - {\\b metodo Elastico}\\par ", "\\par - {\\b Elastic method}\\par "},
            {"\\par - {\\b metodo di Skempton}\\par ", "\\par - {\\b Skempton method}\\par "},
        };
        // One count per method code. A method is listed when its count is non-zero. A code the
        // list does not reach gives null from Get, and nothing is written for it.
        const Lista<int> usati = MetodiCedimentoUsati(o, progetto.strati);
        for (int k = CEDIMENTO_EDOMETRICO; k <= CEDIMENTO_SKEMPTON; ++k) {
            const int* n = usati.Get(k);
            if (n && *n != 0) Write(Metodi[k][english ? 1 : 0]);
        }
    } else {
        static const char* const Frasi[][2] = {
            {"\\par Il calcolo dei cedimenti è stato eseguito con il {\\b metodo Edometrico} utilizzando il modulo "
             "edometrico.\\par ",
             "\\par Settlements calculation was carried out with the {\\b Edometric method} using the edometric "
             "modulus.\\par "},
            {"\\par Il calcolo dei cedimenti è stato eseguito con il {\\b metodo Edometrico} utilizzando i dati della "
             "curva edometrica.\\par ",
             "\\par Settlements calculation was carried out with the {\\b Edometric method} using the edometric "
             "curve.\\par "},
            {"\\par Il calcolo dei cedimenti è stato eseguito con il {\\b metodo Elastico}.\\par ",
             "\\par The settlements calculation was done with the {\\b Elastic method}.\\par "},
            {"\\par Il calcolo dei cedimenti è stato eseguito con il {\\b metodo di Skempton}.\\par ",
             "\\par The settlements calculation was done using the {\\b Skempton method}.\\par "},
        };
        // Schmertmann, Burland or a method the program does not know: no sentence.
        if (o.metodo >= CEDIMENTO_EDOMETRICO && o.metodo <= CEDIMENTO_SKEMPTON) Write(Frasi[o.metodo][english ? 1 : 0]);
    }

    // 0 is a fixed thickness taken from o.h. 1 is a thickness tied to a stress percentage. Any
    // other value writes no thickness line.
    if (o.profonditaMassima == 0) {
        Printf(english ? "\\par For settlements calculation a compressible layer thickness was fixed, equal to: %s %s"
                       : "\\par Per il calcolo dei cedimenti è stata impostata un'altezza dello strato compressibile "
                         "pari a: %s %s",
               Valore(o.h, LUNG1, 2).c_str(), UnitLabel(LUNG1).c_str());
    } else if (o.profonditaMassima == 1) {
        Write(english ? "\\par For settlements calculation a compressible layer thickness related to the stress "
                        "percentage was set."
                      : "\\par Per il calcolo dei cedimenti, è stata impostata un'altezza dello strato compressibile "
                        "legato alla percentuale tensionale.");
        // "%%" prints a literal percent sign after the value.
        Printf(english ? "\\par The percentage set is:\\tab %s (%%)"
                       : "\\par In particolare la percentuale impostata è:\\tab %s (%%)",
               Valore(o.percentuale, UDIM, 2).c_str());
    }
    if (o.compensata == 1)
        Write(english ? "\\par Balanced foundation was taken into account."
                      : "\\par E' stato richiesto di tenere in conto della fondazione compensata.");
    Write("\\par");
}

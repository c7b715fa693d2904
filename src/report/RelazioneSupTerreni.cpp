// Soils, deformability, in-situ tests and stratigraphy of the shallow report.
#include <initializer_list>
#include <string>

#include "model/Project.h"
#include "model/ShallowResults.h"
#include "report/RelazioneSup.h"
#include "report/RelazioneSupDati.h"
#include "report/Table.h"

using namespace relsup;

namespace {

// The legend lines of the deformability tables, by symbol; "%s" takes the
// pressure unit.
enum SimboloDeformabilita { Descr, EedPrimo, RR, CR, OCR, Emod, A, Eu, EedSecondo };

// One legend line in both languages; the Italian text is used unless the report is English.
struct RigaLegenda {
    const char* it;
    const char* en;
};
// Indexed by SimboloDeformabilita, so its rows must stay in the enum's order; EedPrimo and
// EedSecondo both describe the edometric modulus with different symbol markup.
constexpr RigaLegenda LegendaDeformabilita[] = {
    {"\\par {\\i Descr}\\tab Descrizione terreno", "\\par {\\i Descr}\\tab Soil description"},
    {"\\par {\\i E}{\\sub ed}\\tab Modulo edometrico espresso in %s", "\\par {\\i E}{\\sub ed}\\tab Edometric modulus in %s"},
    {"\\par {\\i RR}\\tab Rapporto di ricompressione", "\\par {\\i RR}\\tab Recompression ratio"},
    {"\\par {\\i CR}\\tab Rapporto di compressione", "\\par {\\i CR}\\tab Compression ratio"},
    {"\\par {\\i OCR}\\tab Grado di sovraconsolidazione", "\\par {\\i OCR}\\tab Overconsolidation ratio"},
    {"\\par {\\i E}\\tab Modulo di Young espresso in %s", "\\par {\\i E}\\tab Elastic modulus in %s"},
    {"\\par {\\i A}\\tab Parametro di Skempton", "\\par {\\i A}\\tab Skempton parameter"},
    {"\\par {\\i E{\\sub u}}\\tab Modulo elastico non drenato espresso in %s",
     "\\par {\\i E{\\sub u}}\\tab Undrained elastic modulus in %s"},
    {"\\par {\\i E{\\sub ed}}\\tab Modulo edometrico espresso in %s", "\\par {\\i E{\\sub ed}}\\tab Edometric modulus in %s"},
};

// The heading and the legend every deformability table starts with.
void InizioDeformabilita(RelazioneZORQ& rel, std::initializer_list<SimboloDeformabilita> simboli) {
    // The legend lists only the symbols passed in, in the order given; every line receives the
    // pressure unit label, which the lines containing %s print.
    rel.WriteHeading(rel.english ? "Deformability properties" : "Caratteristiche di deformabilità", 2);
    rel.BeginLegend();
    const std::string p = UnitLabel(PRESS1);
    for (SimboloDeformabilita s : simboli) {
        const RigaLegenda& r = LegendaDeformabilita[s];
        rel.Printf(rel.english ? r.en : r.it, p.c_str());
    }
    rel.EndLegend();
    rel.Write("\\par");
}

// Pressure values in the pressure unit with two decimals, used for every modulus column.
std::string Pressione(double v) { return Valore(v, PRESS1, 2); }

}  // namespace

// Writes the physical table, then the water table when enabled, then at most one deformability or
// in-situ test section chosen by the settlement options.
void RelazioneZORQ::WriteTerreni() {
    WriteHeading(english ? "Soil description" : "Descrizione terreni e falda", 1);
    WriteHeading(english ? "Physical and mechanical properties" : "Caratteristiche fisico-meccaniche", 2);

    // Unit labels are computed once and shared by the legend and the units row, so both show the
    // same unit.
    const std::string peso = UnitLabel(PESO), press = UnitLabel(PRESS1);
    BeginLegend();
    if (english) {
        Write("\\par {\\i Description}\\tab Soil description");
        Printf("\\par {\\i {\\f1 g}}\\tab soil volume weight in %s", peso.c_str());
        Printf("\\par {\\i {\\f1 g}{\\sub sat}}\\tab soil saturated volume weight in %s", peso.c_str());
        Write("\\par {\\i {\\f1 f}}\\tab soil friction angle (degrees)");
        Write("\\par {\\i {\\f1 d}}\\tab Foundation-soil friction angle (degrees)");
        Printf("\\par {\\i c}\\tab Soil cohesion in %s", press.c_str());
        Printf("\\par {\\i ca}\\tab Foundation-soil adhesion in %s", press.c_str());
    } else {
        Write("\\par {\\i Descrizione}\\tab Descrizione terreno");
        Printf("\\par {\\i {\\f1 g}}\\tab Peso di volume del terreno espresso in %s", peso.c_str());
        Printf("\\par {\\i {\\f1 g}{\\sub sat}}\\tab Peso di volume saturo del terreno espresso in %s", peso.c_str());
        Write("\\par {\\i {\\f1 f}}\\tab Angolo di attrito interno del terreno espresso in gradi");
        Write("\\par {\\i {\\f1 d}}\\tab Angolo di attrito palo-terreno espresso in gradi");
        Printf("\\par {\\i c}\\tab Coesione del terreno espressa in %s", press.c_str());
        Printf("\\par {\\i ca}\\tab Adesione del terreno espressa in %s", press.c_str());
    }
    EndLegend();
    Write("\\par");

    // Undrained strength only when the undrained analysis is chosen; a
    // project with no analysis type chosen shows the drained values, as its
    // calculation options say.
    const bool nonDrenata = progetto.condizioneAnalisi.condizione == CONDIZIONEANALISI::NON_DRENATE;
    // Seven columns, seven letters in each format string and seven widths; the header and units
    // rows split into seven cells on '#', so adding a column means changing all of them.
    TABLE t;
    t.SetColumns(7, "CCCCCCC", "LRRRRRR");
    t.SetWidths({50, 15, 15, 15, 15, 15, 15});
    t.WriteHeaderRow(*this, "Descr#{\\f1 g}#{\\f1 g}{\\sub sat}#{\\f1 f}#{\\f1 d}#c#ca");
    t.WriteUnitsRow(*this, Celle{" ", peso, peso, "[°]", "[°]", press, press});
    for (const TERRENOBASE& s : progetto.terreni) {
        // Under undrained analysis the friction angles, cohesion and adhesion come from the
        // undrained fields; the unit weights are the same in both cases.
        const double phi = nonDrenata ? s.phiU : s.phi, delta = nonDrenata ? s.deltaU : s.delta;
        const double c = nonDrenata ? s.cu : s.coesione, ca = nonDrenata ? s.au : s.adesione;
        // Soil names are RTF-escaped before they enter the row; unit weights get one decimal,
        // angles go through Fisso2, and c and ca get three decimals.
        t.WriteRow(*this, Celle{EscapeRtf(s.nome.Str()), Valore(s.peso, PESO, 1), Valore(s.pesoSaturo, PESO, 1),
                                Fisso2(phi), Fisso2(delta), Valore(c, PRESS1, 3), Valore(ca, PRESS1, 3)});
    }
    t.WriteEnd(*this);

    // The water-table block appears only when the project flag is set; the English branch writes
    // one extra paragraph mark before its heading.
    if (progetto.datiProgetto.falda) {
        Write("\\par");
        const std::string z = Valore(progetto.falda.profondita, LUNG1, 2), m = UnitLabel(LUNG1);
        if (english) {
            Write("\\par");
            Write("\\par {\\ul Ground water}");
            Printf("\\par Depth\\tab %s\\tab %s", z.c_str(), m.c_str());
        } else {
            Write("\\par {\\ul Falda}");
            Printf("\\par Profondità dal piano campagna\\tab %s\\tab %s", z.c_str(), m.c_str());
        }
        Write("\\par");
    }

    const OPZCEDIMENTI& ced = progetto.opzCedimenti;
    // Settlement sections follow only when calcoloCedimenti equals 1; any other value ends the
    // chapter after the water table.
    if (ced.calcoloCedimenti != 1) return;
    // The per-layer option takes precedence over the chosen method and prints every deformability
    // parameter in one table.
    if (ced.metodoPerStrato) {
        WriteDeformabilitaStrati();
        return;
    }
    // The edometric and edometric-curve methods share one writer, which checks the method again;
    // Schmertmann and Burland print the CPT and SPT test data instead of soil moduli.
    switch (ced.metodo) {
    case CEDIMENTO_EDOMETRICO:
    case CEDIMENTO_EDOCURVA: WriteDeformabilitaEdometrica(); break;
    case CEDIMENTO_ELASTICO: WriteDeformabilitaElastica(); break;
    case CEDIMENTO_SKEMPTON: WriteDeformabilitaSkempton(); break;
    case CEDIMENTO_SCHMERTMANN: WriteProveCPT(); break;
    case CEDIMENTO_BURLAND: WriteProveSPT(); break;
    default: break;  // no method the program knows: nothing to describe
    }
}

// Writes a group row over the nine-column table: its widths 50, 15, 45, 15, 45 add up to the
// table's 50 + 8 × 15 = 170. Each group spans one, three, one and three columns, so these sums
// must stay equal when either set of widths changes.
void RelazioneZORQ::WriteDeformabilitaStrati() {
    InizioDeformabilita(*this, {Descr, EedPrimo, RR, CR, OCR, Emod, A, Eu, EedSecondo});
    const std::string p = UnitLabel(PRESS1);
    TABLE gruppi;
    gruppi.SetColumns(5, "CCCCC", "LRRRR");
    gruppi.SetWidths({50, 15, 45, 15, 45});
    // Italian in both languages.
    gruppi.WriteHeaderRow(*this, " #Modulo edometrico#Curva edometrica#Modulo elastico#Skempton");
    TABLE t;
    t.SetColumns(9, "CCCCCCCCC", "LRRRRRRRR");
    t.SetWidths({50, 15, 15, 15, 15, 15, 15, 15, 15});
    t.WriteHeaderRow(*this, "Descrizione#E{\\sub ed}#RR#CR#OCR#E#A#Eu#E{\\sub ed}");
    t.WriteUnitsRow(*this, Celle{" ", p, " ", " ", " ", p, " ", p, p});
    // Ed is printed twice, once under the edometric modulus group and again as the last column of
    // the Skempton group.
    for (const TERRENOBASE& s : progetto.terreni)
        t.WriteRow(*this, Celle{EscapeRtf(s.nome.Str()), Pressione(s.Ed), Valore(s.RR, UDIM, 4), Valore(s.CR, UDIM, 4),
                                Valore(s.OCR, UDIM, 2), Pressione(s.E), Valore(s.A, UDIM, 3), Pressione(s.Eu),
                                Pressione(s.Ed)});
    t.WriteEnd(*this);
}

void RelazioneZORQ::WriteDeformabilitaEdometrica() {
    TABLE t;
    // The curve method prints the dimensionless RR, CR and OCR with no units row; otherwise only
    // the edometric modulus is printed, with its pressure unit.
    if (progetto.opzCedimenti.metodo == CEDIMENTO_EDOCURVA) {
        InizioDeformabilita(*this, {Descr, RR, CR, OCR});
        t.SetColumns(4, "CCCC", "LRRR");
        t.SetWidths({50, 15, 15, 15});
        t.WriteHeaderRow(*this, "Descrizione#RR#CR#OCR");
        for (const TERRENOBASE& s : progetto.terreni)
            t.WriteRow(*this, Celle{EscapeRtf(s.nome.Str()), Valore(s.RR, UDIM, 4), Valore(s.CR, UDIM, 4),
                                    Valore(s.OCR, UDIM, 2)});
    } else {
        InizioDeformabilita(*this, {Descr, EedPrimo});
        t.SetColumns(2, "CC", "LR");
        t.SetWidths({50, 15});
        t.WriteHeaderRow(*this, "Descrizione#E{\\sub ed}");
        t.WriteUnitsRow(*this, Celle{" ", UnitLabel(PRESS1)});
        for (const TERRENOBASE& s : progetto.terreni) t.WriteRow(*this, Celle{EscapeRtf(s.nome.Str()), Pressione(s.Ed)});
    }
    t.WriteEnd(*this);
}

// Young's modulus is printed in pressure units and the Poisson ratio as a plain number with three
// decimals.
void RelazioneZORQ::WriteDeformabilitaElastica() {
    // The legend has no line for the Poisson ratio.
    InizioDeformabilita(*this, {Descr, Emod});
    TABLE t;
    t.SetColumns(3, "CCC", "LRR");
    t.SetWidths({50, 15, 15});
    t.WriteHeaderRow(*this, "Descrizione#E#{\\f1 n}");
    t.WriteUnitsRow(*this, Celle{" ", UnitLabel(PRESS1), " "});
    for (const TERRENOBASE& s : progetto.terreni)
        t.WriteRow(*this, Celle{EscapeRtf(s.nome.Str()), Pressione(s.E), FormatC("%.3f", s.poisson)});
    t.WriteEnd(*this);
}

// A is printed with three decimals, then the undrained and edometric moduli in pressure units.
void RelazioneZORQ::WriteDeformabilitaSkempton() {
    InizioDeformabilita(*this, {Descr, A, Eu, EedSecondo});
    const std::string p = UnitLabel(PRESS1);
    TABLE t;
    t.SetColumns(4, "CCCC", "LRRR");
    t.SetWidths({50, 15, 15, 15});
    t.WriteHeaderRow(*this, "Descrizione#A#E{\\sub u}#E{\\sub ed}");
    t.WriteUnitsRow(*this, Celle{" ", " ", p, p});
    for (const TERRENOBASE& s : progetto.terreni)
        t.WriteRow(*this, Celle{EscapeRtf(s.nome.Str()), Valore(s.A, UDIM, 3), Pressione(s.Eu), Pressione(s.Ed)});
    t.WriteEnd(*this);
}

// A level-1 section listing the CPT readings in stored order, numbered from 1 by the
// pre-incremented counter.
void RelazioneZORQ::WriteProveCPT() {
    WriteHeading(english ? "CPT Test" : "Descrizione prova CPT", 1);
    const std::string m = UnitLabel(LUNG1), p = UnitLabel(PRESS1);
    BeginLegend();
    if (english) {
        Write("\\par n°\\tab Layer identification number");
        Printf("\\par Z{\\sub i}\\tab Depth in %s", m.c_str());
        Printf("\\par {\\f1 D}Z\\tab Thickness of the layer with constant q{\\sub c} in %s", m.c_str());
        Printf("\\par q{\\sub c}\\tab base resistance in %s", p.c_str());
    } else {
        Write("\\par n°\\tab Numero d'ordine dei valori della prova");
        Printf("\\par Z{\\sub i}\\tab Profondità alla quale viene fatta la misura espressa in %s", m.c_str());
        Printf("\\par {\\f1 D}Z\\tab Spessore dello strato a q{\\sub c} costante in %s", m.c_str());
        Printf("\\par q{\\sub c}\\tab resistenza alla punta espressa in %s", p.c_str());
    }
    EndLegend();
    Write("\\par");
    TABLE t;
    t.SetColumns(4, "CCCC", "RRRR");
    t.SetWidths({50, 15, 15, 15});
    t.WriteHeaderRow(*this, "n°#Zi#Dz#q{\\sub c}");
    t.WriteUnitsRow(*this, Celle{" ", m, m, p});
    int i = 0;
    for (const PROVACPT& c : progetto.cpt)
        t.WriteRow(*this, Celle{std::to_string(++i), Valore(c.quota, LUNG1, 2), Valore(c.spessore, LUNG1, 2),
                                Valore(c.qc, PRESS1, 2)});
    t.WriteEnd(*this);
}

// SPT readings in stored order, numbered from 1; the blow count is printed as an integer with no
// unit.
void RelazioneZORQ::WriteProveSPT() {
    WriteHeading(english ? "SPT Test" : "Descrizione prova SPT", 1);
    const std::string m = UnitLabel(LUNG1);
    BeginLegend();
    if (english) {
        Write("\\par n°\\tab Test identification number");
        Printf("\\par Z{\\sub i}\\tab depth in %s", m.c_str());
        Write("\\par N{\\sub SPT}\\tab Number of strikes");
    } else {
        Write("\\par n°\\tab Numero d'ordine dei valori della prova");
        Printf("\\par Z{\\sub i}\\tab Profondità alla quale viene fatta la misura espressa in %s", m.c_str());
        Write("\\par N{\\sub SPT}\\tab Numero di colpi");
    }
    EndLegend();
    Write("\\par");
    TABLE t;
    t.SetColumns(3, "CCC", "CRR");
    t.SetWidths({10, 15, 15});
    t.WriteHeaderRow(*this, "n°#Zi#N{\\sub SPT}");
    t.WriteUnitsRow(*this, Celle{" ", m, " "});
    int i = 0;
    for (const PROVASPT& s : progetto.spt)
        t.WriteRow(*this, Celle{std::to_string(++i), Valore(s.quota, LUNG1, 2), std::to_string(s.nspt)});
    t.WriteEnd(*this);
}

void RelazioneZORQ::WriteStratigrafia() {
    const DATIPROGETTO& dp = progetto.datiProgetto;
    // The kh column and its legend line appear only for NTC18 with shallow foundations; the
    // English legend has no kh line.
    const bool conKh = dp.normativa == NORMATIVA_NTC18 && dp.modoFondazione == MODO_SUPERFICIALI;
    WriteHeading(english ? "Stratigraphy description" : "Descrizione stratigrafia", 1);

    const std::string m = UnitLabel(LUNG1);
    BeginLegend();
    if (english) {
        Write("\\par {\\i n°}\\tab Layer identification number");
        for (int k = 1; k <= 3; ++k)
            Printf("\\par {\\i Z%d}\\tab Layer depth in correspondence with survey point n°%d in %s", k, k, m.c_str());
        Write("\\par {\\i Terreno}\\tab Layer soil");
    } else {
        Write("\\par {\\i n°}\\tab Identificativo strato");
        for (int k = 1; k <= 3; ++k)
            Printf("\\par {\\i Z%d}\\tab Quota dello strato in corrispondenza del punto di sondaggio n°%d espressa in %s",
                   k, k, m.c_str());
        Write("\\par {\\i Terreno}\\tab Terreno dello strato");
        if (conKh) Write("\\par {\\i kh}\\tab Coefficiente per calcolo resistenza superfici laterali");
    }
    EndLegend();

    // Reads exactly three survey columns by index, so progetto.colonne must hold at least three
    // entries.
    for (int k = 0; k < 3; ++k) {
        const cColonnaStrati& c = progetto.colonne[static_cast<size_t>(k)];
        Printf(english ? "\\par Survey point n° %d:\\tab X = %s %s\\tab Y = %s %s"
                       : "\\par Punto di sondaggio n° %d:\\tab X = %s %s\\tab Y = %s %s",
               k + 1, Valore(c.x, LUNG1, 1).c_str(), m.c_str(), Valore(c.y, LUNG1, 1).c_str(), m.c_str());
    }
    Write("\\par \\par");

    TABLE t;
    // Both layouts keep the columns, format letters, widths and units cells at the same count: six
    // with kh, five without.
    if (conKh) {
        t.SetColumns(6, "CCCCCC", "CRRRLR");
        t.SetWidths({10, 15, 15, 15, 40, 15});
        t.WriteHeaderRow(*this, "n°#Z1#Z2#Z3#Terreno#kh");
        t.WriteUnitsRow(*this, Celle{" ", m, m, m, " ", " "});
    } else {
        t.SetColumns(5, "CCCCC", "CRRRL");
        t.SetWidths({10, 15, 15, 15, 40});
        t.WriteHeaderRow(*this, "n°#Z1#Z2#Z3#Terreno");
        t.WriteUnitsRow(*this, Celle{" ", m, m, m, " "});
    }
    // One row per stratum: its number, one depth per survey column, the soil name and, in the kh
    // layout, kh.
    for (int i = 0; i < progetto.strati.Count(); ++i) {
        const STRATO& s = progetto.strati[i];
        // A column whose depth list is too short for this stratum gets Manca. For example, stratum
        // 3 (i = 2) in a column holding two depths shows Manca in that cell. One cell is added per
        // entry of progetto.colonne, which fills the three depth headers only when it holds three.
        Celle riga{std::to_string(i + 1)};
        // A column that holds no depth for this stratum shows none.
        for (const cColonnaStrati& c : progetto.colonne)
            riga.push_back(static_cast<size_t>(i) < c.quote.size() ? Valore(c.quote[static_cast<size_t>(i)], LUNG1, 1)
                                                                   : std::string(Manca));
        // The soil name is looked up from the stratum's soil index in the soil list.
        riga.push_back(NomeTerreno(progetto.terreni, s.terreno));
        // kh is printed with two decimals, only in the six-column layout.
        if (conKh) riga.push_back(Valore(s.kh, UDIM, 2));
        t.WriteRow(*this, riga);
    }
    t.WriteEnd(*this);
}

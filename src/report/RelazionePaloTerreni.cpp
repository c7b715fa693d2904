// Soils of the pile report: the parameters the axial method uses.
#include <array>
#include <string>

#include "core/Units.h"
#include "model/Project.h"
#include "report/RelazionePalo.h"
#include "report/Table.h"

namespace {

// The value of opzPalo.metodoVerticale that selects the Bustamante-Doix layout (fs and alpha
// columns and the class table); any other method gets the friction-angle, cohesion and adhesion
// layout instead.
constexpr int MetodoBustamanteDoix = 7;

// A pair of labels for one table entry, Italian in it and English in en; NomeTabella returns one
// of the two according to the report language.
struct Nome {
    const char* it;
    const char* en;
};

// Soil class names indexed by TERRENOBASE::tipoTerrenoBD, so the order of the entries is the
// meaning of the stored index. The valid indices are 0 to 12. -1 marks a soil without a class,
// which the class table skips, and any other out-of-range value prints as "--".
constexpr std::array<Nome, 13> ClassiBD{{
    {"Ghiaia", "Gravel"},
    {"Ghiaia sabbiosa", "Sandy gravel"},
    {"Sabbia ghiaiosa", "Sandy gravelly"},
    {"Sabbia grossolana", "Coarse sand"},
    {"Sabbia media", "Sand"},
    {"Sabbia fine", "Fine sand"},
    {"Sabbia limosa", "Silty sand"},
    {"Limo", "Silt"},
    {"Argilla", "Clay"},
    {"Marna", "Marl"},
    {"Marna calcarea", "Calcareous marl"},
    {"Arenaria alterata o fratturata", "Sandstone altered or fractured"},
    {"Roccia alterata o fratturata", "Rock altered or fractured"},
}};

// Injection names indexed by TERRENOBASE::tipoIniezione: 0 is IRS and 1 is IGU. The English entry
// keeps only the acronym.
constexpr std::array<Nome, 2> Iniezioni{{
    {"IRS - Iniezione ripetuta e selettiva", "IRS"},
    {"IGU - Iniezione globale unica", "IGU"},
}};

// The name of entry i of a table in the report's language; "--" outside it.
template <size_t N>
std::string NomeTabella(const std::array<Nome, N>& t, int i, bool english) {
    // The negative test comes first and short-circuits, so a negative index is never cast to a
    // huge size_t. For example, i = 13 with ClassiBD (N = 13) gives "--".
    if (i < 0 || static_cast<size_t>(i) >= N) return "--";
    return english ? t[static_cast<size_t>(i)].en : t[static_cast<size_t>(i)].it;
}

// The four strength values of one set (characteristic, minimum or average)
// of the analysis type: friction angle, pile-soil friction angle, cohesion,
// adhesion.
struct Resistenze {
    // The fields follow the column order of the strength tables: phi, delta, c, ca.
    double phi, delta, c, ca;
};
// When drenata is true (analysis condition 0), the plain fields are taken. Otherwise the
// U-suffixed group (phiU, deltaU, cu, au) is taken. Minime and Medie make the same choice among
// their own fields and share this signature, so any of the three fits the function pointer of the
// min/average table lambda.
Resistenze Caratteristiche(const TERRENOBASE& t, bool drenata) {
    return drenata ? Resistenze{t.phi, t.delta, t.coesione, t.adesione} : Resistenze{t.phiU, t.deltaU, t.cu, t.au};
}
Resistenze Minime(const TERRENOBASE& t, bool drenata) {
    return drenata ? Resistenze{t.phiMin, t.deltaMin, t.coesioneMin, t.adesioneMin}
                   : Resistenze{t.phiUMin, t.deltaUMin, t.cuMin, t.auMin};
}
Resistenze Medie(const TERRENOBASE& t, bool drenata) {
    return drenata ? Resistenze{t.phiMed, t.deltaMed, t.coesioneMed, t.adesioneMed}
                   : Resistenze{t.phiUMed, t.deltaUMed, t.cuMed, t.auMed};
}

}  // namespace

// Writes the soil legend, then the parameter table of the chosen axial method. Under N.T.C. codes
// it also writes the minimum and average tables. For Bustamante-Doix it then writes the class and
// injection table of the soils that have both.
void RelazionePaloZORQ::WriteTerreni() {
    const int metodo = progetto.opzPalo.metodoVerticale;
    // This relies on the order of the code constants: every code from NORMATIVA_NTC08_A1 onward
    // adds the min/average legend lines, the tables, and the "characteristic" title.
    const bool ntc = progetto.datiProgetto.normativa >= NORMATIVA_NTC08_A1;
    const bool bd = metodo == MetodoBustamanteDoix;
    // Condition 0 is passed as drenata to the three Resistenze selectors, so one flag decides
    // which strength fields every table shows.
    const bool drenata = progetto.condizioneAnalisi.condizione == 0;
    const Lista<TERRENOBASE>& terreni = progetto.terreni;
    // The unit labels are fetched once and fed to both the legend's %s and the units rows of the
    // tables.
    const std::string peso = UnitLabel(PESO), p1 = UnitLabel(PRESS1);

    // A tab stop at 25 aligns symbols and descriptions in the legend. EndTabStops closes it before
    // the tables start.
    BeginTabStops(0, {25});
    WriteHeading(english ? "Soil and water description" : "Descrizione terreni e falda", 1);
    Write(english ? "{\\i Adopted simbols}" : "\\par {\\i Simbologia adottata}");
    // Opens an RTF brace group led by the text of Codice(15). The group is closed by the "}\par"
    // written after the last symbol line.
    Printf("{%s", Codice(15).c_str());
    // Writes a legend line only when cond holds. The chosen string is the Printf format, and unita
    // fills its single %s. Lines without %s leave the default empty argument unused.
    auto riga = [this](bool cond, const char* it, const char* en, const std::string& unita = {}) {
        if (cond) Printf(english ? en : it, unita.c_str());
    };
    riga(true, "\\par {\\i Descrizione}\\tab Descrizione terreno", "\\par {\\i Description}\\tab Soil description");
    riga(true, "\\par {\\i {\\f1 g}}\\tab Peso di volume del terreno espresso in %s",
         "\\par {\\i {\\f1 g}}\\tab Soil unit volume weight in %s", peso);
    riga(true, "\\par {\\i {\\f1 g}{\\sub sat}}\\tab Peso di volume saturo del terreno espresso in %s",
         "\\par {\\i {\\f1 g}{\\sub sat}}\\tab Soil saturated volume weight in %s", peso);
    // The Bustamante-Doix lines (fs, alpha) replace the phi, delta, c and ca lines, because each
    // group is gated by bd or by !bd.
    riga(bd, "\\par {\\i fs}\\tab tensione tangenziale Bustamante-Doix espressa in %s",
         "\\par {\\i fs}\\tab Bustamante-Doix tangential stress in %s", p1);
    riga(bd && ntc, "\\par {\\i fs{\\sub min}, fs{\\sub med}}\\tab tensione tangenziale minima e media espressa in %s",
         "\\par {\\i fs{\\sub min}, fs{\\sub med}}\\tab Minimum and average Bustamante-Doix tangential stress in %s", p1);
    riga(bd, "\\par {\\i \\f1 a}\\tab Coefficiente di espansione laterale",
         "\\par {\\i \\f1 a}\\tab Lateral expansion coefficient");
    riga(!bd, "\\par {\\i {\\f1 f}}\\tab Angolo di attrito interno del terreno espresso in gradi",
         "\\par {\\i {\\f1 f}}\\tab friction angle within the soil in degrees");
    riga(!bd, "\\par {\\i {\\f1 d}}\\tab Angolo di attrito palo-terreno espresso in gradi",
         "\\par {\\i {\\f1 d}}\\tab soil/foundation friction angle in degrees");
    riga(!bd, "\\par {\\i c}\\tab Coesione del terreno espressa in %s", "\\par {\\i c}\\tab soil cohesion in %s", p1);
    riga(!bd, "\\par {\\i ca}\\tab Adesione del terreno espressa in %s",
         "\\par {\\i ca}\\tab soil/foundation adhesion in %s", p1);
    riga(!bd && ntc,
         "\\par {\\i {\\f1 f}{\\sub min}, {\\f1 f}{\\sub med}}\\tab Angolo di attrito interno del terreno minimo e "
         "medio espresso in gradi",
         "\\par {\\i {\\f1 f}{\\sub min}, {\\f1 f}{\\sub med}}\\tab Minimum and average friction angle within the "
         "soil in degrees");
    riga(!bd && ntc,
         "\\par {\\i {\\f1 d}{\\sub min}, {\\f1 d}{\\sub med}}\\tab Angolo di attrito palo-terreno minimo e medio "
         "espresso in gradi",
         "\\par {\\i {\\f1 d}{\\sub min}, {\\f1 d}{\\sub med}}\\tab Minimum and average soil/foundation friction "
         "angle in degrees");
    riga(!bd && ntc, "\\par {\\i c{\\sub min}, c{\\sub med}}\\tab Coesione del terreno minima e media espressa in %s",
         "\\par {\\i c{\\sub min}, c{\\sub med}}\\tab Minimum and average soil cohesion in %s", p1);
    riga(!bd && ntc, "\\par {\\i ca{\\sub min}, ca{\\sub med}}\\tab Adesione del terreno minima e media espressa in %s",
         "\\par {\\i ca{\\sub min}, ca{\\sub med}}\\tab Minimum and average soil/foundation adhesion in %s", p1);
    Write("}\\par");
    Write("\\par");
    EndTabStops();

    // One TABLE serves every table below. Each table resets it with SetColumns and SetWidths and
    // closes it with WriteEnd, so these calls must stay paired.
    TABLE t;
    if (bd) {
        if (ntc) Write(english ? "\\par {\\b Characteristic parameters}" : "\\par {\\b Parametri caratteristici}");
        Write("\\par ");
        t.SetColumns(5, "CCCCC", "LRRRR");
        t.SetWidths({40, 15, 15, 15, 15});
        // Header cells are separated by '#'. The five headings match the five values written per
        // soil.
        t.WriteHeaderRow(*this, "Descrizione#{\\f1 g}#{\\f1 g}{\\sub sat}#fs#{\\f1 a}");
        t.WriteUnitsRow(*this, Celle{" ", peso, peso, p1, " "});
        // Writes one row per soil, in list order. With an empty soil list, only the header and
        // units rows appear.
        for (const TERRENOBASE& s : terreni)
            t.WriteRow(*this, Celle{EscapeRtf(s.nome.Str()), FormatValue(s.peso, PESO, 1),
                                    FormatValue(s.pesoSaturo, PESO, 1), FormatValue(s.fsBDCaratteristico, PRESS1, 4),
                                    FormatValue(s.bdCaratteristico.alpha, UDIM, 2)});
        t.WriteEnd(*this);
        if (ntc) {
            // The member pointer campo picks which fs field of each soil fills the second column.
            // This lets the minimum and the average tables share one body.
            auto tabella = [&](const char* it, const char* en, const char* testata, double TERRENOBASE::*campo) {
                Write(english ? en : it);
                Write("\\par ");
                t.SetColumns(2, "CC", "LR");
                t.SetWidths({70, 15});
                t.WriteHeaderRow(*this, testata);
                t.WriteUnitsRow(*this, Celle{" ", p1});
                for (const TERRENOBASE& s : terreni)
                    t.WriteRow(*this, Celle{EscapeRtf(s.nome.Str()), FormatValue(s.*campo, PRESS1, 4)});
                t.WriteEnd(*this);
            };
            tabella("\\par {\\b Parametri minimi}", "\\par {\\b Minimum parameters}", "Descrizione#fs{\\sub min}",
                    &TERRENOBASE::fsBDMinimo);
            tabella("\\par {\\b Parametri medi}", "\\par {\\b Average parameters}", "Descrizione#fs{\\sub med}",
                    &TERRENOBASE::fsBDMedio);
        }
    } else {
        if (ntc)
            Write(english ? "\\par {\\b Characteristic parameters}\\par " : "\\par {\\b Parametri caratteristici}\\par ");
        // Seven columns: name, two unit weights, and the four Resistenze values.
        t.SetColumns(7, "CCCCCCC", "LRRRRRR");
        t.SetWidths({40, 15, 15, 15, 15, 15, 15});
        t.WriteHeaderRow(*this, "Descrizione#{\\f1 g}#{\\f1 g}{\\sub sat}#{\\f1 f}#{\\f1 d}#c#ca");
        // Angle units are the fixed "[°]", not a UnitLabel, and the angles are formatted with
        // UDIM.
        t.WriteUnitsRow(*this, Celle{" ", peso, peso, "[°]", "[°]", p1, p1});
        for (const TERRENOBASE& s : terreni) {
            // The characteristic set for the current analysis condition. For example, an undrained
            // analysis shows phiU, deltaU, cu and au.
            const Resistenze r = Caratteristiche(s, drenata);
            t.WriteRow(*this, Celle{EscapeRtf(s.nome.Str()), FormatValue(s.peso, PESO, 1),
                                    FormatValue(s.pesoSaturo, PESO, 1), FormatValue(r.phi, UDIM, 2),
                                    FormatValue(r.delta, UDIM, 2), FormatValue(r.c, PRESS1, 3),
                                    FormatValue(r.ca, PRESS1, 3)});
        }
        t.WriteEnd(*this);
        if (ntc) {
            // insieme is Minime or Medie, applied with the same drenata as the characteristic
            // table.
            auto tabella = [&](const char* it, const char* en, const char* testata, Resistenze (*insieme)(const TERRENOBASE&, bool)) {
                Write(english ? en : it);
                // No separate "\par " is written after the title here, because both title strings
                // already end with one.
                t.SetColumns(5, "CCCCC", "LRRRR");
                t.SetWidths({70, 15, 15, 15, 15});
                t.WriteHeaderRow(*this, testata);
                t.WriteUnitsRow(*this, Celle{" ", "[°]", "[°]", p1, p1});
                for (const TERRENOBASE& s : terreni) {
                    const Resistenze r = insieme(s, drenata);
                    t.WriteRow(*this, Celle{EscapeRtf(s.nome.Str()), FormatValue(r.phi, UDIM, 2),
                                            FormatValue(r.delta, UDIM, 2), FormatValue(r.c, PRESS1, 3),
                                            FormatValue(r.ca, PRESS1, 3)});
                }
                t.WriteEnd(*this);
            };
            tabella("\\par {\\b Parametri minimi}\\par ", "\\par {\\b Minimum parameters}\\par ",
                    "Descrizione#{\\f1 f}{\\sub min}#{\\f1 d}{\\sub min}#c{\\sub min}#ca{\\sub min}", Minime);
            tabella("\\par {\\b Parametri medi}\\par ", "\\par {\\b Average parameters}\\par ",
                    "Descrizione#{\\f1 f}{\\sub med}#{\\f1 d}{\\sub med}#c{\\sub med}#ca{\\sub med}", Medie);
        }
    }

    // Only the Bustamante-Doix layout has a class table.
    if (!bd) return;
    // The Bustamante-Doix classes of the soils that have both a class and an
    // injection type, numbered by their place in the soil list.
    bool classificati = false;
    // A soil counts only with both indices set. A soil with class 3 but injection -1 does not make
    // classificati true.
    for (const TERRENOBASE& s : terreni) classificati = classificati || (s.tipoTerrenoBD != -1 && s.tipoIniezione != -1);
    if (!classificati) return;
    WriteHeading(english ? "Bustamante-Doix soil description"
                         : "Caratteristiche del terreno secondo il metodo di Bustamante-Doix",
                 2);
    // Seven columns: position number, name, class, injection type, and the characteristic, minimum
    // and average plim values.
    t.SetColumns(7, "CCCCCCC", "CLLLRRR");
    t.SetWidths({10, 38, 38, 38, 15, 15, 15});
    t.WriteHeaderRow(*this, english ? "N°#Description#Soil type#Injection type#p{\\sub lim,CAR}#p{\\sub lim,MIN}#"
                                      "p{\\sub lim,MED}"
                                    : "N°#Descrizione#Tipo terreno#Tipo iniezione#p{\\sub lim,CAR}#p{\\sub lim,MIN}#"
                                      "p{\\sub lim,MED}");
    t.WriteUnitsRow(*this, Celle{" ", " ", " ", " ", p1, p1, p1});
    // i runs over the full list, so the numbers keep each soil's position. If only soils 1 and 3
    // are classified, the rows read "1" and "3".
    for (int i = 0; i < terreni.Count(); ++i) {
        const TERRENOBASE& s = terreni[i];
        if (s.tipoTerrenoBD == -1 || s.tipoIniezione == -1) continue;
        // Indices other than -1 that are outside the tables reach NomeTabella, which prints them
        // as "--".
        t.WriteRow(*this, Celle{std::to_string(i + 1), EscapeRtf(s.nome.Str()), NomeTabella(ClassiBD, s.tipoTerrenoBD, english),
                                NomeTabella(Iniezioni, s.tipoIniezione, english),
                                FormatValue(s.plimCaratteristico, PRESS1, 4), FormatValue(s.plimMinimo, PRESS1, 4),
                                FormatValue(s.plimMedio, PRESS1, 4)});
    }
    t.WriteEnd(*this);
}

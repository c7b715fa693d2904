// Water table, stratigraphy and CPT test of the pile report.
#include <string>

#include "core/Units.h"
#include "model/Project.h"
#include "report/CFormat.h"
#include "report/RelazionePalo.h"
#include "report/Table.h"

namespace {

// These are values of OPZIONI_PALO::metodoVerticale that add stratum columns. Methods 0 to 5 share
// the Ks and alpha columns, and -1 gets only the common columns. Any other value writes the legend
// but no table.
constexpr int MetodoWrightReese = 6;
constexpr int MetodoBustamanteDoix = 7;
constexpr int MetodoBustamanteGianeselli = 8;

// The depth of stratum i at survey point k, blank when the column has none.
std::string Quota(const Progetto& p, int k, int i, int decimali) {
    // k is not range-checked. The callers pass 0, 1 and 2 for the three survey points, so
    // p.colonne must hold at least three columns.
    const auto& q = p.colonne[static_cast<size_t>(k)].quote;
    // A column that holds fewer depths than there are strata prints a blank cell for each missing
    // stratum.
    if (i < 0 || static_cast<size_t>(i) >= q.size()) return " ";
    return FormatValue(q[static_cast<size_t>(i)], LUNG1, decimali);
}

// The name of the soil of a stratum; "--" when its index names no soil.
std::string NomeTerreno(const Progetto& p, const STRATO& s) {
    const TERRENOBASE* t = s.Terreno(p.terreni);
    // The soil name is user text, so it is escaped before it goes into the RTF stream.
    return t ? EscapeRtf(t->nome.Str()) : "--";
}

// This prints two fixed decimals with no unit conversion. It is used for the coefficients and for
// Kw, whose unit label is literal text.
std::string F2(double v) { return FormatC("%.2f", v); }

}  // namespace

void RelazionePaloZORQ::WriteStratigrafia() {
    const int metodo = progetto.opzPalo.metodoVerticale;
    const std::string l1 = UnitLabel(LUNG1), p1 = UnitLabel(PRESS1);

    // The water-table paragraph is written only when the general data's flag is set. Its depth is
    // converted to the length unit.
    if (progetto.datiProgetto.falda != 0) {
        Write("\\par");
        Write(english ? "\\par {\\ul Ground-water}" : "\\par {\\ul Falda}");
        Printf(english ? "\\par Foundation level depth \\tab %s\\tab %s" : "\\par Profondità dal piano di posa\\tab %s\\tab %s",
               FormatValue(progetto.falda.profondita, LUNG1, 2).c_str(), l1.c_str());
        Write("\\par");
    }

    WriteHeading(english ? "Stratigraphy description" : "Descrizione stratigrafia", 1);
    Write(english ? "{\\i Adopted simbols}" : "\\par {\\i Simbologia adottata}");
    // This opens an RTF group in legend style. The '}' written after the last legend line closes
    // it, so every riga call must stay between the two.
    Printf("{%s", Codice(15).c_str());
    // Writes a legend line only when cond holds. unita fills the %s of the lines that have one.
    auto riga = [this](bool cond, const char* it, const char* en, const std::string& unita = {}) {
        if (cond) Printf(english ? en : it, unita.c_str());
    };
    const bool generale = metodo >= 0 && metodo <= 5;
    riga(true, "\\par {\\i N}\\tab Identificativo strato", "\\par {\\i N}\\tab Layer identification number");
    riga(true, "\\par {\\i Z1}\\tab Quota dello strato in corrispondenza del punto di sondaggio n°1 espressa in %s",
         "\\par {\\i Z1}\\tab Layer depth in correspondence with survey point n°1 in %s", l1);
    riga(true, "\\par {\\i Z2}\\tab Quota dello strato in corrispondenza del punto di sondaggio n°2 espressa in %s",
         "\\par {\\i Z2}\\tab Layer depth in correspondence with survey point n°2 in %s", l1);
    riga(true, "\\par {\\i Z3}\\tab Quota dello strato in corrispondenza del punto di sondaggio n°3 espressa in %s",
         "\\par {\\i Z3}\\tab Layer depth in correspondence with survey point n°3 in %s", l1);
    riga(true, "\\par {\\i Terreno}\\tab Terreno dello strato", "\\par {\\i Soil}\\tab Soil of the layer");
    // Kw's unit is a fixed label, not a project unit. It matches the '[kg/cmq/cm]' header cell and
    // the unconverted F2 value.
    riga(true, "\\par {\\i Kw}\\tab Costante di Winkler espressa in %s", "\\par {\\i Kw}\\tab Winkler constant in %s",
         "Kg/cm{\\super 2}/cm");
    // Bustamante-Doix lists alpha here, and the general methods list it after Ks. At most one of
    // the two alpha lines is therefore written.
    riga(metodo == MetodoBustamanteDoix, "\\par {\\i \\f1 a}\\tab Coefficiente di espansione laterale",
         "\\par {\\i \\f1 a}\\tab Lateral expansion coefficient");
    riga(generale, "\\par {\\i Ks}\\tab Coefficiente di spinta", "\\par {\\i Ks}\\tab Thrust coefficient");
    riga(generale, "\\par {\\i \\f1 a}\\tab Coefficiente di espansione laterale",
         "\\par {\\i \\f1 a}\\tab Lateral expansion coefficient");
    riga(metodo == MetodoWrightReese, "\\par {\\i Nspt}\\tab Numero di colpi prova S.P.T. (Standard Penetration Test)",
         "\\par {\\i Nspt}\\tab Number of strikes ( test S.P.T. Standard Penetration Test)");
    riga(metodo == MetodoBustamanteGianeselli, "\\par {\\i kc}\\tab Coefficiente di capacità portante",
         "\\par {\\i kc}\\tab Bearing capacity coefficient");
    riga(metodo == MetodoBustamanteGianeselli, "\\par {\\i \\f1 a}{\\sub LCPC}\\tab Coefficiente di adesione",
         "\\par {\\i \\f1 a}{\\sub LCPC}\\tab Adhesion coefficien");
    riga(metodo == MetodoBustamanteGianeselli, "\\par {\\i \\f1 t}{\\sub l}\\tab Resistenza laterale minima espressa in %s",
         "\\par {\\i \\f1 t}{\\sub l}\\tab Minimum lateral resistance in %s", p1);
    Write("}\\par");
    Write("\\par");

    // The columns after the soil's, by method.
    TABLE t;
    const char* kw = "[kg/cmq/cm]";
    // The units row starts with the six common columns. Each method branch appends one cell per
    // extra column, so the row follows that branch's header.
    Celle unita{" ", l1, l1, l1, " ", kw};
    if (metodo == -1) {
        t.SetColumns(6, "CCCCCC", "CRRRLR");
        t.SetWidths({10, 15, 15, 15, 40, 15});
        t.WriteHeaderRow(*this, "n°#Z1#Z2#Z3#Terreno#Kw");
    } else if (generale) {
        t.SetColumns(8, "CCCCCCCC", "CRRRLRRR");
        t.SetWidths({10, 15, 15, 15, 40, 15, 15});
        t.WriteHeaderRow(*this, "n°#Z1#Z2#Z3#Terreno#Kw#Ks#{\\f1 a}");
        unita.insert(unita.end(), {" ", " "});
    } else if (metodo == MetodoWrightReese || metodo == MetodoBustamanteDoix) {
        t.SetColumns(7, "CCCCCCC", "CRRRLRR");
        t.SetWidths({10, 15, 15, 15, 40, 15, 15});
        t.WriteHeaderRow(*this, metodo == MetodoWrightReese ? "n°#Z1#Z2#Z3#Terreno#Kw#Nspt"
                                                            : "n°#Z1#Z2#Z3#Terreno#Kw#{\\f1 a}");
        unita.push_back(" ");
    } else if (metodo == MetodoBustamanteGianeselli) {
        t.SetColumns(9, "CCCCCCCCC", "CRRRLRRRR");
        t.SetWidths({10, 15, 15, 15, 40, 15, 15});
        t.WriteHeaderRow(*this, "n°#Z1#Z2#Z3#Terreno#Kw#kc#{\\f1 a}{\\sub LCPC}#{\\f1 t}{\\sub l}");
        unita.insert(unita.end(), {" ", " ", p1});
    } else {
        // Any other method value leaves the chapter without a stratum table and also skips the CPT
        // section.
        return;
    }
    t.WriteUnitsRow(*this, unita);
    // Depths print with two decimals in the -1 layout and with one decimal otherwise.
    const int decimali = metodo == -1 ? 2 : 1;
    for (int i = 0; i < progetto.strati.Count(); ++i) {
        const STRATO& s = progetto.strati[i];
        // The cell order follows the header: the number from 1, the depths at survey points 0 to
        // 2, then soil and Kw. The branches below append the method columns in header order.
        Celle c{std::to_string(i + 1), Quota(progetto, 0, i, decimali), Quota(progetto, 1, i, decimali),
                Quota(progetto, 2, i, decimali), NomeTerreno(progetto, s), F2(s.winkler)};
        if (generale) c.insert(c.end(), {F2(s.coeffSpinta), F2(s.sbulbatura)});
        if (metodo == MetodoWrightReese) c.push_back(std::to_string(s.nspt));
        if (metodo == MetodoBustamanteDoix) c.push_back(F2(s.sbulbatura));
        // Only tauLimite is unit-converted. kc and the adhesion coefficient print as plain
        // numbers.
        if (metodo == MetodoBustamanteGianeselli)
            c.insert(c.end(), {F2(s.kc), F2(s.adesione), FormatValue(s.tauLimite, PRESS1, 2)});
        t.WriteRow(*this, c);
    }
    t.WriteEnd(*this);

    // The CPT section follows only for Bustamante-Gianeselli, and only after the stratum table is
    // closed.
    if (metodo == MetodoBustamanteGianeselli) WriteProvaCPT();
}

void RelazionePaloZORQ::WriteProvaCPT() {
    const std::string l1 = UnitLabel(LUNG1), p1 = UnitLabel(PRESS1);
    WriteHeading(english ? "CPT test" : "Descrizione prova CPT", 1);
    Write(english ? "\\par {\\i Adopted simbols}" : "\\par {\\i Simbologia adottata}");
    // Same legend group as in WriteStratigrafia: it opens here and is closed by the '}' written
    // after the qc line.
    Printf("{%s", Codice(15).c_str());
    Write(english ? "\\par n°\\tab Identification number" : "\\par n°\\tab Numero d'ordine dei valori della prova");
    Printf(english ? "\\par Z{\\sub i}\\tab Depth at which the measurement expressed in %s is taken"
                   : "\\par Z{\\sub i}\\tab Profondità alla quale viene fatta la misura espressa in %s",
           l1.c_str());
    Printf(english ? "\\par q{\\sub c}\\tab base resistance in %s" : "\\par q{\\sub c}\\tab resistenza alla punta espressa in %s",
           p1.c_str());
    Write(english ? "}\\par " : "}\\par");
    Write("\\par ");

    TABLE t;
    t.SetColumns(3, "CCC", "CRR");
    t.SetWidths({10, 15, 15});
    t.WriteHeaderRow(*this, "n°#Z{\\sub i}#q{\\sub c}");
    t.WriteUnitsRow(*this, Celle{" ", l1, p1});
    // One row per CPT reading, in stored order and numbered from 1. An empty test prints only the
    // header and units rows.
    for (int i = 0; i < progetto.cpt.Count(); ++i)
        t.WriteRow(*this, Celle{std::to_string(i + 1), FormatValue(progetto.cpt[i].quota, LUNG1, 2),
                                FormatValue(progetto.cpt[i].qc, PRESS1, 2)});
    t.WriteEnd(*this);
}

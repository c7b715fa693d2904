// Pile geometry, pile materials and pile properties.
#include <string>

#include "core/Units.h"
#include "model/ConcreteClasses.h"
#include "model/Project.h"
#include "report/RelazionePalo.h"
#include "report/Table.h"

namespace {

// The value of a field in its display unit, then its unit label, as the
// material lines print them ("%s\tab %s").
std::string ValoreUnita(double v, TipoUnita kind) { return FormatValue(v, kind, 2) + "\\tab " + UnitLabel(kind); }

// The name of a steel grade of the project's tables; "--" for a grade the
// table does not hold.
std::string NomeAcciaio(const Progetto& p, int tabella, int riga) {
    // A grade index outside 0..NumTipiAcciaio−1 prints "--" instead of reading outside the table
    // row.
    if (riga < 0 || riga >= NumTipiAcciaio) return "--";
    // tabella selects which steel table and riga the grade within it. The stored name is escaped
    // for RTF.
    return EscapeRtf(p.acciai.tabelle[static_cast<size_t>(tabella)][static_cast<size_t>(riga)].nome.Str());
}

}  // namespace

// Writes the symbol legend and a one-row table for the single pile. rastremato 0 means constant
// diameter and 1 means tapered. Any other value prints the legend without diameter lines and
// writes no table.
void RelazionePaloZORQ::WriteGeometriaPalo() {
    const cGeometriaPalo& palo = progetto.palo;
    const bool rastremato = palo.rastremato == 1;
    const bool costante = palo.rastremato == 0;

    // One tab stop aligns the symbols with their descriptions. It is closed by EndTabStops after
    // the legend.
    BeginTabStops(0, {25});
    WriteHeading(english ? "Foundation geometry" : "Geometria della fondazione", 1);
    Write(english ? "{\\i Adopted simbols}" : "\\par {\\i Simbologia adottata}");
    // Opens the legend group that each language branch closes with "}\par".
    Printf("{%s", Codice(15).c_str());
    Write("\\par");
    const std::string l1 = UnitLabel(LUNG1), l2 = UnitLabel(LUNG2);
    if (english) {
        Write("\\par {\\i Descr}\\tab Pile description");
        Write("\\par {\\i Frm}\\tab Pile shape ((C)=Constant diameter, (R)=Variable diameter)");
        Printf("\\par {\\i X}\\tab Pile centroid abscissa in %s", l1.c_str());
        Printf("\\par {\\i Y}\\tab Pile centroid ordinate in %s", l1.c_str());
        // Only the diameter lines that the table below will show are listed: D for constant, Dmax
        // and Dmin for tapered.
        if (costante) Printf("\\par {\\i D}\\tab Pile diameter in %s", l2.c_str());
        if (rastremato) {
            Printf("\\par {\\i Dmax}\\tab Pile diameter at the top in %s", l2.c_str());
            Printf("\\par {\\i Dmin}\\tab Pile diameter at the base in %s", l2.c_str());
        }
        Printf("\\par {\\i L}\\tab Pile length in %s", l1.c_str());
        Write("}\\par");
    } else {
        Write("\\par {\\i Descr}\\tab Descrizione del palo");
        Write("\\par {\\i Frm}\\tab Forma del palo ((C)=Costante, (R)=Rastremato)");
        Printf("\\par {\\i X}\\tab Ascissa del baricentro del palo espressa in %s", l1.c_str());
        Printf("\\par {\\i Y}\\tab Ordinata del baricentro del palo espressa in %s", l1.c_str());
        if (costante) Printf("\\par {\\i D}\\tab Diametro del palo espresso in %s", l2.c_str());
        if (rastremato) {
            Printf("\\par {\\i Dmax}\\tab Diametro del palo in testa espresso in %s", l2.c_str());
            Printf("\\par {\\i Dmin}\\tab Diametro del palo alla punta espresso in %s", l2.c_str());
        }
        Printf("\\par {\\i L}\\tab Lunghezza del palo espressa in %s", l1.c_str());
        Write("}\\par ");
    }
    EndTabStops();

    const std::string nome = EscapeRtf(palo.nome.Str());
    // Position and length use LUNG1 and diameters use LUNG2, so the units row mixes two length
    // labels.
    const std::string x = FormatValue(palo.posizione.x, LUNG1, 2), y = FormatValue(palo.posizione.y, LUNG1, 2);
    const std::string l = FormatValue(palo.lunghezza, LUNG1, 2);
    TABLE t;
    // A constant pile gets six columns. A tapered one gets seven, adding the second diameter, with
    // the first column wider for the name.
    if (costante) {
        t.SetColumns(6, "CCCCCC", "LRRRRR");
        t.SetWidths({70, 15, 15, 15, 15, 15});
        t.WriteHeaderRow(*this, "Descr#Frm#X#Y#D#L");
        // The units row is blank under the name and shape columns.
        t.WriteUnitsRow(*this, Celle{" ", " ", l1, l1, l2, l1});
        t.WriteRow(*this, Celle{nome, "(C)", x, y, FormatValue(palo.diametro, LUNG2, 2), l});
        t.WriteEnd(*this);
    } else if (rastremato) {
        t.SetColumns(7, "CCCCCCC", "LRRRRRR");
        t.SetWidths({70, 15, 15, 15, 15, 15, 15});
        t.WriteHeaderRow(*this, "Descr#Frm#X#Y#Dmax#Dmin#L");
        t.WriteUnitsRow(*this, Celle{" ", " ", l1, l1, l2, l2, l1});
        t.WriteRow(*this, Celle{nome, "(R)", x, y, FormatValue(palo.diametroTesta, LUNG2, 2),
                                FormatValue(palo.diametroBase, LUNG2, 2), l});
        t.WriteEnd(*this);
    }
}

// tipoMaterialePalo 0 prints concrete and its reinforcement from materiali[0], 1 prints steel from
// materiali[0], and 2 prints the generic material from materiali[1]. The safety factors follow
// unless the allowable-stress code is selected.
void RelazionePaloZORQ::WriteMaterialiPalo() {
    const DATIPROGETTO& dp = progetto.datiProgetto;
    const MATERIALE& m = progetto.materiali[0];
    const MATERIALE& g = progetto.materiali[1];
    const OPZSLU& slu = progetto.opzSlu;
    const bool esistente = progetto.palo.esistente != 0;
    const int tipo = dp.tipoMaterialePalo;
    // Codes up to NORMATIVA_SLU96 label the strength R_bk and later codes R_ck.
    const char* resistenza = dp.normativa <= NORMATIVA_SLU96 ? "R{\\sub bk}" : "R{\\sub ck}";

    WriteHeading(english ? "Pile materials" : "Materiali palo", 1);
    // Two tab stops: the label, then the value and its unit, which ValoreUnita separates with a
    // tab.
    BeginTabStops(0, {80, 110});
    if (tipo == 0) {
        // A class with no name prints "--".
        const std::string_view nomeClasse = NomeClasseCalcestruzzo(dp.classeCls);
        const std::string classe = nomeClasse.empty() ? "--" : std::string(nomeClasse);
        // The English branch always prints R_ck and no concrete elastic modulus. The Italian one
        // adapts both to existing piles.
        if (english) {
            Write("{\\i Concrete}");
            Printf("\\par Type\\tab %s", classe.c_str());
            Printf("\\par Characteristic compressive strength %s\\tab %s", resistenza,
                   ValoreUnita(m.rck, PRESS1).c_str());
            Printf("\\par Specific weight\\tab %s", ValoreUnita(m.pesoSpecifico, PESO).c_str());
            Printf("\\par Homogenization coefficient\\tab %s", FormatValue(m.coeffOmogeneizzazione, UDIM, 2).c_str());
        } else {
            Write("{\\i Calcestruzzo}");
            Printf("\\par Tipo\\tab %s", classe.c_str());
            // For an existing pile the Italian report shows the mean strength f_cm in place of the
            // characteristic one, and the modulus derived from it.
            if (esistente)
                Printf("\\par Tensione caratteristica media %s\\tab %s", "f{\\sub cm}", ValoreUnita(m.fcm, PRESS1).c_str());
            else
                Printf("\\par Resistenza caratteristica a compressione %s\\tab %s", resistenza,
                       ValoreUnita(m.rck, PRESS1).c_str());
            Printf("\\par Peso specifico\\tab %s", ValoreUnita(m.pesoSpecifico, PESO).c_str());
            Printf("\\par Modulo elastico\\tab %s",
                   ValoreUnita(esistente ? m.moduloElasticoFcm : m.moduloElastico, PRESS1).c_str());
            Printf("\\par Coeff. di omogeneizzazione\\tab %s", FormatValue(m.coeffOmogeneizzazione, UDIM, 2).c_str());
        }
    }
    if (tipo == 0 || tipo == 1) {
        // Steel piles take their grade from the pile steels, reinforced
        // concrete from the reinforcing steels.
        const std::string acciaio = NomeAcciaio(progetto, tipo == 1 ? 1 : 0, m.tipoAcciaio);
        if (english) {
            Write("\\par {\\i Reinforcement}");
            Printf("\\par Type\\tab %s", acciaio.c_str());
            Printf("\\par Characteristic yield stress\\tab %s", ValoreUnita(m.tensioneSnervamento, PRESS1).c_str());
        } else {
            Write("\\par {\\i Acciaio}");
            Printf("\\par Tipo\\tab %s", acciaio.c_str());
            // The mean steel stress is printed only for an existing concrete pile, and only in
            // Italian.
            if (tipo == 0 && esistente)
                Printf("\\par Tensione media\\tab %s", ValoreUnita(m.tensioneMediaAcciaio, PRESS1).c_str());
            Printf("\\par Tensione caratteristica di snervamento\\tab %s",
                   ValoreUnita(m.tensioneSnervamento, PRESS1).c_str());
            // The steel elastic modulus is printed only for tipo 1, in Italian.
            if (tipo == 1) Printf("\\par Modulo elastico\\tab %s", ValoreUnita(m.moduloElastico, PRESS1).c_str());
        }
    }
    if (tipo == 2) {
        if (english) {
            Write("\\par {\\i Generic material}");
            Printf("\\par Unit volume weight\\tab %s", ValoreUnita(g.pesoSpecifico, PESO).c_str());
            Printf("\\par Elastic modulus\\tab %s", ValoreUnita(g.moduloElastico, PRESS1).c_str());
            Printf("\\par Admissible stress\\tab %s", ValoreUnita(g.tensioneAmmissibile, PRESS1).c_str());
            Printf("\\par Characteristic yield stress \\tab %s", ValoreUnita(g.tensioneSnervamento, PRESS1).c_str());
        } else {
            Write("\\par {\\i Materiale generico}");
            Printf("\\par Peso specifico\\tab %s", ValoreUnita(g.pesoSpecifico, PESO).c_str());
            Printf("\\par Modulo elastico\\tab %s", ValoreUnita(g.moduloElastico, PRESS1).c_str());
            Printf("\\par Tensione ammissibile\\tab %s", ValoreUnita(g.tensioneAmmissibile, PRESS1).c_str());
            Printf("\\par Tensione caratteristica di snervamento\\tab %s",
                   ValoreUnita(g.tensioneSnervamento, PRESS1).c_str());
        }
    }
    EndTabStops();
    Write("\\par");

    // Under the allowable-stress code the section ends here, after the material tab stops are
    // already closed.
    if (dp.normativa == NORMATIVA_TA) return;
    Write(english ? "\\par {\\ul Materials safety coefficients}\\par "
                  : "\\par {\\ul Coefficienti di sicurezza sui materiali}\\par ");
    // A single tab stop aligns each factor name with its two-decimal value.
    BeginTabStops(0, {100});
    // The Italian report lists the factors of the materials the pile is made
    // of, the English one all of them.
    const bool cls = english || tipo == 0;
    // For example, tipo 2 in English still lists the concrete and steel factors, while in Italian
    // it lists only the section factor.
    const bool acciaio = english || tipo == 0 || tipo == 1;
    // Concrete lists its partial factor, the cubic-to-cylindrical ratio and the long-term
    // reduction.
    if (cls) {
        Printf(english ? "\\par Concrete safety coefficient\\tab %.2f"
                       : "\\par Coefficiente di sicurezza calcestruzzo\\tab %.2f",
               slu.gammaC);
        Printf(english ? "\\par Reduction factor (from cubic strength to cylindrical) \\tab %.2f"
                       : "\\par Fattore riduzione da resistenza cubica a cilindrica\\tab %.2f",
               slu.rapporto);
        Printf(english ? "\\par Reduction factor for long-life loading \\tab %.2f"
                       : "\\par Fattore di riduzione per carichi di lungo periodo\\tab %.2f",
               slu.alphaCC);
    }
    if (acciaio)
        Printf(english ? "\\par Reinforcement safety coefficient \\tab %.2f"
                       : "\\par Coefficiente di sicurezza acciaio\\tab %.2f",
               slu.gammaS);
    // A blank paragraph separates the material factors from the section factor, which is printed
    // for every material type.
    Write("\\par ");
    Printf(english ? "\\par Section safety coefficient \\tab %.2f" : "\\par Coefficiente di sicurezza sezione\\tab %.2f",
           slu.sicurezzaSezione);
    EndTabStops();
}

// Each line appears only when its option holds the matching value. An unmatched value, such as
// geometria 0, prints nothing for that option, and each option prints at most one line.
void RelazionePaloZORQ::WriteCaratteristichePali() {
    const OPZIONI_TIPO_PALO& o = progetto.opzTipoPalo;
    WriteHeading(english ? "Pile properties" : "Caratteristiche pali", 1);
    BeginTabStops(0, {40});
    // Picks the Italian or English text for a line that is written only when cond is true.
    auto riga = [this](bool cond, const char* it, const char* en) {
        if (cond) Write(english ? en : it);
    };
    riga(o.geometria == 1, "\\par Pali in c.a.", "\\par Piles in reinforced concrete");
    riga(o.geometria == 2, "\\par Pali in acciaio", "\\par Steel piles");
    riga(o.armatura == 1, "\\par Armatura con ferri longitudinali e staffe",
         "\\par Longitudinal and transversal reinforcement");
    riga(o.armatura == 2, "\\par Armatura con ferri longitudinali e spirale", "\\par Longitudinal and spiral reinforcement");
    riga(o.armatura == 3, "\\par Armatura a tubolare", "\\par Tubular reinforcement");
    riga(o.vincoloTesta == 1, "\\par Vincolo in testa di tipo CERNIERA", "\\par Type of constraint at the pile top HINGED");
    riga(o.vincoloTesta == 2, "\\par Vincolo in testa di tipo INCASTRO", "\\par Type of constraint at the pile top FIXED");
    // tipologia counts from 0, unlike the other options, which start at 1.
    riga(o.tipologia == 0, "\\par Tipo di palo TRIVELLATO", "\\par Pile type BORED");
    riga(o.tipologia == 1, "\\par Tipo di palo INFISSO", "\\par Pile type DRIVEN");
    riga(o.portanza == 1, "\\par Contributo della sola portanza laterale",
         "\\par Contribution of lateral bearing capacity only");
    riga(o.portanza == 2, "\\par Contributo della sola portanza di punta", "\\par Contribution of base bearing capacity only");
    riga(o.portanza == 3, "\\par Contributo sia della portanza laterale sia della portanza di punta",
         "\\par Contribution both of lateral bearing capacity and base bearing capacity");
    EndTabStops();
}

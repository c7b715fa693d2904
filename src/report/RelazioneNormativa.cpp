// The design code and its partial factors, in the data group of both reports.
// The chapter names the code and prints the factors it brings into the
// checks; the pile report ends with the pile factors, the shallow report with
// the factors of the foundations. Two number formats: "%.2f" values always
// with a point, FormatValue ones with the display separator.
#include <array>
#include <string>

#include "core/Units.h"
#include "model/Project.h"
#include "report/CFormat.h"
#include "report/RelazionePalo.h"
#include "report/RelazioneSup.h"
#include "report/Table.h"

namespace {

// Formats two decimals through FormatValue with the UDIM unit, for values that should follow the
// display separator. The factor tables use FormatC with %.2f instead, which always prints a point.
std::string FV(double v) { return FormatValue(v, UDIM, 2); }

// Italian and English text of one table row, including the label cells.
struct Testo {
    const char* it;
    const char* en;
};

// The D.M. 1996 limit-state section: its texts differ between the two
// reports in English.
struct TestiDM96 {
    // The title, the legend title and the two captions are written raw through Write, so each
    // starts with its own \par where a new paragraph is wanted.
    const char* titolo;
    const char* titoloLegenda;
    std::array<const char*, 4> legenda;  // gamma Gsfav, Gfav, Q, E
    const char* statico;
    const char* dinamico;
};

// This Italian set serves both twins; only English has a separate set per report.
const TestiDM96 DM96It = {
    "\\par D.M. 1996 - Stati Limite",
    "\\par {\\i Simbologia adottata}",
    {"\\par {\\f1 g}{\\sub Gsfav}\\tab Coefficiente di partecipazione parziale sfavorevole sulle azioni permanenti",
     "\\par {\\f1 g}{\\sub Gfav}\\tab Coefficiente di partecipazione parziale favorevole sulle azioni permanenti",
     "\\par {\\f1 g}{\\sub Q}\\tab Coefficiente parziale sulle azioni variabili",
     "\\par {\\f1 g}{\\sub E}\\tab Coefficiente parziale sulla condizione sismica"},
    "\\par Coefficienti amplificativi sui carichi - (caso statico)",
    "\\par Coefficienti amplificativi sui carichi - (caso dinamico)",
};
// In this set the legend title has no leading \par. It follows directly after the bare \par that
// SezioneDM96 writes after the title, while the other two sets leave one more empty line.
const TestiDM96 DM96EnPalo = {
    "\\par D.M. 1996 - Limit States",
    "{\\i Adopted simbols}",
    {"\\par {\\f1 g}{\\sub Gsfav}\\tab Permanent action partial partecipation coefficient (unfavourable) ",
     "\\par {\\f1 g}{\\sub Gfav}\\tab Permanent action partial partecipation coefficient (favourable) ",
     "\\par {\\f1 g}{\\sub Q}\\tab Variable action partial coefficient",
     "\\par {\\f1 g}{\\sub E}\\tab Seismic condition partial coefficient"},
    "\\par Load amplification factors  - (static case)",
    "\\par Load amplification factors - (dynamic case)",
};
const TestiDM96 DM96EnSup = {
    "\\par D.M. 1996 - Limit states",
    "\\par {\\i Adopted simbols}",
    {"\\par {\\f1 g}{\\sub Gsfav}\\tab Partial partecipation coefficient for permanent actions (unfavourable)",
     "\\par {\\f1 g}{\\sub Gfav}\\tab Partial partecipation coefficient for permanent actions (favourable)",
     "\\par {\\f1 g}{\\sub Q}\\tab Partial coefficient for variable actions",
     "\\par {\\f1 g}{\\sub E}\\tab Partial coefficient for seismic conditions"},
    "\\par Load amplification coefficients - (static case)",
    "\\par Load amplification coefficients - (dynamic case)",
};

// The nine legend lines of the N.T.C. codes.
constexpr std::array<const char*, 9> LegendaNTCIt = {
    "\\par {\\f1 g}{\\sub Gsfav}\\tab Coefficiente parziale sfavorevole sulle azioni permanenti",
    "\\par {\\f1 g}{\\sub Gfav}\\tab Coefficiente parziale favorevole sulle azioni permanenti",
    "\\par {\\f1 g}{\\sub Qsfav}\\tab Coefficiente parziale sfavorevole sulle azioni variabili",
    "\\par {\\f1 g}{\\sub Qfav}\\tab Coefficiente parziale favorevole sulle azioni variabili",
    "\\par {\\f1 g}{\\sub tan{\\f1 f}'}\\tab Coefficiente parziale di riduzione dell'angolo di attrito drenato",
    "\\par {\\f1 g}{\\sub c'}\\tab Coefficiente parziale di riduzione della coesione drenata",
    "\\par {\\f1 g}{\\sub c{\\sub u}}\\tab Coefficiente parziale di riduzione della coesione non drenata",
    "\\par {\\f1 g}{\\sub q{\\sub u}}\\tab Coefficiente parziale di riduzione del carico ultimo",
    "\\par {\\f1 g}{\\sub \\f1 g}\\tab Coefficiente parziale di riduzione della resistenza a compressione uniassiale "
    "delle rocce",
};
// Pile-report English. The shallow set below words the same nine lines differently, and both keep
// the Italian list's order so the symbols match.
constexpr std::array<const char*, 9> LegendaNTCEnPalo = {
    "\\par {\\f1 g}{\\sub Gsfav}\\tab Permanent action partial coefficient (unfavourable)",
    "\\par {\\f1 g}{\\sub Gfav}\\tab Permanent action partial coefficient (favourable)",
    "\\par {\\f1 g}{\\sub Qsfav}\\tab Variable action partial coefficient (unfavourable)",
    "\\par {\\f1 g}{\\sub Qfav}\\tab Variable action partial coefficient (favourable)",
    "\\par {\\f1 g}{\\sub tan{\\f1 f}'}\\tab Partial coefficient for drained friction angle",
    "\\par {\\f1 g}{\\sub c'}\\tab Partial coefficient for drained cohesion",
    "\\par {\\f1 g}{\\sub c{\\sub u}}\\tab Undrained cohesion partial coefficient",
    "\\par {\\f1 g}{\\sub q{\\sub u}}\\tab Ultimate load partial coefficient",
    "\\par {\\f1 g}{\\sub \\f1 g}\\tab Partial coefficient for rock uniaxial compressive strength",
};
constexpr std::array<const char*, 9> LegendaNTCEnSup = {
    "\\par {\\f1 g}{\\sub Gsfav}\\tab Partial coefficient for permanent actions (unfavourable)",
    "\\par {\\f1 g}{\\sub Gfav}\\tab Partial coefficient for permanent actions (favourable)",
    "\\par {\\f1 g}{\\sub Qsfav}\\tab Partial coefficient for variable actions (unfavourable)",
    "\\par {\\f1 g}{\\sub Qfav}\\tab Partial coefficient for variable actions (favourable)",
    "\\par {\\f1 g}{\\sub tan{\\f1 f}'}\\tab Partial coefficient for drained friction angle",
    "\\par {\\f1 g}{\\sub c'}\\tab Partial coefficient for drained cohesion",
    "\\par {\\f1 g}{\\sub c{\\sub u}}\\tab Partial coefficient for undrained cohesion",
    "\\par {\\f1 g}{\\sub q{\\sub u}}\\tab Partial coefficient for bearing capacity",
    "\\par {\\f1 g}{\\sub \\f1 g}\\tab Partial coefficient for rocks uniaxial compressive strenght",
};

// The heading of the chapter, in both reports.
void Intestazione(GeneratoreRelazione& g) { g.WriteHeading(g.english ? "Laws" : "Normativa", 1, false); }

// The allowable-stress lines.
void RigheDM88(GeneratoreRelazione& g) {
    // Allowable-stress codes get no factor tables here; each twin follows these lines with its own
    // safety coefficients.
    g.Write(g.english ? "\\par {\\ul Analysis and verification using} : " : "\\par {\\ul Calcolo e verifiche secondo} : ");
    g.Write("\\par \\tab - D.M. 11/03/1988");
    g.Write("\\par \\tab - D.M. 16/01/1996");
}

// The D.M. 1996 limit-state section up to its two factor groups.
void SezioneDM96(RelazioneProgetto& g, const TestiDM96& t) {
    const Progetto& p = g.progetto;
    g.Write(t.titolo);
    g.Write("\\par ");
    g.Write(t.titoloLegenda);
    // Opens an RTF group with the string Codice(15) returns. Its formatting then holds only for
    // the legend and ends at the brace written after the four lines.
    g.Printf("{%s", g.Codice(15).c_str());
    for (const char* riga : t.legenda) g.Write(riga);
    g.Write("}\\par");
    // Writes one caption, a header row of the three gamma symbols and then the three values of the
    // given factor set, all aligned by the given stops. The stops are ended inside, so each call
    // stands alone.
    auto gruppo = [&g](const char* didascalia, std::initializer_list<int> stop, const COEFFPARZIALI& c) {
        g.Write(didascalia);
        g.BeginTabStops(0, stop);
        g.WriteBold("\\par\\tab {\\f1 g}{\\sub Gsfav}\\tab {\\f1 g}{\\sub Gfav}\\tab {\\f1 g}{\\sub Q}");
        g.Printf("\\par\\tab %s", FV(c.slu96PermSfav).c_str());
        g.Printf("\\tab %s", FV(c.slu96PermFav).c_str());
        g.Printf("\\tab %s", FV(c.slu96Var).c_str());
        g.EndTabStops();
    };
    // The static group reads coeffStatici and the dynamic one coeffSismici. Both print the same
    // three fields: slu96PermSfav, slu96PermFav and slu96Var.
    gruppo(t.statico, {20, 50, 80}, p.coeffStatici);
    gruppo(t.dinamico, {20, 50, 80, 110}, p.coeffSismici);
}

// The N.T.C. legend (after the code's title).
void LegendaNTC(GeneratoreRelazione& g, const std::array<const char*, 9>& righe) {
    g.Write(g.english ? "\\par {\\i Adopted simbols}" : "\\par {\\i Simbologia adottata}");
    // As in SezioneDM96, the legend lines sit in a group opened with Codice(15) and closed by the
    // brace before the final \par.
    g.Printf("{%s", g.Codice(15).c_str());
    for (const char* riga : righe) g.Write(riga);
    g.Write("}\\par");
}

// The two partial-factor tables: actions (A1, A2) and soil parameters (M1,
// M2), static then seismic; each has a two-row header made by changing the
// columns between the rows.
void CoefficientiParziali(RelazioneProgetto& g) {
    // Both tables show every factor of the static set and of the seismic set side by side.
    const bool en = g.english;
    const COEFFPARZIALI& s = g.progetto.coeffStatici;
    const COEFFPARZIALI& d = g.progetto.coeffSismici;
    // Cells are separated by #. testo carries the leading cells and the four numbers follow with
    // %.2f. For example, "Permanenti#Favorevole#{\f1 g}{\sub Gfav}" with four factors of 1.0 gives
    // seven cells ending "#1.00#1.00#1.00#1.00", one per column of the seven-column layout.
    auto riga = [&](TABLE& t, const char* testo, double statA, double statB, double sismA, double sismB) {
        t.WriteRow(g, FormatC("%s#%.2f#%.2f#%.2f#%.2f", testo, statA, statB, sismA, sismB));
    };

    g.Write(en ? "\\par {\\b Partial coefficients for the actions and their effects:}\\par "
               : "\\par {\\b Coefficienti parziali per le azioni o per l'effetto delle azioni:}\\par ");
    TABLE t;
    // The first header row uses five columns whose widths, 25 + 25 + 20 + 30 + 30, add up to 130.
    // That is the same total as the seven-column row below. Each 30 covers two 15-wide columns, so
    // the static and seismic captions sit over their A1 and A2 pair.
    t.SetColumns(5, "CCCCC", "LLCRR");
    t.SetWidths({25, 25, 20, 30, 30});
    t.WriteHeaderRow(g, en ? "###Static#Siesmic" : "###Statici#Sismici");
    // Changing the layout of the same TABLE between rows is what produces the two-row header. The
    // data rows then use this seven-column layout.
    t.SetColumns(7, "CCCCCCC", "LLCRRRR");
    t.SetWidths({25, 25, 20, 15, 15, 15, 15});
    t.WriteHeaderRow(g, en ? "Loads#Effect##A1#A2#A1#A2" : "Carichi#Effetto##A1#A2#A1#A2");
    riga(t, en ? "Permanent#Favourable#{\\f1 g}{\\sub Gfav}" : "Permanenti#Favorevole#{\\f1 g}{\\sub Gfav}", s.permFavA1,
         s.permFavA2, d.permFavA1, d.permFavA2);
    riga(t, en ? "Permanent#Unfavourable#{\\f1 g}{\\sub Gsfav}" : "Permanenti#Sfavorevole#{\\f1 g}{\\sub Gsfav}",
         s.permSfavA1, s.permSfavA2, d.permSfavA1, d.permSfavA2);
    riga(t, en ? "Variable#Favourable#{\\f1 g}{\\sub Qfav}" : "Variabili#Favorevole#{\\f1 g}{\\sub Qfav}", s.varFavA1,
         s.varFavA2, d.varFavA1, d.varFavA2);
    riga(t, en ? "Variable#Unfavourable#{\\f1 g}{\\sub Qsfav}" : "Variabili#Sfavorevole#{\\f1 g}{\\sub Qsfav}",
         s.varSfavA1, s.varSfavA2, d.varSfavA1, d.varSfavA2);
    t.WriteEnd(g);

    g.Write(en ? "\\par {\\b Partial coefficients for geotechnical parameters:}\\par "
               : "\\par {\\b Coefficienti parziali per i parametri geotecnici del terreno:}\\par ");
    // Same technique with four and then six columns: 40 + 20 + 30 + 30 and 40 + 20 + 4 × 15 both
    // give 120.
    t.SetColumns(4, "CCCC", "LCRR");
    t.SetWidths({40, 20, 30, 30});
    t.WriteHeaderRow(g, "##Statici#Sismici");
    t.SetColumns(6, "CCCCCC", "LCRRRR");
    t.SetWidths({40, 20, 15, 15, 15, 15});
    t.WriteHeaderRow(g, en ? "Parameters##M1#M2#M1#M2" : "Parametri##M1#M2#M1#M2");
    // Labels here have two cells, so each row has 2 + 4 = 6 cells for the six columns.
    riga(t,
         en ? "Tangent of the friction angle#{\\f1 g}{\\sub tan{\\f1 f}'}"
            : "Tangente dell'angolo di attrito#{\\f1 g}{\\sub tan{\\f1 f}'}",
         s.tanPhiM1, s.tanPhiM2, d.tanPhiM1, d.tanPhiM2);
    riga(t, en ? "Effective cohesion#{\\f1 g}{\\sub c'}" : "Coesione efficace#{\\f1 g}{\\sub c'}", s.coesioneM1,
         s.coesioneM2, d.coesioneM1, d.coesioneM2);
    riga(t, en ? "Undrained resistance#{\\f1 g}{\\sub cu}" : "Resistenza non drenata#{\\f1 g}{\\sub cu}", s.cuM1, s.cuM2,
         d.cuM1, d.cuM2);
    riga(t, en ? "Unit volume weight#{\\f1 g}{\\sub {\\f1 g}}" : "Peso dell'unità di volume#{\\f1 g}{\\sub {\\f1 g}}",
         s.gammaM1, s.gammaM2, d.gammaM1, d.gammaM2);
    t.WriteEnd(g);
}

// The number of investigated verticals the dialog offers, by index; "--"
// for an index it does not offer.
std::string NumeroVerticali(int32_t indice) {
    // Index 0 to 6 maps to the seven offered counts. For example, index 5 gives "7" and index 6
    // gives "10", while a negative index or 7 gives "--".
    static constexpr std::array<int, 7> Numeri = {1, 2, 3, 4, 5, 7, 10};
    if (indice < 0 || indice >= static_cast<int32_t>(Numeri.size())) return "--";
    return std::to_string(Numeri[static_cast<size_t>(indice)]);
}

}  // namespace

// ---- pile report ----

void RelazionePaloZORQ::WriteNormativa() {
    // TA and SLU96 have their own sections. Every other code, such as either N.T.C. 2008 approach
    // or N.T.C. 2018, takes the N.T.C. section.
    Intestazione(*this);
    switch (progetto.datiProgetto.normativa) {
    case NORMATIVA_TA: WriteNormativaDM88(); break;
    case NORMATIVA_SLU96: WriteNormativaDM96SL(); break;
    default: WriteNormativaNTC(); break;
    }
}

void RelazionePaloZORQ::WriteNormativaDM88() {
    RigheDM88(*this);
    WriteCoefficientiPali();
}

// Both pre-N.T.C. sections end with the pile safety coefficients; WriteCoefficientiPali picks the
// old layout itself from the code.
void RelazionePaloZORQ::WriteNormativaDM96SL() {
    SezioneDM96(*this, english ? DM96EnPalo : DM96It);
    WriteCoefficientiPali();
}

void RelazionePaloZORQ::WriteNormativaNTC() {
    const int32_t n = progetto.datiProgetto.normativa;
    // N.T.C. 2008 adds the approach and ends its paragraph here, and any code other than
    // NORMATIVA_NTC08_A1 is printed as approach 2. The N.T.C. 2018 title is ended by the legend's
    // leading \par.
    if (n == NORMATIVA_NTC18) {
        Write("\\par N.T.C. 2018");
    } else {
        Write("\\par N.T.C. 2008");
        if (english) Write(n == NORMATIVA_NTC08_A1 ? " - Approach 1\\par " : " - Approach 2\\par ");
        else Write(n == NORMATIVA_NTC08_A1 ? " - Approccio 1\\par " : " - Approccio 2\\par ");
    }
    // The order is: legend, then the partial-factor tables, then the pile coefficients.
    LegendaNTC(*this, english ? LegendaNTCEnPalo : LegendaNTCIt);
    WriteCoefficientiParziali();
    WriteCoefficientiPali();
}

void RelazionePaloZORQ::WriteCoefficientiParziali() { CoefficientiParziali(*this); }

void RelazionePaloZORQ::WriteCoefficientiPali() {
    const OPZIONI_PALO& o = progetto.opzPalo;
    // The Italian heading starts with an extra \par, leaving one more empty line than the English
    // one.
    Write(english ? "\\par {\\b \\ul FOUNDATION PILES}" : "\\par \\par {\\b \\ul PALI DI FONDAZIONE}");
    Write("\\par ");
    // Relies on the code order: SLU96 and every code below it take the old single safety factors,
    // written with FV. The N.T.C. codes go on to the partial-factor tables.
    if (progetto.datiProgetto.normativa <= NORMATIVA_SLU96) {
        BeginTabStops(0, {100});
        Write(english ? "\\par VERTICAL LOADS. Safety coefficients." : "\\par CARICHI VERTICALI. Coefficienti di sicurezza.");
        Write("\\par ");
        Printf(english ? "\\par Base resistance\\tab %s" : "\\par Portanza alla punta\\tab %s", FV(o.fsPunta).c_str());
        Printf(english ? "\\par Lateral friction base resistance\\tab %s" : "\\par Portanza per attrito laterale\\tab %s",
               FV(o.fsLaterale).c_str());
        Write("\\par ");
        Write(english ? "\\par TRANSVERSAL LOAD. Safety coefficients."
                      : "\\par CARICHI TRASVERSALI. Coefficienti di sicurezza.");
        Write("\\par ");
        Printf(english ? "\\par Transversal bearing capacity\\tab %s" : "\\par Portanza trasversale\\tab %s",
               FV(o.fsTrasversale).c_str());
        Write("\\par ");
        EndTabStops();
        return;
    }

    const COEFFRESISTENZAPALI& c = progetto.coeffResistenzaPali;
    const COEFFRIDUZIONEPALI& r = progetto.coeffRiduzionePali;
    Write(english ? "\\par VERTICAL LOAD. Partial coefficients {\\f1 g}{\\sub R} for piles verification"
                  : "\\par CARICHI VERTICALI. Coefficienti parziali {\\f1 g}{\\sub R} per le verifiche dei pali");
    Write("\\par ");
    // These stops stay open through both tables and the reduction line, until the EndTabStops at
    // the end.
    BeginTabStops(1, {60, 90, 120, 150});
    // Driven piles, or bored for any other construction type.
    const bool infissi = progetto.opzTipoPalo.tipologia == 1;
    const int tipo = infissi ? 0 : 1;
    if (infissi) Write(english ? "\\par {\\b Driven piles}\\par " : "\\par {\\b Pali infissi}\\par ");
    else Write(english ? "\\par {\\b Bored piles}\\par " : "\\par {\\b Pali trivellati}\\par ");
    TABLE t;
    t.SetColumns(5, "CCCCC", "LCRRR");
    t.SetWidths({40, 15, 15, 15, 15});
    t.WriteHeaderRow(*this, " # #R1#R2#R3");
    static constexpr std::array<Testo, 4> Parti{{
        {"Punta#{\\f1 g}{\\sub b}", "Base#{\\f1 g}{\\sub b}"},
        {"Laterale compressione#{\\f1 g}{\\sub s}", "Lateral (compressive)#{\\f1 g}{\\sub s}"},
        {"Totale compressione#{\\f1 g}{\\sub t}", "Total (compressive)#{\\f1 g}{\\sub t}"},
        {"Laterale trazione#{\\f1 g}{\\sub st}", "Lateral (tensile)#{\\f1 g}{\\sub st}"},
    }};
    // Rows follow Parti: base, lateral compressive, total compressive, lateral tensile. Gamma
    // receives the row index 0–3, the R1–R3 index 0–2 and tipo. For driven piles, row 2 prints
    // Gamma(2,0,0), Gamma(2,1,0) and Gamma(2,2,0).
    for (int parte = 0; parte < 4; ++parte)
        t.WriteRow(*this, FormatC("%s#%.2f#%.2f#%.2f", english ? Parti[parte].en : Parti[parte].it,
                                  c.Gamma(parte, 0, tipo), c.Gamma(parte, 1, tipo), c.Gamma(parte, 2, tipo)));
    t.WriteEnd(*this);

    Write(english ? "\\par TRANSVERSAL LOAD. Partial coefficients {\\f1 g}{\\sub T} for piles verification.\\par "
                  : "\\par CARICHI TRASVERSALI. Coefficienti parziali {\\f1 g}{\\sub T} per le verifiche dei pali.\\par ");
    t.SetColumns(5, "CCCCC", "LCRRR");
    t.SetWidths({40, 15, 15, 15, 15});
    t.WriteHeaderRow(*this, " # #R1#R2#R3");
    // A single row; GammaT takes only the R index, with no pile-type argument.
    t.WriteRow(*this, FormatC(" #{\\f1 g}{\\sub T}#%.2f#%.2f#%.2f", c.GammaT(0), c.GammaT(1), c.GammaT(2)));
    t.WriteEnd(*this);

    Write("\\par ");
    Write(english ? "\\par Reduction coefficients {\\f1 x} for pile characteristic resistance calculation "
                  : "\\par Coefficienti di riduzione {\\f1 x} per la determinazione della resistenza caratteristica "
                    "dei pali");
    // The count comes from NumeroVerticali, so an index outside the offered list prints "--". ξ3
    // and ξ4 are printed with %.2f.
    Printf(english ? "\\par Number of tests \\tab %s\\tab {\\f1 x}{\\sub 3}=%.2f\\tab {\\f1 x}{\\sub 4}=%.2f"
                   : "\\par Numero di verticali indagate\\tab %s\\tab {\\f1 x}{\\sub 3}=%.2f\\tab {\\f1 x}{\\sub 4}=%.2f",
           NumeroVerticali(r.indiceVerticali).c_str(), r.xi3, r.xi4);
    Write("\\par ");
    Write("\\par ");
    // Ends the stops opened before the first table.
    EndTabStops();
}

// ---- shallow report ----

void RelazioneZORQ::WriteNormativa() {
    Intestazione(*this);
    switch (progetto.datiProgetto.normativa) {
    case NORMATIVA_TA: WriteNormativaDM88(); break;
    case NORMATIVA_SLU96: WriteNormativaDM96SL(); break;
    default: WriteNormativaNTC(); break;
    }
}

// The shallow twin adds an empty paragraph before its safety coefficients here; its D.M. 1996
// section does not.
void RelazioneZORQ::WriteNormativaDM88() {
    RigheDM88(*this);
    Write("\\par ");
    WriteCoefficientiResistenza();
}

void RelazioneZORQ::WriteNormativaDM96SL() {
    SezioneDM96(*this, english ? DM96EnSup : DM96It);
    WriteCoefficientiResistenza();
}

void RelazioneZORQ::WriteNormativaNTC() {
    const int32_t n = progetto.datiProgetto.normativa;
    if (n == NORMATIVA_NTC18) {
        Write("\\par N.T.C. 2018");
    } else {
        Write("\\par N.T.C. 2008");
        // Unlike the pile report, the approach text here has no \par; the \par written after this
        // block ends the title line for both codes.
        if (english) Write(n == NORMATIVA_NTC08_A1 ? " - Approach 1" : " - Approach 2");
        else Write(n == NORMATIVA_NTC08_A1 ? " - Approccio 1" : " - Approccio 2");
    }
    Write("\\par ");
    LegendaNTC(*this, english ? LegendaNTCEnSup : LegendaNTCIt);
    WriteCoefficientiParziali();
    WriteCoefficientiResistenza();
}

void RelazioneZORQ::WriteCoefficientiParziali() { CoefficientiParziali(*this); }

void RelazioneZORQ::WriteCoefficientiResistenza() {
    // Same code-order test as in the pile report. Here, however, the old factors are printed with
    // %.2f, so they always show a point, unlike the pile report's FV values.
    if (progetto.datiProgetto.normativa <= NORMATIVA_SLU96) {
        const OPZPORTANZA& o = progetto.opzPortanza;
        BeginTabStops(0, {100});
        Write(english ? "\\par {\\b Safety coefficient for geotechnical verification }"
                      : "\\par {\\b Coefficienti di sicurezza per le verifiche geotecniche}");
        Write("\\par ");
        Printf(english ? "\\par Bearing capacity\\tab %.2f" : "\\par Capacità portante\\tab %.2f", o.fsPortanza);
        Printf(english ? "\\par Sliding\\tab %.2f" : "\\par Scorrimento\\tab %.2f", o.fsScorrimento);
        Write("\\par ");
        EndTabStops();
        return;
    }
    const COEFFRESISTENZA& c = progetto.coeffResistenza;
    Write(english ? "\\par {\\b Partial coefficients {\\f1 g}{\\sub R} for geotechnical verification:}\\par "
                  : "\\par {\\b Coefficienti parziali {\\f1 g}{\\sub R} per le verifiche geotecniche:}\\par ");
    TABLE t;
    // The Italian report of N.T.C. 2018 adds the seismic R3 bearing factor.
    if (!english && progetto.datiProgetto.normativa == NORMATIVA_NTC18) {
        t.SetColumns(6, "CCCCCC", "LCRRRR");
        // The widths total 50 + 20 + 4 × 15 = 130, against 115 for the five-column layout.
        t.SetWidths({50, 20, 15, 15, 15, 15});
        t.WriteHeaderRow(*this, "##R1#R2#R3#R3sism");
        t.WriteRow(*this, FormatC("Capacità portante#{\\f1 g}{\\sub r}#%.2f#%.2f#%.2f#%.2f", c.portanzaR1,
                                  c.portanzaR2, c.portanzaR3, c.portanzaSismicaR3));
        t.WriteRow(*this, FormatC("Scorrimento#{\\f1 g}{\\sub r}#%.2f#%.2f#%.2f# ", c.scorrimentoR1, c.scorrimentoR2,
                                  c.scorrimentoR3));
    } else {
        // English reports under N.T.C. 2018 also use this three-factor layout.
        t.SetColumns(5, "CCCCC", "LCRRR");
        t.SetWidths({50, 20, 15, 15, 15});
        t.WriteHeaderRow(*this, "##R1#R2#R3");
        t.WriteRow(*this, FormatC(english ? "Bearing capacity#{\\f1 g}{\\sub r}#%.2f#%.2f#%.2f"
                                          : "Capacità portante#{\\f1 g}{\\sub r}#%.2f#%.2f#%.2f",
                                  c.portanzaR1, c.portanzaR2, c.portanzaR3));
        t.WriteRow(*this, FormatC(english ? "Sliding#{\\f1 g}{\\sub r}#%.2f#%.2f#%.2f" : "Scorrimento#{\\f1 g}{\\sub r}#%.2f#%.2f#%.2f",
                                  c.scorrimentoR1, c.scorrimentoR2, c.scorrimentoR3));
    }
    t.WriteEnd(*this);
}

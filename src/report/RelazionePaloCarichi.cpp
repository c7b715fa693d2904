// Load conditions and load combinations of the pile report.
#include <algorithm>
#include <string>

#include "core/Units.h"
#include "model/Project.h"
#include "report/CFormat.h"
#include "report/RelazionePalo.h"
#include "report/Table.h"

// Writes the sign-convention legend, then one table per load condition listing the pile's loads. A
// load belongs to the table of condition i when its condizione field equals the zero-based
// position i, while the heading shows i + 1.
void RelazionePaloZORQ::WriteCondizioni() {
    const DATIPROGETTO& dp = progetto.datiProgetto;
    const cGeometriaPalo& palo = progetto.palo;
    const std::string f1 = UnitLabel(FORZA1), mom = UnitLabel(MOMENTO);

    WriteHeading(english ? "Load conditions" : "Condizioni di carico", 1);
    // Italian in both languages.
    if (dp.condizioniComeCombinazioni)
        Write("\\par {\\b Le condizioni di carico definite rappresentano le combinazioni di calcolo}\\par ");
    // Opens an RTF group in a smaller font that the "}\par" further down closes. The English
    // branch uses \fs with 2 × DimFontRelazione − 4 half-points, so a value of 10 gives \fs16.
    if (english) {
        Write("{\\i Adopted symbols and signs}");
        Printf("{\\fs%d", 2 * DimFontRelazione - 4);
    } else {
        Write("\\par {\\i Simbologia e convenzioni di segno adottate}");
        Printf("{%s", Codice(15).c_str());
    }
    Write("\\par ");
    if (english) {
        Write("\\par Vertical loads positive downwards.");
        Write("\\par Horizontal loads positive leftwards.");
        Write("\\par Anticlockwise positive moment.");
        Write("\\par {\\i fnd}\\tab Fondation index");
        Printf("\\par {\\i N{\\sub TOT}}\\tab Total axial force in %s", f1.c_str());
        Printf("\\par {\\i My{\\sub TOT}}\\tab Direction Y moment in %s", mom.c_str());
        Printf("\\par {\\i T{\\sub TOT}}\\tab Shear force in %s", f1.c_str());
    } else {
        Write("\\par Carichi verticali positivi verso il basso.");
        Write("\\par Carichi orizzontali positivi verso sinistra.");
        Write("\\par Momento positivo senso antiorario.");
        Write("\\par {\\i fnd}\\tab Indice della fondazione");
        Printf("\\par {\\i N{\\sub TOT}}\\tab Sforzo normale totale espressa in %s", f1.c_str());
        Printf("\\par {\\i My{\\sub TOT}}\\tab Momento in direzione Y espresso in %s", mom.c_str());
        Printf("\\par {\\i T{\\sub TOT}}\\tab Forza di taglio espressa in %s", f1.c_str());
    }
    // Closes the font group opened above; without it the smaller font would carry on into the
    // condition tables.
    Write("}\\par");
    Write("\\par");

    // Every row of every table names the same single pile, so the name is escaped once outside the
    // loop.
    const std::string nomePalo = EscapeRtf(palo.nome.Str());
    for (int i = 0; i < progetto.condizioni.Count(); ++i) {
        const CONDIZIONE& c = progetto.condizioni[i];
        // The condition number is one-based for the reader. Its name and type are RTF-escaped
        // because they are user text.
        Printf(english ? "\\par {\\ul Condition n° %d - %s - %s\\par }" : "\\par {\\ul Condizione n° %d - %s - %s\\par }",
               i + 1, EscapeRtf(c.nome.Str()).c_str(), EscapeRtf(c.GetNomeTipo(dp, true)).c_str());
        TABLE t;
        t.SetColumns(4, "CCCC", "LRRR");
        t.SetWidths({40, 15, 15, 15});
        // Header cells are separated by '#', one per column set above.
        t.WriteHeaderRow(*this, "Fondazione#N{\\sub TOT}#My{\\sub TOT}#Tx{\\sub TOT}");
        // The units row is blank under the pile name, then force, moment, force, matching the N,
        // My, T columns.
        t.WriteUnitsRow(*this, Celle{" ", f1, mom, f1});
        // The whole load list is scanned once per condition. A condition with no matching load
        // still gets its header and units rows but no data row. A load whose condizione index
        // matches no condition never appears.
        for (const cCarico& k : palo.carichi)
            if (k.condizione == i)
                t.WriteRow(*this, Celle{nomePalo, FormatValue(k.N, FORZA1, 1), FormatValue(k.My, MOMENTO, 1),
                                        FormatValue(k.T, FORZA1, 1)});
        t.WriteEnd(*this);
    }
}

void RelazionePaloZORQ::WriteCombinazioni() {
    const DATIPROGETTO& dp = progetto.datiProgetto;
    // Under the allowable-stress code each term shows one total coefficient. Otherwise it shows a
    // partial factor γ and the stored coefficient as ψ.
    const bool tensioniAmmissibili = dp.normativa == NORMATIVA_TA;

    WriteHeading(english ? "Load combinations description" : "Descrizione combinazioni di carico", 1);
    Write(english ? "{\\i Adopted simbols}" : "\\par {\\i Simbologia adottata}");
    // Opens the legend group that the "}\par" after the symbol lines closes.
    Printf("{%s", Codice(15).c_str());
    if (tensioniAmmissibili) {
        Write(english ? "\\par {\\i C} \\tab Condition participation total coefficient"
                      : "\\par {\\i C} \\tab Coefficiente totale di partecipazione della condizione");
    } else {
        Write(english ? "\\par {\\i {\\f1 g}} \\tab Condition participation coefficient"
                      : "\\par {\\i {\\f1 g}} \\tab Coefficiente di partecipazione della condizione");
        Write(english ? "\\par {\\i {\\f1 Y}} \\tab Condition combination coefficient"
                      : "\\par {\\i {\\f1 Y}} \\tab Coefficiente di combinazione della condizione");
    }
    Write("}\\par");

    // Every combination, whatever the print switches of the report say.
    const int n = std::min<int>(dp.nCombinazioniCalcolo, static_cast<int>(progetto.combinazioniCalcolo.size()));
    for (int i = 0; i < n; ++i) {
        const COMBINAZIONE& comb = progetto.combinazioniCalcolo[static_cast<size_t>(i)];
        // conTipo = 1 appends the combination's type name to the heading.
        WriteIntestazioneCombinazione(i, 1);
        TABLE t;
        if (tensioniAmmissibili) {
            t.SetColumns(2, "CC", "LR");
            t.SetWidths({50, 15});
            t.WriteHeaderRow(*this, "Cond#C");
        } else {
            t.SetColumns(3, "CCC", "LRR");
            t.SetWidths({50, 15, 15});
            t.WriteHeaderRow(*this, "Cond#{\\f1 g}#{\\f1 Y}");
        }
        for (int j = 0; j < comb.Termini(); ++j) {
            // A term whose condition the list does not hold is named "--".
            const CONDIZIONE* c = progetto.Condizione(comb.termini[j].x);
            const std::string nome = c ? EscapeRtf(c->nome.Str()) : "--";
            // The stored coefficient is printed with two decimals. It fills the C column under
            // allowable stress and the ψ column otherwise.
            const std::string coeff = FormatC("%.2f", comb.coefficienti[j]);
            if (tensioniAmmissibili) {
                t.WriteRow(*this, Celle{nome, coeff});
                continue;
            }
            std::string gamma = "--";
            if (c) {
                // gG and gQ start at 1.0 before the call. A permanent condition prints gG and any
                // other prints gQ.
                double gG = 1.0, gQ = 1.0;
                comb.GetCoeffParziali(j, progetto.coeffStatici, progetto.coeffSismici, gG, gQ);
                gamma = FormatC("%.2f", c->IsPermanente() ? gG : gQ);
            }
            // The cell order name, γ, coefficient follows the "Cond#g#Y" header.
            t.WriteRow(*this, Celle{nome, gamma, coeff});
        }
        t.WriteEnd(*this);
    }
}

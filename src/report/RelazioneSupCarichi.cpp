// Load conditions and load combinations of the shallow report.
#include <algorithm>
#include <string>
#include <vector>

#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "report/RelazioneSup.h"
#include "report/RelazioneSupDati.h"
#include "report/Table.h"

using namespace relsup;

void RelazioneZORQ::WriteCondizioni() {
    const int nCondizioni = progetto.condizioni.Count();
    // With no load conditions, the whole chapter, heading included, is omitted.
    if (nCondizioni == 0) return;
    const DATIPROGETTO& dp = progetto.datiProgetto;
    const bool rilevato = dp.modoFondazione == MODO_RILEVATO;
    const std::string forza = UnitLabel(FORZA1), momento = UnitLabel(MOMENTO), lung = UnitLabel(LUNG1);

    // The 20 tab stop aligns the legend's symbols and descriptions.
    BeginTabStops(0, {20});
    WriteHeading(english ? "Load conditions" : "Condizioni di carico", 1);
    if (dp.condizioniComeCombinazioni)
        Write("\\par {\\b Le condizioni di carico definite rappresentano le combinazioni di calcolo}\\par ");
    if (english) {
        Write("\\par {\\i Adopted symbols and signs}");
        // RTF \fs counts half-points. With DimFontRelazione 10 this writes \fs16, an 8-point
        // legend. The group opened here is closed by the brace at the end of the legend.
        Printf("{\\fs%d", 2 * DimFontRelazione - 4);
        Write("\\par Vertical loads positive downwards.");
        Write("\\par Horizontal loads positive leftwards.");
        Write("\\par Anticlockwise positive moment.\\par");
        if (!rilevato) Write("\\par {\\i Foundation}\\tab Foundation name");
        Printf("\\par {\\i N}\\tab Total normal stress in %s", forza.c_str());
        Printf("\\par {\\i Mx}\\tab Direction X moment in %s", momento.c_str());
        Printf("\\par {\\i My}\\tab Direction Y moment in %s", momento.c_str());
        Printf("\\par {\\i ex}\\tab Load eccentricity along X in %s", lung.c_str());
        Printf("\\par {\\i ey}\\tab Load eccentricity along Y in %s", lung.c_str());
        Write("\\par {\\i {\\f1 b}}\\tab Slope of the shear force in [°]");
        Printf("\\par {\\i T}\\tab Shear force in %s", forza.c_str());
    } else {
        Write("\\par {\\i Simbologia e convenzioni di segno adottate}");
        // The Italian legend opens its own group, closed by the same brace as the English one.
        Write("{");
        Write(Codice(15));
        Write("\\par Carichi verticali positivi verso il basso.");
        Write("\\par Carichi orizzontali positivi verso sinistra.");
        Write("\\par Momento positivo senso antiorario.\\par");
        if (!rilevato) Write("\\par {\\i Fondazione}\\tab Nome identificativo della fondazione");
        Printf("\\par {\\i N}\\tab Sforzo normale totale espressa in %s", forza.c_str());
        Printf("\\par {\\i Mx}\\tab Momento in direzione X espressa in %s", momento.c_str());
        Printf("\\par {\\i My}\\tab Momento in direzione Y espresso in %s", momento.c_str());
        Printf("\\par {\\i ex}\\tab Eccentricità del carico lungo X espressa in %s", lung.c_str());
        Printf("\\par {\\i ey}\\tab Eccentricità del carico lungo Y espressa in %s", lung.c_str());
        Write("\\par {\\i {\\f1 b}}\\tab Inclinazione del taglio nel piano espressa in [°]");
        Printf("\\par {\\i T}\\tab Forza di taglio espressa in %s", forza.c_str());
    }
    // Closes the legend group opened in either language branch.
    Write("}\\par");
    EndTabStops();

    // The foundations the report prints (the embankment in embankment mode).
    std::vector<cGeometriaSup> fondazioni;
    // The printed foundations are collected once, before the loop over conditions, so every
    // condition's table walks the same list.
    for (int j = 0; j < FondazioniTenute(progetto); ++j)
        if (progetto.relFond.fondazioniStampa(j)) fondazioni.push_back(GeometriaFondazione(progetto, j));

    // The '#' separators give the eight header cells that match the eight columns set for each
    // table.
    const char* testata = rilevato ? (english ? "Levee#N#Mx#My#ex#ey#{\\f1 b}#T" : "Rilevato#N#Mx#My#ex#ey#{\\f1 b}#T")
                                   : (english ? "Foundation#N#Mx#My#ex#ey#{\\f1 b}#T"
                                              : "Fondazione#N#Mx#My#ex#ey#{\\f1 b}#T");
    for (int i = 0; i < nCondizioni; ++i) {
        const CONDIZIONE& c = progetto.condizioni[i];
        // Conditions are numbered from 1 in the text, while loads refer to them by 0-based index.
        // Names pass through EscapeRtf before they reach the RTF.
        Printf(english ? "\\par {\\ul Condition n° %d - %s - %s}\\par " : "\\par {\\ul Condizione n° %d - %s - %s}\\par ",
               i + 1, EscapeRtf(c.nome.Str()).c_str(), EscapeRtf(c.GetNomeTipo(dp, true)).c_str());
        TABLE t;
        t.SetColumns(8, "CCCCCCCC", "LRRRRRRR");
        t.SetWidths({40, 15, 15, 15, 15, 15, 15, 15});
        t.WriteHeaderRow(*this, testata);
        t.WriteUnitsRow(*this, Celle{" ", forza, momento, momento, lung, lung, " ", forza});
        for (const cGeometriaSup& g : fondazioni) {
            const std::string nome = EscapeRtf(g.nome.Str());
            // Loads of a condition the list does not hold match no condition.
            for (const cCarico& q : g.carichi) {
                // Only the loads of condition i go into its table. A foundation with no load in
                // that condition adds no row, so a table can hold only its header and unit rows.
                if (q.condizione != i) continue;
                t.WriteRow(*this, Celle{nome, Valore(q.N, FORZA1, 1), Valore(q.Mx, MOMENTO, 1), Valore(q.My, MOMENTO, 1),
                                        Valore(q.ex, LUNG1, 1), Valore(q.ey, LUNG1, 1), Valore(q.inclinazione, UDIM, 1),
                                        Valore(q.T, FORZA1, 1)});
            }
        }
        t.WriteEnd(*this);
    }
}

void RelazioneZORQ::WriteCombinazioni() {
    WriteHeading(english ? "Load combination description" : "Descrizione combinazioni di carico", 1);
    const DATIPROGETTO& dp = progetto.datiProgetto;
    // Under NORMATIVA_TA each term has one total coefficient. Under the other codes it has a
    // partial factor and a combination coefficient.
    const bool tamm = dp.normativa == NORMATIVA_TA;

    BeginLegend();
    if (tamm) {
        Write(english ? "\\par {\\i C} \\tab Condition participation total coefficient"
                      : "\\par {\\i C} \\tab Coefficiente totale di partecipazione della condizione");
    } else if (english) {
        Write("\\par {\\i {\\f1 g}} \\tab Condition participation coefficient");
        Write("\\par {\\i {\\f1 Y}} \\tab Condition combination coefficient ");
    } else {
        Write("\\par {\\i {\\f1 g}} \\tab Coefficiente di partecipazione della condizione");
        Write("\\par {\\i {\\f1 Y}} \\tab Coefficiente di combinazione della condizione");
    }
    EndLegend();

    // The stated count is capped at the list's length. For example, a count of 12 with 10 stored
    // combinations prints 10.
    const int n = std::min(dp.nCombinazioniCalcolo, static_cast<int>(progetto.combinazioniCalcolo.size()));
    for (int c = 0; c < n; ++c) {
        const COMBINAZIONE& comb = progetto.combinazioniCalcolo[static_cast<size_t>(c)];
        Printf(english ? "\\par {\\ul Combination n° %d %s}\\par " : "\\par {\\ul Combinazione n° %d %s}\\par ", c + 1,
               comb.GetNomeTipo(dp, false).c_str());
        TABLE t;
        if (tamm) {
            t.SetColumns(2, "CC", "LR");
            t.SetWidths({60, 15});
            t.WriteHeaderRow(*this, "Nome#C");
        } else {
            t.SetColumns(3, "CCC", "LRR");
            t.SetWidths({60, 15, 15});
            t.WriteHeaderRow(*this, "Nome#{\\f1 g}#{\\f1 Y}");
        }
        for (int k = 0; k < comb.Termini(); ++k) {
            // A term naming a condition the list does not hold: no name, no factor.
            const CONDIZIONE* cond = progetto.Condizione(comb.termini[k].x);
            const std::string nome = cond ? EscapeRtf(cond->nome.Str()) : std::string(Manca);
            // The combination coefficient of term k, printed by Fisso2.
            const std::string coeff = Fisso2(comb.coefficienti[k]);
            if (tamm) {
                t.WriteRow(*this, Celle{nome, coeff});
                continue;
            }
            // Without a matching condition the partial factor also prints Manca.
            std::string gamma = Manca;
            if (cond) {
                // The factors start at 1, so 1 prints if GetCoeffParziali leaves them unchanged.
                double gammaG = 1, gammaQ = 1;
                comb.GetCoeffParziali(k, progetto.coeffStatici, progetto.coeffSismici, gammaG, gammaQ);
                // A permanent condition takes the permanent-load factor gammaG; any other
                // condition takes gammaQ.
                gamma = Fisso2(cond->IsPermanente() ? gammaG : gammaQ);
            }
            t.WriteRow(*this, Celle{nome, gamma, coeff});
        }
        t.WriteEnd(*this);
    }
}

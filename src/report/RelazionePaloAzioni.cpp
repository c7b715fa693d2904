// Displacements, soil pressures and actions along the pile.
#include <string>
#include <vector>

#include "model/Project.h"
#include "report/RelazionePalo.h"
#include "report/RelazionePaloRisultati.h"
#include "report/Table.h"

namespace relazione_palo {

// One value column of a node group: the slot it reads, its kind, decimals.
struct ColonnaNodi {
    // Index of the node value handed to ValoreNodo, for instance NODI_MOMENTO.
    int slot;
    // Unit kind, used both for the unit row label and to format the value.
    TipoUnita kind;
    int decimals;
};

// The layout of a node table: g node groups side by side, each "number, Y,
// the value columns".
struct TabellaNodi {
    // Node groups printed side by side in one row; each group takes 2 + colonne.size() table
    // columns.
    int gruppi;
    std::vector<ColonnaNodi> colonne;
    // One alignment character per body column over all groups; two groups of five columns need ten
    // characters, as in Azioni.
    const char* allineamentiCorpo;
    // Widths in millimetres of one group's columns, reused for each group through the column index
    // modulo its size.
    std::vector<int> larghezzeGruppo;
};

}  // namespace relazione_palo

using namespace relazione_palo;

namespace {

// Two groups of number, Y, M, T, N give 10 columns; the header text must list the cells in this
// same order.
const TabellaNodi Azioni{2,
                         {{NODI_MOMENTO, MOMENTO, 2}, {NODI_TAGLIO, FORZA1, 2}, {NODI_SFORZO_NORMALE, FORZA1, 2}},
                         "CRRRRCRRRR",
                         {10, 17, 17, 17, 17}};
// Three groups of number, Y, displacement, pressure give 3 × 4 = 12 columns, matching the 12
// alignment characters and the 12-cell headers.
const TabellaNodi Spostamenti{3, {{NODI_SPOSTAMENTO, LUNG2, 4}, {NODI_PRESSIONE, PRESS1, 3}}, "CRRRCRRRCRRR",
                              {10, 15, 15, 15}};

// One table of the nodes of a pile: rows from the head, g groups a row, one
// node every `passo`; a group past the foot keeps its number and shows blanks.
void ScriviTabellaNodi(GeneratoreRelazione& rel, const TabellaNodi& tab, const char* testata,
                       const NODI_PALO& nodi, double lunghezza, int n, int passo) {
    // Total column count, e.g. Spostamenti: 3 × (2 + 2) = 12.
    const int colonne = tab.gruppi * (2 + static_cast<int>(tab.colonne.size()));
    TABLE t;
    // Header cells are all centred; body cells follow the layout's alignment string.
    t.SetColumns(colonne, std::string(static_cast<size_t>(colonne), 'C').c_str(), tab.allineamentiCorpo);
    // The widths of one group, repeated for each group.
    for (size_t i = 0; i < t.larghezze.size(); ++i)
        t.larghezze[i] = MmToTwips(tab.larghezzeGruppo[i % tab.larghezzeGruppo.size()]);
    t.WriteHeaderRow(rel, testata);

    // Unit row: each group opens with a blank cell under the number and the LUNG1 unit under Y,
    // then one unit per value column, all separated by '#'.
    std::string unita;
    for (int g = 0; g < tab.gruppi; ++g) {
        unita += (g == 0 ? " #" : "# #") + UnitLabel(LUNG1);
        for (const ColonnaNodi& c : tab.colonne) unita += "#" + UnitLabel(c.kind);
    }
    t.WriteUnitsRow(rel, unita);

    // Nodes run from 0 to n, so n elements give n + 1 nodes; each row advances by gruppi × passo.
    // With n = 20, passo = 2 and 3 groups, rows start at 0, 6, 12 and 18, and the last row holds
    // nodes 18, 20 and 22.
    for (int k = 0; k <= n; k += tab.gruppi * passo) {
        std::string riga;
        for (int g = 0; g < tab.gruppi; ++g) {
            const int nodo = k + g * passo;
            if (g > 0) riga += '#';
            // Numbers are printed 1-based, also for a group past the foot.
            riga += std::to_string(nodo + 1);
            // A node beyond n gets blank Y and value cells so the row keeps its full column count.
            if (nodo > n) {
                riga += "# ";
                for (size_t c = 0; c < tab.colonne.size(); ++c) riga += "# ";
                continue;
            }
            // Y is spread evenly along the pile: with lunghezza 10 and n = 20, node 5 sits at 2.5.
            riga += "#" + FormatValue(nodo * lunghezza / n, LUNG1, 2);
            for (const ColonnaNodi& c : tab.colonne) riga += "#" + ValoreNodo(nodi, c.slot, nodo, c.kind, c.decimals);
        }
        t.WriteRow(rel, riga);
    }
    t.WriteEnd(rel);
}

// The legend of a table of actions: N, T, M followed by `suffisso` ("r" for
// the limit ones); the English description of "Nr." differs between the two.
void LegendaSollecitazioni(GeneratoreRelazione& rel, const char* suffisso, const char* sezioneInglese) {
    const std::string l1 = UnitLabel(LUNG1), f1 = UnitLabel(FORZA1), m = UnitLabel(MOMENTO);
    rel.BeginLegend(!rel.english);
    rel.Write("\\par");
    if (rel.english) {
        // Only the English text for "Nr." comes from the caller; the Italian one is fixed.
        rel.LegendLine("Nr.", sezioneInglese);
        rel.Printf("\\par Y\\tab section ordinate starting from the top, positive downwards (in %s)", l1.c_str());
        rel.Printf("\\par N%s\\tab axial force in %s", suffisso, f1.c_str());
        rel.Printf("\\par T%s\\tab shear force in %s", suffisso, f1.c_str());
        rel.Printf("\\par M%s\\tab bending moment in %s", suffisso, m.c_str());
    } else {
        rel.LegendLine("Nr.", "Identificativo sezione");
        rel.Printf("\\par Y\\tab ordinata della sezione a partire dalla testa positiva verso il basso (in %s)",
                   l1.c_str());
        rel.Printf("\\par N%s\\tab sforzo normale espresso in %s", suffisso, f1.c_str());
        rel.Printf("\\par T%s\\tab taglio espresso in %s", suffisso, f1.c_str());
        rel.Printf("\\par M%s\\tab momento espresso  in %s", suffisso, m.c_str());
    }
    rel.EndLegend();
}

}  // namespace

// Returns false only when Fermata reports a stop, so callers can skip their remaining tables; true
// otherwise, also when nothing was printed.
bool RelazionePaloZORQ::WriteTabelleNodi(const TabellaNodi& tab, const char* testata, bool limiti, int n,
                                         int passo) {
    // Without a pile or a calculation combination: headings and legends only.
    if (!RisultatiPresenti(progetto)) return true;
    const std::vector<const cWorkPalo*> pali = PaliLetti(progetto);
    if (limiti) {
        // The limit values do not depend on the combination: those stored
        // with the first one.
        for (const cWorkPalo* palo : pali) {
            // One table per pile with no combination heading; piles without soil results are
            // skipped.
            const RISULTATO_PALO_TERRENO* rt = RisultatoTerreno(*palo, 0);
            if (!rt) continue;
            ScriviTabellaNodi(*this, tab, testata, rt->nodi, palo->lunghezza, n, passo);
            // Checked after each table so a stop is noticed between piles.
            if (Fermata()) return false;
        }
        return true;
    }
    const int nc = NumeroCombinazioni(progetto);
    for (int i = 0; i < nc; ++i) {
        // Combinations for which combinazioniStampa returns false are skipped; the heading is
        // written, without type label, before the piles are searched, so it can stand alone when
        // no pile has a result for it.
        if (!progetto.relPalo.combinazioniStampa(i)) continue;
        WriteIntestazioneCombinazione(i, 0);
        for (const cWorkPalo* palo : pali) {
            const RISULTATO_PALO* r = Risultato(*palo, i);
            if (!r) continue;
            ScriviTabellaNodi(*this, tab, testata, r->nodi, palo->lunghezza, n, passo);
            if (Fermata()) return false;
        }
    }
    return true;
}

void RelazionePaloZORQ::WriteSpostamentiPressioni() {
    const auto& opz = progetto.relPalo.opzioniRisultati;
    // Node step from options 4 and 5; options 6 and 7 select the service and limit tables.
    const int n = ElementiPalo(progetto);
    const int passo = PassoNodi(opz[4] != 0, opz[5], n);
    const std::string l1 = UnitLabel(LUNG1), l2 = UnitLabel(LUNG2), p1 = UnitLabel(PRESS1);

    if (opz[6] != 0) {
        WriteHeading(english ? "Displacements and pressure" : "Spostamenti e pressioni in esercizio", 1);
        BeginLegend(!english);
        if (english) {
            LegendLine("Nr.", "section identification number ");
            Printf("\\par Y\\tab pile ordinate in %s", l1.c_str());
            Printf("\\par Ue\\tab displacement in %s", l2.c_str());
            Printf("\\par Pe\\tab pressure in %s", p1.c_str());
        } else {
            LegendLine("Nr.", "Identificativo sezione palo");
            Printf("\\par Y\\tab ordinata palo espressa in %s", l1.c_str());
            Printf("\\par Ue\\tab spostamento in esercizio espresso in %s", l2.c_str());
            Printf("\\par Pe\\tab pressione in esercizio espressa in %s", p1.c_str());
        }
        EndLegend();
        Write("\\par");
        // A stop while printing the service tables also skips the limit chapter.
        if (!WriteTabelleNodi(Spostamenti, "n°#Y#Ue#Pe#n°#Y#Ue#Pe#n°#Y#Ue#Pe", false, n, passo)) return;
    }

    if (opz[7] != 0) {
        WriteHeading(english ? "Limit displacements and pressure" : "Spostamenti e pressioni limiti", 1);
        BeginLegend(!english);
        if (english) {
            LegendLine("Nr.", "section identification number ");
            Printf("\\par Y\\tab Pile ordinate in %s", l1.c_str());
            Printf("\\par Ur\\tab Limit displacement in %s", l2.c_str());
            Printf("\\par Pr\\tab Limit pressure in %s", p1.c_str());
        } else {
            LegendLine("Nr.", "Identificativo sezione palo");
            Printf("\\par Y\\tab ordinata palo espressa in %s", l1.c_str());
            Printf("\\par Ur\\tab spostamento limite espresso in %s", l2.c_str());
            Printf("\\par Pr\\tab pressione limite espressa  in %s", p1.c_str());
        }
        EndLegend();
        Write("\\par");
        // Last table of the chapter, so its stop result is not needed.
        WriteTabelleNodi(Spostamenti, "n°#Y#Ur#Pr#n°#Y#Ur#Pr#n°#Y#Ur#Pr", true, n, passo);
    }
}

void RelazionePaloZORQ::WriteSollecitazioni() {
    const auto& opz = progetto.relPalo.opzioniRisultati;
    const int n = ElementiPalo(progetto);
    // Here the step option must equal 1, not merely be non-zero; options 2 and 3 select the
    // service and limit tables.
    const int passo = PassoNodi(opz[0] == 1, opz[1], n);

    if (opz[2] != 0) {
        WriteHeading(english ? "Acting stresses" : "Sollecitazioni in esercizio", 1);
        LegendaSollecitazioni(*this, "", "Section identification number");
        Write("\\par");
        // A stop here also skips the limit chapter.
        if (!WriteTabelleNodi(Azioni, "n°#Y#M#T#N#n°#Y#M#T#N", false, n, passo)) return;
    }

    if (opz[3] != 0) {
        WriteHeading(english ? "Limit stresses" : "Sollecitazioni limiti", 1);
        // Suffix r marks the limit N, T, M in the legend, matching the Mr, Tr, Nr headers.
        LegendaSollecitazioni(*this, "r", "section identification number ");
        Write("\\par");
        WriteTabelleNodi(Azioni, "n°#Y#Mr#Tr#Nr#n°#Y#Mr#Tr#Nr", true, n, passo);
    }
}

// Design-chart tables of the shallow report: each chart chosen for the report
// as a table of its values over its two varying parameters.
#include <string>

#include "core/Units.h"
#include "model/Project.h"
#include "report/RelazioneSup.h"

namespace {

// Text and units of one design chart. The unit lines are printf formats filled with a unit label;
// only the first nRighe entries are printed, and unused entries stay null.
struct Abaco {
    const char* titolo;
    const char* title;
    int tipoValore;
    const char* righe[3];       // unit lines, Italian
    const char* lines[3];       // unit lines, English
    int tipi[3];                // their unit kinds
    int nRighe;
};

// Entry k is chart k. The same index selects abachiStampa(k), the grid griglie[k] and the column
// and row parameters in WriteAbachi. Charts 0 to 2 are Qult charts and 3 to 5 settlement charts.
const Abaco Abachi[6] = {
    {"Diagramma Qult - B (Parametrico L)", "Graphic Qult - B (Parametric L)", PRESS1,
     {"\\par I valori della Qult riportati in tabella sono espressi in %s",
      "\\par I valori di B ed L riportati in tabella sono espressi in %s"},
     {"\\par Qult values are in %s", "\\par B and L are in %s"}, {PRESS1, LUNG1}, 2},
    {"Diagramma Qult - B (Parametrico D)", "Graphic Qult - B (Parametric D)", PRESS1,
     {"\\par I valori della Qult riportati in tabella sono espressi in %s",
      "\\par I valori di B ed D riportati in tabella sono espressi in %s"},
     {"\\par Qult values are in %s", "\\par B and D are in %s"}, {PRESS1, LUNG1}, 2},
    {"Diagramma Qult - D (Parametrico L/B)", "Graphic Qult - D (Parametric L/B)", PRESS1,
     {"\\par I valori della Qult riportati in tabella sono espressi in %s",
      "\\par I valori di D riportati in tabella sono espressi in %s"},
     {"\\par Qult values are in %s", "\\par D values are in %s"}, {PRESS1, LUNG1}, 2},
    {"Diagramma Cedimento - Carico (Parametrico B)", "Graphic Settlements - Load (Parametric B)", LUNG2,
     {"\\par I valori del Cedimento riportati in tabella sono espressi in %s",
      "\\par I valori del carico N riportati in tabella sono espressi in %s",
      "\\par I valori di B riportati in tabella sono espressi in %s"},
     {"\\par Settlements are in %s", "\\par Load N expressed in %s", "\\par B values are in %s"},
     {LUNG2, FORZA1, LUNG1}, 3},
    {"Diagramma Cedimento - Carico (Parametrico L)", "Graphic Settlements - Load (Parametric L)", LUNG2,
     {"\\par I valori del Cedimento riportati in tabella sono espressi in %s",
      "\\par I valori del carico N riportati in tabella sono espressi in %s",
      "\\par I valori di L riportati in tabella sono espressi in %s"},
     {"\\par Settlements are in %s", "\\par Load N values are in %s", "\\par L values are in %s"},
     {LUNG2, FORZA1, LUNG1}, 3},
    {"Diagramma Cedimento - Carico (Parametrico L/B)", "Graphic Settlements - Load (Parametric L/B)", LUNG2,
     {"\\par I valori del Cedimento riportati in tabella sono espressi in %s",
      "\\par I valori del carico N riportati in tabella sono espressi in %s"},
     {"\\par Settlements values are in %s", "\\par Load N values are in %s"}, {LUNG2, FORZA1}, 2},
};

// Takes the unit kind as a plain int, as Abaco and ParametroAbaco store it, and casts it back to
// TipoUnita for FormatValue.
std::string Numero(double v, int tipo) { return FormatValue(v, static_cast<TipoUnita>(tipo), 2); }

}  // namespace

void RelazioneZORQ::WriteAbachi() {
    WriteHeading(english ? "Parametric Graphics" : "Abachi", 1);
    const OPZABACHI& o = progetto.opzAbachi;
    // Each parameter carries its first value, its step and its number of intervals from the chart
    // options. A parameter with n intervals has n + 1 values.
    const ParametroAbaco B{"B", LUNG1, o.b, o.passoB, o.intervalliB};
    const ParametroAbaco L{"L", LUNG1, o.l, o.passoL, o.intervalliL};
    const ParametroAbaco D{"D", LUNG1, o.d, o.passoD, o.intervalliD};
    const ParametroAbaco LB{"L/B", UDIM, o.lSuB, o.passoLSuB, o.intervalliLSuB};
    const ParametroAbaco N{"N", FORZA1, o.n, o.passoN, o.intervalliN};
    // Columns and rows of each chart.
    const ParametroAbaco* const colonne[6] = {&B, &B, &D, &N, &N, &N};
    const ParametroAbaco* const righe[6] = {&L, &D, &LB, &B, &L, &LB};

    const auto& griglie = progetto.risultati.abachi.griglie;
    for (int k = 0; k < 6; ++k) {
        // The first three charts depend on the bearing calculation, the others on the settlement
        // calculation.
        const bool calcolo =
            k < 3 ? progetto.opzPortanza.calcoloPortanza != 0 : progetto.opzCedimenti.calcoloCedimenti != 0;
        // A chart is skipped unless it is set to print (abachiStampa 1) and its calculation is on.
        if (progetto.relFond.abachiStampa(k) != 1 || !calcolo) continue;
        const Abaco& a = Abachi[k];
        WriteHeading(english ? a.title : a.titolo, 2);
        // One unit line per used entry, in the report's language.
        for (int i = 0; i < a.nRighe; ++i)
            Printf(english ? a.lines[i] : a.righe[i], UnitLabel(static_cast<TipoUnita>(a.tipi[i])).c_str());
        WriteTabellaAbaco(griglie[static_cast<size_t>(k)], a.tipoValore, *colonne[k], *righe[k]);
    }
}

void RelazioneZORQ::WriteTabellaAbaco(const std::vector<std::vector<cPointR>>& griglia, int tipoValore,
                                      const ParametroAbaco& colonne, const ParametroAbaco& righe) {
    // A cell the grid does not hold (an old or damaged file) prints "--".
    auto cella = [&](int r, int c) -> std::string {
        // Cell (r, c) reads griglia[r][c].y: the outer index is the row parameter and the inner
        // index the column parameter.
        if (r < 0 || c < 0 || static_cast<size_t>(r) >= griglia.size()) return "--";
        const auto& riga = griglia[static_cast<size_t>(r)];
        if (static_cast<size_t>(c) >= riga.size()) return "--";
        return Numero(riga[static_cast<size_t>(c)].y, tipoValore);
    };
    // A negative interval count is treated as 0, which still leaves one column or row value.
    const int nc = colonne.intervalli < 0 ? 0 : colonne.intervalli;
    const int nr = righe.intervalli < 0 ? 0 : righe.intervalli;

    // Writes one block: a header line of m column values starting at column index primo, then nr +
    // 1 lines, each made of the row value followed by its m cells. A value is iniziale + index *
    // passo; with iniziale 1, passo 0.5 and index 3 it is 2.5.
    auto blocco = [&](int primo, int m) {
        for (int c = 0; c < m; ++c)
            Printf("\\tab {\\b %s=%s}", colonne.nome,
                   Numero(colonne.iniziale + (primo + c) * colonne.passo, colonne.tipo).c_str());
        for (int r = 0; r <= nr; ++r) {
            Printf("\\par {\\b %s=%s}", righe.nome, Numero(righe.iniziale + r * righe.passo, righe.tipo).c_str());
            for (int c = 0; c < m; ++c) Printf("\\tab %s", cella(r, primo + c).c_str());
        }
    };

    // The five tab stops hold at most five value columns per block, after the row label.
    BeginTabStops(2, {40, 70, 100, 130, 160});
    // The nc + 1 column values are split into blocks of five. For example, nc = 7 gives 8 values:
    // one full block for columns 0 to 4 (pieni 1) and a last block for columns 5 to 7 (ultimo 3).
    const int pieni = (nc + 1) / 5;
    const int ultimo = (nc + 1) % 5;
    for (int b = 0; b < pieni; ++b) {
        Write("\\par");
        blocco(5 * b, 5);
        Write("\\par");
    }
    Write("\\par");
    // When the count is a multiple of five, no partial block is written.
    if (ultimo > 0) blocco(5 * pieni, ultimo);
    // The tab stops are closed before the final paragraph break, so later text keeps the default
    // tabs.
    EndTabStops();
    Write("\\par");
}

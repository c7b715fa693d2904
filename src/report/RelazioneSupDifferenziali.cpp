// Differential settlements of the shallow report.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/DisplayNumber.h"
#include "model/Project.h"
#include "report/CFormat.h"
#include "report/RelazioneSup.h"
#include "report/RelazioneSupRisultati.h"
#include "report/RtfText.h"
#include "report/Table.h"

// Writes one block per printed serviceability combination. Each block names the foundation with
// the least settlement and gives its value. It then has a table of the other printed foundations,
// each with its settlement and its excess over that least value. The block ends early when the
// report is stopped.
void RelazioneZORQ::WriteCedimentiDifferenziali() {
    const Progetto& p = progetto;
    WriteHeading(english ? "Different settlements" : "Cedimenti differenziali", 2, true);
    ScriviLegenda(*this, {{"\\par {\\i Foundation}\\tab Foundation identification number",
                           "\\par {\\i Fondazione}\\tab Identificativo della fondazione"},
                          {"\\par {\\i w}\\tab Whole foundation settlement in %s",
                           "\\par {\\i w}\\tab Cedimento complessivo della fondazione espresso in %s", LUNG2},
                          {"\\par {\\f1 D}w\\tab Different settlements between foundations in %s",
                           "\\par {\\f1 D}w\\tab Cedimento differenziale tra le fondazioni in %s", LUNG2}});

    const int nc = CombinazioniRelazione(p), nf = FondazioniRelazione(p);
    const std::string unita = UnitLabel(LUNG2);
    // An index past the end of the foundation list gives "--" in place of a name.
    auto nome = [&p](int f) {
        return f < static_cast<int>(p.fondazioni.size()) ? EscapeRtf(p.fondazioni[static_cast<size_t>(f)].nome.Str())
                                                         : std::string("--");
    };
    // Holds one settlement per foundation for the combination in hand. An empty entry means that
    // combination has no results, and it becomes a "--" cell in the table.
    std::vector<std::optional<double>> w(static_cast<size_t>(nf));
    for (int j = 0; j < nc; ++j) {
        if (!CombinazioneStampataSLE(p, j)) continue;
        // The least settlement of every foundation, printed or not; on equal
        // settlements the first one. A settlement that is no number that can
        // be shown (a damaged result) is never the least; with none that is,
        // no foundation and no settlement are named ("--"), never the start
        // of the search as a value.
        const RISULTATI_SUP* R = RisultatiCombinazione(p, j);
        int m = 0;
        double wMin = 1e10;
        bool trovato = false;
        for (int k = 0; k < nf; ++k) {
            // Each entry is cleared first so that, when R is null, no value is left over from the
            // previous combination.
            w[static_cast<size_t>(k)].reset();
            if (!R) continue;
            const double v = R->CedimentoFondazione(k, p.opzCedimenti, p.strati);
            w[static_cast<size_t>(k)] = v;
            if (NumeroMostrabile(v) && v < wMin) {
                m = k;
                wMin = v;
                trovato = true;
            }
        }
        if (!trovato) {
            m = -1;
            wMin = std::numeric_limits<double>::quiet_NaN();
        }
        const std::string minimo = trovato ? nome(m) : std::string("--");
        if (english) {
            Printf("\\par Combination n° %d\\par ", j + 1);
            Printf("\\par The foundation with minor settlement is: %s", minimo.c_str());
            // The English line rounds the least settlement to 2 decimals and the Italian line to
            // 4. The table cells always use 4.
            Printf("\\par The settlement value is: %s %s", Valore(wMin, LUNG2, 2).c_str(), unita.c_str());
        } else {
            Printf("\\par Combinazione n° %d\\par ", j + 1);
            Printf("\\par La fondazione che ha subito il cedimento minore è la fondazione: %s", minimo.c_str());
            Printf("\\par Il cedimento che ha subito è: %s %s", Valore(wMin, LUNG2, 4).c_str(), unita.c_str());
        }
        Write("\\par");
        TABLE t;
        t.SetColumns(3, "CCC", "LRR");
        t.SetWidths({50, 15, 15});
        t.WriteHeaderRow(*this, "Fondazione#w#{\\f1 D}w");
        t.WriteUnitsRow(*this, " #" + unita + "#" + unita);
        for (int k = 0; k < nf; ++k) {
            // The least foundation is left out because its difference would be zero. Unprinted
            // foundations still take part in the search. Example: settlements 3.0, 2.5 and 4.0
            // give m = 1 and two rows, (3.0, 0.5) and (4.0, 1.5).
            if (!FondazioneStampata(p, k) || k == m) continue;
            const std::optional<double>& v = w[static_cast<size_t>(k)];
            t.WriteRow(*this, Celle{nome(k), v ? Valore(*v, LUNG2, 4) : std::string("--"),
                                    v ? Valore(*v - wMin, LUNG2, 4) : std::string("--")});
        }
        t.WriteEnd(*this);
        // The check comes after WriteEnd, so a stop never leaves the table open.
        if (RelazioneFermata()) return;
    }
}

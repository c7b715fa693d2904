// Load-settlement curves of the pile report.
#include <string>
#include <utility>
#include <vector>

#include "model/Project.h"
#include "report/RelazionePalo.h"
#include "report/RelazionePaloRisultati.h"
#include "report/Table.h"

using namespace relazione_palo;

namespace {

// One curve as numbered points (N, displacement), four points a row; the
// numbers run on past the last point, whose cells stay blank.
void ScriviCurva(GeneratoreRelazione& rel, const char* testata, const std::vector<std::pair<double, double>>& punti) {
    const std::string f = UnitLabel(FORZA1), l = UnitLabel(LUNG2);
    TABLE t;
    t.SetColumns(12, "CCCCCCCCCCCC", "CRRCRRCRRCRR");
    t.SetWidths({8, 18, 15, 8, 18, 15, 8, 18, 15, 8, 18, 15});
    t.WriteHeaderRow(rel, testata);
    t.WriteUnitsRow(rel, FormatC(" #%s#%s# #%s#%s# #%s#%s# #%s#%s", f.c_str(), l.c_str(), f.c_str(), l.c_str(),
                                 f.c_str(), l.c_str(), f.c_str(), l.c_str()));
    const size_t n = punti.size();
    for (size_t p = 0; p < n; p += 4) {
        std::string riga;
        for (size_t q = p; q < p + 4; ++q) {
            if (q > p) riga += '#';
            riga += std::to_string(q + 1);
            if (q < n)
                riga += "#" + FormatValue(punti[q].first, FORZA1, 0) + "#" + FormatValue(punti[q].second, LUNG2, 3);
            else
                riga += "# # ";
        }
        t.WriteRow(rel, riga);
    }
    t.WriteEnd(rel);
}

}  // namespace

void RelazionePaloZORQ::WriteCurveCaricoCedimento() {
    // The curves of the first pile, as stored with the first combination;
    // without them the headings and legends stand alone.
    const RISULTATO_PALO_TERRENO* rt = nullptr;
    if (RisultatiPresenti(progetto)) rt = RisultatoTerreno(*PaliLetti(progetto).front(), 0);
    const std::string f = UnitLabel(FORZA1), l = UnitLabel(LUNG2);

    WriteHeading(english ? "Load-vertical settlement diagram" : "Diagramma Carico-Cedimento verticale", 1);
    BeginLegend(!english);
    if (english) {
        Printf("\\par N\\tab Pile load in %s", f.c_str());
        Printf("\\par w\\tab Pile settlement in %s", l.c_str());
    } else {
        Printf("\\par N\\tab Carico sul palo espressa in %s", f.c_str());
        Printf("\\par w\\tab Cedimento del palo espresso in %s", l.c_str());
    }
    EndLegend();
    Write("\\par");
    if (rt) {
        // Vertical points: (settlement w, load N).
        std::vector<std::pair<double, double>> punti;
        for (const cPointR& q : rt->curvaVerticale) punti.emplace_back(q.y, q.x);
        ScriviCurva(*this, "n°#N#w#n°#N#w#n°#N#w#n°#N#w", punti);
    }

    WriteHeading(english ? "Load-Horizontal settlement diagram" : "Diagramma Carico-Cedimento orizzontale", 1);
    BeginLegend(!english);
    if (english) {
        Printf("\\par N\\tab Pile load in %s", f.c_str());
        Printf("\\par u\\tab Pile settlement in %s", l.c_str());
    } else {
        Printf("\\par N\\tab Carico sul palo espressa in %s", f.c_str());
        Printf("\\par u\\tab Cedimento del palo espresso in %s", l.c_str());
    }
    EndLegend();
    Write("\\par");
    if (rt) {
        // Horizontal points: (load N, a value not printed, displacement u).
        std::vector<std::pair<double, double>> punti;
        for (const cPoint3D& q : rt->curvaOrizzontale) punti.emplace_back(q.x, q.z);
        ScriviCurva(*this, "n°#N#u#n°#N#u#n°#N#u#n°#N#u", punti);
    }
}

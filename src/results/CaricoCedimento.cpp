/*
 * Builds the load-settlement curves of one pile and one combination from the pile's stored
 * results, and shows them with their working lines in the shared chart window frmChartCC. The
 * command handler picks the pile and the combination. ShowDiagrammaCaricoCedimento checks both
 * indices and fills point lists through the curve helpers and LineeLavoroCaricoCedimento. It then
 * creates the chart on first use, or empties it, before refilling it. A second registered command
 * keeps an open chart's logarithmic scale in step with the project option.
 */
#include "results/CaricoCedimento.h"

#include <QLabel>
#include <QToolButton>
#include <cmath>

#include "controls/Commands.h"
#include "core/Polyline.h"
#include "graphics/FrmGrafica.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "platform/ActiveWindow.h"
#include "results/TfrmChart.h"

void CopiaCurvaCaricoCedimento(const cPointR* punti, int n, LPointR& lista) {
    // The origin goes first, so every curve starts at zero load and zero settlement.
    lista.AddXY(0, 0);
    for (int i = 0; i < n; ++i) lista.AddXY(std::fabs(punti[i].x), std::fabs(punti[i].y));
}

void CurvaCaricoCedimentoOrizzontale(const cWorkPalo& palo, int c, LPointR& lista) {
    if (c < 0 || static_cast<size_t>(c) >= palo.risultatiTerreno.size()) return;
    const auto& record = palo.risultatiTerreno[static_cast<size_t>(c)].curvaOrizzontale;
    if (record.empty()) return;
    cPolilinea poli;
    // Each record's z becomes the curve's x, and its x becomes the curve's y. The points are
    // collected in a polyline and then copied into a vector, because CopiaCurvaCaricoCedimento
    // takes a contiguous array.
    for (const cPoint3D& r : record) poli.AddPoint(cPointR(r.z, r.x));
    std::vector<cPointR> punti;
    for (int i = 0; i < poli.GetCount(); ++i) punti.push_back(*poli.GetPoint(i));
    CopiaCurvaCaricoCedimento(punti.data(), static_cast<int>(punti.size()), lista);
}

void CurvaCaricoCedimentoVerticale(const cWorkPalo& palo, int c, LPointR& lista) {
    if (c < 0 || static_cast<size_t>(c) >= palo.risultatiTerreno.size()) return;
    const auto& curva = palo.risultatiTerreno[static_cast<size_t>(c)].curvaVerticale;
    if (curva.empty()) return;
    CopiaCurvaCaricoCedimento(curva.data(), static_cast<int>(curva.size()), lista);
}

void LineeLavoroCaricoCedimento(const cWorkPalo& palo, int c, LPointR& orizzontale, LPointR& verticale) {
    if (c < 0 || static_cast<size_t>(c) >= palo.risultati.size()) return;
    const RISULTATO_PALO& r = palo.risultati[static_cast<size_t>(c)];
    // Reads the first value of a node slot, or 0 when the slot is empty. Slots 4, 1 and 2 supply
    // u0, T0 and N0.
    auto testa = [&r](int slot) {
        const auto& v = r.nodi.slot[static_cast<size_t>(slot)];
        return v.empty() ? 0.0 : v[0];  // node 0 of direction 0
    };
    const double u0 = std::fabs(testa(4)), T0 = std::fabs(testa(1)), N0 = testa(2), w0 = r.w;
    // Each working line is an L through the working point. For example, u0 = 0.01 and T0 = 50 give
    // (0.01, 0), (0.01, 50), (0, 50). The vertical values w0 and N0 are used with their sign, not
    // their absolute value.
    orizzontale.AddXY(u0, 0);
    orizzontale.AddXY(u0, T0);
    orizzontale.AddXY(0, T0);
    verticale.AddXY(w0, 0);
    verticale.AddXY(w0, N0);
    verticale.AddXY(0, N0);
}

bool ShowDiagrammaCaricoCedimento(Progetto& p, int combinazione, QWidget* owner) {
    const int i = p.fondazioneSelezionata;
    if (i < 0 || static_cast<size_t>(i) >= p.risultati.pali.size() || !p.risultati.pali[static_cast<size_t>(i)])
        return false;
    const cWorkPalo& palo = *p.risultati.pali[static_cast<size_t>(i)];
    if (combinazione < 0 || static_cast<size_t>(combinazione) >= palo.risultati.size()) return false;
    LPointR verticale, orizzontale;
    CurvaCaricoCedimentoVerticale(palo, combinazione, verticale);
    CurvaCaricoCedimentoOrizzontale(palo, combinazione, orizzontale);
    // One chart window serves every call: it is built on first use and otherwise emptied before
    // the new curves are added.
    if (!frmChartCC())
        frmChartCC() = new TfrmChart(owner);
    else
        frmChartCC()->Svuota();
    TfrmChart* w = frmChartCC();
    w->Imposta();
    w->setWindowTitle("Diagramma palo");
    w->SetScalaLogaritmica(p.opzDiagrammiPalo.scalaLogaritmica != 0);
    w->SetTitoloGrafico("Diagramma carico-cedimento orizzontale");
    LPointR lineeO, lineeV;
    LineeLavoroCaricoCedimento(palo, combinazione, lineeO, lineeV);
    PortaAvanti(w);
    w->SetCurve(orizzontale, verticale, lineeO, lineeV);
    for (int s = 0; s < 3; ++s) w->RiempiSerie(s);
    return true;
}

void ComandoCaricoCedimento(QWidget* owner) {
    if (auto* g = dynamic_cast<TfrmGrafica*>(owner)) {
        g->M.P.fondazioneSelezionata = 0;
        // A negative combination is handled like the envelope.
        if (g->M.Inviluppo || g->M.Combinazione < 0) {
            // The curves belong to one combination: the envelope is left for the first.
            g->M.Inviluppo = 0;
            g->M.Combinazione = 0;
            g->btInviluppo->setChecked(false);
            g->PC->setText(QString::fromStdString(g->M.TestoCombinazione()));
            g->update();
        }
        ShowDiagrammaCaricoCedimento(g->M.P, g->M.Combinazione, g);
        return;
    }
    Progetto& p = ProgettoCorrente();
    p.fondazioneSelezionata = 0;
    // Outside the graphics window, the current project's first pile is shown with combination 0. A
    // false return for a missing pile is ignored.
    ShowDiagrammaCaricoCedimento(p, 0, owner);
}

void RegistraCaricoCedimento() {
    Comandi().Registra("Diagramma carico-cedimento V", ComandoCaricoCedimento);
    // The graphics window's "Scala logaritmica" changed the flag: an open
    // chart redraws its load axis.
    Comandi().Registra("Scala logaritmica", [](QWidget* owner) {
        auto* g = dynamic_cast<TfrmGrafica*>(owner);
        const Progetto& p = g ? g->M.P : ProgettoCorrente();
        if (frmChartCC()) frmChartCC()->SetScalaLogaritmica(p.opzDiagrammiPalo.scalaLogaritmica != 0);
    });
}

#include "results/GraficiDominioPalo.h"

#include "platform/MouseWindows.h"
#include "results/TfrmChart.h"

namespace {
// The points of a list, then the first again: a closed outline.
LPointR Chiuso(const std::vector<cPointR>& v) {
    LPointR l;
    for (const cPointR& p : v) l.Add(p);
    if (!v.empty()) l.Add(v.front());
    return l;
}
}  // namespace

void MostraGraficiDominioPalo(QWidget* owner, const DOMINIO_FOGLIO_PALO& d) {
    if (d.dominio.empty()) return;
    if (!frmChartD()) frmChartD() = new TfrmChart(owner);
    else frmChartD()->Svuota();
    TfrmChart* w = frmChartD();
    w->Imposta();
    w->SetSerieVisibile(2, !d.nonConfinato.empty());
    // Filled by a click on the sheet's section: the keys stay with the sheet.
    MostraSenzaFuoco(w);
    w->AddPunti(Chiuso(d.dominio), 0);
    if (!d.nonConfinato.empty()) w->AddPunti(Chiuso(d.nonConfinato), 2);
    if (d.conPunto) w->AddPunto(1, nullptr, d.punto.x, d.punto.y);
    if (!d.conCurvatura || d.momentoCurvatura.empty()) return;
    if (!frmChartMC()) frmChartMC() = new TfrmChart(owner);
    TfrmChart* c = frmChartMC();
    c->Svuota();
    c->Imposta();
    MostraSenzaFuoco(c);
    LPointR curva;
    for (const cPointR& p : d.momentoCurvatura) curva.Add(p);
    c->AddPunti(curva, 0);
    // Steel yield, concrete yield and concrete failure: the second, third
    // and fourth points, those that the list holds.
    const int serie[3] = {1, 3, 4};
    for (size_t k = 1; k <= 3 && k < d.momentoCurvatura.size(); ++k)
        c->AddPunto(serie[k - 1], nullptr, d.momentoCurvatura[k].x, d.momentoCurvatura[k].y);
}

void RegistraGraficiDominioPalo() { GraficiDominioPalo() = MostraGraficiDominioPalo; }

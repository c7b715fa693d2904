/*
 * Builds, labels and draws the reinforcement sheet of the picked pile, and sizes its view.
 * PaloFoglio finds the pile, CostruisciFoglioPalo turns it into a DisegnoPalo held in m.FoglioPalo
 * and records it in m.PaloSel, and DrawVistaArmaturaPalo paints that sheet with the material label
 * built by EtichettaMaterialePalo. IngombroDisegnoPalo writes the view's DrawingLimits from the
 * largest pile of the project. The graphics window reaches all of these only through the Pittori()
 * slots that RegistraFoglioPalo fills.
 */
#include "drawings/PileSheet.h"

#include <algorithm>
#include <cmath>

#include "core/Sinks.h"
#include "core/Units.h"
#include "core/Utility.h"
#include "dialogs/MaterialDialogs.h"
#include "drawings/DisegnoPalo.h"
#include "graphics/DrawUtility.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/QzDxf.h"
#include "model/ConcreteClasses.h"
#include "model/Project.h"

// The project's selection index wins when it is in range. Only otherwise (for example -1) is the
// window's raw PaloSel used, and then only if it still matches a pile the results own, so a
// pointer left from earlier results gives null.
std::shared_ptr<cWorkPalo> PaloFoglio(ModelloGrafica& m) {
    auto& pali = m.P.risultati.pali;
    const int i = m.P.fondazioneSelezionata;
    if (i >= 0 && static_cast<size_t>(i) < pali.size()) return pali[static_cast<size_t>(i)];
    if (m.PaloSel)
        for (const auto& p : pali)
            if (p.get() == m.PaloSel) return p;
    return nullptr;
}

void CostruisciFoglioPalo(ModelloGrafica& m, int modo) {
    // Mode 0 keeps a sheet that already exists; any other mode always rebuilds it.
    if (modo == 0 && m.FoglioPalo) return;
    std::shared_ptr<cWorkPalo> palo = PaloFoglio(m);
    if (!palo) return;
    // The old sheet goes first: its layout record is reset by the new one.
    m.FoglioPalo.reset();
    const Progetto& p = m.P;
    // Any code other than NORMATIVA_TA asks for limit states.
    const int statiLimite = p.datiProgetto.normativa != NORMATIVA_TA ? 1 : 0;
    // Two when armatura is 2, else one, for any other value.
    const int staffe = p.opzTipoPalo.armatura == 2 ? 2 : 1;
    // The checks of a new sheet can take a while: behind the progress bar
    // and the stop window.
    Progress().Show(std::max(1, static_cast<int>(p.opzPalo.nElementi)));
    Stopper().Show(modo == 1 || m.Vista() == 24 ? "Verifiche Palo" : "Diagrammi Palo");
    // The checks run for the sheet view, whichever way the sheet is built.
    const int conVerifiche = modo == 1 || m.Vista() == 24 ? 1 : 0;
    m.FoglioPalo = std::make_shared<DisegnoPalo>(palo, m.Combinazione, 0, &p.risultati.inviluppo.inviluppo,
                                                 statiLimite, p.opzSlu.sicurezzaSezione, conVerifiche, staffe);
    Progress().Hide();
    Stopper().Close();
    // Later calls find the pile from this pointer: the fallback of PaloFoglio and the picked-pile
    // lookups of the pile views.
    m.PaloSel = palo.get();
    m.FoglioPalo->SetFonts(m.FontTesto, m.FontQuote);
    // The pile's reinforcement is saved with the project: a change made on
    // the sheet asks to be saved. No data-changed message: the results stay.
    Progetto& progetto = m.P;
    // The callback keeps a reference to the project, not a copy, so it writes the live project for
    // as long as the sheet holds it.
    m.FoglioPalo->armaturaModificata = [&progetto] { progetto.datiModificati = 1; };
}

// The concrete part is written only for a reinforced-concrete section: the mean fcm for an
// existing pile, else the class name with rck. The steel part is always written: fyk of the second
// material for a generic one, else a steel from the table, named for a new pile and shown as its
// mean strength for an existing one.
std::string EtichettaMaterialePalo(ModelloGrafica& m) {
    const Progetto& p = m.P;
    const cWorkPalo* palo = m.FoglioPalo ? m.FoglioPalo->Palo() : nullptr;
    const bool esistente = p.palo.esistente != 0;
    const MATERIALE& mat = p.materiali[0];
    const std::string unita = UnitName(PRESS1);
    std::string t;
    if (palo && palo->tipoSezione == SEZIONE_CA) {
        if (esistente) {
            t = "fcm = " + FormatValue(mat.fcm, PRESS1, 0) + unita + "  ";
        } else {
            t = std::string(NomeClasseCalcestruzzo(p.datiProgetto.classeCls)) + " (" + FormatValue(mat.rck, PRESS1, 0) +
                unita + ")";
        }
    }
    t += "   ";
    if (p.datiProgetto.tipoMaterialePalo == MATERIALE_GENERICO) {
        t += " fyk = " + FormatValue(p.materiali[1].tensioneSnervamento, PRESS1, 0) + unita;
    } else {
        // Steel table entry 1 when tipoMaterialePalo is 1, entry 0 for any other type.
        const TIPOMETALLO& acciaio = mat.Acciaio(p.acciai, p.datiProgetto.tipoMaterialePalo == 1 ? 1 : 0);
        if (!esistente) t += acciaio.nome.Str();
        else t += " fym = " + FormatValue(TensioneMedia(acciaio), PRESS1, 0) + unita;
    }
    return t;
}

void DrawVistaArmaturaPalo(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev || !m.FoglioPalo) return;
    DisegnoPalo& f = *m.FoglioPalo;
    SetBrush(dev, clWhite, bsClear, 0);
    // The blocks are laid out before the draw, on every paint.
    f.SetBlocchi();
    f.Draw(dev);
    // Without an outline there is no vertex to anchor the label to.
    if (f.contorno.IsEmpty() || !f.Palo()) return;
    Allinea(dev, TA_LEFT | TA_BOTTOM);
    Font(dev, 0, m.FontTesto);
    const int h = AltezzaTesto(dev, "M");
    // The label stands 120 logical units above the outline's first vertex, and the cover stands
    // one "M" height below the label.
    const cPointR v0 = *f.contorno.GetVertex(0);
    dev->TextOut(LogicoTroncato(v0.x), LogicoTroncato(v0.y + 120), EtichettaMaterialePalo(m));
    if (f.Palo()->tipoSezione == SEZIONE_CA && m.P.opzTipoPalo.armatura != 3) {
        dev->TextOutR(cPointR(v0.x, v0.y + 120 - h), "copriferro = " + FormatValue(f.Palo()->armatura.copriferro, LUNG2, 2) +
                                                          " " + UnitName(LUNG2));
    }
    // On screen only: the outline of the block being dragged and the neutral
    // axis asked for with Shift.
    if (DrawOutputMode != 0) return;
    f.DrawAsseNeutro(dev);
    if (f.bloccoTrascinato >= 0) {
        const TQzRect& r = f.rettangoloTrascinato;
        SetPen(dev, clBlack, psDot, 0, 1);
        SetBrush(dev, clWhite, bsClear, 1);
        dev->Rectangle(LogicoArrotondato(r.left), LogicoArrotondato(r.top), LogicoArrotondato(r.right),
                       LogicoArrotondato(r.bottom));
        RestoreBrushPen(dev, 1, 1);
    }
}

// Lengths in metres are multiplied by 100 to give logical units, and null entries are skipped.
// Example: piles of 12.5 m and 10 m with heads of 80 and 60 give lMax 1250 and dMax 80. The right
// limit is then (2·scalaSezioni+4)·80 plus the diagram and usage widths. With no piles both stay
// 0.
void IngombroDisegnoPalo(ModelloGrafica& m) {
    int lMax = 0, dMax = 0;
    for (const auto& p : m.P.risultati.pali) {
        if (!p) continue;
        lMax = std::max(lMax, RoundToInt(100.0 * p->lunghezza));
        dMax = std::max(dMax, RoundToInt(p->diametroTesta));
    }
    const OPZDISEGNOPALO& o = opzDisegnoPalo;
    std::array<int32_t, 4>& l = DrawingLimits();
    l[0] = LogicoTroncato(-o.dxQuotaPalo);
    l[1] = LogicoTroncato(RoundToInt((2 * o.scalaSezioni + 4) * dMax) + 4 * o.dxDiagrammi + 2 * o.dxImpegno);
    l[2] = LogicoTroncato(-lMax - o.dyMargine);
    // The top is fixed at 100, above the head.
    l[3] = 100;
}

// The lambdas only forward to the functions above. The font slot refreshes an existing sheet and
// does nothing without one.
void RegistraFoglioPalo() {
    PittoriEsterni& e = Pittori();
    e.costruisciFoglioPalo = [](ModelloGrafica& m, int modo) { CostruisciFoglioPalo(m, modo); };
    e.fontFoglioPalo = [](ModelloGrafica& m) {
        if (m.FoglioPalo) m.FoglioPalo->SetFonts(m.FontTesto, m.FontQuote);
    };
    e.foglioPalo = [](ModelloGrafica& m, QZ_Dxf* dev) { DrawVistaArmaturaPalo(m, dev); };
    e.ingombroFoglioPalo = [](ModelloGrafica& m) { IngombroDisegnoPalo(m); };
    RegistraComandiFoglioPalo();
}

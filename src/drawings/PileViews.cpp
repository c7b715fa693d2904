/*
 * Paints the pile views of the graphics window, sets their world limits, and handles a press or a
 * mouse move on them. DrawPali chooses between the plan and the picked pile's view, and
 * DrawVistaPalo dispatches by view number to the diagram painters, to the sheet slot or to the
 * section with the pressure diagram. ComputeViewExtentsPalo writes DrawingLimits, either straight
 * from view data or from a world frame with margins, and then fits the view. It also sets
 * LarghezzaColonnePalo, which the view 25 paint reads, so the extents must be computed before that
 * paint. The mouse handlers pick a pile or feed the actions read-out through the fields m.PaloSel
 * and fondazioneSelezionata, which they share with the painters.
 */
#include "drawings/PileViews.h"

#include <algorithm>
#include <cmath>

#include "compute/SoilColumn.h"
#include "core/Utility.h"
#include "drawings/PileDiagrams.h"
#include "drawings/PileSection.h"
#include "graphics/DrawUtility.h"
#include "graphics/IngombroDisegno.h"
#include "platform/RecordingCanvas.h"
#include "graphics/FailureMechanism.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/PlanPainters.h"
#include "graphics/QzDxf.h"
#include "graphics/SectionPainters.h"
#include "graphics/ViewExtents.h"
#include "graphics/VisteGrafica.h"
#include "model/Project.h"
#include "model/WorkPalo.h"

namespace {
constexpr int MetodoQc = 8;  // "Bustamante - Gianeselli (qc)"

// The picked pile of the window when it is still one of the project's.
cWorkPalo* PaloDellaFinestra(ModelloGrafica& m) {
    // The pointer is checked against the current results, so a pile from results that were
    // replaced is never used.
    if (!m.PaloSel) return nullptr;
    for (const auto& p : m.P.risultati.pali)
        if (p.get() == m.PaloSel) return m.PaloSel;
    return nullptr;
}

bool VistaLettura(int v) { return v == 20 || v == 21 || v == 25; }

LETTURA_SOLLECITAZIONI Lettura(ModelloGrafica& m, const cWorkPalo& palo, TPoint punto) {
    LETTURA_SOLLECITAZIONI l;
    const int v = m.Vista();
    // The read-out mode is 0, 1 or 5 for views 20, 21 and 25.
    l.modo = v - 20;
    l.punto = cPointR(punto.x, punto.y);
    l.combinazione = m.Combinazione;
    l.direzione = DirezioneDiagrammiPalo(palo, m.P.opzDiagrammiPalo);
    l.limiti = m.P.opzDiagrammiPalo.limitiInEsercizio;
    // Only view 25 hands the read-out its pressure points.
    l.pressioni = v == 25 ? &m.PuntiPalo : nullptr;
    return l;
}
}  // namespace

// Returns a raw pointer owned by the results' shared_ptr, valid while those results stand.
cWorkPalo* PaloSelezionato(ModelloGrafica& m) {
    const int i = m.P.fondazioneSelezionata;
    auto& pali = m.P.risultati.pali;
    if (i < 0 || static_cast<size_t>(i) >= pali.size()) return nullptr;
    return pali[static_cast<size_t>(i)].get();
}

void DrawPali(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    // Only -1 sends a paint to the plan. Any other out-of-range selection goes on to
    // DrawVistaPalo, which finds no pile and draws nothing.
    if (m.Vista() == 0 || m.P.fondazioneSelezionata == -1) {
        DrawPianta(m, dev, 0);
        return;
    }
    DrawVistaPalo(m, dev);
}

void DrawVistaPalo(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    cWorkPalo* palo = PaloSelezionato(m);
    // The fonts and the pen are set before the pile check, so the device carries them even when no
    // pile is picked.
    dev->TextFont = &m.FontTesto;
    dev->DimensionFont = &m.FontQuote;
    SetPen(dev, clBlack, psSolid, 1, 0);
    if (!palo) return;
    Progetto& p = m.P;
    const OPZDIAGRAMMIPALO& o = p.opzDiagrammiPalo;
    const INVILUPPO_PALI& inv = p.risultati.inviluppo.inviluppo;
    switch (m.Vista()) {
    case 20: DrawDiagrammiLimite(*palo, dev, m.Combinazione, o, inv, 0, 1); break;
    case 21:
        DrawDiagrammiEsercizio(*palo, dev, m.Combinazione, o, inv);
        if (o.limitiInEsercizio) DrawDiagrammiLimite(*palo, dev, m.Combinazione, o, inv, 1, 0);
        break;
    case 24:
        if (Pittori().foglioPalo) Pittori().foglioPalo(m, dev);
        break;
    case 25: {
        // The section runs through the pile, along X.
        m.LarghezzaLegenda = 0;
        DrawSezione(m, dev, 1, p.palo.posizione);
        m.LarghezzaEtichetteStrati = m.LarghezzaLegenda;
        // The right end of the section in logical units. The diagram starts 100 beyond it, or half
        // the layer-label width when that is larger: labels 300 wide put it 150 beyond.
        const double e = std::max(m.EstremiSezione[0].x, m.EstremiSezione[1].x) * ScalaGrafica;
        if (p.opzPalo.metodoVerticale == MetodoQc)
            DrawDiagrammaCPT(*palo, dev, e + 100, o, m.LarghezzaColonnePalo, p.cpt);
        else
            DrawDiagrammiPressioneVerticale(*palo, dev, e + std::max(0.5 * m.LarghezzaEtichetteStrati, 100.0),
                                            m.PuntiPalo, o, m.LarghezzaColonnePalo);
        break;
    }
    default: break;
    }
}

// The plan footprint is cut along the section line. Direction 2 runs along y at x = P.x, any other
// direction along x at y = P.y, and u, ua and ub are the section point and the chord's two ends on
// that axis.
cPoligono IngombroSezionePalo(ModelloGrafica& m) {
    const Progetto& p = m.P;
    const StatoVistaGrafica& s = StatoVista();
    const cPoligono f = IngombroPianta(m, -1);
    const cPointR P = s.PuntoSezione;
    // Both ends start at P, so any end LineChord does not write stays at the section point.
    cPointR a = P, b = P;
    double u, ua, ub;
    if (s.DirezioneSezione == 2) {
        f.LineChord(cPointR(P.x, -100), cPointR(P.x, 100), &a, &b);
        u = P.y;
        ua = a.y;
        ub = b.y;
    } else {
        f.LineChord(cPointR(-100, P.y), cPointR(100, P.y), &a, &b);
        u = P.x;
        ua = a.x;
        ub = b.x;
    }
    // Starting far above any level means that, when no stratum lowers it, the bottom comes from
    // the pile alone.
    double zs = 1e10;
    QuotaMinimaStrati(p.colonne, p.strati.Count(), zs);
    // The pile tip level, never above the ground: a length of 15 with a head at 0 gives -15. A tip
    // at or below the strata's bottom goes 1 m further. Strata down to -12 give -16, while strata
    // down to -20 keep the tip at -15 and the frame goes to -20.
    double zp = std::min(0.0, -(p.palo.lunghezza + p.palo.quotaTesta));
    if (zp <= zs) zp -= 1;
    const double z = std::min(zs, zp);
    // The section point is a vertex on both the bottom and the ground edges.
    const cPointR v[6] = {{ua, z}, {u, z}, {ub, z}, {ub, 0}, {u, 0}, {ua, 0}};
    return cPoligono(v, 6);
}

namespace {
// Views 20 and 21: the frame the scales set, grown down to hold the column
// titles written under the columns (moved down under one another where
// they would cover each other), measured in the fonts the view will be
// painted in. The rest of the frame stays as the scales set it.
void EstendiPerDiagrammiPalo(ModelloGrafica& m) {
    const cWorkPalo* palo = PaloSelezionato(m);
    if (!palo) return;
    // The view fonts are chosen only for measuring and the window's own fonts are put back
    // afterwards.
    const QzFont testo = m.FontTesto, quote = m.FontQuote;
    m.SelectFontsVista();
    // The pile bottom in logical units. Only horizontal texts starting below it count as column
    // titles.
    const double fondo = -100.0 * palo->lunghezza;
    cPointR lo, hi;
    const bool titoli = RiquadroDisegno(
        [&m](QZ_Dxf* dev) { DrawVistaPalo(m, dev); }, lo, hi,
        [fondo](const CanvasItem& i) {
            return i.kind == CanvasItem::Text && i.font.escapement == 0 && !i.points.empty() && i.points[0].y < fondo;
        });
    m.FontTesto = testo;
    m.FontQuote = quote;
    if (!titoli) return;
    // One logical unit more: the limits truncate.
    std::array<int32_t, 4>& l = DrawingLimits();
    // Only the bottom is moved, and only ever lower.
    l[2] = std::min(l[2], LogicoTroncato(std::floor(lo.y) - 1));
}
}  // namespace

// Views 20, 21 and 24 with a pile, and view 25, write the limits directly and leave frame empty.
// Every other case is sized from frame's bounding box plus the world margins.
void ComputeViewExtentsPalo(ModelloGrafica& m) {
    const StatoVistaGrafica& s = StatoVista();
    const Progetto& p = m.P;
    const bool scelto = PaloSelezionato(m) != nullptr;
    std::array<int32_t, 4>& l = DrawingLimits();
    cPoligono frame;
    switch (m.Vista()) {
    case 0: frame = IngombroPianta(m, -1); break;
    case 1:
        switch (s.SottoVistaStratigrafia) {
        case 1: frame = IngombroSondaggi(m); break;
        case 2: frame = IngombroColonne(m); break;
        case 0: frame = IngombroPianta(m, -1); break;
        default:
            // The section (always through the pile) once drawn, the plan
            // while its point is being picked.
            frame = s.SezionePaloAttiva == 1 || s.FaseSezione == 1 ? IngombroSezionePalo(m) : IngombroPianta(m, -1);
            break;
        }
        break;
    case 24:
        // With a pile but no sheet slot, the limits are left as they were.
        if (scelto && Pittori().ingombroFoglioPalo) Pittori().ingombroFoglioPalo(m);
        else if (!scelto) frame = IngombroPianta(m, -1);
        break;
    case 20:
    case 21:
        if (scelto) {
            ComputeScaleDiagrammiPalo(m);
            EstendiPerDiagrammiPalo(m);
        } else {
            frame = IngombroPianta(m, -1);
        }
        break;
    case 25: {
        // Fixed here, then read by the view 25 paint for the diagram columns.
        m.LarghezzaColonnePalo = 200;
        const double D = p.palo.diametro;
        // The section is drawn through the pile: the frame follows its place.
        const double x = 100.0 * p.palo.posizione.x;
        // Example: a pile at x = 3 m with D = 80 gives l0 = 300 − 360 = −60 and l1 = 300 + 1000 +
        // 360 = 1660. A 12 m pile gives a bottom of −1250.
        l[0] = LogicoTroncato(x - 4.5 * D);
        l[1] = LogicoTroncato(x + 5 * m.LarghezzaColonnePalo + 4.5 * D);
        l[2] = -RoundToInt(100.0 * p.palo.lunghezza) - 50;
        l[3] = 150;
        break;
    }
    default: break;
    }
    if (!frame.IsEmpty()) {
        cPointR lo, hi;
        frame.BoundingBox(&lo, &hi);
        EstendiPerLegendeTerreni(m, lo, hi);
        const cPointR mm = s.MargineMondo;
        l[1] = LogicoTroncato(ScalaGrafica * hi.x + mm.x);
        l[3] = LogicoTroncato(ScalaGrafica * hi.y + mm.y);
        l[0] = LogicoTroncato(ScalaGrafica * lo.x - mm.x);
        l[2] = LogicoTroncato(ScalaGrafica * lo.y - mm.y);
        // The view outline changes only when a frame was built.
        m.ContornoVista = frame;
    }
    // The fit runs in every view, whichever way the limits were written.
    m.ZoomAll();
}

void PaloMouseDown(ModelloGrafica& m, TPoint punto, int shift) {
    const int v = m.Vista();
    Progetto& p = m.P;
    if (v == 19) return;
    // The press point is in logical units and is divided by ScalaGrafica to get metres. A press on
    // no foundation does nothing. Otherwise the extents are recomputed, a missing sheet is built
    // (with checks for view 24), PaloSel follows the selection and the view is fitted again.
    if (v >= 20 && v <= 24 && p.fondazioneSelezionata == -1) {
        const int i = FondazioneInPunto(p, cPointR(punto.x / ScalaGrafica, punto.y / ScalaGrafica));
        if (i == -1) return;
        m.ComputeViewExtents();
        if (!m.FoglioPalo && Pittori().costruisciFoglioPalo) Pittori().costruisciFoglioPalo(m, v == 24 ? 1 : 0);
        m.PaloSel = PaloSelezionato(m);
        m.ZoomAll();
        return;
    }
    if (VistaLettura(v)) {
        // The CPT diagram of view 25 has no actions read-out.
        if (v == 25 && p.opzPalo.metodoVerticale == MetodoQc) return;
        if (const cWorkPalo* palo = PaloDellaFinestra(m)) palo->ShowSollecitazioni(Lettura(m, *palo, punto));
        return;
    }
    // View 24 hands the press to the sheet only while a pile is selected.
    if (v == 24 && PaloSelezionato(m) && Pittori().foglioMouseDown) Pittori().foglioMouseDown(m, punto, shift);
}

void PaloMouseMove(ModelloGrafica& m, TPoint punto) {
    const int v = m.Vista();
    if (VistaLettura(v)) {
        // No read-out moves while no foundation is selected.
        if (m.P.fondazioneSelezionata < 0) return;
        if (const cWorkPalo* palo = PaloDellaFinestra(m)) palo->UpdateSollecitazioni(Lettura(m, *palo, punto));
        return;
    }
    // View 24: the sheet follows the moves through its own filter of the window.
}

void RegistraVistePalo() {
    PittoriEsterni& e = Pittori();
    e.pali = [](ModelloGrafica& m, QZ_Dxf* dev) { DrawPali(m, dev); };
    e.paloSezione = [](ModelloGrafica& m, QZ_Dxf* dev, int direzione) { DrawPaloSezione(m, dev, direzione); };
    e.estensioniPalo = [](ModelloGrafica& m) { ComputeViewExtentsPalo(m); };
    e.paloMouseDown = [](ModelloGrafica& m, TPoint punto, int shift) { PaloMouseDown(m, punto, shift); };
    e.paloMouseMove = [](ModelloGrafica& m, TPoint punto) { PaloMouseMove(m, punto); };
    // The sections of a pile project reach 1 m below a pile longer than the
    // stratigraphy; the other modes keep theirs.
    RegistraIngombroVista(1, [](ModelloGrafica& m) {
        return m.Modo() == MODO_PALO ? IngombroSezionePalo(m) : IngombroSezione(m);
    });
}

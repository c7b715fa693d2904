/*
 * Painters of the plan and column views: the footing or pile plan, the axes, centres, borehole
 * marks, combination loads, the soil-column section through three columns, and the soil legends
 * with the boxes they take. Each painter sets brush, pen, font and alignment on the device, takes
 * positions in world metres scaled by ScalaGrafica (text positions multiplied by 100), and
 * restores brush and pen at the end. DrawPianta records the boxes of its footing numbers in
 * m.EtichettePianta, and DrawCarichiPianta passes them to PosaEtichette when it places load
 * values. RigheDescrizioneTerreno builds the legend lines that DrawDescrizioneTerreno paints and
 * RiquadroDescrizioneTerreno measures, so the painted and the measured legend always have the same
 * lines.
 */
#include "graphics/PlanPainters.h"

#include <algorithm>
#include <cmath>
#include "core/DisplayNumber.h"

#include "compute/CombinationLoads.h"
#include "core/Units.h"
#include "graphics/DrawUtility.h"
#include "graphics/IngombroDisegno.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/ViewExtents.h"
#include "platform/QtText.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"

namespace {
// Truncates toward zero rather than rounding: 12.9 becomes 12 and -12.9 becomes -12.
int Tronca(double v) { return static_cast<int>(v); }

// The number of footings a load is drawn for: one per shallow footing, a single one for an
// embankment, and none in any other mode.
int NumeroFondazioni(const Progetto& p) {
    switch (p.datiProgetto.modoFondazione) {
    case MODO_SUPERFICIALI: return static_cast<int>(p.fondazioni.size());
    case MODO_RILEVATO: return 1;
    default: return 0;
    }
}
}  // namespace

void DrawPianta(ModelloGrafica& m, QZ_Dxf* dev, int withFootprint) {
    if (!dev) return;
    const Progetto& p = m.P;
    // The dotted outline of the plan's frame is drawn only when withFootprint is 1, and it goes
    // under the footings.
    if (withFootprint == 1) {
        const cPoligono contorno = IngombroPianta(m, -1);
        SetBrush(dev, clWhite, bsClear, 0);
        SetPen(dev, clGray, psDot, 1, 0);
        contorno.Draw(*dev, ScalaGrafica, cPointR(0, 0));
    }
    SetBrush(dev, clSilver, bsSolid, 1);
    SetPen(dev, clBlack, psSolid, 1, 1);
    // For shallow footings and embankments the shapes come from the registered slot; only shallow
    // footings are numbered.
    if (p.datiProgetto.modoFondazione != MODO_PALO) {
        if (Pittori().fondazioniPianta) Pittori().fondazioniPianta(m, dev);
        Trasparente(dev);
        Allinea(dev, TA_LEFT | TA_BOTTOM);
        const TColor colore = m.FontTesto.color;
        // The numbers are written in maroon, and FontTesto's colour is put back below, so the
        // shared font is left as it was.
        m.FontTesto.color = clMaroon;
        Font(dev, 0, m.FontTesto);
        if (p.datiProgetto.modoFondazione == MODO_SUPERFICIALI) {
            for (size_t i = 0; i < p.fondazioni.size(); ++i) {
                const cGeometriaSup& g = p.fondazioni[i];
                // The number stands above the footing centre by a tenth of L: a footing at y = 2 m
                // with L = 3 m puts it at 2.3 m before scaling.
                const cPointR q(g.posizione.x * ScalaGrafica, (g.posizione.y + 0.1 * g.L) * ScalaGrafica);
                const std::string n = std::to_string(i + 1);
                dev->TextOutR(q, n);
                // Left and bottom aligned: the number stands right of and above its point.
                m.EtichettePianta.push_back({q.x, q.y, q.x + LarghezzaTesto(dev, n), q.y + AltezzaTesto(dev, n)});
            }
        }
        m.FontTesto.color = colore;
        RestoreBrushPen(dev, 1, 1);
        return;
    }
    const cGeometriaPalo& palo = p.palo;
    // The diameter is divided by 100 to match positions in metres: a diameter of 60 gives r = 0.3.
    const double r = palo.diametro / 2.0 / 100.0;
    dev->EllipseR(palo.posizione - cPointR(r, r), palo.posizione + cPointR(r, r), ScalaGrafica);
    RestoreBrushPen(dev, 1, 1);
    SetBrush(dev, clBlack, bsClear, 0);
    SetPen(dev, clBlack, psSolid, 1, 0);
    // A tapered pile is dimensioned at its base diameter. The two end points lie one diameter
    // below the centre and d/2 on either side, in the same hundredths as 100*posizione, so the
    // dimension line spans exactly the diameter shown.
    const double d = palo.rastremato ? palo.diametroBase : palo.diametro;
    const cPointR punti[2] = {cPointR(100 * palo.posizione.x - d / 2, 100 * palo.posizione.y - d),
                              cPointR(100 * palo.posizione.x + d / 2, 100 * palo.posizione.y - d)};
    DrawDimensionLines(dev, punti, 2, 1, Tronca(punti[0].y), LUNG2, 0, &m.FontQuote, cPointR(0, 0), 1, 1.0, 0,
                       nullptr);
    RestoreBrushPen(dev, 1, 1);
}

void DrawAssi(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    cPointR lo, hi;
    // d is 5% of the smaller side of the frame (a 10 x 6 m frame gives d = 0.3 m). Each arrow
    // starts d before the origin and ends d past the frame's far edge.
    const cPointR size = IngombroPianta(m, -1).BoundingBox(&lo, &hi);
    const double d = std::min(0.05 * size.x, 0.05 * size.y);
    SetBrush(dev, clBlue, bsSolid, 1);
    SetPen(dev, clBlue, psSolid, 1, 1);
    dev->Arrow(cPointR(-d, 0), cPointR(hi.x + d, 0), 1, ScalaGrafica, 0, 0, &d, 0);
    dev->Arrow(cPointR(0, -d), cPointR(0, hi.y + d), 1, ScalaGrafica, 0, 0, &d, 0);
    RestoreBrushPen(dev, 1, 1);
    // th moves the Y label to the left of the axis and above the tip of its arrow.
    const int th = AltezzaTesto(dev, "Y");
    Font(dev, 0, m.FontTesto);
    dev->TextOut(Tronca((hi.x + d) * 100), 0, "X");
    dev->TextOut(-th, Tronca((hi.y + d) * 100 + th), "Y");
}

void DrawCentriPianta(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    const Progetto& p = m.P;
    SetPen(dev, clBlack, psSolid, 1, 1);
    if (p.datiProgetto.modoFondazione == MODO_SUPERFICIALI) {
        // The cross arm is a tenth of B for a footing and a tenth of the diameter, divided by 100,
        // for the pile; an embankment gets no cross.
        for (const cGeometriaSup& g : p.fondazioni) dev->Cross(g.posizione, 0.1 * g.B, ScalaGrafica, 0);
    } else if (p.datiProgetto.modoFondazione == MODO_PALO) {
        dev->Cross(p.palo.posizione, 0.1 * p.palo.diametro / 100.0, ScalaGrafica, 0);
    }
    RestoreBrushPen(dev, 0, 1);
}

void DrawSondaggiPianta(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    const cPoligono contorno = IngombroSondaggi(m);
    Font(dev, 0, m.FontQuote);
    SetBrush(dev, clWhite, bsClear, 1);
    SetPen(dev, clGray, psDot, 0, 1);
    contorno.Draw(*dev, ScalaGrafica, cPointR(0, 0));
    RestoreBrushPen(dev, 1, 1);
    SetBrush(dev, clBlack, bsSolid, 1);
    Trasparente(dev);
    // Exactly three borehole columns are marked, labelled P1 to P3 with their coordinates to two
    // decimals.
    for (int k = 0; k < 3; ++k) {
        const cColonnaStrati& c = m.P.colonne[static_cast<size_t>(k)];
        dev->EllipseR(cPointR(c.x - 0.1, c.y - 0.1), cPointR(c.x + 0.1, c.y + 0.1), ScalaGrafica);
        Trasparente(dev);  // the filled mark must not box the label
        dev->TextOut(Tronca(100 * c.x + 0.1), Tronca(100 * c.y + 0.1), "P" + std::to_string(k + 1) + "(" + FormatFixed(c.x, 2) + ";" + FormatFixed(c.y, 2) + ")");
    }
    RestoreBrushPen(dev, 1, 0);
}

void DrawCarichiPianta(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    const Progetto& p = m.P;
    SetBrush(dev, clRed, bsSolid, 1);
    SetPen(dev, clBlack, psSolid, 1, 1);
    Font(dev, 0, m.FontTesto);
    const int th = AltezzaTesto(dev, "M");
    Trasparente(dev);
    Allinea(dev, TA_LEFT | TA_TOP);
    // No calculation combination, or the pile envelope: no load to show.
    if (m.Combinazione >= 0 && m.Combinazione < m.NumCombinazioni()) {
        const int n = NumeroFondazioni(p);
        for (int i = 0; i < n; ++i) {
            const cGeometriaSup g = GeometriaFondazione(p, i);
            const cCarico c = CaricoCombinazione(p, g, m.Combinazione);
            // The load mark sits at the footing centre shifted by the combination's eccentricities
            // ex and ey.
            const cPointR pt(g.posizione.x + c.ex, g.posizione.y + c.ey);
            dev->EllipseR(pt - cPointR(0.05, 0.05), pt + cPointR(0.05, 0.05), ScalaGrafica);
            Trasparente(dev);  // the filled mark must not box the values
            // The values start a tenth of B to the right of the load point, converted to
            // hundredths.
            const int x = Tronca((pt.x + 0.1 * g.B) * 100);
            const std::vector<std::string> testi = {"N=" + FormatValue(c.NP, FORZA1, 0) + " " + UnitName(FORZA1),
                                                    "ex=" + FormatValue(c.ex, LUNG1, 2) + " " + UnitName(LUNG1),
                                                    "ey=" + FormatValue(c.ey, LUNG1, 2) + " " + UnitName(LUNG1)};
            // The three lines hang from the load point, lower where they
            // would cover a number or the values of another footing.
            const double alto = PosaEtichette(m.EtichettePianta, dev, x, TA_LEFT, pt.y * 100, testi, th);
            // alto is the top of the first line; each further line is one text height lower.
            for (int j = 0; j < 3; ++j) dev->TextOut(x, Tronca(alto - j * th), testi[static_cast<size_t>(j)]);
        }
    }
    RestoreBrushPen(dev, 1, 1);
}

void DrawColonneStrati(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    const Progetto& p = m.P;
    const ColonneStrati& col = p.colonne;
    // The section unrolls the broken line P1-P2-P3, and a holds each column's distance along it:
    // columns at (0,0), (3,4) and (3,10) give a = 0, 5, 11.
    const double d01 = std::hypot(col[0].x - col[1].x, col[0].y - col[1].y);
    const double d12 = std::hypot(col[1].x - col[2].x, col[1].y - col[2].y);
    const double a[3] = {0, d01, d01 + d12};
    // pt is the band polygon. Points 0-2 are a layer's bottom at the three columns and points 5-3
    // its top in reverse order, so the six points close around the band; they all start at depth
    // 0.
    cPointR pt[6] = {{a[0], 0}, {a[1], 0}, {a[2], 0}, {a[2], 0}, {a[1], 0}, {a[0], 0}};

    Font(dev, 0, m.FontTesto);
    const int th = AltezzaTesto(dev, "M");
    Allinea(dev, TA_CENTER | TA_BOTTOM);
    Trasparente(dev);
    for (int k = 0; k < 3; ++k) {
        const cColonnaStrati& c = col[static_cast<size_t>(k)];
        dev->TextOut(Tronca(100 * a[k]), 0,
                     "P" + std::to_string(k + 1) + "(" + FormatValue(c.x, LUNG1, 0) + "," + FormatValue(c.y, LUNG1, 0) + ")");
    }
    dev->LineR(cPointR(a[0], 0), cPointR(a[2], 0), ScalaGrafica);

    Font(dev, -900, m.FontQuote);
    SetPen(dev, clBlack, psSolid, 1, 1);
    const int n = p.strati.Count();
    for (int k = 0; k < n; ++k) {
        const STRATO& s = p.strati[k];
        if (const TERRENOBASE* t = s.Terreno(p.terreni)) SetBrush(dev, t->colore, t->riempimento, 0);
        else SetBrush(dev, clWhite, bsSolid, 0);  // no soil: neutral fill
        for (int j = 0; j < 3; ++j) {
            const std::vector<double>& q = col[static_cast<size_t>(j)].quote;
            // A column without this depth keeps the top: a zero thickness.
            const double z = k < static_cast<int>(q.size()) ? q[static_cast<size_t>(k)] : pt[5 - j].y;
            pt[j] = cPointR(a[j], z);
        }
        const cPoligono banda(pt, 6);
        banda.Draw(*dev, ScalaGrafica, cPointR(0, 0));
        SetBrush(dev, clGray, bsDiagCross, 0);
        // Hatched strips mark the three columns on the band: 0.2 m wide inward at the two ends,
        // and 0.1 m on either side of the middle column.
        dev->RectangleR(pt[0], cPointR(pt[0].x + 0.2, pt[5].y), ScalaGrafica);
        dev->RectangleR(cPointR(pt[1].x - 0.1, pt[1].y), cPointR(pt[4].x + 0.1, pt[4].y), ScalaGrafica);
        dev->RectangleR(pt[2], cPointR(pt[3].x - 0.2, pt[3].y), ScalaGrafica);
        // Horizontal offsets of the thickness labels, in text heights: none at P1, 1.5 at P2 and 1
        // at P3.
        const double o[3] = {0, 1.5, 1.0};
        for (int j = 0; j < 3; ++j) {
            const cPointR& b = pt[j];
            const cPointR& t = pt[5 - j];
            // The thickness is the distance from bottom to top; with equal x it is the depth
            // difference, so 2.0 and 5.5 give 3.5.
            const double spessore = std::hypot(b.x - t.x, b.y - t.y);
            // 50*(b+t) is the midpoint multiplied by 100.
            dev->TextOut(Tronca(50 * (b.x + t.x) + o[j] * th), Tronca(50 * (b.y + t.y)), FormatValue(spessore, LUNG1, 2));
        }
        // The bottoms become the next layer's tops; after the last layer there is no next one.
        if (k < n - 1)
            for (int j = 0; j < 3; ++j) pt[5 - j] = pt[j];
    }
    RestoreBrushPen(dev, 1, 1);
    Font(dev, 0, m.FontTesto);
    Allinea(dev, TA_LEFT | TA_TOP);
    const double ax = a[2] + 0.02 * th;
    const int th2 = AltezzaTesto(dev, "M");
    m.LarghezzaLegenda = 0;
    for (int k = 0; k < n; ++k) {
        const std::vector<double>& q2 = col[2].quote;
        auto fondo = [&](int i) { return i >= 0 && i < static_cast<int>(q2.size()) ? q2[static_cast<size_t>(i)] : 0.0; };
        const double zPrec = k == 0 ? 0.0 : fondo(k - 1);
        // Each legend sits half way between a layer's top and bottom at the third column, raised
        // by 0.015 text heights. A missing depth counts as 0.
        const double y = (zPrec + fondo(k)) / 2 + 0.015 * th2;
        const STRATO& s = p.strati[k];
        if (!s.Terreno(p.terreni)) continue;  // no soil, no legend
        DrawDescrizioneTerreno(m, dev, s.terreno, cPointR(ax * ScalaGrafica, y * ScalaGrafica), k);
    }
    // The water table is drawn last, across the whole section, with its marker at the middle.
    if (p.datiProgetto.falda && Pittori().faldaSezione) Pittori().faldaSezione(m, dev, a[0], a[2], (a[0] + a[2]) / 2);
}

namespace {
// The soil as the legend shows it: its design values (maroon) while a
// combination of a shallow-foundation project with results is shown and the
// option asks for them.
TERRENOBASE TerrenoLegenda(const ModelloGrafica& m, const TERRENOBASE& origine, int soil, bool* diProgetto) {
    const Progetto& p = m.P;
    TERRENOBASE s = origine;
    if (diProgetto) *diProgetto = false;
    if (m.HaRisultati() && m.Combinazione != -1 && m.Combinazione < m.NumCombinazioni() &&
        p.opzGrafica.valoriProfiloPalo == 1 && p.datiProgetto.modoFondazione != MODO_PALO) {
        TerrenoDiProgetto(p, s, soil, m.Combinazione);
        // The name is put back from the original after the design values are written.
        s.nome = origine.nome;
        if (diProgetto) *diProgetto = true;
    }
    return s;
}
}  // namespace

// Returns nothing for an unknown soil. Otherwise the lines are the name, the weights, then one or
// two lines chosen by method. Pile methods 6 and 8 need the stratum record and fall through to the
// drained or undrained lines when it is missing; method 7 does not need it.
std::vector<std::string> RigheDescrizioneTerreno(const ModelloGrafica& m, int soil, int stratum) {
    const Progetto& p = m.P;
    const TERRENOBASE* origine = p.terreni.Get(soil);
    if (!origine) return {};
    const TERRENOBASE s = TerrenoLegenda(m, *origine, soil, nullptr);
    const int modo = p.datiProgetto.modoFondazione;
    std::vector<std::string> righe{s.nome.Str()};
    righe.push_back("__Sg=__S" + FormatValue(s.peso, PESO, 0) + " " + UnitName(PESO) + "  __S g__Ss=" +
                    FormatValue(s.pesoSaturo, PESO, 0) + " " + UnitName(PESO));
    std::string l2, l3;
    const STRATO* strato = p.strati.Get(stratum);
    const int metodo = p.opzPalo.metodoVerticale;
    if (modo == MODO_PALO && metodo == 6 && strato) {
        l2 = "Nspt=" + FormatValue(strato->nspt, UDIM, 0);
    } else if (modo == MODO_PALO && metodo == 7) {
        l2 = "__Sa__S=" + FormatValue(s.bdCaratteristico.alpha, UDIM, 2);
        l3 = "Plim=" + FormatValue(s.plimCaratteristico, PRESS1, 4) + " " + UnitName(PRESS1);
    } else if (modo == MODO_PALO && metodo == 8 && strato) {
        l2 = "Kc=" + FormatValue(strato->kc, UDIM, 2) + "  __Sa__SLCPC=" + FormatValue(strato->adesione, UDIM, 2);
        l3 = "__St__Slim=" + FormatValue(strato->tauLimite, PRESS1, 3) + " " + UnitName(PRESS1);
    } else if (p.condizioneAnalisi.condizione == CONDIZIONEANALISI::NON_DRENATE) {
        l2 = "__Sf__Su=" + FormatFixed(s.phiU, 1) + " \u00B0  __S d__Su=" + FormatFixed(s.deltaU, 1) + " \u00B0";
        l3 = "cu=" + FormatValue(s.cu, PRESS1, 2) + " " + UnitName(PRESS1) + "  cau=" + FormatValue(s.au, PRESS1, 2) + " " +
             UnitName(PRESS1);
    } else {
        l2 = "__Sf=__S" + FormatFixed(s.phi, 1) + " \u00B0  __S d=__S" + FormatFixed(s.delta, 1) + " \u00B0";
        l3 = "c=" + FormatValue(s.coesione, PRESS1, 2) + " " + UnitName(PRESS1) + "  ca=" +
             FormatValue(s.adesione, PRESS1, 2) + " " + UnitName(PRESS1);
    }
    righe.push_back(l2);
    // Only the method-6 branch leaves the third line empty.
    if (!l3.empty()) righe.push_back(l3);
    return righe;
}

void DrawDescrizioneTerreno(ModelloGrafica& m, QZ_Dxf* dev, int soil, cPointR P, int stratum) {
    m.LarghezzaLegenda = 0;
    const Progetto& p = m.P;
    // LarghezzaLegenda is zeroed before the option check, so a hidden legend reports a width of 0.
    if (!dev || p.opzGrafica.descrizioneTerreni == 0) return;
    const TERRENOBASE* origine = p.terreni.Get(soil);
    if (!origine) return;
    const TColor colore = m.FontTesto.color;
    bool diProgetto = false;
    // Called here only for the diProgetto flag; the lines themselves come from
    // RigheDescrizioneTerreno below.
    TerrenoLegenda(m, *origine, soil, &diProgetto);
    if (diProgetto) m.FontTesto.color = clMaroon;
    P = PosizioneLegendaTerreno(m, stratum, P);
    Font(dev, 0, m.FontTesto);
    const int th = AltezzaTesto(dev, "M");
    const int w = LarghezzaTesto(dev, "M");
    Trasparente(dev);
    Allinea(dev, TA_LEFT | TA_BOTTOM);
    const int x = Tronca(P.x + w);
    // Line n sits n text heights below P.y.
    auto riga = [&](int n) { return Tronca(P.y - n * th); };
    const std::vector<std::string> righe = RigheDescrizioneTerreno(m, soil, stratum);
    for (size_t k = 0; k < righe.size(); ++k) {
        const int n = static_cast<int>(k);
        // The name is written as plain text. The other lines go through RichTextOut, and only they
        // count towards LarghezzaLegenda.
        if (k == 0) {
            dev->TextOut(x, riga(n), righe[k]);
            continue;
        }
        RichTextOut(dev, x, riga(n), righe[k], 0);
        m.LarghezzaLegenda = std::max(m.LarghezzaLegenda, double(LarghezzaTesto(dev, righe[k])));
    }
    m.FontTesto.color = colore;
}

cPointR PosizioneLegendaTerreno(ModelloGrafica& m, int stratum, cPointR P) {
    if (m.Vista() == 1 && StatoVista().SezionePaloAttiva) {
        // A legend placed once stays where it is (dragged, saved, read back);
        // a stratum without a stored place is placed at P each time.
        if (cPointR* salvato = m.P.puntiStrati.Get(stratum)) {
            // A stored x of 1e10 or more means the legend has not been placed: the first paint
            // stores P there, and later paints reuse the stored point.
            if (salvato->x >= 1e10) *salvato = P;
            else P = *salvato;
        }
    }
    return P;
}

// Measures the legend with the font alone, on the same lines as the painted one: plain width for
// the name, rich-text width for the rest. lo is the bottom left and the returned point the top
// right; three lines of height 20 at P.y = 100 give lo.y = 60 and a top of 120.
cPointR RiquadroDescrizioneTerreno(const ModelloGrafica& m, int soil, int stratum, const QzFont& font, cPointR P,
                                   cPointR& lo) {
    const std::vector<std::string> righe = RigheDescrizioneTerreno(m, soil, stratum);
    const int th = QtTextExtent(font, "M").cy;
    const int w = QtTextExtent(font, "M").cx;
    double larghezza = 0;
    for (size_t k = 0; k < righe.size(); ++k)
        larghezza = std::max(larghezza, k == 0 ? double(QtTextExtent(font, righe[k]).cx)
                                               : double(LarghezzaRichText(font, righe[k])));
    const double n = static_cast<double>(righe.size());
    lo = cPointR(P.x + w, P.y - (n - 1) * th);
    return cPointR(P.x + w + larghezza, P.y + th);
}

bool RiquadroLegendeColonne(const ModelloGrafica& m, const QzFont& font, cPointR& lo, cPointR& hi) {
    const Progetto& p = m.P;
    if (!p.opzGrafica.descrizioneTerreni) return false;
    // The places DrawColonneStrati gives the legends: right of the third
    // column, half way down each of its layers.
    const ColonneStrati& col = p.colonne;
    // a2 is DrawColonneStrati's a[2], the unrolled length up to the third column.
    const double a2 = std::hypot(col[0].x - col[1].x, col[0].y - col[1].y) +
                      std::hypot(col[1].x - col[2].x, col[1].y - col[2].y);
    const int th = QtTextExtent(font, "M").cy;
    const double ax = a2 + 0.02 * th;
    const std::vector<double>& q2 = col[2].quote;
    auto fondo = [&](int i) { return i >= 0 && i < static_cast<int>(q2.size()) ? q2[static_cast<size_t>(i)] : 0.0; };
    bool trovate = false;
    for (int k = 0; k < p.strati.Count(); ++k) {
        const STRATO& s = p.strati[k];
        if (!s.Terreno(p.terreni)) continue;
        const double zPrec = k == 0 ? 0.0 : fondo(k - 1);
        const double y = (zPrec + fondo(k)) / 2 + 0.015 * th;
        cPointR a;
        const cPointR b = RiquadroDescrizioneTerreno(m, s.terreno, k, font, cPointR(ax * ScalaGrafica, y * ScalaGrafica), a);
        // The first legend sets the box and each later one widens it. The result is false when the
        // option is off or no stratum has a soil, and lo and hi are then left untouched.
        lo = trovate ? lo.Min(a) : a;
        hi = trovate ? hi.Max(b) : b;
        trovate = true;
    }
    return trovate;
}

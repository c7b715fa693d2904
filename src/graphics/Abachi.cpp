#include "graphics/Abachi.h"

#include <algorithm>
#include <cmath>

#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "graphics/DiagrammaC.h"
#include "graphics/DrawUtility.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/QzDxf.h"
#include "model/Project.h"
#include "platform/QtText.h"

namespace {
bool VistaAbaco(int vista) { return vista >= 2 && vista <= 7; }

// Title, axis titles and unit kinds of each chart view.
struct TestiAbaco {
    const char* titolo;
    const char* asseX;
    TipoUnita tipoX;
    const char* asseY;
    TipoUnita tipoY;
};
TestiAbaco Testi(int vista) {
    switch (vista) {
    case 2: return {"Diagramma Qult-B (L)", "B", LUNG1, "Qult", PRESS1};
    case 3: return {"Diagramma Qult-B (D)", "B", LUNG1, "Qult", PRESS1};
    case 4: return {"Diagramma Qult-D (L/B)", "D", LUNG1, "Qult", PRESS1};
    case 5: return {"Diagramma Ced-N (B)", "N", FORZA1, "Ced", LUNG2};
    case 6: return {"Diagramma Ced-N (L)", "N", FORZA1, "Ced", LUNG2};
    default: return {"Diagramma Ced-N (L/B)", "N", FORZA1, "Ced", LUNG2};
    }
}

// The parameter of the curve family of a view: each curve i reads
// prefix + (start + i step).
struct FamigliaCurve {
    const char* prefisso;
    double inizio;
    double passo;
    TipoUnita tipo;
};
FamigliaCurve Famiglia(const OPZABACHI& o, int vista) {
    switch (vista) {
    case 2: return {"L=", o.l, o.passoL, LUNG1};
    case 3: return {"D=", o.d, o.passoD, LUNG1};
    case 4: return {"L/B=", o.lSuB, o.passoLSuB, UDIM};
    case 5: return {"B=", o.b, o.passoB, LUNG1};
    case 6: return {"L=", o.l, o.passoL, LUNG1};
    default: return {"L/B=", o.lSuB, o.passoLSuB, UDIM};
    }
}

std::string Valore(const char* nome, double v, TipoUnita tipo) {
    return std::string(nome) + FormatValue(v, tipo, 2) + " " + UnitName(tipo);
}

std::string NomeForma(int32_t forma) {
    switch (forma) {
    case 0: return "Nastriforme";
    case 1: return "Rettangolare";
    default: return "Circolare";
    }
}
}  // namespace

const std::vector<std::vector<cPointR>>* CurveAbaco(const Progetto& p, int vista) {
    if (!VistaAbaco(vista)) return nullptr;
    return &p.risultati.abachi.griglie[static_cast<size_t>(vista - 2)];
}

bool LimitiDatiAbaco(const Progetto& p, int vista, cPointR& minimo, cPointR& massimo) {
    minimo = cPointR(1e10, 1e10);
    massimo = cPointR(-1e10, -1e10);
    const auto* curve = CurveAbaco(p, vista);
    if (!curve) return false;
    bool trovato = false;
    for (const auto& c : *curve)
        for (const cPointR& q : c) {
            if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;  // a damaged value takes no room
            minimo = minimo.Min(q);
            massimo = massimo.Max(q);
            trovato = true;
        }
    return trovato;
}

cPointR DimensioniAbaco(const cPointR& minimo, const cPointR& massimo) {
    cPointR d = massimo - minimo;
    // A single point, or curves constant along an axis, have no extent there:
    // the chart takes one unit so that its scales stay finite.
    if (d.x == 0) d.x = 1;
    if (d.y == 0) d.y = 1;
    return d;
}

std::shared_ptr<cDiagrammaC> CostruisciDiagrammaAbaco(Progetto& p, int vista) {
    if (!VistaAbaco(vista)) return nullptr;
    const TestiAbaco t = Testi(vista);
    const std::string titoloX = std::string(t.asseX) + " [" + UnitName(t.tipoX) + "]";
    const std::string titoloY = std::string(t.asseY) + " [" + UnitName(t.tipoY) + "]";

    cPointR mn, mx;
    if (!LimitiDatiAbaco(p, vista, mn, mx)) {
        // No chart was computed for this view: an empty chart of one unit.
        mn = cPointR(0, 0);
        mx = cPointR(1, 1);
    }
    // A range of zero (one point, or curves constant along an axis) becomes
    // one unit about the value, so the chart keeps its square.
    if (mx.x == mn.x) {
        mn.x -= 0.5;
        mx.x += 0.5;
    }
    if (mx.y == mn.y) {
        mn.y -= 0.5;
        mx.y += 0.5;
    }
    const cPointR dim = DimensioniAbaco(mn, mx);
    const double w = dim.x, h = dim.y;
    const cPointR shift(-(mn.x + mx.x) / 2, -mx.y);

    // Every chart is a square of 2.5 m: y is stretched to the width, both
    // coordinates then scaled to 2.5 m.
    const double fattoreY = w / h;
    const double fattoreScala = 2.5 / w;
    const double sx = ScalaGrafica * fattoreScala;
    const double sy = ScalaGrafica * fattoreY * fattoreScala;

    OPZDIAGRAMMA& stile = p.opzDiagrammi[static_cast<size_t>(vista)];
    auto d = std::make_shared<cDiagrammaC>(mn, mx, sx, sy, stile, shift);
    d->vista = vista;
    d->SetScale(sx, sy);
    QzFont base;
    d->InitFonts(&stile, &base);
    d->SetDivisions(stile.npx, stile.npy);
    d->SetTitle(cPointR(sx * ((mn.x + mx.x) / 2 + shift.x), sy * (mx.y + 0.1 * h + shift.y)), t.titolo);
    d->SetAxes(titoloX, titoloY, t.tipoX, t.tipoY, sx * (mn.x + shift.x), sy * (mn.y + shift.y));
    d->SetDecimals(2, 2);
    d->posLegenda = cPointR(sx * (mx.x + shift.x), sy * (mx.y + shift.y));
    return d;
}

void FattoriAbaco(ModelloGrafica& m) {
    cPointR mn, mx;
    if (!LimitiDatiAbaco(m.P, m.Vista(), mn, mx)) return;
    const cPointR dim = DimensioniAbaco(mn, mx);
    m.FattoriAbachi[1] = dim.x / dim.y;
    m.FattoriAbachi[2] = 2.5 / dim.x;
}

cPoligono IngombroAbaco(ModelloGrafica& m) {
    FattoriAbaco(m);
    // Corners (-1.25, -2.5) and (1.25, 0) of the 2.5 m square.
    const cPointR A(-1.25, -2.5), B(1.25, 0);
    const double destra = B.x + 0.2 * (B.x - A.x);
    const double cima = B.y + 0.1 * (B.y - A.y);
    const double fondo = A.y - 0.05 * (cima - A.y);
    cPointR lo(A.x, fondo), hi(destra, cima);
    // The rectangle grows to hold every text the chart writes: the legend
    // block and the curve labels on the right, the axis titles and values.
    const int v = m.Vista();
    std::shared_ptr<cDiagrammaC> d = m.Diagramma && m.Diagramma->vista == v ? m.Diagramma : CostruisciDiagrammaAbaco(m.P, v);
    if (d) {
        const FONTVISTE::Voce* e = m.P.fontViste.Get(v, 0);
        const bool conFont = e && e->font1.lfHeight != 0;
        const QzFont legenda = conFont ? CreateFontLog(e->font1, e->colore1) : QzFont();
        cPointR a, b;
        if (RiquadroAbaco(m.P, v, *d, conFont ? &legenda : nullptr, QtTextExtent, a, b)) {
            lo = lo.Min((a - cPointR(1, 1)) * (1.0 / ScalaGrafica));
            hi = hi.Max((b + cPointR(1, 1)) * (1.0 / ScalaGrafica));
        }
    }
    return cPoligono(lo, hi);
}

void CreaDiagrammaAbaco(ModelloGrafica& m) {
    const int v = m.Vista();
    m.Diagramma.reset();
    if (!VistaAbaco(v)) return;
    FattoriAbaco(m);
    m.Diagramma = CostruisciDiagrammaAbaco(m.P, v);
}

std::vector<std::string> LegendaAbaco(const Progetto& p, int vista) {
    const OPZABACHI& o = p.opzAbachi;
    std::vector<std::string> righe{NomeForma(o.forma), Valore("ex=", o.ex, LUNG2), Valore("ey=", o.ey, LUNG2)};
    if (vista >= 2 && vista <= 4) {
        righe.push_back(Valore("N=", o.n, FORZA1));
        righe.push_back(Valore("Tx=", o.tx, FORZA1));
        righe.push_back(Valore("Ty=", o.ty, FORZA1));
        righe.push_back("Alfa=" + FormatFixedDisplay(o.alfa, 1) + " \u00B0");
        righe.push_back("Omega=" + FormatFixedDisplay(o.omega, 1) + " \u00B0");
        if (vista == 2) righe.push_back(Valore("D=", o.d, LUNG1));
        else if (vista == 3) righe.push_back(Valore("L=", o.l, LUNG1));
        else righe.push_back(Valore("B=", o.b, LUNG1));
    } else if (vista == 5) {
        righe.push_back(Valore("L=", o.l, LUNG1));
        righe.push_back(Valore("D=", o.d, LUNG1));
    } else {
        righe.push_back(Valore("B=", o.b, LUNG1));
        righe.push_back(Valore("D=", o.d, LUNG1));
    }
    return righe;
}

namespace {
// A box that grows by the rectangles it takes.
struct Riquadro {
    cPointR lo, hi;
    bool vuoto = true;
    void Add(double x0, double y0, double x1, double y1) {
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
        const cPointR a(std::min(x0, x1), std::min(y0, y1)), b(std::max(x0, x1), std::max(y0, y1));
        lo = vuoto ? a : lo.Min(a);
        hi = vuoto ? b : hi.Max(b);
        vuoto = false;
    }
};

// The label of each present curve at its last point, in logical units with
// the chart's shift.
struct EtichettaCurva {
    std::string testo;
    cPointR punto;
};
std::vector<EtichettaCurva> EtichetteCurve(const Progetto& p, int vista, const cDiagrammaC& d) {
    std::vector<EtichettaCurva> v;
    const auto* curve = CurveAbaco(p, vista);
    if (!curve) return v;
    const FamigliaCurve f = Famiglia(p.opzAbachi, vista);
    for (size_t i = 0; i < curve->size(); ++i) {
        const std::vector<cPointR>& c = (*curve)[i];
        if (c.empty()) continue;
        cDiagrammaC::Etichetta e;
        e.testo.Set(f.prefisso);
        e.valore = f.inizio + static_cast<double>(i) * f.passo;
        e.tipo = f.tipo;
        v.push_back({d.TestoEtichetta(e), cPointR((c.back().x + d.offset.x) * d.scalaX, (c.back().y + d.offset.y) * d.scalaY)});
    }
    return v;
}
}  // namespace

double XLegendaAbaco(const Progetto& p, int vista, const cDiagrammaC& d, const QzFont& fontLegenda,
                     const MisuraTesto& misura) {
    const TSize m = misura(fontLegenda, "M");
    double x = d.posLegenda.x + 6.0 * m.cx;
    // The block's lines hang from the anchor, each written above its base.
    const double n = static_cast<double>(LegendaAbaco(p, vista).size());
    const double cima = d.posLegenda.y + m.cy, fondo = d.posLegenda.y - (n - 1) * m.cy;
    for (const EtichettaCurva& e : EtichetteCurve(p, vista, d)) {
        if (!std::isfinite(e.punto.x) || !std::isfinite(e.punto.y)) continue;
        const TSize t = misura(d.fontEtichette, e.testo);
        // A label that would reach into the block pushes it to its right.
        if (e.punto.y < cima && e.punto.y + t.cy > fondo) x = std::max(x, e.punto.x + t.cx + m.cx);
    }
    return x;
}

bool RiquadroAbaco(const Progetto& p, int vista, const cDiagrammaC& d, const QzFont* fontLegenda,
                   const MisuraTesto& misura, cPointR& lo, cPointR& hi) {
    if (!VistaAbaco(vista)) return false;
    Riquadro r;
    const cPointR p0((d.minimo.x + d.offset.x) * d.scalaX, (d.minimo.y + d.offset.y) * d.scalaY);
    const cPointR p1((d.massimo.x + d.offset.x) * d.scalaX, (d.massimo.y + d.offset.y) * d.scalaY);
    r.Add(p0.x, p0.y, p1.x, p1.y);
    const STILEDIAGRAMMA& st = d.stile;
    if (st.disegnaGriglia && st.quotaTuttiPunti) {
        // The values under the x axis (turned, ending at it) and left of the
        // y axis.
        const double half = misura(d.fontQuote, "M").cy / 2;
        const int nx = std::max(d.divisioniX, 0), ny = std::max(d.divisioniY, 0);
        const double passoX = d.divisioniX > 1 ? d.rangeX / (d.divisioniX - 1) : 0.0;
        const double passoY = d.divisioniY > 1 ? d.rangeY / (d.divisioniY - 1) : 0.0;
        for (int i = 0; i < nx; ++i) {
            const TSize t = misura(d.fontQuote, FormatValue(d.minimo.x + i * passoX, d.tipoX, d.decimaliX));
            const double x = i * passoX * d.scalaX + p0.x + half;
            r.Add(x - t.cy, p0.y - half - t.cx, x + t.cy, p0.y - half);
        }
        for (int i = 0; i < ny; ++i) {
            const TSize t = misura(d.fontQuote, FormatValue(d.minimo.y + i * passoY, d.tipoY, d.decimaliY));
            const double y = i * passoY * d.scalaY + p0.y - half;
            r.Add(p0.x - half - t.cx, y, p0.x - half, y + t.cy);
        }
    }
    if (st.disegnaAssi) {
        const double half = std::trunc(misura(d.fontEtichette, "M").cy * 0.5);
        if (!d.titoloX.Empty()) {
            const TSize t = misura(d.fontEtichette, d.titoloX.Str());
            r.Add(p1.x + half, d.origineY - t.cy, p1.x + half + t.cx, d.origineY);
        }
        if (!d.titoloY.Empty()) {
            const TSize t = misura(d.fontEtichette, d.titoloY.Str());
            r.Add(d.origineX - t.cx, p1.y + half, d.origineX, p1.y + half + t.cy);
        }
    }
    if (st.scriviTitolo && !d.titolo.Empty()) {
        const TSize t = misura(d.fontTitolo, d.titolo.Str());
        r.Add(d.posTitolo.x - t.cx / 2.0, d.posTitolo.y, d.posTitolo.x + t.cx / 2.0, d.posTitolo.y + t.cy);
    }
    for (const EtichettaCurva& e : EtichetteCurve(p, vista, d)) {
        const TSize t = misura(d.fontEtichette, e.testo);
        r.Add(e.punto.x, e.punto.y, e.punto.x + t.cx, e.punto.y + t.cy);
    }
    if (fontLegenda) {
        const TSize m = misura(*fontLegenda, "M");
        const double x = XLegendaAbaco(p, vista, d, *fontLegenda, misura);
        const std::vector<std::string> righe = LegendaAbaco(p, vista);
        for (size_t k = 0; k < righe.size(); ++k) {
            const double y = d.posLegenda.y - static_cast<double>(k) * m.cy;
            const double w = k == 0 ? misura(*fontLegenda, righe[k]).cx : LarghezzaRichText(*fontLegenda, righe[k]);
            r.Add(x, y, x + w, y + m.cy);
        }
    }
    if (r.vuoto) return false;
    lo = r.lo;
    hi = r.hi;
    return true;
}

void DisegnaAbaco(ModelloGrafica& m, QZ_Dxf* dev) {
    const int v = m.Vista();
    if (!dev || !VistaAbaco(v)) return;
    // A model without a chart gets the chart of the view; one whose chart
    // belongs to another view keeps it and paints one built for this paint.
    if (!m.Diagramma) m.Diagramma = CostruisciDiagrammaAbaco(m.P, v);
    std::shared_ptr<cDiagrammaC> d = m.Diagramma;
    if (!d || d->vista != v) d = CostruisciDiagrammaAbaco(m.P, v);
    if (!d) return;

    // The frame: grid, axes with their values and titles, the title.
    d->etichette.clear();
    d->punti.clear();
    d->Draw(dev);

    // Each curve with its one label at its last point (its right end: the
    // legend block stands clear of the labels).
    const FamigliaCurve f = Famiglia(m.P.opzAbachi, v);
    if (const auto* curve = CurveAbaco(m.P, v)) {
        for (size_t i = 0; i < curve->size(); ++i) {
            const std::vector<cPointR>& c = (*curve)[i];
            if (c.empty()) continue;
            const double valore = f.inizio + static_cast<double>(i) * f.passo;
            d->etichette.clear();
            d->AddLabel(cPointR(c.back().x * d->scalaX, c.back().y * d->scalaY), f.prefisso, valore, f.tipo);
            d->DrawLabels(dev);
            d->SetPoints(c.data(), static_cast<int>(c.size()), 1);
            d->DrawCurve(dev);
        }
    }
    d->etichette.clear();
    d->punti.clear();

    // The legend beside the chart, in the first font of the view.
    Canvas* canvas = dev->Canvas;
    if (!canvas) return;
    SetCanvasFont(canvas, 0, &m.FontTesto);
    canvas->SetTextAlign(TA_LEFT | TA_BOTTOM);
    // A clear brush keeps the texts' background transparent.
    SetBrush(dev, clWhite, bsClear, 1);
    canvas->SetBkMode(TRANSPARENT);
    const int h = canvas->TextHeight("M");
    const int x = LogicoTroncato(XLegendaAbaco(m.P, v, *d, m.FontTesto, [canvas](const QzFont& f, const std::string& t) {
        SetCanvasFont(canvas, 0, &f);
        return canvas->TextExtent(t);
    }));
    SetCanvasFont(canvas, 0, &m.FontTesto);
    const std::vector<std::string> righe = LegendaAbaco(m.P, v);
    for (size_t k = 0; k < righe.size(); ++k) {
        const int y = LogicoTroncato(d->posLegenda.y - static_cast<double>(k) * h);
        if (k == 0) dev->TextOut(x, y, righe[k]);
        else RichTextOut(dev, x, y, righe[k], 0);
    }
    RestoreBrushPen(dev, 1, 0);
}

/*
 * Builds and draws a design chart from data bounds, scales, an offset and a style. The constructor
 * derives the ranges, takes the division counts and grid colour from the style and picks label
 * decimals. Setters then add axis titles, a title, labels and curve points. InitFonts or
 * CreateFonts must run before drawing so the three fonts exist. Draw paints grid, axes, title,
 * labels and curve in that order, so each layer covers the ones before it. Data points go through
 * Logical; axis origins, the title position and label positions are taken as already in logical
 * units.
 */
#include "graphics/DiagrammaC.h"

#include <cmath>

#include "core/Utility.h"

#include "graphics/DrawUtility.h"

cDiagrammaC::cDiagrammaC(cPointR min, cPointR max, double xScale, double yScale, STILEDIAGRAMMA style,
                         cPointR off)
    : scalaX(xScale), scalaY(yScale), minimo(min), massimo(max), offset(off) {
    // The ranges must be set before ComputeDecimals, which reads them, and DrawGrid derives its
    // step from them.
    rangeX = max.x - min.x;
    rangeY = max.y - min.y;
    // SetStyle overwrites divisioniX, divisioniY and coloreGriglia, so SetDivisions or
    // SetGridColour only take effect when called after it.
    SetStyle(style);
    ComputeDecimals();
}

void cDiagrammaC::SetStyle(const STILEDIAGRAMMA& style) {
    stile = style;
    divisioniX = style.npx;
    divisioniY = style.npy;
    coloreGriglia = style.coloreGriglia;
}

void cDiagrammaC::ComputeDecimals() {
    // The decimals come from the integer part of log10 of the range. A range of 250 gives 2, hence
    // 0 decimals. A range of 0.005 gives -2.3, truncated to -2, hence 4 decimals. A range of 0.5
    // gives -0.3, truncated to 0, hence 0 decimals. A range within 1e-10 of zero keeps 2.
    auto dec = [](double range) {
        int decimals = 2;
        if (std::fabs(range) > 1e-10) {
            int d = static_cast<int>(std::trunc(std::log10(std::fabs(range))));
            decimals = d < 0 ? -2 * d : 0;
        }
        return decimals;
    };
    decimaliX = dec(rangeX);
    decimaliY = dec(rangeY);
}

void cDiagrammaC::InitFonts(STILEDIAGRAMMA* callerStyle, QzFont* base) {
    // An empty font record (height 0) is filled from the base font.
    auto fill = [base](LogFont& lf, int points) {
        base->SetSize(points);
        if (!lf.Empty()) return;
        GetLogFont(&lf, *base, 0);
    };
    if (base) {
        fill(stile.fontTitolo, 12);
        fill(stile.fontQuote, 5);
        fill(stile.fontEtichette, 8);
    }
    // Copying back lets the caller's style record keep the font records just filled in.
    if (callerStyle) *callerStyle = stile;
    CreateFonts();
}

void cDiagrammaC::CreateFonts() {
    fontQuote = CreateFontLog(stile.fontQuote, stile.coloreQuote);
    fontTitolo = CreateFontLog(stile.fontTitolo, stile.coloreTitolo);
    fontEtichette = CreateFontLog(stile.fontEtichette, stile.coloreEtichette);
}

void cDiagrammaC::SetScale(double xScale, double yScale) {
    scalaX = xScale;
    scalaY = yScale;
}
void cDiagrammaC::SetDecimals(int x, int y) {
    decimaliX = x;
    decimaliY = y;
}
void cDiagrammaC::SetDivisions(int npx, int npy) {
    divisioniX = npx;
    divisioniY = npy;
}
void cDiagrammaC::SetGridColour(TColor colour) { coloreGriglia = colour; }

void cDiagrammaC::SetAxes(const std::string& xTitle, const std::string& yTitle, TipoUnita xKind, TipoUnita yKind,
                          double originX, double originY) {
    if (!xTitle.empty()) titoloX.Set(xTitle);
    if (!yTitle.empty()) titoloY.Set(yTitle);
    tipoX = xKind;
    tipoY = yKind;
    origineX = originX;
    origineY = originY;
}

void cDiagrammaC::SetTitle(cPointR position, const std::string& text) {
    posTitolo = position;
    titolo.Set(text);
}

void cDiagrammaC::AddLabel(cPointR position, const std::string& text, double value, TipoUnita kind) {
    Etichetta e;
    e.posizione = position;
    e.testo.Set(text);
    e.valore = value;
    e.tipo = kind;
    etichette.push_back(e);
}

void cDiagrammaC::SetPoints(const cPointR* points, int n, int open) {
    punti.clear();
    // A null array or an n of zero or less leaves the curve empty, and Draw then skips DrawCurve.
    if (points && n > 0) punti.assign(points, points + n);
    aperta = open;
}

cPointR cDiagrammaC::Logical(const cPointR& p) const {
    cPointR q;
    // The offset is added in data units before scaling: point (2, 3), offset (1, 0) and scale 10
    // give (30, 30).
    q.x = (p.x + offset.x) * scalaX;
    q.y = (p.y + offset.y) * scalaY;
    return q;
}

void cDiagrammaC::Draw(QZ_Dxf* dev) {
    DrawGrid(dev);
    DrawAxes(dev);
    DrawTitle(dev);
    DrawLabels(dev);
    if (!punti.empty()) DrawCurve(dev);
}

namespace {
cPointR P(double x, double y) {
    cPointR p;
    p.x = x;
    p.y = y;
    return p;
}
} // namespace

void cDiagrammaC::DrawGrid(QZ_Dxf* dev) {
    if (!dev || !stile.disegnaGriglia) return;
    Canvas* c = dev->Canvas;
    // The frame is filled with the grid colour only when coloraGriglia is set, otherwise white,
    // and outlined in black.
    SetBrush(dev, stile.coloraGriglia ? coloreGriglia : clWhite, bsSolid, 1);
    SetPen(dev, clBlack, psSolid, 0, 1);
    cPointR p0 = Logical(minimo), p1 = Logical(massimo);
    dev->RectangleR(p1, p0, 1.0);
    SetPen(dev, clGray, psDash, 0, 0);

    // With fewer than two positions there is no step and no interior line.
    double step = divisioniX > 1 ? rangeX / (divisioniX - 1) : 0.0;
    // Half the height of "M" in the value font offsets each value from its grid position; without
    // a canvas it stays 0.
    int half = 0;
    if (c) {
        SetCanvasFont(c, -900, &fontQuote);
        half = c->TextHeight("M") / 2;
        c->SetBkMode(TRANSPARENT);
        c->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    }
    // The values turned a quarter stand across the x axis, the others across
    // the y axis: one text height each.
    const EtichetteScala valoriX(dev, 0, divisioniX - 1, step * scalaX, false,
                                 [&](int i) { return FormatValue(minimo.x + i * step, tipoX, decimaliX); });
    // divisioniX counts positions including both edges: 10 positions over a range of 90 give a
    // step of 10 and values 0 to 90. Only positions 1 to 8 get dashed lines, because 0 and 9 lie
    // on the frame.
    for (int i = 0; i < divisioniX; ++i) {
        double x = i * step * scalaX + p0.x;
        if (i > 0 && i < divisioniX - 1) dev->LineR(P(x, p1.y), P(x, p0.y), 1.0);
        // A value is written only when quotaTuttiPunti is set and the scale object reports index i
        // as written.
        if (stile.quotaTuttiPunti && valoriX.Scritta(i))
            dev->TextOut(LogicoTroncato(x + half), LogicoTroncato(p0.y - half), valoriX[i]);
    }
    step = divisioniY > 1 ? rangeY / (divisioniY - 1) : 0.0;
    if (c) {
        // The y values use an upright font, unlike the x values turned by -900.
        SetCanvasFont(c, 0, &fontQuote);
        c->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    }
    const EtichetteScala valoriY(dev, 0, divisioniY - 1, step * scalaY, false,
                                 [&](int i) { return FormatValue(minimo.y + i * step, tipoY, decimaliY); });
    for (int i = 0; i < divisioniY; ++i) {
        double y = i * step * scalaY + p0.y;
        if (i > 0 && i < divisioniY - 1) dev->LineR(P(p1.x, y), P(p0.x, y), 1.0);
        if (stile.quotaTuttiPunti && valoriY.Scritta(i))
            dev->TextOut(LogicoTroncato(p0.x - half), LogicoTroncato(y - half), valoriY[i]);
    }
    RestoreBrushPen(dev, 1, 1);
}

void cDiagrammaC::DrawAxes(QZ_Dxf* dev) {
    if (!dev || !stile.disegnaAssi) return;
    Canvas* c = dev->Canvas;
    SetPen(dev, clMaroon, psSolid, 1, 1);
    cPointR p0 = Logical(minimo), p1 = Logical(massimo);
    // The axes are drawn at origineX and origineY as given, without passing through Logical.
    dev->LineR(P(origineX, p1.y), P(origineX, p0.y), 1.0);
    dev->LineR(P(p1.x, origineY), P(p0.x, origineY), 1.0);
    int half = 0;
    if (c) {
        SetCanvasFont(c, 0, &fontEtichette);
        half = static_cast<int>(std::trunc(c->TextHeight("M") * 0.5));
        c->SetBkMode(TRANSPARENT);
        c->SetTextAlign(TA_LEFT | TA_TOP);
    }
    if (!titoloX.Empty())
        dev->TextOut(LogicoTroncato(p1.x + half), LogicoTroncato(origineY), titoloX.Str());
    if (c) c->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    if (!titoloY.Empty())
        dev->TextOut(LogicoTroncato(origineX), LogicoTroncato(p1.y + half), titoloY.Str());
    // Only the pen was changed here, so only the pen is restored.
    RestoreBrushPen(dev, 0, 1);
}

void cDiagrammaC::DrawTitle(QZ_Dxf* dev) {
    if (!dev || !stile.scriviTitolo) return;
    Canvas* c = dev->Canvas;
    if (c) {
        SetCanvasFont(c, 0, &fontTitolo);
        c->SetBkMode(TRANSPARENT);
        c->SetTextAlign(TA_BOTTOM | TA_CENTER);
    }
    SetPen(dev, clBlue, psSolid, 0, 1);
    if (!titolo.Empty())
        dev->TextOut(LogicoTroncato(posTitolo.x), LogicoTroncato(posTitolo.y),
                     titolo.Str());
    RestoreBrushPen(dev, 0, 1);
}

void cDiagrammaC::DrawLabels(QZ_Dxf* dev) {
    if (!dev || etichette.empty()) return;
    Canvas* c = dev->Canvas;
    if (c) {
        SetCanvasFont(c, 0, &fontEtichette);
        c->SetBkMode(TRANSPARENT);
        c->SetTextAlign(TA_BOTTOM);
    }
    SetPen(dev, clBlack, psSolid, 0, 1);
    for (const Etichetta& e : etichette) {
        if (e.testo.Empty()) continue;
        // Label positions are already logical, so only the scaled offset is added: position (100,
        // 50), offset (1, 2) and scale 10 give (110, 70).
        dev->TextOutR(P(e.posizione.x + offset.x * scalaX, e.posizione.y + offset.y * scalaY), TestoEtichetta(e), 0);
    }
    RestoreBrushPen(dev, 0, 1);
}

void cDiagrammaC::DrawCurve(QZ_Dxf* dev) {
    if (!dev || punti.empty()) return;
    SetPen(dev, clBlack, psSolid, 0, 1);
    SetBrush(dev, clBlack, bsSolid, 1);
    // A single point draws nothing. Markers go at the end of each segment, so the first point
    // never gets one.
    for (size_t i = 1; i < punti.size(); ++i) {
        cPointR a = Logical(punti[i - 1]), b = Logical(punti[i]);
        dev->LineR(a, b, 1.0);
        if (stile.disegnaTuttiPunti)
            dev->Ellipse(RoundToInt(b.x - 1), RoundToInt(b.y + 1), RoundToInt(b.x + 1), RoundToInt(b.y - 1));
    }
    RestoreBrushPen(dev, 1, 1);
}

std::string cDiagrammaC::TestoEtichetta(const Etichetta& e) const {
    std::string text = e.testo.Str();
    const TipoUnita kind = static_cast<TipoUnita>(e.tipo);
    // A value exactly equal to -1 means the label has no value.
    if (e.valore == -1.0) return text;
    if (kind == UDIM) return text + FormatValue(e.valore, UDIM, 2);
    // A kind other than UDIM gets its value with 2 decimals, a space and the unit name.
    return text + FormatValue(e.valore, kind, 2) + " " + UnitName(kind);
}

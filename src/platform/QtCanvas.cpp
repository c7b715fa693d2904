/*
 * Turns Canvas drawing calls into QPainter calls: each shape maps its logical points to device
 * coordinates through LPtoDP and sets pen and brush from the canvas state just before drawing.
 * Text is drawn in a frame moved to the mapped point, turned by the escapement and scaled by the
 * horizontal scale. Each Do method returns at once on a null painter.
 */
#include "platform/QtCanvas.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QPrinter>
#include <cmath>
#include <vector>

#include "platform/QtText.h"

QtCanvas::QtCanvas(QPainter* painter, const QPrinter* printer) : painter_(painter) {
    // Only a printer set to GrayScale makes the canvas monochrome; no printer or a colour one
    // keeps -1.
    SetMonochrome(printer && printer->colorMode() == QPrinter::GrayScale);
}

QPointF QtCanvas::Map(TPoint p) const {
    double dx, dy;
    LPtoDP(p.x, p.y, dx, dy);
    return QPointF(dx, dy);
}

void QtCanvas::ApplyPen() {
    const QzPen& p = Pen();
    if (p.style == psClear) {
        painter_->setPen(Qt::NoPen);
        return;
    }
    // A width of 0 is one pixel whatever the mapping; others are logical
    // units, never thinner than one pixel.
    double w = p.width <= 0 ? 0.0 : std::max(1.0, p.width * std::fabs(ScaleX()));
    QPen qp(ToQColor(p.color));
    qp.setWidthF(w <= 1.0 ? 0.0 : w);
    qp.setCosmetic(true);
    // Any style but the four dashed ones draws solid.
    switch (p.style) {
    case psDash: qp.setStyle(Qt::DashLine); break;
    case psDot: qp.setStyle(Qt::DotLine); break;
    case psDashDot: qp.setStyle(Qt::DashDotLine); break;
    case psDashDotDot: qp.setStyle(Qt::DashDotDotLine); break;
    default: qp.setStyle(Qt::SolidLine); break;
    }
    painter_->setPen(qp);
}

void QtCanvas::ApplyBrush() {
    const QzBrush& b = Brush();
    QColor c = ToQColor(b.color);
    switch (b.style) {
    case bsClear: painter_->setBrush(Qt::NoBrush); break;
    case bsHorizontal: painter_->setBrush(QBrush(c, Qt::HorPattern)); break;
    case bsVertical: painter_->setBrush(QBrush(c, Qt::VerPattern)); break;
    case bsFDiagonal: painter_->setBrush(QBrush(c, Qt::FDiagPattern)); break;
    case bsBDiagonal: painter_->setBrush(QBrush(c, Qt::BDiagPattern)); break;
    case bsCross: painter_->setBrush(QBrush(c, Qt::CrossPattern)); break;
    case bsDiagCross: painter_->setBrush(QBrush(c, Qt::DiagCrossPattern)); break;
    default: painter_->setBrush(QBrush(c, Qt::SolidPattern)); break;
    }
}

void QtCanvas::DoLine(TPoint a, TPoint b) {
    if (!painter_) return;
    ApplyPen();
    painter_->drawLine(Map(a), Map(b));
}

void QtCanvas::DoPolyline(const TPoint* pts, int count) {
    if (!painter_) return;
    ApplyPen();
    QPolygonF poly;
    for (int i = 0; i < count; ++i) poly << Map(pts[i]);
    painter_->drawPolyline(poly);
}

void QtCanvas::DoPolygon(const TPoint* pts, int count) {
    if (!painter_) return;
    ApplyPen();
    ApplyBrush();
    QPolygonF poly;
    for (int i = 0; i < count; ++i) poly << Map(pts[i]);
    painter_->drawPolygon(poly, Qt::OddEvenFill);
}

void QtCanvas::DoRectangle(int x1, int y1, int x2, int y2) {
    if (!painter_) return;
    ApplyPen();
    ApplyBrush();
    // normalized() keeps the rectangle valid when the mapping flips an axis, as with y growing up.
    painter_->drawRect(QRectF(Map(TPoint{x1, y1}), Map(TPoint{x2, y2})).normalized());
}

void QtCanvas::DoEllipse(int x1, int y1, int x2, int y2) {
    if (!painter_) return;
    ApplyPen();
    ApplyBrush();
    painter_->drawEllipse(QRectF(Map(TPoint{x1, y1}), Map(TPoint{x2, y2})).normalized());
}

void QtCanvas::DoText(int x, int y, const std::string& text) {
    if (!painter_) return;
    const QzFont& f = Font();
    QFont qf = MakeQFont(f);
    QString s = DisplayText(f, text);
    QFontMetricsF fm(qf);
    double w = fm.horizontalAdvance(s);
    double asc = fm.ascent(), desc = fm.descent();
    int align = GetTextAlign();
    double ox = 0.0;
    // Centred moves left by half the width, right-aligned by all of it; TA_CENTER is tested whole
    // first because in the GDI values its bits include TA_RIGHT's, as TA_BASELINE's include
    // TA_BOTTOM's.
    if ((align & TA_CENTER) == TA_CENTER)
        ox = -w / 2.0;
    else if (align & TA_RIGHT)
        ox = -w;
    // Qt draws text on its baseline, so top alignment moves it down by the ascent and bottom
    // alignment up by the descent.
    double oy = asc; // top
    if ((align & TA_BASELINE) == TA_BASELINE)
        oy = 0.0;
    else if (align & TA_BOTTOM)
        oy = -desc;

    painter_->save();
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    painter_->translate(Map(TPoint{x, y}));
    // With the y axis up an escapement of -900 turns the text to read
    // upwards (as the DXF side writes it); with y down (MM_TEXT) +900 does.
    double angle = f.escapement / 10.0;
    if (ScaleY() > 0) angle = -angle; // y down: seen from the device
    painter_->rotate(angle);
    double k = std::fabs(ScaleX());
    // The font is sized in logical units, so the frame is scaled by the absolute horizontal scale.
    painter_->scale(k, k);
    // The opaque background is the text cell in the same turned frame, from the ascent's top to
    // the descent.
    if (GetBkMode() == OPAQUE) painter_->fillRect(QRectF(ox, oy - asc, w, asc + desc), ToQColor(BkColor()));
    painter_->setFont(qf);
    painter_->setPen(ToQColor(f.color));
    painter_->drawText(QPointF(ox, oy), s);
    painter_->restore();
}

TSize QtCanvas::TextExtent(const std::string& text) { return QtTextExtent(Font(), text); }

/*
 * Keeps the two corners in topLeft and bottomRight and mirrors them into left, top, right and
 * bottom through Refresh after each change. The angle rotates the shape about topLeft for
 * containment and drawing. ReadFile and WriteFile use the same field order.
 */
#include "core/QzRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/DrawDevice.h"
#include "core/Region.h"
#include "core/Utility.h"

TQzRect::TQzRect(const cPointR& a, const cPointR& b) { Set(a.x, a.y, b.x, b.y); }

TQzRect::TQzRect(double x1, double y1, double x2, double y2) { Set(x1, y1, x2, y2); }

void TQzRect::Set(double x1, double y1, double x2, double y2) {
    topLeft = cPointR(std::min(x1, x2), std::max(y1, y2));
    bottomRight = cPointR(std::max(x1, x2), std::min(y1, y2));
    Refresh();
}

void TQzRect::Move(const cPointR& v) {
    topLeft += v;
    bottomRight += v;
    Refresh();
}

void TQzRect::Move(double dx, double dy) { Move(cPointR(dx, dy)); }

void TQzRect::Refresh() {
    left = topLeft.x;
    top = topLeft.y;
    right = bottomRight.x;
    bottom = bottomRight.y;
}

void TQzRect::Corners(cPointR out[4]) const {
    out[0] = TopLeft();
    out[1] = BottomLeft();
    out[2] = BottomRight();
    out[3] = TopRight();
    if (angle == 0) return;
    const double r = angle * std::numbers::pi / 180.0;
    // Each corner keeps its distance from topLeft while its polar angle grows by the rotation. At
    // 90 degrees, the bottom-left offset (0,-h) becomes (h,0).
    for (int k = 1; k < 4; ++k) {
        const cPointR o = out[k] - topLeft;
        const double d = o.Length();
        const double f = std::atan2(o.y, o.x);
        out[k] = topLeft + cPointR(std::cos(r + f), std::sin(r + f)) * d;
    }
}

bool TQzRect::Contains(double x, double y) const {
    // An unrotated rectangle uses an inclusive box test.
    if (angle == 0) return topLeft.x <= x && x <= bottomRight.x && bottomRight.y <= y && y <= topLeft.y;
    cPointR c[4];
    Corners(c);
    return TQzRegionR(c, 4).IsInside(x, y, 1);
}

bool TQzRect::Contains(int x, int y) const { return Contains(static_cast<double>(x), static_cast<double>(y)); }

void TQzRect::DrawShape(DrawDevice& dev, double s) const {
    if (angle == 0) {
        dev.Rectangle(RoundToInt(topLeft.x, s), RoundToInt(topLeft.y, s), RoundToInt(bottomRight.x, s),
                      RoundToInt(bottomRight.y, s));
        return;
    }
    cPointR c[4];
    Corners(c);
    TPoint p[4];
    for (int k = 0; k < 4; ++k) p[k] = c[k].ToTPoint(s);
    dev.Polygon(p, 4);
}

void TQzRect::DrawCanvas(DrawDevice& canvas, double s) const { DrawShape(canvas, s); }

void TQzRect::Draw(DrawDevice& dev, double s, int clearBrush) const {
    if (!clearBrush) {
        DrawShape(dev, s);
        return;
    }
    // Only the brush style is put back; the brush is read again from the device first.
    QzBrush brush = dev.GetBrush();
    const int style = brush.style;
    brush.style = bsClear;
    dev.SetBrushObj(brush);
    DrawShape(dev, s);
    brush = dev.GetBrush();
    brush.style = style;
    dev.SetBrushObj(brush);
}

void TQzRect::DrawFrame(DrawDevice& dev) {
    QzPen pen = dev.GetPen();
    const int width = pen.width;
    pen.color = clGray;
    pen.width = 1;
    dev.SetPenObj(pen);
    const double w = Width(), h = Height();
    // The rectangle itself is enlarged and stays enlarged.
    topLeft.x -= w / 60.0;
    bottomRight.y -= h / 60.0;
    Refresh();
    Draw(dev, 1.0, 0);
    pen = dev.GetPen();
    pen.width = width;
    dev.SetPenObj(pen);
}

// The mirrored fields and the corners are read separately without Refresh, so both keep their
// stored values.
void TQzRect::ReadFile(BinaryReader& r) {
    left = r.ReadDouble();
    top = r.ReadDouble();
    right = r.ReadDouble();
    bottom = r.ReadDouble();
    angle = r.ReadInt32();
    r.ReadBytes(riservato, sizeof riservato);
    topLeft.x = r.ReadDouble();
    topLeft.y = r.ReadDouble();
    bottomRight.x = r.ReadDouble();
    bottomRight.y = r.ReadDouble();
}

void TQzRect::WriteFile(BinaryWriter& w) const {
    w.WriteDouble(left);
    w.WriteDouble(top);
    w.WriteDouble(right);
    w.WriteDouble(bottom);
    w.WriteInt32(angle);
    w.WriteBytes(riservato, sizeof riservato);
    w.WriteDouble(topLeft.x);
    w.WriteDouble(topLeft.y);
    w.WriteDouble(bottomRight.x);
    w.WriteDouble(bottomRight.y);
}

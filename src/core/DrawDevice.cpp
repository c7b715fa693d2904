#include "core/DrawDevice.h"

#include <vector>

#include "core/Point.h"

namespace {
struct SaveSlot {
    QzPen pen;
    QzBrush brush;
};
SaveSlot gSlot;
} // namespace

void SetPen(DrawDevice& dev, TColor color, int style, int width, bool save) {
    if (save) gSlot.pen = dev.GetPen();
    dev.SetPenObj(QzPen{color, style, width});
}

void SetBrush(DrawDevice& dev, TColor color, int style, bool save) {
    if (save) gSlot.brush = dev.GetBrush();
    dev.SetBrushObj(QzBrush{color, style});
}

void RestoreBrushPen(DrawDevice& dev, bool brush, bool pen) {
    if (brush) dev.SetBrushObj(gSlot.brush);
    if (pen) dev.SetPenObj(gSlot.pen);
}

void DrawDevice::LineR(const cPointR& a, const cPointR& b, double scale) {
    TPoint p = a.ToTPoint(scale), q = b.ToTPoint(scale);
    Line(p.x, p.y, q.x, q.y);
}

void DrawDevice::PolygonR(const cPointR* pts, int n, double scale) {
    if (!pts || n <= 0) return;
    std::vector<TPoint> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = pts[i].ToTPoint(scale);
    Polygon(v.data(), n);
}

void DrawDevice::PolylineR(const cPointR* pts, int last, double scale) {
    if (!pts || last < 0) return;
    const int n = last + 1;
    std::vector<TPoint> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = pts[i].ToTPoint(scale);
    Polyline(v.data(), n);
}

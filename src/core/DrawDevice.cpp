/*
 * Converts real coordinates to the device's int32 logical units and passes pen and brush changes
 * and real-valued lines and polygons to the DrawDevice. Conversions clamp to the int32 range
 * instead of overflowing, and the R drawing methods skip the whole shape when any scaled point is
 * not finite. SetPen and SetBrush can save the current object in one file-wide slot, which
 * RestoreBrushPen puts back. The slot holds a single pen and a single brush, so a second save
 * overwrites the first.
 */
#include "core/DrawDevice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/Point.h"

namespace {
struct SaveSlot {
    QzPen pen;
    QzBrush brush;
};
SaveSlot gSlot;
} // namespace

namespace {
// NaN becomes 0, and values beyond the int32 range stop at its limits, so the cast never receives
// a double out of range.
int32_t Limita(double r) {
    if (std::isnan(r)) return 0;
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}
} // namespace

// Rounds half up: 2.5 gives 3, and -2.5 gives floor(-2.0) = -2.
int32_t LogicoArrotondato(double v) { return Limita(std::floor(v + 0.5)); }
int32_t LogicoTroncato(double v) { return Limita(std::trunc(v)); }

int32_t SommaLogica(int64_t a, int64_t b) {
    const int64_t s = a + b;  // callers pass int32 values or extents well below 2^62
    // The 64-bit sum is clamped, so e.g. INT32_MAX + 1 stays INT32_MAX.
    return static_cast<int32_t>(std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool PuntoFinito(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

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
    // Finiteness is tested after scaling, because a finite coordinate times a large scale can
    // overflow to infinity.
    if (!PuntoFinito(a.x * scale, a.y * scale) || !PuntoFinito(b.x * scale, b.y * scale)) return;
    TPoint p = a.ToTPoint(scale), q = b.ToTPoint(scale);
    Line(p.x, p.y, q.x, q.y);
}

void DrawDevice::PolygonR(const cPointR* pts, int n, double scale) {
    if (!pts || n <= 0) return;
    for (int i = 0; i < n; ++i)
        if (!PuntoFinito(pts[i].x * scale, pts[i].y * scale)) return;
    std::vector<TPoint> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = pts[i].ToTPoint(scale);
    Polygon(v.data(), n);
}

void DrawDevice::PolylineR(const cPointR* pts, int last, double scale) {
    if (!pts || last < 0) return;
    const int n = last + 1;
    for (int i = 0; i < n; ++i)
        if (!PuntoFinito(pts[i].x * scale, pts[i].y * scale)) return;
    std::vector<TPoint> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = pts[i].ToTPoint(scale);
    Polyline(v.data(), n);
}

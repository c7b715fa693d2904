/*
 * Carries the canvas's own state, the logical-to-device mapping, current position and brush
 * background rule, and hands each primitive to the backend's Do hooks. Map mode and extent setters
 * recompute the scales, while origins only enter at conversion. Every primitive first calls
 * RealizeBrush, so a pending brush change sets the background before the backend draws.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void Canvas::SetMapMode(int mode) {
    mapMode_ = mode;
    Recompute();
}
void Canvas::SetWindowOrg(int x, int y) {
    wox_ = x;
    woy_ = y;
}
void Canvas::SetWindowExt(int cx, int cy) {
    // A zero extent becomes 1, so Recompute never divides by zero and the scales are never zero.
    wex_ = cx == 0 ? 1 : cx;
    wey_ = cy == 0 ? 1 : cy;
    Recompute();
}
void Canvas::SetViewportOrg(int x, int y) {
    vox_ = x;
    voy_ = y;
}
void Canvas::SetViewportExt(int cx, int cy) {
    vex_ = cx == 0 ? 1 : cx;
    vey_ = cy == 0 ? 1 : cy;
    Recompute();
}

// MM_ISOTROPIC keeps one scale on both axes, the smaller of the two, with the
// signs of the extents (a negative viewport y extent turns the y axis up).
void Canvas::Recompute() {
    if (mapMode_ != MM_ISOTROPIC) {
        sx_ = 1.0;
        sy_ = 1.0;
        return;
    }
    // Example: viewport extent (100, -100) over window extent (200, 50) gives ax 0.5, ay -2, s
    // 0.5, so sx_ 0.5 and sy_ -0.5.
    double ax = static_cast<double>(vex_) / wex_;
    double ay = static_cast<double>(vey_) / wey_;
    double s = std::min(std::fabs(ax), std::fabs(ay));
    sx_ = ax < 0 ? -s : s;
    sy_ = ay < 0 ? -s : s;
}

void Canvas::LPtoDP(double lx, double ly, double& dx, double& dy) const {
    dx = (lx - wox_) * sx_ + vox_;
    dy = (ly - woy_) * sy_ + voy_;
}

namespace {
// Nearest int32, halves away from zero; clamped to the range first.
int32_t Arrotonda(double v) {
    if (std::isnan(v)) return 0;
    // Clamping first keeps the cast within int32: 3e9 gives 2147483647. NaN gives 0.
    return static_cast<int32_t>(std::lround(std::clamp(v, -2147483648.0, 2147483647.0)));
}
} // namespace

TPoint Canvas::LPtoDP(TPoint p) const {
    double dx, dy;
    LPtoDP(p.x, p.y, dx, dy);
    return TPoint{Arrotonda(dx), Arrotonda(dy)};
}

TPoint Canvas::DPtoLP(TPoint p) const {
    // In doubles: the differences of two int32 may not fit in one.
    double lx = (static_cast<double>(p.x) - vox_) / sx_ + wox_;
    double ly = (static_cast<double>(p.y) - voy_) / sy_ + woy_;
    return TPoint{Arrotonda(lx), Arrotonda(ly)};
}

void Canvas::LineTo(int x, int y) {
    RealizeBrush();
    DoLine(pos_, TPoint{x, y});
    pos_ = TPoint{x, y};
}

void Canvas::Polyline(const TPoint* pts, int count) {
    // Fewer than two points draw nothing.
    if (!pts || count < 2) return;
    RealizeBrush();
    DoPolyline(pts, count);
}

void Canvas::Polygon(const TPoint* pts, int count) {
    if (!pts || count < 2) return;
    RealizeBrush();
    DoPolygon(pts, count);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    RealizeBrush();
    DoRectangle(x1, y1, x2, y2);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    RealizeBrush();
    DoEllipse(x1, y1, x2, y2);
}

void Canvas::RealizeBrush() {
    // The background changes once per SetBrush, so a SetBkMode made after that first primitive
    // holds.
    if (!brushChanged_) return;
    brushChanged_ = false;
    if (brush_.style == bsSolid) {
        bkMode_ = OPAQUE;
        bkColor_ = brush_.color;
    } else {
        bkMode_ = TRANSPARENT;
    }
}

void Canvas::TextOut(int x, int y, const std::string& text) {
    RealizeBrush();
    DoText(x, y, text);
    pos_ = TPoint{SommaLogica(x, TextExtent(text).cx), y};
}

bool IsSymbolFace(const std::string& face) {
    // Matches "symbol" in any letter case and only at exactly six characters: "Symbol" passes,
    // "Symbols" does not.
    if (face.size() != 6) return false;
    static const char k[] = "symbol";
    for (size_t i = 0; i < 6; ++i)
        if (std::tolower(static_cast<unsigned char>(face[i])) != k[i]) return false;
    return true;
}

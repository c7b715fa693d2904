/*
 * Stores an ordered list of points and keeps them free of coinciding points through AddPoint. With
 * ordered set, AddPoint also refuses points whose x goes back. Draw scales the points itself, and
 * IntersectSegment crosses a segment or line with each piece.
 */
#include "core/Polyline.h"

#include <algorithm>

#include "core/PlaneGeometry.h"
#include "core/Utility.h"

cPolilinea::cPolilinea(const cPointR* points, int n) {
    if (points && n > 0) pts_.assign(points, points + n);
}

cPolilinea& cPolilinea::operator=(const cPolilinea& o) {
    if (this == &o) return *this;
    Clear();
    pts_ = o.pts_;
    selected = o.selected;
    return *this;
}

void cPolilinea::Clear() { std::vector<cPointR>().swap(pts_); }

// Scans from both ends towards the middle, so a repeated point may be reported at either end. An
// empty polyline returns -1.
int cPolilinea::FindPoint(cPointR p) const {
    const int n = GetCount();
    const int half = (n + 1) / 2;
    for (int k = 0; k < half; ++k) {
        if (pts_[static_cast<size_t>(k)].Coincides(p)) return k;
        if (pts_[static_cast<size_t>(n - 1 - k)].Coincides(p)) return n - 1 - k;
    }
    return -1;
}

int cPolilinea::AddPoint(cPointR p, int ordered) {
    if (!pts_.empty()) {
        if (FindPoint(p) >= 0) return 0;
        // x is compared in thousandths. A last x of 1.0004 and a new x of 1.0001 both round to
        // 1000, so the new point is accepted.
        if (ordered == 1 && RoundToInt(1000.0 * p.x, 1.0) < RoundToInt(1000.0 * pts_.back().x, 1.0)) return 0;
    }
    pts_.push_back(p);
    return GetCount();
}

int cPolilinea::InsertPoint(int i, cPointR p) {
    i = std::clamp(i, 0, GetCount());
    pts_.insert(pts_.begin() + i, p);
    return GetCount();
}

int cPolilinea::DeletePoint(int i) {
    if (i < 0 || i >= GetCount()) return GetCount();
    pts_.erase(pts_.begin() + i);
    if (pts_.empty()) Clear();
    return GetCount();
}

double cPolilinea::ExtentX() const {
    if (pts_.empty()) return 0.0;
    size_t lo = 0, hi = 0;
    for (size_t i = 1; i < pts_.size(); ++i) {
        if (pts_[i].x < pts_[lo].x) lo = i;
        if (pts_[i].x > pts_[hi].x) hi = i;
    }
    return pts_[hi].x - pts_[lo].x;
}

double cPolilinea::ExtentY() const {
    if (pts_.empty()) return 0.0;
    size_t lo = 0, hi = 0;
    for (size_t i = 1; i < pts_.size(); ++i) {
        if (pts_[i].y < pts_[lo].y) lo = i;
        if (pts_[i].y > pts_[hi].y) hi = i;
    }
    return pts_[hi].y - pts_[lo].y;
}

void cPolilinea::Draw(DrawDevice& dev, double scale, const QzPen* pen, const QzBrush* brush) const {
    if (pts_.empty()) return;
    if (pen) dev.SetPenObj(*pen);
    if (brush) dev.SetBrushObj(*brush);
    const QzPen current = dev.GetPen();
    // Keeps the pen's style and width and only swaps the colour to red when selected.
    SetPen(dev, selected ? clRed : current.color, current.style, current.width, true);
    std::vector<cPointR> scaled;
    scaled.reserve(pts_.size());
    for (const cPointR& p : pts_) scaled.push_back(p * scale);
    // The points are already multiplied by scale, so the device scale is 1.0.
    dev.PolylineR(scaled.data(), GetCount() - 1, 1.0);
    RestoreBrushPen(dev, false, true);
}

LPointR cPolilinea::IntersectSegment(cPointR p1, cPointR p2, int extend, Lista<int>* segments) const {
    LPointR result;
    // A segment of no length crosses nothing.
    if (p1.Coincides(p2)) return result;
    if (extend) {
        const cPointR u = (p2 - p1).UnitVector();
        p1 -= u * 10000.0;
        p2 += u * 10000.0;
    }
    for (int i = 0; i + 1 < GetCount(); ++i) {
        const cPointR& a = pts_[static_cast<size_t>(i)];
        const cPointR& b = pts_[static_cast<size_t>(i + 1)];
        // A zero-length piece is skipped.
        if (a.Coincides(b)) continue;
        cPointR x;
        if (SegmentIntersection(p1, p2, a, b, x) == 3) {
            result.Add(x);
            if (segments) segments->Add(i);
        }
    }
    return result;
}

/*
 * Answers point-in-polygon queries over a borrowed vertex array, closing the polygon from the last
 * vertex back to the first. The constructor records the bounding box and the convex flag once.
 * IsInside rejects points outside the box, then uses either InsideConvex, an edge-side test, or
 * InsideGeneral. InsideGeneral settles border points and then counts crossings along a chord that
 * FindChord casts through the point with ChordCrossings.
 */
#include "core/Region.h"

#include <cmath>
#include <vector>

#include "core/PlaneGeometry.h"
#include "core/Utility.h"

namespace {
bool InIntRange(double v) { return std::fabs(v) < 2147483647.0; }
} // namespace

// A null array or n <= 0 leaves count 0, so every loop is empty and IsInside answers false.
TQzRegionR::TQzRegionR(const cPointR* v, int n) : count(v && n > 0 ? n : 0), vertices(v) {
    for (int i = 0; i < count; ++i) {
        if (v[i].x > maxX) maxX = v[i].x;
        if (v[i].x < minX) minX = v[i].x;
        if (v[i].y > maxY) maxY = v[i].y;
        if (v[i].y < minY) minY = v[i].y;
    }
    convex = IsConvex();
}

int TQzRegionR::IsConvex() const {
    for (int i = 0; i < count; ++i) {
        const cPointR& a = vertices[i];
        const cPointR& b = vertices[(i + 1) % count];
        // A repeated vertex makes a zero-length edge with no direction, so that edge is skipped.
        if (a.Coincides(b)) continue;
        for (int j = 0; j < count; ++j) {
            if (j == i || j == (i + 1) % count) continue;
            if (SideOfLine(a, b, vertices[j]) < 0.0) return 0;
        }
    }
    return 1;
}

bool TQzRegionR::IsInside(double x, double y, int borderInside, int* onBorder) const {
    if (onBorder) *onBorder = 0;
    if (count <= 0 || std::isnan(x) || std::isnan(y)) return false;
    // The box test works in thousandths. When all values fit an int they are rounded first, so
    // maxX 2.0 and x 2.0004 both give 2000 and the point passes. Otherwise the raw doubles are
    // compared, which keeps RoundToInt from reporting them.
    const double X = 1000.0 * x, Y = 1000.0 * y;
    const double ax = 1000.0 * maxX, ix = 1000.0 * minX, ay = 1000.0 * maxY, iy = 1000.0 * minY;
    if (InIntRange(ax) && InIntRange(ay) && InIntRange(ix) && InIntRange(iy) && InIntRange(X) && InIntRange(Y)) {
        const int px = RoundToInt(X, 1.0), py = RoundToInt(Y, 1.0);
        if (px > RoundToInt(ax, 1.0) || px < RoundToInt(ix, 1.0) || py < RoundToInt(iy, 1.0) ||
            py > RoundToInt(ay, 1.0))
            return false;
    } else if (X > ax || X < ix || Y < iy || Y > ay) {
        return false;
    }
    return convex ? InsideConvex(x, y, borderInside, onBorder) : InsideGeneral(x, y, borderInside, onBorder);
}

bool TQzRegionR::InsideConvex(double x, double y, int borderInside, int* onBorder) const {
    const cPointR P(x, y);
    for (int i = 0; i < count; ++i) {
        const cPointR& a = vertices[i];
        const cPointR& b = vertices[(i + 1) % count];
        if (a.Coincides(b)) continue;
        // This runs before the side test, so a point on this edge counts as border instead of
        // being rejected.
        if (PointOnSegment(a, b, P)) {
            if (onBorder) *onBorder = 1;
            return borderInside != 0;
        }
        if (SideOfLine(a, b, P) < 0.0) return false;
    }
    return true;
}

bool TQzRegionR::InsideGeneral(double x, double y, int borderInside, int* onBorder) const {
    const cPointR P(x, y);
    for (int i = 0; i < count; ++i) {
        const cPointR& a = vertices[i];
        const cPointR& b = vertices[(i + 1) % count];
        if (P.Coincides(a) || (!a.Coincides(b) && PointOnSegment(a, b, P))) {
            if (onBorder) *onBorder = 1;
            return borderInside != 0;
        }
    }
    std::vector<cPointR> cross(static_cast<size_t>(2 * count));
    int kind = 1;
    const int k = FindChord(P, cross.data(), kind);
    if (k == 0) return false;
    auto coord = [kind](const cPointR& p) { return kind == 1 ? p.x : p.y; };
    const double c = coord(P);
    // A point before the first crossing or beyond the last one is outside; with exactly two
    // crossings, anything between them is inside.
    if (1000.0 * c < 1000.0 * coord(cross[0]) || 1000.0 * c > 1000.0 * coord(cross[static_cast<size_t>(k - 1)]))
        return false;
    if (k == 2) return true;
    // Crossings pair into spans (0,1), (2,3) and so on. For crossings at x 1, 2, 4 and 5, a point
    // at x 3 lies in the gap and is outside.
    for (int j = 0; 2 * j + 1 < k; ++j) {
        const double lo = 1000.0 * coord(cross[static_cast<size_t>(2 * j)]);
        const double hi = 1000.0 * coord(cross[static_cast<size_t>(2 * j + 1)]);
        const double v = 1000.0 * c;
        if (InIntRange(lo) && InIntRange(hi) && InIntRange(v)) {
            const int iv = RoundToInt(v, 1.0);
            if (RoundToInt(lo, 1.0) <= iv && iv <= RoundToInt(hi, 1.0)) return true;
        } else if (lo <= v && v <= hi) {
            return true;
        }
    }
    return false;
}

int TQzRegionR::FindChord(const cPointR& P, cPointR* crossings, int& kind) const {
    // 1.1 times the box diagonal makes the chord reach past the box on both sides of any P inside
    // it.
    const double L = 1.1 * (cPointR(maxX, maxY) - cPointR(minX, minY)).Length();
    const double step = 0.031415926535897934;
    for (int s = 0; s < kChordDirections; ++s) {
        const double t = s * step;
        const cPointR d(std::cos(t), std::sin(t));
        const cPointR P1 = P - d * L, P2 = P + d * L;
        const int k = ChordCrossings(P1, P2, 1, crossings);
        if (k == 0) return 0;
        // An odd count, or a crossing that is one of the vertices, cannot be split into entry and
        // exit pairs, so the next direction is tried.
        bool clean = (k % 2) == 0;
        for (int i = 0; clean && i < k; ++i)
            if (FindPointInArray(count, vertices, crossings[i]) >= 0) clean = false;
        if (!clean) continue;
        // s 0 (d = (1, 0)) gives kind 1, sorted by x; s 30 (d about (0.588, 0.809)) gives kind 2,
        // sorted by y.
        kind = std::fabs(P2.y - P1.y) <= std::fabs(P2.x - P1.x) ? 1 : 2;
        SortPointsByCoord(crossings, k, kind == 1 ? 0 : 1);
        return k;
    }
    // No direction gives a chord clear of the vertices: the polygon is
    // degenerate around the point, which is taken as outside.
    return 0;
}

int TQzRegionR::ChordCrossings(const cPointR& P1, const cPointR& P2, int keepEnds, cPointR* crossings) const {
    int k = 0;
    for (int i = 0; i < count; ++i) {
        const cPointR& a = vertices[i];
        const cPointR& b = vertices[(i + 1) % count];
        // With keepEnds set, an edge end lying on a chord end is recorded as it is, with P2
        // checked first; otherwise crossings at an edge's end vertex are dropped.
        if (keepEnds) {
            const cPointR* hit = P2.Coincides(a) ? &a : P2.Coincides(b) ? &b : P1.Coincides(a) ? &a
                                 : P1.Coincides(b) ? &b : nullptr;
            if (hit) {
                crossings[k++] = *hit;
                continue;
            }
        }
        cPointR X;
        if (SegmentIntersection(P1, P2, a, b, X) != INTERSEZ_ENTRAMBI) continue;
        if (!keepEnds && (X.Coincides(a) || X.Coincides(b))) continue;
        crossings[k++] = X;
    }
    return k;
}

/*
 * Provides plane-geometry helpers, most built on LocalCoordinates, which projects a point onto the
 * frame of a directed line, and on Vertex, which closes a polygon by wrapping indexes.
 * Intersections chain upward: LineIntersection solves two lines, SegmentIntersection classifies
 * the crossing against both segments, LinePolygonCrossings collects crossings edge by edge, and
 * ChordInPolygon sorts them along the line and tests midpoints against a region. The area
 * functions share the per-edge cross term V.x W.y - W.x V.y, so a clockwise polygon gives negated
 * results.
 */
#include "core/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/Region.h"
#include "core/Utility.h"

namespace {
// Wraps any index into 0 .. n-1, with n = 4: i = 4 gives 0 and i = -1 gives (-1 + 4) % 4 = 3; n
// must be positive.
const cPointR& Vertex(const cPointR* polygon, int n, int i) { return polygon[(i % n + n) % n]; }
} // namespace

cPointR LocalCoordinates(const cPointR& A, const cPointR& B, const cPointR& P) {
    const cPointR u = (B - A).UnitVector();
    const cPointR d = P - A;
    // The second value is the 2D cross product u x d. For A = (0, 0), B = (2, 0), P = (1, 3): u =
    // (1, 0), d = (1, 3), giving (1, 3).
    return {d.Dot(u), u.x * d.y - u.y * d.x};
}

cPointR GlobalCoordinates(const cPointR& A, const cPointR& B, const cPointR& L) {
    const cPointR u = (B - A).UnitVector();
    // u turned a quarter left, the same sign convention as the second local coordinate.
    const cPointR n(-u.y, u.x);
    return A + u * L.x + n * L.y;
}

double SideOfLine(const cPointR& A, const cPointR& B, const cPointR& P) {
    const double s = LocalCoordinates(A, B, P).y;
    // Snapping to exactly 0 lets ClipPolygonLeft treat points on the line as on neither side.
    return std::fabs(s) < 1e-9 ? 0.0 : s;
}

bool PointOnSegment(const cPointR& A, const cPointR& B, const cPointR& P) {
    const cPointR l = LocalCoordinates(A, B, P);
    if (std::fabs(l.y) > 1e-9) return false;
    const double len = (B - A).Length();
    // Along the segment the tolerance is relative to its length; across it, 1e-9 is absolute.
    return std::fabs(l.x) < 1e-9 || (-1e-9 * len <= l.x && l.x <= (1.0 + 1e-9) * len);
}

bool PointOnSegmentAbs(const cPointR& A, const cPointR& B, const cPointR& P) {
    if (A.Coincides(B)) return false;
    cPointR l = LocalCoordinates(A, B, P);
    const double len = (B - A).Length();
    // Snapping near-end values to the exact ends keeps points that rounding puts just outside.
    if (std::fabs(l.x) < 1e-10) l.x = 0.0;
    if (std::fabs(l.x - len) < 1e-10) l.x = len;
    return l.x >= 0.0 && l.x <= len && std::fabs(l.y) < 1e-6;
}

void ParallelSegment(const cPointR& A, const cPointR& B, double d, cPointR& P1, cPointR& P2) {
    const cPointR u = (B - A).UnitVector();
    const cPointR n(-u.y, u.x);
    P1 = A + n * d;
    P2 = B + n * d;
}

double MaxPointCoord(const cPointR* points, int n, int axis) {
    double m = -1e20;
    for (int i = 0; i < n; ++i) m = std::max(m, axis == 0 ? points[i].x : points[i].y);
    return m;
}

double MinPointCoord(const cPointR* points, int n, int axis) {
    double m = 1e20;
    for (int i = 0; i < n; ++i) m = std::min(m, axis == 0 ? points[i].x : points[i].y);
    return m;
}

void SortPointsXY(cPointR* points, int n, int axis) {
    if (!points || n < 2) return;
    auto cmp = axis == 0 ? ComparePointRByXY : ComparePointRByYX;
    // The three-way comparator becomes the strict ordering std::sort needs by testing for a
    // negative result.
    std::sort(points, points + n, [cmp](const cPointR& a, const cPointR& b) { return cmp(&a, &b) < 0; });
}

void SortPointsByCoord(cPointR* points, int n, int axis) {
    if (!points || n < 2) return;
    auto cmp = axis == 0 ? ComparePointRByX : ComparePointRByY;
    std::sort(points, points + n, [cmp](const cPointR& a, const cPointR& b) { return cmp(&a, &b) < 0; });
}

int FindPointInArray(int n, const cPointR* points, const cPointR& P) {
    // Linear scan: the first point within 1e-6 wins, even when a later one is closer.
    for (int i = 0; i < n; ++i)
        if ((points[i] - P).Length() < 1e-6) return i;
    return -1;
}

int FindPointIndex(const cPointR& P, int n, const cPointR* points) { return FindPointInArray(n, points, P); }

int RemoveDuplicatePoints(cPointR* points, int n, double* values) {
    bool removed = true;
    while (removed) {
        removed = false;
        // Every pair is compared, not only neighbours. After each removal the scan restarts from
        // the beginning.
        for (int r = 0; r < n && !removed; ++r) {
            for (int j = r + 1; j < n; ++j) {
                if ((points[j] - points[r]).Length() >= 1e-5) continue;
                const double vr = values ? values[r] : 0.0;
                // The earlier point r is dropped, so the later one, now at index j - 1, survives.
                // For example, points (0,0), (5,5), (0,1e-6) with values 7, 1, 3 end as (5,5),
                // (0,1e-6) with values 1, 3 = min(3, 7).
                std::copy(points + r + 1, points + n, points + r);
                if (values) {
                    std::copy(values + r + 1, values + n, values + r);
                    values[j - 1] = std::min(values[j - 1], vr);
                }
                --n;
                removed = true;
                break;
            }
        }
    }
    return n;
}

int RemoveCloseNeighbours(cPointR* points, int n, int kind, double tol, int* ints) {
    int s = 0;
    bool removed = true;
    while (removed) {
        removed = false;
        for (int i = s; i + 1 < n; ++i) {
            const cPointR d = points[i + 1] - points[i];
            // Any kind other than 0 or 1 compares by distance. Only adjacent pairs are tested.
            const bool close = kind == 0 ? std::fabs(d.x) < tol : kind == 1 ? std::fabs(d.y) < tol : d.Length() < tol;
            if (!close) continue;
            std::copy(points + i + 1, points + n, points + i);
            if (ints) std::copy(ints + i + 1, ints + n, ints + i);
            --n;
            // Point i + 1 survives at index i. The next pass starts at i, so pairs before i are
            // not compared again.
            s = i;
            removed = true;
            break;
        }
    }
    return n;
}

bool LineIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      cPointR& P) {
    // Each line is written as a x + b y = c and solved by Cramer's rule. For (0,0)-(2,2) against
    // (0,2)-(2,0): det = -8, c1 = 0, c2 = -4, so P = (-8 / -8, -8 / -8) = (1, 1). The 1e-6 limit
    // is absolute, so it depends on the segment lengths.
    const double a1 = y2 - y1, b1 = x1 - x2;
    const double a2 = y4 - y3, b2 = x3 - x4;
    const double det = a1 * b2 - a2 * b1;
    if (std::fabs(det) < 1e-6) return false;
    const double c1 = a1 * x1 + b1 * y1;
    const double c2 = a2 * x3 + b2 * y3;
    P.x = (b2 * c1 - b1 * c2) / det;
    P.y = (a1 * c2 - a2 * c1) / det;
    return true;
}

int SegmentIntersection(const cPointR& P1, const cPointR& P2, const cPointR& P3, const cPointR& P4, cPointR& X) {
    if (!LineIntersection(P1.x, P1.y, P2.x, P2.y, P3.x, P3.y, P4.x, P4.y, X)) return INTERSEZ_PARALLELE;
    int c = 0;
    const double L = (P2 - P1).Length();
    // Cheap rejection: a point on the first segment lies within L of both ends.
    if ((X - P1).Length() < L || (X - P2).Length() < L) {
        double a = LocalCoordinates(P1, P2, X).x;
        if (std::fabs(a) < 1e-9) a = 0.0;
        if (a >= 0.0 && RoundValue(1000.0 * a) <= RoundValue(1000.0 * L)) c |= INTERSEZ_PRIMO;
    }
    const double L2 = (P4 - P3).Length();
    const double d3 = (X - P3).Length(), d4 = (X - P4).Length();
    // d3 + d4 equals L2 only for X on the segment. At the midpoint the scaled sum is 100000000 and
    // passes; 0.1 L2 beyond an end it is 120000000 and fails.
    if (d3 / L2 <= 2.0 && d4 / L2 <= 2.0 && RoundToInt((d3 + d4) * 1e8 / L2, 1.0) <= 100000000) c |= INTERSEZ_SECONDO;
    return c;
}

int LinePolygonCrossings(const cPointR& A, const cPointR& B, const cPointR* polygon, int n, cPointR* points,
                         int* edges, int mode) {
    int k = 0;
    auto record = [&](const cPointR& p, int e) {
        if (points) points[k] = p;
        if (edges) edges[k] = e;
        ++k;
    };
    for (int j = 0; j < n; ++j) {
        const cPointR& V = polygon[j];
        const cPointR& W = Vertex(polygon, n, j + 1);
        const int jn = (j + 1) % n;
        // Ends of A B within 1e-5 of an edge's vertex are recorded as that vertex, B tested before
        // A. A vertex found as W takes the next edge's index, so a shared vertex can appear twice
        // with the same index. Each edge records at most one entry, so k <= n.
        if ((B - V).Length() < 1e-5) record(V, j);
        else if ((B - W).Length() < 1e-5) record(W, jn);
        else if ((A - V).Length() < 1e-5) record(V, j);
        else if ((A - W).Length() < 1e-5) record(W, jn);
        else {
            cPointR X;
            const int c = SegmentIntersection(A, B, V, W, X);
            // Mode 0 needs X only on the edge (line A B is unbounded); any other mode needs it on
            // both segments.
            if (mode == 0 ? (c & INTERSEZ_SECONDO) != 0 : c == INTERSEZ_ENTRAMBI) record(X, j);
        }
    }
    return k;
}

bool ChordInPolygon(const cPointR& A, const cPointR& B, const cPointR* polygon, int n, cPointR& E1, cPointR& E2,
                    int* edge1, int* edge2, int mode, int merge) {
    if (edge1) *edge1 = -1;
    if (edge2) *edge2 = -1;
    if (!polygon || n <= 0) return false;
    std::vector<cPointR> pts(static_cast<size_t>(2 * n));
    std::vector<int> edg(static_cast<size_t>(2 * n));
    int k = LinePolygonCrossings(A, B, polygon, n, pts.data(), edg.data(), mode);
    if (k < 2) return false;

    // Along the line A -> B; each crossing keeps its edge.
    std::vector<int> order(static_cast<size_t>(k));
    std::iota(order.begin(), order.end(), 0);
    std::vector<double> along(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) along[static_cast<size_t>(i)] = LocalCoordinates(A, B, pts[static_cast<size_t>(i)]).x;
    // The stable sort keeps duplicate crossings, such as a shared vertex recorded twice, in edge
    // order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return along[static_cast<size_t>(a)] < along[static_cast<size_t>(b)]; });
    std::vector<cPointR> sp(static_cast<size_t>(k));
    std::vector<int> se(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) {
        sp[static_cast<size_t>(i)] = pts[static_cast<size_t>(order[static_cast<size_t>(i)])];
        se[static_cast<size_t>(i)] = edg[static_cast<size_t>(order[static_cast<size_t>(i)])];
    }
    // Merging drops the earlier of any neighbours closer than 0.001, together with its edge.
    if (merge) k = RemoveCloseNeighbours(sp.data(), k, 2, 0.001, se.data());

    TQzRegionR region(polygon, n);
    int found = -1;
    // The first pair of consecutive crossings whose midpoint the region reports inside gives the
    // stretch.
    for (int i = 0; i + 1 < k; ++i) {
        const cPointR m = MidPoint(sp[static_cast<size_t>(i)], sp[static_cast<size_t>(i + 1)]);
        if (region.IsInside(m.x, m.y, 1)) {
            found = i;
            break;
        }
    }
    if (found < 0) return false;

    // Mode 1 returns the whole span from the first to the last crossing with their recorded edges,
    // once any inside stretch exists.
    if (mode == 1) {
        E1 = sp.front();
        E2 = sp[static_cast<size_t>(k - 1)];
        if (edge1) *edge1 = se.front();
        if (edge2) *edge2 = se[static_cast<size_t>(k - 1)];
        return true;
    }
    E1 = sp[static_cast<size_t>(found)];
    E2 = sp[static_cast<size_t>(found + 1)];
    // The ends are matched to edges again, taking the lowest-indexed edge that holds them, or -1
    // when none is within tolerance.
    auto edgeOf = [&](const cPointR& E) {
        for (int j = 0; j < n; ++j)
            if (PointOnSegmentAbs(polygon[j], Vertex(polygon, n, j + 1), E)) return j;
        return -1;
    };
    if (edge1) *edge1 = edgeOf(E1);
    if (edge2) *edge2 = edgeOf(E2);
    return true;
}

int NearestPolygonEdge(const cPointR* polygon, int n, const cPointR& P, double* distance) {
    double best = 1e20;
    int result = -1;
    for (int j = 0; j < n; ++j) {
        const cPointR& V = polygon[j];
        const cPointR& W = Vertex(polygon, n, j + 1);
        if (V.Coincides(W)) continue;
        const cPointR l = LocalCoordinates(V, W, P);
        // Degenerate edges, and edges whose foot of the perpendicular falls outside them, are
        // skipped; ties keep the earlier edge.
        if (l.x < 0.0 || l.x > (W - V).Length()) continue;
        if (std::fabs(l.y) < best) {
            best = std::fabs(l.y);
            result = j;
        }
    }
    if (distance) *distance = best;
    return result;
}

double PolygonAreaCentroid(const cPointR* points, int n, cPointR* centroid) {
    double a = 0.0, cx = 0.0, cy = 0.0;
    for (int i = 0; i < n; ++i) {
        const cPointR& V = points[i];
        const cPointR& W = Vertex(points, n, i + 1);
        // Shoelace term. For the unit square (0,0), (1,0), (1,1), (0,1), the terms 0, 1, 1, 0 give
        // area 1 and sums cx = cy = 3, so the centroid is (3 / 6, 3 / 6) = (0.5, 0.5).
        const double c = V.x * W.y - W.x * V.y;
        a += c;
        cx += c * (V.x + W.x);
        cy += c * (V.y + W.y);
    }
    a /= 2.0;
    if (centroid) *centroid = a == 0.0 ? cPointR(0, 0) : cPointR(cx / (6.0 * a), cy / (6.0 * a));
    return a;
}

int ClipPolygonLeft(int n, const cPointR* polygon, const cPointR& A, const cPointR& B, cPointR* out) {
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const cPointR& V = polygon[i];
        const cPointR& W = Vertex(polygon, n, i + 1);
        const double si = SideOfLine(A, B, V), sn = SideOfLine(A, B, W);
        // Points on or left of the line are kept. A crossing is added only where an edge strictly
        // changes side, so each edge adds at most two points.
        if (si >= 0.0) out[k++] = V;
        if ((si > 0.0 && sn < 0.0) || (si < 0.0 && sn > 0.0)) {
            cPointR X;
            // Only the crossing point is used; its class is ignored, because the two ends lie on
            // opposite sides.
            SegmentIntersection(A, B, V, W, X);
            out[k++] = X;
        }
    }
    return k;
}

double AreaLeftOfLine(int n, const cPointR* polygon, const cPointR& A, const cPointR& B, cPointR* centroid) {
    if (n <= 0) {
        if (centroid) *centroid = cPointR(0, 0);
        return 0.0;
    }
    std::vector<cPointR> work(static_cast<size_t>(2 * n));
    // With the unit square and the line (0.5, -1) to (0.5, 2), the clip gives (0,0), (0.5,0),
    // (0.5,1), (0,1), with area 0.5.
    const int k = ClipPolygonLeft(n, polygon, A, B, work.data());
    return PolygonAreaCentroid(work.data(), k, centroid);
}

double PolygonMomentIntegrals(const cPointR* points, int n, IntegraliPoligono* out) {
    IntegraliPoligono s;
    double a = 0.0;
    for (int i = 0; i < n; ++i) {
        const cPointR& V = points[i];
        const cPointR& W = Vertex(points, n, i + 1);
        const double c = V.x * W.y - W.x * V.y;
        a += c;
        s.x += c * (V.x + W.x);
        s.y += c * (V.y + W.y);
        // (V + W)^2 - V W is V^2 + V W + W^2, the closed form of Green's theorem for x^2. The unit
        // square gives (3 + 1) / 12 = 1/3.
        s.xx += c * ((V.x + W.x) * (V.x + W.x) - V.x * W.x);
        s.yy += c * ((V.y + W.y) * (V.y + W.y) - V.y * W.y);
        s.xy += c * ((V.x + W.x) * (V.y + W.y) + V.x * V.y + W.x * W.y);
        s.xxx += c * (V.x + W.x) * (V.x * V.x + W.x * W.x);
        s.yyy += c * (V.y + W.y) * (V.y * V.y + W.y * W.y);
        s.xyy += c * (V.y * V.y * (3 * V.x + W.x) + W.y * W.y * (3 * W.x + V.x) + 2 * V.y * W.y * (V.x + W.x));
        s.xxy += c * (V.x * V.x * (3 * V.y + W.y) + W.x * W.x * (3 * W.y + V.y) + 2 * V.x * W.x * (V.y + W.y));
    }
    if (out) {
        out->x = s.x / 6.0;
        out->y = s.y / 6.0;
        out->xx = s.xx / 12.0;
        out->yy = s.yy / 12.0;
        out->xy = s.xy / 24.0;
        out->xxx = s.xxx / 20.0;
        out->yyy = s.yyy / 20.0;
        out->xyy = s.xyy / 60.0;
        out->xxy = s.xxy / 60.0;
    }
    return a / 2.0;
}

// Resetting rec first leaves areaFerri and the reserved fields at 0.
void ProprietaPoligoni(PROPRIETA_SEZIONE& rec, int m, const cPointR* const* polygons, const int* counts) {
    rec = PROPRIETA_SEZIONE{};
    if (!polygons || !counts || m <= 0) return;
    auto edges = [&](auto&& f) {
        for (int k = 0; k < m; ++k) {
            const cPointR* p = polygons[k];
            const int n = counts[k];
            // Null or empty polygons are skipped. Holes taken clockwise give negative terms and so
            // subtract.
            if (!p || n <= 0) continue;
            for (int i = 0; i < n; ++i) f(p[i], Vertex(p, n, i + 1));
        }
    };
    double a = 0.0, sx = 0.0, sy = 0.0;
    edges([&](const cPointR& V, const cPointR& W) {
        const double c = V.x * W.y - W.x * V.y;
        a += c;
        sx += c * (V.x + W.x);
        sy += c * (V.y + W.y);
    });
    rec.area = a / 2.0;
    rec.intX = sx / 6.0;
    rec.intY = sy / 6.0;
    if (std::fabs(rec.area) > 1e-5) {
        rec.xg = rec.intX / rec.area;
        rec.yg = rec.intY / rec.area;
    }
    const cPointR g(rec.xg, rec.yg);
    double jxx = 0.0, jyy = 0.0, jxy = 0.0;
    edges([&](const cPointR& V0, const cPointR& W0) {
        // Shifting every vertex by the centroid makes the second pass integrate about the centroid
        // directly. With the centroid left at (0, 0), these moments are about the origin.
        const cPointR V = V0 - g, W = W0 - g;
        const double c = V.x * W.y - W.x * V.y;
        jxx += c * ((V.x + W.x) * (V.x + W.x) - V.x * W.x);
        jyy += c * ((V.y + W.y) * (V.y + W.y) - V.y * W.y);
        jxy += c * ((V.x + W.x) * (V.y + W.y) + V.x * V.y + W.x * W.y);
    });
    rec.intXX = jxx / 12.0;
    rec.intYY = jyy / 12.0;
    rec.intXY = jxy / 24.0;
}

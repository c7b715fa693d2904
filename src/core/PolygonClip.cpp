// cPoligono: crossings with lines, clipping, offsets, cleanup, hatching and
// the corner treatment.
#include <algorithm>
#include <cmath>

#include "core/PlaneGeometry.h"
#include "core/Utility.h"
#include "core/Polygon.h"

namespace {

// The largest distance from p to the two corners of a box.
double FarCorner(cPointR p, cPointR lo, cPointR hi) { return std::max((p - lo).Length(), (p - hi).Length()); }

} // namespace

// Collects the points where segment p1-p2 crosses the polygon's edges. With open set, the closing
// edge from the last vertex back to the first is skipped. The points are then ordered along the
// segment and duplicates are dropped. The return value is their count, and the points are moved
// into crossings when it is given.
int cPoligono::LineCrossings(cPointR p1, cPointR p2, std::vector<cPointR>* crossings, int open) const {
    std::vector<cPointR> x;
    const int n = GetCount();
    const int last = n - 1 - (open ? 1 : 0);
    for (int i = 0; i <= last; ++i) {
        const cPointR a = v_[static_cast<size_t>(i)];
        const cPointR b = v_[static_cast<size_t>((i + 1) % n)];
        // When either end of the query segment sits on vertex a (within 1e-5), a itself is
        // recorded and edge a-b is not intersected. Only a return of 3 from SegmentIntersection
        // adds a computed crossing.
        if ((p2 - a).Length() < 1e-5) {
            x.push_back(a);
        } else if ((p1 - a).Length() < 1e-5) {
            x.push_back(a);
        } else {
            cPointR c;
            if (SegmentIntersection(p1, p2, a, b, c) == 3) x.push_back(c);
        }
    }
    int count = static_cast<int>(x.size());
    if (count >= 2) {
        // The sort axis is the one along which the segment changes more. For example, p1 = (0,0)
        // and p2 = (10,3) give |dx| = 10 >= |dy| = 3, so mode 0 is used; ties also pick mode 0.
        const bool byX = std::fabs(p2.x - p1.x) >= std::fabs(p2.y - p1.y);
        SortPointsXY(x.data(), count, byX ? 0 : 1);
        // A segment passing through a vertex shared by two edges can yield the same point twice.
        // The count returned by RemoveDuplicatePoints trims the vector.
        count = RemoveDuplicatePoints(x.data(), count, nullptr);
        x.resize(static_cast<size_t>(count));
    }
    if (count >= 2 && !p1.Coincides(p2)) {
        const cPointR d = x[1] - x[0];
        // If the first two sorted points step against p1→p2, the whole list is reversed so it runs
        // from p1's side. For p1 = (10,0), p2 = (0,0) and a sorted (2,0),(8,0), d = (6,0) dots
        // (-1,0) negatively, so the order becomes (8,0),(2,0).
        if (d.SquaredLength() > 0 && d.UnitVector().Dot((p2 - p1).UnitVector()) < 0)
            std::reverse(x.begin(), x.end());
    }
    if (crossings) *crossings = std::move(x);
    return count;
}

// The line through p1 and p2 is stretched by 100 bounding-box sizes each way so it spans the whole
// polygon. first and last receive the outermost crossings; they are left untouched when the count
// is 0. An empty polygon or coinciding points return 0.
int cPoligono::LineChord(cPointR p1, cPointR p2, cPointR* first, cPointR* last) const {
    if (v_.empty() || p1.Coincides(p2)) return 0;
    const cPointR u = (p2 - p1).UnitVector();
    const double L = 100.0 * BoundingBox().Length();
    std::vector<cPointR> x;
    const int count = LineCrossings(p1 - u * L, p2 + u * L, &x, 0);
    if (count >= 1) {
        if (first) *first = x.front();
        if (last) *last = x.back();
    }
    return count;
}

// Returns the pieces of p1-p2 that lie inside the polygon, and their number in count. With line
// set, the infinite line through the points is clipped instead of the segment.
std::vector<cSegmento> cPoligono::ClipLine(cPointR p1, cPointR p2, int* count, int line) const {
    if (count) *count = 0;
    std::vector<cSegmento> pieces;
    if (v_.empty()) return pieces;
    if (line) {
        if (p1.Coincides(p2)) return pieces;
        cPointR lo, hi;
        const double diag = BoundingBox(&lo, &hi).Length();
        // Any point of the box lies within dist(p1, lo) + diag <= 2 * reach of p1, and likewise
        // for p2. Moving the ends out by 2 * reach therefore puts both beyond the polygon.
        const double reach = std::max({diag, FarCorner(p1, lo, hi), FarCorner(p2, lo, hi)});
        const cPointR u = (p2 - p1).UnitVector();
        p1 -= u * (2.0 * reach);
        p2 += u * (2.0 * reach);
    }
    std::vector<cPointR> x;
    LineCrossings(p1, p2, &x, 0);
    if (!line) {
        bool added = false;
        // For a bare segment, ends that lie inside bound the first and last pieces. They go at the
        // front and back because the crossings already run from p1 to p2. An end on the boundary
        // that is also a crossing is removed again as a repeat.
        if (IsInside(p1, 1)) {
            x.insert(x.begin(), p1);
            added = true;
        }
        if (IsInside(p2, 1)) {
            x.push_back(p2);
            added = true;
        }
        if (added) x.resize(static_cast<size_t>(RemoveDuplicatePoints(x.data(), static_cast<int>(x.size()), nullptr)));
    }
    for (size_t k = 0; k + 1 < x.size(); ++k) {
        // Consecutive points bound spans that are wholly inside or wholly outside. The midpoint
        // decides which, which also covers a line that only touches a vertex.
        if (IsInside(MidPoint(x[k], x[k + 1]), 1)) {
            pieces.emplace_back(x[k], x[k + 1]);
            if (count) ++*count;
        }
    }
    return pieces;
}

// Half-plane clip. Vertices whose side value for a→b is >= 0 are kept in order, and a crossing
// point is added wherever an edge changes side strictly. other receives the opposite half by
// running the same pass with the line reversed. Vertices within 1e-8 of the line count as on it
// and go to both halves.
cPoligono cPoligono::CutByLine(cPointR a, cPointR b, cPoligono* other) const {
    cPoligono result;
    if (other) other->Clear();
    // A line needs two distinct points.
    if (v_.empty() || a.Coincides(b)) return result;
    const int n = GetCount();
    auto pass = [&](cPointR la, cPointR lb, cPoligono& out) {
        auto side = [&](const cPointR& p) {
            const double s = ::SideOfLine(la, lb, p);
            return std::fabs(s) < 1e-8 ? 0.0 : s;
        };
        for (int i = 0; i < n; ++i) {
            const cPointR vi = v_[static_cast<size_t>(i)];
            const cPointR vj = v_[static_cast<size_t>((i + 1) % n)];
            const double si = side(vi);
            const double sj = side(vj);
            if (si >= 0) out.AddVertex(vi, 1);
            // Only strictly opposite signs add a crossing. An edge ending on the line adds no
            // extra point, because that end vertex is itself kept with side 0.
            if (si * sj < 0) {
                cPointR x;
                SegmentIntersection(vi, vj, la, lb, x);
                out.AddVertex(x, 1);
            }
        }
    };
    pass(a, b, result);
    if (other) pass(b, a, *other);
    return result;
}

// First the half at a-b is kept. A second cut, with the direction reversed, follows the parallel
// line shifted by d opposite to UnitNormal, so a band d wide remains. Cleanup may leave fewer than
// 3 vertices, which gives an empty polygon.
cPoligono cPoligono::ClipToStrip(cPointR a, cPointR b, double d) const {
    cPoligono left = CutByLine(a, b);
    if (left.IsEmpty()) return cPoligono();
    const cPointR n = (b - a).UnitNormal();
    const cPointR a2 = a - n * d;
    const cPointR b2 = b - n * d;
    cPoligono strip = left.CutByLine(b2, a2);
    strip.RemoveReversals();
    if (strip.GetCount() < 3) return cPoligono();
    return strip;
}

// Finds the largest and smallest side values of the vertices relative to a→b. It returns 0 when
// they straddle the line or all lie on it, 1 when none is negative, and -1 otherwise. For an empty
// polygon or a == b, the sentinels -1e20 and 1e20 are reported, and their negative product returns
// 0.
int cPoligono::SideOfLine(cPointR a, cPointR b, double* largest, double* smallest) const {
    double hi = -1e20, lo = 1e20;
    if (!a.Coincides(b)) {
        for (const cPointR& p : v_) {
            const double s = ::SideOfLine(a, b, p);
            hi = std::max(hi, s);
            lo = std::min(lo, s);
        }
    }
    if (largest) *largest = hi;
    if (smallest) *smallest = lo;
    if (hi * lo < 0) return 0;
    if (hi == 0 && lo == 0) return 0; // every vertex on the line
    if (lo >= 0) return 1;
    return -1;
}

// Moves every edge by d and takes each new vertex as the intersection of the moved previous and
// current edges. The corner settings are copied. d == 0 returns the polygon unchanged, and fewer
// than 3 distinct vertices give an empty result.
cPoligono cPoligono::Offset(double d) const {
    if (d == 0.0) return *this;
    cPoligono result;
    result.cornerType = cornerType;
    result.reentrantOnly = reentrantOnly;
    result.cornerSize = cornerSize;
    // Edges of no length have no direction to move along: consecutive
    // coinciding vertices count once.
    std::vector<cPointR> w;
    for (const cPointR& p : v_)
        if (w.empty() || !w.back().Coincides(p)) w.push_back(p);
    while (w.size() > 1 && w.back().Coincides(w.front())) w.pop_back();
    const size_t n = w.size();
    if (n < 3) return result;
    for (size_t k = 0; k < n; ++k) {
        cSegmento prev(w[(k + n - 1) % n], w[k]);
        cSegmento cur(w[k], w[(k + 1) % n]);
        prev.Offset(d);
        cur.Offset(d);
        cPointR x = prev.Intersect(cur);
        // An intersection farther than 1e10 from the origin, as nearly parallel edges produce, is
        // replaced by the end of the moved previous edge.
        if (x.Length() > 1e10) x = prev.end;
        result.AddVertex(x, 1);
    }
    return result;
}

// Returns true when any vertex was removed; the spare storage is released.
bool cPoligono::RemoveDuplicates() {
    const int before = GetCount();
    if (before == 0) return false;
    const int after = RemoveDuplicatePoints(v_.data(), before, nullptr);
    v_.resize(static_cast<size_t>(after));
    v_.shrink_to_fit();
    return after != before;
}

// Deletes the middle vertex wherever the path turns exactly back on itself. Only a dot product of
// exactly -1.0 counts, so near-reversals stay. Duplicates go first so that no edge has zero
// length.
void cPoligono::RemoveReversals() {
    RemoveDuplicates();
    if (GetCount() < 3) return;
    for (int i = 0; i < GetCount() && GetCount() >= 3; ++i) {
        const int n = GetCount();
        const cPointR a = v_[static_cast<size_t>(i)];
        const cPointR b = v_[static_cast<size_t>((i + 1) % n)];
        const cPointR c = v_[static_cast<size_t>((i + 2) % n)];
        if ((b - a).UnitVector().Dot((c - b).UnitVector()) == -1.0) DeleteVertex((i + 1) % n);
    }
}

// Walks the vertex triples vi, vj, vk. If vk returns to vi (within 1e-5), vj is the tip of a spike
// and is deleted. If vj lies on segment vi-vk, it adds nothing and is deleted, and the same i is
// tested again. Each pass either deletes or advances, so the loop ends. A two-vertex polygon has
// vk = vi, so vertex 1 is deleted.
void cPoligono::RemoveSpikes() {
    bool removedOnSegment = false;
    int i = 0;
    while (i < GetCount()) {
        const int n = GetCount();
        const int j = (i + 1) % n;
        const int k = (i + 2) % n;
        const cPointR vi = v_[static_cast<size_t>(i)];
        const cPointR vj = v_[static_cast<size_t>(j)];
        const cPointR vk = v_[static_cast<size_t>(k)];
        const double D = (vk - vi).Length();
        if (D < 1e-5) {
            DeleteVertex(j);
            ++i;
            continue;
        }
        // local.x is used as the distance along vi→vk (t = local.x / D must lie in 0..1), and
        // local.y as the offset across it.
        const cPointR local = LocalCoordinates(vi, vk, vj);
        const double t = local.x / D;
        if (t >= 0 && t <= 1 && std::fabs(local.y) < 1e-6) {
            DeleteVertex(j);
            removedOnSegment = true;
            continue; // the same i again
        }
        ++i;
    }
    if (removedOnSegment) v_.shrink_to_fit();
}

// Returns true only if RemoveDuplicates removed something; spike removal does not affect the
// result.
bool cPoligono::Simplify() {
    RemoveSpikes();
    return RemoveDuplicates();
}

// Draws hatch lines in x for mode 1 or 3 and in y for mode 2 or 3. They are spaced by the bounding
// box divided by n / 2 - 1; for example, n = 10 gives parts = 4. From start, lines step both ways
// by one step each, and the line through start itself is never drawn.
void cPoligono::Hatch(DrawDevice& dev, double scale, int mode, int n, cPointR start, const QzPen* pen,
                      cPointR offset) const {
    if (v_.empty()) return;
    if (pen) dev.SetPenObj(*pen);
    const double parts = n / 2.0 - 1.0;
    if (parts <= 0) return; // no step to hatch with
    cPointR lo, hi;
    const cPointR step = BoundingBox(&lo, &hi) / parts;
    for (int dir = 0; dir < 2; ++dir) {
        const bool xLines = dir == 0;
        if (xLines ? !(mode == 1 || mode == 3) : !(mode == 2 || mode == 3)) continue;
        const cPointR along = xLines ? cPointR(1, 0) : cPointR(0, 1);
        const cPointR move = xLines ? cPointR(0, step.y) : cPointR(step.x, 0);
        for (int sense = 1; sense >= -1; sense -= 2) {
            cPointR p = start;
            for (int l = 0; l <= n - 2; ++l) {
                if (l > 0) {
                    cPointR first, last;
                    // A line missing the polygon ends that direction. Otherwise its chord is
                    // clipped so only inside pieces are drawn, shifted by offset.
                    if (LineChord(p, p + along, &first, &last) < 2) break;
                    for (const cSegmento& s : ClipLine(first, last, nullptr, 1))
                        dev.LineR(s.start + offset, s.end + offset, scale);
                }
                p += move * sense;
                const double c = xLines ? p.y : p.x;
                // Stops once the moving coordinate passes the box's top or right when moving
                // forward, or its bottom or left when moving back.
                if (sense > 0 ? c > (xLines ? hi.y : hi.x) : c < (xLines ? lo.y : lo.x)) break;
            }
        }
    }
}

bool cPoligono::IsReentrant(int i) const {
    const cPointR v = v_[static_cast<size_t>(i)];
    const cPointR in = v - PrevVertex(i);
    const cPointR out = NextVertex(i) - v;
    if (in.SquaredLength() == 0 || out.SquaredLength() == 0) return false;
    // A zero-length edge gives false. The cross product of unit directions goes through RoundToInt
    // with 1e7, so vertices that are almost straight are not counted as reentrant.
    return RoundToInt(in.UnitVector().Cross(out.UnitVector()), 1e7) < 0;
}

// The returned copy has cornerType 0, so asking it for corners again changes nothing. Type 1
// rounds the corners with 9 points per arc; any other non-zero type chamfers every corner.
cPoligono cPoligono::CornerCopy() const {
    cPoligono copy(*this);
    copy.cornerType = 0;
    copy.cornerSize = 0.0;
    if (cornerType == 0 || cornerSize == 0.0) return copy;
    if (cornerType == 1)
        copy.FilletCorners(cornerSize, reentrantOnly, 9);
    else
        copy.ChamferCorners(cornerSize, reentrantOnly, -1);
    return copy;
}

void cPoligono::FilletCorners(double radius, int reentrantOnlyFlag, int pointsPerArc) {
    if (GetCount() < 3 || !(radius > 0.0)) return;
    const int k = std::max(pointsPerArc, 2);
    // The snapshot keeps loop indices and neighbours on the original vertices while this polygon
    // gains points.
    const cPoligono src(*this);
    const double tol = 1e-8;
    for (int i = 0; i < src.GetCount(); ++i) {
        if (reentrantOnlyFlag && !src.IsReentrant(i)) continue;
        const cPointR V = src.v_[static_cast<size_t>(i)];
        const cPointR P = src.PrevVertex(i);
        const cPointR N = src.NextVertex(i);
        // A corner is skipped when either edge is shorter than radius.
        if ((V - P).Length() < radius || (N - V).Length() < radius) continue;
        const cPointR din = (V - P).UnitVector();
        const cPointR dout = (N - V).UnitVector();
        const cPointR B = V - din * radius;
        const cPointR I = V + dout * radius;
        // Perpendiculars towards the left of each edge.
        const cPointR nin = din.UnitNormal() * -1.0;
        const cPointR nout = dout.UnitNormal() * -1.0;
        cPointR C;
        // A straight vertex has no corner to round.
        if (SegmentIntersection(B, B + nin, I, I + nout, C) == 0) continue;
        const cPointR chord = I - B;
        for (int j = 0; j < k; ++j) {
            const cPointR q = B + chord * (static_cast<double>(j) / (k - 1));
            const cPointR ray = q - C;
            const cPointR onArc = ray.SquaredLength() > 0 ? C + ray.UnitVector() * radius : q;
            InsertOnEdge(onArc, nullptr, nullptr, 0);
        }
        // The original corner vertex is removed; the new points replace it.
        RemoveNearestVertex(V, &tol);
    }
}

// Puts a point size along each edge from the corner and drops the corner only when both points
// fit. An edge not longer than size leaves the corner in place. corner = -1 treats every vertex;
// any other value treats only that index. For V = (0,0), P = (-5,0), N = (0,5) and size 1, the
// points are (-1,0) and (0,1), and V is removed.
void cPoligono::ChamferCorners(double size, int reentrantOnlyFlag, int corner) {
    // A chamfer of no length would only drop the corner vertices.
    if (GetCount() < 3 || !(size > 0.0)) return;
    const cPoligono src(*this);
    const double tol = 1e-8;
    for (int i = 0; i < src.GetCount(); ++i) {
        if (reentrantOnlyFlag && !src.IsReentrant(i)) continue;
        if (corner != -1 && corner != i) continue;
        const cPointR V = src.v_[static_cast<size_t>(i)];
        const cPointR P = src.PrevVertex(i);
        const cPointR N = src.NextVertex(i);
        bool both = true;
        if ((N - V).Length() > size)
            InsertOnEdge(V + (N - V).UnitVector() * size, nullptr, nullptr, 0);
        else
            both = false;
        if ((V - P).Length() > size)
            InsertOnEdge(V - (V - P).UnitVector() * size, nullptr, nullptr, 0);
        else
            both = false;
        if (both) RemoveNearestVertex(V, &tol);
    }
}

/*
 * Builds cPoligono outlines (copied points, regular polygons, rectangles, ellipses and arcs) and
 * provides wrap-around vertex navigation, editing, shoelace measures and drawing. Vertices live in
 * v_, with optional per-vertex attributes in attr_; Reverse keeps attr_ aligned only when its size
 * equals the vertex count. Area, Inertia and Draw check the corner treatment first and, when one
 * is set, work on CornerCopy instead. The point-array constructor, and AddVertex when it closes an
 * outline, call Area and Reverse to turn a clockwise outline counter-clockwise.
 */
#include "core/Polygon.h"

#include <algorithm>
#include <cmath>

#include "core/PlaneGeometry.h"
#include "core/Utility.h"
#include "core/Region.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
} // namespace

cPoligono::cPoligono(int n) {
    if (n > 0) v_.reserve(static_cast<size_t>(n));
}

cPoligono::cPoligono(const cPointR* points, int n) {
    // A null block or n <= 0 leaves the polygon empty. cornerType is still 0 here, so Area is the
    // plain shoelace sum.
    if (points && n > 0) v_.assign(points, points + n);
    if (Area() < 0) Reverse();
}

cPoligono::cPoligono(int n, double side, double angle) {
    if (n <= 0) return;
    v_.reserve(static_cast<size_t>(n));
    v_.push_back(cPointR(0.0, 0.0));
    if (n == 1) return;
    v_.push_back(cPointR(side * std::cos(angle), side * std::sin(angle)));
    for (int k = 2; k < n; ++k) {
        // Each later side turns by pi - (n - 2) pi / n = 2 pi / n. Example n = 4, side 1, angle 0:
        // (0,0), (1,0), then t = pi/2 gives (1,1) and t = pi gives (0,1); the minimum over
        // vertices 2..3 is 0, so nothing is shifted.
        const double t = angle + (k - 1) * (kPi - (n - 2) * kPi / n);
        v_.push_back(v_.back() + cPointR(side * std::cos(t), side * std::sin(t)));
    }
    // The shift looks at vertices 2 .. n - 1 only: with the angles in use the
    // first two never lie further left or lower.
    double minX = 1e20, minY = 1e20;
    for (int k = 2; k < n; ++k) {
        minX = std::min(minX, v_[static_cast<size_t>(k)].x);
        minY = std::min(minY, v_[static_cast<size_t>(k)].y);
    }
    // Each vertex moves by the same amount, so the shape is kept and only a negative minimum
    // causes a shift.
    for (cPointR& p : v_) {
        if (minX < 0) p.x += std::fabs(minX);
        if (minY < 0) p.y += std::fabs(minY);
    }
}

cPoligono::cPoligono(cPointR c1, cPointR c2) {
    const cPointR lo = c1.Min(c2);
    const cPointR hi = c1.Max(c2);
    // With y upwards this order runs counter-clockwise; equal coordinates give a degenerate,
    // zero-area outline.
    v_ = {lo, cPointR(hi.x, lo.y), hi, cPointR(lo.x, hi.y)};
}

cPoligono::cPoligono(cPointR p1, cPointR p2, int n, double start, double end, int close) {
    // Only an exact span of 360 counts as a full ellipse. Any other span takes about its share of
    // the n segments, and a negative count becomes 0.
    const bool full = (end - start) == 360.0;
    int m = full ? n : RoundToInt(n * (end - start) / 360.0, 1.0);
    if (full && m <= 0) return;
    if (m < 0) m = 0;
    const double a0 = start == 0.0 ? 0.0 : start * kPi / 180.0;
    const double a1 = end == 360.0 ? 2.0 * kPi : end * kPi / 180.0;
    const double step = m > 0 ? (a1 - a0) / m : 0.0;
    const cPointR c = MidPoint(p1, p2);
    const double ax = (p2.x - p1.x) / 2.0;
    const double ay = (p2.y - p1.y) / 2.0;
    // A full ellipse omits the end angle, which would repeat the start point; an arc includes both
    // ends, so it has m + 1 points.
    const int points = full ? m : m + 1;
    v_.reserve(static_cast<size_t>(points + 1));
    for (int j = 0; j < points; ++j) {
        const double t = a0 + j * step;
        // close = 1 makes AddVertex drop a point within 1e-6 of vertex 0 and fix the orientation
        // at that moment. Otherwise points are appended in angle order.
        AddVertex(c + cPointR(ax * std::cos(t), ay * std::sin(t)), 1);
    }
    // The centre closes a sector. Through AddVertex it is dropped only when it coincides with
    // vertex 0.
    if (!full && close == 1) AddVertex(c, 1);
}

cPoligono::cPoligono(const cPoligono& o) : v_(o.v_), attr_(o.attr_) { CopySettings(o); }

cPoligono& cPoligono::operator=(const cPoligono& o) {
    if (this == &o) return *this;
    // Clear releases the old storage before the vertex and attribute vectors are copied.
    Clear();
    v_ = o.v_;
    attr_ = o.attr_;
    CopySettings(o);
    return *this;
}

void cPoligono::CopySettings(const cPoligono& o) {
    cornerType = o.cornerType;
    reentrantOnly = o.reentrantOnly;
    cornerSize = o.cornerSize;
    selected = o.selected;
    secondFlag = o.secondFlag;
}

void cPoligono::Clear() {
    // Swapping with an empty vector frees the capacity as well as the elements.
    std::vector<cPointR>().swap(v_);
    std::vector<cAttributoVertice>().swap(attr_);
}

cPointR cPoligono::FirstVertex() const { return v_.empty() ? cPointR() : v_.front(); }
cPointR cPoligono::LastVertex() const { return v_.empty() ? cPointR() : v_.back(); }

cPointR cPoligono::NextVertex(int i, int* index) const {
    if (v_.empty()) {
        if (index) *index = -1;
        return cPointR();
    }
    const int n = GetCount();
    // The double modulo keeps negative indexes in range: i = -3, n = 4 gives (-2 + 4) % 4 = 2.
    int j = ((i + 1) % n + n) % n;
    if (index) *index = j;
    return v_[static_cast<size_t>(j)];
}

cPointR cPoligono::PrevVertex(int i, int* index) const {
    if (v_.empty()) {
        if (index) *index = -1;
        return cPointR();
    }
    const int n = GetCount();
    // Index 0, negative indexes and indexes past n all wrap to the last vertex. i = n gives n - 1
    // as well.
    int j = (i <= 0 || i > n) ? n - 1 : i - 1;
    if (index) *index = j;
    return v_[static_cast<size_t>(j)];
}

cSegmento cPoligono::EdgeSegment(int i) const {
    // An invalid index yields a default segment, so EdgeLength and EdgeDirection of such an index
    // are those of that segment.
    if (!Valid(i)) return cSegmento();
    return cSegmento(v_[static_cast<size_t>(i)], NextVertex(i));
}

double cPoligono::EdgeLength(int i) const { return EdgeSegment(i).Length(); }

cPointR cPoligono::EdgeDirection(int i) const { return EdgeSegment(i).Direction(); }

int cPoligono::AddVertex(cPointR p, int close) {
    // Only the distance to vertex 0 is tested; a close point near any other vertex is appended
    // normally.
    if (close && !v_.empty() && (p - v_.front()).Length() < 1e-6) {
        if (Area() < 0) Reverse();
        return 0;
    }
    v_.push_back(p);
    return GetCount();
}

int cPoligono::InsertVertex(int i, cPointR p) {
    // Out-of-range indexes are clamped, so -5 inserts at the front and count + 3 appends.
    i = std::clamp(i, 0, GetCount());
    v_.insert(v_.begin() + i, p);
    return GetCount();
}

int cPoligono::InsertOnEdge(cPointR p, int* index, const double* minDistance, int open) {
    if (index) *index = -1;
    // Returns 0 when nothing is inserted: p is already a vertex (index gives it), no edge spans p,
    // or p is closer than minDistance to an end of the edge (index gives the nearer end).
    const int found = FindVertex(p);
    if (found >= 0) {
        if (index) *index = found;
        return 0;
    }
    const int e = NearestEdge(p, nullptr, open);
    if (e < 0) return 0;
    if (minDistance) {
        int j = 0;
        const cPointR b = NextVertex(e, &j);
        const double d0 = (p - v_[static_cast<size_t>(e)]).Length();
        const double d1 = (p - b).Length();
        if (std::min(d0, d1) < *minDistance) {
            if (index) *index = d0 < d1 ? e : j;
            return 0;
        }
    }
    InsertVertex(e + 1, p);
    if (index) *index = e + 1;
    return GetCount();
}

int cPoligono::InsertProjectionOnEdge(cPointR p, double maxDistance, int open, int* index) {
    if (index) *index = -1;
    const int found = FindVertex(p);
    if (found >= 0) {
        if (index) *index = found;
        return 0;
    }
    double dist = 1e20;
    const int e = NearestEdge(p, &dist, open);
    if (e < 0 || dist > maxDistance) return 0;
    const cPointR a = v_[static_cast<size_t>(e)];
    // The new vertex lies on edge e at the distance |p - a| from its start a, measured along the
    // edge's unit direction.
    const cPointR q = a + EdgeDirection(e) * (p - a).Length();
    InsertVertex(e + 1, q);
    if (index) *index = e + 1;
    return GetCount();
}

bool cPoligono::DeleteVertex(int i) {
    if (!Valid(i)) return false;
    v_.erase(v_.begin() + i);
    // Removing the last vertex also releases the vector's storage.
    if (v_.empty()) std::vector<cPointR>().swap(v_);
    return true;
}

bool cPoligono::RemoveNearestVertex(cPointR p, const double* tolerance) {
    const int i = FindVertex(p, tolerance);
    if (i < 0) return false;
    return DeleteVertex(i);
}

int cPoligono::FindVertex(cPointR p, const double* tolerance) const {
    const double t = tolerance ? *tolerance : 1e-8;
    // Squared distances: the best starts at 1e10, so a vertex farther than
    // 1e5 is never found.
    double best = 1e10;
    int result = -1;
    for (int i = 0; i < GetCount(); ++i) {
        const double d2 = (p - v_[static_cast<size_t>(i)]).SquaredLength();
        if (d2 < t * t && d2 < best) {
            best = d2;
            result = i;
        }
    }
    return result;
}

int cPoligono::NearestEdge(cPointR p, double* distance, int open) const {
    double best = 1e20;
    int result = -1;
    // open drops the closing edge from count - 1 back to 0.
    const int last = GetCount() - 1 - (open ? 1 : 0);
    for (int i = 0; i <= last; ++i) {
        const cPointR a = v_[static_cast<size_t>(i)];
        const cPointR b = NextVertex(i);
        const double len = (b - a).Length();
        if (len == 0.0) continue;
        // local.x is compared with the edge length and |local.y| is used as the distance, so only
        // edges whose span holds p between a and b compete; zero-length edges are skipped.
        const cPointR local = LocalCoordinates(a, b, p);
        if (local.x < 0 || local.x > len) continue;
        if (std::fabs(local.y) < best) {
            best = std::fabs(local.y);
            result = i;
        }
    }
    if (distance) *distance = best;
    return result;
}

void cPoligono::Reverse() {
    const size_t n = v_.size();
    if (n < 3) return;
    // Vertex 0 stays first; n < 3 has no orientation to change.
    std::reverse(v_.begin() + 1, v_.end());
    if (attr_.size() == n) std::reverse(attr_.begin() + 1, attr_.end());
}

void cPoligono::Translate(cPointR d) {
    for (cPointR& p : v_) p += d;
}

double cPoligono::Area(cPointR* centroid, cPointR* firstMoments) const {
    if (HasCornerTreatment()) return CornerCopy().Area(centroid, firstMoments);
    double a = 0, mx = 0, my = 0;
    const size_t n = v_.size();
    for (size_t i = 0; i < n; ++i) {
        const cPointR& p = v_[i];
        const cPointR& q = v_[(i + 1) % n];
        // Shoelace terms. Unit square (0,0),(1,0),(1,1),(0,1): c = 0, 1, 1, 0, so a = 2 and the
        // area is 1; mx = 2 + 1 = 3, giving a first moment of 0.5 and a centroid x of 0.5.
        const double c = p.x * q.y - q.x * p.y;
        a += c;
        mx += c * (p.x + q.x);
        my += c * (p.y + q.y);
    }
    const double area = a / 2.0;
    if (firstMoments) *firstMoments = cPointR(mx / 6.0, my / 6.0);
    // A zero area gives the centroid (0, 0) instead of dividing by zero.
    if (centroid) *centroid = area == 0.0 ? cPointR() : cPointR(mx / 6.0, my / 6.0) / area;
    return area;
}

cPoint3D cPoligono::Inertia(cPointR* centroid, cPointR* firstMoments, const cPointR* p, int useReference) const {
    if (HasCornerTreatment()) return CornerCopy().Inertia(centroid, firstMoments, p, useReference);
    cPointR r;
    // When a centroid is asked for, it is used as r even if p is given. r becomes the reference
    // only with useReference; otherwise the integrals are about the origin.
    if (centroid) {
        Area(centroid);
        r = *centroid;
    } else if (p) {
        r = *p;
    }
    const cPointR ref = useReference ? r : cPointR();
    double ixx = 0, iyy = 0, ixy = 0, sx = 0, sy = 0;
    const size_t n = v_.size();
    for (size_t i = 0; i < n; ++i) {
        const double x1 = v_[i].x - ref.x, y1 = v_[i].y - ref.y;
        const double x2 = v_[(i + 1) % n].x - ref.x, y2 = v_[(i + 1) % n].y - ref.y;
        const double c = x1 * y2 - x2 * y1;
        ixx += c * (x1 * x1 + x1 * x2 + x2 * x2);
        iyy += c * (y1 * y1 + y1 * y2 + y2 * y2);
        ixy += c * (x1 * y2 + 2 * x1 * y1 + 2 * x2 * y2 + x2 * y1);
        sx += c * (x1 + x2);
        sy += c * (y1 + y2);
    }
    // The first moments are taken about the same reference as the integrals.
    if (firstMoments) *firstMoments = cPointR(sx / 6.0, sy / 6.0);
    return cPoint3D(ixx / 12.0, iyy / 12.0, ixy / 24.0);
}

double cPoligono::Perimeter(int k) const {
    double s = 0;
    // k = 1 leaves out the closing edge: with 4 vertices, edges 0..2 are summed.
    for (int i = 0; i <= GetCount() - 1 - k; ++i) s += EdgeLength(i);
    return s;
}

cPointR cPoligono::MinCorner() const {
    // The sentinels stay as they are for an empty polygon, so its BoundingBox is (-2e20, -2e20).
    cPointR m(1e20, 1e20);
    for (const cPointR& p : v_) m = m.Min(p);
    return m;
}

cPointR cPoligono::MaxCorner() const {
    cPointR m(-1e20, -1e20);
    for (const cPointR& p : v_) m = m.Max(p);
    return m;
}

cPointR cPoligono::BoundingBox(cPointR* min, cPointR* max) const {
    const cPointR lo = MinCorner();
    const cPointR hi = MaxCorner();
    if (min) *min = lo;
    if (max) *max = hi;
    return hi - lo;
}

bool cPoligono::IsInside(cPointR p, int borderInside, int* onBorder) const {
    if (onBorder) *onBorder = 0;
    if (v_.empty()) return false;
    // A region is built from the vertices on every call; the border rule and onBorder are decided
    // by its test.
    TQzRegionR region(v_.data(), GetCount());
    return region.IsInside(p.x, p.y, borderInside, onBorder);
}

void cPoligono::Draw(DrawDevice& dev, double scale, cPointR offset, const QzPen* pen, const QzBrush* brush) const {
    if (v_.empty()) return;
    if (HasCornerTreatment()) {
        CornerCopy().Draw(dev, scale, offset, pen, brush);
        return;
    }
    if (pen) dev.SetPenObj(*pen);
    if (brush) dev.SetBrushObj(*brush);
    const QzPen current = dev.GetPen();
    // A selected polygon is stroked in red; otherwise the current pen colour is used with its
    // style and width.
    SetPen(dev, selected ? clRed : current.color, current.style, current.width, true);
    std::vector<cPointR> pts;
    pts.reserve(v_.size());
    // Points are mapped to offset + v * scale here, so PolygonR receives a factor of 1.0.
    for (const cPointR& v : v_) pts.push_back(offset + v * scale);
    dev.PolygonR(pts.data(), GetCount(), 1.0);
    RestoreBrushPen(dev, false, true);
}

void cPoligono::DrawScaledXY(DrawDevice& dev, double sx, double sy, cPointR offset, const QzPen* pen,
                             const QzBrush* brush) const {
    // Unlike Draw, this ignores the corner treatment and the selected colour and scales x and y
    // separately.
    if (v_.empty()) return;
    if (pen) dev.SetPenObj(*pen);
    if (brush) dev.SetBrushObj(*brush);
    std::vector<cPointR> pts;
    pts.reserve(v_.size());
    for (const cPointR& v : v_) pts.push_back(offset + cPointR(sx * v.x, sy * v.y));
    dev.PolygonR(pts.data(), GetCount(), 1.0);
}

/*
 * Implements value operations on 2D and 3D points, a 3x3 matrix with determinant and inverse,
 * qsort-style comparators, and array allocators that use calloc, so their arrays are released with
 * free. LPointR wraps a vector of points: it looks points up by exact coincidence or within a
 * tolerance. On allocation failure it shows a message and returns 0 from Add and Insert. It is
 * written as a count followed by the points and read back the same way through BinaryReader.
 */
#include "core/Point.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "core/Sinks.h"

namespace {
int32_t ToLogical(double v) {
    // Rounds half up: 2.5 gives 3 and -2.5 gives -2. NaN gives 0, and values beyond the int32
    // range saturate at its limits.
    double r = std::floor(v + 0.5);
    if (std::isnan(r)) return 0;
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

// NaN makes both tests false, so it compares equal to any value.
int Order(double a, double b) { return a > b ? 1 : (a < b ? -1 : 0); }
} // namespace

// ---- cPointR ----------------------------------------------------------------

double cPointR::Length() const { return std::sqrt(x * x + y * y); }

cPointR cPointR::UnitVector() const { return *this / Length(); }

// (y, -x) is the vector turned a quarter clockwise: (1, 0) gives (0, -1).
cPointR cPointR::UnitNormal() const { return cPointR(y, -x) / Length(); }

// std::fmin and std::fmax return the other argument when one is NaN.
cPointR cPointR::Min(const cPointR& b) const { return {std::fmin(x, b.x), std::fmin(y, b.y)}; }

cPointR cPointR::Max(const cPointR& b) const { return {std::fmax(x, b.x), std::fmax(y, b.y)}; }

cPointR cPointR::Abs() const { return {std::fabs(x), std::fabs(y)}; }

// Each coordinate is scaled, then rounded and clamped by ToLogical.
TPoint cPointR::ToTPoint(double s) const { return TPoint{ToLogical(s * x), ToLogical(s * y)}; }

cPointR MakePointR(double x, double y) { return {x, y}; }
cPointR MakePointRBoth(double v) { return {v, v}; }
cPointR MakePointRFromInt(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }
cPointR MakePointRFrom3D(cPoint3D p) { return {p.x, p.y}; }
cPointR MakePointRFrom3DScaled(cPoint3D p, double s) { return {s * p.x, s * p.y}; }
cPointR MidPoint(const cPointR& a, const cPointR& b) { return (a + b) / 2.0; }

cPointR* NewPointRArray(int n, const cPointR* source, double scale) {
    if (n <= 0) return nullptr;
    // calloc zeroes the array, so with no source the points stay zero; the result is null when
    // allocation fails.
    auto* p = static_cast<cPointR*>(std::calloc(static_cast<size_t>(n), sizeof(cPointR)));
    if (!p || !source) return p;
    std::memcpy(static_cast<void*>(p), source, sizeof(cPointR) * static_cast<size_t>(n));
    // Scaling is skipped for a factor of exactly 1.
    if (scale != 1.0)
        for (int i = 0; i < n; ++i) p[i] *= scale;
    return p;
}

int ComparePointRByX(const void* a, const void* b) {
    auto* p = static_cast<const cPointR*>(a);
    auto* q = static_cast<const cPointR*>(b);
    return Order(p->x, q->x);
}

int ComparePointRByY(const void* a, const void* b) {
    auto* p = static_cast<const cPointR*>(a);
    auto* q = static_cast<const cPointR*>(b);
    return Order(p->y, q->y);
}

int ComparePointRByXY(const void* a, const void* b) {
    auto* p = static_cast<const cPointR*>(a);
    auto* q = static_cast<const cPointR*>(b);
    int c = Order(p->x, q->x);
    // Points with equal x are ordered by y.
    return c != 0 ? c : Order(p->y, q->y);
}

int ComparePointRByYX(const void* a, const void* b) {
    auto* p = static_cast<const cPointR*>(a);
    auto* q = static_cast<const cPointR*>(b);
    int c = Order(p->y, q->y);
    return c != 0 ? c : Order(p->x, q->x);
}

// ---- cPoint3D and cMatrix3x3 --------------------------------------------------

double cPoint3D::Length() const { return std::sqrt(x * x + y * y + z * z); }

cPoint3D cPoint3D::UnitVector() const { return *this / Length(); }

void cPoint3D::ReadFile(BinaryReader& r) {
    x = r.ReadDouble();
    y = r.ReadDouble();
    z = r.ReadDouble();
}

void cPoint3D::WriteFile(BinaryWriter& w) const {
    w.WriteDouble(x);
    w.WriteDouble(y);
    w.WriteDouble(z);
}

cPoint3D MakePoint3D(double x, double y, double z) { return {x, y, z}; }
cPoint3D MakeVector3D(double x, double y, double z) { return {x, y, z}; }

cPoint3D* NewPoint3DArray(int n, const cPoint3D* source) {
    if (n <= 0) return nullptr;
    auto* p = static_cast<cPoint3D*>(std::calloc(static_cast<size_t>(n), sizeof(cPoint3D)));
    if (p && source) std::memcpy(static_cast<void*>(p), source, sizeof(cPoint3D) * static_cast<size_t>(n));
    return p;
}

cMatrix3x3 MakeMatrix3x3(cPoint3D r0, cPoint3D r1, cPoint3D r2) {
    cMatrix3x3 m;
    m.row[0] = r0;
    m.row[1] = r1;
    m.row[2] = r2;
    return m;
}

cPoint3D cMatrix3x3::MulVector(const cPoint3D& v) const {
    return {row[0].Dot(v), row[1].Dot(v), row[2].Dot(v)};
}

double cMatrix3x3::Determinant() const {
    const cPoint3D &a = row[0], &b = row[1], &c = row[2];
    // Cofactor expansion along the first row.
    return a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
}

cMatrix3x3 cMatrix3x3::Inverse() const {
    cMatrix3x3 r;
    double d = Determinant();
    // Only an exactly zero determinant returns the default-constructed matrix; a nearly singular
    // one is still divided.
    if (d == 0.0) return r;
    const double a00 = row[0].x, a01 = row[0].y, a02 = row[0].z;
    const double a10 = row[1].x, a11 = row[1].y, a12 = row[1].z;
    const double a20 = row[2].x, a21 = row[2].y, a22 = row[2].z;
    // Adjugate (transposed cofactors) divided by the determinant.
    r.row[0] = {(a11 * a22 - a12 * a21) / d, -(a01 * a22 - a02 * a21) / d, (a01 * a12 - a02 * a11) / d};
    r.row[1] = {-(a10 * a22 - a12 * a20) / d, (a00 * a22 - a02 * a20) / d, -(a00 * a12 - a02 * a10) / d};
    r.row[2] = {(a10 * a21 - a11 * a20) / d, -(a00 * a21 - a01 * a20) / d, (a00 * a11 - a01 * a10) / d};
    return r;
}

// ---- LPointR ------------------------------------------------------------------

LPointR::LPointR(int n) {
    if (n > 0) items_.resize(static_cast<size_t>(n));
}

LPointR::LPointR(const cPointR* points, int n) {
    if (points && n > 0) items_.assign(points, points + n);
}

// Swapping with an empty vector frees the capacity, which clear() would keep.
void LPointR::Clear() { std::vector<cPointR>().swap(items_); }

int LPointR::Add(cPointR p) {
    try {
        items_.push_back(p);
    } catch (const std::bad_alloc&) {
        ShowMessage("Errore allocazione " + std::to_string(Count()));
        // A successful Add returns at least 1, so 0 marks failure.
        return 0;
    }
    return Count();
}

int LPointR::AddUnique(cPointR p, int flag, int* added) {
    int i = Find(p, 0.0, 0);
    if (i >= 0) {
        if (added) *added = 0;
        return flag ? i : -1;
    }
    if (Add(p) == 0) {
        if (added) *added = 0;
        return -1;
    }
    if (added) *added = 1;
    // With flag 1 this is the new point's index; with flag 0 it is the new count. For a list of 3,
    // these are 3 and 4.
    return Count() - flag;
}

int LPointR::Find(cPointR p, double tolerance, int start) const {
    const int n = Count();
    if (n == 0) return -1;
    if (tolerance == 0.0) {
        if (start < 0) start = 0;
        if (start >= n) return -1;
        // Scans inward from both ends of start .. n-1 (for n = 5: 0, 4, 1, 3, 2). The first match
        // in that order is returned, which need not be the lowest index.
        const int m = n - start;
        const int half = (m + 1) / 2;
        for (int k = 0; k < half; ++k) {
            if (items_[static_cast<size_t>(start + k)].Coincides(p)) return start + k;
            if (items_[static_cast<size_t>(n - 1 - k)].Coincides(p)) return n - 1 - k;
        }
        return -1;
    }
    // With a tolerance, start is ignored and the nearest point wins, compared by squared
    // distances. A point 1e5 or more away is never chosen.
    double best = 1e10;
    int result = -1;
    for (int i = 0; i < n; ++i) {
        double d = (items_[static_cast<size_t>(i)] - p).SquaredLength();
        if (d < best) {
            best = d;
            result = i;
        }
    }
    return best <= tolerance * tolerance ? result : -1;
}

int LPointR::FindNearest(cPointR p, const double* maxDistance) const {
    double best = 1e20;
    int result = -1;
    for (int i = 0; i < Count(); ++i) {
        double d = (items_[static_cast<size_t>(i)] - p).Length();
        if (d < best) {
            best = d;
            result = i;
        }
    }
    // An empty list gives -1 whatever maxDistance is.
    if (maxDistance && best > *maxDistance) return -1;
    return result;
}

int LPointR::Insert(int i, cPointR p) {
    // An empty list or an index out of range appends instead; otherwise p goes before item i.
    if (items_.empty() || i < 0 || i >= Count()) return Add(p);
    try {
        items_.insert(items_.begin() + i, p);
    } catch (const std::bad_alloc&) {
        ShowMessage("Errore allocazione " + std::to_string(Count()));
        return 0;
    }
    return Count();
}

int LPointR::Delete(int i) {
    if (i < 0 || i >= Count()) return Count();
    items_.erase(items_.begin() + i);
    // Removing the last point releases the storage as well.
    if (items_.empty()) Clear();
    return Count();
}

cPointR LPointR::MaxXY(int start) const {
    cPointR m(-1e20, -1e20);
    // Each axis takes its own maximum, so the result may match no single point; with no points it
    // stays (-1e20, -1e20).
    for (int i = start < 0 ? 0 : start; i < Count(); ++i) {
        const cPointR& p = items_[static_cast<size_t>(i)];
        if (p.x > m.x) m.x = p.x;
        if (p.y > m.y) m.y = p.y;
    }
    return m;
}

int LPointR::Write(BinaryWriter& w) const {
    w.WriteInt32(Count());
    for (const cPointR& p : items_) p.WriteFile(w);
    return 1;
}

LPointR& LPointR::Read(BinaryReader& r, const std::string& campo) {
    // The list is emptied before the count is read. The points are read into a temporary vector
    // and moved in at the end.
    Clear();
    int32_t n = r.ReadCount(cPointR::FileSize, campo);
    std::vector<cPointR> v(static_cast<size_t>(n));
    for (cPointR& p : v) p.ReadFile(r);
    items_ = std::move(v);
    return *this;
}

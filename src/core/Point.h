#pragma once
// Plane and space value types of the geometry library: the 2D point or vector
// cPointR, its list LPointR, the 3D point or vector cPoint3D and the 3x3
// matrix cMatrix3x3. Coordinates are doubles without units, y upwards: a turn
// from one vector to another is positive when it is counter-clockwise.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BinaryIO.h"
#include "core/DrawDevice.h"

class cPoint3D;

class cPointR {
public:
    double x = 0.0;
    double y = 0.0;

    cPointR() = default;
    cPointR(double ax, double ay) : x(ax), y(ay) {}
    explicit cPointR(double v) : x(v), y(v) {}

    void SetBoth(double v) { x = y = v; }

    cPointR& operator+=(const cPointR& b) { x += b.x; y += b.y; return *this; }
    cPointR& operator-=(const cPointR& b) { x -= b.x; y -= b.y; return *this; }
    cPointR& operator*=(double s) { x *= s; y *= s; return *this; }
    cPointR& operator/=(double s) { x /= s; y /= s; return *this; }
    cPointR operator+(const cPointR& b) const { return {x + b.x, y + b.y}; }
    // The vector from b to this point.
    cPointR operator-(const cPointR& b) const { return {x - b.x, y - b.y}; }
    cPointR operator*(double s) const { return {x * s, y * s}; }
    cPointR operator/(double s) const { return {x / s, y / s}; }

    // Positive when b turns counter-clockwise from this vector.
    double Cross(const cPointR& b) const { return x * b.y - y * b.x; }
    double Dot(const cPointR& b) const { return x * b.x + y * b.y; }
    double Length() const;
    double SquaredLength() const { return x * x + y * y; }
    // The vector over its length; the caller guarantees a non-zero length.
    cPointR UnitVector() const;
    // The vector turned 90 degrees clockwise, over its length: the right-hand
    // normal of a direction. Non-zero length required.
    cPointR UnitNormal() const;
    void SwapXY() { double t = x; x = y; y = t; }
    cPointR Min(const cPointR& b) const;
    cPointR Max(const cPointR& b) const;
    cPointR Abs() const;
    // True when the two points are closer than 1e-8.
    bool Coincides(const cPointR& b) const { return (*this - b).SquaredLength() < 1e-16; }

    // World to logical units: (floor(s x + 0.5), floor(s y + 0.5)), halves
    // rounded up. Values beyond the int32 range are held at its limits.
    TPoint ToTPoint(double s) const;

    // File form (also that of each point of LPointR): two doubles x, y.
    static constexpr size_t FileSize = 16;
    void ReadFile(BinaryReader& r) { x = r.ReadDouble(); y = r.ReadDouble(); }
    void WriteFile(BinaryWriter& w) const { w.WriteDouble(x); w.WriteDouble(y); }
};

cPointR MakePointR(double x, double y);
cPointR MakePointRBoth(double v);
cPointR MakePointRFromInt(int x, int y);
cPointR MakePointRFrom3D(cPoint3D p);
cPointR MakePointRFrom3DScaled(cPoint3D p, double s);
cPointR MidPoint(const cPointR& a, const cPointR& b);

// A zero-filled block of n points from the C allocator (null for n <= 0); the
// caller frees it with std::free. When source is given its n points are copied
// and, unless scale is exactly 1.0, multiplied by scale.
cPointR* NewPointRArray(int n, const cPointR* source, double scale = 1.0);

// Comparators for qsort (arguments: two const cPointR*): 1 when the first
// point sorts after the second, -1 when before, 0 when their keys are equal.
int ComparePointRByX(const void* a, const void* b);
int ComparePointRByY(const void* a, const void* b);
int ComparePointRByXY(const void* a, const void* b);
int ComparePointRByYX(const void* a, const void* b);

class cPoint3D {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    cPoint3D() = default;
    cPoint3D(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

    void SetXY(const cPointR& p) { x = p.x; y = p.y; }
    void SetAll(double v) { x = y = z = v; }
    // Component i: 0 x, 1 y, 2 z (any other index gives z).
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    cPoint3D operator+(const cPoint3D& b) const { return {x + b.x, y + b.y, z + b.z}; }
    cPoint3D operator-(const cPoint3D& b) const { return {x - b.x, y - b.y, z - b.z}; }
    cPoint3D operator*(double s) const { return {x * s, y * s, z * s}; }
    cPoint3D operator/(double s) const { return {x / s, y / s, z / s}; }
    cPoint3D& operator+=(const cPoint3D& b) { x += b.x; y += b.y; z += b.z; return *this; }
    cPoint3D& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }

    cPoint3D MulComponents(const cPoint3D& b) const { return {x * b.x, y * b.y, z * b.z}; }
    double Dot(const cPoint3D& b) const { return x * b.x + y * b.y + z * b.z; }
    cPoint3D Cross(const cPoint3D& b) const {
        return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x};
    }
    double Length() const;
    // Non-zero length required.
    cPoint3D UnitVector() const;

    // File form: three doubles x, y, z.
    static constexpr size_t FileSize = 24;
    void ReadFile(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const;
};

cPoint3D MakePoint3D(double x, double y, double z);
cPoint3D MakeVector3D(double x, double y, double z);
// A zero-filled block of n points from the C allocator (null for n <= 0),
// with the source points copied in when given; freed with std::free.
cPoint3D* NewPoint3DArray(int n, const cPoint3D* source);

// 3x3 matrix held as three rows; element (i, j) is component j of row i.
struct cMatrix3x3 {
    cPoint3D row[3];

    cPoint3D MulVector(const cPoint3D& v) const;
    double Determinant() const;
    // Adjugate over determinant; the zero matrix when the determinant is
    // exactly 0.
    cMatrix3x3 Inverse() const;
};

cMatrix3x3 MakeMatrix3x3(cPoint3D r0, cPoint3D r1, cPoint3D r2);

// Ordered list of points (also any curve of pairs of values). Copies are deep.
// File form: int32 count, then count points of two doubles x, y.
class LPointR {
public:
    LPointR() = default;
    explicit LPointR(int n);
    LPointR(const cPointR* points, int n);

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    // Point i, or null outside 0 .. count-1.
    cPointR* Get(int i) { return (i >= 0 && i < Count()) ? &items_[static_cast<size_t>(i)] : nullptr; }
    const cPointR* Get(int i) const { return (i >= 0 && i < Count()) ? &items_[static_cast<size_t>(i)] : nullptr; }
    cPointR& operator[](int i) { return items_[static_cast<size_t>(i)]; }
    const cPointR& operator[](int i) const { return items_[static_cast<size_t>(i)]; }
    // The block of Count() points; null when the list is empty.
    cPointR* Data() { return items_.empty() ? nullptr : items_.data(); }
    const cPointR* Data() const { return items_.empty() ? nullptr : items_.data(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void Clear();
    // Appends p; returns the new count, or 0 (with "Errore allocazione <count>")
    // when memory cannot be had, the list unchanged.
    int Add(cPointR p);
    int AddXY(double x, double y) { return Add(cPointR(x, y)); }
    // Exact search from 0; when found: added = 0, result its index (flag != 0)
    // or -1 (flag 0). Else p is appended, added = 1, result count - flag.
    int AddUnique(cPointR p, int flag, int* added = nullptr);
    // tolerance 0: first point from start coinciding with p, scanning from
    // both ends inwards; otherwise the nearest point within tolerance
    // (start unused). -1 when none.
    int Find(cPointR p, double tolerance, int start = 0) const;
    // The nearest point (first on ties); with a maximum, -1 when it is
    // farther than that.
    int FindNearest(cPointR p, const double* maxDistance = nullptr) const;
    // Inserts p before index i (0 .. count; out of range or an empty list: appends).
    int Insert(int i, cPointR p);
    // Removes point i; out of range or empty: nothing. Returns the count.
    int Delete(int i);
    // (max x, max y) from index start on; (-1e20, -1e20) for an empty range.
    cPointR MaxXY(int start = 0) const;

    int Write(BinaryWriter& w) const;
    // Replaces the list with the file form read. A count that the bytes left
    // cannot hold is a ReadError naming the count `campo` and leaves the list
    // empty.
    LPointR& Read(BinaryReader& r, const std::string& campo = "numero di punti");

private:
    std::vector<cPointR> items_;
};

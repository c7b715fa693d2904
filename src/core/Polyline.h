#pragma once
// cPolilinea: an open plane polyline (diagram curves of the pile and stress
// drawings), optionally refusing points whose x goes back.
#include <vector>

#include "core/DrawDevice.h"
#include "core/Lista.h"
#include "core/Point.h"

class cPolilinea {
public:
    // Non-zero: drawn in red.
    int32_t selected = 0;

    cPolilinea() = default;
    cPolilinea(const cPointR* points, int n);
    cPolilinea(const cPolilinea&) = default;
    cPolilinea& operator=(const cPolilinea& o);
    ~cPolilinea() = default;

    void Clear();
    // Appends p and returns the new count; 0 (nothing added) when p coincides
    // with a point already present or, with ordered = 1, when its x goes back
    // (x compared in thousandths, so a point may repeat the last x).
    int AddPoint(cPointR p, int ordered = 0);
    // Inserts p before index i (0 .. count); returns the new count.
    int InsertPoint(int i, cPointR p);
    // Removes point i; returns the new count.
    int DeletePoint(int i);
    // Index of a point coinciding with p (within 1e-8), or -1.
    int FindPoint(cPointR p) const;

    int GetCount() const { return static_cast<int>(pts_.size()); }
    // The point block; null when empty.
    cPointR* GetPoints() { return pts_.empty() ? nullptr : pts_.data(); }
    const cPointR* GetPoints() const { return pts_.empty() ? nullptr : pts_.data(); }
    // Point i; null outside 0 .. count - 1.
    cPointR* GetPoint(int i) { return (i >= 0 && i < GetCount()) ? &pts_[static_cast<size_t>(i)] : nullptr; }
    const cPointR* GetPoint(int i) const { return (i >= 0 && i < GetCount()) ? &pts_[static_cast<size_t>(i)] : nullptr; }
    // Largest minus smallest coordinate of the points (0 when empty).
    double ExtentX() const;
    double ExtentY() const;

    // The points times the scale as an open polyline; a given pen and brush
    // become the device's.
    void Draw(DrawDevice& dev, double scale, const QzPen* pen = nullptr, const QzBrush* brush = nullptr) const;
    // Crossings of the segment p1-p2 (moved 10000 apart at both ends with
    // extend set) with the polyline's segments, in segment order; the index
    // of each crossing's segment into segments when given.
    LPointR IntersectSegment(cPointR p1, cPointR p2, int extend = 0, Lista<int>* segments = nullptr) const;

private:
    std::vector<cPointR> pts_;
};

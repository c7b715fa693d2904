#pragma once
// TQzRegionR: is a point inside a polygon, on its border or outside it? The
// region keeps the caller's vertex array (neither copied nor owned: it must
// outlive the region).
#include <cstdint>

#include "core/Point.h"

class TQzRegionR {
public:
    int32_t convex = 0; // 1 when the polygon is convex and counter-clockwise
    int32_t count = 0;
    double maxX = -1e20;
    double minX = 1e20;
    double maxY = -1e20;
    double minY = 1e20;
    const cPointR* vertices = nullptr;

    TQzRegionR(const cPointR* v, int n);

    // True when (x, y) is inside; a point on the border counts as inside when
    // borderInside is non-zero and sets onBorder (which is set to 0 first).
    bool IsInside(double x, double y, int borderInside, int* onBorder = nullptr) const;
    // The convex flag's computation: no vertex strictly right of any edge.
    int IsConvex() const;
    bool InsideConvex(double x, double y, int borderInside, int* onBorder) const;
    bool InsideGeneral(double x, double y, int borderInside, int* onBorder) const;
    // The chord through P: crossings (room for 2 count points) sorted along x
    // (kind 1) or y (kind 2). Returns their count: even and at least 2, or 0
    // (outside) when no direction gives a clean chord.
    int FindChord(const cPointR& P, cPointR* crossings, int& kind) const;
    // Crossings of the segment P1 P2 with the edges; returns their count.
    int ChordCrossings(const cPointR& P1, const cPointR& P2, int keepEnds, cPointR* crossings) const;

    // Directions tried by FindChord: pi/100 apart over half a turn.
    static constexpr int kChordDirections = 100;
};

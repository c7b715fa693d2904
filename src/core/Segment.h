#pragma once
// cSegmento: the directed segment of the plane, from start to end. Its left is
// the side a counter-clockwise turn leads to (y upwards).
#include "core/Point.h"

class DrawDevice;

class cSegmento {
public:
    cPointR start;
    cPointR end;

    cSegmento() = default;
    cSegmento(cPointR a, cPointR b) : start(a), end(b) {}
    // end = start + length (cos angle, sin angle), angle in radians.
    cSegmento(cPointR a, double length, double angle);

    // 0 the start, 1 the end; any other index shows "Errore indici segmento"
    // and gives the start.
    cPointR* GetPoint(int index);
    double Length() const { return (end - start).Length(); }
    // Unit vector from start to end (non-zero length required).
    cPointR Direction() const { return (end - start).UnitVector(); }
    // Unit right-hand normal: the direction turned 90 degrees clockwise.
    cPointR Normal() const { return (end - start).UnitNormal(); }
    // Moves the segment by d to its left (negative d: to its right), in place.
    cSegmento& Offset(double d);
    // The crossing of the two infinite lines; (1e20, 1e20) when parallel.
    cPointR Intersect(const cSegmento& other) const;
    bool IsDegenerate() const { return Length() < 1e-6; }
    // Direction angle in radians, in [0, 2 pi).
    double Angle() const;
    void Draw(DrawDevice& dev, double scale) const;
};

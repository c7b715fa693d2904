/*
 * Geometry of a directed segment: construction from a length and an angle, offsetting, line
 * crossing, direction angle and drawing.
 */
#include "core/Segment.h"

#include <cmath>
#include <numbers>

#include "core/DrawDevice.h"
#include "core/PlaneGeometry.h"
#include "core/Sinks.h"

cSegmento::cSegmento(cPointR a, double length, double angle)
    : start(a), end(a + cPointR(std::cos(angle), std::sin(angle)) * length) {}

cPointR* cSegmento::GetPoint(int index) {
    if (index == 0) return &start;
    if (index == 1) return &end;
    ShowMessage("Errore indici segmento");
    return &start;
}

cSegmento& cSegmento::Offset(double d) {
    cPointR n = Normal();
    // Normal is the right-hand unit normal, so subtracting it moves the segment left. With start
    // (0,0), end (1,0) and d 2, the normal is (0,-1) and the new start is (0,2).
    start -= n * d;
    end -= n * d;
    return *this;
}

cPointR cSegmento::Intersect(const cSegmento& other) const {
    cPointR r(1e20, 1e20);
    cPointR x;
    if (LineIntersection(start.x, start.y, end.x, end.y, other.start.x, other.start.y, other.end.x,
                         other.end.y, x))
        r = x;
    return r;
}

double cSegmento::Angle() const {
    cPointR u = Direction();
    if (u.x == 0.0) return u.y > 0.0 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
    double a = std::atan2(u.y, u.x);
    // Snapping near-zero angles keeps a tiny negative atan2 from becoming almost 2 pi. A direction
    // of (1,-1) gives -pi/4, which is shifted to 7 pi/4.
    if (std::fabs(a) < 1e-8) a = 0.0;
    if (a < 0.0) a += 2.0 * std::numbers::pi;
    return a;
}

void cSegmento::Draw(DrawDevice& dev, double scale) const { dev.LineR(start, end, scale); }

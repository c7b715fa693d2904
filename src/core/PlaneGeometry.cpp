#include "core/PlaneGeometry.h"

#include <cmath>

bool LineIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      cPointR& P) {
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

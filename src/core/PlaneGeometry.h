#pragma once
// Plane-geometry helpers on points and point arrays (y upwards: counter-
// clockwise is positive area, the left of a directed line A -> B is its
// positive side). A polygon is an array of n points, closed implicitly.
#include "core/Point.h"

// The crossing P of the line through (x1, y1), (x2, y2) with the line through
// (x3, y3), (x4, y4); false (P untouched) when the determinant
// (y2 - y1)(x3 - x4) - (y4 - y3)(x1 - x2) is below 1e-6 in magnitude.
bool LineIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      cPointR& P);

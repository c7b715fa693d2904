#pragma once
// Plane-geometry helpers on points and point arrays (y upwards: counter-
// clockwise is positive area, the left of a directed line A -> B is its
// positive side). A polygon is an array of n points, closed implicitly (edge
// i runs from vertex i to vertex (i + 1) mod n). Tolerances are absolute.
// Functions taking a line A -> B need A and B apart.
#include "core/Point.h"

// P in the frame with origin A and x axis along A -> B: (along, left).
cPointR LocalCoordinates(const cPointR& A, const cPointR& B, const cPointR& P);
// The inverse of LocalCoordinates: A + L.x u + L.y n.
cPointR GlobalCoordinates(const cPointR& A, const cPointR& B, const cPointR& L);
// Signed distance of P from the line A -> B, positive on the left; 0 below 1e-9.
double SideOfLine(const cPointR& A, const cPointR& B, const cPointR& P);
// P on the segment within 1e-9 across and at the ends (relative along it).
bool PointOnSegment(const cPointR& A, const cPointR& B, const cPointR& P);
// P on the segment within 1e-6 across; ends snapped within 1e-10. False when
// A and B coincide.
bool PointOnSegmentAbs(const cPointR& A, const cPointR& B, const cPointR& P);
// The segment A B moved by d to its left (negative d: to its right).
void ParallelSegment(const cPointR& A, const cPointR& B, double d, cPointR& P1, cPointR& P2);

// Largest / smallest x (axis 0) or y (axis != 0); -1e20 / 1e20 for n = 0.
double MaxPointCoord(const cPointR* points, int n, int axis);
double MinPointCoord(const cPointR* points, int n, int axis);
// In place, ascending: by x then y (axis 0) or by y then x (axis != 0).
void SortPointsXY(cPointR* points, int n, int axis);
// In place, ascending by x only (axis 0) or y only (axis != 0).
void SortPointsByCoord(cPointR* points, int n, int axis);
// Index of the first point closer than 1e-6 to P, -1 when none.
int FindPointInArray(int n, const cPointR* points, const cPointR& P);
int FindPointIndex(const cPointR& P, int n, const cPointR* points);
// Removes points closer than 1e-5 to a later one (values, one per point,
// optional: the kept point gets the smaller value); returns the new count.
int RemoveDuplicatePoints(cPointR* points, int n, double* values = nullptr);
// Removes point i when it is close to point i + 1: kind 0 by x, 1 by y, 2 by
// distance, closer than tol (ints, one per point, optional, follow); returns
// the new count.
int RemoveCloseNeighbours(cPointR* points, int n, int kind, double tol, int* ints = nullptr);

// The crossing P of the line through (x1, y1), (x2, y2) with the line through
// (x3, y3), (x4, y4); false (P untouched) when the determinant
// (y2 - y1)(x3 - x4) - (y4 - y3)(x1 - x2) is below 1e-6 in magnitude.
bool LineIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      cPointR& P);

// Classes of SegmentIntersection: a sum of the bits below, 0 when parallel.
enum : int { INTERSEZ_PARALLELE = 0, INTERSEZ_PRIMO = 1, INTERSEZ_SECONDO = 2, INTERSEZ_ENTRAMBI = 3 };
// The crossing X of the lines P1 P2 and P3 P4 and its class: bit 1 when X lies
// on the segment P1 P2 (along it at 1e-3 resolution), bit 2 when it lies on
// P3 P4 (within a relative 1e-8, by the sum of its distances from the ends).
int SegmentIntersection(const cPointR& P1, const cPointR& P2, const cPointR& P3, const cPointR& P4, cPointR& X);

// Crossings of the line (mode 0) or the segment (mode 1) A B with the edges
// of the polygon, with the index of the edge of each (both outputs optional;
// each needs room for n entries). Returns their count.
int LinePolygonCrossings(const cPointR& A, const cPointR& B, const cPointR* polygon, int n, cPointR* points,
                         int* edges, int mode);
// The stretch E1 E2 of the line A B inside the polygon and the edges holding
// its ends (optional, -1 when none); merge drops crossings closer than 0.001.
// False when there is none.
bool ChordInPolygon(const cPointR& A, const cPointR& B, const cPointR* polygon, int n, cPointR& E1, cPointR& E2,
                    int* edge1, int* edge2, int mode, int merge);
// Index of the nearest edge whose span holds the foot of the perpendicular
// from P (-1 when none); distance receives it (1e20 when none).
int NearestPolygonEdge(const cPointR* polygon, int n, const cPointR& P, double* distance = nullptr);

// Signed area (positive counter-clockwise) and, when asked, the centroid
// ((0, 0) for a zero area).
double PolygonAreaCentroid(const cPointR* points, int n, cPointR* centroid = nullptr);
// The part of the polygon on the left of A -> B (points on the line belong to
// it); out must hold 2n points. Returns its vertex count.
int ClipPolygonLeft(int n, const cPointR* polygon, const cPointR& A, const cPointR& B, cPointR* out);
// Signed area and, when asked, centroid of ClipPolygonLeft's polygon.
double AreaLeftOfLine(int n, const cPointR* polygon, const cPointR& A, const cPointR& B, cPointR* centroid = nullptr);

// Integrals over a polygon about the origin (PolygonMomentIntegrals).
struct IntegraliPoligono {
    double x = 0, y = 0;       // of x dA, y dA
    double xx = 0, yy = 0;     // of x^2, y^2
    double xy = 0;             // of xy
    double xxx = 0, yyy = 0;   // of x^3, y^3
    double xyy = 0, xxy = 0;   // of x y^2, x^2 y
};
// Returns the signed area; out (optional) receives the integrals.
double PolygonMomentIntegrals(const cPointR* points, int n, IntegraliPoligono* out);

// Section properties of a set of polygons (holes clockwise): 27 doubles.
struct PROPRIETA_SEZIONE {
    double area = 0;
    double areaFerri = 0;        // left 0 here; the section analysis adds its bars
    double intXX = 0;            // about the centroid: integral of x^2 dA
    double intYY = 0;            // integral of y^2 dA
    double intXY = 0;            // integral of xy dA
    double riservati1[10] = {};
    double intX = 0;             // about the origin: integral of x dA
    double intY = 0;             // integral of y dA
    double riservati2[8] = {};
    double xg = 0;               // centroid
    double yg = 0;
};
static_assert(sizeof(PROPRIETA_SEZIONE) == 27 * sizeof(double));

// Fills rec for the union of m polygons (polygons[k] has counts[k] vertices);
// all 0 without polygons. The centroid is kept (0, 0) when |area| <= 1e-5.
void ProprietaPoligoni(PROPRIETA_SEZIONE& rec, int m, const cPointR* const* polygons, const int* counts);

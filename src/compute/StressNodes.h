#pragma once
// The corner values of the Boussinesq rectangle formula at the nodes of a
// regular grid of loaded elements, a whole column of nodes at a time.
//
// For a point at depth z and a node at plan offset (u, v) from it, the
// corner value is the stress under the corner of the |u| x |v| rectangle
// loaded by a unit pressure, signed by the quadrant of the node:
//   C = sgn(u) sgn(v) / (2 pi) [atan(|u v| / (z R)) + |u v| z / R (1/(z2+u2) + 1/(z2+v2))],
//   R = sqrt(z2 + u2 + v2),
// with a side that rounds to 0 at the centimetre taken as 0. The grid sums
// differences of these values, so a node value is computed once and shared
// by the four elements around it.
//
// The column is the inner loop of every stress view, so it is written for
// the vectoriser: the terms of the rows are prepared once per point as
// separate arrays (structure of arrays), the loop body has no branch and no
// library call that a vector library would replace (the arc tangent is our
// own, with selects in place of branches), and the functions are compiled
// for AVX-512, AVX2 and the baseline x86-64, the processor choosing at run
// time. No fused multiply-add and no reassociation: every lane does the
// very operations of the scalar twin, so the vector form gives the same
// bits as the scalar one.

#include <vector>

// Most rows of nodes of one column (the subdivisions of a footing plus one).
inline constexpr int MaxNodiColonna = 513;
// The rows are padded to a whole number of vector lanes (four doubles), so
// that no column ends in a scalar remainder: the room a column's values need.
inline constexpr int CorsiaNodi = 4;
inline constexpr int SpazioNodiColonna = (MaxNodiColonna + CorsiaNodi - 1) / CorsiaNodi * CorsiaNodi;

// The terms of the rows of nodes for one point: the row offset v (0 when it
// rounds to a null side), |v|, the sign of v (+-1) and 1 / (z2 + v2) of the
// offset as computed. Rows n .. the padded count repeat the last row.
struct RigheNodi {
    int n = 0;          // rows
    int nPieno = 0;     // rows with the padding
    double z = 0, z2 = 0;
    alignas(32) double v[SpazioNodiColonna];
    alignas(32) double av[SpazioNodiColonna];
    alignas(32) double segno[SpazioNodiColonna];
    alignas(32) double inverso[SpazioNodiColonna];
};

// Rows y0 + j h - ry, j = 0 .. n - 1 (1 <= n <= MaxNodiColonna), at depth z > 0.
void PreparaRigheNodi(double y0, double h, double ry, double z, int n, RigheNodi& r);

// The corner values of the column of nodes at offset u into out[0 .. r.n - 1]
// (out has room for r.nPieno values; those beyond r.n are the padding's):
// the vector form, dispatched to AVX2 where the processor has it.
void ColonnaBoussinesq(double u, const RigheNodi& r, double* out);

// The scalar twin: the corner value of one node at offset (u, v) and depth
// z > 0, by the same operations in the same order (the reference the vector
// form is checked against).
double NodoBoussinesq(double u, double v, double z);

// Several points at once: a block of points whose lanes are the points, for
// the views that evaluate many points of one field (a column of the stress
// bulb). Every lane does, node by node and element by element, the very
// operations of the column form for its point, so a point's sum has the bits
// it has alone; the lanes share nothing but the loop, which spares the
// padding of the rows and lets the sums of eight points run side by side
// (the sum of one point is a chain of additions in element order).
inline constexpr int PuntiBlocco = 8;

// A footing's regular grid of nx x ny loaded elements: element i ny + j is
// [x0 + i hx, x0 + (i + 1) hx] x [y0 + j hy, y0 + (j + 1) hy] with pressure
// pressioni[i ny + j]; ny + 1 <= MaxNodiColonna.
struct GrigliaNodi {
    int nx = 0, ny = 0;
    double x0 = 0, y0 = 0, hx = 0, hy = 0;
    const double* pressioni = nullptr;
};

// Room for the terms of a block: (ny + 1) x PuntiBlocco values per array.
struct LavoroBlocco {
    std::vector<double> v, av, segno, inverso, prec, corr;
};

// The stress sums of the grid at PuntiBlocco points at plan offsets (rx, ry)
// from the grid's origin and depth rz > 0 below it into s[0 .. PuntiBlocco - 1]:
// for each point the sum the column form gives (to the bit).
void BloccoBoussinesq(const GrigliaNodi& g, const double* rx, const double* ry, const double* rz, double* s,
                      LavoroBlocco& lavoro);

// Arc tangent of x >= 0 without branches (the vector form's own).
double ArcoTangenteNodi(double x);

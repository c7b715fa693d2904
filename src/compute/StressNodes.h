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
// own, with selects in place of branches), and the function is compiled
// twice, for AVX2 and for the baseline x86-64, the processor choosing at
// run time. No fused multiply-add and no reassociation: every lane does the
// very operations of the scalar twin, so the vector form gives the same
// bits as the scalar one.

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

// Arc tangent of x >= 0 without branches (the vector form's own).
double ArcoTangenteNodi(double x);

/*
 * Tests check Matrice and Vettore. Inverse reports ok = 0 and returns zeros for singular or
 * non-square input. In banded storage row i holds the diagonal at column 0 and the element k
 * places to its right at column k, the lower half taken as its mirror; FactorizeBanded works in
 * place before SolveBanded, whose optional output is b·x. Other tests cover dense substitution on
 * factors stored in place, products and row sums, diagonal helpers, how diagonalOnly and banded
 * sources assign, resizing, and the binary file form with damaged data refused and the target left
 * unchanged.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/Matrix.h"

namespace {
// The column count comes from the first row; an empty list gives a 0 × 0 matrix.
Matrice Make(std::initializer_list<std::initializer_list<double>> rows) {
    int nr = static_cast<int>(rows.size());
    int nc = nr ? static_cast<int>(rows.begin()->size()) : 0;
    Matrice m(nr, nc);
    int i = 0;
    for (auto& row : rows) {
        int j = 0;
        for (double x : row) m.Row(i)[j++] = x;
        ++i;
    }
    return m;
}

Vettore Vec(std::initializer_list<double> xs) {
    Vettore v(static_cast<int>(xs.size()));
    int i = 0;
    for (double x : xs) v[i++] = x;
    return v;
}

void ExpectMatrixNear(const Matrice& m, std::initializer_list<std::initializer_list<double>> expected, double tol) {
    ASSERT_EQ(m.Rows(), static_cast<int>(expected.size()));
    int i = 0;
    for (auto& row : expected) {
        ASSERT_EQ(m.Cols(), static_cast<int>(row.size()));
        int j = 0;
        for (double x : row) {
            EXPECT_NEAR(m.Row(i)[j], x, tol) << "(" << i << "," << j << ")";
            ++j;
        }
        ++i;
    }
}

// The tridiagonal matrix with 4 on the diagonal and 1 beside it, in banded storage.
Matrice Tridiagonal3() {
    // Stands for [[4,1,0],[1,4,1],[0,1,4]]; the last row's 0 is past the end of the matrix.
    Matrice m = Make({{4, 1}, {4, 1}, {4, 0}});
    m.banded = 1;
    return m;
}
} // namespace

TEST(Matrice, InverseOfRegularAndSingularMatrices) {
    int ok = -1;
    ExpectMatrixNear(Matrice::Inverse(Make({{2, 0}, {0, 4}}), &ok), {{0.5, 0}, {0, 0.25}}, 0);
    EXPECT_EQ(ok, 1);
    // no row exchange is tried: a zero pivot gives the zero matrix
    ExpectMatrixNear(Matrice::Inverse(Make({{0, 1}, {1, 0}}), &ok), {{0, 0}, {0, 0}}, 0);
    EXPECT_EQ(ok, 0);
    // With no ok pointer the zero result is still returned.
    ExpectMatrixNear(Matrice::Inverse(Make({{1, 2}, {2, 4}})), {{0, 0}, {0, 0}}, 0);
    // not square: refused the same way
    Matrice wide = Matrice::Inverse(Make({{1, 2, 3}, {4, 5, 6}}), &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(wide.Rows(), 2);
    EXPECT_EQ(wide.CountNonZero(), 0);
    // det 9: the inverse by cofactors
    ExpectMatrixNear(Matrice::Inverse(Make({{4, 7, 2}, {3, 6, 1}, {2, 5, 3}}), &ok),
                     {{13 / 9.0, -11 / 9.0, -5 / 9.0}, {-7 / 9.0, 8 / 9.0, 2 / 9.0}, {3 / 9.0, -6 / 9.0, 3 / 9.0}}, 1e-14);
    EXPECT_EQ(ok, 1);
}

TEST(Matrice, InverseOfRegionPropertyMatrix) {
    // rectangle 3 x 2 with a corner at the origin: area, first and second moments
    const double b = 3, h = 2;
    const double A = b * h, Sx = b * h * h / 2, Sy = h * b * b / 2;
    const double Ixx = b * h * h * h / 3, Iyy = h * b * b * b / 3, Ixy = b * b * h * h / 4;
    Matrice m = Make({{A, Sx, Sy}, {Sx, Ixx, Ixy}, {Sy, Ixy, Iyy}});
    int ok = 0;
    Matrice inv = Matrice::Inverse(m, &ok);
    ASSERT_EQ(ok, 1);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k) s += m.Row(i)[k] * inv.Row(k)[j];
            EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
        }
    }
}

TEST(Matrice, BandedTridiagonalSolve) {
    Matrice m = Tridiagonal3();
    EXPECT_EQ(m.Multiply(Vec({1, 1, 1})), Vec({5, 6, 5}));
    EXPECT_EQ(m.RowSums(0), Vec({5, 6, 5}));
    m.FactorizeBanded();
    // In place: 0.25 = 1 / 4 above the first pivot, and the second pivot 3.75 = 4 − 1 × 0.25.
    EXPECT_NEAR(m.Row(1)[0], 3.75, 1e-15);
    EXPECT_NEAR(m.Row(0)[1], 0.25, 1e-15);
    Vettore b = Vec({5, 6, 5});
    double energy = 0;
    ASSERT_EQ(m.Solve(b, &energy), 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(b[i], 1.0, 1e-14);
    // The energy is b·x for the solution x = (1,1,1): 5 + 6 + 5 = 16.
    EXPECT_NEAR(energy, 16.0, 1e-13);
    // a right-hand side shorter than the matrix is refused untouched
    Vettore shortB = Vec({5, 6});
    EXPECT_EQ(m.SolveBanded(shortB), 0);
    EXPECT_EQ(shortB, Vec({5, 6}));
}

TEST(Matrice, BandedPentadiagonalAgainstKnownSolution) {
    // symmetric positive definite, half bandwidth 2
    const int n = 6;
    // Three stored columns: the diagonal and two elements to its right.
    Matrice m(n, 3);
    m.banded = 1;
    for (int i = 0; i < n; ++i) {
        m.Row(i)[0] = 10 + i;
        if (i + 1 < n) m.Row(i)[1] = -2 - 0.5 * i;
        if (i + 2 < n) m.Row(i)[2] = 1 + 0.25 * i;
    }
    Vettore x = Vec({1, -2, 3, 0.5, -1, 2});
    Vettore b = m.Multiply(x);
    // the mirror of the band enters the product: b(1) = a10 x0 + a11 x1 + a12 x2 + a13 x3
    EXPECT_NEAR(b[1], -2 * 1 + 11 * -2 + -2.5 * 3 + 1.25 * 0.5, 1e-14);
    double expectedEnergy = b.Dot(x);
    m.FactorizeBanded();
    double energy = 0;
    ASSERT_EQ(m.SolveBanded(b, &energy), 1);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(b[i], x[i], 1e-12) << i;
    EXPECT_NEAR(energy, expectedEnergy, 1e-10);
}

TEST(Matrice, DenseSubstitutionOnStoredFactors) {
    // L = [[1,0],[0.5,1]], U = [[2,1],[0,3]] held in place; L U = [[2,1],[1,3.5]]
    Matrice lu = Make({{2, 1}, {0.5, 3}});
    Vettore b = Vec({4, 8});  // (L U) (1, 2)
    double out = 0;
    ASSERT_EQ(lu.Solve(b, &out), 1);
    EXPECT_NEAR(b[0], 1, 1e-15);
    EXPECT_NEAR(b[1], 2, 1e-15);
    // out = b·x = 4 × 1 + 8 × 2 = 20.
    EXPECT_NEAR(out, 20, 1e-14);

    // A zero on the U diagonal makes substitution return 0.
    Matrice singular = Make({{2, 1}, {0.5, 0}});
    Vettore c = Vec({4, 8});
    EXPECT_EQ(singular.SolveDense(c), 0);
    Vettore tooShort = Vec({4});
    EXPECT_EQ(lu.SolveDense(tooShort), 0);
    // A non-square matrix is refused as well.
    EXPECT_EQ(Make({{1, 2, 3}, {4, 5, 6}}).SolveDense(b), 0);
}

TEST(Matrice, ProductsAndRowSums) {
    Matrice m = Make({{1, -2, 3}, {0, 4, -5}});
    EXPECT_EQ(m.Multiply(Vec({1, 2, 3})), Vec({6, -7}));
    EXPECT_EQ(m.Multiply(Vec({1, 2})), Vec({-3, 8}));  // missing elements count as 0
    // Mode 0 sums signed elements, 1 − 2 + 3 = 2; mode 1 sums magnitudes, 1 + 2 + 3 = 6.
    EXPECT_EQ(m.RowSums(0), Vec({2, -1}));
    EXPECT_EQ(m.RowSums(1), Vec({6, 9}));
    EXPECT_EQ(m.DiagonalVector(), Vec({1, 4}));

    Matrice d = Make({{2, 9}, {9, 3}});
    d.diagonalOnly = 1;
    // Only the diagonal enters: 2 × 5 and 3 × 7, the 9s ignored.
    EXPECT_EQ(d.Multiply(Vec({5, 7})), Vec({10, 21}));

    Matrice band = Make({{4, -1}, {4, 0}});
    band.banded = 1;
    // Stands for [[4,-1],[-1,4]]: signed sums 3, magnitudes 5.
    EXPECT_EQ(band.RowSums(0), Vec({3, 3}));
    EXPECT_EQ(band.RowSums(1), Vec({5, 5}));  // the mirrored element in magnitude too
    EXPECT_EQ(band.DiagonalVector(), Vec({4, 4}));
}

TEST(Matrice, DiagonalAccessAndCounts) {
    Matrice m(3, 3);
    int idx = 7;
    // With every diagonal element zero the result is 0 and the index -1.
    EXPECT_EQ(m.MaxDiagonal(&idx), 0);
    EXPECT_EQ(idx, -1);
    int total = 0;
    EXPECT_EQ(m.CountNonZero(&total), 0);
    EXPECT_EQ(total, 9);
    m.AddDiagonal(2, 0);
    m.AddDiagonal(-5, 1);
    m.AddDiagonal(5, 2);
    // The first diagonal element becomes 2 × 3 = 6, so the diagonal reads 6, −5, 5.
    m.ScaleDiagonal(3, 0);
    m.AddDiagonal(1, 3);   // out of range: ignored
    m.AddDiagonal(1, -1);
    EXPECT_EQ(m.Diagonal(3), nullptr);
    EXPECT_EQ(m.Row(3), nullptr);
    EXPECT_EQ(m.Row(-1), nullptr);
    EXPECT_EQ(m.MaxDiagonal(&idx), 6);
    EXPECT_EQ(idx, 0);
    *m.Diagonal(0) = 1;
    EXPECT_EQ(m.MaxDiagonal(&idx), 5);
    EXPECT_EQ(idx, 1);  // the first of equal magnitudes
    EXPECT_DOUBLE_EQ(m.Density(), 3.0 / 9.0);
    // Only the element of row 0 survives, so rows 1 and 2 are both cleared.
    m.ZeroRows(1);
    EXPECT_EQ(m.CountNonZero(), 1);
    EXPECT_EQ(Matrice().Density(), 0);
    EXPECT_EQ(Matrice(4, 0).Row(0), nullptr);

    Matrice band(3, 2);
    band.banded = 1;
    // The diagonal of a banded matrix sits at column 0 of its row.
    band.AddDiagonal(7, 2);
    EXPECT_EQ(band.Row(2)[0], 7);
}

TEST(Matrice, AssignmentResizeAndFree) {
    Matrice target = Make({{1, 2}, {3, 4}});
    target = Make({{9, 8, 7}});
    ExpectMatrixNear(target, {{9, 8, 7}}, 0);

    // a diagonal-only source of the same size changes only the diagonal
    Matrice diag = Make({{5, 0}, {0, 6}});
    diag.diagonalOnly = 1;
    Matrice t2 = Make({{1, 2}, {3, 4}});
    t2 = diag;
    ExpectMatrixNear(t2, {{5, 2}, {3, 6}}, 0);
    EXPECT_EQ(t2.diagonalOnly, 1);
    // ... and of another size gives zeros and the diagonal
    Matrice t3(1, 1);
    t3 = diag;
    ExpectMatrixNear(t3, {{5, 0}, {0, 6}}, 0);
    // banded diagonal-only: element 0 of each row
    Matrice bd = Make({{5, 1}, {6, 1}});
    bd.banded = bd.diagonalOnly = 1;
    Matrice t4 = Make({{0, 9}, {0, 9}});
    t4 = bd;
    // Only column 0, the diagonal, is copied; the 9s stay.
    ExpectMatrixNear(t4, {{5, 9}, {6, 9}}, 0);
    EXPECT_EQ(t4.banded, 1);

    Matrice copy(diag);
    EXPECT_EQ(copy, diag);

    Matrice r = Make({{1, 2}, {3, 4}});
    r.Resize(3, 3);
    ExpectMatrixNear(r, {{1, 2, 0}, {3, 4, 0}, {0, 0, 0}}, 0);
    r.Resize(1, 2);
    ExpectMatrixNear(r, {{1, 2}}, 0);
    r.banded = 1;
    // Free also clears the banded flag.
    r.Free();
    EXPECT_EQ(r.Rows(), 0);
    EXPECT_EQ(r.Cols(), 0);
    EXPECT_EQ(r.banded, 0);
    EXPECT_EQ(r.Row(0), nullptr);
}

TEST(Matrice, FileForm) {
    Matrice m = Make({{1, 2, 3}, {4, 5, 6.5}});
    m.diagonalOnly = 1;
    BinaryWriter w;
    // 16 bytes of header (rows, columns, banded, diagonalOnly) + 6 doubles × 8 = 64.
    EXPECT_EQ(m.Write(w, 0), 64);
    ASSERT_EQ(w.Size(), 64u);
    BinaryReader h(w.Bytes());
    EXPECT_EQ(h.ReadInt32(), 2);
    EXPECT_EQ(h.ReadInt32(), 3);
    EXPECT_EQ(h.ReadInt32(), 0);
    EXPECT_EQ(h.ReadInt32(), 1);
    EXPECT_EQ(h.ReadDouble(), 1);
    // 56 = 16 + 5 × 8: the last element.
    h.Seek(56);
    EXPECT_EQ(h.ReadDouble(), 6.5);

    Matrice back(5, 5);
    BinaryReader r(w.Bytes());
    // Read resizes a target of another size.
    EXPECT_EQ(back.Read(r), 64);
    EXPECT_EQ(back, m);
    EXPECT_TRUE(r.AtEnd());

    BinaryWriter data;
    // Mode 1 writes only the 48 data bytes, the same bytes that follow the header in mode 0.
    EXPECT_EQ(m.Write(data, 1), 48);
    EXPECT_EQ(std::vector<uint8_t>(w.Bytes().begin() + 16, w.Bytes().end()), data.Bytes());

    BinaryWriter empty;
    // An empty matrix still writes its 16-byte header.
    EXPECT_EQ(Matrice().Write(empty, 0), 16);
}

TEST(Matrice, DamagedFileFormIsRefused) {
    const Matrice keep = Make({{1, 2}});
    auto header = [](int32_t rows, int32_t cols, size_t extra) {
        BinaryWriter w;
        w.WriteInt32(rows);
        w.WriteInt32(cols);
        w.WriteInt32(0);
        w.WriteInt32(0);
        w.WriteZeros(extra);
        return w.Take();
    };
    const std::vector<uint8_t> cases[] = {
        header(2, 3, 40),                  // 8 bytes short
        header(-1, 3, 0),                  // negative size
        header(2, -3, 0),
        header(0x7fffffff, 0x7fffffff, 8), // a count far beyond the file
        std::vector<uint8_t>(10, 0),       // no whole header
    };
    // Each case must throw and leave the matrix exactly as it was.
    for (const auto& bytes : cases) {
        Matrice m = keep;
        BinaryReader r(bytes);
        EXPECT_THROW(m.Read(r), ReadError);
        EXPECT_EQ(m, keep);
    }
}

TEST(Vettore, Basics) {
    Vettore v(3);
    EXPECT_EQ(v.Count(), 3);
    EXPECT_EQ(*v.GetItem(2), 0);
    EXPECT_EQ(v.GetItem(3), nullptr);
    EXPECT_EQ(Vettore(-2).Count(), 0);
    EXPECT_EQ(Vec({1, 2, 3}).Dot(Vec({4, 5, 6})), 32);
    // Only the common element enters the product: 1 × 4 = 4.
    EXPECT_EQ(Vec({1, 2, 3}).Dot(Vec({4})), 4);  // only the common elements
    Vettore a = Vec({1, 2});
    Vettore b = a;
    b[0] = 9;
    EXPECT_EQ(a[0], 1);
}

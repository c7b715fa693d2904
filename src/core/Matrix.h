#pragma once
// Matrice: a matrix of doubles stored row by row in one of three shapes:
//  - dense: rows x cols;
//  - symmetric banded (`banded` non-zero): row i holds (i,i), (i,i+1), ...,
//    (i,i+cols-1), so the diagonal is element 0 of each row and cols is the half
//    bandwidth plus one; the lower triangle is the mirror of the upper;
//  - diagonal-only (`diagonalOnly` non-zero): only the diagonal is meaningful
//    for products and assignment.
// Every access checks its indexes against the storage: an index out of range
// gives a null pointer or is ignored, never a read or write outside the matrix.
#include <cstdint>
#include <vector>

#include "core/BinaryIO.h"
#include "core/Vettore.h"

class Matrice {
public:
    int32_t banded = 0;
    int32_t diagonalOnly = 0;

    Matrice() = default;
    // rows x cols of zeros (negative sizes count as 0), both flags 0.
    Matrice(int rows, int cols);
    Matrice(const Matrice&) = default;
    // Different size: the storage is replaced by zeros of the source's size.
    // The flags are copied. A diagonal-only source copies only its diagonal
    // (the other elements of the target keep their values); any other source
    // copies every element.
    Matrice& operator=(const Matrice& src);
    ~Matrice() = default;

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    // Row i, or null when i is out of range or the rows have no columns.
    double* Row(int i);
    const double* Row(int i) const;

    // Sets every element of rows first .. rows-1 to 0.
    void ZeroRows(int first);
    // The elements different from 0; total receives rows x cols.
    int CountNonZero(int* total = nullptr) const;
    // CountNonZero / (rows x cols); 0 for an empty matrix.
    double Density() const;
    // Diagonal element i (element 0 of row i when banded), or null when absent.
    double* Diagonal(int i);
    const double* Diagonal(int i) const;
    void AddDiagonal(double x, int i);
    void ScaleDiagonal(double x, int i);
    // The largest magnitude of a diagonal element (0 at least); index receives
    // the row of the first such element, -1 when none differs from 0.
    double MaxDiagonal(int* index = nullptr) const;
    // A vector of the diagonal elements.
    Vettore DiagonalVector() const;

    // The product with v (elements v lacks count as 0), by shape.
    Vettore Multiply(const Vettore& v) const;
    Vettore MultiplyBanded(const Vettore& v) const;
    Vettore MultiplyDiagonal(const Vettore& v) const;
    // The sums of each row (of magnitudes when absolute is non-zero).
    Vettore RowSums(int absolute) const;
    Vettore RowSumsBanded(int absolute) const;

    // New size keeping the elements that stay; new elements are 0.
    void Resize(int rows, int cols);
    // Releases the storage: size 0 x 0, both flags 0.
    void Free();

    // Gauss-Jordan inverse of a square matrix, without row exchanges. A pivot
    // below 1e-12 in magnitude, or a matrix that is not square, gives the zero
    // matrix of the source's size with ok = 0; otherwise ok = 1.
    static Matrice Inverse(const Matrice& src, int* ok = nullptr);

    // In-place LDL^T factorisation of a banded matrix: row i then holds d(i)
    // and the multipliers l(i,i+j). Nothing happens unless the matrix is banded.
    void FactorizeBanded();
    // Solves with the factors of FactorizeBanded; b becomes the solution and
    // energy (when given) the sum of b(i)^2 / d(i) over the forward-reduced b.
    // Rows with a zero diagonal keep their b. Returns 0, b unchanged, when b is
    // shorter than the matrix.
    int SolveBanded(Vettore& b, double* energy = nullptr) const;
    // Forward and back substitution with the matrix read as unit-lower L below
    // the diagonal and U on and above it. Returns 0 on a pivot below 1e-20 (b
    // then partly changed), on a matrix that is not square or a b too short;
    // else 1, and out (when given) receives the dot product of the original b
    // with the solution.
    int SolveDense(Vettore& b, double* out = nullptr) const;
    // SolveBanded when banded, SolveDense otherwise.
    int Solve(Vettore& b, double* out = nullptr) const;

    // File form: rows, cols, banded flag, diagonal-only flag (int32 each), then
    // the rows in order as cols doubles each. With dataOnly non-zero only the
    // rows are written. Returns the bytes written.
    int Write(BinaryWriter& w, int dataOnly) const;
    // Reads the full file form; returns 16 + rows x cols x 8. Negative sizes or
    // more elements than the bytes left are a ReadError, the matrix unchanged.
    int Read(BinaryReader& r);

    bool operator==(const Matrice&) const = default;

private:
    double& At(int i, int j) { return data_[static_cast<size_t>(i) * static_cast<size_t>(cols_) + static_cast<size_t>(j)]; }
    double At(int i, int j) const { return data_[static_cast<size_t>(i) * static_cast<size_t>(cols_) + static_cast<size_t>(j)]; }

    int32_t rows_ = 0;
    int32_t cols_ = 0;
    std::vector<double> data_;  // rows_ x cols_, row by row
};

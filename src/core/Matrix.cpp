/*
 * Real matrices stored row-major in one array, with products, row sums, an inverse, banded and
 * dense solvers and a binary file form. The banded and diagonalOnly flags decide how entries are
 * read. In banded storage column 0 holds the diagonal, and column j of row i holds both (i, i+j)
 * and (i+j, i). Diagonal, Multiply, RowSums and Solve branch on these flags. SolveBanded reads the
 * multipliers FactorizeBanded leaves.
 */
#include "core/Matrix.h"

#include <algorithm>
#include <cmath>

namespace {
// Entries past the end of a shorter vector count as zero.
double ItemOr0(const Vettore& v, int i) { return i < v.Count() ? v[i] : 0.0; }
} // namespace

Matrice::Matrice(int rows, int cols) {
    rows_ = std::max(rows, 0);
    cols_ = std::max(cols, 0);
    data_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(cols_), 0.0);
}

Matrice& Matrice::operator=(const Matrice& src) {
    if (this == &src) return *this;
    if (rows_ != src.rows_ || cols_ != src.cols_) {
        Free();
        rows_ = src.rows_;
        cols_ = src.cols_;
        data_.assign(src.data_.size(), 0.0);
    }
    banded = src.banded;
    diagonalOnly = src.diagonalOnly;
    // Only diagonal entries are copied, each through Diagonal, so a banded source gives column 0
    // of each row.
    if (diagonalOnly) {
        for (int i = 0; i < rows_; ++i)
            if (const double* d = src.Diagonal(i)) *Diagonal(i) = *d;
    } else {
        data_ = src.data_;
    }
    return *this;
}

double* Matrice::Row(int i) {
    if (i < 0 || i >= rows_ || cols_ == 0) return nullptr;
    return data_.data() + static_cast<size_t>(i) * static_cast<size_t>(cols_);
}

const double* Matrice::Row(int i) const { return const_cast<Matrice*>(this)->Row(i); }

void Matrice::ZeroRows(int first) {
    first = std::clamp(first, 0, rows_);
    std::fill(data_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(first) * static_cast<size_t>(cols_)),
              data_.end(), 0.0);
}

int Matrice::CountNonZero(int* total) const {
    if (total) *total = rows_ * cols_;
    return static_cast<int>(std::count_if(data_.begin(), data_.end(), [](double x) { return x != 0; }));
}

double Matrice::Density() const {
    int total = 0;
    int n = CountNonZero(&total);
    return total > 0 ? static_cast<double>(n) / total : 0.0;
}

// Banded storage keeps the diagonal of row i at column 0; otherwise it is column i, null when
// there are fewer than i+1 columns.
double* Matrice::Diagonal(int i) {
    if (i < 0 || i >= rows_) return nullptr;
    int j = banded ? 0 : i;
    if (j >= cols_) return nullptr;
    return &At(i, j);
}

const double* Matrice::Diagonal(int i) const { return const_cast<Matrice*>(this)->Diagonal(i); }

void Matrice::AddDiagonal(double x, int i) {
    if (double* d = Diagonal(i)) *d += x;
}

void Matrice::ScaleDiagonal(double x, int i) {
    if (double* d = Diagonal(i)) *d *= x;
}

// Largest absolute diagonal value; 0 with index -1 when every diagonal is zero or there are no
// rows.
double Matrice::MaxDiagonal(int* index) const {
    double best = 0;
    int at = -1;
    for (int i = 0; i < rows_; ++i) {
        const double* d = Diagonal(i);
        if (d && std::abs(*d) > best) {
            best = std::abs(*d);
            at = i;
        }
    }
    if (index) *index = at;
    return best;
}

Vettore Matrice::DiagonalVector() const {
    Vettore r(rows_);
    for (int i = 0; i < rows_; ++i)
        if (const double* d = Diagonal(i)) r[i] = *d;
    return r;
}

Vettore Matrice::Multiply(const Vettore& v) const {
    if (diagonalOnly) return MultiplyDiagonal(v);
    if (banded) return MultiplyBanded(v);
    Vettore r(rows_);
    for (int i = 0; i < rows_; ++i) {
        double s = 0;
        for (int j = 0; j < cols_; ++j) s += At(i, j) * ItemOr0(v, j);
        r[i] = s;
    }
    return r;
}

// Each stored a = At(i, j) acts twice, as (i, i+j) and (i+j, i): At(0, 1) = 2 with v = (1, 3) adds
// 6 to r[0] and 2 to r[1].
Vettore Matrice::MultiplyBanded(const Vettore& v) const {
    Vettore r(rows_);
    for (int i = 0; i < rows_; ++i) {
        for (int j = 0; j < cols_ && i + j < rows_; ++j) {
            double a = At(i, j);
            r[i] += a * ItemOr0(v, i + j);
            if (j > 0) r[i + j] += a * ItemOr0(v, i);
        }
    }
    return r;
}

Vettore Matrice::MultiplyDiagonal(const Vettore& v) const {
    Vettore r(rows_);
    for (int i = 0; i < rows_; ++i)
        if (const double* d = Diagonal(i)) r[i] = *d * ItemOr0(v, i);
    return r;
}

Vettore Matrice::RowSums(int absolute) const {
    if (banded) return RowSumsBanded(absolute);
    Vettore r(rows_);
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < cols_; ++j) r[i] += absolute ? std::abs(At(i, j)) : At(i, j);
    return r;
}

// Each stored off-diagonal is added to both rows it stands for, giving row sums of the full
// symmetric matrix.
Vettore Matrice::RowSumsBanded(int absolute) const {
    Vettore r(rows_);
    for (int i = 0; i < rows_; ++i) {
        for (int j = 0; j < cols_; ++j) {
            double a = absolute ? std::abs(At(i, j)) : At(i, j);
            r[i] += a;
            if (j > 0 && i + j < rows_) r[i + j] += a;
        }
    }
    return r;
}

// Keeps the overlapping top-left block and zeroes new entries; the flags are unchanged.
void Matrice::Resize(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    if (rows == rows_ && cols == cols_) return;
    std::vector<double> next(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0.0);
    int keepRows = std::min(rows, rows_), keepCols = std::min(cols, cols_);
    for (int i = 0; i < keepRows; ++i)
        for (int j = 0; j < keepCols; ++j)
            next[static_cast<size_t>(i) * static_cast<size_t>(cols) + static_cast<size_t>(j)] = At(i, j);
    data_ = std::move(next);
    rows_ = rows;
    cols_ = cols;
}

void Matrice::Free() {
    std::vector<double>().swap(data_);
    rows_ = cols_ = 0;
    banded = diagonalOnly = 0;
}

// Gauss-Jordan in place without row exchanges, so a pivot under 1e-12 at its turn fails, e.g. [[0,
// 1], [1, 0]]. Setting the pivot to 1 before dividing leaves 1/q there, and zeroing a(r, p) before
// subtracting leaves -f/q, so the inverse forms in the same array: [4] becomes [0.25].
Matrice Matrice::Inverse(const Matrice& src, int* ok) {
    Matrice a(src);
    if (ok) *ok = 1;
    const int n = a.rows_;
    auto fail = [&]() {
        if (ok) *ok = 0;
        std::fill(a.data_.begin(), a.data_.end(), 0.0);
        return a;
    };
    if (a.cols_ != n) return fail();
    for (int p = 0; p < n; ++p) {
        if (std::abs(a.At(p, p)) < 1e-12) return fail();
        double q = a.At(p, p);
        a.At(p, p) = 1;
        for (int j = 0; j < n; ++j) a.At(p, j) /= q;
        for (int r = 0; r < n; ++r) {
            if (r == p) continue;
            double f = a.At(r, p);
            a.At(r, p) = 0;
            for (int j = 0; j < n; ++j) a.At(r, j) -= f * a.At(p, j);
        }
    }
    return a;
}

// Each off-diagonal c of row i is replaced by c/d after the rows below have been reduced with it.
// At(i, j+k) with k > 0 is read before its own turn, so it still holds a matrix value, not a
// multiplier. Rows with a zero pivot are skipped.
void Matrice::FactorizeBanded() {
    if (!banded) return;
    const int n = rows_, w = cols_;
    for (int i = 0; i < n; ++i) {
        double d = At(i, 0);
        if (d == 0) continue;
        for (int j = 1; j < w; ++j) {
            double c = At(i, j);
            if (c == 0) continue;
            double e = c / d;
            if (i + j < n)
                for (int k = 0; k <= w - 1 - j; ++k) At(i + j, k) -= e * At(i, j + k);
            At(i, j) = e;
        }
    }
}

// The forward pass applies the multipliers of FactorizeBanded; the backward pass divides by the
// pivots and applies them again, while the energy sums b[i]^2/d over the forward-reduced b.
int Matrice::SolveBanded(Vettore& b, double* energy) const {
    const int n = rows_, w = cols_;
    // A right-hand side shorter than the matrix returns 0 with b untouched.
    if (b.Count() < n) return 0;
    if (w == 0) {
        if (energy) *energy = 0;
        return 1;
    }
    for (int i = 0; i < n; ++i) {
        if (At(i, 0) == 0) continue;
        for (int j = 1; j < w && b[i] != 0 && i + j < n; ++j) b[i + j] -= b[i] * At(i, j);
    }
    double e = 0;
    for (int i = n - 1; i >= 0; --i) {
        double d = At(i, 0);
        if (d == 0) continue;
        e += b[i] * b[i] / d;
        double x = b[i] / d;
        for (int j = 1; j < w && i + j < n; ++j) x -= At(i, j) * b[i + j];
        b[i] = x;
    }
    if (energy) *energy = e;
    return 1;
}

// Treats the strict lower triangle as a unit lower factor and the rest as the upper factor. A
// pivot under 1e-20 returns 0 with b partly overwritten; out gets the original b dotted with the
// solution.
int Matrice::SolveDense(Vettore& b, double* out) const {
    const int n = rows_;
    if (cols_ != n || b.Count() < n) return 0;
    Vettore original(b);
    for (int i = 1; i < n; ++i) {
        double s = 0;
        for (int r = 0; r < i; ++r) s += At(i, r) * b[r];
        b[i] -= s;
    }
    for (int i = n - 1; i >= 0; --i) {
        double d = At(i, i);
        if (std::abs(d) < 1e-20) return 0;
        double s = 0;
        for (int r = i + 1; r < n; ++r) s += At(i, r) * b[r];
        b[i] = (b[i] - s) / d;
    }
    if (out) *out = original.Dot(b);
    return 1;
}

int Matrice::Solve(Vettore& b, double* out) const { return banded ? SolveBanded(b, out) : SolveDense(b, out); }

// Returns bytes written: the 16-byte header unless dataOnly, plus 8 per stored entry.
int Matrice::Write(BinaryWriter& w, int dataOnly) const {
    size_t start = w.Size();
    if (!dataOnly) {
        w.WriteInt32(rows_);
        w.WriteInt32(cols_);
        w.WriteInt32(banded);
        w.WriteInt32(diagonalOnly);
    }
    for (double x : data_) w.WriteDouble(x);
    return static_cast<int>(w.Size() - start);
}

int Matrice::Read(BinaryReader& r) {
    int32_t rows = r.ReadInt32();
    int32_t cols = r.ReadInt32();
    int32_t isBanded = r.ReadInt32();
    int32_t isDiagonal = r.ReadInt32();
    // Sizes are checked against the bytes left before allocating, so a damaged count throws
    // ReadError rather than asking for a huge array. The matrix stays unchanged until every double
    // is read.
    if (rows < 0 || cols < 0) throw ReadError("Dimensioni della matrice non valide");
    uint64_t count = static_cast<uint64_t>(rows) * static_cast<uint64_t>(cols);
    if (count > r.Remaining() / 8) throw ReadError("Matrice incompleta nel file");
    std::vector<double> data(static_cast<size_t>(count));
    for (double& x : data) x = r.ReadDouble();
    Free();
    rows_ = rows;
    cols_ = cols;
    banded = isBanded;
    diagonalOnly = isDiagonal;
    data_ = std::move(data);
    // e.g. a 2x3 matrix gives 16 + 6*8 = 64.
    return static_cast<int>(16 + count * 8);
}

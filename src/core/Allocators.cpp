/*
 * Plain arrays from calloc, so each block starts zeroed, with the count kept apart by the caller.
 * A count of zero or less gives null.
 */
#include "core/Allocators.h"

double* NewZeroDoubles(int n) {
    if (n <= 0) return nullptr;
    return static_cast<double*>(std::calloc(static_cast<size_t>(n), sizeof(double)));
}

int* NewIntArray(int n, int value, const int* source, int flag) {
    if (n <= 0) return nullptr;
    // calloc has already zeroed the block, so value 0 with flag -1 needs no loop.
    auto* a = static_cast<int*>(std::calloc(static_cast<size_t>(n), sizeof(int)));
    if (!a) return nullptr;
    if (source)
        std::memcpy(a, source, sizeof(int) * static_cast<size_t>(n));
    else if (value != 0)
        for (int i = 0; i < n; ++i) a[i] = value;
    else if (flag != -1)
        for (int i = 0; i < n; ++i) a[i] = i;
    return a;
}

double* NewDoubleArray(int n, double value, const double* source) {
    if (n <= 0) return nullptr;
    auto* a = static_cast<double*>(std::calloc(static_cast<size_t>(n), sizeof(double)));
    if (!a) return nullptr;
    if (source)
        std::memcpy(a, source, sizeof(double) * static_cast<size_t>(n));
    else if (value != 0.0)
        for (int i = 0; i < n; ++i) a[i] = value;
    return a;
}

double** NewDoubleMatrix(int rows, int cols) {
    if (rows <= 0) return nullptr;
    auto** m = static_cast<double**>(std::calloc(static_cast<size_t>(rows), sizeof(double*)));
    // For cols <= 0 the rows stay null, as calloc left them.
    if (!m || cols <= 0) return m;
    for (int i = 0; i < rows; ++i) {
        m[i] = NewZeroDoubles(cols);
        if (!m[i]) {
            // Frees rows 0..i-1 that were already made, then the array.
            FreePtrArray(m, i);
            return nullptr;
        }
    }
    return m;
}

bool ContainsInt(int key, const int* a, int n) {
    if (!a) return false;
    // A negative n reads a list ended by -1. For example, {5, 7, -1} with key 7 gives true.
    if (n < 0) {
        for (int i = 0; a[i] != -1; ++i)
            if (a[i] == key) return true;
        return false;
    }
    for (int i = 0; i < n; ++i)
        if (a[i] == key) return true;
    return false;
}

#pragma once
// Arrays from the C allocator (calloc, realloc, free) with a separate count,
// as the geometry and the analysis records keep them. The caller owns what
// these functions return and frees it with std::free (FreeAndNull,
// FreePtrArray). On lack of memory the allocators return null.
#include <cstdlib>
#include <cstring>
#include <type_traits>

// n zeroed doubles; null for n <= 0.
double* NewZeroDoubles(int n);
// null for n <= 0; else n ints: a copy of source when given; else all equal
// to value when value is not 0; else 0, 1, ..., n-1, or all 0 when flag is -1.
int* NewIntArray(int n, int value = 0, const int* source = nullptr, int flag = 0);
// null for n <= 0; else n doubles: a copy of source when given, else all
// equal to value.
double* NewDoubleArray(int n, double value = 0.0, const double* source = nullptr);
// rows row pointers; each row a zeroed array of cols doubles, or null when
// cols is 0. Freed with FreePtrArray(m, rows). Null for rows <= 0.
double** NewDoubleMatrix(int rows, int cols);

// Frees p when not null and sets it to null.
template <typename T>
void FreeAndNull(T*& p) {
    if (p) std::free(const_cast<std::remove_const_t<T>*>(p));
    p = nullptr;
}

// Frees the n pointers of the array that are not null, then the array.
template <typename T>
void FreePtrArray(T**& a, int n) {
    if (!a) return;
    for (int i = 0; i < n; ++i) FreeAndNull(a[i]);
    std::free(a);
    a = nullptr;
}

// Inserts a copy of e at index i (0 <= i <= count) of the block, growing it by
// one element (allocating it when null); count grows by one. False, with
// nothing changed, for an index out of range or when memory cannot be had.
template <typename T>
bool ArrayInsert(int i, int& count, T*& block, const T& e) {
    static_assert(std::is_trivially_copyable_v<T>, "raw arrays hold plain records");
    if (i < 0 || i > count || count < 0) return false;
    T copy = e; // e may live in the block that moves
    auto* grown = static_cast<T*>(std::realloc(static_cast<void*>(block), sizeof(T) * static_cast<size_t>(count + 1)));
    if (!grown) return false;
    block = grown;
    if (i < count)
        std::memmove(static_cast<void*>(block + i + 1), block + i, sizeof(T) * static_cast<size_t>(count - i));
    std::memcpy(static_cast<void*>(block + i), &copy, sizeof(T));
    ++count;
    return true;
}

// Removes element i (0 <= i < count): the following ones move down, the block
// shrinks by one and is freed (and set to null) when empty. False, with
// nothing changed, for a null block, a zero count or an index out of range.
template <typename T>
bool ArrayDelete(int i, int& count, T*& block) {
    static_assert(std::is_trivially_copyable_v<T>, "raw arrays hold plain records");
    if (!block || count <= 0 || i < 0 || i >= count) return false;
    if (i < count - 1)
        std::memmove(static_cast<void*>(block + i), block + i + 1, sizeof(T) * static_cast<size_t>(count - 1 - i));
    --count;
    if (count == 0) {
        std::free(block);
        block = nullptr;
        return true;
    }
    auto* shrunk = static_cast<T*>(std::realloc(static_cast<void*>(block), sizeof(T) * static_cast<size_t>(count)));
    if (shrunk) block = shrunk; // a failed shrink keeps the larger block
    return true;
}

// False for a null array; true when key is among the first n ints or, for
// n < 0, among the ints before the first -1.
bool ContainsInt(int key, const int* a, int n);

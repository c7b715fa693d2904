/*
 * These tests check the allocation helpers. They cover arrays filled with a value, a source or a
 * sequence, zeroed matrices of row pointers, and freeing that sets the pointer to null. They also
 * cover inserting into and deleting from a block whose count is passed by reference, and
 * ContainsInt with a count or a -1 end marker.
 */
#include <gtest/gtest.h>

#include "core/Allocators.h"
#include "core/Point.h"

TEST(Allocators, ArraysByValueSourceAndSequence) {
    EXPECT_EQ(NewZeroDoubles(0), nullptr);
    EXPECT_EQ(NewIntArray(0, 1, nullptr, 0), nullptr);
    // As used here, value 0 with last argument 0 gives the sequence 0 to 3, and last argument -1
    // gives zeros. A value of 7 fills with 7, and a source array is copied instead of the value.
    int* seq = NewIntArray(4, 0, nullptr, 0);
    int* zeros = NewIntArray(3, 0, nullptr, -1);
    int* sevens = NewIntArray(2, 7, nullptr, 0);
    const int src[] = {9, 8};
    int* copy = NewIntArray(2, 7, src, 0);
    EXPECT_EQ(seq[3], 3);
    EXPECT_EQ(zeros[2], 0);
    EXPECT_EQ(sevens[1], 7);
    EXPECT_EQ(copy[1], 8);
    double* d = NewDoubleArray(3, 2.5, nullptr);
    double* z = NewZeroDoubles(3);
    EXPECT_EQ(d[2], 2.5);
    EXPECT_EQ(z[2], 0.0);
    for (int** p : {&seq, &zeros, &sevens, &copy}) {
        FreeAndNull(*p);
        EXPECT_EQ(*p, nullptr);
    }
    FreeAndNull(d);
    FreeAndNull(z);
    FreeAndNull(z); // null is left alone

    double** m = NewDoubleMatrix(3, 2);
    m[2][1] = 4;
    EXPECT_EQ(m[1][0], 0.0);
    // FreePtrArray frees the rows and the array and sets m to null. Rows of width 0 are null, and
    // freeing a null array again is allowed.
    FreePtrArray(m, 3);
    EXPECT_EQ(m, nullptr);
    double** rows = NewDoubleMatrix(2, 0);
    EXPECT_EQ(rows[1], nullptr);
    FreePtrArray(rows, 2);
    FreePtrArray(rows, 2);
}

TEST(Allocators, ArrayInsertAndDelete) {
    int n = 0;
    cPointR* a = nullptr;
    EXPECT_FALSE(ArrayDelete(0, n, a));
    // Trace: [1], then [1,3], then [1,2,3], then a[2] = 3 is inserted at 0, giving [3,1,2,3].
    // Index 6 is past the count and changes nothing.
    EXPECT_TRUE(ArrayInsert(0, n, a, cPointR(1, 1)));
    EXPECT_TRUE(ArrayInsert(1, n, a, cPointR(3, 3))); // at count: appends
    EXPECT_TRUE(ArrayInsert(1, n, a, cPointR(2, 2)));
    EXPECT_TRUE(ArrayInsert(0, n, a, a[2]));            // an element of the block itself
    EXPECT_FALSE(ArrayInsert(6, n, a, cPointR(0, 0))); // out of range: unchanged
    ASSERT_EQ(n, 4);
    const double xs[] = {3, 1, 2, 3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i].x, xs[i]);

    // Indexes -1 and 4 (the count) are refused. Deleting 0 and then 1 turns [3,1,2,3] into [1,2,3]
    // and then [1,3].
    EXPECT_FALSE(ArrayDelete(-1, n, a));
    EXPECT_FALSE(ArrayDelete(4, n, a));
    EXPECT_TRUE(ArrayDelete(0, n, a));
    EXPECT_TRUE(ArrayDelete(1, n, a));
    ASSERT_EQ(n, 2);
    EXPECT_EQ(a[0].x, 1);
    EXPECT_EQ(a[1].x, 3);
    EXPECT_TRUE(ArrayDelete(1, n, a));
    EXPECT_TRUE(ArrayDelete(0, n, a));
    EXPECT_EQ(n, 0);
    // Deleting the last element frees the block and sets the pointer to null.
    EXPECT_EQ(a, nullptr);
    EXPECT_FALSE(ArrayDelete(0, n, a));
}

TEST(Allocators, ContainsInt) {
    const int v[] = {1, 5, -1, 7};
    // With count -1 the search stops at the -1 marker, so 7 after it is not found. A count of 4
    // reaches 7, a count of 3 does not, and a null array gives false.
    EXPECT_TRUE(ContainsInt(5, v, -1));
    EXPECT_FALSE(ContainsInt(7, v, -1));
    EXPECT_TRUE(ContainsInt(7, v, 4));
    EXPECT_FALSE(ContainsInt(7, v, 3));
    EXPECT_FALSE(ContainsInt(1, nullptr, 4));
}

/*
 * Tests check Lista<T>: its file form, a 4-byte count followed by each record's FileSize bytes;
 * Read replacing the content and refusing counts the data cannot hold, leaving the list empty; and
 * the counts the editing calls return.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/Lista.h"
#include "support/FakeSinks.h"

namespace {
// A fixed 16-byte record, two int32 and a double, giving Lista its FileSize and the per-record
// read and write.
struct Rec16 {
    int32_t a = 0, b = 0;
    double c = 0;
    static constexpr size_t FileSize = 16;
    void ReadFile(BinaryReader& r) { a = r.ReadInt32(); b = r.ReadInt32(); c = r.ReadDouble(); }
    void WriteFile(BinaryWriter& w) const { w.WriteInt32(a); w.WriteInt32(b); w.WriteDouble(c); }
    bool operator==(const Rec16&) const = default;
};
} // namespace

TEST(Lista, FileFormIsCountThenRecords) {
    Lista<Rec16> l;
    for (int i = 0; i < 3; ++i) l.Add(Rec16{i, 10 * i, i + 0.5});
    BinaryWriter w;
    EXPECT_EQ(l.Write(w), 1);
    // 52 = 4 bytes of count + 3 records × 16.
    ASSERT_EQ(w.Size(), 52u);
    // The count's low byte comes first.
    EXPECT_EQ(w.Bytes()[0], 3);
    Lista<Rec16> back;
    // A record put in beforehand shows that Read replaces the content rather than appending.
    back.Add(Rec16{9, 9, 9});
    BinaryReader r(w.Bytes());
    back.Read(r);
    EXPECT_EQ(back, l);

    Lista<Rec16> empty;
    BinaryWriter we;
    empty.Write(we);
    EXPECT_EQ(we.Bytes(), std::vector<uint8_t>(4, 0));
    BinaryReader re(we.Bytes());
    back.Read(re);
    EXPECT_TRUE(back.IsEmpty());
}

TEST(Lista, ACountBeyondTheFileIsRefusedAndLeavesTheListEmpty) {
    BinaryWriter w;
    // The largest int32 count with only two records' worth of bytes after it.
    w.WriteInt32(0x7FFFFFFF);
    w.WriteZeros(32);
    Lista<Rec16> l;
    l.Add(Rec16{1, 2, 3});
    BinaryReader r(w.Bytes());
    EXPECT_THROW(l.Read(r), ReadError);
    EXPECT_TRUE(l.IsEmpty());
    // A short last record is refused too.
    BinaryWriter s;
    s.WriteInt32(2);
    // Two records need 32 bytes; only 20 follow.
    s.WriteZeros(20);
    BinaryReader rs(s.Bytes());
    EXPECT_THROW(l.Read(rs), ReadError);
}

TEST(Lista, EditingOperations) {
    Lista<int32_t> l;
    EXPECT_EQ(l.Insert(5, 7), 1); // on an empty list Insert is Add
    EXPECT_EQ(l.Add(9), 2);
    EXPECT_EQ(l.Insert(2, 11), 3); // at count: appends
    EXPECT_EQ(l.Insert(0, 1), 4);
    EXPECT_EQ((std::array<int, 4>{l[0], l[1], l[2], l[3]}), (std::array<int, 4>{1, 7, 9, 11}));
    // An index out of range deletes nothing and returns the unchanged count.
    EXPECT_EQ(l.Delete(-1), 4);
    EXPECT_EQ(l.Delete(3), 3);
    EXPECT_EQ(l.Delete(0), 2);
    EXPECT_EQ(*l.Get(0), 7);
    EXPECT_EQ(l.Get(2), nullptr);
    // Growing fills the new slots with zero.
    EXPECT_EQ(l.Resize(5), 5);
    EXPECT_EQ(l[1], 9);
    EXPECT_EQ(l[4], 0);
    l.Resize(2);
    EXPECT_EQ(*l.Last(), 9);
    Lista<int32_t> copy = l;
    copy[0] = 100;
    EXPECT_EQ(l[0], 7);
    // Self-assignment keeps both elements.
    l = l;
    EXPECT_EQ(l.Count(), 2);
    l.Delete(0);
    l.Delete(0);
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_EQ(l.Last(), nullptr);
    EXPECT_EQ(l.Delete(0), 0);
}

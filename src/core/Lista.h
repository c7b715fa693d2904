#pragma once
// Lista<T>: the program's growable list of records. Records are held in one
// contiguous block of exactly Count() records; pointers from Get and Last stay
// valid until the next change of the list. The file form is an int32 count
// followed by each record's own file form (RecordFile<T>).
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "core/BinaryIO.h"
#include "core/DrawDevice.h"
#include "core/Sinks.h"

// File form of one record. A record type provides
//   static constexpr size_t FileSize;      // bytes of its file form
//   void ReadFile(BinaryReader&);          // reads exactly FileSize bytes
//   void WriteFile(BinaryWriter&) const;   // writes exactly FileSize bytes
// int32, double and TPoint have theirs here.
template <typename T>
struct RecordFile {
    static constexpr size_t Size = T::FileSize;
    static void Read(BinaryReader& r, T& v) { v.ReadFile(r); }
    static void Write(BinaryWriter& w, const T& v) { v.WriteFile(w); }
};
template <>
struct RecordFile<int32_t> {
    static constexpr size_t Size = 4;
    static void Read(BinaryReader& r, int32_t& v) { v = r.ReadInt32(); }
    static void Write(BinaryWriter& w, const int32_t& v) { w.WriteInt32(v); }
};
template <>
struct RecordFile<double> {
    static constexpr size_t Size = 8;
    static void Read(BinaryReader& r, double& v) { v = r.ReadDouble(); }
    static void Write(BinaryWriter& w, const double& v) { w.WriteDouble(v); }
};
template <>
struct RecordFile<TPoint> {
    static constexpr size_t Size = 8;
    static void Read(BinaryReader& r, TPoint& v) { v.x = r.ReadInt32(); v.y = r.ReadInt32(); }
    static void Write(BinaryWriter& w, const TPoint& v) { w.WriteInt32(v.x); w.WriteInt32(v.y); }
};

template <typename T>
class Lista {
public:
    Lista() = default;
    explicit Lista(int n) { if (n > 0) items_.resize(static_cast<size_t>(n)); }

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }

    // Appends a copy of r; returns the new count, or 0 (with the message
    // "Errore allocazione  <n>") when memory cannot be had, the list unchanged.
    int Add(const T& r) {
        try {
            items_.push_back(r);
        } catch (const std::bad_alloc&) {
            ShowMessage("Errore allocazione  " + std::to_string(Count() + 1));
            return 0;
        }
        return Count();
    }

    // Places r at index i (0 <= i <= count; on an empty list, i is ignored).
    int Insert(int i, const T& r) {
        if (items_.empty() || i < 0 || i > Count()) return Add(r);
        items_.insert(items_.begin() + i, r);
        return Count();
    }

    // Removes record i; nothing for -1, an empty list or an index out of range.
    int Delete(int i) {
        if (i < 0 || i >= Count()) return Count();
        items_.erase(items_.begin() + i);
        if (items_.empty()) std::vector<T>().swap(items_);
        return Count();
    }

    // n records: new ones value-initialised (zero), extra ones dropped.
    int Resize(int n) {
        if (n < 0) n = 0;
        if (n != Count()) items_.resize(static_cast<size_t>(n));
        return n;
    }

    // Record i, or null outside 0 .. count-1.
    T* Get(int i) { return (i >= 0 && i < Count()) ? &items_[static_cast<size_t>(i)] : nullptr; }
    const T* Get(int i) const { return (i >= 0 && i < Count()) ? &items_[static_cast<size_t>(i)] : nullptr; }
    T* Last() { return items_.empty() ? nullptr : &items_.back(); }
    const T* Last() const { return items_.empty() ? nullptr : &items_.back(); }

    T& operator[](int i) { return items_[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { return items_[static_cast<size_t>(i)]; }

    void Clear() { std::vector<T>().swap(items_); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    T* Data() { return items_.data(); }
    const T* Data() const { return items_.data(); }

    static constexpr size_t RecordSize = RecordFile<T>::Size;

    // The file form: int32 count, then the records.
    int Write(BinaryWriter& w) const {
        w.WriteInt32(Count());
        for (const T& r : items_) RecordFile<T>::Write(w, r);
        return 1;
    }

    // Replaces the list with the records read. A negative count, or one larger
    // than the bytes left can hold, is a ReadError naming the count `campo`
    // ("numero di terreni"); so is a short record. On error the list is left
    // empty. The readers of the data file name every list they read: a
    // record that holds two lists tells the user which one is damaged.
    Lista& Read(BinaryReader& r, const std::string& campo) {
        Clear();
        int32_t n = r.ReadCount(RecordSize, campo);
        std::vector<T> v(static_cast<size_t>(n));
        for (T& rec : v) RecordFile<T>::Read(r, rec);
        items_ = std::move(v);
        return *this;
    }
    // The same for a list read alone, whose count is "numero di elementi".
    Lista& Read(BinaryReader& r) { return Read(r, "numero di elementi"); }

    bool operator==(const Lista& o) const
        requires requires(const T& a, const T& b) { a == b; }
    {
        return items_ == o.items_;
    }

private:
    std::vector<T> items_;
};

#pragma once
// Vettore: a vector of doubles, the result of the matrix products and row sums.
#include <cstddef>
#include <vector>

class Vettore {
public:
    Vettore() = default;
    // n zeroed elements (none for n <= 0).
    explicit Vettore(int n) : items_(n > 0 ? static_cast<std::size_t>(n) : 0, 0.0) {}

    int Count() const { return static_cast<int>(items_.size()); }
    // Pointer to element i, or null when i is out of range.
    double* GetItem(int i) { return i >= 0 && i < Count() ? &items_[static_cast<std::size_t>(i)] : nullptr; }
    const double* GetItem(int i) const { return i >= 0 && i < Count() ? &items_[static_cast<std::size_t>(i)] : nullptr; }
    double& operator[](int i) { return items_[static_cast<std::size_t>(i)]; }
    double operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    double* Data() { return items_.data(); }
    const double* Data() const { return items_.data(); }

    // The dot product over the elements the two vectors have in common.
    double Dot(const Vettore& other) const;

    bool operator==(const Vettore&) const = default;

private:
    std::vector<double> items_;
};

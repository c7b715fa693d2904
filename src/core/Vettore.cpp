/*
 * Dot sums products over the shorter length, so an empty vector gives 0.
 */
#include "core/Vettore.h"

#include <algorithm>

double Vettore::Dot(const Vettore& other) const {
    double s = 0;
    int n = std::min(Count(), other.Count());
    for (int i = 0; i < n; ++i) s += items_[static_cast<size_t>(i)] * other.items_[static_cast<size_t>(i)];
    return s;
}

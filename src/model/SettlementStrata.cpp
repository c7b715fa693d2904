/*
 * Lists the distinct strata holding sub-layers at one settlement vertical. The list runs from the
 * stratum of the first sub-layer through the stored count, and it is sorted with duplicates
 * removed.
 */
#include "model/SettlementStrata.h"

#include <algorithm>
#include <cstdint>

#include "model/ShallowResults.h"

std::vector<int> StratiConStrisce(const RISCED_BASE& b, int riga) {
    std::vector<int> v;
    // A negative sub-layer count becomes 0 and gives an empty result. A negative riga becomes a
    // huge index and fails the size checks.
    const size_t ns = static_cast<size_t>(std::max(b.Strisce(riga), 0));
    const size_t r = static_cast<size_t>(riga);
    if (ns == 0 || r >= b.nStrati.size() || r >= b.strato.size() || b.strato[r].empty()) return v;
    const std::vector<int32_t>& strisce = b.strato[r];
    // The 64-bit sum cannot overflow. Example: first stratum 3 with count 2 keeps only strata 3
    // and 4.
    const int64_t primo = strisce[0], oltre = primo + int64_t{b.nStrati[r]};
    for (size_t j = 0; j < ns && j < strisce.size(); ++j)
        if (strisce[j] >= primo && strisce[j] < oltre) v.push_back(strisce[j]);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// The strata a settlement vertical crosses: those its sub-layers hold within
// the stored first stratum and count, never more than the sub-layers. Each
// case runs in a child process whose memory and processor time are bounded
// far above what it needs (never a measure of speed): a walk of the stored
// count rather than of the sub-layers, 2^31 strata for a count of INT_MAX,
// ends the child within seconds, a failed case, instead of growing to
// gigabytes.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "model/SettlementStrata.h"
#include "model/ShallowResults.h"
#include "support/MemoryLimit.h"

namespace {
RISCED_BASE Verticale(std::vector<int32_t> strisce, int32_t nStrati) {
    RISCED_BASE b;
    b.nv = 1;
    b.hCompr = {0};
    b.nStrati = {nStrati};
    b.nStrisce = {static_cast<int32_t>(strisce.size())};
    b.strato = {strisce};
    b.z = b.DH = b.Dsv = {std::vector<double>(strisce.size())};
    return b;
}
}  // namespace

TEST(SettlementStrata, TheStrataOfTheSubLayersWithinTheStoredCount) {
    struct Caso {
        std::vector<int32_t> strisce;
        int32_t nStrati;
        std::vector<int> attesi;
    };
    const Caso casi[] = {
        {{1, 1, 2, 2, 2}, 2, {1, 2}},
        {{1, 1, 3}, 3, {1, 3}},             // stratum 2 crossed with no sub-layer of its own
        {{1, 2, 3}, 2, {1, 2}},             // the count ends before the last sub-layer's stratum
        {{1, 2, 3}, INT_MAX, {1, 2, 3}},    // no more than the sub-layers hold
        {{1, 2, 3}, 0, {}},
        {{1, 2, 3}, -1, {}},
        {{1, 2, 3}, INT_MIN, {}},
        {{INT_MAX, 0}, INT_MAX, {INT_MAX}}, // no overflow past the first stratum
        {{}, 3, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("nStrati " + std::to_string(c.nStrati));
        const int esito = InFiglioLimitato(size_t{64} << 20, 5, [&] {
            const RISCED_BASE b = Verticale(c.strisce, c.nStrati);
            const std::vector<int> strati = StratiConStrisce(b, 0);
            const bool altreRighe = StratiConStrisce(b, 1).empty() && StratiConStrisce(b, -1).empty();
            EXPECT_EQ(strati, c.attesi);
            EXPECT_TRUE(altreRighe);
            return strati == c.attesi && altreRighe;
        });
        EXPECT_EQ(esito, 0) << EsitoFiglio(esito);
    }
}

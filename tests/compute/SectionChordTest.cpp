// The chord of a line in a section polygon, as the shear width and the
// effective-area boundary take it, against the general polygon routine: the
// same ends to the last bit, also for lines through or next to a vertex, along
// an edge, grazing or missing the outline.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SectionTestSupport.h"
#include "compute/AnalisiSezione.h"
#include "core/PlaneGeometry.h"

namespace {

void Confronta(const AnalisiSezione& s, int i, cPointR A, cPointR B) {
    const std::vector<cPointR>& v = s.poligoni[static_cast<size_t>(i)].vertici;
    cPointR e1(-7, -7), e2(-7, -7), f1(-7, -7), f2(-7, -7);
    const bool atteso = ChordInPolygon(A, B, v.data(), static_cast<int>(v.size()), e1, e2, nullptr, nullptr, 0, 1);
    const bool trovato = s.CordaPoligono(i, A, B, f1, f2);
    ASSERT_EQ(trovato, atteso) << A.x << ' ' << A.y << ' ' << B.x << ' ' << B.y;
    EXPECT_EQ(f1.x, e1.x);
    EXPECT_EQ(f1.y, e1.y);
    EXPECT_EQ(f2.x, e2.x);
    EXPECT_EQ(f2.y, e2.y);
}

} // namespace

TEST(CordaPoligono, SameEndsAsTheGeneralRoutineOnTheCircleAndOnAConcaveOutline) {
    AnalisiSezione cerchio(60, SezioneCls(), nullptr);
    const cPointR v0 = cerchio.poligoni.front().vertici[0];
    const cPointR v5 = cerchio.poligoni.front().vertici[5];
    const std::vector<std::pair<cPointR, cPointR>> linee = {
        {{0, 0}, {1, 0}},                       // through two opposite vertices
        {{0, 0}, {-1, 0}},
        {{0, 0}, {0, 1}},
        {{0, 0}, {std::cos(0.3), std::sin(0.3)}},
        {{3, -2}, {4, -1.5}},
        {v0, v0 + cPointR(0, 1)},               // tangent at a vertex
        {v5, v5 + cPointR(1, 0.2)},             // from a vertex inwards
        {v5 + cPointR(3e-6, 0), v5 + cPointR(1, 3)},  // next to a vertex
        {{0, 40}, {1, 40}},                     // misses the outline
        {{0, 29.99}, {1, 29.99}},
        {{1, 1}, {1, 1}},                       // no direction
    };
    for (const auto& [A, B] : linee) Confronta(cerchio, 0, A, B);

    // An L-shaped outline: a line crossing it twice keeps the first stretch.
    AnalisiSezione elle({{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}}, SezioneCls(), nullptr);
    for (double y : {-15.0, -10.0, 0.0, 5.0, 20.0})
        for (cPointR d : {cPointR(1, 0), cPointR(1, 1), cPointR(-1, 0.5), cPointR(0, 1)})
            Confronta(elle, 0, cPointR(-5, y), cPointR(-5, y) + d);
    cPointR e1, e2;
    EXPECT_FALSE(elle.CordaPoligono(1, {0, 0}, {1, 0}, e1, e2));  // no such polygon
}

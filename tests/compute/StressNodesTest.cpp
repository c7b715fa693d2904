// The node values of the Boussinesq corner formula, a column at a time: the
// vector form against its scalar twin (to the bit), the twin against the
// corner stress of the stress engine, and the branch-free arc tangent.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "compute/StressNodes.h"
#include "compute/Tensione.h"

TEST(StressNodes, AColumnGivesTheBitsOfTheScalarFormulaAtEveryNode) {
    // Columns across the quadrants, on a grid line (u = 0), within the null
    // side (|u| < 0.005), far and near; rows counts that do and do not fill
    // the vector lanes; rows through the point and within a null side.
    const struct {
        double u, y0, h, ry, z;
        int n;
    } casi[] = {
        {0.7, -1.25, 0.25, 0.0, 1.5, 11},     // a row through the point (v = 0)
        {-0.7, -1.25, 0.25, 0.1, 0.3, 11},
        {0.0, -1.0, 0.2, 0.003, 2.0, 11},     // a row within the null side
        {0.004, -1.0, 0.2, 0.5, 2.0, 3},      // the column is a null side
        {-0.0049, 0.0, 0.5, -2.0, 0.05, 1},
        {12.0, -3.0, 0.3, 40.0, 0.2, 21},     // far: the arc tangent near pi/2
        {-0.02, -0.1, 0.01, 0.0, 25.0, 513},  // deep: the arc tangent near 0
        {1.0, 0.2, 0.4, 0.0, 0.6, 8},         // ratios across 0.66 and 2.414
    };
    for (const auto& c : casi) {
        RigheNodi righe;
        PreparaRigheNodi(c.y0, c.h, c.ry, c.z, c.n, righe);
        std::vector<double> out(SpazioNodiColonna, -1.0);
        ColonnaBoussinesq(c.u, righe, out.data());
        for (int j = 0; j < c.n; ++j) {
            const double v = c.y0 + j * c.h - c.ry;
            EXPECT_EQ(out[static_cast<size_t>(j)], NodoBoussinesq(c.u, v, c.z))
                << "u " << c.u << " node " << j << " of " << c.n;
        }
    }
}

TEST(StressNodes, TheNodeValueIsTheSignedCornerStressOfTheEngine) {
    const struct {
        double u, v, z;
    } casi[] = {{1.0, 2.0, 1.5}, {-1.0, 2.0, 1.5}, {-0.3, -4.0, 0.2}, {0.3, -4.0, 7.0},
                {0.004, 1.0, 1.0}, {2.0, -0.0049, 1.0}, {0.006, 0.006, 0.01}, {30.0, 25.0, 0.5}};
    for (const auto& c : casi) {
        const double atteso = TensioneSpigolo(std::fabs(c.u), std::fabs(c.v), c.z, 1.0, METODO_BOUSSINESQ, 0.3) *
                              ((c.u < 0) != (c.v < 0) ? -1.0 : 1.0);
        EXPECT_NEAR(NodoBoussinesq(c.u, c.v, c.z), atteso, 1e-15) << c.u << ", " << c.v << ", " << c.z;
    }
}

TEST(StressNodes, TheBranchFreeArcTangentFollowsTheLibraryAcrossItsReductions) {
    for (double x : {0.0, 1e-300, 1e-8, 0.3, 0.66, 0.6600000001, 1.0, 2.0, 2.414213562373095, 2.4142135623731,
                     10.0, 1e6, 1e300})
        EXPECT_NEAR(ArcoTangenteNodi(x), std::atan(x), 2.5e-16 * std::max(1.0, std::atan(x))) << x;
}

// Soil columns under a plan point and the overburden against hand
// calculations.
#include <gtest/gtest.h>

#include "SoilTestSupport.h"
#include "compute/SoilColumn.h"

using namespace soiltest;

namespace {

// Two layers, bottoms at -3 and -8 in the three columns; soils 1800/2000
// and 1900/2100; water at `falda` m when given.
std::unique_ptr<Progetto> DueStrati(double falda = -1) {
    // Copies the first soil and layer, so the second layer refers to soil 1 with weights 1900 and
    // 2100, then sets both layer bottoms in every column.
    auto p = Nuovo();
    TERRENOBASE t2 = p->terreni[0];
    t2.peso = 1900;
    t2.pesoSaturo = 2100;
    p->terreni.Add(t2);
    STRATO s = p->strati[0];
    s.terreno = 1;
    p->strati.Add(s);
    ResizeQuoteColonne(p->colonne, 2);
    for (cColonnaStrati& c : p->colonne) {
        c.quote[0] = -3;
        c.quote[1] = -8;
    }
    // A depth of zero or more turns the water table on; the default -1 leaves it off.
    p->datiProgetto.falda = falda >= 0 ? 1 : 0;
    if (falda >= 0) p->falda.profondita = falda;
    // Rebuilds the layer planes from the column elevations and water settings edited above.
    AggiornaPianiStrati(*p);
    return p;
}

}  // namespace

TEST(SoilColumn, TwoLayersWithoutWater) {
    auto p = DueStrati();
    const ColonnaStrati c = ColonnaTerreno(*p, 1, 1);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[0].spessore, 3, 1e-9);
    // The lowest layer reaches down to -1000, not to its bottom at -8: 1000 - 3 = 997.
    EXPECT_NEAR(c[1].spessore, 997, 1e-9);
    EXPECT_NEAR(c[1].fondo.z, -1000, 1e-9);
    EXPECT_NEAR(c[1].testa.z, -3, 1e-9);
    EXPECT_EQ(c[1].terreno, &p->terreni[1]);
    // At 5 m: 1800 * 3 + 1900 * 2 = 9200. With no water, the saturated flag changes nothing.
    EXPECT_NEAR(TensioneGeostatica(c, 5, false), 9200, 1e-6);
    EXPECT_NEAR(TensioneGeostatica(c, 5, true), 9200, 1e-6);
    EXPECT_NEAR(TensioneGeostatica(c, 0, false), 0, 1e-9);
    EXPECT_NEAR(TensioneGeostatica(c, 1500, false), 1800 * 3 + 1900 * 1497, 1e-3);  // beyond the column
}

TEST(SoilColumn, WaterTableSplitsItsLayer) {
    auto p = DueStrati(2.0);
    const ColonnaStrati c = ColonnaTerreno(*p, 1, 1);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[0].fondo.z, -2, 1e-9);
    EXPECT_NEAR(c[0].spessore, 2, 1e-9);
    EXPECT_NEAR(c[1].spessore, 1, 1e-9);
    EXPECT_NEAR(c[1].testa.z, -2, 1e-9);
    EXPECT_NEAR(c[2].spessore, 997, 1e-9);
    // Below the water the submerged weight is the saturated weight less 1000: 1800 * 2 + 1000 * 1
    // + 1100 * 2 = 6800. With the flag on, the full saturated weights give 3600 + 2000 + 4200 =
    // 9800.
    EXPECT_NEAR(TensioneGeostatica(c, 5, false), 6800, 1e-6);
    EXPECT_NEAR(TensioneGeostatica(c, 5, true), 9800, 1e-6);
    EXPECT_NEAR(TensioneGeostatica(c, 1, false), 1800, 1e-6);
}

TEST(SoilColumn, WaterAtALayerBottomOrAtTheSurface) {
    auto p = DueStrati(3.0);
    ColonnaStrati c = ColonnaTerreno(*p, 1, 1);
    ASSERT_EQ(c.size(), 2u);
    // Water exactly at the first bottom adds no piece; only the second layer is submerged (2100 -
    // 1000 = 1100).
    EXPECT_NEAR(TensioneGeostatica(c, 5, false), 1800 * 3 + 1100 * 2, 1e-6);
    EXPECT_NEAR(TensioneGeostatica(c, 5, true), 1800 * 3 + 2100 * 2, 1e-6);
    // A water level 0.4 mm below a bottom still adds no piece.
    p = DueStrati(3.0004);  // the same to the millimetre
    EXPECT_EQ(ColonnaTerreno(*p, 1, 1).size(), 2u);
    p = DueStrati(0.0);
    c = ColonnaTerreno(*p, 1, 1);
    ASSERT_EQ(c.size(), 2u);
    // Water at the surface submerges both layers: 2000 - 1000 and 2100 - 1000.
    EXPECT_NEAR(TensioneGeostatica(c, 5, false), 1000 * 3 + 1100 * 2, 1e-6);
    p = DueStrati(1500.0);  // deeper than the column: all above
    c = ColonnaTerreno(*p, 1, 1);
    EXPECT_NEAR(TensioneGeostatica(c, 5, true), 9200, 1e-6);
}

TEST(SoilColumn, LayerAtAnElevation) {
    auto p = DueStrati();
    const ColonnaStrati c = ColonnaTerreno(*p, 1, 1);
    const struct {
        double z;
        int strato;
    } casi[] = {{0, 0}, {-1, 0}, {-3, 1}, {-2.999, 0}, {-500, 1}, {-2000, 1}, {0.5, -1}};
    // An elevation exactly on a bottom belongs to the layer below. Above the surface the result is
    // -1.
    for (const auto& k : casi) EXPECT_EQ(StratoAQuota(c, k.z), k.strato) << k.z;
}

TEST(SoilColumn, TiltedLayerIsCutAlongTheVertical) {
    auto p = DueStrati();
    // Columns at (0,0), (3,0), (0,3): the first bottom falls 1 m per 3 m in x.
    p->colonne[0].quote[0] = -3;
    // Column 1 is at x = 3, so at x = 1.5 the bottom plane is at -3.5.
    p->colonne[1].quote[0] = -4;
    p->colonne[2].quote[0] = -3;
    AggiornaPianiStrati(*p);
    const ColonnaStrati c = ColonnaTerreno(*p, 1.5, 1);
    EXPECT_NEAR(c[0].spessore, 3.5, 1e-9);
    EXPECT_NEAR(c[0].fondo.x, 1.5, 1e-12);
    EXPECT_NEAR(c[0].fondo.y, 1.0, 1e-12);
}

TEST(SoilColumn, NoLayersOrDegenerateBoreholesGiveAnEmptyColumn) {
    auto p = DueStrati();
    Progetto vuoto;
    const ColonnaStrati nessuno = ColonnaTerreno(vuoto.strati, vuoto.terreni, p->colonne, nullptr,
                                                 cPoint3D(0, 0, 0), cPoint3D(0, 0, -1));
    EXPECT_TRUE(nessuno.empty());
    EXPECT_EQ(StratoAQuota(nessuno, -1), -1);
    EXPECT_EQ(TensioneGeostatica(nessuno, 5, true), 0.0);
    // Three columns on one line, or two at the same place.
    p->colonne[2].x = 6;
    p->colonne[2].y = 0;
    AggiornaPianiStrati(*p);
    EXPECT_TRUE(ColonnaTerreno(*p, 1, 1).empty());
    p->colonne[2] = p->colonne[0];
    EXPECT_TRUE(ColonnaTerreno(*p, 1, 1).empty());
}

TEST(SoilColumn, LowestLayerBottom) {
    auto p = DueStrati();
    p->colonne[1].quote[1] = -9.5;
    double z = 0;
    // Returns the given layer count and sets z to the lowest bottom over all columns. With no
    // layers, z stays at 1e10.
    EXPECT_EQ(QuotaMinimaStrati(p->colonne, 2, z), 2);
    EXPECT_EQ(z, -9.5);
    EXPECT_EQ(QuotaMinimaStrati(p->colonne, 0, z), 0);
    EXPECT_EQ(z, 1e10);
}

/*
 * Tests the foundation, embankment and pile records: their defaults, the deep copies of their load
 * and element lists, and their file forms, whose fields depend on the build date passed to Read.
 * Each read test writes a record, reads it back with a build date at which a field appears and
 * with one just before it, then checks that the reader ends exactly at the end of the bytes. The
 * embankment tests also cover its self-weight load, rebuilt from the soil list, and the message
 * that a section which cannot exist gives in the chosen display units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LoadFixtures.h"
#include "RoundTrip.h"
#include "core/Units.h"
#include "model/Embankment.h"
#include "model/Pile.h"
#include "model/RangedFields.h"
#include "model/ShallowFoundation.h"
#include "model/Soil.h"

namespace {
// A plan element with a distinct centre x and a force of 55, so that copies and reads show which
// element is which.
ELEMENTO_FONDAZIONE Elemento(double x) {
    ELEMENTO_FONDAZIONE e;
    e.centro = cPoint3D(x, 2, 3);
    e.dx = 0.1;
    e.dy = 0.2;
    e.forza = 55;
    return e;
}
} // namespace

TEST(ShallowFoundation, DefaultsCopyAndClear) {
    cGeometriaSup f;
    EXPECT_EQ(f.nome.Str(), "Fondazione");
    EXPECT_EQ(f.forma, FORMA_RETTANGOLARE);
    EXPECT_DOUBLE_EQ(f.B, 1.2);
    EXPECT_DOUBLE_EQ(f.L, 6.0);
    EXPECT_DOUBLE_EQ(f.D, 1.0);
    EXPECT_DOUBLE_EQ(f.spessoreAnima, 0.5);
    EXPECT_DOUBLE_EQ(f.spessoreAla, 0.4);
    f.carichi.Add(Carico(0, 10));
    f.carichi.Add(Carico(1, 20));
    f.carichi.Add(Carico(1, 30));
    f.elementi.push_back(Elemento(1));
    // GetCarico returns the first load of the given condition, or null when no load has it.
    EXPECT_DOUBLE_EQ(f.GetCarico(1)->N, 20);  // the first match
    EXPECT_EQ(f.GetCarico(4), nullptr);

    // The copy owns its own loads and elements, so changing g leaves f as it was.
    cGeometriaSup g = f;
    g.carichi[0].N = 99;
    g.elementi[0].forza = 1;
    EXPECT_DOUBLE_EQ(f.carichi[0].N, 10);
    EXPECT_DOUBLE_EQ(f.elementi[0].forza, 55);
    f.Clear();
    EXPECT_TRUE(f.carichi.IsEmpty());
    EXPECT_EQ(f.NumeroElementi(), 0);
}

TEST(ShallowFoundation, FileFormByBuildDate) {
    cGeometriaSup f;
    f.nome.Set("Plinto 1");
    f.posizione = cPointR(1.5, -2);
    f.forma = FORMA_CIRCOLARE;
    f.carichi.Add(Carico(0, 100));
    f.elementi.push_back(Elemento(0.5));
    f.elementi.push_back(Elemento(-0.5));
    auto bytes = BytesOf(f);
    // The record is a 64-byte name, a 16-byte position, a 4-byte shape and eight doubles, then a
    // load count with one 128-byte load, then an element count with two 48-byte elements.
    ASSERT_EQ(bytes.size(), 64u + 16 + 4 + 64 + 4 + 128 + 4 + 2 * 48);
    EXPECT_EQ(Int32At(bytes, 80), FORMA_CIRCOLARE);
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, 84), 1.2);
    // 80 + 4 + 64 = 148: the load count follows the shape and the eight doubles.
    EXPECT_EQ(Int32At(bytes, 148), 1);  // load count after the eight doubles

    // Built on 20140526: the load list is there.
    cGeometriaSup r;
    BinaryReader rd(bytes);
    r.Read(rd, 20140526);
    EXPECT_TRUE(rd.AtEnd());
    // From the build date at which loads are read, the record read back writes the very same
    // bytes.
    EXPECT_EQ(BytesOf(r), bytes);

    // Built on 20140525: no load list, straight to the elements.
    BinaryWriter w;
    f.nome.Write(w);
    w.WriteDouble(1.5);
    w.WriteDouble(-2);
    w.WriteInt32(2);
    for (int i = 0; i < 8; ++i) w.WriteDouble(i);
    // ScriviElementi writes the element count and then the elements, which is the same tail as in
    // the current form.
    ScriviElementi(w, f.elementi);
    auto old = w.Take();
    cGeometriaSup o;
    BinaryReader ro(old);
    o.Read(ro, 20140525);
    EXPECT_TRUE(ro.AtEnd());
    EXPECT_TRUE(o.carichi.IsEmpty());
    EXPECT_EQ(o.NumeroElementi(), 2);
    // The eight doubles are read in order, so the last one, written as 7, lands in spessoreAla.
    EXPECT_DOUBLE_EQ(o.spessoreAla, 7);
    EXPECT_DOUBLE_EQ(o.elementi[1].centro.x, -0.5);

    // An element count larger than the bytes left is refused.
    auto bad = bytes;
    // Cutting 10 bytes leaves the stored element count of 2 larger than the remaining bytes can
    // hold.
    bad.resize(bad.size() - 10);
    cGeometriaSup b;
    BinaryReader rb(bad);
    EXPECT_THROW(b.Read(rb, 20231005), ReadError);
}

TEST(Embankment, SelfWeightAndParts) {
    Lista<TERRENOBASE> terreni;
    terreni.Add(TERRENOBASE{});  // unit weight 1800
    cGeometriaRilevato r;
    EXPECT_EQ(r.nome.Str(), "Rilevato");
    // AggiornaPesoProprio keeps a single generated load in carichi, rewritten on each call, and
    // returns it.
    const cCarico& c = r.AggiornaPesoProprio(terreni);
    ASSERT_EQ(r.carichi.Count(), 1);
    EXPECT_DOUBLE_EQ(c.N, 43200);  // 1800 x (20 - 4) x 3 / 2
    EXPECT_DOUBLE_EQ(c.NP, 43200);
    EXPECT_EQ(c.generato, 1);
    EXPECT_EQ(c.condizione, 0);

    struct Case { int k; double w, x; };
    // Parts 0 to 2 each give a width w and a position x, and any other index returns false.
    for (Case p : {Case{0, 2, -5}, Case{1, 6, -3}, Case{2, 2, 3}}) {
        double w = 0, x = 0;
        EXPECT_TRUE(r.GetParte(p.k, w, x));
        EXPECT_DOUBLE_EQ(w, p.w);
        EXPECT_DOUBLE_EQ(x, p.x);
    }
    double w = 1, x = 1;
    EXPECT_FALSE(r.GetParte(3, w, x));

    // A soil index that names no soil gives no weight rather than a wild read.
    r.terreno = 5;
    // A soil index out of the list's range gives zero weight and still keeps just the one load.
    EXPECT_DOUBLE_EQ(r.AggiornaPesoProprio(terreni).N, 0);
    r.terreno = -1;
    EXPECT_DOUBLE_EQ(r.AggiornaPesoProprio(terreni).N, 0);
    EXPECT_EQ(r.carichi.Count(), 1);

    cGeometriaRilevato s;
    s.nome.Set("altro");
    s.posizione = cPointR(4, 4);
    // IsEqual ignores the name and the position but does compare the spread angle.
    EXPECT_EQ(s.IsEqual(cGeometriaRilevato{}), 1);
    s.angoloDiffusione = 30;
    EXPECT_EQ(s.IsEqual(cGeometriaRilevato{}), 0);
}

TEST(Embankment, SectionThatCannotExist) {
    struct Caso {
        double B, sinistra, destra;
        ErroreRilevato::Tipo tipo;
        const char* errore;  // empty: the section exists
    } casi[] = {
        {10, 2, 2, ErroreRilevato::NESSUNO, ""},
        {10, 5, 5, ErroreRilevato::NESSUNO, ""},  // a triangle
        {10, 0, 0, ErroreRilevato::NESSUNO, ""},  // a rectangle
        {0.3, 0.1, 0.2, ErroreRilevato::NESSUNO, ""},  // the sum as the doubles give it, 0.30000000000000004
        {10, 6, 6, ErroreRilevato::BASI_OLTRE_BASE,
         "Geometria rilevato errata!\nLa somma delle basi dei lati inclinati (6.00 m + 6.00 m = 12.00 m) supera la "
         "base totale (10.00 m)."},
        {10, 10.01, 0, ErroreRilevato::BASI_OLTRE_BASE, "supera la base totale (10.00 m)."},
        {10, -1, 2, ErroreRilevato::BASE_NEGATIVA,
         "Geometria rilevato errata!\nLe basi dei lati inclinati (-1.00 m, 2.00 m) non possono essere negative."},
        {10, 2, std::nan(""), ErroreRilevato::BASE_NEGATIVA, "non possono essere negative."},
        {std::nan(""), 2, 2, ErroreRilevato::BASI_OLTRE_BASE, "supera la base totale"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.B) + " " + std::to_string(c.sinistra) + " " + std::to_string(c.destra));
        cGeometriaRilevato r;
        r.B = c.B;
        r.baseSinistra = c.sinistra;
        r.baseDestra = c.destra;
        // A NaN slope base counts as negative, and a NaN total base fails the sum check. A sum
        // just one rounding step over the base, as with 0.1 + 0.2 against 0.3, is still accepted,
        // while 10.01 against 10 is refused.
        const ErroreRilevato e = r.ErroreGeometria();
        EXPECT_EQ(e.tipo, c.tipo);
        const std::string errore = MessaggioErroreRilevato(e, DefaultDisplayUnits);
        if (*c.errore == 0)
            EXPECT_EQ(errore, "");
        else
            EXPECT_NE(errore.find(c.errore), std::string::npos) << errore;
    }
    // The lengths in the units asked for, whatever the units in force.
    cGeometriaRilevato r;
    r.B = 10;
    r.baseSinistra = r.baseDestra = 6;
    // The message uses the units passed in, shown here as cm, and leaves DisplayUnitIndex, the
    // units in force, unchanged.
    DisplayUnitArray cm = DefaultDisplayUnits;
    cm[DU_L1] = 1;
    const DisplayUnitArray prima = DisplayUnitIndex;
    const std::string messaggio = MessaggioErroreRilevato(r.ErroreGeometria(), cm);
    EXPECT_NE(messaggio.find("(600 cm + 600 cm = 1200 cm) supera la base totale (1000 cm)"), std::string::npos)
        << messaggio;
    EXPECT_EQ(DisplayUnitIndex, prima);
}

TEST(Embankment, FileFormByDates) {
    Lista<TERRENOBASE> terreni;
    TERRENOBASE t;
    t.peso = 2000;
    terreni.Add(t);
    cGeometriaRilevato r;
    r.H = 4;
    r.pianoPosa = 0.5;
    r.angoloTensioni = 1;
    r.riservato = 2;
    r.modoDiffusione = 1;
    r.angoloDiffusione = 27;
    r.AggiornaPesoProprio(terreni);
    r.elementi.push_back(Elemento(1));
    auto bytes = BytesOf(r);
    // H sits at 100, right after B and L, followed by three doubles starting at the foundation
    // plane. The two slope bases come from 132, then an int32, the load and element lists, and
    // finally an int32 and a double.
    ASSERT_EQ(bytes.size(), 64u + 16 + 4 + 16 + 8 + 24 + 16 + 4 + (4 + 128) + (4 + 48) + 4 + 8);
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, 100), 4);    // H after B, L
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, 108), 0.5);  // then the foundation plane
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, 132), 2.0);  // left slope base
    cGeometriaRilevato n;
    BinaryReader rd(bytes);
    n.Read(rd, terreni, 20231005, 20231005);
    EXPECT_TRUE(rd.AtEnd());
    EXPECT_EQ(BytesOf(n), bytes);

    // Dated 20100208: no height; built 20140525: no loads and no spread.
    BinaryWriter w;
    r.nome.Write(w);
    w.WriteDouble(0);
    w.WriteDouble(0);
    w.WriteInt32(0);
    w.WriteDouble(12);  // B
    w.WriteDouble(1);   // L
    for (double v : {0.0, 0.0, 0.0, 3.0, 3.0}) w.WriteDouble(v);
    w.WriteInt32(0);
    ScriviElementi(w, {});
    auto old = w.Take();
    cGeometriaRilevato o;
    o.H = 2;
    o.modoDiffusione = 1;
    BinaryReader ro(old);
    // With both dates this old, H is not read and keeps its value, modoDiffusione is reset to 0,
    // and the self-weight is rebuilt from the B and bases just read.
    o.Read(ro, terreni, 20100208, 20100208);
    EXPECT_TRUE(ro.AtEnd());
    EXPECT_DOUBLE_EQ(o.H, 2);  // kept
    EXPECT_EQ(o.modoDiffusione, 0);
    ASSERT_EQ(o.carichi.Count(), 1);  // the self-weight is rebuilt
    // Unit weight times the trapezoid area (2B − left base − right base) × H / 2: 2000 × (24 − 6)
    // × 2 / 2 = 36000.
    EXPECT_DOUBLE_EQ(o.carichi[0].N, 2000 * (24 - 6) * 2 / 2.0);
}

TEST(Pile, DefaultsLoadsAndFileFormByBuildDate) {
    cGeometriaPalo p;
    EXPECT_EQ(p.nome.Str(), "Palo 60");
    EXPECT_DOUBLE_EQ(p.lunghezza, 12);
    EXPECT_DOUBLE_EQ(p.diametroBase, 30);
    EXPECT_DOUBLE_EQ(p.areaTaglio, 100);
    p.carichi.Add(Carico(2, 1));
    p.carichi.Add(Carico(2, 2));
    EXPECT_DOUBLE_EQ(p.GetCarico(2)->N, 1);
    EXPECT_EQ(p.GetCarico(0), nullptr);
    p.esistente = 1;
    p.riservato3 = 7;
    p.areaTaglio = 250;

    auto bytes = BytesOf(p);
    // The record is name, position, 40 bytes of sizes, an int32, then 56 bytes holding the shear
    // area at 172, the load count with two 128-byte loads, and two trailing int32.
    ASSERT_EQ(bytes.size(), 64u + 16 + 40 + 4 + 56 + (4 + 2 * 128) + 8);
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, 172), 250);
    cGeometriaPalo r;
    BinaryReader rd(bytes);
    r.Read(rd, 20221123);
    EXPECT_TRUE(rd.AtEnd());
    EXPECT_EQ(BytesOf(r), bytes);

    // Built 20221122: no trailing ints; built 20160523: no shear area either.
    auto mid = bytes;
    // Without the last 8 bytes, esistente keeps its default 0 but the shear area is still read.
    mid.resize(mid.size() - 8);
    cGeometriaPalo m;
    BinaryReader rm(mid);
    m.Read(rm, 20221122);
    EXPECT_TRUE(rm.AtEnd());
    EXPECT_EQ(m.esistente, 0);
    EXPECT_DOUBLE_EQ(m.areaTaglio, 250);

    std::vector<uint8_t> old(bytes.begin(), bytes.begin() + 172);
    // Also dropping the 8 bytes at 172 gives the form without the shear area, which then keeps its
    // default of 100.
    old.insert(old.end(), bytes.begin() + 180, bytes.end() - 8);
    cGeometriaPalo o;
    BinaryReader ro(old);
    o.Read(ro, 20160523);
    EXPECT_TRUE(ro.AtEnd());
    EXPECT_DOUBLE_EQ(o.areaTaglio, 100);
    EXPECT_EQ(o.carichi.Count(), 2);

    p.ClearCarichi();
    EXPECT_TRUE(p.carichi.IsEmpty());
}

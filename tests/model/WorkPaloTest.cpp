/*
 * Tests for cWorkPalo, the pile object that reads and writes its results in binary and computes
 * checks on them. The tests cover save and reopen in the current form and in the older forms
 * chosen by a date argument, and read errors on cut or out-of-range data. They also cover safety
 * factors and transverse checks, the section and bars at a depth, the envelope over several piles,
 * the vertical pressure from strata and water table, and service stress limits. PaloDiProva builds
 * a pile with options and allocated results, and Riempi fills it with recognisable values. Round
 * trips write with BinaryWriter into a fresh fixture, then compare fields, the reader position and
 * the bytes written again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

#include "RoundTrip.h"
#include "core/DisplayNumber.h"
#include "model/Combination.h"
#include "model/DesignFactors.h"
#include "model/Materials.h"
#include "model/PileEnvelope.h"
#include "model/PileOptions.h"
#include "model/Soil.h"
#include "model/Stratum.h"
#include "model/WorkPalo.h"
#include "support/PileBearingCases.h"

namespace {

// Fixture that owns the options and the pile. The pile is handed the address of opz, and tests
// change opz after construction, so the fixture must outlive every use of palo, including
// shared-pointer copies such as the list in the envelope test.
struct PaloDiProva {
    OPZIONI_PALO opz;
    std::shared_ptr<cWorkPalo> palo;

    // nc is the number of combinations, dueDir gives one or two directions of node values, and
    // normativa is the design code passed to the constructor (code 4 gives gruppoNormativa 3, code
    // 0 gives group 0).
    explicit PaloDiProva(int nc, int nElementi = 4, int dueDir = 0, int normativa = 2) {
        // The global is set again on each construction, so every test sees the same value whatever
        // order the tests run in.
        TipoProgramma = 1;
        opz.nElementi = nElementi;
        opz.dueDirezioni = dueDir;
        opz.fsTrasversale = 2.0;
        opz.pressioneLimite = 0;
        palo = std::make_shared<cWorkPalo>(normativa, nullptr, &opz, nullptr, nullptr, nullptr, nullptr, nullptr);
        // The combination count must be set before AllocaRisultati, which sizes risultati and
        // risultatiTerreno with it. The node arrays get nDir 2 when dueDir is 1.
        palo->nCombinazioni = nc;
        palo->AllocaRisultati(dueDir, nElementi);
        // One descriptor per combination, all of type A1, so Write has a descriptor for each
        // result it stores.
        palo->descrittori.assign(static_cast<size_t>(nc), {COMB_A1, 1, 0});
    }
    cWorkPalo& P() { return *palo; }
};

// Gives every field the tests read back a distinct value that is not the default, so a field that
// is lost or shifted on write or read shows up. N grows with the combination index, and node slots
// are offset by 0.5 per combination, so the combinations cannot be mistaken for one another.
void Riempi(cWorkPalo& p) {
    p.diametroTesta = 60;
    p.diametroBase = 60;
    p.lunghezza = 12;
    p.numero = 3;
    p.tipoSezione = SEZIONE_CA;
    p.armatura.nFerriSup = 12;
    p.armatura.diametroFerriSup = 20;
    p.armatura.profonditaCambio = 6;
    p.armatura.minimiNTC = 1;
    p.armatura.gerarchia = 1;
    // One marked byte inside the opaque block, to check that the block is copied through
    // unchanged.
    p.blocco448[39] = 0x5A;
    p.areaTaglio = 42;
    p.riservato512 = {1.25, 2.5};
    for (size_t c = 0; c < p.risultati.size(); ++c) {
        auto& r = p.risultati[c];
        r.N = 1000.0 * static_cast<double>(c + 1);
        r.T1 = {3, 4};
        r.coppie[3] = {500, 700};
        r.attiva = 1;
        for (auto& s : r.nodi.slot)
            for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<double>(i) + 0.5 * static_cast<double>(c);
        auto& t = p.risultatiTerreno[c];
        t.capacita1 = 50;
        t.curvaOrizzontale = {{1000, 2, 0.3}, {4000, 5, 0.6}};  // H, -, u
        t.curvaVerticale = {{0.7, 8000}, {1.1, 9000}};          // w, N
        // Soil node values are minus the combination index: 0 for the first combination, -1 for
        // the second.
        for (auto& s : t.nodi.slot) s.assign(s.size(), -1.0 * static_cast<double>(c));
    }
}

} // namespace

TEST(WorkPalo, CurrentFormRoundTripsByteForByte) {
    // Runs once with one direction and once with two. Only the node arrays change size between the
    // two runs.
    for (int dir : {0, 1}) {
        PaloDiProva f(2, 4, dir);
        f.opz.pressioneLimite = 1;
        Riempi(f.P());
        f.P().valoriNodi = {1, 2, 3, 4, 5};
        f.P().lista604.Add(9.5);
        f.P().descrittori[1] = {COMB_A2, 1, 1};
        BinaryWriter w;
        f.P().Write(w);
        auto bytes = w.Take();
        int d = dir == 1 ? 2 : 1;
        // Expected size: the 480-byte image, 2 descriptors of 12 bytes and 5 node values of 8
        // bytes, then fixed fields. Each of the 2 combinations adds a pile block and a soil block
        // whose 5 by 5 node arrays double when d is 2, plus a trailing 8 bytes.
        size_t attesi = 480 + 2 * 12 + 5 * 8 + 4 + 8 + 4 + 16 +
                        2 * (120 + 5 * 5 * 8 * d + 16 + 8 + 2 * 24 + 2 * 16 + 5 * 5 * 8 * d) + 8;
        ASSERT_EQ(bytes.size(), attesi);
        // nFerriSup was set to 12 by Riempi. Finding it at offset 300 places the reinforcement
        // block right after the image part.
        EXPECT_EQ(Int32At(bytes, 300), 12);  // the reinforcement block after 300 bytes of image

        PaloDiProva g(0, 4, dir);
        g.opz.pressioneLimite = 1;
        BinaryReader r(bytes);
        // The arguments are the data form, the direction count, the number of elements and the
        // build date of the file. The reader must match the writer's direction and element counts.
        g.P().Read(r, DataRisultatiPaliCorrente, dir, 4, 20190122);
        // The reader has to stop exactly at the end. A position short of the size would mean a
        // field is skipped, and the next pile in a file would start in the wrong place.
        EXPECT_EQ(r.Position(), bytes.size());
        EXPECT_EQ(g.P().formaCorrente, 1);
        EXPECT_EQ(g.P().risultati[1].nodi.nDir, d);
        EXPECT_EQ(g.P().Descrittore(1), (DESCRITTORE_COMBINAZIONE{COMB_A2, 1, 1}));
        EXPECT_EQ(g.P().risultatiTerreno, f.P().risultatiTerreno);
        BinaryWriter again;
        g.P().Write(again);
        // Writing the pile that was read gives back the identical bytes, so no field is defaulted
        // or reordered on the way.
        EXPECT_EQ(again.Bytes(), bytes);
    }
}

// The equality the save-and-reopen checks rely on sees the values of the
// load-settlement curves, not only how many points they have.
TEST(WorkPalo, SoilResultEqualityComparesTheCurveValues) {
    PaloDiProva f(1);
    Riempi(f.P());
    BinaryWriter w;
    f.P().Write(w);
    PaloDiProva g(0);
    BinaryReader r(w.Bytes());
    // Reads into a fixture with no combinations, so everything in letto comes from the bytes and
    // not from a fixture default.
    g.P().Read(r, DataRisultatiPaliCorrente, 0, 4, 20190122);
    const RISULTATO_PALO_TERRENO letto = g.P().risultatiTerreno[0];
    ASSERT_EQ(letto, f.P().risultatiTerreno[0]);
    EXPECT_EQ(letto.curvaVerticale[1].x, 1.1);
    EXPECT_EQ(letto.curvaVerticale[1].y, 9000);
    EXPECT_EQ(letto.curvaOrizzontale[1].z, 0.6);

    // Each case changes one thing in a copy of the read result, and every one must make the copies
    // unequal. This includes a value no reader uses and the mere order of two points.
    const struct {
        const char* cosa;
        std::function<void(RISULTATO_PALO_TERRENO&)> cambia;
    } casi[] = {
        {"vertical point with w and N swapped",
         [](RISULTATO_PALO_TERRENO& t) { std::swap(t.curvaVerticale[0].x, t.curvaVerticale[0].y); }},
        {"horizontal record with u in the second slot",
         [](RISULTATO_PALO_TERRENO& t) { std::swap(t.curvaOrizzontale[1].y, t.curvaOrizzontale[1].z); }},
        {"one settlement changed", [](RISULTATO_PALO_TERRENO& t) { t.curvaVerticale[1].x += 1e-9; }},
        {"one horizontal load changed", [](RISULTATO_PALO_TERRENO& t) { t.curvaOrizzontale[0].x = -1000; }},
        {"the value no reader uses changed", [](RISULTATO_PALO_TERRENO& t) { t.curvaOrizzontale[0].y = 0; }},
        {"the two vertical points in the other order",
         [](RISULTATO_PALO_TERRENO& t) { std::swap(t.curvaVerticale[0], t.curvaVerticale[1]); }},
        {"one vertical point fewer", [](RISULTATO_PALO_TERRENO& t) { t.curvaVerticale.pop_back(); }},
    };
    for (const auto& c : casi) {
        RISULTATO_PALO_TERRENO altro = letto;
        c.cambia(altro);
        EXPECT_FALSE(altro == letto) << c.cosa;
    }
}

TEST(WorkPalo, BuildDate20180314ReadsTheShorterFormAndWritesTheCurrentOne) {
    PaloDiProva f(1);
    Riempi(f.P());
    BinaryWriter w;
    f.P().Write(w);
    // The current form of a one-combination pile, used as the source for the older forms cut out
    // of it below.
    auto corrente = w.Take();
    // The same pile as a file built on 20180314 stores it: 120-byte
    // reinforcement block, no final double (no lists: no limit pressure).
    std::vector<uint8_t> vecchio(corrente.begin(), corrente.begin() + 300 + 120);
    // Keeps the image and the first 120 bytes of the reinforcement block, skips the remaining 16
    // bytes of the 136-byte current block, and drops the last 8 bytes.
    vecchio.insert(vecchio.end(), corrente.begin() + 300 + 136, corrente.end() - 8);

    PaloDiProva g(0);
    BinaryReader r(vecchio);
    // The same data form, but the build date 20180314 tells Read to expect the shorter layout.
    g.P().Read(r, DataRisultatiPaliCorrente, 0, 4, 20180314);
    EXPECT_EQ(r.Position(), vecchio.size());
    // Fields the shorter form does not store take fixed values: minimiNTC 0, taglioStaffe 1,
    // gerarchia 0 and areaTaglio 0. This holds even though the written pile had minimiNTC 1,
    // gerarchia 1 and areaTaglio 42.
    EXPECT_EQ(g.P().armatura.minimiNTC, 0);
    EXPECT_EQ(g.P().armatura.taglioStaffe, 1);
    EXPECT_EQ(g.P().armatura.gerarchia, 0);
    EXPECT_EQ(g.P().armatura.profonditaCambio, 6);
    EXPECT_EQ(g.P().areaTaglio, 0);
    EXPECT_EQ(g.P().risultati[0].N, 1000);
    BinaryWriter back;
    g.P().Write(back);
    // Written back, the pile has the full current size again, with the missing fields filled by
    // those values.
    EXPECT_EQ(back.Size(), corrente.size());

    // Before 20090401 the descriptors hold no seismic flag: 8 bytes each.
    std::vector<uint8_t> piuVecchio(vecchio.begin(), vecchio.begin() + 480 + 8);
    // With one combination there is one descriptor, at offset 480. Its 12 bytes become 8 by
    // dropping bytes 488 to 491.
    piuVecchio.insert(piuVecchio.end(), vecchio.begin() + 480 + 12, vecchio.end());
    PaloDiProva h(0);
    BinaryReader r2(piuVecchio);
    h.P().Read(r2, DataRisultatiPaliCorrente, 0, 4, 20090101);
    EXPECT_EQ(r2.Position(), piuVecchio.size());
    // The descriptor read from the 8-byte form comes out with the seismic flag at 0.
    EXPECT_EQ(h.P().Descrittore(0), (DESCRITTORE_COMBINAZIONE{COMB_A1, 1, 0}));
}

TEST(WorkPalo, OlderFormReadsTheRawImageAndDerivesTheDescriptors) {
    // Two elements give three nodes, so each node slot holds 5 times 3 doubles.
    const int nodi = 3;  // two elements
    BinaryWriter w;
    std::vector<uint8_t> img(480, 0);
    auto putD = [&](size_t off, double v) { std::memcpy(img.data() + off, &v, 8); };
    auto putI = [&](size_t off, int32_t v) { std::memcpy(img.data() + off, &v, 4); };
    // The offsets in the hand-made image match the expectations below: 40 is the length, 96 the
    // shear area, 152 the count, 268 the combination count, 312 the upper bar count and 384 the
    // split depth. Byte 479 lands in blocco448[31], so that block starts at 448.
    putD(16, 80);
    putD(24, 80);
    putD(40, 15);
    putD(96, 7);
    putI(152, 2);
    putI(176, SEZIONE_CA);
    putI(268, 2);  // combinations
    putI(312, 10);
    putD(384, 4.5);
    img[479] = 0x33;
    w.WriteBytes(img.data(), img.size());
    for (int c = 0; c < 2; ++c) {
        // Pile block of each combination: five doubles with N first, 100 for the first combination
        // and 200 for the second.
        for (double v : {100.0 * (c + 1), 1.0, 2.0, 0.0, 0.0}) w.WriteDouble(v);
        // With k equal to 2 this writes 20, which the reader must copy into both members of
        // coppie[2].
        for (int k = 0; k < 4; ++k) w.WriteDouble(10.0 * k);  // one double per pair (before 20080218)
        w.WriteDouble(0.01);
        // Active flag: 1 for the first combination and 0 for the second, then the excluded flag.
        w.WriteInt32(c == 0 ? 1 : 0);
        w.WriteInt32(0);
        for (int k = 0; k < 5 * nodi; ++k) w.WriteDouble(k);
        // The soil block starts here. 77 becomes capacita1, followed by one more double, two ints,
        // three doubles and the negated node values.
        w.WriteDouble(77);
        w.WriteDouble(0);
        w.WriteInt32(1);
        w.WriteInt32(0);
        for (double v : {1.0, 2.0, 3.0}) w.WriteDouble(v);
        for (int k = 0; k < 5 * nodi; ++k) w.WriteDouble(-k);
    }
    auto bytes = w.Take();
    PaloDiProva f(0, 2);
    f.P().descrittori.clear();
    BinaryReader r(bytes);
    // Data form and build date 20080101 select the older layout. No element count is stored in it,
    // so 2 must be passed to get 3 nodes.
    f.P().Read(r, 20080101, 0, 2, 20080101);
    EXPECT_EQ(r.Position(), bytes.size());
    cWorkPalo& p = f.P();
    EXPECT_EQ(p.formaCorrente, 0);
    EXPECT_EQ(p.lunghezza, 15);
    EXPECT_EQ(p.areaTaglio, 7);
    EXPECT_EQ(p.numero, 2);
    EXPECT_EQ(p.armatura.nFerriSup, 10);
    EXPECT_EQ(p.armatura.profonditaCambio, 4.5);
    EXPECT_EQ(p.blocco448[31], 0x33);
    ASSERT_EQ(p.risultati.size(), 2u);
    EXPECT_EQ(p.risultati[1].N, 200);
    EXPECT_EQ(p.risultati[0].coppie[2][0], 20);
    EXPECT_EQ(p.risultati[0].coppie[2][1], 20);
    EXPECT_EQ(p.risultati[1].attiva, 0);
    EXPECT_EQ(p.risultatiTerreno[0].capacita1, 77);
    EXPECT_EQ(p.risultatiTerreno[1].nodi.Valore(0, 0, 2), -2);
    // The older form stores no descriptors, so Read leaves the list empty and does not invent
    // them.
    EXPECT_TRUE(p.descrittori.empty());

    // No descriptors stored: they come from the combinations when given.
    std::vector<COMBINAZIONE> comb(2);
    comb[0].tipo = COMB_SLER;
    comb[1].tipo = COMB_A2;
    comb[1].sismica = 1;
    // Each descriptor takes the type and seismic flag of its combination. A service (SLER)
    // combination comes out with the middle field 0, and an A2 combination with it 1.
    p.DerivaDescrittori(comb);
    EXPECT_EQ(p.Descrittore(0), (DESCRITTORE_COMBINAZIONE{COMB_SLER, 0, 0}));
    EXPECT_EQ(p.Descrittore(1), (DESCRITTORE_COMBINAZIONE{COMB_A2, 1, 1}));

    // Written back it has the current form.
    BinaryWriter back;
    p.Write(back);
    PaloDiProva g(0, 2);
    BinaryReader r2(back.Bytes());
    // Reading the rewritten bytes as the current form shows the older pile is saved in the current
    // layout, with its fields kept.
    g.P().Read(r2, DataRisultatiPaliCorrente, 0, 2, 20190122);
    EXPECT_EQ(r2.Position(), back.Size());
    EXPECT_EQ(g.P().areaTaglio, 7);
    EXPECT_EQ(g.P().Descrittore(1).sismica, 1);

    // Dates before 20071214: no active / excluded ints, every combination active.
    std::vector<uint8_t> senzaFlag(bytes.begin(), bytes.begin() + 480);
    size_t pos = 480;
    // Pile block of 80 bytes: 5 doubles, 4 pair doubles and 1 double. It is followed by the 8
    // bytes of the two flag ints, which are skipped.
    size_t rp = 5 * 8 + 4 * 8 + 8;
    size_t nodiB = 5 * nodi * 8;
    // Soil block of 168 bytes: 16 for the two doubles, 8 for the two ints, 24 for the three
    // doubles and 120 for 15 node doubles.
    size_t rt = 16 + 8 + 24 + nodiB;
    for (int c = 0; c < 2; ++c) {
        senzaFlag.insert(senzaFlag.end(), bytes.begin() + pos, bytes.begin() + pos + rp);
        // Skips the two ints of each combination. The copy goes on with the 120 bytes of pile
        // nodes and the soil block.
        pos += rp + 8;
        senzaFlag.insert(senzaFlag.end(), bytes.begin() + pos, bytes.begin() + pos + nodiB + rt);
        pos += nodiB + rt;
    }
    PaloDiProva h(0, 2);
    BinaryReader r3(senzaFlag);
    h.P().Read(r3, 20071201, 0, 2, 20071201);
    EXPECT_EQ(r3.Position(), senzaFlag.size());
    // Without stored flags, every combination reads as active and not excluded. This includes the
    // second one, which was written inactive in the longer form.
    EXPECT_EQ(h.P().risultati[1].attiva, 1);
    EXPECT_EQ(h.P().risultati[1].esclusa, 0);
}

TEST(WorkPalo, TruncatedOrForeignBytesAreReadErrors) {
    PaloDiProva f(2);
    Riempi(f.P());
    BinaryWriter w;
    f.P().Write(w);
    auto bytes = w.Take();
    // Cuts inside the image, inside the descriptors, and 9 bytes before the end. Each must raise
    // ReadError and not return a half-read pile.
    for (size_t n : {size_t(100), size_t(490), bytes.size() - 9}) {
        std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + static_cast<long>(n));
        PaloDiProva g(0);
        BinaryReader r(corto);
        EXPECT_THROW(g.P().Read(r, DataRisultatiPaliCorrente, 0, 4, 20190122), ReadError) << n;
    }
    auto strano = bytes;
    int32_t enorme = 0x7FFFFFF0;
    // A combination count this large in an otherwise valid file must also be rejected with
    // ReadError.
    std::memcpy(strano.data() + 256, &enorme, 4);  // the combination count in the file form
    PaloDiProva g(0);
    BinaryReader r(strano);
    EXPECT_THROW(g.P().Read(r, DataRisultatiPaliCorrente, 0, 4, 20190122), ReadError);
}

TEST(WorkPalo, CodesTheChecksBranchOnAreReadErrorsOutsideTheirRange) {
    // Each case damages one coded field before writing. Write accepts the value, and only Read
    // checks the range.
    struct Caso {
        const char* nome;
        std::function<void(cWorkPalo&)> danneggia;
        bool errore;
    };
    const Caso casi[] = {
        {"sezione 0", [](cWorkPalo& p) { p.tipoSezione = 0; }, true},
        {"sezione 4", [](cWorkPalo& p) { p.tipoSezione = 4; }, true},
        {"sezione tubo", [](cWorkPalo& p) { p.tipoSezione = SEZIONE_TUBO; }, false},
        {"gruppo 4", [](cWorkPalo& p) { p.gruppoNormativa = 4; }, true},
        {"gruppo -1", [](cWorkPalo& p) { p.gruppoNormativa = -1; }, true},
        {"gruppo 0", [](cWorkPalo& p) { p.gruppoNormativa = 0; }, false},
        {"tipo 11", [](cWorkPalo& p) { p.descrittori[1].tipo = 11; }, true},
        {"tipo -1", [](cWorkPalo& p) { p.descrittori[0].tipo = -1; }, true},
        {"stato limite 2", [](cWorkPalo& p) { p.descrittori[1].statoLimite = 2; }, true},
        {"rara di esercizio", [](cWorkPalo& p) { p.descrittori[1] = {COMB_SLER, 0, 0}; }, false},
    };
    for (const Caso& c : casi) {
        PaloDiProva f(2);
        Riempi(f.P());
        c.danneggia(f.P());
        BinaryWriter w;
        f.P().Write(w);
        const auto bytes = w.Take();
        PaloDiProva g(0);
        BinaryReader r(bytes);
        if (c.errore)
            EXPECT_THROW(g.P().Read(r, DataRisultatiPaliCorrente, 0, 4, 20190122), ReadError) << c.nome;
        else
            EXPECT_NO_THROW(g.P().Read(r, DataRisultatiPaliCorrente, 0, 4, 20190122)) << c.nome;
    }
}

TEST(WorkPalo, SafetyFactorsAtTheirLimits) {
    RISULTATO_PALO r;
    r.coppie[3] = {400, 300};
    // The design bearing is the smaller of the two values in coppie[3], so here it is 300, not
    // 400.
    EXPECT_EQ(r.PortanzaProgetto(), 300);
    r.N = 0.004;
    // 300 over 0.004 would be 75000, but the factor stops at 1000.
    EXPECT_EQ(r.FattoreSicurezza(), 1000);
    r.N = -200;
    // A tensile N of -200 gives 300 over 200, which is 1.5, so the factor uses the size of N.
    EXPECT_EQ(r.FattoreSicurezza(), 1.5);

    PaloDiProva f(3, 4, 1, 4);
    cWorkPalo& p = f.P();
    EXPECT_EQ(p.gruppoNormativa, 3);
    for (auto& rp : p.risultati) rp.attiva = 1;
    // Capacity 5 over a resultant of 0.0005 gives 10000. The second factor has no T2 and also
    // gives 10000, the value used when there is nothing to check.
    p.risultati[0].T1 = {0.0003, 0.0004};  // resultant 0.0005
    p.risultatiTerreno[0].capacita1 = 5;
    double s2 = 0;
    EXPECT_EQ(p.FattoriSicurezzaTrasversali(0, s2), 10000);
    EXPECT_EQ(s2, 10000);
    p.risultati[1].T1 = {3, 4};
    p.risultati[1].T2 = {0, 2};
    p.risultatiTerreno[1].capacita1 = -10;
    p.risultatiTerreno[1].capacita2 = 3;
    // First factor: capacity -10 taken by size, over a resultant of 5, gives 2. Second factor: 3
    // over a resultant of 2 gives 1.5.
    EXPECT_EQ(p.FattoriSicurezzaTrasversali(1, s2), 2);
    EXPECT_EQ(s2, 1.5);
    p.risultati[2].attiva = 0;
    // An inactive combination is not checked and gets the no-check value.
    EXPECT_EQ(p.FattoriSicurezzaTrasversali(2, s2), 10000);
    // The minimum over combinations 0 to 2 comes from combination 1, because 0 gave 10000 and 2 is
    // inactive.
    EXPECT_EQ(p.MinFattoreSicurezzaTrasversale(s2), 2);
    EXPECT_EQ(s2, 1.5);

    COEFFRESISTENZAPALI coeff = COEFFRESISTENZAPALI::Default();
    p.descrittori[1] = {COMB_A2, 1, 0};
    EXPECT_TRUE(p.VerificaTrasversale(1, coeff));  // A2 under design code 4 passes at once
    p.descrittori[1] = {COMB_A1, 1, 0};
    // Under A1 the second factor, 1.5, is compared with the coefficient from GammaT(0).
    EXPECT_EQ(p.VerificaTrasversale(1, coeff), 1.5 >= coeff.GammaT(0));
    p.gruppoNormativa = 0;
    EXPECT_FALSE(p.VerificaTrasversale(1, coeff));  // the options ask 2.0
}

TEST(WorkPalo, SectionAtDepthAndQuantityExtremes) {
    PaloDiProva f(3, 10);
    cWorkPalo& p = f.P();
    p.diametroTesta = 60;
    p.diametroBase = 40;
    p.lunghezza = 10;
    // The depth here is in centimetres while lunghezza is in metres. Half of the 10 m, 500 cm,
    // lies halfway between 60 and 40, giving 50.
    EXPECT_NEAR(p.DiametroAQuota(500), 50, 1e-9);
    double a = 0, j = 0;
    p.AreaInerzia(5, a, j);
    // AreaInerzia takes the depth in metres: 5 m gives the 50 diameter and an area of pi times 50
    // squared over 4.
    EXPECT_NEAR(a, 3.14159265358979 * 2500 / 4, 1e-6);
    p.diametroBase = 60;
    p.area = 123;
    p.AreaInerzia(5, a, j);
    // With equal head and base diameters, the stored area of 123 is returned instead of the circle
    // area.
    EXPECT_EQ(a, 123);

    p.armatura.nFerriSup = 10;
    p.armatura.diametroFerriSup = 20;
    p.armatura.nFerriInf = 5;
    p.armatura.diametroFerriInf = 20;
    p.armatura.profonditaCambio = 4;
    // A 20 mm bar is pi square centimetres, so 10 upper bars give 10 pi and 5 lower bars give 5
    // pi.
    EXPECT_NEAR(p.AreaArmatura(3.99), 10 * 3.14159265358979, 1e-9);
    EXPECT_NEAR(p.AreaArmatura(4), 10 * 3.14159265358979, 1e-9);  // at the split: the upper bars
    EXPECT_NEAR(p.AreaArmatura(4.01), 5 * 3.14159265358979, 1e-9);
    // Makes the upper stretch take the lower bar count, 5.
    p.UniformaArmatura();
    EXPECT_EQ(p.armatura.nFerriSup, 5);

    // Quantity 0 (moment): only active combinations; abs uses magnitudes.
    for (size_t c = 0; c < 3; ++c) p.risultati[c].attiva = c != 1;
    p.risultati[0].nodi.Valore(0, 0, 3) = -80;
    p.risultati[1].nodi.Valore(0, 0, 4) = 500;   // inactive
    p.risultati[2].nodi.Valore(0, 0, 5) = 60;
    p.risultatiTerreno[1].nodi.Valore(0, 0, 2) = 9;  // quantity 3 counts every combination
    double mn = 0;
    // The arguments are the quantity, whether to use magnitudes, where to put the minimum, and
    // whether to start afresh. Over the active combinations the values are -80 and 60, giving a
    // maximum of 60 and a minimum of -80.
    EXPECT_EQ(p.EstremiGrandezza(0, false, &mn, true), 60);
    EXPECT_EQ(mn, -80);
    // With magnitudes, -80 counts as 80 and becomes the maximum.
    EXPECT_EQ(p.EstremiGrandezza(0, true, &mn, true), 80);
    EXPECT_EQ(p.EstremiGrandezza(3, false, &mn, true), 9);
    mn = -1000;
    // With the last argument false, the minimum is not reset, so the passed -1000 stays below
    // every value seen.
    p.EstremiGrandezza(3, false, &mn, false);
    EXPECT_EQ(mn, -1000);  // continues from the value passed in
    EXPECT_EQ(p.EstremiGrandezza(3, false, nullptr, false), 9);  // no minimum asked: no crash
}

TEST(PileEnvelope, StartValuesAndExclusions) {
    INVILUPPO_PALI inv;
    inv.maxPalo[0] = 5;
    // With no piles the envelope is reset to its starting values, which overwrites the 5 put in
    // maxPalo[0].
    AnalisiPalificata(0, nullptr).CalcolaInviluppo(inv);
    EXPECT_EQ(inv, INVILUPPO_PALI{});
    EXPECT_EQ(inv.minSforzoNormale, 1e20);
    EXPECT_EQ(inv.minValoreNodo, 1e10);
    BinaryWriter w;
    inv.Write(w);
    EXPECT_EQ(w.Size(), 224u);
    auto blocco = Pattern(240, 9);
    // A 240-byte block read and written back gives the same bytes.
    EXPECT_EQ(BytesOf(ReadBack<BLOCCO_INVILUPPO>(blocco)), blocco);

    PaloDiProva a(2, 2), b(3, 2);
    for (auto* f : {&a, &b})
        for (size_t c = 0; c < f->P().risultati.size(); ++c) {
            auto& r = f->P().risultati[c];
            r.attiva = 1;
            // Every N is negative, and the capacities of the first combinations are 10 in both
            // piles.
            r.N = -100.0 * static_cast<double>(c + 1);
            f->P().risultatiTerreno[c].capacita1 = 10.0 * static_cast<double>(c + 1);
        }
    auto& inattiva = b.P().risultati[2];
    inattiva.attiva = 0;
    // The inactive combination still counts for N and the horizontal resultant. Its resultant of
    // 30 and 40 gives 50.
    inattiva.N = -900;
    inattiva.T1 = {30, 40};
    inattiva.nodi.Valore(0, 0, 1) = 1e6;         // quantity 0: excluded
    b.P().risultatiTerreno[2].nodi.Valore(3, 0, 1) = 77;  // quantity 9: counted
    a.P().risultati[1].nodi.Valore(4, 0, 2) = -3;  // quantity 6
    a.P().riservato200 = {0, 1.5, 2.5};
    b.P().riservato200 = {0, 1.0, 1.0};
    // Only pile b has node values, so their extremes set minValoreNodo and maxValoreNodo.
    b.P().valoriNodi = {4, -2, 8};

    std::vector<std::shared_ptr<cWorkPalo>> pali{a.palo, b.palo};
    AnalisiPalificata(2, &pali).CalcolaInviluppo(inv);
    EXPECT_EQ(inv.maxRisultanteOrizzontale, 50);
    // Since all N values are below zero, the maximum stays at its starting value of 0.
    EXPECT_EQ(inv.maxSforzoNormale, 0);     // every N negative
    EXPECT_EQ(inv.minSforzoNormale, -900);
    // The sums take the second and third values of riservato200 of each pile: 1.5 plus 1.0, and
    // 2.5 plus 1.0.
    EXPECT_EQ(inv.somma208, 2.5);
    EXPECT_EQ(inv.somma216, 3.5);
    EXPECT_EQ(inv.sommaCapacitaTrasversale, 20);  // first combination of each pile
    EXPECT_EQ(inv.maxPalo[0], 0);
    EXPECT_EQ(inv.maxTerreno[3], 77);
    EXPECT_EQ(inv.minPalo[4], -3);
    EXPECT_EQ(inv.minValoreNodo, -2);
    EXPECT_EQ(inv.maxValoreNodo, 8);
}

TEST(WorkPalo, SlicesByStrataAndWaterTableGiveTheVerticalPressure) {
    Lista<TERRENOBASE> terreni;
    TERRENOBASE a, b;
    a.peso = 1800;
    a.pesoSaturo = 2000;
    b.peso = 1900;
    b.pesoSaturo = 2100;
    terreni.Add(a);
    terreni.Add(b);
    // A horizontal plane at height z, given by three points.
    auto piano = [](double z) { return cPiano(cPoint3D(0, 0, z), cPoint3D(1, 0, z), cPoint3D(0, 1, z)); };
    Lista<STRATO> strati;
    STRATO s0, s1;
    s0.terreno = 0;
    s0.piano = piano(-3);
    s1.terreno = 1;
    s1.piano = piano(-20);
    strati.Add(s0);
    strati.Add(s1);
    FALDA falda;
    falda.profondita = 5;

    PaloDiProva f(1, 10);
    cWorkPalo& p = f.P();
    p.lunghezza = 10;
    p.testa = cPoint3D(0, 0, 0);
    p.punta = cPoint3D(0, 0, -10);
    p.SetDatiProgetto(&terreni, &strati, nullptr, nullptr);
    // The pile from 0 to -10 crosses the first stratum to -3, then the second, which reaches -20
    // and is cut at the tip.
    ASSERT_EQ(p.CalcolaStrati(), 2);
    EXPECT_NEAR(p.strisce[1].spessore, 7, 1e-12);  // cut at the tip
    // One limit pressure is kept per slice boundary, so 2 slices give 3 values.
    EXPECT_EQ(p.pressioniLimite.Count(), 3);
    // Unit weights times thicknesses, times 1e-4: 3 m at 1800 and 7 m at 1900 give 1.87.
    EXPECT_NEAR(PressioneVerticale(p.strisce, 2, -10), (1800 * 3 + 1900 * 7) * 1e-4, 1e-12);
    // At -1 only 1 m of the first soil lies above: 1800 times 1e-4 gives 0.18.
    EXPECT_NEAR(PressioneVerticale(p.strisce, 2, -1), 0.18, 1e-12);

    p.SetDatiProgetto(&terreni, &strati, nullptr, &falda);
    ASSERT_EQ(p.CalcolaStrati(), 3);  // the second slice split at the water level
    // The water table at 5 m splits the second soil into 2 m at 1900 and 5 m at 2100 minus 1000,
    // giving 1.47.
    EXPECT_NEAR(PressioneVerticale(p.strisce, 3, -10), (1800 * 3 + 1900 * 2 + 1100 * 5) * 1e-4, 1e-12);

    f.opz.leggePressione = 1;
    p.profonditaCritica = 4;
    p.q0 = 0.5;
    auto d = p.DiagrammaPressioneVerticale();
    // One point per node: 10 elements give 11 points.
    ASSERT_EQ(d.Count(), 11);
    EXPECT_NEAR(d[10].x, 0.5 + 1.47, 1e-12);
    // x is q0 plus the full 1.47 at the tip. y stops at the critical depth of 4 m, where 3 m at
    // 1800 and 1 m at 1900 give 0.73, so y is 1.23.
    EXPECT_NEAR(d[10].y, 0.5 + (1800 * 3 + 1900) * 1e-4, 1e-12);  // limited at the critical depth
    EXPECT_EQ(d[10].z, -10);
}

// Rck 300 (fck 249) and fy 4500.
static MATERIALE MaterialeEsercizio() {
    MATERIALE mat;
    mat.rck = 300;
    mat.rapportoCubCil = 0.83;
    mat.tensioneSnervamento = 4500;
    return mat;
}

TEST(WorkPalo, ServiceStressLimitsByCombinationType) {
    MATERIALE mat = MaterialeEsercizio();
    OPZIONI_SLE sle;
    sle.raraCls = 0.6;
    sle.raraAcciaio = 0.8;
    sle.qpCls = 0.45;
    sle.qpAcciaio = 0.7;
    PaloDiProva f(3);
    cWorkPalo& p = f.P();
    p.materiale = &mat;
    p.opzSle = &sle;
    // One rare service, one quasi-permanent service and one strength combination, to pick each
    // branch by type.
    p.descrittori = {{COMB_SLER, 0, 0}, {COMB_SLEQ, 0, 0}, {COMB_A1, 1, 0}};
    double c = -1, s = -1;
    p.TensioniAmmissibiliSLE(0, c, s);
    EXPECT_NEAR(c, 0.6 * 249, 1e-9);
    EXPECT_NEAR(s, 0.8 * 4500, 1e-9);
    p.esistente = 1;
    p.fattoreConfidenza = 1.5;
    p.TensioniAmmissibiliSLE(1, c, s);
    // For an existing pile both strengths are divided by the confidence factor: steel 4500 over
    // 1.5 gives 3000.
    EXPECT_NEAR(c, 0.45 * 249 / 1.5, 1e-9);
    EXPECT_NEAR(s, 0.7 * 3000, 1e-9);
    c = s = -1;
    p.TensioniAmmissibiliSLE(2, c, s);  // not a service type: untouched
    EXPECT_EQ(c, -1);
    EXPECT_EQ(s, -1);
}

// A strength or a confidence factor the checks cannot take gives no service
// limit (NAN, every check on it fails), whatever the caller checked before;
// the other limit is computed as usual.
TEST(WorkPalo, ServiceStressLimitsOfADamagedMaterialAreUnknown) {
    constexpr double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        const char* nome;
        std::function<void(MATERIALE&, cWorkPalo&)> danno;
        bool cls, acciaio;  // the limit that is unknown
    };
    // Each case damages one input. The flags tell which of the two limits must come out NAN. A new
    // pile ignores its confidence factor entirely.
    const Caso casi[] = {
        {"Rck NaN", [](MATERIALE& m, cWorkPalo&) { m.rck = nan; }, true, false},
        {"Rck +inf", [](MATERIALE& m, cWorkPalo&) { m.rck = inf; }, true, false},
        {"Rck 1e308", [](MATERIALE& m, cWorkPalo&) { m.rck = 1e308; }, true, false},
        {"Rck -1", [](MATERIALE& m, cWorkPalo&) { m.rck = -1; }, true, false},
        {"Rck over the range", [](MATERIALE& m, cWorkPalo&) { m.rck = limiti_materiale::RckAmmesso.massimo + 0.01; },
         true, false},
        {"Rck/fck NaN", [](MATERIALE& m, cWorkPalo&) { m.rapportoCubCil = nan; }, true, false},
        {"Rck/fck -1", [](MATERIALE& m, cWorkPalo&) { m.rapportoCubCil = -1; }, true, false},
        {"fy NaN", [](MATERIALE& m, cWorkPalo&) { m.tensioneSnervamento = nan; }, false, true},
        {"fy -inf", [](MATERIALE& m, cWorkPalo&) { m.tensioneSnervamento = -inf; }, false, true},
        {"fy 0", [](MATERIALE& m, cWorkPalo&) { m.tensioneSnervamento = 0; }, false, true},
        {"fy 1e308", [](MATERIALE& m, cWorkPalo&) { m.tensioneSnervamento = 1e308; }, false, true},
        {"FC NaN", [](MATERIALE&, cWorkPalo& p) { p.esistente = 1; p.fattoreConfidenza = nan; }, true, true},
        {"FC 0", [](MATERIALE&, cWorkPalo& p) { p.esistente = 1; p.fattoreConfidenza = 0; }, true, true},
        {"FC 0.5", [](MATERIALE&, cWorkPalo& p) { p.esistente = 1; p.fattoreConfidenza = 0.5; }, true, true},
        {"FC of a new pile", [](MATERIALE&, cWorkPalo& p) { p.esistente = 0; p.fattoreConfidenza = nan; }, false, false},
    };
    OPZIONI_SLE sle;
    sle.raraCls = 0.6;
    sle.raraAcciaio = 0.8;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        MATERIALE mat = MaterialeEsercizio();
        PaloDiProva f(1);
        cWorkPalo& p = f.P();
        p.materiale = &mat;
        p.opzSle = &sle;
        p.descrittori = {{COMB_SLER, 0, 0}};
        k.danno(mat, p);
        double c = -1, s = -1;
        p.TensioniAmmissibiliSLE(0, c, s);
        if (k.cls) EXPECT_TRUE(std::isnan(c)) << c;
        else EXPECT_NEAR(c, 0.6 * 249, 1e-9);
        if (k.acciaio) EXPECT_TRUE(std::isnan(s)) << s;
        else EXPECT_NEAR(s, 0.8 * 4500, 1e-9);
    }
}

// A damaged action or resistance of the results never gives a factor that
// passes: the vertical factor, the design bearing, the transverse factors
// and checks are NAN or fail, where a number that cannot be shown would
// otherwise be passed over (std::min) or read as no action.
TEST(WorkPalo, DamagedActionsAndCapacitiesGiveNoPassingFactor) {
    constexpr double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    // Each damaged value is tried in N and in each capacity.
    for (double d : {nan, inf, -inf, 1e308, -1e308}) {
        SCOPED_TRACE(d);
        RISULTATO_PALO r;
        r.coppie[3] = {1500, 1200};
        r.N = d;
        EXPECT_FALSE(Raggiunge(r.FattoreSicurezza(), 1));
        EXPECT_FALSE(r.PortanzaVerificata());
        r.N = 1000;
        r.coppie[3] = {1500, d};
        EXPECT_FALSE(Raggiunge(r.FattoreSicurezza(), 1));
        EXPECT_FALSE(r.PortanzaVerificata());
        r.coppie[3] = {d, 1200};
        EXPECT_FALSE(Raggiunge(r.FattoreSicurezza(), 1));
        EXPECT_FALSE(r.PortanzaVerificata());
        // With N at 0, a damaged capacity must still give no passing factor, and not the value
        // used for no action.
        r.N = 0;  // no action: still no factor on a damaged capacity
        EXPECT_FALSE(Raggiunge(r.FattoreSicurezza(), 1));
        EXPECT_FALSE(r.PortanzaVerificata());

        // The check is done, but a damaged action must not give a ratio that reaches 1.
        const VERIFICA_TRASVERSALE v = EsitoTrasversale(130, 1.3, d);
        EXPECT_TRUE(v.fatta);
        EXPECT_FALSE(Raggiunge(v.rapporto, 1));

        // Two combinations that pass (factor 2.5 and 3); the damaged number
        // in the second one.
        for (int caso = 0; caso < 3; ++caso) {
            // Design code 0 puts the pile in group 0, whose required factor is the 2.0 of the
            // options.
            PaloDiProva f(2, 4, 1, 0);
            cWorkPalo& p = f.P();
            for (int c = 0; c < 2; ++c) {
                p.risultati[static_cast<size_t>(c)].attiva = 1;
                p.risultati[static_cast<size_t>(c)].T1 = {3, 4};
                p.risultati[static_cast<size_t>(c)].T2 = {0, 5};
                // Resultants of 5 in both directions: combination 0 gives 12.5 over 5, which is
                // 2.5, and combination 1 gives 15 over 5, which is 3.
                p.risultatiTerreno[static_cast<size_t>(c)].capacita1 = 12.5 + 2.5 * c;
                p.risultatiTerreno[static_cast<size_t>(c)].capacita2 = 12.5 + 2.5 * c;
            }
            if (caso == 0) p.risultati[1].T1 = {d, 4};
            if (caso == 1) p.risultati[1].T2 = {0, d};
            if (caso == 2) p.risultatiTerreno[1].capacita1 = d;
            COEFFRESISTENZAPALI coeff = COEFFRESISTENZAPALI::Default();
            // The damaged number sits only in combination 1, so combination 0 still passes.
            EXPECT_TRUE(p.VerificaTrasversale(0, coeff)) << caso;
            EXPECT_FALSE(p.VerificaTrasversale(1, coeff)) << caso;
            double secondo = 0;
            const double primo = p.MinFattoreSicurezzaTrasversale(secondo);
            // The minimum pair over the combinations must not pass, so the damaged combination is
            // not passed over.
            EXPECT_FALSE(Raggiunge(primo, 2) && Raggiunge(secondo, 2)) << caso << " " << primo << " " << secondo;
        }
    }
}

// The bearing verdict by the signs of the design value and of the axial
// load: the verdict the table gives each case.
TEST(WorkPalo, BearingVerdictBySigns) {
    for (const CasoPortanzaPalo& c : CasiPortanzaPalo) {
        RISULTATO_PALO r;
        // Both fields of coppie[3] get Pd, so the design bearing is Pd whichever of the two is
        // used.
        r.coppie[3] = {c.Pd, c.Pd};
        r.N = c.N;
        EXPECT_EQ(r.PortanzaVerificata(), c.passa) << c.nome;
    }
}

TEST(WorkPalo, DesignBearingIsTheSmallerValueAndAnUnfilledFieldIsNoCapacity) {
    struct Caso {
        double media, minima, N, Pd, eta;
    };
    // When both fields are filled the smaller one is used. A zero field counts as unfilled, and
    // the other one is used.
    const Caso casi[] = {
        {1200, 1180, 1190, 1180, 1180.0 / 1190.0},  // fails: the larger value would pass
        {1180, 1200, 1190, 1180, 1180.0 / 1190.0},
        {1500, 0, 1000, 1500, 1.5},      // design codes 0 and 1: only the mean field is filled
        {0, 900, 1000, 900, 0.9},
        {0, 0, 1000, 0, 0},
        {150000, 130000, 65000, 130000, 2},
    };
    for (const Caso& c : casi) {
        RISULTATO_PALO r;
        r.coppie[3] = {c.media, c.minima};
        r.N = c.N;
        EXPECT_EQ(r.PortanzaProgetto(), c.Pd) << c.media << " " << c.minima;
        EXPECT_NEAR(r.FattoreSicurezza(), c.eta, 1e-12) << c.media << " " << c.minima;
    }
}

TEST(WorkPalo, TransverseCheckOfTheHeadIsNotDoneWithoutAPositiveFactor) {
    struct Caso {
        double fattore, azione;
        bool fatta;
        double resistenza, rapporto;
    };
    // The arguments are the capacity, the factor and the action. 130 over 1.3 gives a resistance
    // of 100, and 100 over an action of 50 gives a ratio of 2. With no action the ratio here is
    // 100.
    const Caso casi[] = {
        {1.3, 50, true, 100, 2},       // capacity 130
        {1.3, 0, true, 100, 100},      // no horizontal action
        {0, 50, false, 0, 0},          // a damaged file, a gammaT of 0
        {-2, 50, false, 0, 0},
        {std::nan(""), 50, false, 0, 0},
    };
    for (const Caso& c : casi) {
        const VERIFICA_TRASVERSALE v = EsitoTrasversale(130, c.fattore, c.azione);
        EXPECT_EQ(v.fatta, c.fatta) << c.fattore;
        EXPECT_DOUBLE_EQ(v.resistenza, c.resistenza) << c.fattore;
        EXPECT_DOUBLE_EQ(v.rapporto, c.rapporto) << c.fattore;
    }
}

TEST(WorkPalo, ANodeAtTheSplitDepthBelongsToTheUpperStretch) {
    ARMATURA_PALO a;
    a.profonditaCambio = 6;
    struct Caso {
        double profondita;
        bool inferiore;
    };
    // Node 50 of a 12 m pile in 100 elements, summed in m and in cm.
    const double nodoM = 50 * (12.0 / 100), nodoCm = 50 * (1200.0 / 100) / 100;
    // A node within a small tolerance of the split depth stays in the upper stretch, and 6.001 is
    // below it. Negative depths are taken by size, so -6.12 is in the lower stretch.
    for (const Caso& c : {Caso{0, false}, Caso{5.99, false}, Caso{6, false}, Caso{nodoM, false},
                          Caso{nodoCm, false}, Caso{6 + 1e-9, false}, Caso{6.001, true}, Caso{12, true},
                          Caso{-6, false}, Caso{-6.12, true}})
        EXPECT_EQ(a.TrattoInferiore(c.profondita), c.inferiore) << c.profondita;
    // A split depth of 0 means a single stretch, so no depth falls in the lower one.
    a.profonditaCambio = 0;  // one stretch
    EXPECT_FALSE(a.TrattoInferiore(12));
}

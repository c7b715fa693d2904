/*
 * Tests the 32-byte data file header: its start values, what PreparaScrittura sets before a write,
 * how much ReadVersione reads for each format and build date, and the version text VersioneDaData
 * gives for a build date. ReadVersione on the process-wide TestataDati() sets the build date that
 * GetDataVersioneFile reports, so the test that reads into it saves a copy first and restores it
 * at the end.
 */
#include <gtest/gtest.h>

#include "RoundTrip.h"
#include "model/DataHeader.h"
#include "model/ReleaseVersion.h"

namespace {
// Builds a full header. An older form reads only a prefix of it, so the fields past that prefix
// show whether they were taken.
std::vector<uint8_t> Header(std::string_view firma, int32_t data, int32_t dataPali, int32_t riservato) {
    TESTATA_DATI t;
    t.firma.SetRaw(firma);
    t.dataVersione = data;
    t.dataRisultatiPali = dataPali;
    t.riservato = riservato;
    return BytesOf(t);
}
} // namespace

TEST(DataHeader, StartStateAndWrittenHeader) {
    TESTATA_DATI start;
    EXPECT_EQ(start.firma.Str(), "MM QUARN ZORQ 16.0");
    EXPECT_EQ(start.dataVersione, 20231005);
    EXPECT_EQ(start.dataRisultatiPali, 20071214);
    EXPECT_EQ(start.riservato, 0);
    EXPECT_EQ(GetDataVersioneFile(), 20231005);
    EXPECT_EQ(FormatoFileDati(), -1);

    TESTATA_DATI t;
    t.dataVersione = 20190122;  // as after reading an older file
    t.riservato = 77;
    // PreparaScrittura writes the current build and pile dates over the ones read, but keeps the
    // reserved field.
    t.PreparaScrittura();
    auto b = BytesOf(t);
    ASSERT_EQ(b.size(), TESTATA_DATI::FileSize);
    // The layout is 20 signature bytes, NUL-padded after the text, then three int32 at offsets 20,
    // 24 and 28.
    ASSERT_EQ(b.size(), 32u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), "MM QUARN ZORQ 16.0");
    EXPECT_EQ(b[18], 0);
    EXPECT_EQ(b[19], 0);
    EXPECT_EQ(Int32At(b, 20), 20231005);
    EXPECT_EQ(Int32At(b, 24), 20081030);
    EXPECT_EQ(Int32At(b, 28), 77);  // the reserved field as held
}

TEST(DataHeader, BuildDateInForceFollowsReadsAndSaves) {
    const TESTATA_DATI prima = TestataDati();
    auto b = Header("MM QUARN ZORQ 14.0", 20190122, 20081030, 4);
    BinaryReader r(b);
    // Reading sets the build date in force, and PreparaScrittura below moves it back to the
    // current one.
    TestataDati().ReadVersione(r, 12);
    EXPECT_EQ(FormatoDaFirma(TestataDati().firma), 12);
    EXPECT_EQ(GetDataVersioneFile(), 20190122);
    TestataDati().PreparaScrittura();
    EXPECT_EQ(GetDataVersioneFile(), 20231005);
    EXPECT_EQ(TestataDati().riservato, 4);
    TestataDati() = prima;
}

TEST(DataHeader, RawRoundTripKeepsBytesAfterTheSignature) {
    auto b = Pattern(32);
    b[5] = 0;  // a NUL inside the signature: the bytes after it stay
    TESTATA_DATI t = ReadBack<TESTATA_DATI>(b);
    // The signature travels as 20 raw bytes, not as text cut at the first NUL.
    EXPECT_EQ(BytesOf(t), b);
}

TEST(DataHeader, FormatFromSignature) {
    struct Case { const char* firma; int formato; };
    for (Case c : {Case{"MM QUARN ZORQ 9.10", 9}, Case{"MM QUARN ZORQ 10.0", 10}, Case{"MM QUARN ZORQ 12.0", 12},
                   Case{"MM QUARN ZORQ 14.0", 12}, Case{"MM QUARN ZORQ 16.0", 12}, Case{"MM QUARN ZORQ 11.0", -1},
                   Case{"MM QUARN ZORQ 16.0x", -1}, Case{"", -1}}) {
        FixedText<20> f;
        f.SetRaw(c.firma);
        EXPECT_EQ(FormatoDaFirma(f), c.formato) << c.firma;
    }
    FixedText<20> vecchia;
    vecchia.SetRaw("ZORQ 9.0 qualcosa");
    EXPECT_TRUE(FirmaVersione90(vecchia));
    // A signature filling all 20 bytes without a NUL is read within its field.
    FixedText<20> piena;
    piena.bytes.fill('Z');
    EXPECT_EQ(FormatoDaFirma(piena), -1);
}

TEST(DataHeader, OlderHeadersAreShorter) {
    struct Case {
        const char* firma;
        int32_t data;
        size_t size;
        int32_t dataPali;
        int32_t riservato;
    };
    // The process-wide reserved value before the read is 5.
    for (Case c : {Case{"MM QUARN ZORQ 14.0", 20190122, 32, 20081030, 99},
                   Case{"MM QUARN ZORQ 12.0", 20080114, 28, 20081030, 5},  // reserved left as it was
                   Case{"MM QUARN ZORQ 12.0", 20080106, 28, 20061005, 5},
                   Case{"MM QUARN ZORQ 10.0", 20080301, 28, 20081030, 0},
                   Case{"MM QUARN ZORQ 9.10", 20070101, 24, 20061005, 0}}) {
        auto b = Header(c.firma, c.data, 20081030, 99);
        TESTATA_DATI t;
        t.riservato = 5;
        BinaryReader r(b);
        FixedText<20> f;
        f.SetRaw(c.firma);
        // Format 12 reads all 32 bytes only from a later build date and 28 before it; format 10
        // reads 28 and format 9 reads 24. The fields left unread are set case by case: the pile
        // date follows the build date, and the reserved field is either kept or zeroed.
        EXPECT_EQ(t.ReadVersione(r, FormatoDaFirma(f)), c.size) << c.firma << " " << c.data;
        EXPECT_EQ(r.Position(), c.size);
        EXPECT_EQ(t.dataVersione, c.data);
        EXPECT_EQ(t.dataRisultatiPali, c.dataPali) << c.data;
        EXPECT_EQ(t.riservato, c.riservato) << c.data;
    }
}

TEST(DataHeader, TruncatedHeaderLeavesTheHeaderAlone) {
    auto b = Header("MM QUARN ZORQ 16.0", 20200403, 20081030, 3);
    b.resize(30);
    TESTATA_DATI t;
    BinaryReader r(b);
    EXPECT_THROW(t.ReadVersione(r, 12), ReadError);
    // The failed read changes no field.
    EXPECT_EQ(t, TESTATA_DATI{});
}

TEST(ReleaseVersion, TextOfBuildDates) {
    // Without an argument the build date in force is used. A date with no entry, or zero, gives an
    // empty text.
    EXPECT_EQ(VersioneDaData(), "16.02 C");
    EXPECT_EQ("vers. " + VersioneDaData() + "  [32 bit]", "vers. 16.02 C  [32 bit]");
    EXPECT_EQ(VersioneDaData(20140526), "12.01a");
    EXPECT_EQ(VersioneDaData(20180315), "14.01a");
    EXPECT_EQ(VersioneDaData(20190122), "14.01 C");
    EXPECT_EQ(VersioneDaData(20210315), "16.01 A");
    EXPECT_EQ(VersioneDaData(20231004), "");
    EXPECT_EQ(VersioneDaData(0), "");
}

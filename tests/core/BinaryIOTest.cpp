#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "core/BinaryIO.h"
#include "core/Cp1252.h"
#include "core/FixedText.h"
#include "support/TempDir.h"

TEST(BinaryIO, WritesLittleEndianAndReadsBack) {
    BinaryWriter w;
    w.WriteInt32(-2);
    w.WriteDouble(1.5);
    w.WriteFloat(0.25f);
    w.WriteByte(7);
    const auto& b = w.Bytes();
    ASSERT_EQ(b.size(), 17u);
    EXPECT_EQ(b[0], 0xFE);
    EXPECT_EQ(b[3], 0xFF);
    EXPECT_EQ(b[10], 0xF8); // 1.5 = 0x3FF8000000000000
    EXPECT_EQ(b[11], 0x3F);
    BinaryReader r(b);
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadDouble(), 1.5);
    EXPECT_EQ(r.ReadFloat(), 0.25f);
    EXPECT_EQ(r.ReadByte(), 7);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_THROW(r.ReadByte(), ReadError);
}

TEST(BinaryIO, CountsLargerThanTheFileAreRefused) {
    BinaryWriter w;
    w.WriteInt32(1000000000);
    w.WriteZeros(16);
    BinaryReader r(w.Bytes());
    EXPECT_THROW(r.ReadCount(16, "numero di righe"), ReadError);
    BinaryWriter n;
    n.WriteInt32(-1);
    BinaryReader rn(n.Bytes());
    EXPECT_THROW(rn.ReadCount(4, "numero di righe"), ReadError);
    // The reason names the count it was given and what the bytes left hold.
    BinaryReader di_nuovo(w.Bytes());
    try {
        di_nuovo.ReadCount(8, "numero di carichi");
        ADD_FAILURE() << "count taken";
    } catch (const ReadError& e) {
        EXPECT_STREQ(e.what(), "numero di carichi = 1000000000 fuori dai limiti ammessi [0..2], quanti ne può "
                               "contenere il resto del file");
    }
}

TEST(BinaryIO, AtomicWriteReplacesOnlyOnSuccess) {
    namespace fs = std::filesystem;
    TempDir tmp("binio");
    const fs::path& dir = tmp.Path();
    std::string path = (dir / "f.bin").string();
    ASSERT_TRUE(WriteFileAtomic(path, std::string_view("abc")));
    std::vector<uint8_t> back;
    ASSERT_TRUE(ReadWholeFile(path, back));
    EXPECT_EQ(std::string(back.begin(), back.end()), "abc");
    std::string err;
    EXPECT_FALSE(WriteFileAtomic((dir / "missing" / "f.bin").string(), std::string_view("x"), &err));
    EXPECT_NE(err.find("missing"), std::string::npos);
    EXPECT_NE(err.find("percorso inesistente"), std::string::npos) << err;
    // A folder where the file should go: the cause in the user's words.
    fs::create_directory(dir / "cartella");
    EXPECT_FALSE(WriteFileAtomic((dir / "cartella").string(), std::string_view("x"), &err));
    EXPECT_NE(err.find("il percorso indica una cartella"), std::string::npos) << err;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST(BinaryIO, WholeFileReaderTakesRegularFilesOnly) {
    namespace fs = std::filesystem;
    TempDir tmp("binio");
    const fs::path& dir = tmp.Path();
    std::vector<uint8_t> back = {7};
    // A folder (its stream size is no size), a device, nothing at all, and a
    // FIFO without a writer, directly or through a link (refused at once: a
    // blocking open would wait for ever).
    fs::create_directory(dir / "Korbat.bin");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink(dir / "fifo", dir / "link_fifo");
    for (const std::string& p : {(dir / "Korbat.bin").string(), std::string("/dev/zero"), (dir / "manca").string(),
                                 (dir / "fifo").string(), (dir / "link_fifo").string()}) {
        EXPECT_FALSE(ReadWholeFile(p, back)) << p;
        EXPECT_EQ(back, std::vector<uint8_t>{7}) << p;
    }
    // An empty file and one larger than a read buffer, whole.
    ASSERT_TRUE(WriteFileAtomic((dir / "vuoto").string(), std::string_view()));
    ASSERT_TRUE(ReadWholeFile((dir / "vuoto").string(), back));
    EXPECT_TRUE(back.empty());
    std::string grande(200000, 'x');
    grande[199999] = 'y';
    ASSERT_TRUE(WriteFileAtomic((dir / "grande").string(), std::string_view(grande)));
    ASSERT_TRUE(ReadWholeFile((dir / "grande").string(), back));
    EXPECT_EQ(std::string(back.begin(), back.end()), grande);
    // A file whose size says 0 while it has bytes to give: read to its end.
    ASSERT_TRUE(ReadWholeFile("/proc/self/status", back));
    EXPECT_NE(std::string(back.begin(), back.end()).find("Name:"), std::string::npos);
}

// The temporary file of an atomic write has a short name of its own in the
// target's folder: a target name up to the file system's limit is written,
// a longer one is refused, and nothing is left behind either way.
TEST(BinaryIO, AtomicWriteTakesNamesUpToTheFileSystemLimit) {
    namespace fs = std::filesystem;
    TempDir tmp("binio");
    const fs::path& dir = tmp.Path();
    struct Case { size_t length; bool written; };
    for (const Case c : {Case{245, true}, Case{255, true}, Case{256, false}}) {
        SCOPED_TRACE(c.length);
        const std::string path = (dir / std::string(c.length, 'd')).string();
        std::string err;
        EXPECT_EQ(WriteFileAtomic(path, std::string_view("dati"), &err), c.written) << err;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), c.written ? 1 : 0);
        std::error_code ec;
        fs::remove(path, ec);
    }
    // The temporary names: hidden, beside the target, at most 32 bytes, never
    // half of a character.
    struct Nome { std::string target, temp; };
    const Nome nomi[] = {
        {"/a/b/dati.dat", "/a/b/.dati.dat.7.tmp"},
        {"/a/" + std::string(300, 'x'), "/a/." + std::string(16, 'x') + ".4294967295.tmp"},
        {"/a/" + std::string(15, 'x') + "\xC3\xA8" + "y", "/a/." + std::string(15, 'x') + ".1.tmp"},
        {"rel.rtf", ".rel.rtf.0.tmp"},
    };
    const unsigned numeri[] = {7, 4294967295u, 1, 0};
    for (size_t i = 0; i < std::size(nomi); ++i) {
        const std::string t = NomeTemporaneo(nomi[i].target, numeri[i]);
        EXPECT_EQ(t, nomi[i].temp);
        EXPECT_LE(fs::path(t).filename().string().size(), 32u);
    }
}

TEST(Cp1252, RoundTripsAccentsAndSymbols) {
    std::string utf8 = "à è ° € «»";
    std::string cp = Utf8ToCp1252(utf8);
    EXPECT_EQ(cp, std::string("\xE0 \xE8 \xB0 \x80 \xAB\xBB"));
    EXPECT_EQ(Cp1252ToUtf8(cp), utf8);
    EXPECT_EQ(Utf8ToCp1252("αβ"), "??");
    // A stray byte that is not UTF-8 is taken as Windows-1252.
    EXPECT_EQ(Utf8ToCp1252(std::string("\xE8x")), std::string("\xE8x"));
}

TEST(FixedText, NeverReadsPastItsFieldAndCutsToFit) {
    FixedText<4> t;
    t.bytes = {'a', 'b', 'c', 'd'}; // no terminating NUL
    EXPECT_EQ(t.Str(), "abcd");
    t.Set("èèèèè");
    EXPECT_EQ(t.Str(), "èèè");
    EXPECT_EQ(t.bytes[3], '\0');
    FixedText<8> k;
    k.bytes = {'x', '\0', 'j', 'u', 'n', 'k', 0, 0};
    BinaryWriter w;
    k.Write(w);
    FixedText<8> back;
    BinaryReader r(w.Bytes());
    back.Read(r);
    EXPECT_EQ(back, k); // bytes after the NUL are kept
    EXPECT_EQ(back.Str(), "x");
}

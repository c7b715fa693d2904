#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "core/FileInLettura.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
std::string Testo(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }
}  // namespace

// What is read of a file is what it held up to its size at the opening: a
// file that grows after it is opened is read as far as that size, one that
// shrinks as far as it still goes; the head never goes past that size
// either.
TEST(FileInLettura, ReadsNoFurtherThanTheSizeAtTheOpening) {
    TempDir tmp("filelettura");
    const fs::path f = tmp.Path() / "dati";
    struct Caso {
        const char* nome;
        int64_t dopo;        // the size the file is given once open (-1: unchanged)
        const char* tutto;   // what Tutto reads
        const char* testa;   // the first 8 bytes
    } casi[] = {
        {"invariato", -1, "0123456789", "01234567"},
        {"cresce", 1 << 20, "0123456789", "01234567"},
        {"cresce oltre ogni memoria", int64_t{1} << 40, "0123456789", "01234567"},
        {"si accorcia", 4, "0123", "0123"},
        {"si svuota", 0, "", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::ofstream(f, std::ios::binary | std::ios::trunc) << "0123456789";
        FileInLettura file(f.string());
        ASSERT_TRUE(file.Aperto());
        EXPECT_EQ(file.Dimensione(), 10u);
        if (c.dopo >= 0) {
            std::error_code ec;
            fs::resize_file(f, static_cast<uint64_t>(c.dopo), ec);  // a file that grows is a hole: nothing on the disk
            ASSERT_FALSE(ec) << ec.message();
        }
        std::vector<uint8_t> letto{'x'};
        ASSERT_TRUE(file.Tutto(letto));
        EXPECT_EQ(Testo(letto), c.tutto);
        ASSERT_TRUE(file.Testa(8, letto));
        EXPECT_EQ(Testo(letto), c.testa);
        EXPECT_EQ(file.Dimensione(), 10u);
    }
    fs::remove(f);
}

// Whatever stands at the path is judged once open, and the opening never
// waits: a FIFO without a writer (which a blocking open would wait on for
// ever), a device, a folder, reached directly or through a link, are
// refused at once.
TEST(FileInLettura, OnlyARegularFileOpens) {
    TempDir tmp("filelettura");
    fs::create_directory(tmp.Path() / "cartella");
    ASSERT_EQ(::mkfifo((tmp.Path() / "fifo").c_str(), 0600), 0);
    fs::create_symlink(tmp.Path() / "fifo", tmp.Path() / "link_fifo");
    fs::create_symlink("/dev/zero", tmp.Path() / "link_zero");
    for (const fs::path& p : {tmp.Path() / "cartella", fs::path("/dev/zero"), tmp.Path() / "manca",
                              tmp.Path() / "fifo", tmp.Path() / "link_fifo", tmp.Path() / "link_zero"}) {
        FileInLettura file(p.string());
        EXPECT_FALSE(file.Aperto()) << p;
        std::vector<uint8_t> letto;
        EXPECT_FALSE(file.Tutto(letto)) << p;
        EXPECT_FALSE(file.Testa(4, letto)) << p;
    }
}

// The head of a file without the rest of it, and its size; a head longer
// than the file is the whole file.
TEST(FileInLettura, HeadReadsOnlyTheFirstBytes) {
    TempDir tmp("filelettura");
    const fs::path f = tmp.Path() / "f";
    std::ofstream(f, std::ios::binary | std::ios::trunc) << "0123456789";
    FileInLettura file(f.string());
    ASSERT_TRUE(file.Aperto());
    std::vector<uint8_t> testa;
    ASSERT_TRUE(file.Testa(4, testa));
    EXPECT_EQ(Testo(testa), "0123");
    EXPECT_EQ(file.Dimensione(), 10u);
    ASSERT_TRUE(file.Testa(32, testa));
    EXPECT_EQ(Testo(testa), "0123456789");
}

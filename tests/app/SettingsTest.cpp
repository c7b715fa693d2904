// The settings file and the recent-files list in the configuration folder.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <filesystem>
#include <fstream>

#include "AppFixture.h"
#include "support/FakeSinks.h"
#include "app/MainWindow.h"
#include "core/BinaryIO.h"
#include "model/Project.h"

namespace fs = std::filesystem;

namespace {
// Creates any missing parent folders first, so a test can write straight into a configuration
// folder that does not exist yet.
void Scrivi(const std::string& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
}
void ScriviTesto(const std::string& path, const std::string& testo) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << testo;
}
// Returns the whole file byte for byte; a missing file gives an empty string.
std::string Leggi(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
// Encodes each value as one int32 in the order given, so six values make the 24-byte file in the
// first short case.
std::vector<uint8_t> Impostazioni(std::vector<int32_t> valori) {
    BinaryWriter w;
    for (int32_t v : valori) w.WriteInt32(v);
    return w.Take();
}
// Gives the path a one-byte file, so that recent-file entries pointing at it count as existing.
void Tocca(const std::string& path) { ScriviTesto(path, "x"); }
}  // namespace

// The settings file and the recent-files list are both looked up in the configuration folder that
// the test environment sets up, under two fixed file names.
TEST(Impostazioni, LiveInTheConfigurationFolderOfXdg) {
    AmbienteApp env("cfg");
    EXPECT_EQ(PercorsoImpostazioni(), env.Config("zorqE16.ini"));
    EXPECT_EQ(PercorsoFileRecenti(), env.Config("zorq16.rfi"));
}

// Each value is written as one int32, so the fifteen values make a 60-byte file, the full size
// that the closing test also expects.
TEST(Impostazioni, FullFileAppliesAndToolbarTakesTheGradient) {
    AmbienteApp env("full");
    ScriptedMessageSink sink;
    // gradient: start, end, direction 1, 3 bands, toolbar 1; colour; units L1 = mm; extension flag.
    Scrivi(env.Config("zorqE16.ini"), Impostazioni({0x0000FF, 0x00FF00, 1, 3, 1, 0x123456, 2, 1, 2, 0, 1, 0, 1, 0, 1}));
    Progetto p;
    // Building the main window is what reads the settings file, so the globals checked below are
    // set by this constructor.
    TfrmMain main(p);
    EXPECT_EQ(Gradiente, (GRADIENTE{0x0000FF, 0x00FF00, 1, 3, 1}));
    EXPECT_EQ(ColoreFinestra, 0x123456);
    EXPECT_EQ(DisplayUnitIndex[DU_L1], 2);
    EXPECT_EQ(EstensioneDisattivata, 1);
    // The toolbar is painted with the same gradient: its top row is the start colour.
    const QImage barra = main.ToolBarMenu->grab().toImage();
    // The start value 0x0000FF is expected to show as pure red (255, 0, 0), so the low byte of the
    // stored colour is taken as red when the toolbar is painted.
    EXPECT_EQ(barra.pixelColor(barra.width() / 2, 0), QColor(255, 0, 0));
    // A well-formed file must load without asking the user anything.
    EXPECT_TRUE(sink.asked.empty());
}

// Each case gives the bytes on disk and the globals expected after reading them, so a short file
// must fill only what it holds and leave the rest at the defaults.
TEST(Impostazioni, ShortOrOddFilesAreReadWhatTheyHoldAndChecked) {
    struct Caso {
        std::vector<int32_t> valori;
        GRADIENTE gradiente;
        int32_t colore;
        DisplayUnitArray unita;
    };
    DisplayUnitArray conL1Default = DefaultDisplayUnits;
    const std::vector<Caso> casi = {
        // 24 bytes: gradient and colour only.
        {{1, 2, 0, 4, 0, 0x0A0B0C}, {1, 2, 0, 4, 0}, 0x0A0B0C, DefaultDisplayUnits},
        // Band count 0 and 500 kept within 1..100; a unit index outside its list gives the default.
        {{1, 2, 0, 0, 0, 5, 9, 1, 2, 0, 1, 0, 1, 0, 0}, {1, 2, 0, 1, 0}, 5, conL1Default},
        {{1, 2, 1, 500, 0, 5}, {1, 2, 1, 100, 0}, 5, DefaultDisplayUnits},
        // 10 bytes: only the first two int32 whole.
        {{7, 8, 1}, {7, 8, 0, 1, 0}, ColoreFinestraDefault, DefaultDisplayUnits},
    };
    for (const Caso& c : casi) {
        // A fresh environment for each case, so a file written by one case cannot be read by the
        // next.
        AmbienteApp env("short");
        std::vector<uint8_t> bytes = Impostazioni(c.valori);
        // The three values make 12 bytes; cutting them to 10 leaves the first two int32 whole and
        // only 2 bytes of the third, which must be ignored, so direction and band count come out 0
        // and 1 and the colour keeps its default.
        if (c.valori.size() == 3) bytes.resize(10);
        Scrivi(env.Config("zorqE16.ini"), bytes);
        ASSERT_TRUE(LeggiImpostazioni());
        EXPECT_EQ(Gradiente, c.gradiente) << c.valori.size();
        EXPECT_EQ(ColoreFinestra, c.colore);
        EXPECT_EQ(DisplayUnitIndex, c.unita);
    }
}

// The recent-files list exists on disk and its file exists, yet without the settings file the list
// must not be loaded at all.
TEST(Impostazioni, WithoutTheFileDefaultsStayAndTheListIsNotRead) {
    AmbienteApp env("none");
    ScriptedMessageSink sink;
    Tocca(env.dir / "a.zrq");
    ScriviTesto(env.Config("zorq16.rfi"), env.dir / "a.zrq");
    Progetto p;
    TfrmMain main(p);
    EXPECT_EQ(Gradiente, GRADIENTE{});
    EXPECT_EQ(ColoreFinestra, ColoreFinestraDefault);
    EXPECT_FALSE(ListaFileRecenti.presente);
    EXPECT_TRUE(sink.asked.empty());
}

TEST(Impostazioni, ClosingWritesBothFilesThatReadBackEqual) {
    AmbienteApp env("exit");
    ScriptedMessageSink sink;
    const std::string a = env.dir / "a.zrq", b = env.dir / "b.zrq";
    Tocca(a);
    Tocca(b);
    // Holds the settings image taken just before closing, to be compared with what the close wrote
    // and with what a later window reads.
    std::vector<uint8_t> scritto;
    {
        Progetto p;
        TfrmMain main(p);
        Gradiente = GRADIENTE{0x102030, 0x405060, 1, 7, 1};
        ColoreFinestra = 0x00AA00;
        DisplayUnitIndex[DU_F1] = 2;
        AggiornaFileRecenti(a);
        AggiornaFileRecenti(b);
        // Taken before close() so that the comparison shows the close writes exactly this
        // in-memory image.
        scritto = ImmagineImpostazioni();
        main.close();
    }
    // 60 bytes, the same fifteen int32 that the full file in the earlier test holds.
    EXPECT_EQ(scritto.size(), 60u);
    std::vector<uint8_t> letto;
    ASSERT_TRUE(ReadWholeFile(env.Config("zorqE16.ini"), letto));
    EXPECT_EQ(letto, scritto);
    // The list is written newest first, one path per line with LF endings: b was added last, so it
    // comes first.
    EXPECT_EQ(Leggi(env.Config("zorq16.rfi")), b + "\n" + a + "\n");

    // The globals are put back to defaults first, so the second window can only reproduce the
    // saved values by reading both files.
    ImpostaColoriDefault();
    DisplayUnitIndex = DefaultDisplayUnits;
    ListaFileRecenti = {};
    Progetto p;
    TfrmMain main(p);
    EXPECT_EQ(ImmagineImpostazioni(), scritto);
    EXPECT_EQ(ListaFileRecenti.voci, (std::vector<std::string>{b, a}));
}

TEST(FileRecenti, MissingFilesAreDroppedWithOneMessage) {
    AmbienteApp env("missing");
    ScriptedMessageSink sink;
    const std::string a = env.dir / "a.zrq", b = env.dir / "b.zrq", c = env.dir / "c.zrq";
    Tocca(a);
    Tocca(c);
    // A settings file must exist, because without it the list is not read.
    Scrivi(env.Config("zorqE16.ini"), Impostazioni({1, 2, 0, 1, 0}));
    // CR LF lines are read too.
    ScriviTesto(env.Config("zorq16.rfi"), a + "\r\n" + b + "\r\n" + c + "\r\n");
    Progetto p;
    TfrmMain main(p);
    // b has no file on disk (only a and c were touched), so it is dropped while the order of the
    // others is kept.
    EXPECT_EQ(ListaFileRecenti.voci, (std::vector<std::string>{a, c}));
    ASSERT_EQ(sink.asked.size(), 1u);
    // The one message must name the dropped path.
    EXPECT_NE(sink.asked[0].text.find(b), std::string::npos);
    // The list written back no longer holds the missing file.
    EXPECT_EQ(Leggi(env.Config("zorq16.rfi")), a + "\n" + c + "\n");
}

TEST(FileRecenti, SixteenNewestFirstAndOneEntryPerFile) {
    AmbienteApp env("list");
    ScriptedMessageSink sink;
    std::vector<std::string> files;
    // Seventeen additions against a limit of sixteen: the first file, files[0], falls off the end.
    for (int i = 0; i < 17; ++i) {
        files.push_back(env.dir / ("p" + std::to_string(i) + ".zrq"));
        Tocca(files.back());
        AggiornaFileRecenti(files.back());
    }
    ASSERT_EQ(ListaFileRecenti.voci.size(), 16u);
    EXPECT_EQ(ListaFileRecenti.voci.front(), files[16]);
    // The oldest entry still kept is files[1].
    EXPECT_EQ(ListaFileRecenti.voci.back(), files[1]);

    // The same file under another name: through "a/../a" and through a link.
    fs::create_directories(env.dir.Path() / "a");
    const std::string x = env.dir / "a/x.zrq";
    Tocca(x);
    // Adding x to the full list pushes out files[1]; moving files[5] to the top then changes only
    // the order.
    AggiornaFileRecenti(x);
    AggiornaFileRecenti(files[5]);
    AggiornaFileRecenti(env.dir / "a/../a/x.zrq");
    // The entry takes the new spelling of the path and moves to the front; the old spelling of the
    // same file is removed rather than kept as a second entry.
    EXPECT_EQ(ListaFileRecenti.voci[0], env.dir / "a/../a/x.zrq");
    EXPECT_EQ(std::count_if(ListaFileRecenti.voci.begin(), ListaFileRecenti.voci.end(),
                            [&](const std::string& v) { return StatusFile::StessoPercorso(v, x); }),
              1);
    fs::create_symlink(env.dir.Path() / "a", env.dir.Path() / "link");
    AggiornaFileRecenti(files[6]);
    // A path through the symlink names the same file as x, so it replaces that entry instead of
    // adding one.
    AggiornaFileRecenti(env.dir / "link/x.zrq");
    EXPECT_EQ(ListaFileRecenti.voci[0], env.dir / "link/x.zrq");
    EXPECT_EQ(ListaFileRecenti.voci[1], files[6]);
    EXPECT_EQ(std::count_if(ListaFileRecenti.voci.begin(), ListaFileRecenti.voci.end(),
                            [&](const std::string& v) { return StatusFile::StessoPercorso(v, x); }),
              1);
    // Re-adding files that are already listed never grows the list past sixteen.
    EXPECT_EQ(ListaFileRecenti.voci.size(), 16u);
    EXPECT_EQ(UltimoFileRecente(), env.dir / "link/x.zrq");
}

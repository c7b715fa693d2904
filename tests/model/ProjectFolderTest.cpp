/*
 * Checks the project folder on disk and two import files. StatusFile writes a length, the folder
 * path and a status int; it takes the folder from the name it reads, and it checks, creates,
 * empties and copies the sub-folders. cKorbata and cProfilato are fixed-size records, and
 * importing one updates the seismic data or the pile geometry only when the file is present,
 * whole, finite and within range. PreparaSalvaConNome is run on new, existing and aliased folders:
 * every failing step must leave the open project, the chosen name and other folders as they were,
 * and a later cleanup removes only what it made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>

#include "RoundTrip.h"
#include "support/FileContents.h"
#include "support/TempDir.h"
#include "model/Pile.h"
#include "model/SeismicData.h"
#include "model/SeismicSite.h"
#include "model/StatusFile.h"
#include "model/SteelProfile.h"
#include "support/FakeSinks.h"

namespace fs = std::filesystem;

TEST(StatusFileTest, WritesLengthFolderBytesAndStatus) {
    TempDir d("model");
    StatusFile sf;
    // SetPath takes the .zrq name, and the folder is that same path without its extension.
    const std::string nome = d / "Ponte.zrq";
    sf.SetPath(nome);
    EXPECT_EQ(sf.Cartella(), d / "Ponte");
    sf.status = 7;
    ASSERT_TRUE(sf.Write(nome));
    const auto b = ReadFileBytes(nome);
    const std::string cartella = d / "Ponte";
    // For a folder path of n bytes the file is n + 8 bytes: an int32 length, the path bytes with
    // no terminator, and the int32 status.
    ASSERT_EQ(b.size(), 4 + cartella.size() + 4);
    EXPECT_EQ(Int32At(b, 0), static_cast<int32_t>(cartella.size()));
    EXPECT_EQ(std::string(b.begin() + 4, b.begin() + 4 + static_cast<long>(cartella.size())), cartella);
    EXPECT_EQ(Int32At(b, 4 + cartella.size()), 7);

    // The folder always comes from the name read, not from the stored path.
    fs::rename(nome, d / "Altro.zrq");
    StatusFile letto;
    // Read returns 1 and rebuilds the folder from the name it was given, so a renamed status file
    // carries its project folder with it.
    ASSERT_EQ(letto.Read(d / "Altro.zrq"), 1);
    EXPECT_EQ(letto.Cartella(), d / "Altro");
    EXPECT_EQ(letto.status, 7);
    // GetPath appends the sub-folder with a trailing slash; -1 gives the project folder itself and
    // 4 gives _relazione.
    EXPECT_EQ(letto.GetPath(4), d / "Altro/_relazione/");
    EXPECT_EQ(letto.GetPath(-1), d / "Altro/");
    EXPECT_EQ(letto.GetNomeProgetto(), "Altro");
}

TEST(StatusFileTest, ReadOfMissingOrForeignFiles) {
    TempDir d("model");
    StatusFile sf;
    sf.SetCartella("/prima");
    sf.status = 3;
    // A missing file makes Read return 0 and keeps both the folder set earlier and the status.
    EXPECT_EQ(sf.Read(d / "manca.zrq"), 0);
    EXPECT_EQ(sf.Cartella(), "/prima");
    EXPECT_EQ(sf.status, 3);
    // A folder named like a status file is no file: refused the same way.
    std::filesystem::create_directory(d / "x.zrq");
    EXPECT_EQ(sf.Read(d / "x.zrq"), 0);
    EXPECT_EQ(sf.Cartella(), "/prima");
    EXPECT_EQ(sf.status, 3);

    // An old single-file project: its signature read as a length is far
    // beyond the file; the file is accepted with status 0.
    std::vector<uint8_t> vecchio = {'M', 'M', ' ', 'Q', 'U', 'A', 'R', 'N', 0, 0, 0, 0};
    WriteFileBytes(d / "vecchio.zrq", vecchio);
    // The file is accepted even though the length read from it is unusable: status becomes 0 and
    // the folder comes from the name.
    EXPECT_EQ(sf.Read(d / "vecchio.zrq"), 1);
    EXPECT_EQ(sf.status, 0);
    EXPECT_EQ(sf.Cartella(), d / "vecchio");
    // Too short even for the length.
    WriteFileBytes(d / "corto.zrq", {1, 2});
    // Two bytes cannot hold the length, yet Read still returns 1 with status 0, just as for the
    // old format.
    EXPECT_EQ(sf.Read(d / "corto.zrq"), 1);
    EXPECT_EQ(sf.status, 0);
}

TEST(StatusFileTest, AddToFileName) {
    // The last argument picks where the text goes: 1 puts it before the extension, 0 before the
    // file name. Backslash and slash separators both work, and a name without an extension gets
    // the text at its end.
    EXPECT_EQ(StatusFile::AddToFileName("C:\\Lavori\\Ponte.zrq", "_16", 1), "C:\\Lavori\\Ponte_16.zrq");
    EXPECT_EQ(StatusFile::AddToFileName("C:\\Lavori\\Ponte.zrq", "_16", 0), "C:\\Lavori\\_16Ponte.zrq");
    EXPECT_EQ(StatusFile::AddToFileName("/lavori/Ponte.zrq", "_16", 1), "/lavori/Ponte_16.zrq");
    EXPECT_EQ(StatusFile::AddToFileName("Ponte", "_16", 1), "Ponte_16");
}

TEST(StatusFileTest, SubFoldersCheckedCreatedAndEmptied) {
    TempDir d("model");
    StatusFile sf;
    sf.SetPath(d / "prova.zrq");
    // Only sub-folders 0..4 are made, so CheckSubDirs(1) first returns 0. Afterwards every index
    // below NumSubDir exists, so that call created the rest, and a second call returns 1.
    for (int i = 0; i < 5; ++i) fs::create_directories(sf.GetPath(i));
    EXPECT_EQ(sf.CheckSubDirs(1), 0);
    for (int i = 0; i < StatusFile::NumSubDir; ++i) EXPECT_EQ(sf.SubDirExists(i), 1) << i;
    EXPECT_EQ(sf.CheckSubDirs(1), 1);

    WriteFileBytes(sf.GetPath(-1) + "dati.dat", {1, 2, 3});
    WriteFileBytes(sf.GetPath(4) + "rel.rtf", {1});
    fs::create_directories(sf.GetPath(5) + "interna");
    // DeleteAllFiles clears files from the sub-folders but keeps files in the project folder
    // itself and keeps nested folders such as interna.
    EXPECT_EQ(sf.DeleteAllFiles(), 1);
    EXPECT_TRUE(fs::exists(sf.GetPath(-1) + "dati.dat"));
    EXPECT_FALSE(fs::exists(sf.GetPath(4) + "rel.rtf"));
    EXPECT_TRUE(fs::exists(sf.GetPath(5) + "interna"));
}

TEST(StatusFileTest, CopyProjectAndCopyOntoItself) {
    TempDir d("model");
    StatusFile sf;
    sf.SetPath(d / "a.zrq");
    sf.CreateSubDir(-1);
    WriteFileBytes(sf.GetPath(-1) + "dati.dat", {1, 2, 3});
    WriteFileBytes(sf.GetPath(4) + "rel.rtf", {4, 5});

    StatusFile dest;
    dest.SetPath(d / "b.zrq");
    dest.CreateSubDir(-1);
    std::string errore;
    // CopyProject copies the files of the folder and of its sub-folders into the destination and
    // writes any error text into the string passed.
    ASSERT_TRUE(sf.CopyProject(sf.Cartella(), dest.Cartella(), &errore)) << errore;
    EXPECT_EQ(ReadFileBytes(dest.GetPath(-1) + "dati.dat"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadFileBytes(dest.GetPath(4) + "rel.rtf"), (std::vector<uint8_t>{4, 5}));

    // The same folder through a symbolic link: nothing is copied or lost.
    fs::create_directory_symlink(sf.Cartella(), d / "alias");
    // StessoPercorso sees through the symbolic link, and copying onto the same folder returns true
    // with rel.rtf still intact.
    EXPECT_TRUE(StatusFile::StessoPercorso(sf.Cartella(), d / "alias"));
    EXPECT_TRUE(sf.CopyProject(sf.Cartella(), d / "alias", &errore));
    EXPECT_EQ(ReadFileBytes(sf.GetPath(4) + "rel.rtf"), (std::vector<uint8_t>{4, 5}));

    // A copy into a sub-folder that does not exist is reported.
    StatusFile senza;
    senza.SetPath(d / "c.zrq");
    fs::create_directories(senza.Cartella());
    // The destination has no sub-folders, so the copy of rel.rtf fails, and the error text names
    // that file.
    EXPECT_FALSE(sf.CopyProject(sf.Cartella(), senza.Cartella(), &errore));
    EXPECT_NE(errore.find("rel.rtf"), std::string::npos);
}

TEST(KorbataTest, DefaultRecordRoundTrip) {
    const cKorbata k;
    const auto b = BytesOf(k);
    // The default image is FileSize bytes long: 50, 1 and 50 in the first ints, -1 at offsets 16
    // to 28, and zero from offset 224, where the site name begins, to byte 415.
    ASSERT_EQ(b.size(), cKorbata::FileSize);
    EXPECT_EQ(Int32At(b, 0), 50);
    EXPECT_EQ(Int32At(b, 4), 1);
    EXPECT_EQ(Int32At(b, 12), 50);
    for (size_t off = 16; off < 32; off += 4) EXPECT_EQ(Int32At(b, off), -1);
    for (size_t i = 224; i < 416; ++i) ASSERT_EQ(b[i], 0) << i;
    EXPECT_EQ(ReadBack<cKorbata>(b), k);

    cKorbata s;
    s.latitudine = 45.5;
    s.longitudine = 9.2;
    s.comune.Set("Città");
    s.statiLimite[2].valori = {1, 2, 3.5, 2.4, 0.3};
    const auto b2 = BytesOf(s);
    EXPECT_DOUBLE_EQ(DoubleAt(b2, 32), 45.5);
    // statiLimite starts at offset 64 with 40 bytes (five doubles) per entry, so the third value
    // of entry 2 lies at 64 + 80 + 16 = 160.
    EXPECT_DOUBLE_EQ(DoubleAt(b2, 64 + 2 * 40 + 16), 3.5);
    EXPECT_EQ(b2[224], 'C');
    EXPECT_EQ(ReadBack<cKorbata>(b2), s);
}

TEST(KorbataTest, ImportFromFolder) {
    TempDir d("model");
    ScriptedMessageSink msg;
    cKorbata k;
    DATISISMA sisma;
    const DATISISMA prima = sisma;
    // With no Korbat.bin in the folder the import returns 0 with the missing-file message.
    EXPECT_EQ(ImportaKorbat(d.Path().string(), k, sisma), 0);
    EXPECT_TRUE(msg.Saw("Non è presente il file con i dati sismici"));

    WriteFileBytes(d / "Korbat.bin", std::vector<uint8_t>(415, 0));
    // A 415-byte file is refused, and k stays at its default.
    EXPECT_EQ(ImportaKorbat(d.Path().string(), k, sisma), 0);
    EXPECT_EQ(k, cKorbata{});

    cKorbata vuoto;  // latitude below 0.001: no site
    vuoto.latitudine = 0.0005;
    vuoto.longitudine = 12;
    vuoto.statiLimite[2].valori = {0, 0, 9, 9, 9};
    ASSERT_TRUE(ScriviKorbat(d.Path().string(), vuoto));
    msg.asked.clear();
    // A latitude of 0.0005 counts as no site: the import returns 0 without the success message,
    // and sisma keeps its values even though entry 2 holds numbers.
    EXPECT_EQ(ImportaKorbat(d.Path().string(), k, sisma), 0);
    EXPECT_FALSE(msg.Saw("File importato"));
    EXPECT_EQ(sisma, prima);

    cKorbata sito = vuoto;
    sito.latitudine = 44.1;
    sito.statiLimite[2].valori = {0, 0, 1.962, 2.5, 0.28};
    ASSERT_TRUE(ScriviKorbat(d.Path().string(), sito));
    // With a site, values 2, 3 and 4 of entry 2 become ag, f0 and tcStar, and agSuG is derived
    // from ag, coming out 20 for ag 1.962.
    EXPECT_EQ(ImportaKorbat(d.Path().string(), k, sisma), 1);
    EXPECT_TRUE(msg.Saw("File importato"));
    EXPECT_EQ(k, sito);
    EXPECT_DOUBLE_EQ(sisma.ag, 1.962);
    EXPECT_DOUBLE_EQ(sisma.f0, 2.5);
    EXPECT_DOUBLE_EQ(sisma.tcStar, 0.28);
    EXPECT_NEAR(sisma.agSuG, 20.0, 1e-12);
}

TEST(KorbataTest, NonFiniteValuesAndAFolderAreRefused) {
    TempDir d("model");
    ScriptedMessageSink msg;
    cKorbata sito;
    sito.latitudine = 44.1;
    sito.longitudine = 9.2;
    sito.statiLimite[2].valori = {0, 0, 1.962, 2.5, 0.28};
    struct Caso {
        const char* nome;
        std::function<void(cKorbata&)> cambia;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const Caso casi[] = {
        {"ag NaN", [&](cKorbata& k) { k.statiLimite[2].valori[2] = nan; }},
        {"F0 infinito", [&](cKorbata& k) { k.statiLimite[2].valori[3] = inf; }},
        {"Tc* -infinito", [&](cKorbata& k) { k.statiLimite[2].valori[4] = -inf; }},
        {"latitudine NaN", [&](cKorbata& k) { k.latitudine = nan; }},
        {"altro stato limite", [&](cKorbata& k) { k.statiLimite[0].valori[0] = inf; }},
    };
    // Each case writes a file with one non-finite value. The import must fail with the
    // invalid-file message and leave k and sisma exactly as they were, even when the value lies in
    // entry 0 rather than the entry whose values reach sisma.
    for (const Caso& c : casi) {
        cKorbata f = sito;
        c.cambia(f);
        ASSERT_TRUE(ScriviKorbat(d.Path().string(), f));
        cKorbata k;
        k.comune.Set("Prima");
        const cKorbata prima = k;
        DATISISMA sisma;
        const DATISISMA sismaPrima = sisma;
        msg.asked.clear();
        EXPECT_EQ(ImportaKorbat(d.Path().string(), k, sisma), 0) << c.nome;
        EXPECT_TRUE(msg.Saw("Il file con i dati sismici non è valido.")) << c.nome << msg.Texts();
        EXPECT_EQ(k, prima) << c.nome;
        EXPECT_EQ(sisma, sismaPrima) << c.nome;
    }
    // A folder named Korbat.bin: the missing-file message, nothing changed.
    TempDir e("model");
    std::filesystem::create_directory(e.Path() / cKorbata::NomeFile);
    cKorbata k;
    DATISISMA sisma;
    msg.asked.clear();
    EXPECT_EQ(ImportaKorbat(e.Path().string(), k, sisma), 0);
    EXPECT_TRUE(msg.Saw("Non è presente il file con i dati sismici"));
    EXPECT_EQ(k, cKorbata{});
}

// The site's name as the exchange file stores it is quoted on one line in
// the refusal of its values, its control characters written as escapes.
TEST(KorbataTest, TheStoredSiteNameIsQuotedOnOneLine) {
    TempDir d("model");
    ScriptedMessageSink msg;
    cKorbata sito;
    sito.latitudine = 44.1;
    sito.longitudine = 9.2;
    sito.comune.SetRaw("Sar\r\nzana\a");
    sito.statiLimite[2].valori = {0, 0, 150, 2.5, 0.28};  // ag beyond the seismic window's range
    ASSERT_TRUE(ScriviKorbat(d.Path().string(), sito));
    cKorbata k;
    DATISISMA sisma;
    EXPECT_EQ(ImportaKorbat(d.Path().string(), k, sisma), 0);
    ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
    const std::string& testo = msg.asked[0].text;
    // The message starts with MsgKorbatFuoriLimiti and a newline, then the quoted name with CR, LF
    // and BEL written as \r, \n and \x07. A single newline in the whole text shows the name added
    // none.
    EXPECT_EQ(testo.rfind(std::string(MsgKorbatFuoriLimiti) + "\nLocalità \"Sar\\r\\nzana\\x07\": ", 0), 0u) << testo;
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 1) << testo;
}

TEST(KorbataTest, DetailTexts) {
    EXPECT_EQ(TestoClasseUso(1), "II - Normali affollamenti e industrie non pericolose");
    // Index 4 for the use class and -1 for the work type both give empty text.
    EXPECT_EQ(TestoClasseUso(4), "");
    EXPECT_EQ(TestoTipoOpera(2), "Opera di importanza strategica");
    EXPECT_EQ(TestoTipoOpera(-1), "");
}

namespace {
// Builds a profile file image with values 0..12 set to 1000 + i, except values 7 and 8, which are
// given, and with tipo 3 and the given axis.
std::vector<uint8_t> FileProfilato(double v7, double v8, int32_t asse) {
    cProfilato p;
    p.nome.Set("HEB 200");
    for (size_t i = 0; i < 13; ++i) p.valori[i] = 1000.0 + static_cast<double>(i);
    p.valori[7] = v7;
    p.valori[8] = v8;
    p.tipo = 3;
    p.asse = asse;
    BinaryWriter w;
    p.Write(w);
    return w.Take();
}
} // namespace

TEST(ProfilatoTest, FileLayoutAndAxisChoice) {
    const auto b = FileProfilato(500, 200, 1);
    ASSERT_EQ(b.size(), cProfilato::FileSize);
    // The values start at offset 64, so value 5 (1005) lies at 104; tipo and asse follow the
    // thirteen doubles at 168 and 172.
    EXPECT_DOUBLE_EQ(DoubleAt(b, 64 + 5 * 8), 1005.0);
    EXPECT_EQ(Int32At(b, 168), 3);
    EXPECT_EQ(Int32At(b, 172), 1);

    struct Caso {
        double v7, v8;
        int32_t asse;
        double inerzia, modulo;
    };
    // Axis 1 takes the smaller of v7 and v8 as inertia and axis 0 the larger. The modulus is value
    // 9 (1009) when the inertia comes from v7 and value 10 (1010) when it comes from v8, which is
    // also the choice when the two are equal.
    const Caso casi[] = {
        {500, 200, 1, 200, 1010}, {500, 200, 0, 500, 1009}, {200, 500, 1, 200, 1009},
        {200, 500, 0, 500, 1010}, {300, 300, 1, 300, 1010}, {300, 300, 0, 300, 1010},
    };
    TempDir d("model");
    ScriptedMessageSink msg;
    for (const Caso& c : casi) {
        WriteFileBytes(d / "Pprofilato.bin", FileProfilato(c.v7, c.v8, c.asse));
        cGeometriaPalo palo;
        ASSERT_EQ(ImportaProfilato(d.Path().string(), palo), 1);
        EXPECT_DOUBLE_EQ(palo.inerzia, c.inerzia) << c.v7 << " " << c.v8 << " " << c.asse;
        EXPECT_DOUBLE_EQ(palo.moduloResistenza, c.modulo) << c.v7 << " " << c.v8 << " " << c.asse;
        // The area is value 5, 1005, in every case.
        EXPECT_DOUBLE_EQ(palo.area, 1005.0);
    }
    EXPECT_TRUE(msg.Saw("Importato profilato HEB 200"));
}

// The profile's name as its file stores it is quoted on one line, in the
// refusal of its sizes and in the message of an import.
TEST(ProfilatoTest, TheStoredNameIsQuotedOnOneLine) {
    TempDir d("model");
    ScriptedMessageSink msg;
    for (const double area : {0.01, 1005.0}) {  // below the pile window's range, within it
        cProfilato p;
        p.nome.SetRaw("HEB\n200\x7F");
        for (size_t i = 0; i < 13; ++i) p.valori[i] = 1000.0 + static_cast<double>(i);
        p.valori[cProfilato::AREA] = area;
        BinaryWriter w;
        p.Write(w);
        WriteFileBytes(d / "Pprofilato.bin", w.Take());
        cGeometriaPalo palo;
        msg.asked.clear();
        ImportaProfilato(d.Path().string(), palo);
        ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
        const std::string& testo = msg.asked[0].text;
        // An area of 0.01 is refused with the escaped name on the message's single line, while
        // 1005 is imported and the success message carries the same escaped name.
        if (area < 1) {
            EXPECT_EQ(testo.rfind("Il profilato non può essere importato.\nProfilato HEB\\n200\\x7F: Area = ", 0), 0u)
                << testo;
            EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 1) << testo;
        } else {
            EXPECT_EQ(testo, "Importato profilato HEB\\n200\\x7F");
        }
    }
}

TEST(ProfilatoTest, MissingOrShortFileLeavesThePile) {
    TempDir d("model");
    ScriptedMessageSink msg;
    cGeometriaPalo palo;
    const double area = palo.area, inerzia = palo.inerzia;
    EXPECT_EQ(ImportaProfilato(d.Path().string(), palo), 0);
    EXPECT_TRUE(msg.Saw("Non è stato importato il profilato."));
    auto b = FileProfilato(500, 200, 1);
    // Cut to 175 bytes the file is shorter than the record, so the import returns 0 and the pile
    // keeps its area and inertia.
    b.resize(175);
    WriteFileBytes(d / "Pprofilato.bin", b);
    EXPECT_EQ(ImportaProfilato(d.Path().string(), palo), 0);
    EXPECT_FALSE(msg.Saw("Importato profilato"));
    EXPECT_EQ(palo.area, area);
    EXPECT_EQ(palo.inerzia, inerzia);
}

TEST(ProfilatoTest, NonFiniteValuesAndAFolderLeaveThePile) {
    TempDir d("model");
    ScriptedMessageSink msg;
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        for (size_t i : {size_t{5}, size_t{7}, size_t{12}}) {
            auto b = FileProfilato(500, 200, 1);
            // Value i lies at 64 + 8 × i. Setting value 5, 7 or 12 to ±infinity or NaN must give
            // the invalid-file message and leave area, inertia and modulus unchanged.
            std::memcpy(b.data() + 64 + 8 * i, &v, 8);
            WriteFileBytes(d / "Pprofilato.bin", b);
            cGeometriaPalo palo;
            const double area = palo.area, inerzia = palo.inerzia, modulo = palo.moduloResistenza;
            msg.asked.clear();
            EXPECT_EQ(ImportaProfilato(d.Path().string(), palo), 0) << v << " " << i;
            EXPECT_TRUE(msg.Saw("Il file del profilato non è valido.")) << msg.Texts();
            EXPECT_EQ(palo.area, area);
            EXPECT_EQ(palo.inerzia, inerzia);
            EXPECT_EQ(palo.moduloResistenza, modulo);
        }
    }
    TempDir e("model");
    // A folder in place of the profile file gets the missing-file message, not the invalid-file
    // one.
    std::filesystem::create_directory(e.Path() / cProfilato::NomeFile);
    cGeometriaPalo palo;
    const double area = palo.area;
    msg.asked.clear();
    EXPECT_EQ(ImportaProfilato(e.Path().string(), palo), 0);
    EXPECT_TRUE(msg.Saw("Non è stato importato il profilato."));
    EXPECT_EQ(palo.area, area);
}

TEST(SalvaConNomeTest, NewFolderExistingFolderAndOwnFolder) {
    TempDir d("model");
    ScriptedMessageSink msg;
    StatusFile sf;
    std::string nome = d / "prova";
    // The name without an extension gets .zrq, and the folder and its sub-folders are made. The
    // status file holds 8 + folder-length bytes, and no question is asked.
    ASSERT_EQ(PreparaSalvaConNome(sf, nome, 0), 1) << msg.Texts();
    EXPECT_EQ(nome, d / "prova.zrq");
    EXPECT_EQ(sf.Cartella(), d / "prova");
    EXPECT_EQ(sf.CheckSubDirs(0), 1);
    EXPECT_EQ(ReadFileBytes(nome).size(), 8 + sf.Cartella().size());
    EXPECT_TRUE(msg.asked.empty());

    // Saved again onto itself through an alias: the question, and nothing lost.
    WriteFileBytes(sf.GetPath(4) + "relfondazione.rtf", {1, 2});
    fs::create_directory_symlink(sf.Cartella(), d / "alias");
    std::string alias = d / "alias.zrq";
    msg.Answer(IDYES);
    ASSERT_EQ(PreparaSalvaConNome(sf, alias, 1), 1);
    EXPECT_TRUE(msg.Saw("La cartella selezionata già esiste."));
    EXPECT_EQ(ReadFileBytes(sf.GetPath(4) + "relfondazione.rtf"), (std::vector<uint8_t>{1, 2}));

    // Another existing folder: No leaves everything; Yes empties its sub-folders
    // and copies the open project into it.
    StatusFile altro;
    altro.SetPath(d / "altro.zrq");
    altro.CreateSubDir(-1);
    WriteFileBytes(altro.GetPath(4) + "vecchia.rtf", {9});
    sf.SetPath(d / "prova.zrq");
    std::string nomeAltro = d / "altro.zrq";
    msg.Answer(IDNO);
    // Answering No returns 0 and leaves both sf's folder and altro's old report.
    EXPECT_EQ(PreparaSalvaConNome(sf, nomeAltro, 1), 0);
    EXPECT_EQ(sf.Cartella(), d / "prova");
    EXPECT_TRUE(fs::exists(altro.GetPath(4) + "vecchia.rtf"));
    msg.Answer(IDYES);
    // Answering Yes empties altro's sub-folders, copies the open project's report into them and
    // moves sf to the new folder.
    ASSERT_EQ(PreparaSalvaConNome(sf, nomeAltro, 1), 1);
    EXPECT_EQ(sf.Cartella(), d / "altro");
    EXPECT_FALSE(fs::exists(altro.GetPath(4) + "vecchia.rtf"));
    EXPECT_TRUE(fs::exists(altro.GetPath(4) + "relfondazione.rtf"));
}

TEST(SalvaConNomeTest, FolderThatCannotBeCreated) {
    TempDir d("model");
    ScriptedMessageSink msg;
    WriteFileBytes(d / "file", {1});
    StatusFile sf;
    sf.SetCartella("/lavori/aperto");
    std::string nome = d / "file/sotto.zrq";  // under a file, not a folder
    // The chosen folder would lie under a regular file, so creating it fails and sf keeps its
    // folder.
    EXPECT_EQ(PreparaSalvaConNome(sf, nome, 0), 0);
    EXPECT_TRUE(msg.Saw("Non riesco a creare la cartella "));
    EXPECT_EQ(sf.Cartella(), "/lavori/aperto");
}

// Whichever step fails, the open project keeps its folder and the name stays
// as chosen: "Salva" then still writes into the project the caption names.
TEST(SalvaConNomeTest, AFailedStepChangesNothing) {
    struct Caso {
        const char* nome;
        std::function<std::string(const TempDir&)> prepara;  // the name to save as
        int risposta;                                           // to the existing-folder question
        const char* messaggio;
    } casi[] = {
        {"status file blocked by a folder",
         [](const TempDir& d) {
             fs::create_directories(d.Path() / "nuovo.zrq");
             return d / "nuovo.zrq";
         },
         IDYES, "Errore nel salvataggio del file "},
        {"status file blocked, name without extension",
         [](const TempDir& d) {
             fs::create_directories(d.Path() / "senza.zrq");
             return d / "senza";
         },
         IDYES, "Errore nel salvataggio del file "},
        {"folder under a file",
         [](const TempDir& d) {
             WriteFileBytes(d / "file", {1});
             return d / "file/sotto.zrq";
         },
         IDYES, "Non riesco a creare la cartella "},
        {"existing folder not overwritten",
         [](const TempDir& d) {
             fs::create_directories(d.Path() / "esiste");
             return d / "esiste.zrq";
         },
         IDNO, "La cartella selezionata già esiste."},
        {"existing folder, status file blocked",
         [](const TempDir& d) {
             fs::create_directories(d.Path() / "esiste.zrq");
             return d / "esiste.zrq";
         },
         IDYES, "Errore nel salvataggio del file "},
    };
    // Each case starts from a fresh open project with a report and status 7, next to another
    // project, esiste, with its own report. After the failed save, both reports, sf's folder and
    // status, and the chosen name must all be unchanged.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TempDir d("model");
        ScriptedMessageSink msg;
        // Another project's folder, with a report in it.
        StatusFile esiste;
        esiste.SetPath(d / "esiste.zrq");
        esiste.CreateSubDir(-1);
        WriteFileBytes(esiste.GetPath(4) + "altra.rtf", {8});
        StatusFile sf;
        std::string aperto = d / "aperto.zrq";
        ASSERT_EQ(PreparaSalvaConNome(sf, aperto, 0), 1);
        WriteFileBytes(sf.GetPath(4) + "relazione.rtf", {4});
        sf.status = 7;
        const std::string prima = sf.Cartella();
        const std::string scelto = c.prepara(d);
        std::string nome = scelto;
        msg.Answer(c.risposta);
        // With 1 as the last argument, each prepared name must fail here and show the message the
        // case lists.
        EXPECT_EQ(PreparaSalvaConNome(sf, nome, 1), 0);
        EXPECT_TRUE(msg.Saw(c.messaggio)) << msg.Texts();
        EXPECT_EQ(sf.Cartella(), prima);
        EXPECT_EQ(sf.GetPath(-1), d / "aperto/");
        EXPECT_EQ(sf.status, 7);
        EXPECT_EQ(nome, scelto);
        EXPECT_EQ(ReadFileBytes(sf.GetPath(4) + "relazione.rtf"), std::vector<uint8_t>{4});
        EXPECT_EQ(ReadFileBytes(esiste.GetPath(4) + "altra.rtf"), std::vector<uint8_t>{8});
    }
}

namespace {

// Every path under `cartella`, relative, with the bytes of its files.
std::map<std::string, std::vector<uint8_t>> Contenuto(const fs::path& cartella) {
    std::map<std::string, std::vector<uint8_t>> m;
    std::error_code ec;
    // A missing folder gives an empty map, because the iterator would throw on a path that does
    // not exist.
    if (!fs::exists(cartella, ec)) return m;
    for (const auto& e : fs::recursive_directory_iterator(cartella)) {
        const std::string r = fs::relative(e.path(), cartella).string();
        // Folders map to an empty byte vector, so comparing two maps checks both the names and the
        // file contents.
        m[r] = e.is_regular_file() ? ReadFileBytes(e.path()) : std::vector<uint8_t>{};
    }
    return m;
}

}  // namespace

// A status file that cannot be written (a folder stands where it goes): the
// folder made for the new project goes with its sub-folders; a folder that
// was there, with the user's files, stays exactly as it was.
TEST(SalvaConNomeTest, AFailedStatusFileTakesAwayOnlyTheFolderItMade) {
    // Without cera the folder beta does not exist before the save; with it, beta holds the user's
    // files. In both cases the whole temporary tree must afterwards match its state before.
    for (bool cera : {false, true}) {
        SCOPED_TRACE(cera ? "folder there before" : "new folder");
        TempDir d("model");
        ScriptedMessageSink msg;
        fs::create_directories(d.Path() / "beta.zrq");
        WriteFileBytes(d.Path() / "beta.zrq" / "mio.txt", {5});
        if (cera) {
            fs::create_directories(d.Path() / "beta" / "_relazione");
            WriteFileBytes(d.Path() / "beta" / "note.txt", {1, 2});
            WriteFileBytes(d.Path() / "beta" / "_relazione" / "rel.rtf", {3});
        }
        const auto prima = Contenuto(d.Path());
        StatusFile sf;
        sf.SetCartella(d / "aperto");
        std::string nome = d / "beta.zrq";
        msg.Answer(IDYES);
        // A folder already stands where beta.zrq must be written, so even after Yes the status
        // file cannot be made and the preparation returns 0.
        EXPECT_EQ(PreparaSalvaConNome(sf, nome, 1), 0);
        EXPECT_TRUE(msg.Saw("Errore nel salvataggio del file ")) << msg.Texts();
        EXPECT_EQ(Contenuto(d.Path()), prima);
    }
}

// What a successful preparation lists is what it made, and only that: the
// new folder whole; in a folder that existed, the sub-folders it added, the
// new status file and the copies that found no file of their name.
TEST(SalvaConNomeTest, WhatIsListedAsMadeGoesAndNothingElse) {
    for (bool cera : {false, true}) {
        SCOPED_TRACE(cera ? "folder there before" : "new folder");
        TempDir d("model");
        ScriptedMessageSink msg;
        // The open project: a data file, a report, a drawing.
        StatusFile sf;
        std::string aperto = d / "aperto.zrq";
        ASSERT_EQ(PreparaSalvaConNome(sf, aperto, 0), 1);
        WriteFileBytes(sf.GetPath(-1) + "dati.dat", {1});
        WriteFileBytes(sf.GetPath(-1) + "note.txt", {2});
        WriteFileBytes(sf.GetPath(4) + "rel.rtf", {3});
        WriteFileBytes(sf.GetPath(5) + "img.bmp", {4});
        if (cera) {
            // The user's folder: a file of the same name as the project's, one
            // of its own, and two of the eight sub-folders.
            fs::create_directories(d.Path() / "beta" / "_relazione");
            fs::create_directories(d.Path() / "beta" / "_backup");
            WriteFileBytes(d.Path() / "beta" / "note.txt", {9});
            WriteFileBytes(d.Path() / "beta" / "mio.txt", {8});
        }
        const auto prima = Contenuto(d.Path() / "beta");
        std::string nome = d / "beta.zrq";
        msg.Answer(IDYES);
        CreazioniSalvaConNome creati;
        // creati collects everything the preparation made, and RimuoviCreazioni then removes
        // exactly that list.
        ASSERT_EQ(PreparaSalvaConNome(sf, nome, 1, &creati), 1) << msg.Texts();
        EXPECT_TRUE(fs::exists(sf.GetPath(5) + "img.bmp"));
        RimuoviCreazioni(creati);
        // The new status file goes in both cases.
        EXPECT_FALSE(fs::exists(d.Path() / "beta.zrq"));
        EXPECT_TRUE(fs::exists(d.Path() / "aperto" / "dati.dat"));  // the open project is not touched
        if (!cera) {
            EXPECT_FALSE(fs::exists(d.Path() / "beta"));
            continue;
        }
        // The names that were there stay (the copy over note.txt is the
        // overwrite the user agreed to); nothing made here is left.
        const auto dopo = Contenuto(d.Path() / "beta");
        std::vector<std::string> nomiPrima, nomiDopo;
        for (const auto& [k, v] : prima) nomiPrima.push_back(k);
        for (const auto& [k, v] : dopo) nomiDopo.push_back(k);
        // With the folder there before, the same relative names remain afterwards, _backup and
        // _relazione included, and mio.txt keeps its bytes.
        EXPECT_EQ(nomiDopo, nomiPrima);
        EXPECT_EQ(dopo.at("mio.txt"), std::vector<uint8_t>{8});
    }
}

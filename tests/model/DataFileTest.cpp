/*
 * Tests that a project saved by WriteDati into a project folder reads back through ReadDati, or
 * through LeggiDatiDaMemoria from the same bytes, to the same records and, saved again, the same
 * bytes, in each of the three foundation modes. Every damaged input the tests make (a cut, a
 * patched count or mode, a foreign or huge file, a file resized while it is opened) must end in
 * exactly one message while the open project, its status file, the global display units, the
 * header and the format stay as Fotografa recorded them. CostruisciProgetto fills a project of a
 * mode, Salvato saves it in a temporary folder, and the damaging tests patch that file at fixed
 * offsets. Reads that might allocate or loop without bound run in a child under ConMemoriaLimitata
 * and report through their return value. The tests share process-wide state they set themselves:
 * DisplayUnitIndex, the LeggiRisultati() option, ErroriAnalisi() and the hook given to
 * SetDopoControlloDimensione.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "RoundTrip.h"
#include "support/FileContents.h"
#include "support/TempDir.h"
#include "core/Units.h"
#include "model/DataFile.h"
#include "model/DataFileOlder.h"
#include "model/StatusFile.h"
#include "model/WorkPalo.h"
#include "support/DamagedDataFile.h"
#include "support/DataFileState.h"
#include "support/FakeSinks.h"
#include "support/MemoryLimit.h"
#include "support/Refusals.h"

namespace fs = std::filesystem;

// Fixture of every test below; the tests themselves assign DisplayUnitIndex, LeggiRisultati() and
// the ErroriAnalisi() list where their outcome depends on them.
class DataFileTest : public DataFileStateTest {};

namespace {

// A project of mode `modo` with something in every list.
void CostruisciProgetto(Progetto& p, int modo) {
    // Clearing before the reset leaves only the defaults of mode `modo`; each list then gets one
    // more item so no list is written empty.
    ClearProgetto(p, 1);
    ResetProgetto(p, modo, 1);
    p.datiGenerali.testi[DATIGENERALI::PROGETTO].Set("Ponte sul fiume");
    // A copy of the default soil, so every field but the name and weight keeps its default; its
    // weight of 1900 tells it apart from the first soil, which the self-weight checks further down
    // take as 1800.
    TERRENOBASE t = p.terrenoDefault;
    t.nome.Set("Argilla limosa");
    t.peso = 1900;
    p.terreni.Add(t);
    // The second stratum copies the first and points at soil index 1, the soil just added;
    // SoilInUse relies on strata using soils 0 and 1.
    STRATO s = p.strati[0];
    s.terreno = 1;
    p.strati.Add(s);
    p.puntiStrati.Add(cPointR(1e10, 1e10));
    // Column c gets the heights {-2 - c, -8}: {-2, -8}, {-3, -8} and {-4, -8} for the three
    // columns ExpectEqualRecords compares.
    for (int c = 0; c < 3; ++c) p.colonne[static_cast<size_t>(c)].quote = {-2.0 - c, -8.0};
    p.datiProgetto.falda = 1;
    p.falda.profondita = 2.5;
    AggiornaPianiStrati(p);
    p.spt.Add(PROVASPT{3.0, 12, {}});
    p.cpt.Add(PROVACPT{});

    // Three load conditions named "Condizione 0" to "Condizione 2", the first permanent;
    // DamagedListsAndCutsNameWhatTheyDamage finds the condition list by the unique text
    // "Condizione 0".
    for (int k = 0; k < 3; ++k) {
        CONDIZIONE c;
        c.SetTipo(k == 0 ? CONDIZIONE_PERMANENTE : 1);
        c.nome.Set("Condizione " + std::to_string(k));
        p.condizioni.Add(c);
    }
    // One combination with terms on conditions 0 and 1, coefficients 1.3 and 1.5, copied twice as
    // base and three times as calculation combinations; the stored counts are set to the same
    // sizes, since the reader sizes those lists by them.
    COMBINAZIONE cb;
    cb.AddCondizione(0, 1.3);
    cb.AddCondizione(1, 1.5);
    p.combinazioniBase.assign(2, cb);
    p.datiProgetto.nCombinazioniBase = 2;
    p.combinazioniCalcolo.assign(3, cb);
    p.datiProgetto.nCombinazioniCalcolo = 3;

    // The reset project already holds one foundation, so "Plinto" is the second: the cut tests
    // search its name and assert two foundations, and its one load refers to condition 1.
    if (modo == MODO_SUPERFICIALI) {
        cGeometriaSup f;
        f.nome.Set("Plinto");
        f.B = 2.0;
        cCarico car;
        car.condizione = 1;
        f.carichi.Add(car);
        p.fondazioni.push_back(f);
        // The count is taken from the vector so the general record agrees with the list the writer
        // stores.
        p.datiProgetto.nFondazioni = static_cast<int32_t>(p.fondazioni.size());
    } else if (modo == MODO_RILEVATO) {
        // Embankment of height 4.5 on soil 1; its self-weight is recomputed from that soil, giving
        // the value a reread is compared against.
        p.rilevato.H = 4.5;
        p.rilevato.terreno = 1;
        p.rilevato.AggiornaPesoProprio(p.terreni);
    } else {
        p.palo.lunghezza = 18.0;
        p.palo.nome.Set("Palo trivellato");
        ResetPressioniLimite(p);
    }
    DIDASCALIA d;
    d.testo.Set("Sezione A-A");
    p.didascalie.Add(d);
    p.relFond.testi[1].Set("Relazione");
}

// The writer's image of a project, with the current analysis errors and display units, built in
// memory; tests compare projects through it without touching the disk.
std::vector<uint8_t> Bytes(Progetto& p) { return ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex); }

// Record-by-record comparison, so a failure names the record that differs; strata are compared
// only by count, the pile, the embankment and the foundations as raw bytes.
void ExpectEqualRecords(Progetto& a, Progetto& b) {
    EXPECT_EQ(a.datiProgetto, b.datiProgetto);
    EXPECT_EQ(a.datiGenerali, b.datiGenerali);
    EXPECT_EQ(a.terreni, b.terreni);
    EXPECT_EQ(a.spt, b.spt);
    EXPECT_EQ(a.cpt, b.cpt);
    EXPECT_EQ(a.condizioni, b.condizioni);
    EXPECT_EQ(a.combinazioniBase, b.combinazioniBase);
    EXPECT_EQ(a.combinazioniCalcolo, b.combinazioniCalcolo);
    EXPECT_EQ(a.didascalie, b.didascalie);
    EXPECT_EQ(a.relFond, b.relFond);
    EXPECT_EQ(a.relPalo, b.relPalo);
    EXPECT_EQ(a.coeffStatici, b.coeffStatici);
    EXPECT_EQ(a.opzGrafica, b.opzGrafica);
    EXPECT_EQ(a.fontViste, b.fontViste);
    EXPECT_EQ(a.sisma, b.sisma);
    // An ASSERT in a void helper returns only from this helper; the caller goes on.
    ASSERT_EQ(a.strati.Count(), b.strati.Count());
    for (size_t c = 0; c < 3; ++c) EXPECT_EQ(a.colonne[c].quote, b.colonne[c].quote);
    EXPECT_EQ(BytesOf(a.palo), BytesOf(b.palo));
    EXPECT_EQ(BytesOf(a.rilevato), BytesOf(b.rilevato));
    // Foundations are compared only in shallow mode: in the other modes the reader keeps a single
    // foundation whatever was saved (PileModeSavesNoShallowRecords).
    if (a.datiProgetto.modoFondazione == MODO_SUPERFICIALI) {
        ASSERT_EQ(a.fondazioni.size(), b.fondazioni.size());
        for (size_t i = 0; i < a.fondazioni.size(); ++i)
            EXPECT_EQ(BytesOf(a.fondazioni[i]), BytesOf(b.fondazioni[i]));
    }
    EXPECT_EQ(a.pressioniLimite, b.pressioniLimite);
    EXPECT_EQ(a.materiali, b.materiali);
    EXPECT_EQ(a.opzSle, b.opzSle);
    EXPECT_EQ(a.opzPortanza, b.opzPortanza);
    EXPECT_EQ(a.opzCedimenti, b.opzCedimenti);
}

// A saved project of mode `modo` in folder d/prova.
struct Salvato {
    // Members are built in declaration order, so the temporary folder exists before the
    // constructor joins its path into zrq.
    TempDir d{"model"};
    StatusFile sf;
    Progetto p;
    std::string zrq;
    // Status file path, then the project folder (CreateSubDir(-1)), then the project marked as
    // modified; the status file is written before the data, and a successful WriteDati returns 1
    // and clears the flag, as the first test checks.
    explicit Salvato(int modo) {
        zrq = d / "prova.zrq";
        sf.SetPath(zrq);
        sf.CreateSubDir(-1);
        CostruisciProgetto(p, modo);
        p.datiModificati = 1;
        EXPECT_TRUE(sf.Write(zrq));
        EXPECT_EQ(WriteDati(p, sf), 1);
    }
    // The name is appended directly, so GetPath(-1) gives the project folder with its trailing
    // separator.
    std::string Dati() const { return sf.GetPath(-1) + "dati.dat"; }
};

} // namespace

// For each mode: save, check the header, read back into an empty project and status file, compare,
// save again and compare bytes.
TEST_F(DataFileTest, EachModeSavedAndReadBackAndSavedAgain) {
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) {
        SCOPED_TRACE(modo);
        ScriptedMessageSink msg;
        Salvato s(modo);
        EXPECT_EQ(s.p.datiModificati, 0);
        const auto primo = ReadFileBytes(s.Dati());
        // The 20 bytes of signature are followed by an int32 holding the program's data version.
        EXPECT_EQ(Int32At(primo, 20), DataVersioneProgramma);
        // Building a std::string from the pointer stops at the first NUL, so this checks the
        // signature text and that a NUL ends it inside the field.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(primo.data())), "MM QUARN ZORQ 16.0");

        Progetto letto;
        StatusFile sf;
        int32_t vecchio = -1;
        ASSERT_EQ(ReadDati(letto, sf, s.zrq, vecchio), 1) << msg.Texts();
        // A project read through its status file and folder is reported as not old (0); the
        // single-file case gives 1.
        EXPECT_EQ(vecchio, 0);
        EXPECT_EQ(sf.Cartella(), s.sf.Cartella());
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();  // a current file shows nothing
        ExpectEqualRecords(s.p, letto);
        EXPECT_EQ(letto.datiProgetto.modoFondazione, modo);

        // Saving what was read gives the first file byte for byte, so the writer and the reader
        // agree on every field they share.
        ASSERT_EQ(WriteDati(letto, sf), 1);
        EXPECT_EQ(ReadFileBytes(s.Dati()), primo);
    }
}

TEST_F(DataFileTest, PileModeSavesNoShallowRecords) {
    ScriptedMessageSink msg;
    Salvato s(MODO_PALO);
    // Any value differing from the default shows whether the pile-mode writer stored it.
    s.p.opzPortanza.metodo = 5;  // not saved in mode 1
    ASSERT_EQ(WriteDati(s.p, s.sf), 1);
    Progetto letto;
    int32_t vecchio = 0;
    ASSERT_EQ(ReadDati(letto, s.sf, s.zrq, vecchio), 1);
    Progetto nuovo;
    // The expected values are those of a fresh shallow-mode reset, since the field is not in the
    // file and the reader leaves its default.
    ResetProgetto(nuovo, MODO_SUPERFICIALI, 1);
    EXPECT_EQ(letto.opzPortanza, nuovo.opzPortanza);
    // Pile mode stores none of the shallow foundations, so the reread keeps only the single
    // default foundation.
    EXPECT_EQ(letto.fondazioni.size(), 1u);
}

TEST_F(DataFileTest, StatusFileAndFolderOfANewProject) {
    ScriptedMessageSink msg;
    Salvato s(MODO_SUPERFICIALI);
    // The status file holds an int32 length, the folder path, then 4 more bytes: 8 + the path's
    // length in all.
    const auto zrq = ReadFileBytes(s.zrq);
    const std::string cartella = s.d / "prova";
    ASSERT_EQ(zrq.size(), 8 + cartella.size());
    EXPECT_EQ(Int32At(zrq, 0), static_cast<int32_t>(cartella.size()));
    EXPECT_EQ(std::string(zrq.begin() + 4, zrq.end() - 4), cartella);
    for (const char* sub : {"_undofile", "_modelli", "_analysis", "_dynamics", "_relazione", "_immagini", "_steeld",
                            "_backup"})
        EXPECT_TRUE(fs::is_directory(cartella + "/" + sub)) << sub;
    // The data file is the only regular file the save leaves in the folder; the subfolders above
    // are all directories.
    EXPECT_TRUE(fs::exists(cartella + "/dati.dat"));
    // No temporary file is left behind.
    int file = 0;
    for (const auto& e : fs::directory_iterator(cartella)) file += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(file, 1);
}

namespace {

// Everything a refused read must leave as it was: the project's written bytes, the status file's
// folder, the global display units, header and format, and the modified flag.
struct StatoAperto {
    std::vector<uint8_t> bytes;
    std::string cartella;
    DisplayUnitArray unita;
    TESTATA_DATI testata;
    int formato;
    int modificato;
};

StatoAperto Fotografa(Progetto& p, const StatusFile& sf) {
    // The bytes are taken through the writer, so any change the reader makes to the project, even
    // in a field ExpectEqualRecords skips, shows.
    return {Bytes(p), sf.Cartella(), DisplayUnitIndex, TestataDati(), FormatoFileDati(), p.datiModificati};
}

void ExpectInvariato(const StatoAperto& a, Progetto& p, const StatusFile& sf) {
    EXPECT_EQ(Bytes(p), a.bytes);
    EXPECT_EQ(sf.Cartella(), a.cartella);
    EXPECT_EQ(DisplayUnitIndex, a.unita);
    EXPECT_EQ(TestataDati(), a.testata);
    EXPECT_EQ(FormatoFileDati(), a.formato);
    EXPECT_EQ(p.datiModificati, a.modificato);
}

} // namespace

TEST_F(DataFileTest, RefusedHeadersLeaveTheOpenProject) {
    Salvato s(MODO_SUPERFICIALI);
    const auto valido = ReadFileBytes(s.Dati());

    // Overwrites the 20-byte signature field with zeros plus `firma`, and the int32 at byte 20
    // with `data`, keeping the rest of a valid file.
    auto conFirma = [&](const std::string& firma, int32_t data) {
        auto b = valido;
        std::fill(b.begin(), b.begin() + 20, 0);
        std::copy(firma.begin(), firma.end(), b.begin());
        std::memcpy(b.data() + 20, &data, 4);
        return b;
    };
    struct Caso {
        const char* nome;
        std::vector<uint8_t> dati;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"corto", std::vector<uint8_t>(valido.begin(), valido.begin() + 31),
         "File dati non valido!!\nIntestazione: il file finisce prima della fine di questi dati."},
        {"estraneo", conFirma("PROGRAMMA ALTRO", 20231005), "Il file selezionato non è un file dati di ZORQ"},
        {"versione 9.0", conFirma("ZORQ 9.0", 20231005), "elaborato con la versione 9.0"},
        // A current file under an older signature or date does not fit the older layout.
        {"formato 10 danneggiato", conFirma("MM QUARN ZORQ 10.0", 20090101),
         ": il file finisce prima della fine di questi dati."},
        {"formato 12 vecchio danneggiato", conFirma("MM QUARN ZORQ 16.0", 20200101),
         ": il file finisce prima della fine di questi dati."},
        {"modo errato", [&] { auto b = valido; int32_t m = 7; std::memcpy(b.data() + 32 + 192 + 32 + 57, &m, 4); return b; }(),
         "File dati non valido!!\nTipologia: Tipo Fondazione = 7 fuori dai codici ammessi"},
    };

    // The open project differs from the saved one (pile against shallow), is marked modified, and
    // has a status path and display units set to values no read here would give, so any change by
    // a refused read is caught.
    Progetto aperto;
    CostruisciProgetto(aperto, MODO_PALO);
    aperto.datiModificati = 1;
    StatusFile sf;
    sf.SetPath("/lavori/aperto.zrq");
    DisplayUnitIndex = {1, 0, 0, 2, 0, 3, 0, 1};
    const StatoAperto prima = Fotografa(aperto, sf);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        WriteFileBytes(s.Dati(), c.dati);
        ScriptedMessageSink msg;
        int32_t vecchio = 5;
        // Every case is refused with 0 and exactly one message, and the project opened before must
        // be untouched.
        EXPECT_EQ(ReadDati(aperto, sf, s.zrq, vecchio), 0);
        EXPECT_TRUE(msg.Saw(c.messaggio)) << msg.Texts();
        EXPECT_EQ(msg.asked.size(), 1u);
        ExpectInvariato(prima, aperto, sf);
    }
}

// A file of several gigabytes is refused from its first bytes and its size,
// without being read: one that is no data file by its header, and one that
// starts as a data file but is larger than any the program writes. Each is
// opened in a child whose memory and processor time are kept small; the
// saved project, opened the same way, shows that the limits leave room for
// a real file.
TEST_F(DataFileTest, HugeFileIsRefusedUnread) {
    Salvato s(MODO_PALO);
    const auto valido = ReadFileBytes(s.Dati());
    // 12 << 30 bytes, 12 GiB: far beyond any size the program writes.
    const uint64_t gb12 = uint64_t{12} << 30;
    struct Caso { const char* nome; std::vector<uint8_t> testa; uint64_t dimensione; int esito; const char* messaggio; };
    const Caso casi[] = {
        {"nessuna firma", {}, gb12, 0, "Il file selezionato non è un file dati di ZORQ"},
        {"testo", std::vector<uint8_t>(100, 'x'), gb12, 0, "Il file selezionato non è un file dati di ZORQ"},
        {"dati in testa", valido, gb12, 0, "Il file selezionato non è un file dati di ZORQ"},
        {"progetto vero", valido, valido.size(), 1, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        WriteFileBytes(s.Dati(), c.testa);
        std::error_code ec;
        // Extending the file leaves the rest a hole, so the test does not use 12 GiB of disk.
        fs::resize_file(s.Dati(), c.dimensione, ec);  // the rest a hole: nothing on the disk
        ASSERT_FALSE(ec) << ec.message();
        // The child gets 64 MiB of memory and a processor-time bound of 5; a read that loaded the
        // file or allocated for its size would fail the child rather than the machine.
        const int figlio = ConMemoriaLimitata(
            size_t{64} << 20,
            [&] {
                ScriptedMessageSink msg;
                Progetto aperto;
                CostruisciProgetto(aperto, MODO_SUPERFICIALI);
                StatusFile sf;
                sf.SetPath("/lavori/aperto.zrq");
                const StatoAperto prima = Fotografa(aperto, sf);
                int32_t vecchio = 0;
                // The child's outcome is carried by the lambda's return value; HasFailure folds in
                // the EXPECTs made inside ExpectInvariato.
                if (ReadDati(aperto, sf, s.zrq, vecchio) != c.esito) return false;
                if (c.esito == 1) return msg.asked.empty();
                ExpectInvariato(prima, aperto, sf);
                return msg.asked.size() == 1 && msg.Saw(c.messaggio) && !::testing::Test::HasFailure();
            },
            5);
        EXPECT_EQ(figlio, 0);
    }
    // Removes the 12 GiB sparse file so later tests in the folder do not meet it.
    fs::remove(s.Dati());
}

namespace {

// What the file does between the check of its size and its reading.
uint64_t dimensioneDopoControllo = 0;
int controlliDimensione = 0;
// Hook run once per open between the size check and the read: it counts its calls and resizes the
// file to dimensioneDopoControllo.
void CambiaDimensione(const std::string& path) {
    ++controlliDimensione;
    std::error_code ec;
    fs::resize_file(fs::path(path), dimensioneDopoControllo, ec);
}

}  // namespace

// A data file that grows after its size was checked is read as it was
// checked, however far it grows (past the bound: a hole of 12 GB), and one
// that shrinks is refused as a truncated file; either way in a child whose
// memory and processor time are kept small.
TEST_F(DataFileTest, FileThatChangesDuringTheOpenIsReadNoFurtherThanChecked) {
    Salvato s(MODO_PALO);
    const auto valido = ReadFileBytes(s.Dati());
    // The destructor unregisters the hook even when an ASSERT leaves the test early, so no later
    // test resizes its files.
    struct Ripristino {
        ~Ripristino() { SetDopoControlloDimensione(nullptr); }
    } ripristino;
    SetDopoControlloDimensione(&CambiaDimensione);
    struct Caso { const char* nome; uint64_t dopo; int esito; };
    // The file grows to 12 GiB, grows by 4096 bytes, stays the same, or is halved; only the halved
    // file is refused, since the reader reads no more than the checked size.
    const Caso casi[] = {
        {"cresce oltre il limite", uint64_t{12} << 30, 1},
        {"cresce di poco", valido.size() + 4096, 1},
        {"resta com'era", valido.size(), 1},
        {"si accorcia", valido.size() / 2, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case restores the valid file, since the previous case's hook resized it.
        WriteFileBytes(s.Dati(), valido);
        dimensioneDopoControllo = c.dopo;
        const int figlio = ConMemoriaLimitata(
            size_t{64} << 20,
            [&] {
                // Reset inside the child, so the count covers this one read only.
                controlliDimensione = 0;
                ScriptedMessageSink msg;
                Progetto aperto;
                CostruisciProgetto(aperto, MODO_SUPERFICIALI);
                StatusFile sf;
                sf.SetPath("/lavori/aperto.zrq");
                const StatoAperto prima = Fotografa(aperto, sf);
                int32_t vecchio = 0;
                // Exactly one size check, and the hook's resize really took place, before the
                // outcome is judged.
                if (ReadDati(aperto, sf, s.zrq, vecchio) != c.esito || controlliDimensione != 1) return false;
                if (fs::file_size(s.Dati()) != c.dopo) return false;
                if (c.esito == 0) {
                    ExpectInvariato(prima, aperto, sf);
                    return msg.asked.size() == 1 && msg.Saw("File dati non valido!!") &&
                           !::testing::Test::HasFailure();
                }
                // A grown file reads as the project saved before it grew.
                ExpectEqualRecords(s.p, aperto);
                return msg.asked.empty() && !::testing::Test::HasFailure();
            },
            5);
        EXPECT_EQ(figlio, 0) << "1: wrong outcome, 3: an allocation beyond the limit, " << 100 + SIGXCPU
                             << ": too much work";
    }
    fs::remove(s.Dati());
}

TEST_F(DataFileTest, MissingStatusFileIsReported) {
    TempDir d("model");
    ScriptedMessageSink msg;
    Progetto aperto;
    CostruisciProgetto(aperto, MODO_SUPERFICIALI);
    StatusFile sf;
    sf.SetPath(d / "aperto.zrq");
    // The open project's own data file exists; it must not be read in place
    // of the missing file.
    sf.CreateSubDir(-1);
    ASSERT_EQ(WriteDati(aperto, sf), 1);
    const StatoAperto prima = Fotografa(aperto, sf);
    int32_t vecchio = 0;
    // A status file that does not exist is refused with "File inesistente" and the open project is
    // left as it was.
    EXPECT_EQ(ReadDati(aperto, sf, d / "manca.zrq", vecchio), 0);
    EXPECT_TRUE(msg.Saw("File inesistente"));
    ExpectInvariato(prima, aperto, sf);
    // A name that is a folder, with a project folder beside it.
    fs::create_directories(d / "cartella.zrq");
    fs::create_directories(d / "cartella");
    fs::copy_file(sf.GetPath(-1) + "dati.dat", d / "cartella/dati.dat");
    msg.asked.clear();
    EXPECT_EQ(ReadDati(aperto, sf, d / "cartella.zrq", vecchio), 0);
    EXPECT_TRUE(msg.Saw("File inesistente"));
    ExpectInvariato(prima, aperto, sf);
}

TEST_F(DataFileTest, TruncatedFileIsRefusedWhole) {
    Salvato s(MODO_PALO);
    Salvato s0(MODO_SUPERFICIALI);
    // Both a pile-mode and a shallow-mode file are cut at many lengths, while a project of the
    // third mode is open.
    for (Salvato* sv : {&s, &s0}) {
        const auto valido = ReadFileBytes(sv->Dati());
        Progetto aperto;
        CostruisciProgetto(aperto, MODO_RILEVATO);
        StatusFile sf;
        sf.SetPath("/lavori/aperto.zrq");
        const StatoAperto prima = Fotografa(aperto, sf);
        std::vector<size_t> tagli;
        // Cuts every 7 bytes in the first and last 1200 bytes, where the header and the last
        // records lie, and every 331 bytes between; the last byte is cut too.
        for (size_t n = 0; n < valido.size(); n += (n < 1200 || n + 1200 > valido.size()) ? 7 : 331) tagli.push_back(n);
        tagli.push_back(valido.size() - 1);
        for (size_t n : tagli) {
            WriteFileBytes(sv->Dati(), std::vector<uint8_t>(valido.begin(), valido.begin() + static_cast<long>(n)));
            ScriptedMessageSink msg;
            int32_t vecchio = 0;
            // Every prefix is refused whole with one message; RifiutoDiUnTaglio checks that
            // message's form.
            ASSERT_EQ(ReadDati(aperto, sf, sv->zrq, vecchio), 0) << n;
            ASSERT_EQ(msg.asked.size(), 1u) << n;
            ASSERT_TRUE(RifiutoDiUnTaglio(msg.asked[0].text)) << n;
            ExpectInvariato(prima, aperto, sf);
            // The first failing cut ends the test, so one fault does not give hundreds of
            // failures.
            if (HasFailure()) return;
        }
    }
}

// The counts of the general record that size what follows them (the base
// and the calculation combinations in every mode, the foundations in the
// mode of shallow foundations) and the foundation mode, stored at the ends
// of an int32 or at values the file cannot hold: the file is refused, and
// the message names the field and the value as stored and says what the
// reader takes: for a count, 0 up to what the rest of the file can hold (at
// least the count saved, fewer than the bytes of the file); for the mode,
// the codes of the "Tipologia" window.
TEST_F(DataFileTest, DamagedCountsAreRefused) {
    // Offset of the general record: the 32-byte header, 192 bytes, then the 32 bytes of display
    // units.
    const size_t dp = 32 + 192 + 32;
    struct Campo {
        const char* nome;  // as the message gives it
        size_t offset;
        // Pointer to the DATIPROGETTO member that holds the count; null marks the foundation mode,
        // which is checked against the codes instead.
        int32_t DATIPROGETTO::*conteggio;  // null: the mode
        bool soloSuperficiali;
    };
    const Campo campi[] = {
        {"Progetto: Numero di fondazioni", dp + 8, &DATIPROGETTO::nFondazioni, true},
        {"Progetto: Numero di combinazioni di calcolo", dp + 16, &DATIPROGETTO::nCombinazioniCalcolo, false},
        {"Progetto: Numero di combinazioni di base", dp + 65, &DATIPROGETTO::nCombinazioniBase, false},
        {"Tipo Fondazione", dp + 57, nullptr, false},
    };
    // The extremes of an int32, negatives, and positives too large for the rest of the file.
    const std::vector<int32_t> conteggi = {INT32_MIN, -5, -1, 0x7FFFFFF, 100000000, 0x40000000, INT32_MAX};
    // Modes outside 0, 1 and 2, including the extremes.
    const std::vector<int32_t> modi = {INT32_MIN, -1, 3, 7, INT32_MAX};
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) {
        Salvato s(modo);
        const auto valido = ReadFileBytes(s.Dati());
        for (const Campo& c : campi) {
            // The foundation count is checked only in shallow mode; the embankment mode reads any
            // stored count as 1 (TheEmbankmentCountsOneFoundationWhateverTheFileStores).
            if (c.soloSuperficiali && modo != MODO_SUPERFICIALI) continue;
            const int32_t salvato = c.conteggio ? s.p.datiProgetto.*c.conteggio : modo;
            // The offset must hold the saved value before it is patched, so a change of layout
            // fails here rather than patching the wrong field.
            ASSERT_EQ(Int32At(valido, c.offset), salvato) << c.nome;
            for (int32_t v : c.conteggio ? conteggi : modi) {
                SCOPED_TRACE(std::string(c.nome) + " = " + std::to_string(v) + ", modo " + std::to_string(modo));
                auto b = valido;
                std::memcpy(b.data() + c.offset, &v, 4);
                WriteFileBytes(s.Dati(), b);
                ScriptedMessageSink msg;
                Progetto aperto;
                int32_t vecchio = 0;
                EXPECT_EQ(ReadDati(aperto, s.sf, s.zrq, vecchio), 0);
                ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
                const std::string& testo = msg.asked[0].text;
                if (c.conteggio)
                    EXPECT_TRUE(RifiutoDiUnConteggio(testo, c.nome, v, salvato, valido.size()));
                else
                    EXPECT_EQ(testo, "File dati non valido!!\nTipologia: Tipo Fondazione = " + std::to_string(v) +
                                         " fuori dai codici ammessi [0 \"Superficiale\", 1 \"Profonda\", 2 "
                                         "\"Rilevato\"].");
            }
        }
    }
}

// A list whose count the rest of the file cannot hold, and a file cut
// inside a record, are refused naming the list or the record the reader was
// reading and why.
TEST_F(DataFileTest, DamagedListsAndCutsNameWhatTheyDamage) {
    Salvato s(MODO_SUPERFICIALI);
    const auto valido = ReadFileBytes(s.Dati());
    // Where a name stands in the file: each record below starts with its name
    // (a soil, a foundation) or after its int32 type (a condition).
    auto dove = [&](const std::string& testo) {
        const auto at = std::search(valido.begin(), valido.end(), testo.begin(), testo.end());
        EXPECT_NE(at, valido.end()) << testo;
        EXPECT_EQ(std::search(at + 1, valido.end(), testo.begin(), testo.end()), valido.end()) << testo;
        return static_cast<size_t>(at - valido.begin());
    };
    // The second soil's record starts with its name; one soil record before it, then 4 bytes more,
    // is the int32 count before the first soil.
    const size_t terreni = dove("Argilla limosa") - TERRENOBASE::FileSize - 4;  // the second soil
    // "Condizione 0" follows its int32 type, which follows the int32 count of the conditions.
    const size_t condizioni = dove("Condizione 0") - 4 - 4;
    const size_t fondazione = dove("Plinto");  // the second foundation
    ASSERT_EQ(Int32At(valido, terreni), s.p.terreni.Count());
    ASSERT_EQ(Int32At(valido, condizioni), s.p.condizioni.Count());

    auto apri = [&](const std::vector<uint8_t>& b) {
        WriteFileBytes(s.Dati(), b);
        ScriptedMessageSink msg;
        Progetto aperto;
        int32_t vecchio = 0;
        EXPECT_EQ(ReadDati(aperto, s.sf, s.zrq, vecchio), 0);
        // One message is returned as it is; any other number comes back with all the texts, so the
        // mismatch shows.
        return msg.asked.size() == 1 ? msg.asked[0].text : "messaggi: " + msg.Texts();
    };
    struct Conteggio {
        const char* campo;
        size_t offset;
    };
    for (const Conteggio& c : {Conteggio{"Terreni: numero di terreni", terreni},
                               Conteggio{"Condizioni di carico: numero di condizioni", condizioni}}) {
        for (int32_t v : {INT32_MIN, -1, INT32_MAX}) {
            SCOPED_TRACE(std::string(c.campo) + " = " + std::to_string(v));
            auto b = valido;
            std::memcpy(b.data() + c.offset, &v, 4);
            // The patched count must be named in the message, with the range derived from the
            // saved count and the file size.
            EXPECT_TRUE(RifiutoDiUnConteggio(apri(b), c.campo, v, Int32At(valido, c.offset), b.size()));
        }
    }
    auto taglio = [&](size_t n) { return std::vector<uint8_t>(valido.begin(), valido.begin() + static_cast<long>(n)); };
    // 256 + 40 bytes ends inside the general record, so the refusal names "Progetto" as cut.
    EXPECT_EQ(apri(taglio(32 + 192 + 32 + 40)),
              "File dati non valido!!\nProgetto: il file finisce prima della fine di questi dati.");
    // Inside the load list of the second foundation, after its 148 bytes of
    // name, centroid, shape and sizes.
    ASSERT_EQ(s.p.fondazioni.size(), 2u);
    // After the foundation's 148 bytes comes its load count, 1, then 10 more bytes: fewer than one
    // load, so the rest of the file holds [0..0] loads.
    EXPECT_EQ(apri(taglio(fondazione + 148 + 4 + 10)),
              "File dati non valido!!\nFondazione 2: numero di carichi = 1 fuori dai limiti ammessi [0..0], quanti "
              "ne può contenere il resto del file.");
    // The condition count, 3, is followed by only 10 bytes, so it too is refused with the range
    // [0..0].
    EXPECT_EQ(apri(taglio(condizioni + 4 + 10)),
              "File dati non valido!!\nCondizioni di carico: numero di condizioni = 3 fuori dai limiti ammessi [0..0], "
              "quanti ne può contenere il resto del file.");
}

// Every list of the file names its count when the rest of the file cannot
// hold it, the lists of a record that holds two apart (a foundation's loads
// and its plan elements, a combination's terms and coefficients): the file
// of each mode is cut right after each small int32, which leaves a count
// read there with nothing to hold its items. (A cut inside any but the last
// foundation or combination is refused for the count of the general record
// first.)
TEST_F(DataFileTest, EveryListCountNamesItsList) {
    // For each mode, the list names that must appear among the count refusals; the shallow lists
    // are checked only in shallow mode.
    const std::map<int, std::set<std::string>> attesi = {
        {MODO_SUPERFICIALI,
         {"Prova S.P.T.: numero di righe", "Prova C.P.T.: numero di righe", "Terreni: numero di terreni",
          "Stratigrafia: numero di strati", "Stratigrafia: numero di punti", "Fondazione 2: numero di carichi",
          "Fondazione 2: numero di elementi in pianta", "Condizioni di carico: numero di condizioni",
          "Combinazione di base 2: numero di termini", "Combinazione di base 2: numero di coefficienti",
          "Combinazione di calcolo 3: numero di termini", "Combinazione di calcolo 3: numero di coefficienti",
          "Didascalie: numero di didascalie", "Relazione: Elenco combinazioni, numero di combinazioni",
          "Relazione: Elenco fondazioni, numero di fondazioni"}},
        {MODO_RILEVATO, {"Rilevato: numero di carichi", "Rilevato: numero di elementi in pianta"}},
        {MODO_PALO, {"Palo: numero di carichi", "Pressione limite: numero di strati"}},
    };
    // Captures the "record: count" name of a count refusal whose range is [0..0], as a cut right
    // after the count gives.
    const std::regex conteggio(
        "File dati non valido!!\n(.+: [^=]+) = [0-9]+ fuori dai limiti ammessi \\[0\\.\\.0\\], quanti ne può "
        "contenere il resto del file\\.");
    for (const auto& [modo, nomi] : attesi) {
        SCOPED_TRACE(modo);
        Progetto p;
        CostruisciProgetto(p, modo);
        // The embankment and the last foundation get two plan elements each, and the pile a load,
        // so those element and load counts are not zero in the file.
        for (auto* elementi : {&p.rilevato.elementi, p.fondazioni.empty() ? nullptr : &p.fondazioni.back().elementi})
            if (elementi) elementi->assign(2, ELEMENTO_FONDAZIONE{});
        cCarico carico;
        carico.condizione = 1;
        p.palo.carichi.Add(carico);
        // Report lists with items, so their counts are written and can be cut after.
        p.relFond.combinazioni = std::vector<int32_t>(3, 1);
        p.relFond.fondazioni = std::vector<int32_t>(p.fondazioni.size(), 1);
        const std::vector<uint8_t> b = Bytes(p);
        std::set<std::string> trovati;
        ScriptedMessageSink msg;
        // Each cut ends right after the int32 at n - 4; only values from 1 to 100 are taken as
        // small counts, which leaves a count with nothing after it.
        for (size_t n = 36; n < b.size(); ++n) {
            const int32_t v = Int32At(b, n - 4);
            if (v < 1 || v > 100) continue;
            msg.asked.clear();
            Progetto letto;
            // Cuts the reader accepts are skipped; only refusals are matched.
            if (LeggiDatiDaMemoria(letto, b.data(), n, 0) != 0) continue;
            ASSERT_EQ(msg.asked.size(), 1u) << n;
            std::smatch m;
            if (std::regex_match(msg.asked[0].text, m, conteggio)) trovati.insert(m[1]);
        }
        std::string tutti;
        for (const std::string& nome : trovati) tutti += nome + "\n";
        // Every expected name must be found; the message lists all names that were.
        for (const std::string& nome : nomi) EXPECT_TRUE(trovati.count(nome)) << nome << "\nfra:\n" << tutti;
        // No count is left nameless.
        EXPECT_EQ(tutti.find(": numero di elementi\n"), std::string::npos) << tutti;
    }
}

TEST_F(DataFileTest, DisplayUnitsOutOfRangeGetTheirStartValues) {
    Salvato s(MODO_SUPERFICIALI);
    auto b = ReadFileBytes(s.Dati());
    const int32_t unita[8] = {5, 99, -1, 6, 7, 9, 10, 2};  // 99, -1, 7 (forces) and 10 (pressures) are out
    // The eight int32 display units lie at 32 + 192, between the header block and the general
    // record.
    std::memcpy(b.data() + 32 + 192, unita, sizeof unita);
    WriteFileBytes(s.Dati(), b);
    ScriptedMessageSink msg;
    Progetto letto;
    int32_t vecchio = 0;
    ASSERT_EQ(ReadDati(letto, s.sf, s.zrq, vecchio), 1);
    // Units in range are kept; each out-of-range index takes the DefaultDisplayUnits value of its
    // own position, and the file is still read.
    const DisplayUnitArray atteso = {5, DefaultDisplayUnits[1], DefaultDisplayUnits[2], 6, DefaultDisplayUnits[4], 9,
                                     DefaultDisplayUnits[6], 2};
    EXPECT_EQ(DisplayUnitIndex, atteso);
}

TEST_F(DataFileTest, OldSingleFileProject) {
    Salvato s(MODO_SUPERFICIALI);
    // The data file itself picked, with no folder beside it.
    const std::string vecchioNome = s.d / "vecchio.zrq";
    // A copy of the data file alone, picked in place of a status file, with no project folder
    // beside it.
    fs::copy_file(s.Dati(), vecchioNome);
    ScriptedMessageSink msg;
    Progetto letto;
    StatusFile sf;
    int32_t vecchio = 0;
    ASSERT_EQ(ReadDati(letto, sf, vecchioNome, vecchio), 1) << msg.Texts();
    // Such a file is reported as old (1), and the reports get the texts "relfondazione" and
    // "relpalo".
    EXPECT_EQ(vecchio, 1);
    EXPECT_EQ(letto.relFond.testi[0].Str(), "relfondazione");
    EXPECT_EQ(letto.relPalo.testi[0].Str(), "relpalo");
}

TEST_F(DataFileTest, WriteFailureKeepsTheModifiedFlag) {
    TempDir d("model");
    ScriptedMessageSink msg;
    Progetto p;
    CostruisciProgetto(p, MODO_SUPERFICIALI);
    p.datiModificati = 1;
    StatusFile sf;
    // Writing into a folder that does not exist fails with 0 and one message, the project stays
    // marked modified, and no project folder is made.
    sf.SetPath(d / "manca/prova.zrq");  // the folder does not exist
    EXPECT_EQ(WriteDati(p, sf), 0);
    EXPECT_EQ(p.datiModificati, 1);
    EXPECT_EQ(msg.asked.size(), 1u);
    EXPECT_FALSE(fs::exists(sf.GetPath(-1)));
}

// A save reads back what it wrote: a project the reader would refuse (a
// number outside every window's range, a code no window offers) is not
// written. The old file stays byte for byte, the project stays open and
// marked as not saved, and the user reads the reader's reason in the file's
// display units. Once the number is mended the save goes through.
TEST_F(DataFileTest, ASaveTheReaderWouldRefuseKeepsTheOldFile) {
    // Lengths shown in centimetres, so the refusal must give B in cm: 150 m becomes 15000 cm
    // against a range of [0..10000 cm].
    DisplayUnitArray cm = DefaultDisplayUnits;
    cm[DU_L1] = 1;
    DisplayUnitIndex = cm;
    struct Caso {
        const char* nome;
        std::function<void(Progetto&)> danneggia, ripara;
        const char* motivo;
    };
    const Caso casi[] = {
        {"fondazione oltre il piano", [](Progetto& p) { p.fondazioni[0].B = 150; },
         [](Progetto& p) { p.fondazioni[0].B = 1.5; },
         "Fondazione 1 \"Plinto 1\": B = 15000 cm fuori dai limiti ammessi [0..10000 cm]."},
        {"OCR non numerico", [](Progetto& p) { p.terreni[0].OCR = std::nan(""); },
         [](Progetto& p) { p.terreni[0].OCR = 2; },
         "Terreno 1 \"Terreno\": Grado di sovraconsolidazione (OCR) = NaN fuori dai limiti ammessi [0..1e+09]."},
        {"condizione di tipo sconosciuto", [](Progetto& p) { p.condizioni[0].tipo = 5; },
         [](Progetto& p) { p.condizioni[0].tipo = 0; },
         "Condizione di carico 1 \"Condizione 0\": Tipo = 5 fuori dai codici ammessi [0 \"Permanente\", 1 "
         "\"Variabile\"]."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Salvato s(MODO_SUPERFICIALI);
        const std::vector<uint8_t> prima = ReadFileBytes(s.Dati());
        ASSERT_FALSE(s.p.fondazioni.empty());
        // The name is set after Salvato's save, so only the refused save and the mended one carry
        // "Plinto 1".
        s.p.fondazioni[0].nome.Set("Plinto 1");
        c.danneggia(s.p);
        ScriptedMessageSink msg;
        // The save is refused, the project stays modified and the old file stays byte for byte.
        EXPECT_EQ(WriteDati(s.p, s.sf), 0);
        EXPECT_EQ(s.p.datiModificati, 1);
        EXPECT_EQ(ReadFileBytes(s.Dati()), prima);
        ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
        EXPECT_EQ(msg.asked[0].text, std::string("Errore nel salvataggio del file dati.\nIl file non potrebbe essere "
                                                 "riaperto:\n") +
                                         c.motivo + "\nIl file precedente non è stato sostituito.");
        // The display units set before the save are still in force after the reader's check.
        EXPECT_EQ(DisplayUnitIndex, cm);
        c.ripara(s.p);
        // After the mend the save succeeds, clears the flag and shows no second message.
        EXPECT_EQ(WriteDati(s.p, s.sf), 1) << msg.Texts();
        EXPECT_EQ(s.p.datiModificati, 0);
        EXPECT_EQ(msg.asked.size(), 1u);
        Progetto letto;
        StatusFile sf;
        int32_t vecchio = 0;
        ASSERT_EQ(ReadDati(letto, sf, s.zrq, vecchio), 1) << msg.Texts();
        EXPECT_EQ(letto.fondazioni[0].nome.Str(), "Plinto 1");
    }
}

// ControllaRisultati decides from the mode, the file's format and date, the settlement options,
// the standard and the user's option whether saved results are read; results not read clear
// analisiEseguita.
TEST_F(DataFileTest, ResultsGate) {
    struct Caso {
        const char* nome;
        int modo;
        int formato;
        int32_t data;
        int cedimenti, punti, metodo, compensata;
        int32_t opzione;
        bool legge;
        const char* messaggio;
        int modificato;
        int32_t normativa = NORMATIVA_NTC08_A1;
    };
    // Fields: name, mode, format, date, settlement flag, points, method, compensated, option,
    // results read, expected warning, modified flag, and the standard (NTC 2008 A1 unless given).
    const Caso casi[] = {
        {"corrente", 1, 12, 20231005, 0, 0, 0, 0, 1, true, nullptr, 0},
        {"opzione spenta", 1, 12, 20231005, 0, 0, 0, 0, 0, false, nullptr, 0},
        {"formato 10", 1, 10, 20090101, 0, 0, 0, 0, 1, false, "File analizzato con la versione precedente.", 1},
        {"cedimenti 2012", 0, 12, 20121231, 1, 1, 2, 0, 1, false, "E' stato modificato il calcolo dei cedimenti.", 0},
        {"cedimenti 2012 metodo 1", 0, 12, 20121231, 1, 1, 1, 0, 1, false, nullptr, 0},
        {"rilevato compensato", 2, 12, 20141211, 1, 0, 1, 1, 1, false, "fondazione compensata", 0},
        {"superficiali prima del 2021", 0, 12, 20210314, 0, 0, 0, 0, 1, false, nullptr, 0},
        {"superficiali dal 2021", 0, 12, 20210315, 0, 0, 0, 0, 1, true, nullptr, 0},
        {"palo prima del 2021", 1, 12, 20210314, 0, 0, 0, 0, 1, true, nullptr, 0},
        // Pile results under NTC 2018 of builds before 20180411 go silently.
        {"palo NTC 2018 20180410", 1, 12, 20180410, 0, 0, 0, 0, 1, false, nullptr, 0, NORMATIVA_NTC18},
        {"palo NTC 2018 20180411", 1, 12, 20180411, 0, 0, 0, 0, 1, true, nullptr, 0, NORMATIVA_NTC18},
        {"palo NTC 2008 20180410", 1, 12, 20180410, 0, 0, 0, 0, 1, true, nullptr, 0, NORMATIVA_NTC08_A2},
        {"formato 10 NTC 2018", 1, 10, 20090101, 0, 0, 0, 0, 1, false, nullptr, 0, NORMATIVA_NTC18},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ScriptedMessageSink msg;
        Progetto p;
        p.datiProgetto.modoFondazione = c.modo;
        p.datiProgetto.normativa = c.normativa;
        p.datiProgetto.analisiEseguita = 1;
        p.opzCedimenti.calcoloCedimenti = c.cedimenti;
        p.opzCedimenti.puntiCalcolo = c.punti;
        p.opzCedimenti.metodo = c.metodo;
        p.opzCedimenti.compensata = c.compensata;
        // LeggiRisultati() gives a reference to the user's option, so setting it here sets it for
        // the call.
        int32_t& opzione = LeggiRisultati();
        opzione = c.opzione;
        AvvisiLettura avvisi;
        EXPECT_EQ(ControllaRisultati(p, c.formato, c.data, opzione, avvisi), c.legge);
        EXPECT_EQ(p.datiProgetto.analisiEseguita, c.legge ? 1 : 0);
        EXPECT_EQ(opzione, c.opzione);  // the user's option is never switched off
        EXPECT_EQ(p.datiModificati, c.modificato);
        // Kept for the reader to show once the file is taken, never shown here.
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
        if (c.messaggio) {
            ASSERT_EQ(avvisi.size(), 1u);
            EXPECT_NE(avvisi[0].testo.find(c.messaggio), std::string::npos) << avvisi[0].testo;
        } else {
            // The streamed text is evaluated only when the check fails, that is when avvisi is not
            // empty.
            EXPECT_TRUE(avvisi.empty()) << avvisi[0].testo;
        }
    }
    // Without an analysis there is nothing to read: false and no warning.
    Progetto senza;
    senza.datiProgetto.analisiEseguita = 0;
    AvvisiLettura avvisi;
    EXPECT_FALSE(ControllaRisultati(senza, 12, 20231005, 1, avvisi));
    EXPECT_TRUE(avvisi.empty());

    // Settlements of circular foundations by Schmertmann or Burland before
    // 20191114 go silently; other methods or shapes keep theirs.
    for (int forma : {FORMA_RETTANGOLARE, FORMA_CIRCOLARE})
        for (int metodo : {3, 4, 5})
            for (int32_t data : {20191113, 20191114}) {
                ScriptedMessageSink msg;
                Progetto p;
                p.datiProgetto.modoFondazione = MODO_SUPERFICIALI;
                p.datiProgetto.analisiEseguita = 1;
                p.fondazioni.assign(2, cGeometriaSup{});
                p.fondazioni[1].forma = forma;
                p.opzCedimenti.calcoloCedimenti = 1;
                p.opzCedimenti.metodo = metodo;
                // Only a circular foundation with method 4 or 5 and date 20191113 has results
                // expired by date; method 3 or a rectangle keeps them.
                const bool scade = forma == FORMA_CIRCOLARE && metodo != 3 && data == 20191113;
                // The shallow results of either date fall to the 20210315 rule after the silent one.
                AvvisiLettura avvisi;
                EXPECT_FALSE(ControllaRisultati(p, 12, data, 1, avvisi));
                EXPECT_EQ(RisultatiScadutiPerData(p, data), scade) << forma << " " << metodo << " " << data;
                EXPECT_TRUE(msg.asked.empty());
                EXPECT_TRUE(avvisi.empty());
            }
}

TEST_F(DataFileTest, SoilInUse) {
    Progetto p;
    // The embankment soil is 1; the soil added here is index 2 and used by nothing.
    CostruisciProgetto(p, MODO_RILEVATO);  // strata use soils 0 and 1, the embankment soil 1
    TERRENOBASE t;
    p.terreni.Add(t);
    EXPECT_FALSE(TerrenoEliminabile(p, 0));
    EXPECT_FALSE(TerrenoEliminabile(p, 1));
    EXPECT_TRUE(TerrenoEliminabile(p, 2));
    // Soil 1 then leaves the strata but stays in use as the embankment's soil while the mode is
    // the embankment; in shallow mode it can be deleted.
    p.strati[1].terreno = 0;
    EXPECT_FALSE(TerrenoEliminabile(p, 1));  // the embankment's soil
    p.datiProgetto.modoFondazione = MODO_SUPERFICIALI;
    EXPECT_TRUE(TerrenoEliminabile(p, 1));
}

namespace {

// Results of an analysis, filled in as the engine would leave them.
void AggiungiRisultati(Progetto& p) {
    // Results of either kind, sized by the project's own counts: 3 calculation combinations and 2
    // foundations after CostruisciProgetto.
    TipoProgramma = 1;
    DATIPROGETTO& dp = p.datiProgetto;
    dp.analisiEseguita = 1;
    if (dp.modoFondazione == MODO_PALO) {
        p.opzPalo.nElementi = 4;
        p.opzPalo.pressioneLimite = 0;
        dp.nPali = 1;
        // A value set in the envelope so the reread can show it was kept.
        p.risultati.inviluppo.riservato[3] = 9;
        auto palo = std::make_shared<cWorkPalo>(dp.normativa, &p.opzSle, &p.opzPalo, &p.materiali[0], &p.terreni,
                                                &p.strati, p.colonne.data(), &p.falda);
        palo->nCombinazioni = dp.nCombinazioniCalcolo;
        palo->AllocaRisultati(p.opzPalo.dueDirezioni, p.opzPalo.nElementi);
        palo->descrittori.assign(static_cast<size_t>(dp.nCombinazioniCalcolo), {COMB_A1, 1, 0});
        palo->lunghezza = p.palo.lunghezza;
        palo->diametroTesta = palo->diametroBase = p.palo.diametro;
        palo->armatura.copriferro = p.opzArmaturaPalo.copriferro;
        palo->areaTaglio = p.palo.areaTaglio;
        // Axial force 100 times the combination number: combination 2 gives 300, checked after the
        // reread.
        for (size_t c = 0; c < palo->risultati.size(); ++c) palo->risultati[c].N = 100.0 * static_cast<double>(c + 1);
        p.risultati.pali.push_back(palo);
        p.risultati.nPaliLetti = 1;
    } else {
        p.opzPortanza.calcoloPortanza = 1;
        p.opzCedimenti.calcoloCedimenti = 1;
        p.opzCedimenti.metodo = 1;
        p.risultati.AllocaSup(dp.nCombinazioniCalcolo, 1, 1, 1);
        for (size_t c = 0; c < p.risultati.sup.size(); ++c) {
            p.risultati.sup[c].portanza.assign(static_cast<size_t>(dp.nFondazioni), RISULTATO_PORTANZA{});
            // Horizontal force 10 plus the combination: combination 2 gives 12.
            p.risultati.sup[c].portanza[0].forzaOrizzontale = 10.0 + static_cast<double>(c);
        }
        AllocaCedimenti(p.risultati.sup, dp.nFondazioni, 1, MetodiCedimentoUsati(p.opzCedimenti, p.strati),
                        p.cpt.Count());
        p.vistaTensioni.tensioneRiferimento = 2.5;
        p.vistaTensioni.tensioneLimiteBulbo = VISTATENSIONI::BulboNonCalcolato;
    }
    // Two error entries, so the saved count nErrori is 2.
    ErroriAnalisi().ClearErrori();
    ErroriAnalisi().AddErrore(1158, TIPO_ERRORE_VERIFICA, 0, 1);
    ErroriAnalisi().AddErrore(1159, TIPO_ERRORE_VERIFICA, 0, 2);
}

} // namespace

TEST_F(DataFileTest, ResultsOfEachModeSavedAndReadBack) {
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) {
        SCOPED_TRACE(modo);
        ScriptedMessageSink msg;
        Salvato s(modo);
        AggiungiRisultati(s.p);
        // A copy of the errors before the save; the list is cleared before the read, which must
        // refill it.
        const ElencoErrori errori = ErroriAnalisi();
        ASSERT_EQ(WriteDati(s.p, s.sf), 1);
        const auto primo = ReadFileBytes(s.Dati());
        EXPECT_EQ(s.p.datiProgetto.nErrori, 2);

        ErroriAnalisi().ClearErrori();
        Progetto letto;
        int32_t vecchio = 0;
        ASSERT_EQ(ReadDati(letto, s.sf, s.zrq, vecchio), 1) << msg.Texts();
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
        EXPECT_EQ(letto.datiProgetto.analisiEseguita, 1);
        EXPECT_EQ(ErroriAnalisi(), errori);
        if (modo == MODO_PALO) {
            ASSERT_EQ(letto.risultati.pali.size(), 1u);
            EXPECT_EQ(letto.risultati.pali[0]->risultati[2].N, 300.0);
            EXPECT_EQ(letto.risultati.inviluppo, s.p.risultati.inviluppo);
            // The pile results point at the material of the project that was read, not of the one
            // saved.
            EXPECT_EQ(letto.risultati.pali[0]->materiale, &letto.materiali[0]);  // bound to its own project
        } else {
            ASSERT_EQ(letto.risultati.sup.size(), 3u);
            EXPECT_EQ(letto.risultati.sup[2].portanza[0].forzaOrizzontale, 12.0);
            EXPECT_EQ(letto.vistaTensioni, s.p.vistaTensioni);
            EXPECT_EQ(letto.metodoCedimentiLetto, 1);
        }
        // Saving the reread project gives the first file byte for byte, results included.
        ASSERT_EQ(WriteDati(letto, s.sf), 1);
        EXPECT_EQ(ReadFileBytes(s.Dati()), primo);
    }
}

// The bytes of a data file parsed in memory give what opening the file gives:
// the same project and messages, the same refusals.
TEST_F(DataFileTest, BytesParsedInMemoryAsTheFileIsRead) {
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) {
        SCOPED_TRACE(modo);
        Salvato s(modo);
        AggiungiRisultati(s.p);
        ASSERT_EQ(WriteDati(s.p, s.sf), 1);
        const auto dati = ReadFileBytes(s.Dati());
        const ElencoErrori errori = ErroriAnalisi();
        // Reads `b` from the file or from memory and returns the reread project's bytes, or
        // nothing if refused; the messages come back through `messaggi`.
        const auto leggi = [&](bool dalFile, const std::vector<uint8_t>& b, std::string& messaggi) {
            ErroriAnalisi().ClearErrori();
            ScriptedMessageSink msg;
            Progetto letto;
            int esito = 0;
            if (dalFile) {
                WriteFileBytes(s.Dati(), b);
                int32_t vecchio = 0;
                esito = ReadDati(letto, s.sf, s.zrq, vecchio);
            } else {
                esito = LeggiDatiDaMemoria(letto, b.data(), b.size(), 0);
            }
            messaggi = msg.Texts();
            return esito == 1 ? Bytes(letto) : std::vector<uint8_t>{};
        };
        // Four inputs: the whole file, the file without its last 9 bytes, its first 40 bytes, and
        // 10 bytes of 'x'.
        std::vector<uint8_t> danneggiato = dati;
        danneggiato.resize(dati.size() - 9);  // the results cut short
        for (const auto& b : {dati, danneggiato, std::vector<uint8_t>(dati.begin(), dati.begin() + 40),
                              std::vector<uint8_t>(10, 'x')}) {
            std::string dalFile, inMemoria;
            const auto primo = leggi(true, b, dalFile);
            const auto secondo = leggi(false, b, inMemoria);
            // Both ways must give the same project bytes and the same messages.
            EXPECT_EQ(primo, secondo);
            EXPECT_EQ(dalFile, inMemoria);
            if (b == dati) {
                EXPECT_EQ(primo, dati);
                EXPECT_EQ(ErroriAnalisi(), errori);
            }
        }
    }
}

TEST_F(DataFileTest, TruncatedResultsAreDroppedAndTheDataKept) {
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO}) {
        SCOPED_TRACE(modo);
        Salvato s(modo);
        AggiungiRisultati(s.p);
        const ElencoErrori errori = ErroriAnalisi();
        // The same project saved without its results and error entries.
        s.p.datiProgetto.analisiEseguita = 0;
        ErroriAnalisi().ClearErrori();
        ASSERT_EQ(WriteDati(s.p, s.sf), 1);
        const auto senza = ReadFileBytes(s.Dati());
        s.p.datiProgetto.analisiEseguita = 1;
        ErroriAnalisi() = errori;
        ASSERT_EQ(WriteDati(s.p, s.sf), 1);
        const auto con = ReadFileBytes(s.Dati());
        ASSERT_GT(con.size(), senza.size());
        const size_t inizio = senza.size();  // the results start where the file without them ends
        // Cuts every 37 bytes through the results and every byte in their last 64.
        for (size_t n = inizio; n < con.size(); n += (con.size() - n < 64) ? 1 : 37) {
            WriteFileBytes(s.Dati(), std::vector<uint8_t>(con.begin(), con.begin() + static_cast<long>(n)));
            ScriptedMessageSink msg;
            Progetto letto;
            int32_t vecchio = 0;
            // Each cut inside the results still opens the project, with one warning, no analysis,
            // no errors, and the bytes of the file saved without results.
            ASSERT_EQ(ReadDati(letto, s.sf, s.zrq, vecchio), 1) << n;
            ASSERT_TRUE(msg.Saw("Lettura risultati fallita.")) << n;
            ASSERT_EQ(letto.datiProgetto.analisiEseguita, 0) << n;
            ASSERT_EQ(ErroriAnalisi().Count(), 0) << n;
            ASSERT_TRUE(letto.risultati.sup.empty() && letto.risultati.pali.empty()) << n;
            // What is kept is the project without results.
            ASSERT_EQ(ScriviSezioni(letto, ErroriAnalisi(), DisplayUnitIndex), senza) << n;
        }
    }
}

TEST_F(DataFileTest, ReadingOptionOffOpensWithoutResults) {
    Salvato s(MODO_PALO);
    AggiungiRisultati(s.p);
    ASSERT_EQ(WriteDati(s.p, s.sf), 1);
    ScriptedMessageSink msg;
    // With the option off the results are skipped and the option stays off.
    LeggiRisultati() = 0;
    Progetto letto;
    int32_t vecchio = 0;
    ASSERT_EQ(ReadDati(letto, s.sf, s.zrq, vecchio), 1);
    EXPECT_EQ(letto.datiProgetto.analisiEseguita, 0);
    EXPECT_TRUE(letto.risultati.pali.empty());
    EXPECT_EQ(ErroriAnalisi().Count(), 0);
    EXPECT_EQ(LeggiRisultati(), 0);
    ASSERT_EQ(WriteDati(letto, s.sf), 1);
    // Saved with the option off, the file has no results, so turning the option on does not bring
    // them back.
    LeggiRisultati() = 1;
    Progetto riletto;
    ASSERT_EQ(ReadDati(riletto, s.sf, s.zrq, vecchio), 1);
    EXPECT_EQ(riletto.datiProgetto.analisiEseguita, 0);  // saved without results
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
}

TEST_F(DataFileTest, PileCountZeroHasOnlyTheErrorEntries) {
    Salvato s(MODO_PALO);
    const auto senza = ReadFileBytes(s.Dati());
    s.p.datiProgetto.analisiEseguita = 1;
    s.p.datiProgetto.nPali = 0;
    ErroriAnalisi().AddErrore(1184, TIPO_ERRORE_VERIFICA, 0);
    ASSERT_EQ(WriteDati(s.p, s.sf), 1);
    const auto con = ReadFileBytes(s.Dati());
    // With no piles the results are only the error entries: one entry, ERRORE_ANALISI::FileSize
    // bytes.
    EXPECT_EQ(con.size(), senza.size() + ERRORE_ANALISI::FileSize);
    ErroriAnalisi().ClearErrori();
    ScriptedMessageSink msg;
    Progetto letto;
    int32_t vecchio = 0;
    ASSERT_EQ(ReadDati(letto, s.sf, s.zrq, vecchio), 1);
    EXPECT_EQ(letto.datiProgetto.analisiEseguita, 1);
    ASSERT_EQ(ErroriAnalisi().Count(), 1);
    EXPECT_EQ(ErroriAnalisi().Get(0)->codice, 1184);
}

TEST_F(DataFileTest, ResultsThatDoNotFitTheCountsAreNotWritten) {
    Salvato s(MODO_SUPERFICIALI);
    const auto senza = ReadFileBytes(s.Dati());
    AggiungiRisultati(s.p);
    // Results for one combination fewer than the count are not written: the file is as long as
    // without results and reads without a message.
    s.p.risultati.sup.pop_back();  // one combination short
    ASSERT_EQ(WriteDati(s.p, s.sf), 1);
    EXPECT_EQ(ReadFileBytes(s.Dati()).size(), senza.size());
    ScriptedMessageSink msg;
    Progetto letto;
    int32_t vecchio = 0;
    EXPECT_EQ(ReadDati(letto, s.sf, s.zrq, vecchio), 1);
    EXPECT_TRUE(msg.asked.empty());
}

TEST_F(DataFileTest, CountsThatSizeMemoryAreCheckedBeforeAllocating) {
    // Each file is written by the program with one count changed; the results
    // it announces would take gigabytes. The data are read, the results are
    // not, and nothing the size of the announced results is allocated.
    struct Caso {
        const char* nome;
        int modo;
        std::function<void(Progetto&)> cambia;
        bool risultati;  // read with its results (the unchanged file)
    };
    const Caso casi[] = {
        {"palo intatto", MODO_PALO, [](Progetto&) {}, true},
        {"elementi 5000000", MODO_PALO, [](Progetto& p) { p.opzPalo.nElementi = 5000000; }, false},
        {"elementi massimi", MODO_PALO, [](Progetto& p) { p.opzPalo.nElementi = 2147483647; }, false},
        {"elementi zero", MODO_PALO, [](Progetto& p) { p.opzPalo.nElementi = 0; }, false},
        {"abachi intatti", MODO_SUPERFICIALI, [](Progetto&) {}, true},
        {"intervalli 14000", MODO_SUPERFICIALI,
         [](Progetto& p) { p.opzAbachi.intervalliB = p.opzAbachi.intervalliL = 14000; }, false},
        {"intervalli massimi", MODO_SUPERFICIALI, [](Progetto& p) { p.opzAbachi.intervalliN = 2147483647; }, false},
        {"intervalli negativi", MODO_SUPERFICIALI, [](Progetto& p) { p.opzAbachi.intervalliD = -3; }, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Salvato s(c.modo);
        AggiungiRisultati(s.p);
        if (c.modo == MODO_SUPERFICIALI) {
            s.p.opzAbachi.calcola = 1;
            s.p.opzAbachi.intervalliB = s.p.opzAbachi.intervalliL = s.p.opzAbachi.intervalliD = 2;
            s.p.opzAbachi.intervalliLSuB = s.p.opzAbachi.intervalliN = 2;
            // Chart results of 2 intervals in each direction, allocated before the change, so only
            // the stored counts announce more.
            s.p.risultati.abachi.Alloca(s.p.opzAbachi, true, true);
        }
        c.cambia(s.p);
        ASSERT_EQ(WriteDati(s.p, s.sf), 1);
        const size_t dimensione = fs::file_size(s.Dati());
        // The child may use 64 times the file's size; results sized by the changed counts would
        // need far more.
        const int esito = ConMemoriaLimitata(64 * dimensione, [&] {
            ScriptedMessageSink msg;
            Progetto letto;
            int32_t vecchio = 0;
            if (ReadDati(letto, s.sf, s.zrq, vecchio) != 1) return false;
            if (c.risultati) return msg.asked.empty() && letto.datiProgetto.analisiEseguita == 1;
            // A changed file opens with its data, one warning, no results and no errors.
            return msg.Saw("Lettura risultati fallita.") && letto.datiProgetto.analisiEseguita == 0 &&
                   letto.risultati.pali.empty() && letto.risultati.sup.empty() && ErroriAnalisi().Count() == 0 &&
                   letto.datiGenerali == s.p.datiGenerali && letto.condizioni == s.p.condizioni;
        }, 5);
        EXPECT_EQ(esito, 0) << "0 letto come atteso, 1 esito diverso, 3 allocazione oltre il limite, "
                            << 100 + SIGXCPU << " troppo lavoro";
    }
}

TEST_F(DataFileTest, StressAndBulbOptionsAreBroughtWithinTheirLimitsWhenRead) {
    // The footings of the project: its rectangles, those footings made
    // strips, strips beside a circle, or the embankment (a strip too).
    enum Fondazioni { Rettangolo, Striscia, Misto, Rilevato };
    for (Fondazioni k : {Rettangolo, Striscia, Misto, Rilevato}) {
        SCOPED_TRACE(k);
        Salvato s(k == Rilevato ? MODO_RILEVATO : MODO_SUPERFICIALI);
        // Strip, circle and embankment footings are tried in turn, since the load grid may depend
        // on the shapes.
        if (k == Striscia || k == Misto)
            for (cGeometriaSup& f : s.p.fondazioni) f.forma = FORMA_NASTRIFORME;
        if (k == Misto) {
            cGeometriaSup cerchio = s.p.fondazioni[0];
            cerchio.forma = FORMA_CIRCOLARE;
            s.p.fondazioni.push_back(cerchio);
            s.p.datiProgetto.nFondazioni = static_cast<int32_t>(s.p.fondazioni.size());
        }
        const struct {
            int32_t ncliv, nxb, nyb;
            double passo, percentuale;
            int32_t attesoCliv, attesoX, attesoY;
            double attesoPasso, attesaPercentuale;
            // The load grid: each count from 1 to MaxElementiGriglia, the
            // pair otherwise kept as stored whatever the footings are (a
            // rectangle or a circle takes its share of it, at most
            // MaxElementiGriglia elements, when its grid is made).
            int32_t nB, nL, attesoB, attesoL;
        } casi[] = {
            {0, 0, -3, 0.0, -1.0, 2, 1, 1, 0.1, 0.0, 0, -7, 1, 1},
            {500, 5000, 1001, 1e9, 5.0, 100, 1000, 1000, 10000.0, 1.0, 2147483647, 10001, 10000, 10000},
            {7, 40, 25, std::nan(""), 0.2, 7, 40, 25, 0.1, 0.2, 12, 30, 12, 30},
            {2, 1, 1000, 0.25, 0.05, 2, 1, 1000, 0.25, 0.05, 1, 10000, 1, 10000},
            {2, 1, 1000, 0.25, 0.05, 2, 1, 1000, 0.25, 0.05, 10000, 10000, 10000, 10000},
            {2, 1, 1000, 0.25, 0.05, 2, 1, 1000, 0.25, 0.05, 200, 100, 200, 100},
            {2, 1, 1000, 0.25, 0.05, 2, 1, 1000, 0.25, 0.05, 100, 100, 100, 100},
            {2, 1, 1000, 0.25, 0.05, 2, 1, 1000, 0.25, 0.05, 10000, 2, 10000, 2},
            {2, 1, 1000, 0.25, 0.05, 2, 1, 1000, 0.25, 0.05, 2000, 10, 2000, 10},
        };
        // Each row overwrites every option it checks, so the rows do not depend on their order.
        for (const auto& c : casi) {
            s.p.opzBulbo.ncliv = c.ncliv;
            s.p.opzBulbo.nxb = c.nxb;
            s.p.opzBulbo.nyb = c.nyb;
            s.p.opzTensioni.passo = c.passo;
            s.p.opzTensioni.percentuale = c.percentuale;
            s.p.opzTensioni.nB = c.nB;
            s.p.opzTensioni.nL = c.nL;
            ASSERT_EQ(WriteDati(s.p, s.sf), 1);
            ScriptedMessageSink msg;
            Progetto letto;
            int32_t vecchio = 0;
            ASSERT_EQ(ReadDati(letto, s.sf, s.zrq, vecchio), 1) << msg.Texts();
            EXPECT_EQ(letto.opzBulbo.ncliv, c.attesoCliv) << c.ncliv;
            EXPECT_EQ(letto.opzBulbo.nxb, c.attesoX) << c.nxb;
            EXPECT_EQ(letto.opzBulbo.nyb, c.attesoY) << c.nyb;
            EXPECT_EQ(letto.opzTensioni.passo, c.attesoPasso) << c.passo;
            EXPECT_EQ(letto.opzTensioni.percentuale, c.attesaPercentuale) << c.percentuale;
            EXPECT_EQ(letto.opzTensioni.nB, c.attesoB) << c.nB;
            EXPECT_EQ(letto.opzTensioni.nL, c.attesoL) << c.nL;
            // The project itself is read whole, without a word.
            EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
            EXPECT_EQ(letto.datiGenerali, s.p.datiGenerali);
            if (k != Rilevato) {
                ASSERT_EQ(letto.fondazioni.size(), s.p.fondazioni.size());
                for (size_t i = 0; i < letto.fondazioni.size(); ++i)
                    EXPECT_EQ(letto.fondazioni[i].forma, s.p.fondazioni[i].forma);
            } else {
                EXPECT_EQ(letto.rilevato.B, s.p.rilevato.B);
            }
            EXPECT_EQ(letto.strati.Count(), s.p.strati.Count());
            EXPECT_EQ(letto.condizioni, s.p.condizioni);
        }
    }
}

// An embankment whose slope bases do not fit in its base cannot be drawn nor
// weighed: the file is refused with the reason, the open project kept. A
// negative slope base is outside the window's range, which says so first.
TEST_F(DataFileTest, EmbankmentThatCannotExistRefusesTheFile) {
    // Default units, so the messages give metres.
    DisplayUnitIndex = DefaultDisplayUnits;
    struct Caso {
        double sinistra, destra;
        const char* messaggio;  // null: read
    } casi[] = {
        {6, 6,
         "File dati non valido!!\nGeometria rilevato errata!\nLa somma delle basi dei lati inclinati (6.00 m + 6.00 m "
         "= 12.00 m) supera la base totale (10.00 m)."},
        {-0.5, 1,
         "File dati non valido!!\nRilevato: Base lato inclinato sinistro = -0.5 m fuori dai limiti ammessi "
         "[0..999999 m]."},
        {5, 5, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.sinistra) + " " + std::to_string(c.destra));
        Salvato s(MODO_RILEVATO);
        s.p.rilevato.baseSinistra = c.sinistra;
        s.p.rilevato.baseDestra = c.destra;
        // This save skips the read-back check WriteDati makes, so the file on disk holds the
        // embankment the reader must refuse.
        ScriviDatiSenzaRilettura(s.p, s.sf);

        Progetto aperto;
        CostruisciProgetto(aperto, MODO_SUPERFICIALI);
        StatusFile sf;
        sf.SetPath("/lavori/aperto.zrq");
        const StatoAperto prima = Fotografa(aperto, sf);
        ScriptedMessageSink msg;
        int32_t vecchio = 0;
        if (c.messaggio) {
            EXPECT_EQ(ReadDati(aperto, sf, s.zrq, vecchio), 0);
            ASSERT_EQ(msg.asked.size(), 1u);
            EXPECT_EQ(msg.asked[0].text.rfind(c.messaggio, 0), 0u) << msg.Texts();
            ExpectInvariato(prima, aperto, sf);
        } else {
            ASSERT_EQ(ReadDati(aperto, sf, s.zrq, vecchio), 1) << msg.Texts();
            EXPECT_DOUBLE_EQ(aperto.rilevato.baseSinistra, 5);
            // Soil 1 weighs 1900; with a base of 10 and slope bases 5 + 5 the top is 0, so the
            // load is 1900 × (10 + 0) / 2 × 4.5 = 42750.
            EXPECT_DOUBLE_EQ(aperto.rilevato.carichi[0].N, 1900 * (10.0 + 0.0) / 2 * 4.5);
        }
    }
}

// Soil indexes that name no soil of the file (the embankment's, a
// stratum's) are read as the first soil, and the self-weight is that soil's.
TEST_F(DataFileTest, SoilIndexesOfTheFileNameItsSoils) {
    Salvato s(MODO_RILEVATO);
    // Only soils 0 and 1 exist; index 2 for the embankment and 5 for a stratum name no soil.
    s.p.rilevato.terreno = 2;  // two soils: 1800 and 1900
    s.p.strati[1].terreno = 5;
    ASSERT_EQ(WriteDati(s.p, s.sf), 1);
    Progetto letto;
    ScriptedMessageSink msg;
    int32_t vecchio = 0;
    StatusFile sf;
    ASSERT_EQ(ReadDati(letto, sf, s.zrq, vecchio), 1) << msg.Texts();
    EXPECT_EQ(letto.rilevato.terreno, 0);
    EXPECT_EQ(letto.strati[0].terreno, 0);
    EXPECT_EQ(letto.strati[1].terreno, 0);
    ASSERT_EQ(letto.rilevato.carichi.Count(), 1);
    // The self-weight is that of soil 0, 1800: 1800 × (10 + 6) / 2 × 4.5 = 64800.
    EXPECT_DOUBLE_EQ(letto.rilevato.carichi[0].N, 1800 * (10.0 + 6.0) / 2 * 4.5);
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
}

// The embankment is the one foundation of its mode: a file that stores
// another foundation count opens with its data and the count of 1; results
// laid out for the stored count are not read ("Lettura risultati fallita.").
// Saved again, it reads back as it is.
TEST_F(DataFileTest, TheEmbankmentCountsOneFoundationWhateverTheFileStores) {
    // The foundation count is the int32 at offset 8 of the general record, 264 from the file's
    // start.
    const size_t nFondazioni = 32 + 192 + 32 + 8;
    for (bool risultati : {false, true}) {
        // Zero, two, the extremes of an int32 and -1, each stored in place of the count of 1.
        for (int32_t conteggio : {0, 2, 0x7FFFFFFF, -1, static_cast<int32_t>(0x80000000)}) {
            SCOPED_TRACE(std::to_string(conteggio) + (risultati ? " con risultati" : ""));
            Salvato s(MODO_RILEVATO);
            if (risultati) {
                AggiungiRisultati(s.p);
                ASSERT_EQ(WriteDati(s.p, s.sf), 1);
            }
            auto b = ReadFileBytes(s.Dati());
            int32_t scritto = 0;
            std::memcpy(&scritto, b.data() + nFondazioni, 4);
            ASSERT_EQ(scritto, 1);
            std::memcpy(b.data() + nFondazioni, &conteggio, 4);
            WriteFileBytes(s.Dati(), b);

            ScriptedMessageSink msg;
            Progetto letto;
            int32_t vecchio = 0;
            ASSERT_EQ(ReadDati(letto, s.sf, s.zrq, vecchio), 1) << msg.Texts();
            EXPECT_EQ(letto.datiProgetto.nFondazioni, 1);
            // Results, when saved, are laid out for the stored count and are dropped with a
            // warning; without results the flag is 0 anyway.
            EXPECT_EQ(letto.datiProgetto.analisiEseguita, 0);
            EXPECT_EQ(msg.Saw("Lettura risultati fallita."), risultati) << msg.Texts();
            EXPECT_EQ(BytesOf(letto.rilevato), BytesOf(s.p.rilevato));

            // Saved, reread and saved again, the file keeps its bytes, so a count of 1 is what
            // gets written.
            ASSERT_EQ(WriteDati(letto, s.sf), 1);
            const auto salvato = ReadFileBytes(s.Dati());
            Progetto riletto;
            ASSERT_EQ(ReadDati(riletto, s.sf, s.zrq, vecchio), 1);
            ASSERT_EQ(WriteDati(riletto, s.sf), 1);
            EXPECT_EQ(ReadFileBytes(s.Dati()), salvato);
        }
    }
}

// Where a report goes and how its writing ends: written, failed or stopped by
// the user, the previous report kept whole unless the new one is complete.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "RelazioneFixture.h"
#include "report/GeneraRelazione.h"
#include "support/FakeSinks.h"

namespace {

// The project folder is dir/progetto, and reports go into its _relazione subfolder. Precedente
// puts a file there with known contents, so each test can check that this file survives a failed
// or stopped write.
class RelazioneEsitoTest : public ReportTest {
protected:
    std::filesystem::path Cartella() const { return dir / "progetto"; }
    std::filesystem::path Relazioni() const { return Cartella() / "_relazione"; }
    // The names are sorted so that comparisons with expected lists do not depend on directory
    // order.
    std::vector<std::string> FileRelazioni() const {
        std::vector<std::string> v;
        for (const auto& e : std::filesystem::directory_iterator(Relazioni())) v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    void Precedente(const std::string& nome) {
        std::filesystem::create_directories(Relazioni());
        std::ofstream(Relazioni() / nome) << "relazione precedente";
    }
};

}  // namespace

TEST(PercorsoRelazione, NamePartWithTheRtfExtensionInTheReportFolder) {
    struct Caso {
        const char* cartella;
        const char* nome;
        const char* atteso;
    };
    const Caso casi[] = {
        {"/lavori/ponte", "relpalo.rtf", "/lavori/ponte/_relazione/relpalo.rtf"},
        {"/lavori/ponte/", "abc.doc", "/lavori/ponte/_relazione/abc.rtf"},
        {"/lavori/ponte", "relfondazione", "/lavori/ponte/_relazione/relfondazione.rtf"},
        {"/lavori/ponte", "C:\\altro\\rel.v2.txt", "/lavori/ponte/_relazione/rel.v2.rtf"},
        {"/lavori/ponte", "../fuori/rel", "/lavori/ponte/_relazione/rel.rtf"},
        {"/lavori/ponte", "", "/lavori/ponte/_relazione/predefinito.rtf"},
        {"/lavori/ponte", "cartella/", "/lavori/ponte/_relazione/predefinito.rtf"},
        {"/lavori/ponte", ".rtf", "/lavori/ponte/_relazione/predefinito.rtf"},
        {"/lavori/ponte", "   ", "/lavori/ponte/_relazione/predefinito.rtf"},
        {"/lavori/ponte", ".", "/lavori/ponte/_relazione/predefinito.rtf"},
        {"/lavori/ponte", "..", "/lavori/ponte/_relazione/predefinito.rtf"},
        {"/lavori/ponte", "rel\tpalo", "/lavori/ponte/_relazione/predefinito.rtf"},
        {"/lavori/ponte", "studio.doc", "/lavori/ponte/_relazione/studio.rtf"},
    };
    // Only the last name part is kept, its extension is replaced by .rtf, and it goes into
    // _relazione. "C:\altro\rel.v2.txt", for example, becomes rel.v2.rtf. A name with no usable
    // stem falls back to the default: empty, a folder, only an extension, blanks, "." or "..", or
    // one with a tab.
    for (const Caso& c : casi) EXPECT_EQ(PercorsoRelazione(c.cartella, c.nome, "predefinito"), c.atteso) << c.nome;
}

// With no name set, a pile project writes relpalo.rtf over the previous file, and a shallow or
// embankment project writes relfondazione.rtf.
TEST_F(RelazioneEsitoTest, WritesTheReportOfTheFoundationModeUnderItsDefaultName) {
    ScriptedMessageSink messages;
    auto palo = ProgettoPaloFixture();
    Precedente("relpalo.rtf");
    std::string percorso;
    RisultatoRelazione r = GeneraRelazione(*palo, Cartella().string(), false, &percorso);
    EXPECT_EQ(r.esito, EsitoRelazione::Scritta);
    EXPECT_EQ(percorso, (Relazioni() / "relpalo.rtf").string());
    const std::string rtf = ReadBytes(percorso);
    // rfind starting at position 0 can only match at the start, so this checks that the file
    // begins with the RTF header.
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("Verifica della portanza assiale"), std::string::npos);

    // The shallow report (and the embankment's), in English, into a folder made for it.
    std::filesystem::remove_all(Relazioni());
    auto sup = ProgettoSuperficialeFixture();
    // The embankment mode writes the shallow report under the shallow report's name.
    sup->datiProgetto.modoFondazione = MODO_RILEVATO;
    r = GeneraRelazione(*sup, Cartella().string(), true, &percorso);
    EXPECT_EQ(r.esito, EsitoRelazione::Scritta);
    EXPECT_EQ(FileRelazioni(), std::vector<std::string>{"relfondazione.rtf"});
    EXPECT_NE(ReadBytes(percorso).find("Calculation report"), std::string::npos);
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

// A long report name the dialog takes is written whole under its name (the
// file is written beside it under a short temporary name); a name the file
// system refuses fails with the reason and leaves the folder as it was.
TEST_F(RelazioneEsitoTest, LongReportNamesAreWrittenAndTooLongOnesRefused) {
    struct Caso { std::string nome; bool scritta; };
    const Caso casi[] = {
        {std::string(241, 'p') + ".rtf", true},  // 245 characters
        {std::string(250, 'p'), true},           // 254 with ".rtf"
        {std::string(252, 'p'), false},          // 256 with ".rtf"
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome.size());
        std::filesystem::remove_all(Relazioni());
        Precedente("relpalo.rtf");
        ScriptedMessageSink messages;
        auto palo = ProgettoPaloFixture();
        palo->relPalo.nomeFile().Set(c.nome);
        ASSERT_EQ(palo->relPalo.nomeFile().Str(), c.nome);
        std::string percorso;
        const RisultatoRelazione r = GeneraRelazione(*palo, Cartella().string(), false, &percorso);
        // The written name is taken from the returned path, because a name without .rtf has the
        // extension added.
        const std::string file = std::filesystem::path(percorso).filename().string();
        if (c.scritta) {
            EXPECT_EQ(r.esito, EsitoRelazione::Scritta);
            EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
            EXPECT_EQ(FileRelazioni(), (std::vector<std::string>{file, "relpalo.rtf"}));
            EXPECT_EQ(ReadBytes(percorso).rfind("{\\rtf1", 0), 0u);
        } else {
            EXPECT_EQ(r.esito, EsitoRelazione::Fallita);
            ASSERT_EQ(messages.asked.size(), 1u) << messages.Texts();
            EXPECT_NE(messages.asked[0].text.find("nome del file troppo lungo"), std::string::npos)
                << messages.asked[0].text;
            // Only the previous report remains, so no temporary file is left behind after the
            // refusal.
            EXPECT_EQ(FileRelazioni(), std::vector<std::string>{"relpalo.rtf"});
        }
        // In every case relpalo.rtf still holds the previous text, because none of the tested
        // names matches it.
        EXPECT_EQ(ReadBytes(Relazioni() / "relpalo.rtf"), "relazione precedente");
    }
}

TEST_F(RelazioneEsitoTest, StoppedReportLeavesThePreviousOne) {
    // Stopping at the first, fourth or twentieth poll ends the write as Interrotta. A poll count
    // equal to stopAt shows that no chapter ran after the stop.
    for (int stopAt : {1, 4, 20}) {
        SCOPED_TRACE(stopAt);
        ScriptedMessageSink messages;
        ScriptedStopSink stop;
        stop.stopAt = stopAt;
        auto p = ProgettoPaloFixture();
        TuttoAcceso(p->relPalo);
        Precedente("relpalo.rtf");
        RisultatoRelazione r = GeneraRelazione(*p, Cartella().string(), false);
        EXPECT_EQ(r.esito, EsitoRelazione::Interrotta);
        EXPECT_EQ(stop.polls, stopAt);  // no chapter after the stop
        EXPECT_EQ(ReadBytes(Relazioni() / "relpalo.rtf"), "relazione precedente");
        EXPECT_EQ(FileRelazioni(), std::vector<std::string>{"relpalo.rtf"});
        EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
    }
    // Without a stop every chapter run asks once.
    ScriptedStopSink stop;
    auto s = ProgettoSuperficialeFixture();
    EXPECT_EQ(GeneraRelazione(*s, Cartella().string(), false).esito, EsitoRelazione::Scritta);
    EXPECT_GT(stop.polls, 10);
}

TEST_F(RelazioneEsitoTest, UnwritableReportIsAFailureAndKeepsThePreviousOne) {
    auto p = ProgettoSuperficialeFixture();
    {
        // The report folder cannot be made: a file stands in its place.
        ScriptedMessageSink messages;
        // A plain file named _relazione prevents the report folder from being created, and that
        // file must be left untouched.
        std::filesystem::create_directories(Cartella());
        std::ofstream(Relazioni()) << "x";
        EXPECT_EQ(GeneraRelazione(*p, Cartella().string(), false).esito, EsitoRelazione::Fallita);
        EXPECT_EQ(messages.asked.size(), 1u) << messages.Texts();
        EXPECT_EQ(ReadBytes(Relazioni()), "x");
        std::filesystem::remove(Relazioni());
    }
    {
        // The disk fills up while writing (here: the file-size limit of the process).
        ScriptedMessageSink messages;
        Precedente("relfondazione.rtf");
        // RLIMIT_FSIZE caps this process's file size at 2000 bytes, and SIGXFSZ is ignored, so
        // going past the cap makes the write fail instead of killing the test process. Both the
        // limit and the handler are restored right after the call.
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 2000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        RisultatoRelazione r = GeneraRelazione(*p, Cartella().string(), false);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(r.esito, EsitoRelazione::Fallita);
        ASSERT_EQ(messages.asked.size(), 1u) << messages.Texts();
        // The single message names the file that could not be written. The old file is unchanged
        // and nothing is left beside it.
        EXPECT_NE(messages.asked[0].text.find("relfondazione.rtf"), std::string::npos);
        EXPECT_EQ(ReadBytes(Relazioni() / "relfondazione.rtf"), "relazione precedente");
        EXPECT_EQ(FileRelazioni(), std::vector<std::string>{"relfondazione.rtf"});
    }
    {
        // A project that has no folder yet.
        ScriptedMessageSink messages;
        // An empty folder path fails with exactly one message.
        EXPECT_EQ(GeneraRelazione(*p, std::string(), false).esito, EsitoRelazione::Fallita);
        EXPECT_EQ(messages.asked.size(), 1u);
    }
}

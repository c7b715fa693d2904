/*
 * Tests GeneratoreRelazione end to end: each test constructs it with an `ok` flag, a target path,
 * the code "ZORQ" and the language, writes through it, calls Finish, then reads the file's bytes
 * back with ReadBytes. Ditta fixes the company name the frame prints, and ExpectedFrame rebuilds
 * the whole default frame, so an empty report can be compared byte for byte. Failures reach the
 * user only through the ScriptedMessageSink, whose `asked` list the tests check for exactly one
 * message naming the path and the cause. Entries() lists the test folder, which shows what is left
 * on disk after success, failure or abandonment.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <regex>

#include "ReportFixture.h"
#include "report/GeneratoreRelazione.h"
#include "support/FakeSinks.h"

namespace {

// Sets the company name for the scope of a test and puts the previous one back in the destructor,
// so later tests see the name they had before.
class Ditta {
public:
    explicit Ditta(const std::string& nome) : old_(NomeDitta()) { SetNomeDitta(nome); }
    ~Ditta() { SetNomeDitta(old_); }
private:
    std::string old_;
};

// The document frame with the default styles, written out by hand.
std::string ExpectedFrame(const std::string& title) {
    // Font 1 is Symbol; fonts 2 to 21 are one Tahoma entry per style, since the stylesheet below
    // gives style sN the font fN.
    std::string f = R"({\rtf1\ansi\deff5\deflang1040{\fonttbl{\f1\froman\fcharset2\fprq2 Symbol;})";
    for (int i = 2; i <= 21; ++i) f += "{\\f" + std::to_string(i) + "\\fdontcare\\fcharset0\\fprq2 Tahoma;}";
    f += "}";
    const std::string black = R"(\red0\green0\blue0;)", white = R"(\red255\green255\blue255;)";
    const std::string red = R"(\red255\green0\blue0;)", olive = R"(\red128\green128\blue0;)";
    const std::string blue = R"(\red185\green225\blue255;)", grey = R"(\red200\green200\blue200;)";
    // The lone ";" is colour entry 0; black then fills cf1 to cf13, red is cf14, olive cf15, black
    // cf16 to cf20 and red cf21, so style s21 "Verifiche non soddisfatte" draws in red.
    f += R"({\colortbl;)" + black;
    for (int i = 0; i < 12; ++i) f += black;
    f += red + olive + black + black + black + black + black + red;
    for (int i = 0; i < 16; ++i) f += white;
    f += blue + blue + white + grey + "}";
    f += R"({\stylesheet{\*\cs10 \additive Default Paragraph Font;})"
         R"({\s2 \f2\cf2\qj\fs20\b\lang1040 \sbasedon0\snext3 Titolo 01;})"
         R"({\s3 \f3\cf3\qj\fs20\ul\lang1040 \sbasedon0\snext4 Titolo 02;})"
         R"({\s4 \f4\cf4\qj\fs20\i\lang1040 \sbasedon0\snext5 Titolo 03;})"
         R"({\s5 \f5\cf5\qj\fs18\b\lang1040 \sbasedon0\snext6 Titolo 04;})"
         R"({\s6 \f6\cf6\qj\fs18\ul\lang1040 \sbasedon0\snext7 Titolo 05;})"
         R"({\s7 \f7\cf7\qj\fs18\i\lang1040 \sbasedon0\snext8 Titolo 06;})"
         R"({\s8 \f8\cf8\qj\fs16\b\lang1040 \sbasedon0\snext9 Titolo 07;})"
         R"({\s9 \f9\cf9\qj\fs16\ul\lang1040 \sbasedon0\snext10 Titolo 08;})"
         R"({\s10 \f10\cf10\qj\fs16\i\lang1040 \sbasedon0\snext11 Titolo 09;})"
         R"({\s11 \f11\cf11\qj\fs16\lang1040 \sbasedon0\snext12 Titolo 10;})"
         R"({\s12 \f12\cf12\qj\fs16\lang1040 \sbasedon0\snext13 Titolo 11;})"
         R"({\s13 \f13\cf13\qj\fs16\lang1040 \sbasedon0\snext14 Titolo 12;})"
         R"({\s14 \f14\cf14\qj\fs16\lang1040 \sbasedon0\snext15 Titolo 13;})"
         R"({\s15 \f15\cf15\qj\fs16\lang1040 \sbasedon0\snext16 Stile NO;})"
         R"({\s16 \f16\cf16\qj\fs16\lang1040 \sbasedon0\snext17 Corpo del testo;})"
         R"({\s17 \f17\cf17\qj\fs12\lang1040 \sbasedon0\snext18 Simbologia;})"
         R"({\s18 \f18\cf18\qj\fs12\b\lang1040 \sbasedon0\snext19 Testata tabella;})"
         R"({\s19 \f19\cf19\fs12\i\lang1040 \sbasedon0\snext20 Unità di misura tabella;})"
         R"({\s20 \f20\cf20\fs12\lang1040 \sbasedon0\snext20 Corpo tabella;})"
         R"({\s21 \f21\cf21\fs12\lang1040 \sbasedon0\snext20 Verifiche non soddisfatte;})"
         "}\n";
    // Apart from the author, which is the company name, this info group is constant, which is what
    // lets the frame be compared byte for byte.
    f += R"({\info{\author Studio Prova}{\creatim\yr1997\mo8\dy12\hr18\min21}{\version1}{\edmins1}{\nofpages0}{\nofwords0}{\nofchars0}{\vern49213}})"
         "\n";
    f += R"(\paperw11906\paperh16838\margl1134\margr1134\margt1417\margb1134 \deftab708\widowctrl\ftnbj\aenddoc\hyphhotz283\formshade \fet0\sectd \linex0\headery709\footery709\colsx709\endnhere {\*\pnseclvl1\pnucrm\pnstart1\pnindent720\pnhang{\pntxta .}}{\*\pnseclvl2)"
         "\n";
    f += R"(\pnucltr\pnstart1\pnindent720\pnhang{\pntxta .}}{\*\pnseclvl3\pndec\pnstart1\pnindent720\pnhang{\pntxta .}}{\*\pnseclvl4\pnlcltr\pnstart1\pnindent720\pnhang{\pntxta )}}{\*\pnseclvl5\pndec\pnstart1\pnindent720\pnhang{\pntxtb (}{\pntxta )}}{\*\pnseclvl6)"
         "\n";
    f += R"(\pnlcltr\pnstart1\pnindent720\pnhang{\pntxtb (}{\pntxta )}}{\*\pnseclvl7\pnlcrm\pnstart1\pnindent720\pnhang{\pntxtb (}{\pntxta )}}{\*\pnseclvl8\pnlcltr\pnstart1\pnindent720\pnhang{\pntxtb (}{\pntxta )}}{\*\pnseclvl9\pnlcrm\pnstart1\pnindent720\pnhang)"
         "\n";
    f += R"({\pntxtb (}{\pntxta )}}\pard\plain\f16\cf16\qj\fs16)"
         "\n";
    f += R"({\header \pard\plain \s15\nowidctlpar\brdrb\brdrs\brdrw45\brsp20)"
         "\n";
    f += R"(\tqc\tx4819\tqr\tx10348 \f16\cf16\qj\fs16\ )"
         "\n";
    // The two tabs reach the centred stop at 4819 and the right stop at 10348 set just above, so
    // the title sits in the middle and the page field at the right edge.
    f += "Studio Prova * ZORQ\t" + title + "\t";
    f += R"({\field{\*\fldinst{  PAGE }}{\fldrslt { 1}}}\par })"
         "\n";
    // The frame is built here with "\n"; the file holds "\r\n" (the next test finds "\r\nRossi"),
    // so the text goes through FileForm before it is compared.
    return FileForm(f);
}

}  // namespace

using GeneratoreRelazioneTest = ReportTest;

// The Italian and English frames differ only in the title of the header line.
TEST_F(GeneratoreRelazioneTest, FrameMatchesByteForByte) {
    Ditta ditta("Studio Prova");
    for (bool english : {false, true}) {
        auto path = dir / (english ? "en.rtf" : "it.rtf");
        bool ok = false;
        GeneratoreRelazione rel(ok, path.string(), "ZORQ", english);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(rel.Finish());
        EXPECT_EQ(ReadBytes(path), ExpectedFrame(english ? "Calculation report" : "Relazione di calcolo") + "\\par}");
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"en.rtf", "it.rtf"}));  // no temporary left
}

TEST_F(GeneratoreRelazioneTest, FontTableAndEscapedCompanyText) {
    Ditta ditta("Rossi {& C.}");
    // stili[4] is written as font and style 6, two above its index, so its new face shows as the
    // entry "\f6 ... Arial".
    SetStyleFont(OpzFormato.stili[4], "Arial", 0, 9, fsNormale, 0x123456, 0xFFFFFF);
    bool ok = false;
    GeneratoreRelazione rel(ok, (dir / "r.rtf").string(), "ZORQ", false);
    ASSERT_TRUE(rel.Finish());
    std::string b = ReadBytes(dir / "r.rtf");
    EXPECT_NE(b.find("{\\f6\\fdontcare\\fcharset0\\fprq2 Arial;}"), std::string::npos);
    EXPECT_NE(b.find("\\red86\\green52\\blue18;"), std::string::npos);  // 0x123456 = blue 0x12, green 0x34, red 0x56
    // The braces in the company name are escaped in both places it appears: the author field and
    // the header line.
    EXPECT_NE(b.find("{\\author Rossi \\{& C.\\}}"), std::string::npos);
    EXPECT_NE(b.find("\r\nRossi \\{& C.\\} * ZORQ\t"), std::string::npos);
}

TEST_F(GeneratoreRelazioneTest, HeadingsParagraphsTabStopsAndBoldRuns) {
    bool ok = false;
    auto path = dir / "r.rtf";
    GeneratoreRelazione rel(ok, path.string(), "ZORQ", false);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(std::filesystem::exists(path));  // the report appears only when finished
    rel.WriteHeading("Dati", 0, true);
    rel.WriteHeading("Terreni", 1, true);
    rel.WriteHeading("Stratigrafia", 2, true);
    // Level 0 with `false` opens no new page (only "\par {" precedes it), and level -1 uses style
    // s15 "Stile NO".
    rel.WriteHeading("Premessa", 0, false);
    rel.WriteHeading("Nota", -1, true);
    // Twenty more headings bring the total to 25, to check that the bookmark numbering keeps
    // running in order.
    for (int i = 6; i <= 25; ++i) rel.WriteHeading("H" + std::to_string(i), 1, true);
    rel.BeginParagraph(2);
    rel.EndParagraph();
    rel.BeginParagraph(7);
    rel.EndParagraph();
    // The stop positions come out as value × 56.7, rounded: 25 → 1417.5 → 1418 and 42 → 2381.4 →
    // 2381. Kind 0 gives left stops (\tql) and kind 2 gives right stops (\tqr), with 35 → 1985 and
    // 100 → 5670.
    rel.BeginTabStops(0, {25, 42});
    rel.EndTabStops();
    rel.BeginTabStops(2, {35, 100});
    rel.EndTabStops();
    rel.WriteBold("Nota");
    // Printf keeps "." as the decimal point (1.50).
    rel.Printf("%.2f|%d|%s", 1.5, 3, "x");
    ASSERT_TRUE(rel.Finish());

    // Every heading is counted here, including the level -1 heading and the level 0 heading
    // without a page break.
    EXPECT_EQ(rel.headingLevels.Count(), 25);
    EXPECT_EQ(rel.headingTexts.front(), "Dati");
    EXPECT_EQ(rel.headingTexts.back(), "H25");
    std::string b = ReadBytes(path);
    EXPECT_NE(b.find("\\page {\\s2\\f2\\cf2\\qj\\fs20\\b {\\*\\bkmkstart _Toc1}Dati{\\*\\bkmkend _Toc1}\\par }\\par "),
              std::string::npos);
    EXPECT_NE(b.find("\\par {\\s3\\f3\\cf3\\qj\\fs20\\ul {\\*\\bkmkstart _Toc2}Terreni{\\*\\bkmkend _Toc2}\\par }\\par "),
              std::string::npos);
    EXPECT_NE(b.find("\\par {\\s4\\f4\\cf4\\qj\\fs20\\i {\\*\\bkmkstart _Toc3}Stratigrafia"), std::string::npos);
    EXPECT_NE(b.find("\\par {\\s2\\f2\\cf2\\qj\\fs20\\b {\\*\\bkmkstart _Toc4}Premessa"), std::string::npos);
    EXPECT_NE(b.find("\\par {\\s15\\f15\\cf15\\qj\\fs16 {\\*\\bkmkstart _Toc5}Nota"), std::string::npos);
    // Bookmarks run _Toc1 ... _Toc25 in order.
    std::regex mark(R"(bkmkstart _Toc(\d+)\})");
    int expected = 1;
    for (auto it = std::sregex_iterator(b.begin(), b.end(), mark); it != std::sregex_iterator(); ++it)
        EXPECT_EQ(std::stoi((*it)[1]), expected++);
    EXPECT_EQ(expected, 26);
    // Paragraph kind 2 is centred (\qc); kind 7 carries no alignment. Both keep their two
    // paragraph marks together.
    EXPECT_NE(b.find("{\\qc\\par\\keep\\par}{\\par\\keep\\par}"), std::string::npos);
    EXPECT_NE(b.find("{\\tql\\tx1418\\tql\\tx2381 \\par }\\par {\\tqr\\tx1985\\tqr\\tx5670 \\par }\\par "),
              std::string::npos);
    EXPECT_NE(b.find("{\\b Nota}1.50|3|x\\par}"), std::string::npos);
    EXPECT_EQ(b.substr(b.size() - 5), "\\par}");
    // Braces balance over the whole document.
    int depth = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        if (b[i] == '\\') { ++i; continue; }
        if (b[i] == '{') ++depth;
        if (b[i] == '}') { --depth; ASSERT_GE(depth, 0) << i; }
    }
    EXPECT_EQ(depth, 0);
}

TEST_F(GeneratoreRelazioneTest, LegendsAndUserText) {
    bool ok = false;
    auto path = dir / "r.rtf";
    GeneratoreRelazione rel(ok, path.string(), "ZORQ", false);
    rel.BeginLegend();
    // The symbol is copied as raw RTF, while the description's UTF-8 "à" reaches the file as the
    // single byte \xE0.
    rel.LegendLine("{\\f1 g}", "Peso dell'unità di volume");
    rel.EndLegend();
    // WriteText escapes "{", "}" and "\" and leaves "%" and "#" as they are.
    rel.WriteText("Titolo {non chiuso \\ 100% #1");
    ASSERT_TRUE(rel.Finish());
    std::string b = ReadBytes(path);
    EXPECT_NE(b.find("\\par {\\i Simbologia adottata}{\\f17\\cf17\\qj\\fs12\\par {\\f1 g}\\tab Peso dell'unit\xE0 di volume}\\par"),
              std::string::npos);
    EXPECT_NE(b.find("Titolo \\{non chiuso \\\\ 100% #1"), std::string::npos);
}

TEST_F(GeneratoreRelazioneTest, CreatesTheReportFolderAndReplacesTheOldReport) {
    ScriptedMessageSink messages;
    // Neither folder exists yet; the constructor creates both.
    auto path = dir / "Progetto" / "_relazione" / "relpalo.rtf";
    for (const char* text : {"prima", "seconda"}) {
        bool ok = false;
        GeneratoreRelazione rel(ok, path.string(), "ZORQ", false);
        ASSERT_TRUE(ok);
        rel.Write(text);
        ASSERT_TRUE(rel.Finish());
        // Finish succeeds once; a second call returns false.
        EXPECT_FALSE(rel.Finish());  // once only
    }
    std::string b = ReadBytes(path);
    EXPECT_EQ(b.find("prima"), std::string::npos);
    EXPECT_NE(b.find("seconda"), std::string::npos);
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

TEST_F(GeneratoreRelazioneTest, UnwritableTargetOpensNothingAndKeepsThePreviousReport) {
    // A file where the report folder should be, and a folder where the file should be.
    std::ofstream(dir / "bloccato") << "x";
    std::filesystem::create_directories(dir / "cartella.rtf");
    struct Case { std::filesystem::path path; const char* cause; };
    const Case cases[] = {
        {dir / "bloccato" / "rel.rtf", "non è una cartella"},
        {dir / "cartella.rtf", "cartella"},
    };
    for (const auto& c : cases) {
        ScriptedMessageSink messages;
        // `ok` starts true so the test can see the constructor clear it.
        bool ok = true;
        GeneratoreRelazione rel(ok, c.path.string(), "ZORQ", false);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(rel.IsOpen());
        rel.WriteHeading("Dati", 0, true);  // harmless
        EXPECT_FALSE(rel.Finish());
        ASSERT_EQ(messages.asked.size(), 1u) << messages.Texts();
        EXPECT_NE(messages.asked[0].text.find(c.path.string()), std::string::npos);
        EXPECT_NE(messages.asked[0].text.find(c.cause), std::string::npos) << messages.asked[0].text;
    }
    EXPECT_EQ(ReadBytes(dir / "bloccato"), "x");
    // Besides the two obstacles nothing was created, not even a temporary file.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"bloccato", "cartella.rtf"}));
}

TEST_F(GeneratoreRelazioneTest, AbandonedReportLeavesThePreviousOne) {
    auto path = dir / "r.rtf";
    std::ofstream(path) << "vecchia relazione";
    {
        bool ok = false;
        GeneratoreRelazione rel(ok, path.string(), "ZORQ", false);
        ASSERT_TRUE(ok);
        // About 260 KB are written, and then the report is destroyed without Finish. The previous
        // file stays untouched and no temporary file survives.
        for (int i = 0; i < 5000; ++i) rel.Write("riga di prova abbastanza lunga da riempire il buffer\n");
    }
    EXPECT_EQ(ReadBytes(path), "vecchia relazione");
    EXPECT_EQ(Entries(), std::vector<std::string>{"r.rtf"});
}

// A write that fails halfway (here: the file-size limit of the process) is
// reported by Finish with its cause, and the previous report stays.
TEST_F(GeneratoreRelazioneTest, FailedWriteIsReportedAndKeepsThePreviousReport) {
    auto path = dir / "r.rtf";
    std::ofstream(path) << "vecchia relazione";
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. The limit of 100000 bytes is far below the roughly 1 MB the loop writes.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ScriptedMessageSink messages;
    bool finished = true;
    {
        bool ok = false;
        GeneratoreRelazione rel(ok, path.string(), "ZORQ", false);
        if (ok) {
            for (int i = 0; i < 20000; ++i) rel.Write("riga di prova abbastanza lunga da riempire il buffer\n");
            finished = rel.Finish();
        }
    }
    // The limit and the handler are restored before any expectation, so a failed check cannot
    // leave the process constrained.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(finished);
    ASSERT_EQ(messages.asked.size(), 1u) << messages.Texts();
    EXPECT_NE(messages.asked[0].text.find(path.string()), std::string::npos);
    EXPECT_NE(messages.asked[0].text.find("file troppo grande"), std::string::npos) << messages.asked[0].text;
    EXPECT_EQ(ReadBytes(path), "vecchia relazione");
    EXPECT_EQ(Entries(), std::vector<std::string>{"r.rtf"});
}

// The report is written beside its final name under a short temporary name,
// so that any name the file system accepts is written, and a name it refuses
// is refused before anything is written.
TEST_F(GeneratoreRelazioneTest, LongNamesAreWrittenAndNamesTooLongAreRefused) {
    // 120 × 2 bytes = 240, plus ".rtf", gives 244 bytes.
    const std::string e = "\xC3\xA8";  // è, two bytes
    std::string accentate;
    for (int i = 0; i < 120; ++i) accentate += e;
    struct Case { std::string name; bool written; };
    const Case cases[] = {
        {std::string(241, 'r') + ".rtf", true},   // 245 bytes
        {std::string(250, 'r') + ".rtf", true},   // 254
        {std::string(251, 'r') + ".rtf", true},   // 255, the file system's limit
        {accentate + ".rtf", true},               // 244 bytes, 124 characters
        {std::string(252, 'r') + ".rtf", false},  // 256
        {std::string(300, 'r') + ".rtf", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.size());
        // Each case starts from an empty folder, so Entries() sees only this case's files.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const auto path = dir / c.name;
        ScriptedMessageSink messages;
        bool ok = false;
        bool finished = false;
        {
            GeneratoreRelazione rel(ok, path.string(), "ZORQ", false);
            if (ok) {
                rel.Write("contenuto");
                // While it is written only the temporary file is there, with a short name.
                const auto during = Entries();
                ASSERT_EQ(during.size(), 1u);
                EXPECT_LE(during[0].size(), 32u) << during[0];
                // The temporary name is hidden (it starts with ".") and at most 32 bytes long,
                // whatever the final name's length.
                EXPECT_EQ(during[0][0], '.');
                finished = rel.Finish();
            }
        }
        EXPECT_EQ(ok, c.written);
        EXPECT_EQ(finished, c.written);
        if (c.written) {
            EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
            EXPECT_EQ(Entries(), std::vector<std::string>{c.name});
            EXPECT_NE(ReadBytes(path).find("contenuto"), std::string::npos);
        } else {
            // A refused name fails in the constructor: one message, and nothing is left in the
            // folder.
            ASSERT_EQ(messages.asked.size(), 1u) << messages.Texts();
            EXPECT_NE(messages.asked[0].text.find("nome del file troppo lungo"), std::string::npos)
                << messages.asked[0].text;
            EXPECT_TRUE(Entries().empty());
        }
    }
}

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/PathHelpers.h"
#include "support/ArgumentTool.h"
#include "support/TempDir.h"
#include "platform/Shell.h"
#include "support/FakeSinks.h"
#include "support/qt/RecordingShell.h"

namespace {
void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}
} // namespace

TEST(Shell, ContextHelpOpensThePageOfTheContext) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("ZORQ"));
    const std::string sep(1, PathSeparator);
    const std::string page = dir.path().toStdString() + sep + "ZORQ" + sep + "233.html";
    Touch(QString::fromStdString(page));

    RecordingShell shell;
    ScriptedMessageSink messages;
    SetHelpFile(dir.path().toStdString() + sep + "ZORQ.chm");
    EXPECT_EQ(HelpPage(233), page);
    EXPECT_TRUE(ShowContextHelp(233));
    ASSERT_EQ(shell.helps.size(), 1u);
    EXPECT_EQ(shell.helps[0].first, 233);
    EXPECT_EQ(shell.helps[0].second, page);
    EXPECT_TRUE(messages.asked.empty());

    // A context without its page: the user is told, nothing is opened.
    EXPECT_FALSE(ShowContextHelp(9));
    EXPECT_EQ(shell.helps.size(), 1u);
    EXPECT_TRUE(messages.Saw("Guida non disponibile"));

    // No help file set.
    SetHelpFile("");
    EXPECT_FALSE(ShowContextHelp(10));
    EXPECT_EQ(shell.helps.size(), 1u);
}

TEST(Shell, DocumentsAddressesAndTools) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string doc = (dir.path() + "/relpalo.rtf").toStdString();
    Touch(QString::fromStdString(doc));
    RecordingShell shell;
    ScriptedMessageSink messages;

    EXPECT_TRUE(ApriDocumento(doc));
    EXPECT_TRUE(ApriDocumento("https://www.example.com/"));
    EXPECT_TRUE(InviaMail("info@example.com"));
    EXPECT_EQ(shell.documents, std::vector<std::string>{doc});
    EXPECT_EQ(shell.urls, (std::vector<std::string>{"https://www.example.com/", "mailto:info@example.com"}));

    EXPECT_FALSE(ApriDocumento(doc + ".manca"));
    EXPECT_TRUE(messages.Saw("File inesistente"));

    // A missing tool: the program's message, nothing started.
    const std::string tool = KorbatPathIn(dir.path().toStdString());
    EXPECT_FALSE(AvviaApplicativo(tool, {"a b"}));
    EXPECT_TRUE(shell.programs.empty());
    EXPECT_TRUE(messages.Saw("Applicativo <Korbat" + std::string(ExeSuffix) +
                             "> non presente nella cartella QuarnSistemi."));
    // A present tool gets its folder argument as one argument, blanks and all.
    ASSERT_TRUE(QDir(dir.path()).mkpath("ParametriSismici"));
    Touch(QString::fromStdString(tool));
    EXPECT_TRUE(AvviaApplicativo(tool, {"/progetti/prova uno/"}, "/progetti"));
    EXPECT_EQ(shell.programs, std::vector<std::string>{tool});
    EXPECT_EQ(shell.arguments, std::vector<std::string>{"/progetti/prova uno/"});
    EXPECT_EQ(shell.workingFolder, "/progetti");
}

// The desktop's start of a program hands it its arguments as their bytes
// stand: a byte that is not UTF-8 (212) among UTF-8 letters, blanks and all,
// reaches the process unchanged; a program that cannot be run is a failure.
TEST(Shell, ProgramGetsItsArgumentsByteForByte) {
    TempDir dir("argomenti");
    ArgumentTool tool(dir.Path(), "strumento");
    const std::string argomento = "/progetti/citt\xC3\xA0\xD4" "nuova/Ponte\xD4" "A1 bis/\xD4";
    ASSERT_TRUE(Shell().StartProgram(tool.Programma(), {argomento}, dir.Path().string()));
    const std::optional<std::string> letto = tool.Argomento();
    ASSERT_TRUE(letto.has_value());
    EXPECT_EQ(*letto, argomento);

    const std::string testo = dir / "testo.txt";
    std::ofstream(testo) << "non eseguibile";
    EXPECT_FALSE(Shell().StartProgram(testo, {"x"}, std::string()));
    EXPECT_FALSE(Shell().StartProgram(tool.Programma(), {"x"}, dir / "manca"));
}

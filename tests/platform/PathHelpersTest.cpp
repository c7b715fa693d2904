/*
 * Checks the path helpers on fixed strings. It covers SplitString with its order flag and
 * SplitFileName on Windows and Unix forms. It also covers ProgramFolderOf with the tool paths
 * built from it, the running program's folder, and the decimal separator taken from a locale.
 */
#include <gtest/gtest.h>

#include "platform/PathHelpers.h"

using Pieces = std::vector<std::string>;

TEST(SplitString, PiecesInOrderOrReversed) {
    struct Case {
        const char* text;
        const char* delim;
        bool append;
        Pieces expected;
    };
    // Empty pieces between or before delimiters are kept but a trailing delimiter adds none, so
    // ";" gives one empty piece; empty text gives no pieces, an empty delimiter leaves the text
    // whole, and append false reverses the order.
    const Case cases[] = {
        {"a;;b;", ";", true, {"a", "", "b"}},
        {"a;;b;", ";", false, {"b", "", "a"}},
        {"", ";", true, {}},
        {"abc", ";", true, {"abc"}},
        {";a", ";", true, {"", "a"}},
        {";", ";", true, {""}},
        {"a::b", "::", true, {"a", "b"}},
        {"x", "", true, {"x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitString(c.text, c.delim, c.append), c.expected) << c.text;
}

TEST(SplitFileName, PartsLikeTheRuntimeSplit) {
    std::string drive, folder, name, ext;
    // The drive keeps its colon, the folder keeps both separators, and only the last dot starts
    // the extension, so prova.tar.gz splits into prova.tar and .gz.
    SplitFileName("C:\\Lavori\\rel\\relpalo.rtf", &drive, &folder, &name, &ext);
    EXPECT_EQ(drive, "C:");
    EXPECT_EQ(folder, "\\Lavori\\rel\\");
    EXPECT_EQ(name, "relpalo");
    EXPECT_EQ(ext, ".rtf");
    SplitFileName("/home/u/prova.tar.gz", &drive, &folder, &name, &ext);
    EXPECT_EQ(drive, "");
    EXPECT_EQ(folder, "/home/u/");
    EXPECT_EQ(name, "prova.tar");
    EXPECT_EQ(ext, ".gz");
    // Missing outputs are skipped; a bare name has no folder.
    std::string onlyName;
    SplitFileName("relazione", nullptr, nullptr, &onlyName, nullptr);
    EXPECT_EQ(onlyName, "relazione");
}

TEST(ProgramFolder, FolderParentAndToolPaths) {
    const std::string sep(1, PathSeparator);
    const std::string exe = sep + "opt" + sep + "Zorq16" + sep + "Zorq16";
    // false drops the last component, true drops one more; the tool paths add a named subfolder
    // and the platform suffix under that parent.
    EXPECT_EQ(ProgramFolderOf(exe, false), sep + "opt" + sep + "Zorq16");
    EXPECT_EQ(ProgramFolderOf(exe, true), sep + "opt");
    EXPECT_EQ(KorbatPathIn(ProgramFolderOf(exe, true)),
              sep + "opt" + sep + "ParametriSismici" + sep + "Korbat" + std::string(ExeSuffix));
    EXPECT_EQ(TrelvoPathIn(ProgramFolderOf(exe, true)),
              sep + "opt" + sep + "Trelvoteca" + sep + "Trelvo" + std::string(ExeSuffix));
    // Windows form: C:\Programmi\Zorq16\Zorq16.exe.
    EXPECT_EQ(ProgramFolderOf("C:\\Programmi\\Zorq16\\Zorq16.exe", false), "C:\\Programmi\\Zorq16");
    EXPECT_EQ(ProgramFolderOf("C:\\Programmi\\Zorq16\\Zorq16.exe", true), "C:\\Programmi");
    // A program in the root folder has an empty parent: tool paths start with the separator.
    EXPECT_EQ(ProgramFolderOf(sep + "Zorq16", true), "");
    EXPECT_EQ(KorbatPathIn("").substr(0, 1), sep);
    // The running program's folder holds the test executable.
    EXPECT_FALSE(CartellaProgramma(false).empty());
    EXPECT_NE(CartellaProgramma(false).back(), PathSeparator);
}

#include "core/DisplayNumber.h"
#include "platform/LocaleSeparator.h"

TEST(LocaleSeparator, TakenFromTheLocale) {
    // The call returns the locale's separator and also sets the one DecimalSeparator reports, so
    // each call replaces the previous one.
    EXPECT_EQ(UseLocaleDecimalSeparator(QLocale(QLocale::Italian, QLocale::Italy)), ",");
    EXPECT_EQ(DecimalSeparator(), ",");
    EXPECT_EQ(UseLocaleDecimalSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), ".");
    EXPECT_EQ(DecimalSeparator(), ".");
}

#pragma once
// A private folder for the report tests and a reader of the bytes written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "report/OpzFormato.h"
#include "support/FileContents.h"
#include "support/TempDir.h"

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        tmp.emplace(std::string("report_") + info->test_suite_name() + "_" + info->name());
        dir = tmp->Path();
        saved = OpzFormato;
        OpzFormato = cOpzFormato();
        OpzFormato.SetDefaults();
    }
    void TearDown() override {
        OpzFormato = saved;
        tmp.reset();
    }
    static std::string ReadBytes(const std::filesystem::path& p) { return ReadFileText(p); }
    // Names of the entries of the folder (to see that no temporary is left).
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::optional<TempDir> tmp;
    std::filesystem::path dir;
    cOpzFormato saved;
};

// Test text written with "\n" line ends and UTF-8 "à" as the file holds it.
inline std::string FileForm(std::string s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n') out += "\r\n";
        else if (s.compare(i, 2, "\xC3\xA0") == 0) { out += '\xE0'; ++i; }
        else out += s[i];
    }
    return out;
}

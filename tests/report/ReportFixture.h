#pragma once
// A private folder for the report tests and a reader of the bytes written.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "report/OpzFormato.h"

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("zorq_report_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        saved = OpzFormato;
        OpzFormato = cOpzFormato();
        OpzFormato.SetDefaults();
    }
    void TearDown() override {
        OpzFormato = saved;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static std::string ReadBytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Names of the entries of the folder (to see that no temporary is left).
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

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

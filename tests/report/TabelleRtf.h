#pragma once
// The tables of a written report as rows of cell texts, and a writer that
// runs one chapter of the pile report on its own.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "model/Project.h"
#include "report/RelazionePalo.h"
#include "support/FileContents.h"

struct TabellaRtf {
    std::vector<std::vector<std::string>> righe;  // header and units rows included
    size_t inizio = 0;                            // offset of the first row in the RTF
    // The body rows (after the rows repeated on every page).
    std::vector<std::vector<std::string>> corpo;
    std::vector<std::string> lettere;  // per row, the alignment letters of its cells ("CRR...")
};

// Every table of the RTF, in order. A row's cells are the texts after the
// cell's alignment code; rows written back to back form one table.
inline std::vector<TabellaRtf> Tabelle(const std::string& rtf) {
    static const std::regex allineamento("\\\\q[cjlr] ");
    std::vector<TabellaRtf> tabelle;
    size_t pos = 0, fineRiga = std::string::npos;
    while ((pos = rtf.find("\\trowd", pos)) != std::string::npos) {
        const size_t fine = rtf.find("}\\row", pos);
        if (fine == std::string::npos) break;
        if (tabelle.empty() || fineRiga != pos) {
            tabelle.emplace_back();
            tabelle.back().inizio = pos;
        }
        const size_t celle = rtf.find("\\intbl", pos);
        const bool testata = rtf.substr(pos, celle - pos).find("\\trhdr") != std::string::npos;
        std::string testo = rtf.substr(celle, fine - celle);
        std::vector<std::string> riga;
        std::string lettere;
        size_t a = 0, b;
        while ((b = testo.find("\\cell", a)) != std::string::npos) {
            std::string pezzo = testo.substr(a, b - a);
            std::smatch m;
            const bool trovato = std::regex_search(pezzo, m, allineamento);
            riga.push_back(trovato ? m.suffix().str() : pezzo);
            lettere += trovato ? static_cast<char>(std::toupper(static_cast<unsigned char>(m.str()[2]))) : '?';
            a = b + 5;
        }
        tabelle.back().righe.push_back(riga);
        tabelle.back().lettere.push_back(lettere);
        if (!testata) tabelle.back().corpo.push_back(riga);
        fineRiga = fine + 5;
        pos = fineRiga;
    }
    return tabelle;
}

// The tables whose header row is `testata` ("#"-separated, as written).
inline std::vector<TabellaRtf> TabelleCon(const std::string& rtf, const std::string& testata) {
    std::vector<TabellaRtf> v;
    for (TabellaRtf& t : Tabelle(rtf)) {
        std::string h;
        if (!t.righe.empty())
            for (size_t i = 0; i < t.righe[0].size(); ++i) h += (i ? "#" : "") + t.righe[0][i];
        if (h == testata) v.push_back(std::move(t));
    }
    return v;
}

// One column of the body rows.
inline std::vector<std::string> Colonna(const TabellaRtf& t, size_t c) {
    std::vector<std::string> v;
    for (const auto& r : t.corpo) v.push_back(c < r.size() ? r[c] : "?");
    return v;
}

// Runs `capitolo` on a pile report of p written to `path` and returns the
// bytes of the finished file.
inline std::string ScriviCapitolo(Progetto& p, const std::filesystem::path& path, bool english,
                                  const std::function<void(RelazionePaloZORQ&)>& capitolo) {
    bool ok = false;
    RelazionePaloZORQ rel(ok, path.string(), "ZORQ", english, p);
    EXPECT_TRUE(ok);
    if (!ok) return {};
    capitolo(rel);
    EXPECT_TRUE(rel.Finish());
    return ReadFileText(path);
}

// The report text with its Windows-1252 degree sign as in the program's texts.
inline std::string Testo1252(std::string s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 2, "\xC2\xB0") == 0) { out += '\xB0'; ++i; }
        else out += s[i];
    }
    return out;
}

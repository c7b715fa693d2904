#pragma once
// Reading back the tables and sub-headings of a report chapter from its RTF
// bytes: each table with its header, units and body cells (alignment codes
// and the row style stripped), grouped under the combination sub-heading
// ("Combinazione n° k", "Inviluppo") and the section heading before it.
#include <algorithm>
#include <string>
#include <vector>

#include "report/GeneratoreRelazione.h"
#include "report/OpzFormato.h"

struct TabellaLetta {
    std::vector<std::string> testata, unita;
    std::vector<std::vector<std::string>> righe;
    std::string allineamentiTestata;  // the letter of each header cell's code, '-' for none
    std::string allineamentiCorpo;    // of the first body row
    size_t colonne() const { return testata.size(); }
    // The cells of column k, top to bottom.
    std::vector<std::string> Colonna(size_t k) const {
        std::vector<std::string> v;
        for (const auto& r : righe) v.push_back(k < r.size() ? r[k] : std::string());
        return v;
    }
};

struct BloccoLetto {
    std::string sezione;  // the last level-2 heading text before the block
    std::string titolo;   // "Combinazione n° 1" (Windows-1252 °) or "Inviluppo"
    std::vector<TabellaLetta> tabelle;
};

namespace tabelle_rtf {

inline std::string TestoTitolo(const std::string& rtf, size_t bkmk) {
    size_t a = rtf.find('}', bkmk);
    size_t b = rtf.find("{\\*\\bkmkend", a);
    return rtf.substr(a + 1, b - a - 1);
}

// Cells of one row: the text from the row's "{\sNN" + style code to "}\row".
inline std::vector<std::string> Celle(const std::string& riga, std::string* allineamenti) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (true) {
        size_t fine = riga.find("\\cell", pos);
        if (fine == std::string::npos) break;
        std::string c = riga.substr(pos, fine - pos);
        char a = '-';
        if (c.size() >= 3 && c[0] == '\\' && c[1] == 'q' && std::string("clrj").find(c[2]) != std::string::npos) {
            a = static_cast<char>(c[2] - 'a' + 'A');
            c = c.substr(3);
        }
        if (!c.empty() && c[0] == ' ') c = c.substr(1);
        if (allineamenti) *allineamenti += a;
        out.push_back(c);
        pos = fine + 5;
    }
    return out;
}

}  // namespace tabelle_rtf

// The blocks of the RTF text from `da` (a byte offset) on. The row style
// codes come from the style set the report was written with.
inline std::vector<BloccoLetto> Blocchi(const std::string& rtf, size_t da = 0, const cOpzFormato& stili = OpzFormato) {
    using namespace tabelle_rtf;
    cOpzFormato s = stili;
    GeneratoreRelazione::BuildStyleCodes(s);
    const std::string prefissi[3] = {"{\\s18" + s.stili[16].codice, "{\\s19" + s.stili[17].codice,
                                     "{\\s20" + s.stili[18].codice};
    std::vector<BloccoLetto> blocchi;
    std::string sezione;
    size_t pos = da;
    const std::string marcaTitolo = "{\\*\\bkmkstart _Toc";
    const std::string marcaSotto = "\\par {\\ul ";
    while (pos < rtf.size()) {
        size_t t = rtf.find(marcaTitolo, pos);
        size_t u = rtf.find(marcaSotto, pos);
        size_t r = std::string::npos;
        int tipo = -1;
        for (int k = 0; k < 3; ++k) {
            size_t q = rtf.find(prefissi[k], pos);
            if (q < r) {
                r = q;
                tipo = k;
            }
        }
        size_t prossimo = std::min({t, u, r});
        if (prossimo == std::string::npos) break;
        if (prossimo == t) {
            // A heading: level 2 uses the style \s4.
            size_t inizio = rtf.rfind("{\\s", t);
            std::string testo = TestoTitolo(rtf, t);
            if (inizio != std::string::npos && rtf.compare(inizio, 4, "{\\s4") == 0) sezione = testo;
            pos = t + marcaTitolo.size();
        } else if (prossimo == u) {
            size_t a = u + marcaSotto.size();
            size_t b = rtf.find('}', a);
            std::string titolo = rtf.substr(a, b - a);
            while (!titolo.empty() && titolo.back() == ' ') titolo.pop_back();
            blocchi.push_back({sezione, titolo, {}});
            pos = b;
        } else {
            size_t a = r + prefissi[tipo].size();
            size_t b = rtf.find("}\\row", a);
            if (blocchi.empty()) blocchi.push_back({sezione, "", {}});
            auto& tabelle = blocchi.back().tabelle;
            std::string riga = rtf.substr(a, b - a);
            if (tipo == 0) {
                tabelle.emplace_back();
                tabelle.back().testata = Celle(riga, &tabelle.back().allineamentiTestata);
            } else if (!tabelle.empty()) {
                if (tipo == 1) tabelle.back().unita = Celle(riga, nullptr);
                else {
                    std::string* al = tabelle.back().righe.empty() ? &tabelle.back().allineamentiCorpo : nullptr;
                    tabelle.back().righe.push_back(Celle(riga, al));
                }
            }
            pos = b;
        }
    }
    return blocchi;
}

// The header of a table as one "#"-joined text.
inline std::string Testata(const TabellaLetta& t) {
    std::string s;
    for (size_t i = 0; i < t.testata.size(); ++i) s += (i ? "#" : "") + t.testata[i];
    return s;
}

#pragma once
// Reports of the result-project fixtures written into the test folder, with
// the headings they hold and their bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "model/Project.h"
#include "report/RelazionePalo.h"
#include "report/RelazioneSup.h"
#include "support/ResultFixtures.h"

struct Titolo {
    std::string testo;
    int livello = 0;
    bool operator==(const Titolo&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Titolo& t) {
    return os << "(" << t.livello << ") " << t.testo;
}

struct Generata {
    RisultatoRelazione esito;
    std::vector<Titolo> titoli;
    std::string rtf;  // the bytes of the file
};

template <typename W>
Generata Genera(Progetto& p, const std::filesystem::path& path, bool english = false) {
    Generata g;
    bool ok = false;
    W rel(ok, path.string(), "ZORQ", english, p);
    EXPECT_TRUE(ok);
    if (!ok) return g;
    g.esito = rel.Write();
    for (size_t i = 0; i < rel.headingTexts.size(); ++i)
        g.titoli.push_back({rel.headingTexts[i], rel.headingLevels[static_cast<int>(i)]});
    g.rtf = ReadFileText(path);
    return g;
}

// The headings `attesi` stand in the report in this order (others may stand
// between them).
inline ::testing::AssertionResult InOrdine(const std::vector<Titolo>& titoli, const std::vector<Titolo>& attesi) {
    size_t j = 0;
    for (const Titolo& t : titoli)
        if (j < attesi.size() && t == attesi[j]) ++j;
    if (j == attesi.size()) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure() << "manca o fuori posto: " << attesi[j] << "\ntitoli:";
    for (const Titolo& t : titoli) r << "\n  " << t;
    return r;
}

inline bool HaTitolo(const std::vector<Titolo>& titoli, const std::string& testo) {
    for (const Titolo& t : titoli)
        if (t.testo == testo) return true;
    return false;
}

// The chapter headings (level 0) in order.
inline std::vector<std::string> Capitoli(const std::vector<Titolo>& titoli) {
    std::vector<std::string> v;
    for (const Titolo& t : titoli)
        if (t.livello == 0) v.push_back(t.testo);
    return v;
}

// Every switch on: the pile result options as the report dialog sets them.
inline void TuttoAcceso(cRelPalo& r) {
    r.flag.fill(1);
    r.opzioniRisultati = {0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1};
}
inline void TuttoAcceso(Progetto& p, cRelFond& r) {
    for (size_t f = cRelFond::datiGenerali; f <= cRelFond::risultatiAbachi; ++f) r.flag[f] = 1;
    r.flag[cRelFond::dichiarazioni] = r.flag[cRelFond::opzioniCalcolo] = r.flag[cRelFond::soloCombSLUSLE] = 1;
    p.opzAbachi.calcola = 1;
}
// Every chapter switch off (the stress tables keep no rows).
inline void TuttoSpento(cRelPalo& r) { r.flag.fill(0); }
inline void TuttoSpento(cRelFond& r) { r.flag.fill(0); }

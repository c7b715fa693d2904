#pragma once
// One chapter of a report on its own: the bytes a chapter writer puts between
// the document frame and the closing "\par}", and the rows of the tables in
// them as cell texts. The display units and the decimal separator the tests
// change are put back after each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "model/Project.h"
#include "report/RelazionePalo.h"
#include "report/RelazioneSup.h"
#include "support/FakeSinks.h"

// A new project of foundation mode `modo` with its defaults.
inline std::unique_ptr<Progetto> NuovoProgetto(int modo = MODO_PALO) {
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, modo, 1);
    return p;
}

// A table row as the file holds it: its stylesheet number (18 header, 19
// units, 20 body) and its cell texts.
struct RigaTabella {
    int stile = 0;
    std::vector<std::string> celle;
};

// The rows of every table in `rtf`, in order.
inline std::vector<RigaTabella> RigheTabelle(const std::string& rtf) {
    std::vector<RigaTabella> righe;
    const std::string inizio = "\\intbl\\adjustright{\\s";
    for (size_t a = rtf.find(inizio); a != std::string::npos; a = rtf.find(inizio, a + 1)) {
        const size_t fine = rtf.find("}\\row", a);
        if (fine == std::string::npos) break;
        RigaTabella r;
        const size_t s = a + inizio.size();
        r.stile = std::stoi(rtf.substr(s, 2));
        std::string corpo = rtf.substr(s, fine - s);
        // Each cell: the alignment control, one blank, the text, "\cell".
        for (size_t c = 0; c < corpo.size();) {
            const size_t e = corpo.find("\\cell", c);
            if (e == std::string::npos) break;
            std::string pezzo = corpo.substr(c, e - c);
            const size_t blank = pezzo.find(' ');
            r.celle.push_back(blank == std::string::npos ? std::string() : pezzo.substr(blank + 1));
            c = e + 5;
        }
        righe.push_back(r);
    }
    return righe;
}

// The body rows only (style 20).
inline std::vector<std::vector<std::string>> Corpo(const std::vector<RigaTabella>& righe) {
    std::vector<std::vector<std::string>> v;
    for (const RigaTabella& r : righe)
        if (r.stile == 20) v.push_back(r.celle);
    return v;
}

// The bytes between `from` (included) and `to` (excluded); "(manca ...)" when
// either is missing.
inline std::string Tra(const std::string& s, const std::string& from, const std::string& to) {
    const size_t a = s.find(from);
    if (a == std::string::npos) return "(manca " + from + ")";
    const size_t b = s.find(to, a + from.size());
    if (b == std::string::npos) return "(manca " + to + ")";
    return s.substr(a, b - a);
}

inline bool Contiene(const std::string& s, const std::string& what) { return s.find(what) != std::string::npos; }

class CapitoloTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        unita_ = DisplayUnitIndex;
        separatore_ = DecimalSeparator();
        DisplayUnitIndex = DefaultDisplayUnits;
        SetDecimalSeparator(",");
    }
    void TearDown() override {
        DisplayUnitIndex = unita_;
        SetDecimalSeparator(separatore_);
        EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
        ReportTest::TearDown();
    }

    // What `scrivi` writes into a report W of project p.
    template <typename W>
    std::string Capitolo(Progetto& p, bool english, const std::function<void(W&)>& scrivi) {
        const auto path = dir / "capitolo.rtf";
        std::string cornice;
        {
            bool ok = false;
            W vuota(ok, path.string(), "ZORQ", english, p);
            EXPECT_TRUE(ok);
            vuota.Finish();
            cornice = ReadBytes(path);
        }
        bool ok = false;
        W rel(ok, path.string(), "ZORQ", english, p);
        EXPECT_TRUE(ok);
        scrivi(rel);
        rel.Finish();
        const std::string tutto = ReadBytes(path);
        const size_t testa = cornice.size() - 5;  // the frame, without its closing "\par}"
        if (tutto.size() < cornice.size() || tutto.compare(0, testa, cornice, 0, testa) != 0) return "(cornice?)";
        return tutto.substr(testa, tutto.size() - cornice.size());
    }
    std::string Palo(Progetto& p, bool english, const std::function<void(RelazionePaloZORQ&)>& scrivi) {
        return Capitolo<RelazionePaloZORQ>(p, english, scrivi);
    }
    std::string Sup(Progetto& p, bool english, const std::function<void(RelazioneZORQ&)>& scrivi) {
        return Capitolo<RelazioneZORQ>(p, english, scrivi);
    }

    ScriptedMessageSink messages;

private:
    DisplayUnitArray unita_{};
    std::string separatore_;
};

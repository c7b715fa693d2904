// The piles' results in the data file: a pile's stored number names it in
// the windows, the drawings and the error list, and is read only within the
// piles the file holds; a size of any pile outside what its windows take
// drops the results.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/DataFile.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "support/DataFileState.h"
#include "support/FakeSinks.h"
#include "support/PileCheckFixtures.h"

namespace {

class PileResultsFileTest : public DataFileStateTest {};

std::string Testo(const std::vector<int32_t>& v) {
    std::string t;
    for (int32_t n : v) t += (t.empty() ? "" : ", ") + std::to_string(n);
    return t;
}

}  // namespace

// Three piles with results, stored with the numbers of each case: numbers
// from 0 and from 1 up to the count are read as stored; a number below 0 or
// beyond the count drops every pile's results with the reader's message,
// and the data stay.
TEST_F(PileResultsFileTest, APileNumberBeyondThePilesTheFileHoldsIsNotRead) {
    struct Caso {
        std::vector<int32_t> numeri;
        bool letti;
    };
    const Caso casi[] = {
        {{0, 1, 2}, true},  // from 0
        {{1, 2, 3}, true},  // from 1, up to the count
        {{0, 1, 4}, false},  // past the count
        {{4, 1, 2}, false},
        {{0, 1, INT_MAX}, false},
        {{INT_MAX, 1, 2}, false},
        {{0, -1, 2}, false},
        {{0, 1, INT_MIN}, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(Testo(c.numeri));
        OpzioniVerifichePalo o;
        o.nPali = 3;
        auto p = ProgettoVerifichePaloFixture(o);
        ASSERT_EQ(p->risultati.pali.size(), 3u);
        for (size_t i = 0; i < 3; ++i) p->risultati.pali[i]->numero = c.numeri[i];
        const std::vector<uint8_t> dati = ScriviSezioni(*p, ErroriAnalisi(), DisplayUnitIndex);
        ScriptedMessageSink msg;
        Progetto letto;
        ASSERT_EQ(LeggiDatiDaMemoria(letto, dati.data(), dati.size(), 0), 1) << msg.Texts();
        EXPECT_EQ(letto.datiProgetto.nPali, 3);
        if (!c.letti) {
            EXPECT_TRUE(letto.risultati.pali.empty());
            EXPECT_EQ(letto.risultati.nPaliLetti, 0);
            EXPECT_EQ(letto.datiProgetto.analisiEseguita, 0);
            EXPECT_TRUE(msg.Saw("Lettura risultati fallita.")) << msg.Texts();
            continue;
        }
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
        EXPECT_EQ(letto.datiProgetto.analisiEseguita, 1);
        ASSERT_EQ(letto.risultati.pali.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(letto.risultati.pali[i]->numero, c.numeri[i]) << i;
    }
}

// The lower stretch of the last pile alone holds a size no pile window
// takes: every pile's results go with the reader's message; the sound file
// is read.
TEST_F(PileResultsFileTest, ALowerStretchOutOfRangeInTheLastPileAloneDropsTheResults) {
    struct Caso {
        const char* nome;
        std::function<void(ARMATURA_PALO&)> danneggia;
        bool letti = false;
    };
    const Caso casi[] = {
        {"sano", [](ARMATURA_PALO&) {}, true},
        {"ferri senza diametro", [](ARMATURA_PALO& a) { a.diametroFerriInf = 0; }},
        {"ferri di 1 m", [](ARMATURA_PALO& a) { a.diametroFerriInf = 1000; }},
        {"passo delle staffe negativo", [](ARMATURA_PALO& a) { a.passoStaffeInf = -20; }},
        {"staffe non numeriche", [](ARMATURA_PALO& a) { a.diametroStaffeInf = std::nan(""); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        OpzioniVerifichePalo o;
        o.nPali = 3;
        o.quotaCambio = 6;
        auto p = ProgettoVerifichePaloFixture(o);
        c.danneggia(p->risultati.pali.back()->armatura);
        const std::vector<uint8_t> dati = ScriviSezioni(*p, ErroriAnalisi(), DisplayUnitIndex);
        ScriptedMessageSink msg;
        Progetto letto;
        ASSERT_EQ(LeggiDatiDaMemoria(letto, dati.data(), dati.size(), 0), 1) << msg.Texts();
        EXPECT_EQ(letto.risultati.pali.size(), c.letti ? 3u : 0u);
        EXPECT_EQ(letto.datiProgetto.analisiEseguita, c.letti ? 1 : 0);
        EXPECT_EQ(msg.Saw("Lettura risultati fallita."), !c.letti) << msg.Texts();
    }
}

// The report of a project whose stored counts are at the ends of an int32:
// each count of a saved project of every foundation mode is set to INT_MAX,
// to -1 and to INT_MIN in the data file's bytes; the file is opened again
// (refused with a message that says why, or read) and, when it is read,
// "Genera relazione"
// writes the report of its mode with every chapter on. Each case runs in a
// child process whose memory may grow by a bounded amount and whose
// processor time is guarded far above what the report needs: a count that
// costs more than what the project holds ends the child there (or, under
// AddressSanitizer, meets the test's own time limit).
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <memory>
#include <vector>

#include "ReportFixture.h"
#include "compute/Tensione.h"
#include "model/DataFile.h"
#include "model/Project.h"
#include "report/GeneraRelazione.h"
#include "support/FakeSinks.h"
#include "support/MemoryLimit.h"
#include "support/Refusals.h"
#include "support/StoredCounts.h"

namespace {

class RelazioneConteggiTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        SetCreaTensione(&CreaTensione);
        testata_ = TestataDati();
        formato_ = FormatoFileDati();
        unita_ = DisplayUnitIndex;
    }
    void TearDown() override {
        SetCreaTensione(nullptr);
        TestataDati() = testata_;
        FormatoFileDati() = formato_;
        DisplayUnitIndex = unita_;
        ReportTest::TearDown();
    }

    // The bytes opened and, when read, the report written, in a child with
    // bounded memory and processor time: true when that ended well (refused
    // with one message that says why, or read and the report written);
    // `letto` tells whether the project was read, `messaggi` what the user
    // read.
    bool Prova(const std::vector<uint8_t>& dati, bool& letto, std::string& messaggi) {
        const std::filesystem::path segno = dir / "letto";
        const std::filesystem::path testi = dir / "messaggi";
        std::filesystem::remove(segno);
        std::filesystem::remove(testi);
        const std::filesystem::path cartella = dir / "progetto";
        const int esito = ConMemoriaLimitata(
            size_t{1} << 30,
            [&] {
                ScriptedMessageSink sink;
                Progetto p;
                if (LeggiDatiDaMemoria(p, dati.data(), dati.size(), 0) != 1) {
                    std::ofstream(testi) << sink.Texts();
                    return sink.asked.size() == 1 && RifiutoConMotivo(sink.asked[0].text);
                }
                std::ofstream(segno) << "1";
                return GeneraRelazione(p, cartella.string(), false).esito == EsitoRelazione::Scritta;
            },
            5);
        letto = std::filesystem::exists(segno);
        std::ifstream in(testi);
        messaggi.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return esito == 0;
    }

    TESTATA_DATI testata_;
    int formato_ = 0;
    DisplayUnitArray unita_{};
};

}  // namespace

// Every stored count of every mode at the ends of an int32: the project is
// refused with a message that says why or read, and its report is written
// within the memory and the time of the project it holds.
TEST_F(RelazioneConteggiTest, EveryStoredCountAtTheEndsOfAnInt32EndsItsReport) {
    for (const ProgettoConteggi& m : ProgettiConteggi()) {
        SCOPED_TRACE(m.nome);
        std::unique_ptr<Progetto> p = m.crea();
        ErroriAnalisi().ClearErrori();
        std::vector<ConteggioSalvato> conteggi = ConteggiGenerali(*p);
        for (ConteggioSalvato& c : ConteggiRecord(*p)) conteggi.push_back(c);

        // The project as saved opens and gives its report.
        bool letto = false;
        std::string messaggi;
        EXPECT_TRUE(Prova(ScriviSezioni(*p, ErroriAnalisi(), DisplayUnitIndex), letto, messaggi)) << messaggi;
        EXPECT_TRUE(letto);

        int letti = 0;
        for (const ConteggioSalvato& c : conteggi) {
            for (int32_t v : {INT_MAX, -1, INT_MIN}) {
                const std::vector<uint8_t> dati = DatiConConteggio(*p, c, v);
                if (dati.empty()) break;
                EXPECT_TRUE(Prova(dati, letto, messaggi)) << c.nome << " = " << v << ": " << messaggi;
                letti += letto ? 1 : 0;
            }
        }
        // Some are read: the counts the project does not rely on in its mode.
        EXPECT_GT(letti, 0);
    }
}

// The refusal of a section the reader could not read: the innermost section
// named, a refusal that has its words kept as it is, memory that could not
// be had said as such; a name stored in the file quoted on one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "model/DataFile.h"
#include "model/DataFileReasons.h"
#include "support/DataFileState.h"
#include "support/FakeSinks.h"
#include "support/FullProject.h"

namespace {

// The words of what `leggi` throws when read as the section "Terreni"
// inside the section "Stratigrafia"; "nessuna eccezione" when it throws
// nothing, "altra: <what>" for an exception that is no refusal.
std::string Rifiuto(const std::function<void()>& leggi) {
    try {
        LeggiSezione(NomeRecord("Stratigrafia"), [&] { LeggiSezione(NomeRecord("Terreno", 2), leggi); });
    } catch (const CodiceNonValido& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("altra: ") + e.what();
    }
    return "nessuna eccezione";
}

}  // namespace

TEST(DataFileReasonsTest, ASectionThatCannotBeReadIsNamedWithItsReason) {
    struct Caso {
        const char* nome;
        std::function<void()> leggi;
        const char* atteso;
    };
    const Caso casi[] = {
        {"letto", [] {}, "nessuna eccezione"},
        {"file finito",
         [] {
             BinaryReader r(nullptr, 0);
             r.ReadInt32();
         },
         "File dati non valido!!\nTerreno 2: il file finisce prima della fine di questi dati."},
        {"rifiuto con le sue parole", [] { throw CodiceNonValido("File dati non valido!!\nLe sue parole."); },
         "File dati non valido!!\nLe sue parole."},
        {"memoria", [] { throw std::bad_alloc(); },
         "File dati non valido!!\nTerreno 2: memoria insufficiente per leggere questi dati."},
        {"dimensione", [] { throw std::length_error("vector"); },
         "File dati non valido!!\nTerreno 2: memoria insufficiente per leggere questi dati."},
        {"altra eccezione", [] { throw std::logic_error("errore del programma"); }, "altra: errore del programma"},
    };
    for (const Caso& c : casi) EXPECT_EQ(Rifiuto(c.leggi), c.atteso) << c.nome;
}

// A count read from a list that the rest of the bytes cannot hold, and a
// count of the general record checked against what follows it.
TEST(DataFileReasonsTest, CountsBeyondTheRestOfTheFileSayWhatItHolds) {
    const std::vector<uint8_t> dati = {2, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // a count of 2, then 9 bytes
    BinaryReader r(dati);
    EXPECT_EQ(Rifiuto([&] { r.ReadCount(8, "numero di righe"); }),
              "File dati non valido!!\nTerreno 2: numero di righe = 2 fuori dai limiti ammessi [0..1], quanti ne "
              "può contenere il resto del file.");
    const struct {
        int32_t n;
        size_t minimo;
        const char* atteso;  // null: taken
    } casi[] = {
        {0, 8, nullptr},
        {1, 9, nullptr},
        {2, 4, nullptr},
        {3, 4, "File dati non valido!!\nProgetto: Numero di fondazioni = 3 fuori dai limiti ammessi [0..2], quanti ne "
               "può contenere il resto del file."},
        {-1, 4, "File dati non valido!!\nProgetto: Numero di fondazioni = -1 fuori dai limiti ammessi [0..2], "
                "quanti ne può contenere il resto del file."},
    };
    for (const auto& c : casi) {
        BinaryReader resto(dati);
        resto.Skip(4);
        try {
            EXPECT_EQ(ConteggioAmmesso(c.n, resto, c.minimo, "Progetto", "Numero di fondazioni"), c.n);
            EXPECT_EQ(c.atteso, nullptr) << c.n;
        } catch (const CodiceNonValido& e) {
            EXPECT_STREQ(e.what(), c.atteso ? c.atteso : "") << c.n;
        }
    }
}

class DataFileReasonsReadTest : public DataFileStateTest {};

// A name holds whatever bytes the file gives it: a refusal that quotes it is
// still the heading and one line of reason, the name's control characters
// written as escapes, whichever record the name belongs to.
TEST_F(DataFileReasonsReadTest, AStoredNameIsQuotedOnOneLine) {
    std::string ritorni;
    for (int i = 0; i < 64; ++i) ritorni += "\\r";
    struct Caso {
        const char* nome;
        int modo;
        std::function<void(Progetto&)> danneggia;
        std::string inizio;  // of the reason
    };
    const Caso casi[] = {
        {"terreno", MODO_SUPERFICIALI,
         [](Progetto& p) {
             p.terreni[1].nome.SetRaw("Limo\r\nsabbioso\a");
             p.terreni[1].peso = -1;
         },
         "Terreno 2 \"Limo\\r\\nsabbioso\\x07\": "},
        // A whole field of carriage returns, with no NUL after them.
        {"fondazione", MODO_SUPERFICIALI,
         [](Progetto& p) {
             p.fondazioni[0].nome.bytes.fill('\r');
             p.fondazioni[0].B = -1;
         },
         "Fondazione 1 \"" + ritorni + "\": "},
        {"condizione di carico", MODO_SUPERFICIALI,
         [](Progetto& p) {
             p.condizioni[0].nome.SetRaw("Neve\v\x7F");
             p.condizioni[0].tipo = 9;
         },
         "Condizione di carico 1 \"Neve\\x0B\\x7F\": Tipo = 9 fuori dai codici ammessi ["},
        {"acciaio", MODO_PALO,
         [](Progetto& p) {
             TIPOMETALLO& a = p.acciai.tabelle[0][2];
             a.nome.SetRaw("B450C\b\t");
             a.resistenza1 = -5;
         },
         "Acciaio per armature, riga 3 \"B450C\\x08\\t\": "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Progetto p;
        ProgettoCompleto(p, c.modo);
        c.danneggia(p);
        const std::vector<uint8_t> dati = ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);
        ScriptedMessageSink msg;
        Progetto letto;
        EXPECT_EQ(LeggiDatiDaMemoria(letto, dati.data(), dati.size(), 0), 0);
        ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
        const std::string& testo = msg.asked[0].text;
        EXPECT_EQ(testo.rfind("File dati non valido!!\n" + c.inizio, 0), 0u) << testo;
        EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 1) << testo;
        EXPECT_TRUE(std::none_of(testo.begin(), testo.end(), [](char k) {
            const auto b = static_cast<unsigned char>(k);
            return (b < 0x20 && b != '\n') || b == 0x7F;
        })) << testo;
    }
}

// A text read from a file, as a message quotes it: on one line, every
// control character written as a plain-ASCII escape, the rest as it is.
#include <gtest/gtest.h>

#include <string>

#include "core/Cp1252.h"

TEST(TestoSuUnaRiga, ControlCharactersAreEscapedAndTheRestKept) {
    const struct {
        const char* nome;
        std::string testo, atteso;
    } casi[] = {
        {"testo semplice", "Limo sabbioso", "Limo sabbioso"},
        {"accenti e simboli", "Argilla è più € 5°", "Argilla è più € 5°"},
        {"a capo", "Limo\r\nsabbioso", "Limo\\r\\nsabbioso"},
        {"tabulazione", "A\tB", "A\\tB"},
        {"campanello, ritorno, tab. verticale", "\a\b\v\f", "\\x07\\x08\\x0B\\x0C"},
        {"escape e unità", std::string("\x1B[2J\x1F", 5), "\\x1B[2J\\x1F"},
        {"DEL", "Plinto\x7F", "Plinto\\x7F"},
        {"NUL in mezzo", std::string("A\0B", 3), "A\\x00B"},
        {"controllo C1", "A\xC2\x85" "B", "A\\u0085B"},
        {"separatori di riga e di paragrafo", "A\xE2\x80\xA8" "B\xE2\x80\xA9", "A\\u2028B\\u2029"},
        // A byte that is no UTF-8 is read as Windows-1252: the result is UTF-8.
        {"byte non UTF-8", "Citt\xE0", "Città"},
        {"barra rovescia lasciata", "C:\\dati", "C:\\dati"},
        {"vuoto", "", ""},
    };
    for (const auto& c : casi) {
        const std::string riga = TestoSuUnaRiga(c.testo);
        EXPECT_EQ(riga, c.atteso) << c.nome;
        for (unsigned char b : riga) EXPECT_TRUE(b >= 0x20 && b != 0x7F) << c.nome;
    }
}

// The 64 carriage returns of a whole name field give one line.
TEST(TestoSuUnaRiga, ANameOfCarriageReturnsIsOneLine) {
    std::string atteso;
    for (int i = 0; i < 64; ++i) atteso += "\\r";
    EXPECT_EQ(TestoSuUnaRiga(Cp1252ToUtf8(std::string(64, '\r'))), atteso);
}

/*
 * Checks the text of a refused data file against three shapes: the general heading-plus-reason
 * form, the refusal of a file cut short, and the refusal of an out-of-range stored count. Each
 * check returns a gtest AssertionResult that quotes the whole text on failure. The two specific
 * checks build on the general one, the shared heading and the suffix test.
 */
#include "support/Refusals.h"

#include <cstdint>

namespace {

const std::string Titolo = "File dati non valido!!\n";

bool FinisceCon(const std::string& s, const std::string& coda) {
    return s.size() >= coda.size() && s.compare(s.size() - coda.size(), coda.size(), coda) == 0;
}

}  // namespace

::testing::AssertionResult RifiutoConMotivo(const std::string& testo) {
    // rfind from position 0 can only match at the very start, so this is a prefix test.
    if (testo.rfind(Titolo, 0) != 0) return ::testing::AssertionFailure() << "no heading: " << testo;
    // At least two characters must follow the heading: one for the reason and one for its closing
    // full stop.
    if (testo.size() < Titolo.size() + 2 || testo.back() != '.')
        return ::testing::AssertionFailure() << "no reason: " << testo;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult RifiutoDiUnTaglio(const std::string& testo) {
    // The general check is run again only to hand back its own failure message.
    if (!RifiutoConMotivo(testo)) return RifiutoConMotivo(testo);
    const std::string motivo = testo.substr(Titolo.size());
    const size_t record = motivo.find(": ");
    // The record name comes before the first ": ". It must not be empty, and the reason after the
    // heading must fit on one line.
    if (record == 0 || record == std::string::npos || motivo.find('\n') != std::string::npos)
        return ::testing::AssertionFailure() << "no record: " << testo;
    if (!FinisceCon(motivo, ": il file finisce prima della fine di questi dati.") &&
        !FinisceCon(motivo, "], quanti ne può contenere il resto del file."))
        return ::testing::AssertionFailure() << "not the reason of a cut: " << testo;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult RifiutoDiUnConteggio(const std::string& testo, const std::string& campo, int64_t valore,
                                                int64_t salvato, size_t dimensione) {
    const std::string inizio = Titolo + campo + " = " + std::to_string(valore) + " fuori dai limiti ammessi [0..";
    const std::string coda = "], quanti ne può contenere il resto del file.";
    if (testo.rfind(inizio, 0) != 0 || !FinisceCon(testo, coda) || testo.size() <= inizio.size() + coda.size())
        return ::testing::AssertionFailure() << "not the refusal of " << campo << " = " << valore << ": " << testo;
    // The size check just above guarantees at least one character here, so stoll never sees an
    // empty string.
    const std::string numero = testo.substr(inizio.size(), testo.size() - inizio.size() - coda.size());
    // Only plain digits, at most ten of them, so stoll cannot throw or overflow an int64_t.
    if (numero.find_first_not_of("0123456789") != std::string::npos || numero.size() > 10)
        return ::testing::AssertionFailure() << "no largest count: " << testo;
    const int64_t massimo = std::stoll(numero);
    // For example, with a saved count of 2 and a 500-byte file, a largest count from 2 to 499
    // passes, while 1 or 500 fails.
    if (massimo < salvato || massimo >= static_cast<int64_t>(dimensione))
        return ::testing::AssertionFailure() << "the largest count " << massimo << " is not between the count saved ("
                                             << salvato << ") and the size of the file (" << dimensione
                                             << "): " << testo;
    return ::testing::AssertionSuccess();
}

#pragma once
// The words of a refused data file, as the tests check them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

// A refusal that says why: the heading "File dati non valido!!" and, on the
// lines after it, a reason that ends with a full stop.
::testing::AssertionResult RifiutoConMotivo(const std::string& testo);

// The refusal of a file cut short: the heading, then what the reader was
// reading when the bytes ran out, "<record>: ", and why: the file ends
// before it ("il file finisce prima della fine di questi dati.") or a count
// read there is more than the rest of the file holds ("..., quanti ne può
// contenere il resto del file.").
::testing::AssertionResult RifiutoDiUnTaglio(const std::string& testo);

// The refusal of a count the file stores: "File dati non valido!!\n<campo> =
// <valore> fuori dai limiti ammessi [0..<massimo>], quanti ne può contenere
// il resto del file.", `campo` with its record ("Progetto: Numero di
// fondazioni"), and <massimo>, what the rest of the file can hold, at least
// the count `salvato` the file was written with and less than its
// `dimensione` bytes.
::testing::AssertionResult RifiutoDiUnConteggio(const std::string& testo, const std::string& campo, int64_t valore,
                                                int64_t salvato, size_t dimensione);

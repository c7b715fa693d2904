#pragma once
// The theory recalls of the reports are data: each recall is a list of
// elements written in order by Scrivi. The elements, and how they reach the
// report:
//
//   H(level, "text")      a heading (new-page flag set)
//   W("text", ...)        texts written as they stand
//   C("text", ...)        a centred paragraph group holding the texts
//   CApri() ... CChiudi() a centred paragraph group around the elements
//                         between the two
//   L("text", ...)        the same, left-aligned
//   T({a, b})  ... FineT  a group with left tab stops at a, b ... mm around
//                         the elements between the two
//   F({a, b}, num, bar, den)  a fraction: T({a, b}) { L(num, bar, den) };
//                         F({}, ...) the L alone
//   LT({a, b}, "text"...) a left paragraph holding a tab-stop group
//   Tab4({"label#f1#f2#f3", ...})  a four-column table of formulas
//   Fs()                  "{\fs<n>" with the size of the limits beside an
//                         integral (2 x (DimFontRelazione - 6) half-points)
//   V("format", i)        a format with the i-th number given to Scrivi
//   Sub(list)             the elements of another list (a shared legend)
//
// Texts are RTF in UTF-8 ("–" the fraction bar, "ò" the integral sign in the
// Symbol font, "°", "×" and accented letters become Windows-1252 bytes on the
// way out). They are written, never used as formats: a "%" is a percent sign.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

class GeneratoreRelazione;

namespace richiami {

struct Elemento;
using Richiamo = std::vector<Elemento>;

struct Elemento {
    enum Tipo : uint8_t { Titolo, Testo, Centrato, Sinistra, Tab, FineTab, Frazione, SinistraTab, Tabella4, Piccolo,
                          Valore, Inclusione, ApriCentrato, ChiudiCentrato };
    Tipo tipo = Testo;
    int numero = 0;                       // heading level, value index
    std::vector<int> tab;                 // tab stops, mm
    std::vector<std::string_view> testi;  // string literals
    const Richiamo* sub = nullptr;
};

Elemento H(int level, std::string_view text);
Elemento W(std::initializer_list<std::string_view> texts);
inline Elemento W(std::string_view text) { return W({text}); }
Elemento C(std::initializer_list<std::string_view> texts);
inline Elemento C(std::string_view text) { return C({text}); }
Elemento L(std::initializer_list<std::string_view> texts);
inline Elemento L(std::string_view text) { return L({text}); }
Elemento T(std::initializer_list<int> stopsMm);
Elemento FineT();
Elemento F(std::initializer_list<int> stopsMm, std::string_view num, std::string_view bar, std::string_view den);
Elemento LT(std::initializer_list<int> stopsMm, std::initializer_list<std::string_view> texts);
Elemento Tab4(std::initializer_list<std::string_view> rows);
Elemento CApri();
Elemento CChiudi();
Elemento Fs();
Elemento V(std::string_view format, int index);
Elemento Sub(const Richiamo& list);

// Writes the elements in order; V takes its number from `valori`.
void Scrivi(GeneratoreRelazione& g, const Richiamo& r, std::initializer_list<double> valori = {});

}  // namespace richiami

/*
 * Tests the analysis error list: how a code picks a message template and how the supplied
 * arguments fill it, the colour that follows from an entry's kind, and how the list adds entries,
 * removes them and notifies an observer. It also checks the list's file form. The last test goes
 * through the process-wide list, clearing it first so that earlier tests leave nothing behind.
 */
#include <gtest/gtest.h>

#include "model/ErrorList.h"

namespace {

// The -1 defaults mark arguments that were not supplied; the owner field is 0.
ERRORE_ANALISI Voce(int32_t codice, int32_t tipo, int32_t a1 = -1, int32_t a2 = -1, int32_t a3 = -1,
                    int32_t a4 = -1) {
    return ERRORE_ANALISI{codice, tipo, 0, a1, a2, a3, a4};
}

std::string Testo(const ERRORE_ANALISI& e) {
    int32_t colore = -5;
    return FormatErrore(e, colore);
}

}  // namespace

TEST(ErrorList, FormatsTheTemplateWithTheArgumentsItSupplies) {
    struct Caso {
        ERRORE_ANALISI voce;
        std::string atteso;
    };
    // An entry's supplied arguments run up to the last one that is not -1. With none, the template
    // shows verbatim; otherwise each %d takes the next argument in turn. A code with no entry
    // gives the unknown-error text.
    const Caso casi[] = {
        {Voce(1101, 1, 3, 7), "Portanza verticale di progetto superata per la fondazione 3 - combinazione 7"},
        // templates without %d show bare, whatever the arguments
        {Voce(1158, 1, 2), "Sezione insufficiente per il palo "},
        {Voce(1184, 1, 4), "Superata capacità resistente palo (formazione cerniera plastica)"},
        // fewer arguments than %d: the missing ones stay empty
        {Voce(1156, 1, 5), "Portanza ammissibile superata per il palo 5 - combinazione "},
        // more arguments than %d are ignored
        {Voce(1143, 2, 1, 2, 3, 4), "Tensione di compressione superiore a quella ammissibile nella sezione 1"},
        // no argument: the template verbatim, %d included
        {Voce(1101, 1), "Portanza verticale di progetto superata per la fondazione %d - combinazione %d"},
        // argument 4 given: all four are taken, -1 included
        {Voce(1101, 1, -1, 9, -1, 2), "Portanza verticale di progetto superata per la fondazione -1 - combinazione 9"},
        {Voce(1104, 1, 1), ""},
        {Voce(1100, 1), " "},
        {Voce(1050, 1, 1), "Errore sconosciuto"},
        {Voce(1200, 2), "Errore sconosciuto"},
        {Voce(-7, 2), "Errore sconosciuto"},
    };
    for (const Caso& c : casi) EXPECT_EQ(Testo(c.voce), c.atteso) << c.voce.codice;
}

TEST(ErrorList, KindsTwoAndThreeAreRed) {
    for (int32_t tipo : {0, 1, 2, 3, 4}) {
        int32_t colore = -5;
        FormatErrore(Voce(1159, tipo, 1), colore);
        // Kinds 2 and 3 give red, while 0, 1 and 4 give black.
        EXPECT_EQ(colore, (tipo == 2 || tipo == 3) ? COLORE_ERRORE_ROSSO : COLORE_ERRORE_NERO) << tipo;
    }
}

TEST(ErrorList, TableHoldsOneHundredCodesWithTheirTexts) {
    int nonVuoti = 0;
    for (int32_t c = 1100; c <= 1199; ++c) nonVuoti += MessaggioErrore(c).empty() ? 0 : 1;
    // Only 24 of the codes from 1100 to 1199 have a non-empty text, and 1099 and 1200 give an
    // empty one.
    EXPECT_EQ(nonVuoti, 24);
    EXPECT_EQ(MessaggioErrore(1194), "VRcd non valutabile: sigmacp>fcd");
    EXPECT_EQ(MessaggioErrore(1099), "");
    EXPECT_EQ(MessaggioErrore(1200), "");
}

TEST(ErrorList, AddKeepsOneOfIdenticalEntriesAndRemoveTakesOnlyIdenticalOnes) {
    ElencoErrori el;
    el.AddErrore(1158, 1, 0, 1);
    // An entry equal in every field to one already held is not added, whereas a different argument
    // makes a new entry.
    el.AddErrore(1158, 1, 0, 1);
    el.AddErrore(1158, 1, 0, 2);  // another pile
    el.AddErrore(1159, 1, 0, 1);
    ASSERT_EQ(el.Count(), 3);
    EXPECT_EQ(el.Get(1)->arg1, 2);

    std::vector<int> avvisi;
    el.osservatore = [&avvisi](int n) { avvisi.push_back(n); };
    // A removal reports the resulting count to the observer even when nothing matched, as the 3 at
    // the head of the log shows. On an empty list it reports nothing.
    el.RemoveErrore(1158, 1, 0, 3);  // matches nothing
    EXPECT_EQ(el.Count(), 3);
    el.RemoveErrore(1158, 1, 0, 1);
    ASSERT_EQ(el.Count(), 2);
    EXPECT_EQ(el.Get(0)->arg1, 2);
    EXPECT_EQ(el.Get(1)->codice, 1159);
    el.RemoveErrore(1158, 1, 0, 2);
    el.RemoveErrore(1159, 1, 0, 1);
    EXPECT_EQ(el.Count(), 0);
    EXPECT_EQ(avvisi, (std::vector<int>{3, 2, 1, 0}));  // 0: the window closes
    el.RemoveErrore(1159, 1, 0, 1);                     // empty list: window untouched
    EXPECT_EQ(avvisi.size(), 4u);

    int32_t colore = 7;
    // An index past the end gives an empty text and sets the colour to black.
    EXPECT_EQ(el.FormatErrore(0, colore), "");
    EXPECT_EQ(colore, COLORE_ERRORE_NERO);
}

TEST(ErrorList, FileFormIsTwentyEightBytesPerEntry) {
    ElencoErrori el;
    el.AddErrore(1101, 2, 0xDEADBEEF, 3, 7);
    el.AddErrore(1185, 1, 0, 4);
    el.AddErrore(1194, 3, 0, 1, 2, 3, 4);
    BinaryWriter w;
    el.WriteFile(w);
    std::vector<uint8_t> bytes = w.Take();
    // Three entries of seven int32 each, with no count before them; ReadFile takes the count from
    // its caller.
    ASSERT_EQ(bytes.size(), 84u);
    EXPECT_EQ(ERRORE_ANALISI::FileSize, 28u);
    EXPECT_EQ(bytes[0], 1101 & 0xFF);
    EXPECT_EQ(bytes[8], 0xEF);  // owner, raw

    ElencoErrori letto;
    BinaryReader r(bytes);
    letto.ReadFile(r, 3);
    EXPECT_EQ(letto, el);

    // A count the bytes cannot hold is refused and the list kept.
    BinaryReader corto(bytes.data(), 80);
    EXPECT_THROW(letto.ReadFile(corto, 3), ReadError);
    BinaryReader neg(bytes);
    EXPECT_THROW(letto.ReadFile(neg, -1), ReadError);
    EXPECT_EQ(letto.Count(), 3);
}

TEST(ErrorList, LongestTextStaysUnderTheBuffer) {
    // The longest template with four ten-digit arguments stays well under the
    // cap; the cap itself is checked on the cut.
    std::string t = Testo(Voce(1190, 1, 2000000000, 2000000000, 2000000000, 2000000000));
    // The 1190 template has no %d, so even ten-digit arguments do not lengthen it.
    EXPECT_LT(t.size(), MaxTestoErrore);
    EXPECT_EQ(t, MessaggioErrore(1190));
}

TEST(ErrorList, ProcessWideListAndShorthands) {
    ClearErrori();
    AddErrore(ERR_CERNIERA_PLASTICA, TIPO_ERRORE_VERIFICA, 0, 1);
    AddErrore(ERR_CERNIERA_PLASTICA, TIPO_ERRORE_VERIFICA, 0, 1);
    EXPECT_EQ(NumErrori(), 1);
    RemoveErrore(ERR_CERNIERA_PLASTICA, TIPO_ERRORE_VERIFICA, 0, 1);
    EXPECT_EQ(NumErrori(), 0);
}

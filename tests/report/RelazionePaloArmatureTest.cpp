// The reinforcement chapter of the pile report: the method sentence and, pile
// by pile, the bars and stirrups of each stretch or the tube.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RelazioneFixture.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "support/FakeSinks.h"
#include "support/PileCheckFixtures.h"

namespace {

// Fixture for the reinforcement chapter. Every expected string below uses a comma as decimal
// separator because SetUp sets one, and the display units are saved so that a test may change
// them.
class RelazionePaloArmatureTest : public ReportTest {
protected:
    // SetUp copies the whole display unit array into unita before any test changes it (the spacing
    // test sets DU_L1 and DU_L2), then sets the comma separator.
    void SetUp() override {
        ReportTest::SetUp();
        unita = DisplayUnitIndex;
        SetDecimalSeparator(",");
    }
    // Undoes SetUp in reverse order: the separator goes back to empty, the saved display units are
    // restored, and only then does the base fixture's teardown run, so a changed unit cannot carry
    // over into the next test.
    void TearDown() override {
        SetDecimalSeparator("");
        DisplayUnitIndex = unita;
        ReportTest::TearDown();
    }

    // The chapter's text after its heading, up to the end of the document.
    std::string Capitolo(Progetto& p, bool english) {
        // After TuttoSpento only the risultatiArmature flag is set, so the generated file is meant
        // to hold this chapter alone.
        TuttoSpento(p.relPalo);
        p.relPalo.flag[cRelPalo::risultatiArmature] = 1;
        auto g = Genera<RelazionePaloZORQ>(p, dir / "armature.rtf", english);
        // The chapter heading must be the last title written, at level 1, in the language asked
        // for.
        EXPECT_EQ(g.esito.esito, EsitoRelazione::Scritta);
        const std::string titolo = english ? "Reinforcement description" : "Descrizione armature";
        EXPECT_EQ(g.titoli.back(), (Titolo{titolo, 1}));
        const std::string chiusura = "\\par }\\par ";
        // Searching for the heading's closing marker from the title's position skips earlier
        // occurrences of the same marker. The end marker is the last "\\par}" in the file. If
        // either marker is missing the result is an empty string, which then fails the comparison
        // with the expected text.
        size_t a = g.rtf.find(chiusura, g.rtf.find(titolo));
        size_t b = g.rtf.rfind("\\par}");
        if (a == std::string::npos || b == std::string::npos) return {};
        a += chiusura.size();
        return g.rtf.substr(a, b - a);
    }

    // Copy of DisplayUnitIndex, taken in SetUp and written back in TearDown.
    DisplayUnitArray unita{};
};

// Windows-1252 bytes of the Italian sentences.
const std::string MetodoSLU =
    "\\par Il progetto e la verifica delle armature sono stati effettuati con il metodo degli stati limite "
    "ultimi.\\par";
// Unlike MetodoSLU it has no leading "\\par", which matches the chapter text of the
// admissible-stress case with bars.
const std::string MetodoTA =
    "Il progetto e la verifica delle armature sono stati effettuati con il metodo delle tensioni ammissibili.\\par";

// Fills the upper (Sup) stretch: bar count, bar diameter, stirrup diameter and stirrup spacing.
// With no change depth set, this stretch is reported as the whole pile, as the "una tratta" case
// expects.
void Armatura(cWorkPalo& p, int n, double d, double dst, double passo) {
    p.armatura.nFerriSup = n;
    p.armatura.diametroFerriSup = d;
    p.armatura.diametroStaffeSup = dst;
    p.armatura.passoStaffeSup = passo;
}

// Two stretches: from depth `quota` down, n bars of diameter d and stirrups
// of diameter dst every `passo`.
void ArmaturaInferiore(cWorkPalo& p, double quota, int n, double d, double dst, double passo) {
    // The change depth goes in profonditaCambio and the lower stretch in the Inf fields. "due
    // tratte a 6 m" then gets both sentences, the first starting "Nei primi 6,00 [m]".
    p.armatura.profonditaCambio = quota;
    p.armatura.nFerriInf = n;
    p.armatura.diametroFerriInf = d;
    p.armatura.diametroStaffeInf = dst;
    p.armatura.passoStaffeInf = passo;
}

}  // namespace

// Table-driven test: each case builds a fixture from its options, runs prepara on it and compares
// the whole chapter text in one language.
TEST_F(RelazionePaloArmatureTest, SentencesByStretchTubeSectionKindAndMethod) {
    struct Caso {
        const char* nome;
        OpzioniVerifichePalo opzioni;
        std::function<void(Progetto&)> prepara;
        bool english;
        std::string atteso;
    };
    // due gives two piles, so the bar sentence repeats once per pile. tubo gives a tube section on
    // two piles, printed as D = 273,00 and s = 10,00 [mm] although prepara sets nothing. acciaio,
    // a generic section, gets only the verification-method sentence.
    OpzioniVerifichePalo due;
    due.nPali = 2;
    OpzioniVerifichePalo tubo;
    tubo.tipoSezione = SEZIONE_TUBO;
    tubo.nPali = 2;
    OpzioniVerifichePalo acciaio;
    acciaio.tipoSezione = SEZIONE_GENERICA;
    const std::string unaTratta =
        "\\par L'armatura longitudinale \xE8 costituita da 10  {\\f1 f}20 mentre l'armatura trasversale \xE8 "
        "costituita da staffe {\\f1 f}8 / 25 [cm].";
    const std::vector<Caso> casi = {
        {"una tratta", {}, [](Progetto& p) { Armatura(PrimoPalo(p), 10, 20, 8, 25); }, false,
         MetodoSLU + unaTratta + "\\par"},
        {"due tratte a 6 m", {},
         [](Progetto& p) {
             cWorkPalo& q = PrimoPalo(p);
             Armatura(q, 10, 20, 8, 25);
             ArmaturaInferiore(q, 6, 8, 16, 10, 30);
         },
         false,
         MetodoSLU +
             "\\par Nei primi 6,00 [m] l'armatura longitudinale \xE8 costituita da 10  {\\f1 f}20 mentre l'armatura "
             "trasversale \xE8 costituita da staffe {\\f1 f}8 / 25 [cm].\\par A partire dalla quota di 6,00 [m] "
             "l'armatura longitudinale \xE8 costituita da 8  {\\f1 f}16 mentre l'armatura trasversale \xE8 costituita "
             "da staffe {\\f1 f}10 / 30 [cm].\\par"},
        {"quota di cambio negativa", {},
         [](Progetto& p) {
             Armatura(PrimoPalo(p), 10, 20, 8, 25);
             // A negative change depth yields the single-stretch sentence, the same as when no
             // lower stretch is given.
             PrimoPalo(p).armatura.profonditaCambio = -2;
         },
         false, MetodoSLU + unaTratta + "\\par"},
        {"ogni palo", due,
         [](Progetto& p) {
             // Every pile in the results gets the same bars, so unaTratta appears once per pile.
             for (auto& q : p.risultati.pali) Armatura(*q, 10, 20, 8, 25);
         },
         false, MetodoSLU + unaTratta + "\\par" + unaTratta + "\\par"},
        {"tubolare per ogni palo", tubo, [](Progetto&) {}, false,
         MetodoSLU +
             "\\par L'armatura \xE8 costituita da un tubolare:\\par Diametro tubolare: D = 273,00 [mm]\\par Spessore "
             "tubolare: s = 10,00 [mm]\\par\\par L'armatura \xE8 costituita da un tubolare:\\par Diametro tubolare: "
             "D = 273,00 [mm]\\par Spessore tubolare: s = 10,00 [mm]\\par"},
        {"tensioni ammissibili, tubolare", tubo, [](Progetto& p) { p.opzSlu.flag = 0; }, true,
         "Reinforcement design and verification was done using the admissible stress method.\\par\\par Tubular "
         "reinforcement:\\par Tubular diameter : D = 273,00 [mm]\\par Tubular thickness: s = 10,00 [mm]\\par\\par "
         "Tubular reinforcement:\\par Tubular diameter : D = 273,00 [mm]\\par Tubular thickness: s = 10,00 [mm]\\par"},
        {"tensioni ammissibili, barre", {},
         [](Progetto& p) {
             // Clearing opzSlu.flag selects the admissible-stress sentence instead of the
             // limit-state one.
             p.opzSlu.flag = 0;
             Armatura(PrimoPalo(p), 10, 20, 8, 25);
         },
         false, MetodoTA + unaTratta + "\\par"},
        {"sezione in acciaio, tensioni ammissibili", acciaio, [](Progetto& p) { p.opzSlu.flag = 0; }, false,
         "\\par La verifica delle sezioni \xE8 stata effettuata con il metodo delle tensioni ammissibili.\\par"},
        {"sezione in acciaio, stati limite", acciaio, [](Progetto&) {}, true,
         "\\par Section verification was done using the ultimate limit states method.\\par"},
        {"inglese, due tratte", {},
         [](Progetto& p) {
             cWorkPalo& q = PrimoPalo(p);
             Armatura(q, 12, 24, 10, 20);
             ArmaturaInferiore(q, 4.5, 6, 18, 8, 25);
         },
         true,
         "\\par Reinforcement design and verification was done using the ultimate limit states method.\\par\\par In "
         "the first 4,50 [m] the longitudinal reinforcements consist of 12  {\\f1 f}24 while the transversal "
         "reinforcement consist of {\\f1 f}10 / 20 [cm].\\par From abscissa 4,50 [m] longitudinal reinforcements "
         "consist of 6  {\\f1 f}18 while transversal reinforcement consists of {\\f1 f}8 / 25 [cm].\\par"},
    };
    for (const Caso& c : casi) {
        // SCOPED_TRACE adds the case name to any failure inside this iteration.
        SCOPED_TRACE(c.nome);
        auto p = ProgettoVerifichePaloFixture(c.opzioni);
        c.prepara(*p);
        EXPECT_EQ(Capitolo(*p, c.english), c.atteso);
    }
}

// The change depth 7.5 m is a length of the first kind and shows as 750 [cm]. The spacing 20 cm is
// of the second kind and shows as 200 [mm]. The diameters 24 and 10 print unchanged whatever the
// unit. TearDown restores the units.
TEST_F(RelazionePaloArmatureTest, SpacingInTheDisplayUnitAndDiametersAsHeld) {
    // 12 bars of 24 mm, stirrups of 10 mm every 20 cm; lengths of the second
    // kind displayed in millimetres and the first in centimetres.
    auto p = ProgettoVerifichePaloFixture();
    cWorkPalo& q = PrimoPalo(*p);
    Armatura(q, 12, 24, 10, 20);
    q.armatura.profonditaCambio = 7.5;
    DisplayUnitIndex[DU_L1] = 1;  // cm
    DisplayUnitIndex[DU_L2] = 2;  // mm
    const std::string testo = Capitolo(*p, true);
    EXPECT_NE(testo.find("\\par In the first 750 [cm] the longitudinal reinforcements consist of 12  {\\f1 f}24 while "
                         "the transversal reinforcement consist of {\\f1 f}10 / 200 [mm]."),
              std::string::npos)
        << testo;
}

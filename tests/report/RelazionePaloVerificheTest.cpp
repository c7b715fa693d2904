// The section check chapter of the pile report: its sections and legends, the
// choice of the tables, the nodes printed, the failed-check marks (a damaged
// crack limit or a concrete strength out of its range never printed as a
// pass), the checks run again for every table, and a stop inside a check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "RelazioneFixture.h"
#include "TabelleVerificheRtf.h"
#include "compute/PileChecks.h"
#include "core/DisplayNumber.h"
#include "model/ErrorList.h"
#include "model/DataFile.h"
#include "model/DataHeader.h"
#include "support/DamagedDataFile.h"
#include "support/FakeSinks.h"
#include "support/PileCheckFixtures.h"
#include "support/TempDir.h"

namespace {

const std::string Grado = "\xB0";  // ° in the report's Windows-1252 bytes

// Builds the Italian sub-heading the report gives to combination k, using k exactly as given.
std::string Comb(int k) { return "Combinazione n" + Grado + " " + std::to_string(k); }

// Every test runs with a comma separator and an empty error list, and TearDown fails the test if
// generation asked the user anything.
class RelazionePaloVerificheTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        SetDecimalSeparator(",");
        ClearErrori();
        // The failure code comes from a built copy of the format options, so the global OpzFormato
        // itself is not rebuilt here.
        cOpzFormato s = OpzFormato;
        GeneratoreRelazione::BuildStyleCodes(s);
        fallita = s.stili[19].codice;
    }
    void TearDown() override {
        // A table whose cells do not fit its columns would have told the user.
        EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
        ClearErrori();
        SetDecimalSeparator("");
        ReportTest::TearDown();
    }

    // The report with the section check chapter alone.
    Generata Scrivi(Progetto& p, bool english = false) {
        // Each call resets the chapter flags before writing, so a test can call Scrivi again on
        // the same project; every call overwrites verifiche.rtf.
        TuttoSpento(p.relPalo);
        p.relPalo.flag[cRelPalo::risultatiVerificheSezioni] = 1;
        return Genera<RelazionePaloZORQ>(p, dir / "verifiche.rtf", english);
    }
    static std::vector<BloccoLetto> Leggi(const Generata& g) {
        // Blocks are read from the chapter title onwards, trying the Italian title first and then
        // the English one.
        size_t da = g.rtf.find("Verifica armature pali");
        if (da == std::string::npos) da = g.rtf.find("Pile reinforcement verification");
        return Blocchi(g.rtf, da);
    }
    // The symbol legend, from its title to the closing "}\par".
    static std::string Legenda(const Generata& g) {
        size_t a = g.rtf.find("Simbologia adottata");
        if (a == std::string::npos) a = g.rtf.find("Adopted simbols");
        // A report without a legend gives an empty string, which the section test checks against.
        if (a == std::string::npos) return {};
        // From the title, steps back to the nearest italic group, which opens the legend.
        a = g.rtf.rfind("{\\i ", a);
        // The end is the first }\par after the next opening brace past the title group; adding 5
        // to b keeps those five characters in the result.
        size_t b = g.rtf.find("}\\par", g.rtf.find('{', a + 4));
        return g.rtf.substr(a, b + 5 - a);
    }
    // The level-2 headings in order.
    static std::vector<std::string> Sezioni(const Generata& g) {
        std::vector<std::string> v;
        for (const Titolo& t : g.titoli)
            if (t.livello == 2) v.push_back(t.testo);
        return v;
    }

    ScriptedMessageSink messages;
    std::string fallita;  // the code of "Verifiche non soddisfatte"
};

// Header keys as Testata builds them: column headings joined by '#', with subscripts and
// symbol-font letters kept as raw RTF groups.
const std::string HPressoFlessione = "Y#A{\\sub f}#M#N#M{\\sub u}#N{\\sub u}#CS";
const std::string HTaglioCA = "Y#cot{\\f1 q}#T#V{\\sub Rcd}#V{\\sub Rsd}#V{\\sub Rd}#CS";
const std::string HTaglioTubo = "Y#T#V{\\sub Rd}#CS";
// Reinforced-concrete stress tables have six columns under the D.M. codes and four under the later
// ones, as the table-choice test expects.
const std::string HTensioniCA6 =
    "Y#A{\\sub f}#{\\f1 s}{\\sub c}#{\\f1 s}{\\sub f}#{\\f1 t}{\\sub c}#{\\f1 s}{\\sub stf}";
const std::string HTensioniCA4 = "Y#A{\\sub f}#{\\f1 s}{\\sub c}#{\\f1 s}{\\sub f}";
const std::string HFessure = "Ip#X#As#Ac#Mpf#Npf#Eps#sm#wm";
const std::string HTensioniAcciaio = "Y#M#N#T#{\\f1 s}{\\sub f}#{\\f1 t}{\\sub f}#{\\f1 s}{\\sub id}";
const std::string HAcciaioSLU = "Y#M#N#M{\\sub u}#N{\\sub u}#FS#T#T{\\sub u}#FS{\\sub T}";
const std::string HTensioniTubo = "Y#A{\\sub f}#{\\f1 s}{\\sub f}#{\\f1 t}{\\sub f}#{\\f1 s}{\\sub id}";
// Envelope stress tables have nine columns for the allowable-stress code and for D.M. rare
// combinations, and six for later rare ones; HInvResistenze is the capacity envelope.
const std::string HInvTensioni9 =
    "Y#A{\\sub f}#M#N#T#{\\f1 s}{\\sub c}#{\\f1 s}{\\sub f}#{\\f1 t}{\\sub c}#{\\f1 s}{\\sub stf}";
const std::string HInvTensioni6 = "Y#A{\\sub f}#M#N#{\\f1 s}{\\sub c}#{\\f1 s}{\\sub f}";
const std::string HInvResistenze = "Y#A{\\sub f}#M#N#M{\\sub u}#N{\\sub u}#CS#T#V{\\sub Rd}#CS{\\sub T}";

// The header keys of every table in a block, in order.
std::vector<std::string> Testate(const BloccoLetto& b) {
    std::vector<std::string> v;
    for (const TabellaLetta& t : b.tabelle) v.push_back(Testata(t));
    return v;
}

// Runs a check the way the tables do.
std::vector<VERIFICA_NODO> Verifica(Progetto& p, int c, int modo) {
    // Checks only the first pile, with the project's section safety factor; the tests pass modo 1
    // for ultimate combinations checked by capacity and 0 for stress checks.
    return VerificaSezioni(p.risultati.pali.front(), c, modo, p.opzSlu.sicurezzaSezione);
}

// A stop window whose stop button is pressed once, at poll number `at`.
class StopUnaVolta : public StopSink {
public:
    // Installs itself as the stop sink for its lifetime and puts the previous sink back on
    // destruction.
    explicit StopUnaVolta(int at) : at_(at) { previous_ = SetStopSink(this); }
    ~StopUnaVolta() override { SetStopSink(previous_); }
    void Show(const std::string&) override {}
    void SetCaption(const std::string&) override {}
    // Returns 1 only on poll number at and 0 on every other poll, so exactly one stop request is
    // seen; an at of 0 or less never stops.
    int Poll() override { return ++polls_ == at_ ? 1 : 0; }
    void Close() override {}

private:
    int at_, polls_ = 0;
    StopSink* previous_;
};

}  // namespace

TEST_F(RelazionePaloVerificheTest, SectionsFollowTheOptionsSectionKindAndCombinations) {
    struct Caso {
        const char* nome;
        OpzioniVerifichePalo opzioni;
        std::function<void(Progetto&)> prepara;
        std::vector<std::string> sezioni;
        // Combination sub-headings of each section, in order.
        std::vector<std::vector<std::string>> blocchi;
    };
    // Builds options from the code, the combination kinds and the section kind, which is
    // reinforced concrete unless given.
    auto opz = [](int32_t normativa, std::vector<int32_t> comb, int32_t sezione = SEZIONE_CA) {
        OpzioniVerifichePalo o;
        o.normativa = normativa;
        o.combinazioni = std::move(comb);
        o.tipoSezione = sezione;
        return o;
    };
    // Each case lists the expected level-2 sections and, for each one, its block titles. With A1
    // and a rare combination only combination 1 has a shear block; an excluded combination 2
    // leaves blocks 1 and 3, keeping their numbers. Turning both outputs off, having no pile or
    // having no combination leaves no section at all.
    const std::vector<Caso> casi = {
        {"tutto", opz(NORMATIVA_NTC18, {COMB_A1, COMB_SLER}), [](Progetto&) {},
         {"Verifiche a presso-flessione", "Verifiche a taglio", "Inviluppo verifiche"},
         {{Comb(1), Comb(2)}, {Comb(1)}, {"Inviluppo"}}},
        {"uscite spente", opz(NORMATIVA_NTC18, {COMB_A1, COMB_SLER}),
         [](Progetto& p) { p.relPalo.opzioniRisultati[10] = p.relPalo.opzioniRisultati[11] = 0; }, {}, {}},
        {"solo inviluppo", opz(NORMATIVA_NTC18, {COMB_A1, COMB_SLER}),
         [](Progetto& p) { p.relPalo.opzioniRisultati[10] = 0; }, {"Inviluppo verifiche"}, {{"Inviluppo"}}},
        {"sezione in acciaio", opz(NORMATIVA_NTC18, {COMB_A1, COMB_SLER}, SEZIONE_GENERICA), [](Progetto&) {},
         {"Verifiche presso-flessione e taglio", "Inviluppo verifiche"}, {{Comb(1), Comb(2)}, {"Inviluppo"}}},
        {"solo esercizio", opz(NORMATIVA_NTC18, {COMB_SLER, COMB_SLEF}), [](Progetto&) {},
         {"Verifiche a presso-flessione", "Inviluppo verifiche"}, {{Comb(1), Comb(2)}, {"Inviluppo"}}},
        {"tensioni ammissibili", opz(NORMATIVA_TA, {COMB_TAMM, COMB_TAMM}), [](Progetto&) {},
         {"Verifiche a presso-flessione", "Verifiche a taglio", "Inviluppo verifiche"},
         {{Comb(1), Comb(2)}, {}, {"Inviluppo"}}},
        {"combinazione esclusa", opz(NORMATIVA_NTC18, {COMB_A1, COMB_A1, COMB_SLEF}),
         [](Progetto& p) { p.relPalo.combinazioni = std::vector<int32_t>{1, 0, 1}; },
         {"Verifiche a presso-flessione", "Verifiche a taglio", "Inviluppo verifiche"},
         {{Comb(1), Comb(3)}, {Comb(1)}, {"Inviluppo"}}},
        {"nessun palo", opz(NORMATIVA_NTC18, {COMB_A1, COMB_SLER}), [](Progetto& p) { p.risultati.pali.clear(); }, {},
         {}},
        {"nessuna combinazione", opz(NORMATIVA_NTC18, {}), [](Progetto&) {}, {}, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case builds its own project, so one case's preparation cannot reach the next.
        auto p = ProgettoVerifichePaloFixture(c.opzioni);
        c.prepara(*p);
        Generata g = Scrivi(*p);
        ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);
        // The title and the legend are written in every case, even when no section follows.
        EXPECT_TRUE(HaTitolo(g.titoli, "Verifica armature pali"));
        EXPECT_NE(Legenda(g), "");
        EXPECT_EQ(Sezioni(g), c.sezioni);
        std::vector<std::vector<std::string>> blocchi(c.sezioni.size());
        // Block titles are grouped by section in reading order, and every block must hold at least
        // one table.
        for (const BloccoLetto& b : Leggi(g)) {
            for (size_t k = 0; k < c.sezioni.size(); ++k)
                if (b.sezione == c.sezioni[k]) blocchi[k].push_back(b.titolo);
            EXPECT_FALSE(b.tabelle.empty()) << b.sezione << " " << b.titolo;
        }
        EXPECT_EQ(blocchi, c.blocchi);
    }
}

TEST_F(RelazionePaloVerificheTest, SectionHeadingsStayItalianInAnEnglishReport) {
    OpzioniVerifichePalo o;
    o.combinazioni = {COMB_A1};
    auto p = ProgettoVerifichePaloFixture(o);
    Generata g = Scrivi(*p, true);
    // The chapter title follows the language, while the three section headings keep their Italian
    // text.
    EXPECT_TRUE(InOrdine(g.titoli, {{"Pile reinforcement verification", 1},
                                    {"Verifiche a presso-flessione", 2},
                                    {"Verifiche a taglio", 2},
                                    {"Inviluppo verifiche", 2}}));
    auto blocchi = Leggi(g);
    // One ultimate combination gives three blocks: its bending block, its shear block and the
    // envelope.
    ASSERT_EQ(blocchi.size(), 3u);
    EXPECT_EQ(blocchi[0].titolo, "Combination n" + Grado + " 1");
    EXPECT_EQ(blocchi[2].titolo, "Envelope");
}

TEST_F(RelazionePaloVerificheTest, LegendsByLanguageSectionKindMethodAndCombinations) {
    const std::string apertura = "{" + OpzFormato.stili[15].codice;
    // Reinforced concrete, limit states, ultimate and rare combinations.
    OpzioniVerifichePalo o;
    o.combinazioni = {COMB_A1, COMB_SLER};
    auto p = ProgettoVerifichePaloFixture(o);
    // The expected legends embed the built code of style 15, taken from a copy of the format
    // options.
    cOpzFormato s = OpzFormato;
    GeneratoreRelazione::BuildStyleCodes(s);
    const std::string simbologia = s.stili[15].codice;

    // For this A1 and rare project the English legend lists only the stress symbols, while the
    // Italian one below also lists crack widths, capacities and shear resistances.
    Generata en = Scrivi(*p, true);
    EXPECT_EQ(Legenda(en), "{\\i Adopted simbols}{" + simbologia +
                               "\\par Y\\tab section ordinate, from the pile top downwards, in [m]"
                               "\\par A{\\sub f}\\tab reinforcement area in [cmq]"
                               "\\par {\\f1 s}{\\sub c}\\tab concrete stress in [kg/cmq]"
                               "\\par {\\f1 s}{\\sub f}\\tab reinforcement stress in [kg/cmq]"
                               "\\par {\\f1 t}{\\sub c}\\tab concrete tangential stress in [kg/cmq]"
                               "\\par {\\f1 s}{\\sub st}\\tab Transversal reinforcement stress in [kg/cmq]}\\par");

    Generata it = Scrivi(*p);
    EXPECT_EQ(Legenda(it),
              "{\\i Simbologia adottata}{" + simbologia +
                  "\\par Y\\tab ordinata della sezione a partire dalla testa positiva verso il basso espressa in [m]"
                  "\\par A{\\sub f}\\tab area di armatura espressa in [cmq]"
                  "\\par {\\f1 s}{\\sub c}\\tab tensione nel calcestruzzo espressa in [kg/cmq]"
                  "\\par {\\f1 s}{\\sub f}\\tab tensione nell'acciaio espressa in [kg/cmq]"
                  "\\par As\\tab Area di armatura all'interno dell'area efficace, espresso in [cmq]"
                  "\\par Ac\\tab Area dei ferri tesi, espresso in [cmq]"
                  "\\par Mpf\\tab Momento di prima fessurazione, espresso in [kgm]"
                  "\\par Npf\\tab Sforzo normale di prima fessurazione, espresso in [kg]"
                  "\\par Eps\\tab Deformazione unitaria media, espresso in [%]"
                  "\\par sm\\tab Distanza tra le fessure, espressa in [mm]"
                  "\\par wm\\tab Ampiezza della fessura, espressa in [mm]"
                  "\\par CS\\tab coefficiente di sicurezza"
                  "\\par M\\tab momento agente, espresso in [kgm]"
                  "\\par N\\tab sforzo normale agente, espresso in [kg]"
                  "\\par Mu\\tab momento ultimo, espresso in [kgm]"
                  "\\par Nu\\tab sforzo normale ultimo, espresso in [kg]"
                  "\\par T\\tab taglio agente, espresso in [kg]"
                  "\\par V{\\sub Rcd}\\tab resistenza di calcolo a taglio-compressione, espresso in [kg]"
                  "\\par V{\\sub Rsd}\\tab resistenza di calcolo a taglio-trazione, espresso in [kg]"
                  "\\par V{\\sub Rd}\\tab taglio resistente, espresso in [kg]}\\par");
    // In the raw RTF the Italian legend is preceded by a paragraph break.
    EXPECT_NE(it.rtf.find("\\par {\\i Simbologia adottata}"), std::string::npos);

    // Groups by case: which symbols stand in the legend.
    struct Caso {
        const char* nome;
        int32_t normativa, sezione, flag;
        std::vector<int32_t> combinazioni;
        bool english;
        std::vector<std::string> presenti, assenti;
    };
    // Fragments looked for in each legend: the concrete shear stress line, the ultimate moment
    // line and the crack-width line.
    const std::string tauC = "{\\f1 t}{\\sub c}\\tab", capacita = "\\par Mu\\tab", fessure = "\\par wm\\tab";
    const std::string idItaliano = "{\\f1 s}{\\sub id}\\tab tensione ideale";
    // Each case gives the code, the section kind, the opzSlu.flag value, the combination kinds and
    // the language, together with the fragments that must and must not appear. Of the two
    // serviceability-only cases, only the one with flag 1 lists Mu.
    const std::vector<Caso> casi = {
        {"c.a., D.M. limite, esercizio", NORMATIVA_SLU96, SEZIONE_CA, 1, {COMB_SLU96, COMB_SLER}, false,
         {tauC, "{\\f1 s}{\\sub st}\\tab tensione nelle staffe", capacita, fessure}, {}},
        {"c.a., solo esercizio, tensioni", NORMATIVA_NTC18, SEZIONE_CA, 0, {COMB_SLER, COMB_SLEQ}, false,
         {fessure}, {capacita, tauC}},
        {"c.a., solo esercizio, stati limite", NORMATIVA_NTC18, SEZIONE_CA, 1, {COMB_SLER}, false,
         {fessure, capacita}, {}},
        {"c.a., solo ultime", NORMATIVA_NTC18, SEZIONE_CA, 1, {COMB_A1}, false, {capacita},
         {fessure, "A{\\sub f}\\tab"}},
        {"c.a., tensioni ammissibili", NORMATIVA_TA, SEZIONE_CA, 0, {COMB_TAMM}, false,
         {tauC, "A{\\sub f}\\tab", capacita}, {fessure}},
        {"acciaio, ultime ed esercizio", NORMATIVA_NTC18, SEZIONE_GENERICA, 1, {COMB_A1, COMB_SLER}, false,
         {idItaliano, capacita, "\\par V{\\sub Rd}\\tab taglio resistente"}, {fessure, "V{\\sub Rcd}"}},
        {"tubo, solo ultime", NORMATIVA_NTC18, SEZIONE_TUBO, 1, {COMB_A1}, false, {capacita}, {idItaliano}},
        {"inglese, c.a., solo ultime", NORMATIVA_NTC18, SEZIONE_CA, 1, {COMB_A1}, true,
         {"\\par CS\\tab Safety coefficient\\par Mu\\tab Ultimate moment in [kgm]\\par Nu\\tab Axial force in "
          "[kg]\\par Tu\\tab Ultimate shear force in [kg]}"},
         {"stress in"}},
        {"inglese, acciaio, tensioni", NORMATIVA_TA, SEZIONE_GENERICA, 0, {COMB_TAMM}, true,
         {"\\par {\\f1 s}{\\sub f}\\tab reinforcement normal stress in [kg/cmq]\\par {\\f1 s}{\\sub id}\\tab "
          "reinforcement ideal stress in [kg/cmq]\\par {\\f1 t}{\\sub f}\\tab reinforcement tangential stress in "
          "[kg/cmq]}"},
         {"Safety"}},
        {"inglese, tubo, stati limite con esercizio", NORMATIVA_NTC18, SEZIONE_TUBO, 1, {COMB_A1, COMB_SLER}, true,
         {"\\par Mu\\tab ultimate moment in [kgm]\\par Nu\\tab axial force in [kg]\\par Tu\\tab ultimate shear "
          "force in [kg]}"},
         {"stress"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        OpzioniVerifichePalo oc;
        oc.normativa = c.normativa;
        oc.tipoSezione = c.sezione;
        oc.combinazioni = c.combinazioni;
        auto q = ProgettoVerifichePaloFixture(oc);
        q->opzSlu.flag = c.flag;
        // Both table outputs are off, so the chapter holds just its title and legend, which is all
        // this loop reads.
        q->relPalo.opzioniRisultati[10] = q->relPalo.opzioniRisultati[11] = 0;
        const std::string legenda = Legenda(Scrivi(*q, c.english));
        for (const std::string& s : c.presenti) EXPECT_NE(legenda.find(s), std::string::npos) << s << "\n" << legenda;
        for (const std::string& s : c.assenti) EXPECT_EQ(legenda.find(s), std::string::npos) << s << "\n" << legenda;
    }
}

TEST_F(RelazionePaloVerificheTest, TablesChosenBySectionKindCheckModeAndDesignCode) {
    // Covers three section kinds, both check modes and every code value from NORMATIVA_TA to
    // NORMATIVA_NTC18 inclusive; dm below groups the codes up to NORMATIVA_SLU96.
    for (int32_t sezione : {SEZIONE_CA, SEZIONE_GENERICA, SEZIONE_TUBO}) {
        for (int a : {0, 1}) {
            for (int32_t normativa = NORMATIVA_TA; normativa <= NORMATIVA_NTC18; ++normativa) {
                SCOPED_TRACE("sezione " + std::to_string(sezione) + ", verifica ultima " + std::to_string(a) +
                             ", normativa " + std::to_string(normativa));
                // A combination verified by capacity is an ultimate one; one
                // verified by stresses an allowable-stress (code 0) or a rare
                // one, which has no crack-width limit.
                const int32_t tipo = a ? (normativa <= NORMATIVA_SLU96 ? COMB_SLU96 : COMB_A1)
                                       : (normativa == NORMATIVA_TA ? COMB_TAMM : COMB_SLER);
                OpzioniVerifichePalo o;
                o.normativa = normativa;
                o.tipoSezione = sezione;
                o.combinazioni = {tipo};
                o.nElementi = 4;
                auto p = ProgettoVerifichePaloFixture(o);
                // The pile's descriptors are replaced by one entry that carries the combination
                // kind and a, so the mode under test is the one set here.
                PrimoPalo(*p).descrittori = {{tipo, a, 0}};
                const bool dm = normativa <= NORMATIVA_SLU96;
                const bool sle = tipo == COMB_SLER;

                std::vector<std::string> combinazione, taglio, inviluppo;
                // Per-combination tables: capacity tables when a is set and stress tables
                // otherwise, with the concrete stress table wider under the D.M. codes.
                if (sezione == SEZIONE_CA) combinazione = {a ? HPressoFlessione : dm ? HTensioniCA6 : HTensioniCA4};
                if (sezione == SEZIONE_GENERICA) combinazione = {a ? HAcciaioSLU : HTensioniAcciaio};
                if (sezione == SEZIONE_TUBO) combinazione = {a ? HPressoFlessione : HTensioniTubo};
                // Only reinforced-concrete and tube sections get a separate shear table, and only
                // in the capacity mode.
                if (a && sezione == SEZIONE_CA) taglio = {HTaglioCA};
                if (a && sezione == SEZIONE_TUBO) taglio = {HTaglioTubo};
                // The envelope depends on the code and the combination kind, not on the section
                // kind.
                if (normativa == NORMATIVA_TA) inviluppo = {HInvTensioni9};
                else if (sle) inviluppo = {dm ? HInvTensioni9 : HInvTensioni6};
                else inviluppo = {HInvResistenze};

                Generata g = Scrivi(*p);
                std::vector<std::string> vC, vT, vI;
                for (const BloccoLetto& b : Leggi(g)) {
                    // Blocks are sorted into shear, envelope and everything else; the last group
                    // holds the per-combination tables.
                    auto& v = b.sezione == "Verifiche a taglio" ? vT : b.sezione == "Inviluppo verifiche" ? vI : vC;
                    for (const std::string& h : Testate(b)) v.push_back(h);
                    for (const TabellaLetta& t : b.tabelle) {
                        EXPECT_EQ(t.unita.size(), t.colonne());
                        // Four elements give five node rows in every table.
                        EXPECT_EQ(t.righe.size(), 5u);
                    }
                }
                EXPECT_EQ(vC, combinazione);
                EXPECT_EQ(vT, taglio);
                EXPECT_EQ(vI, inviluppo);
                // The shear section stands whenever a combination is not a serviceability one.
                EXPECT_EQ(HaTitolo(g.titoli, "Verifiche a taglio"), sezione != SEZIONE_GENERICA && !sle);
            }
        }
    }
}

TEST_F(RelazionePaloVerificheTest, ColumnsUnitsAndAlignments) {
    OpzioniVerifichePalo o;
    o.combinazioni = {COMB_A1, COMB_SLEF};
    o.nElementi = 4;
    // A1 and a frequent combination give four blocks, in this order: bending of 1, stresses and
    // crack widths of 2, shear of 1, and the envelope.
    auto p = ProgettoVerifichePaloFixture(o);
    auto blocchi = Leggi(Scrivi(*p));
    ASSERT_EQ(blocchi.size(), 4u);
    // Bending of combination 1.
    const TabellaLetta& f = blocchi[0].tabelle.at(0);
    EXPECT_EQ(f.unita, (std::vector<std::string>{"[m]", "[cmq]", "[kgm]", "[kg]", "[kgm]", "[kg]", " "}));
    // Every bending column has a centred heading and a right-aligned value.
    EXPECT_EQ(f.allineamentiTestata, "CCCCCCC");
    EXPECT_EQ(f.allineamentiCorpo, "RRRRRRR");
    // Stresses and crack widths of combination 2 (frequent: a crack-width limit).
    ASSERT_EQ(blocchi[1].tabelle.size(), 2u);
    const TabellaLetta& w = blocchi[1].tabelle[1];
    EXPECT_EQ(Testata(w), HFessure);
    EXPECT_EQ(w.unita,
              (std::vector<std::string>{" ", "[m]", "[cmq]", "[cmq]", "[kgm]", "[kg]", "[%]", "[mm]", "[mm]"}));
    // The crack table centres its first column, Ip, and right-aligns the rest.
    EXPECT_EQ(w.allineamentiCorpo, "CRRRRRRRR");
    for (const std::string& ip : w.Colonna(0)) EXPECT_EQ(ip, "2");
    // Shear of combination 1.
    const TabellaLetta& t = blocchi[2].tabelle.at(0);
    // cot theta has no unit, and neither does the last column, CS.
    EXPECT_EQ(t.unita, (std::vector<std::string>{"[m]", " ", "[kg]", "[kg]", "[kg]", "[kg]", " "}));
    // The envelope: capacities, then stresses with the lower-case letters that write no code.
    ASSERT_EQ(blocchi[3].tabelle.size(), 2u);
    // The capacity envelope joins the bending columns with the shear columns T, VRd and CS of
    // shear.
    EXPECT_EQ(blocchi[3].tabelle[0].unita,
              (std::vector<std::string>{"[m]", "[cmq]", "[kgm]", "[kg]", "[kgm]", "[kg]", " ", "[kg]", "[kg]", " "}));
    const TabellaLetta& e = blocchi[3].tabelle[1];
    EXPECT_EQ(Testata(e), HInvTensioni6);
    EXPECT_EQ(e.allineamentiTestata, "CCC--C");
    EXPECT_EQ(e.allineamentiCorpo, "R--RRR");
    // Every column 15 mm wide (851 twips).
    const std::string r = ReadBytes(dir / "verifiche.rtf");
    EXPECT_NE(r.find("\\cellx851\\"), std::string::npos);
    // Nine columns of 851 twips end at 9 x 851 = 7659.
    EXPECT_NE(r.find("\\cellx7659"), std::string::npos);  // the ninth column's right edge
}

TEST_F(RelazionePaloVerificheTest, OneSectionEveryNNodes) {
    struct Caso {
        int modo, passo;
        std::vector<std::string> quote;
    };
    const std::vector<std::string> tutte = {"0,00", "0,50", "1,00", "1,50", "2,00", "2,50", "3,00",
                                            "3,50", "4,00", "4,50", "5,00", "5,50", "6,00", "6,50",
                                            "7,00", "7,50", "8,00", "8,50", "9,00", "9,50", "10,00"};
    // Nodes are 0.5 m apart. A step of 6 prints nodes 0, 6, 12 and 18 (0 to 9 m) but not the foot;
    // a step of 5 ends on the foot at node 20; a step of 20 or 50 leaves only the head and the
    // foot.
    const std::vector<Caso> casi = {
        {1, 6, {"0,00", "3,00", "6,00", "9,00"}},
        {1, 5, {"0,00", "2,50", "5,00", "7,50", "10,00"}},
        {1, 50, {"0,00", "10,00"}},
        {1, 20, {"0,00", "10,00"}},
        {1, 0, tutte},   // a step below 1 counts as 1
        {1, -3, tutte},
        {0, 6, tutte},   // every section
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("modo " + std::to_string(c.modo) + ", passo " + std::to_string(c.passo));
        OpzioniVerifichePalo o;  // 20 elements of 0.5 m
        o.combinazioni = {COMB_A1, COMB_SLEF};
        auto p = ProgettoVerifichePaloFixture(o);
        // Entry 8 takes the mode and entry 9 the step, as the case fields are named; with mode 0
        // every node is printed, whatever the step.
        p->relPalo.opzioniRisultati[8] = c.modo;
        p->relPalo.opzioniRisultati[9] = c.passo;
        auto blocchi = Leggi(Scrivi(*p));
        ASSERT_EQ(blocchi.size(), 4u);
        for (const BloccoLetto& b : blocchi)
            for (const TabellaLetta& t : b.tabelle) {
                // The crack table puts Ip first, so its depth is in column 1; every other table
                // has the depth in column 0.
                const size_t colonnaQuota = Testata(t) == HFessure ? 1 : 0;
                EXPECT_EQ(t.Colonna(colonnaQuota), c.quote) << Testata(t);
            }
        // The crack-width table repeats the depths of the stress table before it.
        ASSERT_EQ(blocchi[1].tabelle.size(), 2u);
        EXPECT_EQ(blocchi[1].tabelle[1].Colonna(1), blocchi[1].tabelle[0].Colonna(0));
    }
}

TEST_F(RelazionePaloVerificheTest, ValuesComeFromTheCheckAndTheCombinationResults) {
    OpzioniVerifichePalo o;
    o.combinazioni = {COMB_A1, COMB_SLEF};
    o.nElementi = 4;
    o.quotaCambio = 5;  // nodes 3 and 4 below: 10 bars
    auto p = ProgettoVerifichePaloFixture(o);
    // The checks are run directly with the arguments the tables use, so the expected cells come
    // from the same computation.
    const auto slu = Verifica(*p, 0, 1);
    const auto sle = Verifica(*p, 1, 0);
    auto blocchi = Leggi(Scrivi(*p));
    ASSERT_EQ(blocchi.size(), 4u);
    const TabellaLetta& f = blocchi[0].tabelle.at(0);
    ASSERT_EQ(f.righe.size(), 5u);
    // Af of 16 and of 10 bars of 20 mm; M and N of the combination at the node.
    // The node at the split depth has the upper stretch's bars, as in the check.
    EXPECT_EQ(f.Colonna(1), (std::vector<std::string>{"50,27", "50,27", "50,27", "31,42", "31,42"}));
    // M drops by 4500 per node, from 18000 at the head to 0 at the foot.
    EXPECT_EQ(f.Colonna(2), (std::vector<std::string>{"18000", "13500", "9000", "4500", "0"}));
    EXPECT_EQ(f.Colonna(3)[0], "90000");
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(f.righe[i][4], FormatFixedDisplay(slu[i].mu, 0));
        EXPECT_EQ(f.righe[i][5], FormatFixedDisplay(slu[i].nu, 0));
        // A passing factor is a brace group with an empty style code before the value, such as {
        // 1.23}; a failed factor carries the failure code in that place.
        EXPECT_EQ(f.righe[i][6], FormatC("{ %.2f}", slu[i].cs));
    }
    const TabellaLetta& s = blocchi[1].tabelle.at(0);
    EXPECT_EQ(s.righe[0][2], FormatFixedDisplay(sle[0].sigmaC, 2));
    EXPECT_EQ(s.righe[0][3], FormatFixedDisplay(sle[0].sigmaS, 2));
    const TabellaLetta& w = blocchi[1].tabelle.at(1);
    const auto& fs = sle[1].fessurazione;
    EXPECT_EQ(w.righe[1][2], FormatFixedDisplay(fs.areaFerriEfficace, 2));
    EXPECT_EQ(w.righe[1][3], FormatFixedDisplay(fs.areaEfficace, 2));
    // Mpf is the larger of the x and y components of the cracking load, and Npf is its z
    // component.
    EXPECT_EQ(w.righe[1][4],
              FormatFixedDisplay(std::max(fs.caricoFessurazione.x, fs.caricoFessurazione.y), 0));
    EXPECT_EQ(w.righe[1][5], FormatFixedDisplay(fs.caricoFessurazione.z, 0));
    // The strain is multiplied by 100 so it prints in [%], with four decimals.
    EXPECT_EQ(w.righe[1][6], FormatFixedDisplay(sle[1].aperturaFessure.deformazione * 100, 4));
    EXPECT_EQ(w.righe[1][7], FormatFixedDisplay(sle[1].aperturaFessure.passo, 2));
    const TabellaLetta& t = blocchi[2].tabelle.at(0);
    EXPECT_EQ(t.righe[0][1], FormatC("%.2f", slu[0].cotTeta));
    EXPECT_EQ(t.righe[0][2], "6000");
    EXPECT_EQ(t.righe[0][3], FormatFixedDisplay(slu[0].vrcd, 0));
    EXPECT_EQ(t.righe[0][4], FormatFixedDisplay(slu[0].vrsd, 0));
    EXPECT_EQ(t.righe[0][5], FormatFixedDisplay(slu[0].vrd, 0));
    // The shear factor is the reciprocal of rapportoTaglio; a ratio of 0.5, for example, prints {
    // 2.00}.
    EXPECT_EQ(t.righe[0][6], FormatC("{ %.2f}", 1.0 / slu[0].rapportoTaglio));
}

TEST_F(RelazionePaloVerificheTest, FailedChecksAreMarkedAgainstTheirOwnRequirement) {
    // fallita holds the code of style 19, and every failed cell below embeds it right after its
    // opening brace.
    EXPECT_EQ(fallita, "\\f21\\cf21\\fs12");
    // A steel section: bending factor = resisting moment over M, shear
    // utilisation T over its resistance.
    OpzioniVerifichePalo o;
    o.combinazioni = {COMB_A1};
    o.tipoSezione = SEZIONE_GENERICA;
    o.nElementi = 4;
    auto p = ProgettoVerifichePaloFixture(o);
    cWorkPalo& q = PrimoPalo(*p);
    q.momentoResistente = 12000;
    // Sets M 10000, T 0 and N 50000 at every node of combination 0, in the argument order the
    // envelope test shows; the bending factor is then 12000 / M.
    AzioniCostanti(q, 0, 10000, 0, 50000);
    const double vrd = Verifica(*p, 0, 1)[0].vrd;
    ASSERT_GT(vrd, 0);
    NODI_PALO& nodi = q.risultati[0].nodi;
    // 12000 / 10100 prints as 1.19 but is below 1.2, so node 1 is marked, while node 0 at exactly
    // 1.20 is not.
    nodi.Valore(0, 0, 1) = 10100;         // 1.188
    // T = 1.25 VRd gives VRd / T = 0.80, which is below the requirement.
    nodi.Valore(1, 0, 2) = 1.25 * vrd;    // shear factor 0.80
    // T = VRd / 1.19 gives a factor of 1.19, which is also below 1.2.
    nodi.Valore(1, 0, 3) = 1.0 / 1.19 * vrd;
    p->opzSlu.sicurezzaSezione = 1.2;
    // With the envelope off, the steel section has one block per combination, holding bending and
    // shear together.
    p->relPalo.opzioniRisultati[11] = 0;
    auto b = Leggi(Scrivi(*p));
    ASSERT_EQ(b.size(), 1u);
    const TabellaLetta& t = b[0].tabelle.at(0);
    ASSERT_EQ(Testata(t), HAcciaioSLU);
    EXPECT_EQ(t.righe[0][5], "{ 1.20}");  // equal to the requirement
    EXPECT_EQ(t.righe[1][5], "{\\f21\\cf21\\fs12 1.19}");
    EXPECT_EQ(t.righe[0][8], "{ 100.00}");  // no shear
    EXPECT_EQ(t.righe[2][8], "{" + fallita + " 0.80}");
    EXPECT_EQ(t.righe[3][8], "{" + fallita + " 1.19}");

    // With a requirement of 0.7 the steel table passes a shear factor of 0.80 ...
    p->opzSlu.sicurezzaSezione = 0.7;
    b = Leggi(Scrivi(*p));
    EXPECT_EQ(b[0].tabelle.at(0).righe[2][8], "{ 0.80}");
    EXPECT_EQ(b[0].tabelle.at(0).righe[1][5], "{ 1.19}");

    // ... and the reinforced-concrete shear table compares with 1.0 all the same.
    OpzioniVerifichePalo c;
    c.combinazioni = {COMB_A1};
    c.nElementi = 4;
    auto r = ProgettoVerifichePaloFixture(c);
    r->opzSlu.sicurezzaSezione = 0.7;
    r->relPalo.opzioniRisultati[11] = 0;
    const auto prima = Verifica(*r, 0, 1);
    NODI_PALO& n = PrimoPalo(*r).risultati[0].nodi;
    // Each node's T becomes 1.25 times its own VRd from the first check, a factor of 0.80
    // everywhere; node 4 then gets T = 0.
    for (int i = 0; i < n.nNodi; ++i) n.Valore(1, 0, i) = 1.25 * prima[static_cast<size_t>(i)].vrd;
    n.Valore(1, 0, 4) = 0;
    b = Leggi(Scrivi(*r));
    // The bending and shear blocks of the single combination.
    ASSERT_EQ(b.size(), 2u);
    const TabellaLetta& tc = b[1].tabelle.at(0);
    ASSERT_EQ(Testata(tc), HTaglioCA);
    EXPECT_EQ(tc.righe[0][6], "{" + fallita + " 0.80}");
    EXPECT_EQ(tc.righe[4][6], "{ 100.00}");
}

TEST_F(RelazionePaloVerificheTest, CrackWidthMarkedAboveItsLimitAndNoTableWithoutOne) {
    OpzioniVerifichePalo o;
    o.combinazioni = {COMB_SLEF, COMB_SLER};
    o.nElementi = 4;
    auto p = ProgettoVerifichePaloFixture(o);
    // Both combinations get the same actions, M 30000, T 2000 and N 20000, so both crack.
    for (int c = 0; c < 2; ++c) AzioniCostanti(PrimoPalo(*p), c, 30000, 2000, 20000);
    p->relPalo.opzioniRisultati[11] = 0;
    // The width at the first node of the frequent combination, which the expected cell prints with
    // three decimals.
    const double w = Verifica(*p, 0, 0)[0].aperturaFessure.apertura;
    ASSERT_GT(w, 0.01);
    const std::string cella = FormatC("%.3f", w);

    // Frequent combinations, slightly aggressive environment, bars of low
    // sensitivity: limit w3.
    ASSERT_EQ(p->opzSle.classeAmbiente, 0);
    ASSERT_EQ(p->opzSle.sensibilita, 1);
    // A limit equal to the width passes, so the cell carries no failure code.
    p->opzSle.w3 = w;
    auto b = Leggi(Scrivi(*p));
    ASSERT_EQ(b.size(), 2u);
    ASSERT_EQ(b[0].tabelle.size(), 2u);
    for (const std::string& s : b[0].tabelle[1].Colonna(8)) EXPECT_EQ(s, "{  " + cella + "}");
    // The rare combination has no limit (100): its stress table alone.
    ASSERT_EQ(b[1].tabelle.size(), 1u);
    EXPECT_EQ(Testata(b[1].tabelle[0]), HTensioniCA4);

    // A limit 0.001 below the width makes every row fail.
    p->opzSle.w3 = w - 0.001;
    b = Leggi(Scrivi(*p));
    for (const std::string& s : b[0].tabelle.at(1).Colonna(8)) EXPECT_EQ(s, "{" + fallita + " " + cella + "}");
    // A limit on the rare combination gives it a crack-width table too.
    p->opzSle.limiteRara = 3;
    b = Leggi(Scrivi(*p));
    EXPECT_EQ(b[1].tabelle.size(), 2u);
}

TEST_F(RelazionePaloVerificheTest, DamagedServiceabilityCodesPrintTheCrackCheckAsNotMade) {
    // Cracked frequent combinations whose limit (w3) the width exceeds; each
    // row damages one code: the limit is unknown, or no rule computes the
    // width. The table is written, every width a failed "--", never a width
    // of 0 nor the table left out as if there were no limit.
    struct Caso {
        const char* nome;
        std::function<void(Progetto&)> danneggia;
        bool senzaRecord;
    };
    const Caso casi[] = {
        {"ambiente 5", [](Progetto& q) { q.opzSle.classeAmbiente = 5; }, true},
        {"ambiente -1", [](Progetto& q) { q.opzSle.classeAmbiente = -1; }, true},
        {"normativa 9", [](Progetto& q) { q.datiProgetto.normativa = 9; }, false},
        {"normativa -3", [](Progetto& q) { q.datiProgetto.normativa = -3; }, false},
        {"sensibilita 2", [](Progetto& q) { q.opzSle.sensibilita = 2; }, true},
        {"metodo 3", [](Progetto& q) { q.opzSle.metodoFessure = 3; }, true},
        {"metodo 7", [](Progetto& q) { q.opzSle.metodoFessure = 7; }, true},
        {"metodo -1", [](Progetto& q) { q.opzSle.metodoFessure = -1; }, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        OpzioniVerifichePalo o;
        o.combinazioni = {COMB_SLEF};
        o.nElementi = 4;
        auto p = ProgettoVerifichePaloFixture(o);
        AzioniCostanti(PrimoPalo(*p), 0, 30000, 2000, 20000);
        p->relPalo.opzioniRisultati[11] = 0;
        // The width must be well above zero before the damage, so a dash can only come from the
        // damaged code.
        ASSERT_GT(Verifica(*p, 0, 0)[0].aperturaFessure.apertura, 0.01);
        // A limit of 0.001 makes any real width a failure.
        p->opzSle.w3 = 0.001;
        c.danneggia(*p);
        ClearErrori();
        auto b = Leggi(Scrivi(*p));
        ASSERT_EQ(b.size(), 1u);
        ASSERT_EQ(b[0].tabelle.size(), 2u);
        EXPECT_EQ(Testata(b[0].tabelle[1]), HFessure);
        for (const std::string& s : b[0].tabelle[1].Colonna(8)) EXPECT_EQ(s, "{" + fallita + " --}");
        // A width the options cannot compute has no cracking record to print
        // either; with a limit alone unknown the record was computed.
        for (const std::vector<std::string>& r : b[0].tabelle[1].righe)
            for (size_t col = 2; col <= 7; ++col) EXPECT_EQ(r[col] == "--", c.senzaRecord) << col;
    }
}

TEST_F(RelazionePaloVerificheTest, DamagedCrackLimitsNeverPrintAPass) {
    // Cracked rare combinations limited to w1. A damaged w1 built in code is
    // a limit the check cannot be made against; written to a data file and
    // read back it is the window's 0.2 mm, which the width exceeds.
    auto Progetto_ = [] {
        OpzioniVerifichePalo o;
        o.combinazioni = {COMB_SLER};
        o.nElementi = 4;
        auto p = ProgettoVerifichePaloFixture(o);
        AzioniCostanti(PrimoPalo(*p), 0, 60000, 2000, 20000);
        p->relPalo.opzioniRisultati[11] = 0;
        p->opzSle.limiteRara = 1;
        return p;
    };
    auto fessure = [this](Progetto& p) {
        auto b = Leggi(Scrivi(p));
        EXPECT_EQ(b.size(), 1u);
        EXPECT_EQ(b.at(0).tabelle.size(), 2u);
        EXPECT_EQ(Testata(b.at(0).tabelle.at(1)), HFessure);
        return b.at(0).tabelle.at(1).Colonna(8);
    };
    {
        auto p = Progetto_();
        // The intact project's width exceeds 0.2 mm, the value a damaged w1 reads back as.
        ASSERT_GT(Verifica(*p, 0, 0)[0].aperturaFessure.apertura, 0.2);
    }
    // The reader sets the header, the format and the units of its file.
    const TESTATA_DATI testata = TestataDati();
    const int formato = FormatoFileDati();
    const DisplayUnitArray unita = DisplayUnitIndex;
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Infinities, NaN, a value near the double limit, 11.0 and a negative limit.
    for (double w1 : {inf, -inf, std::numeric_limits<double>::quiet_NaN(), 1e308, 11.0, -0.001}) {
        SCOPED_TRACE(w1);
        auto p = Progetto_();
        p->opzSle.w1 = w1;
        ClearErrori();
        for (const std::string& s : fessure(*p)) EXPECT_EQ(s, "{" + fallita + " --}");

        p = Progetto_();
        TempDir d{"relazione_fessure"};
        Progetto letto;
        // Writes the project with w1 replaced by the damaged value and reads it back into letto;
        // the call must return 1, and the w1 read back must be 0.2.
        ASSERT_EQ(LeggiConNumeroDanneggiato(*p, p->opzSle.w1, w1, d.Path().string(), letto), 1) << messages.Texts();
        ASSERT_EQ(letto.opzSle.w1, 0.2);
        ASSERT_FALSE(letto.risultati.pali.empty());
        // The expected first cell is the read-back project's own width, carrying the failure code
        // because it exceeds 0.2.
        const std::string cella = FormatC("%.3f", Verifica(letto, 0, 0)[0].aperturaFessure.apertura);
        ClearErrori();
        const std::vector<std::string> colonna = fessure(letto);
        ASSERT_FALSE(colonna.empty());
        EXPECT_EQ(colonna[0], "{" + fallita + " " + cella + "}");
        // Every row of the read-back report starts with the failure code.
        for (const std::string& s : colonna) EXPECT_EQ(s.rfind("{" + fallita + " ", 0), 0u) << s;
        TestataDati() = testata;
        FormatoFileDati() = formato;
        DisplayUnitIndex = unita;
    }
}

TEST_F(RelazionePaloVerificheTest, AConcreteStrengthOutOfItsRangeNeverPrintsAPass) {
    // Actions every section takes: the bending factors and the crack widths
    // pass with the material as it is; with a strength the material window
    // would refuse, every factor and every width is a failed check.
    auto Progetto_ = [] {
        OpzioniVerifichePalo o;
        o.combinazioni = {COMB_A1, COMB_SLER};
        o.nElementi = 4;
        auto p = ProgettoVerifichePaloFixture(o);
        // Small actions on both combinations (M 1000, T 100, N 20000), so the intact material
        // passes everywhere.
        AzioniCostanti(PrimoPalo(*p), 0, 1000, 100, 20000);
        AzioniCostanti(PrimoPalo(*p), 1, 1000, 100, 20000);
        p->relPalo.opzioniRisultati[11] = 0;
        // limiteRara 1 gives the rare combination a crack table, so the cells come from both
        // bending and crack tables.
        p->opzSle.limiteRara = 1;
        return p;
    };
    // The cells of the factors and of the crack widths, every table.
    auto celle = [this](Progetto& p) {
        std::vector<std::string> v;
        for (const BloccoLetto& b : Leggi(Scrivi(p)))
            for (const TabellaLetta& t : b.tabelle) {
                // CS is column 6 of the bending tables, and the width is column 8 of the crack
                // tables.
                if (Testata(t) == HPressoFlessione) for (const std::string& s : t.Colonna(6)) v.push_back(s);
                if (Testata(t) == HFessure) for (const std::string& s : t.Colonna(8)) v.push_back(s);
            }
        return v;
    };
    // Mu and Nu of the bending tables.
    auto capacita = [this](Progetto& p) {
        std::vector<std::string> v;
        for (const BloccoLetto& b : Leggi(Scrivi(p)))
            for (const TabellaLetta& t : b.tabelle)
                if (Testata(t) == HPressoFlessione)
                    for (int col : {4, 5})
                        for (const std::string& s : t.Colonna(col)) v.push_back(s);
        return v;
    };
    {
        auto p = Progetto_();
        const auto sane = celle(*p);
        // Five bending factors from the A1 combination and five crack widths from the rare one.
        ASSERT_EQ(sane.size(), 10u);
        for (const std::string& s : sane) EXPECT_EQ(s.rfind("{ ", 0), 0u) << s;
        const auto cap = capacita(*p);
        ASSERT_EQ(cap.size(), 10u);
        for (const std::string& s : cap) EXPECT_NE(s, "--");
    }
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Infinities, NaN, magnitudes near the double limit, 29.99 and a value just above RckAmmesso's
    // maximum.
    for (double rck : {inf, -inf, std::numeric_limits<double>::quiet_NaN(), 1e308, -1e308, 29.99, limiti_materiale::RckAmmesso.massimo + 0.01}) {
        SCOPED_TRACE(rck);
        auto p = Progetto_();
        // Only the concrete strength of material 0 differs from the passing project.
        p->materiali[0].rck = rck;
        const auto danneggiate = celle(*p);
        ASSERT_EQ(danneggiate.size(), 10u);
        for (const std::string& s : danneggiate) EXPECT_EQ(s.rfind("{" + fallita + " ", 0), 0u) << s;
        // No domain: no ultimate moment or force, never one of 0.
        for (const std::string& s : capacita(*p)) EXPECT_EQ(s, "--");
        ClearErrori();
    }
}

TEST_F(RelazionePaloVerificheTest, UncheckedNodesPrintDashesNeverAPassingValue) {
    // Under N.T.C. 2018 the A2 combinations are not checked: the rows keep
    // their initial markers (CS 1000, Mu and Nu 1e10, VRd 1e10).
    OpzioniVerifichePalo o;
    o.combinazioni = {COMB_A2};
    o.nElementi = 4;
    auto p = ProgettoVerifichePaloFixture(o);
    auto b = Leggi(Scrivi(*p));
    // The bending, shear and envelope blocks of the single A2 combination.
    ASSERT_EQ(b.size(), 3u);
    for (const std::vector<std::string>& r : b[0].tabelle.at(0).righe) {
        EXPECT_EQ(r[4], "--");
        EXPECT_EQ(r[5], "--");
        // The factor prints as dashes inside the brace group, without the failure code.
        EXPECT_EQ(r[6], "{ --}");
        EXPECT_NE(r[2], "--");  // the acting moment is the combination's
    }
    for (const std::vector<std::string>& r : b[1].tabelle.at(0).righe) {
        // In the shear table, cot theta, VRd and CS are dashes.
        EXPECT_EQ(r[1], "--");
        EXPECT_EQ(r[5], "--");
        EXPECT_EQ(r[6], "{ --}");
    }
    // In the capacity envelope, Mu, CS and the shear CS are dashes.
    for (const std::vector<std::string>& r : b[2].tabelle.at(0).righe) {
        EXPECT_EQ(r[4], "--");
        EXPECT_EQ(r[6], "{ --}");
        EXPECT_EQ(r[9], "{ --}");
    }

    // Stirrups that carry no shear: no shear check, no shear factor.
    OpzioniVerifichePalo u;
    u.combinazioni = {COMB_A1};
    u.nElementi = 4;
    auto s = ProgettoVerifichePaloFixture(u);
    // When the stirrups carry no shear, the shear factor prints dashes, while bending is still
    // checked.
    PrimoPalo(*s).armatura.taglioStaffe = 0;
    b = Leggi(Scrivi(*s));
    for (const std::vector<std::string>& r : b[1].tabelle.at(0).righe) EXPECT_EQ(r[6], "{ --}");
    // The bending factor of the first node is still a computed value.
    EXPECT_NE(b[0].tabelle.at(0).righe[0][6], "{ --}");

    // A node that does not crack (no moment, a compression: no cracking
    // plane) has a width of 0 and passes; a seismic serviceability
    // combination that is not checked has no crack width at all.
    OpzioniVerifichePalo f;
    f.combinazioni = {COMB_SLEF, COMB_SLEF};
    f.nElementi = 4;
    auto q = ProgettoVerifichePaloFixture(f);
    // Combination 1 becomes seismic, and the descriptors are derived again from the combinations
    // so the pile sees the change.
    q->combinazioniCalcolo[1].sismica = 1;
    PrimoPalo(*q).DerivaDescrittori(q->combinazioniCalcolo);
    q->opzSle.riservato68 = 0;
    // M 0, T 0 and N 60000 on the first combination: a compressed node with no cracking plane.
    AzioniCostanti(PrimoPalo(*q), 0, 0, 0, 60000);
    q->relPalo.opzioniRisultati[11] = 0;
    b = Leggi(Scrivi(*q));
    ASSERT_EQ(b.size(), 2u);
    // A width of 0.000 with an empty style code counts as a pass.
    for (const std::string& s2 : b[0].tabelle.at(1).Colonna(8)) EXPECT_EQ(s2, "{  0.000}");
    for (const std::vector<std::string>& r : b[1].tabelle.at(1).righe) {
        // The unchecked combination shows dashes for both the width and the record.
        EXPECT_EQ(r[8], "{  --}");
        EXPECT_EQ(r[2], "--");
    }
}

TEST_F(RelazionePaloVerificheTest, NodesTheCheckDidNotReachPrintDashes) {
    // The stop button pressed once inside the first check (a stop window that
    // then forgets it): the nodes after it are not results.
    OpzioniVerifichePalo o;
    o.combinazioni = {COMB_A1};
    o.nElementi = 4;
    auto p = ProgettoVerifichePaloFixture(o);
    p->relPalo.opzioniRisultati[11] = 0;
    // The third poll asks to stop; the window forgets the request afterwards, so the report still
    // completes.
    StopUnaVolta stop(3);
    auto b = Leggi(Scrivi(*p));
    ASSERT_EQ(b.size(), 2u);
    const auto& righe = b[0].tabelle.at(0).righe;
    ASSERT_EQ(righe.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // Rows 0 and 1 keep their values; from row 2 on, the factor and Mu are dashes.
        EXPECT_EQ(righe[i][6] == "{ --}", i >= 2) << i;
        EXPECT_EQ(righe[i][4] == "--", i >= 2) << i;
    }
    // The next table runs its own check, whole.
    for (const auto& r : b[1].tabelle.at(0).righe) EXPECT_NE(r[6], "{ --}");
}

TEST_F(RelazionePaloVerificheTest, EveryTableRunsTheCheckAgain) {
    struct Caso {
        const char* nome;
        int32_t normativa;
        std::vector<int32_t> combinazioni;
        bool perCombinazione, inviluppo;
        int esecuzioni;
    };
    // Expected runs: two for a frequent combination (stresses and cracks), one for a rare one with
    // no limit, two for an ultimate one (bending and shear), two for an envelope with both kinds
    // and one with a single kind. The last case adds up as 2 + 2 + 1 + 2.
    const std::vector<Caso> casi = {
        {"frequente: tensioni e fessure", NORMATIVA_NTC18, {COMB_SLEF}, true, false, 2},
        {"rara senza limite", NORMATIVA_NTC18, {COMB_SLER}, true, false, 1},
        {"ultima: flessione e taglio", NORMATIVA_NTC18, {COMB_A1}, true, false, 2},
        {"combinazione esclusa", NORMATIVA_NTC18, {COMB_A1, COMB_SLEF}, true, false, 2},
        {"inviluppo, ultime ed esercizio", NORMATIVA_NTC18, {COMB_A1, COMB_SLEF}, false, true, 2},
        {"inviluppo, solo ultime", NORMATIVA_NTC18, {COMB_A1}, false, true, 1},
        {"inviluppo, tensioni ammissibili", NORMATIVA_TA, {COMB_TAMM, COMB_TAMM}, false, true, 1},
        {"tutto", NORMATIVA_NTC18, {COMB_A1, COMB_SLEF, COMB_SLER}, true, true, 2 + 2 + 1 + 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        OpzioniVerifichePalo o;
        o.normativa = c.normativa;
        o.combinazioni = c.combinazioni;
        o.nElementi = 4;
        auto p = ProgettoVerifichePaloFixture(o);
        // The booleans are stored in the output switches as 1 or 0.
        p->relPalo.opzioniRisultati[10] = c.perCombinazione;
        p->relPalo.opzioniRisultati[11] = c.inviluppo;
        // The excluded combination is the frequent one, so only A1's two runs remain.
        if (std::string(c.nome) == "combinazione esclusa") p->relPalo.combinazioni = std::vector<int32_t>{1, 0};
        RecordingProgressSink progress;
        Scrivi(*p);
        // The test counts each check run by the progress steps equal to 1.
        EXPECT_EQ(std::count(progress.steps.begin(), progress.steps.end(), 1), c.esecuzioni);
        // Four elements give five nodes, which is the progress maximum of each run.
        EXPECT_EQ(progress.max, 5);  // n + 1 nodes
    }
}

TEST_F(RelazionePaloVerificheTest, AStopInsideACheckLeavesThePreviousReport) {
    OpzioniVerifichePalo o;
    auto p = ProgettoVerifichePaloFixture(o);
    const auto path = dir / "verifiche.rtf";
    int polls = 0;
    {
        // Counts the polls of a complete run.
        ScriptedStopSink conta;
        Generata prima = Scrivi(*p);
        ASSERT_EQ(prima.esito.esito, EsitoRelazione::Scritta);
        polls = conta.polls;
    }
    // More than 100 polls leaves room for the three stop points below.
    ASSERT_GT(polls, 100);
    const std::string bytes = ReadBytes(path);
    // The file's bytes and Entries are saved so that each interrupted run can be compared against
    // them.
    const auto entries = Entries();
    // Inside the first check, a later one and the last (the envelope's,
    // whose stop only the chapter's end sees).
    for (int at : {3, 30, polls - 5}) {
        SCOPED_TRACE(at);
        ScriptedStopSink stop;
        stop.stopAt = at;
        RecordingProgressSink progress;
        Generata g = Scrivi(*p);
        EXPECT_EQ(g.esito.esito, EsitoRelazione::Interrotta);
        // An interrupted run leaves the earlier report byte for byte, and Entries stays the same
        // as before.
        EXPECT_EQ(ReadBytes(path), bytes);
        EXPECT_EQ(Entries(), entries);
        // The interrupted run still polled at least as far as the requested stop.
        EXPECT_GE(stop.polls, at);
    }
}

namespace {

const BloccoLetto* Blocco(const std::vector<BloccoLetto>& blocchi, const std::string& sezione,
                          const std::string& titolo) {
    // A prefix match on the title: rfind from position 0 returns 0 only when the title starts with
    // the given text.
    for (const BloccoLetto& b : blocchi)
        if (b.sezione == sezione && b.titolo.rfind(titolo, 0) == 0) return &b;
    return nullptr;
}

}  // namespace

TEST_F(RelazionePaloVerificheTest, TheEnvelopePrintsTheActionsOfTheGoverningCombination) {
    // Three checked combinations, the middle one governing, and last a
    // seismic rare combination with the largest actions that the options
    // exclude: in the capacity mode (NTC, ultimate combinations) and in the
    // stress mode (allowable stresses).
    for (int32_t normativa : {NORMATIVA_NTC18, NORMATIVA_TA}) {
        SCOPED_TRACE(normativa);
        const bool ta = normativa == NORMATIVA_TA;
        const int32_t tipo = ta ? COMB_TAMM : COMB_A1;
        OpzioniVerifichePalo o;
        o.normativa = normativa;
        o.combinazioni = {tipo, tipo, tipo, COMB_SLER};
        o.nElementi = 4;
        auto p = ProgettoVerifichePaloFixture(o);
        // Combination 3 becomes seismic and the descriptors are derived again; the options then
        // exclude it, even though its actions are the largest.
        p->combinazioniCalcolo[3].sismica = 1;
        cWorkPalo& palo = PrimoPalo(*p);
        palo.DerivaDescrittori(p->combinazioniCalcolo);
        p->opzSle.riservato68 = 0;
        // The arguments are M, T and N: combination 1's 30000, 9000 and 20000 are what the
        // envelope prints as M, T and N.
        AzioniCostanti(palo, 0, 8000, 2000, 60000);
        AzioniCostanti(palo, 1, 30000, 9000, 20000);
        AzioniCostanti(palo, 2, 4000, 1000, 90000);
        AzioniCostanti(palo, 3, 90000, 40000, 5000);
        // Combination 1 checked alone, in the stress mode under the allowable-stress code and in
        // the capacity mode otherwise, gives the expected Mu, CS and VRd of the envelope rows.
        const auto solo = Verifica(*p, 1, ta ? 0 : 1);
        auto blocchi = Leggi(Scrivi(*p));
        const BloccoLetto* inv = Blocco(blocchi, "Inviluppo verifiche", "Inviluppo");
        ASSERT_NE(inv, nullptr);
        if (ta) {
            ASSERT_EQ(inv->tabelle.size(), 1u);
            ASSERT_EQ(Testata(inv->tabelle[0]), HInvTensioni9);
            for (const std::vector<std::string>& r : inv->tabelle[0].righe) {
                EXPECT_EQ(r[2], "30000");
                EXPECT_EQ(r[3], "20000");
                EXPECT_EQ(r[4], "9000");
            }
            // The allowable-stress envelope has only its stress table.
            continue;
        }
        ASSERT_EQ(inv->tabelle.size(), 2u);
        ASSERT_EQ(Testata(inv->tabelle[0]), HInvResistenze);
        const auto& righe = inv->tabelle[0].righe;
        ASSERT_EQ(righe.size(), 5u);
        for (size_t i = 0; i < righe.size(); ++i) {
            EXPECT_EQ(righe[i][2], "30000") << i;
            EXPECT_EQ(righe[i][3], "20000") << i;
            EXPECT_EQ(righe[i][4], FormatFixedDisplay(solo[i].mu, 0)) << i;
            EXPECT_EQ(righe[i][6], FormatC("{ %.2f}", solo[i].cs)) << i;
            EXPECT_EQ(righe[i][7], "9000") << i;
            EXPECT_EQ(righe[i][8], FormatFixedDisplay(solo[i].vrd, 0)) << i;
        }
        // The only service combination is excluded: no stresses and no
        // actions in the stress table, never zeros that read as a pass.
        for (const std::vector<std::string>& r : inv->tabelle[1].righe)
            for (size_t k = 2; k < r.size(); ++k) EXPECT_EQ(r[k], "--") << k;
    }
}

TEST_F(RelazionePaloVerificheTest, TheNodeAtTheSplitDepthPrintsTheAreaOfTheBarsItWasCheckedWith) {
    // A 12 m pile in 100 elements, 16 bars of 20 mm down to 6 m and 10 below.
    OpzioniVerifichePalo o;
    o.combinazioni = {COMB_A1};
    o.nElementi = 100;
    o.lunghezza = 12;
    o.quotaCambio = 6;
    auto p = ProgettoVerifichePaloFixture(o);
    // The pile is checked twice, once with the split at 6 m and once with the upper bars all
    // along; node 50 gives the same factor both ways.
    const auto due = Verifica(*p, 0, 1);
    PrimoPalo(*p).armatura.profonditaCambio = 0;  // the upper bars all along
    const auto sopra = Verifica(*p, 0, 1);
    PrimoPalo(*p).armatura.profonditaCambio = 6;
    auto blocchi = Leggi(Scrivi(*p));
    const BloccoLetto* b = Blocco(blocchi, "Verifiche a presso-flessione", Comb(1));
    // If no block title starts with combination 1's heading, the first block is used.
    if (!b) b = &blocchi.at(0);
    const TabellaLetta& t = b->tabelle.at(0);
    ASSERT_EQ(Testata(t), HPressoFlessione);
    ASSERT_EQ(t.righe.size(), 101u);
    // 12 m over 100 elements puts node 50 at 6,00, the split depth, where the upper 16 bars (50,27
    // cmq) are printed.
    EXPECT_EQ(t.righe[50][0], "6,00");
    EXPECT_EQ(t.righe[50][1], "50,27");
    EXPECT_DOUBLE_EQ(due[50].cs, sopra[50].cs);
    EXPECT_EQ(t.righe[50][6], FormatC("{ %.2f}", sopra[50].cs));
    // Node 51, at 6,12 m, prints the 10 lower bars.
    EXPECT_EQ(t.righe[51][1], "31,42");
}

TEST_F(RelazionePaloVerificheTest, CotThetaOnlyWhereTheShearRuleHasOne) {
    for (int32_t normativa : {NORMATIVA_SLU96, NORMATIVA_NTC08_A1, NORMATIVA_NTC18}) {
        SCOPED_TRACE(normativa);
        OpzioniVerifichePalo o;
        o.normativa = normativa;
        o.combinazioni = {normativa == NORMATIVA_SLU96 ? COMB_SLU96 : COMB_A1};
        o.nElementi = 4;
        auto p = ProgettoVerifichePaloFixture(o);
        auto blocchi = Leggi(Scrivi(*p));
        const BloccoLetto* b = Blocco(blocchi, "Verifiche a taglio", Comb(1));
        ASSERT_NE(b, nullptr);
        const TabellaLetta& t = b->tabelle.at(0);
        ASSERT_EQ(Testata(t), HTaglioCA);
        for (const std::vector<std::string>& r : t.righe) {
            // cot theta is dashes under D.M. 1996 and 1.00 under both N.T.C. codes.
            EXPECT_EQ(r[1], normativa == NORMATIVA_SLU96 ? "--" : "1.00");
            EXPECT_NE(r[5], "--");  // the resistance is computed under every code
        }
    }
}

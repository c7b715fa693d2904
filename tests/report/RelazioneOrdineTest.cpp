// Which chapters the two reports write, and in which order: the switches of
// the report options, the analysis flag, the design code and the gates of
// ultimate and serviceability combinations.
#include <gtest/gtest.h>

#include <algorithm>

#include "RelazioneFixture.h"
#include "support/FakeSinks.h"

namespace {

using T = Titolo;

// The headings without the sub-headings of the calculation options, which
// repeat some chapter names ("Verifica allo scorrimento", "Cedimenti").
std::vector<Titolo> SenzaOpzioni(const std::vector<Titolo>& titoli) {
    // Keeps every heading of level 0 or 1, and drops deeper ones while inside "Opzioni di
    // calcolo". Tracing [Opzioni di calcolo 1, Cedimenti 2, Risultati 0, Cedimenti 1]: everything
    // is kept except the level-2 Cedimenti.
    std::vector<Titolo> v;
    bool opzioni = false;
    for (const Titolo& t : titoli) {
        // Each level-0 or level-1 heading resets the flag, so the sub-headings of every other
        // chapter pass through.
        if (t.livello <= 1) opzioni = t.testo == "Opzioni di calcolo";
        else if (opzioni) continue;
        v.push_back(t);
    }
    return v;
}

// Every pile heading with its level, as written with all switches on under N.T.C. 2008, approach
// 1. Level 0 marks the chapters that Capitoli returns.
const std::vector<Titolo> OrdinePalo = {
    {"Normative di riferimento", 0},
    {"Richiami teorici", 0},
    {"Determinazione della capacità portante", 1},
    {"Analisi del palo soggetto a forze orizzontali (Portanza trasversale)", 1},
    {"Calcolo dei cedimenti verticali dei pali", 1},
    {"Dati", 0},
    {"Geometria della fondazione", 1},
    {"Materiali palo", 1},
    {"Caratteristiche pali", 1},
    {"Descrizione terreni e falda", 1},
    {"Descrizione stratigrafia", 1},
    {"Normativa", 1},
    {"Condizioni di carico", 1},
    {"Descrizione combinazioni di carico", 1},
    {"Opzioni di calcolo", 1},
    {"Risultati", 0},
    {"Verifica della portanza assiale", 1},
    {"Verifica della portanza trasversale", 1},
    {"Cedimento verticale in testa ai pali", 1},
    {"Spostamenti e pressioni in esercizio", 1},
    {"Sollecitazioni in esercizio", 1},
    {"Diagramma Carico-Cedimento verticale", 1},
    {"Descrizione armature", 1},
    {"Verifica armature pali", 1},
    {"Dichiarazioni secondo N.T.C. 2008 (punto 10.2)", 0},
};

// "Verifica allo scorrimento" stands twice, once as a theory recall and once as a result. The
// settlement chapter carries four level-2 sections.
const std::vector<Titolo> OrdineSuperficiale = {
    {"Normative di riferimento", 0},
    {"Richiami teorici", 0},
    {"Verifica al carico limite", 1},
    {"Verifica allo scorrimento", 1},
    {"Cedimenti della fondazione", 1},
    {"Calcolo delle tensioni indotte", 1},
    {"Dati", 0},
    {"Geometria della fondazione", 1},
    {"Descrizione terreni e falda", 1},
    {"Descrizione stratigrafia", 1},
    {"Normativa", 1},
    {"Condizioni di carico", 1},
    {"Descrizione combinazioni di carico", 1},
    {"Opzioni di calcolo", 1},
    {"Impostazioni analisi sismica", 1},
    {"Risultati", 0},
    {"Verifica della portanza per carichi verticali", 1},
    {"Verifica allo scorrimento", 1},
    {"Cedimenti", 1},
    {"Cedimento complessivo", 2},
    {"Cedimento dei singoli strati", 2},
    {"Dettagli sui cedimenti dei singoli strati", 2},
    {"Cedimenti differenziali", 2},
    {"Tensioni", 1},
    {"Abachi", 1},
    {"Dichiarazioni secondo N.T.C. 2008 (punto 10.2)", 0},
};

// Every report of a test goes to the same relazione.rtf in dir. messages collects any question
// raised while generating.
class RelazioneOrdineTest : public ReportTest {
protected:
    std::filesystem::path Path() const { return dir / "relazione.rtf"; }
    ScriptedMessageSink messages;
};

}  // namespace

// Under N.T.C. 2008 the declarations chapter names that code, not the 2018 title written with the
// fixture's default code.
TEST_F(RelazioneOrdineTest, PileReportWithEverySwitchOn) {
    auto p = ProgettoPaloFixture({.normativa = NORMATIVA_NTC08_A1});
    TuttoAcceso(p->relPalo);
    auto g = Genera<RelazionePaloZORQ>(*p, Path());
    EXPECT_EQ(g.esito.esito, EsitoRelazione::Scritta);
    // Writing the report must not mark the project as modified.
    EXPECT_FALSE(g.esito.progettoModificato);
    EXPECT_TRUE(InOrdine(g.titoli, OrdinePalo));
    EXPECT_EQ(Capitoli(g.titoli), (std::vector<std::string>{"Normative di riferimento", "Richiami teorici", "Dati",
                                                            "Risultati",
                                                            "Dichiarazioni secondo N.T.C. 2008 (punto 10.2)"}));
    // The general data come first, without a heading of their own.
    EXPECT_LT(g.rtf.find("\\par Progetto:\\tab Edificio scolastico"), g.rtf.find("Normative di riferimento"));
    // The document must close with "\par}", its last five characters.
    EXPECT_EQ(g.rtf.substr(g.rtf.size() - 5), "\\par}");
    // Generating with every switch on must not ask the user anything.
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

TEST_F(RelazioneOrdineTest, ShallowReportWithEverySwitchOn) {
    auto p = ProgettoSuperficialeFixture({.normativa = NORMATIVA_NTC08_A1});
    TuttoAcceso(*p, p->relFond);
    auto g = Genera<RelazioneZORQ>(*p, Path());
    EXPECT_EQ(g.esito.esito, EsitoRelazione::Scritta);
    EXPECT_TRUE(InOrdine(g.titoli, OrdineSuperficiale));
    EXPECT_EQ(Capitoli(g.titoli), (std::vector<std::string>{"Normative di riferimento", "Richiami teorici", "Dati",
                                                            "Risultati",
                                                            "Dichiarazioni secondo N.T.C. 2008 (punto 10.2)"}));
    EXPECT_LT(g.rtf.find("\\par Progetto:\\tab Edificio scolastico"), g.rtf.find("Normative di riferimento"));
    EXPECT_EQ(g.rtf.substr(g.rtf.size() - 5), "\\par}");
}

// One foundation in embankment mode: the settlement recall and the geometry chapter switch to
// their embankment versions.
TEST_F(RelazioneOrdineTest, EmbankmentReportTakesItsOwnGeometryAndRecall) {
    auto p = ProgettoSuperficialeFixture({.nFondazioni = 1});
    p->datiProgetto.modoFondazione = MODO_RILEVATO;
    TuttoAcceso(*p, p->relFond);
    auto g = Genera<RelazioneZORQ>(*p, Path());
    EXPECT_TRUE(InOrdine(g.titoli, {{"Cedimenti del rilevato", 1}, {"Dati", 0}, {"Geometria del rilevato", 1}}));
    EXPECT_FALSE(HaTitolo(g.titoli, "Geometria della fondazione"));
}

// With the analysis flag off, neither report writes the Risultati group or anything after it.
TEST_F(RelazioneOrdineTest, WithoutAnalysisBothReportsEndAfterTheDataGroup) {
    auto palo = ProgettoPaloFixture({.analisi = false});
    TuttoAcceso(palo->relPalo);
    auto gp = Genera<RelazionePaloZORQ>(*palo, Path());
    EXPECT_EQ(Capitoli(gp.titoli), (std::vector<std::string>{"Normative di riferimento", "Richiami teorici", "Dati"}));
    // The options chapter, last of the data group, ends with its settlement section.
    EXPECT_EQ(gp.titoli.back(), (T{"Cedimento verticale in testa ai pali", 2}));

    auto sup = ProgettoSuperficialeFixture({.analisi = false});
    TuttoAcceso(*sup, sup->relFond);
    auto gs = Genera<RelazioneZORQ>(*sup, Path());
    EXPECT_EQ(Capitoli(gs.titoli), (std::vector<std::string>{"Normative di riferimento", "Richiami teorici", "Dati"}));
    // The options sections are filtered out first; what remains must end at the options heading
    // itself.
    EXPECT_EQ(SenzaOpzioni(gs.titoli).back(), (T{"Opzioni di calcolo", 1}));
    EXPECT_FALSE(HaTitolo(gs.titoli, "Impostazioni analisi sismica"));
    EXPECT_EQ(gs.esito.esito, EsitoRelazione::Scritta);
}

TEST_F(RelazioneOrdineTest, DataGroupHeading) {
    // Pile: always, also with every data switch off.
    auto palo = ProgettoPaloFixture();
    // Even with every switch off, the pile report writes both group headings and nothing else.
    TuttoSpento(palo->relPalo);
    auto gp = Genera<RelazionePaloZORQ>(*palo, Path());
    EXPECT_EQ(gp.titoli, (std::vector<Titolo>{{"Dati", 0}, {"Risultati", 0}}));

    // Shallow: the regulations switch alone opens it (for the design code)...
    auto sup = ProgettoSuperficialeFixture({.analisi = false});
    TuttoSpento(sup->relFond);
    // The regulations switch alone yields its chapter plus the data group holding only the
    // design-code section.
    sup->relFond.flag[cRelFond::normative] = 1;
    auto gs = Genera<RelazioneZORQ>(*sup, Path());
    EXPECT_EQ(gs.titoli, (std::vector<Titolo>{{"Normative di riferimento", 0}, {"Dati", 0}, {"Normativa", 1}}));

    // ...the combinations switch does not without combinations.
    sup->relFond.flag[cRelFond::normative] = 0;
    sup->relFond.flag[cRelFond::combinazioniCarico] = 1;
    // The list and its count are both emptied so the two agree.
    sup->combinazioniCalcolo.clear();
    sup->datiProgetto.nCombinazioniCalcolo = 0;
    auto gc = Genera<RelazioneZORQ>(*sup, Path());
    // With no combinations, the combinations switch produces no heading at all, not even the data
    // group, yet the report still counts as written.
    EXPECT_TRUE(gc.titoli.empty()) << gc.titoli.size();
    EXPECT_EQ(gc.esito.esito, EsitoRelazione::Scritta);

    // Pile: no combinations chapter without combinations.
    palo->relPalo.flag[cRelPalo::combinazioniCarico] = 1;
    palo->combinazioniCalcolo.clear();
    palo->datiProgetto.nCombinazioniCalcolo = 0;
    auto gn = Genera<RelazionePaloZORQ>(*palo, Path());
    EXPECT_FALSE(HaTitolo(gn.titoli, "Descrizione combinazioni di carico"));
}

// The bearing chapters need an ultimate combination, the settlement chapters a
// serviceability one, under the N.T.C. codes with the switch on.
TEST_F(RelazioneOrdineTest, UltimateAndServiceabilityGates) {
    // solo is the value given to the soloCombSLUSLE switch. portanza and cedimenti say whether the
    // bearing and settlement chapters are expected.
    struct Caso {
        int32_t normativa;
        int32_t solo;
        std::vector<int32_t> combinazioni;
        bool portanza, cedimenti;
    };
    // TA and SLU96 ignore the gate. Under N.T.C. 2018 with the gate on, A1 and A2 alone drop the
    // settlement chapters, and SLEQ with SLER alone drop the bearing ones. With the gate off both
    // stay whatever the combinations are. The N.T.C. 2008 approach 2 case keeps both.
    const Caso casi[] = {
        {NORMATIVA_TA, 1, {COMB_SLER}, true, true},
        {NORMATIVA_TA, 1, {COMB_TAMM}, true, true},
        {NORMATIVA_SLU96, 1, {COMB_SLU96}, true, true},
        {NORMATIVA_SLU96, 1, {COMB_SLEQ}, true, true},
        {NORMATIVA_NTC18, 1, {COMB_A1, COMB_A2}, true, false},
        {NORMATIVA_NTC18, 1, {COMB_SLEQ, COMB_SLER}, false, true},
        {NORMATIVA_NTC08_A2, 1, {COMB_A1M1R3, COMB_SLEF}, true, true},
        {NORMATIVA_NTC18, 0, {COMB_SLER}, true, true},
        {NORMATIVA_NTC18, 0, {COMB_A1}, true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << "normativa " << c.normativa << " solo " << c.solo << " combinazioni "
                                          << c.combinazioni.size() << " prima " << c.combinazioni[0]);
        const OpzioniFixture o{.normativa = c.normativa, .combinazioni = c.combinazioni};

        auto palo = ProgettoPaloFixture(o);
        TuttoAcceso(palo->relPalo);
        palo->relPalo.flag[cRelPalo::soloCombSLUSLE] = c.solo;
        // The options chapter names its sections as the result chapters: off here.
        palo->relPalo.flag[cRelPalo::opzioniCalcolo] = 0;
        auto gp = Genera<RelazionePaloZORQ>(*palo, Path());
        for (const char* t : {"Determinazione della capacità portante",
                              "Analisi del palo soggetto a forze orizzontali (Portanza trasversale)",
                              "Verifica della portanza assiale", "Verifica della portanza trasversale"})
            EXPECT_EQ(HaTitolo(gp.titoli, t), c.portanza) << t;
        for (const char* t : {"Calcolo dei cedimenti verticali dei pali", "Cedimento verticale in testa ai pali"})
            EXPECT_EQ(HaTitolo(gp.titoli, t), c.cedimenti) << t;
        // The chapters along the pile follow their switches alone.
        EXPECT_TRUE(HaTitolo(gp.titoli, "Sollecitazioni in esercizio"));

        auto sup = ProgettoSuperficialeFixture(o);
        TuttoAcceso(*sup, sup->relFond);
        sup->relFond.flag[cRelFond::soloCombSLUSLE] = c.solo;
        auto gs = Genera<RelazioneZORQ>(*sup, Path());
        // The options sub-headings repeat result names, so they are removed before anything is
        // counted.
        gs.titoli = SenzaOpzioni(gs.titoli);
        for (const char* t : {"Verifica al carico limite", "Verifica della portanza per carichi verticali"})
            EXPECT_EQ(HaTitolo(gs.titoli, t), c.portanza) << t;
        int scorrimento = 0;
        for (const Titolo& t : gs.titoli) scorrimento += t.testo == "Verifica allo scorrimento";
        // With the bearing gate open, "Verifica allo scorrimento" appears twice, as recall and as
        // result. Both go when it closes, so sliding follows the bearing gate.
        EXPECT_EQ(scorrimento, c.portanza ? 2 : 0);
        for (const char* t : {"Cedimenti della fondazione", "Cedimenti", "Cedimento complessivo"})
            EXPECT_EQ(HaTitolo(gs.titoli, t), c.cedimenti) << t;
        // The induced-stress recall depends on no combination kind.
        EXPECT_TRUE(HaTitolo(gs.titoli, "Calcolo delle tensioni indotte"));
        EXPECT_TRUE(HaTitolo(gs.titoli, "Risultati"));
    }
}

// The pile report's only theory section is gated out by A1-only combinations, yet "Richiami
// teorici" is still written, empty, beside the two group headings.
TEST_F(RelazioneOrdineTest, TheoryGroupStandsAloneWhenTheGatesEmptyIt) {
    const OpzioniFixture o{.normativa = NORMATIVA_NTC18, .combinazioni = {COMB_A1}};
    auto palo = ProgettoPaloFixture(o);
    TuttoSpento(palo->relPalo);
    palo->relPalo.flag[cRelPalo::teoriaCedimenti] = 1;
    palo->relPalo.flag[cRelPalo::soloCombSLUSLE] = 1;
    auto gp = Genera<RelazionePaloZORQ>(*palo, Path());
    EXPECT_EQ(gp.titoli, (std::vector<Titolo>{{"Richiami teorici", 0}, {"Dati", 0}, {"Risultati", 0}}));

    auto sup = ProgettoSuperficialeFixture(o);
    TuttoSpento(sup->relFond);
    sup->relFond.flag[cRelFond::teoriaCedimenti] = 1;
    sup->relFond.flag[cRelFond::soloCombSLUSLE] = 1;
    auto gs = Genera<RelazioneZORQ>(*sup, Path());
    // The shallow report writes no data-group heading here, yet the seismic settings section still
    // appears.
    EXPECT_EQ(gs.titoli, (std::vector<Titolo>{{"Richiami teorici", 0}, {"Impostazioni analisi sismica", 1}}));

    // The bearing recall needs the bearing analysis too.
    TuttoSpento(sup->relFond);
    sup->relFond.flag[cRelFond::teoriaPortanza] = 1;
    // calcoloPortanza 0 turns the bearing analysis off, and its theory section goes with it.
    sup->opzPortanza.calcoloPortanza = 0;
    auto gb = Genera<RelazioneZORQ>(*sup, Path());
    EXPECT_EQ(gb.titoli, (std::vector<Titolo>{{"Richiami teorici", 0}, {"Impostazioni analisi sismica", 1}}));
}

// The settlement sections depend on the four parts in opzioniCedimenti, the method, the number of
// foundations and per-layer methods. The edometric case with all four parts on yields all four
// sections.
TEST_F(RelazioneOrdineTest, SettlementTablesFollowTheMethodAndTheParts) {
    struct Caso {
        const char* nome;
        OpzioniFixture o;
        std::array<int32_t, 4> parti;
        std::vector<Titolo> attesi;
    };
    const Titolo ced{"Cedimenti", 1}, tot{"Cedimento complessivo", 2}, str{"Cedimento dei singoli strati", 2},
        det{"Dettagli sui cedimenti dei singoli strati", 2}, dif{"Cedimenti differenziali", 2};
    // Elastic with parts 0 and 2 yields total and details; Skempton with only part 3 yields
    // differential only. One foundation drops differential, and per-layer methods drop details.
    // Schmertmann shows details with every part off, and Burland shows only details.
    const Caso casi[] = {
        {"edometrico", {}, {1, 1, 1, 1}, {ced, tot, str, det, dif}},
        {"elastico, parti 0 e 2", {.metodoCedimenti = CEDIMENTO_ELASTICO}, {1, 0, 1, 0}, {ced, tot, det}},
        {"Skempton, nessuna parte", {.metodoCedimenti = CEDIMENTO_SKEMPTON}, {0, 0, 0, 1}, {ced, dif}},
        {"una fondazione", {.nFondazioni = 1}, {1, 1, 1, 1}, {ced, tot, str, det}},
        {"metodi per strato", {.metodoCedimenti = CEDIMENTO_ELASTICO, .metodoPerStrato = true}, {1, 1, 1, 1}, {ced, tot, str, dif}},
        {"Schmertmann", {.metodoCedimenti = CEDIMENTO_SCHMERTMANN}, {0, 0, 0, 0}, {ced, det}},
        {"Burland", {.nFondazioni = 1, .metodoCedimenti = CEDIMENTO_BURLAND}, {1, 1, 1, 1}, {ced, det}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto p = ProgettoSuperficialeFixture(c.o);
        TuttoSpento(p->relFond);
        p->relFond.flag[cRelFond::risultatiCedimenti] = 1;
        p->relFond.opzioniCedimenti = c.parti;
        auto g = Genera<RelazioneZORQ>(*p, Path());
        // Only the settlement results are on, in an analysed project, so the seismic settings and
        // Risultati precede the settlement headings.
        std::vector<Titolo> attesi = {{"Impostazioni analisi sismica", 1}, {"Risultati", 0}};
        attesi.insert(attesi.end(), c.attesi.begin(), c.attesi.end());
        EXPECT_TRUE(InOrdine(g.titoli, attesi));
        // Counting each level-2 heading makes any section outside the expected list, or any
        // section written twice, fail.
        for (const Titolo& t : {tot, str, det, dif}) {
            int n = 0;
            for (const Titolo& x : g.titoli) n += x == t;
            EXPECT_EQ(n, std::count(c.attesi.begin(), c.attesi.end(), t)) << t;
        }
    }
}

// With only declarations on, the shallow report still writes the seismic settings. Its
// declarations heading lacks the "(punto 10.2)" suffix that the pile one carries.
TEST_F(RelazioneOrdineTest, SeismicSettingsStandInEveryAnalysedShallowReport) {
    auto p = ProgettoSuperficialeFixture();
    TuttoSpento(p->relFond);
    p->relFond.flag[cRelFond::dichiarazioni] = 1;
    auto g = Genera<RelazioneZORQ>(*p, Path());
    EXPECT_EQ(g.titoli, (std::vector<Titolo>{{"Impostazioni analisi sismica", 1},
                                             {"Dichiarazioni secondo N.T.C. 2018", 0}}));
    // Switches whose analysis is off count for nothing.
    p->relFond.flag[cRelFond::risultatiPortanza] = p->relFond.flag[cRelFond::risultatiScorrimento] = 1;
    p->relFond.flag[cRelFond::risultatiCedimenti] = p->relFond.flag[cRelFond::risultatiAbachi] = 1;
    // All three analyses are off here, so their result switches add nothing and the headings must
    // equal the first run exactly.
    p->opzPortanza.calcoloPortanza = p->opzCedimenti.calcoloCedimenti = p->opzAbachi.calcola = 0;
    auto g2 = Genera<RelazioneZORQ>(*p, Path());
    EXPECT_EQ(g2.titoli, g.titoli);
}

// Only some headings are translated: Richiami teorici, Dati and Risultati stay Italian. The
// shallow chapter reads "regulation" and the pile one "regulations".
TEST_F(RelazioneOrdineTest, EnglishReports) {
    auto sup = ProgettoSuperficialeFixture();
    TuttoAcceso(*sup, sup->relFond);
    auto gs = Genera<RelazioneZORQ>(*sup, Path(), true);
    EXPECT_TRUE(InOrdine(gs.titoli, {{"Italian reference regulation", 0},
                                     {"Richiami teorici", 0},
                                     {"Bearing capacity verification", 1},
                                     {"Dati", 0},
                                     {"Seismic analysis settings", 1},
                                     {"Risultati", 0},
                                     {"Settlements", 1},
                                     {"Parametric Graphics", 1}}));
    EXPECT_EQ(Capitoli(gs.titoli),
              (std::vector<std::string>{"Italian reference regulation", "Richiami teorici", "Dati", "Risultati"}));
    // The English shallow report leaves the declarations out entirely, while the pile report keeps
    // them in Italian, text included.
    EXPECT_EQ(gs.rtf.find("Dichiarazioni"), std::string::npos);

    auto palo = ProgettoPaloFixture();
    TuttoAcceso(palo->relPalo);
    auto gp = Genera<RelazionePaloZORQ>(*palo, Path(), true);
    EXPECT_EQ(Capitoli(gp.titoli),
              (std::vector<std::string>{"Italian reference regulations", "Richiami teorici", "Dati", "Risultati",
                                        "Dichiarazioni secondo N.T.C. 2018 (punto 10.2)"}));
    EXPECT_TRUE(InOrdine(gp.titoli, {{"Bearing capacity determination", 1},
                                     {"Axial bearing capacity verification", 1},
                                     {"Displacements and pressure", 1},
                                     {"Acting stresses", 1}}));
    EXPECT_NE(gp.rtf.find("Il sottoscritto Ing. Mario Rossi, in qualit\xE0 di calcolatore"), std::string::npos);
}

// With this opzioniRisultati mask, the actions chapter is titled "Sollecitazioni limiti" instead
// of "Sollecitazioni in esercizio". The displacements switch then adds no heading.
TEST_F(RelazioneOrdineTest, ActionsAndDisplacementsFollowTheirResultOptions) {
    auto palo = ProgettoPaloFixture();
    TuttoSpento(palo->relPalo);
    palo->relPalo.flag[cRelPalo::risultatiSollecitazioni] = 1;
    palo->relPalo.flag[cRelPalo::risultatiSpostamentiPressioni] = 1;
    palo->relPalo.opzioniRisultati = {0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 1, 1};
    auto g = Genera<RelazionePaloZORQ>(*palo, Path());
    EXPECT_EQ(g.titoli, (std::vector<Titolo>{{"Dati", 0}, {"Risultati", 0}, {"Sollecitazioni limiti", 1}}));
}

namespace {

// Each switch alone, on an analysed project: the chapters it brings (group
// headings included), in order. No chapter of another switch may appear.
struct Interruttore {
    // Index into rel.flag of the single switch turned on for this row.
    size_t flag;
    // The headings that switch alone must produce, in order. Their level-0 entries must be exactly
    // the chapters written.
    std::vector<Titolo> titoli;
};

// For each row, every switch goes off and only that row's flag goes on before generating, so rows
// never influence each other. W is the report type and Rel the options holding the flags.
template <typename W, typename Rel>
void ProvaInterruttori(Progetto& p, Rel& rel, const std::vector<Interruttore>& righe,
                       const std::filesystem::path& path) {
    for (const Interruttore& r : righe) {
        SCOPED_TRACE(::testing::Message() << "flag " << r.flag);
        TuttoSpento(rel);
        rel.flag[r.flag] = 1;
        auto g = Genera<W>(p, path);
        EXPECT_TRUE(InOrdine(g.titoli, r.titoli));
        std::vector<std::string> capitoli;
        for (const Titolo& t : r.titoli)
            if (t.livello == 0) capitoli.push_back(t.testo);
        EXPECT_EQ(Capitoli(g.titoli), capitoli);
        // Every heading listed by another row, but not by this one, must be absent from the
        // output.
        for (const Interruttore& altra : righe)
            for (const Titolo& t : altra.titoli)
                if (std::find(r.titoli.begin(), r.titoli.end(), t) == r.titoli.end()) {
                    // Text and level: the options chapter names its sections as the result chapters.
                    EXPECT_EQ(std::find(g.titoli.begin(), g.titoli.end(), t), g.titoli.end()) << t;
                }
    }
}

}  // namespace

// Dati and Risultati appear in every row because the pile report always writes them. The helper
// switches everything off again before each row.
TEST_F(RelazioneOrdineTest, EachPileSwitchBringsItsOwnChapters) {
    auto p = ProgettoPaloFixture();
    TuttoAcceso(p->relPalo);
    const Titolo dati{"Dati", 0}, ris{"Risultati", 0}, teoria{"Richiami teorici", 0};
    const std::vector<Interruttore> righe = {
        {cRelPalo::datiGenerali, {dati, ris}},
        {cRelPalo::normative, {{"Normative di riferimento", 0}, dati, {"Normativa", 1}, ris}},
        {cRelPalo::teoriaPortanzaVerticale, {teoria, {"Determinazione della capacità portante", 1}, dati, ris}},
        {cRelPalo::teoriaPortanzaTrasversale,
         {teoria, {"Analisi del palo soggetto a forze orizzontali (Portanza trasversale)", 1}, dati, ris}},
        {cRelPalo::teoriaCedimenti, {teoria, {"Calcolo dei cedimenti verticali dei pali", 1}, dati, ris}},
        {cRelPalo::datiGeometria,
         {dati, {"Geometria della fondazione", 1}, {"Materiali palo", 1}, {"Caratteristiche pali", 1}, ris}},
        {cRelPalo::datiTerreno, {dati, {"Descrizione terreni e falda", 1}, ris}},
        {cRelPalo::datiStratigrafia, {dati, {"Descrizione stratigrafia", 1}, ris}},
        {cRelPalo::condizioniCarico, {dati, {"Condizioni di carico", 1}, ris}},
        {cRelPalo::combinazioniCarico, {dati, {"Descrizione combinazioni di carico", 1}, ris}},
        {cRelPalo::opzioniCalcolo, {dati, {"Opzioni di calcolo", 1}, ris}},
        {cRelPalo::risultatiPortanzaVerticale, {dati, ris, {"Verifica della portanza assiale", 1}}},
        {cRelPalo::risultatiPortanzaTrasversale, {dati, ris, {"Verifica della portanza trasversale", 1}}},
        {cRelPalo::risultatiCedimenti, {dati, ris, {"Cedimento verticale in testa ai pali", 1}}},
        {cRelPalo::risultatiSollecitazioni, {dati, ris, {"Sollecitazioni in esercizio", 1}}},
        {cRelPalo::risultatiSpostamentiPressioni, {dati, ris, {"Spostamenti e pressioni in esercizio", 1}}},
        {cRelPalo::risultatiCaricoCedimenti, {dati, ris, {"Diagramma Carico-Cedimento verticale", 1}}},
        {cRelPalo::risultatiArmature, {dati, ris, {"Descrizione armature", 1}}},
        {cRelPalo::risultatiVerificheSezioni, {dati, ris, {"Verifica armature pali", 1}}},
        {cRelPalo::dichiarazioni, {dati, ris, {"Dichiarazioni secondo N.T.C. 2018 (punto 10.2)", 0}}},
    };
    ProvaInterruttori<RelazionePaloZORQ>(*p, p->relPalo, righe, Path());
}

// calcola is set so the charts switch has an analysis behind it. The seismic settings section
// appears in every row, even for datiGenerali, which brings nothing else. Result switches bring
// Risultati, while declarations do not.
TEST_F(RelazioneOrdineTest, EachShallowSwitchBringsItsOwnChapters) {
    auto p = ProgettoSuperficialeFixture();
    p->opzAbachi.calcola = 1;
    const Titolo dati{"Dati", 0}, ris{"Risultati", 0}, teoria{"Richiami teorici", 0};
    const Titolo sisma{"Impostazioni analisi sismica", 1};
    const std::vector<Interruttore> righe = {
        {cRelFond::datiGenerali, {sisma}},
        {cRelFond::normative, {{"Normative di riferimento", 0}, dati, {"Normativa", 1}, sisma}},
        {cRelFond::teoriaPortanza, {teoria, {"Verifica al carico limite", 1}, sisma}},
        {cRelFond::teoriaScorrimento, {teoria, {"Verifica allo scorrimento", 1}, sisma}},
        {cRelFond::teoriaCedimenti, {teoria, {"Cedimenti della fondazione", 1}, sisma}},
        {cRelFond::teoriaTensioni, {teoria, {"Calcolo delle tensioni indotte", 1}, sisma}},
        {cRelFond::datiGeometria, {dati, {"Geometria della fondazione", 1}, sisma}},
        {cRelFond::datiTerreno, {dati, {"Descrizione terreni e falda", 1}, sisma}},
        {cRelFond::datiStratigrafia, {dati, {"Descrizione stratigrafia", 1}, sisma}},
        {cRelFond::condizioniCarico, {dati, {"Condizioni di carico", 1}, sisma}},
        {cRelFond::combinazioniCarico, {dati, {"Descrizione combinazioni di carico", 1}, sisma}},
        {cRelFond::opzioniCalcolo, {dati, {"Opzioni di calcolo", 1}, sisma}},
        {cRelFond::risultatiPortanza, {sisma, ris, {"Verifica della portanza per carichi verticali", 1}}},
        {cRelFond::risultatiScorrimento, {sisma, ris, {"Verifica allo scorrimento", 1}}},
        {cRelFond::risultatiCedimenti, {sisma, ris, {"Cedimenti", 1}, {"Cedimento complessivo", 2}}},
        {cRelFond::risultatiTensioni, {sisma, ris, {"Tensioni", 1}}},
        {cRelFond::risultatiAbachi, {sisma, ris, {"Abachi", 1}}},
        {cRelFond::dichiarazioni, {sisma, {"Dichiarazioni secondo N.T.C. 2018", 0}}},
    };
    ProvaInterruttori<RelazioneZORQ>(*p, p->relFond, righe, Path());
}

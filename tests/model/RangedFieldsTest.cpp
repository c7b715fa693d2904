// Every number a window edits with a range, damaged in turn in a data file
// and read back through the reader: the table of cases is made from the
// ranges themselves (model/RangedFields.h), so a field added to the table is
// tried with the rest. A number that describes the project refuses the file
// with its record, field, value and range; an option or a factor takes its
// window's reset; a number within its range (its edges included) is read as
// written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "model/DataFile.h"
#include "model/PileLimits.h"
#include "model/RangedFields.h"
#include "model/WorkPalo.h"
#include "support/DamagedDataFile.h"
#include "support/FakeSinks.h"
#include "support/FullProject.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The values a number is damaged with: not finite, the largest, just beyond
// each edge of its range, the edges, and a value inside.
std::vector<double> Danni(const NumeroLimitato& n) {
    const Intervallo r = n.limiti;
    const double medio = r.minimo / 2 + r.massimo / 2;
    if (n.valore.Intero()) {
        constexpr double minimo = std::numeric_limits<int32_t>::min(), massimo = std::numeric_limits<int32_t>::max();
        std::vector<double> v = {minimo, massimo, r.minimo, r.massimo, std::round(medio)};
        if (r.minimo > minimo) v.push_back(r.minimo - 1);
        if (r.massimo < massimo) v.push_back(r.massimo + 1);
        return v;
    }
    if (n.valore.Singolo()) {
        // What a float of the file can hold: its edges as the nearest floats
        // within the range, the floats just beyond them.
        constexpr float finf = std::numeric_limits<float>::infinity();
        float minimo = static_cast<float>(r.minimo), massimo = static_cast<float>(r.massimo);
        if (minimo < r.minimo) minimo = std::nextafter(minimo, finf);
        if (massimo > r.massimo) massimo = std::nextafter(massimo, -finf);
        return {NaN, inf, -inf, std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                std::nextafter(minimo, -finf), std::nextafter(massimo, finf), minimo, massimo,
                static_cast<float>(medio)};
    }
    return {NaN,      inf,      -inf,     1e308, -1e308, std::nextafter(r.minimo, -inf), std::nextafter(r.massimo, inf),
            r.minimo, r.massimo, medio};
}

std::string Nome(const NumeroLimitato& n) { return n.Record() + ": " + n.campo->nome; }

// The ranged numbers of a project by name (record and field; a number of a
// factor table that shares its field with others by its place among them).
std::map<std::string, NumeroLimitato> Numeri(Progetto& p) {
    std::map<std::string, NumeroLimitato> v;
    std::map<std::string, int> volte;
    PerNumeriLimitati(p, [&](NumeroLimitato& n) {
        const std::string nome = Nome(n);
        const int k = volte[nome]++;
        v.emplace(k ? nome + " #" + std::to_string(k + 1) : nome, n);
    });
    return v;
}

// The stress and bulb settings are brought within their ranges as their
// blocks are read (the nearest edge; a value that is not a number, the
// lower edge), before the table is walked: not to a reset.
bool Limitato(const NumeroLimitato& n) {
    using namespace limiti_opzioni_sup;
    for (const CampoLimitato* c : {&NB, &NL, &PercentualeZ, &Passo, &limiti_bulbo::Nxb, &limiti_bulbo::Nyb,
                                   &limiti_bulbo::Ncliv})
        if (n.campo == c) return true;
    return false;
}

double Limita(double v, Intervallo r) { return std::isnan(v) ? r.minimo : std::clamp(v, r.minimo, r.massimo); }

// A field of a kind of record, whichever record of the kind holds it.
std::string Campo(const NumeroLimitato& n) {
    const std::string r = n.Record();
    return r.substr(0, r.find_first_of(" ,")) + ": " + n.campo->nome;
}

}  // namespace

TEST(RangedFields, EveryRangedNumberDamagedInTheFileIsRefusedOrReset) {
    const DisplayUnitArray unita = DisplayUnitIndex;
    DisplayUnitIndex = DefaultDisplayUnits;
    std::set<std::string> tutti, provati;
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) {
        Progetto p;
        ProgettoCompleto(p, modo);
        for (const auto& [chiave, n] : Numeri(p)) {
            tutti.insert(Campo(n));
            for (double danno : Danni(n)) {
                SCOPED_TRACE(chiave + " = " + std::to_string(danno) + ", modo " + std::to_string(modo));
                Progetto letto;
                ScriptedMessageSink msg;
                const int esito = LeggiDatiConNumeroDanneggiato(p, n.valore, danno, letto);
                if (esito < 0) break;  // not saved in this mode
                provati.insert(Campo(n));
                const bool entro = n.limiti.Contiene(danno) || (n.zeroAmmesso && danno == 0);
                if (!entro && !n.ripristino) {
                    EXPECT_EQ(esito, 0);
                    ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
                    EXPECT_EQ(msg.asked[0].text.rfind("File dati non valido!!\n" + Nome(n) + " = ", 0), 0u)
                        << msg.asked[0].text;
                    continue;
                }
                // A size of the embankment within its range may still give a section that
                // cannot exist, which the reader refuses as such.
                if (n.Record() == "Rilevato" && esito == 0 && msg.Saw("Geometria rilevato errata!")) continue;
                ASSERT_EQ(esito, 1) << msg.Texts();
                EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
                const std::map<std::string, NumeroLimitato> riletti = Numeri(letto);
                const auto trovato = riletti.find(chiave);
                ASSERT_NE(trovato, riletti.end());
                const NumeroLimitato& r = trovato->second;
                const double atteso = entro          ? danno
                                      : Limitato(n) ? Limita(danno, n.limiti)
                                                     : *r.ripristino;
                EXPECT_EQ(r.valore.Leggi(), atteso);
                EXPECT_TRUE(r.Ammesso());
            }
        }
    }
    // Each field of each kind of record is in the file of some mode.
    for (const std::string& nome : tutti) EXPECT_TRUE(provati.count(nome)) << nome;
    DisplayUnitIndex = unita;
}

// The message names the number in the display units of the file, whatever
// units are in force, and the value as written.
TEST(RangedFields, TheMessageSpeaksTheFilesUnits) {
    Progetto p;
    ProgettoCompleto(p, MODO_SUPERFICIALI);
    DisplayUnitArray cm = DefaultDisplayUnits;
    cm[DU_L1] = 1;
    const DisplayUnitArray prima = DisplayUnitIndex;
    p.fondazioni[0].B = 150;
    int rifiutati = 0;
    PerNumeriLimitati(p, [&](NumeroLimitato& n) {
        if (n.Ammesso()) return;
        ++rifiutati;
        EXPECT_EQ(MessaggioFuoriLimiti(n, cm),
                  "Fondazione 1 \"Fondazione\": B = 15000 cm fuori dai limiti ammessi [0..10000 cm].");
    });
    EXPECT_EQ(rifiutati, 1);
    p.fondazioni[0].B = NaN;
    try {
        NormalizzaNumeriLimitati(p, DefaultDisplayUnits);
        ADD_FAILURE() << "not refused";
    } catch (const NumeroNonValido& e) {
        EXPECT_EQ(std::string(e.what()),
                  "File dati non valido!!\nFondazione 1 \"Fondazione\": B = NaN m fuori dai limiti ammessi [0..100 m].");
    }
    EXPECT_EQ(DisplayUnitIndex, prima);
}

// A project of each mode, saved and read back, is saved again byte for byte.
TEST(RangedFields, AProjectSavedAndReadIsSavedTheSame) {
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) {
        SCOPED_TRACE(modo);
        Progetto p;
        ProgettoCompleto(p, modo);
        const std::vector<uint8_t> b = ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);
        Progetto letto;
        ScriptedMessageSink msg;
        ASSERT_EQ(LeggiDatiDaMemoria(letto, b.data(), b.size(), 0), 1) << msg.Texts();
        EXPECT_EQ(ScriviSezioni(letto, ErroriAnalisi(), DisplayUnitIndex), b);
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    }
}

// The first cube-to-cylinder factor, which no window edits, takes the range
// and the reset of the one the ultimate-state window edits, and the concrete
// modulus it gives stays a number.
TEST(RangedFields, FirstCubeToCylinderFactorTakesTheWindowsRangeAndReset) {
    for (double danno : {NaN, -inf, inf, -1.0, 101.0}) {
        SCOPED_TRACE(danno);
        Progetto p;
        ProgettoCompleto(p, MODO_PALO);
        p.datiProgetto.normativa = NORMATIVA_NTC18;
        Progetto letto;
        ScriptedMessageSink msg;
        ASSERT_EQ(LeggiDatiConNumeroDanneggiato(p, p.opzSlu.rapporto1, danno, letto), 1) << msg.Texts();
        EXPECT_EQ(letto.opzSlu.rapporto1, OPZSLU::RapportoNuovo);
        ModuloElasticoCls(letto.materiali[0], letto.datiProgetto, letto.opzSlu);
        ModuloElasticoCls(p.materiali[0], p.datiProgetto, p.opzSlu);
        EXPECT_EQ(letto.materiali[0].moduloElastico, p.materiali[0].moduloElastico);
        EXPECT_GT(letto.materiali[0].moduloElastico, 0);
    }
}

// The messages name each kind of record as the user knows it: its number,
// the part of it and the name given to it (as written, accents included).
TEST(RangedFields, EachRecordIsNamedAsTheUserKnowsIt) {
    Progetto p;
    ProgettoCompleto(p, MODO_SUPERFICIALI);
    p.terreni[1].nome.Set("Limo è sabbioso");
    p.fondazioni[0].nome.Set("");
    p.condizioni[0].nome.Set("Neve");
    p.fondazioni[0].carichi[0].condizione = 6;
    p.relFond.tabelle[2].push_back(cRelFond::NuovaRiga(2));
    std::set<std::string> nomi;
    PerNumeriLimitati(p, [&](NumeroLimitato& n) { nomi.insert(n.Record()); });
    for (const char* atteso :
         {"Terreno 1 \"Terreno\"", "Terreno 2 \"Limo è sabbioso\"", "Strato 2", "Colonna 3", "Colonna 1, strato 2",
          "Falda", "Prova S.P.T., riga 1", "Prova C.P.T., riga 1", "Dati sismici", "Fondazione 1",
          "Fondazione 1, carico della condizione 7", "Rilevato", "Rilevato, carico della condizione 1", "Palo",
          "Materiale del palo (C.A.)", "Acciaio per armature, riga 11 \"Altro\"",
          "Acciaio per profilati, riga 17 \"S450\"", "Condizione di carico 1 \"Neve\"",
          "Combinazione di base 1, termine 1", "Opzioni", "Abachi", "Opzioni palo", "Pressione limite, strato 2",
          "Opzioni verifiche SLE", "Opzioni verifiche SLU", "Coefficienti parziali", "Relazione palo",
          "Relazione, tensioni Direzione verticale, riga 1"})
        EXPECT_TRUE(nomi.count(atteso)) << atteso;
    TipoProgramma = 1;  // as the main window sets at start
    cWorkPalo palo(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    palo.numero = 2;
    std::set<std::string> pali;
    PerMisurePalo(palo, [&](NumeroLimitato& n) { pali.insert(n.Record()); });
    EXPECT_EQ(pali, std::set<std::string>{"Palo 3"});
}

// Where two windows range one field differently (the soil window and the
// tables of the settlement specifics; the soil of piles and the
// Bustamante-Doix window for alpha) the reader takes what either takes: a
// project holding any of them opens with the value as written and is saved
// again the same; beyond both it is refused, named as the soil window names
// it, with the range the reader takes.
TEST(RangedFields, TheReaderTakesWhatEitherWindowTakes) {
    struct Caso {
        const char* nome;
        double TERRENOBASE::* campo;
        double valore;
        const char* rifiuto;  // nullptr: opened
    };
    const Caso casi[] = {
        {"OCR sottoconsolidato", &TERRENOBASE::OCR, 0.5, nullptr},
        {"OCR nullo", &TERRENOBASE::OCR, 0, nullptr},
        {"OCR 20000", &TERRENOBASE::OCR, 20000, nullptr},
        {"OCR in fondo alla tabella", &TERRENOBASE::OCR, 999999999, nullptr},
        {"RR 150", &TERRENOBASE::RR, 150, nullptr},
        {"CR in fondo alla tabella", &TERRENOBASE::CR, 999999999, nullptr},
        {"E 5e8", &TERRENOBASE::E, 5e8, nullptr},
        {"Ed 5e8", &TERRENOBASE::Ed, 5e8, nullptr},
        {"Eu in fondo alla tabella", &TERRENOBASE::Eu, 999999999, nullptr},
        {"A della finestra del terreno", &TERRENOBASE::A, 1e8, nullptr},
        {"OCR negativo", &TERRENOBASE::OCR, -1,
         "Grado di sovraconsolidazione (OCR) = -1 fuori dai limiti ammessi [0..1e+09]."},
        {"E oltre la tabella", &TERRENOBASE::E, 1e9,
         "Modulo di Young (E) = 1e+09 kg/cmq fuori dai limiti ammessi [0..1e+09 kg/cmq]."},
        {"A oltre la finestra del terreno", &TERRENOBASE::A, 100000001,
         "Parametro di Skempton (A) = 100000001 fuori dai limiti ammessi [0..1e+08]."},
    };
    const DisplayUnitArray unita = DisplayUnitIndex;
    DisplayUnitIndex = DefaultDisplayUnits;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Progetto p;
        ProgettoCompleto(p, MODO_SUPERFICIALI);
        p.terreni[1].*c.campo = c.valore;
        const std::vector<uint8_t> b = ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);
        Progetto letto;
        ScriptedMessageSink msg;
        const int esito = LeggiDatiDaMemoria(letto, b.data(), b.size(), 0);
        if (c.rifiuto) {
            EXPECT_EQ(esito, 0);
            ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
            EXPECT_EQ(msg.asked[0].text, std::string("File dati non valido!!\nTerreno 2 \"Terreno 2\": ") + c.rifiuto);
            continue;
        }
        ASSERT_EQ(esito, 1) << msg.Texts();
        EXPECT_EQ(letto.terreni[1].*c.campo, c.valore);
        EXPECT_EQ(ScriviSezioni(letto, ErroriAnalisi(), DisplayUnitIndex), b);
    }
    // Alpha: 0 from the calculator, 100 from either window; below 0 refused.
    for (double alpha : {0.0, 100.0, -0.5}) {
        SCOPED_TRACE(alpha);
        Progetto p;
        ProgettoCompleto(p, MODO_PALO);
        p.terreni[0].bdCaratteristico.alpha = alpha;
        const std::vector<uint8_t> b = ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);
        Progetto letto;
        ScriptedMessageSink msg;
        const int esito = LeggiDatiDaMemoria(letto, b.data(), b.size(), 0);
        EXPECT_EQ(esito, alpha >= 0 ? 1 : 0) << msg.Texts();
        if (esito) {
            EXPECT_EQ(letto.terreni[0].bdCaratteristico.alpha, alpha);
        }
    }
    DisplayUnitIndex = unita;
}

namespace {

// The kind of a record, from the name the messages give it: without its
// numbers and the name the user gave it ("Fondazione, carico della
// condizione", "Acciaio per armature, riga").
std::string Genere(const std::string& record) {
    std::string s = std::regex_replace(record, std::regex("\"[^\"]*\"|\\b[0-9]+\\b"), "");
    s = std::regex_replace(s, std::regex(" +,"), ",");
    s = std::regex_replace(s, std::regex("  +"), " ");
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

using Campi = std::vector<const CampoLimitato*>;

// The ranged fields of each kind of record, as the ranges beside the
// records list them: a list of its own, not made by the walk, so that a
// record or a field the walk leaves out is seen.
std::map<std::string, Campi> CampiDeiRecord() {
    namespace t = limiti_terreno;
    namespace s = limiti_strato;
    namespace c = limiti_carico;
    namespace m = limiti_materiale;
    namespace a = limiti_acciaio;
    namespace o = limiti_opzioni_sup;
    namespace ab = limiti_abachi;
    namespace op = limiti_opzioni_palo;
    namespace pa = limiti_palo;
    const Campi carico = {&c::N, &c::Mx, &c::My, &c::Tx, &c::Ty, &c::H, &c::Peso};
    const Campi acciaio = {&a::Ammissibile, &a::Snervamento, &a::Rottura, &a::Media};
    std::map<std::string, Campi> r = {
        {"Terreno",
         {&t::Peso,        &t::PesoSaturo,  &t::Phi,         &t::PhiMin,     &t::PhiMed,     &t::Delta,
          &t::DeltaMin,    &t::DeltaMed,    &t::Coesione,    &t::CoesioneMin, &t::CoesioneMed, &t::Adesione,
          &t::AdesioneMin, &t::AdesioneMed, &t::PhiU,        &t::PhiUMin,    &t::PhiUMed,    &t::DeltaU,
          &t::DeltaUMin,   &t::DeltaUMed,   &t::Cu,          &t::CuMin,      &t::CuMed,      &t::Au,
          &t::AuMin,       &t::AuMed,       &t::E,           &t::Poisson,    &t::G,          &t::Vs,
          &t::Eu,          &t::A,           &t::Ed,          &t::RR,         &t::CR,         &t::OCR,
          &t::EdTabella,   &t::RRTabella,   &t::CRTabella,   &t::OCRTabella, &t::ETabella,   &t::ATabella,
          &t::EuTabella,   &t::Alpha,       &t::AlphaBD,     &t::FsBD,       &t::FsBDMin,    &t::FsBDMed,
          &t::Plim,        &t::PlimMin,     &t::PlimMed}},
        {"Strato",
         {&s::CoeffSpinta, &s::Winkler, &s::Sbulbatura, &s::Nspt, &s::Kc, &s::Adesione, &s::TauLimite, &s::Kh}},
        {"Colonna", {&limiti_colonna::X, &limiti_colonna::Y}},
        {"Colonna, strato", {&limiti_colonna::Quota}},
        {"Falda", {&s::QuotaFalda}},
        {"Prova S.P.T., riga", {&limiti_prove::QuotaSpt, &limiti_prove::Nspt}},
        {"Prova C.P.T., riga",
         {&limiti_prove::QuotaCpt, &limiti_prove::SpessoreCpt, &limiti_prove::Qc, &limiti_prove::Fs}},
        {"Dati sismici",
         {&limiti_sisma::CoeffIntensitaDM96, &limiti_sisma::RapportoVerticale, &limiti_sisma::Ag, &limiti_sisma::AgSuG,
          &limiti_sisma::F0, &limiti_sisma::TcStar, &limiti_sisma::Ss, &limiti_sisma::St, &limiti_sisma::BetaS}},
        {"Fondazione",
         {&limiti_fondazione::Forma, &limiti_fondazione::B, &limiti_fondazione::L, &limiti_fondazione::D,
          &limiti_fondazione::X, &limiti_fondazione::Y, &limiti_fondazione::Alpha, &limiti_fondazione::Omega,
          &limiti_fondazione::Altezza, &limiti_fondazione::SpessoreAnima, &limiti_fondazione::SpessoreAla}},
        {"Fondazione, carico della condizione", carico},
        {"Rilevato",
         {&limiti_rilevato::B, &limiti_rilevato::H, &limiti_rilevato::BaseSinistra, &limiti_rilevato::BaseDestra,
          &limiti_rilevato::PianoPosa, &limiti_rilevato::ModoDiffusione, &limiti_rilevato::AngoloDiffusione}},
        {"Rilevato, carico della condizione", carico},
        {"Palo",
         {&pa::X, &pa::Y, &pa::D, &pa::L, &pa::Dmax, &pa::Dmin, &pa::Area, &pa::Inerzia, &pa::ModuloResistenza,
          &pa::MomentoUltimo, &pa::AreaTaglio}},
        {"Palo, carico della condizione", carico},
        {"Materiale del palo (C.A.)",
         {&m::Rck, &m::Fcm, &m::PesoSpecifico, &m::E, &m::Efcm, &m::CoeffOmogeneizzazione, &OPZSLU::GammaCampo,
          &OPZSLU::RiduzioneCampo}},
        {"Materiale del palo (Generico)",
         {&m::PesoSpecificoGenerico, &m::EGenerico, &m::TensioneSnervamento, &m::TensioneAmmissibile,
          &OPZSLU::GammaCampo, &OPZSLU::RiduzioneCampo}},
        {"Acciaio per armature, riga", acciaio},
        {"Acciaio per profilati, riga", acciaio},
        {"Condizione di carico",
         {&limiti_condizione::Gruppo, &limiti_condizione::Sisma, &limiti_condizione::TipoCombinazione,
          &limiti_condizione::Psi0, &limiti_condizione::Psi1, &limiti_condizione::Psi2}},
        {"Combinazione di base, termine", {&limiti_combinazione::Coefficiente}},
        {"Opzioni",
         {&o::SpintaPassiva, &o::HCuneo, &o::RiduzioneVesic, &o::CoeffSano, &o::CoeffSismaSLU, &o::CoeffSismaSLE,
          &o::H, &o::Percentuale, &o::NStrisce, &o::TempoBurland, &o::TempoSchmertmann, &o::AngoloTensioni, &o::NB,
          &o::NL, &o::EstensioneZ, &o::PercentualeZ, &o::EstensioneX, &o::EstensioneY, &o::Passo, &o::Scala,
          &limiti_bulbo::Nxb, &limiti_bulbo::Nyb, &limiti_bulbo::Ncliv}},
        {"Abachi",
         {&ab::B,  &ab::PassoB,  &ab::IntervalliB,  &ab::L,    &ab::PassoL,    &ab::IntervalliL,    &ab::D,
          &ab::PassoD, &ab::IntervalliD, &ab::LSuB, &ab::PassoLSuB, &ab::IntervalliLSuB, &ab::N, &ab::PassoN,
          &ab::IntervalliN, &ab::Ex, &ab::Ey, &ab::Tx, &ab::Ty, &ab::Alfa, &ab::Omega}},
        {"Opzioni palo",
         {&op::Zc, &op::Pl, &op::PlA, &op::PlB, &op::PlN, &op::MoltiplicatorePassiva, &op::MoltiplicatoreCu,
          &op::PercentualePunta, &op::PressionePianoCampagna, &op::KhCostante, &op::KhA, &op::KhB, &op::KhN,
          &op::WLim, &op::SpostLimLaterale, &op::SpostLimPunta, &pa::DiametroFerriArmatura, &pa::CopriferroArmatura,
          &pa::DiametroStaffeArmatura, &pa::NumeroMinimoFerriArmatura, &pa::PercentualeMinimaArmatura,
          &pa::PassoMaxStaffeArmatura, &pa::DiametroTuboArmatura, &pa::SpessoreTuboArmatura, &pa::CotThetaArmatura}},
        {"Pressione limite, strato",
         {&op::PlStrato, &op::AStrato, &op::BStrato, &op::NStrato, &op::MpStrato, &op::McuStrato}},
        {"Opzioni verifiche SLE", {&OPZIONI_SLE::W, &OPZIONI_SLE::K}},
        {"Opzioni verifiche SLU", {&OPZSLU::GammaCampo, &OPZSLU::RiduzioneCampo, &OPZSLU::SezioneCampo}},
        {"Coefficienti parziali", {&CoeffAzioni, &CoeffSicurezza}},
        {"Relazione palo", {&limiti_relazione::SezioneOgni}},
    };
    // The rows of the stress tables of the report, one kind per table.
    for (int k = 0; k < cRelFond::NumTabelle; ++k) {
        Campi& v = r[std::string("Relazione, tensioni ") + limiti_relazione::NomiTabelle[k] + ", riga"];
        for (const CampoLimitato* campo : limiti_relazione::ColonneTabelle[k])
            if (campo) v.push_back(campo);
    }
    return r;
}

using Visitati = std::set<std::pair<std::string, const CampoLimitato*>>;

void Visita(Visitati& v, NumeroLimitato& n) {
    const std::string genere = Genere(n.Record());
    v.insert({genere, n.campo});
    if (n.altroCampo) v.insert({genere, n.altroCampo});
}

// Each listed field of each kind of record was visited, and nothing else.
void ConfrontaCampi(const std::map<std::string, Campi>& elenco, const Visitati& visitati) {
    Visitati attesi;
    for (const auto& [genere, campi] : elenco)
        for (const CampoLimitato* c : campi) attesi.insert({genere, c});
    for (const auto& [genere, c] : attesi)
        EXPECT_TRUE(visitati.count({genere, c})) << genere << ": " << c->nome << " not walked";
    for (const auto& [genere, c] : visitati)
        EXPECT_TRUE(attesi.count({genere, c})) << genere << ": " << c->nome << " walked but not listed";
}

}  // namespace

// The walks of the reader (PerNumeriLimitati, and PerMisurePalo for a pile
// with results) visit every ranged field of every kind of record, on a
// project of each mode that holds one of each (the test rows, the loads of
// the footing, the embankment and the pile, a row of each report table).
TEST(RangedFields, TheWalkVisitsEveryRangedFieldOfEveryRecord) {
    const std::map<std::string, Campi> elenco = CampiDeiRecord();
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) {
        SCOPED_TRACE(modo);
        Progetto p;
        ProgettoCompleto(p, modo);
        if (p.fondazioni.empty()) {
            p.fondazioni.emplace_back();
            p.fondazioni[0].carichi.Add(p.palo.carichi[0]);
        }
        for (int k = 0; k < cRelFond::NumTabelle; ++k)
            p.relFond.tabelle[static_cast<size_t>(k)].push_back(cRelFond::NuovaRiga(k));
        Visitati visitati;
        PerNumeriLimitati(p, [&](NumeroLimitato& n) { Visita(visitati, n); });
        ConfrontaCampi(elenco, visitati);
    }
    // A pile with results: its sizes by the kind of its section.
    namespace pa = limiti_palo;
    const Campi comuni = {&pa::Dmax, &pa::Dmin, &pa::L, &pa::NumeroFerriTratto};
    struct Sezione {
        int32_t tipo;
        Campi propri;
    } sezioni[] = {
        {SEZIONE_CA,
         {&pa::QuotaCambioTratto, &pa::DiametroFerriTratto, &pa::PassoStaffeTratto, &pa::DiametroStaffeTratto,
          &pa::CopriferroArmatura, &pa::PassoMaxStaffeArmatura}},
        {SEZIONE_TUBO, {&pa::DiametroTuboArmatura, &pa::SpessoreTuboArmatura}},
        {SEZIONE_GENERICA, {&pa::Area, &pa::ModuloResistenza, &pa::MomentoUltimo}},
    };
    TipoProgramma = 1;  // as the main window sets at start
    for (const Sezione& s : sezioni) {
        SCOPED_TRACE(s.tipo);
        cWorkPalo palo(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        palo.tipoSezione = s.tipo;
        Campi campi = comuni;
        campi.insert(campi.end(), s.propri.begin(), s.propri.end());
        Visitati visitati;
        PerMisurePalo(palo, [&](NumeroLimitato& n) { Visita(visitati, n); });
        ConfrontaCampi({{"Palo", campi}}, visitati);
    }
}

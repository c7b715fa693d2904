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
#include <functional>
#include <limits>
#include <map>
#include <optional>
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

namespace {

// A project of mode `modo` that holds three rows or more of every table and
// list the walk goes through: three soils, strata (with their borehole
// depths and limit pressures), S.P.T. and C.P.T. rows, load conditions,
// footings (mode 0), loads of each footing, of the embankment and of the
// pile, base combinations of three terms, rows of each report table; the
// steel tables as a new project has them.
void ProgettoTreRighe(Progetto& p, int modo) {
    ProgettoCompleto(p, modo);
    p.terreni.Add(NuovoTerreno(p.terreni, p.terrenoDefault));
    STRATO s;
    s.terreno = 2;
    p.strati.Add(s);
    ResizeQuoteColonne(p.colonne, p.strati.Count());
    for (cColonnaStrati& c : p.colonne) c.quote[2] = -20;
    AggiornaPianiStrati(p);
    ResetPressioniLimite(p);
    p.spt.Add(PROVASPT{4.0, 12, {}});
    p.spt.Add(PROVASPT{6.0, 15, {}});
    p.cpt.Add(PROVACPT{1.2, 0.2, 45.0, 1.6});
    p.cpt.Add(PROVACPT{1.4, 0.2, 50.0, 1.7});
    while (p.condizioni.Count() < 4) {
        CONDIZIONE c;
        c.nome.Set("Condizione " + std::to_string(p.condizioni.Count() + 1));
        p.condizioni.Add(c);
    }
    // Three loads entered wherever loads are kept (the embankment's
    // self-weight is computed, not entered), each of a condition of its own.
    auto treCarichi = [&](Lista<cCarico>& carichi) {
        int entrati = 0;
        for (const cCarico& x : carichi) entrati += x.generato ? 0 : 1;
        for (int32_t k = 0; k < p.condizioni.Count() && entrati < 3; ++k) {
            bool usata = false;
            for (const cCarico& x : carichi) usata = usata || x.condizione == k;
            if (usata) continue;
            cCarico carico;
            carico.condizione = k;
            carico.N = 1000.0 * (k + 1);
            carichi.Add(carico);
            ++entrati;
        }
    };
    if (modo == MODO_SUPERFICIALI) {
        while (p.fondazioni.size() < 3) {
            cGeometriaSup f = p.fondazioni[0];
            f.nome.Set("Plinto " + std::to_string(p.fondazioni.size() + 1));
            f.posizione.x += 5.0 * static_cast<double>(p.fondazioni.size());
            p.fondazioni.push_back(f);
        }
        p.datiProgetto.nFondazioni = static_cast<int32_t>(p.fondazioni.size());
    }
    for (cGeometriaSup& f : p.fondazioni) treCarichi(f.carichi);
    treCarichi(p.rilevato.carichi);
    treCarichi(p.palo.carichi);
    p.combinazioniBase.clear();
    for (int i = 0; i < 3; ++i) {
        COMBINAZIONE base;
        for (int32_t k = 0; k < 3; ++k) base.AddCondizione(k, 0.5 + 0.1 * (i + k));
        p.combinazioniBase.push_back(base);
    }
    p.datiProgetto.nCombinazioniBase = 3;
    for (int k = 0; k < cRelFond::NumTabelle; ++k) {
        auto& righe = p.relFond.tabelle[static_cast<size_t>(k)];
        while (righe.size() < 3) righe.push_back(cRelFond::NuovaRiga(k));
        p.relFond.flag[static_cast<size_t>(cRelFond::FlagTabella(k))] = 1;
        p.relFond.flag[static_cast<size_t>(cRelFond::FlagTabella(k) + 1)] = static_cast<int32_t>(righe.size());
    }
}

// The record names the walk must give, kind by kind, made from the project's
// own tables and lists (not from the walk): one for every row of each.
std::map<std::string, std::vector<std::string>> RecordDeiDati(const Progetto& p) {
    std::map<std::string, std::vector<std::string>> r;
    auto numerati = [](const std::string& testo, size_t n) {
        std::vector<std::string> v;
        for (size_t i = 1; i <= n; ++i) v.push_back(testo + " " + std::to_string(i));
        return v;
    };
    auto carichi = [](const std::string& record, const Lista<cCarico>& l) {
        std::vector<std::string> v;
        for (const cCarico& c : l)
            if (!c.generato) v.push_back(record + ", carico della condizione " + std::to_string(c.condizione + 1));
        return v;
    };
    const size_t nStrati = static_cast<size_t>(p.strati.Count());
    r["Terreno"] = numerati("Terreno", static_cast<size_t>(p.terreni.Count()));
    r["Strato"] = numerati("Strato", nStrati);
    r["Colonna"] = numerati("Colonna", p.colonne.size());
    for (const std::string& c : r["Colonna"])
        for (const std::string& s : numerati(c + ", strato", nStrati)) r["Colonna, strato"].push_back(s);
    if (p.datiProgetto.falda) r["Falda"] = {"Falda"};
    r["Prova S.P.T., riga"] = numerati("Prova S.P.T., riga", static_cast<size_t>(p.spt.Count()));
    r["Prova C.P.T., riga"] = numerati("Prova C.P.T., riga", static_cast<size_t>(p.cpt.Count()));
    r["Dati sismici"] = {"Dati sismici"};
    r["Fondazione"] = numerati("Fondazione", p.fondazioni.size());
    for (size_t i = 0; i < p.fondazioni.size(); ++i)
        for (const std::string& c : carichi(r["Fondazione"][i], p.fondazioni[i].carichi))
            r["Fondazione, carico della condizione"].push_back(c);
    r["Rilevato"] = {"Rilevato"};
    r["Rilevato, carico della condizione"] = carichi("Rilevato", p.rilevato.carichi);
    r["Palo"] = {"Palo"};
    r["Palo, carico della condizione"] = carichi("Palo", p.palo.carichi);
    r["Materiale del palo (C.A.)"] = {"Materiale del palo (C.A.)"};
    r["Materiale del palo (Generico)"] = {"Materiale del palo (Generico)"};
    r["Acciaio per armature, riga"] = numerati("Acciaio per armature, riga", p.acciai.tabelle[0].size());
    r["Acciaio per profilati, riga"] = numerati("Acciaio per profilati, riga", p.acciai.tabelle[1].size());
    r["Condizione di carico"] = numerati("Condizione di carico", static_cast<size_t>(p.condizioni.Count()));
    for (size_t i = 0; i < p.combinazioniBase.size(); ++i)
        for (const std::string& t :
             numerati("Combinazione di base " + std::to_string(i + 1) + ", termine",
                      static_cast<size_t>(p.combinazioniBase[i].coefficienti.Count())))
            r["Combinazione di base, termine"].push_back(t);
    for (const char* unico : {"Opzioni", "Abachi", "Opzioni palo", "Opzioni verifiche SLE", "Opzioni verifiche SLU",
                              "Coefficienti parziali", "Relazione palo"})
        r[unico] = {unico};
    r["Pressione limite, strato"] =
        numerati("Pressione limite, strato", static_cast<size_t>(p.pressioniLimite.Count()));
    for (int k = 0; k < cRelFond::NumTabelle; ++k) {
        const std::string tabella = std::string("Relazione, tensioni ") + limiti_relazione::NomiTabelle[k] + ", riga";
        r[tabella] = numerati(tabella, p.relFond.tabelle[static_cast<size_t>(k)].size());
    }
    return r;
}

// A record's name without the name the user gave it.
std::string SenzaNome(const std::string& record) { return record.substr(0, record.find(" \"")); }

// True when `testo` names `record` (followed by its field or by its name in
// quotes, so that "riga 1" is not "riga 11").
bool Nomina(const std::string& testo, const std::string& record) {
    for (size_t at = testo.find(record); at != std::string::npos; at = testo.find(record, at + 1)) {
        const size_t dopo = at + record.size();
        if (dopo < testo.size() && (testo[dopo] == ':' || testo.compare(dopo, 2, " \"") == 0)) return true;
    }
    return false;
}

}  // namespace

// The walk visits every ranged field of every row of every table and list,
// not the first row alone: a project of each mode with three rows or more
// of each, every row's name and fields checked against the project's own
// tables; a pile with results, both stretches of its bars.
TEST(RangedFields, TheWalkVisitsEveryRowOfEveryTable) {
    const std::map<std::string, Campi> elenco = CampiDeiRecord();
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) {
        SCOPED_TRACE(modo);
        Progetto p;
        ProgettoTreRighe(p, modo);
        // The walk goes through the footings whatever the mode.
        if (p.fondazioni.empty()) {
            p.fondazioni.emplace_back();
            for (const cCarico& c : p.palo.carichi) p.fondazioni[0].carichi.Add(c);
        }
        const std::map<std::string, std::vector<std::string>> record = RecordDeiDati(p);
        std::set<std::pair<std::string, const CampoLimitato*>> visitati;
        PerNumeriLimitati(p, [&](NumeroLimitato& n) {
            visitati.insert({SenzaNome(n.Record()), n.campo});
            if (n.altroCampo) visitati.insert({SenzaNome(n.Record()), n.altroCampo});
        });
        for (const auto& [genere, campi] : elenco) {
            const auto righe = record.find(genere);
            ASSERT_NE(righe, record.end()) << genere;
            ASSERT_FALSE(righe->second.empty()) << genere;
            for (const std::string& r : righe->second)
                for (const CampoLimitato* c : campi)
                    EXPECT_TRUE(visitati.count({r, c})) << r << ": " << c->nome << " not walked";
        }
        // Each table and list holds three rows or more.
        for (const char* tabella :
             {"Terreno", "Strato", "Colonna", "Colonna, strato", "Prova S.P.T., riga", "Prova C.P.T., riga",
              "Fondazione, carico della condizione", "Rilevato, carico della condizione",
              "Palo, carico della condizione", "Acciaio per armature, riga", "Acciaio per profilati, riga",
              "Condizione di carico", "Combinazione di base, termine", "Pressione limite, strato"})
            EXPECT_GE(record.at(tabella).size(), 3u) << tabella;
        if (modo == MODO_SUPERFICIALI) {
            EXPECT_GE(record.at("Fondazione").size(), 3u);
        }
        for (int k = 0; k < cRelFond::NumTabelle; ++k)
            EXPECT_GE(p.relFond.tabelle[static_cast<size_t>(k)].size(), 3u);
    }
    // A pile with results: each number of both stretches of its bars, by
    // where the pile keeps it.
    TipoProgramma = 1;  // as the main window sets at start
    for (int32_t tipo : {SEZIONE_CA, SEZIONE_TUBO, SEZIONE_GENERICA}) {
        SCOPED_TRACE(tipo);
        cWorkPalo palo(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        palo.tipoSezione = tipo;
        ARMATURA_PALO& a = palo.armatura;
        std::vector<const void*> attesi = {&palo.diametroTesta, &palo.diametroBase, &palo.lunghezza, &a.nFerriSup,
                                           &a.nFerriInf};
        if (tipo == SEZIONE_CA)
            attesi.insert(attesi.end(), {&a.profonditaCambio, &a.diametroFerriSup, &a.diametroFerriInf,
                                         &a.passoStaffeSup, &a.passoStaffeInf, &a.diametroStaffeSup,
                                         &a.diametroStaffeInf, &a.copriferro, &a.passoMaxStaffe});
        if (tipo == SEZIONE_TUBO) attesi.insert(attesi.end(), {&a.diametroTubo, &a.spessoreTubo});
        if (tipo == SEZIONE_GENERICA)
            attesi.insert(attesi.end(), {&palo.area, &palo.moduloResistenza, &palo.momentoResistente});
        std::set<const void*> visitati;
        PerMisurePalo(palo, [&](NumeroLimitato& n) { visitati.insert(n.valore.Indirizzo()); });
        for (size_t i = 0; i < attesi.size(); ++i) EXPECT_TRUE(visitati.count(attesi[i])) << "number " << i;
        EXPECT_EQ(visitati.size(), attesi.size());
    }
}

// A file whose last row of a table alone is out of range: a number that
// describes the project refuses the file, naming that row; an option takes
// its reset. The number is found in the project's own tables, not by the
// walk.
TEST(RangedFields, TheLastRowOfEachTableOutOfRangeIsRefusedOrReset) {
    struct Caso {
        std::string record;  // as the message names it, without the user's name
        int modo;
        std::function<RiferimentoNumero(Progetto&)> numero;
        const CampoLimitato* campo;
        std::optional<double> ripristino;  // none: the file is refused
    };
    auto ultimo = [](auto& l) -> auto& { return l[l.Count() - 1]; };
    // The projects of each mode, for the names of their last rows.
    std::map<int, Progetto> modelli;
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) ProgettoTreRighe(modelli[modo], modo);
    auto numero = [](int64_t n) { return std::to_string(n); };
    auto carico = [&](const std::string& record, Lista<cCarico>& l) {
        return record + ", carico della condizione " + numero(int64_t{ultimo(l).condizione} + 1);
    };
    Progetto& sup = modelli[MODO_SUPERFICIALI];
    std::vector<Caso> casi = {
        {"Terreno 3", MODO_SUPERFICIALI, [&](Progetto& p) { return RiferimentoNumero(ultimo(p.terreni).peso); },
         &limiti_terreno::Peso, std::nullopt},
        {"Strato 3", MODO_SUPERFICIALI, [&](Progetto& p) { return RiferimentoNumero(ultimo(p.strati).winkler); },
         &limiti_strato::Winkler, std::nullopt},
        {"Colonna 3", MODO_SUPERFICIALI, [](Progetto& p) { return RiferimentoNumero(p.colonne[2].x); },
         &limiti_colonna::X, std::nullopt},
        {"Colonna 3, strato 3", MODO_SUPERFICIALI,
         [](Progetto& p) { return RiferimentoNumero(p.colonne[2].quote[2]); }, &limiti_colonna::Quota, std::nullopt},
        {"Prova S.P.T., riga 3", MODO_SUPERFICIALI,
         [&](Progetto& p) { return RiferimentoNumero(ultimo(p.spt).quota); }, &limiti_prove::QuotaSpt, std::nullopt},
        {"Prova C.P.T., riga 3", MODO_SUPERFICIALI, [&](Progetto& p) { return RiferimentoNumero(ultimo(p.cpt).qc); },
         &limiti_prove::Qc, std::nullopt},
        {"Fondazione 3", MODO_SUPERFICIALI, [](Progetto& p) { return RiferimentoNumero(p.fondazioni[2].B); },
         &limiti_fondazione::B, std::nullopt},
        {carico("Fondazione 3", sup.fondazioni[2].carichi), MODO_SUPERFICIALI,
         [&](Progetto& p) { return RiferimentoNumero(ultimo(p.fondazioni[2].carichi).N); }, &limiti_carico::N,
         std::nullopt},
        {carico("Rilevato", modelli[MODO_RILEVATO].rilevato.carichi), MODO_RILEVATO,
         [&](Progetto& p) { return RiferimentoNumero(ultimo(p.rilevato.carichi).N); }, &limiti_carico::N,
         std::nullopt},
        {carico("Palo", modelli[MODO_PALO].palo.carichi), MODO_PALO,
         [&](Progetto& p) { return RiferimentoNumero(ultimo(p.palo.carichi).N); }, &limiti_carico::N, std::nullopt},
        {"Condizione di carico " + numero(sup.condizioni.Count()), MODO_SUPERFICIALI,
         [&](Progetto& p) { return RiferimentoNumero(ultimo(p.condizioni).psi0); }, &limiti_condizione::Psi0,
         std::nullopt},
        {"Combinazione di base 3, termine 3", MODO_SUPERFICIALI,
         [&](Progetto& p) { return RiferimentoNumero(ultimo(p.combinazioniBase.back().coefficienti)); },
         &limiti_combinazione::Coefficiente, std::nullopt},
        {"Pressione limite, strato 3", MODO_PALO,
         [&](Progetto& p) { return RiferimentoNumero(ultimo(p.pressioniLimite).pl); },
         &limiti_opzioni_palo::PlStrato, cPressioneLimitePalo().pl},
    };
    // The steel tables as a new project has them, to their last row.
    const char* acciai[2] = {"Acciaio per armature, riga ", "Acciaio per profilati, riga "};
    for (size_t t = 0; t < 2; ++t) {
        const size_t righe = modelli[MODO_PALO].acciai.tabelle[t].size();
        ASSERT_GE(righe, 3u);
        casi.push_back({acciai[t] + std::to_string(righe), MODO_PALO,
                        [t](Progetto& p) { return RiferimentoNumero(p.acciai.tabelle[t].back().resistenza1); },
                        &limiti_acciaio::Ammissibile, std::nullopt});
    }
    // The last row of each report table, its first column: an option.
    for (int k = 0; k < cRelFond::NumTabelle; ++k)
        casi.push_back({std::string("Relazione, tensioni ") + limiti_relazione::NomiTabelle[k] + ", riga 3",
                        MODO_SUPERFICIALI,
                        [k](Progetto& p) {
                            return RiferimentoNumero(p.relFond.tabelle[static_cast<size_t>(k)].back()[0]);
                        },
                        limiti_relazione::ColonneTabelle[k][0], cRelFond::NuovaRiga(k)[0]});
    const DisplayUnitArray unita = DisplayUnitIndex;
    DisplayUnitIndex = DefaultDisplayUnits;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.record);
        Progetto p;
        ProgettoTreRighe(p, c.modo);
        Progetto letto;
        ScriptedMessageSink msg;
        const int esito = LeggiDatiConNumeroDanneggiato(p, c.numero(p), NaN, letto);
        if (!c.ripristino) {
            EXPECT_EQ(esito, 0);
            ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
            EXPECT_TRUE(Nomina(msg.asked[0].text, c.record)) << msg.asked[0].text;
            EXPECT_NE(msg.asked[0].text.find(c.campo->nome), std::string::npos) << msg.asked[0].text;
            continue;
        }
        ASSERT_EQ(esito, 1) << msg.Texts();
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
        EXPECT_EQ(c.numero(letto).Leggi(), *c.ripristino);
    }
    DisplayUnitIndex = unita;
}

// The node checks of a 100-node pile with ten rare combinations and two
// ultimate ones, compared value by value with results recorded from this
// program's own checks (tests/data/pile_checks_reference.txt). The file is a
// regression guard, not an independent reference: it holds what the checks
// gave when it was written, so every speed-up or rework of the section
// analysis must leave them unchanged to 1e-9 relative, and a deliberate change
// of a check re-records it. With ZORQ_SCRIVI_RIFERIMENTI set the test writes
// the file instead. What makes the recorded values right is checked apart: the
// section analysis and the crack-width rules have their own tests, and one
// node per crack-width rule is worked out by hand below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "compute/PileChecks.h"
#include "model/Combination.h"
#include "model/ErrorList.h"
#include "model/PileOptions.h"
#include "support/PileCheckFixtures.h"

namespace {

const char* const kFile = ZORQ_TEST_DATA "/pile_checks_reference.txt";

std::vector<double> Valori(const VERIFICA_NODO& v) {
    const RISULTATO_FESSURAZIONE& f = v.fessurazione;
    const APERTURA_FESSURE& a = v.aperturaFessure;
    return {v.sigmaC,
            v.sigmaS,
            v.tau,
            v.sigmaStaffe,
            v.rapportoTensioni,
            v.rapportoTaglioTensioni,
            v.cs,
            v.mu,
            v.nu,
            v.vrd,
            v.vrd2,
            v.vrcd,
            v.vrsd,
            v.rapportoFlessione,
            v.rapportoTaglio,
            v.cotTeta,
            f.caricoFessurazione.x,
            f.caricoFessurazione.y,
            f.caricoFessurazione.z,
            f.sigmaFessurazione,
            f.sigmaTrazione,
            f.areaEfficace,
            f.diametroMedio,
            f.passoMedio,
            f.copriferroMedio,
            f.areaFerriEfficace,
            f.areaFerriTesi,
            f.limite1.x,
            f.limite1.y,
            f.limite2.x,
            f.limite2.y,
            static_cast<double>(f.pianoTrovato),
            a.riservato,
            static_cast<double>(a.calcolata),
            a.passo,
            a.deformazione,
            a.apertura,
            static_cast<double>(a.fallita),
            v.momentoAgente,
            v.taglioAgente,
            v.sforzoNormale,
            v.momentoPrimoLimite,
            static_cast<double>(v.verificato)};
}

const char* const kNomi[] = {"sigmaC", "sigmaS", "tau", "sigmaStaffe", "rapportoTensioni", "rapportoTaglioTensioni",
                             "cs", "mu", "nu", "vrd", "vrd2", "vrcd", "vrsd", "rapportoFlessione", "rapportoTaglio",
                             "cotTeta", "carico.x", "carico.y", "carico.z", "sigmaFessurazione", "sigmaTrazione",
                             "areaEfficace", "diametroMedio", "passoMedio", "copriferroMedio", "areaFerriEfficace",
                             "areaFerriTesi", "limite1.x", "limite1.y", "limite2.x", "limite2.y", "pianoTrovato",
                             "riservato", "calcolata", "passo", "deformazione", "apertura", "fallita",
                             "momentoAgente", "taglioAgente", "sforzoNormale", "momentoPrimoLimite", "verificato"};

struct Caso {
    std::string nome;
    std::vector<std::vector<double>> righe;
};

// Ten rare combinations after two ultimate ones, actions varying by node and
// combination.
std::unique_ptr<Progetto> Progetto12(int nElementi) {
    OpzioniVerifichePalo o;
    o.nElementi = nElementi;
    o.combinazioni = {COMB_A1, COMB_A1};
    for (int k = 0; k < 10; ++k) o.combinazioni.push_back(COMB_SLER);
    auto p = ProgettoVerifichePaloFixture(o);
    cWorkPalo& palo = PrimoPalo(*p);
    for (int c = 0; c < palo.nCombinazioni; ++c) AzioniVariabili(palo, c, c < 2);
    return p;
}

void Aggiungi(std::vector<Caso>& casi, const std::string& nome, const std::vector<VERIFICA_NODO>& righe) {
    Caso c{nome, {}};
    for (const VERIFICA_NODO& v : righe) c.righe.push_back(Valori(v));
    casi.push_back(std::move(c));
}

std::vector<Caso> Calcola() {
    ClearErrori();
    std::vector<Caso> casi;
    {
        // The sheet's envelope of the 100-node pile, one stretch of 16 bars,
        // crack rule 0.
        auto p = Progetto12(100);
        auto palo = p->risultati.pali.front();
        Aggiungi(casi, "inviluppo", VerificaSezioni(palo, -1, 1, 1.0));
        // After a bar-count edit: 12 bars down to 6 m, 8 below, crack rule 1.
        palo->armatura.nFerriSup = 12;
        palo->armatura.nFerriInf = 8;
        palo->armatura.profonditaCambio = 6;
        p->opzSle.metodoFessure = 1;
        Aggiungi(casi, "modifica", VerificaSezioni(palo, -1, 1, 1.0));
    }
    {
        // One rare combination in the stress-check mode, crack rule 2 with
        // improved bond, tensile strength from the direct tension test.
        auto p = Progetto12(40);
        auto palo = p->risultati.pali.front();
        p->opzSle.metodoFessure = 2;
        p->opzSle.aderenzaMigliorata = 1;
        p->opzSle.resistenzaTrazione = 1;
        palo->armatura.profonditaCambio = 4;
        Aggiungi(casi, "rara", VerificaSezioni(palo, 6, 0, 1.0));
    }
    ClearErrori();
    return casi;
}

void Scrivi(const std::vector<Caso>& casi) {
    std::ofstream out(kFile);
    char buf[40];
    for (const Caso& c : casi) {
        out << c.nome << ' ' << c.righe.size() << '\n';
        for (const auto& r : c.righe) {
            for (size_t k = 0; k < r.size(); ++k) {
                std::snprintf(buf, sizeof buf, "%.17g", r[k]);
                out << (k ? " " : "") << buf;
            }
            out << '\n';
        }
    }
}

std::vector<Caso> Leggi() {
    std::vector<Caso> casi;
    std::ifstream in(kFile);
    std::string nome;
    size_t n = 0;
    while (in >> nome >> n) {
        Caso c{nome, {}};
        std::string riga;
        std::getline(in, riga);
        for (size_t i = 0; i < n && std::getline(in, riga); ++i) {
            std::istringstream s(riga);
            std::vector<double> r;
            double x = 0;
            while (s >> x) r.push_back(x);
            c.righe.push_back(std::move(r));
        }
        casi.push_back(std::move(c));
    }
    return casi;
}

} // namespace

TEST(PileChecksReference, NodeChecksMatchTheRecordedResultsToOnePartInABillion) {
    const std::vector<Caso> casi = Calcola();
    if (std::getenv("ZORQ_SCRIVI_RIFERIMENTI")) {
        Scrivi(casi);
        GTEST_SKIP() << "reference written to " << kFile;
    }
    const std::vector<Caso> attesi = Leggi();
    ASSERT_EQ(attesi.size(), casi.size()) << kFile;
    int diversi = 0;
    for (size_t k = 0; k < casi.size(); ++k) {
        const Caso& c = casi[k];
        const Caso& a = attesi[k];
        ASSERT_EQ(a.nome, c.nome);
        ASSERT_EQ(a.righe.size(), c.righe.size()) << c.nome;
        for (size_t i = 0; i < c.righe.size(); ++i) {
            ASSERT_EQ(a.righe[i].size(), c.righe[i].size()) << c.nome << " node " << i;
            for (size_t j = 0; j < c.righe[i].size(); ++j) {
                const double x = c.righe[i][j], y = a.righe[i][j];
                const double tol = 1e-9 * std::max(std::fabs(x), std::fabs(y));
                if (std::fabs(x - y) <= tol) continue;
                if (++diversi <= 20)
                    ADD_FAILURE() << c.nome << " node " << i << ' ' << kNomi[j] << ": " << x << " instead of " << y;
            }
        }
    }
    EXPECT_EQ(diversi, 0);
}

TEST(PileChecksReference, TheFixtureExercisesCrackWidthsStressesAndUltimateChecks) {
    // Guards the reference against a fixture that checks nothing: cracked
    // nodes with a width, uncracked nodes, and the ultimate rows.
    const std::vector<Caso> casi = Calcola();
    for (const Caso& c : casi) {
        int conApertura = 0, senza = 0;
        for (const auto& r : c.righe) {
            EXPECT_EQ(r.back(), 1.0) << c.nome;
            EXPECT_GT(r[0], 0) << c.nome;  // a concrete stress at every node
            if (r[33] == 1 && r[36] > 0) ++conApertura;
            else ++senza;
        }
        EXPECT_GT(conApertura, 2) << c.nome;
        EXPECT_GT(senza, 0) << c.nome;
    }
    EXPECT_LT(casi[0].righe[0][6], 1000);  // the ultimate combinations gave a factor
}

TEST(PileChecksReference, TheFirstYieldMomentOfTheUltimateRowsLeavesTheServiceStressesAlone) {
    // The plastic-hinge check puts its own bars in the node's section between
    // the combinations: the service rows that follow still see the stretch's.
    ClearErrori();
    auto p = Progetto12(20);
    auto palo = p->risultati.pali.front();
    const auto senza = VerificaSezioni(palo, -1, 1, 1.0);
    palo->armatura.gerarchia = 1;
    const auto con = VerificaSezioni(palo, -1, 1, 1.0);
    ASSERT_EQ(con.size(), senza.size());
    for (size_t i = 0; i < con.size(); ++i) {
        EXPECT_EQ(con[i].sigmaC, senza[i].sigmaC) << i;
        EXPECT_EQ(con[i].sigmaS, senza[i].sigmaS) << i;
        EXPECT_EQ(con[i].aperturaFessure.apertura, senza[i].aperturaFessure.apertura) << i;
        EXPECT_EQ(con[i].fessurazione.areaEfficace, senza[i].fessurazione.areaEfficace) << i;
        EXPECT_LT(con[i].momentoPrimoLimite, 1e10) << i;
    }
    ClearErrori();
}

// One cracked node per crack-width rule, worked out by hand from the node's
// cracking record (found at the node's own axial force) and its service
// stresses: bars of 20 mm in the effective area, Es 2100000 and Ec 300000
// kg/cm2 (alpha e 7), fctm 0.58 x 300^(2/3) = 25.9921 kg/cm2, improved bond,
// bending.
//
// Rule 0, "inviluppo" node 0: 3 bars (9.42478 cm2), sigma s 2958.64, sigma sr
//   651.486 kg/cm2, effective area 445.472 cm2, mean cover c 57.6726 mm, bar
//   pitch 90.5219 mm.
//   rho = 9.42478 / 445.472 = 0.0211568; s = min(14 x 20, 90.5219) = 90.5219
//   srm = 2 (57.6726 + 9.05219) + 0.4 x 0.125 x 20 / 0.0211568 = 180.716 mm
//   esm = 2958.64 / 2100000 x (1 - 1.0 x 0.5 x (651.486 / 2958.64)^2)
//       = 0.00140888 x 0.975756 = 0.00137472 (above 0.4 sigma s / Es)
//   wk = 1.7 x 180.716 x 0.00137472 = 0.422336 mm
// Rule 1, "modifica" node 6: 1 bar (3.14159 cm2), sigma s 2566.39 kg/cm2,
//   effective area 251.300 cm2, c 57.6726 mm. rho = 3.14159 / 251.300 =
//   0.0125014
//   sr = 0.8 x 0.5 x 0.425 x 20 / 0.0125014 + 3.4 x 57.6726 = 271.970 + 196.087
//      = 468.057 mm
//   de = (2566.39 - 0.4 x 25.9921 / 0.0125014 x (1 + 7 x 0.0125014)) / 2100000
//      = (2566.39 - 904.436) / 2100000 = 0.000791406 (above 0.6 sigma s / Es)
//   wk = 468.057 x 0.000791406 = 0.370423 mm
// Rule 2, "rara" node 0: 1 bar, sigma s 2383.91 kg/cm2, effective area 232.276
//   cm2, c 57.6726 mm. rho = 3.14159 / 232.276 = 0.0135253
//   sr = (3.4 / 0.0135253 + 3.4 x 57.6726) / 1.7 = (251.381 + 196.087) / 1.7
//      = 263.216 mm
//   de = (2383.91 - 0.4 x 25.9921 / 0.0135253 x (1 + 7 x 0.0135253)) / 2100000
//      = (2383.91 - 841.477) / 2100000 = 0.000734494
//   wk = 1.7 x 263.216 x 0.000734494 = 0.328663 mm (rule 1's width)
TEST(PileChecksReference, OneNodePerCrackWidthRuleAgreesWithAHandCalculation) {
    const std::vector<Caso> registrati = Leggi();
    const struct {
        const char* caso;
        size_t nodo;
        double passo, deformazione, apertura, areaBarre;
    } casi[] = {
        {"inviluppo", 0, 180.716, 0.00137472, 0.422336, 3 * 3.14159265},
        {"modifica", 6, 468.057, 0.000791406, 0.370423, 3.14159265},
        {"rara", 0, 263.216, 0.000734494, 0.328663, 3.14159265},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const auto caso = std::find_if(registrati.begin(), registrati.end(),
                                       [&](const Caso& k) { return k.nome == c.caso; });
        ASSERT_NE(caso, registrati.end()) << kFile;
        ASSERT_GT(caso->righe.size(), c.nodo);
        const std::vector<double>& r = caso->righe[c.nodo];
        ASSERT_EQ(r.size(), std::size(kNomi));
        EXPECT_EQ(r[33], 1.0);  // computed
        EXPECT_NEAR(r[34], c.passo, 1e-5 * c.passo);
        EXPECT_NEAR(r[35], c.deformazione, 1e-5 * c.deformazione);
        EXPECT_NEAR(r[36], c.apertura, 1e-5 * c.apertura);
        // The inputs the hand calculation took from the node.
        EXPECT_DOUBLE_EQ(r[22], 20.0);            // mean bar diameter, mm
        EXPECT_NEAR(r[25], c.areaBarre, 1e-6);     // bars in the effective area, cm2
    }
}

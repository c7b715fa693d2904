// The whole pile report of a pile of 100 elements with 50 calculation
// combinations (40 ultimate, 10 serviceability: rare, frequent and
// quasi-permanent), every chapter and every section on, both envelope tables;
// and, apart, the section checks that its check chapter runs (one per table),
// so the two figures show how the time splits between checks and text.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PaloBench.h"
#include "compute/CrackWidth.h"
#include "compute/PileChecks.h"
#include "model/CombinationGenerator.h"
#include "model/Project.h"
#include "report/OpzFormato.h"
#include "report/RelazionePalo.h"

namespace {

// Pi feeds the pile's section area below: Pi * 900 is the area of a circle of diameter 60, radius
// 30, as diametroTesta and diametroBase are set.
constexpr double Pi = 3.14159265358979323846;

// Builds the benchmark's project directly, with no analysis run: NTC18 pile mode, two load
// conditions, 50 combinations and one reinforced-concrete pile of 100 elements whose results are
// written in closed form, with analisiEseguita set so the report treats them as computed.
std::unique_ptr<Progetto> ProgettoPali() {
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, MODO_PALO, 1);
    TipoProgramma = 1;
    p->datiProgetto.normativa = NORMATIVA_NTC18;
    CONDIZIONE g, q;
    g.tipo = CONDIZIONE_PERMANENTE;
    g.nome.Set("Peso proprio");
    q.tipo = CONDIZIONE_VARIABILE;
    q.nome.Set("Sovraccarico");
    p->condizioni.Add(g);
    p->condizioni.Add(q);
    for (int c = 0; c < 50; ++c) {
        COMBINAZIONE k;
        // Combinations 0 to 39 are A1; from 40 the remainder of c by 3 picks the type, so 40, 43,
        // 46, 49 are SLEF, 41, 44, 47 SLEQ and 42, 45, 48 SLER.
        k.tipo = c < 40 ? COMB_A1 : (c % 3 == 0 ? COMB_SLER : c % 3 == 1 ? COMB_SLEF : COMB_SLEQ);
        k.AddCondizione(0, 1.0);
        // Only the variable condition is scaled: 1.5 in ultimate combinations, 1.0 in
        // serviceability ones; the permanent one is always 1.0.
        k.AddCondizione(1, k.tipo == COMB_A1 ? 1.5 : 1.0);
        p->combinazioniCalcolo.push_back(k);
    }
    // Kept equal to the 50 combinations pushed above.
    p->datiProgetto.nCombinazioniCalcolo = 50;

    p->opzPalo.nElementi = 100;
    p->opzPalo.dueDirezioni = 0;
    p->opzPalo.pressioneLimite = 0;
    p->opzTipoPalo.ulteriore = SEZIONE_CA;
    p->opzTipoPalo.armatura = 1;
    p->opzSlu.flag = 1;
    p->opzSlu.sicurezzaSezione = 1.0;
    p->opzSle.SetLimiti(2);
    MATERIALE& m = p->materiali[0];
    m.pesoSpecifico = 2500;
    m.rck = 300;
    m.riservato1 = 5.33;
    m.riservato2 = 15;
    m.tensioneAmmissibile = 2600;
    m.tensioneSnervamento = 4500;
    m.coeffOmogeneizzazione = 15;
    m.moduloElastico = 300000;

    // The pile keeps addresses of the project's options, material, soils, layers, first column and
    // water table, so they stay valid only while p lives; pushing the pile into p->risultati.pali
    // ties the two together.
    auto palo = std::make_shared<cWorkPalo>(NORMATIVA_NTC18, &p->opzSle, &p->opzPalo, &m, &p->terreni, &p->strati,
                                            &p->colonne[0], &p->falda);
    palo->diametroTesta = palo->diametroBase = 60;
    palo->lunghezza = 20;
    palo->area = Pi * 900;
    palo->tipoSezione = SEZIONE_CA;
    ArmaturaPaloBench(palo->armatura);
    palo->nCombinazioni = 50;
    palo->AllocaRisultati(0, 100);
    palo->DerivaDescrittori(p->combinazioniCalcolo);
    for (int c = 0; c < 50; ++c) {
        RISULTATO_PALO& r = palo->risultati[static_cast<size_t>(c)];
        // k mirrors the combination factor: c = 10 gives N = (50000 + 5000) * 1.5 = 82500, c = 45
        // gives 72500 * 1.0 = 72500.
        const double k = c < 40 ? 1.5 : 1.0;
        r.attiva = 1;
        r.N = (50000 + 500.0 * c) * k;
        r.T1 = {3000.0 * k, 0};
        r.coppie[0] = {90000, 80000};
        r.coppie[1] = {60000, 50000};
        r.coppie[3] = {150000, 130000};
        r.w = 0.4;
        // Each node gets smooth profiles in t = i / 100: row 0 decays while oscillating, row 1
        // decays, row 2 starts at r.N and grows by 5000 per unit t (at i = 50, N + 2500), row 4
        // decays from 0.01.
        for (int i = 0; i < r.nodi.nNodi; ++i) {
            const double t = i / 100.0;
            r.nodi.Valore(0, 0, i) = (20000 + 200.0 * c) * k * std::exp(-3 * t) * std::cos(6 * t);
            r.nodi.Valore(1, 0, i) = (3000 + 50.0 * c) * k * std::exp(-3 * t);
            r.nodi.Valore(2, 0, i) = r.N + 5000 * t;
            r.nodi.Valore(4, 0, i) = 0.01 * std::exp(-4 * t);
        }
        RISULTATO_PALO_TERRENO& rt = palo->risultatiTerreno[static_cast<size_t>(c)];
        rt.capacita1 = 40000;
        rt.curvaVerticale = {{0, 0}, {50000, 0.3}, {100000, 0.8}};
        rt.curvaOrizzontale = {{0, 0, 0}, {5000, 0.5, 0}};
    }
    p->risultati.pali.push_back(palo);
    p->risultati.nPaliLetti = 1;
    p->datiProgetto.nPali = 1;
    p->datiProgetto.analisiEseguita = 1;
    p->relPalo.flag.fill(1);
    p->relPalo.opzioniRisultati = {0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1};
    return p;
}

// The project is built once, outside the timed loop; each iteration constructs a fresh report
// writer on the same path and rewrites the file, so the KiB counter reads the last file before the
// folder is removed.
void BM_RelazionePaloCompleta(benchmark::State& state) {
    auto p = ProgettoPali();
    OpzFormato.SetDefaultsIfUnset();
    const auto dir = std::filesystem::temp_directory_path() / "zorq_bench_report_pile";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "relpalo.rtf").string();
    for (auto _ : state) {
        bool ok = false;
        RelazionePaloZORQ rel(ok, path, "ZORQ", false, *p);
        // DoNotOptimize on the result keeps the write from being dropped as unused.
        benchmark::DoNotOptimize(rel.Write());
    }
    state.counters["KiB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RelazionePaloCompleta)->Unit(benchmark::kMillisecond);

// The checks the section check chapter runs: bending and shear of every
// ultimate combination, stresses (and crack widths where a limit applies)
// of every serviceability one, the two envelope tables.
void BM_VerificheDellaRelazione(benchmark::State& state) {
    auto p = ProgettoPali();
    auto palo = p->risultati.pali.front();
    for (auto _ : state) {
        int esecuzioni = 0;
        for (int c = 0; c < 50; ++c) {
            const COMBINAZIONE& k = p->combinazioniCalcolo[static_cast<size_t>(c)];
            // Each combination gets one call with its descriptor's limit state; ultimate ones a
            // second identical call, serviceability ones a call with 0 only when a crack limit
            // other than 100.0 is returned, so the counter lands between 50 + 40 + 2 = 92 and 102.
            const int a = palo->Descrittore(c).statoLimite;
            benchmark::DoNotOptimize(VerificaSezioni(palo, c, a, 1.0).size());
            ++esecuzioni;
            if (k.IsSLU()) {
                benchmark::DoNotOptimize(VerificaSezioni(palo, c, a, 1.0).size());
                ++esecuzioni;
            } else if (LimiteAperturaFessure(k.tipo, p->datiProgetto.normativa, p->opzSle) != 100.0) {
                benchmark::DoNotOptimize(VerificaSezioni(palo, c, 0, 1.0).size());
                ++esecuzioni;
            }
        }
        // Combination index -1 with limit state 1 stands for the envelope tables, run once for
        // each of the two.
        for (int e = 0; e < 2; ++e) benchmark::DoNotOptimize(VerificaSezioni(palo, -1, 1, 1.0).size());
        // Overwritten each iteration with the same count, since the project does not change.
        state.counters["checks"] = esecuzioni + 2;
    }
}
BENCHMARK(BM_VerificheDellaRelazione)->Unit(benchmark::kMillisecond);

}  // namespace

// Writing the whole report of a large shallow-foundation project with its
// results: 200 foundations and 100 calculation combinations, every chapter
// switch at its default, settlements by the linear oedometric method. Once
// printing every combination, once 10 of them. Counters: the table rows and
// the bytes of the report.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/Sinks.h"
#include "model/Load.h"
#include "model/Project.h"
#include "report/RelazioneSup.h"

namespace {

// Both sizes fix the loops below and the counts stored in datiProgetto.
constexpr int NumFondazioni = 200;
constexpr int NumCombinazioni = 100;

// Builds a shallow-foundation project with results filled directly rather than computed: 200
// foundations with two loads each, 100 combinations, bearing capacity and edometric settlements
// on, and analisiEseguita set.
std::unique_ptr<Progetto> ProgettoGrande() {
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, MODO_SUPERFICIALI, 1);
    for (int k = 0; k < 2; ++k) {
        CONDIZIONE c;
        c.tipo = k == 0 ? CONDIZIONE_PERMANENTE : CONDIZIONE_VARIABILE;
        c.nome.Set(k == 0 ? "Peso proprio" : "Sovraccarico");
        p->condizioni.Add(c);
    }
    for (int j = 0; j < NumCombinazioni; ++j) {
        COMBINAZIONE c;
        // Even j are ultimate, odd j rare serviceability, 50 each; the permanent factor grows
        // 1.00, 1.01, up to 1.99 at j = 99.
        c.tipo = j % 2 == 0 ? COMB_A1 : COMB_SLER;
        c.AddCondizione(0, 1.0 + 0.01 * j);
        c.AddCondizione(1, 1.5);
        p->combinazioniCalcolo.push_back(c);
    }
    p->datiProgetto.nCombinazioniCalcolo = NumCombinazioni;
    p->fondazioni.assign(NumFondazioni, cGeometriaSup{});
    for (int f = 0; f < NumFondazioni; ++f) {
        cGeometriaSup& g = p->fondazioni[static_cast<size_t>(f)];
        g.nome.Set("Plinto " + std::to_string(f + 1));
        // A grid of 20 per row, 5 apart: f = 45 sits at (25, 10), so the 200 foundations fill 10
        // rows.
        g.posizione = {5.0 * (f % 20), 5.0 * (f / 20)};
        g.B = 2.0;
        g.L = 3.0;
        for (int k = 0; k < 2; ++k) {
            cCarico q;
            q.condizione = k;
            // Permanent load N 40000, Tx 1000; variable load N 15000, Tx 500; CalcolaRisultanti
            // runs after the fields are set.
            q.N = 40000.0 - 25000.0 * k;
            q.Tx = 1000.0 - 500.0 * k;
            q.CalcolaRisultanti();
            g.carichi.Add(q);
        }
    }
    p->datiProgetto.nFondazioni = NumFondazioni;
    p->opzPortanza.calcoloPortanza = 1;
    p->opzCedimenti.calcoloCedimenti = 1;
    p->opzCedimenti.metodo = CEDIMENTO_EDOMETRICO;

    p->risultati.AllocaSup(NumCombinazioni, 1, 1, CEDIMENTO_EDOMETRICO);
    for (auto& r : p->risultati.sup) {
        // One bearing-capacity record per foundation in every combination's result, all with the
        // same values.
        r.portanza.assign(NumFondazioni, {});
        for (auto& b : r.portanza) {
            b.Nc = 30.14, b.Nq = 18.4, b.Ngamma = 15.07;
            b.V = 55000, b.forzaOrizzontale = b.forzaOrizzontaleVecchia = 1500;
            b.qu = 4.5, b.Pu = 270000, b.qd = 1.95, b.Pd = 117000, b.Rd = 20000;
        }
    }
    // Sized after the bearing-capacity loop, with the methods the settlement options and layers
    // call for; the loops below then fill every record.
    AllocaCedimenti(p->risultati.sup, NumFondazioni, CEDIMENTO_EDOMETRICO,
                    MetodiCedimentoUsati(p->opzCedimenti, p->strati), 0);
    for (auto& r : p->risultati.sup) {
        for (RISCED_BASE& b : r.base) {
            b.nv = 1;
            // One vertical in layer 0, compressible thickness 4.0, three strips at depths 1.5, 2.5
            // and 3.5, each with DH 100 and Dsv falling 2.0, 1.2, 0.7.
            b.hCompr = {4.0};
            b.nStrati = {1};
            b.nStrisce = {3};
            b.strato = {{0, 0, 0}};
            b.z = {{1.5, 2.5, 3.5}};
            b.DH = {{100, 100, 100}};
            b.Dsv = {{2.0, 1.2, 0.7}};
        }
        for (RISCED_EDOMETRICO& e : r.edometrico) {
            // Dw is sized from the record e.base points at before its first row gets three values,
            // one per strip.
            e.Dw.Alloca(*e.base);
            e.Dw.righe[0] = {0.3, 0.2, 0.1};
        }
    }
    p->metodoCedimentiLetto = CEDIMENTO_EDOMETRICO;
    p->datiProgetto.analisiEseguita = 1;
    return p;
}

// With argument 100 the project's combination selection is left as built; with 10 a mask of 100
// entries marks only the first ten for printing.
void BM_ShallowReport(benchmark::State& state) {
    auto p = ProgettoGrande();
    if (state.range(0) < NumCombinazioni) {
        std::vector<int32_t> stampa(NumCombinazioni, 0);
        for (int j = 0; j < state.range(0); ++j) stampa[static_cast<size_t>(j)] = 1;
        p->relFond.combinazioni = stampa;
    }
    auto dir = std::filesystem::temp_directory_path() / "zorq_bench_report_shallow";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "relfondazione.rtf").string();
    OpzFormato.SetDefaultsIfUnset();
    for (auto _ : state) {
        bool ok = false;
        RelazioneZORQ rel(ok, path, "ZORQ", false, *p);
        // A writer that failed to open is skipped, so that iteration writes nothing.
        if (ok) rel.Write();
    }
    std::ifstream in(path, std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t righe = 0;
    // Counts every "\row" control word, the RTF end of a table row, in the last file written,
    // starting each search one past the previous hit.
    for (size_t k = rtf.find("\\row"); k != std::string::npos; k = rtf.find("\\row", k + 1)) ++righe;
    state.counters["rows"] = static_cast<double>(righe);
    state.counters["bytes"] = static_cast<double>(rtf.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(rtf.size()));
    std::filesystem::remove_all(dir);
}
// Runs twice: printing all 100 combinations, then 10 of them.
BENCHMARK(BM_ShallowReport)->Arg(NumCombinazioni)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

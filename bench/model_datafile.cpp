// Saving and opening a project data file: a large shallow-foundation project
// (200 foundations with a load for each of 50 conditions, 200 calculation
// combinations, bearing and settlement results for every combination and
// foundation) and a typical one (5 foundations, 10 conditions, 20
// combinations, with results). Writing reads back what it wrote and goes
// through the temporary file and the rename; reading is the whole staged
// read from disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Sinks.h"
#include "model/DataFile.h"
#include "model/RangedFields.h"
#include "model/StatusFile.h"

namespace {

// Keeps the last message, which says why a read failed.
class SilentSink : public MessageSink {
public:
    int MessageBox(const std::string& testo, int, const std::string&) override {
        ultimo = testo;
        return IDOK;
    }
    std::string ultimo;
};

void Costruisci(Progetto& p, int nFondazioni, int nCondizioni, int nCombinazioni) {
    ClearProgetto(p, 1);
    ResetProgetto(p, MODO_SUPERFICIALI, 1);
    for (int k = 0; k < nCondizioni; ++k) {
        CONDIZIONE c;
        c.SetTipo(k == 0 ? CONDIZIONE_PERMANENTE : 1);
        c.nome.Set("Condizione " + std::to_string(k));
        p.condizioni.Add(c);
    }
    p.fondazioni.assign(static_cast<size_t>(nFondazioni), cGeometriaSup{});
    for (int i = 0; i < nFondazioni; ++i) {
        cGeometriaSup& f = p.fondazioni[static_cast<size_t>(i)];
        f.nome.Set("Plinto " + std::to_string(i));
        // Rows of 50, 3 m apart, inside the plan the geometry window allows.
        f.posizione = cPointR(3.0 * (i % 50) - 75.0, 3.0 * (i / 50));
        for (int k = 0; k < nCondizioni; ++k) {
            cCarico c;
            c.condizione = k;
            f.carichi.Add(c);
        }
    }
    p.datiProgetto.nFondazioni = nFondazioni;
    COMBINAZIONE cb;
    for (int k = 0; k < std::min(nCondizioni, 6); ++k) cb.AddCondizione(k, 1.3);
    p.combinazioniBase.assign(static_cast<size_t>(nCombinazioni), cb);
    p.combinazioniCalcolo.assign(static_cast<size_t>(nCombinazioni), cb);
    p.datiProgetto.nCombinazioniBase = nCombinazioni;
    p.datiProgetto.nCombinazioniCalcolo = nCombinazioni;

    p.opzPortanza.calcoloPortanza = 1;
    p.opzCedimenti.calcoloCedimenti = 1;
    p.opzCedimenti.metodo = 1;
    p.risultati.AllocaSup(nCombinazioni, 1, 1, 1);
    for (RISULTATI_SUP& r : p.risultati.sup) r.portanza.assign(static_cast<size_t>(nFondazioni), RISULTATO_PORTANZA{});
    AllocaCedimenti(p.risultati.sup, nFondazioni, 1, MetodiCedimentoUsati(p.opzCedimenti, p.strati), p.cpt.Count());
    p.datiProgetto.analisiEseguita = 1;
}

struct Cartella {
    std::filesystem::path path;
    StatusFile sf;
    std::string zrq;
    Cartella() {
        path = std::filesystem::temp_directory_path() / "zorq_bench_datafile";
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        zrq = (path / "progetto.zrq").string();
        sf.SetPath(zrq);
        sf.CreateSubDir(-1);
        sf.Write(zrq);
    }
    ~Cartella() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void Scrittura(benchmark::State& state, int nf, int nc, int ncomb) {
    SilentSink sink;
    MessageSink* prima = SetMessageSink(&sink);
    Cartella d;
    Progetto p;
    Costruisci(p, nf, nc, ncomb);
    size_t bytes = 0;
    for (auto _ : state) {
        if (WriteDati(p, d.sf) != 1) state.SkipWithError("scrittura fallita");
        bytes = std::filesystem::file_size(d.sf.GetPath(-1) + NomeFileDati);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    SetMessageSink(prima);
}

void Lettura(benchmark::State& state, int nf, int nc, int ncomb) {
    SilentSink sink;
    MessageSink* prima = SetMessageSink(&sink);
    Cartella d;
    {
        Progetto p;
        Costruisci(p, nf, nc, ncomb);
        WriteDati(p, d.sf);
    }
    const size_t bytes = std::filesystem::file_size(d.sf.GetPath(-1) + NomeFileDati);
    Progetto letto;
    for (auto _ : state) {
        int32_t vecchio = 0;
        if (ReadDati(letto, d.sf, d.zrq, vecchio) != 1 || !letto.datiProgetto.analisiEseguita)
            state.SkipWithError(("lettura fallita: " + sink.ultimo).c_str());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    SetMessageSink(prima);
}

// The bytes of the file alone, without the disk.
void BM_SezioniGrande(benchmark::State& state) {
    Progetto p;
    Costruisci(p, 200, 50, 200);
    size_t bytes = 0;
    for (auto _ : state) {
        auto b = ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);
        bytes = b.size();
        benchmark::DoNotOptimize(b.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

// The bytes of the data file of a project built as above.
std::vector<uint8_t> Sezioni(int nf, int nc, int ncomb) {
    Progetto p;
    Costruisci(p, nf, nc, ncomb);
    return ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);
}

// The same parse from the bytes in memory (what the fuzz target runs): the
// difference from the reading above is the file.
void LetturaMemoria(benchmark::State& state, int nf, int nc, int ncomb) {
    SilentSink sink;
    MessageSink* prima = SetMessageSink(&sink);
    const std::vector<uint8_t> b = Sezioni(nf, nc, ncomb);
    Progetto letto;
    for (auto _ : state) {
        if (LeggiDatiDaMemoria(letto, b.data(), b.size(), 0) != 1 || !letto.datiProgetto.analisiEseguita)
            state.SkipWithError("lettura fallita");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.size()));
    SetMessageSink(prima);
}

// What a save adds to the writing: the file's sections read back as the
// reader would, into a project of their own (the results are not read).
void Rilettura(benchmark::State& state, int nf, int nc, int ncomb) {
    SilentSink sink;
    MessageSink* prima = SetMessageSink(&sink);
    const std::vector<uint8_t> b = Sezioni(nf, nc, ncomb);
    for (auto _ : state) {
        const std::string rifiuto = RifiutoRilettura(b);
        if (!rifiuto.empty()) state.SkipWithError(("rilettura rifiutata: " + rifiuto).c_str());
    }
    SetMessageSink(prima);
}

// The walk of the ranged numbers of the typical project alone, every number
// within its range: what each read of a data file runs after its sections.
void BM_NumeriLimitatiTipico(benchmark::State& state) {
    Progetto p;
    Costruisci(p, 5, 10, 20);
    for (auto _ : state) benchmark::DoNotOptimize(NormalizzaNumeriLimitati(p, DisplayUnitIndex));
}

// The 38,400-byte font table of the views, read and written.
void BM_FontViste(benchmark::State& state) {
    FONTVISTE f;
    BinaryWriter w0;
    f.Write(w0);
    const std::vector<uint8_t> b = w0.Take();
    for (auto _ : state) {
        BinaryReader r(b);
        f.Read(r);
        BinaryWriter w;
        f.Write(w);
        benchmark::DoNotOptimize(w.Bytes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(2 * b.size()));
}

void BM_LetturaMemoriaTipica(benchmark::State& s) { LetturaMemoria(s, 5, 10, 20); }
void BM_RiletturaGrande(benchmark::State& s) { Rilettura(s, 200, 50, 200); }
void BM_RiletturaTipica(benchmark::State& s) { Rilettura(s, 5, 10, 20); }
void BM_ScritturaGrande(benchmark::State& s) { Scrittura(s, 200, 50, 200); }
void BM_LetturaGrande(benchmark::State& s) { Lettura(s, 200, 50, 200); }
void BM_ScritturaTipica(benchmark::State& s) { Scrittura(s, 5, 10, 20); }
void BM_LetturaTipica(benchmark::State& s) { Lettura(s, 5, 10, 20); }

} // namespace

BENCHMARK(BM_SezioniGrande)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScritturaGrande)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaGrande)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScritturaTipica)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaTipica)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaMemoriaTipica)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiletturaGrande)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiletturaTipica)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumeriLimitatiTipico)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FontViste)->Unit(benchmark::kMicrosecond);

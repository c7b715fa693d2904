// Writing a long calculation report: 100 chapters of tables, about 5,000 rows
// in all, each chapter on its own page (100 pages), to a real file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/Units.h"
#include "report/GeneratoreRelazione.h"
#include "report/Table.h"

namespace {

// Writes one report of 100 chapters, each a heading, a two-line legend and a seven-column table of
// 50 rows, so 5000 rows in all; if the generator does not open, ok stays false and nothing is
// written.
void WriteReport(const std::string& path) {
    bool ok = false;
    GeneratoreRelazione rel(ok, path, "ZORQ", false);
    if (!ok) return;
    for (int chapter = 0; chapter < 100; ++chapter) {
        rel.WriteHeading("Combinazione " + std::to_string(chapter + 1), 0, true);
        rel.BeginLegend();
        rel.LegendLine("Z", "Profondità del nodo");
        rel.LegendLine("{\\f1 s}", "Tensione verticale");
        rel.EndLegend();
        TABLE t;
        // Both letter strings carry one letter per column, seven each, matching the count; widths
        // total 40 + 6 * 20 = 160.
        t.SetColumns(7, "CCCCCCC", "LRRRRRR");
        t.SetWidths({40, 20, 20, 20, 20, 20, 20});
        // The '#' separates cells, seven here and seven in the units row.
        t.WriteHeaderRow(rel, "Nodo#Z#N#T#M#{\\f1 s}#FS");
        t.WriteUnitsRow(rel, " #" + UnitLabel(LUNG1) + "#" + UnitLabel(FORZA1) + "#" + UnitLabel(FORZA1) + "#" +
                                 UnitLabel(MOMENTO) + "#" + UnitLabel(PRESS1) + "# ");
        for (int i = 0; i < 50; ++i) {
            double z = 0.5 * i;
            // fs runs from 0.80 to 1.29, so rows 0 to 19 fall below 1.0 and get their cell wrapped
            // in an RTF group led by rel.Codice(19).
            double fs = 0.8 + 0.01 * i;
            std::string cell = FormatC("%.2f", fs);
            if (fs < 1.0) cell = "{" + rel.Codice(19) + " " + cell + "}";
            t.WriteRow(rel, Celle{EscapeRtf("Nodo " + std::to_string(i + 1)), FormatValue(z, LUNG1, 2),
                                  FormatValue(1000.0 + 10 * i, FORZA1, 2), FormatValue(50.0 + i, FORZA1, 2),
                                  FormatValue(200.0 * i, MOMENTO, 2), FormatValue(1.5 + 0.01 * i, PRESS1, 3), cell});
        }
        t.WriteEnd(rel);
    }
    rel.Finish();
}

// Each iteration rewrites the same file; bytes processed are the iterations times the size of the
// last file.
void BM_Report100Pages(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "zorq_bench_report";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "relazione.rtf").string();
    OpzFormato.SetDefaultsIfUnset();
    for (auto _ : state) WriteReport(path);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
    state.counters["rows"] = 5000;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Report100Pages)->Unit(benchmark::kMillisecond);

}  // namespace

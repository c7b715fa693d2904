// The RTF engine: any user text, as a paragraph, a bold run, a heading, a
// legend and the cells of a table ("#"-separated), written to a report. The
// report must close and stay well formed: braces balanced outside escapes, no
// control byte but the line ends and the frame's tabs.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "report/GeneratoreRelazione.h"
#include "report/Table.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Silenzio();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view testo(reinterpret_cast<const char*>(data), size);
    const auto file = fuzz::Cartella() / "relazione.rtf";
    {
        bool ok = false;
        GeneratoreRelazione rel(ok, file.string(), "ZORQ", size % 2 == 1);
        if (!ok) return 0;
        const std::string escaped = EscapeRtf(testo);
        rel.WriteHeading(escaped, static_cast<int>(size % 4), false);
        rel.WriteText(testo);
        rel.WriteBold(escaped);
        rel.BeginLegend();
        rel.LegendLine(escaped, escaped);
        rel.EndLegend();
        Celle celle;
        for (const std::string& c : SplitCells(testo)) celle.push_back(EscapeRtf(c));
        const int n = static_cast<int>(celle.size());
        if (n >= 1 && n <= TABLE::MaxColonne) {
            TABLE t;
            const std::string lettere(static_cast<size_t>(n), 'C');
            if (t.SetColumns(n, lettere.c_str(), lettere.c_str())) {
                t.WriteHeaderRow(rel, celle);
                t.WriteRow(rel, celle);
                t.WriteEnd(rel);
            }
        }
        if (!rel.Finish()) fuzz::Violato("la relazione non si chiude");
    }
    const std::string b = fuzz::Leggi(file);
    int livello = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        // The frame's own tab stops are literal TABs; user text never adds one.
        if (c < 0x20 && c != '\r' && c != '\n' && c != '\t') fuzz::Violato("carattere di controllo nella relazione");
        if (c == '\\') {
            ++i;  // the escaped character, whatever it is
            continue;
        }
        if (c == '{') ++livello;
        if (c == '}' && --livello < 0) fuzz::Violato("graffa chiusa senza apertura");
    }
    if (livello != 0) fuzz::Violato("graffe non bilanciate");
    return 0;
}

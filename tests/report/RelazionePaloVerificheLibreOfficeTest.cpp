// A word processor reads the reinforcement and section check chapters of the
// pile report: LibreOffice (headless, private profile) converts a report with
// ultimate and rare combinations to text and to PDF; the Symbol-font letters
// of the legends and tables are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "RelazioneFixture.h"
#include "compute/PileChecks.h"
#include "model/ErrorList.h"
#include "report/CFormat.h"
#include "support/FakeSinks.h"
#include "support/LibreOffice.h"
#include "support/PileCheckFixtures.h"

namespace {

// The text pieces of a PDF as pdftohtml lays them out, one per run of one
// font: page, box in points and the text.
struct Pezzo {
    int pagina;
    double x, y, w, h;
    std::string testo;
};

std::vector<Pezzo> Pezzi(const std::filesystem::path& pdf) {
    std::string xml = Shell("pdftohtml -xml -i -stdout -q '" + pdf.string() + "'");
    std::vector<Pezzo> out;
    const std::regex page(R"re(<page number="(\d+)")re");
    const std::regex text(R"re(<text top="(-?\d+)" left="(-?\d+)" width="(\d+)" height="(\d+)" font="\d+">(.*?)</text>)re");
    int pagina = 0;
    size_t pos = 0;
    while (pos < xml.size()) {
        size_t eol = xml.find('\n', pos);
        std::string line = xml.substr(pos, eol == std::string::npos ? std::string::npos : eol - pos);
        pos = eol == std::string::npos ? xml.size() : eol + 1;
        std::smatch m;
        if (std::regex_search(line, m, page)) pagina = std::stoi(m[1]);
        else if (std::regex_search(line, m, text))
            out.push_back({pagina, std::stod(m[2]), std::stod(m[1]), std::stod(m[3]), std::stod(m[4]),
                           std::regex_replace(m[5].str(), std::regex("<[^>]*>"), "")});
    }
    return out;
}

// Dark pixels inside the first character's share of the box of the first
// piece that begins with `lettera`; -1 when no piece does.
int InkOfLetter(const std::filesystem::path& pdf, const std::vector<Pezzo>& pezzi, const std::string& lettera) {
    for (const Pezzo& p : pezzi) {
        if (p.testo.rfind(lettera, 0) != 0) continue;
        const double scala = 4.0 / 1.5;  // pdftohtml: 1.5 pixels a point; pdftoppm -r 288: 4
        int x = static_cast<int>(p.x * scala), y = static_cast<int>(p.y * scala);
        int w = std::max(1, static_cast<int>(p.w * scala / std::max<size_t>(1, p.testo.size() / lettera.size())));
        int h = std::max(1, static_cast<int>(p.h * scala));
        std::string range = " -f " + std::to_string(p.pagina) + " -l " + std::to_string(p.pagina) + " ";
        std::string pgm = Shell("pdftoppm -r 288 -gray" + range + "-x " + std::to_string(x) + " -y " +
                                std::to_string(y) + " -W " + std::to_string(w) + " -H " + std::to_string(h) + " '" +
                                pdf.string() + "'");
        size_t at = 0;
        for (int field = 0; field < 4 && at != std::string::npos; ++field) {
            at = pgm.find_first_of(" \n", at);
            if (at != std::string::npos) ++at;
        }
        if (at == std::string::npos) return 0;
        int ink = 0;
        for (size_t i = at; i < pgm.size(); ++i) ink += static_cast<unsigned char>(pgm[i]) < 128;
        return ink;
    }
    return -1;
}

}  // namespace

using RelazionePaloVerificheLibreOfficeTest = ReportTest;

TEST_F(RelazionePaloVerificheLibreOfficeTest, ReaderShowsTheChecksAndDrawsTheSymbols) {
    if (auto motivo = MotivoSenzaLibreOffice(); !motivo.empty()) GTEST_SKIP() << motivo;
    if (!HaveTool("pdftohtml") || !HaveTool("pdftoppm"))
        GTEST_SKIP() << "pdftohtml/pdftoppm non trovati: installare poppler-utils (scripts/setup)";
    ScriptedMessageSink messages;
    ClearErrori();
    // D.M. 1996 limit states: the legend has the concrete shear stress, the
    // shear table cot theta, the reinforcement chapter the diameter sign.
    OpzioniVerifichePalo o;
    o.normativa = NORMATIVA_SLU96;
    o.combinazioni = {COMB_SLU96, COMB_SLER};
    o.nElementi = 10;
    auto p = ProgettoVerifichePaloFixture(o);
    TuttoSpento(p->relPalo);
    p->relPalo.flag[cRelPalo::risultatiArmature] = 1;
    p->relPalo.flag[cRelPalo::risultatiVerificheSezioni] = 1;
    const double cs = VerificaSezioni(p->risultati.pali.front(), 0, 1, 1.0)[0].cs;
    const auto rtf = dir / "relpalo.rtf";
    auto g = Genera<RelazionePaloZORQ>(*p, rtf);
    ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();

    const std::string text = TestoRtf(rtf);
    ASSERT_FALSE(text.empty()) << "LibreOffice non ha convertito la relazione in testo";
    for (const std::string& s :
         {std::string("Descrizione armature"), std::string("Verifica armature pali"),
          std::string("Verifiche a presso-flessione"), std::string("Verifiche a taglio"),
          std::string("Inviluppo verifiche"), std::string("Combinazione n° 2"),
          std::string("l'armatura trasversale è costituita da staffe"), std::string("[%]"), FormatC("%.2f", cs)})
        EXPECT_NE(text.find(s), std::string::npos) << "manca: " << s;

    const auto pdf = ConvertiRtf(rtf, "pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "LibreOffice non ha convertito la relazione in PDF";
    struct Lettera {
        const char* nome;
        std::string simbolo, greca;
    };
    const Lettera lettere[] = {
        {"sigma", "\xEF\x81\xB3", "\xCF\x83"},
        {"tau", "\xEF\x81\xB4", "\xCF\x84"},
        {"theta", "\xEF\x81\xB1", "\xCE\xB8"},
        {"phi", "\xEF\x81\xA6", "\xCF\x86"},
    };
    auto pezzi = Pezzi(pdf);
    for (const Lettera& l : lettere) {
        int ink = InkOfLetter(pdf, pezzi, l.simbolo);
        if (ink < 0) ink = InkOfLetter(pdf, pezzi, l.greca);
        EXPECT_GT(ink, 0) << l.nome << (ink < 0 ? " assente" : " non disegnata")
                          << " (fc-match Symbol: " << Shell("fc-match Symbol") << ")";
    }
    ClearErrori();
}

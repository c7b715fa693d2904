/*
 * Runs LibreOffice and the poppler tools as shell commands and parses their text output.
 * ConvertiRtf makes a text or PDF file beside the RTF. The PDF helpers call pdfinfo for pages and
 * sizes and pdftotext for text and word boxes. Pezzi reads pdftohtml's XML into pieces that
 * InkOfLetter uses. The ink counts crop the rendered page with pdftoppm and count dark bytes in
 * the greyscale image.
 */
#include "support/LibreOffice.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "support/FileContents.h"

namespace fs = std::filesystem;

// Reads the command's standard output through popen until end of file. The exit status is dropped,
// and a pipe that cannot be opened gives an empty string.
std::string Shell(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

fs::path ConvertiRtf(const fs::path& rtf, const std::string& formato) {
    const fs::path dir = rtf.parent_path();
    // For text, the filter name asks for UTF-8 output. Any other `formato` is passed to
    // --convert-to as it stands.
    const std::string filtro = formato == "txt" ? "'txt:Text (encoded):UTF8'" : formato;
    // The profile lives in a folder beside the RTF, so the conversion does not use or change the
    // user's own LibreOffice profile.
    const std::string profile = "file://" + (dir / "lo-profile").string();
    fs::path out = rtf;
    out.replace_extension(formato);
    std::error_code ec;
    // An output left by an earlier run is removed first, so the returned path exists only if this
    // conversion wrote it. A missing file is not an error here.
    fs::remove(out, ec);
    // The command runs inside the RTF's folder so the result lands beside it, and timeout stops a
    // conversion that hangs after 300 seconds.
    Shell("cd '" + dir.string() + "' && timeout 300 soffice -env:UserInstallation=" + profile +
          " --headless --norestore --convert-to " + filtro + " '" + rtf.filename().string() + "' >/dev/null 2>&1");
    return out;
}

std::string TestoRtf(const fs::path& rtf) { return ReadFileText(ConvertiRtf(rtf, "txt")); }

int PaginePdf(const fs::path& pdf) {
    std::string info = Shell("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    std::smatch m;
    // With no "Pages:" line, as when pdfinfo cannot read the file, the result is 0.
    if (!std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))"))) return 0;
    return std::stoi(m[1]);
}

int PagineA4(const fs::path& pdf) {
    int pages = PaginePdf(pdf);
    if (pages == 0) return 0;
    std::string sizes = Shell("pdfinfo -f 1 -l " + std::to_string(pages) + " '" + pdf.string() + "'");
    // Only the size lines that pdfinfo tags as A4 at 595 x 841 points are counted, so pages of any
    // other size add nothing.
    std::regex a4(R"(Page\s+\d+ size:\s+595\.\d+ x 841\.\d+ pts \(A4\))");
    return static_cast<int>(std::distance(std::sregex_iterator(sizes.begin(), sizes.end(), a4), std::sregex_iterator()));
}

std::string TestoPaginaPdf(const fs::path& pdf, int pagina, bool layout) {
    const std::string p = std::to_string(pagina);
    return Shell(std::string("pdftotext") + (layout ? " -layout" : "") + " -f " + p + " -l " + p + " '" +
                 pdf.string() + "' -");
}

int InkOfWord(const fs::path& pdf, int pages, const std::string& word) {
    // Each match gives xMin, yMin, xMax, yMax and the word, taken from one page of pdftotext -bbox
    // output.
    const std::regex box(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (int p = 1; p <= pages; ++p) {
        std::string range = " -f " + std::to_string(p) + " -l " + std::to_string(p) + " ";
        std::string html = Shell("pdftotext -bbox" + range + "'" + pdf.string() + "' -");
        for (std::sregex_iterator it(html.begin(), html.end(), box), end; it != end; ++it) {
            if ((*it)[5] != word) continue;
            // 4 pixels a point.
            int x = static_cast<int>(std::stod((*it)[1]) * 4), y = static_cast<int>(std::stod((*it)[2]) * 4);
            // Width and height count both edge pixels. For example, xMin 10.2 and xMax 20.5 give x
            // 40 and w 82 - 40 + 1 = 43.
            int w = static_cast<int>(std::stod((*it)[3]) * 4) - x + 1;
            int h = static_cast<int>(std::stod((*it)[4]) * 4) - y + 1;
            // A resolution of 288 dpi is 288/72 = 4 pixels a point, which matches the scaling of
            // the box, so the crop covers the word.
            std::string pgm = Shell("pdftoppm -r 288 -gray" + range + "-x " + std::to_string(x) + " -y " +
                                    std::to_string(y) + " -W " + std::to_string(w) + " -H " + std::to_string(h) + " '" +
                                    pdf.string() + "'");
            // P5 header: magic, width, height, maximum, each ended by white space.
            size_t pos = 0;
            // The P5 header has four fields, each ended by a space or newline. After the fourth
            // separator, `pos` is the first pixel byte.
            for (int field = 0; field < 4 && pos != std::string::npos; ++field) {
                pos = pgm.find_first_of(" \n", pos);
                if (pos != std::string::npos) ++pos;
            }
            // An image with too short a header, such as empty output from a failed pdftoppm,
            // counts as 0 ink.
            if (pos == std::string::npos) return 0;
            int ink = 0;
            // A dark pixel is a grey byte below 128. Only the first matching word on the first
            // page that holds it is measured.
            for (size_t i = pos; i < pgm.size(); ++i) ink += static_cast<unsigned char>(pgm[i]) < 128;
            return ink;
        }
    }
    // The word is found on none of the pages from 1 to `pages`.
    return -1;
}

std::vector<Pezzo> Pezzi(const fs::path& pdf) {
    // The -i option leaves out images. Each page tag and each text tag stands on a line of its
    // own, and the lines are read one at a time.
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
        // The page number stays in force for the text lines below it. The piece's x comes from
        // "left" and its y from "top", and tags inside the text, such as bold, are removed.
        if (std::regex_search(line, m, page)) pagina = std::stoi(m[1]);
        else if (std::regex_search(line, m, text))
            out.push_back({pagina, std::stod(m[2]), std::stod(m[1]), std::stod(m[3]), std::stod(m[4]),
                           std::regex_replace(m[5].str(), std::regex("<[^>]*>"), "")});
    }
    return out;
}

int InkOfLetter(const fs::path& pdf, const std::vector<Pezzo>& pezzi, const std::string& lettera) {
    for (const Pezzo& p : pezzi) {
        // Only pieces that start with `lettera` count. This is a starts-with test, not a search
        // anywhere in the text.
        if (p.testo.rfind(lettera, 0) != 0) continue;
        const double scala = 4.0 / 1.5;  // pdftohtml: 1.5 pixels a point; pdftoppm -r 288: 4
        int x = static_cast<int>(p.x * scala), y = static_cast<int>(p.y * scala);
        // The box width is split by the number of `lettera`-sized units in the text. For example,
        // "Abc" with "A" gives 3 units, and a width of 30 gives 30 * 4 / 1.5 / 3 = 26 pixels. Both
        // the divisor and the result are kept at least 1.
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
        // The same P5 header skip as in InkOfWord. An incomplete header gives 0.
        if (at == std::string::npos) return 0;
        int ink = 0;
        for (size_t i = at; i < pgm.size(); ++i) ink += static_cast<unsigned char>(pgm[i]) < 128;
        return ink;
    }
    // No piece starts with `lettera`.
    return -1;
}

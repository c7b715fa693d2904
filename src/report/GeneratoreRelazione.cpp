/*
 * Writes the calculation report as RTF into a temporary file and renames it over the target only
 * when everything succeeded. The constructor checks the target path, opens the temporary file,
 * builds the style codes and writes the document frame. Every later output method funnels into
 * Write, which appends bytes to buffer_ through AppendRtfBytes and flushes them in 64 KiB pieces.
 * A write error only sets failed_ and cause_; later text is dropped, and Finish reports the first
 * cause once and removes the temporary file. The destructor discards whatever Finish has not put
 * in place.
 */
#include "report/GeneratoreRelazione.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <filesystem>

#include "core/BinaryIO.h"
#include "core/CausaErrore.h"
#include "core/Sinks.h"

namespace fs = std::filesystem;

const int DimFontRelazione = 8;

namespace {

// A function-local static gives the company name one instance, built on first use and shared by
// NomeDitta and SetNomeDitta.
std::string& DittaCorrente() {
    static std::string nome = "Software di calcolo geotecnico";
    return nome;
}

// Buffered bytes go to the file in pieces of this size.
constexpr size_t FlushSize = 1 << 16;

void MostraErrore(const std::string& path, const std::string& cause) {
    MessageBoxApp("Impossibile scrivere la relazione nel file " + path + ": " + cause, MB_OK | MB_ICONERROR);
}

// The names of the twenty styles in the stylesheet.
const char* const NomiStili[cOpzFormato::NumStili] = {
    "Titolo 01", "Titolo 02", "Titolo 03", "Titolo 04", "Titolo 05",
    "Titolo 06", "Titolo 07", "Titolo 08", "Titolo 09", "Titolo 10",
    "Titolo 11", "Titolo 12", "Titolo 13", "Stile NO", "Corpo del testo",
    "Simbologia", "Testata tabella", "Unità di misura tabella", "Corpo tabella", "Verifiche non soddisfatte",
};

}  // namespace

const std::string& NomeDitta() { return DittaCorrente(); }
void SetNomeDitta(const std::string& nome) { DittaCorrente() = nome; }

GeneratoreRelazione::GeneratoreRelazione(bool& ok, const std::string& path, const std::string& programName,
                                         bool english_, cOpzFormato& stili)
    : english(english_), path_(path), stili_(stili) {
    // ok starts false so each early return below signals failure; it becomes true only once the
    // temporary file is open.
    ok = false;
    fs::path target(path);
    fs::path dir = target.parent_path();
    std::error_code ec;
    // A path ending in a separator names no file.
    if (target.filename().empty()) {
        MostraErrore(path, "nome del file mancante");
        return;
    }
    // The folder is created with all its missing parents; when creation reports no error yet the
    // path is still no folder, ENOTDIR is the cause shown.
    if (!dir.empty() && !fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec || !fs::is_directory(dir)) {
            MostraErrore(path, ec ? CausaErrore(ec) : CausaErrore(ENOTDIR));
            return;
        }
    }
    // "No such file" is the expected answer for a report not yet written, so only other errors
    // stop here.
    fs::file_status st = fs::status(target, ec);
    // A name the file system refuses (too long, a part that is a file) is
    // refused here, before the report is written.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        MostraErrore(path, CausaErrore(ec));
        return;
    }
    if (fs::exists(st)) {
        if (fs::is_directory(st)) {
            MostraErrore(path, CausaErrore(EISDIR));
            return;
        }
        // A report the user may not overwrite stays as it is.
        if (::access(target.c_str(), W_OK) != 0) {
            MostraErrore(path, CausaErrore(errno));
            return;
        }
    }
    int err = 0;
    // ApriTemporaneo fills tempPath_, and err on failure; the target itself is not opened.
    file_ = ApriTemporaneo(path, tempPath_, err);
    if (!file_) {
        MostraErrore(path, CausaErrore(err));
        return;
    }
    ok = true;
    // Defaults come before the codes are built, since WriteHeader and Codice read
    // stili_.stili[i].codice.
    stili_.SetDefaultsIfUnset();
    BuildStyleCodes(stili_);
    buffer_.reserve(FlushSize + 4096);
    WriteHeader(programName);
}

// After a successful Finish, file_ is null and tempPath_ empty, so Discard removes nothing.
GeneratoreRelazione::~GeneratoreRelazione() { Discard(); }

void GeneratoreRelazione::BuildStyleCodes(cOpzFormato& stili) {
    for (int i = 0; i < cOpzFormato::NumStili; ++i) stili.stili[i].codice = BuildStyleCode(stili.stili[i], i);
}

// Out-of-range indices are clamped: -3 gives style 0, 25 gives style 19.
const std::string& GeneratoreRelazione::Codice(int i) const {
    if (i < 0) i = 0;
    if (i >= cOpzFormato::NumStili) i = cOpzFormato::NumStili - 1;
    return stili_.stili[i].codice;
}

void GeneratoreRelazione::WriteHeader(const std::string& programName) {
    const char* title = english ? "Calculation report" : "Relazione di calcolo";
    const std::string ditta = EscapeRtf(NomeDitta());
    std::string h;
    h.reserve(8192);
    // \deff5 makes f5 the default font; f1 is Symbol and style i uses f(i+2), so f5 is the font of
    // style 3.
    h += "{\\rtf1\\ansi\\deff5\\deflang1040";

    h += "{\\fonttbl{\\f1\\froman\\fcharset2\\fprq2 Symbol;}";
    for (int i = 0; i < cOpzFormato::NumStili; ++i) {
        const LogFont& lf = stili_.stili[i].logFont;
        AppendFormatC(h, "{\\f%d\\fdontcare\\fcharset%d\\fprq%d %s;}", i + 2, static_cast<int>(lf.lfCharSet),
                      static_cast<int>(lf.lfPitchAndFamily), EscapeRtf(lf.FaceName()).c_str());
    }
    h += "}";

    // COLORREF holds red in the low byte, then green, then blue: 0x00336699 writes
    // \red153\green102\blue51.
    auto colour = [&h](COLORREF c) {
        AppendFormatC(h, "\\red%d\\green%d\\blue%d;", static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                      static_cast<int>((c >> 16) & 0xFF));
    };
    // Entry 0 is the automatic colour and 1 black; style i's text colour is entry i+2 and its
    // background entry i+22.
    h += "{\\colortbl;\\red0\\green0\\blue0;";
    for (int i = 0; i < cOpzFormato::NumStili; ++i) colour(stili_.stili[i].coloreTesto);
    for (int i = 0; i < cOpzFormato::NumStili; ++i) colour(stili_.stili[i].coloreSfondo);
    h += "}";

    h += "{\\stylesheet{\\*\\cs10 \\additive Default Paragraph Font;}";
    for (int i = 0; i < cOpzFormato::NumStili; ++i) {
        // Style i is \s(i+2) and names \s(i+3) as the next, except the last two, \s20 and \s21,
        // which both name \s20.
        int next = (i < 18) ? i + 3 : 20;
        AppendFormatC(h, "{\\s%d %s\\lang1040 \\sbasedon0\\snext%d %s;}", i + 2, stili_.stili[i].codice.c_str(), next,
                      NomiStili[i]);
    }
    h += "}\n";

    h += "{\\info{\\author " + ditta +
         "}{\\creatim\\yr1997\\mo8\\dy12\\hr18\\min21}{\\version1}{\\edmins1}{\\nofpages0}{\\nofwords0}{\\nofchars0}"
         "{\\vern49213}}\n";

    h += "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134 \\deftab708\\widowctrl\\ftnbj"
         "\\aenddoc\\hyphhotz283\\formshade \\fet0\\sectd \\linex0\\headery709\\footery709\\colsx709\\endnhere "
         "{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl2\n";
    h += "\\pnucltr\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl3\\pndec\\pnstart1\\pnindent720\\pnhang"
         "{\\pntxta .}}{\\*\\pnseclvl4\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxta )}}{\\*\\pnseclvl5\\pndec"
         "\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl6\n";
    h += "\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl7\\pnlcrm\\pnstart1"
         "\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl8\\pnlcltr\\pnstart1\\pnindent720\\pnhang"
         "{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl9\\pnlcrm\\pnstart1\\pnindent720\\pnhang\n";

    // The body starts in the code of style 14.
    h += "{\\pntxtb (}{\\pntxta )}}\\pard\\plain" + Codice(14) + "\n";

    h += "{\\header \\pard\\plain \\s15\\nowidctlpar\\brdrb\\brdrs\\brdrw45\\brsp20\n";
    h += "\\tqc\\tx4819\\tqr\\tx10348 " + Codice(14) + "\\ \n";
    // The company and program go left, the title at the centred stop (4819 twips), and the PAGE
    // field at the right stop (10348 twips).
    h += ditta + " * " + EscapeRtf(programName) + "\t" + title + "\t";
    h += "{\\field{\\*\\fldinst{  PAGE }}{\\fldrslt { 1}}}\\par }\n";
    Write(h);
}

void GeneratoreRelazione::WriteHeading(std::string_view text, int level, bool newPage) {
    // Levels beyond the thirteen heading styles take the nearest one.
    if (level < -1) level = -1;
    if (level > 12) level = 12;
    int n = headingLevels.Add(level);
    if (n == 0) n = headingLevels.Count() + 1;
    // Only a chapter with newPage starts with \page; other headings are preceded by \par.
    Write((level == 0 && newPage) ? "\\page " : "\\par ");
    // Level L uses \s(L+2) with code L; level -1 uses \s15 with code 13, so it matches the
    // stylesheet entry of "Stile NO".
    int number = (level == -1) ? 15 : level + 2;
    const std::string& code = Codice(level == -1 ? 13 : level);
    std::string s;
    s.reserve(text.size() + code.size() + 96);
    // The heading text is raw RTF, not escaped, inside the _Toc<n> bookmark.
    AppendFormatC(s, "{\\s%d%s {\\*\\bkmkstart _Toc%d}", number, code.c_str(), n);
    s += text;
    AppendFormatC(s, "{\\*\\bkmkend _Toc%d}\\par }\\par ", n);
    Write(s);
    headingTexts.emplace_back(text);
}

// Each value opens a group that starts with \par and keeps its lines together; EndParagraph's
// "\par}" closes it.
void GeneratoreRelazione::BeginParagraph(int alignment) {
    switch (alignment) {
    case 0: Write("{\\qj\\par\\keep"); break;
    case 1: Write("{\\ql\\par\\keep"); break;
    case 2: Write("{\\qc\\par\\keep"); break;
    case 3: Write("{\\qr\\par\\keep"); break;
    // Another value still opens the group that EndParagraph closes.
    default: Write("{\\par\\keep"); break;
    }
}

void GeneratoreRelazione::EndParagraph() { Write("\\par}"); }

// Millimetres become twips; a kind other than 1 or 2 gives left stops. The group stays open until
// EndTabStops.
void GeneratoreRelazione::BeginTabStops(int kind, std::span<const int> positionsMm) {
    const char* tab = (kind == 1) ? "\\tqc" : (kind == 2) ? "\\tqr" : "\\tql";
    std::string s = "{";
    for (int mm : positionsMm) AppendFormatC(s, "%s\\tx%d", tab, MmToTwips(mm));
    s += ' ';
    Write(s);
}

void GeneratoreRelazione::EndTabStops() { Write("\\par }\\par "); }

void GeneratoreRelazione::WriteBold(std::string_view text) {
    Write("{\\b ");
    Write(text);
    Write("}");
}

void GeneratoreRelazione::BeginLegend(bool leadingPar) {
    if (leadingPar) Write("\\par ");
    Write(english ? "{\\i Adopted simbols}" : "{\\i Simbologia adottata}");
    Write("{");
    Write(Codice(15));
}

void GeneratoreRelazione::LegendLine(std::string_view symbol, std::string_view description) {
    Write("\\par ");
    Write(symbol);
    Write("\\tab ");
    Write(description);
}

void GeneratoreRelazione::EndLegend() { Write("}\\par"); }

// Text is dropped when the file is not open or after a failure; a buffer reaching FlushSize is
// flushed.
void GeneratoreRelazione::Write(std::string_view rtf) {
    if (!file_ || failed_) return;
    AppendRtfBytes(buffer_, rtf);
    if (buffer_.size() >= FlushSize) Flush();
}

void GeneratoreRelazione::Printf(const char* format, ...) {
    std::string s;
    va_list ap;
    va_start(ap, format);
    AppendFormatCV(s, format, ap);
    va_end(ap);
    Write(s);
}

void GeneratoreRelazione::WriteText(std::string_view text) { Write(EscapeRtf(text)); }

void GeneratoreRelazione::Flush() {
    if (!file_ || failed_ || buffer_.empty()) return;
    // errno is cleared so a short write that sets no errno reports EIO rather than an earlier
    // value.
    errno = 0;
    size_t written = std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    if (written != buffer_.size()) Fail(CausaErrore(errno ? errno : EIO));
    // The buffer is emptied even after a failure, since Write ignores all later text.
    buffer_.clear();
}

// Only the first cause is kept and shown.
void GeneratoreRelazione::Fail(const std::string& cause) {
    if (failed_) return;
    failed_ = true;
    cause_ = cause;
}

// File and path are reset, so repeat calls do nothing more.
void GeneratoreRelazione::Discard() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!tempPath_.empty()) {
        std::error_code ec;
        fs::remove(tempPath_, ec);
        tempPath_.clear();
    }
    buffer_.clear();
}

bool GeneratoreRelazione::Finish() {
    if (!file_) return false;
    // This closes the outer group opened by "{\rtf1" in the header.
    Write("\\par}");
    Flush();
    if (!failed_) {
        errno = 0;
        if (std::fflush(file_) != 0) Fail(CausaErrore(errno ? errno : EIO));
    }
    if (!failed_) {
        errno = 0;
        // file_ is cleared before rc is checked, so Discard never closes the stream a second time.
        int rc = std::fclose(file_);
        file_ = nullptr;
        if (rc != 0) Fail(CausaErrore(errno ? errno : EIO));
    }
    if (!failed_) {
        std::error_code ec;
        // On success tempPath_ is emptied, so neither Discard nor the destructor removes the
        // report now in place.
        fs::rename(tempPath_, path_, ec);
        if (ec) Fail(CausaErrore(ec));
        else tempPath_.clear();
    }
    // Any failure removes the temporary file and tells the user once, with the first cause.
    if (failed_) {
        Discard();
        MostraErrore(path_, cause_);
        return false;
    }
    return true;
}

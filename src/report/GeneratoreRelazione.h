#pragma once
// GeneratoreRelazione: the writer of the calculation report (RTF 1, Windows-1252,
// A4). The constructor opens the report and writes the document frame: fonts,
// colours and the stylesheet of the twenty report styles, the document
// information, the page set-up with the outline levels and the running page
// header with the page number. The chapter writers then write headings,
// paragraph and tab-stop groups, bold runs, legends, tables (TABLE) and raw
// RTF, and Finish() closes the document.
//
// The report is written to a temporary file next to the target and put in
// place only by a successful Finish(): a failed or abandoned report leaves
// the previous one as it was. Write errors are remembered and reported once,
// by Finish(), with the real cause and the path.
//
//   bool ok = false;
//   GeneratoreRelazione rel(ok, path, "ZORQ", english);
//   if (!ok) return;                       // the user has been told why
//   rel.WriteHeading("Dati", 0);
//   rel.WriteHeading("Terreni", 1);
//   rel.Write("\\par Descrizione: ");
//   rel.WriteText(terreno.descrizione);    // user text, escaped
//   rel.Printf("\\par Angolo di attrito %.2f\\par ", phi);
//   ... tables (TABLE), legends ...
//   rel.Finish();
//
// Text handed to Write/Printf/WriteHeading/WriteBold is RTF: program texts in
// UTF-8 (accented letters are turned into Windows-1252 bytes on the way out).
// Text coming from the user goes through WriteText or EscapeRtf first.
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Lista.h"
#include "report/CFormat.h"
#include "report/OpzFormato.h"
#include "report/RtfText.h"

// The report base font size in points.
extern const int DimFontRelazione;

// The company text written in the document information, the page header and
// the declarations of the report. A setting; the default is a neutral text.
const std::string& NomeDitta();
void SetNomeDitta(const std::string& nome);

class GeneratoreRelazione {
public:
    // Opens the report at path (its folder is created when missing) and writes
    // the document frame with the styles of stili. ok tells whether the report
    // could be opened; when not, the user has been told why and nothing is
    // written anywhere.
    GeneratoreRelazione(bool& ok, const std::string& path, const std::string& programName, bool english,
                        cOpzFormato& stili = OpzFormato);
    // Without Finish() the report is abandoned: the temporary file is removed.
    virtual ~GeneratoreRelazione();
    GeneratoreRelazione(const GeneratoreRelazione&) = delete;
    GeneratoreRelazione& operator=(const GeneratoreRelazione&) = delete;

    // Rebuilds the code string of every style of the set.
    static void BuildStyleCodes(cOpzFormato& stili);

    // A heading wrapped in the bookmark _Toc<n> (n counts every heading of the
    // report from 1). Level 0 chapters start a new page when newPage is set;
    // 1 sections, 2 subsections; -1 the unnumbered style "Stile NO".
    void WriteHeading(std::string_view text, int level, bool newPage = true);

    // A keep-together paragraph group: 0 justified, 1 left, 2 centred, 3 right.
    void BeginParagraph(int alignment);
    void EndParagraph();

    // A paragraph group with tab stops at the given millimetres:
    // kind 0 left, 1 centred, 2 right.
    void BeginTabStops(int kind, std::span<const int> positionsMm);
    void BeginTabStops(int kind, std::initializer_list<int> positionsMm) {
        BeginTabStops(kind, std::span<const int>(positionsMm.begin(), positionsMm.size()));
    }
    void EndTabStops();

    // "{\b text}"; text is RTF.
    void WriteBold(std::string_view text);

    // Symbol legends: the title "Simbologia adottata" / "Adopted simbols"
    // (after "\par " when leadingPar), then a group in the legend style;
    // one line per symbol ("\par symbol\tab description"); EndLegend closes
    // the group with "}\par".
    void BeginLegend(bool leadingPar = true);
    void LegendLine(std::string_view symbol, std::string_view description);
    void EndLegend();

    // Raw RTF.
    void Write(std::string_view rtf);
    // Formatted raw RTF; numbers always with a point. User text goes in as an
    // argument (escaped), never as the format.
    void Printf(const char* format, ...) ZORQ_PRINTF(2, 3);
    // A user's text, escaped.
    void WriteText(std::string_view text);

    // The code string of report style i (0 to 19).
    const std::string& Codice(int i) const;

    // Writes the closing "\par}" of the document, closes the file and puts the
    // report in place of the previous one. False (and the user told why) when
    // anything failed; the previous report is then untouched.
    bool Finish();

    bool IsOpen() const { return file_ != nullptr; }
    bool Failed() const { return failed_; }
    const std::string& Path() const { return path_; }

    bool english = false;
    std::vector<std::string> headingTexts;  // every heading written, in order
    Lista<int> headingLevels;               // their levels; the count numbers the bookmarks

private:
    void WriteHeader(const std::string& programName);
    void Flush();
    void Fail(const std::string& cause);
    void Discard();

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string tempPath_;
    std::string buffer_;  // Windows-1252 bytes not yet in the file
    bool failed_ = false;
    std::string cause_;
    cOpzFormato& stili_;
};

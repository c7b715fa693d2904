// Printing of the page layout: the print dialog's range, one sheet per page
// that prints something, the page captions, each placed drawing with its own
// combination, the stop between pages, read back from a PDF with
// poppler-utils; and the page paint shared with the preview.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <cstdio>
#include <stdexcept>

#include "OutputFixture.h"
#include "graphics/Captions.h"
#include "graphics/PaginaLayout.h"
#include "platform/PrintDialogs.h"
#include "support/FakeSinks.h"
#include "support/Readers.h"
#include "support/TestImages.h"

namespace fs = std::filesystem;
using namespace output;

namespace {

// The print dialog answered at once: print to `pdf`, the whole layout or
// pages from..to.
class PrintAnswers : public PrintServices {
public:
    // Installs this object as the print services for its lifetime and keeps the previous ones,
    // which the destructor puts back. Each test block can therefore create its own answers, and
    // they end when the block does.
    PrintAnswers() { previous_ = SetPrintServices(this); }
    ~PrintAnswers() override { SetPrintServices(previous_); }
    // Records the page range the caller offers, then answers like the print dialog. When `accept`
    // is false it acts as a cancel. Otherwise it sends the output to the PDF at `pdf`, and prints
    // pages from..to only when `from` is positive.
    bool Stampa(QWidget*, QPrinter& printer, int minPage, int maxPage) override {
        asked.push_back({minPage, maxPage});
        if (!accept) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        return true;
    }
    // Printer setup is always declined.
    bool ImpostaStampante(QWidget*, QPrinter&) override { return false; }

    std::string pdf;
    bool accept = true;
    int from = 0, to = 0;
    // One entry per call of Stampa, as (minPage, maxPage). An empty list means the dialog never
    // opened.
    std::vector<std::pair<int, int>> asked;

private:
    PrintServices* previous_ = nullptr;
};

// Returns what the shell command writes to stdout, or an empty string if popen fails. Stderr is
// dropped by the callers' own redirections.
std::string Esegui(const std::string& cmd) {
    std::string out;
    if (FILE* f = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        pclose(f);
    }
    return out;
}

// Reads the number after the 6 characters of "Pages:" in pdfinfo's output, since atoi skips the
// spaces before it. Returns -1 when no such line exists, for example when no PDF was written.
int PaginePdf(const std::string& pdf) {
    const std::string info = Esegui("pdfinfo '" + pdf + "' 2>/dev/null");
    const size_t p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::atoi(info.c_str() + p + 6);
}

// A positive `foglio` limits pdftotext to that one sheet with -f and -l. Zero extracts every
// sheet. The trailing "-" sends the text to stdout.
std::string TestoPdf(const std::string& pdf, int foglio = 0) {
    const std::string range = foglio > 0 ? " -f " + std::to_string(foglio) + " -l " + std::to_string(foglio) : "";
    return Esegui("pdftotext" + range + " '" + pdf + "' - 2>/dev/null");
}

// Sheet `foglio` (1-based) rendered at 72 dpi.
QImage Foglio(const TempDir& d, const std::string& pdf, int foglio) {
    // With -singlefile, pdftoppm writes exactly base + ".png" with no page suffix, so the path
    // loaded below matches. If it fails, the QImage is null.
    const std::string base = d / ("foglio" + std::to_string(foglio));
    Esegui("pdftoppm -png -r 72 -singlefile -f " + std::to_string(foglio) + " -l " + std::to_string(foglio) + " '" +
           pdf + "' '" + base + "'");
    return QImage(QString::fromStdString(base + ".png"));
}

// A4 portrait with 10 mm margins: a printable area of 190 x 277 mm.
void A4(QPrinter& printer) {
    // A4 is 210 x 297 mm, so 10 mm margins leave 190 x 277 mm, the area the page-paint test maps
    // with its window extent.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// The plan of the footing (world box of the window's view 0) placed on a page.
PlacedDrawing Pianta(int pagina, double x, double y, int vista = 0, int combinazione = 0) {
    // Every placement gets the same world box, so a drawing lands at the same spot relative to its
    // position on whichever page it goes.
    PlacedDrawing d;
    d.view = vista;
    d.combination = combinazione;
    d.box = TQzRect(-650, 1250, 1300, -650);
    d.position = cPointR(x, y);
    d.page = pagina;
    d.live = 1;
    d.subView = -1;
    return d;
}

// The caption's page goes into its `vista` field. Its text box is fixed, so every caption sits at
// the same place on its page.
void Didascalia(IMPAGINATORE& imp, int pagina, const std::string& testo) {
    DIDASCALIA d;
    d.testo.Set(testo);
    d.vista = pagina;
    d.visibile = 1;
    d.combinazione = 0;
    LogFont lf;
    QzFont f;
    f.name = "Arial";
    f.height = -60;  // 6 mm of paper at 1:100
    GetLogFont(&lf, f, 0);
    SetCaptionLogFont(d, lf);
    d.box.Set(100, -100, 1000, -200);
    imp.Didascalie.Add(d);
}

// Paper point (mm from the sheet's top-left corner) of a page point at 1:100
// with 10 mm margins, and its pixel at 72 dpi.
QPoint Pixel(double x, double y) {
    // Page units are tenths of a millimetre, and page y grows downward as it gets more negative.
    // Example: (1120, -1000) gives 122 x 110 mm, which is pixel (345, 311) after truncation.
    const double mmX = 10 + x / 10.0, mmY = 10 - y / 10.0;
    return QPoint(static_cast<int>(mmX / 25.4 * 72), static_cast<int>(mmY / 25.4 * 72));
}

class PrintTest : public OutputTest {
protected:
    // Every print test starts from an A4 portrait printer at high resolution.
    void SetUp() override {
        OutputTest::SetUp();
        A4(printer_);
    }
    QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace

TEST_F(PrintTest, PageRangeOfAThreePageLayoutWithCaptionsAndTheFootingWherePlaced) {
    RICHIEDI_LETTORE(MotivoSenzaPoppler());
    Apri();
    TfrmGrafica* w = Finestra();
    IMPAGINATORE& imp = Impaginatore();
    const char* nomi[] = {"Pagina uno", "Pagina due", "Pagina tre"};
    for (int p = 0; p < 3; ++p) {
        // One footing plan and one caption on each of the three pages, so each sheet can be told
        // apart by its caption text.
        imp.Add(Pianta(p, 700, -1300));
        Didascalia(imp, p, nomi[p]);
    }
    // Recounts the pages from the placements. It is called after the last Add and before printing.
    imp.CountPages();
    TempDir d("output_stampa");
    PrintAnswers dlg;
    dlg.pdf = d / "pagine.pdf";
    // A 1-based range: layout pages two and three.
    dlg.from = 2;
    dlg.to = 3;
    // Sinks for progress, the stop window and messages, checked after the call.
    RecordingProgressSink progress;
    ScriptedStopSink stop;
    ScriptedMessageSink msg;
    // The return value is the number of sheets printed.
    EXPECT_EQ(w->PrintImpaginazione(imp, printer_), 2);
    ASSERT_EQ(dlg.asked.size(), 1u);
    // The dialog is offered the whole layout, 1..3, even though only part of it is then printed.
    EXPECT_EQ(dlg.asked[0], std::make_pair(1, 3));
    // The drawing mode is back to 0 once printing ends.
    EXPECT_EQ(DrawOutputMode, 0);
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    EXPECT_EQ(progress.steps, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(progress.hidden);
    EXPECT_TRUE(stop.closed);

    // The PDF's first sheet is layout page two, so the captions shift by one sheet and page one's
    // caption must be absent.
    ASSERT_EQ(PaginePdf(dlg.pdf), 2);
    EXPECT_NE(TestoPdf(dlg.pdf, 1).find("Pagina due"), std::string::npos) << TestoPdf(dlg.pdf);
    EXPECT_NE(TestoPdf(dlg.pdf, 2).find("Pagina tre"), std::string::npos) << TestoPdf(dlg.pdf);
    EXPECT_EQ(TestoPdf(dlg.pdf).find("Pagina uno"), std::string::npos);

    // The footing's fill where it was placed: its point (4.2, 3.0) m lands at
    // (700 + 420, -1300 + 300) on the page; outside it the paper's white.
    const QImage foglio = Foglio(d, dlg.pdf, 1);
    ASSERT_FALSE(foglio.isNull());
    // The rendered sheet is kept in the images folder for inspection.
    foglio.save(QString::fromStdString((CartellaImmagini() / "zorq_stampa_pagina.png").string()));
    EXPECT_TRUE(Argento(foglio.pixel(Pixel(1120, -1000)), 10)) << std::hex << foglio.pixel(Pixel(1120, -1000));
    // x 1500 and y -400 lie outside the footing's rectangle, where the sheet must be pure white
    // (gray 255).
    EXPECT_EQ(qGray(foglio.pixel(Pixel(1500, -1000))), 255);
    EXPECT_EQ(qGray(foglio.pixel(Pixel(1120, -400))), 255);
}

// Sheets are made only for pages that print something, and a caption alone counts.
TEST_F(PrintTest, CaptionsOnlyPageTakesItsOwnSheetAndEmptyPagesNone) {
    RICHIEDI_LETTORE(MotivoSenzaPoppler());
    Apri();
    TfrmGrafica* w = Finestra();
    IMPAGINATORE& imp = Impaginatore();
    // Page 0 only a caption, page 1 a drawing, page 2 nothing, page 3 a drawing.
    Didascalia(imp, 0, "Solo didascalia");
    imp.Add(Pianta(1, 700, -1300));
    imp.Add(Pianta(3, 700, -1300));
    imp.CountPages();
    ASSERT_EQ(imp.NumeroPagine, 4);
    TempDir d("output_fogli");
    PrintAnswers dlg;
    dlg.pdf = d / "fogli.pdf";
    // Four layout pages give three sheets, because page 2 is empty.
    EXPECT_EQ(w->PrintImpaginazione(imp, printer_), 3);
    ASSERT_EQ(PaginePdf(dlg.pdf), 3);
    EXPECT_NE(TestoPdf(dlg.pdf, 1).find("Solo didascalia"), std::string::npos);
    const QImage primo = Foglio(d, dlg.pdf, 1);
    // The first sheet carries only the caption, so the footing's pixel stays white.
    EXPECT_EQ(qGray(primo.pixel(Pixel(1120, -1000))), 255);
    // Sheets 2 and 3 are layout pages 1 and 3, each with its footing.
    for (int f : {2, 3}) {
        const QImage foglio = Foglio(d, dlg.pdf, f);
        EXPECT_TRUE(Argento(foglio.pixel(Pixel(1120, -1000)), 10)) << f;
    }
}

TEST_F(PrintTest, RangesThatStartOrEndOnEmptyPagesMakeOnlyTheSheetsTheyCount) {
    Apri();
    TfrmGrafica* w = Finestra();
    IMPAGINATORE& imp = Impaginatore();
    // Drawings on pages 1 and 3 of the layout, page 2 empty.
    imp.Add(Pianta(0, 700, -1300));
    imp.Add(Pianta(2, 700, -1300));
    imp.CountPages();
    ASSERT_EQ(imp.NumeroPagine, 3);
    struct Caso {
        int from, to;  // 1-based range; 0: the whole layout
        int fogli;
    };
    // With the drawings on pages 1 and 3: 2-3 and 1-2 each give one sheet, 2-2 gives none, and 0-0
    // (the whole layout) gives two.
    const Caso casi[] = {{2, 3, 1}, {1, 2, 1}, {2, 2, 0}, {0, 0, 2}};
    TempDir d("output_intervalli");
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::to_string(k.from) + "-" + std::to_string(k.to));
        PrintAnswers dlg;
        // A separate file per case, named from the range, for example "fogli23.pdf", so a case
        // with no sheets can be checked for no file.
        dlg.pdf = d / ("fogli" + std::to_string(k.from) + std::to_string(k.to) + ".pdf");
        dlg.from = k.from;
        dlg.to = k.to;
        ScriptedMessageSink msg;
        EXPECT_EQ(w->PrintImpaginazione(imp, printer_), k.fogli);
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
        if (k.fogli == 0) {
            // Nothing to print: no document at all, not a blank sheet.
            EXPECT_FALSE(fs::exists(dlg.pdf));
            continue;
        }
        ASSERT_EQ(PaginePdf(dlg.pdf), k.fogli);
        // Every sheet carries its footing.
        for (int f = 1; f <= k.fogli; ++f) {
            const QImage foglio = Foglio(d, dlg.pdf, f);
            ASSERT_FALSE(foglio.isNull());
            EXPECT_TRUE(Argento(foglio.pixel(Pixel(1120, -1000)), 10)) << f;
        }
    }
}

TEST_F(PrintTest, EachDrawingPrintsWithItsOwnCombinationAndTheWindowKeepsItsOwn) {
    RICHIEDI_LETTORE(MotivoSenzaPoppler());
    Apri();
    TfrmGrafica* w = Finestra();
    // View 9 prints the model's combination as a 1-based number, so each placement's text shows
    // which combination it was drawn with.
    RegistraPittoreVista(9, [](ModelloGrafica& m, QZ_Dxf* dev) {
        dev->TextOut(100, 100, "Pressione comb " + std::to_string(m.Combinazione + 1));
    });
    IMPAGINATORE& imp = Impaginatore();
    // The two placements ask for combinations 0 and 1, which read "comb 1" and "comb 2".
    imp.Add(Pianta(0, 200, -500, 9, 0));
    imp.Add(Pianta(0, 200, -1500, 9, 1));
    imp.CountPages();
    // The window's own combination, 2, must not leak into the print as "comb 3" and must still be
    // there afterwards.
    w->M.Combinazione = 2;
    TempDir d("output_combinazioni");
    PrintAnswers dlg;
    dlg.pdf = d / "comb.pdf";
    EXPECT_EQ(w->PrintImpaginazione(imp, printer_), 1);
    const std::string testo = TestoPdf(dlg.pdf);
    EXPECT_NE(testo.find("Pressione comb 1"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Pressione comb 2"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("Pressione comb 3"), std::string::npos) << testo;
    EXPECT_EQ(w->M.Combinazione, 2);
    EXPECT_EQ(w->M.Vista(), 0);
}

TEST_F(PrintTest, NoPagesOrCancelPrintNothingAndAStopEndsAfterThePageInHand) {
    RICHIEDI_LETTORE(MotivoSenzaPoppler());
    Apri();
    TfrmGrafica* w = Finestra();
    IMPAGINATORE& imp = Impaginatore();
    TempDir d("output_niente");
    {
        PrintAnswers dlg;
        dlg.pdf = d / "vuoto.pdf";
        // An empty layout returns 0 without opening the dialog or creating a file.
        EXPECT_EQ(w->PrintImpaginazione(imp, printer_), 0);
        EXPECT_TRUE(dlg.asked.empty());
        EXPECT_FALSE(fs::exists(dlg.pdf));
    }
    for (int p = 0; p < 3; ++p) imp.Add(Pianta(p, 700, -1300));
    imp.CountPages();
    {
        PrintAnswers dlg;
        dlg.pdf = d / "annullato.pdf";
        // A cancelled dialog is asked once, returns 0 and writes nothing.
        dlg.accept = false;
        EXPECT_EQ(w->PrintImpaginazione(imp, printer_), 0);
        EXPECT_EQ(dlg.asked.size(), 1u);
        EXPECT_FALSE(fs::exists(dlg.pdf));
    }
    {
        PrintAnswers dlg;
        dlg.pdf = d / "fermato.pdf";
        ScriptedStopSink stop;
        // A stop requested at step 1 still finishes the page in hand, so exactly one sheet is
        // written.
        stop.stopAt = 1;
        EXPECT_EQ(w->PrintImpaginazione(imp, printer_), 1);
        EXPECT_TRUE(stop.shown);
        EXPECT_EQ(PaginePdf(dlg.pdf), 1);
    }
    EXPECT_EQ(DrawOutputMode, 0);
}

TEST_F(PrintTest, PagePaintPutsTheWindowBackEvenWhenADrawingFails) {
    Apri();
    TfrmGrafica* w = Finestra();
    IMPAGINATORE& imp = Impaginatore();
    imp.Add(Pianta(0, 700, -1300, 0, 1));
    imp.Add(Pianta(1, 700, -1300, 0, 0));
    imp.Add(Pianta(0, 100, -3000, 5, 1));
    w->M.Combinazione = 2;
    // The isotropic mapping puts 10 logical units on each device unit and flips y. A placement at
    // (700, -1300) lands at device (70, 130), and one at (100, -3000) lands at (10, 300).
    RecordingCanvas c;
    c.SetMapMode(MM_ISOTROPIC);
    c.SetWindowExt(1900, 2770);
    c.SetViewportExt(190, -277);
    c.SetViewportOrg(0, 0);
    // Drawings of page 0, in layout order, each at its own origin.
    std::vector<std::pair<int, TPoint>> dipinti;
    for (int v : {0, 5})
        RegistraPittoreVista(v, [&dipinti, &c](ModelloGrafica& m, QZ_Dxf*) {
            dipinti.push_back({m.Combinazione, c.LPtoDP(TPoint{0, 0})});
        });
    // Page 0 holds placements 0 and 2, so two drawings are painted. Placement 1 is on page 1 and
    // is skipped.
    EXPECT_EQ(DisegnaPaginaLayout(w->M, c, imp, 0, 1), 2);
    ASSERT_EQ(dipinti.size(), 2u);
    // The first drawing sees its placement's combination 1, not the window's 2.
    EXPECT_EQ(dipinti[0].first, 1);
    EXPECT_EQ(dipinti[0].second, (TPoint{70, 130}));
    EXPECT_EQ(dipinti[1].second, (TPoint{10, 300}));
    // After the page, the origin, the mode and the window's combination are all back to where they
    // were.
    EXPECT_EQ(c.LPtoDP(TPoint{0, 0}), (TPoint{0, 0}));
    EXPECT_EQ(DrawOutputMode, 0);
    EXPECT_EQ(w->M.Combinazione, 2);

    // A drawing that throws: the window, the origin and the mode come back.
    RegistraPittoreVista(0, [](ModelloGrafica& m, QZ_Dxf*) {
        // While the drawing runs, the mode is 1 and the combination is that of page 1's placement,
        // 0.
        EXPECT_EQ(DrawOutputMode, 1);
        EXPECT_EQ(m.Combinazione, 0);
        throw std::runtime_error("disegno");
    });
    // The exception reaches the caller, but the state checks below show the origin, mode,
    // combination and view are restored anyway.
    EXPECT_THROW(DisegnaPaginaLayout(w->M, c, imp, 1, 1), std::runtime_error);
    EXPECT_EQ(c.LPtoDP(TPoint{0, 0}), (TPoint{0, 0}));
    EXPECT_EQ(DrawOutputMode, 0);
    EXPECT_EQ(w->M.Combinazione, 2);
    EXPECT_EQ(w->M.Vista(), 0);
}

// The print preview and page-layout editor: the placement, snap and index
// rules of the page composer, and the preview window driven through its
// buttons and its page panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <filesystem>
#include <memory>

#include "GraficaFixture.h"
#include "graphics/ComposerDialogs.h"
#include "graphics/CaptionDialog.h"
#include "graphics/ComposerList.h"
#include "graphics/FrmGrafica.h"
#include "graphics/FrmPreview.h"
#include "graphics/Impaginatore.h"
#include "graphics/QzDxf.h"
#include "platform/PrintDialogs.h"
#include "support/FakeSinks.h"
#include "support/TestImages.h"

namespace fs = std::filesystem;
using namespace grafica;

namespace {
// A drawing of the graphics window with its world box (logical units).
PlacedDrawing Disegno(int view, double left, double top, double right, double bottom, int page = -1) {
    // Builds an unplaced drawing. Page -1 is what PlaceUnplaced picks up. The box is in world
    // units with y growing upward, so top is larger than bottom.
    PlacedDrawing d;
    d.view = view;
    d.box = TQzRect(left, top, right, bottom);
    d.page = page;
    d.live = 1;
    return d;
}

// The three boxes of the placement: left -100, top 200, right 900, heights
// 1200, 900 and 1000.
void TreDisegni(IMPAGINATORE& imp) {
    // No page is given, so each drawing is added unplaced and in this order. Indexes 0, 1 and 2
    // therefore match views 0, 1 and 17.
    imp.Add(Disegno(0, -100, 200, 900, -1000));
    imp.Add(Disegno(1, -100, 200, 900, -700));
    imp.Add(Disegno(17, -100, 200, 900, -800));
}

// A4 with 10 mm margins: a printable area of 190 x 277 mm.
std::unique_ptr<QPrinter> Stampante(QPageLayout::Orientation o = QPageLayout::Portrait) {
    // High-resolution PDF output lets the layout be read without a physical printer. A4 is 210 x
    // 297 mm, so 10 mm margins leave the 190 x 277 mm the window tests expect.
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), o, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    return p;
}

class PreviewTest : public GraficaTest {
protected:
    void SetUp() override {
        GraficaTest::SetUp();
        // The scale index is a global shared by every window. It is saved here, set to 1 (the step
        // the tests read as 1:100) and put back in TearDown.
        indice_ = IndiceScala();
        IndiceScala() = 1;
        progetto_ = Nuovo();
        m_ = std::make_unique<ModelloGrafica>(*progetto_);
        m_->Costruisci();
        stampante_ = Stampante();
        // Centring is off so that placement follows the plain top-down rule the expected values
        // are traced from.
        imp_.CentraOrizzontale = 0;
        imp_.CentraVerticale = 0;
    }
    void TearDown() override {
        // DrawOutputMode must be back to 0 after every test. It is checked, then reset, so a
        // failure cannot carry over into the next test.
        IndiceScala() = indice_;
        EXPECT_EQ(DrawOutputMode, 0);
        DrawOutputMode = 0;
        GraficaTest::TearDown();
    }
    std::unique_ptr<TfrmPreview> Apri() {
        // The print-request flag is passed by address so the Stampa test can read it. Processing
        // events after show gives the panels their real sizes before any test measures them.
        auto f = std::make_unique<TfrmPreview>(nullptr, &richiesta_, *m_, &imp_, stampante_.get());
        f->resize(1000, 800);
        f->show();
        QApplication::processEvents();
        return f;
    }
    // Mouse on the page panel at a point in page units.
    QPoint Su(TfrmPreview& f, double x, double y) {
        // Goes through the window's own page-to-device mapping, so the mouse lands on the intended
        // page point whatever size the panel ends up with.
        const TPoint d = f.PuntoDispositivo(cPointR(x, y));
        return QPoint(d.x, d.y);
    }

    std::unique_ptr<Progetto> progetto_;
    std::unique_ptr<ModelloGrafica> m_;
    std::unique_ptr<QPrinter> stampante_;
    IMPAGINATORE imp_;
    int richiesta_ = 0;

private:
    int indice_ = 1;
};

std::string Testo(QLabel* l) { return l->text().toStdString(); }

fs::path Uscita(const std::string& nome) {
    fs::path dir = CartellaImmagini();
    return dir / nome;
}
}  // namespace

// ---------------------------------------------------------------------------
// The composer's rules

TEST(PreviewRulesTest, PlacementFillsPagesOneBelowTheOther) {
    // At 1:100 the printable area is 1900 x 2770 page units. The first top edge lands 10 below the
    // page top (-210 + 200). The second top edge is 100 below the first bottom edge, at -1310, so
    // its position is -1510. The third drawing would end at -3310, past -2770, so it starts page 1
    // with its top edge at 0.
    IMPAGINATORE imp;
    imp.CentraOrizzontale = 0;
    TreDisegni(imp);
    imp.PlaceUnplaced(1900, 2770);
    EXPECT_EQ(imp.NumeroPagine, 2);
    const struct {
        double x, y;
        int page;
    } atteso[3] = {{100, -210, 0}, {100, -1510, 0}, {100, -200, 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(imp.Get(i)->position.x, atteso[i].x);
        EXPECT_DOUBLE_EQ(imp.Get(i)->position.y, atteso[i].y);
        EXPECT_EQ(imp.Get(i)->page, atteso[i].page);
    }

    // A later drawing goes below the lowest one of the last page; centred
    // across the page when asked.
    imp.CentraOrizzontale = 1;
    imp.Add(Disegno(0, 0, 100, 500, 0));
    imp.PlaceUnplaced(1900, 2770);
    EXPECT_EQ(imp.Get(3)->page, 1);
    EXPECT_DOUBLE_EQ(imp.Get(3)->position.y, -200 - 800 - 100);  // from the lowest bottom edge
    // The box is 500 wide, so centring gives (1900 - 500) / 2 = 700. With left 0, that value is
    // also the position.
    EXPECT_DOUBLE_EQ(imp.Get(3)->position.x, 700);
    EXPECT_EQ(imp.NumeroPagine, 2);
}

TEST(PreviewRulesTest, ADrawingTallerThanThePageLeavesNoEmptyPage) {
    // The first drawing is 3000 high, more than a page's 2770, yet it still goes on page 0 at -10
    // instead of being moved to a new page. The next drawing opens page 1 with its top edge at 0,
    // so only two pages exist.
    IMPAGINATORE imp;
    imp.CentraOrizzontale = 0;
    imp.Add(Disegno(0, 0, 0, 1000, -3000));
    imp.Add(Disegno(0, 0, 0, 1000, -100));
    imp.PlaceUnplaced(1900, 2770);
    EXPECT_EQ(imp.Get(0)->page, 0);
    EXPECT_DOUBLE_EQ(imp.Get(0)->position.y, -10);
    EXPECT_EQ(imp.Get(1)->page, 1);
    EXPECT_DOUBLE_EQ(imp.Get(1)->position.y, 0);
    EXPECT_EQ(imp.NumeroPagine, 2);
}

TEST(PreviewRulesTest, SnapPutsTheInsertionPointOnTheGrid) {
    IMPAGINATORE imp;
    imp.Add(Disegno(0, -100, 200, 900, -1000, 0));
    // Snap rounds x and the top edge (position.y + box.top) to the nearest multiple of the step.
    // 537 becomes 550, and -263 + 200 = -63 becomes -50, giving position -250. The step of 50 here
    // comes from a fresh composer, since it is not set.
    imp.Get(0)->position = cPointR(537, -263);
    imp.Snap(0);
    EXPECT_DOUBLE_EQ(imp.Get(0)->position.x, 550);
    EXPECT_DOUBLE_EQ(imp.Get(0)->position.y, -250);
    // No step: the drawing stays where it was dropped.
    imp.PassoSnap = 0;
    imp.Get(0)->position = cPointR(537, -263);
    imp.Snap(0);
    EXPECT_DOUBLE_EQ(imp.Get(0)->position.x, 537);
    imp.Snap(5);  // outside the list: nothing
}

TEST(PreviewRulesTest, IndexesFollowEveryDeletion) {
    // Each row holds an index, the deleted index and the expected result. No index stays none, the
    // deleted index becomes -1, an index above it shifts down by one and one below it stays. A
    // deleted index of -1, meaning everything was removed, clears any index.
    const struct {
        int index, deleted, after;
    } casi[] = {{-1, 0, -1}, {2, 2, -1}, {3, 1, 2}, {1, 3, 1}, {0, -1, -1}, {4, -1, -1}};
    for (const auto& c : casi)
        EXPECT_EQ(IMPAGINATORE::IndexAfterDelete(c.index, c.deleted), c.after) << c.index << " " << c.deleted;

    IMPAGINATORE imp;
    std::vector<int> avvisi;
    // OnDelete reports each removal with its index and reports -1 when the whole list is cleared.
    // An index outside the list reports nothing, so the record is exactly {1, -1}.
    imp.OnDelete = [&](int i) { avvisi.push_back(i); };
    TreDisegni(imp);
    imp.Delete(1);
    imp.Delete(7);  // outside the list: nothing to tell
    imp.ClearDrawings();
    EXPECT_EQ(avvisi, (std::vector<int>{1, -1}));
}

TEST(PreviewRulesTest, PageUnitsAndTheLargestScale) {
    // Page units are millimetres times the scale, divided by ten. 190 mm at 1:100 gives 1900 and
    // 277 mm at 1:1000 gives 27700, while 1:2000 gives 55400, past the cap that limits the scale
    // steps.
    EXPECT_EQ(UnitaPagina(190, 100), 1900);
    EXPECT_EQ(UnitaPagina(277, 100), 2770);
    EXPECT_EQ(UnitaPagina(277, 1000), 27700);
    EXPECT_GT(UnitaPagina(277, 2000), MassimoUnitaPagina);
}

// ---------------------------------------------------------------------------
// The window

TEST_F(PreviewTest, OneDrawingOpensOnPageOneAtTheLayoutScale) {
    imp_.Add(Disegno(0, -100, 200, 900, -1000));
    // Whatever paints the page paints in the printer/preview output mode.
    std::vector<int> modi;
    RegistraPittoreVista(0, [&](ModelloGrafica&, QZ_Dxf*) { modi.push_back(DrawOutputMode); });
    auto f = Apri();
    // Checked after the fact: the mode was 1 inside every paint and is already 0 again once Apri
    // has returned.
    for (int modo : modi) EXPECT_EQ(modo, 1);
    EXPECT_EQ(DrawOutputMode, 0);
    EXPECT_EQ(f->windowTitle(), "Anteprima di stampa");
    EXPECT_EQ(f->larghezzaMm, 190);
    EXPECT_EQ(f->altezzaMm, 277);
    // Page units follow UnitaPagina at the starting 1:100, so 190 and 277 mm become 1900 and 2770.
    EXPECT_EQ(f->larghezzaPagina, 1900);
    EXPECT_EQ(f->altezzaPagina, 2770);
    EXPECT_EQ(Testo(f->Panel3), "N\u00B0 disegni 1 * N\u00B0 pagine 1");
    EXPECT_EQ(Testo(f->PanelScala), "Scala 1:100");
    EXPECT_EQ(Testo(f->PanelPage), "1");
    EXPECT_EQ(f->impaginato, 1);
    // The printable area keeps the paper's proportions inside the sheet.
    EXPECT_NEAR(double(f->PanelGrph->width()) / f->PanelGrph->height(), 190.0 / 277, 0.01);
    EXPECT_LT(f->PanelGrph->width(), f->PanelPagina->width());
    // The page is white with the ruler ticks on its border.
    const QImage& img = f->ImmaginePagina();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), QColor(Qt::white));
    // Column 1 runs along the left border. More than 20 dark pixels there means ruler ticks rather
    // than a plain white edge.
    int nere = 0;
    for (int y = 0; y < img.height(); ++y)
        if (img.pixelColor(1, y).lightness() < 200) ++nere;
    EXPECT_GT(nere, 20);
}

TEST_F(PreviewTest, ThreeDrawingsPlacedCentredAndCounted) {
    TreDisegni(imp_);
    auto f = Apri();
    EXPECT_EQ(Testo(f->Panel3), "N\u00B0 disegni 3 * N\u00B0 pagine 2");
    EXPECT_DOUBLE_EQ(imp_.Get(0)->position.y, -210);
    EXPECT_DOUBLE_EQ(imp_.Get(1)->position.y, -1510);
    EXPECT_EQ(imp_.Get(2)->page, 1);
    EXPECT_DOUBLE_EQ(imp_.Get(2)->position.y, -200);

    // Horizontal centring acts on the current page only. The boxes are 1000 wide, so the left edge
    // goes to (1900 - 1000) / 2 = 450, which is position 450 + 100 = 550. Drawing 2, on page 1,
    // keeps 100.
    f->btCentraH->click();
    EXPECT_DOUBLE_EQ(imp_.Get(0)->position.x, 550);
    EXPECT_DOUBLE_EQ(imp_.Get(1)->position.x, 550);
    EXPECT_DOUBLE_EQ(imp_.Get(2)->position.x, 100);  // another page

    // Pages: back stops at 1, forward at the empty page after the last.
    f->pageprec->click();
    EXPECT_EQ(f->pagina, 0);
    f->pagesucc->click();
    f->pagesucc->click();
    f->pagesucc->click();
    EXPECT_EQ(f->pagina, 2);
    EXPECT_EQ(Testo(f->PanelPage), "3");
    // Back on the second page, vertical centring moves only drawing 2. Its 1000 units of height
    // leave (2770 - 1000) / 2 = 885 above, so the top edge is at -885 and the position is -1085.
    f->pageprec->click();
    f->btCentraV->click();
    EXPECT_DOUBLE_EQ(imp_.Get(2)->position.y, -(2770 - 1000) / 2.0 - 200);
    EXPECT_DOUBLE_EQ(imp_.Get(0)->position.y, -210);
}

TEST_F(PreviewTest, OpeningWithVerticalCentringCentresEveryPageAndShowsPageOne) {
    TreDisegni(imp_);
    // The flag is applied when the window opens, so every page is centred, not only the one shown,
    // and the window still starts on the first page.
    imp_.CentraVerticale = 1;
    auto f = Apri();
    EXPECT_EQ(f->pagina, 0);
    EXPECT_EQ(Testo(f->PanelPage), "1");
    // Page 0: span 2200 of 2770, margin 285; page 1: one drawing of 1000.
    EXPECT_DOUBLE_EQ(imp_.Get(0)->position.y, -285 - 200);
    EXPECT_DOUBLE_EQ(imp_.Get(1)->position.y, -285 - 1200 - 100 - 200);
    EXPECT_DOUBLE_EQ(imp_.Get(2)->position.y, -885 - 200);
}

TEST_F(PreviewTest, ScaleStepsStopAtTheirLimits) {
    imp_.Add(Disegno(0, 0, 0, 100, -100));
    auto f = Apri();
    // Each btM click raises the scale one step. After 1:1000 the next step would exceed the
    // page-unit cap, so the clicks stop there and the page is 190 x 1000 / 10 = 19000 units wide.
    for (int i = 0; i < 12; ++i) f->btM->click();
    EXPECT_EQ(Testo(f->PanelScala), "Scala 1:1000");  // 1:2000 would exceed the page units
    EXPECT_DOUBLE_EQ(imp_.Scala, 1000);
    EXPECT_EQ(f->larghezzaPagina, 19000);
    // btP lowers the scale down to index 0, which is 1:50, where 277 mm become 1385 units.
    for (int i = 0; i < 12; ++i) f->btP->click();
    EXPECT_EQ(Testo(f->PanelScala), "Scala 1:50");
    EXPECT_EQ(IndiceScala(), 0);
    EXPECT_EQ(f->altezzaPagina, 1385);
}

TEST_F(PreviewTest, OptionsCancelledRestoreScaleGapAndRepositioning) {
    TreDisegni(imp_);
    auto f = Apri();
    auto risposta = [this](bool accetta) {
        // Queued so it runs inside the modal dialog's own loop, because the click below blocks
        // until the dialog closes. It changes scale, gap and the repositioning flag while the
        // dialog is open, then presses one of the two buttons.
        QTimer::singleShot(0, [this, accetta] {
            auto* d = qobject_cast<TfrmScala*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            imp_.Scala = 250;
            imp_.Distanza = 3;
            imp_.Riposiziona = 1;
            (accetta ? d->btAccetta : d->btAnnulla)->click();
        });
    };
    risposta(false);
    f->btscala->click();
    // Annulla restores the values held before the dialog opened, so the changes made meanwhile
    // vanish.
    EXPECT_DOUBLE_EQ(imp_.Scala, 100);
    EXPECT_DOUBLE_EQ(imp_.Distanza, 1);
    EXPECT_EQ(imp_.Riposiziona, 0);
    EXPECT_EQ(Testo(f->PanelScala), "Scala 1:100");

    // Accepted with repositioning: every drawing placed again on the larger
    // page, all on page 1 at 1:250.
    risposta(true);
    f->btscala->click();
    EXPECT_EQ(Testo(f->PanelScala), "Scala 1:250");
    // At 1:250 the page is 4750 x 6925 units and the gap is 3 x 250 = 750, so all three drawings
    // fit on page 0. The second top edge is the first bottom edge (-10 - 1200) less 750.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(imp_.Get(i)->page, 0);
    EXPECT_DOUBLE_EQ(imp_.Get(1)->position.y, -10 - 1200 - 750 - 200);
    EXPECT_EQ(Testo(f->Panel3), "N\u00B0 disegni 3 * N\u00B0 pagine 1");
}

TEST_F(PreviewTest, PrinterSetupReadsThePrintableAreaAgain) {
    // Replaces the global print services. Printing does nothing, and the setup call, when answered
    // yes, turns the printer to landscape A4 with the same margins.
    struct Orizzontale : PrintServices {
        bool risposta = true;
        bool Stampa(QWidget*, QPrinter&, int, int) override { return false; }
        bool ImpostaStampante(QWidget*, QPrinter& p) override {
            if (risposta)
                p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                            QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
            return risposta;
        }
    } servizi;
    // The previous services are kept so they can be put back at the end.
    PrintServices* prima = SetPrintServices(&servizi);
    imp_.Add(Disegno(0, 0, 0, 100, -100));
    auto f = Apri();
    servizi.risposta = false;
    // A refused setup leaves the printable area as it was. An accepted one makes the window read
    // it again, now 277 x 190 mm, and the page panel becomes wider than high.
    f->btSetup->click();
    EXPECT_EQ(f->larghezzaMm, 190);
    servizi.risposta = true;
    f->btSetup->click();
    EXPECT_EQ(f->larghezzaMm, 277);
    EXPECT_EQ(f->altezzaMm, 190);
    EXPECT_EQ(f->larghezzaPagina, 2770);
    EXPECT_GT(f->PanelGrph->width(), f->PanelGrph->height());
    SetPrintServices(prima);
}

TEST_F(PreviewTest, StampaSetsThePrintRequest) {
    imp_.Add(Disegno(0, 0, 0, 100, -100));
    auto f = Apri();
    // Stampa writes 1 into the request flag given to the window and closes it as accepted.
    f->btStampa->click();
    EXPECT_EQ(richiesta_, 1);
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

// ---------------------------------------------------------------------------
// The page panel, driven by the mouse

TEST_F(PreviewTest, MovedDrawingSnapsAndTheReadOutFollowsIt) {
    TreDisegni(imp_);
    auto f = Apri();
    QWidget* p = f->PanelGrph;
    // Without a mode a press on a drawing does nothing to it.
    QTest::mousePress(p, Qt::LeftButton, {}, Su(*f, 400, -500));
    QTest::mouseRelease(p, Qt::LeftButton, {}, Su(*f, 400, -500));
    EXPECT_EQ(f->disegnoSel, -1);

    // btPan switches to move mode. A press inside drawing 0, whose page box spans x 0 to 1000 and
    // y -10 to -1210, selects it and starts the drag.
    f->btPan->click();
    EXPECT_EQ(f->modoSposta, 1);
    QTest::mousePress(p, Qt::LeftButton, {}, Su(*f, 400, -500));
    EXPECT_EQ(f->disegnoSel, 0);
    EXPECT_EQ(f->trascinaDisegno, 1);
    // The drag moves by +300, -80, so after the release the drawing lies near 100 + 300 and -210 -
    // 80. The snap step of 50 is half a centimetre at 1:100.
    QTest::mouseMove(p, Su(*f, 700, -580));
    EXPECT_TRUE(f->Panel1->text().startsWith("X= "));
    EXPECT_TRUE(f->Panel1->text().contains("   Y= "));
    QTest::mouseRelease(p, Qt::LeftButton, {}, Su(*f, 700, -580));
    EXPECT_EQ(f->trascinaDisegno, 0);
    const PlacedDrawing* d = imp_.Get(0);
    EXPECT_NE(d->position.x, 100);  // it moved ...
    EXPECT_DOUBLE_EQ(std::fmod(d->position.x, 50), 0);  // ... onto the half-centimetre grid
    EXPECT_DOUBLE_EQ(std::fmod(d->position.y + d->box.top, 50), 0);
    EXPECT_NEAR(d->position.x, 400, 30);
    EXPECT_NEAR(d->position.y, -290, 30);
    const QString atteso = "X= " + QString::number(d->position.x / 100, 'f', 2);
    // The mouse over the page reads its position in paper centimetres.
    QTest::mouseMove(p, Su(*f, 950, -1000));
    EXPECT_TRUE(f->Panel1->text().startsWith("X= 9.")) << f->Panel1->text().toStdString();
    EXPECT_TRUE(f->Panel1->text().contains("Y= 10.") || f->Panel1->text().contains("Y= 9.9"));

    // Snap off: the drawing stays where it is dropped.
    imp_.SnapAttivo = 0;
    // A press and release in place first, then a drag of 31, -13 units, which snapping would have
    // rounded away.
    QTest::mousePress(p, Qt::LeftButton, {}, Su(*f, 500, -600));
    QTest::mouseRelease(p, Qt::LeftButton, {}, Su(*f, 500, -600));
    QTest::mousePress(p, Qt::LeftButton, {}, Su(*f, 500, -600));
    QTest::mouseMove(p, Su(*f, 531, -613));
    QTest::mouseRelease(p, Qt::LeftButton, {}, Su(*f, 531, -613));
    (void)atteso;
    EXPECT_NE(std::fmod(imp_.Get(0)->position.x, 50), 0);
}

TEST_F(PreviewTest, CutAndPastePutTheInsertionPointAtTheRightClick) {
    TreDisegni(imp_);
    auto f = Apri();
    QWidget* p = f->PanelGrph;
    // In select mode, a click at (400, -1700) hits drawing 1, whose box runs from -1310 down to
    // -2210.
    f->btSelez->click();
    EXPECT_EQ(f->modoSeleziona, 1);
    QTest::mouseClick(p, Qt::LeftButton, {}, Su(*f, 400, -1700));
    EXPECT_EQ(f->disegnoSel, 1);
    // A second click on it deselects it.
    QTest::mouseClick(p, Qt::LeftButton, {}, Su(*f, 400, -1700));
    EXPECT_EQ(f->disegnoSel, -1);
    QTest::mouseClick(p, Qt::LeftButton, {}, Su(*f, 400, -1700));
    // Paste stays disabled until something is cut.
    EXPECT_FALSE(f->Incolla->isEnabled());
    // Cutting takes the selected drawing off its page (page -1) and keeps its index for Incolla.
    f->Taglia->trigger();
    EXPECT_EQ(f->disegnoTagliato, 1);
    EXPECT_EQ(imp_.Get(1)->page, -1);
    EXPECT_TRUE(f->Incolla->isEnabled());

    f->pagesucc->click();
    EXPECT_EQ(f->pagina, 1);
    const QPoint clic = Su(*f, 600, -1500);
    // The right click records the device point for a later paste and opens the popup menu.
    QTest::mouseClick(p, Qt::RightButton, {}, clic);
    f->PopupMenu1->hide();
    EXPECT_EQ(f->puntoIncolla, (TPoint{clic.x(), clic.y()}));
    // Pasting puts x and the top edge on the clicked point, converted back to page units, on the
    // page shown, within 10 units of the intended point after pixel rounding. The cut index and
    // Incolla are cleared, and the page count stays 2.
    f->Incolla->trigger();
    const TPoint l = f->PuntoPagina(TPoint{clic.x(), clic.y()});
    EXPECT_EQ(imp_.Get(1)->page, 1);
    EXPECT_DOUBLE_EQ(imp_.Get(1)->position.x, l.x);
    EXPECT_DOUBLE_EQ(imp_.Get(1)->position.y + imp_.Get(1)->box.top, l.y);
    EXPECT_NEAR(l.x, 600, 10);
    EXPECT_NEAR(l.y, -1500, 10);
    EXPECT_EQ(f->disegnoTagliato, -1);
    EXPECT_FALSE(f->Incolla->isEnabled());
    EXPECT_EQ(Testo(f->Panel3), "N\u00B0 disegni 3 * N\u00B0 pagine 2");
}

TEST_F(PreviewTest, DeletionsNeverLeaveAnIndexOnAnotherDrawing) {
    TreDisegni(imp_);
    // A fourth drawing, view 5, goes in at index 3.
    imp_.Add(Disegno(5, 0, 100, 300, 0));
    auto f = Apri();
    QWidget* p = f->PanelGrph;
    ScriptedMessageSink msg;
    // The last drawing cut, the first selected.
    f->disegnoSel = 3;
    f->Taglia->trigger();
    ASSERT_EQ(f->disegnoTagliato, 3);
    f->btSelez->click();
    QTest::mouseClick(p, Qt::LeftButton, {}, Su(*f, 400, -500));
    ASSERT_EQ(f->disegnoSel, 0);

    // "No" keeps it.
    msg.Answer(IDNO);
    // btDelS asks first. The scripted sink answers IDNO, then IDYES.
    f->btDelS->click();
    EXPECT_EQ(imp_.Count(), 4);
    EXPECT_TRUE(msg.Saw("Cancellare il disegno selezionato? "));
    msg.Answer(IDYES);
    f->btDelS->click();
    EXPECT_EQ(imp_.Count(), 3);
    EXPECT_EQ(f->disegnoSel, -1);
    // The cut drawing moved down one place: the index follows it.
    EXPECT_EQ(f->disegnoTagliato, 2);
    // This matches IndexAfterDelete(3, 0) = 2.
    EXPECT_EQ(imp_.Get(2)->view, 5);
    EXPECT_EQ(Testo(f->Panel3), "N\u00B0 disegni 3 * N\u00B0 pagine 2");

    // A deletion in the list window is followed too: the cut drawing itself.
    f->btElenco->click();
    ASSERT_NE(frmElencoDisegni, nullptr);
    imp_.Delete(2);
    EXPECT_EQ(f->disegnoTagliato, -1);
    f->Incolla->trigger();  // nothing left to paste
    EXPECT_EQ(imp_.Count(), 2);

    // "Cancella tutti" clears both.
    QTest::mouseClick(p, Qt::LeftButton, {}, Su(*f, 400, -1700));
    ASSERT_EQ(f->disegnoSel, 0);
    msg.Answer(IDNO);
    f->btDel->click();
    EXPECT_EQ(imp_.Count(), 2);
    msg.Answer(IDYES);
    // After a yes, btDel removes every drawing and clears both the selection and the cut index.
    f->btDel->click();
    EXPECT_TRUE(msg.Saw("Cancellare i disegni impaginati? "));
    EXPECT_EQ(imp_.Count(), 0);
    EXPECT_EQ(f->disegnoSel, -1);
    EXPECT_EQ(f->disegnoTagliato, -1);
    // With nothing selected, neither delete nor cut has anything to act on, and the count text
    // starts at 0.
    f->btDelS->click();  // nothing selected: no question
    f->Taglia->trigger();
    EXPECT_TRUE(Testo(f->Panel3).rfind("N\u00B0 disegni 0 *", 0) == 0);
}

TEST_F(PreviewTest, CaptionsArePickedAndDraggedInAnyMode) {
    imp_.Add(Disegno(0, -100, 200, 900, -1000));
    // The caption box is in page units, x 1200 to 1600 and y -2400 to -2500. Vista 0 puts it on
    // the first page.
    DIDASCALIA d;
    d.testo.Set("Tavola 1");
    d.font.lfHeight = -100;  // logical units: 1 cm of paper at 1:100
    d.vista = 0;
    d.box = TQzRect(1200, -2400, 1600, -2500);
    imp_.Didascalie.Add(d);
    d.vista = 1;  // on page 2: not on this page
    d.box = TQzRect(100, -100, 500, -200);
    imp_.Didascalie.Add(d);
    auto f = Apri();
    QWidget* p = f->PanelGrph;
    // Run 0 has no mode and run 1 is move mode. In both, a press 30 units inside the caption picks
    // it and starts the drag, and the release 200 units further right moves it by that much and
    // drops the selection.
    for (int modo = 0; modo < 2; ++modo) {
        SCOPED_TRACE(modo);
        if (modo == 1) f->btPan->click();
        const double x0 = imp_.Didascalie.Get(0)->box.left;
        QTest::mousePress(p, Qt::LeftButton, {}, Su(*f, x0 + 30, -2430));
        EXPECT_EQ(f->didascaliaSel, 0);
        EXPECT_EQ(f->trascinaDidascalia, 1);
        QTest::mouseMove(p, Su(*f, x0 + 80, -2430));
        QTest::mouseMove(p, Su(*f, x0 + 230, -2430));
        QTest::mouseRelease(p, Qt::LeftButton, {}, Su(*f, x0 + 230, -2430));
        EXPECT_EQ(f->didascaliaSel, -1);
        EXPECT_EQ(f->trascinaDidascalia, 0);
        EXPECT_NEAR(imp_.Didascalie.Get(0)->box.left, x0 + 200, 10);
        EXPECT_NEAR(imp_.Didascalie.Get(0)->box.top, -2400, 10);
    }
    // A double click opens the caption editor; Annulla leaves it as it was.
    const DIDASCALIA prima = *imp_.Didascalie.Get(0);
    bool aperto = false;
    // Queued before the double click so it runs inside the editor's modal loop. It records that
    // the editor opened, then rejects it.
    QTimer::singleShot(0, [&] {
        auto* e = qobject_cast<TfrmDidascalia*>(QApplication::activeModalWidget());
        aperto = e != nullptr;
        if (e) e->reject();
    });
    QTest::mouseDClick(p, Qt::LeftButton, {}, Su(*f, prima.box.left + 30, -2430));
    EXPECT_TRUE(aperto);
    EXPECT_EQ(*imp_.Didascalie.Get(0), prima);
    EXPECT_EQ(f->didascaliaSel, -1);

    // The caption of another page is not under the mouse here.
    QTest::mousePress(p, Qt::LeftButton, {}, Su(*f, 300, -150));
    EXPECT_EQ(f->didascaliaSel, -1);
    QTest::mouseRelease(p, Qt::LeftButton, {}, Su(*f, 300, -150));
}

TEST_F(PreviewTest, PreviewWithThreeDrawingsRendered) {
    // The footings' plan, the borehole columns and the plan again, as the
    // graphics window inserts them: each with its view's world box.
    TrePlinti(*progetto_);
    ModelloGrafica& m = *m_;
    // Adds the current view as the graphics window does. Its limits come in the order left, right,
    // bottom, top, so l[3] is the top. The stratigraphy sub-view is kept only for view 1.
    auto inserisci = [&] {
        const std::array<int32_t, 4>& l = DrawingLimits();
        PlacedDrawing d = Disegno(m.Vista(), l[0], l[3], l[1], l[2]);
        d.combination = m.Combinazione;
        d.subView = m.Vista() == 1 ? StatoVista().SottoVistaStratigrafia : -1;
        imp_.Add(d);
    };
    // The model's current view decides each inserted drawing, so the view is switched before each
    // insert.
    m.VistaPianta();
    inserisci();
    m.SottoVista(2);
    inserisci();
    m.VistaPianta();
    inserisci();
    imp_.CentraOrizzontale = 1;
    DIDASCALIA d;
    d.testo.Set("Pianta fondazioni - scala _SCALA");
    d.vista = 0;
    d.font.lfHeight = -40;
    d.box = TQzRect(200, -2600, 1300, -2650);
    imp_.Didascalie.Add(d);
    auto f = Apri();
    f->resize(1280, 860);
    QApplication::processEvents();
    f->btPan->click();
    const PlacedDrawing* primo = imp_.Get(0);
    // The centre of the first drawing in page units: its position plus the middle of its world
    // box.
    const double cx = primo->position.x + (primo->box.left + primo->box.right) / 2;
    const double cy = primo->position.y + (primo->box.top + primo->box.bottom) / 2;
    QTest::mousePress(f->PanelGrph, Qt::LeftButton, {}, Su(*f, cx, cy));
    QTest::mouseRelease(f->PanelGrph, Qt::LeftButton, {}, Su(*f, cx, cy));
    EXPECT_EQ(f->disegnoSel, 0);
    QApplication::processEvents();
    const QImage img = f->grab().toImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(QString::fromStdString(Uscita("anteprima_tre_disegni.png").string())));
    // The selected drawing's outline is red on the page.
    const QImage pagina = f->PanelGrph->grab().toImage();
    // Counts strongly red pixels. More than 100 means the selection outline is drawn, not a stray
    // pixel.
    int rossi = 0;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) {
            const QColor c = pagina.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++rossi;
        }
    EXPECT_GT(rossi, 100);
    // The window's own view is back after the page paint.
    EXPECT_EQ(m.Vista(), 0);
}

// The modal preview of the graphics window: 1 when "Stampa" closed it, 0 when
// it was closed otherwise.
TEST_F(PreviewTest, ModalPreviewOfTheGraphicsWindowReturnsThePrintRequest) {
    // This is the shared global composer. It is emptied first and again at the end so other tests
    // do not see this drawing.
    IMPAGINATORE& imp = Impaginatore();
    imp.Clear();
    imp.Add(Disegno(0, -100, 200, 900, -1000));
    TfrmGrafica w(*progetto_);
    for (const bool stampa : {true, false}) {
        SCOPED_TRACE(stampa);
        bool vista = false;
        // Runs inside MostraAnteprima's modal loop. It checks that the window shows one drawing on
        // one page, then closes it either through Stampa or plainly.
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TfrmPreview*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            vista = f->Panel3->text() == QString("N\u00B0 disegni 1 * N\u00B0 pagine 1");
            if (stampa)
                f->btStampa->click();
            else
                f->close();
        });
        EXPECT_EQ(MostraAnteprima(w), stampa ? 1 : 0);
        EXPECT_TRUE(vista);
    }
    EXPECT_FALSE(imp.OnDelete);  // the closed preview no longer listens
    imp.Clear();
}

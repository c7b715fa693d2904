// The page composer: its list, page count and centring, its options window
// and the list of placed drawings.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "../controls/WidgetInput.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/QzGrid.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "graphics/ComposerDialogs.h"
#include "graphics/ComposerList.h"
#include "graphics/Impaginatore.h"
#include "model/Project.h"

namespace {
// Builds a live drawing on the given view and page whose box spans left to right and top to
// bottom, moved only vertically by y; the drawn top is y + top, so tops above bottoms mean y grows
// upward.
PlacedDrawing Disegno(int view, int page, double top, double bottom, double y = 0, double left = 0,
                      double right = 1000) {
    PlacedDrawing d;
    d.view = view;
    d.page = page;
    d.box = TQzRect(left, top, right, bottom);
    d.position = cPointR(0, y);
    d.live = 1;
    return d;
}
}  // namespace

// The count is the highest page index plus one, so pages 0 and 2 give 3 with page 1 empty. A page
// of -1 adds nothing, an empty composer gives 0, and the result is also stored in NumeroPagine.
TEST(ComposerTest, PagesCountFromTheHighestPage) {
    IMPAGINATORE imp;
    EXPECT_EQ(imp.CountPages(), 0);
    imp.Add(Disegno(0, 0, 100, 0));
    imp.Add(Disegno(1, 2, 100, 0));
    imp.Add(Disegno(1, -1, 100, 0));  // not placed yet
    EXPECT_EQ(imp.CountPages(), 3);
    EXPECT_EQ(imp.NumeroPagine, 3);
}

TEST(ComposerTest, HorizontalCentringMovesOnlyThatPage) {
    IMPAGINATORE imp;
    imp.Add(Disegno(0, 0, 300, -500, 0, -100, 900));
    imp.Add(Disegno(0, 1, 300, -500, 0, -100, 900));
    // A box from -100 to 900 is 1000 wide, which leaves 450 on each side of a 1900 page, so x
    // becomes 450 - (-100) = 550. Only the drawing on page 0 moves.
    imp.CentreHorizontally(1900, 0);
    EXPECT_DOUBLE_EQ(imp.Get(0)->position.x, 550);
    EXPECT_DOUBLE_EQ(imp.Get(1)->position.x, 0);
}

TEST(ComposerTest, VerticalCentringKeepsOrderWithEqualGaps) {
    IMPAGINATORE imp;
    imp.CentreVertically(2770, 0);  // empty: nothing
    imp.Add(Disegno(0, 0, 300, -500, -400));
    imp.Add(Disegno(1, 0, 200, -400, -1200));
    imp.Add(Disegno(2, 1, 50, -50, -77));
    // On page 0 the block runs from top -100 to bottom -1600, a span of 1500. (2770 - 1500) / 2 =
    // 635 puts its top at -635, so drawing 0 goes to -635 - 300 = -935. Drawing 1 keeps its gap of
    // 100 at -1735, and page 1 stays at -77.
    imp.CentreVertically(2770, 0);
    EXPECT_DOUBLE_EQ(imp.Get(0)->position.y, -935);
    EXPECT_DOUBLE_EQ(imp.Get(1)->position.y, -1735);
    EXPECT_DOUBLE_EQ(imp.Get(2)->position.y, -77);

    IMPAGINATORE una;
    una.Add(Disegno(0, 0, 400, -600, -50));
    // A height of 1000 on 2970 leaves 985 above, so y = -985 - 400 = -1385.
    una.CentreVertically(2970, 0);
    EXPECT_DOUBLE_EQ(una.Get(0)->position.y, -1385);

    // Three drawings given out of order: the block keeps its span, the order
    // by top stays and the gaps are equal.
    IMPAGINATORE tre;
    tre.Add(Disegno(0, 0, 100, -100, -900));   // top -800
    tre.Add(Disegno(1, 0, 100, -100, -100));   // top 0
    tre.Add(Disegno(2, 0, 200, -200, -1400));  // top -1200
    // The heights are 200, 200 and 400, with 600 + 200 of gaps between them. Centring on 3000 puts
    // the block top at -700 and shares the 800 of gap as 400 and 400.
    tre.CentreVertically(3000, 0);
    auto top = [&](int i) { return tre.Get(i)->position.y + tre.Get(i)->box.top; };
    auto bottom = [&](int i) { return tre.Get(i)->position.y + tre.Get(i)->box.bottom; };
    EXPECT_GT(top(1), top(0));
    EXPECT_GT(top(0), top(2));
    EXPECT_DOUBLE_EQ(bottom(1) - top(0), bottom(0) - top(2));
    EXPECT_DOUBLE_EQ(top(1), -(3000 - (top(1) - bottom(2))) / 2);
}

// Negative and past-the-end indexes leave the list unchanged. A valid delete closes the hole, and
// Get past the end returns null.
TEST(ComposerTest, DeleteKeepsTheOrderAndIgnoresIndexesOutsideTheList) {
    IMPAGINATORE imp;
    for (int v : {4, 5, 6}) imp.Add(Disegno(v, 0, 10, 0));
    imp.Delete(7);
    imp.Delete(-1);
    EXPECT_EQ(imp.Count(), 3);
    imp.Delete(1);
    ASSERT_EQ(imp.Count(), 2);
    EXPECT_EQ(imp.Get(0)->view, 4);
    EXPECT_EQ(imp.Get(1)->view, 6);
    EXPECT_EQ(imp.Get(2), nullptr);
    imp.Delete(0);
    imp.Delete(0);
    EXPECT_EQ(imp.Count(), 0);
}

TEST(ComposerTest, ClearingTheProjectEmptiesTheComposer) {
    CollegaImpaginatoreAlProgetto();
    CollegaImpaginatoreAlProgetto();  // hooked once
    // Impaginatore returns the shared composer. ClearProgetto on the current project empties its
    // drawings and captions and resets NumeroPagine, which CountPages has just set to 2.
    IMPAGINATORE& imp = Impaginatore();
    imp.Add(Disegno(0, 1, 10, 0));
    imp.Didascalie.Add(DIDASCALIA());
    imp.CountPages();
    ClearProgetto(ProgettoCorrente(), 0);
    EXPECT_EQ(imp.Count(), 0);
    EXPECT_EQ(imp.Didascalie.Count(), 0);
    EXPECT_EQ(imp.NumeroPagine, 0);
}

TEST(ComposerTest, OptionsWindowClearsDrawingsAndPageCaptions) {
    IMPAGINATORE imp;
    imp.Add(Disegno(0, 0, 10, 0));
    imp.Add(Disegno(1, 0, 10, 0));
    imp.Didascalie.Add(DIDASCALIA());
    // Label1 shows the drawing count. Button4 empties the drawings and the captions, refreshes the
    // label, and disables itself once the list is empty.
    TfrmOpzImpaginatore f(nullptr, 74, imp);
    EXPECT_EQ(f.windowTitle(), "Opzioni Impaginatore");
    EXPECT_EQ(f.Label1->text(), "N\u00B0 disegni 2");
    EXPECT_TRUE(f.Button4->isEnabled());
    f.Button4->click();
    EXPECT_EQ(imp.Count(), 0);
    EXPECT_EQ(imp.Didascalie.Count(), 0);
    EXPECT_EQ(f.Label1->text(), "N\u00B0 disegni 0");
    EXPECT_FALSE(f.Button4->isEnabled());
}

TEST(ComposerTest, ScaleWindowEnablesTheGapOnlyWhenRepositioning) {
    IMPAGINATORE imp;
    // Clicking QzCheck1 writes 1 into Riposiziona and enables QzEdit2. With 1 as the second
    // argument the window's texts are English.
    TfrmScala f(nullptr, 0, 76, imp);
    EXPECT_FALSE(f.QzEdit2->isEnabled());
    f.QzCheck1->click();
    EXPECT_EQ(imp.Riposiziona, 1);
    EXPECT_TRUE(f.QzEdit2->isEnabled());
    TfrmScala en(nullptr, 1, 76, imp);
    EXPECT_EQ(en.windowTitle(), "Drawing scale");
    EXPECT_EQ(en.btAnnulla->text(), "Cancel");
}

TEST(ComposerTest, DrawingListNamesViewsAndMovesADrawingToTheTypedPage) {
    SetDecimalSeparator(".");
    IMPAGINATORE imp;
    imp.Add(Disegno(0, 0, 300, -500, -400));
    PlacedDrawing d = Disegno(11, 1, 200, -400, -1200);
    d.combination = 2;
    imp.Add(d);
    imp.CountPages();
    // Names are indexed by view, so view 11 takes TENSVERTX, and combination 2 is shown 1-based as
    // comb 3.
    const std::vector<std::string> nomi = {"PIANTA", "STRATIGRAFIA", "ABACHI1", "ABACHI2", "ABACHI3", "ABACHI4",
                                           "ABACHI5", "ABACHI6", "CUNEOROTT", "SOLIDOPRESX", "SOLIDOPRESY",
                                           "TENSVERTX"};
    // The window is created with new because closing it and flushing deferred deletions frees it
    // and resets frmElencoDisegni.
    auto* f = new TfrmElencoDisegni(nullptr, 0, 77, imp, &nomi);
    EXPECT_EQ(frmElencoDisegni, f);
    EXPECT_EQ(f->NomeDisegno(0), "PIANTA");
    EXPECT_EQ(f->NomeDisegno(1), "TENSVERTX (comb 3)");
    EXPECT_EQ(f->QzGrid1->DataRowCount(), 2);
    int modifiche = 0;
    f->OnModificato = [&] { ++modifiche; };
    f->show();
    QzGrid* g = f->QzGrid1;
    // A press and release at the centre of column 5, data row 2 select that cell. Data rows are
    // 1-based, so this is the drawing at index 1.
    const QPoint pt = g->CellRect(5, 2).center();
    QMouseEvent press(QEvent::MouseButtonPress, pt, g->viewport()->mapToGlobal(pt), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pt, g->viewport()->mapToGlobal(pt), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &release);
    ASSERT_EQ(g->CurrentDataRow(), 2);
    ASSERT_EQ(g->CurrentDataCol(), 5);
    Type(g, "3");
    ASSERT_TRUE(g->EditOpen());
    // Return commits the in-place edit: the typed page 3 is stored 0-based as 2, and OnModificato
    // fires once.
    Key(g->InplaceEdit(), Qt::Key_Return);
    EXPECT_EQ(imp.Get(1)->page, 2);
    EXPECT_EQ(modifiche, 1);

    // "Elimina" deletes the current row's drawing.
    f->btEliminaClick();
    EXPECT_EQ(imp.Count(), 1);
    EXPECT_EQ(imp.Get(0)->view, 0);
    EXPECT_EQ(f->QzGrid1->DataRowCount(), 1);
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmElencoDisegni, nullptr);

    TfrmElencoDisegni senzaNomi(nullptr, 1, 77, imp, nullptr);
    EXPECT_EQ(senzaNomi.NomeDisegno(0), "Disegno 1");
    EXPECT_EQ(senzaNomi.windowTitle(), "Drawing list");
}

// The grid's popup-list cells, its focus leaving the grid, the select-cell
// queries and the little-used refresh and load hooks.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <memory>

#include "WidgetInput.h"
#include "controls/QzGrid.h"
#include "core/DisplayNumber.h"
#include "support/qt/DataChangedRecorder.h"

namespace {
struct Edited {
    int col, row;
    QString value;
};

const QStringList kItems{"Modulo edometrico", "Curva edometrica", "Elastico"};

// A small form: a grid (a length column, a list column, a popup-list column;
// three rows) and another field to take the focus away from it.
class GridFormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = DisplayUnitIndex;
        DisplayUnitIndex = DefaultDisplayUnits;
        SetDecimalSeparator(",");
        form = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(form.get());
        grid = new QzGrid(form.get());
        other = new QLineEdit(form.get());
        layout->addWidget(grid);
        layout->addWidget(other);
        form->resize(500, 260);
        grid->OnCellLoaded = [this](QzGrid*, int c, int r, QVariant& v) {
            ++loads;
            if (c == 1) v = lengths.at(static_cast<size_t>(r - 1));
            if (c == 2 || c == 3) v = choices.at(static_cast<size_t>(r - 1));
        };
        grid->OnEndCellEdit = [this](QzGrid*, int c, int r, const QString& v) {
            edits.push_back({c, r, v});
            if (c == 2 || c == 3) choices.at(static_cast<size_t>(r - 1)) = v.toInt();
        };
        grid->OnComboDropDown = [](QzGrid*, int, int, QVariant& n) { n = 3; };
        grid->OnComboCellLoaded = [](QzGrid*, QComboBox*, int, int item, QVariant& t) { t = kItems.at(item - 1); };
        grid->SetVarCol(1, TDOUBLE, UDIM, 2, 0.0, 100.0);
        grid->SetVarCol(2, TINT, UDIM, 0, 0.0, 10.0);
        grid->SetVarCol(3, TINT, UDIM, 0, 0.0, 10.0);
        grid->SetTipoCol(2, ctCombo);
        grid->SetTipoCol(3, ctPopup);
        for (int n = 1; n <= 3; ++n) grid->SetColMessage(n, MsgSet({MSG_DATACNG}), 1);
        grid->SetDataRowCount(3);
        grid->RefreshData();
        form->show();
        form->activateWindow();
        grid->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override {
        form.reset();
        DisplayUnitIndex = saved_;
        SetDecimalSeparator(".");
    }
    void Click(int col, int row) {
        QPoint p = grid->CellRect(col, row).center();
        QMouseEvent press(QEvent::MouseButtonPress, p, grid->viewport()->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, grid->viewport()->mapToGlobal(p), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &release);
    }
    QAction* MenuItem(int index) { return grid->PopupMenu()->actions().at(index); }

    std::unique_ptr<QWidget> form;
    QzGrid* grid = nullptr;
    QLineEdit* other = nullptr;
    std::vector<double> lengths{2.5, 1.0, 0.5};
    std::vector<int> choices{1, 0, 2};
    std::vector<Edited> edits;
    int loads = 0;
    DisplayUnitArray saved_{};
};
} // namespace

TEST_F(GridFormFixture, PopupListCellOffersTheItemsAndTakesTheChoiceBackAsAList) {
    DataChangedRecorder main;
    grid->Tag = 8;
    Click(3, 1);  // another cell: becomes current and the menu opens under it
    ASSERT_TRUE(grid->PopupMenu()->isVisible());
    EXPECT_EQ(grid->EditState(), 2);
    ASSERT_EQ(grid->PopupMenu()->actions().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(MenuItem(i)->text(), kItems[i]);
        EXPECT_EQ(MenuItem(i)->data().toInt(), i);
    }
    EXPECT_TRUE(MenuItem(1)->isChecked());  // the stored choice
    EXPECT_FALSE(MenuItem(2)->isChecked());
    EXPECT_EQ(grid->OldValue().toInt(), 1);
    EXPECT_GE(grid->PopupMenu()->pos().y(), grid->viewport()->mapToGlobal(grid->CellRect(3, 1).bottomLeft()).y());

    MenuItem(2)->trigger();
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].col, 3);
    EXPECT_EQ(edits[0].row, 1);
    EXPECT_EQ(edits[0].value, "2");
    EXPECT_EQ(choices[0], 2);
    EXPECT_EQ(grid->NewValue().toInt(), 2);
    EXPECT_EQ(grid->EditState(), 0);
    ASSERT_EQ(main.messages.size(), 1u);
    EXPECT_EQ(main.messages[0].wParam, 1 << MSG_DATACNG);
    EXPECT_EQ(main.messages[0].lParam, 8);

    // Enter opens it again; the same item again is handed back but sends nothing.
    grid->PopupMenu()->hide();
    Key(grid, Qt::Key_Return);
    ASSERT_TRUE(grid->PopupMenu()->isVisible());
    EXPECT_TRUE(MenuItem(2)->isChecked());
    MenuItem(2)->trigger();
    EXPECT_EQ(edits.size(), 2u);
    EXPECT_EQ(main.messages.size(), 1u);

    // Closed without a choice: nothing handed back, no editor left open.
    grid->PopupMenu()->hide();
    Key(grid, Qt::Key_F2);
    ASSERT_TRUE(grid->PopupMenu()->isVisible());
    grid->PopupMenu()->hide();
    EXPECT_EQ(edits.size(), 2u);
    EXPECT_EQ(grid->EditState(), 1);
}

TEST_F(GridFormFixture, PopupListCellWithoutItemsOpensNothingAndTypingIsIgnored) {
    grid->OnComboCellLoaded = nullptr;
    Click(3, 2);
    EXPECT_FALSE(grid->PopupMenu()->isVisible());
    EXPECT_EQ(grid->EditState(), 1);
    Type(grid, "5");  // only edit cells take typed keys
    EXPECT_FALSE(grid->EditOpen());
    EXPECT_TRUE(edits.empty());
    EXPECT_TRUE(grid->CheckRange(3, "99"));  // no range check outside edit cells

    // An unknown cell kind: Enter opens nothing and leaves no editor state behind.
    grid->SetTipoCol(3, 7);
    Key(grid, Qt::Key_Return);
    EXPECT_EQ(grid->EditState(), 1);
    QImage img(grid->viewport()->size(), QImage::Format_RGB32);
    grid->viewport()->render(&img);  // paints without a fault
    EXPECT_TRUE(edits.empty());
}

TEST_F(GridFormFixture, PopupListCellShowsTheChosenItemText) {
    QString painted;
    // The painted text of a popup-list cell is the item's, as for a list cell.
    grid->OnComboCellLoaded = [&](QzGrid*, QComboBox*, int c, int item, QVariant& t) {
        t = kItems.at(item - 1);
        if (c == 3) painted = t.toString();
    };
    choices = {2, 0, 0};
    QImage img(grid->viewport()->size(), QImage::Format_RGB32);
    QPainter p(&img);
    grid->DrawCell(p, 3, 1, grid->CellRect(3, 1));
    EXPECT_EQ(painted, "Elastico");  // lookup stops at the stored item
}

TEST_F(GridFormFixture, LeavingTheGridHidesTheOpenEditor) {
    ASSERT_TRUE(grid->isActiveWindow());
    // The in-place edit has the focus: its own exit hands the value back, the grid's hides it.
    Type(grid, "7");
    ASSERT_TRUE(grid->EditOpen());
    grid->InplaceEdit()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(grid->InplaceEdit()->hasFocus());
    other->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_FALSE(grid->EditOpen());
    EXPECT_FALSE(grid->InplaceEdit()->isVisible());
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].value, "7,0000000000000000");

    // The list has the focus: list and panel hidden, nothing chosen.
    grid->setFocus();
    QApplication::processEvents();
    Key(grid, Qt::Key_Right);
    ASSERT_EQ(grid->CurrentDataCol(), 2);
    Key(grid, Qt::Key_Return);
    ASSERT_TRUE(grid->ListBox()->isVisible());
    ASSERT_TRUE(grid->ListBox()->hasFocus());
    other->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(grid->ListBox()->isVisibleTo(grid));
    EXPECT_FALSE(grid->ListBox()->parentWidget()->isVisible());
    EXPECT_EQ(edits.size(), 1u);

    // The focus moving within the grid (edit back to the grid) is no exit of the grid.
    grid->setFocus();
    QApplication::processEvents();
    Key(grid, Qt::Key_Left);
    Key(grid, Qt::Key_F2);
    ASSERT_TRUE(grid->EditOpen());
    grid->InplaceEdit()->setFocus();
    QApplication::processEvents();
    grid->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(grid->InplaceEdit()->isVisible());
}

TEST_F(GridFormFixture, SelectCellQueriesOverRowsAndColumns) {
    EXPECT_TRUE(grid->ValueCompare(1));
    EXPECT_TRUE(grid->RowSelected(2));  // the platform's answer: every cell may be chosen
    EXPECT_EQ(grid->NRowSelected(), 3);

    std::vector<std::pair<int, int>> asked;
    grid->OnSelectCell = [&](QzGrid*, int c, int r) {
        asked.push_back({c, r});
        return !(c == 2 && r == 3);
    };
    EXPECT_TRUE(grid->SelectCell(2, 2));
    EXPECT_FALSE(grid->SelectCell(2, 3));
    asked.clear();
    EXPECT_FALSE(grid->RowSelected(3));  // one refused column is enough
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
    EXPECT_EQ(grid->NRowSelected(), 2);

    grid->SelectCellHandler = [](QzGrid*, int, int r) { return r == 1; };  // the grid's own handler wins
    EXPECT_TRUE(grid->SelectCell(2, 1));
    EXPECT_FALSE(grid->SelectCell(1, 2));
    EXPECT_EQ(grid->NRowSelected(), 1);

    grid->SetDataRowCount(0);
    EXPECT_EQ(grid->NRowSelected(), 0);
}

namespace {
struct MessageSpy : QObject {
    int seen = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == static_cast<QEvent::Type>(QzGrid::kRefreshMessage)) ++seen;
        return false;
    }
};
} // namespace

TEST_F(GridFormFixture, RefreshByPointerKeepsItAndChangesNothing) {
    MessageSpy spy;
    grid->installEventFilter(&spy);
    Key(grid, Qt::Key_Down);
    Key(grid, Qt::Key_Down);
    Key(grid, Qt::Key_Right);
    const int row = grid->CurrentDataRow(), col = grid->CurrentDataCol();
    int data = 0;
    grid->RefreshData(&data);
    EXPECT_EQ(grid->RefreshPointer(), &data);
    EXPECT_EQ(spy.seen, 1);  // sent to the grid at once, and taken there
    EXPECT_EQ(grid->CurrentDataRow(), row);
    EXPECT_EQ(grid->CurrentDataCol(), col);
    EXPECT_TRUE(edits.empty());
    grid->LoadCell(nullptr);  // a hook that does nothing
    grid->removeEventFilter(&spy);
}

TEST_F(GridFormFixture, CellLoadedPaintsTheValueThenAsksForIt) {
    const QRect r = grid->CellRect(1, 2);
    QImage img(grid->viewport()->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    QVariant v(QString("8888"));
    loads = 0;
    grid->CellLoaded(p, 1, 2, v);
    p.end();
    EXPECT_EQ(loads, 1);
    EXPECT_DOUBLE_EQ(v.toDouble(), 1.0);  // the dialog's value for row 2
    auto inkIn = [&](QRect area) {
        area &= img.rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (img.pixelColor(x, y) != QColor(Qt::white)) return true;
        return false;
    };
    EXPECT_FALSE(inkIn(QRect(r.left(), r.top(), 5, r.height())));  // 5 pixels clear at the left
    EXPECT_FALSE(inkIn(QRect(r.left(), r.top(), r.width(), 5)));   // and at the top
    EXPECT_TRUE(inkIn(QRect(r.left() + 5, r.top() + 5, r.width() - 5, r.height())));
    EXPECT_FALSE(inkIn(QRect(0, 0, img.width(), r.top())));  // nothing outside the cell above it
}

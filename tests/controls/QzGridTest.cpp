#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>

#include "WidgetInput.h"
#include "controls/QzGrid.h"
#include "core/DisplayNumber.h"
#include "support/FakeSinks.h"
#include "support/qt/DataChangedRecorder.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {
struct Edited {
    int col, row;
    QString value;
};

// A dialog's side of a grid: a table of values that the grid loads and that
// takes back the edits; the events are recorded.
class GridFixture : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = DisplayUnitIndex;
        DisplayUnitIndex = DefaultDisplayUnits;
        SetDecimalSeparator(",");
        grid = std::make_unique<QzGrid>();
        grid->resize(500, 200);
        grid->OnCellLoaded = [this](QzGrid*, int c, int r, QVariant& v) {
            if (c == 1) v = lengths.at(static_cast<size_t>(r - 1));
            if (c == 2) v = counts.at(static_cast<size_t>(r - 1));
            if (c == 3) v = choices.at(static_cast<size_t>(r - 1));
            if (c == 4) v = flags.at(static_cast<size_t>(r - 1));
        };
        grid->OnEndCellEdit = [this](QzGrid* g, int c, int r, const QString& v) {
            edits.push_back({c, r, v});
            if (c == 1) g->GetDataCol(1, &lengths.at(static_cast<size_t>(r - 1)));
            if (c == 3) choices.at(static_cast<size_t>(r - 1)) = v.toInt();
            if (c == 4) flags.at(static_cast<size_t>(r - 1)) = v.toInt();
        };
        grid->OnRowChanged = [this](QzGrid*, int from, int to) { rowChanges.push_back({from, to}); };
        grid->OnCellEnter = [this](QzGrid*, int c, int r) { enters.push_back({c, r}); };
        grid->OnCellExit = [this](QzGrid*, int c, int r) { exits.push_back({c, r}); };
        grid->OnComboDropDown = [](QzGrid*, int, int, QVariant& n) { n = 3; };
        grid->OnComboCellLoaded = [](QzGrid*, QComboBox*, int, int item, QVariant& t) {
            t = QStringList{"Modulo edometrico", "Curva edometrica", "Elastico"}.at(item - 1);
        };
    }
    void TearDown() override {
        grid.reset();
        DisplayUnitIndex = saved_;
        SetDecimalSeparator(".");
    }
    // Four columns: length (cm shown), count, list, check; three rows.
    void Define() {
        grid->SetVarCol(1, TDOUBLE, LUNG1, 2, 0.0, 100.0);
        grid->SetVarCol(2, TINT, UDIM, 0, 0.0, 10.0);
        grid->SetVarCol(3, TINT, UDIM, 0, 0.0, 10.0);
        grid->SetVarCol(4, TINT, UDIM, 0, 0.0, 1.0);
        grid->SetTipoCol(3, ctCombo);
        grid->SetTipoCol(4, ctCheck);
        for (int n = 1; n <= 4; ++n) grid->SetColMessage(n, MsgSet({MSG_GRAPH, MSG_DATACNG}), 1);
        grid->SetDataRowCount(3);
        grid->RefreshData();
        grid->show();
    }
    void Click(int col, int row, QPoint offset = QPoint()) {
        QPoint p = grid->CellRect(col, row).center() + offset;
        QMouseEvent press(QEvent::MouseButtonPress, p, grid->viewport()->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, grid->viewport()->mapToGlobal(p), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &release);
    }
    std::unique_ptr<QzGrid> grid;
    std::vector<double> lengths{2.5, 1.0, 0.5};
    std::vector<int> counts{1, 2, 3};
    std::vector<int> choices{1, 0, 2};
    std::vector<int> flags{0, 1, 0};
    std::vector<Edited> edits;
    std::vector<std::pair<int, int>> rowChanges, enters, exits;
    DisplayUnitArray saved_{};
};
} // namespace

TEST_F(GridFixture, ColumnsAndConversions) {
    DisplayUnitIndex[DU_L1] = 1;  // cm
    for (int n = 1; n <= 4; ++n) grid->SetVarCol(n, TDOUBLE, LUNG1, 2, 0.0, 100.0);
    EXPECT_EQ(grid->ColumnCount(), 4);
    grid->SetVarCol(4, TINT, UDIM, 0, 1.0, 5.0);
    EXPECT_EQ(grid->ColumnCount(), 4);
    EXPECT_EQ(grid->Column(4).dataType, TINT);
    EXPECT_EQ(grid->model()->columnCount(), 5);

    EXPECT_EQ(grid->Column(1).decimals, 0);
    EXPECT_EQ(grid->ConvertDataToGrid(1, 2.5), "250");
    EXPECT_EQ(grid->ConvertGridToData(1, "300"), "3,0000000000000000");
    EXPECT_EQ(grid->RangeMessage(1), "Valore fuori dai limiti ammessi [0,00..10000,00]");
    EXPECT_TRUE(grid->CheckRange(1, "100,0000000000000000"));
    EXPECT_FALSE(grid->CheckRange(1, "100,5"));
    EXPECT_EQ(grid->ConvertDataToGrid(4, 3), "3");
    EXPECT_TRUE(grid->CheckRange(4, "5"));
    EXPECT_FALSE(grid->CheckRange(4, "6"));
    bool ok = true;
    grid->ConvertGridToData(1, "1E", &ok);
    EXPECT_FALSE(ok);
    grid->SetVarCol(2, TDOUBLE, UDIM, 3, 1);  // exponent notation
    EXPECT_EQ(grid->ConvertDataToGrid(2, 0.000125), "1,25E-04");

    grid->SetFont("Arial", 9, 8, clBlack, clMaroon);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(grid->Column(n).headerFont.size, 9);
        EXPECT_EQ(grid->Column(n).headerFont.style, fsBold);
        EXPECT_EQ(grid->Column(n).textFont.size, 8);
        EXPECT_EQ(grid->Column(n).textFont.colour, clMaroon);
        EXPECT_EQ(grid->Column(n).textFont.style, 0);
    }
    grid->SetStyleFont(2, true, fsItalic);
    EXPECT_EQ(grid->Column(2).textFont.style, fsItalic);
}

TEST_F(GridFixture, TypingInAnEditCellHandsTheInternalTextAndNotifies) {
    DisplayUnitIndex[DU_L1] = 1;  // cm
    DataChangedRecorder main;
    ScriptedMessageSink messages;
    grid->Tag = 21;
    Define();
    Type(grid.get(), "3");  // typing on the current cell opens the edit with that key
    ASSERT_TRUE(grid->EditOpen());
    EXPECT_EQ(grid->InplaceEdit()->text(), "3");
    Type(grid->InplaceEdit(), "00");
    Key(grid->InplaceEdit(), Qt::Key_Tab);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].value, "3,0000000000000000");
    EXPECT_DOUBLE_EQ(lengths[0], 3.0);
    ASSERT_EQ(main.messages.size(), 1u);
    EXPECT_EQ(main.messages[0].wParam, 3);
    EXPECT_EQ(main.messages[0].lParam, 21);
    EXPECT_FALSE(grid->EditOpen());
    EXPECT_EQ(grid->CurrentDataCol(), 2);

    // Back to the length; above the maximum: the old value handed back, one message, nothing sent.
    Key(grid.get(), Qt::Key_Left);
    Key(grid.get(), Qt::Key_Return);
    ASSERT_TRUE(grid->EditOpen());
    EXPECT_EQ(grid->InplaceEdit()->text(), "300");
    EXPECT_EQ(grid->InplaceEdit()->selectedText(), "300");
    Type(grid->InplaceEdit(), "99999");
    Key(grid->InplaceEdit(), Qt::Key_Return);
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_EQ(edits[1].value, "3");
    EXPECT_DOUBLE_EQ(lengths[0], 3.0);
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "Valore fuori dai limiti ammessi [0,00..10000,00]");
    EXPECT_EQ(main.messages.size(), 1u);

    // Cleared text: the old value, no message; text that is no number: refused as out of range.
    Key(grid.get(), Qt::Key_F2);
    grid->InplaceEdit()->clear();
    Key(grid->InplaceEdit(), Qt::Key_Return);
    EXPECT_EQ(edits.back().value, "3,0000000000000000");
    Key(grid.get(), Qt::Key_F2);
    grid->InplaceEdit()->setText("1E5");
    Key(grid->InplaceEdit(), Qt::Key_Return);
    EXPECT_EQ(edits.back().value, "3");
    EXPECT_EQ(messages.asked.size(), 2u);
    EXPECT_EQ(main.messages.size(), 1u);
    EXPECT_DOUBLE_EQ(lengths[0], 3.0);
}

// A refused value leaves the cell's own value for the dialog that asks the
// grid for it (GetDataCol): the first edit of the grid, and an edit after an
// accepted one in another row, never store 0 or the other row's value.
TEST_F(GridFixture, ARefusedValueGivesTheCellItsOwnValueBack) {
    ScriptedMessageSink messages;
    Define();  // lengths in m, 0 to 100
    Key(grid.get(), Qt::Key_Down);  // row 2
    Key(grid.get(), Qt::Key_Return);
    grid->InplaceEdit()->setText("150");
    Key(grid->InplaceEdit(), Qt::Key_Return);
    EXPECT_EQ(lengths, (std::vector<double>{2.5, 1.0, 0.5}));
    Key(grid.get(), Qt::Key_Up);  // row 1 takes 7, then row 3 refuses 200
    Key(grid.get(), Qt::Key_Return);
    grid->InplaceEdit()->setText("7");
    Key(grid->InplaceEdit(), Qt::Key_Return);
    Key(grid.get(), Qt::Key_Down);
    Key(grid.get(), Qt::Key_Down);
    Key(grid.get(), Qt::Key_Return);
    grid->InplaceEdit()->setText("200");
    Key(grid->InplaceEdit(), Qt::Key_Return);
    EXPECT_EQ(lengths, (std::vector<double>{7.0, 1.0, 0.5}));
    EXPECT_EQ(messages.asked.size(), 2u);
}

TEST_F(GridFixture, KeyFilterOfTheCells) {
    Define();
    Type(grid.get(), "-");  // minimum 0: refused, nothing opens
    EXPECT_FALSE(grid->EditOpen());
    grid->SetColMinMax(1, -10.0, 10.0);
    Type(grid.get(), "7");
    ASSERT_TRUE(grid->EditOpen());
    Type(grid->InplaceEdit(), "-.5.x");  // "-" only at the start, one separator
    EXPECT_EQ(grid->InplaceEdit()->text(), "7,5");
    grid->InplaceEdit()->setCursorPosition(0);
    Type(grid->InplaceEdit(), "-");
    EXPECT_EQ(grid->InplaceEdit()->text(), "-7,5");
}

TEST_F(GridFixture, ChangeWithinAThousandthDoesNotNotify) {
    DataChangedRecorder main;
    Define();  // lengths in m
    Key(grid.get(), Qt::Key_Return);
    grid->InplaceEdit()->setText("2,5004");
    Key(grid->InplaceEdit(), Qt::Key_Return);
    ASSERT_EQ(edits.size(), 1u);  // handed to the dialog all the same
    EXPECT_TRUE(main.messages.empty());
    Key(grid.get(), Qt::Key_Return);
    grid->InplaceEdit()->setText("2,502");
    Key(grid->InplaceEdit(), Qt::Key_Return);
    EXPECT_EQ(main.messages.size(), 1u);
}

TEST_F(GridFixture, MovesWrapAndReportRowChanges) {
    Define();
    Key(grid.get(), Qt::Key_Right);
    Key(grid.get(), Qt::Key_Right);
    Key(grid.get(), Qt::Key_Right);
    EXPECT_TRUE(rowChanges.empty());  // within the row
    Key(grid.get(), Qt::Key_Right);   // from the last column
    EXPECT_EQ(grid->CurrentDataCol(), 1);
    EXPECT_EQ(grid->CurrentDataRow(), 2);
    ASSERT_EQ(rowChanges.size(), 1u);
    EXPECT_EQ(rowChanges[0], std::make_pair(1, 2));
    Key(grid.get(), Qt::Key_Down);
    Key(grid.get(), Qt::Key_Down);  // stopped at the last row: nothing
    EXPECT_EQ(rowChanges.size(), 2u);
    Key(grid.get(), Qt::Key_Tab);
    Key(grid.get(), Qt::Key_Tab);
    Key(grid.get(), Qt::Key_Tab);
    Key(grid.get(), Qt::Key_Tab);  // past the last cell: back to row 1
    EXPECT_EQ(grid->CurrentDataRow(), 1);
    EXPECT_EQ(rowChanges.back(), std::make_pair(3, 1));
    Key(grid.get(), Qt::Key_Backtab);
    EXPECT_EQ(grid->CurrentDataRow(), 3);
    EXPECT_EQ(grid->CurrentDataCol(), 4);

    // In the edit: Right inside the text moves the caret, at the end commits and moves.
    Key(grid.get(), Qt::Key_Home);
    grid->SetCurrentDataRow(1);
    Key(grid.get(), Qt::Key_Right);  // wraps to (1, 2)... go back to the length of row 1
    grid->SetCurrentDataRow(1);
    while (grid->CurrentDataCol() != 1) Key(grid.get(), Qt::Key_Left);
    grid->SetCurrentDataRow(1);
    Key(grid.get(), Qt::Key_F2);
    grid->InplaceEdit()->setCursorPosition(0);
    Key(grid->InplaceEdit(), Qt::Key_Right);
    EXPECT_TRUE(grid->EditOpen());
    EXPECT_EQ(grid->InplaceEdit()->cursorPosition(), 1);
    grid->InplaceEdit()->end(false);
    Key(grid->InplaceEdit(), Qt::Key_Right);
    EXPECT_FALSE(grid->EditOpen());
    EXPECT_EQ(grid->CurrentDataCol(), 2);
}

TEST_F(GridFixture, MouseOnCellsChecksAndLists) {
    DataChangedRecorder main;
    Define();
    // Another cell: exit the old, enter the new, row marker moves.
    Click(2, 2);
    EXPECT_EQ(grid->CurrentDataRow(), 2);
    EXPECT_EQ(grid->CurrentDataCol(), 2);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0], std::make_pair(1, 1));
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0], std::make_pair(2, 2));
    EXPECT_EQ(rowChanges.back(), std::make_pair(1, 2));
    // A second click on it opens the edit with the whole text selected.
    Click(2, 2);
    ASSERT_TRUE(grid->EditOpen());
    EXPECT_EQ(grid->InplaceEdit()->selectedText(), "2");
    Key(grid->InplaceEdit(), Qt::Key_Escape);

    // Check cells toggle only within 6 pixels of the centre.
    Click(4, 1, QPoint(20, 0));
    EXPECT_EQ(flags[0], 0);
    Click(4, 1, QPoint(6, -6));
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(edits.back().value, "1");
    const size_t sent = main.messages.size();
    EXPECT_GE(sent, 1u);
    Key(grid.get(), Qt::Key_Space);
    EXPECT_EQ(flags[0], 0);
    EXPECT_EQ(main.messages.size(), sent + 1);

    // List cells: the list opens on the item of the value; a new choice is handed back and notified.
    Click(3, 1);
    ASSERT_EQ(grid->ListBox()->count(), 3);
    EXPECT_EQ(grid->ListBox()->currentIndex(), 1);
    grid->ListBox()->setCurrentIndex(2);
    emit grid->ListBox()->activated(2);
    EXPECT_EQ(edits.back().value, "2");
    EXPECT_EQ(choices[0], 2);
    EXPECT_EQ(main.messages.size(), sent + 2);
}

TEST_F(GridFixture, ReadOnlyFollowsTheRowCount) {
    grid->SetVarCol(1, TDOUBLE, LUNG1, 2, 0.0, 100.0);
    grid->SetDataRowCount(0);
    grid->RefreshData();
    EXPECT_TRUE(grid->ReadOnly);
    EXPECT_EQ(grid->model()->rowCount(), 1);  // one empty row
    Type(grid.get(), "5");
    Key(grid.get(), Qt::Key_Return);
    EXPECT_FALSE(grid->EditOpen());  // keys do nothing without rows
    grid->SetDataRowCount(3);
    grid->RefreshData();
    EXPECT_FALSE(grid->ReadOnly);
    grid->SetDataRowCount(0);
    grid->RefreshData();
    EXPECT_TRUE(grid->ReadOnly);

    QzGrid fixed;
    fixed.ReadOnly = true;
    fixed.SetVarCol(1, TDOUBLE, LUNG1, 2, 0.0, 100.0);
    for (int rows : {0, 3, 0, 2}) {
        fixed.SetDataRowCount(rows);
        fixed.RefreshData();
        EXPECT_TRUE(fixed.ReadOnly) << rows;
    }

    // Removing the last of 5 rows while it is current moves up one row.
    grid->SetDataRowCount(5);
    grid->RefreshData();
    grid->SetCurrentDataRow(5);
    grid->SetDataRowCount(4);
    grid->RefreshData();
    EXPECT_EQ(grid->CurrentDataRow(), 4);
}

TEST_F(GridFixture, GetDataColCopiesTheTextWithItsTerminator) {
    grid->SetVarCol(1, TCHARP, UDIM, 0, 0.0, 0.0);
    grid->SetDataRowCount(1);
    std::vector<std::string> names{"vecchio"};
    grid->OnCellLoaded = [&](QzGrid*, int, int, QVariant& v) { v = QString::fromStdString(names[0]); };
    char buf[8];
    std::memset(buf, 'Z', sizeof buf);
    grid->OnEndCellEdit = [&](QzGrid* g, int, int, const QString&) { g->GetDataCol(1, buf, sizeof buf); };
    grid->RefreshData();
    Key(grid.get(), Qt::Key_F2);
    grid->InplaceEdit()->setText("più lungo del campo");
    Key(grid->InplaceEdit(), Qt::Key_Return);
    EXPECT_EQ(std::string(buf, 8), std::string("pi\xF9 lun\0", 8));
}

TEST_F(GridFixture, ButtonCellsAndHiddenColumns) {
    DataChangedRecorder main;
    Define();
    grid->SetTipoCol(2, ctButton);
    int pressed = 0;
    grid->OnButtonClick = [&](QzGrid*, int, int r, QVariant& v) {
        ++pressed;
        v = QString("Strato %1").arg(r);
    };
    const QRect cell = grid->CellRect(2, 1);
    const QPoint button(cell.right() - 7, cell.center().y());
    Click(2, 1, button - cell.center() + QPoint(-20, 0));  // in the cell, away from the button
    EXPECT_EQ(pressed, 0);
    Click(2, 1, button - cell.center());
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(edits.back().value, "Strato 1");
    Key(grid.get(), Qt::Key_Return);  // Enter does nothing on a button
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(main.messages.empty());  // buttons never notify

    grid->SetVisibleCol(0, 3, 1);
    EXPECT_TRUE(grid->isColumnHidden(3));
    EXPECT_EQ(grid->Column(3).visible, 0);
    grid->SetWidthCol(4, -1);
    EXPECT_TRUE(grid->isColumnHidden(4));
    grid->SetWidthCol(4, 50);
    EXPECT_FALSE(grid->isColumnHidden(4));
    EXPECT_EQ(grid->columnWidth(4), 50);
}

// Esc in a grid closes the dialog it stands in, as from any other control,
// with the grid empty or on a cell; an open cell edit keeps it.
TEST(GridInADialog, EscapeClosesTheDialogUnlessACellIsBeingEdited) {
    for (int righe : {0, 2}) {
        SCOPED_TRACE(righe);
        QDialog d;
        auto* g = new QzGrid(&d);
        (new QVBoxLayout(&d))->addWidget(g);
        g->SetVarCol(1, TINT, UDIM, 0, 0.0, 10.0);
        g->SetDataRowCount(righe);
        g->RefreshData();
        d.show();
        if (righe > 0) {
            Key(g, Qt::Key_F2);
            ASSERT_TRUE(g->EditOpen());
            Key(g, Qt::Key_Escape);
            EXPECT_TRUE(d.isVisible());
            Key(g->InplaceEdit(), Qt::Key_Return);
            ASSERT_FALSE(g->EditOpen());
        }
        Key(g, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
}

// A grid without data rows takes no key but Esc: Enter does not press the
// dialog's default button, Tab and Shift+Tab do not take the focus away, F2
// and Space open and toggle nothing; Esc still closes the dialog. With a
// row the same grid takes Enter itself and Tab moves along its cells.
TEST(GridInADialog, AGridWithoutRowsTakesNoKeyButEscape) {
    QDialog d;
    auto* layout = new QVBoxLayout(&d);
    auto* g = new QzGrid(&d);
    auto* altro = new QLineEdit(&d);
    auto* ok = new QPushButton("Accetta", &d);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    layout->addWidget(g);
    layout->addWidget(altro);
    layout->addWidget(ok);
    g->SetVarCol(1, TINT, UDIM, 0, 0.0, 10.0);
    g->SetVarCol(2, TINT, UDIM, 0, 0.0, 1.0);
    g->SetTipoCol(2, ctCheck);
    int caricate = 0;
    g->OnCellLoaded = [&](QzGrid*, int, int, QVariant& v) {
        ++caricate;
        v = 0;
    };
    g->SetDataRowCount(0);
    g->RefreshData();
    d.show();
    d.activateWindow();
    g->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(g->hasFocus());
    const struct {
        const char* nome;
        int tasto;
        Qt::KeyboardModifiers modi;
    } tasti[] = {{"Enter", Qt::Key_Return, Qt::NoModifier}, {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                 {"Tab", Qt::Key_Tab, Qt::NoModifier},      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
                 {"F2", Qt::Key_F2, Qt::NoModifier},        {"Space", Qt::Key_Space, Qt::NoModifier},
                 {"a digit", Qt::Key_7, Qt::NoModifier}};
    for (const auto& k : tasti) {
        SCOPED_TRACE(k.nome);
        caricate = 0;
        Key(g, k.tasto, k.tasto == Qt::Key_Space ? " " : k.tasto == Qt::Key_7 ? "7" : "", k.modi);
        QApplication::processEvents();
        EXPECT_TRUE(d.isVisible());
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_TRUE(g->hasFocus());
        EXPECT_FALSE(g->EditOpen());
        EXPECT_EQ(caricate, 0);
    }
    // One row: Enter opens the cell's edit, Tab moves to the next cell.
    g->SetDataRowCount(1);
    g->RefreshData();
    Key(g, Qt::Key_Tab);
    EXPECT_EQ(g->CurrentDataCol(), 2);
    EXPECT_TRUE(g->hasFocus());
    Key(g, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(g->CurrentDataCol(), 1);
    Key(g, Qt::Key_Return);
    EXPECT_TRUE(g->EditOpen());
    EXPECT_TRUE(d.isVisible());
    Key(g->InplaceEdit(), Qt::Key_Return);
    ASSERT_FALSE(g->EditOpen());
    // Empty again: Esc closes the dialog, as from any other control.
    g->SetDataRowCount(0);
    g->RefreshData();
    g->setFocus();
    Key(g, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

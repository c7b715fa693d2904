// The editing of the grid: the in-place editors (text box, choice list,
// popup menu, check mark, button), moving between cells, the keys and the
// mouse.
#include "controls/QzGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <charconv>
#include <cmath>

#include "controls/DisplayText.h"
#include "controls/QzGridValues.h"
#include "core/DisplayNumber.h"
#include "core/Sinks.h"
#include "platform/ActiveWindow.h"

using namespace qzgrid;

namespace {
// A double as text that reads back to the same value, with the display separator.
QString ExactText(double v) {
    // With no format argument, std::to_chars writes the shortest text that reads back to exactly
    // the same double, e.g. 0.1 gives "0.1" rather than a long expansion, and 64 bytes is enough
    // for any double in that form.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    size_t dot = s.find('.');
    // Only the first '.' is swapped for the display separator; a value written in exponent form
    // such as 1e+20 has no dot and keeps its exponent.
    if (dot != std::string::npos) s.replace(dot, 1, DecimalSeparator());
    return Q(s);
}

// Empty text, or only a sign or a separator, holds no number; ExitEdit puts the old value's text
// in its place for numeric columns instead of converting it.
bool IsLoneMark(const QString& t) { return t.isEmpty() || t == "-" || t == "." || t == ","; }

} // namespace

// ---- editors ----------------------------------------------------------------

bool QzGrid::EditOpen() const { return editOpen_; }

// The editor sits 1 pixel inside the cell on every side. Clearing exited_ lets ExitEdit commit
// once more for this new editing session.
void QzGrid::SetVisibleEdit() {
    QRect r = CellRect(curCol_, curRow_);
    edit_->setGeometry(r.adjusted(1, 1, -1, -1));
    edit_->setFont(font());
    edit_->show();
    editOpen_ = true;
    exited_ = false;
}

// The combo fills panel_, which is placed 1 pixel in from the cell's top-left corner. comboOpen_
// is what DoExit, mouseMoveEvent and the combo's FocusIn check.
void QzGrid::SetVisibleCombo() {
    QRect r = CellRect(curCol_, curRow_);
    panel_->setGeometry(r.left() + 1, r.top() + 1, r.width() - 1, r.height() - 1);
    combo_->setGeometry(0, 0, panel_->width(), panel_->height());
    combo_->setFont(font());
    panel_->show();
    combo_->show();
    comboOpen_ = true;
}

void QzGrid::HideEditors() {
    // ExitEdit returns at once while committing_ is set or editOpen_ is false, so a FocusOut
    // raised by hiding a focused editor does not commit a second time.
    committing_ = true;
    editOpen_ = false;
    comboOpen_ = false;
    edit_->hide();
    panel_->hide();
    committing_ = false;
}

// Cell values come only from OnCellLoaded. With no handler the result is an invalid QVariant,
// which toInt reads as 0 and toString as empty text.
QVariant QzGrid::LoadValue(int col, int row) {
    QVariant v;
    if (OnCellLoaded) OnCellLoaded(this, col, row, v);
    return v;
}

// Gives the old value as internal text for a refused edit: doubles in round-trip form with the
// display separator, ints through FormatGeneralDisplay, anything else as plain text.
QString QzGrid::OldValueText() const {
    if (!ValidCol(curCol_)) return oldValue_.toString();
    const int type = Column(curCol_).dataType;
    if (type == TDOUBLE) return ExactText(VariantDouble(oldValue_));
    if (type == TINT) return Q(FormatGeneralDisplay(VariantDouble(oldValue_)));
    return oldValue_.toString();
}

void QzGrid::OpenEdit(const QString* firstChar) {
    // editState_ 2 marks an open editor. When a typed key opens the editor, the editor shows only
    // that key with the caret after it. loadOnEntry_ false then makes EnterEdit skip loading and
    // select-all, so the key is not overwritten, and oldValue_ stays as SetFValue or an earlier
    // load left it.
    editState_ = 2;
    SetVisibleEdit();
    if (firstChar) {
        loadOnEntry_ = false;
        edit_->setText(*firstChar);
        edit_->setCursorPosition(static_cast<int>(firstChar->size()));
    }
    edit_->setFocus();
    EnterEdit();
}

void QzGrid::EnterEdit() {
    if (loadOnEntry_) {
        oldValue_ = LoadValue(curCol_, curRow_);
        edit_->setText(ConvertDataToGrid(curCol_, oldValue_));
        edit_->selectAll();
    }
    // Reset on every entry, so only the single call that follows a typed first key skips the load.
    loadOnEntry_ = true;
}

void QzGrid::ExitEdit() {
    // Runs at most once per editing session, because exited_ blocks repeats from FocusOut and key
    // handling until SetVisibleEdit clears it. Only edit-kind columns commit here.
    if (!editOpen_ || committing_ || exited_ || !ValidCol(curCol_) || Column(curCol_).kind != ctEdit) return;
    exited_ = true;
    const TQzGridColumn& c = Column(curCol_);
    QString text = edit_->text();
    if ((c.dataType == TDOUBLE || c.dataType == TINT) && IsLoneMark(text)) text = ConvertDataToGrid(curCol_, oldValue_);
    bool ok = true;
    QString internal = ConvertGridToData(curCol_, text, &ok);
    // A refused value leaves rangeOk_ false until CellExit shows RangeMessage for the column.
    rangeOk_ = ok && CheckRange(curCol_, internal);
    if (rangeOk_) {
        newValue_ = internal;
    } else {
        // A refused value hands back the cell's own value, also to GetDataCol,
        // never what an earlier edit of another cell left there.
        internal = OldValueText();
        newValue_ = oldValue_;
    }
    // CellExit compares pendingInternal_ with oldValue_ to decide whether the column's message is
    // sent.
    pendingInternal_ = internal;
    if (OnEndCellEdit) {
        // The window's own refusal of the value goes on top of it.
        const ProprietarioMessaggi proprietario(this);
        OnEndCellEdit(this, curCol_, curRow_, internal);
    }
    editState_ = 0;
}

void QzGrid::CellExit(int col, int row) {
    if (ValidCol(col) && Column(col).kind == ctEdit && editOpen_) {
        // The editors are hidden before the range message appears. rangeOk_ is set back to true so
        // the next exit does not show it again. A refused value sends no column message.
        if (!rangeOk_) {
            HideEditors();
            const ProprietarioMessaggi proprietario(this);
            ShowMessage(RangeMessage(col).toStdString());
            rangeOk_ = true;
        } else if (!edit_->text().isEmpty()) {
            const TQzGridColumn& c = Column(col);
            bool changed = false;
            if (c.dataType == TDOUBLE) {
                double nv = VariantDouble(pendingInternal_), ov = VariantDouble(oldValue_);
                newValue_ = nv;
                // Equal at a thousandth of the internal unit.
                changed = std::llround(1000 * nv) != std::llround(1000 * ov);
            } else if (c.dataType == TINT) {
                // Truncation goes toward zero, so 3.9 becomes 3 and -3.9 becomes -3; the old value
                // is truncated the same way before comparing.
                double nv = std::trunc(VariantDouble(pendingInternal_));
                newValue_ = static_cast<int>(nv);
                changed = nv != std::trunc(VariantDouble(oldValue_));
            } else {
                newValue_ = pendingInternal_;
                changed = pendingInternal_ != oldValue_.toString();
            }
            HideEditors();
            if (changed) GridSendMessage(col);
        }
    }
    // Runs for every cell kind, so leaving a list cell also closes its combo panel.
    HideEditors();
    if (OnCellExit) OnCellExit(this, col, row);
    editState_ = 0;
}

void QzGrid::CellEnter(int col, int row) {
    // OnCellEnter still sees the previous curCol_ and curRow_, because they change only after it
    // returns. editState_ 1 means a cell is entered but not being edited.
    if (OnCellEnter) OnCellEnter(this, col, row);
    editState_ = 1;
    curCol_ = col;
    curRow_ = row;
    viewport()->update();
}

void QzGrid::RowChanged(int oldRow, int newRow) {
    if (OnRowChanged) OnRowChanged(this, oldRow, newRow);
}

void QzGrid::SetFValue(int col, int row) {
    // Cleared first so that, without a handler, oldValue_ is invalid rather than left over from
    // another cell.
    oldValue_ = QVariant();
    if (OnCellLoaded) oldValue_ = LoadValue(col, row);
}

// direction: 0 previous, 1 next, 2 up, 3 down
void QzGrid::MoveCellPos(int& col, int& row, int direction) {
    // Previous and next wrap: going back from column 1 lands on the last column of the row above,
    // and from row 1 on the last row. For example, with 3 columns and 5 rows, moving back from
    // (1,1) gives (3,5). Up and down stop at the first and last rows. Zero columns or rows count
    // as 1, and RowChanged fires only when the row differs.
    const int oldRow = row;
    const int last = std::max(1, ColumnCount());
    const int rows = std::max(1, dataRows_);
    switch (direction) {
    case 0:
        if (--col < 1) {
            col = last;
            if (--row < 1) row = rows;
        }
        break;
    case 1:
        if (++col > last) {
            col = 1;
            if (++row > rows) row = 1;
        }
        break;
    case 2:
        if (row > 1) --row;
        break;
    case 3:
        if (row < rows) ++row;
        break;
    }
    if (row != oldRow) RowChanged(oldRow, row);
}

void QzGrid::MoveTo(int direction) {
    // Moves the cell without raising CellExit or CellEnter: sync the platform cell, load the new
    // cell's old value, then repaint.
    MoveCellPos(curCol_, curRow_, direction);
    SyncPlatformCell();
    SetFValue(curCol_, curRow_);
    viewport()->update();
}

void QzGrid::ToggleCheck(int col, int row) {
    QVariant v = LoadValue(col, row);
    // Any nonzero loaded value counts as ticked and becomes 0. Because the value always changes,
    // OnEndCellEdit gets "1" or "0" and the column's message is sent on every toggle.
    newValue_ = v.toInt() == 0 ? 1 : 0;
    if (OnEndCellEdit) OnEndCellEdit(this, col, row, newValue_.toInt() ? "1" : "0");
    editState_ = 1;
    InvalidateCell(col, row);
    GridSendMessage(col);
}

void QzGrid::PressButton(int col, int row) {
    QVariant v;
    // Whatever OnButtonClick puts in v becomes the new value and is passed to OnEndCellEdit as
    // text; with no handler v stays invalid and the text is empty. No column message is sent.
    if (OnButtonClick) OnButtonClick(this, col, row, v);
    newValue_ = v;
    if (OnEndCellEdit) OnEndCellEdit(this, col, row, v.toString());
    editState_ = 1;
    InvalidateCell(col, row);
}

void QzGrid::LoadCombo(int col, int row) {
    // The loaded value is the chosen item's 0-based index.
    const int index = LoadValue(col, row).toInt();
    oldValue_ = index;
    newValue_ = index;
    // The blocker lasts to the end of the method, so clearing, filling and selecting the combo
    // emit no combo signals.
    const QSignalBlocker block(combo_);
    if (OnComboInit) OnComboInit(this, combo_, col, row);
    // Without OnComboDropDown, the count is however many items the combo already holds after
    // OnComboInit. Items are asked for by number 1 to count, and item i lands at index i-1.
    int count = combo_->count();
    if (OnComboDropDown) {
        QVariant c(0);
        OnComboDropDown(this, col, row, c);
        count = c.toInt();
    }
    if (OnComboCellLoaded) {
        combo_->clear();
        for (int i = 1; i <= count; ++i) {
            QVariant t;
            OnComboCellLoaded(this, combo_, col, i, t);
            combo_->addItem(t.toString());
        }
    }
    // An index outside the list leaves nothing selected (-1).
    combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
    SetVisibleCombo();
}

void QzGrid::ClickList(int col, int row) {
    editState_ = 2;
    LoadCombo(col, row);
    combo_->setFocus();
    // On the offscreen platform the list is placed and focused but not dropped down.
    if (QGuiApplication::platformName() != "offscreen") combo_->showPopup();
}

// A popup-list cell: the same items as a list cell, offered in a menu under
// the cell; the chosen item comes back as a list choice does.
void QzGrid::OpenPopupMenu(int col, int row) {
    // Unlike LoadCombo, the combo's own items are never counted here: without OnComboDropDown or
    // OnComboCellLoaded the menu is empty, nothing opens and editState_ returns to 1.
    const int index = LoadValue(col, row).toInt();
    oldValue_ = index;
    newValue_ = index;
    if (OnComboInit) OnComboInit(this, combo_, col, row);
    QVariant count(0);
    if (OnComboDropDown) OnComboDropDown(this, col, row, count);
    menu_->clear();
    for (int i = 1; i <= count.toInt() && OnComboCellLoaded; ++i) {
        QVariant t;
        OnComboCellLoaded(this, combo_, col, i, t);
        QAction* a = menu_->addAction(t.toString());
        a->setData(i - 1);
        a->setCheckable(true);
        // Each action's data is its 0-based index, matching the loaded value, and the item at that
        // index is shown checked.
        a->setChecked(i - 1 == index);
    }
    if (menu_->isEmpty()) {
        editState_ = 1;
        return;
    }
    editState_ = 2;
    const QRect r = CellRect(col, row);
    menu_->popup(viewport()->mapToGlobal(r.bottomLeft()));
}

bool QzGrid::Contains(const QWidget* w) const {
    // Walks up the parent chain, so the grid itself and every widget inside it, such as its
    // editors, count as contained.
    for (; w; w = w->parentWidget())
        if (w == this) return true;
    return false;
}

void QzGrid::FocusChanged(QWidget* old, QWidget* now) {
    // Acts only when focus goes from inside the grid to a widget outside it; moving to a popup
    // window, such as the combo's list or the menu, does not count as leaving.
    if (!old || !now || !Contains(old) || Contains(now)) return;
    if (now->window()->windowType() == Qt::Popup) return;
    DoExit(old);
}

void QzGrid::DoExit(QWidget* focused) {
    if (!focused) return;
    if (focused == edit_ && editOpen_) {
        // committing_ is held around the hide, so an ExitEdit raised meanwhile returns without
        // committing.
        committing_ = true;
        edit_->hide();
        editOpen_ = false;
        committing_ = false;
    }
    if ((focused == combo_ || combo_->isAncestorOf(focused)) && comboOpen_) {
        panel_->hide();
        comboOpen_ = false;
        if (editState_ == 2) editState_ = 0;
    }
}

void QzGrid::ComboSelect(int index) {
    // The chosen 0-based index reaches OnEndCellEdit as decimal text. The column's message is sent
    // only when it differs from oldValue_, and focus then goes back to the grid.
    if (OnEndCellEdit) OnEndCellEdit(this, curCol_, curRow_, QString::number(index));
    newValue_ = index;
    if (index != oldValue_.toInt()) GridSendMessage(curCol_);
    editState_ = 0;
    HideEditors();
    setFocus();
    InvalidateCell(curCol_, curRow_);
}

bool QzGrid::HitCheck(int col, int row, const QPoint& pos) const {
    QRect r = CellRect(col, row);
    QPoint c = r.center();
    // A click hits the check image within a 13×13 square around the cell's centre.
    return std::abs(pos.x() - c.x()) <= 6 && std::abs(pos.y() - c.y()) <= 6;
}

bool QzGrid::HitButton(int col, int row, const QPoint& pos) const {
    QRect r = CellRect(col, row);
    // A click hits the button image within a 15×15 square whose centre is 7 pixels left of the
    // cell's right edge and vertically centred.
    return std::abs(pos.x() - (r.right() - 7)) <= 7 && std::abs(pos.y() - r.center().y()) <= 7;
}

// ---- keys -------------------------------------------------------------------

bool QzGrid::FilterGridKey(QChar& key, const QString& editText, int caret) const {
    // Returns whether to accept the key, and may rewrite it. An invalid column accepts nothing and
    // text columns accept everything. Numeric columns accept digits, backspace (8), one separator
    // for doubles only (rewritten to the display separator when that is a single character), and
    // '-' only when the minimum is negative, there is no '-' yet and the caret is at 0.
    if (!ValidCol(curCol_)) return false;
    const TQzGridColumn& c = Column(curCol_);
    if (c.dataType != TDOUBLE && c.dataType != TINT) return true;
    if ((key >= '0' && key <= '9') || key == QChar(8)) return true;
    if ((key == '.' || key == ',') && c.dataType != TINT) {
        const QString sep = Q(DecimalSeparator());
        if (editText.contains(sep)) return false;
        if (sep.size() == 1) key = sep[0];
        return true;
    }
    if (key == '-') return c.minimum < 0 && !editText.contains('-') && caret == 0;
    return false;
}

bool QzGrid::event(QEvent* e) {
    if (e->type() == static_cast<QEvent::Type>(kRefreshMessage)) return true;  // taken, nothing to do
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab and Backtab go straight to keyPressEvent, where they move between cells instead of
        // getting QTableView's handling.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QTableView::event(e);
}

void QzGrid::keyPressEvent(QKeyEvent* e) {
    // A key the grid has no use for goes on to its window: Esc closes the
    // dialog the grid stands in, as from any other control. A grid without
    // data rows takes every other key and does nothing with it, so that
    // Enter does not press the dialog's default button nor Tab leave it.
    if (dataRows_ == 0) {
        if (e->key() == Qt::Key_Escape) e->ignore();
        else e->accept();
        return;
    }
    if (!ValidCol(curCol_)) {
        e->ignore();
        return;
    }
    const TQzGridColumn& c = Column(curCol_);
    const int key = e->key();
    const QString t = e->text();
    // Printable means text starting at or above space, other than DEL, typed without Ctrl. Such
    // keys are consumed even when they open no editor.
    const bool printable = !t.isEmpty() && t[0] >= QChar(0x20) && t[0] != QChar(0x7F) &&
                           !(e->modifiers() & Qt::ControlModifier);
    if (printable && key != Qt::Key_Space) {
        if (!ReadOnly && c.enabled && c.kind == ctEdit && !EditOpen()) {
            edit_->clear();
            QChar ch = t[0];
            if (FilterGridKey(ch, QString(), 0)) {
                QString first(ch);
                OpenEdit(&first);
            }
        }
        return;
    }
    switch (key) {
    case Qt::Key_Tab: MoveTo(1); break;
    case Qt::Key_Backtab: MoveTo(0); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        // Button cells, disabled columns and read-only grids ignore Enter and F2. A list cell is
        // filled and focused but not dropped down, and oldValue_ becomes the combo's index, which
        // is -1 when the loaded index is outside the list.
        if (ReadOnly || !c.enabled || c.kind == ctButton) break;
        editState_ = 2;
        if (c.kind == ctEdit) {
            OpenEdit(nullptr);
        } else if (c.kind == ctCheck) {
            ToggleCheck(curCol_, curRow_);
        } else if (c.kind == ctCombo) {
            LoadCombo(curCol_, curRow_);
            oldValue_ = combo_->currentIndex();
            combo_->setFocus();
        } else if (c.kind == ctPopup) {
            OpenPopupMenu(curCol_, curRow_);
        } else {
            editState_ = 1;  // no editor for this kind
        }
        break;
    case Qt::Key_Space:
        if (c.kind == ctCheck && c.enabled && !ReadOnly) ToggleCheck(curCol_, curRow_);
        break;
    case Qt::Key_Left: MoveTo(0); break;
    case Qt::Key_Right: MoveTo(1); break;
    case Qt::Key_Up: MoveTo(2); break;
    case Qt::Key_Down: MoveTo(3); break;
    default:
        // Other keys go on to the window only while no editor is open.
        if (!EditOpen()) e->ignore();
        break;
    }
}

void QzGrid::EditKeyDown(QKeyEvent* e) {
    const int key = e->key();
    int direction = -1;
    bool stay = false;
    switch (key) {
    case Qt::Key_Tab: direction = 1; break;
    case Qt::Key_Backtab: direction = 0; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2: stay = true; break;
    case Qt::Key_Up: direction = 2; break;
    case Qt::Key_Down: direction = 3; break;
    case Qt::Key_Left:
        // Left and Right leave the cell only when the caret is at the text's edge and nothing is
        // selected.
        if (edit_->cursorPosition() == 0 && !edit_->hasSelectedText()) direction = 0;
        break;
    case Qt::Key_Right:
        if (edit_->cursorPosition() == edit_->text().size() && !edit_->hasSelectedText()) direction = 1;
        break;
    default: break;
    }
    if (direction < 0 && !stay) return;
    // Order: commit the text, exit the cell (compare and send its message), then re-enter the same
    // cell or move, and finally return focus to the grid.
    ExitEdit();
    CellExit(curCol_, curRow_);
    if (stay)
        CellEnter(curCol_, curRow_);
    else
        MoveTo(direction);
    HideEditors();
    SyncPlatformCell();
    setFocus();
}

bool QzGrid::eventFilter(QObject* watched, QEvent* e) {
    if (watched == edit_) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const int key = k->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter ||
                key == Qt::Key_F2 || key == Qt::Key_Up || key == Qt::Key_Down ||
                ((key == Qt::Key_Left || key == Qt::Key_Right) && !(k->modifiers() & Qt::ShiftModifier))) {
                const bool wasOpen = editOpen_;
                EditKeyDown(k);
                // Left and Right inside the text move the caret.
                return wasOpen && !editOpen_ ? true : (key != Qt::Key_Left && key != Qt::Key_Right);
            }
            const QString t = k->text();
            if (!t.isEmpty() && (t[0] >= QChar(0x20) || t[0] == QChar(8))) {
                QChar ch = t[0];
                // A refused character is eaten; a rewritten separator is inserted by hand in place
                // of the typed one.
                if (!FilterGridKey(ch, edit_->text(), edit_->cursorPosition())) return true;
                if (ch != t[0]) {
                    edit_->insert(QString(ch));
                    return true;
                }
            } else if (!t.isEmpty() && (k->modifiers() & Qt::ControlModifier) && ValidCol(curCol_) &&
                       (Column(curCol_).dataType == TDOUBLE || Column(curCol_).dataType == TINT)) {
                return true;  // no clipboard in numeric cells
            }
        } else if (e->type() == QEvent::FocusOut) {
            auto* f = static_cast<QFocusEvent*>(e);
            // Losing focus to a popup or to another window keeps the edit open; any other loss of
            // focus commits it.
            if (f->reason() != Qt::PopupFocusReason && f->reason() != Qt::ActiveWindowFocusReason) ExitEdit();
        }
    } else if (watched == combo_) {
        if (e->type() == QEvent::FocusIn && comboOpen_) {
            // Each time the shown combo gains focus, the cell's value is reloaded and its index
            // selected without emitting combo signals.
            oldValue_ = LoadValue(curCol_, curRow_);
            const QSignalBlocker block(combo_);
            combo_->setCurrentIndex(oldValue_.toInt());
        }
    }
    return QTableView::eventFilter(watched, e);
}

// ---- mouse ------------------------------------------------------------------

void QzGrid::mousePressEvent(QMouseEvent* e) {
    if (!isEnabled()) return;
    const QModelIndex idx = indexAt(e->pos());
    const int col = idx.isValid() ? idx.column() : -1;
    // Data rows count from 1 while model rows count from 0. Model column 0 is the row-marker
    // column, so the column number is used as it is.
    const int row = idx.isValid() ? idx.row() + 1 : -1;
    const bool onData = idx.isValid() && dataRows_ > 0;
    // A click off the data, on the marker column or a disabled column, or in a read-only grid only
    // moves the current cell: it raises RowChanged, closes the editors and opens none.
    if (!onData || ReadOnly || col == 0 || !ValidCol(col) || !Column(col).enabled) {
        if (onData) {
            if (row != curRow_) {
                const int old = curRow_;
                curRow_ = row;
                RowChanged(old, row);
            }
            HideEditors();
            if (col >= 1) curCol_ = col;
            SyncPlatformCell();
            viewport()->update();
        }
        setFocus();
        return;
    }
    const TQzGridColumn& c = Column(col);
    // A click on the current cell opens its editor. A click on another cell commits any open edit,
    // exits the old cell and enters the new one. List and popup cells open at once, while check
    // and button cells act only when the click lands on their image.
    if (col == curCol_ && row == curRow_) {
        switch (c.kind) {
        case ctEdit:
            if (!EditOpen()) OpenEdit(nullptr);
            break;
        case ctCheck:
            if (HitCheck(col, row, e->pos())) ToggleCheck(col, row);
            break;
        case ctCombo: ClickList(col, row); break;
        case ctPopup: OpenPopupMenu(col, row); break;
        case ctButton:
            if (HitButton(col, row, e->pos())) PressButton(col, row);
            break;
        default: break;
        }
    } else {
        if (EditOpen()) ExitEdit();
        if (combo_->hasFocus() || comboOpen_) HideEditors();
        if (row != curRow_) RowChanged(curRow_, row);
        CellExit(curCol_, curRow_);
        CellEnter(col, row);
        setFocus();
        switch (c.kind) {
        case ctCheck:
            SetFValue(col, row);
            if (HitCheck(col, row, e->pos())) ToggleCheck(col, row);
            break;
        case ctCombo: ClickList(col, row); break;
        case ctPopup: OpenPopupMenu(col, row); break;
        case ctButton:
            SetFValue(col, row);
            if (HitButton(col, row, e->pos())) PressButton(col, row);
            break;
        default: SetFValue(col, row); break;
        }
    }
    // Set again after the switch, so the clicked cell stays current whatever the handlers did.
    curCol_ = col;
    curRow_ = row;
    SyncPlatformCell();
}

void QzGrid::mouseMoveEvent(QMouseEvent* e) {
    // While the list is shown, mouse moves do not reach the view.
    if (comboOpen_) return;
    QTableView::mouseMoveEvent(e);
}

void QzGrid::wheelEvent(QWheelEvent* e) {
    // The wheel does nothing while an editor has focus. Otherwise the view scrolls and the current
    // row also steps by one toward the wheel's direction, stopping at row 1 and at the last row.
    if (edit_->hasFocus() || combo_->hasFocus()) return;
    QTableView::wheelEvent(e);
    const bool down = e->angleDelta().y() < 0;
    if (dataRows_ == 0) return;
    if (down && curRow_ >= dataRows_) return;
    if (!down && curRow_ <= 1) return;
    // oldValue_ is loaded from the row being left, before the step.
    SetFValue(curCol_, curRow_);
    const int old = curRow_;
    curRow_ += down ? 1 : -1;
    RowChanged(old, curRow_);
    viewport()->update();
}

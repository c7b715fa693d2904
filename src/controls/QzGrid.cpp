// The grid's cell model: construction, the columns and their settings, the
// conversion of values between the grid and the data, and the rows. The
// painting of the cells lives in QzGridPainting.cpp, the editors, keys and
// mouse in QzGridEditing.cpp.
#include "controls/QzGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <cmath>
#include <cstring>

#include "controls/DisplayText.h"
#include "controls/QzGridValues.h"
#include "core/Cp1252.h"
#include "core/DisplayNumber.h"

using namespace qzgrid;

namespace {
// The grid's model: only the shape; the values come from the grid's events
// when a cell is painted.
class QzGridModelImpl : public QAbstractTableModel {
public:
    // Grid rows 1 and up are the model rows, one each. Column 0 is the grid's fixed first column,
    // followed by the ColumnCount() defined columns.
    explicit QzGridModelImpl(QzGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // At least one row even with no data, so an empty row is still drawn. Child indexes have
        // no rows, since the table is flat.
        return parent.isValid() ? 0 : std::max(grid_->DataRowCount(), 1);
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : grid_->ColumnCount() + 1;
    }
    // No data here: the delegate paints each cell through DrawCell.
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        // Only the defined columns (1..ColumnCount) show a tooltip, and only while hintShown is
        // set.
        if (o == Qt::Horizontal && role == Qt::ToolTipRole && section >= 1 && section <= grid_->ColumnCount()) {
            const TQzGridColumn& c = grid_->Column(section);
            if (c.hintShown) return Q(c.hint);
        }
        return QVariant();
    }
    void Reset() {
        // An empty reset tells the view that the row and column counts may have changed.
        beginResetModel();
        endResetModel();
    }

private:
    QzGrid* grid_;
};

class QzGridDelegate : public QStyledItemDelegate {
public:
    explicit QzGridDelegate(QzGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    // Model row r is grid row r + 1, because grid row 0 is the header row and CellRect refuses
    // rows below 1. Clipping and save/restore keep one cell's drawing from touching the next.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        p->setClipRect(option.rect);
        grid_->DrawCell(*p, index.column(), index.row() + 1, option.rect);
        p->restore();
    }

private:
    QzGrid* grid_;
};

class QzGridHeader : public QHeaderView {
public:
    explicit QzGridHeader(QzGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

protected:
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override {
        p->save();
        // The default section is drawn first, for the background and frame. The grid's own header
        // drawing goes on top for the defined columns, while column 0 keeps only the default.
        QHeaderView::paintSection(p, rect, logicalIndex);
        p->restore();
        if (logicalIndex >= 1) {
            p->save();
            grid_->DrawHeader(*p, logicalIndex, rect);
            p->restore();
        }
    }

private:
    QzGrid* grid_;
};

// The cast holds because model_ is created as a QzGridModelImpl in the constructor and is not
// replaced.
QzGridModelImpl* Model(QAbstractTableModel* m) { return static_cast<QzGridModelImpl*>(m); }
} // namespace

// ---- construction ---------------------------------------------------------

QzGrid::QzGrid(QWidget* parent) : QTableView(parent) {
    model_ = new QzGridModelImpl(this);
    setHorizontalHeader(new QzGridHeader(this));
    setModel(model_);
    setItemDelegate(new QzGridDelegate(this));
    // Qt's own editing and selection are off: the grid edits through edit_ and the combo panel,
    // and keeps the current cell in curRow_ and curCol_.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // Every row takes this default height, which RowHeight reads back.
    verticalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setFixedHeight(20);
    QFont f("MS Sans Serif", 8);
    setFont(f);
    // gridWidths_ holds one width per view column, with index 0 for column 0; a negative width
    // means hidden.
    gridWidths_ = {20};
    horizontalHeader()->resizeSection(0, 20);

    // The editors are children of the viewport, so they are placed in cell coordinates, and stay
    // hidden until used. The grid is installed as their event filter.
    edit_ = new QLineEdit(viewport());
    edit_->setFrame(false);
    edit_->hide();
    edit_->installEventFilter(this);
    panel_ = new QFrame(viewport());
    panel_->setFrameShape(QFrame::NoFrame);
    panel_->hide();
    combo_ = new QComboBox(panel_);
    combo_->setEditable(false);
    combo_->installEventFilter(this);
    connect(combo_, &QComboBox::activated, this, [this](int i) { ComboSelect(i); });
    menu_ = new QMenu(this);
    connect(menu_, &QMenu::aboutToHide, this, [this] {
        // Closing the menu moves editState_ from 2 back to 1.
        if (editState_ == 2) editState_ = 1;
    });
    // Each menu action carries its item index in its data, so a menu choice goes through
    // ComboSelect like a combo choice.
    connect(menu_, &QMenu::triggered, this, [this](QAction* a) { ComboSelect(a->data().toInt()); });
    // The connection is kept so that it can be cut at the start of destruction.
    focusLink_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { FocusChanged(old, now); });
}

// Cut first, so focus changes while the base-class destructors tear down the child widgets do not
// call FocusChanged on a grid that is already half destroyed.
QzGrid::~QzGrid() { disconnect(focusLink_); }

int QzGrid::RowHeight() const { return verticalHeader()->defaultSectionSize(); }

// Grid row 1 is model row 0; row 0 and below give an empty rectangle.
QRect QzGrid::CellRect(int col, int row) const {
    if (row < 1) return QRect();
    return visualRect(model_->index(row - 1, col));
}

// A model reset can drop the header's section sizes and hidden flags, so they are set again from
// gridWidths_.
void QzGrid::ResetModel() {
    Model(model_)->Reset();
    for (size_t i = 0; i < gridWidths_.size(); ++i) {
        int w = gridWidths_[i];
        setColumnHidden(static_cast<int>(i), w < 0);
        if (w >= 0) horizontalHeader()->resizeSection(static_cast<int>(i), w);
    }
}

// ---- columns ----------------------------------------------------------------

TQzGridColumn& QzGrid::ColumnForDefine(int n) {
    // Columns are only ever appended: n equal to ColumnCount() + 1 adds one of width 64 and resets
    // the model. With 3 columns, n = 4 creates a column, while the callers' range check refuses n
    // = 5.
    if (n == ColumnCount() + 1) {
        columns_.push_back(std::make_unique<TQzGridColumn>());
        gridWidths_.push_back(64);
        ResetModel();
    }
    return Col(n);
}

void QzGrid::SetVarCol(int n, int dataType, int unit, int decimals, double minimum, double maximum) {
    if (n < 1 || n > ColumnCount() + 1) return;
    TQzGridColumn& c = ColumnForDefine(n);
    c.dataType = dataType;
    c.minimum = minimum;
    c.maximum = maximum;
    // Sets the unit, and takes the factor and the shown decimals from UnitFactor.
    SetColFactConv(n, unit, decimals);
}

void QzGrid::SetVarCol(int n, int dataType, int unit, int decimals, int format) {
    if (n < 1 || n > ColumnCount() + 1) return;
    // Defined with the wide limits -1e20..1e20, then given the format.
    SetVarCol(n, dataType, unit, decimals, -1e20, 1e20);
    Col(n).format = format;
}

void QzGrid::SetVarCol(int n, const std::string& header, int kind, int unit, bool enabled, int width,
                       TColor textColour, TColor background) {
    if (n < 1 || n > ColumnCount() + 1) return;
    TQzGridColumn& c = ColumnForDefine(n);
    c.header = header;
    c.kind = kind;
    c.unit = unit;
    c.enabled = enabled;
    c.width = width;
    c.textColour = textColour;
    c.background = background;
}

void QzGrid::SetColFactConv(int n, int unit, int decimals) {
    if (!ValidCol(n)) return;
    TQzGridColumn& c = Col(n);
    c.unit = unit;
    // The asked decimals go in by address; UnitFactor gives the shown decimals through c.decimals.
    c.factor = UnitFactor(static_cast<TipoUnita>(unit), &decimals, &c.decimals);
}

void QzGrid::SetColTipoDato(int n, int dataType, int decimals) {
    if (!ValidCol(n)) return;
    Col(n).dataType = dataType;
    Col(n).decimals = decimals;
}
void QzGrid::SetColMinMax(int n, double minimum, double maximum) {
    if (!ValidCol(n)) return;
    Col(n).minimum = minimum;
    Col(n).maximum = maximum;
}
void QzGrid::SetTipoCol(int n, int kind) {
    if (ValidCol(n)) Col(n).kind = kind;
}
void QzGrid::SetColHeader(int n, const std::string& header, int align) {
    if (!ValidCol(n)) return;
    Col(n).header = header;
    Col(n).headerAlign = align;
}
void QzGrid::SetColHeader(int n, const std::string& header, const std::string& hint, int align) {
    SetColHeader(n, header, align);
    SetColHint(n, hint);
}
void QzGrid::SetColHint(int n, const std::string& hint) {
    if (!ValidCol(n)) return;
    Col(n).hint = hint;
    Col(n).hintShown = 1;
}
void QzGrid::SetColVisibleHint(int n, bool shown) {
    if (ValidCol(n)) Col(n).hintShown = shown;
}
void QzGrid::SetColTextAlign(int n, int align) {
    if (ValidCol(n)) Col(n).textAlign = align;
}
void QzGrid::SetColMessage(int n, TipoMsg messages, int target) {
    if (!ValidCol(n)) return;
    // Only the low four bits are kept.
    Col(n).messages = messages & 0x0F;
    Col(n).target = target;
}
void QzGrid::SetColEnabled(int n, bool enabled) {
    if (ValidCol(n)) Col(n).enabled = enabled;
}
void QzGrid::SetFormatCol(int n, int format, int decimals) {
    if (!ValidCol(n)) return;
    Col(n).format = format;
    Col(n).decimals = decimals;
}
void QzGrid::SetDigitsNum(int n, int decimals) {
    if (ValidCol(n)) Col(n).decimals = decimals;
}
void QzGrid::SetWidthCol(int n, int width) {
    if (!ValidCol(n)) return;
    Col(n).width = width;
    // gridWidths_ index n matches view column n, since index 0 is column 0; a negative width hides
    // the column.
    gridWidths_[static_cast<size_t>(n)] = width;
    setColumnHidden(n, width < 0);
    if (width >= 0) horizontalHeader()->resizeSection(n, width);
}
void QzGrid::SetWidthCol0(int width) {
    // Column 0 only gets a size; it is never hidden here.
    gridWidths_[0] = width;
    horizontalHeader()->resizeSection(0, width);
}
void QzGrid::SetVisibleCol(int visible, int n, int clearWidth) {
    if (!ValidCol(n)) return;
    Col(n).visible = visible;
    // Without clearWidth only the flag changes and the column keeps its width in the view; with
    // it, width -1 hides the column.
    if (visible == 0 && clearWidth != 0) SetWidthCol(n, -1);
    viewport()->update();
}
void QzGrid::SetColor(int n, TColor background, TColor textColour) {
    if (!ValidCol(n)) return;
    Col(n).background = background;
    Col(n).textColour = textColour;
}
// The first argument is not used: the colours apply to every column, and a null pointer leaves
// that colour as it is.
void QzGrid::SetColor(int, const TColor* background, const TColor* textColour) {
    for (auto& c : columns_) {
        if (background) c->background = *background;
        if (textColour) c->textColour = *textColour;
    }
}
void QzGrid::GetColor(int n, TColor& background, TColor& textColour) const {
    if (!ValidCol(n)) return;
    background = Column(n).background;
    textColour = Column(n).textColour;
}
void QzGrid::SetColorFont(int n, TColor colour) {
    if (ValidCol(n)) Col(n).fontColour = colour;
}
void QzGrid::SetStyleFont(int n, bool on, uint8_t style) {
    if (!ValidCol(n)) return;
    // Only one known style flag at a time; a combination of flags is refused. on sets the bit and
    // off clears it.
    if (style != fsBold && style != fsItalic && style != fsUnderline && style != fsStrikeOut) return;
    uint8_t& s = Col(n).textFont.style;
    s = on ? (s | style) : (s & ~style);
}
void QzGrid::SetColorGrid(TColor background) {
    for (auto& c : columns_) c->background = background;
}
void QzGrid::SetHeaderFont(const cCarFont& font, int n) {
    // n = -1 sets every column; any other invalid n sets none.
    if (n == -1) {
        for (auto& c : columns_) c->headerFont = font;
    } else if (ValidCol(n)) {
        Col(n).headerFont = font;
    }
}
void QzGrid::SetTxtFont(const cCarFont& font, int n) {
    if (n == -1) {
        for (auto& c : columns_) c->textFont = font;
    } else if (ValidCol(n)) {
        Col(n).textFont = font;
    }
}
void QzGrid::SetFont(const std::string& face, int headerSize, int textSize, TColor headerColour, TColor textColour) {
    for (auto& c : columns_) {
        // Header font bold and text plain, for every column.
        c->headerFont = cCarFont(face, headerSize, headerColour, fsBold);
        c->textFont = cCarFont(face, textSize, textColour, 0);
    }
}
void QzGrid::DrawHeaders() { horizontalHeader()->viewport()->update(); }

// ---- values -----------------------------------------------------------------

QString QzGrid::ConvertDataToGrid(int n, const QVariant& value) const {
    if (!ValidCol(n)) return value.toString();
    const TQzGridColumn& c = Column(n);
    if ((c.dataType == TDOUBLE || c.dataType == TINT) && value.typeId() == QMetaType::QString) {
        // A text that is no number (a "--" where no value exists) shows as it
        // stands, never as a 0.
        double numero = 0;
        if (!ParseDisplayDouble(value.toString().toStdString(), numero)) return value.toString();
    }
    if (c.dataType == TDOUBLE) {
        // Data values are in internal units and are divided by the factor: with factor 1000, 2500
        // shows as 2.5. format 0 means fixed notation, any other value exponential.
        double v = value.toDouble() / c.factor;
        if (c.format == 0) return Q(FormatFixedPrecision(v, 8, c.decimals));
        return Q(FormatExponentDisplay(v, c.decimals, 2));
    }
    // Ints are divided too and shown in general form, not truncated.
    if (c.dataType == TINT) return Q(FormatGeneralDisplay(value.toDouble() / c.factor));
    return value.toString();
}

QString QzGrid::ConvertGridToData(int n, const QString& text, bool* ok) const {
    if (ok) *ok = true;
    if (!ValidCol(n)) return text;
    const TQzGridColumn& c = Column(n);
    if (c.dataType == TDOUBLE) {
        double v = 0;
        // The inverse: display text times the factor, rounded to 8 significant digits, so with
        // factor 1000 "2.5" gives 2500. Unparseable text or an overflowing product sets *ok false
        // and returns the text unchanged.
        if (!ParseDisplayDouble(text.toStdString(), v) || !std::isfinite(v * c.factor)) {
            if (ok) *ok = false;
            return text;
        }
        return Q(FormatFixedDisplay(RoundSignificant(v * c.factor, 8), 16, OltreCifre::Esponente));
    }
    if (c.dataType == TINT) {
        int32_t i = 0;
        if (!ParseDisplayInt(text.toStdString(), i)) {
            if (ok) *ok = false;
            return text;
        }
        // Ints are parsed as integers and then multiplied by the factor.
        return Q(FormatGeneralDisplay(static_cast<double>(i) * c.factor));
    }
    return text;
}

bool QzGrid::CheckRange(int n, const QString& internalText) const {
    if (!ValidCol(n)) return true;
    const TQzGridColumn& c = Column(n);
    // Only numeric edit columns are limited; every other column passes.
    if (c.kind != ctEdit || (c.dataType != TDOUBLE && c.dataType != TINT)) return true;
    double v = 0;
    // The text is in internal units, as produced by ConvertGridToData; text that is no number
    // fails.
    if (!ParseDisplayDouble(internalText.toStdString(), v)) return false;
    if (c.dataType == TDOUBLE) return c.minimum <= v && v <= c.maximum;
    v = std::trunc(v);
    // Ints compare after truncating both the value and the limits: with minimum 0.5 the limit is
    // 0, and 0.7 truncates to 0 and is accepted.
    return std::trunc(c.minimum) <= v && v <= std::trunc(c.maximum);
}

QString QzGrid::RangeMessage(int n) const {
    const TQzGridColumn& c = Column(n);
    // The limits are divided by the factor, so the message is in the units the user typed.
    return Q("Valore fuori dai limiti ammessi [" + FormatFixedPrecision(c.minimum / c.factor, 12, 2, OltreCifre::Esponente) +
             ".." + FormatFixedPrecision(c.maximum / c.factor, 12, 2, OltreCifre::Esponente) + "]");
}

void QzGrid::GridSendMessage(int n) {
    if (!ValidCol(n)) return;
    const TQzGridColumn& c = Column(n);
    // A column with no message bits sends nothing; Tag and the column's target go with the
    // message.
    if (c.messages == 0) return;
    SendControlMessage(this, c.messages, Tag, c.target);
}

void QzGrid::InvalidateCell(int col, int row) {
    // -1 in either coordinate means no cell; row 0 repaints the whole header.
    if (col == -1 || row == -1) return;
    if (row == 0)
        horizontalHeader()->viewport()->update();
    else
        viewport()->update(CellRect(col, row));
}

void QzGrid::Change() {
    if (OnChange) OnChange(this);
}

void QzGrid::SetDataCol(int n, const QVariant& value, QVariant& out, const TColor* colour) {
    // Hands the value back unchanged and keeps the colour as the column's cell colour.
    out = value;
    if (ValidCol(n)) Col(n).cellColour = colour;
}

void QzGrid::GetDataCol(int, double* var) const {
    // Every overload reads newValue_, whatever the column number; the int overload truncates.
    if (var) *var = VariantDouble(newValue_);
}
void QzGrid::GetDataCol(int, int32_t* var) const {
    if (var) *var = static_cast<int32_t>(std::trunc(VariantDouble(newValue_)));
}
void QzGrid::GetDataCol(int, std::string* var) const {
    if (var) *var = newValue_.toString().toStdString();
}
void QzGrid::GetDataCol(int, char* buffer, size_t size) const {
    if (!buffer || size == 0) return;
    // Converted to Windows-1252, cut to size - 1 bytes, then terminated; a null buffer or size 0
    // writes nothing.
    std::string cp = Utf8ToCp1252(newValue_.toString().toStdString());
    if (cp.size() > size - 1) cp.resize(size - 1);
    std::memcpy(buffer, cp.data(), cp.size());
    buffer[cp.size()] = '\0';
}

// ---- rows -------------------------------------------------------------------

void QzGrid::SetDataRowCount(int rows) {
    // Negative counts become 0; the model reset refreshes the view's row count and column widths.
    if (rows < 0) rows = 0;
    dataRows_ = rows;
    ResetModel();
    if (rows == 0) curRow_ = 1;
    // The first call on a grid that is not read-only sets ReadOnly from the count (true for 0
    // rows) and marks it managed. Once it is managed, each later call clears ReadOnly. A ReadOnly
    // already true before the first call is left as it is.
    if (!ReadOnly && !readOnlyManaged_) {
        ReadOnly = rows == 0;
        readOnlyManaged_ = 1;
    } else if (readOnlyManaged_) {
        ReadOnly = false;
    }
}

void QzGrid::RefreshData() {
    // The editors are hidden before rows can vanish under them.
    HideEditors();
    if (dataRows_ > 0) {
        // A current row past the end moves back one, then is limited to the count: row 8 of 7
        // becomes 7, and row 10 of 3 goes to 9, then to 3.
        if (curRow_ > dataRows_) curRow_ = std::max(1, curRow_ - 1);
        if (curRow_ > dataRows_) curRow_ = dataRows_;
        SyncPlatformCell();
    } else {
        // No data: row 1 becomes current and the grid read-only, marked as managed so
        // SetDataRowCount may clear it later.
        curRow_ = 1;
        if (!ReadOnly) {
            ReadOnly = true;
            readOnlyManaged_ = 1;
        }
    }
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

void QzGrid::RefreshData(void* data) {
    // The pointer waits in refreshPointer_ for the event's handler. sendEvent delivers at once, so
    // the handling is over when this returns.
    refreshPointer_ = data;
    QEvent message(static_cast<QEvent::Type>(kRefreshMessage));
    QApplication::sendEvent(this, &message);
}

void QzGrid::LoadCell(QEvent*) {}

void QzGrid::CellLoaded(QPainter& p, int col, int row, QVariant& value) {
    const QRect r = CellRect(col, row);
    // The text is drawn 5 pixels in from the top-left of the cell, before OnCellLoaded runs.
    if (r.isValid())
        p.drawText(QRect(r.left() + 5, r.top() + 5, std::max(0, r.width() - 5), std::max(0, r.height() - 5)),
                   Qt::AlignLeft | Qt::AlignTop, value.toString());
    if (OnCellLoaded) OnCellLoaded(this, col, row, value);
}

bool QzGrid::SelectCell(int col, int row) {
    // SelectCellHandler takes precedence, and OnSelectCell is asked only when it is empty; with
    // neither, every cell is selectable.
    if (SelectCellHandler) return SelectCellHandler(this, col, row);
    if (OnSelectCell) return OnSelectCell(this, col, row);
    return true;
}

bool QzGrid::RowSelected(int row) {
    // A row counts as selected only when every defined column accepts it; with no columns, any row
    // does.
    for (int n = 1; n <= ColumnCount(); ++n)
        if (!SelectCell(n, row)) return false;
    return true;
}

int QzGrid::NRowSelected() {
    // Asks SelectCell for every cell of every data row.
    int count = 0;
    for (int row = 1; row <= dataRows_; ++row)
        if (RowSelected(row)) ++count;
    return count;
}

void QzGrid::SetCurrentDataRow(int row) {
    // No range check here; SyncPlatformCell clamps the row for the view.
    curRow_ = row;
    SyncPlatformCell();
    viewport()->update();
}

void QzGrid::SyncPlatformCell() {
    // With no data there is no cell to make current.
    if (dataRows_ < 1) return;
    // Clamped to the data rows and to columns 1..ColumnCount (at least 1), so column 0 never
    // becomes current; grid row r is model row r - 1.
    QModelIndex idx = model_->index(std::clamp(curRow_, 1, dataRows_) - 1, std::clamp(curCol_, 1, std::max(1, ColumnCount())));
    if (idx.isValid()) {
        // NoUpdate moves Qt's current index without selecting anything, and scrollTo brings the
        // cell into view.
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
        scrollTo(idx);
    }
}

#include "controls/QzGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <charconv>
#include <cmath>
#include <cstring>

#include "controls/DisplayText.h"
#include "core/Cp1252.h"
#include "core/DisplayNumber.h"
#include "core/Sinks.h"
#include "platform/ActiveWindow.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QColor ToQ(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// A double as text that reads back to the same value, with the display separator.
QString ExactText(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    size_t dot = s.find('.');
    if (dot != std::string::npos) s.replace(dot, 1, DecimalSeparator());
    return Q(s);
}

bool IsLoneMark(const QString& t) { return t.isEmpty() || t == "-" || t == "." || t == ","; }

QFont MakeFont(const cCarFont& f, const QFont& base) {
    QFont font = base;
    font.setFamily(Q(f.name));
    if (f.size > 0) font.setPointSize(f.size);
    font.setBold(f.style & fsBold);
    font.setItalic(f.style & fsItalic);
    font.setUnderline(f.style & fsUnderline);
    font.setStrikeOut(f.style & fsStrikeOut);
    return font;
}

Qt::Alignment Align(int a) {
    switch (a) {
    case taCenter: return Qt::AlignHCenter;
    case taRight: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// The grid's model: only the shape; the values come from the grid's events
// when a cell is painted.
class QzGridModelImpl : public QAbstractTableModel {
public:
    explicit QzGridModelImpl(QzGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : std::max(grid_->DataRowCount(), 1);
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : grid_->ColumnCount() + 1;
    }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::ToolTipRole && section >= 1 && section <= grid_->ColumnCount()) {
            const TQzGridColumn& c = grid_->Column(section);
            if (c.hintShown) return Q(c.hint);
        }
        return QVariant();
    }
    void Reset() {
        beginResetModel();
        endResetModel();
    }

private:
    QzGrid* grid_;
};

class QzGridDelegate : public QStyledItemDelegate {
public:
    explicit QzGridDelegate(QzGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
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

QzGridModelImpl* Model(QAbstractTableModel* m) { return static_cast<QzGridModelImpl*>(m); }

QPixmap MakeBitmap(int which) {
    QPixmap pm(which <= 2 ? QSize(16, 16) : which == 3 ? QSize(15, 14) : QSize(14, 13));
    pm.fill(QColor(240, 240, 240));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (which <= 2) {
        p.fillRect(1, 1, 13, 13, Qt::white);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(1, 1, 13, 13);
        if (which == 2) {
            QPen pen(Qt::black, 2);
            p.setPen(pen);
            p.drawLine(4, 8, 7, 11);
            p.drawLine(7, 11, 12, 4);
        }
    } else if (which == 3) {
        p.setPen(QColor(160, 160, 160));
        p.drawRect(0, 0, 14, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const QPoint tri[3] = {QPoint(4, 5), QPoint(11, 5), QPoint(7, 9)};
        p.drawPolygon(tri, 3);
    } else {
        p.setPen(QColor(160, 160, 160));
        p.drawRect(0, 0, 13, 12);
        p.setPen(Qt::black);
        for (int x : {3, 6, 9}) p.drawPoint(x, 8), p.drawPoint(x + 1, 8);
    }
    return pm;
}
} // namespace

// ---- construction ---------------------------------------------------------

QzGrid::QzGrid(QWidget* parent) : QTableView(parent) {
    model_ = new QzGridModelImpl(this);
    setHorizontalHeader(new QzGridHeader(this));
    setModel(model_);
    setItemDelegate(new QzGridDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setFixedHeight(20);
    QFont f("MS Sans Serif", 8);
    setFont(f);
    gridWidths_ = {20};
    horizontalHeader()->resizeSection(0, 20);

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
        if (editState_ == 2) editState_ = 1;
    });
    connect(menu_, &QMenu::triggered, this, [this](QAction* a) { ComboSelect(a->data().toInt()); });
    focusLink_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { FocusChanged(old, now); });
}

QzGrid::~QzGrid() { disconnect(focusLink_); }

const QPixmap& QzGrid::Bitmap(int which) {
    static QPixmap maps[4] = {MakeBitmap(1), MakeBitmap(2), MakeBitmap(3), MakeBitmap(4)};
    return maps[std::clamp(which, 1, 4) - 1];
}

int QzGrid::RowHeight() const { return verticalHeader()->defaultSectionSize(); }

QRect QzGrid::CellRect(int col, int row) const {
    if (row < 1) return QRect();
    return visualRect(model_->index(row - 1, col));
}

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
    SetColFactConv(n, unit, decimals);
}

void QzGrid::SetVarCol(int n, int dataType, int unit, int decimals, int format) {
    if (n < 1 || n > ColumnCount() + 1) return;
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
    gridWidths_[static_cast<size_t>(n)] = width;
    setColumnHidden(n, width < 0);
    if (width >= 0) horizontalHeader()->resizeSection(n, width);
}
void QzGrid::SetWidthCol0(int width) {
    gridWidths_[0] = width;
    horizontalHeader()->resizeSection(0, width);
}
void QzGrid::SetVisibleCol(int visible, int n, int clearWidth) {
    if (!ValidCol(n)) return;
    Col(n).visible = visible;
    if (visible == 0 && clearWidth != 0) SetWidthCol(n, -1);
    viewport()->update();
}
void QzGrid::SetColor(int n, TColor background, TColor textColour) {
    if (!ValidCol(n)) return;
    Col(n).background = background;
    Col(n).textColour = textColour;
}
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
    if (style != fsBold && style != fsItalic && style != fsUnderline && style != fsStrikeOut) return;
    uint8_t& s = Col(n).textFont.style;
    s = on ? (s | style) : (s & ~style);
}
void QzGrid::SetColorGrid(TColor background) {
    for (auto& c : columns_) c->background = background;
}
void QzGrid::SetHeaderFont(const cCarFont& font, int n) {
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
        double v = value.toDouble() / c.factor;
        if (c.format == 0) return Q(FormatFixedPrecision(v, 8, c.decimals));
        return Q(FormatExponentDisplay(v, c.decimals, 2));
    }
    if (c.dataType == TINT) return Q(FormatGeneralDisplay(value.toDouble() / c.factor));
    return value.toString();
}

QString QzGrid::ConvertGridToData(int n, const QString& text, bool* ok) const {
    if (ok) *ok = true;
    if (!ValidCol(n)) return text;
    const TQzGridColumn& c = Column(n);
    if (c.dataType == TDOUBLE) {
        double v = 0;
        if (!ParseDisplayDouble(text.toStdString(), v) || !std::isfinite(v * c.factor)) {
            if (ok) *ok = false;
            return text;
        }
        return Q(FormatFixedDisplay(RoundSignificant(v * c.factor, 8), 16));
    }
    if (c.dataType == TINT) {
        int32_t i = 0;
        if (!ParseDisplayInt(text.toStdString(), i)) {
            if (ok) *ok = false;
            return text;
        }
        return Q(FormatGeneralDisplay(static_cast<double>(i) * c.factor));
    }
    return text;
}

bool QzGrid::CheckRange(int n, const QString& internalText) const {
    if (!ValidCol(n)) return true;
    const TQzGridColumn& c = Column(n);
    if (c.kind != ctEdit || (c.dataType != TDOUBLE && c.dataType != TINT)) return true;
    double v = 0;
    if (!ParseDisplayDouble(internalText.toStdString(), v)) return false;
    if (c.dataType == TDOUBLE) return c.minimum <= v && v <= c.maximum;
    v = std::trunc(v);
    return std::trunc(c.minimum) <= v && v <= std::trunc(c.maximum);
}

QString QzGrid::RangeMessage(int n) const {
    const TQzGridColumn& c = Column(n);
    return Q("Valore fuori dai limiti ammessi [" + FormatFixedPrecision(c.minimum / c.factor, 12, 2) + ".." +
             FormatFixedPrecision(c.maximum / c.factor, 12, 2) + "]");
}

void QzGrid::GridSendMessage(int n) {
    if (!ValidCol(n)) return;
    const TQzGridColumn& c = Column(n);
    if (c.messages == 0) return;
    SendControlMessage(this, c.messages, Tag, c.target);
}

void QzGrid::InvalidateCell(int col, int row) {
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
    out = value;
    if (ValidCol(n)) Col(n).cellColour = colour;
}

namespace {
double VariantDouble(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) {
        double d = 0;
        ParseDisplayDouble(v.toString().toStdString(), d);
        return d;
    }
    return v.toDouble();
}
} // namespace

void QzGrid::GetDataCol(int, double* var) const {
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
    std::string cp = Utf8ToCp1252(newValue_.toString().toStdString());
    if (cp.size() > size - 1) cp.resize(size - 1);
    std::memcpy(buffer, cp.data(), cp.size());
    buffer[cp.size()] = '\0';
}

// ---- rows -------------------------------------------------------------------

void QzGrid::SetDataRowCount(int rows) {
    if (rows < 0) rows = 0;
    dataRows_ = rows;
    ResetModel();
    if (rows == 0) curRow_ = 1;
    if (!ReadOnly && !readOnlyManaged_) {
        ReadOnly = rows == 0;
        readOnlyManaged_ = 1;
    } else if (readOnlyManaged_) {
        ReadOnly = false;
    }
}

void QzGrid::RefreshData() {
    HideEditors();
    if (dataRows_ > 0) {
        if (curRow_ > dataRows_) curRow_ = std::max(1, curRow_ - 1);
        if (curRow_ > dataRows_) curRow_ = dataRows_;
        SyncPlatformCell();
    } else {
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
    refreshPointer_ = data;
    QEvent message(static_cast<QEvent::Type>(kRefreshMessage));
    QApplication::sendEvent(this, &message);
}

void QzGrid::LoadCell(QEvent*) {}

void QzGrid::CellLoaded(QPainter& p, int col, int row, QVariant& value) {
    const QRect r = CellRect(col, row);
    if (r.isValid())
        p.drawText(QRect(r.left() + 5, r.top() + 5, std::max(0, r.width() - 5), std::max(0, r.height() - 5)),
                   Qt::AlignLeft | Qt::AlignTop, value.toString());
    if (OnCellLoaded) OnCellLoaded(this, col, row, value);
}

bool QzGrid::SelectCell(int col, int row) {
    if (SelectCellHandler) return SelectCellHandler(this, col, row);
    if (OnSelectCell) return OnSelectCell(this, col, row);
    return true;
}

bool QzGrid::RowSelected(int row) {
    for (int n = 1; n <= ColumnCount(); ++n)
        if (!SelectCell(n, row)) return false;
    return true;
}

int QzGrid::NRowSelected() {
    int count = 0;
    for (int row = 1; row <= dataRows_; ++row)
        if (RowSelected(row)) ++count;
    return count;
}

void QzGrid::SetCurrentDataRow(int row) {
    curRow_ = row;
    SyncPlatformCell();
    viewport()->update();
}

void QzGrid::SyncPlatformCell() {
    if (dataRows_ < 1) return;
    QModelIndex idx = model_->index(std::clamp(curRow_, 1, dataRows_) - 1, std::clamp(curCol_, 1, std::max(1, ColumnCount())));
    if (idx.isValid()) {
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
        scrollTo(idx);
    }
}

// ---- painting ---------------------------------------------------------------

void QzGrid::DrawCell(QPainter& p, int col, int row, const QRect& rect) {
    if (row < 1) return;
    if (col == 0) {
        p.fillRect(rect, palette().color(QPalette::Button));
        if (row == curRow_ && dataRows_ > 0) {
            int r = RowHeight() / 4;
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(rect.center(), r, r);
        }
        return;
    }
    if (!ValidCol(col)) return;
    if (!Column(col).visible) return;
    if (OnDrawCell) OnDrawCell(this, col, row, rect, 0);
    if (dataRows_ == 0) {
        DrawCellContent(p, col, QVariant(), rect, true);
        return;
    }
    QVariant v = LoadValue(col, row);
    if (Column(col).kind == ctCombo || Column(col).kind == ctPopup) {
        if (OnComboInit) OnComboInit(this, combo_, col, row);
        QVariant count(0);
        if (OnComboDropDown) OnComboDropDown(this, col, row, count);
        QVariant text;
        const int index = v.toInt();
        for (int i = 1; i <= count.toInt() && OnComboCellLoaded; ++i) {
            QVariant t;
            OnComboCellLoaded(this, combo_, col, i, t);
            if (i - 1 == index) {
                text = t;
                break;
            }
        }
        DrawCellContent(p, col, text.isValid() ? text : QVariant(QString(" ")), rect, false);
    } else {
        DrawCellContent(p, col, v, rect, false);
    }
    if (col == curCol_ && row == curRow_ && hasFocus() && !EditOpen()) {
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect.adjusted(1, 1, -2, -2));
    }
}

void QzGrid::DrawCellContent(QPainter& p, int col, const QVariant& value, const QRect& rect, bool empty) {
    const TQzGridColumn& c = Column(col);
    if (!c.visible) return;
    p.fillRect(rect, ToQ(c.cellColour ? *c.cellColour : c.background));
    if (empty || !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty())) return;
    QColor colour = ToQ(c.textColour);
    if (!c.textFont.name.empty()) {
        p.setFont(MakeFont(c.textFont, font()));
        colour = ToQ(c.textFont.colour);
    } else {
        p.setFont(font());
    }
    if (c.fontColour != kNoColor) colour = ToQ(c.fontColour);
    p.setPen(colour);
    const int h = rect.height();
    switch (c.kind) {
    case ctEdit: {
        QRect r = rect.adjusted(5, 0, -4, 0);
        p.drawText(r, Align(c.textAlign) | Qt::AlignVCenter, ConvertDataToGrid(col, value));
        break;
    }
    case ctCheck: {
        const QPixmap& pm = Bitmap(value.toInt() != 0 ? 2 : 1);
        p.drawPixmap(rect.center().x() - 8, rect.center().y() - 8, pm);
        break;
    }
    case ctCombo:
    case ctPopup: {
        QRect r = rect.adjusted(5, 0, -22, 0);
        p.drawText(r, Align(c.textAlign) | Qt::AlignVCenter, value.toString());
        p.drawPixmap(rect.right() - 20, rect.top() + h / 2 - 7, Bitmap(3));
        break;
    }
    case ctButton: {
        QRect r = rect.adjusted(5, 0, -16, 0);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, value.toString());
        p.drawPixmap(rect.right() - 14, rect.top() + h / 2 - 7, Bitmap(4));
        break;
    }
    default: break;
    }
}

void QzGrid::DrawHeader(QPainter& p, int col, const QRect& rect) {
    if (!ValidCol(col)) return;
    const TQzGridColumn& c = Column(col);
    if (!c.visible) return;
    QColor colour = ToQ(c.textColour);
    QFont f = font();
    if (!c.headerFont.name.empty()) {
        f = MakeFont(c.headerFont, font());
        colour = ToQ(c.headerFont.colour);
    }
    p.setFont(f);
    p.setPen(colour);
    QRect r = rect.adjusted(5, 0, -4, 0);
    if (rowHeading_ > 0) r.setBottom(rect.top() - rowHeading_);
    p.setClipRect(rect);
    p.drawText(r, Align(c.headerAlign) | Qt::AlignVCenter,
               Q(c.header + UnitLabel(static_cast<TipoUnita>(c.unit))));
}

// ---- editors ----------------------------------------------------------------

bool QzGrid::EditOpen() const { return editOpen_; }

void QzGrid::SetVisibleEdit() {
    QRect r = CellRect(curCol_, curRow_);
    edit_->setGeometry(r.adjusted(1, 1, -1, -1));
    edit_->setFont(font());
    edit_->show();
    editOpen_ = true;
    exited_ = false;
}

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
    committing_ = true;
    editOpen_ = false;
    comboOpen_ = false;
    edit_->hide();
    panel_->hide();
    committing_ = false;
}

QVariant QzGrid::LoadValue(int col, int row) {
    QVariant v;
    if (OnCellLoaded) OnCellLoaded(this, col, row, v);
    return v;
}

QString QzGrid::OldValueText() const {
    if (!ValidCol(curCol_)) return oldValue_.toString();
    const int type = Column(curCol_).dataType;
    if (type == TDOUBLE) return ExactText(VariantDouble(oldValue_));
    if (type == TINT) return Q(FormatGeneralDisplay(VariantDouble(oldValue_)));
    return oldValue_.toString();
}

void QzGrid::OpenEdit(const QString* firstChar) {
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
    loadOnEntry_ = true;
}

void QzGrid::ExitEdit() {
    if (!editOpen_ || committing_ || exited_ || !ValidCol(curCol_) || Column(curCol_).kind != ctEdit) return;
    exited_ = true;
    const TQzGridColumn& c = Column(curCol_);
    QString text = edit_->text();
    if ((c.dataType == TDOUBLE || c.dataType == TINT) && IsLoneMark(text)) text = ConvertDataToGrid(curCol_, oldValue_);
    bool ok = true;
    QString internal = ConvertGridToData(curCol_, text, &ok);
    rangeOk_ = ok && CheckRange(curCol_, internal);
    if (rangeOk_)
        newValue_ = internal;
    else
        internal = OldValueText();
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
    HideEditors();
    if (OnCellExit) OnCellExit(this, col, row);
    editState_ = 0;
}

void QzGrid::CellEnter(int col, int row) {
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
    oldValue_ = QVariant();
    if (OnCellLoaded) oldValue_ = LoadValue(col, row);
}

// direction: 0 previous, 1 next, 2 up, 3 down
void QzGrid::MoveCellPos(int& col, int& row, int direction) {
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
    MoveCellPos(curCol_, curRow_, direction);
    SyncPlatformCell();
    SetFValue(curCol_, curRow_);
    viewport()->update();
}

void QzGrid::ToggleCheck(int col, int row) {
    QVariant v = LoadValue(col, row);
    newValue_ = v.toInt() == 0 ? 1 : 0;
    if (OnEndCellEdit) OnEndCellEdit(this, col, row, newValue_.toInt() ? "1" : "0");
    editState_ = 1;
    InvalidateCell(col, row);
    GridSendMessage(col);
}

void QzGrid::PressButton(int col, int row) {
    QVariant v;
    if (OnButtonClick) OnButtonClick(this, col, row, v);
    newValue_ = v;
    if (OnEndCellEdit) OnEndCellEdit(this, col, row, v.toString());
    editState_ = 1;
    InvalidateCell(col, row);
}

void QzGrid::LoadCombo(int col, int row) {
    const int index = LoadValue(col, row).toInt();
    oldValue_ = index;
    newValue_ = index;
    const QSignalBlocker block(combo_);
    if (OnComboInit) OnComboInit(this, combo_, col, row);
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
    combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
    SetVisibleCombo();
}

void QzGrid::ClickList(int col, int row) {
    editState_ = 2;
    LoadCombo(col, row);
    combo_->setFocus();
    if (QGuiApplication::platformName() != "offscreen") combo_->showPopup();
}

// A popup-list cell: the same items as a list cell, offered in a menu under
// the cell; the chosen item comes back as a list choice does.
void QzGrid::OpenPopupMenu(int col, int row) {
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
    for (; w; w = w->parentWidget())
        if (w == this) return true;
    return false;
}

void QzGrid::FocusChanged(QWidget* old, QWidget* now) {
    if (!old || !now || !Contains(old) || Contains(now)) return;
    if (now->window()->windowType() == Qt::Popup) return;
    DoExit(old);
}

void QzGrid::DoExit(QWidget* focused) {
    if (!focused) return;
    if (focused == edit_ && editOpen_) {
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
    return std::abs(pos.x() - c.x()) <= 6 && std::abs(pos.y() - c.y()) <= 6;
}

bool QzGrid::HitButton(int col, int row, const QPoint& pos) const {
    QRect r = CellRect(col, row);
    return std::abs(pos.x() - (r.right() - 7)) <= 7 && std::abs(pos.y() - r.center().y()) <= 7;
}

// ---- keys -------------------------------------------------------------------

bool QzGrid::FilterGridKey(QChar& key, const QString& editText, int caret) const {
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
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QTableView::event(e);
}

void QzGrid::keyPressEvent(QKeyEvent* e) {
    if (dataRows_ == 0 || !ValidCol(curCol_)) return;
    const TQzGridColumn& c = Column(curCol_);
    const int key = e->key();
    const QString t = e->text();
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
    default: break;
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
        if (edit_->cursorPosition() == 0 && !edit_->hasSelectedText()) direction = 0;
        break;
    case Qt::Key_Right:
        if (edit_->cursorPosition() == edit_->text().size() && !edit_->hasSelectedText()) direction = 1;
        break;
    default: break;
    }
    if (direction < 0 && !stay) return;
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
            if (f->reason() != Qt::PopupFocusReason && f->reason() != Qt::ActiveWindowFocusReason) ExitEdit();
        }
    } else if (watched == combo_) {
        if (e->type() == QEvent::FocusIn && comboOpen_) {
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
    const int row = idx.isValid() ? idx.row() + 1 : -1;
    const bool onData = idx.isValid() && dataRows_ > 0;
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
    curCol_ = col;
    curRow_ = row;
    SyncPlatformCell();
}

void QzGrid::mouseMoveEvent(QMouseEvent* e) {
    if (comboOpen_) return;
    QTableView::mouseMoveEvent(e);
}

void QzGrid::wheelEvent(QWheelEvent* e) {
    if (edit_->hasFocus() || combo_->hasFocus()) return;
    QTableView::wheelEvent(e);
    const bool down = e->angleDelta().y() < 0;
    if (dataRows_ == 0) return;
    if (down && curRow_ >= dataRows_) return;
    if (!down && curRow_ <= 1) return;
    SetFValue(curCol_, curRow_);
    const int old = curRow_;
    curRow_ += down ? 1 : -1;
    RowChanged(old, curRow_);
    viewport()->update();
}

// The painting of the grid: the images of the cell kinds, the data cells,
// the row-marker column and the column headers.
#include "controls/QzGrid.h"

#include <QPainter>
#include <QPixmap>

#include "controls/QzGridValues.h"

using namespace qzgrid;

namespace {
// Builds an opaque QColor from the red, green and blue parts that GetRValue, GetGValue and
// GetBValue read out of the TColor.
QColor ToQ(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Starts from the base font, so anything cCarFont does not set keeps the base value. A size of 0
// or less keeps the base point size. Each style flag is tested on its own, so bold and italic can
// both be set.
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

// Gives only the horizontal part; callers add Qt::AlignVCenter. Any value other than taCenter or
// taRight, including an unknown one, gives left.
Qt::Alignment Align(int a) {
    switch (a) {
    case taCenter: return Qt::AlignHCenter;
    case taRight: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// Image 1 is an empty 16x16 box and image 2 the same box with a tick. Image 3 is a 15x14 framed
// downward triangle, and image 4 is a 14x13 frame with three short dots. Antialiasing is off so
// the one-pixel lines land on whole pixels.
QPixmap MakeBitmap(int which) {
    QPixmap pm(which <= 2 ? QSize(16, 16) : which == 3 ? QSize(15, 14) : QSize(14, 13));
    pm.fill(QColor(240, 240, 240));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (which <= 2) {
        p.fillRect(1, 1, 13, 13, Qt::white);
        p.setPen(QColor(128, 128, 128));
        // A stroked rectangle covers its size plus the pen width, so this outline spans pixels 1
        // to 14 and leaves a one-pixel border of the grey fill.
        p.drawRect(1, 1, 13, 13);
        if (which == 2) {
            QPen pen(Qt::black, 2);
            p.setPen(pen);
            p.drawLine(4, 8, 7, 11);
            p.drawLine(7, 11, 12, 4);
        }
    } else if (which == 3) {
        p.setPen(QColor(160, 160, 160));
        // The outline covers pixels 0 to 14 by 0 to 13, which is exactly the edge of the 15x14
        // image; the frame of image 4 works the same way.
        p.drawRect(0, 0, 14, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const QPoint tri[3] = {QPoint(4, 5), QPoint(11, 5), QPoint(7, 9)};
        p.drawPolygon(tri, 3);
    } else {
        p.setPen(QColor(160, 160, 160));
        p.drawRect(0, 0, 13, 12);
        p.setPen(Qt::black);
        // The comma draws two points for each x, giving dots at pixels 3-4, 6-7 and 9-10 of row 8.
        for (int x : {3, 6, 9}) p.drawPoint(x, 8), p.drawPoint(x + 1, 8);
    }
    return pm;
}
} // namespace

// The four images are built on the first call and then shared for the life of the program. The
// argument is clamped, so 0 gives image 1 and 7 gives image 4.
const QPixmap& QzGrid::Bitmap(int which) {
    static QPixmap maps[4] = {MakeBitmap(1), MakeBitmap(2), MakeBitmap(3), MakeBitmap(4)};
    return maps[std::clamp(which, 1, 4) - 1];
}

// ---- painting ---------------------------------------------------------------

void QzGrid::DrawCell(QPainter& p, int col, int row, const QRect& rect) {
    // Rows below 1 are not drawn here.
    if (row < 1) return;
    // Column 0 is the row marker: button colour, plus a black dot on the current row when there is
    // data. The dot's radius is a quarter of the row height, so a 20-pixel row gives radius 5.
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
    // The handler runs before the content is drawn, and it also runs when there are no data rows.
    if (OnDrawCell) OnDrawCell(this, col, row, rect, 0);
    // With no data rows, a visible column gets only its background, because empty makes
    // DrawCellContent stop after the fill. It gets no focus mark either.
    if (dataRows_ == 0) {
        DrawCellContent(p, col, QVariant(), rect, true);
        return;
    }
    QVariant v = LoadValue(col, row);
    // For these kinds the stored value is a zero-based item index. The text is found by asking for
    // the item count, then loading items 1..count until item i-1 matches. For example, value 2
    // stops at i = 3. With no handlers, or an index outside the list, the text stays invalid.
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
        // The single space is not an empty string, so DrawCellContent goes past its early return
        // and still draws the arrow image.
        DrawCellContent(p, col, text.isValid() ? text : QVariant(QString(" ")), rect, false);
    } else {
        DrawCellContent(p, col, v, rect, false);
    }
    // The dotted mark is inset one pixel on every side. It is drawn only while the grid has focus
    // and EditOpen() is false.
    if (col == curCol_ && row == curRow_ && hasFocus() && !EditOpen()) {
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect.adjusted(1, 1, -2, -2));
    }
}

void QzGrid::DrawCellContent(QPainter& p, int col, const QVariant& value, const QRect& rect, bool empty) {
    const TQzGridColumn& c = Column(col);
    if (!c.visible) return;
    // The background is always painted first. A set cellColour takes precedence over the column
    // background.
    p.fillRect(rect, ToQ(c.cellColour ? *c.cellColour : c.background));
    // An empty cell, an invalid value or an empty string leaves only the background.
    if (empty || !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty())) return;
    // The text colour is picked in this order: textColour, then the text font's colour when a font
    // name is set, then fontColour when it is not kNoColor.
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
        // Only edit cells format their value through ConvertDataToGrid; the other kinds draw
        // toString().
        p.drawText(r, Align(c.textAlign) | Qt::AlignVCenter, ConvertDataToGrid(col, value));
        break;
    }
    case ctCheck: {
        // Any non-zero value shows the ticked box. The 16x16 image is placed 8 pixels up and left
        // of the centre.
        const QPixmap& pm = Bitmap(value.toInt() != 0 ? 2 : 1);
        p.drawPixmap(rect.center().x() - 8, rect.center().y() - 8, pm);
        break;
    }
    case ctCombo:
    case ctPopup: {
        // 22 pixels on the right are kept for the arrow. The arrow is 14 pixels high, so top + h/2
        // - 7 centres it. For example, top 40 and height 20 give y 43.
        QRect r = rect.adjusted(5, 0, -22, 0);
        p.drawText(r, Align(c.textAlign) | Qt::AlignVCenter, value.toString());
        p.drawPixmap(rect.right() - 20, rect.top() + h / 2 - 7, Bitmap(3));
        break;
    }
    case ctButton: {
        QRect r = rect.adjusted(5, 0, -16, 0);
        // Button cells always align left and ignore textAlign.
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, value.toString());
        p.drawPixmap(rect.right() - 14, rect.top() + h / 2 - 7, Bitmap(4));
        break;
    }
    // Other kinds show only the background.
    default: break;
    }
}

void QzGrid::DrawHeader(QPainter& p, int col, const QRect& rect) {
    if (!ValidCol(col)) return;
    const TQzGridColumn& c = Column(col);
    if (!c.visible) return;
    // Headers take textColour or, when a header font name is set, that font's colour. fontColour
    // is not applied here.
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
    // The clip keeps long header text inside its own cell.
    p.setClipRect(rect);
    // The text is the header followed by the label of the column's unit.
    p.drawText(r, Align(c.headerAlign) | Qt::AlignVCenter,
               Q(c.header + UnitLabel(static_cast<TipoUnita>(c.unit))));
}

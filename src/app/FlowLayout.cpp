/*
 * Places the toolbar items in rows, left to right, and wraps onto a new row when the next item
 * would pass the right edge. The layout holds the items' pointers, and the destructor deletes any
 * items still in it. Disponi does the placing for setGeometry and only measures for
 * heightForWidth, so the height reported for a width matches the rows actually laid out.
 */
#include "app/FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), spacing_(spacing) {
    setContentsMargins(2, 2, 2, 2);
}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    // The minimum is the largest single item plus the margins, because any item can end up alone
    // on its own row.
    for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Disponi(rect, true);
}

int FlowLayout::Disponi(const QRect& rect, bool applica) const {
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = area.x();
    int y = area.y();
    int altezzaRiga = 0;
    for (QLayoutItem* item : items_) {
        if (item->widget() && item->widget()->isHidden()) continue;
        const QSize s = item->sizeHint();
        // A row breaks only when it already holds an item. An item wider than the area therefore
        // takes a row of its own instead of leaving an empty row behind. Hidden widgets take no
        // place at all.
        if (x + s.width() > area.right() + 1 && altezzaRiga > 0) {
            x = area.x();
            y += altezzaRiga + spacing_;
            altezzaRiga = 0;
        }
        if (applica) item->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + spacing_;
        altezzaRiga = std::max(altezzaRiga, s.height());
    }
    // The height runs from the rect's top, top margin included, down to the last row plus the
    // bottom margin.
    return y + altezzaRiga - rect.y() + m.bottom();
}

/*
 * A captioned frame of radio buttons laid out column by column. The button ids in the QButtonGroup
 * equal the item indices, so ItemIndex returns the index, or -1 when nothing is checked.
 */
#include "app/GruppoOpzioni.h"

#include <QGridLayout>
#include <QRadioButton>

GruppoOpzioni::GruppoOpzioni(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setVerticalSpacing(1);
    if (columns < 1) columns = 1;
    // Rows are rounded up. Example: 5 items in 2 columns give 3 rows, so items 0-2 fill column 0
    // and items 3-4 fill column 1. With no items the loop never divides by rows.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        group_.addButton(b, i);
        layout->addWidget(b, i % rows, i / rows);
        buttons_.push_back(b);
    }
    // Only the newly checked button's toggle calls OnClick, so it runs once per change,
    // SetItemIndex included.
    connect(&group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked && OnClick) OnClick();
    });
}

QRadioButton* GruppoOpzioni::Button(int i) const {
    return i >= 0 && i < Count() ? buttons_[static_cast<size_t>(i)] : nullptr;
}

void GruppoOpzioni::SetItemIndex(int index) {
    if (QRadioButton* b = Button(index)) b->setChecked(true);
}

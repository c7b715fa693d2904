/*
 * A QGroupBox of radio buttons in an exclusive QButtonGroup, each button's id being its position.
 * The selected index is kept in itemIndex_ apart from the buttons. Every change, from a user
 * toggle or from SetItemIndex, ends in Click, which writes the bound variable as index plus
 * InitItem, sends the control message and calls OnClick. selecting_ keeps a change made by code
 * from notifying twice.
 */
#include "controls/RadioG.h"

#include <QRadioButton>
#include <QVBoxLayout>

TRadioG::TRadioG(QWidget* parent) : TRadioG(QString(), parent) {}

TRadioG::TRadioG(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    layout_ = new QVBoxLayout(this);
    group_.setExclusive(true);
    // idToggled fires for the button being unchecked too. Only a newly checked id that differs
    // from the stored one counts.
    connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked || selecting_ || id == itemIndex_) return;
        itemIndex_ = id;
        Click();
    });
}

void TRadioG::SetItems(const QStringList& items) {
    for (QRadioButton* b : buttons_) {
        group_.removeButton(b);
        delete b;
    }
    buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        group_.addButton(b, i);
        layout_->addWidget(b);
        buttons_.push_back(b);
    }
    // The index is reset without calling Click, so the bound variable is not written.
    itemIndex_ = -1;
}

QRadioButton* TRadioG::Button(int i) const {
    return i >= 0 && i < Count() ? buttons_[static_cast<size_t>(i)] : nullptr;
}

void TRadioG::SetItemIndex(int index) {
    // For example, with 3 items an index of 5 becomes 2. With no items, every index becomes -1.
    if (index < -1) index = -1;
    if (index >= Count()) index = Count() - 1;
    if (index == itemIndex_) return;
    selecting_ = true;
    if (index >= 0) {
        buttons_[static_cast<size_t>(index)]->setChecked(true);
    } else {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is turned off
        // for the clearing.
        group_.setExclusive(false);
        for (QRadioButton* b : buttons_) b->setChecked(false);
        group_.setExclusive(true);
    }
    selecting_ = false;
    itemIndex_ = index;
    Click();
}

void TRadioG::SetVar(int32_t* var, int target) {
    var_ = var;
    if (var) SetItemIndex(*var - InitItem);
    target_ = target;
}

// The variable is written and the message sent only when a variable is bound; OnClick is called in
// every case.
void TRadioG::Click() {
    if (var_) {
        *var_ = itemIndex_ + InitItem;
        SendControlMessage(this, tipomsg, 0, target_);
    }
    if (OnClick) OnClick(this);
}

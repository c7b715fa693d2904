/*
 * Binds a drop-down to an int32 index: a choice by the user writes the index, sends the control
 * message and then calls OnChange.
 */
#include "controls/QzCombo.h"

TQzCombo::TQzCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    resize(120, sizeHint().height());
    connect(this, &QComboBox::activated, this, [this](int) { Change(); });
}

void TQzCombo::SetVar(int32_t* var, int target) {
    var_ = var;
    int i = var ? *var : -1;
    // A null pointer or an index outside the items clears the selection.
    setCurrentIndex(i >= 0 && i < count() ? i : -1);
    target_ = target;
}

void TQzCombo::Change() {
    if (var_) {
        *var_ = currentIndex();
        SendControlMessage(this, tipomsg, 0, target_);
    }
    if (OnChange) OnChange(this);
}

/*
 * A check box that mirrors its state into a bound variable. Show reads the variable into the box.
 * Every toggle goes to Click, which writes the state back in the form Itype selects and sends the
 * data-changed message.
 */
#include "controls/QzCheck.h"

TQzCheck::TQzCheck(QWidget* parent) : TQzCheck(QString(), parent) {}

TQzCheck::TQzCheck(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    resize(70, 20);
    // toggled fires for changes made by code too, so setChecked in Show also reaches Click.
    connect(this, &QCheckBox::toggled, this, [this](bool) { Click(); });
}

void TQzCheck::Show(void* var, int target) {
    bool ticked = false;
    // A null variable shows the box unticked.
    if (var) {
        switch (Itype) {
        case T_INT: ticked = *static_cast<int32_t*>(var) != 0; break;
        case T_BOOL: ticked = *static_cast<uint8_t*>(var) != 0; break;
        case T_BIT:
            ticked = IBit >= 0 && IBit < 32 && ((static_cast<uint32_t>(*static_cast<int32_t*>(var)) >> IBit) & 1u);
            break;
        }
    }
    setChecked(ticked);  // notifies with the previous binding when the state changes
    var_ = var;
    target_ = target;
}

void TQzCheck::SetVar(int32_t* var, int target) {
    // An int binding after a byte binding falls back to T_INT, while T_BIT is kept, so the int is
    // then read as a bit field.
    if (Itype == T_BOOL) Itype = T_INT;
    Show(var, target);
}

void TQzCheck::SetVar(uint8_t* var, int target) {
    Itype = T_BOOL;
    Show(var, target);
}

void TQzCheck::SetVarBit(int32_t* var, int bit, int target) {
    Itype = T_BIT;
    IBit = bit;
    Show(var, target);
}

void TQzCheck::Click() {
    if (var_) {
        const bool ticked = isChecked();
        switch (Itype) {
        case T_INT: *static_cast<int32_t*>(var_) = ticked ? 1 : 0; break;
        case T_BOOL: *static_cast<uint8_t*>(var_) = ticked ? 1 : 0; break;
        case T_BIT:
            // Bits outside 0 to 31 leave the variable untouched, because shifting 1u by 32 or more
            // is undefined.
            if (IBit >= 0 && IBit < 32) {
                auto* v = static_cast<int32_t*>(var_);
                uint32_t bits = static_cast<uint32_t>(*v);
                // Bits 0b0100 with IBit 1 ticked give 0b0110; with IBit 2 unticked they give 0.
                bits = ticked ? (bits | (1u << IBit)) : (bits & ~(1u << IBit));
                *v = static_cast<int32_t>(bits);
            }
            break;
        }
        SendControlMessage(this, tipomsg, 0, target_);
    }
    // OnClick runs even when no variable is bound.
    if (OnClick) OnClick(this);
}

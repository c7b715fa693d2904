#pragma once
// TQzCheck: a check box bound to an int32 (0/1), a byte (0/1) or one bit of an
// int32. Every change of its state, by the user or by code, writes the bound
// variable at once and sends the data-changed message with its tipomsg bits.
#include <QCheckBox>
#include <cstdint>
#include <functional>

#include "platform/DataChangedEvent.h"

enum TipoIng : int { T_INT = 0, T_BOOL = 1, T_BIT = 2 };

class TQzCheck : public QCheckBox {
    Q_OBJECT
public:
    explicit TQzCheck(QWidget* parent = nullptr);
    TQzCheck(const QString& text, QWidget* parent = nullptr);

    // Shows the variable (T_INT or T_BOOL as Itype says, T_BIT bit IBit), then
    // keeps the pointer and the target (1 main window, 0 the containing window).
    void SetVar(int32_t* var, int target = 0);
    void SetVar(uint8_t* var, int target = 0);
    void SetVarBit(int32_t* var, int bit, int target = 0);

    TipoIng Itype = T_INT;
    int32_t IBit = -1;
    TipoMsg tipomsg = 0;
    std::function<void(TQzCheck*)> OnClick;

    // The notification of a change of state (also raised by code changes).
    void Click();

private:
    void Show(void* var, int target);
    void* var_ = nullptr;
    int target_ = 0;
};

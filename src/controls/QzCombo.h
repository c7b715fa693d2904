#pragma once
// TQzCombo: a drop-down list (choice only) bound to an int32 item index. A
// choice of the user writes the index and sends the data-changed message with
// its tipomsg bits; selecting by code never notifies.
#include <QComboBox>
#include <cstdint>
#include <functional>

#include "platform/DataChangedEvent.h"

class TQzCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TQzCombo(QWidget* parent = nullptr);

    // Keeps the pointer, selects item *var (0-based; none when outside the
    // items), keeps the target.
    void SetVar(int32_t* var, int target = 0);

    TipoMsg tipomsg = 0;
    std::function<void(TQzCombo*)> OnChange;

    // The notification of a choice of the user.
    void Change();

private:
    int32_t* var_ = nullptr;
    int target_ = 0;
};

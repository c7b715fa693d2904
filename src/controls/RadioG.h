#pragma once
// TRadioG: a radio group bound to an int32; value = item index + InitItem.
// A change of the selected item, by the user or by code, writes the variable
// and sends the data-changed message with its tipomsg bits.
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "platform/DataChangedEvent.h"

class QVBoxLayout;
class QRadioButton;

class TRadioG : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioG(QWidget* parent = nullptr);
    TRadioG(const QString& caption, QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    int Count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* Button(int i) const;
    int ItemIndex() const { return itemIndex_; }
    // Selects an item (clamped to -1 .. count - 1); a change notifies.
    void SetItemIndex(int index);

    // Keeps the pointer, selects item *var - InitItem, then keeps the target.
    void SetVar(int32_t* var, int target = 0);
    void SetInitItem(int value) { InitItem = value; }

    int32_t InitItem = 0;
    TipoMsg tipomsg = 0;
    std::function<void(TRadioG*)> OnClick;

    void Click();

private:
    QButtonGroup group_;
    std::vector<QRadioButton*> buttons_;
    QVBoxLayout* layout_ = nullptr;
    int itemIndex_ = -1;
    bool selecting_ = false;
    int32_t* var_ = nullptr;
    int target_ = 0;
};

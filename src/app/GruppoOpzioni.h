#pragma once
// A plain radio group (not bound to any variable): a frame with a caption,
// its items in one or more columns, one selected item.
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <vector>

class QRadioButton;

class GruppoOpzioni : public QGroupBox {
    Q_OBJECT
public:
    GruppoOpzioni(const QString& caption, const QStringList& items, int columns, QWidget* parent = nullptr);

    int Count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* Button(int i) const;
    int ItemIndex() const { return group_.checkedId(); }
    // Selects an item; OnClick follows when the selection changed.
    void SetItemIndex(int index);

    std::function<void()> OnClick;

private:
    QButtonGroup group_;
    std::vector<QRadioButton*> buttons_;
};

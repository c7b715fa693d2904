/*
 * Chooses between an installed dialog service and the desktop's Qt dialogs, which CommonDialogs
 * falls back to whenever no service is installed. SetCommonDialogServices swaps the installed
 * pointer and returns the previous one for restoring.
 */
#include "platform/CommonDialogs.h"

#include <QColorDialog>
#include <QFileDialog>

namespace {
class DesktopDialogs : public CommonDialogServices {
public:
    std::string OpenFileName(QWidget* owner, const std::string& title, const std::string& filter) override {
        return QFileDialog::getOpenFileName(owner, QString::fromStdString(title), QString(),
                                            QString::fromStdString(filter))
            .toStdString();
    }
    bool ChooseColor(QWidget* owner, TColor initial, TColor& chosen) override {
        QColor c = QColorDialog::getColor(QColor(GetRValue(initial), GetGValue(initial), GetBValue(initial)), owner);
        // An invalid colour means the dialog was cancelled; chosen stays untouched.
        if (!c.isValid()) return false;
        chosen = RGB(c.red(), c.green(), c.blue());
        return true;
    }
};

CommonDialogServices*& Current() {
    static CommonDialogServices* current = nullptr;
    return current;
}
}  // namespace

CommonDialogServices& CommonDialogs() {
    static DesktopDialogs desktop;
    // The desktop dialogs are a function static, so they exist once, and an installed service
    // always wins over them.
    return Current() ? *Current() : desktop;
}

CommonDialogServices* SetCommonDialogServices(CommonDialogServices* services) {
    CommonDialogServices* previous = Current();
    Current() = services;
    return previous;
}

#pragma once
// The common dialogs of the desktop (choosing a file to open, choosing a
// colour) behind one service, so that tests can answer them without a modal
// window. The desktop's dialogs are used when no service is installed.
#include <string>

#include "core/DrawDevice.h"

class QWidget;

class CommonDialogServices {
public:
    virtual ~CommonDialogServices() = default;
    // The file chosen to open, empty when the dialog was cancelled. filter in
    // the form "File testo (*.txt)".
    virtual std::string OpenFileName(QWidget* owner, const std::string& title, const std::string& filter) = 0;
    // A colour (0x00BBGGRR) chosen starting from `initial`; false when cancelled.
    virtual bool ChooseColor(QWidget* owner, TColor initial, TColor& chosen) = 0;
};

// The current services (never null).
CommonDialogServices& CommonDialogs();
// Installs services (null restores the desktop ones); returns the previous.
CommonDialogServices* SetCommonDialogServices(CommonDialogServices* services);

// Shorthands.
inline std::string ApriFileDialogo(QWidget* owner, const std::string& title, const std::string& filter) {
    return CommonDialogs().OpenFileName(owner, title, filter);
}
inline bool ScegliColore(QWidget* owner, TColor initial, TColor& chosen) {
    return CommonDialogs().ChooseColor(owner, initial, chosen);
}

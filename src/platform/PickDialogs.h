#pragma once
// The colour and font pickers of the program. Windows ask through these
// functions; the desktop dialogs answer in the running program, a test
// installs its own answers (no test may wait on a modal window).
#include "core/DrawDevice.h"
#include "platform/QzFont.h"

class QWidget;

class PickDialogs {
public:
    virtual ~PickDialogs() = default;
    // Starts from colour; true (and colour set) when the user confirmed.
    virtual bool PickColour(QWidget* parent, TColor& colour) = 0;
    // Starts from font (face, size, style, colour); true (and font set, its
    // escapement kept) when the user confirmed.
    virtual bool PickFont(QWidget* parent, QzFont& font) = 0;
};

// Installs pickers (null restores the desktop ones); returns the previous.
PickDialogs* SetPickDialogs(PickDialogs* pickers);

bool ScegliColore(TColor& colour, QWidget* parent = nullptr);
bool ScegliFont(QzFont& font, QWidget* parent = nullptr);

/*
 * Routes colour and font choice through a replaceable PickDialogs object: the wrappers at the end
 * ask whatever SetPickDialogs installed, or one static set of Qt desktop dialogs when nothing is.
 * Each picker turns the program's colour or font into the Qt type, runs the modal dialog, and
 * writes back only when the user confirms.
 */
#include "platform/PickDialogs.h"

#include <QColorDialog>
#include <QFontDialog>

namespace {
class DesktopPickers : public PickDialogs {
public:
    bool PickColour(QWidget* parent, TColor& colour) override {
        // TColor is split into red, green and blue; an invalid colour from the dialog means
        // cancelled, leaving colour untouched.
        const QColor initial(GetRValue(colour), GetGValue(colour), GetBValue(colour));
        const QColor chosen = QColorDialog::getColor(initial, parent, "Colore");
        if (!chosen.isValid()) return false;
        colour = RGB(chosen.red(), chosen.green(), chosen.blue());
        return true;
    }
    bool PickFont(QWidget* parent, QzFont& font) override {
        QFont initial(QString::fromStdString(font.name));
        // A size of 0 or less starts the dialog at 8 points; a chosen font without a point size is
        // also stored as 8.
        initial.setPointSize(font.Size() > 0 ? font.Size() : 8);
        initial.setBold(font.style & fsBold);
        initial.setItalic(font.style & fsItalic);
        initial.setUnderline(font.style & fsUnderline);
        initial.setStrikeOut(font.style & fsStrikeOut);
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, initial, parent, "Caratteri");
        if (!ok) return false;
        font.name = chosen.family().toStdString();
        font.SetSize(chosen.pointSize() > 0 ? chosen.pointSize() : 8);
        font.style = (chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0) |
                     (chosen.underline() ? fsUnderline : 0) | (chosen.strikeOut() ? fsStrikeOut : 0);
        return true;
    }
};

DesktopPickers& Desktop() {
    static DesktopPickers pickers;
    return pickers;
}
PickDialogs* gPickers = nullptr;
PickDialogs& Current() { return gPickers ? *gPickers : Desktop(); }
}  // namespace

PickDialogs* SetPickDialogs(PickDialogs* pickers) {
    PickDialogs* previous = gPickers;
    gPickers = pickers;
    return previous;
}

bool ScegliColore(TColor& colour, QWidget* parent) { return Current().PickColour(parent, colour); }
bool ScegliFont(QzFont& font, QWidget* parent) { return Current().PickFont(parent, font); }

#pragma once
// "Unità di misura": the display unit of each of the eight base quantities,
// one bound radio group each on three pages. A click writes the choice into
// DisplayUnitIndex at once; the command that runs the dialog keeps a copy and
// puts it back on "Annulla".
#include <QDialog>
#include <array>

#include "core/Units.h"

class QPushButton;
class QTabWidget;
class TRadioG;

class TfrmUmisura : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUmisura(QWidget* owner = nullptr, DisplayUnitArray& unita = DisplayUnitIndex);

    QTabWidget* PageControl1 = nullptr;
    TRadioG *RgL1 = nullptr, *RgL2 = nullptr, *RgL3 = nullptr;
    TRadioG *RgF1 = nullptr, *RgF2 = nullptr, *RgAng = nullptr;
    TRadioG *RgP1 = nullptr, *RgP2 = nullptr;
    QPushButton* Button1 = nullptr;  // "Accetta"
    QPushButton* Button2 = nullptr;  // "Annulla"
    QPushButton* Button3 = nullptr;  // "Help"

    // The group bound to a position of the choices.
    TRadioG* Gruppo(DisplayUnitPos pos) const { return gruppi_[static_cast<size_t>(pos)]; }

private:
    std::array<TRadioG*, DU_COUNT> gruppi_{};
};

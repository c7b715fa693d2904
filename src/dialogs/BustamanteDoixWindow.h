#pragma once
// TfrmCalcoloBD, "Metodo di Bustamante e Doix": picks the Bustamante-Doix
// soil type and the injection type of a pile soil, sets the lateral
// expansion coefficient alpha and computes the skin friction fs from the
// three limit pressures. It edits the soil record in place; "Chiudi" closes
// it with OK, the close box counts as Annulla.
#include "dialogs/DialogBase.h"
#include "model/Soil.h"

class TQzCombo;
class TRadioG;

// A skin friction the calculator computed, before it goes into the soil
// field `campo` (fs,k, fs,min or fs,med) of the column named `colonna`: true
// when the soil window takes it; else the window's range message is shown.
bool FsBDAmmessa(double fs, const CampoLimitato& campo, const char* colonna);

class TfrmCalcoloBD : public TDialogoModale {
    Q_OBJECT
public:
    TfrmCalcoloBD(QWidget* owner, TERRENOBASE* t);

    TQzCombo* QzCombo1 = nullptr;  // "---" and the 13 types
    TRadioG* RadioGroup1 = nullptr;
    TQzEdit* edAlpha = nullptr;
    TQzEdit *edPlimK = nullptr, *edPlimMin = nullptr, *edPlimMed = nullptr;
    TQzEdit *edFsK = nullptr, *edFsMin = nullptr, *edFsMed = nullptr;
    QPushButton* btCalcola = nullptr;  // "Calcola fs"
    QPushButton* btChiudi = nullptr;   // "Chiudi"

    // A change of the soil type or of the injection type.
    void QzCombo1Change();
    void btCalcolaClick();

protected:
    void done(int r) override;

private:
    void MostraValori();
    TERRENOBASE* t_;
    int32_t indiceTipo_ = 0;  // combo item: type + 1
    int32_t iniezione_ = -1;
};

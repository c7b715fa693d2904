#pragma once
// TfrmOpzSisma, "Opzioni sisma": the seismic data of the project, with the
// NTC amplification and reduction coefficients derived from ag, F0, Tc* and
// the subsoil and topographic categories, and the import of ag, F0 and Tc*
// from the exchange file of the seismic-parameter tool.
#include <string>

#include "dialogs/DialogBase.h"

class QLabel;
class QGroupBox;
class TQzCombo;
struct Progetto;
struct DATISISMA;

// Cc and Tc of the record's subsoil category and Tc*; a Tc* that is not
// positive gives Cc 1.0 and Tc 0.
void CalcolaCcTc(DATISISMA& s);
// The reduction coefficient beta_s of the NTC table for ag (m/s2) and the
// subsoil category.
double BetasNormativa(double ag, int categoria);
// ST of a topographic category (T1 1.0, T2 1.2, T3 1.2, T4 1.4).
double CoeffTopografico(int categoria);

class TfrmOpzSisma : public TDialogoModale {
    Q_OBJECT
public:
    // cartella: the project folder, where Korbat.bin is read.
    TfrmOpzSisma(QWidget* owner, Progetto& p, std::string cartella);

    QGroupBox *gbDM96 = nullptr, *gbNTC = nullptr;
    TQzEdit *edKhDM = nullptr, *edVH96 = nullptr;
    TQzEdit* QzEdit26 = nullptr;  // ag
    TQzEdit* QzEdit31 = nullptr;  // F0
    TQzEdit* edTcStar = nullptr;
    TQzCombo* QzCombo2 = nullptr; // subsoil category
    TQzEdit* QzEdit3 = nullptr;   // Ss
    TQzCombo* QzCombo1 = nullptr; // topographic category
    TQzEdit* QzEdit30 = nullptr;  // ST
    TQzEdit* QzEdit2 = nullptr;   // beta_s
    TQzEdit* edVH = nullptr;
    QLabel *lbAg = nullptr, *lbKh = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

    void Button1Click();  // "&C"
    void Button2Click();  // import
    void Button3Click();  // site details

protected:
    bool ChiusuraConsentita() override;
    void done(int r) override;

private:
    void CalcolaSs();
    void ScriviKh();
    void ScriviAg();
    void AggiornaNormativa();
    void CcTc();

    Progetto& p_;
    DATISISMA& s_;
    std::string cartella_;
    double agApertura_ = 0;
};

// The command "Impostazione sisma": the dialog under a copy of the seismic
// record; a change is announced with every bit.
EsitoDialogo ComandoSisma(QWidget* owner, Progetto& p);

#pragma once
// The analysis options of the pile foundation: TfrmOpzPalo ("Opzioni
// fondazioni profonde") and its three sub-dialogs TfrmPressVert ("Andamento
// pressione verticale"), TfrmPressLimite ("Definizione pressione limite") and
// TfrmSpecifichePLPalo ("Pressione limite da strato").
#include <cstdint>

#include "core/DrawDevice.h"
#include "dialogs/DialogBase.h"

class QLabel;
class QTabWidget;
class TQzCheck;
class TRadioG;
class QzGrid;
struct Progetto;

class TfrmPressVert : public TDialogoModale {
    Q_OBJECT
public:
    TfrmPressVert(QWidget* owner, Progetto& p);
    TRadioG* rgLegge = nullptr;
    TQzEdit* edZc = nullptr;
    TQzCheck* chkLaterale = nullptr;
    void Abilita();

private:
    Progetto& p_;
};

class TfrmPressLimite : public TDialogoModale {
    Q_OBJECT
public:
    TfrmPressLimite(QWidget* owner, Progetto& p);
    TRadioG* rgLegge = nullptr;
    TQzEdit *edPl = nullptr, *edA = nullptr, *edB = nullptr, *edN = nullptr, *edMp = nullptr, *edMcu = nullptr;
    void Abilita();

private:
    Progetto& p_;
};

class TfrmSpecifichePLPalo : public TDialogoModale {
    Q_OBJECT
public:
    TfrmSpecifichePLPalo(QWidget* owner, Progetto& p);
    QzGrid* QzGrid6 = nullptr;
    // Whether column `col` (4..9) is a parameter of law `legge`.
    static bool ColonnaUsata(int legge, int col);

private:
    Progetto& p_;
    TColor colore_ = 0;
};

class TfrmOpzPalo : public TDialogoModale {
    Q_OBJECT
public:
    TfrmOpzPalo(QWidget* owner, Progetto& p);

    TRadioG* RadioG7 = nullptr;  // analysis type
    QTabWidget* PageControl1 = nullptr;
    // "Portanza verticale".
    TRadioG *rgAliquote = nullptr, *rgMetodo = nullptr, *rgTipologia = nullptr;
    TQzEdit* edPercentualePunta = nullptr;
    TQzCheck* chkCorrezioneAttrito = nullptr;
    QLabel* lbPressioneVerticale = nullptr;
    QPushButton* Button2 = nullptr;  // vertical pressure "Definisci >>"
    TQzEdit* edPressionePC = nullptr;
    TQzCheck* chkPesoProprio = nullptr;
    // "Portanza trasversale".
    TRadioG* rgWinkler = nullptr;
    TQzEdit *edKh = nullptr, *edA = nullptr, *edB = nullptr, *edN = nullptr;
    TQzCheck* chkSpostamentoLimite = nullptr;
    TQzEdit* edWlim = nullptr;
    TRadioG* rgPressioneLimite = nullptr;
    QPushButton* Button1 = nullptr;  // limit pressure "Definisci >>"
    TQzCheck *chkElastico = nullptr, *chkXi = nullptr;
    TRadioG* rgVincolo = nullptr;
    // "Cedimenti".
    TQzEdit *edSpostLaterale = nullptr, *edSpostPunta = nullptr;

    void Abilita();
    void Button1Click();
    void Button2Click();

private:
    Progetto& p_;
};

// The command "Opzioni fondazione profonda": the dialog under the copies of
// the pile options, the pile type, the analysis type and the limit-pressure
// rows; a change is announced with every bit.
EsitoDialogo ComandoOpzioniPalo(QWidget* owner, Progetto& p);

#pragma once
// The pile material: TfrmMateriale ("Materiale": reinforced concrete,
// structural steel or a generic material) and TfrmDefAcciaio ("Definizione
// materiale acciaio": one row of a steel table).
#include <array>
#include <cstdint>

#include "dialogs/DialogBase.h"
#include "model/SteelTypes.h"

class QLabel;
class QTabWidget;
class TQzCombo;
class TRadioG;
struct Progetto;

// The concrete classes: name and cube strength Rck (kg/cm2).
struct ClasseCalcestruzzo {
    const char* nome;
    double rck;
};
extern const std::array<ClasseCalcestruzzo, 17> ClassiCalcestruzzo;

class TfrmDefAcciaio : public TDialogoModale {
    Q_OBJECT
public:
    // Edits `riga` (row `indice` of its table) in place.
    TfrmDefAcciaio(QWidget* owner, TIPOMETALLO* riga, int indice);
    TQzEdit *edNome = nullptr, *edAmmissibile = nullptr, *edSnervamento = nullptr, *edRottura = nullptr,
            *edMedia = nullptr;

protected:
    void done(int r) override;

private:
    TIPOMETALLO* riga_;
    std::string nome_;
    double media_ = 0;
};

class TfrmMateriale : public TDialogoModale {
    Q_OBJECT
public:
    TfrmMateriale(QWidget* owner, Progetto& p);

    enum Pagina { CA = 0, ACCIAIO = 1, GENERICO = 2 };

    TRadioG* RadioG1 = nullptr;   // kind 1 steel, 2 generic
    QTabWidget* PageControl1 = nullptr;
    QLabel* lbRck = nullptr;
    TQzCombo* QzCombo3 = nullptr; // concrete class
    TQzEdit *QzEdit7 = nullptr, *QzEdit14 = nullptr;  // Rck, fcm
    TQzEdit *edPeso = nullptr, *edE = nullptr, *edEfcm = nullptr, *edN = nullptr;
    QPushButton *btEPALI = nullptr, *Button6 = nullptr;
    TQzCombo* QzCombo2 = nullptr; // reinforcing steel
    QPushButton* Button3 = nullptr;
    TRadioG* RadioG2 = nullptr;   // failure diagram
    TQzCombo* QzCombo1 = nullptr; // structural steel
    QPushButton* Button4 = nullptr;
    TQzEdit *edPesoG = nullptr, *edEG = nullptr, *edSnervamentoG = nullptr, *edAmmissibileG = nullptr;

    // "Modifica" of the steel row selected in the combo of table `tabella`
    // (0 reinforcing steel, 1 structural steel).
    void ModificaAcciaio(int tabella);

protected:
    void done(int r) override;

private:
    void Moduli();
    void RiempiAcciai(TQzCombo* combo, int tabella);

    Progetto& p_;
    int32_t diagramma_ = 0;
};

// The command "Materiali fondazione profonda": both materials, the kind, the
// concrete class and the steel tables are copied; a change of a steel row is
// announced with every bit, a change of the materials or kind with 7.
EsitoDialogo ComandoMateriali(QWidget* owner, Progetto& p);

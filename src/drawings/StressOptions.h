#pragma once
// The option windows of the stress views and of the stratigraphy view:
// TfrmOpzBulboTens ("Opzioni Bulbo e Tensioni": depth and plan extents of the
// stress calculation, step and scale of the profiles, bulb grid and contour
// levels) and TfrmOpzioniProf ("Opzioni": what the stratigraphy view writes).
// Every control writes its field of the project as it is edited; the caller
// decides what to do with the result.
#include <QDialog>

struct Progetto;
class QPushButton;
class TQzCheck;
class TQzEdit;
class TRadioG;

class TfrmOpzBulboTens : public QDialog {
    Q_OBJECT
public:
    TfrmOpzBulboTens(QWidget* owner, Progetto& p);
    TRadioG* RadioG9;
    TQzEdit *QzEdit6, *QzEdit8, *QzEdit16, *QzEdit18, *QzEdit15, *QzEdit17, *QzEdit19, *QzEdit20, *QzEdit21;
    QPushButton *btAccetta, *btAnnulla, *btHelp;
    // The vertical extent edit of the rule chosen in RadioG9, the other off.
    void AbilitaEstensione();

protected:
    void done(int r) override;

private:
    Progetto& p_;
};

class TfrmOpzioniProf : public QDialog {
    Q_OBJECT
public:
    TfrmOpzioniProf(QWidget* owner, Progetto& p);
    TQzCheck *QzCheck1, *QzCheck2, *QzCheck3;
    TRadioG* RadioG1;
    QPushButton* btOk;
};

// Modal runs: 1 Accetta, 2 Annulla (or the close box).
int EseguiOpzBulboTens(QWidget* owner, Progetto& p);
void EseguiOpzioniProf(QWidget* owner, Progetto& p);

// Installs both windows in the graphics window's option commands.
void RegistraOpzioniTensioni();

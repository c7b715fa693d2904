#pragma once
// The windows of the page composer: its options (TfrmOpzImpaginatore), the
// drawing scale and spacing (TfrmScala) and the list of placed drawings
// (TfrmElencoDisegni, in ComposerList.h).
#include <QDialog>

class IMPAGINATORE;
class QLabel;
class QPushButton;
class TQzCheck;
class TQzEdit;
class TRadioG;

class TfrmOpzImpaginatore : public QDialog {
    Q_OBJECT
public:
    TfrmOpzImpaginatore(QWidget* owner, int helpContext, IMPAGINATORE& imp);
    TQzEdit *QzEdit1, *QzEdit2;
    TQzCheck *QzCheck2, *QzCheck3;
    TRadioG* RadioG1;
    QLabel* Label1;
    QPushButton *Button4, *btAccetta, *btAnnulla, *btHelp;

public slots:
    void Button4Click();

private:
    void AggiornaConteggio();
    IMPAGINATORE& imp_;
};

class TfrmScala : public QDialog {
    Q_OBJECT
public:
    TfrmScala(QWidget* owner, int english, int helpContext, IMPAGINATORE& imp);
    TQzEdit *QzEdit1, *QzEdit2, *QzEdit3;
    TQzCheck *QzCheck1, *QzCheck2;
    QPushButton *btAccetta, *btAnnulla, *btHelp;

private:
    IMPAGINATORE& imp_;
};

// Openers: the settings of the composer are put back on Annulla.
bool EseguiOpzImpaginatore(QWidget* owner, int helpContext, IMPAGINATORE& imp);
bool EseguiScala(QWidget* owner, int english, int helpContext, IMPAGINATORE& imp);

#pragma once
// TfrmDidascalia: the modal caption editor ("Didascalia"). The controls
// write straight into the caption; Annulla puts the caption back as it was.
// EditCaption and EditCaptionDialog run it on a caption of a list.
#include <QDialog>

#include "core/Lista.h"
#include "model/Caption.h"

class QLineEdit;
class QCheckBox;
class QPushButton;
class QToolButton;

class TfrmDidascalia : public QDialog {
    Q_OBJECT
public:
    // phaseFlag may be null: the phase check box is then hidden.
    TfrmDidascalia(QWidget* parent, int helpContext, int* phaseFlag, DIDASCALIA* caption);

    QLineEdit* edDidascalia;
    QLineEdit* QzEdit1;
    QToolButton* UpDownUp;
    QToolButton* UpDownDown;
    QCheckBox* QzCheck1;
    QPushButton* btnCharDida;
    QPushButton* btnAccetta;
    QPushButton* btnAnnulla;
    QPushButton* btnHelp;

public slots:
    // The rotation spinner: +5 or -5, back into -360..360 by one turn.
    void UpDown1ChangingEx(bool up);
    void btnCharDidaClick();

protected:
    void done(int r) override;

private:
    void ShowRotation();
    int helpContext_;
    int* phaseFlag_;
    DIDASCALIA* caption_;
    DIDASCALIA copy_;
    int phaseCopy_ = 0;
};

// Edits caption *index in the caption editor: 1 when accepted (an emptied
// caption is then deleted), 0 otherwise (the caption exactly as it was).
// *index becomes -1.
int EditCaption(Lista<DIDASCALIA>& list, int* index, int helpContext, int phase, int spare);
// Runs the caption editor on the caption; 1 Accetta, 2 Annulla.
int EditCaptionDialog(DIDASCALIA* d, int helpContext, int* phaseFlag, int spare);

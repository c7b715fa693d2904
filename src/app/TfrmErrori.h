#pragma once
// "Errori": the error list of the analysis, one line per entry in its colour,
// with a Help button on the selected entry's message. The window follows the
// list: RemoveErrore refreshes it, and closes it when the last entry goes.
#include <QDialog>

#include "controls/QzGrid.h"

class ElencoErrori;
class QPushButton;

class TfrmErrori : public QDialog {
    Q_OBJECT
public:
    // fixedHelp: the help context of the Help button, -1 for the selected
    // entry's code; showHelp: whether the button is shown.
    TfrmErrori(QWidget* owner, int fixedHelp, int showHelp, ElencoErrori& elenco);
    ~TfrmErrori() override;

    QzGrid* QzGrid1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Help"
    cCarFont font;                   // the grid's text font, coloured per row

    void AggiornaElenco();
    void QzGrid1CellLoaded(int col, int row, QVariant& value);
    // The help context the Help button opens now.
    int ContestoHelp() const;
    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ElencoErrori& elenco_;
    int fixedHelp_;
};

#pragma once
// TfrmOpzDiagrammi ("Opzioni Diagrammi"): the options of one design-chart
// view (grid lines, what is drawn, the grid colour and the three fonts of
// the chart), bound to the view's style record and written in place.
#include <QDialog>

#include "model/ChartViewOptions.h"

struct Progetto;
class cDiagrammaC;
class QPushButton;
class TQzCheck;
class TQzEdit;

class TfrmOpzDiagrammi : public QDialog {
    Q_OBJECT
public:
    TfrmOpzDiagrammi(QWidget* owner, OPZDIAGRAMMA* stile);

    TQzEdit *QzEdit1, *QzEdit2;  // "Npx", "Npy"
    TQzCheck *QzCheck1, *QzCheck2, *QzCheck3, *QzCheck4, *QzCheck5, *QzCheck6, *QzCheck7;
    QPushButton* Shape1;  // the grid colour; a click picks another
    QPushButton *btQuotatura, *btTitolo, *btEtichette;  // group "Font diagramma"
    QPushButton *btAccetta, *btAnnulla, *btHelp;

protected:
    void done(int r) override;

private:
    void MostraColore();
    void ScegliFont(LogFont* font, int32_t* colore);
    OPZDIAGRAMMA* stile_;
};

// The chart options of view `vista` (2-7) on its style record. Annulla puts
// the record back as it was; Accetta hands the whole record to the chart
// when one is given and rebuilds its fonts. True on Accetta. The style
// table is not saved with the project: no data-changed message is sent.
bool EseguiOpzioniDiagramma(QWidget* owner, Progetto& p, int vista, cDiagrammaC* diagramma);

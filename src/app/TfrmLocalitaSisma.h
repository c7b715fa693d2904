#pragma once
// "Dettagli": the seismic site imported from the seismic-parameter tool, as it
// was when the window was opened.
#include <QDialog>

class QLabel;
class cKorbata;

class TfrmLocalitaSisma : public QDialog {
    Q_OBJECT
public:
    TfrmLocalitaSisma(QWidget* owner, const cKorbata& sito);
    ~TfrmLocalitaSisma() override;

    QLabel *lbComune = nullptr, *lbProvincia = nullptr, *lbRegione = nullptr;
    QLabel *lbLatitudine = nullptr, *lbLongitudine = nullptr;
    QLabel *lbTipoOpera = nullptr, *lbClasseUso = nullptr;
    QLabel *lbVitaNominale = nullptr, *lbVitaRiferimento = nullptr;
};

// The open details window, null when closed.
extern TfrmLocalitaSisma* frmLocalitaSisma;

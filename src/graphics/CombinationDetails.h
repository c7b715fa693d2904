#pragma once
// TfrmDettagliCombinazione: the read-only details of one calculation
// combination ("Dettagli combinazione"): its type, the seismic action and
// each term with its factored coefficient. At most one is open.
#include <QWidget>

struct Progetto;
class QzGrid;

class TfrmDettagliCombinazione : public QWidget {
    Q_OBJECT
public:
    // x, y: screen point the window opens at; indice: the combination.
    TfrmDettagliCombinazione(QWidget* owner, Progetto& p, int x, int y, int indice);
    ~TfrmDettagliCombinazione() override;

    // Shows combination indice; an index outside the list changes nothing.
    void SetCombinazione(int indice);
    int Indice() const { return indice_; }
    // The factored coefficient of term `termine` of the shown combination.
    double CoefficienteFattorizzato(int termine) const;

    QzGrid* QzGrid1;
    QzGrid* QzGrid2;

private:
    Progetto& p_;
    int indice_ = -1;
};

extern TfrmDettagliCombinazione* frmDettagliCombinazione;

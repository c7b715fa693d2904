#pragma once
// TfrmPuntiTensione ("Punti Tensione"): the modeless list of the points of
// the stress profile of the current section, opened by "Elenco valori" in
// views 11-14 and kept on the graphics window's combination and section point.
#include <QWidget>

#include "core/Polygon.h"

class QzGrid;
class QCloseEvent;

class TfrmPuntiTensione : public QWidget {
public:
    TfrmPuntiTensione(QWidget* owner, int vista, const cPoligono& poligono);
    ~TfrmPuntiTensione() override;

    // Shows another profile: copies it, sets the rows, reloads the cells and
    // rewrites the titles.
    void SetPoligono(const cPoligono& poligono, int vista);

    QzGrid* QzGrid1;
    cPoligono poligono;
    int vista;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Titoli();
};

// The one open window (null when closed).
TfrmPuntiTensione*& FinestraPuntiTensione();

// Installs the window in the graphics window ("Elenco valori", refills after
// a combination, a section or a cursor change, closing with the window).
void RegistraPuntiTensione();

#pragma once
// TfrmVisValue: the small floating window of the stress views (11-16) that
// follows the mouse over the graphics window and shows the coordinates of the
// point under it and the stress there, read off the profiles the view drew
// (11-14) or computed at the point (bulb views 15, 16).
#include <QWidget>

#include "core/Point.h"
#include "core/Polygon.h"

struct Progetto;
class QFrame;
class QLabel;

class TfrmVisValue : public QWidget {
public:
    TfrmVisValue(Progetto& p, int vista, int combinazione, const cPoligono& indotto, const cPoligono& geostatico,
                 QWidget* owner = nullptr);
    ~TfrmVisValue() override;

    // Re-targets the window: view, combination, mouse point (world metres:
    // abscissa along the section, elevation) and the two profiles; sets the
    // caption and the values of views 11-16.
    void SetSezione(int vista, int combinazione, cPointR punto, const cPoligono& indotto,
                    const cPoligono& geostatico);
    void AzzeraValori();
    void CalcolaValori();
    void ScriviValori();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12;
    int vista;
    int combinazione;
    cPoligono poligonoTensioni, poligonoGeostatico;
    cPointR puntoMouse;
    // At the mouse point, in the internal unit of pressure (kg/cm2).
    double tensione = 0;
    double tensioneGeostatica = 0;

private:
    // The caption of views 11-16, the window widened for it; false in
    // another view (the caption stays).
    bool Titolo();
    Progetto& P;
    QFrame* pannello_ = nullptr;
    bool valido_ = false;
};

// The one read-out window (null when closed); it clears itself when freed.
TfrmVisValue*& FinestraVisValue();

// Installs the read-out in the graphics window's mouse handling.
void RegistraLetturaTensioni();

#pragma once
// cSolidoPressione: the contact pressure under a rigid base that takes no
// tension. A linear pressure p(x, y) = p0 + py y + px x acts on the part of
// the base that stays compressed and balances a vertical load N with its
// moments Mx = N ey and My = N ex. After the first solution pass every
// coordinate refers to the centroid of the base.
#include <vector>

#include "core/Point.h"

class cSolidoPressione {
public:
    cPoint3D matrice[3];      // property matrix of the last step
    cPoint3D piano;           // (p0, py, px)
    int nPunti = 0;           // twice the number of vertices
    int nAttivi = 0;          // entries of attivi in use
    std::vector<int> attivi;  // outline slots of the compressed polygon
    std::vector<cPointR> punti;  // vertex k at 2k, a free slot at 2k + 1
    cPointR baricentro;       // centroid of the whole base, caller's coordinates
    cPoint3D carichi;         // (N, Mx, My)
    double Ixx = 0, Iyy = 0, Ixy = 0;
    double Sx = 0, Sy = 0;
    double A = 0;

    // The base of n vertices (in order) and the loads (N, N ey, N ex).
    cSolidoPressione(const cPointR* vertici, int n, const cPoint3D& carichi);

    // Area and moments of the compressed polygon; about its centroid (the
    // static moments then 0) when asked. True when the area is positive.
    bool ProprietaSezione(bool baricentrico);
    // Solves for the plane; true on convergence. A singular or diverging
    // step or no convergence in 100 corrections gives false with the plane
    // reached.
    bool RisolviSolido();
    // The plane at a point in centroidal coordinates, negative values kept.
    double PressioneInPunto(const cPointR& p) const { return piano.x + piano.y * p.y + piano.z * p.x; }
    // Rebuilds attivi for the current plane.
    void ParzializzaContorno();
};

// The point of P1-P2 where a pressure varying linearly from p1 to p2 vanishes.
cPointR PuntoNullo(const cPointR& P1, const cPointR& P2, double p1, double p2);
// Whether value is among the first count entries.
bool ContieneIndice(const int* valori, int count, int valore);

#pragma once
// Sections and materials shared by the section-analysis tests.
#include <cmath>
#include <vector>

#include "compute/AnalisiSezione.h"
#include "model/Materials.h"

inline constexpr double kPiTest = 3.14159265358979323846;

// Concrete Rck 300 with its bars: fck 249, fcd 141.1, fyd 4500 / 1.15.
inline MATERIALE MaterialeCalcestruzzo(double k = 0.0) {
    MATERIALE m;
    m.tipo = 0;
    m.diagrammaRottura = 0;
    m.pesoSpecifico = 2500;
    m.rck = 300;
    m.tensioneAmmissibile = 2600;
    m.tensioneSnervamento = 4500;
    m.parametroSezione2 = 5400;
    m.coeffOmogeneizzazione = 15;
    m.moduloElastico = 300000;
    m.aggiuntivi[2] = k;
    m.gammaC = 1.5;
    m.gammaS = 1.15;
    m.rapportoCubCil = 0.83;
    m.alphaCC = 0.85;
    return m;
}

// The section material of that concrete with the given law code.
inline MATERIALE_SEZIONE SezioneCls(double k = 0.0, int legge = 0) {
    MATERIALE_SEZIONE s;
    ImpostaMaterialeSezione(s, MaterialeCalcestruzzo(k), 0, nullptr, false);
    s.codiceLegge = legge;
    return s;
}

// Counter-clockwise rectangle from (0, 0) to (b, h).
inline std::vector<cPointR> Rettangolo(double b, double h) {
    return {cPointR(0, 0), cPointR(b, 0), cPointR(b, h), cPointR(0, h)};
}

// Bars of diameter phi (mm) at the given section coordinates.
inline cFerriSezione Barre(const std::vector<cPointR>& posizioni, double phi) {
    cFerriSezione s;
    for (const cPointR& p : posizioni) {
        FERRO f;
        f.posizione = p;
        f.diametro = phi;
        s.ferri.push_back(f);
    }
    return s;
}

// A steel plate under a section: (0, -spessore) to (larghezza, 0), by default
// 1 cm thick under a 30 cm wide section.
inline void AggiungiPiattoAcciaio(AnalisiSezione& s, double larghezza = 30, double spessore = 1) {
    MATERIALE_SEZIONE acciaio;
    ImpostaMaterialeSezione(acciaio, MaterialeCalcestruzzo(), SEZIONE_ACCIAIO, nullptr, false);
    cPoligonoSezione piatto;
    piatto.vertici = {cPointR(0, -spessore), cPointR(larghezza, -spessore), cPointR(larghezza, 0), cPointR(0, 0)};
    piatto.materiale = acciaio;
    s.AggiungiPoligono(piatto);
}

#pragma once
// The soil column under a plan point: the layers met by a vertical line with
// their thickness, soil and unit weights, the water table splitting the layer
// it falls in; the layer at an elevation and the overburden at a depth.
// Elevations in m (0 at the ground surface, negative below), unit weights in
// kg/m3, stresses in kg/m2; water weighs 1000.
#include <vector>

#include "core/Lista.h"
#include "core/Point.h"
#include "model/BoreholeColumn.h"
#include "model/Soil.h"
#include "model/Stratum.h"

struct Progetto;

struct STRATO_COLONNA {
    double spessore = 0;               // length along the line
    cPoint3D fondo;                    // where the line meets the bottom (or the water table)
    cPoint3D testa;                    // bottom of the interval above, or the line's first point
    const TERRENOBASE* terreno = nullptr;  // not owned; null when the layer names no soil
    double gammaEfficace = 0;          // natural above the water table, saturated - 1000 below
    double gammaTotale = 0;            // natural above the water table, saturated below
};

using ColonnaStrati = std::vector<STRATO_COLONNA>;

// Unit weight of water (kg/m3).
inline constexpr double PesoAcqua = 1000.0;
// The elevation of the bottom of the last interval.
inline constexpr double QuotaFondoColonna = -1000.0;

// True when the plan positions of the three borehole columns span a plane
// (not coincident nor on one line), so that layer planes can pass through them.
bool ColonneValide(const ColonneStrati& colonne);

// The soil column along the vertical line through `testa` and `sotto`. The
// water table is given by its depth when `falda` is not null. Empty (no
// layer) when there are no layers or the borehole columns do not span a plane.
ColonnaStrati ColonnaTerreno(const Lista<STRATO>& strati, const Lista<TERRENOBASE>& terreni,
                             const ColonneStrati& colonne, const FALDA* falda, const cPoint3D& testa,
                             const cPoint3D& sotto);
// The same with the project's records, on the vertical through (x, y).
ColonnaStrati ColonnaTerreno(const Progetto& p, double x, double y);

// The interval holding elevation z: the last one below the column, the
// first with fondo.z < z <= testa.z, -1 above the column or for an empty one.
int StratoAQuota(const ColonnaStrati& colonna, double z);
// Overburden at a depth, total or effective; 0 for an empty column. Beyond
// the column the last unit weight goes on.
double TensioneGeostatica(const ColonnaStrati& colonna, double profondita, bool totale);
// The lowest layer-bottom elevation over the layers and the columns (1e10
// when there is none); returns the number of layers.
int QuotaMinimaStrati(const ColonneStrati& colonne, int nStrati, double& zMin);

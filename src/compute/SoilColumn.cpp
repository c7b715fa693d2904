/*
 * Builds the soil column under a plan point: each layer plane is cut by a vertical line, the last
 * interval is stretched to a fixed bottom, and a water table splits the interval it falls in so
 * that each interval lies wholly above or below it. The unit weights set here feed
 * TensioneGeostatica. StratoAQuota relies on the final pass that ties each interval's top to the
 * bottom above it.
 */
#include "compute/SoilColumn.h"

#include <algorithm>
#include <cmath>

#include "core/Utility.h"
#include "model/Project.h"

namespace {

// Elevations are compared in whole millimetres, so -2.0004 and -2.0 both give -2000.
int Mm(double z) { return RoundToInt(1000.0 * z); }

double Distanza(const cPoint3D& a, const cPoint3D& b) {
    const cPoint3D d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The point of the line a-b at elevation z (the line is not horizontal).
cPoint3D PuntoAQuota(const cPoint3D& a, const cPoint3D& b, double z) {
    const double t = (z - a.z) / (b.z - a.z);
    return cPoint3D(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), z);
}

}  // namespace

// Twice the plan area of the triangle of the first three columns, compared with its longest
// squared side so that the test does not depend on the units.
bool ColonneValide(const ColonneStrati& c) {
    const double ux = c[1].x - c[0].x, uy = c[1].y - c[0].y;
    const double vx = c[2].x - c[0].x, vy = c[2].y - c[0].y;
    const double area2 = std::fabs(ux * vy - uy * vx);
    const double scala = std::max({ux * ux + uy * uy, vx * vx + vy * vy, 1e-12});
    return std::isfinite(area2) && area2 > 1e-9 * scala;
}

ColonnaStrati ColonnaTerreno(const Lista<STRATO>& strati, const Lista<TERRENOBASE>& terreni,
                             const ColonneStrati& colonne, const FALDA* falda, const cPoint3D& testa,
                             const cPoint3D& sotto) {
    ColonnaStrati col;
    const int n = strati.Count();
    if (n <= 0 || !ColonneValide(colonne) || testa.z == sotto.z) return col;
    col.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const STRATO& s = strati[i];
        STRATO_COLONNA& c = col[static_cast<size_t>(i)];
        c.fondo = s.piano.IntersectLine(testa, sotto);
        // A plane nearly parallel to the line gives a huge or non-finite bottom, and the whole
        // column is then dropped.
        if (!std::isfinite(c.fondo.z) || std::fabs(c.fondo.z) >= 1e19) return {};
        c.testa = i == 0 ? testa : col[static_cast<size_t>(i - 1)].fondo;
        c.spessore = Distanza(c.testa, c.fondo);
        c.terreno = s.Terreno(terreni);
        c.gammaEfficace = c.terreno ? c.terreno->peso : 0.0;
        c.gammaTotale = c.terreno ? c.terreno->pesoSaturo : 0.0;
    }
    STRATO_COLONNA& ultimo = col.back();
    ultimo.fondo = PuntoAQuota(testa, sotto, QuotaFondoColonna);
    ultimo.spessore = Distanza(ultimo.testa, ultimo.fondo);

    if (!falda) {
        for (STRATO_COLONNA& c : col) c.gammaTotale = c.gammaEfficace;
        return col;
    }
    const double wd = falda->profondita;
    int i = -1;
    // i ends as the last interval above the water. With wd <= 0 it stays -1, so every interval is
    // submerged; when no bottom reaches the water it is the column size.
    if (wd > 0) {
        i = static_cast<int>(col.size());  // no bottom reaches the water: all above
        for (int k = 0; k < static_cast<int>(col.size()); ++k)
            if (Mm(col[static_cast<size_t>(k)].fondo.z) <= Mm(-wd)) {
                i = k;
                break;
            }
        // Unless the bottom matches the water to the millimetre, the interval is copied and cut
        // there. For example, bottoms -1 and -4 with water at 2.5 m give thicknesses 1.5 and 1.5,
        // taken as elevation differences.
        if (i < static_cast<int>(col.size()) && Mm(col[static_cast<size_t>(i)].fondo.z) != Mm(-wd)) {
            col.insert(col.begin() + i + 1, col[static_cast<size_t>(i)]);
            STRATO_COLONNA& su = col[static_cast<size_t>(i)];
            su.fondo = PuntoAQuota(testa, sotto, -wd);
            su.spessore = i == 0 ? -su.fondo.z : col[static_cast<size_t>(i - 1)].fondo.z - su.fondo.z;
            STRATO_COLONNA& giu = col[static_cast<size_t>(i + 1)];
            giu.spessore = su.fondo.z - giu.fondo.z;
        }
    }
    for (int k = 0; k < static_cast<int>(col.size()); ++k) {
        STRATO_COLONNA& c = col[static_cast<size_t>(k)];
        if (k <= i) c.gammaTotale = c.gammaEfficace;
        else c.gammaEfficace = c.gammaTotale - PesoAcqua;
    }
    // The insertion shifted the indices, so each top is tied again to the bottom above it.
    for (size_t k = 1; k < col.size(); ++k) col[k].testa = col[k - 1].fondo;
    return col;
}

ColonnaStrati ColonnaTerreno(const Progetto& p, double x, double y) {
    return ColonnaTerreno(p.strati, p.terreni, p.colonne, p.datiProgetto.falda ? &p.falda : nullptr,
                          cPoint3D(x, y, 0), cPoint3D(x, y, -1));
}

int StratoAQuota(const ColonnaStrati& col, double z) {
    const int n = static_cast<int>(col.size());
    if (n == 0) return -1;
    // A boundary elevation belongs to the lower of the two intervals.
    if (z < col.back().fondo.z) return n - 1;
    for (int i = 0; i < n; ++i)
        if (col[static_cast<size_t>(i)].fondo.z < z && z <= col[static_cast<size_t>(i)].testa.z) return i;
    return -1;
}

// Sums past the depth, then takes off the excess of the last interval: 2 m at 1800 and 3 m at
// 1900, at depth 3, give 9300 - 2*1900 = 5500. Past the column the excess is negative, so the last
// weight goes on.
double TensioneGeostatica(const ColonnaStrati& col, double profondita, bool totale) {
    if (col.empty()) return 0;
    double s = 0, sigma = 0, gamma = 0;
    for (const STRATO_COLONNA& c : col) {
        gamma = totale ? c.gammaTotale : c.gammaEfficace;
        s += c.spessore;
        sigma += gamma * c.spessore;
        if (profondita < s) break;
    }
    return sigma - (s - profondita) * gamma;
}

int QuotaMinimaStrati(const ColonneStrati& colonne, int nStrati, double& zMin) {
    zMin = 1e10;
    for (int i = 0; i < nStrati; ++i)
        for (const cColonnaStrati& c : colonne)
            if (i < static_cast<int>(c.quote.size())) zMin = std::min(zMin, c.quote[static_cast<size_t>(i)]);
    return nStrati;
}

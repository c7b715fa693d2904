/*
 * Keeps a list of polygons, each made counter-clockwise on entry. Area and inertia totals count
 * the first polygon positively and subtract later ones, unless allPositive is set. PropertyMatrix
 * combines both totals about the region's centroid.
 */
#include "core/PolygonRegion.h"

#include "core/Sinks.h"

void cRegione::Clear() { std::vector<cPoligono>().swap(polys_); }

int cRegione::Add(cPoligono q) {
    if (q.Area() < 0) q.Reverse();
    polys_.push_back(std::move(q));
    return GetCount();
}

cPoligono* cRegione::GetPoligono(int i) {
    if (i < 0 || i >= GetCount()) {
        ShowMessage("Errore regione");
        return nullptr;
    }
    return &polys_[static_cast<size_t>(i)];
}

// Shares the range check and the message of the non-const overload.
const cPoligono* cRegione::GetPoligono(int i) const { return const_cast<cRegione*>(this)->GetPoligono(i); }

double cRegione::Area(cPointR* centroid, int allPositive) const {
    double sign = 1.0;
    double total = 0.0;
    cPointR weighted;
    for (const cPoligono& q : polys_) {
        cPointR g;
        const double a = q.Area(&g);
        total += sign * a;
        weighted += g * (sign * a);
        // After the first polygon the sign turns negative. An outer contour of area 100 centred at
        // (5,5) with a hole of area 4 at (2,2) gives 96 and a centroid of (492,492) / 96 =
        // (5.125,5.125).
        if (!allPositive) sign = -1.0;
    }
    // A zero total leaves the unweighted sum as the centroid.
    if (centroid) *centroid = total != 0.0 ? weighted / total : weighted;
    return total;
}

cPoint3D cRegione::Inertia(cPointR* centroid, cPointR* firstMoments, const cPointR* reference, int useReference,
                           int allPositive) const {
    cPoint3D result;
    if (firstMoments) *firstMoments = cPointR();
    cPointR ref;
    if (centroid) {
        // When a centroid is asked for, it becomes the reference and overrides any given reference
        // point.
        Area(centroid, allPositive);
        ref = *centroid;
    } else if (reference) {
        ref = *reference;
    }
    double sign = 1.0;
    for (const cPoligono& q : polys_) {
        cPointR m;
        const cPoint3D i = q.Inertia(nullptr, &m, &ref, useReference);
        result += i * sign;
        if (firstMoments) *firstMoments += m * sign;
        if (!allPositive) sign = -1.0;
    }
    return result;
}

Matrice cRegione::PropertyMatrix(cPointR* centroid) const {
    cPointR c;
    const double A = Area(&c, 0);
    if (centroid) *centroid = c;
    cPointR s;
    const cPoint3D I = Inertia(nullptr, &s, &c, 1, 0);
    const double rows[3][3] = {{A, s.x, s.y}, {s.x, I.x, I.z}, {s.y, I.z, I.y}};
    Matrice m(3, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.Row(i)[j] = rows[i][j];
    return m;
}

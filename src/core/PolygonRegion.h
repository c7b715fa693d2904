#pragma once
// cRegione: a plane region made of polygons, the first the outer contour and
// every later one a hole (unless all are asked to count positive), with its
// area, centroid, second moments and section-property matrix.
#include <vector>

#include "core/Matrix.h"
#include "core/Polygon.h"

class cRegione {
public:
    cRegione() = default;
    ~cRegione() = default;

    void Clear();
    // Appends a copy of q made counter-clockwise; returns the new count.
    int Add(cPoligono q);
    int GetCount() const { return static_cast<int>(polys_.size()); }
    // Polygon i; outside the region shows "Errore regione" and gives null.
    cPoligono* GetPoligono(int i);
    const cPoligono* GetPoligono(int i) const;

    // Signed area (the outer contour minus the holes, or the sum of all with
    // allPositive set) and its centroid.
    double Area(cPointR* centroid = nullptr, int allPositive = 0) const;
    // (integral of x^2, of y^2, of xy) about the centroid (when asked for) or
    // the reference point (origin when neither is given), when useReference
    // is set; the first moments into firstMoments.
    cPoint3D Inertia(cPointR* centroid = nullptr, cPointR* firstMoments = nullptr, const cPointR* reference = nullptr,
                     int useReference = 0, int allPositive = 0) const;
    // 3x3 matrix about the centroid:
    //   A  Sx  Sy
    //   Sx Ixx Ixy
    //   Sy Ixy Iyy
    Matrice PropertyMatrix(cPointR* centroid) const;

    // 0 on construction; read by no operation.
    int32_t thirdField = 0;

private:
    std::vector<cPoligono> polys_;
};

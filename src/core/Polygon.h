#pragma once
// cPoligono: the closed plane polygon (foundation and pile outlines, section
// shapes, construction shapes of the drawings). Vertices are cPointR in the
// caller's units, y upwards; the outline is closed implicitly (edge i runs
// from vertex i to vertex (i + 1) mod count) and a positive signed area means
// counter-clockwise. Clipping, offsets, cleanup, hatching and the corner
// treatment are in PolygonClip.cpp.
#include <cstdint>
#include <vector>

#include "core/DrawDevice.h"
#include "core/Point.h"
#include "core/Segment.h"

// Optional per-vertex data carried along with the vertices by copies and
// reversal.
struct cAttributoVertice {
    int32_t tipo = 0;
    double valore = 0.0;
    cPointR punto;
    bool operator==(const cAttributoVertice& o) const {
        return tipo == o.tipo && valore == o.valore && punto.x == o.punto.x && punto.y == o.punto.y;
    }
};

class cPoligono {
public:
    // Corner treatment: 0 none, 1 fillet, 2 chamfer.
    int16_t cornerType = 0;
    // 1: the corner treatment applies only at re-entrant corners.
    int16_t reentrantOnly = 1;
    // Fillet radius or chamfer length.
    double cornerSize = 0.0;
    // Non-zero: drawn in red.
    int16_t selected = 0;
    // Carried by copies; read by no operation.
    int16_t secondFlag = 0;

    cPoligono() = default;
    // Empty, with room for n vertices.
    explicit cPoligono(int n);
    // A copy of n points, made counter-clockwise.
    cPoligono(const cPointR* points, int n);
    // Regular polygon of n sides of the given length, the first side at the
    // given angle (radians), turning counter-clockwise and shifted so that no
    // coordinate is negative.
    cPoligono(int n, double side, double angle);
    // Axis-parallel rectangle of two opposite corners, counter-clockwise.
    cPoligono(cPointR c1, cPointR c2);
    // Ellipse (end - start = 360, n points) or elliptic arc (its share of n
    // segments, both ends included) inscribed in the box p1-p2; angles in
    // degrees. An arc with close = 1 ends at the centre (a sector).
    cPoligono(cPointR p1, cPointR p2, int n, double start, double end, int close);
    cPoligono(const cPoligono& o);
    cPoligono(cPoligono&& o) noexcept = default;
    cPoligono& operator=(const cPoligono& o);
    cPoligono& operator=(cPoligono&& o) noexcept = default;
    ~cPoligono() = default;

    void Clear();

    // Access.
    bool IsEmpty() const { return v_.empty(); }
    int GetCount() const { return static_cast<int>(v_.size()); }
    int GetCapacity() const { return static_cast<int>(v_.capacity()); }
    // The vertex block; null when the polygon is empty.
    cPointR* GetVertices() { return v_.empty() ? nullptr : v_.data(); }
    const cPointR* GetVertices() const { return v_.empty() ? nullptr : v_.data(); }
    // Vertex i; null outside 0 .. count - 1.
    cPointR* GetVertex(int i) { return Valid(i) ? &v_[static_cast<size_t>(i)] : nullptr; }
    const cPointR* GetVertex(int i) const { return Valid(i) ? &v_[static_cast<size_t>(i)] : nullptr; }
    // The attribute block (empty when the polygon has none).
    const std::vector<cAttributoVertice>& Attributes() const { return attr_; }
    void SetAttributes(std::vector<cAttributoVertice> a) { attr_ = std::move(a); }
    // Vertex 0 and the last vertex; (0, 0) for an empty polygon.
    cPointR FirstVertex() const;
    cPointR LastVertex() const;
    // Vertex (i + 1) mod count, and its index; (0, 0) and -1 when empty.
    cPointR NextVertex(int i, int* index = nullptr) const;
    // Vertex i - 1 (the last one for i <= 0), and its index.
    cPointR PrevVertex(int i, int* index = nullptr) const;
    cSegmento EdgeSegment(int i) const;
    double EdgeLength(int i) const;
    // Unit vector of edge i (the caller keeps edges of non-zero length).
    cPointR EdgeDirection(int i) const;

    // Editing (indexes 0-based).
    // Appends p and returns the new count. With close set and at least one
    // vertex, a point within 1e-6 of vertex 0 closes the outline instead: it
    // is not added, a clockwise outline is reversed and 0 is returned.
    int AddVertex(cPointR p, int close = 0);
    // Inserts p before index i (0 .. count); returns the new count.
    int InsertVertex(int i, cPointR p);
    // Inserts p after the nearest edge that spans it; see the source.
    int InsertOnEdge(cPointR p, int* index = nullptr, const double* minDistance = nullptr, int open = 0);
    int InsertProjectionOnEdge(cPointR p, double maxDistance, int open = 0, int* index = nullptr);
    // Removes vertex i; false for an index outside the polygon.
    bool DeleteVertex(int i);
    bool RemoveNearestVertex(cPointR p, const double* tolerance = nullptr);
    // Index of the nearest vertex closer than the tolerance (1e-8), or -1.
    int FindVertex(cPointR p, const double* tolerance = nullptr) const;
    // Index of the edge nearest to p among those whose span holds the foot of
    // the perpendicular, or -1; its distance (1e20 when none) into distance.
    int NearestEdge(cPointR p, double* distance = nullptr, int open = 0) const;
    // Reverses the orientation keeping vertex 0 in place.
    void Reverse();
    void Translate(cPointR v);

    // Measures (signed: a clockwise outline gives negative values). With a
    // corner treatment they are those of the treated outline.
    double Area(cPointR* centroid = nullptr, cPointR* firstMoments = nullptr) const;
    // (integral of x^2, of y^2, of xy) over the polygon, about the centroid
    // (when asked for) or the point p, when useReference is set; about the
    // origin otherwise.
    cPoint3D Inertia(cPointR* centroid = nullptr, cPointR* firstMoments = nullptr, const cPointR* p = nullptr,
                     int useReference = 0) const;
    // Sum of the lengths of edges 0 .. count - 1 - k.
    double Perimeter(int k = 0) const;
    cPointR MinCorner() const;
    cPointR MaxCorner() const;
    // MaxCorner - MinCorner, and the two corners when asked.
    cPointR BoundingBox(cPointR* min = nullptr, cPointR* max = nullptr) const;

    // Point test through the region test; a border point counts as inside
    // when borderInside is set, and is reported through onBorder.
    bool IsInside(cPointR p, int borderInside, int* onBorder = nullptr) const;

    // Drawing. A given pen and brush become the device's.
    void Draw(DrawDevice& dev, double scale, cPointR offset, const QzPen* pen = nullptr,
              const QzBrush* brush = nullptr) const;
    void DrawScaledXY(DrawDevice& dev, double sx, double sy, cPointR offset, const QzPen* pen = nullptr,
                      const QzBrush* brush = nullptr) const;

    // Clipping, offsets and cleanup (PolygonClip.cpp). Results are new
    // polygons or arrays; the source stays as it is unless said.
    // Crossings of the segment p1-p2 with the outline (without the closing
    // edge when open is set), ordered from p1 towards p2; returns their count.
    int LineCrossings(cPointR p1, cPointR p2, std::vector<cPointR>* crossings, int open = 0) const;
    // Crossings of the whole line through p1, p2: their count, and the first
    // and the last of them (the outs untouched when there are none).
    int LineChord(cPointR p1, cPointR p2, cPointR* first, cPointR* last) const;
    // Pieces of the segment p1-p2 (line = 0) or of the whole line (line = 1)
    // inside the polygon.
    std::vector<cSegmento> ClipLine(cPointR p1, cPointR p2, int* count = nullptr, int line = 0) const;
    // The part on the left of the directed line a -> b (or on it); the part
    // on its right (or on it) into other when given.
    cPoligono CutByLine(cPointR a, cPointR b, cPoligono* other = nullptr) const;
    // The part between the line a -> b and its parallel moved d to the left.
    cPoligono ClipToStrip(cPointR a, cPointR b, double d) const;
    // 1: no vertex right of a -> b; -1: none left of it; 0: vertices on both
    // sides, or all on the line. The largest and smallest signed distances
    // into the outs.
    int SideOfLine(cPointR a, cPointR b, double* largest, double* smallest) const;
    // The outline moved d to the left of every edge (inwards for a
    // counter-clockwise polygon when d > 0).
    cPoligono Offset(double d) const;
    // Removes vertices closer than 1e-5 to a later vertex; true when any went.
    bool RemoveDuplicates();
    // Removes vertices where the outline turns straight back.
    void RemoveReversals();
    // Removes spikes and vertices lying on the segment between neighbours.
    void RemoveSpikes();
    bool Simplify();
    // Hatching lines clipped to the polygon: mode 1 parallel to x, 2 to y,
    // 3 both; n sets the step (the box over n/2 - 1); lines stepped from start.
    void Hatch(DrawDevice& dev, double scale, int mode, int n, cPointR start, const QzPen* pen = nullptr,
               cPointR offset = cPointR()) const;
    // A copy with the corner treatment applied (and none set on it).
    cPoligono CornerCopy() const;
    void FilletCorners(double radius, int reentrantOnlyFlag, int pointsPerArc);
    void ChamferCorners(double size, int reentrantOnlyFlag, int corner = -1);

private:
    bool Valid(int i) const { return i >= 0 && i < GetCount(); }
    bool HasCornerTreatment() const { return cornerType != 0; }
    bool IsReentrant(int i) const;
    void CopySettings(const cPoligono& o);

    std::vector<cPointR> v_;
    std::vector<cAttributoVertice> attr_;
};

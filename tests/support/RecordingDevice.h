#pragma once
// A drawing device that keeps every primitive as data, for tests of anything
// that draws.
#include <string>
#include <vector>

#include "core/DrawDevice.h"

struct RecordedShape {
    enum Kind { Line, Polygon, Polyline, Rectangle } kind;
    std::vector<TPoint> points; // Line: 2 points; Rectangle: the two corners as given
    QzPen pen;
    QzBrush brush;
    int layer = 0;
};

class RecordingDevice : public DrawDevice {
public:
    QzPen GetPen() const override { return pen; }
    void SetPenObj(const QzPen& p) override { pen = p; }
    QzBrush GetBrush() const override { return brush; }
    void SetBrushObj(const QzBrush& b) override { brush = b; }

    void Line(int x1, int y1, int x2, int y2) override;
    void Polygon(const TPoint* pts, int n) override;
    void Polyline(const TPoint* pts, int n) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;

    int Layer() const override { return layer; }
    void SetLayer(int l) override { layer = l; }

    int CountOf(RecordedShape::Kind k) const;

    QzPen pen;
    QzBrush brush;
    int layer = 0;
    std::vector<RecordedShape> shapes;
};

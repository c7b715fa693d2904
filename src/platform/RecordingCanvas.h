#pragma once
// A canvas that keeps every primitive as data, with the pen, brush, font and
// alignment in force, for tests of anything that paints. Text extents follow
// a fixed rule so tests can compute positions: each byte of the text (as
// Windows-1252) is half the font height wide, the text is the height high.
#include <string>
#include <vector>

#include "platform/Canvas.h"

struct CanvasItem {
    enum Kind { Line, Polyline, Polygon, Rectangle, Ellipse, Text } kind;
    std::vector<TPoint> points; // Line: ends; Rectangle, Ellipse: the corners as given; Text: the point
    std::string text;
    QzPen pen;
    QzBrush brush;
    QzFont font;
    int align = 0;
    int bkMode = 0;
};

class RecordingCanvas : public Canvas {
public:
    TSize TextExtent(const std::string& text) override;
    int NumColors() const override { return numColors; }

    int CountOf(CanvasItem::Kind k) const;
    std::vector<const CanvasItem*> Texts() const;

    std::vector<CanvasItem> items;
    int numColors = -1;

protected:
    void DoLine(TPoint a, TPoint b) override;
    void DoPolyline(const TPoint* pts, int count) override;
    void DoPolygon(const TPoint* pts, int count) override;
    void DoRectangle(int x1, int y1, int x2, int y2) override;
    void DoEllipse(int x1, int y1, int x2, int y2) override;
    void DoText(int x, int y, const std::string& text) override;

private:
    CanvasItem Make(CanvasItem::Kind k) const;
};

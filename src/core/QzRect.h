#pragma once
// TQzRect: a rectangle that may be rotated about its top-left corner (y
// upwards, so top >= bottom): the box of captions and of drawn frames.
#include <cstdint>

#include "core/BinaryIO.h"
#include "core/Point.h"

class DrawDevice;

class TQzRect {
public:
    // A copy of the two corners, refreshed whenever the corners change.
    double left = 0, top = 0, right = 0, bottom = 0;
    int32_t angle = 0; // whole degrees, counter-clockwise about the top-left corner
    uint8_t riservato[4] = {}; // alignment bytes of the stored record, carried
    cPointR topLeft;     // (smallest x, largest y)
    cPointR bottomRight; // (largest x, smallest y)

    TQzRect() = default;
    TQzRect(const cPointR& a, const cPointR& b);
    TQzRect(double x1, double y1, double x2, double y2);

    // Corners from any two opposite points; the angle stays as it was.
    void Set(double x1, double y1, double x2, double y2);
    void Move(const cPointR& v);
    void Move(double dx, double dy);

    double Width() const { return bottomRight.x - topLeft.x; }
    double Height() const { return topLeft.y - bottomRight.y; }
    cPointR TopLeft() const { return topLeft; }
    cPointR TopRight() const { return {bottomRight.x, topLeft.y}; }
    cPointR BottomLeft() const { return {topLeft.x, bottomRight.y}; }
    cPointR BottomRight() const { return bottomRight; }
    // Top-left, bottom-left, bottom-right, top-right (counter-clockwise),
    // rotated by the angle.
    void Corners(cPointR out[4]) const;

    // Closed bounds; a rotated rectangle counts its border as inside.
    bool Contains(double x, double y) const;
    bool Contains(int x, int y) const;

    // The outline at scale s: a rectangle of rounded corners, or the polygon
    // of the four rotated corners.
    void DrawCanvas(DrawDevice& canvas, double s) const;
    // The same on the drawing device; with clearBrush the brush is clear for
    // the call and restored afterwards.
    void Draw(DrawDevice& dev, double s, int clearBrush) const;
    // A grey 1-pixel frame: the left side moves out by Width/60 and the bottom
    // down by Height/60 (the rectangle keeps the change); the pen width is
    // restored afterwards, its colour stays grey.
    void DrawFrame(DrawDevice& dev);

    // File form inside the caption records: left, top, right, bottom, int32
    // angle, 4 carried bytes, top-left x, y, bottom-right x, y.
    static constexpr size_t FileSize = 72;
    void ReadFile(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const;

private:
    void Refresh();
    void DrawShape(DrawDevice& dev, double s) const;
};

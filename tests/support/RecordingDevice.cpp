/*
 * Each drawing call appends one RecordedShape carrying the pen, brush and layer that are current
 * at that moment. Tests can then count and inspect what was drawn, and with which style.
 */
#include "support/RecordingDevice.h"

void RecordingDevice::Line(int x1, int y1, int x2, int y2) {
    shapes.push_back({RecordedShape::Line, {TPoint{x1, y1}, TPoint{x2, y2}}, pen, brush, layer});
}

void RecordingDevice::Polygon(const TPoint* pts, int n) {
    // A zero or negative count records an empty point list and reads nothing from pts.
    shapes.push_back({RecordedShape::Polygon, std::vector<TPoint>(pts, pts + (n > 0 ? n : 0)), pen, brush, layer});
}

void RecordingDevice::Polyline(const TPoint* pts, int n) {
    shapes.push_back({RecordedShape::Polyline, std::vector<TPoint>(pts, pts + (n > 0 ? n : 0)), pen, brush, layer});
}

void RecordingDevice::Rectangle(int x1, int y1, int x2, int y2) {
    shapes.push_back({RecordedShape::Rectangle, {TPoint{x1, y1}, TPoint{x2, y2}}, pen, brush, layer});
}

int RecordingDevice::CountOf(RecordedShape::Kind k) const {
    int n = 0;
    for (const auto& s : shapes) n += s.kind == k;
    return n;
}

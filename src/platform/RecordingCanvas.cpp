/*
 * Records each drawing primitive as a CanvasItem, in call order, carrying the pen, brush, font,
 * alignment and background mode in force when it was drawn; CountOf and Texts then query that
 * list.
 */
#include "platform/RecordingCanvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/Cp1252.h"

CanvasItem RecordingCanvas::Make(CanvasItem::Kind k) const {
    // The current state is copied at draw time, so later pen or font changes leave recorded items
    // as they were.
    CanvasItem it{k, {}, {}, Pen(), Brush(), Font(), GetTextAlign(), GetBkMode()};
    return it;
}

TSize RecordingCanvas::TextExtent(const std::string& text) {
    // In 64 bits: a font height from a file may be anything.
    const int64_t h = std::abs(static_cast<int64_t>(Font().height));
    // Counts the bytes of the Windows-1252 form, not of the UTF-8 input.
    const int64_t n = static_cast<int64_t>(Utf8ToCp1252(text).size());
    // For font height -11 and "abc": h = 11 and n = 3, so the width comes from 33 / 2 = 16 and the
    // height from 11.
    return TSize{SommaLogica(0, n * h / 2), SommaLogica(0, h)};
}

void RecordingCanvas::DoLine(TPoint a, TPoint b) {
    CanvasItem it = Make(CanvasItem::Line);
    it.points = {a, b};
    items.push_back(std::move(it));
}

void RecordingCanvas::DoPolyline(const TPoint* pts, int count) {
    CanvasItem it = Make(CanvasItem::Polyline);
    // Copies exactly count points, so pts must hold that many.
    it.points.assign(pts, pts + count);
    items.push_back(std::move(it));
}

void RecordingCanvas::DoPolygon(const TPoint* pts, int count) {
    CanvasItem it = Make(CanvasItem::Polygon);
    it.points.assign(pts, pts + count);
    items.push_back(std::move(it));
}

void RecordingCanvas::DoRectangle(int x1, int y1, int x2, int y2) {
    CanvasItem it = Make(CanvasItem::Rectangle);
    it.points = {TPoint{x1, y1}, TPoint{x2, y2}};
    items.push_back(std::move(it));
}

void RecordingCanvas::DoEllipse(int x1, int y1, int x2, int y2) {
    CanvasItem it = Make(CanvasItem::Ellipse);
    it.points = {TPoint{x1, y1}, TPoint{x2, y2}};
    items.push_back(std::move(it));
}

void RecordingCanvas::DoText(int x, int y, const std::string& text) {
    CanvasItem it = Make(CanvasItem::Text);
    it.points = {TPoint{x, y}};
    it.text = text;
    items.push_back(std::move(it));
}

int RecordingCanvas::CountOf(CanvasItem::Kind k) const {
    int n = 0;
    for (const auto& it : items) n += it.kind == k;
    return n;
}

std::vector<const CanvasItem*> RecordingCanvas::Texts() const {
    std::vector<const CanvasItem*> out;
    // The pointers go into items and dangle once items reallocates or is cleared.
    for (const auto& it : items)
        if (it.kind == CanvasItem::Text) out.push_back(&it);
    return out;
}

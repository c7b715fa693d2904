#pragma once
// A canvas that writes a placeable Windows metafile (the records for pens,
// brushes, fonts, lines, polylines, polygons, rectangles, ellipses and
// texts). The picture is width x height device units; the mapping set on the
// canvas takes logical units there, as on any other canvas.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BinaryIO.h"
#include "platform/Canvas.h"

class WmfCanvas : public Canvas {
public:
    WmfCanvas(int width, int height, int unitsPerInch = 96);

    TSize TextExtent(const std::string& text) override;

    // The complete file: placeable header, metafile header, records, end.
    std::vector<uint8_t> Bytes() const;
    // Writes the file whole or not at all; a failure is reported to the user
    // and gives false (with the reason).
    bool Save(const std::string& path, std::string* error = nullptr) const;

protected:
    void DoLine(TPoint a, TPoint b) override;
    void DoPolyline(const TPoint* pts, int count) override;
    void DoPolygon(const TPoint* pts, int count) override;
    void DoRectangle(int x1, int y1, int x2, int y2) override;
    void DoEllipse(int x1, int y1, int x2, int y2) override;
    void DoText(int x, int y, const std::string& text) override;

private:
    void Record(uint16_t function, const std::vector<int16_t>& params);
    void RecordBytes(uint16_t function, const BinaryWriter& params);
    void RecordPoints(uint16_t function, const TPoint* pts, int count);
    int NewObject();
    void Replace(int& current, int created);
    void EnsurePen();
    void EnsureBrush();
    void EnsureFont();
    void EnsureTextState();
    int16_t Dx(TPoint p) const;
    int16_t Dy(TPoint p) const;

    int width_, height_, inch_;
    BinaryWriter records_;
    uint32_t maxRecordWords_ = 0;
    std::vector<bool> slots_;
    int peakObjects_ = 0;
    int penObj_ = -1, brushObj_ = -1, fontObj_ = -1;
    QzPen penSel_;
    QzBrush brushSel_;
    QzFont fontSel_;
    double scaleSel_ = 0.0;
    int alignSel_ = -1, bkModeSel_ = -1;
    TColor textColorSel_ = -1, bkColorSel_ = -1;
};

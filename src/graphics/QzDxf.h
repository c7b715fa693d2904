#pragma once
// QZ_Dxf: the drawing device every painter draws through. It paints on a
// canvas (screen, printer or preview page, image, metafile) and, while the
// output mode is DXF and a file is open, also writes the matching DXF entity
// of every primitive, so one paint pass gives the picture and the drawing.
#include <string>

#include "core/DrawDevice.h"
#include "platform/Canvas.h"

class cPointR;

// 0 screen, 1 printer or page preview, 2 DXF file, 3 metafile or clipboard.
extern int DrawOutputMode;
// Layer of the entities written next (index into the DXF layer table).
extern int CurrentDxfLayer;
// 1: pens keep their colour; 0: area primitives paint with a black pen.
extern int ColourPens;

class QZ_Dxf : public DrawDevice {
public:
    // The canvas painted on (not owned; may be null: then only DXF is written).
    ::Canvas* Canvas = nullptr;
    // Fonts the pile painters hang here (not owned).
    QzFont* TextFont = nullptr;
    QzFont* DimensionFont = nullptr;
    // "8\n" + layer name + "\n", rebuilt before every entity.
    std::string LayerGroupText;
    // Style name of group 7 of the TEXT entities.
    std::string TextStyle = "Romans";

    explicit QZ_Dxf(::Canvas* canvas);
    // An open DXF file that was not closed is dropped, never left half written.
    ~QZ_Dxf() override;
    QZ_Dxf(const QZ_Dxf&) = delete;
    QZ_Dxf& operator=(const QZ_Dxf&) = delete;

    // DrawDevice
    QzPen GetPen() const override;
    void SetPenObj(const QzPen& pen) override;
    QzBrush GetBrush() const override;
    void SetBrushObj(const QzBrush& brush) override;
    void Line(int x1, int y1, int x2, int y2) override;
    // Points 0 .. count - 1, filled with the brush; DXF: closed POLYLINE.
    void Polygon(const TPoint* pts, int count) override;
    // Open polyline of count points (the last index + 1); DXF: POLYLINE
    // when there are at least two points.
    void Polyline(const TPoint* pts, int count) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    int Layer() const override { return CurrentDxfLayer; }
    void SetLayer(int layer) override { CurrentDxfLayer = layer; }

    void Line(TPoint a, TPoint b) { Line(a.x, a.y, b.x, b.y); }
    void Rectangle(const TPoint& a, const TPoint& b) { Rectangle(a.x, a.y, b.x, b.y); }
    void RectangleR(const cPointR& p1, const cPointR& p2, double scale);
    // Ellipse in the box; DXF: CIRCLE of the box's width.
    void Ellipse(int x1, int y1, int x2, int y2);
    void EllipseR(const cPointR& p1, const cPointR& p2, double scale);
    // Text at (x, y) with the canvas font and alignment; box = 1 draws a box
    // twice as wide as the text behind it. DXF: TEXT, whose value never holds
    // a control character: a line break (CR, LF, CR LF) is written as a blank,
    // the others are dropped; the canvas gets the text as it is.
    void TextOut(int x, int y, const std::string& text, int box = 0);
    // Text at a logical point given as doubles (nothing when it is not
    // finite); returns the text extent.
    TSize TextOutR(const cPointR& p, const std::string& text, int box = 0);
    // Shaft and head(s) from world point `from` to `to`.
    void Arrow(const cPointR& from, const cPointR& to, int solid, double scale, int bothEnds, int skipShort,
               const double* headSize, double offset);
    // Two perpendicular strokes of the given size turned by angle (radians).
    void Cross(const cPointR& centre, double size, double scale, double angle);

    void LayerGroup();
    bool IsPenWhite() const;
    // The DXF side of an open polyline of points 0 .. last alone.
    void WriteDxfPolyline(const TPoint* pts, int last);

    // DXF output: true while a file is open and the output mode is DXF.
    bool DxfActive() const;
    // Appends raw DXF text (lines ended by "\n", Windows-1252).
    void DxfWrite(const std::string& text);
    bool DxfOpen() const { return dxfOpen_; }

private:
    friend bool OpenDxf(QZ_Dxf* dev, const std::string& path);
    friend bool CloseDxf(QZ_Dxf* dev);
    void WriteDxfPolygon(const TPoint* pts, int count);
    void CanvasPolyline(const TPoint* pts, int count);
    void CanvasPolygon(const TPoint* pts, int count);

    QzPen pen_;
    QzBrush brush_;
    bool dxfOpen_ = false;
    std::string dxfPath_;
    std::string dxf_;
};

// Opens the DXF file and writes its header and tables; reports and returns
// false when the file cannot be made there (the pass then writes no DXF).
bool OpenDxf(QZ_Dxf* dev, const std::string& path);
// In DXF mode ends the file and writes it whole; reports and returns false
// when it cannot be written (no partial file is left). Nothing otherwise.
bool CloseDxf(QZ_Dxf* dev);
// The name of a layer of the table; an index outside it gives layer 0.
std::string DxfLayerName(int layer);

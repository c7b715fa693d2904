#pragma once
// The drawing device as the geometry and the model see it: integer logical
// coordinates with y upwards, a current pen and brush, and the primitives that
// go to the screen, a printer, an image, a metafile or a DXF file alike. The
// full device (fonts, texts, DXF entities, backends) derives from this.
#include <cstdint>

class cPointR;

// Colours as Windows stores them: 0x00BBGGRR.
using TColor = int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
constexpr TColor RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

// Pen and brush styles, in the order and with the values of the stored files.
enum TPenStyle : int { psSolid = 0, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TBrushStyle : int { bsSolid = 0, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// Logical coordinates are int32. A real value becomes one only through these:
// it is clamped to the int32 range first (NaN gives 0), and sums of
// coordinates and extents stop at the ends of the range instead of wrapping.
int32_t LogicoArrotondato(double v);   // nearest whole unit
int32_t LogicoTroncato(double v);      // towards zero, as a C cast would
int32_t SommaLogica(int64_t a, int64_t b);
// True when both coordinates are finite: a point that is not draws nothing.
bool PuntoFinito(double x, double y);

struct TPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const TPoint&) const = default;
};

struct QzPen {
    TColor color = clBlack;
    int style = psSolid;
    int width = 1;
    bool operator==(const QzPen&) const = default;
};

struct QzBrush {
    TColor color = clWhite;
    int style = bsSolid;
    bool operator==(const QzBrush&) const = default;
};

class DrawDevice {
public:
    virtual ~DrawDevice() = default;

    // Current pen and brush.
    virtual QzPen GetPen() const = 0;
    virtual void SetPenObj(const QzPen& pen) = 0;
    virtual QzBrush GetBrush() const = 0;
    virtual void SetBrushObj(const QzBrush& brush) = 0;

    // Primitives in integer logical units. In DXF output the device also writes
    // the matching entity on its current layer.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    virtual void Polygon(const TPoint* pts, int n) = 0;
    virtual void Polyline(const TPoint* pts, int n) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;

    // Current DXF layer number (0 when the device is built).
    virtual int Layer() const = 0;
    virtual void SetLayer(int layer) = 0;

    // World-point helpers: each point is converted with cPointR::ToTPoint at
    // the scale, then drawn with the primitives above; a figure with a point
    // that is not finite at the scale draws nothing.
    void LineR(const cPointR& a, const cPointR& b, double scale);
    void PolygonR(const cPointR* pts, int n, double scale);
    // Points 0 .. last as an open polyline.
    void PolylineR(const cPointR* pts, int last, double scale);
};

// Pen with a one-level, process-wide save slot: SetPen with save set keeps the
// previous colour, width and style there first (SetBrush likewise the brush); RestoreBrushPen
// gives back the saved brush (when brush is set) and pen (when pen is set).
// The pen width kept by the device is at least 0.1.
void SetPen(DrawDevice& dev, TColor color, int style, int width, bool save);
void SetBrush(DrawDevice& dev, TColor color, int style, bool save);
void RestoreBrushPen(DrawDevice& dev, bool brush, bool pen);

#pragma once
// The canvas every drawing goes through, with the Windows drawing model the
// painters are written for: integer logical coordinates mapped to device
// units (MM_TEXT, or MM_ISOTROPIC with the y axis up), a current position,
// pen, brush and font, text alignment and background mode, text extents in
// logical units. Backends: QPainter (screen, printer, images), a placeable
// Windows metafile writer and a recording canvas for tests.
#include <string>

#include "core/DrawDevice.h"
#include "platform/QzFont.h"

// Text alignment (Windows values).
enum TextAlignFlags : int {
    TA_LEFT = 0,
    TA_TOP = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};
// Background modes (Windows values).
enum BkModes : int { TRANSPARENT = 1, OPAQUE = 2 };
// Mapping modes (Windows values) the program uses.
enum MapModes : int { MM_TEXT = 1, MM_ISOTROPIC = 7 };

struct TSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const TSize&) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Pen, brush and font. A brush change also sets the background mode
    // (opaque in the brush colour for a solid brush, transparent otherwise)
    // at the next primitive, after which SetBkMode holds until the next
    // brush change.
    const QzPen& Pen() const { return pen_; }
    void SetPen(const QzPen& p) { pen_ = p; }
    const QzBrush& Brush() const { return brush_; }
    void SetBrush(const QzBrush& b) { brush_ = b; brushChanged_ = true; }
    const QzFont& Font() const { return font_; }
    QzFont& FontRef() { return font_; }
    void SetFont(const QzFont& f) { font_ = f; }

    int GetTextAlign() const { return textAlign_; }
    void SetTextAlign(int a) { textAlign_ = a; }
    int GetBkMode() const { return bkMode_; }
    void SetBkMode(int m) { bkMode_ = m; }
    TColor BkColor() const { return bkColor_; }

    // Mapping from logical to device units.
    void SetMapMode(int mode);
    int MapMode() const { return mapMode_; }
    void SetWindowOrg(int x, int y);
    void SetWindowExt(int cx, int cy);
    void SetViewportOrg(int x, int y);
    void SetViewportExt(int cx, int cy);
    // Device units per logical unit along x and y (y negative when y is up).
    double ScaleX() const { return sx_; }
    double ScaleY() const { return sy_; }
    void LPtoDP(double lx, double ly, double& dx, double& dy) const;
    TPoint LPtoDP(TPoint p) const;
    TPoint DPtoLP(TPoint p) const;

    // Primitives in logical units.
    void MoveTo(int x, int y) { pos_ = TPoint{x, y}; }
    void LineTo(int x, int y);
    TPoint PenPos() const { return pos_; }
    void Polyline(const TPoint* pts, int count);
    void Polygon(const TPoint* pts, int count);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // Writes a UTF-8 text at the reference point with the current alignment,
    // font and background mode; the current position moves past the text.
    void TextOut(int x, int y, const std::string& text);

    // Width and height of a text in the current font, in logical units.
    virtual TSize TextExtent(const std::string& text) = 0;
    int TextWidth(const std::string& text) { return TextExtent(text).cx; }
    int TextHeight(const std::string& text) { return TextExtent(text).cy; }

    // GetDeviceCaps(NUMCOLORS): 2 or less for output that prints in grey.
    virtual int NumColors() const { return -1; }

protected:
    virtual void DoLine(TPoint a, TPoint b) = 0;
    virtual void DoPolyline(const TPoint* pts, int count) = 0;
    virtual void DoPolygon(const TPoint* pts, int count) = 0;
    virtual void DoRectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void DoEllipse(int x1, int y1, int x2, int y2) = 0;
    virtual void DoText(int x, int y, const std::string& text) = 0;
    // Applies the background rule of a changed brush before a text.
    void RealizeBrush();

private:
    void Recompute();

    QzPen pen_{clBlack, psSolid, 1};
    QzBrush brush_{clWhite, bsSolid};
    QzFont font_;
    bool brushChanged_ = false;
    int textAlign_ = TA_LEFT | TA_TOP;
    int bkMode_ = OPAQUE;
    TColor bkColor_ = clWhite;
    TPoint pos_;
    int mapMode_ = MM_TEXT;
    int wox_ = 0, woy_ = 0, wex_ = 1, wey_ = 1;
    int vox_ = 0, voy_ = 0, vex_ = 1, vey_ = 1;
    double sx_ = 1.0, sy_ = 1.0;
};

// Wrap a Qt-free name for the "Symbol" face test.
bool IsSymbolFace(const std::string& face);

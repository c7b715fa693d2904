/*
 * QZ_Dxf draws each primitive on the attached Canvas when there is one. While DXF output is on
 * (DrawOutputMode 2) and OpenDxf has opened it, the device also appends the matching DXF entity to
 * an in-memory text. CloseDxf ends that text, turns LF into CR LF and writes it to the path given
 * to OpenDxf. Primitives drawn with a white pen are left out of the DXF. The globals are shared by
 * every device: CurrentDxfLayer picks the layer of each entity, and ColourPens, set by the
 * constructor, makes MonoPen paint area primitives with a black pen.
 */
#include "graphics/QzDxf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <vector>

#include "core/BinaryIO.h"
#include "core/Cp1252.h"
#include "core/DxfHeader.h"
#include "core/Point.h"
#include "core/Sinks.h"

// Mode 1 enables the grey-print pen check, and mode 2 enables DXF output.
int DrawOutputMode = 0;
// Index passed to DxfLayerName; values out of range fall back to layer 0.
int CurrentDxfLayer = 0;
int ColourPens = 1;

namespace {
// "%d" and "%.2f" whatever the locale.
std::string Int(long long v) { return std::to_string(v); }
// For example, 3.0 gives "3.00".
std::string Fix2(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

// A text as a DXF value: one group value is one line, so a line break (CR,
// LF or CR LF) becomes a blank and any other control character is dropped.
std::string ValoreTesto(const std::string& cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (size_t i = 0; i < cp1252.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(cp1252[i]);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < cp1252.size() && cp1252[i + 1] == '\n') ++i;
            out += ' ';
        } else if (c >= 0x20 && c != 0x7F) {
            out += static_cast<char>(c);
        }
    }
    return out;
}
} // namespace

// The shared layer and ColourPens are reset at every construction, which affects any other device
// alive at the time.
QZ_Dxf::QZ_Dxf(::Canvas* canvas) : Canvas(canvas) {
    CurrentDxfLayer = 0;
    ColourPens = 1;
    // Black pens only where the output really prints in grey.
    if (DrawOutputMode == 1 && Canvas) {
        // A canvas reporting one or two colours prints in grey; zero or a negative count keeps
        // colour pens.
        int n = Canvas->NumColors();
        if (n > 0 && n <= 2) ColourPens = 0;
    }
}

QZ_Dxf::~QZ_Dxf() = default;

// With a canvas the pen lives on the canvas; without one it is kept in pen_ so GetPen still
// answers.
QzPen QZ_Dxf::GetPen() const { return Canvas ? Canvas->Pen() : pen_; }
void QZ_Dxf::SetPenObj(const QzPen& pen) {
    if (Canvas)
        Canvas->SetPen(pen);
    else
        pen_ = pen;
}
QzBrush QZ_Dxf::GetBrush() const { return Canvas ? Canvas->Brush() : brush_; }
void QZ_Dxf::SetBrushObj(const QzBrush& brush) {
    if (Canvas)
        Canvas->SetBrush(brush);
    else
        brush_ = brush;
}

// DxfWrite needs only an open DXF, whereas the primitives also need mode 2.
bool QZ_Dxf::DxfActive() const { return DrawOutputMode == 2 && dxfOpen_; }
void QZ_Dxf::DxfWrite(const std::string& text) {
    if (dxfOpen_) dxf_ += text;
}
bool QZ_Dxf::IsPenWhite() const { return (GetPen().color & 0xFFFFFF) == clWhite; }

// Group code 8 carries the entity's layer name, converted to CP1252.
void QZ_Dxf::LayerGroup() { LayerGroupText = "8\n" + Utf8ToCp1252(DxfLayerName(CurrentDxfLayer)) + "\n"; }

void QZ_Dxf::Line(int x1, int y1, int x2, int y2) {
    if (Canvas) {
        Canvas->MoveTo(x1, y1);
        Canvas->LineTo(x2, y2);
    }
    if (DxfActive() && !IsPenWhite()) {
        LayerGroup();
        // Group codes 10 and 20 give the start point, 11 and 21 the end point.
        dxf_ += "0\nLINE\n" + LayerGroupText + "10\n" + Int(x1) + "\n20\n" + Int(y1) + "\n11\n" + Int(x2) + "\n21\n" +
                Int(y2) + "\n";
    }
}

// Area primitives paint with a black pen on output that prints in grey.
namespace {
// Saves the pen on construction and puts it back on destruction, so the black pen lasts only for
// one canvas call.
struct MonoPen {
    QZ_Dxf& dev;
    QzPen kept;
    bool active;
    explicit MonoPen(QZ_Dxf& d) : dev(d), kept(d.GetPen()), active(DrawOutputMode == 1 && ColourPens == 0) {
        if (active) {
            QzPen p = kept;
            p.color = clBlack;
            dev.SetPenObj(p);
        }
    }
    ~MonoPen() {
        if (active) dev.SetPenObj(kept);
    }
};
} // namespace

void QZ_Dxf::CanvasPolyline(const TPoint* pts, int count) {
    if (!Canvas || !pts || count < 1) return;
    MonoPen mono(*this);
    Canvas->Polyline(pts, count);
}

void QZ_Dxf::CanvasPolygon(const TPoint* pts, int count) {
    if (!Canvas || !pts || count < 1) return;
    MonoPen mono(*this);
    Canvas->Polygon(pts, count);
}

void QZ_Dxf::Polyline(const TPoint* pts, int count) {
    CanvasPolyline(pts, count);
    // A DXF polyline needs at least two points, and the writer takes the index of the last one.
    if (DxfActive() && !IsPenWhite() && pts && count > 1) WriteDxfPolyline(pts, count - 1);
}

void QZ_Dxf::WriteDxfPolyline(const TPoint* pts, int last) {
    if (!dxfOpen_ || !pts || last < 1) return;
    LayerGroup();
    // Code 66 says vertices follow; the 10 and 20 values of the header are placeholders.
    dxf_ += "0\nPOLYLINE\n" + LayerGroupText + "66\n1\n10\n0.0\n20\n0.0\n";
    for (int i = 0; i <= last; ++i)
        dxf_ += "0\nVERTEX\n" + LayerGroupText + "10\n" + Int(pts[i].x) + "\n20\n" + Int(pts[i].y) + "\n";
    dxf_ += "0\nSEQEND\n" + LayerGroupText;
}

// Expects pts non-null and count at least 1 (Polygon checks this). The loop repeats the first
// point at the end, so four corners give five vertices; code 70 set to 1 marks the polyline
// closed.
void QZ_Dxf::WriteDxfPolygon(const TPoint* pts, int count) {
    LayerGroup();
    dxf_ += "0\nPOLYLINE\n" + LayerGroupText + "66\n1\n10\n0.0\n20\n0.0\n70\n1\n";
    for (int i = 0; i <= count; ++i) {
        const TPoint& p = pts[i == count ? 0 : i];
        dxf_ += "0\nVERTEX\n" + LayerGroupText + "10\n" + Int(p.x) + "\n20\n" + Int(p.y) + "\n";
    }
    dxf_ += "0\nSEQEND\n" + LayerGroupText;
}

void QZ_Dxf::Polygon(const TPoint* pts, int count) {
    if (!pts || count < 1) return;
    CanvasPolygon(pts, count);
    if (DxfActive() && !IsPenWhite()) WriteDxfPolygon(pts, count);
}

void QZ_Dxf::Rectangle(int x1, int y1, int x2, int y2) {
    if (Canvas) {
        MonoPen mono(*this);
        Canvas->Rectangle(x1, y1, x2, y2);
    }
    if (DxfActive() && !IsPenWhite()) {
        // Corners are normalised so the four vertices go round the rectangle whichever corners
        // were given.
        int xa = std::min(x1, x2), xb = std::max(x1, x2);
        int ya = std::min(y1, y2), yb = std::max(y1, y2);
        TPoint c[4] = {{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}};
        Polygon(c, 4);
    }
}

void QZ_Dxf::Ellipse(int x1, int y1, int x2, int y2) {
    if (Canvas) {
        MonoPen mono(*this);
        Canvas->Ellipse(x1, y1, x2, y2);
    }
    if (DxfActive() && !IsPenWhite()) {
        // Centre and radius in single precision.
        float cx = (static_cast<float>(x1) + static_cast<float>(x2)) / 2.0f;
        float cy = (static_cast<float>(y1) + static_cast<float>(y2)) / 2.0f;
        // The radius comes from the width alone: x1=0, x2=10 gives centre x 5 and radius 5.
        float r = std::fabs(static_cast<float>(x2) - static_cast<float>(x1)) / 2.0f;
        LayerGroup();
        dxf_ += "0\nCIRCLE\n" + LayerGroupText + "10\n" + Fix2(cx) + "\n20\n" + Fix2(cy) + "\n40\n" + Fix2(r) + "\n";
    }
}

void QZ_Dxf::TextOut(int x, int y, const std::string& text, int box) {
    TSize ext;
    if (Canvas && (box != 0 || DxfActive())) ext = Canvas->TextExtent(text);
    if (box == 1)
        Rectangle(SommaLogica(x, -static_cast<int64_t>(ext.cx)), y, SommaLogica(x, ext.cx), SommaLogica(y, ext.cy));
    if (Canvas) Canvas->TextOut(x, y, text);
    if (!DxfActive()) return;

    // The DXF height is half the canvas text height, and the escapement in tenths of a degree
    // becomes degrees with its sign flipped: -900 gives 90.00.
    int height = ext.cy / 2;
    int escapement = Canvas ? Canvas->Font().escapement : 0;
    TextStyle = "Standard";
    std::string out = ValoreTesto(Utf8ToCp1252(text));
    if (Canvas && IsSymbolFace(Canvas->Font().name)) {
        size_t f = out.find('f');
        if (f != std::string::npos) out.replace(f, 1, "%%c");
        if (!out.empty() && static_cast<unsigned char>(out.back()) == 0xB2) out.back() = '"';
    }
    int keptLayer = CurrentDxfLayer;
    // Text goes to layer 2 unless the current layer is 1, 2 or 4; the layer is restored after
    // writing.
    if (CurrentDxfLayer != 1 && CurrentDxfLayer != 2 && CurrentDxfLayer != 4) CurrentDxfLayer = 2;
    LayerGroup();
    int align = Canvas ? Canvas->GetTextAlign() : 0;
    int h72 = 0, x10 = x, y20 = y;
    // For right or centred text, code 72 sets the justification, the first point is written as 0
    // and the real point goes in 11 and 21; left text carries (x, y) in both.
    switch (align & 6) {
    case TA_RIGHT: h72 = 2; x10 = 0; y20 = 0; break;
    case TA_CENTER: h72 = 1; x10 = 0; y20 = 0; break;
    default: break;
    }
    // Code 73 is 1 for bottom alignment and 3 otherwise.
    int v73 = (align & TA_BOTTOM) ? 1 : 3;
    dxf_ += "0\nTEXT\n" + LayerGroupText + "10\n" + Int(x10) + "\n20\n" + Int(y20) + "\n40\n" + Int(height) + "\n1\n" +
            out + "\n50\n" + Fix2(-escapement * 0.1) + "\n7\n" + TextStyle + "\n72\n" + Int(h72) + "\n11\n" + Int(x) +
            "\n21\n" + Int(y) + "\n73\n" + Int(v73) + "\n";
    CurrentDxfLayer = keptLayer;
}

bool OpenDxf(QZ_Dxf* dev, const std::string& path) {
    if (!dev) return false;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    fs::path dir = p.has_parent_path() ? p.parent_path() : fs::current_path(ec);
    // Only the folder is checked, not whether the file can be created; no file is written until
    // CloseDxf.
    if (path.empty() || !fs::is_directory(dir, ec) || fs::is_directory(p, ec)) {
        ShowMessage("Impossibile creare il file DXF " + path);
        return false;
    }
    dev->dxf_.clear();
    dev->dxfPath_ = path;
    dev->dxfOpen_ = true;
    dev->dxf_ = DxfHeaderText();
    return true;
}

bool CloseDxf(QZ_Dxf* dev) {
    // Returns false when DXF mode is off, even if OpenDxf succeeded.
    if (!dev || DrawOutputMode != 2 || !dev->dxfOpen_) return false;
    dev->dxf_ += "0\nENDSEC\n0\nEOF\n";
    std::string crlf;
    crlf.reserve(dev->dxf_.size() + dev->dxf_.size() / 8);
    for (char c : dev->dxf_) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    // The device is closed and its buffer emptied before writing, so the text is lost if the write
    // fails.
    dev->dxfOpen_ = false;
    dev->dxf_.clear();
    std::string error;
    if (!WriteFileAtomic(dev->dxfPath_, crlf, &error)) {
        ShowMessage("Impossibile scrivere il file DXF " + dev->dxfPath_ + (error.empty() ? "" : "\n" + error));
        return false;
    }
    return true;
}

std::string DxfLayerName(int layer) {
    const auto* names = DxfLayerNames.get();
    if (!names || names->empty()) return "0";
    // Only the first DxfLayerCount names count; any other index gives the first name.
    int count = std::min<int>(DxfLayerCount, static_cast<int>(names->size()));
    if (layer < 0 || layer >= count) layer = 0;
    return (*names)[static_cast<size_t>(layer)];
}

void QZ_Dxf::RectangleR(const cPointR& p1, const cPointR& p2, double scale) {
    // Both points are checked after scaling, so a shape with a non-finite or out-of-range corner
    // is skipped whole.
    if (!PuntoFinito(p1.x * scale, p1.y * scale) || !PuntoFinito(p2.x * scale, p2.y * scale)) return;
    TPoint a = p1.ToTPoint(scale), b = p2.ToTPoint(scale);
    Rectangle(a.x, a.y, b.x, b.y);
}

void QZ_Dxf::EllipseR(const cPointR& p1, const cPointR& p2, double scale) {
    if (!PuntoFinito(p1.x * scale, p1.y * scale) || !PuntoFinito(p2.x * scale, p2.y * scale)) return;
    TPoint a = p1.ToTPoint(scale), b = p2.ToTPoint(scale);
    Ellipse(a.x, a.y, b.x, b.y);
}

TSize QZ_Dxf::TextOutR(const cPointR& p, const std::string& text, int box) {
    if (!PuntoFinito(p.x, p.y)) return TSize{};
    TPoint a = p.ToTPoint(1.0);
    TextOut(a.x, a.y, text, box);
    // Returns the canvas extent of the text, or an empty size without a canvas.
    return Canvas ? Canvas->TextExtent(text) : TSize{};
}

void QZ_Dxf::Arrow(const cPointR& from, const cPointR& to, int solid, double scale, int bothEnds, int skipShort,
                   const double* headSize, double offset) {
    cPointR d = to - from;
    // The head length is 5% of the arrow: an arrow of length 2 gets 0.1. Arrows shorter than 2e-4
    // are never drawn; with skipShort, those under 0.2 are skipped too, and this test is made
    // before headSize replaces h.
    double h = 0.05 * d.Length();
    if (h < 1e-5) return;
    if (skipShort != 0 && h < 0.01) return;
    if (headSize) h = *headSize;
    if (solid != 0) {
        // The solid brush style stays set after the call.
        QzBrush b = GetBrush();
        b.style = bsSolid;
        SetBrushObj(b);
    }
    cPointR u = d.UnitVector();
    cPointR n = u.UnitNormal(); // (u.y, -u.x): the right of the direction
    // offset shifts the whole arrow sideways along n, to the right of its direction.
    cPointR a = from + n * offset, b = to + n * offset;
    LineR(a, b, scale);
    auto head = [&](const cPointR& tip, const cPointR& base) {
        cPointR w1 = base + n * (h / 2), w2 = base - n * (h / 2);
        if (solid != 0) {
            cPointR tri[3] = {tip, w1, w2};
            PolygonR(tri, 3, scale);
        } else {
            LineR(tip, w1, scale);
            LineR(tip, w2, scale);
        }
    };
    // The tail head points backward, its base lying h inside the start point.
    if (bothEnds != 0) head(a, a + u * h);
    head(b, b - u * h);
}

void QZ_Dxf::Cross(const cPointR& centre, double size, double scale, double angle) {
    // With angle 0 the first line is vertical and the second horizontal, each size long and
    // centred on centre.
    double c = std::cos(angle) * size / 2, s = std::sin(angle) * size / 2;
    double x = centre.x, y = centre.y;
    LineR(MakePointR(x + s, y - c), MakePointR(x - s, y + c), scale);
    LineR(MakePointR(x - c, y - s), MakePointR(x + c, y + s), scale);
}

/*
 * Turns drawing calls into a Windows Metafile held in memory. Each Do* call first makes sure the
 * pen, brush or font it needs is selected, then maps its logical points to 16-bit device units and
 * appends one record to records_. Pens, brushes and fonts live in numbered object slots: Replace
 * selects the new one and deletes the old, and the *Sel_ fields remember what is selected so an
 * unchanged state writes nothing. Bytes() wraps the records in a placeable header, a metafile
 * header sized from counts gathered while recording, and an end record; Save writes that to a
 * file.
 */
#include "platform/WmfCanvas.h"

#include <algorithm>
#include <cmath>

#include "core/Cp1252.h"
#include "core/Sinks.h"
#include "platform/QtText.h"

namespace {
enum : uint16_t {
    META_SETBKCOLOR = 0x0201,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETPOLYFILLMODE = 0x0106,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_SETTEXTALIGN = 0x012E,
    META_SELECTOBJECT = 0x012D,
    META_DELETEOBJECT = 0x01F0,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_TEXTOUT = 0x0521,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
};
constexpr int MM_ANISOTROPIC = 8;

// Rounds to the nearest integer, half away from zero, and saturates to the int16 range, so an
// out-of-range value still lands at the edge: 40000.4 gives 32767, -1.5 gives -2, and NaN gives 0.
int16_t Clamp16(double v) {
    if (std::isnan(v)) return 0;
    double r = std::round(v);
    if (r > 32767) r = 32767;
    if (r < -32768) r = -32768;
    return static_cast<int16_t>(r);
}
} // namespace

// Width and height are clamped to 1..32767 so they fit the int16 fields of the header and of the
// window extent: 0 becomes 1 and 50000 becomes 32767.
WmfCanvas::WmfCanvas(int width, int height, int unitsPerInch)
    : width_(std::clamp(width, 1, 32767)), height_(std::clamp(height, 1, 32767)), inch_(unitsPerInch) {
    Record(META_SETMAPMODE, {MM_ANISOTROPIC});
    Record(META_SETWINDOWORG, {0, 0});
    // Parameters are written in reverse order, as every record here does, so the y value comes
    // before the x value; DoLine and DoText follow the same order.
    Record(META_SETWINDOWEXT, {static_cast<int16_t>(height_), static_cast<int16_t>(width_)});
    Record(META_SETPOLYFILLMODE, {1});
}

void WmfCanvas::Record(uint16_t function, const std::vector<int16_t>& params) {
    BinaryWriter w;
    for (int16_t p : params) w.WriteInt16(p);
    RecordBytes(function, w);
}

void WmfCanvas::RecordBytes(uint16_t function, const BinaryWriter& params) {
    // Size in 16-bit words: 3 for the size and function fields, plus the parameters rounded up.
    // For example, 5 parameter bytes give 3 words, 6 in all, and the pad byte below keeps the next
    // record on a word boundary.
    uint32_t words = static_cast<uint32_t>(3 + (params.Size() + 1) / 2);
    records_.WriteUInt32(words);
    records_.WriteUInt16(function);
    records_.WriteBytes(params.Bytes().data(), params.Size());
    if (params.Size() % 2) records_.WriteByte(0);
    maxRecordWords_ = std::max(maxRecordWords_, words);
}

// Hands out the lowest free slot, mirroring the player's object table, so the index used in later
// select and delete records is the one the created object gets.
int WmfCanvas::NewObject() {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i]) {
            slots_[i] = true;
            return static_cast<int>(i);
        }
    slots_.push_back(true);
    // The new object is taken before Replace frees the old one, so both are counted: replacing the
    // only pen raises the peak to 2.
    peakObjects_ = std::max(peakObjects_, static_cast<int>(slots_.size()));
    return static_cast<int>(slots_.size() - 1);
}

// Selects the object just created and deletes the one it replaces.
void WmfCanvas::Replace(int& current, int created) {
    // The new object is selected before the old one is deleted, so a selected object is never
    // deleted; the freed slot is reused by the next NewObject.
    Record(META_SELECTOBJECT, {static_cast<int16_t>(created)});
    if (current >= 0) {
        Record(META_DELETEOBJECT, {static_cast<int16_t>(current)});
        slots_[static_cast<size_t>(current)] = false;
    }
    current = created;
}

void WmfCanvas::EnsurePen() {
    const QzPen& p = Pen();
    // The scale is part of the cache key because the device width below depends on ScaleX.
    if (penObj_ >= 0 && p == penSel_ && scaleSel_ == ScaleX()) return;
    int16_t width = 0;
    // A positive width becomes at least 1 device unit: 3 at scale 2 gives 6, and 0.4 gives 1,
    // which the next line turns into 0, as does an unscaled width of 1.
    if (p.width > 0) width = std::max<int16_t>(1, Clamp16(p.width * std::fabs(ScaleX())));
    if (width == 1) width = 0;
    BinaryWriter w;
    w.WriteUInt16(static_cast<uint16_t>(p.style));
    w.WriteInt16(width);
    w.WriteInt16(0);
    w.WriteUInt32(static_cast<uint32_t>(p.color) & 0xFFFFFF);
    // The slot index is taken before the create record is written, matching the slot the player
    // fills.
    int idx = NewObject();
    RecordBytes(META_CREATEPENINDIRECT, w);
    Replace(penObj_, idx);
    penSel_ = p;
    scaleSel_ = ScaleX();
}

void WmfCanvas::EnsureBrush() {
    const QzBrush& b = Brush();
    if (brushObj_ >= 0 && b == brushSel_) return;
    uint16_t style = 0, hatch = 0;
    // Clear maps to style 1, hatch styles map to 2 with the hatch as the offset from bsHorizontal,
    // and any other style writes 0 with hatch 0.
    if (b.style == bsClear) {
        style = 1;
    } else if (b.style >= bsHorizontal && b.style <= bsDiagCross) {
        style = 2;
        hatch = static_cast<uint16_t>(b.style - bsHorizontal);
    }
    BinaryWriter w;
    w.WriteUInt16(style);
    w.WriteUInt32(static_cast<uint32_t>(b.color) & 0xFFFFFF);
    w.WriteUInt16(hatch);
    int idx = NewObject();
    RecordBytes(META_CREATEBRUSHINDIRECT, w);
    Replace(brushObj_, idx);
    brushSel_ = b;
}

void WmfCanvas::EnsureFont() {
    const QzFont& f = Font();
    if (fontObj_ >= 0 && f == fontSel_) return;
    // Device units; the picture is y-down, so a y-up mapping turns the
    // escapement the other way for the same look.
    double s = std::fabs(ScaleY());
    int16_t height = Clamp16(f.height * s);
    // A height that rounds to 0 keeps its sign as 1 or -1 (0.3 gives 1, -0.3 gives -1), so a tiny
    // font is never written as height 0.
    if (height == 0) height = f.height < 0 ? -1 : 1;
    int16_t esc = static_cast<int16_t>(ScaleY() < 0 ? -f.escapement : f.escapement);
    BinaryWriter w;
    w.WriteInt16(height);
    w.WriteInt16(0);
    w.WriteInt16(esc);
    w.WriteInt16(esc);
    w.WriteInt16((f.style & fsBold) ? 700 : 400);
    w.WriteByte((f.style & fsItalic) ? 1 : 0);
    w.WriteByte((f.style & fsUnderline) ? 1 : 0);
    w.WriteByte((f.style & fsStrikeOut) ? 1 : 0);
    w.WriteByte(static_cast<uint8_t>(IsSymbolFace(f.name) ? 2 : 0));
    w.WriteByte(0);
    w.WriteByte(0);
    w.WriteByte(0);
    w.WriteByte(0);
    // The face name is converted to CP1252 and cut to 31 bytes before its terminating NUL, then
    // padded to an even length.
    std::string face = Utf8ToCp1252(f.name);
    if (face.size() > 31) face.resize(31);
    face.push_back('\0');
    if (face.size() % 2) face.push_back('\0');
    w.WriteBytes(face.data(), face.size());
    int idx = NewObject();
    RecordBytes(META_CREATEFONTINDIRECT, w);
    Replace(fontObj_, idx);
    fontSel_ = f;
}

void WmfCanvas::EnsureTextState() {
    EnsureFont();
    // Each piece of text state is recorded only when it differs from the last value recorded.
    if (GetTextAlign() != alignSel_) {
        Record(META_SETTEXTALIGN, {static_cast<int16_t>(GetTextAlign())});
        alignSel_ = GetTextAlign();
    }
    if (GetBkMode() != bkModeSel_) {
        Record(META_SETBKMODE, {static_cast<int16_t>(GetBkMode())});
        bkModeSel_ = GetBkMode();
    }
    if (BkColor() != bkColorSel_) {
        BinaryWriter w;
        w.WriteUInt32(static_cast<uint32_t>(BkColor()) & 0xFFFFFF);
        RecordBytes(META_SETBKCOLOR, w);
        bkColorSel_ = BkColor();
    }
    if (Font().color != textColorSel_) {
        BinaryWriter w;
        w.WriteUInt32(static_cast<uint32_t>(Font().color) & 0xFFFFFF);
        RecordBytes(META_SETTEXTCOLOR, w);
        textColorSel_ = Font().color;
    }
}

// Both Dx and Dy map the whole point and keep one coordinate of the device point.
int16_t WmfCanvas::Dx(TPoint p) const {
    double dx, dy;
    LPtoDP(p.x, p.y, dx, dy);
    return Clamp16(dx);
}
int16_t WmfCanvas::Dy(TPoint p) const {
    double dx, dy;
    LPtoDP(p.x, p.y, dx, dy);
    return Clamp16(dy);
}

void WmfCanvas::DoLine(TPoint a, TPoint b) {
    EnsurePen();
    Record(META_MOVETO, {Dy(a), Dx(a)});
    Record(META_LINETO, {Dy(b), Dx(b)});
}

// A record of a point list: the count (at most 10000), then x, y of each.
void WmfCanvas::RecordPoints(uint16_t function, const TPoint* pts, int count) {
    // Extra points beyond 10000 are dropped, which keeps the count within the int16 field.
    count = std::min(count, 10000);
    BinaryWriter w;
    w.WriteInt16(static_cast<int16_t>(count));
    for (int i = 0; i < count; ++i) {
        w.WriteInt16(Dx(pts[i]));
        w.WriteInt16(Dy(pts[i]));
    }
    RecordBytes(function, w);
}

void WmfCanvas::DoPolyline(const TPoint* pts, int count) {
    EnsurePen();
    RecordPoints(META_POLYLINE, pts, count);
}

void WmfCanvas::DoPolygon(const TPoint* pts, int count) {
    EnsurePen();
    EnsureBrush();
    RecordPoints(META_POLYGON, pts, count);
}

// A filled, outlined figure in a box given by two corners: bottom, right,
// top, left.
void WmfCanvas::RecordBox(uint16_t function, int x1, int y1, int x2, int y2) {
    EnsurePen();
    EnsureBrush();
    TPoint a{x1, y1}, b{x2, y2};
    // Corners are ordered after mapping, because a y-up mapping can swap top and bottom.
    int16_t l = std::min(Dx(a), Dx(b)), r = std::max(Dx(a), Dx(b));
    int16_t t = std::min(Dy(a), Dy(b)), bt = std::max(Dy(a), Dy(b));
    Record(function, {bt, r, t, l});
}

void WmfCanvas::DoRectangle(int x1, int y1, int x2, int y2) {
    RecordBox(META_RECTANGLE, x1, y1, x2, y2);
}

void WmfCanvas::DoEllipse(int x1, int y1, int x2, int y2) {
    RecordBox(META_ELLIPSE, x1, y1, x2, y2);
}

void WmfCanvas::DoText(int x, int y, const std::string& text) {
    EnsureTextState();
    std::string cp = Utf8ToCp1252(text);
    // Text is capped at 8000 bytes and padded to an even length before the position that follows
    // it.
    if (cp.size() > 8000) cp.resize(8000);
    BinaryWriter w;
    w.WriteInt16(static_cast<int16_t>(cp.size()));
    w.WriteBytes(cp.data(), cp.size());
    if (cp.size() % 2) w.WriteByte(0);
    TPoint p{x, y};
    w.WriteInt16(Dy(p));
    w.WriteInt16(Dx(p));
    RecordBytes(META_TEXTOUT, w);
}

TSize WmfCanvas::TextExtent(const std::string& text) { return QtTextExtent(Font(), text); }

std::vector<uint8_t> WmfCanvas::Bytes() const {
    BinaryWriter out;
    // Placeable header: key, handle, bounding box, units per inch, reserved, checksum.
    BinaryWriter ph;
    ph.WriteUInt32(0x9AC6CDD7u);
    ph.WriteUInt16(0);
    ph.WriteInt16(0);
    ph.WriteInt16(0);
    ph.WriteInt16(static_cast<int16_t>(width_));
    ph.WriteInt16(static_cast<int16_t>(height_));
    ph.WriteUInt16(static_cast<uint16_t>(inch_));
    ph.WriteUInt32(0);
    uint16_t sum = 0;
    const auto& b = ph.Bytes();
    // XOR of the ten 16-bit words written so far, each read low byte first.
    for (size_t i = 0; i + 1 < b.size(); i += 2) sum ^= static_cast<uint16_t>(b[i] | (b[i + 1] << 8));
    ph.WriteUInt16(sum);
    out.WriteBytes(ph.Bytes().data(), ph.Size());

    // Halving gives a word count because every record has an even number of bytes.
    uint32_t recordWords = static_cast<uint32_t>(records_.Size() / 2) + 3; // with the end record
    out.WriteUInt16(1);      // memory metafile
    out.WriteUInt16(9);      // header words
    out.WriteUInt16(0x0300); // version
    // The total size in words counts the 9 header words, the records and the end record.
    out.WriteUInt32(9 + recordWords);
    // At least one object and a largest record of at least 3 words, the size of the end record.
    out.WriteUInt16(static_cast<uint16_t>(std::max(peakObjects_, 1)));
    out.WriteUInt32(std::max<uint32_t>(maxRecordWords_, 3));
    out.WriteUInt16(0);
    out.WriteBytes(records_.Bytes().data(), records_.Size());
    // End record: 3 words with function 0.
    out.WriteUInt32(3);
    out.WriteUInt16(0);
    return out.Take();
}

bool WmfCanvas::Save(const std::string& path, std::string* error) const {
    std::string why;
    // On failure, shows a message with the reason and copies the reason to `error` when the caller
    // passed one.
    if (WriteFileAtomic(path, Bytes(), &why)) return true;
    ShowMessage("Impossibile scrivere il metafile " + path + (why.empty() ? "" : "\n" + why));
    if (error) *error = why;
    return false;
}

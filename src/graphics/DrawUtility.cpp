/*
 * Drawing helpers shared by the charts and forms, built on the drawing device and its canvas.
 * Pointer wrappers set and restore pen and brush. Fonts convert between QzFont and LogFont so a
 * text angle can be applied. Scale values are thinned so neighbours do not overlap, and text with
 * paired markers is written and measured run by run. DrawDimensionLines draws dimension chains on
 * a dedicated layer. CommitEdits pushes pending edits of a form into their values. Progress calls
 * go to the form's own bar once SetProgressControls has installed it, otherwise to the program's
 * progress sink.
 */
#include "graphics/DrawUtility.h"

#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/DisplayNumber.h"
#include "core/Sinks.h"
#include "platform/QtSinks.h"
#include "platform/QtText.h"

// A null device is ignored; the int flags become bools for the reference overloads.
void SetPen(QZ_Dxf* dev, TColor colour, int style, int width, int save) {
    if (dev) SetPen(*dev, colour, style, width, save != 0);
}
void SetBrush(QZ_Dxf* dev, TColor colour, int style, int save) {
    if (dev) SetBrush(*dev, colour, style, save != 0);
}
void RestoreBrushPen(QZ_Dxf* dev, int brush, int pen) {
    if (dev) RestoreBrushPen(*dev, brush != 0, pen != 0);
}

// The record is reset first, so fields not set here keep their defaults. A null out is returned
// unchanged.
LogFont* GetLogFont(LogFont* out, const QzFont& font, int angle) {
    if (!out) return out;
    *out = LogFont{};
    out->lfHeight = font.height;
    out->lfWidth = 0;
    out->lfEscapement = angle;
    out->lfOrientation = angle;
    // Bold maps to weight 700. CreateFontLog treats 600 or more as bold, so bold survives the
    // round trip.
    out->lfWeight = (font.style & fsBold) ? 700 : 400;
    out->lfItalic = (font.style & fsItalic) ? 1 : 0;
    out->lfUnderline = (font.style & fsUnderline) ? 1 : 0;
    out->lfStrikeOut = (font.style & fsStrikeOut) ? 1 : 0;
    out->lfCharSet = static_cast<uint8_t>(font.charset);
    out->lfOutPrecision = 7;
    out->lfClipPrecision = 0;
    out->lfQuality = 0;
    out->lfPitchAndFamily = 2;
    out->SetFaceName(font.name);
    return out;
}

QzFont CreateFontLog(const LogFont& lf, TColor colour) {
    QzFont f;
    f.name = lf.FaceName();
    f.height = lf.lfHeight;
    // Styles are rebuilt from the LogFont flags alone, so any style bit other than these four is
    // lost.
    f.style = (lf.lfWeight >= 600 ? fsBold : 0) | (lf.lfItalic ? fsItalic : 0) | (lf.lfUnderline ? fsUnderline : 0) |
              (lf.lfStrikeOut ? fsStrikeOut : 0);
    f.charset = lf.lfCharSet;
    f.escapement = lf.lfEscapement;
    f.color = colour;
    return f;
}

// The font passes through a LogFont so the angle lands in its escapement; the colour is taken from
// the font, since LogFont holds none.
void SetCanvasFont(Canvas* canvas, int angle, const QzFont* font) {
    if (!canvas || !font) return;
    LogFont lf;
    GetLogFont(&lf, *font, angle);
    canvas->SetFont(CreateFontLog(lf, font->color));
}

// dev must be non-null here and in the helpers down to LarghezzaTesto; a device without a canvas
// is ignored or measures 0.
void Font(QZ_Dxf* dev, int angle, const QzFont& font) { SetCanvasFont(dev->Canvas, angle, &font); }

void Allinea(QZ_Dxf* dev, int align) {
    if (dev->Canvas) dev->Canvas->SetTextAlign(align);
}

void Trasparente(QZ_Dxf* dev) {
    if (dev->Canvas) dev->Canvas->SetBkMode(TRANSPARENT);
}

int AltezzaTesto(QZ_Dxf* dev, const std::string& text) { return dev->Canvas ? dev->Canvas->TextHeight(text) : 0; }

int LarghezzaTesto(QZ_Dxf* dev, const std::string& text) { return dev->Canvas ? dev->Canvas->TextWidth(text) : 0; }

// This returns the number of whole steps in the length, capped at massimo, or -1 for a step that
// is not a positive finite number or for a negative or non-finite length. Without the tolerance,
// 0.3 / 0.1 = 2.9999999999999996 would floor to 2; with it the result is 3. A negative massimo
// yields 0.
int PassiInteri(double lunghezza, double passo, int massimo) {
    if (!(passo > 0) || !std::isfinite(passo) || !std::isfinite(lunghezza) || lunghezza < 0) return -1;
    // A part in a billion of a step more: a length that is a multiple of
    // the step but for the rounding of the sums that made it holds its end.
    const double q = lunghezza / passo;
    const double n = std::floor(q + 1e-9 * std::max(1.0, q));
    return n >= massimo ? std::max(massimo, 0) : static_cast<int>(n);
}

double PuntoGriglia(double inizio, double fine, int i, int n) {
    // Point i of n equal parts from inizio to fine; i at or past n, or n of zero or less, returns
    // fine exactly, free of rounding. Example: inizio 0, fine 10, i 3, n 4 gives 7.5.
    if (n <= 0 || i >= n) return fine;
    return inizio + i * ((fine - inizio) / n);
}

namespace {
// Positions one step apart (within a part in a million of the step), the
// last of them no farther than one step from the one before it: the end of
// a scale whose step does not divide it.
bool Equidistanti(const std::vector<double>& p) {
    // The first gap sets the step; the interior gaps are checked against it. Example: 0, 10, 20,
    // 25 passes, and 0, 10, 20, 35 fails on its last gap.
    if (p.size() < 3) return true;
    const double passo = p[1] - p[0];
    if (!(passo > 0)) return false;
    const double tolleranza = 1e-6 * passo;
    for (size_t i = 2; i + 1 < p.size(); ++i)
        if (std::fabs(p[i] - p[i - 1] - passo) > tolleranza) return false;
    const double ultimo = p[p.size() - 1] - p[p.size() - 2];
    return ultimo > 0 && ultimo <= passo + tolleranza;
}
}  // namespace

// Returns one flag per text telling whether it is written. Without a canvas every flag is true.
// Texts past the end of posizioni stay true.
std::vector<bool> EtichetteDistanziate(QZ_Dxf* dev, const std::vector<double>& posizioni,
                                       const std::vector<std::string>& testi, bool lungoAsse) {
    const size_t n = std::min(posizioni.size(), testi.size());
    std::vector<bool> scritte(testi.size(), true);
    if (!dev || !dev->Canvas) return scritte;
    // The values along the axis, each with its size along it and its height.
    struct Valore {
        size_t indice;
        double posizione, lungo, alto;
    };
    std::vector<Valore> v;
    for (size_t i = 0; i < n; ++i) {
        // A non-finite position is never written and takes no part in the spacing.
        if (!std::isfinite(posizioni[i])) {
            scritte[i] = false;
            continue;
        }
        const TSize s = dev->Canvas->TextExtent(testi[i]);
        v.push_back({i, posizioni[i], static_cast<double>(lungoAsse ? s.cx : s.cy), static_cast<double>(s.cy)});
    }
    // The stable sort keeps equal positions in their input order.
    std::stable_sort(v.begin(), v.end(), [](const Valore& a, const Valore& b) { return a.posizione < b.posizione; });
    const size_t m = v.size();
    if (m < 2) return scritte;
    // Two boxes centred on their positions: half of each, and the gap.
    auto distanti = [&](size_t a, size_t b) {
        // Two values are clear when their gap covers half of both lengths plus a quarter of the
        // taller height. Lengths 20 and 30 with height 12 need 25 + 3 = 28.
        const double serve = (v[a].lungo + v[b].lungo) / 2 + std::max(v[a].alto, v[b].alto) / 4;
        return !(v[b].posizione - v[a].posizione < serve);
    };
    std::vector<bool> scelte(m, false);
    std::vector<double> p(m);
    for (size_t j = 0; j < m; ++j) p[j] = v[j].posizione;
    if (Equidistanti(p)) {
        // The smallest step k at which the values 0, k, 2k ... before the
        // last stand clear of each other (one step past the last always does).
        size_t k = 1;
        // The loop ends, because once k reaches m - 1 the inner loop checks no pair. Example: 11
        // values 10 apart, each 15 long and 8 high, need 17; k = 2 gives gaps of 20, so values 0,
        // 2, 4, 6 and 8 are written.
        for (;; ++k) {
            bool libero = true;
            for (size_t j = 0; j + k < m - 1 && libero; j += k) libero = distanti(j, j + k);
            if (libero) break;
        }
        for (size_t j = 0; j < m - 1; j += k) scelte[j] = true;
    } else {
        // For uneven positions, each value is kept when it is clear of the last one kept, starting
        // from the first. The last value is left to the step below.
        scelte[0] = true;
        for (size_t j = 1, ultimo = 0; j + 1 < m; ++j)
            if (distanti(ultimo, j)) {
                scelte[j] = true;
                ultimo = j;
            }
    }
    // The last one always; those before it that it would touch are dropped,
    // the nearest first (one clear of it leaves the earlier ones clear too).
    scelte[m - 1] = true;
    for (size_t j = m - 1; j-- > 0;) {
        if (!scelte[j]) continue;
        if (distanti(j, m - 1)) break;
        scelte[j] = false;
    }
    // The choices are mapped back from sorted order to the caller's indices.
    for (size_t j = 0; j < m; ++j) scritte[v[j].indice] = scelte[j];
    return scritte;
}

std::string FindFirstMarker(const std::string& text) {
    // The marker that occurs first in the text wins, whatever its place in this list. An empty
    // result means the text has none.
    static const char* const markers[] = {"__S", "__B", "__I", "__U", "__R", "__P", "__A", "__C"};
    size_t best = std::string::npos;
    std::string found;
    for (const char* m : markers) {
        size_t p = text.find(m);
        if (p < best) {
            best = p;
            found = m;
        }
    }
    return found;
}

// A marker opens a run and the same marker closes it. An unclosed marker runs to the end of the
// text. Text outside runs is written in the canvas font as found.
void RichTextOut(QZ_Dxf* dev, int x, int y, const std::string& text, int box) {
    if (!dev || !dev->Canvas) return;
    Canvas* c = dev->Canvas;
    const int startX = x;
    const std::string savedName = c->Font().name;
    const int H = c->Font().height;
    const TColor savedColour = c->Font().color;
    const int Hh = H / 2;
    std::string rest = text;
    for (;;) {
        std::string marker = FindFirstMarker(rest);
        if (marker.empty()) {
            dev->TextOut(x, y, rest, box);
            return;
        }
        size_t p = rest.find(marker);
        // Plain text before the marker is written first, and x advances by its width.
        if (p > 0) {
            std::string before = rest.substr(0, p);
            dev->TextOut(x, y, before, box);
            x = SommaLogica(x, c->TextWidth(before));
            rest.erase(0, p);
            continue;
        }
        rest.erase(0, marker.size());
        size_t end = rest.find(marker);
        std::string run = rest.substr(0, end);
        rest.erase(0, end == std::string::npos ? rest.size() : end + marker.size());

        QzFont& f = c->FontRef();
        const char kind = marker[2];
        switch (kind) {
        case 'S': f.name = "Symbol"; break;
        case 'B': f.style = fsBold; break;
        case 'I': f.style = fsItalic; break;
        case 'U': f.style = fsUnderline; break;
        case 'R':
            x = startX;
            y = SommaLogica(y, -static_cast<int64_t>(c->TextHeight(run + rest)));
            break;
        case 'P':
            y = LogicoTroncato(y - c->TextHeight(run + rest) / 2.0);
            f.height = Hh;
            break;
        case 'A':
            y = LogicoTroncato(y + c->TextHeight(run + rest) / 4.0);
            f.height = Hh;
            break;
        case 'C': f.color = clRed; break;
        default: break;
        }
        dev->TextOut(x, y, run, box);
        x = SommaLogica(x, c->TextWidth(run));
        // Undoing the changes after the run keeps each run's font from leaking into the next. R
        // needs nothing undone.
        QzFont& g = c->FontRef();
        switch (kind) {
        case 'S': g.name = savedName; break;
        case 'B':
        case 'I':
        case 'U': g.style = 0; break;
        case 'P':
            g.height = H;
            y = LogicoTroncato(y + c->TextHeight(rest) / 2.0);
            break;
        case 'A':
            g.height = H;
            y = LogicoTroncato(y - c->TextHeight(rest) / 4.0);
            break;
        case 'C': g.color = savedColour; break;
        default: break;
        }
        if (rest.empty()) {
            // The face name is set back once more before returning.
            c->FontRef().name = savedName;
            return;
        }
    }
}

int LarghezzaRichText(const QzFont& font, const std::string& text) {
    // The runs as RichTextOut writes them, each in its own face, style and
    // height; a new line starts again from the left.
    int x = 0, larghezza = 0;
    std::string rest = text;
    for (;;) {
        const std::string marker = FindFirstMarker(rest);
        // Only the widths are summed; the y shifts and colour do not count. Example:
        // "ab__Rcdef__R" returns the larger of the widths of "ab" and "cdef".
        if (marker.empty()) return std::max(larghezza, x + QtTextExtent(font, rest).cx);
        const size_t p = rest.find(marker);
        if (p > 0) {
            x += QtTextExtent(font, rest.substr(0, p)).cx;
            rest.erase(0, p);
            continue;
        }
        rest.erase(0, marker.size());
        const size_t end = rest.find(marker);
        const std::string run = rest.substr(0, end);
        rest.erase(0, end == std::string::npos ? rest.size() : end + marker.size());
        QzFont f = font;
        switch (marker[2]) {
        case 'S': f.name = "Symbol"; break;
        case 'B': f.style = fsBold; break;
        case 'I': f.style = fsItalic; break;
        case 'U': f.style = fsUnderline; break;
        case 'R':
            larghezza = std::max(larghezza, x);
            x = 0;
            break;
        case 'P':
        case 'A': f.height = font.height / 2; break;
        default: break;
        }
        x += QtTextExtent(f, run).cx;
        larghezza = std::max(larghezza, x);
        if (rest.empty()) return larghezza;
    }
}

void RichTextOutR(QZ_Dxf* dev, const cPointR& p, const std::string& text, int box) {
    // A point with a non-finite coordinate writes nothing.
    if (!PuntoFinito(p.x, p.y)) return;
    RichTextOut(dev, LogicoTroncato(p.x), LogicoTroncato(p.y), text, box);
}

// Draws a chain of dimensions along one line and returns how many values it wrote. direction 1
// chains along x, any other value along y. Fewer than two points, or a null device or points,
// draws nothing.
int DrawDimensionLines(QZ_Dxf* dev, const cPointR* points, int n, int direction, int line, TipoUnita kind,
                       int decimals, const QzFont* font, cPointR shift, int side, double scale, int factorFlag,
                       const cPointR* measured) {
    if (!dev || !points || n < 2) return 0;
    Canvas* c = dev->Canvas;
    std::vector<cPointR> drawn(points, points + n);
    for (auto& p : drawn) {
        p.x += shift.x;
        p.y += shift.y;
    }
    // Distances come from measured when given, otherwise from the drawn points after the shift.
    std::vector<cPointR> meas = measured ? std::vector<cPointR>(measured, measured + n)
                                         : std::vector<cPointR>(points, points + n);
    // A side other than 1 or -1 only shows a message; drawing goes on.
    if (std::abs(side) != 1) ShowMessage("Errore : Quota linea");
    int d = 0;
    const double factor = UnitFactor(kind, &decimals, &d);

    const bool horizontal = direction == 1;
    auto byCoord = [horizontal](const cPointR& a, const cPointR& b) { return horizontal ? a.x < b.x : a.y < b.y; };
    std::stable_sort(drawn.begin(), drawn.end(), byCoord);
    std::stable_sort(meas.begin(), meas.end(), byCoord);
    // After sorting, every point is moved onto the dimension line, so each gap is a difference in
    // one coordinate only.
    for (auto* v : {&drawn, &meas})
        for (auto& p : *v) (horizontal ? p.y : p.x) = line;

    const double tx = horizontal ? 0 : 5, ty = horizontal ? 5 : 0;
    const int chainAngle = horizontal ? 0 : side * (-900);
    if (c) {
        c->SetTextAlign(TA_CENTER | TA_BOTTOM);
        SetCanvasFont(c, chainAngle, font);
    }
    // The dimensions go on layer 4, and the layer is set back to 0 at the end.
    CurrentDxfLayer = 4;
    auto tick = [&](const cPointR& p) {
        dev->Line(LogicoTroncato(p.x - tx), LogicoTroncato(p.y - ty),
                  LogicoTroncato(p.x + tx), LogicoTroncato(p.y + ty));
    };
    auto round1 = [](double v) { return LogicoArrotondato(v); };
    int count = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const cPointR& a = drawn[static_cast<size_t>(i)];
        const cPointR& b = drawn[static_cast<size_t>(i) + 1];
        tick(a);
        dev->Line(round1(a.x), round1(a.y), round1(b.x), round1(b.y));
        const std::vector<cPointR>& src = measured ? meas : drawn;
        double dist = (src[i + 1].x - src[i].x) + (src[i + 1].y - src[i].y);
        // Coincident points still get their tick and line, but no value.
        if (dist < 0.001) continue;
        int x = LogicoTroncato((a.x + b.x) / 2.0);
        int y = LogicoTroncato((a.y + b.y) / 2.0);
        // Example: a distance of 250 with kind LUNG1, factorFlag 0, and unit factor and scale both
        // 1 is written as 2.5. A non-zero factorFlag uses 0.1 only for LUNG2.
        double k = kind == LUNG1 ? 0.01 : 1.0;
        if (factorFlag != 0) k = kind == LUNG2 ? 0.1 : 1.0;
        std::string value = FormatFixed(k * dist / factor / scale, d);
        TSize ext = c ? c->TextExtent(value) : TSize{};
        // A value wider than its distance is turned across the chain: a quarter turn for a
        // horizontal chain, upright and right-aligned for a vertical one. Without a canvas the
        // extent is zero, so the value is never turned.
        bool turned = ext.cx > dist;
        if (turned && c) {
            if (horizontal) {
                SetCanvasFont(c, side * (-900), font);
                x = SommaLogica(x, ext.cy / 2);
                c->SetTextAlign(TA_BOTTOM);
            } else {
                SetCanvasFont(c, 0, font);
                y = SommaLogica(y, -(ext.cy / 2));
                c->SetTextAlign(TA_BOTTOM | TA_RIGHT);
            }
        }
        // Each value is lifted a tenth of its height off the line.
        if (horizontal)
            y = SommaLogica(y, ext.cy / 10);
        else
            x = SommaLogica(x, -(ext.cy / 10));
        dev->TextOut(x, y, value, 0);
        ++count;
        // The chain font and alignment are set back so the next value starts from them.
        if (turned && c) {
            SetCanvasFont(c, chainAngle, font);
            c->SetTextAlign(TA_CENTER | TA_BOTTOM);
        }
    }
    // The loop ticks only segment starts, so the last point gets its tick here.
    tick(drawn.back());
    CurrentDxfLayer = 0;
    return count;
}

namespace {
// The value is read by calling GetValue by name, synchronously, and only on objects whose class
// name is TQzEdit.
void CommitEdit(QObject* o) {
    if (o && qstrcmp(o->metaObject()->className(), "TQzEdit") == 0)
        QMetaObject::invokeMethod(o, "GetValue", Qt::DirectConnection);
}
bool IsPanel(QObject* o) {
    return o && (qstrcmp(o->metaObject()->className(), "QFrame") == 0 ||
                 qstrcmp(o->metaObject()->className(), "TPanel") == 0);
}
// The edits among the children of w and among the children of its panels.
void CommitChildrenAndPanels(QWidget* w) {
    for (QObject* o : w->children()) {
        CommitEdit(o);
        if (IsPanel(o))
            for (QObject* p : o->children()) CommitEdit(p);
    }
}
} // namespace

// The edits reached are the form's direct children, the children of visible tab pages and of their
// panels, the children of panels and of their inner panels, and the children of group boxes;
// nothing deeper.
void CommitEdits(QWidget* form) {
    if (!form) return;
    for (QObject* o : form->children()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(o)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->widget(i)) CommitChildrenAndPanels(tabs->widget(i));
        } else if (IsPanel(o)) {
            CommitChildrenAndPanels(static_cast<QWidget*>(o));
        } else if (qobject_cast<QGroupBox*>(o)) {
            for (QObject* p : o->children()) CommitEdit(p);
        } else {
            CommitEdit(o);
        }
    }
}

namespace {
QtProgressSink& ProgressBarSink() {
    static QtProgressSink sink;
    return sink;
}
ProgressSink* gPreviousProgress = nullptr;
bool gProgressInstalled = false;
} // namespace

void SetProgressControls(QProgressBar* bar, QLabel* label) {
    ProgressBarSink().SetControls(bar, label);
    // The bar's sink is installed once, and the sink it replaces is remembered; later calls only
    // change the controls.
    if (!gProgressInstalled) {
        gPreviousProgress = SetProgressSink(&ProgressBarSink());
        gProgressInstalled = true;
    }
}

// Clearing puts the remembered sink back, so each SetProgressControls is meant to be paired with
// one call here.
void ClearProgressControls() {
    ProgressBarSink().ClearControls();
    if (gProgressInstalled) {
        SetProgressSink(gPreviousProgress);
        gPreviousProgress = nullptr;
        gProgressInstalled = false;
    }
}

// Without controls of its own the progress goes to the program's progress
// sink (the main window's status line, or a test's recorder).
void ShowProgress(int max, int position) {
    if (ProgressBarSink().HasControls()) {
        ProgressBarSink().ShowAt(max, position);
        return;
    }
    Progress().Show(max);
    Progress().Step(position);
}
void StepProgress(int position, int max, int english) {
    if (ProgressBarSink().HasControls()) {
        ProgressBarSink().StepTo(position, max, english != 0);
        return;
    }
    // A max of 0 leaves the sink's current maximum unchanged and only steps the position.
    if (max != 0) Progress().Show(max);
    Progress().Step(position);
}
void HideProgress() {
    if (ProgressBarSink().HasControls()) ProgressBarSink().Hide();
    else Progress().Hide();
}

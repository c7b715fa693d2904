#pragma once
// Helpers every painter, chart and dialog uses around the drawing device:
// pen and brush with the one-level save slot, rotated fonts from LOGFONT,
// texts with inline markup, chains of dimension lines, committing typed
// edits and the shared progress bar. The message boxes are MessageBoxApp and
// MessageBoxAppOk of core/Sinks.h.
#include <cmath>
#include <string>
#include <vector>

#include "core/Point.h"
#include "core/Units.h"
#include "graphics/QzDxf.h"
#include "platform/QzFont.h"

class QWidget;
class QProgressBar;
class QLabel;

// Pen and brush through the save slot of core/DrawDevice.h; nothing when the
// device is null.
void SetPen(QZ_Dxf* dev, TColor colour, int style, int width, int save);
void SetBrush(QZ_Dxf* dev, TColor colour, int style, int save);
void RestoreBrushPen(QZ_Dxf* dev, int brush, int pen);

// The LOGFONT of a font turned by angle (tenths of a degree); returns out.
// A face name longer than 31 characters is cut.
LogFont* GetLogFont(LogFont* out, const QzFont& font, int angle);
// The canvas font becomes the font turned by angle, in the font's colour;
// nothing when the font is null.
void SetCanvasFont(Canvas* canvas, int angle, const QzFont* font);
// A font made from a LOGFONT, with the colour.
QzFont CreateFontLog(const LogFont& lf, TColor colour);

// Text settings and measures on the device's canvas, for the painters; no
// effect (and 0) when the device writes only DXF.
void Font(QZ_Dxf* dev, int angle, const QzFont& font);
void Allinea(QZ_Dxf* dev, int align);
void Trasparente(QZ_Dxf* dev);
int AltezzaTesto(QZ_Dxf* dev, const std::string& text);
int LarghezzaTesto(QZ_Dxf* dev, const std::string& text);
// Which values of a scale are written so that no two written ones overlap:
// the values at `posizioni` (logical units along the axis), measured in the
// canvas's current font along the axis (their width when they run along it,
// their height when they stand across it) with a gap of a quarter of a text
// height. The first and the last along the axis are always written, so the
// scale says where it begins and ends (the last alone when even those two
// would overlap). Between them, evenly spaced values (the last of them may
// stand closer, at the end of a scale its step does not divide) are written
// every k-th from the first, k the smallest step at which no two overlap, so
// that the written ones stay a regular sequence; unevenly spaced ones each
// when it stands clear of the last one written before it. None is written closer
// to the last than its size allows. A value whose position is not finite is
// never written. All of them when the device measures nothing (DXF only).
std::vector<bool> EtichetteDistanziate(QZ_Dxf* dev, const std::vector<double>& posizioni,
                                       const std::vector<std::string>& testi, bool lungoAsse);

// The lines of a grid that runs over `lunghezza` from its start in steps of
// `passo`: the number of whole steps it holds, a length that the step divides
// but for rounding holding them all (0.3 holds three steps of 0.1), at most
// `massimo`; -1 when there is nothing to count (a step that is not positive,
// a length that is negative or not finite).
int PassiInteri(double lunghezza, double passo, int massimo);
// Point i of a grid of n equal steps from `inizio` to `fine`: `fine` itself
// at the last, so that the last line and value of a grid that divides a
// frame stand on the frame's end.
double PuntoGriglia(double inizio, double fine, int i, int n);

// The values of a scale's positions primo..ultimo, `distanza` apart (only
// those drawn: a position without a value takes no place), and which of them
// are written (EtichetteDistanziate). Indexed by position.
class EtichetteScala {
public:
    template <class Testo>
    EtichetteScala(QZ_Dxf* dev, int primo, int ultimo, double distanza, bool lungoAsse, Testo testo) : primo_(primo) {
        std::vector<double> posizioni;
        for (int i = primo; i <= ultimo; ++i) {
            testi_.push_back(testo(i));
            posizioni.push_back(i * std::fabs(distanza));
        }
        scritte_ = EtichetteDistanziate(dev, posizioni, testi_, lungoAsse);
    }
    bool Scritta(int i) const { return scritte_[Indice(i)]; }
    const std::string& operator[](int i) const { return testi_[Indice(i)]; }

private:
    size_t Indice(int i) const { return static_cast<size_t>(i - primo_); }
    int primo_;
    std::vector<std::string> testi_;
    std::vector<bool> scritte_;
};

// The markup of RichTextOut: a run between two equal markers.
// "__S" Symbol face, "__B" bold, "__I" italic, "__U" underline, "__R" new
// line, "__P" subscript, "__A" superscript, "__C" red.
std::string FindFirstMarker(const std::string& text);
void RichTextOut(QZ_Dxf* dev, int x, int y, const std::string& text, int box);
void RichTextOutR(QZ_Dxf* dev, const cPointR& p, const std::string& text, int box);
// The width (logical units) of the widest line RichTextOut writes for the
// text in `font`, measured without a canvas.
int LarghezzaRichText(const QzFont& font, const std::string& text);

// A chain of dimension lines through the points (horizontal when direction
// is 1, vertical otherwise) on the line at `line`, with the measured values;
// returns the number of values written. Fewer than two points draw nothing.
int DrawDimensionLines(QZ_Dxf* dev, const cPointR* points, int n, int direction, int line, TipoUnita kind,
                       int decimals, const QzFont* font, cPointR shift, int side, double scale, int factorFlag,
                       const cPointR* measured);

// Stores the typed text of the numeric edits of a dialog in their variables:
// the edits that are direct children of the form, of its panels (and their
// panels), of its group boxes and of the visible pages of its page controls
// (and of their panels).
void CommitEdits(QWidget* form);

// The progress bar of the main window and its label (not owned).
void SetProgressControls(QProgressBar* bar, QLabel* label);
void ClearProgressControls();
void ShowProgress(int max, int position);
void StepProgress(int position, int max, int english);
void HideProgress();

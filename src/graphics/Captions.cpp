/*
 * Helpers for captions: font access, initial values, filling in text tokens, drawing and
 * hit-testing. DrawCaptions picks the captions of one view, phase and visibility, sets their font
 * and rotation, draws the text produced by ExpandDidascalia and writes the measured text extent
 * back into each caption's box. HitCaption tests points against those boxes, so it sees the
 * extents left by the most recent draw.
 */
#include "graphics/Captions.h"

#include <cmath>
#include <cstring>

#include "core/DisplayNumber.h"
#include "core/Utility.h"
#include "graphics/DrawUtility.h"

LogFont CaptionLogFont(const DIDASCALIA& d) { return d.font; }

void SetCaptionLogFont(DIDASCALIA& d, const LogFont& lf) { d.font = lf; }

bool IsCaptionListEmpty(const Lista<DIDASCALIA>& list) { return list.Count() == 0; }

void InitDidascalia(DIDASCALIA* d) {
    if (!d) return;
    d->testo.Set("");
    d->box = TQzRect();
    d->vista = -1;
    d->visibile = 1;
    d->angolo = 0;
    d->combinazione = 0;
}

namespace {
// Replaces only the first occurrence of the token and reports whether it was found.
bool ReplaceFirst(std::string& t, const char* token, const std::string& with) {
    size_t p = t.find(token);
    if (p == std::string::npos) return false;
    t.replace(p, std::strlen(token), with);
    return true;
}
} // namespace

std::string ExpandDidascalia(const DIDASCALIA& d, int combination, double scale, int pile, int plinth) {
    std::string t = d.testo.Str();
    // Every pass replaces the first of each token; a new pass only after a
    // "_SCALA" (each pass removes one, so the passes end).
    for (;;) {
        // "_FASE" is replaced only in a pass that found no "_COMB".
        if (!ReplaceFirst(t, "_COMB", std::to_string(combination))) ReplaceFirst(t, "_FASE", std::to_string(combination));
        // -1 means no pile (or plinth below), and the token is left in the text.
        if (pile != -1) ReplaceFirst(t, "_PALO", std::to_string(pile));
        if (plinth != -1) ReplaceFirst(t, "_PLINTO", std::to_string(plinth));
        int r = RoundToInt(scale);
        // A scale within 0.1 of a whole number shows as that number, e.g. 100.04 gives "1:100";
        // otherwise one decimal is shown, e.g. 62.5.
        std::string s = std::fabs(r - scale) > 0.1 ? FormatFixedDisplay(scale, 1) : std::to_string(r);
        if (!ReplaceFirst(t, "_SCALA", "1:" + s)) break;
    }
    return t;
}

void ExpandDidascalia(const DIDASCALIA* d, int combination, FixedText<128>* out, double scale, int pile, int plinth) {
    if (!d || !out) return;
    out->Set(ExpandDidascalia(*d, combination, scale, pile, plinth));
}

void DrawCaptions(QZ_Dxf* dev, Lista<DIDASCALIA>& list, int view, int combination, const double* scale, int phase,
                  int pile, int plinth) {
    if (!dev || IsCaptionListEmpty(list)) return;
    Canvas* c = dev->Canvas;
    // Top-left alignment makes box.left and box.top the upper-left corner of the drawn text.
    if (c) c->SetTextAlign(TA_LEFT | TA_TOP);
    for (int i = 0; i < list.Count(); ++i) {
        DIDASCALIA* d = list.Get(i);
        // A phase of -1 draws captions of every phase; invisible captions and those of other views
        // are skipped.
        if (!d || d->vista != view || (phase != -1 && phase != d->combinazione) || !d->visibile) continue;
        QzFont f = CreateFontLog(CaptionLogFont(*d), d->colore);
        if (c) {
            // An angle beyond a turn (a file may hold any) is the same angle
            // within one; the escapement is in tenths of a degree.
            const int angolo = d->angolo >= -360 && d->angolo <= 360 ? d->angolo : d->angolo % 360;
            SetCanvasFont(c, -10 * angolo, &f);
            QzBrush b = c->Brush();
            b.style = bsClear;
            c->SetBrush(b);
        }
        // With no scale given, 100 is used.
        std::string text = ExpandDidascalia(*d, combination, scale ? *scale : 100.0, pile, plinth);
        double left = d->box.left, top = d->box.top;
        // A box the file placed nowhere (NaN, infinite) draws nothing.
        if (!PuntoFinito(left, top)) continue;
        RichTextOut(dev, LogicoTroncato(left), LogicoTroncato(top), text, 0);
        // Without a canvas the extent is zero, and the box shrinks to its corner point.
        TSize e = c ? c->TextExtent(text) : TSize{};
        // The box's bottom lies e.cy below its top; HitCaption tests against this box.
        d->box.Set(left, top, left + e.cx, top - e.cy);
    }
}

int HitCaption(int x, int y, int view, const Lista<DIDASCALIA>& list, int phase) {
    for (int i = 0; i < list.Count(); ++i) {
        const DIDASCALIA* d = list.Get(i);
        // The phase must match exactly here, so -1 finds only captions stored with phase -1.
        if (d && d->vista == view && d->combinazione == phase && d->box.Contains(x, y)) return i;
    }
    return -1;
}

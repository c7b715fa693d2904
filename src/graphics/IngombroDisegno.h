#pragma once
// The room a painter takes on the drawing: every line, figure and text it
// draws, the texts measured in their own fonts as the screen, the printer
// and the exports draw them. The frames of the views grow by it, so that a
// fitted view holds everything it shows.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Point.h"

struct CanvasItem;
class QZ_Dxf;

// The box (logical units) of one painted item: the points of a figure; the
// text's box from its point, its alignment and its font (a turned text the
// circle its length sweeps). False for an empty text or one with no point.
bool RiquadroElemento(const CanvasItem& elemento, cPointR& lo, cPointR& hi);

// The box (logical units) of everything `disegna` paints on the device it
// is given, or of the items `scelti` accepts; false when there is none.
bool RiquadroDisegno(const std::function<void(QZ_Dxf*)>& disegna, cPointR& lo, cPointR& hi,
                     const std::function<bool(const CanvasItem&)>& scelti = {});

// Widens the box (world metres, `scala` logical units a metre) to hold what
// `disegna` paints, with one logical unit to spare on each side.
void EstendiConDisegno(const std::function<void(QZ_Dxf*)>& disegna, double scala, cPointR& lo, cPointR& hi);

// A box in logical units (y up) a label takes on the drawing.
struct RiquadroEtichetta {
    double x0, y0, x1, y1;
};
// The box of a text written at (x, y) in the device's font and alignment:
// upright, or turned a quarter (reading upwards, its top to the left). The
// point alone when the device measures nothing.
RiquadroEtichetta RiquadroTesto(QZ_Dxf* dev, double x, double y, const std::string& t);
// Whether two boxes come closer than `spazioX` side by side and `spazioY`
// one above the other (0: they overlap).
bool Vicini(const RiquadroEtichetta& a, const RiquadroEtichetta& b, double spazioX, double spazioY);
// The top at which a block of labels from x0 to x1, `altezza` high, hanging
// from `alto`, covers none of the `occupati` boxes (with `spazio` between
// them side by side): `alto` itself when it covers none, else lower, just
// under the boxes in its way.
double AltoLibero(const std::vector<RiquadroEtichetta>& occupati, double x0, double x1, double alto, double altezza,
                  double spazio);
// What a block of labels keeps clear of besides the other labels (logical
// units): lines it may not cross (a centre cross) and convex outlines it may
// not straddle (it lies wholly inside or wholly outside each).
struct OstacoliEtichetta {
    std::vector<std::pair<cPointR, cPointR>> tratti;
    std::vector<std::vector<cPointR>> contorni;
};
// True when the open box from `lo` to `hi` and the segment from a to b share
// a point.
bool SegmentoNelRiquadro(cPointR a, cPointR b, cPointR lo, cPointR hi);
// As AltoLibero, the block also clear of the `ostacoli`: lowered just under
// a line in its way, or under the whole outline it would straddle.
double AltoLiberoDa(const OstacoliEtichetta& ostacoli, const std::vector<RiquadroEtichetta>& occupati, double x0,
                    double x1, double alto, double altezza, double spazio);
// The top of a block of text lines, `riga` high each, the widest setting its
// width, aligned by `allinea` (TA_LEFT, TA_CENTER, TA_RIGHT) about x and
// hanging from `alto`: `alto` where it covers none of the labels `scritti`
// and none of the `ostacoli`, else lower (AltoLiberoDa, half a line between
// blocks side by side). The block's box is added to `scritti`.
double PosaEtichette(std::vector<RiquadroEtichetta>& scritti, QZ_Dxf* dev, double x, int allinea, double alto,
                     const std::vector<std::string>& testi, double riga, const OstacoliEtichetta& ostacoli = {});

#pragma once
// The design-chart views 2-7 of the graphics window: the families of curves
// of the ultimate bearing pressure (views 2-4) and of the settlement (views
// 5-7) that the project's results hold for a grid of foundation sizes.
// CreaDiagrammaAbaco builds the chart of the current view into the model;
// DisegnaAbaco paints it, with one label per curve and the legend of the
// values that stay fixed in the chart.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Point.h"
#include "core/Polygon.h"
#include "platform/Canvas.h"

struct Progetto;
class ModelloGrafica;
class QZ_Dxf;
class cDiagrammaC;

// The curves of the chart of view `vista` (2-7): an empty curve is a missing
// one. Null for any other view.
const std::vector<std::vector<cPointR>>* CurveAbaco(const Progetto& p, int vista);

// Data limits of the chart of view `vista` over every finite point of every
// curve; false (and the limits left at 1e10 / -1e10) when there is none.
bool LimitiDatiAbaco(const Progetto& p, int vista, cPointR& minimo, cPointR& massimo);

// Width and height of the data of a chart, a zero one taken as 1 (a single
// point, or curves that are constant along an axis: the chart then spans
// half a unit either side of the value).
cPointR DimensioniAbaco(const cPointR& minimo, const cPointR& massimo);

// The chart factors of the model for its current view (2-7) from the data:
// FattoriAbachi[1] = width / height, FattoriAbachi[2] = 2.5 / width; left
// alone when the chart has no point.
void FattoriAbaco(ModelloGrafica& m);

// The frame of the design charts: each chart is drawn as a 2.5 m square
// (FattoriAbachi[1] = dx / dy, FattoriAbachi[2] = 2.5 / dx, a zero width or
// height counted as 1) with 20 % more on the right, 10 % above and 5 % below,
// widened where the legend, the curve labels or the axis texts (measured in
// the view's fonts) reach further.
cPoligono IngombroAbaco(ModelloGrafica& m);

// The chart of view `vista` built from the project's grids and the view's
// style record (whose empty fonts it completes from the default font: title
// 12, axis values 5, axis titles 8 points), drawn as a square of 250 logical
// units centred on x = 0 with its top on y = 0. Null for a view outside 2-7.
std::shared_ptr<cDiagrammaC> CostruisciDiagrammaAbaco(Progetto& p, int vista);

// Replaces the model's chart by the chart of its current view (views 2-7;
// any other view drops it) and keeps the chart factors of the view.
void CreaDiagrammaAbaco(ModelloGrafica& m);

// Paints the chart of the current view (2-7): frame, grid, axes and title,
// each curve with its label, then the legend. A model without a chart gets
// the chart of the view; one whose chart belongs to another view (a page
// preview paints views in turn) keeps it and is painted with a chart built
// for this paint only.
void DisegnaAbaco(ModelloGrafica& m, QZ_Dxf* dev);

// The lines of the legend of view `vista`: the foundation shape, then the
// values that stay fixed in that chart (9 lines in the bearing charts, 5 in
// the settlement charts), in the display units of now.
std::vector<std::string> LegendaAbaco(const Progetto& p, int vista);

// Width and height (logical units) of a text in a font.
using MisuraTesto = std::function<TSize(const QzFont&, const std::string&)>;

// The left x (logical units) of the legend block of chart `d` (view
// `vista`): six widths of "M" of the legend's font right of its anchor, or
// one such width right of the widest curve label that reaches into the block
// there.
double XLegendaAbaco(const Progetto& p, int vista, const cDiagrammaC& d, const QzFont& fontLegenda,
                     const MisuraTesto& misura);

// The box (logical units) of everything chart `d` of view `vista` paints: the
// chart, its title, axis titles and values, the curve labels and, with a
// legend font, the legend block. False for a view outside 2-7.
bool RiquadroAbaco(const Progetto& p, int vista, const cDiagrammaC& d, const QzFont* fontLegenda,
                   const MisuraTesto& misura, cPointR& lo, cPointR& hi);

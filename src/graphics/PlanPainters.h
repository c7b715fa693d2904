#pragma once
// The painters of the plan seen from above and of the stratigraphy columns,
// in the logical space of the graphics window (metres x ScalaGrafica, y up).
#include <string>
#include <vector>

#include "core/Point.h"

class ModelloGrafica;
struct QzFont;
class QZ_Dxf;

// Dotted footprint (withFootprint 1), then the shapes of the project kind
// with the footing numbers, or the pile with its diameter.
void DrawPianta(ModelloGrafica& m, QZ_Dxf* dev, int withFootprint);
// X and Y axes with their letters.
void DrawAssi(ModelloGrafica& m, QZ_Dxf* dev);
// Centre crosses of the footings or of the pile.
void DrawCentriPianta(ModelloGrafica& m, QZ_Dxf* dev);
// The three survey points with their coordinates.
void DrawSondaggiPianta(ModelloGrafica& m, QZ_Dxf* dev);
// Load point and values of the current combination at every foundation;
// nothing without a calculation combination or for the envelope.
void DrawCarichiPianta(ModelloGrafica& m, QZ_Dxf* dev);

// The three borehole columns side by side with the layer bands, their
// thicknesses and the soil legends.
void DrawColonneStrati(ModelloGrafica& m, QZ_Dxf* dev);
// The legend of the soil of one stratum, first line at p (logical units);
// leaves the width of its widest line in m.LarghezzaLegenda.
void DrawDescrizioneTerreno(ModelloGrafica& m, QZ_Dxf* dev, int soil, cPointR p, int stratum);
// The lines of that legend: the soil's name, then the markup lines of its
// weights and strength (its design values while a combination is shown and
// the drawing options ask for them). Empty for a soil that is not there.
std::vector<std::string> RigheDescrizioneTerreno(const ModelloGrafica& m, int soil, int stratum);
// Where the legend of a stratum is written: in the section through the pile
// the place it was dragged to (stored at its first paint), else p.
cPointR PosizioneLegendaTerreno(ModelloGrafica& m, int stratum, cPointR p);
// The box (logical units) the legend of a soil written at p takes in `font`:
// returns its upper right corner, `lo` its lower left one.
cPointR RiquadroDescrizioneTerreno(const ModelloGrafica& m, int soil, int stratum, const QzFont& font, cPointR p,
                                   cPointR& lo);
// The box (logical units) the soil legends of the borehole columns take when
// written in `font`; false when the view draws none.
bool RiquadroLegendeColonne(const ModelloGrafica& m, const QzFont& font, cPointR& lo, cPointR& hi);

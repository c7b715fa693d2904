#pragma once
// The painters of the plan seen from above and of the stratigraphy columns,
// in the logical space of the graphics window (metres x ScalaGrafica, y up).
#include "core/Point.h"

class ModelloGrafica;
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

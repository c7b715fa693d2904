#pragma once
// The built-in views of the graphics window. DrawVista, the paint
// dispatcher, is the one entry of every painting path (screen, printer, page
// preview, metafile, bitmap, DXF): the painter a library registered for the
// view (PittoriGrafica.h), else the painters of this library by view number
// and phase, then the pile overlay and the captions. And the frames of the
// built-in views, which the model asks the table for.
#include "core/Point.h"

class ModelloGrafica;
class QZ_Dxf;

// Paints the current view of the model on the device.
void DrawVista(ModelloGrafica& m, QZ_Dxf* dev);

// Widens the box (world metres) of view 1 to hold the soil legends that its
// columns or its section write on the right, measured in the view's font.
void EstendiPerLegendeTerreni(ModelloGrafica& m, cPointR& lo, cPointR& hi);

// Widens the box (world metres) of views 8-10, the point picked, to hold
// everything their section draws: the soil legends on its right, the
// failure mechanism, the contact pressures hanging below the footings and
// their values, the texts measured in the view's fonts.
void EstendiPerSezionePressioni(ModelloGrafica& m, cPointR& lo, cPointR& hi);

// Widens the box (world metres) of views 11-14, the point picked, to hold
// the stress diagram of the profile computed, whose size follows its
// stresses, with its grid values, the position ruler and the cursor.
void EstendiPerDiagrammaTensioni(ModelloGrafica& m, cPointR& lo, cPointR& hi);

// Puts the frame of each built-in view (0-17) in the model's table: the plan,
// the stratigraphy by sub-view, the design charts, the failure wedge, the
// pressure, stress and bulb sections and the settlements. Done once at
// start-up (and by the window); the frames stay.
void RegistraVisteGrafica();

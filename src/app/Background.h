#pragma once
// The painted background of the main window: bands of linear gradients
// across (direction 0) or down (direction 1) the client area.
#include <QColor>
#include <QRect>
#include <vector>

#include "app/Settings.h"

class QPainter;

// A Windows colour value (0x00BBGGRR) as a QColor.
QColor ColoreWindows(int32_t bgr);

// The bands of the client area: direction 0, n bands of width W div n side by
// side; direction 1, n bands of height H div n stacked. The remainder of the
// division stays outside every band; any other direction gives no band.
std::vector<QRect> AggiornaSfondo(const QRect& client, const GRADIENTE& g);

// Fills the client area with the window colour, then band i with a linear
// gradient in the direction of g: start to end colour for even i, end to
// start for odd i.
void DisegnaSfondo(QPainter& painter, const QRect& client, const GRADIENTE& g, int32_t coloreFinestra);

// One gradient over a rectangle, horizontal (direction 0) or vertical.
void DisegnaGradiente(QPainter& painter, const QRect& r, int32_t da, int32_t a, int direzione);

/*
 * Converts font height between logical units and points at 96 dpi.
 */
#include "platform/QzFont.h"

int QzFont::Size() const { return -MulDiv(height, 72, 96); }
void QzFont::SetSize(int points) { height = HeightFromPoints(points); }

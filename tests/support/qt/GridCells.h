#pragma once
// What a grid shows in one cell, as its cell handler gives it.
#include <QString>
#include <QVariant>

#include "controls/QzGrid.h"

// The cell's text as the grid would paint it (empty when the handler gives
// no value).
inline QString Cella(QzGrid* g, int col, int row) {
    QVariant v;
    g->OnCellLoaded(g, col, row, v);
    return v.isValid() ? g->ConvertDataToGrid(col, v) : QString();
}

#pragma once
// Drawing into a DXF file the way the program exports: the layer table set,
// the output mode on DXF while drawing, and put back as it was after.
#include <string>

#include "core/DxfHeader.h"
#include "graphics/QzDxf.h"

template <class Disegna> bool DisegnaInDxf(QZ_Dxf* dev, const std::string& file, Disegna disegna) {
    SetDxfLayers();
    const int kept = DrawOutputMode;
    DrawOutputMode = 2;
    if (!OpenDxf(dev, file)) {
        DrawOutputMode = kept;
        return false;
    }
    disegna();
    const bool ok = CloseDxf(dev);
    DrawOutputMode = kept;
    return ok;
}

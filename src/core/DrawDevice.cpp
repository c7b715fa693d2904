#include "core/DrawDevice.h"

namespace {
struct SaveSlot {
    QzPen pen;
    QzBrush brush;
};
SaveSlot gSlot;
} // namespace

void SetPen(DrawDevice& dev, TColor color, int style, int width, bool save) {
    if (save) gSlot.pen = dev.GetPen();
    dev.SetPenObj(QzPen{color, style, width});
}

void SetBrush(DrawDevice& dev, TColor color, int style, bool save) {
    if (save) gSlot.brush = dev.GetBrush();
    dev.SetBrushObj(QzBrush{color, style});
}

void RestoreBrushPen(DrawDevice& dev, bool brush, bool pen) {
    if (brush) dev.SetBrushObj(gSlot.brush);
    if (pen) dev.SetPenObj(gSlot.pen);
}

#pragma once
// The canvas over a QPainter: screen, printer and preview pages, images.
// Shapes are mapped to device units here, so pens of width 0 or 1 are one
// device pixel and hatch patterns keep their device size at any zoom; texts
// are drawn upright in a local frame turned by the font's escapement.
#include <QPainter>

class QPrinter;

#include "platform/Canvas.h"

class QtCanvas : public Canvas {
public:
    // The painter is not owned and must be active while the canvas draws.
    explicit QtCanvas(QPainter* painter) : painter_(painter) {}
    // On a printer: grey output (NUMCOLORS 2) only when the printer is set
    // to print in greyscale, never for a colour printer.
    QtCanvas(QPainter* painter, const QPrinter* printer);

    TSize TextExtent(const std::string& text) override;
    int NumColors() const override { return numColors_; }
    // Output that prints in grey (a printer in greyscale mode) reports 2.
    void SetMonochrome(bool mono) { numColors_ = mono ? 2 : -1; }
    QPainter* Painter() const { return painter_; }

protected:
    void DoLine(TPoint a, TPoint b) override;
    void DoPolyline(const TPoint* pts, int count) override;
    void DoPolygon(const TPoint* pts, int count) override;
    void DoRectangle(int x1, int y1, int x2, int y2) override;
    void DoEllipse(int x1, int y1, int x2, int y2) override;
    void DoText(int x, int y, const std::string& text) override;

private:
    QPointF Map(TPoint p) const;
    void ApplyPen();
    void ApplyBrush();
    QPainter* painter_;
    int numColors_ = -1;
};

#pragma once
// cDiagrammaC: the design-chart renderer. A filled frame with a dashed grid
// and value labels on both axes, the axes with their titles, a title, free
// labels and one curve, all drawn through the drawing device.
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "core/Point.h"
#include "core/Units.h"
#include "graphics/QzDxf.h"
#include "model/ChartViewOptions.h"
#include "platform/QzFont.h"

// The style of a chart: the chart-view options of the project.
using STILEDIAGRAMMA = OPZDIAGRAMMA;

class cDiagrammaC {
public:
    struct Etichetta {
        FixedText<256> testo;
        double valore = 0.0;
        int32_t tipo = UDIM;
        cPointR posizione;
    };

    cDiagrammaC(cPointR min, cPointR max, double xScale, double yScale, STILEDIAGRAMMA style, cPointR offset);

    void SetStyle(const STILEDIAGRAMMA& style);
    // Completes the empty fonts of the style from the base font (title 12,
    // values 5, axis titles 8 points), copies the style back to the caller's
    // record and builds the fonts. The base font is left at 8 points.
    void InitFonts(STILEDIAGRAMMA* callerStyle, QzFont* base);
    void CreateFonts();
    void ComputeDecimals();
    void SetScale(double xScale, double yScale);
    void SetDecimals(int x, int y);
    void SetDivisions(int npx, int npy);
    void SetGridColour(TColor colour);
    // An empty title keeps the previous one; titles are cut to 15 bytes.
    void SetAxes(const std::string& xTitle, const std::string& yTitle, TipoUnita xKind, TipoUnita yKind,
                 double originX, double originY);
    void SetTitle(cPointR position, const std::string& text);
    void AddLabel(cPointR position, const std::string& text, double value, TipoUnita kind);
    void SetPoints(const cPointR* points, int n, int open = 1);

    void Draw(QZ_Dxf* dev);
    void DrawGrid(QZ_Dxf* dev);
    void DrawAxes(QZ_Dxf* dev);
    void DrawTitle(QZ_Dxf* dev);
    void DrawLabels(QZ_Dxf* dev);
    void DrawCurve(QZ_Dxf* dev);
    // The text a label shows: its text, then its value in the display unit
    // of its kind (none for a value of -1).
    std::string TestoEtichetta(const Etichetta& e) const;

    // State, readable by the graphics window and by tests.
    std::vector<cPointR> punti;
    TipoUnita tipoX = UDIM, tipoY = UDIM;
    FixedText<16> titoloX, titoloY;
    double origineX = 0.0, origineY = 0.0;
    double scalaX = 1.0, scalaY = 1.0;
    double rangeX = 0.0, rangeY = 0.0;
    cPointR minimo, massimo, offset;
    int divisioniX = 10, divisioniY = 10;
    int decimaliX = 2, decimaliY = 2;
    TColor coloreGriglia = 0x96FFFF;
    std::vector<Etichetta> etichette;
    FixedText<272> titolo;
    cPointR posTitolo;
    QzFont fontQuote, fontTitolo, fontEtichette;
    STILEDIAGRAMMA stile;
    int aperta = 1;
    // The chart view it was built for (2-7; 0 when none) and the anchor of
    // its legend block, the upper right corner of the chart (logical units).
    int vista = 0;
    cPointR posLegenda;

private:
    cPointR Logical(const cPointR& p) const;
};

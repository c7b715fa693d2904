/*
 * Draws the shallow foundations and the embankment in plan, and the embankment's outline in a
 * vertical section. The plan painters read the bottom and top of the current DrawingLimits, so
 * strips and the embankment run across the whole view with red break symbols near its edges, and
 * they depend on the limits set last. DrawFondazioniPianta chooses a painter by foundation mode.
 * RegistraPianteFondazioni installs the plan painter and the section painter into the graphics
 * window's slots.
 */
#include "drawings/PlanFoundations.h"

#include <array>
#include <cmath>
#include <numbers>

#include "graphics/DrawUtility.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "model/Project.h"

namespace {
constexpr double Pi = std::numbers::pi;

// Bottom and top of the view's world limits, in metres.
void LimitiY(double& yMin, double& yMax) {
    const std::array<int32_t, 4>& l = DrawingLimits();
    yMin = l[2] / ScalaGrafica;
    yMax = l[3] / ScalaGrafica;
}
}  // namespace

void DrawSimboloInterruzione(ModelloGrafica&, QZ_Dxf* dev, double x1, double y1, double x2, double y2) {
    if (!dev) return;
    // dx is the band's width and sets the zig-zag's run. dy is its height.
    const double dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
    SetPen(dev, clRed, psSolid, 1, 0);
    double yMin = 0, yMax = 0;
    LimitiY(yMin, yMax);
    // Each zig-zag rises and falls by a tenth of dy about its line: the
    // lines stand that far inside the bottom and the top of the view, so
    // that the symbols are drawn whole within the fitted view.
    const double a = 0.1 * dy;
    for (double y : {yMin + a, yMax - a}) {
        // The line starts 0.2·dx left of x1 and ends 0.2·dx right of x2. The zig-zag rises at 3/8
        // and falls at 5/8 of the width, between 0.25 and 0.75.
        const cPointR p[7] = {{x1 - 0.2 * dx, y},           {x1 + 0.25 * dx, y}, {x1 + 0.375 * dx, y + a},
                              {x1 + 0.5 * dx, y},           {x1 + 0.625 * dx, y - a},
                              {x1 + 0.75 * dx, y},          {x2 + 0.2 * dx, y}};
        dev->PolylineR(p, 6, ScalaGrafica);
    }
}

void DrawFondazioniSupPianta(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    const Progetto& p = m.P;
    double yMin = 0, yMax = 0;
    LimitiY(yMin, yMax);
    SetBrush(dev, clSilver, bsSolid, 1);
    SetPen(dev, clBlack, psSolid, 1, 1);
    for (const cGeometriaSup& f : p.fondazioni) {
        // B is the size along x and L the size along y, both about the centre.
        const double X = f.posizione.x, Y = f.posizione.y, B = f.B, L = f.L;
        switch (f.forma) {
        case FORMA_RETTANGOLARE:
            dev->RectangleR(cPointR(X - B / 2, Y - L / 2), cPointR(X + B / 2, Y + L / 2), ScalaGrafica);
            break;
        case FORMA_CIRCOLARE: {
            const double r = B / 2;
            // A 64-sided polygon stands for the circle.
            cPointR cerchio[64];
            for (int k = 0; k < 64; ++k) {
                const double a = 2 * Pi * k / 64;
                cerchio[k] = cPointR(X + r * std::cos(a), Y + r * std::sin(a));
            }
            dev->PolygonR(cerchio, 64, ScalaGrafica);
            if (m.HaRisultati()) {
                // The square of equal area the bearing capacity works on.
                const double a = std::sqrt(Pi * r * r);
                SetBrush(dev, clWhite, bsClear, 0);
                SetPen(dev, clBlack, psDash, 1, 0);
                dev->RectangleR(cPointR(X - a / 2, Y - a / 2), cPointR(X + a / 2, Y + a / 2), ScalaGrafica);
                // The solid fill and the pen are set back for the next foundation.
                SetBrush(dev, clSilver, bsSolid, 0);
                SetPen(dev, clBlack, psSolid, 1, 0);
            }
            break;
        }
        case FORMA_NASTRIFORME:
            // A band across the whole view, whatever its length.
            SetPen(dev, clWhite, psSolid, 1, 0);
            dev->RectangleR(cPointR(X - B / 2, yMin), cPointR(X + B / 2, yMax), ScalaGrafica);
            DrawSimboloInterruzione(m, dev, X - B / 2, yMin, X + B / 2, yMax);
            SetPen(dev, clBlack, psSolid, 1, 0);
            dev->LineR(cPointR(X - B / 2, yMax), cPointR(X - B / 2, yMin), ScalaGrafica);
            dev->LineR(cPointR(X + B / 2, yMax), cPointR(X + B / 2, yMin), ScalaGrafica);
            break;
        default: break;
        }
    }
    RestoreBrushPen(dev, 1, 1);
}

void DrawRilevatoPianta(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    const cGeometriaRilevato& r = m.P.rilevato;
    double yMin = 0, yMax = 0;
    LimitiY(yMin, yMax);
    const double x = r.posizione.x, b = r.B;
    // The left toe. The right toe is at x + b/2.
    const double xl = x - b / 2;
    SetBrush(dev, clSilver, bsSolid, 1);
    SetPen(dev, clBlack, psSolid, 1, 1);
    SetPen(dev, clWhite, psSolid, 1, 0);
    dev->RectangleR(cPointR(xl, yMin), cPointR(x + b / 2, yMax), ScalaGrafica);
    DrawSimboloInterruzione(m, dev, xl, yMin, x + b / 2, yMax);
    SetPen(dev, clBlack, psSolid, 1, 0);
    // Toes, then the edges of the crest.
    for (double a : {xl, x + b / 2, xl + r.baseSinistra, xl + b - r.baseDestra})
        dev->LineR(cPointR(a, yMin), cPointR(a, yMax), ScalaGrafica);
    RestoreBrushPen(dev, 1, 1);
}

void DrawFondazioniPianta(ModelloGrafica& m, QZ_Dxf* dev) {
    switch (m.Modo()) {
    case MODO_SUPERFICIALI: DrawFondazioniSupPianta(m, dev); break;
    case MODO_RILEVATO: DrawRilevatoPianta(m, dev); break;
    default: break;
    }
}

// The scale argument is not used. Direction 1 cuts across x and gives the base hexagon. Any other
// direction cuts along y and draws two rectangles 2w wide about posizione.y: the buried part from
// −D to the ground and the body from the ground to h − D.
void cGeometriaRilevato::DisegnaSezione(DrawDevice& dev, double, int direzione, double w) const {
    // The crest stands at h − D: h = 5 with pianoPosa 1 puts it 4 above the ground.
    const double h = H, D = pianoPosa, b = B, sl = baseSinistra, sr = baseDestra;
    if (direzione == 1) {
        // The buried body the full base wide, the trapezoid up to the crest.
        const double x = posizione.x;
        // The base vertices sit at ±b/2 from −D up to the ground, and the crest is inset from them
        // by baseDestra on the right and baseSinistra on the left.
        const cPointR p[6] = {{x + b / 2, -D},         {x + b / 2, 0},  {x + b / 2 - sr, h - D},
                              {x - b / 2 + sl, h - D}, {x - b / 2, 0},  {x - b / 2, -D}};
        dev.PolygonR(p, 6, ScalaGrafica);
        return;
    }
    const double c = posizione.y;
    const cPointR sotto[4] = {{c + w, -D}, {c + w, 0}, {c - w, 0}, {c - w, -D}};
    const cPointR sopra[4] = {{c + w, 0}, {c + w, h - D}, {c - w, h - D}, {c - w, 0}};
    dev.PolygonR(sotto, 4, ScalaGrafica);
    dev.PolygonR(sopra, 4, ScalaGrafica);
}

void RegistraPianteFondazioni() {
    Pittori().fondazioniPianta = [](ModelloGrafica& m, QZ_Dxf* dev) { DrawFondazioniPianta(m, dev); };
    // A null device draws nothing.
    Pittori().rilevatoSezione = [](ModelloGrafica& m, QZ_Dxf* dev, double scala, int direzione, double w) {
        if (dev) m.P.rilevato.DisegnaSezione(*dev, scala, direzione, w);
    };
}

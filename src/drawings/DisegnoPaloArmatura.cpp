// What the pile is made of, on the pile sheet: the bars and hoops (or the
// spiral) of a reinforced-concrete pile in elevation, a steel tube in
// elevation, and the cross-section of each reinforcement stretch.
#include <algorithm>
#include <cmath>

#include "core/Units.h"
#include "drawings/DisegnoPalo.h"
#include "drawings/DisegnoPaloComune.h"
#include "graphics/DrawUtility.h"
#include "graphics/QzDxf.h"

using namespace foglio_palo;

namespace {

constexpr double Pi = 3.14159265358979323846;

// Only a DXF-writing device changes the shared CurrentDxfLayer; on screen the call does nothing.
void Strato(QZ_Dxf* dev, int layer) {
    if (dev->DxfActive()) CurrentDxfLayer = layer;
}

// Data of stretch t (0 upper or only, 1 lower) of the reinforcement.
struct Tratto {
    int nFerri = 0;
    double diametroFerri = 0, passoStaffe = 0, diametroStaffe = 0;
};

Tratto DatiTratto(const ARMATURA_PALO& a, int t) {
    if (t == 0) return {a.nFerriSup, a.diametroFerriSup, a.passoStaffeSup, a.diametroStaffeSup};
    return {a.nFerriInf, a.diametroFerriInf, a.passoStaffeInf, a.diametroStaffeInf};
}

}  // namespace

// Needs a pile and an outline of at least four vertices, whose vertices 0 and 3 give the x bounds.
// A cover that is not finite counts as 0. A split depth above 0 gives two stretches, drawn in turn
// by the loop, and a marker line at y = -100·depth (e.g. 6 → -600) that runs 10 units past each
// side.
void DisegnoPalo::DrawArmatura(QZ_Dxf* dev) {
    if (!palo || contorno.GetCount() < 4) return;
    const ARMATURA_PALO& a = palo->armatura;
    const double c = std::isfinite(a.copriferro) ? a.copriferro : 0.0;
    const double dTesta = palo->diametroTesta;
    const double x0 = contorno.GetVertex(0)->x, x3 = contorno.GetVertex(3)->x;
    const double split = ProfonditaCambio();
    const bool due = split > 0;
    const int ySplit = Vicino(-100.0 * split);
    if (due) dev->Line(Vicino(x0 - 10), ySplit, Vicino(Vicino(dTesta) + x0 + 10), ySplit);
    QzPen pen = dev->GetPen();
    pen.style = psSolid;
    dev->SetPenObj(pen);

    cPointR lo, hi;
    contorno.BoundingBox(&lo, &hi);
    const double W = hi.x - lo.x;
    // The spiral state lives outside the loop so that both stretches join one polyline.
    std::vector<TPoint> spirale;
    double xs = x0 + c / 2;
    int segno = 1;
    for (int t = 0; t < (due ? 2 : 1); ++t) {
        const Tratto tr = DatiTratto(a, t);
        // Half the bars plus one show in elevation, e.g. 12 → 7 lines; a negative count gives one
        // line.
        const int nb = std::max(tr.nFerri, 0) / 2 + 1;
        const double yTop = t == 0 ? 0.0 : ySplit;
        // The lower or only stretch stops a cover above the tip.
        const double yBot = (t == 0 && due) ? ySplit : -lunghezzaCm + c;
        const std::string etichetta = Formato("%d f%s (L=%s %s)", tr.nFerri, FormatValue(tr.diametroFerri, LUNG3, 0).c_str(),
                                              FormatValue(yTop - yBot, LUNG2, 0).c_str(), UnitName(LUNG2).c_str());
        // Tapered piles skip the label, the straight bars and the hoops below.
        if (rastremato) {
            DrawFerriRastremati(dev, nb, Vicino(yTop), Vicino(yBot), tr.passoStaffe);
            continue;
        }
        // The spacing is even between the covers, e.g. dTesta 60, c 5, nb 7 → 50/6 ≈ 8.33.
        const double sp = nb > 1 ? (dTesta - 2 * c) / (nb - 1) : dTesta / 2;
        // The lower stretch's dimension line stands 50 units to the right of the upper one.
        const int xl = Vicino(3 * dTesta + 50 * t);
        Strato(dev, LayerQuote);
        dev->Line(xl, Vicino(yTop), xl, Vicino(yBot));
        Trasparente(dev);
        Allinea(dev, TA_BOTTOM | TA_CENTER);
        Strato(dev, LayerTesto);
        Font(dev, -900, fontEtichette);
        RichTextOut(dev, xl, LogicoTroncato((yTop + yBot) / 2), etichetta, 0);
        Strato(dev, LayerFerri);
        for (int j = 0; j < nb; ++j) {
            const int x = Vicino(x0 + c + j * sp);
            dev->Line(x, Vicino(yTop), x, Vicino(yBot));
        }
        // Written as a negated comparison so that a NaN pitch draws no hoops, just like a pitch up
        // to 0.0001.
        if (!(tr.passoStaffe > 0.0001)) continue;
        Strato(dev, LayerStaffe);
        // Positions counted from the top of the stretch, so that no pitch can
        // keep a paint going and rounding errors do not add up.
        const double lung = yTop - yBot;
        // With tipoStaffe 2 a spiral point falls every half pitch, alternately on each side, e.g.
        // W 60, c 5 → x0+2.5, x0+57.5, x0+2.5. Any other value draws one horizontal hoop a pitch
        // between the covers.
        if (tipoStaffe == 2) {
            for (int off : PosizioniPasso(tr.passoStaffe / 2, lung, true)) {
                spirale.push_back({LogicoArrotondato(xs), Vicino(yTop - off)});
                xs += segno * (W - c);
                segno = -segno;
            }
        } else {
            const int xa = LogicoArrotondato(x0 + c), xb = LogicoArrotondato(x3 - c);
            for (int off : PosizioniPasso(tr.passoStaffe, lung, false)) {
                const int y = Vicino(yTop - off);
                dev->Line(xa, y, xb, y);
            }
        }
    }
    // Drawn once, after both stretches, and only with more than two points.
    if (spirale.size() > 2) {
        SetPen(dev, clBlack, psSolid, 0, 0);
        dev->Polyline(spirale.data(), static_cast<int>(spirale.size()));
    }
}

// The bars fan out from the apex where the two sides, offset by the cover, meet. Parallel sides,
// or an offset outline without four vertices, draw nothing.
void DisegnoPalo::DrawFerriRastremati(QZ_Dxf* dev, int nBarre, int yTop, int yBot, double passo) {
    if (!palo) return;
    const double c = std::isfinite(palo->armatura.copriferro) ? palo->armatura.copriferro : 0.0;
    const cPoligono P = contorno.Offset(c);
    if (P.GetCount() != 4) return;
    const cPointR p0 = *P.GetVertex(0), p1 = *P.GetVertex(1), p2 = *P.GetVertex(2), p3 = *P.GetVertex(3);
    // Apex of the two sides, below the tip.
    const cPointR ds = p0 - p1, dd = p3 - p2;
    const double den = ds.Cross(dd);
    if (!std::isfinite(den) || std::fabs(den) < 1e-12) return;
    // Crossing p1 + ds·u = p2 + dd·v with dd removes v and leaves u.
    const double u = (p2 - p1).Cross(dd) / den;
    const cPointR A = p1 + ds * u;
    const double angolo = std::atan2(ds.y, ds.x);
    // The first bar leans like the left side and the last like its mirror about the vertical. A
    // side at 100° gives t2 = 20°, so 3 bars stand at 100°, 90° and 80°.
    const double t2 = 2 * (angolo - Pi / 2);
    // With one bar (or none) there is nothing to divide: the bar follows the
    // left side.
    const int n = std::max(nBarre, 1);
    const double passoAngolo = n > 1 ? t2 / (n - 1) : 0.0;
    Strato(dev, LayerFerri);
    for (int j = 0; j < n; ++j) {
        const double th = (t2 + Pi) / 2 - j * passoAngolo;
        const double sn = std::sin(th), cs = std::cos(th);
        // A horizontal bar never meets yTop or yBot. xa is where the bar through A crosses height
        // y.
        if (std::fabs(sn) < 1e-12) continue;
        const auto xa = [&](double y) { return A.x + (y - A.y) * cs / sn; };
        dev->LineR(cPointR(xa(yTop), yTop), cPointR(xa(yBot), yBot), 1.0);
    }
    if (tipoStaffe != 1 || !(passo > 0)) return;
    const double h = std::fabs(static_cast<double>(yBot) - yTop);
    // The strip of the stretch, from its bottom up.
    const cPoligono S = P.ClipToStrip(cPointR(-1000, yBot), cPointR(1000, yBot), h);
    if (S.IsEmpty()) return;
    // H is twice the number of pitches in the strip, e.g. h 1000, pitch 20 → 100. Under 5 it
    // becomes 4, and the cap binds on tiny pitches, e.g. h 100, pitch 0.01 → 204.
    int H = Vicino(2 * h / passo);
    if (H < 5) H = 4;
    // No more than one hoop line a unit.
    H = std::min<double>(H, 2 * h + 4);
    Strato(dev, LayerStaffe);
    S.Hatch(*dev, 1.0, 1, H, S.MinCorner());
}

// r is half a tenth of diametroTubo, and o centres the tube in the head. Eleven lines at xp + o +
// r(1 − cos(kπ/10)) crowd towards the edges; with r 10, k 5 falls at xp + o + 10.
void DisegnoPalo::DrawTubo(QZ_Dxf* dev) {
    if (!palo) return;
    const double r = palo->armatura.diametroTubo * 0.05;
    const double o = (palo->diametroTesta - 2 * r) / 2;
    SetPen(dev, clBlack, psSolid, 0, 0);
    contorno.Draw(*dev, 1.0, cPointR(0, 0));
    const double xp = opzDisegnoPalo.xPalo;
    for (int k = 0; k <= 10; ++k) {
        const int x = LogicoArrotondato(xp + o + r * (1 - std::cos(k * Pi / 10)));
        dev->Line(x, 0, x, -lunghezzaCm);
    }
}

// Needs its block and the pile. Lengths scale by scalaSezioni and bar sizes by a tenth of it. The
// pen in use on entry is restored at the end of the round-section path.
void DisegnoPalo::DrawSezione(QZ_Dxf* dev, int t) {
    const TQzRect* B = GetBlocco(t == 0 ? BloccoSezSup : BloccoSezInf);
    if (!B || !palo) return;
    const QzPen penPrima = dev->GetPen();
    const double s = opzDisegnoPalo.scalaSezioni;
    const double d = t == 0 ? dSezSup : dSezInf;
    const Tratto tr = DatiTratto(palo->armatura, t);
    const double c = std::isfinite(palo->armatura.copriferro) ? palo->armatura.copriferro : 0.0;
    const double b = 0.1 * tr.diametroFerri * s;
    const double left = B->left, right = B->right, top = B->top, bottom = B->bottom;

    // A generic section is only a silver I: flanges 2 units thick, with a web inset w from each
    // side.
    if (palo->tipoSezione == SEZIONE_GENERICA) {
        const double w = (palo->diametroBase * s - 2) / 2;
        const cPointR p[12] = {{left, bottom},         {right, bottom},        {right, bottom + 2},
                               {right - w, bottom + 2}, {right - w, top - 2},    {right, top - 2},
                               {right, top},           {left, top},            {left, top - 2},
                               {left + w, top - 2},    {left + w, bottom + 2}, {left, bottom + 2}};
        SetBrush(dev, clSilver, bsSolid, 0);
        dev->PolygonR(p, 12, 1.0);
        return;
    }
    Strato(dev, LayerSezione);
    SetBrush(dev, clSilver, bsSolid, 0);
    dev->Ellipse(LogicoArrotondato(left), LogicoArrotondato(top), LogicoArrotondato(right), LogicoArrotondato(bottom));
    Trasparente(dev);
    {
        const cPointR q[2] = {{right, 0}, {left, 0}};
        DrawDimensionLines(dev, q, 2, 1, Vicino(bottom - B->Height() / 2), LUNG2, 0, &fontEtichette, cPointR(0, 0), 1,
                           s, 0, nullptr);
    }
    Allinea(dev, TA_LEFT | TA_BOTTOM);
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    if (palo->tipoSezione == SEZIONE_CA) {
        SetBrush(dev, RGB(128, 128, 128), bsSolid, 0);
        // The bars touch the cover circle from inside, e.g. d 60, c 5, s 1, b 2 → R 24.
        const double R = (d / 2 - c) * s - b / 2;
        const int n = tr.nFerri;
        // An n of zero or less draws no bars. bx, by is each bar's top-left corner, with y growing
        // upward.
        for (int i = 0; i < n; ++i) {
            const double an = 2 * Pi * i / n;
            const double bx = cx + R * std::cos(an) - b / 2, by = cy + R * std::sin(an) + b / 2;
            Strato(dev, LayerFerri);
            dev->Ellipse(Vicino(bx), Vicino(by), Vicino(bx + b), Vicino(by - b));
            // Bar 0, at angle 0 on the right, gets the leader to the bar label.
            if (i == 0) {
                Strato(dev, Layer7);
                dev->Line(Vicino(bx + b / 2), Vicino(by - b / 2), LogicoArrotondato(right), LogicoArrotondato(top));
            }
        }
        QzFont simbolo = fontEtichette;
        simbolo.name = "Symbol";
        Font(dev, 0, simbolo);
        // The bar brush must not become the labels' background.
        Trasparente(dev);
        Strato(dev, LayerTesto);
        dev->TextOut(LogicoArrotondato(right), LogicoArrotondato(top), Formato("%df%.0f", n, tr.diametroFerri));
        SetPen(dev, dev->GetPen().color, dev->GetPen().style, 0, 0);
        Strato(dev, Layer7);
        // The hoop leader starts on the bar circle, 30° below the right.
        dev->Line(Vicino(cx + R * std::cos(Pi / 6)), Vicino(cy - R * std::sin(Pi / 6)), LogicoArrotondato(right),
                  LogicoArrotondato(bottom));
        Strato(dev, LayerTesto);
        Trasparente(dev);
        dev->TextOut(LogicoArrotondato(right), LogicoArrotondato(bottom),
                     Formato("f%.0f/%.0f", tr.diametroStaffe, tr.passoStaffe));
        Font(dev, 0, fontEtichette);
        SetPen(dev, clBlack, psSolid, Vicino(0.05 * tr.diametroStaffe * s), 0);
        // The hoop circle is the cover line plus half a hoop, drawn with a pen as wide as the
        // hoop.
        const double Rs = (0.05 * tr.diametroStaffe + d / 2 - c) * s;
        SetBrush(dev, clWhite, bsClear, 0);
        Strato(dev, LayerStaffe);
        dev->Ellipse(Vicino(cx - Rs), Vicino(cy + Rs), Vicino(cx + Rs), Vicino(cy - Rs));
    } else if (palo->tipoSezione == SEZIONE_TUBO) {
        SetBrush(dev, clWhite, bsClear, 0);
        SetPen(dev, clBlack, psSolid, Vicino(0.1 * palo->armatura.spessoreTubo * s), 0);
        const double r = 0.05 * palo->armatura.diametroTubo * s;
        dev->Ellipse(Vicino(cx - r), Vicino(cy + r), Vicino(cx + r), Vicino(cy - r));
        dev->Line(Vicino(cx + r), Vicino(cy), LogicoArrotondato(right), LogicoArrotondato(top));
        Trasparente(dev);
        const std::string titolo = "Armatura tubolare";
        dev->TextOut(LogicoArrotondato(right), LogicoArrotondato(top), titolo);
        const int h = AltezzaTesto(dev, titolo);
        dev->TextOut(LogicoArrotondato(right), SommaLogica(LogicoArrotondato(top), -h),
                     Formato("De = %.2f mm", palo->armatura.diametroTubo));
        dev->TextOut(LogicoArrotondato(right), SommaLogica(LogicoArrotondato(top), -2 * static_cast<int64_t>(h)),
                     Formato("Sp = %.2f mm", palo->armatura.spessoreTubo));
    }
    dev->SetPenObj(penPrima);
}

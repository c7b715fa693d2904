#include "drawings/PileSection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/PlaneGeometry.h"
#include "core/Segment.h"
#include "core/Utility.h"
#include "graphics/DrawUtility.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/QzDxf.h"
#include "graphics/SectionPainters.h"
#include "model/PileLimits.h"
#include "model/Project.h"

namespace {
constexpr double Pi = std::numbers::pi;
constexpr int MetodoBustamanteDoix = 7;
constexpr TColor ColoreFusto = RGB(20, 165, 210);
// The most waves of one edge of an enlargement: the widest enlargement of the
// largest pile, or the thickest stratum, takes a few thousand at a wave every
// 5 cm.
constexpr double MaxOnde = 20000;

// The coefficient of stratum s: its own, or under Bustamante-Doix the
// expansion coefficient of its soil.
double Coefficiente(const Progetto& p, const STRATO& s) {
    if (p.opzPalo.metodoVerticale == MetodoBustamanteDoix) {
        const TERRENOBASE* t = s.Terreno(p.terreni);
        return t ? t->bdCaratteristico.alpha : 1.0;
    }
    return s.sbulbatura;
}
}  // namespace

LPointR ProfiloSbulbaturaPalo(const Progetto& p) {
    const cGeometriaPalo& g = p.palo;
    const double H = g.quotaTesta, L = g.lunghezza;
    LPointR profilo;
    const int n = p.strati.Count();
    if (n == 1) {
        // One stratum holds the whole pile, from its head to its tip.
        const double v = Coefficiente(p, p.strati[0]);
        if (v > 1.0) {
            profilo.AddXY(v, -H);
            profilo.AddXY(v, -H - L);
        }
        return profilo;
    }
    const cPoint3D A(g.posizione.x, g.posizione.y, -H), B(g.posizione.x, g.posizione.y, -H - L);
    profilo.AddXY(0, 0);
    for (int k = 0; k < n; ++k) {
        const STRATO& s = p.strati[k];
        const cPoint3D P = s.piano.IntersectLine(A, B);
        // An interface the axis never meets (vertical plane) holds the tip.
        const double z = std::isfinite(P.z) && std::fabs(P.z) < 1e19 ? P.z : B.z - 1;
        profilo.AddXY(Coefficiente(p, s), z);
        if (z < B.z) break;
    }
    profilo.Get(profilo.Count() - 1)->y = B.z;
    return profilo;
}

cPoligono ContornoOndulato(cPoligono& poligono, double a, double b, const int* lati, int nLati) {
    poligono.RemoveDuplicates();
    cPoligono r = poligono;
    const int nv = poligono.GetCount();
    if (nv < 2 || !(a > 0)) return r;
    auto onda = [&](int j) {
        if (j < 0 || j >= nv) return;
        const cPointR Pj = *poligono.GetVertex(j);
        const cPointR Pk = poligono.NextVertex(j);
        const double l = (Pk - Pj).Length();
        // An edge that would take more waves than any pile the windows allow
        // (a damaged file) stays straight.
        if (!(l / a <= MaxOnde)) return;
        const int m = RoundToInt(l / a);
        for (int k = 1; k < m; ++k) {
            const double passo = l / m;
            r.InsertOnEdge(GlobalCoordinates(Pj, Pk, cPointR(k * passo, std::sin(k * Pi * b) * passo)));
        }
    };
    const int voci = std::max(1, nLati);
    for (int i = 0; i < voci; ++i) {
        if (lati) onda(lati[i]);
        else
            for (int j = 0; j < nv; ++j) onda(j);
    }
    return r;
}

void DrawPaloSezione(ModelloGrafica& m, QZ_Dxf* dev, int direzione) {
    if (!dev) return;
    const Progetto& p = m.P;
    const cGeometriaPalo& g = p.palo;
    const double Lw = 100.0 * g.lunghezza, Hh = 100.0 * g.quotaTesta, D = g.diametro;
    const bool rastremato = g.rastremato != 0;
    const double Dt = rastremato ? g.diametroTesta : D;
    const double Db = rastremato ? g.diametroBase : D;
    const double xc = 100.0 * (direzione == 1 ? g.posizione.x : g.posizione.y);

    SetPen(dev, clBlack, psSolid, 1, 1);
    SetBrush(dev, clSilver, bsSolid, 1);

    // Enlargements, always as wide as c D, the sides waved.
    const LPointR profilo = ProfiloSbulbaturaPalo(p);
    for (int i = 1; i < profilo.Count(); ++i) {
        const double c = profilo.Get(i)->x;
        if (!(c > 1.0)) continue;
        cPoligono rett(cPointR(xc + c * D / 2, 100.0 * profilo.Get(i - 1)->y),
                       cPointR(xc - c * D / 2, 100.0 * profilo.Get(i)->y));
        if (rett.Area() == 0) continue;
        const int lati[2] = {1, 3};
        const cPoligono onda = ContornoOndulato(rett, 5.0, 0.25, lati, 2);
        QzBrush pieno{clSilver, bsSolid};
        dev->SetBrushObj(pieno);
        onda.Draw(*dev, 1.0, cPointR(0, 0));
        QzBrush tratteggio{RGB(128, 128, 128), bsDiagCross};
        dev->SetBrushObj(tratteggio);
        onda.Draw(*dev, 1.0, cPointR(0, 0));
    }

    // Shaft.
    dev->SetBrushObj(QzBrush{ColoreFusto, bsSolid});
    const cPointR v[4] = {{xc - Dt / 2, -Hh}, {xc - Db / 2, -Hh - Lw}, {xc + Db / 2, -Hh - Lw}, {xc + Dt / 2, -Hh}};
    cPoligono fusto;
    for (const cPointR& q : v) fusto.AddVertex(q);
    fusto.Draw(*dev, 1.0, cPointR(0, 0));
    SetPen(dev, clBlack, psSolid, 0, 0);

    // Shading: lines through the apex of the cone spread evenly in angle; a
    // cone of equal diameters, or too thin for two lines, as a cylinder.
    // Beyond the largest diameter allowed (a damaged file), the cylinder's.
    const int nLinee = Db / 2.5 <= limiti_palo::Diametro.massimo / 2.5 ? RoundToInt(Db / 2.5) : 0;
    if (!rastremato || Dt == Db || nLinee < 2) {
        DrawTratteggioCilindro(m, dev, 1.0, 1, fusto);
    } else {
        const cSegmento s1(v[1], v[0]), s2(v[3], v[2]);
        const double apertura = 2 * (s1.Angle() - Pi / 2);
        const double passo = apertura / (nLinee - 1);
        const cPointR apice = s1.Intersect(s2);
        const cSegmento testa(cPointR(xc - 1, -Hh), cPointR(xc + 1, -Hh));
        const cSegmento punta(cPointR(xc - 1, -Hh - Lw), cPointR(xc + 1, -Hh - Lw));
        for (int j = 0; j < nLinee; ++j) {
            const cSegmento linea(apice, 1.0, (apertura + Pi) / 2 - j * passo);
            const cSegmento tratto(linea.Intersect(testa), linea.Intersect(punta));
            tratto.Draw(*dev, 1.0);
        }
    }

    // Tip.
    QzPen nero = dev->GetPen();
    nero.color = clBlack;
    dev->SetPenObj(nero);
    const double yPunta = -Hh - Lw;
    dev->Ellipse(LogicoTroncato(v[1].x), LogicoTroncato(yPunta + 0.1 * Db), LogicoTroncato(v[2].x),
                 LogicoTroncato(yPunta - 0.1 * Db));
    Trasparente(dev);
    RestoreBrushPen(dev, 1, 1);

    // Length dimension.
    if (!p.opzGrafica.quotaPalo) return;
    SetBrush(dev, clBlack, bsClear, 1);
    SetPen(dev, clBlack, psSolid, 0, 0);
    const cPointR q[2] = {{xc + 2 * Dt, -Hh - Lw}, {xc + 2 * Dt, -Hh}};
    const int linea = LogicoTroncato(100.0 * m.EstremiSezione[0].x - StatoVista().MargineMondo.x);
    DrawDimensionLines(dev, q, 2, 2, linea, LUNG1, 2, &m.FontQuote, cPointR(0, 0), 1, 1.0, 0, nullptr);
    RestoreBrushPen(dev, 1, 1);
}

/*
 * Draws vertical sections of the ground under a plan line and gives the frames and depths they are
 * drawn in. DrawSezione calls DrawStratiSezione first. That clips the plan line against the plan
 * outline, stores the cut's ends in m.EstremiSezione, and builds the soil profile with
 * BuildProfiloSezione, which refills m.ElencoFondazioniTagliate. It then cuts that profile stratum
 * by stratum and fills a QuoteSezione. DrawSezione then draws each foundation in that list, the
 * water table from EstremiSezione, and the thickness labels from the QuoteSezione, so these
 * painters must follow DrawStratiSezione. RiquadroLegendeSezione repeats the legend placement of
 * DrawStratiSezione so the legend box can be known without drawing.
 */
#include "graphics/SectionPainters.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "compute/SoilColumn.h"
#include "core/DisplayNumber.h"
#include "graphics/DrawUtility.h"
#include "graphics/IngombroDisegno.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/PlanPainters.h"
#include "graphics/ViewExtents.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"

namespace {
constexpr double Pi = std::numbers::pi;
// The cast truncates toward zero, so -2.7 gives -2, not -3.
int Tronca(double v) { return static_cast<int>(v); }

// Side of the square whose area equals the circle's: diameter 2 gives sqrt(pi), about 1.772.
double LatoEquivalente(double diametro) { return std::sqrt(Pi * (diametro / 2) * (diametro / 2)); }

// Pile mode gives 0, so the loops over foundations that use this count run no footing in that
// mode.
int NumeroFondazioni(const Progetto& p) {
    switch (p.datiProgetto.modoFondazione) {
    case MODO_SUPERFICIALI: return static_cast<int>(p.fondazioni.size());
    case MODO_RILEVATO: return 1;
    default: return 0;
    }
}

// Elevation of the bottom of stratum k at a plan point; a plane the columns
// cannot give (vertical) counts as ground level.
double QuotaStrato(const STRATO& s, const cPointR& q) {
    // A non-finite elevation, or one of magnitude 1e19 or more, is replaced by 0, which is ground
    // level.
    const double z = s.piano.QuotaZ(q.x, q.y);
    return std::isfinite(z) && std::fabs(z) < 1e19 ? z : 0.0;
}

double Ascissa(const cPointR& q, int direzione) { return direzione == 1 ? q.x : q.y; }
}  // namespace

int IntersezioniRettangolo(double width, double height, double cx, double cy, cPointR a, cPointR b,
                           cPointR out[2]) {
    // LineChord's return value is the number of crossings, and the callers skip a footing when it
    // is 0.
    const cPoligono r(cPointR(cx - width / 2, cy - height / 2), cPointR(cx + width / 2, cy + height / 2));
    return r.LineChord(a, b, &out[0], &out[1]);
}

SezioneTrasversale SezioneTrasversaleFondazione(const cGeometriaSup& g) {
    // B = 2, L = 3 gives direction 1, width 2 and abscissa posizione.x. B = 3, L = 2 gives
    // direction 2, width L = 2 and abscissa posizione.y. A circle always takes B as its width.
    const bool lungoX = g.forma == FORMA_NASTRIFORME || g.B < g.L;
    const double larghezza = lungoX || g.forma == FORMA_CIRCOLARE ? g.B : g.L;
    return {lungoX ? 1 : 2, larghezza, lungoX ? g.posizione.x : g.posizione.y};
}

int DirezioneSezioneVista(const ModelloGrafica& m) {
    // Only view 8 with a selected index inside the foundation count uses the footing's cross
    // direction. Any stored direction other than 2 counts as 1.
    if (m.Vista() == 8) {
        const int sel = m.P.fondazioneSelezionata;
        if (sel >= 0 && sel < NumeroFondazioni(m.P))
            return SezioneTrasversaleFondazione(GeometriaFondazione(m.P, sel)).direzione;
    }
    return StatoVista().DirezioneSezione == 2 ? 2 : 1;
}

cPointR PuntoSezioneVista(const ModelloGrafica& m) {
    const StatoVistaGrafica& s = StatoVista();
    // Views 9 and 10 use only the plan coordinates of the 3D point.
    if (m.Vista() == 9 || m.Vista() == 10) return cPointR(s.PuntoSezione3D.x, s.PuntoSezione3D.y);
    return s.PuntoSezione;
}

cPoligono IngombroSezione(const ModelloGrafica& m) {
    const Progetto& p = m.P;
    const cPoligono F = IngombroPianta(m, -1);
    const cPointR P = PuntoSezioneVista(m);
    const int dir = DirezioneSezioneVista(m);
    // Both ends start at P and are then passed to LineChord.
    cPointR primo = P, ultimo = P;
    double a, c, medio;
    if (dir == 1) {
        F.LineChord(P, P + cPointR(100, 0), &primo, &ultimo);
        a = primo.x;
        c = ultimo.x;
        medio = P.x;
    } else {
        F.LineChord(cPointR(P.x, -100), cPointR(P.x, 100), &primo, &ultimo);
        a = primo.y;
        c = ultimo.y;
        medio = P.y;
    }
    // The start value lies above ground level, and the clamp below turns any positive result into
    // 0.
    double zb = 1e10;
    QuotaMinimaStrati(p.colonne, p.strati.Count(), zb);
    // Without strata the section stands on ground level.
    if (zb > 0) zb = 0;
    double h = 0;
    // For an embankment the top is H above its base level, floored at 0. For footings it is the
    // largest altezza - D: altezza 1.5 with D 1 gives 0.5.
    if (p.datiProgetto.modoFondazione == MODO_RILEVATO) {
        h = std::max(0.0, p.rilevato.H - p.rilevato.pianoPosa);
    } else if (p.datiProgetto.modoFondazione == MODO_SUPERFICIALI) {
        for (const cGeometriaSup& f : p.fondazioni) h = std::max(h, f.altezza - f.D);
    }
    // Bottom edge from left to right, then top edge from right to left. Vertex 0 is (a, zb), and
    // ProfonditaSezione reads the depth from it.
    const cPointR v[6] = {{a, zb}, {medio, zb}, {c, zb}, {c, h}, {medio, h}, {a, h}};
    cPoligono frame;
    for (const cPointR& q : v) frame.AddVertex(q);
    return frame;
}

double ProfonditaSezione(const ModelloGrafica& m) {
    cPoligono frame;
    // A frame function registered for slot 1 takes over in pile mode. The const_cast is there
    // because that function takes a non-const model.
    if (m.Modo() == MODO_PALO && IngombroRegistrato(1)) frame = (*IngombroRegistrato(1))(const_cast<ModelloGrafica&>(m));
    else frame = IngombroSezione(m);
    if (frame.IsEmpty()) return 0;
    // The first vertex is the bottom-left corner, so a bottom at -12 gives a depth of 12.
    return -frame.FirstVertex().y;
}

cPoligono BuildProfiloSezione(ModelloGrafica& m, cPointR a, cPointR b, cPointR sinistra, cPointR destra,
                              int direzione, int k) {
    const Progetto& p = m.P;
    // Cleared on every build, so the list holds only the cuts of this section.
    m.ElencoFondazioniTagliate.clear();
    std::vector<cPointR> scavi;
    if (p.datiProgetto.modoFondazione != MODO_PALO) {
        const int n = NumeroFondazioni(p);
        cPointR lo, hi;
        // BoundingBox returns the outline's size, whose y is used as a strip's length in direction
        // 2.
        const cPointR ingombro = IngombroPianta(m, -1).BoundingBox(&lo, &hi);
        struct Taglio {
            double ascissa;
            int indice;
            double c1, c2, D;
        };
        std::vector<Taglio> tagli;
        for (int i = 0; i < n; ++i) {
            if (k >= 0 && i != k) continue;
            const cGeometriaSup f = GeometriaFondazione(p, i);
            double B = f.B, L = f.L;
            // A strip has no length of its own. Direction 2 uses the outline's plan height, and
            // direction 1 uses 100 m.
            if (f.forma == FORMA_NASTRIFORME) L = direzione == 2 ? ingombro.y : 100.0;
            // A circle is cut as its equal-area square, as DrawFondazioneSezione draws it outside
            // view 17.
            if (f.forma == FORMA_CIRCOLARE) B = L = LatoEquivalente(f.B);
            cPointR x[2];
            if (IntersezioniRettangolo(B, L, f.posizione.x, f.posizione.y, a, b, x) == 0) continue;
            // The crossings are converted to section abscissas and ordered so that c1 <= c2.
            double c1 = Ascissa(x[0], direzione), c2 = Ascissa(x[1], direzione);
            if (c1 > c2) std::swap(c1, c2);
            tagli.push_back({direzione == 1 ? f.posizione.x : f.posizione.y, i, c1, c2, f.D});
        }
        // The sort is stable, so footings with equal centre abscissas keep their index order.
        std::stable_sort(tagli.begin(), tagli.end(), [](const Taglio& u, const Taglio& v) { return u.ascissa < v.ascissa; });
        for (const Taglio& t : tagli) {
            m.ElencoFondazioniTagliate.emplace_back(t.ascissa, t.indice);
            // Each cut adds a notch to the ground line: down at c1 to -D, across, and back up at
            // c2.
            scavi.insert(scavi.end(), {{t.c1, 0}, {t.c1, -t.D}, {t.c2, -t.D}, {t.c2, 0}});
        }
    } else {
        const cGeometriaPalo& palo = p.palo;
        // A diametro of 60 gives r = 0.3.
        const double r = palo.diametro / 200.0;
        cPoligono cerchio;
        // The circle is approximated by a 20-sided polygon.
        for (int i = 0; i < 20; ++i) {
            const double t = i * 2 * Pi / 20;
            cerchio.AddVertex(palo.posizione + cPointR(r * std::cos(t), r * std::sin(t)));
        }
        cPointR e1, e2;
        if (r > 0 && cerchio.LineChord(a, b, &e1, &e2) > 0) {
            // A cut pile is recorded with index 0.
            m.ElencoFondazioniTagliate.emplace_back(direzione == 1 ? palo.posizione.x : palo.posizione.y, 0);
            double c1 = Ascissa(e1, direzione), c2 = Ascissa(e2, direzione);
            if (c1 > c2) std::swap(c1, c2);
            const double Dt = palo.quotaTesta;
            scavi.insert(scavi.end(), {{c1, 0}, {c1, -Dt}, {c2, -Dt}, {c2, 0}});
        }
    }
    cPoligono profilo;
    for (const cPointR& q : scavi) profilo.AddVertex(q);
    // After the notches the profile runs to the right end, down to -1000, across to the left end
    // and up, which closes the soil region.
    profilo.AddVertex(destra);
    profilo.AddVertex(cPointR(destra.x, -1000));
    profilo.AddVertex(sinistra + cPointR(0, -1000));
    profilo.AddVertex(sinistra);
    return profilo;
}

int ClipSezione(const ModelloGrafica& m, int direzione, cPointR P, cPointR& A, cPointR& B, cPointR& e1, cPointR& e2,
                const cPoligono* contorno) {
    const cPoligono& c = contorno ? *contorno : m.ContornoVista;
    if (c.IsEmpty()) return 0;
    const cPointR mn = c.MinCorner(), mx = c.MaxCorner();
    if (direzione == 1) {
        A = cPointR(2 * mn.x, P.y);
        B = cPointR(2 * mx.x, P.y);
        // This catches an outline of zero width, as the inline comment notes.
        if (A.x == B.x) B.x += 1;  // a frame of no width still gives the line
    } else {
        A = cPointR(P.x, 2 * mn.y);
        B = cPointR(P.x, 2 * mx.y);
        if (A.y == B.y) B.y += 1;
    }
    return c.LineChord(A, B, &e1, &e2);
}

int ClipSezione(const ModelloGrafica& m, int direzione, cPointR& A, cPointR& B, cPointR& e1, cPointR& e2,
                const cPoligono* contorno) {
    const cPoint3D& p = StatoVista().PuntoSezione3D;
    return ClipSezione(m, direzione, cPointR(p.x, p.y), A, B, e1, e2, contorno);
}

void DrawStratiSezione(ModelloGrafica& m, QZ_Dxf* dev, int direzione, cPointR P, QuoteSezione* quote) {
    if (!dev) return;
    Progetto& p = m.P;
    const int vista = m.Vista();
    // View 17 draws only the selected footing's outline and cut; the other views use all
    // foundations (-1).
    const int s = vista == 17 ? p.fondazioneSelezionata : -1;
    const cPoligono contorno = IngombroPianta(m, s);
    cPointR A, B, e1, e2;
    // The caller's quote is reset first, so a line that misses the outline leaves no earlier
    // values in it.
    if (quote) *quote = QuoteSezione();
    if (ClipSezione(m, direzione, P, A, B, e1, e2, &contorno) == 0) {
        // Nothing of a previous section may be drawn on this one.
        m.ElencoFondazioniTagliate.clear();
        return;
    }
    // L and R are the section ends at ground level, which is elevation 0.
    const cPointR L(Ascissa(e1, direzione), 0), R(Ascissa(e2, direzione), 0);
    m.EstremiSezione = {L, R};
    // Updates the strata planes before QuotaStrato reads them.
    AggiornaPianiStrati(p);
    cPointR prec = R;
    if (quote) {
        // Entry 0 of each column is ground level.
        quote->sinistra = {0.0};
        quote->destra = {0.0};
        quote->punto = {0.0};
    }
    cPoligono profilo = BuildProfiloSezione(m, A, B, L, R, direzione, s);
    Font(dev, 0, m.FontTesto);
    Allinea(dev, TA_LEFT | TA_TOP);
    SetPen(dev, clBlack, psSolid, 1, 1);
    double D = 0;
    // View 17 takes its depth from the settlement hook for the current combination.
    if (vista == 17 && Pittori().profonditaCedimenti) D = Pittori().profonditaCedimenti(m, m.Combinazione);
    else D = ProfonditaSezione(m);
    const int n = p.strati.Count();
    for (int k = 0; k < n; ++k) {
        const STRATO& st = p.strati[k];
        const TERRENOBASE* t = st.Terreno(p.terreni);
        if (t) SetBrush(dev, t->colore, t->riempimento, 0);
        else SetBrush(dev, clWhite, bsSolid, 0);
        double zL = QuotaStrato(st, e1), zR = QuotaStrato(st, e2);
        // The elevation at the point is floored at the section depth.
        double zP = std::max(QuotaStrato(st, P), -D);
        // A last stratum that ends above the depth at both ends is stretched down to it. With D =
        // 10 and a bottom at -6, all three elevations become -10.
        if (-D < zL && -D < zR && k == n - 1) zL = zR = zP = -D;
        const cPointR a(L.x, zL), b(R.x, zR);
        cPoligono sotto;
        // CutByLine returns the part above the stratum's bottom line and puts the rest in sotto.
        // That rest becomes the next profile, so each stratum gets only the band under the ones
        // before it.
        cPoligono strato = profilo.CutByLine(a, b, &sotto);
        // Anything below the section depth is trimmed away.
        if (zL < -D || zR < -D) strato = strato.CutByLine(cPointR(L.x, -D), cPointR(R.x, -D));
        strato.Draw(*dev, ScalaGrafica, cPointR(0, 0));
        // The legend anchor is the right end, at the top of this stratum. prec starts at R, so the
        // first anchor is at ground level.
        const cPointR Q(b.x * ScalaGrafica, prec.y * ScalaGrafica);
        if (vista == 17) {
            if (Pittori().parametriStratoCed) Pittori().parametriStratoCed(m, dev, k, st.terreno, Q);
        } else if (p.opzGrafica.descrizioneTerreni && t) {
            DrawDescrizioneTerreno(m, dev, st.terreno, Q, k);
        }
        prec = b;
        if (quote) {
            // The labels show the part above the section depth.
            quote->sinistra.push_back(std::min(std::max(zL, -D), 0.0));
            quote->destra.push_back(std::min(std::max(zR, -D), 0.0));
            quote->punto.push_back(std::min(zP, 0.0));
        }
        // Once both ends lie below the depth, deeper strata are neither drawn nor added to quote.
        if (zL < -D && zR < -D) break;
        profilo = sotto;
    }
    RestoreBrushPen(dev, 0, 1);
}

bool RiquadroLegendeSezione(ModelloGrafica& m, int direzione, cPointR P, const QzFont& font, cPointR& lo,
                            cPointR& hi) {
    Progetto& p = m.P;
    // View 17 writes stratum parameters through its own hook instead, so it has no legends here.
    if (!p.opzGrafica.descrizioneTerreni || m.Vista() == 17) return false;
    // The legends stand where DrawStratiSezione writes them: at the right end
    // of the cut, at the top of each stratum drawn there.
    const cPoligono contorno = IngombroPianta(m, -1);
    cPointR A, B, e1, e2;
    if (ClipSezione(m, direzione, P, A, B, e1, e2, &contorno) == 0) return false;
    const double destra = Ascissa(e2, direzione);
    AggiornaPianiStrati(p);
    const double D = ProfonditaSezione(m);
    // In view 1 with the pile section active, a stored legend position replaces the computed one
    // when its x is below 1e10.
    const bool trascinabili = m.Vista() == 1 && StatoVista().SezionePaloAttiva;
    bool trovate = false;
    double sopra = 0;
    const int n = p.strati.Count();
    for (int k = 0; k < n; ++k) {
        const STRATO& st = p.strati[k];
        double zL = QuotaStrato(st, e1), zR = QuotaStrato(st, e2);
        if (-D < zL && -D < zR && k == n - 1) zL = zR = -D;
        // This is the same anchor DrawStratiSezione uses: the right end, at the previous stratum's
        // bottom there.
        cPointR Q(destra * ScalaGrafica, sopra * ScalaGrafica);
        if (trascinabili)
            if (const cPointR* salvato = p.puntiStrati.Get(k); salvato && salvato->x < 1e10) Q = *salvato;
        if (st.Terreno(p.terreni)) {
            cPointR a, b;
            b = RiquadroDescrizioneTerreno(m, st.terreno, k, font, Q, a);
            // The first legend found sets the box, and each later one widens it.
            lo = trovate ? lo.Min(a) : a;
            hi = trovate ? hi.Max(b) : b;
            trovate = true;
        }
        sopra = zR;
        if (zL < -D && zR < -D) break;
    }
    return trovate;
}

void DrawSezione(ModelloGrafica& m, QZ_Dxf* dev, int direzione, cPointR P) {
    if (!dev) return;
    const Progetto& p = m.P;
    const double c = direzione == 1 ? P.x : P.y;
    QuoteSezione quote;
    DrawStratiSezione(m, dev, direzione, P, &quote);
    // The list is copied before the foundations are drawn from it.
    const std::vector<cPointR> tagliate = m.ElencoFondazioniTagliate;
    // y carries the foundation index and x its abscissa.
    for (const cPointR& t : tagliate) DrawFondazioneSezione(m, dev, static_cast<int>(t.y), direzione);
    if (p.datiProgetto.falda && Pittori().faldaSezione)
        Pittori().faldaSezione(m, dev, m.EstremiSezione[0].x, m.EstremiSezione[1].x, 0.8 * m.EstremiSezione[1].x);
    const int disegnati = quote.Disegnati();
    // Thicknesses are drawn only in view 1, with the pile section off, the "Quota strati" option
    // on, and at least one stratum drawn.
    if (m.Vista() != 1 || StatoVista().SezionePaloAttiva != 0 || !p.opzGrafica.quotaStrati || disegnati < 1) return;
    Font(dev, -900, m.FontQuote);
    // The vertical line runs from ground level down to the bottom of the last drawn stratum, at
    // 100 logical units per metre.
    dev->Line(Tronca(100 * c), 0, Tronca(100 * c), Tronca(100 * quote.punto[static_cast<size_t>(disegnati)]));
    Trasparente(dev);
    Allinea(dev, TA_CENTER | TA_BOTTOM);
    const std::vector<double>* colonne[3] = {&quote.sinistra, &quote.destra, &quote.punto};
    const double x[3] = {m.EstremiSezione[0].x, m.EstremiSezione[1].x, c};
    // Each stratum's thickness is written in the three columns at mid-height: a top of -2 and a
    // bottom of -5 give "3.00" at -3.5. Zero or negative thicknesses are skipped.
    for (int k = 1; k <= disegnati; ++k) {
        for (int j = 0; j < 3; ++j) {
            const std::vector<double>& q = *colonne[j];
            const double sopra = q[static_cast<size_t>(k - 1)], fondo = q[static_cast<size_t>(k)];
            const double t = sopra - fondo;
            if (t > 0) dev->TextOut(Tronca(100 * x[j]), Tronca(100 * (sopra + fondo) / 2), FormatFixed(t, 2));
        }
    }
}

namespace {
// The baseline of a text centred on x whose baseline is y, raised over the
// boxes of `evitare` it would come closer to than a quarter of its height:
// y itself where it meets none. The box runs from a quarter of the height
// under the baseline to three quarters over it.
double BaseLibera(QZ_Dxf* dev, double x, double y, const std::string& t, const std::vector<RiquadroEtichetta>& evitare) {
    // Without a canvas the text cannot be measured, so the baseline stays as it is.
    if (!dev->Canvas) return y;
    const TSize s = dev->Canvas->TextExtent(t);
    const double spazio = s.cy / 4.0;
    // Each raise clears one box for good: no more raises than boxes.
    for (size_t n = 0; n <= evitare.size(); ++n) {
        const RiquadroEtichetta r{x - s.cx / 2.0, y - s.cy / 4.0, x + s.cx / 2.0, y + 3 * s.cy / 4.0};
        double sopra = y;
        for (const RiquadroEtichetta& q : evitare)
            if (Vicini(r, q, spazio, spazio)) sopra = std::max(sopra, q.y1 + spazio + s.cy / 4.0);
        if (sopra == y) break;
        y = sopra;
    }
    return y;
}
}  // namespace

void DrawFondazioneSezione(ModelloGrafica& m, QZ_Dxf* dev, int i, int direzione,
                           const std::vector<RiquadroEtichetta>* evitare) {
    if (!dev) return;
    const Progetto& p = m.P;
    // In pile and embankment mode i is ignored and the drawing is handed to their own painters.
    if (p.datiProgetto.modoFondazione == MODO_PALO) {
        if (Pittori().paloSezione) Pittori().paloSezione(m, dev, direzione);
        return;
    }
    if (p.datiProgetto.modoFondazione == MODO_RILEVATO) {
        DrawRilevatoSezione(m, dev, direzione);
        return;
    }
    // An index outside the footing list draws nothing.
    if (i < 0 || i >= static_cast<int>(p.fondazioni.size())) return;
    const cGeometriaSup g = GeometriaFondazione(p, i);
    Font(dev, 0, m.FontTesto);
    Allinea(dev, TA_CENTER | TA_BASELINE);
    SetPen(dev, clBlack, psSolid, 1, 1);
    SetBrush(dev, clGray, bsSolid, 1);
    const double c = direzione == 1 ? g.posizione.x : g.posizione.y;
    const double h = g.altezza, tf = g.spessoreAla, tw = g.spessoreAnima, D = g.D;
    // base shifts shapes given from elevation 0 down to the footing level, in scaled units.
    const cPointR base(0, -D * ScalaGrafica);
    auto poligono = [](std::initializer_list<cPointR> v) {
        cPoligono q;
        for (const cPointR& x : v) q.AddVertex(x);
        return q;
    };
    if (g.forma == FORMA_CIRCOLARE) {
        double B = g.B;
        // View 17 draws a circle at its true diameter. The other views use the equal-area square
        // used for the cut.
        if (m.Vista() != 17) B = LatoEquivalente(g.B);
        SetPen(dev, clBlack, psSolid, 0, 1);
        cPoligono(cPointR(c + B / 2, -D + h), cPointR(c - B / 2, -D)).Draw(*dev, ScalaGrafica, cPointR(0, 0));
        RestoreBrushPen(dev, 0, 1);
    } else if (direzione == 1) {
        const double B = g.B;
        // An inverted T: a flange B wide and tf thick, and a web tw wide up to h, placed at the
        // base.
        poligono({{c + B / 2, 0}, {c + B / 2, tf}, {c + tw / 2, tf}, {c + tw / 2, h}, {c - tw / 2, h},
                  {c - tw / 2, tf}, {c - B / 2, tf}, {c - B / 2, 0}})
            .Draw(*dev, ScalaGrafica, base);
    } else {
        // A strip takes its half-extent from the left end of the section; other shapes use half of
        // L.
        const double e = g.forma == FORMA_NASTRIFORME ? m.EstremiSezione[0].x : g.L / 2;
        poligono({{c + e, -D}, {c + e, -D + tf}, {c - e, -D + tf}, {c - e, -D}}).Draw(*dev, ScalaGrafica, cPointR(0, 0));
        poligono({{c - e, tf}, {c - e, h}, {c + e, h}, {c + e, tf}}).Draw(*dev, ScalaGrafica, base);
    }
    Trasparente(dev);
    const std::string numero = std::to_string(i + 1);
    // The number stands at the footing level -D, raised clear of the labels in evitare when they
    // are given.
    const double y = evitare ? BaseLibera(dev, 100 * c, Tronca(-100 * D), numero, *evitare) : Tronca(-100 * D);
    dev->TextOut(Tronca(100 * c), Tronca(y), numero);
    RestoreBrushPen(dev, 1, 1);
}

void DrawRilevatoSezione(ModelloGrafica& m, QZ_Dxf* dev, int direzione) {
    if (!dev) return;
    const Progetto& p = m.P;
    SetPen(dev, clBlack, psSolid, 1, 1);
    const TERRENOBASE* t = p.rilevato.Terreno(p.terreni);
    SetBrush(dev, t ? t->colore : clSilver, bsSolid, 1);
    // View 8 uses the stress extent in Y as the width; the other views use the section's left end
    // abscissa.
    const double w = m.Vista() == 8 ? p.opzTensioni.estensioneY : m.EstremiSezione[0].x;
    if (Pittori().rilevatoSezione) Pittori().rilevatoSezione(m, dev, ScalaGrafica, direzione, w);
    RestoreBrushPen(dev, 1, 1);
}

void DrawTratteggioCilindro(ModelloGrafica&, QZ_Dxf* dev, double scala, int direzione, const cPoligono& tratto) {
    if (!dev || tratto.IsEmpty()) return;
    cPointR cc;
    // Area is called for the centroid, which it writes to cc.
    tratto.Area(&cc);
    cPointR mn, mx;
    const cPointR size = tratto.BoundingBox(&mn, &mx);
    const double w = direzione == 1 ? size.x : size.y;
    // Angles 10 to 80 give 8 pairs, so 16 lines. With w = 1 and a = 30, d = 0.25.
    for (int a = 10; a < 90; a += 10) {
        const double d = std::sin(a * Pi / 180) * w * 0.5;
        if (direzione == 1) {
            dev->LineR(cPointR(cc.x + d, mn.y), cPointR(cc.x + d, mx.y), scala);
            dev->LineR(cPointR(cc.x - d, mn.y), cPointR(cc.x - d, mx.y), scala);
        } else {
            dev->LineR(cPointR(mn.x, cc.y + d), cPointR(mx.x, cc.y + d), scala);
            dev->LineR(cPointR(mn.x, cc.y - d), cPointR(mx.x, cc.y - d), scala);
        }
    }
}

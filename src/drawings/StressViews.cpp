#include "drawings/StressViews.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <numbers>
#include <vector>

#include "compute/StressProfiles.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "drawings/FrmVisValue.h"
#include "graphics/DrawUtility.h"
#include "graphics/IngombroDisegno.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/PlanPainters.h"
#include "graphics/QzDxf.h"
#include "graphics/SectionPainters.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "platform/Canvas.h"

namespace {
// Grid lines of a diagram never exceed this many, whatever the data.
constexpr int MaxLineeGriglia = 10000;

bool VistaX(int vista) { return vista % 2 == 1; }
void Linea(QZ_Dxf* dev, cPointR a, cPointR b) { dev->LineR(a, b, ScalaGrafica); }
// "%.2f" whatever the process locale; "--" for a value that is not finite or
// too large to be shown.
std::string DueDecimali(double v) {
    if (!NumeroMostrabile(v)) return TestoNonFinito;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    std::string t(buf, r.ec == std::errc() ? r.ptr : buf);
    return t == "-0.00" ? "0.00" : t;
}
// A label without a background box (a brush change since the last primitive
// would give it one).
void Testo(QZ_Dxf* dev, double x, double y, const std::string& t) {
    Trasparente(dev);
    dev->TextOutR(cPointR(x, y), t);
}

// Elevation of the lower plane of a stratum at a plan point; a plane the
// columns cannot give counts as ground level.
double QuotaStrato(const STRATO& s, const cPointR& q) {
    const double z = s.piano.QuotaZ(q.x, q.y);
    return std::isfinite(z) && std::fabs(z) < 1e19 ? z : 0.0;
}

// Largest first coordinate of the vertices (0 for an empty polygon).
double MassimoX(const cPoligono& p) {
    double s = 0;
    for (int i = 0; i < p.GetCount(); ++i) s = std::max(s, p.GetVertex(i)->x);
    return s;
}
double MassimoY(const cPoligono& p) {
    double s = 0;
    for (int i = 0; i < p.GetCount(); ++i) s = std::max(s, p.GetVertex(i)->y);
    return s;
}

// Lines of a grid from 0 to `fine` in steps of `passo`: the whole steps it
// holds, bounded.
int PassiGriglia(double fine, double passo) { return PassiInteri(fine, passo, MaxLineeGriglia); }
// The stress grid divides the frame in fifths: its last line is the frame's
// end, whatever the rounding of a fifth.
constexpr int QuintiTensione = 5;

// Vertical profile of a depth series (sigma, -t): closed by the two zero
// vertices and turned so that the elevation grows with the index.
void ChiudiVerticale(cPoligono& p) {
    if (p.IsEmpty()) return;
    const double primo = p.FirstVertex().y, ultimo = p.LastVertex().y;
    p.InsertVertex(0, cPointR(0, primo));
    p.AddVertex(cPointR(0, ultimo));
    p.Reverse();
}

struct SalvaPennaPennello {
    QZ_Dxf* dev;
    QzPen penna;
    QzBrush pennello;
    explicit SalvaPennaPennello(QZ_Dxf* d) : dev(d), penna(d->GetPen()), pennello(d->GetBrush()) {}
    ~SalvaPennaPennello() {
        dev->SetPenObj(penna);
        dev->SetBrushObj(pennello);
    }
};
}  // namespace

cPoligono ComputeDiagrammaTensioni(ModelloGrafica& m) {
    Progetto& p = m.P;
    const int v = m.Vista();
    m.PoligonoTensioni.Clear();
    m.PoligonoTensioni0.Clear();
    m.VistaProfili = v >= 11 && v <= 14 ? v : -1;
    if (v < 11 || v > 14) return cPoligono();
    StatoVisteTensioni& st = StatoTensioniCorrente();
    cPoint3D& P = StatoVista().PuntoSezione3D;
    // A depth range without a bottom (none stored, no search run yet) takes
    // the bottom the search gives; the top stays the one picked.
    CompletaLimitiProfondita(p, st, true);
    const IntervalliTensioni& lim = st.LimitiVistaTensioni;
    const int c = m.Combinazione;
    if (c < 0 || c >= static_cast<int>(p.combinazioniCalcolo.size())) return cPoligono();
    const double passo = p.opzTensioni.passo;
    const cPointR pianta(P.x, P.y);
    const double zt = lim[2].x, zb = lim[2].y;
    if (v == 13 || v == 14) {
        const int asse = v == 13 ? 0 : 1;
        const cPointR r = lim[static_cast<size_t>(asse)];
        m.PoligonoTensioni = DiagrammaTensioni(p, P, asse, r.x, r.y, passo, c, pianta);
        if (!m.PoligonoTensioni.IsEmpty()) {
            const double primo = m.PoligonoTensioni.FirstVertex().x, ultimo = m.PoligonoTensioni.LastVertex().x;
            m.PoligonoTensioni.InsertVertex(0, cPointR(primo, 0));
            m.PoligonoTensioni.AddVertex(cPointR(ultimo, 0));
        }
        return m.PoligonoTensioni;
    }
    m.PoligonoTensioni = DiagrammaTensioni(p, P, 2, zt, zb, passo, c, pianta);
    m.PoligonoTensioni0 = ProfiloGeostatico(p, pianta, P.z, zt, zb, passo, c);
    ChiudiVerticale(m.PoligonoTensioni0);
    ChiudiVerticale(m.PoligonoTensioni);
    return m.PoligonoTensioni;
}

void DrawPiantaTensioni(ModelloGrafica& m, QZ_Dxf* dev, int flag) {
    if (!dev) return;
    const Progetto& p = m.P;
    // The footings (or the embankment), then their numbers centred a tenth
    // of their length above the centroid.
    SetBrush(dev, clSilver, bsSolid, 1);
    SetPen(dev, clBlack, psSolid, 1, 1);
    if (Pittori().fondazioniPianta) Pittori().fondazioniPianta(m, dev);
    RestoreBrushPen(dev, 1, 1);
    const TColor colore = m.FontTesto.color;
    m.FontTesto.color = clMaroon;
    Font(dev, 0, m.FontTesto);
    m.FontTesto.color = colore;
    Allinea(dev, TA_CENTER | TA_BOTTOM);
    const int nf = NumeroFondazioniTensioni(p);
    for (int i = 0; i < nf; ++i) {
        const cGeometriaSup f = GeometriaFondazione(p, i);
        const std::string n = std::to_string(i + 1);
        const double x = f.posizione.x * ScalaGrafica, y = (f.posizione.y + 0.1 * f.L) * ScalaGrafica;
        Testo(dev, x, y, n);
        // Centred above its point: the loads written next keep clear of it.
        const double w = LarghezzaTesto(dev, n);
        m.EtichettePianta.push_back({x - w / 2, y, x + w / 2, y + AltezzaTesto(dev, n)});
    }
    if (flag == 1) {
        SetBrush(dev, clWhite, bsClear, 1);
        SetPen(dev, clGray, psDot, 0, 1);
        m.ContornoCalcolo.Draw(*dev, ScalaGrafica, cPointR(0, 0));
        RestoreBrushPen(dev, 1, 1);
    }
    SetPen(dev, clBlue, psSolid, 0, 1);
    SetBrush(dev, clBlue, bsSolid, 1);
    if (!m.ContornoCalcolo.IsEmpty()) {
        cPointR lo, hi;
        m.ContornoCalcolo.BoundingBox(&lo, &hi);
        const double e = 0.05 * std::min(hi.x - lo.x, hi.y - lo.y);
        const cPoint3D& P = StatoVista().PuntoSezione3D;
        cPointR a, b, freccia;
        if (VistaX(m.Vista())) {
            a = cPointR(lo.x - e, P.y);
            b = cPointR(hi.x + e, P.y);
            freccia = cPointR(0, 1.5 * e);
        } else {
            a = cPointR(P.x, lo.y - e);
            b = cPointR(P.x, hi.y + e);
            freccia = cPointR(1.5 * e, 0);
        }
        Linea(dev, a, b);
        if (e > 0) {
            dev->Arrow(a, a + freccia, 1, ScalaGrafica, 0, 0, &e, 0);
            dev->Arrow(b, b + freccia, 1, ScalaGrafica, 0, 0, &e, 0);
        }
        const double r = 0.1 * e;
        dev->EllipseR(cPointR(P.x - r, P.y - r), cPointR(P.x + r, P.y + r), ScalaGrafica);
    }
    RestoreBrushPen(dev, 1, 1);
    DrawCarichiPianta(m, dev);
}

namespace {
// The boxes (logical units) of the values the diagram of the section will
// write over and beside its frame, measured on a trial paint in the view's
// fonts: none before the profiles of this view are computed.
std::vector<RiquadroEtichetta> ValoriDiagramma(ModelloGrafica& m) {
    const int v = m.Vista();
    if (v < 11 || v > 14 || m.VistaProfili != v || m.PoligonoTensioni.IsEmpty()) return {};
    std::vector<RiquadroEtichetta> scritti;
    std::swap(scritti, m.EtichettePianta);
    cPointR lo, hi;
    RiquadroDisegno([&m](QZ_Dxf* d) { DrawDiagrammaTensioni(m, d); }, lo, hi);
    std::swap(scritti, m.EtichettePianta);
    return scritti;
}
}  // namespace

void DrawSezioneTensioni(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    Progetto& p = m.P;
    const int direzione = VistaX(m.Vista()) ? 1 : 2;
    const cPoint3D& P3 = StatoVista().PuntoSezione3D;
    const cPointR P(P3.x, P3.y);
    cPointR A, B, q1, q2;
    if (ClipSezione(m, direzione, P, A, B, q1, q2, &m.ContornoCalcolo) == 0) {
        m.ElencoFondazioniTagliate.clear();
        return;
    }
    auto ascissa = [&](const cPointR& q) { return direzione == 1 ? q.x : q.y; };
    if (ascissa(q2) < ascissa(q1)) std::swap(q1, q2);
    const double s1 = ascissa(q1), s2 = ascissa(q2);
    m.EstremiSezione = {cPointR(s1, 0), cPointR(s2, 0)};
    Font(dev, 0, m.FontTesto);
    AggiornaPianiStrati(p);
    cPoligono resto = BuildProfiloSezione(m, A, B, cPointR(s1, 0), cPointR(s2, 0), direzione, -1);
    SetPen(dev, clBlack, psSolid, 1, 1);
    const double fondo = -StatoTensioniCorrente().LimitiVistaTensioni[2].y;
    const int n = p.strati.Count();
    for (int k = 0; k < n; ++k) {
        const STRATO& st = p.strati[k];
        const TERRENOBASE* t = st.Terreno(p.terreni);
        if (t) SetBrush(dev, t->colore, t->riempimento, 0);
        else SetBrush(dev, clWhite, bsSolid, 0);
        double z1 = QuotaStrato(st, q1), z2 = QuotaStrato(st, q2);
        if (k == n - 1 && fondo < z1 && fondo < z2) z1 = z2 = fondo;
        cPoligono sotto;
        cPoligono strato = resto.CutByLine(cPointR(s1, z1), cPointR(s2, z2), &sotto);
        if (fondo > z1 || fondo > z2) strato = strato.CutByLine(cPointR(s1, fondo), cPointR(s2, fondo));
        strato.Draw(*dev, ScalaGrafica, cPointR(0, 0));
        if (fondo > z1 && fondo > z2) break;
        resto = sotto;
    }
    const std::vector<cPointR> tagliate = m.ElencoFondazioniTagliate;
    const std::vector<RiquadroEtichetta> valori = ValoriDiagramma(m);
    for (const cPointR& f : tagliate) DrawFondazioneSezione(m, dev, static_cast<int>(f.y), direzione, &valori);
}

namespace {
// Pen, brush, font and alignment of the grid and its values, drawn after the
// profile of either diagram.
void StileQuoteDiagramma(ModelloGrafica& m, QZ_Dxf* dev) {
    SetPen(dev, clSilver, psSolid, 1, 0);
    SetBrush(dev, clBlack, bsSolid, 0);
    Trasparente(dev);
    Font(dev, 0, m.FontQuote);
    Allinea(dev, TA_RIGHT | TA_BOTTOM);
}

// Where a diagram's two scales meet, at the top left corner of its frame:
// the right edge of the upright values written left of the frame
// (right-aligned at `destra`, h high, the top one centred on `cima`), moved
// left of the first turned value standing above the frame (its left edge at
// `sinistra`, rising from `base`) when the two would come closer than a
// quarter of a text height.
double DestraAllAngolo(double destra, double cima, int h, double sinistra, double base) {
    const double spazio = h / 4.0;
    if (cima + h / 2.0 + spazio <= base) return destra;
    return std::min(destra, sinistra - spazio);
}

// A value of a diagram's scale, its box kept among the labels of the paint
// under way: the ruler's values keep clear of it.
void Valore(ModelloGrafica& m, QZ_Dxf* dev, double x, double y, const std::string& t) {
    Testo(dev, x, y, t);
    m.EtichettePianta.push_back(RiquadroTesto(dev, x, y, t));
}

// Whether a value written at (x, y) would come closer than `spazio` to one
// of the labels written so far in the paint.
bool Ingombra(const ModelloGrafica& m, QZ_Dxf* dev, double x, double y, const std::string& t, double spazio) {
    const RiquadroEtichetta r = RiquadroTesto(dev, x, y, t);
    for (const RiquadroEtichetta& q : m.EtichettePianta)
        if (Vicini(r, q, spazio, spazio)) return true;
    return false;
}

// The frame of a value scale from A to B, then the style of its numbers.
void RiquadroScala(ModelloGrafica& m, QZ_Dxf* dev, const cPointR& A, const cPointR& B, int allinea) {
    dev->RectangleR(A, B, ScalaGrafica);
    SetBrush(dev, clBlack, bsSolid, 0);
    Trasparente(dev);
    Font(dev, 0, m.FontQuote);
    Allinea(dev, allinea);
}

void DiagrammaVerticale(ModelloGrafica& m, QZ_Dxf* dev) {
    const Progetto& p = m.P;
    const OPZGRAFICA& og = p.opzGrafica;
    const int v = m.Vista();
    const cPoint3D& P = StatoVista().PuntoSezione3D;
    const IntervalliTensioni& lim = StatoTensioniCorrente().LimitiVistaTensioni;
    const double zt = lim[2].x, zb = lim[2].y;
    const double s0 = v == 11 ? P.x : P.y;
    const double rif = p.statoTensioni.tensioneRiferimento;
    SalvaPennaPennello salva(dev);
    // The sum with the overburden exists only while drawing.
    cPoligono totale = m.PoligonoTensioni;
    const cPoligono& geo = m.PoligonoTensioni0;
    const bool conGeo = og.tensioneGeostatica != 0;
    double G = 0;
    if (conGeo) {
        const int n = std::min(totale.GetCount(), geo.GetCount());
        for (int i = 0; i < n; ++i) totale.GetVertex(i)->x += geo.GetVertex(i)->x;
        G = MassimoX(geo);
    }
    const double S = std::max(MassimoX(totale), G);
    const double N = std::max(S, rif);
    const double F = std::max(rif, S);
    SetBrush(dev, og.coloreSfondo, bsSolid, 0);
    SetPen(dev, clSilver, psSolid, 1, 0);
    if (!(N > 0)) {
        // Nothing to scale by: the frame of the calculation depth alone.
        Linea(dev, cPointR(s0, -zt), cPointR(s0, -zb));
        return;
    }
    const double k = p.opzTensioni.scala / N;
    const cPointR o(s0 * ScalaGrafica, 0);
    cPoligono(cPointR(0, -zb), cPointR(F, -zt)).DrawScaledXY(*dev, k, ScalaGrafica, o);
    SetBrush(dev, og.coloreTensione, bsSolid, 0);
    SetPen(dev, clBlack, psSolid, 1, 0);
    totale.DrawScaledXY(*dev, k, ScalaGrafica, o);
    if (conGeo) {
        SetBrush(dev, og.coloreGeostatica, bsSolid, 0);
        geo.DrawScaledXY(*dev, k, ScalaGrafica, o);
    }
    StileQuoteDiagramma(m, dev);
    const double W = F * k / ScalaGrafica;
    const int h = AltezzaTesto(dev, "M");
    const int nz = PassiGriglia(zb - zt, 0.5);
    const EtichetteScala profondita(dev, 0, nz, 0.5 * ScalaGrafica, false,
                                    [&](int i) { return FormatValue(-(zt + 0.5 * i), LUNG1, 2); });
    // The stress 0 stands turned over the axis, centred on it.
    const double destra = DestraAllAngolo((s0 - 0.1) * ScalaGrafica, -zt * ScalaGrafica, h,
                                          s0 * ScalaGrafica - h / 2.0, (0.1 - zt) * ScalaGrafica);
    for (int i = 0; i <= nz; ++i) {
        const double t = zt + 0.5 * i;
        Linea(dev, cPointR(s0 - 0.1, -t), cPointR(s0 + W, -t));
        if (og.quotaDiagrammi && profondita.Scritta(i))
            Valore(m, dev, destra, -t * ScalaGrafica - h / 2.0, profondita[i]);
    }
    Font(dev, -900, m.FontQuote);
    Allinea(dev, TA_BOTTOM);
    const int ns = W > 0 && std::isfinite(W) ? QuintiTensione : -1;
    // Turned a quarter: across the stress axis, one text height each.
    const EtichetteScala valori(dev, 0, ns, W / ns * ScalaGrafica, false, [&](int j) {
        return FormatValue(PuntoGriglia(0, W, j, ns) / ScalaGrafica / k, PRESS1, 2);
    });
    for (int j = 0; j <= ns; ++j) {
        const double a = PuntoGriglia(0, W, j, ns);
        Linea(dev, cPointR(s0 + a, 0.1 - zt), cPointR(s0 + a, -zb));
        if (og.quotaDiagrammi && valori.Scritta(j))
            Valore(m, dev, h / 2.0 + (s0 + a) * ScalaGrafica, (0.1 - zt) * ScalaGrafica, valori[j]);
    }
}

void DiagrammaOrizzontale(ModelloGrafica& m, QZ_Dxf* dev) {
    const Progetto& p = m.P;
    const OPZGRAFICA& og = p.opzGrafica;
    const int v = m.Vista();
    const cPoint3D& P = StatoVista().PuntoSezione3D;
    const IntervalliTensioni& lim = StatoTensioniCorrente().LimitiVistaTensioni;
    const cPointR r = lim[v == 13 ? 0 : 1];
    const double a0 = r.x, a1 = r.y;
    const double rif = p.statoTensioni.tensioneRiferimento;
    const double S = MassimoY(m.PoligonoTensioni);
    SalvaPennaPennello salva(dev);
    SetBrush(dev, og.coloreSfondo, bsSolid, 0);
    SetPen(dev, clSilver, psSolid, 1, 0);
    // Without a reference stress the profile's own maximum sets the scale.
    const double N = rif > 0 ? rif : S;
    const double F = std::max(rif, S);
    if (!(N > 0)) {
        Linea(dev, cPointR(a0, -P.z), cPointR(a1, -P.z));
        return;
    }
    const double k = p.opzTensioni.scala / N;
    const cPointR o(0, -P.z * ScalaGrafica);
    cPoligono(cPointR(a0, 0), cPointR(a1, F)).DrawScaledXY(*dev, ScalaGrafica, -k, o);
    SetBrush(dev, og.coloreTensione, bsSolid, 0);
    SetPen(dev, clBlack, psSolid, 1, 0);
    m.PoligonoTensioni.DrawScaledXY(*dev, ScalaGrafica, -k, o);
    StileQuoteDiagramma(m, dev);
    const double H = F * k / ScalaGrafica;
    const int h = AltezzaTesto(dev, "M");
    const int wM = LarghezzaTesto(dev, "M");
    const int nf = H > 0 && std::isfinite(H) ? QuintiTensione : -1;
    const EtichetteScala valori(dev, 0, nf, H / nf * ScalaGrafica, false, [&](int j) {
        return FormatValue(PuntoGriglia(0, H, j, nf) / k / ScalaGrafica, PRESS1, 2);
    });
    // The first position stands turned over the frame's left edge.
    const double destra = DestraAllAngolo((a0 - 0.1) * ScalaGrafica, -P.z * ScalaGrafica, h,
                                          wM / 2.0 + a0 * ScalaGrafica - h, (0.1 - P.z) * ScalaGrafica);
    for (int j = 0; j <= nf; ++j) {
        const double f = PuntoGriglia(0, H, j, nf);
        Linea(dev, cPointR(a0 - 0.1, -(P.z + f)), cPointR(a1, -(P.z + f)));
        if (og.quotaDiagrammi && valori.Scritta(j))
            Valore(m, dev, destra, -(P.z + f) * ScalaGrafica - h / 2.0, valori[j]);
    }
    Font(dev, -900, m.FontQuote);
    Allinea(dev, TA_BOTTOM);
    const int ng = PassiGriglia(a1 - a0, 0.5);
    const EtichetteScala posizioni(dev, 0, ng, 0.5 * ScalaGrafica, false,
                                   [&](int i) { return FormatValue(a0 + 0.5 * i, LUNG1, 2); });
    for (int i = 0; i <= ng; ++i) {
        const double g = a0 + 0.5 * i;
        Linea(dev, cPointR(g, 0.1 - P.z), cPointR(g, -P.z - H));
        if (og.quotaDiagrammi && posizioni.Scritta(i))
            Valore(m, dev, wM / 2.0 + g * ScalaGrafica, (0.1 - P.z) * ScalaGrafica, posizioni[i]);
    }
}
}  // namespace

void DrawDiagrammaTensioni(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev || m.PoligonoTensioni.IsEmpty()) return;
    const int v = m.Vista();
    if (v == 11 || v == 12) DiagrammaVerticale(m, dev);
    else if (v == 13 || v == 14) DiagrammaOrizzontale(m, dev);
}

void DrawValoriTensioni(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    const int v = m.Vista();
    if (v < 11 || v > 14) return;
    constexpr int n = 10;
    const double d = m.DimCursore;
    const IntervalliTensioni& lim = StatoTensioniCorrente().LimitiVistaTensioni;
    const double zt = lim[2].x, zb = lim[2].y;
    SalvaPennaPennello salva(dev);
    SetBrush(dev, clSilver, bsSolid, 0);
    SetPen(dev, clBlack, psSolid, 1, 0);
    // The values stand on the section's side of the band, in the room of 2d
    // between the two; where one of them would come over a value the
    // diagram wrote there, all go to the far side.
    if (v == 11 || v == 12) {
        const cPointR r = lim[v == 11 ? 0 : 1];
        const double a0 = r.x, a1 = r.y;
        const cPointR A(a0, -(zb + 3 * d)), B(a1, -(zb + 2 * d));
        RiquadroScala(m, dev, A, B, TA_CENTER | TA_BOTTOM);
        const int h = AltezzaTesto(dev, "M");
        const double passo = std::fabs(a1 - a0) / n;
        // Ten whole steps: the last tick on the band's end.
        const double fine = a1 >= a0 ? a1 : a0 + std::fabs(a1 - a0);
        auto u = [&](int j) { return PuntoGriglia(a0, fine, j, n); };
        const double alto = B.y - A.y;
        const EtichetteScala valori(dev, 0, n, passo * ScalaGrafica, true, [&](int j) { return DueDecimali(u(j)); });
        bool sotto = false;
        for (int j = 0; j <= n && !sotto; ++j)
            sotto = valori.Scritta(j) &&
                    Ingombra(m, dev, u(j) * ScalaGrafica, B.y * ScalaGrafica, valori[j], h / 4.0);
        if (sotto) Allinea(dev, TA_CENTER | TA_TOP);
        for (int j = 0; j <= n; ++j) {
            Linea(dev, cPointR(u(j), B.y - 0.4 * alto), cPointR(u(j), B.y));
            if (valori.Scritta(j))
                Testo(dev, u(j) * ScalaGrafica, sotto ? A.y * ScalaGrafica - h / 4.0 : B.y * ScalaGrafica, valori[j]);
            if (j < n) Linea(dev, cPointR(u(j) + passo / 2, B.y - 0.2 * alto), cPointR(u(j) + passo / 2, B.y));
        }
    } else {
        const double a1 = v == 13 ? lim[0].y : lim[1].y;
        const cPointR A(a1 + 2 * d, -zb), B(a1 + 3 * d, -zt);
        RiquadroScala(m, dev, A, B, TA_RIGHT | TA_TOP);
        const double passo = std::fabs(zb - zt) / n;
        // Ten whole steps: the last tick on the band's bottom.
        const double fondo = zb >= zt ? -zb : -zt - std::fabs(zb - zt);
        auto quota = [&](int i) { return PuntoGriglia(-zt, fondo, i, n); };
        const double largo = B.x - A.x;
        const int h = AltezzaTesto(dev, "M");
        const EtichetteScala valori(dev, 0, n, passo * ScalaGrafica, false,
                                    [&](int i) { return DueDecimali(quota(i)); });
        bool destra = false;
        for (int i = 0; i <= n && !destra; ++i)
            destra = valori.Scritta(i) &&
                     Ingombra(m, dev, A.x * ScalaGrafica, quota(i) * ScalaGrafica + h / 2.0, valori[i], h / 4.0);
        if (destra) Allinea(dev, TA_LEFT | TA_TOP);
        for (int i = 0; i <= n; ++i) {
            const double e = quota(i);
            Linea(dev, cPointR(A.x, e), cPointR(A.x + 0.4 * largo, e));
            if (valori.Scritta(i))
                Testo(dev, destra ? B.x * ScalaGrafica + h / 4.0 : A.x * ScalaGrafica, e * ScalaGrafica + h / 2.0,
                      valori[i]);
            if (i < n) Linea(dev, cPointR(A.x, e - passo / 2), cPointR(A.x + 0.2 * largo, e - passo / 2));
        }
    }
    DrawCursoreSezione(m, dev);
}

void DrawCursoreSezione(ModelloGrafica& m, QZ_Dxf* dev) {
    const int v = m.Vista();
    if (v < 11 || v > 14) return;
    const double d = m.DimCursore;
    const double lato = std::sqrt(4.0 / 3.0) * d;
    const cPoint3D& P = StatoVista().PuntoSezione3D;
    const IntervalliTensioni& lim = StatoTensioniCorrente().LimitiVistaTensioni;
    cPoligono c;
    cPointR apice;
    if (v == 11 || v == 12) {
        c = cPoligono(3, lato, 0.0);
        apice = cPointR(v == 11 ? P.x : P.y, -(lim[2].y + 2 * d));
    } else {
        c = cPoligono(3, lato, std::numbers::pi / 2);
        apice = cPointR((v == 13 ? lim[0].y : lim[1].y) + 2 * d, -P.z);
    }
    if (c.GetCount() == 3) c.Translate(apice - *c.GetVertex(2));
    m.CursoreSezione = c;
    if (!dev) return;
    SalvaPennaPennello salva(dev);
    SetBrush(dev, clRed, bsSolid, 0);
    SetPen(dev, clBlack, psSolid, 1, 0);
    m.CursoreSezione.Draw(*dev, ScalaGrafica, cPointR(0, 0));
}

void RegistraVisteTensioni() {
    PittoriEsterni& e = Pittori();
    e.piantaTensioni = DrawPiantaTensioni;
    e.sezioneTensioni = DrawSezioneTensioni;
    e.diagrammaTensioni = DrawDiagrammaTensioni;
    e.valoriTensioni = DrawValoriTensioni;
    e.calcolaTensioni = [](ModelloGrafica& m) { ComputeDiagrammaTensioni(m); };
    RegistraLetturaTensioni();
}

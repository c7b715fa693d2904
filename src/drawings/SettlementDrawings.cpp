#include "drawings/SettlementDrawings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "compute/CombinationLoads.h"
#include "compute/StressProfiles.h"
#include "core/DisplayNumber.h"
#include "graphics/DrawUtility.h"
#include "graphics/IngombroDisegno.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/SectionPainters.h"
#include "graphics/ViewExtents.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "model/SettlementStrata.h"

namespace {

constexpr double S = ScalaGrafica;
constexpr TColor GialloChiaro = RGB(255, 255, 180);

int NumeroFondazioni(const Progetto& p) {
    switch (p.datiProgetto.modoFondazione) {
    case MODO_SUPERFICIALI: return static_cast<int>(p.fondazioni.size());
    case MODO_RILEVATO: return 1;
    default: return 0;
    }
}

// The selected foundation, or -1 when it is none of the project's.
int Selezionata(const ModelloGrafica& m) {
    const int s = m.P.fondazioneSelezionata;
    return (s >= 0 && s < NumeroFondazioni(m.P)) ? s : -1;
}

const RISULTATI_SUP* Risultati(const Progetto& p, int k) {
    if (k < 0 || k >= static_cast<int>(p.risultati.sup.size())) return nullptr;
    return &p.risultati.sup[static_cast<size_t>(k)];
}

template <typename T>
const T* Elemento(const std::vector<T>& v, int i) {
    return (i >= 0 && i < static_cast<int>(v.size())) ? &v[static_cast<size_t>(i)] : nullptr;
}

int T(double v) { return LogicoTroncato(v); }

// Deeper than any stratigraphy: 2000 lines of depth at most.
constexpr double ProfonditaMassimaLinee = 1000;

std::string ValU(double v, TipoUnita k, int d) { return FormatValue(v, k, d) + " " + UnitName(k); }

void Cerchio(QZ_Dxf* dev, cPointR c, double r) {
    dev->EllipseR(cPointR(c.x - r, c.y - r), cPointR(c.x + r, c.y + r), S);
}

// The depth labels and lines every 0.5 m from `dall` down to -d, the labels
// thinned where they would overlap (the top and the bottom one always
// written). A depth no soil column reaches (from a damaged file: results or
// test rows thousands of metres deep) gets none rather than millions.
// The values of the test diagrams' scales, these and those of the diagrams
// below, are written with a blank after them and measured without it, the
// blank being no ink.
void LineeProfondita(QZ_Dxf* dev, double dall, double d, double x0, double W, double t) {
    if (!(std::fabs(dall) <= ProfonditaMassimaLinee && std::fabs(d) <= ProfonditaMassimaLinee)) return;
    SetPen(dev, clGray, psSolid, 0, 0);
    Allinea(dev, TA_RIGHT | TA_BOTTOM);
    auto quota = [dall](int i) { return dall - 0.5 * i; };
    // The whole half metres down to -d, one that rounding puts a hair
    // below it included.
    const int n = PassiInteri(dall + d, 0.5, static_cast<int>(4 * ProfonditaMassimaLinee));
    if (n < 0) return;
    const EtichetteScala quote(dev, 0, n, 0.5 * S, false, [&](int i) { return FormatFixed(quota(i), 1); });
    for (int i = 0; i <= n; ++i) {
        const double z = quota(i);
        dev->LineR(cPointR(x0 - t, z), cPointR(x0 + W + t, z), S);
        if (quote.Scritta(i)) dev->TextOut(T((x0 - t) * S), T(z * S), quote[i] + " ");
    }
}

// The title of the test diagrams above the foundation: its point, and the
// title written there.
TPoint PuntoTitoloProva(const cGeometriaSup& g, double xs, double d) {
    return {T(xs * S), T(1.2 * std::max(0.0, g.altezza - g.D) * S + d)};
}
void TitoloProva(QZ_Dxf* dev, const cGeometriaSup& g, double xs, double d, const std::string& testo) {
    Allinea(dev, TA_LEFT | TA_BOTTOM);
    const TPoint q = PuntoTitoloProva(g, xs, d);
    dev->TextOut(q.x, q.y, testo);
}

// The pale frame of a test's diagram, from `sopra` down to the depth d, with the
// caption font set; gives the height of a letter for placing the captions.
int RiquadroProva(ModelloGrafica& m, QZ_Dxf* dev, double x0, double W, double sopra, double d) {
    Font(dev, 0, m.FontQuote);
    Trasparente(dev);
    Allinea(dev, TA_LEFT | TA_BOTTOM);
    const int hM = AltezzaTesto(dev, "M");
    SetPen(dev, clBlack, psSolid, 0, 1);
    SetBrush(dev, GialloChiaro, bsSolid, 1);
    dev->RectangleR(cPointR(x0, sopra), cPointR(x0 + W, -d), S);
    SetBrush(dev, clWhite, bsClear, 0);
    return hM;
}

// A test row's label: its point (logical units; the label stands on it,
// left-aligned) and its text without the blank written after it.
struct EtichettaRiga {
    int x, y;
    std::string testo;
};

// How far a label's box goes, down or to the right, to come within
// `spazio` of none of the boxes `occupati`: each step takes it just past one
// in its way (a box it has gone past it never meets again, going one way).
double Scostamento(RiquadroEtichetta r, const std::vector<RiquadroEtichetta>& occupati, double spazio, bool giu) {
    double via = 0;
    for (size_t passo = 0; passo <= occupati.size(); ++passo) {
        bool spostato = false;
        for (const RiquadroEtichetta& q : occupati) {
            if (!Vicini(r, q, spazio, spazio)) continue;
            const double s = giu ? std::ceil(r.y1 + spazio - q.y0) : std::ceil(q.x1 + spazio - r.x0);
            if (giu) {
                r.y0 -= s;
                r.y1 -= s;
            } else {
                r.x0 += s;
                r.x1 += s;
            }
            via += s;
            spostato = true;
        }
        if (!spostato) break;
    }
    return via;
}

// Which of the rows' labels are written, and where. The first and the last
// row of the test always write theirs, so that the test says where it begins
// and ends: each on its row, or, where it would come within a quarter of a
// text height of a text written about it (`valori`: the scales' values and
// captions, the influence diagram's values, the title), moved just clear of
// what is in its way, to the right along its row or down, whichever is the
// shorter way (along the row when they are equal); the upper of the two is
// placed first and the other keeps clear of it too. These two keep clear of
// the texts with the blank written after them, theirs included (a label's
// blank is painted white). The rows between are thinned along the depth as
// the values of a scale are (rows of one thickness every k-th), then none is
// written that would come as near a text about it or the label of the first
// or the last row.
std::vector<bool> RigheScritte(QZ_Dxf* dev, std::vector<EtichettaRiga>& righe,
                               std::vector<RiquadroEtichetta> valori) {
    if (righe.empty()) return {};
    std::vector<double> posizioni;
    std::vector<std::string> testi;
    for (const EtichettaRiga& r : righe) {
        posizioni.push_back(r.y);
        testi.push_back(r.testo);
    }
    std::vector<bool> scritte = EtichetteDistanziate(dev, posizioni, testi, false);
    const size_t ultima = righe.size() - 1;
    std::vector<size_t> estreme{0};
    if (ultima > 0) estreme.push_back(ultima);
    if (righe[ultima].y > righe[0].y) std::swap(estreme.front(), estreme.back());
    std::vector<RiquadroEtichetta> scritti = valori;
    const int bianco = LarghezzaTesto(dev, " ");
    for (RiquadroEtichetta& q : scritti) q.x1 += bianco;
    for (const size_t i : estreme) {
        scritte[i] = true;
        EtichettaRiga& e = righe[i];
        const RiquadroEtichetta r = RiquadroTesto(dev, e.x, e.y, e.testo + " ");
        const double spazio = (r.y1 - r.y0) / 4;
        const double destra = Scostamento(r, scritti, spazio, false), giu = Scostamento(r, scritti, spazio, true);
        if (destra <= giu) e.x = T(e.x + destra);
        else e.y = T(e.y - giu);
        const RiquadroEtichetta scritta = RiquadroTesto(dev, e.x, e.y, e.testo + " ");
        scritti.push_back(scritta);
        valori.push_back(scritta);
    }
    for (size_t i = 1; i < ultima; ++i) {
        if (!scritte[i]) continue;
        const RiquadroEtichetta r = RiquadroTesto(dev, righe[i].x, righe[i].y, righe[i].testo);
        const double spazio = (r.y1 - r.y0) / 4;
        for (const RiquadroEtichetta& q : valori)
            if (Vicini(r, q, spazio, spazio)) scritte[i] = false;
    }
    return scritte;
}

}  // namespace

double AsseMassimoProva(double v) {
    if (!(v > 0) || !std::isfinite(v)) return 10.0;
    const int k = static_cast<int>(std::log10(v));
    // The step is a power of ten: 10^k below 100, 0.1^k up to 1000, 0.01^k
    // beyond. Cutting is done on the decimal digits, so that 250 stays 250.
    int e = k;
    if (v >= 100 && v < 1000) e = -k;
    else if (v >= 1000) e = -2 * k;
    const double dieci = std::pow(10.0, std::abs(e));
    double cifre;
    if (e >= 0) cifre = std::trunc(v / dieci * (1 + 1e-12));
    else cifre = std::trunc(v * dieci * (1 + 1e-12));
    const double tagliato = e >= 0 ? cifre * dieci : cifre / dieci;
    return tagliato + 10.0;
}

double ProfonditaDiagrammaCedimenti(ModelloGrafica& m, int combinazione) {
    const Progetto& p = m.P;
    const int f = Selezionata(m);
    const RISULTATI_SUP* r = Risultati(p, combinazione);
    if (f < 0 || !r) return 0;
    switch (p.opzCedimenti.metodo) {
    case 0:
    case 1:
    case 2:
    case 3: {
        const RISCED_BASE* b = Elemento(r->base, f);
        return (b && b->nv > 0 && !b->hCompr.empty()) ? b->hCompr[0] : 0;
    }
    case 4: {
        const RISCED_SCHMERTMANN* s = Elemento(r->schmertmann, f);
        double dz = 0;
        for (const PROVACPT& c : p.cpt) dz += c.spessore;
        dz += GeometriaFondazione(p, f).D;
        // H when the record holds it (not one read from a data file).
        double H = 0;
        if (s) s->Costante(RISCED_SCHMERTMANN::H, H);
        return std::max(H, dz);
    }
    case 5: {
        const RISCED_BURLAND* b = Elemento(r->burland, f);
        double z = b ? b->zmax : 0.0;
        for (const PROVASPT& s : p.spt) z = std::max(z, s.quota);
        return z;
    }
    default: return 0;
    }
}

cPoligono IngombroSezioneCedimenti(ModelloGrafica& m) {
    const int f = Selezionata(m);
    if (f < 0) return IngombroPianta(m, -1);
    const cGeometriaSup g = GeometriaFondazione(m.P, f);
    const double d = ProfonditaDiagrammaCedimenti(m, m.Combinazione);
    const int metodo = m.P.opzCedimenti.metodo;
    const double x2 = g.posizione.x + ((metodo == 4 || metodo == 5) ? 4.5 : 1.5) * g.B;
    cPointR lo(g.posizione.x - 1.5 * g.B, -d), hi(x2, g.altezza);
    // The section reaches beyond that rectangle (its ends, the layer labels
    // at its right, the totals and the title at its left end): the frame
    // holds everything it draws, the texts measured in the fonts of the view.
    m.SelectFontsVista();
    EstendiConDisegno([&m](QZ_Dxf* dev) { DrawSezioneCedimenti(m, dev); }, S, lo, hi);
    return cPoligono(lo, hi);
}

void DrawFaldaSezione(ModelloGrafica& m, QZ_Dxf* dev, cPointR p1, cPointR p2, double xm) {
    if (!dev) return;
    const double yw = -m.P.falda.profondita;
    SetPen(dev, clBlue, psSolid, 0, 1);
    SetBrush(dev, clBlue, bsSolid, 1);
    dev->LineR(cPointR(p1.x - 0.05, yw), cPointR(p2.x + 0.05, yw), S);
    const double mezze[3] = {0.3, 0.2, 0.1};
    for (int i = 0; i < 3; ++i) {
        const double y = yw - 0.05 * (i + 1);
        dev->LineR(cPointR(xm - mezze[i], y), cPointR(xm + mezze[i], y), S);
    }
    const cPointR tri[3] = {{xm, yw}, {xm + 0.12, yw + 0.12}, {xm - 0.12, yw + 0.12}};
    dev->PolygonR(tri, 3, S);
    RestoreBrushPen(dev, 1, 1);
}

void DrawDiagrammaBurland(ModelloGrafica& m, QZ_Dxf* dev, double xs, double xe) {
    const Progetto& p = m.P;
    const int f = Selezionata(m);
    if (!dev || f < 0) return;
    const cGeometriaSup g = GeometriaFondazione(p, f);
    const double t = 0.03 * g.B;
    const double d = ProfonditaDiagrammaCedimenti(m, m.Combinazione);
    const double x0 = xe, W = xe - xs;
    double nMax = 0;
    for (const PROVASPT& s : p.spt) nMax = std::max(nMax, static_cast<double>(s.nspt));
    const double A = AsseMassimoProva(nMax);
    const double s = W / A;
    const int hM = RiquadroProva(m, dev, x0, W, 0, d);
    dev->TextOut(T((x0 + W) * S), T(0.0 + 1.5 * hM), "Nspt");
    // The texts about the rows' labels: the caption, the title, the values.
    const std::string titolo =
        "Fondazione n° " + std::to_string(f + 1) + " - Metodo di Burland & Burbridge (prova SPT)";
    const TPoint q = PuntoTitoloProva(g, xs, d);
    std::vector<RiquadroEtichetta> valori{RiquadroTesto(dev, T((x0 + W) * S), T(0.0 + 1.5 * hM), "Nspt"),
                                          RiquadroTesto(dev, q.x, q.y, titolo)};
    SetPen(dev, clGray, psSolid, 0, 0);
    // A line every tenth of the axis, cut to whole blows, up to the axis
    // maximum; counted in whole steps, so that no count overflows.
    const int passo = std::max(1, static_cast<int>(0.1 * A));
    const int n = std::max(PassiInteri(A, passo, 1000), 0);
    const EtichetteScala colpi(dev, 0, n, passo * s * S, true,
                               [passo](int i) { return std::to_string(static_cast<int64_t>(i) * passo); });
    for (int i = 0; i <= n; ++i) {
        const double x = x0 + static_cast<double>(i) * passo * s;
        dev->LineR(cPointR(x, t), cPointR(x, -d - t), S);
        if (!colpi.Scritta(i)) continue;
        dev->TextOut(T(x * S), T(t * S), colpi[i] + " ");
        valori.push_back(RiquadroTesto(dev, T(x * S), T(t * S), colpi[i]));
    }
    LineeProfondita(dev, 0.0, d, x0, W, t);
    SetPen(dev, clBlack, psSolid, 0, 0);
    Allinea(dev, TA_LEFT | TA_BOTTOM);
    const double r = std::min(1.2 * t, 0.25);
    std::vector<EtichettaRiga> righe;
    for (const PROVASPT& sp : p.spt) {
        const cPointR c(x0 + sp.nspt * s, -sp.quota);
        righe.push_back({T(c.x * S), T(c.y * S), "Nspt=" + std::to_string(sp.nspt)});
    }
    const std::vector<bool> scritte = RigheScritte(dev, righe, std::move(valori));
    size_t k = 0;
    for (const PROVASPT& sp : p.spt) {
        const cPointR c(x0 + sp.nspt * s, -sp.quota);
        SetBrush(dev, clRed, bsSolid, 0);
        Cerchio(dev, c, r);
        SetBrush(dev, clWhite, bsSolid, 0);
        if (scritte[k]) dev->TextOut(righe[k].x, righe[k].y, righe[k].testo + " ");
        ++k;
    }
    TitoloProva(dev, g, xs, d, titolo);
    RestoreBrushPen(dev, 1, 1);
}

void DrawDiagrammaSchmertmann(ModelloGrafica& m, QZ_Dxf* dev, double xs, double xe) {
    const Progetto& p = m.P;
    const int f = Selezionata(m);
    if (!dev || f < 0) return;
    const cGeometriaSup g = GeometriaFondazione(p, f);
    const double t = 0.03 * g.B, D = g.D;
    const double d = ProfonditaDiagrammaCedimenti(m, m.Combinazione);
    const double x0 = xe, W = xe - xs;
    double qMax = 0;
    for (const PROVACPT& c : p.cpt) qMax = std::max(qMax, c.qc);
    const double A = AsseMassimoProva(qMax);
    const double s = W / A;
    const int hM = RiquadroProva(m, dev, x0, W, -D, d);
    const std::string unita = "qc [" + UnitName(PRESS1) + " ]";
    dev->TextOut(T((x0 + W) * S), T(-D * S + 1.5 * hM), unita);
    dev->TextOut(T((x0 + W) * S), T((-d - t) * S - 2.0 * hM), "Iz");
    // The texts about the rows' labels: the captions, the title, the values.
    const std::string titolo = "Fondazione n° " + std::to_string(f + 1) + " - Metodo di Schmertmann (prova CPT)";
    const TPoint q = PuntoTitoloProva(g, xs, d);
    std::vector<RiquadroEtichetta> valori{RiquadroTesto(dev, T((x0 + W) * S), T(-D * S + 1.5 * hM), unita),
                                          RiquadroTesto(dev, T((x0 + W) * S), T((-d - t) * S - 2.0 * hM), "Iz"),
                                          RiquadroTesto(dev, q.x, q.y, titolo)};
    SetPen(dev, clGray, psSolid, 0, 0);
    // Ten steps of a tenth of the axis, counted so that the last line at the
    // axis maximum is always drawn; qc above the frame, Iz under it, each
    // scale thinned where its values would overlap.
    const EtichetteScala qc(dev, 0, 10, 0.1 * W * S, true,
                            [A](int i) { return FormatFixed(PuntoGriglia(0, A, i, 10), 1); });
    for (int i = 0; i <= 10; ++i) {
        const double x = PuntoGriglia(x0, x0 + W, i, 10);
        dev->LineR(cPointR(x, -D + t), cPointR(x, -d - t), S);
        if (!qc.Scritta(i)) continue;
        dev->TextOut(T(x * S), T((-D + t) * S), qc[i] + " ");
        valori.push_back(RiquadroTesto(dev, T(x * S), T((-D + t) * S), qc[i]));
    }
    Allinea(dev, TA_LEFT | TA_TOP);
    const EtichetteScala iz(dev, 0, 10, 0.1 * W * S, true, [](int i) { return FormatFixed(0.1 * i, 1); });
    for (int i = 0; i <= 10; ++i) {
        if (!iz.Scritta(i)) continue;
        const int x = T(PuntoGriglia(x0, x0 + W, i, 10) * S);
        dev->TextOut(x, T((-d - t) * S), iz[i] + " ");
        valori.push_back(RiquadroTesto(dev, x, T((-d - t) * S), iz[i]));
    }
    const RISULTATI_SUP* ris = Risultati(p, m.Combinazione);
    const RISCED_SCHMERTMANN* sch = ris ? Elemento(ris->schmertmann, f) : nullptr;
    // The influence diagram needs the constants: a record read from a data
    // file has none, and draws no diagram rather than one at 0.
    if (sch && sch->costantiNote) {
        const auto& k = sch->costanti;
        cPointR P[3];
        for (int i = 0; i < 3; ++i)
            P[i] = cPointR(x0 + k[static_cast<size_t>(14 + 2 * i)] * W, -(k[static_cast<size_t>(13 + 2 * i)] + D));
        SetPen(dev, clBlue, psSolid, 3, 0);
        dev->LineR(P[0], P[1], S);
        dev->LineR(P[1], P[2], S);
        SetBrush(dev, clWhite, bsSolid, 0);
        const char* nomi[3] = {"Iz=", "Izmax=", "Iz="};
        for (int i = 0; i < 3; ++i) {
            const std::string v = nomi[i] + FormatFixed(k[static_cast<size_t>(14 + 2 * i)], 2);
            dev->TextOut(T(P[i].x * S), T(P[i].y * S - hM / 2.0), v + " ");
            valori.push_back(RiquadroTesto(dev, T(P[i].x * S), T(P[i].y * S - hM / 2.0), v));
        }
    }
    LineeProfondita(dev, -D, d, x0, W, t);
    Allinea(dev, TA_LEFT | TA_BOTTOM);
    const double r = std::min(1.2 * t, 0.25);
    std::vector<EtichettaRiga> righe;
    double c = 0;
    for (const PROVACPT& cp : p.cpt) {
        const double xq = x0 + cp.qc * s;
        righe.push_back({T(xq * S + W), T((-D + c - cp.spessore / 2) * S), "qc=" + FormatValue(cp.qc, PRESS1, 2)});
        c -= cp.spessore;
    }
    const std::vector<bool> scritte = RigheScritte(dev, righe, std::move(valori));
    size_t k = 0;
    c = 0;
    for (const PROVACPT& cp : p.cpt) {
        const double sopra = -D + c, sotto = -D + c - cp.spessore;
        const double ym = -D + c - cp.spessore / 2;
        const double xq = x0 + cp.qc * s;
        SetPen(dev, clRed, psSolid, 3, 0);
        SetBrush(dev, clRed, bsSolid, 0);
        dev->LineR(cPointR(x0, sopra), cPointR(xq, sopra), S);
        dev->LineR(cPointR(xq, sopra), cPointR(xq, sotto), S);
        dev->LineR(cPointR(xq, sotto), cPointR(x0, sotto), S);
        SetPen(dev, clBlack, psSolid, 0, 0);
        Cerchio(dev, cPointR(xq, ym), r);
        SetBrush(dev, clWhite, bsSolid, 0);
        if (scritte[k]) dev->TextOut(righe[k].x, righe[k].y, righe[k].testo + " ");
        ++k;
        c -= cp.spessore;
    }
    TitoloProva(dev, g, xs, d, titolo);
    RestoreBrushPen(dev, 1, 1);
}

void DrawCedimentiStrati(ModelloGrafica& m, QZ_Dxf* dev, double xs, double) {
    const Progetto& p = m.P;
    const int f = Selezionata(m);
    if (!dev || f < 0) return;
    const cGeometriaSup g = GeometriaFondazione(p, f);
    const double r = std::min(0.03 * g.B, 0.25);
    std::string titolo = "Fondazione n° " + std::to_string(f + 1) + " ";
    if (!p.opzCedimenti.metodoPerStrato)
        titolo = "Fondazione n° " + std::to_string(f + 1) + " - " + p.opzCedimenti.GetNomeMetodo();
    const RISULTATI_SUP* ris = Risultati(p, m.Combinazione);
    const RISCED_BASE* b = ris ? Elemento(ris->base, f) : nullptr;
    // The strata at the first vertical, those without strips left out.
    std::vector<double> h, w;
    for (int k : b ? StratiConStrisce(*b, 0) : std::vector<int>{}) {
        double spessore = 0;
        if (!b->SpessoreStrato(k, spessore, 0)) continue;
        h.push_back(spessore);
        w.push_back(ris->CedimentoStrato(f, k, p.opzCedimenti, p.strati));
    }
    const int hM = AltezzaTesto(dev, "M"), wM = LarghezzaTesto(dev, "M");
    Font(dev, 0, m.FontQuote);
    Trasparente(dev);
    Allinea(dev, TA_LEFT | TA_BOTTOM);
    const double X = g.posizione.x;
    double y = -g.D, H = 0;
    for (size_t i = 0; i < h.size(); ++i) {
        const double ym = y - h[i] / 2, yb = y - h[i];
        SetBrush(dev, clWhite, bsClear, 0);
        dev->TextOut(T(X * S + wM), T(ym * S), "w=" + ValU(w[i], LUNG2, 3));
        RichTextOut(dev, T(X * S + wM), T(ym * S - hM), "__SD__SH=" + ValU(h[i], LUNG1, 2), 0);
        SetPen(dev, clBlue, psSolid, 1, 0);
        dev->LineR(cPointR(X, y), cPointR(X, yb), S);
        dev->LineR(cPointR(X - r, yb), cPointR(X + r, yb), S);
        SetBrush(dev, clRed, bsSolid, 0);
        Cerchio(dev, cPointR(X, ym), r);
        y = yb;
        H += h[i];
    }
    Font(dev, 0, m.FontTesto);
    // The totals and the title on the drawing, not on the last marker's red.
    SetBrush(dev, clWhite, bsClear, 0);
    const double wTot = ris ? ris->CedimentoFondazione(f, p.opzCedimenti, p.strati) : 0.0;
    dev->TextOut(T(xs * S + wM), -hM, "w=" + ValU(wTot, LUNG2, 3));
    dev->TextOut(T(xs * S + wM), -2 * hM, "H=" + ValU(H, LUNG1, 2));
    dev->TextOut(T(xs * S), T(1.2 * std::max(0.0, g.altezza - g.D) * S + hM), titolo);
}

void DrawParametriStratoCed(ModelloGrafica& m, QZ_Dxf* dev, int k, int s, double x, double y) {
    const Progetto& p = m.P;
    const OPZCEDIMENTI& o = p.opzCedimenti;
    if (!dev || o.metodo == 4 || o.metodo == 5) return;
    const TERRENOBASE* t = p.terreni.Get(s);
    const STRATO* st = p.strati.Get(k);
    if (!t) return;
    Font(dev, 0, m.FontTesto);
    Trasparente(dev);
    Allinea(dev, TA_LEFT | TA_BOTTOM);
    const int hM = AltezzaTesto(dev, "M"), wM = LarghezzaTesto(dev, "M");
    const int X = T(x + wM);
    auto Y = [&](int righe) { return T(y - static_cast<double>(righe) * hM); };
    dev->TextOut(X, Y(0), t->nome.Str());
    RichTextOut(dev, X, Y(1), "__S g =__S" + ValU(t->peso, PESO, 2), 0);
    RichTextOut(dev, X, Y(2), "__S g__Ss=" + ValU(t->pesoSaturo, PESO, 2), 0);
    const int metodo = (o.metodoPerStrato && st) ? st->metodoCedimento : o.metodo;
    switch (metodo) {
    case 0: dev->TextOut(X, Y(3), "Eed=" + ValU(t->Ed, PRESS1, 2)); break;
    case 1:
        dev->TextOut(X, Y(3), "RR=" + FormatFixed(t->RR, 3) + " CR=" + FormatFixed(t->CR, 3));
        dev->TextOut(X, Y(4), "OCR=" + FormatFixed(t->OCR, 2));
        break;
    case 2: dev->TextOut(X, Y(3), "E=" + ValU(t->E, PRESS1, 2)); break;
    case 3:
        dev->TextOut(X, Y(3), "Eed=" + ValU(t->Ed, PRESS1, 2));
        dev->TextOut(X, Y(4), "Eu=" + ValU(t->Eu, PRESS1, 2));
        dev->TextOut(X, Y(5), "A=" + FormatFixed(t->A, 3));
        break;
    default: break;
    }
}

void DrawSezioneCedimenti(ModelloGrafica& m, QZ_Dxf* dev) {
    const int f = Selezionata(m);
    if (!dev || f < 0) return;
    const Progetto& p = m.P;
    const cGeometriaSup g = GeometriaFondazione(p, f);
    StatoVistaGrafica& st = StatoVista();
    st.PuntoSezione = g.posizione;
    DrawStratiSezione(m, dev, 1, st.PuntoSezione, nullptr);
    DrawFondazioneSezione(m, dev, f, 1);
    const double xs = m.EstremiSezione[0].x, xe = m.EstremiSezione[1].x;
    switch (p.opzCedimenti.metodo) {
    case 5: DrawDiagrammaBurland(m, dev, xs, xe); break;
    case 4: DrawDiagrammaSchmertmann(m, dev, xs, xe); break;
    default: DrawCedimentiStrati(m, dev, xs, xe); break;
    }
    if (p.datiProgetto.falda) DrawFaldaSezione(m, dev, m.EstremiSezione[0], m.EstremiSezione[1], 0.8 * xe);
    RestoreBrushPen(dev, 1, 1);
}

namespace {
// What the labels at the loaded point of a footing keep clear of: the cross
// at its centre (as the plan draws it, 0.1 B across) and the outline of a
// rectangle or a circle, in logical units. A strip runs across the whole
// view: its labels only keep clear of the cross.
OstacoliEtichetta OstacoliFondazione(const Progetto& p, const cGeometriaSup& g) {
    OstacoliEtichetta o;
    if (p.datiProgetto.modoFondazione != MODO_SUPERFICIALI) return o;
    const cPointR c = g.posizione * S;
    const double braccio = 0.05 * g.B * S;
    o.tratti.push_back({cPointR(c.x, c.y - braccio), cPointR(c.x, c.y + braccio)});
    o.tratti.push_back({cPointR(c.x - braccio, c.y), cPointR(c.x + braccio, c.y)});
    std::vector<cPointR> contorno;
    if (g.forma == FORMA_RETTANGOLARE) {
        const double b = g.B / 2 * S, l = g.L / 2 * S;
        contorno = {{c.x - b, c.y - l}, {c.x + b, c.y - l}, {c.x + b, c.y + l}, {c.x - b, c.y + l}};
    } else if (g.forma == FORMA_CIRCOLARE) {
        const double r = g.B / 2 * S;
        for (int k = 0; k < 64; ++k) {
            const double a = 2 * std::numbers::pi * k / 64;
            contorno.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
    }
    if (!contorno.empty()) o.contorni.push_back(std::move(contorno));
    return o;
}
}  // namespace

void DrawCedimentiPianta(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    const Progetto& p = m.P;
    const OPZCEDIMENTI& o = p.opzCedimenti;
    const RISULTATI_SUP* ris = Risultati(p, m.Combinazione);
    if (!ris) return;
    Font(dev, 0, m.FontTesto);
    Trasparente(dev);
    const int hM = AltezzaTesto(dev, "M");
    const bool drenate = p.condizioneAnalisi.condizione != CONDIZIONEANALISI::NON_DRENATE;
    const Lista<int> usati = MetodiCedimentoUsati(o, p.strati);
    auto usato = [&](int k) {
        const int* c = usati.Get(k);
        return c && *c != 0;
    };
    static constexpr int Allineamenti[5] = {TA_CENTER, TA_RIGHT, TA_LEFT, TA_LEFT, TA_RIGHT};
    const int n = NumeroFondazioni(p);
    for (int i = 0; i < n; ++i) {
        const cGeometriaSup g = GeometriaFondazione(p, i);
        const cCarico c = p.datiProgetto.modoFondazione == MODO_RILEVATO
                              ? CaricoCombinazione(p, p.rilevato, m.Combinazione)
                              : CaricoCombinazione(p, g, m.Combinazione);
        if (o.metodo == 4 || o.metodo == 5) {
            double wi = 0, wf = 0;
            if (o.metodo == 4) {
                const RISCED_SCHMERTMANN* s = Elemento(ris->schmertmann, i);
                if (!s) continue;
                wi = s->CedimentoIniziale();
                wf = s->CedimentoFinale();
            } else {
                const RISCED_BURLAND* b = Elemento(ris->burland, i);
                if (!b) continue;
                wi = b->Wi;
                wf = b->Wf;
            }
            cPointR q((g.posizione.x + c.ex + 0.1 * g.B) * S, (g.posizione.y + c.ey) * S);
            Allinea(dev, TA_CENTER | TA_BOTTOM);
            const std::vector<std::string> testi = {" wi = " + ValU(wi, LUNG2, 3) + " ", " wf = " + ValU(wf, LUNG2, 3) + " "};
            // Lower where they would cover a label written before.
            q.y = PosaEtichette(m.EtichettePianta, dev, q.x, TA_CENTER, q.y + hM, testi, hM,
                                OstacoliFondazione(p, g)) -
                  hM;
            dev->TextOutR(q, testi[0]);
            dev->TextOut(T(q.x), T(q.y - hM), testi[1]);
            continue;
        }
        const RISCED_BASE* b = Elemento(ris->base, i);
        if (!b) continue;
        const LPointR punti = ContornoFondazione(p, i, c.ex, c.ey);
        const int nPunti = std::min(punti.Count(), b->nv);
        for (int k = 0; k < nPunti; ++k) {
            // Points beyond the fifth (the embankment's) are left-aligned.
            Allinea(dev, (k < 5 ? Allineamenti[k] : TA_LEFT) | TA_BOTTOM);
            const cPointR q = punti[k] * S;
            std::vector<std::string> testi;
            if (o.metodoPerStrato) {
                double w = 0, a = 0, wc = 0, wi = 0;
                if (usato(0) && Elemento(ris->edometrico, i)) w += ris->edometrico[static_cast<size_t>(i)].CedimentoVerticale(k);
                if (usato(1) && Elemento(ris->edocurva, i)) w += ris->edocurva[static_cast<size_t>(i)].CedimentoVerticale(k);
                if (usato(2) && Elemento(ris->elastico, i)) w += ris->elastico[static_cast<size_t>(i)].CedimentoVerticale(a, k);
                if (usato(3) && Elemento(ris->skempton, i)) {
                    ris->skempton[static_cast<size_t>(i)].CedimentoVerticale(wi, wc, k);
                    w += wi;
                }
                testi.push_back(" wf = " + ValU(w, LUNG2, 3) + " ");
            } else if (o.metodo == 0 || o.metodo == 1) {
                double w = 0;
                if (o.metodo == 0 && Elemento(ris->edometrico, i)) w = ris->edometrico[static_cast<size_t>(i)].CedimentoVerticale(k);
                if (o.metodo == 1 && Elemento(ris->edocurva, i)) w = ris->edocurva[static_cast<size_t>(i)].CedimentoVerticale(k);
                testi.push_back(" wf = " + ValU(w, LUNG2, 3) + " ");
            } else if (o.metodo == 2) {
                double imp = 0, w = 0;
                if (Elemento(ris->elastico, i)) w = ris->elastico[static_cast<size_t>(i)].CedimentoVerticale(imp, k);
                testi.push_back(" wi = " + ValU(w, LUNG2, 3) + " ");
                if (drenate) testi.push_back(" wimp = " + ValU(imp, LUNG2, 3) + " ");
            } else if (o.metodo == 3) {
                double wi = 0, wc = 0, wf = 0;
                if (Elemento(ris->skempton, i)) wf = ris->skempton[static_cast<size_t>(i)].CedimentoVerticale(wi, wc, k);
                testi.push_back(" wi = " + ValU(wi, LUNG2, 3) + " ");
                testi.push_back(" wc = " + ValU(wc, LUNG2, 3) + " ");
                testi.push_back(" wf = " + ValU(wf, LUNG2, 3) + " ");
            }
            // The labels of the loaded point keep clear of the footing's
            // cross and outline too.
            const OstacoliEtichetta ostacoli = k == 0 ? OstacoliFondazione(p, g) : OstacoliEtichetta{};
            const cPointR qp(q.x, PosaEtichette(m.EtichettePianta, dev, q.x, k < 5 ? Allineamenti[k] : TA_LEFT,
                                                q.y + hM, testi, hM, ostacoli) -
                                      hM);
            for (size_t j = 0; j < testi.size(); ++j) {
                if (j == 0) dev->TextOutR(qp, testi[j]);
                else dev->TextOut(T(qp.x), T(qp.y - static_cast<double>(j) * hM), testi[j]);
            }
        }
    }
}

void RegistraDisegniCedimenti() {
    PittoriEsterni& e = Pittori();
    e.cedimentiPianta = DrawCedimentiPianta;
    e.sezioneCedimenti = DrawSezioneCedimenti;
    e.profonditaCedimenti = ProfonditaDiagrammaCedimenti;
    e.parametriStratoCed = [](ModelloGrafica& m, QZ_Dxf* dev, int k, int s, cPointR q) {
        DrawParametriStratoCed(m, dev, k, s, q.x, q.y);
    };
    e.faldaSezione = [](ModelloGrafica& m, QZ_Dxf* dev, double sinistra, double destra, double marcatore) {
        DrawFaldaSezione(m, dev, cPointR(sinistra, 0), cPointR(destra, 0), marcatore);
    };
    RegistraIngombroVista(17, [](ModelloGrafica& m) {
        if (StatoVista().FaseSezione == 1) return IngombroSezioneCedimenti(m);
        return IngombroPianta(m, -1);
    });
}

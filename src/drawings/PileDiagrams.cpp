/*
 * Draws a pile's result diagrams on a QZ_Dxf device as side-by-side columns, each hung from the
 * head at y 0 down to the tip at -100 times the length. For each combination there are five
 * node-value columns (moment, shear, normal force, pressure, displacement); limit pressure, CPT
 * and vertical pressure columns follow. Each column's scale comes from the envelope's extremes, so
 * every combination shares it and the columns line up; ComputeScaleDiagrammiPalo repeats Colonne's
 * step arithmetic to set the drawing limits. DrawColonnaDiagramma draws one column: frame, depth
 * scale, extreme values, title and filled diagram. A ScritteColonne gathered over one drawing
 * keeps later depth values and titles off earlier ones.
 */
#include "drawings/PileDiagrams.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "core/Utility.h"
#include "graphics/DrawUtility.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/QzDxf.h"
#include "model/PileEnvelope.h"
#include "model/Project.h"
#include "model/WorkPalo.h"

namespace {

// W is the width a column's full range spans at its scale; G is the gap between neighbouring
// columns.
constexpr double W = LarghezzaColonnaPalo;
constexpr double G = DistanzaColonnePalo;
constexpr double Margine = 20.0;  // frame margin on both sides of a column

int Tronca(double v) { return LogicoTroncato(v); }

struct TipoColonna {
    const char* titolo;
    const char* sottotitolo;
    TipoUnita unita;
    int decimali;
};
// Indexed by tipo: 0-4 are the node slots of NODI_PALO, 5 and 6 the two vertical pressure columns
// (5 is also used for the CPT), and 7 the limit pressure.
const TipoColonna Tipi[8] = {
    {"Momento", "", MOMENTO, 0},
    {"Taglio", "", FORZA1, 0},
    {"Sforzo normale", "", FORZA1, 0},
    {"Pressioni", "", PRESS1, 3},
    {"Spostamenti", "", LUNG2, 3},
    {"Pressione verticale", "[Portanza di punta]", PRESS1, 3},
    {"Pressione verticale", "[Portanza laterale]", PRESS1, 3},
    {"Pressione limite", "", PRESS1, 3},
};

// An extreme the envelope never set (its start value) counts as 0.
double Estremo(double v) { return std::isfinite(v) && std::fabs(v) < 1e19 ? v : 0.0; }

EstremiColonne Estremi(const std::array<double, 5>& mx, const std::array<double, 5>& mn) {
    EstremiColonne e;
    for (size_t k = 0; k < 5; ++k) {
        e.max[k] = Estremo(mx[k]);
        e.min[k] = Estremo(mn[k]);
    }
    return e;
}

// Drawing units per value, so that the whole range spans W; e.g. extremes 150 and -50 give W /
// 200. A zero range takes W per unit.
double Scala(double range) { return W / (range == 0 ? 1.0 : range); }

// The device's font when it has one, otherwise a default-constructed one kept for the program's
// life.
const QzFont& FontTitoli(QZ_Dxf* dev) {
    static const QzFont base;
    return dev->TextFont ? *dev->TextFont : base;
}
const QzFont& FontEtichette(QZ_Dxf* dev) {
    static const QzFont base;
    return dev->DimensionFont ? *dev->DimensionFont : base;
}

// A heading over the columns: written on a clear brush (a solid brush set
// since the last figure would paint the text's box), the brush then kept.
void Intestazione(QZ_Dxf* dev, int x, int y, const std::string& t) {
    const QzBrush b = dev->GetBrush();
    dev->SetBrushObj(QzBrush{b.color, bsClear});
    dev->TextOut(x, y, t);
    dev->SetBrushObj(b);
}

// A depth with two decimals and a point, whatever the process locale.
std::string Profondita(double v) { return FormatFixed(v, 2); }

// Node j of slot k, direction d; 0 past the end of the array.
double Nodo(const NODI_PALO& nodi, int k, int d, int j) {
    // The values lie direction by direction in one array; e.g. with 31 nodes, direction 1, node 5
    // is index 36.
    if (k < 0 || k > 4 || d < 0 || d >= nodi.nDir || j < 0 || j >= nodi.nNodi) return 0.0;
    const auto& v = nodi.slot[static_cast<size_t>(k)];
    const size_t i = static_cast<size_t>(d * nodi.nNodi + j);
    return i < v.size() ? v[i] : 0.0;
}

// Limit diagrams count the soil results, service diagrams the pile results.
int NumeroCombinazioni(const cWorkPalo& palo, bool limite) {
    return static_cast<int>(limite ? palo.risultatiTerreno.size() : palo.risultati.size());
}

// Piles are numbered from 1, and the direction is named only for a pile with two; the text is
// placed from the top drawing limit and its own height.
void Titolo(cWorkPalo& palo, QZ_Dxf* dev, const char* radice, int d) {
    Font(dev, 0, FontTitoli(dev));
    Trasparente(dev);
    Allinea(dev, TA_LEFT | TA_TOP);
    std::string t = std::string(radice) + " palo n\u00B0 " + std::to_string(palo.numero + 1);
    if (palo.Direzioni() == 2) t += std::string("  -  ") + (d == 0 ? "Direzione principale" : "Direzione secondaria");
    const int h = AltezzaTesto(dev, t);
    Intestazione(dev, 0, SommaLogica(h, DrawingLimits()[3]), t);
}

// The five columns of every combination taken: limit (RISULTATO_PALO_TERRENO)
// or service (RISULTATO_PALO) node arrays, scales `s`, extents and steps from
// the extremes `e`. Returns the axis reached after the last combination drawn.
double Colonne(cWorkPalo& palo, QZ_Dxf* dev, int combinazione, const OPZDIAGRAMMIPALO& o, bool limite,
               const EstremiColonne& e, const std::array<double, 5>& s, bool sovrapposti, ScritteColonne& scritte) {
    const int n = palo.Nodi();
    const double L = palo.lunghezza;
    // Set before anything is drawn: DrawColonnaDiagramma hatches the fill of a single combination
    // and leaves the envelope's fill clear.
    palo.combinazioneCorrente = combinazione;
    if (n < 1) return 0;
    const double dz = L / n;
    const int d = DirezioneDiagrammiPalo(palo, o);
    const bool criterio = limite && palo.opzPalo && palo.opzPalo->spostamentoLimite != 0;
    const double wlim = palo.opzPalo ? palo.opzPalo->wLim : 0.0;
    int cornice = 0;
    double xFinale = 0;
    // punti[0] is the axis at the head, 1 .. n + 1 are the node values at each depth, and n + 2 is
    // the axis at the tip, which closes the shape.
    std::vector<cPointR> punti(static_cast<size_t>(n) + 3);
    const int nc = NumeroCombinazioni(palo, limite);
    for (int i = 0; i < nc; ++i) {
        // -1 draws every combination; each starts again at x 0, so they lie over one another.
        if (combinazione != -1 && combinazione != i) continue;
        const NODI_PALO& nodi = limite ? palo.risultatiTerreno[static_cast<size_t>(i)].nodi
                                       : palo.risultati[static_cast<size_t>(i)].nodi;
        double x = 0, passo = 0;
        for (int k = 0; k < 5; ++k) {
            punti[0] = cPointR(x, 0);
            for (int j = 0; j <= n; ++j)
                punti[static_cast<size_t>(j) + 1] = cPointR(x + Nodo(nodi, k, d, j) * s[k], -100.0 * j * dz);
            punti[static_cast<size_t>(n) + 2] = cPointR(x, -100.0 * L);
            const double sinistra = std::fabs(std::min(e.min[k], 0.0)) * s[k];
            const double destra = std::max(e.max[k], 0.0) * s[k];
            // An envelope with no extreme gives the column no scale: its
            // values would run off at the scale of a unit range, so the
            // column keeps its frame and title and shows no diagram.
            const bool senzaScala = std::max(e.max[k], 0.0) - std::min(e.min[k], 0.0) == 0;
            if (senzaScala) {
                if (!sovrapposti) {
                    const cPointR asse[2] = {cPointR(x, 0), cPointR(x, -100.0 * L)};
                    DrawColonnaDiagramma(palo, dev, asse, 2, Tronca(x), 0, 0, k, s[k], cornice, o, 0, &scritte);
                }
            } else if (sovrapposti) {
                SetPen(dev, RGB(200, 0, 0), psSolid, 2, 0);
                dev->PolylineR(punti.data() + 1, n, 1.0);
                SetPen(dev, clBlack, psSolid, 0, 0);
            } else {
                DrawColonnaDiagramma(palo, dev, punti.data(), n + 3, Tronca(x), sinistra, destra, k, s[k], cornice, o,
                                     0, &scritte);
                // In limit diagrams with spostamentoLimite set, a red line marks wLim on the
                // displacement column.
                if (k == 4 && criterio) {
                    const int xw = Tronca(x + wlim * s[4]);
                    SetPen(dev, RGB(255, 0, 0), psSolid, 2, 1);
                    dev->Line(xw, 0, xw, Tronca(-100.0 * L));
                    RestoreBrushPen(dev, 0, 1);
                    SetPen(dev, clBlack, psSolid, 0, 0);
                }
            }
            // The step from axis k to axis k + 1 is the right extent of k, plus the left extent of
            // k + 1, plus the gap. E.g. max 100 at W / 150 and min -20 at W / 40 give 100 W / 150
            // + 20 W / 40 + G. After the fifth column, x moves on once more by the last step,
            // giving the axis that is returned.
            if (k < 4) passo = std::fabs(std::min(e.min[k + 1], 0.0)) * s[k + 1] + e.max[k] * s[k] + G;
            x = Tronca(x + passo);
        }
        xFinale = x;
        // Later combinations skip the frames, scale and titles that the first one drew.
        if (combinazione == -1) cornice = 1;
    }
    return xFinale;
}

// The depth values of a column: one on each of its ten lines under the
// head, and the tip's at the tip where the tenth line falls short of it;
// which of them are written, thinned as a scale's values are (the first
// under the head and the tip's always, none written over the tip's).
struct ProfonditaColonna {
    std::vector<int> y;
    std::vector<std::string> testi;
    std::vector<bool> scritte;
};
// passo is the frame height over 10, negative because the tip lies below the head. E.g. a 12 m
// pile gives -120 and lines at -120 .. -1200; the tenth line falls on the tip, so no extra value
// is added. A tip that the tenth line misses gets its own value.
ProfonditaColonna ValoriProfondita(QZ_Dxf* dev, int passo, double y1) {
    ProfonditaColonna p;
    for (int i = 1; i <= 10; ++i) {
        p.y.push_back(i * passo);
        p.testi.push_back(Profondita(i * passo * 0.01));
    }
    const int punta = Tronca(y1);
    if (punta != 10 * passo) {
        p.y.push_back(punta);
        p.testi.push_back(Profondita(y1 / 100));
    }
    // Along the depth, from the head down.
    std::vector<double> posizioni;
    for (int y : p.y) posizioni.push_back(-y);
    p.scritte = EtichetteDistanziate(dev, posizioni, p.testi, false);
    return p;
}

// Whether a column's depth values (right-aligned at xq, centred on their
// lines, h high) stand clear of those the columns before wrote, a quarter of
// a text height between; if so their block is kept.
bool ProfonditaLibere(ScritteColonne& scritte, QZ_Dxf* dev, const ProfonditaColonna& profondita, int xq, int h) {
    // The box runs from the widest written value, left of xq, to xq, and from the lowest line
    // minus half a height to the highest plus half a height.
    double larga = 0;
    const auto [basso, alto] = std::minmax_element(profondita.y.begin(), profondita.y.end());
    for (size_t i = 0; i < profondita.y.size(); ++i)
        if (profondita.scritte[i])
            larga = std::max(larga, static_cast<double>(LarghezzaTesto(dev, profondita.testi[i])));
    const double spazio = h / 4.0;
    const RiquadroEtichetta r{xq - larga, *basso - h / 2.0, static_cast<double>(xq), *alto + h / 2.0};
    for (const RiquadroEtichetta& q : scritte.profondita)
        if (Vicini(r, q, spazio, 0)) return false;
    scritte.profondita.push_back(r);
    return true;
}

}  // namespace

int DirezioneDiagrammiPalo(const cWorkPalo& palo, const OPZDIAGRAMMIPALO& o) {
    // Direction 1 only for a pile with two directions and the option set; otherwise 0.
    return palo.Direzioni() == 2 && o.direzione == 1 ? 1 : 0;
}

EstremiColonne EstremiLimite(const INVILUPPO_PALI& inv) { return Estremi(inv.maxTerreno, inv.minTerreno); }

EstremiColonne EstremiEsercizio(const INVILUPPO_PALI& inv) { return Estremi(inv.maxPalo, inv.minPalo); }

// Each slot's max is the larger, and its min the smaller, of the service and limit extremes.
EstremiColonne EstremiEsercizioAllargati(const INVILUPPO_PALI& inv) {
    EstremiColonne e = EstremiEsercizio(inv);
    const EstremiColonne l = EstremiLimite(inv);
    for (size_t k = 0; k < 5; ++k) {
        e.max[k] = std::max(e.max[k], l.max[k]);
        e.min[k] = std::min(e.min[k], l.min[k]);
    }
    return e;
}

void DrawColonnaDiagramma(cWorkPalo& palo, QZ_Dxf* dev, const cPointR* punti, int n, int x, double sinistra,
                          double destra, int tipo, double scala, int cornice, const OPZDIAGRAMMIPALO& o,
                          int tratteggio, ScritteColonne* scritte) {
    // A null device, fewer than two points or a tipo outside 0 .. 7 draws nothing; exactly two
    // points draw the frame without a diagram.
    if (!dev || !punti || n < 2 || tipo < 0 || tipo > 7) return;
    const TipoColonna& t = Tipi[tipo];
    const size_t kt = static_cast<size_t>(tipo);
    const bool diagramma = n >= 3;
    const double y0 = punti[0].y, y1 = punti[n - 1].y;
    const int h0 = AltezzaTesto(dev, "M");
    QzBrush b = dev->GetBrush();
    b.color = o.sfondi[kt];
    dev->SetBrushObj(b);
    // A non-zero cornice skips the frame, depth scale, extremes and title, so only the diagram is
    // drawn.
    if (!cornice) {
        // sinistra and destra are distances from the axis x to the left and right extremes; the
        // frame adds Margine on both sides.
        dev->Rectangle(Tronca(x - sinistra - Margine), Tronca(y0), Tronca(x + destra + Margine), Tronca(y1));
        const int passo = Tronca((y1 - y0) / 10);
        QzPen p = dev->GetPen();
        p.color = clSilver;
        dev->SetPenObj(p);
        if (sinistra != x) dev->Line(Tronca(x - sinistra), Tronca(y0), Tronca(x - sinistra), Tronca(y1));
        if (destra != x) dev->Line(Tronca(x + destra), Tronca(y0), Tronca(x + destra), Tronca(y1));
        Font(dev, 0, FontEtichette(dev));
        Allinea(dev, TA_RIGHT | TA_BOTTOM);
        Trasparente(dev);
        if (o.lineeDiagrammi) {
            // The head has no line of its own: the scale runs from the
            // first line under it to the tip, whose depth is written at
            // the frame's end whatever the column's length.
            const ProfonditaColonna profondita = ValoriProfondita(dev, passo, y1);
            const int xq = Tronca(x - sinistra - Margine - h0 / 2);
            // Without a ScritteColonne, every value the thinning allows is written.
            const bool scrivi = !scritte || ProfonditaLibere(*scritte, dev, profondita, xq, h0);
            for (size_t i = 0; i < profondita.y.size(); ++i) {
                const int y = profondita.y[i];
                // Ten lines cross the frame; the tip's own value, when added, gets no line.
                if (i < 10) dev->Line(Tronca(x - sinistra - Margine), y, Tronca(x + destra + Margine), y);
                if (scrivi && profondita.scritte[i]) dev->TextOut(xq, y - h0 / 2, profondita.testi[i]);
            }
        }
        Allinea(dev, TA_LEFT | TA_TOP);
        Font(dev, -900, FontEtichette(dev));
        if (diagramma && scala != 0) {
            if (sinistra != x && o.quotaDiagrammi)
                dev->TextOut(Tronca(x - sinistra - h0 / 2), Tronca(h0 + y0),
                             FormatValue(-sinistra / scala + 0.0, t.unita, t.decimali));
            if (destra != x && o.quotaDiagrammi)
                dev->TextOut(Tronca(x + destra - h0 / 2), Tronca(h0 + y0),
                             FormatValue(destra / scala, t.unita, t.decimali));
        }
        if (o.descrizioni) {
            Font(dev, 0, FontTitoli(dev));
            const int h = AltezzaTesto(dev, "M");
            const double L = palo.lunghezza;
            const double xt = Tronca(x - sinistra - Margine);
            // The title hangs from one text line under the column, the
            // subtitle under it.
            double alto = Tronca(-100.0 * L - h);
            if (scritte) {
                const double larga = std::max(LarghezzaTesto(dev, t.titolo), LarghezzaTesto(dev, t.sottotitolo));
                const double righe = *t.sottotitolo ? 2 : 1;
                // Below every title written so far that it would cover.
                alto = AltoLibero(scritte->titoli, xt, xt + larga, alto, righe * h, 0.5 * h);
                // The recorded box covers the title and, when there is one, its subtitle.
                scritte->titoli.push_back({xt, alto - righe * h, xt + larga, alto});
            }
            dev->TextOut(Tronca(xt), Tronca(alto), t.titolo);
            dev->TextOut(Tronca(xt), Tronca(alto - h), t.sottotitolo);
        }
    }
    if (diagramma) {
        QzBrush f = dev->GetBrush();
        f.color = o.colori[kt];
        // The CPT and vertical pressure columns and any single combination are hatched; the
        // envelope's columns are only outlined.
        f.style = tratteggio || palo.combinazioneCorrente != -1 ? bsHorizontal : bsClear;
        dev->SetBrushObj(f);
        QzPen p = dev->GetPen();
        p.color = o.colori[kt];
        dev->SetPenObj(p);
        dev->PolygonR(punti, n, 1.0);
    }
    // Leaves a solid brush and a black pen for whatever the device draws next.
    QzBrush f = dev->GetBrush();
    f.style = bsSolid;
    dev->SetBrushObj(f);
    QzPen p = dev->GetPen();
    p.color = clBlack;
    dev->SetPenObj(p);
}

void DrawDiagrammiLimite(cWorkPalo& palo, QZ_Dxf* dev, int combinazione, const OPZDIAGRAMMIPALO& o,
                         const INVILUPPO_PALI& inv, int sovrapposti, int conTitolo) {
    if (!dev) return;
    const EstremiColonne e = EstremiLimite(inv);
    std::array<double, 5> s{};
    for (size_t k = 0; k < 5; ++k) {
        // The normal-force range is widened by 1 above and 0.5 below, so it is never zero; e.g.
        // max 300 and min 0 give 301 - (-0.5) = 301.5.
        const double r = k == 2 ? std::max(e.max[k] + 1.0, 0.0) - std::min(e.min[k] - 0.5, 0.0)
                                : std::max(e.max[k], 0.0) - std::min(e.min[k], 0.0);
        s[k] = Scala(r);
    }
    ScritteColonne scritte;
    // The axis after the last column, where the limit-pressure column goes.
    const double x = Colonne(palo, dev, combinazione, o, true, e, s, sovrapposti != 0, scritte);
    // Overlaid curves get no limit-pressure column and no title.
    if (sovrapposti) return;
    const int n = palo.Nodi();
    if (o.pressioneLimite && !palo.valoriNodi.empty() && n >= 1) {
        const double pmin = Estremo(inv.minValoreNodo), pmax = Estremo(inv.maxValoreNodo);
        const double sp = Scala(std::max(pmax, 0.0) - std::min(pmin, 0.0));
        const double dz = palo.lunghezza / n;
        std::vector<cPointR> punti;
        punti.emplace_back(x, 0);
        // Without extremes the column has no scale: frame and title only.
        if (std::max(pmax, 0.0) - std::min(pmin, 0.0) != 0) {
            for (int j = 0; j <= n; ++j) {
                // Nodes past the stored values read 0.
                const double v =
                    static_cast<size_t>(j) < palo.valoriNodi.size() ? palo.valoriNodi[static_cast<size_t>(j)] : 0.0;
                punti.emplace_back(x + v * sp, -100.0 * j * dz);
            }
        }
        punti.emplace_back(x, -100.0 * palo.lunghezza);
        DrawColonnaDiagramma(palo, dev, punti.data(), static_cast<int>(punti.size()), Tronca(x),
                             std::fabs(std::min(pmin, 0.0)) * sp, std::max(pmax, 0.0) * sp, 7, sp, 0, o, 0, &scritte);
    }
    if (conTitolo) Titolo(palo, dev, "Diagrammi limiti", DirezioneDiagrammiPalo(palo, o));
}

void DrawDiagrammiEsercizio(cWorkPalo& palo, QZ_Dxf* dev, int combinazione, const OPZDIAGRAMMIPALO& o,
                            const INVILUPPO_PALI& inv) {
    if (!dev) return;
    // The limit curves drawn over these columns fit the same scale.
    const EstremiColonne e = o.limitiInEsercizio ? EstremiEsercizioAllargati(inv) : EstremiEsercizio(inv);
    std::array<double, 5> s{};
    for (size_t k = 0; k < 5; ++k) s[k] = Scala(std::max(e.max[k], 0.0) - std::min(e.min[k], 0.0));
    ScritteColonne scritte;
    // Service columns are never overlaid, and the title is always written.
    Colonne(palo, dev, combinazione, o, false, e, s, false, scritte);
    Titolo(palo, dev, "Diagrammi esercizio", DirezioneDiagrammiPalo(palo, o));
}

void DrawDiagrammaCPT(cWorkPalo& palo, QZ_Dxf* dev, double x0, const OPZDIAGRAMMIPALO& o, double larghezza,
                      const Lista<PROVACPT>& cpt) {
    if (!dev) return;
    LPointR lista;
    // m is the larger of the list's greatest qc and its greatest negated depth, giving one scale
    // for the column.
    for (const PROVACPT& r : cpt) lista.AddXY(r.qc, -r.quota);
    const cPointR mx = lista.MaxXY();
    const double m = std::max(mx.x, mx.y);
    SetBrush(dev, clSilver, bsSolid, 1);
    OPZDIAGRAMMIPALO senzaTitoli = o;
    // Its titles are off; the heading written above names the column.
    senzaTitoli.descrizioni = 0;
    // The column stands one and a half widths right of x0 and spans up to larghezza.
    x0 += 1.5 * larghezza;
    std::vector<cPointR> punti;
    punti.emplace_back(x0, 0);
    if (cpt.Count() > 0 && m > 0) {
        const double s = larghezza / m;
        for (const PROVACPT& r : cpt) punti.emplace_back(x0 + r.qc * s, -100.0 * r.quota);
        // The polygon closes at the last row's depth, not at the pile tip.
        punti.emplace_back(x0, -100.0 * cpt[cpt.Count() - 1].quota);
        DrawColonnaDiagramma(palo, dev, punti.data(), static_cast<int>(punti.size()), Tronca(x0), 0, m * s, 5, s, 0,
                             senzaTitoli, 1);
    } else {
        // Nothing to scale by: the frame over the rows' depth (the pile's
        // without rows).
        const double fondo = cpt.Count() > 0 ? cpt[cpt.Count() - 1].quota : palo.lunghezza;
        punti.emplace_back(x0, -100.0 * fondo);
        DrawColonnaDiagramma(palo, dev, punti.data(), 2, Tronca(x0), 0, larghezza, 5, 0, 0, senzaTitoli, 1);
    }
    Font(dev, 0, FontTitoli(dev));
    Trasparente(dev);
    Allinea(dev, TA_CENTER | TA_BOTTOM);
    const int h = AltezzaTesto(dev, "Prova CPT");
    Intestazione(dev, Tronca(x0 + 0.5 * larghezza), SommaLogica(DrawingLimits()[3], -h), "Prova CPT");
}

void DrawDiagrammiPressioneVerticale(cWorkPalo& palo, QZ_Dxf* dev, double x0, const Lista<cPoint3D>& punti,
                                     const OPZDIAGRAMMIPALO& o, double larghezza) {
    if (!dev) return;
    const cPoint3D mx = MaxXYZ(punti);
    const double m = std::max(mx.y, mx.x);
    // One scale serves both columns, from the larger of the greatest x and the greatest y. No
    // points, or no positive value, leaves s at 0 and each column a frame larghezza wide.
    const bool scala = punti.Count() > 0 && m > 0;
    const double s = scala ? larghezza / m : 0.0;
    SetBrush(dev, clSilver, bsSolid, 1);
    ScritteColonne scritte;
    for (int j = 0; j < 2; ++j) {
        // The first column goes 1.5 widths right of x0 and the second 2 widths further. E.g. with
        // x0 0 and width 100 they sit at 150 and 350, so the heading at x0 - 0.5 widths (300) is
        // centred over both.
        x0 += (j == 0 ? 0.5 * larghezza : 0.0) + (j + 1) * larghezza;
        std::vector<cPointR> contorno;
        contorno.emplace_back(x0, 0);
        if (scala)
            for (const cPoint3D& q : punti) contorno.emplace_back(x0 + (j == 0 ? q.y : q.x) * s, 100.0 * q.z);
        contorno.emplace_back(x0, -100.0 * palo.lunghezza);
        DrawColonnaDiagramma(palo, dev, contorno.data(), static_cast<int>(contorno.size()), Tronca(x0), 0,
                             scala ? m * s : larghezza, 5 + j, s, 0, o, 1, &scritte);
    }
    Font(dev, 0, FontTitoli(dev));
    Trasparente(dev);
    Allinea(dev, TA_CENTER | TA_BOTTOM);
    const std::string t = "Diagrammi pressione verticale";
    const int h = AltezzaTesto(dev, t);
    Intestazione(dev, Tronca(x0 - 0.5 * larghezza), SommaLogica(DrawingLimits()[3], -h), t);
}

cPoint3D MaxXYZ(const Lista<cPoint3D>& punti) {
    // Each coordinate starts at -1e20, so an empty list returns that value and the callers find no
    // positive scale.
    cPoint3D m(-1e20, -1e20, -1e20);
    for (const cPoint3D& q : punti) {
        m.x = std::max(m.x, q.x);
        m.y = std::max(m.y, q.y);
        m.z = std::max(m.z, q.z);
    }
    return m;
}

void ComputeScaleDiagrammiPalo(ModelloGrafica& m) {
    const Progetto& p = m.P;
    const INVILUPPO_PALI& inv = p.risultati.inviluppo.inviluppo;
    // View 21 takes the service extremes (widened when limits are drawn over them); any other view
    // takes the limit ones.
    const bool esercizio = m.Vista() == 21;
    const EstremiColonne e = !esercizio                       ? EstremiLimite(inv)
                             : p.opzDiagrammiPalo.limitiInEsercizio ? EstremiEsercizioAllargati(inv)
                                                                    : EstremiEsercizio(inv);
    std::array<double, 5> s{};
    for (size_t k = 0; k < 5; ++k) s[k] = Scala(std::max(e.max[k], 0.0) - std::min(e.min[k], 0.0));
    std::array<int32_t, 4>& l = DrawingLimits();
    // The left limit is the moment column's negative side plus its margin.
    l[0] = Tronca(-std::fabs(std::min(e.min[0], 0.0)) * s[0] - Margine);
    double xMax = 0, passo = 0;
    // The same steps as Colonne, so the right limit reaches the axis after the fifth column.
    for (size_t k = 0; k < 5; ++k) {
        if (k < 4) passo = std::fabs(std::min(e.min[k + 1], 0.0)) * s[k + 1] + e.max[k] * s[k] + G;
        xMax = Tronca(xMax + passo);
    }
    // Limit views with the limit-pressure option make room for one more column.
    if (!esercizio && p.opzDiagrammiPalo.pressioneLimite) xMax = Tronca(xMax + W + G);
    l[1] = Tronca(xMax - (G - Margine));
    // The bottom is 50 below the tip (e.g. -1250 for 12 m); the top at 150 above the head keeps
    // the titles inside.
    l[2] = -RoundToInt(100.0 * p.palo.lunghezza) - 50;
    l[3] = 150;
}

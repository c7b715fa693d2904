#include "graphics/IngombroDisegno.h"

#include <algorithm>
#include <cmath>

#include "graphics/DrawUtility.h"
#include "graphics/QzDxf.h"
#include "platform/QtText.h"
#include "platform/RecordingCanvas.h"

namespace {
// A canvas that keeps what is painted on it, its texts measured with the
// true size of their fonts.
class CanvasMisura : public RecordingCanvas {
public:
    TSize TextExtent(const std::string& text) override { return QtTextExtent(Font(), text); }
};
}  // namespace

bool RiquadroElemento(const CanvasItem& it, cPointR& lo, cPointR& hi) {
    bool primo = true;
    auto aggiungi = [&](double x, double y) {
        lo = primo ? cPointR(x, y) : lo.Min(cPointR(x, y));
        hi = primo ? cPointR(x, y) : hi.Max(cPointR(x, y));
        primo = false;
    };
    if (it.kind != CanvasItem::Text) {
        for (const TPoint& q : it.points) aggiungi(q.x, q.y);
        return !primo;
    }
    // An empty text draws nothing.
    if (it.points.empty() || it.text.empty()) return false;
    const TSize e = QtTextExtent(it.font, it.text);
    const double x = it.points[0].x, y = it.points[0].y, w = e.cx, h = e.cy;
    if (it.font.escapement != 0) {
        // A turned text stays within its length around its point.
        const double r = std::hypot(w, h);
        aggiungi(x - r, y - r);
        aggiungi(x + r, y + r);
        return true;
    }
    double x0 = x;
    if ((it.align & TA_CENTER) == TA_CENTER) x0 = x - w / 2;
    else if (it.align & TA_RIGHT) x0 = x - w;
    // The y axis of the views points up: a text hangs below a top-aligned
    // point and stands above a bottom-aligned one.
    double y0 = y - h, y1 = y;
    if ((it.align & TA_BASELINE) == TA_BASELINE) y0 = y - h, y1 = y + h;
    else if (it.align & TA_BOTTOM) y0 = y, y1 = y + h;
    aggiungi(x0, y0);
    aggiungi(x0 + w, y1);
    return true;
}

bool RiquadroDisegno(const std::function<void(QZ_Dxf*)>& disegna, cPointR& lo, cPointR& hi,
                     const std::function<bool(const CanvasItem&)>& scelti) {
    CanvasMisura canvas;
    {
        QZ_Dxf dev(&canvas);
        disegna(&dev);
    }
    bool trovato = false;
    for (const CanvasItem& it : canvas.items) {
        cPointR a, b;
        if ((scelti && !scelti(it)) || !RiquadroElemento(it, a, b)) continue;
        lo = trovato ? lo.Min(a) : a;
        hi = trovato ? hi.Max(b) : b;
        trovato = true;
    }
    return trovato;
}

void EstendiConDisegno(const std::function<void(QZ_Dxf*)>& disegna, double scala, cPointR& lo, cPointR& hi) {
    cPointR a, b;
    if (!RiquadroDisegno(disegna, a, b) || !(scala > 0)) return;
    // One logical unit more on each side: the limits truncate.
    lo = lo.Min((a - cPointR(1, 1)) * (1.0 / scala));
    hi = hi.Max((b + cPointR(1, 1)) * (1.0 / scala));
}

RiquadroEtichetta RiquadroTesto(QZ_Dxf* dev, double x, double y, const std::string& t) {
    if (!dev->Canvas) return {x, y, x, y};
    const TSize s = dev->Canvas->TextExtent(t);
    const int a = dev->Canvas->GetTextAlign();
    // Along the text: from its point, ending at it or centred on it.
    double lungo = 0;
    if ((a & TA_CENTER) == TA_CENTER) lungo = -s.cx / 2.0;
    else if (a & TA_RIGHT) lungo = -s.cx;
    // Across: standing on a bottom-aligned point, hanging from a top one.
    const bool basso = (a & TA_BOTTOM) != 0;
    if (dev->Canvas->Font().escapement == 0) {
        const double y0 = basso ? y : y - s.cy;
        return {x + lungo, y0, x + lungo + s.cx, y0 + s.cy};
    }
    const double x0 = basso ? x - s.cy : x;
    return {x0, y + lungo, x0 + s.cy, y + lungo + s.cx};
}

bool Vicini(const RiquadroEtichetta& a, const RiquadroEtichetta& b, double spazioX, double spazioY) {
    return a.x0 < b.x1 + spazioX && b.x0 < a.x1 + spazioX && a.y0 < b.y1 + spazioY && b.y0 < a.y1 + spazioY;
}

double AltoLibero(const std::vector<RiquadroEtichetta>& occupati, double x0, double x1, double alto, double altezza,
                  double spazio) {
    // Each step goes under one box in the way, so it ends within as many
    // steps as there are boxes.
    for (size_t passo = 0; passo <= occupati.size(); ++passo) {
        bool spostato = false;
        for (const RiquadroEtichetta& r : occupati) {
            const bool copre = x0 < r.x1 + spazio && r.x0 < x1 + spazio && alto > r.y0 && r.y1 > alto - altezza;
            if (!copre) continue;
            alto = std::floor(r.y0 - 0.25 * spazio);
            spostato = true;
        }
        if (!spostato) break;
    }
    return alto;
}

bool SegmentoNelRiquadro(cPointR a, cPointR b, cPointR lo, cPointR hi) {
    // The part of the segment within the box's x range, then within its y
    // range (parameters along the segment from 0 to 1).
    double t0 = 0, t1 = 1;
    auto taglia = [&](double p, double d, double min, double max) {
        if (d == 0) return min < p && p < max;
        double u0 = (min - p) / d, u1 = (max - p) / d;
        if (u0 > u1) std::swap(u0, u1);
        t0 = std::max(t0, u0);
        t1 = std::min(t1, u1);
        return t0 < t1;
    };
    return taglia(a.x, b.x - a.x, lo.x, hi.x) && taglia(a.y, b.y - a.y, lo.y, hi.y);
}

namespace {
bool DentroConvesso(const std::vector<cPointR>& c, cPointR q) {
    // Strictly on one side of every edge, whichever way the outline turns.
    int segno = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const cPointR a = c[i], b = c[(i + 1) % c.size()];
        const double z = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        if (z == 0) return false;
        const int s = z > 0 ? 1 : -1;
        if (segno != 0 && s != segno) return false;
        segno = s;
    }
    return c.size() >= 3;
}

// The box is partly inside the outline and partly out.
bool Attraversa(const std::vector<cPointR>& c, cPointR lo, cPointR hi) {
    if (c.size() < 3) return false;
    const cPointR angoli[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    int dentro = 0;
    for (const cPointR& q : angoli) dentro += DentroConvesso(c, q) ? 1 : 0;
    if (dentro == 4) return false;
    if (dentro > 0) return true;
    for (size_t i = 0; i < c.size(); ++i)
        if (SegmentoNelRiquadro(c[i], c[(i + 1) % c.size()], lo, hi)) return true;
    return false;
}
}  // namespace

double AltoLiberoDa(const OstacoliEtichetta& o, const std::vector<RiquadroEtichetta>& occupati, double x0,
                    double x1, double alto, double altezza, double spazio) {
    // Every step goes lower, under one thing in the way: it ends within as
    // many steps as there are things.
    const size_t passi = occupati.size() + o.tratti.size() + o.contorni.size() + 1;
    for (size_t passo = 0; passo <= passi; ++passo) {
        alto = AltoLibero(occupati, x0, x1, alto, altezza, spazio);
        const cPointR lo(x0, alto - altezza), hi(x1, alto);
        bool spostato = false;
        for (const auto& [a, b] : o.tratti) {
            if (!SegmentoNelRiquadro(a, b, lo, hi)) continue;
            alto = std::floor(std::min(a.y, b.y) - 0.25 * spazio);
            spostato = true;
            break;
        }
        if (!spostato) {
            for (const std::vector<cPointR>& c : o.contorni) {
                if (!Attraversa(c, lo, hi)) continue;
                double fondo = c.front().y;
                for (const cPointR& q : c) fondo = std::min(fondo, q.y);
                alto = std::floor(fondo - 0.25 * spazio);
                spostato = true;
                break;
            }
        }
        if (!spostato) break;
    }
    return alto;
}

double PosaEtichette(std::vector<RiquadroEtichetta>& scritti, QZ_Dxf* dev, double x, int allinea, double alto,
                     const std::vector<std::string>& testi, double riga, const OstacoliEtichetta& ostacoli) {
    if (testi.empty()) return alto;
    int larga = 0;
    for (const std::string& t : testi) larga = std::max(larga, LarghezzaTesto(dev, t));
    double x0 = x;
    if ((allinea & TA_CENTER) == TA_CENTER) x0 -= larga / 2.0;
    else if (allinea & TA_RIGHT) x0 -= larga;
    const double altezza = static_cast<double>(testi.size()) * riga;
    const double libero = AltoLiberoDa(ostacoli, scritti, x0, x0 + larga, alto, altezza, 0.5 * riga);
    scritti.push_back({x0, libero - altezza, x0 + larga, libero});
    return libero;
}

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

double PosaEtichette(std::vector<RiquadroEtichetta>& scritti, QZ_Dxf* dev, double x, int allinea, double alto,
                     const std::vector<std::string>& testi, double riga) {
    if (testi.empty()) return alto;
    int larga = 0;
    for (const std::string& t : testi) larga = std::max(larga, LarghezzaTesto(dev, t));
    double x0 = x;
    if ((allinea & TA_CENTER) == TA_CENTER) x0 -= larga / 2.0;
    else if (allinea & TA_RIGHT) x0 -= larga;
    const double altezza = static_cast<double>(testi.size()) * riga;
    const double libero = AltoLibero(scritti, x0, x0 + larga, alto, altezza, 0.5 * riga);
    scritti.push_back({x0, libero - altezza, x0 + larga, libero});
    return libero;
}

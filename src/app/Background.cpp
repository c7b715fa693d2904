/*
 * Paints the main window's background: the whole client area in the window colour, then each band
 * from AggiornaSfondo with a linear gradient whose colours swap from one band to the next. Colours
 * arrive as 0x00BBGGRR integers and are unpacked by ColoreWindows.
 */
#include "app/Background.h"

#include <QLinearGradient>
#include <QPainter>

// Red is the low byte: 0x00FF0000 gives blue 255 and red 0.
QColor ColoreWindows(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

std::vector<QRect> AggiornaSfondo(const QRect& client, const GRADIENTE& g) {
    std::vector<QRect> bande;
    const int n = g.bande;
    if (n < 1) return bande;
    if (g.direzione == 0) {
        // Integer division: a width of 100 with 3 bands gives bands of 33 at x 0, 33 and 66, and
        // the last column keeps only the window colour.
        const int w = client.width() / n;
        for (int i = 0; i < n; ++i) bande.emplace_back(client.left() + i * w, client.top(), w, client.height());
    } else if (g.direzione == 1) {
        const int h = client.height() / n;
        for (int i = 0; i < n; ++i) bande.emplace_back(client.left(), client.top() + i * h, client.width(), h);
    }
    return bande;
}

void DisegnaGradiente(QPainter& painter, const QRect& r, int32_t da, int32_t a, int direzione) {
    // A band of zero size is skipped, as when there are more bands than pixels: width 2 with 3
    // bands gives w = 0.
    if (r.isEmpty()) return;
    QLinearGradient grad = direzione == 0 ? QLinearGradient(r.left(), 0, r.left() + r.width(), 0)
                                          : QLinearGradient(0, r.top(), 0, r.top() + r.height());
    grad.setColorAt(0, ColoreWindows(da));
    grad.setColorAt(1, ColoreWindows(a));
    painter.fillRect(r, grad);
}

void DisegnaSfondo(QPainter& painter, const QRect& client, const GRADIENTE& g, int32_t coloreFinestra) {
    painter.fillRect(client, ColoreWindows(coloreFinestra));
    const std::vector<QRect> bande = AggiornaSfondo(client, g);
    for (size_t i = 0; i < bande.size(); ++i) {
        const bool pari = i % 2 == 0;
        DisegnaGradiente(painter, bande[i], pari ? g.coloreInizio : g.coloreFine, pari ? g.coloreFine : g.coloreInizio,
                         g.direzione);
    }
}

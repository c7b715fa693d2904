/*
 * Places a tool window beside its owner's other tool windows rather than over them.
 * PosizionaFinestraLaterale widens the window for its title and centres it on its owner. It then
 * gathers the frames of the owner's other visible tool windows and passes them, with the screen's
 * free area, to RettangoloAccanto, which picks the new frame's place.
 */
#include "graphics/FinestreLaterali.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/WindowPlacement.h"
#include "platform/WindowTitles.h"

QRect RettangoloAccanto(QSize frame, const QRect& base, const std::vector<QRect>& occupati, const QRect& schermo,
                        int spazio) {
    QRect centrato(QPoint(0, 0), frame);
    centrato.moveCenter(base.center());
    // Coverage sums the overlap with every open frame, so a place over two windows counts both
    // areas.
    auto coperto = [&](const QRect& r) {
        long long area = 0;
        for (const QRect& o : occupati) {
            const QRect i = r.intersected(o);
            if (!i.isEmpty()) area += static_cast<long long>(i.width()) * i.height();
        }
        return area;
    };
    // An empty screen rectangle sets no bound.
    auto dentro = [&](const QRect& r) { return schermo.isEmpty() || schermo.contains(r); };
    if (coperto(centrato) == 0 && dentro(centrato)) return centrato;
    // The places beside each open window, in order.
    std::vector<QRect> accanto;
    for (const QRect& o : occupati) {
        QRect r = centrato;
        // QRect's right() is left + width − 1, hence the +1: a window over x 100..299 with spazio
        // 8 puts the new left at 308.
        r.moveLeft(o.right() + 1 + spazio);
        accanto.push_back(r);
        r.moveRight(o.left() - 1 - spazio);
        accanto.push_back(r);
        r = centrato;
        r.moveTop(o.bottom() + 1 + spazio);
        accanto.push_back(r);
        r.moveBottom(o.top() - 1 - spazio);
        accanto.push_back(r);
    }
    // The candidates go right, left, below and above each window in turn; the first that is free
    // and on screen wins.
    for (const QRect& r : accanto)
        if (coperto(r) == 0 && dentro(r)) return r;
    // A screen too small for any of them: each brought onto the screen, the
    // one over the least of the open windows (centred when none is better).
    QRect scelto = centrato;
    long long minimo = coperto(centrato);
    for (const QRect& r : accanto) {
        const QRect q = schermo.isEmpty() ? r : RettangoloCentrato(frame, r, schermo);
        const long long c = coperto(q);
        // The comparison is strict, so ties keep the centred frame or the earlier candidate.
        if (c < minimo) {
            minimo = c;
            scelto = q;
        }
    }
    return scelto;
}

void AllargaPerTitolo(QWidget* finestra) {
    if (!finestra) return;
    // Only widens the window, and never past its maximum width.
    const int voluta = std::min(LarghezzaPerTitolo(finestra->windowTitle()), finestra->maximumWidth());
    if (finestra->width() < voluta) finestra->resize(voluta, finestra->height());
}

void PosizionaFinestraLaterale(QWidget* finestra) {
    if (!finestra) return;
    AllargaPerTitolo(finestra);
    CentraSuGenitore(finestra);
    const QWidget* proprietario = finestra->parentWidget();
    if (!proprietario) return;
    std::vector<QRect> occupati;
    QMargins cornice;
    for (const QWidget* altra : proprietario->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only visible top-level Tool windows among the owner's direct children count.
        if (altra == finestra || !altra->isWindow() || !altra->isVisible() || altra->windowType() != Qt::Tool)
            continue;
        const QRect fa = altra->frameGeometry(), ga = altra->geometry();
        occupati.push_back(fa);
        // The frame the manager draws around a window of the same kind.
        cornice = QMargins(ga.left() - fa.left(), ga.top() - fa.top(), fa.right() - ga.right(),
                           fa.bottom() - ga.bottom());
    }
    if (occupati.empty()) return;
    // A window's pos() is its frame's corner, so the size grown by the borrowed margins gives the
    // frame rectangle whose corner move() takes back.
    const QRect centrato(finestra->pos(), finestra->size().grownBy(cornice));
    QScreen* s = QGuiApplication::screenAt(centrato.center());
    if (!s) s = finestra->screen();
    const QRect schermo = s ? s->availableGeometry() : QRect();
    finestra->move(RettangoloAccanto(centrato.size(), centrato, occupati, schermo).topLeft());
}

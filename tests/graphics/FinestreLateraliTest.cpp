// Where the side windows of the graphics window open: centred on it, beside
// the side windows already open rather than over them.
#include <gtest/gtest.h>

#include "graphics/FinestreLaterali.h"

TEST(FinestreLaterali, CentredWhenFreeElseBesideTheOpenWindowsInsideTheScreen) {
    const QRect schermo(0, 0, 1600, 1000);
    const QRect grafica(100, 100, 1200, 800);  // centre (699, 499)
    const QSize lettura(213, 169), elenco(340, 385);
    // Builds an expected centred rectangle the same way: a rectangle of the frame's size moved
    // onto the graphics window's centre.
    auto centrato = [](QSize s, QRect b) {
        QRect r(QPoint(0, 0), s);
        r.moveCenter(b.center());
        return r;
    };
    // The list window as it opens when nothing else is open, used as an occupied rectangle in two
    // cases.
    const QRect elencoCentrato = centrato(elenco, grafica);
    // In the expected rectangles, right()+9 and left-9-212 leave a gap of 8 pixels, since
    // QRect::right() is left+width-1: a 213-wide frame left of an occupied edge at 600 spans 379
    // to 591. Below, 608 is the occupied bottom 599 plus 9.
    const struct {
        const char* caso;
        QSize frame;
        std::vector<QRect> occupati;
        QRect schermo;
        QRect atteso;
    } casi[] = {
        {"nothing open", lettura, {}, schermo, centrato(lettura, grafica)},
        {"an open window elsewhere", lettura, {QRect(0, 0, 50, 50)}, schermo, centrato(lettura, grafica)},
        {"over the list: to its right", lettura, {elencoCentrato}, schermo,
         QRect(QPoint(elencoCentrato.right() + 9, centrato(lettura, grafica).top()), lettura)},
        {"right off the screen: left", lettura, {QRect(600, 300, 300, 400)}, QRect(0, 0, 1100, 1000),
         QRect(QPoint(600 - 9 - 212, centrato(lettura, grafica).top()), lettura)},
        {"no room on either side: below", QSize(600, 100), {QRect(500, 300, 400, 300)}, QRect(0, 0, 1200, 1000),
         QRect(QPoint(centrato(QSize(600, 100), grafica).left(), 608), QSize(600, 100))},
        {"two open: clear of both", lettura, {elencoCentrato, QRect(elencoCentrato.right() + 9, 300, 300, 400)},
         schermo, QRect(QPoint(elencoCentrato.left() - 9 - 212, centrato(lettura, grafica).top()), lettura)},
        // A screen too small for any side: the right brought onto it covers
        // 700 x 900 of the open window, the centre 900 x 900.
        {"no room anywhere: the side covering least", QSize(900, 900), {QRect(200, 50, 1200, 900)},
         QRect(0, 0, 1600, 1000), QRect(700, 50, 900, 900)},
        {"covering as much everywhere: centred", QSize(300, 300), {QRect(0, 0, 1600, 1000)}, QRect(0, 0, 1600, 1000),
         centrato(QSize(300, 300), grafica)},
    };
    for (const auto& k : casi) {
        // Each case passes the frame size, the graphics window, the windows already open and the
        // screen.
        const QRect r = RettangoloAccanto(k.frame, grafica, k.occupati, k.schermo);
        EXPECT_EQ(r, k.atteso) << k.caso << ": " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        // Whatever side is picked, the frame keeps its size and lies wholly inside the screen
        // rectangle of its case.
        EXPECT_EQ(r.size(), k.frame) << k.caso;
        EXPECT_TRUE(k.schermo.contains(r)) << k.caso;
    }
}

// The bands of the painted background.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/Background.h"

namespace {
int Distanza(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}
}  // namespace

TEST(Sfondo, FourBandsAcross203PixelsLeaveThreeColumnsToTheWindowColour) {
    GRADIENTE g{0x0000FF, 0xFF0000, 0, 4, 0};  // red to blue
    const QRect client(0, 0, 203, 40);
    const std::vector<QRect> bande = AggiornaSfondo(client, g);
    ASSERT_EQ(bande.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bande[i], QRect(50 * i, 0, 50, 40));

    QImage img(203, 40, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    DisegnaSfondo(p, client, g, 0x00FF00);
    p.end();
    const QColor rosso(255, 0, 0), blu(0, 0, 255), verde(0, 255, 0);
    for (int x = 200; x < 203; ++x) EXPECT_EQ(img.pixelColor(x, 20), verde) << x;
    // Even bands run from the start colour, odd bands from the end colour.
    for (int i = 0; i < 4; ++i) {
        const QColor primo = img.pixelColor(50 * i, 20), ultimo = img.pixelColor(50 * i + 49, 20);
        EXPECT_LT(Distanza(primo, i % 2 ? blu : rosso), 12) << i;
        EXPECT_LT(Distanza(ultimo, i % 2 ? rosso : blu), 12) << i;
    }
}

TEST(Sfondo, StackedBandsAndOtherDirections) {
    GRADIENTE g{0x0000FF, 0xFF0000, 1, 3, 0};
    const std::vector<QRect> bande = AggiornaSfondo(QRect(0, 0, 80, 100), g);
    ASSERT_EQ(bande.size(), 3u);
    EXPECT_EQ(bande[2], QRect(0, 66, 80, 33));  // the last pixel row stays outside
    g.direzione = 2;
    EXPECT_TRUE(AggiornaSfondo(QRect(0, 0, 80, 100), g).empty());
    // The default: one band across, from the window blue to white.
    QImage img(120, 10, QImage::Format_RGB32);
    QPainter p(&img);
    DisegnaSfondo(p, img.rect(), GRADIENTE{}, ColoreFinestraDefault);
    p.end();
    EXPECT_LT(Distanza(img.pixelColor(0, 5), QColor(0x80, 0x80, 0xFF)), 6);
    EXPECT_LT(Distanza(img.pixelColor(119, 5), QColor(255, 255, 255)), 6);
}

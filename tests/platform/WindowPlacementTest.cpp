// Where windows open: the arithmetic of a frame centred on its parent and
// kept on the screen, then real windows offscreen: a window with a parent
// opens centred on it, one the program placed keeps its place, and the
// window placed over an area covers it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include "platform/WindowPlacement.h"

namespace {

TEST(PosizionamentoFinestre, FrameCentredOnItsParentAndKeptOnTheScreen) {
    const QRect schermo(0, 0, 1600, 1000);
    struct Caso {
        const char* nome;
        QSize frame;
        QRect genitore;
        QRect atteso;
    };
    const Caso casi[] = {
        {"inside", {400, 300}, {200, 100, 1000, 700}, {500, 300, 400, 300}},
        {"parent at the bottom-right corner", {400, 300}, {1300, 800, 300, 200}, {1200, 700, 400, 300}},
        {"parent at the top-left corner", {400, 300}, {0, 0, 200, 100}, {0, 0, 400, 300}},
        {"taller than its parent near the top", {600, 900}, {0, 20, 800, 500}, {100, 0, 600, 900}},
        {"larger than the screen: the top-left corner shows", {2000, 1200}, {200, 100, 1000, 700}, {0, 0, 2000, 1200}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(RettangoloCentrato(c.frame, c.genitore, schermo), c.atteso);
    }
    // A screen that does not start at the origin (a second monitor).
    EXPECT_EQ(RettangoloCentrato({400, 300}, {1600, 0, 200, 200}, {1600, 0, 1280, 1024}), QRect(1600, 0, 400, 300));
}

TEST(PosizionamentoFinestre, WindowsOpenCentredOnTheirParentUnlessPlaced) {
    InstallaPosizionamentoFinestre();
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget genitore;
    genitore.setGeometry(schermo.left() + 40, schermo.top() + 30, schermo.width() / 2, schermo.height() / 2);
    genitore.show();
    QApplication::processEvents();
    const QPoint centro = genitore.frameGeometry().center();

    for (Qt::WindowType tipo : {Qt::Window, Qt::Tool}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        auto* w = new QWidget(&genitore, tipo);
        w->resize(120, 80);
        w->show();
        QApplication::processEvents();
        EXPECT_LE((w->frameGeometry().center() - centro).manhattanLength(), 2);
        // Shown again after the user moved it: it stays.
        w->hide();
        w->move(schermo.topLeft() + QPoint(5, 5));
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(w->pos(), schermo.topLeft() + QPoint(5, 5));
        delete w;
    }
    // Placed by the program before it shows: its place.
    auto* posta = new QWidget(&genitore, Qt::Window);
    posta->resize(120, 80);
    posta->move(schermo.topLeft() + QPoint(7, 9));
    posta->show();
    QApplication::processEvents();
    EXPECT_EQ(posta->pos(), schermo.topLeft() + QPoint(7, 9));
    delete posta;
    // Taller than the screen: its top stays on it.
    auto* alta = new QWidget(&genitore, Qt::Window);
    alta->resize(100, schermo.height() + 200);
    alta->show();
    QApplication::processEvents();
    EXPECT_GE(alta->frameGeometry().top(), schermo.top());
    EXPECT_GE(alta->frameGeometry().left(), schermo.left());
    delete alta;
}

// A dialog of a child window of the main window's area (the graphics
// window) opens centred on that child window, not on the main window,
// wherever the child window is.
TEST(PosizionamentoFinestre, DialogsOfAChildWindowOfTheAreaOpenCentredOnIt) {
    InstallaPosizionamentoFinestre();
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget principale;
    principale.setGeometry(schermo.left(), schermo.top(), 780, 580);
    auto* area = new QMdiArea(&principale);
    area->setGeometry(0, 0, 780, 580);
    auto* figlio = new QWidget;
    QMdiSubWindow* sub = area->addSubWindow(figlio);
    principale.show();
    sub->setGeometry(10, 10, 300, 200);
    sub->show();
    QApplication::processEvents();
    for (QPoint posto : {QPoint(10, 10), QPoint(440, 340)}) {
        sub->move(posto);
        QApplication::processEvents();
        QDialog d(figlio);
        d.resize(160, 100);
        d.show();
        QApplication::processEvents();
        const QRect suSchermo(sub->mapToGlobal(QPoint(0, 0)), sub->size());
        EXPECT_LE((d.frameGeometry().center() - suSchermo.center()).manhattanLength(), 2)
            << posto.x() << "," << posto.y();
    }
    // A dialog of the main window itself: Qt's own centring, on it.
    QDialog principaleD(&principale);
    principaleD.resize(160, 100);
    principaleD.show();
    QApplication::processEvents();
    EXPECT_LE((principaleD.frameGeometry().center() - principale.frameGeometry().center()).manhattanLength(), 2);
}

// A window is placed once, as it first appears: a dialog the user moved
// keeps the user's place when it comes back from minimised (a show the
// window system sends) and when the program hides it and shows it again,
// also after the window it belongs to moved.
TEST(PosizionamentoFinestre, ADialogKeepsTheUsersPlaceOnceItAppeared) {
    InstallaPosizionamentoFinestre();
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget principale;
    principale.setGeometry(schermo.left() + 200, schermo.top() + 150, 700, 500);
    principale.show();
    QApplication::processEvents();
    struct Caso {
        const char* nome;
        QPoint dellUtente;  // where the user left it
        bool minimizzata;   // minimised and restored, else hidden and shown again
    };
    const Caso casi[] = {
        {"restored from minimised, at the top left", schermo.topLeft() + QPoint(100, 150), true},
        {"shown again, at the top left", schermo.topLeft() + QPoint(100, 150), false},
        {"restored from minimised, at the bottom right", schermo.bottomRight() - QPoint(340, 180), true},
        {"shown again, at the bottom right", schermo.bottomRight() - QPoint(340, 180), false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QDialog d(&principale);
        d.resize(320, 160);
        d.show();
        QApplication::processEvents();
        ASSERT_LE((d.frameGeometry().center() - principale.frameGeometry().center()).manhattanLength(), 2);
        d.move(c.dellUtente);
        QApplication::processEvents();
        if (c.minimizzata) {
            d.setWindowState(Qt::WindowMinimized);
            QApplication::processEvents();
            d.setWindowState(Qt::WindowNoState);
        } else {
            d.hide();
            principale.move(principale.pos() + QPoint(40, 30));
            QApplication::processEvents();
            d.show();
        }
        QApplication::processEvents();
        EXPECT_EQ(d.pos(), c.dellUtente);
    }
}

}  // namespace

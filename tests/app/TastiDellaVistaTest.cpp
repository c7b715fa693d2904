// Which windows take the keyboard: a window the user opens with a command
// takes it; the windows that open as the mouse works in the graphics window
// (the prompt, the stress read-out) leave it with the view, whose arrows,
// Home and keypad + and - keep panning and zooming.
#include <QTest>
#include <QToolButton>
#include <functional>

#include "ProgettoConRisultati.h"
#include "controls/MessageWindows.h"
#include "drawings/FrmPuntiTensione.h"
#include "drawings/FrmVisValue.h"
#include "graphics/CombinationDetails.h"
#include "platform/ActiveWindow.h"
#include "support/qt/WindowManagerFocus.h"

namespace {

class TastiDellaVista : public ProgettoConRisultati {
protected:
    // Runs after the base setup, so the project and windows it creates exist before new windows
    // start taking the focus.
    void SetUp() override {
        ProgettoConRisultati::SetUp();
        // As at the program's start: a window shown takes the focus, unless
        // it asks not to.
        InstallaFuocoNuoveFinestre();
    }
    FuocoComeUnGestore gestore_;
    // The user back in the graphics window.
    void NellaVista(TfrmGrafica* g) {
        main_->activateWindow();
        g->setFocus();
        Attendi([&] { return QApplication::activeWindow() == main_.get(); }, 1000);
        ASSERT_EQ(QApplication::activeWindow(), main_.get());
    }
    // The key goes where the keyboard is.
    static void Tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k, m);
        QApplication::processEvents();
    }
};

TEST_F(TastiDellaVista, CommandsTakeTheKeyboardTheMouseInTheViewDoesNot) {
    TfrmGrafica* g = Grafica();
    ASSERT_NE(g, nullptr);
    const struct {
        const char* finestra;
        std::function<void()> apri;
        std::function<QWidget*()> aperta;
        bool prendeTastiera;
    } casi[] = {
        {"the prompt of \"Tensioni verticali\"", [&] { g->sbTensVert->click(); }, [] { return frmMsg; }, false},
        {"the stress read-out (a click in the section)",
         [&] {
             SezioneTensioniY(g);
             QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
         },
         [] { return FinestraVisValue(); }, false},
        {"the read-out followed by the mouse",
         [&] { QTest::mouseMove(g, QPoint(60, 80)); }, [] { return FinestraVisValue(); }, false},
        {"\"Elenco valori\"", [&] { g->sbTensTabella->click(); }, [] { return FinestraPuntiTensione(); }, true},
        {"\"Dettagli combinazione\" (the combination panel)", [&] { QTest::mouseClick(g->PC, Qt::LeftButton); },
         [] { return frmDettagliCombinazione; }, true},
    };
    // Each case starts from the view holding the keyboard, so the result depends only on the
    // window that the case opens.
    for (const auto& k : casi) {
        SCOPED_TRACE(k.finestra);
        NellaVista(g);
        k.apri();
        // The window may be created only after the action returns, so both its existence and its
        // visibility are polled.
        Attendi([&] { return k.aperta() && k.aperta()->isVisible(); }, 1000);
        QWidget* w = k.aperta();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        // A moment for an activation on its way.
        QTest::qWait(50);
        // Command windows must become the active window; windows opened by mouse work must leave
        // the main window active and the focus on the view itself.
        if (k.prendeTastiera) {
            EXPECT_EQ(QApplication::activeWindow(), w);
        } else {
            // On failure this prints the class name and title of whatever window took the
            // activation, or "none".
            EXPECT_EQ(QApplication::activeWindow(), main_.get()) << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none") << " " << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "");
            EXPECT_EQ(QApplication::focusWidget(), g);
        }
    }
}

TEST_F(TastiDellaVista, AfterTheReadOutOpensTheKeysStillPanAndZoomTheView) {
    TfrmGrafica* g = Grafica();
    ASSERT_NE(g, nullptr);
    NellaVista(g);
    SezioneTensioniY(g);
    QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QTest::qWait(50);
    ASSERT_NE(FinestraVisValue(), nullptr);
    ASSERT_TRUE(FinestraVisValue()->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), g);

    // A fixed model point whose device position is used to detect panning and zooming.
    const TPoint punto{500, -200};
    // The device position before any key is pressed; Home must bring the point back exactly here.
    const TPoint adattato = g->Dispositivo(punto);
    auto dove = [&] { return g->Dispositivo(punto); };
    const struct {
        const char* tasto;
        Qt::Key k;
        Qt::KeyboardModifiers m;
        std::function<bool(TPoint prima, TPoint dopo)> atteso;
    } casi[] = {
        {"Left", Qt::Key_Left, Qt::NoModifier, [](TPoint a, TPoint b) { return b.x != a.x && b.y == a.y; }},
        {"Up", Qt::Key_Up, Qt::NoModifier, [](TPoint a, TPoint b) { return b.y != a.y && b.x == a.x; }},
        {"Home", Qt::Key_Home, Qt::NoModifier,
         [&](TPoint, TPoint b) { return b.x == adattato.x && b.y == adattato.y; }},
        {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, [](TPoint a, TPoint b) { return b.x != a.x || b.y != a.y; }},
        {"keypad -", Qt::Key_Minus, Qt::KeypadModifier, [](TPoint a, TPoint b) { return b.x != a.x || b.y != a.y; }},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.tasto);
        const TPoint prima = dove();
        Tasto(k.k, k.m);
        const TPoint dopo = dove();
        EXPECT_TRUE(k.atteso(prima, dopo)) << prima.x << "," << prima.y << " -> " << dopo.x << "," << dopo.y;
        // The read-out window must not take the focus away after any key.
        EXPECT_EQ(QApplication::focusWidget(), g);
    }
}

}  // namespace

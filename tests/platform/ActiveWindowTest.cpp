#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/ActiveWindow.h"

TEST(ActiveWindowTest, OwnerFollowsTheWindowTheUserWorksIn) {
    QWidget main;
    main.show();
    // No dialog running: the window named, or its control's window.
    auto* campo = new QLineEdit(&main);
    EXPECT_EQ(FinestraProprietaria(campo), &main);
    EXPECT_EQ(FinestraProprietaria(&main), &main);

    QDialog dialog(&main);
    QWidget* senzaNome = nullptr;
    QWidget* conPrincipale = nullptr;
    QWidget* conFinestraDelDialogo = nullptr;
    QTimer::singleShot(0, &dialog, [&] {
        // A modeless window opened by the dialog keeps answering.
        QWidget tabella(&dialog, Qt::Tool);
        tabella.show();
        senzaNome = FinestraProprietaria(nullptr);
        conPrincipale = FinestraProprietaria(&main);  // blocked behind the dialog
        conFinestraDelDialogo = FinestraProprietaria(&tabella);
        EXPECT_EQ(conFinestraDelDialogo, &tabella);
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(senzaNome, &dialog);
    EXPECT_EQ(conPrincipale, &dialog);
}

namespace {
// Offscreen, activation arrives through the event queue.
bool Attiva(const QWidget* w) {
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 1000);
}
}  // namespace

// A command that shows an open window again brings it back from minimised,
// with the window it belongs to and the windows minimised with it.
TEST(ActiveWindowTest, BringingForwardRestoresRaisesAndActivates) {
    struct Caso {
        const char* nome;
        bool ingrandita;        // maximised before it was minimised
        bool proprietarioGiu;   // the window it belongs to minimised too
        bool figliaGiu;         // a window of its own minimised with it
        bool minimizzata;
    };
    const Caso casi[] = {
        {"aperta e coperta", false, false, false, false},
        {"minimizzata", false, false, false, true},
        {"ingrandita, poi minimizzata", true, false, false, true},
        {"minimizzata con il proprietario e la sua finestra", false, true, true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget principale;
        principale.show();
        QWidget finestra(&principale, Qt::Window | Qt::WindowStaysOnTopHint);
        QWidget figlia(&finestra, Qt::Tool);
        finestra.show();
        figlia.show();
        if (c.ingrandita) finestra.showMaximized();
        QWidget altra;
        altra.show();
        altra.activateWindow();
        ASSERT_TRUE(Attiva(&altra));
        if (c.minimizzata) finestra.setWindowState(finestra.windowState() | Qt::WindowMinimized);
        if (c.proprietarioGiu) principale.showMinimized();
        if (c.figliaGiu) figlia.showMinimized();

        PortaAvanti(&finestra);
        EXPECT_FALSE(finestra.isMinimized());
        EXPECT_TRUE(finestra.isVisible());
        EXPECT_EQ(finestra.isMaximized(), c.ingrandita);
        EXPECT_FALSE(principale.isMinimized());
        EXPECT_FALSE(figlia.isMinimized());
        EXPECT_TRUE(Attiva(&finestra));
    }
}

// A box raised while the window it belongs to is disabled (as a long
// computation leaves the program's windows) and a window kept on top is
// open: the box stays above every window, answers and has the focus.
TEST(ActiveWindowTest, ABoxGoesAboveEveryWindowAndAnswers) {
    QWidget principale;
    principale.show();
    QWidget sempreSopra(&principale, Qt::Window | Qt::WindowStaysOnTopHint);
    sempreSopra.show();
    QDialog box(&sempreSopra);
    principale.setEnabled(false);
    ASSERT_FALSE(box.isEnabled());
    SopraOgniFinestra(&box);
    bool sopra = false, abilitata = false, attiva = false, delProgramma = false;
    QTimer::singleShot(0, &box, [&] {
        sopra = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // Not tied to one window: a click that raises the window it blocks
        // does not bury it.
        delProgramma = box.windowHandle() && !box.windowHandle()->transientParent();
        abilitata = box.isEnabled();
        attiva = Attiva(&box);
        box.accept();
    });
    box.exec();
    EXPECT_TRUE(sopra);
    EXPECT_TRUE(abilitata);
    EXPECT_TRUE(attiva);
    EXPECT_TRUE(delProgramma);
    EXPECT_EQ(box.parentWidget(), &sempreSopra);  // still centred on it, modal to it
}

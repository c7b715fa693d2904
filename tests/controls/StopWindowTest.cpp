/*
 * These tests drive the stop window through free functions that share the global frmInterrompi and
 * a stop flag: ShowInterrompi opens or reuses it, PollInterrompi reads the flag, and
 * CloseInterrompi frees it and clears the pointer. QtStopSink calls the same window through its
 * own methods. The message windows register themselves in frmMessaggi and frmMsg and clear them
 * when destroyed. Each test closes what it opens, because the globals outlive the test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "controls/MessageWindows.h"
#include "controls/StopWindow.h"
#include "platform/WindowTitles.h"

TEST(StopWindow, StopButtonStopsTheNextPoll) {
    ShowInterrompi(1, "Ricalcolo palo");
    ASSERT_NE(frmInterrompi, nullptr);
    EXPECT_EQ(frmInterrompi->windowTitle(), "Ricalcolo palo");
    // Opened without the two extra arguments of the next test, the window keeps its pause button
    // hidden.
    EXPECT_FALSE(frmInterrompi->Button1->isVisibleTo(frmInterrompi));  // no pause button
    EXPECT_EQ(PollInterrompi(), 0);
    // A click on stop sets the flag that the next poll returns as 1, and retitles the window.
    frmInterrompi->BitBtn1->click();
    EXPECT_EQ(frmInterrompi->windowTitle(), "Interruzione in corso ....");
    EXPECT_EQ(PollInterrompi(), 1);
    CloseInterrompi();
    EXPECT_EQ(frmInterrompi, nullptr);
    // The flag outlives the window until the next run.
    EXPECT_EQ(PollInterrompi(), 1);
    // With no window open, SetInterrompiCaption and a second CloseInterrompi are both expected to
    // do nothing.
    SetInterrompiCaption("niente");  // closed: nothing
    CloseInterrompi();
    // A new run clears the flag left by the previous one, so the poll returns 0 again.
    ShowInterrompi(1);
    EXPECT_EQ(PollInterrompi(), 0);
    CloseInterrompi();
}

TEST(StopWindow, PauseIsHandedBackOnceAndEnglishCaptions) {
    ShowInterrompi(0, "", 1, 1);
    ASSERT_NE(frmInterrompi, nullptr);
    EXPECT_EQ(frmInterrompi->windowTitle(), "Analysis in progress");
    EXPECT_EQ(frmInterrompi->BitBtn1->text(), "STOP");
    EXPECT_FALSE(frmInterrompi->BitBtn1->isEnabled());
    // A pause click is reported once: the first poll sets pause to 1, the next sets it to 0.
    frmInterrompi->Button1->click();
    int pause = -1;
    PollInterrompi(&pause);
    EXPECT_EQ(pause, 1);
    PollInterrompi(&pause);
    EXPECT_EQ(pause, 0);
    // Reused: language kept, stop enabled again.
    TfrmInterrompi* first = frmInterrompi;
    // Showing while a window is open reuses the same object, enables stop again and keeps the
    // English captions.
    ShowInterrompi(1, "Verifiche Palo");
    EXPECT_EQ(frmInterrompi, first);
    EXPECT_TRUE(frmInterrompi->BitBtn1->isEnabled());
    frmInterrompi->BitBtn1->click();
    EXPECT_EQ(frmInterrompi->windowTitle(), "Stopping in progress ....");
    CloseInterrompi();
}

TEST(StopWindow, OtherWindowsAreDisabledWhileItRuns) {
    QWidget main;
    main.show();
    ShowInterrompi(1, "Diagrammi Palo");
    // While the stop window is shown the other window is disabled; CloseInterrompi enables it
    // again.
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(frmInterrompi->isEnabled());
    EXPECT_TRUE(frmInterrompi->BitBtn1->isEnabled());
    CloseInterrompi();
    EXPECT_TRUE(main.isEnabled());

    // Closed by the user: freed, pointer cleared, windows enabled again.
    ShowInterrompi(1);
    EXPECT_FALSE(main.isEnabled());
    // When the user closes the window, the pointer is cleared and the other windows are enabled at
    // once.
    frmInterrompi->close();
    EXPECT_EQ(frmInterrompi, nullptr);
    EXPECT_TRUE(main.isEnabled());
    // Pending deferred deletions are run so that the closed window is really gone before the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// It opens centred on the window the user works in and belongs to it on the
// screen (stays above it), without being its child: the windows it disables
// must not take it with them.
TEST(StopWindow, OpensCentredOnTheActiveWindow) {
    QWidget main;
    main.setGeometry(120, 90, 560, 380);
    main.show();
    main.activateWindow();
    QApplication::processEvents();
    // Centring is measured against the active window, so the test stops if the main window did not
    // become active.
    ASSERT_EQ(QApplication::activeWindow(), &main);
    const QString caption = "Calcolo Griglia Principale Bulbo 564564";
    ShowInterrompi(1, caption.toStdString());
    ASSERT_NE(frmInterrompi, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(frmInterrompi->parentWidget(), nullptr);
    // The width must fit the long caption; centring is checked afterwards, at that final width,
    // within 2 pixels of Manhattan distance.
    EXPECT_GE(frmInterrompi->width(), LarghezzaPerTitolo(caption));  // centred at its final width
    EXPECT_LE((frmInterrompi->frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
    ASSERT_NE(frmInterrompi->windowHandle(), nullptr);
    // A transient parent keeps the window above main without making it a child widget.
    EXPECT_EQ(frmInterrompi->windowHandle()->transientParent(), main.windowHandle());
    EXPECT_TRUE(frmInterrompi->BitBtn1->isEnabled());
    CloseInterrompi();
}

TEST(StopWindow, SinkDrivesTheWindow) {
    QtStopSink sink;
    sink.Show("Bulbo");
    ASSERT_NE(frmInterrompi, nullptr);
    EXPECT_EQ(frmInterrompi->windowTitle(), "Bulbo");
    sink.SetCaption("1 / 10");
    EXPECT_EQ(frmInterrompi->windowTitle(), "1 / 10");
    EXPECT_EQ(sink.Poll(), 0);
    frmInterrompi->BitBtn1->click();
    EXPECT_EQ(sink.Poll(), 1);
    sink.Close();
    EXPECT_EQ(frmInterrompi, nullptr);
}

TEST(MessageWindows, FindingsShowModallyOneLineEach) {
    QWidget main;
    main.show();
    QString titolo, testo;
    // A zero-delay timer runs inside the modal loop of MostraFinestraMessaggi. It reads the title
    // and text, then clicks Button1 to close the window; without it the call would not return.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<TfrmMessaggi*>(QApplication::activeModalWidget());
        if (!w) return;
        titolo = w->windowTitle();
        testo = w->Memo1->toPlainText();
        w->Button1->click();
    });
    main.activateWindow();
    MostraFinestraMessaggi("Check palo", {"Le armature:", " ", "- diametro delle staffe inferiore a 8 mm"});
    EXPECT_EQ(titolo, "Check palo");
    // Each line becomes one line of the memo, joined by newlines, and the single-space line is
    // kept.
    EXPECT_EQ(testo, "Le armature:\n \n- diametro delle staffe inferiore a 8 mm");
    EXPECT_EQ(frmMessaggi, nullptr);  // freed when closed
}

TEST(MessageWindows, FindingsAndHint) {
    AddMessaggio("nessuna finestra");  // closed: nothing
    const int pos[2] = {100, 50};
    {
        // The window built on the stack registers itself as frmMessaggi. With pos {100, 50} it is
        // expected at x 100 and y 150, with height 200.
        TfrmMessaggi w(nullptr, pos, "Check palo");
        ASSERT_EQ(frmMessaggi, &w);
        EXPECT_EQ(w.height(), 200);
        EXPECT_EQ(w.x(), 100);
        EXPECT_EQ(w.y(), 150);
        EXPECT_EQ(w.windowTitle(), "Check palo");
        AddMessaggio("Nodo 1: armatura insufficiente");
        AddMessaggio("Nodo 2: ok");
        EXPECT_EQ(w.Memo1->toPlainText(), "Nodo 1: armatura insufficiente\nNodo 2: ok");
        EXPECT_TRUE(w.Memo1->isReadOnly());
    }
    // Its destruction clears frmMessaggi, so later AddMessaggio calls do nothing.
    EXPECT_EQ(frmMessaggi, nullptr);
    AddMessaggio("di nuovo nulla");

    auto* hint = new TfrmMsg(nullptr, "Selezionare il palo");
    EXPECT_EQ(frmMsg, hint);
    // The hint text is padded with two spaces on each side.
    EXPECT_EQ(hint->Label1->text(), "  Selezionare il palo  ");
    hint->show();
    hint->close();
    // Only after the deferred deletion runs is frmMsg expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmMsg, nullptr);
}

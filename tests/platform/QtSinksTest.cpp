#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/ActiveWindow.h"
#include "platform/QtSinks.h"

namespace {
// Presses the button with the given text on the modal box once it is up.
void PressLater(const QString& text, QString* seenText, QString* seenTitle) {
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        *seenText = box->text();
        *seenTitle = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == text) b->click();
    });
}
} // namespace

TEST(QtSinksTest, MessageBoxGivesTheWindowsAnswers) {
    QtMessageSink sink;
    QString text, title;
    PressLater("No", &text, &title);
    EXPECT_EQ(sink.MessageBox("Salvare il progetto?", MB_YESNOCANCEL, "Zorq"), IDNO);
    EXPECT_EQ(text, "Salvare il progetto?");
    EXPECT_EQ(title, "Zorq");
    PressLater("Sì", &text, &title);
    EXPECT_EQ(sink.MessageBox("Continuare?", MB_YESNO, ""), IDYES);
    EXPECT_EQ(title, QApplication::applicationName());
    PressLater("Annulla", &text, &title);
    EXPECT_EQ(sink.MessageBox("Uscire?", MB_YESNOCANCEL, ""), IDCANCEL);
}

// Return on the box answers its default button: the first one, or the
// second one for a question whose first answer throws something away.
TEST(QtSinksTest, ReturnAnswersTheDefaultButton) {
    struct Caso {
        int flags;
        int atteso;
        const char* predefinito;
    };
    const Caso casi[] = {
        {MB_YESNO | MB_ICONQUESTION, IDYES, "Sì"},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO, "No"},
        {MB_YESNOCANCEL, IDYES, "Sì"},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO, "No"},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL, "Cancel"},
        {MB_OK, IDOK, "OK"},
    };
    QtMessageSink sink;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.flags);
        QString predefinito;
        QTimer::singleShot(0, [&predefinito] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (box->defaultButton()) predefinito = box->defaultButton()->text().remove('&');
            QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &invio);
        });
        EXPECT_EQ(sink.MessageBox("Eliminare?", c.flags, ""), c.atteso);
        EXPECT_EQ(predefinito.toStdString(), c.predefinito);
    }
}

TEST(QtSinksTest, ProgressMovesBarAndLabelAndIsSilentWithoutControls) {
    QtProgressSink sink;
    sink.ShowAt(10, 3); // no controls: nothing happens
    QProgressBar bar;
    QLabel label;
    sink.SetControls(&bar, &label);
    sink.ShowAt(20, 0);
    EXPECT_EQ(bar.maximum(), 20);
    sink.StepTo(4, 0, false);
    EXPECT_EQ(bar.value(), 4);
    EXPECT_EQ(label.text(), "Elaborazione 5");
    sink.StepTo(5, 30, true);
    EXPECT_EQ(bar.maximum(), 30);
    EXPECT_EQ(label.text(), "Elaboration 6");
    sink.Hide();
    EXPECT_TRUE(label.text().isEmpty());
    EXPECT_FALSE(bar.isVisible());
}

// The box stays above the window it belongs to (a window kept on top
// included), tied to it and in no layer above other programs, and answers
// when that window is disabled; should that window go away while the box
// runs, the answer is the one of a closed box.
TEST(QtSinksTest, TheBoxIsAboveItsWindowAndSurvivesIt) {
    QtMessageSink sink;
    auto* sempreSopra = new QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    sempreSopra->show();
    sempreSopra->setEnabled(false);
    ProprietarioMessaggi scope(sempreSopra);
    bool sopra = true, legata = false, abilitata = false, figlia = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        sopra = box->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        legata = box->windowHandle()->transientParent() == sempreSopra->windowHandle();
        abilitata = box->isEnabled();
        figlia = box->parentWidget() == sempreSopra;
        delete sempreSopra;
    });
    EXPECT_EQ(sink.MessageBox("Azzerare l'analisi?", MB_YESNO, ""), IDNO);
    EXPECT_FALSE(sopra);
    EXPECT_TRUE(legata);
    EXPECT_TRUE(abilitata);
    EXPECT_TRUE(figlia);
}

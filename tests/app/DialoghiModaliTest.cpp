// The modal dialogs of the commands over the windows kept on top: whichever
// of those windows is open and being worked in, the dialog a command opens
// is tied to the window it was opened over, in no layer above other programs,
// and takes the focus; answered, the keyboard goes back to the window it was
// opened over. The window kept on top is kept on top of its own program only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <memory>

#include "AppFixture.h"
#include "MainWindowStart.h"
#include "app/MainWindow.h"
#include "app/ProjectWindows.h"
#include "main/Registrazioni.h"
#include "model/Project.h"
#include "platform/ActiveWindow.h"
#include "support/FakeSinks.h"
#include "support/ResultProjects.h"

namespace {

// What a modal window showed of its place while it ran.
struct Visto {
    QString titolo;
    bool sopra = true;           // in the window system's layer above every program
    QWindow* legataA = nullptr;  // the one window it is kept above, if any
    QPointer<QWidget> sotto;     // the window of its parent
    bool attiva = false;
    bool fuocoDentro = false;
};

// While it lives, looks at every modal window that opens and then closes it
// as its close box would (a command that goes on opens the next one).
class GuardaModali {
public:
    GuardaModali() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Guarda(); });
        timer_.start();
    }
    std::vector<Visto> visti;

private:
    void Guarda() {
        QWidget* m = QApplication::activeModalWidget();
        if (occupato_ || !m) return;
        occupato_ = true;
        if (!m->property("zorqVisto").toBool()) {
            m->setProperty("zorqVisto", true);
            Visto v;
            v.titolo = m->windowTitle();
            v.attiva = QTest::qWaitFor([m] { return QApplication::activeWindow() == m; }, 1000);
            v.sopra = m->windowHandle() && m->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
            v.legataA = m->windowHandle() ? m->windowHandle()->transientParent() : nullptr;
            v.sotto = m->parentWidget() ? m->parentWidget()->window() : nullptr;
            QWidget* fuoco = QApplication::focusWidget();
            v.fuocoDentro = fuoco && fuoco->window() == m;
            visti.push_back(v);
        }
        QPointer<QWidget> guardia = m;
        m->close();
        if (guardia && QApplication::activeModalWidget() == guardia)
            if (auto* d = qobject_cast<QDialog*>(guardia.data())) d->reject();
        occupato_ = false;
    }
    QTimer timer_;
    bool occupato_ = false;
};

class DialoghiModali : public ::testing::Test {
protected:
    void SetUp() override {
        InstallaModaliSopraOgniFinestra();
        main_ = FinestraPrincipaleNuova();
        ASSERT_TRUE(MostraEScegli(*main_, [](TfrmNuovo* d) { d->btCrea->click(); }));
        // A project with results, opened as the user opens one.
        auto fixture = ProgettoFondazioniRisultati(FondazioniTipo());
        ASSERT_TRUE(SalvaERileggi(*fixture, env.dir.Path().string()));
        ASSERT_TRUE(main_->ApriLavoro((env.dir.Path() / "prova.zrq").string()));
        QApplication::processEvents();
    }
    void TearDown() override {
        if (main_) main_->close();
        main_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgettoCorrente() = Progetto();
        ResetProgetto(ProgettoCorrente(), MODO_SUPERFICIALI, 1);
    }
    // The visible window of the program whose caption starts so.
    static QWidget* Finestra(const QString& titolo) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle().startsWith(titolo)) return w;
        return nullptr;
    }
    AmbienteApp env{"dialoghi_modali"};
    ScriptedMessageSink sink;
    std::unique_ptr<TfrmMain> main_;
};

}  // namespace

TEST_F(DialoghiModali, EveryCommandsDialogIsTiedToTheWindowItWasOpenedOver) {
    struct Sopra {
        const char* comando;
        const char* titolo;
    };
    const Sopra sopra[] = {
        {"Risultati portanza fondazione superficiale", "Risultati portanza"},
        {"Risultati cedimenti fondazione superficiale", "Risultati cedimento"},
        {"Terreni", "Descrizione terreni"},
    };
    const char* modali[] = {"Opzioni fondazione superficiale",
                            "Falda",
                            "NORMATIVA",
                            "Unità di misura",
                            "Combinazioni di carico",
                            "Genera relazione",
                            "Apri",
                            "Salva con nome ..."};
    for (const Sopra& s : sopra) {
        main_->Esegui(s.comando);
        QWidget* finestra = nullptr;
        ASSERT_TRUE(Attendi([&] { return (finestra = Finestra(s.titolo)) != nullptr; })) << s.titolo;
        ASSERT_TRUE(finestra->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << s.titolo;
        EXPECT_FALSE(finestra->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint)) << s.titolo;
        for (const char* comando : modali) {
            SCOPED_TRACE(std::string(s.titolo) + ", " + comando);
            // The user was working in the window kept on top.
            finestra->activateWindow();
            ASSERT_TRUE(Attendi([&] { return QApplication::activeWindow() == finestra; }));
            GuardaModali guarda;
            main_->Esegui(comando);
            ASSERT_FALSE(guarda.visti.empty());
            const Visto& v = guarda.visti.front();
            SCOPED_TRACE(v.titolo.toStdString());
            EXPECT_FALSE(v.sopra);
            ASSERT_TRUE(v.sotto);
            EXPECT_EQ(v.legataA, v.sotto->windowHandle());
            EXPECT_TRUE(v.attiva);
            EXPECT_TRUE(v.fuocoDentro);
            // Answered: the keyboard goes back to the window the last one was
            // opened over.
            const Visto& ultimo = guarda.visti.back();
            if (ultimo.sotto && ultimo.sotto->isVisible()) {
                EXPECT_TRUE(Attendi([&] { return QApplication::activeWindow() == ultimo.sotto; }))
                    << ultimo.titolo.toStdString();
            }
            finestra = Finestra(s.titolo);  // a command may have opened the project anew
            if (!finestra) {
                main_->Esegui(s.comando);
                ASSERT_TRUE(Attendi([&] { return (finestra = Finestra(s.titolo)) != nullptr; }));
            }
        }
        finestra->close();
        QApplication::processEvents();
    }
}

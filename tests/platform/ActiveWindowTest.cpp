#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/ActiveWindow.h"
#include "platform/FileDialogs.h"
#include "platform/PrintDialogs.h"
#include "platform/QtSinks.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPrinter>
#include <functional>
#include <memory>
#include <vector>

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
// computation leaves the program's windows) and opened over a window kept on
// top: the box is tied to that window, in no layer above other programs,
// answers and has the focus.
TEST(ActiveWindowTest, ABoxOverAWindowKeptOnTopIsTiedToItAndAnswers) {
    QWidget principale;
    principale.show();
    QWidget sempreSopra(&principale, Qt::Window | Qt::WindowStaysOnTopHint);
    sempreSopra.show();
    QDialog box(&sempreSopra);
    principale.setEnabled(false);
    ASSERT_FALSE(box.isEnabled());
    SopraOgniFinestra(&box);
    bool sopra = true, abilitata = false, attiva = false;
    QWindow* legataA = nullptr;
    QTimer::singleShot(0, &box, [&] {
        sopra = box.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        legataA = box.windowHandle()->transientParent();
        abilitata = box.isEnabled();
        attiva = Attiva(&box);
        box.accept();
    });
    box.exec();
    EXPECT_FALSE(sopra);
    EXPECT_EQ(legataA, sempreSopra.windowHandle());
    EXPECT_TRUE(abilitata);
    EXPECT_TRUE(attiva);
    EXPECT_EQ(box.parentWidget(), &sempreSopra);  // still centred on it, modal to it
}

// The windows kept on top, of every kind, stay on top of their own program
// only: the window manager is not asked to keep them above every program,
// while the program still knows them as kept on top; each is tied to the
// window it belongs to. So again when shown anew, and when its flags are set
// anew (which makes its native window again).
TEST(ActiveWindowTest, AWindowKeptOnTopStaysAboveItsOwnProgramOnly) {
    InstallaModaliSopraOgniFinestra();
    QWidget principale;
    principale.show();
    struct Caso {
        const char* nome;
        Qt::WindowFlags tipo;
    };
    const Caso casi[] = {
        {"finestra", Qt::Window},
        {"finestra strumento", Qt::Tool},
        {"dialogo non modale", Qt::Dialog},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget finestra(&principale, c.tipo | Qt::WindowStaysOnTopHint);
        auto guarda = [&](const char* quando) {
            SCOPED_TRACE(quando);
            ASSERT_TRUE(finestra.windowHandle());
            EXPECT_TRUE(finestra.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            EXPECT_FALSE(finestra.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return finestra.windowHandle()->transientParent() == principale.windowHandle(); }, 1000));
        };
        finestra.show();
        guarda("mostrata");
        finestra.hide();
        finestra.show();
        guarda("mostrata di nuovo");
        finestra.setWindowFlags(c.tipo | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint);
        finestra.show();
        guarda("con i flag impostati di nuovo");
    }
}

namespace {
// What a modal window shows of its place while it runs.
struct Posto {
    bool aperta = false;
    bool sopra = true;           // in the window system's layer above every program
    QWindow* legataA = nullptr;  // the window it is kept above, if one
    QPointer<QWidget> sotto;     // the window of its parent
    bool attiva = false;
    bool fuocoDentro = false;
    QString titolo;
};

// Runs `apri` (which runs a modal window) and reads the place of the modal
// window that opens, then closes it as its close box would.
Posto ApriEGuarda(const std::function<void()>& apri, const QWidget* sotto = nullptr) {
    auto p = std::make_shared<Posto>();
    auto finito = std::make_shared<bool>(false);
    QTimer::singleShot(0, [p, finito, sotto] {
        if (*finito) return;
        (void)QTest::qWaitFor(
            [&] { return QApplication::activeModalWidget() && QApplication::activeModalWidget() != sotto; }, 2000);
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == sotto) return;
        p->aperta = true;
        p->titolo = m->windowTitle();
        p->sopra = m->windowHandle() && m->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        p->legataA = m->windowHandle() ? m->windowHandle()->transientParent() : nullptr;
        p->sotto = m->parentWidget() ? m->parentWidget()->window() : nullptr;
        p->attiva = Attiva(m);
        QWidget* fuoco = QApplication::focusWidget();
        p->fuocoDentro = fuoco && fuoco->window() == m;
        m->close();
    });
    apri();
    *finito = true;
    return *p;
}
}  // namespace

// Every modal window the program runs (its own dialogs, the questions, the
// file, colour, font and printer dialogs) is tied to the window it was
// opened over, a window kept on top or not, in no layer above other
// programs, and has the focus.
TEST(ActiveWindowTest, EveryModalWindowIsTiedToTheWindowItWasOpenedOver) {
    InstallaModaliSopraOgniFinestra();
    QWidget principale;
    principale.resize(800, 600);
    principale.show();
    QWidget finestraSopra(&principale, Qt::Window | Qt::WindowStaysOnTopHint);
    QWidget strumentoSopra(&principale, Qt::Tool | Qt::WindowStaysOnTopHint);
    struct Sopra {
        const char* nome;
        QWidget* finestra;
    };
    const Sopra sopra[] = {{"finestra sempre in primo piano", &finestraSopra},
                           {"finestra strumento sempre in primo piano", &strumentoSopra}};
    QtMessageSink domande(&principale);
    struct Modale {
        const char* nome;
        std::function<void(QWidget* proprietario)> apri;
    };
    const Modale modali[] = {
        {"dialogo del programma",
         [](QWidget* proprietario) {
             QDialog d(proprietario);
             d.setWindowTitle("Opzioni Analisi");
             auto* campo = new QLineEdit(&d);
             campo->setFocus();
             d.exec();
         }},
        {"domanda", [&](QWidget*) { domande.MessageBox("Azzerare l'analisi?", MB_YESNO, ""); }},
        {"Apri", [](QWidget* proprietario) { Dialoghi().ApriFile(proprietario, "Apri", "*.zrq"); }},
        {"Salva con nome",
         [](QWidget* proprietario) { Dialoghi().SalvaFile(proprietario, "Salva con nome", "*.zrq", "zrq", "prova"); }},
        {"Colore",
         [](QWidget* proprietario) {
             TColor c = 0;
             Dialoghi().ScegliColore(proprietario, c);
         }},
        {"Caratteri",
         [](QWidget* proprietario) {
             QzFont f;
             f.name = "Arial";
             Dialoghi().ScegliFont(proprietario, f);
         }},
        {"Impostazione pagina",
         [](QWidget* proprietario) {
             QPrinter stampante;
             DialoghiStampa().ImpostaStampante(proprietario, stampante);
         }},
    };
    for (const Sopra& s : sopra) {
        s.finestra->show();
        for (QWidget* proprietario : {&principale, s.finestra}) {
            for (const Modale& m : modali) {
                SCOPED_TRACE(std::string(s.nome) + ", " + m.nome +
                             (proprietario == &principale ? ", dalla finestra principale" : ", dalla finestra sopra"));
                // The user was working in the window kept on top.
                s.finestra->activateWindow();
                ASSERT_TRUE(Attiva(s.finestra));
                const Posto p = ApriEGuarda([&] { m.apri(proprietario); });
                ASSERT_TRUE(p.aperta);
                ASSERT_TRUE(p.sotto);
                EXPECT_FALSE(p.sopra);
                // A question belongs to the window the user works in.
                EXPECT_EQ(p.sotto, m.nome == std::string("domanda") ? s.finestra : proprietario);
                EXPECT_EQ(p.legataA, p.sotto->windowHandle());
                EXPECT_TRUE(p.attiva);
                EXPECT_TRUE(p.fuocoDentro);
                // Answered: the keyboard goes back to the window it was
                // opened over.
                EXPECT_TRUE(Attiva(p.sotto));
            }
        }
        s.finestra->hide();
    }
}

// A dialog or a question opened while a modal dialog runs is tied to that
// dialog, the window it was opened over, also when it names the main window
// as its parent: a click on the dialog behind never buries it. Answered, the
// keyboard goes back to the dialog.
TEST(ActiveWindowTest, AModalWindowOpenedFromADialogStaysAboveIt) {
    InstallaModaliSopraOgniFinestra();
    QWidget principale;
    principale.show();
    QWidget sempreSopra(&principale, Qt::Window | Qt::WindowStaysOnTopHint);
    sempreSopra.show();
    QtMessageSink domande(&principale);
    QDialog esterno(&principale);
    esterno.setWindowTitle("Definizione Falda");
    Posto esternoVisto;
    std::vector<Posto> visti;
    std::vector<bool> tastieraAlDialogo;
    QTimer::singleShot(0, &esterno, [&] {
        esternoVisto.sopra = esterno.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        esternoVisto.legataA = esterno.windowHandle()->transientParent();
        const std::function<void()> modali[] = {
            [&] {
                QDialog d(&esterno);
                d.setWindowTitle("Materiale");
                d.exec();
            },
            [&] { domande.MessageBox("Valore non valido", MB_OK, ""); },
            [&] {
                QMessageBox box(&principale);
                box.setWindowTitle("Domanda della finestra principale");
                SopraOgniFinestra(&box);
                box.exec();
            },
        };
        for (const auto& apri : modali) {
            visti.push_back(ApriEGuarda(apri, &esterno));
            tastieraAlDialogo.push_back(Attiva(&esterno));
        }
        esterno.reject();
    });
    esterno.exec();
    EXPECT_FALSE(esternoVisto.sopra);
    EXPECT_EQ(esternoVisto.legataA, principale.windowHandle());
    ASSERT_EQ(visti.size(), 3u);
    for (size_t i = 0; i < visti.size(); ++i) {
        const Posto& p = visti[i];
        SCOPED_TRACE(p.titolo.toStdString());
        ASSERT_TRUE(p.aperta);
        EXPECT_FALSE(p.sopra);
        EXPECT_EQ(p.legataA, esterno.windowHandle());
        EXPECT_TRUE(p.attiva);
        EXPECT_TRUE(tastieraAlDialogo[i]);
    }
    // Shown again without a modal run, it is an ordinary window of the one it
    // belongs to.
    esterno.show();
    EXPECT_FALSE(esterno.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(esterno.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(esterno.windowHandle()->transientParent(), principale.windowHandle());
}

namespace {
// Minimises a window as the window manager does (the program never does).
void MinimizzaDaFuori(QWidget* w) {
    w->windowHandle()->setWindowState(Qt::WindowMinimized);
    (void)QTest::qWaitFor([w] { return w->isMinimized(); }, 1000);
}
}  // namespace

// A question, a modal dialog or a tool window minimised alone by the window
// manager comes back by itself; one that went down with the program (its
// main window minimised too) stays down with it, whichever window the user
// worked in: the window manager cannot tell a tool window's own minimise
// from the program's, and the program's wins.
TEST(ActiveWindowTest, AMinimisedModalOrToolWindowComesBack) {
    InstallaModaliSopraOgniFinestra();
    struct Caso {
        const char* nome;
        bool modale;
        bool domanda;  // a question of the program, readied as the message sink does
        Qt::WindowFlags tipo;
        bool senzaFuoco;          // a hint that leaves the focus where it is
        bool conProprietario;     // minimised together with its owner
        bool lavoravaNelloStrumento;
        bool torna;
    };
    const Caso casi[] = {
        {"domanda", true, true, Qt::Dialog, false, false, false, true},
        {"dialogo", true, false, Qt::Dialog, false, false, false, true},
        {"dialogo giù con la finestra principale", true, false, Qt::Dialog, false, true, false, false},
        {"finestra strumento", false, false, Qt::Tool | Qt::WindowStaysOnTopHint, false, false, false, true},
        {"suggerimento", false, false, Qt::Tool | Qt::WindowStaysOnTopHint, true, false, false, true},
        {"finestra strumento minimizzata da sé con la principale", false, false, Qt::Tool, false, true, true, false},
        {"finestra principale minimizzata con la sua finestra strumento", false, false, Qt::Tool, false, true,
         false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget principale;
        principale.show();
        ASSERT_TRUE(Attiva(&principale));
        std::unique_ptr<QDialog> proprio(c.domanda ? new QMessageBox(&principale) : new QDialog(&principale, c.tipo));
        QDialog& finestra = *proprio;
        if (c.domanda) SopraOgniFinestra(&finestra);
        if (c.senzaFuoco) finestra.setAttribute(Qt::WA_ShowWithoutActivating);
        bool tornata = false, principaleTornata = false, attiva = false;
        auto prova = [&] {
            if (c.lavoravaNelloStrumento) {
                finestra.activateWindow();
                ASSERT_TRUE(Attiva(&finestra));
            } else if (!c.modale) {
                principale.activateWindow();
                ASSERT_TRUE(Attiva(&principale));
            }
            if (c.conProprietario) MinimizzaDaFuori(&principale);
            MinimizzaDaFuori(&finestra);
            tornata = QTest::qWaitFor([&] { return !finestra.isMinimized(); }, 300);
            principaleTornata = !principale.isMinimized();
            if (c.modale) attiva = Attiva(&finestra);
        };
        if (c.modale) {
            QTimer::singleShot(0, &finestra, [&] {
                prova();
                finestra.reject();
            });
            finestra.exec();
        } else {
            finestra.show();
            prova();
        }
        EXPECT_EQ(tornata, c.torna);
        if (c.modale && c.torna) {
            EXPECT_TRUE(attiva);
        }
        // The program stays down with it, or comes back with it.
        if (!c.modale && c.conProprietario) {
            EXPECT_EQ(principaleTornata, c.torna);
        }
    }
}

// Nothing about a running modal window (a dialog and a dialog of it) changes
// when the user leaves the program or comes back to it: no layer above other
// programs, each tied to the window it was opened over, whether the first was
// opened over the main window or over a window kept on top. (The window
// system's own activation is tried on the desktop; here the program is told
// it was left and came back.)
TEST(ActiveWindowTest, NothingAboutARunningModalWindowChangesWhenTheProgramIsLeftOrActivated) {
    InstallaModaliSopraOgniFinestra();
    QWidget principale;
    principale.show();
    QWidget sempreSopra(&principale, Qt::Window | Qt::WindowStaysOnTopHint);
    sempreSopra.show();
    struct Visto {
        bool sopraEsterno = true, sopraInterno = true;
        QWindow* esternoLegatoA = nullptr;
        QWindow* internoLegatoA = nullptr;
    };
    auto guarda = [](QDialog& esterno, QDialog& interno) {
        Visto v;
        v.sopraEsterno = esterno.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        v.sopraInterno = interno.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        v.esternoLegatoA = esterno.windowHandle()->transientParent();
        v.internoLegatoA = interno.windowHandle()->transientParent();
        return v;
    };
    for (QWidget* base : {&principale, static_cast<QWidget*>(&sempreSopra)}) {
        SCOPED_TRACE(base == &sempreSopra ? "sulla finestra sempre sopra" : "sulla finestra principale");
        base->activateWindow();
        ASSERT_TRUE(Attiva(base));
        QDialog esterno(base);
        std::vector<Visto> visti;
        QTimer::singleShot(0, &esterno, [&] {
            QDialog interno(&esterno);
            QTimer::singleShot(0, &interno, [&] {
                visti.push_back(guarda(esterno, interno));
                for (Qt::ApplicationState stato : {Qt::ApplicationInactive, Qt::ApplicationActive}) {
                    emit qApp->applicationStateChanged(stato);
                    QApplication::processEvents();
                    visti.push_back(guarda(esterno, interno));
                }
                interno.reject();
            });
            interno.exec();
            esterno.reject();
        });
        esterno.exec();
        ASSERT_EQ(visti.size(), 3u);
        for (const Visto& v : visti) {
            EXPECT_FALSE(v.sopraEsterno);
            EXPECT_FALSE(v.sopraInterno);
            EXPECT_EQ(v.esternoLegatoA, base->windowHandle());
            EXPECT_EQ(v.internoLegatoA, esterno.windowHandle());
        }
        // Closed in the program: the keyboard goes back to the window below.
        EXPECT_TRUE(Attiva(base));
    }
}

// The program's main window minimised takes every window of the program down
// with it, a window kept on top and the modal dialog that runs among them;
// brought back, it brings them back, the dialog with the keyboard.
TEST(ActiveWindowTest, TheProgramsWindowsGoDownAndComeBackWithIt) {
    InstallaModaliSopraOgniFinestra();
    QWidget principale;
    principale.show();
    ASSERT_TRUE(Attiva(&principale));
    QWidget sempreSopra(&principale, Qt::Window | Qt::WindowStaysOnTopHint);
    sempreSopra.show();
    QWidget altro;  // another window of its own: not the program's to move
    altro.show();
    QDialog dialogo(&principale);
    bool giu = false, altroSu = false, tornate = false, attiva = false;
    QTimer::singleShot(0, &dialogo, [&] {
        ASSERT_TRUE(Attiva(&dialogo));
        MinimizzaDaFuori(&principale);
        giu = QTest::qWaitFor([&] { return sempreSopra.isMinimized() && dialogo.isMinimized(); }, 1000);
        altroSu = !altro.isMinimized();
        principale.windowHandle()->setWindowState(Qt::WindowNoState);
        tornate = QTest::qWaitFor([&] { return !sempreSopra.isMinimized() && !dialogo.isMinimized(); }, 1000);
        attiva = Attiva(&dialogo);
        dialogo.reject();
    });
    dialogo.exec();
    EXPECT_TRUE(giu);
    EXPECT_TRUE(altroSu);
    EXPECT_TRUE(tornate);
    EXPECT_TRUE(attiva);
}

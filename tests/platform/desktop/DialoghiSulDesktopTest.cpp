// Dialogs that belong to their program, tried on a real desktop (an X server
// and openbox) beside another program, reading the stacking order and the
// window with the keyboard from the window manager. A modal window (a dialog,
// a dialog of a dialog, a question, a file dialog), opened over the main
// window, over a window kept on top or over a dialog: above every window of
// its program, a click on a window kept on top that it blocks leaves it
// there; behind another program the user clicks; Alt+Tab leaves it for that
// program and comes back to it; answered, the keyboard and the front go to
// the window it was opened over. Minimising is the user's. Every window the
// program places is whole on the screen. The control runs the same steps on
// a plain Qt program with a plain modal dialog, which a desktop program must
// match.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "DesktopTest.h"
#include "Scrivania.h"
#include "platform/ActiveWindow.h"
#include "platform/FileDialogs.h"
#include "platform/QtSinks.h"
#include "platform/WindowPlacement.h"
#include "support/Readers.h"

namespace {

// A test that needs the desktop: a failure under CI, a skip elsewhere.
#define RICHIEDI_SCRIVANIA()                                                                    \
    do {                                                                                        \
        if (!ScrivaniaMancante().empty()) {                                                     \
            if (InCi()) FAIL() << ScrivaniaMancante() << " (CI: the desktop is part of the set-up)"; \
            GTEST_SKIP() << ScrivaniaMancante();                                                \
        }                                                                                       \
    } while (0)

bool Attendi(const std::function<bool()>& condizione, int ms = 3000) { return QTest::qWaitFor(condizione, ms); }

// The X window of a top-level widget now: Qt makes it anew when the window
// changes its layer, which the widget's own id does not follow.
IdFinestra Id(const QWidget* w) {
    return static_cast<IdFinestra>(w->windowHandle() ? w->windowHandle()->winId() : w->winId());
}

// A modal window on the desktop, and the windows it is tried against.
struct Scena {
    IdFinestra modale = 0;
    IdFinestra sotto = 0;                // the window it was opened over
    std::vector<IdFinestra> programma;   // every other window of its program on the screen
    IdFinestra altro = 0;                // another program
    QPoint clicSuSempreSopra;            // a spot of a window kept on top that it blocks (none: null)
    bool sopraConLaSua = false;          // opened over a window kept on top: it may stay on top with it
};

bool SopraIlProgramma(Scrivania& s, const Scena& sc) {
    const int posto = s.Posto(sc.modale);
    for (IdFinestra w : sc.programma)
        if (s.Posto(w) > posto) return false;
    return posto >= 0;
}

// Items 1 to 3 on a modal window that runs, then the answer: Escape closes it.
void ProvaSulDesktop(Scrivania& s, const Scena& sc) {
    ASSERT_TRUE(Attendi([&] { return s.Attiva() == sc.modale; })) << s.Descrizione();
    EXPECT_TRUE(Attendi([&] { return SopraIlProgramma(s, sc); })) << "it opens above its program\n"
                                                                  << s.Descrizione();
    if (!sc.clicSuSempreSopra.isNull()) {
        Scrivania::Clic(sc.clicSuSempreSopra);
        QTest::qWait(300);
        EXPECT_TRUE(Attendi([&] { return s.Attiva() == sc.modale && SopraIlProgramma(s, sc); }))
            << "a click on the window kept on top it blocks leaves it above\n"
            << s.Descrizione();
    }
    Scrivania::Clic(kAltro.center());
    EXPECT_TRUE(Attendi([&] { return s.Attiva() == sc.altro; })) << "the other program takes the keyboard\n"
                                                                 << s.Descrizione();
    if (!sc.sopraConLaSua) {
        EXPECT_TRUE(Attendi([&] { return s.Posto(sc.altro) > s.Posto(sc.modale); }))
            << "it goes behind the other program\n"
            << s.Descrizione();
    }
    Scrivania::Tasti("alt+Tab");
    EXPECT_TRUE(Attendi([&] { return s.Attiva() == sc.modale && SopraIlProgramma(s, sc); }))
        << "Alt+Tab comes back to it, above its program\n"
        << s.Descrizione();
    Scrivania::Tasti("alt+Tab");
    EXPECT_TRUE(Attendi([&] { return s.Attiva() == sc.altro; })) << "Alt+Tab leaves the program\n"
                                                                 << s.Descrizione();
    Scrivania::Tasti("alt+Tab");
    EXPECT_TRUE(Attendi([&] { return s.Attiva() == sc.modale; })) << "and comes back\n" << s.Descrizione();
    Scrivania::Tasti("Escape");
    EXPECT_TRUE(Attendi([&] { return s.Posto(sc.modale) < 0; })) << "Escape closes it\n" << s.Descrizione();
    EXPECT_TRUE(Attendi([&] { return s.Attiva() == sc.sotto && s.Posto(sc.sotto) > s.Posto(sc.altro); }))
        << "the keyboard and the front go back to the window it was opened over\n"
        << s.Descrizione();
}

// Runs `apri` (which runs a modal window and returns when it is gone) and,
// while the window runs, `prova` with it; closes it should it still run.
void MentreCorre(const std::function<void()>& apri, const std::function<void(QWidget*)>& prova,
                 const QWidget* giaAperta = nullptr) {
    QTimer::singleShot(0, [&prova, giaAperta] {
        QWidget* m = nullptr;
        if (!Attendi([&] {
                m = QApplication::activeModalWidget();
                return m && m != giaAperta && m->isVisible();
            })) {
            ADD_FAILURE() << "no modal window opened";
            // Never left waiting on one that opened late.
            if (QWidget* tardiva = QApplication::activeModalWidget(); tardiva && tardiva != giaAperta)
                tardiva->close();
            return;
        }
        QPointer<QWidget> guardia = m;
        prova(m);
        if (guardia && guardia->isVisible()) guardia->close();
    });
    apri();
}

enum class Tipo { Dialogo, Domanda, File };

void Apri(Tipo tipo, QWidget* sotto) {
    switch (tipo) {
    case Tipo::Dialogo: {
        QDialog d(sotto);
        d.setWindowTitle("Opzioni Analisi");
        d.resize(320, 160);
        auto* campo = new QLineEdit(&d);
        (new QVBoxLayout(&d))->addWidget(campo);
        campo->setFocus();
        d.exec();
        break;
    }
    case Tipo::Domanda:
        QtMessageSink(sotto).MessageBox("Azzerare l'analisi?", MB_OK, "");
        break;
    case Tipo::File:
        Dialoghi().ApriFile(sotto, "Apri", "*.zrq");
        break;
    }
}

// The program's windows beside another program: the main window, a window
// and a tool window kept on top.
class SulDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        RICHIEDI_SCRIVANIA();
        InstallaPosizionamentoFinestre();
        InstallaFuocoNuoveFinestre();
        InstallaModaliSopraOgniFinestra();
        altroPid_ = AvviaAltroProcesso({"--altro-programma"});
        principale_ = std::make_unique<QWidget>();
        principale_->setWindowTitle("Principale");
        principale_->move(0, 0);
        principale_->resize(760, 640);
        sopra_ = new QWidget(principale_.get(), Qt::Window | Qt::WindowStaysOnTopHint);
        sopra_->setWindowTitle("Risultati portanza");
        sopra_->move(400, 400);
        sopra_->resize(340, 240);
        strumento_ = new QWidget(principale_.get(), Qt::Tool | Qt::WindowStaysOnTopHint);
        strumento_->setWindowTitle("Dettagli combinazione");
        strumento_->move(20, 560);
        strumento_->resize(200, 100);
        principale_->show();
        sopra_->show();
        strumento_->show();
        ASSERT_TRUE(Attendi([&] {
            altro_ = s_.Cerca(kTitoloAltro);
            return altro_ && s_.Posto(Id(principale_.get())) >= 0 && s_.Posto(Id(sopra_)) >= 0 &&
                   s_.Posto(Id(strumento_)) >= 0;
        }, 10000)) << s_.Descrizione();
        // Each window shown takes the keyboard in turn, the other program
        // too as it starts: once they are done, the user works in the main
        // window.
        FinoACalma();
        LavoraIn(principale_.get(), QPoint(100, 120));
    }
    void TearDown() override {
        principale_.reset();
        if (altroPid_ > 0) FermaProcesso(altroPid_);
    }
    // Until the keyboard has stayed with one window for a while: every
    // request to activate a window has been served (a user's next action
    // comes later than a test's).
    void FinoACalma() {
        IdFinestra attiva = 0;
        int ferma = 0;
        Attendi([&] {
            const IdFinestra ora = s_.Attiva();
            ferma = ora == attiva ? ferma + 1 : 0;
            attiva = ora;
            QTest::qWait(50);
            return ferma >= 5;
        });
    }
    // The user works in the window `w` of the program.
    void LavoraIn(QWidget* w, QPoint punto) {
        FinoACalma();
        Scrivania::Clic(punto);
        ASSERT_TRUE(Attendi([&] { return s_.Attiva() == Id(w); })) << s_.Descrizione();
        FinoACalma();
    }
    std::vector<IdFinestra> Programma() const { return {Id(principale_.get()), Id(sopra_), Id(strumento_)}; }
    // A spot of the window kept on top that no dialog covers.
    static QPoint SpigoloSopra() { return QPoint(725, 650); }

    Scrivania s_;
    int altroPid_ = -1;
    IdFinestra altro_ = 0;
    std::unique_ptr<QWidget> principale_;
    QWidget* sopra_ = nullptr;
    QWidget* strumento_ = nullptr;
};

}  // namespace

TEST_F(SulDesktop, AModalWindowBelongsToItsProgram) {
    struct Caso {
        const char* nome;
        Tipo tipo;
        bool suSempreSopra;  // opened over the window kept on top, else over the main window
        int dialoghiSotto;   // the dialogs it is opened over (a dialog of the main window, one of that)
    };
    const Caso casi[] = {
        {"dialogo sulla finestra principale", Tipo::Dialogo, false, 0},
        {"domanda sulla finestra principale", Tipo::Domanda, false, 0},
        {"file sulla finestra principale", Tipo::File, false, 0},
        {"dialogo sulla finestra sempre sopra", Tipo::Dialogo, true, 0},
        {"domanda sulla finestra sempre sopra", Tipo::Domanda, true, 0},
        {"dialogo di un dialogo", Tipo::Dialogo, false, 1},
        {"domanda di un dialogo", Tipo::Domanda, false, 1},
        {"file di un dialogo", Tipo::File, false, 1},
        {"domanda di un dialogo di un dialogo", Tipo::Domanda, false, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget* base = c.suSempreSopra ? sopra_ : principale_.get();
        LavoraIn(base, c.suSempreSopra ? SpigoloSopra() : QPoint(100, 120));
        // Opens the dialogs it stands over, each over the one before, then
        // it over the last, and tries it.
        std::function<void(QWidget*, int, std::vector<IdFinestra>)> apriSopra =
            [&](QWidget* sotto, int restano, std::vector<IdFinestra> programma) {
                QWidget* giaAperta = sotto == base ? nullptr : sotto;
                if (restano > 0) {
                    MentreCorre([&] { Apri(Tipo::Dialogo, sotto); },
                                [&](QWidget* dialogo) {
                                    std::vector<IdFinestra> conEsso = programma;
                                    conEsso.push_back(Id(dialogo));
                                    apriSopra(dialogo, restano - 1, conEsso);
                                },
                                giaAperta);
                    return;
                }
                MentreCorre([&] { Apri(c.tipo, sotto); },
                            [&](QWidget* modale) {
                                Scena sc;
                                sc.modale = Id(modale);
                                sc.sotto = Id(sotto);
                                sc.programma = programma;
                                sc.altro = altro_;
                                sc.clicSuSempreSopra = SpigoloSopra();
                                sc.sopraConLaSua = c.suSempreSopra;
                                ProvaSulDesktop(s_, sc);
                            },
                            giaAperta);
            };
        apriSopra(base, c.dialoghiSotto, Programma());
    }
}

// Minimising is the user's: the program minimised with a modal window open
// takes it down and brings it back; minimised while the user works in a tool
// window, the program stays down; a modal window minimised alone comes back.
TEST_F(SulDesktop, MinimisingIsTheUsers) {
    struct Caso {
        const char* nome;
        bool domandaDiUnDialogo;  // a question of a dialog, else a dialog of the main window
        bool soloLaModale;         // the modal window minimised alone, else the program
    };
    const Caso casi[] = {
        {"il programma con un dialogo", false, false},
        {"il programma con la domanda di un dialogo", true, false},
        {"un dialogo da solo", false, true},
        {"la domanda di un dialogo da sola", true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        LavoraIn(principale_.get(), QPoint(100, 120));
        auto prova = [&](QWidget* modale, std::vector<QWidget*> giu) {
            const IdFinestra m = Id(modale);
            ASSERT_TRUE(Attendi([&] { return s_.Attiva() == m; })) << s_.Descrizione();
            if (c.soloLaModale) {
                Scrivania::MinimizzaDaFuori(m);
                QTest::qWait(300);
                EXPECT_TRUE(Attendi([&] { return !s_.Minimizzata(m) && s_.Attiva() == m; }))
                    << "it comes back by itself\n"
                    << s_.Descrizione();
                return;
            }
            Scrivania::MinimizzaDaFuori(Id(principale_.get()));
            // Every window of the program, the windows kept on top too.
            giu.insert(giu.end(), {modale, principale_.get(), sopra_, strumento_});
            auto tutteGiu = [&] {
                for (QWidget* w : giu)
                    if (!s_.Minimizzata(Id(w))) return false;
                return true;
            };
            EXPECT_TRUE(Attendi(tutteGiu)) << "down with the program\n" << s_.Descrizione();
            QTest::qWait(600);
            EXPECT_TRUE(tutteGiu()) << "and it stays down\n" << s_.Descrizione();
            Scrivania::AttivaDaFuori(Id(principale_.get()));
            EXPECT_TRUE(Attendi([&] {
                for (QWidget* w : giu)
                    if (s_.Minimizzata(Id(w))) return false;
                return s_.Attiva() == m;
            })) << "back with the program, with the keyboard\n"
                << s_.Descrizione();
        };
        if (!c.domandaDiUnDialogo) {
            MentreCorre([&] { Apri(Tipo::Dialogo, principale_.get()); }, [&](QWidget* m) { prova(m, {}); });
            continue;
        }
        MentreCorre([&] { Apri(Tipo::Dialogo, principale_.get()); },
                    [&](QWidget* esterno) {
                        MentreCorre([&] { Apri(Tipo::Domanda, esterno); }, [&](QWidget* m) { prova(m, {esterno}); },
                                    esterno);
                    });
    }
}

// The program minimised from outside while the user works in one of its
// tool windows stays down, and comes back whole.
TEST_F(SulDesktop, TheProgramMinimisedFromAToolWindowStaysDown) {
    LavoraIn(strumento_, QPoint(100, 600));
    Scrivania::MinimizzaDaFuori(Id(principale_.get()));
    auto giu = [&] {
        return s_.Minimizzata(Id(principale_.get())) && s_.Minimizzata(Id(strumento_)) && s_.Minimizzata(Id(sopra_));
    };
    EXPECT_TRUE(Attendi(giu)) << s_.Descrizione();
    QTest::qWait(600);
    EXPECT_TRUE(giu()) << "the program stays down\n" << s_.Descrizione();
    Scrivania::AttivaDaFuori(Id(principale_.get()));
    EXPECT_TRUE(Attendi([&] {
        return !s_.Minimizzata(Id(principale_.get())) && !s_.Minimizzata(Id(strumento_)) &&
               !s_.Minimizzata(Id(sopra_));
    })) << s_.Descrizione();
}

// Every window the program places has its whole frame, as the window manager
// draws it, on the screen; its own frame, not the one of the maximised main
// window it opens from (no border, no resize grip).
TEST_F(SulDesktop, EveryWindowTheProgramPlacesIsWholeOnTheScreen) {
    const QRect schermo(0, 0, 1600, 1000);
    QWidget grande(principale_.get(), Qt::Window);
    grande.setWindowTitle("Quarn Sistemi * ZORQ 16.0");
    grande.showMaximized();
    ASSERT_TRUE(Attendi([&] { return s_.Posto(Id(&grande)) >= 0 && s_.Cornice(Id(&grande)).height() > 900; }));
    struct Caso {
        const char* nome;
        Qt::WindowFlags tipo;
        bool fissa;     // of a fixed size (no resize grip)
        QPoint voluto;  // where the program wants it
    };
    const Caso casi[] = {
        {"finestra strumento in basso a destra", Qt::Tool | Qt::WindowStaysOnTopHint, false, {1500, 900}},
        {"finestra strumento fissa in basso", Qt::Tool | Qt::WindowStaysOnTopHint, true, {700, 990}},
        {"finestra in basso", Qt::Window, false, {200, 950}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto* w = new QWidget(&grande, c.tipo);
        w->setWindowTitle("Dettagli combinazione");
        (new QVBoxLayout(w))->addWidget(new QLabel("Tipo", w));
        if (c.fissa)
            w->setFixedSize(380, 260);
        else
            w->resize(380, 260);
        MuoviSulloSchermo(w, c.voluto, &grande);
        w->show();
        ASSERT_TRUE(Attendi([&] { return s_.Posto(Id(w)) >= 0 && !s_.Cornice(Id(w)).isEmpty(); }));
        QTest::qWait(200);
        const QRect cornice = s_.Cornice(Id(w));
        EXPECT_TRUE(schermo.contains(cornice)) << cornice.x() << "," << cornice.y() << " " << cornice.width() << "x"
                                               << cornice.height();
        delete w;
    }
    // A dialog centred on a window near the bottom of the screen.
    QWidget basso(&grande, Qt::Window);
    basso.move(600, 800);
    basso.resize(300, 120);
    basso.show();
    QDialog d(&basso);
    d.resize(420, 380);
    d.show();
    ASSERT_TRUE(Attendi([&] { return s_.Posto(Id(&d)) >= 0; }));
    QTest::qWait(200);
    const QRect cornice = s_.Cornice(Id(&d));
    EXPECT_TRUE(schermo.contains(cornice)) << cornice.x() << "," << cornice.y() << " " << cornice.width() << "x"
                                           << cornice.height();
}

// The control: a plain Qt program with a plain modal dialog passes the same
// steps.
TEST(ProgrammaSempliceSulDesktop, APlainModalDialogPassesTheSameSteps) {
    RICHIEDI_SCRIVANIA();
    Scrivania s;
    const int altroPid = AvviaAltroProcesso({"--altro-programma"});
    ASSERT_TRUE(Attendi([&] { return s.Cerca(kTitoloAltro) != 0; }, 10000));
    for (bool minimizza : {false, true}) {
        SCOPED_TRACE(minimizza ? "minimizzato" : "accanto a un altro programma");
        const int pid = AvviaAltroProcesso({"--programma-semplice"});
        Scena sc;
        ASSERT_TRUE(Attendi([&] {
            sc.modale = s.Cerca(kTitoloDialogoSemplice);
            sc.sotto = s.Cerca(kTitoloSemplice);
            return sc.modale && sc.sotto && s.Attiva() == sc.modale;
        }, 10000)) << s.Descrizione();
        sc.programma = {sc.sotto};
        sc.altro = s.Cerca(kTitoloAltro);
        if (!minimizza) {
            ProvaSulDesktop(s, sc);
        } else {
            Scrivania::MinimizzaDaFuori(sc.sotto);
            EXPECT_TRUE(Attendi([&] { return s.Minimizzata(sc.sotto) && s.Minimizzata(sc.modale); }))
                << s.Descrizione();
            Scrivania::AttivaDaFuori(sc.sotto);
            EXPECT_TRUE(Attendi([&] {
                return !s.Minimizzata(sc.sotto) && !s.Minimizzata(sc.modale) && s.Attiva() == sc.modale;
            })) << s.Descrizione();
        }
        FermaProcesso(pid);
    }
    FermaProcesso(altroPid);
}

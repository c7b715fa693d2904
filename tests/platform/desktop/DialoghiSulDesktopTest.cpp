// Dialogs that belong to their program, tried on a real desktop (an X server
// and a window manager: openbox, xfwm4, icewm or fluxbox) beside another program,
// reading the stacking order and the window with the keyboard from the
// window manager. A modal window (a dialog, a dialog of a dialog, a question,
// a file dialog), opened over the main window, over a window kept on top or
// over a dialog, goes through a user's steps: it opens above its program
// with the keyboard; a click on a window kept on top that it blocks leaves it
// there; another program that raises its window without the keyboard stands
// above it; a click on the window it blocks brings it back; another program
// activated by a click, Alt+Tab or its task-bar entry stands above it with
// the keyboard, and the program comes back by Alt+Tab or its task-bar entry;
// answered after a visit to the other program, the keyboard and the front go
// to the window it was opened over. Minimising is the user's; every window
// the program places is whole on the screen; at rest the program uses no
// processor. The control, a plain Qt program with a plain modal dialog, goes
// through the same steps under the same window manager first: only a step it
// passes counts against the program (Passi.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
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
#include <optional>
#include <sys/resource.h>
#include <vector>

#include "DesktopTest.h"
#include "Passi.h"
#include "Scrivania.h"
#include "SulDesktop.h"
#include "platform/ActiveWindow.h"
#include "platform/FileDialogs.h"
#include "platform/QtSinks.h"
#include "platform/WindowPlacement.h"

namespace {

// A spot of the main window, of ours and of the control's alike, that no
// dialog or window kept on top covers.
const QPoint kSuPrincipale(740, 60);

// A modal window on the desktop, and the windows it is tried against.
struct Scena {
    IdFinestra modale = 0;
    IdFinestra sotto = 0;               // the window it was opened over
    IdFinestra principale = 0;          // its program's main window, in the task bar
    std::vector<IdFinestra> programma;  // every other window of its program on the screen
    IdFinestra altro = 0;               // another program
    QPoint clicSuSempreSopra;           // a spot of a window kept on top that it blocks (none: null)
};

bool SopraIlProgramma(Scrivania& s, const Scena& sc) {
    const int posto = s.Posto(sc.modale);
    for (IdFinestra w : sc.programma)
        if (s.Posto(w) > posto) return false;
    return posto >= 0;
}

// The steps of a modal window that runs, up to its answer (Escape).
void ProvaSulDesktop(Scrivania& s, const Scena& sc, Riga& r) {
    auto suaEDavanti = [&] {
        return s.Attiva() == sc.modale && SopraIlProgramma(s, sc) && s.Posto(sc.modale) > s.Posto(sc.altro);
    };
    auto dellAltro = [&] { return s.Attiva() == sc.altro && s.Posto(sc.altro) > s.Posto(sc.modale); };
    r.Passo("si apre sopra il suo programma, con la tastiera", {},
            [&] { return s.Attiva() == sc.modale && SopraIlProgramma(s, sc); }, s);
    if (!sc.clicSuSempreSopra.isNull())
        r.Passo("un clic sulla finestra sempre sopra che blocca la lascia sopra, con la tastiera",
                [&] { Scrivania::Clic(sc.clicSuSempreSopra); },
                [&] { return s.Attiva() == sc.modale && SopraIlProgramma(s, sc); }, s);
    r.Passo("un altro programma alza la sua finestra senza la tastiera: gli sta sotto",
            [&] { Scrivania::Alza(sc.altro); },
            [&] { return s.Posto(sc.altro) > s.Posto(sc.modale) && s.Attiva() == sc.modale; }, s);
    r.Passo("un clic sulla finestra principale che blocca la riporta davanti, con la tastiera",
            [] { Scrivania::Clic(kSuPrincipale); }, suaEDavanti, s);
    r.Passo("un clic su un altro programma: lui davanti, con la tastiera", [] { Scrivania::Clic(kAltro.center()); },
            dellAltro, s);
    r.Passo("Alt+Tab torna a lei, davanti", [] { Scrivania::Tasti("alt+Tab"); }, suaEDavanti, s);
    r.Passo("Alt+Tab va all'altro programma, davanti", [] { Scrivania::Tasti("alt+Tab"); }, dellAltro, s);
    r.Passo("la barra delle applicazioni riporta il programma: lei davanti, con la tastiera",
            [&] { Scrivania::AttivaDaFuori(sc.principale); }, suaEDavanti, s);
    r.Passo("la barra delle applicazioni porta all'altro programma, davanti",
            [&] { Scrivania::AttivaDaFuori(sc.altro); }, dellAltro, s);
    r.Passo("di ritorno con Alt+Tab", [] { Scrivania::Tasti("alt+Tab"); }, suaEDavanti, s);
    r.Passo("Esc la chiude", [] { Scrivania::Tasti("Escape"); }, [&] { return s.Posto(sc.modale) < 0; }, s);
    r.Passo("la tastiera e il davanti tornano alla finestra su cui si era aperta", {},
            [&] { return s.Attiva() == sc.sotto && s.Posto(sc.sotto) > s.Posto(sc.altro); }, s);
}

// Every window of `tutte` minimised (`giu`), or none of them.
bool TutteMinimizzate(Scrivania& s, const std::vector<IdFinestra>& tutte, bool giu) {
    for (IdFinestra w : tutte)
        if (s.Minimizzata(w) != giu) return false;
    return true;
}

// The steps of a program minimised from outside (its task bar) with a modal
// window open, which must go down with it and come back with it.
void ProvaMinimizzato(Scrivania& s, IdFinestra principale, IdFinestra modale, const std::vector<IdFinestra>& altre,
                      Riga& r) {
    std::vector<IdFinestra> tutte = altre;
    tutte.insert(tutte.end(), {principale, modale});
    FinoACalma(s);
    r.Passo("giù con il programma", [&] { Scrivania::MinimizzaDaFuori(principale); },
            [&] { return TutteMinimizzate(s, tutte, true); }, s);
    r.Passo("e resta giù", [] { QTest::qWait(600); }, [&] { return TutteMinimizzate(s, tutte, true); }, s);
    r.Passo("riattivato il programma, torna con lui, con la tastiera",
            [&] { Scrivania::AttivaDaFuori(principale); },
            [&] { return TutteMinimizzate(s, tutte, false) && s.Attiva() == modale; }, s);
}

// The control's rows, tried once before the program's: a plain Qt program
// with a plain modal dialog beside another program, and minimised.
struct Controllo {
    std::optional<Riga> accanto, minimizzato;
};

Controllo& Controlli() {
    static Controllo c;
    return c;
}

void ProvaIlControllo() {
    if (Controlli().accanto || !ScrivaniaMancante().empty()) return;
    Scrivania s;
    const int altroPid = AvviaAltroProcesso({"--altro-programma"});
    Attendi([&] { return s.Cerca(kTitoloAltro) != 0; }, 10000);
    for (bool minimizza : {false, true}) {
        Riga r(minimizza ? "programma semplice minimizzato" : "programma semplice accanto a un altro programma");
        const int pid = AvviaAltroProcesso({"--programma-semplice"});
        Scena sc;
        Attendi([&] {
            sc.modale = s.Cerca(kTitoloDialogoSemplice);
            sc.sotto = s.Cerca(kTitoloSemplice);
            return sc.modale && sc.sotto && s.Attiva() == sc.modale;
        }, 10000);
        sc.principale = sc.sotto;
        sc.programma = {sc.sotto};
        sc.altro = s.Cerca(kTitoloAltro);
        if (!minimizza)
            ProvaSulDesktop(s, sc, r);
        else
            ProvaMinimizzato(s, sc.principale, sc.modale, {}, r);
        FermaProcesso(pid);
        TieniControllo(r);
        (minimizza ? Controlli().minimizzato : Controlli().accanto).emplace(r);
    }
    FermaProcesso(altroPid);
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
class SulDesktop : public AccantoAUnAltroProgramma {
protected:
    // The control first, alone beside the other program; then the other
    // program the tests share.
    static void SetUpTestSuite() {
        ProvaIlControllo();
        AvviaAltro();
    }
    void SetUp() override {
        RICHIEDI_SCRIVANIA();
        InstallaRegoleFinestre();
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
        FinoACalma(s_);
        LavoraIn(principale_.get(), QPoint(100, 120));
    }
    void TearDown() override { principale_.reset(); }
    // The user works in the window `w` of the program.
    void LavoraIn(QWidget* w, QPoint punto) {
        Scrivania::Clic(punto);
        ASSERT_TRUE(Attendi([&] { return s_.Attiva() == Id(w); })) << s_.Descrizione();
        FinoACalma(s_);
    }
    std::vector<IdFinestra> Programma() const { return {Id(principale_.get()), Id(sopra_), Id(strumento_)}; }
    // A spot of the window kept on top that no dialog covers.
    static QPoint SpigoloSopra() { return QPoint(725, 650); }

    Scrivania s_;
    IdFinestra altro_ = 0;
    std::unique_ptr<QWidget> principale_;
    QWidget* sopra_ = nullptr;
    QWidget* strumento_ = nullptr;
};

}  // namespace

// The control's rows, tried first; it must at least open its dialog with the
// keyboard, or the comparison would say nothing.
TEST(ProgrammaSempliceSulDesktop, APlainModalDialogGoesThroughTheSameSteps) {
    RICHIEDI_SCRIVANIA();
    ProvaIlControllo();
    ASSERT_TRUE(Controlli().accanto && Controlli().minimizzato);
    const Esito* apre = Controlli().accanto->Trova("si apre sopra il suo programma, con la tastiera");
    ASSERT_TRUE(apre);
    EXPECT_TRUE(apre->riuscito) << apre->scrivania;
}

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
                                sc.principale = Id(principale_.get());
                                sc.programma = programma;
                                sc.altro = altro_;
                                sc.clicSuSempreSopra = SpigoloSopra();
                                Riga r(c.nome, Controlli().accanto ? &*Controlli().accanto : nullptr);
                                ProvaSulDesktop(s_, sc, r);
                                Confronta(r);
                            },
                            giaAperta);
            };
        apriSopra(base, c.dialoghiSotto, Programma());
    }
}

// Minimising is the user's: the program minimised from outside with a modal
// window open takes it down and brings it back, as the control's does. A
// modal or tool window minimised alone comes back by itself, unless the
// window manager took the program down with it (some do with a window tied
// to the main window): then the program comes back whole.
TEST_F(SulDesktop, MinimisingIsTheUsers) {
    enum class Cosa { Programma, Modale, Strumento };
    struct Caso {
        const char* nome;
        bool domandaDiUnDialogo;  // a question of a dialog, else a dialog of the main window
        Cosa minimizzata;
    };
    const Caso casi[] = {
        {"il programma con un dialogo", false, Cosa::Programma},
        {"il programma con la domanda di un dialogo", true, Cosa::Programma},
        {"un dialogo da solo", false, Cosa::Modale},
        {"la domanda di un dialogo da sola", true, Cosa::Modale},
        {"una finestra strumento da sola", false, Cosa::Strumento},
    };
    const IdFinestra principale = Id(principale_.get());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        LavoraIn(principale_.get(), QPoint(100, 120));
        const Riga* controllo =
            c.minimizzata == Cosa::Programma && Controlli().minimizzato ? &*Controlli().minimizzato : nullptr;
        Riga r(std::string("minimizzato: ") + c.nome, controllo);
        // The window `w` minimised alone, `tornaAttiva` when it comes back
        // with the keyboard; `altre`, the other windows of the program.
        auto daSola = [&](IdFinestra w, bool tornaAttiva, const std::vector<IdFinestra>& altre) {
            FinoACalma(s_);
            Scrivania::MinimizzaDaFuori(w);
            QTest::qWait(600);
            if (!s_.Minimizzata(principale)) {
                r.Passo("torna da sola", {},
                        [&] { return !s_.Minimizzata(w) && (!tornaAttiva || s_.Attiva() == w); }, s_);
                return;
            }
            std::vector<IdFinestra> tutte = altre;
            tutte.insert(tutte.end(), {principale, w});
            r.Passo("il gestore porta giù il programma con lei: resta giù", {},
                    [&] { return TutteMinimizzate(s_, tutte, true); }, s_);
            r.Passo("riattivato il programma, torna con lui", [&] { Scrivania::AttivaDaFuori(principale); },
                    [&] { return TutteMinimizzate(s_, tutte, false) && (!tornaAttiva || s_.Attiva() == w); }, s_);
        };
        auto prova = [&](QWidget* modale, std::vector<IdFinestra> giu) {
            const IdFinestra m = Id(modale);
            ASSERT_TRUE(Attendi([&] { return s_.Attiva() == m; })) << s_.Descrizione();
            giu.insert(giu.end(), {Id(sopra_), Id(strumento_)});
            if (c.minimizzata == Cosa::Modale)
                daSola(m, true, giu);
            else
                ProvaMinimizzato(s_, principale, m, giu, r);
        };
        if (c.minimizzata == Cosa::Strumento) {
            daSola(Id(strumento_), false, {Id(sopra_)});
        } else if (!c.domandaDiUnDialogo) {
            MentreCorre([&] { Apri(Tipo::Dialogo, principale_.get()); }, [&](QWidget* m) { prova(m, {}); });
        } else {
            MentreCorre([&] { Apri(Tipo::Dialogo, principale_.get()); },
                        [&](QWidget* esterno) {
                            MentreCorre([&] { Apri(Tipo::Domanda, esterno); },
                                        [&](QWidget* m) { prova(m, {Id(esterno)}); }, esterno);
                        });
        }
        Confronta(r);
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

// At rest, a dialog open over the main window and the windows kept on top
// beside it, the program uses no processor: nothing polls, nothing is
// placed again and again.
TEST_F(SulDesktop, AtRestTheProgramUsesNoProcessor) {
    MentreCorre([&] { Apri(Tipo::Dialogo, principale_.get()); },
                [&](QWidget*) {
                    FinoACalma(s_);
                    auto tempo = [] {
                        rusage u{};
                        getrusage(RUSAGE_SELF, &u);
                        return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
                               (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
                    };
                    const double prima = tempo();
                    QElapsedTimer orologio;
                    orologio.start();
                    QEventLoop riposo;
                    QTimer::singleShot(1500, &riposo, &QEventLoop::quit);
                    riposo.exec();
                    const double quota = (tempo() - prima) / static_cast<double>(orologio.elapsed());
                    EXPECT_LT(quota, 0.02) << quota * 100 << " % of one core at rest";
                });
}

// Every window the program places has its whole frame, as the window manager
// draws it, on the screen; its own frame, not the one of the maximised main
// window it opens from (no border, no resize grip).
TEST_F(SulDesktop, EveryWindowTheProgramPlacesIsWholeOnTheScreen) {
    const QRect schermo(0, 0, 1600, 1000);
    // Whole once the window manager and the program are done with it, and
    // still a moment later (a busy machine answers late).
    auto intera = [&](IdFinestra w) { return schermo.contains(s_.Cornice(w)); };
    auto Intera = [&](IdFinestra w) -> ::testing::AssertionResult {
        if (Attendi([&] { return intera(w); }) && (QTest::qWait(200), intera(w))) return ::testing::AssertionSuccess();
        const QRect c = s_.Cornice(w);
        return ::testing::AssertionFailure() << c.x() << "," << c.y() << " " << c.width() << "x" << c.height();
    };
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
        EXPECT_TRUE(Intera(Id(w)));
        delete w;
    }
    // A dialog centred on a window near the bottom of the screen, and one on
    // a window at its right edge (a dialog of a dialog, of a fixed size),
    // where a border the manager does not tell in advance would go beyond.
    struct Dialogo {
        const char* nome;
        QRect sotto;
        bool fisso;
    };
    const Dialogo dialoghi[] = {
        {"dialogo su una finestra in basso", QRect(600, 800, 300, 120), false},
        {"dialogo fisso su una finestra al bordo destro", QRect(1380, 300, 220, 300), true},
    };
    for (const Dialogo& c : dialoghi) {
        SCOPED_TRACE(c.nome);
        QWidget sotto(&grande, Qt::Window);
        sotto.move(c.sotto.topLeft());
        sotto.resize(c.sotto.size());
        sotto.show();
        ASSERT_TRUE(Attendi([&] { return s_.Posto(Id(&sotto)) >= 0; }));
        QDialog d(&sotto);
        if (c.fisso)
            d.setFixedSize(420, 380);
        else
            d.resize(420, 380);
        d.show();
        ASSERT_TRUE(Attendi([&] { return s_.Posto(Id(&d)) >= 0 && !s_.Cornice(Id(&d)).isEmpty(); }));
        EXPECT_TRUE(Intera(Id(&d)));
    }
}

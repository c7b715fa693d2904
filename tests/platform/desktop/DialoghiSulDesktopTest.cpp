// Dialogs that belong to their program, tried on a real desktop (an X server
// and a window manager: openbox, xfwm4, icewm, fluxbox or metacity) beside another program,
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
// processor. The control of each scene, a plain Qt program with the same
// windows and the same chain of modal windows, goes through the same steps
// under the same window manager just before: a step that is the manager's
// to answer counts against the program only where the control passes it,
// while a step the program's own rules bring about counts whatever the
// control does (Passi.h). Each step waits for the desktop to answer, not for
// a set time (Scrivania::Quieta).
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
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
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
#include "platform/WindowManagerHints.h"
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

// The steps of a modal window that runs, up to its answer (Escape). Each
// but two is the program's own work (Conta::Sempre), brought about by its
// rules for modal windows, and counts whatever the plain Qt program does:
// the modal window in front of its program with the keyboard whenever the
// user is in the program, another program the user picks in front of it,
// the keyboard and the front given back when it goes. Under some managers
// the plain program fails one or another (a window kept on top left above
// its dialog, the keyboard left to the manager's choice when a dialog goes)
// where the program passes them. Another program raising its window without
// the keyboard is the manager's to answer (some hand it the keyboard too,
// one does not raise it), and so is Alt+Tab from the modal window to the
// other program, which metacity takes to a window of the program, the
// plain one's too, when the modal window was opened over a window kept on
// top, and icewm now and then leaves on the modal window.
void ProvaSulDesktop(Scrivania& s, const Scena& sc, Riga& r) {
    auto suaEDavanti = [&] {
        return s.Attiva() == sc.modale && SopraIlProgramma(s, sc) && s.Posto(sc.modale) > s.Posto(sc.altro);
    };
    auto dellAltro = [&] { return s.Attiva() == sc.altro && s.Posto(sc.altro) > s.Posto(sc.modale); };
    auto passo = [&](const std::string& nome, const std::function<void()>& azione,
                     const std::function<bool()>& condizione) {
        r.Passo(nome, azione, condizione, s, Conta::Sempre);
    };
    passo("si apre sopra il suo programma, con la tastiera", {},
          [&] { return s.Attiva() == sc.modale && SopraIlProgramma(s, sc); });
    if (!sc.clicSuSempreSopra.isNull())
        passo("un clic sulla finestra sempre sopra che blocca la lascia sopra, con la tastiera",
              [&] { Scrivania::Clic(sc.clicSuSempreSopra); },
              [&] { return s.Attiva() == sc.modale && SopraIlProgramma(s, sc); });
    r.Passo("un altro programma alza la sua finestra senza la tastiera: gli sta sotto",
            [&] { Scrivania::Alza(sc.altro); },
            [&] { return s.Posto(sc.altro) > s.Posto(sc.modale) && s.Attiva() == sc.modale; }, s);
    passo("un clic sulla finestra principale che blocca la riporta davanti, con la tastiera",
          [] { Scrivania::Clic(kSuPrincipale); }, suaEDavanti);
    passo("un clic su un altro programma: lui davanti, con la tastiera", [] { Scrivania::Clic(kAltro.center()); },
          dellAltro);
    passo("Alt+Tab torna a lei, davanti", [] { Scrivania::Tasti("alt+Tab"); }, suaEDavanti);
    r.Passo("Alt+Tab va all'altro programma, davanti", [] { Scrivania::Tasti("alt+Tab"); }, dellAltro, s);
    passo("la barra delle applicazioni riporta il programma: lei davanti, con la tastiera",
          [&] { Scrivania::AttivaDaFuori(sc.principale); }, suaEDavanti);
    passo("la barra delle applicazioni porta all'altro programma, davanti",
          [&] { Scrivania::AttivaDaFuori(sc.altro); }, dellAltro);
    passo("di ritorno con Alt+Tab", [] { Scrivania::Tasti("alt+Tab"); }, suaEDavanti);
    passo("Esc la chiude", [] { Scrivania::Tasti("Escape"); }, [&] { return s.Posto(sc.modale) < 0; });
    passo("la tastiera e il davanti tornano alla finestra su cui si era aperta", {},
          [&] { return s.Attiva() == sc.sotto && s.Posto(sc.sotto) > s.Posto(sc.altro); });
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
    r.Passo("e resta giù", [&] { s.Quieta(); }, [&] { return TutteMinimizzate(s, tutte, true); }, s);
    r.Passo("riattivato il programma, torna con lui, con la tastiera",
            [&] { Scrivania::AttivaDaFuori(principale); },
            [&] { return TutteMinimizzate(s, tutte, false) && s.Attiva() == modale; }, s);
}

// The control of a scene: the plain Qt program with the program's windows
// and the same chain of modal windows (DesktopMain.cpp), tried just before
// the program's scene under the same window manager and the same load. Its
// rows are kept for the table and for the program's rows to point at.
std::deque<Riga>& Controlli() {
    static std::deque<Riga> righe;
    return righe;
}

// The spots of the main window and of the window kept on top, of ours and
// of the control's alike, where the user works before opening a modal
// window, and a spot of the window kept on top no dialog covers.
const QPoint kLavoroPrincipale(100, 120);
const QPoint kSpigoloSopra(725, 650);

// The windows of a program that a modal window blocks, as a user names
// them, each with its window.
struct Bloccata {
    std::string nome;
    IdFinestra id = 0;
};

// The control's windows the steps of a scene are tried with: the modal
// window and the windows it blocks (the window kept on top, the tool
// window, the main window).
using ProvaDelControllo = std::function<void(Scrivania&, const Scena&, const std::vector<Bloccata>&, Riga&)>;

// The control's row of the scene `scena` (DesktopMain.cpp: 'p' or 's' and
// the chain of modal windows), beside the other program `altro`, tried
// through the steps of `prova`. Null without the desktop.
const Riga* ProvaIlControllo(const std::string& nome, const std::string& scena, IdFinestra altro,
                             const ProvaDelControllo& prova) {
    if (!ScrivaniaMancante().empty()) return nullptr;
    Scrivania s;
    Riga r = Riga::DelControllo("programma semplice: " + nome);
    const int pid = AvviaAltroProcesso({QString::fromStdString("--programma-semplice=" + scena)});
    Scena sc;
    IdFinestra sopra = 0, strumento = 0;
    Attendi([&] {
        sc.principale = s.Cerca(kTitoloSemplice);
        sopra = s.Cerca(kTitoloSopraSemplice);
        strumento = s.Cerca(kTitoloStrumentoSemplice);
        return sc.principale && sopra && strumento;
    });
    s.Quieta();
    // The user works in the window the chain opens over: it opens then.
    const bool suSopra = scena[0] == 's';
    Scrivania::Clic(suSopra ? kSpigoloSopra : kLavoroPrincipale);
    const std::string catena = scena.substr(1);
    std::vector<IdFinestra> dialoghi;
    auto titolo = [](char tipo, size_t i) {
        if (tipo == 'Q') return QString(kTitoloDomandaSemplice);
        if (tipo == 'F') return QString(kTitoloFileSemplice);
        return QString("%1 %2").arg(kTitoloDialogoSemplice).arg(i + 1);
    };
    Attendi([&] {
        dialoghi.clear();
        for (size_t i = 0; i < catena.size(); ++i) dialoghi.push_back(s.Cerca(titolo(catena[i], i)));
        return std::find(dialoghi.begin(), dialoghi.end(), IdFinestra(0)) == dialoghi.end() &&
               s.Attiva() == dialoghi.back();
    });
    sc.modale = dialoghi.back();
    sc.sotto = dialoghi.size() > 1 ? dialoghi[dialoghi.size() - 2] : suSopra ? sopra : sc.principale;
    sc.programma = {sc.principale, sopra, strumento};
    sc.programma.insert(sc.programma.end(), dialoghi.begin(), dialoghi.end() - 1);
    sc.altro = altro;
    sc.clicSuSempreSopra = kSpigoloSopra;
    prova(s, sc,
          {{"la finestra sempre sopra", sopra}, {"la finestra strumento", strumento},
           {"la finestra principale", sc.principale}},
          r);
    FermaProcesso(pid);
    Attendi([&] { return s.Cerca(kTitoloSemplice) == 0; });
    TieniControllo(r);
    Controlli().push_back(r);
    return &Controlli().back();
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
// and a tool window kept on top, opened by each test (after the control of
// its scene, which goes beside the other program alone).
class SulDesktop : public AccantoAUnAltroProgramma {
protected:
    static void SetUpTestSuite() { AvviaAltro(); }
    void SetUp() override {
        RICHIEDI_SCRIVANIA();
        InstallaRegoleFinestre();
        ASSERT_TRUE(Attendi([&] { return (altro_ = s_.Cerca(kTitoloAltro)) != 0; }))
            << s_.Descrizione() << "\n" << StatoAltro();
    }
    void TearDown() override { ChiudiFinestre(); }
    // Opens the program's windows; once they are on the screen, the user
    // works in the main window.
    void ApriFinestre() {
        principale_ = std::make_unique<QWidget>();
        principale_->setWindowTitle("Principale");
        principale_->move(kPrincipale.topLeft());
        principale_->resize(kPrincipale.size());
        sopra_ = new QWidget(principale_.get(), Qt::Window | Qt::WindowStaysOnTopHint);
        sopra_->setWindowTitle("Risultati portanza");
        sopra_->move(kSempreSopra.topLeft());
        sopra_->resize(kSempreSopra.size());
        strumento_ = new QWidget(principale_.get(), Qt::Tool | Qt::WindowStaysOnTopHint);
        strumento_->setWindowTitle("Dettagli combinazione");
        strumento_->move(kStrumento.topLeft());
        strumento_->resize(kStrumento.size());
        principale_->show();
        sopra_->show();
        strumento_->show();
        ASSERT_TRUE(Attendi([&] {
            return s_.Posto(Id(principale_.get())) >= 0 && s_.Posto(Id(sopra_)) >= 0 &&
                   s_.Posto(Id(strumento_)) >= 0;
        })) << s_.Descrizione();
        // Each window shown takes the keyboard in turn: once they are done,
        // the user works in the main window.
        FinoACalma(s_);
        LavoraIn(principale_.get(), kLavoroPrincipale);
    }
    void ChiudiFinestre() {
        if (!principale_) return;
        principale_.reset();
        Attendi([&] { return s_.Cerca("Principale") == 0; });
    }
    // The user works in the window `w` of the program.
    void LavoraIn(QWidget* w, QPoint punto) {
        FinoACalma(s_);
        Scrivania::Clic(punto);
        ASSERT_TRUE(Attendi([&] { return s_.Attiva() == Id(w); })) << s_.Descrizione();
        FinoACalma(s_);
    }
    std::vector<IdFinestra> Programma() const { return {Id(principale_.get()), Id(sopra_), Id(strumento_)}; }

    Scrivania s_;
    IdFinestra altro_ = 0;
    std::unique_ptr<QWidget> principale_;
    QWidget* sopra_ = nullptr;
    QWidget* strumento_ = nullptr;
};

// Opens over `base` the dialogs of `restano`, each over the one before,
// then the modal window `ultimo` over the last, and runs `prova` with it and
// the windows of the program (`programma`, the dialogs added) while it runs.
void ApriCatena(QWidget* base, QWidget* sotto, int restano, Tipo ultimo, std::vector<IdFinestra> programma,
                const std::function<void(QWidget*, QWidget*, const std::vector<IdFinestra>&)>& prova) {
    QWidget* giaAperta = sotto == base ? nullptr : sotto;
    if (restano > 0) {
        MentreCorre([&] { Apri(Tipo::Dialogo, sotto); },
                    [&](QWidget* dialogo) {
                        std::vector<IdFinestra> conEsso = programma;
                        conEsso.push_back(Id(dialogo));
                        ApriCatena(base, dialogo, restano - 1, ultimo, conEsso, prova);
                    },
                    giaAperta);
        return;
    }
    MentreCorre([&] { Apri(ultimo, sotto); }, [&](QWidget* modale) { prova(modale, sotto, programma); },
                giaAperta);
}

// The scene of the control: where the chain opens and its modal windows.
std::string ScenaDelControllo(bool suSempreSopra, int dialoghiSotto, Tipo tipo) {
    std::string scena(1, suSempreSopra ? 's' : 'p');
    scena.append(static_cast<size_t>(dialoghiSotto), 'D');
    scena += tipo == Tipo::Domanda ? 'Q' : tipo == Tipo::File ? 'F' : 'D';
    return scena;
}


// A modal window of the program goes through the steps a plain Qt program
// with the same windows and the same chain of modal windows goes through,
// just before, under the same window manager.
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
        const Riga* controllo =
            ProvaIlControllo(c.nome, ScenaDelControllo(c.suSempreSopra, c.dialoghiSotto, c.tipo), altro_,
                             [](Scrivania& s, const Scena& sc, const std::vector<Bloccata>&, Riga& r) {
                                 ProvaSulDesktop(s, sc, r);
                             });
        // The control must at least open its modal window with the
        // keyboard, or the comparison would say nothing.
        ASSERT_TRUE(controllo);
        const Esito* apre = controllo->Trova("si apre sopra il suo programma, con la tastiera");
        ASSERT_TRUE(apre && apre->riuscito) << (apre ? apre->scrivania : "");
        ApriFinestre();
        QWidget* base = c.suSempreSopra ? sopra_ : principale_.get();
        LavoraIn(base, c.suSempreSopra ? kSpigoloSopra : kLavoroPrincipale);
        ApriCatena(base, base, c.dialoghiSotto, c.tipo, Programma(),
                   [&](QWidget* modale, QWidget* sotto, const std::vector<IdFinestra>& programma) {
                       Scena sc;
                       sc.modale = Id(modale);
                       sc.sotto = Id(sotto);
                       sc.principale = Id(principale_.get());
                       sc.programma = programma;
                       sc.altro = altro_;
                       sc.clicSuSempreSopra = kSpigoloSopra;
                       Riga r(c.nome, controllo);
                       ProvaSulDesktop(s_, sc, r);
                       Confronta(r);
                   });
        ChiudiFinestre();
    }
}

// With the keyboard at another program, the window manager raises the
// window `b` of the program that the modal window blocks: the other program
// keeps the front, above the modal windows, and the keyboard.
void ProvaAltroProgrammaDavanti(Scrivania& s, IdFinestra modale, IdFinestra altro, const Bloccata& b,
                                Riga& r) {
    auto dellAltro = [&s, modale, altro] { return s.Attiva() == altro && s.Posto(altro) > s.Posto(modale); };
    r.Passo("un clic su un altro programma, prima che il gestore alzi " + b.nome + ": lui davanti, con la tastiera",
            [] { Scrivania::Clic(kAltro.center()); }, dellAltro, s);
    r.Passo("con la tastiera all'altro programma, il gestore alza " + b.nome +
                ": l'altro programma resta davanti ai modali, con la tastiera",
            [&] { Scrivania::Alza(b.id); }, dellAltro, s);
}

}  // namespace

// Whatever brings a window a modal window blocks above it (the window
// manager raising it on another program's request, the task bar
// activating it, a click on it), the modal windows that run come forward,
// the one the user answers above every other window of the program, with
// the keyboard; another program the user picks stays in front, also when
// the manager raises a window of the program while the keyboard is there.
// Tried on a dialog of a dialog and on a question of a dialog of a dialog
// over the main window, with the windows kept on top beside them. A rule of
// the program's own: a plain Qt program leaves a window kept on top above
// its dialogs. Only the steps with the keyboard at the other program have a
// control, the plain Qt program with the same chain just before: a manager
// that gives the keyboard to the window it raises gives it to the plain
// program's too.
TEST_F(SulDesktop, WhateverBringsABlockedWindowForwardTheModalWindowsComeForward) {
    struct Caso {
        const char* nome;
        Tipo tipo;
        int dialoghiSotto;
    };
    const Caso casi[] = {
        {"dialogo di un dialogo", Tipo::Dialogo, 1},
        {"domanda di un dialogo di un dialogo", Tipo::Domanda, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string nome = std::string("in avanti i modali: ") + c.nome;
        const Riga* controllo = ProvaIlControllo(
            nome, ScenaDelControllo(false, c.dialoghiSotto, c.tipo), altro_,
            [](Scrivania& s, const Scena& sc, const std::vector<Bloccata>& bloccate, Riga& r) {
                for (const Bloccata& b : bloccate) {
                    ProvaAltroProgrammaDavanti(s, sc.modale, sc.altro, b, r);
                    Scrivania::AttivaDaFuori(sc.principale);
                    s.Quieta();
                }
            });
        ApriFinestre();
        LavoraIn(principale_.get(), kLavoroPrincipale);
        ApriCatena(principale_.get(), principale_.get(), c.dialoghiSotto, c.tipo, Programma(),
                   [&](QWidget* modale, QWidget*, const std::vector<IdFinestra>& programma) {
                       Scena sc;
                       sc.modale = Id(modale);
                       sc.programma = programma;
                       // The modal window the user answers above every
                       // other window of the program, with the keyboard.
                       auto davanti = [&] { return s_.Attiva() == sc.modale && SopraIlProgramma(s_, sc); };
                       const std::vector<Bloccata> bloccate{{"la finestra sempre sopra", Id(sopra_)},
                                                            {"la finestra strumento", Id(strumento_)},
                                                            {"la finestra principale", Id(principale_.get())}};
                       Riga r(nome, controllo);
                       r.Passo("si apre davanti, con la tastiera", {}, davanti, s_);
                       for (const Bloccata& b : bloccate) {
                           r.Passo("il gestore alza " + b.nome + " per un altro programma: i modali davanti",
                                   [&] { Scrivania::Alza(b.id); }, davanti, s_);
                           r.Passo("la barra delle applicazioni attiva " + b.nome + ": i modali davanti",
                                   [&] { Scrivania::AttivaDaFuori(b.id); }, davanti, s_);
                       }
                       r.Passo("un clic sulla finestra sempre sopra: i modali davanti",
                               [] { Scrivania::Clic(kSpigoloSopra); }, davanti, s_);
                       for (const Bloccata& b : bloccate) {
                           ProvaAltroProgrammaDavanti(s_, sc.modale, altro_, b, r);
                           r.Passo("la barra delle applicazioni riporta il programma dopo che il gestore ha alzato " +
                                       b.nome + ": i modali davanti",
                                   [&] { Scrivania::AttivaDaFuori(Id(principale_.get())); }, davanti, s_);
                       }
                       Confronta(r);
                   });
        ChiudiFinestre();
    }
}

// Another program's window moved and raised while a dialog of a dialog
// runs wakes the program not once: it changes neither the order of the
// program's own windows nor the window with the keyboard, and the program's
// watcher of the stacking is not told of it. A click on a window of the
// program still is, and the modal windows come forward.
TEST_F(SulDesktop, AnotherProgramsWindowsDoNotWakeTheProgram) {
    ApriFinestre();
    LavoraIn(principale_.get(), kLavoroPrincipale);
    ApriCatena(principale_.get(), principale_.get(), 1, Tipo::Dialogo, Programma(),
               [&](QWidget* modale, QWidget*, const std::vector<IdFinestra>& programma) {
                   // The keyboard at the other program, as a user dragging
                   // its window has it.
                   FinoACalma(s_);
                   Scrivania::Clic(kAltro.center());
                   ASSERT_TRUE(Attendi([&] { return s_.Attiva() == altro_; })) << s_.Descrizione();
                   FinoACalma(s_);
                   const long prima = AvvisiCambioPila();
                   // One change at a time, the program answering between
                   // them, as while a hand drags the window.
                   for (int i = 1; i <= 10; ++i) {
                       Scrivania::Sposta(altro_, kAltro.topLeft() + QPoint(0, i % 2 == 0 ? 0 : 20));
                       s_.GiroDalGestore();
                       Scrivania::Alza(altro_);
                       s_.GiroDalGestore();
                   }
                   FinoACalma(s_);
                   EXPECT_EQ(AvvisiCambioPila(), prima)
                       << "the program was told of the other program's window " << AvvisiCambioPila() - prima
                       << " times";
                   // A click on the window kept on top that the dialog
                   // blocks: the program is told, and the modal windows
                   // come forward.
                   Scrivania::Clic(kSpigoloSopra);
                   FinoACalma(s_);
                   EXPECT_GT(AvvisiCambioPila(), prima) << "a window of the program raised, and nobody told it";
                   Scena sc;
                   sc.modale = Id(modale);
                   sc.programma = programma;
                   EXPECT_TRUE(Attendi([&] { return s_.Attiva() == sc.modale && SopraIlProgramma(s_, sc); }))
                       << s_.Descrizione();
               });
}

// Minimising is the user's: the program minimised from outside with a modal
// window open takes it down and brings it back, as the control's with the
// same windows does. A modal or tool window minimised alone comes back by
// itself, unless the window manager took the program down with it (some do
// with a window tied to the main window): then the program comes back whole.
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
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Riga* controllo = nullptr;
        if (c.minimizzata == Cosa::Programma)
            controllo = ProvaIlControllo(
                std::string("minimizzato: ") + c.nome, c.domandaDiUnDialogo ? "pDQ" : "pD", altro_,
                [](Scrivania& s, const Scena& sc, const std::vector<Bloccata>&, Riga& r) {
                    ProvaMinimizzato(s, sc.principale, sc.modale,
                                     std::vector<IdFinestra>(sc.programma.begin() + 1, sc.programma.end()), r);
                });
        ApriFinestre();
        const IdFinestra principale = Id(principale_.get());
        Riga r(std::string("minimizzato: ") + c.nome, controllo);
        // The window `w` minimised alone, `tornaAttiva` when it comes back
        // with the keyboard; `altre`, the other windows of the program.
        auto daSola = [&](IdFinestra w, bool tornaAttiva, const std::vector<IdFinestra>& altre) {
            FinoACalma(s_);
            Scrivania::MinimizzaDaFuori(w);
            FinoACalma(s_);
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
        ChiudiFinestre();
    }
}

// The program minimised from outside while the user works in one of its
// tool windows stays down, and comes back whole.
TEST_F(SulDesktop, TheProgramMinimisedFromAToolWindowStaysDown) {
    ApriFinestre();
    LavoraIn(strumento_, QPoint(100, 600));
    Scrivania::MinimizzaDaFuori(Id(principale_.get()));
    auto giu = [&] {
        return s_.Minimizzata(Id(principale_.get())) && s_.Minimizzata(Id(strumento_)) && s_.Minimizzata(Id(sopra_));
    };
    EXPECT_TRUE(Attendi(giu)) << s_.Descrizione();
    FinoACalma(s_);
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
    ApriFinestre();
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
    ApriFinestre();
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

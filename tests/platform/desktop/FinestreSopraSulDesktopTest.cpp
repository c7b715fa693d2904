// The windows the program keeps on top (a results window, an ordinary
// window; a tool window) tried on a real desktop beside another program,
// over the maximised main window they are opened from once it is on the
// screen and has the keyboard, as the user opens them from a command: they
// open above it; clicks on the main window, one after another, leave them
// above it; another program activated stands above them;
// the program brought back brings them back above its main window; the
// program minimised takes them down and restored brings them back above it.
// Each opening goes through the steps anew (a window manager may read a
// window's tie only now and then). The control, a plain Qt program with the
// same windows over its maximised main window, goes through the same steps
// under the same window manager just before each opening, for the table:
// every step is the program's own work and counts whatever the control
// does (Passi.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DesktopTest.h"
#include "Passi.h"
#include "Scrivania.h"
#include "SulDesktop.h"

namespace {

// A spot of the maximised main window, of ours and of the control's alike,
// that neither the windows kept on top nor the other program cover.
const QPoint kSuPrincipaleMassimizzata(200, 300);

// The main window and the windows kept on top over it, with another program.
struct Sopra {
    IdFinestra principale = 0;
    std::vector<IdFinestra> sempreSopra;
    IdFinestra altro = 0;
};

bool TutteSopra(Scrivania& s, const Sopra& sc, IdFinestra di) {
    const int sotto = s.Posto(di);
    if (sotto < 0) return false;
    for (IdFinestra w : sc.sempreSopra)
        if (s.Posto(w) <= sotto) return false;
    return true;
}

bool TutteSotto(Scrivania& s, const Sopra& sc, IdFinestra di) {
    const int sopra = s.Posto(di);
    for (IdFinestra w : sc.sempreSopra)
        if (s.Posto(w) < 0 || s.Posto(w) >= sopra) return false;
    return true;
}

bool Giu(Scrivania& s, const Sopra& sc, bool giu) {
    if (s.Minimizzata(sc.principale) != giu) return false;
    for (IdFinestra w : sc.sempreSopra)
        if (s.Minimizzata(w) != giu) return false;
    return true;
}

// The steps of the windows kept on top, once they are open: the user clicks
// the main window several times, as one works in it with a results window
// at hand. Each is the program's own work (Conta::Sempre), brought about by
// its rules for the windows it keeps on top, and counts whatever the plain
// Qt program does: above their own program's windows, below another program
// the user picks, down and back with the program. Under some managers the
// plain program fails one or another (Alt+Tab taking it to a window of its
// own), where the program passes them.
void ProvaSempreSopra(Scrivania& s, const Sopra& sc, Riga& r) {
    auto sopraLaPrincipale = [&] { return TutteSopra(s, sc, sc.principale); };
    auto passo = [&](const std::string& nome, const std::function<void()>& azione,
                     const std::function<bool()>& condizione) {
        r.Passo(nome, azione, condizione, s, Conta::Sempre);
    };
    passo("si aprono sopra la finestra principale massimizzata", {}, sopraLaPrincipale);
    for (int i = 1; i <= 5; ++i)
        passo("un clic sulla finestra principale le lascia sopra (" + std::to_string(i) + ")",
              [] { Scrivania::Clic(kSuPrincipaleMassimizzata); },
              [&] { return s.Attiva() == sc.principale && sopraLaPrincipale(); });
    passo("la barra delle applicazioni porta all'altro programma: lui sopra di loro, con la tastiera",
          [&] { Scrivania::AttivaDaFuori(sc.altro); },
          [&] { return s.Attiva() == sc.altro && TutteSotto(s, sc, sc.altro); });
    passo("la barra delle applicazioni riporta il programma: sopra la finestra principale",
          [&] { Scrivania::AttivaDaFuori(sc.principale); },
          [&] { return sopraLaPrincipale() && s.Posto(sc.principale) > s.Posto(sc.altro); });
    passo("di ritorno, un clic sulla finestra principale le lascia sopra",
          [] { Scrivania::Clic(kSuPrincipaleMassimizzata); },
          [&] { return s.Attiva() == sc.principale && sopraLaPrincipale(); });
    passo("Alt+Tab va all'altro programma: lui sopra di loro", [] { Scrivania::Tasti("alt+Tab"); },
          [&] { return s.Attiva() == sc.altro && TutteSotto(s, sc, sc.altro); });
    passo("un clic sulla finestra principale: di nuovo sopra di lei",
          [] { Scrivania::Clic(kSuPrincipaleMassimizzata); },
          [&] { return s.Attiva() == sc.principale && sopraLaPrincipale(); });
    FinoACalma(s);
    passo("il programma minimizzato: giù con lui", [&] { Scrivania::MinimizzaDaFuori(sc.principale); },
          [&] { return Giu(s, sc, true); });
    passo("il programma ripristinato: tornano sopra la finestra principale",
          [&] { Scrivania::AttivaDaFuori(sc.principale); },
          [&] { return Giu(s, sc, false) && sopraLaPrincipale(); });
}

// The control's rows, kept for the table and for the program's rows.
std::deque<Riga>& Controlli() {
    static std::deque<Riga> righe;
    return righe;
}

// The control's row of one opening, tried just before the program's: a
// plain Qt program with the same windows, a window and a tool window kept on
// top opened over its maximised main window once the main window has the
// keyboard, beside the other program `altro`.
const Riga* ProvaIlControllo(int apertura, IdFinestra altro) {
    if (!ScrivaniaMancante().empty()) return nullptr;
    Scrivania s;
    Riga r = Riga::DelControllo("programma semplice: risultati e strumento sulla principale massimizzata, apertura " +
                                std::to_string(apertura));
    const int pid = AvviaAltroProcesso({"--programma-semplice=m"});
    Sopra sc;
    sc.altro = altro;
    Attendi([&] { return (sc.principale = s.Cerca(kTitoloSemplice)) != 0; });
    s.Quieta();
    // The user works in the main window: the windows open.
    Scrivania::Clic(kSuPrincipaleMassimizzata);
    IdFinestra risultati = 0, strumento = 0;
    Attendi([&] {
        risultati = s.Cerca(kTitoloSopraSemplice);
        strumento = s.Cerca(kTitoloStrumentoSemplice);
        return risultati && strumento;
    });
    sc.sempreSopra = {risultati, strumento};
    FinoACalma(s);
    ProvaSempreSopra(s, sc, r);
    FermaProcesso(pid);
    Attendi([&] { return s.Cerca(kTitoloSemplice) == 0; });
    TieniControllo(r);
    Controlli().push_back(r);
    return &Controlli().back();
}

class SempreSopraSulDesktop : public AccantoAUnAltroProgramma {
protected:
    static void SetUpTestSuite() { AvviaAltro(); }
    void SetUp() override {
        RICHIEDI_SCRIVANIA();
        InstallaRegoleFinestre();
        ASSERT_TRUE(Attendi([&] { return (altro_ = s_.Cerca(kTitoloAltro)) != 0; }))
            << s_.Descrizione() << "\n" << StatoAltro();
    }
    // The maximised main window, on the screen with the keyboard.
    void ApriPrincipale() {
        principale_ = std::make_unique<QWidget>();
        principale_->setWindowTitle("Quarn Sistemi * ZORQ 16.0");
        principale_->showMaximized();
        ASSERT_TRUE(Attendi([&] {
            return s_.Posto(Id(principale_.get())) >= 0 && s_.Cornice(Id(principale_.get())).height() > 900;
        })) << s_.Descrizione();
        FinoACalma(s_);
        Scrivania::Clic(kSuPrincipaleMassimizzata);
        ASSERT_TRUE(Attendi([&] { return s_.Attiva() == Id(principale_.get()); })) << s_.Descrizione();
        FinoACalma(s_);
    }
    void TearDown() override { principale_.reset(); }

    Scrivania s_;
    IdFinestra altro_ = 0;
    std::unique_ptr<QWidget> principale_;
};

}  // namespace

// A results window (an ordinary window kept on top) and a tool window kept
// on top, opened over the maximised main window once it has the keyboard,
// as the program opens them from a command, then clicked around as the user
// works in the main window; three openings, each after the control's.
TEST_F(SempreSopraSulDesktop, TheWindowsKeptOnTopStayAboveTheirMaximisedMainWindow) {
    for (int apertura = 1; apertura <= 3; ++apertura) {
        SCOPED_TRACE(apertura);
        const Riga* controllo = ProvaIlControllo(apertura, altro_);
        // The control must at least open its windows above its main window,
        // or the comparison would say nothing.
        ASSERT_TRUE(controllo);
        const Esito* apre = controllo->Trova("si aprono sopra la finestra principale massimizzata");
        ASSERT_TRUE(apre && apre->riuscito) << (apre ? apre->scrivania : "");
        ApriPrincipale();
        // Built as the program's results window: of a fixed size, with its
        // own title bar and buttons.
        auto* risultati = new QWidget(principale_.get(), Qt::Window | Qt::WindowStaysOnTopHint |
                                                             Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                                             Qt::MSWindowsFixedSizeDialogHint);
        risultati->setWindowTitle("Risultati portanza");
        risultati->move(kSempreSopra.topLeft());
        risultati->setFixedSize(kSempreSopra.size());
        auto* strumento = new QWidget(principale_.get(), Qt::Tool | Qt::WindowStaysOnTopHint);
        strumento->setWindowTitle("Dettagli combinazione");
        strumento->move(kStrumentoInBasso);
        strumento->resize(kStrumento.size());
        risultati->show();
        strumento->show();
        // Mapped now, before the program returns to its event loop: what the
        // window manager reads as it maps them is there already. A manager
        // may read a tie given later only now and then.
        const IdFinestra principale = Id(principale_.get());
        const bool legateAllaMappa =
            s_.LegataA(Id(risultati)) == principale && s_.LegataA(Id(strumento)) == principale;
        const QStringList tipi = s_.Tipi(Id(risultati));
        const bool ordinaria = tipi.isEmpty() || tipi.front() == "_NET_WM_WINDOW_TYPE_NORMAL";
        const bool nelLivelloSopra = s_.SempreSopra(Id(risultati)) || s_.SempreSopra(Id(strumento));
        Sopra sc;
        sc.principale = principale;
        sc.altro = altro_;
        ASSERT_TRUE(Attendi([&] { return s_.Posto(Id(risultati)) >= 0 && s_.Posto(Id(strumento)) >= 0; }))
            << s_.Descrizione();
        sc.sempreSopra = {Id(risultati), Id(strumento)};
        FinoACalma(s_);
        Riga r("sempre sopra: risultati e strumento sulla principale massimizzata, apertura " +
                   std::to_string(apertura),
               controllo);
        r.Passo("legate alla finestra principale già quando si mostrano", {},
                [&] { return legateAllaMappa; }, s_);
        r.Passo("la finestra dei risultati si mostra come finestra ordinaria", {}, [&] { return ordinaria; }, s_);
        r.Passo("nessuna nel livello sopra ogni programma", {}, [&] { return !nelLivelloSopra; }, s_);
        ProvaSempreSopra(s_, sc, r);
        Confronta(r);
        principale_.reset();
        Attendi([&] { return s_.Posto(principale) < 0; });
    }
}

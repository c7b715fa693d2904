// Where the program's windows stand on a real desktop (an X server and a
// window manager: openbox, xfwm4, icewm, fluxbox or metacity), beside another
// program, read back from the X server. A window is placed by the program
// once, as it first appears; from then on its place is the user's: a dialog
// the user moved (partly off the screen too) comes back where the user left
// it when the program is minimised and restored, or when the program hides
// it and shows it again, with the frame the window manager drew around it
// still told on it. A window the program places near the edge of the screen
// opens there and stays: once it is on the screen it moves only as much as
// the frame the manager drew lies outside the screen, if at all, and it
// never leaves the screen to come back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopTest.h"
#include "Scrivania.h"
#include "SulDesktop.h"
#include "platform/WindowPlacement.h"

namespace {

// In a sequence of frames, the window gone from the screen in between.
const QRect kFuori;
bool Fuori(const QRect& r) { return r.isNull(); }

std::string Testo(const QRect& r) {
    if (Fuori(r)) return "off the screen";
    std::ostringstream o;
    o << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return o.str();
}

std::string Testo(const std::vector<QRect>& v) {
    std::string s;
    for (const QRect& r : v) s += (s.empty() ? "" : " -> ") + Testo(r);
    return s;
}

// Reads the frame of the window at the moment it is on the screen, before
// the program hears of it (a filter installed last is asked first).
class AllaComparsa : public QObject {
public:
    AllaComparsa(QWindow* w, std::function<void()> leggi) : QObject(w), leggi_(std::move(leggi)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) leggi_();
        return false;
    }

private:
    std::function<void()> leggi_;
};

// The frames `w` had on the screen, in the order they were seen, one each
// time it changed, with kFuori where it left the screen between two (also
// when it came back at once to the same place), until the desktop has left
// it still for a second after it first came (twenty seconds at most). Read
// only while the window and its frame are on the screen: the frame a
// manager makes for a window before it places and maps it is none. With
// `nativa`, read also at each moment the program hears the window is on the
// screen, before it does anything about it. The program runs its own event
// loop meanwhile, as it does for the user: it hears of each event of the
// window manager as it comes, not in batches a test's pauses gather.
std::vector<QRect> FinoAFerma(Scrivania& s, IdFinestra w, QWindow* nativa = nullptr) {
    std::vector<QRect> visti;
    QElapsedTimer fermo, tutto;
    fermo.start();
    tutto.start();
    auto leggi = [&] {
        const Scrivania::Vista ora = s.Segui(w);
        if (ora.uscita && !visti.empty() && !Fuori(visti.back())) {
            visti.push_back(kFuori);
            fermo.restart();
        }
        if (ora.telaio && (visti.empty() || *ora.telaio != visti.back())) {
            visti.push_back(*ora.telaio);
            fermo.restart();
        }
    };
    QPointer<AllaComparsa> comparsa = nativa ? new AllaComparsa(nativa, leggi) : nullptr;
    QEventLoop ciclo;
    QTimer campione;
    QObject::connect(&campione, &QTimer::timeout, [&] {
        leggi();
        if ((!visti.empty() && fermo.elapsed() >= 1000) || tutto.elapsed() >= 20000) ciclo.quit();
    });
    campione.start(5);
    ciclo.exec();
    delete comparsa;
    return visti;
}

class PosizioneSulDesktop : public AccantoAUnAltroProgramma {
protected:
    static void SetUpTestSuite() { AvviaAltro(); }
    void SetUp() override {
        RICHIEDI_SCRIVANIA();
        InstallaRegoleFinestre();
        principale_ = std::make_unique<QWidget>();
        principale_->setWindowTitle("Quarn Sistemi * ZORQ 16.0");
    }
    void TearDown() override { principale_.reset(); }
    // The main window on the screen, maximised or at the top left, with the
    // other program beside it and the keyboard settled.
    void MostraPrincipale(bool massimizzata) {
        if (massimizzata) {
            principale_->showMaximized();
        } else {
            principale_->move(0, 0);
            principale_->resize(760, 640);
            principale_->show();
        }
        ASSERT_TRUE(Attendi(
            [&] {
                return s_.Cerca(kTitoloAltro) && s_.Posto(Id(principale_.get())) >= 0 &&
                       (!massimizzata || s_.Cornice(Id(principale_.get())).height() > 900);
            },
            15000))
            << s_.Descrizione();
        FinoACalma(s_);
    }

    Scrivania s_;
    std::unique_ptr<QWidget> principale_;
};

}  // namespace

// A dialog the user moved, also partly off the screen, keeps the user's place
// when the program is minimised and restored from outside (a task bar's
// buttons), and when the program hides it and shows it again; the frame the
// manager drew stays told on it.
TEST_F(PosizioneSulDesktop, ADialogTheUserMovedStaysWhereTheUserLeftIt) {
    MostraPrincipale(false);
    struct Caso {
        const char* nome;
        QPoint dove;       // where the user moves it
        bool minimizzato;  // the program minimised and restored, else the dialog hidden and shown again
    };
    const Caso casi[] = {
        {"spostato dall'utente, il programma minimizzato e ripristinato", {100, 150}, true},
        {"in parte fuori dallo schermo, il programma minimizzato e ripristinato", {1400, 880}, true},
        // Not partly off the screen: a window the program maps anew there is
        // brought whole on it by some managers, as any program's is.
        {"spostato dall'utente, nascosto e rimostrato dal programma", {100, 150}, false},
    };
    const IdFinestra principale = Id(principale_.get());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QDialog d(principale_.get());
        d.setWindowTitle("Opzioni Analisi");
        d.resize(320, 160);
        (new QVBoxLayout(&d))->addWidget(new QLineEdit(&d));
        d.setModal(true);
        d.show();
        const IdFinestra dialogo = Id(&d);
        ASSERT_TRUE(Attendi([&] { return s_.Posto(dialogo) >= 0 && s_.Attiva() == dialogo; }, 15000))
            << s_.Descrizione();
        const std::vector<QRect> aperto = FinoAFerma(s_, dialogo);
        ASSERT_FALSE(aperto.empty());
        FinoACalma(s_);

        Scrivania::Sposta(dialogo, c.dove);
        // Where the manager put it for the user.
        ASSERT_TRUE(Attendi([&] { return s_.Telaio(dialogo) != aperto.back(); }, 15000))
            << "the dialog did not move from " << Testo(aperto.back());
        const std::vector<QRect> spostato = FinoAFerma(s_, dialogo);
        const QRect dellUtente = spostato.back();
        const std::optional<QMargins> estensioni = s_.Estensioni(dialogo);
        ASSERT_TRUE(estensioni) << "the manager tells no frame on the dialog the user moved";
        FinoACalma(s_);

        if (c.minimizzato) {
            // Down, and the program has heard it (a user's next action comes
            // later than a test's).
            Scrivania::MinimizzaDaFuori(principale);
            ASSERT_TRUE(Attendi(
                [&] {
                    return s_.Minimizzata(principale) && s_.Minimizzata(dialogo) && principale_->isMinimized() &&
                           d.isMinimized();
                },
                15000))
                << s_.Descrizione();
            Scrivania::AttivaDaFuori(principale);
            ASSERT_TRUE(Attendi(
                [&] {
                    return !s_.Minimizzata(principale) && !s_.Minimizzata(dialogo) && s_.SulloSchermo(dialogo) &&
                           !d.isMinimized();
                },
                15000))
                << s_.Descrizione();
        } else {
            // Shown again once the manager has let it go, as a user's next
            // command comes: a window mapped again before the manager has
            // read its withdrawal may be lost by the manager.
            d.hide();
            ASSERT_TRUE(Attendi([&] { return !s_.SulloSchermo(dialogo) && s_.Posto(dialogo) < 0; }, 15000));
            FinoACalma(s_);
            d.show();
            ASSERT_TRUE(Attendi([&] { return s_.SulloSchermo(Id(&d)); }, 15000)) << s_.Descrizione();
        }
        const std::vector<QRect> tornato = FinoAFerma(s_, Id(&d));
        ASSERT_FALSE(tornato.empty());
        EXPECT_EQ(tornato.back(), dellUtente)
            << "the user left it at " << Testo(dellUtente) << ", it came back at " << Testo(tornato);
        EXPECT_EQ(s_.Estensioni(Id(&d)), estensioni) << "the frame the manager drew is no longer told on it";
        EXPECT_EQ(s_.Cornice(Id(&d)), dellUtente);
        d.hide();
        FinoACalma(s_);
    }
}

// A tool window kept on top that the program places near the edge of the
// screen, over the maximised main window, as the details of a combination
// open, sampled from the moment it is on the screen until the desktop has
// left it still: it stays where it came. Only where the frame the manager
// drew lies outside the screen's area (a manager that does not tell its
// frame before the window shows) is it moved, once, by as much as its frame
// lies outside, and no further.
TEST_F(PosizioneSulDesktop, AWindowTheProgramPlacedDoesNotJumpOnceOnTheScreen) {
    MostraPrincipale(true);
    const QRect disponibile = QGuiApplication::primaryScreen()->availableGeometry();
    struct Caso {
        const char* nome;
        QPoint voluto;  // where the program wants it
    };
    const Caso casi[] = {
        {"in basso", {700, 990}},
        {"in basso a destra", {1500, 900}},
        {"dentro lo schermo", {300, 200}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto* w = new QWidget(principale_.get(), Qt::Tool | Qt::WindowStaysOnTopHint);
        w->setWindowTitle("Dettagli combinazione");
        w->resize(380, 260);
        MuoviSulloSchermo(w, c.voluto, principale_.get());
        (new QVBoxLayout(w))->addWidget(new QLabel("Tipo", w));
        w->show();
        const std::vector<QRect> campioni = FinoAFerma(s_, Id(w), w->windowHandle());
        ASSERT_FALSE(campioni.empty()) << "it never came on the screen\n" << s_.Descrizione();
        // Its places, one for each move, and each time it left the screen.
        std::vector<QRect> visti{campioni.front()};
        for (const QRect& r : campioni)
            if (Fuori(r) || Fuori(visti.back()) || r.topLeft() != visti.back().topLeft()) visti.push_back(r);
        const QRect ultimo = campioni.back();
        ASSERT_FALSE(Fuori(ultimo)) << "it left the screen: " << Testo(visti);
        // Where it must be: where it came, its frame moved as little as needed
        // into the screen's area (nowhere when it came whole).
        QRect atteso(visti.front().topLeft(), ultimo.size());
        atteso.moveRight(std::min(atteso.right(), disponibile.right()));
        atteso.moveBottom(std::min(atteso.bottom(), disponibile.bottom()));
        atteso.moveLeft(std::max(atteso.left(), disponibile.left()));
        atteso.moveTop(std::max(atteso.top(), disponibile.top()));
        EXPECT_EQ(ultimo.topLeft(), atteso.topLeft()) << "its frame on the screen: " << Testo(visti);
        EXPECT_LE(visti.size(), atteso.topLeft() == visti.front().topLeft() ? 1u : 2u)
            << "its frame on the screen: " << Testo(visti);
        EXPECT_TRUE(disponibile.contains(ultimo)) << Testo(ultimo);
        delete w;
    }
}

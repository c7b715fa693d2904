/*
 * Tests for the command table, the registry of open windows, the dialog convention and the closing
 * order of the main window. The command table runs an action only when its name is registered and
 * its enable predicate returns true. The window registry lives outside any single test and keeps
 * one window per kind, so each test closes or deletes what it opens before it ends. Dialogs run
 * under the convention get their records restored on Annulla and send a message only when OK
 * leaves a change.
 */
#include "controls/Commands.h"

#include <gtest/gtest.h>

TEST(TabellaComandi, UnregisteredOrRefusedCommandsDoNotRun) {
    TabellaComandi t;
    int runs = 0;
    bool allowed = false;
    // Nothing is registered yet, so the name alone is refused.
    EXPECT_FALSE(t.Esegui("Terreni"));
    t.Registra("Terreni", Comando{[&](QWidget*) { ++runs; }, [&] { return allowed; }});
    EXPECT_TRUE(t.Registrato("Terreni"));
    // The predicate returns false, so the command counts as disabled and Esegui neither runs it
    // nor reports success.
    EXPECT_FALSE(t.Abilitato("Terreni"));
    EXPECT_FALSE(t.Esegui("Terreni"));
    allowed = true;
    EXPECT_TRUE(t.Esegui("Terreni"));
    EXPECT_EQ(runs, 1);
    // After removal the name is unknown again, and runs stays at 1.
    t.Rimuovi("Terreni");
    EXPECT_FALSE(t.Esegui("Terreni"));
    EXPECT_EQ(runs, 1);
}

TEST(TabellaComandi, ActionMayReplaceItselfWhileRunning) {
    TabellaComandi t;
    int second = 0;
    // The running action registers a new one under its own name. The first call still finishes,
    // and only the second call runs the replacement, which is why second ends at 1.
    t.Registra("Falda", [&](QWidget*) { t.Registra("Falda", [&](QWidget*) { ++second; }); });
    EXPECT_TRUE(t.Esegui("Falda"));
    EXPECT_TRUE(t.Esegui("Falda"));
    EXPECT_EQ(second, 1);
}

#include <QWidget>

#include "controls/OpenWindows.h"

TEST(OpenWindows, OneWindowPerKindForgottenWhenDestroyed) {
    int made = 0;
    auto make = [&]() -> QWidget* {
        ++made;
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    };
    // The second request returns the open window of the same kind, so the factory runs only once.
    QWidget* a = MostraFinestra(Finestra::Terreni, make);
    QWidget* b = MostraFinestra(Finestra::Terreni, make);
    EXPECT_EQ(a, b);
    EXPECT_EQ(made, 1);
    int resets = 0;
    SetResetGrafica([&] { ++resets; });
    ResetGraficaSeAperta();  // no graphics window: nothing
    EXPECT_EQ(resets, 0);
    // Deleting the widget directly, with no close call, is enough to drop it from the registry.
    delete a;
    EXPECT_EQ(FinestraAperta(Finestra::Terreni), nullptr);
    // Clears the callback, because it captures a local of this test and the registry outlives the
    // test.
    SetResetGrafica({});
}

// The command of a window that is open but minimised, with the window it
// belongs to (a window manager minimises them together), brings both back.
TEST(OpenWindows, ARepeatedCommandBringsAMinimisedWindowBack) {
    QWidget principale;
    principale.show();
    auto make = [&]() -> QWidget* {
        auto* w = new QWidget(&principale, Qt::Window | Qt::WindowStaysOnTopHint);
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    };
    QWidget* w = MostraFinestra(Finestra::RisCedSup, make);
    w->showMinimized();
    // The main window is minimised as well, so the repeated command has to bring back both.
    principale.showMinimized();
    EXPECT_EQ(MostraFinestra(Finestra::RisCedSup, make), w);
    EXPECT_FALSE(w->isMinimized());
    EXPECT_FALSE(principale.isMinimized());
    EXPECT_TRUE(w->isVisible());
    // Closing the window keeps it out of the registry for later tests.
    ChiudiFinestra(Finestra::RisCedSup);
}

#include "controls/DialogConvention.h"

TEST(DialogConvention, AnnullaRestoresOkSendsOnlyOnChange) {
    struct Rec {
        int a = 1;
        double b = 2;
    };
    Rec r;
    auto eq = [](const Rec& x, const Rec& y) { return x.a == y.a && x.b == y.b; };
    // Annulla after a change: restored, nothing sent.
    auto e = EseguiConConvenzione([&] { r.a = 5; return int(QDialog::Rejected); }, {Copia(r, eq)}, 31);
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.inviato);
    EXPECT_EQ(r.a, 1);
    // OK unchanged: nothing sent.
    e = EseguiConConvenzione([&] { return int(QDialog::Accepted); }, {Copia(r, eq)}, 31);
    EXPECT_TRUE(e.ok);
    EXPECT_FALSE(e.inviato);
    // OK with a change made between OK and the comparison: sent, kept.
    e = EseguiConConvenzione([&] { return int(QDialog::Accepted); }, {Copia(r, eq)}, 31, [&] { r.b = 3; });
    EXPECT_TRUE(e.inviato);
    EXPECT_EQ(r.b, 3);
}

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>

TEST(OpenWindows, ClosingOrderOfTheMainWindow) {
    std::vector<QString> chiuse;
    struct Registrata : QWidget {
        Registrata(QString n, std::vector<QString>& log) : nome(std::move(n)), log_(log) {
            setAttribute(Qt::WA_DeleteOnClose);
        }
        void closeEvent(QCloseEvent* e) override {
            log_.push_back(nome);
            QWidget::closeEvent(e);
        }
        QString nome;
        std::vector<QString>& log_;
    };
    QMdiArea area;
    // MostraComeFiglia needs an area to host the children.
    SetAreaFigli(&area);
    for (const char* n : {"figlia1", "figlia2"}) MostraComeFiglia(new Registrata(n, chiuse));
    const std::vector<std::pair<Finestra, const char*>> tutte = {
        {Finestra::RisCedSup, "cedimenti"}, {Finestra::RisPortSup, "portanza"}, {Finestra::Errori, "errori"},
        {Finestra::DettagliPalo, "palo"},   {Finestra::DatiCPT, "cpt"},         {Finestra::DatiSPT, "spt"},
        {Finestra::Terreni, "terreni"},     {Finestra::Grafica, "grafica"},     {Finestra::DatiGen, "datigen"}};
    for (const auto& [f, n] : tutte) RegistraFinestra(f, new Registrata(n, chiuse));
    ChiudiFinestre(0);
    // In mode 0 the children close latest first, then the other windows in the order listed here.
    // The pile window is not in the list and stays open.
    const std::vector<QString> attese = {"figlia2", "figlia1", "datigen",  "grafica",  "terreni",
                                         "spt",     "cpt",     "errori",   "portanza", "cedimenti"};
    EXPECT_EQ(chiuse, attese);
    // Pile mode: the pile window, not those of shallow foundations.
    ChiudiFinestra(Finestra::DettagliPalo);
    chiuse.clear();
    RegistraFinestra(Finestra::DettagliPalo, new Registrata("palo", chiuse));
    RegistraFinestra(Finestra::RisPortSup, new Registrata("portanza", chiuse));
    ChiudiRisultati(1);
    EXPECT_EQ(chiuse, std::vector<QString>{"palo"});
    ChiudiFinestra(Finestra::RisPortSup);
    SetAreaFigli(nullptr);
    // Windows closed with WA_DeleteOnClose are only queued for deletion, so the queue is flushed
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/*
 * Runs the commands registered by RegistraComandiDialoghi on the project returned by
 * ProgettoCorrente. Each of the four list windows opens modeless and deletes itself on close. A
 * second run finds the same window, and once it is closed and its deferred delete has run, the
 * command builds a new one. "Falda" opens a modal dialog, here played by a script, and one
 * accepted change gives one notice.
 */
#include <QPushButton>

#include "DialogTestSupport.h"
#include "controls/Commands.h"
#include "controls/QzCheck.h"
#include "controls/OpenWindows.h"
#include "dialogs/ComandiDialoghi.h"
#include "dialogs/InSituTables.h"
#include "dialogs/SoilList.h"
#include "dialogs/Stratigraphy.h"

using namespace dlgtest;

TEST(ComandiDialoghi, ModelessWindowsOnceEachAndTheWaterTable) {
    ScriptedMessageSink messages;
    DataChangedRecorder main;
    Progetto& p = ProgettoCorrente();
    ClearProgetto(p, 1);
    ResetProgetto(p, 0, 1);
    // The strata are brought up to date so that the windows open on a consistent project.
    AggiornaPianiStrati(p);
    RegistraComandiDialoghi();
    struct Caso {
        const char* comando;
        Finestra kind;
    } casi[] = {{"Terreni", Finestra::Terreni},
                {"Stratigrafia", Finestra::Stratigrafia},
                {"Prova S.P.T.", Finestra::DatiSPT},
                {"Prova C.P.T.", Finestra::DatiCPT}};
    for (const Caso& c : casi) {
        ASSERT_TRUE(Comandi().Registrato(c.comando)) << c.comando;
        ASSERT_TRUE(EseguiComando(c.comando));
        QWidget* first = FinestraAperta(c.kind);
        ASSERT_NE(first, nullptr) << c.comando;
        EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));
        EseguiComando(c.comando);
        EXPECT_EQ(FinestraAperta(c.kind), first) << c.comando;
        // Closed, it is forgotten; the command makes a new one.
        first->close();
        // WA_DeleteOnClose defers the deletion, so posted deletes are flushed before
        // FinestraAperta is expected to forget the window.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FinestraAperta(c.kind), nullptr) << c.comando;
        EseguiComando(c.comando);
        ASSERT_NE(FinestraAperta(c.kind), nullptr);
        ChiudiFinestra(c.kind);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(qobject_cast<TfrmTerreni*>(FinestraAperta(Finestra::Terreni)), nullptr);

    {
        // Ticks the water-table check and accepts. The project then has falda 1, and main gets
        // exactly one notice, 31.
        ScriptModale s({[](QDialog& d) {
            static_cast<TfrmFalda&>(d).chkFalda->click();
            return Accetta(d);
        }});
        EseguiComando("Falda");
        EXPECT_EQ(s.titoli, std::vector<QString>{"Definizione Falda"});
    }
    EXPECT_EQ(p.datiProgetto.falda, 1);
    ASSERT_EQ(main.messages.size(), 1u);
    EXPECT_EQ(main.messages[0].wParam, 31);
    // The project returned by ProgettoCorrente is cleared again, so later tests do not see its
    // water table.
    ClearProgetto(p, 1);
}

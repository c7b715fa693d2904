/*
 * Tests the geometry and load commands in each foundation mode on the shared current project,
 * which is cleared and reset with the mode before each part. In shallow mode the list commands
 * open modeless windows that close themselves on close, one window per kind. In embankment and
 * pile modes the geometry commands open modal dialogs instead, and the commands that do not apply
 * to the mode open nothing.
 */
#include <QPushButton>

#include "DialogTestSupport.h"
#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "dialogs/ComandiCarichi.h"
#include "dialogs/ComandiDialoghi.h"
#include "dialogs/FoundationGeometry.h"
#include "dialogs/LoadConditions.h"

using namespace dlgtest;

namespace {
// Closing a delete-on-close window only schedules its deletion. Flushing the deferred deletes at
// once lets FinestraAperta report null right after.
void Chiudi(Finestra kind) {
    ChiudiFinestra(kind);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

TEST(ComandiCarichi, CommandsByFoundationMode) {
    ScriptedMessageSink messages;
    DataChangedRecorder main;
    Progetto& p = ProgettoCorrente();
    ClearProgetto(p, 1);
    ResetProgetto(p, MODO_SUPERFICIALI, 1);
    AggiornaPianiStrati(p);
    RegistraComandiDialoghi();
    for (const char* nome : {"Geometria fondazione superficiale", "Geometria fondazione profonda",
                             "Combinazioni di carico", "Elenco combinazioni",
                             "Elenco condizioni di carico superficiali", "Elenco condizioni di carico palo"})
        EXPECT_TRUE(Comandi().Registrato(nome)) << nome;

    // Modeless windows, once each.
    struct Caso {
        const char* comando;
        Finestra kind;
    } casi[] = {{"Geometria fondazione superficiale", Finestra::ElencoGeometriaSup},
                {"Elenco condizioni di carico superficiali", Finestra::ElencoCondizioniSup},
                {"Elenco condizioni di carico palo", Finestra::ElencoCondizioniPalo}};
    // Running a command a second time must bring back the same window, not open another.
    for (const Caso& c : casi) {
        ASSERT_TRUE(EseguiComando(c.comando));
        QWidget* w = FinestraAperta(c.kind);
        ASSERT_NE(w, nullptr) << c.comando;
        EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
        EseguiComando(c.comando);
        EXPECT_EQ(FinestraAperta(c.kind), w);
        Chiudi(c.kind);
        EXPECT_EQ(FinestraAperta(c.kind), nullptr);
    }
    EXPECT_FALSE(Comandi().Abilitato("Elenco combinazioni"));  // no calculation combination yet

    // The embankment: the modal dialog under the command's copy.
    ClearProgetto(p, 1);
    // In embankment mode the shallow geometry command opens a modal dialog, and the pile geometry
    // command opens nothing, so the count of openings stays at 1.
    ResetProgetto(p, MODO_RILEVATO, 1);
    {
        ScriptModale s({[](QDialog& d) { return Annulla(d); }});
        EseguiComando("Geometria fondazione superficiale");
        EXPECT_EQ(s.titoli, std::vector<QString>{"Geometria rilevato"});
        EseguiComando("Geometria fondazione profonda");  // not in this mode
        EXPECT_EQ(s.aperture, 1);
    }
    EXPECT_EQ(FinestraAperta(Finestra::ElencoGeometriaSup), nullptr);

    // "Combinazioni di carico" brings the self weight up to date first and
    // opens no list without calculation combinations.
    p.rilevato.carichi[0].N = 0;
    {
        ScriptModale s({[](QDialog& d) {
            d.reject();
            return d.result();
        }});
        EseguiComando("Combinazioni di carico");
        EXPECT_EQ(s.titoli, std::vector<QString>{"Combinazioni di carico di base"});
    }
    EXPECT_GT(p.rilevato.carichi[0].N, 0.0);

    // The pile.
    ClearProgetto(p, 1);
    ResetProgetto(p, MODO_PALO, 1);
    {
        // In pile mode the geometry dialog is accepted, and the check below expects that to reach
        // no main-window message.
        ScriptModale s({[](QDialog& d) { return Accetta(d); }});
        EseguiComando("Geometria fondazione profonda");
        EXPECT_EQ(s.titoli, std::vector<QString>{"Caratteristiche fondazioni profonde"});
    }
    EXPECT_TRUE(main.messages.empty());
    ClearProgetto(p, 1);
}

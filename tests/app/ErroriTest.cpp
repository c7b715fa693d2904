// The error window: one line per entry in its colour, Help on the selected
// entry's code, refreshed or closed as entries are removed; and the command
// that opens it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>

#include "app/AppTestSupport.h"
#include "app/ComandiMain.h"
#include "app/TfrmErrori.h"
#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "model/ErrorList.h"
#include "support/FakeSinks.h"
#include "support/TempDir.h"

namespace {
// The text and colour the grid gets for a data row.
std::pair<QString, TColor> Riga(TfrmErrori& w, int row) {
    // The cell text comes from calling the grid's load handler directly for column 1 of the given
    // data row. The colour is read from column 1's font after that call, so it is whatever the
    // handler set for that row.
    QVariant v;
    w.QzGrid1->OnCellLoaded(w.QzGrid1, 1, row, v);
    return {v.toString(), w.QzGrid1->Column(1).textFont.colour};
}
}  // namespace

TEST(Errori, RowsInTheirColoursHelpOnTheSelectedCode) {
    RecordingShell shell;
    ScriptedMessageSink messages;
    TempDir dir("errori_help");
    // Empty pages named after the two codes the test asks Help for, 1184 and 77, in a ZORQ folder
    // beside the help file set below.
    QDir().mkpath(QString::fromStdString(dir / "ZORQ"));
    for (const char* page : {"1184.html", "77.html"}) {
        QFile f(QString::fromStdString(dir / (std::string("ZORQ/") + page)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The help file is global state: it is saved here and put back at the end of the test.
    const std::string helpFile = HelpFile();
    SetHelpFile(dir / "ZORQ.chm");

    ElencoErrori elenco;
    elenco.AddErrore(1101, 2, 0, 4, 9);
    elenco.AddErrore(ERR_CERNIERA_PLASTICA, TIPO_ERRORE_VERIFICA, 0, 1);
    elenco.AddErrore(1050, 3, 0);
    {
        // With -1 as help id the Help button uses the selected entry's own code. With 0 in the
        // third argument the button is hidden, as the window named senza shows below.
        TfrmErrori w(nullptr, -1, 1, elenco);
        EXPECT_EQ(w.windowTitle(), "Errori");
        EXPECT_TRUE(w.Button1->isVisibleTo(&w));
        EXPECT_EQ(w.QzGrid1->DataRowCount(), 3);
        EXPECT_EQ(w.QzGrid1->Column(1).header, "Errore");
        EXPECT_EQ(Riga(w, 1), std::make_pair(QString("Portanza verticale di progetto superata per la fondazione 4 - "
                                                     "combinazione 9"),
                                             TColor(clRed)));
        EXPECT_EQ(Riga(w, 2), std::make_pair(QString("Superata capacità resistente palo (formazione cerniera "
                                                     "plastica)"),
                                             TColor(clBlack)));
        // Code 1050 has no text of its own, so its row reads as an unknown error.
        EXPECT_EQ(Riga(w, 3), std::make_pair(QString("Errore sconosciuto"), TColor(clBlack)));
        SalvaImmagine(&w, "errori");

        // Row 2 holds the ERR_CERNIERA_PLASTICA entry, so exactly one Help request is expected,
        // for 1184.
        w.QzGrid1->SetCurrentDataRow(2);
        w.Button1->click();
        ASSERT_EQ(shell.helps.size(), 1u);
        EXPECT_EQ(shell.helps[0].first, 1184);
    }
    {
        // A fixed help id wins over the entry's code; no Help button when not asked.
        TfrmErrori fisso(nullptr, 77, 1, elenco);
        EXPECT_EQ(fisso.ContestoHelp(), 77);
        TfrmErrori senza(nullptr, -1, 0, elenco);
        EXPECT_FALSE(senza.Button1->isVisibleTo(&senza));
    }
    // Both windows are destroyed at the end of their block, and the list's observer must be empty
    // by then.
    EXPECT_FALSE(elenco.osservatore);  // the windows gone, the list holds no call into them
    SetHelpFile(helpFile);
}

TEST(Errori, RemovingEntriesRefreshesThenClosesTheWindow) {
    ElencoErrori elenco;
    elenco.AddErrore(1101, 2, 0, 4, 9);
    elenco.AddErrore(1158, 1, 0, 2);
    // A QPointer, because the window deletes itself once the list it shows is empty, and the
    // pointer then turns null.
    QPointer<TfrmErrori> w = new TfrmErrori(nullptr, -1, 1, elenco);
    w->show();
    elenco.RemoveErrore(1999, 1, 0);  // matches nothing
    EXPECT_EQ(w->QzGrid1->DataRowCount(), 2);
    elenco.RemoveErrore(1101, 2, 0, 4, 9);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->QzGrid1->DataRowCount(), 1);
    EXPECT_EQ(Riga(*w, 1).first, "Sezione insufficiente per il palo ");
    elenco.RemoveErrore(1158, 1, 0, 2);
    // Flushes the deferred delete queued when the last entry went, so that the pointer is null
    // before the check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
}

TEST(Errori, CommandOpensOneWindowAndNoneForAnEmptyList) {
    // Only the main commands are registered, and the global error list is emptied, so the first
    // command has nothing to show.
    Comandi().Svuota();
    RegistraComandiMain();
    ClearErrori();
    ASSERT_TRUE(EseguiComando("Visualizza errori"));
    EXPECT_EQ(FinestraAperta(Finestra::Errori), nullptr);

    AddErrore(1184, 1, 0, 1);
    ASSERT_TRUE(EseguiComando("Visualizza errori"));
    QWidget* w = FinestraAperta(Finestra::Errori);
    ASSERT_NE(w, nullptr);
    // A second run brings back the same window instead of opening another.
    ASSERT_TRUE(EseguiComando("Visualizza errori"));
    EXPECT_EQ(FinestraAperta(Finestra::Errori), w);
    EXPECT_EQ(w->findChildren<QzGrid*>().size(), 1);

    // The list's last entry removed: the window goes.
    RemoveErrore(1184, 1, 0, 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FinestraAperta(Finestra::Errori), nullptr);
    // Empties the registry so later tests start without these commands.
    Comandi().Svuota();
}

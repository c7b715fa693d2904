// The small windows of the project commands, driven and painted offscreen.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <stdexcept>

#include "AppFixture.h"
#include "support/FakeSinks.h"
#include "app/Application.h"
#include "app/ProjectWindows.h"
#include "controls/QzCheck.h"
#include "controls/RadioG.h"
#include "model/RawBlocks.h"
#include "support/TestImages.h"

namespace {
// Renders the widget offscreen with grab() and saves the image as nome inside the folder that
// CartellaImmagini() returns.
void Salva(QWidget* w, const char* nome) {
    w->grab().toImage().save(QString::fromStdString((CartellaImmagini() / nome).string()));
}
}  // namespace

TEST(Finestre, NuovoLavoroShowsUnitsAndRecentProject) {
    AmbienteApp env("nuovo");
    DATIGENERALI dati;
    DisplayUnitIndex[DU_L1] = 1;  // cm
    TfrmNuovo d(nullptr, dati, "/home/ing/Lavori/ponte.zrq", true);
    EXPECT_EQ(d.windowTitle(), "Nuovo Lavoro");
    // The label lists the length units in order. Its first entry follows DisplayUnitIndex[DU_L1],
    // so index 1 reads cm here and index 0 reads m below.
    EXPECT_EQ(d.lbLunghezze->text(), "cm, cm, mm");
    EXPECT_EQ(d.Label10->text(), "/home/ing/Lavori/ponte.zrq");
    // "Modifica Unità di Misura" runs the units command, then the texts follow.
    Comandi().Registra("Unità di misura", [](QWidget*) { DisplayUnitIndex[DU_L1] = 0; });
    // The click reaches the lambda registered just above, which sets DU_L1 to 0. The label read
    // right after shows that the dialog rebuilds its texts once the command returns.
    d.btUnitaMis->click();
    EXPECT_EQ(d.lbLunghezze->text(), "m, cm, mm");
    Salva(&d, "zorq_nuovo_lavoro.png");
    // The close box is "Annulla".
    d.reject();
    EXPECT_EQ(d.result(), TfrmNuovo::ANNULLA);
}

TEST(Finestre, FileRecentiGivesTheChosenRowOrNone) {
    std::vector<std::string> voci = {"/a/uno.zrq", "/b/due.zrq", "/c/tre.zrq"};
    // Starts at 99, which no row has, so each block proves the dialog writes index itself: the
    // chosen row on Apri and -1 on Esci.
    int index = 99;
    {
        TfrmFileRecenti d(nullptr, voci, index);
        EXPECT_EQ(d.windowTitle(), "File Recenti ");
        d.ListBox1->setCurrentRow(2);
        Salva(&d, "zorq_file_recenti.png");
        d.btApri->click();
    }
    EXPECT_EQ(index, 2);
    {
        TfrmFileRecenti d(nullptr, voci, index);
        d.ListBox1->setCurrentRow(1);
        d.btEsci->click();
    }
    EXPECT_EQ(index, -1);
    {
        TfrmFileRecenti d(nullptr, voci, index);
        // Emitting the list's double-click signal picks row 1 without any button, and index is
        // already set inside the block.
        emit d.ListBox1->itemDoubleClicked(d.ListBox1->item(1));
        EXPECT_EQ(index, 1);
        // A double click on the bottom panel doubles the window, a second one halves it.
        const QSize prima = d.size();
        // The same event is sent twice. The first doubles the size and the second brings it back
        // to prima, so the panel toggles rather than growing each time.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(d.PanelBasso, &dbl);
        EXPECT_TRUE(d.Ingrandita());
        EXPECT_EQ(d.size(), prima * 2);
        QApplication::sendEvent(d.PanelBasso, &dbl);
        EXPECT_EQ(d.size(), prima);
    }
}

TEST(Finestre, ReadingOptionsApplyAtOnce) {
    AmbienteApp env("opz");
    TfrmOpzLettura d(nullptr);
    auto checks = d.findChildren<TQzCheck*>();
    ASSERT_EQ(checks.size(), 3);
    // One click on each of the three boxes, with no confirm button, already changes the three
    // globals read below.
    checks[0]->click();
    checks[1]->click();
    checks[2]->click();
    EXPECT_EQ(LeggiRisultati(), 0);
    EXPECT_EQ(ApriGrafica, 0);
    EXPECT_EQ(EstensioneDisattivata, 1);
    Salva(&d, "zorq_opzioni_lettura.png");
}

TEST(Finestre, TipologiaGivesTheSelectedItem) {
    TfrmTipologia d(nullptr, 2);
    EXPECT_EQ(d.Tipo(), 2);
    d.RadioG1->Button(1)->click();
    EXPECT_EQ(d.Tipo(), 1);
    Salva(&d, "zorq_tipologia.png");
    // A starting index of 7, beyond the choices, leaves Tipo() at 0.
    TfrmTipologia fuori(nullptr, 7);
    EXPECT_EQ(fuori.Tipo(), 0);
}

TEST(Applicazione, AnExceptionInAnEventIsShownNotFatal) {
    ScriptedMessageSink sink;
    // Protetto shows the text of a std::exception and a fixed message for any other thrown type,
    // returning false in both cases. Otherwise it returns the callable's result and shows nothing,
    // so two messages are recorded.
    EXPECT_FALSE(ApplicazioneZorq::Protetto([]() -> bool { throw std::runtime_error("File dati non valido!!"); }));
    EXPECT_FALSE(ApplicazioneZorq::Protetto([]() -> bool { throw 42; }));
    EXPECT_TRUE(ApplicazioneZorq::Protetto([] { return true; }));
    ASSERT_EQ(sink.asked.size(), 2u);
    EXPECT_EQ(sink.asked[0].text, "File dati non valido!!");
    EXPECT_EQ(sink.asked[1].text, "Errore imprevisto.");
}

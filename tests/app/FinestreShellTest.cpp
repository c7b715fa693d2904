// The About box, the theme dialog, the window colours and the seismic site
// details.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include "app/AppTestSupport.h"
#include "app/ComandiMain.h"
#include "app/Settings.h"
#include "app/TfrmAbout.h"
#include "app/TfrmChangeTheme.h"
#include "app/TfrmColorForm.h"
#include "app/TfrmLocalitaSisma.h"
#include "controls/Commands.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/RadioG.h"
#include "controls/WidgetInput.h"
#include "core/DisplayNumber.h"
#include "model/DataHeader.h"
#include "model/SeismicSite.h"
#include "platform/WindowPlacement.h"
#include "support/FakeSinks.h"
#include "support/qt/DataChangedRecorder.h"
#include "support/qt/RecordingShell.h"

namespace {
// Each test starts with an emptied command registry holding only the main commands, and with "."
// as decimal separator, so coordinates read as "43.842900". Teardown empties the registry again.
class FinestreShell : public ::testing::Test {
protected:
    void SetUp() override {
        Comandi().Svuota();
        RegistraComandiMain();
        SetDecimalSeparator(".");
    }
    void TearDown() override { Comandi().Svuota(); }
};
}  // namespace

TEST_F(FinestreShell, AboutShowsTheReleaseAndTellsTheDatesOnClick) {
    ScriptedMessageSink messages;
    // The data header is global: it is saved here, given a file release to report, and restored
    // after the message is checked.
    const TESTATA_DATI salvata = TestataDati();
    TestataDati().dataVersione = 20230802;  // a file of that date was read
    {
        TfrmAbout about;
        EXPECT_EQ(about.windowTitle(), "Informazioni");
        EXPECT_EQ(about.Label9->text(), "vers. 16.02 C  [64 bit]");
        EXPECT_EQ(about.Label2->text(), "ZORQ 16.0");
        EXPECT_EQ(about.size(), QSize(477, 307));
        SalvaImmagine(&about, "about");
        // The click asks one message that pairs the release of the file read with the software's
        // own. It is checked after the box has gone, through the scripted sink.
        about.Label9Click();
    }
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "release file: 20230802 * release software: 20231005");
    TestataDati() = salvata;

    // The command shows it modally; "Chiudi" ends it.
    bool shown = false;
    // The handler runs on the box the command opens. Clicking Chiudi there ends the modal run, and
    // shown proves the handler was reached.
    QuandoModale<TfrmAbout>([&](TfrmAbout* d) {
        shown = true;
        d->Button1->click();
    });
    ASSERT_TRUE(EseguiComando("Informazioni"));
    EXPECT_TRUE(shown);
}

// Centred on the screen, whatever the window it opens over: at the first
// paint the main window may not be maximised yet.
TEST_F(FinestreShell, AboutOpensCentredOnTheScreen) {
    // The main window is small and near the corner. The About box, at its fixed 477 by 307, must
    // still be centred in the screen's available area, which is passed as both rectangles.
    InstallaPosizionamentoFinestre();
    QWidget principale;
    principale.setGeometry(10, 10, 300, 200);
    principale.show();
    TfrmAbout about(&principale);
    about.show();
    QApplication::processEvents();
    const QRect schermo = about.screen()->availableGeometry();
    EXPECT_EQ(about.frameGeometry(), RettangoloCentrato(QSize(477, 307), schermo, schermo));
}

TEST_F(FinestreShell, AboutLinksOpenTheirAddressesAndArePlainTextWithout) {
    RecordingShell shell;
    {
        // The program's own build names no address: three plain labels.
        TfrmAbout about;
        EXPECT_EQ(about.Label4->text(), "Controlla aggiornamenti");
        // Without addresses each label stays visible but keeps an ordinary cursor, and a click
        // opens nothing in the recording shell.
        for (LabelCliccabile* l : {about.Label4, about.Label5, about.Label6}) {
            EXPECT_TRUE(l->isVisibleTo(&about));
            EXPECT_NE(l->cursor().shape(), Qt::PointingHandCursor);
            emit l->clicked();
        }
        EXPECT_TRUE(shell.documents.empty());
        EXPECT_TRUE(shell.urls.empty());
    }
    // A build that names them: each label shows and opens its own.
    TfrmAbout about(nullptr, {"https://www.example.com", "info@example.com", "https://www.example.com/release"});
    EXPECT_EQ(about.Label5->text(), "https://www.example.com");
    EXPECT_EQ(about.Label6->text(), "info@example.com");
    EXPECT_EQ(about.Label4->cursor().shape(), Qt::PointingHandCursor);
    SalvaImmagine(&about, "about-collegamenti");
    emit about.Label5->clicked();
    emit about.Label4->clicked();
    emit about.Label6->clicked();
    // Documents and URLs are merged, because the test does not fix which route each label uses.
    // The mail address must arrive with a mailto: prefix.
    std::vector<std::string> aperti = shell.documents;
    aperti.insert(aperti.end(), shell.urls.begin(), shell.urls.end());
    EXPECT_NE(std::find(aperti.begin(), aperti.end(), "https://www.example.com"), aperti.end());
    EXPECT_NE(std::find(aperti.begin(), aperti.end(), "https://www.example.com/release"), aperti.end());
    EXPECT_NE(std::find(aperti.begin(), aperti.end(), "mailto:info@example.com"), aperti.end());
}

TEST_F(FinestreShell, ThemeDialogTicksTheActiveStyleAndAnnullaKeepsIt) {
    const QStringList stili = QStyleFactory::keys();
    ASSERT_FALSE(stili.isEmpty());
    const QString attivo = StileAttivo();
    TfrmChangeTheme d;
    EXPECT_EQ(d.windowTitle(), "Cambia Tema Applicazione");
    ASSERT_EQ(d.NumeroStili(), stili.size());
    const int sel = d.Selezionato();
    EXPECT_EQ(stili[sel].compare(attivo, Qt::CaseInsensitive), 0);
    auto ticks = [&] {
        int n = 0;
        // Counts the ticked rows. Exactly one must be ticked, both at the start and after the user
        // ticks another row.
        for (int i = 0; i < d.CheckListBox1->count(); ++i) n += d.CheckListBox1->item(i)->checkState() == Qt::Checked;
        return n;
    };
    EXPECT_EQ(ticks(), 1);
    EXPECT_EQ(d.CheckListBox1->item(sel)->checkState(), Qt::Checked);
    // Ticking a second row moves the selection to that row and clears the first, so there is still
    // one tick, which needs at least two styles.
    if (stili.size() > 1) {
        const int altro = sel == 0 ? 1 : 0;
        d.CheckListBox1->item(altro)->setCheckState(Qt::Checked);  // the user ticks another
        EXPECT_EQ(ticks(), 1);
        EXPECT_EQ(d.Selezionato(), altro);
        EXPECT_EQ(d.CheckListBox1->item(altro)->checkState(), Qt::Checked);
    }
    SalvaImmagine(&d, "temi");
    // Button2 is Annulla: the style that was active stays active.
    d.Button2->click();
    EXPECT_EQ(StileAttivo(), attivo);

    // Accetta applies the ticked style to the whole program; it is put back.
    if (stili.size() > 1) {
        QuandoModale<TfrmChangeTheme>([&](TfrmChangeTheme* t) {
            // Ticks whichever index is not selected, then Accetta. The test checks that the whole
            // program changed style, then puts the old style back.
            t->CheckListBox1ClickCheck(t->Selezionato() == 0 ? 1 : 0);
            t->Button1->click();
        });
        ASSERT_TRUE(EseguiComando("Temi"));
        EXPECT_NE(StileAttivo().toLower(), attivo.toLower());
        ImpostaStile(attivo);
    }
}

TEST_F(FinestreShell, ColourDialogEditsTheGradientAndAnnullaRestoresIt) {
    ScriptedMessageSink messages;
    ScriptedDialogs dialogs;
    // The gradient starts from its defaults, and a counter counts every call to the
    // settings-change callback.
    Gradiente = GRADIENTE();
    const GRADIENTE prima = Gradiente;
    int salvataggi = 0;
    SetAllaModificaImpostazioni([&] { ++salvataggi; });

    QuandoModale<TfrmColorForm>([&](TfrmColorForm* d) {
        EXPECT_EQ(d->windowTitle(), "Select Color");
        EXPECT_EQ(d->ColorBox1->Selected(), 0xFF8080);
        d->ColorBox1->setCurrentIndex(1);  // black
        emit d->ColorBox1->activated(1);
        EXPECT_EQ(Gradiente.coloreInizio, 0);
        d->RadioG1->Button(1)->click();
        EXPECT_EQ(Gradiente.direzione, 1);
        // "0" and "101" both lie outside the accepted band range. Each is refused with a message
        // and leaves bande at 1, which accounts for the two messages counted after the dialog.
        for (const char* refused : {"0", "101"}) {
            FocusIn(d->QzEdit1);
            d->QzEdit1->selectAll();
            Type(d->QzEdit1, refused);
            FocusOut(d->QzEdit1);
            EXPECT_EQ(Gradiente.bande, 1) << refused;
        }
        FocusIn(d->QzEdit1);
        d->QzEdit1->selectAll();
        Type(d->QzEdit1, "4");
        FocusOut(d->QzEdit1);
        EXPECT_EQ(Gradiente.bande, 4);
        d->QzCheck1->click();
        EXPECT_EQ(Gradiente.toolbar, 1);
        // Colour, direction, bands and toolbar changed the global gradient while the dialog was
        // open. Annulla must put all of it back without one save.
        d->Button2->click();
    });
    ASSERT_TRUE(EseguiComando(ComandoColori));
    EXPECT_EQ(messages.asked.size(), 2u);  // the two range messages
    EXPECT_TRUE(messages.Saw("Valore fuori dai limiti"));
    EXPECT_EQ(Gradiente, prima);
    EXPECT_EQ(salvataggi, 0);

    // A custom colour through the colour dialog, then Accetta.
    const TColor scelto = RGB(10, 20, 30);
    // The scripted colour chooser answers with this colour. Choosing index 0 of ColorBox2 must ask
    // it exactly once.
    dialogs.colours = {scelto};
    QuandoModale<TfrmColorForm>([&](TfrmColorForm* d) {
        d->ColorBox2->setCurrentIndex(0);
        emit d->ColorBox2->activated(0);
        SalvaImmagine(d, "colori");
        d->Button1->click();
    });
    ASSERT_TRUE(EseguiComando(ComandoColori));
    EXPECT_EQ(dialogs.colourAsks, 1);
    EXPECT_EQ(Gradiente.coloreFine, scelto);
    // Accetta saves the settings exactly once.
    EXPECT_EQ(salvataggi, 1);
    // Drops the callback and resets the gradient so later tests see the defaults.
    SetAllaModificaImpostazioni({});
    Gradiente = GRADIENTE();
}

TEST_F(FinestreShell, SiteDetailsShowTheRecordAsOpened) {
    cKorbata& k = Korbata();
    // The seismic record is global: it is saved here and restored at the end.
    const cKorbata salvato = k;
    k.comune.Set("Lucca");
    k.provincia.Set("LU");
    k.regione.Set("Toscana");
    k.latitudine = 43.8429;
    k.longitudine = 10.5027;
    k.tipoOpera = 2;
    k.classeUso = 4;
    k.vitaNominale = 100;
    k.vitaRiferimento = 200;

    ASSERT_TRUE(EseguiComando(ComandoDettagliSisma));
    TfrmLocalitaSisma* w = frmLocalitaSisma;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Dettagli");
    EXPECT_EQ(w->lbComune->text(), "Lucca");
    EXPECT_EQ(w->lbLatitudine->text(), "43.842900");
    EXPECT_EQ(w->lbLongitudine->text(), "10.502700");
    // Type of work 2 gives the strategic-importance text; use class 4 shows as an empty label.
    EXPECT_EQ(w->lbTipoOpera->text(), "Opera di importanza strategica");
    EXPECT_EQ(w->lbClasseUso->text(), "");
    EXPECT_EQ(w->lbVitaNominale->text(), "100 anni");
    EXPECT_EQ(w->lbVitaRiferimento->text(), "200 anni");
    SalvaImmagine(w, "localita_sisma");

    // A second "Dettagli -->" brings the same window forward; it keeps the
    // record as it was when opened.
    k.comune.Set("Pisa");
    ASSERT_TRUE(EseguiComando(ComandoDettagliSisma));
    EXPECT_EQ(frmLocalitaSisma, w);
    EXPECT_EQ(w->lbComune->text(), "Lucca");
    w->close();
    // Flushing the deferred delete of the closed window clears frmLocalitaSisma. The next command
    // then opens a new window, and that one reads "Pisa".
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmLocalitaSisma, nullptr);
    ASSERT_TRUE(EseguiComando(ComandoDettagliSisma));
    EXPECT_EQ(frmLocalitaSisma->lbComune->text(), "Pisa");
    frmLocalitaSisma->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    k = salvato;
}

// The real main window from its first paint: a new project, saved, replaced,
// opened again; a data file cut short; the window as it looks.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QToolButton>
#include <QImage>
#include <QMdiArea>
#include <QProcess>
#include <thread>
#include <filesystem>

#include "AppFixture.h"
#include "support/FakeSinks.h"
#include "app/MainWindow.h"
#include "app/ProjectWindows.h"
#include "controls/QzEdit.h"
#include "core/Sinks.h"
#include "model/ErrorList.h"
#include "model/Project.h"
#include "platform/DataChangedEvent.h"
#include "support/qt/ScriptedDialogs.h"
#include "support/TestImages.h"

namespace fs = std::filesystem;

namespace {
void Digita(TQzEdit* e, const QString& testo) {
    e->setFocus();
    e->setText(testo);
    e->GetValue();
}
void Attendi(const std::function<bool()>& fatto, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}
}  // namespace

TEST(FinestraPrincipale, FromTheFirstPaintToSavingAndOpeningAgain) {
    AmbienteApp env("e2e");
    ScriptedMessageSink sink;
    ScriptedDialogs dialoghi;
    int informazioni = 0;
    Comandi().Registra("Informazioni", [&](QWidget*) { ++informazioni; });
    Progetto p;
    TfrmMain main(p);
    main.resize(1280, 800);

    // The first paint: the About box, then "Nuovo Lavoro": a text, then "Crea Nuovo Lavoro".
    {
        QuandoApre<TfrmNuovo> nuovo([](TfrmNuovo* d) {
            EXPECT_FALSE(d->btUltimo->isEnabled());
            EXPECT_FALSE(d->btRecente->isEnabled());
            Digita(d->edits[0], "Ponte sul Serchio");
            d->btCrea->click();
        });
        main.show();
        Attendi([&] { return nuovo.Aperta() && !QApplication::activeModalWidget(); });
        ASSERT_TRUE(nuovo.Aperta());
    }
    EXPECT_EQ(informazioni, 1);
    EXPECT_EQ(p.datiGenerali.testi[0].Str(), "Ponte sul Serchio");
    EXPECT_EQ(p.datiModificati, 0);
    EXPECT_EQ(main.windowTitle(), "Quarn Sistemi * ZORQ 16.0 - []");

    // Later paints show nothing.
    main.Area->viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(informazioni, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // "Salva" of a new project: the save-as dialog, into a folder of its own.
    const std::string nome = env.dir / "Lavori/ponte";
    fs::create_directories(env.dir.Path() / "Lavori");
    dialoghi.files = {nome};
    main.btSalva->click();
    const std::string zrq = nome + ".zrq";
    EXPECT_TRUE(fs::exists(zrq));
    EXPECT_TRUE(fs::exists(nome + "/dati.dat"));
    EXPECT_TRUE(fs::is_directory(nome + "/_relazione"));
    EXPECT_EQ(main.windowTitle().toStdString(), "Quarn Sistemi * ZORQ 16.0 - [" + zrq + "]");
    ASSERT_FALSE(ListaFileRecenti.voci.empty());
    EXPECT_EQ(ListaFileRecenti.voci[0], zrq);
    ASSERT_EQ(dialoghi.titles.size(), 1u);
    ASSERT_EQ(dialoghi.saveExtensions.size(), 1u);
    EXPECT_EQ(dialoghi.saveExtensions[0], "zrq");

    // "Nuovo": the two recent buttons are on; another text.
    sink.Answer(IDYES);  // "Avviare un nuovo lavoro ?"
    sink.Answer(IDNO);   // keep soils? no
    {
        QuandoApre<TfrmNuovo> nuovo([&](TfrmNuovo* d) {
            EXPECT_TRUE(d->btUltimo->isEnabled());
            EXPECT_TRUE(d->btRecente->isEnabled());
            EXPECT_EQ(d->Label10->text().toStdString(), zrq);
            Digita(d->edits[0], "Altro lavoro");
            d->btCrea->click();
        });
        main.btNuovo->click();
        EXPECT_TRUE(nuovo.Aperta());
    }
    EXPECT_EQ(p.datiGenerali.testi[0].Str(), "Altro lavoro");
    EXPECT_EQ(main.windowTitle(), "Quarn Sistemi * ZORQ 16.0 - []");

    // "Apri" brings the saved text back.
    dialoghi.files = {zrq};
    main.btApri->click();
    EXPECT_EQ(p.datiGenerali.testi[0].Str(), "Ponte sul Serchio");
    EXPECT_EQ(main.windowTitle().toStdString(), "Quarn Sistemi * ZORQ 16.0 - [" + zrq + "]");

    // A second project whose data file is cut short: refused, the open project stays.
    const std::string altro = env.dir / "Lavori/rotto";
    dialoghi.files = {altro};
    main.Esegui("Salva con nome ...");
    const std::string zrqRotto = altro + ".zrq";
    ASSERT_TRUE(fs::exists(altro + "/dati.dat"));
    fs::resize_file(altro + "/dati.dat", 100);
    dialoghi.files = {zrq};
    main.btApri->click();
    ASSERT_EQ(ListaFileRecenti.voci[0], zrq);
    sink.asked.clear();
    dialoghi.files = {zrqRotto};
    main.btApri->click();
    EXPECT_FALSE(sink.asked.empty());  // the reader's message
    EXPECT_EQ(main.windowTitle().toStdString(), "Quarn Sistemi * ZORQ 16.0 - [" + zrq + "]");
    EXPECT_EQ(FileLavoro, zrq);
    EXPECT_EQ(ListaFileRecenti.voci[0], zrq);
    EXPECT_EQ(p.datiGenerali.testi[0].Str(), "Ponte sul Serchio");

    // The progress display of the status line.
    Progress().Show(5);
    EXPECT_TRUE(main.Meter->isVisibleTo(&main));
    Progress().Hide();
    EXPECT_FALSE(main.Meter->isVisibleTo(&main));

    // The window as it looks.
    main.btFndSup->setChecked(true);
    const QImage img = main.Immagine();
    const QString png = QString::fromStdString((CartellaImmagini() / "zorq_finestra_principale.png").string());
    EXPECT_TRUE(img.save(png));
    EXPECT_GT(img.width(), 600);
    sink.Answer(IDNO);
    main.close();
}

TEST(FinestraPrincipale, AnOldSingleFileProjectBecomesAProjectFolder) {
    AmbienteApp env("vecchio");
    ScriptedMessageSink sink;
    ScriptedDialogs dialoghi;
    Progetto q;
    ResetProgetto(q, MODO_SUPERFICIALI, 1);
    q.datiGenerali.testi[0].Set("Vecchio");
    const std::vector<uint8_t> dati = ScriviSezioni(q, ElencoErrori(), DisplayUnitIndex);
    const std::string prova = env.dir / "prova.zrq";
    ASSERT_TRUE(WriteFileAtomic(prova, dati));
    Progetto p;
    TfrmMain main(p);
    ASSERT_TRUE(main.ApriLavoro(prova));
    const std::string nuovo = env.dir / "prova_16.zrq";
    EXPECT_TRUE(fs::exists(nuovo));
    EXPECT_TRUE(fs::exists(env.dir / "prova_16/dati.dat"));
    EXPECT_TRUE(fs::exists(env.dir / "prova_16/Korbat.bin"));
    EXPECT_EQ(FileLavoro, nuovo);
    EXPECT_EQ(ListaFileRecenti.voci[0], nuovo);
    EXPECT_EQ(main.windowTitle().toStdString(), "Quarn Sistemi * ZORQ 16.0 - [" + nuovo + "]");
    EXPECT_EQ(p.datiGenerali.testi[0].Str(), "Vecchio");
}

TEST(FinestraPrincipale, GeneralDataWindowIsOneAndDoesNotMarkModified) {
    AmbienteApp env("datigen");
    ScriptedMessageSink sink;
    Progetto p;
    TfrmMain main(p);
    main.Esegui("Dati generali");
    main.Esegui("Dati generali");
    const auto finestre = main.findChildren<TfrmDatiGen*>();
    ASSERT_EQ(finestre.size(), 1);
    TfrmDatiGen* dg = finestre[0];
    // 40 characters typed: the field keeps 31.
    Digita(dg->edits[3], QString(40, 'x'));
    EXPECT_EQ(p.datiGenerali.testi[3].Str(), std::string(31, 'x'));
    EXPECT_EQ(p.datiModificati, 0);
    const QImage img = dg->grab().toImage();
    img.save(QString::fromStdString((CartellaImmagini() / "zorq_dati_generali.png").string()));
    dg->close();
}

// Each main window takes the data-change messages and hands them back when
// it goes; the one it took them from may have gone first: nobody then.
TEST(FinestraPrincipale, DataChangesGoBackOnlyToAWindowThatIsStillThere) {
    AmbienteApp env("ricevitore");
    QObject prima;
    QObject* precedente = SetDataChangedReceiver(&prima);
    {
        Progetto p;
        auto uno = std::make_unique<TfrmMain>(p);
        EXPECT_EQ(DataChangedReceiver(), uno.get());
        auto due = std::make_unique<TfrmMain>(p);
        EXPECT_EQ(DataChangedReceiver(), due.get());
        uno.reset();  // not the receiver: changes nothing
        EXPECT_EQ(DataChangedReceiver(), due.get());
        due.reset();
        EXPECT_EQ(DataChangedReceiver(), nullptr);
    }
    SetDataChangedReceiver(precedente);
}

TEST(Programma, StartsShowsTheMainWindowAndEndsCleanly) {
    AmbienteApp env("exe");
    QProcess zorq;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert("XDG_CONFIG_HOME", QString::fromStdString((env.dir.Path() / "config").string()));
    e.insert("ZORQ_TRACCIA", "1");
    zorq.setProcessEnvironment(e);
    zorq.setWorkingDirectory(QString::fromStdString(env.dir.Path().string()));
    zorq.start(ZORQ_EXE, {});
    ASSERT_TRUE(zorq.waitForStarted(20000));
    QByteArray err;
    QElapsedTimer t;
    t.start();
    while (!err.contains("zorq: finestra principale aperta") && t.elapsed() < 60000) {
        zorq.waitForReadyRead(200);
        err += zorq.readAllStandardError();
    }
    ASSERT_TRUE(err.contains("zorq: finestra principale aperta")) << err.toStdString();
    // The first paint shows the About box, modal: the desktop's request to
    // end closes it and then the main window, as its close box would.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    zorq.terminate();
    if (zorq.state() != QProcess::NotRunning) {
        ASSERT_TRUE(zorq.waitForFinished(60000));
    }
    EXPECT_EQ(zorq.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zorq.exitCode(), 0);
    // Written on the way out, in the configuration folder, not in the current one.
    const fs::path ini = env.dir.Path() / "config" / "zorq" / "zorqE16.ini";
    EXPECT_TRUE(fs::exists(ini));
    EXPECT_EQ(fs::file_size(ini), 60u);
    EXPECT_FALSE(fs::exists(env.dir.Path() / "zorqE16.ini"));
}

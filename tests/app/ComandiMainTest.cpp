// The main window's own commands: analysis and results, the outside tools and
// documents, the text imports and the preparation of the load-condition lists.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <filesystem>
#include <fstream>

#include "app/AppTestSupport.h"
#include "app/ComandiMain.h"
#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "model/DataFile.h"
#include "model/ErrorList.h"
#include "model/Project.h"
#include "model/StatusFile.h"
#include "model/TextImport.h"
#include "model/WorkPalo.h"
#include "platform/PathHelpers.h"
#include "support/ArgumentTool.h"
#include "support/FakeSinks.h"
#include "support/TempDir.h"
#include "support/qt/DataChangedRecorder.h"

namespace {

// Each test starts from an empty command table holding only the main-window commands, a fresh
// shallow-foundation project, no errors and no project folder. These are process-wide, so TearDown
// resets the same state again and also closes the windows a test opened.
class ComandiMain : public ::testing::Test {
protected:
    // The table is emptied before registering, so commands added with Finto in an earlier test
    // cannot answer in place of the real ones.
    void SetUp() override {
        Comandi().Svuota();
        RegistraComandiMain();
        Nuovo(MODO_SUPERFICIALI);
        ClearErrori();
        StatusFileProgetto().SetCartella("");
    }
    // Windows are closed first, then deferred deletes are delivered, so deleteLater'd windows are
    // really gone before the next test looks them up. The viewer hook is emptied so a lambda
    // holding a finished test's vector is never called.
    void TearDown() override {
        for (Finestra f : {Finestra::Errori, Finestra::DettagliPalo}) ChiudiFinestra(f);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetApriDettagliPalo({});
        Comandi().Svuota();
        ClearErrori();
        StatusFileProgetto().SetCartella("");
        Nuovo(MODO_SUPERFICIALI);
    }
    // Assigning a default Progetto before the reset clears every field an earlier step set, not
    // just those ResetProgetto touches. The reference is returned so a test can edit the new
    // project directly.
    static Progetto& Nuovo(int modo) {
        Progetto& p = ProgettoCorrente();
        p = Progetto();
        ResetProgetto(p, modo, 1);
        return p;
    }
    // Registers a stand-in command that records its runs.
    void Finto(const QString& nome) {
        // The lambda captures this, so the registration must not outlive the fixture; TearDown's
        // Svuota removes it. Runs are appended in order, letting tests compare the exact sequence
        // of commands.
        Comandi().Registra(nome, [this, nome](QWidget*) { eseguiti.push_back(nome); });
    }
    // Names of the recorded commands in the order they ran, repeats kept: one run of "Avvia
    // analisi" puts "Visualizza errori" here twice.
    std::vector<QString> eseguiti;
};

// A pile project holding results for `n` calculation combinations.
Progetto& ProgettoPaloConRisultati(int n) {
    TipoProgramma = 1;
    Progetto& p = ProgettoCorrente();
    p = Progetto();
    ResetProgetto(p, MODO_PALO, 1);
    p.datiProgetto.normativa = NORMATIVA_NTC18;
    p.datiProgetto.nCombinazioniCalcolo = n;
    p.datiProgetto.analisiEseguita = 1;
    p.opzPalo.metodoVerticale = 3;
    // Entries 36 to 38 are the three values the viewer request carries as gammaT, {1.3, 1.6,
    // 1.45}. Their neighbours 35 and 39 hold 9, so reading from the wrong index shows up as a 9 in
    // the check.
    p.coeffResistenzaPali.valori[35] = 9;
    p.coeffResistenzaPali.valori[36] = 1.3;
    p.coeffResistenzaPali.valori[37] = 1.6;
    p.coeffResistenzaPali.valori[38] = 1.45;
    p.coeffResistenzaPali.valori[39] = 9;
    // The work pile points into the project's own members, so it must not outlive p. The request
    // expects this first pile, index 0.
    p.risultati.pali.push_back(std::make_shared<cWorkPalo>(p.datiProgetto.normativa, &p.opzSle, &p.opzPalo,
                                                           &p.materiali[0], &p.terreni, &p.strati,
                                                           &p.colonne[0], &p.falda));
    return p;
}

}  // namespace

TEST_F(ComandiMain, RisultatiPaloHandsTheViewerWhatItNeedsThenShowsTheErrors) {
    ProgettoPaloConRisultati(5);
    // A recorded error makes the error window open after the viewer.
    AddErrore(1184, 1, 0, 1);
    std::vector<RichiestaDettagliPalo> richieste;
    // The viewer factory is replaced so the request can be inspected. The plain widget it returns
    // is what the window registry then holds as the pile window.
    SetApriDettagliPalo([&](QWidget*, const RichiestaDettagliPalo& r) {
        richieste.push_back(r);
        return new QWidget;
    });

    ASSERT_TRUE(EseguiComando("Avvia analisi"));
    ASSERT_EQ(richieste.size(), 1u);
    const RichiestaDettagliPalo& r = richieste[0];
    EXPECT_EQ(r.tipoRisultato, 2);
    // One flag per calculation combination: 5 combinations give five 1s.
    EXPECT_EQ(r.selezione, std::vector<int32_t>(5, 1));
    EXPECT_EQ(r.gammaT, (std::array<double, 3>{1.3, 1.6, 1.45}));
    EXPECT_EQ(r.inizio, -1);
    EXPECT_EQ(r.nCombinazioni, 5);
    EXPECT_EQ(r.metodo, 3);
    EXPECT_EQ(r.help, 52);
    EXPECT_EQ(r.palo, 0);
    QWidget* viewer = FinestraAperta(Finestra::DettagliPalo);
    ASSERT_NE(viewer, nullptr);
    EXPECT_NE(FinestraAperta(Finestra::Errori), nullptr);

    // The viewer open: brought forward, not made again.
    ASSERT_TRUE(EseguiComando("Risultati palo"));
    EXPECT_EQ(richieste.size(), 1u);
    EXPECT_EQ(FinestraAperta(Finestra::DettagliPalo), viewer);

    // "Chiudi tutto" closes the error list and the pile window.
    ASSERT_TRUE(EseguiComando("Chiudi tutto"));
    // The viewer is only hidden and dropped from the registry; it is deleted by the test itself
    // below.
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(FinestraAperta(Finestra::DettagliPalo), nullptr);
    // The error list goes through deferred deletion, so it is unregistered only once the posted
    // DeferredDelete events are delivered.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FinestraAperta(Finestra::Errori), nullptr);
    delete viewer;

    // The result kind follows the design code.
    const std::pair<int, int> codici[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
    for (auto [codice, tipo] : codici) {
        ProgettoCorrente().datiProgetto.normativa = codice;
        EXPECT_EQ(RichiestaRisultatiPalo(ProgettoCorrente()).tipoRisultato, tipo) << codice;
    }
}

TEST_F(ComandiMain, VisualizzaRisultatiOpensTheWindowsOfTheModeThenTheErrors) {
    Progetto& p = ProgettoCorrente();
    p.datiProgetto.analisiEseguita = 1;
    p.opzPortanza.calcoloPortanza = 1;
    p.opzCedimenti.calcoloCedimenti = 1;
    Finto("Risultati portanza fondazione superficiale");
    Finto("Risultati cedimenti fondazione superficiale");
    Finto("Risultati palo");
    Finto("Visualizza errori");
    // With the analysis flagged as done, "Avvia analisi" shows settlements before bearing capacity
    // and then the errors; the expected list has the error command twice.
    ASSERT_TRUE(EseguiComando("Avvia analisi"));
    EXPECT_EQ(eseguiti, (std::vector<QString>{"Risultati cedimenti fondazione superficiale",
                                              "Risultati portanza fondazione superficiale", "Visualizza errori",
                                              "Visualizza errori"}));
    eseguiti.clear();
    // With settlements off, only the bearing-capacity results and the errors are shown.
    p.opzCedimenti.calcoloCedimenti = 0;
    ASSERT_TRUE(EseguiComando("Visualizza risultati"));
    EXPECT_EQ(eseguiti,
              (std::vector<QString>{"Risultati portanza fondazione superficiale", "Visualizza errori"}));
    eseguiti.clear();
    // In pile mode only the pile results run, and no error window follows.
    p.datiProgetto.modoFondazione = MODO_PALO;
    ASSERT_TRUE(EseguiComando("Visualizza risultati"));
    EXPECT_EQ(eseguiti, (std::vector<QString>{"Risultati palo"}));
}

TEST_F(ComandiMain, AvviaAnalisiWithoutResultsSaysSoAndChangesNothing) {
    ScriptedMessageSink messages;
    DataChangedRecorder main;
    Finto("Risultati portanza fondazione superficiale");
    Finto("Visualizza errori");
    ProgettoCorrente().opzPortanza.calcoloPortanza = 1;
    // A byte snapshot of the saved sections, compared afterwards to prove the command left the
    // project untouched.
    const auto prima = ScriviSezioni(ProgettoCorrente(), ErroriAnalisi(), DisplayUnitIndex);
    ASSERT_TRUE(EseguiComando("Avvia analisi"));
    EXPECT_TRUE(eseguiti.empty());
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_TRUE(messages.Saw("motore di analisi non fa parte del programma"));
    // No data-changed message reached the main window.
    EXPECT_TRUE(main.messages.empty());
    EXPECT_EQ(ScriviSezioni(ProgettoCorrente(), ErroriAnalisi(), DisplayUnitIndex), prima);
    // The result commands stay unavailable without results.
    EXPECT_FALSE(Comandi().Abilitato("Visualizza risultati"));
    EXPECT_FALSE(Comandi().Abilitato("Azzera analisi"));
}

TEST_F(ComandiMain, AzzeraAnalisiAsksFirst) {
    ScriptedMessageSink messages;
    DataChangedRecorder main;
    ProgettoCorrente().datiProgetto.analisiEseguita = 1;
    messages.Answer(IDNO);
    ASSERT_TRUE(EseguiComando("Azzera analisi"));
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "Azzerare l'analisi?");
    // The low four bits of the flags hold the button set.
    EXPECT_EQ(messages.asked[0].flags & 0xF, MB_YESNO);
    EXPECT_TRUE(main.messages.empty());
    // Answering No leaves the flag at 1 and sends no message.
    EXPECT_EQ(ProgettoCorrente().datiProgetto.analisiEseguita, 1);

    messages.Answer(IDYES);
    ASSERT_TRUE(EseguiComando("Azzera analisi"));
    ASSERT_EQ(main.messages.size(), 1u);
    // Answering Yes sends exactly one data-changed message to the main window.
    EXPECT_EQ(main.messages[0].wParam, 31);
}

TEST_F(ComandiMain, OutsideToolsGetTheProjectFolderAsOneArgument) {
    RecordingShell shell;
    ScriptedMessageSink messages;
    TempDir dir("strumenti");
    const std::string korbat = dir / "Korbat.exe";
    const std::string trelvo = dir / "Trelvo.exe";
    std::ofstream(korbat) << "x";
    std::ofstream(trelvo) << "x";
    // The folder holds blanks and a non-ASCII letter, the two cases the argument encoding treats
    // differently.
    const std::string cartella = dir.Path().string() + "/Progetti A1/citt\xC3\xA0 2";
    // Each blank becomes the single byte 212; the UTF-8 letter stays as it is.
    const std::string atteso = dir.Path().string() + "/Progetti\xD4" "A1/citt\xC3\xA0\xD4" "2/";
    // The argument also gains a trailing '/'.
    EXPECT_EQ(ParametroApplicativo(cartella), atteso);

    ASSERT_TRUE(AvviaParametriSismici(korbat, cartella));
    ASSERT_EQ(shell.programs, std::vector<std::string>{korbat});
    EXPECT_EQ(shell.arguments, std::vector<std::string>{atteso});
    // No working folder is given to the shell.
    EXPECT_EQ(shell.workingFolder, "");
    EXPECT_TRUE(messages.Saw("Il file creato va poi importato nella finestra <Opzioni Sisma>."));

    ASSERT_TRUE(AvviaProfilato(trelvo, cartella));
    EXPECT_EQ(shell.programs.back(), trelvo);
    // The profile tool gets the same argument with "P" after the final '/'.
    EXPECT_EQ(shell.arguments, std::vector<std::string>{atteso + "P"});

    // A project never saved, or a tool that is not there: nothing starts.
    messages.asked.clear();
    // An empty folder counts as a project never saved; each call shows its own message, hence two.
    EXPECT_FALSE(AvviaParametriSismici(korbat, ""));
    EXPECT_FALSE(AvviaProfilato(trelvo, ""));
    EXPECT_EQ(messages.asked.size(), 2u);
    EXPECT_TRUE(messages.Saw("Salvare il lavoro prima di avviare l'applicativo."));
    messages.asked.clear();
    // The tool's message names only the file, not its full path.
    EXPECT_FALSE(AvviaProfilato(dir / "manca/Trelvo.exe", cartella));
    EXPECT_EQ(messages.Texts(), "Applicativo <Trelvo.exe> non presente nella cartella QuarnSistemi.\n");
    // Still the two programs started earlier: none of the refused calls reached the shell.
    EXPECT_EQ(shell.programs.size(), 2u);

    // The commands take the tools beside the program (absent here) and act in
    // their modes only.
    StatusFileProgetto().SetCartella(cartella);
    messages.asked.clear();
    ASSERT_TRUE(EseguiComando("Importa Parametri Sismici"));
    EXPECT_TRUE(messages.Saw("non presente nella cartella QuarnSistemi"));
    messages.asked.clear();
    ASSERT_TRUE(EseguiComando("Importa profilato"));  // mode 0: nothing
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_EQ(shell.programs.size(), 2u);
}

// The seismic tool started for real: the process gets the project folder
// byte for byte, 212 for every blank.
TEST_F(ComandiMain, SeismicToolProcessGetsTheFolderByteForByte) {
    ScriptedMessageSink messages;
    TempDir dir("korbat");
    ArgumentTool tool(dir.Path(), "Korbat.exe");
    // The trailing blank also becomes 212, just before the final '/'.
    const std::string cartella = dir.Path().string() + "/Lavori 2024/Argine sul Pi\xC3\xB9 ";
    ASSERT_TRUE(AvviaParametriSismici(tool.Programma(), cartella));
    const std::optional<std::string> letto = tool.Argomento();
    ASSERT_TRUE(letto.has_value());
    EXPECT_EQ(*letto, dir.Path().string() + "/Lavori\xD4" "2024/Argine\xD4" "sul\xD4" "Pi\xC3\xB9\xD4/");
}

TEST_F(ComandiMain, DocumentsAndHelpComeFromTheProgramFolder) {
    RecordingShell shell;
    ScriptedMessageSink messages;
    TempDir cwd("cwd_manuale");
    std::ofstream(cwd / "ManualeZORQ.pdf") << "copia";
    // Restores the current folder on scope exit, so a failing ASSERT that returns early still puts
    // it back.
    struct CartellaCorrente {
        std::filesystem::path prima = std::filesystem::current_path();
        ~CartellaCorrente() { std::filesystem::current_path(prima); }
    } ripristino;
    std::filesystem::current_path(cwd.Path());

    const std::string manuale = CartellaProgramma() + PathSeparator + "doc" + PathSeparator + "ManualeZORQ.pdf";
    EXPECT_EQ(PercorsoDocumento("ManualeZORQ.pdf"), manuale);
    // Remembered so that only a doc folder created by this test is removed afterwards.
    const bool docEsisteva = std::filesystem::exists(CartellaProgramma() + "/doc");
    ASSERT_FALSE(std::filesystem::exists(manuale));
    // Absent beside the program: the copy in the current folder is not taken.
    ASSERT_TRUE(EseguiComando("Manuale PDF"));
    EXPECT_TRUE(shell.documents.empty());
    // The message names the full path looked for beside the program.
    EXPECT_TRUE(messages.Saw(manuale));

    std::filesystem::create_directories(CartellaProgramma() + "/doc");
    std::ofstream(manuale) << "manuale";
    ASSERT_TRUE(EseguiComando("Manuale PDF"));
    EXPECT_EQ(shell.documents, std::vector<std::string>{manuale});
    std::filesystem::remove(manuale);
    if (!docEsisteva) std::filesystem::remove(CartellaProgramma() + "/doc");

    // Help contexts 9 and 93, a relative help file taken beside the program.
    const std::string helpFile = HelpFile();
    SetHelpFile("ZORQ.chm");
    std::filesystem::create_directories(cwd / "ZORQ");
    std::ofstream(cwd / "ZORQ/9.html") << "x";
    messages.asked.clear();
    ASSERT_TRUE(EseguiComando("Indice"));
    EXPECT_TRUE(shell.helps.empty());
    EXPECT_TRUE(messages.Saw(CartellaProgramma() + PathSeparator + "doc" + PathSeparator + "ZORQ" +
                             PathSeparator + "9.html"));
    ASSERT_TRUE(EseguiComando("Messaggi di Errore"));
    EXPECT_TRUE(messages.Saw("93.html"));
    SetHelpFile(helpFile);
}

TEST_F(ComandiMain, LoadImportSendsTheMessageOnlyWhenTheFileIsTaken) {
    ScriptedMessageSink messages;
    ScriptedDialogs dialogs;
    DataChangedRecorder main;
    TempDir dir("import");
    const std::string cattivo = dir / "cattivo.txt";
    const std::string buono = dir / "buono.txt";
    std::ofstream(cattivo) << "CONDIZIONI\n1 1\nCHILI\nM\n1 1 100 0 0 0 0 0\n";
    std::ofstream(buono) << "CONDIZIONI\n1 2\nKN\nM\n1 1 100 0 0 0 0 0\n1 2 50 0 0 0 0 0\n";
    Progetto& p = ProgettoCorrente();
    const auto prima = ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);

    // The open dialog cancelled: nothing asked, nothing changed.
    ASSERT_TRUE(EseguiComando("Importa carichi file txt"));
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Importazione file formato testo"});
    EXPECT_TRUE(messages.asked.empty());

    // Cancel at the question.
    dialogs.files = {buono};
    // Cancel at the question imports nothing.
    messages.Answer(IDCANCEL);
    ASSERT_TRUE(EseguiComando("Importa carichi file txt"));
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "Cancellare i carichi presenti ?");
    EXPECT_EQ(messages.asked[0].flags & 0xF, MB_YESNOCANCEL);

    // An unknown force word: its message, the project as it was, no event.
    messages.asked.clear();
    dialogs.files = {cattivo};
    messages.Answer(IDYES);
    ASSERT_TRUE(EseguiComando("Importa carichi file txt"));
    EXPECT_TRUE(messages.Saw("Errore nell'importazione delle unità di misura delle forze."));
    EXPECT_TRUE(main.messages.empty());
    EXPECT_EQ(ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex), prima);

    dialogs.files = {buono};
    messages.Answer(IDYES);
    // The good file replaces the loads: its two load lines give two loads and two conditions.
    ASSERT_TRUE(EseguiComando("Importa carichi file txt"));
    ASSERT_EQ(main.messages.size(), 1u);
    EXPECT_EQ(main.messages[0].wParam, 31);
    EXPECT_EQ(p.fondazioni[0].carichi.Count(), 2);
    EXPECT_EQ(p.condizioni.Count(), 2);

    // Embankment mode: the command does nothing.
    main.messages.clear();
    p.datiProgetto.modoFondazione = MODO_RILEVATO;
    dialogs.files = {buono};
    ASSERT_TRUE(EseguiComando("Importa carichi file txt"));
    // The scripted file is left unused, so in embankment mode the dialog is never opened.
    EXPECT_EQ(dialogs.files.size(), 1u);
    EXPECT_TRUE(main.messages.empty());
}

TEST_F(ComandiMain, GeometryImportAsksThenReplacesTheFoundations) {
    ScriptedMessageSink messages;
    ScriptedDialogs dialogs;
    DataChangedRecorder main;
    TempDir dir("import_geo");
    const std::string file = dir / "geo.txt";
    std::ofstream(file) << "CONDIZIONI\n2 1\nKN\nCM\nR 0 0 150 200 100\nC 500 0 120 120 100\n"
                           "1 1 100 0 0 0 0 0\n2 1 80 0 0 0 0 0\n";
    Progetto& p = ProgettoCorrente();

    // The question comes before the dialog, so No means no dialog title is recorded and the single
    // foundation stays.
    messages.Answer(IDNO);
    dialogs.files = {file};
    ASSERT_TRUE(EseguiComando("Importa geometria e carichi file txt"));
    EXPECT_EQ(messages.asked[0].text, "Tutti i dati presenti sarranno cancellati. Continuare ?");
    EXPECT_TRUE(dialogs.titles.empty());
    EXPECT_EQ(p.fondazioni.size(), 1u);

    messages.Answer(IDYES);
    ASSERT_TRUE(EseguiComando("Importa geometria e carichi file txt"));
    EXPECT_EQ(dialogs.filters, std::vector<std::string>{"*.txt"});
    ASSERT_EQ(p.fondazioni.size(), 2u);
    // The file declares CM, so a width of 150 is stored as 1.5.
    EXPECT_DOUBLE_EQ(p.fondazioni[0].B, 1.5);
    EXPECT_TRUE(messages.Saw("Importazione effettuata."));
    ASSERT_EQ(main.messages.size(), 1u);
    EXPECT_EQ(main.messages[0].wParam, 31);
}

TEST_F(ComandiMain, LoadConditionsGetADefaultLoadWhereNoneIs) {
    Finto(ComandoElencoCondizioniSup);
    Finto(ComandoElencoCondizioniPalo);
    Progetto& p = ProgettoCorrente();
    // The stored count is kept equal to the vector size.
    p.fondazioni.resize(3);
    p.datiProgetto.nFondazioni = 3;
    cCarico c;
    c.Init();
    c.N = 1000;
    p.fondazioni[1].carichi.Add(c);
    ASSERT_TRUE(EseguiComando("Condizioni di carico"));
    // Empty foundations get one load with N 0, while foundation 1 keeps its own load (N 1000) and
    // gains none.
    EXPECT_EQ(p.fondazioni[0].carichi.Count(), 1);
    EXPECT_EQ(p.fondazioni[1].carichi.Count(), 1);
    EXPECT_EQ(p.fondazioni[1].carichi.Get(0)->N, 1000);
    EXPECT_EQ(p.fondazioni[2].carichi.Count(), 1);
    EXPECT_EQ(p.fondazioni[2].carichi.Get(0)->N, 0);
    EXPECT_EQ(eseguiti, std::vector<QString>{ComandoElencoCondizioniSup});

    Progetto& palo = Nuovo(MODO_PALO);
    eseguiti.clear();
    ASSERT_TRUE(EseguiComando("Condizioni di carico"));
    EXPECT_EQ(palo.palo.carichi.Count(), 1);
    // A second run adds no duplicate: the pile keeps one load, though the list command runs both
    // times.
    ASSERT_TRUE(EseguiComando("Condizioni di carico"));
    EXPECT_EQ(palo.palo.carichi.Count(), 1);
    EXPECT_EQ(eseguiti, (std::vector<QString>{ComandoElencoCondizioniPalo, ComandoElencoCondizioniPalo}));
}

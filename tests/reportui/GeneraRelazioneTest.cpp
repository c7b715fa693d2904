// "Genera": the report written from the dialog into the project folder, the
// user told where, the report opened; failures told as failures, never as
// success, and the previous report kept.
#include <QPushButton>
#include <QRadioButton>
#include <fstream>

#include "ReportDialogSupport.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/RadioG.h"
#include "controls/Commands.h"
#include "controls/StopWindow.h"
#include "model/StatusFile.h"
#include "reportui/ComandiRelazione.h"
#include "support/LibreOffice.h"

using namespace reltest;

namespace {
const char* const Successo = "Relazione generata nel file ";
}

TEST_F(RelazioneDialogTest, GeneraWritesTheReportOpensItAndMarksTheProject) {
    RICHIEDI_LETTORE(MotivoSenzaLibreOffice());
    OpenerRegistrato opener;
    auto p = ProgettoPaloFixture();
    InterruzioneRichiesta = 1;  // left over from an earlier stopped computation
    TfrmGenRelPalo d(nullptr, *p, Cartella());
    d.show();
    d.lingua->Button(1)->click();  // "Inglese"
    d.Check(cRelPalo::datiTerreno)->click();
    d.btGenera->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);

    const std::filesystem::path rtf = Relazioni() / "relpalo.rtf";
    ASSERT_TRUE(std::filesystem::exists(rtf)) << messages.Texts();
    EXPECT_EQ(d.percorso, rtf.string());
    EXPECT_EQ(d.esito->esito, EsitoRelazione::Scritta);
    ASSERT_EQ(messages.asked.size(), 1u) << messages.Texts();
    EXPECT_EQ(messages.asked[0].text, Successo + rtf.string());
    EXPECT_EQ(messages.asked[0].caption, "ZORQ");
    EXPECT_EQ(opener.aperti, std::vector<std::string>{rtf.string()});
    EXPECT_EQ(Sent(), std::vector<int>{2});  // the saved options changed
    EXPECT_EQ(p->relPalo.flag[cRelPalo::datiTerreno], 0);
    EXPECT_FALSE(p->relPalo.combinazioni.has_value());

    const std::string bytes = ReadFileText(rtf);
    EXPECT_NE(bytes.find("Calculation report"), std::string::npos);
    if (const std::string motivo = MotivoSenzaLibreOffice(); !motivo.empty()) {
        std::cout << "LibreOffice non disponibile: " << motivo << "\n";
    } else {
        const std::string testo = TestoRtf(rtf);
        EXPECT_NE(testo.find("Dati"), std::string::npos);
        EXPECT_NE(testo.find("Risultati"), std::string::npos);
    }
}

TEST_F(RelazioneDialogTest, ShallowReportUnderTheNameTypedAndNoMessageWithoutChanges) {
    OpenerRegistrato opener;
    auto p = ProgettoSuperficialeFixture();
    p->datiProgetto.modoFondazione = MODO_RILEVATO;
    p->relFond.fondazioni = std::vector<int32_t>(static_cast<size_t>(p->datiProgetto.nFondazioni), 1);
    struct Caso {
        const char* nome;
        const char* file;
    };
    for (const Caso& c : {Caso{"studio.doc", "studio.rtf"}, Caso{"../x/prova", "prova.rtf"},
                          Caso{"   ", "relfondazione.rtf"}}) {
        messages.asked.clear();
        main.messages.clear();
        TfrmGenRelSup d(nullptr, *p, Cartella());
        d.show();
        dlgtest::Retype(d.edNomeFile, c.nome);
        d.btGenera->click();
        const std::filesystem::path rtf = Relazioni() / c.file;
        EXPECT_TRUE(std::filesystem::exists(rtf)) << c.nome;
        ASSERT_EQ(messages.asked.size(), 1u) << messages.Texts();
        EXPECT_EQ(messages.asked[0].text, Successo + rtf.string());
        EXPECT_EQ(messages.asked[0].caption, "");  // the application title
        EXPECT_EQ(opener.aperti.back(), rtf.string());
        EXPECT_EQ(Sent(), std::vector<int>{2}) << c.nome;  // the name is saved with the project
    }
    // Nothing changed: nothing to save.
    main.messages.clear();
    TfrmGenRelSup d(nullptr, *p, Cartella());
    d.btGenera->click();
    EXPECT_TRUE(main.messages.empty());
    EXPECT_EQ(opener.aperti.size(), 4u);
}

TEST_F(RelazioneDialogTest, FailuresAreToldAndNeverAsSuccess) {
    OpenerRegistrato opener;
    auto p = ProgettoPaloFixture();
    auto genera = [&](const std::string& cartella) {
        messages.asked.clear();
        TfrmGenRelPalo d(nullptr, *p, cartella);
        d.btGenera->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);  // the dialog closes all the same
        return d.esito->esito;
    };

    // A project never saved.
    EXPECT_EQ(genera(""), EsitoRelazione::Fallita);
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "Salvare il lavoro prima di generare la relazione.");

    // "_relazione" cannot be made: a file stands in its place.
    std::filesystem::create_directories(Cartella());
    std::ofstream(Relazioni()) << "x";
    EXPECT_EQ(genera(Cartella()), EsitoRelazione::Fallita);
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_NE(messages.asked[0].text.find("relpalo.rtf"), std::string::npos);
    EXPECT_FALSE(messages.Saw(Successo));
    std::filesystem::remove(Relazioni());

    // The user stops it: the previous report stays as it was.
    std::filesystem::create_directories(Relazioni());
    std::ofstream(Relazioni() / "relpalo.rtf") << "relazione precedente";
    {
        ScriptedStopSink stop;
        stop.stopAt = 3;
        EXPECT_EQ(genera(Cartella()), EsitoRelazione::Interrotta);
        EXPECT_TRUE(stop.shown);
        EXPECT_TRUE(stop.closed);
    }
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "Generazione della relazione interrotta.");
    EXPECT_EQ(ReadFileText(Relazioni() / "relpalo.rtf"), "relazione precedente");
    EXPECT_TRUE(opener.aperti.empty());

    // The opener fails: the user learns where the report is.
    opener.riesce = false;
    EXPECT_EQ(genera(Cartella()), EsitoRelazione::Scritta);
    ASSERT_EQ(messages.asked.size(), 2u) << messages.Texts();
    EXPECT_EQ(messages.asked[0].text.rfind(Successo, 0), 0u);
    EXPECT_NE(messages.asked[1].text.find((Relazioni() / "relpalo.rtf").string()), std::string::npos);
}

TEST_F(RelazioneDialogTest, AnInnerStopWindowNeitherClosesTheReportsNorClearsAStop) {
    InterruzioneRichiesta = 1;  // an earlier computation was stopped
    {
        StopRelazione rel("Generazione relazione");
        ASSERT_NE(frmInterrompi, nullptr);
        EXPECT_EQ(Stopper().Poll(), 0);  // the old stop is not this report's
        // A chapter computes: its own window, the user stops, the chapter closes it.
        Stopper().Show("Calcolo tensioni");
        EXPECT_EQ(frmInterrompi->windowTitle(), "Calcolo tensioni");
        frmInterrompi->BitBtn1->click();
        EXPECT_EQ(Stopper().Poll(), 1);
        Stopper().Close();
        ASSERT_NE(frmInterrompi, nullptr);  // the report's window stays
        EXPECT_EQ(frmInterrompi->windowTitle(), "Generazione relazione");
        EXPECT_EQ(Stopper().Poll(), 1);  // and so does the stop
    }
    EXPECT_EQ(frmInterrompi, nullptr);
    InterruzioneRichiesta = 0;

    // Around a report the installed stop window is shown once and closed once.
    OpenerRegistrato opener;
    ScriptedStopSink esterno;
    auto p = ProgettoPaloFixture();
    TfrmGenRelPalo d(nullptr, *p, Cartella());
    d.btGenera->click();
    EXPECT_GT(esterno.polls, 0);
    EXPECT_EQ(esterno.captions, std::vector<std::string>{"Generazione relazione"});
    EXPECT_TRUE(esterno.closed);
}

TEST_F(RelazioneDialogTest, GeneraRelazioneFromTheCommandTable) {
    RICHIEDI_LETTORE(MotivoSenzaLibreOffice());
    OpenerRegistrato opener;
    Comandi().Svuota();
    RegistraComandiRelazione();
    // The fixture's pile points at records of the fixture project itself:
    // it stays alive while the current project uses the moved records.
    auto fixture = ProgettoPaloFixture();
    ProgettoCorrente() = std::move(*fixture);
    const std::string cartellaPrima = StatusFileProgetto().Cartella();
    StatusFileProgetto().SetCartella(Cartella());
    {
        dlgtest::ScriptModale s({[](QDialog& d) {
            auto& g = static_cast<TfrmGenRelPalo&>(d);
            g.lingua->Button(1)->click();  // "Inglese"
            g.btGenera->click();
            return d.result();
        }});
        EXPECT_TRUE(EseguiComando("Genera relazione"));
        EXPECT_EQ(s.aperture, 1);
    }
    const std::filesystem::path rtf = Relazioni() / "relpalo.rtf";
    ASSERT_TRUE(std::filesystem::exists(rtf)) << messages.Texts();
    EXPECT_NE(ReadFileText(rtf).find("Calculation report"), std::string::npos);
    EXPECT_TRUE(messages.Saw(Successo + rtf.string())) << messages.Texts();
    EXPECT_EQ(opener.aperti, std::vector<std::string>{rtf.string()});
    if (MotivoSenzaLibreOffice().empty()) {
        EXPECT_NE(TestoRtf(rtf).find("Risultati"), std::string::npos);
    }

    StatusFileProgetto().SetCartella(cartellaPrima);
    ClearProgetto(ProgettoCorrente(), 1);
    ResetProgetto(ProgettoCorrente(), MODO_SUPERFICIALI, 1);
    Comandi().Svuota();
}

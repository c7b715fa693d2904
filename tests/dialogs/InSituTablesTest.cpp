/*
 * Drives the SPT and CPT test-data dialogs and the file readers behind their import buttons. It
 * checks the rows left in p.spt and p.cpt, the messages asked and the values Sent() records. The
 * fixture writes each input text into its own temporary directory with File and queues that path
 * on the scripted file dialog. Each import click takes one queued path, and with the queue empty
 * the click acts as a cancelled dialog. SptRows flattens the SPT table to depth and count pairs,
 * so a whole table compares in one expectation.
 */
#include <QPushButton>
#include <clocale>
#include <cmath>
#include <fstream>

#include "DialogTestSupport.h"
#include "controls/RadioG.h"
#include "dialogs/InSituImport.h"
#include "dialogs/InSituTables.h"
#include "support/TempDir.h"
#include "support/Readers.h"

using namespace dlgtest;

namespace {
class InSituTest : public DialogTest {
protected:
    // Opens the file in binary mode so the text, including any \r\n, is written byte for byte. The
    // temporary stream is flushed and closed at the end of the statement, before the path is
    // handed out.
    std::string File(const std::string& name, const std::string& text) {
        std::string path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Takes quota and nspt in table order, so an expectation on the vector also checks the row
    // order.
    std::vector<std::pair<double, int>> SptRows() const {
        std::vector<std::pair<double, int>> v;
        for (const PROVASPT& r : p.spt) v.push_back({r.quota, r.nspt});
        return v;
    }
    // Each test gets a fresh directory, so files of the same name in different tests never meet.
    TempDir dir{"insitu"};
    // Holds the queue of paths the file dialog returns, plus the titles and filters it was opened
    // with.
    ScriptedDialogs dialogs;
};
} // namespace

TEST_F(InSituTest, SptButtonsAndDepthChecks) {
    TfrmDatiSPT w(nullptr, p);
    // With no rows yet, insert and delete start disabled.
    EXPECT_FALSE(w.btinserisci->isEnabled());
    EXPECT_FALSE(w.btelimina->isEnabled());
    // Each add appends a row with count 10, one metre below the last: first 0.1, then 1.1. Each
    // add sends one 31.
    w.btaggiungiClick();
    w.btaggiungiClick();
    EXPECT_EQ(SptRows(), (std::vector<std::pair<double, int>>{{0.1, 10}, {1.1, 10}}));
    EXPECT_TRUE(w.btinserisci->isEnabled());
    EXPECT_EQ(p.datiProve.quotaUltimaSpt, 1.1);
    EXPECT_EQ(Sent(), (std::vector<int>{31, 31}));

    // Depths of 1.0 and 2.0 show how an inserted depth is chosen. Before data row 2 it is the
    // midpoint 1.5. Before row 1 it is half the first depth, 0.5, and the table grows to four
    // rows.
    p.spt[0].quota = 1.0;
    p.spt[1].quota = 2.0;
    w.QzGrid1->SetCurrentDataRow(2);
    w.btinserisciClick();
    EXPECT_EQ(p.spt[1].quota, 1.5);
    w.QzGrid1->SetCurrentDataRow(1);
    w.btinserisciClick();
    EXPECT_EQ(p.spt[0].quota, 0.5);
    EXPECT_EQ(p.spt.Count(), 4);

    // A depth equal to the row above: the message, the depth back, still 31.
    w.resize(400, 400);
    w.show();
    QApplication::processEvents();
    const size_t sent = Sent().size();
    // Grid data rows count from 1, so row 3 is p.spt[2]. Typing 1 there equals the 1.0 of the row
    // above, so the edit is refused.
    EditCell(w.QzGrid1, 2, 3, "1");  // row 3 at 1.5, row 2 at 1.0
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "Le quote devono essere crescenti!");
    EXPECT_EQ(p.spt[2].quota, 1.5);
    EXPECT_EQ(Sent().size(), sent + 1);
    // The count column takes the edit on the same row without any order check.
    EditCell(w.QzGrid1, 3, 3, "25");
    EXPECT_EQ(p.spt[2].nspt, 25);

    // Deleting the last of the four rows leaves the current row at 1. The last depth recorded
    // becomes that of the new last row, 1.5.
    w.QzGrid1->SetCurrentDataRow(4);
    w.bteliminaClick();
    EXPECT_EQ(p.spt.Count(), 3);
    EXPECT_EQ(w.QzGrid1->CurrentDataRow(), 1);
    EXPECT_EQ(p.datiProve.quotaUltimaSpt, 1.5);
    Render(&w, "zorq_datispt.png");
}

TEST_F(InSituTest, SptImportGoodAndBadFiles) {
    TfrmDatiSPT w(nullptr, p);
    // The first line is the unit word MM, so millimetre depths become metres, for example 500 to
    // 0.5. CRLF, tab and bare LF separators all read.
    dialogs.files.push_back(File("mm.txt", "MM\r\n500 5\r\n1500\t9\n2500 14\n"));
    w.btImportaClick();
    EXPECT_EQ(dialogs.titles.back(), "Importazione file formato testo");
    EXPECT_EQ(dialogs.filters.back(), "*.txt");
    EXPECT_EQ(SptRows(), (std::vector<std::pair<double, int>>{{0.5, 5}, {1.5, 9}, {2.5, 14}}));
    EXPECT_EQ(p.datiProve.quotaUltimaSpt, 2.5);
    EXPECT_EQ(Sent(), std::vector<int>{31});
    EXPECT_TRUE(messages.asked.empty());

    // Cancelled dialog: nothing.
    w.btImportaClick();
    // The queue is empty here, so no file comes back and the three rows stay.
    EXPECT_EQ(p.spt.Count(), 3);

    // A depth not increasing: both messages, the rows before it replace the table.
    dialogs.files.push_back(File("ft.txt", "ft 10 4 5 6 20 8"));
    w.btImportaClick();
    ASSERT_EQ(messages.asked.size(), 2u);
    EXPECT_EQ(messages.asked[0].text, "Le quote devono essere crescenti!\nImportazione interrotta.");
    EXPECT_EQ(messages.asked[1].text, "Formato file prova SPT non corretto.");
    ASSERT_EQ(p.spt.Count(), 1);
    EXPECT_NEAR(p.spt[0].quota, 3.048, 1e-12);
    EXPECT_EQ(p.spt[0].nspt, 4);

    // Files that give nothing keep the rows as they were.
    const auto rows = SptRows();
    // This snapshot lets the missing-file case below prove that not a single byte changed.
    const auto before = Bytes();
    // An unknown unit word is named in its own message. A comma decimal, an empty file, a unit
    // with no pairs, an infinite value and an unpaired value all give the format message.
    struct Caso {
        std::string nome, testo, messaggio;
    } casi[] = {
        {"parola.txt", "PIEDI 1 2", "Unità di misura non riconosciuta: PIEDI\nImportazione annullata."},
        {"virgola.txt", "M 1,5 10", "Formato file prova SPT non corretto."},
        {"vuoto.txt", "", "Formato file prova SPT non corretto."},
        {"solo.txt", "cm\n", "Formato file prova SPT non corretto."},
        {"infinito.txt", "M inf 3", "Formato file prova SPT non corretto."},
        {"troncato.txt", "M 1.5", "Formato file prova SPT non corretto."},
    };
    for (const Caso& c : casi) {
        dialogs.files.push_back(File(c.nome, c.testo));
        w.btImportaClick();
        EXPECT_EQ(messages.asked.back().text, c.messaggio) << c.nome;
        EXPECT_EQ(SptRows(), rows) << c.nome;
    }
    // This path was never written, so opening it fails.
    dialogs.files.push_back(dir / "manca.txt");
    w.btImportaClick();
    EXPECT_EQ(messages.asked.back().text, "File inesistente o non leggibile.");
    EXPECT_EQ(Bytes(), before);

    // A pair that cannot be read ends the reading; the rows before it count.
    dialogs.files.push_back(File("fine.txt", "cm 150 12 300 18 450 x 600 30"));
    w.btImportaClick();
    EXPECT_EQ(SptRows(), (std::vector<std::pair<double, int>>{{1.5, 12}, {3.0, 18}}));
}

TEST_F(InSituTest, CptImportByFoundationMode) {
    // The header gives the pressure unit first, then the length unit. The same file is read into
    // two kinds of project.
    const std::string file = File("cpt.txt", "t/mq cm\n100 50\n250 80\n");
    NuovoProgetto(1);
    p.datiProgetto.tipoDatiCpt = 1;
    {
        TfrmDatiCPT w(nullptr, p);
        EXPECT_EQ(w.QzGrid1->Column(3).width, -1);  // DZ and fs hidden
        EXPECT_EQ(w.QzGrid1->Column(5).width, -1);
        EXPECT_FALSE(w.RadioGroup1->isEnabled());
        EXPECT_EQ(w.RadioGroup1->ItemIndex(), 1);
        dialogs.files.push_back(file);
        w.btImportaClick();
        // 100 cm becomes quota 1.0 and 50 t/mq becomes qc 5.0. Spessore and fs stay zero in this
        // mode.
        ASSERT_EQ(p.cpt.Count(), 2);
        EXPECT_NEAR(p.cpt[0].quota, 1.0, 1e-12);
        EXPECT_NEAR(p.cpt[1].quota, 2.5, 1e-12);
        EXPECT_NEAR(p.cpt[0].qc, 5.0, 1e-12);
        EXPECT_NEAR(p.cpt[1].qc, 8.0, 1e-12);
        EXPECT_EQ(p.cpt[0].spessore, 0.0);
        EXPECT_EQ(p.cpt[0].fs, 0.0);
        EXPECT_EQ(p.datiProve.quotaUltimaCpt, 2.5);
        // Z in order is checked in pile projects.
        w.resize(400, 400);
        w.show();
        QApplication::processEvents();
        // Row 2, column 2 is the Z of p.cpt[1]. 0.5 is below the 1.0 above it, so the edit is
        // refused and 2.5 is kept.
        EditCell(w.QzGrid1, 2, 2, "0.5");
        EXPECT_EQ(messages.asked.back().text, "Le quote devono essere crescenti!");
        EXPECT_NEAR(p.cpt[1].quota, 2.5, 1e-12);
        Render(&w, "zorq_daticpt_palo.png");
    }
    // The first block's messages are cleared so the checks below count only this block.
    NuovoProgetto(0);
    main.messages.clear();
    messages.asked.clear();
    {
        TfrmDatiCPT w(nullptr, p);
        EXPECT_EQ(w.QzGrid1->Column(2).width, -1);  // Z hidden
        dialogs.files.push_back(file);
        w.btImportaClick();
        ASSERT_EQ(p.cpt.Count(), 2);
        // The same depths now fill spessore (1.0 and 2.5), and quota is left at zero.
        EXPECT_NEAR(p.cpt[0].spessore, 1.0, 1e-12);
        EXPECT_NEAR(p.cpt[1].spessore, 2.5, 1e-12);
        EXPECT_EQ(p.cpt[1].quota, 0.0);
        // Z is not shown, so later edits are not held to its order.
        w.resize(400, 400);
        w.show();
        QApplication::processEvents();
        // Column 4 is qc in this layout.
        EditCell(w.QzGrid1, 4, 2, "12");
        EXPECT_NEAR(p.cpt[1].qc, 12.0, 1e-12);
        EXPECT_TRUE(messages.asked.empty());
        EXPECT_EQ(Sent(), (std::vector<int>{31, 31}));
        Render(&w, "zorq_daticpt.png");

        // Unknown word, missing file, comma: the rows stay.
        const auto before = Bytes();
        // The three files are an unknown length word, a path that was never written, and a comma
        // decimal. Each asks one message and leaves Bytes() as it was.
        for (const std::string& f : {File("u.txt", "kpa braccia 1 2"), dir / "no.txt",
                                     File("c.txt", "kpa m 1,5 10")}) {
            dialogs.files.push_back(f);
            w.btImportaClick();
        }
        EXPECT_EQ(messages.asked.size(), 3u);
        EXPECT_EQ(Bytes(), before);
    }
}

// Switches the C library to an Italian locale when one exists and sets a comma display separator.
// Reading must still take a dot as the decimal point and still find no row in a comma-decimal SPT
// file.
TEST_F(InSituTest, ReadingIgnoresTheUserLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // setlocale with nullptr returns a name that a later call may overwrite, so it is copied
    // before the switch.
    const std::string saved = old ? old : "C";
    const bool italian = std::setlocale(LC_ALL, "it_IT.UTF-8") != nullptr;
    SetDecimalSeparator(",");
    Lista<PROVACPT> cpt;
    LetturaProva l = LeggiFileCPT(File("kpa.txt", "kpa m\n1 1000\n2.5 2000.5\n"), cpt, true);
    EXPECT_EQ(l.esito, EsitoLetturaProva::Letta);
    ASSERT_EQ(cpt.Count(), 2);
    // kpa converts by 0.010197, so 1000 gives 10.197.
    EXPECT_NEAR(cpt[0].qc, 10.197, 1e-9);
    EXPECT_NEAR(cpt[1].quota, 2.5, 1e-12);
    EXPECT_NEAR(cpt[1].qc, 2000.5 * 0.010197, 1e-9);
    Lista<PROVASPT> spt;
    EXPECT_EQ(LeggiFileSPT(File("it.txt", "M 1,5 10"), spt).esito, EsitoLetturaProva::NessunaRiga);
    std::setlocale(LC_ALL, saved.c_str());
    // Checked with the display separator alone, then the missing locale
    // reported by the rule of every outside reader.
    if (!italian) RICHIEDI_LETTORE(MotivoSenzaLocaleItaliana());
}

TEST_F(InSituTest, ValueTheUnitOverflowsEndsTheRows) {
    // Finite in the text, past the doubles' range once converted: the rows end
    // there, as at a bad number, and no infinity is stored. A finite number
    // the table would refuse refuses the file: no row is kept.
    struct Caso {
        const char* testo;
        int righe;
        EsitoLetturaProva esito;
    };
    // Case one overflows on the second row, so one row stays and the read counts as done. Case two
    // overflows on its only row, so nothing is read. Case three stays finite but passes the qc
    // range, so it is refused with no rows.
    const Caso casi[] = {
        {"mpa m\n1 100\n2 01e308\n3 200\n", 1, EsitoLetturaProva::Letta},
        {"n/mmq m\n1 01e308\n", 0, EsitoLetturaProva::NessunaRiga},
        {"kg/cmq m\n1 100\n2 1e308\n", 0, EsitoLetturaProva::FuoriLimiti},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        Lista<PROVACPT> cpt;
        const LetturaProva l = LeggiFileCPT(File("ov.txt", c.testo), cpt, true);
        ASSERT_EQ(cpt.Count(), c.righe);
        EXPECT_EQ(l.esito, c.esito);
        for (int i = 0; i < cpt.Count(); ++i) EXPECT_TRUE(std::isfinite(cpt[i].qc) && std::isfinite(cpt[i].quota));
    }
}

// A number the table would refuse refuses the whole file, with its row and
// the range, and the table keeps its rows.
TEST_F(InSituTest, NumbersOutsideTheTablesRangesRefuseTheFile) {
    struct Caso {
        bool spt;
        const char* testo;
        const char* messaggio;  // null: read
    };
    // The limits are Nspt 0..1000, Z 0..1e6 m and qc 0..100000 kg/cmq. The last two cases sit
    // exactly on an upper limit and are read, so the bounds are inclusive.
    const Caso casi[] = {
        {true, "m\n1 10\n2 1001\n",
         "Prova S.P.T., riga 2: Nspt = 1001 fuori dai limiti ammessi [0..1000].\nImportazione annullata."},
        {true, "m\n-1 10\n", "Prova S.P.T., riga 1: Z = -1 m fuori dai limiti ammessi [0..1e+06 m].\nImportazione annullata."},
        {true, "m\n1 -3\n", "Prova S.P.T., riga 1: Nspt = -3 fuori dai limiti ammessi [0..1000].\nImportazione annullata."},
        {false, "kg/cmq m\n1 100001\n",
         "Prova C.P.T., riga 1: qc = 100001 kg/cmq fuori dai limiti ammessi [0..100000 kg/cmq].\nImportazione annullata."},
        {true, "m\n1000000 1000\n", nullptr},
        {false, "kg/cmq m\n0 100000\n", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        // Each case starts from one known SPT row and one known CPT row, so a refused file can be
        // shown to leave both untouched.
        p.spt.Clear();
        p.cpt.Clear();
        p.spt.Add(PROVASPT{0.5, 3, {}});
        p.cpt.Add(PROVACPT{0.5, 0.2, 20.0, 1.0});
        messages.asked.clear();
        dialogs.files.push_back(File("limiti.txt", c.testo));
        if (c.spt) {
            TfrmDatiSPT w(nullptr, p);
            w.btImportaClick();
        } else {
            TfrmDatiCPT w(nullptr, p);
            w.btImportaClick();
        }
        if (!c.messaggio) {
            EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
            // A file that is read replaces the single row, so row 0 holds the boundary value.
            EXPECT_EQ(c.spt ? p.spt[0].quota : p.cpt[0].qc, c.spt ? 1000000.0 : 100000.0);
            continue;
        }
        ASSERT_EQ(messages.asked.size(), 1u) << messages.Texts();
        EXPECT_EQ(messages.asked[0].text, c.messaggio);
        EXPECT_EQ(p.spt.Count(), 1);
        EXPECT_EQ(p.cpt.Count(), 1);
        EXPECT_EQ(p.spt[0].nspt, 3);
        EXPECT_EQ(p.cpt[0].qc, 20.0);
    }
}

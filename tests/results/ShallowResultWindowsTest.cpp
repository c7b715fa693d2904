// The result windows of shallow foundations on projects with results: the
// bearing-capacity window, the settlement window and the differential
// settlements, their texts, colours, tabs, grids and navigation, and the
// foundation they share with the graphics window. A damaged stored ratio is
// never the colour of a pass; a number too large for its column reads "--".
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <cstdlib>
#include <limits>
#include <memory>

#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "controls/QzGrid.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "model/CombinationFactors.h"
#include "results/CedDiff.h"
#include "platform/WindowPlacement.h"
#include "results/ComandiRisultati.h"
#include "results/RisCedSup.h"
#include "results/RisPortSup.h"
#include "results/RisultatiSupComuni.h"
#include "model/DataFile.h"
#include "model/StatusFile.h"
#include "support/DamagedDataFile.h"
#include "support/FakeSinks.h"
#include "support/ShallowResultFixtures.h"
#include "support/TempDir.h"
#include "support/qt/GridCells.h"
#include "support/qt/RenderWindow.h"
#include "support/TestImages.h"

namespace {

// Writes the project into a new project folder under d and reads it back,
// results included, into letto; false when a step fails.
bool ScriviERileggi(Progetto& p, const TempDir& d, Progetto& letto) {
    const std::string zrq = d / "prova.zrq";
    StatusFile sf;
    sf.SetPath(zrq);
    sf.CreateSubDir(-1);
    if (!sf.Write(zrq) || WriteDati(p, sf) != 1) return false;
    StatusFile sf2;
    int32_t vecchio = 0;
    const int32_t leggi = LeggiRisultati();
    LeggiRisultati() = 1;
    const bool letti = ReadDati(letto, sf2, zrq, vecchio) == 1;
    LeggiRisultati() = leggi;
    return letti;
}

class RisultatiSupTest : public ::testing::Test {
protected:
    void SetUp() override {
        units_ = DisplayUnitIndex;
        DisplayUnitIndex = DefaultDisplayUnits;
        SetDecimalSeparator(".");
    }
    void TearDown() override {
        for (QWidget* w : finestre_)
            if (w) delete w;
        DisplayUnitIndex = units_;
    }
    template <class W>
    W* Tieni(W* w) {
        finestre_.push_back(w);
        return w;
    }
    TfrmRisPortSup* Portanza(Progetto& p) { return Tieni(new TfrmRisPortSup(nullptr, p)); }
    TfrmRisCedSup* Cedimenti(Progetto& p) { return Tieni(new TfrmRisCedSup(nullptr, p)); }

    // The background the handler gives the cell (white when it gives none).
    static TColor Sfondo(QzGrid* g, int col, int row) {
        QVariant v;
        const_cast<TQzGridColumn&>(g->Column(col)).cellColour = nullptr;
        g->OnCellLoaded(g, col, row, v);
        const TColor* c = g->Column(col).cellColour;
        return c ? *c : g->Column(col).background;
    }
    static std::vector<int> TabVisibili(QTabWidget* t) {
        std::vector<int> v;
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i)) v.push_back(i);
        return v;
    }

private:
    DisplayUnitArray units_{};
    std::vector<QPointer<QWidget>> finestre_;
};

QString Testo(const TfrmRisPortSup* w, const char* n) { return w->Etichetta(n)->text(); }
QString Testo(const TfrmRisCedSup* w, const char* n) { return w->Etichetta(n)->text(); }

// Settlements per stratum by the oedometric and the Skempton methods.
OpzioniCedimentiFixture PerStratoEdometricoSkempton() {
    OpzioniCedimentiFixture o;
    o.perStrato = true;
    o.metodiStrati = {CEDIMENTO_EDOMETRICO, CEDIMENTO_SKEMPTON};
    return o;
}

// ---- bearing capacity ----

TEST_F(RisultatiSupTest, BearingTitleStripSuffixesAndShape) {
    auto p = ProgettoCedimentiFixture();
    p->opzPortanza.metodo = 3;
    p->fondazioni[0].forma = FORMA_NASTRIFORME;
    RISULTATO_PORTANZA& r = p->risultati.sup[0].portanza[0];
    r.Pu = 1250;
    auto* w = Portanza(*p);
    EXPECT_EQ(w->windowTitle().toStdString(),
              "Risultati portanza - Vesic ** " + p->combinazioniCalcolo[0].GetNomeTipo(p->datiProgetto, false));
    EXPECT_EQ(Testo(w, "Label30"), "1250.00 kg /m");
    for (const char* n : {"Label30", "Label31", "Label42", "Label33", "Label66", "Label41", "Label34"})
        EXPECT_TRUE(Testo(w, n).endsWith(" kg /m")) << n;
    EXPECT_EQ(Testo(w, "Label81"), "0.00 kg");  // design code 4, never per metre
    EXPECT_TRUE(Testo(w, "Label40").endsWith("nastriforme"));
    EXPECT_EQ(w->panelfond->text(), "Plinto 1");
    EXPECT_EQ(w->panelcomb->text(), "comb n° 1");
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_EQ(w->PageControl1->tabText(2), "Terreno e Geometria");

    // A rectangle has no suffix.
    auto q = ProgettoCedimentiFixture();
    auto* w2 = Portanza(*q);
    EXPECT_EQ(Testo(w2, "Label30"), "0.00 kg");
    EXPECT_TRUE(Testo(w2, "Label40").endsWith("rettangolare"));
}

namespace {
// A project under allowable stresses (required factors 3 and 2) whose one
// bearing record stores the given ratios; the shown ratios Pd / V and Rd / H
// are 3 unless given.
std::unique_ptr<Progetto> ProgettoRapporti(double portanza, double scorrimento, double mostrato = 3) {
    OpzioniCedimentiFixture o;
    o.combinazioni = {COMB_TAMM};
    auto p = ProgettoCedimentiFixture(o);
    p->datiProgetto.normativa = NORMATIVA_TA;
    p->opzPortanza.fsPortanza = 3.0;
    p->opzPortanza.fsScorrimento = 2.0;
    RISULTATO_PORTANZA& r = p->risultati.sup[0].portanza[0];
    r.fsPortanzaMemorizzato = portanza;
    r.fsScorrimentoMemorizzato = scorrimento;
    r.Pd = mostrato * r.V;
    r.Rd = mostrato * r.forzaOrizzontale;
    return p;
}
}  // namespace

TEST_F(RisultatiSupTest, BearingRatiosAreColouredByTheStoredRatioAgainstTheRequiredFactor) {
    struct Caso {
        double portanza, scorrimento;
        TColor coloreP, coloreS;
    };
    const Caso casi[] = {{2.99, 1.99, clRed, clRed}, {3.00, 2.00, clMaroon, clBlue}, {3.5, 2.5, clMaroon, clBlue}};
    for (const Caso& c : casi) {
        auto p = ProgettoRapporti(c.portanza, c.scorrimento);
        auto* w = Portanza(*p);
        EXPECT_EQ(risultati_sup::ColoreTesto(w->Etichetta("Label32")), c.coloreP) << c.portanza;
        EXPECT_EQ(risultati_sup::ColoreTesto(w->Etichetta("Label35")), c.coloreS) << c.scorrimento;
        // The text is the ratio of the record, not the stored one.
        EXPECT_EQ(Testo(w, "Label32"), "3.00");
        EXPECT_EQ(Testo(w, "Label35"), "3.00");
        EXPECT_EQ(Testo(w, "Label58"), "( Fs = 3.00 )");
        EXPECT_EQ(Testo(w, "Label59"), "( Fs = 2.00 )");
    }
}

// A stored ratio that is damaged (not finite, or too large to be shown) is a
// failed check, and so is a shown ratio below 1, whatever the stored one
// says: never the colour of a pass. The same on a project read back from a
// data file that holds the damaged ratio.
TEST_F(RisultatiSupTest, BearingRatiosAreNeverAPassOnADamagedStoredRatioOrAShownOneBelowOne) {
    constexpr double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        double memorizzato, mostrato;  // the stored ratios, Pd / V and Rd / H
        bool passa;
        const char* testo;
    } casi[] = {
        {nan, 3, false, "3.00"},   {inf, 3, false, "3.00"},    {-inf, 3, false, "3.00"}, {1e308, 3, false, "3.00"},
        {-1e308, 3, false, "3.00"}, {3.5, 0.9, false, "0.90"}, {3.5, nan, false, "--"},  {3.5, 2e15, false, "--"},
        {3.5, 1, true, "1.00"},
    };
    auto progetto = [](double memorizzato, double mostrato) { return ProgettoRapporti(memorizzato, memorizzato, mostrato); };
    auto colori = [this](Progetto& p, bool passa, const char* testo) {
        auto* w = Portanza(p);
        EXPECT_EQ(risultati_sup::ColoreTesto(w->Etichetta("Label32")), passa ? clMaroon : clRed);
        EXPECT_EQ(risultati_sup::ColoreTesto(w->Etichetta("Label35")), passa ? clBlue : clRed);
        EXPECT_EQ(Testo(w, "Label32"), testo);
        EXPECT_EQ(Testo(w, "Label35"), testo);
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.memorizzato << " " << c.mostrato);
        auto p = progetto(c.memorizzato, c.mostrato);
        colori(*p, c.passa, c.testo);
    }
    {
        auto p = progetto(nan, 0.9);
        p->risultati.sup[0].portanza[0].qu = 1e308;
        RenderWindow(Portanza(*p), "risultati_portanza_rapporti_danneggiati.png");
    }
    // Read back from a data file holding the damaged stored ratio.
    for (double v : {nan, inf, 1e308}) {
        SCOPED_TRACE(v);
        for (bool scorrimento : {false, true}) {
            auto p = progetto(3.5, 3);
            RISULTATO_PORTANZA& r = p->risultati.sup[0].portanza[0];
            TempDir d{"rapporti"};
            ScriptedMessageSink msg;
            Progetto letto;
            const int32_t leggi = LeggiRisultati();
            LeggiRisultati() = 1;
            const int esito = LeggiConNumeroDanneggiato(
                *p, scorrimento ? r.fsScorrimentoMemorizzato : r.fsPortanzaMemorizzato, v, d.Path().string(), letto);
            LeggiRisultati() = leggi;
            ASSERT_EQ(esito, 1) << msg.Texts();
            auto* w = Portanza(letto);
            EXPECT_EQ(risultati_sup::ColoreTesto(w->Etichetta("Label32")), scorrimento ? clMaroon : clRed);
            EXPECT_EQ(risultati_sup::ColoreTesto(w->Etichetta("Label35")), scorrimento ? clRed : clBlue);
        }
    }
}

// A result too large for its column shows "--", as a value that is not finite.
TEST_F(RisultatiSupTest, BearingValuesTooLargeForTheirColumnShowDashes) {
    auto p = ProgettoCedimentiFixture();
    RISULTATO_PORTANZA& r = p->risultati.sup[0].portanza[0];
    r.qu = 1e308;
    r.Pu = -1e308;
    r.Nc = 1e16;
    auto* w = Portanza(*p);
    EXPECT_EQ(Testo(w, "Label28"), "-- kg/cmq");
    EXPECT_EQ(Testo(w, "Label30"), "-- kg");
    EXPECT_EQ(Testo(w, "Label1"), "--");
}

TEST_F(RisultatiSupTest, BearingCappedRatiosWithoutLoad) {
    auto p = ProgettoCedimentiFixture();
    RISULTATO_PORTANZA& r = p->risultati.sup[0].portanza[0];
    r.V = 0;
    r.forzaOrizzontaleVecchia = 0;  // no horizontal load stored
    auto* w = Portanza(*p);
    EXPECT_EQ(Testo(w, "Label32"), "100.00");
    EXPECT_EQ(Testo(w, "Label35"), "100.00");
}

TEST_F(RisultatiSupTest, BearingDesignCodeSubscriptsAndLateralResistance) {
    const struct {
        int normativa;
        const char* pedice;
        bool rult3;
    } casi[] = {{0, "amm", false}, {1, "amm", false}, {2, "d", false}, {3, "d", false}, {4, "d", true}};
    for (const auto& c : casi) {
        auto p = ProgettoCedimentiFixture();
        p->datiProgetto.normativa = c.normativa;
        p->risultati.sup[0].portanza[0].Rult3 = 420;
        auto* w = Portanza(*p);
        for (const char* n : {"Lb29p", "Lb31p", "Lb41p"}) EXPECT_EQ(Testo(w, n), c.pedice) << c.normativa;
        EXPECT_EQ(Testo(w, "Label81"), c.rult3 ? "420.00 kg" : "--") << c.normativa;
    }
}

TEST_F(RisultatiSupTest, BearingSeismicFactorsOnlyForMethodSeven) {
    auto p = ProgettoCedimentiFixture();
    p->opzPortanza.metodo = 2;
    p->risultati.sup[0].portanza[0].Hcf = 0.8;
    auto* w = Portanza(*p);
    for (const char* n : {"Label76", "Label77", "Label78"}) {
        EXPECT_EQ(Testo(w, n), "---");
        EXPECT_FALSE(w->Etichetta(n)->isEnabled());
    }
    EXPECT_FALSE(w->GroupBox16->isEnabled());

    p->opzPortanza.metodo = 7;
    auto* w7 = Portanza(*p);
    EXPECT_EQ(Testo(w7, "Label76"), "0.80");
    EXPECT_TRUE(w7->GroupBox16->isEnabled());
    EXPECT_TRUE(w7->windowTitle().startsWith(QString::fromUtf8("Risultati portanza - Maugeri-Novità ** ")));
}

TEST_F(RisultatiSupTest, BearingAreaInSquareCentimetres) {
    auto p = ProgettoCedimentiFixture();
    p->risultati.sup[0].portanza[0].A1 = 1.5;
    DisplayUnitIndex[DU_L1] = 1;  // lengths in cm
    auto* w = Portanza(*p);
    EXPECT_EQ(Testo(w, "Label45"), "Ap = 15000 cmq");
}

TEST_F(RisultatiSupTest, BearingNavigationWrapsAndFollowsTheSharedFoundation) {
    OpzioniCedimentiFixture o;
    o.combinazioni = {COMB_A1, COMB_A2, COMB_SLER};
    auto p = ProgettoCedimentiFixture(o);
    p->fondazioneSelezionata = 2;
    auto* w = Portanza(*p);
    EXPECT_EQ(p->fondazioneSelezionata, 0);  // opening resets the shared foundation
    w->sbcombprecClick();
    EXPECT_EQ(w->combinazione, 2);
    EXPECT_EQ(w->panelcomb->text(), "comb n° 3");
    EXPECT_TRUE(w->windowTitle().endsWith(QString::fromStdString(risultati_sup::NomeTipo(*p, 2))));
    w->sbcombsuccClick();
    EXPECT_EQ(w->combinazione, 0);
    w->sbcombsuccClick();
    w->sbfondprecClick();
    EXPECT_EQ(p->fondazioneSelezionata, 2);
    EXPECT_EQ(w->combinazione, 0);
    EXPECT_EQ(w->panelfond->text(), "Plinto 3");
    // Another window moved the shared foundation: the next step starts there.
    p->fondazioneSelezionata = 1;
    w->sbfondsuccClick();
    EXPECT_EQ(p->fondazioneSelezionata, 2);
}

TEST_F(RisultatiSupTest, BearingButtonsByCountsAndMode) {
    OpzioniCedimentiFixture o;
    o.nFondazioni = 1;
    o.combinazioni = {COMB_A1};
    auto p = ProgettoCedimentiFixture(o);
    auto* w = Portanza(*p);
    for (QPushButton* b : {w->sbfondprec, w->sbfondsucc, w->sbcombprec, w->sbcombsucc}) EXPECT_FALSE(b->isEnabled());

    auto q = ProgettoCedimentiFixture();
    q->datiProgetto.modoFondazione = MODO_RILEVATO;
    q->rilevato.nome.Set("Rilevato A");
    auto* r = Portanza(*q);
    r->show();
    EXPECT_FALSE(r->sbfondprec->isVisible());
    EXPECT_FALSE(r->sbfondsucc->isVisible());
    EXPECT_EQ(r->panelfond->text(), "Rilevato A");
    EXPECT_TRUE(Testo(r, "Label40").endsWith("nastriforme"));  // the embankment is a strip
}

TEST_F(RisultatiSupTest, BearingWithoutBearingRecordsShowsDashes) {
    OpzioniCedimentiFixture o;
    o.portanza = false;
    auto p = ProgettoCedimentiFixture(o);
    auto* w = Portanza(*p);
    EXPECT_EQ(Testo(w, "Label32"), "---");
    EXPECT_EQ(Testo(w, "Label28"), "---");
    w->sbfondsuccClick();
    w->sbcombsuccClick();
    EXPECT_EQ(Testo(w, "Label35"), "---");
}

// ---- settlements ----

TEST_F(RisultatiSupTest, SettlementPerStratumOedometricAndSkempton) {
    auto p = ProgettoCedimentiFixture(PerStratoEdometricoSkempton());
    auto* w = Cedimenti(*p);
    EXPECT_EQ(TabVisibili(w->PageControl1), (std::vector<int>{0, 3}));
    EXPECT_EQ(w->PageControl1->currentIndex(), 3);
    const RISULTATI_SUP& r = p->risultati.sup[0];
    const double w0 = r.edometrico[0].CedimentoVerticale(0);
    double wi = 0, wc = 0;
    r.skempton[0].CedimentoVerticale(wi, wc, 0);
    EXPECT_EQ(w->Label110->text().toStdString(), FormatValueUnit(w0 + wi, LUNG2, 3));
    // 4 strips of 0.100 0.101 0.102 0.103 cm
    EXPECT_EQ(Testo(w, "Label54"), "0.406 cm");
    EXPECT_EQ(Testo(w, "Label58"), "4.00 m");
    EXPECT_EQ(Testo(w, "Label60"), "2");
    EXPECT_EQ(Testo(w, "Label62"), "4");
    EXPECT_EQ(w->QzGrid2->DataRowCount(), 4);
    EXPECT_EQ(w->PageControl1->tabText(4), "Schertmann");
    EXPECT_EQ(w->windowTitle().toStdString(),
              "Risultati cedimento - " + p->combinazioniCalcolo[0].GetNomeTipo(p->datiProgetto, false));
}

TEST_F(RisultatiSupTest, SettlementStripGridCellsAndSoilColour) {
    auto p = ProgettoCedimentiFixture(PerStratoEdometricoSkempton());
    auto* w = Cedimenti(*p);
    EXPECT_EQ(Cella(w->QzGrid2, 1, 1), "1");
    EXPECT_EQ(Sfondo(w->QzGrid2, 1, 1), 0x80C0FF);  // stratum 0: Sabbia
    EXPECT_EQ(Sfondo(w->QzGrid2, 1, 3), 0xC0FFC0);  // stratum 1: Argilla
    EXPECT_EQ(Cella(w->QzGrid2, 2, 1), "1.50");     // z
    EXPECT_EQ(Cella(w->QzGrid2, 3, 1), "100.00");   // DH
    EXPECT_EQ(Cella(w->QzGrid2, 5, 3), "40.000");   // Eed of Argilla
    EXPECT_EQ(Cella(w->QzGrid2, 6, 2), "0.101");    // Dw
    EXPECT_EQ(Cella(w->QzGrid4, 8, 1), "0.35");     // A
    EXPECT_EQ(Cella(w->QzGrid4, 11, 4), "0.10");    // wf
    EXPECT_EQ(w->QzGrid2->Column(5).header, "Eed ");
    EXPECT_EQ(w->QzGrid4->Column(1).textAlign, taCenter);
    EXPECT_EQ(w->QzGrid4->Column(2).textAlign, taRight);
    EXPECT_EQ(w->QzGrid2->Column(1).headerFont.colour, clMaroon);
}

TEST_F(RisultatiSupTest, SettlementSchmertmannOnly) {
    OpzioniCedimentiFixture o;
    o.metodo = CEDIMENTO_SCHMERTMANN;
    o.nCpt = 3;
    auto p = ProgettoCedimentiFixture(o);
    p->risultati.sup[0].schmertmann[0].costanti[9] = 12;
    auto* w = Cedimenti(*p);
    EXPECT_EQ(TabVisibili(w->PageControl1), (std::vector<int>{4}));
    EXPECT_EQ(w->PageControl1->currentIndex(), 4);
    EXPECT_EQ(w->QzGrid1->DataRowCount(), 3);
    EXPECT_EQ(w->Label110->text(), "0.800 cm");  // W_i, not W_f
    EXPECT_EQ(Testo(w, "Label2"), "1.20 cm");
    EXPECT_EQ(Testo(w, "Label56"), "12 anni");
    // Rows of the CPT readings: Dz, qc, z, Iz, E, w from their arrays; never coloured.
    EXPECT_EQ(Cella(w->QzGrid1, 1, 2), "2");
    EXPECT_EQ(Cella(w->QzGrid1, 3, 2), "11.00");   // qc array
    EXPECT_EQ(Cella(w->QzGrid1, 5, 1), "40.0000"); // Iz is the fifth array
    EXPECT_EQ(Cella(w->QzGrid1, 6, 1), "30.00");   // E the fourth
    EXPECT_EQ(Sfondo(w->QzGrid1, 1, 1), clWhite);
}

TEST_F(RisultatiSupTest, SettlementSchmertmannDepthLimit) {
    const struct {
        int modo;
        double H;
        const char* zmax;
    } casi[] = {{0, 6.0, "6.00 m"}, {0, 2.0, "4.50 m"}, {1, 2.0, "2.00 m"}};
    for (const auto& c : casi) {
        OpzioniCedimentiFixture o;
        o.metodo = CEDIMENTO_SCHMERTMANN;
        o.nCpt = 1;
        auto p = ProgettoCedimentiFixture(o);
        p->fondazioni[0].D = 1.5;
        p->opzCedimenti.h = 3.0;
        p->opzCedimenti.profonditaMassima = c.modo;
        p->risultati.sup[0].schmertmann[0].costanti[12] = c.H;
        auto* w = Cedimenti(*p);
        EXPECT_EQ(Testo(w, "Label103"), c.zmax) << c.modo << " " << c.H;
    }
}

TEST_F(RisultatiSupTest, SettlementBurlandAndElasticLabels) {
    OpzioniCedimentiFixture o;
    o.metodo = CEDIMENTO_BURLAND;
    o.nSpt = 2;
    auto p = ProgettoCedimentiFixture(o);
    p->risultati.sup[0].burland[0].Ic = 0.01234;
    auto* w = Cedimenti(*p);
    EXPECT_EQ(TabVisibili(w->PageControl1), (std::vector<int>{5}));
    EXPECT_EQ(w->Label110->text(), "0.500 cm");
    EXPECT_EQ(Testo(w, "Label39"), "30.00 anni");
    EXPECT_EQ(Testo(w, "Label37"), "0.0123");

    OpzioniCedimentiFixture e;
    e.metodo = CEDIMENTO_ELASTICO;
    auto q = ProgettoCedimentiFixture(e);
    q->condizioneAnalisi.condizione = CONDIZIONEANALISI::NON_DRENATE;
    auto* u = Cedimenti(*q);
    EXPECT_EQ(Testo(u, "Label74"), "--");
    q->condizioneAnalisi.condizione = CONDIZIONEANALISI::DRENATE;
    u->SetRisultati();
    EXPECT_EQ(Testo(u, "Label74"), "0.41 cm");
}

TEST_F(RisultatiSupTest, SettlementPerStratumWithSchmertmannHasNoBaseRecords) {
    OpzioniCedimentiFixture o;
    o.metodo = CEDIMENTO_SCHMERTMANN;
    o.perStrato = true;
    o.metodiStrati = {CEDIMENTO_EDOMETRICO, CEDIMENTO_ELASTICO};
    o.nCpt = 2;
    auto p = ProgettoCedimentiFixture(o);
    ASSERT_TRUE(p->risultati.sup[0].base.empty());
    auto* w = Cedimenti(*p);
    EXPECT_EQ(TabVisibili(w->PageControl1), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(Testo(w, "Label54"), "---");
    EXPECT_EQ(Testo(w, "Label58"), "---");
    EXPECT_EQ(w->QzGrid2->DataRowCount(), 0);
    EXPECT_EQ(Cella(w->QzGrid2, 2, 1), "");
    EXPECT_EQ(w->Label110->text(), "0.800 cm");
}

TEST_F(RisultatiSupTest, SettlementNavigationAndToggleState) {
    auto p = ProgettoCedimentiFixture();
    auto* w = Cedimenti(*p);
    EXPECT_TRUE(w->sbCedDiff->isEnabled());
    EXPECT_EQ(w->sbCedDiff->text(), "Cedimenti differenziali >>");
    w->sbcombsuccClick();
    EXPECT_EQ(w->panelcomb->text(), "Comb. n° 2");
    EXPECT_EQ(w->windowTitle().toStdString(), "Risultati cedimenti ** " + risultati_sup::NomeTipo(*p, 1));
    w->sbfondsuccClick();
    EXPECT_EQ(w->combinazione, 0);
    EXPECT_EQ(w->panelfond->text(), "Plinto 2");
    EXPECT_EQ(Testo(w, "Label54"), "0.806 cm");

    OpzioniCedimentiFixture uno;
    uno.nFondazioni = 1;
    auto q = ProgettoCedimentiFixture(uno);
    auto* u = Cedimenti(*q);
    EXPECT_FALSE(u->sbCedDiff->isEnabled());

    auto r = ProgettoCedimentiFixture();
    r->datiProgetto.modoFondazione = MODO_RILEVATO;
    auto* e = Cedimenti(*r);
    e->show();
    EXPECT_FALSE(e->sbCedDiff->isVisible());
    EXPECT_FALSE(e->sbfondprec->isVisible());
}

// ---- differential settlements ----

class CedDiffTest : public RisultatiSupTest {
protected:
    std::unique_ptr<Progetto> TreFondazioni() {
        OpzioniCedimentiFixture o;
        o.metodo = CEDIMENTO_SCHMERTMANN;
        o.nCpt = 1;
        auto p = ProgettoCedimentiFixture(o);
        const double w[3] = {2.40, 0.90, 1.75};
        for (int f = 0; f < 3; ++f) {
            p->risultati.sup[0].schmertmann[static_cast<size_t>(f)].costanti[1] = w[f];
            p->risultati.sup[1].schmertmann[static_cast<size_t>(f)].costanti[1] = 10 * w[f];
        }
        return p;
    }
};

TEST_F(CedDiffTest, DifferencesFromTheSelectedFoundation) {
    auto p = TreFondazioni();
    auto* w = Cedimenti(*p);
    w->sbCedDiff->setChecked(true);
    ASSERT_NE(frmCedDiff, nullptr);
    TfrmCedDiff* d = frmCedDiff;
    EXPECT_EQ(w->sbCedDiff->text(), "Cedimenti differenziali <<");
    EXPECT_EQ(d->windowTitle(), "Cedimenti differenziali");
    QzGrid* g = d->QzGrid1;
    EXPECT_EQ(g->DataRowCount(), 3);
    const char* attesi[3] = {"0.0000", "1.5000", "0.6500"};
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(Cella(g, 4, r), attesi[r - 1]) << r;
    EXPECT_EQ(Cella(g, 3, 2), "0.9000");
    EXPECT_EQ(Cella(g, 2, 3), "Plinto 3");
    EXPECT_EQ(Sfondo(g, 1, 1), RGB(128, 255, 128));
    EXPECT_EQ(Sfondo(g, 4, 1), RGB(128, 255, 128));
    EXPECT_EQ(Sfondo(g, 2, 2), clWhite);
    EXPECT_EQ(g->Column(3).header, "w ");

    // A foundation step moves the highlight; a combination step reloads.
    w->sbfondsuccClick();
    EXPECT_EQ(Sfondo(g, 1, 2), RGB(128, 255, 128));
    EXPECT_EQ(Sfondo(g, 1, 1), clWhite);
    EXPECT_EQ(Cella(g, 4, 1), "1.5000");
    w->sbcombsuccClick();
    EXPECT_EQ(d->combinazione, 1);
    EXPECT_EQ(Cella(g, 3, 1), "24.0000");

    // Up again: the window goes and its position is kept.
    d->move(40, 50);
    w->sbCedDiff->setChecked(false);
    EXPECT_EQ(frmCedDiff, nullptr);
    EXPECT_EQ(w->posCedDiff, QPoint(40, 50));
    EXPECT_EQ(w->sbCedDiff->text(), "Cedimenti differenziali >>");
}

TEST_F(CedDiffTest, RememberedPositionOffTheScreenComesBack) {
    auto p = TreFondazioni();
    auto* w = Cedimenti(*p);
    w->posCedDiff = QPoint(-30000, -30000);
    w->sbCedDiff->setChecked(true);
    ASSERT_NE(frmCedDiff, nullptr);
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(schermo.contains(frmCedDiff->pos())) << frmCedDiff->pos().x() << "," << frmCedDiff->pos().y();
    // A position on the screen is kept as it is.
    EXPECT_EQ(PosizioneSulloSchermo(QPoint(10, 20), QSize(441, 127), QPoint()), QPoint(10, 20));
    w->close();
    EXPECT_EQ(frmCedDiff, nullptr);  // closing the settlement window closes it
}

// Below the settlement window, or where the toggle closed it, but whole on
// the screen: the settlement window moved low or to the right edge, or a
// place kept near the corner, moves it up or left as little as needed.
TEST_F(CedDiffTest, StaysWholeOnTheScreen) {
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* caso;
        int x;                         // the settlement window's left edge
        int sotto;                     // room left below it on the screen
        std::optional<QPoint> tenuta;  // where the toggle closed it last
    } casi[] = {
        {"settlement window moved low", 40, 60, std::nullopt},
        {"settlement window at the right edge, low", schermo.right() - 150, 30, std::nullopt},
        {"kept place near the bottom right corner", 40, 300, schermo.bottomRight() - QPoint(20, 20)},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        auto p = TreFondazioni();
        auto* w = Cedimenti(*p);
        w->show();
        QApplication::processEvents();
        w->move(k.x, schermo.bottom() - k.sotto - w->frameGeometry().height());
        QApplication::processEvents();
        w->posCedDiff = k.tenuta;
        w->sbCedDiff->setChecked(true);
        ASSERT_NE(frmCedDiff, nullptr);
        QApplication::processEvents();
        const QRect f = frmCedDiff->frameGeometry();
        EXPECT_TRUE(schermo.contains(f)) << f.x() << "," << f.y() << " " << f.width() << "x" << f.height();
        // Moved no further than needed: one edge touches the screen's.
        EXPECT_TRUE(f.bottom() == schermo.bottom() || f.right() == schermo.right());
        w->close();
        EXPECT_EQ(frmCedDiff, nullptr);
    }
}

// First just below the settlement window (where that window is when the
// toggle goes down), afterwards where it was closed from the toggle; no close
// box, so only the toggle closes it.
TEST_F(CedDiffTest, OpensBelowTheSettlementWindowThenWhereTheToggleClosedIt) {
    auto p = TreFondazioni();
    auto* w = Cedimenti(*p);
    w->show();
    w->move(60, 40);
    QApplication::processEvents();
    w->move(90, 70);  // moved by the user before the first opening
    QApplication::processEvents();
    w->sbCedDiff->setChecked(true);
    ASSERT_NE(frmCedDiff, nullptr);
    const QRect f = w->frameGeometry();
    EXPECT_EQ(frmCedDiff->pos(), QPoint(f.left(), f.bottom() + 1));
    const Qt::WindowFlags flags = frmCedDiff->windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);

    frmCedDiff->move(300, 20);
    w->sbCedDiff->setChecked(false);
    ASSERT_EQ(frmCedDiff, nullptr);
    w->move(120, 100);
    w->sbCedDiff->setChecked(true);
    ASSERT_NE(frmCedDiff, nullptr);
    EXPECT_EQ(frmCedDiff->pos(), QPoint(300, 20));
    w->sbCedDiff->setChecked(false);
    EXPECT_EQ(frmCedDiff, nullptr);
}

// The toggle and its window agree: minimised with the settlement window, it
// comes back when that window is restored; minimised on its own, a click on
// the toggle brings it back and the toggle stays down; gone another way, the
// toggle goes up.
TEST_F(CedDiffTest, TheToggleAndItsWindowAgree) {
    auto p = TreFondazioni();
    auto* w = Cedimenti(*p);
    w->show();
    w->sbCedDiff->setChecked(true);
    ASSERT_NE(frmCedDiff, nullptr);
    TfrmCedDiff* d = frmCedDiff;

    w->showMinimized();
    d->showMinimized();
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    EXPECT_FALSE(d->isMinimized());

    d->showMinimized();
    w->sbCedDiff->click();
    EXPECT_EQ(frmCedDiff, d);
    EXPECT_FALSE(d->isMinimized());
    EXPECT_TRUE(w->sbCedDiff->isChecked());
    EXPECT_EQ(w->sbCedDiff->text(), "Cedimenti differenziali <<");

    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmCedDiff, nullptr);
    EXPECT_FALSE(w->sbCedDiff->isChecked());
    EXPECT_EQ(w->sbCedDiff->text(), "Cedimenti differenziali >>");
    w->sbCedDiff->click();
    EXPECT_NE(frmCedDiff, nullptr);

    // Closed by the toggle and opened again before the first one is freed:
    // the toggle stays with the new one.
    w->sbCedDiff->click();
    w->sbCedDiff->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(frmCedDiff, nullptr);
    EXPECT_TRUE(w->sbCedDiff->isChecked());
}

// ---- the shared foundation ----

TEST_F(RisultatiSupTest, MissedPickLeavesEveryWindowOnItsOwnFoundation) {
    auto p = ProgettoCedimentiFixture();
    auto* c = Cedimenti(*p);
    c->sbfondsuccClick();  // foundation 1
    auto* b = Portanza(*p);  // opening resets to 0
    b->sbfondsuccClick();
    b->sbfondsuccClick();  // foundation 2
    c->sbCedDiff->setChecked(true);
    ASSERT_NE(frmCedDiff, nullptr);
    QVariant v;
    frmCedDiff->QzGrid1->OnCellLoaded(frmCedDiff->QzGrid1, 4, 1, v);  // the window learns its selection
    p->fondazioneSelezionata = -1;  // a click in the graphics window that missed
    b->SetRisultati();
    c->SetRisultati();
    EXPECT_EQ(b->Fondazione(), 2);
    EXPECT_EQ(c->Fondazione(), 1);  // the last foundation it showed
    for (int col = 1; col <= 6; ++col) Cella(c->QzGrid2, col, 1);
    for (int col = 1; col <= 4; ++col) Cella(frmCedDiff->QzGrid1, col, 3);
    EXPECT_EQ(Sfondo(frmCedDiff->QzGrid1, 1, 3), RGB(128, 255, 128));
    b->sbcombsuccClick();
    c->sbcombsuccClick();
    EXPECT_EQ(p->fondazioneSelezionata, -1);
    c->sbfondsuccClick();
    EXPECT_EQ(p->fondazioneSelezionata, 2);  // the step starts from its own foundation
    b->sbfondsuccClick();
    EXPECT_EQ(p->fondazioneSelezionata, 0);  // wrapping
}

// The windows show the same on the project read back from its data file
// (Schmertmann's constants are not part of the file form: left out).
TEST_F(RisultatiSupTest, WindowsOnTheProjectReadBackFromItsDataFile) {
    ScriptedMessageSink msg;
    for (int metodo : {CEDIMENTO_SKEMPTON, CEDIMENTO_BURLAND}) {
        OpzioniCedimentiFixture o;
        o.metodo = metodo;
        o.perStrato = metodo == CEDIMENTO_SKEMPTON;
        o.metodiStrati = {CEDIMENTO_EDOMETRICO, CEDIMENTO_SKEMPTON};
        o.nCpt = 3;
        auto p = ProgettoCedimentiFixture(o);
        TempDir d("risultati");
        Progetto letto;
        ASSERT_TRUE(ScriviERileggi(*p, d, letto)) << msg.Texts();
        ASSERT_EQ(letto.datiProgetto.analisiEseguita, 1);
        auto* a = Cedimenti(*p);
        auto* b = Cedimenti(letto);
        EXPECT_EQ(b->Label110->text(), a->Label110->text()) << metodo;
        EXPECT_EQ(TabVisibili(b->PageControl1), TabVisibili(a->PageControl1));
        auto* pa = Portanza(*p);
        auto* pb = Portanza(letto);
        EXPECT_EQ(Testo(pb, "Label32"), Testo(pa, "Label32"));
        EXPECT_EQ(Testo(pb, "Label35"), Testo(pa, "Label35"));
        a->sbCedDiff->setChecked(true);
        ASSERT_NE(frmCedDiff, nullptr);
        const QString wa = Cella(frmCedDiff->QzGrid1, 4, 3);
        a->sbCedDiff->setChecked(false);
        b->sbCedDiff->setChecked(true);
        ASSERT_NE(frmCedDiff, nullptr);
        EXPECT_EQ(Cella(frmCedDiff->QzGrid1, 4, 3), wa);
        b->sbCedDiff->setChecked(false);
    }
}

// ---- the commands ----

TEST_F(RisultatiSupTest, CommandsOpenOneWindowEach) {
    Comandi().Svuota();
    RegistraComandiRisultati();
    EXPECT_TRUE(Comandi().Registrato("Risultati portanza fondazione superficiale"));
    EXPECT_TRUE(Comandi().Registrato("Risultati cedimenti fondazione superficiale"));
    Progetto salvato = std::move(ProgettoCorrente());
    ProgettoCorrente() = std::move(*ProgettoCedimentiFixture());
    EXPECT_TRUE(EseguiComando("Risultati portanza fondazione superficiale"));
    EXPECT_TRUE(EseguiComando("Risultati cedimenti fondazione superficiale"));
    QWidget* a = FinestraAperta(Finestra::RisPortSup);
    QWidget* c = FinestraAperta(Finestra::RisCedSup);
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a, frmRisPortSup);
    EXPECT_TRUE(EseguiComando("Risultati portanza fondazione superficiale"));
    EXPECT_EQ(FinestraAperta(Finestra::RisPortSup), a);  // shown again, not a second one
    ChiudiRisultati(MODO_SUPERFICIALI);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmRisPortSup, nullptr);
    EXPECT_EQ(frmRisCedSup, nullptr);
    // Pile projects have none of them.
    ProgettoCorrente().datiProgetto.modoFondazione = MODO_PALO;
    EXPECT_FALSE(Comandi().Abilitato("Risultati cedimenti fondazione superficiale"));
    ProgettoCorrente() = std::move(salvato);
    Comandi().Svuota();
}

// Dark pixels of a window's picture inside the box of one of its widgets.
int Inchiostro(const QImage& img, const QWidget* finestra, const QWidget* parte) {
    const QRect box = QRect(parte->mapTo(finestra, QPoint(0, 0)), parte->size()).intersected(img.rect());
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) n += qGray(img.pixel(x, y)) < 128;
    return n;
}

// The windows as a user sees them (the pictures kept when ZORQ_SCREENSHOTS
// names a folder): the foundation and combination read-outs and the values
// are drawn where they stand, the differential settlements list every
// foundation.
TEST_F(RisultatiSupTest, WindowsRender) {
    auto p = ProgettoCedimentiFixture(PerStratoEdometricoSkempton());
    auto* b = Portanza(*p);
    auto* c = Cedimenti(*p);
    c->sbCedDiff->setChecked(true);
    ASSERT_NE(frmCedDiff, nullptr);
    std::vector<QImage> img;
    for (QWidget* w : std::initializer_list<QWidget*>{b, c, frmCedDiff}) {
        w->show();
        QApplication::processEvents();
        img.push_back(w->grab().toImage());
        ASSERT_FALSE(img.back().isNull());
        img.back().save(QString::fromStdString(
            (CartellaImmagini() / ("risultati_" + std::to_string(img.size() - 1) + ".png")).string()));
    }
    EXPECT_EQ(b->panelfond->text(), "Plinto 1");
    EXPECT_EQ(b->panelcomb->text(), "comb n° 1");
    for (const QLabel* l : {b->panelfond, b->panelcomb, b->Etichetta("Label30")})
        EXPECT_GT(Inchiostro(img[0], b, l), 20) << l->objectName().toStdString();
    EXPECT_TRUE(c->windowTitle().startsWith("Risultati cedimento - "));
    EXPECT_FALSE(c->Label110->text().isEmpty());
    EXPECT_GT(Inchiostro(img[1], c, c->Label110), 20);
    EXPECT_EQ(frmCedDiff->windowTitle(), "Cedimenti differenziali");
    EXPECT_EQ(frmCedDiff->QzGrid1->DataRowCount(), p->datiProgetto.nFondazioni);
    EXPECT_GT(Inchiostro(img[2], frmCedDiff, frmCedDiff->QzGrid1), 100);
    for (int t = 1; t < 3; ++t) {
        b->PageControl1->setCurrentIndex(t);
        b->grab().toImage().save(
            QString::fromStdString((CartellaImmagini() / ("portanza_tab" + std::to_string(t) + ".png")).string()));
    }
}

}  // namespace

// A Schmertmann project opened from its data file: the file keeps the rows of
// the method, not its constants. The settlement is the sum of the stored "w"
// rows, in the window and in the differential table; the constants show "--",
// the time the project's option; no value reads 0 for want of the file.
TEST_F(RisultatiSupTest, SchmertmannReopenedShowsTheSumOfItsRowsAndNoInventedZeros) {
    ScriptedMessageSink msg;
    OpzioniCedimentiFixture o;
    o.metodo = CEDIMENTO_SCHMERTMANN;
    o.nFondazioni = 2;
    o.nCpt = 3;
    auto p = ProgettoCedimentiFixture(o);
    p->opzCedimenti.tempoSchmertmann = 7;
    for (RISULTATI_SUP& r : p->risultati.sup)
        for (RISCED_SCHMERTMANN& s : r.schmertmann) s.colonne[RISCED_SCHMERTMANN::W] = {0.125, 0.25, 0.5};
    p->risultati.sup[0].schmertmann[1].colonne[RISCED_SCHMERTMANN::W] = {0.5, 0.5, 0.25};
    TempDir d("schmertmann_riaperto");
    Progetto letto;
    ASSERT_TRUE(ScriviERileggi(*p, d, letto)) << msg.Texts();
    letto.fondazioneSelezionata = 0;
    auto* w = Cedimenti(letto);
    EXPECT_EQ(w->Label110->text(), "0.875 cm");  // 0.125 + 0.25 + 0.5
    EXPECT_EQ(Testo(w, "Label1"), "0.875 cm");
    EXPECT_EQ(Testo(w, "Label2"), "0.88 cm");
    for (const char* n : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label76", "Label78", "Label80",
                          "Label82", "Label103"})
        EXPECT_EQ(Testo(w, n), "--") << n;
    EXPECT_EQ(Testo(w, "Label56"), "7 anni");
    if (const char* cartella = std::getenv("ZORQ_SCREENSHOTS")) {
        w->show();
        w->grab().toImage().save(QString("%1/risultati_schmertmann_riaperto.png").arg(cartella));
    }
    // Every row's Dz, beyond the part of the column the file keeps; w as stored.
    for (int r = 1; r <= 3; ++r) EXPECT_NE(Cella(w->QzGrid1, 2, r), "0.00") << r;
    EXPECT_EQ(Cella(w->QzGrid1, 7, 3), "0.500");
    w->sbCedDiff->setChecked(true);
    ASSERT_NE(frmCedDiff, nullptr);
    // Foundations 1 and 2 settle 0.875 and 1.25 cm, 0.375 cm apart.
    EXPECT_EQ(Cella(frmCedDiff->QzGrid1, 3, 1), "0.8750");
    EXPECT_EQ(Cella(frmCedDiff->QzGrid1, 3, 2), "1.2500");
    EXPECT_EQ(Cella(frmCedDiff->QzGrid1, 4, 2), "0.3750");
    w->sbCedDiff->setChecked(false);
}

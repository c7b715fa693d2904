/*
 * Exercises the soil list, the soil and pile-soil definition windows, the fill picker, the
 * shear-modulus calculator and the Bustamante–Doix calculator against the project model. SoilTest
 * adds a three-soil setup and can read back the soil of each layer; ScegliTipo picks a soil type
 * in the calculator. Each definition window writes into the TERRENOBASE it is given as each edit
 * is left. Its Accetta reruns checks that keep it open (Trattenuto) until they pass. Changes at
 * list level are compared byte for byte with Bytes() and by the codes Sent() records.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "DialogTestSupport.h"
#include "support/qt/GridCells.h"
#include "support/qt/VisibleTexts.h"
#include "compute/BustamanteDoix.h"
#include "controls/QzCombo.h"
#include "controls/RadioG.h"
#include "dialogs/BustamanteDoixWindow.h"
#include "dialogs/SoilDialogs.h"
#include "dialogs/SoilList.h"

using namespace dlgtest;

namespace {
class SoilTest : public DialogTest {
protected:
    // Three soils; layers on soils 0 and 2.
    void TreTerreni() {
        while (p.terreni.Count() < 3) p.terreni.Add(NuovoTerreno(p.terreni, p.terrenoDefault));
        // Copies layer 0, so the new layer keeps its other fields and differs only in its soil.
        STRATO s = p.strati[0];
        s.terreno = 2;
        p.strati.Add(s);
        // One more layer point far from the others, and a level at −8 on every column, give the
        // new layer its geometry before AggiornaPianiStrati runs.
        p.puntiStrati.AddXY(1e10, 1e10);
        for (cColonnaStrati& c : p.colonne) c.quote.push_back(-8.0);
        AggiornaPianiStrati(p);
    }
    // Soil index of each layer in order, used to compare the renumbering after a deletion.
    std::vector<int> SoilsOfLayers() const {
        std::vector<int> v;
        for (const STRATO& s : p.strati) v.push_back(s.terreno);
        return v;
    }
};

// Offset by one because combo item 0 is the "---" placeholder. activated is emitted by hand
// because setCurrentIndex does not emit it.
void ScegliTipo(TfrmCalcoloBD& w, int tipo) {
    w.QzCombo1->setCurrentIndex(tipo + 1);
    emit w.QzCombo1->activated(tipo + 1);
}
} // namespace

TEST_F(SoilTest, DeletingRenumbersLayersAndEmbankmentAndRefusesASoilInUse) {
    TreTerreni();
    TfrmTerreni w(nullptr, p);
    ASSERT_EQ(w.QzGrid1->DataRowCount(), 3);
    // Soil 0 is used by a layer: refused, nothing changes.
    const auto before = Bytes();
    // Data rows count from 1, so row 1 is soil 0.
    w.QzGrid1->SetCurrentDataRow(1);
    w.bteliminaClick();
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text,
              "Attenzione!\nIl terreno selezionato non può essere eliminato.\nViene utilizzato nella stratigrafia (o "
              "nel rilevato).");
    // A refusal leaves the project byte-identical and sends nothing.
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(main.messages.empty());
    // Soil 1 is free: the layer on soil 2 moves to soil 1.
    w.QzGrid1->SetCurrentDataRow(2);
    w.bteliminaClick();
    EXPECT_EQ(p.terreni.Count(), 2);
    // Soil 2 shifts down to index 1, so its layer is renumbered from 2 to 1.
    EXPECT_EQ(SoilsOfLayers(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Sent(), std::vector<int>{7});
    EXPECT_EQ(w.QzGrid1->DataRowCount(), 2);
}

TEST_F(SoilTest, EmbankmentSoilFollowsTheDeletionAndIsInUseOnlyInEmbankmentMode) {
    struct Caso {
        int modo, rilevato, elimina;
        bool eliminato;
        int rilevatoDopo;
    } casi[] = {
        {2, 2, 1, true, 1},   // above the deleted soil: one down, the same soil as before
        {2, 1, 1, false, 1},  // the embankment's own soil, in embankment mode: in use
        {0, 1, 1, true, 0},   // outside mode 2 it may go: the embankment falls back to soil 0
        {1, 2, 1, true, 1},
    };
    for (const Caso& c : casi) {
        // A new project for each case, built in the mode under test.
        NuovoProgetto(c.modo);
        TreTerreni();
        p.rilevato.terreno = c.rilevato;
        // EliminaTerreno returns whether the soil was removed; the streamed mode and soil name the
        // failing case.
        EXPECT_EQ(EliminaTerreno(p, c.elimina), c.eliminato) << c.modo << " " << c.rilevato;
        EXPECT_EQ(p.rilevato.terreno, c.rilevatoDopo) << c.modo << " " << c.rilevato;
    }
    // Index 7 is beyond the three soils, so the call refuses it.
    EXPECT_FALSE(EliminaTerreno(p, 7));  // no such soil
}

// In embankment mode the self-weight follows the soils: a soil deleted below
// the embankment's, its unit weight edited, the first soil added to an empty
// list (the embankment's).
TEST_F(SoilTest, EmbankmentSelfWeightFollowsItsSoil) {
    NuovoProgetto(MODO_RILEVATO);
    TreTerreni();
    p.terreni[1].peso = 1700;
    p.terreni[2].peso = 2100;
    p.rilevato.terreno = 2;
    // (10 + 6)/2 × 3 = 24, the factor each expected self-weight uses: the soil's unit weight times
    // 24, so 2100 gives 50400.
    const double area = (10.0 + 6.0) / 2 * 3;
    TfrmTerreni w(nullptr, p);
    w.QzGrid1->SetCurrentDataRow(2);
    // Deleting soil 1 moves the embankment's soil 2 to index 1, and its weight of 2100 still
    // drives the load.
    w.bteliminaClick();
    ASSERT_EQ(p.terreni.Count(), 2);
    EXPECT_EQ(p.rilevato.terreno, 1);
    EXPECT_DOUBLE_EQ(p.rilevato.carichi[0].N, 2100 * area);

    // Row 2 is now the embankment's soil, index 1.
    w.QzGrid1->SetCurrentDataRow(2);
    {
        ScriptModale s({[](QDialog& d) {
            Retype(static_cast<TfrmDefTerreno&>(d).edGamma, "1950");
            return Accetta(d);
        }});
        w.btmodificaClick();
    }
    EXPECT_DOUBLE_EQ(p.terreni[1].peso, 1950);
    // Editing that soil's unit weight updates the load: 1950 × 24 = 46800.
    EXPECT_DOUBLE_EQ(p.rilevato.carichi[0].N, 1950 * area);

    p.strati.Clear();
    p.terreni.Clear();
    // With no soils left, AllineaTerreni sets the self-weight to 0.
    AllineaTerreni(p);
    EXPECT_DOUBLE_EQ(p.rilevato.carichi[0].N, 0);
    // Ricarica refreshes the grid after the lists were cleared directly.
    w.Ricarica();
    {
        ScriptModale s({[](QDialog& d) {
            Retype(static_cast<TfrmDefTerreno&>(d).edGamma, "1600");
            return Accetta(d);
        }});
        w.btaggiungiClick();
    }
    ASSERT_EQ(p.terreni.Count(), 1);
    EXPECT_EQ(p.rilevato.terreno, 0);
    // The first soil added becomes the embankment's, giving 1600 × 24 = 38400.
    EXPECT_DOUBLE_EQ(p.rilevato.carichi[0].N, 1600 * area);
}

TEST_F(SoilTest, AddEditAndTheModalProtocol) {
    TreTerreni();
    TfrmTerreni w(nullptr, p);
    // Colour of the current last soil; the added soil must get this value minus 100.
    const TColor last = p.terreni[2].colore;
    {
        // Added and accepted: 31, the new soil named and coloured after the last.
        ScriptModale s({[](QDialog& d) {
            // The title numbers the new soil after the three existing ones.
            EXPECT_EQ(d.windowTitle(), "Terreno n° 4");
            return Accetta(d);
        }});
        w.btaggiungiClick();
    }
    ASSERT_EQ(p.terreni.Count(), 4);
    EXPECT_EQ(p.terreni[3].nome.Str(), "Terreno 4");
    EXPECT_EQ(p.terreni[3].colore, last - 100);
    EXPECT_EQ(Sent(), std::vector<int>{31});
    // The grid's current row moves to the new fourth soil.
    EXPECT_EQ(w.QzGrid1->CurrentDataRow(), 4);
    {
        // Added and cancelled: nothing.
        ScriptModale s({Annulla});
        w.btaggiungiClick();
    }
    EXPECT_EQ(p.terreni.Count(), 4);
    EXPECT_EQ(Sent().size(), 1u);

    // Edits then Annulla: the project byte for byte as before, no message.
    const auto before = Bytes();
    w.QzGrid1->SetCurrentDataRow(2);
    {
        ScriptModale s({[](QDialog& d) {
            auto& f = static_cast<TfrmDefTerreno&>(d);
            Retype(f.edDescrizione, "Argilla limosa");
            Retype(f.edGammaSat, "2200");
            Retype(f.edPhi, "12");
            TypeOnly(f.edC, "0.25");  // still typed, not left
            return Annulla(d);
        }});
        w.btmodificaClick();
    }
    // Cancelling discards every retyped value, including the one that was typed but never left.
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Sent().size(), 1u);
    // Accetta without changes: nothing sent.
    {
        ScriptModale s({Accetta});
        w.btmodificaClick();
    }
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Sent().size(), 1u);
    // A change accepted (the typed text is taken on Accetta): 7.
    {
        ScriptModale s({[](QDialog& d) {
            // Only typed, never left: Accetta still reads it, so cohesion becomes 0.25 and code 7
            // follows 31.
            TypeOnly(static_cast<TfrmDefTerreno&>(d).edC, "0.25");
            return Accetta(d);
        }});
        w.btmodificaClick();
    }
    EXPECT_DOUBLE_EQ(p.terreni[1].coesione, 0.25);
    EXPECT_EQ(Sent(), (std::vector<int>{31, 7}));
}

TEST_F(SoilTest, CloseQueryKeepsTheDialogOpenUntilTheChecksPass) {
    TERRENOBASE t = p.terreni[0];
    t.phi = 30;
    t.coesione = 0;
    // Edits a local copy; with a last argument of 0 the window also shows its second page.
    TfrmDefTerreno d(nullptr, 0, &t, 0);
    Retype(d.edPhi, "0");
    d.btAccetta->click();
    EXPECT_TRUE(d.Trattenuto());
    EXPECT_EQ(d.result(), QDialog::Rejected);  // no result yet
    // Each click reruns the checks, so the same zero pair is refused and asked about again.
    d.btAccetta->click();                      // checked again
    EXPECT_TRUE(d.Trattenuto());
    ASSERT_EQ(messages.asked.size(), 2u);
    EXPECT_EQ(messages.asked[1].text, "Attenzione!! Angolo di attrito e coesione nulli!");
    // A cohesion of 0.001 is enough; the silent corrections apply.
    t.coesione = 0.001;
    // Aggiorna reloads edC from the struct, so the window sees the 0.001 set directly.
    d.edC->Aggiorna();
    t.adesione = 0.5;  // above c'k: put to 0 on closing
    t.peso = 2500;     // above γsat: brought down to it
    d.btAccetta->click();
    EXPECT_FALSE(d.Trattenuto());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(t.adesione, 0.0);
    EXPECT_EQ(t.peso, t.pesoSaturo);
    // Closing applied both corrections without any new question.
    EXPECT_EQ(messages.asked.size(), 2u);
}

TEST_F(SoilTest, LeavingFrictionOrCohesionActsOnItsOwnPair) {
    TERRENOBASE t = p.terreni[0];
    t.phi = 30;
    t.delta = 20;
    t.phiU = 25;
    t.deltaU = 15;
    t.cu = 0.5;
    t.au = 0.4;
    TfrmDefTerreno d(nullptr, 0, &t, 0);
    // Changing φu sets only δu to 0; δ keeps its 20.
    Retype(d.edPhiU, "10");
    EXPECT_EQ(t.deltaU, 0.0);
    EXPECT_EQ(t.delta, 20.0);
    // Changing cu sets only au to 0.
    Retype(d.edCu, "0.3");
    EXPECT_EQ(t.au, 0.0);
    // Changing φ' sets δ' to 0 and rewrites its edit as 0.00.
    Retype(d.edPhi, "15");
    EXPECT_EQ(t.delta, 0.0);
    EXPECT_EQ(d.edDelta->text(), "0.00");
    // δ'k above φ'k is refused by the edit.
    Retype(d.edDelta, "40");
    // The refused 40 leaves δ' at 0 and brings up the range message.
    EXPECT_EQ(t.delta, 0.0);
    EXPECT_TRUE(messages.Saw("Valore fuori dai limiti ammessi"));
    // γsat below γ brings γ down on leaving.
    t.peso = 1900;
    // Reloads the edit after peso was changed directly.
    d.edGamma->Aggiorna();
    Retype(d.edGammaSat, "1850");
    // A γsat of 1850 under a γ of 1900 pulls γ down to 1850.
    EXPECT_EQ(t.peso, 1850.0);
    // The second page only outside pile projects.
    EXPECT_TRUE(d.PageControl1->isTabVisible(1));
    // A last argument of 1 hides the deformability page.
    TfrmDefTerreno palo(nullptr, 0, &t, 1);
    EXPECT_FALSE(palo.PageControl1->isTabVisible(1));
}

TEST_F(SoilTest, ShearModulusFromElasticModulusOrShearWaveVelocity) {
    TERRENOBASE t = p.terreni[0];
    t.E = 250;
    t.poisson = 0.25;
    t.peso = 2000;
    t.pesoSaturo = 2100;
    t.vs = 150;
    TfrmDefTerreno d(nullptr, 0, &t, 0);
    {
        ScriptModale s({Accetta});
        // btC opens TfrmCalcG, whose default method uses E and ν: G = 250 / (2 × (1 + 0.25)) =
        // 100.
        d.btCClick();
    }
    EXPECT_DOUBLE_EQ(t.G, 100.0);
    {
        ScriptModale s({[](QDialog& c) {
            // Item 1 uses the shear-wave velocity: G = γ/98100 × vs², taking the unsaturated 2000
            // rather than γsat 2100, so 2000/98100 × 22500 ≈ 458.72.
            static_cast<TfrmCalcG&>(c).RadioGroup1->Button(1)->click();
            return Accetta(c);
        }});
        d.btCClick();
    }
    EXPECT_NEAR(t.G, 2000.0 / 98100.0 * 150 * 150, 1e-9);
    EXPECT_EQ(d.edG->text(), "458.72");
    // The method starts from 0 at every opening; Annulla computes nothing.
    t.G = 1;
    {
        ScriptModale s({[](QDialog& c) {
            EXPECT_EQ(static_cast<TfrmCalcG&>(c).RadioGroup1->ItemIndex(), 0);
            return Annulla(c);
        }});
        d.btCClick();
    }
    // Annulla leaves G at the 1 set just before.
    EXPECT_EQ(t.G, 1.0);
    // Direct checks of both helpers: 100 / 2.5 = 40, and 1800/98100 × 40000 ≈ 733.94.
    EXPECT_NEAR(ModuloGDaElastico(100, 0.25), 40.0, 1e-12);
    EXPECT_NEAR(ModuloGDaVs(1800, 200), 733.94, 0.005);
}

TEST_F(SoilTest, PileSoilChecksInTheirOrder) {
    TERRENOBASE t = p.terreni[0];
    t.peso = 2200;
    t.pesoSaturo = 2000;
    t.phi = 20;
    t.delta = 25;
    t.cu = 0.1;
    t.au = 0.2;  // would fail later: only the first of the group is shown
    // A last argument of 4 runs the N.T.C. checks. γ 2200 above γsat 2000 is refused first, then
    // δ' 25 above φ' 20 in the effective group.
    TfrmDefTerrenoPalo d(nullptr, 0, &t, 4);
    d.btAccetta->click();
    EXPECT_TRUE(d.Trattenuto());
    ASSERT_EQ(messages.asked.size(), 2u);
    EXPECT_EQ(messages.asked[0].text,
              "Il peso di volume del terreno deve essere inferiore al peso di volume saturo");
    EXPECT_EQ(messages.asked[1].text,
              "Check Parametri Efficaci.\nL'angolo d'attrito terreno-palo deve essere inferiore all'angolo di attrito "
              "del terreno.");
    // The minimum total values count only for the N.T.C. codes.
    t.peso = 1800;
    t.delta = 0;
    t.au = 0;
    t.phiUMin = 5;
    t.deltaUMin = 10;
    // The same values under code 1: the minimum total values are not checked and the window
    // closes.
    TfrmDefTerrenoPalo dm(nullptr, 0, &t, 1);
    dm.btAccetta->click();
    EXPECT_FALSE(dm.Trattenuto());
    // Under code 4 the minimum totals, δu 10 and φu 5, are checked and keep the window open.
    TfrmDefTerrenoPalo ntc(nullptr, 0, &t, 4);
    ntc.btAccetta->click();
    EXPECT_TRUE(ntc.Trattenuto());
    EXPECT_TRUE(messages.asked.back().text.starts_with("Check Parametri Totali."));
}

TEST_F(SoilTest, FillDialogAnnullaGivesBackWhatItFound) {
    ScriptedDialogs dialogs;
    TERRENOBASE t = p.terreni[0];
    t.riempimento = 2;
    t.colore = 0x123456;
    TfrmDefTerreno d(nullptr, 0, &t, 0);
    // A queued colour answer for the picker. Each btColoreClick takes one; once none is left, the
    // pick counts as cancelled.
    dialogs.colours.push_back(0x00FF00);
    {
        ScriptModale s({[](QDialog& c) {
            auto& f = static_cast<TfrmColoreTerreno&>(c);
            f.ShapeClick(6);
            f.btColoreClick();
            return Annulla(c);
        }});
        // Clicking the swatch opens TfrmColoreTerreno on the soil's fill and colour.
        d.Shape1->OnClick(d.Shape1);
    }
    // Annulla gives back fill 2 and the old colour, although fill 6 and green were picked.
    EXPECT_EQ(t.riempimento, 2);
    EXPECT_EQ(t.colore, 0x123456);
    dialogs.colours.push_back(0x00FF00);
    {
        ScriptModale s({[](QDialog& c) {
            auto& f = static_cast<TfrmColoreTerreno&>(c);
            f.ShapeClick(6);
            f.btColoreClick();
            f.btColoreClick();  // cancelled: no change
            return Accetta(c);
        }});
        d.Shape1->OnClick(d.Shape1);
    }
    // Accetta keeps fill 6 and green, both in the struct and on the swatch.
    EXPECT_EQ(t.riempimento, 6);
    EXPECT_EQ(t.colore, 0x00FF00);
    EXPECT_EQ(d.Shape1->Riempimento(), 6);
    EXPECT_EQ(d.Shape1->Colore(), 0x00FF00);
    // Three picker openings in all; the last one found no queued colour.
    EXPECT_EQ(dialogs.colourAsks, 3);
}

TEST_F(SoilTest, BustamanteDoixWindowComputesAndAsks) {
    TERRENOBASE t = p.terreni[0];
    TfrmCalcoloBD w(nullptr, &t);
    EXPECT_EQ(w.QzCombo1->currentIndex(), 0);  // "---"
    // Thirteen soil types plus the placeholder.
    EXPECT_EQ(w.QzCombo1->count(), 14);
    w.btCalcola->click();
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "Non è stato definito il tipo di terreno.");
    ScegliTipo(w, 3);  // "Sabbia grossolana"
    EXPECT_EQ(t.tipoTerrenoBD, 3);
    w.btCalcola->click();
    EXPECT_EQ(messages.asked.back().text, "Non è stato definito il tipo di iniezione.");

    // Choosing IRS sets alpha for the chosen type in every parameter set.
    w.RadioGroup1->Button(INIEZIONE_IRS)->click();
    EXPECT_EQ(t.tipoIniezione, INIEZIONE_IRS);
    EXPECT_DOUBLE_EQ(t.bdCaratteristico.alpha, 1.45);
    EXPECT_DOUBLE_EQ(t.bdMinimo.alpha, 1.45);
    Retype(w.edPlimK, "20.394");
    Retype(w.edPlimMin, "20.394");
    TypeOnly(w.edPlimMed, "20.394");  // taken when "Calcola fs" is pressed
    // All three limit pressures at 20.394 give the same fs, 2.54925, which the edit shows with
    // three decimals.
    w.btCalcola->click();
    EXPECT_NEAR(t.fsBDCaratteristico, 2.54925, 1e-9);
    EXPECT_NEAR(t.fsBDMinimo, 2.54925, 1e-9);
    EXPECT_NEAR(t.fsBDMedio, 2.54925, 1e-9);
    EXPECT_EQ(w.edFsK->text(), "2.549");
    w.RadioGroup1->Button(INIEZIONE_IGU)->click();  // a change clears fs
    EXPECT_EQ(t.fsBDCaratteristico, 0.0);
    // IGU with the same type and pressures gives 2.0394.
    w.btCalcola->click();
    EXPECT_NEAR(t.fsBDMedio, 2.0394, 1e-9);

    // Gravel, IRS then IGU: alpha 1.8 then 1.35, fs cleared.
    ScegliTipo(w, 0);
    w.RadioGroup1->Button(INIEZIONE_IRS)->click();
    w.btCalcola->click();
    EXPECT_DOUBLE_EQ(t.bdCaratteristico.alpha, 1.8);
    EXPECT_GT(t.fsBDCaratteristico, 0.0);
    w.RadioGroup1->Button(INIEZIONE_IGU)->click();
    EXPECT_DOUBLE_EQ(t.bdCaratteristico.alpha, 1.35);
    EXPECT_DOUBLE_EQ(t.bdMedio.alpha, 1.35);
    // Loops over copies of the three fs values, all cleared by the change of injection.
    for (double fs : {t.fsBDCaratteristico, t.fsBDMinimo, t.fsBDMedio}) EXPECT_EQ(fs, 0.0);

    // Marl, IRS, 3 MPa.
    ScegliTipo(w, 9);
    w.RadioGroup1->Button(INIEZIONE_IRS)->click();
    Retype(w.edPlimK, "30.591");
    w.btCalcola->click();
    // 30.591 for marl with IRS gives an fs of 3.49611.
    EXPECT_NEAR(t.fsBDCaratteristico, 3.49611, 1e-5);

    // Clay, IGU: 3 MPa out of range asks for each value; No zeroes only it.
    ScegliTipo(w, 8);
    w.RadioGroup1->Button(INIEZIONE_IGU)->click();
    Retype(w.edPlimK, "30.591");
    Retype(w.edPlimMin, "5.0985");
    Retype(w.edPlimMed, "30.591");
    const size_t asked = messages.asked.size();
    // Answers in question order: No for the characteristic value, Yes for the mean. The minimum of
    // 5.0985 lies inside the range and asks nothing, hence two new questions.
    messages.Answer(IDNO);
    messages.Answer(IDYES);
    w.btCalcola->click();
    ASSERT_EQ(messages.asked.size(), asked + 2);
    EXPECT_NE(messages.asked[asked].text.find("[0.51...24.47]"), std::string::npos);
    // No set the characteristic fs to 0, while Yes computed the mean even though it is out of
    // range.
    EXPECT_EQ(t.fsBDCaratteristico, 0.0);
    EXPECT_NEAR(t.fsBDMinimo, 0.61182, 1e-9);
    EXPECT_NEAR(t.fsBDMedio, (0.08 + 2.3 * 0.1 / 1.7) * 10.197, 1e-9);
}

TEST_F(SoilTest, OutOfRangeChoicesFromAFileCountAsNotChosen) {
    TERRENOBASE t = p.terreni[0];
    t.tipoTerrenoBD = 40;
    t.tipoIniezione = 7;
    TfrmCalcoloBD w(nullptr, &t);
    // Type 40 and injection 7 lie beyond the lists and show as not chosen.
    EXPECT_EQ(w.QzCombo1->currentIndex(), 0);
    EXPECT_EQ(w.RadioGroup1->ItemIndex(), -1);
    EXPECT_EQ(t.tipoIniezione, 7);  // nothing written until the user chooses
    ScegliTipo(w, 8);
    w.btCalcola->click();
    EXPECT_EQ(messages.asked.back().text, "Non è stato definito il tipo di iniezione.");
}

TEST_F(SoilTest, PileSoilCopiesTheCalculatorResultsOnlyOnChiudi) {
    NuovoProgetto(1);
    TERRENOBASE& t = p.terreni[0];
    // Fills the calculator for gravel with IRS and presses Calcola; the scripts ignore its return
    // value and return c.result().
    auto calcolo = [](QDialog& d) {
        auto& w = static_cast<TfrmCalcoloBD&>(d);
        ScegliTipo(w, 0);
        w.RadioGroup1->Button(INIEZIONE_IRS)->click();
        Retype(w.edPlimK, "10.197");
        Retype(w.edPlimMin, "20.394");
        Retype(w.edPlimMed, "30.591");
        w.btCalcola->click();
        return -1;
    };
    TfrmDefTerrenoPalo d(nullptr, 0, &t, 4);
    {
        ScriptModale s({[&](QDialog& c) {
            calcolo(c);
            // Closing through reject copies nothing back into the soil.
            c.reject();  // the close box
            return c.result();
        }});
        d.btCalcolaClick();
    }
    EXPECT_EQ(t.bdCaratteristico.fs, 0.0);
    {
        ScriptModale s({[&](QDialog& c) {
            calcolo(c);
            // btChiudi copies the computed fs and alpha into the soil; alpha 1.8 for gravel with
            // IRS shows as 1.80.
            static_cast<TfrmCalcoloBD&>(c).btChiudi->click();
            return c.result();
        }});
        d.btCalcolaClick();
    }
    // A characteristic limit pressure of 10.197 gives an fs of 1.52955.
    EXPECT_NEAR(t.bdCaratteristico.fs, 1.52955, 1e-9);
    EXPECT_NEAR(t.bdMinimo.fs, (0.075 + 0.1 * 1.75) * 10.197, 1e-9);
    EXPECT_NEAR(t.bdMedio.fs, (0.075 + 0.1 * 2.75) * 10.197, 1e-9);
    EXPECT_EQ(d.edAlpha->text(), "1.80");
}

// The soil windows as the user sees them: titles, pages, and the colour and
// fill of the soil's swatch in the picture.
TEST_F(SoilTest, RenderedSoilWindows) {
    TreTerreni();
    TfrmTerreni w(nullptr, p);
    Render(&w, "zorq_terreni.png");
    ASSERT_EQ(w.QzGrid1->DataRowCount(), 3);
    // The soils in use by a layer are marked; the free one shows its bare name.
    const QString libero = QString::fromStdString(p.terreni[1].nome.Str());
    // The third argument of Cella is the data row, counting from 1.
    EXPECT_EQ(Cella(w.QzGrid1, 1, 1), "[A] " + QString::fromStdString(p.terreni[0].nome.Str()));
    EXPECT_EQ(Cella(w.QzGrid1, 1, 2), libero);
    EXPECT_EQ(Cella(w.QzGrid1, 1, 3), "[A] " + QString::fromStdString(p.terreni[2].nome.Str()));
    EXPECT_TRUE(TestiVisibili(&w).contains("Elimina"));

    const QColor colore(0xC0, 0x80, 0x30);  // 0x3080C0 as stored: blue, green, red from the top byte down
    TERRENOBASE t = p.terreni[0];
    t.riempimento = 0;  // solid
    t.colore = 0x3080C0;
    TfrmDefTerreno d(nullptr, 0, &t, 0);
    const QImage id = Render(&d, "zorq_defterreno.png");
    EXPECT_EQ(d.windowTitle(), QString("Terreno n° 1"));
    ASSERT_EQ(d.PageControl1->count(), 2);
    EXPECT_EQ(d.PageControl1->tabText(0), "Parametri resistenza");
    EXPECT_EQ(d.PageControl1->tabText(1), "Parametri deformabilità");
    // Samples the rendered image at the centre of the swatch; a solid fill shows the soil's colour
    // there.
    EXPECT_EQ(id.pixelColor(d.Shape1->mapTo(&d, d.Shape1->rect().center())), colore);
    d.PageControl1->setCurrentIndex(1);
    Render(&d, "zorq_defterreno2.png");
    TfrmDefTerrenoPalo dp(nullptr, 0, &t, 4);
    const QImage ip = Render(&dp, "zorq_defterrenopalo.png");
    EXPECT_EQ(dp.windowTitle(), QString("Terreno n° 1"));
    EXPECT_EQ(ip.pixelColor(dp.Shape1->mapTo(&dp, dp.Shape1->rect().center())), colore);
    TfrmCalcoloBD bd(nullptr, &t);
    Render(&bd, "zorq_calcolobd.png");
    EXPECT_EQ(bd.windowTitle(), "Metodo di Bustamante e Doix");
    EXPECT_TRUE(TestiVisibili(&bd).contains("Calcola fs"));

    // The eight fills in the soil's colour, the chosen one (4) framed in red.
    uint8_t fill = 4;
    int32_t colour = 0x3080C0;
    TfrmColoreTerreno c(nullptr, &fill, &colour);
    const QImage ic = Render(&c, "zorq_coloreterreno.png");
    EXPECT_EQ(c.windowTitle(), "Fillatura terreno");
    auto punto = [&](int s, QPoint q) { return ic.pixelColor(c.Shapes[static_cast<size_t>(s)]->mapTo(&c, q)); };
    const QPoint centro = c.Shapes[0]->rect().center();
    EXPECT_EQ(punto(0, centro), colore);                     // solid
    EXPECT_EQ(punto(1, centro), QColor(Qt::white));           // no fill
    // x = 1 sits on the left edge of the shape: red frames the chosen fill 4 but not fill 3.
    EXPECT_EQ(punto(4, QPoint(1, centro.y())), QColor(Qt::red));
    EXPECT_NE(punto(3, QPoint(1, centro.y())), QColor(Qt::red));
    int32_t metodo = 0;
    TfrmCalcG g(nullptr, &metodo);
    Render(&g, "zorq_calcg.png");
    EXPECT_EQ(g.windowTitle(), "Calcolo modulo G");
    const QStringList testi = TestiVisibili(&g);
    // On failure, the visible texts are joined into the message.
    EXPECT_TRUE(testi.contains("Usa Modulo Elastico")) << testi.join('|').toStdString();
    EXPECT_TRUE(testi.contains("Usa Velocità Onde di Taglio"));
}

TEST_F(SoilTest, EmptyListAndTheFirstSoil) {
    p.terreni.Clear();
    p.strati.Clear();
    p.puntiStrati.Clear();
    // Also frees the column levels, so no layer data remains.
    FreeQuoteColonne(p.colonne);
    TfrmTerreni w(nullptr, p);
    EXPECT_FALSE(w.btmodifica->isEnabled());
    EXPECT_FALSE(w.btelimina->isEnabled());
    {
        ScriptModale s({Accetta});
        // With no soil, edit and delete open nothing.
        w.btmodificaClick();  // no soil: nothing opens
        w.bteliminaClick();
        EXPECT_EQ(s.aperture, 0);
        w.btaggiungiClick();
        EXPECT_EQ(s.aperture, 1);
    }
    ASSERT_EQ(p.terreni.Count(), 1);
    EXPECT_EQ(p.terreni[0].colore, p.terrenoDefault.colore);  // the template's colour
    EXPECT_EQ(p.terreni[0].nome.Str(), "Terreno 1");
    EXPECT_TRUE(w.btmodifica->isEnabled());
    EXPECT_TRUE(messages.asked.empty());
}

TEST_F(SoilTest, BothSoilDialogsRefuseTheSameValuesAndAnEmptyName) {
    struct Caso {
        const char* nome;
        // Each case knows how to open its window and where its γ and description edits are, so one
        // loop body checks both windows.
        std::function<std::unique_ptr<TDialogoModale>(TERRENOBASE*)> apri;
        std::function<TQzEdit*(TDialogoModale&)> gamma, descrizione;
    };
    auto superficiale = [](TERRENOBASE* t) { return std::make_unique<TfrmDefTerreno>(nullptr, 0, t, 0); };
    auto palo = [](TERRENOBASE* t) { return std::make_unique<TfrmDefTerrenoPalo>(nullptr, 0, t, 4); };
    const Caso casi[] = {
        {"superficiale", superficiale, [](TDialogoModale& d) { return static_cast<TfrmDefTerreno&>(d).edGamma; },
         [](TDialogoModale& d) { return static_cast<TfrmDefTerreno&>(d).edDescrizione; }},
        {"palo", palo, [](TDialogoModale& d) { return static_cast<TfrmDefTerrenoPalo&>(d).edGamma; },
         [](TDialogoModale& d) { return static_cast<TfrmDefTerrenoPalo&>(d).edDescrizione; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        messages.asked.clear();
        TERRENOBASE t = p.terreni[0];
        t.peso = 1800;
        t.pesoSaturo = 2000;
        t.phi = 30;
        auto d = c.apri(&t);
        // A unit weight above the saturated one: refused by the edit with its range.
        Retype(c.gamma(*d), "99999");
        EXPECT_EQ(t.peso, 1800.0);
        ASSERT_EQ(messages.asked.size(), 1u);
        // The upper bound is the γsat of 2000.
        EXPECT_EQ(messages.asked[0].text, "Valore fuori dai limiti ammessi [0.0..2000.0]");
        // A name of blanks: refused on Accetta, the dialog stays open.
        Retype(c.descrizione(*d), "   ");
        d->btAccetta->click();
        EXPECT_TRUE(d->Trattenuto());
        ASSERT_EQ(messages.asked.size(), 2u);
        EXPECT_EQ(messages.asked[1].text, "Attenzione!!\nInserire la descrizione del terreno.");
        Retype(c.descrizione(*d), "Limo");
        d->btAccetta->click();
        EXPECT_FALSE(d->Trattenuto());
        EXPECT_EQ(t.nome.Str(), "Limo");
    }
}

// Alpha has two windows with ranges of their own: the calculator takes 0 to
// 100, the soil of piles 1 to 100; each refuses only what is beyond its own.
TEST_F(SoilTest, EachWindowOfAlphaKeepsItsOwnRange) {
    struct Caso {
        const char* testo;
        bool calcolatore, terrenoPalo;  // taken by each window
    } casi[] = {{"0", true, false}, {"0.5", true, false}, {"1", true, true}, {"100", true, true},
                {"100.01", false, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const double prima = 2.5;
        TERRENOBASE t = p.terreni[0];
        t.bdCaratteristico.alpha = prima;
        {
            // The window lives only inside this block; the typed value was already written into t
            // when the edit was left.
            TfrmCalcoloBD w(nullptr, &t);
            Retype(w.edAlpha, c.testo);
        }
        EXPECT_EQ(t.bdCaratteristico.alpha, c.calcolatore ? QString(c.testo).toDouble() : prima);
        // Reset, so the pile-soil window starts from the same 2.5 as the calculator did.
        t.bdCaratteristico.alpha = prima;
        {
            TfrmDefTerrenoPalo d(nullptr, 0, &t, 4);
            Retype(d.edAlpha, c.testo);
        }
        EXPECT_EQ(t.bdCaratteristico.alpha, c.terrenoPalo ? QString(c.testo).toDouble() : prima);
    }
}

/*
 * Tests the shallow-foundation and pile analysis-option dialogs against the project p held by the
 * DialogTest fixture. The tests click radio groups and check boxes and retype fields, then check
 * which controls are enabled and what has reached p. Some choices land in p at once, others only
 * when Accetta closes the dialog. ScriptModale runs one scripted callback per modal dialog that
 * ComandoOpzioniSuperficiali or ComandoOpzioniPalo opens, in order, and records titles and open
 * counts. Bytes() taken before and after proves a cancelled command changed nothing, and Sent()
 * lists the codes a command sends.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "DialogTestSupport.h"
#include "compute/CombinationLoads.h"
#include "controls/QzCheck.h"
#include "controls/RadioG.h"
#include "dialogs/PileOptionsDialogs.h"
#include "dialogs/ShallowOptionsDialogs.h"
#include "model/DataFile.h"
#include "model/DataHeader.h"

using namespace dlgtest;

namespace {
// Fixture adding TreStrati, which replaces the soils and layers of whichever project p currently
// holds.
class ShallowOptionsTest : public DialogTest {
protected:
    // Three layers on two soils: layers 1 and 3 share soil 1.
    void TreStrati() {
        // All four lists are cleared first, so the three layers built here are the only ones.
        p.terreni.Clear();
        p.strati.Clear();
        p.puntiStrati.Clear();
        p.pressioniLimite.Clear();
        // Two soils whose Ed and E differ by index: soil 0 has Ed 50 and E 100, soil 1 has Ed 51
        // and E 101. Both share Eu 80 and A 0.5.
        for (int i = 0; i < 2; ++i) {
            TERRENOBASE t = p.terrenoDefault;
            t.nome.Set(i == 0 ? "Argilla" : "Sabbia");
            t.Ed = 50 + i;
            t.E = 100 + i;
            t.Eu = 80;
            t.A = 0.5;
            p.terreni.Add(t);
        }
        for (int i = 0; i < 3; ++i) {
            STRATO s;
            // i % 2 gives the soils 0, 1, 0.
            s.terreno = i % 2;
            p.strati.Add(s);
            p.puntiStrati.AddXY(1e10, 1e10);
            // A pile project needs one limit-pressure record per layer, so one is added alongside
            // each layer.
            if (p.datiProgetto.modoFondazione == MODO_PALO) p.pressioniLimite.Add(cPressioneLimitePalo{});
        }
        // Each column gets the depths -2, -4 and -6 before AggiornaPianiStrati rebuilds the layer
        // planes from them.
        for (cColonnaStrati& c : p.colonne) c.quote = {-2, -4, -6};
        AggiornaPianiStrati(p);
    }
};
class PileOptionsTest : public ShallowOptionsTest {
protected:
    void SetUp() override {
        ShallowOptionsTest::SetUp();
        // The project is renewed with mode 1 before the layers, so TreStrati sees that mode when
        // deciding whether to add limit-pressure records.
        NuovoProgetto(1);
        TreStrati();
    }
};
} // namespace

TEST_F(ShallowOptionsTest, BearingDialogEnablingFollowsTheChoices) {
    TfrmOpzSupPortanza f(nullptr, p, QPoint(0, 0));
    EXPECT_TRUE(f.rgMetodo->isEnabled());
    // The wedge height field opens only when the second wedge choice is clicked.
    EXPECT_FALSE(f.edH->isEnabled());
    f.rgAltezzaCuneo->Button(1)->click();
    EXPECT_TRUE(f.edH->isEnabled());
    // The third seismic reduction choice enables edSano and disables edVesic.
    f.rgRiduzioneSismica->Button(2)->click();
    EXPECT_TRUE(f.edSano->isEnabled());
    EXPECT_FALSE(f.edVesic->isEnabled());
    EXPECT_EQ(p.opzPortanza.riduzioneSismica, 0);  // the record takes the choices on Accetta
    f.rgMetodo->Button(3)->click();
    Accetta(f);
    // After Accetta, the reduction, the wedge height choice and method 3 are all stored.
    EXPECT_EQ(p.opzPortanza.riduzioneSismica, 2);
    EXPECT_EQ(p.opzPortanza.altezzaCuneo, 1);
    EXPECT_EQ(p.opzPortanza.metodo, 3);

    // With the bearing calculation off, every option control is disabled and only the two seismic
    // fields stay editable.
    p.opzPortanza.calcoloPortanza = 0;
    TfrmOpzSupPortanza g(nullptr, p, QPoint(0, 0));
    for (QWidget* w : std::initializer_list<QWidget*>{g.chkFattoriForma, g.chkPunzonamento, g.chkPiastra,
                                                      g.edSpintaPassiva, g.rgAltezzaCuneo, g.edH,
                                                      g.rgStratoEquivalente, g.rgMetodo, g.rgRiduzioneSismica,
                                                      g.edVesic, g.edSano, g.rgEccentricita, g.rgRotturaLocale})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(g.edSismaSLU->isEnabled());
    EXPECT_TRUE(g.edSismaSLE->isEnabled());
    Render(&g, "zorq_opzsupportanza.png");
    EXPECT_TRUE(main.messages.empty());
}

TEST_F(ShallowOptionsTest, SettlementMethodAndThePerLayerChoice) {
    TfrmOpzSupCedimenti f(nullptr, p, QPoint(0, 0));
    f.rgMetodo->Button(4)->click();  // "Schmertmann (qc)": stored at once
    EXPECT_EQ(p.opzCedimenti.metodo, 4);
    // Method 4 disables both the per-layer choice and compensation.
    EXPECT_FALSE(f.chkPerStrato->isEnabled());
    EXPECT_FALSE(f.chkCompensata->isEnabled());
    f.rgMetodo->Button(3)->click();
    EXPECT_TRUE(f.chkPerStrato->isEnabled());
    // The per-layer choice is stored at once and disables methods 4 and 5.
    f.chkPerStrato->click();
    EXPECT_EQ(p.opzCedimenti.metodoPerStrato, 1);
    EXPECT_FALSE(f.rgMetodo->Button(4)->isEnabled());
    EXPECT_FALSE(f.rgMetodo->Button(5)->isEnabled());
    EXPECT_TRUE(f.chkPerStrato->isEnabled());
    EXPECT_FALSE(f.edAngolo->isEnabled());
    // The third stress choice enables the angle field. opzTensioni.metodo is still 0 right after
    // the click.
    f.rgTensioni->Button(2)->click();
    EXPECT_TRUE(f.edAngolo->isEnabled());
    EXPECT_EQ(p.opzTensioni.metodo, 0);
    Render(&f, "zorq_opzsupcedimenti.png");
    // Abilita rereads calcoloCedimenti, so turning it off disables the specifics button, the strip
    // count and the depth field.
    p.opzCedimenti.calcoloCedimenti = 0;
    f.Abilita();
    EXPECT_FALSE(f.btSpecifiche->isEnabled());
    EXPECT_FALSE(f.edStrisce->isEnabled());
    EXPECT_FALSE(f.edH->isEnabled());
    EXPECT_TRUE(main.messages.empty());
}

// Runs the command twice. The first pass retypes nL, which changes the stress grid and discards
// the footing's elements. The second pass changes only the settlement method, which keeps them.
TEST_F(ShallowOptionsTest, CommandSendsOnceAndDiscardsTheGridsOnlyForStressOptions) {
    ASSERT_EQ(p.fondazioni.size(), 1u);
    p.fondazioni[0].forma = 1;
    struct Caso {
        bool nL;
        bool cleared;
    } casi[] = {{true, true}, {false, false}};
    for (const Caso& c : casi) {
        main.messages.clear();
        // The elements are regenerated before each pass so that their clearing can be seen.
        p.fondazioni[0].elementi = GeneraElementi(p.fondazioni[0], p.opzTensioni.nB, p.opzTensioni.nL);
        ASSERT_FALSE(p.fondazioni[0].elementi.empty());
        // Button4 opens the settlement dialog, whose callback runs before the outer dialog is
        // accepted.
        ScriptModale s({[](QDialog& d) {
                            static_cast<TfrmOpzSup&>(d).Button4->click();
                            return Accetta(d);
                        },
                        [&](QDialog& d) {
                            auto& f = static_cast<TfrmOpzSupCedimenti&>(d);
                            if (c.nL)
                                Retype(f.edNL, "15");
                            else
                                f.rgMetodo->Button(2)->click();
                            return Accetta(d);
                        }});
        ComandoOpzioniSuperficiali(nullptr, p);
        EXPECT_EQ(s.titoli, (std::vector<QString>{"Opzioni Analisi", "Opzioni calcolo cedimenti e tensioni"}));
        // Exactly one code, 31, is sent per command, whichever nested dialog changed something.
        EXPECT_EQ(Sent(), std::vector<int>{31});
        EXPECT_EQ(p.fondazioni[0].elementi.empty(), c.cleared);
    }
    EXPECT_EQ(p.opzTensioni.nL, 15);
    EXPECT_EQ(p.opzCedimenti.metodo, 2);
    // 150 elements with nL 15 means nB x nL with the stored nB of 10.
    EXPECT_EQ(GeneraElementi(p.fondazioni[0], p.opzTensioni.nB, p.opzTensioni.nL).size(), 150u);
}

// The load grid: nB and nL each from 1 to 10000, and every footing's grid
// at most MaxElementiGriglia elements: nB x nL when the project holds a
// rectangle or a circle, nB alone for a strip (and the embankment). A larger
// grid keeps the dialog open with the message that names the limit, and
// leaving it then changes nothing.
TEST_F(ShallowOptionsTest, LoadGridBeyondTheBoundKeepsTheDialogOpen) {
    const char* const testo = "Griglia di carico fuori dai limiti ammessi [nB x nL = 1..10000]";
    // The footings of the project: the new project's rectangle, two strips,
    // a strip and a circle, none, or the embankment.
    enum Fondazioni { Rettangolo, Strisce, Misto, Nessuna, Rilevato };
    struct Caso {
        Fondazioni fondazioni;
        const char *nB, *nL;
        // 101 x 100 = 10100 exceeds 10000, while 10000 x 1 and 1 x 10000 just meet it. Strips
        // count nB alone, so 10000 x 10000 passes. One circle among the strips makes 2000 x 10 =
        // 20000 fail.
        bool accettato;
    } casi[] = {
        {Rettangolo, "100", "100", true},  {Rettangolo, "101", "100", false}, {Rettangolo, "10000", "1", true},
        {Rettangolo, "10000", "2", false}, {Rettangolo, "1", "10000", true},  {Rettangolo, "5000", "5000", false},
        {Rettangolo, "200", "50", true},   {Rettangolo, "12", "15", true},    {Strisce, "2000", "10", true},
        {Strisce, "10000", "10000", true}, {Misto, "2000", "10", false},      {Misto, "100", "100", true},
        {Nessuna, "2000", "10", true},     {Rilevato, "10000", "10000", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.fondazioni) + ": " + c.nB + " x " + c.nL);
        NuovoProgetto(c.fondazioni == Rilevato ? MODO_RILEVATO : MODO_SUPERFICIALI);
        // Strips, mixed and none copy the new project's first footing as a model into two or zero
        // footings. nFondazioni is kept equal to the list's size.
        if (c.fondazioni == Strisce || c.fondazioni == Misto || c.fondazioni == Nessuna) {
            const cGeometriaSup modello = p.fondazioni.at(0);
            p.fondazioni.assign(c.fondazioni == Nessuna ? 0 : 2, modello);
            for (cGeometriaSup& f : p.fondazioni) f.forma = FORMA_NASTRIFORME;
            if (c.fondazioni == Misto) p.fondazioni[1].forma = FORMA_CIRCOLARE;
            p.datiProgetto.nFondazioni = static_cast<int32_t>(p.fondazioni.size());
        }
        // Taken before the dialog runs, for the reader's clamp below.
        const bool soloStrisce = GrigliaCaricoSoloStrisce(p);
        messages.asked.clear();
        main.messages.clear();
        // The project bytes are saved, so a refused grid can be shown to leave p unchanged.
        const auto before = Bytes();
        bool trattenuto = false;
        ScriptModale s({[](QDialog& d) {
                            static_cast<TfrmOpzSup&>(d).Button4->click();
                            return Accetta(d);
                        },
                        [&](QDialog& d) {
                            auto& f = static_cast<TfrmOpzSupCedimenti&>(d);
                            Retype(f.edNB, c.nB);
                            Retype(f.edNL, c.nL);
                            const int r = Accetta(d);
                            trattenuto = f.Trattenuto();
                            // A dialog kept open is then cancelled so the script can finish. Both
                            // nested dialogs are left through Annulla, and the project must match
                            // its earlier bytes.
                            return trattenuto ? Annulla(d) : r;
                        }});
        ComandoOpzioniSuperficiali(nullptr, p);
        EXPECT_EQ(trattenuto, !c.accettato);
        EXPECT_EQ(messages.Saw(testo), !c.accettato) << messages.Texts();
        if (c.accettato) {
            EXPECT_EQ(p.opzTensioni.nB, std::atoi(c.nB));
            EXPECT_EQ(p.opzTensioni.nL, std::atoi(c.nL));
            EXPECT_EQ(Sent(), std::vector<int>{31});
        } else {
            EXPECT_EQ(Bytes(), before);
            EXPECT_TRUE(main.messages.empty());
        }
        // What the dialog keeps is what the reader keeps of a saved file,
        // and each footing then gets the grid the counts say.
        int32_t nB = p.opzTensioni.nB, nL = p.opzTensioni.nL;
        // The reader's clamp must leave the counts the dialog kept unchanged.
        LimitaGrigliaCarico(nB, nL, soloStrisce);
        EXPECT_EQ(nB, p.opzTensioni.nB);
        EXPECT_EQ(nL, p.opzTensioni.nL);
        for (const cGeometriaSup& f : p.fondazioni) {
            // Strips get nB elements and every other shape nB x nL. The product is built in
            // size_t, so 10000 x 10000 cannot overflow.
            const size_t atteso = static_cast<size_t>(nB) * (f.forma == FORMA_NASTRIFORME ? 1u : static_cast<size_t>(nL));
            EXPECT_EQ(GeneraElementi(f, nB, nL).size(), atteso);
            EXPECT_LE(atteso, static_cast<size_t>(MaxElementiGriglia));
        }
    }
}

// Changes the analysis type, toggles bearing, and edits and accepts three nested dialogs, then
// cancels the outer one. All four dialogs must have opened, and p must match its earlier bytes.
TEST_F(ShallowOptionsTest, AnnullaUndoesEveryNestedChange) {
    TreStrati();
    const auto before = Bytes();
    ScriptModale s({[](QDialog& d) {
                        auto& f = static_cast<TfrmOpzSup&>(d);
                        EXPECT_EQ(f.RadioG10->ItemIndex(), -1);  // a new project: no analysis type
                        f.RadioG10->Button(1)->click();
                        f.chkPortanza->click();
                        f.Button1->click();
                        f.Button4->click();
                        return Annulla(d);
                    },
                    [](QDialog& d) {  // bearing options
                        Retype(static_cast<TfrmOpzSupPortanza&>(d).edSismaSLU, "0.5");
                        return Accetta(d);
                    },
                    [](QDialog& d) {  // settlements
                        auto& f = static_cast<TfrmOpzSupCedimenti&>(d);
                        Retype(f.edNB, "12");
                        f.btSpecifiche->click();
                        return Accetta(d);
                    },
                    [](QDialog& d) {  // specifics
                        auto& f = static_cast<TfrmSpecificheCed&>(d);
                        EditCell(f.griglie[0], 3, 1, "77");
                        return Accetta(d);
                    }});
    ComandoOpzioniSuperficiali(nullptr, p);
    EXPECT_EQ(s.aperture, 4);
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(main.messages.empty());
    // Rendered afterwards from the restored project.
    TfrmOpzSup f(nullptr, p);
    Render(&f, "zorq_opzsup.png");
}

TEST_F(ShallowOptionsTest, SpecificsShowTheMethodPageAndEditTheSoils) {
    TreStrati();
    p.opzCedimenti.metodoPerStrato = 1;
    p.opzCedimenti.metodo = 2;
    {
        TfrmSpecificheCed f(nullptr, p);
        // With the per-layer method on, only the DA_STRATO page of the seven is shown.
        EXPECT_EQ(f.PaginaVisibile(), TfrmSpecificheCed::DA_STRATO);
        int visibili = 0;
        for (int k = 0; k < 7; ++k) visibili += f.PageControl1->isTabVisible(k);
        EXPECT_EQ(visibili, 1);
        // Skempton for layer 2: its summary follows.
        f.resize(700, 360);
        f.show();
        QApplication::processEvents();
        // Picks option 3 in column 3 of row 2, so layer 2 (index 1) takes CED_SKEMPTON.
        PickCell(f.griglie[TfrmSpecificheCed::DA_STRATO], 3, 2, 3);
        EXPECT_EQ(p.strati[1].metodoCedimento, CED_SKEMPTON);
        QVariant v;
        // Column 4 of that row then summarises the layer's soil, soil 1, with A, Ed 51 and Eu.
        f.griglie[TfrmSpecificheCed::DA_STRATO]->OnCellLoaded(f.griglie[TfrmSpecificheCed::DA_STRATO], 4, 2, v);
        EXPECT_EQ(v.toString().toStdString(), "A=0.50 - Ed=51.00 [kg/cmq] - Eu=80.00 [kg/cmq]");
        Render(&f, "zorq_specificheced.png");
    }
    // Ed of layer 1 is the soil of layer 3 too.
    p.opzCedimenti.metodoPerStrato = 0;
    p.opzCedimenti.metodo = 0;
    {
        TfrmSpecificheCed f(nullptr, p);
        // With per-layer off and method 0, the MODULO page shows.
        EXPECT_EQ(f.PaginaVisibile(), TfrmSpecificheCed::MODULO);
        f.resize(500, 300);
        f.show();
        QApplication::processEvents();
        // Row 1 edits soil 0. Layer 3 uses the same soil, so row 3 reads 70 back.
        EditCell(f.griglie[0], 3, 1, "70");
        EXPECT_DOUBLE_EQ(p.terreni[0].Ed, 70);
        QVariant v;
        f.griglie[0]->OnCellLoaded(f.griglie[0], 3, 3, v);
        EXPECT_DOUBLE_EQ(v.toDouble(), 70);
    }
    // A stored time below the method's minimum keeps the dialog open, unless
    // the settlements are not computed.
    struct Caso {
        // tempo points into p, so each case can set the stored time below the method's minimum: 2
        // for Burland and 0.05 for Schmertmann.
        int metodo;
        double* tempo;
        const char* testo;
    } casi[] = {{5, &p.opzCedimenti.tempoBurland, "Nel metodo di Burland il fattore tempo deve essere maggiore di 3 anni."},
                {4, &p.opzCedimenti.tempoSchmertmann,
                 "Nel metodo di Schmertmann il fattore tempo deve essere maggiore di 0.1 anni."}};
    for (const Caso& c : casi) {
        for (int calcolo : {1, 0}) {
            messages.asked.clear();
            p.opzCedimenti.metodo = c.metodo;
            p.opzCedimenti.calcoloCedimenti = calcolo;
            *c.tempo = c.metodo == 5 ? 2 : 0.05;
            TfrmSpecificheCed f(nullptr, p);
            Accetta(f);
            // The dialog is held, with its message, only when settlements are computed.
            EXPECT_EQ(f.Trattenuto(), calcolo == 1) << c.metodo;
            EXPECT_EQ(messages.Saw(c.testo), calcolo == 1) << c.metodo;
        }
    }
    EXPECT_TRUE(main.messages.empty());
}

// The tables edit the soils with the ranges of their own columns, wider than
// the soil window's (but for A): what they take at the ends is saved and
// read back as typed, and the saved project is saved again the same; what
// is beyond a column's end the table refuses.
TEST_F(ShallowOptionsTest, SpecificsTablesTakeTheirColumnsRangesAndTheProjectReopens) {
    using F = TfrmSpecificheCed;
    struct Caso {
        int pagina, colonna;
        const char* testo;
        double TERRENOBASE::* campo;
        double atteso;  // the soil's value after the edit
    };
    // Refused rows keep what TreStrati gave soil 0: E 100, A 0.5 and the default soil's OCR of 1.
    const Caso casi[] = {
        {F::MODULO, 3, "999999990", &TERRENOBASE::Ed, 999999990},
        {F::CURVA, 5, "0.5", &TERRENOBASE::OCR, 0.5},  // an under-consolidated layer
        {F::CURVA, 5, "0", &TERRENOBASE::OCR, 0},
        {F::CURVA, 5, "20000", &TERRENOBASE::OCR, 20000},
        {F::CURVA, 3, "150", &TERRENOBASE::RR, 150},
        {F::CURVA, 4, "150", &TERRENOBASE::CR, 150},
        {F::ELASTICITA, 3, "500000000", &TERRENOBASE::E, 5e8},
        {F::ELASTICITA, 3, "0", &TERRENOBASE::E, 0},
        {F::SKEMPTON, 3, "1", &TERRENOBASE::A, 1},
        {F::SKEMPTON, 4, "999999990", &TERRENOBASE::Eu, 999999990},
        {F::SKEMPTON, 5, "500000000", &TERRENOBASE::Ed, 5e8},
        // Beyond the column: refused, the soil keeps its value.
        {F::ELASTICITA, 3, "1000000000", &TERRENOBASE::E, 100},
        {F::SKEMPTON, 3, "1.5", &TERRENOBASE::A, 0.5},
        {F::CURVA, 5, "-1", &TERRENOBASE::OCR, 1},
    };
    // The header and the file format are saved and put back after the loop, so the test leaves
    // them as it found them.
    const TESTATA_DATI testata = TestataDati();
    const int formato = FormatoFileDati();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " in column " + std::to_string(c.colonna) + " of page " +
                     std::to_string(c.pagina));
        TreStrati();
        p.opzCedimenti.metodo = c.pagina;
        {
            F f(nullptr, p);
            ASSERT_EQ(f.PaginaVisibile(), c.pagina);
            f.resize(700, 360);
            f.show();
            QApplication::processEvents();
            // The edit goes to row 1, whose soil is 0. The dialog is destroyed at the end of the
            // block, before the soil is checked.
            EditCell(f.griglie[static_cast<size_t>(c.pagina)], c.colonna, 1, c.testo);
        }
        EXPECT_EQ(p.terreni[0].*c.campo, c.atteso);
        const std::vector<uint8_t> b = Bytes();
        Progetto letto;
        // Reads the saved bytes into a fresh project, and the call must return 1.
        ASSERT_EQ(LeggiDatiDaMemoria(letto, b.data(), b.size(), 0), 1) << messages.Texts();
        EXPECT_EQ(letto.terreni[0].*c.campo, c.atteso);
        // Writing the project that was read back must give the same bytes again.
        EXPECT_EQ(ScriviSezioni(letto, ErroriAnalisi(), DisplayUnitIndex), b);
    }
    TestataDati() = testata;
    FormatoFileDati() = formato;
}

TEST_F(PileOptionsTest, EnablingOfThePileOptions) {
    // With normativa 1 and no vertical method chosen, no choice is shown and the tip share and
    // self-weight fields are disabled.
    p.datiProgetto.normativa = 1;
    TfrmOpzPalo f(nullptr, p);
    EXPECT_EQ(f.rgMetodo->ItemIndex(), -1);
    EXPECT_FALSE(f.edPercentualePunta->isEnabled());
    EXPECT_FALSE(f.chkPesoProprio->isEnabled());
    // Method 7 is stored at once and enables the tip percentage.
    f.rgMetodo->Button(7)->click();
    EXPECT_EQ(p.opzPalo.metodoVerticale, 7);
    EXPECT_TRUE(f.edPercentualePunta->isEnabled());
    EXPECT_TRUE(f.Button1->isEnabled());
    // The first limit-pressure choice disables Button1, which opens the per-layer table.
    f.rgPressioneLimite->Button(0)->click();
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_FALSE(f.edKh->isEnabled());
    // The third Winkler choice enables edA and leaves edKh and edWlim disabled until the limit
    // displacement box is ticked.
    f.rgWinkler->Button(2)->click();
    EXPECT_TRUE(f.edA->isEnabled());
    EXPECT_FALSE(f.edKh->isEnabled());
    EXPECT_FALSE(f.edWlim->isEnabled());
    f.chkSpostamentoLimite->click();
    EXPECT_TRUE(f.edWlim->isEnabled());
    f.PageControl1->setCurrentIndex(1);
    Render(&f, "zorq_opzpalo.png");
    // The nested dialogs are built directly here, so each one's initial enabling can be checked.
    TfrmPressVert v(nullptr, p);
    EXPECT_FALSE(v.edZc->isEnabled());
    v.rgLegge->Button(1)->click();
    EXPECT_TRUE(v.edZc->isEnabled());
    Render(&v, "zorq_pressvert.png");
    TfrmPressLimite l(nullptr, p);
    EXPECT_TRUE(l.edMp->isEnabled());
    EXPECT_FALSE(l.edPl->isEnabled());
    Render(&l, "zorq_presslimite.png");
}

TEST_F(PileOptionsTest, PerStratumLimitPressureAndTheCommand) {
    // Choice 2 keeps Button1 enabled. Row 2's record is set to method 0 so that its A cell is
    // ignored at first.
    p.opzPalo.pressioneLimite = 2;
    p.pressioniLimite[1].metodo = 0;
    const auto before = Bytes();
    // The first pass cancels the outer dialog and the second accepts it. The inner table is
    // accepted both times, yet only the second pass may leave a change or send code 31.
    for (bool accetta : {false, true}) {
        main.messages.clear();
        ScriptModale s({[&](QDialog& d) {
                            auto& f = static_cast<TfrmOpzPalo&>(d);
                            EXPECT_TRUE(f.Button1->isEnabled());
                            f.Button1->click();
                            return accetta ? Accetta(d) : Annulla(d);
                        },
                        [&](QDialog& d) {
                            auto& f = static_cast<TfrmSpecifichePLPalo&>(d);
                            f.resize(760, 300);
                            f.show();
                            QApplication::processEvents();
                            QzGrid* g = f.QzGrid6;
                            EditCell(g, 5, 2, "5");  // "A " of a "Costante" row: dropped
                            EXPECT_DOUBLE_EQ(p.pressioniLimite[1].a, 1.0);
                            EditCell(g, 4, 2, "2");
                            EXPECT_DOUBLE_EQ(p.pressioniLimite[1].pl, 2.0);
                            PickCell(g, 3, 2, 1);  // "Binomia pl=A+B*z^n"
                            EXPECT_EQ(p.pressioniLimite[1].metodo, 1);
                            EditCell(g, 5, 2, "5");
                            EXPECT_DOUBLE_EQ(p.pressioniLimite[1].a, 5.0);
                            Render(&f, "zorq_specificheplpalo.png");
                            EXPECT_TRUE(main.messages.empty());
                            return Accetta(d);
                        }});
        ComandoOpzioniPalo(nullptr, p);
        EXPECT_EQ(s.aperture, 2);
        if (!accetta) {
            // Cancelling the outer dialog also undoes the inner table's edits.
            EXPECT_EQ(Bytes(), before);
            EXPECT_TRUE(main.messages.empty());
        } else {
            EXPECT_EQ(Sent(), std::vector<int>{31});
        }
    }
    // The shallow command opens the pile options in pile mode; a row that
    // the grid would miss is never read.
    p.pressioniLimite.Clear();
    ScriptModale s({[](QDialog& d) {
                        static_cast<TfrmOpzPalo&>(d).Button1->click();
                        return Annulla(d);
                    },
                    [](QDialog& d) { return Annulla(d); }});
    ComandoOpzioniSuperficiali(nullptr, p);
    // In pile mode, the shallow command shows the pile options and then its per-layer table.
    EXPECT_EQ(s.titoli, (std::vector<QString>{"Opzioni fondazioni profonde", "Pressione limite da strato"}));
}

TEST_F(PileOptionsTest, ChoicesOutsideTheListsShowTheDefault) {
    // The stored values lie outside their lists.
    p.opzPalo.metodoVerticale = 42;
    p.opzPalo.winklerOrizzontale = 9;
    p.opzTipoPalo.vincoloTesta = 0;
    p.pressioniLimite[0].metodo = 9;
    TfrmOpzPalo f(nullptr, p);
    // Vertical method 42 shows no choice and is written back as -1. Winkler 9 and head constraint
    // 0 show the first item, and the constraint is stored as 1.
    EXPECT_EQ(f.rgMetodo->ItemIndex(), -1);
    EXPECT_EQ(f.rgWinkler->ItemIndex(), 0);
    EXPECT_EQ(f.rgVincolo->ItemIndex(), 0);
    EXPECT_EQ(p.opzPalo.metodoVerticale, -1);
    EXPECT_EQ(p.opzTipoPalo.vincoloTesta, 1);
    TfrmSpecifichePLPalo g(nullptr, p);
    QVariant v;
    g.QzGrid6->OnCellLoaded(g.QzGrid6, 3, 1, v);
    EXPECT_EQ(v.toInt(), 3);  // shown as "Passiva"
    EXPECT_TRUE(TfrmSpecifichePLPalo::ColonnaUsata(3, 8));

    NuovoProgetto(0);
    // Bearing method 42 shows, and is accepted as, choice 1. A negative maximum depth selects the
    // second depth choice and stores 1.
    p.opzPortanza.metodo = 42;
    p.opzCedimenti.profonditaMassima = -3;
    TfrmOpzSupPortanza b(nullptr, p, QPoint());
    EXPECT_EQ(b.rgMetodo->ItemIndex(), 1);
    Accetta(b);
    EXPECT_EQ(p.opzPortanza.metodo, 1);
    TfrmOpzSupCedimenti c(nullptr, p, QPoint());
    EXPECT_EQ(c.rgProfondita->ItemIndex(), 1);
    Accetta(c);
    EXPECT_EQ(p.opzCedimenti.profonditaMassima, 1);
}

/*
 * Tests the geometry dialogs: the footing, the pile and the embankment, together with the list of
 * shallow foundations. Footing and pile dialogs check their values on Accetta and stay open with a
 * message when a value cannot stand. Commands and list buttons run the modal dialogs through
 * ScriptModale, and after Annulla the data-file bytes equal those from before. After Accetta the
 * notices depend on what changed. A name alone gives 2, while geometry that changes the model
 * gives 31 and drops elements, or results, as each test shows.
 */
#include <QPushButton>
#include <QRadioButton>
#include <fstream>

#include "DialogTestSupport.h"
#include "controls/OpenWindows.h"
#include "controls/QzCheck.h"
#include "controls/QzCombo.h"
#include "controls/RadioG.h"
#include "dialogs/FoundationGeometry.h"
#include "dialogs/LoadConditions.h"
#include "model/SteelProfile.h"
#include "support/TempDir.h"

using namespace dlgtest;

namespace {
// Sends only a double-click event at the widget's centre. On the labels used here it fills the
// name edit with a generated name.
void DoppioClick(QWidget* w) {
    QPoint c = w->rect().center();
    QMouseEvent e(QEvent::MouseButtonDblClick, c, w->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class GeometryTest : public DialogTest {
protected:
    // Adds k default conditions. A new foundation then gets one zero load for each.
    void Condizioni(int k) {
        p.condizioni.Clear();
        for (int i = 0; i < k; ++i) p.condizioni.Add(CONDIZIONE());
    }
    // Same as the combination-list helper: the value the grid would paint in a cell, read through
    // OnCellLoaded.
    static QVariant Cella(QzGrid* g, int col, int row) {
        QVariant v;
        g->OnCellLoaded(g, col, row, v);
        return v;
    }
};
} // namespace

TEST_F(GeometryTest, FootingShapesAndTheirChecks) {
    struct Caso {
        int forma;
        const char* B;
        double L;
        const char* nome;
    } casi[] = {{FORMA_CIRCOLARE, "2.5", 2.5, "Circolare D=2.50"},
                {FORMA_NASTRIFORME, "2", 1.0, "Nastriforme B=2.00"},
                {FORMA_RETTANGOLARE, "1.2", 6.0, "Rettangolare 1.20x6.00"}};
    for (const Caso& c : casi) {
        cGeometriaSup f;
        TfrmGeometriaSup d(nullptr, &f);
        d.RadioG1->Button(c.forma)->click();
        // L (QzEdit2) is editable only for a rectangle, QzEdit6 for anything but a strip, and
        // QzEdit14 for anything but a circle.
        EXPECT_EQ(d.QzEdit2->isEnabled(), c.forma == FORMA_RETTANGOLARE);
        EXPECT_EQ(d.QzEdit6->isEnabled(), c.forma != FORMA_NASTRIFORME);
        EXPECT_EQ(d.QzEdit14->isEnabled(), c.forma != FORMA_CIRCOLARE);
        EXPECT_EQ(d.LabelB->text().startsWith("Diametro"), c.forma == FORMA_CIRCOLARE);
        Retype(d.QzEdit1, c.B);
        EXPECT_EQ(Accetta(d), QDialog::Accepted);
        // L after Accetta: a circle copies B (2.5), a strip takes 1.0 whatever its B, and a
        // rectangle keeps its 6.0.
        EXPECT_DOUBLE_EQ(f.L, c.L) << c.nome;
        // The double click on Label7 builds the name from the shape and sizes, for example
        // "Rettangolare 1.20x6.00" for B 1.2 and L 6.
        DoppioClick(d.Label7);
        EXPECT_EQ(f.nome.Str(), c.nome);
        EXPECT_EQ(d.QzEdit7->text().toStdString(), c.nome);
        if (c.forma == FORMA_CIRCOLARE) Render(&d, "zorq_geometriasup.png");
    }
    // B = 0 is refused for every shape: the dialog stays open.
    for (int forma : {0, 1, 2}) {
        cGeometriaSup f;
        TfrmGeometriaSup d(nullptr, &f);
        d.RadioG1->Button(forma)->click();
        d.show();
        Retype(d.QzEdit1, "0");
        d.btAccetta->click();
        EXPECT_TRUE(d.Trattenuto()) << forma;
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(messages.Saw("Geometria errata!\nControllare che B o L siano diversi da zero"));
        // The questions are cleared so that each shape's Saw sees only its own message.
        messages.asked.clear();
    }
    // The group says "L > B": a rectangle with B above L is refused with that
    // rule; a square passes.
    {
        cGeometriaSup f;
        TfrmGeometriaSup d(nullptr, &f);
        // With the initial shape and L, a B of 7 breaks "L > B" and gives MsgBMaggioreDiL. Typing
        // L 7 makes a square, which passes with no new question.
        Retype(d.QzEdit1, "7");
        d.btAccetta->click();
        EXPECT_TRUE(d.Trattenuto());
        ASSERT_EQ(messages.asked.size(), 1u);
        EXPECT_EQ(messages.asked[0].text, MsgBMaggioreDiL);
        Retype(d.QzEdit2, "7");
        EXPECT_EQ(Accetta(d), QDialog::Accepted);
        EXPECT_EQ(messages.asked.size(), 1u);
    }
}

TEST_F(GeometryTest, PileWithoutDiameterOrLengthIsRefused) {
    NuovoProgetto(1);
    struct Caso {
        const char* campo;
        std::function<TQzEdit*(TfrmGeometriaPalo&)> edit;
        const char* messaggio;
    } casi[] = {{"D", [](TfrmGeometriaPalo& g) { return g.QzEdit1; }, MsgDiametroPaloNullo},
                {"L", [](TfrmGeometriaPalo& g) { return g.QzEdit2; }, MsgLunghezzaPaloNulla},
                {"Dmin", [](TfrmGeometriaPalo& g) {
                     // The tapered check must be on for Dmin (QzEdit6) to be used, so this case
                     // ticks it before returning the edit.
                     g.QzCheck2->click();
                     return g.QzEdit6;
                 }, MsgDiametroPaloNullo}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo);
        messages.asked.clear();
        const cGeometriaPalo copia = p.palo;
        const int rastremato = p.palo.rastremato;
        TfrmGeometriaPalo g(nullptr, p, std::string());
        Retype(c.edit(g), "0");
        g.btAccetta->click();
        EXPECT_TRUE(g.Trattenuto());
        ASSERT_FALSE(messages.asked.empty());
        EXPECT_EQ(messages.asked.back().text, c.messaggio);
        // The pile and its tapered flag are put back so that each case starts from the same pile.
        p.palo = copia;
        p.palo.rastremato = rastremato;
    }
}

TEST_F(GeometryTest, FoundationListAddEditDelete) {
    Condizioni(2);
    // Results are marked present so the test can show that Annulla keeps them and Accetta clears
    // them.
    p.datiProgetto.analisiEseguita = 1;
    TfrmElencoGeometriaSup w(nullptr, p);
    EXPECT_EQ(w.windowTitle(), "Elenco Fondazioni Superficiali");
    ASSERT_EQ(w.QzGrid1->DataRowCount(), 1);

    // Aggiungi + Annulla: nothing, the results stay.
    const auto prima = Bytes();
    {
        ScriptModale s({[](QDialog& d) {
            Retype(static_cast<TfrmGeometriaSup&>(d).QzEdit1, "3");
            return Annulla(d);
        }});
        w.btAggiungiClick();
        EXPECT_EQ(s.titoli, std::vector<QString>{"Caretteristiche fondazione superficiale"});
    }
    EXPECT_EQ(Bytes(), prima);
    EXPECT_EQ(p.datiProgetto.analisiEseguita, 1);
    EXPECT_TRUE(main.messages.empty());

    // Aggiungi + Accetta: results gone, one zero load per condition.
    {
        ScriptModale s({[](QDialog& d) {
            // The new foundation is named from the next number in the list, here "Fondazione 2".
            EXPECT_EQ(static_cast<TfrmGeometriaSup&>(d).QzEdit7->text(), "Fondazione 2");
            return Accetta(d);
        }});
        w.btAggiungiClick();
    }
    ASSERT_EQ(p.fondazioni.size(), 2u);
    EXPECT_EQ(p.datiProgetto.nFondazioni, 2);
    EXPECT_EQ(p.datiProgetto.analisiEseguita, 0);
    // Two conditions give two loads. The second refers to condition 1 and starts at N 0.
    ASSERT_EQ(p.fondazioni[1].carichi.Count(), 2);
    EXPECT_EQ(p.fondazioni[1].carichi[1].condizione, 1);
    EXPECT_EQ(p.fondazioni[1].carichi[1].N, 0.0);
    EXPECT_EQ(Sent(), std::vector<int>{31});
    EXPECT_EQ(w.QzGrid1->DataRowCount(), 2);
    EXPECT_EQ(Cella(w.QzGrid1, 2, 2).toString(), "Fondazione 2");

    // Modifica without a change keeps the elements and sends nothing.
    p.fondazioni[0].elementi.resize(3);
    // Three elements are given to the first foundation so that the test can see which edits keep
    // them.
    w.QzGrid1->SetCurrentDataRow(1);
    {
        ScriptModale s({[](QDialog& d) { return Accetta(d); }});
        // Accetta without a change keeps the elements and sends nothing.
        w.btModificaClick();
    }
    EXPECT_EQ(p.fondazioni[0].elementi.size(), 3u);
    EXPECT_EQ(Sent().size(), 1u);
    // A change drops the elements.
    {
        ScriptModale s({[](QDialog& d) {
            Retype(static_cast<TfrmGeometriaSup&>(d).QzEdit5, "4");
            return Accetta(d);
        }});
        // Moving the foundation to x 4 drops its elements and sends a second notice.
        w.btModificaClick();
    }
    EXPECT_EQ(p.fondazioni[0].posizione.x, 4.0);
    EXPECT_TRUE(p.fondazioni[0].elementi.empty());
    EXPECT_EQ(Sent().size(), 2u);
    // Annulla puts the foundation back.
    const auto primaModifica = Bytes();
    {
        ScriptModale s({[](QDialog& d) {
            static_cast<TfrmGeometriaSup&>(d).RadioG1->Button(0)->click();
            return Annulla(d);
        }});
        // The shape change is undone by Annulla, so the bytes are unchanged.
        w.btModificaClick();
    }
    EXPECT_EQ(Bytes(), primaModifica);
    Render(&w, "zorq_elencogeometriasup.png");

    // Deleting: the selection follows its foundation, the deleted one leaves none.
    p.fondazioni.push_back(p.fondazioni[0]);
    // The count is kept equal to the vector, and Aggiorna reloads the grid with the third row.
    p.datiProgetto.nFondazioni = 3;
    w.Aggiorna();
    // The selection is index 2. Deleting row 2 (index 1) shifts it to 1, and deleting row 2 again
    // removes the selected one itself, leaving -1.
    p.fondazioneSelezionata = 2;
    w.QzGrid1->SetCurrentDataRow(2);
    w.btEliminaClick();
    EXPECT_EQ(p.fondazioni.size(), 2u);
    EXPECT_EQ(p.fondazioneSelezionata, 1);
    w.QzGrid1->SetCurrentDataRow(2);
    w.btEliminaClick();
    EXPECT_EQ(p.fondazioneSelezionata, -1);
    EXPECT_EQ(p.datiProgetto.nFondazioni, 1);
    const size_t inviati = Sent().size();
    // The only foundation left cannot be deleted, and no notice follows the attempt.
    w.btEliminaClick();  // the last one stays
    EXPECT_EQ(p.fondazioni.size(), 1u);
    EXPECT_EQ(Sent().size(), inviati);
}

TEST_F(GeometryTest, NewFoundationReachesTheOpenConditionList) {
    Condizioni(1);
    auto* condizioni = new TfrmElencoCondizioniSup(nullptr, p);
    // A condition list registered as open gets a second row when a foundation is added from the
    // foundation list.
    RegistraFinestra(Finestra::ElencoCondizioniSup, condizioni);
    TfrmElencoGeometriaSup w(nullptr, p);
    ScriptModale s({[](QDialog& d) { return Accetta(d); }});
    w.btAggiungiClick();
    EXPECT_EQ(condizioni->QzGrid1->DataRowCount(), 2);
    // The window was made with new and no parent, so the test deletes it itself.
    delete condizioni;
}

TEST_F(GeometryTest, EmbankmentCommand) {
    NuovoProgetto(2);
    p.rilevato.elementi.resize(4);
    // The self-weight from before, to compare with after a change of base.
    const double peso = p.rilevato.carichi[0].N;
    const auto prima = Bytes();
    {
        ScriptModale s({[](QDialog& d) {
            auto& r = static_cast<TfrmGeomRilevato&>(d);
            Retype(r.QzEdit1, "20");
            r.RadioG11->Button(1)->click();
            return Annulla(d);
        }});
        // Annulla after changing the base leaves the project's bytes as they were, and the result
        // is not ok.
        EsitoDialogo e = ComandoGeometriaRilevato(nullptr, p);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(s.titoli, std::vector<QString>{"Geometria rilevato"});
    }
    EXPECT_EQ(Bytes(), prima);
    // Unchanged: nothing.
    {
        ScriptModale s({[&](QDialog& d) {
            auto& r = static_cast<TfrmGeomRilevato&>(d);
            // QzEdit7 stays off until RadioG11 option 1 is chosen. The soil combo lists one item
            // per soil in the project.
            EXPECT_FALSE(r.QzEdit7->isEnabled());
            EXPECT_EQ(r.QzCombo1->count(), p.terreni.Count());
            return Accetta(d);
        }});
        ComandoGeometriaRilevato(nullptr, p);
    }
    EXPECT_TRUE(main.messages.empty());
    // A new name alone: the project is modified, the elements stay.
    {
        ScriptModale s({[](QDialog& d) {
            Retype(static_cast<TfrmGeomRilevato&>(d).QzEdit6, "Argine");
            return Accetta(d);
        }});
        ComandoGeometriaRilevato(nullptr, p);
    }
    // A new name alone sends 2 and keeps the four elements.
    EXPECT_EQ(Sent(), std::vector<int>{2});
    EXPECT_EQ(p.rilevato.elementi.size(), 4u);
    // A new base: the self weight follows, the elements go, 31.
    {
        ScriptModale s({[](QDialog& d) {
            auto& r = static_cast<TfrmGeomRilevato&>(d);
            Retype(r.QzEdit1, "20");
            r.RadioG11->Button(1)->click();
            EXPECT_TRUE(r.QzEdit7->isEnabled());
            Render(&d, "zorq_geomrilevato.png");
            return Accetta(d);
        }});
        ComandoGeometriaRilevato(nullptr, p);
    }
    EXPECT_EQ(Sent(), (std::vector<int>{2, 31}));
    EXPECT_TRUE(p.rilevato.elementi.empty());
    // A wider base sends 31, drops the elements and raises the self-weight.
    EXPECT_GT(p.rilevato.carichi[0].N, peso);
}

// "Accetta" on a section that cannot exist, or with no soil for the
// embankment to weigh, keeps the dialog open with the reason; after
// "Annulla" the project is as before.
TEST_F(GeometryTest, EmbankmentThatCannotExistIsRefused) {
    struct Caso {
        const char *sinistra, *destra;
        bool senzaTerreni;
        const char* messaggio;
    } casi[] = {
        {"6", "6", false,
         "Geometria rilevato errata!\nLa somma delle basi dei lati inclinati (6.00 m + 6.00 m = 12.00 m) supera la "
         "base totale (10.00 m)."},
        {"9", "1.5", false,
         "Geometria rilevato errata!\nLa somma delle basi dei lati inclinati (9.00 m + 1.50 m = 10.50 m) supera la "
         "base totale (10.00 m)."},
        {"2", "2", true, "Terreno del rilevato non definito!\nInserire almeno un terreno nella finestra <Descrizione "
                         "terreni>."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        NuovoProgetto(MODO_RILEVATO);
        // The third case has no soils, so the embankment has nothing to weigh.
        if (c.senzaTerreni) p.terreni.Clear();
        const auto prima = Bytes();
        messages.asked.clear();
        bool trattenuto = false;
        {
            ScriptModale s({[&](QDialog& d) {
                auto& r = static_cast<TfrmGeomRilevato&>(d);
                Retype(r.QzEdit3, c.sinistra);
                Retype(r.QzEdit4, c.destra);
                // Accetta is clicked directly, so the test can see the dialog held with a Rejected
                // result before Annulla closes it.
                r.btAccetta->click();
                trattenuto = r.Trattenuto();
                EXPECT_EQ(r.result(), QDialog::Rejected);
                return Annulla(d);
            }});
            EXPECT_FALSE(ComandoGeometriaRilevato(nullptr, p).ok);
        }
        EXPECT_TRUE(trattenuto);
        ASSERT_EQ(messages.asked.size(), 1u);
        EXPECT_EQ(messages.asked[0].text, c.messaggio);
        EXPECT_EQ(Bytes(), prima);
        EXPECT_TRUE(main.messages.empty());
    }
    // Bases that fill the base exactly make a triangle: accepted, and the
    // self-weight is the unit weight times its area.
    NuovoProgetto(MODO_RILEVATO);
    {
        ScriptModale s({[](QDialog& d) {
            auto& r = static_cast<TfrmGeomRilevato&>(d);
            Retype(r.QzEdit3, "4");
            // Bases of 4 and 6 add up to the total base of 10 exactly. This makes a triangle,
            // which is accepted.
            Retype(r.QzEdit4, "6");
            return Accetta(d);
        }});
        EXPECT_TRUE(ComandoGeometriaRilevato(nullptr, p).ok);
    }
    EXPECT_EQ(Sent(), std::vector<int>{31});
    // The default soil gives 1800 × 10 / 2 × 3 = 27000, the self-weight expected.
    EXPECT_DOUBLE_EQ(p.rilevato.carichi[0].N, 1800 * 10.0 / 2 * 3);  // the default soil
}

TEST_F(GeometryTest, PileTaperedAndGenericSection) {
    NuovoProgetto(1);
    ASSERT_EQ(p.opzTipoPalo.geometria, 1);
    TempDir dir("palo");
    // Tapered with equal diameters is refused; 80/60 is accepted.
    {
        ScriptModale s({[&](QDialog& d) {
            auto& g = static_cast<TfrmGeometriaPalo&>(d);
            // QzEdit5 opens only with the tapered check. The check then turns off QzEdit1 and
            // RadioG4's option 1.
            EXPECT_FALSE(g.QzEdit5->isEnabled());
            g.QzCheck2->click();
            EXPECT_TRUE(g.QzEdit5->isEnabled());
            EXPECT_FALSE(g.QzEdit1->isEnabled());
            EXPECT_FALSE(g.RadioG4->Button(1)->isEnabled());
            Retype(g.QzEdit5, "60");
            Retype(g.QzEdit6, "60");
            g.show();
            // Equal top and tip diameters (60/60) are refused with "Geometria palo rastremato
            // errata!". Top 80 over tip 60 then passes.
            g.btAccetta->click();
            EXPECT_TRUE(g.Trattenuto());
            EXPECT_TRUE(messages.Saw("Geometria palo rastremato errata!"));
            Retype(g.QzEdit5, "80");
            // Label9's double click names the pile from its sizes: "Palo rastr. Bs=80 Bi=60
            // L=12.00".
            DoppioClick(g.Label9);
            Render(&d, "zorq_geometriapalo.png");
            return Accetta(d);
        }});
        EsitoDialogo e = ComandoGeometriaPalo(nullptr, p, dir.Path().string());
        EXPECT_TRUE(e.inviato);
        EXPECT_EQ(s.titoli, std::vector<QString>{"Caratteristiche fondazioni profonde"});
    }
    EXPECT_EQ(p.palo.rastremato, 1);
    EXPECT_EQ(p.palo.diametroTesta, 80.0);
    EXPECT_EQ(p.palo.nome.Str(), "Palo rastr. Bs=80 Bi=60 L=12.00");
    EXPECT_EQ(Sent(), std::vector<int>{31});

    // A generic section: the existing flag goes, the material becomes steel.
    p.palo.rastremato = 0;
    // The existing flag and concrete are set so the test can see the generic section clear the
    // flag and switch the material.
    p.palo.esistente = 1;
    p.datiProgetto.tipoMaterialePalo = 0;
    {
        ScriptModale s({[](QDialog& d) {
            auto& g = static_cast<TfrmGeometriaPalo&>(d);
            EXPECT_FALSE(g.QzEdit10->isEnabled());
            // The generic section opens QzEdit10 and Button3, the profile import, and closes the
            // tapered check.
            g.RadioG4->Button(1)->click();
            EXPECT_TRUE(g.QzEdit10->isEnabled());
            EXPECT_TRUE(g.Button3->isEnabled());
            EXPECT_FALSE(g.QzCheck2->isEnabled());
            return Accetta(d);
        }});
        ComandoGeometriaPalo(nullptr, p, dir.Path().string());
    }
    // Accetta stores geometry 2 and steel (material 1) and gives both materials a modulus of
    // 2100000.
    EXPECT_EQ(p.opzTipoPalo.geometria, 2);
    EXPECT_EQ(p.palo.esistente, 0);
    EXPECT_EQ(p.datiProgetto.tipoMaterialePalo, 1);
    EXPECT_EQ(p.materiali[0].moduloElastico, 2100000.0);
    EXPECT_EQ(p.materiali[1].moduloElastico, 2100000.0);
    // And back to reinforced concrete: the concrete modulus again.
    {
        ScriptModale s({[](QDialog& d) {
            static_cast<TfrmGeometriaPalo&>(d).RadioG4->Button(0)->click();
            return Accetta(d);
        }});
        ComandoGeometriaPalo(nullptr, p, dir.Path().string());
    }
    EXPECT_EQ(p.datiProgetto.tipoMaterialePalo, 0);
    // Going back to reinforced concrete brings a concrete modulus, below 1000000.
    EXPECT_LT(p.materiali[0].moduloElastico, 1000000.0);
}

TEST_F(GeometryTest, PileUltimateMomentAndProfileImport) {
    NuovoProgetto(1);
    p.opzTipoPalo.geometria = 2;
    TempDir dir("profilo");
    TIPOMETALLO& acciaio = p.acciai.tabelle[1][static_cast<size_t>(p.materiali[0].tipoAcciaio)];
    // Sets the steel's strength to 2350 for the Mu check below.
    acciaio.resistenza2 = 2350;
    {
        TfrmGeometriaPalo d(nullptr, p, dir.Path().string());
        Retype(d.QzEdit12, "500");
        // Button4 computes Mu as strength × modulus / 100: 2350 × 500 / 100 = 11750.
        d.Button4->click();
        EXPECT_DOUBLE_EQ(p.palo.momentoUltimo, 11750);
        EXPECT_EQ(d.QzEdit13->text(), "11750.00");
        // An existing pile with no confidence factor: the range message, Mu kept.
        p.palo.esistente = 1;
        p.coeffStatici.fattoreConfidenza = 0;
        // For an existing pile a confidence factor of 0 gives "Valore fuori dai limiti ammessi",
        // and Mu keeps 11750.
        d.Button4->click();
        EXPECT_DOUBLE_EQ(p.palo.momentoUltimo, 11750);
        EXPECT_TRUE(messages.Saw("Valore fuori dai limiti ammessi"));
        // With FC the mean stress of the row.
        p.coeffStatici.fattoreConfidenza = 1.25;
        BinaryWriter w;
        w.WriteDouble(2500);
        const auto b = w.Take();
        // Writes 2500 into the start of the steel row's riservato bytes, the mean stress used for
        // an existing pile.
        std::copy(b.begin(), b.end(), acciaio.riservato.begin());
        d.Button4->click();
        // With FC 1.25 the stress is 2500 / 1.25 = 2000, so Mu = 2000 × 500 / 100 = 10000.
        EXPECT_DOUBLE_EQ(p.palo.momentoUltimo, 2000 * 500 / 100.0);
    }

    // The profile: missing file, short file, a good one; Annulla undoes it.
    p.palo.esistente = 0;
    const auto prima = Bytes();
    // Runs the import inside the dialog and then Annulla, so the result is never ok and the
    // project must stay as it was.
    auto importa = [&](int risultato) {
        ScriptModale s({[](QDialog& d) {
            static_cast<TfrmGeometriaPalo&>(d).Button3->click();
            return Annulla(d);
        }});
        EsitoDialogo e = ComandoGeometriaPalo(nullptr, p, dir.Path().string());
        EXPECT_FALSE(e.ok);
        (void)risultato;
    };
    // With no profile file in the folder, the import reports "Non è stato importato il
    // profilato.".
    importa(0);
    EXPECT_TRUE(messages.Saw("Non è stato importato il profilato."));
    {
        std::ofstream f(dir / cProfilato::NomeFile, std::ios::binary);
        // A file of plain text too short for a profile: it gives one message and changes nothing.
        f << "HEB 200";
    }
    messages.asked.clear();
    {
        TfrmGeometriaPalo d(nullptr, p, dir.Path().string());
        d.Button3Click();
    }
    EXPECT_EQ(Bytes(), prima);
    EXPECT_EQ(messages.asked.size(), 1u);
    // A well-formed profile file written with cProfilato::Write, so the import can read it.
    cProfilato prof;
    prof.nome.Set("HEB 200");
    prof.valori[cProfilato::AREA] = 78.1;
    prof.valori[cProfilato::INERZIA_1] = 5696;
    prof.valori[cProfilato::INERZIA_2] = 2003;
    prof.valori[cProfilato::MODULO_1] = 570;
    prof.valori[cProfilato::MODULO_2] = 200;
    {
        BinaryWriter w;
        prof.Write(w);
        const auto b = w.Take();
        std::ofstream f(dir / cProfilato::NomeFile, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    // The good file is reported as "Importato profilato HEB 200", but Annulla still leaves the
    // bytes as before.
    importa(1);
    EXPECT_TRUE(messages.Saw("Importato profilato HEB 200"));
    EXPECT_EQ(Bytes(), prima);
    {
        ScriptModale s({[](QDialog& d) {
            static_cast<TfrmGeometriaPalo&>(d).Button3->click();
            return Accetta(d);
        }});
        ComandoGeometriaPalo(nullptr, p, dir.Path().string());
    }
    // Accetta copies the profile's area, its INERZIA_1 and its MODULO_1 into the pile, and the
    // last notice is 31.
    EXPECT_DOUBLE_EQ(p.palo.area, 78.1);
    EXPECT_DOUBLE_EQ(p.palo.inerzia, 5696);
    EXPECT_DOUBLE_EQ(p.palo.moduloResistenza, 570);
    EXPECT_EQ(Sent().back(), 31);
}

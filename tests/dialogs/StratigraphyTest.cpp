#include <QPushButton>

#include "DialogTestSupport.h"
#include "controls/QzCheck.h"
#include "dialogs/SoilDialogs.h"
#include "dialogs/Stratigraphy.h"

using namespace dlgtest;

namespace {
class StratigraphyTest : public DialogTest {
protected:
    // Layers with the given bottoms (the same at the three columns) and
    // `soils` soils; the layers take the soils in turn.
    void Strati(std::vector<double> fondi, int soils) {
        p.strati.Clear();
        p.puntiStrati.Clear();
        p.pressioniLimite.Clear();
        while (p.terreni.Count() < soils) p.terreni.Add(NuovoTerreno(p.terreni, p.terrenoDefault));
        for (size_t i = 0; i < fondi.size(); ++i) {
            STRATO s;
            s.terreno = static_cast<int32_t>(i) % soils;
            p.strati.Add(s);
            p.puntiStrati.AddXY(1e10, 1e10);
            if (p.datiProgetto.modoFondazione == MODO_PALO) p.pressioniLimite.Add(cPressioneLimitePalo{});
        }
        for (cColonnaStrati& c : p.colonne) c.quote = fondi;
        AggiornaPianiStrati(p);
    }
    std::vector<double> Quote(int c = 0) const { return p.colonne[static_cast<size_t>(c)].quote; }
    void ExpectListsInStep() {
        const int n = p.strati.Count();
        for (const cColonnaStrati& c : p.colonne) EXPECT_EQ(static_cast<int>(c.quote.size()), n);
        EXPECT_EQ(p.puntiStrati.Count(), n);
        if (p.datiProgetto.modoFondazione == MODO_PALO) {
            EXPECT_EQ(p.pressioniLimite.Count(), n);
        }
    }
};
} // namespace

TEST_F(StratigraphyTest, AddInsertDeleteKeepEveryListInStep) {
    Strati({-1, -3, -4}, 2);
    TfrmStratigrafia w(nullptr, p);
    w.btaggiungiClick();
    ASSERT_EQ(p.strati.Count(), 4);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Quote(c).back(), -6.0);
    EXPECT_EQ(p.strati[3].terreno, 1);  // 3 modulo 2
    EXPECT_EQ(p.strati[3].sbulbatura, 1.0);
    EXPECT_EQ(p.strati[3].adesione, 1.0);
    EXPECT_EQ(Sent(), std::vector<int>{7});
    EXPECT_EQ(w.QzGrid1->DataRowCount(), 4);
    ExpectListsInStep();

    struct Caso {
        int riga;
        std::vector<double> dopo;
    } casi[] = {{1, {-1.5, -3, -5}}, {2, {-3, -4, -5}}};
    for (const Caso& c : casi) {
        Strati({-3, -5}, 2);
        p.strati[0].kc = 0.7;
        p.strati[0].nspt = 22;
        TfrmStratigrafia s(nullptr, p);
        s.QzGrid1->SetCurrentDataRow(c.riga);
        s.btinserisciClick();
        EXPECT_EQ(Quote(2), c.dopo) << c.riga;
        EXPECT_EQ(Sent().back(), 31);
        ExpectListsInStep();
        if (c.riga == 1) {  // a copy of the layer below, with its own defaults
            EXPECT_EQ(p.strati[0].nspt, 22);
            EXPECT_EQ(p.strati[0].kc, 0.0);
            EXPECT_EQ(p.strati[1].kc, 0.7);
        }
    }

    // Pile mode: deleting the middle layer of three keeps every list at two.
    NuovoProgetto(1);
    Strati({-2, -4, -6}, 2);
    p.puntiStrati[2] = cPointR(5, 5);
    TfrmStratigrafia s(nullptr, p);
    EXPECT_TRUE(s.btelimina->isEnabled());
    s.QzGrid1->SetCurrentDataRow(2);
    s.bteliminaClick();
    EXPECT_EQ(Quote(1), (std::vector<double>{-2, -6}));
    ExpectListsInStep();
    EXPECT_EQ(p.puntiStrati[1].x, 5.0);
    EXPECT_EQ(Sent().back(), 31);
    s.QzGrid1->SetCurrentDataRow(1);
    s.bteliminaClick();
    const size_t sent = Sent().size();
    s.bteliminaClick();  // the last layer stays
    EXPECT_EQ(p.strati.Count(), 1);
    EXPECT_EQ(Sent().size(), sent);
    s.btinserisciClick();
    EXPECT_EQ(p.pressioniLimite.Count(), 2);
    ExpectListsInStep();
}

TEST_F(StratigraphyTest, NoLayerWithoutASoilAndAnEmptyStratigraphy) {
    p.terreni.Clear();
    p.strati.Clear();
    p.puntiStrati.Clear();
    FreeQuoteColonne(p.colonne);
    TfrmStratigrafia w(nullptr, p);
    EXPECT_EQ(w.StratoCorrente(), -1);
    EXPECT_TRUE(w.PanelColor1->Testo().isEmpty());
    EXPECT_FALSE(w.btelimina->isEnabled());
    w.btaggiungiClick();
    w.btinserisciClick();
    EXPECT_EQ(p.strati.Count(), 0);
    EXPECT_EQ(messages.asked.size(), 2u);
    EXPECT_TRUE(main.messages.empty());
    w.ModificaTerrenoStrato();  // nothing to open
    w.DettagliStrato();
    p.terreni.Add(p.terrenoDefault);
    w.btinserisciClick();  // on an empty stratigraphy: as Aggiungi
    ASSERT_EQ(p.strati.Count(), 1);
    EXPECT_EQ(Quote(), std::vector<double>{-2.0});
    EXPECT_EQ(p.strati[0].terreno, 0);
    EXPECT_EQ(Sent(), std::vector<int>{7});
    EXPECT_TRUE(w.btelimina->isEnabled());
}

TEST_F(StratigraphyTest, CellEditsAreCheckedAndReported) {
    Strati({-1, -3, -4}, 2);
    TfrmStratigrafia w(nullptr, p);
    w.resize(900, 400);
    w.show();
    QApplication::processEvents();
    // Z2 of layer 2 above layer 1, or below layer 3: put back with the rule
    // it broke, nothing sent.
    for (const char* fuori : {"-0.5", "-4.5"}) {
        EditCell(w.QzGrid1, 3, 2, fuori);
        EXPECT_EQ(Quote(1)[1], -3.0) << fuori;
    }
    EXPECT_TRUE(main.messages.empty());
    ASSERT_EQ(messages.asked.size(), 2u);
    EXPECT_EQ(messages.asked[0].text, MsgQuotaStrato);
    messages.asked.clear();
    // Equal to the layer above: accepted, 31.
    EditCell(w.QzGrid1, 3, 2, "-1");
    EXPECT_EQ(Quote(1)[1], -1.0);
    EXPECT_EQ(Sent(), std::vector<int>{31});
    // The same value again: nothing.
    EditCell(w.QzGrid1, 3, 2, "-1");
    EXPECT_EQ(Sent().size(), 1u);
    // The soil of a layer from its list.
    PickCell(w.QzGrid1, 5, 3, 1);
    EXPECT_EQ(p.strati[2].terreno, 1);
    EXPECT_EQ(Sent(), (std::vector<int>{31, 31}));
    // The soil panel follows the current row.
    Key(w.QzGrid1, Qt::Key_Up);
    EXPECT_EQ(w.QzGrid1->CurrentDataRow(), 2);
    EXPECT_TRUE(w.PanelColor1->Testo().startsWith("Terreno 2\n"));
    Key(w.QzGrid1, Qt::Key_Up);
    EXPECT_TRUE(w.PanelColor1->Testo().startsWith("Terreno\n"));
    Render(&w, "zorq_stratigrafia.png");
}

TEST_F(StratigraphyTest, RefusedColumnPositionsAreUndone) {
    Strati({-2}, 1);
    p.colonne[0].x = 0;
    p.colonne[0].y = 0;
    p.colonne[1].x = 10;
    p.colonne[1].y = 0;
    p.colonne[2].x = 0;
    p.colonne[2].y = 10;
    EXPECT_FALSE(VerticaliAllineate(p.colonne));
    TfrmStratigrafia w(nullptr, p);
    auto sposta = [&](const QString& x, const QString& y) {
        Retype(w.QzEdit[4], x);
        Retype(w.QzEdit[5], y);
    };
    // (5, 0.004): on the line through columns 1 and 2 within 1 cm.
    Retype(w.QzEdit[4], "5");  // (5, 10) is fine
    EXPECT_TRUE(messages.asked.empty());
    Retype(w.QzEdit[5], "0.004");
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "Punti allineati");
    EXPECT_EQ(p.colonne[2].y, 10.0);
    EXPECT_EQ(w.QzEdit[5]->text(), "10.00");
    // Onto column 2: both messages, the position kept on entering put back.
    sposta("10", "0");
    EXPECT_EQ(messages.asked.size(), 3u);
    EXPECT_EQ(messages.asked[2].text, "Punti allineati");
    EXPECT_EQ(messages.asked[1].text, "Punti coincidenti");
    EXPECT_EQ(p.colonne[2].x, 10.0);  // x accepted before, y refused
    EXPECT_EQ(p.colonne[2].y, 10.0);
    EXPECT_TRUE(ColonnaCoincidente(p.colonne, 2) == false);
    // The planes follow the columns.
    EXPECT_NEAR(p.strati[0].piano.QuotaZ(3, 3), -2.0, 1e-9);
}

TEST_F(StratigraphyTest, DetailsAndSoilOfALayerUnderTheModalProtocol) {
    NuovoProgetto(1);
    Strati({-2, -4}, 2);
    TfrmStratigrafia w(nullptr, p);
    w.QzGrid1->SetCurrentDataRow(2);
    const auto before = Bytes();
    {
        ScriptModale s({[](QDialog& d) {
            auto& f = static_cast<TfrmDettagliStrato&>(d);
            Retype(f.edSpinta, "1.5");
            Retype(f.edNspt, "40");
            TypeOnly(f.edTauLimite, "2");
            return Annulla(d);
        }});
        w.DettagliStrato();
        EXPECT_EQ(s.titoli, std::vector<QString>{"Dettagli strato"});
    }
    EXPECT_EQ(Bytes(), before);
    {
        ScriptModale s({Accetta});
        w.DettagliStrato();
    }
    EXPECT_TRUE(main.messages.empty());
    {
        ScriptModale s({[](QDialog& d) {
            TypeOnly(static_cast<TfrmDettagliStrato&>(d).edNspt, "40");
            return Accetta(d);
        }});
        w.DettagliStrato();
    }
    EXPECT_EQ(p.strati[1].nspt, 40);
    EXPECT_EQ(Sent(), std::vector<int>{31});

    // The soil of the current layer (soil 1): the pile soil dialog.
    const auto before2 = Bytes();
    {
        ScriptModale s({[](QDialog& d) {
            EXPECT_NE(dynamic_cast<TfrmDefTerrenoPalo*>(&d), nullptr);
            Retype(static_cast<TfrmDefTerrenoPalo&>(d).edGamma, "1700");
            return Annulla(d);
        }});
        w.ModificaTerrenoStrato();
    }
    EXPECT_EQ(Bytes(), before2);
    {
        ScriptModale s({[](QDialog& d) {
            Retype(static_cast<TfrmDefTerrenoPalo&>(d).edGamma, "1700");
            return Accetta(d);
        }});
        w.ModificaTerrenoStrato();
    }
    EXPECT_EQ(p.terreni[1].peso, 1700.0);
    EXPECT_EQ(Sent(), (std::vector<int>{31, 31}));
    EXPECT_TRUE(w.PanelColor1->Testo().contains("1700"));
}

TEST_F(StratigraphyTest, WaterTableCommand) {
    p.datiProgetto.falda = 1;
    p.falda.profondita = 2.0;
    AggiornaPianiStrati(p);
    const auto before = Bytes();
    // Cleared flag and a new depth, then Annulla: flag, depth and plane back.
    {
        ScriptModale s({[](QDialog& d) {
            auto& f = static_cast<TfrmFalda&>(d);
            EXPECT_TRUE(f.edQuota->isEnabled());
            Retype(f.edQuota, "3.5");
            f.chkFalda->click();
            EXPECT_FALSE(f.edQuota->isEnabled());
            return Annulla(d);
        }});
        EXPECT_FALSE(ComandoFalda(nullptr, p).ok);
    }
    EXPECT_EQ(p.datiProgetto.falda, 1);
    EXPECT_EQ(Bytes(), before);
    // Esc does not answer in this dialog; Accetta unchanged sends nothing.
    {
        ScriptModale s({[](QDialog& d) {
            Key(&d, Qt::Key_Escape);
            EXPECT_FALSE(static_cast<TfrmFalda&>(d).btAccetta->isDefault());
            return Accetta(d);
        }});
        EXPECT_TRUE(ComandoFalda(nullptr, p).ok);
    }
    EXPECT_TRUE(main.messages.empty());
    // A new depth accepted: 31, the plane at the new depth.
    {
        ScriptModale s({[](QDialog& d) {
            TypeOnly(static_cast<TfrmFalda&>(d).edQuota, "3.5");
            return Accetta(d);
        }});
        EXPECT_TRUE(ComandoFalda(nullptr, p).inviato);
    }
    EXPECT_EQ(p.falda.profondita, 3.5);
    EXPECT_NEAR(p.falda.piano.QuotaZ(1, 1), -3.5, 1e-9);
    EXPECT_EQ(Sent(), std::vector<int>{31});
    // Only the flag: 31 too.
    {
        ScriptModale s({[](QDialog& d) {
            static_cast<TfrmFalda&>(d).chkFalda->click();
            return Accetta(d);
        }});
        ComandoFalda(nullptr, p);
    }
    EXPECT_EQ(p.datiProgetto.falda, 0);
    EXPECT_EQ(Sent(), (std::vector<int>{31, 31}));
    TfrmFalda f(nullptr, p);
    Render(&f, "zorq_falda.png");
    STRATO st;
    TfrmDettagliStrato ds(nullptr, &st);
    Render(&ds, "zorq_dettaglistrato.png");
}

// A project just made new, in each foundation mode, with or without the
// soils and strata kept: "Falda" accepted without a change sends nothing and
// leaves the project unmodified; a change still sends 31.
TEST_F(StratigraphyTest, NewProjectsWaterTableAcceptedUnchangedSendsNothing) {
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) {
        for (int stratigrafia : {1, 0}) {
            SCOPED_TRACE(std::to_string(modo) + (stratigrafia ? " new soils" : " soils kept"));
            p.falda.piano = cPiano();  // as at start: never computed
            if (!stratigrafia) {
                // The kept water table at another depth, its plane left behind.
                p.datiProgetto.falda = 1;
                p.falda.profondita = 2.75;
            }
            ClearProgetto(p, stratigrafia);
            ResetProgetto(p, modo, stratigrafia);
            main.messages.clear();
            const auto before = Bytes();
            {
                ScriptModale s({[](QDialog& d) { return Accetta(d); }});
                const EsitoDialogo e = ComandoFalda(nullptr, p);
                EXPECT_TRUE(e.ok);
                EXPECT_FALSE(e.inviato);
            }
            EXPECT_TRUE(main.messages.empty());
            EXPECT_EQ(p.datiModificati, 0);
            EXPECT_EQ(Bytes(), before);
            {
                ScriptModale s({[](QDialog& d) {
                    auto& f = static_cast<TfrmFalda&>(d);
                    if (!f.chkFalda->isChecked()) f.chkFalda->click();
                    Retype(f.edQuota, "3.5");
                    return Accetta(d);
                }});
                EXPECT_TRUE(ComandoFalda(nullptr, p).inviato);
            }
            EXPECT_EQ(Sent(), std::vector<int>{31});
            EXPECT_NEAR(p.falda.piano.QuotaZ(1, 1), -3.5, 1e-9);
        }
    }
}

TEST_F(StratigraphyTest, ALayerNamingNoSoilShowsNothingAndOpensNothing) {
    Strati({-2, -4}, 1);
    p.strati[1].terreno = 9;  // from a damaged file
    TfrmStratigrafia w(nullptr, p);
    w.QzGrid1->SetCurrentDataRow(2);
    w.Ricarica();
    EXPECT_TRUE(w.PanelColor1->Testo().isEmpty());
    ScriptModale s({Accetta});
    w.ModificaTerrenoStrato();
    EXPECT_EQ(s.aperture, 0);
    Render(&w, "zorq_stratigrafia_vuota.png");
}

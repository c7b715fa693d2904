// "Formato relazione": the style descriptions, the changes that reach the
// next report and the ones "Annulla" takes back.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ReportDialogSupport.h"
#include "controls/Commands.h"
#include "controls/RadioG.h"
#include "report/GeneratoreRelazione.h"
#include "reportui/ComandiRelazione.h"

using namespace reltest;
using dlgtest::ScriptModale;

namespace {

// The frame of a report started now with the current styles.
std::string ProssimaRelazione(const TempDir& dir) {
    // Writes an empty report with the styles in `OpzFormato` at this moment, so each call shows
    // what the dialog left saved.
    const std::string path = dir / "stili.rtf";
    bool ok = false;
    {
        GeneratoreRelazione rel(ok, path, "ZORQ", false);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(rel.Finish());
    }
    return ReadFileText(path);
}

// The entry of the colour table with number n (0 = automatic).
std::string Colore(const std::string& rtf, int n) {
    size_t at = rtf.find("{\\colortbl;");
    EXPECT_NE(at, std::string::npos);
    // The 11 characters are "{\colortbl;", whose ';' closes entry 0. The loop then passes n − 1
    // further ';'. For n = 41 it skips 40 entries.
    at += 11;
    for (int i = 1; i < n; ++i) at = rtf.find(';', at) + 1;
    return rtf.substr(at, rtf.find(';', at) - at);
}

}  // namespace

TEST_F(RelazioneDialogTest, FirstOpeningShowsTheDefaultStyles) {
    TfrmFRel d(nullptr);
    EXPECT_EQ(d.campione[0]->text(), "Tahoma - Grassetto - 10");
    EXPECT_EQ(d.campione[1]->text(), "Tahoma - Normale - Sottolineato - 10");
    EXPECT_EQ(d.campione[2]->text(), "Tahoma - Corsivo - 10");
    // Each sample reads face, weight (with italic), decorations and size, joined by " - ".
    EXPECT_EQ(d.campione[4]->text(), "Tahoma - Normale - 8");  // "Corpo del testo:"
    EXPECT_EQ(d.campione[6]->text(), "Tahoma - Corsivo - 6");  // "Unità di misura:"
    EXPECT_EQ(d.campione[8]->text(), "Tahoma - Normale - 6");  // failed checks

    LogFont f;
    f.SetFaceName("Arial");
    f.lfHeight = HeightFromPoints(12);
    f.lfWeight = 700;
    f.lfItalic = 1;
    f.lfStrikeOut = 1;
    // Weight 700 with italic set reads "Grassetto corsivo", and strike-out adds "Barrato".
    EXPECT_EQ(TfrmFRel::FontDescription(f), "Arial - Grassetto corsivo - Barrato - 12");
    Render(&d, "zorq_rel_formato_relazione.png");
}

TEST_F(RelazioneDialogTest, AccettaKeepsTheChangesForTheNextReportAnnullaTakesThemBack) {
    ScriptedDialogs dialoghi;
    {
        // "Centrato" for the title, a new font for the body, a border colour: Annulla.
        TfrmFRel d(nullptr);
        d.show();
        d.allineamento[0]->Button(2)->click();
        QzFont f;
        f.name = "Arial";
        f.SetSize(8);
        f.color = 0x0000FF;
        dialoghi.fonts.push_back(f);
        // The scripted font is applied to style 14 while the dialog is still open. The font dialog
        // starts from the current Tahoma.
        d.btFont[4]->click();
        EXPECT_EQ(d.campione[4]->text(), "Arial - Normale - 8");
        EXPECT_EQ(OpzFormato.stili[14].coloreTesto, 0x0000FFu);
        EXPECT_EQ(dialoghi.fontsShown.back().name, "Tahoma");
        dialoghi.colours.push_back(0x030201);
        // The colour dialog returns 0x030201 for the table border entry.
        d.colore[3]->Click();
        d.btAnnulla->click();
    }
    std::string rtf = ProssimaRelazione(dir);
    EXPECT_NE(rtf.find("{\\s2 \\f2\\cf2\\qj\\fs20\\b"), std::string::npos);
    EXPECT_EQ(rtf.find("Arial"), std::string::npos);
    // After Annulla, the title is justified again, no Arial remains and entry 41 keeps its default
    // grey.
    EXPECT_EQ(Colore(rtf, 41), "\\red200\\green200\\blue200");

    {
        // The same with Accetta, and a font dialog cancelled: that style stays.
        TfrmFRel d(nullptr);
        d.show();
        d.allineamento[0]->Button(2)->click();
        dialoghi.colours.push_back(0x030201);
        d.colore[3]->Click();
        EXPECT_EQ(d.colore[3]->Colore(), 0x030201u);
        const LogFont prima = OpzFormato.stili[0].logFont;
        // A font dialog with nothing scripted counts as cancelled and leaves the style untouched.
        d.btFont[0]->click();  // nothing scripted: cancelled
        EXPECT_EQ(OpzFormato.stili[0].logFont, prima);
        EXPECT_EQ(d.campione[0]->text(), "Tahoma - Grassetto - 10");
        d.btAccetta->click();
    }
    rtf = ProssimaRelazione(dir);
    EXPECT_NE(rtf.find("{\\s2 \\f2\\cf2\\qc\\fs20\\b"), std::string::npos);
    // The low byte is the red value, so 0x030201 is written as red 1, green 2, blue 3.
    EXPECT_EQ(Colore(rtf, 41), "\\red1\\green2\\blue3");  // the border colour of every table
    // One font dialog was shown in each block.
    EXPECT_EQ(dialoghi.fontAsks, 2);
}

TEST_F(RelazioneDialogTest, CommandsOfTheReportMenu) {
    Comandi().Svuota();
    RegistraComandiRelazione();
    EXPECT_TRUE(Comandi().Registrato("Genera relazione"));
    EXPECT_TRUE(Comandi().Registrato("Formato relazione"));

    Progetto& p = ProgettoCorrente();
    ClearProgetto(p, 1);
    ResetProgetto(p, MODO_PALO, 1);
    {
        std::vector<std::string> aperti;
        // Every modal dialog is recorded by its type and then cancelled.
        ScriptModale s({[&](QDialog& d) {
            aperti.push_back(dynamic_cast<TfrmFRel*>(&d)          ? "formato"
                             : dynamic_cast<TfrmGenRelPalo*>(&d) ? "palo"
                             : dynamic_cast<TfrmGenRelSup*>(&d)  ? "superficiale"
                                                                 : "altro");
            return dlgtest::Annulla(d);
        }});
        EXPECT_TRUE(EseguiComando("Formato relazione"));
        EXPECT_TRUE(EseguiComando("Genera relazione"));
        p.datiProgetto.modoFondazione = MODO_RILEVATO;
        // In this mode, the same command opens the surface report dialog instead of the pile one.
        EXPECT_TRUE(EseguiComando("Genera relazione"));
        EXPECT_EQ(aperti, (std::vector<std::string>{"formato", "palo", "superficiale"}));
        EXPECT_EQ(s.titoli[1], "Genera relazione di calcolo");
    }
    // Puts the project back in surface mode and empties the registry for what runs afterwards.
    ClearProgetto(p, 1);
    ResetProgetto(p, MODO_SUPERFICIALI, 1);
    Comandi().Svuota();
}

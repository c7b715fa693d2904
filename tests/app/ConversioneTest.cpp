// The unit conversion tool: its tables, the result format and slope rule,
// and the window driven as a user would.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <limits>

#include "app/AppTestSupport.h"
#include "app/ComandiMain.h"
#include "app/ConversionTables.h"
#include "app/GruppoOpzioni.h"
#include "app/TfrmConversione.h"
#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "controls/QzEdit.h"
#include "controls/WidgetInput.h"
#include "core/DisplayNumber.h"
#include "support/FakeSinks.h"

namespace {

// One conversion: a page, the from and to item indices, the input value and the expected result
// text.
struct CasoConversione {
    PaginaConversione pagina;
    int da, a;
    double valore;
    const char* atteso;
};

// Force items: g Kg t N kN MN lb dyn klb; pressures ... atm 13, lb/ft2 14,
// lb/in2 15, dyn/m2 17; lengths and areas mm cm m in ft; angles deg gon rad.
const CasoConversione kCasi[] = {
    {PC_FORZE, 2, 4, 2, "19.6133"},
    {PC_FORZE, 1, 3, 1, "9.80665"},
    {PC_FORZE, 3, 1, 1, "0.10197"},
    {PC_LUNGHEZZE, 4, 0, 2.5, "762"},
    {PC_LUNGHEZZE, 4, 3, 1, "12"},
    {PC_LUNGHEZZE, 3, 4, 1, "0.083333"},
    {PC_SUPERFICI, 4, 2, 3, "0.27870912"},
    {PC_PRESSIONI, 15, 14, 0.5, "72"},
    {PC_PRESSIONI, 13, 15, 1, "14.696"},
    {PC_PRESSIONI, 13, 5, 1, "101325"},
    {PC_PRESSIONI, 4, 5, 1, "10000"},
    {PC_PESI, 6, 12, 1, "3.685"},
    {PC_ANGOLI, 0, 2, 45, "0.78539814"},
    {PC_ANGOLI, 1, 0, 50, "45"},
};

// The decimal separator is global; resetting it on both sides keeps the comma switch of one test
// from reaching the others.
class Conversione : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator("."); }
    void TearDown() override { SetDecimalSeparator("."); }
};

}  // namespace

TEST_F(Conversione, TablesGiveTheToolsNumbers) {
    for (const CasoConversione& c : kCasi)
        EXPECT_EQ(TestoRisultato(Converti(c.pagina, c.da, c.a, c.valore)), c.atteso)
            << "page " << c.pagina << " " << c.da << "->" << c.a;
    // A tiny result in exponent form with four exponent digits.
    const std::string dyn = TestoRisultato(Converti(PC_PRESSIONI, 17, 15, 1));
    EXPECT_EQ(dyn.substr(0, 6), "1.4503");
    EXPECT_EQ(dyn.substr(dyn.size() - 6), "E-0009");
}

// For the long tables, each factor i to j must match the product of i to 0 and 0 to j within a
// 3e-4 relative error, and each diagonal factor must be exactly 1.
TEST_F(Conversione, LongTablesFollowTheProductRule) {
    for (PaginaConversione pagina : {PC_PRESSIONI, PC_PESI}) {
        const int n = DimensioneTabella(pagina);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(FattoreConversione(pagina, i, i), 1.0);
            for (int j = 0; j < n; ++j) {
                const double prodotto = FattoreConversione(pagina, i, 0) * FattoreConversione(pagina, 0, j);
                EXPECT_NEAR(FattoreConversione(pagina, i, j) / prodotto, 1.0, 3e-4)
                    << "page " << pagina << " [" << i << "][" << j << "]";
            }
        }
    }
    EXPECT_EQ(FattoreConversione(PC_FORZE, 9, 0), 0.0);  // outside the table
}

// Up to twelve significant digits. The switch to exponent form falls between 1e-5 and 1e-6 and
// above twelve integer digits, exponents take four digits, and NaN and infinities print as "--".
TEST_F(Conversione, GeneralFormatWithTwelveDigits) {
    const std::pair<double, const char*> casi[] = {
        {0, "0"},
        {1e20, "1E0020"},
        {123456789012.0, "123456789012"},
        {1234567890123.0, "1.23456789012E0012"},
        {0.00001, "0.00001"},
        {0.000001, "1E-0006"},
        {2.0 / 3.0, "0.666666666667"},
        {-2.5, "-2.5"},
        {std::numeric_limits<double>::quiet_NaN(), "--"},
        {std::numeric_limits<double>::infinity(), "--"},
        {-std::numeric_limits<double>::infinity(), "--"},
    };
    for (const auto& [v, atteso] : casi) EXPECT_EQ(TestoRisultato(v), atteso) << v;
    SetDecimalSeparator(",");
    EXPECT_EQ(TestoRisultato(19.6133), "19,6133");
}

// 45 degrees gives 99.9999953205, not 100, because the angle goes through the table factors. The
// 90 limit is compared in the page's own unit, so 90 gon reads "Verticale" and 95 gon
// "Impossibile".
TEST_F(Conversione, SlopeUsesTheTableFactorsAndTheNumberNinety) {
    EXPECT_EQ(TestoPendenza(30, 0), "57.7350248392");
    EXPECT_EQ(TestoPendenza(45, 0), "99.9999953205");
    EXPECT_EQ(TestoPendenza(50, 1), "99.9999973205");
    EXPECT_EQ(TestoPendenza(1.5, 2), "1410.14199472");
    EXPECT_EQ(TestoPendenza(90, 0), "Verticale");
    EXPECT_EQ(TestoPendenza(120, 0), "Impossibile");
    EXPECT_EQ(TestoPendenza(90, 1), "Verticale");
    EXPECT_EQ(TestoPendenza(95, 1), "Impossibile");
}

namespace {
// Everything is selected so the typed text replaces the old value, and focus leaves at the end so
// the window takes the new value.
void Retype(TQzEdit* e, const QString& text) {
    FocusIn(e);
    e->selectAll();
    Type(e, text);
    FocusOut(e);
}
}  // namespace

TEST_F(Conversione, WindowConvertsKeepsItsValuesAndRefusesAnAngleAbove400) {
    Comandi().Svuota();
    RegistraComandiMain();
    ScriptedMessageSink messages;
    // The stored values outlive the windows, so they are saved here and restored at the end.
    const auto salvati = ValoriConversione();

    ASSERT_TRUE(EseguiComando("Conversioni unità di misura"));
    TfrmConversione* w = frmConversione;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(FinestraAperta(Finestra::Conversione), w);
    EXPECT_EQ(w->pgConv->currentIndex(), static_cast<int>(PC_FORZE));
    EXPECT_EQ(w->pgConv->tabText(6), "Angoli");
    // Start: 1 Kg in N.
    EXPECT_EQ(w->risultato[PC_FORZE]->text(), "9.80665");
    EXPECT_EQ(w->stPend->text(), "1.74550644081");

    // Button indices follow the force table: 2 is t and 4 is kN.
    w->rgFDa->Button(2)->click();  // t
    w->rgFa->Button(4)->click();   // kN
    Retype(w->edit[PC_FORZE], "2");
    EXPECT_EQ(w->risultato[PC_FORZE]->text(), "19.6133");

    Retype(w->edit[PC_ANGOLI], "30");
    EXPECT_EQ(w->stPend->text(), "57.7350248392");
    EXPECT_EQ(w->risultato[PC_ANGOLI]->text(), "0.52359876");
    // 401 is refused with a message, while the stored angle stays 30 and the slope text is
    // unchanged.
    Retype(w->edit[PC_ANGOLI], "401");
    EXPECT_TRUE(messages.Saw("Valore fuori dai limiti"));
    EXPECT_EQ(ValoriConversione()[PC_ANGOLI], 30.0);
    EXPECT_EQ(w->stPend->text(), "57.7350248392");
    Retype(w->edit[PC_ANGOLI], "90");
    EXPECT_EQ(w->stPend->text(), "Verticale");
    Retype(w->edit[PC_ANGOLI], "120");
    EXPECT_EQ(w->stPend->text(), "Impossibile");

    // Each command opens a new window; the values outlive the windows.
    ASSERT_TRUE(EseguiComando("Conversioni unità di misura"));
    TfrmConversione* second = frmConversione;
    EXPECT_NE(second, w);
    // The new window shows the stored values with two decimals.
    EXPECT_EQ(second->edit[PC_FORZE]->text(), "2.00");
    EXPECT_EQ(second->edit[PC_ANGOLI]->text(), "120.00");
    EXPECT_EQ(second->stPend->text(), "Impossibile");
    SalvaImmagine(second, "conversione");
    second->pgConv->setCurrentIndex(PC_PRESSIONI);
    SalvaImmagine(second, "conversione_pressioni");
    second->pgConv->setCurrentIndex(PC_ANGOLI);
    SalvaImmagine(second, "conversione_angoli");
    w->close();
    second->btnEsci->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once both windows are deleted, the global window pointer and the registry entry are both
    // empty.
    EXPECT_EQ(frmConversione, nullptr);
    EXPECT_EQ(FinestraAperta(Finestra::Conversione), nullptr);

    ValoriConversione() = salvati;
    Comandi().Svuota();
}

/*
 * Checks the hooks through which cWorkPalo drives an installed forces window, and the module-level
 * copies of CPT rows and pile tables. A counting test double shows that with no window installed
 * the hooks do nothing. Combination -1 opens nothing while 3 does, updates reach the window only
 * while it is open, and a second close is not passed on. SetDatiCPT and SetTabellePalo must keep
 * their own copies, so later edits to the caller's data do not reach them.
 */
#include <gtest/gtest.h>

#include "model/DesignFactors.h"
#include "model/InSituTests.h"
#include "model/PileOptions.h"
#include "model/WorkPalo.h"

namespace {

// Counts each call and keeps the last combination it was given; Aperta reports the flag that
// Mostra sets and Chiudi clears.
struct FinestraDiProva : FinestraSollecitazioniPalo {
    bool aperta = false;
    int mostrata = 0, aggiornata = 0, chiusa = 0;
    int ultimaCombinazione = -99;
    bool Aperta() const override { return aperta; }
    void Mostra(const cWorkPalo&, const LETTURA_SOLLECITAZIONI& l) override {
        aperta = true;
        ++mostrata;
        ultimaCombinazione = l.combinazione;
    }
    void SetData(const cWorkPalo&, const LETTURA_SOLLECITAZIONI& l) override {
        ++aggiornata;
        ultimaCombinazione = l.combinazione;
    }
    void Chiudi() override {
        aperta = false;
        ++chiusa;
    }
};

} // namespace

TEST(PileWindowHooks, TheEnvelopeOpensNothingAndUpdatesReachOnlyAnOpenWindow) {
    TipoProgramma = 1;
    OPZIONI_PALO opz;
    cWorkPalo palo(4, nullptr, &opz, nullptr, nullptr, nullptr, nullptr, nullptr);
    LETTURA_SOLLECITAZIONI l;

    // No window installed: every hook is harmless.
    l.combinazione = 2;
    palo.ShowSollecitazioni(l);
    cWorkPalo::CloseSollecitazioni();

    FinestraDiProva f;
    // FinestraSollecitazioni returns a reference to the installed window pointer; it is reset to
    // nullptr at the end so that later tests find no window.
    FinestraSollecitazioni() = &f;
    // The window is not open yet, so this update must not reach it.
    palo.UpdateSollecitazioni(l);  // not open yet
    EXPECT_EQ(f.aggiornata, 0);
    l.combinazione = -1;
    palo.ShowSollecitazioni(l);
    EXPECT_EQ(f.mostrata, 0);
    l.combinazione = 3;
    palo.ShowSollecitazioni(l);
    EXPECT_EQ(f.mostrata, 1);
    l.combinazione = 4;
    palo.UpdateSollecitazioni(l);
    l.combinazione = -1;
    palo.UpdateSollecitazioni(l);
    EXPECT_EQ(f.aggiornata, 1);
    EXPECT_EQ(f.ultimaCombinazione, 4);
    cWorkPalo::CloseSollecitazioni();
    // The second close finds the window already shut, so chiusa stays at 1.
    cWorkPalo::CloseSollecitazioni();
    EXPECT_EQ(f.chiusa, 1);
    FinestraSollecitazioni() = nullptr;
}

TEST(PileWindowHooks, ModuleValuesKeepTheirOwnCopies) {
    PROVACPT righe[2];
    righe[0].quota = 1.5;
    righe[1].quota = 3.0;
    SetDatiCPT(righe, 2);
    // Changing the caller's array after SetDatiCPT must leave the stored first row at 1.5.
    righe[0].quota = 99;
    ASSERT_EQ(DatiCPT().size(), 2u);
    EXPECT_EQ(DatiCPT()[0].quota, 1.5);
    // A null pointer with a count of 0 empties the stored rows.
    SetDatiCPT(nullptr, 0);
    EXPECT_TRUE(DatiCPT().empty());

    COEFFRESISTENZAPALI r;
    COEFFRIDUZIONEPALI d;
    r.valori[36] = 1.3;
    SetTabellePalo(r, d);
    r.valori[36] = 7;
    EXPECT_EQ(TabellaResistenzaPali().valori[36], 1.3);
}

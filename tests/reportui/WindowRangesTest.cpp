// The report option windows range each saved number with the field the
// reader walks at it: the pile report's "one section every n", and the
// columns of the stress tables, which the window narrows by the project (the
// combinations it holds, a depth below the foundations) within the field's
// range.
#include "ReportDialogSupport.h"
#include "model/RangedFields.h"
#include "support/qt/WindowRanges.h"

using namespace reltest;
using namespace intervalli_finestre;

TEST_F(RelazioneDialogTest, OptionWindowsRangeTheirNumbersWithTheReadersTable) {
    OpzioniFixture o;
    o.combinazioni = {COMB_A1, COMB_A1, COMB_SLER};
    auto p = ProgettoSuperficialeFixture(o);
    // A row in each stress table, so that every column has a number walked.
    for (int k = 0; k < cRelFond::NumTabelle; ++k) {
        p->relFond.tabelle[static_cast<size_t>(k)].push_back(cRelFond::NuovaRiga(k));
        p->relFond.flag[static_cast<size_t>(cRelFond::FlagTabella(k) + 1)] = 1;
    }
    {
        TfrmRelOpzTensioni t(nullptr, *p);
        // Combination, two or three coordinates, one or two steps and counts
        // in each of the five tables.
        EXPECT_EQ(Controlla(&t, TabellaDi(*p), "Tensioni", Confronto::Entro), 6 + 6 + 5 + 7 + 7);
    }
    auto palo = ProgettoPaloFixture();
    TfrmRelOpzPali r(nullptr, palo->relPalo.opzioniRisultati.data());
    EXPECT_EQ(Controlla(&r, TabellaDi(*palo), "Risultati pali"), 3);
}

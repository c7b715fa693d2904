// The option windows outside the data-entry dialogs (stress and bulb
// options, design charts, the pile reinforcement editor) range each saved
// number with the field the reader walks at it; the windows whose numbers
// live for the session (composer, chart style) range nothing of a record.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawings/StressOptions.h"
#include "graphics/ComposerDialogs.h"
#include "graphics/DrawingOptionDialogs.h"
#include "graphics/Impaginatore.h"
#include "graphics/OpzDiagrammi.h"
#include "model/ChartViewOptions.h"
#include "model/RangedFields.h"
#include "model/WorkPalo.h"
#include "results/TfrmInfoPalo.h"
#include "support/FullProject.h"
#include "support/PileCheckFixtures.h"
#include "support/PileSheetFixtures.h"
#include "support/qt/WindowRanges.h"

using namespace intervalli_finestre;

namespace {

struct Finestra {
    const char* nome;
    std::function<QWidget*(Progetto&)> crea;
    bool conLimiti = true;  // false: nothing it edits is saved with the project
};

}  // namespace

TEST(WindowRanges, OptionWindowsRangeTheirNumbersWithTheReadersTable) {
    static IMPAGINATORE imp;
    static OPZDIAGRAMMA stile;
    const std::vector<Finestra> finestre = {
        {"Opzioni tensioni e bulbo", [](Progetto& p) { return new TfrmOpzBulboTens(nullptr, p); }},
        {"Costruzione abachi", [](Progetto& p) { return new TfrmCostruzioneAbachi(nullptr, p); }},
        {"Opzioni impaginatore", [](Progetto&) { return new TfrmOpzImpaginatore(nullptr, 74, imp); }, false},
        {"Scala disegno", [](Progetto&) { return new TfrmScala(nullptr, 0, 76, imp); }, false},
        {"Opzioni diagrammi", [](Progetto&) { return new TfrmOpzDiagrammi(nullptr, &stile); }, false},
    };
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) {
        Progetto p;
        ProgettoCompleto(p, modo);
        for (const Finestra& f : finestre) {
            SCOPED_TRACE(std::string(f.nome) + ", modo " + std::to_string(modo));
            std::unique_ptr<QWidget> w(f.crea(p));
            const int n = Controlla(w.get(), TabellaDi(p), f.nome);
            if (f.conLimiti)
                EXPECT_GT(n, 0);
            else
                EXPECT_EQ(n, 0);
        }
    }
}

// The reinforcement editor edits the sizes of a pile with results: each is
// ranged with the field the reader checks the pile's sizes with.
TEST(WindowRanges, PileReinforcementEditorRangesTheSizesTheReaderChecks) {
    std::unique_ptr<Progetto> p = ProgettoFoglioPaloFixture();
    cWorkPalo& palo = PrimoPalo(*p);
    Tabella t = TabellaDi(*p);
    PerMisurePalo(palo, [&](NumeroLimitato& n) { t.Aggiungi(n); });
    TfrmInfoPalo f(nullptr, &palo);
    // Quota, and count, bar diameter, stirrup spacing and diameter of each
    // stretch.
    EXPECT_EQ(Controlla(&f, t, "Armature palo"), 9);
}

// Every data-entry window, opened on a project that holds one of each record
// (soils, strata with borehole depths, the water table, SPT and CPT rows, a
// footing, the embankment and the pile with their loads, load conditions, a
// base combination, the limit-pressure rows), ranges each of its bound edits
// and table columns with a field of the reader's table (model/RangedFields.h):
// the same unit kind and the same range. A window that ranges a field the
// reader does not walk, or differently, fails here.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "DialogTestSupport.h"
#include "dialogs/BustamanteDoixWindow.h"
#include "dialogs/CheckOptionsDialogs.h"
#include "dialogs/CombinationEditors.h"
#include "dialogs/CombinationList.h"
#include "dialogs/DesignCodeDialog.h"
#include "dialogs/FoundationGeometry.h"
#include "dialogs/InSituTables.h"
#include "dialogs/LoadConditions.h"
#include "dialogs/MaterialDialogs.h"
#include "dialogs/PileOptionsDialogs.h"
#include "dialogs/SeismicDialog.h"
#include "dialogs/ShallowOptionsDialogs.h"
#include "dialogs/SoilDialogs.h"
#include "dialogs/SoilList.h"
#include "dialogs/Stratigraphy.h"
#include "model/CombinationGenerator.h"
#include "model/RangedFields.h"
#include "support/FullProject.h"
#include "support/qt/WindowRanges.h"

using namespace dlgtest;

namespace {

using namespace intervalli_finestre;

using Fabbrica = std::function<QWidget*(Progetto&)>;
// One window under test: nome labels the SCOPED_TRACE and is passed to Controlla, and crea builds
// a new widget on the project it is given. When conLimiti is true, the test requires Controlla to
// return a count above zero.
struct Finestra {
    const char* nome;
    Fabbrica crea;
    bool conLimiti = true;  // false: a window with no ranged number of its own
};

// Returns a function-local static list that is built on the first call and reused for every mode.
// The lambdas capture nothing: they read the project passed in on each call and refer directly to
// the statics declared here.
const std::vector<Finestra>& Finestre() {
    // Static because TfrmOpzGenerazione is handed this object, and it must still exist after the
    // lambda that builds the window returns.
    static OPZGENERAZIONE opz;
    // Three unit coefficients handed to TfrmCoeffPsi; static for the same reason as opz, since the
    // window is given the array itself.
    static double psi[3] = {1, 1, 1};
    // Static so the pointer held by TfrmCalcG stays valid for the whole life of the window.
    static int32_t metodoG = 0;
    static const std::vector<Finestra> f = {
        {"Terreno",
         [](Progetto& p) { return new TfrmDefTerreno(nullptr, 0, &p.terreni[0], p.datiProgetto.modoFondazione); }},
        {"Terreno palo", [](Progetto& p) { return new TfrmDefTerrenoPalo(nullptr, 0, &p.terreni[0], 4); }},
        {"Bustamante e Doix", [](Progetto& p) { return new TfrmCalcoloBD(nullptr, &p.terreni[1]); }},
        {"Terreni", [](Progetto& p) { return new TfrmTerreni(nullptr, p); }, false},
        {"Calcolo G", [](Progetto&) { return new TfrmCalcG(nullptr, &metodoG); }, false},
        {"Colore terreno",
         [](Progetto& p) { return new TfrmColoreTerreno(nullptr, &p.terreni[0].riempimento, &p.terreni[0].colore); },
         false},
        {"Stratigrafia", [](Progetto& p) { return new TfrmStratigrafia(nullptr, p); }},
        {"Dettagli strato", [](Progetto& p) { return new TfrmDettagliStrato(nullptr, &p.strati[1]); }},
        {"Falda", [](Progetto& p) { return new TfrmFalda(nullptr, p); }},
        {"Prova S.P.T.", [](Progetto& p) { return new TfrmDatiSPT(nullptr, p); }},
        {"Prova C.P.T.", [](Progetto& p) { return new TfrmDatiCPT(nullptr, p); }},
        {"Elenco fondazioni", [](Progetto& p) { return new TfrmElencoGeometriaSup(nullptr, p); }, false},
        {"Fondazione", [](Progetto& p) { return new TfrmGeometriaSup(nullptr, &p.fondazioni[0]); }},
        {"Rilevato", [](Progetto& p) { return new TfrmGeomRilevato(nullptr, p); }},
        {"Palo", [](Progetto& p) { return new TfrmGeometriaPalo(nullptr, p, std::string()); }},
        {"Condizioni superficiali", [](Progetto& p) { return new TfrmElencoCondizioniSup(nullptr, p); }, false},
        {"Condizioni palo", [](Progetto& p) { return new TfrmElencoCondizioniPalo(nullptr, p); }, false},
        {"Condizione", [](Progetto& p) { return new TfrmCondizione(nullptr, p, 0, &p.condizioni[0]); }},
        {"Coefficienti Psi", [](Progetto& p) { return new TfrmCoeffPsi(nullptr, p.tabellaPsi, psi); }, false},
        {"Carico fondazione",
         [](Progetto& p) {
             // Opens on the first load of the first footing. The test adds such a footing when the
             // mode's project has none, so this indexing always finds one.
             return new TfrmCaricoSup(nullptr, false, &p.fondazioni[0], &p.fondazioni[0].carichi[0]);
         }},
        {"Carico rilevato",
         [](Progetto& p) { return new TfrmCaricoSup(nullptr, true, nullptr, &p.rilevato.carichi[0]); }},
        {"Carico palo", [](Progetto& p) { return new TfrmCaricoPalo(nullptr, &p.palo.carichi[0]); }},
        {"Acciaio per armature", [](Progetto& p) { return new TfrmDefAcciaio(nullptr, &p.acciai.tabelle[0][5], 5); }},
        {"Acciaio per profilati",
         [](Progetto& p) { return new TfrmDefAcciaio(nullptr, &p.acciai.tabelle[1][12], 12); }},
        {"Materiale", [](Progetto& p) { return new TfrmMateriale(nullptr, p); }},
        {"Pressione verticale", [](Progetto& p) { return new TfrmPressVert(nullptr, p); }},
        {"Pressione limite", [](Progetto& p) { return new TfrmPressLimite(nullptr, p); }},
        {"Pressione limite da strato", [](Progetto& p) { return new TfrmSpecifichePLPalo(nullptr, p); }},
        {"Opzioni palo", [](Progetto& p) { return new TfrmOpzPalo(nullptr, p); }},
        {"Sisma", [](Progetto& p) { return new TfrmOpzSisma(nullptr, p, std::string()); }},
        {"Opzioni portanza", [](Progetto& p) { return new TfrmOpzSupPortanza(nullptr, p, QPoint()); }},
        {"Specifiche cedimenti", [](Progetto& p) { return new TfrmSpecificheCed(nullptr, p); }},
        {"Opzioni cedimenti", [](Progetto& p) { return new TfrmOpzSupCedimenti(nullptr, p, QPoint()); }},
        {"Opzioni superficiali", [](Progetto& p) { return new TfrmOpzSup(nullptr, p); }, false},
        {"Armature", [](Progetto& p) { return new TfrmOpzArmPali(nullptr, p); }},
        {"Verifiche SLE", [](Progetto& p) { return new TfrmVerificaSLE(nullptr, p); }},
        {"Verifiche SLU", [](Progetto& p) { return new TfrmVerificaSLU(nullptr, p); }},
        {"Normativa", [](Progetto& p) { return new TfrmNormativa(nullptr, p); }},
        {"Partecipazione", [](Progetto& p) { return new TfrmPartecipazione(nullptr, p, 0); }},
        {"Combinazioni utente", [](Progetto& p) { return new TfrmCombinazioniUtente(nullptr, p); }, false},
        {"Elenco combinazioni", [](Progetto& p) { return new TfrmElencoCombinazioni(nullptr, p); }, false},
        {"Opzioni generazione",
         [](Progetto& p) {
             // opz is refilled from the current project's data each time a window is built.
             // Otherwise a window built later, possibly in another mode, would start from whatever
             // the previous one left in opz.
             opz = OpzioniGenerazioneDefault(p.datiProgetto);
             return new TfrmOpzGenerazione(nullptr, 0, opz, p.datiProgetto);
         },
         false},
    };
    // The returned reference stays valid because f is static.
    return f;
}

} // namespace

// For each of the three modes, every window is built on a complete project. Controlla then checks
// each bound edit and table column against TabellaDi(p), comparing unit kind and range, and
// returns the count that the test inspects.
TEST_F(DialogTest, EveryWindowRangesItsNumbersWithTheReadersTable) {
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) {
        for (const Finestra& f : Finestre()) {
            SCOPED_TRACE(std::string(f.nome) + ", modo " + std::to_string(modo));
            // The project is rebuilt for every window, so each window starts from the same data
            // for its mode, whatever the previous window did to it.
            ProgettoCompleto(p, modo);
            // Some modes leave no footing. One is added, carrying a copy of the pile's first load,
            // so that the "Fondazione" and "Carico fondazione" factories can index fondazioni[0]
            // and carichi[0].
            if (p.fondazioni.empty()) {  // the footing window opens on one in every mode
                p.fondazioni.emplace_back();
                p.fondazioni[0].carichi.Add(p.palo.carichi[0]);
            }
            // The unique_ptr deletes the window at the end of each pass. This happens before the
            // next ProgettoCompleto replaces the data the window points into.
            std::unique_ptr<QWidget> w(f.crea(p));
            const int n = Controlla(w.get(), TabellaDi(p), f.nome);
            // Windows flagged false may legitimately return zero, but Controlla still checks
            // whatever bound numbers they have.
            if (f.conLimiti) {
                EXPECT_GT(n, 0);
            }
        }
    }
}

// The reader's table knows the class list of the material window: Rck from
// any class is read back.
TEST_F(DialogTest, TheReaderTakesTheRckOfEveryConcreteClass) {
    // Pile mode supplies the material that the Rck is written into.
    ProgettoCompleto(p, MODO_PALO);
    // For each class, its Rck goes into the first material. Every ranged number of the project is
    // then walked, counting those that Ammesso() refuses. The count must be zero, and a failure
    // names the class.
    for (const ClasseCalcestruzzo& c : ClassiCalcestruzzo) {
        p.materiali[0].rck = c.rck;
        int rifiutati = 0;
        PerNumeriLimitati(p, [&](NumeroLimitato& n) { rifiutati += n.Ammesso() ? 0 : 1; });
        EXPECT_EQ(rifiutati, 0) << c.nome;
    }
}

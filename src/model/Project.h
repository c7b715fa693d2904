#pragma once
// Progetto: the one project the program holds, every record of it in one
// aggregate. The program keeps one instance (ProgettoCorrente); functions
// take the records they need by reference, so a test builds its own project.
// ClearProgetto frees the variable-size data, ResetProgetto gives the
// defaults of a new project for a foundation mode.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Lista.h"
#include "core/Point.h"
#include "model/AnalysisResults.h"
#include "model/BoreholeColumn.h"
#include "model/Caption.h"
#include "model/ChartOptions.h"
#include "model/ChartViewOptions.h"
#include "model/Combination.h"
#include "model/DesignFactors.h"
#include "model/DrawingOptions.h"
#include "model/Embankment.h"
#include "model/GeneralRecord.h"
#include "model/InSituTests.h"
#include "model/LoadCondition.h"
#include "model/Materials.h"
#include "model/Pile.h"
#include "model/PileOptions.h"
#include "model/RawBlocks.h"
#include "model/ReportOptions.h"
#include "model/SectionCheckOptions.h"
#include "model/SeismicData.h"
#include "model/ShallowFoundation.h"
#include "model/ShallowOptions.h"
#include "model/Soil.h"
#include "model/SteelTypes.h"
#include "model/Stratum.h"
#include "model/StressView.h"

// The stress object of the soil computations. The project owns it through
// TensionePtr; whoever creates it gives the pointer the function that
// destroys it, so the project can drop it without knowing the type.
class cTensione;
struct EliminaTensione {
    void (*elimina)(cTensione*) = nullptr;
    void operator()(cTensione* p) const {
        if (p && elimina) elimina(p);
    }
};
using TensionePtr = std::unique_ptr<cTensione, EliminaTensione>;

struct Progetto {
    OPZGRAFICA opzGrafica;
    DATIPROGETTO datiProgetto;
    DATIGENERALI datiGenerali;
    DATIPROVE datiProve;
    Lista<TERRENOBASE> terreni;
    TERRENOBASE terrenoDefault;           // the values of a new soil
    Lista<STRATO> strati;
    LPointR puntiStrati;                  // one point per stratum
    ColonneStrati colonne;                // the three borehole columns
    FALDA falda;                          // in the file when datiProgetto.falda is set
    Lista<CONDIZIONE> condizioni;
    Lista<PROVASPT> spt;
    Lista<PROVACPT> cpt;
    OPZPORTANZA opzPortanza;
    OPZCEDIMENTI opzCedimenti;
    OPZTENSIONI opzTensioni;
    OPZBULBO opzBulbo;
    cGeometriaPalo palo;
    OPZABACHI opzAbachi;
    cRelFond relFond;
    cRelPalo relPalo;
    TabellaOpzDiagrammi opzDiagrammi;     // one per chart view; not saved
    CONDIZIONEANALISI condizioneAnalisi;
    OPZSLU opzSlu;
    OPZIONI_TIPO_PALO opzTipoPalo;
    OPZIONI_PALO opzPalo;
    OPZIONI_ARMATURA_PALO opzArmaturaPalo;
    Lista<cPressioneLimitePalo> pressioniLimite;  // one row per stratum
    std::array<MATERIALE, 2> materiali;
    Lista<cPoint3D> tabellaPsi;           // psi0, psi1, psi2 by load category; not saved
    COEFFPARZIALI coeffStatici;
    COEFFPARZIALI coeffSismici;
    COEFFRESISTENZA coeffResistenza;
    DATISISMA sisma;
    OPZIONI_SLE opzSle;
    cGeometriaRilevato rilevato;
    std::vector<cGeometriaSup> fondazioni;           // datiProgetto.nFondazioni when filled
    std::vector<COMBINAZIONE> combinazioniBase;      // datiProgetto.nCombinazioniBase
    std::vector<COMBINAZIONE> combinazioniCalcolo;   // datiProgetto.nCombinazioniCalcolo
    OPZDIAGRAMMIPALO opzDiagrammiPalo;
    FONTVISTE fontViste;
    Lista<DIDASCALIA> didascalie;         // captions placed on the drawings
    VISTATENSIONI vistaTensioni;          // saved with the shallow results, as read
    StatoVisteTensioni statoTensioni;     // state of the stress views (restored from vistaTensioni)
    TabelleAcciai acciai;
    COEFFRESISTENZAPALI coeffResistenzaPali;
    COEFFRIDUZIONEPALI coeffRiduzionePali;
    TensionePtr tensione;                 // null when there is none
    RisultatiAnalisi risultati;           // the results read with the project
    int datiModificati = 0;               // the project differs from its file
    int fondazioneSelezionata = 0;        // selected in the graphics window
    int32_t metodoCedimentiLetto = -1;    // settlement method of the results read; -1 none

    // Run by ClearProgetto where the drawing side empties what it keeps for
    // the project (captions, page composer).
    std::vector<std::function<void()>> allaPulizia;

    // The state at program start: every record with its constructor, the
    // chart views with their start values, no foundations, no combinations.
    Progetto();
    Progetto(const Progetto&) = delete;
    Progetto& operator=(const Progetto&) = delete;
    // A project read into a separate instance replaces the open one by a move.
    Progetto(Progetto&&) = default;
    Progetto& operator=(Progetto&&) = default;

    // Foundation i, or null when there is none.
    cGeometriaSup* Fondazione(int i);
    // Condition k, or null.
    const CONDIZIONE* Condizione(int k) const { return condizioni.Get(k); }
};

// The process-wide project.
Progetto& ProgettoCorrente();

// Frees the variable-size data: with `stratigrafia` also the soils, strata,
// stratum points and column depths. The counts of the general record are left alone.
void ClearProgetto(Progetto& p, int stratigrafia);
// The defaults of a new project of foundation mode `modo` (0 shallow, 1 pile,
// 2 embankment); with `stratigrafia` the default soil and stratum too.
// Expects the lists emptied by ClearProgetto. The process-wide DXF layer
// table is set to its defaults too.
void ResetProgetto(Progetto& p, int modo, int stratigrafia);
// The same on the records of p alone, for a project that is not (yet) the
// open one: the data-file reader's staging copy.
void ResetRecordProgetto(Progetto& p, int modo, int stratigrafia);

// Clears the `n` combinations of `v`, frees them and sets n to 0.
void ClearCombinazioni(int32_t& n, std::vector<COMBINAZIONE>& v);
// The calculation combinations, then the base ones.
void ClearCombinazioniTutte(Progetto& p);

// The default subsoil: one soil from the (adjusted) template, one stratum
// with its bottom at -5.0 in the three columns, no water table.
void CreaStratigrafiaDefault(Progetto& p);
// Mode 0: one default foundation; mode 2: the embankment's self-weight
// condition and load; mode 1: nothing.
void CreaFondazioniDefault(Progetto& p, int modo);
void CreaRilevatoDefault(Progetto& p);
// The limit-pressure list becomes one row per stratum built from the limit
// pressure of the pile options.
void ResetPressioniLimite(Progetto& p);
// Every soil index of the project names a soil of the list: the
// embankment's and the strata's that name none go to the first soil. In
// embankment mode the self-weight load, when the embankment has its loads,
// is then computed again from the embankment soil. Run whenever the soils
// change (a reset, a file read, a soil added, edited or deleted). Returns
// the number of indexes changed.
int AllineaTerreni(Progetto& p);
// Rebuilds the stratum and water-surface planes from the columns.
void AggiornaPianiStrati(Progetto& p);
// True when every load grid of the project is a strip's (nB elements): the
// embankment's, or those of shallow foundations none of which is a
// rectangle or a circle. Unless it holds, the options window bounds nB x nL
// (LimitaGrigliaCarico).
bool GrigliaCaricoSoloStrisce(const Progetto& p);

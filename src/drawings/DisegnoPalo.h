#pragma once
// The pile reinforcement and checks sheet (view 24 of the graphics window):
// one pile in elevation with its bars and hoops (or spiral, or steel tube),
// the moment and shear columns of the combination shown (or of all of them),
// the column of check-utilisation bars, the cross-sections of its
// reinforcement stretches, the dimension lines and a small table of the
// pile. Every piece is a block the user can move; positions, widths, scale
// and switches live in opzDisegnoPalo.
//
// Sheet coordinates: one unit is one centimetre, x to the right, y upwards,
// the pile head at y = 0 and the tip at y = -lunghezzaCm.
//
// The sheet computes nothing of the pile's response: the diagrams come from
// the pile's result records, the utilisation from the section checks, which
// run on construction, on SetPalo, on SetCombinazione with checks on and
// after a reinforcement edit or a split drag (RicalcolaVerifiche), never
// while painting. Every new check table goes at once to the open check
// tables ("Verifiche strutturali"); they close when the sheet goes.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compute/PileChecks.h"
#include "core/Point.h"
#include "core/Polygon.h"
#include "core/QzRect.h"
#include "platform/QzFont.h"

class QZ_Dxf;
class QWidget;
struct INVILUPPO_PALI;

// Layout of the sheet, one process-wide record. A position below -1e10 is
// unset: the sheet's constructor derives it from the pile.
struct OPZDISEGNOPALO {
    static constexpr double NonImpostato = -1e20;

    double xPalo = NonImpostato;       // left x of the pile outline
    double xImpegno = NonImpostato;    // left x of the utilisation column (block 1)
    double dxImpegno = 100;            // width of the utilisation column
    double xMomento = NonImpostato;    // left x of the moment column (block 2)
    double xTaglio = NonImpostato;     // left x of the shear column (block 3)
    double dxDiagrammi = 200;          // width of the moment and of the shear column
    double scalaSezioni = 2.0;         // scale of the cross-sections
    int momento = 1;                   // draw the moment column
    int taglio = 1;                    // draw the shear column
    int impegno = 1;                   // draw the utilisation column
    int tabella = 1;                   // draw the pile table
    int sezioni = 1;                   // draw the cross-sections
    int diagrammiLimite = 0;           // also the limit diagrams, columns scaled on them
    double dyQuote = 100;              // width dimension below the tip (above the head)
    double dxQuotaPalo = 100;          // length dimension left of the pile
    double dyMargine = 200;            // bottom margin of the view below the longest pile
    double dxQuotaTratti = 200;        // stretch chain and split marker left of the pile
    cPointR origineSezSup{NonImpostato, 0};  // top-left of the upper cross-section (block 5)
    cPointR origineSezInf{NonImpostato, 0};  // top-left of the lower cross-section (block 6)
    cPointR origineTabella{NonImpostato, 0}; // top-left of the pile table (block 4)
    int tipoImpegno = 2;               // utilisation bars: 0 bending, 1 shear, 2 both

    static bool Impostato(double v) { return v >= -1e10; }
};

extern OPZDISEGNOPALO opzDisegnoPalo;
// Every field of opzDisegnoPalo back to its reset value.
void ResetOpzDisegnoPalo();

class DisegnoPalo {
public:
    // Blocks of the sheet (block 0 is the pile itself and has no rectangle).
    enum Blocco : int {
        BloccoPalo = 0,
        BloccoImpegno = 1,
        BloccoMomento = 2,
        BloccoTaglio = 3,
        BloccoTabella = 4,
        BloccoSezSup = 5,
        BloccoSezInf = 6,
        BloccoCambio = 7,
        NumBlocchi = 8,
    };

    // palo: the pile drawn; inviluppo: the group envelope (not owned);
    // statiLimite 1 with the limit-state method, 0 with allowable stresses;
    // csSezione the required section safety factor (one outside its range is
    // one no section reaches); conVerifiche 1 runs the section checks (the
    // sheet view), 0 leaves the check table empty (the diagram views).
    // tipoStaffe: 1 separate hoops, 2 spiral.
    DisegnoPalo(std::shared_ptr<cWorkPalo> palo, int combinazione, int direzione, const INVILUPPO_PALI* inviluppo,
                int statiLimite, double csSezione, int conVerifiche, int tipoStaffe = 1);
    ~DisegnoPalo();
    DisegnoPalo(const DisegnoPalo&) = delete;
    DisegnoPalo& operator=(const DisegnoPalo&) = delete;

    // Table font (fontA, the view's first font) and label font (fontB, the
    // second).
    void SetFonts(const QzFont& fontA, const QzFont& fontB);
    // Another pile: length, layout and check table anew.
    void SetPalo(std::shared_ptr<cWorkPalo> palo);
    // The combination shown (-1 the envelope): diagram points, the check
    // table when conVerifiche (without, the rows of another combination are
    // dropped), the largest moment and shear shown.
    void SetCombinazione(int combinazione, int conVerifiche);
    // The whole layout from opzDisegnoPalo and the pile's reinforcement; run
    // before every Draw.
    void SetBlocchi();
    // Blocks 5, 6 and 7 from the split depth of the reinforcement.
    void SetSezioni();
    void CalcolaScale();
    // Diagram points of combination riga (nothing for -1 or an inactive one).
    void CalcolaDiagrammi(int riga);

    // The whole sheet.
    void Draw(QZ_Dxf* dev);
    void DrawTratto(QZ_Dxf* dev, int tratto);
    void DrawDiagrammi(QZ_Dxf* dev, int riga);
    void DrawColonna(QZ_Dxf* dev, int riga, const TQzRect& blocco, const std::vector<TPoint>& punti,
                     const std::vector<TPoint>& puntiLimite);
    void DrawImpegno(QZ_Dxf* dev);
    void DrawTabella(QZ_Dxf* dev);
    // Reinforcement in elevation and cross-sections (DisegnoPaloArmatura.cpp).
    void DrawArmatura(QZ_Dxf* dev);
    void DrawFerriRastremati(QZ_Dxf* dev, int nBarre, int yTop, int yBot, double passo);
    void DrawTubo(QZ_Dxf* dev);
    void DrawSezione(QZ_Dxf* dev, int tratto);

    // ---- queries ----
    const TQzRect* GetBlocco(int i) const {
        return i >= 0 && i < NumBlocchi ? blocchi[static_cast<size_t>(i)].get() : nullptr;
    }
    // Split depth (m) when the pile has two stretches, else 0.
    double ProfonditaCambio() const;
    bool DueTratti() const { return ProfonditaCambio() > 0; }
    // Vertical distance of two nodes on the sheet: lunghezzaCm div nElementi,
    // the exact quotient when that is 0.
    double PassoNodi() const;
    const std::vector<VERIFICA_NODO>& Verifiche() const { return verifiche; }
    cWorkPalo* Palo() const { return palo.get(); }

    // Offsets (whole units below the top of a stretch of `lunghezza` units)
    // of the positions k passo, k = 0, 1, ..., rounded to whole units: while
    // below `lunghezza`, or up to it when `inclusoFondo`; each offset once.
    // A pitch below half a unit counts as half a unit, so a stretch holds at
    // most lunghezza + 1 positions and no pitch can keep a paint going; no
    // pitch (or one that is not a number) gives none.
    static std::vector<int> PosizioniPasso(double passo, double lunghezza, bool inclusoFondo);

    // Closes the windows that show the sheet (the diagram choice, the check
    // tables) when the sheet goes (installed by the windows' library; empty:
    // nothing).
    static std::function<void()>& ChiusuraFinestreFoglio();

    // ---- interaction (DisegnoPaloInterazione.cpp) ----
    // Bits of the shift state of a press.
    static constexpr int ShiftMaiuscolo = 1;  // Shift held
    static constexpr int ShiftDoppio = 2;     // a double click
    // The press in the sheet at (x, y): -2 after a double click (the editor
    // runs when it hit a section), -1 a column was hit (the check window is
    // shown) or nothing, -3 inside the pile, 1 to 7 the block to drag.
    int MouseDown(QWidget* owner, int shift, double x, double y);
    bool HitSezione(double x, double y) const;
    // Inside a column drawn (moment, shear, utilisation or its shear twin):
    // the check window is created when missing and shown.
    bool HitDiagrammi(double x, double y);
    // The first block whose rectangle, 50 larger on every side, holds the
    // point; -1 none.
    int HitBlocco(double x, double y) const;
    // The dragged block's outline follows the mouse: columns horizontally,
    // the split marker vertically, the others freely. xPrec, yPrec become
    // the point.
    void DragBlock(int blocco, double x, double y, double& xPrec, double& yPrec);
    // The dragged block's place goes to the layout (the split marker moves
    // the split and recomputes); blocco becomes -1. Returns 1.
    int EndDrag(int& blocco);
    // A new split (m) or a new reinforcement (tipo 1 bars or split changed,
    // 2 hoops only) applied to the pile, then its checks; 1 done, 0 not.
    int Ricalcola(double split, int tipo);
    // The check table anew, error 1158 when a node fails in bending, the
    // check window and the check tables brought up to date, and the main
    // window told to rebuild the group envelope.
    void RicalcolaVerifiche();
    // The check window at the depth of `punto` (null: the last depth read),
    // when the window is open.
    void ShowSollecitazioni(const cPointR* punto);
    void ShowVerificheInviluppo(int nodo);
    // The reinforcement editor on the pile (modal); Annulla restores the
    // reinforcement exactly.
    void EditArmatura(QWidget* owner);
    // Run whenever the pile's stored reinforcement block changes here (an
    // accepted edit that changed it, the split moved): the builder of the
    // sheet marks its project modified, the results kept. Empty: nothing.
    std::function<void()> armaturaModificata;
    // The neutral axis of the section at the depth of (x, y) for the
    // combination shown: computed here (false when there is none) and kept
    // until the next press; DrawAsseNeutro(dev) draws the one kept.
    bool CalcolaAsseNeutro(double x, double y);
    void DrawAsseNeutro(QZ_Dxf* dev) const;
    void DrawAsseNeutro(QZ_Dxf* dev, double x, double y);
    void AzzeraAsseNeutro() { asseNeutro = false; }
    // The M-N domain of the section at the depth of `punto` (inside the pile
    // of reinforced concrete; else empty), with the unconfined domain and,
    // when asked, the moment-curvature points (curvature, moment).
    std::vector<cPointR> DominioSezione(cPointR punto, std::vector<cPointR>* secondoDominio,
                                        std::vector<cPointR>* momentoCurvatura);
    // The node of a depth (cm, positive downwards).
    int NodoAQuota(double z) const;
    // The dragged block's outline on screen (-1 none).
    int bloccoTrascinato = -1;
    TQzRect rettangoloTrascinato;
    // The last point of the drag (the press that hit the block, then each
    // move).
    cPointR puntoTrascinaPalo;
    // The neutral axis kept: its two ends and the section block.
    bool asseNeutro = false;
    cPointR asseNeutroP0, asseNeutroP1;
    int asseNeutroBlocco = BloccoSezSup;

    // ---- data ----
    int lunghezzaCm = 0;
    std::array<std::unique_ptr<TQzRect>, NumBlocchi> blocchi;
    cPoligono contorno;
    std::vector<TPoint> puntiM, puntiT, puntiMLim, puntiTLim;
    std::vector<VERIFICA_NODO> verifiche;
    QzFont fontEtichette, fontTabella;
    int combinazione = 0;
    int nElementi = 1;
    int statiLimite = 0;
    int direzione = 0;
    double csSezione = 1.0;
    double cmPerM = 100.0;
    double yLettura = 0;
    std::shared_ptr<cWorkPalo> palo;
    const INVILUPPO_PALI* inviluppo = nullptr;
    int rastremato = 0;
    double maxM = 0, maxT = 0;
    double maxMInv = 0, maxTInv = 0;
    double scalaM = 1.0, scalaT = 1.0;
    double dxDiagrammiUsato = 0;
    double dSezSup = 0, dSezInf = 0;
    int tipoStaffe = 1;
    // 0 when a node of the last check table fails in bending.
    int sezioneVerificata = 1;

private:
    // Length, element count, taper and the empty diagram points of the pile.
    void LeggiPalo();
    // Runs the section checks of combinazione behind the progress bar (and
    // the stop window for the envelope).
    void CalcolaVerifiche(const std::string& titolo);
    // The open check tables take the sheet's pile, combination and check
    // table. Run after every change of `verifiche`, so that no window shows
    // a row the sheet no longer holds.
    void AvvisaVerifiche();
    void CalcolaMassimi();
    // Node i of quantity slot s (0 moment, 1 shear) of combination r, pile
    // results (terreno false) or pile-soil results; 0 when absent.
    double ValoreNodo(int r, int s, int i, bool terreno) const;
    bool Attiva(int r) const;
    int NumCombinazioni() const;
    // armaturaModificata when the pile's block differs from `prima`.
    void SegnaSeModificata(const ARMATURA_PALO& prima) const;
};

// True when some combination of the pile is checked by stresses (kind 0).
bool HaVerificheTensioni(const cWorkPalo& palo);
// The diagram-choice window ("Seleziona"), created once and shown.
void ShowDiaPalo(QWidget* owner);

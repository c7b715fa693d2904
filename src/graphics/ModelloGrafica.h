#pragma once
// The graphics window's model, apart from its widgets: the zoom record
// DEFGRAFICA, the view state shared with the painters, the view number and
// its keys, the combination shown, the fonts of the view, the world limits
// and the isotropic mapping, and the enabling of the toolbar buttons. The
// window (TfrmGrafica) holds one; the painters and the tests work on it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DrawDevice.h"
#include "core/Point.h"
#include "core/Polygon.h"
#include "core/Lista.h"
#include "core/LogFont.h"
#include "core/QzRect.h"
#include "graphics/IngombroDisegno.h"
#include "platform/QzFont.h"

struct Progetto;
class Canvas;
class cDiagrammaC;
class cWorkPalo;
class DisegnoPalo;
struct GrigliaBulbo;

// Logical units per metre of the drawings (one per centimetre); fixed.
inline constexpr double ScalaGrafica = 100.0;

// Zoom, pan, limits and drag state of the window (logical units).
struct DEFGRAFICA {
    int MargineX = 0, MargineY = 0;
    int EstensioneX = 0, EstensioneY = 0;
    int PanX = 0, PanY = 0;
    TPoint InizioFinestra, FineFinestra;
    TPoint LimiteMax, LimiteMin;
    TPoint PuntoTrascinamento;
    int FinestraAttiva = 0;
    int TipoTrascinamento = 0;
    int ZoomFinestra = 0, ModoPan = 0, ZoomDinamico = 0;
    int Vista = 0;
    TColor ColoreSfondo = 0;
};

// The view state shared by the window and every painter. It outlives the
// window: closing and opening it again keeps the picked point, the direction
// and the sub-view. The selected foundation is the project's own
// (Progetto::fondazioneSelezionata).
struct StatoVistaGrafica {
    int AssiVisibili = 0;            // "Visualizza assi"
    int SottoVistaStratigrafia = 0;  // view 1: 0 none, 1 survey points, 2 columns, 3 section X, 4 section Y
    int DirezioneSezione = 1;        // 1 along X, 2 along Y
    int FaseSezione = 0;             // 0 plan for picking, 1 section drawn (the point is picked)
    cPointR PuntoSezione;            // plan point of the stratigraphy section (m)
    cPoint3D PuntoSezione3D;         // point of the stress views (x, y, depth)
    int SezionePaloAttiva = 0;       // pile projects: view 1 shows the section through the pile
    double PressioneRiferimento = 0; // reference contact pressure of the pressure diagrams
    cPointR MargineMondo;            // logical units added around every view frame

    void Reset() { *this = StatoVistaGrafica(); }
};

// The process-wide view state.
StatoVistaGrafica& StatoVista();
// World limits of the current view (x min, x max, y min, y max, logical
// units); the DXF header writes them as the drawing limits.
std::array<int32_t, 4>& DrawingLimits();
// The view state and the drawing limits back to their start values.
void ResetStatoGrafica();

// Number of view keys.
inline constexpr int NumChiaviViste = 25;

// The state of the window's buttons (a button the window lacks is ignored).
struct AbilitazioniGrafica {
    bool sbTensSezX = false, sbTensTabella = false;
    bool sbSolidoPress = false, sbTensVert = false, sbTensOriz = false, sbBulbo = false;
    bool sbCuneoRottura = false, sbAbachi = false, sbScorriAbachi = false;
    bool sbCedimenti = false, sbScorriCedim = false;
    bool sottoVisteVisibili = false;      // sbpuntis, sbstrati, sbsezy, sbsezx
    bool combinazioni = false;            // PC, btprec, btsucc
    bool btOpz2 = false;
    bool paliRisultati = false;           // btpalilim, btpalies, btpalipv, btpaliarm
    bool btpalicarced = false;
    bool foglioPalo = false;              // sbtaglia, sbinfo, sbdiaarm, btDominio
    bool sbtab = false;
    bool sottoVistePaloVisibili = false;  // sbpuntispalo, sbstratipalo, sbsezypalo, sbsezxpalo
    bool btInviluppo = false;
};

class ModelloGrafica {
public:
    explicit ModelloGrafica(Progetto& progetto);

    Progetto& P;
    DEFGRAFICA Zoom;
    int Combinazione = 0;       // calculation combination shown; -1 the pile envelope
    int Inviluppo = 0;
    int IndiceFontVista = 0;
    double LarghezzaLegenda = 0;
    int LegendaTrascinata = -1;
    int DidascaliaSelezionata = -1;
    int TrascinaDidascalia = 0;
    std::array<double, 3> FattoriAbachi{1.0, 1.0, 0.0};
    QzFont FontTesto;
    QzFont FontQuote;
    std::vector<std::string> ChiaviViste;
    cPoligono ContornoVista;
    cPoligono ContornoSelezione;
    // State the views and the mouse commands of the other drawings keep here.
    TPoint UltimoMouse;                     // last mouse point of a pan drag (logical)
    TPoint StatoMousePalo;                  // pile-view mouse handler state
    uint8_t DisegnaElemento = 0;            // "Disegna elemento"
    uint8_t DisegnaNodo = 0;                // "Disegna nodo"
    double ScalaViste = 0;                  // layout value of the pile views
    int ElementoFoglio = -1;                // pile sheet item under drag
    int TagliaArmatura = 0;                 // "Taglia armatura "
    int TrascinamentoAux = -1;              // second drag: index ...
    uint8_t TrascinamentoAuxAttivo = 0;     // ... and flag
    int MostraDominio = 0;                  // "Dominio rottura"
    int CurvaCaricoCedimento = 0;           // load-settlement curve of the pile views
    int CursoreTensioni = 0;                // stress-section cursor state
    // The pile picked in the pile views and its reinforcement and checks
    // sheet (owned by the window; built by the pile drawings).
    cWorkPalo* PaloSel = nullptr;
    std::shared_ptr<DisegnoPalo> FoglioPalo;
    int PanAttivo = 0;                      // 1 while a pan drag runs
    cPointR PuntoAbachi;                    // mouse point of the design-chart views
    std::shared_ptr<cDiagrammaC> Diagramma; // the chart of views 2-7 (CreaDiagrammaAbaco); its
                                            // `titolo` is what the title drag moves
    std::array<cPointR, 2> EstremiSezione;  // ends of the current section line (x; y 0)
    // Foundations cut by the current section: (abscissa, foundation index),
    // sorted by abscissa.
    std::vector<cPointR> ElencoFondazioniTagliate;
    int NumFondazioniTagliate() const { return static_cast<int>(ElencoFondazioniTagliate.size()); }
    cPoligono PoligonoTensioni, PoligonoTensioni0;  // stress profiles of the stress views
    int VistaProfili = -1;  // the view (11-14) whose profiles they are, -1 none
    // State of the toggle buttons the enabling reads.
    bool AbachiPremuto = false;
    bool CedimentiPremuto = false;
    // Calculation area of views 9-16 (world metres): the dashed outline the
    // section point is picked in.
    cPoligono ContornoCalcolo;
    // The stress-section cursor of views 11-14 (world metres; vertex 2 is its
    // reference point), its size and its drag.
    cPoligono CursoreSezione;
    double DimCursore = 0;
    int TrascinaCursore = 0;
    // Chart-title drag (views 2-7 and the others without a pick): hit 0 or
    // -1, drag flag, box (logical units) and the last point of the drag.
    int TitoloSel = -1;
    uint8_t TrascinaTitolo = 0;
    TQzRect RettangoloTitolo;
    TPoint PuntoTrascina;
    // Soil label dragged in view 1 (index of the stratum), -1 none.
    int EtichettaSel = -1;
    // The labels written so far in the paint under way (foundation numbers,
    // loads, settlements of the plans; the values of a stress diagram's
    // scales; logical units, y up): a later label block moves down out of
    // their way, the stress ruler's values keep clear of them. Emptied at the
    // start of every paint.
    std::vector<RiquadroEtichetta> EtichettePianta;
    // The stress bulb of views 15-16: nodes, triangles and contour lines of
    // the current section (built by the bulb computation; null before).
    std::shared_ptr<GrigliaBulbo> Bulbo;
    // Pile views: the vertical-pressure points of the picked pile (view
    // 25), the width of its columns, the width of the stratum labels of the
    // section drawn last, and the start of a pile-sheet block drag.
    Lista<cPoint3D> PuntiPalo;
    double LarghezzaColonnePalo = 200;
    double LarghezzaEtichetteStrati = 0;
    TPoint PuntoTrascinaPalo;

    int Vista() const { return Zoom.Vista; }
    int Modo() const;
    bool HaRisultati() const;
    int NumCombinazioni() const;
    int NumFondazioni() const;

    // The construction of the window, its widgets aside: start view of the
    // foundation mode, extents, fonts, view keys.
    void Costruisci();
    // The model side of closing: the polygons emptied, the keys dropped.
    void Chiudi();

    // "Comb. n° k / n" when the project holds results, else empty.
    std::string TestoCombinazione() const;
    AbilitazioniGrafica Abilitazioni() const;
    // The caption of the window for the view and the section state; views
    // 3 to 7 and from 18 on keep theirs.
    std::string Titolo(const std::string& attuale) const;
    // Name of foundation i ("" when there is none).
    std::string NomeFondazione(int i) const;

    // Extents and fit: the frame of the view from the table of
    // PittoriGrafica.h (the built-in views' own frames, the frames the
    // drawing libraries register), with the world margin.
    void ComputeViewExtents();
    // The limits of the view framed anew, the zoom and the pan kept: what
    // the view shows grew or shrank (a new stress profile) and "Zoom tutto"
    // is to hold it. False when the view has no frame (limits unchanged).
    bool AggiornaLimitiVista();
    void ZoomAll();
    // Fonts of the view.
    int CalcolaIndiceFontVista();
    void SelectFontsVista();
    // Fills the empty entries of the font table from the view limits; the
    // entries this window filled itself and nobody changed since follow
    // the limits of the moment (the drawing grew or shrank with an edit).
    void ResetFontTable();
    // Isotropic mapping of a canvas for the client area w x h less the
    // right toolbar's width and the bottom toolbar's height.
    void SetMapping(Canvas& canvas, int clientW, int clientH, int larghezzaTBRight, int altezzaTBDown) const;
    void InizioZoomFinestra(const Canvas& canvas, int x, int y);
    // Ends the zoom window on its two corners; a rectangle without area is
    // ignored (false).
    bool FineZoomFinestra();

    // Commands of views 0 and 1 (each ends with the title, the extents and
    // the fonts; the window repaints).
    void VistaPianta();
    void VistaStratigrafia();         // sub-view 1, the survey points
    void SottoVista(int sottoVista);  // 1 survey points, 2 columns, 3 section X, 4 section Y
    void ImpostaVistaRilevato();
    void VistaSezionePalo();
    void CombinazioneSuccessiva();
    void CombinazionePrecedente();
    // After a data change: with results the first combination and a new fit;
    // without, the start view of the mode.
    void ResetAfterDataChange();

    // View commands of the right-hand toolbar (the window adds the prompt,
    // the side windows and the repaint). Each clears the picked point.
    void VistaCuneo();
    // Pressure solid (9/10), vertical (11/12) and horizontal stresses
    // (13/14), bulb (15/16): the first of the pair unless the view is
    // already one of it.
    void VistaCoppia(int prima);
    void VistaCedimenti();
    // "Sezione": X/Y toggle of the pair (the direction only in other views).
    // True when the stress profile or the bulb is to be computed again.
    bool CambiaSezione();
    // "Scorri fondazione": the next foundation and its centre.
    void ScorriFondazione();
    // "Abachi": view 2 (bearing capacity) or 5 (settlements only); false
    // with both analyses off.
    bool Abachi();
    // "Scorri abachi": the next chart view of the analyses switched on.
    void ScorriAbachi();

    // Zoom steps: in by 1.1, refused when an extent would fall below
    // ZoomMinimo; out by 1.1, refused past ZoomMassimo. True when changed.
    static constexpr int ZoomMinimo = 10;
    static constexpr int ZoomMassimo = 32600;
    bool ZoomPiu();
    bool ZoomMeno();
    // Move by a twentieth of the horizontal extent: 0 left, 1 right, 2 up,
    // 3 down.
    void Sposta(int direzione);
    // Ends the zoom window on the two logical corners; false (nothing
    // changes) when the rectangle has no area.
    bool ZoomFinestraSu(TPoint a, TPoint b);

private:
    void Aggiorna();
    // The font ResetFontTable last put in the entries it filled.
    std::unique_ptr<LogFont> fontAutomatico_;
};

// The per-view font table slot rule for a font size s from the limits.
int DimensioneFontDaLimiti(const std::array<int32_t, 4>& limits);

// Installs on the current project the hook that gives the views their 50
// logical units of margin once a data file is read.
void CollegaMargineAlProgetto();

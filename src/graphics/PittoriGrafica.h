#pragma once
// The view model's table of painters and frames. The libraries above the
// graphics window (model and result drawings, result windows) install
// their painters here at start-up, by view number or in the named slots
// the built-in views call, and so do the files of this library that draw
// the built-in views (their frames); the model asks it for a view's frame
// and the dispatcher (VisteGrafica.h) for a view's painter. It includes no
// painter: the window never includes the libraries above.
#include <functional>
#include <vector>

#include "core/DrawDevice.h"
#include "core/Point.h"
#include "core/Polygon.h"

class ModelloGrafica;
class QZ_Dxf;
class QWidget;

// Number of views (of the table and of the font table).
inline constexpr int NumVisteGrafica = 26;

using PittoreVista = std::function<void(ModelloGrafica&, QZ_Dxf*)>;
using IngombroVista = std::function<cPoligono(ModelloGrafica&)>;

// The whole drawing of view `vista` (0..25): replaces the built-in drawing of
// that view in step 1 of DrawVista (the pile overlay and the captions still
// follow). An empty painter removes the registration.
void RegistraPittoreVista(int vista, PittoreVista pittore);
// The frame (world metres) ComputeViewExtents fits for view `vista`. For
// view 1 it is the frame of the sections (sub-views 3 and 4 once the point
// is picked); the other sub-views of view 1 and view 0 have their own.
void RegistraIngombroVista(int vista, IngombroVista ingombro);

// Named slots the built-in views call (empty: the step draws nothing).
struct PittoriEsterni {
    // Plan shapes of the footings or of the embankment (DrawPianta).
    PittoreVista fondazioniPianta;
    // Water table across a section from x `sinistra` to `destra` with its
    // marker at `marcatore` (columns view and sections).
    std::function<void(ModelloGrafica&, QZ_Dxf*, double sinistra, double destra, double marcatore)> faldaSezione;
    // Vertical section through `punto` in direction 1 (X) or 2 (Y) of view 1
    // (sub-views 3 and 4, point picked): when set it replaces the built-in
    // DrawSezione there (views 8-10 always draw the built-in one).
    std::function<void(ModelloGrafica&, QZ_Dxf*, int direzione, cPointR punto)> sezione;
    // The design chart of views 2-7 (empty: the built-in DisegnaAbaco).
    PittoreVista abachi;
    // Plan of the footings with the load points, for picking in views 9-16
    // (the argument is 1).
    std::function<void(ModelloGrafica&, QZ_Dxf*, int)> piantaTensioni;
    // Views 11-16, point picked: the section of the stresses, the diagram,
    // the values and the bulb, in this order by view.
    PittoreVista sezioneTensioni;
    PittoreVista diagrammaTensioni;
    PittoreVista valoriTensioni;
    PittoreVista bulbo;
    // View 17: the plan values, then the section of the picked footing.
    PittoreVista cedimentiPianta;
    PittoreVista sezioneCedimenti;
    // View 17: depth (m, positive) of the settlement section, and the
    // settlement parameters of stratum k (soil s) at logical point q.
    std::function<double(ModelloGrafica&, int combinazione)> profonditaCedimenti;
    std::function<void(ModelloGrafica&, QZ_Dxf*, int k, int s, cPointR q)> parametriStratoCed;
    // The pile in a section (direction 1 or 2).
    std::function<void(ModelloGrafica&, QZ_Dxf*, int direzione)> paloSezione;
    // The embankment in a section with the current pen and brush: across the
    // axis (direction 1) the trapezoid on the foundation plane, along it
    // (direction 2) a rectangle of half-width w.
    std::function<void(ModelloGrafica&, QZ_Dxf*, double scala, int direzione, double w)> rilevatoSezione;
    // Pile views and pile overlays, after every view of a pile project with results.
    PittoreVista pali;
    // The pile reinforcement and checks sheet of the pile views: build it
    // (modo 0 only when the window has none, checks off; modo 1 always anew,
    // checks on), paint view 24, set the world limits of view 24, and the
    // press of view 24 on the picked pile (true when the sheet took it).
    std::function<void(ModelloGrafica&, int modo)> costruisciFoglioPalo;
    // The window's two fonts handed to the pile sheet, when one exists.
    std::function<void(ModelloGrafica&)> fontFoglioPalo;
    PittoreVista foglioPalo;
    std::function<void(ModelloGrafica&)> ingombroFoglioPalo;
    std::function<bool(ModelloGrafica&, TPoint punto, int shift)> foglioMouseDown;
    // Extents of a pile project (replaces the frames of ComputeViewExtents;
    // must end with ZoomAll).
    std::function<void(ModelloGrafica&)> estensioniPalo;
    // What the graphics window's commands and mouse start in the libraries
    // above: the design chart of views 2-7 (CreaDiagrammaAbaco), the stress
    // profiles of views 11-14 (ComputeDiagrammaTensioni) and the bulb grid of
    // views 15-16 (ComputeGrigliaBulbo).
    std::function<void(ModelloGrafica&)> creaAbaco, calcolaTensioni, calcolaBulbo;
    // The stress-points window (op 0 close, 1 show it, created when missing,
    // 2 refill it when open) and the stress read-out window (op 0 close, 1
    // show it, 2 the mouse at `punto` (m) when open).
    std::function<void(ModelloGrafica&, int op)> puntiTensione;
    std::function<void(ModelloGrafica&, int op, cPointR punto)> letturaTensioni;
    // Pile projects: the mouse down (logical point, shift state) and move of
    // the pile views.
    std::function<void(ModelloGrafica&, TPoint punto, int shift)> paloMouseDown;
    std::function<void(ModelloGrafica&, TPoint punto)> paloMouseMove;
    // View 24: the mouse up of a sheet-block drag; true when a drag ended.
    std::function<bool(ModelloGrafica&, TPoint punto)> paloMouseUp;
    // "Opzioni viste" (views 11-16): the stress and bulb options window,
    // modal over `owner`, editing the project in place; 1 Accetta, 2 Annulla.
    // "Opzioni visualizzazione" of view 1: the stratigraphy options window.
    std::function<int(ModelloGrafica&, QWidget* owner)> opzioniTensioni;
    std::function<void(ModelloGrafica&, QWidget* owner)> opzioniStratigrafia;
    // View 24: the mouse move over the sheet (the dragged block's outline,
    // the check read-out); true when the window is to repaint. And the
    // combination shown changed (the sheet and its read-out follow).
    std::function<bool(ModelloGrafica&, TPoint punto)> foglioMouseMove;
    std::function<void(ModelloGrafica&)> combinazioneFoglioPalo;
    // How each side window of the graphics window closes (see
    // RegistraFinestraCollegata of FrmGrafica.h), in registration order.
    std::vector<std::function<void()>> finestreCollegate;
    // Side windows that follow the combination shown: called, in registration
    // order, after each step of the combination scroll.
    std::vector<std::function<void(ModelloGrafica&)>> dopoCombinazione;
};
PittoriEsterni& Pittori();

// Forgets every registration of the libraries above (tests); the built-in
// views keep their frames.
void AzzeraRegistrazioniGrafica();

// The painter / frame registered for a view; null when none.
const PittoreVista* PittoreRegistrato(int vista);
const IngombroVista* IngombroRegistrato(int vista);

// The frame of each built-in view (0-17), put in the table by the file that
// draws those views (RegistraVisteGrafica of VisteGrafica.h). The model
// takes it where no library registered one (ComputeViewExtents). Kept by
// AzzeraRegistrazioniGrafica.
void RegistraIngombroProprio(int vista, IngombroVista ingombro);
const IngombroVista* IngombroProprio(int vista);
// What widens the box (world metres) of a built-in view's limits beyond its
// frame: the texts it writes outside, measured in the view's fonts. Put in
// the table with the frames; kept too.
using EstensioneVista = std::function<void(ModelloGrafica&, cPointR& lo, cPointR& hi)>;
void RegistraEstensionePropria(int vista, EstensioneVista estendi);
const EstensioneVista* EstensionePropria(int vista);

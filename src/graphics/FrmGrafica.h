#pragma once
// TfrmGrafica: the graphics window of the project ("Grafica"). It shows the
// current view through the paint dispatcher on its client area, with the
// right-hand toolbar of the view commands (shallow foundations and
// embankment), the pile toolbar (pile foundation) and the bottom toolbar of
// zoom, output and combination. Its model (view, zoom, fonts) is M.
#include <QWidget>
#include <functional>
#include <string>

#include "graphics/ModelloGrafica.h"

class Canvas;
struct DIDASCALIA;
class QAction;
class QLabel;
class QToolBar;
class QToolButton;
class QPushButton;
class QMenu;
class QImage;
class QPrinter;
class IMPAGINATORE;

// The side windows of the graphics window (stress points, read-outs, check
// tables, ...) that live in the libraries above register how to close
// themselves; the window closes them in the order they registered when it
// closes and when a data change drops the results.
void RegistraFinestraCollegata(std::function<void()> chiudi);
void ChiudiFinestreCollegate();

// The editor a new caption ("Didascalia") runs in: 1 accepted, 2 Annulla.
// The caption dialog unless a test installs another.
std::function<int(DIDASCALIA*)>& EditorNuovaDidascalia();

class TfrmGrafica : public QWidget {
    Q_OBJECT
public:
    TfrmGrafica(Progetto& p, QWidget* owner = nullptr);
    ~TfrmGrafica() override;

    ModelloGrafica M;

    QToolBar* TBRight;
    QToolBar* TBDown;
    QToolBar* TBPalo;
    QToolButton *sbPiantaSup, *sbSezioneSup, *sbCuneoRottura, *sbSolidoPress, *sbTensVert, *sbTensOriz, *sbBulbo,
        *sbCedimenti, *sbAbachi, *sbTensSezX, *sbTensTabella, *sbScorriCedim, *sbScorriAbachi;
    QToolButton *sbpuntis, *sbstrati, *sbsezy, *sbsezx;
    QToolButton *btZoom, *btMuovi, *btPan, *btChar, *btDida, *btOpz, *btOpz2, *btDxf, *ToolButton1, *btPreview,
        *btColor;
    QToolButton *btprec, *btsucc, *btInviluppo;
    QLabel* PC;
    QToolButton *sbSezionePali, *sbStratigrafiaPali, *btpalilim, *btpalies, *btpalipv, *btpaliarm, *btpalicarced;
    QToolButton *sbtaglia, *btDominio, *sbinfo, *sbdiaarm, *sbtab;
    QToolButton *sbpuntispalo, *sbstratipalo, *sbsezxpalo, *sbsezypalo;
    QMenu *PopupMenuZoom, *PopupMenuMuovi, *PopupMenu1;
    QAction *Zoomp, *Zoomm, *Zoomf, *ZoomD1, *Zoomt;
    QAction *Left, *Right, *Up, *Down;
    QAction *CopiaImmagine, *Didascalie, *DisegnaElemento, *DisegnaNodo, *VisualizzaAssi, *OpzioniDiagramma,
        *ScalaLogaritmica, *PressioneLimitePalo;
    // The X/Y read-out of the mouse.
    QLabel* Panel1;

    // Logical point of a device point of the drawing area, and back.
    TPoint Logico(TPoint dispositivo) const;
    TPoint Dispositivo(TPoint logico) const;
    // The prompt window with `testo` (created when missing), and its closing.
    void MostraAvviso(const std::string& testo);
    void ChiudiAvviso();
    // The chart-title pick at logical (x, y): box in the text font around
    // the chart title; starts its drag when the point is inside.
    void SelezionaTitolo(int x, int y);
    // What depends on the combination shown (stress profiles, bulb grid).
    void AggiornaCombinazione();
    // The right-button menu with the items of the view.
    void PreparaPopup();

    // The isotropic mapping of a canvas over this window's drawing area.
    void SetMapping(Canvas& canvas) const;
    // Width of the right-hand toolbar in use and height of the bottom one.
    int LarghezzaDestra() const;
    int AltezzaBasso() const;
    // The toolbar buttons by the enabling rules.
    void AggiornaPulsanti();
    // After a data change (installed for the main window).
    void ResetAfterDataChange();
    // The caption for the current view.
    void AggiornaTitoloGrafica();

    // Zoom, move and pan (FrmGraficaNavigazione.cpp): the bottom toolbar's
    // buttons and menus, connected once by CollegaNavigazione, the wheel and
    // the keys.
    void CollegaNavigazione();

    // Output of drawings (FrmGraficaOutput.cpp): export, clipboard, page
    // layout and printing, connected once by CollegaOutput.
    void CollegaOutput();
    // The pile sheet's buttons and the moves of view 24 (FrmGraficaFoglioPalo.cpp).
    void CollegaFoglioPalo();
    // The current view as on screen on a canvas the size of the window; with
    // a DXF path the pass also writes that file (false when it could not).
    bool PassoSchermo(Canvas& canvas, const std::string& dxf = std::string());
    // A client-size picture of the current view, on the window's background.
    QImage ImmagineClient();
    void CopyToClipboard();
    // "Esporta": the save dialog, then EsportaDisegno.
    void ExportDisegno();
    // Writes the current view to `path` in the format its extension names
    // (.dxf, .wmf, .bmp, anything else JPEG); true when written.
    bool EsportaDisegno(const std::string& path);
    // "Impagina disegno": true when the view was added to the page layout.
    bool InsertInImpaginatore();
    void btPreviewClick();
    // Prints the pages of the layout through the print dialog on the
    // program's printer, or on `printer`; returns the sheets printed.
    int PrintImpaginazione(IMPAGINATORE& imp);
    int PrintImpaginazione(IMPAGINATORE& imp, QPrinter& printer);
    void OpzioniImpaginatoreClick();

    // Options of the stress views and of the stratigraphy
    // (FrmGraficaTensioni.cpp), connected once by CollegaTensioni.
    void CollegaTensioni();
    // "Opzioni viste": the stress and bulb options, then what they change.
    void OpzioniVisteClick();
    // "Opzioni visualizzazione" of view 1.
    void OpzioniStratigrafiaClick();
    // The image of "Sezione" (FrmGraficaTensioni.cpp): 7, the X-X section, in
    // views 9, 11, 13 and 15; 8, the Y-Y section, in views 10, 12, 14 and 16;
    // other views leave it as it is. Run after every view command.
    void AggiornaIconaSezione();
    // The pile toolbar (FrmGraficaPalo.cpp): the diagram and vertical-pressure
    // views, the value table, the pile section, connected once by CollegaPalo.
    void CollegaPalo();

public slots:
    void sbPiantaSupClick();
    void sbSezioneSupClick();
    void sbpuntisClick();
    void sbstratiClick();
    void sbsezyClick();
    void sbsezxClick();
    void sbSezionePaliClick();
    void sbStratigrafiaPaliClick();
    void btprecClick();
    void btsuccClick();
    void btInviluppoClick();
    void PCClick();
    void sbCuneoRotturaClick();
    void sbSolidoPressClick();
    void sbTensVertClick();
    void sbTensOrizClick();
    void sbBulboClick();
    void sbTensSezXClick();
    void sbTensTabellaClick();
    void sbCedimentiClick();
    void sbScorriCedimClick();
    void sbAbachiClick();
    void sbScorriAbachiClick();
    void btColorClick();
    void ZoompClick();
    void ZoommClick();
    void ZoomfClick();
    void ZoomD1Click();
    void ZoomtClick();
    void btZoomClick();
    void MuoviClick(int direzione);
    void btMuoviClick();
    void btPanClick();
    void btDidaClick();
    void btCharClick();
    void btOpzClick();
    void OpzioniDiagrammaClick();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void DopoComando();
    // After a command that shows another view (or starts its view again):
    // the side windows close, then as DopoComando.
    void NuovaVista();
    // What the mouse does while zooming or panning (device point d, logical
    // point l): the zoom window's rubber band, the pan drag, the dynamic zoom
    // drag. True when the event was theirs.
    bool NavigazioneMouseDown(Qt::MouseButton b, TPoint d, TPoint l);
    bool NavigazioneMouseMove(TPoint d, TPoint l);
    bool NavigazioneMouseUp(TPoint l);
    void MouseDown(Qt::MouseButton b, TPoint d, bool doppio, bool shift);
    // A successful pick: prompt closed, extents, fonts, repaint, title.
    void DopoScelta();
    void ScegliZoom(QAction* a);
    void ScegliMuovi(QAction* a);
    // The cursor drag of views 11-14 ends: kept in the calculation range.
    void FineCursore();
    // The stress profiles of views 11-14 computed anew, then the limits of
    // the view framed on the new diagram: fitted on it (`adatta`), or with
    // the zoom and the pan kept, so that "Zoom tutto" shows it whole.
    void CalcolaTensioni(bool adatta);
    void VistaCoppia(int prima, bool fonts);
    void Disponi();
    bool aggiornando_ = false;
    bool costruito_ = false;
    bool coloreScelto_ = false;
};

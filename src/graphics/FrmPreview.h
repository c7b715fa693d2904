#pragma once
// The print preview and page-layout editor ("Anteprima di stampa"): one page
// of the process-wide page composer at a time, as a white sheet with its
// printable area and rulers, where the drawings are placed automatically,
// moved (with snap), selected, deleted, cut and pasted between pages and
// centred; the layout scale steps, the printer set-up and the print request.
#include <QDialog>
#include <QImage>

#include "controls/PanelColor.h"
#include "core/DrawDevice.h"
#include "core/Point.h"

class Canvas;
class IMPAGINATORE;
class ModelloGrafica;
class QAction;
class QLabel;
class QMenu;
class QPrinter;
class QToolBar;
class QToolButton;
class TfrmGrafica;
class TfrmPreview;

// Shows the preview of the process-wide page composer, modal, for the
// graphics window `finestra`; returns 1 when the user asked to print.
int MostraAnteprima(TfrmGrafica& finestra);

// The layout scale steps: the denominators 1:N and the current step (1,
// 1:100, at program start; kept between previews).
inline constexpr int NumScale = 10;
extern const double TabellaScale[NumScale];
int& IndiceScala();
// Page size in logical units of a printable size in mm at the scale 1:N.
int UnitaPagina(int mm, double scala);
// The largest page size in logical units the scale steps allow.
inline constexpr int MassimoUnitaPagina = 32500;

// The printable area of the page: the panel painted on.
class PannelloGrafico : public TPanelColor {
    Q_OBJECT
public:
    PannelloGrafico(TfrmPreview* preview, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TfrmPreview* preview_;
};

class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    // richiesta: the caller's print request, set to 1 by "Stampa". The
    // graphics window's model paints the drawings; the composer and the
    // printer are the process-wide ones unless given.
    TfrmPreview(QWidget* owner, int* richiesta, ModelloGrafica& m, IMPAGINATORE* imp = nullptr,
                QPrinter* stampante = nullptr);
    ~TfrmPreview() override;

    // Controls.
    QToolBar *TBUp, *TBDown;
    TPanelColor* PanelPagina;
    PannelloGrafico* PanelGrph;
    QToolButton *btPan, *btsnap, *btSelez, *btDelS, *btDel, *btElenco, *pageprec, *pagesucc;
    QLabel *Panel1, *Panel3, *PanelPage, *PanelScala;
    QToolButton *btCentraH, *btCentraV, *btM, *btP, *btscala, *btStampa, *btSetup, *ToolButton1;
    QMenu* PopupMenu1;
    QAction *Taglia, *Incolla;

    // State (read by the tests).
    int attiva = 0;
    int impaginato = 0;
    int trascinaDisegno = 0;
    int modoSposta = 0;
    int modoSeleziona = 0;
    int trascinaDidascalia = 1;
    cPointR puntoPrecedente;
    cPointR puntoDidascalia;
    TPoint puntoIncolla;
    int larghezzaMm = 0, altezzaMm = 0;
    int larghezzaPagina = 0, altezzaPagina = 0;
    int margine = 0;
    int pagina = 0;
    int disegnoSel = -1;
    int didascaliaSel = -1;
    int disegnoTagliato = -1;

    // The page size in page units at the current scale.
    void AggiornaUnitaPagina();
    // The isotropic mapping of the page on a canvas of the panel's size;
    // stores the page size.
    void MappaturaPagina(Canvas& c);
    // Paints the current page (rulers and drawings) on a canvas mapped to it.
    void PaintPage(Canvas& c);
    // Full refresh: placement when it has not run, the page painted again.
    void Aggiorna();
    void DimensionaPagina();
    int DisegnoInPunto(double x, double y) const;
    void ImpaginaAutomatica();
    void EliminaDisegno(int i);
    void AggiornaConteggio();
    // Page units of a device point of PanelGrph, and back.
    TPoint PuntoPagina(TPoint dispositivo);
    TPoint PuntoDispositivo(cPointR pagina);
    // The page as last painted (the panel's size).
    const QImage& ImmaginePagina() const { return pagina_; }

    void MouseDown(Qt::MouseButton b, TPoint d, bool doppio);
    void MouseMove(TPoint d);
    void MouseUp(TPoint d);
    void PaintPanel(QPainter& painter);

public slots:
    void btPanClick();
    void btSelezClick();
    void btDelSClick();
    void btDelClick();
    void btElencoClick();
    void pageprecClick();
    void pagesuccClick();
    void btCentraHClick();
    void btCentraVClick();
    void btMClick();
    void btPClick();
    void btscalaClick();
    void btStampaClick();
    void btSetupClick();
    void TagliaClick();
    void IncollaClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void LeggiStampante();
    void ScriviScala();
    void ScriviPagina();
    void AggiornaElenco();
    void DopoCancellazione(int deleted);
    int DidascaliaInPunto(int x, int y) const;

    int* richiestaStampa;
    ModelloGrafica& M;
    IMPAGINATORE& imp;
    QPrinter* stampante;
    QWidget* area_;
    QImage pagina_;
    // The motion of the caption being dragged, page units.
    cPointR spostamentoDidascalia_;
};

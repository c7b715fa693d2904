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
class QLabel;
class QToolBar;
class QToolButton;
class QPushButton;
class QMenu;

// The side windows of the graphics window (stress points, read-outs, check
// tables, ...) that live in the libraries above register how to close
// themselves; the window closes them in the order they registered when it
// closes and when a data change drops the results.
void RegistraFinestraCollegata(std::function<void()> chiudi);
void ChiudiFinestreCollegate();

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

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void DopoComando();
    void Disponi();
    bool aggiornando_ = false;
    bool costruito_ = false;
};

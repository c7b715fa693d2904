#pragma once
// The modeless windows of the program, one of each kind at most. Each window
// registers itself when it is created and is forgotten when it is destroyed;
// the main window closes them in its fixed order (ChiudiFinestre,
// ChiudiRisultati) and brings an open one forward instead of creating a second.
#include <QWidget>
#include <functional>

class QMdiArea;

enum class Finestra {
    DatiGen,               // TfrmDatiGen
    Grafica,               // TfrmGrafica
    ElencoGeometriaSup,    // TfrmElencoGeometriaSup
    Stratigrafia,          // TfrmStratigrafia
    ElencoCondizioniSup,   // TfrmElencoCondizioniSup
    ElencoCondizioniPalo,  // TfrmElencoCondizioniPalo
    Terreni,               // TfrmTerreni
    DatiSPT,               // TfrmDatiSPT
    DatiCPT,               // TfrmDatiCPT
    Errori,                // TfrmErrori
    DettagliPalo,          // TfrmDettagliPalo
    RisPortSup,            // TfrmRisPortSup
    RisCedSup,             // TfrmRisCedSup
    Conversione,           // TfrmConversione
    Numero
};

// Registers the open window of a kind (null forgets it). The registry holds a
// guarded pointer: a destroyed window reads as not open.
void RegistraFinestra(Finestra kind, QWidget* window);
// The open window of a kind, or null.
QWidget* FinestraAperta(Finestra kind);
// Closes the window of a kind when open (close(), then it is forgotten).
void ChiudiFinestra(Finestra kind);

// Shows and brings forward the open window of a kind (a child of the main
// window's area becomes the active one), or creates it with make and
// registers it. Returns the window.
QWidget* MostraFinestra(Finestra kind, const std::function<QWidget*()>& make);

// The graphics window installs what the main window calls after a data change
// (its ResetAfterDataChange), under its own name `proprietario`; empty when no
// graphics window exists. A new window replaces the reset of the one before.
void SetResetGrafica(std::function<void()> reset, const QObject* proprietario = nullptr);
// Removes the reset when `proprietario` installed it: a window that goes
// leaves alone the reset of the window that has replaced it.
void TogliResetGrafica(const QObject* proprietario);
// Runs the installed reset when the graphics window is open.
void ResetGraficaSeAperta();

// The closing routines of the main window. ChiudiRisultati (also the command
// "Chiudi tutto"): the error list, then in pile mode (modo 1) the pile result
// window, in the other modes the bearing-capacity and settlement windows.
// ChiudiFinestre: every child window of the main window's area, last first,
// then general data, graphics, shallow foundations, stratigraphy, the two
// load-condition lists, soils, SPT, CPT, and last ChiudiRisultati.
void ChiudiRisultati(int modo);
void ChiudiFinestre(int modo);

// The main window's area of child windows (null: none). A window without a
// parent shown with MostraComeFiglia becomes a child window of that area,
// maximised within it when asked, so the main window can never cover it; it
// stands alone when there is no area.
void SetAreaFigli(QMdiArea* area);
QMdiArea* AreaFigli();
QWidget* MostraComeFiglia(QWidget* window, bool ingrandita = false);

// Called after a window registers or an open window goes away (the main
// window refreshes its buttons, e.g. "Grafica").
// Installed under the name of `proprietario`, removed only by it.
void SetOsservatoreFinestre(std::function<void()> osservatore, const QObject* proprietario = nullptr);
void TogliOsservatoreFinestre(const QObject* proprietario);

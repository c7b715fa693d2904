#pragma once
// View 24 of the graphics window, "Armatura palo": the reinforcement and
// checks sheet of the picked pile (DisegnoPalo) with the material label, its
// world limits, and the building of the sheet that the pile views ask for.
#include <memory>
#include <string>

class ModelloGrafica;
class QZ_Dxf;
class QWidget;
class TfrmGrafica;
class cWorkPalo;
struct TPoint;

// The pile at the project's selection, else the window's picked pile.
std::shared_ptr<cWorkPalo> PaloFoglio(ModelloGrafica& m);
// Builds the sheet for the picked pile: modo 0 only when the window has
// none, without the section checks (the diagram views); modo 1 always anew,
// with them (view 24). Nothing when no pile is picked.
void CostruisciFoglioPalo(ModelloGrafica& m, int modo);
// The sheet laid out and drawn, then the material label 120 above the head
// and, for a reinforced-concrete pile with bars, the cover beneath it.
void DrawVistaArmaturaPalo(ModelloGrafica& m, QZ_Dxf* dev);
// The material label of the pile ("" for a section that is not reinforced
// concrete, apart from the steel part).
std::string EtichettaMaterialePalo(ModelloGrafica& m);
// World limits of view 24 over every pile of the project.
void IngombroDisegnoPalo(ModelloGrafica& m);

// Fills the pile-sheet slots of the graphics window's dispatcher.
void RegistraFoglioPalo();

// ---- the sheet in the graphics window (FoglioPaloComandi.cpp) ----
// The graphics window whose model is m (null when none is open).
TfrmGrafica* FinestraDelModello(ModelloGrafica& m);
// With "Dominio rottura" down: the M-N domain at the depth of (x, y) to the
// chart window (with Shift the moment-curvature chart too); 1 when shown, 0
// when the point is not in a reinforced-concrete pile.
int MostraDominioPalo(ModelloGrafica& m, QWidget* owner, int shift, int x, int y);
// The press of view 24 on the picked pile (shift: DisegnoPalo::ShiftMaiuscolo,
// ShiftDoppio); false without a sheet.
bool PressioneFoglioPalo(ModelloGrafica& m, TPoint punto, int shift);
// The mouse move of view 24: the dragged block follows (true: repaint), else
// the check read-out at the depth when the check window is open.
bool MovimentoFoglioPalo(ModelloGrafica& m, TPoint punto);
// The release of view 24: true when a block drag ended there.
bool FineTrascinamentoFoglio(ModelloGrafica& m, TPoint punto);
// The combination shown changed: the sheet, its read-out and its tables.
void CombinazioneFoglioPalo(ModelloGrafica& m);
// "Armatura palo", "Info palo" and the check tables of view 24.
void ArmaturaPaloClick(TfrmGrafica* w);
void InfoPaloClick(TfrmGrafica* w);
void TabellaVerificheClick(TfrmGrafica* w);
// Installs the press, move, release and combination slots and registers
// the commands "Armatura palo", "Info palo", "Scelta diagrammi palo" and
// "Tabella verifiche palo".
void RegistraComandiFoglioPalo();

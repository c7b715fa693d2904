#pragma once
// View 24 of the graphics window, "Armatura palo": the reinforcement and
// checks sheet of the picked pile (DisegnoPalo) with the material label, its
// world limits, and the building of the sheet that the pile views ask for.
#include <memory>
#include <string>

class ModelloGrafica;
class QZ_Dxf;
class cWorkPalo;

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

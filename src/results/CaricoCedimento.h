#pragma once
// The load-settlement curves of a pile, taken out of its result records as
// point lists (x settlement or displacement, y load), and their display in the
// load-settlement chart window ("Diagramma carico-cedimento V").
#include "core/Point.h"

class cWorkPalo;
class QWidget;
struct Progetto;

// Appends (0, 0), then the absolute value of each of the `n` points.
void CopiaCurvaCaricoCedimento(const cPointR* punti, int n, LPointR& lista);
// Horizontal curve of combination c: (|u|, |H|) of the stored records, a point
// repeated in the records taken once. Nothing for c = -1 or without records.
void CurvaCaricoCedimentoOrizzontale(const cWorkPalo& palo, int c, LPointR& lista);
// Vertical curve of combination c: (|w|, |N|) of the stored points, repeats kept.
void CurvaCaricoCedimentoVerticale(const cWorkPalo& palo, int c, LPointR& lista);
// The working lines of combination c: horizontal (|u0|, 0), (|u0|, |T0|),
// (0, |T0|); vertical (w0, 0), (w0, N0), (0, N0); head values of direction 0.
void LineeLavoroCaricoCedimento(const cWorkPalo& palo, int c, LPointR& orizzontale, LPointR& verticale);

// Opens (or refills) the load-settlement chart for the selected pile of the
// project and combination c. False when the project holds no such pile or
// combination.
bool ShowDiagrammaCaricoCedimento(Progetto& p, int combinazione, QWidget* owner);
// "Diagramma carico-cedimento V" of the graphics window: the first pile, the
// combination shown (the envelope left for combination 0).
void ComandoCaricoCedimento(QWidget* owner);
// Registers "Diagramma carico-cedimento V" in the command table.
void RegistraCaricoCedimento();

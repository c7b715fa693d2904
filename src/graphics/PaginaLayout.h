#pragma once
// One page of the page composer as the printer and the page preview paint
// it: the page's captions, then every drawing placed on the page, each
// painted through DrawVista with its world origin at its placed position.
// The canvas already carries the page mapping (logical units: 1/scala cm of
// paper, y upwards, the page below the origin).
class Canvas;
class ModelloGrafica;
class IMPAGINATORE;

// Paints page `pagina` of `imp` on `canvas`; returns the number of drawings
// painted. `modo` is the drawing device's output mode for the pass (1 printer
// or preview); it is put back to 0 on return, also on failure.
int DisegnaPaginaLayout(ModelloGrafica& m, Canvas& canvas, IMPAGINATORE& imp, int pagina, int modo = 1);

// The number of drawings page `pagina` of `imp` paints (those placed on it at
// a position a logical coordinate holds), without painting them.
int DisegniPaginaLayout(const IMPAGINATORE& imp, int pagina);

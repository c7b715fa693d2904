#pragma once
// The stress bulb of views 15 (section X-X) and 16 (Y-Y) of the graphics
// window: the stress grid of the section through the section point is
// computed when the point, the direction, the combination or the bulb
// options change, and kept in the model (ModelloGrafica::Bulbo); painting
// draws its contour lines, coloured from blue to red and labelled with their
// stress, and on request the nodes and the triangles with their numbers.
class ModelloGrafica;
class QZ_Dxf;

// The grid, the triangles, the lower bound and the contour lines of the
// current view (15 or 16) and combination, once the point is picked. The
// divisions nxb / nyb of the project are adjusted to square cells and kept.
void ComputeGrigliaBulbo(ModelloGrafica& m);

// The contour lines with their labels (after the section), preceded by the
// node and triangle overlays when "Disegna nodo" / "Disegna elemento" are on.
void DrawBulbo(ModelloGrafica& m, QZ_Dxf* dev);
// The nodes (a dot and the number of each) and the triangles (red outline
// and number at the centroid) of the bulb grid.
void DrawNodiBulbo(ModelloGrafica& m, QZ_Dxf* dev);
void DrawElementiBulbo(ModelloGrafica& m, QZ_Dxf* dev);

// Installs the bulb painter and the bulb computation in the graphics window.
void RegistraBulbo();

#pragma once
// The contact-pressure diagrams of views 9 (section X) and 10 (section Y):
// under every footing the section line cuts, the no-tension pressure along
// the cut, hanging below the foundation plane with its end values; for the
// embankment the diagram of each part, raised by the top load from the
// spread limit. Pressures are drawn "fscala" logical units deep for the
// reference pressure of the results.
class cPoligono;
class cTensione;
class ModelloGrafica;
class QZ_Dxf;

// The diagrams of views 9 and 10 (the embankment's in its mode).
void DrawSolidoPressioneSezione(ModelloGrafica& m, QZ_Dxf* dev);
// The embankment diagrams.
void DrawSolidoPressioneRilevato(ModelloGrafica& m, QZ_Dxf* dev);
// Adds the top-load pressure of t (drawing factor f) to the diagram of one
// embankment part of width w: the core is raised at both ends; a slope from
// the spread limit a (in the part's abscissa) to its end b next to the core,
// whose top vertex is (b, c). Left alone when the limit is outside the
// slope or the diagram has no such edge or vertex.
void AggiungiPressioneCarico(ModelloGrafica& m, const cTensione& t, double f, double w, double a, double b,
                             int parte, double c, cPoligono& diagramma);
// The drawing factor of the pressures: fscala over the reference pressure;
// with a reference not positive or not finite, fscala over `massima` (0 when
// that is not positive either: nothing to draw).
double FattoreScalaPressioni(const ModelloGrafica& m, double massima);

#pragma once
// Theory recalls of the pile report ("Richiami teorici"): the axial bearing
// capacity with the recall of the axial method, the transverse analysis on
// Winkler springs and the settlement analysis. Each writer takes the report
// (its english flag picks the language) and the project, which it only reads.
#include "report/GeneratoreRelazione.h"

struct Progetto;
struct OPZIONI_PALO;

namespace richiami_palo {

// The bearing capacity and its reduction to an admissible load (D.M. codes)
// or to a design resistance (N.T.C.), then the recall of the axial method.
void WriteTeoriaPortanzaVerticale(GeneratoreRelazione& g, const Progetto& p);
// The axial methods: Terzaghi, Meyerhof, Hansen, Vesic, Berezantzev and
// reduced Berezantzev share one recall (0 to 5); 6, 7, 8 one each.
void WriteTeoriaPuntaLaterale(GeneratoreRelazione& g);
void WriteTeoriaWrightReese(GeneratoreRelazione& g);
void WriteTeoriaBustamanteDoix(GeneratoreRelazione& g);
void WriteTeoriaBustamanteGianeselli(GeneratoreRelazione& g);
// The pile under horizontal forces.
void WriteTeoriaPortanzaTrasversale(GeneratoreRelazione& g, const Progetto& p);
// The settlement analysis of the method of the pile options.
void WriteTeoriaCedimenti(GeneratoreRelazione& g, const Progetto& p);
// The same for a given method (0 finite elements, 1 Meyerhof; another value
// writes the heading alone) and reference displacement (cm, as stored).
void WriteTeoriaCedimenti(GeneratoreRelazione& g, int metodoCedimenti, double spostamentoLimiteLaterale);

// The settlement method of the pile analysis: 0 finite elements, any other
// value Meyerhof, which needs no limit displacements (the options then keep
// them from being edited).
int MetodoCedimentiPalo(const OPZIONI_PALO& o);

}  // namespace richiami_palo

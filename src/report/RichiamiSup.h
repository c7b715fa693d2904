#pragma once
// Theory recalls of the shallow-foundation report ("Richiami teorici"): the
// bearing-capacity verification with the recall of the chosen method and the
// seismic note, the sliding verification, one section per settlement method
// in use and the method of the induced stresses. Each writer takes the report
// (its english flag picks the language) and the project, which it only reads.
#include "report/GeneratoreRelazione.h"

struct Progetto;

namespace richiami_sup {

// Principle and ratio, the recall of OPZPORTANZA.metodo, the seismic note.
void WriteTeoriaPortanza(GeneratoreRelazione& g, const Progetto& p);
// The method recalls. Cascone and Paolucci-Pecker exist in Italian only and
// are written in Italian in an English report too.
void WriteTeoriaTerzaghi(GeneratoreRelazione& g);
void WriteTeoriaMeyerhof(GeneratoreRelazione& g);
void WriteTeoriaHansen(GeneratoreRelazione& g);
void WriteTeoriaVesic(GeneratoreRelazione& g);
void WriteTeoriaBrinchHansen(GeneratoreRelazione& g);
void WriteTeoriaEC7(GeneratoreRelazione& g);
void WriteTeoriaMaugeriNovita(GeneratoreRelazione& g);
void WriteTeoriaCascone(GeneratoreRelazione& g);
void WriteTeoriaPaolucciPecker(GeneratoreRelazione& g);
// The reduction of the friction angle for the earthquake (Vesic or Sano).
void WriteTeoriaRiduzioneSismica(GeneratoreRelazione& g, const Progetto& p);

void WriteTeoriaScorrimento(GeneratoreRelazione& g, const Progetto& p);
void WriteTeoriaCedimenti(GeneratoreRelazione& g, const Progetto& p);
void WriteTeoriaTensioni(GeneratoreRelazione& g, const Progetto& p);

}  // namespace richiami_sup

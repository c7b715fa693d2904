#pragma once
// What the result chapters of the pile report read, and how they choose it.
//
// The chapters speak of the stored results by the names the report's tables
// use; the records keep them under their own names. Each name is mapped here,
// once, and the chapters read through these accessors only:
//
//   per pile (cWorkPalo)           fattoreNc, fattoreNcCorretto   Nc[0], Nc[1]
//                                  fattoreNq, fattoreNqCorretto   Nq[0], Nq[1]
//                                  pesoPalo (Wp)                  peso
//   per pile and combination       scaricoVerticale (N)           N
//   (RISULTATO_PALO)               taglioX, taglioY               T1.x, T1.y
//                                  portanzaLateraleMedia/Minima   coppie[0] (mean, minimum)
//                                  portanzaPuntaMedia/Minima      coppie[1] (mean, minimum)
//                                  cedimentoTesta (w)             w
//                                  nodiMomento, nodiTaglio,       nodi, slots 0, 1, 2
//                                  nodiSforzoNormale
//                                  nodiPressione                  nodi, slot 3
//                                  nodiSpostamento                nodi, slot 4
//   soil interaction per pile and  portanzaTrasversale            capacita1
//   combination                    curvaVerticale                 points (w, N)
//   (RISULTATO_PALO_TERRENO)       curvaOrizzontale               points (N, -, u)
//                                  the limit node arrays          nodi, same slots as above
//   options                        metodoPortanza                 OPZIONI_PALO::metodoVerticale
//                                  gammaT of R1, R2, R3           COEFFRESISTENZAPALI::GammaT(0..2)
//
// The design bearing value and the axial safety ratio are those of the
// record (RISULTATO_PALO::PortanzaProgetto, FattoreSicurezza), the horizontal
// action its RisultanteOrizzontale: the report shows what the result
// windows show. Nothing here computes a result.
//
// A damaged project file may hold fewer piles, combinations, records or
// nodes than its counts say: the accessors never read past what is there.
#include <string>
#include <vector>

#include "core/Units.h"
#include "model/WorkPalo.h"

struct Progetto;

namespace relazione_palo {

// The node-array slots of both result records.
enum SlotNodi : int { NODI_MOMENTO = 0, NODI_TAGLIO = 1, NODI_SFORZO_NORMALE = 2, NODI_PRESSIONE = 3, NODI_SPOSTAMENTO = 4 };

inline double fattoreNc(const cWorkPalo& p) { return p.Nc[0]; }
inline double fattoreNcCorretto(const cWorkPalo& p) { return p.Nc[1]; }
inline double fattoreNq(const cWorkPalo& p) { return p.Nq[0]; }
inline double fattoreNqCorretto(const cWorkPalo& p) { return p.Nq[1]; }
inline double pesoPalo(const cWorkPalo& p) { return p.peso; }

inline double scaricoVerticale(const RISULTATO_PALO& r) { return r.N; }
inline double portanzaLateraleMedia(const RISULTATO_PALO& r) { return r.coppie[0][0]; }
inline double portanzaLateraleMinima(const RISULTATO_PALO& r) { return r.coppie[0][1]; }
inline double portanzaPuntaMedia(const RISULTATO_PALO& r) { return r.coppie[1][0]; }
inline double portanzaPuntaMinima(const RISULTATO_PALO& r) { return r.coppie[1][1]; }
inline double cedimentoTesta(const RISULTATO_PALO& r) { return r.w; }

inline double portanzaTrasversale(const RISULTATO_PALO_TERRENO& t) { return t.capacita1; }

// The calculation combinations the chapters may read: the count of the
// general record, never more than the combinations held.
int NumeroCombinazioni(const Progetto& p);

// The piles whose results were read, in pile order (never more than the
// general record counts).
std::vector<const cWorkPalo*> PaliLetti(const Progetto& p);

// Whether there is anything to list: a pile with results and a calculation
// combination. Without them the result chapters write their headings and
// legends only.
bool RisultatiPresenti(const Progetto& p);

// The records of pile `palo` in combination c; null when it has none.
const RISULTATO_PALO* Risultato(const cWorkPalo& palo, int c);
const RISULTATO_PALO_TERRENO* RisultatoTerreno(const cWorkPalo& palo, int c);

// Whether combination c goes into a result table: it is marked for printing
// and, when `soloSLU` holds, it is an ultimate combination.
bool CombinazioneStampata(const Progetto& p, int c, bool soloSLU);
// The ultimate-only filter of the bearing chapters: the N.T.C. codes with
// the switch "only ultimate combinations" on.
bool FiltroSoloSLU(const Progetto& p);

// Node `nodo` of direction 0 in `slot`, printed by FormatValue; a single
// blank when the array does not reach it.
std::string ValoreNodo(const NODI_PALO& nodi, int slot, int nodo, TipoUnita kind, int decimals);

// The step of a node table: `richiesto` when `attivo`, otherwise 1; below 1
// (a damaged file) it counts as 1, above n it is n.
int PassoNodi(bool attivo, int richiesto, int n);
// The element count of the piles (OPZIONI_PALO::nElementi), at least 1.
int ElementiPalo(const Progetto& p);

}  // namespace relazione_palo

#pragma once
// The load combinations applied to the project data: clean-up of the load
// conditions without load, deletion of one condition with its loads and
// terms, the factors of a calculation combination on a list of loads, the
// resistance factors and the design soil of a combination, and either
// foundation kind seen as one shallow foundation.
#include <cstdint>
#include <vector>

#include "core/DrawDevice.h"
#include "core/Lista.h"
#include "model/Load.h"
#include "model/ShallowFoundation.h"
#include "model/Soil.h"

struct Progetto;

extern const char* const MsgCondizioniVuote;  // the question of the clean-up
// The question of the clean-up of a project that holds analysis results.
extern const char* const MsgCondizioniVuoteRisultati;

// 1 when load condition k carries load in the current foundation mode: the
// sum of |N'| + |Mx'| + |My'| + |T| over its loads exceeds 1.0.
int CondizioneConCarichi(const Progetto& p, int32_t k);
// The indexes of the conditions with load (in `lista`, one slot per
// condition); `trailing` is 1 when every condition without load stands
// behind every condition with load.
int ContaCondizioniConCarichi(const Progetto& p, std::vector<int>& lista, int& trailing);
// Deletes the conditions without load: at once when they all stand at the
// end, otherwise after asking. A project that holds analysis results would
// lose them, so it is always asked first (program's title, Yes/No; No keeps
// conditions and results). Returns the number deleted.
int EliminaCondizioniVuote(Progetto& p);
// Deletes load condition k with its loads and combination terms; higher
// condition indexes move down by one.
void EliminaCondizione(Progetto& p, int32_t k);

// The factor of each load of `carichi` reached by calculation combination c,
// as (load index, factor x 10000) pairs in term order; returns their number
// (0 when combination c does not exist).
int FattoriCombinazione(const Lista<cCarico>& carichi, const Progetto& p, int c, std::vector<TPoint>& coppie);

// Bearing and sliding resistance factors of calculation combination c.
void CoefficientiCombinazione(const Progetto& p, int c, double& portanza, double& scorrimento);

// The design values of project soil s for calculation combination c.
void TerrenoDiProgetto(const Progetto& p, TERRENOBASE& terreno, int s, int c);

// Shallow foundation i (mode 0), or the embankment as a strip foundation.
cGeometriaSup GeometriaFondazione(const Progetto& p, int i);
// The foundations GeometriaFondazione gives that the count of the general
// record names: that count within the footings the project holds (mode 0),
// within the one embankment (mode 2), none in pile mode. Whatever a damaged
// file stores there, no more than the project holds.
int FondazioniTenute(const Progetto& p);

// A foundation record with every field zero and no loads.
cGeometriaSup GeometriaSupVuota();

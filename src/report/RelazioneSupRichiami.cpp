// Bearing-capacity recall of the shallow report: the principle, the method of
// the bearing options, the seismic reduction. The texts live in RichiamiSup.
#include "model/Project.h"
#include "report/RelazioneSup.h"
#include "report/RichiamiSup.h"

void RelazioneZORQ::WriteTeoriaPortanza() { richiami_sup::WriteTeoriaPortanza(*this, progetto); }

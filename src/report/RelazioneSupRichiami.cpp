// Bearing-capacity recall of the shallow report: the principle, the method of
// the bearing options, the seismic reduction.
#include "model/Project.h"
#include "report/RelazioneSup.h"

void RelazioneZORQ::WriteTeoriaPortanza() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Bearing capacity verification" : "Verifica al carico limite", 1);
}

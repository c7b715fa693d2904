// Induced-stress tables of the shallow report.
#include "model/Project.h"
#include "report/RelazioneSup.h"

void RelazioneZORQ::WriteTensioni() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Stresses" : "Tensioni", 1);
}

// Section checks of the pile report.
#include "model/Project.h"
#include "report/RelazionePalo.h"

void RelazionePaloZORQ::WriteVerificheSezioni() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Pile reinforcement verification" : "Verifica armature pali", 1);
}

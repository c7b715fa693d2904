// Reinforcement of the pile report.
#include "model/Project.h"
#include "report/RelazionePalo.h"

void RelazionePaloZORQ::WriteArmature() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Reinforcement description" : "Descrizione armature", 1);
}

// Theory recalls of the pile report: axial bearing capacity (with the recall
// of the axial method of the pile options), transverse bearing capacity,
// settlements. The texts live in RichiamiPalo.
#include "model/Project.h"
#include "report/RelazionePalo.h"
#include "report/RichiamiPalo.h"

void RelazionePaloZORQ::WriteTeoriaPortanzaVerticale() { richiami_palo::WriteTeoriaPortanzaVerticale(*this, progetto); }

void RelazionePaloZORQ::WriteTeoriaPortanzaTrasversale() {
    richiami_palo::WriteTeoriaPortanzaTrasversale(*this, progetto);
}

void RelazionePaloZORQ::WriteTeoriaCedimenti() { richiami_palo::WriteTeoriaCedimenti(*this, progetto); }

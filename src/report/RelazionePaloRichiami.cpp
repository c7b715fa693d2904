// Theory recalls of the pile report: axial bearing capacity (with the recall
// of the axial method of the pile options), transverse bearing capacity,
// settlements.
#include "model/Project.h"
#include "report/RelazionePalo.h"

void RelazionePaloZORQ::WriteTeoriaPortanzaVerticale() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Bearing capacity determination" : "Determinazione della capacità portante", 1);
}

void RelazionePaloZORQ::WriteTeoriaPortanzaTrasversale() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Pile subject to horizontal forces analysis (transversal bearing capacity)" : "Analisi del palo soggetto a forze orizzontali (Portanza trasversale)", 1);
}

void RelazionePaloZORQ::WriteTeoriaCedimenti() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Pile vertical settlements calculation" : "Calcolo dei cedimenti verticali dei pali", 1);
}

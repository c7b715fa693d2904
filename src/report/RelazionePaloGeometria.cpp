// Pile geometry, pile materials and pile properties.
#include "model/Project.h"
#include "report/RelazionePalo.h"

void RelazionePaloZORQ::WriteGeometriaPalo() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Foundation geometry" : "Geometria della fondazione", 1);
}

void RelazionePaloZORQ::WriteMaterialiPalo() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Pile materials" : "Materiali palo", 1);
}

void RelazionePaloZORQ::WriteCaratteristichePali() {
    // To be written: for now the chapter's first heading only.
    WriteHeading(english ? "Pile properties" : "Caratteristiche pali", 1);
}

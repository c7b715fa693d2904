// Geometry of the foundations, or of the embankment, in the shallow report.
#include <algorithm>
#include <string>

#include "model/Project.h"
#include "report/RelazioneSup.h"
#include "report/RelazioneSupDati.h"
#include "report/Table.h"

using namespace relsup;

// In embankment mode the whole chapter is handed to WriteGeometriaRilevato. Otherwise it writes a
// legend and a table with one row per foundation that relFond marks for printing.
void RelazioneZORQ::WriteGeometriaFondazioni() {
    if (progetto.datiProgetto.modoFondazione == MODO_RILEVATO) {
        WriteGeometriaRilevato();
        return;
    }
    WriteHeading(english ? "Foundation geometry" : "Geometria della fondazione", 1);

    const std::string m = UnitLabel(LUNG1);
    BeginLegend();
    if (english) {
        Write("\\par {\\i Description}\\tab Foundation description");
        Write("\\par {\\i Shape}\\tab Foundation shape (N=Long shape, R=Rectangular, C=Circular)");
        Printf("\\par {\\i X}\\tab Foundation centroid abscissa expressed in %s", m.c_str());
        Printf("\\par {\\i Y}\\tab Foundation centroid ordinate expressed in %s", m.c_str());
        Printf("\\par {\\i B}\\tab Foundation base/diameter expressed in %s", m.c_str());
        Printf("\\par {\\i L}\\tab Foundation length expressed in %s", m.c_str());
        Printf("\\par {\\i D}\\tab Foundation level depth in %s", m.c_str());
        Write("\\par {\\i {\\f1 a}}\\tab Foundation surface inclination expressed in [°]");
        Write("\\par {\\i {\\f1 w}}\\tab Soil inclination expressed in [°]");
    } else {
        Write("\\par {\\i Descrizione}\\tab Descrizione della fondazione");
        Write("\\par {\\i Forma}\\tab Forma della fondazione (N=Nastriforme, R=Rettangolare, C=Circolare)");
        Printf("\\par {\\i X}\\tab Ascissa del baricentro della fondazione espressa in %s", m.c_str());
        Printf("\\par {\\i Y}\\tab Ordinata del baricentro della fondazione espressa in %s", m.c_str());
        Printf("\\par {\\i B}\\tab Base/Diametro della fondazione espressa in %s", m.c_str());
        Printf("\\par {\\i L}\\tab Lunghezza della fondazione espressa in %s", m.c_str());
        Printf("\\par {\\i D}\\tab Profondità del piano di posa in %s", m.c_str());
        Write("\\par {\\i {\\f1 a}}\\tab Inclinazione del piano di posa espressa in [°]");
        Write("\\par {\\i {\\f1 w}}\\tab Inclinazione del piano campagna espressa in [°]");
    }
    EndLegend();
    Write("\\par");

    TABLE t;
    // Both alignment strings and the width list have nine entries, one for each '#'-separated
    // header field.
    t.SetColumns(9, "CCCCCCCCC", "LCRRRRRRR");
    t.SetWidths({50, 15, 15, 15, 15, 15, 15, 15, 15});
    t.WriteHeaderRow(*this, "Descrizione#Forma#X#Y#B#L#D#{\\f1 a}#{\\f1 w}");
    // Description and shape have no unit. The two angles are labelled in degrees because Fisso2
    // prints them unconverted.
    t.WriteUnitsRow(*this, Celle{" ", " ", m, m, m, m, m, "[°]", "[°]"});

    // Bounded by both the declared count and the stored list, so a count larger than the list
    // never indexes past its end.
    const int n = std::min(progetto.datiProgetto.nFondazioni, static_cast<int>(progetto.fondazioni.size()));
    for (int f = 0; f < n; ++f) {
        if (!progetto.relFond.fondazioniStampa(f)) continue;
        const cGeometriaSup& g = progetto.fondazioni[static_cast<size_t>(f)];
        const std::string nome = EscapeRtf(g.nome.Str());
        // Every length is converted to the LUNG1 display unit with 2 decimals. All cells are
        // formatted once, before the shape picks which of them to show.
        const std::string x = Valore(g.posizione.x, LUNG1, 2), y = Valore(g.posizione.y, LUNG1, 2);
        const std::string b = Valore(g.B, LUNG1, 2), l = Valore(g.L, LUNG1, 2), d = Valore(g.D, LUNG1, 2);
        const std::string a = Fisso2(g.alpha), w = Fisso2(g.omega);
        switch (g.forma) {
        // A strip foundation has no Y and no length, so both cells are "--". A circular one has no
        // length, and its B cell holds the diameter.
        case FORMA_NASTRIFORME: t.WriteRow(*this, Celle{nome, "(N)", x, Manca, b, Manca, d, a, w}); break;
        case FORMA_RETTANGOLARE: t.WriteRow(*this, Celle{nome, "(R)", x, y, b, l, d, a, w}); break;
        case FORMA_CIRCOLARE: t.WriteRow(*this, Celle{nome, "(C)", x, y, b, Manca, d, a, w}); break;
        // A shape the program does not know: no shape, every stored value.
        default: t.WriteRow(*this, Celle{nome, Manca, x, y, b, l, d, a, w}); break;
        }
    }
    t.WriteEnd(*this);
}

// Writes the legend and a single row for the project's embankment. The soil cell comes from
// NomeTerreno, so an index that names no soil shows "--".
void RelazioneZORQ::WriteGeometriaRilevato() {
    WriteHeading(english ? "Levee geometry" : "Geometria del rilevato", 1);

    const std::string m = UnitLabel(LUNG1);
    BeginLegend();
    if (english) {
        Write("\\par {\\i Description}\\tab Levee description");
        Printf("\\par {\\i B}\\tab Total base width in %s", m.c_str());
        Printf("\\par {\\i L}\\tab Height in %s", m.c_str());
        Printf("\\par {\\i Bs}\\tab Left base in %s", m.c_str());
        Printf("\\par {\\i Bd}\\tab Right base in %s", m.c_str());
        Printf("\\par {\\i D}\\tab Foundation level depth in %s", m.c_str());
        // The soil entry has no description after the label, in both languages.
        Write("\\par {\\i Soil}");
    } else {
        Write("\\par {\\i Descrizione}\\tab Descrizione del rilevato");
        Printf("\\par {\\i B}\\tab Base totale espressa in %s", m.c_str());
        Printf("\\par {\\i L}\\tab Altezza espressa in %s", m.c_str());
        Printf("\\par {\\i Bs}\\tab Base lato inclinato sinistro espressa in %s", m.c_str());
        Printf("\\par {\\i Bd}\\tab Base lato inclinato destro espressa in %s", m.c_str());
        Printf("\\par {\\i D}\\tab Profondità del piano di posa in %s", m.c_str());
        Write("\\par {\\i Terreno}");
    }
    EndLegend();
    Write("\\par");

    const cGeometriaRilevato& r = progetto.rilevato;
    TABLE t;
    t.SetColumns(7, "CCCCCCC", "LRRRRRR");
    // The wider first column holds the description. The six numeric or name cells share equal
    // widths.
    t.SetWidths({70, 15, 15, 15, 15, 15, 15});
    t.WriteHeaderRow(*this, "Descrizione#B#H#Bs#Bd#D#Terreno");
    // The soil column has no unit, so its units cell is blank like the description's.
    t.WriteUnitsRow(*this, Celle{" ", m, m, m, m, m, " "});
    t.WriteRow(*this, Celle{EscapeRtf(r.nome.Str()), Valore(r.B, LUNG1, 2), Valore(r.H, LUNG1, 2),
                            Valore(r.baseSinistra, LUNG1, 2), Valore(r.baseDestra, LUNG1, 2),
                            Valore(r.pianoPosa, LUNG1, 2), NomeTerreno(progetto.terreni, r.terreno)});
    t.WriteEnd(*this);
}

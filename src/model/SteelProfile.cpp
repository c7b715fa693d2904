/*
 * Reads and writes the profile record through the shared field helpers and takes its area, second
 * moment and section modulus into the pile geometry. ImportaProfilato reads the whole file, parses
 * it, applies the profile to a copy of the pile and checks area, second moment and modulus against
 * the pile window's ranges. Only when all three pass is the profile applied to the real pile, so a
 * missing, damaged or refused profile leaves the pile untouched.
 */
#include "model/SteelProfile.h"

#include <algorithm>
#include <cmath>

#include "core/Cp1252.h"
#include "core/Sinks.h"
#include "model/FieldIO.h"
#include "model/Pile.h"
#include "model/PileLimits.h"
#include "model/RangedFields.h"

void cProfilato::Read(BinaryReader& r) {
    // Checks for the whole record before any field is read, so a short file throws before anything
    // changes.
    r.Require(FileSize);
    campi::LeggiCampi(r, std::tie(nome, valori, tipo, asse));
    // This check runs after all fields are read, so a rejected record has already overwritten this
    // object.
    for (double v : valori)
        if (!std::isfinite(v)) throw ReadError("valore non finito nel file del profilato");
}

void cProfilato::Write(BinaryWriter& w) const { campi::ScriviCampi(w, std::tie(nome, valori, tipo, asse)); }

// Example: i1 = 100 and i2 = 40 with a non-zero `asse` give 40 and MODULO_2; with `asse` 0 they
// give 100 and MODULO_1. When i1 equals i2, both branches take MODULO_2.
void cProfilato::Inerzia(double& inerzia, double& modulo) const {
    const double i1 = valori[INERZIA_1], i2 = valori[INERZIA_2];
    if (asse != 0) {
        inerzia = std::min(i1, i2);
        modulo = (i1 < i2) ? valori[MODULO_1] : valori[MODULO_2];
    } else {
        inerzia = std::max(i1, i2);
        modulo = (i1 > i2) ? valori[MODULO_1] : valori[MODULO_2];
    }
}

void cProfilato::ApplicaAlPalo(cGeometriaPalo& palo) const {
    Inerzia(palo.inerzia, palo.moduloResistenza);
    palo.area = valori[AREA];
}

int ImportaProfilato(const std::string& cartella, cGeometriaPalo& palo) {
    std::vector<uint8_t> dati;
    if (!ReadWholeFile(cartella + "/" + cProfilato::NomeFile, dati)) {
        ShowMessage("Non è stato importato il profilato.\nEseguire l'importazione dal menu DATI -> Importa profilato.");
        return 0;
    }
    cProfilato p;
    try {
        BinaryReader r(dati);
        p.Read(r);
    } catch (const ReadError&) {
        ShowMessage("Il file del profilato non è valido.");
        return 0;
    }
    // What the pile window would refuse is not taken.
    cGeometriaPalo letto = palo;
    p.ApplicaAlPalo(letto);
    using namespace limiti_palo;
    const struct {
        const CampoLimitato& campo;
        double valore;
    } valori[] = {{Area, letto.area}, {Inerzia, letto.inerzia}, {ModuloResistenza, letto.moduloResistenza}};
    // The first value out of range stops the import, and the message names only that field.
    for (const auto& v : valori)
        if (!v.campo.limiti.Contiene(v.valore)) {
            ShowMessage("Il profilato non può essere importato.\n" +
                        MessaggioFuoriLimiti("Profilato " + TestoSuUnaRiga(p.nome.Str()), v.campo, v.valore,
                                             v.campo.limiti, DisplayUnitIndex));
            return 0;
        }
    MessageBoxAppOk("Importato profilato " + TestoSuUnaRiga(p.nome.Str()));
    // The real pile changes only here, after every check has passed.
    p.ApplicaAlPalo(palo);
    return 1;
}

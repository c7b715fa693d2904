/*
 * Gives a pile its default geometry, finds the load of a condition among its loads, and stores the
 * pile as a fixed sequence of fields. Read takes the fields in the order Write puts them, but only
 * those the file's date admits. An older file leaves the shear area, the existing-pile switch and
 * the last reserved int32 as they were before the call.
 */
#include "model/Pile.h"

void cGeometriaPalo::Init() {
    nome.Set("Palo 60");
    posizione = cPointR(0, 0);
    lunghezza = 12.0;
    diametro = 60.0;
    quotaTesta = 0;
    diametroTesta = 60.0;
    diametroBase = 30.0;
    rastremato = 0;
    riservato1 = riservato2 = 0;
    area = 100;
    inerzia = 1000;
    moduloResistenza = 100;
    momentoUltimo = 5000;
    areaTaglio = 100;
    esistente = 0;
    riservato3 = 0;
}

// Scans in list order, so when two loads share a condition the earlier one is returned.
cCarico* cGeometriaPalo::GetCarico(int32_t k) {
    for (cCarico& c : carichi)
        if (c.condizione == k) return &c;
    return nullptr;
}

// Reuses the non-const search and hands the result back as a const pointer.
const cCarico* cGeometriaPalo::GetCarico(int32_t k) const {
    return const_cast<cGeometriaPalo*>(this)->GetCarico(k);
}

void cGeometriaPalo::Write(BinaryWriter& w) const {
    nome.Write(w);
    posizione.WriteFile(w);
    for (double v : {lunghezza, diametro, quotaTesta, diametroTesta, diametroBase}) w.WriteDouble(v);
    w.WriteInt32(rastremato);
    // Write always puts the shear area and, at 326, the trailing int32, so a written file has the
    // newest layout whatever file it was read from.
    for (double v : {riservato1, riservato2, area, inerzia, moduloResistenza, momentoUltimo, areaTaglio})
        w.WriteDouble(v);
    carichi.Write(w);
    w.WriteInt32(esistente);
    w.WriteInt32(riservato3);
}

void cGeometriaPalo::Read(BinaryReader& r, int32_t dataVersione) {
    nome.Read(r);
    posizione.ReadFile(r);
    for (double* v : {&lunghezza, &diametro, &quotaTesta, &diametroTesta, &diametroBase}) *v = r.ReadDouble();
    rastremato = r.ReadInt32();
    for (double* v : {&riservato1, &riservato2, &area, &inerzia, &moduloResistenza, &momentoUltimo})
        *v = r.ReadDouble();
    // The test is strictly after the date: a file dated exactly DataAreaTaglioPalo has no shear
    // area, and areaTaglio keeps its current value.
    if (dataVersione > DataAreaTaglioPalo) areaTaglio = r.ReadDouble();
    carichi.Read(r, "numero di carichi");
    if (dataVersione >= DataPaloEsistente) {
        esistente = r.ReadInt32();
        riservato3 = r.ReadInt32();
    }
}

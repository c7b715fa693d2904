/*
 * Reads and writes the general record in a fixed field order: eleven int32s, one byte, nine int32s
 * and the reserved int32 (44 + 1 + 36 + 4 = 85 bytes). It also supplies in-range fallbacks for
 * stored indices.
 */
#include "model/GeneralRecord.h"

void DATIPROGETTO::Init() { *this = DATIPROGETTO{}; }

void DATIPROGETTO::Write(BinaryWriter& w) const {
    for (int32_t v : {normativa, tipoFondazioneVecchio, nFondazioni, nPali, nCombinazioniCalcolo, falda,
                      nTerreniVecchio, nStratiVecchio, nSptVecchio, nCptVecchio, tipoDatiCpt})
        w.WriteInt32(v);
    w.WriteByte(analisiEseguita);
    for (int32_t v : {nCarichiVecchio, nCondizioniVecchio, nErrori, modoFondazione, modoVecchio,
                      nCombinazioniBase, tipoMaterialePalo, classeCls, condizioniComeCombinazioni})
        w.WriteInt32(v);
    w.WriteInt32(riservato);
}

void DATIPROGETTO::Read(BinaryReader& r, int32_t dataFile) {
    // Fields go into a local record that is assigned at the end, so a read that throws partway
    // leaves *this unchanged.
    DATIPROGETTO d;
    for (int32_t* p : {&d.normativa, &d.tipoFondazioneVecchio, &d.nFondazioni, &d.nPali, &d.nCombinazioniCalcolo,
                       &d.falda, &d.nTerreniVecchio, &d.nStratiVecchio, &d.nSptVecchio, &d.nCptVecchio,
                       &d.tipoDatiCpt})
        *p = r.ReadInt32();
    d.analisiEseguita = r.ReadByte();
    for (int32_t* p : {&d.nCarichiVecchio, &d.nCondizioniVecchio, &d.nErrori, &d.modoFondazione, &d.modoVecchio,
                       &d.nCombinazioniBase, &d.tipoMaterialePalo, &d.classeCls, &d.condizioniComeCombinazioni})
        *p = r.ReadInt32();
    // The comparison is strict: a file dated exactly 20180314 consumes only 81 bytes and gets
    // riservato 0.
    d.riservato = dataFile > DataRiservato ? r.ReadInt32() : 0;
    *this = d;
}

int32_t DATIPROGETTO::NormativaValida() const {
    // A stored 7 yields NORMATIVA_NTC18 (4). The stored field itself is not changed.
    return (normativa >= NORMATIVA_TA && normativa <= NORMATIVA_NTC18) ? normativa : NORMATIVA_NTC18;
}

int32_t DATIPROGETTO::ClasseClsValida() const {
    return (classeCls >= 0 && classeCls < NumClassiCls) ? classeCls : 0;
}

int32_t ModoDaTipoFondazioneVecchio(int32_t tipo) {
    // Old kinds 1, 3 or any other value give MODO_PALO. MODO_RILEVATO is never produced here.
    return (tipo == 0 || tipo == 2) ? MODO_SUPERFICIALI : MODO_PALO;
}

/*
 * Initializes, compares, labels and serializes a load condition. Labels depend on DATIPROGETTO.
 * When condizioniComeCombinazioni is set, GetTipoCombinazione maps the stored combination index
 * through a table for each design code, and GetNomeTipo turns the result into a combination label.
 * Otherwise the permanent or variable kind is used.
 */
#include "model/LoadCondition.h"

#include "core/Point.h"

void CONDIZIONE::Init() {
    tipo = CONDIZIONE_VARIABILE;
    nome.Set("Condizione");
    psi0 = psi1 = psi2 = 1.0;
    gruppo = 0;
    sisma = 0;
    tipoCombinazione = -1;
    inerziaRilevato = 0;
    riservato = 0;
}

// nome and riservato are not compared, so two conditions differing only in name count as equal.
int CONDIZIONE::IsEqual(const CONDIZIONE& o) const {
    return tipo == o.tipo && psi0 == o.psi0 && psi1 == o.psi1 && psi2 == o.psi2 && gruppo == o.gruppo &&
           sisma == o.sisma && tipoCombinazione == o.tipoCombinazione && inerziaRilevato == o.inerziaRilevato;
}

void CONDIZIONE::SetPsi(const cPoint3D& p) {
    psi0 = p.x;
    psi1 = p.y;
    psi2 = p.z;
}

// Index k selects an entry of the code's table. Under SLU96, k = 0 gives 6 ("SLU96"). Under NTC18,
// k = 0 gives 7. The Init default of -1 gives -1, which is shown as "[ ]".
int32_t CONDIZIONE::GetTipoCombinazione(int32_t normativa) const {
    const int32_t k = tipoCombinazione;
    switch (normativa) {
    case NORMATIVA_TA:
        // Allowable stresses ignore the index and always give type 0 ("TAMM").
        return 0;
    case NORMATIVA_SLU96: {
        static constexpr int32_t t[] = {6, 3, 4, 5};
        return (k >= 0 && k < 4) ? t[k] : -1;
    }
    case NORMATIVA_NTC08_A1: {
        static constexpr int32_t t[] = {1, 2, 3, 4, 5};
        return (k >= 0 && k < 5) ? t[k] : -1;
    }
    case NORMATIVA_NTC08_A2:
    case NORMATIVA_NTC18: {
        static constexpr int32_t t[] = {7, 3, 4, 5};
        return (k >= 0 && k < 4) ? t[k] : -1;
    }
    default:
        return -1;
    }
}

std::string CONDIZIONE::GetSiglaTipo() const { return IsPermanente() ? " (P)" : " (V)"; }

std::string CONDIZIONE::GetNomeTipo(const DATIPROGETTO& dp, bool lungo) const {
    if (!dp.condizioniComeCombinazioni) return IsPermanente() ? "PERMANENTE" : "VARIABILE";
    std::string s;
    switch (GetTipoCombinazione(dp.normativa)) {
    case 0: s = "TAMM"; break;
    case 1: s = lungo ? "STR - A1-M1-R1" : "A1-M1-R1"; break;
    // The long GEO label says M1 for pile mode and M2 otherwise. The short label is always
    // A2-M2-R2.
    case 2:
        if (lungo)
            s = dp.modoFondazione == MODO_PALO ? "GEO - A2-M1-R2" : "GEO - A2-M2-R2";
        else
            s = "A2-M2-R2";
        break;
    case 3: s = "SLEQ"; break;
    case 4: s = "SLEF"; break;
    case 5: s = "SLER"; break;
    case 6: s = "SLU96"; break;
    case 7:
        // NTC 2018 never takes the "STR - " prefix, even in the long form.
        s = (dp.normativa == NORMATIVA_NTC18 || !lungo) ? "A1-M1-R3" : "STR - A1-M1-R3";
        break;
    default: s = "[ ]"; break;
    }
    if (sisma) s += " - Sismica";
    return s;
}

std::string CONDIZIONE::GetDescrizione(const DATIPROGETTO& dp, bool siglaTipo, bool conGruppo) const {
    // In combination mode, siglaTipo and conGruppo are ignored.
    if (dp.condizioniComeCombinazioni) return nome.Str() + " [" + GetNomeTipo(dp, false) + "]";
    std::string s = nome.Str();
    if (siglaTipo) s += GetSiglaTipo();
    // Group 0 means no group, and no suffix is added for it.
    if (conGruppo && gruppo != 0) s += " - Ig " + std::to_string(gruppo);
    return s;
}

void CONDIZIONE::Write(BinaryWriter& w) const {
    w.WriteInt32(tipo);
    nome.Write(w);
    w.WriteDouble(psi0);
    w.WriteDouble(psi1);
    w.WriteDouble(psi2);
    w.WriteInt32(gruppo);
    w.WriteInt32(sisma);
    w.WriteInt32(tipoCombinazione);
    w.WriteInt32(inerziaRilevato);
    w.WriteInt32(riservato);
}

void CONDIZIONE::Read(BinaryReader& r) {
    // Asks the reader for the record's full size before any field is read.
    r.Require(FileSize);
    tipo = r.ReadInt32();
    nome.Read(r);
    psi0 = r.ReadDouble();
    psi1 = r.ReadDouble();
    psi2 = r.ReadDouble();
    gruppo = r.ReadInt32();
    sisma = r.ReadInt32();
    tipoCombinazione = r.ReadInt32();
    inerziaRilevato = r.ReadInt32();
    riservato = r.ReadInt32();
}

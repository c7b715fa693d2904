/*
 * Manages one load combination's parallel term and coefficient lists and derives its factors from
 * them. Service coefficients come from the conditions' psi, and partial factors of actions and
 * materials are chosen by combination type and by whether the combination is seismic. The term
 * count is stored apart from the lists; Termini caps it at both list sizes, and the lookups loop
 * only that far. Read and Write put the seven integers first, then the two lists.
 */
#include "model/Combination.h"

#include <algorithm>

#include "model/DesignFactors.h"
#include "model/LoadCondition.h"

// Copy construction goes through assignment, so both follow the same copying rule.
COMBINAZIONE::COMBINAZIONE(const COMBINAZIONE& o) { *this = o; }

COMBINAZIONE& COMBINAZIONE::operator=(const COMBINAZIONE& o) {
    if (this == &o) return *this;
    Clear();
    nTermini = o.nTermini;
    sismica = o.sismica;
    tipo = o.tipo;
    condizionePrincipale = o.condizionePrincipale;
    indiceBase = o.indiceBase;
    riservato = o.riservato;
    condizioneComeCombinazione = o.condizioneComeCombinazione;
    // With a term count of 0 the lists stay empty, even if the source lists hold entries.
    if (nTermini != 0) {
        termini = o.termini;
        coefficienti = o.coefficienti;
    }
    return *this;
}

void COMBINAZIONE::Clear() {
    termini.Clear();
    coefficienti.Clear();
    nTermini = 0;
}

int COMBINAZIONE::Termini() const {
    return std::max(0, std::min({nTermini, termini.Count(), coefficienti.Count()}));
}

void COMBINAZIONE::AddCondizione(int32_t condizione, double coefficiente) {
    // Add returning 0 is treated as failure; a failed coefficient add removes the term just added,
    // so the two lists keep the same length.
    if (termini.Add(TPoint{condizione, 0}) == 0) return;
    if (coefficienti.Add(coefficiente) == 0) {
        termini.Delete(termini.Count() - 1);
        return;
    }
    nTermini = termini.Count();
}

void COMBINAZIONE::DeleteCondizione(int i) {
    if (nTermini == 0 || i < 0 || i >= termini.Count()) return;
    termini.Delete(i);
    coefficienti.Delete(i);
    --nTermini;
}

int COMBINAZIONE::HasCondizione(int32_t k) const {
    for (int i = 0; i < Termini(); ++i)
        if (termini[i].x == k) return 1;
    return 0;
}

int COMBINAZIONE::HasVariabile(const Lista<CONDIZIONE>& condizioni) const {
    for (int i = 0; i < Termini(); ++i) {
        const CONDIZIONE* c = condizioni.Get(termini[i].x);
        if (c && c->IsVariabile()) return 1;
    }
    return 0;
}

int COMBINAZIONE::ImpostaCoeffSLE(const Lista<CONDIZIONE>& condizioni) {
    for (int i = 0; i < Termini(); ++i) {
        const CONDIZIONE* c = condizioni.Get(termini[i].x);
        if (!c || !c->IsVariabile()) continue;
        // In a frequent (SLEF) combination the leading condition gets psi1 and the others psi2; in
        // a rare one the leading condition gets 1.0 and the others psi0; quasi-permanent gives
        // psi2 to all. Permanent terms and terms naming no condition keep their coefficient.
        const bool principale = termini[i].x == condizionePrincipale;
        double& k = coefficienti[i];
        if (tipo == COMB_SLEQ)
            k = c->psi2;
        else if (tipo == COMB_SLEF)
            k = principale ? c->psi1 : c->psi2;
        else
            k = principale ? 1.0 : c->psi0;
    }
    return nTermini;
}

void COMBINAZIONE::GetCoeffParziali(int i, const COEFFPARZIALI& statici, const COEFFPARZIALI& sismici,
                                    double& gammaG, double& gammaQ) const {
    gammaG = gammaQ = 1.0;
    // A condition used as a combination takes no partial factors.
    if (condizioneComeCombinazione || i < 0 || i >= termini.Count()) return;
    const COEFFPARZIALI& c = sismica ? sismici : statici;
    const bool favorevole = termini[i].y == 1;
    switch (tipo) {
    case COMB_A1:
    case COMB_A1M1R3:
        gammaG = favorevole ? c.permFavA1 : c.permSfavA1;
        gammaQ = favorevole ? c.varFavA1 : c.varSfavA1;
        break;
    case COMB_A2:
        gammaG = favorevole ? c.permFavA2 : c.permSfavA2;
        gammaQ = favorevole ? c.varFavA2 : c.varSfavA2;
        break;
    // SLU96 uses one variable factor for favourable and unfavourable terms alike.
    case COMB_SLU96:
        gammaQ = c.slu96Var;
        gammaG = favorevole ? c.slu96PermFav : c.slu96PermSfav;
        break;
    default:
        break;
    }
}

void COMBINAZIONE::GetCoeffMateriali(const COEFFPARZIALI& statici, const COEFFPARZIALI& sismici, double& tanPhi,
                                     double& coesione, double& cu, double& peso) const {
    tanPhi = coesione = cu = peso = 1.0;
    const COEFFPARZIALI& c = sismica ? sismici : statici;
    if (tipo == COMB_A1 || tipo == COMB_A1M1R3) {
        tanPhi = c.tanPhiM1;
        coesione = c.coesioneM1;
        cu = c.cuM1;
        // The weight factor always comes from the static set, even in a seismic combination.
        peso = statici.gammaM1;
    } else if (tipo == COMB_A2) {
        tanPhi = c.tanPhiM2;
        coesione = c.coesioneM2;
        cu = c.cuM2;
        peso = statici.gammaM2;
    }
}

std::string COMBINAZIONE::GetNomeTipo(const DATIPROGETTO& dp, bool parentesi) const {
    std::string s;
    switch (tipo) {
    case COMB_TAMM: s = "TAMM"; break;
    case COMB_A1: s = "STR - A1-M1-R1"; break;
    case COMB_A2:
        if (dp.modoFondazione == MODO_PALO)
            s = sismica ? "GEO - A2-M1-R3" : "GEO - A2-M1-R2";
        else
            s = sismica ? "GEO - A2-M2-R3" : "GEO - A2-M2-R2";
        break;
    case COMB_SLEQ: s = "SLEQ"; break;
    case COMB_SLEF: s = "SLEF"; break;
    case COMB_SLER: s = "SLER"; break;
    case COMB_SLU96: s = "SLU96"; break;
    case COMB_A1M1R3: s = dp.normativa == NORMATIVA_NTC18 ? " A1-M1-R3" : "STR - A1-M1-R3"; break;
    default: break;
    }
    return parentesi ? " [" + s + "]" : s;
}

void COMBINAZIONE::Write(BinaryWriter& w) const {
    for (int32_t v : {nTermini, sismica, tipo, condizionePrincipale, indiceBase, riservato,
                      condizioneComeCombinazione})
        w.WriteInt32(v);
    termini.Write(w);
    coefficienti.Write(w);
}

void COMBINAZIONE::Read(BinaryReader& r) {
    Clear();
    // Only the fixed 28 bytes are required up front, because the list counts follow them; Clear
    // first drops the old terms.
    r.Require(FileSizeFissa);
    for (int32_t* v : {&nTermini, &sismica, &tipo, &condizionePrincipale, &indiceBase, &riservato,
                       &condizioneComeCombinazione})
        *v = r.ReadInt32();
    termini.Read(r, "numero di termini");
    coefficienti.Read(r, "numero di coefficienti");
}

/*
 * Implements the bounded reads declared in the header. Most accessors check a stored count or
 * index against the size of the container it refers to, and return null, a blank cell or a floor
 * value instead of reading past the end. RisultatiPresenti is built from NumeroCombinazioni and
 * PaliLetti.
 */
#include "report/RelazionePaloRisultati.h"

#include <algorithm>

#include "model/Project.h"

namespace relazione_palo {

int NumeroCombinazioni(const Progetto& p) {
    // A negative count read from the file counts as 0. For example, a count of 5 with 3
    // combinations held gives 3.
    const int n = std::max(p.datiProgetto.nCombinazioniCalcolo, 0);
    return std::min(n, static_cast<int>(p.combinazioniCalcolo.size()));
}

std::vector<const cWorkPalo*> PaliLetti(const Progetto& p) {
    std::vector<const cWorkPalo*> pali;
    // Null entries are skipped, so the list can be shorter than n and a position in it need not
    // match the pile index.
    const size_t n = std::min(static_cast<size_t>(std::max(p.datiProgetto.nPali, 0)), p.risultati.pali.size());
    for (size_t j = 0; j < n; ++j)
        if (p.risultati.pali[j]) pali.push_back(p.risultati.pali[j].get());
    return pali;
}

bool RisultatiPresenti(const Progetto& p) { return NumeroCombinazioni(p) > 0 && !PaliLetti(p).empty(); }

const RISULTATO_PALO* Risultato(const cWorkPalo& palo, int c) {
    if (c < 0 || static_cast<size_t>(c) >= palo.risultati.size()) return nullptr;
    return &palo.risultati[static_cast<size_t>(c)];
}

const RISULTATO_PALO_TERRENO* RisultatoTerreno(const cWorkPalo& palo, int c) {
    if (c < 0 || static_cast<size_t>(c) >= palo.risultatiTerreno.size()) return nullptr;
    return &palo.risultatiTerreno[static_cast<size_t>(c)];
}

bool FiltroSoloSLU(const Progetto& p) {
    return p.datiProgetto.normativa >= NORMATIVA_NTC08_A1 && p.relPalo.flag[cRelPalo::soloCombSLUSLE] != 0;
}

bool CombinazioneStampata(const Progetto& p, int c, bool soloSLU) {
    if (!p.relPalo.combinazioniStampa(c)) return false;
    if (!soloSLU) return true;
    return c >= 0 && static_cast<size_t>(c) < p.combinazioniCalcolo.size() &&
           p.combinazioniCalcolo[static_cast<size_t>(c)].IsSLU();
}

std::string ValoreNodo(const NODI_PALO& nodi, int slot, int nodo, TipoUnita kind, int decimals) {
    if (slot < 0 || slot >= static_cast<int>(nodi.slot.size()) || nodo < 0 || nodo >= nodi.nNodi) return " ";
    const auto& valori = nodi.slot[static_cast<size_t>(slot)];
    // Direction 0: the first nNodi values.
    if (static_cast<size_t>(nodo) >= valori.size()) return " ";
    return FormatValue(valori[static_cast<size_t>(nodo)], kind, decimals);
}

// Examples: when inactive the step is 1; active with 4 and n = 10 gives 4; active with 20 and n =
// 10 gives 10; with n = 0 s becomes 0 and max raises it back to 1.
int PassoNodi(bool attivo, int richiesto, int n) {
    int s = attivo ? richiesto : 1;
    if (s > n) s = n;
    return std::max(s, 1);
}

int ElementiPalo(const Progetto& p) { return std::max(p.opzPalo.nElementi, 1); }

}  // namespace relazione_palo

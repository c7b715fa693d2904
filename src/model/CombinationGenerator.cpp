/*
 * Builds a project's base and calculation load combinations and keeps the combination arrays and
 * their counts in `datiProgetto` in step. Base generation splits the conditions into lists (one
 * list, or one per group plus the common conditions) and refuses lists with too many variables.
 * For each list it appends a permanent-only record, then either every subset of the variables or
 * one record per leading variable, then seismic copies, and removes duplicates after each list.
 * Calculation generation copies the base records, sets their type by design code, may add A2 and
 * serviceability records, then removes null terms and empty records and sorts. Equality search
 * first buckets records by a key, then compares their terms as sets of points.
 */
#include "model/CombinationGenerator.h"

#include <algorithm>
#include <map>

#include "core/Point.h"
#include "core/Sinks.h"
#include "model/Project.h"

// Shown by GeneraCombinazioniBase and GenerazioneBaseAmmessa when ListeAmmesse refuses a list; the
// limit it names is MaxVariabiliCombinatorio.
const char* const MsgTroppeVariabili =
    "Troppe condizioni variabili per il metodo combinatorio (massimo 20).\n"
    "Usare il metodo probabilistico o raggruppare le condizioni.";

namespace {

// A coefficient of a base combination is 1, a condition's psi or the options'
// factor of the variable loads: each, at any value its window allows, is
// within what the reader takes.
constexpr bool Entro(Intervallo a, Intervallo b) { return a.minimo >= b.minimo && a.massimo <= b.massimo; }
constexpr Intervallo Letto = limiti_combinazione::CoefficienteLetto;
// These checks run at compile time, so a change to one of these ranges that lets a generated
// coefficient leave the range the reader takes stops the build.
static_assert(Letto.Contiene(1.0));
static_assert(Entro(limiti_condizione::Psi0.limiti, Letto) && Entro(limiti_condizione::Psi1.limiti, Letto) &&
              Entro(limiti_condizione::Psi2.limiti, Letto));
static_assert(Entro(limiti_generazione::CoeffAccidentaliStatico.limiti, Letto));

// A new record: every field zero, leading condition included.
COMBINAZIONE NuovaCombinazione() {
    COMBINAZIONE c;
    c.condizionePrincipale = 0;
    return c;
}

// A k for which Get yields no record counts as neither permanent nor variable, here and in
// IsVariabile.
bool IsPermanente(const Lista<CONDIZIONE>& cond, int32_t k) {
    const CONDIZIONE* c = cond.Get(k);
    return c && c->tipo == CONDIZIONE_PERMANENTE;
}
bool IsVariabile(const Lista<CONDIZIONE>& cond, int32_t k) {
    const CONDIZIONE* c = cond.Get(k);
    return c && c->tipo == CONDIZIONE_VARIABILE;
}

// The terms of a combination as (condition, coefficient x factor) points; the
// factor comes from `gamma` (1 for base combinations).
template <typename Gamma>
std::vector<cPointR> Punti(const COMBINAZIONE& c, Gamma gamma) {
    std::vector<cPointR> v;
    const int n = c.Termini();
    v.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v.push_back(cPointR(c.termini[i].x, c.coefficienti[i] * gamma(i)));
    return v;
}

// The sizes must match and each point of either side must coincide with some point of the other.
// Both directions are needed when points repeat: a = {(1,1.0),(1,1.0)} and b = {(1,1.0),(2,0.5)}
// pass the size test and a-in-b, but (2,0.5) has no match in a, so the result is false.
bool StessiPunti(const std::vector<cPointR>& a, const std::vector<cPointR>& b) {
    if (a.size() != b.size()) return false;
    auto contenuti = [](const std::vector<cPointR>& x, const std::vector<cPointR>& y) {
        for (const cPointR& p : x)
            if (std::none_of(y.begin(), y.end(), [&p](const cPointR& q) { return p.Coincides(q); })) return false;
        return true;
    };
    return contenuti(a, b) && contenuti(b, a);
}

// Partial factor of term i of combination c: gammaG for a permanent
// condition, gammaQ otherwise.
double GammaTermine(const Progetto& p, const COMBINAZIONE& c, int i) {
    double gG = 1.0, gQ = 1.0;
    c.GetCoeffParziali(i, p.coeffStatici, p.coeffSismici, gG, gQ);
    // A term whose condition index names no record is not permanent, so it takes gQ.
    return IsPermanente(p.condizioni, c.termini[i].x) ? gG : gQ;
}

// Combinations can only be equal when they agree in seismic flag, term
// count, the set of conditions they name and (for calculation combinations)
// type; the listing compares only within such a bucket, which gives the same
// list as comparing every pair.
std::vector<int32_t> Chiave(const COMBINAZIONE& c, bool conTipo) {
    // Example: terms on conditions 3, 1, 3, non-seismic, type 2, with conTipo, give distinct {1,
    // 3} then 0, 3, 2, that is {1, 3, 0, 3, 2}. The count n keeps the repeat that unique removed.
    std::vector<int32_t> k;
    const int n = c.Termini();
    k.reserve(static_cast<size_t>(n) + 3);
    for (int i = 0; i < n; ++i) k.push_back(c.termini[i].x);
    std::sort(k.begin(), k.end());
    k.erase(std::unique(k.begin(), k.end()), k.end());
    k.push_back(c.sismica);
    k.push_back(n);
    k.push_back(conTipo ? c.tipo : 0);
    return k;
}

template <typename Uguali>
int ListaUguali(const std::vector<COMBINAZIONE>& v, bool conTipo, Uguali uguali, std::vector<int>& out) {
    out.clear();
    const int n = static_cast<int>(v.size());
    std::map<std::vector<int32_t>, std::vector<int>> gruppi;
    std::vector<const std::vector<int>*> gruppo(static_cast<size_t>(n));
    std::vector<int> posizione(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Indexes enter their bucket in increasing order, so the members ahead of i in its bucket
        // (posizione) are exactly the earlier records with the same key.
        std::vector<int>& g = gruppi[Chiave(v[static_cast<size_t>(i)], conTipo)];
        posizione[static_cast<size_t>(i)] = static_cast<int>(g.size());
        g.push_back(i);
    }
    // std::map nodes do not move, so these pointers stay valid while `gruppi` lives.
    for (auto& [chiave, g] : gruppi)
        for (int i : g) gruppo[static_cast<size_t>(i)] = &g;
    // Scanning from the last index down gives the output already in descending order, and index 0
    // is never reported. Example: three records with one key, where 1 and 2 both equal 0: out =
    // {2, 1}, and 0 stays.
    for (int b = n - 1; b >= 1; --b) {
        const std::vector<int>& g = *gruppo[static_cast<size_t>(b)];
        for (int q = posizione[static_cast<size_t>(b)] - 1; q >= 0; --q)
            if (uguali(v[static_cast<size_t>(b)], v[static_cast<size_t>(g[static_cast<size_t>(q)])])) {
                out.push_back(b);
                break;
            }
    }
    return static_cast<int>(out.size());
}

void Aggiungi(std::vector<COMBINAZIONE>& v, int32_t& n, COMBINAZIONE c) {
    v.push_back(std::move(c));
    n = static_cast<int32_t>(v.size());
}

// The lists of conditions that the base generation combines: one list of all
// conditions, or, with grouping, one per group followed by the common list.
std::vector<std::vector<int>> ListeDaCombinare(const Lista<CONDIZIONE>& cond, const OPZGENERAZIONE& opz) {
    std::vector<std::vector<int>> liste;
    const int n = cond.Count();
    // Permanent conditions and group 0 go into every list. Example: 0 permanent group 1, 1
    // variable group 0, 2 and 4 variable group 2, 3 variable group 1: common {0, 1}, lists {2, 4,
    // 0, 1} then {3, 0, 1}. When every condition is common, no list is made.
    if (opz.SoloStessoGruppo && EsistonoGruppi(cond)) {
        std::vector<int> comune;
        std::vector<char> preso(static_cast<size_t>(n), 0);
        for (int i = 0; i < n; ++i)
            if (cond[i].gruppo == 0 || cond[i].tipo == CONDIZIONE_PERMANENTE) {
                comune.push_back(i);
                preso[static_cast<size_t>(i)] = 1;
            }
        for (int i = 0; i < n; ++i) {
            if (preso[static_cast<size_t>(i)]) continue;
            std::vector<int> gruppo;
            for (int j = i; j < n; ++j)
                if (!preso[static_cast<size_t>(j)] && cond[j].gruppo == cond[i].gruppo) {
                    gruppo.push_back(j);
                    preso[static_cast<size_t>(j)] = 1;
                }
            gruppo.insert(gruppo.end(), comune.begin(), comune.end());
            liste.push_back(std::move(gruppo));
        }
    } else {
        std::vector<int> tutte(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) tutte[static_cast<size_t>(i)] = i;
        liste.push_back(std::move(tutte));
    }
    return liste;
}

int GeneraCombinazioniGruppo(Progetto& p, OPZGENERAZIONE& opz, const std::vector<int>& lista) {
    const Lista<CONDIZIONE>& cond = p.condizioni;
    std::vector<COMBINAZIONE>& base = p.combinazioniBase;
    int32_t& nBase = p.datiProgetto.nCombinazioniBase;
    const int32_t normativa = p.datiProgetto.normativa;

    std::vector<int> P, V;
    for (int k : lista) {
        if (IsPermanente(cond, k)) P.push_back(k);
        else if (IsVariabile(cond, k)) V.push_back(k);
    }
    // opz belongs to the caller, so the switch to the probabilistic method stays after the call
    // and holds for later lists too.
    if (normativa > 0) opz.Metodo = 1;
    const int np = static_cast<int>(P.size()), nv = static_cast<int>(V.size());
    // One permanent-only record when there is a permanent, plus 2^nv - 1 subsets or nv leading
    // cases. Example: 2 permanents and 3 variables, combinatorial: s = 1 + 7 = 8, and 16 records
    // are appended when seismic copies are asked for.
    const int s = (np > 0 ? 1 : 0) + (opz.Metodo == 0 ? (1 << nv) - 1 : nv);
    const int k = nBase;
    // Static records go at k..k+s-1 and seismic ones at k+s..k+2s-1; records from earlier lists
    // stay in front.
    base.resize(static_cast<size_t>(k + (opz.GeneraSismiche ? 2 * s : s)), NuovaCombinazione());

    int pos = k;
    auto permanenti = [&P](COMBINAZIONE& c) {
        for (int g : P) c.AddCondizione(g, 1.0);
    };
    if (np > 0) permanenti(base[static_cast<size_t>(pos++)]);
    if (opz.Metodo == 0) {
        // V[0] takes the highest bit, so the first record holds every variable. Example with nv =
        // 3: mask 7 gives V0, V1, V2; 6 gives V0, V1; 5 gives V0, V2; and so on down to 1, which
        // gives V2 alone.
        for (int mask = (1 << nv) - 1; mask >= 1; --mask) {
            COMBINAZIONE& c = base[static_cast<size_t>(pos++)];
            permanenti(c);
            for (int i = 0; i < nv; ++i)
                if (mask & (1 << (nv - 1 - i))) c.AddCondizione(V[static_cast<size_t>(i)], opz.CoeffAccidentaliStatico);
        }
    } else {
        for (int l = 0; l < nv; ++l) {
            COMBINAZIONE& c = base[static_cast<size_t>(pos++)];
            permanenti(c);
            for (int i = 0; i < nv; ++i) {
                const int q = V[static_cast<size_t>(i)];
                c.AddCondizione(q, i == l ? 1.0 : cond[q].psi0);
            }
            c.condizionePrincipale = V[static_cast<size_t>(l)];
        }
    }
    if (opz.GeneraSismiche) {
        // Each seismic record copies the static record at the same offset, so the static ones must
        // be complete first. The copy keeps condizionePrincipale.
        for (int j = 0; j < s; ++j) {
            COMBINAZIONE& c = base[static_cast<size_t>(k + s + j)];
            c = base[static_cast<size_t>(k + j)];
            c.sismica = 1;
            // Under any other pairing of code and method, the copied coefficients stay as in the
            // static record.
            if (normativa == NORMATIVA_TA && opz.Metodo == 0) {
                for (int i = 0; i < c.Termini(); ++i)
                    if (IsVariabile(cond, c.termini[i].x)) c.coefficienti[i] = 1.0;
            } else if (normativa >= NORMATIVA_NTC08_A1) {
                for (int i = 0; i < c.Termini(); ++i)  // RendiSismiche
                    if (IsVariabile(cond, c.termini[i].x)) c.coefficienti[i] = cond[c.termini[i].x].psi2;
            }
        }
    }
    // The search and the deletions cover the whole array, earlier lists included, so a
    // permanent-only record repeated by a later list is the copy removed.
    nBase = static_cast<int32_t>(base.size());

    std::vector<int> uguali;
    FindCombinazioniBaseUguali(p, uguali);
    // The indexes arrive in descending order, so each deletion leaves the indexes still to delete
    // valid.
    for (int i : uguali) DeleteCombinazione(i, nBase, base);
    // Calculation copies carry this index, and OrdinaCombinazioni sorts on it.
    for (int i = 0; i < nBase; ++i) base[static_cast<size_t>(i)].indiceBase = i;
    return nBase;
}

// The serviceability combinations derived from the non-seismic base ones.
void GeneraSLEdaSLU(Progetto& p, const OPZGENERAZIONE& opz) {
    const Lista<CONDIZIONE>& cond = p.condizioni;
    std::vector<COMBINAZIONE>& calc = p.combinazioniCalcolo;
    int32_t& n = p.datiProgetto.nCombinazioniCalcolo;
    int h = 0;
    // When some non-seismic base record holds a variable, permanent-only records give no
    // serviceability records. Otherwise every non-seismic record gives them.
    for (const COMBINAZIONE& b : p.combinazioniBase)
        if (!b.sismica && b.HasVariabile(cond)) ++h;
    std::vector<COMBINAZIONE> sleq;
    for (const COMBINAZIONE& b : p.combinazioniBase) {
        if (b.sismica || (h > 0 && !b.HasVariabile(cond))) continue;
        // Each base record gives these three records in this order. The SLEQ one is copied aside
        // before it is moved into calc.
        for (int32_t tipo : {COMB_SLER, COMB_SLEF, COMB_SLEQ}) {
            COMBINAZIONE c = b;
            c.tipo = tipo;
            c.ImpostaCoeffSLE(cond);
            if (tipo == COMB_SLEQ) sleq.push_back(c);
            Aggiungi(calc, n, std::move(c));
        }
    }
    // The seismic SLEQ copies follow all static ones, with no leading condition (-1).
    if (opz.SismaEsercizio)
        for (COMBINAZIONE& c : sleq) {
            c.sismica = 1;
            c.condizionePrincipale = -1;
            Aggiungi(calc, n, std::move(c));
        }
}

// The serviceability combinations made from all load conditions.
void GeneraSLEdaCondizioni(Progetto& p, const OPZGENERAZIONE& opz) {
    const Lista<CONDIZIONE>& cond = p.condizioni;
    std::vector<COMBINAZIONE>& calc = p.combinazioniCalcolo;
    int32_t& n = p.datiProgetto.nCombinazioniCalcolo;
    std::vector<int> P, V;
    for (int k = 0; k < cond.Count(); ++k) {
        if (cond[k].tipo == CONDIZIONE_PERMANENTE) P.push_back(k);
        else if (cond[k].tipo == CONDIZIONE_VARIABILE) V.push_back(k);
    }
    std::vector<COMBINAZIONE> fatte;
    auto nuova = [&P](int32_t tipo) {
        COMBINAZIONE c = NuovaCombinazione();
        c.tipo = tipo;
        for (int g : P) c.AddCondizione(g, 1.0);
        return c;
    };
    // with leading condition l (-1 none): l at `kl`, the others at their own
    auto conPrincipale = [&](int32_t tipo, int l, double (*kl)(const CONDIZIONE&),
                             double (*altri)(const CONDIZIONE&)) {
        COMBINAZIONE c = nuova(tipo);
        if (l >= 0) c.AddCondizione(l, kl(cond[l]));
        for (int q : V)
            if (q != l) c.AddCondizione(q, altri(cond[q]));
        fatte.push_back(std::move(c));
    };
    auto psi0 = [](const CONDIZIONE& c) { return c.psi0; };
    auto psi1 = [](const CONDIZIONE& c) { return c.psi1; };
    auto psi2 = [](const CONDIZIONE& c) { return c.psi2; };
    auto uno = [](const CONDIZIONE&) { return 1.0; };

    // With variables V = {2, 5} this makes one SLEQ, SLEF led by 2 and by 5, and SLER led by 2 and
    // by 5: five in all. With no variable it makes three records holding only the permanents.
    conPrincipale(COMB_SLEQ, -1, psi2, psi2);
    if (V.empty()) conPrincipale(COMB_SLEF, -1, psi1, psi2);
    for (int l : V) conPrincipale(COMB_SLEF, l, psi1, psi2);
    if (V.empty()) conPrincipale(COMB_SLER, -1, uno, psi0);
    for (int l : V) conPrincipale(COMB_SLER, l, uno, psi0);

    // The count is taken before the loop because the loop appends to fatte. Each copy is made by
    // value before push_back, so a reallocation cannot disturb its source.
    const size_t nFatte = fatte.size();
    if (opz.SismaEsercizio)
        for (size_t j = 0; j < nFatte; ++j) {
            COMBINAZIONE c = fatte[j];
            c.sismica = 1;
            for (int i = 0; i < c.Termini(); ++i)  // CoeffSismiciSLE
                if (IsVariabile(cond, c.termini[i].x)) c.coefficienti[i] = cond[c.termini[i].x].psi2;
            fatte.push_back(std::move(c));
        }
    for (COMBINAZIONE& c : fatte) Aggiungi(calc, n, std::move(c));
}

void GeneraCombinazioniSLE(Progetto& p, const OPZGENERAZIONE& opz) {
    if (opz.SLEdaSLU) GeneraSLEdaSLU(p, opz);
    else GeneraSLEdaCondizioni(p, opz);
}

bool IsTipoSLE(int32_t t) { return t == COMB_SLEQ || t == COMB_SLEF || t == COMB_SLER; }

}  // namespace

OPZGENERAZIONE OpzioniGenerazioneDefault(const DATIPROGETTO& dp) {
    OPZGENERAZIONE o;
    o.CondizioniComeCombinazioni = dp.condizioniComeCombinazioni;
    return o;
}

int32_t TipoCombinazioneDefault(int32_t normativa) {
    switch (normativa) {
    case NORMATIVA_TA: return COMB_TAMM;
    case NORMATIVA_SLU96: return COMB_SLU96;
    case NORMATIVA_NTC08_A1: return COMB_A1;
    // Any other value, including one outside the known codes, gives A1M1R3.
    default: return COMB_A1M1R3;
    }
}

bool EsistonoGruppi(const Lista<CONDIZIONE>& condizioni) {
    for (const CONDIZIONE& c : condizioni)
        if (c.gruppo > 0) return true;
    return false;
}

namespace {
// False when the combinatorial method would get more variable conditions
// than it can take in one of the lists.
bool ListeAmmesse(const Progetto& p, const OPZGENERAZIONE& opz, const std::vector<std::vector<int>>& liste) {
    // No limit applies when each condition is its own combination, or when the probabilistic
    // method is or will be used (normativa above 0 forces it), since that method makes nv records.
    if (opz.CondizioniComeCombinazioni || p.datiProgetto.normativa > 0 || opz.Metodo != 0) return true;
    for (const std::vector<int>& l : liste) {
        const auto nv = std::count_if(l.begin(), l.end(), [&p](int k) { return IsVariabile(p.condizioni, k); });
        // At the limit a list gives 2^20 - 1 = 1,048,575 combinations; a list with 21 variables is
        // refused before 1 << nv is computed.
        if (nv > MaxVariabiliCombinatorio) return false;
    }
    return true;
}
}  // namespace

bool GenerazioneBaseAmmessa(const Progetto& p, const OPZGENERAZIONE& opz) {
    if (opz.CondizioniComeCombinazioni) return true;
    // Same lists and test as GeneraCombinazioniBase, so the answer matches what it would do.
    if (ListeAmmesse(p, opz, ListeDaCombinare(p.condizioni, opz))) return true;
    MessageBoxApp(MsgTroppeVariabili, MB_OK);
    return false;
}

int GeneraCombinazioniBase(Progetto& p, OPZGENERAZIONE& opz) {
    int32_t& nBase = p.datiProgetto.nCombinazioniBase;
    std::vector<std::vector<int>> liste;
    if (!opz.CondizioniComeCombinazioni) {
        liste = ListeDaCombinare(p.condizioni, opz);
        // The test comes before ClearCombinazioni, so a refusal leaves the base combinations
        // untouched.
        if (!ListeAmmesse(p, opz, liste)) {
            MessageBoxApp(MsgTroppeVariabili, MB_OK);
            return nBase;
        }
    }
    ClearCombinazioni(nBase, p.combinazioniBase);
    if (opz.CondizioniComeCombinazioni)
        return CombinazioniDaCondizioni(p.datiProgetto, p.condizioni, p.combinazioniBase, nBase);
    // Each list appends to the base array, and nBase is kept current by GeneraCombinazioniGruppo.
    for (const std::vector<int>& l : liste) GeneraCombinazioniGruppo(p, opz, l);
    return nBase;
}

int GeneraCombinazioniCalcolo(Progetto& p, const OPZGENERAZIONE& opz) {
    std::vector<COMBINAZIONE>& calc = p.combinazioniCalcolo;
    int32_t& n = p.datiProgetto.nCombinazioniCalcolo;
    ClearCombinazioni(n, calc);
    if (opz.CondizioniComeCombinazioni)
        return CombinazioniDaCondizioni(p.datiProgetto, p.condizioni, calc, n);

    calc = p.combinazioniBase;
    n = static_cast<int32_t>(calc.size());
    const int32_t normativa = p.datiProgetto.NormativaValida();
    // Under allowable stresses the copies are returned as they are: no serviceability records, no
    // clean-up and no sorting.
    if (normativa == NORMATIVA_TA) {
        for (COMBINAZIONE& c : calc) c.tipo = COMB_TAMM;
        return n;
    }
    if (normativa == NORMATIVA_SLU96) {
        for (COMBINAZIONE& c : calc) c.tipo = COMB_SLU96;
    } else if (normativa == NORMATIVA_NTC08_A1) {
        for (COMBINAZIONE& c : calc) c.tipo = COMB_A1;
        if (opz.GeneraA2M2) {
            const size_t m = calc.size();
            // Capacity is reserved before the loop, and calc[i] is copied by value before
            // push_back. The A2 copies follow all A1 records until sorting moves each next to its
            // A1 record.
            calc.reserve(2 * m);
            for (size_t i = 0; i < m; ++i) {
                COMBINAZIONE c = calc[i];
                c.tipo = COMB_A2;
                calc.push_back(std::move(c));
            }
            n = static_cast<int32_t>(calc.size());
        }
    } else {
        for (COMBINAZIONE& c : calc) c.tipo = COMB_A1M1R3;
    }
    if (opz.GeneraSLE) GeneraCombinazioniSLE(p, opz);
    // Order matters: removing zero terms can empty records, which are then deleted before sorting.
    // Each deletion keeps n equal to the size.
    EliminaTerminiNulli(p);
    EliminaCombinazioniVuote(p);
    OrdinaCombinazioni(p);
    return n;
}

int CombinazioniDaCondizioni(const DATIPROGETTO& dp, const Lista<CONDIZIONE>& condizioni,
                             std::vector<COMBINAZIONE>& v, int32_t& n) {
    const int nc = condizioni.Count();
    // Records already in v keep their terms and get condition i behind them; with nc 0, v is
    // emptied.
    ResizeCombinazioni(v, n, nc);
    const int32_t tipoDefault = TipoCombinazioneDefault(dp.NormativaValida());
    for (int i = 0; i < nc; ++i) {
        COMBINAZIONE& c = v[static_cast<size_t>(i)];
        const CONDIZIONE& cond = condizioni[i];
        c.AddCondizione(i, 1.0);
        c.condizioneComeCombinazione = 1;
        c.tipo = tipoDefault;
        // Without the project option, every record is non-seismic and of the default type.
        if (dp.condizioniComeCombinazioni) {
            c.sismica = cond.sisma;
            if (cond.tipoCombinazione != -1) {
                // a kind without a type under this code keeps the default
                const int32_t t = cond.GetTipoCombinazione(dp.normativa);
                if (t >= 0) c.tipo = t;
            }
        }
    }
    n = nc;
    return n;
}

bool CombinazioniBaseUguali(const COMBINAZIONE& a, const COMBINAZIONE& b) {
    // Type and leading condition are not compared; the cheap tests run before any points are
    // built.
    if (a.sismica != b.sismica || a.Termini() != b.Termini()) return false;
    auto uno = [](int) { return 1.0; };
    return StessiPunti(Punti(a, uno), Punti(b, uno));
}

bool CombinazioniCalcoloUguali(const Progetto& p, const COMBINAZIONE& a, const COMBINAZIONE& b) {
    if (a.sismica != b.sismica || a.Termini() != b.Termini() || a.tipo != b.tipo) return false;
    // Terms are compared after the partial factor, so coefficient 1.0 with gamma 1.5 equals
    // coefficient 1.5 with gamma 1.0 on the same condition.
    return StessiPunti(Punti(a, [&](int i) { return GammaTermine(p, a, i); }),
                       Punti(b, [&](int i) { return GammaTermine(p, b, i); }));
}

int FindCombinazioniUguali(const Progetto& p, std::vector<int>& uguali) {
    // On an empty array the output vector is left as it was.
    if (p.combinazioniCalcolo.empty()) return 0;
    return ListaUguali(
        p.combinazioniCalcolo, true,
        [&p](const COMBINAZIONE& a, const COMBINAZIONE& b) { return CombinazioniCalcoloUguali(p, a, b); }, uguali);
}

int FindCombinazioniBaseUguali(const Progetto& p, std::vector<int>& uguali) {
    if (p.combinazioniBase.empty()) return 0;
    return ListaUguali(p.combinazioniBase, false, CombinazioniBaseUguali, uguali);
}

int DeleteCombinazione(int i, int32_t& n, std::vector<COMBINAZIONE>& v) {
    if (v.empty()) return 0;
    const int count = static_cast<int>(v.size());
    // An index outside the array deletes nothing and leaves n unchanged; the nearest valid index
    // is returned.
    if (i < 0 || i >= count) return std::clamp(i, 0, count - 1);
    v.erase(v.begin() + i);
    if (v.empty()) std::vector<COMBINAZIONE>().swap(v);
    n = static_cast<int32_t>(v.size());
    // Example: with 5 records, deleting 4 returns 3 and deleting 2 returns 2; deleting the only
    // record returns -1.
    return i == count - 1 ? i - 1 : i;
}

void DeleteCondizioneCombinazione(int i, int j, std::vector<COMBINAZIONE>& v) {
    if (i < 0 || i >= static_cast<int>(v.size())) return;
    v[static_cast<size_t>(i)].DeleteCondizione(j);
}

void ResizeCombinazioni(std::vector<COMBINAZIONE>& v, int32_t /*n*/, int32_t m) {
    if (m <= 0) {
        std::vector<COMBINAZIONE>().swap(v);
        return;
    }
    // Records below m keep their contents; new ones are copies of NuovaCombinazione.
    v.resize(static_cast<size_t>(m), NuovaCombinazione());
}

void ScambiaCombinazioni(std::vector<COMBINAZIONE>& v, int i, int j) {
    std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(j)]);
}

bool HasCombinazioniSLE(const Progetto& p) {
    return std::any_of(p.combinazioniCalcolo.begin(), p.combinazioniCalcolo.end(),
                       [](const COMBINAZIONE& c) { return IsTipoSLE(c.tipo); });
}

bool HasCombinazioniNonSLE(const Progetto& p) {
    return std::any_of(p.combinazioniCalcolo.begin(), p.combinazioniCalcolo.end(),
                       [](const COMBINAZIONE& c) { return !IsTipoSLE(c.tipo); });
}

void TogliCondizione(std::vector<COMBINAZIONE>& v, int32_t k) {
    for (COMBINAZIONE& c : v) {
        if (c.Termini() == 0) continue;
        // Only the first term naming k is removed.
        for (int i = 0; i < c.Termini(); ++i)
            if (c.termini[i].x == k) {
                c.DeleteCondizione(i);
                break;
            }
        if (c.Termini() == 0) c.Clear();
        // Example: terms on 2 and 5 with k = 3 become 2 and 4; with k = 2 the term on 2 goes and 5
        // becomes 4.
        for (int i = 0; i < c.Termini(); ++i)
            if (c.termini[i].x > k) --c.termini[i].x;
    }
}

void EliminaCondizioneDaCombinazioni(Progetto& p, int32_t k) {
    TogliCondizione(p.combinazioniCalcolo, k);
    TogliCondizione(p.combinazioniBase, k);
}

void EliminaTerminiNulli(Progetto& p) {
    for (int c = static_cast<int>(p.combinazioniCalcolo.size()) - 1; c >= 0; --c) {
        COMBINAZIONE& comb = p.combinazioniCalcolo[static_cast<size_t>(c)];
        // Terms are visited from the last, so a deletion does not skip the next term. The test is
        // an exact zero of coefficient times partial factor, as for a variable whose psi2 is 0 in
        // an SLEQ record.
        for (int i = comb.Termini() - 1; i >= 0; --i)
            if (comb.coefficienti[i] * GammaTermine(p, comb, i) == 0.0) comb.DeleteCondizione(i);
    }
}

void EliminaCombinazioniVuote(Progetto& p) {
    std::vector<COMBINAZIONE>& v = p.combinazioniCalcolo;
    // Going from the last record, deletions never shift records still to visit.
    for (int c = static_cast<int>(v.size()) - 1; c >= 0; --c)
        if (v[static_cast<size_t>(c)].Termini() == 0) DeleteCombinazione(c, p.datiProgetto.nCombinazioniCalcolo, v);
}

void OrdinaCombinazioni(Progetto& p) {
    std::vector<COMBINAZIONE>& v = p.combinazioniCalcolo;
    // ultimate (and allowable-stress) combinations in front, by base index and
    // type; the serviceability ones after them in the order of generation
    std::stable_sort(v.begin(), v.end(), [](const COMBINAZIONE& a, const COMBINAZIONE& b) {
        const bool sa = IsTipoSLE(a.tipo), sb = IsTipoSLE(b.tipo);
        if (sa != sb) return !sa;
        if (sa) return false;
        // Records copied from one base record share indiceBase, so its A1 and A2 records end up
        // adjacent, ordered by type value.
        if (a.indiceBase != b.indiceBase) return a.indiceBase < b.indiceBase;
        return a.tipo < b.tipo;
    });
}

#pragma once
// Generation of the load combinations: the base combinations from the load
// conditions (every permanent condition with the variable ones, in every
// subset or each variable leading in turn), then the calculation combinations
// that the design code requires (ultimate states, A2 copies, serviceability
// combinations), cleaned of null terms and empty combinations and put in
// their fixed order. Also the equality of combinations and the removal of
// combinations, terms and conditions from the combination arrays.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Combination.h"
#include "model/GeneralRecord.h"
#include "model/LoadCondition.h"

struct Progetto;

// The factors of the variable loads the options window lets the user enter.
namespace limiti_generazione {
inline constexpr CampoLimitato CoeffAccidentaliStatico{"Coeff. part. carichi accidentali combinazioni statiche",
                                                       UDIM, {0, 100}};
inline constexpr CampoLimitato CoeffAccidentaliSismico{"Coeff. part. carichi accidentali combinazioni sismiche",
                                                       UDIM, {0, 100}};
}  // namespace limiti_generazione

// The options of a generation, held by the base-combinations window.
struct OPZGENERAZIONE {
    int32_t CondizioniComeCombinazioni = 0;  // each condition becomes one combination
    int32_t GeneraSismiche = 0;              // seismic copies of the base combinations
    int32_t Metodo = 0;                      // 0 "Combinatorio", 1 "Probabilistico"
    double CoeffAccidentaliStatico = 1.0;    // variable conditions in the combinatorial method
    double CoeffAccidentaliSismico = 1.0;    // edited only
    int32_t GeneraSLE = 1;                   // serviceability combinations
    int32_t SLEdaSLU = 1;                    // ... derived from the ultimate ones
    int32_t SismaEsercizio = 0;              // seismic copies of the serviceability ones
    int32_t SoloStessoGruppo = 0;            // combine only within a group
    int32_t GeneraA1M1 = 1;                  // informative, always 1
    int32_t GeneraA2M2 = 1;                  // A2-M2 copies under NTC 2008 approach 1

    bool operator==(const OPZGENERAZIONE&) const = default;
};

// The options a base-combinations window starts from: the defaults, with the
// conditions-as-combinations option taken from the project.
OPZGENERAZIONE OpzioniGenerazioneDefault(const DATIPROGETTO& dp);

// The combinatorial method makes 2^n - 1 combinations of n variable
// conditions; a list with more is refused.
inline constexpr int MaxVariabiliCombinatorio = 20;
extern const char* const MsgTroppeVariabili;

// Replaces the base combinations; returns their number. Under design codes
// above 0 the method of the options becomes 1. When the combinatorial method
// would have more than MaxVariabiliCombinatorio variable conditions in one
// list, the generation is refused with a message and the base combinations
// are left as they were (their count is returned).
int GeneraCombinazioniBase(Progetto& p, OPZGENERAZIONE& opz);
// Whether GeneraCombinazioniBase would generate with these options; false,
// after the same message, when it would refuse. Nothing is changed.
bool GenerazioneBaseAmmessa(const Progetto& p, const OPZGENERAZIONE& opz);
// Replaces the calculation combinations from the base ones; returns their number.
int GeneraCombinazioniCalcolo(Progetto& p, const OPZGENERAZIONE& opz);

// One combination per load condition (coefficient 1.0, flagged as made from a
// condition) in `v`, whose count `n` becomes the number of conditions.
// Records already present keep their terms and receive the new one behind.
int CombinazioniDaCondizioni(const DATIPROGETTO& dp, const Lista<CONDIZIONE>& condizioni,
                             std::vector<COMBINAZIONE>& v, int32_t& n);

// The default calculation type of a design code (0 TAMM, 1 SLU96, 2 A1, 3 and 4 A1-M1-R3).
int32_t TipoCombinazioneDefault(int32_t normativa);

// Equality of two base combinations (seismic flag and the set of (condition,
// coefficient) terms) and of two calculation combinations (type too, and the
// coefficients times their partial factors).
bool CombinazioniBaseUguali(const COMBINAZIONE& a, const COMBINAZIONE& b);
bool CombinazioniCalcoloUguali(const Progetto& p, const COMBINAZIONE& a, const COMBINAZIONE& b);

// The indexes of the combinations equal to an earlier one, in descending
// order (deleting them in list order keeps the other indexes valid).
int FindCombinazioniUguali(const Progetto& p, std::vector<int>& uguali);
int FindCombinazioniBaseUguali(const Progetto& p, std::vector<int>& uguali);

// Removes combination i of `v` (count n); returns the index to continue from.
int DeleteCombinazione(int i, int32_t& n, std::vector<COMBINAZIONE>& v);
// Removes term j of combination i.
void DeleteCondizioneCombinazione(int i, int j, std::vector<COMBINAZIONE>& v);
// From n to m records; new ones empty.
void ResizeCombinazioni(std::vector<COMBINAZIONE>& v, int32_t n, int32_t m);
// Exchanges two combinations.
void ScambiaCombinazioni(std::vector<COMBINAZIONE>& v, int i, int j);

bool HasCombinazioniSLE(const Progetto& p);
bool HasCombinazioniNonSLE(const Progetto& p);

// Removes load condition k from the calculation and the base combinations,
// renumbering the higher conditions.
void EliminaCondizioneDaCombinazioni(Progetto& p, int32_t k);
void TogliCondizione(std::vector<COMBINAZIONE>& v, int32_t k);

// True when a condition has a group number above 0.
bool EsistonoGruppi(const Lista<CONDIZIONE>& condizioni);

// The clean-up steps of the calculation generation.
void EliminaTerminiNulli(Progetto& p);
void EliminaCombinazioniVuote(Progetto& p);
void OrdinaCombinazioni(Progetto& p);

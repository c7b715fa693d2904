#pragma once
// COMBINAZIONE: one load combination, a list of terms (load condition and
// favourable flag) with a coefficient each, its type and the partial factors
// that its type and the design code give.
#include <cstdint>
#include <string>

#include "core/BinaryIO.h"
#include "core/DrawDevice.h"
#include "core/Lista.h"
#include "model/GeneralRecord.h"
#include "model/ValueRange.h"

struct CONDIZIONE;
struct COEFFPARZIALI;

enum TipoCombinazione : int32_t {
    COMB_TAMM = 0,   // allowable stresses
    COMB_A1 = 1,     // STR
    COMB_A2 = 2,     // GEO
    COMB_SLEQ = 3,   // quasi-permanent
    COMB_SLEF = 4,   // frequent
    COMB_SLER = 5,   // rare
    COMB_SLU96 = 6,
    COMB_A1M1R3 = 7,
};

// The participation coefficient of a term of a base combination, as its
// window lets the user enter it; the reader takes also every coefficient the
// generator makes from values its windows allow: 1, a condition's psi (0 to
// 100) or the options' factor of the variable loads (0 to 100), so that a
// psi of 100 the engineer asked for is read back as it was generated.
namespace limiti_combinazione {
inline constexpr CampoLimitato Coefficiente{"C.P.", UDIM, {0, 99.9}};
inline constexpr Intervallo CoefficienteLetto = Unione(Coefficiente.limiti, {0, 100});
}  // namespace limiti_combinazione

struct COMBINAZIONE {
    // Bytes of the fixed part of the file form (before the two lists).
    static constexpr size_t FileSizeFissa = 28;

    int32_t nTermini = 0;
    int32_t sismica = 0;
    int32_t tipo = COMB_TAMM;
    Lista<TPoint> termini;             // x = condition index, y = 1 favourable
    Lista<double> coefficienti;        // one per term
    int32_t condizionePrincipale = -1; // leading variable condition; -1 none
    int32_t indiceBase = 0;            // base combination of a calculation combination
    int32_t riservato = 0;
    int32_t condizioneComeCombinazione = 0;

    COMBINAZIONE() = default;
    COMBINAZIONE(const COMBINAZIONE& o);
    COMBINAZIONE& operator=(const COMBINAZIONE& o);
    ~COMBINAZIONE() { Clear(); }

    // Frees both lists; term count 0.
    void Clear();
    // The terms that can be used: no more than the term count and than either
    // list holds.
    int Termini() const;

    void AddCondizione(int32_t condizione, double coefficiente);
    void DeleteCondizione(int i);
    int HasCondizione(int32_t k) const;
    // 1 when a term refers to a variable condition of `condizioni`; terms
    // naming no condition of the list are ignored.
    int HasVariabile(const Lista<CONDIZIONE>& condizioni) const;
    // The coefficients of the variable terms of a service combination from
    // their psi; returns the term count.
    int ImpostaCoeffSLE(const Lista<CONDIZIONE>& condizioni);
    // Partial factors of term i (1.0 and 1.0 for a term that does not exist).
    void GetCoeffParziali(int i, const COEFFPARZIALI& statici, const COEFFPARZIALI& sismici, double& gammaG,
                          double& gammaQ) const;
    void GetCoeffMateriali(const COEFFPARZIALI& statici, const COEFFPARZIALI& sismici, double& tanPhi,
                           double& coesione, double& cu, double& peso) const;
    // The type label, in " [" "]" when asked.
    std::string GetNomeTipo(const DATIPROGETTO& dp, bool parentesi) const;
    bool IsEsercizio() const { return tipo == 0 || tipo == 3 || tipo == 4 || tipo == 5; }
    bool IsSLU() const { return tipo == 1 || tipo == 2 || tipo == 6 || tipo == 7; }

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const COMBINAZIONE&) const = default;
};

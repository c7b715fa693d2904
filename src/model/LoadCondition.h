#pragma once
// CONDIZIONE: one load condition, permanent or variable, with its psi
// coefficients and, when conditions stand for combinations, the kind of
// combination it represents.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/BinaryIO.h"
#include "core/FixedText.h"
#include "model/GeneralRecord.h"
#include "model/ValueRange.h"

class cPoint3D;

enum TipoCondizione : int32_t { CONDIZIONE_PERMANENTE = 0, CONDIZIONE_VARIABILE = 1 };

// What the condition window lets the user enter.
namespace limiti_condizione {
inline constexpr CampoLimitato Gruppo{"Gruppo di appartenenza", UDIM, {0, 1000}};
inline constexpr CampoLimitato Psi0{"ψ0", UDIM, {0, 100}};
inline constexpr CampoLimitato Psi1{"ψ1", UDIM, {0, 100}};
inline constexpr CampoLimitato Psi2{"ψ2", UDIM, {0, 100}};
// A condition used as a combination: its seismic choice (0 "Assente", 1
// "Presente"; named as in the text import) and its kind of combination (-1
// none, else the window's choice: at most five kinds, as a design code
// offers them).
inline constexpr CampoLimitato Sisma{"sisma", UDIM, {0, 1}};
inline constexpr CampoLimitato TipoCombinazione{"Tipo combinazione", UDIM, {-1, 4}};
}  // namespace limiti_condizione

struct CONDIZIONE {
    static constexpr size_t FileSize = 112;

    int32_t tipo = CONDIZIONE_VARIABILE;
    FixedText<64> nome;                  // "Nome condizione"
    double psi0 = 1.0, psi1 = 1.0, psi2 = 1.0;
    int32_t gruppo = 0;                  // "Gruppo di appartenenza"; 0 none
    int32_t sisma = 0;                   // 0 "Assente", 1 "Presente"
    int32_t tipoCombinazione = -1;       // kind of combination it stands for; -1 none
    int32_t inerziaRilevato = 0;         // "Considera inerzia peso proprio rilevato"
    int32_t riservato = 0;

    CONDIZIONE() { Init(); }
    void Init();

    // 1 when type, psi, group, seismic, combination kind and inertia agree.
    int IsEqual(const CONDIZIONE& o) const;
    void SetPsi(const cPoint3D& p);
    bool IsVariabile() const { return tipo == CONDIZIONE_VARIABILE; }
    bool IsPermanente() const { return tipo == CONDIZIONE_PERMANENTE; }
    int32_t& GetTipo() { return tipo; }
    void SetTipo(int32_t t) { tipo = t; }

    // The combination type the condition takes when it is used as a
    // combination, from its combination kind and the design code; -1 when
    // the kind has no type under that code.
    int32_t GetTipoCombinazione(int32_t normativa) const;
    // " (P)" or " (V)".
    std::string GetSiglaTipo() const;
    // "PERMANENTE"/"VARIABILE", or the combination label in "[ ]" when the
    // project uses conditions as combinations.
    std::string GetNomeTipo(const DATIPROGETTO& dp, bool lungo) const;
    std::string GetDescrizione(const DATIPROGETTO& dp, bool siglaTipo, bool gruppo) const;

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const { Write(w); }
    void ReadFile(BinaryReader& r) { Read(r); }

    bool operator==(const CONDIZIONE&) const = default;
};

/*
 * Holds the psi0, psi1 and psi2 combination coefficients of each load category together with its
 * display name. Both functions index the same row table, so a point's position in the psi list is
 * also the category index that NomeCategoriaPsi takes.
 */
#include "model/PsiTable.h"

namespace {
struct RigaPsi {
    const char* nome;
    double psi0, psi1, psi2;
};
constexpr RigaPsi kRighe[NumCategoriePsi] = {
    {"Categoria A  Ambienti ad uso residenziale", 0.7, 0.5, 0.3},
    {"Categoria B  Uffici", 0.7, 0.5, 0.3},
    {"Categoria C  Ambienti suscettibili di affollamento", 0.7, 0.7, 0.6},
    {"Categoria D  Ambienti ad uso commerciale", 0.7, 0.7, 0.6},
    {"Categoria E  Biblioteche, archivi, magazzini e ambienti ad uso industriale", 1.0, 0.9, 0.8},
    {"Categoria F  Rimesse e parcheggi (per autoveicoli di peso . 30 kN)", 0.7, 0.7, 0.6},
    {"Categoria G  Rimesse e parcheggi (per autoveicoli di peso > 30 kN)", 0.7, 0.5, 0.3},
    {"Categoria H  Coperture", 0.0, 0.0, 0.0},
    {"Vento", 0.6, 0.2, 0.0},
    {"Neve (a quota < 1000 m s.l.m.)", 0.5, 0.2, 0.0},
    {"Neve (a quota > 1000 m s.l.m.)", 0.7, 0.5, 0.2},
    {"Variazioni termiche", 0.6, 0.5, 0.0},
    {"Traffico (carico tandem)", 0.75, 0.75, 0.0},
    {"Traffico (schemi 1, 3, 4, 5, 6)", 0.4, 0.4, 0.0},
    {"Traffico (schema 2)", 0.0, 0.75, 0.0},
    {"Definita da utente", 0.7, 0.5, 0.3},
};
} // namespace

// This appends without clearing, so it is meant for a list that has already been emptied, as
// ClearProgetto does before a reset.
void InitTabellaPsi(Lista<cPoint3D>& tabella) {
    for (const RigaPsi& r : kRighe) tabella.Add(cPoint3D(r.psi0, r.psi1, r.psi2));
}

// An index outside 0 to NumCategoriePsi-1 gives an empty name instead of reading past the table.
std::string NomeCategoriaPsi(int i) { return (i >= 0 && i < NumCategoriePsi) ? kRighe[i].nome : std::string(); }

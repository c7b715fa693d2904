/*
 * Builds the reinforcement-and-checks sheet project from the check fixture. It overrides the
 * diameter, section properties and reinforcement of every pile, selects the first foundation, and
 * then computes the group envelope from the piles' results.
 */
#include "support/PileSheetFixtures.h"

#include "model/PileEnvelope.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
}  // namespace

void RicalcolaInviluppoFixture(Progetto& p) {
    // Takes the pile count and the project's own pile vector, and writes the envelope into the
    // project.
    AnalisiPalificata a(static_cast<int>(p.risultati.pali.size()), &p.risultati.pali);
    a.CalcolaInviluppo(p.risultati.inviluppo.inviluppo);
}

std::unique_ptr<Progetto> ProgettoFoglioPaloFixture(const OpzioniFoglioPalo& o) {
    OpzioniVerifichePalo v;
    v.combinazioni = o.combinazioni;
    v.nElementi = o.nElementi;
    v.lunghezza = o.lunghezza;
    auto p = ProgettoVerifichePaloFixture(v);
    p->opzTipoPalo.armatura = 1;
    p->palo.diametro = o.diametro;
    p->palo.lunghezza = o.lunghezza;
    for (auto& q : p->risultati.pali) {
        q->diametroTesta = q->diametroBase = o.diametro;
        // For 80 cm: area π·1600 ≈ 5027 cm².
        q->area = Pi * o.diametro * o.diametro / 4;
        q->inerzia = Pi * o.diametro * o.diametro * o.diametro * o.diametro / 64;
        q->verificaTrasversale = 1;
        ARMATURA_PALO& a = q->armatura;
        a.nFerriSup = a.nFerriInf = 12;
        a.diametroFerriSup = a.diametroFerriInf = 20;
        a.diametroStaffeSup = a.diametroStaffeInf = 10;
        a.passoStaffeSup = a.passoStaffeInf = 25;
        a.profonditaCambio = 0;
        a.copriferro = 6;
    }
    p->fondazioneSelezionata = 0;
    // Tests that change the piles' results call this again so the envelope follows them.
    RicalcolaInviluppoFixture(*p);
    return p;
}

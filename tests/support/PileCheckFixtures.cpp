/*
 * Builds pile projects whose section checks have results to read, on top of the shared pile
 * project fixture with its analysis off. ProgettoVerifichePaloFixture sets the section, ultimate
 * and serviceability options and the concrete. It then adds nPali piles, each with its
 * reinforcement, results sized for the element count, and node actions for every calculation
 * combination. PrimoPalo, AzioniCostanti and AzioniVariabili let a test take the first pile and
 * overwrite one combination's actions afterwards. Each pile is built with the addresses of this
 * project's options, material, soils, layers, column and water table.
 */
#include "support/PileCheckFixtures.h"

#include "support/ResultFixtures.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

void MaterialeCalcestruzzo(MATERIALE& m) {
    m.tipo = 0;
    m.diagrammaRottura = 0;
    m.pesoSpecifico = 2500;
    m.rck = 300;
    m.riservato1 = 5.33;
    m.riservato2 = 15;
    m.tensioneAmmissibile = 2600;
    m.tensioneSnervamento = 4500;
    m.parametroSezione2 = 5400;
    m.coeffOmogeneizzazione = 15;
    m.moduloElastico = 300000;
    m.gammaC = 1.5;
    m.gammaS = 1.15;
    m.rapportoCubCil = 0.83;
    m.alphaCC = 0.85;
}

}  // namespace

// Needs at least one pile in the project (nPali of 1 or more); front() on an empty vector is
// undefined.
cWorkPalo& PrimoPalo(Progetto& p) { return *p.risultati.pali.front(); }

void AzioniCostanti(cWorkPalo& palo, int c, double M, double T, double N) {
    // c must be an index of an allocated combination. Node slots 0, 1 and 2 hold moment, shear and
    // axial force.
    NODI_PALO& nodi = palo.risultati[static_cast<size_t>(c)].nodi;
    for (int i = 0; i < nodi.nNodi; ++i) {
        nodi.Valore(0, 0, i) = M;
        nodi.Valore(1, 0, i) = T;
        nodi.Valore(2, 0, i) = N;
    }
}

std::unique_ptr<Progetto> ProgettoVerifichePaloFixture(const OpzioniVerifichePalo& o) {
    OpzioniFixture base;
    base.normativa = o.normativa;
    base.combinazioni = o.combinazioni;
    base.analisi = false;
    auto p = ProgettoPaloFixture(base);

    TipoProgramma = 1;  // as the main window sets at start
    p->opzPalo.nElementi = o.nElementi;
    p->opzPalo.dueDirezioni = 0;
    p->opzPalo.pressioneLimite = 0;
    p->opzTipoPalo.ulteriore = o.tipoSezione;
    // A tube section takes reinforcement type 3; every other section takes 1.
    p->opzTipoPalo.armatura = o.tipoSezione == SEZIONE_TUBO ? 3 : 1;
    p->opzSlu.flag = o.normativa == NORMATIVA_TA ? 0 : 1;
    p->opzSlu.sicurezzaSezione = 1.0;
    // Relies on the standard constants being ordered, so NTC08_A1 and every later standard get
    // limit set 2.
    p->opzSle.SetLimiti(o.normativa >= NORMATIVA_NTC08_A1 ? 2 : 1);
    p->opzArmaturaPalo.diametroTubo = 273;
    p->opzArmaturaPalo.spessoreTubo = 10;
    MaterialeCalcestruzzo(p->materiali[0]);

    const int nc = p->datiProgetto.nCombinazioniCalcolo;
    for (int k = 0; k < o.nPali; ++k) {
        auto palo = std::make_shared<cWorkPalo>(o.normativa, &p->opzSle, &p->opzPalo, &p->materiali[0],
                                                &p->terreni, &p->strati, &p->colonne[0], &p->falda);
        cWorkPalo& q = *palo;
        q.numero = k;
        q.diametroTesta = q.diametroBase = 60;
        q.lunghezza = o.lunghezza;
        // A 60 cm circle: area π·30² ≈ 2827 cm², inertia π·60⁴/64 ≈ 636,173 cm⁴.
        q.area = Pi * 900;
        q.inerzia = Pi * 60 * 60 * 60 * 60 / 64;
        q.tipoSezione = o.tipoSezione;
        // The generic section replaces the circular area with its own and carries its own
        // resistances.
        if (o.tipoSezione == SEZIONE_GENERICA) {
            q.area = 150;             // cm2
            q.moduloResistenza = 3000;  // cm3
            q.areaTaglio = 60;        // cm2
            q.momentoResistente = 40000;  // kg m
        }
        ARMATURA_PALO& a = q.armatura;
        a.nFerriSup = 16;
        a.nFerriInf = 10;
        a.diametroFerriSup = a.diametroFerriInf = 20;
        a.diametroStaffeSup = a.diametroStaffeInf = 8;
        a.passoStaffeSup = a.passoStaffeInf = 20;
        a.profonditaCambio = o.quotaCambio;
        a.copriferro = 5;
        a.taglioStaffe = 1;
        a.cotTeta = 1;
        a.diametroTubo = p->opzArmaturaPalo.diametroTubo;
        a.spessoreTubo = p->opzArmaturaPalo.spessoreTubo;
        q.nCombinazioni = nc;
        // nCombinazioni is set first, and the results are allocated before the loop below writes
        // risultati[c] and its nodes.
        q.AllocaRisultati(0, o.nElementi);
        q.DerivaDescrittori(p->combinazioniCalcolo);
        for (int c = 0; c < nc; ++c) {
            const bool slu = p->combinazioniCalcolo[static_cast<size_t>(c)].IsSLU();
            // Ultimate combinations scale the actions by 1.5, so N is 90000 kg there against 60000
            // kg in serviceability ones.
            const double k2 = slu ? 1.5 : 1.0;
            RISULTATO_PALO& r = q.risultati[static_cast<size_t>(c)];
            r.attiva = 1;
            r.N = 60000 * k2;
            r.T1 = {4000 * k2, 0};
            r.coppie[3] = {150000, 130000};
            for (int i = 0; i < r.nodi.nNodi; ++i) {
                // t is 0 at the head and reaches 1 at node nElementi. In an ultimate combination
                // the moment is 18000 kg m at the head and falls linearly to 0 there.
                const double t = static_cast<double>(i) / o.nElementi;
                r.nodi.Valore(0, 0, i) = 12000 * k2 * (1 - t);  // kg m
                r.nodi.Valore(1, 0, i) = 4000 * k2;             // kg
                r.nodi.Valore(2, 0, i) = r.N;                   // kg
            }
        }
        p->risultati.pali.push_back(palo);
    }
    // Both counts are set to match the vector just filled.
    p->risultati.nPaliLetti = o.nPali;
    p->datiProgetto.nPali = o.nPali;
    p->datiProgetto.analisiEseguita = 1;
    p->relPalo.opzioniRisultati = {0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1};
    return p;
}

void AzioniVariabili(cWorkPalo& palo, int c, bool ultima) {
    RISULTATO_PALO& r = palo.risultati[static_cast<size_t>(c)];
    const double k = ultima ? 1.4 : 1.0;
    // With a single node n stays 1, so t never divides by zero; otherwise t runs from 0 at the
    // first node to 1 at the last.
    const int n = r.nodi.nNodi > 1 ? r.nodi.nNodi - 1 : 1;
    r.N = k * (50000 + 1000.0 * c);
    r.T1 = {k * (3000.0 + c), 0};
    for (int i = 0; i < r.nodi.nNodi; ++i) {
        const double t = static_cast<double>(i) / n;
        // Example for c = 1, not ultimate: 21000 kg m at the head and 21000·e⁻³·cos 6 ≈ 1004 kg m
        // at the tip. The sign changes where 6t passes π/2 (t ≈ 0.26).
        r.nodi.Valore(0, 0, i) = k * (20000 + 1000.0 * c) * std::exp(-3 * t) * std::cos(6 * t);  // kg m
        r.nodi.Valore(1, 0, i) = k * (3000 + 100.0 * c) * std::exp(-3 * t);                    // kg
        // The axial force grows by 5000 kg from head to tip on top of r.N.
        r.nodi.Valore(2, 0, i) = r.N + 5000 * t;                                               // kg
    }
}

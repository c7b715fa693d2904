/*
 * Builds the projects with results that the graphics and result-view tests use, and round-trips a
 * project through the data file. Each builder resets a project for its mode, then adds conditions
 * and combinations through Combinazioni, then footing or pile data, and finally results. The
 * shallow and embankment builders share RisultatiSuperficiali, which calls CedimentiFixture.
 * SalvaERileggi writes under the fixed name prova.zrq in the given folder, and ByteDatiSalvati
 * looks in the same place, so both must be given the same folder.
 */
#include "support/ResultProjects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/DataFile.h"
#include "model/Load.h"
#include "model/StatusFile.h"
#include "support/ResultFixtures.h"

namespace {

cCarico CaricoFisso(int32_t condizione, double N, double Tx) {
    cCarico c;
    c.condizione = condizione;
    c.N = N;
    c.Tx = Tx;
    c.CalcolaRisultanti();
    return c;
}

// Combination i takes the type at i % 3, so five combinations run A1, SLER, SLEQ, A1, SLER.
const int32_t TipiCombinazione[3] = {COMB_A1, COMB_SLER, COMB_SLEQ};

// Two conditions (permanent, variable) and n combinations over them.
void Combinazioni(Progetto& p, int n) {
    CONDIZIONE permanente;
    permanente.tipo = CONDIZIONE_PERMANENTE;
    permanente.nome.Set("Peso proprio");
    CONDIZIONE variabile;
    variabile.tipo = CONDIZIONE_VARIABILE;
    variabile.nome.Set("Sovraccarico");
    // The permanent condition is added only when there are no conditions yet; the variable one is
    // always added. Builders that need exactly two clear the conditions first.
    if (p.condizioni.Count() == 0) p.condizioni.Add(permanente);
    p.condizioni.Add(variabile);
    p.combinazioniCalcolo.clear();
    for (int i = 0; i < n; ++i) {
        COMBINAZIONE c;
        c.tipo = TipiCombinazione[i % 3];
        c.AddCondizione(0, 1.0);
        // Only A1 weights the variable load by 1.5; every other type takes 1.0.
        c.AddCondizione(1, c.tipo == COMB_A1 ? 1.5 : 1.0);
        p.combinazioniCalcolo.push_back(c);
    }
    p.datiProgetto.nCombinazioniCalcolo = n;
}

// Three CPT rows: qc 40, 60, 80 kg/cm2 at 2, 4, 6 m, 2 m each, fs qc / 40.
void ProveCpt(Progetto& p) {
    for (int i = 0; i < 3; ++i) {
        PROVACPT r;
        // The rows at 2, 4 and 6 m, with qc 40, 60 and 80, give fs 1.0, 1.5 and 2.0.
        r.quota = 2.0 * (i + 1);
        r.spessore = 2.0;
        r.qc = 40.0 + 20.0 * i;
        r.fs = r.qc / 40.0;
        p.cpt.Add(r);
    }
}

// Bearing, settlement, stress-view and chart results for nFond foundation
// slots in every combination (values as the header lists them).
void RisultatiSuperficiali(Progetto& p, int nFond) {
    const int nc = p.datiProgetto.nCombinazioniCalcolo;
    p.opzPortanza.calcoloPortanza = 1;
    p.opzCedimenti.calcoloCedimenti = 1;
    // Both calculations are switched on before allocating, so bearing and settlement records exist
    // for every combination.
    p.risultati.AllocaSup(nc, 1, 1, p.opzCedimenti.metodo);
    for (int c = 0; c < nc; ++c) {
        RISULTATI_SUP& r = p.risultati.sup[static_cast<size_t>(c)];
        r.portanza.assign(static_cast<size_t>(nFond), {});
        for (RISULTATO_PORTANZA& b : r.portanza) {
            b.phiEquivalente = 30;
            b.altezzaCuneo = 1.2;
            b.Nc = 30.14;
            b.Nq = 18.4;
            b.Ngamma = 15.07;
            b.V = 55000 + 5000.0 * c;
            b.forzaOrizzontale = 1500;
            // qu grows by 10% per combination: 45000, 49500, 54000.
            b.qu = 45000 * (1 + 0.1 * c);
            b.Pu = 2700000;
            b.qd = 19500;
            b.Pd = 1170000;
            b.Rd = 20000;
            // The ratios an analysis stores beside them: ultimate over acting,
            // as the results window compares them with the required factors.
            b.fsPortanzaMemorizzato = b.Pu / b.V;
            b.fsScorrimentoMemorizzato = 1.1 * b.Rd / b.forzaOrizzontale;
        }
    }
    // Settlements use the nFond slots and the settlement method the caller set beforehand.
    CedimentiFixture(p, nFond);

    VISTATENSIONI& v = p.vistaTensioni;
    v.tensioneRiferimento = 1000;
    v.tensioneLimiteBulbo = VISTATENSIONI::BulboNonCalcolato;
    v.LimitiCalcoloX = cPointR(-3, 23.4);
    v.LimitiCalcoloY = cPointR(-4, 10);
    v.LimitiProfondita = cPointR(1.5, 8);

    OPZABACHI& a = p.opzAbachi;
    a.calcola = 1;
    a.forma = 1;
    a.b = 1.0;
    a.l = 2.0;
    a.d = 1.0;
    a.lSuB = 1.0;
    a.n = 10000;
    a.passoB = a.passoL = a.passoD = 0.5;
    a.passoLSuB = 0.4;
    a.passoN = 10000;
    a.intervalliB = a.intervalliL = a.intervalliD = a.intervalliLSuB = a.intervalliN = 2;
    // The chart options must be complete before this call, since the grids are allocated from
    // them.
    p.risultati.abachi.Alloca(a, true, true);
    // The loop assumes Alloca made at least six grids. Grids 0 to 2 start x at 1.0 and grids 3 to
    // 5 at 10000.0. Grid 1, curve 2, point 0 has y = 2 × 3 × 1 = 6.
    for (size_t g = 0; g < 6; ++g) {
        const double x0 = g < 3 ? 1.0 : 10000.0;
        for (size_t j = 0; j < p.risultati.abachi.griglie[g].size(); ++j) {
            std::vector<cPointR>& curva = p.risultati.abachi.griglie[g][j];
            for (size_t i = 0; i < curva.size(); ++i)
                curva[i] = cPointR(x0 + static_cast<double>(i),
                                   static_cast<double>((g + 1) * (j + 1) * (i + 1)));
        }
    }
    p.datiProgetto.analisiEseguita = 1;
}

}  // namespace

std::vector<cGeometriaSup> FondazioniTipo() {
    std::vector<cGeometriaSup> f(3);
    f[0].nome.Set("Plinto 1");
    f[0].forma = FORMA_RETTANGOLARE;
    f[0].posizione = cPointR(5, 4);
    f[0].B = 3;
    f[0].L = 4;
    f[0].D = 1.0;
    f[0].altezza = 1.5;
    f[1].nome.Set("Plinto 2");
    f[1].forma = FORMA_CIRCOLARE;
    f[1].posizione = cPointR(12, 4);
    f[1].B = f[1].L = 2;
    f[1].D = 1.5;
    f[1].altezza = 2.0;
    f[2].nome.Set("Trave 1");
    f[2].forma = FORMA_NASTRIFORME;
    f[2].posizione = cPointR(20, 4);
    f[2].B = 0.8;
    f[2].L = 1;
    f[2].D = 0.8;
    f[2].altezza = 1.0;
    return f;
}

std::unique_ptr<Progetto> ProgettoFondazioniRisultati(const std::vector<cGeometriaSup>& fondazioni, int nComb,
                                                      bool perStrato) {
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, MODO_SUPERFICIALI, 1);
    // The conditions are cleared so that Combinazioni adds exactly its two.
    p->condizioni.Clear();
    Combinazioni(*p, nComb);
    ProveCpt(*p);
    p->opzCedimenti.metodo = CEDIMENTO_EDOMETRICO;
    p->opzCedimenti.metodoPerStrato = perStrato ? 1 : 0;
    // With perStrato, each stratum takes method 2; otherwise it takes the project's oedometric
    // method.
    for (int s = 0; s < p->strati.Count(); ++s) p->strati[s].metodoCedimento = perStrato ? 2 : CEDIMENTO_EDOMETRICO;
    // The footings are copied by value and only the copies' loads are replaced, so the caller's
    // vector is left as it was.
    p->fondazioni = fondazioni;
    for (cGeometriaSup& g : p->fondazioni) {
        g.carichi.Clear();
        g.carichi.Add(CaricoFisso(0, 40000, 1000));
        g.carichi.Add(CaricoFisso(1, 15000, 500));
    }
    // The foundation count follows the vector. An empty vector gives no footings and empty bearing
    // vectors.
    p->datiProgetto.nFondazioni = static_cast<int32_t>(fondazioni.size());
    RisultatiSuperficiali(*p, static_cast<int>(fondazioni.size()));
    return p;
}

std::unique_ptr<Progetto> ProgettoRilevatoRisultati() {
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, MODO_RILEVATO, 1);
    // Conditions are not cleared here, so the embankment keeps any conditions the reset left and
    // gains the variable one.
    Combinazioni(*p, 3);
    // The embankment gets results for one foundation slot.
    RisultatiSuperficiali(*p, 1);
    return p;
}

std::unique_ptr<Progetto> ProgettoPaloRisultati(bool dueDirezioni) {
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, MODO_PALO, 1);
    p->condizioni.Clear();
    Combinazioni(*p, 3);
    ProveCpt(*p);
    p->palo.posizione = cPointR(2, 3);
    p->palo.carichi.Clear();
    p->palo.carichi.Add(CaricoFisso(0, 50000, 2000));
    p->palo.carichi.Add(CaricoFisso(1, 20000, 1000));

    TipoProgramma = 1;  // as the main window sets at start
    p->opzPalo.nElementi = 4;
    p->opzPalo.dueDirezioni = dueDirezioni ? 1 : 0;
    // The work pile takes the project's standard, and pointers into the same project parts as in
    // the result fixtures.
    auto palo = std::make_shared<cWorkPalo>(p->datiProgetto.normativa, &p->opzSle, &p->opzPalo, &p->materiali[0],
                                            &p->terreni, &p->strati, &p->colonne[0], &p->falda);
    palo->diametroTesta = palo->diametroBase = 60;
    palo->lunghezza = 12;
    palo->armatura.copriferro = 3;  // the reinforcement options' cover of a new project
    palo->numero = 1;
    palo->dueDirezioni = dueDirezioni ? 1 : 0;
    palo->nCombinazioni = p->datiProgetto.nCombinazioniCalcolo;
    // The first argument follows dueDirezioni; the second matches the 4 elements set in the pile
    // options.
    palo->AllocaRisultati(dueDirezioni ? 1 : 0, 4);
    palo->DerivaDescrittori(p->combinazioniCalcolo);
    // What the data-file reader sets on every pile it reads.
    palo->SetNTC2018(p->datiProgetto.normativa == NORMATIVA_NTC18 ? 1 : 0);
    palo->areaTaglio = p->palo.areaTaglio;
    palo->SetOpzione(p->opzSlu.dominio);
    palo->SetPaloEsistente(p->palo.esistente, p->coeffStatici.fattoreConfidenza);
    // nDir bounds the direction index below, so direction 2 is written only when it was allocated.
    const int nDir = dueDirezioni ? 2 : 1;
    for (size_t c = 0; c < palo->risultati.size(); ++c) {
        const double k = 1.0 + 0.5 * static_cast<double>(c);
        RISULTATO_PALO& r = palo->risultati[c];
        r.N = 70000 * k;
        r.T1 = {3000 * k, dueDirezioni ? 1500 * k : 0};
        r.coppie[0] = {90000, 80000};
        r.coppie[1] = {60000, 50000};
        r.coppie[3] = {150000, 130000};
        r.w = 0.4 * k;
        r.attiva = 1;
        for (int d = 0; d < nDir; ++d) {
            // Direction 2 takes half of direction 1. At k = 1, the moment at node 2 is 2000 along
            // direction 1 and 1000 along direction 2.
            const double f = d == 0 ? 1.0 : 0.5;
            for (int n = 0; n < r.nodi.nNodi; ++n) {
                r.nodi.Valore(0, d, n) = 1000.0 * k * n * f;  // moment
                r.nodi.Valore(1, d, n) = 300.0 * k * f;       // shear
                r.nodi.Valore(2, d, n) = r.N;                 // axial force
                // The displacement is 0.1 k (4 − n): at k = 1, node 0 holds 0.4 and node 3 holds
                // 0.1.
                r.nodi.Valore(4, d, n) = 0.1 * k * (4 - n) * f;  // displacement
            }
        }
        RISULTATO_PALO_TERRENO& t = palo->risultatiTerreno[c];
        t.capacita1 = 40000;
        t.capacita2 = dueDirezioni ? 30000 : 0;
        t.curvaVerticale = {{0, 0}, {0.3, 50000}, {0.8, 100000}};  // settlement w, load N
        t.curvaOrizzontale = {{0, 0, 0}, {5000, 0, 0.5}};          // load H, unused, displacement u
        for (int d = 0; d < nDir; ++d)
            for (int n = 0; n < t.nodi.nNodi; ++n) t.nodi.Valore(0, d, n) = 2000.0 * n;  // limit moment
    }
    p->risultati.pali.push_back(palo);
    p->risultati.nPaliLetti = 1;
    // The envelope figures are set directly, not computed from the pile results above.
    INVILUPPO_PALI& inv = p->risultati.inviluppo.inviluppo;
    inv.maxSforzoNormale = 105000;
    inv.minSforzoNormale = 70000;
    inv.maxRisultanteOrizzontale = 4500;
    p->datiProgetto.nPali = 1;
    p->datiProgetto.analisiEseguita = 1;
    return p;
}

std::vector<uint8_t> ByteDatiSalvati(const std::string& cartella) {
    StatusFile sf;
    sf.SetPath((std::filesystem::path(cartella) / "prova.zrq").string());
    // The data file is found through the same StatusFile path as when writing. If it cannot be
    // opened, the stream yields no bytes and the vector comes back empty.
    std::ifstream in(sf.GetPath(-1) + "dati.dat", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::unique_ptr<Progetto> SalvaERileggi(Progetto& p, const std::string& cartella, std::vector<uint8_t>* byte) {
    const std::string zrq = (std::filesystem::path(cartella) / "prova.zrq").string();
    StatusFile sf;
    sf.SetPath(zrq);
    // CreateSubDir(-1) runs before anything is written, using the same -1 that ByteDatiSalvati
    // passes to GetPath.
    sf.CreateSubDir(-1);
    // A failed status write marks the test failed but carries on. A failed data write returns null
    // at once.
    EXPECT_TRUE(sf.Write(zrq));
    if (WriteDati(p, sf) != 1) {
        ADD_FAILURE() << "WriteDati";
        return nullptr;
    }
    if (byte) *byte = ByteDatiSalvati(cartella);
    auto letto = std::make_unique<Progetto>();
    StatusFile sf2;
    // vecchio is passed to ReadDati and is not looked at afterwards.
    int32_t vecchio = 0;
    // A fresh StatusFile and project are used, so nothing from the write carries into the read.
    if (ReadDati(*letto, sf2, zrq, vecchio) != 1) {
        ADD_FAILURE() << "ReadDati";
        return nullptr;
    }
    return letto;
}

std::unique_ptr<Progetto> PlintoConRecordTensioni() {
    cGeometriaSup f;
    f.nome.Set("Plinto");
    f.forma = FORMA_RETTANGOLARE;
    f.posizione = cPointR(4, 6);
    f.B = 3;
    f.L = 2;
    f.D = 1.0;
    f.altezza = 1.5;
    // Two combinations, with every stratum on the oedometric method. The stress record that
    // RisultatiSuperficiali set is then overwritten with this footing's own values.
    auto p = ProgettoFondazioniRisultati({f}, 2, false);
    VISTATENSIONI& v = p->vistaTensioni;
    v.tensioneRiferimento = 12000;
    v.tensioneLimiteBulbo = VISTATENSIONI::BulboNonCalcolato;
    v.LimitiCalcoloX = cPointR(-2, 10);
    v.LimitiCalcoloY = cPointR(-3, 12);
    v.LimitiProfondita = cPointR(1.0, 9.0);
    return p;
}

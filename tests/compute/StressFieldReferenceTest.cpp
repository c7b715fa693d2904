// The work of the stress benchmarks compared with its recorded results
// (tests/data/stress_field_reference.txt) to one part in 1e12: every node of
// the default stress bulb under the 20 footings, a subset of the 100 x 100
// grid of the section through the footing centres and of a vertical profile,
// by Boussinesq, and a coarser grid by Westergaard. The recorded values are
// those of the plain scalar evaluation; every faster form must keep them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ReferenceSeries.h"
#include "compute/StressBulb.h"
#include "compute/StressProfiles.h"
#include "model/Project.h"
#include "model/RawBlocks.h"

// The project the stress benchmarks share.
#include "../../bench/TensioniBench.h"

namespace {

const std::string kFile = ZORQ_TEST_DATA "/stress_field_reference.txt";

void AggiungiBulbo(std::vector<riferimenti::Serie>& serie) {
    auto p = Progetto20();
    p->opzBulbo.Init();
    SezioneBulbo sez;
    ASSERT_TRUE(SezioneBulboBench(*p, sez));
    GrigliaBulbo g;
    OPZBULBO opz = p->opzBulbo;
    double limite = 1e10;
    ASSERT_EQ(CalcolaBulbo(*p, 0, sez, opz, limite, g, 1), 1);
    riferimenti::Serie nodi{"bulbo.nodi", {}};
    for (const NodoBulbo& n : g.nodiBulbo) nodi.valori.push_back(n.tensione);
    serie.push_back(std::move(nodi));
    riferimenti::Serie totali{"bulbo.totali", {sez.zb, limite, g.tensioneMinBulbo, g.tensioneMaxBulbo,
                                               static_cast<double>(g.nNodiBulbo)}};
    for (const LivelloBulbo& L : g.contorni) totali.valori.push_back(static_cast<double>(L.segmenti.size()));
    serie.push_back(std::move(totali));
}

// Every `passo`-th point of an n x n grid of the section y = 4 from x = -3
// to 15, depth 1 to 21, and the sum over all of them.
riferimenti::Serie Griglia(const Progetto& p, const std::string& nome, int n, int passo) {
    const ColonnaStrati colonna = ColonnaTerreno(p, 0, 0);
    const CampoTensioni campo(p, 0);
    riferimenti::Serie s{nome, {}};
    double somma = 0;
    int k = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j, ++k) {
            const double z = 1.0 + 20.0 / n * j;
            const double v = campo.Tensione(cPoint3D(-3.0 + 18.0 / n * i, 4.0, z), PoissonInProfondita(colonna, z));
            somma += v;
            if (k % passo == 0) s.valori.push_back(v);
        }
    s.valori.push_back(somma);
    return s;
}

std::vector<riferimenti::Serie> Calcola() {
    std::vector<riferimenti::Serie> serie;
    AggiungiBulbo(serie);
    auto p = Progetto20();
    serie.push_back(Griglia(*p, "griglia.boussinesq", 100, 9));
    const cPoligono d = DiagrammaTensioni(*p, cPoint3D(6, 4, 0), 2, 0.0, 99.9, 0.1, 0, cPointR(6, 4));
    riferimenti::Serie profilo{"profilo.verticale", {}};
    for (int i = 0; i < d.GetCount(); i += 5) profilo.valori.push_back(d.GetVertex(i)->x);
    serie.push_back(std::move(profilo));
    p->opzTensioni.metodo = METODO_WESTERGAARD;
    serie.push_back(Griglia(*p, "griglia.westergaard", 30, 3));
    return serie;
}

}  // namespace

TEST(StressFieldReference, BulbGridAndProfileMatchTheRecordedStressesToOnePartInATrillion) {
    const std::vector<riferimenti::Serie> serie = Calcola();
    if (riferimenti::ScriviRichiesto()) {
        riferimenti::Scrivi(kFile, serie);
        GTEST_SKIP() << "reference written to " << kFile;
    }
    riferimenti::Confronta(serie, riferimenti::Leggi(kFile), 1e-12, kFile);
}

// The views hand the field whole columns of points; each point must get the
// bits it gets alone, whatever its place in a block of eight, whether the
// block is full, and for the points a block cannot take (above a footing's
// plane, on a strip, by another method).
TEST(StressFieldReference, PointsTakenTogetherGetTheBitsOfEachPointAlone) {
    auto p = Progetto20();
    cGeometriaSup striscia = p->fondazioni[0];
    striscia.forma = FORMA_NASTRIFORME;
    striscia.posizione = cPointR(20, 0);
    p->fondazioni.push_back(striscia);
    p->datiProgetto.nFondazioni = 21;
    std::vector<cPoint3D> punti;
    for (int k = 0; k < 23; ++k)  // across footings, edges and depths, some above the plane (z < 1)
        punti.emplace_back(-1.0 + 0.97 * k, 4.0 - 0.35 * k, k % 5 == 0 ? 0.4 + 0.1 * k : 1.0 + 0.6 * k);
    punti.emplace_back(3.0, 0.0, 1.0);  // on the plane: the pressure under the point
    punti.emplace_back(1.0, 1.25, 1.000001);
    const int metodi[] = {METODO_BOUSSINESQ, METODO_WESTERGAARD, METODO_DIFFUSIONE};
    for (int metodo : metodi) {
        p->opzTensioni.metodo = metodo;
        const CampoTensioni campo(*p, 0);
        for (int n : {1, 7, 8, 9, 25}) {
            std::vector<double> nu(static_cast<size_t>(n)), valori(static_cast<size_t>(n), -1.0);
            for (int k = 0; k < n; ++k) nu[static_cast<size_t>(k)] = 0.2 + 0.01 * k;
            campo.Tensioni(punti.data(), nu.data(), n, valori.data());
            for (int k = 0; k < n; ++k)
                EXPECT_EQ(valori[static_cast<size_t>(k)], campo.Tensione(punti[static_cast<size_t>(k)], nu[static_cast<size_t>(k)]))
                    << "method " << metodo << ", point " << k << " of " << n;
        }
    }
}

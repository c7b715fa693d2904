// The projects with results the graphics and result tests start from: each
// opens from its data file with its results, and saving what was opened
// gives the same bytes again.
#include <gtest/gtest.h>

#include <functional>

#include "model/CombinationFactors.h"
#include "model/DataFile.h"
#include "model/StatusFile.h"
#include "support/DataFileState.h"
#include "support/FakeSinks.h"
#include "support/ResultProjects.h"
#include "support/TempDir.h"

namespace {
class ResultProjectsTest : public DataFileStateTest {};

// Every stored bearing and sliding result passes its check, as those of an
// analysis that found the footings sound: the stored ratios beside the
// values, above the factors each combination requires.
void VerificheSuperate(const Progetto& p) {
    for (int c = 0; c < static_cast<int>(p.risultati.sup.size()); ++c) {
        double portanza = 0, scorrimento = 0;
        CoefficientiCombinazione(p, c, portanza, scorrimento);
        for (const RISULTATO_PORTANZA& r : p.risultati.sup[static_cast<size_t>(c)].portanza) {
            EXPECT_TRUE(r.PortanzaVerificata(portanza)) << c;
            EXPECT_TRUE(r.ScorrimentoVerificato(scorrimento)) << c;
        }
    }
}

struct Caso {
    // name, builder, what the opened project must hold
    const char* nome;
    std::function<std::unique_ptr<Progetto>()> crea;
    std::function<void(const Progetto&)> verifica;
};
}  // namespace

TEST_F(ResultProjectsTest, EveryProjectOpensWithItsResultsAndSavesTheSameBytes) {
    const std::vector<Caso> casi = {
        {"footings",
         [] { return ProgettoFondazioniRisultati(FondazioniTipo()); },
         [](const Progetto& p) {
             ASSERT_EQ(p.fondazioni.size(), 3u);
             EXPECT_EQ(p.fondazioni[1].forma, FORMA_CIRCOLARE);
             EXPECT_EQ(p.fondazioni[2].forma, FORMA_NASTRIFORME);
             EXPECT_EQ(std::string(p.fondazioni[2].nome.Str()), "Trave 1");
             ASSERT_EQ(p.risultati.sup.size(), 3u);
             ASSERT_EQ(p.risultati.sup[2].portanza.size(), 3u);
             EXPECT_DOUBLE_EQ(p.risultati.sup[2].portanza[1].V, 65000);
             EXPECT_DOUBLE_EQ(p.risultati.sup[1].portanza[0].phiEquivalente, 30);
             // Settlements by the project's method and by the stratum's own.
             EXPECT_EQ(p.opzCedimenti.metodoPerStrato, 1);
             EXPECT_EQ(p.strati[0].metodoCedimento, 2);
             EXPECT_FALSE(p.risultati.sup[0].elastico.empty());
             EXPECT_EQ(p.cpt.Count(), 3);
             EXPECT_DOUBLE_EQ(p.vistaTensioni.LimitiProfondita.y, 8);
             EXPECT_DOUBLE_EQ(p.statoTensioni.LimitiVistaTensioni[2].y, 8);
             // Chart 3 (view 4): 3 curves of 3 points, curve 1 point 2 = (3, 4 * 2 * 3).
             ASSERT_EQ(p.risultati.abachi.griglie[3].size(), 3u);
             EXPECT_DOUBLE_EQ(p.risultati.abachi.griglie[3][1][2].y, 24);
             VerificheSuperate(p);
         }},
        {"embankment",
         [] { return ProgettoRilevatoRisultati(); },
         [](const Progetto& p) {
             EXPECT_EQ(p.datiProgetto.modoFondazione, MODO_RILEVATO);
             ASSERT_EQ(p.risultati.sup.size(), 3u);
             EXPECT_EQ(p.risultati.sup[0].portanza.size(), 1u);
             VerificheSuperate(p);
         }},
        {"pile, one direction",
         [] { return ProgettoPaloRisultati(false); },
         [](const Progetto& p) {
             ASSERT_EQ(p.risultati.pali.size(), 1u);
             const cWorkPalo& palo = *p.risultati.pali[0];
             EXPECT_EQ(palo.Direzioni(), 1);
             ASSERT_EQ(palo.risultati.size(), 3u);
             EXPECT_DOUBLE_EQ(palo.risultati[2].N, 140000);
             EXPECT_DOUBLE_EQ(palo.risultatiTerreno[0].capacita1, 40000);
             EXPECT_DOUBLE_EQ(palo.risultatiTerreno[1].nodi.Valore(0, 0, 3), 6000);
             // The load-settlement curves in the order the chart, the value
             // tables and the report read them: settlement w then load N;
             // load H, an unused value, head displacement u.
             const RISULTATO_PALO_TERRENO& t = palo.risultatiTerreno[0];
             ASSERT_EQ(t.curvaVerticale.size(), 3u);
             EXPECT_DOUBLE_EQ(t.curvaVerticale[2].x, 0.8);
             EXPECT_DOUBLE_EQ(t.curvaVerticale[2].y, 100000);
             ASSERT_EQ(t.curvaOrizzontale.size(), 2u);
             EXPECT_DOUBLE_EQ(t.curvaOrizzontale[1].x, 5000);
             EXPECT_DOUBLE_EQ(t.curvaOrizzontale[1].z, 0.5);
             EXPECT_EQ(p.cpt.Count(), 3);
             EXPECT_DOUBLE_EQ(p.risultati.inviluppo.inviluppo.maxSforzoNormale, 105000);
         }},
        {"pile, two directions",
         [] { return ProgettoPaloRisultati(true); },
         [](const Progetto& p) {
             ASSERT_EQ(p.risultati.pali.size(), 1u);
             const cWorkPalo& palo = *p.risultati.pali[0];
             EXPECT_EQ(palo.Direzioni(), 2);
             EXPECT_DOUBLE_EQ(palo.risultati[0].nodi.Valore(0, 1, 4), 2000);
             EXPECT_DOUBLE_EQ(palo.risultatiTerreno[0].capacita2, 30000);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ScriptedMessageSink msg;
        TempDir d("risultati");
        auto p = c.crea();
        std::vector<uint8_t> primo;
        auto letto = SalvaERileggi(*p, d.Path().string(), &primo);
        ASSERT_NE(letto, nullptr);
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
        EXPECT_EQ(letto->datiProgetto.analisiEseguita, 1);
        c.verifica(*letto);
        // Pile results come back value for value, the curves included.
        ASSERT_EQ(letto->risultati.pali.size(), p->risultati.pali.size());
        for (size_t i = 0; i < p->risultati.pali.size(); ++i)
            EXPECT_TRUE(letto->risultati.pali[i]->risultatiTerreno == p->risultati.pali[i]->risultatiTerreno) << i;
        // Saved again as opened: the same bytes.
        auto ancora = SalvaERileggi(*letto, d.Path().string());
        ASSERT_NE(ancora, nullptr);
        const std::vector<uint8_t> secondo = ByteDatiSalvati(d.Path().string());
        EXPECT_EQ(secondo.size(), primo.size());
        size_t diversi = 0;
        while (diversi < std::min(primo.size(), secondo.size()) && primo[diversi] == secondo[diversi]) ++diversi;
        EXPECT_EQ(diversi, primo.size()) << "first different byte: " << int(primo[std::min(diversi, primo.size() - 1)])
                                         << " / " << int(secondo[std::min(diversi, secondo.size() - 1)]);
    }
}

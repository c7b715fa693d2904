#include <gtest/gtest.h>

#include <csignal>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "SoilTestSupport.h"
#include "compute/CircularBars.h"
#include "compute/CombinationLoads.h"
#include "compute/PileDepth.h"
#include "compute/StressProfiles.h"
#include "compute/Tensione.h"
#include "model/DataFile.h"
#include "model/PileLimits.h"
#include "model/StatusFile.h"
#include "model/WorkPalo.h"
#include "support/FakeSinks.h"
#include "support/MemoryLimit.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

// Opening a project recreates the stress object of the soil computations for
// shallow foundations and embankments, not for a pile foundation.
TEST(DataFileStress, ReadingCreatesTheStressObjectOfShallowModes) {
    TempDir tmp("tensione");
    const fs::path& dir = tmp.Path();
    const TESTATA_DATI testata = TestataDati();
    const int formato = FormatoFileDati();
    SetCreaTensione(&CreaTensione);
    ScriptedMessageSink msg;
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) {
        SCOPED_TRACE(modo);
        StatusFile sf;
        const std::string zrq = (dir / ("p" + std::to_string(modo) + ".zrq")).string();
        sf.SetPath(zrq);
        sf.CreateSubDir(-1);
        ASSERT_TRUE(sf.Write(zrq));
        Progetto p;
        ResetProgetto(p, modo, 1);
        ASSERT_EQ(WriteDati(p, sf), 1);
        Progetto letto;
        int32_t vecchio = 0;
        ASSERT_EQ(ReadDati(letto, sf, zrq, vecchio), 1) << msg.Texts();
        EXPECT_EQ(letto.tensione != nullptr, modo != MODO_PALO);
    }
    SetCreaTensione(nullptr);
    TestataDati() = testata;
    FormatoFileDati() = formato;
}

namespace {

// An existing pile with results (60 cm, 10 m, 12 + 12 bars of 16 mm,
// stirrups of 8 mm, cover 5 cm) changed by `cambia`, written by the program
// and opened in a child process whose memory may grow by 64 times the file's
// size and whose work may take a few seconds of processor time at most.
// True when the file opens as expected: with the pile's results (`letti`),
// which are then saved and open again, or with "Lettura risultati fallita."
// and the project's data kept.
::testing::AssertionResult ApreIlPalo(const std::function<void(cWorkPalo&)>& cambia, bool letti) {
    TempDir tmp("palo");
    StatusFile sf;
    const std::string zrq = (tmp.Path() / "palo.zrq").string();
    sf.SetPath(zrq);
    sf.CreateSubDir(-1);
    if (!sf.Write(zrq)) return ::testing::AssertionFailure() << "stato non scritto";
    Progetto p;
    ResetProgetto(p, MODO_PALO, 1);
    DATIPROGETTO& dp = p.datiProgetto;
    COMBINAZIONE cb;
    cb.AddCondizione(0, 1.0);
    p.combinazioniCalcolo.assign(1, cb);
    dp.nCombinazioniCalcolo = 1;
    dp.analisiEseguita = 1;
    dp.nPali = 1;
    p.palo.esistente = 1;
    p.opzPalo.nElementi = 4;
    auto palo = std::make_shared<cWorkPalo>(dp.normativa, &p.opzSle, &p.opzPalo, &p.materiali[0], &p.terreni,
                                            &p.strati, p.colonne.data(), nullptr);
    palo->nCombinazioni = 1;
    palo->AllocaRisultati(p.opzPalo.dueDirezioni, 4);
    palo->lunghezza = 10;
    palo->diametroTesta = palo->diametroBase = 60;
    ARMATURA_PALO& a = palo->armatura;
    a.nFerriSup = a.nFerriInf = 12;
    a.diametroFerriSup = a.diametroFerriInf = 16;
    a.diametroStaffeSup = a.diametroStaffeInf = 8;
    a.copriferro = 5;
    cambia(*palo);
    p.risultati.pali.push_back(palo);
    if (WriteDati(p, sf) != 1) return ::testing::AssertionFailure() << "file non scritto";
    const size_t dimensione = fs::file_size(sf.GetPath(-1) + "dati.dat");
    const int esito = ConMemoriaLimitata(
        64 * dimensione,
        [&] {
            ScriptedMessageSink msg;
            Progetto letto;
            int32_t vecchio = 0;
            if (ReadDati(letto, sf, zrq, vecchio) != 1) return false;
            if (letti) {
                // What was read is saved as read and opens again with its results.
                if (letto.risultati.pali.size() != 1 || msg.Saw("Lettura risultati fallita.")) return false;
                if (WriteDati(letto, sf) != 1) return false;
                Progetto riletto;
                return ReadDati(riletto, sf, zrq, vecchio) == 1 && riletto.risultati.pali.size() == 1 &&
                       !msg.Saw("Lettura risultati fallita.");
            }
            return msg.Saw("Lettura risultati fallita.") && letto.risultati.pali.empty() &&
                   letto.datiProgetto.analisiEseguita == 0 && letto.palo.esistente == 1 &&
                   letto.combinazioniCalcolo.size() == 1;
        },
        5);
    if (esito == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "esito " << esito
                                         << " (1 lettura diversa, 3 allocazione oltre il limite, "
                                         << 100 + SIGXCPU << " troppo lavoro)";
}

}  // namespace

// The bars of an existing pile are placed on their circle as soon as the
// project is open, and the section capacities computed: every size that sets
// that work is checked first. A pile whose sizes are outside the ranges of
// the pile windows, or whose stretches hold more bars than fit, drops the
// results before anything is placed or allocated.
TEST(DataFileStress, PileSizesOutsideTheirRangesDropThePileResults) {
    const TESTATA_DATI testata = TestataDati();
    const int formato = FormatoFileDati();
    InstallaCalcoliPalo();
    TipoProgramma = 1;
    const int massimo = FerriSullaCirconferenza(60, 16, 8, 5);
    ASSERT_GT(massimo, 12);
    const int massimoGrande = FerriSullaCirconferenza(1000, 16, 8, 5);
    const double denormale = std::numeric_limits<double>::denorm_min();
    struct Caso {
        const char* nome;
        std::function<void(cWorkPalo&)> cambia;
        bool letti;
    };
    const Caso casi[] = {
        {"intatto", [](cWorkPalo&) {}, true},
        {"ferri che stanno sul cerchio", [&](cWorkPalo& q) { q.armatura.nFerriSup = massimo; }, true},
        {"sezione massima piena di ferri",
         [&](cWorkPalo& q) {
             q.diametroTesta = q.diametroBase = 1000;
             q.lunghezza = 100;
             q.armatura.nFerriSup = q.armatura.nFerriInf = massimoGrande;
         },
         true},
        {"senza ferri, diametri non impostati",
         [](cWorkPalo& q) {
             q.armatura.nFerriInf = 0;
             q.armatura.diametroFerriInf = q.armatura.diametroStaffeInf = 0;
         },
         true},
        {"tubo con ferri senza senso",
         [&](cWorkPalo& q) {
             q.tipoSezione = SEZIONE_TUBO;
             q.armatura.diametroTubo = 600;
             q.armatura.spessoreTubo = 10;
             q.armatura.diametroFerriSup = denormale;
             q.armatura.copriferro = -1e8;
         },
         true},
        // The damaged files that opened slowly or not at all: each diameter
        // lets the bar count it holds through the check of the circle.
        {"diametri 1e8 cm",
         [](cWorkPalo& q) {
             q.diametroTesta = q.diametroBase = 1e8;
             q.armatura.nFerriSup = 30000000;
         },
         false},
        {"diametri 7e223 cm, ferro denormale",
         [&](cWorkPalo& q) {
             q.diametroTesta = q.diametroBase = 7e223;
             q.armatura.diametroFerriSup = q.armatura.diametroFerriInf = denormale;
             q.armatura.nFerriSup = 1090000000;
         },
         false},
        {"base 1.3e170 cm",
         [](cWorkPalo& q) {
             q.diametroBase = 1.3e170;
             q.armatura.nFerriSup = q.armatura.nFerriInf = 50000000;
         },
         false},
        {"ferri 30000000", [](cWorkPalo& q) { q.armatura.nFerriSup = 30000000; }, false},
        {"ferri inferiori 2147483647", [](cWorkPalo& q) { q.armatura.nFerriInf = 2147483647; }, false},
        {"un ferro oltre il cerchio", [&](cWorkPalo& q) { q.armatura.nFerriSup = massimo + 1; }, false},
        {"ferri negativi", [](cWorkPalo& q) { q.armatura.nFerriInf = -5; }, false},
        {"diametro non numerico", [](cWorkPalo& q) { q.diametroTesta = std::nan(""); }, false},
        {"ferro denormale", [&](cWorkPalo& q) { q.armatura.diametroFerriSup = denormale; }, false},
        {"copriferro -1e8 cm", [](cWorkPalo& q) { q.armatura.copriferro = -1e8; }, false},
        {"staffe infinite", [](cWorkPalo& q) { q.armatura.diametroStaffeInf = INFINITY; }, false},
        {"passo staffe 1e-300 cm", [](cWorkPalo& q) { q.armatura.passoStaffeSup = 1e-300; }, false},
        {"lunghezza 1e300 m", [](cWorkPalo& q) { q.lunghezza = 1e300; }, false},
        {"cambio di tratto a 1e9 m", [](cWorkPalo& q) { q.armatura.profonditaCambio = 1e9; }, false},
        // With the NTC minimums the capacities set the upper spacing from the
        // largest one: a largest spacing no window allows would leave a pile
        // whose saved file could not be read back.
        {"passo massimo denormale con i minimi NTC",
         [&](cWorkPalo& q) {
             q.armatura.minimiNTC = 1;
             q.armatura.passoMaxStaffe = denormale;
         },
         false},
        {"passo massimo con i minimi NTC",
         [](cWorkPalo& q) {
             q.armatura.minimiNTC = 1;
             q.armatura.passoMaxStaffe = 15;
         },
         true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_TRUE(ApreIlPalo(c.cambia, c.letti));
    }
    HookCapacitaPalo() = nullptr;
    HookFerriMassimi() = nullptr;
    TestataDati() = testata;
    FormatoFileDati() = formato;
}

// The absolute bound of the bar count holds whatever the bar: no section the
// pile windows allow has room for more bars.
TEST(DataFileStress, NoAllowedSectionHoldsMoreBarsThanTheBound) {
    const double D = limiti_palo::Diametro.massimo;
    for (double phi : {std::numeric_limits<double>::denorm_min(), 1e-9, limiti_palo::DiametroFerriOpzioni.minimo,
                       16.0, limiti_palo::DiametroFerri.massimo}) {
        SCOPED_TRACE(phi);
        EXPECT_LE(FerriSullaCirconferenza(D, phi, 0, 0), limiti_palo::MaxFerri);
        EXPECT_LE(NumeroMassimoFerri(D, phi, 0, 0), limiti_palo::MaxFerri);
    }
    EXPECT_GT(FerriSullaCirconferenza(D, limiti_palo::DiametroFerriOpzioni.minimo, 0, 0), limiti_palo::MaxFerri * 9 / 10);
}

// A project computes after it is saved and opened again what it computed
// before: the load grid counts are kept as stored, and each footing takes its
// own share of them when its grid is made (a strip nB elements, a rectangle
// or a circle nB x nL scaled to the bound), whether the footings' elements
// were saved with the project or are made afresh.
TEST(DataFileStress, AReopenedProjectComputesTheSameStresses) {
    using namespace soiltest;
    const TESTATA_DATI testata = TestataDati();
    const int formato = FormatoFileDati();
    struct Caso {
        const char* nome;
        std::vector<int> forme;
        int32_t nB, nL;
    } casi[] = {
        // The strips' bound beside a rectangle: 2000 for the strip, 1414 x 7 for the rectangle.
        {"striscia e rettangolo", {FORMA_NASTRIFORME, FORMA_RETTANGOLARE}, 2000, 10},
        {"striscia e cerchio", {FORMA_NASTRIFORME, FORMA_CIRCOLARE}, 10000, 3},
        {"rettangoli oltre il limite", {FORMA_RETTANGOLARE, FORMA_RETTANGOLARE}, 300, 300},
        {"entro il limite", {FORMA_NASTRIFORME, FORMA_RETTANGOLARE}, 40, 25},
    };
    for (const Caso& c : casi) {
        for (bool elementiSalvati : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (elementiSalvati ? ", elementi salvati" : ""));
            TempDir tmp("griglia");
            auto p = Nuovo();
            for (size_t i = 0; i < c.forme.size(); ++i)
                Aggiungi(*p, Fondazione(c.forme[i], 20.0 * static_cast<double>(i), 0, 2, 3, 1, 6000));
            p->opzTensioni.nB = c.nB;
            p->opzTensioni.nL = c.nL;
            if (elementiSalvati)
                for (cGeometriaSup& f : p->fondazioni) AssicuraElementi(f, p->opzTensioni);
            std::vector<cPoint3D> punti;
            for (const cGeometriaSup& f : p->fondazioni)
                for (double z : {1.5, 2.0, 4.0}) {
                    punti.emplace_back(f.posizione.x, 0, z);
                    punti.emplace_back(f.posizione.x + 0.7, 0.4, z);
                }
            auto tensioni = [&](const Progetto& q) {
                const CampoTensioni campo(q, 0);
                std::vector<double> v;
                for (const cPoint3D& pt : punti) v.push_back(campo.Tensione(pt, 0.3));
                return v;
            };
            const std::vector<double> prima = tensioni(*p);
            for (double v : prima) EXPECT_GT(v, 0);

            StatusFile sf;
            const std::string zrq = (tmp.Path() / "griglia.zrq").string();
            sf.SetPath(zrq);
            sf.CreateSubDir(-1);
            ASSERT_TRUE(sf.Write(zrq));
            ASSERT_EQ(WriteDati(*p, sf), 1);
            ScriptedMessageSink msg;
            Progetto letto;
            int32_t vecchio = 0;
            ASSERT_EQ(ReadDati(letto, sf, zrq, vecchio), 1) << msg.Texts();
            EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
            EXPECT_EQ(letto.opzTensioni.nB, c.nB);
            EXPECT_EQ(letto.opzTensioni.nL, c.nL);
            EXPECT_EQ(tensioni(letto), prima);
            // Saved again as read, it reads and computes the same once more.
            ASSERT_EQ(WriteDati(letto, sf), 1);
            Progetto riletto;
            ASSERT_EQ(ReadDati(riletto, sf, zrq, vecchio), 1) << msg.Texts();
            EXPECT_EQ(tensioni(riletto), prima);
        }
    }
    TestataDati() = testata;
    FormatoFileDati() = formato;
}

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "compute/CircularBars.h"
#include "compute/PileDepth.h"
#include "compute/Tensione.h"
#include "model/DataFile.h"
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

// The bars of an existing pile are placed on their circle as soon as the
// project is open: a bar count beyond what the circle holds drops the results
// before anything is placed or allocated.
TEST(DataFileStress, BarCountsBeyondTheCircleDropThePileResults) {
    TempDir tmp("ferri");
    const TESTATA_DATI testata = TestataDati();
    const int formato = FormatoFileDati();
    InstallaCalcoliPalo();
    TipoProgramma = 1;
    const int massimo = FerriSullaCirconferenza(60, 16, 8, 5);
    ASSERT_GT(massimo, 12);
    struct Caso {
        int32_t sup, inf;
        bool letti;
    };
    const Caso casi[] = {{12, 12, true}, {massimo, 12, true}, {30000000, 12, false},
                         {12, 2147483647, false}, {massimo + 1, 12, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.sup) + " " + std::to_string(c.inf));
        StatusFile sf;
        const std::string zrq = (tmp.Path() / "palo.zrq").string();
        sf.SetPath(zrq);
        sf.CreateSubDir(-1);
        ASSERT_TRUE(sf.Write(zrq));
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
        a.nFerriSup = c.sup;
        a.nFerriInf = c.inf;
        a.diametroFerriSup = a.diametroFerriInf = 16;
        a.diametroStaffeSup = a.diametroStaffeInf = 8;
        a.copriferro = 5;
        p.risultati.pali.push_back(palo);
        ASSERT_EQ(WriteDati(p, sf), 1);
        const size_t dimensione = fs::file_size(sf.GetPath(-1) + "dati.dat");
        const int esito = ConMemoriaLimitata(64 * dimensione, [&] {
            ScriptedMessageSink msg;
            Progetto letto;
            int32_t vecchio = 0;
            if (ReadDati(letto, sf, zrq, vecchio) != 1) return false;
            if (c.letti) return letto.risultati.pali.size() == 1 && !msg.Saw("Lettura risultati fallita.");
            return msg.Saw("Lettura risultati fallita.") && letto.risultati.pali.empty() &&
                   letto.datiProgetto.analisiEseguita == 0 && letto.palo.esistente == 1;
        });
        EXPECT_EQ(esito, 0) << "0 letto come atteso, 1 esito diverso, 3 allocazione oltre il limite";
    }
    HookCapacitaPalo() = nullptr;
    HookFerriMassimi() = nullptr;
    TestataDati() = testata;
    FormatoFileDati() = formato;
}

#include <gtest/gtest.h>

#include <filesystem>

#include "compute/Tensione.h"
#include "model/DataFile.h"
#include "model/StatusFile.h"
#include "support/FakeSinks.h"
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

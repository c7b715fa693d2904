#pragma once
// Reading and writing change the process-wide state of the data file (the
// header in force, the display units, the error list): a test on this
// fixture gives it back at the end.
#include <gtest/gtest.h>

#include "core/Units.h"
#include "model/DataFile.h"
#include "model/DataHeader.h"
#include "model/ErrorList.h"

class DataFileStateTest : public ::testing::Test {
protected:
    void TearDown() override {
        TestataDati() = testata_;
        FormatoFileDati() = formato_;
        DisplayUnitIndex = unita_;
        LeggiRisultati() = 1;
        ErroriAnalisi().ClearErrori();
    }

private:
    TESTATA_DATI testata_ = TestataDati();
    int formato_ = FormatoFileDati();
    DisplayUnitArray unita_ = DisplayUnitIndex;
};

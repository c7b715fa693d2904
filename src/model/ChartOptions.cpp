/*
 * Sets the chart option defaults and reads or writes the options through one shared field list, so
 * the file order of the fields is defined once, in CampiDi.
 */
#include "model/ChartOptions.h"

#include "model/FieldIO.h"

void OPZABACHI::Init() {
    calcola = 0;
    forma = 1;
    b = 1.5;
    l = 3.0;
    d = 1.2;
    alfa = 0;
    omega = 0;
    lSuB = 1.0;
    n = 30000;
    ex = ey = tx = ty = 0;
    passoB = passoL = passoD = passoLSuB = 0.2;
    passoN = 1000;
    intervalliB = intervalliL = intervalliD = intervalliLSuB = intervalliN = 5;
}

void OPZABACHI::Write(BinaryWriter& w) const { campi::ScriviCampi(w, CampiDi(*this)); }

void OPZABACHI::Read(BinaryReader& r) {
    r.Require(FileSize);
    campi::LeggiCampi(r, CampiDi(*this));
}

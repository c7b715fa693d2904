#pragma once
// Projects that hold results, for the graphics window and the result views:
// footings of the three shapes (rectangle, circle, strip) with calculation
// combinations, bearing results, settlements by method and by stratum, the
// stress display record and the design-chart grids; an embankment; a pile
// analysed in one or in two directions with its limit values, CPT rows and
// the group envelope. Each is built through the model; SalvaERileggi writes
// it with WriteDati and opens it with ReadDati, as the user would. Every
// value is hand-picked and listed beside it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Project.h"

// The footings of the shallow fixture, in this order:
//   0 "Plinto 1"  rectangle B 3 x L 4 at (5, 4), D 1.0, drawing height 1.5
//   1 "Plinto 2"  circle    B = L = 2 at (12, 4), D 1.5, height 2.0
//   2 "Trave 1"   strip     B 0.8 at (20, 4), D 0.8 (L 1), height 1.0
std::vector<cGeometriaSup> FondazioniTipo();

// Mode 0 with the given footings, `nComb` calculation combinations (types
// A1, SLER, SLEQ, repeated), the default subsoil (one stratum down to -5 m),
// three CPT rows, and results in every combination:
//   bearing: phi 30 (equivalent), wedge height 1.2, qu 4.5 kg/cm2 x (1 +
//     0.1 c), V 55000 + 5000 c kg, Rd 20000 kg, Nc 30.14, Nq 18.4, Ng 15.07;
//     the stored ratios an analysis writes beside them, Pu / V (49.1 in the
//     first combination, less as V grows) and 1.1 Rd / H (14.67), above
//     every required factor;
//   settlements: project method 0 (oedometric); with `perStrato` the
//     stratum takes its own method 2 (elastic); three strips per foundation at depths
//     1.5, 2.5, 3.5 m, each method's strips w / (t + 1), w = 0.5 + 0.1 c cm;
//   stress record: reference stress 1000, bulb limit not computed (1e10),
//     x -3 .. 23.4, y -4 .. 10, depth 1.5 .. 8;
//   design charts on (charts 2 intervals each); curve j of chart g holds
//     points (x0 + i, y0 + (g + 1)(j + 1)(i + 1)) for i = 0..n.
std::unique_ptr<Progetto> ProgettoFondazioniRisultati(const std::vector<cGeometriaSup>& fondazioni, int nComb = 3,
                                                      bool perStrato = true);

// A 3 x 2 footing at (4, 6), D 1.0, on the one default stratum, with results
// of two combinations and the stored stress record: reference stress 12000,
// bulb limit not computed, x -2 .. 10, y -3 .. 12, depth 1.0 .. 9.0.
std::unique_ptr<Progetto> PlintoConRecordTensioni();
// Mode 2: the embankment of a new project (its default section), three
// combinations and the same kind of results for its one foundation slot.
std::unique_ptr<Progetto> ProgettoRilevatoRisultati();
// Mode 1: one pile (diameter 60 cm, 12 m, 4 elements) at (2, 3), three
// combinations, in one direction or in two; service results N 70000 (1 +
// 0.5 c) kg, M at node n 1000 (1 + 0.5 c) n, T 300 (1 + 0.5 c) in each
// direction (direction 2 at half); limit values: transverse capacity 40000
// (and 30000 along 2), limit moment 2000 n; three CPT rows (qc 40, 60, 80 at
// 2, 4, 6 m); the group envelope max N 105000, min N 70000.
std::unique_ptr<Progetto> ProgettoPaloRisultati(bool dueDirezioni);

// Writes p into <cartella>/prova.zrq with WriteDati and reads it back with
// ReadDati; null (with the test failed) when either step fails. `byte`
// receives the data file's bytes when given.
std::unique_ptr<Progetto> SalvaERileggi(Progetto& p, const std::string& cartella,
                                        std::vector<uint8_t>* byte = nullptr);
// The bytes of the data file of the project written last into `cartella`.
std::vector<uint8_t> ByteDatiSalvati(const std::string& cartella);

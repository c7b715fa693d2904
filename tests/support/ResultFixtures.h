#pragma once
// Small projects that hold analysis results, built through the model as the
// data-file reader leaves them: a pile project and a shallow-foundation
// project with two load conditions, a few calculation combinations and the
// results of each. Tests of result windows and of the report start from
// them and change what they look at.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Project.h"

struct OpzioniFixture {
    int32_t normativa = NORMATIVA_NTC18;
    // The types of the calculation combinations (COMB_...), in order.
    std::vector<int32_t> combinazioni{COMB_A1, COMB_SLER};
    int nFondazioni = 2;                             // shallow project only
    int32_t metodoCedimenti = CEDIMENTO_EDOMETRICO;  // shallow project only
    bool metodoPerStrato = false;                    // shallow: every stratum takes metodoCedimenti
    bool analisi = true;                             // the project holds results
};

// General data of the fixtures ("Città" in the town, for the accented letter).
inline constexpr const char* FixtureProgetto = "Edificio scolastico";
inline constexpr const char* FixtureComune = "Città di Castello";
inline constexpr const char* FixtureProgettista = "Ing. Mario Rossi";

// Foundation mode 1: one pile of 4 elements with its results per combination.
std::unique_ptr<Progetto> ProgettoPaloFixture(const OpzioniFixture& o = {});
// Foundation mode 0: `nFondazioni` rectangular footings, bearing and
// settlement results per combination (the layered methods: one vertical of
// three strips in the one stratum).
std::unique_ptr<Progetto> ProgettoSuperficialeFixture(const OpzioniFixture& o = {});

// Settlement records of every calculation combination for nFondazioni
// foundation slots under the project's settlement options: one vertical of
// three strips at depths 1.5, 2.5, 3.5 m in the first stratum, each method's
// strips w / (t + 1) with w = 0.5 + 0.1 c cm; the project's method is
// marked as read.
void CedimentiFixture(Progetto& p, int nFondazioni);

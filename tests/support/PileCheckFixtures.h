#pragma once
// Pile projects whose section checks give results: one reinforced pile (or a
// steel section, or a tube) with its material, reinforcement and node
// actions per calculation combination, ultimate and serviceability ones.
// Report and result-window tests start from them and change what they look at.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Project.h"

struct OpzioniVerifichePalo {
    int32_t normativa = NORMATIVA_NTC18;
    // The types of the calculation combinations (COMB_...), in order.
    std::vector<int32_t> combinazioni{COMB_A1, COMB_SLER, COMB_SLEF, COMB_SLEQ};
    int32_t tipoSezione = SEZIONE_CA;  // also the report's section kind
    int nElementi = 20;
    int nPali = 1;
    double lunghezza = 10;             // m
    double quotaCambio = 0;            // m; 0 one stretch
};

// Foundation mode 1 with the analysis done. The piles are 60 cm bored piles
// of Rck 300 concrete with 16 bars of 20 mm (10 below the split depth) and
// stirrups of 8 mm every 20 cm, cover 5 cm, stirrups carrying shear; the
// steel section and the tube have their own resistances. Every combination
// has a moment falling from the head to the tip, a constant shear and axial
// force, larger in the ultimate combinations. The report options print
// every combination with every section.
std::unique_ptr<Progetto> ProgettoVerifichePaloFixture(const OpzioniVerifichePalo& o = {});

// The first pile of the project.
cWorkPalo& PrimoPalo(Progetto& p);

// Sets the moment, shear and axial force of combination c at every node.
void AzioniCostanti(cWorkPalo& palo, int c, double M, double T, double N);

// Actions that vary along the pile and from one combination to the next
// (a moment that decays and changes sign, a decaying shear, an axial force
// growing with depth), larger in the ultimate combinations: every node and
// combination gives a different section state.
void AzioniVariabili(cWorkPalo& palo, int c, bool ultima);

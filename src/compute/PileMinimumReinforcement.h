#pragma once
// Minimum reinforcement rules of the design code for the pile's upper
// reinforcement stretch: steel percentage at least 0.3 %, stirrups of at
// least 8 mm, stirrup spacing at most 8 bar diameters.
#include <cstdint>
#include <string>
#include <vector>

struct DATIPROGETTO;
class cWorkPalo;

// What the rules read of the pile.
struct ARMATURA_MINIMA_PALO {
    int32_t tipoSezione = 1;     // 1 circular RC, 2 generic, 3 steel tube
    int32_t normativa = 0;       // as stored in the pile: 0, 1, 2, 3
    double diametro = 0;         // top diameter, cm
    int32_t nFerri = 0;          // bars of the upper stretch
    double diametroFerri = 0;    // mm
    double diametroStaffe = 0;   // mm
    double passoStaffe = 0;      // cm
};

// Section type, stored design code, top diameter and upper stretch of a pile.
ARMATURA_MINIMA_PALO ArmaturaMinima(const cWorkPalo& palo);

// The number of rules broken (0 to 3); each output 1 when its rule is broken.
int CheckArmaturaMinima(const ARMATURA_MINIMA_PALO& palo, int& percentuale, int& diametroStaffe, int& passoStaffe);

// The lines of the message window for the broken rules.
std::vector<std::string> MessaggiArmaturaMinima(int percentuale, int diametroStaffe, int passoStaffe);

// Shows findings under a caption, one line each. The program installs its
// message window; without one (null) the lines go to the message sink as one
// box.
using MostraRilievi = void (*)(const std::string& caption, const std::vector<std::string>& righe);
void SetMostraRilievi(MostraRilievi mostra);

// Runs the rules on the project's pile when the project holds analysis
// results and shows the breaches ("Check palo", one line each) through the
// installed MostraRilievi.
// Returns the number of rules broken (0 when nothing was checked).
int ControllaArmaturePalo(const DATIPROGETTO& progetto, const ARMATURA_MINIMA_PALO& palo);
// The same on the first pile of the project (null: nothing to check).
int ControllaArmaturePalo(const DATIPROGETTO& progetto, const cWorkPalo* primoPalo);

#pragma once
// What the command "Risultati palo" hands to the pile result window. The
// result windows install the opener at start-up; the main window's command
// builds the request from the project and calls it.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct RichiestaDettagliPalo {
    int palo = 0;                       // the pile shown first (0-based)
    int tipoRisultato = 0;              // 0 codes 0-1, 1 codes 2-3, 2 code 4
    std::vector<int32_t> selezione;     // one entry per calculation combination, 1 = shown
    std::array<double, 3> gammaT{};     // transverse-load factors of R1, R2, R3
    int inizio = -1;                    // start value of the window
    int nCombinazioni = 0;              // calculation combinations
    int32_t metodo = 0;                 // second field of the pile options
    int help = 52;                      // help context of the window
};

// The opener creates the window (not shown yet) and returns it; null when it
// could not be made.
using ApriDettagliPaloFn = std::function<QWidget*(QWidget* owner, const RichiestaDettagliPalo&)>;
void SetApriDettagliPalo(ApriDettagliPaloFn opener);
const ApriDettagliPaloFn& ApriDettagliPaloInstallato();

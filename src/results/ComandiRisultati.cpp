#include "results/ComandiRisultati.h"

void RegistraComandiRisultati() {
    // One line per result window, as each joins the program.
}

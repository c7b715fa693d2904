#include "results/ComandiRisultati.h"

#include "results/ComandiRisultatiSup.h"

void RegistraComandiRisultati() {
    // One line per result window, as each joins the program.
    RegistraComandiRisultatiSup();
}

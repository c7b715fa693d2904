#include "results/ComandiRisultati.h"

#include "results/CaricoCedimento.h"
#include "results/ComandiRisultatiSup.h"
#include "results/GraficiDominioPalo.h"
#include "results/TfrmDettagliPalo.h"

void RegistraComandiRisultati() {
    // One line per result window, as each joins the program.
    InstallaDettagliPalo();
    RegistraCaricoCedimento();
    RegistraComandiRisultatiSup();
    RegistraGraficiDominioPalo();
}

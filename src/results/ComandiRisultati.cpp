/*
 * Registers the commands and hooks of every result window in one call, delegating to each window
 * module's own install or register function.
 */
#include "results/ComandiRisultati.h"

#include "results/CaricoCedimento.h"
#include "results/ComandiRisultatiSup.h"
#include "results/FinestrePaloRisultati.h"
#include "results/GraficiDominioPalo.h"
#include "results/TfrmDettagliPalo.h"
#include "results/TfrmValoriPalo.h"
#include "results/TfrmVisSollPalo.h"

void RegistraComandiRisultati() {
    // One line per result window, as each joins the program.
    InstallaDettagliPalo();
    RegistraCaricoCedimento();
    RegistraComandiRisultatiSup();
    RegistraValoriPalo();
    InstallaSollecitazioniPalo();
    InstallaFinestrePaloFoglio();
    RegistraGraficiDominioPalo();
}

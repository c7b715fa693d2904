#include "report/RelazioneProgetto.h"

#include "core/Sinks.h"
#include "model/CombinationGenerator.h"
#include "model/Project.h"

namespace {

// The N.T.C. codes with the switch on keep each chapter to its own kind of
// combination.
bool FiltroCombinazioni(const Progetto& p, int32_t soloCombSLUSLE) {
    return p.datiProgetto.normativa >= NORMATIVA_NTC08_A1 && soloCombSLUSLE != 0;
}

}  // namespace

bool GateSLU(const Progetto& p, int32_t soloCombSLUSLE) {
    return !FiltroCombinazioni(p, soloCombSLUSLE) || HasCombinazioniNonSLE(p);
}

bool GateSLE(const Progetto& p, int32_t soloCombSLUSLE) {
    return !FiltroCombinazioni(p, soloCombSLUSLE) || HasCombinazioniSLE(p);
}

RelazioneProgetto::RelazioneProgetto(bool& ok, const std::string& path, const std::string& programName,
                                     bool english_, Progetto& progetto_, Gemello gemello_)
    : GeneratoreRelazione(ok, path, programName, english_), progetto(progetto_), gemello(gemello_) {}

void RelazioneProgetto::Gruppo(std::string_view titolo) {
    if (!interrotta_) WriteHeading(titolo, 0, true);
}

void RelazioneProgetto::Interrogazione() {
    if (Stopper().Poll() != 0) interrotta_ = true;
}

RisultatoRelazione RelazioneProgetto::Concludi() {
    RisultatoRelazione r;
    r.progettoModificato = progettoModificato_;
    if (interrotta_) {
        // Abandoned: the temporary file goes with the writer, the previous
        // report stays.
        r.esito = EsitoRelazione::Interrotta;
        return r;
    }
    r.esito = Finish() ? EsitoRelazione::Scritta : EsitoRelazione::Fallita;
    return r;
}

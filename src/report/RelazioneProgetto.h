#pragma once
// RelazioneProgetto: what the two calculation reports share. The pile report
// (RelazionePaloZORQ) and the report of shallow foundations and of the
// embankment (RelazioneZORQ) derive from it: it holds the project the report
// describes, lets the chapter writers say that they changed the project, and
// turns the end of a report into its outcome.
//
// A report is written whole by one call of the writer's Write():
//
//   bool ok = false;
//   RelazionePaloZORQ rel(ok, path, "ZORQ", english, progetto);
//   if (!ok) return;                       // the user has been told why
//   RisultatoRelazione r = rel.Write();    // written, failed or stopped
//
// Between chapters Write() asks the stop window whether the user wants to
// stop; a stopped report is abandoned and the previous file stays as it was.
#include <cstdint>
#include <string>
#include <string_view>

#include "report/GeneratoreRelazione.h"

struct Progetto;

enum class EsitoRelazione {
    Scritta,     // the report is in place
    Fallita,     // it could not be written (the user has been told why)
    Interrotta,  // the user stopped it; nothing was replaced
};

struct RisultatoRelazione {
    EsitoRelazione esito = EsitoRelazione::Fallita;
    // A chapter wrote into the project (the project is then modified).
    bool progettoModificato = false;
};

// The two gates of the report chapters. Under the N.T.C. codes (2 to 4) with
// "only ultimate combinations for bearing, only serviceability ones for
// settlements" on, the bearing chapters need an ultimate combination (SLU)
// and the settlement chapters a serviceability one (SLE); otherwise both open.
bool GateSLU(const Progetto& p, int32_t soloCombSLUSLE);
bool GateSLE(const Progetto& p, int32_t soloCombSLUSLE);

class RelazioneProgetto : public GeneratoreRelazione {
public:
    // The twin a shared chapter is written for: its texts differ in places.
    enum class Gemello { Palo, Superficiale };

    RelazioneProgetto(bool& ok, const std::string& path, const std::string& programName, bool english,
                      Progetto& progetto, Gemello gemello);

    // The project the report describes. Chapter writers read it; the few that
    // change it call SegnaProgettoModificato().
    Progetto& progetto;
    const Gemello gemello;

    void SegnaProgettoModificato() { progettoModificato_ = true; }

protected:
    // Runs one chapter writer when cond holds and the report has not been
    // stopped, then asks the stop window. False once the report is stopped.
    template <typename W>
    bool Capitolo(bool cond, void (W::*writer)()) {
        if (interrotta_) return false;
        if (cond) {
            (static_cast<W*>(this)->*writer)();
            if (!interrotta_) Interrogazione();
        }
        return !interrotta_;
    }
    // A group heading ("Richiami teorici", "Dati", "Risultati"), level 0 on a
    // new page, Italian in both languages.
    void Gruppo(std::string_view titolo);
    bool Interrotta() const { return interrotta_; }
    // Asks the stop window inside a long chapter; true once the report is stopped.
    bool Fermata() { Interrogazione(); return interrotta_; }
    // The end of Write(): a stopped report is abandoned, any other one
    // closed; the outcome is that of the closing.
    RisultatoRelazione Concludi();

    // The shared chapters: general data and reference regulations, the
    // declarations of N.T.C. point 10.2.
    void ScriviDatiGenerali();
    void ScriviNormativeRiferimento();
    void ScriviDichiarazioni();

private:
    void Interrogazione();
    bool interrotta_ = false;
    bool progettoModificato_ = false;
};

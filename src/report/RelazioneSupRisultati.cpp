/*
 * Provides the lookups and formatters that the result chapters of the shallow report share. The
 * loop bounds come from CombinazioniRelazione and FondazioniRelazione. The SLU and SLE filters
 * test that bound before they index combinazioniCalcolo. Every record getter checks its index
 * against the stored vector, so a caller may pass any combination or foundation number. Non-finite
 * values print as dashes. ScriviLegenda puts the unit label into each legend line before writing
 * it.
 */
#include "report/RelazioneSupRisultati.h"

#include <algorithm>
#include <cmath>

#include "core/Sinks.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "report/CFormat.h"
#include "report/GeneratoreRelazione.h"

int CombinazioniRelazione(const Progetto& p) {
    // A stored count of 8 with 5 combinations held gives 5, and a negative count gives 0.
    return std::clamp(p.datiProgetto.nCombinazioniCalcolo, 0, static_cast<int>(p.combinazioniCalcolo.size()));
}

int FondazioniRelazione(const Progetto& p) { return FondazioniTenute(p); }

bool CombinazioneStampataSLU(const Progetto& p, int c) {
    if (c < 0 || c >= CombinazioniRelazione(p) || !p.relFond.combinazioniStampa(c)) return false;
    // Under codes older than NTC08_A1, every printed combination passes. Otherwise, with the
    // switch off every printed combination passes, and with it on only those where IsSLU is true.
    return p.datiProgetto.normativa < NORMATIVA_NTC08_A1 || p.relFond.flag[cRelFond::soloCombSLUSLE] == 0 ||
           p.combinazioniCalcolo[static_cast<size_t>(c)].IsSLU();
}

bool CombinazioneStampataSLE(const Progetto& p, int c) {
    if (c < 0 || c >= CombinazioniRelazione(p) || !p.relFond.combinazioniStampa(c)) return false;
    return p.relFond.flag[cRelFond::soloCombSLUSLE] == 0 || p.combinazioniCalcolo[static_cast<size_t>(c)].IsEsercizio();
}

bool FondazioneStampata(const Progetto& p, int f) { return p.relFond.fondazioniStampa(f); }

const RISULTATI_SUP* RisultatiCombinazione(const Progetto& p, int c) {
    // Checked against the stored results, not against CombinazioniRelazione.
    if (c < 0 || static_cast<size_t>(c) >= p.risultati.sup.size()) return nullptr;
    return &p.risultati.sup[static_cast<size_t>(c)];
}

const RISULTATO_PORTANZA* PortanzaFondazione(const Progetto& p, int c, int f) {
    const RISULTATI_SUP* r = RisultatiCombinazione(p, c);
    if (!r || f < 0 || static_cast<size_t>(f) >= r->portanza.size()) return nullptr;
    return &r->portanza[static_cast<size_t>(f)];
}

const TERRENOBASE* TerrenoStrato(const Progetto& p, int s) {
    const STRATO* st = p.strati.Get(s);
    return st ? p.terreni.Get(st->terreno) : nullptr;
}

std::string Valore(double v, TipoUnita kind, int decimals) {
    if (!std::isfinite(v)) return "--";
    return FormatValue(v, kind, decimals);
}

std::string Numero(double v, int decimals) {
    // Numero prints three dashes where Valore prints two.
    if (!std::isfinite(v)) return "---";
    return FormatC("%.*f", decimals, v);
}

std::string ConUnita(std::string_view testo, TipoUnita kind) {
    std::string s(testo);
    size_t pos = s.find("%s");
    // Only the first "%s" is replaced. A text without one comes back unchanged.
    if (pos != std::string::npos) s.replace(pos, 2, UnitLabel(kind));
    return s;
}

void ScriviLegenda(GeneratoreRelazione& g, std::initializer_list<RigaLegenda> righe) {
    g.BeginLegend(true);
    for (const RigaLegenda& r : righe) g.Write(ConUnita(g.english ? r.en : r.it, r.unita));
    g.EndLegend();
    g.Write("\\par ");
}

bool RelazioneFermata() { return Stopper().Poll() != 0; }

#pragma once
// What the result chapters of the shallow report share: which combinations
// and foundations they print, the stored records they read (absent records
// and indexes beyond the stored arrays give null, never a read past the
// end), values with their units, symbol legends and the stop window polled
// between foundations.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/Units.h"

struct Progetto;
struct RISULTATI_SUP;
struct RISULTATO_PORTANZA;
struct TERRENOBASE;
class GeneratoreRelazione;
template <typename T>
class Lista;

// Calculation combinations the chapters go through: the count of the general
// record, within the combinations the project holds.
int CombinazioniRelazione(const Progetto& p);
// Foundations the chapters go through: the count of the general record,
// within the foundations the project holds (the footings, or the one
// embankment).
int FondazioniRelazione(const Progetto& p);

// Combination c in the bearing and sliding tables: printed and, under the
// N.T.C. codes with "only ultimate combinations" on, an ultimate one.
bool CombinazioneStampataSLU(const Progetto& p, int c);
// Combination c in the settlement tables: printed and, with the switch on
// (whatever the code), an allowable-stress or serviceability one.
bool CombinazioneStampataSLE(const Progetto& p, int c);
bool FondazioneStampata(const Progetto& p, int f);

// The results of combination c; null when the project holds none.
const RISULTATI_SUP* RisultatiCombinazione(const Progetto& p, int c);
// The bearing record of foundation f in combination c; null when absent.
const RISULTATO_PORTANZA* PortanzaFondazione(const Progetto& p, int c, int f);
// The soil of stratum s; null when the stratum or its soil is absent.
const TERRENOBASE* TerrenoStrato(const Progetto& p, int s);

// The value in the display unit of the kind; "--" when it is not a number.
std::string Valore(double v, TipoUnita kind, int decimals);
// The value with "%.2f" (or the decimals given); "---" when not a number.
std::string Numero(double v, int decimals = 2);
// The text with its first "%s" replaced by the unit label of the kind.
std::string ConUnita(std::string_view testo, TipoUnita kind);

// A settlement legend line: English and Italian text, and the unit kind
// that fills its "%s" (UDIM when it has none).
struct RigaLegenda {
    const char* en;
    const char* it;
    TipoUnita unita = UDIM;
};
// "\par {\i Simbologia adottata}" (or the English title), the legend group,
// the lines, "}\par" and "\par ".
void ScriviLegenda(GeneratoreRelazione& g, std::initializer_list<RigaLegenda> righe);

// Asks the stop window; true when the user stopped the report. The chapter
// then ends at once and the report driver abandons the report.
bool RelazioneFermata();

#pragma once
// Every number of a project that a data-entry window edits with a range,
// record by record: the one table the data-file reader walks. Each number
// comes with the field of its record (model/ValueRange.h CampoLimitato: the
// name, the unit kind and the window's range) and with what the reader does
// with a number outside the range:
// - the numbers that describe the project (geometry, embankment, soils,
//   strata and borehole columns, water table, in-situ tests, materials and
//   steel rows, load conditions, loads and combinations, seismic data)
//   refuse the file, with a message that names the record, the field, the
//   value as written and the range in the display units;
// - the options and factors take the value their window's reset gives (or,
//   where the window has none, the value of a new project), so that no
//   damaged number means "no limit", a computed 0 or a NAN.
// A number that is not finite is outside every range.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/FixedText.h"
#include "core/Units.h"
#include "model/OptionCodes.h"
#include "model/ValueRange.h"

struct Progetto;
struct ErroreRilevato;
class cWorkPalo;

// Where a ranged number sits: a double, an int32, a float, or a double kept
// in a record's raw bytes (8 bytes at any alignment).
class RiferimentoNumero {
public:
    RiferimentoNumero(double& v) : p_(&v), tipo_(DOPPIO) {}
    RiferimentoNumero(int32_t& v) : p_(&v), tipo_(INTERO) {}
    RiferimentoNumero(float& v) : p_(&v), tipo_(SINGOLO) {}
    static RiferimentoNumero Grezzo(uint8_t* otto) { return RiferimentoNumero(otto, GREZZO); }

    double Leggi() const;
    void Scrivi(double v) const;
    bool Intero() const { return tipo_ == INTERO; }
    bool Singolo() const { return tipo_ == SINGOLO; }
    // The address of the number (what a window's edit is bound to).
    const void* Indirizzo() const { return p_; }

private:
    enum Tipo { DOPPIO, INTERO, SINGOLO, GREZZO };
    RiferimentoNumero(void* p, Tipo t) : p_(p), tipo_(t) {}
    void* p_;
    Tipo tipo_;
};

// The words that name a record in the messages: a text, its number, a
// part of it with its number, and the name the user gave it, as in
// "Terreno 2 \"Limo\"", "Colonna 1, strato 3", "Acciaio per armature, riga
// 3 \"FeB44K\"". It keeps only where the pieces are, so that the walk names
// every record it visits at no cost; the words are put together by Testo(),
// only for a message, the name on one line as every message quotes a stored
// text (core/Cp1252.h TestoSuUnaRiga). It reads the record's name where the
// record keeps it: valid while the record is.
class NomeRecord {
public:
    explicit NomeRecord(const char* testo) : testo_(testo) {}
    // "<testo> <numero>"
    NomeRecord(const char* testo, int64_t numero) : testo_(testo), numero_(numero), conNumero_(true) {}
    // This record's text followed at once by `seguito` ("Relazione, tensioni " and a table's name).
    NomeRecord Seguito(const char* seguito) const {
        NomeRecord r = *this;
        r.seguito_ = seguito;
        return r;
    }
    // This record followed by ", <parte> <numero>".
    NomeRecord Parte(const char* parte, int64_t numero) const {
        NomeRecord r = *this;
        r.parte_ = parte;
        r.numeroParte_ = numero;
        return r;
    }
    // This record followed by its name in quotes, when it has one.
    template <size_t N>
    NomeRecord Nome(const FixedText<N>& nome) const {
        NomeRecord r = *this;
        r.nome_ = nome.bytes.data();
        r.capienzaNome_ = N;
        return r;
    }
    std::string Testo() const;

private:
    const char* testo_;
    const char* seguito_ = "";  // written right after testo_
    int64_t numero_ = 0;
    bool conNumero_ = false;
    const char* parte_ = nullptr;
    int64_t numeroParte_ = 0;
    const char* nome_ = nullptr;  // Windows-1252, up to its NUL or capienzaNome_ bytes
    size_t capienzaNome_ = 0;
};

// One ranged number of a project as the walk meets it.
struct NumeroLimitato {
    NomeRecord record;
    const CampoLimitato* campo;        // the field the messages name
    RiferimentoNumero valore;
    Intervallo limiti;                 // what the reader takes: the field's range, or wider where
                                       // another window or control sets the field too
    bool zeroAmmesso = false;          // 0 stands for a value not given
    std::optional<double> ripristino;  // the value a number outside takes; none: the file is refused
    // The field of another window that edits the same number with a range
    // of its own (the reader then takes the union of both); none otherwise.
    const CampoLimitato* altroCampo = nullptr;

    bool Ammesso() const;
    // The record's name, as the messages give it.
    std::string Record() const { return record.Testo(); }
};

// Calls f on every ranged number of p, record by record.
void PerNumeriLimitati(Progetto& p, const std::function<void(NumeroLimitato&)>& f);

// Calls f on every size of a pile with results that sizes work or memory or
// that its checks compute with (its diameters and length, above 0 as the
// pile window wants them; the bar counts; for a section with bars the depth
// of the change of stretch, the bar and stirrup diameters and spacings, the
// cover and the largest stirrup spacing; for a tube its diameter and
// thickness; for a generic section its area, section modulus and resisting
// moment), each with the field of the window that edits it. The reader
// takes a wider range than a window's where another window or the pile
// design sets the size too (the union of the reinforcement options and the
// reinforcement window; bar counts of 0 .. limiti_palo::MaxFerri), and 0
// only where it stands for a value not set that the checks make as such (no
// stirrups; no bar diameter in a stretch without bars). The cover is never
// "not set". None has a reset: a pile outside cannot be read.
void PerMisurePalo(cWorkPalo& p, const std::function<void(NumeroLimitato&)>& f);
// True when every number PerMisurePalo walks is within what the reader takes.
bool MisureAmmesse(const cWorkPalo& p);

// A number of the project outside its range: the file is refused.
class NumeroNonValido : public CodiceNonValido {
public:
    using CodiceNonValido::CodiceNonValido;
};

// Brings every ranged number of p into its range: an option or a factor
// takes its reset value; a number that describes the project throws
// NumeroNonValido, whose what() is the message for the user (its numbers in
// the display units `unita`). The embankment section is checked too.
// Returns the number of values reset.
int NormalizzaNumeriLimitati(Progetto& p, const DisplayUnitArray& unita);

// The user's words for a number outside its range, in the display units
// `unita`: "<record>: <field> = <value> <unit> fuori dai limiti ammessi
// [<min>..<max> <unit>]."
std::string MessaggioFuoriLimiti(const NumeroLimitato& n, const DisplayUnitArray& unita);
std::string MessaggioFuoriLimiti(const std::string& record, const CampoLimitato& campo, double valore,
                                 Intervallo limiti, const DisplayUnitArray& unita);
// A number as the messages write it: the shortest text that reads back as
// it ("NaN", "+inf", "-inf" for one that is not finite); a limit of a range
// with six significant digits, enough to tell the user what to enter.
std::string NumeroScritto(double v);
std::string LimiteScritto(double v);

// The user's words for an embankment section that cannot exist, its lengths
// in the display unit of lengths of `unita`; empty when it can.
std::string MessaggioErroreRilevato(const ErroreRilevato& e, const DisplayUnitArray& unita);

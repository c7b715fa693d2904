#pragma once
// The project data file "dati.dat" of the project folder: the whole project
// in one fixed order of sections, the analysis results after them when the
// project holds some.
//
// Reading is staged: the file is read whole into memory, its sections are
// parsed into a separate project, and only a complete read replaces the open
// project (its records, the error list, the display units and the header in
// force). A file that fails before the results is refused with a message and
// changes nothing; a failure inside the results drops the results only. The
// codes and the numbers a window edits with a range are brought to their
// windows' values or refuse the file (model/OptionCodes.h,
// model/RangedFields.h) before the project is replaced.
// Writing builds the file in memory, reads it back as the reader would, and
// replaces dati.dat through a temporary file only when the reader takes it;
// a failure or a refusal is reported and the project stays marked as
// modified.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BinaryIO.h"
#include "core/Units.h"
#include "model/DataFileReasons.h"
#include "model/DataHeader.h"
#include "model/ErrorList.h"
#include "model/Project.h"

class StatusFile;

inline constexpr const char* NomeFileDati = "dati.dat";
// The earliest build date whose format-12 files have the current layout;
// earlier files and formats 9 and 10 are read by the readers of
// DataFileOlder.h.
inline constexpr int32_t DataFormatoCorrente = 20230704;
// Shallow and embankment results of files built before this date are never read.
inline constexpr int32_t DataRisultatiSup = 20210315;

// The reading option "Leggi risultati analisi" (initially 1).
int32_t& LeggiRisultati();

// The stress object of the soil computations lives in the computations
// library; the program gives the reader the function that creates it.
using CreaTensioneFn = TensionePtr (*)();
void SetCreaTensione(CreaTensioneFn f);
// A new stress object from the function given, or none.
TensionePtr NuovaTensione();

// Called by the reader with the data file's path once its header and size
// have been checked, before the file is read; none by default. It lets a
// test change the file at that moment (the read still stops at the size
// checked).
using DopoControlloDimensioneFn = void (*)(const std::string& path);
void SetDopoControlloDimensione(DopoControlloDimensioneFn f);

// What the header check found.
struct EsitoTestata {
    TESTATA_DATI testata;
    int formato = -1;
    bool versione90 = false;
};

// Reads the file whole into `dati` and checks its size and signature.
// 1 accepted (also for the unreadable 9.0 signature, flagged in `esito`);
// 0 refused, with the message shown.
int CheckFileDati(const std::string& path, std::vector<uint8_t>& dati, EsitoTestata& esito);
// The same check on the n bytes of a data file already in memory.
int CheckDati(const uint8_t* dati, size_t n, EsitoTestata& esito);

// Finds and reads the data file of the project picked by the user (its
// status file, or an old single-file project) into `p`. `vecchioFile`
// becomes 1 when the picked file itself was the data (an old single-file
// project). 1 read, 0 refused: then `p`, the folder of `sf` and the rest of
// the process-wide state are unchanged.
int ReadDati(Progetto& p, StatusFile& sf, const std::string& picked, int32_t& vecchioFile);

// The data file once read: checks and parses its n bytes into `p` (every
// section, then the results), `vecchioFile` 1 for the data of an old
// single-file project. 1 read, 0 refused with the message shown: then `p`
// and the process-wide state are unchanged. ReadDati finds the file, reads
// it whole and hands its bytes here.
int LeggiDatiDaMemoria(Progetto& p, const uint8_t* dati, size_t n, int32_t vecchioFile);

// Parses the sections of a data file up to the results into `p` (a project
// reset to the defaults) and the display units into `unita`; a failure is a
// CodiceNonValido whose words name the section, the field or the count and
// why (model/DataFileReasons.h). The messages for the user (the results
// gate's) are added to `avvisi`, for the caller to show once the file is
// taken. True when the results that follow are to be read (the reader is
// then positioned on them). The header in force must be the file's.
bool LeggiSezioni(BinaryReader& r, Progetto& p, DisplayUnitArray& unita, int formato, int32_t vecchioFile,
                  AvvisiLettura& avvisi);
// Reads the results and the error entries into `p` and `errori`; a failure
// drops the results and the entries, keeps the project and says "Lettura
// risultati fallita.". Every count that sizes the results (combinations,
// foundations, the pile element count, the chart intervals, the bars of a
// pile) is checked against its bounds and the bytes left before anything is
// allocated, and every size of a pile that sets the work done on it or that
// its checks compute with (diameters, length, bars, stirrups, cover, the
// sizes of a tube or a generic section) against the ranges of the pile
// windows (model/RangedFields.h MisureAmmesse); one out of bounds is such a
// failure.
void LeggiRisultatiFile(BinaryReader& r, Progetto& p, ElencoErrori& errori, int32_t dataFile);
// That failure: the results and the entries go, the project stays, the
// user reads "Lettura risultati fallita.".
void ScartaRisultati(Progetto& p, ElencoErrori& errori);

// The bytes of the data file of `p` (current format).
std::vector<uint8_t> ScriviSezioni(Progetto& p, const ElencoErrori& errori, const DisplayUnitArray& unita);

// Why the reader would refuse the data file `dati` (current format) as
// "Apri" reads it up to its results: the record, the field, the value as
// written and the range, in the file's display units; empty when it would
// open it. Read into a project of its own: neither the open project nor
// any process-wide state changes.
std::string RifiutoRilettura(const std::vector<uint8_t>& dati);

// Writes the project into dati.dat of the project folder of `sf`. 1 written
// (modified flag cleared); 0 with the message shown: when the writing fails
// the flag is unchanged; when the reader would refuse what was written
// (RifiutoRilettura), nothing is written, the old file stays and the
// project is marked as modified.
int WriteDati(Progetto& p, const StatusFile& sf);

// The rules that decide whether the stored results of a file are read
// (analysis done, the build dates whose results are out of date, format,
// build date, the reading option). Clears the
// analysis-done byte of `p` when they are dropped; the reading option itself
// is never changed. What a rule says to the user is added to `avvisi`. True
// when the results are to be read.
bool ControllaRisultati(Progetto& p, int formato, int32_t dataFile, int32_t leggiRisultati,
                        AvvisiLettura& avvisi);
// The embankment is the one foundation of its mode (the general record
// counts 1): a file that stores another count keeps its data with the count
// of 1 and the report's switch of that one foundation; its results, laid out
// for the count it stored, are not the embankment's and are not read ("Lettura
// risultati fallita." added to `avvisi` when the gate `risultati` would read
// them). Returns whether the results are still to be read.
bool UnaFondazioneRilevato(Progetto& p, bool risultati, AvvisiLettura& avvisi);

// The display-unit choices of a file, each checked against its name list;
// an index outside it becomes the start value.
DisplayUnitArray ValidaUnita(const DisplayUnitArray& u);

// True when no stratum refers to soil k and, in mode 2, the embankment does not.
bool TerrenoEliminabile(const Progetto& p, int32_t k);

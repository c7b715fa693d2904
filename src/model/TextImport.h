#pragma once
// Import of foundation layouts and load tables from plain text files in a
// small keyword format: the geometry and loads of the shallow foundations,
// the loads of the existing shallow foundations, the loads of the pile. The
// whole file is read and checked first (every number finite and within the
// range its window allows, no footing the foundation window refuses on
// "Accetta": B or L of 0, a rectangle whose B exceeds L; a seismic value of
// a type record 0 or 1, the condition window's choices); the project
// changes only when every record is good, so a refused file leaves it
// exactly as it was.
#include <cstdint>
#include <string>
#include <string_view>

struct Progetto;

// Factors of the unit words (case-insensitive) to the internal units: forces
// to kg, lengths to m, pressures to kg/cm2; 0 for a word not in the table.
double FattoreUnitaForza(std::string_view parola);
double FattoreUnitaLunghezza(std::string_view parola);
double FattoreUnitaPressione(std::string_view parola);

// The combination type of a word ("TAMM" 0 ... "SLUDA2" 7), -1 for others.
int32_t TipoCombinazioneDaTesto(std::string_view parola);
// The position of a combination type in the list the design code allows
// (what a load condition keeps as its combination kind), -1 when not allowed
// (under allowable stresses the type itself, when a condition can hold it).
int32_t IndiceTipoCombinazione(int32_t tipo, int32_t normativa);

// Longest word of a file, and the largest count of foundations or conditions.
inline constexpr size_t MaxLunghezzaParola = 23;
inline constexpr int MaxElementiImportati = 100000;
// The largest number of foundations times conditions: each foundation gets a
// load per condition.
inline constexpr int64_t MaxCarichiImportati = 100000;

// Messages of the import.
extern const char* const MsgImportIntestazione;
extern const char* const MsgImportUnitaForze;
extern const char* const MsgImportUnitaLunghezze;
extern const char* const MsgImportGeometria;
extern const char* const MsgImportTipoCombinazione;
extern const char* const MsgImportCarichi;
extern const char* const MsgImportNumeroFondazioni;
extern const char* const MsgImportEffettuata;
extern const char* const MsgImportFileInesistente;
// A number a window would not take: the message of its record, then the
// record, the value as the file writes it, these words and the range in the
// file's unit ("Fondazione n° 1: B = 1e+308 M fuori dai limiti ammessi
// [0..100 M].").
extern const char* const MsgImportFuoriLimiti;

// Each import returns the number of records read (at least 1) when the file
// was imported, 0 when it could not be opened or was refused (with its
// message, the project untouched). After an import the project is marked
// modified and its stress object dropped; the caller sends the data-changed
// message with every bit, which also discards the analysis results.

// Replaces the shallow foundations, the load conditions and both combination
// arrays with those of the file; shows "Importazione effettuata.".
int ImportaGeometriaECarichi(Progetto& p, const std::string& path);
// Loads of the existing shallow foundations (the file must declare as many).
int ImportaCarichiSuperficiali(Progetto& p, const std::string& path, int cancellaEsistenti);
// Loads of the pile.
int ImportaCarichiPali(Progetto& p, const std::string& path, int cancellaEsistenti);

// The same on the text of a file.
int ImportaGeometriaECarichiTesto(Progetto& p, std::string_view testo);
int ImportaCarichiSuperficialiTesto(Progetto& p, std::string_view testo, int cancellaEsistenti);
int ImportaCarichiPaliTesto(Progetto& p, std::string_view testo, int cancellaEsistenti);

#pragma once
// The program's settings and its process-wide state: the title, the path of
// the open project, the background gradient, the window colour, the
// file-reading options, the settings file zorqE16.ini (60 bytes) and the
// recent-files list zorq16.rfi. Both files live in the user's configuration
// folder of the program, never in the current folder; they are read at start
// and written (each through a temporary file) on exit and whenever what they
// hold changes.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// The application title.
inline constexpr const char* TitoloProgrammaTesto = "Quarn Sistemi * ZORQ 16.0";
extern std::string TitoloProgramma;
// The status file of the open project; empty for a project never saved.
extern std::string FileLavoro;

// The background gradient of the main window (five int32, colours 0x00BBGGRR).
struct GRADIENTE {
    static constexpr size_t FileSize = 20;
    static constexpr int32_t MaxBande = 100;
    int32_t coloreInizio = 0xFF8080;
    int32_t coloreFine = 0xFFFFFF;
    int32_t direzione = 0;   // 0 bands side by side, 1 stacked
    int32_t bande = 1;
    int32_t toolbar = 0;     // the toolbar takes the same gradient
    bool operator==(const GRADIENTE&) const = default;
};
extern GRADIENTE Gradiente;
// The main window's colour (0x00BBGGRR).
inline constexpr int32_t ColoreFinestraDefault = 0xFF8080;
extern int32_t ColoreFinestra;
// The toolbar's own gradient once the colour dialog has run without the
// toolbar flag: start, end, direction.
inline constexpr int32_t ToolbarInizioDefault = 0xFF8080;
inline constexpr int32_t ToolbarFineDefault = 0xFFFFFF;
inline constexpr int32_t ToolbarDirezioneDefault = 1;

// The reading options (LeggiRisultati is the data-file reader's own).
extern int32_t ApriGrafica;            // open the graphics window after opening a project
extern int32_t EstensioneDisattivata;  // file dialogs without default extension

// GRADIENTE and the window colour to their start values.
void ImpostaColoriDefault();

// The folder of the two files: the one set by SetCartellaImpostazioni, else
// the application's configuration folder.
QString CartellaImpostazioni();
void SetCartellaImpostazioni(const QString& cartella);
inline constexpr const char* NomeFileImpostazioni = "zorqE16.ini";
inline constexpr const char* NomeFileRecenti = "zorq16.rfi";
std::string PercorsoImpostazioni();
std::string PercorsoFileRecenti();

// The 60 bytes of the settings file: the gradient, the window colour, the
// eight display units, the extension flag.
inline constexpr size_t DimensioneImpostazioni = 60;
std::vector<uint8_t> ImmagineImpostazioni();
// Applies the bytes of a settings file: a shorter one sets only the fields it
// holds whole. The band count is kept within 1..100 and the units are checked.
void ApplicaImpostazioni(const std::vector<uint8_t>& dati);
// Reads the settings file; false when there is none (nothing changes).
bool LeggiImpostazioni();
// Writes the settings file; false with the message shown when it failed.
bool SalvaImpostazioni();
// Writes it only when its bytes differ from those last read or written.
void SalvaImpostazioniSeCambiate();

// The recent-files list: status-file paths, the most recent first, 16 at most.
inline constexpr int MaxFileRecenti = 16;
struct ElencoFileRecenti {
    bool presente = false;             // loaded at start or updated since
    std::vector<std::string> voci;
};
extern ElencoFileRecenti ListaFileRecenti;

// Reads zorq16.rfi (one path a line, LF or CR LF), keeping the first 16; the
// entries whose files are gone are dropped and named in one message.
void LeggiFileRecenti();
// Writes the list (when present); false with the message shown on failure.
bool SalvaFileRecenti();
// Moves a path to the top of the list (the same file under another name
// counts as the same entry), keeps 16 entries and writes the list.
void AggiornaFileRecenti(const std::string& path);
// The most recent entry, or an empty text.
std::string UltimoFileRecente();

#pragma once
// The main window's own commands: units, conversion tool, About box, themes,
// the window colours, help and manuals, the two outside tools, the text
// imports, the analysis commands and what they hand to the result windows.
// RegistraComandiMain puts them in the command table under their menu
// captions; the main window creates the items.
#include <QString>
#include <functional>
#include <string>

#include "controls/PileResultsOpener.h"

class QWidget;
struct Progetto;

// Registers every command of this file in Comandi().
void RegistraComandiMain();

// Command names that are not menu captions.
inline const QString ComandoColori = "Colori finestra principale";        // Shift + left click
inline const QString ComandoDettagliSisma = "Dettagli località sisma";     // "Dettagli -->" of the seismic options
// The load-condition lists, registered by the data-entry dialogs.
inline const QString ComandoElencoCondizioniSup = "Elenco condizioni di carico superficiali";
inline const QString ComandoElencoCondizioniPalo = "Elenco condizioni di carico palo";

// Called after a change of the display units or of the window colours was
// accepted, so that the main window writes its settings file.
void SetAllaModificaImpostazioni(std::function<void()> salva);

// The byte that stands for a blank in the argument of the outside tools
// (they put the blanks back from it).
inline constexpr char ByteSpazioApplicativo = '\xD4';
// The argument of the outside tools: the project folder with a trailing
// separator, every blank replaced by the single byte 212, the other bytes as
// they stand (not converted: the path as the file system holds it).
std::string ParametroApplicativo(const std::string& cartellaProgetto);
// Starts the seismic-parameter tool (Korbat), resp. the steel-profile tool
// (Trelvo), on the project folder. A missing tool or a project never saved
// (empty folder) is told to the user and nothing starts. True when started.
bool AvviaParametriSismici(const std::string& tool, const std::string& cartellaProgetto);
bool AvviaProfilato(const std::string& tool, const std::string& cartellaProgetto);

// A document of the program: "doc/<name>" in the program's folder.
std::string PercorsoDocumento(const std::string& nome);

// What "Risultati palo" hands to the pile result window for the project.
RichiestaDettagliPalo RichiestaRisultatiPalo(const Progetto& p);

// "Condizioni di carico" before the list window opens: a default load for a
// pile or a shallow foundation without loads, the embankment's self-weight.
void PreparaCondizioniCarico(Progetto& p);

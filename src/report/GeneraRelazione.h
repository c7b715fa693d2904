#pragma once
// Generating the calculation report of a project: the file it goes to and the
// writer of the project's foundation mode.
#include <string>
#include <string_view>

#include "report/RelazioneProgetto.h"

class StatusFile;

// The report file of a project: the name part of `nomeFile` (no folder, no
// extension; `predefinito` when that leaves nothing, a blank, dots only or
// control characters) with the extension
// ".rtf", in the sub-folder "_relazione" of the project folder.
std::string PercorsoRelazione(const std::string& cartellaProgetto, std::string_view nomeFile,
                              std::string_view predefinito);

// Writes the report of the project's foundation mode into the "_relazione"
// folder of the project: the pile report under the name of cRelPalo, the
// report of shallow foundations and of the embankment under the name of
// cRelFond. `percorso` receives the path of the report. A failure has been
// reported to the user when this returns.
RisultatoRelazione GeneraRelazione(Progetto& p, const std::string& cartellaProgetto, bool english,
                                   std::string* percorso = nullptr);
RisultatoRelazione GeneraRelazione(Progetto& p, const StatusFile& sf, bool english, std::string* percorso = nullptr);

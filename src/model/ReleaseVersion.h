#pragma once
// The release name of a build date, as the About box shows it.
#include <cstdint>
#include <string>

#include "model/DataHeader.h"

// The release text of a build date ("16.02 C" for 20231005); an empty text
// for a date that is not a release date.
std::string VersioneDaData(int32_t data = DataVersioneProgramma);

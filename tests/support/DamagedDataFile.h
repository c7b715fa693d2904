#pragma once
// A number damaged in a data file on disk: the project is saved with the
// real writer, one of its numbers is overwritten in the file's bytes, and
// the file is opened again with the real reader.
#include <string>

struct Progetto;

// Saves p as a project in `cartella` with `campo` (a field of p) set to a
// marker, replaces the marker's eight bytes in the data file by `valore`,
// restores `campo`, and reads the project back into `letto`. Returns what
// the reader returns (1 read). The marker must occur once in the file.
int LeggiConNumeroDanneggiato(Progetto& p, double& campo, double valore, const std::string& cartella,
                              Progetto& letto);

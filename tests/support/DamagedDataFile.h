#pragma once
// A number damaged in a data file on disk: the project's data file is made
// by the real writer, one of its numbers is overwritten in the file's bytes,
// and the file is opened again with the real reader.
#include <string>

struct Progetto;
class StatusFile;

// Writes the data file of p into the project folder of `sf` as the writer
// makes it, without the read-back of the program's save (WriteDati): a file
// the reader may refuse, as a damaged disk or another program may leave it.
void ScriviDatiSenzaRilettura(Progetto& p, const StatusFile& sf);

// Makes p a project in `cartella` whose data file holds `campo` (a field of
// p) set to a marker, replaces the marker's eight bytes by `valore`,
// restores `campo`, and reads the project back into `letto`. Returns what
// the reader returns (1 read). The marker must occur once in the file.
int LeggiConNumeroDanneggiato(Progetto& p, double& campo, double valore, const std::string& cartella,
                              Progetto& letto);

class RiferimentoNumero;

// The same on the data file in memory, for a number of any kind (a double,
// an int32, a float, a double in raw bytes): p is written, the number
// `campo` (of p) replaced in the bytes by `valore` (an int32 for an int32, a
// float for a float), and the bytes
// read by the reader into `letto`. Returns what the reader returns, or -1
// when the number is not in the file (not saved in p's foundation mode).
int LeggiDatiConNumeroDanneggiato(Progetto& p, const RiferimentoNumero& campo, double valore, Progetto& letto);

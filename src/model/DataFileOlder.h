#pragma once
// Data files written by earlier versions of the program: formats 9 and 10
// and format-12 files built before the current layout. The sections are read
// in the same order as the current ones, each in the form of the file's
// format and build date, and converted into the current records of a project
// reset to the defaults of a new one. Saving writes the current format.
//
// The older sections carry no list counts: the counts of the general record
// are checked against the bytes left before anything is allocated, and the
// indexes of old records (the foundation of an old load) are checked before
// use. A damaged file fails like a current one, with the words of its
// refusal (model/DataFileReasons.h).
#include <cstdint>

#include "core/BinaryIO.h"
#include "core/Units.h"
#include "model/DataFileReasons.h"
#include "model/Project.h"

// True when a file of this format and build date has an older layout.
bool FormaVecchia(int formato, int32_t dataFile);

// Reads the sections of an older file, header included, up to the results
// into `p` (reset to the defaults of a new project) and the display units
// into `unita`. The messages the conversion gives, then those of the
// results gate, are added to `avvisi` in that order, for the caller to show
// once the file is taken. True when the results that follow are to be read
// (the reader is then positioned on them). The header in force must be the
// file's.
bool LeggiSezioniVecchie(BinaryReader& r, Progetto& p, DisplayUnitArray& unita, int formato, int32_t vecchioFile,
                         AvvisiLettura& avvisi);

// The results of builds whose computation has changed since they were saved:
// shallow foundations before 20191114 with a circular foundation and the
// Schmertmann or Burland settlements, piles under NTC 2018 before 20180411.
bool RisultatiScadutiPerData(const Progetto& p, int32_t dataFile);

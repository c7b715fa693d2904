#pragma once
// Reading a DXF back with python3-ezdxf, the independent reader the drawing
// tests check their files against.
#include <string>

#include "support/Readers.h"
#include "support/TempDir.h"

// A test that reads with it starts with RICHIEDI_LETTORE(MotivoSenzaEzdxf()).

// Runs `corpo` on the DXF `dxf`: python that follows "import sys, ezdxf" and
// "from ezdxf import recover", reading the file named by sys.argv[1] and
// writing its findings to the file named by sys.argv[2]. The script and its
// output stay in `d`. Returns whether python ended cleanly; `testo` gets what
// the script wrote.
bool LeggiDxfConEzdxf(const TempDir& d, const std::string& dxf, const std::string& corpo, std::string& testo);

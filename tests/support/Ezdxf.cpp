/*
 * Writes the given python body after two fixed import lines into a script in `d`, runs it with
 * python3 on the DXF and output paths, and reads back what it wrote.
 */
#include "support/Ezdxf.h"

#include <cstdlib>
#include <fstream>

#include "support/FileContents.h"

bool LeggiDxfConEzdxf(const TempDir& d, const std::string& dxf, const std::string& corpo, std::string& testo) {
    const std::string script = d / "leggi.py", out = d / "out.txt";
    std::ofstream(script) << "import sys, ezdxf\n"
                             "from ezdxf import recover\n"
                          << corpo;
    const bool ok = std::system(("/usr/bin/python3 '" + script + "' '" + dxf + "' '" + out + "'").c_str()) == 0;
    // The output file is read only after a zero exit status, so a failed run leaves `testo` empty.
    testo = ok ? ReadFileText(out) : std::string();
    return ok;
}

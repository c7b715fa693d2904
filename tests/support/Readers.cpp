/*
 * Probes the machine for the outside programs and the Italian locale that the reader tests need,
 * and tells whether the run is under CI. Each Motivo function returns an empty string when its
 * reader is present, and otherwise a message naming what is missing. RICHIEDI_LETTORE turns that
 * message into a failure or a skip.
 */
#include "support/Readers.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>

bool InCi() {
    const char* ci = std::getenv("CI");
    if (!ci || !*ci) return false;
    const std::string v = ci;
    return v != "false" && v != "0";
}

bool HaveTool(const char* name) {
    const std::string cmd = std::string("command -v ") + name + " >/dev/null 2>&1";
    // std::system returns 0 only when command -v found the program. Any other result, including a
    // shell that could not start, counts as missing.
    return std::system(cmd.c_str()) == 0;
}

std::string MotivoSenzaEzdxf() {
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0) return {};
    return "python3-ezdxf non installato (scripts/setup lo installa)";
}

std::string MotivoSenzaWmf2svg() {
    if (HaveTool("wmf2svg")) return {};
    return "wmf2svg non trovato: installare libwmf-bin (scripts/setup)";
}

std::string MotivoSenzaPoppler() {
    // The loop stops at the first missing tool, so the message names only that one.
    for (const char* t : {"pdfinfo", "pdftotext", "pdftohtml", "pdftoppm"})
        if (!HaveTool(t)) return std::string(t) + " non trovato: installare poppler-utils (scripts/setup)";
    return {};
}

std::string MotivoSenzaLibreOffice() {
    if (!HaveTool("soffice")) return "soffice non trovato: installare libreoffice-writer-nogui (scripts/setup)";
    // The PDF that soffice writes is read with poppler, so a missing poppler tool is reported here
    // too.
    return MotivoSenzaPoppler();
}

std::string MotivoSenzaLocaleItaliana() {
    // Probed without touching the locale of the process.
    for (const char* nome : {"it_IT.UTF-8", "it_IT.utf8"}) {
        // Either spelling is enough. The locale object is freed at once, because only whether it
        // could be created matters.
        if (locale_t l = ::newlocale(LC_ALL_MASK, nome, static_cast<locale_t>(0))) {
            ::freelocale(l);
            return {};
        }
    }
    return "locale it_IT.UTF-8 non disponibile (scripts/setup la genera)";
}

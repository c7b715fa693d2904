#pragma once
// The outside readers the tests check real output with (LibreOffice, poppler's
// tools, python3-ezdxf, wmf2svg) and the Italian locale are part of the test
// set-up: scripts/setup installs them. One rule for every test that needs one:
// when it is missing the test fails where the environment says CI (CI set, and
// not to "false" or "0": CI runners set CI=true, and so does .ci/run), and is
// skipped with the reason on a developer's own machine.
#include <gtest/gtest.h>

#include <string>

// Whether the tests run under continuous integration.
bool InCi();

// Whether a program is on the path.
bool HaveTool(const char* name);

// Each empty when the reader is at hand; otherwise what is missing and how to
// install it.
std::string MotivoSenzaEzdxf();        // /usr/bin/python3 with ezdxf
std::string MotivoSenzaWmf2svg();
std::string MotivoSenzaPoppler();      // pdfinfo, pdftotext, pdftohtml, pdftoppm
std::string MotivoSenzaLibreOffice();  // soffice, and poppler to read its PDF
std::string MotivoSenzaLocaleItaliana();

// Ends the test when `motivo` (one of the above) is not empty: a failure in
// CI, a skip elsewhere.
#define RICHIEDI_LETTORE(motivo)                                                           \
    do {                                                                                   \
        const std::string motivo_lettore_ = (motivo);                                     \
        if (!motivo_lettore_.empty()) {                                                    \
            if (InCi()) FAIL() << motivo_lettore_ << " (CI: the readers are part of the set-up)"; \
            GTEST_SKIP() << motivo_lettore_;                                               \
        }                                                                                  \
    } while (0)

/*
 * Keeps a single opener for the pile result window in a function-local static; each call of
 * SetApriDettagliPalo replaces the previous one.
 */
#include "controls/PileResultsOpener.h"

namespace {
ApriDettagliPaloFn& Opener() {
    static ApriDettagliPaloFn opener;
    return opener;
}
}  // namespace

void SetApriDettagliPalo(ApriDettagliPaloFn opener) { Opener() = std::move(opener); }
const ApriDettagliPaloFn& ApriDettagliPaloInstallato() { return Opener(); }

/*
 * Shows a modal dialog over live records with copies taken beforehand. Rejection restores every
 * copy and sends nothing. Acceptance runs the extra step, then sends one data-changed message if
 * any copy differs.
 */
#include "controls/DialogConvention.h"

#include "platform/DataChangedEvent.h"

EsitoDialogo EseguiConConvenzione(const std::function<int()>& show, const std::vector<CopiaRecord>& copie,
                                  int messaggio, const std::function<void()>& dopoOk) {
    EsitoDialogo esito;
    const int result = show();
    if (result == QDialog::Rejected) {
        for (const auto& c : copie) c.ripristina();
        return esito;
    }
    esito.ok = true;
    if (dopoOk) dopoOk();
    bool changed = false;
    // The short-circuit stops calling diverso after the first difference is found.
    for (const auto& c : copie) changed = changed || c.diverso();
    if (changed) {
        SendDataChanged(messaggio, 0);
        esito.inviato = true;
    }
    return esito;
}

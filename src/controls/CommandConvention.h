#pragma once
// The main window's commands that edit project records in a modal dialog,
// each with the records it copies, the step it runs between OK and the
// comparison, and the bits it sends when something changed. The dialogs
// library runs its dialogs through EseguiDialogoPrincipale, so every caller
// applies the same table.
#include <QString>
#include <functional>
#include <vector>

#include "controls/DialogConvention.h"

struct Progetto;

struct ConvenzioneDialogo {
    bool trovata = false;                 // the command is in the table (and applies in this mode)
    std::vector<CopiaRecord> copie;
    std::function<void()> dopoOk;         // between OK and the comparison
    std::function<void()> seDiverso;      // once a change was found, before the message
    int messaggio = 0;                    // the data-changed bits
    std::function<void(int)> invia;       // sends the message (empty: SendDataChanged)
};

// The convention of a command, named by its menu caption ("NORMATIVA",
// "Falda", "Opzioni verifiche SLU", ...; "Modifica Unità di Misura" and
// "Unità di misura" for the units dialog), for the project as it is now.
// "Geometria fondazione superficiale" applies in embankment mode only (mode
// 0 opens a list window); "Opzioni fondazione superficiale" in pile mode is
// the convention of "Opzioni fondazione profonda".
ConvenzioneDialogo ConvenzioneComando(const QString& comando, Progetto& p);

// Copies, runs show() (the modal dialog on the live records; QDialog::Rejected
// is Annulla or the close box), restores on Annulla, otherwise runs the
// command's step, compares and sends the bits once when something differs.
// A command outside the table just runs show().
EsitoDialogo EseguiDialogoPrincipale(const QString& comando, Progetto& p, const std::function<int()>& show);

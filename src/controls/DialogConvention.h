#pragma once
// The convention of the commands that edit project records in a modal dialog:
// copy the records the dialog may change, show the dialog on the live records,
// put the copies back on Annulla (or the close box) and send nothing; on OK
// run the command's own step, compare with the copies and send the
// data-changed message only when something differs.
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

// The copy of one record: how to put it back and whether the live record
// differs from it.
struct CopiaRecord {
    std::function<void()> ripristina;
    std::function<bool()> diverso;
};

// A copy kept by value; equal compares two values of the record (a byte
// image comparison, a Compare method, ...).
template <class T, class Equal>
CopiaRecord Copia(T& live, Equal equal) {
    auto copy = std::make_shared<T>(live);
    return CopiaRecord{[&live, copy] { live = *copy; }, [&live, copy, equal] { return !equal(live, *copy); }};
}

struct EsitoDialogo {
    bool ok = false;       // the dialog ended with OK (any result but Annulla)
    bool inviato = false;  // the data-changed message was sent
};

// Runs the convention: show() shows the dialog modally and returns its result
// (QDialog::Rejected is Annulla). dopoOk runs between OK and the comparison.
// messaggio: the data-changed bits sent when a record differs.
EsitoDialogo EseguiConConvenzione(const std::function<int()>& show, const std::vector<CopiaRecord>& copie,
                                  int messaggio, const std::function<void()>& dopoOk = {});

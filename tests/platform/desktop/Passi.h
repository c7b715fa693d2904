#pragma once
// The steps a window goes through on the desktop, recorded one by one with
// whether each held, in rows: one per scene of the program and per scene of
// the control, the plain Qt program. A step of the program counts against it
// only where the control, under the same window manager, passes the step of
// the same name: a window manager's own habits are not the program's. A step
// the control has no part in always counts, and so does a step that is the
// program's own work (a rule of its own brings it about, where a plain Qt
// program may fail it). The rows are printed as a table when the tests end.
#include <functional>
#include <string>
#include <vector>

class Scrivania;

struct Esito {
    std::string passo;
    bool riuscito = false;
    bool proprio = false;   // the program's own work: counts whatever the control does
    std::string scrivania;  // the desktop as it stood, when it failed
};

// Whom a step of the program answers to.
enum class Conta {
    ComeIlControllo,  // the manager's to answer: counts only where the control passes it (or has no such step)
    Sempre,           // the program's own work, brought about by its rules: counts whatever the control does
};

class Riga {
public:
    // `controllo`: the control's row the steps are compared with (null: none).
    explicit Riga(std::string nome, const Riga* controllo = nullptr)
        : nome_(std::move(nome)), controllo_(controllo) {}
    // A row of the control itself.
    static Riga DelControllo(std::string nome) {
        Riga r(std::move(nome));
        r.eControllo_ = true;
        return r;
    }
    // Does `azione` (may be empty) once the window manager has finished with
    // what came before, then waits for the desktop to answer it
    // (Scrivania::Quieta) and for `condizione`, and records it as the step
    // `passo`: whether it held, and, when it came only after the desktop had
    // settled, still held once the desktop settled again. A step of the
    // control, or one it fails that does not count, is waited for briefly.
    bool Passo(const std::string& passo, const std::function<void()>& azione,
               const std::function<bool()>& condizione, Scrivania& s, Conta conta = Conta::ComeIlControllo);
    const std::string& Nome() const { return nome_; }
    const Riga* Controllo() const { return controllo_; }
    const std::vector<Esito>& Esiti() const { return esiti_; }
    // The outcome of the step `passo`, null when the row has no such step.
    const Esito* Trova(const std::string& passo) const;

private:
    std::string nome_;
    const Riga* controllo_;
    bool eControllo_ = false;
    std::vector<Esito> esiti_;
};

// A failure of the current test for every step of `nostra` that failed while
// its control passed it or has no such step (or it has no control), or that
// is the program's own work; the row is kept for the table, the steps the
// control fails too marked as not counted.
void Confronta(const Riga& nostra);
// Keeps a row of the control for the table.
void TieniControllo(const Riga& controllo);

// The table of every row kept, with the count of the steps that held among
// those that count, for the window manager `gestore`.
std::string Tabella(const std::string& gestore);

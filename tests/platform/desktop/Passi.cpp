#include "Passi.h"

#include <QTest>
#include <gtest/gtest.h>
#include <sstream>

#include "Scrivania.h"

namespace {

struct RigaTenuta {
    Riga riga;
    bool controllo;
    std::vector<bool> contano;  // per step: whether it counts
};

std::vector<RigaTenuta>& Tenute() {
    static std::vector<RigaTenuta> righe;
    return righe;
}

}  // namespace

bool Riga::Passo(const std::string& passo, const std::function<void()>& azione,
                 const std::function<bool()>& condizione, Scrivania& s, Conta conta) {
    // Once the desktop has answered, what the step waits for is there or
    // comes with the program's last answers: a step that counts is given
    // time for those, the control's own steps and those it fails less.
    const Esito* suo = controllo_ ? controllo_->Trova(passo) : nullptr;
    const bool proprio = !eControllo_ && conta == Conta::Sempre;
    const int attesa = eControllo_ || (suo && !suo->riuscito && !proprio) ? 1000 : 5000;
    Esito e;
    e.passo = passo;
    e.proprio = proprio;
    bool quieta = true;
    if (azione) {
        // The user acts on a window manager that has finished with the last
        // action.
        quieta = s.GiroDalGestore();
        azione();
    }
    quieta = s.Quieta() && quieta;
    const bool subito = condizione();
    e.riuscito = subito || QTest::qWaitFor(condizione, attesa);
    if (e.riuscito && !subito && azione) {
        // It came only after the desktop had settled: once whatever set it
        // going has played out, as before a user's next action, it still
        // holds.
        quieta = s.Quieta() && quieta;
        e.riuscito = QTest::qWaitFor(condizione, attesa);
    }
    if (!e.riuscito) e.scrivania = (quieta ? "" : "(the desktop never settled)\n") + s.Descrizione();
    esiti_.push_back(e);
    return e.riuscito;
}

const Esito* Riga::Trova(const std::string& passo) const {
    for (const Esito& e : esiti_)
        if (e.passo == passo) return &e;
    return nullptr;
}

void Confronta(const Riga& nostra) {
    RigaTenuta tenuta{nostra, false, {}};
    for (const Esito& e : nostra.Esiti()) {
        const Esito* suo = nostra.Controllo() ? nostra.Controllo()->Trova(e.passo) : nullptr;
        const bool conta = e.proprio || !suo || suo->riuscito;
        tenuta.contano.push_back(conta);
        if (!e.riuscito && conta)
            ADD_FAILURE() << nostra.Nome() << ": " << e.passo
                          << (!suo              ? ""
                              : suo->riuscito ? " (the plain Qt program passes it)"
                                              : " (the program's own work: the plain Qt program fails it)")
                          << "\n"
                          << e.scrivania;
    }
    Tenute().push_back(std::move(tenuta));
}

void TieniControllo(const Riga& controllo) {
    Tenute().push_back({controllo, true, std::vector<bool>(controllo.Esiti().size(), true)});
}

std::string Tabella(const std::string& gestore) {
    std::ostringstream out;
    int riusciti = 0, contati = 0;
    out << "Passi sul desktop con " << gestore
        << " (+ riuscito, - fallito, ~ fallito anche dal programma semplice; a sinistra, lo stesso passo del"
           " programma semplice, subito prima; [opera del programma]: conta comunque):\n";
    for (const RigaTenuta& t : Tenute()) {
        out << (t.controllo ? "  [controllo] " : "  ") << t.riga.Nome() << "\n";
        const auto& esiti = t.riga.Esiti();
        for (size_t i = 0; i < esiti.size(); ++i) {
            const bool conta = t.contano[i];
            // The program's step with the control's beside it: + or -, or
            // a blank where the control has no such step.
            char suo = ' ';
            if (!t.controllo && t.riga.Controllo())
                if (const Esito* c = t.riga.Controllo()->Trova(esiti[i].passo)) suo = c->riuscito ? '+' : '-';
            out << "    " << (t.controllo ? ' ' : suo) << ' ' << (esiti[i].riuscito ? '+' : conta ? '-' : '~') << ' '
                << esiti[i].passo << (esiti[i].proprio ? " [opera del programma]" : "") << "\n";
            if (t.controllo || (!conta && !esiti[i].riuscito)) continue;
            ++contati;
            if (esiti[i].riuscito) ++riusciti;
        }
    }
    out << "  " << riusciti << " di " << contati << " passi del programma riusciti\n";
    return out.str();
}

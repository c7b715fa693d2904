#include "Passi.h"

#include <QTest>
#include <gtest/gtest.h>
#include <sstream>

#include "Scrivania.h"

namespace {

// The time the desktop is given to settle after a user's action.
constexpr int kAssesta = 100;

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
                 const std::function<bool()>& condizione, Scrivania& s) {
    const Esito* suo = controllo_ ? controllo_->Trova(passo) : nullptr;
    const int attesa = suo && !suo->riuscito ? 600 : 3000;
    if (azione) azione();
    Esito e;
    e.passo = passo;
    e.riuscito = QTest::qWaitFor(condizione, attesa);
    if (e.riuscito && azione) {
        // Once whatever the action set going has played out, as before a
        // user's next action: it still holds.
        QTest::qWait(kAssesta);
        e.riuscito = QTest::qWaitFor(condizione, attesa);
    }
    if (!e.riuscito) e.scrivania = s.Descrizione();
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
        const bool conta = !suo || suo->riuscito;
        tenuta.contano.push_back(conta);
        if (!e.riuscito && conta)
            ADD_FAILURE() << nostra.Nome() << ": " << e.passo << (suo ? " (the plain Qt program passes it)" : "")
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
    out << "Passi sul desktop con " << gestore << " (+ riuscito, - fallito, ~ fallito anche dal programma semplice):\n";
    for (const RigaTenuta& t : Tenute()) {
        out << (t.controllo ? "  [controllo] " : "  ") << t.riga.Nome() << "\n";
        const auto& esiti = t.riga.Esiti();
        for (size_t i = 0; i < esiti.size(); ++i) {
            const bool conta = t.contano[i];
            out << "    " << (esiti[i].riuscito ? '+' : conta ? '-' : '~') << ' ' << esiti[i].passo << "\n";
            if (t.controllo || (!conta && !esiti[i].riuscito)) continue;
            ++contati;
            if (esiti[i].riuscito) ++riusciti;
        }
    }
    out << "  " << riusciti << " di " << contati << " passi del programma riusciti\n";
    return out.str();
}

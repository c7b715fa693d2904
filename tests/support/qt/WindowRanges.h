#pragma once
// The check that a window ranges each of its numbers with a field of the
// reader's table (model/RangedFields.h): every bound numeric edit and every
// numeric table column whose value is saved with the project took its unit
// kind and range from the field the reader walks at that number. A window
// that ranges a number the reader does not walk, or differently, fails.
#include <gtest/gtest.h>

#include <QObject>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "controls/ControlFields.h"
#include "controls/QzEdit.h"
#include "controls/QzGrid.h"
#include "model/RangedFields.h"

namespace intervalli_finestre {

// The fields of the reader's table: by the address of the number (the
// field the messages name first, then the field of another window that
// ranges the same number its own way), and every field walked.
struct Tabella {
    std::map<const void*, std::vector<const CampoLimitato*>> perIndirizzo;
    std::set<const CampoLimitato*> campi;

    void Aggiungi(NumeroLimitato& n) {
        std::vector<const CampoLimitato*>& v = perIndirizzo[n.valore.Indirizzo()];
        v = {n.campo};
        campi.insert(n.campo);
        if (n.altroCampo) {
            v.push_back(n.altroCampo);
            campi.insert(n.altroCampo);
        }
    }
};

inline Tabella TabellaDi(Progetto& p) {
    Tabella t;
    PerNumeriLimitati(p, [&](NumeroLimitato& n) { t.Aggiungi(n); });
    return t;
}

inline bool NonSalvato(const QObject* o) {
    for (; o; o = o->parent())
        if (IsValoreNonSalvato(o)) return true;
    return false;
}

inline std::string NomeEdit(const TQzEdit* e) {
    if (e->VLabelAss && !e->VLabelAss->text().isEmpty()) return e->VLabelAss->text().toStdString();
    if (const CampoLimitato* c = CampoEdit(e)) return c->nome;
    return "(edit senza etichetta)";
}

inline std::string Scritto(double a, double b) {
    std::ostringstream s;
    s << "[" << a << ".." << b << "]";
    return s.str();
}

// How a control's range must agree with its field's.
enum class Confronto {
    Uguale,  // the field's range
    Entro,   // within the field's range (a window that narrows it by the project)
};

inline void ConfrontaLimiti(double minimo, double massimo, TipoUnita unita, const CampoLimitato& c, Confronto modo,
                            const std::string& nome) {
    EXPECT_EQ(unita, c.unita) << nome;
    if (modo == Confronto::Uguale) {
        EXPECT_EQ(minimo, c.limiti.minimo) << nome;
        EXPECT_EQ(massimo, c.limiti.massimo) << nome;
    } else {
        EXPECT_TRUE(c.limiti.Contiene(minimo) && c.limiti.Contiene(massimo))
            << nome << ": " << Scritto(minimo, massimo) << " not within the field's "
            << Scritto(c.limiti.minimo, c.limiti.massimo);
    }
}

// Checks the ranged edits and columns of window w against the table t;
// returns how many were checked.
inline int Controlla(QWidget* w, const Tabella& t, const std::string& finestra,
                     Confronto modo = Confronto::Uguale) {
    int controllati = 0;
    for (TQzEdit* e : w->findChildren<TQzEdit*>()) {
        if (!e->Bound() || e->Vtype == TSTRING || e->Vtype == TCHARP || e->isReadOnly() || NonSalvato(e)) continue;
        const std::string nome = finestra + ", " + NomeEdit(e);
        const CampoLimitato* etichetta = CampoEdit(e);
        const auto it = t.perIndirizzo.find(e->Variabile());
        const CampoLimitato* campo = nullptr;
        if (it != t.perIndirizzo.end()) {
            // The field this window ranges the number with, or the first.
            const std::vector<const CampoLimitato*>& campi = it->second;
            const bool suo = std::find(campi.begin(), campi.end(), etichetta) != campi.end();
            campo = suo ? etichetta : campi.front();
        }
        if (!campo && !etichetta) {
            ADD_FAILURE() << nome << ": range " << Scritto(e->VMinimo(), e->VMassimo())
                          << " with no field of the reader's table";
            continue;
        }
        if (campo && etichetta && campo != etichetta) {
            ADD_FAILURE() << nome << ": bound to \"" << campo->nome << "\" but ranged as \"" << etichetta->nome << "\"";
            continue;
        }
        if (!campo && !t.campi.count(etichetta)) {
            ADD_FAILURE() << nome << ": field \"" << etichetta->nome << "\" not walked by the reader";
            continue;
        }
        ConfrontaLimiti(e->VMinimo(), e->VMassimo(), e->VUnita(), campo ? *campo : *etichetta, modo, nome);
        ++controllati;
    }
    for (QzGrid* g : w->findChildren<QzGrid*>()) {
        if (g->ReadOnly || NonSalvato(g)) continue;
        for (int n = 1; n <= g->ColumnCount(); ++n) {
            const TQzGridColumn& col = g->Column(n);
            if (col.kind != ctEdit || !col.enabled || (col.dataType != TDOUBLE && col.dataType != TINT)) continue;
            const std::string nome = finestra + ", colonna \"" + col.header + "\"";
            const CampoLimitato* c = CampoColonna(g, n);
            if (!c) {
                ADD_FAILURE() << nome << ": range " << Scritto(col.minimum, col.maximum)
                              << " with no field of the reader's table";
                continue;
            }
            if (!t.campi.count(c)) {
                ADD_FAILURE() << nome << ": field \"" << c->nome << "\" not walked by the reader";
                continue;
            }
            ConfrontaLimiti(col.minimum, col.maximum, static_cast<TipoUnita>(col.unit), *c, modo, nome);
            ++controllati;
        }
    }
    return controllati;
}

}  // namespace intervalli_finestre

/*
 * Remembers on a control which ranged field it was bound to by storing the field's address as an
 * integer in a Qt dynamic property. RangeCampo and ColonnaCampo apply the unit and limits and
 * record the field; CampoEdit and CampoColonna read it back. A grid keeps one property per column,
 * named with the column number appended. A separate boolean property marks controls whose values
 * are not saved.
 */
#include "controls/ControlFields.h"

#include <QByteArray>
#include <QObject>
#include <QVariant>

#include "controls/QzEdit.h"
#include "controls/QzGrid.h"

namespace {
constexpr const char* ProprietaCampo = "campoLimitato";
constexpr const char* ProprietaNonSalvato = "valoreNonSalvato";

// Column 3 gives the name "campoLimitato3", so each column of one grid keeps its own field.
QByteArray ProprietaColonna(int n) { return QByteArray(ProprietaCampo) + QByteArray::number(n); }

void Ricorda(QObject* o, const char* nome, const CampoLimitato& campo) {
    // Only the address is stored and the field is not copied, so the field must stay alive as long
    // as anything reads it back.
    o->setProperty(nome, QVariant::fromValue(reinterpret_cast<quintptr>(&campo)));
}

const CampoLimitato* CampoProprieta(const QObject* o, const char* nome) {
    const QVariant v = o->property(nome);
    // An object that was never bound has no such property and yields null.
    return v.isValid() ? reinterpret_cast<const CampoLimitato*>(v.value<quintptr>()) : nullptr;
}
}  // namespace

void RangeCampo(TQzEdit* edit, const CampoLimitato& campo) {
    edit->SetVuni(campo.unita);
    edit->SetVmin(campo.limiti.minimo);
    edit->SetVmax(campo.limiti.massimo);
    Ricorda(edit, ProprietaCampo, campo);
}

void ColonnaCampo(QzGrid* grid, int n, int dataType, const CampoLimitato& campo, int decimals) {
    grid->SetVarCol(n, dataType, campo.unita, decimals, campo.limiti.minimo, campo.limiti.massimo);
    Ricorda(grid, ProprietaColonna(n).constData(), campo);
}

const CampoLimitato* CampoEdit(const TQzEdit* edit) { return CampoProprieta(edit, ProprietaCampo); }

const CampoLimitato* CampoColonna(const QzGrid* grid, int n) {
    return CampoProprieta(grid, ProprietaColonna(n).constData());
}

void ValoreNonSalvato(QObject* o) { o->setProperty(ProprietaNonSalvato, true); }

// An object that was never marked reads an invalid property, which converts to false.
bool IsValoreNonSalvato(const QObject* o) { return o->property(ProprietaNonSalvato).toBool(); }

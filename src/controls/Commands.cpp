/*
 * Keeps commands in a map keyed by menu caption, with one table per process behind Comandi();
 * registering a name again replaces its action. A command counts only when its action is
 * non-empty, and it runs only when its optional test is empty or returns true. The default owner
 * is held in a QPointer, so it reads as null once that widget is destroyed.
 */
#include "controls/Commands.h"

#include <QPointer>
#include <QWidget>

void TabellaComandi::Registra(const QString& nome, Comando comando) { comandi_[nome] = std::move(comando); }

void TabellaComandi::Registra(const QString& nome, std::function<void(QWidget*)> esegui) {
    Registra(nome, Comando{std::move(esegui), {}});
}

void TabellaComandi::Rimuovi(const QString& nome) { comandi_.erase(nome); }

bool TabellaComandi::Registrato(const QString& nome) const {
    auto it = comandi_.find(nome);
    // A name registered with an empty action is treated as absent.
    return it != comandi_.end() && it->second.esegui;
}

bool TabellaComandi::Abilitato(const QString& nome) const {
    auto it = comandi_.find(nome);
    if (it == comandi_.end() || !it->second.esegui) return false;
    // An empty test means the command is always enabled.
    return !it->second.abilitato || it->second.abilitato();
}

bool TabellaComandi::Esegui(const QString& nome, QWidget* owner) const {
    if (!Abilitato(nome)) return false;
    // A copy: the action may re-register commands while it runs.
    auto esegui = comandi_.at(nome).esegui;
    esegui(owner);
    return true;
}

std::vector<QString> TabellaComandi::Nomi() const {
    // Names come out in the map's key order, which is QString's ordering.
    std::vector<QString> nomi;
    for (const auto& [nome, c] : comandi_) nomi.push_back(nome);
    return nomi;
}

void TabellaComandi::Svuota() { comandi_.clear(); }

TabellaComandi& Comandi() {
    static TabellaComandi tabella;
    return tabella;
}

namespace {
QPointer<QWidget>& Proprietario() {
    static QPointer<QWidget> owner;
    return owner;
}
}  // namespace

void SetProprietarioComandi(QWidget* owner) { Proprietario() = owner; }
QWidget* ProprietarioComandi() { return Proprietario().data(); }

bool EseguiComando(const QString& nome, QWidget* owner) {
    // An explicit owner wins; otherwise the installed one is used, which may be null.
    return Comandi().Esegui(nome, owner ? owner : ProprietarioComandi());
}

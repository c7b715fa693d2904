#pragma once
// The program's command table. The main window creates every menu item and
// toolbar button; the libraries above the controls (the graphics window, the
// data-entry dialogs, the drawings, the result windows, the report dialogs)
// register here, at start-up, the action behind each item they own. A window
// that opens another window of a different library runs that window's command
// through this table instead of including it.
//
// Commands are named by the caption of their menu item as the main window shows
// it ("Terreni", "Prova S.P.T.", "Opzioni fondazione superficiale", ...). A
// command without a registered action stays disabled in the menus.
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QWidget;

struct Comando {
    // The action. The main window is passed as the owner of what it opens.
    std::function<void(QWidget* owner)> esegui;
    // Optional: whether the command may run now, beyond the main window's own
    // enabling by foundation mode and analysis flag (empty: always).
    std::function<bool()> abilitato;
};

class TabellaComandi {
public:
    // Registers (or replaces) the action of a command.
    void Registra(const QString& nome, Comando comando);
    void Registra(const QString& nome, std::function<void(QWidget*)> esegui);
    void Rimuovi(const QString& nome);
    bool Registrato(const QString& nome) const;
    // Whether the command has an action and its own test allows it.
    bool Abilitato(const QString& nome) const;
    // Runs the command; false when it has no action or is not enabled.
    bool Esegui(const QString& nome, QWidget* owner = nullptr) const;
    std::vector<QString> Nomi() const;
    void Svuota();

private:
    std::map<QString, Comando> comandi_;
};

// The table of the running program (one per process).
TabellaComandi& Comandi();

// Runs a command of the process table with the owner installed by the main
// window (SetProprietarioComandi) when none is given.
bool EseguiComando(const QString& nome, QWidget* owner = nullptr);
void SetProprietarioComandi(QWidget* owner);
QWidget* ProprietarioComandi();

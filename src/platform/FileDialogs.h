#pragma once
// The open and save file dialogs of the program. Every file dialog goes
// through one service so that tests answer it instead of a user; the
// program's own service shows Qt's file dialog.
#include <QString>
#include <vector>

struct RichiestaFile {
    bool salva = false;           // save dialog (asks before overwriting an existing file)
    QString titolo;               // window title; empty: the dialog's own
    QString filtro;               // "Dati ZORQ|*.zrq|Tutti i files|*.*" (pairs of text|pattern)
    QString estensione;           // default extension without the dot; empty: none
    QString nomeFile;             // initial file name (may hold a folder)
    QString cartella;             // initial folder; empty: the dialog's own
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen path, or an empty text when the user cancelled.
    virtual QString Scegli(const RichiestaFile& richiesta) = 0;
};

// The current service (never null: Qt's dialog when none is installed).
FileDialogService& FileDialogs();
// Installs a service (null restores Qt's); returns the previous.
FileDialogService* SetFileDialogService(FileDialogService* service);

// Shorthand: the chosen path or an empty text.
inline QString ScegliFile(const RichiestaFile& r) { return FileDialogs().Scegli(r); }

// The Qt filter ("Dati ZORQ (*.zrq);;Tutti i files (*.*)") of a filter in
// pairs of text|pattern.
QString FiltroQt(const QString& filtro);

// A test double: records every request and gives the scripted answers in
// order (an empty text when none is left). Installs itself while it lives.
class FileDialogScriptato : public FileDialogService {
public:
    FileDialogScriptato() { previous_ = SetFileDialogService(this); }
    ~FileDialogScriptato() override { SetFileDialogService(previous_); }
    QString Scegli(const RichiestaFile& r) override {
        richieste.push_back(r);
        if (risposte.empty()) return QString();
        QString a = risposte.front();
        risposte.erase(risposte.begin());
        return a;
    }
    std::vector<RichiestaFile> richieste;
    std::vector<QString> risposte;

private:
    FileDialogService* previous_ = nullptr;
};

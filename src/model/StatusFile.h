#pragma once
// StatusFile: the project on disk. A project is the status file "<name>.zrq"
// that the user opens and saves, and beside it the project folder "<name>"
// holding the data file, the exchange files and eight working sub-folders.
// The object knows the project folder (derived from the status file's name),
// writes and reads the status file, creates, checks and empties the
// sub-folders and copies a project folder into another.
//
// Paths are UTF-8 in memory; the status file holds the folder path in
// Windows-1252. The separator of the paths built here is '/'.
#include <cstdint>
#include <string>
#include <vector>

class StatusFile {
public:
    static constexpr int NumSubDir = 8;

    StatusFile();

    // Project folder = the given name without its extension.
    void SetPath(const std::string& fileName);
    // Writes the status file (int32 n, the first n bytes of the name, the
    // status) through a temporary file; false, with the reason in `error`,
    // when it could not be written.
    bool Write(const std::string& fileName, std::string* error = nullptr) const;
    // 0 when the file cannot be opened (nothing changes); otherwise takes the
    // project folder from the name, the status value from the file, and
    // returns 1. A length field larger than the file (an old single-file
    // project starts with its signature) leaves the status at 0.
    int Read(const std::string& fileName);

    // The last part of the project folder, at most 100 characters.
    std::string GetNomeProgetto() const;
    std::string GetSubDirName(int i) const;
    // -1: the project folder + "/"; else the folder of sub-folder i + "/".
    std::string GetPath(int i) const;
    const std::string& Cartella() const { return cartella_; }
    void SetCartella(const std::string& c) { cartella_ = c; }

    // -1: every sub-folder; else sub-folder i. Failures are ignored.
    void CreateSubDir(int i) const;
    int SubDirExists(int i) const;
    // Creates the missing sub-folders when `create` is set; 1 when all eight
    // existed before the call.
    int CheckSubDirs(int create) const;
    // Deletes the files (not the folders) of sub-folder i.
    void DeleteSubDirFiles(int i) const;
    // The files of the eight sub-folders; those of the project folder stay.
    int DeleteAllFiles() const;

    // drive + directory + (base + text | text + base) + extension.
    static std::string AddToFileName(const std::string& fileName, const std::string& text, int after);

    // Copies of every file, replacing existing ones. A folder copied onto
    // itself (the same folder under any alias) is left alone. Return false
    // when a file could not be copied, with its name in `error`.
    // `nuovi`, when given, receives the copies made where no file was.
    static bool CopyFolderFiles(const std::string& from, const std::string& to, std::string* error = nullptr,
                                std::vector<std::string>* nuovi = nullptr);
    bool CopySubDirs(const std::string& from, const std::string& to, std::string* error = nullptr,
                     std::vector<std::string>* nuovi = nullptr) const;
    bool CopyProject(const std::string& from, const std::string& to, std::string* error = nullptr,
                     std::vector<std::string>* nuovi = nullptr) const;

    // True when the two paths name the same existing folder or file.
    static bool StessoPercorso(const std::string& a, const std::string& b);

    int32_t status = 0;

private:
    std::vector<std::string> nomi_;
    std::string cartella_;
};

// What a "Salva con nome" made on disk for the new project, so that a step
// that fails later takes it away again: the outermost folder it created
// (everything below it is the save's own), the sub-folders it added to a
// folder that existed, and the files it put where there was none (the
// status file, the copies of the open project). Nothing that was there
// before is ever listed: "there" is judged without following links, so a
// file, a dangling link or a folder under one of these names is the user's.
struct CreazioniSalvaConNome {
    std::string cartella;
    std::vector<std::string> sottoCartelle;
    std::vector<std::string> file;
};
// Removes what `c` lists: the files, then the folders with their contents.
// Failures are ignored (what cannot go stays, as it would anyway).
void RimuoviCreazioni(const CreazioniSalvaConNome& c);

// The folder side of "Salva con nome" once the name is chosen: a name
// without extension takes ".zrq"; an existing folder is taken after the
// question "La cartella selezionata già esiste. Sovrascrivere i lavori
// contenuti ?" (No: 0); a new folder is created with its sub-folders ("Non
// riesco a creare la cartella " on failure: 0, and the missing parents made
// on the way are taken away again). Then the status file is
// written (a failure is reported: 0), and only then are the sub-folders of an
// existing folder emptied, unless it is the open project's own folder under
// any name, and with `copia` the open project's folder copied into the new
// one (failures reported).
// Only on success (1) do `sf` and `nome` take the new folder and name; on 0
// both are as they were, and the caller can write the data file with `sf`.
// A failure here takes away what this call had created; on success
// `creati`, when given, lists it, for a caller that then fails to write the
// data file (RimuoviCreazioni).
int PreparaSalvaConNome(StatusFile& sf, std::string& nome, int copia, CreazioniSalvaConNome* creati = nullptr);

// The process-wide status file of the open project.
StatusFile& StatusFileProgetto();

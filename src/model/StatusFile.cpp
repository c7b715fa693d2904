#include "model/StatusFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/BinaryIO.h"
#include "core/CausaErrore.h"
#include "core/Cp1252.h"
#include "core/Sinks.h"

namespace fs = std::filesystem;

namespace {

fs::path Percorso(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Testo(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

// Position of the last separator of a path, npos when there is none.
size_t UltimoSeparatore(const std::string& s) { return s.find_last_of("/\\"); }

// Splits a name into folder part (with its separator), base name and extension.
void Dividi(const std::string& nome, std::string& cartella, std::string& base, std::string& estensione) {
    const size_t sep = UltimoSeparatore(nome);
    cartella = (sep == std::string::npos) ? std::string() : nome.substr(0, sep + 1);
    const std::string resto = (sep == std::string::npos) ? nome : nome.substr(sep + 1);
    const size_t punto = resto.find_last_of('.');
    if (punto == std::string::npos || punto == 0) {
        base = resto;
        estensione.clear();
    } else {
        base = resto.substr(0, punto);
        estensione = resto.substr(punto);
    }
}

// The regular files of a folder (none when it cannot be listed).
std::vector<fs::path> FileDi(const fs::path& cartella) {
    std::vector<fs::path> v;
    std::error_code ec;
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        std::error_code ec2;
        if (it->is_regular_file(ec2)) v.push_back(it->path());
    }
    return v;
}

// True only when nothing at all stands at the path, looked at without
// following links: a regular file, a folder, a link (dangling or not) or
// anything else there is the user's. A name too long to exist is missing
// too; a path that cannot be looked at (no permission) is not.
bool Mancante(const fs::path& p) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (st.type() == fs::file_type::not_found) return true;
    return ec == std::errc::filename_too_long;
}

// The folders, from `cartella` up, that do not exist at all: the ones that
// making `cartella` creates, innermost first.
std::vector<fs::path> CartelleMancanti(const fs::path& cartella) {
    std::vector<fs::path> v;
    for (fs::path q = cartella; !q.empty() && Mancante(q); q = q.parent_path()) {
        v.push_back(q);
        if (q == q.parent_path()) break;
    }
    return v;
}

// Takes away the folders of `mancanti` (innermost first) that a failed
// creation left: only empty folders, each one that is a folder now.
void RimuoviCartelleVuote(const std::vector<fs::path>& mancanti) {
    for (const fs::path& q : mancanti) {
        std::error_code ec;
        if (fs::symlink_status(q, ec).type() != fs::file_type::directory) continue;
        fs::remove(q, ec);  // fails, and keeps it, when it is not empty
    }
}

} // namespace

StatusFile::StatusFile()
    : nomi_{"_undofile", "_modelli", "_analysis", "_dynamics", "_relazione", "_immagini", "_steeld", "_backup"} {}

void StatusFile::SetPath(const std::string& fileName) {
    std::string cartella, base, estensione;
    Dividi(fileName, cartella, base, estensione);
    cartella_ = cartella + base;
}

bool StatusFile::Write(const std::string& fileName, std::string* error) const {
    // The stored bytes are the first n bytes of the name given, n being the
    // length of the project folder (the name without its extension).
    const std::string nome = Utf8ToCp1252(fileName);
    const std::string cartella = Utf8ToCp1252(cartella_);
    const size_t n = std::min(cartella.size(), nome.size());
    BinaryWriter w;
    w.WriteInt32(static_cast<int32_t>(n));
    w.WriteBytes(nome.data(), n);
    w.WriteInt32(status);
    return WriteFileAtomic(fileName, w.Bytes(), error);
}

int StatusFile::Read(const std::string& fileName) {
    std::vector<uint8_t> dati;
    if (!ReadWholeFile(fileName, dati)) return 0;
    SetPath(fileName);
    status = 0;
    BinaryReader r(dati);
    try {
        const int32_t n = r.ReadInt32();
        // The length is bounded by the bytes left; a longer one means the file
        // is not a status file and has no status value.
        if (n >= 0 && static_cast<size_t>(n) + 4 <= r.Remaining()) {
            r.Skip(static_cast<size_t>(n));
            status = r.ReadInt32();
        }
    } catch (const ReadError&) {
        status = 0;
    }
    return 1;
}

std::string StatusFile::GetNomeProgetto() const {
    const size_t sep = UltimoSeparatore(cartella_);
    std::string nome = (sep == std::string::npos) ? cartella_ : cartella_.substr(sep + 1);
    if (nome.size() > 100) {
        size_t n = 100;
        while (n > 0 && (static_cast<unsigned char>(nome[n]) & 0xC0) == 0x80) --n;  // whole characters only
        nome.resize(n);
    }
    return nome;
}

std::string StatusFile::GetSubDirName(int i) const {
    return (i >= 0 && i < NumSubDir) ? nomi_[static_cast<size_t>(i)] : std::string();
}

std::string StatusFile::GetPath(int i) const {
    if (i < 0 || i >= NumSubDir) return cartella_ + "/";
    return cartella_ + "/" + nomi_[static_cast<size_t>(i)] + "/";
}

void StatusFile::CreateSubDir(int i) const {
    std::error_code ec;
    if (i == -1) {
        for (int j = 0; j < NumSubDir; ++j) fs::create_directories(Percorso(GetPath(j)), ec);
    } else if (i >= 0 && i < NumSubDir) {
        fs::create_directories(Percorso(GetPath(i)), ec);
    }
}

int StatusFile::SubDirExists(int i) const {
    if (i < 0 || i >= NumSubDir) return 0;
    std::error_code ec;
    return fs::is_directory(Percorso(GetPath(i)), ec) ? 1 : 0;
}

int StatusFile::CheckSubDirs(int create) const {
    int tutte = 1;
    for (int i = 0; i < NumSubDir; ++i) {
        if (SubDirExists(i)) continue;
        tutte = 0;
        if (create) CreateSubDir(i);
    }
    return tutte;
}

void StatusFile::DeleteSubDirFiles(int i) const {
    if (i < 0 || i >= NumSubDir) return;
    for (const fs::path& f : FileDi(Percorso(GetPath(i)))) {
        std::error_code ec;
        fs::remove(f, ec);
    }
}

int StatusFile::DeleteAllFiles() const {
    for (int i = 0; i < NumSubDir; ++i) DeleteSubDirFiles(i);
    return 1;
}

std::string StatusFile::AddToFileName(const std::string& fileName, const std::string& text, int after) {
    std::string cartella, base, estensione;
    Dividi(fileName, cartella, base, estensione);
    return cartella + (after ? base + text : text + base) + estensione;
}

bool StatusFile::StessoPercorso(const std::string& a, const std::string& b) {
    std::error_code ec;
    const bool uguali = fs::equivalent(Percorso(a), Percorso(b), ec);
    if (!ec) return uguali;
    // One of them does not exist: compare the canonical forms of what does.
    const fs::path ca = fs::weakly_canonical(Percorso(a), ec);
    if (ec) return false;
    const fs::path cb = fs::weakly_canonical(Percorso(b), ec);
    if (ec) return false;
    return ca == cb;
}

bool StatusFile::CopyFolderFiles(const std::string& from, const std::string& to, std::string* error,
                                 std::vector<std::string>* nuovi) {
    if (StessoPercorso(from, to)) return true;  // nothing to copy onto itself
    bool ok = true;
    for (const fs::path& f : FileDi(Percorso(from))) {
        std::error_code ec;
        const fs::path destinazione = Percorso(to) / f.filename();
        const bool cera = fs::exists(fs::symlink_status(destinazione, ec));
        fs::copy_file(f, destinazione, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            if (ok && error) *error = "Impossibile copiare il file " + Testo(f) + ": " + CausaErrore(ec);
            ok = false;
        } else if (!cera && nuovi) {
            nuovi->push_back(Testo(destinazione));
        }
    }
    return ok;
}

bool StatusFile::CopySubDirs(const std::string& from, const std::string& to, std::string* error,
                             std::vector<std::string>* nuovi) const {
    bool ok = true;
    for (const std::string& s : nomi_) {
        std::string e;
        if (!CopyFolderFiles(from + "/" + s, to + "/" + s, &e, nuovi)) {
            if (ok && error) *error = e;
            ok = false;
        }
    }
    return ok;
}

bool StatusFile::CopyProject(const std::string& from, const std::string& to, std::string* error,
                             std::vector<std::string>* nuovi) const {
    std::string e1, e2;
    const bool a = CopyFolderFiles(from, to, &e1, nuovi);
    const bool b = CopySubDirs(from, to, &e2, nuovi);
    if (error) *error = !a ? e1 : e2;
    return a && b;
}

StatusFile& StatusFileProgetto() {
    static StatusFile sf;
    return sf;
}

void RimuoviCreazioni(const CreazioniSalvaConNome& c) {
    std::error_code ec;
    for (const std::string& f : c.file) fs::remove(Percorso(f), ec);
    for (const std::string& d : c.sottoCartelle) fs::remove_all(Percorso(d), ec);
    if (!c.cartella.empty()) fs::remove_all(Percorso(c.cartella), ec);
}

int PreparaSalvaConNome(StatusFile& sf, std::string& nome, int copia, CreazioniSalvaConNome* creati) {
    // Everything is done on a copy: the open project's folder changes only
    // when every step has succeeded, so a failure at any step leaves "Salva"
    // writing where it wrote before.
    std::string cartella, base, estensione;
    Dividi(nome, cartella, base, estensione);
    std::string scelto = nome;
    if (estensione.empty()) scelto += ".zrq";
    const std::string nuova = cartella + base;
    const std::string vecchia = sf.Cartella();
    const bool stessa = !vecchia.empty() && StatusFile::StessoPercorso(vecchia, nuova);

    StatusFile dest = sf;
    dest.SetPath(scelto);
    CreazioniSalvaConNome fatto;
    std::error_code ec;
    const bool esistente = fs::is_directory(Percorso(nuova), ec);
    if (esistente) {
        if (MessageBoxAppNo("La cartella selezionata già esiste. Sovrascrivere i lavori contenuti ?", MB_YESNO) != IDYES)
            return 0;
    } else {
        // The outermost folder that is missing is the one this save makes
        // (the chosen folder, or a parent of it that did not exist either).
        const std::vector<fs::path> mancanti = CartelleMancanti(Percorso(nuova));
        fs::create_directories(Percorso(nuova), ec);
        if (ec || mancanti.empty() || !fs::is_directory(Percorso(nuova), ec)) {
            // The parents made on the way go again.
            RimuoviCartelleVuote(mancanti);
            MessageBoxAppOk("Non riesco a creare la cartella " + nuova);
            return 0;
        }
        fatto.cartella = Testo(mancanti.back());
        dest.CreateSubDir(-1);
    }

    // The status file before anything of an existing folder is touched: a
    // name that cannot be written costs the works in that folder nothing,
    // and a folder made for it goes again.
    const bool esisteva = fs::exists(fs::symlink_status(Percorso(scelto), ec));
    std::string errore;
    if (!dest.Write(scelto, &errore)) {
        RimuoviCreazioni(fatto);
        MessageBoxApp("Errore nel salvataggio del file " + scelto + "\n" + errore, MB_OK | MB_ICONERROR);
        return 0;
    }
    if (!esisteva) fatto.file.push_back(scelto);
    if (esistente) {
        // The project's own folder keeps its files: they are this project's.
        if (!stessa) dest.DeleteAllFiles();
        // A sub-folder is this save's own only where nothing at all stood
        // under its name: a file, a link or a folder of the user's that is
        // there stays whatever becomes of the save.
        std::vector<std::string> mancanti;
        for (int i = 0; i < StatusFile::NumSubDir; ++i) {
            std::string d = dest.GetPath(i);
            d.pop_back();  // without its separator
            if (Mancante(Percorso(d))) mancanti.push_back(d);
        }
        dest.CheckSubDirs(1);
        for (const std::string& d : mancanti)
            if (fs::symlink_status(Percorso(d), ec).type() == fs::file_type::directory)
                fatto.sottoCartelle.push_back(d);
    }

    if (copia && !vecchia.empty() && !stessa) {
        std::string mancante;
        // In a folder made here the copies go with it; in one that existed,
        // only those that found no file of their name.
        std::vector<std::string>* nuovi = esistente ? &fatto.file : nullptr;
        if (!dest.CopyProject(vecchia, nuova, &mancante, nuovi))
            MessageBoxApp("Non tutti i file del progetto sono stati copiati.\n" + mancante, MB_OK | MB_ICONWARNING);
    }

    sf = dest;
    nome = scelto;
    if (creati) *creati = fatto;
    return 1;
}

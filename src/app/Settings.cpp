/*
 * Keeps the program's settings and recent-files list in global variables and moves them to and
 * from two files in the settings folder. ImmagineImpostazioni turns the settings into bytes, and
 * ApplicaImpostazioni reads them back in the same order, so the two must change together.
 * UltimaImmagine holds the bytes last read or written, and SalvaImpostazioniSeCambiate compares a
 * fresh image with it to skip needless writes. The recent list is loaded by LeggiFileRecenti,
 * changed by AggiornaFileRecenti and written by SalvaFileRecenti.
 */
#include "app/Settings.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>

#include "core/BinaryIO.h"
#include "core/Sinks.h"
#include "core/Units.h"
#include "model/DataFile.h"
#include "model/StatusFile.h"

std::string TitoloProgramma = TitoloProgrammaTesto;
std::string FileLavoro;
GRADIENTE Gradiente;
int32_t ColoreFinestra = ColoreFinestraDefault;
int32_t ApriGrafica = 1;
int32_t EstensioneDisattivata = 0;
ElencoFileRecenti ListaFileRecenti;

namespace {
// Function-local statics are built on first call, so they are ready even when used during another
// global's initialisation; an empty folder means none was set.
QString& CartellaFissata() {
    static QString c;
    return c;
}
std::vector<uint8_t>& UltimaImmagine() {
    static std::vector<uint8_t> v;
    return v;
}
bool Esiste(const std::string& path) {
    std::error_code ec;
    // The bytes are taken as UTF-8 through u8string, and the error_code overload makes an
    // unreadable path count as missing instead of throwing.
    return std::filesystem::exists(std::filesystem::path(std::u8string(path.begin(), path.end())), ec);
}
}  // namespace

void ImpostaColoriDefault() {
    Gradiente = GRADIENTE{};
    ColoreFinestra = ColoreFinestraDefault;
}

QString CartellaImpostazioni() {
    if (!CartellaFissata().isEmpty()) return CartellaFissata();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void SetCartellaImpostazioni(const QString& cartella) { CartellaFissata() = cartella; }

std::string PercorsoImpostazioni() { return (CartellaImpostazioni() + "/" + NomeFileImpostazioni).toStdString(); }
std::string PercorsoFileRecenti() { return (CartellaImpostazioni() + "/" + NomeFileRecenti).toStdString(); }

std::vector<uint8_t> ImmagineImpostazioni() {
    BinaryWriter w;
    w.WriteInt32(Gradiente.coloreInizio);
    w.WriteInt32(Gradiente.coloreFine);
    w.WriteInt32(Gradiente.direzione);
    w.WriteInt32(Gradiente.bande);
    w.WriteInt32(Gradiente.toolbar);
    w.WriteInt32(ColoreFinestra);
    WriteDisplayUnits(w, DisplayUnitIndex);
    w.WriteInt32(EstensioneDisattivata);
    return w.Take();
}

void ApplicaImpostazioni(const std::vector<uint8_t>& dati) {
    BinaryReader r(dati);
    // A field is read only when four whole bytes remain, so a short file leaves the later fields
    // at their current values; a 24-byte file sets the gradient and the window colour and keeps
    // the units and the extension flag.
    auto int32 = [&r](int32_t& v) {
        if (r.Remaining() >= 4) v = r.ReadInt32();
    };
    int32(Gradiente.coloreInizio);
    int32(Gradiente.coloreFine);
    int32(Gradiente.direzione);
    int32(Gradiente.bande);
    int32(Gradiente.toolbar);
    // A stored 0 becomes 1 and 250 becomes MaxBande, 100.
    Gradiente.bande = std::clamp(Gradiente.bande, 1, GRADIENTE::MaxBande);
    int32(ColoreFinestra);
    DisplayUnitArray unita = DisplayUnitIndex;
    for (int32_t& u : unita) int32(u);
    DisplayUnitIndex = ValidaUnita(unita);
    int32(EstensioneDisattivata);
}

bool LeggiImpostazioni() {
    std::vector<uint8_t> dati;
    if (!ReadWholeFile(PercorsoImpostazioni(), dati)) return false;
    // UltimaImmagine keeps the bytes as read, not re-serialised, so if the file was short or
    // clamping changed a field, the next SalvaImpostazioniSeCambiate sees a difference and
    // rewrites the file.
    if (dati.size() > DimensioneImpostazioni) dati.resize(DimensioneImpostazioni);
    ApplicaImpostazioni(dati);
    UltimaImmagine() = dati;
    return true;
}

bool SalvaImpostazioni() {
    const std::vector<uint8_t> dati = ImmagineImpostazioni();
    QDir().mkpath(CartellaImpostazioni());
    std::string errore;
    if (!WriteFileAtomic(PercorsoImpostazioni(), dati, &errore)) {
        MessageBoxApp("Impossibile salvare le impostazioni in " + PercorsoImpostazioni() + "\n" + errore,
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    // Only a successful write updates the last image, so after a failure the next
    // SalvaImpostazioniSeCambiate tries again.
    UltimaImmagine() = dati;
    return true;
}

void SalvaImpostazioniSeCambiate() {
    if (ImmagineImpostazioni() != UltimaImmagine()) SalvaImpostazioni();
}

void LeggiFileRecenti() {
    std::vector<uint8_t> dati;
    if (!ReadWholeFile(PercorsoFileRecenti(), dati)) return;
    // Marked present only once the file was read; without a file SalvaFileRecenti writes nothing
    // until AggiornaFileRecenti adds an entry.
    ListaFileRecenti.presente = true;
    ListaFileRecenti.voci.clear();
    std::vector<std::string> mancanti;
    std::string riga;
    auto aggiungi = [&] {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        // Empty lines are skipped, and once 16 entries are kept the remaining lines are dropped
        // without an existence check or a mention in the message.
        if (!riga.empty() && static_cast<int>(ListaFileRecenti.voci.size()) < MaxFileRecenti) {
            if (Esiste(riga))
                ListaFileRecenti.voci.push_back(riga);
            else
                mancanti.push_back(riga);
        }
        riga.clear();
    };
    for (uint8_t b : dati) {
        if (b == '\n')
            aggiungi();
        else
            riga.push_back(static_cast<char>(b));
    }
    // Takes a last line that has no newline after it; after a final newline riga is empty and
    // nothing is added.
    aggiungi();
    if (!mancanti.empty()) {
        std::string testo = "I seguenti lavori recenti non esistono più e sono stati tolti dall'elenco:";
        for (const std::string& m : mancanti) testo += "\n" + m;
        MessageBoxAppOk(testo);
        // Rewrites the file so the dropped entries are not reported again at the next start.
        SalvaFileRecenti();
    }
}

bool SalvaFileRecenti() {
    if (!ListaFileRecenti.presente) return true;
    std::string testo;
    for (const std::string& v : ListaFileRecenti.voci) testo += v + "\n";
    QDir().mkpath(CartellaImpostazioni());
    std::string errore;
    if (!WriteFileAtomic(PercorsoFileRecenti(), testo, &errore)) {
        MessageBoxApp("Impossibile salvare l'elenco dei lavori recenti in " + PercorsoFileRecenti() + "\n" + errore,
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

void AggiornaFileRecenti(const std::string& path) {
    ListaFileRecenti.presente = true;
    auto& v = ListaFileRecenti.voci;
    // Removes every earlier copy, by exact text or by StatusFile::StessoPercorso, before putting
    // the path first; with 16 entries and a new path the insert makes 17 and the loop drops the
    // oldest.
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&path](const std::string& e) { return e == path || StatusFile::StessoPercorso(e, path); }),
            v.end());
    v.insert(v.begin(), path);
    while (static_cast<int>(v.size()) > MaxFileRecenti) v.pop_back();
    SalvaFileRecenti();
}

std::string UltimoFileRecente() {
    return ListaFileRecenti.voci.empty() ? std::string() : ListaFileRecenti.voci.front();
}

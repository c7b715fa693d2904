/*
 * Builds the table of message templates once, turns stored error entries into display text and a
 * colour, and keeps the process-wide error list along with its binary save and load. Formatting
 * looks up the template by code and fills it with the supplied arguments using a small %d/%i/%%
 * interpreter. Kinds 2 and 3 are coloured red, and the text is cut at a UTF-8 boundary. The free
 * AddErrore, RemoveErrore, ClearErrori and NumErrori functions all work on the single list
 * returned by ErroriAnalisi. Saving writes only the records, so loading needs the count from the
 * caller.
 */
#include "model/ErrorList.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

std::array<std::string, NumMessaggiErrore> CreaMessaggi() {
    std::array<std::string, NumMessaggiErrore> m{};
    // Maps a code to its slot by offset from 1100, so 1158 lands in slot 58. Codes never set stay
    // as empty strings.
    auto set = [&m](int code, const char* text) { m[static_cast<size_t>(code - ERR_PRIMO_CODICE)] = text; };
    set(1100, " ");
    set(1101, "Portanza verticale di progetto superata per la fondazione %d - combinazione %d");
    set(1102, "Verifica a scorrimento non soddisfatta per la fondazione %d - combinazione %d");
    set(1103, "Cedimento non valutabile per la fondazione %d - combinazione %d");
    set(1141, "Verifica a scorrimento non soddisfatta nella combinazione %d ");
    set(1142, "Verifica a ribaltamento non soddisfatta per la sezione %d ");
    set(1143, "Tensione di compressione superiore a quella ammissibile nella sezione %d");
    set(1144, "Tensione tangenziale superiore a quella ammissibile nella sezione %d");
    set(1145, "Tensione di compressione eccessiva per la sezione %d");
    set(1156, "Portanza ammissibile superata per il palo %d - combinazione %d");
    set(1157, "Portanza trasversale insufficiente per il palo ");
    set(1158, "Sezione insufficiente per il palo ");
    set(1159, "Sezione insufficiente a taglio per il palo");
    set(1179, "In presenza di pali è necessario definire la stratigrafia");
    set(1180, "In presenza di pali è necessario definire il coefficiente di spinta");
    set(1181, "In presenza di pali è necessario definire la costante di Winkler");
    set(1182, "Impossibile determinare la profondità critica Zc in presenza strati puramente coesivi");
    set(1183, "Errore nella costruzione delle molle");
    set(1184, "Superata capacità resistente palo (formazione cerniera plastica)");
    set(1185, "Verifica tensione normale media NTC2018 non soddisfatta");
    set(1186, "Portanza trasversale ammissibile superata per il palo %d - combinazione %d");
    set(1189, "Verifica Mrd in campo elastico non soddisfatta (NTC2018 7.2.5)");
    set(1190, "Non è possibile determinare Zc. Controllare le impostazioni ed i parametri del terreno");
    set(1194, "VRcd non valutabile: sigmacp>fcd");
    return m;
}

const std::array<std::string, NumMessaggiErrore>& Messaggi() {
    // Function-local static: the table is built on first use and shared by every later call.
    static const std::array<std::string, NumMessaggiErrore> m = CreaMessaggi();
    return m;
}

// Cuts s to at most n bytes without splitting a UTF-8 sequence.
void Taglia(std::string& s, size_t n) {
    if (s.size() <= n) return;
    // Steps back while byte k is a UTF-8 continuation byte (10xxxxxx). For n = 511, if a two-byte
    // character starts at 510, s[511] is a continuation byte, so k becomes 510 and the whole
    // character is dropped.
    size_t k = n;
    while (k > 0 && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80) --k;
    s.resize(k);
}

std::string Sostituisci(std::string_view modello, const std::vector<int32_t>& args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < modello.size(); ++i) {
        char c = modello[i];
        // A '%' in the last position has no following character, so it falls through and is copied
        // as is. A '%' followed by any other character is also copied, and that next character is
        // then handled on its own.
        if (c == '%' && i + 1 < modello.size()) {
            char d = modello[i + 1];
            if (d == 'd' || d == 'i') {
                // The argument index advances even when no argument is left, so an extra %d
                // produces nothing instead of reusing an earlier value.
                if (next < args.size()) out += std::to_string(args[next]);
                ++next;
                ++i;
                continue;
            }
            if (d == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

// Field order must match WriteFile exactly: seven 4-byte values, which is the 28 bytes of
// FileSize.
void ERRORE_ANALISI::ReadFile(BinaryReader& r) {
    codice = r.ReadInt32();
    tipo = r.ReadInt32();
    oggetto = r.ReadUInt32();
    arg1 = r.ReadInt32();
    arg2 = r.ReadInt32();
    arg3 = r.ReadInt32();
    arg4 = r.ReadInt32();
}

void ERRORE_ANALISI::WriteFile(BinaryWriter& w) const {
    w.WriteInt32(codice);
    w.WriteInt32(tipo);
    w.WriteUInt32(oggetto);
    w.WriteInt32(arg1);
    w.WriteInt32(arg2);
    w.WriteInt32(arg3);
    w.WriteInt32(arg4);
}

const std::string& MessaggioErrore(int32_t codice) {
    static const std::string vuoto;
    // Returns a reference to a static empty string rather than a temporary, so callers may keep
    // the reference.
    if (codice < ERR_PRIMO_CODICE || codice > ERR_ULTIMO_CODICE) return vuoto;
    return Messaggi()[static_cast<size_t>(codice - ERR_PRIMO_CODICE)];
}

std::string FormatErrore(const ERRORE_ANALISI& e, int32_t& colore) {
    colore = COLORE_ERRORE_NERO;
    // An unknown code returns before the kind check, so its colour stays black.
    if (e.codice < ERR_PRIMO_CODICE || e.codice > ERR_ULTIMO_CODICE) return "Errore sconosciuto";
    const std::string& modello = MessaggioErrore(e.codice);
    std::string testo;
    // Arguments are trimmed only from the end. For arg1 = 3, arg2 = -1 (none), arg3 = 5, the three
    // values {3, -1, 5} are passed, and a two-%d template reads "fondazione 3 - combinazione -1".
    if (e.arg4 != NESSUN_ARGOMENTO)
        testo = Sostituisci(modello, {e.arg1, e.arg2, e.arg3, e.arg4});
    else if (e.arg3 != NESSUN_ARGOMENTO)
        testo = Sostituisci(modello, {e.arg1, e.arg2, e.arg3});
    else if (e.arg2 != NESSUN_ARGOMENTO)
        testo = Sostituisci(modello, {e.arg1, e.arg2});
    else if (e.arg1 != NESSUN_ARGOMENTO)
        testo = Sostituisci(modello, {e.arg1});
    else
        testo = modello;
    if (e.tipo == 2 || e.tipo == 3) colore = COLORE_ERRORE_ROSSO;
    // Leaves room for the terminator counted in MaxTestoErrore, so at most 511 bytes remain.
    Taglia(testo, MaxTestoErrore - 1);
    return testo;
}

void ElencoErrori::AddErrore(int32_t codice, int32_t tipo, uint32_t oggetto, int32_t a1, int32_t a2,
                             int32_t a3, int32_t a4) {
    const ERRORE_ANALISI e{codice, tipo, oggetto, a1, a2, a3, a4};
    // Linear search over all seven fields, oggetto included. An entry differing only in one
    // argument is added as a new one. Adding never notifies the observer.
    for (const ERRORE_ANALISI& v : voci_)
        if (v == e) return;
    voci_.Add(e);
}

void ElencoErrori::RemoveErrore(int32_t codice, int32_t tipo, uint32_t oggetto, int32_t a1, int32_t a2,
                                int32_t a3, int32_t a4) {
    // Returning here skips the observer, so an empty list is not reported again.
    if (voci_.IsEmpty()) return;
    const ERRORE_ANALISI e{codice, tipo, oggetto, a1, a2, a3, a4};
    // Walks backwards so that deleting index i does not shift the entries still to be visited.
    for (int i = voci_.Count() - 1; i >= 0; --i)
        if (voci_[i] == e) voci_.Delete(i);
    if (osservatore) osservatore(voci_.Count());
}

std::string ElencoErrori::FormatErrore(int i, int32_t& colore) const {
    colore = COLORE_ERRORE_NERO;
    const ERRORE_ANALISI* e = voci_.Get(i);
    if (!e) return std::string();
    // The :: prefix selects the free formatter instead of this member.
    return ::FormatErrore(*e, colore);
}

void ElencoErrori::WriteFile(BinaryWriter& w) const {
    for (const ERRORE_ANALISI& e : voci_) e.WriteFile(w);
}

void ElencoErrori::ReadFile(BinaryReader& r, int32_t n) {
    // The count is checked against the bytes left before anything is allocated, so a corrupt count
    // cannot request a huge list.
    if (n < 0 || static_cast<size_t>(n) > r.Remaining() / ERRORE_ANALISI::FileSize)
        throw ReadError("numero di errori non valido");
    Lista<ERRORE_ANALISI> letti(n);
    for (ERRORE_ANALISI& e : letti) e.ReadFile(r);
    // Records are read into a separate list and swapped in only at the end, so a read that fails
    // partway leaves the current list untouched.
    voci_ = std::move(letti);
}

ElencoErrori& ErroriAnalisi() {
    static ElencoErrori elenco;
    return elenco;
}

void AddErrore(int32_t codice, int32_t tipo, uint32_t oggetto, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    ErroriAnalisi().AddErrore(codice, tipo, oggetto, a1, a2, a3, a4);
}

void RemoveErrore(int32_t codice, int32_t tipo, uint32_t oggetto, int32_t a1, int32_t a2, int32_t a3,
                  int32_t a4) {
    ErroriAnalisi().RemoveErrore(codice, tipo, oggetto, a1, a2, a3, a4);
}

void ClearErrori() { ErroriAnalisi().ClearErrori(); }

int NumErrori() { return ErroriAnalisi().Count(); }

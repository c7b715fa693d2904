/*
 * Reads the text files of the SPT and CPT tests into row lists. The whole file is loaded into a
 * string, and Parole hands out its blank-separated words in order. Each reader first turns one or
 * two unit words into scale factors, then takes the remaining words two at a time. Each pair is
 * parsed with std::from_chars, scaled, checked against its column's range through FuoriLimiti and
 * appended. SPT rows are also checked for growing depth with QuotaCrescente. The target list is
 * emptied first, so any refusal leaves it empty or holding only the rows accepted before a depth
 * error.
 */
#include "dialogs/InSituImport.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/BinaryIO.h"
#include "model/RangedFields.h"
#include "model/TextImport.h"

namespace {
// The words of a text, split at blanks, tabs and line ends.
class Parole {
public:
    explicit Parole(std::string_view text) : text_(text) {}
    // Skips blanks from the saved position, then returns the next run of non-blank characters as a
    // view into the text. It returns false once only blanks remain, and every later call stays
    // false because pos_ stays at the end. The view points into the text the Parole was built on,
    // so that string must outlive the words.
    bool Prossima(std::string_view& word) {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
        if (pos_ >= text_.size()) return false;
        size_t start = pos_;
        while (pos_ < text_.size() && !IsBlank(text_[pos_])) ++pos_;
        word = text_.substr(start, pos_ - start);
        return true;
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
    std::string_view text_;
    size_t pos_ = 0;
};

// std::from_chars takes no leading '+', so a single one is dropped: "+12" becomes "12". A lone "+"
// and "+-3" are kept as they are, so they still fail to parse instead of becoming empty or
// negative.
std::string_view SenzaPiu(std::string_view w) {
    if (w.size() > 1 && w[0] == '+' && w[1] != '-') w.remove_prefix(1);
    return w;
}

// A whole word that is a finite real number (decimal point, any locale).
bool Reale(std::string_view w, double& v) {
    w = SenzaPiu(w);
    const char* end = w.data() + w.size();
    // The general format takes both fixed and exponent forms, e.g. "1.5e2" gives 150. "1,5" stops
    // at the comma, so r.ptr != end rejects it. Too-large magnitudes give result_out_of_range, and
    // "inf" or "nan" parse but fail isfinite.
    auto r = std::from_chars(w.data(), end, v, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(v);
}

bool Intero(std::string_view w, int32_t& v) {
    w = SenzaPiu(w);
    const char* end = w.data() + w.size();
    // A value beyond int32_t gives result_out_of_range, and "12.5" stops at the point, so both are
    // refused as a blow count.
    auto r = std::from_chars(w.data(), end, v);
    return r.ec == std::errc() && r.ptr == end;
}

bool LeggiTesto(const std::string& path, std::string& text) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    // The bytes are copied as they are, with no change of encoding; only ASCII blanks split words.
    text.assign(bytes.begin(), bytes.end());
    return true;
}

// Whether the depth of row i lies strictly between those of its neighbours.
template <class Prova>
bool QuotaCrescente(const Lista<Prova>& righe, int i) {
    // The comparisons are written negated so a NaN depth also fails. With depths 1, 2, 2, row 2
    // fails (2 is not above 2) and row 1 fails too (2 is not below 2).
    const int n = righe.Count();
    if (i < 0 || i >= n) return false;
    if (n == 1) return true;
    if (i > 0 && !(righe[i].quota > righe[i - 1].quota)) return false;
    if (i < n - 1 && !(righe[i].quota < righe[i + 1].quota)) return false;
    return true;
}

// The outcome of a file with a number outside the range of its column.
bool FuoriLimiti(LetturaProva& esito, const char* prova, int riga, const CampoLimitato& campo, double valore) {
    // Returns false for a value in range, so the caller's || goes on to the next column check.
    if (campo.limiti.Contiene(valore)) return false;
    esito.esito = EsitoLetturaProva::FuoriLimiti;
    // The row in the message counts from 1: the third pair, index 2, is reported as "riga 3".
    esito.messaggio = MessaggioFuoriLimiti(std::string(prova) + ", riga " + std::to_string(riga + 1), campo, valore,
                                           campo.limiti, DisplayUnitIndex);
    // Zero rows because both callers empty the list on this outcome.
    esito.righe = 0;
    return true;
}

// The outcome of a file whose unit of measure is not known.
LetturaProva EsitoUnitaSconosciuta(std::string_view parola) {
    LetturaProva esito;
    esito.esito = EsitoLetturaProva::UnitaSconosciuta;
    esito.parola = std::string(parola);
    return esito;
}
} // namespace

bool ControllaQuotaSPT(const Lista<PROVASPT>& spt, int i) { return QuotaCrescente(spt, i); }

bool ControllaQuotaCPT(const Lista<PROVACPT>& cpt, int i) { return QuotaCrescente(cpt, i); }

// Depth is scaled by the length unit, while the blow count is taken as it is. A file holding only
// blanks returns the default outcome, NessunaRiga with no row.
LetturaProva LeggiFileSPT(const std::string& path, Lista<PROVASPT>& righe) {
    LetturaProva esito;
    righe.Clear();
    std::string text;
    if (!LeggiTesto(path, text)) {
        esito.esito = EsitoLetturaProva::FileNonApribile;
        return esito;
    }
    Parole parole(text);
    std::string_view unita;
    if (!parole.Prossima(unita)) return esito;  // empty file: no row
    const double fl = FattoreUnitaLunghezza(unita);
    // A zero factor marks a unit word not in the tables; no row has been read, so the list stays
    // empty.
    if (fl == 0) return EsitoUnitaSconosciuta(unita);
    std::string_view a, b;
    // A trailing odd word is ignored, because the loop needs both words of a pair.
    while (parole.Prossima(a) && parole.Prossima(b)) {
        PROVASPT r;
        int32_t n = 0;
        // The first pair that does not parse ends the reading without error; the rows before it
        // stay and count as read.
        if (!Reale(a, r.quota) || !Intero(b, n)) break;
        r.quota *= fl;
        if (!std::isfinite(r.quota)) break;  // a number the unit takes past the doubles' range
        r.nspt = n;
        const int riga = righe.Count();
        // The range checks see the depth after scaling, so the limits apply in the table's units
        // whatever unit the file used.
        if (FuoriLimiti(esito, "Prova S.P.T.", riga, limiti_prove::QuotaSpt, r.quota) ||
            FuoriLimiti(esito, "Prova S.P.T.", riga, limiti_prove::Nspt, r.nspt)) {
            righe.Clear();
            return esito;
        }
        // A zero result from Add ends the reading with the rows already held.
        if (righe.Add(r) == 0) break;
        // Only the new last row needs checking, since every earlier row passed when it was last.
        // With depths 1, 3, 2, the third row is removed and the two before it are kept.
        if (!ControllaQuotaSPT(righe, righe.Count() - 1)) {
            righe.Delete(righe.Count() - 1);
            esito.esito = EsitoLetturaProva::QuoteNonCrescenti;
            esito.righe = righe.Count();
            return esito;
        }
    }
    esito.righe = righe.Count();
    esito.esito = righe.IsEmpty() ? EsitoLetturaProva::NessunaRiga : EsitoLetturaProva::Letta;
    return esito;
}

// Two header words are needed, pressure unit first and then length unit; a file ending before
// either returns NessunaRiga. Unlike the SPT reader, depth order is not checked here.
LetturaProva LeggiFileCPT(const std::string& path, Lista<PROVACPT>& righe, bool pile) {
    LetturaProva esito;
    righe.Clear();
    std::string text;
    if (!LeggiTesto(path, text)) {
        esito.esito = EsitoLetturaProva::FileNonApribile;
        return esito;
    }
    Parole parole(text);
    std::string_view up, ul;
    if (!parole.Prossima(up)) return esito;
    const double fp = FattoreUnitaPressione(up);
    if (fp == 0) return EsitoUnitaSconosciuta(up);
    if (!parole.Prossima(ul)) return esito;
    const double fl = FattoreUnitaLunghezza(ul);
    if (fl == 0) return EsitoUnitaSconosciuta(ul);
    std::string_view a, b;
    while (parole.Prossima(a) && parole.Prossima(b)) {
        double z = 0, qc = 0;
        if (!Reale(a, z) || !Reale(b, qc)) break;
        PROVACPT r;
        (pile ? r.quota : r.spessore) = z * fl;
        r.qc = qc * fp;
        // A number the unit takes past the doubles' range ends the rows as a bad number does.
        if (!std::isfinite(z * fl) || !std::isfinite(r.qc)) break;
        const int riga = righe.Count();
        // The range of the first number follows the same choice of Z or DZ.
        if (FuoriLimiti(esito, "Prova C.P.T.", riga, pile ? limiti_prove::QuotaCpt : limiti_prove::SpessoreCpt,
                        z * fl) ||
            FuoriLimiti(esito, "Prova C.P.T.", riga, limiti_prove::Qc, r.qc)) {
            righe.Clear();
            return esito;
        }
        if (righe.Add(r) == 0) break;
    }
    esito.righe = righe.Count();
    esito.esito = righe.IsEmpty() ? EsitoLetturaProva::NessunaRiga : EsitoLetturaProva::Letta;
    return esito;
}

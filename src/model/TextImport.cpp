#include "model/TextImport.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <new>
#include <vector>

#include "core/BinaryIO.h"
#include "core/Sinks.h"
#include "model/CombinationFactors.h"
#include "model/CombinationGenerator.h"
#include "model/Project.h"
#include "model/RangedFields.h"

const char* const MsgImportIntestazione = "Errore nell'importazione dell'intestazione del file.";
const char* const MsgImportUnitaForze = "Errore nell'importazione delle unità di misura delle forze.";
const char* const MsgImportUnitaLunghezze = "Errore nell'importazione delle unità di misura delle lunghezze.";
const char* const MsgImportGeometria = "Errore nell'importazione dei dati della geometria.";
const char* const MsgImportTipoCombinazione = "Errore nell'importazione del tipo di combinazione.";
const char* const MsgImportCarichi = "Errore nell'importazione dei carichi.";
const char* const MsgImportNumeroFondazioni = "Numero fondazioni diverso dal numero di fondazioni lette.";
const char* const MsgImportEffettuata = "Importazione effettuata.";
const char* const MsgImportFileInesistente = "File inesistente";
const char* const MsgImportFuoriLimiti = "fuori dai limiti ammessi";

namespace {

std::string Maiuscolo(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

struct VoceFattore {
    const char* parola;
    double fattore;
};

template <size_t N>
double Fattore(const VoceFattore (&tabella)[N], std::string_view parola) {
    const std::string u = Maiuscolo(parola);
    for (const VoceFattore& v : tabella)
        if (u == v.parola) return v.fattore;
    return 0.0;
}

// The fields of a file, separated by blanks, tabs and line ends.
class Campi {
public:
    explicit Campi(std::string_view testo) {
        size_t i = 0;
        while (i < testo.size()) {
            while (i < testo.size() && std::isspace(static_cast<unsigned char>(testo[i]))) ++i;
            const size_t inizio = i;
            while (i < testo.size() && !std::isspace(static_cast<unsigned char>(testo[i]))) ++i;
            if (i > inizio) campi_.push_back(testo.substr(inizio, i - inizio));
        }
    }
    bool Fine() const { return pos_ >= campi_.size(); }
    int Letti() const { return letti_; }

    bool Parola(std::string& s) {
        if (Fine() || campi_[pos_].size() > MaxLunghezzaParola) return false;
        s = std::string(campi_[pos_++]);
        return true;
    }
    bool Intero(int& v) {
        if (Fine()) return false;
        std::string_view t = Segno(campi_[pos_]);
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (ec != std::errc() || end != t.data() + t.size()) return false;
        ++pos_;
        return true;
    }
    bool Reale(double& v) {
        if (Fine()) return false;
        std::string_view t = Segno(campi_[pos_]);
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
        if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return false;
        ++pos_;
        return true;
    }
    void Record() { ++letti_; }

private:
    // A leading '+' is accepted as formatted input does; '-' stays for from_chars.
    static std::string_view Segno(std::string_view t) {
        if (t.size() > 1 && t[0] == '+' && t[1] != '-' && t[1] != '+') t.remove_prefix(1);
        return t;
    }
    std::vector<std::string_view> campi_;
    size_t pos_ = 0;
    int letti_ = 0;
};

enum class Esito { Ok, Fine, Errore };

std::string NomeNumerato(const std::string& prefisso, int n) { return prefisso + " n° " + std::to_string(n); }

struct Intestazione {
    bool combinazioni = false;
    std::string prefisso;
    int nF = 0;
    int nC = 0;
    double forza = 0;
    double lunghezza = 0;
    std::string parolaForza;      // the unit words as the file writes them
    std::string parolaLunghezza;

    // A number of a field of the unit kind `unita`, as the file writes it:
    // the factor to internal units and the unit words (a force, a length, a
    // moment; the others are pure numbers).
    double Fattore(TipoUnita unita) const {
        switch (unita) {
        case FORZA1: return forza;
        case LUNG1: return lunghezza;
        case MOMENTO: return forza * lunghezza;
        default: return 1.0;
        }
    }
    std::string Parola(TipoUnita unita) const {
        switch (unita) {
        case FORZA1: return parolaForza;
        case LUNG1: return parolaLunghezza;
        case MOMENTO: return parolaForza + "*" + parolaLunghezza;
        default: return std::string();
        }
    }
};

// A number of a record as the file writes it, in its unit, and the field
// whose window's range it must keep (internal units).
struct ValoreLetto {
    const CampoLimitato& campo;
    double valore;     // in the file's unit
};

struct FondazioneLetta {
    int32_t forma = FORMA_RETTANGOLARE;
    double X = 0, Y = 0, B = 0, L = 0, D = 0;
};

struct CaricoLetto {
    int fondazione = 0;
    cCarico carico;
    bool conTipo = false;  // the first load after a type record
    int32_t tipo = -1;
    int32_t sisma = 0;
};

class Importazione {
public:
    explicit Importazione(std::string_view testo) : f_(testo) {}

    // Mode word, the counts (`conFondazioni`: nF and nC; else nC alone) and
    // the two unit words.
    bool LeggiIntestazione(bool conFondazioni) {
        std::string modo;
        if (!f_.Parola(modo)) return Errore(MsgImportIntestazione);
        t.combinazioni = Maiuscolo(modo) != "CONDIZIONI";
        t.prefisso = t.combinazioni ? "Combinazione" : "Condizione";
        f_.Record();
        if (conFondazioni && !f_.Intero(t.nF)) return Errore(MsgImportIntestazione);
        if (!f_.Intero(t.nC)) return Errore(MsgImportIntestazione);
        if (t.nF < 0 || t.nC < 0 || t.nF > MaxElementiImportati || t.nC > MaxElementiImportati)
            return Errore(MsgImportIntestazione);
        if (conFondazioni && t.combinazioni && t.nF == 0) return Errore(MsgImportIntestazione);
        // Each foundation gets one load per condition.
        if (conFondazioni && static_cast<int64_t>(t.nF) * t.nC > MaxCarichiImportati)
            return Errore(MsgImportIntestazione);
        f_.Record();
        std::string parola;
        if (!f_.Parola(parola) || (t.forza = FattoreUnitaForza(parola)) == 0.0) return Errore(MsgImportUnitaForze);
        t.parolaForza = parola;
        f_.Record();
        if (!f_.Parola(parola) || (t.lunghezza = FattoreUnitaLunghezza(parola)) == 0.0)
            return Errore(MsgImportUnitaLunghezze);
        t.parolaLunghezza = parola;
        f_.Record();
        return true;
    }

    // The foundation records, up to nF or the end of the file.
    bool LeggiFondazioni() {
        int32_t forma = cGeometriaSup().forma;
        for (int i = 0; i < t.nF && !f_.Fine(); ++i) {
            std::string lettera;
            FondazioneLetta g;
            if (!f_.Parola(lettera) || !f_.Reale(g.X) || !f_.Reale(g.Y) || !f_.Reale(g.B) || !f_.Reale(g.L) ||
                !f_.Reale(g.D))
                return Errore(MsgImportGeometria);
            switch (std::toupper(static_cast<unsigned char>(lettera[0]))) {
            case 'N': forma = FORMA_NASTRIFORME; break;
            case 'R': forma = FORMA_RETTANGOLARE; break;
            case 'C': forma = FORMA_CIRCOLARE; break;
            default: break;
            }
            g.forma = forma;
            const FondazioneLetta scritta = g;
            for (double* v : {&g.X, &g.Y, &g.B, &g.L, &g.D}) *v *= t.lunghezza;
            if (!Finiti({g.X, g.Y, g.B, g.L, g.D})) return Errore(MsgImportGeometria);
            // The sizes the foundation window allows; a strip's L is not kept.
            const ValoreLetto valori[] = {{limiti_fondazione::X, scritta.X},
                                          {limiti_fondazione::Y, scritta.Y},
                                          {limiti_fondazione::B, scritta.B},
                                          {limiti_fondazione::L, forma == FORMA_NASTRIFORME ? 0.0 : scritta.L},
                                          {limiti_fondazione::D, scritta.D}};
            const std::string record = NomeNumerato("Fondazione", i + 1);
            if (!NeiLimiti(MsgImportGeometria, record, valori)) return false;
            // What the window refuses on "Accetta": B or L of 0, a rectangle whose B exceeds L.
            switch (ErroreGeometriaFondazione(forma, g.B, g.L)) {
            case FONDAZIONE_B_L_NULLI: return ErroreRecord(MsgImportGeometria, record, MsgFondazioneBLNulli);
            case FONDAZIONE_B_MAGGIORE_L: return ErroreRecord(MsgImportGeometria, record, MsgFondazioneBMaggioreL);
            default: break;
            }
            fondazioni.push_back(g);
            f_.Record();
        }
        return true;
    }

    // Type record: word and seismic value.
    Esito LeggiTipo(int32_t& tipo, int32_t& sisma) {
        if (f_.Fine()) return Esito::Fine;
        std::string parola;
        int s = 0;
        if (!f_.Parola(parola) || !f_.Intero(s)) return ErroreEsito(MsgImportTipoCombinazione);
        ++tipiLetti_;
        // The condition window's choice: 0 "Assente", 1 "Presente".
        const ValoreLetto valori[] = {{limiti_condizione::Sisma, static_cast<double>(s)}};
        if (!NeiLimiti(MsgImportTipoCombinazione, NomeNumerato("Tipo di combinazione", tipiLetti_), valori))
            return Esito::Errore;
        tipo = TipoCombinazioneDaTesto(parola);
        sisma = s;
        f_.Record();
        return Esito::Ok;
    }

    // The load records of the shallow foundations, up to the end of the file.
    bool LeggiCarichiSuperficiali() {
        int32_t tipo = -1, sisma = 0;
        for (int k = 0;; ++k) {
            const bool nuovoTipo = t.combinazioni && k % t.nF == 0;
            if (nuovoTipo) {
                const Esito e = LeggiTipo(tipo, sisma);
                if (e == Esito::Fine) return true;
                if (e == Esito::Errore) return false;
            }
            if (f_.Fine()) return true;
            int nf = 0, nc = 0;
            double N = 0, Tx = 0, Ty = 0, Mx = 0, My = 0, h = 0;
            if (!f_.Intero(nf) || !f_.Intero(nc) || !f_.Reale(N) || !f_.Reale(Tx) || !f_.Reale(Ty) || !f_.Reale(Mx) ||
                !f_.Reale(My) || !f_.Reale(h))
                return Errore(MsgImportCarichi);
            if (nf < 1 || nf > t.nF || nc < 1 || nc > t.nC) return Errore(MsgImportCarichi);
            CaricoLetto c;
            c.fondazione = nf - 1;
            if (!Carico(nc - 1, N, Tx, Ty, Mx, My, h, c.carico)) return Errore(MsgImportCarichi);
            if (!AzioniNeiLimiti(NomeNumerato("Fondazione", nf) + ", " + NomeCondizione(nc), N, Tx, Ty, Mx, My, h))
                return false;
            c.conTipo = nuovoTipo;
            c.tipo = tipo;
            c.sisma = sisma;
            carichi.push_back(c);
            f_.Record();
        }
    }

    // The load records of the pile: at most nC.
    bool LeggiCarichiPalo() {
        for (int k = 0;; ++k) {
            int32_t tipo = -1, sisma = 0;
            if (t.combinazioni) {
                const Esito e = LeggiTipo(tipo, sisma);
                if (e == Esito::Fine) return true;
                if (e == Esito::Errore) return false;
            }
            if (f_.Fine()) return true;
            if (k >= t.nC) return Errore(MsgImportCarichi);
            double N = 0, Tx = 0, My = 0, h = 0;
            if (!f_.Reale(N) || !f_.Reale(Tx) || !f_.Reale(My) || !f_.Reale(h)) return Errore(MsgImportCarichi);
            CaricoLetto c;
            if (!Carico(k, N, Tx, 0, 0, My, h, c.carico)) return Errore(MsgImportCarichi);
            if (!AzioniNeiLimiti("Palo, " + NomeCondizione(k + 1), N, Tx, 0, 0, My, h)) return false;
            c.conTipo = t.combinazioni;
            c.tipo = tipo;
            c.sisma = sisma;
            carichi.push_back(c);
            f_.Record();
        }
    }

    int Letti() const { return std::max(1, f_.Letti()); }

    Intestazione t;
    std::vector<FondazioneLetta> fondazioni;
    std::vector<CaricoLetto> carichi;

private:
    // "condizione n° 3" or "combinazione n° 3", as the file's mode names them.
    std::string NomeCondizione(int n) const {
        return NomeNumerato(t.combinazioni ? "combinazione" : "condizione", n);
    }

    // True when every value, once in internal units, is within the range of
    // its window; else shows the first one that is not, with its record, as
    // the file writes it.
    template <size_t N>
    bool NeiLimiti(const char* messaggio, const std::string& record, const ValoreLetto (&valori)[N]) const {
        for (const ValoreLetto& v : valori) {
            const Intervallo& limiti = v.campo.limiti;
            const double fattore = t.Fattore(v.campo.unita);
            if (limiti.Contiene(v.valore * fattore)) continue;
            const std::string parola = t.Parola(v.campo.unita);
            const std::string unita = parola.empty() ? parola : " " + parola;
            const std::string testo = std::string(messaggio) + "\n" + record + ": " + v.campo.nome + " = " +
                                      NumeroScritto(v.valore) + unita + " " + MsgImportFuoriLimiti + " [" +
                                      LimiteScritto(limiti.minimo / fattore) + ".." +
                                      LimiteScritto(limiti.massimo / fattore) + unita + "].";
            MessageBoxApp(testo, MB_OK);
            return false;
        }
        return true;
    }

    // A record the window would refuse on "Accetta", with the reason.
    static bool ErroreRecord(const char* messaggio, const std::string& record, const char* motivo) {
        MessageBoxApp(std::string(messaggio) + "\n" + record + ": " + motivo, MB_OK);
        return false;
    }

    // The values of a load record against the load windows' ranges.
    bool AzioniNeiLimiti(const std::string& record, double N, double Tx, double Ty, double Mx, double My,
                         double h) const {
        const ValoreLetto valori[] = {{limiti_carico::N, N},   {limiti_carico::Tx, Tx}, {limiti_carico::Ty, Ty},
                                      {limiti_carico::Mx, Mx}, {limiti_carico::My, My}, {limiti_carico::H, h}};
        return NeiLimiti(MsgImportCarichi, record, valori);
    }

    // The load of a record in internal units, with its resultants; false
    // when a value does not fit a double once converted (01e308 T), or a
    // resultant then does not: such a load is refused as a number that is
    // not finite in the text is.
    bool Carico(int condizione, double N, double Tx, double Ty, double Mx, double My, double h, cCarico& c) const {
        // A moment's unit is the force unit times the length unit: one factor,
        // so that a moment within range is never lost to a step beyond it.
        const double momento = t.forza * t.lunghezza;
        c = cCarico();
        c.condizione = condizione;
        c.N = N * t.forza;
        c.Tx = Tx * t.forza;
        c.Ty = Ty * t.forza;
        c.Mx = Mx * momento;
        c.My = My * momento;
        c.h = h * t.lunghezza;
        c.CalcolaRisultanti();
        return Finiti({c.N, c.Mx, c.My, c.Tx, c.Ty, c.h, c.MxP, c.MyP, c.pesoFondazione, c.NP, c.ex, c.ey,
                       c.inclinazione, c.T});
    }
    static bool Finiti(std::initializer_list<double> valori) {
        return std::all_of(valori.begin(), valori.end(), [](double v) { return std::isfinite(v); });
    }
    static bool Errore(const char* msg) {
        MessageBoxApp(msg, MB_OK);
        return false;
    }
    static Esito ErroreEsito(const char* msg) {
        Errore(msg);
        return Esito::Errore;
    }

    Campi f_;
    int tipiLetti_ = 0;
};

// A load condition as the import makes it: the defaults, permanent, named.
CONDIZIONE CondizioneImportata(const std::string& prefisso, int numero) {
    CONDIZIONE c;
    c.Init();
    c.tipo = CONDIZIONE_PERMANENTE;
    c.nome.Set(NomeNumerato(prefisso, numero));
    return c;
}

void ApplicaTipo(Progetto& p, const CaricoLetto& c) {
    if (!c.conTipo) return;
    CONDIZIONE* cond = p.condizioni.Get(c.carico.condizione);
    if (!cond) return;
    cond->tipoCombinazione = IndiceTipoCombinazione(c.tipo, p.datiProgetto.normativa);
    cond->sisma = c.sisma;
}

// Every load of the list on an existing condition and at least one load per
// condition, as the conditions window keeps them: loads of conditions that
// are gone are removed, a condition without load gets a zero load.
void UnCaricoPerCondizione(Lista<cCarico>& carichi, int nCondizioni) {
    for (int i = carichi.Count() - 1; i >= 0; --i)
        if (carichi[i].condizione < 0 || carichi[i].condizione >= nCondizioni) carichi.Delete(i);
    std::vector<bool> presente(static_cast<size_t>(std::max(nCondizioni, 0)), false);
    for (const cCarico& c : carichi) presente[static_cast<size_t>(c.condizione)] = true;
    for (int k = 0; k < nCondizioni; ++k) {
        if (presente[static_cast<size_t>(k)]) continue;
        cCarico zero;
        zero.condizione = k;
        carichi.Add(zero);
    }
}

// The end of every import: conditions as combinations in combination mode.
void Concludi(Progetto& p, const Intestazione& t, bool palo) {
    const int n = p.condizioni.Count();
    if (palo)
        UnCaricoPerCondizione(p.palo.carichi, n);
    else
        for (cGeometriaSup& g : p.fondazioni) UnCaricoPerCondizione(g.carichi, n);
    if (t.combinazioni) {
        p.datiProgetto.condizioniComeCombinazioni = 1;
        CombinazioniDaCondizioni(p.datiProgetto, p.condizioni, p.combinazioniBase, p.datiProgetto.nCombinazioniBase);
        CombinazioniDaCondizioni(p.datiProgetto, p.condizioni, p.combinazioniCalcolo,
                                 p.datiProgetto.nCombinazioniCalcolo);
    }
    // the stress object belongs to the old layout
    p.tensione.reset();
    p.datiModificati = 1;
}

bool LeggiFile(const std::string& path, std::string& testo) {
    std::vector<uint8_t> bytes;
    bool letto = ReadWholeFile(path, bytes);
    if (letto) {
        try {
            testo.assign(bytes.begin(), bytes.end());
        } catch (const std::bad_alloc&) {
            letto = false;
        }
    }
    if (!letto) {
        MessageBoxApp(MsgImportFileInesistente, MB_OK);
        return false;
    }
    return true;
}

}  // namespace

double FattoreUnitaForza(std::string_view parola) {
    static const VoceFattore t[] = {{"KG", 1},         {"T", 1000},          {"KN", 101.97},  {"N", 0.10197},
                                    {"MN", 101970},    {"LB", 0.45359243},   {"KIPS", 453.59243}};
    return Fattore(t, parola);
}

double FattoreUnitaLunghezza(std::string_view parola) {
    static const VoceFattore t[] = {{"M", 1},        {"CM", 0.01},     {"MM", 0.001},
                                    {"YRD", 0.9144}, {"FT", 0.3048},   {"INCH", 0.0254}};
    return Fattore(t, parola);
}

double FattoreUnitaPressione(std::string_view parola) {
    static const VoceFattore t[] = {{"KG/CMQ", 1},     {"KG/MQ", 0.0001},     {"T/MQ", 0.1},
                                    {"N/CMQ", 0.10197}, {"N/MMQ", 10.197},    {"PA", 1.0197e-5},
                                    {"KPA", 0.010197},  {"MPA", 10.197},      {"LB/INCHQ", 0.070307},
                                    {"LB/FTQ", 0.000488243}};
    return Fattore(t, parola);
}

int32_t TipoCombinazioneDaTesto(std::string_view parola) {
    static const char* const nomi[] = {"TAMM", "SLUA1M1", "SLUA2M2", "SLEQ", "SLEF", "SLER", "SLU96", "SLUDA2"};
    const std::string u = Maiuscolo(parola);
    for (int32_t i = 0; i < 8; ++i)
        if (u == nomi[i]) return i;
    return -1;
}

int32_t IndiceTipoCombinazione(int32_t tipo, int32_t normativa) {
    switch (normativa) {
    // The position is the type itself; one beyond the kinds a condition can
    // hold is not allowed, as a type the other codes do not list.
    case NORMATIVA_TA: return limiti_condizione::TipoCombinazione.limiti.Contiene(tipo) ? tipo : -1;
    case NORMATIVA_SLU96:
        switch (tipo) {
        case COMB_SLU96: return 0;
        case COMB_SLEQ: return 1;
        case COMB_SLEF: return 2;
        case COMB_SLER: return 3;
        default: return -1;
        }
    case NORMATIVA_NTC08_A1:
        switch (tipo) {
        case COMB_A1: return 0;
        case COMB_A2: return 1;
        case COMB_SLEQ: return 2;
        case COMB_SLEF: return 3;
        case COMB_SLER: return 4;
        default: return -1;
        }
    case NORMATIVA_NTC08_A2:
    case NORMATIVA_NTC18:
        switch (tipo) {
        case COMB_A1: return 0;
        case COMB_A1M1R3: return 0;
        case COMB_SLEQ: return 1;
        case COMB_SLEF: return 2;
        case COMB_SLER: return 3;
        default: return -1;
        }
    default: return -1;
    }
}

int ImportaGeometriaECarichiTesto(Progetto& p, std::string_view testo) {
    Importazione imp(testo);
    if (!imp.LeggiIntestazione(true) || !imp.LeggiFondazioni() || !imp.LeggiCarichiSuperficiali()) return 0;
    const Intestazione& t = imp.t;

    // Every record is good: the project takes the file's data.
    for (cGeometriaSup& g : p.fondazioni) g.Clear();
    p.fondazioni.assign(static_cast<size_t>(t.nF), GeometriaSupVuota());
    p.datiProgetto.nFondazioni = t.nF;
    p.condizioni.Clear();
    ClearCombinazioniTutte(p);
    for (int i = 0; i < t.nC; ++i) p.condizioni.Add(CondizioneImportata(t.prefisso, p.condizioni.Count() + 1));
    for (size_t i = 0; i < imp.fondazioni.size(); ++i) {
        const FondazioneLetta& f = imp.fondazioni[i];
        cGeometriaSup g;
        g.nome.Set(NomeNumerato("Fondazione", static_cast<int>(i) + 1));
        g.forma = f.forma;
        g.posizione = cPointR(f.X, f.Y);
        g.B = f.B;
        g.L = f.forma == FORMA_NASTRIFORME ? 1.0 : f.L;  // a strip is given per metre of length
        g.D = f.D;
        p.fondazioni[i] = g;
    }
    for (const CaricoLetto& c : imp.carichi) {
        p.fondazioni[static_cast<size_t>(c.fondazione)].carichi.Add(c.carico);
        ApplicaTipo(p, c);
    }
    Concludi(p, t, false);
    MessageBoxApp(MsgImportEffettuata, MB_OK);
    return imp.Letti();
}

int ImportaCarichiSuperficialiTesto(Progetto& p, std::string_view testo, int cancellaEsistenti) {
    Importazione imp(testo);
    if (!imp.LeggiIntestazione(true)) return 0;
    if (imp.t.nF != p.datiProgetto.nFondazioni || imp.t.nF != static_cast<int>(p.fondazioni.size())) {
        MessageBoxApp(MsgImportNumeroFondazioni, MB_OK);
        return 0;
    }
    if (!imp.LeggiCarichiSuperficiali()) return 0;
    const Intestazione& t = imp.t;

    ClearCombinazioniTutte(p);
    if (cancellaEsistenti) {
        for (cGeometriaSup& g : p.fondazioni) g.carichi.Clear();
        p.condizioni.Clear();
    }
    p.condizioni.Resize(t.nC);
    for (const CaricoLetto& c : imp.carichi) {
        p.fondazioni[static_cast<size_t>(c.fondazione)].carichi.Add(c.carico);
        const int32_t k = c.carico.condizione;
        p.condizioni[k] = CondizioneImportata(t.prefisso, k + 1);
        if (t.combinazioni) {
            p.condizioni[k].tipoCombinazione = IndiceTipoCombinazione(c.tipo, p.datiProgetto.normativa);
            p.condizioni[k].sisma = c.sisma;
        }
    }
    Concludi(p, t, false);
    return imp.Letti();
}

int ImportaCarichiPaliTesto(Progetto& p, std::string_view testo, int cancellaEsistenti) {
    Importazione imp(testo);
    if (!imp.LeggiIntestazione(false) || !imp.LeggiCarichiPalo()) return 0;
    const Intestazione& t = imp.t;

    ClearCombinazioniTutte(p);
    if (cancellaEsistenti) {
        p.palo.carichi.Clear();
        p.condizioni.Clear();
    }
    p.condizioni.Resize(t.nC);
    for (const CaricoLetto& c : imp.carichi) {
        p.palo.carichi.Add(c.carico);
        const int32_t k = c.carico.condizione;
        p.condizioni[k] = CondizioneImportata(t.prefisso, k + 1);
        ApplicaTipo(p, c);
    }
    Concludi(p, t, true);
    return imp.Letti();
}

int ImportaGeometriaECarichi(Progetto& p, const std::string& path) {
    std::string testo;
    return LeggiFile(path, testo) ? ImportaGeometriaECarichiTesto(p, testo) : 0;
}

int ImportaCarichiSuperficiali(Progetto& p, const std::string& path, int cancellaEsistenti) {
    std::string testo;
    return LeggiFile(path, testo) ? ImportaCarichiSuperficialiTesto(p, testo, cancellaEsistenti) : 0;
}

int ImportaCarichiPali(Progetto& p, const std::string& path, int cancellaEsistenti) {
    std::string testo;
    return LeggiFile(path, testo) ? ImportaCarichiPaliTesto(p, testo, cancellaEsistenti) : 0;
}

// The section check tables of the pile report. Every table runs the section
// checks of the first pile anew (VerificaSezioni) for its combination, or for
// all of them (the envelope), and prints one row per printed node. Nothing is
// kept between tables: each run moves the progress bar, may be stopped by the
// user and may add its warnings to the error list.
//
// A node the check did not reach, or whose capacity, shear or crack check
// never ran, prints "--" in those cells, and so does cot theta where the shear
// rule has none: a value that was not computed would read as a passed check.
// What ran is read from the row by the checks' own rules.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compute/CrackWidth.h"
#include "compute/PileChecks.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "model/Project.h"
#include "report/CFormat.h"
#include "report/RelazionePalo.h"
#include "report/Table.h"

namespace {

const char* const Assente = "--";

// One check row under the names the report uses.
struct VERIFICA_SEZIONE_PALO {
    double sigmaC = 0;        // concrete stress; steel and tube: ideal stress
    double sigmaF = 0;        // steel normal stress
    double tauC = 0;          // shear stress of the concrete, or of the steel
    double sigmaStaffe = 0;   // stirrup stress
    double coeffSicurezza = 0;
    double momentoUltimo = 0, sforzoNormaleUltimo = 0;
    double taglioResistente = 0, taglioCompressione = 0, taglioTrazione = 0;
    double rapportoTaglio = 0;
    double cotTheta = 0;
    double momentiFessurazione[2] = {0, 0};
    double sforzoFessurazione = 0;
    double areaEfficace = 0, areaArmaturaEfficace = 0;
    double distanzaFessure = 0, deformazioneMedia = 0, aperturaFessure = 0;
    double momento = 0, taglio = 0, sforzoNormale = 0;
    // Actions of the stress-check combination that governs the node.
    double momentoTensioni = 0, taglioTensioni = 0, sforzoNormaleTensioni = 0;
    double coeffTaglio = 0;         // 1 / shear utilisation, 100 without shear
    bool verificata = false;        // the check reached the node
    bool tensioni = false;          // stresses were computed
    bool capacita = false;          // the bending capacity was checked
    bool taglioCalcolato = false;   // a shear resistance was computed
    bool conCotTeta = false;        // the shear rule gave cot theta
    bool aperturaFallita = false;   // the crack width could not be computed
    APERTURA_FESSURE apertura;      // the crack-width record, for its verdict
};

VERIFICA_SEZIONE_PALO RigaReport(const VERIFICA_NODO& v) {
    VERIFICA_SEZIONE_PALO r;
    r.sigmaC = v.sigmaC;
    r.sigmaF = v.sigmaS;
    r.tauC = v.tau;
    r.sigmaStaffe = v.sigmaStaffe;
    r.coeffSicurezza = v.cs;
    r.momentoUltimo = v.mu;
    r.sforzoNormaleUltimo = v.nu;
    r.taglioResistente = v.vrd;
    r.taglioCompressione = v.vrcd;
    r.taglioTrazione = v.vrsd;
    r.rapportoTaglio = v.rapportoTaglio;
    r.cotTheta = v.cotTeta;
    r.momentiFessurazione[0] = v.fessurazione.caricoFessurazione.x;
    r.momentiFessurazione[1] = v.fessurazione.caricoFessurazione.y;
    r.sforzoFessurazione = v.fessurazione.caricoFessurazione.z;
    r.areaEfficace = v.fessurazione.areaEfficace;
    r.areaArmaturaEfficace = v.fessurazione.areaFerriEfficace;
    r.distanzaFessure = v.aperturaFessure.passo;
    r.deformazioneMedia = v.aperturaFessure.deformazione;
    r.aperturaFessure = v.aperturaFessure.apertura;
    r.aperturaFallita = AperturaFallita(v);
    r.apertura = v.aperturaFessure;
    r.momento = v.momentoAgente;
    r.taglio = v.taglioAgente;
    r.sforzoNormale = v.sforzoNormale;
    r.momentoTensioni = v.momentoTensioni;
    r.taglioTensioni = v.taglioTensioni;
    r.sforzoNormaleTensioni = v.sforzoNormaleTensioni;
    r.coeffTaglio = CoeffTaglio(v);
    r.verificata = v.verificato != 0;
    r.tensioni = TensioniVerificate(v);
    r.capacita = CapacitaVerificata(v);
    r.taglioCalcolato = TaglioVerificato(v);
    r.conCotTeta = CotTetaCalcolata(v);
    return r;
}

bool FessuraVerificata(const VERIFICA_SEZIONE_PALO& r) {
    return r.verificata && r.aperturaFessure != AperturaNonCalcolata;
}

// What every table of one run shares: the pile, its nodes, the rows.
class Tabella {
public:
    Tabella(RelazionePaloZORQ& rel, int c) : rel_(rel), c_(c) {
        const Progetto& p = rel.progetto;
        palo_ = p.risultati.pali.empty() ? nullptr : p.risultati.pali.front();
        fsRichiesto_ = OPZSLU::SicurezzaRichiesta(p.opzSlu.sicurezzaSezione);
        if (!palo_) return;
        n_ = std::max(palo_->Nodi(), 0);
        dy_ = n_ > 0 ? palo_->lunghezza / static_cast<double>(n_) : 0.0;
        const cRelPalo& opz = p.relPalo;
        passo_ = opz.opzioniRisultati[8] == 1 ? opz.opzioniRisultati[9] : 1;
        if (n_ > 0) passo_ = std::min(passo_, n_);
        passo_ = std::max(passo_, 1);
    }

    bool Valida() const { return palo_ != nullptr; }

    // Runs the checks of the table's combination (-1 the envelope).
    void Verifica(int modo) {
        righe_.clear();
        for (const VERIFICA_NODO& v : VerificaSezioni(palo_, c_, modo, fsRichiesto_)) righe_.push_back(RigaReport(v));
    }

    void Apri(int colonne, const char* testata, const char* corpo, std::string_view intestazione,
              const std::string& unita) {
        t_.SetColumns(colonne, testata, corpo, nullptr);
        // 15 mm every column.
        t_.larghezze.assign(static_cast<size_t>(colonne), MmToTwips(15));
        t_.WriteHeaderRow(rel_, intestazione);
        t_.WriteUnitsRow(rel_, unita);
    }

    // The printed nodes: 0, step, 2 step, ... up to n.
    template <typename F>
    void PerNodo(F riga) {
        static const VERIFICA_SEZIONE_PALO nonRaggiunta{};
        for (int i = 0; i < n_ + 1; i += passo_) {
            const VERIFICA_SEZIONE_PALO& r =
                static_cast<size_t>(i) < righe_.size() ? righe_[static_cast<size_t>(i)] : nonRaggiunta;
            t_.WriteRow(rel_, riga(i, r));
        }
    }

    void Chiudi() {
        t_.WriteEnd(rel_);
        righe_.clear();
    }

    double Quota(int i) const { return i * dy_; }
    std::string Y(int i) const { return FormatValue(Quota(i), LUNG1, 2); }
    std::string Af(int i) const { return FormatValue(palo_->AreaArmatura(Quota(i)), AREA, 2); }

    // The acting moment (slot 0), shear (1) or axial force (2) of the
    // combination at node i, first direction.
    double Azione(int slot, int i) const {
        if (c_ < 0 || static_cast<size_t>(c_) >= palo_->risultati.size()) return 0;
        const NODI_PALO& nodi = palo_->risultati[static_cast<size_t>(c_)].nodi;
        if (i < 0 || i >= nodi.nNodi || nodi.slot[static_cast<size_t>(slot)].empty()) return 0;
        return nodi.Valore(slot, 0, i);
    }

    // "{code value}" with the failed-check style, "{ value}" otherwise.
    std::string Coefficiente(double valore, bool fallito) const {
        return FormatC("{%s %.2f}", fallito ? rel_.Codice(19).c_str() : "", valore);
    }
    static std::string CoefficienteAssente() { return FormatC("{%s %s}", "", Assente); }

    std::string CsFlessione(const VERIFICA_SEZIONE_PALO& r) const {
        if (!r.capacita) return CoefficienteAssente();
        return Coefficiente(r.coeffSicurezza, !Raggiunge(r.coeffSicurezza, fsRichiesto_));
    }
    std::string CsTaglio(const VERIFICA_SEZIONE_PALO& r, double richiesto) const {
        if (!r.taglioCalcolato) return CoefficienteAssente();
        return Coefficiente(r.coeffTaglio, !Raggiunge(r.coeffTaglio, richiesto));
    }

    static std::string Valore(bool presente, double v, TipoUnita k, int decimali) {
        return presente ? FormatValue(v, k, decimali) : std::string(Assente);
    }

    double FsRichiesto() const { return fsRichiesto_; }

    // Appends the columns M, N, Mu, Nu, CS, T, resistant T and CS of shear
    // that the bending-and-shear table of a combination and the envelope share.
    void AggiungiResistenze(Celle& celle, const VERIFICA_SEZIONE_PALO& r) const {
        const bool ok = r.verificata, cap = r.capacita, tag = r.taglioCalcolato;
        celle.push_back(Valore(ok, r.momento, MOMENTO, 0));
        celle.push_back(Valore(ok, r.sforzoNormale, FORZA1, 0));
        celle.push_back(Valore(cap, r.momentoUltimo, MOMENTO, 0));
        celle.push_back(Valore(cap, r.sforzoNormaleUltimo, FORZA1, 0));
        celle.push_back(CsFlessione(r));
        celle.push_back(Valore(ok, r.taglio, FORZA1, 0));
        celle.push_back(Valore(tag, r.taglioResistente, FORZA1, 0));
        celle.push_back(CsTaglio(r, fsRichiesto_));
    }

private:
    RelazionePaloZORQ& rel_;
    int c_;
    std::shared_ptr<cWorkPalo> palo_;
    double fsRichiesto_ = 1.0;
    int n_ = 0;
    double dy_ = 0;
    int passo_ = 1;
    std::vector<VERIFICA_SEZIONE_PALO> righe_;
    TABLE t_;
};

std::string Unita(std::initializer_list<TipoUnita> kinds, std::initializer_list<int> vuote = {}) {
    // Cells in column order: a unit label, or a blank where `vuote` lists
    // the column.
    std::string s;
    const size_t colonne = kinds.size() + vuote.size();
    auto k = kinds.begin();
    for (size_t col = 0; col < colonne; ++col) {
        if (col) s += '#';
        if (std::find(vuote.begin(), vuote.end(), static_cast<int>(col)) != vuote.end()) s += ' ';
        else s += UnitLabel(*k++);
    }
    return s;
}

}  // namespace

void RelazionePaloZORQ::WriteTensioniCA(int c, int m) {
    Tabella t(*this, c);
    if (!t.Valida()) return;
    t.Verifica(m);
    const bool dm = progetto.datiProgetto.normativa <= NORMATIVA_SLU96;
    if (dm) {
        t.Apri(6, "CCCCCC", "RRRRRR",
               "Y#A{\\sub f}#{\\f1 s}{\\sub c}#{\\f1 s}{\\sub f}#{\\f1 t}{\\sub c}#{\\f1 s}{\\sub stf}",
               Unita({LUNG1, AREA, PRESS1, PRESS1, PRESS1, PRESS1}));
    } else {
        t.Apri(4, "CCCC", "RRRR", "Y#A{\\sub f}#{\\f1 s}{\\sub c}#{\\f1 s}{\\sub f}",
               Unita({LUNG1, AREA, PRESS1, PRESS1}));
    }
    t.PerNodo([&](int i, const VERIFICA_SEZIONE_PALO& r) {
        const bool ok = r.tensioni;
        Celle celle{t.Y(i), t.Af(i), Tabella::Valore(ok, r.sigmaC, PRESS1, 2), Tabella::Valore(ok, r.sigmaF, PRESS1, 2)};
        if (dm) {
            celle.push_back(Tabella::Valore(ok, r.tauC, PRESS1, 2));
            celle.push_back(Tabella::Valore(ok, r.sigmaStaffe, PRESS1, 2));
        }
        return celle;
    });
    t.Chiudi();
}

void RelazionePaloZORQ::WriteFessurazione(int c, int m) {
    Tabella t(*this, c);
    if (!t.Valida() || c < 0 || static_cast<size_t>(c) >= progetto.combinazioniCalcolo.size()) return;
    const COMBINAZIONE& comb = progetto.combinazioniCalcolo[static_cast<size_t>(c)];
    if (comb.IsSLU()) return;
    // A combination without a limit has no crack table; one whose limit is
    // unknown has one, every width of it a check not made.
    const double wlim = LimiteAperturaFessure(comb.tipo, progetto.datiProgetto.normativa, progetto.opzSle);
    if (wlim == NessunLimiteApertura) return;

    t.Apri(9, "CCCCCCCCC", "CRRRRRRRR", "Ip#X#As#Ac#Mpf#Npf#Eps#sm#wm",
           FormatC(" #%s#%s#%s#%s#%s#[%%]#%s#%s", UnitLabel(LUNG1).c_str(), UnitLabel(AREA).c_str(),
                   UnitLabel(AREA).c_str(), UnitLabel(MOMENTO).c_str(), UnitLabel(FORZA1).c_str(),
                   UnitLabel(LUNG3).c_str(), UnitLabel(LUNG3).c_str()));
    t.Verifica(m);
    const std::string fallita = Codice(19);
    t.PerNodo([&](int i, const VERIFICA_SEZIONE_PALO& r) {
        // A width that could not be computed has no cracking record either.
        const bool ok = FessuraVerificata(r) && !r.aperturaFallita;
        std::string w;
        switch (EsitoAperturaFessure(r.verificata ? 1 : 0, r.apertura, wlim)) {
        case EsitoApertura::NonEseguita: w = FormatC("{%s %s}", fallita.c_str(), Assente); break;
        case EsitoApertura::NonRaggiunta: w = FormatC("{%s %s}", " ", Assente); break;
        case EsitoApertura::NonVerificata: w = FormatC("{%s %.3f}", fallita.c_str(), r.aperturaFessure); break;
        case EsitoApertura::Verificata: w = FormatC("{%s %.3f}", " ", r.aperturaFessure); break;
        }
        return Celle{FormatC("%d", c + 1),
                     t.Y(i),
                     Tabella::Valore(ok, r.areaArmaturaEfficace, AREA, 2),
                     Tabella::Valore(ok, r.areaEfficace, AREA, 2),
                     Tabella::Valore(ok, std::max(r.momentiFessurazione[0], r.momentiFessurazione[1]), MOMENTO, 0),
                     Tabella::Valore(ok, r.sforzoFessurazione, FORZA1, 0),
                     Tabella::Valore(ok, r.deformazioneMedia * 100.0, UDIM, 4),
                     Tabella::Valore(ok, r.distanzaFessure, LUNG3, 2),
                     w};
    });
    t.Chiudi();
}

void RelazionePaloZORQ::WritePressoFlessione(int c, int m) {
    Tabella t(*this, c);
    if (!t.Valida()) return;
    t.Verifica(m);
    t.Apri(7, "CCCCCCC", "RRRRRRR", "Y#A{\\sub f}#M#N#M{\\sub u}#N{\\sub u}#CS",
           Unita({LUNG1, AREA, MOMENTO, FORZA1, MOMENTO, FORZA1}, {6}));
    t.PerNodo([&](int i, const VERIFICA_SEZIONE_PALO& r) {
        const bool ok = r.capacita;
        return Celle{t.Y(i),
                     t.Af(i),
                     FormatValue(t.Azione(0, i), MOMENTO, 0),
                     FormatValue(t.Azione(2, i), FORZA1, 0),
                     Tabella::Valore(ok, r.momentoUltimo, MOMENTO, 0),
                     Tabella::Valore(ok, r.sforzoNormaleUltimo, FORZA1, 0),
                     t.CsFlessione(r)};
    });
    t.Chiudi();
}

void RelazionePaloZORQ::WriteTaglioCA(int c, int m) {
    Tabella t(*this, c);
    if (!t.Valida()) return;
    t.Verifica(m);
    t.Apri(7, "CCCCCCC", "RRRRRRR", "Y#cot{\\f1 q}#T#V{\\sub Rcd}#V{\\sub Rsd}#V{\\sub Rd}#CS",
           Unita({LUNG1, FORZA1, FORZA1, FORZA1, FORZA1}, {1, 6}));
    t.PerNodo([&](int i, const VERIFICA_SEZIONE_PALO& r) {
        const bool ok = r.taglioCalcolato;
        return Celle{t.Y(i),
                     r.conCotTeta ? FormatC("%.2f", r.cotTheta) : std::string(Assente),
                     FormatValue(t.Azione(1, i), FORZA1, 0),
                     Tabella::Valore(ok, r.taglioCompressione, FORZA1, 0),
                     Tabella::Valore(ok, r.taglioTrazione, FORZA1, 0),
                     Tabella::Valore(ok, r.taglioResistente, FORZA1, 0),
                     t.CsTaglio(r, 1.0)};
    });
    t.Chiudi();
}

void RelazionePaloZORQ::WriteTaglioTubolare(int c, int m) {
    Tabella t(*this, c);
    if (!t.Valida()) return;
    t.Verifica(m);
    t.Apri(4, "CCCC", "RRRR", "Y#T#V{\\sub Rd}#CS", Unita({LUNG1, FORZA1, FORZA1}, {3}));
    t.PerNodo([&](int i, const VERIFICA_SEZIONE_PALO& r) {
        return Celle{t.Y(i), FormatValue(t.Azione(1, i), FORZA1, 0),
                     Tabella::Valore(r.taglioCalcolato, r.taglioResistente, FORZA1, 0), t.CsTaglio(r, 1.0)};
    });
    t.Chiudi();
}

void RelazionePaloZORQ::WriteTensioniAcciaio(int c, int m) {
    Tabella t(*this, c);
    if (!t.Valida()) return;
    t.Verifica(m);
    t.Apri(7, "CCCCCCC", "RRRRRRR", "Y#M#N#T#{\\f1 s}{\\sub f}#{\\f1 t}{\\sub f}#{\\f1 s}{\\sub id}",
           Unita({LUNG1, MOMENTO, FORZA1, FORZA1, PRESS1, PRESS1, PRESS1}));
    t.PerNodo([&](int i, const VERIFICA_SEZIONE_PALO& r) {
        const bool ok = r.verificata, s = r.tensioni;
        return Celle{t.Y(i),
                     Tabella::Valore(ok, r.momento, MOMENTO, 0),
                     Tabella::Valore(ok, r.sforzoNormale, FORZA1, 0),
                     Tabella::Valore(ok, r.taglio, FORZA1, 0),
                     Tabella::Valore(s, r.sigmaF, PRESS1, 2),
                     Tabella::Valore(s, r.tauC, PRESS1, 2),
                     Tabella::Valore(s, r.sigmaC, PRESS1, 2)};
    });
    t.Chiudi();
}

void RelazionePaloZORQ::WritePressoFlessioneTaglioAcciaio(int c, int m) {
    Tabella t(*this, c);
    if (!t.Valida()) return;
    t.Verifica(m);
    t.Apri(9, "CCCCCCCCC", "RRRRRRRRR", "Y#M#N#M{\\sub u}#N{\\sub u}#FS#T#T{\\sub u}#FS{\\sub T}",
           Unita({LUNG1, MOMENTO, FORZA1, MOMENTO, FORZA1, FORZA1, FORZA1}, {5, 8}));
    t.PerNodo([&](int i, const VERIFICA_SEZIONE_PALO& r) {
        Celle celle{t.Y(i)};
        t.AggiungiResistenze(celle, r);
        return celle;
    });
    t.Chiudi();
}

void RelazionePaloZORQ::WriteTensioniTubolare(int c, int m) {
    Tabella t(*this, c);
    if (!t.Valida()) return;
    t.Verifica(m);
    t.Apri(5, "CCCCC", "RRRRR", "Y#A{\\sub f}#{\\f1 s}{\\sub f}#{\\f1 t}{\\sub f}#{\\f1 s}{\\sub id}",
           Unita({LUNG1, AREA, PRESS1, PRESS1, PRESS1}));
    t.PerNodo([&](int i, const VERIFICA_SEZIONE_PALO& r) {
        const bool ok = r.tensioni;
        return Celle{t.Y(i), t.Af(i), Tabella::Valore(ok, r.sigmaF, PRESS1, 2), Tabella::Valore(ok, r.tauC, PRESS1, 2),
                     Tabella::Valore(ok, r.sigmaC, PRESS1, 2)};
    });
    t.Chiudi();
}

void RelazionePaloZORQ::WriteInviluppoTensioni() {
    Tabella t(*this, -1);
    if (!t.Valida()) return;
    t.Verifica(1);
    const bool dm = progetto.datiProgetto.normativa <= NORMATIVA_SLU96;
    if (dm) {
        t.Apri(9, "CCCCCCCCC", "RRRRRRRRR",
               "Y#A{\\sub f}#M#N#T#{\\f1 s}{\\sub c}#{\\f1 s}{\\sub f}#{\\f1 t}{\\sub c}#{\\f1 s}{\\sub stf}",
               Unita({LUNG1, AREA, MOMENTO, FORZA1, FORZA1, PRESS1, PRESS1, PRESS1, PRESS1}));
    } else {
        t.Apri(6, "CCCccC", "RrrRRR", "Y#A{\\sub f}#M#N#{\\f1 s}{\\sub c}#{\\f1 s}{\\sub f}",
               Unita({LUNG1, AREA, MOMENTO, FORZA1, PRESS1, PRESS1}));
    }
    t.PerNodo([&](int i, const VERIFICA_SEZIONE_PALO& r) {
        const bool ok = r.tensioni;
        Celle celle{t.Y(i), t.Af(i), Tabella::Valore(ok, r.momentoTensioni, MOMENTO, 0),
                    Tabella::Valore(ok, r.sforzoNormaleTensioni, FORZA1, 0)};
        if (dm) celle.push_back(Tabella::Valore(ok, r.taglioTensioni, FORZA1, 0));
        celle.push_back(Tabella::Valore(ok, r.sigmaC, PRESS1, 2));
        celle.push_back(Tabella::Valore(ok, r.sigmaF, PRESS1, 2));
        if (dm) {
            celle.push_back(Tabella::Valore(ok, r.tauC, PRESS1, 2));
            celle.push_back(Tabella::Valore(ok, r.sigmaStaffe, PRESS1, 2));
        }
        return celle;
    });
    t.Chiudi();
}

void RelazionePaloZORQ::WriteInviluppoResistenze() {
    Tabella t(*this, -1);
    if (!t.Valida()) return;
    t.Verifica(1);
    t.Apri(10, "CCCCCCCCCC", "RRRRRRRRRR", "Y#A{\\sub f}#M#N#M{\\sub u}#N{\\sub u}#CS#T#V{\\sub Rd}#CS{\\sub T}",
           Unita({LUNG1, AREA, MOMENTO, FORZA1, MOMENTO, FORZA1, FORZA1, FORZA1}, {6, 9}));
    t.PerNodo([&](int i, const VERIFICA_SEZIONE_PALO& r) {
        Celle celle{t.Y(i), t.Af(i)};
        t.AggiungiResistenze(celle, r);
        return celle;
    });
    t.Chiudi();
}

/*
 * Walks every range-checked number of a project, or of one working pile, and hands each to a
 * visitor as a NumeroLimitato: its record name, its field, a typed reference to the stored value,
 * the range in force, whether 0 is also taken, and an optional reset. Percorso builds these
 * objects, and the per-record functions in the anonymous namespace call it in a fixed order.
 * PerNumeriLimitati and PerMisurePalo drive the walk. NormalizzaNumeriLimitati writes the reset
 * into options that are out of range and throws NumeroNonValido for data that is out of range,
 * while MisureAmmesse only tests. While a message is worded, the caller's display units are
 * swapped into the global DisplayUnitIndex.
 */
#include "model/RangedFields.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/Cp1252.h"
#include "model/PileLimits.h"
#include "model/Project.h"
#include "model/WorkPalo.h"

// Reads through the untyped pointer as the type tipo_ names and widens the result to double. The
// raw case copies sizeof(double) bytes with memcpy, so the buffer need not be typed or aligned as
// a double.
double RiferimentoNumero::Leggi() const {
    switch (tipo_) {
    case DOPPIO: return *static_cast<const double*>(p_);
    case INTERO: return *static_cast<const int32_t*>(p_);
    case SINGOLO: return *static_cast<const float*>(p_);
    default: {
        double v = 0;
        std::memcpy(&v, p_, sizeof v);
        return v;
    }
    }
}

// Stores through the untyped pointer as the type tipo_ names. The int32 case drops the fraction
// (2.7 stores 2), and the float case rounds to the nearest float.
void RiferimentoNumero::Scrivi(double v) const {
    switch (tipo_) {
    case DOPPIO: *static_cast<double*>(p_) = v; break;
    case INTERO: *static_cast<int32_t*>(p_) = static_cast<int32_t>(v); break;
    case SINGOLO: *static_cast<float*>(p_) = static_cast<float>(v); break;
    default: std::memcpy(p_, &v, sizeof v); break;
    }
}

// A value passes if the range contains it, or if it is exactly 0 and zeroAmmesso is set. For
// example, with limits [0.5, 10] and zeroAmmesso, 0 passes and 0.2 fails.
bool NumeroLimitato::Ammesso() const {
    const double v = valore.Leggi();
    return limiti.Contiene(v) || (zeroAmmesso && v == 0);
}

namespace {

// The walk: each record hands its numbers to the visitor.
class Percorso {
public:
    // Only a reference to the visitor is kept, so the function must outlive the walk. Both drivers
    // build their Percorso on the stack from their own parameter.
    explicit Percorso(const std::function<void(NumeroLimitato&)>& f) : f_(f) {}

    // A number that describes the project: outside its range it refuses the file.
    void Dato(const NomeRecord& record, const CampoLimitato& c, RiferimentoNumero v, bool zeroAmmesso = false) {
        // With no reset, NormalizzaNumeriLimitati throws for this number when it is out of range.
        Visita(record, c, v, c.limiti, zeroAmmesso, std::nullopt);
    }
    // Takes a range from the caller in place of c.limiti. The message still uses c's name and
    // unit.
    void DatoEntro(const NomeRecord& record, const CampoLimitato& c, RiferimentoNumero v, Intervallo limiti,
                   bool zeroAmmesso = false) {
        Visita(record, c, v, limiti, zeroAmmesso, std::nullopt);
    }
    // A number that two windows edit, each with its own range: the reader
    // takes what either takes. The messages name it as `c`.
    void DatoDueFinestre(const NomeRecord& record, const CampoLimitato& c, const CampoLimitato& altro,
                         RiferimentoNumero v, bool zeroAmmesso = false) {
        // The range is the Unione of both fields' ranges, and the second field travels in the
        // object as `altro`.
        Visita(record, c, v, Unione(c.limiti, altro.limiti), zeroAmmesso, std::nullopt, &altro);
    }
    // An option or a factor: outside its range it takes `ripristino`.
    void Opzione(const NomeRecord& record, const CampoLimitato& c, RiferimentoNumero v, double ripristino,
                 bool zeroAmmesso = false) {
        // Passing `ripristino` makes the number an option: out of range, NormalizzaNumeriLimitati
        // writes this value instead of throwing.
        Visita(record, c, v, c.limiti, zeroAmmesso, ripristino);
    }
    void OpzioneEntro(const NomeRecord& record, const CampoLimitato& c, RiferimentoNumero v, Intervallo limiti,
                      double ripristino) {
        // Zero is never admitted here beyond what `limiti` itself contains.
        Visita(record, c, v, limiti, false, ripristino);
    }

private:
    void Visita(const NomeRecord& record, const CampoLimitato& c, RiferimentoNumero v, Intervallo limiti,
                bool zeroAmmesso, std::optional<double> ripristino, const CampoLimitato* altro = nullptr) {
        // One object is built per number and lives only for the visitor call. The visitor gets it
        // by non-const reference.
        NumeroLimitato n{record, &c, v, limiti, zeroAmmesso, ripristino, altro};
        f_(n);
    }
    // This is a reference, not a copy (see the constructor).
    const std::function<void(NumeroLimitato&)>& f_;
};

// A range without its lower end of 0: a size a window takes only above 0.
constexpr Intervallo SenzaZero(Intervallo i) {
    // Any lower end of 0 or below becomes the smallest positive double, so 0 falls below the
    // range. For example, [0, 5] becomes [denorm_min, 5] and [-1, 5] also becomes [denorm_min, 5].
    // A positive lower end is kept.
    return {i.minimo > 0 ? i.minimo : std::numeric_limits<double>::denorm_min(), i.massimo};
}

// The 1-based number of the i-th item.
int64_t Numero(size_t i) { return static_cast<int64_t>(i) + 1; }
// Two overloads let int counters and size_t indexes both convert without ambiguity. Index 0 gives
// 1.
int64_t Numero(int i) { return static_cast<int64_t>(i) + 1; }

// ---- what describes the project ----

void Terreno(Percorso& w, TERRENOBASE& t, const NomeRecord& r) {
    using namespace limiti_terreno;
    // The unit weights come first, then the 24 strength fields (characteristic, minimum and mean
    // of each) from the table below.
    w.Dato(r, Peso, t.peso);
    w.Dato(r, PesoSaturo, t.pesoSaturo);
    const struct {
        const CampoLimitato& campo;
        double& valore;
    } resistenze[] = {
        {Phi, t.phi},           {PhiMin, t.phiMin},           {PhiMed, t.phiMed},
        {Delta, t.delta},       {DeltaMin, t.deltaMin},       {DeltaMed, t.deltaMed},
        {Coesione, t.coesione}, {CoesioneMin, t.coesioneMin}, {CoesioneMed, t.coesioneMed},
        {Adesione, t.adesione}, {AdesioneMin, t.adesioneMin}, {AdesioneMed, t.adesioneMed},
        {PhiU, t.phiU},         {PhiUMin, t.phiUMin},         {PhiUMed, t.phiUMed},
        {DeltaU, t.deltaU},     {DeltaUMin, t.deltaUMin},     {DeltaUMed, t.deltaUMed},
        {Cu, t.cu},             {CuMin, t.cuMin},             {CuMed, t.cuMed},
        {Au, t.au},             {AuMin, t.auMin},             {AuMed, t.auMed},
    };
    // Each pair binds a field's limits to the soil member it checks, so the loop visits them in
    // table order.
    for (const auto& k : resistenze) w.Dato(r, k.campo, k.valore);
    // The settlement specifics edit the deformability with ranges of their
    // own, the Bustamante-Doix window alpha: the reader takes both windows'.
    w.DatoDueFinestre(r, E, ETabella, t.E, true);
    // Poisson's ratio, shear modulus and Vs are edited in one window only, so they use Dato.
    w.Dato(r, Poisson, t.poisson);
    w.Dato(r, G, t.G);
    w.Dato(r, Vs, t.vs);
    w.DatoDueFinestre(r, Eu, EuTabella, t.Eu);
    w.DatoDueFinestre(r, A, ATabella, t.A);
    w.DatoDueFinestre(r, Ed, EdTabella, t.Ed);
    w.DatoDueFinestre(r, RR, RRTabella, t.RR);
    w.DatoDueFinestre(r, CR, CRTabella, t.CR);
    w.DatoDueFinestre(r, OCR, OCRTabella, t.OCR);
    w.DatoDueFinestre(r, Alpha, AlphaBD, t.bdCaratteristico.alpha);
    // Each of the three Bustamante-Doix sets (characteristic, minimum, mean) has its own fs range.
    w.Dato(r, FsBD, t.bdCaratteristico.fs);
    w.Dato(r, FsBDMin, t.bdMinimo.fs);
    w.Dato(r, FsBDMed, t.bdMedio.fs);
    // The three limit pressures are checked like the fs values above, one field each.
    w.Dato(r, Plim, t.plimCaratteristico);
    w.Dato(r, PlimMin, t.plimMinimo);
    w.Dato(r, PlimMed, t.plimMedio);
}

void Stratigrafia(Percorso& w, Progetto& p) {
    using namespace limiti_strato;
    // Layers are named "Strato 1", "Strato 2", and so on, in list order.
    for (int i = 0; i < p.strati.Count(); ++i) {
        STRATO& s = p.strati[i];
        const NomeRecord r("Strato", Numero(i));
        w.Dato(r, CoeffSpinta, s.coeffSpinta);
        w.Dato(r, Winkler, s.winkler);
        w.Dato(r, Sbulbatura, s.sbulbatura);
        w.Dato(r, Nspt, s.nspt);
        w.Dato(r, Kc, s.kc);
        w.Dato(r, Adesione, s.adesione);
        w.Dato(r, TauLimite, s.tauLimite);
        w.Dato(r, Kh, s.kh);
    }
    for (size_t c = 0; c < p.colonne.size(); ++c) {
        cColonnaStrati& col = p.colonne[c];
        const NomeRecord r("Colonna", Numero(c));
        w.Dato(r, limiti_colonna::X, col.x);
        w.Dato(r, limiti_colonna::Y, col.y);
        // Only as many depths as there are layers are checked. With 5 stored depths and 3 layers,
        // depths 4 and 5 are not visited. The max with 0 keeps a negative count from wrapping when
        // it is converted to size_t.
        const size_t n = std::min(col.quote.size(), static_cast<size_t>(std::max(p.strati.Count(), 0)));
        for (size_t k = 0; k < n; ++k) w.Dato(r.Parte("strato", Numero(k)), limiti_colonna::Quota, col.quote[k]);
    }
    // The water-table depth is checked only when the project's falda flag is set.
    if (p.datiProgetto.falda) w.Dato(NomeRecord("Falda"), QuotaFalda, p.falda.profondita);
}

void Prove(Percorso& w, Progetto& p) {
    using namespace limiti_prove;
    for (int i = 0; i < p.spt.Count(); ++i) {
        // Each test row is named with the test and a 1-based "riga" part, worded by
        // NomeRecord::Testo.
        const NomeRecord r = NomeRecord("Prova S.P.T.").Parte("riga", Numero(i));
        w.Dato(r, QuotaSpt, p.spt[i].quota);
        w.Dato(r, Nspt, p.spt[i].nspt);
    }
    for (int i = 0; i < p.cpt.Count(); ++i) {
        const NomeRecord r = NomeRecord("Prova C.P.T.").Parte("riga", Numero(i));
        w.Dato(r, QuotaCpt, p.cpt[i].quota);
        w.Dato(r, SpessoreCpt, p.cpt[i].spessore);
        w.Dato(r, Qc, p.cpt[i].qc);
        w.Dato(r, Fs, p.cpt[i].fs);
    }
}

void Sisma(Percorso& w, DATISISMA& s) {
    using namespace limiti_sisma;
    const NomeRecord r("Dati sismici");
    w.Dato(r, CoeffIntensitaDM96, s.coeffIntensitaDM96);
    w.Dato(r, RapportoVerticale, s.rapportoVerticale);
    w.Dato(r, AgSuG, s.agSuG);
    w.Dato(r, Ag, s.ag);
    w.Dato(r, F0, s.f0);
    w.Dato(r, TcStar, s.tcStar);
    w.Dato(r, Ss, s.ss);
    w.Dato(r, St, s.st);
    w.Dato(r, BetaS, s.betaS);
}

// Checks the entered loads of one record. Each load is named by its 0-based condition index plus
// 1, as a part of `record`.
void Carichi(Percorso& w, Lista<cCarico>& carichi, const NomeRecord& record) {
    using namespace limiti_carico;
    for (cCarico& c : carichi) {
        // The embankment's self-weight is computed from its section, not entered.
        if (c.generato) continue;
        // Two loads of the same condition give the same name, so the messages can only tell them
        // apart by field.
        const NomeRecord r = record.Parte("carico della condizione", static_cast<int64_t>(c.condizione) + 1);
        w.Dato(r, N, c.N);
        w.Dato(r, Mx, c.Mx);
        w.Dato(r, My, c.My);
        w.Dato(r, Tx, c.Tx);
        w.Dato(r, Ty, c.Ty);
        w.Dato(r, H, c.h);
        w.Dato(r, Peso, c.pesoFondazione);
    }
}

void Fondazioni(Percorso& w, Progetto& p) {
    using namespace limiti_fondazione;
    for (size_t i = 0; i < p.fondazioni.size(); ++i) {
        cGeometriaSup& f = p.fondazioni[i];
        const NomeRecord fondazione("Fondazione", Numero(i));
        const NomeRecord r = fondazione.Nome(f.nome);
        w.Dato(r, Forma, f.forma);
        w.Dato(r, B, f.B);
        w.Dato(r, L, f.L);
        w.Dato(r, D, f.D);
        w.Dato(r, X, f.posizione.x);
        w.Dato(r, Y, f.posizione.y);
        w.Dato(r, Alpha, f.alpha);
        w.Dato(r, Omega, f.omega);
        w.Dato(r, Altezza, f.altezza);
        w.Dato(r, SpessoreAnima, f.spessoreAnima);
        w.Dato(r, SpessoreAla, f.spessoreAla);
        Carichi(w, f.carichi, fondazione);
    }
}

void Rilevato(Percorso& w, cGeometriaRilevato& g) {
    using namespace limiti_rilevato;
    const NomeRecord r("Rilevato");
    w.Dato(r, B, g.B);
    w.Dato(r, H, g.H);
    w.Dato(r, BaseSinistra, g.baseSinistra);
    w.Dato(r, BaseDestra, g.baseDestra);
    w.Dato(r, PianoPosa, g.pianoPosa);
    w.Dato(r, ModoDiffusione, g.modoDiffusione);
    w.Dato(r, AngoloDiffusione, g.angoloDiffusione);
    // The embankment's loads are named under "Rilevato", and generated ones are skipped inside
    // Carichi.
    Carichi(w, g.carichi, r);
}

// The pile's nominal geometry, checked with each field's own range. A working pile's sizes go
// through PerMisurePalo instead.
void Palo(Percorso& w, cGeometriaPalo& g) {
    using namespace limiti_palo;
    const NomeRecord r("Palo");
    w.Dato(r, X, g.posizione.x);
    w.Dato(r, Y, g.posizione.y);
    w.Dato(r, D, g.diametro);
    w.Dato(r, L, g.lunghezza);
    w.Dato(r, Dmax, g.diametroTesta);
    w.Dato(r, Dmin, g.diametroBase);
    w.Dato(r, Area, g.area);
    w.Dato(r, Inerzia, g.inerzia);
    w.Dato(r, ModuloResistenza, g.moduloResistenza);
    w.Dato(r, MomentoUltimo, g.momentoUltimo);
    w.Dato(r, AreaTaglio, g.areaTaglio);
    Carichi(w, g.carichi, r);
}

// The section factors the pile checks divide by: the ranges of the same
// factors in the ultimate-state window (a reduction factor of 0 excluded:
// the material's reader completes it, MATERIALE::CompletaFattoriSezione),
// the values a new project's material takes; the structural-steel factor 0
// (not set) or in range, else the steel-section factor of that window.
void FattoriMateriale(Percorso& w, MATERIALE& m, const NomeRecord& r) {
    // The range runs from the smallest positive double to the window's maximum.
    constexpr Intervallo riduzione{std::numeric_limits<double>::denorm_min(), OPZSLU::Riduzione.massimo};
    // Both gamma factors are checked against the gamma field's range, and each has its own reset
    // for a new project.
    w.Opzione(r, OPZSLU::GammaCampo, m.gammaC, OPZSLU::GammaCNuovo);
    w.Opzione(r, OPZSLU::GammaCampo, m.gammaS, OPZSLU::GammaSNuovo);
    w.OpzioneEntro(r, OPZSLU::RiduzioneCampo, m.rapportoCubCil, riduzione, OPZSLU::RapportoNuovo);
    w.OpzioneEntro(r, OPZSLU::RiduzioneCampo, m.alphaCC, riduzione, OPZSLU::AlphaCCNuovo);
    w.Opzione(r, OPZSLU::GammaCampo, m.coeffFormaVecchia, OPZSLU().sicurezzaProfilati, true);
}

void Materiali(Percorso& w, Progetto& p) {
    using namespace limiti_materiale;
    // The concrete material is entry 0 and the generic material is entry 1 of p.materiali, each
    // with its own record name.
    MATERIALE& cls = p.materiali[0];
    const NomeRecord rc("Materiale del palo (C.A.)");
    // Rck is checked against RckAmmesso instead of the field's own range, and fcm at 287 also
    // takes 0.
    w.DatoEntro(rc, Rck, cls.rck, RckAmmesso);
    w.Dato(rc, Fcm, cls.fcm, true);
    w.Dato(rc, PesoSpecifico, cls.pesoSpecifico);
    w.Dato(rc, E, cls.moduloElastico);
    w.Dato(rc, Efcm, cls.moduloElasticoFcm);
    w.Dato(rc, CoeffOmogeneizzazione, cls.coeffOmogeneizzazione);
    FattoriMateriale(w, cls, rc);
    MATERIALE& gen = p.materiali[1];
    const NomeRecord rg("Materiale del palo (Generico)");
    w.Dato(rg, PesoSpecificoGenerico, gen.pesoSpecifico);
    w.Dato(rg, EGenerico, gen.moduloElastico);
    w.Dato(rg, TensioneSnervamento, gen.tensioneSnervamento);
    w.Dato(rg, TensioneAmmissibile, gen.tensioneAmmissibile);
    FattoriMateriale(w, gen, rg);

    // Table names are picked by the table's index: 0 for reinforcement steel, 1 for section steel.
    const char* tabelle[2] = {"Acciaio per armature", "Acciaio per profilati"};
    for (size_t t = 0; t < p.acciai.tabelle.size(); ++t)
        for (size_t k = 0; k < p.acciai.tabelle[t].size(); ++k) {
            TIPOMETALLO& a = p.acciai.tabelle[t][k];
            const NomeRecord r = NomeRecord(tabelle[t]).Parte("riga", Numero(k)).Nome(a.nome);
            w.Dato(r, limiti_acciaio::Ammissibile, a.resistenza1);
            w.Dato(r, limiti_acciaio::Snervamento, a.resistenza2);
            w.Dato(r, limiti_acciaio::Rottura, a.resistenza3);
            // The mean strength lives in the raw `riservato` bytes. Grezzo makes a raw reference,
            // read and written through memcpy in Leggi and Scrivi.
            w.Dato(r, limiti_acciaio::Media, RiferimentoNumero::Grezzo(a.riservato.data()));
        }
}

void Condizioni(Percorso& w, Progetto& p) {
    using namespace limiti_condizione;
    // Each load condition is named by number and name. Group, seismic flag, combination type and
    // the three psi factors are all data, with no reset.
    for (int i = 0; i < p.condizioni.Count(); ++i) {
        CONDIZIONE& c = p.condizioni[i];
        const NomeRecord r = NomeRecord("Condizione di carico", Numero(i)).Nome(c.nome);
        w.Dato(r, Gruppo, c.gruppo);
        w.Dato(r, limiti_condizione::Sisma, c.sisma);
        w.Dato(r, limiti_condizione::TipoCombinazione, c.tipoCombinazione);
        w.Dato(r, Psi0, c.psi0);
        w.Dato(r, Psi1, c.psi1);
        w.Dato(r, Psi2, c.psi2);
    }
    for (size_t i = 0; i < p.combinazioniBase.size(); ++i) {
        COMBINAZIONE& c = p.combinazioniBase[i];
        // Each term of a base combination is checked against CoefficienteLetto, not the field's
        // own range. A term out of range makes the file fail.
        for (int k = 0; k < c.coefficienti.Count(); ++k)
            w.DatoEntro(NomeRecord("Combinazione di base", Numero(i)).Parte("termine", Numero(k)),
                        limiti_combinazione::Coefficiente, c.coefficienti[k], limiti_combinazione::CoefficienteLetto);
    }
}

// ---- options and factors ----

// An option of record R and the field it edits: a double or an int32.
template <class R>
struct VoceOpzione {
    const CampoLimitato& campo;
    double R::* reale = nullptr;
    int32_t R::* intero = nullptr;
    VoceOpzione(const CampoLimitato& c, double R::* v) : campo(c), reale(v) {}
    VoceOpzione(const CampoLimitato& c, int32_t R::* v) : campo(c), intero(v) {}
};

// The options of a record, each with the reset of `predefinito`.
template <class R>
void Opzioni(Percorso& w, const NomeRecord& r, R& o, const R& predefinito,
             std::initializer_list<VoceOpzione<R>> voci) {
    // For each entry, the same member of `predefinito` is the reset. For example, {H, &C::h}
    // checks p.opzCedimenti.h and resets it to C().h.
    for (const VoceOpzione<R>& v : voci) {
        if (v.reale)
            w.Opzione(r, v.campo, o.*v.reale, predefinito.*v.reale);
        else
            w.Opzione(r, v.campo, o.*v.intero, predefinito.*v.intero);
    }
}

void OpzioniSuperficiali(Percorso& w, Progetto& p) {
    using namespace limiti_opzioni_sup;
    const NomeRecord r("Opzioni");
    using P = OPZPORTANZA;
    // The resets are the members of a default-constructed OPZPORTANZA.
    Opzioni<P>(w, r, p.opzPortanza, P(),
               {{SpintaPassiva, &P::spintaPassiva}, {HCuneo, &P::hCuneo}, {RiduzioneVesic, &P::riduzioneVesic},
                {CoeffSano, &P::coeffSano}, {CoeffSismaSLU, &P::coeffSismaSLU}, {CoeffSismaSLE, &P::coeffSismaSLE}});
    using C = OPZCEDIMENTI;
    Opzioni<C>(w, r, p.opzCedimenti, C(),
               {{H, &C::h}, {Percentuale, &C::percentuale}, {NStrisce, &C::nStrisce},
                {TempoBurland, &C::tempoBurland}, {TempoSchmertmann, &C::tempoSchmertmann}});
    // The stress and bulb options have no reset: a new project's values. The
    // step, the percentage and the grids are kept within their ranges as the
    // blocks are read (OPZTENSIONI::Limita, OPZBULBO::Limita).
    using T = OPZTENSIONI;
    const T tensioni;
    Opzioni<T>(w, r, p.opzTensioni, tensioni,
               {{AngoloTensioni, &T::angolo},
                {NB, &T::nB},
                {NL, &T::nL},
                {PercentualeZ, &T::percentuale},
                {EstensioneX, &T::estensioneX},
                {EstensioneY, &T::estensioneY},
                {Passo, &T::passo},
                {Scala, &T::scala}});
    w.Opzione(r, EstensioneZ, p.opzTensioni.estensioneZ, tensioni.estensioneZ);
    OPZBULBO bulbo;
    // Init sets the defaults before their values are read as resets.
    bulbo.Init();
    w.Opzione(r, limiti_bulbo::Nxb, p.opzBulbo.nxb, bulbo.nxb);
    w.Opzione(r, limiti_bulbo::Nyb, p.opzBulbo.nyb, bulbo.nyb);
    w.Opzione(r, limiti_bulbo::Ncliv, p.opzBulbo.ncliv, bulbo.ncliv);
}

// The design charts: the window has no reset, a new project's values. The
// interval counts also size the chart grids of the results: the reader
// drops the results of a file whose counts it had to reset.
void OpzioniAbachi(Percorso& w, OPZABACHI& o) {
    using namespace limiti_abachi;
    using A = OPZABACHI;
    // All 21 chart options reset to a default-constructed OPZABACHI.
    Opzioni<A>(w, NomeRecord("Abachi"), o, A(),
               {{B, &A::b},           {PassoB, &A::passoB},         {IntervalliB, &A::intervalliB},
                {L, &A::l},           {PassoL, &A::passoL},         {IntervalliL, &A::intervalliL},
                {D, &A::d},           {PassoD, &A::passoD},         {IntervalliD, &A::intervalliD},
                {LSuB, &A::lSuB},     {PassoLSuB, &A::passoLSuB},   {IntervalliLSuB, &A::intervalliLSuB},
                {N, &A::n},           {PassoN, &A::passoN},         {IntervalliN, &A::intervalliN},
                {Ex, &A::ex},         {Ey, &A::ey},                 {Tx, &A::tx},
                {Ty, &A::ty},         {Alfa, &A::alfa},             {Omega, &A::omega}});
}

// The report options: the pile report's "one section every n" (0 in a new
// project, the value the report window opens with otherwise), the rows of
// the stress tables of the report of shallow foundations (a number outside
// takes the value of a row the window adds).
void OpzioniRelazione(Percorso& w, Progetto& p) {
    using namespace limiti_relazione;
    // Only entries 1, 5 and 9 of the pile report options are checked. Each resets to the same
    // index of OpzioniRisultatiIniziali, and 0 is accepted.
    for (size_t k : {size_t{1}, size_t{5}, size_t{9}})
        w.Opzione(NomeRecord("Relazione palo"), SezioneOgni, p.relPalo.opzioniRisultati[k],
                  cRelPalo::OpzioniRisultatiIniziali[k], true);
    for (int k = 0; k < cRelFond::NumTabelle; ++k) {
        // The new-row values of table k give the reset of each column.
        const std::vector<double> nuova = cRelFond::NuovaRiga(k);
        auto& righe = p.relFond.tabelle[static_cast<size_t>(k)];
        for (size_t i = 0; i < righe.size(); ++i) {
            const NomeRecord r = NomeRecord("Relazione, tensioni ").Seguito(NomiTabelle[k]).Parte("riga", Numero(i));
            // A column is checked only when both the stored row and the new-row values have it.
            // Extra columns on either side are not visited.
            for (size_t c = 0; c < righe[i].size() && c < nuova.size(); ++c) {
                const CampoLimitato& campo = *ColonneTabelle[k][c];
                // Whether 0 passes is decided per column by ZeroNuovaRiga.
                w.Opzione(r, campo, righe[i][c], nuova[c], ZeroNuovaRiga(&campo));
            }
        }
    }
}

void OpzioniPalo(Percorso& w, Progetto& p) {
    using namespace limiti_opzioni_palo;
    const NomeRecord r("Opzioni palo");
    using O = OPZIONI_PALO;
    Opzioni<O>(w, r, p.opzPalo, O(),
               {{Zc, &O::zc},
                {Pl, &O::pl},
                {PlA, &O::plA},
                {PlB, &O::plB},
                {PlN, &O::plN},
                {MoltiplicatorePassiva, &O::moltiplicatorePassiva},
                {MoltiplicatoreCu, &O::moltiplicatoreCu},
                {PercentualePunta, &O::percentualePunta},
                {PressionePianoCampagna, &O::pressionePianoCampagna},
                {KhCostante, &O::khCostante},
                {KhA, &O::khA},
                {KhB, &O::khB},
                {KhN, &O::khN},
                {WLim, &O::wLim},
                {SpostLimLaterale, &O::spostLimLaterale},
                {SpostLimPunta, &O::spostLimPunta}});
    using L = cPressioneLimitePalo;
    // Each layer's limit-pressure entry resets to a default-constructed cPressioneLimitePalo,
    // named with a 1-based "strato" part.
    for (int i = 0; i < p.pressioniLimite.Count(); ++i)
        Opzioni<L>(w, NomeRecord("Pressione limite").Parte("strato", Numero(i)), p.pressioniLimite[i], L(),
                   {{PlStrato, &L::pl},
                    {AStrato, &L::a},
                    {BStrato, &L::b},
                    {NStrato, &L::n},
                    {MpStrato, &L::mp},
                    {McuStrato, &L::mcu}});
    // The reinforcement options have no reset: a new project's values.
    using A = OPZIONI_ARMATURA_PALO;
    A nuovo;
    // InitNuovoProgetto fills the new-project values before they serve as resets.
    nuovo.InitNuovoProgetto();
    using namespace limiti_palo;
    Opzioni<A>(w, r, p.opzArmaturaPalo, nuovo,
               {{DiametroFerriArmatura, &A::diametroFerri},
                {CopriferroArmatura, &A::copriferro},
                {DiametroStaffeArmatura, &A::diametroStaffe},
                {NumeroMinimoFerriArmatura, &A::nMinimoFerri},
                {PercentualeMinimaArmatura, &A::percentualeMinima},
                {PassoMaxStaffeArmatura, &A::passoMaxStaffe},
                {DiametroTuboArmatura, &A::diametroTubo},
                {SpessoreTuboArmatura, &A::spessoreTubo},
                {CotThetaArmatura, &A::cotTheta}});
}

// The crack widths and stress coefficients: those "Imposta coeff" sets for
// the design code and the environment class.
void OpzioniSle(Percorso& w, OPZIONI_SLE& o, int32_t normativa) {
    // The reference takes the stored environment class before SetLimiti runs for the design code's
    // window group. This way the resets match the project's class.
    OPZIONI_SLE rif;
    rif.classeAmbiente = o.classeAmbiente;
    rif.SetLimiti(OPZIONI_SLE::GruppoFinestra(normativa));
    const NomeRecord r("Opzioni verifiche SLE");
    // The three crack widths share the W field's range, and the six stress coefficients below
    // share K's.
    for (double OPZIONI_SLE::*k : {&OPZIONI_SLE::w1, &OPZIONI_SLE::w2, &OPZIONI_SLE::w3})
        w.Opzione(r, OPZIONI_SLE::W, o.*k, rif.*k);
    for (double OPZIONI_SLE::*k : {&OPZIONI_SLE::raraCls, &OPZIONI_SLE::raraAcciaio, &OPZIONI_SLE::qpCls,
                                   &OPZIONI_SLE::qpAcciaio, &OPZIONI_SLE::frequenteCls,
                                   &OPZIONI_SLE::frequenteAcciaio})
        w.Opzione(r, OPZIONI_SLE::K, o.*k, rif.*k);
}

// The factors of the ultimate-state window: those "Imposta valori" sets for
// the design code. The first cube-to-cylinder factor, which no window edits
// and the concrete modulus takes, has the range and the reset of the one
// the window edits.
void OpzioniSlu(Percorso& w, OPZSLU& o, int32_t normativa) {
    OPZSLU rif;
    // The resets come from ImpostaValori for the code in force.
    rif.ImpostaValori(normativa);
    const NomeRecord r("Opzioni verifiche SLU");
    w.Opzione(r, OPZSLU::GammaCampo, o.gammaC, rif.gammaC);
    w.Opzione(r, OPZSLU::GammaCampo, o.gammaS, rif.gammaS);
    w.Opzione(r, OPZSLU::GammaCampo, o.sicurezzaProfilati, rif.sicurezzaProfilati);
    w.Opzione(r, OPZSLU::RiduzioneCampo, o.rapporto, rif.rapporto);
    w.Opzione(r, OPZSLU::RiduzioneCampo, o.alphaCC, rif.alphaCC);
    w.Opzione(r, OPZSLU::SezioneCampo, o.sicurezzaSezione, rif.sicurezzaSezione);
    // rapporto1 is reset to rif.rapporto, the same value as the factor the window edits.
    w.Opzione(r, OPZSLU::RiduzioneCampo, o.rapporto1, rif.rapporto);
}

// The factors of the design-code window: those "Imposta coefficienti" sets
// (the confidence factor that of the knowledge level; the correlation
// factors those of the number of verticals; the allowable-stress safety
// factors, which that button leaves, their defaults).
void Fattori(Percorso& w, Progetto& p) {
    using C = COEFFPARZIALI;
    const NomeRecord r("Coefficienti parziali");
    // Runs twice: first for the static factors, reset to a default COEFFPARZIALI, then for the
    // seismic factors, reset after InitSismici.
    for (bool sismici : {false, true}) {
        C& c = sismici ? p.coeffSismici : p.coeffStatici;
        C rif;
        if (sismici) rif.InitSismici();
        for (double C::*f : {&C::permFavA1, &C::permFavA2, &C::permSfavA1, &C::permSfavA2, &C::varFavA1,
                             &C::varFavA2, &C::varSfavA1, &C::varSfavA2, &C::slu96PermSfav, &C::slu96PermFav,
                             &C::slu96Var})
            w.Opzione(r, CoeffAzioni, c.*f, rif.*f);
        for (double C::*f : {&C::tanPhiM1, &C::tanPhiM2, &C::coesioneM1, &C::coesioneM2, &C::cuM1, &C::cuM2,
                             &C::gammaM1, &C::gammaM2})
            w.Opzione(r, CoeffSicurezza, c.*f, rif.*f);
        // The confidence factor's reset comes from the same record's knowledge level, so it
        // follows whatever level the file holds.
        w.Opzione(r, CoeffSicurezza, c.fattoreConfidenza, FattoreConfidenzaLivello(c.livelloConoscenza));
    }
    using R = COEFFRESISTENZA;
    const R resistenza;
    // The shallow-foundation resistance factors reset to a default-constructed COEFFRESISTENZA.
    for (double R::*f : {&R::portanzaR1, &R::scorrimentoR1, &R::portanzaR2, &R::scorrimentoR2, &R::portanzaR3,
                         &R::scorrimentoR3, &R::lateraleR3, &R::portanzaSismicaR3})
        w.Opzione(r, CoeffSicurezza, p.coeffResistenza.*f, resistenza.*f);
    // The resistance factors and the transverse factors; the rest is carried.
    const COEFFRESISTENZAPALI pali = COEFFRESISTENZAPALI::Default();
    // Indices 0 through 38, which is 39 values, are checked against Default(). Any values past
    // index 38 are not visited.
    for (size_t k = 0; k <= 38; ++k) w.Opzione(r, CoeffSicurezza, p.coeffResistenzaPali.valori[k], pali.valori[k]);
    COEFFRIDUZIONEPALI& x = p.coeffRiduzionePali;
    double xi3 = 0, xi4 = 0;
    // The xi3 and xi4 resets come from the stored number of verticals.
    CoeffXi(x.indiceVerticali, xi3, xi4);
    w.Opzione(r, CoeffSicurezza, x.xi3, xi3);
    w.Opzione(r, CoeffSicurezza, x.xi4, xi4);
    // The allowable-stress safety factors reset to the defaults of a default-constructed
    // OPZPORTANZA and OPZIONI_PALO.
    const OPZPORTANZA portanza;
    w.Opzione(r, CoeffSicurezza, p.opzPortanza.fsPortanza, portanza.fsPortanza);
    w.Opzione(r, CoeffSicurezza, p.opzPortanza.fsScorrimento, portanza.fsScorrimento);
    const OPZIONI_PALO palo;
    w.Opzione(r, CoeffSicurezza, p.opzPalo.fsPunta, palo.fsPunta);
    w.Opzione(r, CoeffSicurezza, p.opzPalo.fsLaterale, palo.fsLaterale);
    w.Opzione(r, CoeffSicurezza, p.opzPalo.fsTrasversale, palo.fsTrasversale);
}

// The display units of a message in force while it is worded.
class UnitaMessaggio {
public:
    // Saves the global DisplayUnitIndex and installs `u`, and the destructor puts the saved array
    // back. The old units return even when wording throws, and copying is deleted so the restore
    // happens once.
    explicit UnitaMessaggio(const DisplayUnitArray& u) : prima_(DisplayUnitIndex) { DisplayUnitIndex = u; }
    ~UnitaMessaggio() { DisplayUnitIndex = prima_; }
    UnitaMessaggio(const UnitaMessaggio&) = delete;
    UnitaMessaggio& operator=(const UnitaMessaggio&) = delete;

private:
    DisplayUnitArray prima_;
};

// Converts an internal value to display units. Angles are converted in place by ConvertAngle(v,
// 1), and other values are divided by UnitFactor. With a factor of 100, for example, 250 shows as
// 2.5.
double InUnita(double v, TipoUnita unita) {
    if (unita == ANGOLI) {
        ConvertAngle(v, 1);
        return v;
    }
    return v / UnitFactor(unita);
}

}  // namespace

// Builds a name from the text, the suffix, an optional " n", an optional ", part n" and an
// optional quoted name. For example, ("Fondazione", 1) named F1 gives: Fondazione 1 "F1".
std::string NomeRecord::Testo() const {
    std::string t = std::string(testo_) + seguito_;
    if (conNumero_) t += " " + std::to_string(numero_);
    if (parte_) t += std::string(", ") + parte_ + " " + std::to_string(numeroParte_);
    if (nome_) {
        size_t n = 0;
        while (n < capienzaNome_ && nome_[n] != '\0') ++n;
        // The name is scanned up to capienzaNome_ or the first NUL, so a full buffer with no
        // terminator still stops. An empty name adds nothing. The bytes are converted from CP1252
        // to UTF-8 and put on one line.
        if (n) t += " \"" + TestoSuUnaRiga(Cp1252ToUtf8(std::string_view(nome_, n))) + "\"";
    }
    return t;
}

// NaN and infinities get fixed words. Other values use to_chars' shortest round-trip form, which
// fits in 32 characters.
std::string NumeroScritto(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "+inf" : "-inf";
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Limits use general format with 6 significant digits: 0.1234567 gives "0.123457" and 1e7 gives
// "1e+07".
std::string LimiteScritto(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

// The visit order below is the order of the messages. NormalizzaNumeriLimitati stops at the first
// number that must fail, so an earlier record is always reported first.
void PerNumeriLimitati(Progetto& p, const std::function<void(NumeroLimitato&)>& f) {
    Percorso w(f);
    for (int i = 0; i < p.terreni.Count(); ++i)
        Terreno(w, p.terreni[i], NomeRecord("Terreno", Numero(i)).Nome(p.terreni[i].nome));
    Stratigrafia(w, p);
    Prove(w, p);
    Sisma(w, p.sisma);
    Fondazioni(w, p);
    Rilevato(w, p.rilevato);
    Palo(w, p.palo);
    Materiali(w, p);
    Condizioni(w, p);
    OpzioniSuperficiali(w, p);
    OpzioniAbachi(w, p.opzAbachi);
    OpzioniPalo(w, p);
    // The valid design code is taken once and sets the SLE and SLU resets below.
    const int32_t normativa = p.datiProgetto.NormativaValida();
    OpzioniSle(w, p.opzSle, normativa);
    OpzioniSlu(w, p.opzSlu, normativa);
    Fattori(w, p);
    OpzioniRelazione(w, p);
}

// Checks one working pile's sizes and reinforcement, none of which has a reset. The record is the
// 0-based pile number plus 1.
void PerMisurePalo(cWorkPalo& p, const std::function<void(NumeroLimitato&)>& f) {
    using namespace limiti_palo;
    Percorso w(f);
    const NomeRecord r("Palo", static_cast<int64_t>(p.numero) + 1);
    // A pile has a section and a length: the pile window refuses one without.
    w.DatoEntro(r, Dmax, p.diametroTesta, SenzaZero(Dmax.limiti));
    w.DatoEntro(r, Dmin, p.diametroBase, SenzaZero(Dmin.limiti));
    w.DatoEntro(r, L, p.lunghezza, SenzaZero(L.limiti));
    ARMATURA_PALO& a = p.armatura;
    // Bar counts run from 0 to MaxFerri in both stretches.
    constexpr Intervallo conteggio{0, MaxFerri};
    w.DatoEntro(r, NumeroFerriTratto, a.nFerriSup, conteggio);
    w.DatoEntro(r, NumeroFerriTratto, a.nFerriInf, conteggio);
    // A tube or a generic section places no bars: the checks take its own sizes.
    if (p.tipoSezione == SEZIONE_TUBO) {
        w.Dato(r, DiametroTuboArmatura, a.diametroTubo);
        w.Dato(r, SpessoreTuboArmatura, a.spessoreTubo);
        return;
    }
    if (p.tipoSezione == SEZIONE_GENERICA) {
        w.Dato(r, Area, p.area);
        w.Dato(r, ModuloResistenza, p.moduloResistenza);
        w.Dato(r, MomentoUltimo, p.momentoResistente);
        return;
    }
    // Bar diameter, stirrup diameter and spacing each take what either of their two windows takes.
    constexpr Intervallo ferri = Unione(DiametroFerri, DiametroFerriOpzioni);
    constexpr Intervallo staffe = Unione(DiametroStaffe, DiametroStaffeOpzioni);
    constexpr Intervallo passo = Unione(PassoStaffe, PassoMaxStaffe);
    // The depth where the reinforcement changes is checked against QuotaCambio, not the field's
    // own range.
    w.DatoEntro(r, QuotaCambioTratto, a.profonditaCambio, QuotaCambio);
    // A stretch without bars needs no bar diameter; with bars it has one.
    w.DatoEntro(r, DiametroFerriTratto, a.diametroFerriSup, ferri, a.nFerriSup == 0);
    w.DatoEntro(r, DiametroFerriTratto, a.diametroFerriInf, ferri, a.nFerriInf == 0);
    // No stirrups (0) is a case the checks make as such.
    for (double* d : {&a.passoStaffeSup, &a.passoStaffeInf}) w.DatoEntro(r, PassoStaffeTratto, *d, passo, true);
    for (double* d : {&a.diametroStaffeSup, &a.diametroStaffeInf})
        w.DatoEntro(r, DiametroStaffeTratto, *d, staffe, true);
    // The cover places the bars and the stirrups and sets the depth of the
    // shear and crack checks: it is never "not set".
    w.Dato(r, CopriferroArmatura, a.copriferro);
    // The spacing the capacities may set from the largest one (NTC minimums)
    // must be one the reader takes back; 0 gives no stirrups.
    w.Dato(r, PassoMaxStaffeArmatura, a.passoMaxStaffe, true);
}

// The walk takes a non-const pile, so the constness is cast away. The lambda only reads. Once a
// number fails, && skips the remaining Ammesso calls, but the walk still runs to its end.
bool MisureAmmesse(const cWorkPalo& p) {
    bool ammesso = true;
    PerMisurePalo(const_cast<cWorkPalo&>(p), [&](NumeroLimitato& n) { ammesso = ammesso && n.Ammesso(); });
    return ammesso;
}

// Walks the project in PerNumeriLimitati order. An option out of range gets its reset written and
// counted. A data number out of range throws NumeroNonValido with its message, and resets made
// before the throw stay written. Then, in embankment mode only, a geometry error also throws.
// Returns the number of resets.
int NormalizzaNumeriLimitati(Progetto& p, const DisplayUnitArray& unita) {
    int ripristinati = 0;
    PerNumeriLimitati(p, [&](NumeroLimitato& n) {
        if (n.Ammesso()) return;
        if (!n.ripristino) throw NumeroNonValido("File dati non valido!!\n" + MessaggioFuoriLimiti(n, unita));
        n.valore.Scrivi(*n.ripristino);
        ++ripristinati;
    });
    if (p.datiProgetto.modoFondazione == MODO_RILEVATO) {
        const std::string errore = MessaggioErroreRilevato(p.rilevato.ErroreGeometria(), unita);
        if (!errore.empty()) throw NumeroNonValido("File dati non valido!!\n" + errore);
    }
    return ripristinati;
}

// Words the message from the object's record name, field, current stored value and range in force.
std::string MessaggioFuoriLimiti(const NumeroLimitato& n, const DisplayUnitArray& unita) {
    return MessaggioFuoriLimiti(n.Record(), *n.campo, n.valore.Leggi(), n.limiti, unita);
}

// The caller's units are installed before UnitName and InUnita run, so the name and the numbers
// match. Without a unit name, no space or unit is added. The result reads "record: field = value
// unit fuori dai limiti ammessi [min..max unit].".
std::string MessaggioFuoriLimiti(const std::string& record, const CampoLimitato& campo, double valore,
                                 Intervallo limiti, const DisplayUnitArray& unita) {
    const UnitaMessaggio u(unita);
    const TipoUnita tipo = campo.unita;
    const std::string nome = UnitName(tipo);
    const std::string spazioUnita = nome.empty() ? std::string() : " " + nome;
    return record + ": " + campo.nome + " = " + NumeroScritto(InUnita(valore, tipo)) + spazioUnita +
           " fuori dai limiti ammessi [" + LimiteScritto(InUnita(limiti.minimo, tipo)) + ".." +
           LimiteScritto(InUnita(limiti.massimo, tipo)) + spazioUnita + "].";
}

// Words the two embankment geometry errors with lengths in the caller's units. Any other kind
// gives an empty string, which NormalizzaNumeriLimitati treats as no error.
std::string MessaggioErroreRilevato(const ErroreRilevato& e, const DisplayUnitArray& unita) {
    const UnitaMessaggio u(unita);
    auto lunghezza = [](double v) { return FormatValueUnit(v, LUNG1, 2); };
    switch (e.tipo) {
    case ErroreRilevato::BASE_NEGATIVA:
        return "Geometria rilevato errata!\nLe basi dei lati inclinati (" + lunghezza(e.baseSinistra) + ", " +
               lunghezza(e.baseDestra) + ") non possono essere negative.";
    case ErroreRilevato::BASI_OLTRE_BASE:
        return "Geometria rilevato errata!\nLa somma delle basi dei lati inclinati (" + lunghezza(e.baseSinistra) +
               " + " + lunghezza(e.baseDestra) + " = " + lunghezza(e.baseSinistra + e.baseDestra) +
               ") supera la base totale (" + lunghezza(e.B) + ").";
    default: return std::string();
    }
}

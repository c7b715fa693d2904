/*
 * Builds one stress field per calculation combination over all of the project's footings, and puts
 * it to work for point values, induced and overburden profiles, plan and depth extents, the
 * automatic bulb depth and the calculation points of a footing. CampoTensioni gives each footing
 * its geometry, load and element grid once, in its constructor; after that Tensione and Tensioni
 * only read them, and strip footings are evaluated on their plane y = 0. Profiles send their
 * points to the field in blocks of 64 and poll the progress bar and the stop window between
 * points. LimitiTensione builds one field per combination on first use and reuses it for every
 * calculation point of every footing.
 */
#include "compute/StressProfiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "compute/CombinationLoads.h"
#include "core/Sinks.h"
#include "core/Utility.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"

namespace {

// Positions are compared in whole millimetres so that the drift of repeated additions does not
// drop the end point. With a start of 0 and a step of 0.1, ten additions give 0.9999999999999999;
// that rounds to 1000 like the end 1.0, so the point at the end is still taken.
int Mm(double v) { return RoundToInt(1000.0 * v); }

int NumeroCombinazioni(const Progetto& p) { return static_cast<int>(p.combinazioniCalcolo.size()); }

// The most points of a profile, or steps of a depth search: far more than any
// project the windows allow asks for (a few thousand). A range or a step from
// a damaged file that asks for more gives no profile, never minutes of work
// and a polygon of gigabytes; the ends stay where depths in millimetres fit
// an int.
constexpr double MaxPuntiProfilo = 100000;

// The test `passo > 0` rejects NaN steps as well as zero and negative ones, and the `fabs` tests
// reject NaN ends. A reversed range (end below start) passes and yields one point.
bool ProfiloAmmesso(double inizio, double fine, double passo) {
    return passo > 0 && std::fabs(inizio) < 1e6 && std::fabs(fine) < 1e6 &&
           (fine - inizio) / passo <= MaxPuntiProfilo;
}

// Holds the progress bar and the stop window open for one computation.
class FinestreCalcolo {
public:
    // The destructor hides both windows, so every way out of the scope closes them, including the
    // early `return false` of a stopped search.
    FinestreCalcolo(int passi, const char* titolo) {
        Progress().Show(passi);
        Stopper().Show(titolo);
    }
    ~FinestreCalcolo() {
        Progress().Hide();
        Stopper().Close();
    }
};

}  // namespace

StatoVisteTensioni& StatoTensioniCorrente() { return ProgettoCorrente().statoTensioni; }

int NumeroFondazioniTensioni(const Progetto& p) {
    switch (p.datiProgetto.modoFondazione) {
    case MODO_SUPERFICIALI: return static_cast<int>(p.fondazioni.size());
    case MODO_RILEVATO: return 1;
    default: return 0;
    }
}

// Footing i's cTensione gets its geometry, in embankment mode the project's embankment, which
// replaces it. It then gets the resultant's NP and ex for the diffusion method and the element
// grid of combination c. `striscia_` stays index-parallel to `tensioni_`.
CampoTensioni::CampoTensioni(const Progetto& p, int c) {
    const int n = NumeroFondazioniTensioni(p);
    const bool rilevato = p.datiProgetto.modoFondazione == MODO_RILEVATO;
    tensioni_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const cGeometriaSup f = GeometriaFondazione(p, i);
        auto t = std::make_unique<cTensione>();
        t->ImpostaGeometria(&f, rilevato ? &p.rilevato : nullptr);
        const cCarico R = CaricoCombinazione(p, f, c);
        // `scarico_` starts true and becomes false at the first footing with any nonzero resultant
        // component; with no footings it stays true.
        if (R.NP != 0 || R.MxP != 0 || R.MyP != 0) scarico_ = false;
        t->ImpostaCarico(R.NP, R.ex);
        t->CostruisciGriglia(p, c);
        striscia_.push_back(f.forma == FORMA_NASTRIFORME);
        tensioni_.push_back(std::move(t));
    }
}

// A strip is a plane problem: the point's y is replaced by 0 so that the strip's section plane is
// read. Contributions are summed in footing order.
double CampoTensioni::Tensione(const cPoint3D& pt, double nu) const {
    double s = 0;
    for (size_t i = 0; i < tensioni_.size(); ++i) {
        const cPoint3D q(pt.x, striscia_[i] ? 0.0 : pt.y, pt.z);
        s += tensioni_[i]->Valuta(q, nu);
    }
    return s;
}

// `out` is zeroed first and then each footing adds to it. One LavoroBlocco serves all footings so
// its buffers are resized only once.
void CampoTensioni::Tensioni(const cPoint3D* punti, const double* nu, int n, double* out) const {
    if (n <= 0) return;
    std::fill(out, out + n, 0.0);
    std::vector<cPoint3D> piani;  // the points of a strip, on its plane y = 0
    LavoroBlocco lavoro;
    for (size_t i = 0; i < tensioni_.size(); ++i) {
        const cPoint3D* q = punti;
        if (striscia_[i]) {
            // The y = 0 copy is rebuilt for each strip footing; footings that are not strips read
            // the caller's points directly.
            piani.assign(punti, punti + n);
            for (cPoint3D& p : piani) p.y = 0.0;
            q = piani.data();
        }
        tensioni_[i]->AggiungiValori(q, nu, n, out, lavoro);
    }
}

// StratoAQuota takes an elevation, so the depth is negated. No layer at that depth, or a layer
// without soil, gives a ratio of 0.
double PoissonInProfondita(const ColonnaStrati& colonna, double z) {
    const int k = StratoAQuota(colonna, -z);
    if (k < 0) return 0;
    const TERRENOBASE* t = colonna[static_cast<size_t>(k)].terreno;
    return t ? t->poisson : 0.0;
}

// Every call builds a whole CampoTensioni, grids included; callers that need many points use one
// field and its Tensione.
double TensioneInPunto(const Progetto& p, const cPoint3D& pt, int c, const ColonnaStrati* colonna,
                       const cPointR& puntoSezione) {
    ColonnaStrati propria;
    if (!colonna) {
        propria = ColonnaTerreno(p, puntoSezione.x, puntoSezione.y);
        colonna = &propria;
    }
    const CampoTensioni campo(p, c);
    return campo.Tensione(pt, PoissonInProfondita(*colonna, pt.z));
}

cPoligono ProfiloTensioni(const CampoTensioni& campo, const ColonnaStrati& colonna, cPoint3D pt, int asse,
                          double inizio, double fine, double passo, bool avanzamento, bool* fermato) {
    cPoligono poli;
    if (fermato) *fermato = false;
    if (!ProfiloAmmesso(inizio, fine, passo)) return poli;
    // The points go to the field in blocks (it takes them eight at a time);
    // the progress and the stop window still go point by point, a stop
    // dropping the rest of the block.
    constexpr size_t Blocco = 64;
    std::vector<cPoint3D> punti;
    std::vector<double> ascisse, nu, valori;
    // The abscissa advances by repeated addition of the step. `ultimo` is set once the next
    // position, in millimetres, lies beyond the end.
    double t = inizio;
    bool ultimo = false;
    // `i` counts points across blocks, so the progress bar steps once per point.
    for (int i = 0; !ultimo;) {
        punti.clear();
        ascisse.clear();
        nu.clear();
        while (punti.size() < Blocco && !ultimo) {
            if (asse == 0) pt.x = t;
            else if (asse == 1) pt.y = t;
            else pt.z = t;
            punti.push_back(pt);
            ascisse.push_back(t);
            nu.push_back(PoissonInProfondita(colonna, pt.z));
            t += passo;
            ultimo = Mm(t) > Mm(fine);
        }
        valori.resize(punti.size());
        campo.Tensioni(punti.data(), nu.data(), static_cast<int>(punti.size()), valori.data());
        for (size_t k = 0; k < punti.size(); ++k, ++i) {
            if (avanzamento) Progress().Step(i);
            const double tk = ascisse[k], sk = valori[k];
            // Horizontal profiles plot stress against position. The vertical profile plots depth
            // downwards as negative y.
            if (asse == 0 || asse == 1) poli.AddVertex(cPointR(tk, sk));
            else poli.AddVertex(cPointR(sk, -tk));
            // After the very last point there is no poll, so a stop pressed then is not reported.
            if (ultimo && k + 1 == punti.size()) break;
            // A stop returns the vertices already added, and the rest of the computed block is
            // discarded.
            if (Stopper().Poll()) {
                if (fermato) *fermato = true;
                return poli;
            }
        }
    }
    return poli;
}

cPoligono DiagrammaTensioni(const Progetto& p, cPoint3D pt, int asse, double inizio, double fine, double passo,
                            int c, const cPointR& puntoSezione) {
    if (!ProfiloAmmesso(inizio, fine, passo)) return cPoligono();
    // The window lives until the function returns, that is, until the profile is complete or
    // empty.
    const FinestreCalcolo finestre(RoundToInt((fine - inizio) / passo), "Calcolo tensioni");
    const ColonnaStrati colonna = ColonnaTerreno(p, puntoSezione.x, puntoSezione.y);
    const CampoTensioni campo(p, c);
    return ProfiloTensioni(campo, colonna, pt, asse, inizio, fine, passo, true, nullptr);
}

cPoligono ProfiloGeostatico(const Progetto& p, const cPointR& punto, double cima, double /*inizio*/, double fine,
                            double passo, int /*c*/) {
    cPoligono poli;
    if (!ProfiloAmmesso(cima, fine, passo)) return poli;
    const ColonnaStrati colonna = ColonnaTerreno(p, punto.x, punto.y);
    // A nonzero analysis condition selects total stresses, the undrained case.
    const bool totale = p.condizioneAnalisi.condizione != 0;
    double t = 0;
    for (;;) {
        // The first vertex lies at depth `cima`, and the loop ends on the millimetre test or on a
        // stop, keeping the vertices computed so far.
        const double s = TensioneGeostatica(colonna, cima + t, totale);
        poli.AddVertex(cPointR(s, -(cima + t)));
        t += passo;
        if (Mm(cima + t) > Mm(fine)) break;
        if (Stopper().Poll()) break;
    }
    return poli;
}

void EstensionePianta(const Progetto& p, StatoVisteTensioni& s) {
    // The lower corner starts at the origin, so the lower ends never exceed 0. The upper corner
    // starts far negative and takes only footing extents. The margins are added afterwards.
    cPointR basso(0, 0), alto(-1e10, -1e10);
    const int n = NumeroFondazioniTensioni(p);
    for (int i = 0; i < n; ++i) {
        const cGeometriaSup f = GeometriaFondazione(p, i);
        const double X = f.posizione.x, Y = f.posizione.y;
        basso = basso.Min(cPointR(X - f.B / 2, Y - f.L / 2));
        alto = alto.Max(cPointR(X + f.B / 2, Y + f.L / 2));
    }
    const double mx = p.opzTensioni.estensioneX, my = p.opzTensioni.estensioneY;
    s.LimitiVistaTensioni[0] = cPointR(basso.x - mx, alto.x + mx);
    s.LimitiVistaTensioni[1] = cPointR(basso.y - my, alto.y + my);
}

bool LimitiTensione(const Progetto& p, StatoVisteTensioni& s) {
    s.TensioneMinimaBulbo = 1e10;
    EstensionePianta(p, s);
    const int nf = NumeroFondazioniTensioni(p);
    double cima = 0;
    for (int i = 0; i < nf; ++i) cima = std::max(cima, GeometriaFondazione(p, i).D);
    const OPZTENSIONI& opz = p.opzTensioni;
    const double estensione = static_cast<double>(opz.estensioneZ);
    // Mode 0 uses the assigned extent below the deepest foundation level, and the calculation
    // ranges take the view ranges.
    if (opz.modoEstensioneZ == 0) {
        s.LimitiVistaTensioni[2] = cPointR(cima, cima + estensione);
        s.LimitiCalcoloTensioni = s.LimitiVistaTensioni;
        return true;
    }

    // Progress and stop window for the search, both closed however it ends.
    FinestreCalcolo finestre(50, "Limiti tensione");
    const int nc = NumeroCombinazioni(p);
    const double passo = opz.passo > 0 ? opz.passo : 0.1;
    // The deepest limit found; the top of the range when none is.
    double fondo = cima;
    bool trovato = false;
    s.LimitiVistaTensioni[2] = cPointR(cima, fondo);
    std::vector<std::unique_ptr<CampoTensioni>> campi(static_cast<size_t>(nc));
    int contatore = 0;
    for (int k = 0; k < nf; ++k) {
        ++contatore;
        const LPointR punti = ContornoFondazione(p, k, 0, 0);
        for (const cPointR& q : punti) {
            ++contatore;
            const ColonnaStrati colonna = ColonnaTerreno(p, q.x, q.y);
            // The column stores elevations, so its bottom is negated into a depth; an empty column
            // uses QuotaFondoColonna.
            const double zFondo = colonna.empty() ? -QuotaFondoColonna : -colonna.back().fondo.z;
            double precedente = 0;
            for (int c = 0; c < nc; ++c) {
                ++contatore;
                // A field is built the first time its combination is reached and is then reused
                // for every later plan point.
                if (!campi[static_cast<size_t>(c)]) campi[static_cast<size_t>(c)] = std::make_unique<CampoTensioni>(p, c);
                const CampoTensioni& campo = *campi[static_cast<size_t>(c)];
                double limite = cima;
                // An unloaded field induces no stress, so its limit stays at the top.
                if (!campo.Scarico()) {
                    for (double z = cima, passi = 0;; ++passi) {
                        ++contatore;
                        // The counter wraps so that the bar, shown with 50 steps, cycles instead
                        // of overflowing.
                        if (contatore > 50) contatore = 1;
                        Progress().Step(contatore);
                        const double s0 = TensioneGeostatica(colonna, z, false);
                        const double sz = campo.Tensione(cPoint3D(q.x, q.y, z), PoissonInProfondita(colonna, z));
                        // The search stops where the induced stress is at most the given ratio of
                        // the overburden and still falling. With a ratio of 0.1, an overburden of
                        // 20000, a stress of 1800 and a previous value of 2000, the limit is this
                        // z.
                        if (s0 * opz.percentuale >= sz && precedente > sz) {
                            limite = z;
                            break;
                        }
                        precedente = sz;
                        z += passo;
                        // The bottom of the column, or as far as any
                        // profile goes.
                        if (z > zFondo || passi >= MaxPuntiProfilo) {
                            // Reaching the column bottom or the step cap takes the assigned extent
                            // itself as the limit.
                            limite = estensione;
                            break;
                        }
                        if (Stopper().Poll()) return false;
                    }
                }
                fondo = std::max(fondo, limite);
                trovato = true;
                s.LimitiVistaTensioni[2] = cPointR(cima, fondo);
            }
        }
    }
    // No combinations or no calculation points leave nothing found, so the extent below the top is
    // used.
    if (!trovato) fondo = cima + estensione;
    s.LimitiVistaTensioni[2] = cPointR(cima, std::max(fondo, cima));
    s.LimitiCalcoloTensioni = s.LimitiVistaTensioni;
    return true;
}

bool CompletaLimitiProfondita(const Progetto& p, StatoVisteTensioni& s, bool mantieniCima) {
    if (s.ProfonditaNota()) return true;
    // The search runs on a copy, so a stop leaves `s` untouched; only the depth range is taken
    // back from it, with its bottom kept no higher than its top.
    StatoVisteTensioni copia = s;
    if (!LimitiTensione(p, copia)) return false;
    const double cima = mantieniCima ? s.LimitiVistaTensioni[2].x : copia.LimitiVistaTensioni[2].x;
    s.LimitiVistaTensioni[2] = cPointR(cima, std::max(cima, copia.LimitiVistaTensioni[2].y));
    return true;
}

// The first point is the centre shifted by (dx, dy); the outline points are not shifted.
LPointR ContornoFondazione(const Progetto& p, int i, double dx, double dy) {
    LPointR v;
    const cGeometriaSup f = GeometriaFondazione(p, i);
    const double X = f.posizione.x, Y = f.posizione.y, B = f.B, L = f.L;
    v.AddXY(X + dx, Y + dy);
    if (p.opzCedimenti.puntiCalcolo == 0) return v;
    // A strip is a plane section, so its points lie on the line y = Y at the two edges and, for an
    // embankment, at the ends of the side slopes.
    if (f.forma == FORMA_NASTRIFORME) {
        v.AddUnique(cPointR(X - B / 2, Y), 0);
        v.AddUnique(cPointR(X + B / 2, Y), 0);
        if (p.datiProgetto.modoFondazione == MODO_RILEVATO) {
            v.AddUnique(cPointR(X - B / 2 + p.rilevato.baseSinistra, Y), 0);
            v.AddUnique(cPointR(X + B / 2 - p.rilevato.baseDestra, Y), 0);
        }
        return v;
    }
    double b = B, l = L;
    // A circle becomes the square of equal area, with side sqrt(pi) B/2; for B = 2 this is about
    // 1.772.
    if (f.forma == FORMA_CIRCOLARE) b = l = std::sqrt(std::numbers::pi * (B / 2) * (B / 2));
    v.AddXY(X - b / 2, Y - l / 2);
    v.AddXY(X + b / 2, Y - l / 2);
    v.AddXY(X + b / 2, Y + l / 2);
    v.AddXY(X - b / 2, Y + l / 2);
    return v;
}

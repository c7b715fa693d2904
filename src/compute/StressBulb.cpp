/*
 * Computes the stress bulb of a vertical section. DimensionaBulbo sizes square cells,
 * CalcolaGrigliaBulbo evaluates the stress field at the main nodes and then at the cell centres,
 * ComputeElementiBulbo fans each cell into four triangles round its centre, and ContorniBulbo
 * traces the contour levels across those triangles. CalcolaBulbo runs them in that order and
 * raises the lower level bound between the grid and the contours. The centres must follow the main
 * nodes, since their positions are read from them. Both node stages spread columns over threads
 * through InParallelo, whose calling thread alone updates the progress bar and polls the stop
 * window that FinestreBulbo keeps open.
 */
#include "compute/StressBulb.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "core/Sinks.h"
#include "model/Project.h"
#include "model/RawBlocks.h"

namespace {

using Orologio = std::chrono::steady_clock;
// How often the stop window and the progress bar are looked after.
constexpr auto IntervalloControllo = std::chrono::milliseconds(40);

// Zero or less asks for one thread per core, and the count is held within 1 and the number of
// items: 0 on 8 cores with 5 columns gives 5. A core count reported as 0 is lifted to 1 by the
// clamp.
int NumeroFili(int richiesti, int lavori) {
    int n = richiesti;
    if (n <= 0) n = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(n, 1, std::max(lavori, 1));
}

// Runs lavoro(k) for k = 0 .. n - 1 on `fili` threads, the calling one among
// them. The calling thread calls controllo(items done) about every 40 ms
// and once when all are done; when it returns true the remaining items are
// dropped and false is returned.
bool InParallelo(int n, int fili, const std::function<void(int)>& lavoro, const std::function<bool(int)>& controllo) {
    // prossimo hands out each item once through fetch_add, fatti counts finished items for
    // controllo, and fermo keeps the other threads from taking new items; attivi, guarded by mx,
    // counts the threads still working.
    std::atomic<int> prossimo{0}, fatti{0};
    std::atomic<bool> fermo{false};
    std::mutex mx;
    std::condition_variable cv;
    int attivi = fili - 1;
    // An item already begun always runs to its end; a stop only keeps later items from starting.
    auto esegui = [&] {
        while (!fermo.load(std::memory_order_relaxed)) {
            const int k = prossimo.fetch_add(1);
            if (k >= n) break;
            lavoro(k);
            fatti.fetch_add(1);
        }
    };
    std::vector<std::thread> altri;
    altri.reserve(static_cast<size_t>(std::max(fili - 1, 0)));
    for (int i = 1; i < fili; ++i)
        altri.emplace_back([&] {
            esegui();
            const std::lock_guard<std::mutex> l(mx);
            --attivi;
            cv.notify_all();
        });
    bool fermato = false;
    auto ultimo = Orologio::now();
    // The calling thread's share, with the look at the stop window between items.
    while (!fermato) {
        const int k = prossimo.fetch_add(1);
        if (k >= n) break;
        lavoro(k);
        fatti.fetch_add(1);
        if (Orologio::now() - ultimo >= IntervalloControllo) {
            if (controllo(fatti.load())) fermato = true;
            ultimo = Orologio::now();
        }
    }
    if (fermato) fermo = true;
    // The others' last items.
    for (;;) {
        std::unique_lock<std::mutex> l(mx);
        // Waits for every other thread to finish, but wakes every 40 ms so controllo keeps
        // updating the progress and can still stop the rest.
        if (cv.wait_until(l, ultimo + IntervalloControllo, [&] { return attivi == 0; })) break;
        l.unlock();
        if (!fermato && controllo(fatti.load())) {
            fermato = true;
            fermo = true;
        }
        ultimo = Orologio::now();
    }
    for (std::thread& t : altri) t.join();
    // One more call with the final count; a stop asked for here still makes the result false,
    // though every item ran.
    if (!fermato && controllo(fatti.load())) fermato = true;
    return !fermato;
}

// Holds the progress bar and the stop window open for the whole grid.
class FinestreBulbo {
public:
    // Kept for the whole grid computation, so the progress bar and stop window close on every
    // return, the early ones included.
    FinestreBulbo(int passi, const std::string& titolo) {
        Progress().Show(passi);
        Stopper().Show(titolo);
    }
    ~FinestreBulbo() {
        Progress().Hide();
        Stopper().Close();
    }
    FinestreBulbo(const FinestreBulbo&) = delete;
    FinestreBulbo& operator=(const FinestreBulbo&) = delete;
};

}  // namespace

void GrigliaBulbo::Libera() {
    // Resets every field except the view and the combination.
    const int v = vista, c = combinazione;
    *this = GrigliaBulbo();
    vista = v;
    combinazione = c;
}

bool DimensionaBulbo(const SezioneBulbo& sez, int32_t& nxb, int32_t& nyb) {
    const double Ws = sez.s1 - sez.s0, Wz = sez.zb - sez.zt;
    // The negated comparisons also reject NaN.
    if (!std::isfinite(Ws) || !std::isfinite(Wz) || !(Ws > 0) || !(Wz > 0)) return false;
    // A stored value out of range (an old file) is first brought within it.
    const double x = std::clamp(nxb, DivisioniBulboMinime, DivisioniBulboMassime);
    const double y = std::clamp(nyb, DivisioniBulboMinime, DivisioniBulboMassime);
    auto tronca = [](double v) {
        v = std::trunc(v);
        return static_cast<int32_t>(std::clamp(v, double(DivisioniBulboMinime), double(DivisioniBulboMassime)));
    };
    // The shorter side keeps its division count, and the longer side gets enough divisions to keep
    // the cells square: Ws 10, Wz 4 and nyb 8 give nxb = trunc(2.5 * 8) = 20, with 0.5 m cells.
    // Equal sides take the else branch, which copies nxb to nyb.
    if (Wz < Ws) {
        nxb = tronca(Ws / Wz * y);
        nyb = static_cast<int32_t>(y);
    } else {
        nyb = tronca(Wz / Ws * x);
        nxb = static_cast<int32_t>(x);
    }
    return true;
}

bool CalcolaGrigliaBulbo(const CampoTensioni& campo, const ColonnaStrati& colonna, const SezioneBulbo& sez,
                         int nxb, int nyb, GrigliaBulbo& g, int fili) {
    g.Libera();
    if (nxb < 1 || nyb < 1) return false;
    const int R = nyb + 1, C = nxb + 1;
    const double ds = (sez.s1 - sez.s0) / nxb, dt = (sez.zb - sez.zt) / nyb;
    // The node positions from their counters; the last ones are the ends.
    std::vector<double> s(static_cast<size_t>(C)), t(static_cast<size_t>(R));
    for (int j = 0; j < C; ++j) s[static_cast<size_t>(j)] = j == nxb ? sez.s1 : sez.s0 + j * ds;
    for (int i = 0; i < R; ++i) t[static_cast<size_t>(i)] = i == nyb ? sez.zb : sez.zt + i * dt;
    // Depth terms: the Poisson ratio of each row of nodes and of centres.
    std::vector<double> nu(static_cast<size_t>(R)), nuc(static_cast<size_t>(R - 1));
    // The Poisson ratio depends only on depth, so one value per row serves every column.
    for (int i = 0; i < R; ++i) nu[static_cast<size_t>(i)] = PoissonInProfondita(colonna, t[static_cast<size_t>(i)]);
    for (int i = 0; i + 1 < R; ++i) {
        const double tc = (t[static_cast<size_t>(i)] + t[static_cast<size_t>(i + 1)]) / 2;
        nuc[static_cast<size_t>(i)] = PoissonInProfondita(colonna, tc);
    }
    auto punto = [&](double si, double ti) {
        // The third coordinate handed to the field is the depth t, not the elevation; node
        // elevations are stored as -t.
        return sez.asse == 0 ? cPoint3D(si, sez.punto.y, ti) : cPoint3D(sez.punto.x, si, ti);
    };

    const int principali = R * C, celle = (R - 1) * (C - 1);
    std::vector<NodoBulbo> nodi(static_cast<size_t>(principali + celle));
    const int nf = NumeroFili(fili, C);
    const FinestreBulbo finestre(principali, "Calcolo Griglia Principale Bulbo" + std::to_string(principali));

    // Main grid, a column per item.
    // A column's points go to the field together (it takes them eight at a time).
    auto colonnaPrincipale = [&](int j) {
        const double sj = s[static_cast<size_t>(j)];
        std::vector<cPoint3D> punti(static_cast<size_t>(R));
        std::vector<double> valori(static_cast<size_t>(R));
        for (int i = 0; i < R; ++i) punti[static_cast<size_t>(i)] = punto(sj, t[static_cast<size_t>(i)]);
        campo.Tensioni(punti.data(), nu.data(), R, valori.data());
        for (int i = 0; i < R; ++i) {
            // Column j fills only nodes j*R to j*R+R-1, so no two threads write the same node.
            NodoBulbo& n = nodi[static_cast<size_t>(j * R + i)];
            n.s = sj;
            n.quota = -t[static_cast<size_t>(i)];
            n.tensione = valori[static_cast<size_t>(i)];
        }
    };
    auto controlloPrincipale = [&](int colonneFatte) {
        // Progress is counted in nodes, not columns.
        const int n = colonneFatte * R;
        Stopper().SetCaption("Calcolo Griglia Principale Bulbo " + std::to_string(n));
        Progress().Step(n);
        return Stopper().Poll() != 0;
    };
    if (!InParallelo(C, nf, colonnaPrincipale, controlloPrincipale)) return false;

    // Cell centres: between columns j, j + 1 and rows i, i + 1.
    Progress().Show(celle);
    // Column j reads the main nodes of columns j and j+1, all written by the finished first stage.
    // Each centre takes the mid abscissa of the two columns and the mid elevation of its two rows.
    auto colonnaCentri = [&](int j) {
        std::vector<cPoint3D> punti(static_cast<size_t>(R - 1));
        std::vector<double> valori(static_cast<size_t>(R - 1));
        for (int i = 0; i + 1 < R; ++i) {
            const NodoBulbo& a = nodi[static_cast<size_t>(j * R + i)];
            const NodoBulbo& b = nodi[static_cast<size_t>((j + 1) * R + i)];
            const NodoBulbo& c = nodi[static_cast<size_t>(j * R + i + 1)];
            NodoBulbo& n = nodi[static_cast<size_t>(principali + j * (R - 1) + i)];
            n.s = (a.s + b.s) / 2;
            n.quota = (a.quota + c.quota) / 2;
            punti[static_cast<size_t>(i)] = punto(n.s, -n.quota);
        }
        campo.Tensioni(punti.data(), nuc.data(), R - 1, valori.data());
        for (int i = 0; i + 1 < R; ++i)
            nodi[static_cast<size_t>(principali + j * (R - 1) + i)].tensione = valori[static_cast<size_t>(i)];
    };
    auto controlloCentri = [&](int colonneFatte) {
        const int n = colonneFatte * (R - 1);
        // The caption counts nodes done overall, the main ones included.
        Stopper().SetCaption("Calcolo Griglia Secondaria Bulbo " + std::to_string(principali + n));
        Progress().Step(n);
        return Stopper().Poll() != 0;
    };
    // One item per column of cells, hence C - 1 items.
    if (!InParallelo(C - 1, NumeroFili(fili, C - 1), colonnaCentri, controlloCentri)) return false;

    double massimo = -1e10;
    // The maximum is taken over the main nodes only; the cell centres do not raise it.
    for (int k = 0; k < principali; ++k) massimo = std::max(massimo, nodi[static_cast<size_t>(k)].tensione);
    g.righe = R;
    g.colonne = C;
    g.nodiBulbo = std::move(nodi);
    g.nNodiBulbo = static_cast<int>(g.nodiBulbo.size());
    // The lower bound starts at 1.0, and CalcolaBulbo may raise it.
    g.tensioneMinBulbo = 1.0;
    g.tensioneMaxBulbo = massimo;
    g.bulboPronto = ComputeElementiBulbo(g, R, C);
    if (!g.bulboPronto) {
        g.Libera();
        return false;
    }
    return true;
}

int ComputeElementiBulbo(GrigliaBulbo& g, int R, int C) {
    g.elementiBulbo.clear();
    g.nElementiBulbo = 0;
    if (R < 2 || C < 2) return 0;
    const int celle = (R - 1) * (C - 1);
    Progress().Show(celle);
    Stopper().SetCaption("Calcolo Elementi Bulbo (" + std::to_string(celle) + ")");
    std::vector<ElementoBulbo> e;
    e.reserve(static_cast<size_t>(4 * celle));
    const int32_t base = R * C;
    for (int32_t j = 0; j + 1 < C; ++j)
        for (int32_t i = 0; i + 1 < R; ++i) {
            // Node b lies below a, c lies below the next column, and d lies beside a, so the four
            // triangles circle the centre. With R 3 and C 2, cell (0, 0) gives a 0, b 1, c 4, d 3
            // and centre 6.
            const int32_t a = j * R + i, b = j * R + i + 1, c = (j + 1) * R + i + 1, d = (j + 1) * R + i;
            const int32_t centro = base + j * (R - 1) + i;
            e.push_back({a, b, centro});
            e.push_back({b, c, centro});
            e.push_back({c, d, centro});
            e.push_back({d, a, centro});
        }
    Stopper().SetCaption("Calcolo Elementi Bulbo " + std::to_string(e.size() + 1));
    Progress().Step(celle);
    // A stop here discards the finished table, and the caller then frees the grid.
    if (Stopper().Poll()) return 0;
    g.elementiBulbo = std::move(e);
    g.nElementiBulbo = static_cast<int>(g.elementiBulbo.size());
    return 1;
}

double TensioneLimiteBulbo(const Progetto& p, const cPointR& punto, double zb, int c, const ColonnaStrati& colonna,
                           double precedente, const CampoTensioni* campo) {
    const cPoint3D Q(punto.x, punto.y, zb);
    const double nu = PoissonInProfondita(colonna, zb);
    // For a single combination an existing field is reused. For -1 the field of every combination
    // is built in turn and the smallest stress is kept.
    if (c >= 0) {
        if (campo) return campo->Tensione(Q, nu);
        return CampoTensioni(p, c).Tensione(Q, nu);
    }
    double limite = precedente;
    const int n = static_cast<int>(p.combinazioniCalcolo.size());
    for (int k = 0; k < n; ++k) limite = std::min(limite, CampoTensioni(p, k).Tensione(Q, nu));
    return limite;
}

TColor ColoreLivelloBulbo(int i, int n) {
    // The steps are integers: n 3 gives passo 127, so level 0 is blue 254, level 2 is red 254 and
    // level 1 is 127 of each. Red sits in the lowest byte and blue in the third.
    const int passo = n > 1 ? 255 / (n - 1) : 0;
    const int rosso = (passo * i) % 256, blu = (passo * (n - 1 - i)) % 256;
    return static_cast<TColor>(rosso | (blu << 16));
}

std::vector<LivelloBulbo> ContorniBulbo(const GrigliaBulbo& g, int ncliv) {
    std::vector<LivelloBulbo> livelli;
    if (!g.bulboPronto) return livelli;
    const int n = std::clamp(ncliv, NclivMinimo, NclivMassimo);
    const double lo = g.tensioneMinBulbo, hi = g.tensioneMaxBulbo;
    // The levels rise from lo in n equal steps, so the last one is a step below hi.
    const double passo = (hi - lo) / n;
    const int nn = static_cast<int>(g.nodiBulbo.size());
    livelli.resize(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        LivelloBulbo& L = livelli[static_cast<size_t>(k)];
        const double v = lo + k * passo;
        L.valore = v;
        L.colore = ColoreLivelloBulbo(k, n);
        for (size_t e = 0; e < g.elementiBulbo.size(); ++e) {
            const ElementoBulbo& tri = g.elementiBulbo[e];
            cPointR punti[2];
            int trovati = 0;
            for (int lato = 0; lato < 3 && trovati < 2; ++lato) {
                const int ia = tri[static_cast<size_t>(lato)], ib = tri[static_cast<size_t>((lato + 1) % 3)];
                // An index outside the node table ends the checks for that triangle.
                if (ia < 0 || ib < 0 || ia >= nn || ib >= nn) break;
                const NodoBulbo& A = g.nodiBulbo[static_cast<size_t>(ia)];
                const NodoBulbo& B = g.nodiBulbo[static_cast<size_t>(ib)];
                const double sa = A.tensione, sb = B.tensione;
                // An edge gives no crossing when it does not bracket v or when either end has a
                // stress below 0.01.
                if (std::max(sa, sb) < v || std::min(sa, sb) > v || sa < 0.01 || sb < 0.01) continue;
                // Where the level falls along the edge; at B when the edge is flat.
                const double f = std::fabs(sb - sa) <= 1e-5 ? 1.0 : (v - sa) / (sb - sa);
                // Linear position along the edge: level 1500 on an edge from 1000 at elevation -2
                // to 2000 at -3 gives f 0.5 and elevation -2.5.
                punti[trovati++] = cPointR(A.s + f * (B.s - A.s), A.quota + f * (B.quota - A.quota));
            }
            if (trovati < 2) continue;
            L.segmenti.push_back({punti[0], punti[1], static_cast<int>(e)});
            // Elevations are negative below ground, so the label goes to the deepest first point;
            // the first segment replaces the starting 1e10.
            if (punti[0].y < L.etichetta.y) L.etichetta = punti[0];
        }
    }
    return livelli;
}

int CalcolaBulbo(const Progetto& p, int c, const SezioneBulbo& sez, OPZBULBO& opz, double& limite, GrigliaBulbo& g,
                 int fili) {
    g.Libera();
    if (c < 0 || c >= static_cast<int>(p.combinazioniCalcolo.size())) return 0;
    if (!DimensionaBulbo(sez, opz.nxb, opz.nyb)) return 0;
    const ColonnaStrati colonna = ColonnaTerreno(p, sez.punto.x, sez.punto.y);
    const CampoTensioni campo(p, c);
    if (!CalcolaGrigliaBulbo(campo, colonna, sez, opz.nxb, opz.nyb, g, fili)) return 0;
    // c has already been checked, so limite becomes combination c's stress at zb under the section
    // point, from the same field as the grid; precedente plays no part.
    limite = TensioneLimiteBulbo(p, sez.punto, sez.zb, c, colonna, limite, &campo);
    // That stress raises the lowest contour level above 1.0 when it is larger.
    g.tensioneMinBulbo = std::max(g.tensioneMinBulbo, limite);
    // The clamped count is stored so that it matches the levels actually computed.
    g.nclivContorni = std::clamp(opz.ncliv, NclivMinimo, NclivMassimo);
    g.contorni = ContorniBulbo(g, g.nclivContorni);
    return g.bulboPronto;
}

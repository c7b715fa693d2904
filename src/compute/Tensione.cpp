/*
 * Computes the vertical stress that one footing, or an embankment taken as a strip, induces at a
 * point. With the diffusion method it spreads the resultant at an angle. Otherwise it sums a grid
 * of loaded elements: Boussinesq or Westergaard rectangles, or vertical line loads for strips.
 * ImpostaGeometria and ImpostaCarico come first, then CostruisciGriglia (which applies the
 * options) before Valuta; a change of geometry or of grid options frees the grid. When the grid is
 * a regular nx x ny array, its frame and pressures are recorded, and the rectangles are summed
 * through shared corner nodes, point by point or eight points at a time. Any other grid is summed
 * by corner-rectangle classes.
 */
#include "compute/Tensione.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "compute/CombinationLoads.h"
#include "compute/StressNodes.h"

namespace {

constexpr double Pi = std::numbers::pi;
// A corner rectangle whose side is below 0.005 m carries nothing.
// (the value that rounds to 0 at 0.01 m, as RoundToInt(100 lato) == 0).
bool LatoNullo(double lato) {
    const double v = 100.0 * lato;
    return v >= -0.5 && v < 0.5;
}

}  // namespace

cTensione::cTensione() {
    fondazione.nome.Set("");
    fondazione.posizione = cPointR();
    fondazione.forma = FORMA_NASTRIFORME;
    fondazione.B = fondazione.L = fondazione.D = 0;
    fondazione.alpha = fondazione.omega = 0;
    fondazione.altezza = fondazione.spessoreAnima = fondazione.spessoreAla = 0;
    rilevato.nome.Set("");
    rilevato.B = rilevato.L = rilevato.H = 0;
    rilevato.baseSinistra = rilevato.baseDestra = 0;
    opz_.Init();
}

cTensione::~cTensione() = default;

// An embankment overrides the footing: the shape becomes a strip, B and L are taken from it, and D
// from its base level. The grid is freed whenever either geometry is given, so an old grid is
// never summed against a new shape.
void cTensione::ImpostaGeometria(const cGeometriaSup* f, const cGeometriaRilevato* r) {
    if (f) fondazione = *f;
    if (r) {
        rilevato = *r;
        haRilevato_ = true;
        fondazione.forma = FORMA_NASTRIFORME;
        fondazione.B = r->B;
        fondazione.L = r->L;
        fondazione.D = r->pianoPosa;
    }
    if (f || r) LiberaGriglia();
}

void cTensione::ImpostaCarico(double carico, double ex) {
    caricoDiffusione = carico;
    eccentricitaX = ex;
}

// The combination of -1 matches none, so CalcolaTensione rebuilds the grid on its next call.
void cTensione::LiberaGriglia() {
    griglia.clear();
    nGriglia = 0;
    combinazioneGriglia_ = -1;
    regolare_ = false;
}

void cTensione::ImpostaOpzioni(const OPZTENSIONI& opz, int modoFondazione) {
    // The counts the generator uses for this footing, so that the sums read
    // the grid it makes.
    OPZTENSIONI o = opz;
    // The counts are clamped as the generator clamps them (strip and embankment flagged), and the
    // clamped values are compared with the stored ones, so only a real change of method, counts or
    // mode frees the grid.
    LimitaGrigliaCarico(o.nB, o.nL, modoFondazione == MODO_RILEVATO || fondazione.forma == FORMA_NASTRIFORME);
    if (o.metodo != opz_.metodo || o.nB != opz_.nB || o.nL != opz_.nL || modoFondazione != modo_) LiberaGriglia();
    opz_ = o;
    modo_ = modoFondazione;
}

void cTensione::CostruisciGriglia(const Progetto& p, int c) {
    ImpostaOpzioni(p.opzTensioni, p.datiProgetto.modoFondazione);
    combinazione = c;
    griglia.clear();
    nGriglia = 0;
    regolare_ = false;
    combinazioneGriglia_ = c;
    // Diffusion reads no grid; the combination is still recorded so that CalcolaTensione does not
    // rebuild.
    if (opz_.metodo == METODO_DIFFUSIONE) return;
    const std::vector<ELEMENTO_FONDAZIONE>* elementi = nullptr;
    if (modo_ == MODO_RILEVATO) {
        cGeometriaRilevato& r = rilevato;
        // With no embankment set, the project's embankment is copied and kept for later builds.
        if (!haRilevato_) r = p.rilevato, haRilevato_ = true;
        AssicuraElementi(r, opz_);
        CalcolaForzeElementi(p, r, c);
        elementi = &r.elementi;
        nGriglia = r.NumeroElementi();
    } else {
        AssicuraElementi(fondazione, opz_);
        CalcolaForzeElementi(p, fondazione, c);
        elementi = &fondazione.elementi;
        nGriglia = std::max(opz_.nB, 1);
    }
    griglia.resize(elementi->size());
    for (size_t i = 0; i < elementi->size(); ++i) {
        const ELEMENTO_FONDAZIONE& e = (*elementi)[i];
        ELEMENTO_TENSIONE& g = griglia[i];
        g.centro = e.centro;
        g.dx = e.dx;
        g.dy = e.dy;
        g.forza = e.forza;
        g.area = e.dx * e.dy;
        // Pressure is force over area; a zero-area element gets 0 instead of a division by zero.
        g.pressione = g.area != 0 ? e.forza / g.area : 0.0;
    }
    // Detection runs last because it reads the finished grid.
    RilevaGrigliaRegolare();
}

void cTensione::RilevaGrigliaRegolare() {
    regolare_ = false;
    // Only rectangular footings qualify. Element k = i ny + j must match column i and row j of one
    // frame, and a column's nodes must fit MaxNodiColonna.
    if (modo_ == MODO_RILEVATO || fondazione.forma == FORMA_NASTRIFORME || griglia.empty()) return;
    const int nx = std::max(opz_.nB, 1), ny = std::max(opz_.nL, 1);
    if (static_cast<long long>(nx) * ny != static_cast<long long>(griglia.size()) || ny + 1 > MaxNodiColonna) return;
    const double hx = griglia[0].dx, hy = griglia[0].dy;
    if (!(hx > 0) || !(hy > 0)) return;
    const double x0 = griglia[0].centro.x - hx / 2, y0 = griglia[0].centro.y - hy / 2;
    // The tolerance scales with the coordinates: with x0 = 1000 it is 1e-6 m.
    const double tol = 1e-9 * std::max({1.0, std::fabs(x0), std::fabs(y0)});
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const ELEMENTO_TENSIONE& e = griglia[static_cast<size_t>(i) * static_cast<size_t>(ny) + static_cast<size_t>(j)];
            if (std::fabs(e.dx - hx) > tol || std::fabs(e.dy - hy) > tol ||
                std::fabs(e.centro.x - (x0 + (i + 0.5) * hx)) > tol || std::fabs(e.centro.y - (y0 + (j + 0.5) * hy)) > tol)
                return;
        }
    // The pressures are copied into one contiguous array for the node sums and GrigliaNodi.
    pressioni_.resize(griglia.size());
    for (size_t k = 0; k < griglia.size(); ++k) pressioni_[k] = griglia[k].pressione;
    nx_ = nx;
    ny_ = ny;
    x0_ = x0;
    y0_ = y0;
    hx_ = hx;
    hy_ = hy;
    regolare_ = true;
}

// The stress of a rectangle in corner form: with the signed corner value
// F(u, v) = sgn(u) sgn(v) C(|u|, |v|), a rectangle [x1, x2] x [y1, y2] seen
// from the point gives F(x2, y2) - F(x1, y2) - F(x2, y1) + F(x1, y1), the
// same sum of four corner rectangles as the position classes give. The
// values of a column of nodes are computed once and shared by the elements
// on either side; the elements are summed in their order.
double cTensione::TensioniNodi(double rx, double ry, double rz, double nu) const {
    // `prec` and `corr` hold the node values of columns i and i + 1; the nodes are the ny + 1
    // element boundaries.
    alignas(32) double prec[SpazioNodiColonna], corr[SpazioNodiColonna];
    const int nodi = ny_ + 1;
    auto somma = [&](auto&& colonna) {
        colonna(0, prec);
        double s = 0;
        for (int i = 0; i < nx_; ++i) {
            colonna(i + 1, corr);
            const double* p = &pressioni_[static_cast<size_t>(i) * static_cast<size_t>(ny_)];
            for (int j = 0; j < ny_; ++j) s += p[j] * (corr[j + 1] - prec[j + 1] - corr[j] + prec[j]);
            std::copy(corr, corr + nodi, prec);
        }
        return s;
    };
    if (opz_.metodo == METODO_BOUSSINESQ) {
        // The vector form of StressNodes, the rows prepared once for the point.
        RigheNodi righe;
        PreparaRigheNodi(y0_, hy_, ry, rz, nodi, righe);
        return somma([&](int i, double* out) { ColonnaBoussinesq(x0_ + i * hx_ - rx, righe, out); });
    }
    // Westergaard stays scalar: its corner formula takes the library's arc
    // tangent, which a vector library would not reproduce to the bit.
    return somma([&](int i, double* out) {
        const double u = x0_ + i * hx_ - rx;
        for (int j = 0; j < nodi; ++j) {
            const double v = y0_ + j * hy_ - ry;
            const double c = TensioneSpigolo(std::fabs(u), std::fabs(v), rz, 1.0, opz_.metodo, nu);
            // A node's value is negative when exactly one of u and v is negative; an offset of 0
            // counts as positive.
            out[j] = (u < 0) != (v < 0) ? -c : c;
        }
    });
}

void cTensione::CalcolaTensione(const Progetto& p, const cPoint3D& pt, int c) {
    ImpostaOpzioni(p.opzTensioni, p.datiProgetto.modoFondazione);
    // The grid is rebuilt only when it is missing or was built for another combination; `sigma` is
    // then evaluated with the stored `poisson`.
    if (opz_.metodo != METODO_DIFFUSIONE && (griglia.empty() || combinazioneGriglia_ != c)) CostruisciGriglia(p, c);
    combinazione = c;
    sigma = Valuta(pt, poisson);
}

double cTensione::Valuta(const cPoint3D& p, double nu) const {
    // The diffusion depth is measured from the foundation level D.
    if (opz_.metodo == METODO_DIFFUSIONE) return TensioneDiffusione(p.x, p.y, p.z - fondazione.D);
    return TensioniRettangoli(p, nu);
}

void cTensione::AggiungiValori(const cPoint3D* punti, const double* nu, int n, double* somma,
                               LavoroBlocco& lavoro) const {
    if (n <= 0) return;
    // Blocks of eight are used only for Boussinesq on a regular, fully summed grid. Points at or
    // above the base, or with a NaN depth, go one by one through Valuta.
    const bool blocchi = opz_.metodo == METODO_BOUSSINESQ && regolare_ && ElementiSommati() == nx_ * ny_;
    const double X = fondazione.posizione.x, Y = fondazione.posizione.y, D = fondazione.D;
    const GrigliaNodi g{nx_, ny_, x0_, y0_, hx_, hy_, pressioni_.data()};
    constexpr int L = PuntiBlocco;
    int blocco[L];
    int m = 0;
    // A full block, or the last one completed with copies of its last point.
    auto valuta = [&] {
        alignas(64) double rx[L], ry[L], rz[L], s[L];
        for (int l = 0; l < L; ++l) {
            // A short last block repeats its last point in the spare lanes, and only the first m
            // sums are added. With m = 3, lanes 3 to 7 recompute point `blocco[2]` and are
            // ignored.
            const cPoint3D& p = punti[blocco[std::min(l, m - 1)]];
            rx[l] = p.x - X;
            ry[l] = p.y - Y;
            rz[l] = p.z - D;
        }
        BloccoBoussinesq(g, rx, ry, rz, s, lavoro);
        for (int l = 0; l < m; ++l) somma[blocco[l]] += s[l];
        m = 0;
    };
    for (int k = 0; k < n; ++k) {
        if (!blocchi || !(punti[k].z - D > 0)) {
            somma[k] += Valuta(punti[k], nu[k]);
            continue;
        }
        blocco[m++] = k;
        if (m == L) valuta();
    }
    if (m > 0) valuta();
}

// The elements the sums read: nGriglia for a strip or an embankment, the
// nB x nL of a footing, never more than the grid holds.
int cTensione::ElementiSommati() const {
    const bool striscia = fondazione.forma == FORMA_NASTRIFORME;
    const long long nL = std::max(opz_.nL, 1);
    long long n = striscia || modo_ == MODO_RILEVATO ? nGriglia : static_cast<long long>(nGriglia) * nL;
    n = std::min<long long>(n, static_cast<long long>(griglia.size()));
    return static_cast<int>(n);
}

double cTensione::TensioniRettangoli(const cPoint3D& p, double nu) const {
    const double X = fondazione.posizione.x, Y = fondazione.posizione.y, D = fondazione.D;
    const bool striscia = fondazione.forma == FORMA_NASTRIFORME;
    const int ne = ElementiSommati();
    double s = 0;
    int contributi = 0;
    if (striscia) {
        for (int i = 0; i < ne; ++i) {
            const ELEMENTO_TENSIONE& e = griglia[static_cast<size_t>(i)];
            const double ze = e.centro.z;
            // A strip element contributes only to points more than 1 mm below its level.
            if (p.z - ze > 0.001) {
                s += CaricoLineareVerticale(e.forza, cPointR(X + e.centro.x, ze), cPointR(p.x, p.z));
                ++contributi;
            }
        }
    } else if (opz_.metodo == METODO_BOUSSINESQ || opz_.metodo == METODO_WESTERGAARD) {
        const double rx = p.x - X, ry = p.y - Y, rz = p.z - D;
        // The shared-node sum is used only when the grid is regular and every element is summed;
        // any other grid is summed element by element.
        if (rz > 0 && regolare_ && ne == nx_ * ny_) {
            s = TensioniNodi(rx, ry, rz, nu);
            contributi = ne;
        } else if (rz > 0) {
            for (int i = 0; i < ne; ++i) {
                const ELEMENTO_TENSIONE& e = griglia[static_cast<size_t>(i)];
                s += TensioneRettangolo(rx - e.centro.x, ry - e.centro.y, rz, e.pressione, e.dx, e.dy, opz_.metodo, nu);
                ++contributi;
            }
        }
    }
    // A point that received no contribution (at or above the base, or a strip point not below an
    // element) takes the contact pressure of the element under it, and 0 outside the footing.
    if (contributi == 0) {
        const cPointR origine = striscia ? cPointR(X, 0) : cPointR(X, Y);
        const int i = ElementoInPunto(griglia, ne, origine, cPointR(p.x, p.y));
        s = i >= 0 ? griglia[static_cast<size_t>(i)].pressione : 0.0;
    }
    return s;
}

// The loaded width grows by 2 z tan(angle) with depth. An eccentric strip load beyond B/6 spreads
// from an effective width of 3(B/2 - |e|) set against the loaded edge: with B = 2 and e = 0.5 that
// is 1.5, from X - 0.5 to X + 1. Points on the spread boundary get 0.
double cTensione::TensioneDiffusione(double x, double y, double z) const {
    const double t = std::tan(opz_.angolo * Pi / 180.0);
    const double X = fondazione.posizione.x, Y = fondazione.posizione.y;
    double B = fondazione.B;
    const double L = fondazione.L;
    const double Q = caricoDiffusione;
    const double e = eccentricitaX;
    bool dentroX = X - B / 2 - z * t < x && x < X + B / 2 + z * t;
    const bool dentroY = Y - L / 2 - z * t < y && y < Y + L / 2 + z * t;
    if (fondazione.forma == FORMA_NASTRIFORME) {
        const double B0 = B;
        if (e > B / 6) {
            const double Bp = 3 * (B0 / 2 - e);
            dentroX = X + B0 / 2 - Bp - z * t < x && x < X + B0 / 2 + z * t;
            B = Bp;
        }
        if (e < -B / 6) {
            const double Bp = 3 * (B0 / 2 + e);
            dentroX = X - B0 / 2 - z * t < x && x < X - B0 / 2 + Bp + z * t;
            B = Bp;
        }
        const double den = B + 2 * z * t;
        return dentroX && den > 0 ? Q / den : 0.0;
    }
    const double den = (B + 2 * z * t) * (L + 2 * z * t);
    return dentroX && dentroY && den > 0 ? Q / den : 0.0;
}

// The base rectangle has a corner at the origin, and the resultant is passed as (N, N ey, N ex).
// Each call replaces the previous solid.
void cTensione::CreaSolidoPressione(double B, double L, double N, double ex, double ey) {
    const cPointR base[4] = {cPointR(0, 0), cPointR(B, 0), cPointR(B, L), cPointR(0, L)};
    solido.reset();
    solido = std::make_unique<cSolidoPressione>(base, 4, cPoint3D(N, N * ey, N * ex));
    solido->RisolviSolido();
}

// Without a solid the pressure is 0, and negative pressures are clamped to 0.
double cTensione::PressioneInPunto(double x, double y) const {
    if (!solido) return 0;
    return std::max(0.0, solido->PressioneInPunto(cPointR(x, y)));
}

TensionePtr CreaTensione() {
    return TensionePtr(new cTensione, EliminaTensione{[](cTensione* t) { delete t; }});
}

// Stress under a vertical line load, 2 Q z^3 / (pi R^4). A point on the load line gives 0. With Q
// = 1, z = 1 and dx = 0 the result is 2/pi, about 0.637.
double CaricoLineareVerticale(double Q, const cPointR& p1, const cPointR& p2) {
    const double z = p2.y - p1.y;
    const double dx = p2.x - p1.x;
    const double R2 = dx * dx + z * z;
    if (R2 == 0) return 0;
    return 2 * Q * z * z * z / (Pi * R2 * R2);
}

// Class 0 is inside both spans, 1 outside in x only, 2 outside in y only, 3 outside both; a point
// on an edge counts as inside.
int PosizioneRispettoRettangolo(double rx, double ry, double a, double b) {
    const bool inX = std::fabs(rx) <= a / 2, inY = std::fabs(ry) <= b / 2;
    if (inX && inY) return 0;
    if (!inX && inY) return 1;
    if (inX && !inY) return 2;
    return 3;
}

double TensioneSpigolo(double Lx, double Ly, double z, double q, int metodo, double nu) {
    if (LatoNullo(Lx) || LatoNullo(Ly)) return 0;
    if (metodo == METODO_WESTERGAARD) {
        const double eta = (1 - 2 * nu) / (2 - 2 * nu);
        // With nu = 0.5, eta is 0 and the Westergaard corner value takes its limit q/4 instead of
        // dividing by zero.
        if (eta == 0) return q / 4;
        const double m = Lx / z, n = Ly / z;
        return q / (2 * Pi) * std::atan(m * n / std::sqrt(eta * (m * m + n * n + eta)));
    }
    // Boussinesq corner check: Lx = Ly = z = 1 gives R = sqrt(3) and (pi/6 + 0.577) / (2 pi),
    // about 0.175 q.
    const double z2 = z * z, lx2 = Lx * Lx, ly2 = Ly * Ly;
    const double R = std::sqrt(z2 + lx2 + ly2);
    return q / (2 * Pi) * (std::atan(Lx * Ly / (z * R)) + (Lx * Ly * z / R) * (1 / (z2 + lx2) + 1 / (z2 + ly2)));
}

void TensioniSpigoli(int classe, double rx, double ry, double z, double q, double a, double b, int metodo,
                     double nu, double c[4]) {
    // Each class splits the element into four rectangles that have the point's projection as a
    // corner. Inside, all four are added. Outside, c[0] and c[1] are added and c[2] and c[3] taken
    // away: in class 1, (f + X) x (g +- Y) minus (X - f) x (g +- Y).
    const double f = a / 2, g = b / 2, X = std::fabs(rx), Y = std::fabs(ry);
    double lati[4][2];
    switch (classe) {
    case 0:
        lati[0][0] = f + X; lati[0][1] = g + Y;
        lati[1][0] = f - X; lati[1][1] = g + Y;
        lati[2][0] = f - X; lati[2][1] = g - Y;
        lati[3][0] = f + X; lati[3][1] = g - Y;
        break;
    case 1:
        lati[0][0] = f + X; lati[0][1] = g + Y;
        lati[1][0] = f + X; lati[1][1] = g - Y;
        lati[2][0] = X - f; lati[2][1] = g - Y;
        lati[3][0] = X - f; lati[3][1] = g + Y;
        break;
    case 2:
        lati[0][0] = f + X; lati[0][1] = g + Y;
        lati[1][0] = f - X; lati[1][1] = g + Y;
        lati[2][0] = f - X; lati[2][1] = Y - g;
        lati[3][0] = f + X; lati[3][1] = Y - g;
        break;
    default:
        lati[0][0] = f + X; lati[0][1] = g + Y;
        lati[1][0] = X - f; lati[1][1] = Y - g;
        lati[2][0] = X - f; lati[2][1] = g + Y;
        lati[3][0] = f + X; lati[3][1] = Y - g;
        break;
    }
    for (int k = 0; k < 4; ++k) c[k] = TensioneSpigolo(lati[k][0], lati[k][1], z, q, metodo, nu);
}

double CombinaSpigoli(int classe, const double c[4]) {
    return classe == 0 ? c[0] + c[1] + c[2] + c[3] : c[0] + c[1] - c[2] - c[3];
}

double TensioneRettangolo(double rx, double ry, double z, double q, double a, double b, int metodo, double nu) {
    const int classe = PosizioneRispettoRettangolo(rx, ry, a, b);
    double c[4];
    TensioniSpigoli(classe, rx, ry, z, q, a, b, metodo, nu, c);
    return CombinaSpigoli(classe, c);
}

int ElementoInPunto(const std::vector<ELEMENTO_TENSIONE>& griglia, int n, const cPointR& origine,
                    const cPointR& punto) {
    // `n` is capped at the grid's size. The first element in grid order that holds the point wins,
    // and -1 means none does.
    n = std::min(n, static_cast<int>(griglia.size()));
    for (int i = 0; i < n; ++i) {
        const ELEMENTO_TENSIONE& e = griglia[static_cast<size_t>(i)];
        const double cx = origine.x + e.centro.x, cy = origine.y + e.centro.y;
        // The boundary belongs to the element. A point on the line two
        // elements share, or on the outline, lies there only up to the
        // rounding of the centres and sizes: allow for it, or such a point
        // would fall between the elements and read no pressure at all. The
        // centres within the footing carry errors far below a billionth of
        // the element's size; adding the plan coordinates (origin, point)
        // costs a few units in their last place. The allowance is that and
        // no more: some nanometres at site coordinates of millions of metres.
        auto tolleranza = [](double o, double c, double p, double d) {
            constexpr double Arrotondamento = 16 * std::numeric_limits<double>::epsilon();
            return 1e-9 * d + Arrotondamento * (std::fabs(o) + std::fabs(c) + std::fabs(p));
        };
        const double tx = tolleranza(origine.x, e.centro.x, punto.x, e.dx);
        const double ty = tolleranza(origine.y, e.centro.y, punto.y, e.dy);
        if (std::fabs(punto.x - cx) <= e.dx / 2 + tx && std::fabs(punto.y - cy) <= e.dy / 2 + ty) return i;
    }
    return -1;
}

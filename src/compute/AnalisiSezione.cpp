// Section model: polygons, bar sets, materials and their laws.
#include "compute/AnalisiSezione.h"

#include <algorithm>
#include <cmath>

#include "core/PlaneGeometry.h"
#include "core/Polygon.h"
#include "core/Region.h"
#include "core/Utility.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Half the sum of the Cross of each vertex with the next, where the last vertex wraps to the
// first. With an empty outline the loop does not run and the result is 0.
double AreaContorno(const std::vector<cPointR>& v) {
    double s = 0;
    for (size_t i = 0, n = v.size(); i < n; ++i) s += v[i].Cross(v[(i + 1) % n]);
    return 0.5 * s;
}

// Bounding box, starting from plus and minus 1e5 so that any vertex inside that range replaces the
// start. An empty outline leaves mn at (1e5, 1e5) and mx at (-1e5, -1e5).
void Ingombro(const std::vector<cPointR>& v, cPointR& mn, cPointR& mx) {
    mn = cPointR(1e5, 1e5);
    mx = cPointR(-1e5, -1e5);
    for (const cPointR& p : v) {
        mn = mn.Min(p);
        mx = mx.Max(p);
    }
}

// a / b, or 0 when b is 0 (a law whose points were never given).
double Rapporto(double a, double b) { return b != 0.0 ? a / b : 0.0; }

// n bars evenly spaced on a circle of radius r about the origin, the first on
// the x axis; diameter in mm, area in cm2.
cFerriSezione BarreSuCerchio(int n, double r, double diametro, double area) {
    // Example: n 4 puts bars at angles 0, 90, 180 and 270 degrees, that is at (r, 0), (0, r), (-r,
    // 0) and (0, -r). With n 0 the loop does not run and the set is empty.
    cFerriSezione set;
    for (int i = 0; i < n; ++i) {
        const double t = i * 2 * kPi / n;
        FERRO f;
        f.posizione = cPointR(r * std::cos(t), r * std::sin(t));
        f.diametro = diametro;
        f.area = area;
        set.ferri.push_back(f);
    }
    return set;
}
}  // namespace

double cPoligonoSezione::Area() const { return AreaContorno(vertici); }

IntegraliArea IntegraArea(const cPointR* v, int n) {
    IntegraliArea I;
    // The area is the return value of PolygonMomentIntegrals; the other moments are filled through
    // the pointer.
    I.A = PolygonMomentIntegrals(v, n, &I);
    return I;
}

// A circular section of diameter D: the 32-gon is then handled like any outline. Inizializza runs
// after AggiungiPoligono, sets the first polygon's law again and resets the analysis state.
AnalisiSezione::AnalisiSezione(double D, const MATERIALE_SEZIONE& materiale, const WORK_STAFFE* staffe) {
    // Regular 32-gon inscribed in the box (0, 0)-(D, D), first vertex at angle 0.
    const cPoligono cerchio(cPointR(0, 0), cPointR(D, D), 32, 0, 360, -1);
    std::vector<cPointR> contorno(cerchio.GetVertices(), cerchio.GetVertices() + cerchio.GetCount());
    // The extents start inverted so that the first polygon's box replaces them.
    minimo = cPointR(1e5, 1e5);
    massimo = cPointR(-1e5, -1e5);
    cPoligonoSezione p;
    p.vertici = std::move(contorno);
    p.materiale = materiale;
    if (staffe != nullptr) p.staffe = *staffe;
    AggiungiPoligono(p);
    Inizializza();
}

AnalisiSezione::AnalisiSezione(const std::vector<cPointR>& contorno, const MATERIALE_SEZIONE& materiale,
                               const WORK_STAFFE* staffe) {
    minimo = cPointR(1e5, 1e5);
    massimo = cPointR(-1e5, -1e5);
    cPoligonoSezione p;
    p.vertici = contorno;
    p.materiale = materiale;
    if (staffe != nullptr) p.staffe = *staffe;
    AggiungiPoligono(p);
    Inizializza();
}

void AnalisiSezione::AggiungiPoligono(const cPoligonoSezione& p) {
    cPoligonoSezione q = p;
    // Only the first polygon fixes the centroid. Every polygon, this one included, is then shifted
    // by it, so all coordinates are centred on the first polygon's centroid. A first outline with
    // zero area leaves the centroid at the default point.
    if (poligoni.empty()) {
        IntegraliArea I = IntegraArea(q.vertici.data(), static_cast<int>(q.vertici.size()));
        baricentro = I.A != 0.0 ? cPointR(I.x / I.A, I.y / I.A) : cPointR();
    }
    cPointR mn, mx;
    Ingombro(q.vertici, mn, mx);
    // The law uses the box size measured before the shift; a translation does not change mx - mn.
    // confinata is true only when ImpostaLegge returns 1, which means a Kent-Park or Mander
    // concrete law.
    q.confinata = ImpostaLegge(q.materiale, q.leggeNonConfinata, q.leggeConfinata,
                               q.staffe ? &*q.staffe : nullptr, mx - mn, nullptr) == 1;
    for (cPointR& v : q.vertici) v -= baricentro;
    Ingombro(q.vertici, mn, mx);
    minimo = minimo.Min(mn);
    massimo = massimo.Max(mx);
    q.risultati[0] = q.risultati[1] = cPoint3D();
    // integraliPoligoni and foriPoligoni grow in step with poligoni, so index i in each of them
    // refers to the same polygon.
    integraliPoligoni.push_back(IntegraArea(q.vertici.data(), static_cast<int>(q.vertici.size())));
    foriPoligoni.push_back(q.IsForo());
    // Cached strips and fibres depend on the outlines, so adding an outline drops them.
    strisce_.clear();
    DimenticaFibre();
    poligoni.push_back(std::move(q));
    // Runs after the push so that the new polygon is included.
    CalcolaProprieta();
}

void AnalisiSezione::Inizializza() {
    // Removes every bar set and resets the accumulators and strains, then sets the first polygon's
    // law again from its current outline, which is already shifted.
    EliminaFerri();
    leggeCiclica = 0;
    std::fill(std::begin(accumulatori), std::end(accumulatori), 0.0);
    accumulatoriVuoti = 1;
    deformazione = deformazione2 = cPoint3D();
    nonLineare = 1;
    cPoligonoSezione& p = poligoni.front();
    cPointR mn, mx;
    Ingombro(p.vertici, mn, mx);
    p.confinata = ImpostaLegge(p.materiale, p.leggeNonConfinata, p.leggeConfinata, p.staffe ? &*p.staffe : nullptr,
                               mx - mn, nullptr) == 1;
    CalcolaProprieta();
    // The extents become the first polygon's box alone, replacing what AggiungiPoligono
    // accumulated.
    minimo = mn;
    massimo = mx;
    calcolaRigidezze = 0;
    varianteSnervamento = 0;
}

// Fills the unconfined law nc and the confined law cf of a material. Returns 1 for concrete with a
// Kent-Park or Mander law, 0 for steel, generic materials and other concrete laws, and -1 for an
// unknown type, with both laws left at their defaults.
int AnalisiSezione::ImpostaLegge(const MATERIALE_SEZIONE& m, cCaratteristiche& nc, cCaratteristiche& cf,
                                 const WORK_STAFFE* staffe, cPointR dim, const int* indiceFerri) const {
    nc = cf = cCaratteristiche{};
    if (m.tipo == SEZIONE_ACCIAIO) {
        // Steel: yield at plus or minus fyd, hardening to (1+k)·fyd, tension negative. Example:
        // fyd 391, k 0.08 and Es 200000 give eps_1 0.001955 and ultimate stresses of magnitude
        // 422.28; the ultimate strain is epsUd, or 0.01 when it is 0.
        const double eud = m.epsUd != 0.0 ? m.epsUd : 0.01;
        nc.f_yt = -m.fyd;
        nc.f_c = m.fyd;
        nc.f_t2 = -(m.fyd * m.k + m.fyd);
        nc.f_c2 = (1 + m.k) * m.fyd;
        nc.eps_1 = Rapporto(m.fyd, m.Es);
        nc.eps_3 = -nc.eps_1;
        nc.eps_2 = eud;
        nc.eps_4 = -eud;
        nc.E = nc.Es = m.Es;
        cf = nc;
        return 0;
    }
    if (m.tipo == SEZIONE_GENERICO) {
        // Generic: the two compression points and the two tension points are copied as given, with
        // strain as x and stress as y.
        nc.eps_1 = m.compressione[0].x;
        nc.f_c = m.compressione[0].y;
        nc.eps_2 = m.compressione[1].x;
        nc.f_c2 = m.compressione[1].y;
        nc.eps_3 = m.trazione[0].x;
        nc.f_yt = m.trazione[0].y;
        nc.eps_4 = m.trazione[1].x;
        nc.f_t2 = m.trazione[1].y;
        // Without its law points a generic material has no stiffness.
        nc.E = Rapporto(nc.f_c, nc.eps_1);
        nc.Es = std::fabs(Rapporto(nc.f_yt, nc.eps_3));
        cf = nc;
        return 0;
    }
    if (m.tipo != SEZIONE_CALCESTRUZZO) return -1;

    const bool kentPark = m.codiceLegge == LEGGE_KENT_PARK;
    const bool mander = m.codiceLegge == LEGGE_MANDER;
    const double rho = staffe ? staffe->rapportoVolumetrico : 0.0;
    const double s = staffe ? staffe->passo : 0.0;

    for (cCaratteristiche* l : {&nc, &cf}) {
        l->f_c = l->f_c2 = m.fcd;
        l->eps_3 = -Rapporto(m.fyd, m.Es);
    }
    // Kent-Park factor 1 + fyd·rho/fc; at this point cf.f_c still equals fcd. Example: rho 0.01,
    // fyd 391 and fcd 14.17 give K ≈ 1.276.
    if (kentPark && staffe) cf.K = 1 + std::fabs(m.fyd) * Rapporto(rho, cf.f_c);
    if (mander && staffe) {
        // The bar arrangement comes from the set named by the caller; without
        // one only the spacing of the stirrups reduces the confinement.
        double w = 0;
        if (indiceFerri != nullptr && *indiceFerri >= 0 && *indiceFerri < static_cast<int>(ferri.size()))
            w = SommaQuadratiInterferri(*indiceFerri);
        // Core sizes are the box less 3 in each direction.
        const double bc = dim.x - 3, dc = dim.y - 3;
        cf.K = 1;
        // With a core of no positive size, or fcd not positive, K stays 1 and there is no gain in
        // strength.
        if (bc > 0 && dc > 0 && m.fcd > 0) {
            // The effectiveness falls with the sum of squared bar spacings w and with the stirrup
            // spacing s, and is clamped at 0. Example: w 0 and s 0 give ke 1; then rho 0.01, fyd
            // 391 and fcd 14.17 give fl 1.955 and K ≈ 1.733.
            double ke = (1 - w / (6 * bc * dc)) * (1 - 0.5 * s / bc) * (1 - 0.5 * s / dc);
            ke = std::max(ke, 0.0);
            const double fl = 0.5 * ke * rho * m.fyd;
            cf.K = 2.254 * std::sqrt(1 + 7.94 * fl / m.fcd) - 2 * fl / m.fcd - 1.254;
        }
    }
    for (cCaratteristiche* l : {&nc, &cf}) {
        // The ultimate compressive strain is 0.0027 when limite is set, else 0.0035, unless epsCu
        // is given. The peak strain is epsC2, else 0.00135 for the linear-rectangle law, else
        // 0.002.
        l->eps_2 = m.limite ? 0.0027 : 0.0035;
        l->eps_1 = m.epsC2 != 0.0 ? m.epsC2 : (m.codiceLegge == LEGGE_LINEARE_RETTANGOLO ? 0.00135 : 0.002);
        if (m.epsCu != 0.0) l->eps_2 = m.epsCu;
    }
    if (kentPark && staffe) {
        // Under Kent-Park the peak strain and the strength grow with K; K 1.276 gives eps_1 ≈
        // 0.00255.
        cf.eps_1 = 0.002 * cf.K;
        cf.eps_2 = 0.004 + 0.9 * rho * (0.1 * m.fyd) / 300;
        cf.f_c = cf.K * cf.f_c;
    }
    // The tension ultimate strain is negative: -epsUd, or -0.01 when epsUd is 0.
    for (cCaratteristiche* l : {&nc, &cf}) l->eps_4 = m.epsUd != 0.0 ? -m.epsUd : -0.01;
    if (mander && staffe) {
        // Under Mander, K 1.733 gives eps_1 = 0.002·(1 + 5·0.733) ≈ 0.00933.
        cf.eps_1 = 0.002 * (1 + 5 * (cf.K - 1));
        cf.f_c = cf.K * cf.f_c;
        // Ultimate strain of confined concrete: 0.004 + 1.4 rho_s fyh eps_su / fcc.
        cf.eps_2 = 1.4 * rho * m.fyd * std::fabs(cf.eps_4) / cf.f_c + 0.004;
    }
    for (cCaratteristiche* l : {&nc, &cf}) {
        l->pendenza = 0;
        l->f_yt = -m.fyd;
        l->f_t2 = -(m.fyd * m.k + m.fyd);
        l->E = m.E;
        l->Es = m.Es;
        // Hardening slope of the tension branch between yield and ultimate; it is 0 when the two
        // strains coincide.
        l->Eh = Rapporto(l->f_t2 - l->f_yt, l->eps_4 - l->eps_3);
    }
    return (kentPark || mander) ? 1 : 0;
}

void AnalisiSezione::CalcolaProprieta() {
    // ProprietaPoligoni rewrites the whole record. The bar area is saved and restored because it
    // comes from the bar sets, not from the outlines.
    const double ferri = proprieta.areaFerri;
    std::vector<const cPointR*> contorni;
    std::vector<int> conteggi;
    for (const cPoligonoSezione& p : poligoni) {
        contorni.push_back(p.vertici.data());
        conteggi.push_back(static_cast<int>(p.vertici.size()));
    }
    ProprietaPoligoni(proprieta, static_cast<int>(contorni.size()), contorni.data(), conteggi.data());
    proprieta.areaFerri = ferri;
}

// For each bar in turn, adds the squared distance to its nearest bar not yet paired with it, then
// marks that pair both ways so it is not counted again. It stops at the first bar with no partner
// left. Example: bars at 0, 10 and 30 on a line give 100 + 400 + 900 = 1400. An index out of
// range, or fewer than two bars, gives 0.
double AnalisiSezione::SommaQuadratiInterferri(int set) const {
    if (set < 0 || set >= static_cast<int>(ferri.size())) return 0.0;
    const std::vector<FERRO>& f = ferri[static_cast<size_t>(set)].ferri;
    const size_t n = f.size();
    std::vector<char> accoppiati(n * n, 0);
    double somma = 0;
    for (size_t r = 0; r < n; ++r) {
        double best = 1e30;
        size_t scelto = n;
        for (size_t s = 0; s < n; ++s) {
            if (s == r || accoppiati[r * n + s]) continue;
            double d = (f[r].posizione - f[s].posizione).SquaredLength();
            if (d < best) {
                best = d;
                scelto = s;
            }
        }
        if (scelto == n) break;
        somma += best;
        accoppiati[r * n + scelto] = accoppiati[scelto * n + r] = 1;
    }
    return somma;
}

bool AnalisiSezione::AggiungiArmatura(const cFerriSezione& set, bool trasla, bool soloAttivi) {
    if (set.ferri.empty()) return false;
    cFerriSezione copia = set;
    for (FERRO& f : copia.ferri) {
        // Bar area in cm2 from the diameter in mm, replacing any area in the incoming set; a 16 mm
        // bar gives π/4·1.6² ≈ 2.01.
        f.area = kPi / 4 * (0.1 * f.diametro) * (0.1 * f.diametro);
        if (soloAttivi && f.attivo == 0) f.area = 0;
        // With trasla, positions given in the original frame are moved into the centroid frame
        // that the polygons use.
        if (trasla) f.posizione -= baricentro;
    }
    // The whole set belongs to the polygon that holds its first bar; the other bars are not
    // tested.
    copia.poligono = PoligonoContenente(copia.ferri.front().posizione);
    // A set outside every polygon would have no law: it is not added.
    if (copia.poligono < 0) return false;
    // A running total of the section's bar area, which CalcolaProprieta preserves.
    for (const FERRO& f : copia.ferri) proprieta.areaFerri += f.area;
    ferri.push_back(std::move(copia));
    DimenticaFibre();
    return true;
}

void AnalisiSezione::SetFerriCirconferenza(int n, double diametro, double diametroStaffe, double copriferro) {
    EliminaFerri();
    if (n <= 0) return;
    proprieta.areaFerri = 0;
    // The radius is the distance of the first polygon's first vertex from the centroid.
    const cPointR& v0 = poligoni.front().vertici.front();
    const double R = v0.Length();
    // Bar centres lie at the radius less the cover, half a bar diameter and one stirrup diameter,
    // both diameters converted from mm. Example: R 20, cover 3, bar 16 and stirrup 8 give r = 20 -
    // 3 - 0.8 - 0.8 = 15.4.
    const double r = R - copriferro - 0.05 * diametro - 0.1 * diametroStaffe;
    AggiungiArmatura(BarreSuCerchio(n, r, diametro, kPi / 4 * (0.1 * diametro) * (0.1 * diametro)), false, false);
}

// A tube of outer diameter De and thickness t becomes 60 bars on its mid-line circle. Each bar
// carries 1/60 of π·t·(De−t)·0.01 and gets the diameter, in mm, of a round bar of that area.
// Example: De 200 and t 10 give r 9.5, a total of 59.69 and about 0.995 per bar.
void AnalisiSezione::SetTubolare(double De, double t) {
    proprieta.areaFerri = 0;
    const int n = 60;
    const double r = (De - t) / 20;
    const double a = t * kPi * (De - t) * 0.01 / n;
    AggiungiArmatura(BarreSuCerchio(n, r, std::sqrt(4 * a / kPi) * 10, a), false, false);
}

void AnalisiSezione::EliminaFerri() {
    ferri.clear();
    DimenticaFibre();
}

// A negative set sums every set, a valid index sums only that set, and an index past the end gives
// 0.
double AnalisiSezione::AreaFerri(int set) const {
    double s = 0;
    for (size_t j = 0; j < ferri.size(); ++j) {
        if (set >= 0 && static_cast<int>(j) != set) continue;
        for (const FERRO& f : ferri[j].ferri) s += f.area;
    }
    return s;
}

const MATERIALE_SEZIONE* AnalisiSezione::Materiale(int i) const {
    if (i < 0 || i >= NumeroPoligoni()) return nullptr;
    return &poligoni[static_cast<size_t>(i)].materiale;
}

// Returns 1 when any two polygons differ in material type; otherwise, including for a single
// polygon, 0.
int AnalisiSezione::MaterialiDiversi() const {
    for (size_t i = 0; i < poligoni.size(); ++i)
        for (size_t j = i + 1; j < poligoni.size(); ++j)
            if (poligoni[i].materiale.tipo != poligoni[j].materiale.tipo) return 1;
    return 0;
}

// Concrete in a non-linear analysis has one zone and steel two; any other material has its zone
// count plus one.
int AnalisiSezione::NumeroZone(int i) const {
    const MATERIALE_SEZIONE& m = poligoni[static_cast<size_t>(i)].materiale;
    if (m.tipo == SEZIONE_CALCESTRUZZO && nonLineare == 1) return 1;
    if (m.tipo == SEZIONE_ACCIAIO) return 2;
    return m.zone + 1;
}

// First call with ripristina false to save every polygon's zone count and set the concrete ones to
// valore. Then call with true to restore the saved counts in polygon order.
void AnalisiSezione::SospendiZone(int valore, bool ripristina) {
    if (!ripristina) {
        for (cPoligonoSezione& p : poligoni) {
            zoneSalvate.push_back(p.materiale.zone);
            if (p.materiale.tipo == SEZIONE_CALCESTRUZZO) p.materiale.zone = valore;
        }
        return;
    }
    for (size_t i = 0; i < poligoni.size() && i < zoneSalvate.size(); ++i) poligoni[i].materiale.zone = zoneSalvate[i];
    zoneSalvate.clear();
}

int AnalisiSezione::NumeroFerri() const {
    int n = 0;
    for (const cFerriSezione& s : ferri) n += static_cast<int>(s.ferri.size());
    return n;
}

cPoligono AnalisiSezione::CopiaPoligono(int i) const {
    cPoligono p;
    if (i < 0 || i >= NumeroPoligoni()) return p;
    for (const cPointR& v : poligoni[static_cast<size_t>(i)].vertici) p.AddVertex(v);
    return p;
}

// Overlapping polygons resolve to the lowest index; -1 means no polygon holds p.
int AnalisiSezione::PoligonoContenente(cPointR p) const {
    for (size_t i = 0; i < poligoni.size(); ++i) {
        const std::vector<cPointR>& v = poligoni[i].vertici;
        if (!v.empty() && Regione(static_cast<int>(i)).IsInside(p.x, p.y, 1)) return static_cast<int>(i);
    }
    return -1;
}

// Caches each polygon's convexity, keyed on an exact copy of its vertices, so only a changed
// outline repeats the convexity test.
TQzRegionR AnalisiSezione::Regione(int i) const {
    const std::vector<cPointR>& v = poligoni[static_cast<size_t>(i)].vertici;
    if (convessita_.size() < poligoni.size()) convessita_.resize(poligoni.size());
    Convessita& c = convessita_[static_cast<size_t>(i)];
    bool uguale = !c.vertici.empty() && c.vertici.size() == v.size();
    for (size_t k = 0; uguale && k < v.size(); ++k) uguale = c.vertici[k].x == v[k].x && c.vertici[k].y == v[k].y;
    if (!uguale) {
        // The convexity test compares every vertex with every edge: once per
        // outline, not once per query.
        TQzRegionR r(v.data(), static_cast<int>(v.size()));
        c.vertici = v;
        c.convesso = r.convex;
        return r;
    }
    // The state the region's constructor gives, without its convexity test.
    TQzRegionR r(nullptr, 0);
    r.count = static_cast<int32_t>(v.size());
    // This region points at the polygon's own vertices, so it is valid only while that outline is
    // unchanged.
    r.vertices = v.data();
    for (const cPointR& q : v) {
        if (q.x > r.maxX) r.maxX = q.x;
        if (q.x < r.minX) r.minX = q.x;
        if (q.y > r.maxY) r.maxY = q.y;
        if (q.y < r.minY) r.minY = q.y;
    }
    r.convex = c.convesso;
    return r;
}

// Finds where the line through A and B first runs inside polygon i. It collects the crossings with
// the edges, sorts them along A→B, merges near duplicates and returns the first consecutive pair
// whose midpoint is inside. Returns false for a bad index, an empty outline, fewer than two
// crossings or no span inside.
bool AnalisiSezione::CordaPoligono(int i, cPointR A, cPointR B, cPointR& E1, cPointR& E2) const {
    if (i < 0 || i >= NumeroPoligoni()) return false;
    const std::vector<cPointR>& v = poligoni[static_cast<size_t>(i)].vertici;
    const int n = static_cast<int>(v.size());
    if (n <= 0) return false;
    // Scratch arrays kept from call to call.
    thread_local std::vector<cPointR> pts, sp;
    // Being thread_local, calls on different threads do not share these arrays.
    thread_local std::vector<int> edg, ordine, se;
    thread_local std::vector<double> lungo, lato;
    thread_local std::vector<char> vicinoA, vicinoB;
    pts.resize(static_cast<size_t>(2 * n));
    edg.resize(static_cast<size_t>(2 * n));
    lato.resize(static_cast<size_t>(n));
    vicinoA.resize(static_cast<size_t>(n));
    vicinoB.resize(static_cast<size_t>(n));
    const cPointR AB = B - A;
    // When A equals B there is no direction, so the same-side rejection is skipped and every edge
    // goes to the intersection test.
    const bool direzione = AB.x != 0.0 || AB.y != 0.0;
    const cPointR u = direzione ? AB.UnitVector() : cPointR();
    // Per vertex: next to A or to B (within 1e-5), and its side of the line.
    for (int j = 0; j < n; ++j) {
        const size_t sj = static_cast<size_t>(j);
        const cPointR a = v[sj] - A, b = v[sj] - B;
        vicinoA[sj] = a.x * a.x + a.y * a.y < 1e-10;
        vicinoB[sj] = b.x * b.x + b.y * b.y < 1e-10;
        lato[sj] = u.x * a.y - u.y * a.x;
    }
    // The crossings of the line with the edges, as LinePolygonCrossings
    // finds them: an end of A B next to a vertex takes the vertex; else the
    // crossing of the lines when it lies on the edge within 1e-8 relative.
    // An edge whose ends lie clearly on one side cannot hold one.
    int k = 0;
    for (int j = 0; j < n; ++j) {
        const int jn = (j + 1) % n;
        const cPointR& V = v[static_cast<size_t>(j)];
        const cPointR& W = v[static_cast<size_t>(jn)];
        const size_t sj = static_cast<size_t>(j), sn = static_cast<size_t>(jn);
        cPointR X;
        int e = j;
        if (vicinoB[sj]) X = V;
        else if (vicinoB[sn]) X = W, e = jn;
        else if (vicinoA[sj]) X = V;
        else if (vicinoA[sn]) X = W, e = jn;
        else {
            const double sv = lato[sj], sw = lato[sn];
            // Example: side values 2 and 3 have the same sign and 2 exceeds 1e-6·1, so the edge is
            // skipped. Values 1e-9 and 2 fall under the threshold, so that edge is still tested.
            if (direzione && ((sv > 0 && sw > 0) || (sv < 0 && sw < 0)) &&
                std::min(std::fabs(sv), std::fabs(sw)) > 1e-6 * std::fabs(sv - sw))
                continue;
            if (!LineIntersection(A.x, A.y, B.x, B.y, V.x, V.y, W.x, W.y, X)) continue;
            const double L2 = (W - V).Length();
            const double d3 = (X - V).Length(), d4 = (X - W).Length();
            // X is kept only within twice the edge length of both ends and when d3 + d4, taken at
            // 1e-8 of the edge length, does not exceed that length; that is, X lies on the
            // segment.
            if (!(d3 / L2 <= 2.0 && d4 / L2 <= 2.0 && RoundToInt((d3 + d4) * 1e8 / L2, 1.0) <= 100000000)) continue;
        }
        pts[static_cast<size_t>(k)] = X;
        edg[static_cast<size_t>(k)] = e;
        ++k;
    }
    if (k < 2) return false;
    // Along the line A -> B.
    ordine.resize(static_cast<size_t>(k));
    lungo.resize(static_cast<size_t>(k));
    for (int j = 0; j < k; ++j) {
        ordine[static_cast<size_t>(j)] = j;
        // The signed distance along A→B is the sort key; the stable sort keeps edge order for
        // equal keys.
        lungo[static_cast<size_t>(j)] = (pts[static_cast<size_t>(j)] - A).Dot(u);
    }
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](int a, int b) { return lungo[static_cast<size_t>(a)] < lungo[static_cast<size_t>(b)]; });
    sp.resize(static_cast<size_t>(k));
    se.resize(static_cast<size_t>(k));
    for (int j = 0; j < k; ++j) {
        sp[static_cast<size_t>(j)] = pts[static_cast<size_t>(ordine[static_cast<size_t>(j)])];
        se[static_cast<size_t>(j)] = edg[static_cast<size_t>(ordine[static_cast<size_t>(j)])];
    }
    // RemoveCloseNeighbours merges near-coincident crossings, such as a vertex reached from both
    // of its edges, and returns the new count; the edge indices in se are passed along with the
    // points.
    k = RemoveCloseNeighbours(sp.data(), k, 2, 0.001, se.data());
    const TQzRegionR regione = Regione(i);
    for (int j = 0; j + 1 < k; ++j) {
        const cPointR m = MidPoint(sp[static_cast<size_t>(j)], sp[static_cast<size_t>(j + 1)]);
        // An inside midpoint means the span between two crossings is a chord. For a concave
        // outline the first such span along A→B wins.
        if (regione.IsInside(m.x, m.y, 1)) {
            E1 = sp[static_cast<size_t>(j)];
            E2 = sp[static_cast<size_t>(j + 1)];
            return true;
        }
    }
    return false;
}

void AnalisiSezione::ImpostaFattoreTrazione(double f) {
    // Every polygon gets the same factor.
    for (cPoligonoSezione& p : poligoni) p.materiale.fattoreTrazione = f;
}

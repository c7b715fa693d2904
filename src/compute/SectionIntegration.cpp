// Integration of a strain plane over the section: exact strip integration of
// the polygons, bilinear law of the bars, tangent stiffness.
#include <algorithm>
#include <cmath>

#include "compute/AnalisiSezione.h"
#include "compute/SectionBarLaw.h"
#include "core/Sinks.h"

namespace {

// The bar law of a polygon's bars.
LeggeBarre LeggeDelleBarre(const cCaratteristiche& l) { return LeggeBarre(l.Es, l.eps_3, l.eps_4, l.f_yt, l.Eh); }

// One clipping pass: keeps the part of the outline where the strain is above
// (sopra) or below the level. Strains travel with the vertices; a crossing
// point carries the level exactly.
int TagliaLivello(const cPointR* v, const double* e, int n, double livello, bool sopra, cPointR* ov, double* oe) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        double ei = e[i], ej = e[j];
        if (std::fabs(ei - livello) < 1e-12) ei = livello;
        if (std::fabs(ej - livello) < 1e-12) ej = livello;
        if (sopra ? ei >= livello : ei <= livello) {
            ov[m] = v[i];
            oe[m] = ei;
            ++m;
        }
        if ((ei - livello) * (ej - livello) < 0) {
            const cPointR d = v[j] - v[i];
            const double len = std::sqrt(d.x * d.x + d.y * d.y);  // d.Length(), inline
            if (len >= 1e-6) {
                const double f = (livello - ei) / (ej - ei);
                if (f * len >= 1e-8) {
                    ov[m] = v[i] + d * f;
                    oe[m] = livello;
                    ++m;
                }
            }
        }
    }
    return m;
}

}  // namespace

int AnalisiSezione::TagliaPerDeformazione(int n, const cPointR* v, double l1, double l2, cPointR* out,
                                          double* massima) const {
    thread_local std::vector<cPointR> p1, p2;
    thread_local std::vector<double> e0, e1, e2;
    p1.resize(static_cast<size_t>(2 * n) + 1);
    p2.resize(static_cast<size_t>(4 * n) + 1);
    e0.resize(static_cast<size_t>(n) + 1);
    e1.resize(p1.size());
    e2.resize(p2.size());
    for (int i = 0; i < n; ++i) e0[static_cast<size_t>(i)] = Deformazione(v[i].x, v[i].y);
    int m = TagliaLivello(v, e0.data(), n, l1, true, p1.data(), e1.data());
    double mx = -1e300;
    for (int i = 0; i < m; ++i) mx = std::max(mx, e1[static_cast<size_t>(i)]);
    if (massima) *massima = mx;
    const cPointR* ris = p1.data();
    if (m > 0 && mx > l2) {
        m = TagliaLivello(p1.data(), e1.data(), m, l2, false, p2.data(), e2.data());
        ris = p2.data();
    }
    if (out) std::copy(ris, ris + m, out);
    return m;
}

double AnalisiSezione::CoefficientiZona(const MATERIALE_SEZIONE& m, const cCaratteristiche& l, int j, double& c1,
                                        double& c2, double& s1, double& s2) const {
    s1 = s2 = j == 0 ? 1e10 : -1e10;
    c1 = c2 = 0;
    double pend = 0;
    auto rapporto = [](double a, double b) { return b != 0.0 ? a / b : 0.0; };
    if (m.tipo == SEZIONE_CALCESTRUZZO) {
        if (nonLineare == 1) {
            if (m.codiceLegge == LEGGE_PARABOLA_RETTANGOLO || m.codiceLegge == LEGGE_KENT_PARK) {
                c1 = rapporto(2 * l.f_c, l.eps_1) + l.pendenza;
                c2 = -rapporto(l.f_c, l.eps_1 * l.eps_1);
            } else {
                c1 = rapporto(l.f_c, l.eps_1);
            }
            s1 = l.eps_1;
            s2 = l.eps_2;
            return l.pendenza;
        }
        c1 = j == 0 ? l.E : l.E * m.fattoreTrazione;
        return 0;
    }
    if (m.tipo == SEZIONE_ACCIAIO)
        c1 = l.E;
    else
        c1 = j == 1 ? l.Es : l.E;
    if (nonLineare == 0) return 0;
    if (j == 1) {
        s1 = l.eps_3;
        s2 = l.eps_4;
        pend = rapporto(l.f_t2 - l.f_yt, l.eps_4 - l.eps_3);
    } else {
        s1 = l.eps_1;
        s2 = l.eps_2;
        pend = rapporto(l.f_c2 - l.f_c, l.eps_2 - l.eps_1);
    }
    return pend;
}

AnalisiSezione::ZonaPoligono AnalisiSezione::Zona(int i, int j) const {
    const cPoligonoSezione& p = poligoni[static_cast<size_t>(i)];
    ZonaPoligono z;
    double s1 = 0, s2 = 0;
    const double pend = CoefficientiZona(p.materiale, p.Legge(), j, z.c1, z.c2, s1, s2);
    z.p1 = j == 0 ? 0.0 : s1;
    z.p2 = j == 0 ? s1 : 0.0;
    // A plateau sloping by 10 or less is taken flat.
    z.k1 = std::fabs(pend) > 10 ? pend : 0.0;
    z.k0 = (j == 0 ? p.Legge().f_c : p.Legge().f_yt) - z.k1 * s1;
    z.q1 = j == 0 ? s1 : s2;
    z.q2 = j == 0 ? s2 : s1;
    return z;
}

inline void AnalisiSezione::AggiungiMomenti(const cStrisceDirezione& strisce, const cStrisceDirezione::Momenti& M,
                                            double k0, double k1, double k2, cPoint3D& R) const {
    // The stress k0 + k1 e + k2 e^2 with e = g w + c in the frame (s, w) of
    // the strips: its integrals against 1 and s side by side, and against
    // w, then turned back to x and y.
    const double g = gradientePiano_, c = deformazione.z;
    const Coppia P0 = M.ws[0], P1 = M.ws[1], P2 = M.ws[2];
    const double w1 = P1[0], w2 = P2[0], w3 = M.w3;
    Coppia N = k0 * P0;
    double Nw = k0 * w1;
    if (k1 != 0.0) {
        N += k1 * (g * P1 + c * P0);
        Nw += k1 * (g * w2 + c * w1);
    }
    if (k2 != 0.0) {
        const double gg = g * g, gc = 2 * g * c, cc = c * c;
        N += k2 * (gg * P2 + gc * P1 + cc * P0);
        Nw += k2 * (gg * w3 + gc * w2 + cc * w1);
    }
    // (R.x, R.y) += t Ns + n Nw.
    Coppia xy = {R.x, R.y};
    xy += strisce.Tangente() * N[1] + strisce.Normale() * Nw;
    R.x = xy[0];
    R.y = xy[1];
    R.z += N[0];
}

// Inline in full into ForzeCalcestruzzo, which has no other work for a plane
// with strips.
inline __attribute__((always_inline)) void AnalisiSezione::ForzePoligonoStrisce(int i, const cStrisceDirezione& strisce,
                                                                                cPoint3D& R) const {
    if (poligoni[static_cast<size_t>(i)].vertici.size() < 3) return;
    // The extreme vertex strains are those of the extreme levels.
    const double g = gradientePiano_, c = deformazione.z;
    auto snap = [](double e) { return std::fabs(e) < 1e-12 ? 0.0 : e; };
    const double emin = snap(g * strisce.Minimo() + c), emax = snap(g * strisce.Massimo() + c);
    const int zone = Zone(i);
    ZonaPoligono calcolata;
    for (int j = 0; j < zone; ++j) {
        const ZonaPoligono& z = Zona(i, j, calcolata);
        // The lines at the strains 0, s1 and s2 (eps = g (n . p) + c), each
        // found once: the zone's two parts meet at s1.
        cStrisceDirezione::Momenti m[3];
        const cStrisceDirezione::Momenti* linee[3] = {};
        auto Sopra = [&](int k, double l) __attribute__((always_inline)) -> const cStrisceDirezione::Momenti& {
            if (!linee[k]) linee[k] = &strisce.Sopra((l - c) * inversoGradiente_, k, m[k]);
            return *linee[k];
        };
        // The part where l1 <= strain <= l2 (lines a and b) of the stress k0
        // + k1 e + k2 e^2 (inlined in full: each call has its own constants).
        auto Parte = [&](double l1, int a, double l2, int b, double k0, double k1, double k2)
                         __attribute__((always_inline)) {
            if (emax < l1 || emin > l2) return;
            if (emin >= l1 && emax <= l2) {
                AggiungiStriscia(integraliPoligoni[static_cast<size_t>(i)], k0, k1, k2, R);
                return;
            }
            cStrisceDirezione::Momenti M;
            M.Differenza(emin < l1 ? Sopra(a, l1) : strisce.Tutto(),
                         emax > l2 ? Sopra(b, l2) : cStrisceDirezione::kNulla);
            AggiungiMomenti(strisce, M, k0, k1, k2, R);
        };
        const bool trazione = j > 0;
        Parte(z.p1, trazione ? 1 : 0, z.p2, trazione ? 0 : 1, 0.0, z.c1, z.c2);
        if (nonLineare == 1) Parte(z.q1, trazione ? 2 : 1, z.q2, trazione ? 1 : 2, z.k0, z.k1, 0.0);
    }
}

// Inline: a plane without strips takes the whole polygon, mostly, or clips
// it out of line.
inline bool AnalisiSezione::ForzeStriscia(int i, double l1, double l2, double k0, double k1, double k2, cPoint3D& R,
                                          IntegraliArea& I) {
    const size_t n = poligoni[static_cast<size_t>(i)].vertici.size();
    const double emin = eminPoligono_, emax = emaxPoligono_;
    if (n < 3 || emax < l1 || emin > l2) return false;
    if (emin >= l1 && emax <= l2) {
        I = integraliPoligoni[static_cast<size_t>(i)];
        AggiungiStriscia(I, k0, k1, k2, R);
        return true;
    }
    return ForzeStrisciaTagliata(i, l1, l2, k0, k1, k2, R, I);
}

bool AnalisiSezione::ForzeStrisciaTagliata(int i, double l1, double l2, double k0, double k1, double k2, cPoint3D& R,
                                           IntegraliArea& I) {
    const cPoligonoSezione& p = poligoni[static_cast<size_t>(i)];
    const int n = static_cast<int>(p.vertici.size());
    const double* e = eps1.data();
    const double emin = eminPoligono_, emax = emaxPoligono_;
    const cPointR* v = p.vertici.data();
    int m = n;
    double mx = emax;
    if (emin < l1) {
        m = TagliaLivello(v, e, n, l1, true, buf1.data(), eps2.data());
        v = buf1.data();
        e = eps2.data();
        mx = -1e300;
        for (int k = 0; k < m; ++k) mx = std::max(mx, e[k]);
    }
    if (m > 0 && mx > l2) {
        // The output of the first pass is in buf1/eps2; the second writes buf2
        // and reuses the tail of eps1 beyond the polygon's own strains.
        double* oe = eps1.data() + n;
        m = TagliaLivello(v, e, m, l2, false, buf2.data(), oe);
        v = buf2.data();
    }
    if (m < 3) return false;
    I = IntegraArea(v, m);
    AggiungiStriscia(I, k0, k1, k2, R);
    return true;
}

void AnalisiSezione::AggiungiStriscia(const IntegraliArea& I, double k0, double k1, double k2,
                                      cPoint3D& R) const {
    const double a = deformazione.x, b = deformazione.y, c = deformazione.z;
    double N = k0 * I.A, Rx = k0 * I.x, Ry = k0 * I.y;
    if (k1 != 0.0) {
        N += k1 * (c * I.A + a * I.x + b * I.y);
        Rx += k1 * (c * I.x + a * I.xx + b * I.xy);
        Ry += k1 * (c * I.y + a * I.xy + b * I.yy);
    }
    if (k2 != 0.0) {
        const double cc = c * c, aa = a * a, bb = b * b, ac = 2 * a * c, bc = 2 * b * c, ab = 2 * a * b;
        N += k2 * (cc * I.A + aa * I.xx + bb * I.yy + ac * I.x + bc * I.y + ab * I.xy);
        Rx += k2 * (cc * I.x + aa * I.xxx + bb * I.xyy + ac * I.xx + bc * I.xy + ab * I.xxy);
        Ry += k2 * (cc * I.y + aa * I.xxy + bb * I.yyy + ac * I.xy + bc * I.yy + ab * I.xyy);
    }
    R.x += Rx;
    R.y += Ry;
    R.z += N;
}

double AnalisiSezione::NuovaDiagonale() const {
    diagonaleDa_ = minimo;
    diagonaleA_ = massimo;
    diagonale_ = (massimo - minimo).Length();
    return diagonale_;
}

const cStrisceDirezione* AnalisiSezione::PreparaStrisce(int i) const {
    // A direction no prepared one serves.
    if (strisce_.size() < poligoni.size()) strisce_.resize(poligoni.size());
    StrisceAsse& s = strisce_[static_cast<size_t>(i)];
    const std::vector<cPointR>& v = poligoni[static_cast<size_t>(i)].vertici;
    if (normalePiano_.x != s.mancata.x || normalePiano_.y != s.mancata.y) {
        s.mancata = normalePiano_;
        return nullptr;
    }
    const int k = s.prossima;
    s.prossima = 1 - s.prossima;
    cStrisceDirezione& d = s.direzioni[k];
    d.Prepara(v.data(), static_cast<int>(v.size()), normalePiano_);
    if (!d.Preparata()) return nullptr;  // an outline without vertices has no levels
    s.ultima = k;
    s.normaleUltima = normalePiano_;
    return &d;
}

cPoint3D AnalisiSezione::ForzeCalcestruzzo() {
    cPoint3D R;
    // The direction of the strain levels, for the strips prepared per
    // direction. A plane whose strain hardly varies across the section is
    // clipped as it is: its levels lie far away and the strips would gain
    // nothing.
    gradientePiano_ = 0;
    if (calcolaRigidezze == 0) {
        const double g = std::sqrt(deformazione.x * deformazione.x + deformazione.y * deformazione.y);
        if (g * Diagonale() > 1e-9) {
            gradientePiano_ = g;
            inversoGradiente_ = 1 / g;
            normalePiano_ = cPointR(deformazione.x * inversoGradiente_, deformazione.y * inversoGradiente_);
        }
    }
    const int n = NumeroPoligoni();
    for (int i = 0; i < n; ++i) {
        if (const cStrisceDirezione* strisce = Strisce(i))
            ForzePoligonoStrisce(i, *strisce, R);
        else
            ForzePoligonoTagliato(i, R);
    }
    return R;
}

void AnalisiSezione::ForzePoligonoTagliato(int i, cPoint3D& R) {
    const cPoligonoSezione& p = poligoni[static_cast<size_t>(i)];
    // The buffers of the clipping.
    const size_t n = p.vertici.size();
    if (buf1.size() < 2 * n + 2) {
        buf1.resize(2 * n + 2);
        buf2.resize(4 * n + 4);
        eps2.resize(2 * n + 2);
    }
    if (eps1.size() < 5 * n + 5) eps1.resize(5 * n + 5);
    eminPoligono_ = 1e300;
    emaxPoligono_ = -1e300;
    for (size_t k = 0; k < n; ++k) {
        eps1[k] = Deformazione(p.vertici[k].x, p.vertici[k].y);
        eminPoligono_ = std::min(eminPoligono_, eps1[k]);
        emaxPoligono_ = std::max(emaxPoligono_, eps1[k]);
    }
    const int zone = Zone(i);
    for (int j = 0; j < zone; ++j) {
        ZonaPoligono calcolata;
        const ZonaPoligono& z = Zona(i, j, calcolata);
        IntegraliArea I;
        if (ForzeStriscia(i, z.p1, z.p2, 0.0, z.c1, z.c2, R, I) && calcolaRigidezze == 1 && I.A > 0) {
            AccumulaRigidezza(z.c1 * I.A, z.c1 * I.x, z.c1 * I.y, z.c1 * I.xx, z.c1 * I.yy, z.c1 * I.xy);
            accumulatoriVuoti = 0;
        }
        if (nonLineare != 1) continue;
        if (ForzeStriscia(i, z.q1, z.q2, z.k0, z.k1, 0.0, R, I) && calcolaRigidezze == 1 && z.k1 != 0.0) {
            AccumulaRigidezza(z.k1 * I.A, z.k1 * I.x, z.k1 * I.y, z.k1 * I.xx, z.k1 * I.yy, z.k1 * I.xy);
            accumulatoriVuoti = 0;
        }
    }
}

double AnalisiSezione::TensioneFerro(const cCaratteristiche& l, int ferro, double eps, double eps2,
                                     int& oltreElastico, double& tangente, int* snervato, int* rotto) {
    if (leggeCiclica == 1) {
        tangente = l.Es;
        return LeggeFerroCiclica(ferro, eps, eps2);
    }
    tangente = l.Es;
    const double ae = std::fabs(eps);
    if (ae < std::fabs(l.eps_3)) {
        oltreElastico = 0;
        return l.Es * eps;
    }
    if (ae > std::fabs(l.eps_4) + 1e-7) {
        if (rotto) *rotto = 1;
        oltreElastico = 1;
        tangente = 0;
        return 0.0;
    }
    if (snervato) *snervato = 1;
    const double fyd = -l.f_yt;
    if (l.Eh >= 10) {
        tangente = l.Eh;
        const double s = fyd + l.Eh * (ae - std::fabs(l.eps_3));
        return eps >= 0 ? s : -s;
    }
    oltreElastico = 1;
    tangente = 0;
    return eps >= 0 ? fyd : -fyd;
}

cPoint3D AnalisiSezione::ForzeFerri(const MATERIALE_SEZIONE& m, const cCaratteristiche& l, cFerriSezione& set,
                                    int& snervato, int& rotto, int& quasiUltimo) {
    const double Elin = m.n * m.E;
    cPoint3D R;
    double k[6] = {};
    // The plane and the switches in locals: the stress written into each bar
    // could otherwise be the section's own data for all the compiler knows,
    // and it would read them again for every bar.
    const cPoint3D piano = deformazione, piano2 = deformazione2;
    const bool nonLin = nonLineare == 1, ciclica = leggeCiclica == 1, rigidezze = calcolaRigidezze == 1;
    const double quasiRotto = 0.75 * std::fabs(l.eps_4);
    // The bilinear law inline; a cyclic law through TensioneFerro.
    const bool bilineare = nonLin && !ciclica;
    const LeggeBarre legge = LeggeDelleBarre(l);
    const bool incrudimento = l.Eh >= 10;
    if (bilineare && !rigidezze) {
        // The loop of every limit plane: the general one below without the
        // tangent, the cyclic hooks and the per-bar tests of the switches.
        int sn = 0, ro = 0, qu = 0;
        for (FERRO& f : set.ferri) {
            if (f.escluso != 0) continue;
            const double x = f.posizione.x, y = f.posizione.y;
            double eps = piano.x * x + piano.y * y + piano.z;  // Deformazione(x, y)
            if (std::fabs(eps) < 1e-12) eps = 0.0;
            const double ae = std::fabs(eps);
            const double s = legge.Tensione(eps, ae, sn, ro);
            qu |= ae >= quasiRotto;
            if (std::fabs(f.area) > 1e-5) f.tensione = s;
            const double F = s * f.area;
            R.z += F;
            R.x += F * x;
            R.y += F * y;
        }
        snervato |= sn;
        rotto |= ro;
        quasiUltimo |= qu;
        return R;
    }
    int indice = 0;
    for (FERRO& f : set.ferri) {
        const int ferro = indice++;
        if (f.escluso != 0) continue;
        const double x = f.posizione.x, y = f.posizione.y;
        double eps = piano.x * x + piano.y * y + piano.z;  // Deformazione(x, y)
        if (std::fabs(eps) < 1e-12) eps = 0.0;
        int oltre = 0;
        double tang = Elin;
        double s;
        if (bilineare) {
            s = legge.Tensione(eps);
            // The flags and the tangent as TensioneFerro leaves them, from
            // the branch the strain puts the bar on.
            const double ae = std::fabs(eps);
            const bool rotta = ae > legge.rottura, elastica = ae < legge.elastico;
            snervato |= !elastica && !rotta;
            rotto |= rotta;
            if (rigidezze) {
                const bool incrudita = !elastica && !rotta && incrudimento;
                tang = elastica ? l.Es : (incrudita ? l.Eh : 0.0);
                oltre = elastica || incrudita ? 0 : 1;
            }
        } else if (nonLin) {
            const double eps2 = piano2.x * x + piano2.y * y + piano2.z;
            s = TensioneFerro(l, ferro, eps, eps2, oltre, tang, &snervato, &rotto);
        } else {
            s = Elin * eps;
        }
        if (std::fabs(eps) >= quasiRotto) quasiUltimo = 1;
        if (std::fabs(f.area) > 1e-5) f.tensione = s;
        const double F = s * f.area;
        R.z += F;
        R.x += F * x;
        R.y += F * y;
        if (ciclica) TensioneFerroCiclica(ferro, s);
        if (rigidezze && oltre == 0) {
            const double ka = tang * f.area;
            k[0] += ka;
            k[1] += ka * x;
            k[2] += ka * y;
            k[3] += ka * x * x;
            k[4] += ka * y * y;
            k[5] += ka * x * y;
        }
    }
    if (calcolaRigidezze == 1 && k[0] != 0.0) {
        AccumulaRigidezza(k[0], k[1], k[2], k[3], k[4], k[5]);
        accumulatoriVuoti = 0;
    }
    return R;
}

void AnalisiSezione::PreparaCostantiDominio() {
    CostantiDominio& c = costanti_;
    c.inizioZone.assign(1, 0);
    c.zone.clear();
    for (int i = 0; i < NumeroPoligoni(); ++i) {
        for (int j = 0; j < NumeroZone(i); ++j) c.zone.push_back(Zona(i, j));
        c.inizioZone.push_back(c.zone.size());
    }
    c.barre.resize(ferri.size());
    for (size_t j = 0; j < ferri.size(); ++j) {
        cFerriSezione& set = ferri[j];
        cBarreAffiancate& b = c.barre[j];
        // A set outside the polygons is never integrated (see ForzeArmature).
        const cCaratteristiche* l = Legge(set.poligono);
        b.Inizia(l ? LeggeDelleBarre(*l) : LeggeBarre(), l ? 0.75 * std::fabs(l->eps_4) : 0.0);
        for (FERRO& f : set.ferri) {
            if (f.escluso != 0) continue;
            double* tensione = std::fabs(f.area) > 1e-5 ? &f.tensione : &tensioneScartata_;
            b.Aggiungi(f.posizione.x, f.posizione.y, f.area, tensione);
        }
    }
    costantiPronte_ = true;
}

void AnalisiSezione::RilasciaCostantiDominio() {
    if (!costantiPronte_) return;
    // The bars keep the stresses of the domain's last plane, as a plane
    // integrated on its own leaves them.
    for (cBarreAffiancate& b : costanti_.barre) b.Scrivi();
    costantiPronte_ = false;
}

cPoint3D AnalisiSezione::ForzeArmature(int* snervato, int* quasiUltimo, int* rotto) {
    cPoint3D tot;
    int sn = 0, qu = 0, ro = 0;
    const bool limite = costantiPronte_ && nonLineare == 1 && leggeCiclica != 1 && calcolaRigidezze != 1;
    // The limit planes of a domain note the bars' branches only when asked.
    const bool stati = snervato || quasiUltimo || rotto;
    for (size_t j = 0; j < ferri.size(); ++j) {
        cFerriSezione& set = ferri[j];
        if (set.poligono < 0 || set.poligono >= NumeroPoligoni()) {
            ShowMessage("workc");
            continue;
        }
        cPoligonoSezione& p = poligoni[static_cast<size_t>(set.poligono)];
        int s = 0, r = 0, q = 0;
        cPoint3D R;
        if (limite) {
            R = costanti_.barre[j].Forze(deformazione.x, deformazione.y, deformazione.z, stati ? &s : nullptr,
                                         stati ? &r : nullptr, stati ? &q : nullptr);
        } else {
            // A plane integrated the general way gives the bars newer
            // stresses than those a domain keeps for them.
            if (costantiPronte_) costanti_.barre[j].Dimentica();
            R = ForzeFerri(p.materiale, p.Legge(), set, s, r, q);
        }
        p.risultati[1] = R;
        tot += R;
        sn |= s;
        qu |= q;
        ro |= r;
    }
    if (snervato) *snervato = sn;
    if (quasiUltimo) *quasiUltimo = qu;
    if (rotto) *rotto = ro;
    return tot;
}

cPoint3D AnalisiSezione::ForzeInterne() {
    if (calcolaRigidezze == 1) {
        std::fill(std::begin(accumulatori), std::end(accumulatori), 0.0);
        accumulatoriVuoti = 1;
    }
    cPoint3D R = ForzeCalcestruzzo() + ForzeArmature() + ForzeFRP();
    if (calcolaRigidezze == 1 && accumulatoriVuoti == 0) InvertiRigidezza();
    return R;
}

void AnalisiSezione::AccumulaRigidezza(double A, double Sx, double Sy, double Ixx, double Iyy, double Ixy) {
    double* K = accumulatori;
    K[0] += A;
    K[1] += Sx;
    K[2] += Sy;
    K[3] += Sx;
    K[4] += Ixx;
    K[5] += Ixy;
    K[6] += Sy;
    K[7] += Ixy;
    K[8] += Iyy;
}

void AnalisiSezione::InvertiRigidezza() {
    double* K = accumulatori;
    for (int k = 0; k < 3; ++k) {
        const double d = K[k * 3 + k];
        if (std::fabs(d) < 1e-16) continue;
        for (int c = 0; c < 3; ++c) K[k * 3 + c] /= d;
        // The diagonal keeps the inverse of the pivot (in-place Gauss-Jordan).
        K[k * 3 + k] = 1.0 / d;
        for (int j = 0; j < 3; ++j) {
            if (j == k) continue;
            const double f = K[j * 3 + k];
            for (int c = 0; c < 3; ++c) K[j * 3 + c] -= f * K[k * 3 + c];
            K[j * 3 + k] = -f * K[k * 3 + k];
        }
    }
}

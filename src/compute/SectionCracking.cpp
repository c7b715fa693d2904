// Cracking load, effective tension area and crack width of a section, and the
// admissible crack width of a combination.
#include <algorithm>
#include <cmath>

#include "compute/AnalisiSezione.h"
#include "compute/CrackWidth.h"
#include "model/Combination.h"
#include "model/GeneralRecord.h"
#include "model/PileOptions.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Halvings of the bracket of the cracking moment (a relative width of 1e-13
// is reached in about 45), and doublings of the moment beyond which an
// uncracked section is taken as one that never cracks.
constexpr int kPassiFessurazione = 200;
constexpr int kRaddoppiFessurazione = 200;

double DistanzaSegmento(cPointR p, cPointR a, cPointR b) {
    const cPointR ab = b - a;
    const double l2 = ab.SquaredLength();
    const double t = l2 > 0 ? std::clamp((p - a).Dot(ab) / l2, 0.0, 1.0) : 0.0;
    return (p - (a + ab * t)).Length();
}

struct BarreOltre {
    double area = 0;
    double profondita = 0;  // area-weighted depth from the neutral axis
    double diametro = 0;    // mean equivalent diameter, mm
};

}  // namespace

void InizializzaFessurazione(RISULTATO_FESSURAZIONE& r) { r = RISULTATO_FESSURAZIONE{}; }

bool RegolaFessureValida(int regola) { return regola >= 0 && regola <= 2; }

RISULTATO_FESSURAZIONE AnalisiSezione::CaricoFessurazione(cPoint3D P, int regola, int ricerca, double fct) {
    RISULTATO_FESSURAZIONE r;
    // No rule, no effective area: the record stays zero (no plane found).
    if (!RegolaFessureValida(regola)) return r;
    cPoint3D passo = P * 0.1;
    if (std::fabs(passo.x) < 100 || std::fabs(passo.y) < 100) {
        double k = 1e6;
        if (passo.x != 0) k = std::min(k, std::fabs(1000 / passo.x));
        if (passo.y != 0) k = std::min(k, std::fabs(1000 / passo.y));
        passo.x *= k;
        passo.y *= k;
    }
    SospendiZone(1, false);
    RISULTATO_ELASTICO e = StatoElastico(P);
    const double st = e.sigmaCMin;
    if (fct == -1) fct = poligoni.front().materiale.fctm;
    bool trovato = e.ok == 1;
    // With the search at an axial force the acting moment is compared with the
    // cracking moment of the same axial force; below it the section does not
    // crack, whatever the plane at the cracking load.
    const bool allaForzaAssiale = ricerca != 0 && P.z != 0;
    bool sottoFessurazione = false;

    if (allaForzaAssiale) {
        if (trovato) {
            trovato = MomentoFessurazione(P, passo, fct, st, e);
            sottoFessurazione = st > -fct;
        }
    } else if (std::fabs(st) > 1e-10) {
        P = P * (fct / std::fabs(st));
    }
    SospendiZone(1, true);
    e = StatoElastico(P);
    if (!trovato) return r;  // no plane: pianoTrovato stays 0
    if (e.ok != 1) {
        // The cracked plane is only needed for a width: a section that does
        // not crack at its axial force keeps its cracking load and no width.
        if (!sottoFessurazione) return r;
        r.pianoTrovato = 1;
        r.caricoFessurazione = P;
        return r;
    }
    r.pianoTrovato = 1;
    if (allaForzaAssiale) r.caricoFessurazione = P;
    if (e.asse1.Coincides(e.asse2)) return r;
    bool tese = false;
    for (const cFerriSezione& set : ferri)
        for (const FERRO& f : set.ferri) tese |= f.escluso == 0 && f.area > 0 && f.tensione < 0;
    if (!tese) return r;
    AreaEfficace(r, regola, e.asse1, e.asse2);
    r.sigmaFessurazione = e.sigmaFMin;
    r.sigmaTrazione = e.sigmaCMin;
    r.caricoFessurazione = P;
    return r;
}

bool AnalisiSezione::MomentoFessurazione(cPoint3D& P, cPoint3D passo, double fct, double sigmaAgente,
                                        const RISULTATO_ELASTICO& agente) {
    // The moments move along the acting ones, P(t) = (t Mx, t My, N), or
    // without acting moments along the second axis. The least stress of the
    // uncracked section falls as t grows and crosses -fct once: bracketed
    // from the acting load (t = 1), then halved.
    const double Ma = std::hypot(P.x, P.y);
    if (Ma == 0 && sigmaAgente <= -fct) return true;  // cracked by the axial force alone
    const cPointR direzione = Ma > 0 ? cPointR(P.x, P.y) : cPointR(0, 1000);
    auto carico = [&](double t) { return cPoint3D(t * direzione.x, t * direzione.y, P.z); };
    // The trial loads act on the uncracked section; when its response is
    // linear the least stress of a trial comes from the inverse stiffness
    // of the first plane, without iterating for a plane each time.
    const bool lineare = agente.ok == 1 && RispostaLineare();
    const double K[9] = {accumulatori[0], accumulatori[1], accumulatori[2], accumulatori[3], accumulatori[4],
                         accumulatori[5], accumulatori[6], accumulatori[7], accumulatori[8]};
    bool ok = true;
    auto sigma = [&](double t) {
        if (lineare) return TensioneMinimaLineare(K, carico(t));
        const RISULTATO_ELASTICO s = StatoElastico(carico(t));
        ok = ok && s.ok == 1;
        return s.sigmaCMin;
    };
    const bool fessurata = sigmaAgente <= -fct;
    double lo = 0, hi = 1;
    if (fessurata) {
        // When even no moment leaves the section uncracked at this axial
        // force (a tension beyond the tensile strength) the cracking state is
        // taken at the first moment step, never beyond the acting moment.
        const double s0 = sigma(0);
        if (!ok) return false;
        if (s0 <= -fct) {
            P = carico(std::min(1.0, std::hypot(passo.x, passo.y) / Ma));
            return true;
        }
    } else {
        // Not cracked at the acting moment: the moment doubles until it is.
        // Where the uncracked states fail or never reach -fct the section
        // still does not crack at this axial force, and the load returned
        // lies beyond the acting one.
        if (Ma > 0) {
            lo = 1;
            hi = 2;
        }
        for (int n = 0; sigma(hi) > -fct; ++n) {
            if (!ok || n >= kRaddoppiFessurazione) {
                P = carico(hi);
                return true;
            }
            lo = hi;
            hi *= 2;
        }
    }
    // sigma(lo) > -fct >= sigma(hi); the load returned is the cracked end, so
    // an acting moment that cracks the section is never below it.
    for (int it = 0; ok && it < kPassiFessurazione && hi - lo > 1e-13 * hi; ++it) {
        const double t = 0.5 * (lo + hi);
        const double s = sigma(t);
        if (!ok) break;
        if (s <= -fct) hi = t;
        else lo = t;
    }
    if (!ok && fessurata) return false;
    P = carico(hi);
    return true;
}

bool AnalisiSezione::RispostaLineare() const {
    // Full tensile stiffness in every polygon: each strip carries the same
    // modulus on both sides of the neutral axis, the bars n E.
    if (accumulatoriVuoti != 0 || poligoni.empty()) return false;
    for (const cPoligonoSezione& p : poligoni)
        if (p.materiale.tipo != SEZIONE_CALCESTRUZZO || p.materiale.zone == 0 || p.materiale.fattoreTrazione != 1.0)
            return false;
    return true;
}

double AnalisiSezione::TensioneMinimaLineare(const double* K, cPoint3D forze) const {
    // The plane of the forces (kg m) through the inverse stiffness, in the
    // order of the plane correction; then the stresses of TensioniSezione at
    // the least strained vertex (all polygons), with the modulus of the
    // polygon holding the most compressed vertex.
    const double r0 = forze.z, r1 = 100 * forze.x, r2 = 100 * forze.y;
    const double c = K[0] * r0 + K[1] * r1 + K[2] * r2;
    const double a = K[3] * r0 + K[4] * r1 + K[5] * r2;
    const double b = K[6] * r0 + K[7] * r1 + K[8] * r2;
    // Strains below 1e-12 in magnitude count as 0; that rounding keeps the
    // order, so it applies to the least strain alone.
    double emax = -1e300, emin = 1e300;
    size_t pMax = 0;
    for (size_t i = 0; i < poligoni.size(); ++i) {
        double pm = -1e300;
        for (const cPointR& v : poligoni[i].vertici) {
            const double e = a * v.x + b * v.y + c;
            pm = std::max(pm, e);
            emin = std::min(emin, e);
        }
        if (std::fabs(pm) < 1e-12) pm = 0.0;
        if (pm > emax) {
            emax = pm;
            pMax = i;
        }
    }
    if (std::fabs(emin) < 1e-12) emin = 0.0;
    const cPoligonoSezione& p = poligoni[pMax];
    double s = p.Legge().E * emin;
    if (emin < 0 && p.materiale.zone != 0) s *= p.materiale.fattoreTrazione;
    return s;
}

void AnalisiSezione::AreaEfficace(RISULTATO_FESSURAZIONE& r, int regola, cPointR a1, cPointR a2) {
    if (!RegolaFessureValida(regola)) return;
    a1 -= baricentro;
    a2 -= baricentro;
    const cPointR d = a2 - a1;
    if (d.Length() <= 0) return;
    cPointR u = d / d.Length();
    auto profondita = [&](cPointR p) { return -u.Cross(p - a1); };
    double ht = -1e300, basso = 1e300;
    auto estremi = [&] {
        ht = -1e300;
        basso = 1e300;
        for (const cPoligonoSezione& p : poligoni) {
            if (p.IsForo()) continue;
            for (const cPointR& v : p.vertici) {
                ht = std::max(ht, profondita(v));
                basso = std::min(basso, profondita(v));
            }
        }
    };
    estremi();
    // The axis leaves the least strained vertex on its compressed side; with
    // the axis outside a section that is wholly in tension every vertex lies
    // there, and the tension side is the section's own.
    if (!(ht > 0)) {
        std::swap(a1, a2);
        u = u * -1.0;
        estremi();
    }
    const cPointR destra(u.y, -u.x);  // towards the tension side

    struct Barra {
        cPointR posizione;
        double area, y;
    };
    std::vector<Barra> tese;
    std::vector<cPointR> tutte;
    for (const cFerriSezione& set : ferri)
        for (const FERRO& f : set.ferri) {
            if (f.escluso != 0 || f.area <= 0) continue;
            tutte.push_back(f.posizione);
            if (f.tensione < 0) tese.push_back({f.posizione, f.area, profondita(f.posizione)});
        }
    if (tese.empty()) return;
    if (!(ht > 0)) return;
    const double h = ht - basso;

    auto areaOltre = [&](double y) {
        const cPointR A = a1 + destra * y, B = a2 + destra * y;
        double s = 0;
        for (const cPoligonoSezione& p : poligoni)
            s += AreaLeftOfLine(static_cast<int>(p.vertici.size()), p.vertici.data(), B, A);
        return s;
    };
    auto barreOltre = [&](double y) {
        BarreOltre b;
        double somma = 0;
        int n = 0;
        for (const Barra& t : tese) {
            if (t.y < y) continue;
            b.area += t.area;
            b.profondita += t.area * t.y;
            somma += std::sqrt(4 * t.area / kPi) * 10;
            ++n;
        }
        if (b.area > 0) b.profondita /= b.area;
        if (n > 0) b.diametro = somma / n;
        return b;
    };

    double y1 = regola == 0 ? 0.5 * ht : ht - ht / 3;
    if (barreOltre(y1).area < 0.0001) y1 = ht - 0.5 * h;
    const double A1 = areaOltre(y1);
    double y = y1, Aprec = A1;
    int passate = 0;
    for (int it = 0; it < 100; ++it) {
        const BarreOltre b = barreOltre(y);
        if (b.area < 0.001) break;
        const double yNuovo = regola == 0 ? ht - (ht - b.profondita + 7.5 * b.diametro / 10)
                                          : b.profondita - 1.5 * (ht - b.profondita);
        const double aNuova = areaOltre(yNuovo);
        ++passate;
        const bool fine = passate >= 2 && (std::fabs(aNuova - Aprec) < 0.01 || yNuovo < y1);
        y = yNuovo;
        Aprec = aNuova;
        if (fine) break;
    }
    const double yFinale = (passate == 0 || A1 < Aprec) ? y1 : y;

    const BarreOltre b = barreOltre(yFinale);
    r.areaFerriTesi = b.area;
    if (b.area <= 0) return;
    r.diametroMedio = b.diametro;
    const std::vector<cPointR>& contorno = poligoni.front().vertici;
    double passi = 0, coperture = 0;
    int n = 0;
    for (const Barra& t : tese) {
        if (t.y < yFinale) continue;
        r.areaFerriEfficace += t.area;
        double vicina = 0;
        bool trovata = false;
        for (const cPointR& q : tutte) {
            if (q.Coincides(t.posizione)) continue;
            const double dq = (q - t.posizione).Length();
            if (!trovata || dq < vicina) vicina = dq;
            trovata = true;
        }
        double bordo = 1e300;
        for (size_t i = 0; i < contorno.size(); ++i)
            bordo = std::min(bordo, DistanzaSegmento(t.posizione, contorno[i], contorno[(i + 1) % contorno.size()]));
        const double diametro = std::sqrt(4 * t.area / kPi);  // cm
        passi += vicina;
        coperture += 10 * (bordo - diametro / 2);
        ++n;
    }
    r.passoMedio = passi / n;
    r.copriferroMedio = coperture / n;
    // The area beyond the chosen boundary was computed with it.
    r.areaEfficace = yFinale == y1 ? A1 : Aprec;
    const cPointR A = a1 + destra * yFinale, B = a2 + destra * yFinale;
    cPointR e1 = A, e2 = B;
    CordaPoligono(0, A, B, e1, e2);
    r.limite1 = e1 + baricentro;
    r.limite2 = e2 + baricentro;
}

APERTURA_FESSURE AnalisiSezione::AperturaFessure(double sigmaS, double sigmaC, int regola, int aderenzaMigliorata,
                                                 cPoint3D P, const RISULTATO_FESSURAZIONE& R) {
    APERTURA_FESSURE a;
    // Without a cracking plane, or without a rule to compute it by, the width
    // is unknown: a failed record, never a width of 0.
    if (R.pianoTrovato != 1 || !RegolaFessureValida(regola)) {
        a.fallita = 1;
        a.apertura = -1;
        return a;
    }
    const double agente = std::hypot(P.x, P.y);
    const double fessurazione = std::hypot(R.caricoFessurazione.x, R.caricoFessurazione.y);
    if (agente < fessurazione) return a;
    const double ss = std::fabs(sigmaS);
    const double rho = R.areaEfficace != 0 ? R.areaFerriEfficace / R.areaEfficace : 0.0;
    if (ss == 0 && rho != 0) return a;
    a.calcolata = 1;
    const MATERIALE_SEZIONE& m = poligoni.front().materiale;
    if (regola == 0)
        AperturaFessureCirc252(a, R, ss, sigmaC, rho, m.Es, aderenzaMigliorata);
    else
        AperturaFessureEC2(a, R, regola, ss, sigmaC, rho, m.Es, m.E, m.fctm, aderenzaMigliorata);
    return a;
}

void AperturaFessureCirc252(APERTURA_FESSURE& a, const RISULTATO_FESSURAZIONE& r, double ss, double sc,
                            double rho, double Es, int aderenza) {
    const double phi = r.diametroMedio;
    const double c = r.copriferroMedio;
    const double s = std::min(14 * phi, 10 * r.passoMedio);
    const double k2 = aderenza ? 0.4 : 0.8;
    const double k3 = sc >= 0 ? 0.125 : 0.25;
    const double b1 = aderenza ? 1.0 : 0.5;
    const double b2 = 0.5;
    const double srm = rho > 0 ? 2 * (c + s / 10) + k2 * k3 * phi / rho : 1000.0;
    double esm = 1000;
    if (ss != 0 && Es != 0) {
        const double q = r.sigmaFessurazione / ss;
        esm = std::max(ss / Es * (1 - b1 * b2 * q * q), 0.4 * ss / Es);
    }
    a.passo = srm;
    a.deformazione = esm;
    if (srm < 1000) a.apertura = 1.7 * srm * esm;
}

void AperturaFessureEC2(APERTURA_FESSURE& a, const RISULTATO_FESSURAZIONE& r, int regola, double ss, double sc,
                        double rho, double Es, double Ec, double fctEff, int aderenza) {
    const double k1 = aderenza ? 0.8 : 1.6;
    const double k2 = sc >= 0 ? 0.5 : 1.0;
    const double kt = 0.4;
    const double kf = regola == 1 ? 1.0 : 1.7;
    const double ae = Ec != 0 ? Es / Ec : 0.0;
    double sr = 1000, de = 1000;
    if (rho > 0 && Es != 0) {
        sr = (k1 * k2 * 0.425 * r.diametroMedio / rho + 3.4 * r.copriferroMedio) / kf;
        de = (ss - kt * (fctEff / rho) * (1 + ae * rho)) / Es;
        de = std::max(de, 0.6 * ss / Es);
    }
    a.passo = sr;
    a.deformazione = de;
    if (sr < 1000) a.apertura = kf * sr * de;
}

double LimiteAperturaFessure(int tipo, int32_t normativa, const OPZIONI_SLE& o) {
    // A code outside its range is no case of the table: the limit is unknown,
    // never "no limit".
    const int amb = o.classeAmbiente;
    if (tipo < COMB_TAMM || tipo > COMB_A1M1R3 || normativa < NORMATIVA_TA || normativa > NORMATIVA_NTC18 ||
        amb < 0 || amb > 2 || o.sensibilita < 0 || o.sensibilita > 1 || o.limiteRara < 0 || o.limiteRara > 3)
        return LimiteAperturaIgnoto;
    double w = NessunLimiteApertura;
    const bool sensibile = o.sensibilita == 0;
    // Rows: environment; columns: frequent, quasi-permanent, rare; each a
    // (sensitive, not sensitive) pair. -1 stands for 100 (no limit), 0 for no
    // crack, 1-3 for w1-w3.
    static const int ntc[3][3][2] = {{{2, 3}, {1, 2}, {-1, -1}}, {{1, 2}, {0, 1}, {-1, -1}}, {{0, 1}, {0, 1}, {-1, -1}}};
    static const int dm96[3][3][2] = {{{2, 3}, {1, 2}, {-1, -1}}, {{1, 2}, {0, 1}, {-1, -1}}, {{0, 1}, {-1, -1}, {1, 2}}};
    const int colonna = tipo == COMB_SLEF ? 0 : tipo == COMB_SLEQ ? 1 : tipo == COMB_SLER ? 2 : -1;
    const int(*tabella)[3][2] = normativa >= NORMATIVA_NTC08_A1 ? ntc : normativa == NORMATIVA_SLU96 ? dm96 : nullptr;
    // A width outside the window's range (not finite included) is no limit
    // the check can be made against.
    auto valore = [&](int k) {
        if (k < 1 || k > 3) return k == 0 ? 0.0 : NessunLimiteApertura;
        const double wk = k == 1 ? o.w1 : k == 2 ? o.w2 : o.w3;
        return OPZIONI_SLE::AperturaLimite.Contiene(wk) ? wk : LimiteAperturaIgnoto;
    };
    if (tabella != nullptr && colonna >= 0) w = valore(tabella[amb][colonna][sensibile ? 0 : 1]);
    if (tipo == COMB_SLER && o.limiteRara >= 1) w = valore(o.limiteRara);
    return w;
}

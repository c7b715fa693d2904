// Limit-strain configurations of a section and the search of the neutral
// axis that carries a given axial force or moment component.
#include <algorithm>
#include <cmath>
#include <vector>

#include "compute/AnalisiSezione.h"

namespace {

// Signed distance of p from the directed line through a with unit direction
// u, positive on the left; 0 below 1e-9.
inline double Distanza(cPointR a, cPointR u, cPointR p) {
    const double d = u.x * (p.y - a.y) - u.y * (p.x - a.x);
    return std::fabs(d) < 1e-9 ? 0.0 : d;
}

// The signed distance before the snap to 0.
inline double DistanzaGrezza(cPointR a, cPointR u, cPointR p) { return u.x * (p.y - a.y) - u.y * (p.x - a.x); }

// The largest and the smallest of the signed distances of the points p ..
// e, each as Distanza gives it (-1e20 and 1e20 for none). The snap to 0
// never reverses an order, so the extremes of the snapped distances are the
// snapped extremes: the loop itself stays free of it.
inline double DistanzaMassima(cPointR a, cPointR u, const cPointR* p, const cPointR* e) {
    double d = -1e20;
    for (; p != e; ++p) d = std::max(d, DistanzaGrezza(a, u, *p));
    return std::fabs(d) < 1e-9 ? 0.0 : d;
}

inline double DistanzaMinima(cPointR a, cPointR u, const cPointR* p, const cPointR* e) {
    double d = 1e20;
    for (; p != e; ++p) d = std::min(d, DistanzaGrezza(a, u, *p));
    return std::fabs(d) < 1e-9 ? 0.0 : d;
}

// A bracket search that has not collapsed after this many steps is stuck on
// values that are not numbers; 5 % per step collapses any bracket far sooner.
constexpr int kPassiMassimi = 2000;

}  // namespace

void PesiRicerca(bool loNoto, bool hiNoto, double rLo, double rHi, double& wLo, double& wHi) {
    if (!loNoto || !hiNoto || rLo + rHi <= 0) {
        wLo = wHi = 0.5;
        return;
    }
    wLo = rHi / (rLo + rHi);
    wHi = rLo / (rLo + rHi);
    if (wHi > 0.95) {
        wHi = 0.95;
        wLo = 0.05;
    } else if (wLo > 0.95) {
        wLo = 0.95;
        wHi = 0.05;
    }
}

double AnalisiSezione::CurvaturaLimiteFerri(const AsseNoto& asse, cYLimSez& y, bool tutto) const {
    double k = 1e20;
    double bmin = 1e20, bmax = -1e20;
    int32_t tesi = 0;
    const cPointR a = asse1, u = asse.u;
    const cPointR* punti = limiti_.punti.data();
    const int32_t codice = y.codice;
    for (const LimitiFerri& l : limiti_.ferri) {
        const double lim = codice == 2 ? l.eps3 : l.eps4;
        const Intervallo& sotto = l.punti[asse.sotto];
        const double mn = DistanzaMinima(a, u, punti + sotto.da, punti + sotto.a);
        if (mn < 0) {
            tesi = 1;
            k = std::min(k, lim / mn);
        }
        bmin = std::min(bmin, mn);
        if (tutto || codice == 2) {
            const Intervallo& sopra = l.punti[asse.sopra];
            const double mx = DistanzaMassima(a, u, punti + sopra.da, punti + sopra.a);
            if (codice == 2 && mx > 0) k = std::min(k, -lim / mx);
            bmax = std::max(bmax, mx);
        }
    }
    y.bmin = bmin;
    if (tutto) y.bmax = bmax;
    y.ferriTesi = tesi;
    return k;
}

cPointR AnalisiSezione::NuovoVersore(cPointR d) const {
    VersoreNoto& v = versori_[prossimoVersore_];
    prossimoVersore_ = 1 - prossimoVersore_;
    const double l = d.Length();
    v.d = d;
    v.u = l > 0 ? d / l : cPointR(1, 0);
    v.noto = true;
    return v.u;
}

bool AnalisiSezione::PreparaFibre(cPointR u) {
    if (fibre_.PerDirezione(u)) return true;
    if (!std::isfinite(u.x) || !std::isfinite(u.y)) return false;
    fibre_.Inizia(u);
    for (const cPoligonoSezione& p : poligoni) fibre_.AggiungiGruppo(p.vertici.data(), p.vertici.size());
    for (bool soloConArea : {true, false}) {
        for (const cFerriSezione& set : ferri) {
            posizioniFerri_.clear();
            for (const FERRO& f : set.ferri)
                if (!soloConArea || f.area != 0.0) posizioniFerri_.push_back(f.posizione);
            fibre_.AggiungiGruppo(posizioniFerri_.data(), posizioniFerri_.size());
        }
    }
    fibre_.Chiudi();
    limiti_.lati = false;
    return true;
}

void AnalisiSezione::LeggiLimiti() {
    LimitiDirezione& L = limiti_;
    // (Point by point: the vector keeps its room from one direction to the
    // next, and a search of the axis direction prepares tens of them.)
    auto aggiungi = [&](const cPointR* p, size_t n) {
        const uint32_t da = static_cast<uint32_t>(L.punti.size());
        for (size_t k = 0; k < n; ++k) L.punti.push_back(p[k]);
        return Intervallo{da, static_cast<uint32_t>(L.punti.size())};
    };
    auto blocco = [&](uint32_t da) { return Intervallo{da, static_cast<uint32_t>(L.punti.size())}; };
    const size_t np = poligoni.size(), ns = ferri.size();

    if (!L.sezione) {
        // The laws and every point: they change only with the section.
        L.punti.clear();
        L.poligoni.clear();
        for (size_t i = 0; i < np; ++i) {
            const cPoligonoSezione& p = poligoni[i];
            const Intervallo tutti = aggiungi(p.vertici.data(), p.vertici.size());
            if (Foro(static_cast<int>(i))) continue;
            LimitiPoligono& l = L.poligoni.emplace_back();
            l.punti[2] = tutti;
            l.eps1 = p.Legge().eps_1;
            l.eps2 = p.Legge().eps_2;
            l.indice = static_cast<int32_t>(i);
            l.acciaio = p.materiale.tipo == SEZIONE_ACCIAIO;
        }
        L.vertici[2] = blocco(0);
        L.ferri.clear();
        for (size_t j = 0; j < ns; ++j) {
            const cCaratteristiche* legge = Legge(ferri[j].poligono);
            if (legge == nullptr) continue;
            LimitiFerri& l = L.ferri.emplace_back();
            const uint32_t da = static_cast<uint32_t>(L.punti.size());
            for (const FERRO& f : ferri[j].ferri)
                if (f.area != 0.0) L.punti.push_back(f.posizione);
            l.punti[2] = blocco(da);
            l.eps3 = legge->eps_3;
            l.eps4 = legge->eps_4;
            l.set = static_cast<int32_t>(j);
        }
        const uint32_t barre = static_cast<uint32_t>(L.punti.size());
        for (const cFerriSezione& set : ferri)
            for (const FERRO& f : set.ferri) L.punti.push_back(f.posizione);
        L.barre[1] = blocco(barre);
        L.sezione = true;
        L.lati = false;
    }

    // The candidates of either side, after every point: they change with
    // the fibres.
    L.punti.resize(L.barre[1].a);
    const bool fibre = fibre_.Pronta();
    auto lato = [&](size_t g, int k) {
        return fibre ? aggiungi(fibre_.Lato(g, k == 0), fibre_.NumeroLato(g, k == 0)) : Intervallo{};
    };
    for (int k : {0, 1}) {
        // Every polygon, the holes too, and each one's in its entry.
        const uint32_t da = static_cast<uint32_t>(L.punti.size());
        auto l = L.poligoni.begin();
        for (size_t i = 0; i < np; ++i) {
            const Intervallo r = lato(i, k);
            if (l != L.poligoni.end() && l->indice == static_cast<int32_t>(i)) (l++)->punti[k] = r;
        }
        L.vertici[k] = blocco(da);
        for (LimitiFerri& f : L.ferri) f.punti[k] = lato(np + static_cast<size_t>(f.set), k);
    }
    const uint32_t candidate = static_cast<uint32_t>(L.punti.size());
    for (size_t j = 0; j < ns && fibre; ++j) aggiungi(fibre_.Punti(np + ns + j), fibre_.Numero(np + ns + j));
    L.barre[0] = blocco(candidate);
    L.lati = true;
}

const AnalisiSezione::AsseNoto& AnalisiSezione::NuovoAsse() {
    const cPointR d = asse2 - asse1;
    if (!asse_.noto || !StessiBit(d, asse_.d)) {
        asse_.d = d;
        asse_.u = Versore(d);
        asse_.perDirezione = PreparaFibre(asse_.u);
        if (!limiti_.lati) LeggiLimiti();
        asse_.opposta = asse_.perDirezione && fibre_.Opposta(asse_.u);
    }
    asse_.da = asse1;
    asse_.a = asse2;
    asse_.conFibre = asse_.perDirezione && fibre_.Vicina(asse1);
    asse_.sopra = !asse_.conFibre ? 2 : asse_.opposta ? 1 : 0;
    asse_.sotto = !asse_.conFibre ? 2 : asse_.opposta ? 0 : 1;
    asse_.noto = true;
    return asse_;
}

void AnalisiSezione::DimenticaFibre() {
    fibre_.Annulla();
    limiti_.sezione = false;
    asse_.noto = false;
}

bool AnalisiSezione::Foro(int i) const {
    const size_t k = static_cast<size_t>(i);
    return k < foriPoligoni.size() ? foriPoligoni[k] != 0 : poligoni[k].IsForo();
}

void AnalisiSezione::CalcolaYLim() { CalcolaYLim(AsseCorrente(), true); }

void AnalisiSezione::CalcolaYLim(const AsseNoto& asse, bool tutto) {
    if (!yLim) yLim.emplace();
    cYLimSez& y = *yLim;
    double k = CurvaturaLimiteFerri(asse, y, tutto);
    int32_t poligonoMin = -1, poligonoMax = -1;
    double dmin = 1e10, dmax = -1e10;
    const cPointR a = asse1, u = asse.u;
    const cPointR* punti = limiti_.punti.data();
    const int32_t codice = y.codice, filtro = y.filtro;
    for (const LimitiPoligono& l : limiti_.poligoni) {
        const Intervallo& sopra = l.punti[asse.sopra];
        const double alto = DistanzaMassima(a, u, punti + sopra.da, punti + sopra.a);
        if (alto > dmax) {
            dmax = alto;
            poligonoMax = l.indice;
        }
        double basso = 1e20;
        if (tutto || l.acciaio) {
            const Intervallo& sotto = l.punti[asse.sotto];
            basso = DistanzaMinima(a, u, punti + sotto.da, punti + sotto.a);
            if (basso < dmin) {
                dmin = basso;
                poligonoMin = l.indice;
            }
        }
        if (filtro != -1 && filtro != l.indice) continue;
        if (!(alto > 0 || l.acciaio)) continue;
        const double lim = codice == 1 ? l.eps1 : l.eps2;
        if (std::fabs(alto) > 1e-5) k = std::min(k, std::fabs(lim / alto));
        if (l.acciaio && std::fabs(basso) > 1e-5) k = std::min(k, std::fabs(lim / basso));
    }
    y.poligonoMax = poligonoMax;
    y.dmax = dmax;
    y.curvatura = k;
    if (!tutto) return;
    y.poligonoMin = poligonoMin;
    y.dmin = dmin;
    y.altezza = dmax - dmin;
    y.profondita = y.ferriTesi == 1 ? dmax - y.bmin : y.altezza;
}

void AnalisiSezione::PianoDaAsse(cPointR u, double k) {
    const double d0 = Distanza(asse1, u, cPointR(0, 0));
    deformazione = cPoint3D(-k * u.y, k * u.x, k * d0);
}

void AnalisiSezione::ImpostaPianoDaAsse(double k) { PianoDaAsse(AsseCorrente().u, k); }

PUNTO_DOMINIO AnalisiSezione::PuntoLimite() { return PuntoLimite(AsseCorrente()); }

PUNTO_DOMINIO AnalisiSezione::PuntoLimite(const AsseNoto& asse) {
    if (!yLim) yLim.emplace();
    PianoDaAsse(asse.u, yLim->curvatura);
    // The bars first: they do not wait for the direction of the strain
    // levels, which the polygons' strips need (a square root and a division
    // away), so the processor can work on both at once.
    const cPoint3D S = ForzeArmature();
    const cPoint3D C = ForzeCalcestruzzo();
    const cPoint3D F = ForzeFRP();
    // Deformazione's snap to 0 keeps the order of the strains and of their
    // magnitudes: the extremes are taken raw and snapped once.
    // The strain is the curvature times the distance from the axis: the
    // largest is on the side of the largest distances for a positive
    // curvature, else on the other (with a null curvature every strain is
    // a signed 0, snapped to 0), among the candidates of that side when the
    // axis has them. The bars' largest magnitude is on either side.
    const double a = deformazione.x, b = deformazione.y, c = deformazione.z;
    auto snap = [](double e) { return std::fabs(e) < 1e-12 ? 0.0 : e; };
    const cPointR* punti = limiti_.punti.data();
    const Intervallo& vertici = limiti_.vertici[yLim->curvatura > 0 ? asse.sopra : asse.sotto];
    double emax = -1e300;
    for (const cPointR* v = punti + vertici.da; v != punti + vertici.a; ++v)
        emax = std::max(emax, a * v->x + b * v->y + c);
    const Intervallo& barre = limiti_.barre[asse.conFibre ? 0 : 1];
    double bmax = 0;
    for (const cPointR* f = punti + barre.da; f != punti + barre.a; ++f)
        bmax = std::max(bmax, std::fabs(a * f->x + b * f->y + c));
    return PUNTO_DOMINIO{
        .forze = cPoint3D(0.01 * (C.x + S.x + F.x), 0.01 * (C.y + S.y + F.y), C.z + S.z + F.z),
        .dmax = yLim->dmax,
        .curvatura = yLim->curvatura,
        .deformazioneMassima = snap(emax),
        .deformazioneFerri = snap(bmax),
        .asse1 = asse1 + baricentro,
        .asse2 = asse2 + baricentro,
        .nPoligoni = C.z,
        .nFerri = S.z,
        .momentiPoligoni = cPointR(0.01 * C.x, 0.01 * C.y),
        .momentiFerri = cPointR(0.01 * S.x, 0.01 * S.y),
        .deformazione = deformazione,
        .vettori = {},
    };
}

PUNTO_DOMINIO AnalisiSezione::PuntoSpostato(cPointR A, cPointR B, double t, int o) {
    SpostaAsse(A, B, t, o);
    const AsseNoto& asse = NuovoAsse();
    // While a domain is built its planes are read only for their limit
    // points.
    CalcolaYLim(asse, !costantiPronte_);
    return PuntoLimite(asse);
}

void AnalisiSezione::SpostaAsse(cPointR A, cPointR B, double t, int o) {
    // The segment A B moved by t to its right.
    const cPointR u = Versore(B - A);
    const cPointR sinistra(-u.y, u.x);
    const cPointR a = A + sinistra * (-t), b = B + sinistra * (-t);
    if (o == 1) {
        asse1 = a;
        asse2 = b;
    } else {
        asse1 = b;
        asse2 = a;
    }
}

void AnalisiSezione::IntervalloRicerca(int o, double& lo, double& hi) const {
    const double D = (massimo - minimo).Length();
    if (o == -1) {
        lo = 2 * D;
        hi = -D;
    } else {
        lo = -D;
        hi = 2 * D;
    }
}

PUNTO_DOMINIO AnalisiSezione::CercaAsse(double N, cPointR A, cPointR B, int o, int& ok, int* iterazioni) {
    const double tolleranza = 0.01;
    double lo, hi;
    IntervalloRicerca(o, lo, hi);
    ok = 1;
    double migliore = 1e10, tMigliore = 0;
    bool loNoto = false, hiNoto = false;
    double rLo = 0, rHi = 0;
    PUNTO_DOMINIO p;
    int it = 0;
    for (;; ++it) {
        double wLo, wHi;
        PesiRicerca(loNoto, hiNoto, rLo, rHi, wLo, wHi);
        const double t = wLo * lo + wHi * hi;
        p = PuntoSpostato(A, B, t, o);
        const double r = std::fabs(p.forze.z - N);
        if (r < tolleranza) break;
        if (!std::isfinite(r) || it >= kPassiMassimi) {
            ok = 0;
            break;
        }
        if (r < migliore) {
            migliore = r;
            tMigliore = t;
        }
        if (N > p.forze.z) {
            lo = t;
            rLo = r;
            loNoto = true;
        } else {
            hi = t;
            rHi = r;
            hiNoto = true;
        }
        if (std::fabs(lo - hi) < 1e-9) {
            ok = 0;
            break;
        }
    }
    if (ok == 0 && migliore < 100 * tolleranza) {
        p = PuntoSpostato(A, B, tMigliore, o);
        ok = 1;
    }
    if (ok == 1) p.forze.z = N;
    if (iterazioni) *iterazioni = it;
    return p;
}

PUNTO_DOMINIO AnalisiSezione::CercaAsseSnervamento(double N, cPointR A, cPointR B, int o, int& ok,
                                                   int* iterazioni) {
    if (!yLim) yLim.emplace();
    const int codice = yLim->codice;
    yLim->codice = 2;
    PUNTO_DOMINIO p = CercaAsse(N, A, B, o, ok, iterazioni);
    yLim->codice = codice;
    return p;
}

PUNTO_DOMINIO AnalisiSezione::PianoLimite(double N, double v, int i, int& ok, int o) {
    const cPointR origine(0, 0);
    const double theta0 = i == 0 ? 0.0 : 1.5 * 3.14159265358979323846;
    const double passo = 0.17453292519943295;
    double tPiu = 1e20, rPiu = 0, tMeno = -1e20, rMeno = 0;
    bool piu = false, meno = false;
    PUNTO_DOMINIO p;
    ok = 0;
    auto prova = [&](double theta, int& trovato) {
        const cPointR B(100 * std::cos(theta), 100 * std::sin(theta));
        p = CercaAsse(N, origine, B, o, trovato);
        return p.forze[i] - v;
    };
    for (int k = 1; k <= 20 && !(piu && meno); ++k) {
        for (int s = 0; s < 2 && !(piu && meno); ++s) {
            const double theta = s == 0 ? theta0 + k * passo : theta0 - k * passo;
            int trovato = 0;
            const double r = prova(theta, trovato);
            if (!trovato) continue;
            if (r > 0 && theta < tPiu) {
                tPiu = theta;
                rPiu = r;
                piu = true;
            } else if (r < 0 && theta > tMeno) {
                tMeno = theta;
                rMeno = std::fabs(r);
                meno = true;
            }
        }
    }
    if (!(piu && meno)) {
        ok = 0;
        return p;
    }
    for (int passi = 0;; ++passi) {
        double wMeno, wPiu;
        PesiRicerca(true, true, rMeno, rPiu, wMeno, wPiu);
        const double theta = tMeno * wMeno + tPiu * wPiu;
        int trovato = 0;
        const double r = prova(theta, trovato);
        if (!trovato) {
            ok = 0;
            break;
        }
        if (std::fabs(r) < 1.0) {
            ok = 1;
            break;
        }
        if (!std::isfinite(r) || passi >= kPassiMassimi) {
            ok = 0;
            break;
        }
        if (r > 0) {
            tPiu = theta;
            rPiu = r;
        } else {
            tMeno = theta;
            rMeno = std::fabs(r);
        }
        if (std::fabs(tPiu - tMeno) < 1e-7) {
            ok = 0;
            break;
        }
    }
    if (std::fabs(p.curvatura) > 1e-8 && p.forze.Length() < 0.001) ok = 0;
    if (ok == 1) p.forze[i] = v;
    return p;
}

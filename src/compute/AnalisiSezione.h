#pragma once
// AnalisiSezione: analysis of a reinforced-concrete section made of polygons
// (concrete, steel or generic material) and bar sets, under a strain plane
// eps(x, y) = a x + b y + c (compression positive). The stresses of a plane
// are integrated exactly: each polygon is clipped to the strips of strain in
// which its law is a polynomial of degree two at most, and the polynomial is
// integrated in closed form over the clipped outline.
//
// Units: lengths and coordinates cm, areas cm2, stresses kg/cm2, forces kg,
// moments kg cm inside the section (kg m in the points handed out), bar,
// stirrup and tube diameters mm. Coordinates are relative to the centroid of
// the first polygon.
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "compute/SectionBarBlock.h"
#include "compute/SectionExtremes.h"
#include "compute/SectionMaterial.h"
#include "compute/SectionStrips.h"
#include "core/Lista.h"
#include "core/PlaneGeometry.h"
#include "core/Polygon.h"
#include "core/Point.h"
#include "core/Region.h"

class cDominio;
struct RISULTATO_FESSURAZIONE;
struct APERTURA_FESSURE;

// The same two points, bit for bit (a -0 is not a 0 here: the values kept
// for a point must be those it would give). Compared in registers.
inline bool StessiBit(cPointR a, cPointR b) {
    return std::bit_cast<uint64_t>(a.x) == std::bit_cast<uint64_t>(b.x) &&
           std::bit_cast<uint64_t>(a.y) == std::bit_cast<uint64_t>(b.y);
}

// The stress-strain law of a section polygon. For concrete eps_1 and eps_2
// are the end of the ascending branch and the ultimate compressive strain,
// eps_3, eps_4, f_yt, f_t2, Es and Eh describe its bars; for steel the four
// strains are yield and ultimate in compression and tension.
struct cCaratteristiche {
    double eps_1 = 0;
    double eps_2 = 0;
    double eps_3 = 0;
    double eps_4 = 0;
    double Es = 0;
    double E = 0;
    double Eh = 0;
    double f_c = 0;
    double f_yt = 0;
    double f_c2 = 0;
    double f_t2 = 0;
    double K = 0;         // confinement ratio fcc / fc
    double pendenza = 0;  // slope of the concrete plateau
};

// One bar of a bar set.
struct FERRO {
    cPointR posizione;   // section coordinates, cm
    double area = 0;     // cm2
    double diametro = 0; // mm
    double tensione = 0; // stress of the last integration, kg/cm2
    int32_t escluso = 0; // non-zero: ignored by the integration
    int16_t attivo = 1;
};

// A set of bars lying in one polygon of the section.
struct cFerriSezione {
    std::vector<FERRO> ferri;
    int32_t tipo = 0;
    int32_t poligono = -1;  // index of the polygon that holds the set
};

// A polygon of the section with its material and laws. A clockwise outline
// (negative area) is a hole.
struct cPoligonoSezione {
    std::vector<cPointR> vertici;
    MATERIALE_SEZIONE materiale;
    std::optional<WORK_STAFFE> staffe;
    int32_t opzionePoligono = 0;
    cCaratteristiche leggeNonConfinata;
    cCaratteristiche leggeConfinata;
    bool confinata = false;        // the active law is the confined one
    cPoint3D risultati[2];         // [1]: resultant of the bar sets of this polygon

    cCaratteristiche& Legge() { return confinata ? leggeConfinata : leggeNonConfinata; }
    const cCaratteristiche& Legge() const { return confinata ? leggeConfinata : leggeNonConfinata; }
    double Area() const;
    bool IsForo() const { return Area() < 0; }
};

// Area and moment integrals of a polygon about the section origin (signed:
// a clockwise outline gives negative values).
struct IntegraliArea : IntegraliPoligono {
    double A = 0;
};
IntegraliArea IntegraArea(const cPointR* v, int n);

// Limit-strain configuration of the section for the current neutral axis.
struct cYLimSez {
    int32_t poligonoMin = -1;   // polygon with the smallest signed distance
    int32_t poligonoMax = -1;   // polygon with the largest signed distance
    double dmin = 0;
    double dmax = 0;
    double bmin = 0;
    double bmax = 0;
    double profondita = 0;      // dmax - bmin with bars in tension, else the height
    double altezza = 0;         // dmax - dmin
    double curvatura = 0;
    int32_t ferriTesi = 0;      // 1 = some bar on the tension side
    int32_t codice = 3;         // 1 ascending branch, 2 first yield, 3 and 7 ultimate
    int32_t filtro = -1;        // -1 every polygon limits the curvature, i only polygon i
};

// A point of a resistance domain: the resultant of a limit strain plane.
struct PUNTO_DOMINIO {
    cPoint3D forze;              // (0.01 int sigma x, 0.01 int sigma y, N): kg m, kg
    double dmax = 0;
    double curvatura = 0;
    double deformazioneMassima = 0;
    double deformazioneFerri = 0;
    cPointR asse1, asse2;        // caller's coordinates
    double nPoligoni = 0;
    double nFerri = 0;
    cPointR momentiPoligoni;     // kg m
    cPointR momentiFerri;        // kg m
    cPoint3D deformazione;
    cPoint3D vettori[2];
};

// An ultimate-state point of a moment-curvature path.
struct PUNTO_STATO_LIMITE {
    cPoint3D forze;              // (first moment, second moment, N), kg m and kg
    cPoint3D deformazione;
    cPointR asse1, asse2;
    double distanzaMassima = 0;
    double deformazioneMassima = 0;
    double deformazioneFerri = 0;
    int16_t codice = 0;          // configuration code; 5 on the last point
};

struct RISULTATO_MATERIALE {
    int32_t tipo = 0;
    double tensioneMassima = 0;
    double tensioneMinima = 0;
    double resistenza = 0;
};

// Elastic or cracked stresses of a section under given forces.
struct RISULTATO_ELASTICO {
    int32_t ok = 0;              // 1 when the strain plane was found
    cPoint3D deformazione;
    cPointR asse1, asse2;        // neutral axis, caller's coordinates, compressed side on the left
    double profondita = 0;
    double sigmaCMax = 0;
    double sigmaFMin = 0;
    double sigmaCMin = 0;
    double sigmaFMax = 0;
    double tau = 0;
    double sigmaII = 0;
    double sigmaI = 0;
    double sigmaBaricentro = 0;
    double larghezzaTaglio = 0;
    int32_t parzializzata = 0;
    Lista<RISULTATO_MATERIALE> materiali;  // per polygon, only when the material kinds differ
};

class AnalisiSezione {
public:
    // Circular pile section of diameter D (cm): a regular 32-gon.
    AnalisiSezione(double D, const MATERIALE_SEZIONE& materiale, const WORK_STAFFE* staffe);
    // A section of one polygon (counter-clockwise outline, caller's coordinates).
    AnalisiSezione(const std::vector<cPointR>& contorno, const MATERIALE_SEZIONE& materiale,
                   const WORK_STAFFE* staffe);
    virtual ~AnalisiSezione() = default;

    // ---- section model ----
    void AggiungiPoligono(const cPoligonoSezione& p);
    // Adds a copy of a bar set. Returns false, and adds nothing, when its
    // first bar lies outside every polygon (the set would have no law).
    bool AggiungiArmatura(const cFerriSezione& set, bool trasla, bool soloAttivi);
    void SetFerriCirconferenza(int n, double diametro, double diametroStaffe, double copriferro);
    void SetTubolare(double De, double t);
    void EliminaFerri();
    double AreaFerri(int set = -1) const;
    // The active law of polygon i; null beyond the polygons.
    const cCaratteristiche* Legge(int i) const {
        if (i < 0 || i >= NumeroPoligoni()) return nullptr;
        return &poligoni[static_cast<size_t>(i)].Legge();
    }
    const MATERIALE_SEZIONE* Materiale(int i) const;
    int MaterialiDiversi() const;
    int NumeroZone(int i) const;
    void SospendiZone(int valore, bool ripristina);
    int NumeroFerri() const;
    int NumeroPoligoni() const { return static_cast<int>(poligoni.size()); }
    // A copy of the outline of polygon i; empty beyond the last polygon.
    cPoligono CopiaPoligono(int i) const;
    int PoligonoContenente(cPointR p) const;
    // The stretch E1 E2 of the line A B inside polygon i: the first pair of
    // crossings along the line whose midpoint lies inside (close crossings
    // merged); false when there is none.
    bool CordaPoligono(int i, cPointR A, cPointR B, cPointR& E1, cPointR& E2) const;
    void ImpostaFattoreTrazione(double f);

    // ---- laws and integration ----
    // The strain of the current plane at (x, y), 0 below 1e-12 (inline: every
    // integration evaluates it at each vertex and bar).
    double Deformazione(double x, double y) const {
        const double e = deformazione.x * x + deformazione.y * y + deformazione.z;
        return std::fabs(e) < 1e-12 ? 0.0 : e;
    }
    // Fills both laws of a polygon; returns 1 when the confined law is the
    // active one, 0 for the unconfined law, -1 for an unknown material kind.
    int ImpostaLegge(const MATERIALE_SEZIONE& m, cCaratteristiche& nonConfinata, cCaratteristiche& confinata,
                     const WORK_STAFFE* staffe, cPointR dimensioni, const int* indiceFerri) const;
    double SommaQuadratiInterferri(int set) const;
    int TagliaPerDeformazione(int n, const cPointR* v, double livello1, double livello2, cPointR* out,
                              double* massima) const;
    double CoefficientiZona(const MATERIALE_SEZIONE& m, const cCaratteristiche& l, int j, double& c1, double& c2,
                            double& s1, double& s2) const;
    virtual cPoint3D ForzeCalcestruzzo();
    double TensioneFerro(const cCaratteristiche& l, int ferro, double eps, double eps2, int& oltreElastico,
                         double& tangente, int* snervato, int* rotto);
    cPoint3D ForzeFerri(const MATERIALE_SEZIONE& m, const cCaratteristiche& l, cFerriSezione& set, int& snervato,
                        int& rotto, int& quasiUltimo);
    cPoint3D ForzeArmature(int* snervato = nullptr, int* quasiUltimo = nullptr, int* rotto = nullptr);
    cPoint3D ForzeFRP() const { return {}; }
    cPoint3D ForzeInterne();

    // ---- limit configurations and the neutral-axis search ----
    void CalcolaYLim();
    void ImpostaPianoDaAsse(double k);
    PUNTO_DOMINIO PuntoLimite();
    void SpostaAsse(cPointR A, cPointR B, double t, int o);
    void IntervalloRicerca(int o, double& lo, double& hi) const;
    PUNTO_DOMINIO CercaAsse(double N, cPointR A, cPointR B, int o, int& ok, int* iterazioni = nullptr);
    PUNTO_DOMINIO CercaAsseSnervamento(double N, cPointR A, cPointR B, int o, int& ok, int* iterazioni = nullptr);
    PUNTO_DOMINIO PianoLimite(double N, double valore, int indice, int& ok, int o);

    // ---- strain plane for imposed forces, ultimate-state points ----
    // Target (first moment, second moment, N) in kg cm and kg.
    bool PianoPerForze(cPoint3D forze, int* iterazioni = nullptr);
    cPoint3D CorrezionePiano(cPoint3D R, double& dimensione) const;
    double EstremiDeformazione(double* ferroMin = nullptr, double* ferroMax = nullptr, double* minimo = nullptr,
                               int* vertice = nullptr, int* poligono = nullptr,
                               std::vector<cPointR>* perPoligono = nullptr, bool estremiFerri = false);
    void AccumulaRigidezza(double A, double Sx, double Sy, double Ixx, double Iyy, double Ixy);
    void InvertiRigidezza();
    // Forces (first moment, second moment, N): only N is used.
    std::vector<PUNTO_STATO_LIMITE> PuntiStatoLimite(int indice, int o, cPoint3D forze, bool primo);
    std::vector<PUNTO_STATO_LIMITE> PercorsoStatiLimite(cPoint3D forze, cPoint3D direzione);
    std::vector<PUNTO_STATO_LIMITE> PrimoStatoLimite(cPoint3D forze, cPoint3D direzione);
    std::vector<PUNTO_STATO_LIMITE> CurvaStatiLimite(cPoint3D forze, cPoint3D direzione, bool inverti);

    // ---- elastic and cracked stresses ----
    // Forces (first moment, second moment, N) with moments in kg m.
    RISULTATO_ELASTICO StatoElastico(cPoint3D forze, bool leggiMateriale = false);
    RISULTATO_ELASTICO TensioniElastiche(cPoint3D forze, cPointR taglio);
    double AsseNeutro(cPointR& a1, cPointR& a2, int& parzializzata);
    void TensioniSezione(RISULTATO_ELASTICO& r);
    double TensioneTangenziale(const cPoint3D* piano, cPointR P1, cPointR P2, cPointR taglio, double& larghezza);

    // ---- resistance domain (SectionDomain.cpp) ----
    // The closed N-M contour of the ultimate domain, points (N kg, M kg m):
    // passi axis positions per pass (0: only the two pure-bending points).
    std::vector<cPointR> ContornoDominio(int passi, double nAggiuntivo = 0.0, bool puntoAggiuntivo = false);
    void CostruisciDominio(cDominio& dominio, double nAggiuntivo, bool puntoAggiuntivo);
    void LimitiAssiali(cPointR& momento);
    double PassoDominio(const cCaratteristiche& legge, double altezza, double profondita, double& passo) const;
    // Stress-limited domain (N, M) from the elastic stresses.
    std::vector<cPointR> DominioElastico(double sigmaC, double sigmaS, int ramo);

    // ---- cracking and crack width (SectionCracking.cpp) ----
    // Forces (first moment, second moment, N) with moments in kg m.
    // With the search flag and an axial force, the cracking load is searched
    // at that axial force: only the moments move.
    RISULTATO_FESSURAZIONE CaricoFessurazione(cPoint3D forze, int regola, int ricerca, double fct);
    // The cracking moment at the axial force of P (uncracked section, zones
    // suspended), P in and out; sigmaAgente and agente are the least stress and
    // the elastic state under the acting P. False when no plane could be found
    // for a section that cracks under P.
    bool MomentoFessurazione(cPoint3D& P, cPoint3D passo, double fct, double sigmaAgente,
                             const RISULTATO_ELASTICO& agente);
    void AreaEfficace(RISULTATO_FESSURAZIONE& r, int regola, cPointR a1, cPointR a2);
    // True when the last elastic state had a stiffness and every polygon is
    // concrete taking tension at full stiffness: the plane is then linear in
    // the forces.
    bool RispostaLineare() const;
    // The least concrete stress of StatoElastico(forze) (moments kg m) for a
    // linear section, from the inverse stiffness K of an elastic state.
    double TensioneMinimaLineare(const double* K, cPoint3D forze) const;
    APERTURA_FESSURE AperturaFessure(double sigmaS, double sigmaC, int regola, int aderenzaMigliorata,
                                     cPoint3D forze, const RISULTATO_FESSURAZIONE& r);

    // ---- data ----
    cPoint3D deformazione;
    cPoint3D deformazione2;
    int32_t accumulatoriVuoti = 1;
    int32_t calcolaRigidezze = 0;
    int32_t nonLineare = 1;
    int32_t leggeCiclica = 0;
    int32_t nPassi = 0;
    double nMax = 0;
    double nMin = 0;
    double accumulatori[9] = {};
    cPointR asse1, asse2;
    cPointR baricentro;
    PROPRIETA_SEZIONE proprieta;  // of all polygons; areaFerri: total bar area, cm2
    cPointR minimo, massimo;  // bounding box of the first polygon
    std::vector<cPoligonoSezione> poligoni;
    std::vector<cFerriSezione> ferri;
    std::optional<cYLimSez> yLim;
    int32_t varianteSnervamento = 0;

protected:
    // Hooks of a cyclic bar law (used only while leggeCiclica is 1).
    virtual void TensioneFerroCiclica(int /*ferro*/, double /*tensione*/) {}
    virtual double LeggeFerroCiclica(int /*ferro*/, double /*eps*/, double /*eps2*/) { return 0.0; }

private:
    void Inizializza();
    void CalcolaProprieta();
    void AggiungiStriscia(const IntegraliArea& I, double k0, double k1, double k2, cPoint3D& R) const;
    // Adds to R the forces of the stress k0 + k1 eps + k2 eps^2 over the part
    // of polygon i where level1 <= strain <= level2, clipped and integrated
    // (a plane without strips), I then holding the integrals of the part
    // (the stiffness needs them). False when nothing is left.
    bool ForzeStriscia(int i, double livello1, double livello2, double k0, double k1, double k2, cPoint3D& R,
                       IntegraliArea& I);
    bool ForzeStrisciaTagliata(int i, double livello1, double livello2, double k0, double k1, double k2, cPoint3D& R,
                               IntegraliArea& I);
    // Adds to R the forces of polygon i: from the strips of the plane's
    // direction, or clipped and integrated (with the tangent stiffness when
    // it is asked for).
    void ForzePoligonoStrisce(int i, const cStrisceDirezione& strisce, cPoint3D& R) const;
    void ForzePoligonoTagliato(int i, cPoint3D& R);
    void AggiungiMomenti(const cStrisceDirezione& strisce, const cStrisceDirezione::Momenti& M, double k0,
                         double k1, double k2, cPoint3D& R) const;

    // The region of polygon i, its convexity taken from the cache while the
    // outline is the one it was computed for.
    TQzRegionR Regione(int i) const;

    std::vector<int> zoneSalvate;
    struct Convessita {
        std::vector<cPointR> vertici;
        int32_t convesso = 0;
    };
    mutable std::vector<Convessita> convessita_;
    std::vector<IntegraliArea> integraliPoligoni;  // whole-polygon integrals (set-up)
    std::vector<char> foriPoligoni;                // IsForo of each polygon (set-up)
    bool Foro(int i) const;
    // What the limit configuration and the limit point of a plane read of
    // its axis, looked up once per axis: the unit direction, whether the
    // candidate extreme fibres serve it, and which points of limiti_ hold
    // its extreme distances. The axes of a search are one axis moved
    // parallel to itself: all but the first keep the direction, the fibres
    // and limiti_, and only look again whether the fibres serve where the
    // axis now lies.
    // (Flags and indices rather than pointers: a copy of the section must
    // not point into the original.)
    struct AsseNoto {
        cPointR da{0, 0}, a{0, 0};  // the axis the rest is for
        cPointR d{0, 0};            // a - da, of which u is the unit vector
        cPointR u{1, 0};
        bool perDirezione = false;  // fibre_ is prepared for u
        bool conFibre = false;      // and serves this axis
        bool opposta = false;       // u is opposite to the fibres' direction
        // The part of each group's points in limiti_ (PuntiGruppo) that
        // holds its largest distance from the axis, and its smallest.
        int8_t sopra = 2, sotto = 2;
        bool noto = false;
    };
    const AsseNoto& AsseCorrente() {
        if (asse_.noto && StessiBit(asse_.da, asse1) && StessiBit(asse_.a, asse2))
            return asse_;
        return NuovoAsse();
    }
    const AsseNoto& NuovoAsse();
    AsseNoto asse_;
    // The unit vector of d ((1, 0) for a null d), kept for the last two
    // vectors asked for: the trial planes of a search ask for the direction
    // of the segment the axis is moved from and of the moved axis, which is
    // that segment shifted (the same difference, or its opposite), again and
    // again.
    cPointR Versore(cPointR d) const {
        for (const VersoreNoto& v : versori_)
            if (v.noto && StessiBit(v.d, d)) return v.u;
        return NuovoVersore(d);
    }
    cPointR NuovoVersore(cPointR d) const;
    struct VersoreNoto {
        cPointR d{0, 0}, u{1, 0};
        bool noto = false;
    };
    mutable VersoreNoto versori_[2];
    mutable int prossimoVersore_ = 0;
    // The length of the diagonal of the bounding box, kept while the box
    // stays the same (every integration asks for it).
    double Diagonale() const {
        if (diagonale_ >= 0 && StessiBit(diagonaleDa_, minimo) && StessiBit(diagonaleA_, massimo))
            return diagonale_;
        return NuovaDiagonale();
    }
    double NuovaDiagonale() const;
    mutable cPointR diagonaleDa_{0, 0}, diagonaleA_{0, 0};
    mutable double diagonale_ = -1;

    // The candidate extreme fibres for the direction of the axis
    // (SectionExtremes.h), prepared when a limit configuration first asks
    // for a direction: the vertices of each polygon, then the bars with an
    // area of each set, then all the bars of each set; an axis that lies
    // too far for them takes every point. Like the strips they hold the
    // section as it was built: adding a polygon or changing the bars drops
    // them. PreparaFibre is false for a direction that is not a number.
    bool PreparaFibre(cPointR u);
    void DimenticaFibre();
    cFibreEstreme fibre_;
    std::vector<cPointR> posizioniFerri_;  // scratch of their preparation

    // What the limit configuration and the limit point read of each
    // polygon and bar set, taken when the fibres are prepared (the laws and
    // every point only once for the section): the laws are fixed when a
    // polygon is added, and a search tries tens of planes of one direction.
    // The points are copied into punti, as ranges in three parts
    // (PuntiGruppo): 0 the candidates near the highest projection on the
    // left normal of the fibres' direction, 1 those near the lowest, 2 every
    // point. An axis of the fibres' direction has its largest distances
    // among 0, one of the opposite direction among 1, one without fibres
    // among 2.
    struct Intervallo {
        uint32_t da = 0, a = 0;  // punti[da .. a)
    };
    using PuntiGruppo = Intervallo[3];
    struct LimitiPoligono {
        PuntiGruppo punti;
        double eps1 = 0, eps2 = 0;  // ascending branch, ultimate
        int32_t indice = 0;
        bool acciaio = false;
    };
    struct LimitiFerri {  // the bars with an area of a set with a law
        PuntiGruppo punti;
        double eps3 = 0, eps4 = 0;  // first yield, ultimate
        int32_t set = 0;
    };
    struct LimitiDirezione {
        std::vector<cPointR> punti;
        std::vector<LimitiPoligono> poligoni;  // the holes left out
        std::vector<LimitiFerri> ferri;
        // The vertices of every polygon, the holes too, polygon after
        // polygon; every bar of every set, [0] its candidates (both sides),
        // [1] all.
        PuntiGruppo vertici;
        Intervallo barre[2];
        // Read for the section as it is (the laws and every point, first in
        // punti), and for the fibres as they are (the candidates, after).
        bool sezione = false, lati = false;
    };
    void LeggiLimiti();
    LimitiDirezione limiti_;
    // The limit curvature of the bars for the axis, filling bmin, bmax and
    // ferriTesi of y. (Inline where it is asked for, once per plane, in
    // SectionLimits.cpp, as the next one.)
    [[gnu::always_inline]] inline double CurvaturaLimiteFerri(const AsseNoto& asse, cYLimSez& y,
                                                              bool tutto) const;
    // The strain plane of curvature k about the axis of unit direction u.
    [[gnu::always_inline]] inline void PianoDaAsse(cPointR u, double k);
    // CalcolaYLim and PuntoLimite for the axis as AsseCorrente gives it
    // (inline in SectionLimits.cpp: a trial plane asks for both once).
    // Unless tutto, CalcolaYLim finds only what the limit point reads (the
    // curvature, dmax) and what that takes: the largest distance of each
    // concrete polygon and the smallest of each bar set, the other side
    // only where it limits the curvature (a steel polygon, bars at first
    // yield); dmin, poligonoMin, bmax, altezza and profondita stay as they
    // were.
    [[gnu::always_inline]] inline void CalcolaYLim(const AsseNoto& asse, bool tutto);
    [[gnu::always_inline]] inline PUNTO_DOMINIO PuntoLimite(const AsseNoto& asse);
    // The limit point of the axis A B moved by t (SpostaAsse) at its limit
    // configuration (of code yLim->codice).
    PUNTO_DOMINIO PuntoSpostato(cPointR A, cPointR B, double t, int o);
    struct Spostato;  // the same as a value (SectionDomain.cpp)

    // Strip integrals prepared for the direction of the planes being tried
    // (SectionStrips.h). A direction is prepared when a second plane in a
    // row has it, so that planes of ever new directions (the Newton steps of
    // the plane for given forces) keep the plain clipping and pay nothing;
    // two directions are kept per polygon, as a domain sweeps the axis both
    // ways. Only planes integrated without the tangent stiffness use them.
    // Like the whole-polygon integrals they hold the outlines as they were
    // added: adding a polygon drops them.
    struct StrisceAsse {
        cStrisceDirezione direzioni[2];
        int prossima = 0;
        cPointR mancata{0, 0};
        int ultima = -1;               // the one that served the last plane,
        cPointR normaleUltima{0, 0};   // whose normal this was
    };
    mutable std::vector<StrisceAsse> strisce_;
    cPointR normalePiano_{0, 0};  // unit normal of the strain levels of the current plane
    double gradientePiano_ = 0;   // strain per cm along it; 0: no strips for this plane
    double inversoGradiente_ = 0;
    // The strips of polygon i for the current plane, or null. The planes of
    // a sweep share their normal to the bit, mostly: the direction that
    // served the last plane is tried first, then each prepared one within
    // rounding; else the direction may be prepared (PreparaStrisce).
    const cStrisceDirezione* Strisce(int i) const {
        if (gradientePiano_ == 0) return nullptr;
        if (static_cast<size_t>(i) < strisce_.size()) {
            StrisceAsse& s = strisce_[static_cast<size_t>(i)];
            if (s.ultima >= 0 && StessiBit(s.normaleUltima, normalePiano_)) return &s.direzioni[s.ultima];
            for (int k = 0; k < 2; ++k) {
                const cStrisceDirezione& d = s.direzioni[k];
                if (d.Preparata() && d.PerDirezione(normalePiano_)) {
                    s.ultima = k;
                    s.normaleUltima = normalePiano_;
                    return &d;
                }
            }
        }
        return PreparaStrisce(i);
    }
    const cStrisceDirezione* PreparaStrisce(int i) const;
    double eminPoligono_ = 0, emaxPoligono_ = 0;  // the extreme vertex strains of the polygon being clipped

    // What every trial plane of one domain reads and nothing changes while
    // the domain is built: CostruisciDominio prepares it and drops it when
    // done (RilasciaCostantiDominio). The coefficients of each polygon's
    // stress zones, and the bars of each set side by side, the excluded ones
    // left out; their stresses reach the bars when the domain is done.
    //
    // A stress zone of a polygon (CoefficientiZona): the stress c1 e + c2 e^2
    // between the strains p1 and p2 (0 and s1, or s1 and 0 for a zone in
    // tension) and, under the non-linear laws, k0 + k1 e between q1 and q2
    // (s1 and s2, or s2 and s1), k1 the slope of the plateau when it has one.
    // (No initial values: Zona sets every one.)
    struct ZonaPoligono {
        double c1, c2, p1, p2;
        double k0, k1, q1, q2;
    };
    ZonaPoligono Zona(int i, int j) const;
    // The number of zones of polygon i, and zone j: the prepared one, or
    // computed into z.
    int Zone(int i) const {
        return costantiPronte_ ? static_cast<int>(costanti_.inizioZone[static_cast<size_t>(i) + 1] -
                                                  costanti_.inizioZone[static_cast<size_t>(i)])
                               : NumeroZone(i);
    }
    const ZonaPoligono& Zona(int i, int j, ZonaPoligono& z) const {
        return costantiPronte_ ? costanti_.zone[costanti_.inizioZone[static_cast<size_t>(i)] + static_cast<size_t>(j)]
                               : (z = Zona(i, j));
    }
    double tensioneScartata_ = 0;  // where the stress of a bar without an area (|area| <= 1e-5) goes
    struct CostantiDominio {
        std::vector<size_t> inizioZone;  // polygon i: zone[inizioZone[i] .. inizioZone[i + 1])
        std::vector<ZonaPoligono> zone;
        std::vector<cBarreAffiancate> barre;  // one per set
    };
    void PreparaCostantiDominio();
    void RilasciaCostantiDominio();
    CostantiDominio costanti_;
    bool costantiPronte_ = false;

    // Scratch buffers of the clipping (no allocation in the inner loops).
    std::vector<cPointR> buf1, buf2;
    std::vector<double> eps1, eps2;
};

// Interpolation weights of a bracketed search: (0.5, 0.5) until both ends
// have been evaluated, then false position on the residual magnitudes, each
// weight kept within 0.05 and 0.95.
void PesiRicerca(bool loNoto, bool hiNoto, double rLo, double rHi, double& wLo, double& wHi);

// Stresses of a circular steel tube (diameters and thickness in cm, M in
// kg m, N and T in kg): 1 when sigma < fy, tau <= 0.577 fy and the ideal
// stress < fy.
int TensioniTubo(double De, double t, double M, double N, double T, double fy, double& sigma, double& tau,
                 double& sigmaId);

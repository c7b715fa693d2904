#pragma once
// cArmaturaPalo: the structural checks of one pile, node by node along the
// pile, for one combination or for all of them (the envelope): flexure
// against the resistance domain, shear, stresses and crack width. Errors go
// to the project's error list; the per-node table goes to the caller.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "compute/AnalisiSezione.h"
#include "compute/CrackWidth.h"
#include "compute/SectionMaterial.h"
#include "model/WorkPalo.h"

// One row per node.
struct VERIFICA_NODO {
    double sigmaC = 0;
    double sigmaS = 0;
    double tau = 0;
    double sigmaStaffe = 0;
    double rapportoTensioni = 0;
    double rapportoTaglioTensioni = 0;
    double cs = 0;
    double mu = 0;
    double nu = 0;
    double vrd = 0;
    double vrd2 = 0;
    double vrcd = 0;
    double vrsd = 0;
    double rapportoFlessione = 0;
    double rapportoTaglio = 0;
    double cotTeta = 0;
    RISULTATO_FESSURAZIONE fessurazione;
    APERTURA_FESSURE aperturaFessure;
    // The acting actions beside the capacity checks: M and N of the
    // combination that governs the bending check (smallest factor), T of the
    // one that governs the shear check (largest utilisation), else of the
    // bending one. A node without capacity checks carries the stress-check
    // actions here as well.
    double momentoAgente = 0;
    double taglioAgente = 0;
    double sforzoNormale = 0;
    double momentoPrimoLimite = 0;
    // 1 once the node was checked; a check stopped by the user leaves the
    // nodes it did not reach at 0, and they are no results.
    int32_t verificato = 0;
    // Which checks ran at the node: the stresses of a service combination;
    // the bending capacity; a shear resistance; a shear rule with a strut
    // inclination (cot theta).
    int32_t tensioniVerificate = 0;
    int32_t capacitaVerificata = 0;
    int32_t taglioVerificato = 0;
    int32_t conCotTeta = 0;
    // The acting actions of the stress-check combination that governs the
    // node: the one with the largest stress utilisation (the largest of its
    // stress ratios, normal and shear, against their limits).
    double momentoTensioni = 0;
    double taglioTensioni = 0;
    double sforzoNormaleTensioni = 0;
};

// What a row shows, the same in every window and in the report: a value
// that was not computed is no pass. Stresses were computed (an excluded
// combination has none); the bending capacity was checked; a shear
// resistance was computed (VRd and its factor exist); the shear rule gave a
// cot theta (the rules of design codes 0 and 1, the tube and the generic
// section have none).
bool TensioniVerificate(const VERIFICA_NODO& v);
bool CapacitaVerificata(const VERIFICA_NODO& v);
bool TaglioVerificato(const VERIFICA_NODO& v);
bool CotTetaCalcolata(const VERIFICA_NODO& v);
// The verdict of the pile sheet on a row: the bending and the stress
// utilisations both numbers not above 1 (a node the checks did not reach
// has none).
bool NodoVerificato(const VERIFICA_NODO& v);
// The shear safety factor of a checked row: 1 / utilisation, 100 without shear.
double CoeffTaglio(const VERIFICA_NODO& v);
// The crack width of the row could not be computed: the section cracks but
// no cracking plane was found. A failed check, never a width.
bool AperturaFallita(const VERIFICA_NODO& v);

// The crack check of a row against the limit of its combination
// (LimiteAperturaFessure), the same in the check tables and in the report:
// the check did not reach the node (no width, no verdict); the check could
// not be made (no width computed, or a limit that is unknown): a failed
// check, shown as "--", never a width of 0 nor "no limit"; the width is
// within the limit; the width exceeds it.
enum class EsitoApertura { NonRaggiunta, NonEseguita, Verificata, NonVerificata };
EsitoApertura EsitoAperturaFessure(int32_t verificato, const APERTURA_FESSURE& a, double wlim);
inline EsitoApertura EsitoAperturaFessure(const VERIFICA_NODO& v, double wlim) {
    return EsitoAperturaFessure(v.verificato, v.aperturaFessure, wlim);
}
// The width a row had before any crack check reached it.
inline constexpr double AperturaNonCalcolata = -100;

// Options of the ultimate checks; the pile's own option (offset 652, the
// "Costruzione DOMINIO" choice stored after reading) applies as well.
struct OPZIONI_VERIFICA_PALO {
    int32_t sforzoNormaleCostante = 0;  // "Sforzo Normale costante"
};

// 1 when some combination has the limit-state flag 0.
int EsisteCombinazioneEsercizio(const cWorkPalo& p);

class cArmaturaPalo {
public:
    cArmaturaPalo(const cWorkPalo& pile, int modo, double fsRichiesto, OPZIONI_VERIFICA_PALO opzioni = {});
    ~cArmaturaPalo();
    cArmaturaPalo(const cArmaturaPalo&) = delete;
    cArmaturaPalo& operator=(const cArmaturaPalo&) = delete;

    // The design domain (N, M) of the stretch holding the depth (cm, the y of
    // `quota`); `nonConfinato` receives the parabola-rectangle domain of a
    // Kent and Park concrete of a pile that is not infinitely elastic.
    std::vector<cPointR> DominioMN(cPointR quota, std::vector<cPointR>* nonConfinato);

    // The per-node table for combination `combinazione` (-1: all, envelope).
    // Filter: 0 none; -1, -2, -3 only types 3, 4, 5; 1 only types other than
    // 3 to 5; any other value no type restriction. The outputs receive 1 when
    // every checked node passed in flexure, respectively in shear. The loop
    // polls the stop window once per node.
    std::vector<VERIFICA_NODO> CheckSezioni(int combinazione, int filtro, int* flessioneOk, int* taglioOk);

    // ---- supporting operations ----
    void ArmaturaAQuota(double z, double& diametroFerri, int& nFerri, double& diametroStaffe,
                        double& passoStaffe) const;
    double DiametroSezione(double z) const;
    WORK_STAFFE DatiConfinamento(bool inferiore, const double* diametro) const;
    void CostruisciDomini(int legge, const double* diametro);
    void CostruisciDominiDiametro(double d);
    void InizializzaVerifiche(std::vector<VERIFICA_NODO>& righe) const;
    void AzioniNodo(const RISULTATO_PALO& r, int nodo, double& M, double& T) const;

    int modo = 0;
    double fsRichiesto = 1.0;
    int rastremato = 0;
    double tauC0 = 0;
    std::array<std::vector<cPointR>, 2> domini;
    std::array<std::vector<cPointR>, 2> dominiCapacita;

private:
    const cWorkPalo& pile_;
    OPZIONI_VERIFICA_PALO opzioni_;
    std::unique_ptr<AnalisiSezione> sezione_;
    MATERIALE_SEZIONE materiale_;
    bool materialeOk_ = false;
    // The smallest bending factor met at the current node (not capped like
    // the row's) and the T of the combination that gave it.
    double csGoverno_ = 0;
    double taglioFlessione_ = 0;
    // The bars sezione_ holds from ArmaturaServizio: 0 upper stretch, 1 lower
    // stretch, 2 tube, -1 other bars (the nodes of one stretch share them).
    int armaturaSezione_ = -1;

    bool TrattoInferiore(double z) const { return pile_.armatura.TrattoInferiore(z / 100.0); }
    void DominiTratti(AnalisiSezione* sup, AnalisiSezione* inf, std::array<std::vector<cPointR>, 2>& out,
                      const MATERIALE_SEZIONE& m);
    void DominiCapacita(int legge, const double* diametro);
    // The domains of both stretches for material m, at the given diameter or
    // the head's.
    void DominiMateriale(const MATERIALE_SEZIONE& m, const double* diametro, std::array<std::vector<cPointR>, 2>& out);
    void ArmaturaServizio(AnalisiSezione& s, double z);
    // Both return the stress utilisation of the combination (the largest of
    // its ratios), -1 when nothing was checked.
    double VerificheEsercizio(VERIFICA_NODO& v, int c, int i, double z, double M, double N, double T);
    double RapportiTensione(VERIFICA_NODO& v, double sc, double tau, double ss, double sst, double limC,
                            double limS) const;
    // The stresses of an RC section whose material the checks cannot be
    // made on: unknown (NAN), the stress and crack checks failed.
    double TensioniNonCalcolabili(VERIFICA_NODO& v) const;
    // Stores the shear resistances of a combination: for the envelope only
    // when its utilisation is the largest so far.
    void RegistraTaglio(VERIFICA_NODO& v, bool inviluppo, double T, double rapporto, double vrd, double vrd2,
                        double vrcd, double vrsd, const double* cotTeta) const;
    void VerificaFessurazione(VERIFICA_NODO& v, const RISULTATO_ELASTICO& el, double M, double N);
    void VerificaUltimaCA(VERIFICA_NODO& v, int c, double z, double M, double N, double T, bool inviluppo);
    void VerificaUltimaGenerica(VERIFICA_NODO& v, int i, double M, double N, double T, bool inviluppo);
    void MomentoPrimoLimite(VERIFICA_NODO& v, double N, bool inviluppo);
    void ErroreSezione() const;
};

// The pile's entries: the checks of one combination (modo its limit-state
// flag) or of all (-1, modo 1), and the domain at a depth. The pile is held
// for the whole check, so discarding the results meanwhile cannot free it.
std::vector<VERIFICA_NODO> VerificaSezioni(std::shared_ptr<cWorkPalo> pile, int combinazione, int modo,
                                           double fsRichiesto, OPZIONI_VERIFICA_PALO opzioni = {});
std::vector<cPointR> DominioSezione(const cWorkPalo& pile, double quota, std::vector<cPointR>* nonConfinato);

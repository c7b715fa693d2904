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
    double momentoAgente = 0;
    double taglioAgente = 0;
    double sforzoNormale = 0;
    double momentoPrimoLimite = 0;
    // 1 once the node was checked; a check stopped by the user leaves the
    // nodes it did not reach at 0, and they are no results.
    int32_t verificato = 0;
};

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
    double zs_ = 0;
    // The bars sezione_ holds from ArmaturaServizio: 0 upper stretch, 1 lower
    // stretch, 2 tube, -1 other bars (the nodes of one stretch share them).
    int armaturaSezione_ = -1;

    bool TrattoInferiore(double z) const { return !(z <= zs_); }
    void DominiTratti(AnalisiSezione* sup, AnalisiSezione* inf, std::array<std::vector<cPointR>, 2>& out,
                      const MATERIALE_SEZIONE& m);
    void DominiCapacita(int legge, const double* diametro);
    // The domains of both stretches for material m, at the given diameter or
    // the head's.
    void DominiMateriale(const MATERIALE_SEZIONE& m, const double* diametro, std::array<std::vector<cPointR>, 2>& out);
    void ArmaturaServizio(AnalisiSezione& s, double z);
    void VerificheEsercizio(VERIFICA_NODO& v, int c, int i, double z, double M, double N, double T);
    void RapportiTensione(VERIFICA_NODO& v, double sc, double tau, double ss, double sst, double limC,
                          double limS) const;
    void VerificaFessurazione(VERIFICA_NODO& v, const RISULTATO_ELASTICO& el, double M, double N);
    void VerificaUltimaCA(VERIFICA_NODO& v, int c, double z, double M, double N, double T, bool inviluppo);
    void VerificaUltimaGenerica(VERIFICA_NODO& v, int i, double M, double N, double T, bool inviluppo) const;
    void MomentoPrimoLimite(VERIFICA_NODO& v, double N, bool inviluppo);
    void ErroreSezione() const;
};

// The pile's entries: the checks of one combination (modo its limit-state
// flag) or of all (-1, modo 1), and the domain at a depth. The pile is held
// for the whole check, so discarding the results meanwhile cannot free it.
std::vector<VERIFICA_NODO> VerificaSezioni(std::shared_ptr<cWorkPalo> pile, int combinazione, int modo,
                                           double fsRichiesto, OPZIONI_VERIFICA_PALO opzioni = {});
std::vector<cPointR> DominioSezione(const cWorkPalo& pile, double quota, std::vector<cPointR>* nonConfinato);

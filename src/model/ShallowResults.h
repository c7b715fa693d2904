#pragma once
// The results of the shallow foundations and of the embankment: per
// calculation combination a RISULTATI_SUP with, per foundation, the bearing
// record and the records of the settlement methods in use; the grids of the
// design charts. The analysis engine fills them through the data file; here
// they are allocated, read, written, queried and released.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/BinaryIO.h"
#include "core/Lista.h"
#include "core/Point.h"

struct OPZCEDIMENTI;
struct PROVACPT;
struct OPZABACHI;
struct STRATO;

// Build dates of the data file that change the bearing record.
inline constexpr int32_t DataForzaOrizzontaleNuova = 20090401;  // before: force at 352
inline constexpr int32_t DataPortanzaRult3 = 20180315;          // before: 496-byte record

// Settlement methods.
enum MetodoCedimento : int32_t {
    CEDIMENTO_EDOMETRICO = 0,
    CEDIMENTO_EDOCURVA = 1,
    CEDIMENTO_ELASTICO = 2,
    CEDIMENTO_SKEMPTON = 3,
    CEDIMENTO_SCHMERTMANN = 4,
    CEDIMENTO_BURLAND = 5,
};
inline constexpr int NumMetodiCedimento = 6;

struct RISULTATO_PORTANZA {
    static constexpr size_t FileSize = 504;
    static constexpr size_t FileSizeVecchio = 496;

    std::array<double, 4> riservati0{};
    double Nc = 0, Nq = 0, Ngamma = 0;
    double sc = 0, sq = 0, sgamma = 0;
    double dc = 0, dq = 0, dgamma = 0;
    double ic = 0, iq = 0, igamma = 0;
    double bc = 0, bq = 0, bgamma = 0;
    double gc = 0, gq = 0, ggamma = 0;
    double psic = 0, psiq = 0, psigamma = 0;
    double Ir = 0;
    double IrCrit = 0;
    double riservato216 = 0;
    double Rex = 0, Rey = 0;
    double phiEquivalente = 0;       // degrees
    double coesioneEquivalente = 0;
    double pesoEquivalente = 0;
    double altezzaCuneo = 0;
    double moduloTaglio = 0;
    double Hgf = 0, Hcf = 0, Hqf = 0;
    double forzaOrizzontale = 0;     // at foundation level (sliding)
    double B1 = 0, L1 = 0, A1 = 0;   // effective B', L', A'
    double riservato336 = 0;
    double V = 0;                    // vertical load
    double forzaOrizzontaleVecchia = 0;  // the horizontal force of files before 20090401
    double T = 0;                    // horizontal load of the seismic factors
    double riservato368 = 0;
    double termineCoesione = 0, termineSovraccarico = 0, terminePeso = 0;
    double qu = 0, Pu = 0, qd = 0, Pd = 0;
    double fsPortanzaMemorizzato = 0;
    double Rult1 = 0;
    double Rd = 0;
    double fsScorrimentoMemorizzato = 0;
    double Rult2 = 0;
    double delta = 0;
    double ca = 0;
    int32_t punzonamentoFalda = 0;
    int32_t riservato492 = 0;
    double Rult3 = 0;

    // Pd / V, 100 when V is 0.
    double FsPortanza() const;
    // Rd / |force at foundation level (304)|; 100 when the force at 352 is 0,
    // or when none of it reaches the foundation level.
    double FsScorrimento() const;

    // The verdict of the bearing (sliding) check against the factor the
    // combination requires, one for the window and the report: passed when
    // the stored ratio reaches the required factor and the ratio shown
    // (FsPortanza, FsScorrimento: design resistance over load) reaches 1,
    // every one of them a number that can be shown. A stored ratio that is
    // not finite or too large, or a shown ratio below 1, is a failed check.
    bool PortanzaVerificata(double richiesto) const;
    bool ScorrimentoVerificato(double richiesto) const;

    void Write(BinaryWriter& w) const;
    // `size` is 504, or 496 for files before 20180315 (Rult3 stays 0).
    void Read(BinaryReader& r, size_t size = FileSize);

    bool operator==(const RISULTATO_PORTANZA&) const = default;
};

// The sub-layers of every computation vertical under one foundation, shared
// by the methods 0 to 3.
struct RISCED_BASE {
    int32_t nv = 0;
    std::vector<double> hCompr;             // per vertical
    std::vector<int32_t> nStrati;           // strata crossed
    std::vector<int32_t> nStrisce;          // sub-layers ns
    std::vector<std::vector<int32_t>> strato;  // per vertical, ns values
    std::vector<std::vector<double>> z, DH, Dsv;

    // Sub-layers of vertical i (0 outside the verticals).
    int Strisce(int i) const;
    // Sum of the thicknesses / 100 of the sub-layers of stratum k at vertical
    // `riga`; false when none.
    bool SpessoreStrato(int k, double& spessore, int riga) const;

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
};

// Per-vertical arrays of ns values each, sized on the base record.
struct RigheVerticali {
    std::vector<std::vector<double>> righe;
    void Alloca(const RISCED_BASE& b);
    double Somma(int riga) const;
    // Sum over the sub-layers of stratum k; false when none.
    bool SommaStrato(const RISCED_BASE& b, int k, int riga, double& somma) const;
    void Write(BinaryWriter& w, int riga) const;
    void Read(BinaryReader& r, int riga);
};

struct RISCED_EDOMETRICO {
    const RISCED_BASE* base = nullptr;
    RigheVerticali Dw;
    double CedimentoVerticale(int riga) const;
    bool CedimentoStrato(int k, double& w, double* spessore, int riga) const;
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);  // needs `base`
};

struct RISCED_EDOCURVA {
    const RISCED_BASE* base = nullptr;
    std::vector<std::vector<int32_t>> ramo;
    RigheVerticali spv0, sp, Dw;
    double CedimentoVerticale(int riga) const;
    bool CedimentoStrato(int k, double& w, double* spessore, int riga) const;
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
};

struct RISCED_ELASTICO {
    const RISCED_BASE* base = nullptr;
    RigheVerticali Dw, imp;
    double CedimentoVerticale(double& sommaImp, int riga) const;
    bool CedimentoStrato(int k, double& w, double& sommaImp, double* spessore, int riga) const;
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
};

struct RISCED_SKEMPTON {
    const RISCED_BASE* base = nullptr;
    std::array<RigheVerticali, 6> valori;  // the third "Dso", fourth "wi", fifth "wc", sixth "wf"
    double CedimentoVerticale(double& wi, double& wc, int riga) const;
    bool CedimentoStrato(int k, double& wf, double& wi, double& wc, double* spessore, int riga) const;
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
};

// Schmertmann: the constants of the method, then six arrays with one value
// per CPT row ("Dz", "qc", "z", "E", "Iz", "w").
struct RISCED_SCHMERTMANN {
    // The constants in their order.
    enum IndiceCostante : size_t {
        WI = 0, WF, Q, B, L, SIGMAV0, QNETTA, SIGMAVI, XI, TEMPO, C1, C2, H,
        IZ0_Z, IZ0, IZ1_Z, IZ1, IZ2_Z, IZ2,
    };
    // The columns in their order.
    enum Colonna : size_t { DZ = 0, QC, ZETA, E, IZ, W };

    std::array<double, 19> costanti{};  // not in the file form
    std::array<std::vector<double>, 6> colonne;
    // Cleared by Read: a record read from a data file holds none of the
    // constants (they read 0 but are unknown), and only part of the "Dz"
    // column.
    bool costantiNote = true;

    // The settlement of the vertical: the sum of the "w" column.
    double SommaCedimenti() const;
    // W_i and W_f: the constants when known, otherwise the settlement the
    // stored rows give (SommaCedimenti), the only one the file holds.
    double CedimentoIniziale() const;
    double CedimentoFinale() const;
    // Constant k when known; false (and v 0) for a record read from a file.
    bool Costante(IndiceCostante k, double& v) const;
    // "Dz" of CPT row k: the stored column, or, for a record read from a
    // file (which keeps only part of that column), the thickness of the row
    // in the CPT list the analysis ran on; false past both.
    bool DeltaZ(int k, const Lista<PROVACPT>& cpt, double& v) const;

    void Alloca(int nCpt);
    // The stored form keeps only the first 4 x n bytes of the first array
    // (half of it), then the other five arrays whole. Files in use are laid
    // out this way, so the form stays as it is: reading puts those bytes back
    // at the start of the first array and leaves the rest of it 0.
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);  // after Alloca
};

struct RISCED_BURLAND {
    static constexpr size_t FileSize = 136;
    double Wi = 0, Wf = 0, fs = 0, fH = 0, ft = 0;
    double sigmaIniziale = 0, qp = 0, B = 0, L = 0, Ic = 0;
    double zmin = 0, zmax = 0, zi = 0, Nav = 0, anni = 0, R3 = 0, R = 0;
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    bool operator==(const RISCED_BURLAND&) const = default;
};

// The results of one calculation combination: each slot holds one element
// per foundation, or nothing when the slot is absent.
struct RISULTATI_SUP {
    // The method records point at the base records of the same combination:
    // moving keeps them valid, a copy would not.
    RISULTATI_SUP() = default;
    RISULTATI_SUP(RISULTATI_SUP&&) = default;
    RISULTATI_SUP& operator=(RISULTATI_SUP&&) = default;
    RISULTATI_SUP(const RISULTATI_SUP&) = delete;
    RISULTATI_SUP& operator=(const RISULTATI_SUP&) = delete;

    std::vector<RISULTATO_PORTANZA> portanza;       // slot 0
    std::vector<RISCED_BASE> base;                  // slot 1
    std::vector<RISCED_EDOMETRICO> edometrico;      // slot 2
    std::vector<RISCED_EDOCURVA> edocurva;          // slot 3
    std::vector<RISCED_ELASTICO> elastico;          // slot 4
    std::vector<RISCED_SKEMPTON> skempton;          // slot 5
    std::vector<RISCED_SCHMERTMANN> schmertmann;    // slot 6
    std::vector<RISCED_BURLAND> burland;            // slot 7

    // Drops every settlement record, the method records (which point at the
    // base records) first.
    void SvuotaCedimenti();

    // Settlement at vertical `riga` of foundation f by method m (0 to 3; 4 and
    // 5 have one value per foundation, the final settlement); 0 when absent.
    double CedimentoFondazione(int f, int metodo, int riga) const;
    // The same restricted to stratum k; false when the method or the stratum
    // has nothing there.
    bool CedimentoStrato(int f, int metodo, int k, double& w, double* spessore, int riga) const;

    // Settlement of foundation f at its first vertical summed over the
    // methods in use: Skempton counts its immediate settlement w_i when the
    // method is set per stratum, its final w_f otherwise; Schmertmann and
    // Burland their final W_f.
    double CedimentoFondazione(int f, const OPZCEDIMENTI& o, const Lista<STRATO>& strati) const;
    // The share of stratum k in it (methods 0 to 3 only; 0 without strips).
    double CedimentoStrato(int f, int k, const OPZCEDIMENTI& o, const Lista<STRATO>& strati) const;
};

// Multipliers of the seismic bearing methods, from the stored record and the
// horizontal seismic coefficient in percent. A multiplier with no real value
// (friction angle 0 under a seismic load, a negative base under a fractional
// power, a foundation width of 0) is NaN and the result false.
// Cascone: e_gk and e_gi, the multipliers of N_gamma.
bool CoeffSismiciCascone(const RISULTATO_PORTANZA& r, double khPercento, double& egk, double& egi);
// Paolucci-Pecker: nu_h, nu_e, nu_i for a foundation of width B, and the
// N_gamma of the method, (Nq - 1) 2 tan(phi); the record is not touched.
bool CoeffSismiciPaolucciPecker(const RISULTATO_PORTANZA& r, double B, double khPercento, double& nuh, double& nue,
                                double& nui, double& Ngamma);

// The six grids of the design charts: bearing 1-3, settlement 1-3.
struct GRIGLIE_ABACHI {
    std::array<std::vector<std::vector<cPointR>>, 6> griglie;
    // Grids of the chart options' interval counts (each taken within 0 ..
    // MaxIntervalliAbachi), the grids in use only.
    void Alloca(const OPZABACHI& o, bool portanza, bool cedimenti);
    // The bytes the grids in use take in the file.
    static size_t FileSize(const OPZABACHI& o, bool portanza, bool cedimenti);
    void Write(BinaryWriter& w, bool portanza, bool cedimenti) const;
    void Read(BinaryReader& r, bool portanza, bool cedimenti);
    void Clear();
};

// True when every interval count of the chart options is within the range
// the chart dialog allows (1 .. MaxIntervalliAbachi).
bool IntervalliAbachiValidi(const OPZABACHI& o);

// Counters of the settlement methods in use, indexed by method 0 to 5.
Lista<int> MetodiCedimentoUsati(const OPZCEDIMENTI& o, const Lista<STRATO>& strati);

// Allocates, zero-filled, the settlement slots of every combination for the
// methods in use (`metodo` the project's method, `usati` the counters) and
// links each method record to its base record.
void AllocaCedimenti(std::vector<RISULTATI_SUP>& ris, int nFondazioni, int metodo, const Lista<int>& usati,
                     int nCpt);

// Bearing records of one combination.
void ScriviPortanza(const std::vector<RISULTATO_PORTANZA>& p, BinaryWriter& w);
void LeggiPortanza(std::vector<RISULTATO_PORTANZA>& p, BinaryReader& r, int nFondazioni, int32_t dataFile);

// Settlement records of one combination, in the order: the base records
// unless the method is 4 or 5, then each method in use from 0 to 5.
// Reading expects AllocaCedimenti.
void ScriviCedimenti(const RISULTATI_SUP& ris, BinaryWriter& w);
void LeggiCedimenti(RISULTATI_SUP& ris, BinaryReader& r);

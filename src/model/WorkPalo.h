#pragma once
// cWorkPalo: one pile of a pile foundation with everything the analysis gave
// for it: geometry and section data as the analysis uses them, the
// reinforcement of its two stretches, one RISULTATO_PALO and one
// RISULTATO_PALO_TERRENO per calculation combination with their node arrays
// per direction. Built only when a data file with pile results is read.
// The computations that need the section analysis live in compute.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/BinaryIO.h"
#include "core/Lista.h"
#include "core/Point.h"
#include "model/PileOptions.h"

struct OPZIONI_SLE;
struct OPZIONI_PALO;
struct MATERIALE;
struct TERRENOBASE;
struct STRATO;
struct FALDA;
struct COEFFRESISTENZAPALI;
struct COEFFRIDUZIONEPALI;
struct PROVACPT;
struct COMBINAZIONE;
struct cColonnaStrati;

// Dates of the pile results of the data-file header.
inline constexpr int32_t DataRisultatiPaliIniziale = 20061005;
inline constexpr int32_t DataRisultatiPaliCorrente = 20081030;  // written by the program
inline constexpr int32_t DataRisultatiPaliVecchia = 20081029;   // up to it: older form
inline constexpr int32_t DataCoppieSingole = 20080218;          // up to it: one double per pair
inline constexpr int32_t DataFlagAttiva = 20071214;             // before it: no active/excluded ints
// Build dates that change the current form.
inline constexpr int32_t DataArmatura120 = 20180314;  // up to it: 120-byte reinforcement block
inline constexpr int32_t DataArmatura128 = 20180410;  // up to it: 128 bytes
inline constexpr int32_t DataDescrittoriSismici = 20090401;  // before it: 8-byte descriptors
inline constexpr int32_t DataValore96 = 20190122;    // from it: the final double

// Section kinds.
enum TipoSezionePalo : int32_t { SEZIONE_CA = 1, SEZIONE_GENERICA = 2, SEZIONE_TUBO = 3 };

// Program code of the module; the main window sets 1 at start.
extern int TipoProgramma;

// The reinforcement of the two stretches and the values of its design
// (136 bytes, offsets 312 to 447 of the record image).
struct ARMATURA_PALO {
    static constexpr size_t FileSize = 136;

    int32_t nFerriSup = 0;
    int32_t nFerriInf = 0;
    double diametroTubo = 0;       // mm
    double spessoreTubo = 0;       // mm
    double diametroFerriSup = 0;   // mm
    double passoStaffeSup = 0;     // cm
    double diametroStaffeSup = 0;  // mm
    double diametroFerriInf = 0;
    double passoStaffeInf = 0;
    double diametroStaffeInf = 0;
    double profonditaCambio = 0;   // m, 0 = one stretch only
    double copriferro = 0;         // cm
    double riservato400 = 0;
    double passoMaxStaffe = 0;     // cm
    double cotTeta = 0;            // of the shear check
    int32_t cotTetaCalcolata = 0;
    int32_t passoImposto = 0;      // 428: the stirrup spacing is kept as given
    int32_t minimiNTC = 0;         // 432: the stirrup spacing follows the NTC minimum
    int32_t taglioStaffe = 0;      // 436: the stirrups carry shear
    int32_t gerarchia = 0;         // 440: capacity design (moment of the first ultimate state, hinge check)
    int32_t riservato444 = 0;

    // The first `size` bytes (120, 128 or 136).
    void Write(BinaryWriter& w, size_t size = FileSize) const;
    void Read(BinaryReader& r, size_t size = FileSize);
    bool operator==(const ARMATURA_PALO&) const = default;

    // The stretch that holds a depth (m, sign ignored): the lower one only
    // below a positive split depth; a node at the split depth belongs to the
    // upper stretch. Depths within a micrometre of the split count as at it,
    // so a node depth summed in cm or in m falls in the same stretch. Every
    // check, window and report chapter takes the stretch from here.
    bool TrattoInferiore(double profondita) const;
};

// What the checks need of a calculation combination.
struct DESCRITTORE_COMBINAZIONE {
    int32_t tipo = 0;         // as COMBINAZIONE
    int32_t statoLimite = 0;  // 1 ultimate-state combination, 0 service / allowable
    int32_t sismica = 0;
    bool operator==(const DESCRITTORE_COMBINAZIONE&) const = default;
};

// Node arrays of one result record: five slots, each d x (nodes + 1)
// doubles, direction 1 first.
struct NODI_PALO {
    std::array<std::vector<double>, 5> slot;
    int nNodi = 0;   // nodes + 1
    int nDir = 1;

    void Alloca(int direzioni, int nodi);
    double Valore(int s, int dir, int nodo) const {
        return slot[static_cast<size_t>(s)][static_cast<size_t>(dir * nNodi + nodo)];
    }
    double& Valore(int s, int dir, int nodo) {
        return slot[static_cast<size_t>(s)][static_cast<size_t>(dir * nNodi + nodo)];
    }
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    bool operator==(const NODI_PALO&) const = default;
};

struct RISULTATO_PALO {
    double N = 0;
    cPointR T1, T2;                       // (Tx1, Ty1), (Tx2, Ty2)
    std::array<std::array<double, 2>, 4> coppie{};  // (mean, minimum): Pl, Pp, carried, design
    double w = 0;                         // settlement of the head
    int32_t attiva = 0;
    int32_t esclusa = 0;
    NODI_PALO nodi;                       // moment, shear, axial force, 4th, 5th (displacement)

    double RisultanteOrizzontale() const;
    // The design (allowable) bearing value: the smaller of the value from the
    // mean and the one from the minimum resistances. A field left at 0 while
    // the other holds a value was not filled by the analysis (design codes 0
    // and 1 fill only the mean one): the filled one is the value. A value
    // that cannot be shown (a damaged result) is never passed over for the
    // other: the bearing is NAN, a check that fails.
    double PortanzaProgetto() const;
    // |design bearing / N|, 1000 when N rounds to 0 at two decimals; NAN
    // (a failed check) when N cannot be shown.
    double FattoreSicurezza() const;
    // The verdict of the axial bearing check, the one the details window and
    // the report show: the design bearing reaches |N| (FattoreSicurezza
    // reaching 1 on a bearing of 0 or more). A design bearing below 0 fails
    // whatever the action and whatever the size of |Pd / N|: it is no
    // capacity. No action (N rounds to 0) passes on a bearing of 0 or more;
    // a damaged number fails.
    bool PortanzaVerificata() const;
};

struct RISULTATO_PALO_TERRENO {
    double capacita1 = 0;  // transverse capacity, direction 1
    double capacita2 = 0;
    int32_t terzoConteggio = 0;         // not stored
    // Horizontal load-settlement curve, one record a point: load H (x), a
    // value no reader uses (y), head displacement u (z).
    std::vector<cPoint3D> curvaOrizzontale;
    std::vector<double> terzo;          // not stored
    // Vertical load-settlement curve: settlement w (x), axial load N (y).
    std::vector<cPointR> curvaVerticale;
    NODI_PALO nodi;
    bool operator==(const RISULTATO_PALO_TERRENO& o) const {
        auto stessi2 = [](const cPointR& a, const cPointR& b) { return a.x == b.x && a.y == b.y; };
        auto stessi3 = [](const cPoint3D& a, const cPoint3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
        return capacita1 == o.capacita1 && capacita2 == o.capacita2 && nodi == o.nodi &&
               std::ranges::equal(curvaOrizzontale, o.curvaOrizzontale, stessi3) &&
               std::ranges::equal(curvaVerticale, o.curvaVerticale, stessi2);
    }
};

// The transverse check of a pile head: the design resistance (the transverse
// capacity over the safety factor) and its ratio to the horizontal action
// (100 without one). A factor that is not positive (a damaged file, a
// gammaT of 0) gives no design resistance: the check is not done, neither
// passed nor failed (`fatta` false, both values 0). An action that cannot be
// shown (a damaged result) gives no ratio (NAN): a failed check, never the
// 100 of no action. The report and the results window show the same values.
struct VERIFICA_TRASVERSALE {
    bool fatta = false;
    double resistenza = 0;
    double rapporto = 0;
};
VERIFICA_TRASVERSALE EsitoTrasversale(double capacita, double fattore, double azione);

// A slice of the pile in one stratum: the soil values the pile uses there.
struct INTERVALLO_TERRENO {
    int32_t strato = -1;
    double spessore = 0;        // m
    cPoint3D inferiore, superiore;
    double peso = 0;            // unit weight of the vertical pressure, kg/m3
    double phi = 0, delta = 0, coesione = 0, adesione = 0;  // of the chosen parameter set
    double cu = 0, au = 0;
    double bustamante = 0;      // first characteristic Bustamante-Doix value (method 7)
};

// Overburden pressure at z (m, negative downward) over the slices.
double PressioneVerticale(const std::vector<INTERVALLO_TERRENO>& strisce, int n, double z);

// What the pile diagrams read at the mouse and hand to the window of pile
// actions at a depth.
struct LETTURA_SOLLECITAZIONI {
    int modo = 0;                  // 0 limit, 1 service, 5 vertical pressure
    cPointR punto;                 // logical point of the diagram
    int combinazione = 0;          // -1: the envelope
    int direzione = 0;
    int limiti = 0;                // show the limit values beside the actions
    const Lista<cPoint3D>* pressioni = nullptr;  // vertical-pressure points, or none
};

class cWorkPalo;

// The window of pile actions at a depth belongs to the result viewers, which
// install their own; with none installed the hooks do nothing.
class FinestraSollecitazioniPalo {
public:
    virtual ~FinestraSollecitazioniPalo() = default;
    virtual bool Aperta() const = 0;
    // Creates the window when it does not exist, then shows the values.
    virtual void Mostra(const cWorkPalo& palo, const LETTURA_SOLLECITAZIONI& lettura) = 0;
    virtual void SetData(const cWorkPalo& palo, const LETTURA_SOLLECITAZIONI& lettura) = 0;
    virtual void Chiudi() = 0;
};
FinestraSollecitazioniPalo*& FinestraSollecitazioni();

// Module values for the pile drawings and checks: the CPT rows of the project
// and the two pile factor records of the design code.
void SetDatiCPT(const PROVACPT* records, int count);
const std::vector<PROVACPT>& DatiCPT();
void SetTabellePalo(const COEFFRESISTENZAPALI& resistenza, const COEFFRIDUZIONEPALI& riduzione);
const COEFFRESISTENZAPALI& TabellaResistenzaPali();
const COEFFRIDUZIONEPALI& TabellaRiduzionePali();

class cWorkPalo {
public:
    // ---- record image, offsets 0 to 491 ----
    std::array<double, 2> riservato0{};
    double diametroTesta = 0;     // cm
    double diametroBase = 0;      // cm
    double riservato32 = 0;
    double lunghezza = 0;         // m
    std::array<double, 2> riservato48{};
    double area = 0;              // cm2
    double inerzia = 0;           // cm4
    double moduloResistenza = 0;  // cm3
    double momentoResistente = 0; // generic section: resisting moment, kg m
    double areaTaglio = 0;        // generic section: shear area, cm2; set from the pile geometry after reading
    cPoint3D testa, punta;
    int32_t numero = 0;
    std::array<uint8_t, 4> pad156{};
    double valore160 = 0;         // E(fcm) for an existing pile
    double riservato168 = 0;
    int32_t tipoSezione = SEZIONE_CA;
    std::array<int32_t, 3> riservato180{};
    double peso = 0;              // Wp
    std::array<double, 3> riservato200{};  // 208 and 216 are summed by the envelope
    double profonditaCritica = 0;
    double momentoSup = 0;        // ultimate moment of the upper stretch
    double momentoInf = 0;
    std::array<int32_t, 2> riservato248{};
    int32_t nStrati = 0;
    int32_t nStrisce = 0;
    int32_t combinazioneCorrente = 0;
    int32_t nCombinazioni = 0;
    std::array<double, 2> Nc{};   // Nc, N'c
    std::array<double, 2> Nq{};
    int32_t verificaTrasversale = 0;
    int32_t riservato308 = 0;
    ARMATURA_PALO armatura;
    std::array<uint8_t, 40> blocco448{};
    int32_t gruppoNormativa = 0;  // design code, 4 taken as 3

    // ---- memory only ----
    std::vector<DESCRITTORE_COMBINAZIONE> descrittori;  // empty for the older form
    std::vector<double> valoriNodi;   // nodes + 1 when the limit-pressure choice is not 0
    std::array<double, 2> riservato512{};
    double q0 = 0;
    int32_t metodoVerticale = 0;
    const OPZIONI_SLE* opzSle = nullptr;
    const Lista<TERRENOBASE>* terreni = nullptr;
    const Lista<STRATO>* strati = nullptr;
    const FALDA* falda = nullptr;
    const cColonnaStrati* colonne = nullptr;
    const MATERIALE* materiale = nullptr;
    const OPZIONI_PALO* opzPalo = nullptr;
    std::vector<INTERVALLO_TERRENO> strisce;      // empty until computed
    Lista<cPressioneLimitePalo> pressioniLimite;  // one row per slice
    std::vector<RISULTATO_PALO> risultati;
    std::vector<RISULTATO_PALO_TERRENO> risultatiTerreno;
    Lista<double> lista604, lista616;
    int32_t insiemeParametri = 0;
    int32_t ntc2018 = 0;
    int32_t esistente = 0;
    double fattoreConfidenza = 1.0;
    int32_t dueDirezioni = 0;
    int32_t opzione = 0;          // "Costruzione DOMINIO": 1 constant axial force
    int32_t valore656 = 1;
    int32_t formaCorrente = 0;    // 1 when read in the current form (descriptors present)

    cWorkPalo(int32_t normativa, const OPZIONI_SLE* sle, const OPZIONI_PALO* opz, const MATERIALE* mat,
              const Lista<TERRENOBASE>* terreni, const Lista<STRATO>* strati, const cColonnaStrati* colonne,
              const FALDA* falda);
    ~cWorkPalo();
    cWorkPalo(const cWorkPalo&) = delete;
    cWorkPalo& operator=(const cWorkPalo&) = delete;

    void SetDatiProgetto(const Lista<TERRENOBASE>* t, const Lista<STRATO>* s, const cColonnaStrati* c,
                         const FALDA* f);
    void SetNTC2018(int flag) { ntc2018 = flag; }
    void SetOpzione(int v) { opzione = v; }
    // Stores the existing-pile flag and the confidence factor; for an existing
    // pile the section capacities are recomputed (through HookCapacitaPalo,
    // unless the pile is infinitely elastic or generic) and, unless the section
    // is generic, E(fcm) of the material goes to offset 160.
    void SetPaloEsistente(int flag, double fc);

    // Element count (nodes - 1): the one the result arrays were made with,
    // else that of the options.
    int Nodi() const;
    int Direzioni() const { return dueDirezioni == 1 ? 2 : 1; }
    bool InfinitamenteElastico() const;
    bool Rastremato() const { return diametroTesta != diametroBase; }

    void AllocaRisultati(int direzioni, int nElementi);

    void Write(BinaryWriter& w) const;
    // `dataRisultati` the pile-results date of the header, `dataFile` the
    // build date of the file. An element count outside 1 .. MaxElementiPalo,
    // or node arrays longer than the bytes left, is a ReadError before
    // anything is allocated.
    void Read(BinaryReader& r, int32_t dataRisultati, int dueDir, int nElementi, int32_t dataFile);

    // The descriptor of combination c: the stored one, else the one derived
    // from the combination types given by DerivaDescrittori, else an
    // allowable-stress combination for design-code group 0 and an ultimate one
    // otherwise.
    DESCRITTORE_COMBINAZIONE Descrittore(int c) const;
    // A pile of the older form has no descriptors: they are derived from the
    // calculation combinations (type, seismic flag).
    void DerivaDescrittori(const std::vector<COMBINAZIONE>& combinazioni);

    // ---- accessors ----
    void GetAzioni(int c, double& N, cPointR& T1, cPointR& T2) const;
    double RisultanteOrizzontale(int c) const;
    // Transverse capacity over the horizontal action of combination c, first
    // direction (returned) and second one (`secondo`); 10000 without an
    // action, NAN with one that cannot be shown.
    double FattoriSicurezzaTrasversali(int c, double& secondo) const;
    // The smallest factors of the active combinations; a factor that is no
    // number that can be shown (a damaged capacity) is the smallest.
    double MinFattoreSicurezzaTrasversale(double& secondo) const;
    // The transverse check of combination c: both factors reach the required
    // one, every number of it one that can be shown (Raggiunge).
    bool VerificaTrasversale(int c, const COEFFRESISTENZAPALI& coeff) const;

    // ---- computations at depth that need no section analysis ----
    double DiametroAQuota(double z) const;            // z in cm
    void AreaInerzia(int i, double& a, double& j) const;
    double AreaArmatura(double x) const;               // x in m, cm2; the stretch by TrattoInferiore
    double AreaArmaturaTratto(bool inferiore) const;   // cm2
    double EstremiGrandezza(int q, bool assoluto, double* minimo, bool riparti) const;
    double MaxRisultanteOrizzontale() const;
    double EstremiSforzoNormale(double& minimo) const;
    void UniformaArmatura();
    // Cuts the pile into slices by strata and water table; returns their
    // number (also kept in nStrisce).
    int CalcolaStrati();
    // One point per node: (pressure of the skin friction, pressure of the tip
    // bearing, z), the slices recomputed.
    Lista<cPoint3D> DiagrammaPressioneVerticale();
    // Concrete and steel service limits of combination c; outputs untouched
    // for types other than 3 to 5. A limit is NAN (unknown: every check on it
    // fails) when its coefficient lies outside the serviceability window's
    // range, or its strength is not one the checks can take (Rck or the
    // cube-to-cylinder factor outside their windows' ranges, a yield stress
    // that is not a positive number that can be shown, an existing pile's
    // confidence factor outside its range).
    void TensioniAmmissibiliSLE(int c, double& sigmaC, double& sigmaS) const;
    // Value of quantity q (0-9) at direction, combination and node.
    const NODI_PALO* NodiGrandezza(int q, int c, int& slot) const;

    // ---- the window of pile actions at a depth ----
    // Nothing for combination -1 (the envelope); otherwise the window is
    // created once and shown at the depth read.
    void ShowSollecitazioni(const LETTURA_SOLLECITAZIONI& lettura) const;
    // New values to the window when it is open (and the combination is not -1).
    void UpdateSollecitazioni(const LETTURA_SOLLECITAZIONI& lettura) const;
    // Closes the window when it is open.
    static void CloseSollecitazioni();

private:
    void LeggiImmagine(BinaryReader& r);
    void LeggiRisultatoVecchio(RISULTATO_PALO& rp, BinaryReader& r, int32_t data);
    void LeggiTerreno(RISULTATO_PALO_TERRENO& rt, BinaryReader& r);
    void ScriviTerreno(const RISULTATO_PALO_TERRENO& rt, BinaryWriter& w) const;
    std::vector<DESCRITTORE_COMBINAZIONE> derivati_;
    int nElementi_ = 0;
};

// The computation of the section capacities lives with the section analysis;
// the program installs it at start. Null: nothing is recomputed.
std::function<void(cWorkPalo&)>& HookCapacitaPalo();
// The most bars of the upper (or lower) stretch that fit on the bar circle,
// from the section library, installed with the capacity hook. Null: the
// counts are not bounded (no bars are placed without the section library).
std::function<int(const cWorkPalo&, bool inferiore)>& HookFerriMassimi();
// False when a stretch of a pile whose bars lie on a circle holds more bars
// than fit there: such a pile's results cannot be read.
bool FerriAmmessi(const cWorkPalo& p);

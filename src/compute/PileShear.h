#pragma once
// Shear resistance of pile sections: the stirrup stress of the allowable-
// stress method, the limit-state rule of the 1996 code (design codes 0 and
// 1), the NTC variable-strut rule (codes 2 and 3), and the resistances of a
// steel tube and of a generic section. The pile checks call them node by
// node with the stirrups of the stretch that holds the node.
//
// A circular pile of diameter D is taken as the inscribed square: width
// b = D/2 * 1.4142, effective depth b (1996 rule) or b - cover (NTC rule).
// Units: D, b, cover, stirrup spacing cm; bar, stirrup and tube dimensions
// mm; stresses kg/cm2; forces kg. The NTC rule works in N, mm and MPa with
// 1 kg = 9.8 N and 1 MPa = 10.197 kg/cm2.
#include <cstdint>

struct MATERIALE;
class cWorkPalo;

// What the shear rules read of the pile and of its material.
struct DATI_TAGLIO_PALO {
    const MATERIALE* materiale = nullptr;
    int32_t normativa = 0;          // as stored in the pile: 0, 1, 2, 3 (3 also NTC 2018)
    int32_t indicePalo = 0;         // 0-based; errors show index + 1
    double diametroTesta = 0;       // cm
    double diametroBase = 0;        // cm
    int32_t rastremato = 0;         // 1: D is the mean of the two diameters
    double copriferro = 0;          // cm
    double diametroStaffe = 0;      // upper stretch, mm
    double passoStaffe = 0;         // upper stretch, cm
    double cotTeta = 1;             // given cot theta, 1 to 2.5
    int32_t cotTetaCalcolata = 0;   // 1: cot theta from the strut / stirrup balance
    double diametroTubo = 0;        // steel tube outer diameter, mm
    double spessoreTubo = 0;        // steel tube thickness, mm
    double areaTaglio = 0;          // generic section, cm2
    int32_t esistente = 0;          // existing material: mean strengths over FC
    double FC = 1.0;                // confidence factor
    double tauC0 = 0;               // limit shear stress of the concrete alone

    // The diameter of the shear rules and the width of the inscribed square.
    double Diametro() const;
    double Larghezza() const { return Diametro() / 2 * 1.4142; }
};

// Stirrup stress (two legs carrying the whole shear) at shear stress tau on
// width b; 0 while tau <= tauC0. Without stirrups (no diameter or spacing)
// nothing carries the shear: 1e10.
double TensioneStaffe(const DATI_TAGLIO_PALO& p, double tau, double b);

// 1996 rule: VRd = min(VRd2, Vcd + Vwd). A spacing <= 0 or a diameter 0
// gives Vwd = 0.
double TaglioResistente(const DATI_TAGLIO_PALO& p, double diametroStaffe, double passo, int senzaCalcestruzzo,
                        double* VRd2, double* Vcd, double* Vwd);

// NTC rule under the axial force N (kg, compression positive):
// min(VRcd, VRsd). The VRcd and VRsd outputs are 0 without stirrups; cot
// theta is always written.
double TaglioResistenteNTC(const DATI_TAGLIO_PALO& p, double N, double diametroStaffe, double passo, double* VRcd,
                           double* VRsd, double* cotTeta);

// alpha_c of sigma_cp (MPa) against fcd (MPa); sigma_cp >= fcd records error
// 94 for the pile and gives 0.
double CoefficienteAlfaC(const DATI_TAGLIO_PALO& p, double sigmaCp, double fcd);

// cot theta at which strut and stirrups resist alike, within 1..2.5; 1
// without stirrups. fcd and fyd in MPa.
double CotTetaCalcolato(const DATI_TAGLIO_PALO& p, double passo, double diametroStaffe, double alfaC, double fcd,
                        double fyd);

// Limit-state shear resistance of the steel tube and of a generic section.
double TaglioResistenteTubo(const DATI_TAGLIO_PALO& p);
double TaglioResistenteGenerico(const DATI_TAGLIO_PALO& p);

// The shear data of a pile: its material, stored design code, index,
// diameters, cover, upper-stretch stirrups, cot theta, tube, existing
// material and tau_c0 of its material.
DATI_TAGLIO_PALO DatiTaglioPalo(const cWorkPalo& palo);

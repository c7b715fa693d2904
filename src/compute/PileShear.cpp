// Shear resistance of pile sections.
#include "compute/PileShear.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "compute/SectionMaterial.h"
#include "model/ErrorList.h"
#include "model/Materials.h"
#include "model/PileLimits.h"
#include "model/WorkPalo.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNewtonKg = 9.8;
constexpr double kMPa = 10.197;

// Two legs, cm2 (diameter mm).
double AreaStaffe(double diametro) { return 2 * kPi * (diametro / 10) * (diametro / 10) / 4; }

bool ConStaffe(double diametro, double passo) { return diametro > 0 && passo > 0; }

// Yield stress of the steel of a tube or generic section: the mean value
// over FC for an existing pile, fyk otherwise.
double SnervamentoProfilo(const DATI_TAGLIO_PALO& p) {
    // The material is dereferenced without a check, so the caller must supply one.
    const MATERIALE& m = *p.materiale;
    // A confidence factor that is not positive falls back to fyk, even for an existing pile.
    if (p.esistente && p.FC > 0) return m.tensioneMediaAcciaio / p.FC;
    return m.tensioneSnervamento;
}

}  // namespace

double DATI_TAGLIO_PALO::Diametro() const {
    // Example: head 80 and base 60 on a tapered pile give 70.
    return rastremato ? (diametroTesta + diametroBase) / 2 : diametroTesta;
}

double TensioneStaffe(const DATI_TAGLIO_PALO& p, double tau, double b) {
    // At or below tauC0 the concrete carries the shear and the stirrups get no stress.
    if (tau <= p.tauC0) return 0;
    // Without stirrups an oversized stress is returned so that any limit comparison fails.
    if (!ConStaffe(p.diametroStaffe, p.passoStaffe)) return 1e10;
    return p.passoStaffe * b * tau / AreaStaffe(p.diametroStaffe);
}

double TaglioResistente(const DATI_TAGLIO_PALO& p, double diametroStaffe, double passo, int senzaCalcestruzzo,
                        double* VRd2, double* Vcd, double* Vwd) {
    const MATERIALE& m = *p.materiale;
    const double b = p.Larghezza();
    // The effective depth is taken equal to the width.
    const double d = b;
    const double fcd = m.rapportoCubCil * m.alphaCC * m.rck / m.gammaC;
    const double fctd = 0.406 * std::pow(m.rck, 2.0 / 3.0) / m.gammaC;
    const double fywd = m.tensioneSnervamento / m.gammaS;
    const double vrd2 = 0.3 * b * d * fcd;
    // senzaCalcestruzzo drops the concrete term, leaving only the stirrups.
    const double vcd = senzaCalcestruzzo ? 0.0 : 0.6 * fctd * b * d;
    const double vwd = ConStaffe(diametroStaffe, passo) ? AreaStaffe(diametroStaffe) * fywd * 0.9 * d / passo : 0.0;
    if (VRd2) *VRd2 = vrd2;
    if (Vcd) *Vcd = vcd;
    if (Vwd) *Vwd = vwd;
    // The resistance is the smaller of web crushing and concrete plus stirrups.
    return std::min(vrd2, vcd + vwd);
}

double CoefficienteAlfaC(const DATI_TAGLIO_PALO& p, double s, double fcd) {
    // A compression at or above fcd records an error and returns 0, which makes VRcd 0.
    if (s >= fcd) {
        AddErrore(ERR_VRCD_SIGMACP, TIPO_ERRORE_VERIFICA, 0, p.indicePalo + 1);
        return 0;
    }
    // Example with fcd 20: s 4 gives 1.2, s 8 gives 1.25, s 12 gives 2.5 × 0.4 = 1.0, and tension
    // gives 1.
    if (s < 0) return 1;
    if (s < 0.25 * fcd) return 1 + s / fcd;
    if (s <= 0.5 * fcd) return 1.25;
    return 2.5 * (1 - s / fcd);
}

double CotTetaCalcolato(const DATI_TAGLIO_PALO& p, double passo, double diametroStaffe, double alfaC, double fcd,
                        double fyd) {
    // Stirrups, spacing and width are worked in mm here (the factors of 10).
    const double Asw = 2 * kPi * diametroStaffe * diametroStaffe / 4;  // mm2
    if (!(Asw > 0) || !(passo > 0) || !(fyd > 0)) return 1;
    const double x = (10 * p.Larghezza()) * alfaC * 0.5 * fcd * (10 * passo) / (Asw * fyd) - 1;
    // A NaN or a negative value under the root falls back to 1.
    if (!(x >= 0)) return 1;
    const double y = std::sqrt(x);
    // The computed cot θ is clamped to [1, 2.5].
    if (y < 1) return 1;
    return std::min(y, 2.5);
}

double TaglioResistenteNTC(const DATI_TAGLIO_PALO& p, double N, double diametroStaffe, double passo, double* VRcd,
                           double* VRsd, double* cotTeta) {
    MATERIALE_SEZIONE s;
    const double FC = p.FC;
    ImpostaMaterialeSezione(s, *p.materiale, 0, p.esistente ? &FC : nullptr, true);
    const double b = p.Larghezza();
    const double c = p.copriferro;
    const bool staffe = ConStaffe(diametroStaffe, passo);
    const double Asw = staffe ? AreaStaffe(diametroStaffe) : 0.0;
    const double d = (b - c) * 10;
    // Only compression counts; an axial tension gives a σcp of 0.
    const double sigmaCp = std::max(N * kNewtonKg / ((10 * b) * (10 * b)), 0.0);
    const double fcd = s.fcd / kMPa, fyd = s.fyd / kMPa;
    const double alfaC = CoefficienteAlfaC(p, sigmaCp, fcd);
    double ct = p.cotTeta;
    // With a computed cot θ and no stirrups, cot θ is 1.
    if (p.cotTetaCalcolata) ct = staffe ? CotTetaCalcolato(p, passo, diametroStaffe, alfaC, fcd, fyd) : 1.0;
    // A given cot theta outside the range of the reinforcement options gives
    // no resistance (NAN): a check that cannot be made, never a pass.
    else if (!limiti_palo::CotTheta.Contiene(ct)) ct = std::numeric_limits<double>::quiet_NaN();
    const double nu = 0.5;
    const double vrcd = 0.9 * d * (10 * b) * alfaC * nu * fcd * ct / (1 + ct * ct) / kNewtonKg;
    const double vrsd = staffe ? 0.9 * (b - c) * (Asw / passo) * s.fyd * ct : 0.0;
    // When VRcd is requested, both outputs stay 0 unless there are stirrups.
    if (VRcd) {
        *VRcd = 0;
        if (VRsd) *VRsd = 0;
        if (Asw != 0) {
            *VRcd = vrcd;
            if (VRsd) *VRsd = vrsd;
        }
    } else if (VRsd) {
        *VRsd = vrsd;
    }
    if (cotTeta) *cotTeta = ct;
    // With a positive VRcd, a pile without stirrups gets 0 because VRsd is 0.
    return std::min(vrcd, vrsd);
}

double TaglioResistenteTubo(const DATI_TAGLIO_PALO& p) {
    const MATERIALE& m = *p.materiale;
    const double De = p.diametroTubo, t = p.spessoreTubo;
    double Av = kPi * (De - t) * t / 100;
    double gamma = m.gammaS;
    // Codes 2 and 3 scale the shear area and divide by the steel-section factor instead of gammaS.
    if (p.normativa == 2 || p.normativa == 3) {
        Av *= 0.6366197723675814;
        gamma = m.coeffFormaVecchia;
    }
    // A factor of zero, a negative factor or NaN gives no resistance rather than a division.
    if (!(gamma > 0)) return 0;
    // The resistance is the shear yield stress, fy / √3, times the shear area over the partial
    // factor.
    return SnervamentoProfilo(p) / std::sqrt(3.0) * Av / gamma;
}

double TaglioResistenteGenerico(const DATI_TAGLIO_PALO& p) {
    const MATERIALE& m = *p.materiale;
    if (!(m.gammaS > 0)) return 0;
    // The generic section uses the shear area it is given directly.
    return SnervamentoProfilo(p) / std::sqrt(3.0) * p.areaTaglio / m.gammaS;
}

DATI_TAGLIO_PALO DatiTaglioPalo(const cWorkPalo& palo) {
    DATI_TAGLIO_PALO p;
    p.materiale = palo.materiale;
    p.normativa = palo.gruppoNormativa;
    p.indicePalo = palo.numero;
    p.diametroTesta = palo.diametroTesta;
    p.diametroBase = palo.diametroBase;
    p.rastremato = palo.Rastremato() ? 1 : 0;
    p.copriferro = palo.armatura.copriferro;
    // Only the upper stirrups are copied.
    p.diametroStaffe = palo.armatura.diametroStaffeSup;
    p.passoStaffe = palo.armatura.passoStaffeSup;
    p.cotTeta = palo.armatura.cotTeta;
    p.cotTetaCalcolata = palo.armatura.cotTetaCalcolata;
    p.diametroTubo = palo.armatura.diametroTubo;
    p.spessoreTubo = palo.armatura.spessoreTubo;
    p.esistente = palo.esistente;
    p.FC = palo.fattoreConfidenza;
    // tauC0 stays at its default when the pile has no material.
    if (palo.materiale != nullptr) p.tauC0 = palo.materiale->riservato1;
    return p;
}

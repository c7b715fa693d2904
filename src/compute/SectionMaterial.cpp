/*
 * Derives the strengths, moduli and law code of a section polygon's material from a project
 * material, and can then recompute the concrete's mean tensile strength. ImpostaMaterialeSezione
 * fills every field afresh; ResistenzaTrazioneCls reads the Rck, fck and fcm it left and
 * overwrites only fctm, so it must follow it. Stresses stay in kg/cm2, passing through MPa only
 * inside the tensile formulas.
 */
#include "compute/SectionMaterial.h"

#include <cmath>

#include "model/Materials.h"

namespace {
constexpr double kMPa = 0.0980665;       // kg/cm2 -> MPa
constexpr double kKgCmq = 10.197;        // MPa -> kg/cm2
constexpr double kEsBarre = 2100000.0;   // modulus of the reinforcing steel, kg/cm2
}  // namespace

void ImpostaMaterialeSezione(MATERIALE_SEZIONE& out, const MATERIALE& m, int tipo, const double* fc,
                             bool valoriDiProgetto) {
    // Reset first, so fields the chosen kind does not set are 0.
    out = MATERIALE_SEZIONE{};
    out.tipo = tipo < 0 ? m.tipo : tipo;
    out.pesoSpecifico = m.pesoSpecifico;
    out.codiceLegge = m.LeggeKentPark() ? LEGGE_KENT_PARK : LEGGE_PARABOLA_RETTANGOLO;
    out.k = m.aggiuntivi[2];
    out.sigmaFAmm = m.tensioneAmmissibile;

    const double gammaC = m.gammaC;
    const double gammaS = m.gammaS;
    const double rapporto = m.rapportoCubCil;
    const double alpha = m.alphaCC;
    const double fyk = m.tensioneSnervamento;
    const double ftk = m.parametroSezione2;

    // Steel yield with a confidence factor: the mean value over FC.
    auto fydConFC = [&]() {
        // Dereferences fc: called only in branches that have checked fc is not null.
        double v = m.tensioneMediaAcciaio / *fc;
        return valoriDiProgetto ? v / gammaS : v;
    };

    switch (out.tipo) {
    case SEZIONE_CALCESTRUZZO:
        out.Rck = m.rck;
        out.fck = m.rck * rapporto;
        out.fcd = m.rck * rapporto * alpha / gammaC;
        // Grows by 1 per 4 kg/cm2 of Rck above 150: Rck 250 gives 85.
        out.sigmaCAmm = 60.0 + (m.rck - 150.0) / 4.0;
        out.fctm = 0.58 * std::pow(m.rck, 2.0 / 3.0);
        out.fctk = 0.7 * out.fctm;
        out.fctd = out.fctk / gammaC;
        out.E = m.moduloElastico;
        out.Es = kEsBarre;
        out.fyk = fyk;
        out.fyd = fyk / gammaS;
        out.ftk = ftk;
        out.n = m.coeffOmogeneizzazione;
        out.fcm = m.fcm;
        // With a confidence factor, fck and fcd both become fcm / FC, replacing the cube-cylinder,
        // alpha and gammaC values set above.
        if (fc != nullptr) {
            double v = m.fcm / *fc;
            if (valoriDiProgetto) v /= gammaC;
            out.fck = out.fcd = v;
            out.fyd = fydConFC();
            out.E = m.moduloElasticoFcm;
        }
        break;
    case SEZIONE_ACCIAIO:
        // Steel ignores the material's own unit weight and modulus.
        out.pesoSpecifico = 7850.0;
        out.E = out.Es = kEsBarre;
        out.zone = 1;
        out.fyk = fyk;
        out.fyd = fc != nullptr ? fydConFC() : fyk / gammaS;
        out.ftk = ftk;
        break;
    case SEZIONE_GENERICO:
        out.E = m.moduloElastico;
        out.sigmaCAmm = m.parametroSezione1;
        out.fyk = fyk;
        out.ftk = ftk;
        out.zone = 1;
        break;
    // Any other kind keeps only the fields set before the switch.
    default:
        break;
    }
}

void ResistenzaTrazioneCls(MATERIALE_SEZIONE& mat, int regola, const double* fc) {
    if (regola == 0) {
        mat.fctm = 0.27 * std::pow(kMPa * mat.Rck, 2.0 / 3.0) * kKgCmq;
        return;
    }
    double f = kMPa * mat.fck;
    // Without a factor, fcm is taken as fck + 8 MPa.
    double g = f + 8.0;
    if (fc != nullptr) {
        g = kMPa * mat.fcm;
        f = g / *fc;
    }
    // With FC, g / (10 c) is (fcm / FC) / 10, the same strength f the lower branch uses.
    double c = fc != nullptr ? *fc : 1.0;
    // Chosen on Rck in kg/cm2, while f and g are in MPa.
    if (mat.Rck < 600.0)
        mat.fctm = 0.30 * std::pow(f, 2.0 / 3.0) * kKgCmq;
    else
        mat.fctm = 2.12 * std::log(1.0 + g / (10.0 * c)) * kKgCmq;
}

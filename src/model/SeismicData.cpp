/*
 * Holds the seismic site parameters with their defaults and their packed file form. It also
 * derives two values: the stratigraphic amplification Ss, from the subsoil category, ag and F0,
 * and the horizontal seismic coefficient, chosen by design code. Init derives agSuG from ag.
 */
#include "model/SeismicData.h"

#include <algorithm>

#include "model/GeneralRecord.h"

void DATISISMA::Init() {
    coeffIntensitaDM96 = 7.0;
    ag = 3.291;
    // Example: 3.291 / 9.81 x 100 gives about 33.55 (%).
    agSuG = ag / AccelerazioneGravita * 100.0;
    st = 1.0;
    rapportoVerticale = 0.5;
    categoriaSuolo = SUOLO_A;
    ss = 1.0;
    betaS = 1.0;
    f0 = 2.4;
    tcStar = 0.35;
    cc = 1.0;
    tc = 0.35;
    categoriaTopografica = 0;
    riservati = {0, 0, 0, 0};
}

void DATISISMA::Write(BinaryWriter& w) const {
    // Each field is written alone, so the two int32 values leave no alignment gap: 4x8 + 4 + 7x8 +
    // 4 + 4x8 = 128 bytes.
    for (double v : {coeffIntensitaDM96, agSuG, st, rapportoVerticale}) w.WriteDouble(v);
    w.WriteInt32(categoriaSuolo);
    for (double v : {ss, betaS, ag, f0, tcStar, cc, tc}) w.WriteDouble(v);
    w.WriteInt32(categoriaTopografica);
    for (double v : riservati) w.WriteDouble(v);
}

void DATISISMA::Read(BinaryReader& r) {
    r.Require(FileSize);
    for (double* p : {&coeffIntensitaDM96, &agSuG, &st, &rapportoVerticale}) *p = r.ReadDouble();
    categoriaSuolo = r.ReadInt32();
    for (double* p : {&ss, &betaS, &ag, &f0, &tcStar, &cc, &tc}) *p = r.ReadDouble();
    categoriaTopografica = r.ReadInt32();
    for (double& v : riservati) v = r.ReadDouble();
}

void CoeffStratigraficoSs(DATISISMA& sisma, double* out) {
    // Example: category C with ag 3.291 and F0 2.4 gives x of about 0.805, so 1.70 - 0.60x is
    // about 1.217, inside 1.0 to 1.5.
    const double x = sisma.f0 * sisma.ag / AccelerazioneGravita;
    // Clamps v to lo..hi by taking the min with hi first, then the max with lo.
    auto limita = [](double v, double lo, double hi) { return std::max(std::min(v, hi), lo); };
    double ss;
    switch (sisma.categoriaSuolo) {
    case SUOLO_B: ss = limita(1.40 - 0.40 * x, 1.0, 1.2); break;
    case SUOLO_C: ss = limita(1.70 - 0.60 * x, 1.0, 1.5); break;
    case SUOLO_D: ss = limita(2.40 - 1.50 * x, 0.9, 1.8); break;
    case SUOLO_E: ss = limita(2.00 - 1.10 * x, 1.0, 1.6); break;
    default: ss = 1.0; break;  // "Tipo A", and any category out of range
    }
    // With out given, the record is not changed, so a caller can get Ss without storing it.
    if (out)
        *out = ss;
    else
        sisma.ss = ss;
}

double CoeffSismicoOrizzontale(const DATISISMA& sisma, const DATIPROGETTO& progetto) {
    const int32_t normativa = progetto.NormativaValida();
    // Any other code multiplies the factors. Example: ag/g 33.55 with beta_s, ST and Ss all 1
    // gives 33.55.
    if (normativa == NORMATIVA_TA || normativa == NORMATIVA_SLU96) return sisma.coeffIntensitaDM96;
    return sisma.agSuG * sisma.betaS * sisma.st * sisma.ss;
}

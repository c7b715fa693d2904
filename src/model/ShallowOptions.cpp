/*
 * Sets the defaults, equality and file form of the three option groups of shallow foundations, and
 * bounds the stress options. Each group lists its fields once in CampiDi, and IsEqual, Write and
 * Read all go through that list, so comparison and file order stay in step. Limita and
 * LimitaGrigliaCarico bring values into range.
 */
#include "model/ShallowOptions.h"

#include <algorithm>
#include <cmath>

#include "model/FieldIO.h"

void OPZPORTANZA::Init() {
    altezzaCuneo = 0;
    hCuneo = 3.0;
    stratoEquivalente = 0;
    calcoloPortanza = 1;
    metodo = 1;
    riduzioneSismica = 0;
    riduzioneVesic = 2.0;
    coeffSano = 7.0;
    riduzioneEccentricita = 1;
    riduzioneRotturaLocale = 0;
    punzonamentoFalda = 1;
    comportamentoPiastra = 0;
    fattoriFormaInclinato = 0;
    fsPortanza = 3.0;
    spintaPassiva = 0;
    fsScorrimento = 2.0;
    coeffSismaSLU = 1.0;
    coeffSismaSLE = 1.0;
}

// The tuple compares doubles exactly, so a NaN field makes a record unequal even to itself.
int OPZPORTANZA::IsEqual(const OPZPORTANZA& o) const { return CampiDi(*this) == CampiDi(o) ? 1 : 0; }

void OPZPORTANZA::Write(BinaryWriter& w) const { campi::ScriviCampi(w, CampiDi(*this)); }

void OPZPORTANZA::Read(BinaryReader& r) {
    r.Require(FileSize);
    campi::LeggiCampi(r, CampiDi(*this));
}

void OPZCEDIMENTI::Init() {
    calcoloCedimenti = 1;
    metodo = 0;
    profonditaMassima = 1;
    h = 3.0;
    percentuale = 0.05;
    tempoBurland = 5.0;
    tempoSchmertmann = 5.0;
    azioneCarichi = STATICI;
    nStrisce = 15;
    compensata = 1;
    puntiCalcolo = 0;
    metodoPerStrato = 0;
    riservato = 0;
}

std::string OPZCEDIMENTI::GetNomeMetodo() const {
    // When the method is set per stratum the name is empty, whatever metodo holds.
    if (metodoPerStrato) return std::string();
    switch (metodo) {
    // Values 0 and 1 both name the oedometric method.
    case 0:
    case 1: return "Metodo Edometrico";
    case 2: return "Metodo Elastico";
    case 3: return "Metodo Skempton";
    case 4: return "Metodo Schmertmann";
    case 5: return "Metodo Burland";
    default: return std::string();
    }
}

int OPZCEDIMENTI::IsEqual(const OPZCEDIMENTI& o) const { return CampiDi(*this) == CampiDi(o) ? 1 : 0; }

void OPZCEDIMENTI::Write(BinaryWriter& w) const { campi::ScriviCampi(w, CampiDi(*this)); }

void OPZCEDIMENTI::Read(BinaryReader& r) {
    r.Require(FileSize);
    campi::LeggiCampi(r, CampiDi(*this));
}

void OPZTENSIONI::Init() {
    metodo = 0;
    angolo = 30.0;
    modoEstensioneZ = 1;
    // estensioneZ is a float, 4 bytes in the file form.
    estensioneZ = 10.0f;
    percentuale = 0.05;
    estensioneX = 3.0;
    estensioneY = 4.0;
    nB = 10;
    nL = 10;
    passo = 0.1;
    scala = 150.0;
}

int OPZTENSIONI::IsEqual(const OPZTENSIONI& o) const { return CampiDi(*this) == CampiDi(o) ? 1 : 0; }

void OPZTENSIONI::Write(BinaryWriter& w) const { campi::ScriviCampi(w, CampiDi(*this)); }

void OPZTENSIONI::Read(BinaryReader& r) {
    r.Require(FileSize);
    campi::LeggiCampi(r, CampiDi(*this));
}

void OPZTENSIONI::Limita() {
    // A value that is not a number takes the lower limit.
    auto entro = [](double v, Intervallo r) { return v >= r.minimo ? (v <= r.massimo ? v : r.massimo) : r.minimo; };
    passo = entro(passo, limiti_opzioni_sup::Passo.limiti);
    percentuale = entro(percentuale, limiti_opzioni_sup::PercentualeZ.limiti);
    // Passing true only clamps each count; the product is left unbounded here.
    LimitaGrigliaCarico(nB, nL, true);
}

void LimitaGrigliaCarico(int32_t& nB, int32_t& nL, bool soloStrisce) {
    nB = std::clamp<int32_t>(nB, 1, MaxElementiGriglia);
    nL = std::clamp<int32_t>(nL, 1, MaxElementiGriglia);
    // A strip takes nB elements whatever nL is.
    const int64_t n = int64_t{nB} * nL;
    if (soloStrisce || n <= MaxElementiGriglia) return;
    // Both sides are scaled by the same f so the product nears the bound. Example: f =
    // sqrt(10000/20000) ≈ 0.7071 turns 200 x 100 into 141 x 70 = 9870.
    const double f = std::sqrt(static_cast<double>(MaxElementiGriglia) / static_cast<double>(n));
    nB = std::max<int32_t>(1, static_cast<int32_t>(nB * f));
    nL = std::max<int32_t>(1, static_cast<int32_t>(nL * f));
    // Rounding may leave the product a little above the bound.
    while (int64_t{nB} * nL > MaxElementiGriglia) (nB >= nL ? nB : nL) -= 1;
}

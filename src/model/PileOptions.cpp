/*
 * Sets the defaults of the pile, pile-type, reinforcement and serviceability options and of a
 * limit-pressure row, and writes and reads each as a fixed-size record. Three of them go through
 * the CampiDi field list, the other two through explicit sequences, and every Read first requires
 * FileSize bytes. SetLimiti sets stress and crack-width limits from the design-code group.
 * RigaPressioneLimite turns the pile options' limit-pressure fields into a row that Compare
 * matches to the hundredth.
 */
#include "model/PileOptions.h"

#include <cmath>
#include <limits>

#include "model/FieldIO.h"

// --------------------------------------------------------------- OPZIONI_PALO

void OPZIONI_PALO::Init() {
    nElementi = 100;
    // -1 is the "no method chosen yet" value that NormalizzaCodiciOpzioni keeps in range.
    metodoVerticale = -1;
    leggePressione = 0;
    zc = 2.0;
    leggeAncheLaterale = 0;
    winklerOrizzontale = 0;
    khCostante = khA = khB = khN = 1.0;
    spostamentoLimite = 0;
    pressioneLimite = 1;
    paloElastico = 0;
    metodoPl = 3;
    pl = plA = plB = plN = 1.0;
    moltiplicatorePassiva = 3.0;
    wLim = 1.5;
    fsPunta = 2.5;
    fsLaterale = 2.5;
    fsTrasversale = 2.0;
    correzioneAttrito = 1;
    bloccaSpostamenti = 0;
    spostLimLaterale = 0.5;
    spostLimPunta = 1.0;
    percentualePunta = 15.0;
    dueDirezioni = 1;
    riservato188 = riservato192 = 0;
    moltiplicatoreCu = 1.0;
    pressionePianoCampagna = 0;
    riservato216 = 0;
    fattoreAzioniPesoProprio = 0;
    riservato224 = 0;
    fattoriCorrelazione = 1;
}

// Returns 1 when the Valori of both compare equal, else 0; no rounding, unlike the limit-pressure
// row.
int OPZIONI_PALO::Compare(const OPZIONI_PALO& a, const OPZIONI_PALO& b) {
    return Valori(a) == Valori(b) ? 1 : 0;
}

// The pad bytes are zeroed, so a row built here is written with defined padding.
cPressioneLimitePalo OPZIONI_PALO::RigaPressioneLimite() const {
    cPressioneLimitePalo r;
    r.metodo = metodoPl;
    r.pad = {0, 0, 0, 0};
    r.pl = pl;
    r.a = plA;
    r.b = plB;
    r.n = plN;
    r.mp = moltiplicatorePassiva;
    r.mcu = moltiplicatoreCu;
    return r;
}

void OPZIONI_PALO::Write(BinaryWriter& w) const { campi::ScriviCampi(w, CampiDi(*this)); }

void OPZIONI_PALO::Read(BinaryReader& r) {
    r.Require(FileSize);
    campi::LeggiCampi(r, CampiDi(*this));
}

// ---------------------------------------------------------- OPZIONI_TIPO_PALO

void OPZIONI_TIPO_PALO::Init() {
    geometria = 1;
    vincoloTesta = 1;
    portanza = 3;
    tipologia = 0;
    armatura = 1;
    ulteriore = 1;
}

void OPZIONI_TIPO_PALO::Write(BinaryWriter& w) const {
    for (int32_t v : {geometria, vincoloTesta, portanza, tipologia, armatura, ulteriore}) w.WriteInt32(v);
}

void OPZIONI_TIPO_PALO::Read(BinaryReader& r) {
    r.Require(FileSize);
    for (int32_t* p : {&geometria, &vincoloTesta, &portanza, &tipologia, &armatura, &ulteriore}) *p = r.ReadInt32();
}

// ------------------------------------------------------ OPZIONI_ARMATURA_PALO

void OPZIONI_ARMATURA_PALO::Init() {
    diametroFerri = 16.0;
    diametroStaffe = 8.0;
    copriferro = 3.0;
    diametroTubo = 88.8;
    spessoreTubo = 8.8;
    nMinimoFerri = 6;
    percentualeMinima = 1.0;
    riservato56 = 0;
    riservato60 = 30;
    minimiNTC = 0;
    riservato68 = 0;
    cotTheta = 2.5;
    cotThetaCalcolata = 0;
    gerarchia = 0;
    passoMaxStaffe = 25.0;
}

void OPZIONI_ARMATURA_PALO::InitNuovoProgetto() {
    Init();
    // Derived after Init from the default bar diameter: 16 mm x 8 x 0.1 = 12.8 cm, replacing
    // Init's 25.
    passoMaxStaffe = diametroFerri * 8 * 0.1;
    minimiNTC = 1;
}

void OPZIONI_ARMATURA_PALO::Write(BinaryWriter& w) const { campi::ScriviCampi(w, CampiDi(*this)); }

void OPZIONI_ARMATURA_PALO::Read(BinaryReader& r) {
    r.Require(FileSize);
    campi::LeggiCampi(r, CampiDi(*this));
}

// ---------------------------------------------------------------- OPZIONI_SLE

void OPZIONI_SLE::Init() {
    classeAmbiente = 0;
    raraCls = 0.6;
    raraAcciaio = 0.8;
    qpCls = 0.45;
    qpAcciaio = 1.0;
    frequenteCls = 1.0;
    frequenteAcciaio = 1.0;
    sensibilita = 1;
    aderenzaMigliorata = 1;
    metodoFessure = 0;
    riservato68 = 1;
    w1 = w2 = w3 = 0;
    limiteRara = 0;
    riservato100 = 0;
    resistenzaTrazione = 0;
    momentoFessurazione = 1;
}

void OPZIONI_SLE::InitNuovoProgetto(int32_t normativa) {
    Init();
    // A normativa of 2 or above picks GRUPPO_NTC08; any lower one picks GRUPPO_DM.
    SetLimiti(normativa >= 2 ? GRUPPO_NTC08 : GRUPPO_DM);
}

void OPZIONI_SLE::SetLimiti(int g) {
    metodoFessure = (g == GRUPPO_NTC18) ? 2 : 0;
    auto altriLimiti = [this] { qpAcciaio = frequenteCls = frequenteAcciaio = 1.0; };
    // Any group not below GRUPPO_NTC08 gets one set of limits whatever classeAmbiente is, and the
    // return skips the DM crack widths.
    if (g >= GRUPPO_NTC08) {
        raraCls = 0.6;
        raraAcciaio = 0.8;
        qpCls = 0.45;
        altriLimiti();
        w1 = 0.2;
        w2 = 0.3;
        w3 = 0.4;
        return;
    }
    // A class other than 0, 1 or 2 keeps its earlier stress limits but still gets the DM crack
    // widths.
    if (classeAmbiente == 0 || classeAmbiente == 1) {
        raraCls = 0.6;
        raraAcciaio = 0.7;
        qpCls = 0.45;
        altriLimiti();
    } else if (classeAmbiente == 2) {
        raraCls = 0.5;
        raraAcciaio = 0.7;
        qpCls = 0.4;
        altriLimiti();
    }
    w1 = 0.1;
    w2 = 0.2;
    w3 = 0.4;
}

void OPZIONI_SLE::Write(BinaryWriter& w) const { campi::ScriviCampi(w, CampiDi(*this)); }

void OPZIONI_SLE::Read(BinaryReader& r) {
    r.Require(FileSize);
    campi::LeggiCampi(r, CampiDi(*this));
}

// ------------------------------------------------------- cPressioneLimitePalo

namespace {
// The integer nearest to x * 100, halves upwards, 0 within half a unit of 0:
// the two-decimal value under which two limit pressures count as equal.
// Values beyond the int32 range compare by their saturated value.
int64_t Centesimi(double x) {
    const double v = x * 100.0;
    // NaN maps to the int64 minimum, which no number reaches because of the clamp, so NaN equals
    // only NaN.
    if (std::isnan(v)) return std::numeric_limits<int64_t>::min();
    if (std::fabs(v) < 0.5) return 0;
    // Halves go upward: 0.125 gives 12.5, so 13; -0.125 gives -12.5, so -12.
    const double r = std::floor(v + 0.5);
    constexpr double lim = 2147483647.0;
    // Infinities and huge values clamp to ±2147483647, so 1e10 and 1e12 compare equal.
    if (r >= lim) return static_cast<int64_t>(lim);
    if (r <= -lim) return -static_cast<int64_t>(lim);
    return static_cast<int64_t>(r);
}
} // namespace

void cPressioneLimitePalo::Init() {
    metodo = 3;
    pl = a = b = n = 1.0;
    mp = 3.0;
    mcu = 1.0;
}

int cPressioneLimitePalo::Compare(const cPressioneLimitePalo& x, const cPressioneLimitePalo& y) {
    // The method must match exactly, then all six values to the hundredth: pl 1.004 and 1.001 both
    // give 100 and count as equal.
    if (x.metodo != y.metodo) return 0;
    const double vx[] = {x.pl, x.a, x.b, x.n, x.mp, x.mcu};
    const double vy[] = {y.pl, y.a, y.b, y.n, y.mp, y.mcu};
    for (int i = 0; i < 6; ++i)
        if (Centesimi(vx[i]) != Centesimi(vy[i])) return 0;
    return 1;
}

void cPressioneLimitePalo::Write(BinaryWriter& w) const {
    w.WriteInt32(metodo);
    // The pad bytes are carried between metodo and the doubles just as Read took them.
    w.WriteBytes(pad.data(), pad.size());
    for (double v : {pl, a, b, n, mp, mcu}) w.WriteDouble(v);
}

void cPressioneLimitePalo::Read(BinaryReader& r) {
    r.Require(FileSize);
    metodo = r.ReadInt32();
    r.ReadBytes(pad.data(), pad.size());
    for (double* p : {&pl, &a, &b, &n, &mp, &mcu}) *p = r.ReadDouble();
}

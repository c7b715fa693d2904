/*
 * Builds, completes and serializes the pile materials. InitMateriali fills the two materials of a
 * new project through ValoriNuovoProgetto. CompletaFattoriSezione runs at construction, after
 * those defaults and after every Read, so each path replaces a section factor that is not a
 * positive finite number. Write and Read walk the same order, three int32 then 22 doubles (12 +
 * 176 = 188 bytes), so the two lists must change together. ModuloElasticoCls recomputes E, and
 * under the newer codes also E(fcm), from the strengths.
 */
#include "model/Materials.h"

#include <algorithm>
#include <cmath>

#include "model/GeneralRecord.h"
#include "model/SectionCheckOptions.h"
#include "model/SteelTypes.h"

namespace {
void Completa(double& v, double d) {
    // The negated test also catches NaN, since every comparison with NaN is false. For example 0,
    // -1, NaN and infinity all become d, while 1.2 is kept.
    if (!(v > 0) || !std::isfinite(v)) v = d;
}

// The fields InitMateriali sets; the rest keep their values.
void ValoriNuovoProgetto(MATERIALE& m, int32_t tipo, int32_t acciaio, double ammissibile, double snervamento) {
    m.tipo = tipo;
    m.diagrammaRottura = 0;
    m.tipoAcciaio = acciaio;
    m.pesoSpecifico = 2500;
    m.rck = 250;
    m.parametroSezione1 = 85;
    m.riservato1 = 5.33;
    m.riservato2 = 15;
    m.tensioneAmmissibile = ammissibile;
    m.tensioneSnervamento = snervamento;
    m.parametroSezione2 = 3.0;
    m.coeffOmogeneizzazione = 15;
    m.moduloElastico = 284000;
    m.riservato3 = 0.2;
    m.aggiuntivi = {0, 0, 0};
    // Factors that are already positive stay as they were; only those that are zero or invalid
    // take the new-project values.
    m.CompletaFattoriSezione();
}
} // namespace

// Every member starts at 0 from its initializer, so all four factors take the new-project values
// here.
MATERIALE::MATERIALE() { CompletaFattoriSezione(); }

void MATERIALE::CompletaFattoriSezione() {
    Completa(gammaC, OPZSLU::GammaCNuovo);
    Completa(gammaS, OPZSLU::GammaSNuovo);
    Completa(rapportoCubCil, OPZSLU::RapportoNuovo);
    Completa(alphaCC, OPZSLU::AlphaCCNuovo);
}

const TIPOMETALLO& MATERIALE::Acciaio(const TabelleAcciai& acciai, int tabella) const {
    // The grade passed as the fallback depends on the material kind: generic gets FeB44K, anything
    // else B450C.
    return acciai.Acciaio(tabella, tipoAcciaio, tipo == MATERIALE_GENERICO ? AcciaioFeB44K : AcciaioB450C);
}

void MATERIALE::Write(BinaryWriter& w) const {
    w.WriteInt32(tipo);
    w.WriteInt32(diagrammaRottura);
    w.WriteInt32(tipoAcciaio);
    // Same order as the pointer list in Read; the two lists must stay in step.
    for (double v : {pesoSpecifico, rck, parametroSezione1, riservato1, riservato2, tensioneAmmissibile,
                     tensioneSnervamento, parametroSezione2, coeffOmogeneizzazione, moduloElastico, riservato3,
                     aggiuntivi[0], aggiuntivi[1], aggiuntivi[2], fcm, tensioneMediaAcciaio, moduloElasticoFcm,
                     gammaC, gammaS, rapportoCubCil, alphaCC, coeffFormaVecchia})
        w.WriteDouble(v);
}

void MATERIALE::Read(BinaryReader& r) {
    // Asks for the whole record size before any field is assigned.
    r.Require(FileSize);
    tipo = r.ReadInt32();
    diagrammaRottura = r.ReadInt32();
    tipoAcciaio = r.ReadInt32();
    for (double* p : {&pesoSpecifico, &rck, &parametroSezione1, &riservato1, &riservato2, &tensioneAmmissibile,
                      &tensioneSnervamento, &parametroSezione2, &coeffOmogeneizzazione, &moduloElastico,
                      &riservato3, &aggiuntivi[0], &aggiuntivi[1], &aggiuntivi[2], &fcm, &tensioneMediaAcciaio,
                      &moduloElasticoFcm, &gammaC, &gammaS, &rapportoCubCil, &alphaCC, &coeffFormaVecchia})
        *p = r.ReadDouble();
    // Files that hold zeros in the factor fields come out with the new-project factors.
    CompletaFattoriSezione();
}

void InitMateriali(MATERIALE& primo, MATERIALE& secondo) {
    ValoriNuovoProgetto(primo, MATERIALE_CA, AcciaioB450C, 4588.65, 5608.35);
    ValoriNuovoProgetto(secondo, MATERIALE_GENERICO, AcciaioFeB44K, 2600, 4400);
}

void ModuloElasticoCls(MATERIALE& m, const DATIPROGETTO& progetto, const OPZSLU& slu) {
    const int32_t normativa = progetto.NormativaValida();
    // Codes from NTC08_A1 upward use the power law, and the lower codes use the square root. For
    // example, Rck 250 under a lower code gives 18000 x 15.811, about 284605.
    if (normativa >= NORMATIVA_NTC08_A1) {
        const double c = slu.rapporto1;
        // Clamping the base at 0 keeps pow from getting a negative base with a fractional
        // exponent, which would give NaN.
        m.moduloElastico = 22000.0 * std::pow(std::max(0.0, (c * m.rck * 0.0980665 + 8.0) / 10.0), 0.3) * 10.197;
        // An fcm of 0, as in a new project, gives an E(fcm) of 0.
        m.moduloElasticoFcm = 22000.0 * std::pow(std::max(0.0, m.fcm * 0.0980665 / 10.0), 0.3) * 10.197;
    } else {
        m.moduloElastico = 18000.0 * std::sqrt(std::max(0.0, m.rck));
    }
}

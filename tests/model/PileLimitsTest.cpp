/*
 * Tests MisureAmmesse, which decides whether a pile's sizes can be used. Each row rebuilds the
 * in-range pile from Valido on a fresh cWorkPalo, changes one to three fields, and expects the
 * function's yes or no. The boundary rows take their values from the limiti_palo ranges (Diametro,
 * Lunghezza, Copriferro, PassoMaxStaffe and MaxFerri), so they follow those tables. Rows that
 * switch tipoSezione to tube or generic show which sizes that section still checks and which it
 * passes over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "model/PileLimits.h"
#include "model/RangedFields.h"
#include "model/WorkPalo.h"

namespace {

// A pile whose sizes are all within their ranges: 60 cm, 12 m, 12 bars of
// 16 mm a stretch, stirrups of 8 mm every 20 cm, cover 5 cm; as a tube 273
// by 10 mm, as a generic section 150 cm2, 3000 cm3, 40000 kg m.
void Valido(cWorkPalo& p) {
    p.diametroTesta = p.diametroBase = 60;
    p.lunghezza = 12;
    ARMATURA_PALO& a = p.armatura;
    a.nFerriSup = a.nFerriInf = 12;
    a.diametroFerriSup = a.diametroFerriInf = 16;
    a.diametroStaffeSup = a.diametroStaffeInf = 8;
    a.passoStaffeSup = a.passoStaffeInf = 20;
    a.copriferro = 5;
    // The tube and generic-section sizes are filled even though the default section uses neither,
    // so a row that only switches tipoSezione changes nothing else.
    a.diametroTubo = 273;
    a.spessoreTubo = 10;
    p.area = 150;
    p.moduloResistenza = 3000;
    p.momentoResistente = 40000;
}

}  // namespace

// Each size at the ends of its range is taken, just past them refused; 0
// stands for a value not set only where the checks make it as such (no
// stirrups, no bar diameter in a stretch without bars): a pile without a
// section or a length, and a cover of 0, are refused; the bars of a section
// that places none (tube, generic) are not looked at, its own sizes, its
// diameters and length are.
TEST(PileLimits, SizesOfAPileWithResultsWithinTheTable) {
    // Sets the global TipoProgramma before any pile is checked; it stays set for later tests run
    // in the same process.
    TipoProgramma = 1;
    using namespace limiti_palo;
    // denorm_min is the smallest positive double. It is accepted as a pile diameter, but refused
    // as a bar diameter (floor 2) and as a maximum stirrup spacing, which shows where a positive
    // floor applies.
    const double nan = std::nan(""), inf = INFINITY, denormale = std::numeric_limits<double>::denorm_min();
    struct Caso {
        const char* nome;
        std::function<void(cWorkPalo&)> cambia;
        bool ammesso;
    };
    // std::nextafter(Diametro.massimo, inf) is the next double above the maximum, so the diameter
    // edge is tested to one step: the maximum is taken and the value just past it is refused.
    const Caso casi[] = {
        {"valido", [](cWorkPalo&) {}, true},
        {"diametro massimo", [](cWorkPalo& p) { p.diametroTesta = p.diametroBase = Diametro.massimo; }, true},
        {"diametro oltre", [&](cWorkPalo& p) { p.diametroTesta = std::nextafter(Diametro.massimo, inf); }, false},
        {"base negativa", [](cWorkPalo& p) { p.diametroBase = -1; }, false},
        {"base non numerica", [&](cWorkPalo& p) { p.diametroBase = nan; }, false},
        {"diametri nulli", [](cWorkPalo& p) { p.diametroTesta = p.diametroBase = 0; }, false},
        {"diametro in testa nullo", [](cWorkPalo& p) { p.diametroTesta = 0; }, false},
        {"lunghezza nulla", [](cWorkPalo& p) { p.lunghezza = 0; }, false},
        {"diametro minuscolo", [&](cWorkPalo& p) { p.diametroTesta = p.diametroBase = denormale; }, true},
        {"lunghezza massima", [](cWorkPalo& p) { p.lunghezza = Lunghezza.massimo; }, true},
        {"lunghezza infinita", [&](cWorkPalo& p) { p.lunghezza = inf; }, false},
        {"ferri al limite assoluto", [](cWorkPalo& p) { p.armatura.nFerriSup = MaxFerri; }, true},
        {"ferri oltre il limite assoluto", [](cWorkPalo& p) { p.armatura.nFerriInf = MaxFerri + 1; }, false},
        {"ferri negativi", [](cWorkPalo& p) { p.armatura.nFerriSup = -1; }, false},
        {"ferro minimo delle opzioni", [](cWorkPalo& p) { p.armatura.diametroFerriSup = 2; }, true},
        {"ferro sotto il minimo", [](cWorkPalo& p) { p.armatura.diametroFerriSup = 1.99; }, false},
        {"ferro denormale", [&](cWorkPalo& p) { p.armatura.diametroFerriInf = denormale; }, false},
        {"ferro oltre il massimo", [](cWorkPalo& p) { p.armatura.diametroFerriInf = 100.5; }, false},
        {"ferri senza diametro", [](cWorkPalo& p) { p.armatura.diametroFerriSup = 0; }, false},
        {"tratto senza ferri ne' diametro",
         [](cWorkPalo& p) {
             // Zero bars with a zero diameter are accepted, while bars with a zero diameter are
             // refused (the "ferri senza diametro" row).
             p.armatura.nFerriInf = 0;
             p.armatura.diametroFerriInf = 0;
         },
         true},
        {"staffe non impostate", [](cWorkPalo& p) { p.armatura.diametroStaffeInf = 0; }, true},
        {"staffe negative", [](cWorkPalo& p) { p.armatura.diametroStaffeSup = -8; }, false},
        {"passo non impostato", [](cWorkPalo& p) { p.armatura.passoStaffeInf = 0; }, true},
        {"passo minuscolo", [](cWorkPalo& p) { p.armatura.passoStaffeSup = 1e-300; }, false},
        {"passo oltre", [](cWorkPalo& p) { p.armatura.passoStaffeSup = 101; }, false},
        {"copriferro minimo", [](cWorkPalo& p) { p.armatura.copriferro = Copriferro.minimo; }, true},
        {"copriferro negativo", [](cWorkPalo& p) { p.armatura.copriferro = -1e8; }, false},
        {"copriferro nullo", [](cWorkPalo& p) { p.armatura.copriferro = 0; }, false},
        {"copriferro massimo", [](cWorkPalo& p) { p.armatura.copriferro = Copriferro.massimo; }, true},
        {"copriferro oltre", [](cWorkPalo& p) { p.armatura.copriferro = 20.5; }, false},
        {"cambio di tratto alla base", [](cWorkPalo& p) { p.armatura.profonditaCambio = 12; }, true},
        {"cambio di tratto oltre", [](cWorkPalo& p) { p.armatura.profonditaCambio = 1e9; }, false},
        {"cambio di tratto negativo", [](cWorkPalo& p) { p.armatura.profonditaCambio = -3; }, false},
        {"passo massimo al limite", [](cWorkPalo& p) { p.armatura.passoMaxStaffe = PassoMaxStaffe.massimo; }, true},
        {"passo massimo denormale", [&](cWorkPalo& p) { p.armatura.passoMaxStaffe = denormale; }, false},
        {"tubo, ferri senza senso",
         [&](cWorkPalo& p) {
             // On a tube, the bar diameter and cover are not looked at, so a denormal diameter and
             // a NaN cover still pass.
             p.tipoSezione = SEZIONE_TUBO;
             p.armatura.diametroFerriSup = denormale;
             p.armatura.copriferro = nan;
         },
         true},
        {"sezione generica, diametro enorme",
         [](cWorkPalo& p) {
             // A generic section still has its diameter checked: 1e8 is refused.
             p.tipoSezione = SEZIONE_GENERICA;
             p.diametroTesta = 1e8;
         },
         false},
        {"tubo senza diametro",
         [](cWorkPalo& p) {
             p.tipoSezione = SEZIONE_TUBO;
             // A tube with a zero tube diameter is refused; 0 is not taken here as a value not
             // set.
             p.armatura.diametroTubo = 0;
         },
         false},
        {"tubo troppo spesso",
         [](cWorkPalo& p) {
             p.tipoSezione = SEZIONE_TUBO;
             p.armatura.spessoreTubo = 1501;
         },
         false},
        {"sezione generica, modulo di resistenza enorme",
         [](cWorkPalo& p) {
             p.tipoSezione = SEZIONE_GENERICA;
             // The generic section's own sizes are checked: a section modulus of 1e30, a zero
             // resisting moment and a NaN area are each refused.
             p.moduloResistenza = 1e30;
         },
         false},
        {"sezione generica senza momento resistente",
         [](cWorkPalo& p) {
             p.tipoSezione = SEZIONE_GENERICA;
             p.momentoResistente = 0;
         },
         false},
        {"sezione generica senza area",
         [](cWorkPalo& p) {
             p.tipoSezione = SEZIONE_GENERICA;
             p.area = std::nan("");
         },
         false},
        {"tubo con troppi ferri",
         [](cWorkPalo& p) {
             p.tipoSezione = SEZIONE_TUBO;
             // Unlike the bar diameter and cover in the tube row above, a bar count of 2147483647
             // is still refused on a tube.
             p.armatura.nFerriSup = 2147483647;
         },
         false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A new pile is built for each row, so a change made by one row never carries into the
        // next.
        cWorkPalo p(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        Valido(p);
        c.cambia(p);
        // Each row expects MisureAmmesse to return the accept or refuse flag given in the table.
        EXPECT_EQ(MisureAmmesse(p), c.ammesso);
    }
}

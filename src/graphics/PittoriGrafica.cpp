/*
 * Holds the process-wide tables behind PittoriGrafica.h: a painter and a frame slot per view
 * number, the built-in frames and text extensions in separate arrays, and the named PittoriEsterni
 * slots. Each table is a function-local static, built the first time it is used. Every setter and
 * getter checks the view number against 0..NumVisteGrafica-1. Setters ignore a number out of
 * range, and getters return null for it, as they do for an empty slot. AzzeraRegistrazioniGrafica
 * resets only Registro and PittoriEsterni, so the built-in frames and extensions survive it.
 */
#include "graphics/PittoriGrafica.h"

#include <array>

namespace {
struct Registro {
    std::array<PittoreVista, NumVisteGrafica> pittori;
    std::array<IngombroVista, NumVisteGrafica> ingombri;
};
Registro& Reg() {
    static Registro r;
    return r;
}
// The built-in views' frames, apart: forgetting the registrations keeps them.
std::array<IngombroVista, NumVisteGrafica>& Propri() {
    static std::array<IngombroVista, NumVisteGrafica> p;
    return p;
}
std::array<EstensioneVista, NumVisteGrafica>& Estensioni() {
    static std::array<EstensioneVista, NumVisteGrafica> e;
    return e;
}
bool VistaValida(int v) { return v >= 0 && v < NumVisteGrafica; }
}  // namespace

void RegistraPittoreVista(int vista, PittoreVista pittore) {
    if (VistaValida(vista)) Reg().pittori[static_cast<size_t>(vista)] = std::move(pittore);
}

void RegistraIngombroVista(int vista, IngombroVista ingombro) {
    if (VistaValida(vista)) Reg().ingombri[static_cast<size_t>(vista)] = std::move(ingombro);
}

PittoriEsterni& Pittori() {
    static PittoriEsterni p;
    return p;
}

void AzzeraRegistrazioniGrafica() {
    Reg() = Registro();
    Pittori() = PittoriEsterni();
}

// The pointer refers into the static table. It stays valid, but a later registration or reset
// changes the function it reaches.
const PittoreVista* PittoreRegistrato(int vista) {
    if (!VistaValida(vista) || !Reg().pittori[static_cast<size_t>(vista)]) return nullptr;
    return &Reg().pittori[static_cast<size_t>(vista)];
}

const IngombroVista* IngombroRegistrato(int vista) {
    if (!VistaValida(vista) || !Reg().ingombri[static_cast<size_t>(vista)]) return nullptr;
    return &Reg().ingombri[static_cast<size_t>(vista)];
}

void RegistraIngombroProprio(int vista, IngombroVista ingombro) {
    if (VistaValida(vista)) Propri()[static_cast<size_t>(vista)] = std::move(ingombro);
}

const IngombroVista* IngombroProprio(int vista) {
    if (!VistaValida(vista) || !Propri()[static_cast<size_t>(vista)]) return nullptr;
    return &Propri()[static_cast<size_t>(vista)];
}

void RegistraEstensionePropria(int vista, EstensioneVista estendi) {
    if (VistaValida(vista)) Estensioni()[static_cast<size_t>(vista)] = std::move(estendi);
}

const EstensioneVista* EstensionePropria(int vista) {
    if (!VistaValida(vista) || !Estensioni()[static_cast<size_t>(vista)]) return nullptr;
    return &Estensioni()[static_cast<size_t>(vista)];
}

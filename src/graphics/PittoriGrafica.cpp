#include "graphics/PittoriGrafica.h"

#include <array>

#include "graphics/Captions.h"
#include "graphics/Impaginatore.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PlanPainters.h"
#include "model/Project.h"

namespace {
struct Registro {
    std::array<PittoreVista, NumVisteGrafica> pittori;
    std::array<IngombroVista, NumVisteGrafica> ingombri;
};
Registro& Reg() {
    static Registro r;
    return r;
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

const PittoreVista* PittoreRegistrato(int vista) {
    if (!VistaValida(vista) || !Reg().pittori[static_cast<size_t>(vista)]) return nullptr;
    return &Reg().pittori[static_cast<size_t>(vista)];
}

const IngombroVista* IngombroRegistrato(int vista) {
    if (!VistaValida(vista) || !Reg().ingombri[static_cast<size_t>(vista)]) return nullptr;
    return &Reg().ingombri[static_cast<size_t>(vista)];
}

namespace {
void DrawStratigrafia(ModelloGrafica& m, QZ_Dxf* dev) {
    StatoVistaGrafica& s = StatoVista();
    const int sotto = s.SottoVistaStratigrafia;
    if (sotto <= 0) return;
    if (sotto == 1) {
        DrawPianta(m, dev, 0);
        DrawSondaggiPianta(m, dev);
    } else if (sotto == 2) {
        DrawColonneStrati(m, dev);
    } else if (s.FaseSezione == 0) {
        DrawPianta(m, dev, 1);
        DrawCentriPianta(m, dev);
    } else if (s.FaseSezione == 1) {
        if (m.Modo() == MODO_PALO) {
            s.PuntoSezione = m.P.palo.posizione;
            s.PuntoSezione3D.x = s.PuntoSezione.x;
            s.PuntoSezione3D.y = s.PuntoSezione.y;
        }
        if (Pittori().sezione) Pittori().sezione(m, dev, s.DirezioneSezione, s.PuntoSezione);
    }
    if (s.AssiVisibili == 1) DrawAssi(m, dev);
}
}  // namespace

void DrawVista(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    const int v = m.Vista();
    if (const PittoreVista* p = PittoreRegistrato(v)) {
        (*p)(m, dev);
    } else if (v == 0) {
        DrawPianta(m, dev, 0);
        if (StatoVista().AssiVisibili == 1) DrawAssi(m, dev);
        DrawCentriPianta(m, dev);
    } else if (v == 1) {
        DrawStratigrafia(m, dev);
    }
    if (m.Modo() == MODO_PALO && m.HaRisultati() && Pittori().pali) Pittori().pali(m, dev);
    if (m.P.opzGrafica.impostazioneDidascalie) {
        const double scala = Impaginatore().Scala;
        DrawCaptions(dev, m.P.didascalie, v, 1, &scala, -1, -1, -2);
    }
}

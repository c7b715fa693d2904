#include "graphics/PittoriGrafica.h"

#include <array>

#include "graphics/Abachi.h"
#include "graphics/Captions.h"
#include "graphics/FailureMechanism.h"
#include "graphics/Impaginatore.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PlanPainters.h"
#include "graphics/PressureSections.h"
#include "graphics/SectionPainters.h"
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
        else DrawSezione(m, dev, s.DirezioneSezione, s.PuntoSezione);
    }
    if (s.AssiVisibili == 1) DrawAssi(m, dev);
}

void Chiama(const PittoreVista& f, ModelloGrafica& m, QZ_Dxf* dev) {
    if (f) f(m, dev);
}

// Plan of views 9-16 while the section point is picked.
void PiantaTensioni(ModelloGrafica& m, QZ_Dxf* dev) {
    if (Pittori().piantaTensioni) Pittori().piantaTensioni(m, dev, 1);
    DrawCentriPianta(m, dev);
}

// Step 1 of the dispatcher: the view itself, by view number and phase.
void DrawVistaPropria(ModelloGrafica& m, QZ_Dxf* dev) {
    const int v = m.Vista();
    const StatoVistaGrafica& s = StatoVista();
    const PittoriEsterni& e = Pittori();
    if (v == 0) {
        DrawPianta(m, dev, 0);
        if (s.AssiVisibili == 1) DrawAssi(m, dev);
        DrawCentriPianta(m, dev);
        return;
    }
    if (v == 1) {
        DrawStratigrafia(m, dev);
        return;
    }
    if (v >= 2 && v <= 7) {
        if (e.abachi) e.abachi(m, dev);
        else DisegnaAbaco(m, dev);
        return;
    }
    if (v < 8 || v > 17) return;
    if (s.FaseSezione == 0) {
        if (v == 8) {
            DrawPianta(m, dev, 1);
            DrawCentriPianta(m, dev);
        } else if (v <= 16) {
            PiantaTensioni(m, dev);
        } else {
            DrawPianta(m, dev, 0);
            DrawCentriPianta(m, dev);
            Chiama(e.cedimentiPianta, m, dev);
        }
        return;
    }
    if (s.FaseSezione != 1) return;
    switch (v) {
    case 8: {
        // The section across the picked footing, then its mechanism; a
        // footing that is not there draws nothing.
        const int sel = m.P.fondazioneSelezionata;
        if (m.Modo() != MODO_SUPERFICIALI || sel < 0 || sel >= static_cast<int>(m.P.fondazioni.size())) return;
        DrawSezione(m, dev, DirezioneSezioneVista(m), s.PuntoSezione);
        DrawCuneoRottura(m, dev);
        break;
    }
    case 9:
    case 10:
        DrawSezione(m, dev, s.DirezioneSezione, cPointR(s.PuntoSezione3D.x, s.PuntoSezione3D.y));
        DrawSolidoPressioneSezione(m, dev);
        break;
    case 11:
    case 12:
    case 13:
    case 14:
        Chiama(e.sezioneTensioni, m, dev);
        Chiama(e.diagrammaTensioni, m, dev);
        Chiama(e.valoriTensioni, m, dev);
        break;
    case 15:
    case 16:
        Chiama(e.sezioneTensioni, m, dev);
        Chiama(e.bulbo, m, dev);
        break;
    default: Chiama(e.sezioneCedimenti, m, dev); break;
    }
}
}  // namespace

void DrawVista(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    const int v = m.Vista();
    if (const PittoreVista* p = PittoreRegistrato(v)) (*p)(m, dev);
    else DrawVistaPropria(m, dev);
    if (m.Modo() == MODO_PALO && m.HaRisultati() && Pittori().pali) Pittori().pali(m, dev);
    if (m.P.opzGrafica.impostazioneDidascalie) {
        const double scala = Impaginatore().Scala;
        DrawCaptions(dev, m.P.didascalie, v, 1, &scala, -1, -1, -2);
    }
}

#include "graphics/VisteGrafica.h"

#include "graphics/Abachi.h"
#include "graphics/Captions.h"
#include "graphics/DrawUtility.h"
#include "graphics/FailureMechanism.h"
#include "graphics/Impaginatore.h"
#include "graphics/IngombroDisegno.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/PlanPainters.h"
#include "graphics/PressureSections.h"
#include "graphics/SectionPainters.h"
#include "graphics/ViewExtents.h"
#include "model/Project.h"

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

// The section of views 8-10 once the point is picked: the ground across the
// picked footing with its failure mechanism (8), or under the section line
// with the contact pressures (9, 10).
void DrawSezionePressioni(ModelloGrafica& m, QZ_Dxf* dev) {
    const StatoVistaGrafica& s = StatoVista();
    if (m.Vista() == 8) {
        // A footing that is not there draws nothing; the embankment is the
        // one foundation of its mode.
        const int sel = m.P.fondazioneSelezionata;
        if (m.Modo() == MODO_PALO || sel < 0 || sel >= m.NumFondazioni()) return;
        DrawSezione(m, dev, DirezioneSezioneVista(m), s.PuntoSezione);
        DrawCuneoRottura(m, dev);
        return;
    }
    DrawSezione(m, dev, s.DirezioneSezione, cPointR(s.PuntoSezione3D.x, s.PuntoSezione3D.y));
    DrawSolidoPressioneSezione(m, dev);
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
    case 8:
    case 9:
    case 10: DrawSezionePressioni(m, dev); break;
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
    m.EtichettePianta.clear();
    const int v = m.Vista();
    if (const PittoreVista* p = PittoreRegistrato(v)) (*p)(m, dev);
    else DrawVistaPropria(m, dev);
    if (m.Modo() == MODO_PALO && m.HaRisultati() && Pittori().pali) Pittori().pali(m, dev);
    if (m.P.opzGrafica.impostazioneDidascalie) {
        const double scala = Impaginatore().Scala;
        DrawCaptions(dev, m.P.didascalie, v, 1, &scala, -1, -1, -2);
    }
}

// ---- the frames of the built-in views ----

namespace {
// View 1 by its sub-view: the survey points, the columns, the plan or (the
// point picked) the section, whose frame a library may register; a pile
// project's plan of the pile in sub-view 0.
cPoligono IngombroStratigrafia(ModelloGrafica& m) {
    const StatoVistaGrafica& s = StatoVista();
    const bool scelto = s.FaseSezione == 1;
    cPoligono frame;
    switch (s.SottoVistaStratigrafia) {
    case 1: frame = IngombroSondaggi(m); break;
    case 2: frame = IngombroColonne(m); break;
    case 3:
    case 4:
        if (scelto && IngombroRegistrato(1)) frame = (*IngombroRegistrato(1))(m);
        else if (scelto) frame = IngombroSezione(m);
        else frame = IngombroPianta(m, -1);
        break;
    default:
        // A pile project's plan of the pile (sub-view 0).
        if (m.Modo() == MODO_PALO) frame = IngombroPianta(m, -1);
        break;
    }
    return frame;
}

// View 8: the plan until the footing is picked, then its section.
cPoligono IngombroCuneo(ModelloGrafica& m) {
    return StatoVista().FaseSezione == 1 ? IngombroSezione(m) : IngombroPianta(m, -1);
}

// Views 9-16: the calculation area until the point is picked, then the
// section of the pressures (9, 10), of the stresses (11-14) or of the bulb.
cPoligono IngombroTensioni(ModelloGrafica& m) {
    const int v = m.Vista();
    if (StatoVista().FaseSezione != 1) {
        AggiornaContornoCalcolo(m);
        return m.ContornoCalcolo;
    }
    if (v <= 10) return IngombroSezione(m);
    if (v <= 14) return IngombroSezioneTensioni(m);
    return IngombroSezioneBulbo(m);
}

// View 17: the plan; the footing picked, that footing (without the frame of
// the settlement section a library registers).
cPoligono IngombroCedimenti(ModelloGrafica& m) {
    if (StatoVista().FaseSezione != 1) return IngombroPianta(m, -1);
    const int sel = m.P.fondazioneSelezionata;
    if (sel >= 0 && sel < m.NumFondazioni()) return IngombroPianta(m, sel);
    return cPoligono();
}
}  // namespace

void EstendiPerLegendeTerreni(ModelloGrafica& m, cPointR& lo, cPointR& hi) {
    if (m.Vista() != 1) return;
    const StatoVistaGrafica& s = StatoVista();
    // The legends are written in the first font of the view's entry, as
    // SelectFontsVista will choose it; a table not yet filled has none.
    const int indice = std::clamp(s.SottoVistaStratigrafia, 0, FONTVISTE::NumVoci - 1);
    const FONTVISTE::Voce* e = m.P.fontViste.Get(1, indice);
    if (!e || e->font1.lfHeight == 0) return;
    const QzFont font = CreateFontLog(e->font1, e->colore1);
    cPointR a, b;
    bool legende = false;
    if (s.SottoVistaStratigrafia == 2) {
        legende = RiquadroLegendeColonne(m, font, a, b);
    } else if (s.SottoVistaStratigrafia >= 3) {
        const bool palo = m.Modo() == MODO_PALO;
        if (palo ? (s.SezionePaloAttiva == 1 || s.FaseSezione == 1) : s.FaseSezione == 1)
            legende = RiquadroLegendeSezione(m, s.DirezioneSezione, palo ? m.P.palo.posizione : s.PuntoSezione, font,
                                             a, b);
    }
    if (!legende) return;
    // One logical unit more on each side: the limits truncate.
    lo = lo.Min((a - cPointR(1, 1)) * (1.0 / ScalaGrafica));
    hi = hi.Max((b + cPointR(1, 1)) * (1.0 / ScalaGrafica));
}

void EstendiPerSezionePressioni(ModelloGrafica& m, cPointR& lo, cPointR& hi) {
    const int v = m.Vista();
    if (v < 8 || v > 10 || StatoVista().FaseSezione != 1) return;
    // Measured in the fonts the view will be painted in.
    m.SelectFontsVista();
    const PittoreVista* registrato = PittoreRegistrato(v);
    EstendiConDisegno(
        [&m, registrato](QZ_Dxf* dev) {
            if (registrato) (*registrato)(m, dev);
            else DrawSezionePressioni(m, dev);
        },
        ScalaGrafica, lo, hi);
}

void EstendiPerDiagrammaTensioni(ModelloGrafica& m, cPointR& lo, cPointR& hi) {
    const int v = m.Vista();
    if (v < 11 || v > 14 || StatoVista().FaseSezione != 1) return;
    const PittoriEsterni& e = Pittori();
    // Profiles of the other section (before they are computed for this one)
    // would be laid out wrong: the ruler alone then.
    const bool diagramma = e.diagrammaTensioni && m.VistaProfili == v;
    if (!diagramma && !e.valoriTensioni) return;
    // The diagram's size follows the stresses of the profile, its grid
    // values are measured in the view's fonts; the ruler's values keep clear
    // of those this pass writes.
    m.SelectFontsVista();
    m.EtichettePianta.clear();
    EstendiConDisegno(
        [&m, &e, diagramma](QZ_Dxf* dev) {
            if (diagramma) e.diagrammaTensioni(m, dev);
            if (e.valoriTensioni) e.valoriTensioni(m, dev);
        },
        ScalaGrafica, lo, hi);
}

void RegistraVisteGrafica() {
    RegistraIngombroProprio(0, [](ModelloGrafica& m) { return IngombroPianta(m, -1); });
    RegistraIngombroProprio(1, IngombroStratigrafia);
    RegistraEstensionePropria(1, EstendiPerLegendeTerreni);
    for (int v = 2; v <= 7; ++v) RegistraIngombroProprio(v, IngombroAbaco);
    RegistraIngombroProprio(8, IngombroCuneo);
    for (int v = 9; v <= 16; ++v) RegistraIngombroProprio(v, IngombroTensioni);
    for (int v = 8; v <= 10; ++v) RegistraEstensionePropria(v, EstendiPerSezionePressioni);
    for (int v = 11; v <= 14; ++v) RegistraEstensionePropria(v, EstendiPerDiagrammaTensioni);
    RegistraIngombroProprio(17, IngombroCedimenti);
}

/*
 * Holds the graphics window's view logic apart from its widgets: the process-wide view state, the
 * world limits of the current view, the zoom record, the per-view fonts and the button enabling. A
 * view command sets Zoom.Vista and the section state, then ComputeViewExtents turns the view's
 * frame (metres) into DrawingLimits (logical units, 100 a metre plus the world margin) and ZoomAll
 * fits the zoom record to them. SelectFontsVista then picks the view's fonts from the project's
 * table, which ResetFontTable first fills from those same limits, so the limits must be set before
 * the fonts. SetMapping finally maps a canvas from the zoom record, and the zoom and pan steps
 * change only that record.
 */
#include "graphics/ModelloGrafica.h"

#include <algorithm>
#include <cmath>

#include "core/DxfHeader.h"
#include "core/Units.h"
#include "core/Utility.h"
#include "graphics/DrawUtility.h"
#include "graphics/PittoriGrafica.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "platform/Canvas.h"

// A function-local static, built on the first call and shared by every model and painter in the
// process, so it outlives any one window.
StatoVistaGrafica& StatoVista() {
    static StatoVistaGrafica stato;
    return stato;
}

// Hands out the shared WorldLimits array itself, so every write through this reference is seen by
// all its other readers.
std::array<int32_t, 4>& DrawingLimits() { return WorldLimits; }

void ResetStatoGrafica() {
    StatoVista().Reset();
    WorldLimits = {0, 0, 0, 0};
}

// The larger side of the limits, integer-divided by 100 before rounding, made even and capped at
// 32. Example: limits 0..2599 by 0..1000 give d 2599 and d/100 25, and the odd 25 becomes 26. A
// side under 100 gives size 0.
int DimensioneFontDaLimiti(const std::array<int32_t, 4>& l) {
    const int d = std::max(l[1] - l[0], l[3] - l[2]);
    int s = RoundToInt(static_cast<double>(d / 100), 1.0);
    if (s % 2 != 0) ++s;
    return std::min(s, 32);
}

ModelloGrafica::ModelloGrafica(Progetto& progetto) : P(progetto) {}

int ModelloGrafica::Modo() const { return P.datiProgetto.modoFondazione; }
bool ModelloGrafica::HaRisultati() const { return P.datiProgetto.analisiEseguita != 0; }
// The smaller of the declared count and the stored list, never negative, so a combination index
// below it always has an entry.
int ModelloGrafica::NumCombinazioni() const {
    return std::max(0, std::min<int>(P.datiProgetto.nCombinazioniCalcolo, static_cast<int>(P.combinazioniCalcolo.size())));
}
// Surface foundations count the project's list, an embankment is one, and every other mode counts
// the piles.
int ModelloGrafica::NumFondazioni() const {
    switch (Modo()) {
    case MODO_SUPERFICIALI: return static_cast<int>(P.fondazioni.size());
    case MODO_RILEVATO: return 1;
    default: return P.datiProgetto.nPali;
    }
}

// Clears the zoom and drag state, then sets the mode's start view before the extents and the
// extents before the fonts, because ResetFontTable sizes its fonts from DrawingLimits.
void ModelloGrafica::Costruisci() {
    StatoVistaGrafica& s = StatoVista();
    Zoom = DEFGRAFICA();
    ContornoVista.Clear();
    ContornoSelezione.Clear();
    LegendaTrascinata = -1;
    DidascaliaSelezionata = -1;
    TrascinaDidascalia = 0;
    ElementoFoglio = -1;
    TagliaArmatura = 0;
    TrascinamentoAux = -1;
    TrascinamentoAuxAttivo = 0;
    FattoriAbachi[0] = FattoriAbachi[1] = 1.0;
    Combinazione = 0;
    Inviluppo = 0;
    s.DirezioneSezione = 1;
    s.PuntoSezione = cPointR(0, 0);
    s.SezionePaloAttiva = 0;
    if (Modo() == MODO_PALO) VistaSezionePalo();
    else if (Modo() == MODO_RILEVATO) ImpostaVistaRilevato();
    ComputeViewExtents();
    ResetFontTable();
    // The soil legends of the stratigraphy are measured in the fonts the
    // table has only now.
    if (Vista() == 1) ComputeViewExtents();
    // Indexed by view number: 25 keys, as NumChiaviViste states.
    ChiaviViste = {"PIANTA",     "STRATIGRAFIA", "ABACHI1",     "ABACHI2",      "ABACHI3",       "ABACHI4",
                   "ABACHI5",    "ABACHI6",      "CUNEOROTT",   "SOLIDOPRESX",  "SOLIDOPRESY",   "TENSVERTX",
                   "TENSVERTY",  "TENSORIZX",    "TENSORIZY",   "BULBOX",       "BULBOY",        "CEDIMENTO",
                   "--",         "SCARICHIPALI", "SOLLLIMPALI", "SOLLESEPALI",  "CARCEDIPALI",   "ARMATURA_PALI",
                   "Disattiva"};
}

// Drops the polygons, the section list, the keys and the bulb grid; the shared view state and the
// limits stay for the next opening.
void ModelloGrafica::Chiudi() {
    ContornoSelezione.Clear();
    ContornoVista.Clear();
    ElencoFondazioniTagliate.clear();
    PoligonoTensioni.Clear();
    PoligonoTensioni0.Clear();
    ChiaviViste.clear();
    Bulbo.reset();
}

// Shown 1-based: combination 0 of 5 reads "Comb. n° 1 / 5".
std::string ModelloGrafica::TestoCombinazione() const {
    if (!HaRisultati()) return std::string();
    return "Comb. n\u00B0 " + std::to_string(Combinazione + 1) + " / " + std::to_string(NumCombinazioni());
}

// Built only from the view number, the presence of results, the analysis options and the pile
// count. Example: view 12 with results sets sbTensSezX and btOpz2, and sbTensTabella only once the
// section point is picked.
AbilitazioniGrafica ModelloGrafica::Abilitazioni() const {
    AbilitazioniGrafica a;
    const int v = Vista();
    const bool ris = HaRisultati();
    const bool portanza = P.opzPortanza.calcoloPortanza != 0;
    const bool cedimenti = P.opzCedimenti.calcoloCedimenti != 0;
    const bool pali = Modo() == MODO_PALO && P.datiProgetto.nPali > 0;
    const bool abachiGiu = v >= 2 && v <= 7;
    const bool cedimentiGiu = v == 17;
    const int nComb = NumCombinazioni();
    a.sbTensSezX = v >= 9 && v <= 16;
    a.sbTensTabella = v >= 11 && v <= 14 && StatoVista().FaseSezione == 1;
    a.sbSolidoPress = a.sbTensVert = a.sbTensOriz = a.sbBulbo = ris;
    a.sbCuneoRottura = ris && portanza;
    a.sbAbachi = ris && P.opzAbachi.calcola != 0 && (portanza || cedimenti);
    a.sbScorriAbachi = abachiGiu && ris;
    a.sbCedimenti = cedimenti && ris;
    a.sbScorriCedim = ris && cedimentiGiu && NumFondazioni() > 1;
    a.sottoVisteVisibili = v == 1;
    a.combinazioni = ris && nComb > 1 && v != 20;
    a.btOpz2 = v >= 11 && v <= 16;
    a.paliRisultati = ris;
    a.btpalicarced = ris && (v == 20 || v == 21);
    a.foglioPalo = pali && ris && v == 24;
    a.sbtab = pali && ris && v >= 20 && v <= 24;
    a.sottoVistePaloVisibili = v == 1 && StatoVista().SezionePaloAttiva == 0;
    a.btInviluppo = pali && ris && nComb > 1 && (v == 21 || v == 24);
    return a;
}

// Empty for an index out of range and for every index in pile mode.
std::string ModelloGrafica::NomeFondazione(int i) const {
    if (i < 0 || i >= NumFondazioni() || Modo() == MODO_PALO) return std::string();
    return GeometriaFondazione(P, i).nome.Str();
}

// Views without a case here (3 to 7, 18 on) return `attuale` unchanged; views 9 to 17 name the
// plan until a section point is picked.
std::string ModelloGrafica::Titolo(const std::string& attuale) const {
    const StatoVistaGrafica& s = StatoVista();
    const std::string u = UnitName(LUNG1);
    auto val = [&](double v) { return FormatValue(v, LUNG1, 2) + " " + u; };
    const cPoint3D& t = s.PuntoSezione3D;
    const bool scelto = s.FaseSezione == 1;
    const int v = Vista();
    switch (v) {
    case 0: return "Geometria - vista pianta";
    case 1:
        if (scelto)
            return std::string(s.DirezioneSezione == 1 ? "Stratigrafia - sezione X-X [x = "
                                                        : "Stratigrafia - sezione Y-Y [x = ") +
                   val(s.PuntoSezione.x) + "; y = " + val(s.PuntoSezione.y) + "]";
        switch (s.SottoVistaStratigrafia) {
        case 1: return "Stratigrafia - punti di sondaggio";
        case 2: return "Stratigrafia - colonne stratigrafiche";
        case 3:
        case 4: return "Stratigrafia - vista pianta";
        default: return "Stratigrafia";
        }
    case 2: return "Abachi";
    case 8: return "Cuneo di rottura fondazione [" + NomeFondazione(P.fondazioneSelezionata) + " ]";
    case 9:
    case 10:
        if (!scelto) return "Solido delle pressioni - vista pianta";
        return v == 9 ? "Solido delle pressioni - sezione X-X [y = " + val(t.y) + "]"
                      : "Solido delle pressioni - sezione Y-Y [x = " + val(t.x) + "]";
    case 11:
    case 12:
    case 13:
    case 14: {
        if (!scelto) return "Andamento delle tensioni - vista pianta";
        const std::string a = "Andamento delle tensioni - sezione ";
        switch (v) {
        case 11: return a + "X-X [x = " + val(t.x) + "; y = " + val(t.y) + "]";
        case 12: return a + "Y-Y [x = " + val(t.x) + "; y = " + val(t.y) + "]";
        // The depth is printed with its sign flipped.
        case 13: return a + "X-X [y = " + val(t.y) + "; z = " + val(-t.z) + "]";
        default: return a + "Y-Y [x = " + val(t.x) + "; z = " + val(-t.z) + "]";
        }
    }
    case 15:
    case 16:
        if (!scelto) return "Vista bulbo Tensioni - vista pianta";
        return v == 15 ? "Andamento delle tensioni - sezione X-X [y = " + val(t.y) + "]"
                       : "Andamento delle tensioni - sezione Y-Y [x = " + val(t.x) + "]";
    case 17:
        if (!scelto) return "Cedimenti - vista pianta";
        return "Cedimenti - vista sezione X-X [" + NomeFondazione(P.fondazioneSelezionata) + "]";
    default: return attuale;
    }
}

namespace {
// Drawing limits are held within +-2^29 drawing units, so that the width of
// the drawing and its margins stay within an int however far a damaged
// project's frame reaches (a value that is not a number becomes 0).
constexpr double kLimiteDisegno = 536870912.0;

// A NaN becomes 0 before the clamp, as std::clamp gives no defined result for it.
int32_t LimiteDisegno(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int32_t>(std::clamp(v, -kLimiteDisegno, kLimiteDisegno));
}
}  // namespace

// When the pile mode registers its own extents hook, it alone frames the view. Otherwise ZoomAll
// runs even when no frame was found, refitting the limits already held.
void ModelloGrafica::ComputeViewExtents() {
    if (Modo() == MODO_PALO && Pittori().estensioniPalo) {
        Pittori().estensioniPalo(*this);
        return;
    }
    // A stress view framed anew starts centred on its own frame, not moved
    // by the pan of the view shown before.
    const int v = Vista();
    if (AggiornaLimitiVista() && v >= 11 && v <= 16) Zoom.PanX = Zoom.PanY = 0;
    ZoomAll();
}

// Example: a frame from (-2, -1) to (3, 4) metres with margin (50, 50) gives limits -250, 350,
// -150, 450.
bool ModelloGrafica::AggiornaLimitiVista() {
    // The pile views keep the limits their own extents set.
    if (Modo() == MODO_PALO && Pittori().estensioniPalo) return false;
    StatoVistaGrafica& s = StatoVista();
    cPoligono frame;
    const int v = Vista();
    const bool scelto = s.FaseSezione == 1;
    // The frame a library above registers for the view comes first, but in
    // views 0 and 1 (whose sections ask for it themselves) and in the plan
    // of view 17; else the view's own frame.
    const IngombroVista* f = v <= 1 || (v == 17 && !scelto) ? nullptr : IngombroRegistrato(v);
    if (!f) f = IngombroProprio(v);
    if (f) frame = (*f)(*this);
    if (frame.IsEmpty()) return false;
    cPointR lo, hi;
    frame.BoundingBox(&lo, &hi);
    // The view's extension hook widens the box in metres, before the scale and the margin apply.
    if (const EstensioneVista* e = EstensionePropria(v)) (*e)(*this, lo, hi);
    const double sc = ScalaGrafica;
    const cPointR mm = s.MargineMondo;
    std::array<int32_t, 4>& l = DrawingLimits();
    l[0] = LimiteDisegno(lo.x * sc - mm.x);
    l[1] = LimiteDisegno(hi.x * sc + mm.x);
    l[2] = LimiteDisegno(lo.y * sc - mm.y);
    l[3] = LimiteDisegno(hi.y * sc + mm.y);
    // The outline is kept only when the limits changed, so a view without a frame leaves the last
    // outline.
    ContornoVista = frame;
    return true;
}

// Adds a tenth of each side as margin; the pan is left as it was. Example: limits -250 to 350 give
// dx 600, margin 60 and extent 660.
void ModelloGrafica::ZoomAll() {
    std::array<int32_t, 4>& l = DrawingLimits();
    // Clamped again since other code can write the limits through DrawingLimits.
    for (int32_t& v : l) v = LimiteDisegno(v);
    const int dx = l[1] - l[0], dy = l[3] - l[2];
    Zoom.MargineX = RoundToInt(0.1 * dx);
    Zoom.MargineY = RoundToInt(0.1 * dy);
    Zoom.EstensioneX = dx + Zoom.MargineX;
    Zoom.EstensioneY = dy + Zoom.MargineY;
    Zoom.LimiteMax = TPoint{l[1], l[3]};
    Zoom.LimiteMin = TPoint{l[0], l[2]};
}

// View 1 uses the sub-view, views 8 and 11-16 the direction less one, view 17 the section phase,
// every other view 0; the result is clamped into the table's range.
int ModelloGrafica::CalcolaIndiceFontVista() {
    const StatoVistaGrafica& s = StatoVista();
    const int v = Vista();
    if (v == 1) IndiceFontVista = s.SottoVistaStratigrafia;
    else if (v == 8 || (v >= 11 && v <= 16)) IndiceFontVista = s.DirezioneSezione - 1;
    else if (v == 17) IndiceFontVista = s.FaseSezione;
    else IndiceFontVista = 0;
    IndiceFontVista = std::clamp(IndiceFontVista, 0, FONTVISTE::NumVoci - 1);
    return IndiceFontVista;
}

// A view with no table entry falls back to entry (0, 0); the dimension font comes from font2 and
// the text font from font1.
void ModelloGrafica::SelectFontsVista() {
    CalcolaIndiceFontVista();
    const FONTVISTE::Voce* e = P.fontViste.Get(Vista(), IndiceFontVista);
    if (!e) e = P.fontViste.Get(0, 0);
    FontQuote = CreateFontLog(e->font2, e->colore2);
    FontTesto = CreateFontLog(e->font1, e->colore1);
}

namespace {
// A font without a height was never set: a new project clears the heights
// and keeps the faces, and a view too small for a size leaves them at 0.
bool VoceVuota(const LogFont& lf) { return lf.lfHeight == 0; }
}  // namespace

// Charts (views 2-7) fill only entries without a height, at 8 points; other views also replace
// entries still equal to the font the previous call put in.
void ModelloGrafica::ResetFontTable() {
    // The fonts of the data file stay: only the entries never set take the
    // size from the view limits (the charts 8 points). Those this window
    // filled itself, still as it left them, take the new size.
    QzFont base;
    base.SetSize(DimensioneFontDaLimiti(DrawingLimits()));
    QzFont abachi;
    abachi.SetSize(8);
    LogFont automatico;
    GetLogFont(&automatico, base, 0);
    // True for an entry never set, or one left exactly as the previous call filled it.
    auto daRiempire = [this](const LogFont& lf) {
        return VoceVuota(lf) || (fontAutomatico_ && lf == *fontAutomatico_);
    };
    for (int v = 0; v < FONTVISTE::NumViste; ++v) {
        const bool grafico = v >= 2 && v <= 7;
        LogFont lf = automatico;
        if (grafico) GetLogFont(&lf, abachi, 0);
        for (int k = 0; k < FONTVISTE::NumVoci; ++k) {
            FONTVISTE::Voce* e = P.fontViste.Get(v, k);
            if (grafico ? VoceVuota(e->font1) : daRiempire(e->font1)) e->font1 = lf;
            if (grafico ? VoceVuota(e->font2) : daRiempire(e->font2)) e->font2 = lf;
        }
    }
    // Stored after the loop, so the next call compares against the font just written.
    fontAutomatico_ = std::make_unique<LogFont>(automatico);
    SelectFontsVista();
}

// The negative viewport height puts y upwards; the max(1, …) guards keep every extent above zero
// for a collapsed client area or an unset zoom.
void ModelloGrafica::SetMapping(Canvas& c, int clientW, int clientH, int larghezzaTBRight, int altezzaTBDown) const {
    const int h = std::max(1, clientH - altezzaTBDown);
    const int w = std::max(1, clientW - larghezzaTBRight);
    c.SetMapMode(MM_ISOTROPIC);
    c.SetWindowExt(std::max(1, Zoom.EstensioneX), std::max(1, Zoom.EstensioneY));
    c.SetViewportExt(w, -h);
    c.SetViewportOrg(0, 0);
    // With the origin at 0, the logical centre of the client area is found; moving the viewport
    // origin to the device point of `l` then brings the midpoint of the limits less the pan to
    // that centre.
    const TPoint a = c.DPtoLP(TPoint{0, 0});
    const TPoint b = c.DPtoLP(TPoint{w, h});
    const TPoint centro{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const TPoint medio{(Zoom.LimiteMax.x + Zoom.LimiteMin.x) / 2, (Zoom.LimiteMax.y + Zoom.LimiteMin.y) / 2};
    const TPoint l{centro.x + Zoom.PanX - medio.x, centro.y + Zoom.PanY - medio.y};
    const TPoint d = c.LPtoDP(l);
    c.SetViewportOrg(d.x, d.y);
}

// Converts through the canvas's present mapping, so SetMapping must have run on it for the same
// zoom state.
void ModelloGrafica::InizioZoomFinestra(const Canvas& canvas, int x, int y) {
    Zoom.FinestraAttiva = 1;
    Zoom.InizioFinestra = canvas.DPtoLP(TPoint{x, y});
    Zoom.FineFinestra = Zoom.InizioFinestra;
}

bool ModelloGrafica::FineZoomFinestra() {
    Zoom.FinestraAttiva = 0;
    return ZoomFinestraSu(Zoom.InizioFinestra, Zoom.FineFinestra);
}

// The corners are put in order first. Example: (300, 50) and (100, 200) become (100, 50) and (300,
// 200), extents 200 by 150.
bool ModelloGrafica::ZoomFinestraSu(TPoint a, TPoint b) {
    if (a.x > b.x) std::swap(a.x, b.x);
    if (a.y > b.y) std::swap(a.y, b.y);
    Zoom.InizioFinestra = a;
    Zoom.FineFinestra = b;
    Zoom.FinestraAttiva = 0;
    // A click without a drag (or a drag along one line) frames nothing: a
    // zero extent would leave the mapping without a scale.
    if (b.x == a.x || b.y == a.y) return false;
    Zoom.LimiteMax = b;
    Zoom.LimiteMin = a;
    Zoom.EstensioneX = b.x - a.x;
    Zoom.EstensioneY = b.y - a.y;
    Zoom.PanX = Zoom.PanY = 0;
    return true;
}

// Example: 660 becomes 600; from an extent of 10 the step would give 9 and is refused.
bool ModelloGrafica::ZoomPiu() {
    const int x = static_cast<int>(Zoom.EstensioneX / 1.1);
    const int y = static_cast<int>(Zoom.EstensioneY / 1.1);
    // Repeated steps truncated the extents down to 0; stop short of that.
    if (x < ZoomMinimo || y < ZoomMinimo) return false;
    Zoom.EstensioneX = x;
    Zoom.EstensioneY = y;
    return true;
}

// Example: 30000 would grow to 33000, past 32600, and is refused; both axes change together or not
// at all.
bool ModelloGrafica::ZoomMeno() {
    if (Zoom.EstensioneX * 1.1 > ZoomMassimo || Zoom.EstensioneY * 1.1 > ZoomMassimo) return false;
    Zoom.EstensioneX = static_cast<int>(Zoom.EstensioneX * 1.1);
    Zoom.EstensioneY = static_cast<int>(Zoom.EstensioneY * 1.1);
    return true;
}

// One step from the horizontal extent serves both axes; an extent under 20 gives a step of 0, so
// nothing moves.
void ModelloGrafica::Sposta(int direzione) {
    const int passo = Zoom.EstensioneX / 20;
    switch (direzione) {
    case 0: Zoom.PanX -= passo; break;
    case 1: Zoom.PanX += passo; break;
    case 2: Zoom.PanY += passo; break;
    default: Zoom.PanY -= passo; break;
    }
}

// Every view command ends here, the frame first and then the fonts of the new view.
void ModelloGrafica::Aggiorna() {
    ComputeViewExtents();
    SelectFontsVista();
}

void ModelloGrafica::VistaPianta() {
    Zoom.Vista = 0;
    Aggiorna();
}

void ModelloGrafica::VistaStratigrafia() {
    StatoVista().FaseSezione = 0;
    Zoom.Vista = 1;
    SottoVista(1);
}

// Sub-views 3 and 4 fix the direction and return to picking the section point; 1 and 2 keep both.
void ModelloGrafica::SottoVista(int sottoVista) {
    StatoVistaGrafica& s = StatoVista();
    Zoom.Vista = 1;
    s.SottoVistaStratigrafia = sottoVista;
    if (sottoVista == 3) s.DirezioneSezione = 1;
    if (sottoVista == 4) s.DirezioneSezione = 2;
    if (sottoVista >= 3) s.FaseSezione = 0;
    Aggiorna();
}

// The extents and fonts are set while the phase is still as it was, and only then the section is
// marked picked at (0, 0); ResetAfterDataChange frames the view again afterwards.
void ModelloGrafica::ImpostaVistaRilevato() {
    StatoVistaGrafica& s = StatoVista();
    Zoom.Vista = 1;
    s.SottoVistaStratigrafia = 3;
    ComputeViewExtents();
    SelectFontsVista();
    s.FaseSezione = 1;
    s.DirezioneSezione = 1;
    s.PuntoSezione = cPointR(0, 0);
}

// Puts the stratigraphy section through the pile's own position, already picked.
void ModelloGrafica::VistaSezionePalo() {
    StatoVistaGrafica& s = StatoVista();
    s.SezionePaloAttiva = 1;
    s.DirezioneSezione = 1;
    Zoom.Vista = 1;
    s.SottoVistaStratigrafia = 3;
    s.FaseSezione = 1;
    s.PuntoSezione = P.palo.posizione;
    Aggiorna();
}

// Wraps round: with 3 combinations, 2 goes to 0.
void ModelloGrafica::CombinazioneSuccessiva() {
    const int n = NumCombinazioni();
    if (n < 1) return;
    Combinazione = (Combinazione + 1) % n;
}

// Adding n keeps the remainder non-negative: with 3 combinations, 0 goes to 2.
void ModelloGrafica::CombinazionePrecedente() {
    const int n = NumCombinazioni();
    if (n < 1) return;
    Combinazione = (Combinazione - 1 + n) % n;
}

// With results the view stays and is refitted; without, the mode's start view is set again.
void ModelloGrafica::ResetAfterDataChange() {
    Combinazione = 0;
    Inviluppo = 0;
    if (HaRisultati()) {
        ComputeViewExtents();
        ZoomAll();
    } else {
        switch (Modo()) {
        case MODO_PALO: VistaSezionePalo(); break;
        case MODO_RILEVATO:
            ImpostaVistaRilevato();
            ComputeViewExtents();
            break;
        default: VistaPianta(); break;
        }
    }
    // Fonts still without a size (the view was too small for one when the
    // window opened) take it from the edited drawing.
    ResetFontTable();
}

void ModelloGrafica::VistaCuneo() {
    Zoom.Vista = 8;
    StatoVista().FaseSezione = 0;
    Aggiorna();
}

// A view already in the pair keeps its member and direction; any other view starts on the first
// member, along X.
void ModelloGrafica::VistaCoppia(int prima) {
    StatoVistaGrafica& s = StatoVista();
    if (Vista() != prima && Vista() != prima + 1) {
        Zoom.Vista = prima;
        s.DirezioneSezione = 1;
    }
    s.FaseSezione = 0;
    Aggiorna();
}

void ModelloGrafica::VistaCedimenti() {
    Zoom.Vista = 17;
    StatoVista().FaseSezione = 0;
    Aggiorna();
}

// The direction flips in every view, but only views 9-16 switch to the other member: 11 goes to
// 12, 14 to 13.
bool ModelloGrafica::CambiaSezione() {
    StatoVistaGrafica& s = StatoVista();
    s.DirezioneSezione = s.DirezioneSezione == 1 ? 2 : 1;
    const int v = Vista();
    if (v < 9 || v > 16) return false;
    // The other member of the pair (9/10, 11/12, 13/14, 15/16).
    Zoom.Vista = (v % 2 == 1) ? v + 1 : v - 1;
    const bool scelto = s.FaseSezione == 1;
    // The pressure-solid pair is always reframed; the stress and bulb pairs only once a point is
    // picked.
    if (Vista() <= 10 || scelto) ComputeViewExtents();
    SelectFontsVista();
    return scelto && Vista() >= 11;
}

// A negative selection starts at 0, and the last wraps to the first: with 3 foundations, 2 goes to
// 0.
void ModelloGrafica::ScorriFondazione() {
    const int n = NumFondazioni();
    if (n < 1) return;
    int& sel = P.fondazioneSelezionata;
    sel = ((sel < 0 ? -1 : sel) + 1) % n;
    const cGeometriaSup f = GeometriaFondazione(P, sel);
    StatoVista().PuntoSezione3D.x = f.posizione.x;
    StatoVista().PuntoSezione3D.y = f.posizione.y;
    ComputeViewExtents();
}

// Bearing capacity opens on chart 2; with settlements only, on chart 5.
bool ModelloGrafica::Abachi() {
    const bool portanza = P.opzPortanza.calcoloPortanza != 0;
    const bool cedimenti = P.opzCedimenti.calcoloCedimenti != 0;
    if (!portanza && !cedimenti) return false;
    Zoom.Vista = portanza ? 2 : 5;
    Aggiorna();
    return true;
}

// Steps within the charts of the analyses switched on. Example: bearing capacity alone gives 2 to
// 4, so from 4 it goes back to 2.
void ModelloGrafica::ScorriAbachi() {
    const bool portanza = P.opzPortanza.calcoloPortanza != 0;
    const bool cedimenti = P.opzCedimenti.calcoloCedimenti != 0;
    const int prima = portanza ? 2 : 5;
    const int ultima = cedimenti ? 7 : 4;
    int v = Vista() + 1;
    if (v > ultima || v < prima) v = prima;
    Zoom.Vista = v;
    Aggiorna();
}

namespace {
// A project read from its data file is framed with 50 logical units around
// every view.
void MargineProgettoLetto() { StatoVista().MargineMondo = cPointR(50, 50); }
}  // namespace

// Looks for the hook as a stored function pointer, so calling again on the same project adds it
// only once.
void CollegaMargineAlProgetto() {
    // The project's hooks run when its data are freed, which reading a file
    // does first; a project read into a new instance keeps the hooks.
    auto& hooks = ProgettoCorrente().allaPulizia;
    for (const auto& f : hooks) {
        auto* fn = f.target<void (*)()>();
        if (fn && *fn == &MargineProgettoLetto) return;
    }
    hooks.push_back(&MargineProgettoLetto);
}

/*
 * Lays out and draws one pile's result sheet: the outline with its dimensions, the moment and
 * shear diagram columns, the utilisation bars, the section blocks and a summary table. The layout
 * lives in the global opzDisegnoPalo, which the constructor resets and then fills with default
 * positions. SetBlocchi turns those options into the rectangle of each block and the outline.
 * CalcolaDiagrammi turns node results into rounded logical points scaled by the group envelope.
 * LeggiPalo must run before any layout, because the lengths and point arrays come from it. A
 * combinazione of -1 means every active combination, drawn one over another.
 */
#include "drawings/DisegnoPalo.h"

#include <algorithm>
#include <cmath>

#include "core/DisplayNumber.h"
#include "core/Sinks.h"
#include "core/Units.h"
#include "core/Utility.h"
#include "drawings/DisegnoPaloComune.h"
#include "drawings/FinestreFoglioPalo.h"
#include "graphics/DrawUtility.h"
#include "graphics/QzDxf.h"
#include "model/PileEnvelope.h"
#include "model/PileOptions.h"
#include "model/SectionCheckOptions.h"

// Shared by every DisegnoPalo. Each constructor resets it, so the options of the last sheet built
// are the ones in force.
OPZDISEGNOPALO opzDisegnoPalo;

void ResetOpzDisegnoPalo() { opzDisegnoPalo = OPZDISEGNOPALO{}; }

// The hook the destructor runs: a function-local static that stays empty until something assigns
// it.
std::function<void()>& DisegnoPalo::ChiusuraFinestreFoglio() {
    static std::function<void()> f;
    return f;
}

using namespace foglio_palo;

namespace {

// A value of the group envelope that was never set (its start value 1e20).
double ValoreInviluppo(double v) { return std::isfinite(v) && std::fabs(v) < 1e19 ? std::fabs(v) : 0.0; }

// Elements of the pile: those its node arrays were made with, else those of
// the pile options; at least one, whatever a file says.
int ElementiPalo(const cWorkPalo* p) {
    if (!p) return 1;
    int n = p->Nodi();
    // A pile with no nodes falls back on its options' nElementi. A null pile, or zero from both
    // sources, still gives one element, so each point array has at least two entries.
    if (n <= 0 && p->opzPalo) n = p->opzPalo->nElementi;
    return std::max(1, n);
}

}  // namespace

// ---- construction ---------------------------------------------------------

DisegnoPalo::DisegnoPalo(std::shared_ptr<cWorkPalo> p, int c, int dir, const INVILUPPO_PALI* inv, int sl,
                         double cs, int conVerifiche, int staffe)
    : statiLimite(sl), direzione(dir), csSezione(OPZSLU::SicurezzaRichiesta(cs)), palo(std::move(p)), inviluppo(inv),
      tipoStaffe(staffe) {
    contorno.Clear();
    cmPerM = 100.0;
    yLettura = 0;
    // Reset before the defaults, so no position from an earlier sheet survives; the Impostato
    // checks below then fill only the unset ones.
    ResetOpzDisegnoPalo();
    OPZDISEGNOPALO& o = opzDisegnoPalo;
    const double dTesta = palo ? palo->diametroTesta : 0.0;
    // LeggiPalo comes first because the table and lower-section defaults use lunghezzaCm.
    LeggiPalo();
    // Recorded here so the SetBlocchi call below sees no change in dxDiagrammi and keeps these
    // positions.
    dxDiagrammiUsato = o.dxDiagrammi;
    if (!o.Impostato(o.xPalo)) o.xPalo = 0;
    // Example: scalaSezioni 2 and a head diameter of 60 give xMomento = round(10 × 60) = 600; the
    // shear column comes 1.5·dx after it and the utilisation column 1.8·dx after that.
    if (!o.Impostato(o.xMomento)) o.xMomento = Vicino((2 * o.scalaSezioni + 6) * dTesta);
    if (!o.Impostato(o.xTaglio)) o.xTaglio = o.xMomento + 1.5 * o.dxDiagrammi;
    if (!o.Impostato(o.xImpegno)) o.xImpegno = o.xTaglio + 1.8 * o.dxDiagrammi;
    if (!o.Impostato(o.origineTabella.x)) o.origineTabella = cPointR(3 * dTesta, -0.25 * lunghezzaCm);
    if (!o.Impostato(o.origineSezSup.x)) o.origineSezSup = cPointR(3 * dTesta, 0);
    if (!o.Impostato(o.origineSezInf.x)) o.origineSezInf = cPointR(3 * dTesta, dTesta - lunghezzaCm);
    CalcolaScale();
    SetBlocchi();
    SetCombinazione(c, conVerifiche);
}

DisegnoPalo::~DisegnoPalo() {
    if (ChiusuraFinestreFoglio()) ChiusuraFinestreFoglio()();
}

void DisegnoPalo::SetFonts(const QzFont& fontA, const QzFont& fontB) {
    fontTabella = fontA;
    fontEtichette = fontB;
}

void DisegnoPalo::SetPalo(std::shared_ptr<cWorkPalo> p) {
    palo = std::move(p);
    // A new pile redoes the whole chain: sizes, blocks, checks with no title, then the maxima.
    LeggiPalo();
    SetBlocchi();
    CalcolaVerifiche(std::string());
    CalcolaMassimi();
}

void DisegnoPalo::LeggiPalo() {
    // Metres to whole centimetres: 12.34 m gives 1234.
    lunghezzaCm = palo ? Vicino(100.0 * palo->lunghezza) : 0;
    rastremato = palo && palo->Rastremato() ? 1 : 0;
    nElementi = ElementiPalo(palo.get());
    const size_t n = static_cast<size_t>(nElementi) + 1;
    // One point per node, so each array has nElementi + 1 entries.
    for (auto* v : {&puntiM, &puntiT, &puntiMLim, &puntiTLim}) v->assign(n, TPoint{});
}

void DisegnoPalo::SetCombinazione(int c, int conVerifiche) {
    // Compared before the assignment, so a change of combination is seen.
    const bool altra = c != combinazione;
    combinazione = c;
    CalcolaDiagrammi(c);
    if (conVerifiche) {
        // The envelope (-1) gets a title for the stopper shown while checking; a single
        // combination gets none.
        CalcolaVerifiche(c == -1 ? "Inviluppo verifiche" : std::string());
    } else if (altra && !verifiche.empty()) {
        // The checks of the combination left are not those of this one.
        verifiche.clear();
        AvvisaVerifiche();
    }
    CalcolaMassimi();
}

void DisegnoPalo::CalcolaVerifiche(const std::string& titolo) {
    if (!palo) {
        verifiche.clear();
        AvvisaVerifiche();
        return;
    }
    // The progress range is one step per combination plus one per element plus one.
    Progress().Show(NumCombinazioni() + nElementi + 1);
    const bool stop = combinazione == -1;
    if (stop) Stopper().Show(titolo);
    verifiche = VerificaSezioni(palo, combinazione, statiLimite, csSezione);
    // The section counts as verified until some node fails, so with no check results it stays
    // verified.
    sezioneVerificata = 1;
    for (const VERIFICA_NODO& v : verifiche)
        if (!NodoVerificato(v)) sezioneVerificata = 0;
    Progress().Hide();
    if (stop) Stopper().Close();
    AvvisaVerifiche();
}

void DisegnoPalo::AvvisaVerifiche() {
    const auto& tabelle = FinestrePaloFoglio().tabelleVerifiche;
    // The table callback, when set, gets the current checks; with no pile it gets an empty list.
    if (tabelle) tabelle(nullptr, 2, palo, combinazione, verifiche);
}

void DisegnoPalo::CalcolaMassimi() {
    maxM = maxT = 0;
    for (int r = 0; r < NumCombinazioni(); ++r) {
        // Only the chosen combination, or under the envelope every active one, feeds maxM (slot 0)
        // and maxT (slot 1).
        if (combinazione != -1 && r != combinazione) continue;
        if (!Attiva(r)) continue;
        for (int j = 0; j <= nElementi; ++j) {
            maxM = std::max(maxM, std::fabs(ValoreNodo(r, 0, j, false)));
            maxT = std::max(maxT, std::fabs(ValoreNodo(r, 1, j, false)));
        }
    }
}

// ---- queries --------------------------------------------------------------

int DisegnoPalo::NumCombinazioni() const { return palo ? static_cast<int>(palo->risultati.size()) : 0; }

bool DisegnoPalo::Attiva(int r) const {
    return palo && r >= 0 && r < NumCombinazioni() && palo->risultati[static_cast<size_t>(r)].attiva != 0;
}

double DisegnoPalo::ValoreNodo(int r, int s, int i, bool terreno) const {
    if (!palo || r < 0) return 0.0;
    const NODI_PALO* nodi = nullptr;
    if (terreno) {
        if (static_cast<size_t>(r) < palo->risultatiTerreno.size()) nodi = &palo->risultatiTerreno[static_cast<size_t>(r)].nodi;
    } else if (static_cast<size_t>(r) < palo->risultati.size()) {
        nodi = &palo->risultati[static_cast<size_t>(r)].nodi;
    }
    // Any out-of-range index, missing result set or non-finite value reads as 0, so callers need
    // no checks of their own.
    if (!nodi || i < 0 || i >= nodi->nNodi || direzione < 0 || direzione >= nodi->nDir) return 0.0;
    const std::vector<double>& v = nodi->slot[static_cast<size_t>(s)];
    // Values are stored one direction after another: with 21 nodes, direction 1 and node 3 read
    // index 24.
    const size_t k = static_cast<size_t>(direzione * nodi->nNodi + i);
    return k < v.size() && std::isfinite(v[k]) ? v[k] : 0.0;
}

double DisegnoPalo::ProfonditaCambio() const {
    if (!palo) return 0.0;
    const double s = palo->armatura.profonditaCambio;
    // 0 means no change depth, and a non-finite value also gives 0.
    return std::isfinite(s) && s > 0 ? s : 0.0;
}

double DisegnoPalo::PassoNodi() const {
    const int n = std::max(nElementi, 1);
    // Whole centimetres per element: 1234 cm over 20 elements gives 61. A pile shorter than its
    // element count (5 cm, 10 elements) gives 0, and the exact quotient 0.5 is used instead.
    const int dy = lunghezzaCm / n;
    return dy != 0 ? static_cast<double>(dy) : static_cast<double>(lunghezzaCm) / n;
}

std::vector<int> DisegnoPalo::PosizioniPasso(double passo, double lunghezza, bool inclusoFondo) {
    std::vector<int> out;
    if (!std::isfinite(passo) || passo <= 0 || !std::isfinite(lunghezza) || lunghezza < 0) return out;
    // Steps below 0.5 are raised to 0.5, so the rounded offsets keep advancing.
    const double p = std::max(passo, 0.5);
    for (long long k = 0;; ++k) {
        const double o = static_cast<double>(k) * p;
        // This loose bound ends the loop; the exact bound is the rounded test below.
        if (o > lunghezza + 1.0) break;
        const int off = Vicino(o);
        // Offsets are rounded and duplicates dropped: step 25 over length 100 gives 0, 25, 50 and
        // 75, plus 100 when inclusoFondo is set.
        if (inclusoFondo ? off > lunghezza : off >= lunghezza) break;
        if (out.empty() || off != out.back()) out.push_back(off);
    }
    return out;
}

// ---- layout ---------------------------------------------------------------

void DisegnoPalo::SetBlocchi() {
    OPZDISEGNOPALO& o = opzDisegnoPalo;
    // If dxDiagrammi changed since the last layout, the shear and utilisation columns move to
    // follow it from xMomento.
    if (o.dxDiagrammi != dxDiagrammiUsato) {
        o.xTaglio = o.xMomento + 1.5 * o.dxDiagrammi;
        o.xImpegno = o.xTaglio + 2.0 * o.dxDiagrammi;
    }
    dxDiagrammiUsato = o.dxDiagrammi;
    for (auto& b : blocchi) b.reset();
    const double L = lunghezzaCm;
    const double dBase = palo ? palo->diametroBase : 0.0;
    const double dTesta = palo ? palo->diametroTesta : 0.0;
    const double s = o.scalaSezioni;
    auto blocco = [&](int i, double x1, double y1, double x2, double y2) {
        blocchi[static_cast<size_t>(i)] = std::make_unique<TQzRect>(x1, y1, x2, y2);
    };
    // The table block starts as a 100 by 100 placeholder that DrawTabella resizes to its text.
    blocco(BloccoTabella, o.origineTabella.x, o.origineTabella.y, o.origineTabella.x + 100, o.origineTabella.y - 100);
    // The diagram columns run from the head at y 0 down to -L, with y growing upward.
    blocco(BloccoMomento, o.xMomento, 0, o.xMomento + o.dxDiagrammi, -L);
    blocco(BloccoTaglio, o.xTaglio, 0, o.xTaglio + o.dxDiagrammi, -L);
    blocco(BloccoImpegno, o.xImpegno, 0, o.xImpegno + o.dxImpegno, -L);
    blocco(BloccoSezSup, o.origineSezSup.x, o.origineSezSup.y, o.origineSezSup.x + dBase * s,
           o.origineSezSup.y - dBase * s);
    dSezSup = dBase;

    // The outline is a trapezoid centred on the axis, with the head dTesta wide at y 0 and the
    // base dBase wide at -L. Example: dTesta 80 and dBase 60 give r = 10, so the base spans x0 +
    // 10 to x0 + 70.
    const double x0 = o.xPalo, r = (dTesta - dBase) / 2;
    const cPointR v[4] = {{x0, 0}, {x0 + r, -L}, {x0 + r + dBase, -L}, {x0 + dTesta, 0}};
    contorno.Clear();
    for (const cPointR& p : v) contorno.AddVertex(p);
    SetSezioni();
    // Diagrams are rebuilt because the column centres may have moved.
    CalcolaDiagrammi(combinazione);
}

void DisegnoPalo::SetSezioni() {
    blocchi[BloccoSezInf].reset();
    blocchi[BloccoCambio].reset();
    const double split = ProfonditaCambio();
    // With no change depth, only the upper section block from SetBlocchi is kept.
    if (!(split > 0) || !palo) return;
    const OPZDISEGNOPALO& o = opzDisegnoPalo;
    const double s = o.scalaSezioni;
    const double dBase = palo->diametroBase;
    // The upper section takes the diameter at the change depth, passed in centimetres; the lower
    // section takes the base diameter.
    const double d = palo->DiametroAQuota(100.0 * split);
    blocchi[BloccoSezSup] = std::make_unique<TQzRect>(o.origineSezSup.x, o.origineSezSup.y, o.origineSezSup.x + d * s,
                                                      o.origineSezSup.y - d * s);
    dSezSup = d;
    blocchi[BloccoSezInf] = std::make_unique<TQzRect>(o.origineSezInf.x, o.origineSezInf.y,
                                                      o.origineSezInf.x + dBase * s, o.origineSezInf.y - dBase * s);
    dSezInf = dBase;
    // The marker's half-side is half the base diameter, capped at 10: dBase 60 gives 10 and dBase
    // 12 gives 6.
    const double m = std::min(Vicino(dBase / 2), 10);
    const cPointR c(contorno.IsEmpty() ? o.xPalo - o.dxQuotaTratti : contorno.GetVertex(0)->x - o.dxQuotaTratti,
                    -100.0 * split);
    blocchi[BloccoCambio] = std::make_unique<TQzRect>(c.x - m, c.y + m, c.x + m, c.y - m);
}

void DisegnoPalo::CalcolaScale() {
    const OPZDISEGNOPALO& o = opzDisegnoPalo;
    maxMInv = maxTInv = 0;
    if (inviluppo) {
        const bool lim = o.diagrammiLimite != 0;
        // diagrammiLimite picks the soil envelope or the pile envelope. ValoreInviluppo turns
        // values never set (magnitude 1e19 or more) into 0.
        const auto& mx = lim ? inviluppo->maxTerreno : inviluppo->maxPalo;
        const auto& mn = lim ? inviluppo->minTerreno : inviluppo->minPalo;
        maxMInv = std::max(ValoreInviluppo(mx[0]), ValoreInviluppo(mn[0]));
        maxTInv = std::max(ValoreInviluppo(mx[1]), ValoreInviluppo(mn[1]));
    }
    scalaM = scalaT = 1.0;
    // The largest magnitude reaches half the column width, from the centre to the edge: dx 200 and
    // a maximum of 500 give a scale of 0.2. With no envelope value the scale stays 1.
    if (maxMInv > 0) scalaM = 0.5 * o.dxDiagrammi / maxMInv;
    if (maxTInv > 0) scalaT = 0.5 * o.dxDiagrammi / maxTInv;
}

void DisegnoPalo::CalcolaDiagrammi(int riga) {
    // The point arrays hold one combination at a time, and the envelope has none of its own, so
    // callers loop over the combinations.
    if (riga == -1 || !Attiva(riga)) return;
    const OPZDISEGNOPALO& o = opzDisegnoPalo;
    const TQzRect* bm = GetBlocco(BloccoMomento);
    const TQzRect* bt = GetBlocco(BloccoTaglio);
    // Diagrams are drawn about the column centre, so a zero value sits on the middle line.
    const double xcM = o.xMomento + (bm ? bm->Width() : o.dxDiagrammi) / 2;
    const double xcT = o.xTaglio + (bt ? bt->Width() : o.dxDiagrammi) / 2;
    const double dy = PassoNodi();
    CalcolaScale();
    const size_t n = static_cast<size_t>(nElementi) + 1;
    for (auto* v : {&puntiM, &puntiT, &puntiMLim, &puntiTLim})
        if (v->size() != n) v->assign(n, TPoint{});
    for (int i = 0; i <= nElementi; ++i) {
        const size_t k = static_cast<size_t>(i);
        const int y = -Vicino(i * dy);
        // Example: a moment of 300 with scaleM 0.2 and centre 700 gives x 760; node i sits at y =
        // -round(i·dy).
        puntiM[k] = {LogicoArrotondato(Vicino(ValoreNodo(riga, 0, i, false) * scalaM) + xcM), y};
        puntiT[k] = {LogicoArrotondato(Vicino(ValoreNodo(riga, 1, i, false) * scalaT) + xcT), y};
        if (o.diagrammiLimite) {
            puntiMLim[k] = {LogicoArrotondato(Vicino(ValoreNodo(riga, 0, i, true) * scalaM) + xcM), y};
            puntiTLim[k] = {LogicoArrotondato(Vicino(ValoreNodo(riga, 1, i, true) * scalaT) + xcT), y};
        }
    }
}

// ---- drawing --------------------------------------------------------------

void DisegnoPalo::Draw(QZ_Dxf* dev) {
    // Drawing needs the four outline vertices that SetBlocchi adds, and nothing is drawn without a
    // pile.
    if (!dev || !palo || contorno.GetCount() < 4) return;
    const OPZDISEGNOPALO& o = opzDisegnoPalo;
    if (dev->DxfActive()) CurrentDxfLayer = LayerSezione;
    contorno.Draw(*dev, 1.0, cPointR(0, 0));

    SetPen(dev, clBlack, psSolid, dev->GetPen().width, 0);
    if (palo->tipoSezione == SEZIONE_TUBO) DrawTubo(dev);
    else if (palo->tipoSezione == SEZIONE_CA) DrawArmatura(dev);

    QzPen pen = dev->GetPen();
    pen.style = psSolid;
    dev->SetPenObj(pen);
    Font(dev, 0, fontEtichette);
    // The vertices, in order: head left, base left, base right, head right.
    const cPointR v0 = *contorno.GetVertex(0), v1 = *contorno.GetVertex(1);
    const cPointR v2 = *contorno.GetVertex(2), v3 = *contorno.GetVertex(3);
    cPointR lo, hi;
    contorno.BoundingBox(&lo, &hi);
    {
        const cPointR q[2] = {{0, hi.y}, {0, lo.y}};
        // The length dimension runs left of the outline, from the top to the bottom of its
        // bounding box.
        DrawDimensionLines(dev, q, 2, 2, Vicino(v0.x - o.dxQuotaPalo), LUNG1, 2, &fontEtichette, cPointR(0, 0), 1,
                           1.0, 0, nullptr);
    }
    if (DueTratti()) {
        // With two stretches, a second dimension splits the length at the change depth. The red
        // marker is skipped when DrawOutputMode is 1.
        const cPointR q[3] = {{0, v0.y}, {0, -100.0 * ProfonditaCambio()}, {0, v1.y}};
        DrawDimensionLines(dev, q, 3, 2, Vicino(v0.x - o.dxQuotaTratti), LUNG1, 2, &fontEtichette, cPointR(0, 0), 1,
                           1.0, 0, nullptr);
        if (DrawOutputMode != 1) {
            if (const TQzRect* b = GetBlocco(BloccoCambio)) {
                SetBrush(dev, clRed, bsSolid, 1);
                dev->Rectangle(LogicoArrotondato(b->left), LogicoArrotondato(b->top), LogicoArrotondato(b->right),
                               LogicoArrotondato(b->bottom));
                RestoreBrushPen(dev, 1, 0);
            }
        }
    }
    Font(dev, 0, fontEtichette);
    {
        // The base width is dimensioned below the pile; the head width is dimensioned above it
        // only when the pile is tapered.
        const cPointR q[2] = {v1, v2};
        DrawDimensionLines(dev, q, 2, 1, Vicino(v1.y - o.dyQuote), LUNG2, 0, &fontEtichette, cPointR(0, 0), 1, 1.0,
                           0, nullptr);
    }
    if (rastremato) {
        const cPointR q[2] = {v0, v3};
        DrawDimensionLines(dev, q, 2, 1, Vicino(v0.y + o.dyQuote), LUNG2, 0, &fontEtichette, cPointR(0, 0), 1, 1.0,
                           0, nullptr);
    }
    DrawTratto(dev, 0);
    if (DueTratti()) DrawTratto(dev, 1);
    if (o.tabella) DrawTabella(dev);
}

void DisegnoPalo::DrawTratto(QZ_Dxf* dev, int tratto) {
    Allinea(dev, TA_LEFT | TA_BOTTOM);
    for (int r = 0; r < NumCombinazioni(); ++r) {
        // puntiM and puntiT hold one combination, so each one is recomputed just before it is
        // drawn; under the envelope the active ones are drawn over each other.
        if ((combinazione == -1 || r == combinazione) && Attiva(r)) {
            CalcolaDiagrammi(r);
            DrawDiagrammi(dev, r);
        }
    }
    if (opzDisegnoPalo.impegno) DrawImpegno(dev);
    if (opzDisegnoPalo.sezioni) DrawSezione(dev, tratto);
}

void DisegnoPalo::DrawDiagrammi(QZ_Dxf* dev, int r) {
    const OPZDISEGNOPALO& o = opzDisegnoPalo;
    SetPen(dev, dev->GetPen().color, psSolid, 0, 0);
    Trasparente(dev);
    QzFont f = fontEtichette;
    f.color = RGB(0, 0, 255);
    Font(dev, -900, f);
    const bool singola = combinazione != -1;
    const double L = lunghezzaCm;
    // A group envelope without a value of a quantity gives its column no
    // scale: the column is drawn empty, without diagram and extremes.
    static const std::vector<TPoint> nessuno;
    if (o.momento) {
        if (const TQzRect* b = GetBlocco(BloccoMomento)) {
            const bool scala = maxMInv > 0;
            DrawColonna(dev, r, *b, scala ? puntiM : nessuno, scala ? puntiMLim : nessuno);
            // Only for a single combination: the envelope extreme is written at the toe and this
            // combination's maximum at the head, moments left of centre and shears right of it.
            if (singola && scala) {
                const double xc = o.xMomento + b->Width() / 2;
                Allinea(dev, TA_BOTTOM | TA_RIGHT);
                dev->TextOut(Vicino(xc - maxMInv * scalaM), LogicoArrotondato(-L), FormatValue(maxMInv, MOMENTO, 1));
                Allinea(dev, TA_BOTTOM);
                dev->TextOut(Vicino(xc - maxM * scalaM), 0, FormatValue(maxM, MOMENTO, 1));
            }
        }
    }
    if (o.taglio) {
        if (const TQzRect* b = GetBlocco(BloccoTaglio)) {
            const bool scala = maxTInv > 0;
            DrawColonna(dev, r, *b, scala ? puntiT : nessuno, scala ? puntiTLim : nessuno);
            if (singola && scala) {
                const double xc = o.xTaglio + b->Width() / 2;
                Allinea(dev, TA_BOTTOM | TA_RIGHT);
                dev->TextOut(Vicino(xc + maxTInv * scalaT), LogicoArrotondato(-L), FormatValue(maxTInv, FORZA1, 1));
                Allinea(dev, TA_BOTTOM);
                dev->TextOut(Vicino(xc + maxT * scalaT), 0, FormatValue(maxT, FORZA1, 1));
            }
        }
    }
    SetPen(dev, clBlack, psSolid, dev->GetPen().width, 0);
}

void DisegnoPalo::DrawColonna(QZ_Dxf* dev, int r, const TQzRect& b, const std::vector<TPoint>& punti,
                              const std::vector<TPoint>& puntiLimite) {
    const int w = dev->GetPen().width;
    SetBrush(dev, RGB(250, 240, 190), bsSolid, 0);
    SetPen(dev, clSilver, psSolid, w, 0);
    // Under the envelope only the first combination drawn fills the box, so
    // that the later ones do not cover the earlier diagrams.
    int prima = -1;
    // The first active combination is the one that fills the box under the envelope.
    for (int k = 0; k < NumCombinazioni() && prima < 0; ++k)
        if (Attiva(k)) prima = k;
    if (combinazione != -1 || r == prima)
        dev->Rectangle(LogicoArrotondato(b.left), LogicoArrotondato(b.top), LogicoArrotondato(b.right),
                       LogicoArrotondato(b.bottom));
    const int L = lunghezzaCm;
    // Quarter lines; the middle one, in black, is the zero axis the diagrams are centred on.
    for (int k = 1; k <= 3; ++k) {
        SetPen(dev, k == 2 ? clBlack : clSilver, psSolid, w, 0);
        const int x = LogicoArrotondato(b.left + k * b.Width() / 4);
        dev->Line(x, 0, x, -L);
    }
    SetPen(dev, clSilver, psSolid, w, 0);
    const int xl = LogicoArrotondato(b.left), xr = LogicoArrotondato(b.right);
    // A horizontal grid line every 100 units, one metre in centimetres, down to the toe.
    for (int k = 0; 100 * k <= L; ++k) dev->Line(xl, -100 * k, xr, -100 * k);
    SetPen(dev, RGB(0, 150, 0), psSolid, w, 0);
    // Point counts are capped by the array sizes, so an empty array draws nothing.
    const int n = std::min(nElementi + 1, static_cast<int>(punti.size()));
    if (n > 0) dev->Polyline(punti.data(), n);
    if (opzDisegnoPalo.diagrammiLimite) {
        SetPen(dev, clRed, psSolid, 2, 0);
        const int nl = std::min(nElementi + 1, static_cast<int>(puntiLimite.size()));
        if (nl > 0) dev->Polyline(puntiLimite.data(), nl);
        SetPen(dev, clRed, psSolid, w, 0);
    }
}

void DisegnoPalo::DrawImpegno(QZ_Dxf* dev) {
    const OPZDISEGNOPALO& o = opzDisegnoPalo;
    const TQzRect* b1 = GetBlocco(BloccoImpegno);
    if (!b1 || !palo) return;
    const double dy = PassoNodi();
    const bool singola = combinazione != -1;
    // Under the envelope the limit state is taken as 1; a single combination uses its own.
    const int tipo = singola ? palo->Descrittore(combinazione).statoLimite : 1;
    for (int k = 0; k < 2; ++k) {
        // The second bar set is left out for a single combination when statiLimite is 1 and that
        // combination's limit state is 0.
        if (k == 1 && singola && statiLimite == 1 && tipo == 0) break;
        // tipoImpegno 0 shows only the stress ratios, 1 only the ultimate ratios, and any other
        // value both. The second set is drawn 1.5 widths further right.
        if ((k == 0 && o.tipoImpegno == 1) || (k == 1 && o.tipoImpegno == 0)) continue;
        TQzRect fondo = *b1;
        if (k == 1) fondo.Move(1.5 * fondo.Width(), 0);
        SetBrush(dev, k == 0 ? clYellow : clSilver, bsSolid, 0);
        dev->Rectangle(LogicoArrotondato(fondo.left), LogicoArrotondato(fondo.top), LogicoArrotondato(fondo.right),
                       LogicoArrotondato(fondo.bottom));
        for (int j = 0; j <= nElementi; ++j) {
            double v = 0;
            if (static_cast<size_t>(j) < verifiche.size()) {
                const VERIFICA_NODO& r = verifiche[static_cast<size_t>(j)];
                const double tens = k == 0 ? r.rapportoTensioni : r.rapportoTaglioTensioni;
                const double ult = k == 0 ? r.rapportoFlessione : r.rapportoTaglio;
                // The envelope takes the larger of the two ratios; a single combination takes the
                // ratio of its limit state.
                if (!singola) v = std::max(tens, ult);
                else if (tipo == 0) v = tens;
                else if (tipo == 1) v = ult;
            }
            // A utilisation that is no number is a failed check: a full red bar.
            if (NumeroMostrabile(v) && v <= 0) continue;
            TColor colore = k == 0 ? clLime : RGB(0, 128, 255);
            double lung = v * o.dxImpegno;
            // A ratio for which Raggiunge(1, v) is false is drawn as a full-width red bar.
            if (!Raggiunge(1, v)) {
                lung = o.dxImpegno;
                colore = clRed;
            }
            // Each bar spans half a step above and below its node, cut flush at the head and the
            // toe: with dy 61, node 3 covers -183 ± 30.5.
            const double a = j == 0 ? 0.0 : dy / 2, bb = j == nElementi ? 0.0 : dy / 2;
            SetBrush(dev, colore, bsSolid, 0);
            dev->Rectangle(LogicoArrotondato(fondo.left), LogicoArrotondato(-j * dy + a),
                           LogicoArrotondato(fondo.left + lung), LogicoArrotondato(-j * dy - bb));
        }
    }
}

void DisegnoPalo::DrawTabella(QZ_Dxf* dev) {
    TQzRect* b4 = blocchi[BloccoTabella].get();
    if (!b4 || !palo) return;
    Trasparente(dev);
    Font(dev, 0, fontTabella);
    const bool singola = combinazione != -1;
    const std::string titolo = Formato("Palo N° %d", palo->numero + 1);
    // The width starts at twice the title's width and grows to fit any longer line.
    int w = 2 * LarghezzaTesto(dev, titolo);
    auto allarga = [&](const std::string& t) { w = std::max(w, LarghezzaTesto(dev, t)); };
    const bool sezioneOk = sezioneVerificata != 0;
    // Values at the head node (index 0) of the combination; under the envelope they are read as 0
    // and not shown.
    const double M0 = ValoreNodo(combinazione, 0, 0, false), T0 = ValoreNodo(combinazione, 1, 0, false);
    const double N0 = ValoreNodo(combinazione, 2, 0, false);
    if (!sezioneOk) allarga("Sez. non verificata");
    if (singola) {
        allarga(" T = " + FormatValueUnit(T0, FORZA1, 1) + " ");
        allarga(" N = " + FormatValueUnit(N0, FORZA1, 1) + " ");
        allarga(" M = " + FormatValueUnit(M0, MOMENTO, 1) + " ");
    }
    // The analysis's stored verdict; a factor of an active combination that
    // cannot be shown (a damaged capacity or action) fails it whatever it says.
    double secondo = 0;
    const double primo = palo->MinFattoreSicurezzaTrasversale(secondo);
    const bool trasversaleOk = palo->verificaTrasversale != 0 && NumeroMostrabile(primo) && NumeroMostrabile(secondo);
    if (!trasversaleOk) allarga(" Portanza trasversale ");
    // The line height is 1.1 text heights; the lines go downward from two heights below the top.
    const int d = LogicoArrotondato(AltezzaTesto(dev, titolo) * 1.1);
    const int x0 = LogicoArrotondato(b4->left), y0 = LogicoArrotondato(b4->top);
    if (dev->Canvas) dev->Canvas->FontRef().color = clBlack;
    SetBrush(dev, RGB(255, 220, 255), bsSolid, 0);
    dev->Rectangle(x0, SommaLogica(y0, d), SommaLogica(x0, w), LogicoArrotondato(y0 - 0.5 * d));
    SetBrush(dev, clWhite, bsClear, 0);
    dev->TextOut(SommaLogica(x0, Vicino((w - LarghezzaTesto(dev, titolo)) / 2.0)), y0, titolo);
    int y = SommaLogica(y0, -2 * static_cast<int64_t>(d));
    auto riga = [&](const std::string& t) {
        RichTextOut(dev, x0, y, t, 0);
        y = SommaLogica(y, -d);
    };
    riga(" L = " + FormatValueUnit(palo->lunghezza, LUNG1, 1));
    riga(" D = " + FormatValueUnit(palo->diametroTesta, LUNG2, 0));
    if (singola) {
        riga(" M = " + FormatValueUnit(M0, MOMENTO, 1));
        riga(" N = " + FormatValueUnit(N0, FORZA1, 1));
        riga(" T = " + FormatValueUnit(T0, FORZA1, 1));
    }
    if (!sezioneOk) {
        if (dev->Canvas) dev->Canvas->FontRef().color = clRed;
        dev->TextOut(x0, y, "Sez. non verificata");
        y = SommaLogica(y, -d);
    }
    if (!trasversaleOk) {
        if (dev->Canvas) dev->Canvas->FontRef().color = clRed;
        dev->TextOut(x0, y, " Portanza trasversale");
        y = SommaLogica(y, -d);
        dev->TextOut(x0, y, " non verificata");
        y = SommaLogica(y, -d);
    }
    const OPZDISEGNOPALO& o = opzDisegnoPalo;
    // The block is resized to the lines actually written, from d above the origin down to the last
    // line.
    b4->Set(o.origineTabella.x, o.origineTabella.y + d, o.origineTabella.x + w, y);
    b4->Draw(*dev, 1.0, 0);
    b4->DrawFrame(*dev);
}

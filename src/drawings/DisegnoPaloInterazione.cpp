// The pile sheet under the mouse: the press (editor, check window, pile,
// blocks), the block drags and the split move, the recomputation after an
// edit, the check read-out, the neutral axis and the M-N domain at a depth.
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "compute/PileDepth.h"
#include "core/DisplayNumber.h"
#include "core/Sinks.h"
#include "core/Units.h"
#include "drawings/DisegnoPalo.h"
#include "drawings/DisegnoPaloComune.h"
#include "drawings/FinestreFoglioPalo.h"
#include "drawings/FrmVerifiche.h"
#include "graphics/DrawUtility.h"
#include "graphics/QzDxf.h"
#include "model/ErrorList.h"
#include "model/Materials.h"
#include "model/PileOptions.h"
#include "platform/DataChangedEvent.h"

using namespace foglio_palo;

namespace {

// Shear of node i of combination c, direction dir (0 when absent).
double Nodo(const cWorkPalo& p, int c, int s, int dir, int i) {
    // Slot s picks the quantity; callers here use 0 for M, 1 for T and 2 for N. The flat index is
    // dir·nNodi + i, e.g. nNodi 21, dir 1, i 3 → 24. A combination, node or direction out of
    // range, an index past the slot's end, or a non-finite value all give 0.
    if (c < 0 || static_cast<size_t>(c) >= p.risultati.size()) return 0.0;
    const NODI_PALO& n = p.risultati[static_cast<size_t>(c)].nodi;
    if (i < 0 || i >= n.nNodi || dir < 0 || dir >= n.nDir) return 0.0;
    const std::vector<double>& v = n.slot[static_cast<size_t>(s)];
    const size_t k = static_cast<size_t>(dir * n.nNodi + i);
    return k < v.size() && std::isfinite(v[k]) ? v[k] : 0.0;
}

// The shear of largest magnitude, with its sign, over the active
// combinations, directions and nodes.
double TaglioMassimo(const cWorkPalo& p) {
    // Starts from 0 and replaces only on a strictly larger magnitude, so a tie keeps the first
    // value met and no active combination gives 0.
    double t = 0;
    for (size_t c = 0; c < p.risultati.size(); ++c) {
        const RISULTATO_PALO& r = p.risultati[c];
        if (!r.attiva) continue;
        for (int d = 0; d < r.nodi.nDir; ++d)
            for (int i = 0; i < r.nodi.nNodi; ++i) {
                const double v = Nodo(p, static_cast<int>(c), 1, d, i);
                if (std::fabs(v) > std::fabs(t)) t = v;
            }
    }
    return t;
}

// Fields stay at 0 when the material is missing.
struct Ammissibili {
    double sigmaC = 0, tauC = 0, sigmaF = 0, limiteAcciaio = 0;
};

// A value strictly below its limit, both numbers that can be shown: a check
// decided on any other is a failed one.
bool Minore(double valore, double limite) { return Raggiunge(limite, valore) && valore != limite; }

// sigmaC comes only from a section material that MaterialeSezionePalo found. The shear and steel
// values come from the pile's material, the shear one from its riservato2 field.
Ammissibili TensioniMateriale(const cWorkPalo& p) {
    Ammissibili a;
    MATERIALE_SEZIONE m;
    if (MaterialeSezionePalo(p, m)) a.sigmaC = m.sigmaCAmm;
    if (p.materiale) {
        a.tauC = p.materiale->riservato2;
        a.sigmaF = p.materiale->tensioneAmmissibile;
        a.limiteAcciaio = p.materiale->tensioneSnervamento;
    }
    return a;
}

std::string Valore(const char* prefisso, double v, TipoUnita u, int decimali) {
    return prefisso + FormatValueUnit(v, u, decimali);
}

}  // namespace

// True as soon as one combination's descriptor has limit state 0; with no combinations, false.
bool HaVerificheTensioni(const cWorkPalo& palo) {
    for (size_t c = 0; c < palo.risultati.size(); ++c)
        if (palo.Descrittore(static_cast<int>(c)).statoLimite == 0) return true;
    return false;
}

void ShowDiaPalo(QWidget* owner) {
    if (FinestrePaloFoglio().sceltaDiagrammi) FinestrePaloFoglio().sceltaDiagrammi(owner);
}

// The depth z is clamped to the pile, scaled to the element count and rounded, e.g. lunghezzaCm
// 2000, nElementi 40, z 1234 → 24.68 → 25. A pile with no length gives 0.
int DisegnoPalo::NodoAQuota(double z) const {
    if (lunghezzaCm <= 0) return 0;
    const double zz = std::clamp(z, 0.0, static_cast<double>(lunghezzaCm));
    return std::clamp(Vicino(nElementi * zz / lunghezzaCm), 0, nElementi);
}

// ---- press and drags ------------------------------------------------------

int DisegnoPalo::MouseDown(QWidget* owner, int shift, double x, double y) {
    // Each press clears the neutral axis. The codes are -2 for a double press (the editor opens
    // only over a section block), -1 when a diagram block opened the check window or when nothing
    // was hit, -3 inside the pile outline, and otherwise the block index.
    asseNeutro = false;
    if (shift & ShiftDoppio) {
        if (HitSezione(x, y)) EditArmatura(owner);
        return -2;
    }
    if (HitDiagrammi(x, y)) return -1;
    if (contorno.GetCount() >= 3 && contorno.IsInside(cPointR(x, y), 1)) return -3;
    return HitBlocco(x, y);
}

bool DisegnoPalo::HitSezione(double x, double y) const {
    const TQzRect* b5 = GetBlocco(BloccoSezSup);
    const TQzRect* b6 = GetBlocco(BloccoSezInf);
    return (b5 && b5->Contains(x, y)) || (b6 && b6->Contains(x, y));
}

// Works only while a diagram is shown. The three diagram blocks count, plus a copy of the impegno
// block moved one and a half widths to the right; a hit opens the check window.
bool DisegnoPalo::HitDiagrammi(double x, double y) {
    const OPZDISEGNOPALO& o = opzDisegnoPalo;
    if (!o.momento && !o.taglio && !o.impegno) return false;
    bool dentro = false;
    for (int b : {BloccoImpegno, BloccoMomento, BloccoTaglio})
        if (const TQzRect* r = GetBlocco(b)) dentro = dentro || r->Contains(x, y);
    if (const TQzRect* r = GetBlocco(BloccoImpegno)) {
        TQzRect taglio = *r;
        taglio.Move(1.5 * taglio.Width(), 0);
        dentro = dentro || taglio.Contains(x, y);
    }
    if (!dentro) return false;
    MostraFinestraVerifiche();
    return true;
}

// Checks blocks from 1 up, each grown by 50 on every side (top above bottom); the first block that
// contains the point wins.
int DisegnoPalo::HitBlocco(double x, double y) const {
    for (int i = 1; i < NumBlocchi; ++i) {
        const TQzRect* b = GetBlocco(i);
        if (!b) continue;
        const TQzRect g(b->left - 50, b->top + 50, b->right + 50, b->bottom - 50);
        if (g.Contains(x, y)) return i;
    }
    return -1;
}

// The first call for a block copies its rectangle. Later calls move only that copy, by the step
// since the previous point. Diagram blocks slide sideways only, and the split marker only up and
// down.
void DisegnoPalo::DragBlock(int blocco, double x, double y, double& xPrec, double& yPrec) {
    const TQzRect* b = GetBlocco(blocco);
    if (!b) return;
    if (bloccoTrascinato != blocco) {
        bloccoTrascinato = blocco;
        rettangoloTrascinato = *b;
    }
    if (blocco >= BloccoImpegno && blocco <= BloccoTaglio) rettangoloTrascinato.Move(x - xPrec, 0);
    else if (blocco == BloccoCambio) rettangoloTrascinato.Move(0, y - yPrec);
    else rettangoloTrascinato.Move(x - xPrec, y - yPrec);
    xPrec = x;
    yPrec = y;
}

// Uses the dragged copy only when it belongs to this block, otherwise the block's own rectangle.
// For the other blocks it writes the left edge or the top-left corner into the options, and moment
// and shear moves rebuild the blocks. It always resets blocco and returns 1.
int DisegnoPalo::EndDrag(int& blocco) {
    OPZDISEGNOPALO& o = opzDisegnoPalo;
    const bool mosso = bloccoTrascinato == blocco;
    const TQzRect r = mosso ? rettangoloTrascinato : (GetBlocco(blocco) ? *GetBlocco(blocco) : TQzRect());
    bloccoTrascinato = -1;
    if (GetBlocco(blocco)) {
        switch (blocco) {
        case BloccoImpegno: o.xImpegno = r.left; break;
        case BloccoMomento:
            o.xMomento = r.left;
            SetBlocchi();
            break;
        case BloccoTaglio:
            o.xTaglio = r.left;
            SetBlocchi();
            break;
        case BloccoTabella: o.origineTabella = r.TopLeft(); break;
        case BloccoSezSup: o.origineSezSup = r.TopLeft(); break;
        case BloccoSezInf: o.origineSezInf = r.TopLeft(); break;
        case BloccoCambio: {
            // Released where it was pressed: the split stays as it is and
            // nothing is recomputed.
            const double split = -((r.top + r.bottom) / 2) / cmPerM;
            if (mosso && std::fabs(split - ProfonditaCambio()) > 1e-9) {
                // Kept before recomputing so that SegnaSeModificata can compare bytes afterwards.
                const ARMATURA_PALO prima = palo ? palo->armatura : ARMATURA_PALO{};
                Ricalcola(split, 1);
                SegnaSeModificata(prima);
            }
            break;
        }
        default: break;
        }
    }
    blocco = -1;
    return 1;
}

// ---- recomputation --------------------------------------------------------

int DisegnoPalo::Ricalcola(double split, int tipo) {
    // A refusal from the model's Ricalcola returns 0 and leaves the blocks and checks untouched.
    if (!palo) return 0;
    const int r = ::Ricalcola(*palo, split, tipo, TabellaResistenzaPali());
    if (r == 0) return 0;
    SetBlocchi();
    RicalcolaVerifiche();
    return 1;
}

// Progress runs over the combinations plus the nodes plus one. Any failing node clears
// sezioneVerificata and logs a section error under the pile's number plus one. Then come the
// maxima, the read-out and the data-changed message.
void DisegnoPalo::RicalcolaVerifiche() {
    if (!palo) return;
    Progress().Show(NumCombinazioni() + nElementi + 1);
    Stopper().Show(std::string());
    verifiche = VerificaSezioni(palo, combinazione, statiLimite, csSezione);
    sezioneVerificata = 1;
    for (const VERIFICA_NODO& v : verifiche)
        if (!NodoVerificato(v)) sezioneVerificata = 0;
    if (!sezioneVerificata) AddErrore(ERR_SEZIONE_PALO, TIPO_ERRORE_VERIFICA, 0, palo->numero + 1);
    Progress().Hide();
    Stopper().Close();
    CalcolaMassimi();
    // What shows the checks shows the new ones.
    ShowSollecitazioni(nullptr);
    AvvisaVerifiche();
    SendDataChanged(MsgBit(MSG_AZZERAMODELLO), 0);
}

// ---- check read-out -------------------------------------------------------

void DisegnoPalo::ShowSollecitazioni(const cPointR* punto) {
    // Without a point, the last read depth is kept. The depth is minus the sheet y clamped to the
    // pile, e.g. y -350 → 350. Row 0 shows the node's depth, i·lunghezza/nElementi.
    TfrmVerifiche* w = FinestraVerifiche();
    if (!w || !palo || lunghezzaCm <= 0) return;
    if (punto) yLettura = -std::clamp(punto->y, -static_cast<double>(lunghezzaCm), 0.0);
    const int i = NodoAQuota(yLettura);
    w->setWindowTitle("Sollecitazioni palo");
    w->SetVerifica(0, "Y = " + FormatValue(i * palo->lunghezza / nElementi, LUNG1, 2) + " " + UnitName(LUNG1), 2);
    if (combinazione == -1) {
        ShowVerificheInviluppo(i);
        return;
    }
    const int c = combinazione;
    Ammissibili a = TensioniMateriale(*palo);
    // With statiLimite 1, the pile's TensioniAmmissibiliSLE gets sigmaC and sigmaF for combination
    // c before they are used.
    if (statiLimite == 1) palo->TensioniAmmissibiliSLE(c, a.sigmaC, a.sigmaF);
    const double N = Nodo(*palo, c, 2, direzione, i), T = Nodo(*palo, c, 1, direzione, i);
    const double M = Nodo(*palo, c, 0, direzione, i);
    // The shown shear is scaled by 1.3 only when both InfinitamenteElastico and ntc2018 hold.
    const double f = palo->InfinitamenteElastico() && palo->ntc2018 ? 1.3 : 1.0;
    w->SetVerifica(5, Valore("N = ", N, FORZA1, 0), 2);
    w->SetVerifica(6, Valore("T = ", f * T, FORZA1, 0), 2);
    w->SetVerifica(7, Valore("M = ", M, MOMENTO, 0), 2);
    // A node beyond the stored checks reads as a default check.
    const VERIFICA_NODO v = static_cast<size_t>(i) < verifiche.size() ? verifiche[static_cast<size_t>(i)] : VERIFICA_NODO{};
    const int k = palo->Descrittore(c).statoLimite;
    auto ultime = [&] {
        w->SetVerifica(1, Valore("CS = ", v.cs, UDIM, 2), Raggiunge(v.cs, csSezione) ? 1 : 0);
        w->SetVerifica(2, Valore("Mu = ", v.mu, MOMENTO, 2), 2);
        w->SetVerifica(3, Valore("Nu = ", v.nu, FORZA1, 2), 2);
        // The shear resistance holds for either sign of the shear; where none
        // was computed the line is neither a pass nor a failure.
        if (TaglioVerificato(v))
            w->SetVerifica(4, Valore("VRd = ", v.vrd, FORZA1, 2), Minore(std::fabs(T), v.vrd) ? 1 : 0);
        else w->SetVerifica(4, "VRd = --", 1);
    };
    // For reinforced concrete, limit state 0 shows the stresses, with the shear and hoop rows only
    // when statiLimite is 0. Limit state 1 shows the ultimate rows, and any other state writes no
    // rows 1 to 4.
    if (palo->tipoSezione == SEZIONE_CA) {
        if (k == 0) {
            w->SetVerifica(1, Valore("sigmac = ", v.sigmaC, PRESS1, 2), Raggiunge(a.sigmaC, v.sigmaC) ? 1 : 0);
            w->SetVerifica(2, Valore("sigmaf = ", v.sigmaS, PRESS1, 2), Raggiunge(a.sigmaF, v.sigmaS) ? 1 : 0);
            if (statiLimite == 0) {
                w->SetVerifica(3, Valore("tauc   = ", v.tau, PRESS1, 2), Raggiunge(a.tauC, v.tau) ? 1 : 0);
                w->SetVerifica(4, Valore("sigmast = ", v.sigmaStaffe, PRESS1, 2),
                               Raggiunge(a.sigmaF, v.sigmaStaffe) ? 1 : 0);
            }
        } else if (k == 1) {
            ultime();
        }
        return;
    }
    if (k == 1) {
        ultime();
        return;
    }
    if (k != 0) return;
    // Steel is checked against the yield stress when gruppoNormativa is above 1, otherwise against
    // the allowable stress. The shear row appears only in the latter case and uses 0.577·sigma,
    // about sigma/√3.
    const double sigma = palo->gruppoNormativa > 1 ? a.limiteAcciaio : a.sigmaF;
    w->SetVerifica(1, Valore("sigmaf = ", v.sigmaS, PRESS1, 2), Raggiunge(sigma, v.sigmaS) ? 1 : 0);
    w->SetVerifica(2, Valore("sigmaid = ", v.sigmaC, PRESS1, 2), Raggiunge(sigma, v.sigmaC) ? 1 : 0);
    if (palo->gruppoNormativa <= 1)
        w->SetVerifica(3, Valore("tauf = ", v.tau, PRESS1, 2), Raggiunge(0.577 * sigma, v.tau) ? 1 : 0);
}

// Rows are written in turn from 1, and any beyond row 7 are dropped. Stress rows appear when some
// combination has limit state 0, and ultimate rows when statiLimite is 1. The VRd row is judged
// against the largest shear of all active combinations, not this node's.
void DisegnoPalo::ShowVerificheInviluppo(int i) {
    TfrmVerifiche* w = FinestraVerifiche();
    if (!w || !palo) return;
    const Ammissibili a = TensioniMateriale(*palo);
    const double tMax = TaglioMassimo(*palo);
    const VERIFICA_NODO v = i >= 0 && static_cast<size_t>(i) < verifiche.size() ? verifiche[static_cast<size_t>(i)]
                                                                              : VERIFICA_NODO{};
    int riga = 1;
    auto scrivi = [&](const std::string& t, int stato) {
        if (riga <= 7) w->SetVerifica(riga, t, stato);
        ++riga;
    };
    const bool tensioni = HaVerificheTensioni(*palo);
    if (palo->tipoSezione == SEZIONE_CA) {
        if (tensioni) {
            scrivi(Valore("sigmac = ", v.sigmaC, PRESS1, 2), Raggiunge(a.sigmaC, v.sigmaC) ? 1 : 0);
            scrivi(Valore("sigmaf = ", v.sigmaS, PRESS1, 2), Raggiunge(a.sigmaF, v.sigmaS) ? 1 : 0);
            if (statiLimite == 0) {
                scrivi(Valore("tauc   = ", v.tau, PRESS1, 2), Raggiunge(a.tauC, v.tau) ? 1 : 0);
                scrivi(Valore("sigmast = ", v.sigmaStaffe, PRESS1, 2), Raggiunge(a.sigmaF, v.sigmaStaffe) ? 1 : 0);
            }
        }
    } else if (tensioni) {
        scrivi(Valore("sigmaf = ", v.sigmaS, PRESS1, 2), Raggiunge(a.sigmaF, v.sigmaS) ? 1 : 0);
        scrivi(Valore("sigmaid = ", v.sigmaC, PRESS1, 2), Raggiunge(a.sigmaF, v.sigmaC) ? 1 : 0);
        scrivi(Valore("tauf = ", v.tau, PRESS1, 2), Raggiunge(0.577 * a.sigmaF, v.tau) ? 1 : 0);
    }
    if (statiLimite == 1) {
        scrivi(Valore("CS = ", v.cs, UDIM, 2), Raggiunge(v.cs, csSezione) ? 1 : 0);
        scrivi(Valore("Mu = ", v.mu, MOMENTO, 2), 2);
        scrivi(Valore("Nu = ", v.nu, FORZA1, 2), 2);
        if (TaglioVerificato(v))
            scrivi(Valore("VRd = ", v.vrd, FORZA1, 2), Minore(std::fabs(tMax), v.vrd) ? 1 : 0);
        else scrivi("VRd = --", 1);
    }
}

// ---- reinforcement edit ---------------------------------------------------

void DisegnoPalo::SegnaSeModificata(const ARMATURA_PALO& prima) const {
    // Compares the two blocks as written bytes; the callback fires only on a difference.
    if (!palo || !armaturaModificata) return;
    // Every stored byte counts, the reserved ones included.
    BinaryWriter a, b;
    prima.Write(a);
    palo->armatura.Write(b);
    if (a.Bytes() != b.Bytes()) armaturaModificata();
}

void DisegnoPalo::EditArmatura(QWidget* owner) {
    if (!palo) return;
    auto& modifica = FinestrePaloFoglio().modificaArmature;
    // Tube and generic sections only get the editor: no copy, no recomputation and no marking.
    if (palo->tipoSezione == SEZIONE_TUBO || palo->tipoSezione == SEZIONE_GENERICA) {
        if (modifica) modifica(owner, palo);
        return;
    }
    const ARMATURA_PALO copia = palo->armatura;
    // Without an editor the result is 2, so the reinforcement is restored just as on a cancel.
    const int esito = modifica ? modifica(owner, palo) : 2;
    if (esito != 1) {
        palo->armatura = copia;
        return;
    }
    SetSezioni();
    const ARMATURA_PALO& a = palo->armatura;
    const bool uguali = a.nFerriSup == copia.nFerriSup && a.nFerriInf == copia.nFerriInf &&
                        a.diametroFerriSup == copia.diametroFerriSup && a.diametroFerriInf == copia.diametroFerriInf &&
                        a.profonditaCambio == copia.profonditaCambio;
    // The type is 1 when the bar counts, bar diameters or split depth changed, and 2 when only
    // other fields did.
    const int tipo = uguali ? 2 : 1;
    // No per-combination analysis runs here, so the limit pressures that go
    // with the stored actions stay as they are.
    const int r = Ricalcola(a.profonditaCambio, tipo);
    // What the editor and the recomputation left is saved data: a block that
    // differs from the one before marks the project (one that Ricalcola
    // refused too: the edit stays).
    SegnaSeModificata(copia);
    if (r == 0) return;
    // The plastic-hinge warning comes only after an accepted recomputation with gerarchia on.
    if (palo->armatura.gerarchia && VerificaCernieraPlastica(*palo) == 0)
        MessageBoxAppOk("Superata capacità resistente palo (formazione cerniera plastica)!");
    if (owner) owner->update();
}

// ---- neutral axis ---------------------------------------------------------

bool DisegnoPalo::CalcolaAsseNeutro(double x, double y) {
    (void)x;
    // x plays no part. The flag is cleared first so that any failed step leaves no axis. A
    // combination in range is needed. The lower stretch applies at or below the split (100·depth
    // in cm), and the section is built for the diameter at z. N is slot 2, direction 0, of node i.
    asseNeutro = false;
    if (!palo || combinazione < 0 || static_cast<size_t>(combinazione) >= palo->risultati.size()) return false;
    const double z = std::clamp(-y, 0.0, static_cast<double>(lunghezzaCm));
    const int i = NodoAQuota(z);
    const bool inferiore = DueTratti() && 100.0 * ProfonditaCambio() <= z;
    const double D = palo->DiametroAQuota(z);
    auto sezione = SezioneTratto(*palo, D, inferiore);
    if (!sezione) return false;
    cArmaturaPalo arm(*palo, statiLimite, csSezione);
    double M = 0, T = 0;
    const RISULTATO_PALO& r = palo->risultati[static_cast<size_t>(combinazione)];
    arm.AzioniNodo(r, i, M, T);
    const double N = i < r.nodi.nNodi ? r.nodi.Valore(2, 0, i) : 0.0;
    // The bending that turns the section about a horizontal axis: the one
    // of the two whose neutral axis runs across the section.
    auto orizzontale = [](const RISULTATO_ELASTICO& e) {
        return e.ok && std::fabs(e.asse2.x - e.asse1.x) >= std::fabs(e.asse2.y - e.asse1.y);
    };
    // First M acts about one axis. If that neutral axis is not horizontal, M is tried about the
    // other axis, and a second result that is still not horizontal has its ends turned before use.
    // A failed second try keeps the first result.
    RISULTATO_ELASTICO el = sezione->StatoElastico(cPoint3D(M, 0, N));
    if (!orizzontale(el)) {
        RISULTATO_ELASTICO e2 = sezione->StatoElastico(cPoint3D(0, M, N));
        if (e2.ok && !orizzontale(e2)) {
            // The same stress state turned by a quarter about the centre.
            e2.asse1 = cPointR(e2.asse1.y, D - e2.asse1.x);
            e2.asse2 = cPointR(e2.asse2.y, D - e2.asse2.x);
        }
        if (e2.ok) el = e2;
    }
    if (!el.ok) return false;
    // Coincident ends, or ends that are not finite or lie beyond 1e6 in y, draw nothing.
    if ((el.asse2 - el.asse1).Length() < 1e-9) return false;
    if (!std::isfinite(el.asse1.y) || !std::isfinite(el.asse2.y) || std::fabs(el.asse1.y) > 1e6 ||
        std::fabs(el.asse2.y) > 1e6)
        return false;
    // The lower block is used only when it exists; otherwise the upper one is.
    const int b = inferiore && GetBlocco(BloccoSezInf) ? BloccoSezInf : BloccoSezSup;
    const TQzRect* B = GetBlocco(b);
    if (!B) return false;
    const double s = opzDisegnoPalo.scalaSezioni;
    // Left to right across the block: the compressed side on the left of the
    // directed line stays above when the first end is on the right.
    const bool versoDestra = el.asse1.x <= el.asse2.x;
    const double y0 = versoDestra ? el.asse2.y : el.asse1.y, y1 = versoDestra ? el.asse1.y : el.asse2.y;
    // Only each end's y is kept, scaled and measured up from the block's bottom; the line spans
    // the block's full width.
    asseNeutroP0 = cPointR(B->right, y0 * s + B->bottom);
    asseNeutroP1 = cPointR(B->left, y1 * s + B->bottom);
    if (!versoDestra) std::swap(asseNeutroP0, asseNeutroP1);
    asseNeutroBlocco = b;
    asseNeutro = true;
    return true;
}

// Redraws the last computed axis in dark red and hatches the piece that CutByLine returns from a
// circle polygon built on the block's corners, when that piece has at least three vertices.
void DisegnoPalo::DrawAsseNeutro(QZ_Dxf* dev) const {
    if (!dev || !asseNeutro) return;
    const TQzRect* B = GetBlocco(asseNeutroBlocco);
    if (!B) return;
    // The polygon's own drawing uses the shared save slot: pen and brush
    // are kept here.
    const QzPen penna = dev->GetPen();
    const QzBrush pennello = dev->GetBrush();
    SetPen(dev, RGB(128, 0, 0), psSolid, 0, 0);
    SetBrush(dev, RGB(128, 0, 0), bsBDiagonal, 0);
    dev->LineR(asseNeutroP0, asseNeutroP1, 1.0);
    const cPoligono cerchio(B->TopLeft(), B->BottomRight(), 32, 0, 360, -1);
    const cPoligono compresso = cerchio.CutByLine(asseNeutroP0, asseNeutroP1);
    if (compresso.GetCount() >= 3) compresso.Draw(*dev, 1.0, cPointR(0, 0));
    dev->SetPenObj(penna);
    dev->SetBrushObj(pennello);
}

// Computes the axis and draws it only on success.
void DisegnoPalo::DrawAsseNeutro(QZ_Dxf* dev, double x, double y) {
    if (CalcolaAsseNeutro(x, y)) DrawAsseNeutro(dev);
}

// ---- domain ---------------------------------------------------------------

std::vector<cPointR> DisegnoPalo::DominioSezione(cPointR punto, std::vector<cPointR>* secondo,
                                                 std::vector<cPointR>* momentoCurvatura) {
    // The outputs are emptied first, so every early return leaves them empty. Generic and tube
    // sections, and points outside the outline, give nothing. The moment–curvature curve is
    // computed with the pile's current combination switched to the selected one and then put back;
    // each point is curvature magnitude against moment magnitude.
    if (secondo) secondo->clear();
    if (momentoCurvatura) momentoCurvatura->clear();
    if (!palo || palo->tipoSezione == SEZIONE_GENERICA || palo->tipoSezione == SEZIONE_TUBO) return {};
    if (contorno.GetCount() < 3 || !contorno.IsInside(punto, 1)) return {};
    const double z = std::clamp(-punto.y, 0.0, static_cast<double>(lunghezzaCm));
    std::vector<cPointR> d = ::DominioSezione(*palo, z, secondo);
    if (momentoCurvatura && combinazione >= 0) {
        std::vector<PUNTO_STATO_LIMITE> curva;
        const int prima = palo->combinazioneCorrente;
        palo->combinazioneCorrente = combinazione;
        DominioSezionePalo(*palo, z, NodoAQuota(z), nullptr, &curva);
        palo->combinazioneCorrente = prima;
        for (const PUNTO_STATO_LIMITE& p : curva)
            momentoCurvatura->push_back(cPointR(std::hypot(p.deformazione.x, p.deformazione.y),
                                                std::hypot(p.forze.x, p.forze.y)));
    }
    return d;
}

/*
 * Paints one page of the page composer and counts its drawings. DisegnaPaginaLayout sets the
 * output mode for the pass and paints the page's captions. Then, for each drawing placed on the
 * page, it switches the graphics model to that drawing's view, combination and sub-view, moves the
 * viewport origin to the drawing's position and calls DrawVista. Two scope guards, ModoPassata and
 * StatoFinestra, undo these changes on return or on an exception, so the window keeps its own
 * state. DisegniPaginaLayout uses the same filter without painting.
 */
#include "graphics/PaginaLayout.h"

#include <cmath>

#include "graphics/Captions.h"
#include "graphics/Impaginatore.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/QzDxf.h"
#include "graphics/VisteGrafica.h"
#include "model/Project.h"
#include "platform/Canvas.h"

namespace {
// The stress profile (views 11-14) or the bulb grid (15-16) of the model's
// view and combination, when its section point is picked.
void RicalcolaTensioni(ModelloGrafica& m) {
    // Pile projects never recompute here.
    if (m.Modo() == MODO_PALO || StatoVista().FaseSezione != 1) return;
    const int v = m.Vista();
    // Each slot is called only when something is registered in it; calling an empty std::function
    // would throw.
    if (v >= 11 && v <= 14 && Pittori().calcolaTensioni) Pittori().calcolaTensioni(m);
    if ((v == 15 || v == 16) && Pittori().calcolaBulbo) Pittori().calcolaBulbo(m);
}

bool VistaTensioni(int v) { return v >= 11 && v <= 16; }

// The window's view, combination and stratigraphy sub-view while the placed
// drawings paint with their own, and the page's viewport origin: all put
// back when the page ends, however it ends.
class StatoFinestra {
public:
    // origine_ is the device point of logical (0,0), which is the viewport origin the page mapping
    // set.
    StatoFinestra(ModelloGrafica& m, Canvas& c)
        : m_(m), c_(c), vista_(m.Zoom.Vista), combinazione_(m.Combinazione), inviluppo_(m.Inviluppo),
          sottoVista_(StatoVista().SottoVistaStratigrafia), origine_(c.LPtoDP(TPoint{0, 0})) {}
    // The viewport is restored first, then the model. The stress data are recomputed for the
    // restored view only when Applica recomputed them for a placed drawing, so a page with no
    // stress drawing leaves the window's data untouched.
    ~StatoFinestra() {
        c_.SetViewportOrg(origine_.x, origine_.y);
        m_.Zoom.Vista = vista_;
        m_.Combinazione = combinazione_;
        m_.Inviluppo = inviluppo_;
        StatoVista().SottoVistaStratigrafia = sottoVista_;
        if (ricalcolato_) RicalcolaTensioni(m_);
    }
    StatoFinestra(const StatoFinestra&) = delete;
    StatoFinestra& operator=(const StatoFinestra&) = delete;

    // The state of a placed drawing, its world origin at its position.
    void Applica(const PlacedDrawing& d) {
        // The data are recomputed only when the view or the combination changes, so two stress
        // drawings in a row with the same view and combination reuse one profile.
        const bool cambiata = m_.Combinazione != d.combination || m_.Zoom.Vista != d.view;
        m_.Zoom.Vista = d.view;
        m_.Combinazione = d.combination;
        // On a pile project a negative combination selects the envelope; in every other case the
        // envelope flag is cleared.
        m_.Inviluppo = (m_.Modo() == MODO_PALO && d.combination < 0) ? 1 : 0;
        // Only the stratigraphy view takes a stored sub-view. Any other drawing gets the window's
        // own, so one drawing's sub-view never carries over to the next.
        if (d.view == 1 && d.subView >= 0) StatoVista().SottoVistaStratigrafia = d.subView;
        else StatoVista().SottoVistaStratigrafia = sottoVista_;
        if (VistaTensioni(d.view) && cambiata) {
            RicalcolaTensioni(m_);
            ricalcolato_ = true;
        }
        // The origin is reset before the conversion, so d.position is mapped through the page
        // mapping and not through the previous drawing's offset.
        c_.SetViewportOrg(origine_.x, origine_.y);
        const TPoint o = c_.LPtoDP(TPoint{static_cast<int>(d.position.x), static_cast<int>(d.position.y)});
        c_.SetViewportOrg(o.x, o.y);
    }
    void Origine() { c_.SetViewportOrg(origine_.x, origine_.y); }

private:
    ModelloGrafica& m_;
    Canvas& c_;
    int vista_, combinazione_, inviluppo_, sottoVista_;
    TPoint origine_;
    bool ricalcolato_ = false;
};

// Positions beyond what a logical coordinate holds are not painted.
bool PosizioneValida(const cPointR& p) {
    // A position of 2e9, an infinity or a NaN is skipped, so the int casts in Applica always stay
    // in range.
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < 1e9 && std::fabs(p.y) < 1e9;
}

// Holds the global DrawOutputMode at modo for one pass and sets it back to 0 when the scope ends,
// including when painting throws.
class ModoPassata {
public:
    explicit ModoPassata(int modo) { DrawOutputMode = modo; }
    ~ModoPassata() { DrawOutputMode = 0; }
    ModoPassata(const ModoPassata&) = delete;
    ModoPassata& operator=(const ModoPassata&) = delete;
};
}  // namespace

int DisegniPaginaLayout(const IMPAGINATORE& imp, int pagina) {
    int n = 0;
    for (int i = 0; i < imp.Count(); ++i) {
        const PlacedDrawing* d = imp.Get(i);
        if (d && d->page == pagina && PosizioneValida(d->position)) ++n;
    }
    return n;
}

int DisegnaPaginaLayout(ModelloGrafica& m, Canvas& canvas, IMPAGINATORE& imp, int pagina, int modo) {
    ModoPassata passata(modo);
    QZ_Dxf dev(&canvas);
    // Captions are painted first, so the drawings paint over them. scala is copied into a local so
    // that its address can be passed.
    if (!IsCaptionListEmpty(imp.Didascalie)) {
        const double scala = imp.Scala;
        DrawCaptions(&dev, imp.Didascalie, pagina, -1, &scala, -1, -1, -2);
    }
    int disegnati = 0;
    // Built after the captions, so the origin it records is the page's. Being declared after
    // passata, it is destroyed first, so its restore and any recompute run while the output mode
    // is still set.
    StatoFinestra stato(m, canvas);
    for (int i = 0; i < imp.Count(); ++i) {
        const PlacedDrawing* d = imp.Get(i);
        if (!d || d->page != pagina || !PosizioneValida(d->position)) continue;
        stato.Applica(*d);
        DrawVista(m, &dev);
        // Puts the page origin back before the next drawing.
        stato.Origine();
        ++disegnati;
    }
    return disegnati;
}

/*
 * Keeps the list of drawings placed on the preview pages and edits it in logical page units, where
 * x grows rightwards from 0 and y falls from 0 at the top edge to -pageHeight. A drawing's page is
 * -1 until PlaceUnplaced or Paste sets it; Cut and Unplace return drawings to that state. Removals
 * report through OnDelete, so holders of indexes update them with IndexAfterDelete. One instance
 * lives for the whole process and is emptied when the current project is cleared.
 */
#include "graphics/Impaginatore.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/Utility.h"
#include "model/Project.h"

PlacedDrawing* IMPAGINATORE::Get(int i) {
    return (i >= 0 && i < Count()) ? &drawings_[static_cast<size_t>(i)] : nullptr;
}
const PlacedDrawing* IMPAGINATORE::Get(int i) const {
    return (i >= 0 && i < Count()) ? &drawings_[static_cast<size_t>(i)] : nullptr;
}

void IMPAGINATORE::Clear() {
    Didascalie.Clear();
    ClearDrawings();
    NumeroPagine = 0;
}

// Swapping with an empty vector also frees the storage; OnDelete gets -1 for "all".
void IMPAGINATORE::ClearDrawings() {
    std::vector<PlacedDrawing>().swap(drawings_);
    if (OnDelete) OnDelete(-1);
}

void IMPAGINATORE::Add(const PlacedDrawing& d) { drawings_.push_back(d); }

void IMPAGINATORE::Delete(int i) {
    if (i < 0 || i >= Count()) return;
    drawings_.erase(drawings_.begin() + i);
    if (drawings_.empty()) std::vector<PlacedDrawing>().swap(drawings_);
    // Called after the erase, so the list already has its new indexes.
    if (OnDelete) OnDelete(i);
}

int IMPAGINATORE::CountPages() {
    int highest = -1;
    for (const PlacedDrawing& d : drawings_) highest = std::max(highest, d.page);
    // Unplaced drawings have page -1, so a layout with none placed counts 0 pages.
    NumeroPagine = highest + 1;
    return NumeroPagine;
}

void IMPAGINATORE::CentreHorizontally(int pageWidth, int page) {
    for (PlacedDrawing& d : drawings_)
        if (d.page == page) d.position.x = (pageWidth - d.box.Width()) / 2 - d.box.left;
}

void IMPAGINATORE::CentreVertically(int pageHeight, int page) {
    if (drawings_.empty()) return;
    struct Voce {
        PlacedDrawing* d;
        double top, bottom, height;
    };
    std::vector<Voce> voci;
    double alto = -1e300, basso = 1e300, somma = 0;
    for (PlacedDrawing& d : drawings_) {
        if (d.page != page) continue;
        const double top = d.position.y + d.box.top;
        const double bottom = d.position.y - std::fabs(d.box.bottom);
        const double height = d.box.top - d.box.bottom;
        voci.push_back({&d, top, bottom, height});
        alto = std::max(alto, top);
        basso = std::min(basso, bottom);
        somma += height;
    }
    if (voci.empty()) return;
    // Keeps the group's span from highest top to lowest bottom and centres it. Example: page 1000,
    // span -100 to -500, heights 100 and 150: margin 300, gap 150; tops land at -300 and -550.
    const double margine = (pageHeight - (alto - basso)) * 0.5;
    if (voci.size() == 1) {
        voci[0].d->position.y = -margine - voci[0].d->box.top;
        return;
    }
    std::stable_sort(voci.begin(), voci.end(), [](const Voce& a, const Voce& b) { return a.top > b.top; });
    const double gap = (alto - basso - somma) / static_cast<double>(voci.size() - 1);
    double y = -margine;
    for (Voce& v : voci) {
        v.d->position.y = y - v.d->box.top;
        y = y - v.height - gap;
    }
}

void IMPAGINATORE::PlaceUnplaced(int pageWidth, int pageHeight) {
    double y0 = -10;
    int highest = -1;
    for (const PlacedDrawing& d : drawings_) highest = std::max(highest, d.page);
    // Whether the page being filled holds a drawing: a drawing taller than
    // the page goes on the page it starts, never after an empty one.
    bool occupied = false;
    if (highest < 0) {
        NumeroPagine = 0;
    } else {
        // The last page in use stays open; filling continues below its lowest drawing.
        NumeroPagine = highest;
        occupied = true;
        for (const PlacedDrawing& d : drawings_)
            if (d.page == highest) y0 = std::min(y0, d.position.y + d.box.bottom);
    }
    const double gap = Distanza * Scala;
    for (PlacedDrawing& d : drawings_) {
        if (d.page != -1) continue;
        const double height = d.box.Height();
        // Example, empty layout, page 1000, gap 100: heights 600 and 500 go at tops -10 and 0 of
        // pages 0 and 1.
        if (y0 - height < -pageHeight && occupied) {
            ++NumeroPagine;
            y0 = 0;
        }
        d.position.y = y0 - d.box.top;
        d.position.x = CentraOrizzontale ? (pageWidth - d.box.Width()) / 2 - d.box.left : -d.box.left;
        d.page = NumeroPagine;
        occupied = true;
        y0 -= height + gap;
    }
    // NumeroPagine held the last page index; one more makes it the count.
    ++NumeroPagine;
}

int IMPAGINATORE::DrawingAt(double x, double y, int page) const {
    // Scans in list order and includes the box edges, so overlaps return the earliest drawing.
    for (int i = 0; i < Count(); ++i) {
        const PlacedDrawing& d = drawings_[static_cast<size_t>(i)];
        if (d.page != page) continue;
        if (x >= d.position.x + d.box.left && x <= d.position.x + d.box.right && y >= d.position.y + d.box.bottom &&
            y <= d.position.y + d.box.top)
            return i;
    }
    return -1;
}

void IMPAGINATORE::Snap(int i) {
    PlacedDrawing* d = Get(i);
    const double s = PassoSnap * Scala;
    if (!d || !(s > 0)) return;
    // Step 50 (0.5 cm at scale 100): a top edge at -73 rounds to -50.
    d->position.y = s * RoundToInt((d->position.y + d->box.top) / s) - d->box.top;
    d->position.x = s * RoundToInt(d->position.x / s);
}

void IMPAGINATORE::Cut(int i) {
    // Page -1 also makes the next PlaceUnplaced place it again.
    if (PlacedDrawing* d = Get(i)) d->page = -1;
}

void IMPAGINATORE::Paste(int i, int page, const cPointR& point) {
    PlacedDrawing* d = Get(i);
    if (!d) return;
    d->page = page;
    d->position.x = point.x;
    d->position.y = point.y - d->box.top;
}

void IMPAGINATORE::Unplace() {
    for (PlacedDrawing& d : drawings_) d.page = -1;
}

int IMPAGINATORE::IndexAfterDelete(int index, int deleted) {
    if (index < 0 || deleted < 0 || index == deleted) return -1;
    // Deleting 2 turns 5 into 4 and keeps 1.
    return index > deleted ? index - 1 : index;
}

IMPAGINATORE& Impaginatore() {
    // Built on first call and shared by every caller.
    static IMPAGINATORE composer;
    return composer;
}

namespace {
void PulisciImpaginatore() { Impaginatore().Clear(); }
}  // namespace

void CollegaImpaginatoreAlProgetto() {
    // A project read into a new instance arrives without the hooks of the
    // old one: the hook is looked for, not remembered.
    auto& hooks = ProgettoCorrente().allaPulizia;
    for (const auto& f : hooks) {
        // Only hooks stored as plain function pointers can match, so repeated calls add it at most
        // once.
        auto* fn = f.target<void (*)()>();
        if (fn && *fn == &PulisciImpaginatore) return;
    }
    hooks.push_back(&PulisciImpaginatore);
}

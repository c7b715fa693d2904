#include "graphics/Impaginatore.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

void IMPAGINATORE::ClearDrawings() { std::vector<PlacedDrawing>().swap(drawings_); }

void IMPAGINATORE::Add(const PlacedDrawing& d) { drawings_.push_back(d); }

void IMPAGINATORE::Delete(int i) {
    if (i < 0 || i >= Count()) return;
    drawings_.erase(drawings_.begin() + i);
    if (drawings_.empty()) std::vector<PlacedDrawing>().swap(drawings_);
}

int IMPAGINATORE::CountPages() {
    int highest = -1;
    for (const PlacedDrawing& d : drawings_) highest = std::max(highest, d.page);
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

IMPAGINATORE& Impaginatore() {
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
        auto* fn = f.target<void (*)()>();
        if (fn && *fn == &PulisciImpaginatore) return;
    }
    hooks.push_back(&PulisciImpaginatore);
}

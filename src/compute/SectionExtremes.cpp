// Candidate extreme fibres of a section for one direction of the axis.
#include "compute/SectionExtremes.h"

#include <algorithm>
#include <cmath>

void cFibreEstreme::Inizia(cPointR u) {
    u_ = u;
    pronta_ = false;
    tutti_.clear();
    gruppi_.assign(1, 0);
}

void cFibreEstreme::AggiungiGruppo(const cPointR* p, size_t n) {
    tutti_.insert(tutti_.end(), p, p + n);
    gruppi_.push_back(tutti_.size());
}

void cFibreEstreme::Chiudi() {
    scala_ = 1;
    for (const cPointR& p : tutti_) scala_ = std::max(scala_, 1 + std::fabs(p.x) + std::fabs(p.y));
    // The distance of p from an axis through a, u.x (p.y - a.y) - u.y (p.x -
    // a.x), is rounded by a few units in 1e-16 of |p| + |a|, at most 1e4
    // times the scale (Vicina): some 1e-11 of the scale. A direction that
    // differs by 1e-14 (the same axis moved, its direction computed again)
    // moves it by some 1e-10 of the scale. The strain a x + b y + c of a
    // plane whose gradient is normal to the axis orders the points as their
    // distances do, within the same amounts. A hair of 1e-9 of the scale is
    // wider than all of that together.
    const double pelo = 1e-9 * scala_;
    punti_.clear();
    inizio_.assign(1, 0);
    lati_.clear();
    inizioLati_.assign(1, 0);
    for (size_t g = 0; g + 1 < gruppi_.size(); ++g) {
        const cPointR* p = tutti_.data() + gruppi_[g];
        const size_t n = gruppi_[g + 1] - gruppi_[g];
        proiezioni_.resize(n);
        double alto = -1e300, basso = 1e300;
        for (size_t k = 0; k < n; ++k) {
            const double w = u_.x * p[k].y - u_.y * p[k].x;
            proiezioni_[k] = w;
            alto = std::max(alto, w);
            basso = std::min(basso, w);
        }
        const double sopra = alto - pelo, sotto = basso + pelo;
        bassi_.clear();
        for (size_t k = 0; k < n; ++k) {
            const bool su = proiezioni_[k] >= sopra, giu = proiezioni_[k] <= sotto;
            if (su || giu) punti_.push_back(p[k]);
            if (su) lati_.push_back(p[k]);
            if (giu) bassi_.push_back(p[k]);
        }
        inizio_.push_back(punti_.size());
        inizioLati_.push_back(lati_.size());
        lati_.insert(lati_.end(), bassi_.begin(), bassi_.end());
        inizioLati_.push_back(lati_.size());
    }
    pronta_ = true;
}

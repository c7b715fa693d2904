// Strip integrals of a section polygon for many lines of one direction.
#include "compute/SectionStrips.h"

#include <algorithm>
#include <cmath>
#include <numeric>

void cStrisceDirezione::AggiungiLato(cPointR V, cPointR W, double* s) {
    // The terms of PolygonMomentIntegrals for one edge, before scaling.
    const double c = V.x * W.y - W.x * V.y;
    s[0] += c;
    s[1] += c * (V.x + W.x);
    s[2] += c * (V.y + W.y);
    s[3] += c * ((V.x + W.x) * (V.x + W.x) - V.x * W.x);
    s[4] += c * ((V.y + W.y) * (V.y + W.y) - V.y * W.y);
    s[5] += c * ((V.x + W.x) * (V.y + W.y) + V.x * V.y + W.x * W.y);
    s[6] += c * (V.x + W.x) * (V.x * V.x + W.x * W.x);
    s[7] += c * (V.y + W.y) * (V.y * V.y + W.y * W.y);
    s[8] += c * (V.y * V.y * (3 * V.x + W.x) + W.y * W.y * (3 * W.x + V.x) + 2 * V.y * W.y * (V.x + W.x));
    s[9] += c * (V.x * V.x * (3 * V.y + W.y) + W.x * W.x * (3 * W.y + V.y) + 2 * V.x * W.x * (V.y + W.y));
}

void cStrisceDirezione::Prepara(const cPointR* v, int n, cPointR normale) {
    vertici_.assign(v, v + n);
    normale_ = normale;
    const size_t N = static_cast<size_t>(n);
    w_.resize(N);
    for (size_t k = 0; k < N; ++k) w_[k] = normale.x * v[k].x + normale.y * v[k].y;
    livelli_ = w_;
    std::sort(livelli_.begin(), livelli_.end());
    livelli_.erase(std::unique(livelli_.begin(), livelli_.end()), livelli_.end());
    const size_t m = livelli_.size();
    // The level of each vertex by its index among the levels; an edge spans
    // the levels of its two ends.
    livello_.resize(N);
    for (size_t k = 0; k < N; ++k)
        livello_[k] = static_cast<int>(std::lower_bound(livelli_.begin(), livelli_.end(), w_[k]) - livelli_.begin());
    auto basso = [&](size_t i) { return std::min(livello_[i], livello_[i + 1 < N ? i + 1 : 0]); };
    auto alto = [&](size_t i) { return std::max(livello_[i], livello_[i + 1 < N ? i + 1 : 0]); };

    // Edges by their lower end, highest first (placed by the counts of edges
    // above each level): the edges wholly above a line are then a leading
    // run of this order, with running totals of their terms (the last one is
    // the whole polygon).
    sopra_.assign(m + 1, 0);
    for (size_t i = 0; i < N; ++i) ++sopra_[static_cast<size_t>(basso(i))];
    for (size_t j = m; j-- > 0;) sopra_[j] += sopra_[j + 1];
    riempiti_.assign(sopra_.begin() + 1, sopra_.end());
    ordine_.resize(N);
    for (size_t i = 0; i < N; ++i)
        ordine_[static_cast<size_t>(riempiti_[static_cast<size_t>(basso(i))]++)] = static_cast<int>(i);
    cumulate_.assign((N + 1) * kTermini, 0.0);
    for (size_t r = 0; r < N; ++r) {
        const size_t i = static_cast<size_t>(ordine_[r]);
        double* s = &cumulate_[(r + 1) * kTermini];
        std::copy(s - kTermini, s, s);
        AggiungiLato(v[i], v[i + 1 < N ? i + 1 : 0], s);
    }
    intero_.assign(cumulate_.end() - kTermini, cumulate_.end());

    // Per band j (lines above level j - 1, not above level j) the edges
    // wholly above are the first sopra_[j] of that order (lower end at level
    // j or higher); the edges crossing have the lower end at level j - 1 or
    // lower and the upper end at level j or higher: each edge crosses the
    // bands basso + 1 .. alto.
    primo_.assign(m + 2, 0);
    for (size_t i = 0; i < N; ++i)
        for (int j = basso(i) + 1; j <= alto(i); ++j) ++primo_[static_cast<size_t>(j) + 1];
    for (size_t j = 0; j <= m; ++j) primo_[j + 1] += primo_[j];
    attraversati_.resize(static_cast<size_t>(primo_[m + 1]));
    riempiti_.assign(primo_.begin(), primo_.end() - 1);
    for (size_t i = 0; i < N; ++i)
        for (int j = basso(i) + 1; j <= alto(i); ++j)
            attraversati_[static_cast<size_t>(riempiti_[static_cast<size_t>(j)]++)] = static_cast<int>(i);
    ultimaNota_ = false;
}

bool cStrisceDirezione::PerDirezione(cPointR normale) const {
    // Two normals of one direction computed from planes of different
    // curvature differ in the last bits only; a line moved by that much moves
    // by far less than the last digit any result keeps.
    return std::fabs(normale.x - normale_.x) < 1e-14 && std::fabs(normale.y - normale_.y) < 1e-14;
}

void cStrisceDirezione::Sopra(double h, double* s) const {
    if (ultimaNota_ && h == ultimaH_) {
        std::copy(ultima_, ultima_ + kTermini, s);
        return;
    }
    const int n = static_cast<int>(vertici_.size());
    // The band of the line: above level j - 1, not above level j.
    const size_t j = static_cast<size_t>(std::lower_bound(livelli_.begin(), livelli_.end(), h) - livelli_.begin());
    // Edges wholly above the line: their running total.
    const double* c = &cumulate_[static_cast<size_t>(sopra_[j]) * kTermini];
    std::copy(c, c + kTermini, s);
    // Edges crossing it: the piece above and the stretch of the line from
    // the crossing to its foot H.
    if (j > 0 && j < livelli_.size()) {
        const cPointR H = normale_ * h;
        for (int k = primo_[j]; k < primo_[j + 1]; ++k) {
            const int i = attraversati_[static_cast<size_t>(k)];
            const int jj = i + 1 < n ? i + 1 : 0;
            const double wi = w_[static_cast<size_t>(i)], wj = w_[static_cast<size_t>(jj)];
            const cPointR V = vertici_[static_cast<size_t>(i)], W = vertici_[static_cast<size_t>(jj)];
            const cPointR C = V + (W - V) * ((h - wi) / (wj - wi));
            if (wi >= h) {
                AggiungiLato(V, C, s);
                AggiungiLato(C, H, s);
            } else {
                AggiungiLato(H, C, s);
                AggiungiLato(C, W, s);
            }
        }
    }
    ultimaH_ = h;
    std::copy(s, s + kTermini, ultima_);
    ultimaNota_ = true;
}

double cStrisceDirezione::Striscia(double h1, double h2, bool tagliaSotto, bool tagliaSopra,
                                   IntegraliPoligono& out) const {
    double s[kTermini];
    if (tagliaSotto)
        Sopra(h1, s);
    else
        std::copy(intero_.begin(), intero_.end(), s);
    if (tagliaSopra) {
        double t[kTermini];
        Sopra(h2, t);
        for (int k = 0; k < kTermini; ++k) s[k] -= t[k];
    }
    out.x = s[1] / 6.0;
    out.y = s[2] / 6.0;
    out.xx = s[3] / 12.0;
    out.yy = s[4] / 12.0;
    out.xy = s[5] / 24.0;
    out.xxx = s[6] / 20.0;
    out.yyy = s[7] / 20.0;
    out.xyy = s[8] / 60.0;
    out.xxy = s[9] / 60.0;
    return s[0] / 2.0;
}

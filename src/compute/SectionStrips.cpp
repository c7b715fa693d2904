// Strip integrals of a section polygon for many lines of one direction.
#include "compute/SectionStrips.h"

#include <algorithm>
#include <cmath>

void cStrisceDirezione::Prepara(const cPointR* v, int n, cPointR normale) {
    normale_ = Coppia{normale.x, normale.y};
    tangente_ = Coppia{normale.y, -normale.x};
    const cPointR t(tangente_[0], tangente_[1]);
    const size_t N = static_cast<size_t>(n);
    s_.resize(N);
    w_.resize(N);
    for (size_t k = 0; k < N; ++k) {
        s_[k] = t.x * v[k].x + t.y * v[k].y;
        w_[k] = normale.x * v[k].x + normale.y * v[k].y;
    }
    livelli_ = w_;
    std::sort(livelli_.begin(), livelli_.end());
    livelli_.erase(std::unique(livelli_.begin(), livelli_.end()), livelli_.end());
    const size_t m = livelli_.size();
    livello_.resize(N);
    for (size_t k = 0; k < N; ++k)
        livello_[k] = static_cast<int>(std::lower_bound(livelli_.begin(), livelli_.end(), w_[k]) - livelli_.begin());

    // Each edge that is not along a line crosses the bands between the
    // levels of its ends, with s = s(upper end) - q (w(upper end) - w).
    fasce_.assign(m > 0 ? m - 1 : 0, Fascia{});
    for (size_t i = 0; i < N; ++i) {
        const size_t j = i + 1 < N ? i + 1 : 0;
        if (livello_[i] == livello_[j]) continue;
        const bool sale = livello_[j] > livello_[i];
        const size_t a = sale ? i : j, b = sale ? j : i;  // lower and upper end
        const double segno = sale ? 1.0 : -1.0;
        const double q = (s_[b] - s_[a]) / (w_[b] - w_[a]);
        for (int f = livello_[a]; f < livello_[b]; ++f) {
            const size_t k = static_cast<size_t>(f);
            // s at the band's upper level, and its change with the depth.
            const double s0 = f + 1 == livello_[b] ? s_[b] : s_[b] - q * (w_[b] - livelli_[k + 1]);
            const double ds = -q;
            Fascia& F = fasce_[k];
            F.a[0] += segno * s0;
            F.b[0] += segno * ds;
            F.a[1] += segno * 0.5 * s0 * s0;
            F.b[1] += segno * s0 * ds;
            F.c[1] += segno * 0.5 * ds * ds;
        }
    }
    // Four cells per level: mostly none or one level inside a cell.
    const size_t celle = 4 * m;
    scalaCaselle_ = m > 1 ? static_cast<double>(celle) / (livelli_.back() - livelli_.front()) : 0.0;
    caselle_.assign(celle + 1, 0);
    for (size_t c = 0, j = 0; c <= celle && m > 1; ++c) {
        const double inizio = livelli_.front() + static_cast<double>(c) / scalaCaselle_;
        while (j + 2 < m && livelli_[j + 1] <= inizio) ++j;
        caselle_[c] = j;
    }
    cumulate_.assign(m, Momenti{});  // zeros
    for (size_t k = m > 0 ? m - 1 : 0; k-- > 0;)
        AggiungiFascia(k, livelli_[k + 1] - livelli_[k], cumulate_[k + 1], cumulate_[k]);
    std::fill(std::begin(tracce_), std::end(tracce_), size_t{0});
    // An outline on one level (no area) gets its level twice, a band of no
    // width no line lies in: a line's band is looked for between two levels.
    if (m == 1) livelli_.push_back(livelli_.front());
}

const cStrisceDirezione::Momenti cStrisceDirezione::kNulla{};

size_t cStrisceDirezione::CercaFascia(double h) const {
    // The band the table of positions gives, moved to the exact one by the
    // levels themselves: at or above level j, below level j + 1.
    const double q = (h - livelli_.front()) * scalaCaselle_;
    size_t j = caselle_[q < static_cast<double>(caselle_.size() - 1) ? static_cast<size_t>(q) : caselle_.size() - 1];
    j += livelli_[j + 1] <= h ? 1 : 0;  // a cell holds a level, mostly, at most
    while (livelli_[j + 1] <= h) ++j;
    while (livelli_[j] > h) --j;
    return j;
}

// Strip integrals of a section polygon for many lines of one direction.
#include "compute/SectionStrips.h"

#include <algorithm>
#include <cmath>

void cStrisceDirezione::Prepara(const cPointR* v, int n, cPointR normale) {
    normale_ = normale;
    const cPointR t = Tangente();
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
            F.l0 += segno * s0;
            F.l1 += segno * ds;
            F.m0 += segno * 0.5 * s0 * s0;
            F.m1 += segno * s0 * ds;
            F.m2 += segno * 0.5 * ds * ds;
        }
    }
    cumulate_.assign(m * kTermini, 0.0);
    for (size_t k = m - 1; k-- > 0;) {
        double* c = &cumulate_[k * kTermini];
        std::copy(c + kTermini, c + 2 * kTermini, c);
        AggiungiFascia(k, livelli_[k + 1] - livelli_[k], c);
    }
    ultimaNota_ = false;
}

bool cStrisceDirezione::PerDirezione(cPointR normale) const {
    // Two normals of one direction computed from planes of different
    // curvature differ in the last bits only; a line moved by that much moves
    // by far less than the last digit any result keeps.
    return std::fabs(normale.x - normale_.x) < 1e-14 && std::fabs(normale.y - normale_.y) < 1e-14;
}

void cStrisceDirezione::AggiungiFascia(size_t j, double d, double* m) const {
    const Fascia& F = fasce_[j];
    // T[k] = int_0^d t^k dt.
    const double d2 = d * d, d3 = d2 * d, d4 = d3 * d, d5 = d4 * d;
    const double T[5] = {d, d2 * 0.5, d3 * (1.0 / 3), d4 * 0.25, d5 * 0.2};
    // Moments in the depth t below the band's upper level u: int t^k width,
    // int t^k first moment.
    double L[4], M[3];
    for (int k = 0; k < 4; ++k) L[k] = F.l0 * T[k] + F.l1 * T[k + 1];
    for (int k = 0; k < 3; ++k) M[k] = F.m0 * T[k] + F.m1 * T[k + 1] + F.m2 * T[k + 2];
    // Moved to w = u - t.
    const double u = livelli_[j + 1], u2 = u * u;
    m[0] += L[0];
    m[1] += u * L[0] - L[1];
    m[2] += u2 * L[0] - 2 * u * L[1] + L[2];
    m[3] += u2 * u * L[0] - 3 * u2 * L[1] + 3 * u * L[2] - L[3];
    m[4] += M[0];
    m[5] += u * M[0] - M[1];
    m[6] += u2 * M[0] - 2 * u * M[1] + M[2];
}

void cStrisceDirezione::Sopra(double h, double* m) const {
    if (ultimaNota_ && h == ultimaH_) {
        std::copy(ultima_, ultima_ + kTermini, m);
        return;
    }
    if (!(h > livelli_.front())) {
        std::copy(cumulate_.begin(), cumulate_.begin() + kTermini, m);
    } else if (h >= livelli_.back()) {
        std::fill(m, m + kTermini, 0.0);
    } else {
        // The band of the line: at or above level j, below level j + 1. A
        // search whose steps are selections rather than jumps: the lines of
        // successive planes fall in no order a branch predictor could learn.
        size_t j = 0;
        for (size_t n = livelli_.size(); n > 1;) {
            const size_t meta = n / 2;
            j = livelli_[j + meta] <= h ? j + meta : j;
            n -= meta;
        }
        const double* c = &cumulate_[(j + 1) * kTermini];
        std::copy(c, c + kTermini, m);
        AggiungiFascia(j, livelli_[j + 1] - h, m);
    }
    ultimaH_ = h;
    std::copy(m, m + kTermini, ultima_);
    ultimaNota_ = true;
}

void cStrisceDirezione::Striscia(double h1, double h2, bool tagliaSotto, bool tagliaSopra, Momenti& out) const {
    double sotto[kTermini], sopra[kTermini] = {};
    if (tagliaSotto)
        Sopra(h1, sotto);
    else
        std::copy(cumulate_.begin(), cumulate_.begin() + kTermini, sotto);
    if (tagliaSopra) Sopra(h2, sopra);
    for (int k = 0; k < 4; ++k) out.w[k] = sotto[k] - sopra[k];
    for (int k = 0; k < 3; ++k) out.s[k] = sotto[4 + k] - sopra[4 + k];
}

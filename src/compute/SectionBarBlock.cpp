#include "compute/SectionBarBlock.h"

#include <cmath>
#include <cstdint>

#include "compute/VectorBuilds.h"

namespace {

// Each bar's stress, force and moments, written for the vectoriser. The
// arrays are padded to whole vectors with bars of no area, left out of the
// flags by their conta of 0, so that no bar is left to a scalar remainder.
// The branches of the law are selects of values computed for every bar (each
// value is the one the branch would compute), and the flags, when asked for
// (Stati), are ORed. The forces are not summed here: summed a vector at a
// time they would come in another order. The body is inlined into each
// build of the two functions below, so that each build vectorises it for its
// own processor.
template <bool Stati>
[[gnu::always_inline]] inline void StatiBarre(size_t n, const double* __restrict x, const double* __restrict y,
                                              const double* __restrict area, const int64_t* __restrict conta,
                                              double a, double b, double c, const LeggeBarre& legge,
                                              double quasiRotto, double* __restrict tensione,
                                              double* __restrict forza, double* __restrict fx,
                                              double* __restrict fy, int& snervato, int& rotto, int& quasiUltimo) {
    const double Es = legge.Es, elastico = legge.elastico, rottura = legge.rottura, fyd = legge.fyd, Eh = legge.Eh;
    const bool incrudimento = Eh >= 10;
    int64_t sn = 0, ro = 0, qu = 0;
    for (size_t i = 0; i < n; ++i) {
        double eps = a * x[i] + b * y[i] + c;  // Deformazione(x, y)
        eps = std::fabs(eps) < 1e-12 ? 0.0 : eps;
        const double ae = std::fabs(eps);
        // LeggeBarre::Tensione: elastic below |eps_3|, failed beyond the
        // ultimate strain, else yielded (a strain that is not a number too).
        const bool elastica = ae < elastico;
        const bool rotta = !elastica && ae > rottura;
        const double snervata = incrudimento ? fyd + Eh * (ae - elastico) : fyd;
        const double s = elastica ? Es * eps : (rotta ? 0.0 : (eps >= 0 ? snervata : -snervata));
        if constexpr (Stati) {
            const int64_t k = conta[i];
            sn |= k & static_cast<int64_t>(!elastica && !rotta);
            ro |= k & static_cast<int64_t>(rotta);
            qu |= k & static_cast<int64_t>(ae >= quasiRotto);  // false for a strain that is not a number, as the maximum ignores it
        }
        tensione[i] = s;
        const double F = s * area[i];
        forza[i] = F;
        fx[i] = F * x[i];
        fy[i] = F * y[i];
    }
    if constexpr (Stati) {
        snervato |= sn != 0;
        rotto |= ro != 0;
        quasiUltimo |= qu != 0;
    }
}

// The loop with the flags or without them, built for every processor.
ZORQ_VETTORIALE void StatiBarreVettoriali(bool conStati, size_t n, const double* __restrict x,
                                          const double* __restrict y, const double* __restrict area,
                                          const int64_t* __restrict conta, double a, double b, double c,
                                          const LeggeBarre& legge, double quasiRotto, double* __restrict tensione,
                                          double* __restrict forza, double* __restrict fx, double* __restrict fy,
                                          int& snervato, int& rotto, int& quasiUltimo) {
    if (conStati)
        StatiBarre<true>(n, x, y, area, conta, a, b, c, legge, quasiRotto, tensione, forza, fx, fy, snervato, rotto,
                         quasiUltimo);
    else
        StatiBarre<false>(n, x, y, area, conta, a, b, c, legge, quasiRotto, tensione, forza, fx, fy, snervato, rotto,
                          quasiUltimo);
}

}  // namespace

void cBarreAffiancate::Inizia(const LeggeBarre& legge, double quasiRotto) {
    legge_ = legge;
    quasiRotto_ = quasiRotto;
    for (auto* v : {&x_, &y_, &area_, &tensione_, &forza_, &fx_, &fy_}) v->clear();
    conta_.clear();
    destinazione_.clear();
    sospese_ = false;
}

void cBarreAffiancate::Aggiungi(double x, double y, double area, double* destinazione) {
    // Into the first bar of padding, and a new block of padding when needed.
    const size_t i = destinazione_.size();
    if (i == x_.size()) {
        for (auto* v : {&x_, &y_, &area_, &tensione_, &forza_, &fx_, &fy_}) v->resize(i + kCorsie, 0.0);
        conta_.resize(i + kCorsie, 0);
    }
    x_[i] = x;
    y_[i] = y;
    area_[i] = area;
    conta_[i] = 1;
    destinazione_.push_back(destinazione);
}

cPoint3D cBarreAffiancate::Forze(double a, double b, double c, int* snervato, int* rotto, int* quasiUltimo) {
    int nessuno = 0;
    const bool conStati = snervato && rotto && quasiUltimo;
    StatiBarreVettoriali(conStati, x_.size(), x_.data(), y_.data(), area_.data(), conta_.data(), a, b, c, legge_,
                         quasiRotto_, tensione_.data(), forza_.data(), fx_.data(), fy_.data(),
                         conStati ? *snervato : nessuno, conStati ? *rotto : nessuno,
                         conStati ? *quasiUltimo : nessuno);
    sospese_ = true;
    // Summed in the order of the set, one bar after the other.
    cPoint3D R;
    const double *F = forza_.data(), *Fx = fx_.data(), *Fy = fy_.data();
    for (size_t i = 0, n = destinazione_.size(); i < n; ++i) {
        R.z += F[i];
        R.x += Fx[i];
        R.y += Fy[i];
    }
    return R;
}

void cBarreAffiancate::Scrivi() {
    if (!sospese_) return;
    for (size_t i = 0; i < destinazione_.size(); ++i) *destinazione_[i] = tensione_[i];
    sospese_ = false;
}

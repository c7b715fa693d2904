#pragma once
// The bilinear law of a set's bars (AnalisiSezione::TensioneFerro without a
// cyclic law) as the loops over the bars read it: its constants once per
// set, and the stress of a bar inline, with the very operations of
// TensioneFerro.
#include <cmath>

struct LeggeBarre {
    LeggeBarre() = default;
    // From a law's Es, eps_3, eps_4, f_yt and Eh.
    LeggeBarre(double Es_, double eps_3, double eps_4, double f_yt, double Eh_)
        : Es(Es_), elastico(std::fabs(eps_3)), rottura(std::fabs(eps_4) + 1e-7), fyd(-f_yt), Eh(Eh_) {}
    double Es = 0;        // elastic modulus
    double elastico = 0;  // |eps_3|: the end of the elastic branch
    double rottura = 0;   // |eps_4| + 1e-7: beyond it the bar has failed
    double fyd = 0;       // -f_yt
    double Eh = 0;        // hardening modulus, used from 10 up

    double Tensione(double eps) const {
        const double ae = std::fabs(eps);
        if (ae < elastico) return Es * eps;
        if (ae > rottura) return 0.0;
        return Snervata(eps, ae);
    }
    // Tensione, noting in snervato and rotto the branch the bar is on (ae =
    // |eps|).
    double Tensione(double eps, double ae, int& snervato, int& rotto) const {
        if (ae < elastico) return Es * eps;
        if (ae > rottura) {
            rotto = 1;
            return 0.0;
        }
        snervato = 1;
        return Snervata(eps, ae);
    }
    // The yielded branch (ae = |eps|).
    double Snervata(double eps, double ae) const {
        const double s = Eh >= 10 ? fyd + Eh * (ae - elastico) : fyd;
        return eps >= 0 ? s : -s;
    }
};

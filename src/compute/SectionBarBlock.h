#pragma once
// The bars of one set at the limit planes of a domain. A domain tries a few
// hundred planes on the same bars, and each plane needs every bar's strain,
// stress and force: here the bars of a set lie side by side, one array per
// quantity, so that the compiler works on several bars at once, and the
// forces are then summed bar after bar, in the order of the set, as the
// loop over the bars one at a time sums them: the same bits.
#include <cstdint>
#include <vector>

#include "compute/SectionBarLaw.h"
#include "core/Point.h"

class cBarreAffiancate {
public:
    // The bars taken together: a vector of AVX-512 doubles.
    static constexpr size_t kCorsie = 8;

    // Starts an empty set with the law of its bars.
    void Inizia(const LeggeBarre& legge, double quasiRotto);
    // Adds a bar at (x, y) with its area; its stress goes to *destinazione
    // when Scrivi is called.
    void Aggiungi(double x, double y, double area, double* destinazione);

    // The resultant (z: the axial force, x and y: its moments about the
    // axes) of the bars' stresses under the strain plane a x + b y + c. With
    // all three flags given, notes which branches the bars are on: snervato
    // for a yielded bar, rotto for a failed one, quasiUltimo when a strain
    // reaches 3/4 of the ultimate (the flags are only ever set). The
    // stresses are kept until Scrivi.
    cPoint3D Forze(double a, double b, double c, int* snervato = nullptr, int* rotto = nullptr,
                   int* quasiUltimo = nullptr);

    // Writes the stresses of the last plane to the bars, if Forze has
    // computed any since the last Scrivi or Dimentica.
    void Scrivi();
    // Drops the stresses kept: the bars have been given newer ones.
    void Dimentica() { sospese_ = false; }

private:
    LeggeBarre legge_;
    double quasiRotto_ = 0;  // 3/4 of the ultimate strain's magnitude
    // The bars, padded to whole blocks of kCorsie with bars of no area and
    // a conta_ of 0 (1 for a bar of the set; destinazione_ holds the bars of
    // the set only).
    std::vector<double> x_, y_, area_;
    std::vector<int64_t> conta_;
    std::vector<double*> destinazione_;
    std::vector<double> tensione_;           // of the last plane
    bool sospese_ = false;                   // not yet written to the bars
    std::vector<double> forza_, fx_, fy_;    // scratch: each bar's force and moments
};

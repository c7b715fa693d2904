#pragma once
// The points of a section that can be its extreme fibres for one direction
// of the neutral axis. The limit configuration of a trial plane needs, per
// polygon and per bar set, the farthest point on either side of the axis;
// the searches try tens of axes of one direction, moved across the section,
// and which points are the farthest does not depend on where the axis lies.
// So for a direction the points of each group whose projection on the
// normal lies within a hair of the group's highest or lowest are kept, and
// a trial plane takes its extremes among those few with the very same
// arithmetic as over the whole group: the extreme values are the same to the
// bit, as long as the hair is wider than any rounding of the distances
// (see Chiudi). The highest distance is that of a point near the highest
// projection, the lowest that of one near the lowest: each side is kept
// apart too, for a plane that needs only one of the two.
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/Point.h"

class cFibreEstreme {
public:
    // Starts over for the unit direction u (the candidates serve -u too).
    void Inizia(cPointR u);
    // Adds a group of n points: its candidates get the next group index.
    void AggiungiGruppo(const cPointR* p, size_t n);
    // Ends the preparation (the groups are then fixed).
    void Chiudi();
    // True when prepared for the unit direction u or -u (within rounding).
    bool PerDirezione(cPointR u) const {
        if (!pronta_) return false;
        const bool stessa = std::fabs(u.x - u_.x) < 1e-14 && std::fabs(u.y - u_.y) < 1e-14;
        const bool opposta = std::fabs(u.x + u_.x) < 1e-14 && std::fabs(u.y + u_.y) < 1e-14;
        return stessa || opposta;
    }
    // True when an axis through origine (the distances are measured from
    // it) lies near enough: further away, the rounding of the distances could
    // exceed the hair and the caller takes every point.
    bool Vicina(cPointR origine) const {
        // Written so that a point that is not a number fails.
        return std::fabs(origine.x) + std::fabs(origine.y) <= 1e4 * scala_;
    }
    void Annulla() { pronta_ = false; }
    bool Pronta() const { return pronta_; }

    // True for a direction u opposite to the one prepared: its highest
    // projections are the lowest of the one prepared.
    bool Opposta(cPointR u) const { return u.x * u_.x + u.y * u_.y < 0; }

    // The candidates of group g.
    const cPointR* Punti(size_t g) const { return punti_.data() + inizio_[g]; }
    size_t Numero(size_t g) const { return inizio_[g + 1] - inizio_[g]; }
    // Those of one side, near the highest projection on the left normal of
    // the direction prepared (alto) or near the lowest.
    const cPointR* Lato(size_t g, bool alto) const { return lati_.data() + inizioLati_[2 * g + (alto ? 0 : 1)]; }
    size_t NumeroLato(size_t g, bool alto) const {
        const size_t k = 2 * g + (alto ? 0 : 1);
        return inizioLati_[k + 1] - inizioLati_[k];
    }

private:
    cPointR u_{0, 0};
    double scala_ = 1;         // 1 + the largest |x| + |y| of the points, cm
    bool pronta_ = false;
    std::vector<cPointR> tutti_;     // every point of every group (preparation)
    std::vector<size_t> gruppi_;     // their groups: tutti_[gruppi_[g] .. gruppi_[g + 1])
    std::vector<cPointR> punti_;     // the candidates, group after group
    std::vector<size_t> inizio_;
    std::vector<cPointR> lati_;      // each group's high side, then its low side
    std::vector<size_t> inizioLati_;
    std::vector<double> proiezioni_; // scratch of Chiudi
    std::vector<cPointR> bassi_;
};

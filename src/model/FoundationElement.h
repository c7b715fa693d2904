#pragma once
// ELEMENTO_FONDAZIONE: one plan element of a shallow foundation or of the
// embankment, with the force that the contact pressure gives it (48 bytes).
#include <cstddef>
#include <vector>

#include "core/BinaryIO.h"
#include "core/Point.h"

struct ELEMENTO_FONDAZIONE {
    static constexpr size_t FileSize = 48;

    cPoint3D centro;   // centre of the element
    double dx = 0;     // width along x
    double dy = 0;     // width along y
    double forza = 0;  // dx dy x contact pressure at the centre

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
};

// The element array of a foundation record in its file form: int32 count,
// then the elements.
void ScriviElementi(BinaryWriter& w, const std::vector<ELEMENTO_FONDAZIONE>& v);
// Replaces v with the elements read; a count the bytes left cannot hold is a
// ReadError naming the "numero di elementi in pianta" (v left empty).
void LeggiElementi(BinaryReader& r, std::vector<ELEMENTO_FONDAZIONE>& v);

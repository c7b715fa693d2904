#pragma once
// cProfilato: a steel profile chosen in the catalogue tool, left in the file
// Pprofilato.bin of the project folder; the pile geometry takes its area,
// second moment and section modulus from it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/BinaryIO.h"
#include "core/FixedText.h"

class cGeometriaPalo;

class cProfilato {
public:
    static constexpr size_t FileSize = 176;
    static constexpr const char* NomeFile = "Pprofilato.bin";
    // Indexes of the values the program uses.
    enum Valore { AREA = 5, INERZIA_1 = 7, INERZIA_2 = 8, MODULO_1 = 9, MODULO_2 = 10 };

    FixedText<64> nome;
    std::array<double, 13> valori{};
    int32_t tipo = -1;
    int32_t asse = 0;   // non-zero: the smaller second moment; 0: the larger

    // The fields in the file order; a ReadError when fewer than 176 bytes are
    // left or a value is NaN or infinite.
    void Read(BinaryReader& r);
    void Write(BinaryWriter& w) const;

    // Second moment and section modulus by the axis choice.
    void Inerzia(double& inerzia, double& modulo) const;
    // Area, second moment and section modulus into the pile.
    void ApplicaAlPalo(cGeometriaPalo& palo) const;
};

// Imports Pprofilato.bin of the folder into the pile: with no file shows
// "Non è stato importato il profilato..." and leaves the pile unchanged; a
// file shorter than the record is refused with a message; otherwise shows
// "Importato profilato <name>" and sets the pile. 1 when the pile was set.
int ImportaProfilato(const std::string& cartella, cGeometriaPalo& palo);

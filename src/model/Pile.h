#pragma once
// cGeometriaPalo: the pile of a pile foundation, with the data of a generic
// section and the loads of each condition.
#include <cstdint>

#include "core/BinaryIO.h"
#include "core/FixedText.h"
#include "core/Lista.h"
#include "core/Point.h"
#include "model/DataHeader.h"
#include "model/Load.h"

// Files built after this date hold the shear area.
inline constexpr int32_t DataAreaTaglioPalo = 20160523;
// Files built on or after this date hold the two trailing int32.
inline constexpr int32_t DataPaloEsistente = 20221123;

class cGeometriaPalo {
public:
    FixedText<64> nome;               // "Descrizione"
    cPointR posizione;                // X, Y in plan
    double lunghezza = 12.0;          // "Lunghezza (L)", m
    double diametro = 60.0;           // "Diametro del fusto (D)", cm
    double quotaTesta = 0;            // depth of the head below ground level, m
    double diametroTesta = 60.0;      // Dmax of a tapered pile, cm
    double diametroBase = 30.0;       // Dmin of a tapered pile, cm
    int32_t rastremato = 0;           // "Palo rastremato"
    double riservato1 = 0;
    double riservato2 = 0;
    double area = 100;                // generic section
    double inerzia = 1000;
    double moduloResistenza = 100;
    double momentoUltimo = 5000;
    double areaTaglio = 100;
    Lista<cCarico> carichi;
    int32_t esistente = 0;            // "Palo esistente"
    int32_t riservato3 = 0;

    cGeometriaPalo() { Init(); }
    // The defaults, position (0, 0); the loads stay.
    void Init();
    void ClearCarichi() { carichi.Clear(); }
    // The first load of condition k; null when there is none.
    cCarico* GetCarico(int32_t k);
    const cCarico* GetCarico(int32_t k) const;

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r, int32_t dataVersione = GetDataVersioneFile());
};

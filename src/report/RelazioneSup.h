#pragma once
// RelazioneZORQ: the calculation report of shallow foundations and of the
// embankment. Write() decides which chapters appear and in which order; every
// chapter is a member writer of its own, in the file of its chapter group:
//
//   RelazioneGenerali.cpp          general data, reference regulations
//   RelazioneSupRichiami.cpp       bearing-capacity recall
//   RelazioneSupRichiamiCedimenti.cpp  sliding, settlement and stress recalls
//   RelazioneSupGeometria.cpp      foundation or embankment geometry
//   RelazioneSupTerreni.cpp        soils, deformability, tests, stratigraphy
//   RelazioneNormativa.cpp         design code and partial factors
//   RelazioneSupCarichi.cpp        load conditions and combinations
//   RelazioneSupOpzioni.cpp        calculation options
//   RelazioneSupPortanza.cpp       seismic settings, bearing and sliding results
//   RelazioneSupCedimenti.cpp      settlement tables of the layered methods
//   RelazioneSupSchmertmann.cpp    Schmertmann and Burland-Burbidge settlements
//   RelazioneSupDifferenziali.cpp  differential settlements
//   RelazioneSupTensioni.cpp       induced-stress tables
//   RelazioneSupAbachi.cpp         design-chart tables
//   RelazioneDichiarazioni.cpp     declarations (N.T.C. point 10.2)
//
// A chapter's helpers stay in its file. The chapters read the project and the
// report options cRelFond; the english flag picks their texts.
#include <string>
#include <vector>

#include "core/Point.h"

#include "report/RelazioneProgetto.h"

class RelazioneZORQ : public RelazioneProgetto {
public:
    // Opens the report (see GeneratoreRelazione); ok false when it could not.
    RelazioneZORQ(bool& ok, const std::string& path, const std::string& programName, bool english,
                  Progetto& progetto);

    // Writes every chapter and closes the report (once).
    RisultatoRelazione Write();
    using GeneratoreRelazione::Write;

    // General data and reference regulations.
    void WriteDatiGenerali();
    void WriteNormativeRiferimento();
    // "Richiami teorici".
    void WriteTeoriaPortanza();
    void WriteTeoriaScorrimento();
    void WriteTeoriaCedimenti();
    void WriteTeoriaTensioni();
    // "Dati".
    void WriteGeometriaFondazioni();
    void WriteGeometriaRilevato();  // through WriteGeometriaFondazioni
    void WriteTerreni();
    void WriteDeformabilitaStrati();     // the six through WriteTerreni
    void WriteDeformabilitaEdometrica();
    void WriteDeformabilitaElastica();
    void WriteDeformabilitaSkempton();
    void WriteProveCPT();
    void WriteProveSPT();
    void WriteStratigrafia();
    void WriteNormativa();
    void WriteNormativaDM88();
    void WriteNormativaDM96SL();
    void WriteNormativaNTC();
    void WriteCoefficientiParziali();
    void WriteCoefficientiResistenza();
    void WriteCondizioni();
    void WriteCombinazioni();
    void WriteOpzioniCalcolo();
    void WriteOpzioniPortanza();   // the two through WriteOpzioniCalcolo
    void WriteOpzioniCedimenti();
    // Seismic settings, then "Risultati": bearing and sliding (each tests its
    // own switch and gate), settlements, stresses, design charts.
    void WriteImpostazioniSisma();
    void WritePortanza();
    void WriteScorrimento();
    // Settlements: part 0 total, part 1 single layers, part 2 layer details,
    // by method (methods set per stratum, 0 to 3); 4 and 5 have one writer.
    void WriteCedimentoComplessivoMetodiStrato();
    void WriteCedimentoComplessivoEdometrico();
    void WriteCedimentoComplessivoEdometricoCurva();
    void WriteCedimentoComplessivoElastico();
    void WriteCedimentoComplessivoSkempton();
    void WriteCedimentiStratiMetodiStrato();
    void WriteCedimentiStratiEdometrico();
    void WriteCedimentiStratiEdometricoCurva();
    void WriteCedimentiStratiElastico();
    void WriteCedimentiStratiSkempton();
    void WriteDettagliStratiEdometrico();
    void WriteDettagliStratiEdometricoCurva();
    void WriteDettagliStratiElastico();
    void WriteDettagliStratiSkempton();
    void WriteDettagliStratiMetodiStrato();  // writes nothing
    void WriteCedimentiSchmertmann();
    void WriteCedimentiBurland();
    void WriteCedimentiDifferenziali();
    void WriteTensioni();
    // Row `indice` of the X-Z (piano 0) or Y-Z (1) plane family; false when
    // the user stopped the computation.
    bool WriteTensioniPiano(int indice, int piano);
    void WriteAbachi();
    // The table of one design chart: the grid (rows of points, the value in
    // y), the value's unit, the column and the row parameters (name, unit,
    // first value, step, intervals).
    struct ParametroAbaco {
        const char* nome;
        int tipo;
        double iniziale, passo;
        int intervalli;
    };
    void WriteTabellaAbaco(const std::vector<std::vector<cPointR>>& griglia, int tipoValore,
                           const ParametroAbaco& colonne, const ParametroAbaco& righe);
    void WriteDichiarazioni();

private:
    void ScriviCedimenti();
    bool WriteTensioniLinea(int famiglia, const std::vector<double>& riga);
    double ProfonditaInizialeTensioni();
};

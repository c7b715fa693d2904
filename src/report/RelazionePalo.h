#pragma once
// RelazionePaloZORQ: the calculation report of a pile foundation. Write()
// decides which chapters appear and in which order; every chapter is a member
// writer of its own, in the file of its chapter group:
//
//   RelazioneGenerali.cpp       general data, reference regulations
//   RelazionePaloRichiami.cpp   theory recalls
//   RelazionePaloGeometria.cpp  pile geometry, materials, properties
//   RelazionePaloTerreni.cpp    soils
//   RelazionePaloStratigrafia.cpp  water table, stratigraphy, CPT test
//   RelazioneNormativa.cpp      design code and partial factors
//   RelazionePaloCarichi.cpp    load conditions and combinations
//   RelazionePaloOpzioni.cpp    calculation options
//   RelazionePaloPortanza.cpp   axial bearing results
//   RelazionePaloTrasversale.cpp  transverse bearing, pile-top settlements
//   RelazionePaloAzioni.cpp     displacements, pressures and actions along the pile
//   RelazionePaloCurve.cpp      load-settlement curves
//   RelazionePaloArmature.cpp   reinforcement
//   RelazionePaloVerifiche.cpp  section checks
//   RelazionePaloTabelleVerifiche.cpp  the section check tables
//   RelazioneDichiarazioni.cpp  declarations (N.T.C. point 10.2)
//
// A chapter's helpers stay in its file. The chapters read the project and the
// report options cRelPalo; the english flag picks their texts.
#include <string>

#include "report/RelazioneProgetto.h"

namespace relazione_palo {
struct TabellaNodi;
}

class RelazionePaloZORQ : public RelazioneProgetto {
public:
    // Opens the report (see GeneratoreRelazione); ok false when it could not.
    RelazionePaloZORQ(bool& ok, const std::string& path, const std::string& programName, bool english,
                      Progetto& progetto);

    // Writes every chapter and closes the report (once).
    RisultatoRelazione Write();
    using GeneratoreRelazione::Write;

    // General data and reference regulations.
    void WriteDatiGenerali();
    void WriteNormativeRiferimento();
    // "Richiami teorici".
    void WriteTeoriaPortanzaVerticale();
    void WriteTeoriaPortanzaTrasversale();
    void WriteTeoriaCedimenti();
    // "Dati".
    void WriteGeometriaPalo();
    void WriteMaterialiPalo();
    void WriteCaratteristichePali();
    void WriteTerreni();
    void WriteStratigrafia();
    void WriteProvaCPT();
    void WriteNormativa();
    void WriteNormativaDM88();
    void WriteNormativaDM96SL();
    void WriteNormativaNTC();
    void WriteCoefficientiParziali();
    void WriteCoefficientiPali();
    void WriteCondizioni();
    void WriteCombinazioni();
    void WriteOpzioniCalcolo();
    void WriteOpzioniPortanzaVerticale();
    void WriteOpzioniPortanzaTrasversale();
    void WriteOpzioniCedimenti();
    // "Risultati".
    void WritePortanzaVerticale();
    void WriteFattoriPortanza();
    void WriteFattoriPortanzaNcNq();
    void WriteTabellaPortanzaVerticale();
    // The underlined sub-heading of combination `indice` (0-based; -1 the
    // envelope), with its type label when `conTipo` is non-zero.
    void WriteIntestazioneCombinazione(int indice, int conTipo);
    void WritePortanzaTrasversale();
    void WriteCedimentiTesta();
    void WriteSpostamentiPressioni();
    void WriteSollecitazioni();
    void WriteCurveCaricoCedimento();
    void WriteArmature();
    void WriteVerificheSezioni();
    // Section checks: the tables of combination c (0-based; -1 the envelope)
    // and its shear table; the table writers of RelazionePaloTabelleVerifiche.cpp
    // run the checks anew with check mode m.
    void WriteVerificheCombinazione(int c);
    void WriteVerificaTaglio(int c);
    void WriteTensioniCA(int c, int m);
    void WriteFessurazione(int c, int m);
    void WritePressoFlessione(int c, int m);
    void WriteTensioniAcciaio(int c, int m);
    void WritePressoFlessioneTaglioAcciaio(int c, int m);
    void WriteTensioniTubolare(int c, int m);
    void WriteTaglioCA(int c, int m);
    void WriteTaglioTubolare(int c, int m);
    void WriteInviluppoResistenze();
    void WriteInviluppoTensioni();
    void WriteDichiarazioni();

private:
    // The node tables of every pile: one set a printed combination, or with
    // `limiti` the limit ones (stored with the first combination). n and
    // passo as for ScriviTabellaNodi; false when the user stopped the report.
    bool WriteTabelleNodi(const relazione_palo::TabellaNodi& tab, const char* testata, bool limiti, int n,
                          int passo);
};

/*
 * Builds the pile report by choosing its chapters. Write checks that the report is open, then
 * walks the chapter groups in a fixed order, handing each member writer to Capitolo with a
 * condition taken from the cRelPalo flags, the SLU/SLE gates and the project data, and finishes
 * with Concludi. The three short writers at the end forward to the shared writers of the base
 * report.
 */
#include "report/RelazionePalo.h"

#include "model/Project.h"

RelazionePaloZORQ::RelazionePaloZORQ(bool& ok, const std::string& path, const std::string& programName,
                                     bool english_, Progetto& progetto_)
    : RelazioneProgetto(ok, path, programName, english_, progetto_, Gemello::Palo) {}

RisultatoRelazione RelazionePaloZORQ::Write() {
    // Returns an empty result without writing anything when the report could not be opened.
    if (!IsOpen()) return {};
    using R = RelazionePaloZORQ;
    const cRelPalo& rel = progetto.relPalo;
    const DATIPROGETTO& dp = progetto.datiProgetto;
    // A chapter flag counts as set for any non-zero value.
    auto on = [&rel](cRelPalo::Flag f) { return rel.flag[f] != 0; };
    // Both gates are computed once from the same option and reused: bearing theory and results
    // need slu, the settlement chapters need sle.
    const bool slu = GateSLU(progetto, rel.flag[cRelPalo::soloCombSLUSLE]);
    const bool sle = GateSLE(progetto, rel.flag[cRelPalo::soloCombSLUSLE]);

    Capitolo(on(cRelPalo::datiGenerali), &R::WriteDatiGenerali);
    Capitolo(on(cRelPalo::normative), &R::WriteNormativeRiferimento);

    // The group is opened when any theory flag is set; the gates apply only to the single chapters
    // inside it.
    if (on(cRelPalo::teoriaPortanzaVerticale) || on(cRelPalo::teoriaPortanzaTrasversale) ||
        on(cRelPalo::teoriaCedimenti)) {
        Gruppo("Richiami teorici");
        Capitolo(on(cRelPalo::teoriaPortanzaVerticale) && slu, &R::WriteTeoriaPortanzaVerticale);
        Capitolo(on(cRelPalo::teoriaPortanzaTrasversale) && slu, &R::WriteTeoriaPortanzaTrasversale);
        Capitolo(on(cRelPalo::teoriaCedimenti) && sle, &R::WriteTeoriaCedimenti);
    }

    Gruppo("Dati");
    // The geometry flag drives three chapters: geometry, materials and pile properties.
    Capitolo(on(cRelPalo::datiGeometria), &R::WriteGeometriaPalo);
    Capitolo(on(cRelPalo::datiGeometria), &R::WriteMaterialiPalo);
    Capitolo(on(cRelPalo::datiGeometria), &R::WriteCaratteristichePali);
    Capitolo(on(cRelPalo::datiTerreno), &R::WriteTerreni);
    Capitolo(on(cRelPalo::datiStratigrafia), &R::WriteStratigrafia);
    // The normative flag also drives the reference regulations chapter above.
    Capitolo(on(cRelPalo::normative), &R::WriteNormativa);
    Capitolo(on(cRelPalo::condizioniCarico), &R::WriteCondizioni);
    // Combinations are listed only when the project has calculation combinations.
    Capitolo(on(cRelPalo::combinazioniCarico) && dp.nCombinazioniCalcolo != 0, &R::WriteCombinazioni);
    Capitolo(on(cRelPalo::opzioniCalcolo), &R::WriteOpzioniCalcolo);

    // Without an executed analysis the whole results group is left out, declarations included.
    if (dp.analisiEseguita != 0) {
        Gruppo("Risultati");
        Capitolo(on(cRelPalo::risultatiPortanzaVerticale) && slu, &R::WritePortanzaVerticale);
        Capitolo(on(cRelPalo::risultatiPortanzaTrasversale) && slu, &R::WritePortanzaTrasversale);
        Capitolo(on(cRelPalo::risultatiCedimenti) && sle, &R::WriteCedimentiTesta);
        Capitolo(on(cRelPalo::risultatiSpostamentiPressioni), &R::WriteSpostamentiPressioni);
        Capitolo(on(cRelPalo::risultatiSollecitazioni), &R::WriteSollecitazioni);
        Capitolo(on(cRelPalo::risultatiCaricoCedimenti), &R::WriteCurveCaricoCedimento);
        Capitolo(on(cRelPalo::risultatiArmature), &R::WriteArmature);
        Capitolo(on(cRelPalo::risultatiVerificheSezioni), &R::WriteVerificheSezioni);
        // Italian and English reports alike.
        Capitolo(on(cRelPalo::dichiarazioni), &R::WriteDichiarazioni);
    }
    return Concludi();
}

void RelazionePaloZORQ::WriteDatiGenerali() { ScriviDatiGenerali(); }
void RelazionePaloZORQ::WriteNormativeRiferimento() { ScriviNormativeRiferimento(); }
void RelazionePaloZORQ::WriteDichiarazioni() { ScriviDichiarazioni(); }

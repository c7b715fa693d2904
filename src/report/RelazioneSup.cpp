/*
 * Assembles the calculation report of shallow foundations and of the embankment. Write() runs each
 * chapter writer through Capitolo in a fixed order, under the "Richiami teorici", "Dati" and
 * "Risultati" group headings. A chapter runs only when its cRelFond switch is on and, where the
 * code asks for it, the bearing or settlement calculation is on and the SLU or SLE gate is open.
 * ScriviCedimenti chooses the settlement tables from a table of writers indexed by settlement
 * method and part. Once the user stops the report, every later Capitolo and Gruppo call does
 * nothing and Concludi abandons the file.
 */
#include "report/RelazioneSup.h"

#include <array>

#include "model/Project.h"

// Gemello::Superficiale makes the shared chapters pick their shallow-foundation texts.
RelazioneZORQ::RelazioneZORQ(bool& ok, const std::string& path, const std::string& programName, bool english_,
                             Progetto& progetto_)
    : RelazioneProgetto(ok, path, programName, english_, progetto_, Gemello::Superficiale) {}

RisultatoRelazione RelazioneZORQ::Write() {
    // When the file did not open, the result is the default one: Fallita with progettoModificato
    // false, and Concludi is never reached.
    if (!IsOpen()) return {};
    using R = RelazioneZORQ;
    const cRelFond& rel = progetto.relFond;
    const DATIPROGETTO& dp = progetto.datiProgetto;
    // A switch counts as on for any nonzero flag value.
    auto on = [&rel](cRelFond::Flag f) { return rel.flag[f] != 0; };
    const bool portanza = progetto.opzPortanza.calcoloPortanza != 0;
    const bool cedimenti = progetto.opzCedimenti.calcoloCedimenti != 0;
    const bool abachi = progetto.opzAbachi.calcola != 0;
    // Both gates read the same soloCombSLUSLE switch. The bearing chapters use the SLU gate and
    // the settlement chapters the SLE gate.
    const bool slu = GateSLU(progetto, rel.flag[cRelFond::soloCombSLUSLE]);
    const bool sle = GateSLE(progetto, rel.flag[cRelFond::soloCombSLUSLE]);
    // The combinations chapter needs its switch and at least one calculation combination, so a
    // project with zero combinations prints no empty chapter.
    const bool combinazioni = on(cRelFond::combinazioniCarico) && dp.nCombinazioniCalcolo != 0;

    // The return value of Capitolo is ignored here. After a stop, each later Capitolo returns at
    // once and Gruppo writes nothing, so Write() falls straight through to Concludi.
    Capitolo(on(cRelFond::datiGenerali), &R::WriteDatiGenerali);
    Capitolo(on(cRelFond::normative), &R::WriteNormativeRiferimento);

    // The group heading depends only on the switches. The gated chapters below also need their
    // calculation and their gate, so the heading can appear above fewer chapters than its switches
    // suggest.
    if (on(cRelFond::teoriaPortanza) || on(cRelFond::teoriaScorrimento) || on(cRelFond::teoriaCedimenti) ||
        on(cRelFond::teoriaTensioni)) {
        Gruppo("Richiami teorici");
        Capitolo(on(cRelFond::teoriaPortanza) && portanza && slu, &R::WriteTeoriaPortanza);
        Capitolo(on(cRelFond::teoriaScorrimento) && portanza && slu, &R::WriteTeoriaScorrimento);
        Capitolo(on(cRelFond::teoriaCedimenti) && cedimenti && sle, &R::WriteTeoriaCedimenti);
        Capitolo(on(cRelFond::teoriaTensioni), &R::WriteTeoriaTensioni);
    }

    // The normative switch also opens "Dati", because WriteNormativa (design code and partial
    // factors) sits in this group as well as in the reference regulations above.
    if (combinazioni || on(cRelFond::datiGeometria) || on(cRelFond::datiTerreno) || on(cRelFond::datiStratigrafia) ||
        on(cRelFond::condizioniCarico) || on(cRelFond::opzioniCalcolo) || on(cRelFond::normative)) {
        Gruppo("Dati");
        Capitolo(on(cRelFond::datiGeometria), &R::WriteGeometriaFondazioni);
        Capitolo(on(cRelFond::datiTerreno), &R::WriteTerreni);
        Capitolo(on(cRelFond::datiStratigrafia), &R::WriteStratigrafia);
        Capitolo(on(cRelFond::normative), &R::WriteNormativa);
        Capitolo(on(cRelFond::condizioniCarico), &R::WriteCondizioni);
        Capitolo(combinazioni, &R::WriteCombinazioni);
        Capitolo(on(cRelFond::opzioniCalcolo), &R::WriteOpzioniCalcolo);
    }

    // Results, seismic settings and declarations appear only after an analysis has run.
    if (dp.analisiEseguita != 0) {
        Capitolo(true, &R::WriteImpostazioniSisma);
        if ((on(cRelFond::risultatiPortanza) && portanza) || (on(cRelFond::risultatiScorrimento) && portanza) ||
            (on(cRelFond::risultatiCedimenti) && cedimenti) || on(cRelFond::risultatiTensioni) ||
            (on(cRelFond::risultatiAbachi) && abachi)) {
            Gruppo("Risultati");
            // Each of the two tests its own switch and gate.
            Capitolo(true, &R::WritePortanza);
            Capitolo(true, &R::WriteScorrimento);
            // Settlement results need their switch, the settlement calculation and the SLE gate.
            Capitolo(on(cRelFond::risultatiCedimenti) && cedimenti && sle, &R::ScriviCedimenti);
            Capitolo(on(cRelFond::risultatiTensioni), &R::WriteTensioni);
            Capitolo(on(cRelFond::risultatiAbachi) && abachi, &R::WriteAbachi);
        }
        // An English report has no declarations.
        Capitolo(!english && on(cRelFond::dichiarazioni), &R::WriteDichiarazioni);
    }
    return Concludi();
}

// The settlement results: their heading, the tables the settlement options
// call for, the differential settlements.
void RelazioneZORQ::ScriviCedimenti() {
    using R = RelazioneZORQ;
    using Scrittore = void (R::*)();
    const cRelFond& rel = progetto.relFond;
    const OPZCEDIMENTI& opz = progetto.opzCedimenti;
    // The trailing true starts the settlements heading on a new page, as Gruppo does for level 0.
    WriteHeading(english ? "Settlements" : "Cedimenti", 1, true);

    // Writers of parts 0, 1 and 2 by method (per stratum, 0 to 3).
    static constexpr std::array<std::array<Scrittore, 3>, 5> Tabelle{{
        {&R::WriteCedimentoComplessivoMetodiStrato, &R::WriteCedimentiStratiMetodiStrato,
         &R::WriteDettagliStratiMetodiStrato},
        {&R::WriteCedimentoComplessivoEdometrico, &R::WriteCedimentiStratiEdometrico,
         &R::WriteDettagliStratiEdometrico},
        {&R::WriteCedimentoComplessivoEdometricoCurva, &R::WriteCedimentiStratiEdometricoCurva,
         &R::WriteDettagliStratiEdometricoCurva},
        {&R::WriteCedimentoComplessivoElastico, &R::WriteCedimentiStratiElastico, &R::WriteDettagliStratiElastico},
        {&R::WriteCedimentoComplessivoSkempton, &R::WriteCedimentiStratiSkempton, &R::WriteDettagliStratiSkempton},
    }};
    // riga stays -1 when neither the per-stratum option nor a layered method 0 to 3 applies.
    // Schmertmann and Burland are then tried below.
    int riga = -1;
    // Row 0 holds the per-stratum writers. Otherwise row = metodo + 1; for example, metodo 3
    // (Skempton) selects row 4.
    if (opz.metodoPerStrato != 0) riga = 0;
    else if (opz.metodo >= CEDIMENTO_EDOMETRICO && opz.metodo <= CEDIMENTO_SKEMPTON) riga = opz.metodo + 1;

    if (riga >= 0) {
        for (int parte = 0; parte < 3; ++parte) {
            Scrittore w = Tabelle[static_cast<size_t>(riga)][static_cast<size_t>(parte)];
            // Each part prints only when partiCedimenti(parte) is 1. A false return means the
            // report was stopped, so the differential settlements are skipped as well.
            if (!Capitolo(rel.partiCedimenti(parte) == 1, w)) return;
        }
    } else if (opz.metodo == CEDIMENTO_SCHMERTMANN) {
        if (!Capitolo(true, &R::WriteCedimentiSchmertmann)) return;
    } else if (opz.metodo == CEDIMENTO_BURLAND) {
        if (!Capitolo(true, &R::WriteCedimentiBurland)) return;
    }
    // Differential settlements need part 3 and at least two foundations.
    Capitolo(rel.partiCedimenti(3) == 1 && progetto.datiProgetto.nFondazioni > 1, &R::WriteCedimentiDifferenziali);
}

// These forwarders expose the shared chapters of RelazioneProgetto under the Write names that
// Write() hands to Capitolo.
void RelazioneZORQ::WriteDatiGenerali() { ScriviDatiGenerali(); }
void RelazioneZORQ::WriteNormativeRiferimento() { ScriviNormativeRiferimento(); }
void RelazioneZORQ::WriteDichiarazioni() { ScriviDichiarazioni(); }

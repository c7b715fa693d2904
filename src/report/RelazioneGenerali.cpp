// The first two chapters of both reports: the general data of the project and
// the list of the Italian reference regulations.
#include <array>
#include <string>

#include "model/Project.h"
#include "report/RelazioneProgetto.h"
#include "report/RtfText.h"

namespace {

// A text pair picked by the report language. In the tables read through the riga lambda, a null
// side means the line is not written in that language.
struct Riga {
    const char* it;
    const char* en;
};

// The labels of the six general-data texts, in the order of the record.
constexpr std::array<Riga, 6> EtichetteDati{{
    {"\\par Progetto:\\tab ", "\\par Project:\\tab "},
    {"\\par Ditta:\\tab ", "\\par Company:\\tab "},
    {"\\par Comune:\\tab ", "\\par Town:\\tab "},
    {"\\par Progettista:\\tab ", "\\par Designer:\\tab "},
    {"\\par Direttore dei Lavori:\\tab ", "\\par Director of works:\\tab "},
    {"\\par Impresa:\\tab ", "\\par Firm:\\tab "},
}};

// The eighteen lines every report lists, in pairs: the act, then its subject.
// These are the pile report's; the shallow report differs in the lines
// replaced by RigheFisseSuperficiali.
constexpr std::array<Riga, 18> RigheFisse{{
    {"\\par - Legge nr. 1086 del 05/11/1971.", "\\par - Law n. 1086 of the 05/11/1971."},
    {"\\par  Norme per la disciplina delle opere in conglomerato cementizio, normale e precompresso ed a struttura "
     "metallica.",
     "\\par Laws for the discipline of works in normal and prestressed concrete, and metallic structures."},
    {"\\par - Legge nr. 64 del 02/02/1974.", "\\par - Law n. 64 of the 02/02/1974."},
    {"\\par Provvedimenti per le costruzioni con particolari prescrizioni per le zone sismiche.",
     "\\par Provisions for building with particular regulations for seismic areas."},
    {"\\par - D.M. LL.PP. del 11/03/1988.", "\\par - D.M. LL.PP. of the 11/03/1988."},
    {"\\par  Norme tecniche riguardanti le indagini sui terreni e sulle rocce, la stabilità dei pendii naturali e delle "
     "scarpate, i criteri generali e le prescrizioni per la progettazione, l'esecuzione e il collaudo delle opere di "
     "sostegno delle terre e delle opere di fondazione.",
     "\\par Technical rules regarding land and rock surveys, stability of natural slopes and escarpments, general "
     "criteria and regulations for the planning, execution and inspection of land supporting works and "
     "foundations."},
    {"\\par - D.M. LL.PP. del 14/02/1992.", "\\par - D.M. LL.PP. of the 14/02/1992."},
    {"\\par  Norme tecniche per l'esecuzione delle opere in cemento armato normale e precompresso e per le strutture "
     "metalliche.",
     "\\par Technical rules for the execution of works in normal and prestressed reinforced concrete, and metallic "
     "structures."},
    {"\\par - D.M. 9 Gennaio 1996", "\\par - D.M. 9 January 1996"},
    {"\\par Norme Tecniche per il calcolo, l' esecuzione ed il collaudo delle strutture in cemento armato normale e "
     "precompresso e per le strutture metalliche",
     "\\par Technical rules for the calculation, execution and inspection of structures in normal and reinforced "
     "concrete, and for metallic structures."},
    {"\\par - D.M. 16 Gennaio 1996", "\\par - D.M. 16 January 1996"},
    {"\\par Norme Tecniche relative ai 'Criteri generali per la verifica di sicurezza delle costruzioni e dei carichi "
     "e sovraccarichi'",
     "\\par Technical rules relating to 'General criteria for safety checks of buildings, loads and overloads'."},
    {"\\par - D.M. 16 Gennaio 1996", "\\par - D.M. 16 January 1996"},
    {"\\par Norme Tecniche per le costruzioni in zone sismiche", "\\par Technical rules for buildings in seismic zones"},
    {"\\par - Circolare Ministero LL.PP. 15 Ottobre 1996 N. 252 AA.GG./S.T.C.",
     "\\par - Ministerial Circular LL.PP. 15 October 1996 N. 252 AA.GG./S.T.C."},
    {"\\par Istruzioni per l'applicazione delle Norme Tecniche di cui al D.M. 9 Gennaio 1996",
     "\\par Instructions for the application of Technical Rules D.M. 9 January 1996"},
    {"\\par - Circolare Ministero LL.PP. 10 Aprile 1997 N. 65/AA.GG.",
     "\\par - Ministerial Circular LL.PP. 10 April 1997 N. 65/AA.GG."},
    {"\\par Istruzioni per l'applicazione delle Norme Tecniche per le costruzioni in zone sismiche di cui al D.M. 16 "
     "Gennaio 1996",
     "\\par Instructions for the application of Technical Rules for buildings in seismic zones D.M. 16 January "
     "1996."},
}};

// The lines of the shallow report that differ (index into RigheFisse; a null
// text keeps the pile line).
struct Variante {
    // Index into RigheFisse of the line this entry replaces.
    size_t riga;
    // Replacement text for one language; null keeps the pile report's text for that language.
    const char* it;
    const char* en;
};
// The four Italian replacements (entries 1, 5, 7 and 9) differ from the pile text only in spacing:
// a single space after \par, or none after l'. The two English replacements only add a final
// period. Each index appears once, so at most one entry changes any line.
constexpr std::array<Variante, 6> RigheFisseSuperficiali{{
    {1,
     "\\par Norme per la disciplina delle opere in conglomerato cementizio, normale e precompresso ed a struttura "
     "metallica.",
     nullptr},
    {5,
     "\\par Norme tecniche riguardanti le indagini sui terreni e sulle rocce, la stabilità dei pendii naturali e delle "
     "scarpate, i criteri generali e le prescrizioni per la progettazione, l'esecuzione e il collaudo delle opere di "
     "sostegno delle terre e delle opere di fondazione.",
     nullptr},
    {7,
     "\\par Norme tecniche per l'esecuzione delle opere in cemento armato normale e precompresso e per le strutture "
     "metalliche.",
     nullptr},
    {9,
     "\\par Norme Tecniche per il calcolo, l'esecuzione ed il collaudo delle strutture in cemento armato normale e "
     "precompresso e per le strutture metalliche",
     nullptr},
    {13, nullptr, "\\par Technical rules for buildings in seismic zones."},
    {15, nullptr, "\\par Instructions for the application of Technical Rules D.M. 9 January 1996."},
}};

// Shared by both twins for either N.T.C. 2008 approach. The last text ends with \par, leaving an
// empty paragraph after the list.
constexpr std::array<Riga, 3> RigheNTC2008{{
    {"\\par Norme Tecniche per le Costruzioni 2008 (D.M. 14 Gennaio 2008)",
     "\\par - Technical rules for buildings 2008 (D.M. 14 January 2008)."},
    {"\\par - Circolare 617 del 02/02/2009", "\\par - Circular 617 02/02/2009"},
    {"\\par Istruzioni per l'applicazione delle Nuove Norme Tecniche per le Costruzioni di cui al D.M. 14 gennaio 2008. "
     "\\par ",
     "\\par Instructions for the application of «Technical rules for buildings» D.M. 14 January 2008.\\par "},
}};

// N.T.C. 2018: the twins differ; a null text is no line.
constexpr std::array<Riga, 3> RigheNTC2018Palo{{
    {"\\par Norme Tecniche per le Costruzioni 2018 (D.M. 17 Gennaio 2018)", "\\par - Technical rules for buildings 2018"},
    {"\\par - Circolare 7 del 21/01/2019", nullptr},
    {"\\par Istruzioni per l'applicazione delle Nuove Norme Tecniche per le Costruzioni di cui al D.M. 17 gennaio 2018. "
     "\\par ",
     nullptr},
}};
// Unlike the pile table, this one keeps the circular line in English too. English shallow reports
// therefore print two lines and English pile reports one, and the Italian subject line here has no
// trailing \par.
constexpr std::array<Riga, 3> RigheNTC2018Superficiali{{
    {"\\par Norme Tecniche per le Costruzioni 2018 (D.M. 17 Gennaio 2018)", "\\par - Technical rules for buildings 2018"},
    {"\\par - CIRCOLARE 21 gennaio 2019, n. 7 C.S.LL.PP.", "\\par - Circular 7 21/01/2019"},
    {"\\par Istruzioni per l’applicazione dell’«Aggiornamento delle “Norme tecniche per le costruzioni”» di cui al "
     "decreto ministeriale 17 gennaio 2018.",
     nullptr},
}};

}  // namespace

// Writes the six labelled texts of the general-data record under one tab stop at 40, so every
// value starts in the same column.
void RelazioneProgetto::ScriviDatiGenerali() {
    const bool palo = gemello == Gemello::Palo;
    const DATIGENERALI& d = progetto.datiGenerali;
    BeginTabStops(0, {40});
    // Index i serves both the label table and d.testi, so the record's text order must match
    // EtichetteDati. For the same reason i is compared with DATIGENERALI::DIRETTORE_LAVORI.
    for (size_t i = 0; i < EtichetteDati.size(); ++i) {
        const char* etichetta = english ? EtichetteDati[i].en : EtichetteDati[i].it;
        // Only the shallow English report capitalises "Works".
        if (english && !palo && i == DATIGENERALI::DIRETTORE_LAVORI) etichetta = "\\par Director of Works:\\tab ";
        Write(etichetta);
        // Labels already carry RTF control words and go through Write; the record's own text goes
        // through WriteText.
        WriteText(d.testi[i].Str());
    }
    // The twins close in opposite order: the pile report ends the tab stops before its final \par,
    // the shallow report after it.
    if (palo) {
        EndTabStops();
        Write("\\par");
    } else {
        Write("\\par");
        EndTabStops();
    }
}

void RelazioneProgetto::ScriviNormativeRiferimento() {
    const bool palo = gemello == Gemello::Palo;
    // The English title is plural in the pile report and singular in the shallow one.
    const char* titolo = !english ? "Normative di riferimento"
                         : palo   ? "Italian reference regulations"
                                  : "Italian reference regulation";
    WriteHeading(titolo, 0, true);
    // Writes the side for the current language and skips a null one; this is how the N.T.C. 2018
    // tables drop lines in English.
    auto riga = [this](const Riga& r) {
        const char* t = english ? r.en : r.it;
        if (t) Write(t);
    };
    for (size_t i = 0; i < RigheFisse.size(); ++i) {
        // A copy, so the shallow replacements change only this iteration's pair and never the
        // constexpr table.
        Riga r = RigheFisse[i];
        // Every variant is scanned for every line. For example, at i = 13 in the shallow report
        // the English text becomes the one with the final period. The Italian keeps the pile text,
        // since that entry's it is null.
        if (!palo)
            for (const Variante& v : RigheFisseSuperficiali)
                if (v.riga == i) {
                    if (v.it) r.it = v.it;
                    if (v.en) r.en = v.en;
                }
        riga(r);
    }
    const int32_t normativa = progetto.datiProgetto.normativa;
    // Both N.T.C. 2008 approaches list the same three lines. Codes that match none of the N.T.C.
    // tests add nothing after the fixed eighteen.
    if (normativa == NORMATIVA_NTC08_A1 || normativa == NORMATIVA_NTC08_A2)
        for (const Riga& r : RigheNTC2008) riga(r);
    if (normativa == NORMATIVA_NTC18)
        for (const Riga& r : palo ? RigheNTC2018Palo : RigheNTC2018Superficiali) riga(r);
    // Only the shallow report adds a closing empty paragraph.
    if (!palo) Write("\\par");
}
